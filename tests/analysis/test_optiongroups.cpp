// Frequency, number-group, imported-data and expression groups, against hand-worked values.
#include "analysis/GroupKit.h"
#include "analysis_fixture.h"
#include "draws/Metrics.h"

#include <gtest/gtest.h>
#include <QSet>

// Builds single analysis groups over ten sample draws and checks the grid cell by cell against
// values worked out by hand. gridWithGroup shows a group for a range of draws and returns the
// group's first column; expected cells are then given as row, offset from that column, and text.
// Row 1 is the first draw of the range, and the average row, where a group fills it, follows the
// last draw. Several tests then change the options and call ShowAnalysisGroup on the same grid,
// because a group must be renewed where it stands and not appended a second time.
TEST(FrequencyGroup, RanksMarksAndBands)
{
    const DrawTables t = tenDraws();
    GridModel g;
    const int c = gridWithGroup(g, t, 0, 9, GroupId::Frq);
    // before the first draw nothing came: the six reds of draw 0 stand at ranks 1..6
    expectCells(g, c, {{1, 33, "6"}, {1, 34, "0"}, {1, 35, "0"}});
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(g.cellBackground(1, c + i), tcolor(0x0000FF)) << i;
    EXPECT_EQ(g.cellFontColor(1, c), tcolor(0x00FFFF));
    EXPECT_FALSE(g.hasCellStyle(1, c + 6));
    // A draw has six reds and each falls in one of the three rank bands, so the band counts must
    // add up to 6 in every draw row, whatever the ranking.
    for (int r = 1; r <= 10; ++r)
        EXPECT_EQ(g.cell(r, c + 33).toInt() + g.cell(r, c + 34).toInt() + g.cell(r, c + 35).toInt(), 6) << r;
    // draw 1: red 3 is among the six reds counted once, so it ranks in the first six
    int at = -1;
    // The place of red 3 is searched for, not fixed, since the test promises no order among reds
    // with equal counts. The start value -1 lets the assertion below stop the test before a
    // missing red would be used as a column offset.
    for (int i = 0; i < 33; ++i)
        if (g.cell(2, c + i) == "3")
            at = i;
    ASSERT_GE(at, 0);
    EXPECT_LT(at, 6);
    EXPECT_TRUE(g.hasCellStyle(2, c + at));
    EXPECT_EQ(g.columnColor(c + 11), tcolor(0xD3FAE7));
    EXPECT_EQ(g.columnColor(c + 10), tcolor(0xF4DCA8));
    EXPECT_EQ(g.columnFontColor(c + 3), tcolor(0x808080));
    EXPECT_EQ(g.columnColor(c + 34), g.columnColor(c + 35));
    // the average row holds every red once (the order for the next issue)
    QSet<QString> reds;
    // Ten draws fill rows 1 to 10, so row 11 is the average row. A set drops repeats, so a size of
    // 33 means that no red stands there twice.
    for (int i = 0; i < 33; ++i)
        reds.insert(g.cell(11, c + i));
    EXPECT_EQ(reds.size(), 33);
}

TEST(FrequencyGroup, NewWindowRenewsInPlace)
{
    const DrawTables t = tenDraws();
    GridModel g;
    AnalysisOptions o;
    o.frqIssues = 1;
    const int c = gridWithGroup(g, t, 9, 9, GroupId::Frq, o);
    // over the one draw before draw 9 the first six ranks are its reds 11 14 19 21 27 32; 14 is a hit
    QStringList top;
    for (int i = 0; i < 6; ++i)
        top << g.cell(1, c + i);
    // Ranks with equal counts may stand in any order, so the texts are sorted before comparing.
    // Sorting as text agrees with number order here because all six have two digits.
    std::sort(top.begin(), top.end());
    EXPECT_EQ(top, (QStringList{"11", "14", "19", "21", "27", "32"}));
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(g.hasCellStyle(1, c + i), g.cell(1, c + i) == "14") << i;
    // The column count is kept so that a second copy of the group, added in place of a renewal,
    // would show as a difference.
    const int cols = g.colCount();
    o.frqIssues = 0;
    ShowAnalysisGroup(g, GroupId::Frq, t, o);
    EXPECT_EQ(g.colCount(), cols);
}

