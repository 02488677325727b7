// Start-up, settings, draw store and close of the main window, on fresh temporary program folders.
#include "main_window_fixture.h"
#include "app/AnalysisAdapter.h"
#include "app/DrawsAdapter.h"
#include "draws/BlueBallTab.h"
#include "draws/CompanionTab.h"
#include "draws/ProbabilityTab.h"
#include "draws/DrawStore.h"
#include "app/FilterAdapter.h"
#include "app/LinksAdapter.h"
#include "app/MainFrm.h"
#include "filter/FilterTab.h"
#include "links/AutoAnalysisFrm.h"
#include "links/AutoSelectFrm.h"
#include "links/LinkTab.h"
#include "platform/GridModel.h"
#include "platform/GridView.h"
#include "links/NextTermFrm.h"
#include <QComboBox>
#include <QPushButton>
#include "draws/RedDistributionTab.h"
#include "draws/Settings.h"
#include "platform/Dialogs.h"
#include "platform/IniFile.h"
#include "platform/TextFile.h"
#include "platform/AppStyle.h"
#include "tests/support/loaded_libraries.h"
#include "tests/platform/OpenWatch.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListView>
#include <QScrollArea>
#include <QScrollBar>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QAction>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Runs the main window from start-up to close over temporary program folders, and calls the table
// builder and the settings reader and writer directly for the rest. The window tests prepare the
// folder first, then create the window, then compare its state with the files on disk and with the
// messages the scripted dialogs recorded. Whatever start-up reads must therefore be on disk before
// create() or FormCreate(). A test that closes a started window first queues an answer to the exit
// question or sets ExitBoxShow to "1". The rows below stand out of issue order, so a load that did
// not sort them would fail.
const std::vector<BallRow> kThreeDraws = {
    {2005003, 5, 9, 14, 20, 27, 33, 8},
    {2005001, 1, 2, 3, 4, 5, 6, 7},
    {2005002, 10, 20, 30, 11, 12, 13, 7},
};

// A main window started over a program folder holding kThreeDraws.
class StartedWindow : public ::testing::Test, protected MainWindowOverFolder {
protected:
    // The base holds the folder, the dialogs and the window, so the tests below use folder, dlg
    // and w as their own members. The database is filled here, before SetUp() starts the window on
    // it.
    StartedWindow() : MainWindowOverFolder(kThreeDraws) {}
    // A fatal failure in SetUp() makes googletest skip the test body, so the bodies can use w
    // without checking it again.
    void SetUp() override { ASSERT_TRUE(create()); }
};

} // namespace

TEST(IssueList, ADoubleClickShowsItsDrawAndTheChosenIssuesComeInTheListsOrder)
{
    MainWindowOverFolder s(kThreeDraws);
    ASSERT_TRUE(s.create());
    s.show();
    // With "1" the close at the end asks nothing, so no answer has to be queued for it.
    s.w->settings().ExitBoxShow = QStringLiteral("1");
    auto* list = s.w->findChild<QListView*>("TermList");
    ASSERT_NE(list, nullptr);
    // The clicks below are aimed at row positions inside the list, which count only once the
    // window is on the screen and laid out.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(s.w.get()));
    ASSERT_TRUE(list->isVisible() && list->isEnabled());
    // visualRect() gives viewport coordinates, which is why the clicks are sent to
    // list->viewport() and not to the list itself. The position is worked out anew at each call,
    // so scrolling between clicks does no harm.
    const auto rowAt = [list](int row) { return list->visualRect(list->model()->index(row, 0)).center(); };
    // The last draw is current and shown from the start.
    EXPECT_EQ(s.w->selectedTermIndex(), 2);
    EXPECT_EQ(s.w->selectedIssues(), QStringList{"2005003"});

    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rowAt(0));
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, rowAt(0));
    EXPECT_EQ(s.w->findChild<QLabel*>("LB_termNo")->text(), QString::fromUtf8("第2005001期"));
    EXPECT_EQ(s.w->shownTerm(), 2005001);
    // Cell 0 of a draw is its issue, cells 1 to 6 are the reds and cell 7 is the blue. Issue
    // 2005001 was stored as 1, 2, 3, 4, 5, 6 and 7, so cell 1 reads 1 and cell 7 reads 7.
    EXPECT_EQ(s.w->shownDraw()[1], 1);
    EXPECT_EQ(s.w->shownDraw()[7], 7);
    // An issue is read, not edited, on a double-click.
    EXPECT_EQ(list->findChild<QLineEdit*>(), nullptr);

    // Chosen last row first, then the first with Ctrl: the list's order all the same.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rowAt(2));
    // Ctrl adds row 0 to the selection made by the plain click on row 2. A result in click order
    // would be 2005003, 2005001; the expected one is the reverse.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier, rowAt(0));
    EXPECT_EQ(s.w->selectedIssues(), (QStringList{"2005001", "2005003"}));
    EXPECT_EQ(s.w->selectedTermIndex(), 0);
    s.w->close();
}

TEST(StartUp, MissingDatabaseEndsAfterMessageAndWritesOnlyTheVersionFile)
{
    // The folder is left without a database and without pictures. The one message expected below
    // shows that the start stops at the first thing it misses and does not report both.
    ProgramFolder folder;
    ScriptedDialogsGuard dlg;
    {
        // The window lives in a block of its own, so its destructor has run before the messages
        // and files are checked. Anything shown or written while it is taken down counts too.
        TMainFrm w(folder.path());
        EXPECT_FALSE(w.FormCreate());
        EXPECT_TRUE(w.terminated());
        // Closing after a failed start must neither ask the exit question nor save settings: the
        // single message and the absent DrenloSet.ini below depend on it.
        w.close();
    }
    ASSERT_EQ(dlg->shown.size(), 1u);
    EXPECT_EQ(dlg->shown[0].text, QString::fromUtf8("程序结构不完整,请重新安装!"));
    EXPECT_EQ(dlg->shown[0].caption, "Corvane");
    EXPECT_EQ(dlg->shown[0].icon, MsgIcon::Warning);
    // The version is on disk although the start failed, so update.ini has to be written before the
    // database failure ends the start. The same holds for the two folders checked below.
    EXPECT_EQ(IniFile(folder.path() + "update.ini").readString(QString::fromUtf8("程序信息"), QString::fromUtf8("版本"), ""),
              GetVersionText());
    EXPECT_FALSE(QFile::exists(folder.path() + "DrenloSet.ini"));
    EXPECT_TRUE(QDir(folder.path() + "temp").exists());
    EXPECT_TRUE(QDir(folder.path() + "UserSet").exists());
}

