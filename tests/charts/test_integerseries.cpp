/*
 * Checks the calculations behind the detailed analysis without opening a window. Grid columns or
 * the omissions of a ball become a series of values with matching issue numbers, and that series
 * is then transformed, counted, paged, laid out in a distribution grid or searched for a pattern.
 * Expected values are small enough to trace by hand, and they fix the conventions at the edges:
 * what an empty cell, an unknown next value or a page position of 0 means. Settings are tested by
 * writing them to an ini document and reading them back.
 */
#include "charts/IntegerSeries.h"
#include "platform/GridModel.h"
#include "platform/IniFile.h"
#include "tests/charts/chart_fixtures.h"

#include <gtest/gtest.h>

namespace {

// param and list are passed for each item, including those that do not need them, so a row carries
// filler values there.
struct TransformCase {
    const char* name;
    std::vector<int> values;
    int item, param;
    const char* list;
    std::vector<int> want;
};

// Amplitude is the distance from the point before, and the first point keeps its own value: 7, 3,
// 3 gives 7, 4, 0. Omission counts the points since the same value last occurred, or all earlier
// points on a first occurrence, so the 4 at the end of 2, 3, 2, 2, 4 gives 4. Zones are numbered
// from 1, and a series without spread falls into the last one. A remainder by 0 gives 0 instead of
// dividing.
const TransformCase kTransforms[] = {
    {"oddEven", {3, 4, 0}, ItemOddEven, 5, "", {1, 0, 0}},
    {"prime", {0, 1, 2, 9, 11}, ItemPrime, 5, "", {0, 0, 1, 0, 1}},
    {"amplitude", {7, 3, 3}, ItemAmplitude, 5, "", {7, 4, 0}},
    {"amplitudeOnePoint", {6}, ItemAmplitude, 5, "", {6}},
    {"omission", {2, 3, 2, 2, 4}, ItemOmission, 5, "", {0, 1, 1, 0, 4}},
    {"run", {6, 7, 3, 8}, ItemRun, 5, "", {1, 2, 0, 1}},
    {"bigSmall", {4, 5, 6}, ItemBigSmall, 5, "", {0, 1, 1}},
    {"remainder", {7, 10}, ItemRemainder, 3, "", {1, 1}},
    {"remainderByZero", {7}, ItemRemainder, 0, "", {0}},
    {"zone", {0, 5, 9}, ItemZone, 2, "", {1, 2, 2}},
    {"zoneAllEqual", {4, 4}, ItemZone, 3, "", {3, 3}},
    {"listed", {5, 30, 6}, ItemListed, 5, "5 30", {1, 0, 0}},
    {"listedEmpty", {5}, ItemListed, 5, "  ", {0}},
};

TEST(IntegerSeries, Transforms)
{
    for (const TransformCase& c : kTransforms) {
        // The case must hold at least one value, since the iterator of an empty list may not be
        // dereferenced.
        int mn = *std::min_element(c.values.begin(), c.values.end());
        int mx = *std::max_element(c.values.begin(), c.values.end());
        EXPECT_EQ(TransformValues(c.values, c.item, c.param, QString::fromUtf8(c.list), mn, mx), c.want) << c.name;
    }
}

TEST(IntegerSeries, TrendPaging)
{
    // page size 30 over 100 points: the newest page; 0 shows everything; one point: no bar
    PageWindow w = TrendWindow(100, 30, 0);
    EXPECT_TRUE(w.barShown);
    // The highest start that still fills a page: 100 - 30 + 1 = 71. Position 0 stands for this
    // newest page, while 1 and up name the first point in sight.
    EXPECT_EQ(w.tbMax, 71);
    EXPECT_EQ(w.lo, 71);
    EXPECT_EQ(w.hi, 100);
    w = TrendWindow(100, 30, 1);
    EXPECT_EQ(w.lo, 1);
    EXPECT_EQ(w.hi, 30);
    w = TrendWindow(100, 0, 0);
    EXPECT_FALSE(w.barShown);
    EXPECT_EQ(w.hi, 100);
    EXPECT_FALSE(TrendWindow(1, 30, 0).barShown);
    // With 31 points the condition 30 < 30 fails and the bar stays hidden; 32 points would show
    // it.
    EXPECT_FALSE(TrendWindow(31, 30, 0).barShown);   // page size must be below count - 1
    w = CountWindow(20, 15, 0);
    EXPECT_TRUE(w.barShown);
    EXPECT_EQ(w.lo, 1);   // the first page of a count chart is the leftmost
    EXPECT_EQ(w.hi, 15);
    EXPECT_FALSE(CountWindow(20, 0, 0).barShown);
}

TEST(IntegerSeries, CountsAndTheirExchangeOrder)
{
    ValueCounts c = CountValueTimes({0, 1, 1, 2, 2, 2});   // counts 1, 2, 3
    EXPECT_EQ(c.valueOrder, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(c.valueTimes, (std::vector<int>{1, 2, 3}));
    // Values ordered by falling count, built by comparing each place with the later ones and
    // exchanging when the later count is strictly higher.
    EXPECT_EQ(c.timesOrder, (std::vector<int>{2, 1, 0}));
    EXPECT_EQ(c.sortedTimes, (std::vector<int>{3, 2, 1}));
    c = CountValueTimes({0, 0, 1, 1, 2});   // counts 2, 2, 1 keep 0, 1, 2
    EXPECT_EQ(c.timesOrder, (std::vector<int>{0, 1, 2}));
    c = CountValueTimes({0, 1, 2, 2});   // counts 1, 1, 2 -> 2, 1, 0 (not stable)
    // The 2 at the end is exchanged with the first place, which moves value 0 to the end. A stable
    // sort would give 2, 0, 1, so replacing the method would change the order of bars on screen.
    EXPECT_EQ(c.timesOrder, (std::vector<int>{2, 1, 0}));
    c = CountValueTimes({0, 3, -1});   // a value that never occurs keeps its bar; -1 is left out
    EXPECT_EQ(c.valueTimes, (std::vector<int>{1, 0, 0, 1}));
    const SeriesData bars = CountBars(c, 0, Qt::red);
    ASSERT_EQ(bars.points.size(), 4u);
    // Order 0 follows the values, so the bar after 0 is 1 with height 0. By falling count, 3 would
    // come second.
    EXPECT_EQ(bars.points[1].label, QStringLiteral("1"));
    EXPECT_DOUBLE_EQ(bars.points[1].y, 0);
}

TEST(IntegerSeries, DistributionGrid)
{
    IntSeries s{{2005001, 2005002, 2005003}, {2, 2, 0}};
    GridModel g;
    FillDistributionGrid(g, s, 0, true, Qt::white, Qt::gray);
    // Three leading columns and one for each value from the lowest to the highest, 0 to 2.
    ASSERT_EQ(g.colCount(), 6);   // 期号 值 遗 0 1 2
    EXPECT_EQ(g.columnTitle(3), QStringLiteral("0"));
    EXPECT_EQ(g.columnTitle(5), QStringLiteral("2"));
    EXPECT_EQ(g.cell(1, 2), QStringLiteral("0"));   // first occurrence at point 0
    EXPECT_EQ(g.cell(2, 2), QStringLiteral("0"));   // drawn at two neighbouring points
    EXPECT_EQ(g.cell(3, 2), QStringLiteral("2"));   // value 0 first at point 2
    // Where the value occurred, its cell shows the value itself on red; other cells show how long
    // the value has been missing.
    EXPECT_EQ(g.cell(2, 5), QStringLiteral("2"));
    EXPECT_EQ(g.cellBackground(2, 5), QColor(255, 0, 0));
    EXPECT_EQ(g.cell(2, 4), QStringLiteral("2"));   // value 1 missing for two points
    FillDistributionGrid(g, s, 0, false, Qt::white, Qt::gray);
    // With the flag off, the cells of values that did not occur stay empty.
    EXPECT_TRUE(g.cell(2, 4).isEmpty());
    // Mode 1 runs downwards, 2 puts odd before even, 3 puts primes before the rest, and 4 groups
    // by the remainder modulo 3.
    EXPECT_EQ(DistributionOrder(0, 5, 1), (std::vector<int>{5, 4, 3, 2, 1, 0}));
    EXPECT_EQ(DistributionOrder(0, 5, 2), (std::vector<int>{1, 3, 5, 0, 2, 4}));
    EXPECT_EQ(DistributionOrder(0, 5, 3), (std::vector<int>{2, 3, 5, 0, 1, 4}));
    EXPECT_EQ(DistributionOrder(0, 5, 4), (std::vector<int>{0, 3, 1, 4, 2, 5}));
}

TEST(IntegerSeries, NextValueAnalysis)
{
    const DrawTables t = tenDraws();
    IntSeries s{{2005001, 2005002, 2005003}, {5, 3, 5}};
    GridModel g;
    NextAnalysis r = AnalyseNextValues(s, {5}, t, &g);
    // The second match is the newest point, so its next value is unknown and held as -1, although
    // its issue number is still filled in.
    EXPECT_EQ(r.nextValues, (std::vector<int>{3, -1}));
    EXPECT_EQ(r.nextTerms, (std::vector<int>{2005002, 2005004}));
    // All matches count here, including the one without a follower; the other statistics leave the
    // -1 out, which is why odd and even add up to 1 and the minimum is 3.
    EXPECT_EQ(r.all, 2);
    EXPECT_EQ(r.odd, 1);
    EXPECT_EQ(r.even, 0);
    EXPECT_EQ(r.prime, 1);
    EXPECT_EQ(r.min, 3);
    EXPECT_EQ(r.max, 3);
    ASSERT_EQ(g.rowCount(), 3);
    EXPECT_EQ(g.cell(1, 1), QStringLiteral("---"));   // a match at the first point
    EXPECT_EQ(g.cell(1, 5), QStringLiteral("01 02 03 04 05 06+01"));
    EXPECT_EQ(g.cell(2, 8), QStringLiteral("05 11 16 21 29 33+05"));
    EXPECT_EQ(g.cell(2, 9), QStringLiteral("-1"));

    IntSeries fives{{1, 2, 3}, {5, 5, 5}};
    r = AnalyseNextValues(fives, {5, 5}, t, nullptr);
    // Matches may overlap: the pattern 5, 5 fits at points 0 and 1 and again at 1 and 2.
    EXPECT_EQ(r.all, 2);
    EXPECT_EQ(r.nextValues, (std::vector<int>{5, -1}));
    // A pattern longer than the series matches nowhere and must not read past its end.
    EXPECT_EQ(AnalyseNextValues(fives, {5, 5, 5, 5}, t, nullptr).all, 0);
    EXPECT_EQ(DrawTextOfIssue(t, 2006005), QStringLiteral("---"));

    // 大数/小数 split [min..max] of the analysed series: min 0, max 9, half 5
    IntSeries wide{{1, 2, 3, 4, 5}, {1, 5, 1, 4, 9}};
    r = AnalyseNextValues(wide, {1}, t, nullptr);
    EXPECT_EQ(r.big, 1);     // 5: 5 - 1 + 1 > 4
    EXPECT_EQ(r.small, 1);   // 4: 4 - 1 + 1 is not above 4
}

TEST(IntegerSeries, OmissionSeriesOfOneBall)
{
    const DrawTables t = tenDraws();
    // red 1: drawn in draws 0, 1 and 7 (before them 0, 0 and 5 draws), now 2
    IntSeries s = OmissionSeries(t, true, 1);
    EXPECT_EQ(s.values, (std::vector<int>{0, 0, 5, 2}));
    // An appearance carries the issue it was drawn in, and the closing point carries the newest
    // issue. Issue numbers in a series are therefore not unique, as the next case shows.
    EXPECT_EQ(s.terms, (std::vector<int>{2005001, 2005002, 2006002, 2006004}));
    // a number drawn in the newest draw: its gap and the current 0 share the newest issue
    s = OmissionSeries(t, true, 29);
    ASSERT_GE(s.size(), 2);
    EXPECT_EQ(s.terms[s.values.size() - 1], 2006004);
    EXPECT_EQ(s.terms[s.values.size() - 2], 2006004);
    EXPECT_EQ(s.values.back(), 0);
    // a ball never drawn: one point, the number of draws
    s = OmissionSeries(t, false, 4);
    EXPECT_EQ(s.values, (std::vector<int>{10}));
    EXPECT_EQ(OmissionSeries(DrawTables{}, true, 1).size(), 0);
    // Blue balls end at 16, so 17 gives an empty series, just like a history without draws.
    EXPECT_EQ(OmissionSeries(t, false, 17).size(), 0);
}

TEST(IntegerSeries, SettingsRoundTripAndDefaults)
{
    DetailSettings d;
    // An empty document stands for a first start, where each field must get its default.
    d.Read(IniDocument{});
    EXPECT_FALSE(d.selfY1);
    EXPECT_FALSE(d.showAVG);
    EXPECT_EQ(d.selfLX, QStringLiteral("1"));
    EXPECT_EQ(d.selfColor1, 0x00C9FEEAu);
    d.left = 40;
    d.selfY1 = true;
    d.selfZD = QStringLiteral("5 30");
    d.selfColor2 = 0x0000FF;
    d.pageIdx1 = 2;
    IniDocument ini;
    d.Write(ini);
    // Colours keep red in the lowest byte, so 0x0000FF is red and is written by its name; reading
    // has to turn the name back into the number.
    EXPECT_EQ(ini.readString(QStringLiteral("Next"), QStringLiteral("SelfColor2"), QString()), QStringLiteral("clRed"));
    EXPECT_EQ(ini.readString(QStringLiteral("Next"), QStringLiteral("SelfY1"), QString()), QStringLiteral("1"));
    DetailSettings back;
    back.Read(ini);
    EXPECT_EQ(back.left, 40);
    EXPECT_TRUE(back.selfY1);
    EXPECT_EQ(back.selfZD, QStringLiteral("5 30"));
    EXPECT_EQ(back.selfColor2, 0x0000FFu);
    EXPECT_EQ(back.pageIdx1, 2);
    IniDocument odd(QStringList{QStringLiteral("[Next]"), QStringLiteral("SelfY1=yes")});
    back.Read(odd);
    // The field was true from the read before, so this also shows that Read overwrites old state.
    EXPECT_FALSE(back.selfY1);   // only 1 counts as checked
}

} // namespace

namespace {

TEST(IntegerSeries, ColumnPasses)
{
    const std::vector<int> issues{1, 2, 3};
    ColumnSeries c = ReadColumnSeries({"102", "95", "130"}, issues, false);
    EXPECT_EQ(c.type, SeriesType::Integer);
    EXPECT_EQ(c.series.values, (std::vector<int>{102, 95, 130}));
    c = ReadColumnSeries({"12.5", "7.25", "9"}, issues, false);
    EXPECT_EQ(c.type, SeriesType::Decimal);
    // Halves round up, 12.5 to 13, while 7.25 goes down to 7.
    EXPECT_EQ(c.series.values, (std::vector<int>{13, 7, 9}));
    c = ReadColumnSeries({"5", "", "5"}, issues, false);   // an empty cell: a text series
    EXPECT_EQ(c.type, SeriesType::Text);
    // One empty cell turns the whole column into text: values become codes in order of first
    // appearance, so 5 is 0 and the empty cell is 1. The counts are indexed by these codes.
    EXPECT_EQ(c.series.values, (std::vector<int>{0, 1, 0}));
    EXPECT_EQ(c.counts, (std::vector<int>{2, 1}));
    c = ReadColumnSeries({"5", "", "6"}, issues, true);    // the same cell skipped instead
    EXPECT_EQ(c.type, SeriesType::Integer);
    // Skipping a cell drops its issue as well, so values and issues stay paired.
    EXPECT_EQ(c.series.terms, (std::vector<int>{1, 3}));
    c = ReadColumnSeries({"3", "-1", "2"}, issues, false);   // a negative number: text
    EXPECT_EQ(c.type, SeriesType::Text);
    c = ReadColumnSeries({"Ab", "aB", "x"}, issues, false);
    // Texts are compared without regard to case, and the first spelling is the one kept.
    EXPECT_EQ(c.texts, (QStringList{"Ab", "x"}));
    EXPECT_EQ(c.series.values, (std::vector<int>{0, 0, 1}));
    c = ReadColumnSeries({"7", "8", "9"}, issues, false, {false, true, false});   // a red cell counts 0
    // A flagged cell is set to 0 but keeps its place, unlike a skipped one.
    EXPECT_EQ(c.series.values, (std::vector<int>{7, 0, 9}));
    // The search ignores surrounding spaces and case; an unknown text gives -1.
    EXPECT_EQ(FindContentCode({"Ab", "x"}, QStringLiteral(" AB ")), 0);
    EXPECT_EQ(FindContentCode({"Ab", "x"}, QStringLiteral("y")), -1);
    GridModel g;
    FillContentTable(g, {"a", "b", "c", "d"}, {1, 2, 3, 4});
    // Three entries fit in a row, so four need two rows below the header. The third entry begins
    // at column 8, followed by its code 2 in column 9 and its count 3 in column 10.
    EXPECT_EQ(g.rowCount(), 3);
    EXPECT_EQ(g.cell(2, 0), QStringLiteral("d"));
    EXPECT_EQ(g.cell(1, 9), QStringLiteral("2"));
    EXPECT_EQ(g.cell(1, 10), QStringLiteral("3"));
}

} // namespace
