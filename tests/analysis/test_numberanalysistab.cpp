// The number-analysis tab with a fake host: boxes, the range change, option messages and the
// scheme, expression and file paths.
#include "analysis/AnalysisHost.h"
#include "analysis/NumberAnalysisTab.h"
#include "analysis_fixture.h"
#include "platform/Dialogs.h"
#include "platform/GridView.h"
#include "platform/IniFile.h"
#include "platform/TextFile.h"
#include "platform/FileDialogState.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTextDocumentFragment>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <functional>
#include <optional>

namespace {
class FakeHost : public AnalysisHost {
public:
    QStringList status;
    int zoneManagers = 0, matrixManagers = 0, expressionManagers = 0, drillDowns = 0;
    QString dir;
    DrawTables tables;
    std::function<void(const QString&)> onStatus;   // runs as each status text is set
    void setStatus(const QString& text) override
    {
        status << text;
        if (onStatus)
            onStatus(text);
    }
    QWidget* mainWindow() const override { return nullptr; }
    QString appDir() const override { return dir; }
    const DrawTables& drawTables() const override { return tables; }
    bool startingUp() const override { return false; }
    FileDialogState& fileDialogState() override { return dialogState; }
    FileDialogState dialogState;   // the main window's dialogs
    void ESG_DetailDblClick(const GridModel&, int, int) override { ++drillDowns; }
    void openExpressionManager() override { ++expressionManagers; }
    void openZoneSchemeManager() override { ++zoneManagers; }
    void openMatrixSchemeManager() override { ++matrixManagers; }
    std::vector<int> zonesChosen, matricesChosen;
    void zoneSchemeChosen(int item) override { zonesChosen.push_back(item); }
    void matrixSchemeChosen(int item) override { matricesChosen.push_back(item); }
    std::vector<int> matrixViews;
    void openMatrixView(int scheme) override { matrixViews.push_back(scheme); }
    NumberListSource lists;
    const NumberListSource& numberLists() const override { return lists; }
};

struct TabFixture : ::testing::Test {
    QTemporaryDir tmp;
    DrawTables tables = tenDraws();
    FakeHost host;
    std::unique_ptr<NumberAnalysisTab> tab;
    ScriptedDialogsGuard dialogs;
    void SetUp() override
    {
        host.dir = tmp.path() + "/";
        tab = std::make_unique<NumberAnalysisTab>(tables, host);
        tab->CB_Analysis_StartChange(0, 9);
    }
    // A group's box, found by its name.
    QCheckBox* box(GroupId id) const { return tab->findChild<QCheckBox*>(QString::fromLatin1(groupInfo(id).box)); }
    void tick(GroupId id, bool on = true)
    {
        box(id)->setChecked(on);
        tab->groupClick(id);
    }
    int find(const QString& title) const { return ColumnGroups::findGroup(tab->DetailModel, title, 0); }
    // The expression 和 (①+②), the zone scheme 两区 (1-16, 17-33) and the 6 x 6 matrix scheme 矩阵,
    // each chosen.
    void giveSchemes()
    {
        tab->setExpressions({"和"}, {"①+②"}, 0);
        ZoneSchemeData z;
        z.name = "两区";
        z.areaCount = 2;
        z.areaNos[1] = "1-16";
        z.areaNos[2] = "17-33";
        tab->setZoneSchemes({z}, 0);
        MatrixSchemeData m;
        m.name = "矩阵";
        m.colCount = m.rowCount = 6;
        for (int n = 1; n <= 33; ++n) {
            m.row[size_t(n)] = (n - 1) / 6 + 1;
            m.col[size_t(n)] = (n - 1) % 6 + 1;
        }
        tab->setMatrixSchemes({m}, 0);
    }
};
}  // namespace

TEST_F(TabFixture, RangeChangeRebuildsTickedGroupsInTheFixedOrder)
{
    tick(GroupId::Odd);
    tick(GroupId::Sum);
    tick(GroupId::Ac);
    tick(GroupId::Ac, false);
    EXPECT_LT(find("统计数据|红球分析|奇数分析|奇数号码"), find("统计数据|红球分析|和值分析|和"));
    tab->CB_Analysis_StartChange(5, 2);
    const GridModel& g = tab->DetailModel;
    EXPECT_EQ(g.rowCount(), 4 + 2);
    EXPECT_EQ(find("统计数据|红球分析|和值分析|和"), 8);
    EXPECT_EQ(find("统计数据|红球分析|奇数分析|奇数号码"), 11);
    EXPECT_EQ(find("统计数据|红球分析|AC值分析|AC值"), -1);   // unticked groups are not rebuilt
    EXPECT_EQ(g.colCount(), 15);
    EXPECT_TRUE(box(GroupId::Sum)->isChecked());
    EXPECT_TRUE(tab->findChild<QTabWidget*>("PageCtrl_Analysis")->isEnabled());
}

