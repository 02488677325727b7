/*
 * Exercises ShowLinkGroup, HideLinkGroup and OpenLinkColumn on small in-memory grids. A test lays
 * down the 16 base columns and the next-draw cells, then ShowLinkGroup adds a block of columns for
 * one LinkGroupKind and reports the block's first column, from which the expected cells are read
 * as offsets. Blocks stay in the grid between calls, so later steps of a test depend on earlier
 * ones: showing a kind again finds its block and either keeps the old cells (Sum) or computes them
 * anew in place (Zone, Remainder, List). The progress texts travel through the hooks, which the
 * last test collects.
 */
#include "charts/DetailIntegerFrm.h"
#include "links/LinkDrillDown.h"
#include "links/LinkGroups.h"
#include "platform/Dialogs.h"
#include <QTemporaryDir>
#include <memory>
#include "links/LinkSearch.h"
#include "links_fixtures.h"
#include "platform/GridModel.h"

#include <gtest/gtest.h>

namespace {

// A grid with base columns: one row per next draw (reds, blue) and a last row without one.
void fill(GridModel& g, const std::vector<std::pair<std::array<int, 6>, int>>& next)
{
    InitLinkGridColumns(g);
    // Row 0 holds the titles, so n draws take rows 1 to n and the newest draw takes row n + 1: two
    // draws give 4 rows. That last row gets just an issue in column 8; its columns 9 to 15 stay
    // blank.
    g.setRowCount(static_cast<int>(next.size()) + 2);
    for (size_t r = 0; r < next.size(); ++r) {
        g.setCell(static_cast<int>(r) + 1, 8, "2026002");
        // Reds go to columns 9 to 14 and the blue to 15, as two-digit text such as "03".
        for (int k = 0; k < 6; ++k)
            g.setCell(static_cast<int>(r) + 1, 9 + k, QString("%1").arg(next[r].first[k], 2, 10, QChar('0')));
        g.setCell(static_cast<int>(r) + 1, 15, QString("%1").arg(next[r].second, 2, 10, QChar('0')));
    }
    g.setCell(static_cast<int>(next.size()) + 1, 8, "2026009");
}

// mid() returns a shorter list when the row ends early, so a missing column fails the comparison
// instead of reading past the row.
QStringList cells(const GridModel& g, int r, int first, int count)
{
    return g.rowTexts(r).mid(first, count);
}

// No callbacks are set, so a group shown with these hooks must run without reporting progress.
const ColumnGroups::GroupHooks hooks{};

} // namespace

TEST(LinkGroups, SumAppendsOnceAndShowsOldValues)
{
    GridModel g;
    fill(g, {{{1, 2, 3, 4, 5, 6}, 1}});
    auto out = ShowLinkGroup(g, LinkGroupKind::Sum, {}, hooks);
    EXPECT_EQ(out.first, 16);
    // 1 to 6 add up to 21, of which the odd numbers make 1 + 3 + 5 = 9 and the even ones 2 + 4 + 6
    // = 12.
    EXPECT_EQ(cells(g, 1, 16, 4), QStringList({"21", "9", "12", "10"}));
    EXPECT_EQ(g.columnColor(16), tcolor(0xF9EBCE));
    EXPECT_EQ(g.columnColor(17), tcolor(0xF4DCA8));
    HideLinkGroup(g, LinkGroupKind::Sum);
    EXPECT_FALSE(g.isColumnVisible(16));
    // A marker the group could not have computed: a second computation would put 21 back here. The
    // unchanged count of 20 columns (16 base + 4) then shows that no second block was appended.
    g.setCell(1, 16, "old");
    out = ShowLinkGroup(g, LinkGroupKind::Sum, {}, hooks);
    EXPECT_EQ(g.colCount(), 20);
    EXPECT_EQ(g.cell(1, 16), "old");   // not recomputed
    EXPECT_TRUE(g.isColumnVisible(16));
    EXPECT_EQ(g.cell(2, 16), "");      // the newest draw's row stays empty
}