TEST(StartUp, UnusableDatabaseEndsAfterOneMessage)
{
    enum Kind { EmptyTable, NotADatabase, NoTable };
    struct Case { Kind kind; const char* text; MsgIcon icon; };
    // A null text means that only the caption and icon are compared, because the wording of a
    // failed statement comes from the database side. An empty table is a case the program
    // recognises itself, with its own text and a warning icon in place of the error icon.
    const Case cases[] = {
        {EmptyTable, "数据库有误，请重新安装!", MsgIcon::Warning},
        {NotADatabase, nullptr, MsgIcon::Error},   // the error box of a failed statement
        {NoTable, nullptr, MsgIcon::Error},
    };
    for (const Case& c : cases) {
        ProgramFolder folder;
        // The pictures are in place in every case, so a failed start can only come from the
        // database.
        folder.makePictures();
        if (c.kind == EmptyTable) {
            folder.makeDatabase({});
        } else {
            QDir().mkpath(folder.path() + "DB");
            // Opening for writing creates the file. For NoTable nothing is written, and SQLite
            // takes a file of zero bytes as a valid empty database, so the failure comes from the
            // statement that reads the missing table.
            QFile f(folder.path() + "DB/ball.mdb");
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            if (c.kind == NotADatabase)
                f.write("Standard Jet DB, not SQLite\n");
        }
        // Declared before the window, so it is still there to catch messages while the window is
        // destroyed.
        ScriptedDialogsGuard dlg;
        {
            TMainFrm w(folder.path());
            EXPECT_FALSE(w.FormCreate()) << c.kind;
            EXPECT_TRUE(w.terminated()) << c.kind;
            w.close();
        }
        ASSERT_EQ(dlg->shown.size(), 1u) << c.kind;
        if (c.text) {
            EXPECT_EQ(dlg->shown[0].text, QString::fromUtf8(c.text));
        }
        EXPECT_EQ(dlg->shown[0].caption, "Corvane") << c.kind;
        EXPECT_EQ(dlg->shown[0].icon, c.icon) << c.kind;
        EXPECT_FALSE(QFile::exists(folder.path() + "DrenloSet.ini")) << c.kind;
        EXPECT_TRUE(QFile::exists(folder.path() + "update.ini")) << c.kind;
    }
}

TEST(StartUp, VersionFileThatCannotBeWrittenIsSaidAndTheStartGoesOn)
{
    MainWindowOverFolder s({{2005001, 1, 2, 3, 4, 5, 6, 7}});
    // A folder in the file's place fails the write for any user, root included.
    ASSERT_TRUE(QDir().mkpath(s.folder.path() + "update.ini"));
    // An unwritable version file is not fatal: create() succeeds, the one draw is loaded and the
    // message is only a warning. Compare the missing database above, which ends the start.
    EXPECT_TRUE(s.create());
    TMainFrm& w = *s.w;
    EXPECT_FALSE(w.terminated());
    // The program folder itself can be written: the file is named, with the reason (the
    // writer reads the file back first, and a folder cannot be read as one).
    ASSERT_EQ(s.dlg->shown.size(), 1u);
    EXPECT_TRUE(s.dlg->shown[0].text.startsWith("无法读取文件：" + s.folder.path() + "update.ini（")) << s.dlg->shown[0].text.toStdString();
    EXPECT_EQ(s.dlg->shown[0].icon, MsgIcon::Warning);
    EXPECT_EQ(w.drawTables().drawCount(), 1);
    s.dlg->messageAnswers.push_back(BtnYes);
    w.close();
}

TEST(StartUp, TheVersionFileIsWrittenOnlyWhenItDoesNotSayThisVersion)
{
    // Every start but the first after an install or an update finds its version there already
    // and leaves the file as it is; another version is replaced and the updater's keys stay.
    const QDateTime old(QDate(2020, 1, 2), QTime(3, 4, 5), Qt::UTC);
    // The first pass stores the running version and expects an untouched file; the second stores
    // 0.0.1 and expects a rewritten one.
    for (const QString& version : {GetVersionText(), QStringLiteral("0.0.1")}) {
        SCOPED_TRACE(version.toStdString());
        MainWindowOverFolder s(kThreeDraws);
        const QString path = s.folder.path() + "update.ini";
        writeTextLines(path, {QString::fromUtf8("[程序信息]"), QString::fromUtf8("版本=") + version, "[Update]", "Site=x"});
        {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::ReadWrite));
            // The time is set after the text has been written, since a write would replace it with
            // the present time. QFile needs the file open for this, and the block closes it again
            // before the program reads it.
            ASSERT_TRUE(f.setFileTime(old, QFileDevice::FileModificationTime));
        }
        ASSERT_TRUE(s.create());
        // Two yes/no values are compared, so the check works both ways: the old time must survive
        // when the versions match and must be gone when they differ.
        EXPECT_EQ(QFileInfo(path).lastModified() == old, version == GetVersionText());
        const IniFile ini(path);
        EXPECT_EQ(ini.readString(QString::fromUtf8("程序信息"), QString::fromUtf8("版本"), ""), GetVersionText());
        // Site belongs to another section. Its survival in the 0.0.1 pass shows that the write
        // changes one key and does not replace the whole file.
        EXPECT_EQ(ini.readString("Update", "Site", ""), "x");
        s.dlg->messageAnswers.push_back(BtnYes);
        s.w->close();
    }
}

