// The main window's file commands share one open/save dialog state, as one open dialog and one
// save dialog of a window do: each starts in the folder where the last of them confirmed a file
// (the program folder before the first), whatever sheet or window the command stands on (the bet
// list, the pads' selection, the filter tab's condition files, the grids' Ctrl+S, 过滤条件验证's
// "...", 任意导入数据); a dialog of another window (开奖号码导入) neither starts there nor moves it;
// 过滤条件验证's "..." keeps the filters the last open command set. 号码关联's text export heads
// each column with its title's last level. 任意导入数据 shows its statuses and its new column
// before it asks for the file.
#include "main_window_fixture.h"
#include "analysis/AnalysisGrid.h"
#include "analysis/NumberAnalysisTab.h"
#include "app/AnalysisAdapter.h"
#include "app/BetsAdapter.h"
#include "app/DrawsAdapter.h"
#include "app/FilterRunAdapter.h"
#include "app/MainFrm.h"
#include "bets/BetListCommands.h"
#include "draws/InOutFrm.h"
#include "filter/ConditionCheckFrm.h"
#include "platform/GridModel.h"
#include "platform/GridView.h"
#include "platform/TextFile.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Ctrl+S in the main window's grid `name`, its sheet and pages brought into sight first.
std::function<void()> ctrlS(TMainFrm& w, const char* name)
{
    return [&w, name] {
        auto* grid = namedControl<GridView>(&w, QString::fromLatin1(name));
        ASSERT_NE(grid, nullptr) << name;
        reveal(grid);
        QTest::keyClick(grid, Qt::Key_S, Qt::ControlModifier);
    };
}

// A click on the button `name` of the main window.
std::function<void()> press(TMainFrm& w, const char* name)
{
    return [&w, name] {
        auto* b = namedControl<QAbstractButton>(&w, QString::fromLatin1(name));
        ASSERT_NE(b, nullptr) << name;
        b->click();
    };
}

// The menu item `name` of the main window chosen.
std::function<void()> choose(TMainFrm& w, const char* name)
{
    return [&w, name] {
        auto* a = namedControl<QAction>(&w, QString::fromLatin1(name));
        ASSERT_NE(a, nullptr) << name;
        a->trigger();
    };
}

} // namespace