// While a range change rebuilds the groups the option pages are disabled; under a box that a
// group raises they are enabled, and they are enabled when the change ends.
TEST_F(TabFixture, RangeChangeDisablesTheOptionPagesWhileGroupsFillButNotUnderABox)
{
    auto* pages = tab->findChild<QTabWidget*>("PageCtrl_Analysis");
    tick(GroupId::Sum);
    tick(GroupId::Odd);
    tick(GroupId::Frq);
    tab->findChild<QLineEdit*>("ed_analysis_frq")->setText(QString());   // 频次分布图 refuses: a box
    std::vector<std::pair<QString, bool>> seen;
    host.onStatus = [&](const QString& text) { seen.emplace_back(text, pages->isEnabled()); };
    bool enabledUnderBox = false;
    dialogs->onShown = [&](const ShownMessage&) { enabledUnderBox = pages->isEnabled(); };
    tab->CB_Analysis_StartChange(2, 8);
    auto enabledAt = [&](const char* text) {
        for (const auto& [t, enabled] : seen)
            if (t == QString::fromUtf8(text))
                return std::optional<bool>(enabled);
        return std::optional<bool>();
    };
    EXPECT_EQ(enabledAt("和值分析中..."), std::optional<bool>(false));
    EXPECT_EQ(enabledAt("奇数分析中..."), std::optional<bool>(false));
    ASSERT_EQ(dialogs->shown.size(), 1u);
    EXPECT_EQ(dialogs->shown[0].text, QStringLiteral("“期数”定义有误，请修改！"));
    EXPECT_TRUE(enabledUnderBox);
    EXPECT_TRUE(pages->isEnabled());
    EXPECT_EQ(find("统计数据|红球分析|和值分析|和"), 8);
}

TEST_F(TabFixture, ImportedColumnIsGoneAfterARangeChangeWhileItsBoxStaysTicked)
{
    const QString file = tmp.path() + "/data.txt";
    writeTextLines(file, {"甲", "乙"});
    dialogs->fileAnswers.push_back({true, file, 1});
    tick(GroupId::Custom);
    const int c = find("统计数据|红球分析|导入的数据");
    ASSERT_GE(c, 0);
    EXPECT_EQ(tab->DetailModel.cell(10, c), "乙");
    EXPECT_EQ(tab->DetailModel.cell(9, c), "甲");
    tab->CB_Analysis_StartChange(0, 9);
    EXPECT_EQ(find("统计数据|红球分析|导入的数据"), -1);
    EXPECT_TRUE(box(GroupId::Custom)->isChecked());
    // the path stays: a re-tick reads the same file without asking
    tick(GroupId::Custom, false);
    tick(GroupId::Custom);
    EXPECT_EQ(dialogs->fileDialogsShown, 1);
    EXPECT_GE(find("统计数据|红球分析|导入的数据"), 0);
}

TEST_F(TabFixture, NonNumericEditsGiveTheirMessage)
{
    tab->findChild<QLineEdit*>("ed_analysis_frq")->setText("");
    tick(GroupId::Frq);
    ASSERT_EQ(dialogs->shown.size(), 1u);
    EXPECT_EQ(dialogs->shown[0].text, "“期数”定义有误，请修改！");
    EXPECT_EQ(dialogs->shown[0].caption, "提示");
    EXPECT_EQ(find("统计数据|红球分析|频次分析|频次分布图|1"), -1);
    EXPECT_TRUE(box(GroupId::Frq)->isChecked());

    tab->findChild<QLineEdit*>("ED_analysis_hot2")->setText("");
    tick(GroupId::Hot);
    ASSERT_EQ(dialogs->shown.size(), 2u);
    EXPECT_EQ(dialogs->shown[1].text, "定义热号的次数不能为空！");
    EXPECT_EQ(find("统计数据|红球分析|冷热分析|热号|号码"), -1);
    // the frequency window renews on Enter once it is a number
    tab->findChild<QLineEdit*>("ed_analysis_frq")->setText("30");
    tab->ck_Analysis_frqClick();
    EXPECT_GE(find("统计数据|红球分析|频次分析|频次分布图|1"), 0);
}

