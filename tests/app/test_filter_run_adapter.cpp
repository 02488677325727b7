// The filter run and its windows in the real main window: 过滤条件验证 of the filter tab opens a
// check window on the main window's draws (another each press); the batch window opens over a
// non-empty list, filters it with an undo step, and gives the main window back when it closes; a
// box shown while the run works comes over an enabled main window whose tabs and menus take no
// input.
#include "main_window_fixture.h"
#include "app/FilterRunAdapter.h"
#include "app/BetsAdapter.h"
#include "app/FilterAdapter.h"
#include "app/MainFrm.h"
#include "bets/BetListCommands.h"
#include "bets/PadsPanel.h"
#include "platform/IniFile.h"
#include "draws/InsertModifyFrm.h"
#include "draws/InOutFrm.h"
#include "filter/BatchFilterFrm.h"
#include "filter/ConditionCheckFrm.h"
#include "filter/FilterRun.h"
#include "filter/FilterTab.h"
#include "filter/SchemeStore.h"
#include "platform/GridModel.h"
#include "platform/GridView.h"
#include "platform/TextFile.h"
#include "platform/Dialogs.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <gtest/gtest.h>
#include <chrono>
#include <functional>
#include <thread>
#include <tuple>

TEST(FilterRunAdapter, TheFilterTabButtonOpensACheckWindowPerPress)
{
    MainWindowOverFolder s;
    ASSERT_TRUE(s.create());
    TMainFrm& w = *s.w;
    w.FormShow();
    QPushButton* check = w.filter().tab()->findChild<QPushButton*>("Btn_filterChk");
    ASSERT_TRUE(check->isEnabled());
    check->click();
    check->click();
    const auto windows = w.findChildren<TFilterchkFrm*>();
    ASSERT_EQ(windows.size(), 2);
    TFilterchkFrm* c = windows.back();
    EXPECT_EQ(namedControl<QComboBox>(c, "ComboBox1")->currentText(), "2005002");
    EXPECT_EQ(namedControl<QLabel>(c, "LB_Red")->text(), "08 09 10 11 12 13 ");
    EXPECT_TRUE(w.isEnabled());   // the main window stays usable

    // the user's matrix schemes, looked up by name when the check runs
    HLTFilter m = BuiltInMatrixScheme();
    m.Name = "方阵";
    w.schemes().HLTFilters.push_back(m);
    const QString path = s.folder.path() + "c.txt";
    writeTextLines(path, {"[行列图一]", "启用=Yes", "方案=方阵", "行=--", "列=1", "最小=0", "最大=6"});
    namedControl<QLineEdit>(c, "Edit1")->setText(path);
    c->BitBtn2Click();
    EXPECT_TRUE(s.dlg->shown.empty());
    EXPECT_EQ(namedControl<GridView>(c, "ExtStringGrid1")->model()->cell(1, 1), "行列图：方阵");
    EXPECT_EQ(namedControl<GridView>(c, "ExtStringGrid1")->model()->cell(1, 6), "√");
}

// 过滤条件验证's "..." shows the main window's open dialog where its file commands last left it:
// in the program folder at first, then in the folder of the bet list last saved.
TEST(FilterRunAdapter, TheCheckWindowsOpenDialogStartsWhereTheFileCommandsLeftIt)
{
    OpenMainWindow s;
    TMainFrm& w = *s.w;
    w.filter().tab()->findChild<QPushButton*>("Btn_filterChk")->click();
    TFilterchkFrm* c = w.findChildren<TFilterchkFrm*>().back();
    namedControl<QPushButton>(c, "BitBtn1")->click();
    ASSERT_FALSE(s.dlg->fileDialogs.empty());
    EXPECT_EQ(s.dlg->fileDialogs.back().title, QStringLiteral("选择过滤条件文件"));
    EXPECT_EQ(QDir(s.dlg->fileDialogs.back().dir), QDir(w.appDir()));

    castRedsOneToEightBlueOne(w);
    const QString lists = s.folder.path() + "lists";
    ASSERT_TRUE(QDir().mkpath(lists));
    s.dlg->fileAnswers.push_back({true, lists + "/mine.txt", 1});
    namedControl<QPushButton>(&w, "Btn_listSave")->click();   // 保存 of the bet list
    w.bets().listCommands()->waitForSave();
    ASSERT_TRUE(QFile::exists(lists + "/mine.txt"));

    s.dlg->fileAnswers.push_back({true, lists + "/c.txt", 1});
    namedControl<QPushButton>(c, "BitBtn1")->click();
    EXPECT_EQ(QDir(s.dlg->fileDialogs.back().dir), QDir(lists));
    EXPECT_EQ(namedControl<QLineEdit>(c, "Edit1")->text(), lists + "/c.txt");
}

