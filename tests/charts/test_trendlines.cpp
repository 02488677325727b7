/*
 * Checks the trend calculation without any window, against attributes worked out for ten known
 * draws. ComputeTrendLines turns one ball column into a line of values, a line of attributes, a
 * title and a zone hint. TrendWindowAt decides which draws a page shows, and TrendAverage runs
 * over such a range. Draw positions count from 1, and both ends of a range are included.
 */
#include "charts/TrendLines.h"
#include "tests/charts/chart_fixtures.h"

#include <gtest/gtest.h>

namespace {

struct AttrCase {
    // Column 1 is red one, 7 the blue. Item 1 marks odd numbers, 2 primes (1 is none), 4 the
    // distance from the previous draw: 2 then 5 gives 3. Item 5 is the remainder by divisor, 8 by
    // 6 leaving 2; item 6 is the zone, blue 12 in four zones of 4 being in zone 3.
    int column, item, divisor, zones;
    std::vector<double> want;   // the attribute of each of the ten draws
};

// Values of red one: 1 1 2 5 3 4 6 1 8 2; of the blue: 1 2 1 5 16 8 9 12 3 7.
const AttrCase kAttrs[] = {
    {1, 0, 6, 3, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {7, 0, 6, 3, {0, 0, 0, 0, 1, 0, 1, 1, 0, 0}},   // blue: 9..16 big
    {1, 1, 6, 3, {1, 1, 0, 1, 1, 0, 0, 1, 0, 0}},
    {1, 2, 6, 3, {0, 0, 1, 1, 1, 0, 0, 0, 0, 1}},
    {1, 3, 6, 3, {0, 0, 1, 2, 3, 4, 5, 5, 6, 6}},   // omission of the value before its draw
    {1, 4, 6, 3, {0, 0, 1, 3, 2, 1, 2, 5, 7, 6}},   // first draw 0 whatever its value
    {7, 3, 6, 3, {0, 1, 1, 3, 4, 5, 6, 7, 8, 9}},
    {1, 5, 6, 3, {1, 1, 2, 5, 3, 4, 0, 1, 2, 2}},
    {1, 6, 6, 3, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
    {7, 6, 6, 4, {1, 1, 1, 2, 4, 2, 3, 3, 1, 2}},   // blue zones of 16 numbers
};

TEST(TrendLines, AttributeTable)
{
    const DrawTables t = tenDraws();
    for (const AttrCase& c : kAttrs) {
        const TrendResult r = ComputeTrendLines(t, {c.column, c.item, c.divisor, c.zones}, QStringLiteral("x"), QStringLiteral("y"));
        ASSERT_EQ(r.attr.points.size(), 10u);
        for (size_t i = 0; i < 10; ++i)
            EXPECT_DOUBLE_EQ(r.attr.points[i].y, c.want[i]) << "column " << c.column << " item " << c.item << " draw " << i;
        EXPECT_DOUBLE_EQ(r.values.points[0].x, 1);
        EXPECT_EQ(r.values.points[9].label, QStringLiteral("2006004"));
    }
}

TEST(TrendLines, TitleAndHints)
{
    const DrawTables t = tenDraws();
    const TrendResult r = ComputeTrendLines(t, {1, 6, 6, 3}, QStringLiteral("红球一"), QStringLiteral("区间"));
    EXPECT_EQ(r.title, QStringLiteral("红球一－区间趋势分析"));
    EXPECT_EQ(r.zoneHint, QStringLiteral("1:1-11,2:12-22,3:23-33"));
    EXPECT_TRUE(ComputeTrendLines(t, {7, 6, 6, 3}, QString(), QString()).zoneHint.isEmpty());
    // 33 / 2 is 16, and the number left over goes to the last zone, which holds 17.
    EXPECT_EQ(TrendZoneHint(33, 2), QStringLiteral("1:1-16,2:17-33"));
    EXPECT_EQ(TrendZoneHint(33, 4), QStringLiteral("1:1-8,2:9-16,3:17-24,4:25-33"));
    const QString classes = TrendRemainderClasses(33, 6);
    EXPECT_TRUE(classes.startsWith(QStringLiteral("0:6 12 18 24 30  1:1 7 13 19 25 31")));
    EXPECT_TRUE(classes.endsWith(QStringLiteral("5:5 11 17 23 29")));
    // red 33 with divisor 6 is 3
    const DrawTables one = makeTables({{2005001, 33, 1, 2, 3, 4, 5, 1}});
    EXPECT_DOUBLE_EQ(ComputeTrendLines(one, {1, 5, 6, 3}, QString(), QString()).attr.points[0].y, 3);
}

TEST(TrendLines, Paging)
{
    struct Case {
        // With n draws and c to a page the last start is n - c + 1, so 100 - 30 + 1 = 71; with
        // fewer draws than a page it stays at 1.
        int n, c, pos, lo, hi, max;
        bool enabled;
    };
    const Case cases[] = {
        {100, 30, 71, 71, 100, 71, true},   // newest draws in view
        {100, 30, 1, 1, 30, 71, true},      // scrolled to the start
        {30, 30, 1, 1, 30, 1, false},       // no more draws than a page
        {20, 30, 1, 1, 20, 1, false},
        {0, 30, 1, 1, 0, 1, false},         // empty history
    };
    for (const Case& c : cases) {
        const TrendPaging p = TrendWindowAt(c.n, c.c, c.pos);
        EXPECT_EQ(p.lo, c.lo);
        EXPECT_EQ(p.hi, c.hi);
        EXPECT_EQ(p.scrollMax, c.max);
        EXPECT_EQ(p.scrollEnabled, c.enabled);
    }
}

TEST(TrendLines, AverageOfTheWindow)
{
    SeriesData v;
    for (int i = 1; i <= 40; ++i)
        v.add(i, i);
    // A running mean that begins at the first draw of the range: 11, then (11 + 12) / 2 = 11.5.
    // Draws 1 to 10 have no part in it.
    const SeriesData a = TrendAverage(v, 11, 40);
    ASSERT_EQ(a.points.size(), 30u);
    EXPECT_DOUBLE_EQ(a.points[0].y, 11);
    EXPECT_DOUBLE_EQ(a.points[1].y, 11.5);
    // An upper end below the lower one is what an empty history pages to (1 to 0), so it must give
    // no points.
    EXPECT_TRUE(TrendAverage(v, 5, 4).points.empty());
}

} // namespace