TEST(LinkGroups, SpacingZonesRemaindersAndLists)
{
    GridModel g;
    fill(g, {{{1, 2, 3, 4, 5, 6}, 13}, {{3, 10, 11, 20, 27, 33}, 13}, {{1, 7, 10, 16, 26, 33}, 4}});
    int f = ShowLinkGroup(g, LinkGroupKind::Spacing, {}, hooks).first;
    // Neighbouring reds differ by 1 throughout; the closing 5 equals 6 - 1, and 7 equals the blue
    // 13 minus the last red 6.
    EXPECT_EQ(cells(g, 1, f, 11), QStringList({"1", "1", "1", "1", "1", "1", "1", "1", "1", "5", "7"}));
    // Shading here follows the column's parity. The block starts at 16, so F4DCA8 is expected,
    // while the Sum block starting at the same column begins with F9EBCE.
    EXPECT_EQ(g.columnColor(f), (f % 2) ? tcolor(0xF9EBCE) : tcolor(0xF4DCA8));

    LinkGroupParams p;
    f = ShowLinkGroup(g, LinkGroupKind::Zone, p, hooks).first;
    // Three zones of eleven numbers: 3, 10, 11 fall in zone 1, 20 in zone 2, 27 and 33 in zone 3.
    // The zones add up to 11, the mean 11 / 6 is cut to 1.8, and the last three cells count the
    // reds per zone. Count columns beyond the zones in use are blank and hidden.
    EXPECT_EQ(cells(g, 2, f, 12), QStringList({"1", "1", "1", "2", "3", "3", "11", "1.8", "111233", "3", "1", "2"}));
    EXPECT_EQ(g.cell(2, f + 12), "");
    EXPECT_TRUE(g.isColumnVisible(f + 11));
    EXPECT_FALSE(g.isColumnVisible(f + 12));
    p.redZones = 10;
    const int again = ShowLinkGroup(g, LinkGroupKind::Zone, p, hooks).first;   // recomputed in place
    EXPECT_EQ(again, f);
    // With ten zones, 7, 10, 16 and 26 land in 3, 4, 6 and 9, as steps of three numbers would
    // place them, but 33 lands in 10, not 11. A zone can now have two digits, so the joined text
    // gets spaces where three zones gave "111233". Ten count columns, f + 9 to f + 18, are
    // visible.
    EXPECT_EQ(cells(g, 3, f, 6), QStringList({"1", "3", "4", "6", "9", "10"}));
    EXPECT_EQ(g.cell(3, f + 8), "1 3 4 6 9 10");
    EXPECT_TRUE(g.isColumnVisible(f + 18));
    EXPECT_FALSE(g.isColumnVisible(f + 19));

    p.redDivisor = 11;
    f = ShowLinkGroup(g, LinkGroupKind::Remainder, p, hooks).first;
    // Divisor 11 has the remainders 0 to 10, hence eleven count columns, f + 9 to f + 19, and a
    // joined text with spaces. Divisor 3 shrinks the same block to three count columns and packs
    // the text as "120120", each remainder occurring twice.
    EXPECT_TRUE(g.isColumnVisible(f + 19));
    EXPECT_EQ(g.cell(1, f + 8), "1 2 3 4 5 6");
    p.redDivisor = 3;
    ShowLinkGroup(g, LinkGroupKind::Remainder, p, hooks);
    EXPECT_EQ(g.cell(1, f + 8), "120120");
    EXPECT_EQ(cells(g, 1, f + 9, 4), QStringList({"2", "2", "2", ""}));
    EXPECT_FALSE(g.isColumnVisible(f + 12));

    p.blueDivisor = 4;
    f = ShowLinkGroup(g, LinkGroupKind::BlueRemainder, p, hooks).first;
    // 13 mod 4 is 1: the first cell holds the remainder and the star sits in the second of the
    // four position columns, which stand for 0 to 3.
    EXPECT_EQ(cells(g, 1, f, 5), QStringList({"1", "", "★", "", ""}));
    EXPECT_FALSE(g.isColumnVisible(f + 5));   // position 4 hidden
    EXPECT_TRUE(g.isColumnVisible(f + 4));

    p.list = "3,12 33-40";
    f = ShowLinkGroup(g, LinkGroupKind::List, p, hooks).first;
    // The list mixes a comma, a space and a range. Row 2 has 3 and 33, the latter matched through
    // 33-40; row 1 has just 3. The second cell counts the hits.
    EXPECT_EQ(cells(g, 2, f, 2), QStringList({"03 33", "2"}));
    EXPECT_EQ(cells(g, 1, f, 2), QStringList({"03", "1"}));

    f = ShowLinkGroup(g, LinkGroupKind::OddEven, p, hooks).first;
    EXPECT_EQ(cells(g, 2, f, 9), QStringList({"奇", "偶", "奇", "偶", "奇", "奇", "4", "2", "1 0 1 0 1 1"}));
    EXPECT_EQ(g.cellBackground(2, f), QColor(0, 255, 0));
    f = ShowLinkGroup(g, LinkGroupKind::BluePrime, p, hooks).first;
    // 13 is prime and 4 is not, so the star changes column between rows 1 and 3. Row 4 has no blue
    // yet and gets neither.
    EXPECT_EQ(cells(g, 1, f, 2), QStringList({"★", ""}));
    EXPECT_EQ(cells(g, 3, f, 2), QStringList({"", "★"}));
    EXPECT_EQ(cells(g, 4, f, 2), QStringList({"", ""}));
}

