/*
 * Tests the link search at two levels. The LinkSearch tests call SearchLinkTerms, LinkValue and
 * FillLinkGrid directly on the six draws of linkFixture(), numbered 0 to 5 from oldest to newest.
 * The LinkTab tests drive the same search through named controls of a TLinkTab and observe its
 * grid together with what a FakeLinksHost recorded: status texts, report pages and expression
 * manager openings. Group columns belong to one search, so a new search takes the grid back to its
 * 16 base columns and unticks the boxes. Dialogs are answered by script, so a message cannot halt
 * a run.
 */
#include "charts/DetailIntegerFrm.h"
#include "links/LinkSearch.h"
#include "links/LinkGroups.h"
#include "links/LinkTab.h"
#include "links_fixtures.h"
#include "platform/Dialogs.h"
#include "platform/GridModel.h"
#include "platform/GridView.h"
#include "tests/support/named_control.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QCheckBox>
#include <QApplication>
#include "platform/IniFile.h"
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Fills the red positions from 1 upwards in the order given; positions left out, and a blue of 0,
// put no condition on the draw. With positional false a red may stand at any position.
LinkQuery reds(std::initializer_list<int> r, bool positional = true, int blue = 0)
{
    LinkQuery q;
    int k = 1;
    for (int n : r) q.red[k++] = n;
    q.positional = positional;
    q.blue = blue;
    return q;
}

// In the cases below, operator 0 is =, 2 is > and 3 is <=.
LinkQuery cond(int kind, int op, const QString& value)
{
    LinkQuery q;
    q.cond1 = {kind, op, value};
    return q;
}

// A link tab over linkFixture() in an empty program folder, its grid built as at start, the
// dialogs answered by script.
struct StartedLinkTab {
    // Members are destroyed in reverse order: the tab goes first, while its host, the folder and
    // the dialog script still exist.
    ScriptedDialogsGuard d;
    QTemporaryDir dir;
    FakeLinksHost host;
    std::unique_ptr<TLinkTab> tab;
    StartedLinkTab()
    {
        // The closing slash is needed where a file name is appended straight to the folder.
        host.dir = dir.path() + "/";
        host.tables = linkFixture();
        // The starting flag is set while the tab and its grid are built and cleared afterwards, so
        // the clicks of a test run as in normal use.
        host.starting = true;
        tab = std::make_unique<TLinkTab>(host);
        tab->InitLinkGrid();
        host.starting = false;
    }
};

} // namespace

