// The probability counts, their table and the range labels; the companion grids.
#include "draws/Companion.h"
#include "draws/Probability.h"
#include "platform/AppError.h"

#include <gtest/gtest.h>

#include "draw_fixtures.h"

namespace {
std::vector<int> ballsAt(const BallRateArray& r, bool blue)
{
    std::vector<int> v;
    for (int p = 1; p <= (blue ? 16 : 33); ++p)
        v.push_back(RatePosition(r, p, blue).Ball);
    return v;
}
}

TEST(Probability, CountsSharesAndReversedRange)
{
    const DrawTables t = fixtureA();
    BallRateArray rates{};
    QStringList status;
    ASSERT_TRUE(CountBallRates(t, 3, 0, false, rates, [&](const QString& s) { status << s; }));
    EXPECT_EQ(status, QStringList{"提示:被选中参与统计的开奖记录有4条!"});
    EXPECT_EQ(rates[1].Count, 3);
    EXPECT_EQ(rates[7].Count, 2);
    EXPECT_EQ(rates[33].Count, 0);
    EXPECT_EQ(rates[34].Ball, 1);
    EXPECT_EQ(rates[34].Count, 2);
    EXPECT_EQ(rates[49].Count, 1);

    GridModel g;
    FillRateTable(g, rates, false, RateDrawCount(t, 3, 0));
    ASSERT_EQ(g.colCount(), 34);
    ASSERT_EQ(g.rowCount(), 3);
    EXPECT_EQ(g.rowTexts(0).mid(0, 3), (QStringList{"号码", "1", "2"}));
    EXPECT_EQ(g.cell(1, 1), "3");
    EXPECT_EQ(g.cell(2, 1), "12.5");   // 3 / 24
    EXPECT_EQ(g.cell(2, 3), "4.2");    // 1 / 24
    EXPECT_EQ(g.cell(2, 33), "0.0");
    EXPECT_EQ(g.columnColor(11), tcolor(0xD3FAE7));
    EXPECT_EQ(g.columnColor(12), tcolor(0xB0F4C8));
    EXPECT_EQ(g.columnColor(23), tcolor(0xD3FAE7));
    FillRateTable(g, rates, true, 4);
    ASSERT_EQ(g.colCount(), 17);
    EXPECT_EQ(g.cell(2, 1), "50.0");
    EXPECT_EQ(g.cell(2, 16), "25.0");
    EXPECT_EQ(g.columnColor(9), tcolor(0xB0F4C8));

    // One draw: six reds at 16.7, one blue at 100.0.
    ASSERT_TRUE(CountBallRates(t, 0, 0, false, rates));
    FillRateTable(g, rates, false, RateDrawCount(t, 0, 0));
    EXPECT_EQ(g.cell(2, 6), "16.7");
    EXPECT_EQ(g.cell(2, 7), "0.0");
    FillRateTable(g, rates, true, 1);
    EXPECT_EQ(g.cell(2, 1), "100.0");
    EXPECT_EQ(RateChartTitle("2005001", "2006001", false), "第2005001—2006001期红球概率柱形图");
    EXPECT_EQ(RateChartTitle("2005003", "2005001", true), "第2005003—2005001期蓝球概率柱形图");
}

TEST(Probability, CountOrderIsAnExchangeSort)
{
    const DrawTables t = fixtureA();
    BallRateArray rates{};
    ASSERT_TRUE(CountBallRates(t, 0, 3, true, rates));
    std::vector<int> reds{1, 2, 7, 4, 5, 6, 3};
    for (int n = 8; n <= 33; ++n)
        reds.push_back(n);
    EXPECT_EQ(ballsAt(rates, false), reds);
    // Blues 1 (twice), 2 and 16 (once): blue 3 is swapped out to the end.
    EXPECT_EQ(ballsAt(rates, true), (std::vector<int>{1, 2, 16, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 3}));
    EXPECT_EQ(RatePosition(rates, 3, true).Count, 1);
}

TEST(Probability, EmptyHistoryAndOutOfRangeIndexes)
{
    BallRateArray rates{};
    QStringList status;
    EXPECT_FALSE(CountBallRates(makeTables({}), 0, 0, false, rates, [&](const QString& s) { status << s; }));
    EXPECT_EQ(status, QStringList{"提示:没有符合你选定范围内的开奖记录!"});
    const DrawTables t = fixtureA();
    ASSERT_TRUE(CountBallRates(t, -5, 99, false, rates));   // cut to the list
    EXPECT_EQ(rates[1].Count, 3);
    EXPECT_EQ(RateDrawCount(t, -5, 99), 4);
}

TEST(Probability, RangeLabels)
{
    const DrawTables t = fixtureA();
    struct Case {
        int tag, start, end, wantStart, wantEnd;
    } cases[] = {
        {10, 1, 3, -1, 3},   // fewer than ten before the end: no start
        {20, 0, -1, -1, -1},
        {1000, 3, 1, 0, 2},  // year 2005: 2005001 .. the issue before 2006001
        {1000, 0, 3, 3, 3},  // year 2006: the last year
        {0, 2, 2, 0, 3},
    };
    for (const Case& c : cases) {
        int s = c.start, e = c.end;
        ApplyRangeLabel(t, c.tag, s, e);
        EXPECT_EQ(s, c.wantStart) << c.tag;
        EXPECT_EQ(e, c.wantEnd) << c.tag;
    }
    // A history starting within the year: the start becomes the first stored issue.
    const DrawTables late = makeTables({{2005050, 1, 2, 3, 4, 5, 6, 1}, {2005051, 1, 2, 3, 4, 5, 6, 1}, {2006001, 1, 2, 3, 4, 5, 6, 1}, {2006002, 1, 2, 3, 4, 5, 6, 1}});
    int s = 3, e = 3;
    ApplyRangeLabel(late, 10, s, e);
    EXPECT_EQ(s, -1);
    s = 2, e = 1;
    ApplyRangeLabel(late, 1000, s, e);
    EXPECT_EQ(s, 0);
    EXPECT_EQ(e, 1);
    e = -1;
    EXPECT_THROW(ApplyRangeLabel(late, 1000, s, e), AppError);
}

