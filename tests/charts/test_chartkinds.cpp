/*
 * Pins the 43 chart kinds to figures that can be checked by hand. The tests build a small draw
 * history and pass it to ComputeChartKind with an inclusive pair of zero-based places. They read
 * back the series, the memo lines and the cells of a grid filled by reference. One parameterised
 * test covers the ends of the main series for each kind, and the others look into cells, texts,
 * titles and quick ranges. Where a grid is used again, its cells must be read before the next
 * call.
 */
#include "charts/ChartKinds.h"
#include "platform/GridModel.h"
#include "tests/charts/chart_fixtures.h"

#include <gtest/gtest.h>

namespace {

// In each row count equals lastX - firstX + 1. Kind 1 has one point per draw, so x runs 1 to 10.
// Kind 2 has classes starting at 0, so x runs 0 to 6 and count is 7. The two values of kind 5, 34
// and 26, add up to 60, the six reds of ten draws, which is a quick check when a row is changed.
struct KindCase {
    int kind;
    double firstX, firstY, lastX, lastY;
    int count;
};

// Series 0 of every kind over the whole ten-draw history (worked out by hand and by an
// independent script over the same draws).
// clang-format off
const KindCase kCases[] = {
    {1, 1, 21, 10, 87, 10},  {2, 0, 4, 6, 0, 7},     {3, 1, 3, 10, 5, 10},   {4, 1, 3, 10, 1, 10},
    {5, 0, 34, 1, 26, 2},    {6, 0, 35, 1, 25, 2},   {7, 0, 26, 2, 17, 3},   {8, 0, 5, 6, 1, 7},
    {9, 0, 6, 6, 0, 7},      {10, 0, 5, 6, 0, 7},    {11, 0, 0, 18, 0, 19},  {12, 1, 9, 10, 85, 10},
    {13, 0, 1, 18, 0, 19},   {14, 1, 12, 10, 2, 10}, {15, 0, 1, 18, 0, 19},  {16, 1, 5, 10, 27, 10},
    {17, 1, 5, 10, 27, 10},  {18, 0, 8, 6, 0, 7},    {19, 0, 5, 9, 5, 10},   {20, 0, 9, 5, 12, 6},
    {21, 0, 0, 6, 1, 7},     {22, 0, 3, 10, 2, 11},  {23, 0, 0, 9, 28, 10},  {24, 0, 6, 9, 2, 10},
    {25, 0, 1, 10, 0, 11},   {26, 1, 0, 10, 4, 10},  {27, 0, 20, 2, 22, 3},  {28, 1, 5, 10, 27, 10},
    {29, 1, 27, 10, 4, 10},  {30, 1, 0, 10, 6, 10},  {31, 1, 1, 33, 2, 33},  {32, 0, 1, 6, 1, 7},
    {33, 1, 21, 10, 27, 10}, {34, 0, 26, 1, 34, 2},  {35, 0, 12, 3, 15, 4},  {36, 0, 11, 4, 11, 5},
    {37, 0, 7, 6, 6, 7},     {38, 0, 6, 7, 8, 8},    {39, 0, 4, 8, 5, 9},    {40, 0, 5, 9, 5, 10},
    {41, 0, 6, 10, 5, 11},   {42, 1, 1, 16, 0, 16},  {43, 1, 1, 10, 6, 10},
};
// clang-format on

class ChartKindTest : public ::testing::TestWithParam<KindCase> {};

TEST_P(ChartKindTest, MainSeriesOnTenDraws)
{
    const KindCase c = GetParam();
    const DrawTables t = tenDraws();
    GridModel grid;
    const ChartKindResult r = ComputeChartKind(c.kind, t, 0, 9, 518, 500, grid);
    // The fatal check comes first because the next line takes a reference into series[0], which
    // would not exist for an empty result.
    ASSERT_FALSE(r.series.empty());
    const auto& pts = r.series[0].points;
    EXPECT_EQ(r.series[0].kind, ChartKindOf(c.kind)->series);
    // Stops the test on a wrong size. Since count is at least 2 in the table, front() and back()
    // below are then valid.
    ASSERT_EQ(static_cast<int>(pts.size()), c.count);
    EXPECT_DOUBLE_EQ(pts.front().x, c.firstX);
    EXPECT_DOUBLE_EQ(pts.front().y, c.firstY);
    EXPECT_DOUBLE_EQ(pts.back().x, c.lastX);
    EXPECT_DOUBLE_EQ(pts.back().y, c.lastY);
    // Recomputing never grows the extra series.
    const ChartKindResult again = ComputeChartKind(c.kind, t, 0, 9, 518, 500, grid);
    EXPECT_EQ(again.series.size(), r.series.size());
}

// The generated names, kind1 to kind43, must be unique within the suite, so a kind may appear only
// once in kCases.
INSTANTIATE_TEST_SUITE_P(AllKinds, ChartKindTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return "kind" + std::to_string(info.param.kind); });