TEST_F(StartedWindow, LoadsDrawsInIssueOrderAndShowsTheLastDraw)
{
    EXPECT_TRUE(dlg->shown.empty());
    ASSERT_EQ(w->drawTables().drawCount(), 3);
    // The database was filled in the order 2005003, 2005001, 2005002, so finding 2005001 at index
    // 0 and 2005003 at index 2 proves the sort by issue.
    EXPECT_EQ(w->drawTables().Balls[0][0], 2005001);
    EXPECT_EQ(w->drawTables().Balls[2][0], 2005003);
    // The reds stay in their stored order.
    EXPECT_EQ(w->drawTables().Balls[1][1], 10);
    const auto* termList = w->findChild<QListView*>("TermList");
    ASSERT_NE(termList, nullptr);
    EXPECT_EQ(termList->model()->rowCount(), 3);
    EXPECT_EQ(termList->model()->index(0, 0).data().toString(), "2005001");
    EXPECT_EQ(w->findChild<QLabel*>("LB_termNo")->text(), QString::fromUtf8("第2005003期"));
    EXPECT_EQ(w->shownTerm(), 2005003);
    EXPECT_EQ(w->shownDraw()[1], 5);
    EXPECT_EQ(w->shownDraw()[7], 8);
    EXPECT_FALSE(w->findChild<QLabel*>("BBall")->pixmap().isNull());
    // The tabs out of sight are made when first shown, with the ranges the load gave.
    EXPECT_EQ(w->draws().blue(), nullptr);
    // Null here means the tab has not been built yet. Code that reaches a tab through its adapter
    // has to allow for this until the page has been shown.
    EXPECT_EQ(w->analysis().tab(), nullptr);
    w->show();
    // Setting a page current in a visible window is what builds its tab, so the combo boxes looked
    // up below exist only after this loop. It ends on page 0, the page the window started with.
    for (int page : {7, 2, 4, 0})
        mainPages(*w)->setCurrentIndex(page);
    EXPECT_EQ(w->findChild<QComboBox*>("CB_BlueStart")->currentIndex(), 0);   // fewer than 16 draws: all of them
    // The end of the range is the last draw: index 2 of three entries.
    EXPECT_EQ(w->findChild<QComboBox*>("CB_glEndTerm")->currentIndex(), 2);
    EXPECT_EQ(w->findChild<QComboBox*>("CB_Analysis_Start")->count(), 3);
    // 下期统计 names the shown draw's numbers; each opens the statistics of that number, and
    // 智能选号 (menu and filter-tab button) opens the recommendation window.
    QAction* red1 = w->findChild<QAction*>("Menu_NextTermRed1");
    ASSERT_NE(red1, nullptr);
    // The shown draw is 2005003, whose reds are stored as 5, 9, 14, 20, 27, 33, so the first menu
    // item carries a 5.
    EXPECT_EQ(red1->text(), "5");
    ASSERT_TRUE(red1->isEnabled());
    EXPECT_TRUE(w->findChild<QAction*>("Menu_NextTermBlue")->isEnabled());
    red1->trigger();
    EXPECT_EQ(w->findChildren<TNextTermFrm*>().size(), 1);
    w->filter().tab()->findChild<QPushButton*>("Btn_autoSelectNo")->click();
    const auto autos = w->findChildren<TautoFrm*>();
    ASSERT_EQ(autos.size(), 1);
    EXPECT_EQ(autos[0]->findChild<QComboBox*>("CB_Terms")->count(), 3);
    EXPECT_NE(autos[0]->RedPicks[25], 0);
    // 号码组自动分析 opens one window at most.
    QAction* n59 = w->findChild<QAction*>("N59");
    ASSERT_NE(n59, nullptr);
    // Triggered twice in a row; the second call must reuse the window of the first, or the count
    // below would be 2.
    n59->trigger();
    n59->trigger();
    EXPECT_EQ(w->findChildren<TautoAnalysisFrm*>().size(), 1);
    // 号码关联 lists every draw after the load, once it is in sight.
    EXPECT_EQ(w->findChild<TLinkTab*>(), nullptr);
    mainPages(*w)->setCurrentIndex(6);
    ASSERT_NE(w->findChild<TLinkTab*>(), nullptr);
    // The grid has one row more than there are draws: 3 + 1 = 4.
    EXPECT_EQ(w->findChild<TLinkTab*>()->grid().rowCount(), 4);
    // The statistics and selection windows opened above are children of w but top-level windows of
    // their own. They are hidden here so that none stays on the screen while the fixture is taken
    // down.
    for (QWidget* win : w->findChildren<QWidget*>())
        if (win->isWindow())
            win->hide();
}

TEST_F(StartedWindow, AReloadClosesTheOpenStatisticsWindows)
{
    // 智能统计 counts on the history it was opened on: a reload of the draws closes every one
    // the adapter keeps.
    w->findChild<QAction*>("Menu_NextTermRed1")->trigger();
    w->findChild<QAction*>("Menu_NextTermBlue")->trigger();
    const auto frms = w->findChildren<TNextTermFrm*>();
    ASSERT_EQ(frms.size(), 2);
    // A reference to the adapter's own list. The entries may stand in another order than
    // findChildren() returns them, which is why each window is compared with both.
    const auto& kept = w->links().nextTermWindows();
    ASSERT_EQ(kept.size(), 2u);
    for (TNextTermFrm* frm : frms) {
        EXPECT_TRUE(frm->isVisible());
        EXPECT_TRUE(kept[0] == frm || kept[1] == frm);
    }
    // The window pointers are read again after this call, with no event loop turn in between. The
    // reload may close the windows and drop them from the adapter's list, but destroying them at
    // once would leave these pointers dangling.
    w->LoadBallsFromDB();
    for (TNextTermFrm* frm : frms)
        EXPECT_FALSE(frm->isVisible());
    EXPECT_TRUE(w->links().nextTermWindows().empty());
}