// A filter run that leaves no bet disables what the cast enabled: 过滤, 投注列表缩水 in the filter
// tab's button column, 复制 of 投注管理 and 复制 of the list's popup.
TEST(FilterRunAdapter, ARunThatEmptiesTheListDisablesTheListCommands)
{
    OpenMainWindow s;
    TMainFrm& w = *s.w;
    castRedsOneToEightBlueOne(w);
    ASSERT_EQ(w.castItems().size(), 28u);
    auto* filter = namedControl<QPushButton>(&w, "Btn_Filter");
    auto* shrink = namedControl<QPushButton>(&w, "Btn_Shrin");   // beside 过滤 in the filter tab
    auto* menuCopy = namedControl<QAction>(&w, "Menu_CastListCopy");
    auto* popupCopy = namedControl<QAction>(&w, "PopM_ListCopy");
    for (QObject* item : std::initializer_list<QObject*>{filter, shrink, menuCopy, popupCopy})
        ASSERT_NE(item, nullptr);
    auto enabled = [&] {
        return std::vector<std::pair<const char*, bool>>{{"过滤", filter->isEnabled()},
                                                          {"投注列表缩水", shrink->isEnabled()},
                                                          {"Menu_CastListCopy", menuCopy->isEnabled()},
                                                          {"PopM_ListCopy", popupCopy->isEnabled()}};
    };
    for (const auto& [item, on] : enabled())
        EXPECT_TRUE(on) << item;

    // 红球和值 between 200 and 210: no bet of six reds up to 33 adds up to that much.
    w.filterModel().setChecked("ck_Sum", true);
    w.filterModel().setText("ED_minSum", "200");
    w.filterModel().setText("ED_MaxSum", "210");
    filter->click();
    EXPECT_TRUE(w.castItems().empty());
    for (const auto& [item, on] : enabled())
        EXPECT_FALSE(on) << item;
    EXPECT_TRUE(w.close());
}

TEST(FilterRunAdapter, BatchWindowFiltersTheListOfTheMainWindow)
{
    MainWindowOverFolder s;
    ASSERT_TRUE(s.create());
    TMainFrm& w = *s.w;
    w.FormShow();
    EXPECT_EQ(w.filterRun().openBatchFilter(), nullptr);   // an empty list opens nothing
    castRedsOneToEightBlueOne(w);
    ASSERT_EQ(w.castItems().size(), 28u);
    // 批量过滤 of the bet list's popup
    ASSERT_TRUE(namedControl<QAction>(&w, "PopM_ComArea")->isEnabled());
    namedControl<QAction>(&w, "PopM_ComArea")->trigger();
    TComAreaFilterFrm* b = w.filterRun().batchWindow();
    ASSERT_NE(b, nullptr);
    EXPECT_FALSE(w.busyState().busy());   // open and idle, it holds nothing of the main window
    namedControl<QLineEdit>(b, "ED_ComArea")->setText("1 2");
    namedControl<QLineEdit>(b, "ED_Count")->setText("1");
    b->Btn_addClick();
    b->Btn_filterClick();
    EXPECT_EQ(w.castItems().size(), 12u);
    EXPECT_EQ(w.castHistories().stageCount(), 2u);
    EXPECT_TRUE(w.filter().tab()->findChild<QPushButton*>("Btn_UndoFilter")->isEnabled());
    b->close();
    EXPECT_FALSE(w.busyState().busy());
    w.filterRun().killedFile().wait();
}

