// The draw subsystem in a main window over a small draw history: the draw-history commands
// (menu items and buttons, entry, files, the online import, the release check) reach every list;
// the tab sheets 红球分布, 号码概率, 号码伴随 and the blue distribution grid of 捕蓝特区 fill when in
// sight, follow their options and ranges, and pick on the pads; the page switches of 分析菜单.
#include "main_window_fixture.h"
#include "analysis/NumberAnalysisTab.h"
#include "app/AnalysisAdapter.h"
#include "app/DrawsAdapter.h"
#include "app/LinksAdapter.h"
#include "app/MainFrm.h"
#include "bets/PadsPanel.h"
#include "draws/BlueBallTab.h"
#include "draws/CompanionTab.h"
#include "draws/DailyImport.h"
#include "draws/InOutFrm.h"
#include "draws/InsertModifyFrm.h"
#include "draws/ProbabilityTab.h"
#include "draws/RedDistributionTab.h"
#include "draws/TabWidgets.h"
#include "filter/BatchFilterFrm.h"
#include "links/LinkTab.h"
#include "platform/BusyGuard.h"
#include "platform/Dialogs.h"
#include "platform/GridView.h"
#include "platform/IniFile.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QBarSeries>
#include <QBarSet>
#include <QChartView>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QToolButton>
#include <array>
#include <memory>
#include <optional>
#include <gtest/gtest.h>

namespace {

struct Started : MainWindowOverFolder {
    Started() : MainWindowOverFolder({{2026117, 4, 11, 14, 22, 26, 27, 4}, {2026118, 5, 21, 22, 23, 28, 31, 14}})
    {
        QImage img(8, 8, QImage::Format_RGB32);
        img.fill(Qt::white);
        img.save(folder.path() + "balls/red.bmp", "BMP");
        img.save(folder.path() + "balls/blue.bmp", "BMP");
        EXPECT_TRUE(create());
        show();
        w->dailyCheckTimer().stop();   // no daily check here
        mainPages(*w)->setCurrentIndex(2);   // 号码概率 seen once (made when first shown), then back
        mainPages(*w)->setCurrentIndex(0);
    }
    DrawsAdapter& wiring() { return w->draws(); }
    // A draw-history button under the issue list, by name.
    QToolButton* button(const char* name) { return w->findChild<QToolButton*>(name); }
    void expectLastIssue(const QString& issue)
    {
        const auto* termList = w->findChild<QListView*>("TermList");
        EXPECT_EQ(termList->model()->index(termList->model()->rowCount() - 1, 0).data().toString(), issue);
        const auto* rateEnd = w->findChild<QComboBox*>("CB_glEndTerm");
        EXPECT_EQ(rateEnd->itemText(rateEnd->count() - 1), issue);
        EXPECT_EQ(w->drawTables().Balls.back()[0], issue.toInt());
        EXPECT_EQ(static_cast<int>(w->drawTables().BallYL.size()), w->drawTables().drawCount() + 1);
    }
};

// The item texts of the main menu `title`, as a user sees them.
QStringList actionTexts(TMainFrm& w, const QString& title)
{
    QStringList t;
    for (QAction* top : w.menuBar()->actions())
        if (top->menu() && top->text() == title)
            for (QAction* a : top->menu()->actions())
                if (!a->isSeparator())
                    t << a->text();
    return t;
}

} // namespace

TEST(DrawsAdapter, MenuItemsAndButtons)
{
    Started s;
    EXPECT_EQ(actionTexts(*s.w, "开奖号码(&B)"), QStringList({"添加", "修改", "删除", "导入", "导出", "在线更新"}));
    EXPECT_TRUE(actionTexts(*s.w, "帮助(&H)").contains("软件升级"));
    EXPECT_TRUE(actionTexts(*s.w, "帮助(&H)").contains("问题反馈"));
    EXPECT_EQ(s.button("Btn_OnLine")->toolTip(), "在线更新开奖号码");
    EXPECT_EQ(s.button("BitBtn1")->toolTip(), "导入开奖号码");
}

TEST(DrawsAdapter, DrawAddedByHandReachesEveryList)
{
    Started s;
    click(s.button("Btn_Insert"));
    auto windows = s.w->findChildren<TInsertModifyFrm*>();
    ASSERT_EQ(windows.size(), 1);
    TInsertModifyFrm* entry = windows[0];
    EXPECT_EQ(entry->findChild<QLineEdit*>("ED_termNo")->text(), "2026119");
    const char* numbers[] = {"ED_Red1", "ED_Red2", "ED_Red3", "ED_Red4", "ED_Red5", "ED_Red6", "ED_Blue"};
    const char* reds[] = {"3", "8", "15", "21", "27", "33", "9"};
    for (int f = 1; f <= 7; ++f)
        entry->findChild<QLineEdit*>(numbers[f - 1])->setText(reds[f - 1]);
    entry->Btn_CommitClick();
    EXPECT_EQ(s.dlg->shown.back().text, "提交成功!");
    s.expectLastIssue("2026119");
    EXPECT_EQ(s.w->shownTerm(), 2026119);
}