TEST(NumberListGroup, HitsOmissionsAndIgnoreList)
{
    const DrawTables t = tenDraws();
    GridModel g;
    AnalysisOptions o;
    // Mixed separators and leading zeros are deliberate: the hit text comes out as plain "1 2 3".
    o.list = "01,02;03";
    o.listIgnore = "33";
    const int c = gridWithGroup(g, t, 0, 9, GroupId::List, o);
    // Offset 1 counts the hits and offset 3 sums them; offsets 2 and 4 hold their absolute change
    // from the draw before. Draw 1 hits just red 3, so its count moves from 3 to 1 (change 2) and
    // its sum from 6 to 3 (change 3). Offsets 5 to 11 tell how many draws ago the list last had 0
    // to 6 hits: at draw 3, one hit is current (0), no hit was one draw ago (1), three hits were
    // three draws ago (3), and two hits have not come in four draws (4).
    expectCells(g, c, {{1, 0, "1 2 3"}, {1, 1, "3"}, {1, 2, "3"}, {1, 3, "6"}, {1, 4, "6"}, {1, 12, "0"}, {1, 13, "0"},
                       {1, 5, "1"}, {1, 8, "0"}, {1, 11, "1"},
                       {2, 0, "3"}, {2, 1, "1"}, {2, 2, "2"}, {2, 3, "3"}, {2, 4, "3"}, {2, 12, "1"}, {2, 13, "1"},
                       // draw 2 holds 1 but also 33: no hit
                       {3, 0, ""}, {3, 1, "0"}, {3, 2, "1"}, {3, 3, "0"}, {3, 4, "3"}, {3, 12, "2"}, {3, 13, "1"},
                       {4, 0, "2"}, {4, 1, "1"}, {4, 12, "1"}, {4, 13, "1"},
                       {4, 5, "1"}, {4, 6, "0"}, {4, 7, "4"}, {4, 8, "3"}, {4, 11, "4"}});
    // Draw 3 has one hit, so the cell for one hit is marked and its neighbour for no hit is not.
    EXPECT_EQ(g.cellBackground(4, c + 6), tcolor(0x0000FF));
    EXPECT_FALSE(g.hasCellStyle(4, c + 5));
    // a later start continues the omissions of the history
    const int c2 = gridWithGroup(g, t, 2, 3, GroupId::List, o);
    // The changes reach back as well: draw 2 has no hit, yet shows 1 and 3 because draw 1, outside
    // this range, had one hit with sum 3.
    expectCells(g, c2, {{1, 0, ""}, {1, 2, "1"}, {1, 4, "3"}, {1, 12, "2"}, {1, 13, "1"}});
    EXPECT_TRUE(NumberListHasNumbers("01,02;03"));
    // 0, 34 and 99 lie outside the reds 1 to 33 and "abc" is no number, so nothing usable remains.
    EXPECT_FALSE(NumberListHasNumbers("0 34 99 abc"));
}

TEST(ImportedGroup, LinesAlignOnTheLastDraw)
{
    const DrawTables t = tenDraws();
    GridModel g;
    AnalysisOptions o;
    o.importedLoaded = true;
    o.importedLines = {"a", "b", "c"};
    int c = gridWithGroup(g, t, 0, 4, GroupId::Custom, o);
    // Three lines over five draws leave the first two rows blank, so that "c" stands at the last
    // draw. The row below the draws stays empty too.
    expectCells(g, c, {{1, 0, ""}, {2, 0, ""}, {3, 0, "a"}, {5, 0, "c"}, {6, 0, ""}});
    o.importedLines = {"1", "2", "3", "4", "5", "6", "7"};
    ShowAnalysisGroup(g, GroupId::Custom, t, o);
    // With seven lines for five draws the oldest two are dropped, and "3" to "7" remain.
    expectCells(g, c, {{1, 0, "3"}, {5, 0, "7"}});
    // A loaded file without lines clears the column, unlike the case further down where nothing is
    // loaded.
    o.importedLines = {};
    ShowAnalysisGroup(g, GroupId::Custom, t, o);
    expectCells(g, c, {{1, 0, ""}, {5, 0, ""}});
    o.importedLoaded = false;   // no file chosen: the column keeps what it holds
    g.setCell(2, c, "kept");
    ShowAnalysisGroup(g, GroupId::Custom, t, o);
    EXPECT_EQ(g.cell(2, c), "kept");
}

