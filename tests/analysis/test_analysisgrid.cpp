// The base grid, the column-group protocol on the number-analysis grid, and the orders of a
// range change.
#include "analysis/AnalysisGrid.h"
#include "analysis/GroupKit.h"
#include "analysis_fixture.h"

#include <gtest/gtest.h>
#include <set>

// Builds grids in memory over the ten-draw history and compares titles, colours, visibility, texts
// and status messages with fixed expectations. BuildDetailGrid must run first, as it sets the rows
// and the eight base columns; ShowAnalysisGroup then appends a group or shows it again, and
// HideAnalysisGroup leaves its columns in place. Row 0 stands above the data, row 1 is the first
// draw of the range and the last row holds the averages.
TEST(BuildDetailGrid, BaseColumnsRowsAndAverages)
{
    const DrawTables t = tenDraws();
    GridModel g;
    BuildDetailGrid(g, t, 9, 7);   // swapped range gives draws 7..9
    ASSERT_EQ(g.colCount(), 8);
    ASSERT_EQ(g.rowCount(), 5);
    EXPECT_EQ(g.columnTitle(0), "开奖号码|期 号");
    EXPECT_EQ(g.columnTitle(3), "开奖号码|红|3");
    EXPECT_EQ(g.columnTitle(7), "开奖号码|蓝球");
    EXPECT_EQ(g.columnColor(1), tcolor(0xF2D9FF));
    EXPECT_EQ(g.columnColor(2), tcolor(0xF4EEFF));
    EXPECT_EQ(g.columnColor(7), tcolor(0xFFE8D0));
    EXPECT_EQ(g.rowTexts(1), (QStringList{"2005008", "2", "10", "20", "25", "30", "33", "10"}));
    EXPECT_EQ(g.cell(4, 0), "平 均");
    // red 1: (2 + 11 + 3) / 3 = 5.333; blue: (10 + 2 + 7) / 3 = 6.333; red 4: (25+21+25)/3 = 23.667
    EXPECT_EQ(g.cell(4, 1), "5.3");
    EXPECT_EQ(g.cell(4, 4), "23.7");
    EXPECT_EQ(g.cell(4, 7), "6.3");
}

TEST(BuildDetailGrid, OneDrawAverageEqualsTheDraw)
{
    const DrawTables t = tenDraws();
    GridModel g;
    BuildDetailGrid(g, t, 4, 4);
    ASSERT_EQ(g.rowCount(), 3);
    // Averages keep one decimal even when whole, so the single draw's 20 reads 20.0 in the row
    // below it.
    EXPECT_EQ(g.rowTexts(2), (QStringList{"平 均", "1.0", "2.0", "3.0", "7.0", "9.0", "20.0", "3.0"}));
}

TEST(BuildDetailGrid, RebuildRemovesGroups)
{
    const DrawTables t = tenDraws();
    GridModel g;
    gridWithGroup(g, t, 0, 9, GroupId::Sum);
    ASSERT_GT(g.colCount(), 8);
    BuildDetailGrid(g, t, 0, 9);
    EXPECT_EQ(g.colCount(), 8);
}

TEST(ColumnGroupProtocol, ShowHideReshowKeepsColumnsAndPlace)
{
    const DrawTables t = tenDraws();
    GridModel g;
    BuildDetailGrid(g, t, 0, 9);
    const AnalysisOptions o;
    const int sum = ShowAnalysisGroup(g, GroupId::Sum, t, o).first;
    const int odd = ShowAnalysisGroup(g, GroupId::Odd, t, o).first;
    // The base grid fills columns 0 to 7, so the first group starts at 8; Sum takes three columns,
    // which puts Odd at 11.
    EXPECT_EQ(sum, 8);
    EXPECT_EQ(odd, 11);
    const int cols = g.colCount();
    g.setCell(3, sum, "marker");   // a shown-again group is not recomputed
    HideAnalysisGroup(g, GroupId::Sum);
    for (int c = sum; c < sum + 3; ++c)
        EXPECT_FALSE(g.isColumnVisible(c));
    EXPECT_TRUE(g.isColumnVisible(odd));
    const auto again = ShowAnalysisGroup(g, GroupId::Sum, t, o);
    EXPECT_EQ(again.first, sum);
    EXPECT_FALSE(again.computed);
    EXPECT_EQ(g.colCount(), cols);
    EXPECT_EQ(g.cell(3, sum), "marker");
    EXPECT_EQ(g.columnTitle(sum), "统计数据|红球分析|和值分析|和");
    for (int c = sum; c < sum + 3; ++c)
        EXPECT_TRUE(g.isColumnVisible(c));
}

