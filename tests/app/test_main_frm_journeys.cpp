// Journeys through the real main window as a user makes them: menu items chosen through their
// QAction found by caption in the menu bar, buttons, boxes, tabs and grid cells clicked and text
// typed with QTest on the real widgets, every box and file dialog answered through the dialog
// layer. A zone scheme, a matrix scheme and an expression are made in their managers and used in
// 过滤 and in 号码分析; Ctrl+S in a grid saves once; the bet-list buttons write and read files.
#include "main_window_fixture.h"
#include "analysis/NumberAnalysisTab.h"
#include "app/AnalysisAdapter.h"
#include "app/BetsAdapter.h"
#include "app/FilterAdapter.h"
#include "app/MainFrm.h"
#include "bets/BetFiles.h"
#include "bets/BetListCommands.h"
#include "bets/BetListWindows.h"
#include "bets/CastListPanel.h"
#include "bets/PadsPanel.h"
#include "filter/ComAreaFrm.h"
#include "filter/ExpressionFrm.h"
#include "filter/FilterTab.h"
#include "filter/HLTFrm.h"
#include "platform/GridView.h"
#include "platform/TextFile.h"

#include "corvane_config.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QListWidget>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTabWidget>
#include <functional>
#include <set>

namespace {

// Picks the reds and the blue on the pads and presses 投注.
void cast(TMainFrm& w, const std::set<int>& reds, int blue)
{
    TPadsPanel& pads = w.pads();
    for (int n = 1; n <= 33; ++n)
        if (pads.Selection.red[size_t(n)] != (reds.count(n) > 0))
            QTest::mouseClick(redBall(w, n), Qt::LeftButton);
    for (int b = 1; b <= 16; ++b)
        if (pads.Selection.blue[size_t(b)] != (b == blue))
            QTest::mouseClick(blueBall(w, b), Qt::LeftButton);
    click(w.filter().tab()->findChild<QPushButton*>(QStringLiteral("Btn_Cast")));
}

// The bets of the list whose six reds pass `keep`.
size_t countBets(TMainFrm& w, const std::function<bool(const std::vector<int>&)>& keep)
{
    size_t n = 0;
    for (const QString& line : w.castItems().texts()) {
        std::vector<int> reds;
        for (int k = 0; k < 6; ++k)
            reds.push_back(line.mid(3 * k, 2).toInt());
        if (keep(reds))
            ++n;
    }
    return n;
}

int inSet(const std::vector<int>& reds, const std::set<int>& set)
{
    int n = 0;
    for (int r : reds)
        n += set.count(r) ? 1 : 0;
    return n;
}

// The filter tab's page, shown by a click on its tab; the condition box ticked by a click.
void tickCondition(TMainFrm& w, const QString& page, const char* box)
{
    FilterTab* tab = w.filter().tab();
    auto* pages = tab->findChild<QTabWidget*>(QStringLiteral("PageCtrl_Filter"));
    reveal(pages);
    clickTab(pages, page);
    auto* b = tab->findChild<QAbstractButton*>(QString::fromLatin1(box));
    clickBox(b);
    ASSERT_TRUE(b->isChecked()) << box;
}

// 号码分析, sheet 高级: the group's box ticked by a click; the grid then holds a column whose title
// has `title` in it.
void tickAnalysisGroup(TMainFrm& w, GroupId id, const QString& title)
{
    clickTab(mainPages(w), QStringLiteral("号码分析"));
    NumberAnalysisTab* tab = w.analysis().tab();
    clickTab(namedControl<QTabWidget>(tab, "PageCtrl_Analysis"), QStringLiteral("高级"));
    auto* box = namedControl<QCheckBox>(tab, groupInfo(id).box);
    clickBox(box);
    EXPECT_TRUE(box->isChecked());
    int found = -1;
    for (int c = 0; c < tab->DetailModel.colCount() && found < 0; ++c)
        if (tab->DetailModel.columnTitle(c).contains(title))
            found = c;
    EXPECT_GE(found, 8) << title.toStdString();
}

QWidget* openManager(TMainFrm& w, const char* item)
{
    QAction* a = menuItem(w, QStringLiteral("增强功能(&M)"), QString::fromUtf8(item));
    EXPECT_NE(a, nullptr) << item;
    if (!a)
        return nullptr;
    a->trigger();
    QWidget* m = w.filter().manager();
    expectUsableOverMainWindow(m, item);
    return m;
}

}   // namespace

