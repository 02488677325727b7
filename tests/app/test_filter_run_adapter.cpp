// The filter run and its windows in the real main window: 过滤条件验证 of the filter tab opens a
// check window on the main window's draws (another each press); the batch window opens over a
// non-empty list, filters it with an undo step, and gives the main window back when it closes; a
// box shown while the run works comes over an enabled main window whose tabs and menus take no
// input, while the draw windows' 提交 and 导入 wait disabled.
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
#include "tests/support/changing_files.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QHelpEvent>
#include <QListWidget>
#include <QRadioButton>
#include <QToolTip>
#include <set>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QToolButton>
#include <QMenuBar>
#include <QPushButton>
#include <gtest/gtest.h>
#include <algorithm>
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

namespace {

// Draws 2025001 … 2025006 whose reds run from the issue's last digit on (2025005: 05 … 10, sum
// 45), without those left out.
std::vector<BallRow> runOfDraws(std::initializer_list<int> leftOut = {})
{
    std::vector<BallRow> rows;
    for (int n = 1; n <= 6; ++n)
        if (std::find(leftOut.begin(), leftOut.end(), n) == leftOut.end())
            rows.push_back({2025000 + n, n, n + 1, n + 2, n + 3, n + 4, n + 5, n});
    return rows;
}

// A click on the issue `issue` of the main window's issue list.
void clickIssue(TMainFrm& w, const QString& issue)
{
    auto* list = w.findChild<QListView*>(QStringLiteral("TermList"));
    const QModelIndexList found =
        list->model()->match(list->model()->index(0, 0), Qt::DisplayRole, issue, 1, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << issue.toStdString();
    list->scrollTo(found[0]);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(found[0]).center());
}

// The issue box of the check window turned to `issue` by the arrow keys, as a user picks it.
void pickIssue(QComboBox* box, const QString& issue)
{
    const int to = box->findText(issue);
    ASSERT_GE(to, 0) << issue.toStdString();
    while (box->currentIndex() != to)
        QTest::keyClick(box, box->currentIndex() < to ? Qt::Key_Down : Qt::Key_Up);
}

}   // namespace