TEST(DrawsAdapter, DrawFileImportReachesEveryListAndDeleteAllEmptiesThem)
{
    Started s;
    click(s.button("BitBtn1"));
    auto windows = s.w->findChildren<TInOutFrm*>();
    ASSERT_EQ(windows.size(), 1);
    windows[0]->findChild<QPlainTextEdit*>("Memo1")->setPlainText("2026119:03-08-15-21-27-33-09\n2026120:01-02-03-04-05-06-07");
    windows[0]->Btn_InportClick();
    EXPECT_TRUE(s.dlg->shown.empty());
    s.expectLastIssue("2026120");

    s.w->findChild<QListView*>("TermList")->selectAll();
    click(s.button("Btn_Del"));
    EXPECT_EQ(s.w->findChild<QListView*>("TermList")->model()->rowCount(), 0);
    EXPECT_EQ(s.w->drawTables().drawCount(), 0);
    EXPECT_EQ(s.w->shownTerm(), 0);
    EXPECT_EQ(s.w->statusText(), "删除操作完成!");
}

// Ball pictures gone from the program folder after the start: 添加 says the install is broken, and
// the program ends as a start that finds it so does, without the close question (though it is on)
// and without writing the settings.
TEST(DrawsAdapter, ABrokenInstallFoundByTheEntryWindowEndsTheProgram)
{
    Started s;
    s.w->settings().ExitBoxShow = "";   // a normal close would ask
    const QString settings = s.folder.path() + "DrenloSet.ini";
    ASSERT_FALSE(QFile::exists(settings));
    ASSERT_TRUE(QFile::remove(s.folder.path() + "balls/red.bmp"));
    s.dlg->shown.clear();
    click(s.button("Btn_Insert"));
    ASSERT_GE(s.dlg->shown.size(), 1u);
    EXPECT_EQ(s.dlg->shown[0].text, "程序结构不完整,请重新安装!");
    EXPECT_EQ(s.dlg->shown[0].caption, "Corvane");
    EXPECT_TRUE(s.w->findChildren<TInsertModifyFrm*>().isEmpty());
    EXPECT_TRUE(s.w->terminated());
    // The end of the program's event loop closes its windows (the test runs no such loop: it
    // closes the main window itself).
    EXPECT_TRUE(s.w->close());
    EXPECT_EQ(s.dlg->shown.size(), 1u);   // no close question
    EXPECT_FALSE(QFile::exists(settings));
}

namespace {

// The draw-history page served to every request from 127.0.0.1; false when the server cannot listen.
bool servePage(QTcpServer& server, const QByteArray& page)
{
    if (!server.listen(QHostAddress::LocalHost, 0))
        return false;
    QObject::connect(&server, &QTcpServer::newConnection, &server, [&server, page] {
        QTcpSocket* socket = server.nextPendingConnection();
        auto request = std::make_shared<QByteArray>();
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket, request, page] {
            *request += socket->readAll();
            if (!request->contains("\r\n\r\n"))
                return;
            socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nContent-Length: " +
                          QByteArray::number(page.size()) + "\r\nConnection: close\r\n\r\n" + page);
            socket->disconnectFromHost();
        });
    });
    return true;
}

} // namespace

// The daily check finds a new release (a digest other than this program's): after the notice
// the program ends at once, though the close question is on, and its settings are written; long
// work in progress is let finish first. An open window that runs nothing (批量过滤 idle) does not
// hold the end back.
TEST(DrawsAdapter, NewReleaseEndsTheProgramAtOnceAndWritesTheSettings)
{
    enum class Meanwhile { Nothing, LongWork, IdleBatchWindow };
    for (const Meanwhile meanwhile : {Meanwhile::Nothing, Meanwhile::LongWork, Meanwhile::IdleBatchWindow}) {
        const bool busy = meanwhile == Meanwhile::LongWork;
        Started s;
        if (meanwhile == Meanwhile::IdleBatchWindow) {
            castRedsOneToEightBlueOne(*s.w);
            namedControl<QAction>(s.w.get(), "PopM_ComArea")->trigger();
            ASSERT_NE(s.w->findChild<TComAreaFilterFrm*>(), nullptr);
        }
        UrlCatcher urls;
        s.w->settings().ExitBoxShow = "";   // a normal close would ask
        s.w->settings().hot1 = "9";         // written at the end ([HC] H1)
        s.w->settings().Urls[4] = "https://example.com/update.html";
        QTcpServer server;
        ASSERT_TRUE(servePage(server, "<html><body><p>history</p><p>chck=0123456789abcdef0123456789abcdef</p><p>notes</p>"
                                      "2026119:03-08-15-21-27-33-09<br></body></html>"));
        s.w->settings().Urls[0] = QString("http://127.0.0.1:%1/").arg(server.serverPort());
        std::optional<BusyGuard> work;
        if (busy)
            work.emplace(s.w->busyState(), BusyGuard::NoCursor);
        QSignalSpy done(s.wiring().dailyImport(), &TDailyImport::checkFinished);
        s.w->dailyCheckTimer().start();   // as shortly after the start
        ASSERT_TRUE(done.wait(5000)) << int(meanwhile);
        ASSERT_EQ(s.dlg->shown.size(), 1u) << int(meanwhile);
        EXPECT_EQ(s.dlg->shown[0].text, "软件已经发布新版，请升级或安装最新版本后再继续使用！");
        EXPECT_EQ(s.dlg->shown[0].caption, "Tessmar提示");
        EXPECT_EQ(urls.opened, QStringList({"https://example.com/update.html"}));
        if (busy) {
            QTest::qWait(600);
            EXPECT_TRUE(s.w->isVisible());   // the work goes on
            work.reset();
        }
        EXPECT_TRUE(QTest::qWaitFor([&] { return !s.w->isVisible(); }, 5000)) << int(meanwhile);
        EXPECT_EQ(s.dlg->shown.size(), 1u) << int(meanwhile);   // no close question
        EXPECT_EQ(IniFile(s.folder.path() + "DrenloSet.ini").readString("HC", "H1", QString()), "9") << int(meanwhile);
        EXPECT_EQ(s.w->drawTables().Balls.back()[0], 2026118) << int(meanwhile);   // nothing imported
    }
}