// The table is indexed by kind - 1, so a kind inserted out of order breaks the lookup. The numbers
// just outside 1 to 43 must give a null pointer rather than a neighbouring entry.
TEST(ChartKinds, TableHoldsEveryKindOnce)
{
    const auto& table = ChartKindTable();
    for (int k = 1; k <= 43; ++k)
        EXPECT_EQ(table[static_cast<size_t>(k - 1)].kind, k);
    EXPECT_EQ(ChartKindOf(0), nullptr);
    EXPECT_EQ(ChartKindOf(44), nullptr);
    EXPECT_STREQ(ChartKindOf(24)->captionTail, "冷热分析之每期中0-4间隔数趋势图");
}

TEST(ChartKinds, ExtraSeriesPerKind)
{
    const DrawTables t = tenDraws();
    GridModel grid;
    for (int k = 1; k <= 43; ++k) {
        // Counts the series beyond the main one: seven kinds have one and kind 28 has two, so its
        // result holds three series.
        const size_t extra = (k == 1 || k == 12 || k == 14 || k == 23 || k == 24 || k == 31 || k == 33) ? 1 : k == 28 ? 2 : 0;
        EXPECT_EQ(ComputeChartKind(k, t, 0, 9, 518, 500, grid).series.size(), 1 + extra) << "kind " << k;
    }
}

// With no draws even the range 0 to 0 is out of bounds, and both the series and the grid must stay
// empty.
TEST(ChartKinds, EmptyTablesAndBadRangesGiveNothing)
{
    const DrawTables empty;
    GridModel grid;
    for (int k = 1; k <= 43; ++k) {
        const ChartKindResult r = ComputeChartKind(k, empty, 0, 0, 518, 500, grid);
        EXPECT_TRUE(r.series.empty());
        EXPECT_EQ(grid.rowCount(), 0);
    }
    const DrawTables t = tenDraws();
    // Place 10 is one past the last of the ten draws, which is 9.
    EXPECT_TRUE(ComputeChartKind(1, t, 5, 10, 518, 500, grid).series.empty());
    // A reversed range is not swapped here. Putting the two ends in order is left to the caller,
    // as the chart window does for its issue boxes.
    EXPECT_TRUE(ComputeChartKind(1, t, 6, 5, 518, 500, grid).series.empty());
}

TEST(ChartKinds, SumKindGridMemoAndMean)
{
    const DrawTables t = tenDraws();
    GridModel grid;
    const ChartKindResult r = ComputeChartKind(1, t, 8, 9, 518, 500, grid);
    // Row 0 is the header, so two draws make three rows and row 1 is the first draw of the range,
    // place 8.
    ASSERT_EQ(grid.rowCount(), 3);
    EXPECT_EQ(grid.columnTitle(8), QStringLiteral("偏离平均值"));
    EXPECT_EQ(grid.cell(1, 0), QStringLiteral("2006003"));
    EXPECT_EQ(grid.cell(1, 7), QStringLiteral("122"));   // 8+14+15+24+30+31
    // This is not the distance from the mean of the chosen range, since 122 - 104.5 would be 17.5.
    EXPECT_EQ(grid.cell(1, 8), QStringLiteral("20"));
    EXPECT_EQ(grid.cell(1, 9), QStringLiteral("46"));    // 15 + 31
    // The even reds, 8 + 14 + 24 + 30; with the odd 46 they give back the sum 122.
    EXPECT_EQ(grid.cell(1, 10), QStringLiteral("76"));
    ASSERT_EQ(r.series[1].points.size(), 2u);
    // The extra series of kind 1 carries the mean of the range, (122 + 87) / 2 = 104.5, the figure
    // the memo prints with two decimals.
    EXPECT_DOUBLE_EQ(r.series[1].points[1].y, (122 + 87) / 2.0);
    // value() returns an empty string past the end of the list, so a memo that is too short fails
    // the comparison instead of stopping the run.
    EXPECT_EQ(r.memo.value(0), QStringLiteral("期数：2"));
    EXPECT_EQ(r.memo.value(1), QStringLiteral("红球平均值：104.50"));
    EXPECT_EQ(r.series[0].points[0].label, QStringLiteral("2006003"));
}

