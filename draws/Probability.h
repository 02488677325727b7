#pragma once
// The number probability tab (号码概率): counts of each red or blue over a range of draws,
// the table ESG_Rate and the bar chart's data; and the issue-range labels shared by the
// probability, analysis, companion and blue-ball tabs.
//
// A tab handler (RG_zxTypeClick):
//     int a = start combo index (empty: 0), b = end combo index (empty: last);
//     if (!CountBallRates(tables, a, b, RateSortByCount, BallRates, status)) return;
//     FillRateTable(ESG_RateModel, BallRates, blue, RateDrawCount(tables, a, b));
//     chart: title RateChartTitle(startText, endText, blue); bars p = 1..33 (blue 1..16) from
//     RatePosition(BallRates, p, blue): height Count, label Ball.
#include <QString>
#include <array>
#include <cstdint>
#include <functional>

#include "draws/DrawTables.h"
#include "platform/GridModel.h"
#include "platform/StatusFn.h"

struct BallRate {
    int32_t Ball = 0;
    int32_t Count = 0;
    double Rate = 0;
};
// [1..33] reds, [34..49] blues 1..16, [0] the swap slot of the sort.
using BallRateArray = std::array<BallRate, 50>;

// Counts every red and blue over the draws a..b (either order; indexes outside the draw list
// are taken at its nearest end). With byCount (概率序) the reds, then the blues, are put in
// descending count order by an exchange sort. False, with only the status text
// "提示:没有符合你选定范围内的开奖记录!", when there is no draw to count.
bool CountBallRates(const DrawTables& tables, int a, int b, bool byCount, BallRateArray& BallRates,
                    const StatusFn& status = {});

// The number of draws CountBallRates counts for a..b (0 when there are none).
int RateDrawCount(const DrawTables& tables, int a, int b);

// The entry shown at position p (1..33 red, 1..16 blue).
inline const BallRate& RatePosition(const BallRateArray& rates, int p, bool blue)
{
    return rates[static_cast<size_t>(blue ? 33 + p : p)];
}

// Fills ESG_Rate (3 rows "号码", "次数", "概率"; 34 or 17 columns) from the counts of n draws.
// The share of a red is Count / (6 n) x 100, of a blue Count / n x 100, with one decimal.
void FillRateTable(GridModel& ESG_Rate, const BallRateArray& rates, bool blue, int n);

// "第" + start + "—" + end + "期红球概率柱形图" (蓝球 for blues).
QString RateChartTitle(const QString& startIssue, const QString& endIssue, bool blue);

// The range labels (10, 20, 30, 50, 100, 全年 = 1000, 全部 = 0) of a pair of issue combos.
// start/end are the combos' item indexes (-1: no selection) and are updated in place; a start
// that would fall before the first item becomes -1 (no selection), and the tab's change
// handler applies its own rule for an empty start. 全年 with no end issue throws AppError.
void ApplyRangeLabel(const DrawTables& tables, int tag, int& start, int& end);