// The strip PN_Web stands at the right of the status bar while the draw-history page is awaited
// and is hidden again when no answer comes in time, as after an answer.
TEST(DrawsAdapter, ThePageStripIsHiddenAfterATimeOut)
{
    Started s;
    QTcpServer silent;   // takes the connection and never answers
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost, 0));
    s.w->settings().Urls[0] = QString("http://127.0.0.1:%1/").arg(silent.serverPort());
    s.wiring().dailyImport()->setTimeLimitMs(400);
    auto* strip = namedControl<QWidget>(s.w.get(), "PN_Web");
    ASSERT_NE(strip, nullptr);
    EXPECT_FALSE(strip->isVisible());
    QSignalSpy done(s.wiring().dailyImport(), &TDailyImport::checkFinished);
    s.w->dailyCheckTimer().start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return strip->isVisible(); }, 5000));
    ASSERT_TRUE(done.wait(5000));
    EXPECT_FALSE(strip->isVisible());
    ASSERT_EQ(s.dlg->shown.size(), 1u);
    EXPECT_EQ(s.dlg->shown[0].text, "服务器暂时无法响应你的更新请求，请稍后再试！");
}

TEST(DrawsAdapter, DrawFromAPageOnALocalServerReachesEveryList)
{
    Started s;
    // The draw-history page, served once per request from 127.0.0.1.
    const QByteArray page = "<html><body><p>history</p><p>chck=</p><p>notes</p>"
                            "2026118:05-21-22-23-28-31-14<br>2026119:03-08-15-21-27-33-09<br></body></html>";
    QTcpServer server;
    ASSERT_TRUE(servePage(server, page));
    s.w->settings().Urls[0] = QString("http://127.0.0.1:%1/").arg(server.serverPort());
    s.dlg->messageAnswers.push_back(BtnYes);
    QSignalSpy done(s.wiring().dailyImport(), &TDailyImport::checkFinished);
    click(s.button("Btn_OnLine"));
    ASSERT_TRUE(done.wait(5000));
    ASSERT_EQ(s.dlg->shown.size(), 1u);
    EXPECT_EQ(s.dlg->shown[0].text, "检测到以下号码更新：\n\n2026119:03-08-15-21-27-33-09");
    s.expectLastIssue("2026119");
    EXPECT_EQ(s.w->statusText(), "开奖号码更新完毕！");
}

namespace {

// Twelve draws: 2005001 .. 2005008 and 2006001 .. 2006004. Draw k holds the reds
// (k + 5j) mod 33 + 1 for j = 0 .. 5 and the blue k mod 16 + 1; so red 1 comes in draws 0 and 8.
std::vector<BallRow> twelveDraws()
{
    std::vector<BallRow> rows;
    for (int k = 0; k < 12; ++k) {
        BallRow r{};
        r[0] = k < 8 ? 2005001 + k : 2006001 + (k - 8);
        for (int j = 0; j < 6; ++j)
            r[static_cast<size_t>(j + 1)] = (k + 5 * j) % 33 + 1;
        r[7] = k % 16 + 1;
        rows.push_back(r);
    }
    return rows;
}

// The draw tabs of a main window.
struct DrawTabs {
    RedDistributionTab* red = nullptr;
    ProbabilityTab* rate = nullptr;
    CompanionTab* follow = nullptr;
    BlueBallTab* blue = nullptr;
    static DrawTabs of(TMainFrm& w) { return {w.draws().red(), w.draws().rate(), w.draws().follow(), w.draws().blue()}; }
};

// The order k (0..7: 自然, 偶奇 …) of 红球分布, a button of its group RadioG_1.
QAbstractButton* orderButton(RedDistributionTab* red, int k)
{
    return namedControl<QButtonGroup>(red, "RadioG_1")->button(k);
}

// The range label k (0..6: 10, 20, 30, 50, 100, 全年, 全部) of 号码概率, 号码伴随 or 捕蓝特区.
RangeLabel* rangeLabel(QWidget* tab, size_t k)
{
    static const std::array<const char*, 7> rate = {"LB_HMGL_10", "Label3", "Label29", "Label30", "Label31", "Label32", "Label33"};
    static const std::array<const char*, 7> follow = {"Label47", "Label46", "Label45", "Label44", "Label43", "Label41", "Label42"};
    static const std::array<const char*, 7> blue = {"Label54", "Label53", "Label52", "Label51", "Label50", "Label48", "Label49"};
    const auto& names = qobject_cast<ProbabilityTab*>(tab) ? rate : qobject_cast<CompanionTab*>(tab) ? follow : blue;
    return namedControl<RangeLabel>(tab, names[k]);
}

// The range label k as its click reports it.
void clickRangeLabel(QWidget* tab, size_t k)
{
    RangeLabel* label = rangeLabel(tab, k);
    ASSERT_NE(label, nullptr);
    emit label->clicked(label->Tag);
}

// The bars of 号码概率's chart CT_zxRate.
QBarSet* rateBars(ProbabilityTab* rate)
{
    auto* series = qobject_cast<QBarSeries*>(namedControl<QChartView>(rate, "CT_zxRate")->chart()->series().value(0));
    return series ? series->barSets().value(0) : nullptr;
}

// The tabs fill when first in sight: show the window and visit their pages.
void visitGridPages(TMainFrm& w)
{
    w.show();
    for (int page : {1, 2, 4, 5, 7, 0})
        mainPages(w)->setCurrentIndex(page);
}

int rowSum(const GridModel& g, int row)
{
    int sum = 0;
    for (int c = 1; c < g.colCount(); ++c)
        sum += g.cell(row, c).toInt();
    return sum;
}

class DrawTabsTest : public ::testing::Test, protected MainWindowOverFolder {
protected:
    DrawTabsTest() : MainWindowOverFolder(twelveDraws()) {}
    void SetUp() override
    {
        ASSERT_TRUE(create());
        w->FormShow();
        visitGridPages(*w);
        tabs = DrawTabs::of(*w);
        ASSERT_NE(tabs.red, nullptr);
        ASSERT_NE(tabs.rate, nullptr);
        ASSERT_NE(tabs.follow, nullptr);
        ASSERT_NE(tabs.blue, nullptr);
    }