TEST_F(TabFixture, SchemeAndExpressionGroupsWithoutOneSelected)
{
    tick(GroupId::ComArea);
    EXPECT_EQ(host.zoneManagers, 1);
    EXPECT_FALSE(box(GroupId::ComArea)->isChecked());
    tick(GroupId::Hlt);
    EXPECT_EQ(host.matrixManagers, 1);
    EXPECT_FALSE(box(GroupId::Hlt)->isChecked());
    tick(GroupId::Expression);
    ASSERT_EQ(dialogs->shown.size(), 1u);
    EXPECT_EQ(dialogs->shown[0].text, "没有任何可用的“表达式”！请先设置");
    EXPECT_EQ(host.expressionManagers, 1);
    EXPECT_FALSE(box(GroupId::Expression)->isChecked());
    EXPECT_EQ(tab->DetailModel.colCount(), 8);

    // with expressions and none chosen the first is used and recorded
    tab->setExpressions({"和", "差"}, {"①+②+③+④+⑤+⑥", "⑥-①"}, -1);
    tick(GroupId::Expression);
    EXPECT_EQ(find("统计数据|红球分析|表达式分析|和|变量替换后"), 8);
    EXPECT_EQ(IniFile(host.dir + "UserSet/Expression.txt").readInteger("Expression", "Used", 0), 1);
}

TEST_F(TabFixture, AnExpressionFromTheUsersFileIsShownAsTextInItsTooltip)
{
    // The formula is the user's text: a tooltip that looks like HTML must show its characters,
    // not load the picture it names.
    tab->setExpressions({"图"}, {"<img src=/some/file>"}, 0);
    tick(GroupId::Expression);
    const QString tip = tab->findChild<QComboBox*>("CB_Analysis_Expression")->toolTip();
    EXPECT_TRUE(tip.contains("&lt;img src=/some/file&gt;")) << tip.toStdString();
    EXPECT_FALSE(tip.contains("<img"));
}

TEST_F(TabFixture, SchemesWithNoneSelectedUseTheFirst)
{
    ZoneSchemeData z;
    z.name = "两区";
    z.areaCount = 2;
    z.areaNos[1] = "1-16";
    z.areaNos[2] = "17-33";
    tab->setZoneSchemes({z}, -1);
    tick(GroupId::ComArea);
    EXPECT_TRUE(box(GroupId::ComArea)->isChecked());
    EXPECT_EQ(tab->findChild<QComboBox*>("CB_Analysis_ComArea")->currentIndex(), 0);
    EXPECT_EQ(find("统计数据|红球分析|自定义分析|两区||开出号码"), 8);
    // the shell is told the first is in use (it records it in the file)
    EXPECT_EQ(host.zonesChosen, std::vector<int>{0});
    EXPECT_EQ(host.zoneManagers, 0);
}