// With 批量过滤 open and idle, the main window's draw commands act as without it (添加 and 修改
// open the entry window, 删除 deletes and reloads, 导入 opens the import window, 在线更新 arms the
// check), and closing the main window asks its question and writes the settings.
TEST(FilterRunAdapter, AnIdleBatchWindowLeavesTheDrawCommandsAndTheCloseToTheUser)
{
    MainWindowOverFolder s;
    ASSERT_TRUE(s.create());
    s.show();
    TMainFrm& w = *s.w;
    w.dailyCheckTimer().stop();
    castRedsOneToEightBlueOne(w);
    namedControl<QAction>(&w, "PopM_ComArea")->trigger();
    TComAreaFilterFrm* b = w.filterRun().batchWindow();
    ASSERT_NE(b, nullptr);
    ASSERT_TRUE(b->isVisible());

    struct Case {
        const char* item;
        std::function<bool()> acted;
    } cases[] = {
        {"添加", [&] { return w.findChildren<TInsertModifyFrm*>().size() == 1; }},
        {"修改", [&] { return w.findChildren<TInsertModifyFrm*>().size() == 2; }},
        {"删除", [&] { return w.statusText() == QStringLiteral("删除操作完成!"); }},
        {"导入", [&] { return w.findChildren<TInOutFrm*>().size() == 1; }},
        {"在线更新", [&] { return w.dailyCheckTimer().isActive(); }},
    };
    for (const Case& c : cases) {
        QAction* item = menuItem(w, QStringLiteral("开奖号码(&B)"), QString::fromUtf8(c.item));
        ASSERT_NE(item, nullptr) << c.item;
        item->trigger();
        EXPECT_TRUE(c.acted()) << c.item;
    }
    w.dailyCheckTimer().stop();
    EXPECT_TRUE(s.dlg->shown.empty());

    w.settings().ExitBoxShow = QString();
    w.settings().hot1 = QStringLiteral("9");
    s.dlg->messageAnswers.push_back(BtnNo);
    EXPECT_FALSE(w.close());   // the question, answered 否
    ASSERT_EQ(s.dlg->shown.size(), 1u);
    EXPECT_EQ(s.dlg->shown[0].caption, QStringLiteral("退出确认"));
    s.dlg->messageAnswers.push_back(BtnYes);
    EXPECT_TRUE(w.close());
    EXPECT_EQ(s.dlg->shown.size(), 2u);
    EXPECT_EQ(IniFile(s.folder.path() + "DrenloSet.ini").readString("HC", "H1", QString()), "9");
}

namespace {

// Scripted answers that also note, at each box, whether the main window, its tabs and its menus
// were enabled.
struct WindowAtBox : ScriptedDialogs {
    TMainFrm* w = nullptr;
    struct State {
        bool window, tabs, menus;
    };
    std::vector<State> states;
    int messageBox(const QString& text, const QString& caption, MsgIcon icon, int buttons, int defaultButton) override
    {
        states.push_back({w->isEnabled(), w->centralWidget()->isEnabled(), w->menuBar()->isEnabled()});
        return ScriptedDialogs::messageBox(text, caption, icon, buttons, defaultButton);
    }
};

}   // namespace