    DrawTabs tabs;
    static constexpr int kPickRow = 13;   // N + 1 with N = 12
};

} // namespace

TEST_F(DrawTabsTest, GridsHoldEveryDrawAndTheFiveClosingRows)
{
    EXPECT_TRUE(dlg->shown.empty());
    const GridModel& red = tabs.red->RedGridModel;
    EXPECT_EQ(red.rowCount(), 18);
    EXPECT_EQ(w->draws().red()->RedGridModel.rowCount(), 18);
    EXPECT_EQ(red.cell(1, 0), "2005001");
    EXPECT_EQ(red.cell(kPickRow, 0), QStringLiteral("下一期"));
    EXPECT_EQ(red.cell(1, 1), "1");                // drawn in the first draw
    EXPECT_TRUE(namedControl<GridView>(tabs.red, "RedGrid")->isEnabled());
    EXPECT_EQ(tabs.blue->BlueGridModel.rowCount(), 18);
    EXPECT_EQ(w->draws().blue()->BlueGridModel.rowCount(), 18);
    EXPECT_EQ(tabs.blue->BlueGridModel.cell(kPickRow + 1, 0), QStringLiteral("总次数"));
}

TEST_F(DrawTabsTest, OptionsRefillTheRedGrid)
{
    GridModel& red = tabs.red->RedGridModel;
    GridView* grid = namedControl<GridView>(tabs.red, "RedGrid");
    QLineEdit* selfSort = namedControl<QLineEdit>(tabs.red, "ed_redfb_SelfSort");
    orderButton(tabs.red, 1)->click();             // 偶奇
    EXPECT_EQ(red.columnTitle(1), "2");
    EXPECT_EQ(red.columnTitle(17), "1");
    EXPECT_EQ(tabs.red->RedColumnOrder[1], 2);
    EXPECT_EQ(w->settings().redOrder, 1);

    // Red 2 (column 1) is not drawn in the first draw: its omission, or nothing without 遗漏值.
    EXPECT_EQ(red.cell(1, 1), "1");
    namedControl<QCheckBox>(tabs.red, "CK_DisAppear")->click();
    EXPECT_EQ(red.cell(1, 1), "");

    // 自定 with no list: the edit shows and takes the focus, and nothing else happens (no box,
    // the grid as it was and in use).
    orderButton(tabs.red, 4)->click();
    EXPECT_FALSE(selfSort->isHidden());
    EXPECT_TRUE(selfSort->isEnabled());
    EXPECT_EQ(selfSort->window()->focusWidget(), selfSort);
    EXPECT_TRUE(dlg->shown.empty());
    EXPECT_TRUE(grid->isEnabled());
    EXPECT_EQ(red.columnTitle(1), "2");

    // A list that is not all 33 and Enter: the fill reports the incomplete order, the grid greys;
    // the status text follows the box.
    QString statusWhileShown;
    dlg->onShown = [&](const ShownMessage&) { statusWhileShown = w->statusText(); };
    QTest::keyClicks(selfSort, QStringLiteral("1 2 3"));
    QTest::keyClick(selfSort, Qt::Key_Return);
    dlg->onShown = nullptr;
    ASSERT_EQ(dlg->shown.size(), 1u);
    EXPECT_EQ(dlg->shown[0].text, QStringLiteral("红球分布图的号码自定义排列功能要求列表中必须完整输入33个红球号码，请检查！"));
    EXPECT_EQ(dlg->shown[0].caption, QStringLiteral("提示"));
    EXPECT_EQ(dlg->shown[0].icon, MsgIcon::Warning);
    EXPECT_NE(statusWhileShown, QStringLiteral("自定义列表中必须完整输入33个红球号码"));
    EXPECT_EQ(w->statusText(), QStringLiteral("自定义列表中必须完整输入33个红球号码"));
    EXPECT_FALSE(grid->isEnabled());
    EXPECT_EQ(red.columnTitle(1), "2");            // the grid as it was

    // 33 numbers and Enter: the grid comes back in that order.
    QString list;
    for (int n = 33; n >= 1; --n)
        list += QString::number(n) + ' ';
    selfSort->setText(list);
    emit selfSort->returnPressed();
    EXPECT_TRUE(grid->isEnabled());
    EXPECT_EQ(red.columnTitle(1), "33");
    EXPECT_EQ(w->settings().selfSort, list);
}

