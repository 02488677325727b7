#pragma once
// The tab sheet 捕蓝特区: the top bar Panel29 (issue range, range labels, the options of the
// blue distribution grid) and the page control PageCtrl_blue. This class fills the page
// 蓝球分布 (BlueGrid); the pages 蓝球图表 and 分析数据 are left empty for the blue-ball
// analysis (charts/BlueChartPages), which fills them through setAnalysisPages and counts over
// chosenRange when rangeChanged.
#include "draws/DistributionGrids.h"
#include "platform/GridModel.h"

#include <QWidget>
#include <array>
#include <utility>

class QAbstractItemModel;
class QCheckBox;
class QComboBox;
class QHBoxLayout;
class QLayout;
class QTabWidget;
class ColorPanel;
class GridView;
class RangeLabel;
class DrawsHost;
class FillWhenShown;

class BlueBallTab : public QWidget {
    Q_OBJECT
public:
    BlueBallTab(DrawsHost& host, QWidget* parent = nullptr);

    GridModel BlueGridModel;   // the grid BlueGrid

    BlueGridOptions gridOptions() const;
    void ApplySettings();

    // The reload chain: puts the settings into the controls at start-up, then fills the grid now
    // when its page is in sight, otherwise when it is first shown.
    void Reload();
    bool gridStale() const;

    // The range boxes list the main window's one issue list.
    void setIssueModel(QAbstractItemModel* issues);
    // Both ends on the first issue (none when the list is empty).
    void rangeToFirstIssue();
    // The last 16 issues (all of them when there are fewer).
    void resetRange();
    // The range the blue pages count, as indexes (-1: none). When the boxes list all `drawCount`
    // issues, an end not chosen yet is first set as resetRange sets it.
    std::pair<int, int> chosenRange(int drawCount);

    // The blue-ball analysis (the charts) fills the pages 蓝球图表 and 分析数据 with these
    // layouts and puts its own option into the top bar, after the colour panels.
    void setAnalysisPages(QLayout* charts, QLayout* data);
    void addToTopBar(QWidget* control);

    // --- handlers ----------------------------------------------------------------
    void FillBlueGrid();
    void CB_FB_BlueChange();
    void ck_fb_blueYLZClick();
    void PN_BlueFB_Color1Click();
    void PN_BlueFB_Color2Click();
    void BlueGridCellClick(int row, int col);
    void BlueGridDblClick();
    void MarkBlueBall(int selected, int number, int row);
    void Label54Click(int tag);

signals:
    // CB_BlueStartChange: the issue range was changed by the user or a range label.
    void rangeChanged();

private:
    void pickColour(bool first);
    DrawsHost& host_;
    FillWhenShown* filler_ = nullptr;

    // --- controls ----------------------------------------------------------------
    QWidget* Panel29 = nullptr;                   // top bar
    QHBoxLayout* Panel29Layout = nullptr;
    QComboBox* CB_BlueStart = nullptr;            // issue range of the tab
    QComboBox* CB_BlueEnd = nullptr;
    std::array<RangeLabel*, 7> RangeLabels{};     // Label54, 53, 52, 51, 50, 48, 49
    QCheckBox* ck_fb_blueYLZ = nullptr;           // 遗漏值
    QComboBox* CB_FB_Blue = nullptr;              // 分区 "2".."8"
    ColorPanel* PN_BlueFB_Color1 = nullptr;       // 颜色一
    ColorPanel* PN_BlueFB_Color2 = nullptr;       // 颜色二
    QTabWidget* PageCtrl_blue = nullptr;
    QWidget* TabS_blue1 = nullptr;                // 蓝球图表
    QWidget* TabS_Blue2 = nullptr;                // 分析数据
    QWidget* TabS_Blue3 = nullptr;                // 蓝球分布
    GridView* BlueGrid = nullptr;
};