TEST(MainFileDialogs, EveryFileCommandStartsWhereTheLastOneLeftTheDialogs)
{
    OpenMainWindow s;
    TMainFrm& w = *s.w;
    w.dailyCheckTimer().stop();
    castRedsOneToEightBlueOne(w);
    const QString root = s.folder.path();
    // Files the open commands take: a bet list, a condition file, a selection.
    const QString given = root + "given";
    ASSERT_TRUE(QDir().mkpath(given));
    writeTextLines(given + "/list.txt", {"01 02 03 04 05 06 07", "01 02 03 04 05 07 08"});
    writeTextLines(given + "/cond.txt", {"[红球和值]", "启用=Yes", "最小=80", "最大=120"});
    writeTextLines(given + "/pick.txt", {"=红球=", "3", "21", "=蓝球=", "16"});

    TFilterchkFrm* check = nullptr;
    const struct Case {
        const char* command;
        std::function<void()> run;
        QString file;   // confirmed in the dialog
    } cases[] = {
        {"保存列表", press(w, "Btn_listSave"), "a/mine.txt"},
        {"保存过滤条件", press(w, "Btn_SaveFilter"), "b/cond.txt"},
        {"号码概率 Ctrl+S", ctrlS(w, "ESG_Rate"), "c/rate.txt"},
        {"载入过滤条件", press(w, "Btn_LoadFilter"), "given/cond.txt"},
        {"号码伴随 Ctrl+S", ctrlS(w, "ESG_Follow"), "d/follow.txt"},
        {"号码伴随排序 Ctrl+S", ctrlS(w, "ESG_FollowSort"), "e/sort.txt"},
        {"保存选号结果", choose(w, "Menu_SelectedBallSave"), "f/pick"},
        {"号码关联 Ctrl+S", ctrlS(w, "ESG_Link"), "g/link.txt"},
        {"载入选号记录", choose(w, "Menu_SelectedBallLoad"), "given/pick.txt"},
        {"捕蓝特区 Ctrl+S", ctrlS(w, "ESG_Blue"), "h/blue.txt"},
        {"号码分析 Ctrl+S", ctrlS(w, "ESG_Detail"), "i/detail.txt"},
        {"过滤条件验证 ...",
         [&] {
             press(w, "Btn_filterChk")();
             check = w.findChildren<TFilterchkFrm*>().back();
             namedControl<QPushButton>(check, "BitBtn1")->click();
         },
         "given/cond.txt"},
        {"载入列表", press(w, "Btn_listLoad"), "given/list.txt"},
        {"导出列表 按格式导出",
         [&] {
             press(w, "Btn_ListExport")();
             QWidget* exportWindow = w.findChild<QWidget*>("ExportListFrm");
             ASSERT_NE(exportWindow, nullptr);
             namedControl<QAbstractButton>(exportWindow, "RadioB_Export")->click();
             namedControl<QAbstractButton>(exportWindow, "Btn_Export")->click();
         },
         "j/export.txt"},
        {"加入", choose(w, "Menu_CastListAdd"), "given/list.txt"},
    };
    QString folder = w.appDir();
    for (const Case& c : cases) {
        for (const QString& sub : {QFileInfo(root + c.file).absolutePath()})
            ASSERT_TRUE(QDir().mkpath(sub));
        const size_t before = s.dlg->fileDialogs.size();
        s.dlg->fileAnswers.push_back({true, root + c.file, 1});
        c.run();
        w.bets().listCommands()->waitForSave();
        ASSERT_EQ(s.dlg->fileDialogs.size(), before + 1) << c.command;
        EXPECT_EQ(QDir(s.dlg->fileDialogs.back().dir), QDir(folder)) << c.command;
        folder = QFileInfo(root + c.file).absolutePath();
        s.dlg->fileAnswers.clear();
    }
    ASSERT_NE(check, nullptr);
    EXPECT_EQ(namedControl<QLineEdit>(check, "Edit1")->text(), given + "/cond.txt");

    // A window of its own (开奖号码导入's 选择文件) neither starts there nor moves the shared folder.
    QAction* import = menuItem(w, QStringLiteral("开奖号码(&B)"), QStringLiteral("导入"));
    ASSERT_NE(import, nullptr);
    import->trigger();
    ASSERT_EQ(w.findChildren<TInOutFrm*>().size(), 1);
    auto* inOut = w.findChildren<TInOutFrm*>().back();
    s.dlg->fileAnswers.push_back({false, QString(), 1});
    namedControl<QPushButton>(inOut, "Btn_SelectFile")->click();
    s.dlg->fileAnswers.push_back({true, root + "k/draws.txt", 1});
    ASSERT_TRUE(QDir().mkpath(root + "k"));
    writeTextLines(root + "k/draws.txt", {"2005001:01-02-03-04-05-06-07"});
    namedControl<QPushButton>(inOut, "Btn_SelectFile")->click();
    s.dlg->fileAnswers.clear();
    namedControl<QPushButton>(check, "BitBtn1")->click();   // cancelled
    EXPECT_EQ(QDir(s.dlg->fileDialogs.back().dir), QDir(folder));
    EXPECT_TRUE(w.close());
}

// 过滤条件验证's "..." is the main window's open dialog as its commands left it: the filters the
// last open command set (the bet lists' 投注列表(.txt)), whatever the save commands used since.
TEST(MainFileDialogs, TheCheckWindowsOpenDialogKeepsTheFiltersAsLeft)
{
    OpenMainWindow s;
    TMainFrm& w = *s.w;
    press(w, "Btn_filterChk")();
    TFilterchkFrm* check = w.findChildren<TFilterchkFrm*>().back();
    namedControl<QPushButton>(check, "BitBtn1")->click();
    s.dlg->fileAnswers.push_back({true, s.folder.path() + "c.txt", 1});
    press(w, "Btn_SaveFilter")();   // a save: the open dialog keeps its filters
    ctrlS(w, "ESG_Rate")();         // cancelled
    namedControl<QPushButton>(check, "BitBtn1")->click();
    ASSERT_EQ(s.dlg->fileDialogs.size(), 4u);
    for (size_t i : {size_t(0), size_t(3)}) {
        EXPECT_EQ(s.dlg->fileDialogs[i].title, QStringLiteral("选择过滤条件文件")) << i;
        EXPECT_EQ(s.dlg->fileDialogs[i].filters, QStringList({QStringLiteral("投注列表(.txt)")})) << i;
    }
    EXPECT_EQ(s.dlg->fileDialogs[2].filters, QStringList({QStringLiteral("文本文件(*.txt)"), QStringLiteral("Excel文件(*.xls)")}));
    EXPECT_EQ(QDir(s.dlg->fileDialogs[3].dir), QDir(s.folder.path()));
    EXPECT_TRUE(w.close());
}