// A small item in a chart's scene that counts the times it is drawn.
class DrawCounter : public QGraphicsRectItem {
public:
    int drawn = 0;
    DrawCounter() : QGraphicsRectItem(0, 0, 4, 4) { setZValue(1000); }
    void paint(QPainter* p, const QStyleOptionGraphicsItem* o, QWidget* w) override
    {
        ++drawn;
        QGraphicsRectItem::paint(p, o, w);
    }
};

// The main window's tab `caption` clicked, and the paint that follows.
void showTab(TMainFrm& w, const QString& caption)
{
    clickTab(mainPages(w), caption);
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
}

TEST_F(DrawTabsTest, RateChartShownAgainIsNotDrawnAgainUntilItChanges)
{
    showTab(*w, QStringLiteral("号码概率"));
    auto* view = w->findChild<QChartView*>(QStringLiteral("CT_zxRate"));
    ASSERT_NE(view, nullptr);
    auto* counter = new DrawCounter;
    view->scene()->addItem(counter);
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
    const int drawn = counter->drawn;
    EXPECT_GE(drawn, 1);

    for (int i = 0; i < 3; ++i) {
        showTab(*w, QStringLiteral("号码分析"));
        showTab(*w, QStringLiteral("号码概率"));
    }
    EXPECT_TRUE(view->isVisible());
    EXPECT_EQ(counter->drawn, drawn);
    // The 3D look stays: shaded bars and the chart's drop shadow.
    EXPECT_TRUE(namedControl<QCheckBox>(tabs.rate, "ck_Rate3D")->isChecked());
    EXPECT_TRUE(view->chart()->isDropShadowEnabled());

    // Another range, and the options: the chart is drawn anew each time.
    int before = counter->drawn;
    click(rangeLabel(tabs.rate, 0));   // 10
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
    EXPECT_GT(counter->drawn, before);
    for (const char* name : {"ck_Rate3D", "ck_RateValue", "ck_RateLeng"}) {
        QCheckBox* option = namedControl<QCheckBox>(tabs.rate, name);
        before = counter->drawn;
        clickBox(option);
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
        EXPECT_GT(counter->drawn, before) << option->text().toStdString();
    }
    EXPECT_FALSE(view->chart()->isDropShadowEnabled());
}

// Records whether the hourglass was up while a message box was shown.
class CursorProbe : public ScriptedDialogs {
public:
    bool waitCursorSeen = false;
    int messageBox(const QString& text, const QString& caption, MsgIcon icon, int buttons, int defaultButton) override
    {
        if (QApplication::overrideCursor())
            waitCursorSeen = true;
        return ScriptedDialogs::messageBox(text, caption, icon, buttons, defaultButton);
    }
};