// A zone scheme typed into 自定义区间管理 filters the bet list with 自定义区间过滤一 and builds the
// 自定义分析 columns of 号码分析.
TEST(Journeys, AZoneSchemeMadeInItsManagerFiltersAndAnalyses)
{
    OpenMainWindow s;
    TMainFrm& w = *s.w;
    auto* z = qobject_cast<TComAreaFrm*>(openManager(w, "自定义区间管理"));
    ASSERT_NE(z, nullptr);
    type(namedControl<QComboBox>(z, "CB_AreaScheme")->lineEdit(), QStringLiteral("三区"));
    const std::set<int> zone1 = {1, 2, 3, 7, 8};
    for (int r = 0; r < 10; ++r) {
        auto* name = namedControl<QLineEdit>(z, QStringLiteral("ZoneNameEdit%1").arg(r + 1));
        if (!name->isVisible())
            continue;
        type(name, QStringLiteral("区%1").arg(r + 1));
        type(namedControl<QLineEdit>(z, QStringLiteral("ZoneNosEdit%1").arg(r + 1)),
             r == 0 ? QStringLiteral("1 2 3 7 8") : QStringLiteral("%1 %2").arg(2 * r + 20).arg(2 * r + 21));
    }
    click(namedControl<QPushButton>(z, "Btn_Save"));
    z->close();
    ASSERT_EQ(w.schemes().ComAreaFilters.size(), 2u);
    EXPECT_EQ(w.schemes().ComAreaFilters[1].Name, QStringLiteral("三区"));

    cast(w, {1, 2, 3, 4, 5, 6, 7, 8}, 1);
    ASSERT_EQ(w.castItems().size(), 28u);
    const size_t expected = countBets(w, [&](const std::vector<int>& reds) { return inSet(reds, zone1) <= 3; });
    ASSERT_GT(expected, 0u);
    ASSERT_LT(expected, 28u);
    tickCondition(w, QStringLiteral("增强过滤"), "ck_Filter_ComArea1");
    auto* scheme = qobject_cast<QComboBox*>(namedControl(w.filter().tab(), QStringLiteral("CB_Filter_ComArea1_Name")));
    ASSERT_NE(scheme, nullptr);
    EXPECT_EQ(scheme->currentText(), QStringLiteral("三区"));
    click(w.filter().tab()->findChild<QPushButton*>(QStringLiteral("Btn_Filter")));
    EXPECT_EQ(w.castItems().size(), expected);
    EXPECT_EQ(namedControl<QListWidget>(w.bets().castPanel(), "CastList")->count(), int(expected));

    tickAnalysisGroup(w, GroupId::ComArea, QStringLiteral("自定义分析|三区|区1"));
    EXPECT_TRUE(w.close());
}