TEST(ColumnGroupProtocol, OptionGroupRecomputesInPlace)
{
    const DrawTables t = tenDraws();
    GridModel g;
    BuildDetailGrid(g, t, 0, 9);
    AnalysisOptions o;
    o.div = 8;
    const int c = ShowAnalysisGroup(g, GroupId::Div, t, o).first;
    const int cols = g.colCount();
    EXPECT_TRUE(g.isColumnVisible(c + 9 + 7));    // 余7 shown with d = 8
    o.div = 3;
    const auto again = ShowAnalysisGroup(g, GroupId::Div, t, o);
    EXPECT_EQ(again.first, c);
    EXPECT_TRUE(again.computed);
    // The group holds slots for remainders 0 to 10 from the start, at c + 9 and again at c + 20,
    // so going from divisor 8 to 3 adds no column: 0 to 2 stay visible, 3 to 10 are hidden.
    EXPECT_EQ(g.colCount(), cols);
    EXPECT_TRUE(g.isColumnVisible(c + 9 + 2));
    EXPECT_FALSE(g.isColumnVisible(c + 9 + 3));
    EXPECT_FALSE(g.isColumnVisible(c + 20 + 10));
    EXPECT_EQ(g.cell(1, c), "1");   // red 1 of draw 0 is 1: 1 mod 3
}

TEST(ColumnGroupProtocol, StatusTextsAndPageLock)
{
    const DrawTables t = tenDraws();
    GridModel g;
    BuildDetailGrid(g, t, 0, 9);
    QStringList said;
    QList<bool> pages;
    ColumnGroups::GroupHooks hooks;
    hooks.status = [&](const QString& s) { said << s; };
    hooks.pages = [&](bool on) { pages << on; };
    ShowAnalysisGroup(g, GroupId::Sum, t, {}, hooks);
    EXPECT_EQ(said, (QStringList{"初始化表头...", "和值分析中...", "和值分析完成"}));
    // A computed show switches the pages off and then on again; the reshow below computes nothing
    // and must not touch them.
    EXPECT_EQ(pages, (QList<bool>{false, true}));
    said.clear();
    pages.clear();
    HideAnalysisGroup(g, GroupId::Sum);
    ShowAnalysisGroup(g, GroupId::Sum, t, {}, hooks);
    EXPECT_EQ(said, (QStringList{"初始化表头..."}));
    EXPECT_TRUE(pages.isEmpty());
    said.clear();
    HideAnalysisGroup(g, GroupId::Odd);   // absent: no error
    ShowAnalysisGroup(g, GroupId::Odd, t, {}, hooks);
    HideAnalysisGroup(g, GroupId::Odd);
    said.clear();
    // Shown again, Odd still reports its end, where Sum above stopped after the header text, so
    // one expectation does not fit both groups.
    ShowAnalysisGroup(g, GroupId::Odd, t, {}, hooks);
    EXPECT_EQ(said, (QStringList{"初始化表头...", "奇数分析完成"}));
}

TEST(ColumnGroupProtocol, EveryGroupOnAnEmptyHistoryIndexesNothing)
{
    const DrawTables none;
    GridModel g;
    BuildDetailGrid(g, none, 0, 0);
    // With no draws, row 1 is already the average row, which is the row the loop below reads.
    EXPECT_EQ(g.rowCount(), 2);
    AnalysisOptions o;
    o.list = "1 2 3";
    o.expressionName = "和";
    o.expressionFormula = "①+②";
    o.importedLoaded = true;
    o.importedLines = {"a", "b"};
    for (const GroupInfo& info : GroupCatalogue()) {
        ShowAnalysisGroup(g, info.id, none, o);
        // Groups pile up on the same grid, so each pass also rereads the columns of the groups
        // before it.
        for (int c = 8; c < g.colCount(); ++c)
            EXPECT_TRUE(g.cell(1, c).isEmpty()) << info.box << " column " << c;
    }
    EXPECT_EQ(g.rowCount(), 2);
}