TEST(ChartKinds, OddEvenPieAndRatioLines)
{
    const DrawTables t = tenDraws();
    GridModel grid;
    // 2005001 has three odd reds.
    const ChartKindResult r = ComputeChartKind(5, t, 0, 0, 518, 500, grid);
    ASSERT_EQ(r.series[0].points.size(), 2u);
    EXPECT_EQ(r.series[0].points[0].label, QStringLiteral("奇数:0.500"));
    EXPECT_EQ(r.memo.value(0), QStringLiteral("期数：1\t奇数：3\t偶数：3\t总奇偶差：0"));
    // The probability is the number of draws with that ratio divided by the draws in the range,
    // here 1 / 1 for 3:3 and 0 / 1 for 4:2.
    EXPECT_EQ(r.memo.value(3), QStringLiteral("奇:偶=4:2  出现：0  概率：0.00\t\t奇:偶=3:3  出现：1  概率：1.00"));
}

TEST(ChartKinds, RemainderGridAndMemo)
{
    const DrawTables t = tenDraws();
    GridModel grid;
    const ChartKindResult r = ComputeChartKind(20, t, 0, 0, 518, 1000, grid);
    // One issue column and then two columns for each of the six remainders: 1 + 2 * 6 = 13. For
    // remainder k, column 2k + 1 lists the numbers and column 2k + 2 counts them.
    ASSERT_EQ(grid.colCount(), 13);
    EXPECT_EQ(grid.cell(1, 1), QStringLiteral("6"));          // 6 mod 6 = 0
    EXPECT_EQ(grid.cell(1, 3), QStringLiteral("1"));
    int six = 0;
    for (int k = 0; k < 6; ++k)
        six += grid.cell(1, 2 * k + 2).toInt();
    // Each red falls under exactly one remainder, so the counts of a row must add up to six.
    EXPECT_EQ(six, 6);
    EXPECT_EQ(r.memo.value(0), QStringLiteral("余数[0]包含： 06 12 18 24 30"));
    GridModel narrow;
    ComputeChartKind(41, t, 0, 9, 518, 300, narrow);
    EXPECT_EQ(narrow.columnWidth(1), 50);
}

TEST(ChartKinds, GapsAndOmissionLists)
{
    const DrawTables t = tenDraws();
    GridModel grid;
    // Kind 24 ending at 2005002: reds 01 and 07..11; 01 came in the draw before.
    const ChartKindResult r = ComputeChartKind(24, t, 0, 1, 518, 500, grid);
    EXPECT_EQ(grid.cell(2, 1), QStringLiteral("1·0"));
    EXPECT_EQ(grid.cell(1, 1), QStringLiteral("1·0"));   // the first draw: every gap 0
    EXPECT_TRUE(r.memo.contains(QStringLiteral("截止到2005002：")));
    // The memo describes the state after the last draw of the range. The reds of 2005002 have gap
    // 0, while 2 to 6 were last drawn in 2005001 and have missed one draw.
    EXPECT_TRUE(r.memo.contains(QStringLiteral("间隔为[0]的号码有： 1 7 8 9 10 11")));
    EXPECT_TRUE(r.memo.contains(QStringLiteral("间隔为[1]的号码有： 2 3 4 5 6")));
}

TEST(ChartKinds, SpacingRowAndDhrOnOneIssue)
{
    const DrawTables t = makeTables({{2005001, 1, 2, 3, 4, 5, 33, 1}});
    GridModel grid;
    ComputeChartKind(28, t, 0, 0, 518, 500, grid);
    // The differences between neighbouring reds: 2 - 1 up to 5 - 4 give 1 four times, and 33 - 5
    // gives 28. The next cells hold the smallest, the largest and the whole span, 33 - 1 = 32.
    EXPECT_EQ(grid.cell(1, 7), QStringLiteral(" 1 1 1 1 28"));
    EXPECT_EQ(grid.cell(1, 8), QStringLiteral("1"));
    EXPECT_EQ(grid.cell(1, 9), QStringLiteral("28"));
    EXPECT_EQ(grid.cell(1, 10), QStringLiteral("32"));
    // Refills the same grid, so the cells of kind 28 have to be checked before this call.
    const ChartKindResult d = ComputeChartKind(31, t, 0, 0, 518, 500, grid);
    EXPECT_EQ(d.memo.value(1), QStringLiteral("　平均值：6.00"));   // six singles, divisor 1
    EXPECT_EQ(grid.cell(7, 1), QStringLiteral("-"));
    EXPECT_EQ(grid.cell(7, 6), QStringLiteral("0.00"));
}