TEST_F(StartedWindow, ScreenLayout)
{
    const QSize screen = w->screen()->size();
    // Falling short in one direction is enough for the small layout: a screen of 1200 x 600 gets
    // nine pages, with betting and filter moved to the last one. Otherwise there are eight and the
    // filter page comes first.
    if (screen.width() < 1000 || screen.height() < 700) {
        ASSERT_EQ(mainPages(*w)->count(), 9);
        EXPECT_EQ(mainPages(*w)->tabText(0), QString::fromUtf8("选号&开奖号码"));
        EXPECT_EQ(mainPages(*w)->tabText(8), QString::fromUtf8("投注&过滤"));
        EXPECT_TRUE(mainPages(*w)->widget(8)->isAncestorOf(w->findChild<QWidget*>("Panel16")));
        EXPECT_TRUE(mainPages(*w)->widget(8)->isAncestorOf(w->findChild<QWidget*>("PN_Filter")));
    } else {
        EXPECT_EQ(mainPages(*w)->count(), 8);
        EXPECT_EQ(mainPages(*w)->tabText(0), QString::fromUtf8("投注过滤"));
    }
    // The resize step at the end of start-up leaves its hint in the status bar.
    EXPECT_EQ(w->statusText(), QString::fromUtf8("建议在1024*768的分辨率下最大化使用!"));
}

TEST_F(StartedWindow, OnASmallScreenTheWindowFitsTheScreenOnEveryTab)
{
    // A screen below 1000 x 700 (the test platform's screen is 800 wide). On every tab, before and
    // after every other tab has been shown (号码关联 is wider than the screen), the window's least
    // size fits the screen, the window lies on it and its status bar is in sight.
    const QRect screen = w->screen()->geometry();
    // The exact opposite of the small-screen condition in ScreenLayout; the two have to change
    // together.
    if (screen.width() >= 1000 && screen.height() >= 700)
        GTEST_SKIP() << "not a small screen";
    show();
    w->settings().ExitBoxShow = QStringLiteral("1");
    QTabWidget* pages = mainPages(*w);
    // In the first round, pages not yet visited are still unbuilt and add nothing to the window's
    // least size. In the second round every page exists, so a wide one can push the window past
    // the screen even while another is shown.
    for (const char* round : {"first", "second"})
        for (int i = 0; i < pages->count(); ++i) {
            clickTab(pages, pages->tabText(i));
            QCoreApplication::processEvents();
            const std::string at = std::string(round) + " round, " + pages->tabText(i).toStdString();
            // The window's own minimum and the one its layout asks for can differ. Taking the
            // larger in each direction gives the least size the user can really drag it to.
            const QSize least = w->minimumSize().expandedTo(w->layout()->totalMinimumSize());
            EXPECT_LE(least.width(), screen.width()) << at;
            EXPECT_LE(least.height(), screen.height()) << at;
            EXPECT_TRUE(screen.contains(w->frameGeometry())) << at;
            QStatusBar* status = w->statusBar();
            EXPECT_TRUE(status->isVisible()) << at;
            EXPECT_TRUE(w->rect().contains(QRect(status->mapTo(w.get(), QPoint(0, 0)), status->size()))) << at;
        }

    // A window of 800 x 600, lower than the first page needs: the page scrolls, and scrolled to its
    // end it shows the issue list's last buttons, 刷新 the last.
    w->showNormal();
    w->resize(800, 600);
    clickTab(pages, pages->tabText(0));
    QCoreApplication::processEvents();
    // Qt does not let a window shrink below its minimum, so an exact 800 x 600 also proves that
    // the first page no longer dictates the window's height.
    EXPECT_EQ(w->size(), QSize(800, 600));
    auto* refresh = w->findChild<QPushButton*>("Btn_Update");
    ASSERT_NE(refresh, nullptr);
    QScrollArea* area = nullptr;
    // Climbs from the button through its parents. The cast gives null for anything but a scroll
    // area, and the loop stops at the first one found or at the top.
    for (QWidget* p = refresh->parentWidget(); p && !area; p = p->parentWidget())
        area = qobject_cast<QScrollArea*>(p);
    ASSERT_NE(area, nullptr);
    QScrollBar* bar = area->verticalScrollBar();
    ASSERT_TRUE(bar->isVisible());
    bar->setValue(bar->maximum());
    QCoreApplication::processEvents();
    // The visible part of the scroll area in window coordinates. The buttons are mapped the same
    // way below, so contains() compares like with like; a button scrolled out of view would lie
    // outside this rectangle.
    const QRect inSight(area->viewport()->mapTo(w.get(), QPoint(0, 0)), area->viewport()->size());
    for (const char* name : {"BitBtn1", "BitBtn2", "Btn_Update"}) {
        auto* button = w->findChild<QAbstractButton*>(name);
        ASSERT_NE(button, nullptr) << name;
        EXPECT_TRUE(inSight.contains(QRect(button->mapTo(w.get(), QPoint(0, 0)), button->size()))) << name;
    }
    EXPECT_TRUE(w->rect().contains(QRect(w->statusBar()->mapTo(w.get(), QPoint(0, 0)), w->statusBar()->size())));
}

TEST_F(StartedWindow, AReloadReadsTheShownDrawsBallPicturesOnce)
{
    // The last issue is selected and shown once per reload: its seven pictures are read once each.
    OpenWatch balls(folder.path() + QStringLiteral("/balls"));
    ASSERT_TRUE(balls.ok());
    w->LoadBallsFromDB();
    QStringList read = balls.opened();
    // Sorted as text, which puts r14.bmp before r5.bmp; the expected list follows that order. The
    // names are the reds 5, 9, 14, 20, 27, 33 and the blue 8 of issue 2005003, and a picture read
    // twice would make the lists differ.
    read.sort();
    EXPECT_EQ(read, QStringList({"b8.bmp", "r14.bmp", "r20.bmp", "r27.bmp", "r33.bmp", "r5.bmp", "r9.bmp"}));
    EXPECT_EQ(w->shownTerm(), 2005003);
    EXPECT_TRUE(dlg->shown.empty());
}

