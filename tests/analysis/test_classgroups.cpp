// Hot/cold, remainder and zone groups and the seven blue-ball groups on the ten-draw history,
// against hand-worked values.
#include "analysis_fixture.h"

#include <gtest/gtest.h>

TEST(HotColdGroup, ClassesOfTheDrawAndTheNextDrawStatus)
{
    const DrawTables t = tenDraws();
    GridModel g;
    BuildDetailGrid(g, t, 9, 9);
    QStringList said;
    ColumnGroups::GroupHooks hooks;
    hooks.status = [&](const QString& s) { said << s; };
    const int c = ShowAnalysisGroup(g, GroupId::Hot, t, {}, hooks).first;   // 6, 2, 6
    // draw 9: 3 14 20 25 31 33 over draws 3..8: 14 and 20 twice (hot), 31 never (cold)
    expectCells(g, c, {{1, 0, "14 20"}, {1, 1, "2"}, {1, 2, "3 25 33"}, {1, 3, "3"}, {1, 4, "31"}, {1, 5, "1"},
                       {1, 6, "0"}, {1, 7, "2"}, {1, 8, "2"}, {1, 9, "0"}, {1, 10, "1"}, {1, 11, "0"},
                       {2, 1, "2.0"}, {2, 3, "3.0"}, {2, 5, "1.0"}, {2, 0, ""}});
    // The done text, then the classes for the next draw.
    ASSERT_GE(said.size(), 2);
    EXPECT_EQ(said[said.size() - 2], QString::fromUtf8("号码冷热分析完成！"));
    EXPECT_EQ(said.back(), QString::fromUtf8("下期热号11个： 1 2 3 10 11 14 20 21 25 30 33 温号12个： 4 5 6 7 8 9 12 15 19 27 31 32 "
                                             "冷号10个： 13 16 17 18 22 23 24 26 28 29"));
}

TEST(RemainderGroup, ClassesOmissionsAndRepeats)
{
    const DrawTables t = tenDraws();
    GridModel g;
    const int c = gridWithGroup(g, t, 8, 9, GroupId::Div);   // divisor 8
    // draw 8: 11 14 19 21 27 32 -> 3 6 3 5 3 0; omissions continue from draws 0..7
    expectCells(g, c, {{1, 0, "3"}, {1, 5, "0"}, {1, 6, "20"}, {1, 7, "3.3"}, {1, 8, "363530"},
                       {1, 9, "1"}, {1, 12, "3"}, {1, 10, "0"},
                       {1, 20, "0"}, {1, 21, "1"}, {1, 22, "1"}, {1, 23, "0"}, {1, 27, "2"},
                       {1, 31, "4"}, {1, 32, "4"}, {1, 33, "0"}, {1, 34, "4"},
                       // draw 9: 3 14 20 25 31 33 -> 3 6 4 1 7 1
                       {2, 8, "364171"}, {2, 6, "22"}, {2, 31, "4"}, {2, 32, "3"}, {2, 33, "2"}, {2, 34, "3"},
                       {3, 6, "21.0"}, {3, 7, "3.5"}, {3, 12, "2.0"}, {3, 31, "4.0"}, {3, 32, "3.5"}, {3, 33, "1.0"},
                       {3, 20, ""}});
    EXPECT_EQ(g.cellBackground(1, c + 20), tcolor(0x0000FF));
    EXPECT_FALSE(g.hasCellStyle(1, c + 21));
    for (int k = 0; k <= 10; ++k)
        EXPECT_EQ(g.isColumnVisible(c + 20 + k), k < 8) << k;
}

TEST(RemainderGroup, WideDivisorSeparatesThePattern)
{
    const DrawTables t = tenDraws();
    GridModel g;
    AnalysisOptions o;
    o.div = 11;
    int c = gridWithGroup(g, t, 9, 9, GroupId::Div, o);
    EXPECT_EQ(g.cell(1, c + 8), "3 3 9 3 9 0 ");   // 3 14 20 25 31 33 mod 11
    o.div = 10;
    c = gridWithGroup(g, t, 9, 9, GroupId::Div, o);
    EXPECT_EQ(g.cell(1, c + 8), "340513");
}