// linkFixture sums: 21, 46, 63, 73, 107, 108; remainder sums by 3: 6, 7, 6, 7, 5, 6.
TEST(LinkSearch, KindsNumbersAndConditions)
{
    const DrawTables t = linkFixture();
    const QStringList formulas{QStringLiteral("① + ○"), QStringLiteral("abc")};
    const struct {
        const char* name;
        LinkQuery q;
        std::vector<int> expected;
    } cases[] = {
        {"all", LinkQuery{}, {0, 1, 2, 3, 4, 5}},
        {"red1=1", reds({1}), {0, 1, 3, 5}},
        {"red1=7 positional", reds({7}), {}},
        {"red1=7 anywhere", reds({7}, false), {1, 2}},
        {"2 twice anywhere", reds({2, 2}, false), {0, 2, 3}},
        {"2 once anywhere", reds({2}, false), {0, 2, 3}},
        {"blue 1", reds({}, true, 1), {0, 2, 5}},
        {"red 1 and blue 1", reds({1}, true, 1), {0, 5}},
        {"sum = 63", cond(1, 0, "63"), {2}},
        {"sum <= 63", cond(1, 3, " 63 "), {0, 1, 2}},
        {"sum > 100", cond(1, 2, "100"), {4, 5}},
        {"interval = 0", cond(19, 0, "0"), {0, 1, 2, 3, 4, 5}},
        {"interval = 1", cond(19, 0, "1"), {1, 3, 5}},
        {"interval > 7", cond(19, 2, "7"), {0, 1, 2, 3, 4, 5}},
        {"remainder/3 = 6", cond(10, 0, "6"), {0, 2, 5}},
        {"kind with empty value", cond(1, 0, "  "), {0, 1, 2, 3, 4, 5}},
        {"expression = 2", cond(22, 0, "2"), {0, 5}},
    };
    for (const auto& c : cases) {
        const LinkSearchResult r = SearchLinkTerms(t, c.q, formulas);
        EXPECT_EQ(r.failure, LinkFailure::None) << c.name;
        EXPECT_EQ(r.matches, c.expected) << c.name;
    }
    // Both values are bad, and the first one is reported. Once it reads 10, every sum passes
    // condition 1, so the second value is read and reported.
    LinkQuery two = cond(1, 2, "1a");
    two.cond2 = {1, 0, "x"};
    EXPECT_EQ(SearchLinkTerms(t, two, formulas).failure, LinkFailure::BadValue1);
    two.cond1.value = "10";
    EXPECT_EQ(SearchLinkTerms(t, two, formulas).failure, LinkFailure::BadValue2);
    // A negative interval is refused like a text that is no whole number (never a zero divisor).
    for (const char* v : {"-1", "-5"})
        EXPECT_EQ(SearchLinkTerms(t, cond(19, 0, v), formulas).failure, LinkFailure::BadValue1) << v;
    // Kind 23 takes the second formula, "abc", which cannot be computed. Kind 40 points past the
    // end of the list and fails the same way.
    const LinkSearchResult bad = SearchLinkTerms(t, cond(23, 0, "1"), formulas);
    EXPECT_EQ(bad.failure, LinkFailure::ExpressionError);
    EXPECT_TRUE(bad.matches.empty());
    EXPECT_EQ(SearchLinkTerms(t, cond(40, 0, "1"), formulas).failure, LinkFailure::ExpressionError);
    // An empty history lists nothing and reports nothing.
    const LinkSearchResult none = SearchLinkTerms(DrawTables{}, cond(1, 0, "1a"), formulas);
    EXPECT_EQ(none.failure, LinkFailure::None);
    EXPECT_TRUE(none.matches.empty());
}

TEST(LinkSearch, ConditionOneIsTestedFirstAtEveryDraw)
{
    // Condition 1 is read and tested at a draw before condition 2 is read: an expression that
    // cannot be computed is reported before a bad value box of condition 2, and condition 2's
    // box is reported only when some draw passes condition 1.
    const DrawTables t = linkFixture();
    // An expression that ends in an operator, so computing it fails at any draw.
    const QStringList formulas{QStringLiteral("①+")};
    struct Case {
        const char* name;
        LinkCondition c1, c2;
        LinkFailure failure;
        std::vector<int> matches;
    };
    // Every list of matches is empty, because a failure returns no partial result. Sum 21 occurs
    // at draw 0 and sum 63 at draw 2, which fixes where condition 2 is first read; sum 500 occurs
    // nowhere, so its bad partner goes unnoticed.
    const Case cases[] = {
        {"expression 1 fails before value 2 is read", {22, 0, "1"}, {1, 0, "1a"}, LinkFailure::ExpressionError, {}},
        {"bad value 1 first", {1, 0, "x"}, {22, 0, "1"}, LinkFailure::BadValue1, {}},
        {"draw 0 passes condition 1, then value 2", {1, 0, "21"}, {1, 0, "1a"}, LinkFailure::BadValue2, {}},
        {"no draw passes condition 1: value 2 is never read", {1, 0, "500"}, {1, 0, "1a"}, LinkFailure::None, {}},
        {"sum 63 passes at draw 2 only, then value 2", {1, 0, "63"}, {22, 0, "1"}, LinkFailure::ExpressionError, {}},
    };
    for (const Case& k : cases) {
        LinkQuery q;
        q.cond1 = k.c1;
        q.cond2 = k.c2;
        const LinkSearchResult r = SearchLinkTerms(t, q, formulas);
        EXPECT_EQ(r.failure, k.failure) << k.name;
        EXPECT_EQ(r.matches, k.matches) << k.name;
    }
}