// The links of the 高级 sheet: the three 设置... open their managers and carry their hints; 使用
// opens the zone manager; 分布 opens the distribution view of the chosen matrix scheme, or says
// that there is none.
TEST_F(TabFixture, SchemeLinksOpenTheirWindows)
{
    struct Case {
        const char* name;
        const char* caption;
        const char* hint;
        int FakeHost::*count;
    } cases[] = {
        {"LB_Analysis_ComAreaSet", "设置...", "打开自定义区间管理窗口并进行选择", &FakeHost::zoneManagers},
        {"LB_Analysis_HLTSet", "设置...", "打开行列图管理窗口并进行选择", &FakeHost::matrixManagers},
        {"LB_Analysis_ExpressionSet", "设置...", "打开表达式管理窗口并进行选择", &FakeHost::expressionManagers},
        {"LB_Analysis_ComArea", "使用", "", &FakeHost::zoneManagers},
    };
    for (const Case& c : cases) {
        auto* link = tab->findChild<QLabel*>(c.name);
        ASSERT_NE(link, nullptr) << c.name;
        EXPECT_EQ(QTextDocumentFragment::fromHtml(link->text()).toPlainText(), QString::fromUtf8(c.caption)) << c.name;
        EXPECT_EQ(link->toolTip(), QString::fromUtf8(c.hint)) << c.name;
        const int before = host.*c.count;
        emit link->linkActivated("#");
        EXPECT_EQ(host.*c.count, before + 1) << c.name;
    }
    auto* spread = tab->findChild<QLabel*>("LB_Analysis_HLT");
    ASSERT_NE(spread, nullptr);
    EXPECT_EQ(spread->toolTip(), "查看此方案的历史分布情况");
    emit spread->linkActivated("#");   // no matrix scheme
    ASSERT_EQ(dialogs->shown.size(), 1u);
    EXPECT_EQ(dialogs->shown[0].text, "未能检查到可用行列图方案");
    EXPECT_EQ(dialogs->shown[0].caption, "提示");
    EXPECT_EQ(dialogs->shown[0].icon, MsgIcon::Information);
    EXPECT_TRUE(host.matrixViews.empty());
    MatrixSchemeData a, b;
    a.name = "甲";
    b.name = "乙";
    for (MatrixSchemeData* m : {&a, &b}) {
        m->colCount = m->rowCount = 6;
        for (int n = 1; n <= 33; ++n) {
            m->row[size_t(n)] = (n - 1) / 6 + 1;
            m->col[size_t(n)] = (n - 1) % 6 + 1;
        }
    }
    tab->setMatrixSchemes({a, b}, 1);
    emit spread->linkActivated("#");
    EXPECT_EQ(host.matrixViews, std::vector<int>{2});
    EXPECT_EQ(dialogs->shown.size(), 1u);
}

TEST_F(TabFixture, EmptyNumberGroupBuildsNothing)
{
    box(GroupId::List)->setChecked(true);
    tab->groupClick(GroupId::List);
    EXPECT_EQ(host.status.back(), "自定义号码组合中未读取到有效的号码数据。");
    EXPECT_EQ(tab->DetailModel.colCount(), 8);
    tab->findChild<QLineEdit*>("ed_AnalysisList")->setText("1 2 3");
    tab->groupClick(GroupId::List);
    EXPECT_EQ(tab->DetailModel.colCount(), 8 + 14);
}

TEST_F(TabFixture, EveryGroupOnTheFullRangeAndAnEmptyTable)
{
    tab->findChild<QLineEdit*>("ed_AnalysisList")->setText("1 2 3");
    for (const GroupInfo& info : GroupCatalogue())
        if (info.id != GroupId::Custom && info.id != GroupId::Expression && info.id != GroupId::ComArea &&
            info.id != GroupId::Hlt)
            tick(info.id);
    const int cols = tab->DetailModel.colCount();
    EXPECT_GT(cols, 250);
    tab->CB_Analysis_StartChange(0, 9);
    EXPECT_EQ(tab->DetailModel.colCount(), cols);
    tables.Balls.clear();
    BuildStateTables(tables);
    tab->CB_Analysis_StartChange(0, 0);
    EXPECT_EQ(tab->DetailModel.rowCount(), 2);
    EXPECT_EQ(tab->DetailModel.colCount(), cols);
}