TEST(Companion, RangeRule)
{
    struct Case {
        int start, end, count, wantStart, wantEnd;
    } cases[] = {
        {-1, 4, 100, 23, 4},    // the start 19 after the end
        {5, -1, 100, 5, 24},
        {30, -1, 40, 30, 11},   // 19 after lies outside: 19 before
        {5, -1, 10, 5, 0},      // both outside a short list: its nearest end
        {-1, -1, 100, 37, 18},
        {-1, -1, 0, -1, -1},
        {2, 7, 10, 2, 7},
    };
    for (const Case& c : cases) {
        const FollowRange r = ResolveFollowRange(c.start, c.end, c.count);
        EXPECT_EQ(r.start, c.wantStart) << c.start << "," << c.end;
        EXPECT_EQ(r.end, c.wantEnd) << c.start << "," << c.end;
    }
}

TEST(Companion, OneDrawAndTheWholeFixture)
{
    const DrawTables t = fixtureA();
    GridModel follow, sort;
    SetupFollowGrid(follow);
    SetupFollowSortGrid(sort);
    ASSERT_EQ(follow.rowCount(), 67);
    ASSERT_EQ(follow.colCount(), 35);
    EXPECT_EQ(follow.columnTitle(2), "1");
    // Red n stands in column n + 1: light when n + 1 is odd, darker when it is even.
    EXPECT_EQ(follow.columnColor(2), tcolor(0xC8FBF7));    // red 1
    EXPECT_EQ(follow.columnColor(3), tcolor(0xE3FDFB));    // red 2
    EXPECT_EQ(follow.columnColor(34), tcolor(0xC8FBF7));   // red 33
    EXPECT_EQ(sort.columnColor(12), tcolor(0xE3FDFB));
    EXPECT_EQ(sort.columnColor(13), tcolor(0xB0F9F3));
    EXPECT_EQ(sort.columnColor(23), tcolor(0xB0F9F3));
    EXPECT_EQ(sort.columnColor(24), tcolor(0xE3FDFB));
    EXPECT_EQ(follow.cell(2, 0), "1");
    EXPECT_EQ(follow.spanAt(2, 0), QRect(0, 1, 1, 2));
    EXPECT_EQ(follow.cell(66, 1), "概率：");

    // Nothing counted yet: the strip shows the titles and no caption.
    auto caption = FillFollowSort(follow, 3, sort);
    ASSERT_TRUE(caption.has_value());
    EXPECT_EQ(*caption, "");
    EXPECT_EQ(sort.cell(0, 34), "33");

    FillFollowGrid(follow, t, 0, 0);   // 01 02 03 04 05 06
    EXPECT_EQ(follow.cell(1, 2), "1");      // red 1 with itself
    EXPECT_EQ(follow.cell(2, 7), "1.00");   // red 1 with red 6
    EXPECT_EQ(follow.cell(1, 8), "0");      // red 1 with red 7
    EXPECT_EQ(follow.cell(2, 8), "0.00");
    EXPECT_EQ(follow.cell(13, 2), "0");     // red 7 was not drawn
    EXPECT_EQ(follow.cell(14, 2), "0");

    // Reversed range over all four draws: the companions of red 1 from either of its rows.
    FillFollowGrid(follow, t, 3, 0);
    EXPECT_EQ(follow.cell(1, 2), "3");
    EXPECT_EQ(follow.cell(2, 3), "0.67");   // with red 2: 2 of 3
    for (int row : {1, 2}) {
        caption = FillFollowSort(follow, row, sort);
        ASSERT_TRUE(caption.has_value());
        EXPECT_EQ(*caption, "〖1〗的伴随号码");
        EXPECT_EQ(sort.cell(1, 0), "1");
        QStringList numbers, counts, shares;
        for (int c = 2; c <= 34; ++c) {
            numbers << sort.cell(0, c);
            counts << sort.cell(1, c);
            shares << sort.cell(2, c);
        }
        EXPECT_EQ(numbers.join(' '), "1 2 3 4 5 6 7 8 9 10 11 16 17 18 19 12 13 14 15 20 21 22 23 24 25 26 27 28 29 30 31 32 33");
        EXPECT_EQ(counts.mid(0, 3), (QStringList{"3", "2", "1"}));
        EXPECT_EQ(shares.mid(0, 3), (QStringList{"1.00", "0.67", "0.33"}));
        EXPECT_EQ(shares[15], "0.00");
    }
    // A red never drawn: all counts 0, shares 0.00, ascending numbers.
    caption = FillFollowSort(follow, 40, sort);
    EXPECT_EQ(*caption, "〖20〗的伴随号码");
    EXPECT_EQ(sort.cell(0, 2), "1");
    EXPECT_EQ(sort.cell(0, 34), "33");
    EXPECT_EQ(sort.cell(2, 20), "0.00");
    // Rows without a red change nothing.
    EXPECT_FALSE(FillFollowSort(follow, 0, sort).has_value());
    EXPECT_FALSE(FillFollowSort(follow, 67, sort).has_value());
    EXPECT_EQ(sort.cell(1, 0), "20");
}