TEST(LinkSearch, ValuesSubstitutionAndHalfToEven)
{
    const DrawTables t = linkFixture();
    bool ok = true;
    // Each sign is replaced by its value with a blank on both sides, so two replaced signs in a
    // row leave double blanks. For draw 1, <T> becomes the issue 2026116, ① the first red 1, ○ the
    // blue 2 and % the word mod.
    EXPECT_EQ(SubstituteLinkExpression(t, 1, "<T>+①%○+⑴+★"), " 2026116 + 1  mod  2 + 0 + 1 ");
    // Kind 6 adds last digits, so 10 counts 0 and 11 counts 1. Kind 9 adds the distances to the
    // draw before, position by position: draw 1 has 7 - 2 = 5 and so on, while draw 0 has no
    // predecessor and yields its plain sum, 21. Kind 10 adds the remainders by 3: 1 + 2 + 0 + 1 +
    // 2 + 0 = 6.
    const struct { int draw, kind, value; } cases[] = {
        {0, 1, 21}, {0, 3, 9}, {0, 4, 12}, {0, 5, 10}, {1, 6, 1 + 7 + 8 + 9 + 0 + 1}, {1, 7, 10},
        {0, 9, 21}, {1, 9, 0 + 5 + 5 + 5 + 5 + 5}, {0, 10, 6}, {0, 18, 21}, {2, 8, 1 + 0 + 2 + 2 + 2 + 2}};
    for (const auto& c : cases)
        EXPECT_EQ(LinkValue(t, c.draw, c.kind, {}, ok), c.value) << c.draw << " " << c.kind;
    // Halves go to the even neighbour; plain rounding up would turn 0.5 into 1, and cutting would
    // turn 1.5 into 1.
    const QStringList half{QStringLiteral("① / 2")};
    EXPECT_EQ(LinkValue(t, 0, 22, half, ok), 0);   // 0.5 -> 0
    EXPECT_EQ(LinkValue(t, 4, 22, half, ok), 2);   // 1.5 -> 2
    EXPECT_TRUE(ok);
}

TEST(LinkSearch, GridRowsAndTheNewestDraw)
{
    const DrawTables t = linkFixture();
    GridModel g;
    InitLinkGridColumns(g);
    EXPECT_EQ(g.colCount(), 16);
    EXPECT_EQ(g.columnTitle(9), "下期奖号|红球|1");
    EXPECT_EQ(g.columnColor(15), QColor(82, 165, 226));
    // Draw 0 has a successor and draw 5 is the newest, so the two rows cover both forms of the
    // next-draw half. Together with the title row that makes 3.
    FillLinkGrid(g, t, {0, 5});
    ASSERT_EQ(g.rowCount(), 3);
    EXPECT_EQ(g.rowTexts(1).mid(0, 16), QStringList({"2026115", "01", "02", "03", "04", "05", "06", "01", "2026116", "01",
                                                     "07", "08", "09", "10", "11", "02"}));
    // The issue after the newest draw is worked out although the draw has no numbers yet.
    EXPECT_EQ(g.cell(2, 8), "2026121");
    EXPECT_EQ(g.cell(2, 9), "");
    EXPECT_EQ(g.cell(2, 15), "");
    FillLinkGrid(g, t, {});
    // An empty result keeps one blank row under the titles, so callers must look at the cell text,
    // not the row count, to tell it from a single match.
    EXPECT_EQ(g.rowCount(), 2);
    EXPECT_EQ(g.cell(1, 0), "");
}