TEST(ColumnGroupProtocol, EveryGroupBuildsOnceWithUniqueFirstTitle)
{
    const DrawTables t = tenDraws();
    GridModel g;
    BuildDetailGrid(g, t, 2, 9);
    AnalysisOptions o;
    o.list = "1 2 3";
    o.expressionName = "和";
    o.expressionFormula = "①+②";
    // insert reports false for a column already present, so two groups starting at the same place
    // fail the test.
    std::set<int> firsts;
    for (GroupId id : RetickOrder()) {
        if (id == GroupId::ComArea || id == GroupId::Hlt)
            continue;   // they need a scheme
        const int c = ShowAnalysisGroup(g, id, t, o).first;
        EXPECT_TRUE(firsts.insert(c).second);
    }
    const int cols = g.colCount();
    // A group not recognised as built would be appended a second time and raise the column count.
    for (GroupId id : RetickOrder())
        if (id != GroupId::ComArea && id != GroupId::Hlt)
            ShowAnalysisGroup(g, id, t, o);
    EXPECT_EQ(g.colCount(), cols);
}

TEST(RangeChangeOrders, HoldEveryBoxButTheImportOnce)
{
    for (const auto* order : {&UntickOrder(), &RetickOrder()}) {
        std::set<GroupId> seen(order->begin(), order->end());
        EXPECT_EQ(seen.size(), 29u);
        EXPECT_EQ(seen.count(GroupId::Custom), 0u);
    }
    EXPECT_EQ(RetickOrder().front(), GroupId::BFrq);
    EXPECT_EQ(RetickOrder().back(), GroupId::Frq);
    EXPECT_EQ(UntickOrder().front(), GroupId::ComArea);
}

TEST(OptionHints, DivisorAndZoneHints)
{
    // Classes are parted by two spaces and numbers by one, so divisor 3 gives two double spaces.
    // Class 0 starts with the divisor itself, because the numbers begin at 1.
    EXPECT_TRUE(DivisorHint(3, 33).startsWith("0:3 6 9 12"));
    EXPECT_TRUE(DivisorHint(3, 33).endsWith("2:2 5 8 11 14 17 20 23 26 29 32"));
    EXPECT_EQ(DivisorHint(3, 33).count("  "), 2);
    EXPECT_TRUE(DivisorHint(8, 33).startsWith("0:8 16 24 32  1:1 9 17 25 33  2:2 10 18 26"));
    EXPECT_EQ(RedAreaHint(2), "1:1-16,2:17-33");
    // Each zone gets 33 / n numbers and the last zones take one more until the remainder is used
    // up: 33 = 5 * 6 + 3, so two zones of 6 come before three of 7.
    EXPECT_EQ(RedAreaHint(5), "1:1-6,2:7-12,3:13-19,4:20-26,5:27-33");
    EXPECT_EQ(RedAreaHint(9), "1:1-3,2:4-6,3:7-9,4:10-13,5:14-17,6:18-21,7:22-25,8:26-29,9:30-33");
    EXPECT_EQ(RedAreaHint(11), "1:1-3,2:4-6,3:7-9,4:10-12,5:13-15,6:16-18,7:19-21,8:22-24,9:25-27,10:28-30,11:31-33");
}

// The groups read a cell's integer as QString::toInt reads its trimmed text, plain decimals
// directly: every text gives the library's value and its ok.
TEST(GroupKit, CellIntReadsAsToInt)
{
    // The edge cases include both ends of int and 2147483648 just beyond, where toInt gives 0 and
    // a false ok.
    const char* texts[] = {"0", "7", "33", " 12 ", "007", "-5", "-0", "-", "+5", "", " ", "1.5", "12a", "a12",
                           "999999999", "2147483647", "2147483648", "-2147483648", "１２", "2005001"};
    GridModel g;
    g.setSize(1, 1);
    for (const char* text : texts) {
        const QString s = QString::fromUtf8(text);
        g.setCell(0, 0, s);
        bool ok = false, expectedOk = false;
        // The expected value comes from Qt at run time, so the test follows whatever toInt does
        // with +5 or full-width digits.
        const int expected = s.trimmed().toInt(&expectedOk);
        EXPECT_EQ(kit::cellInt(g, 0, 0, &ok), expected) << text;
        EXPECT_EQ(ok, expectedOk) << text;
    }
}