TEST_F(DrawTabsTest, ColumnOrderMessagesComeBeforeTheHourglass)
{
    auto probe = std::make_unique<CursorProbe>();
    CursorProbe* p = probe.get();
    setDialogBackend(std::move(probe));   // replaces the fixture's scripted dialogs
    QLineEdit* selfSort = namedControl<QLineEdit>(tabs.red, "ed_redfb_SelfSort");
    const struct {
        int order;
        const char* text;
        const char* typed;   // typed into the custom list and entered after the click, if any
    } cases[] = {{4, "红球分布图的号码自定义排列功能要求列表中必须完整输入33个红球号码，请检查！", "1 2 3"},
                 {5, "当前分区方案中未完整包含33个号码，不能用于红球分布图！", nullptr}};
    for (const auto& c : cases) {
        p->shown.clear();
        orderButton(tabs.red, c.order)->click();
        if (c.typed) {
            QTest::keyClicks(selfSort, QString::fromLatin1(c.typed));
            QTest::keyClick(selfSort, Qt::Key_Return);
        }
        ASSERT_EQ(p->shown.size(), 1u) << c.order;
        EXPECT_EQ(p->shown[0].text, QString::fromUtf8(c.text));
        EXPECT_FALSE(p->waitCursorSeen) << c.order;
        EXPECT_FALSE(namedControl<GridView>(tabs.red, "RedGrid")->isEnabled());
    }
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(DrawTabsTest, PickRowClicksSelectAndUnselectPadNumbers)
{
    GridModel& red = tabs.red->RedGridModel;
    orderButton(tabs.red, 1)->click();             // 偶奇: column 3 shows red 6
    struct Click {
        int row, col;
        bool picked;
    };
    const Click clicks[] = {{0, 3, false}, {kPickRow - 1, 3, false}, {kPickRow, 3, true}, {kPickRow, 3, false}};
    for (const Click& c : clicks) {
        tabs.red->RedGridCellClick(c.row, c.col);
        EXPECT_EQ(w->pads().Selection.red[6], c.picked) << c.row;
        EXPECT_EQ(red.cell(kPickRow, 3), c.picked ? "6" : "") << c.row;
        EXPECT_EQ(red.cellBackground(kPickRow, 3) == tcolor(0x8000), c.picked) << c.row;
    }

    GridModel& blue = tabs.blue->BlueGridModel;
    tabs.blue->BlueGridCellClick(kPickRow, 3);
    EXPECT_TRUE(w->pads().Selection.blue[3]);
    EXPECT_EQ(blue.cell(kPickRow, 3), "3");
    tabs.blue->BlueGridCellClick(kPickRow, 3);
    EXPECT_FALSE(w->pads().Selection.blue[3]);
    EXPECT_EQ(blue.cellBackground(kPickRow, 3), tcolor(w->settings().BlueColor1));

    // A number picked on the pad shows in the pick row after a refill.
    w->pads().SetRed(2, true);
    w->pads().UpdateSelectionInfo();
    EXPECT_EQ(red.cell(kPickRow, 1), "2");
    namedControl<QCheckBox>(tabs.red, "CK_DisAppear")->click();
    EXPECT_EQ(red.cell(kPickRow, 1), "2");
}

TEST_F(DrawTabsTest, ColourPanelsTakeTheChosenColour)
{
    const QColor chosen(10, 20, 30);
    dlg->colourAnswers.push_back(chosen);
    emit namedControl<ColorPanel>(tabs.red, "PN_RedFB_Color1")->clicked();
    EXPECT_EQ(w->settings().RedColor1, toTColor(chosen));
    EXPECT_EQ(namedControl<ColorPanel>(tabs.red, "PN_RedFB_Color1")->color(), chosen);
    EXPECT_EQ(tabs.red->RedGridModel.columnColor(1), chosen);           // band 1 of 3
    EXPECT_EQ(tabs.red->RedGridModel.cellBackground(2, 1), chosen);     // red 1 not drawn in draw 2

    // Cancelled: colour, panel and grid stay.
    dlg->colourAnswers.push_back(QColor());
    emit namedControl<ColorPanel>(tabs.red, "PN_RedFB_Color2")->clicked();
    EXPECT_EQ(w->settings().RedColor2, 0x00F2D9FFu);

    dlg->colourAnswers.push_back(chosen);
    emit namedControl<ColorPanel>(tabs.blue, "PN_BlueFB_Color2")->clicked();
    EXPECT_EQ(w->settings().BlueColor2, toTColor(chosen));
    EXPECT_EQ(tabs.blue->BlueGridModel.columnColor(16), chosen);       // band 2 of 2
}

TEST_F(DrawTabsTest, ProbabilityRangeLabelsNearBothEnds)
{
    ProbabilityTab& rate = *tabs.rate;
    QComboBox* start = namedControl<QComboBox>(&rate, "CB_glStarTerm");
    QComboBox* end = namedControl<QComboBox>(&rate, "CB_glEndTerm");
    const GridModel& table = rate.ESG_RateModel;
    EXPECT_EQ(rowSum(table, 1), 72);                // the whole history after the load
    EXPECT_EQ(table.colCount(), 34);

    struct Case {
        int end;       // end combo index before the click
        int label;     // 0..6: 10, 20, 30, 50, 100, 全年, 全部
        int start, stop;
        const char* title;
    };
    const Case cases[] = {
        {4, 0, 0, 4, "第2005001—2005005期红球概率柱形图"},    // fewer than 10 before the end: the first issue
        {11, 0, 2, 11, "第2005003—2006004期红球概率柱形图"},
        {11, 5, 8, 11, "第2006001—2006004期红球概率柱形图"},  // 全年 of 2006
        {3, 5, 0, 7, "第2005001—2005008期红球概率柱形图"},    // 全年 of 2005
        {2, 6, 0, 11, "第2005001—2006004期红球概率柱形图"},   // 全部
    };
    for (const Case& c : cases) {
        end->setCurrentIndex(c.end);
        clickRangeLabel(&rate, static_cast<size_t>(c.label));
        EXPECT_EQ(start->currentIndex(), c.start) << c.title;
        EXPECT_EQ(end->currentIndex(), c.stop) << c.title;
        EXPECT_EQ(rowSum(table, 1), 6 * (c.stop - c.start + 1)) << c.title;
        EXPECT_EQ(rate.chartTitle(), QString::fromUtf8(c.title));
        EXPECT_EQ(rateBars(&rate)->count(), 33);
    }
    EXPECT_TRUE(dlg->shown.empty());

    // 全年 without an end issue: an error, nothing moves.
    start->setCurrentIndex(3);
    end->setCurrentIndex(-1);
    clickRangeLabel(&rate, 5);   // 全年
    ASSERT_EQ(dlg->shown.size(), 1u);
    EXPECT_EQ(dlg->shown[0].caption, "Corvane");
    EXPECT_EQ(dlg->shown[0].text, QStringLiteral("'' 不是有效的整数值"));
    EXPECT_EQ(start->currentIndex(), 3);

    // Blues over 全部: 16 columns of counts adding up to the draws.
    clickRangeLabel(&rate, 6);   // 全部
    namedControl<QButtonGroup>(&rate, "RG_zxType")->button(1)->click();
    EXPECT_EQ(table.colCount(), 17);
    EXPECT_EQ(rowSum(table, 1), 12);
    EXPECT_EQ(rateBars(&rate)->count(), 16);
}

TEST_F(DrawTabsTest, CompanionClickListsTheCompanionsOfARed)
{
    CompanionTab& follow = *tabs.follow;
    QComboBox* start = namedControl<QComboBox>(&follow, "CB_FollowStart");
    QComboBox* end = namedControl<QComboBox>(&follow, "CB_FollowEnd");
    QLabel* caption = namedControl<QLabel>(&follow, "Label13");
    EXPECT_EQ(start->currentIndex(), 0);
    EXPECT_EQ(end->currentIndex(), 11);
    const GridModel& sort = follow.ESG_FollowSortModel;
    for (int row : {1, 2}) {                        // the count row and the share row of red 1
        follow.ESG_FollowCellClick(row);
        EXPECT_EQ(caption->text(), QStringLiteral("〖1〗的伴随号码"));
        EXPECT_EQ(sort.cell(0, 2), "1");
        EXPECT_EQ(sort.cell(1, 2), "2");            // red 1 comes in draws 0 and 8
        EXPECT_EQ(sort.cell(0, 3), "6");            // its companions once each, ascending
        EXPECT_EQ(sort.cell(2, 3), "0.50");
    }
    follow.ESG_FollowCellClick(0);                  // the title row: nothing
    EXPECT_EQ(caption->text(), QStringLiteral("〖1〗的伴随号码"));

    // Label 10 with the end at the fifth issue: the start falls at the list's start.
    end->setCurrentIndex(4);
    clickRangeLabel(&follow, 0);   // 10
    EXPECT_EQ(start->currentIndex(), 0);
    EXPECT_EQ(end->currentIndex(), 4);
    EXPECT_EQ(follow.ESG_FollowModel.cell(1, 2), "1");   // red 1 once in draws 0..4
}

// The blue-ball analysis fills the pages 蓝球图表 and 分析数据 of 捕蓝特区 and puts its option
// 曲线值 into the tab's top bar, after the colour panels.
TEST_F(DrawTabsTest, BlueTabHoldsTheAnalysisPagesAndTheirOption)
{
    BlueBallTab* blue = tabs.blue;
    clickTab(mainPages(*w), QStringLiteral("捕蓝特区"));
    auto* option = namedControl<QCheckBox>(blue, "CK_BlueValue");
    ASSERT_NE(option, nullptr);
    EXPECT_EQ(option->parentWidget(), namedControl<QWidget>(blue, "Panel29"));
    EXPECT_TRUE(option->isVisible());
    EXPECT_GT(option->x(), namedControl<QWidget>(blue, "PN_BlueFB_Color2")->x());
    const struct {
        const char* page;
        const char* caption;
        std::vector<const char*> controls;
    } pages[] = {{"TabS_blue1", "蓝球图表", {"CT_BlueKLine", "CT_BlueOELine", "CB_BlueR"}},
                 {"TabS_Blue2", "分析数据", {"ESG_Blue", "MEMO_BlueHint"}}};
    for (const auto& p : pages) {
        clickTab(namedControl<QTabWidget>(blue, "PageCtrl_blue"), QString::fromUtf8(p.caption));
        QWidget* page = namedControl<QWidget>(blue, p.page);
        for (const char* name : p.controls) {
            QWidget* control = namedControl<QWidget>(blue, name);
            ASSERT_NE(control, nullptr) << name;
            EXPECT_TRUE(page->isAncestorOf(control)) << name;
            EXPECT_TRUE(control->isVisible()) << name;
        }
    }
}

TEST_F(DrawTabsTest, WindowKeysCopyTheCompanionTable)
{
    GridModel& g = tabs.follow->ESG_FollowModel;
    g.setSelection(QRect(QPoint(2, 1), QPoint(3, 1)));
    ASSERT_EQ(QApplication::focusWidget(), nullptr);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_C, Qt::ControlModifier);
    QApplication::sendEvent(w.get(), &press);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), g.cell(1, 2) + '\t' + g.cell(1, 3));
}