// Where the grid's cursor goes when a box shows its group, for a group just appended and for one
// found again: the group's first or last column or the column left as it was (-), the average
// row or the row left as it was (-). The cursor stands at row 3, column 2 before each tick.
TEST_F(TabFixture, EachGroupPutsTheCursorWhereItsRuleSays)
{
    const QString file = tmp.path() + "/data.txt";
    writeTextLines(file, {"甲", "乙"});
    tab->findChild<QLineEdit*>("ED_Analysis_Custom")->setText(file);
    tab->findChild<QLineEdit*>("ed_AnalysisList")->setText("1 2 3");
    giveSchemes();
    auto* view = tab->findChild<GridView*>("ESG_Detail");
    ASSERT_NE(view, nullptr);
    const int average = 11;

    struct Case {
        GroupId id;
        const char* appended;   // column (F first, L last, - kept) and row (A average, - kept)
        const char* found;
    } cases[] = {
        {GroupId::Sum, "LA", "FA"},        {GroupId::Odd, "LA", "FA"},       {GroupId::Even, "LA", "FA"},
        {GroupId::Prime, "LA", "FA"},      {GroupId::End, "LA", "FA"},       {GroupId::Link, "LA", "FA"},
        {GroupId::Constant, "LA", "FA"},   {GroupId::Ac, "LA", "FA"},        {GroupId::Spaces, "LA", "FA"},
        {GroupId::Like, "LA", "FA"},       {GroupId::Yl, "LA", "FA"},        {GroupId::Zf, "LA", "FA"},
        {GroupId::Funny, "-A", "F-"},      {GroupId::List, "FA", "FA"},      {GroupId::Hot, "LA", "FA"},
        {GroupId::Area, "LA", "FA"},       {GroupId::Div, "LA", "FA"},       {GroupId::EndYl, "LA", "FA"},
        {GroupId::ComArea, "-A", "-A"},    {GroupId::Hlt, "-A", "-A"},       {GroupId::Expression, "FA", "FA"},
        {GroupId::Frq, "F-", "F-"},        {GroupId::Custom, "--", "F-"},    {GroupId::BOe, "LA", "FA"},
        {GroupId::BPrime, "LA", "FA"},     {GroupId::BYl, "LA", "FA"},       {GroupId::BZf, "LA", "FA"},
        {GroupId::BArea, "-A", "FA"},      {GroupId::BDiv, "-A", "FA"},      {GroupId::BFrq, "F-", "F-"},
    };
    for (const Case& c : cases) {
        const char* name = groupInfo(c.id).box;
        const int first = tab->DetailModel.colCount();
        view->setCurrentCell(3, 2);
        tick(c.id);
        const int last = tab->DetailModel.colCount() - 1;
        ASSERT_GE(last, first) << name;
        auto expect = [&](const char* rule, const char* when) {
            const int col = rule[0] == 'F' ? first : rule[0] == 'L' ? last : 2;
            const int row = rule[1] == 'A' ? average : 3;
            EXPECT_EQ(view->currentCol(), col) << name << " " << when;
            EXPECT_EQ(view->currentRow(), row) << name << " " << when;
        };
        expect(c.appended, "appended");
        tick(c.id, false);
        view->setCurrentCell(3, 2);
        tick(c.id);
        expect(c.found, "found");
    }
}

// The texts each group writes into the status bar on its way, for a group just appended and for
// one found again (the groups whose steps name more than the header, working and done texts).
TEST_F(TabFixture, GroupsWriteTheStatusTextsOfTheirSteps)
{
    giveSchemes();
    tab->findChild<QLineEdit*>("ed_AnalysisList")->setText("1 2 3");
    const QString header = "初始化表头...";
    const QString nextDraw = "下期热号11个： 1 2 3 10 11 14 20 21 25 30 33 温号12个： 4 5 6 7 8 9 12 15 19 27 31 32 "
                             "冷号10个： 13 16 17 18 22 23 24 26 28 29";
    struct Case {
        GroupId id;
        QStringList appended;
        QStringList found;
    } cases[] = {
        {GroupId::Expression,
         {header, "正在创建表达式分析所需要的新列……", "『和』分析中……", "分析完成！"},
         {header, "正在更新表达式分析所需要的新列……", "『和』分析中……", "分析完成！"}},
        {GroupId::Frq,
         {header, "正在创建频次分析所需的新列...", "创建频次分析所需的新列...完成...开始频次分析...", "频次分布分析中...",
          "频次分析完成"},
         {header, "频次分布分析中...", "频次分析完成"}},
        {GroupId::Funny, {header, "正在创建奇异号分析所需要的新列...请稍候", "奇异号分析中...", "分析完成！"}, {header}},
        {GroupId::Hlt,
         {header, "正在创建『矩阵』分析所需要的新列……列较多，请等待", "『矩阵』分析中……", "分析完成！"},
         {header, "正在更新『矩阵』所需要的列……列较多，请等待", "『矩阵』分析中……", "分析完成！"}},
        {GroupId::ComArea,
         {header, "正在创建自定义分析所需要的新列……", "『两区』分析中...", "分析完成！"},
         {header, "正在更新自定义分析所需要的新列……", "『两区』分析中...", "分析完成！"}},
        {GroupId::BFrq,
         {"正在创建蓝球频率分布图所需的新列...", "正在创建蓝球频率分布图所需的新列...完成...开始频次分析...", "频次分析完成"},
         {"频次分析完成"}},
        {GroupId::Constant, {header, "正在创建恒值号分析所需要的新列...请稍候", "恒值号分析中...", "恒值号分析完成！"}, {header}},
        // 冷热分析 says no header, and its done text before the classes for the next draw.
        {GroupId::Hot, {"冷热分析中...", "号码冷热分析完成！", nextDraw}, {"冷热分析中...", "号码冷热分析完成！", nextDraw}},
        // 码组分析 says the header while it adds its columns, not when it finds them.
        {GroupId::List, {header, "码组分析中...", "自定号码组合分析完成"}, {"码组分析中...", "自定号码组合分析完成"}},
        // The blue zones and remainders say it when they find their columns, not when they add them.
        {GroupId::BArea, {"蓝球区间分析中...", "蓝球区间分析完成！"}, {header, "蓝球区间分析中...", "蓝球区间分析完成！"}},
        {GroupId::BDiv, {"蓝球余数分析中...", "蓝球余数分析完成！"}, {header, "蓝球余数分析中...", "蓝球余数分析完成！"}},
    };
    for (const Case& c : cases) {
        host.status.clear();
        tick(c.id);
        EXPECT_EQ(host.status, c.appended) << groupInfo(c.id).box;
        tick(c.id, false);
        host.status.clear();
        tick(c.id);
        EXPECT_EQ(host.status, c.found) << groupInfo(c.id).box;
    }
}

