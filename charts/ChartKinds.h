#pragma once
// The 43 kinds of the detail chart window: the table of openers (menu item, captions, series
// class, default range, what the window hides) and the computation of one kind over a range
// of draws. The computation is logic only: it takes the draw tables and the range, fills the
// grid model and returns the series, memo lines and hint that the window shows.
//
// Called by TshowDetailFrm (charts/DetailChartFrm.h) on the GUI thread, and by the tests.
// The range must lie inside the tables (first <= last, both draw indexes); an empty table or
// a bad range gives an empty result and an empty grid.
#include "charts/ChartSeries.h"
#include "draws/DrawTables.h"

#include <QStringList>
#include <array>
#include <vector>

class GridModel;

struct ChartKindDef {
    int kind;                 // 1..43
    const char* menuName;     // object name of the 分析菜单 item
    const char* menuCaption;  // its caption
    const char* handler;      // the opener's name
    const char* captionTail;  // window caption "Corvane—" + this
    const char* chartTitle;   // ChartTitle
    SeriesKind series;        // class of series 0
    int defaultRange;         // issues of the first computation
    bool hideData;            // the data page and LB_Hint are hidden
    bool hideHint;            // LB_Hint is hidden
};

const std::array<ChartKindDef, 43>& ChartKindTable();
// The row of a kind, or nullptr outside 1..43.
const ChartKindDef* ChartKindOf(int kind);

struct ChartKindResult {
    std::vector<SeriesData> series;   // [0] the main series, then the kind's extra lines
    QStringList memo;                 // lines of ME_Hint
    QString hint;                     // LB_Hint
    bool hintHidden = false;          // the kind hides LB_Hint itself
    QString hoverHint;                // the chart's hover hint (empty: none)
};

// Computes kind `kind` over the draws first..last (indexes into Balls). windowWidth is the
// window's width for the default-width rules of the grid, gridWidth the grid's own width
// (the remainder kinds use it).
ChartKindResult ComputeChartKind(int kind, const DrawTables& tables, int first, int last, int windowWidth,
                                 int gridWidth, GridModel& grid);

// The column widths of a remainder kind (除d余数) for a grid `gridWidth` wide: each 余数k column
// (gridWidth - 100) / d - 20, rounded, at least 50, each count column 20. Nothing for the other
// kinds or a grid not laid out for the kind.
void SetRemainderColumnWidths(int kind, int gridWidth, GridModel& grid);

// The first line of the chart title: "第" + lower issue + "—" + upper issue + "期的" + title.
QString DetailChartTitle(const DrawTables& tables, int first, int last, const QString& chartTitle);

// The range of a quick-range label of the detail chart window (Tag 5..100, 1000 = 全年,
// 0 = 全部) from the chosen end item; start and end are item indexes, updated in place.
// A start before the first item becomes the first item. Nothing changes on an empty table.
void DetailRangeFromTag(const DrawTables& tables, int tag, int& start, int& end);
