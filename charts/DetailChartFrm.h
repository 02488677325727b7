#pragma once
// TshowDetailFrm: the detail chart window. Shows one of the 43 chart kinds (charts/ChartKinds.h)
// over a range of issues the user picks with two issue boxes or eight quick-range labels: the
// chart page 分析图表 and, for most kinds, the data page 数据分析 (grid and memo).
//
// The window holds its own copy of the draw tables it was opened on, so a reload of the draws
// while it is open cannot make it read outside its tables. Modeless, owned by the main window
// (a tool window above it); deleted when closed. GUI thread only.
#include "draws/DrawTables.h"
#include "charts/ChartSeries.h"
#include "platform/GridModel.h"

#include <QWidget>
#include <array>
#include <vector>

class ChartBox;
class GridView;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QStatusBar;
class QTabWidget;
class RangeLabel;
struct ChartKindDef;

class TshowDetailFrm : public QWidget {
    Q_OBJECT
public:
    // A window of `kind` (1..43) over a copy of `tables`, not yet computed or shown.
    TshowDetailFrm(const DrawTables& tables, int kind, QWidget* owner);

    const int ChartKind;
    const QString ChartTitle;

    GridModel ESG_DetailModel;

    const DrawTables& tables() const { return tables_; }

    // The opener's steps once the window is made: the kind's default range computed, the data
    // page and the hint hidden where the kind has none, the window shown centred on its owner,
    // then the chart's series handed to the chart at the size the window gave it.
    void Open();
    // The computation of the chosen range (both issue boxes' change event).
    void CB_StarTermChange();
    // Quick-range labels (Tag 5..100, 1000 全年, 0 全部).
    void Label54Click(int tag);
    // Selects the default range of the kind (the last N issues) in the boxes.
    void SelectDefaultRange(int n);
    // True when the data page's tab is shown.
    bool dataPageShown() const;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    // The chosen range computed: the grid, the memo, the hint and the chart's title filled and the
    // chart's series handed back. False (the chart, grid and memo emptied) for an empty history.
    bool computeRange(std::vector<SeriesData>& series);

    DrawTables tables_;
    bool gridLaidOut_ = false;   // the data page has been shown with its size
    const ChartKindDef& def_;

    QWidget* Panel1 = nullptr;                  // the range, the quick ranges and the hint
    QComboBox* CB_StarTerm = nullptr;
    QComboBox* CB_EndTerm = nullptr;
    QLabel* LB_Hint = nullptr;
    std::array<RangeLabel*, 8> QuickLabels{};   // LB_1, Label54 .. Label50, Label48, Label49
    QStatusBar* StatusBar1 = nullptr;
    QTabWidget* PageControl1 = nullptr;
    QWidget* TabSheet1 = nullptr;               // 分析图表
    QWidget* TabSheet2 = nullptr;               // 数据分析
    ChartBox* CT_Detail = nullptr;
    GridView* ESG_Detail = nullptr;
    QPlainTextEdit* ME_Hint = nullptr;
};

// The opener of a kind (the 分析菜单 items): creates the window owned by `owner`, picks the
// kind's default range, shows it and computes. Returns the window (nullptr for an unknown kind).
TshowDetailFrm* OpenDetailChart(const DrawTables& tables, int kind, QWidget* owner);