TEST_F(StartedWindow, ReloadAfterDeletionsShowsTheLastDrawOrNone)
{
    struct Step { int deleteIssue; int draws; int shownTerm; const char* header; };
    // The steps build on each other in one window: three draws, then two, then none.
    const Step steps[] = {
        {2005003, 2, 2005002, "第2005002期"},
        {0, 0, 0, ""},   // 0: every draw
    };
    // The tabs with range combos, made when first shown.
    w->show();
    // The range boxes are looked up by name and used without a null check, so their tabs have to
    // be built first.
    for (int page : {2, 4, 5, 7, 0})
        mainPages(*w)->setCurrentIndex(page);
    for (const Step& s : steps) {
        if (s.deleteIssue)
            w->drawDatabase().exec(QString::fromUtf8("delete from balls where 期号 = ?"), {s.deleteIssue});
        else
            w->drawDatabase().exec("delete from balls");
        w->LoadBallsFromDB();
        EXPECT_EQ(w->drawTables().drawCount(), s.draws);
        // The table keeps one base row ahead of the draws, so it has 3 rows for two draws and
        // still 1 row when no draw is left.
        EXPECT_EQ(static_cast<int>(w->drawTables().BallYL.size()), s.draws + 1);
        EXPECT_EQ(w->findChild<QListView*>("TermList")->model()->rowCount(), s.draws);
        for (const char* range : {"CB_glStarTerm", "CB_glEndTerm", "CB_BlueStart", "CB_BlueEnd", "CB_FollowStart",
                                  "CB_FollowEnd", "CB_Analysis_Start", "CB_Analysis_end"})
            EXPECT_EQ(w->findChild<QComboBox*>(range)->count(), s.draws) << range;
        EXPECT_EQ(w->shownTerm(), s.shownTerm);
        EXPECT_EQ(w->findChild<QLabel*>("LB_termNo")->text(), QString::fromUtf8(s.header));
        EXPECT_EQ(w->findChild<QLabel*>("BBall")->pixmap().isNull(), s.draws == 0);
        // Issue 2005002, shown after the first step, has blue 7. With no draws left the shown draw
        // must be cleared to 0 and not keep its old numbers.
        EXPECT_EQ(w->shownDraw()[7], s.draws == 0 ? 0 : 7);
    }
    EXPECT_TRUE(dlg->shown.empty());
    w->findChild<QPushButton*>("Btn_Update")->click();   // an empty issue list: nothing happens
    EXPECT_TRUE(w->findChild<QLabel*>("LB_termNo")->text().isEmpty());
}

TEST_F(StartedWindow, SecondStartRequestKeepsTheWindowSize)
{
    w->show();
    // Both flags together describe a maximised window that was then minimised. Bringing it to the
    // front may clear only the minimised one; a plain showNormal() would lose the size.
    w->setWindowState(Qt::WindowMaximized | Qt::WindowMinimized);
    w->BringToFront();
    EXPECT_FALSE(w->isMinimized());
    EXPECT_TRUE(w->isMaximized());
    EXPECT_TRUE(w->isVisible());
}