TEST(ExpressionGroup, SubstitutionValuesAmplitudesAndMeans)
{
    const DrawTables t = tenDraws();
    GridModel g;
    AnalysisOptions o;
    o.expressionName = "差";
    o.expressionFormula = "①-⑥";
    // The first draw has no predecessor, so its amplitude is the size of its own value: 5 for -5.
    // The second is |-28 - (-5)| = 23. The means are (-5 - 28) / 2 = -16.5 and (5 + 23) / 2 = 14.
    const int c = gridWithGroup(g, t, 0, 1, GroupId::Expression, o);
    EXPECT_EQ(g.columnTitle(c), "统计数据|红球分析|表达式分析|差|变量替换后");
    // negative values and their sums go back through the evaluator
    expectCells(g, c, {{1, 0, "1 - 6"}, {1, 1, "-5"}, {1, 2, "5"}, {2, 0, "3 - 31"}, {2, 1, "-28"}, {2, 2, "23"},
                       {3, 0, ""}, {3, 1, "-16.5"}, {3, 2, "14"}});
    // another expression renames and recomputes the one group
    o.expressionName = "和";
    o.expressionFormula = "①+②+③+④+⑤+⑥";
    const int cols = g.colCount();
    gridWithGroup(g, t, 1, 1, GroupId::Expression, o);
    const int c2 = ShowAnalysisGroup(g, GroupId::Expression, t, o).first;
    EXPECT_EQ(g.colCount(), cols);
    EXPECT_EQ(g.columnTitle(c2 + 1), "统计数据|红球分析|表达式分析|和|值");
    // The range now starts at draw 1, but the amplitude still uses draw 0 before it: 106 - 21 =
    // 85.
    expectCells(g, c2, {{1, 0, "3 + 8 + 15 + 22 + 27 + 31"}, {1, 1, "106"}, {1, 2, "85"}});
}

TEST(ExpressionGroup, TokensCutsAndErrors)
{
    const DrawTables t = tenDraws();
    GridModel g;
    AnalysisOptions o;
    o.expressionName = "x";
    struct Case {
        const char* formula;
        const char* value;
    };
    const Case cases[] = {
        {"<T>%2", "0"},          // 2005002 mod 2
        {"23/3", "7.66"},        // cut, not rounded
        {"⑴+★", "1"},            // omissions of red 3 (0) and blue 5 (1) before draw 1
        {"<AC>", "6"},           // 3 8 15 22 27 31: 11 distinct differences
        {"<t>+1", "Error!"},     // tokens are case-sensitive
    };
    // All cases share one grid, so each formula recomputes the group the previous one left. The
    // failing formula stands last because the check after the loop reads what it leaves behind.
    for (const Case& k : cases) {
        o.expressionFormula = QString::fromUtf8(k.formula);
        const int c = gridWithGroup(g, t, 1, 1, GroupId::Expression, o);
        EXPECT_EQ(g.cell(1, c + 1), QString::fromUtf8(k.value)) << k.formula;
    }
    // The error is not confined to the value column: the grid's last column shows it in the same
    // row.
    EXPECT_EQ(g.cell(1, g.colCount() - 1), "Error!");
    EXPECT_EQ(CutTwoDecimals("7.666666"), "7.66");
    // A text without decimals comes back unchanged, with no ".00" added.
    EXPECT_EQ(CutTwoDecimals("12"), "12");
}

namespace {
// Zones are numbered from 1. Their lists cover a repeated number (14), a range, mixed separators,
// and a number shared by two zones (20).
ZoneSchemeData threeZones()
{
    ZoneSchemeData z;
    z.name = "三区";
    z.areaCount = 3;
    z.areaName[1] = "甲";
    z.areaName[2] = "乙";
    z.areaName[3] = "丙";
    z.areaNos[1] = "1 2 3 14 14";
    z.areaNos[2] = "10-20";
    z.areaNos[3] = "20,25;30 33";
    return z;
}
MatrixSchemeData elevenByThree(const QString& name)
{
    MatrixSchemeData m;
    m.name = name;
    m.rowCount = 3;
    m.colCount = 11;
    // Numbers run along the rows, eleven to a row. For 14, 13 / 11 + 1 gives row 2 and 13 % 11 + 1
    // gives column 3; 33 lands in row 3, column 11.
    for (int x = 1; x <= 33; ++x) {
        m.row[size_t(x)] = (x - 1) / 11 + 1;
        m.col[size_t(x)] = (x - 1) % 11 + 1;
    }
    return m;
}
}  // namespace