// A number too large for an integer in 码组分析's list or its ignore list, or in the chosen zone
// scheme, ends that group alone: a range change says it once, keeps every box ticked and builds
// the other groups (those after it among them) in their places; the option pages stay in use.
TEST_F(TabFixture, ANumberNoIntegerHoldsEndsOnlyItsOwnGroupInARangeChange)
{
    const QString tooLarge = "99999999999";
    struct Case {
        const char* what;
        std::function<void()> spoil;
        GroupId failing;
    } cases[] = {
        {"list", [&] { tab->findChild<QLineEdit*>("ed_AnalysisList")->setText("1 2 " + tooLarge); }, GroupId::List},
        {"ignore list", [&] { tab->findChild<QLineEdit*>("ED_AnalysisList2")->setText("33 " + tooLarge); }, GroupId::List},
        {"zone scheme",
         [&] {
             ZoneSchemeData z;
             z.name = "坏区";
             z.areaCount = 2;
             z.areaNos[1] = "1-16";
             z.areaNos[2] = "17 " + tooLarge;
             tab->setZoneSchemes({z}, 0);
         },
         GroupId::ComArea},
    };
    const GroupId others[] = {GroupId::Sum, GroupId::Funny, GroupId::Expression, GroupId::Frq, GroupId::BFrq};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        tab = std::make_unique<NumberAnalysisTab>(tables, host);
        tab->CB_Analysis_StartChange(0, 9);
        dialogs->shown.clear();
        giveSchemes();
        tab->findChild<QLineEdit*>("ed_AnalysisList")->setText("1 2 3");
        for (GroupId id : others)
            tick(id);
        tick(c.failing);
        ASSERT_TRUE(dialogs->shown.empty());
        c.spoil();
        for (int turn = 1; turn <= 2; ++turn) {
            dialogs->shown.clear();
            tab->CB_Analysis_StartChange(turn, 9);
            ASSERT_EQ(dialogs->shown.size(), 1u) << turn;
            EXPECT_EQ(dialogs->shown[0].text, "“" + tooLarge + "”不是有效的整数");
            EXPECT_EQ(dialogs->shown[0].caption, "Corvane");
            EXPECT_EQ(dialogs->shown[0].icon, MsgIcon::Error);
            EXPECT_EQ(tab->DetailModel.rowCount(), 10 - turn + 2);
            for (GroupId id : others) {
                EXPECT_TRUE(box(id)->isChecked()) << groupInfo(id).box << " " << turn;
                const ColumnGroups::GroupSpec spec = MakeGroupSpec(id, tables, tab->currentOptions());
                const int at = spec.byPart ? ColumnGroups::findGroupContaining(tab->DetailModel, spec.key, 0) : find(spec.key);
                EXPECT_GE(at, 8) << groupInfo(id).box << " " << turn;
            }
            EXPECT_TRUE(box(c.failing)->isChecked()) << turn;
            EXPECT_TRUE(tab->findChild<QTabWidget*>("PageCtrl_Analysis")->isEnabled()) << turn;
            EXPECT_FALSE(tab->busy());
        }
        // 码组分析 reads both lists before it adds a column.
        if (c.failing == GroupId::List) {
            EXPECT_EQ(find("统计数据|自定号码组分析|中出号码"), -1);
        }
    }
}