// Qt's image-format plug-ins (and the libraries they bring) are not loaded before the window is
// on the screen: the ball pictures are read as the BMPs they are, and the menu bar's extension
// button takes its icon when first drawn. In a process of its own, as the program starts.
TEST(StartUpDeathTest, LoadsNoImagePluginBeforeTheWindowIsOnTheScreen)
{
    // In this style googletest starts the test program afresh for the child and does not merely
    // fork it. Plug-ins that earlier tests loaded into this process are therefore absent from the
    // child.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The child can report only through its exit code, so every condition is folded into it: 0
    // when the window started, is visible and no image plug-in is loaded, otherwise 1.
    EXPECT_EXIT(
        {
            QApplication::setStyle(NewAppStyle());
            MainWindowOverFolder s;
            const bool started = s.create();
            s.show();   // put on the screen; nothing drawn yet
            std::exit(started && s.w->isVisible() && !ImagePluginLoaded() ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(StartUp, InvalidRowsAreSkippedAndReportedOnce)
{
    ProgramFolder folder;
    // The three valid rows stay in, so the draw count of 3 below shows both that the bad rows were
    // dropped and that they did not cost the good ones.
    std::vector<BallRow> rows = kThreeDraws;
    rows.push_back({2005004, 1, 1, 2, 3, 4, 5, 6});     // repeated red
    rows.push_back({2005005, 1, 2, 3, 4, 5, 34, 6});    // red out of range
    rows.push_back({2005006, 1, 2, 3, 4, 5, 6, 17});    // blue out of range
    rows.push_back({12345, 1, 2, 3, 4, 5, 6, 7});       // issue not seven digits
    folder.makeDatabase(rows);
    folder.makePictures();
    {
        // Values a 32-bit read would turn into valid ones: 2^32 + 2005007, a red 2^32 + 1, a
        // blue 7.5, a red "3x".
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "raw");
        db.setDatabaseName(folder.path() + "DB/ball.mdb");
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        for (const char* values : {"(4297972303, 1, 2, 3, 4, 5, 6, 7)", "(2005008, 4294967297, 2, 3, 4, 5, 6, 7)",
                                   "(2005009, 1, 2, 3, 4, 5, 6, 7.5)", "(2005010, 1, 2, '3x', 4, 5, 6, 7)"})
            ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO balls VALUES ") + QLatin1String(values)));
        // Closed before the window opens the same file. The connection can be removed only after
        // db and q have gone out of scope, hence the block: Qt warns about a connection still in
        // use otherwise.
        db.close();
    }
    QSqlDatabase::removeDatabase("raw");
    ScriptedDialogsGuard dlg;
    TMainFrm w(folder.path());
    ASSERT_TRUE(w.FormCreate());
    EXPECT_EQ(w.drawTables().drawCount(), 3);
    // One message for the whole load, naming the skipped issues together, and not one box per bad
    // row.
    ASSERT_EQ(dlg->shown.size(), 1u);
    for (const char* issue : {"2005004", "2005005", "2005006", "12345", "2005008", "2005009", "2005010"})
        EXPECT_TRUE(dlg->shown[0].text.contains(issue)) << issue;
}

TEST(StartUp, OnlyInvalidRowsStartWithNoDraw)
{
    MainWindowOverFolder s({{2005004, 1, 1, 2, 3, 4, 5, 6}});
    // A table whose rows are all invalid is not treated like an empty table, which ends the start:
    // the window opens with no draw and one message about the skipped row.
    ASSERT_TRUE(s.create());
    TMainFrm& w = *s.w;
    EXPECT_EQ(s.dlg->shown.size(), 1u);
    EXPECT_EQ(w.drawTables().drawCount(), 0);
    EXPECT_EQ(w.findChild<QListView*>("TermList")->model()->rowCount(), 0);
    EXPECT_TRUE(w.findChild<QLabel*>("LB_termNo")->text().isEmpty());
    EXPECT_EQ(w.shownTerm(), 0);
}

TEST(StartUp, MissingPictureEndsAfterMessage)
{
    ProgramFolder folder;
    // Only the database is made. It is sound, so the start gets as far as the pictures and fails
    // there with a text and caption different from those of the missing database.
    folder.makeDatabase(kThreeDraws);
    ScriptedDialogsGuard dlg;
    TMainFrm w(folder.path());
    EXPECT_FALSE(w.FormCreate());
    ASSERT_EQ(dlg->shown.size(), 1u);
    EXPECT_EQ(dlg->shown[0].text, QString::fromUtf8("程序结构已被破坏，请重新安装！"));
    EXPECT_EQ(dlg->shown[0].caption, QString::fromUtf8("提示"));
}

// --- state tables -------------------------------------------------------------------

TEST(DrawTablesBuild, SingleDraw)
{
    // Row 0 is a base row of zeros that carries the first issue, and row 1 is the state after the
    // first draw. Behind the issue in cell 0 lie the red omissions in 1 to 33, red counts in 34 to
    // 66, blue omissions in 67 to 82 and blue counts in 83 to 98.
    DrawLoad load = BuildDrawLoad({{2005001, 1, 2, 3, 4, 5, 6, 7}});
    const auto& yl = load.tables.BallYL;
    const auto& end = load.tables.EndYL;
    ASSERT_EQ(yl.size(), 2u);
    for (int c = 1; c < 99; ++c)
        EXPECT_EQ(yl[0][c], 0) << c;
    EXPECT_EQ(yl[0][0], 2005001);
    EXPECT_EQ(yl[1][0], 2005001);
    for (int n = 1; n <= 33; ++n) {
        // Omission is the number of draws since the number last came, so a drawn number stands at
        // 0 and a missed one grows by 1. Red 3 was drawn: cell 3 is 0 and its count in cell 36 is
        // 1. Red 9 was not: cell 9 is 1 and cell 42 is 0.
        EXPECT_EQ(yl[1][n], n <= 6 ? 0 : 1) << n;
        EXPECT_EQ(yl[1][33 + n], n <= 6 ? 1 : 0) << n;
    }
    for (int b = 1; b <= 16; ++b) {
        EXPECT_EQ(yl[1][66 + b], b == 7 ? 0 : 1) << b;
        EXPECT_EQ(yl[1][82 + b], b == 7 ? 1 : 0) << b;
    }
    // End digits are taken from the reds only. Digit 7 is expected at 1, as missed, although the
    // blue ball is 7.
    for (int d = 0; d <= 9; ++d)
        EXPECT_EQ(end[1][1 + d], (d >= 1 && d <= 6) ? 0 : 1) << d;
}

TEST(DrawTablesBuild, OmissionsCountsAndEndDigits)
{
    const std::vector<BallRow> rows = {
        {2005001, 10, 20, 30, 1, 2, 3, 5},
        {2005002, 11, 21, 4, 5, 6, 7, 5},
        {2005003, 12, 22, 8, 9, 13, 14, 5},
    };
    // Each row of the table is built on the one before. Red 10 comes in the first draw only, so
    // its omission runs 0, 1, 2 over the three rows while its count stays at 1.
    const DrawLoad load = BuildDrawLoad(rows);
    const auto& yl = load.tables.BallYL;
    const auto& end = load.tables.EndYL;
    struct Case { int row, cell, want; const char* what; };
    const Case cases[] = {
        {3, 33, 3, "red never drawn: omission = rows"},
        {3, 33 + 33, 0, "red never drawn: count 0"},
        {3, 66 + 5, 0, "blue every draw: omission 0"},
        {3, 82 + 5, 3, "blue every draw: count 3"},
        {3, 10, 2, "red 10 two draws ago"},
        {3, 33 + 10, 1, "red 10 count"},
        {3, 66 + 1, 3, "blue never drawn"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(yl[c.row][c.cell], c.want) << c.what;
    // 10, 20 and 30 in one draw reset digit 0 once; then it grows again.
    EXPECT_EQ(end[1][1 + 0], 0);
    EXPECT_EQ(end[2][1 + 0], 1);
    EXPECT_EQ(end[3][1 + 0], 2);
    EXPECT_EQ(end[2][1 + 1], 0);   // 11 and 21 share digit 1
    // The third draw's reds are 12, 22, 8, 9, 13 and 14. None ends in 1, so the digit goes from 0
    // to 1.
    EXPECT_EQ(end[3][1 + 1], 1);
}

// --- settings -------------------------------------------------------------------------

TEST(SettingsFile, MissingFileGivesDesignValues)
{
    QTemporaryDir dir;
    // A missing file and a missing key give different defaults. Without a file frqIssues is "8"
    // and ExitBoxShow is empty; with a file that lacks those keys they become "10" and "0", as the
    // bad-colour test below shows.
    const MainSettings s = ReadMainSettings(dir.path() + "/DrenloSet.ini");
    EXPECT_EQ(s.fbRed, 1);
    EXPECT_EQ(s.fbBlue, 0);
    EXPECT_EQ(s.frqIssues, "8");
    EXPECT_EQ(s.RedColor1, 0x00F4EEFFu);
    EXPECT_TRUE(s.ExitBoxShow.isEmpty());
}

TEST(SettingsFile, RoundTripKeepsOtherSectionsAndWritesTheOrder)
{
    QTemporaryDir dir;
    const QString path = dir.path() + "/DrenloSet.ini";
    // Sections that WriteMainSettings does not own stand in the file beforehand. They must keep
    // their place at the top, with the written sections added behind them.
    writeTextLines(path, {"[MyPos]", "Left=5", "[URLs]", "U1=http://a.example/"});
    MainSettings s;
    s.fbRed = 4;
    s.fbBlue = 2;
    s.redOrder = 6;
    s.RedSchemeIndex = 3;
    s.selfSort = "  1 2 3  ";
    s.RedColor2 = 0x00FFFFFF;
    s.BlueColor1 = 0x00123456;
    s.hot1 = "9";
    s.frqIssues = "12";
    s.linePointCount = 8;
    s.ExitBoxShow = "1";
    s.BallPadLayout = 3;
    WriteMainSettings(path, s);
    const MainSettings r = ReadMainSettings(path);
    EXPECT_EQ(r.fbRed, 4);
    EXPECT_EQ(r.fbBlue, 2);
    EXPECT_EQ(r.redOrder, 6);
    EXPECT_EQ(r.RedSchemeIndex, 3);
    // The text goes out with blanks around it and comes back trimmed, so this field does not
    // survive the round trip unchanged.
    EXPECT_EQ(r.selfSort, "1 2 3");
    EXPECT_EQ(r.RedColor2, 0x00FFFFFFu);
    EXPECT_EQ(r.BlueColor1, 0x00123456u);
    EXPECT_EQ(r.hot1, "9");
    EXPECT_EQ(r.frqIssues, "12");
    EXPECT_EQ(r.linePointCount, 8);
    EXPECT_EQ(r.ExitBoxShow, "1");
    EXPECT_EQ(r.BallPadLayout, 3);
    EXPECT_EQ(r.Urls[0], "http://a.example/");
    const QStringList lines = readTextLines(path);
    QStringList sections;
    for (const QString& l : lines)
        if (l.startsWith('['))
            sections << l;
    // The order in the file is the order in which the writer first touches each section, so moving
    // a write there changes this list.
    EXPECT_EQ(sections, QStringList({"[MyPos]", "[URLs]", "[FB]", "[HC]", "[FT]", "[CT]", "[ExitBox]", "[Rtype]"}));
    // White is stored under its colour name, while a colour without a name is stored as a dollar
    // sign and eight hex digits. The reader has to understand both forms.
    EXPECT_TRUE(lines.contains("RedColor2=clWhite"));
    EXPECT_TRUE(lines.contains("blueColor1=$00123456"));
}

TEST(SettingsFile, BadColourResetsTheFirstBlockButKeepsSchemeAndPointCount)
{
    // A colour key that is present but holds no colour (an empty text included).
    for (const char* bad : {"RedColor1=nonsense", "RedColor1=", "blueColor1= "}) {
        SCOPED_TRACE(bad);
        QTemporaryDir dir;
        const QString path = dir.path() + "/DrenloSet.ini";
        writeTextLines(path, {"[FB]", "Red=5", "Blue=3", "ST=2", "SA=4", "SS=1 2", bad, "blueColor2=$00000000",
                              "[CT]", "PC=7", "[HC]", "H1=  ", "H2=3"});
        const MainSettings s = ReadMainSettings(path);
        // One bad colour discards its neighbours as well: Red=5 comes back as 1, Blue=3 as 0, ST=2
        // as 0, and even the valid blueColor2 gives way to its default. SA=4 and PC=7 are kept.
        EXPECT_EQ(s.fbRed, 1);
        EXPECT_EQ(s.fbBlue, 0);
        EXPECT_EQ(s.redOrder, 0);
        EXPECT_TRUE(s.selfSort.isEmpty());
        EXPECT_EQ(s.RedColor1, 0x00F4EEFFu);
        EXPECT_EQ(s.BlueColor2, 0x00FEDDC5u);
        EXPECT_EQ(s.RedSchemeIndex, 4);
        EXPECT_EQ(s.linePointCount, 7);
        EXPECT_EQ(s.hot1, "6");      // blank edit refilled with its default
        EXPECT_EQ(s.hot2, "3");
        EXPECT_EQ(s.frqIssues, "10");
        EXPECT_EQ(s.ExitBoxShow, "0");
    }
}

TEST(SettingsFile, IndexesOutsideTheirListsFallBackToDefaults)
{
    QTemporaryDir dir;
    const QString path = dir.path() + "/DrenloSet.ini";
    writeTextLines(path, {"[FB]", "Red=10", "Blue=-1", "ST=8", "[CT]", "PC=abc", "[Rtype]", "atype=9"});
    const MainSettings s = ReadMainSettings(path);
    // An index past the end is not pulled back to the nearest valid entry: Red=10 gives the
    // default 1. Text that is no number, such as PC=abc, ends at the default as well.
    EXPECT_EQ(s.fbRed, 1);
    EXPECT_EQ(s.fbBlue, 0);
    EXPECT_EQ(s.redOrder, 0);
    EXPECT_EQ(s.linePointCount, 0);
    EXPECT_EQ(s.BallPadLayout, 0);
}

TEST(SettingsFile, StartUpTakesTheValuesIntoTheWindow)
{
    struct Case {
        QStringList lines;
        int order, redBands, schemeIndex, pointCount;
        bool schemeBoxShown;
        quint32 redColor1;
        const char* frq;
    };
    // The second and third cases differ by the bad colour: ST=5 and Red=4 take effect in one and
    // fall back to 0 and 1 in the other. SA=2 holds in both, but the scheme box shows only while
    // the order is 5.
    const Case cases[] = {
        {{"[ExitBox]", "Show=1"}, 0, 1, 0, 0, false, 0x00F4EEFF, "10"},
        {{"[FB]", "ST=5", "SA=2", "Red=4"}, 5, 4, 2, 0, true, 0x00F4EEFF, "10"},
        {{"[FB]", "ST=5", "SA=2", "Red=4", "RedColor1=nonsense", "[CT]", "PC=3"}, 0, 1, 2, 3, false, 0x00F4EEFF, "10"},
        {{"[FB]", "RedColor1=$00102030", "[FT]", "V=25"}, 0, 1, 0, 0, false, 0x00102030, "25"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines.join(' ').toStdString());
        MainWindowOverFolder s(kThreeDraws);
        writeTextLines(s.folder.path() + "DrenloSet.ini", c.lines);
        ASSERT_TRUE(s.create());
        s.show();
        TMainFrm& w = *s.w;
        // red() is dereferenced on the next line, so the page has to be shown first in case the
        // tab is not built yet.
        mainPages(w)->setCurrentIndex(1);   // 红球分布, made at start or when first shown
        const RedDistributionTab& red = *w.draws().red();
        EXPECT_EQ(red.orderType(), c.order);
        EXPECT_EQ(red.findChild<QComboBox*>("CB_FB_Red")->currentIndex(), c.redBands);
        EXPECT_EQ(w.settings().RedSchemeIndex, c.schemeIndex);
        EXPECT_EQ(w.settings().linePointCount, c.pointCount);
        // isHidden() tells whether the box itself was hidden, whatever its parents do. The scheme
        // box and the band box exclude each other: while one is shown, the other is disabled.
        EXPECT_EQ(!red.findChild<QComboBox*>("CB_redfb_Selfarea")->isHidden(), c.schemeBoxShown);
        EXPECT_EQ(red.findChild<QComboBox*>("CB_FB_Red")->isEnabled(), !c.schemeBoxShown);
        EXPECT_EQ(w.settings().RedColor1, c.redColor1);
        EXPECT_EQ(w.settings().frqIssues, c.frq);
        EXPECT_EQ(w.settings().ExitBoxShow, c.lines.contains("Show=1") ? "1" : "0");
        s.dlg->messageAnswers.push_back(BtnYes);
        EXPECT_TRUE(w.close());
    }
}

TEST(StartUp, AColumnOrderThatCannotBeBuiltIsReportedAtStart)
{
    // The red grid fills when 红球分布 is first shown, but its column order is built at start,
    // so its message comes then, once; the grid stays empty and disabled.
    struct Case {
        QStringList lines;
        const char* message;
    };
    // Order 5 needs a scheme that holds all 33 reds, and order 4 needs a typed list of all 33.
    // Order 2 depends on neither and is the case without a message.
    const Case cases[] = {
        {{"[FB]", "ST=5", "SA=7"}, "当前分区方案中未完整包含33个号码，不能用于红球分布图！"},
        {{"[FB]", "ST=4", "SS=1 2 3"}, "红球分布图的号码自定义排列功能要求列表中必须完整输入33个红球号码，请检查！"},
        {{"[FB]", "ST=2"}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines.join(' ').toStdString());
        MainWindowOverFolder s(kThreeDraws);
        writeTextLines(s.folder.path() + "DrenloSet.ini", c.lines);
        ASSERT_TRUE(s.create());
        TMainFrm& w = *s.w;
        ASSERT_EQ(s.dlg->shown.size(), c.message ? 1u : 0u);
        if (c.message) {
            EXPECT_EQ(s.dlg->shown[0].text, QString::fromUtf8(c.message));
        }
        s.show();
        mainPages(w)->setCurrentIndex(1);   // 红球分布
        const RedDistributionTab& red = *w.draws().red();
        // Counted a second time after the page was shown: filling the grid must not repeat the
        // message given at start.
        EXPECT_EQ(s.dlg->shown.size(), c.message ? 1u : 0u);
        EXPECT_EQ(red.findChild<GridView*>("RedGrid")->isEnabled(), c.message == nullptr);
        EXPECT_EQ(red.RedGridModel.rowCount() > 3, c.message == nullptr);
        s.dlg->messageAnswers.push_back(BtnYes);
        EXPECT_TRUE(w.close());
    }
}

// --- close ----------------------------------------------------------------------------

TEST(CloseQuestion, ThreeAnswers)
{
    struct Case { int answer; bool closes; QString exitBox; };
    // Cancel does not mean stay here: it closes the window and stores "1", so later closes no
    // longer ask. Only No keeps the window open. Yes closes it and leaves the setting empty, as it
    // was without a settings file.
    const Case cases[] = {{BtnYes, true, ""}, {BtnNo, false, ""}, {BtnCancel, true, "1"}};
    for (const Case& c : cases) {
        MainWindowOverFolder s(kThreeDraws);
        ASSERT_TRUE(s.create());
        s.show();
        TMainFrm& w = *s.w;
        s.dlg->messageAnswers.push_back(c.answer);
        const bool closed = w.close();
        EXPECT_EQ(closed, c.closes);
        ASSERT_EQ(s.dlg->shown.size(), 1u);
        EXPECT_EQ(s.dlg->shown[0].caption, QString::fromUtf8("退出确认"));
        EXPECT_EQ(s.dlg->shown[0].icon, MsgIcon::Question);
        EXPECT_TRUE(s.dlg->shown[0].text.startsWith(QString::fromUtf8("是否退出《Corvane》软件？")));
        // Settings are written only when the close goes through. After No the file must still be
        // absent, which is why this is checked before the second close below.
        EXPECT_EQ(QFile::exists(s.folder.path() + "DrenloSet.ini"), c.closes);
        if (c.closes) {
            const MainSettings saved = ReadMainSettings(s.folder.path() + "DrenloSet.ini");
            EXPECT_EQ(saved.ExitBoxShow, c.exitBox.isEmpty() ? QString() : c.exitBox);
        }
        if (!closed) {
            // The window is still open after No, and closing it asks again, so a second answer is
            // needed.
            s.dlg->messageAnswers.push_back(BtnYes);
            w.close();
        }
    }
}

TEST(CloseQuestion, ExitBoxShowOneClosesWithoutAsking)
{
    MainWindowOverFolder s(kThreeDraws);
    writeTextLines(s.folder.path() + "DrenloSet.ini", {"[ExitBox]", "Show=1"});
    ASSERT_TRUE(s.create());
    TMainFrm& w = *s.w;
    w.show();
    EXPECT_TRUE(w.close());
    EXPECT_TRUE(s.dlg->shown.empty());
    const QStringList lines = readTextLines(s.folder.path() + "DrenloSet.ini");
    // The file held only [ExitBox] before the start. Finding [FB] in it now shows that a close
    // without the question still saves the settings.
    EXPECT_TRUE(lines.contains("[FB]"));
}