TEST(FilterRunAdapter, ABoxDuringTheRunIsUsableWhileTheTabsAndMenusTakeNoInput)
{
    OpenMainWindow s;
    TMainFrm& w = *s.w;
    castRedsOneToEightBlueOne(w);
    ASSERT_EQ(w.castItems().size(), 28u);

    auto boxes = std::make_unique<WindowAtBox>();
    WindowAtBox* record = boxes.get();
    record->w = &w;
    setDialogBackend(std::move(boxes));
    // An unreadable number stops the run with a box while the run holds the main window.
    w.filterModel().setChecked(QStringLiteral("ck_AC"), true);
    w.filterModel().setText(QStringLiteral("ED_MinAC"), QStringLiteral("4"));
    w.filterModel().setText(QStringLiteral("ED_MaxAC"), QStringLiteral("99999999999"));
    w.filter().tab()->findChild<QPushButton*>(QStringLiteral("Btn_Filter"))->click();
    ASSERT_EQ(record->states.size(), 1u);
    EXPECT_TRUE(record->states[0].window);    // a box over the window is not disabled with it
    EXPECT_FALSE(record->states[0].tabs);
    EXPECT_FALSE(record->states[0].menus);
    EXPECT_EQ(w.castItems().size(), 28u);
    EXPECT_TRUE(w.centralWidget()->isEnabled());
    EXPECT_TRUE(w.menuBar()->isEnabled());
    EXPECT_FALSE(w.busyState().busy());
    setDialogBackend(std::make_unique<ScriptedDialogs>());
    EXPECT_TRUE(w.close());
    w.filterRun().killedFile().wait();
}

// The run tells; the main window shows each message through the dialog layer, with its caption
// and icon, in the order the run tells them: the unticked conditions, the time-out, and the
// failed write of temp/Killed.txt (at the latest when the next run or the closing waits for it).
TEST(FilterRunAdapter, ShowsWhatTheRunTellsInItsOrder)
{
    OpenMainWindow s;
    TMainFrm& w = *s.w;
    castRedsOneToEightBlueOne(w);
    ASSERT_EQ(w.castItems().size(), 28u);
    const QString temp = w.appDir() + QStringLiteral("temp");
    ASSERT_TRUE(QDir(temp).removeRecursively());
    QFile blocker(temp);   // the folder of Killed.txt cannot be made
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    s.dlg->shown.clear();

    w.filterModel().setChecked(QStringLiteral("ck_ListMutex"), true);   // both lists empty
    w.filterModel().setChecked(QStringLiteral("ck_Sum"), true);         // 60..140: every tested bet goes
    FilterRunOptions options;
    options.timeoutMs = 50;
    options.beforeBet = [](int, size_t) { std::this_thread::sleep_for(std::chrono::milliseconds(10)); };
    w.filterRun().setRunOptions(options);
    w.filter().tab()->findChild<QPushButton*>(QStringLiteral("Btn_Filter"))->click();
    w.filterRun().killedFile().wait();

    const std::vector<std::tuple<QString, QString, MsgIcon>> expected = {
        {QStringLiteral("选择了号码组合互斥过滤，但组合框一中无法读取有效号码组合！"), QStringLiteral("Tessmar提示"), MsgIcon::Information},
        {QStringLiteral("选择了号码组合互斥过滤，但组合框二中无法读取有效号码组合！"), QStringLiteral("Tessmar提示"), MsgIcon::Information},
        {QStringLiteral("1个过滤线程超时结束，本次过滤完成后请再过滤一次，确保结果正确！"), QStringLiteral("Corvane - 抱歉"), MsgIcon::Warning},
        {QStringLiteral("无法写入文件：") + temp + QStringLiteral("/Killed.txt"), QStringLiteral("Corvane"), MsgIcon::Error},
    };
    std::vector<std::tuple<QString, QString, MsgIcon>> shown;
    for (const ShownMessage& m : s.dlg->shown)
        shown.emplace_back(m.text, m.caption, m.icon);
    EXPECT_EQ(shown, expected);
    EXPECT_GT(w.castItems().size(), 0u);   // the bets the slow worker never reached stay
    EXPECT_TRUE(w.close());
}