TEST_F(DrawTabsTest, PageSwitchesShowTheirTab)
{
    const struct {
        const char* name;
        const char* caption;
        int page;
    } switches[] = {{"Menu_AnalysisDistribute", "开奖号码分布", 1}, {"Menu_AnalysisRateChart", "号码概率图表", 2},
                    {"Menu_AnalysisLine", "开奖号码趋势", 3},      {"Menu_AnalysisDetail", "号码详细分析", 4},
                    {"Menu_AnalysisFollow", "号码伴随关系", 5},    {"Menu_AnalysisGL", "号码上下关联", 6},
                    {"Menu_AnalysisBlue", "捕蓝特区", 7}};
    for (const auto& s : switches) {
        QAction* a = w->findChild<QAction*>(s.name);
        ASSERT_NE(a, nullptr) << s.name;
        EXPECT_EQ(a->text(), QString::fromUtf8(s.caption));
        a->trigger();
        EXPECT_EQ(mainPages(*w)->currentIndex(), s.page);
    }
}

TEST(DrawTabsLazyGrids, GridsOutOfSightAreFilledWhenFirstShownWithThePadsMarked)
{
    MainWindowOverFolder s(twelveDraws());
    ASSERT_TRUE(s.create());
    s.show();
    TMainFrm& w = *s.w;
    // Start-up shows 投注过滤: no other tab sheet has been made, so no grid has been built.
    for (QWidget* tab : std::initializer_list<QWidget*>{w.draws().red(), w.draws().rate(), w.draws().follow(),
                                                        w.draws().blue(), w.analysis().tab(), w.links().linkTab()})
        EXPECT_EQ(tab, nullptr);
    // A pick on the pads meanwhile shows in the pick row once the page is opened.
    emit redBall(w, 4)->clicked();
    mainPages(w)->setCurrentIndex(1);
    RedDistributionTab* red = w.draws().red();
    ASSERT_NE(red, nullptr);
    EXPECT_FALSE(red->gridStale());
    EXPECT_EQ(red->RedGridModel.rowCount(), 18);
    EXPECT_EQ(red->RedGridModel.cellBackground(13, 4), tcolor(0x8000));
    // A reload while the page is in sight fills it at once; out of sight, when it is next shown.
    w.LoadBallsFromDB();
    EXPECT_FALSE(red->gridStale());
    mainPages(w)->setCurrentIndex(0);
    w.LoadBallsFromDB();
    EXPECT_TRUE(red->gridStale());
    mainPages(w)->setCurrentIndex(7);
    BlueBallTab* blue = w.draws().blue();
    ASSERT_NE(blue, nullptr);
    EXPECT_FALSE(blue->gridStale());
    EXPECT_EQ(blue->BlueGridModel.rowCount(), 18);
    // 号码分析 is made and builds its grid when it is first shown, over the range of its combos:
    // the title row, the 12 draws and the average.
    mainPages(w)->setCurrentIndex(4);
    ASSERT_NE(w.analysis().tab(), nullptr);
    EXPECT_GE(w.analysis().tab()->DetailModel.rowCount(), 2 + 12);
    EXPECT_TRUE(s.dlg->shown.empty());
}

