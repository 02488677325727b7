/*
 * Checks the blue ball statistics against values worked out by hand from the ten-draw fixture.
 * ComputeBlueTab takes a range of draw indexes and a divisor, fills the grid and returns the chart
 * series, so one call is checked on both sides. The grid holds the draws first and the statistics
 * below them.
 */
#include "charts/BlueAnalysis.h"
#include "platform/GridModel.h"
#include "tests/charts/chart_fixtures.h"

#include <gtest/gtest.h>

namespace {

// Blues of the ten draws: 1 2 1 5 16 8 9 12 3 7.
TEST(BlueAnalysis, GridAndStatisticsOfARange)
{
    const DrawTables t = tenDraws();
    GridModel g;
    const BlueChartSeries c = ComputeBlueTab(t, 0, 3, 4, 700, g);
    // Row 0 precedes the draws, which take rows 1 to 4, and the statistics fill rows 5 to 13.
    ASSERT_EQ(g.rowCount(), 4 + 10);
    EXPECT_EQ(g.columnTitle(8), QStringLiteral("是否质数"));
    EXPECT_EQ(g.cell(1, 2), QStringLiteral("1.00"));    // the mean for the first draw is its blue
    EXPECT_EQ(g.cell(1, 3), QStringLiteral("0.00"));
    EXPECT_EQ(g.cell(2, 2), QStringLiteral("1.50"));
    EXPECT_EQ(g.cell(4, 2), QStringLiteral("2.25"));    // (1 + 2 + 1 + 5) / 4
    // The distance of the blue from the mean so far: 5 - 2.25 = 2.75.
    EXPECT_EQ(g.cell(4, 3), QStringLiteral("2.75"));
    EXPECT_EQ(g.cell(4, 4), QStringLiteral("奇"));
    EXPECT_EQ(g.cell(4, 5), QStringLiteral("小"));
    // Column 6 is the remainder by 4, 5 mod 4 = 1. Column 7 is the zone of four numbers, where 5
    // to 8 are zone 2.
    EXPECT_EQ(g.cell(4, 6), QStringLiteral("1"));
    EXPECT_EQ(g.cell(4, 7), QStringLiteral("2"));
    EXPECT_EQ(g.cell(4, 8), QStringLiteral("是"));
    EXPECT_EQ(g.cell(3, 9), QStringLiteral("1"));       // blue 1 came two draws before
    EXPECT_EQ(g.cell(4, 9), QStringLiteral("3"));       // blue 5 never before: 3 draws
    const int m = 5;
    EXPECT_EQ(g.cell(m, 0), QStringLiteral(" 统　计"));
    EXPECT_EQ(g.cell(m, 2), QStringLiteral("4"));
    EXPECT_EQ(g.cell(m, 3), QStringLiteral("余数[0]：0"));
    // Blues 1, 2, 1, 5 leave remainders 1, 2, 1, 1, so remainder 1 has 3 of 4 draws, a share of
    // 0.750.
    EXPECT_EQ(g.cell(m + 1, 3), QStringLiteral("余数[1]：3"));
    EXPECT_EQ(g.cell(m + 1, 4), QStringLiteral("占：0.750"));
    EXPECT_EQ(g.cell(m, 5), QStringLiteral("区间[1]：3"));
    EXPECT_EQ(g.cell(m + 1, 1), QStringLiteral("奇：3"));
    EXPECT_EQ(g.cell(m + 2, 2), QStringLiteral("大：0"));
    EXPECT_EQ(g.cell(m, 8), QStringLiteral("2"));        // primes 2 and 5
    EXPECT_EQ(g.cell(m + 2, 8), QStringLiteral("0"));
    EXPECT_EQ(g.cell(m + 3, 8), QStringLiteral("1.25")); // omissions 0 1 1 3
    EXPECT_EQ(g.cell(m + 5, 1), QStringLiteral("蓝球[1]:2"));
    EXPECT_EQ(g.cell(m + 5, 2), QStringLiteral("占：0.500"));
    // The sixteen counts and their shares take four rows of four column pairs, so blue 16 ends up
    // in the last row.
    EXPECT_EQ(g.cell(m + 8, 7), QStringLiteral("蓝球[16]:0"));
    // charts from x = 0
    ASSERT_EQ(c.k.points.size(), 4u);
    EXPECT_DOUBLE_EQ(c.k.points[0].x, 0);
    EXPECT_EQ(c.k.points[3].label, QStringLiteral("2005004"));
    EXPECT_DOUBLE_EQ(c.kMean.points[3].y, 2.25);
    EXPECT_DOUBLE_EQ(c.ylMean.points[3].y, 5 / 4.0);
    EXPECT_DOUBLE_EQ(c.a4.points[3].y, 2);
    EXPECT_DOUBLE_EQ(c.r4.points[3].y, 1);
}

TEST(BlueAnalysis, LaterRangeUsesTheMeanToDateAndSwapsReversedRanges)
{
    const DrawTables t = tenDraws();
    GridModel a, b;
    ComputeBlueTab(t, 8, 9, 4, 700, a);
    // The same range with its ends reversed must give the same grid, row by row.
    ComputeBlueTab(t, 9, 8, 4, 700, b);
    // The mean runs from the first draw of the history, not of the range. The last two blues alone
    // would give (3 + 7) / 2 = 5.
    EXPECT_EQ(a.cell(2, 2), QStringLiteral("6.40"));   // 64 / 10
    for (int r = 0; r < a.rowCount(); ++r)
        EXPECT_EQ(a.rowTexts(r), b.rowTexts(r));
    GridModel one;
    // Index 4 is the draw with blue 16. With a single draw the statistics start at row 2, so zone
    // 4 is in row 5.
    ComputeBlueTab(t, 4, 4, 4, 700, one);
    EXPECT_EQ(one.rowCount(), 11);
    EXPECT_EQ(one.cell(5, 6), QStringLiteral("占：1.000"));   // zone 4: blue 16
    EXPECT_EQ(one.cell(2, 4), QStringLiteral("占：1.000"));   // remainder 0
    EXPECT_EQ(one.cell(3, 4), QStringLiteral("占：0.000"));
    EXPECT_EQ(BlueMeansToDate(t).back(), 6.4);
}

TEST(BlueAnalysis, DivisorAndEmptyHistory)
{
    const DrawTables t = tenDraws();
    GridModel g;
    const BlueChartSeries c = ComputeBlueTab(t, 0, 9, 7, 700, g);
    EXPECT_DOUBLE_EQ(c.r4.points[4].y, 2);   // 16 mod 7
    EXPECT_EQ(g.cell(5, 6), QStringLiteral("0"));   // the grid stays at 4
    const SeriesData r = BlueRemainderSeries(c.k, 7);
    ASSERT_EQ(r.points.size(), 10u);
    // This series counts x from 1, while those of ComputeBlueTab start at 0.
    EXPECT_DOUBLE_EQ(r.points[0].x, 1);
    EXPECT_DOUBLE_EQ(r.points[4].y, 2);
    const DrawTables empty;
    // The grid still holds the ten draws from above, so an empty history has to clear it.
    const BlueChartSeries e = ComputeBlueTab(empty, 0, 0, 4, 700, g);
    EXPECT_TRUE(e.k.points.empty());
    EXPECT_EQ(g.rowCount(), 0);
}

} // namespace
