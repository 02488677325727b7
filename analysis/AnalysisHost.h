#pragma once
// What the number-analysis tab needs from the main window, on top of the shared base; the shell
// implements it (app/AnalysisAdapter), the tab never sees the main window itself. Tests use a
// fake host.
#include "draws/ShellHost.h"
#include "filter/NumberListMenu.h"

class GridModel;

class AnalysisHost : public ShellHost {
public:
    // The scheme and expression managers (another subsystem's windows): the "设置..." links and a
    // scheme group ticked while no scheme of its kind exists open them.
    virtual void openExpressionManager() = 0;
    virtual void openZoneSchemeManager() = 0;
    virtual void openMatrixSchemeManager() = 0;
    // The user chose zone scheme / matrix scheme `item` (0-based, in the order of
    // CB_Analysis_ComArea / CB_Analysis_SelfHLT) for the analysis: the shell keeps it as the
    // scheme in use, in its file's [Used] idx too. May throw AppError (the file not written).
    virtual void zoneSchemeChosen(int item) = 0;
    virtual void matrixSchemeChosen(int item) = 0;
    // The matrix distribution view over the draws for matrix scheme `scheme` (1-based, in the
    // order of CB_Analysis_SelfHLT, whose items its scheme box lists).
    virtual void openMatrixView(int scheme) = 0;
    // What the number-list menu PM_1 of ed_AnalysisList and ED_AnalysisList2 reads.
    virtual const NumberListSource& numberLists() const = 0;

    // ESG_DetailDblClick: a double click on a cell of the number-analysis grid (column col,
    // row row of `grid`) asks for the drill-down into the integer-series detail window.
    virtual void ESG_DetailDblClick(const GridModel& grid, int col, int row) = 0;
};