// 过滤条件验证 keeps the issue list it copied when it opened; a draw deleted or added in the main
// window since then moves the others in the draw tables, and the check still judges the draw of
// the issue its box shows, with that draw's reds above the grid. An issue no longer stored is
// refused with a box naming it, and the grid is emptied.
TEST(FilterRunAdapter, TheCheckWindowJudgesTheDrawOfTheIssueItShows)
{
    struct Case {
        const char* what;
        std::vector<BallRow> stored;
        std::function<void(MainWindowOverFolder&)> change;   // done in the main window with the check window open
        const char* issue;
        const char* reds;      // above the grid after 校验
        const char* value;     // 开出值 of the one row (红球和值 45 … 45); empty: refused
        const char* verdict;
    } cases[] = {
        {"a draw before it deleted", runOfDraws(),
         [](MainWindowOverFolder& s) {
             clickIssue(*s.w, "2025003");
             click(namedControl<QToolButton>(s.w.get(), "Btn_Del"));
         },
         "2025005", "05 06 07 08 09 10 ", "45", "√"},
        {"the last issue after a deletion", runOfDraws(),
         [](MainWindowOverFolder& s) {
             clickIssue(*s.w, "2025003");
             click(namedControl<QToolButton>(s.w.get(), "Btn_Del"));
         },
         "2025006", "06 07 08 09 10 11 ", "51", "×"},
        {"a draw before it added", runOfDraws({3}),
         [](MainWindowOverFolder& s) {
             const QString added = s.folder.path() + "added.txt";
             writeTextLines(added, {"2025003:03-04-05-06-07-08-03"});
             menuItem(*s.w, QStringLiteral("开奖号码(&B)"), QStringLiteral("导入"))->trigger();
             TInOutFrm* import = s.w->findChildren<TInOutFrm*>().back();
             s.dlg->fileAnswers.push_back({true, added, 1});
             click(import->findChild<QPushButton*>("Btn_SelectFile"));
             click(import->findChild<QPushButton*>("Btn_Inport"));
             import->close();
         },
         "2025005", "05 06 07 08 09 10 ", "45", "√"},
        {"its own draw deleted", runOfDraws(),
         [](MainWindowOverFolder& s) {
             clickIssue(*s.w, "2025005");
             click(namedControl<QToolButton>(s.w.get(), "Btn_Del"));
         },
         "2025005", "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MainWindowOverFolder s(c.stored);
        ASSERT_TRUE(s.create());
        s.show();
        TMainFrm& w = *s.w;
        w.settings().ExitBoxShow = QStringLiteral("1");
        click(namedControl<QPushButton>(&w, "Btn_filterChk"));
        TFilterchkFrm* check = w.findChildren<TFilterchkFrm*>().back();
        const QString path = s.folder.path() + "c.txt";
        writeTextLines(path, {"[红球和值]", "启用=Yes", "最小=45", "最大=45"});
        namedControl<QLineEdit>(check, "Edit1")->setText(path);
        auto* issues = namedControl<QComboBox>(check, "ComboBox1");
        GridModel& grid = *namedControl<GridView>(check, "ExtStringGrid1")->model();
        // a first check leaves its row, which a refusal must not leave behind
        click(namedControl<QPushButton>(check, "BitBtn2"));
        ASSERT_EQ(grid.rowCount(), 2);
        ASSERT_FALSE(grid.cell(1, 1).isEmpty());

        c.change(s);
        ASSERT_TRUE(s.dlg->shown.empty()) << s.dlg->shown.front().text.toStdString();
        pickIssue(issues, c.issue);
        click(namedControl<QPushButton>(check, "BitBtn2"));
        EXPECT_EQ(namedControl<QLabel>(check, "LB_Red")->text(), c.reds);
        EXPECT_EQ(grid.rowCount(), 2);
        if (*c.value) {
            EXPECT_TRUE(s.dlg->shown.empty());
            EXPECT_EQ(grid.rowTexts(1), QStringList({"1", "红球和值", "45", "45", "", c.value, c.verdict}));
        } else {
            ASSERT_EQ(s.dlg->shown.size(), 1u);
            EXPECT_EQ(s.dlg->shown[0].text, QStringLiteral("开奖数据中已没有第%1期，无法校验，请重新选择期号。").arg(c.issue));
            EXPECT_EQ(grid.rowTexts(1), QStringList({"", "", "", "", "", "", ""}));
            EXPECT_EQ(namedControl<QLabel>(check, "LB_Result")->text(), "校验结果");
        }
    }
}

// A condition file whose divisor is stored as an index outside the list "2" … "11" stops the
// check with its box; the row being made shows its number, and the label where the label does not
// name the divisor (余数和值, 余数遗漏和), not an empty row.
TEST(FilterRunAdapter, ACheckStoppedOnADivisorIndexShowsTheRowItWasMaking)
{
    struct Case {
        QStringList section;
        const char* label;
    } cases[] = {
        {{"[余数和值]", "启用=Yes", "除数=12", "最小=0", "最大=9"}, "余数和值"},
        {{"[余数遗漏和]", "启用=Yes", "除数=10", "最小=0", "最大=9"}, "余数遗漏和"},
        {{"[余数三]", "启用=Yes", "除数=15", "余数=0", "最小=0", "最大=6"}, ""},
    };
    OpenMainWindow s;
    TMainFrm& w = *s.w;
    click(namedControl<QPushButton>(&w, "Btn_filterChk"));
    TFilterchkFrm* check = w.findChildren<TFilterchkFrm*>().back();
    GridModel& grid = *namedControl<GridView>(check, "ExtStringGrid1")->model();
    const QString path = s.folder.path() + "c.txt";
    namedControl<QLineEdit>(check, "Edit1")->setText(path);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.section.join(' ').toStdString());
        writeTextLines(path, c.section);
        s.dlg->shown.clear();
        click(namedControl<QPushButton>(check, "BitBtn2"));
        ASSERT_EQ(s.dlg->shown.size(), 1u);
        EXPECT_EQ(s.dlg->shown[0].caption, "出错提示");
        EXPECT_EQ(grid.rowCount(), 2);
        EXPECT_EQ(grid.rowTexts(1), QStringList({"1", c.label, "", "", "", "", ""}));
    }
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