TEST(DrawTabsShortHistory, OneDrawKeepsEveryRangeAndClickInBounds)
{
    MainWindowOverFolder s({{2005001, 1, 2, 3, 4, 5, 6, 7}});
    ASSERT_TRUE(s.create());
    TMainFrm& w = *s.w;
    w.FormShow();
    visitGridPages(w);
    const DrawTabs tabs = DrawTabs::of(w);
    EXPECT_EQ(tabs.red->RedGridModel.rowCount(), 7);
    for (size_t k = 0; k < 7; ++k) {
        clickRangeLabel(tabs.rate, k);
        EXPECT_EQ(namedControl<QComboBox>(w.draws().rate(), "CB_glStarTerm")->currentIndex(), 0);
        EXPECT_EQ(namedControl<QComboBox>(w.draws().rate(), "CB_glEndTerm")->currentIndex(), 0);
        clickRangeLabel(tabs.follow, k);
        EXPECT_EQ(namedControl<QComboBox>(w.draws().follow(), "CB_FollowStart")->currentIndex(), 0);
        EXPECT_EQ(namedControl<QComboBox>(w.draws().follow(), "CB_FollowEnd")->currentIndex(), 0);
        clickRangeLabel(tabs.blue, k);
        EXPECT_EQ(namedControl<QComboBox>(w.draws().blue(), "CB_BlueStart")->currentIndex(), 0);
    }
    EXPECT_EQ(tabs.rate->ESG_RateModel.cell(2, 1), "16.7");   // 1 of 6 reds
    EXPECT_TRUE(s.dlg->shown.empty());
    tabs.red->RedGridCellClick(2, 1);
    EXPECT_TRUE(w.pads().Selection.red[1]);
    tabs.follow->ESG_FollowCellClick(66);
    EXPECT_EQ(namedControl<QLabel>(tabs.follow, "Label13")->text(), QStringLiteral("〖33〗的伴随号码"));
    EXPECT_EQ(tabs.follow->ESG_FollowSortModel.cell(2, 2), "0.00");
}

namespace {

// Scripted dialogs that leave the main window inactive when a box closes, as on a real display,
// where the window is activated again only later: meanwhile the application has no focus widget.
class DeactivatingDialogs : public ScriptedDialogs {
public:
    int messageBox(const QString& text, const QString& caption, MsgIcon icon, int buttons, int defaultButton) override
    {
        const int answer = ScriptedDialogs::messageBox(text, caption, icon, buttons, defaultButton);
        QApplication::setActiveWindow(nullptr);
        return answer;
    }
};

} // namespace

// One Ctrl+S in a grid saves that grid once: the key the grid passes on after its export does
// not make the main window save the companion grid as well.
TEST(AnalysisTabsKeys, CtrlSInAGridOpensOneSaveDialog)
{
    MainWindowOverFolder s(twelveDraws());
    ASSERT_TRUE(s.create());
    TMainFrm& w = *s.w;
    w.FormShow();
    visitGridPages(w);
    const struct {
        int page;
        GridView* grid;
    } cases[] = {{4, namedControl<GridView>(w.analysis().tab(), "ESG_Detail")}, {5, namedControl<GridView>(w.draws().follow(), "ESG_Follow")}};
    for (const auto& c : cases) {
        auto owned = std::make_unique<DeactivatingDialogs>();
        DeactivatingDialogs& dlg = *owned;
        setDialogBackend(std::move(owned));
        mainPages(w)->setCurrentIndex(c.page);
        QApplication::setActiveWindow(&w);
        const QRect cell = c.grid->cellRect(2, 2);
        ASSERT_FALSE(cell.isEmpty()) << c.page;
        QTest::mouseClick(c.grid->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
        ASSERT_EQ(QApplication::focusWidget(), c.grid) << c.page;
        const QString path = s.folder.path() + QStringLiteral("grid%1.txt").arg(c.page);
        dlg.fileAnswers.push_back({true, path, 1});
        QTest::keyClick(c.grid, Qt::Key_S, Qt::ControlModifier);
        EXPECT_EQ(dlg.fileDialogsShown, 1) << c.page;
        EXPECT_EQ(dlg.shown.size(), 1u) << c.page;
        EXPECT_TRUE(QFile::exists(path)) << c.page;
    }
    setDialogBackend(nullptr);
}