TEST(LinkGroups, TailsAndDistributionChart)
{
    GridModel g;
    fill(g, {{{3, 13, 17, 20, 23, 30}, 1}, {{1, 2, 3, 4, 5, 6}, 2}});
    int f = ShowLinkGroup(g, LinkGroupKind::Tail, {}, hooks).first;
    // The last digits 3 3 7 0 3 0 add up to 16. Four pairs share a digit, and five reds belong to
    // them, matching the 4 and 5. The ten cells from f + 6 count the digits 0 to 9: two 0s, three
    // 3s, one 7. The distinct digits 0 3 7 follow, then one per column with -1 filling the unused
    // places of six.
    EXPECT_EQ(g.rowTexts(1).mid(f, 30),
              QStringList({"3 3 7 0 3 0 ", "16", "03-13 03-23 13-23 20-30 ", "30", "4", "5", "2", "0", "0", "3", "0", "0",
                           "0", "1", "0", "0", "0 3 7", "0", "3", "7", "-1", "-1", "-1", "3", "1", "2", "2", "1", "2", "1"}));
    EXPECT_EQ(g.cell(2, f + 3), "100");
    EXPECT_EQ(g.cell(2, f + 4), "0");
    EXPECT_EQ(g.cell(2, f + 5), "0");
    EXPECT_EQ(g.cell(3, f), "");

    // The chart has one column per red, number n at f + n - 1.
    f = ShowLinkGroup(g, LinkGroupKind::Chart, {}, hooks).first;
    EXPECT_EQ(g.cell(1, f + 2), "3");                    // 03 came in row 1: itself on red
    // tcolor takes blue, green, red from high to low byte, so 0x0000FF is red.
    EXPECT_EQ(g.cellBackground(1, f + 2), tcolor(0x0000FF));
    EXPECT_TRUE(g.cellBold(1, f + 2));
    EXPECT_EQ(g.cell(1, f + 0), "1");                    // 01 not yet: the row number
    EXPECT_EQ(g.cell(2, f + 12), "1");                   // 13: came in row 1, one row ago
    EXPECT_EQ(g.cell(2, f + 0), "1");                    // 01 came in row 2: itself
    // The text "1" looks the same in rows 1 and 2 of this column; the background is what tells a
    // drawn number from a count.
    EXPECT_EQ(g.cellBackground(2, f + 0), tcolor(0x0000FF));
    EXPECT_EQ(g.cell(3, f + 12), "2");                   // the newest draw's row only counts on
    EXPECT_EQ(g.columnColor(f + 11), tcolor(0xF9EBCE));  // 12 .. 22
    EXPECT_EQ(g.columnColor(f), tcolor(0xF4DCA8));
}

TEST(LinkGroups, DoubleClickOpensANextDrawColumnInTheDetailWindow)
{
    ScriptedDialogsGuard d;
    QTemporaryDir dir;
    const DrawTables t = linkFixture();
    GridModel g;
    InitLinkGridColumns(g);
    FillLinkGrid(g, t, SearchLinkTerms(t, LinkQuery{}, {}).matches);
    const int f = ShowLinkGroup(g, LinkGroupKind::Chart, {}, hooks).first;
    // The matched draw's issue, the next draw's issue and a column outside the grid open nothing.
    for (int col : {0, 8, 99})
        EXPECT_EQ(OpenLinkColumn(g, col, 1, t, dir.filePath("DrenloSet.ini"), nullptr, {}), nullptr) << col;
    // The window is created without a parent, so the test owns it and must delete it.
    std::unique_ptr<TDetailIntegerFrm> w(OpenLinkColumn(g, 16, 1, t, dir.filePath("DrenloSet.ini"), nullptr, {}));   // chart column of 01
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(f, 16);
    EXPECT_TRUE(d->shown.empty());
}