TEST(ZoneGroup, ZonesOfTheRedsAndTheirPattern)
{
    const DrawTables t = tenDraws();
    GridModel g;
    int c = gridWithGroup(g, t, 9, 9, GroupId::Area);   // 8 zones: 1-4 … 25-28, 29-33
    expectCells(g, c, {{1, 0, "1"}, {1, 1, "4"}, {1, 5, "8"}, {1, 8, "145788"}, {1, 16, "2"}});
    EXPECT_EQ(g.columnTitle(c + 9), "统计数据|红球分析|区间分析|号码数|1区");
    AnalysisOptions o;
    o.area = 10;   // 1-3 … 19-21, 22-25, 26-29, 30-33
    c = gridWithGroup(g, t, 9, 9, GroupId::Area, o);
    EXPECT_EQ(g.cell(1, c + 8), "1 5 7 8 10 10 ");
    EXPECT_TRUE(g.isColumnVisible(c + 9 + 9));
    EXPECT_FALSE(g.isColumnVisible(c + 9 + 10));
}

TEST(BlueGroups, MarksOmissionAmplitude)
{
    const DrawTables t = tenDraws();
    GridModel g;
    BuildDetailGrid(g, t, 1, 9);   // blues 5 12 16 3 8 5 10 2 7
    const AnalysisOptions o;
    const int oe = ShowAnalysisGroup(g, GroupId::BOe, t, o).first;
    const int pr = ShowAnalysisGroup(g, GroupId::BPrime, t, o).first;
    const int yl = ShowAnalysisGroup(g, GroupId::BYl, t, o).first;
    const int zf = ShowAnalysisGroup(g, GroupId::BZf, t, o).first;
    expectCells(g, oe, {{1, 0, "★"}, {1, 1, ""}, {2, 0, ""}, {2, 1, "★"}, {10, 0, "4"}, {10, 1, "5"}});
    expectCells(g, pr, {{1, 0, "★"}, {2, 1, "★"}, {8, 0, "★"}, {10, 0, "5"}, {10, 1, "4"}});
    // blue 5 of draw 1 after one draw without it; of draw 6 after draws 2..5
    expectCells(g, yl, {{1, 0, "1"}, {6, 0, "4"}});
    expectCells(g, zf, {{1, 0, "4"}, {2, 0, "7"}, {3, 0, "4"}, {4, 0, "13"}});
    const int zf0 = gridWithGroup(g, t, 0, 0, GroupId::BZf);
    EXPECT_EQ(g.cell(1, zf0), "0");
}

TEST(BlueGroups, ZoneAndRemainderOmissionSlots)
{
    const DrawTables t = tenDraws();
    GridModel g;
    BuildDetailGrid(g, t, 1, 9);
    const int z = ShowAnalysisGroup(g, GroupId::BArea, t, {}).first;   // 4 zones of 1-16
    // draw 0 blue 1 (zone 1) before the range; draw 1 blue 5 -> zone 2; draw 2 blue 12 -> zone 3
    expectCells(g, z, {{1, 0, "2"}, {1, 1, "1"}, {1, 2, "0"}, {1, 3, "2"}, {1, 4, "2"}, {1, 9, "1"},
                       {2, 0, "3"}, {2, 1, "2"}, {2, 2, "1"}, {2, 3, "0"}, {2, 9, "2"}});
    EXPECT_EQ(g.cellBackground(1, z + 2), tcolor(0xFF0000));
    EXPECT_TRUE(g.isColumnVisible(z + 4));
    EXPECT_FALSE(g.isColumnVisible(z + 5));
    AnalysisOptions o;
    o.blueDiv = 7;
    const int d = ShowAnalysisGroup(g, GroupId::BDiv, t, o).first;
    EXPECT_EQ(g.cell(1, d), "5");
    EXPECT_EQ(g.cell(2, d), "5");                   // 12 mod 7
    EXPECT_EQ(g.cell(2, d + 1 + 5), "0");
    EXPECT_EQ(g.cell(2, d + 11), "0");              // came again at once
    EXPECT_TRUE(g.isColumnVisible(d + 1 + 6));
    EXPECT_FALSE(g.isColumnVisible(d + 1 + 7));
}