// 号码关联's Ctrl+S as text: the title line holds each column title's last level.
TEST(MainFileDialogs, TheLinkGridsTextExportHeadsItsColumnsWithTheLastLevel)
{
    OpenMainWindow s;
    TMainFrm& w = *s.w;
    const QString path = s.folder.path() + "link.txt";
    s.dlg->fileAnswers.push_back({true, path, 1});
    ctrlS(w, "ESG_Link")();
    const QStringList lines = readTextLines(path);
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines[0], QStringLiteral("期号\t红1\t红2\t红3\t红4\t红5\t红6\t蓝\t期号\t1\t2\t3\t4\t5\t6\t蓝球\t"));
    EXPECT_TRUE(w.close());
}

// 任意导入数据 ticked with no file named: "初始化表头...", the new column, then "从文件载入数据..."
// stand before the main window's open dialog asks for the file, which then fills the column.
TEST(MainFileDialogs, ImportedDataAsksForItsFileOnceItsColumnStands)
{
    OpenMainWindow s;
    TMainFrm& w = *s.w;
    const QString dataFolder = s.folder.path() + "data";
    ASSERT_TRUE(QDir().mkpath(dataFolder));
    writeTextLines(dataFolder + "/values.txt", {"甲", "乙"});
    // The bet-list folder of an earlier command is where the dialog starts.
    s.dlg->fileAnswers.push_back({true, dataFolder + "/cond.txt", 1});
    press(w, "Btn_SaveFilter")();

    clickTab(mainPages(w), QStringLiteral("号码分析"));
    NumberAnalysisTab* tab = w.analysis().tab();
    const QString title = QStringLiteral("统计数据|红球分析|导入的数据");
    QString statusAtDialog;
    bool columnAtDialog = false;
    s.dlg->onFileDialogShown = [&](const ScriptedDialogs::FileDialogShown&) {
        statusAtDialog = w.statusText();
        for (int c = 0; c < tab->DetailModel.colCount(); ++c)
            columnAtDialog = columnAtDialog || tab->DetailModel.columnTitle(c) == title;
    };
    s.dlg->fileAnswers.push_back({true, dataFolder + "/values.txt", 1});
    clickTab(namedControl<QTabWidget>(tab, "PageCtrl_Analysis"), QStringLiteral("高级"));
    clickBox(namedControl<QCheckBox>(tab, groupInfo(GroupId::Custom).box));
    s.dlg->onFileDialogShown = nullptr;
    ASSERT_EQ(s.dlg->fileDialogs.size(), 2u);
    EXPECT_EQ(QDir(s.dlg->fileDialogs[1].dir), QDir(dataFolder));
    EXPECT_EQ(s.dlg->fileDialogs[1].filters, QStringList({QStringLiteral("投注列表(.txt)")}));
    EXPECT_EQ(statusAtDialog, QStringLiteral("从文件载入数据..."));
    EXPECT_TRUE(columnAtDialog);
    int c = -1;
    for (int k = 0; k < tab->DetailModel.colCount(); ++k)
        if (tab->DetailModel.columnTitle(k) == title)
            c = k;
    ASSERT_GE(c, 0);
    const int last = tab->DetailModel.rowCount() - 2;   // the last draw's row, above the average row
    EXPECT_EQ(tab->DetailModel.cell(last, c), QStringLiteral("乙"));
    EXPECT_EQ(tab->DetailModel.cell(last - 1, c), QStringLiteral("甲"));
    EXPECT_EQ(w.statusText(), QStringLiteral("完成"));
    EXPECT_EQ(namedControl<QLineEdit>(tab, "ED_Analysis_Custom")->text(), dataFolder + "/values.txt");
    EXPECT_TRUE(w.close());
}