// The built-in matrix scheme saved in 行列图(矩阵)管理 filters with 行列图过滤一 (row 1, 0 to 3 of
// the reds) and builds the 行列图分析 columns.
TEST(Journeys, AMatrixSchemeMadeInItsManagerFiltersAndAnalyses)
{
    OpenMainWindow s;
    TMainFrm& w = *s.w;
    auto* m = qobject_cast<THLTFrm*>(openManager(w, "行列图(矩阵)管理"));
    ASSERT_NE(m, nullptr);
    click(m->findChild<QPushButton*>(QStringLiteral("Btn_Save")));
    m->close();
    ASSERT_EQ(w.schemes().HLTFilters.size(), 2u);
    const QString name = w.schemes().HLTFilters[1].Name;
    EXPECT_EQ(name, QStringLiteral("常规矩阵"));

    cast(w, {1, 2, 3, 4, 7, 8, 9, 10}, 1);
    ASSERT_EQ(w.castItems().size(), 28u);
    const std::set<int> row1 = {1, 2, 3, 4, 5, 6};
    const size_t expected = countBets(w, [&](const std::vector<int>& reds) { return inSet(reds, row1) <= 3; });
    ASSERT_GT(expected, 0u);
    ASSERT_LT(expected, 28u);
    tickCondition(w, QStringLiteral("增强过滤"), "ck_Filter_HLT1");
    click(w.filter().tab()->findChild<QPushButton*>(QStringLiteral("Btn_Filter")));
    EXPECT_EQ(w.castItems().size(), expected);

    tickAnalysisGroup(w, GroupId::Hlt, QStringLiteral("(矩阵)分析|") + name);
    EXPECT_TRUE(w.close());
}

// An expression typed into 自定义表达式管理 filters with 表达式过滤 (its value between two bounds)
// and builds the 表达式分析 columns.
TEST(Journeys, AnExpressionMadeInItsManagerFiltersAndAnalyses)
{
    OpenMainWindow s;
    TMainFrm& w = *s.w;
    auto* e = qobject_cast<TexpressionFrm*>(openManager(w, "自定义表达式管理"));
    ASSERT_NE(e, nullptr);
    type(namedControl<QLineEdit>(e, "Ed_Name"), QStringLiteral("首二和"));
    type(namedControl<QLineEdit>(e, "Ed_Expression"), QStringLiteral("①+②"));
    click(e->findChild<QPushButton*>(QStringLiteral("Btn_Save")));
    e->close();
    ASSERT_EQ(w.schemes().ExpressionNames, QStringList{QStringLiteral("首二和")});

    cast(w, {1, 2, 3, 4, 5, 6, 7, 8}, 1);
    const size_t expected = countBets(w, [](const std::vector<int>& reds) { return reds[0] + reds[1] <= 5; });
    ASSERT_GT(expected, 0u);
    ASSERT_LT(expected, 28u);
    tickCondition(w, QStringLiteral("自定义一"), "ck_Filter_Expression");
    FilterTab* tab = w.filter().tab();
    auto* formula = qobject_cast<QComboBox*>(namedControl(tab, QStringLiteral("CB_Filter_Expression")));
    ASSERT_NE(formula, nullptr);
    EXPECT_EQ(formula->currentText(), QStringLiteral("首二和"));
    clickBox(qobject_cast<QAbstractButton*>(namedControl(tab, QStringLiteral("ck_filter_Expression_between"))));
    type(namedControl(tab, QStringLiteral("ed_filter_minExpression")), QStringLiteral("0"));
    type(namedControl(tab, QStringLiteral("ed_filter_maxExpression")), QStringLiteral("5"));
    click(tab->findChild<QPushButton*>(QStringLiteral("Btn_Filter")));
    EXPECT_EQ(w.castItems().size(), expected);

    tickAnalysisGroup(w, GroupId::Expression, QStringLiteral("表达式分析|首二和"));
    EXPECT_TRUE(w.close());
}

// Ctrl+S in the 号码分析 grid, after a click on a cell: one save dialog, one file, one success box.
TEST(Journeys, CtrlSInAGridSavesOnce)
{
    OpenMainWindow s;
    TMainFrm& w = *s.w;
    clickTab(mainPages(w), QStringLiteral("号码分析"));
    auto* grid = namedControl<GridView>(w.analysis().tab(), "ESG_Detail");
    ASSERT_TRUE(grid->isVisible());
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, QPoint(20, 70));
    const QString path = s.folder.path() + "grid.txt";
    s.dlg->fileAnswers.push_back({true, path, 1});
    QTest::keyClick(grid->viewport(), Qt::Key_S, Qt::ControlModifier);
    QCoreApplication::processEvents();
    EXPECT_EQ(s.dlg->fileDialogsShown, 1);
    EXPECT_TRUE(QFile::exists(path));
    int done = 0;
    for (const ShownMessage& m : s.dlg->shown)
        done += m.text == QStringLiteral("已经成功将分析数据导出到文件中！") ? 1 : 0;
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(w.close());
}