// After a run that left no bet, the bets brought back by 回退 or by 部分恢复 can be filtered, reduced
// and copied again: 过滤, 投注列表缩水 and both 复制 are enabled, and Ctrl+C in the list and 投注管理's
// 复制 copy the selected rows.
TEST(FilterRunAdapter, BetsBroughtBackAfterARunThatLeftNoneCanBeCopied)
{
    for (const bool partial : {false, true}) {
        SCOPED_TRACE(partial ? "部分恢复" : "回退");
        OpenMainWindow s;
        TMainFrm& w = *s.w;
        castRedsOneToEightBlueOne(w);
        auto* filter = namedControl<QPushButton>(&w, "Btn_Filter");
        // 红球和值 21..25 keeps some bets (a stage of its own); 200..210 then leaves none.
        w.filterModel().setChecked("ck_Sum", true);
        w.filterModel().setText("ED_minSum", "21");
        w.filterModel().setText("ED_MaxSum", "25");
        click(filter);
        ASSERT_GT(w.castItems().size(), 2u);
        ASSERT_EQ(w.castHistories().stageCount(), 2u);
        w.filterModel().setText("ED_minSum", "200");
        w.filterModel().setText("ED_MaxSum", "210");
        click(filter);
        ASSERT_TRUE(w.castItems().empty());

        click(namedControl<QPushButton>(&w, "Btn_UndoFilter"));
        auto* rollBack = w.findChild<QDialog*>(QStringLiteral("unFilterFrm"));
        ASSERT_NE(rollBack, nullptr);
        auto* stages = namedControl<QListWidget>(rollBack, "ListB_Unfilter");
        QTest::mouseClick(stages->viewport(), Qt::LeftButton, {}, stages->visualItemRect(stages->item(0)).center());
        if (!partial) {
            click(namedControl<QPushButton>(rollBack, "BitBtn1"));   // 回退
        } else {
            click(namedControl<QPushButton>(rollBack, "BitBtn2"));   // 部分恢复
            auto* restore = w.findChild<QDialog*>(QStringLiteral("unFilter2Frm"));
            ASSERT_NE(restore, nullptr);
            QAction* all = restore->findChild<QAction*>(QStringLiteral("N1"));   // 全选 of its list's popup
            ASSERT_NE(all, nullptr);
            all->trigger();
            click(namedControl<QPushButton>(restore, "BitBtn1"));   // 恢复
        }
        ASSERT_EQ(w.castItems().size(), 28u);

        for (const char* name : {"Btn_Filter", "Btn_Shrin"})
            EXPECT_TRUE(namedControl<QPushButton>(&w, QString::fromLatin1(name))->isEnabled()) << name;
        QAction* menuCopy = menuItem(w, QStringLiteral("投注管理(&L)"), QStringLiteral("复制"));
        ASSERT_NE(menuCopy, nullptr);
        EXPECT_TRUE(menuCopy->isEnabled());
        EXPECT_TRUE(namedControl<QAction>(&w, "PopM_ListCopy")->isEnabled());

        auto* list = namedControl<QListWidget>(&w, "CastList");
        reveal(list);
        QApplication::setActiveWindow(&w);   // the window closed over it gave the main window back
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier, list->visualItemRect(list->item(2)).center());
        ASSERT_TRUE(list->hasFocus());
        const QString rows = list->item(0)->text() + QStringLiteral("\r\n") + list->item(2)->text();
        QApplication::clipboard()->clear();
        QTest::keyClick(list, Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(QApplication::clipboard()->text(), rows);
        QApplication::clipboard()->clear();
        menuCopy->trigger();
        EXPECT_EQ(QApplication::clipboard()->text(), rows);
        EXPECT_TRUE(w.close());
    }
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

// 批量过滤 of the bet list's popup over the 28 bets of reds 1 to 8, and the window it opens.
TComAreaFilterFrm* openBatchWindow(TMainFrm& w)
{
    castRedsOneToEightBlueOne(w);
    namedControl<QAction>(&w, "PopM_ComArea")->trigger();
    TComAreaFilterFrm* b = w.filterRun().batchWindow();
    if (b) {
        EXPECT_TRUE(QTest::qWaitForWindowExposed(b));
    }
    return b;
}

// A condition typed into the two edits and 加入 pressed.
void addCondition(TComAreaFilterFrm* b, const QString& numbers, const QString& counts)
{
    type(namedControl<QLineEdit>(b, "ED_ComArea"), numbers);
    type(namedControl<QLineEdit>(b, "ED_Count"), counts);
    click(namedControl<QPushButton>(b, "Btn_add"));
}

// The main window over two draws with the batch window open over its 28 bets.
struct BatchWindowOpen : OpenMainWindow {
    TComAreaFilterFrm* b = openBatchWindow(*w);
};

QStringList groupsOf(const TComAreaFilterFrm* b)
{
    QStringList out;
    for (const BatchCondition& c : b->conditions())
        out << c.numbers;
    return out;
}

}   // namespace