TEST(LinkTab, SearchesFromTheBarAndReportsBadValues)
{
    ScriptedDialogsGuard d;
    FakeLinksHost host;
    host.tables = linkFixture();
    host.starting = true;
    TLinkTab tab(host);
    // Text left in the value box before the grid is built must be gone afterwards, and the first
    // listing shows all six draws: 7 rows.
    namedControl<QLineEdit>(&tab, "ed_link")->setText("5");
    tab.InitLinkGrid();
    EXPECT_EQ(namedControl<QLineEdit>(&tab, "ed_link")->text(), "");
    EXPECT_EQ(tab.grid().rowCount(), 7);
    host.starting = false;
    namedControl<QComboBox>(&tab, "CB_LinkBall1")->setCurrentIndex(1);
    tab.CB_LinkBall1Click();
    // First red 1 occurs in draws 0, 1, 3 and 5, plus the title row.
    EXPECT_EQ(tab.grid().rowCount(), 5);
    namedControl<QComboBox>(&tab, "cb_link")->setCurrentIndex(1);
    // setText sends no key events, so letters get past the box's key filter and reach the search,
    // which reports them and empties the grid.
    namedControl<QLineEdit>(&tab, "ed_link")->setText("1a");
    tab.CB_LinkBall1Click();
    ASSERT_EQ(d->shown.size(), 1u);
    EXPECT_EQ(d->shown[0].text, "条件值只允许是整数，请检查！");
    EXPECT_EQ(tab.grid().rowCount(), 2);
    // Typing drops letters and searches only on Enter.
    namedControl<QLineEdit>(&tab, "ed_link")->clear();
    for (auto [key, text] : {std::pair{Qt::Key_A, "a"}, std::pair{Qt::Key_2, "2"}, std::pair{Qt::Key_1, "1"}}) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(namedControl<QLineEdit>(&tab, "ed_link"), &press);
    }
    EXPECT_EQ(namedControl<QLineEdit>(&tab, "ed_link")->text(), "21");
    EXPECT_EQ(tab.grid().rowCount(), 2);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(namedControl<QLineEdit>(&tab, "ed_link"), &enter);
    EXPECT_EQ(tab.grid().rowCount(), 2);   // red 1 = 1 and sum 21: draw 0 only
    // The grid had 2 rows before Enter as well, one of them blank, so the issue in the first cell
    // is what proves that the search ran.
    EXPECT_EQ(tab.grid().cell(1, 0), "2026115");
    // The report of that search opens one page.
    tab.LB_LinkReportClick();
    ASSERT_EQ(host.pages.size(), 1);
    EXPECT_TRUE(host.pages[0].contains("『和值』＝21"));
    // An empty history lists nothing.
    host.tables = DrawTables{};
    tab.CB_LinkBall1Click();
    EXPECT_EQ(tab.grid().rowCount(), 2);
    EXPECT_EQ(tab.grid().cell(1, 0), "");
    tab.LB_LinkReportClick();
    EXPECT_EQ(host.status, "当前没有符合条件的开奖记录，不能生成报告");
}

// A report that opens leaves no refusal of an earlier click in the status bar.
TEST(LinkTab, AReportClearsAnEarlierRefusal)
{
    StartedLinkTab started;
    FakeLinksHost& host = started.host;
    TLinkTab& tab = *started.tab;
    // All six draws are listed, but the bar holds no condition, so the refusal is about
    // conditions.
    tab.LB_LinkReportClick();
    EXPECT_EQ(host.status, "未使用任一关联条件，不能生成报告");
    EXPECT_TRUE(host.pages.isEmpty());
    namedControl<QComboBox>(&tab, "CB_LinkBall1")->setCurrentIndex(1);
    tab.CB_LinkBall1Click();
    tab.LB_LinkReportClick();
    ASSERT_EQ(host.pages.size(), 1);
    EXPECT_TRUE(host.status.isEmpty()) << host.status.toStdString();
}

