#pragma once
// What the number-analysis tab needs from the main window, as one small interface the shell
// implements (the tab never sees the main window itself). Tests use a fake host.
#include <QString>
#include <QStringList>

class GridModel;
class QWidget;

class AnalysisHost {
public:
    virtual ~AnalysisHost() = default;

    virtual void setStatus(const QString& text) = 0;    // first panel of StatusBar1
    virtual QWidget* mainWindow() = 0;                  // owner of the managers and dialogs
    virtual QString appDir() = 0;                       // program folder, with a trailing "/"

    // The scheme and expression managers (another subsystem's windows). Each opens its
    // window when the shell has one; the default does nothing.
    virtual void openExpressionManager() {}
    virtual void openZoneSchemeManager() {}
    virtual void openMatrixSchemeManager() {}

    // ESG_DetailDblClick: a double click on a cell of the number-analysis grid (column col,
    // row row of `grid`) asks for the drill-down into the integer-series detail window.
    virtual void ESG_DetailDblClick(const GridModel& grid, int col, int row)
    {
        (void)grid;
        (void)col;
        (void)row;
    }
};