TEST(BlueGroups, FrequencyRanks)
{
    const DrawTables t = tenDraws();
    GridModel g;
    const int c = gridWithGroup(g, t, 0, 1, GroupId::BFrq);
    // row 1 starts the history: 1..16 in order, blue 1 marked, rank 1 and 振幅 1
    expectCells(g, c, {{1, 0, "1"}, {1, 15, "16"}, {1, 16, "1"}, {1, 17, "1"},
                       // before draw 1 only blue 1 came: 1, 2, 3, ...; blue 5 at rank 5
                       {2, 0, "1"}, {2, 4, "5"}, {2, 16, "5"}, {2, 17, "4"},
                       // for issue 2005003: 5 and 1 once each, 5 missing 0 draws
                       {3, 0, "5"}, {3, 1, "1"}, {3, 2, "2"}, {3, 16, "3.0"}, {3, 17, "2.5"}});
    EXPECT_EQ(g.cellBackground(2, c + 4), tcolor(0xFF0000));
    EXPECT_TRUE(g.cellBold(2, c + 4));
    EXPECT_FALSE(g.hasCellStyle(2, c + 3));
    EXPECT_EQ(g.columnFontColor(c), tcolor(0x808080));
    EXPECT_EQ(g.columnColor(c + 4), tcolor(0xF4DCA8));
    EXPECT_EQ(g.columnColor(c + 8), tcolor(0xF9EBCE));
}

// After a year's last draw the next draw is the next year's first, not the issue + 1 (which is no
// stored draw, and would be ranked as the draw after the newest): the hot/cold status and the
// blue frequency group's bottom row forecast that stored draw.
TEST(NextDrawForecasts, AfterAYearsLastDrawTheyTakeTheFollowingStoredDraw)
{
    //  d  issue    reds                  blue
    //  0…7  2005001 … 2005008, the year's last;  8…11  2006001 … 2006004
    const DrawTables t = makeTables({{2005001, 1, 2, 3, 4, 5, 6, 1},       {2005002, 3, 8, 15, 22, 27, 31, 5},
                                     {2005003, 1, 10, 17, 24, 30, 33, 12},  {2005004, 2, 7, 12, 13, 14, 15, 16},
                                     {2005005, 1, 2, 3, 7, 9, 20, 3},       {2005006, 2, 4, 6, 8, 10, 12, 8},
                                     {2005007, 1, 5, 11, 15, 21, 30, 5},    {2005008, 2, 10, 20, 25, 30, 33, 10},
                                     {2006001, 11, 14, 19, 21, 27, 32, 2},  {2006002, 11, 14, 19, 21, 27, 33, 2},
                                     {2006003, 11, 14, 16, 21, 28, 33, 2},  {2006004, 11, 14, 18, 21, 29, 33, 2}});
    // The forecasts differ from those after the newest draw, so the test tells them apart.
    ASSERT_NE(ClassifyHotCold(t, 2006001, 6, 2, 6), ClassifyHotCold(t, 2005009, 6, 2, 6));
    ASSERT_NE(RankBlueByFrequency(t, 2006001), RankBlueByFrequency(t, 2005009));

    GridModel g;
    BuildDetailGrid(g, t, 2, 7);   // 2005003 … 2005008
    QStringList said;
    ColumnGroups::GroupHooks hooks;
    hooks.status = [&](const QString& s) { said << s; };
    ShowAnalysisGroup(g, GroupId::Hot, t, {}, hooks);
    ASSERT_FALSE(said.isEmpty());
    EXPECT_EQ(said.back(), nextDrawStatus(ClassifyHotCold(t, 2006001, 6, 2, 6)));

    const int c = ShowAnalysisGroup(g, GroupId::BFrq, t, {}).first;
    const BlueOrder next = RankBlueByFrequency(t, 2006001);
    // The range taken one draw further shows the same order in 2006001's own row.
    GridModel further;
    const int f = gridWithGroup(further, t, 2, 8, GroupId::BFrq);
    for (int k = 1; k <= 16; ++k) {
        EXPECT_EQ(g.cell(7, c + k - 1), QString::number(next[size_t(k)])) << k;
        EXPECT_EQ(g.cell(7, c + k - 1), further.cell(7, f + k - 1)) << k;
    }
}