TEST(LinkTab, GroupBoxesBuildHideAndGoWithANewSearch)
{
    StartedLinkTab started;
    FakeLinksHost& host = started.host;
    TLinkTab& tab = *started.tab;
    auto* sum = namedControl<QCheckBox>(&tab, "ck_link_Sum");
    auto* zone = namedControl<QCheckBox>(&tab, "ck_link_Area");
    auto* list = namedControl<QCheckBox>(&tab, "ck_link_List");
    // Dropped so that entry 0 is the text about creating columns and the per-row texts start at
    // entry 1.
    host.statuses.clear();
    // click() toggles the box and emits clicked, so the tab's own handler runs as it would for a
    // user.
    sum->click();
    EXPECT_EQ(tab.grid().colCount(), 20);
    EXPECT_EQ(tab.grid().cell(1, 16), "46");   // next draw of 2026115: 01 07 08 09 10 11
    EXPECT_EQ(host.status, "分析完成！");
    // on its way, one text per row with the issue of its next draw
    QStringList perRow;
    for (int r = 1; r < tab.grid().rowCount(); ++r)
        perRow << "正在分析第" + tab.grid().cell(r, 8) + "期...请稍候";
    EXPECT_EQ(host.statuses.mid(1, perRow.size()), perRow) << host.statuses.join('|').toStdString();
    zone->click();
    EXPECT_TRUE(namedControl<QComboBox>(&tab, "CB_link_Area")->isEnabled());
    // The zone group adds 20 columns to the 20 present; hidden count columns are part of that
    // number.
    EXPECT_EQ(tab.grid().colCount(), 40);
    list->click();   // no numbers: the hint, nothing appended
    EXPECT_EQ(tab.grid().colCount(), 40);
    EXPECT_TRUE(host.status.startsWith("输入号码组合后按【回车】键进行分析！"));
    sum->click();    // unticked: hidden
    EXPECT_FALSE(tab.grid().isColumnVisible(16));
    // A new search changes the rows, so the old groups no longer fit: their columns go, hidden
    // ones included, and the boxes are unticked.
    tab.CB_LinkBall1Click();
    EXPECT_EQ(tab.grid().colCount(), 16);
    EXPECT_FALSE(zone->isChecked());
    EXPECT_FALSE(list->isChecked());
    EXPECT_FALSE(namedControl<QComboBox>(&tab, "CB_link_Area")->isEnabled());
}

TEST(LinkTab, CurrentCellAfterEachGroupBox)
{
    StartedLinkTab started;   // rows 1 .. 6
    TLinkTab& tab = *started.tab;
    struct Step {
        const char* what;
        const char* box;   // the group's box
        int clicks;   // 1: tick a new group; 2: untick and tick it again (found)
        int row, col;
    };
    // The steps build on each other, so their order fixes the columns: 分布图 takes 33 columns from
    // 16 to 48, 区间 20 from 49 to 68, 蓝球奇偶 two, 69 and 70, and 和值 starts at 71. Inserting or moving
    // a step shifts all later expectations.
    const Step steps[] = {
        {"分布图 appended: its first column, the last row", "ck_link_FBT", 1, 6, 16},
        {"分布图 found: its first column, the row stays", "ck_link_FBT", 2, 2, 16},
        {"区间 appended: the last column, the last row", "ck_link_Area", 1, 6, 68},
        {"区间 found and recomputed: its first column, the last row", "ck_link_Area", 2, 6, 49},
        {"蓝球奇偶 appended: the last column, the last row", "ck_link_OE_B", 1, 6, 70},
        {"蓝球奇偶 found: its first column, the last row", "ck_link_OE_B", 2, 6, 69},
        {"和值 appended: the cell stays", "ck_link_Sum", 1, 2, 3},
        {"和值 found: its first column, the row stays", "ck_link_Sum", 2, 2, 71},
    };
    auto* grid = namedControl<GridView>(&tab, "ESG_Link");
    for (const Step& s : steps) {
        auto* box = namedControl<QCheckBox>(&tab, s.box);
        // The box is still ticked from the step before, so this click hides the group and the next
        // one finds it again.
        if (s.clicks == 2) box->click();   // unticked: hidden
        // Set after any hiding click, so each step starts from the same cell and a result of row 2
        // means that the row was left alone.
        grid->setCurrentCell(2, 3);
        box->click();
        EXPECT_TRUE(box->isChecked()) << s.what;
        EXPECT_EQ(grid->currentRow(), s.row) << s.what;
        EXPECT_EQ(grid->currentCol(), s.col) << s.what;
    }
}