TEST(ChartKinds, DispersionValueTables)
{
    const DrawTables t = tenDraws();
    GridModel grid;
    const ChartKindResult a = ComputeChartKind(29, t, 0, 9, 518, 500, grid);
    // header lines, then six full lines and one holding only 27
    EXPECT_TRUE(a.memo.last().startsWith(QStringLiteral("27\t")));
    EXPECT_TRUE(a.memo.last().endsWith(QStringLiteral("‖\t")));
    const ChartKindResult b = ComputeChartKind(30, t, 0, 9, 518, 500, grid);
    // The memo of kind 30 ends with an empty line, so its last line of values is the one before
    // it.
    EXPECT_TRUE(b.memo.last().isEmpty());
    EXPECT_TRUE(b.memo[b.memo.size() - 2].startsWith(QStringLiteral("24\t")));
}

TEST(ChartKinds, SlantsAndConstants)
{
    const DrawTables t = tenDraws();
    GridModel grid;
    const ChartKindResult r = ComputeChartKind(32, t, 0, 0, 518, 500, grid);
    EXPECT_EQ(grid.rowCount(), 2);
    EXPECT_EQ(grid.cell(1, 8), QStringLiteral("0"));
    // The numbers one below and one above the reds 1 to 6 run from 0 to 7; 0 is no ball, which
    // leaves 1 to 7.
    EXPECT_EQ(r.memo.last(), QStringLiteral("下期斜边号： 1 2 3 4 5 6 7"));
    const ChartKindResult c = ComputeChartKind(42, t, 0, 0, 518, 500, grid);
    // The pair needs both of its numbers in a draw: 1 was drawn and 33 was not, so the count stays
    // 0.
    EXPECT_EQ(c.memo.value(1), QStringLiteral("1\t1+33\t0\t0.00"));
    EXPECT_TRUE(c.series[0].marks);
}

TEST(ChartKinds, Titles)
{
    const DrawTables t = tenDraws();
    // The places are zero-based and both ends belong to the range: 2 is the third issue and 5 the
    // sixth.
    EXPECT_EQ(DetailChartTitle(t, 2, 5, QStringLiteral("和值K线图")), QStringLiteral("第2005003—2005006期的和值K线图"));
}

TEST(ChartKinds, QuickRanges)
{
    const DrawTables t = tenDraws();
    struct Case {
        int tag, start, end, wantStart, wantEnd;
    };
    // Tag 5 keeps the end and takes five draws, 9 - 5 + 1 = 5. Tag 100 reaches before the list and
    // stops at 0. Tag 1000 takes the year of the end issue: place 7 lies in 2006, places 6 to 9,
    // and place 2 in 2005, places 0 to 5. Tag 0 takes everything, and an end of -1 counts as the
    // newest draw.
    const Case cases[] = {
        {5, 0, 9, 5, 9},    {100, 3, 6, 0, 6},   {1000, 0, 7, 6, 9},
        {1000, 0, 2, 0, 5}, {0, 4, 5, 0, 9},     {10, -1, -1, 0, 9},
    };
    for (const Case& c : cases) {
        // The range is passed by reference and overwritten, so each case works on its own copies.
        int s = c.start, e = c.end;
        DetailRangeFromTag(t, c.tag, s, e);
        EXPECT_EQ(s, c.wantStart) << c.tag;
        EXPECT_EQ(e, c.wantEnd) << c.tag;
    }
    // 全年 of a year whose first issue is missing starts at the list's first issue.
    const DrawTables gap = makeTables({{2005002, 1, 2, 3, 4, 5, 6, 1}, {2005003, 1, 2, 3, 4, 5, 7, 1}});
    int s = 1, e = 1;
    DetailRangeFromTag(gap, 1000, s, e);
    EXPECT_EQ(s, 0);
    EXPECT_EQ(e, 1);
}

} // namespace