TEST(ZoneSchemeGroup, ZonesCountsAndVisibleColumns)
{
    const DrawTables t = tenDraws();
    GridModel g;
    AnalysisOptions o;
    o.zone = threeZones();
    const int c = gridWithGroup(g, t, 9, 9, GroupId::ComArea, o);   // 3 14 20 25 31 33
    EXPECT_EQ(g.columnTitle(c), "统计数据|红球分析|自定义分析|三区|甲|开出号码");
    // The total adds up the zone counts, 2 + 1 + 3 = 6, and not the reds of the draw: 20 is
    // counted twice while 31 lies in no zone.
    EXPECT_EQ(g.columnTitle(c + 20), "统计数据|红球分析|自定义分析|三区|总数");
    // 14 listed twice counts once; 20 lies in two zones and counts in both
    expectCells(g, c, {{1, 0, "03 14"}, {1, 1, "2"}, {1, 2, "20"}, {1, 3, "1"}, {1, 4, "20 25 33"}, {1, 5, "3"},
                       {1, 6, ""}, {1, 7, ""}, {1, 20, "6"}, {2, 1, "2.0"}, {2, 5, "3.0"}, {2, 7, ""}, {2, 20, "6.0"}});
    // There is room for ten zones at two columns each, numbers and count. Three zones use the
    // first six columns and the rest stay hidden.
    for (int k = 0; k < 20; ++k)
        EXPECT_EQ(g.isColumnVisible(c + k), k < 6) << k;
    EXPECT_TRUE(g.isColumnVisible(c + 20));
}

TEST(MatrixSchemeGroup, PlacesCountsVisibilityAndRename)
{
    const DrawTables t = tenDraws();
    GridModel g;
    AnalysisOptions o;
    o.matrix = elevenByThree("A");
    // The six reds stand at (1,3), (2,3), (2,9), (3,3), (3,9) and (3,11). The rows therefore hold
    // 1, 2 and 3 of them, and columns 3, 9 and 11 hold 3, 2 and 1, which leaves 8 of the 11
    // columns empty.
    const int c = gridWithGroup(g, t, 9, 9, GroupId::Hlt, o);   // 3 14 20 25 31 33
    EXPECT_EQ(g.columnTitle(c), "统计数据|红球分析|自定义行列图(矩阵)分析|A|开出位置(行，列)|红1");
    expectCells(g, c, {{1, 0, "1，3"}, {1, 2, "2，9"}, {1, 5, "3，11"}, {1, 6, "1 2 2 3 3 3"}, {1, 7, "3"},
                       {1, 8, "1"}, {1, 9, "2"}, {1, 10, "3"}, {1, 11, "0"}, {1, 25, "0"},
                       {1, 26, "3 3 9 3 9 11"}, {1, 27, "3"}, {1, 30, "3"}, {1, 36, "2"}, {1, 38, "1"}, {1, 45, "8"},
                       {2, 7, "3.0"}, {2, 45, "8.0"}, {2, 30, "3.0"}, {2, 6, ""}});
    // Here k counts from 1. Row counts have 17 places from k = 9 and column counts 17 from k = 29,
    // so three rows show up to 11 and eleven columns up to 39. The list and summary columns
    // between and after them stay visible.
    for (int k = 1; k <= 46; ++k)
        EXPECT_EQ(g.isColumnVisible(c + k - 1), k <= 11 || (k >= 26 && k <= 39) || k == 46) << k;
    const int cols = g.colCount();
    o.matrix = elevenByThree("B");
    EXPECT_EQ(ShowAnalysisGroup(g, GroupId::Hlt, t, o).first, c);
    EXPECT_EQ(g.colCount(), cols);
    EXPECT_EQ(g.columnTitle(c + 45), "统计数据|红球分析|自定义行列图(矩阵)分析|B|列分析|空列数");
}