TEST(LinkTab, DoubleClickOnANextDrawColumnOpensTheDetailWindow)
{
    StartedLinkTab started;
    FakeLinksHost& host = started.host;
    TLinkTab& tab = *started.tab;
    ScriptedDialogsGuard& d = started.d;
    EXPECT_FALSE(tab.ESG_LinkDblClick(1, 8));   // the next draw's issue opens nothing
    ASSERT_TRUE(tab.ESG_LinkDblClick(1, 9));    // its first red
    // The window is a child of the host's window. Deleting it here, before the host goes, also
    // takes it off its parent's list, so it is not deleted twice.
    std::unique_ptr<TDetailIntegerFrm> w(host.window.findChild<TDetailIntegerFrm*>());
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(d->shown.empty());
}

TEST(LinkTab, ExpressionGroupEvaluatesEveryNextDraw)
{
    StartedLinkTab started;
    FakeLinksHost& host = started.host;
    TLinkTab& tab = *started.tab;
    ScriptedDialogsGuard& d = started.d;
    const QTemporaryDir& dir = started.dir;
    // No expression: the message, the expression manager opens, and the box is unticked again.
    namedControl<QCheckBox>(&tab, "ck_link_Expression")->setChecked(true);
    tab.ck_link_ExpressionClick();
    ASSERT_EQ(d->shown.size(), 1u);
    EXPECT_EQ(d->shown[0].text, "没有任何可用的“表达式”！请先设置");
    EXPECT_EQ(host.expressionManagers, 1);
    EXPECT_FALSE(namedControl<QCheckBox>(&tab, "ck_link_Expression")->isChecked());
    EXPECT_EQ(tab.grid().colCount(), 16);

    host.names = QStringList{"首加蓝", "坏"};
    host.formulas = QStringList{"① + ○ / 3", "① +"};
    // The names fill the combo box; the formulas are matched to them by position, so both lists
    // need the same order.
    tab.LoadExpressionNames(host.names);
    namedControl<QCheckBox>(&tab, "ck_link_Expression")->setChecked(true);
    tab.ck_link_ExpressionClick();   // none chosen: the first, Used = 1
    // Used counts from 1, so the first combo entry is stored as 1 and index 1 below is stored as
    // 2.
    EXPECT_EQ(IniFile(dir.filePath("UserSet/Expression.txt")).load().readInteger("Expression", "Used", 0), 1);
    GridModel& g = tab.grid();
    ASSERT_EQ(g.colCount(), 19);
    EXPECT_EQ(g.columnTitle(16), "表达式分析【】|变量替换后");
    EXPECT_EQ(g.cell(1, 16), "01  +  02  / 3");   // next draw 2026116: 01 .. + 02
    // The division goes first: 1 + 2 / 3 = 1.666…, cut after two decimals. The third column holds
    // the change from the row above, which for row 1 is the value itself.
    EXPECT_EQ(g.cell(1, 17), "1.66");             // 1.666… cut, not rounded
    EXPECT_EQ(g.cell(1, 18), "1.66");             // against 0 before the first row
    EXPECT_EQ(g.cell(6, 17), "");                 // the newest draw's row
    namedControl<QComboBox>(&tab, "CB_link_Expression")->setCurrentIndex(1);
    tab.CB_link_ExpressionChange();               // retitled and recomputed in place
    EXPECT_EQ(g.colCount(), 19);
    EXPECT_EQ(g.columnTitle(17), "表达式分析【坏】|值");
    EXPECT_EQ(g.cell(1, 17), "Error!");
    // A value that cannot be computed has no difference either, so the error text shows in the
    // third column too.
    EXPECT_EQ(g.cell(2, 18), "Error!");
    EXPECT_EQ(IniFile(dir.filePath("UserSet/Expression.txt")).load().readInteger("Expression", "Used", 0), 2);
    tab.CB_LinkBall1Click();
    EXPECT_FALSE(namedControl<QCheckBox>(&tab, "ck_link_Expression")->isChecked());
    EXPECT_EQ(g.colCount(), 16);
}