// The bet-list buttons above the list: 保存列表, 清空列表, 载入列表, 加入, 导出列表 and 对奖, each
// answered through the scripted file dialog; the menus list their items in their order.
TEST(Journeys, TheBetListButtonsWriteAndReadFiles)
{
    OpenMainWindow s;
    TMainFrm& w = *s.w;
    TCastListPanel* panel = w.bets().castPanel();
    auto button = [panel](const char* name) { return namedControl<QPushButton>(panel, name); };
    cast(w, {1, 2, 3, 4, 5, 6, 7, 8}, 1);
    ASSERT_EQ(w.castItems().size(), 28u);
    for (const char* name :
         {"Btn_listDel", "Btn_listClear", "Btn_listSave", "Btn_listLoad", "Btn_ListAdd", "Btn_ListExport", "Btn_listChk"}) {
        QPushButton* b = button(name);
        EXPECT_TRUE(b->isVisible() && b->isEnabled()) << b->text().toStdString();
        EXPECT_LE(b->geometry().right(), panel->width()) << b->text().toStdString();
    }
    EXPECT_EQ(button("Btn_ListAdd")->toolTip(), QStringLiteral("加入投注列表，与当前投注列表合并"));
    EXPECT_EQ(button("Btn_listChk")->toolTip(), QStringLiteral("检索投注列表的中奖情况，以『开奖号码』区中显示的号码为基准"));

    // 保存列表
    const QString list = s.folder.path() + "list.txt";
    s.dlg->fileAnswers.push_back({true, list, 1});
    click(button("Btn_listSave"));
    w.bets().listCommands()->waitForSave();
    QCoreApplication::processEvents();
    EXPECT_EQ(s.dlg->fileDialogs.back().filters, QStringList{QStringLiteral("文本文件(*.txt)")});
    EXPECT_EQ(readTextLines(list).size(), 28);
    // 清空列表, then 载入列表
    click(button("Btn_listClear"));
    EXPECT_EQ(w.castItems().size(), 0u);
    s.dlg->fileAnswers.push_back({true, list, 1});
    click(button("Btn_listLoad"));
    EXPECT_EQ(s.dlg->fileDialogs.back().filters, QStringList{QStringLiteral("投注列表(.txt)")});
    EXPECT_EQ(w.castItems().size(), 28u);
    // 加入, keeping repeated bets
    s.dlg->fileAnswers.push_back({true, list, 1});
    s.dlg->messageAnswers.push_back(BtnNo);
    click(button("Btn_ListAdd"));
    EXPECT_EQ(w.castItems().size(), 56u);
    // 导出列表: the export window, 直接保存, 确定
    click(button("Btn_ListExport"));
    auto* exporter = w.findChild<TExportListFrm*>();
    ASSERT_NE(exporter, nullptr);
    EXPECT_TRUE(exporter->isVisible());
    const QString exported = s.folder.path() + "exported.txt";
    s.dlg->fileAnswers.push_back({true, exported, 1});
    click(namedControl<QPushButton>(exporter, "Btn_Export"));
    w.bets().listCommands()->waitForSave();
    QCoreApplication::processEvents();
    EXPECT_EQ(readTextLines(exported).size(), 56);
    exporter->close();
    // 对奖: the prize check over the main window
    click(button("Btn_listChk"));
    auto* check = w.findChild<TchkFrm*>();
    ASSERT_NE(check, nullptr);
    EXPECT_TRUE(check->isVisible() && check->isEnabled());
    click(namedControl<QPushButton>(check, "BitBtn1"));
    EXPECT_NE(namedControl<QLabel>(check, "LB_1")->text(), QStringLiteral("未检索"));
    check->close();

    // The menus in their order.
    QStringList castMenu;
    for (QAction* top : w.menuBar()->actions())
        if (top->text() == QStringLiteral("投注管理(&L)"))
            for (QAction* a : top->menu()->actions())
                castMenu << (a->isSeparator() ? QStringLiteral("-") : a->text());
    EXPECT_EQ(castMenu.join(' ').toStdString(), "删除 清空 保存 载入... 加入... 导出... 替换蓝球 复制 - 对奖 - 选号 过滤 - 矩阵公式");
    QStringList popup;
    for (QAction* a : namedControl<QMenu>(&w, "PM_ListMenu")->actions())
        popup << (a->isSeparator() ? QStringLiteral("-") : a->text());
    EXPECT_EQ(popup.join(' ').toStdString(),
              "详细分析 矩阵分布 批量过滤 红球统计 列表缩水 - 载入... 加入... 清空 保存 - 蓝球替换/新增 - 全选 反选 删除 复制 复制(空格) - 导出...");
    EXPECT_TRUE(w.close());
}