// The status texts of each group's run over two rows with a next draw and the newest row without
// one: the appending text (hooks.status) and the per-row texts (hooks.rowStatus), with the issue
// of the next draw (column 8) or of the matched draw (column 0) as each group names them.
TEST(LinkGroups, PerRowStatusTexts)
{
    const QString analysing2 = "正在分析第2026002期...请稍候", analysing3 = "正在分析第2026003期...请稍候",
                  analysing9 = "正在分析第2026009期...请稍候";
    const QString next2 = "正在统计第2026002期...", next3 = "正在统计第2026003期...", next9 = "正在统计第2026009期...";
    // matched2 and next2 are the same text, so the first entry of a run decides whether a group
    // names the matched draw or the next one.
    const QString matched1 = "正在统计第2026001期...", matched2 = "正在统计第2026002期...";
    const QString list = "正在进行号码组合分析...请稍候";
    struct Case {
        LinkGroupKind kind;
        QStringList status;
        QStringList rows;
    } cases[] = {
        {LinkGroupKind::Sum, {"正在创建下期和值所需要的新列...请稍候", "分析完成！"}, {analysing2, analysing3, analysing9}},
        {LinkGroupKind::OddEven, {"正在创建下期奇偶所需要的新列...请稍候", "分析完成！"}, {analysing2, analysing3, analysing9}},
        {LinkGroupKind::Prime, {"正在创建下期质合所需要的新列...请稍候", "分析完成！"}, {analysing2, analysing3, analysing9}},
        {LinkGroupKind::Spacing, {"间距分析完成"}, {next2, next3, next9}},
        {LinkGroupKind::Zone, {"区间分析完成"}, {next2, next3}},
        {LinkGroupKind::Remainder, {"余数分析完成"}, {next2, next3}},
        {LinkGroupKind::List, {"正在创建下期红球组合分析所需要的新列...请稍候", "分析完成！"}, {list, list, list}},
        {LinkGroupKind::BlueOddEven, {"蓝球奇偶分析完成！"}, {matched1, matched2}},
        {LinkGroupKind::BluePrime, {"蓝球质合分析完成！"}, {matched1, matched2}},
        {LinkGroupKind::BlueZone, {"蓝球区间分析完成！"}, {matched1, matched2}},
        {LinkGroupKind::BlueRemainder, {"蓝球余数分析完成！"}, {matched1, matched2}},
        {LinkGroupKind::Tail, {"尾数分析完成"}, {next2, next3, next9}},
        {LinkGroupKind::Chart, {"创建显示分布图所需要的新列，请稍候...", "正在刷新分布图...", "分布图刷新完毕"}, {}},
    };
    for (const Case& c : cases) {
        // A fresh grid for each kind, so that every run appends its block; a block found again can
        // report different texts.
        GridModel g;
        fill(g, {{{1, 2, 3, 4, 5, 6}, 13}, {{3, 10, 11, 20, 27, 33}, 4}});
        g.setCell(1, 0, "2026001");
        g.setCell(2, 0, "2026002");
        g.setCell(2, 8, "2026003");
        g.setCell(3, 0, "2026003");
        QStringList status, rows;
        ColumnGroups::GroupHooks h;
        h.status = [&](const QString& t) { status << t; };
        h.rowStatus = [&](const QString& t) { rows << t; };
        LinkGroupParams p;
        p.list = "3 10";
        ShowLinkGroup(g, c.kind, p, h);
        EXPECT_EQ(status, c.status) << int(c.kind);
        EXPECT_EQ(rows, c.rows) << int(c.kind);
    }
    // The number-list group found again computes again without its appending text.
    GridModel g;
    fill(g, {{{1, 2, 3, 4, 5, 6}, 13}});
    LinkGroupParams p;
    p.list = "3";
    ShowLinkGroup(g, LinkGroupKind::List, p, hooks);
    QStringList status;
    ColumnGroups::GroupHooks h;
    h.status = [&](const QString& t) { status << t; };
    ShowLinkGroup(g, LinkGroupKind::List, p, h);
    EXPECT_EQ(status, QStringList{"分析完成！"});
}