TEST(LinkTab, AnExpressionFromTheUsersFileIsShownAsTextInItsTooltip)
{
    // The formula is the user's text: a tooltip that looks like HTML must show its characters,
    // not load the picture it names.
    StartedLinkTab started;
    FakeLinksHost& host = started.host;
    TLinkTab& tab = *started.tab;
    host.names = QStringList{"图"};
    host.formulas = QStringList{"<img src=/some/file>"};
    tab.LoadExpressionNames(host.names);
    namedControl<QCheckBox>(&tab, "ck_link_Expression")->setChecked(true);
    tab.ck_link_ExpressionClick();
    const QString tip = namedControl<QComboBox>(&tab, "CB_link_Expression")->toolTip();
    // The formula's own characters must appear in escaped form, since Qt shows a tooltip as rich
    // text when it looks like markup.
    EXPECT_TRUE(tip.contains("&lt;img src=/some/file&gt;")) << tip.toStdString();
    EXPECT_FALSE(tip.contains("<img"));
}

// The 红球 sheet's 设置... (Label28) opens the expression manager; ED_Link_List's popup is the
// number-list menu PM_1, whose lists fill the edit.
TEST(LinkTab, ExpressionLinkAndNumberListMenu)
{
    ScriptedDialogsGuard d;
    FakeLinksHost host;
    host.tables = linkFixture();
    // The lists read the draws through a function that returns the host's table by reference, so
    // they follow later changes and the host must outlive them.
    host.lists.tables = [&host]() -> const DrawTables& { return host.tables; };
    host.lists.groups = {{QStringLiteral("自定区间"), QString(), {{QStringLiteral("一区"), QStringLiteral("1 2 3"), {}}}}};
    TLinkTab tab(host);
    auto* label28 = namedControl<QLabel>(&tab, "Label28");
    ASSERT_NE(label28, nullptr);
    EXPECT_EQ(label28->toolTip(), "打开表达式管理窗口并进行选择");
    EXPECT_TRUE(label28->text().contains("设置..."));
    // Emitting the label's signal stands in for a mouse click on its link.
    emit label28->linkActivated("#");
    EXPECT_EQ(host.expressionManagers, 1);

    auto* listEdit = namedControl<QLineEdit>(&tab, "ED_Link_List");
    ASSERT_NE(listEdit, nullptr);
    listEdit->setEnabled(true);
    EXPECT_EQ(listEdit->contextMenuPolicy(), Qt::CustomContextMenu);
    // The signal returns while the menu is still open, which lets the test search it; a menu that
    // waits for a choice would block here.
    emit listEdit->customContextMenuRequested(QPoint(2, 2));
    auto* menu = listEdit->findChild<QMenu*>("PM_1");
    ASSERT_NE(menu, nullptr);
    QAction* item = nullptr;
    // findChildren searches all levels, so the entry is found inside a submenu as well.
    for (QAction* a : menu->findChildren<QAction*>())
        if (a->text() == "一区")
            item = a;
    ASSERT_NE(item, nullptr);
    item->trigger();
    EXPECT_EQ(listEdit->text(), "1 2 3");
    menu->close();
}