// No invented address or contact: with none set at build time, 访问网站, 帮助文档, 问题反馈, 投注合买
// and 下期推荐 say so and open nothing, and the about window names no contact.
TEST(Journeys, TheMakersPagesSayWhenNoneIsSet)
{
    const bool set = !QStringLiteral(CORVANE_URL_HOME CORVANE_URL_HELP CORVANE_URL_GUESTBOOK CORVANE_URL_ONLINE
                                         CORVANE_URL_FORECAST CORVANE_SUPPORT_MAIL CORVANE_SUPPORT_QQ)
                          .isEmpty();
    if (set)
        GTEST_SKIP() << "the build set addresses";
    UrlCatcher urls;
    OpenMainWindow s;
    TMainFrm& w = *s.w;
    const struct {
        const char* menu;
        const char* item;
        const char* says;
    } cases[] = {
        {"帮助(&H)", "访问网站", "未设置网站地址。"},
        {"帮助(&H)", "帮助文档", "未设置帮助文档的网址。"},
        {"帮助(&H)", "问题反馈", "未设置问题反馈的网址。"},
        {nullptr, "投注合买(&O)", "未设置投注合买的网址。"},
        {nullptr, "下期推荐(&Q)", "未设置下期推荐的网址。"},
    };
    for (const auto& c : cases) {
        QAction* a = nullptr;
        if (c.menu)
            a = menuItem(w, QString::fromUtf8(c.menu), QString::fromUtf8(c.item));
        else
            for (QAction* top : w.menuBar()->actions())
                if (top->text() == QString::fromUtf8(c.item))
                    a = top;
        ASSERT_NE(a, nullptr) << c.item;
        s.dlg->shown.clear();
        a->trigger();
        ASSERT_EQ(s.dlg->shown.size(), 1u) << c.item;
        EXPECT_EQ(s.dlg->shown[0].text, QString::fromUtf8(c.says));
        EXPECT_EQ(s.dlg->shown[0].caption, QStringLiteral("提示"));
    }
    EXPECT_TRUE(urls.opened.isEmpty());
    menuItem(w, QStringLiteral("帮助(&H)"), QStringLiteral("关于..."))->trigger();
    auto* support = w.findChild<QLabel*>();
    for (QLabel* l : w.findChildren<QLabel*>())
        if (l->text().startsWith(QStringLiteral("技术支持")))
            support = l;
    ASSERT_NE(support, nullptr);
    EXPECT_EQ(support->text(), QStringLiteral("技术支持：未设置"));
    for (QLabel* l : w.findChildren<QLabel*>())
        EXPECT_FALSE(l->isVisible() && l->text().contains(QStringLiteral("example"))) << l->text().toStdString();
    EXPECT_TRUE(w.close());
}
