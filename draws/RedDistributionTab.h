#pragma once
// The tab sheet 红球分布: the option bar PN_RedFB_Ctrl over the red distribution grid RedGrid.
// The grid itself is filled by the logic of app/DistributionGrids.h; this class reads its
// controls, runs the fill and handles the pick row.
#include "draws/DistributionGrids.h"
#include "platform/GridModel.h"

#include <QWidget>
#include <array>
#include <functional>
#include <optional>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;
class ColorPanel;
class FillWhenShown;
class GridView;
class DrawsHost;

class RedDistributionTab : public QWidget {
    Q_OBJECT
public:
    RedDistributionTab(DrawsHost& host, QWidget* parent = nullptr);

    GridModel RedGridModel;   // the grid RedGrid

    // Element c (1..33): the red shown in RedGrid column c.
    RedColumnOrderArray RedColumnOrder{};

    // The column order chosen in RadioG_1 (0..7).
    int orderType() const;
    // The options the fill reads from the controls and the main window.
    RedGridOptions gridOptions() const;
    // Puts the values read from the settings file into the controls (start-up).
    void ApplySettings();

    // The reload chain: puts the settings into the controls at start-up, then fills the grid now
    // when it is in sight, otherwise when it is first shown. At start-up the column order is
    // built at once all the same, so an order that cannot be built (a zone scheme or custom list
    // without the 33 numbers) is reported at start; the grid then stays empty and disabled, and
    // its first showing fills nothing.
    void Reload();
    bool gridStale() const;

    // CB_redfb_Selfarea lists the zone schemes' names; while the box is shown (the columns follow
    // a zone scheme, whether the sheet is in sight or not), the scheme `selected` (the saved
    // choice) is chosen again.
    void setZoneSchemeNames(const QStringList& names, int selected);

    // --- handlers ----------------------------------------------------------------
    void FillRedGrid();
    void CB_FB_RedChange();
    void ed_redfb_SelfSortKeyPress();             // Enter in the edit
    void RadioG_1Click();
    void CB_redfb_SelfareaChange();
    void CK_DisAppearClick();
    void PN_RedFB_Color1Click();
    void PN_RedFB_Color2Click();
    void RedGridCellClick(int row, int col);
    void RedGridDblClick();
    void MarkRedBall(int selected, int number, int row);

private:
    // Builds RedColumnOrder; a failure has been reported and leaves the grid disabled.
    bool buildColumnOrder(const RedGridOptions& options);
    void showOrderControls(int index);
    void pickColour(bool first);
    DrawsHost& host_;
    FillWhenShown* filler_ = nullptr;

    // --- controls ----------------------------------------------------------------
    QWidget* PN_RedFB_Ctrl = nullptr;
    QCheckBox* CK_DisAppear = nullptr;            // 遗漏值
    QButtonGroup* RadioG_1 = nullptr;             // 排列: ids 0..7
    std::array<QRadioButton*, 8> RadioG_1Items{};
    QLineEdit* ed_redfb_SelfSort = nullptr;
    QComboBox* CB_redfb_Selfarea = nullptr;       // names of the zone schemes (filled by the scheme code)
    QComboBox* CB_FB_Red = nullptr;               // 分区 "2".."11"
    ColorPanel* PN_RedFB_Color1 = nullptr;        // 色一
    ColorPanel* PN_RedFB_Color2 = nullptr;        // 色二
    GridView* RedGrid = nullptr;
};