// 载入 of the batch window over a file that cannot be read (a pipe, a file that changes while
// read) says why and keeps the conditions in the grid: it is no file without conditions, and no
// "条件成功载入!" follows; no status says the load still runs. A file that reads loads as before.
TEST(FilterRunAdapter, TheBatchWindowsLoadRefusesAFileItCannotRead)
{
    OpenMainWindow s;
    TComAreaFilterFrm* b = openBatchWindow(*s.w);
    ASSERT_NE(b, nullptr);
    addCondition(b, QStringLiteral("1 2"), QStringLiteral("1"));
    addCondition(b, QStringLiteral("3 4"), QStringLiteral("1"));
    const QString pipePath = s.folder.path() + QStringLiteral("batch-pipe.txt");
    Pipe pipe(pipePath, std::nullopt);
    ASSERT_TRUE(pipe.ok());
    struct Case {
        QString path;
        QString reason;
    };
    const Case cases[] = {
        {pipePath, QStringLiteral("是管道，不是普通文件")},
        {QStringLiteral("/proc/self/status"), QStringLiteral("文件在读取过程中被改动")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        s.dlg->shown.clear();
        s.dlg->fileAnswers.push_back({true, c.path, 1});
        click(namedControl<QPushButton>(b, "Btn_load"));
        ASSERT_EQ(s.dlg->shown.size(), 1u);
        EXPECT_EQ(s.dlg->shown[0].text, QStringLiteral("无法读取文件：") + c.path + QStringLiteral("（") + c.reason + QStringLiteral("）"));
        EXPECT_EQ(s.dlg->shown[0].caption, QStringLiteral("Corvane"));
        EXPECT_EQ(groupsOf(b), (QStringList{"1 2", "3 4"}));
        EXPECT_EQ(s.w->statusText(), QString());
    }
    EXPECT_FALSE(pipe.opened());

    const QString file = s.folder.path() + QStringLiteral("batch.txt");
    writeTextLines(file, {QStringLiteral("[F1]"), QStringLiteral("号码=5 6"), QStringLiteral("个数=0")});
    s.dlg->shown.clear();
    s.dlg->fileAnswers.push_back({true, file, 1});
    click(namedControl<QPushButton>(b, "Btn_load"));
    EXPECT_EQ(groupsOf(b), (QStringList{"5 6"}));
    ASSERT_EQ(s.dlg->shown.size(), 1u);
    EXPECT_EQ(s.dlg->shown[0].text, QStringLiteral("条件成功载入!"));
    b->close();
    EXPECT_TRUE(s.w->close());
}

// Btn_deleteClick: the batch grid always has a current row, from the start and after each
// deletion, so every 删除 deletes one: the first when no row was clicked, the clicked one, then
// the row that took its place (the last when it was the last).
TEST(FilterRunAdapter, EveryDeleteInTheBatchWindowTakesTheCurrentRow)
{
    struct Case {
        int clicked;   // the row clicked first, 0 for none
        QStringList afterOne, afterTwo;
    };
    const Case cases[] = {
        {0, {"3 4", "5 6"}, {"5 6"}},
        {2, {"1 2", "5 6"}, {"1 2"}},
        {3, {"1 2", "3 4"}, {"1 2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clicked);
        OpenMainWindow s;
        TComAreaFilterFrm* b = openBatchWindow(*s.w);
        ASSERT_NE(b, nullptr);
        for (const char* n : {"1 2", "3 4", "5 6"})
            addCondition(b, QString::fromLatin1(n), QStringLiteral("1"));
        ASSERT_EQ(groupsOf(b), (QStringList{"1 2", "3 4", "5 6"}));
        auto* grid = namedControl<GridView>(b, "ESG_1");
        if (c.clicked)
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->cellRect(c.clicked, 1).center());
        auto* del = namedControl<QPushButton>(b, "Btn_delete");
        click(del);
        EXPECT_EQ(groupsOf(b), c.afterOne);
        click(del);
        EXPECT_EQ(groupsOf(b), c.afterTwo);
        click(del);
        EXPECT_TRUE(b->conditions().empty());
        EXPECT_EQ(namedControl<QLabel>(b, "StatusBar1")->text(), QStringLiteral("当前条件数：0"));
        b->close();
    }
}

// 粘贴（剪贴板） of the group's popup puts the clipboard's text in at the cursor, as the edit's
// own paste does, over the selected text when there is one.
TEST(FilterRunAdapter, TheBatchGroupPastesTheClipboardAtTheCursor)
{
    BatchWindowOpen s;
    TComAreaFilterFrm* b = s.b;
    ASSERT_NE(b, nullptr);
    auto* ed = namedControl<QLineEdit>(b, "ED_ComArea");
    struct Case {
        int from, length;   // the cursor, and the text selected from it
        QString result;
    };
    const Case cases[] = {{2, 0, "1 9 2 3"}, {5, 0, "1 2 39 "}, {0, 0, "9 1 2 3"}, {2, 2, "1 9 3"}};
    for (const Case& c : cases) {
        type(ed, QStringLiteral("1 2 3"));
        ed->setSelection(c.from, c.length);
        if (!c.length)
            ed->setCursorPosition(c.from);
        QApplication::clipboard()->setText(QStringLiteral("9 "));
        bool pasted = false;
        withContextMenu(ed, [&](QMenu* menu) {
            ASSERT_NE(menu, nullptr);
            for (QAction* a : menu->actions())
                if (a->text() == QStringLiteral("粘贴（剪贴板）")) {
                    a->trigger();
                    pasted = true;
                }
        });
        EXPECT_TRUE(pasted);
        EXPECT_EQ(ed->text(), c.result) << c.from << " " << c.length;
    }
    b->close();
}

// The group and count edits of 批量过滤 hold one line: a pasted line break becomes a blank as it
// enters (by 粘贴（剪贴板） or Ctrl+V), so the saved file holds each condition whole in its own
// section, and a pasted "[F2]" starts none, and loads back as it was added.
TEST(FilterRunAdapter, TheBatchEditsHoldOneLine)
{
    BatchWindowOpen s;
    TComAreaFilterFrm* b = s.b;
    ASSERT_NE(b, nullptr);
    auto* group = namedControl<QLineEdit>(b, "ED_ComArea");
    auto* counts = namedControl<QLineEdit>(b, "ED_Count");
    type(group, QString());
    QApplication::clipboard()->setText(QStringLiteral("01 02\n[F2]\r\n号码=33"));
    withContextMenu(group, [&](QMenu* menu) {
        ASSERT_NE(menu, nullptr);
        for (QAction* a : menu->actions())
            if (a->text() == QStringLiteral("粘贴（剪贴板）"))
                a->trigger();
    });
    EXPECT_EQ(group->text(), QStringLiteral("01 02 [F2] 号码=33"));
    type(counts, QString());
    QApplication::clipboard()->setText(QStringLiteral("1\r2"));
    QTest::keyClick(counts, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(counts->text(), QStringLiteral("1 2"));
    click(namedControl<QPushButton>(b, "Btn_add"));
    ASSERT_EQ(b->conditions().size(), 1u);

    const QString file = s.folder.path() + QStringLiteral("batch.txt");
    s.dlg->fileAnswers.push_back({true, file, 1});
    click(namedControl<QPushButton>(b, "Btn_save"));
    EXPECT_EQ(readTextLines(file), QStringList({"[F1]", "号码=01 02 [F2] 号码=33", "个数=1 2"}));
    click(namedControl<QPushButton>(b, "Btn_delete"));
    ASSERT_TRUE(b->conditions().empty());
    s.dlg->fileAnswers.push_back({true, file, 1});
    click(namedControl<QPushButton>(b, "Btn_load"));
    ASSERT_EQ(b->conditions().size(), 1u);
    EXPECT_EQ(b->conditions()[0].numbers, QStringLiteral("01 02 [F2] 号码=33"));
    EXPECT_EQ(b->conditions()[0].counts, QStringLiteral("1 2"));
    b->close();
}

// pmPM_ComNo: the start items carry "快速输入号码个数：起始", their end items
// "快速输入号码个数：结束", the item 6 "快速输入号码个数：6", and the menu shows each over its item.
TEST(FilterRunAdapter, TheBatchCountsMenuShowsItsHints)
{
    BatchWindowOpen s;
    TComAreaFilterFrm* b = s.b;
    ASSERT_NE(b, nullptr);
    auto* counts = namedControl<QLineEdit>(b, "ED_Count");
    int starts = 0, ends = 0, sixes = 0;
    withContextMenu(counts, [&](QMenu* menu) {
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->objectName(), QStringLiteral("pmPM_ComNo"));
        EXPECT_TRUE(menu->toolTipsVisible());
        // What the menu shows while the pointer rests on an item.
        auto shown = [menu](QAction* a) {
            QToolTip::hideText();
            const QPoint at = menu->actionGeometry(a).center();
            QHelpEvent help(QEvent::ToolTip, at, menu->mapToGlobal(at));
            QApplication::sendEvent(menu, &help);
            return QToolTip::isVisible() ? QToolTip::text() : QString();
        };
        for (QAction* a : menu->actions()) {
            if (QMenu* sub = a->menu()) {
                ++starts;
                EXPECT_EQ(a->toolTip(), QStringLiteral("快速输入号码个数：起始")) << a->text().toStdString();
                EXPECT_EQ(shown(a), QStringLiteral("快速输入号码个数：起始")) << a->text().toStdString();
                EXPECT_TRUE(sub->toolTipsVisible()) << a->text().toStdString();
                for (QAction* end : sub->actions()) {
                    ++ends;
                    EXPECT_EQ(end->toolTip(), QStringLiteral("快速输入号码个数：结束")) << end->text().toStdString();
                }
            } else if (a->text() == QStringLiteral("6")) {
                ++sixes;
                EXPECT_EQ(shown(a), QStringLiteral("快速输入号码个数：6"));
            }
        }
        QToolTip::hideText();
    });
    EXPECT_EQ(starts, 6);
    EXPECT_EQ(ends, 7 + 6 + 5 + 4 + 3 + 2);
    EXPECT_EQ(sixes, 1);
    b->close();
}

// ED_MaxCanerrorKeyPress filters typed characters: digits, Backspace, Tab and Enter pass,
// letters do not; the editing keys that type nothing (Home, Delete) and the control keys of copy,
// cut, paste and select all work as in any edit.
TEST(FilterRunAdapter, TheBatchToleranceEditsTakeDigitsAndTheEditingKeys)
{
    BatchWindowOpen s;
    TComAreaFilterFrm* b = s.b;
    ASSERT_NE(b, nullptr);
    clickBox(namedControl<QCheckBox>(b, "ck_canerror"));
    for (const char* name : {"ed_minCanError", "ED_MaxCanerror"}) {
        SCOPED_TRACE(name);
        auto* ed = namedControl<QLineEdit>(b, QString::fromLatin1(name));
        ASSERT_TRUE(ed->isEnabled());
        type(ed, QStringLiteral("1a2"));   // Ctrl+A and Delete empty it first
        EXPECT_EQ(ed->text(), QStringLiteral("12"));
        QTest::keyClick(ed, Qt::Key_Home);
        QTest::keyClick(ed, '3');
        EXPECT_EQ(ed->text(), QStringLiteral("312"));
        QTest::keyClick(ed, Qt::Key_Delete);
        EXPECT_EQ(ed->text(), QStringLiteral("32"));
        QTest::keyClick(ed, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(ed, Qt::Key_X, Qt::ControlModifier);
        EXPECT_EQ(ed->text(), QString());
        EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("32"));
        QTest::keyClick(ed, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(ed, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(ed->text(), QStringLiteral("3232"));
        QTest::keyClick(ed, Qt::Key_Backspace);
        EXPECT_EQ(ed->text(), QStringLiteral("323"));
    }
    b->close();
}

// The generator's check list shows its classes in three columns, every one in sight.
TEST(FilterRunAdapter, TheGeneratorListsItsClassesInThreeColumns)
{
    BatchWindowOpen s;
    TComAreaFilterFrm* b = s.b;
    ASSERT_NE(b, nullptr);
    click(namedControl<QPushButton>(b, "BitBtn2"));
    ASSERT_FALSE(b->editors().empty());
    QWidget* g = b->editors().back();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(g));
    struct Case {
        const char* type;
        const char* box;
        const char* value;
        int items;
    };
    const Case cases[] = {{"RG_T_Remainder", "CB_D", "11", 11}, {"RG_T_Zone", "CB_A", "9", 9}, {"RG_T_Remainder", "CB_D", "9", 9}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        click(namedControl<QRadioButton>(g, QString::fromLatin1(c.type)));
        auto* box = namedControl<QComboBox>(g, QString::fromLatin1(c.box));
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Home);
        for (int i = 0; i < box->count() && box->currentText() != QString::fromLatin1(c.value); ++i)
            QTest::keyClick(box, Qt::Key_Down);
        auto* list = namedControl<QListWidget>(g, "CheckListBox1");
        ASSERT_EQ(list->count(), c.items);
        QCoreApplication::processEvents();
        std::set<int> columns;
        for (int i = 0; i < list->count(); ++i) {
            const QRect r = list->visualItemRect(list->item(i));
            EXPECT_TRUE(list->viewport()->rect().contains(r)) << list->item(i)->text().toStdString();
            columns.insert(r.x());
        }
        EXPECT_EQ(columns.size(), 3u);
    }
    g->close();
    b->close();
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

// 过滤 and 批量过滤 read the draw tables while they run: 提交 of an open 添加 window and 导入 of an open
// import window (its file loaded) wait for the run disabled, instead of storing nothing without a
// word; once the run has ended they take input and store again. The runs stop at a number no
// integer holds, with a box shown while they still hold the main window.
TEST(FilterRunAdapter, TheDrawWindowsWaitDisabledWhileARunReadsTheDraws)
{
    enum class Run { Filter, Batch };
    for (const Run run : {Run::Filter, Run::Batch}) {
        SCOPED_TRACE(run == Run::Filter ? "过滤" : "批量过滤");
        OpenMainWindow s;
        TMainFrm& w = *s.w;
        castRedsOneToEightBlueOne(w);
        ASSERT_EQ(w.castItems().size(), 28u);
        // 添加, with a new draw typed in; 导入, with a file of another new draw loaded.
        menuItem(w, QStringLiteral("开奖号码(&B)"), QStringLiteral("添加"))->trigger();
        ASSERT_EQ(w.findChildren<TInsertModifyFrm*>().size(), 1);
        TInsertModifyFrm* entry = w.findChildren<TInsertModifyFrm*>()[0];
        const char* fields[] = {"ED_Red1", "ED_Red2", "ED_Red3", "ED_Red4", "ED_Red5", "ED_Red6", "ED_Blue"};
        const char* numbers[] = {"3", "8", "15", "21", "27", "33", "9"};
        for (int f = 0; f < 7; ++f)
            type(namedControl<QLineEdit>(entry, fields[f]), QString::fromLatin1(numbers[f]));
        auto* commit = namedControl<QPushButton>(entry, "Btn_Commit");
        menuItem(w, QStringLiteral("开奖号码(&B)"), QStringLiteral("导入"))->trigger();
        ASSERT_EQ(w.findChildren<TInOutFrm*>().size(), 1);
        TInOutFrm* files = w.findChildren<TInOutFrm*>()[0];
        const QString file = s.folder.path() + QStringLiteral("draws.txt");
        writeTextLines(file, {QStringLiteral("2005004:01-02-03-04-05-06-07")});
        s.dlg->fileAnswers.push_back({true, file, 1});
        click(namedControl<QPushButton>(files, "Btn_SelectFile"));
        auto* importButton = namedControl<QPushButton>(files, "Btn_Inport");
        ASSERT_TRUE(commit->isEnabled() && importButton->isEnabled());

        struct AtBox {
            QString text;
            bool busy, commit, import;
        };
        std::vector<AtBox> boxes;
        s.dlg->onShown = [&](const ShownMessage& m) {
            boxes.push_back({m.text, w.busyState().busy(), commit->isEnabled(), importButton->isEnabled()});
        };
        if (run == Run::Filter) {
            w.filterModel().setChecked(QStringLiteral("ck_AC"), true);
            w.filterModel().setText(QStringLiteral("ED_MinAC"), QStringLiteral("4"));
            w.filterModel().setText(QStringLiteral("ED_MaxAC"), QStringLiteral("99999999999"));
            click(namedControl<QPushButton>(&w, "Btn_Filter"));
        } else {
            namedControl<QAction>(&w, "PopM_ComArea")->trigger();
            TComAreaFilterFrm* b = w.filterRun().batchWindow();
            ASSERT_NE(b, nullptr);
            addCondition(b, QStringLiteral("1 2 99999999999"), QStringLiteral("1"));
            click(namedControl<QPushButton>(b, "Btn_filter"));
            b->close();
        }
        s.dlg->onShown = nullptr;
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_TRUE(boxes[0].busy) << boxes[0].text.toStdString();   // shown while the run holds the main window
        EXPECT_FALSE(boxes[0].commit);
        EXPECT_FALSE(boxes[0].import);
        EXPECT_EQ(w.castItems().size(), 28u);

        EXPECT_FALSE(w.busyState().busy());
        ASSERT_TRUE(commit->isEnabled());
        ASSERT_TRUE(importButton->isEnabled());
        s.dlg->shown.clear();
        click(commit);
        ASSERT_EQ(s.dlg->shown.size(), 1u);
        EXPECT_EQ(s.dlg->shown[0].text, QStringLiteral("提交成功!"));
        click(importButton);
        EXPECT_EQ(w.issues().mid(w.issues().size() - 2), (QStringList{QStringLiteral("2005003"), QStringLiteral("2005004")}));
        w.filterRun().killedFile().wait();
    }
}