TEST(MatrixSchemeGroup, ASchemeSizedOutsideTwoToSeventeenIsNotAnalysed)
{
    const DrawTables t = tenDraws();
    GridModel g;
    AnalysisOptions o;
    o.matrix = elevenByThree("A");
    const int c = gridWithGroup(g, t, 9, 9, GroupId::Hlt, o);
    // The group must hold real values first; otherwise the blank cells expected below would prove
    // nothing.
    ASSERT_EQ(g.cell(1, c + 6), "1 2 2 3 3 3");
    // One size above the limit, one below it and the largest int. The column count stays at a
    // valid 11, so the row count alone causes the refusal.
    for (const int rows : {40, 1, 2147483647}) {
        o.matrix = elevenByThree("四十行");
        o.matrix.rowCount = rows;
        QString status;
        ColumnGroups::GroupHooks hooks;
        hooks.status = [&](const QString& s) { status = s; };
        EXPECT_EQ(ShowAnalysisGroup(g, GroupId::Hlt, t, o, hooks).first, c);
        EXPECT_EQ(status, "方案：〖四十行〗的行列数定义可能不正确，请检查。") << rows;
        // Both the draw row and the average row are emptied and all 46 columns hidden, so nothing
        // of scheme A can be taken for a result of the refused scheme.
        for (int k = 0; k < 46; ++k) {
            EXPECT_EQ(g.cell(1, c + k), "") << k;
            EXPECT_EQ(g.cell(2, c + k), "") << k;
            EXPECT_FALSE(g.isColumnVisible(c + k)) << k;
        }
    }
}

// The formula is cut into its tokens once; each row's text is the one the replacements give,
// in their order, however the tokens stand (next to each other, inside words, doubled, or
// looking like a token only after another was replaced).
TEST(ExpressionGroup, OneCutOfTheFormulaGivesTheReplacementsText)
{
    const DrawTables t = tenDraws();
    // An independent model of the expected text: plain replacements, one after another. The order
    // matters, since each step also sees what earlier ones inserted.
    auto replaced = [&](QString s, int d) {
        const kit::Reds v = kit::drawReds(t, d);
        const int b = kit::drawBlue(t, d);
        // The blanks keep neighbouring values apart, so "①②" on draw 0 gives "1  2" and not "12".
        // They also keep "<A<T>C>" from closing up into "<AC>".
        auto val = [](long long x) { return " " + QString::number(x) + " "; };
        s.replace("<T>", val(t.Balls[size_t(d)][0]));
        const QString circled = "①②③④⑤⑥", paren = "⑴⑵⑶⑷⑸⑹";
        for (int i = 0; i < 6; ++i)
            s.replace(circled[i], val(v[size_t(i)]));
        s.replace("○", val(b));
        s.replace("%", " mod ");
        for (int i = 0; i < 6; ++i)
            s.replace(paren[i], val(kit::yl(t, d, v[size_t(i)])));
        // Reds are looked up by their own number, blues at 66 plus theirs.
        s.replace("★", val(kit::yl(t, d, 66 + b)));
        if (s.contains("<AC>"))
            s.replace("<AC>", val(CalcAC(std::span<const int>(v.data(), v.size()))));
        // Just the outer blanks go; doubled blanks inside the text remain and must match exactly.
        return s.trimmed();
    };
    const char* formulas[] = {"①+②+③+④+⑤+⑥+<AC>-⑴%3", "<<T>T>", "<A<T>C>", "①②%%○★", "<t>+<ac>+<AC><AC>",
                              "abc", "⑹*⑥-<T", "<AC", "(<T>%7)+(★%2)+⑵"};
    for (const char* f : formulas) {
        AnalysisOptions o;
        o.expressionName = "式";
        o.expressionFormula = QString::fromUtf8(f);
        // A fresh grid for each formula keeps text from an earlier one out of the comparison.
        GridModel g;
        const int c = gridWithGroup(g, t, 0, 9, GroupId::Expression, o);
        for (int r = 1; r <= 10; ++r)
            EXPECT_EQ(g.cell(r, c), replaced(o.expressionFormula, r - 1)) << f << " row " << r;
    }
}
