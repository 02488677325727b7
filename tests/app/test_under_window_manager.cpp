// Windows placed, stacked and closed on a real X display with a window manager, which frames a
// window only after it is shown and brings a window clicked to the front. The ctest entry app_window_manager runs these (tests/run_under_window_manager.sh, on an
// Xvfb with openbox or xfwm4 where one is installed); elsewhere they are skipped.
#include "app/ChartsAdapter.h"
#include "app/FilterRunAdapter.h"
#include "charts/DetailIntegerFrm.h"
#include "charts/PatternEditor.h"
#include "filter/BatchFilterFrm.h"
#include "links/NextTermFrm.h"
#include "main_window_fixture.h"
#include "platform/GridView.h"

#include <QGuiApplication>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace {

bool underWindowManager()
{
    return qEnvironmentVariableIsSet("CORVANE_TEST_WINDOW_MANAGER") && QGuiApplication::platformName() == QStringLiteral("xcb");
}

// What the window manager is asked to offer on a window's frame (the Motif hints Qt writes from
// its window flags): its minimise and maximise functions.
struct FrameButtons {
    bool read = false;
    bool minimise = false, maximise = false;
};

FrameButtons frameButtonsOf(QWidget* w)
{
    FrameButtons b;
    const QByteArray display = qgetenv("DISPLAY");
    xcb_connection_t* c = xcb_connect(display.constData(), nullptr);
    const std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> hold(c, &xcb_disconnect);
    if (xcb_connection_has_error(c))
        return b;
    const char name[] = "_MOTIF_WM_HINTS";
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> atom(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 1, sizeof name - 1, name), nullptr), &std::free);
    if (!atom || atom->atom == XCB_NONE)
        return b;
    std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> hints(
        xcb_get_property_reply(c, xcb_get_property(c, 0, xcb_window_t(w->winId()), atom->atom, XCB_ATOM_ANY, 0, 5), nullptr),
        &std::free);
    if (!hints || xcb_get_property_value_length(hints.get()) < int(5 * sizeof(uint32_t)))
        return b;
    const auto* v = static_cast<const uint32_t*>(xcb_get_property_value(hints.get()));
    constexpr uint32_t kFunctions = 1, kAll = 1, kMinimise = 8, kMaximise = 16;
    b.read = true;
    const uint32_t functions = (v[0] & kFunctions) ? v[1] : kAll;
    const bool all = functions & kAll;   // "all" turns the functions listed off instead
    b.minimise = all != bool(functions & kMinimise);
    b.maximise = all != bool(functions & kMaximise);
    return b;
}

// A connection of the test's own to the X display, for what it asks of the window manager.
class XDisplay {
public:
    XDisplay() : c_(xcb_connect(qgetenv("DISPLAY").constData(), nullptr)) {}
    ~XDisplay() { xcb_disconnect(c_); }
    XDisplay(const XDisplay&) = delete;
    XDisplay& operator=(const XDisplay&) = delete;

    bool ok() const { return !xcb_connection_has_error(c_); }

    // The top-level windows the window manager manages, from the bottom up.
    std::vector<xcb_window_t> stacking()
    {
        std::vector<xcb_window_t> list;
        std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> r(
            xcb_get_property_reply(c_, xcb_get_property(c_, 0, root(), atom("_NET_CLIENT_LIST_STACKING"), XCB_ATOM_WINDOW, 0, 4096),
                                   nullptr),
            &std::free);
        if (!r)
            return list;
        const auto* w = static_cast<const xcb_window_t*>(xcb_get_property_value(r.get()));
        list.assign(w, w + xcb_get_property_value_length(r.get()) / int(sizeof(xcb_window_t)));
        return list;
    }

    // Asks the window manager, as a pager or taskbar asks it, to activate a window (what a click
    // on the window does: it comes to the front with the keyboard) or to close it.
    void activate(QWidget* w) { ask("_NET_ACTIVE_WINDOW", w, 2); }
    void close(QWidget* w) { ask("_NET_CLOSE_WINDOW", w, 0); }

private:
    xcb_window_t root() { return xcb_setup_roots_iterator(xcb_get_setup(c_)).data->root; }

    xcb_atom_t atom(const char* name)
    {
        std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> r(
            xcb_intern_atom_reply(c_, xcb_intern_atom(c_, 0, uint16_t(strlen(name)), name), nullptr), &std::free);
        return r ? r->atom : XCB_NONE;
    }

    void ask(const char* message, QWidget* w, uint32_t first)
    {
        xcb_client_message_event_t e{};
        e.response_type = XCB_CLIENT_MESSAGE;
        e.format = 32;
        e.window = xcb_window_t(w->winId());
        e.type = atom(message);
        e.data.data32[0] = first;   // _NET_ACTIVE_WINDOW: the request comes from a pager
        e.data.data32[1] = XCB_CURRENT_TIME;
        e.data.data32[2] = 0;
        xcb_send_event(c_, 0, root(), XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&e));
        xcb_flush(c_);
    }

    xcb_connection_t* c_;
};

// Whether `upper` stands above `lower` in the window manager's stacking.
bool standsAbove(XDisplay& x, QWidget* upper, QWidget* lower)
{
    const std::vector<xcb_window_t> order = x.stacking();
    const auto at = [&order](QWidget* w) { return std::find(order.begin(), order.end(), xcb_window_t(w->winId())) - order.begin(); };
    return at(upper) < int(order.size()) && at(lower) < int(order.size()) && at(upper) > at(lower);
}

// 详细分析 of blue 7 (捕蓝特区 › 蓝球分布, a double click on a cell of its column), and the pattern
// editor of its 上下关系分析 (编辑…).
TNextTermEditFrm* openPatternEditor(TMainFrm& w)
{
    clickTab(mainPages(w), QStringLiteral("捕蓝特区"));
    auto* grid = namedControl<GridView>(&w, "BlueGrid");
    reveal(grid);
    const QPoint at = grid->cellRect(grid->cellAt(grid->viewport()->rect().center()).y(), 7).center();
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, at);
    TDetailIntegerFrm* d = w.charts().integerDetail();
    if (!d)
        return nullptr;
    (void)QTest::qWaitForWindowExposed(d);
    clickTab(namedControl<QTabWidget>(d, "PageControl1"), QStringLiteral("上下关系分析"));
    click(namedControl<QPushButton>(d, "Btn_Edit"));
    return d->findChild<TNextTermEditFrm*>();
}

}   // namespace

// A click on a window that another locks (its input taken by a modal window, or disabled) brings it
// to the front: the window that locks it stays above it all the same, so the program never looks
// hung. 批量过滤 and 表达式管理 over the main window, the matrix view over the matrix-scheme manager
// it opens from, a zone's number picker over the zone manager and the main window, the partial
// restore (its roll-back window hidden) over the main window, and the pattern editor over the main
// window and over its detail window.
TEST(UnderAWindowManager, AClickOnALockedWindowLeavesTheWindowThatLocksItAboveIt)
{
    if (!underWindowManager())
        GTEST_SKIP() << "needs an X display with a window manager (ctest entry app_window_manager)";
    XDisplay x;
    ASSERT_TRUE(x.ok());
    MainWindowInUse s;
    ASSERT_TRUE(s.start());
    TMainFrm& w = *s.w;
    castRedsOneToEightBlueOne(w);
    w.filterModel().setChecked(QStringLiteral("ck_Sum"), true);   // a step of 过滤 to roll back
    w.filterModel().setText(QStringLiteral("ED_minSum"), QStringLiteral("21"));
    w.filterModel().setText(QStringLiteral("ED_MaxSum"), QStringLiteral("25"));
    click(namedControl<QPushButton>(&w, "Btn_Filter"));
    const QString enhance = QStringLiteral("增强功能(&M)");
    const auto shown = [](const char* cls) -> QWidget* {
        for (QWidget* t : QApplication::topLevelWidgets())
            if (t->isVisible() && QLatin1String(t->metaObject()->className()) == QLatin1String(cls))
                return t;
        return nullptr;
    };
    struct Case {
        const char* what;
        std::function<QWidget*()> open;                     // the window that locks, opened as a player opens it
        std::function<std::vector<QWidget*>()> locked;      // the windows it locks
    };
    const auto mainWindow = [&w] { return std::vector<QWidget*>{&w}; };
    const std::vector<Case> cases = {
        {"批量过滤", [&] { namedControl<QAction>(&w, "PopM_ComArea")->trigger(); return w.filterRun().batchWindow(); }, mainWindow},
        {"表达式管理", [&] { menuItem(w, enhance, QStringLiteral("自定义表达式管理"))->trigger(); return shown("TexpressionFrm"); }, mainWindow},
        {"行列图分布 of the manager",
         [&] {
             menuItem(w, enhance, QStringLiteral("行列图(矩阵)管理"))->trigger();
             QWidget* manager = shown("THLTFrm");
             if (manager) {
                 (void)QTest::qWaitForWindowExposed(manager);
                 click(namedControl<QPushButton>(manager, "Btn_Analysis"));
             }
             return shown("TShowHLTFrm");
         },
         [&] { return std::vector<QWidget*>{shown("THLTFrm")}; }},
        {"区间号码选择 of the zone manager",
         [&] {
             menuItem(w, enhance, QStringLiteral("自定义区间管理"))->trigger();
             QWidget* manager = shown("TComAreaFrm");
             if (manager) {
                 (void)QTest::qWaitForWindowExposed(manager);
                 click(namedControl<QAbstractButton>(manager, "ZonePickButton1"));
             }
             return shown("TNosSelectFrm");
         },
         [&] { return std::vector<QWidget*>{&w, shown("TComAreaFrm")}; }},
        {"投注列表部分恢复",
         [&] {
             click(namedControl<QPushButton>(&w, "Btn_UndoFilter"));
             QWidget* rollBack = shown("TunFilterFrm");
             if (!rollBack)
                 return static_cast<QWidget*>(nullptr);
             namedControl<QListWidget>(rollBack, "ListB_Unfilter")->setCurrentRow(0);
             click(namedControl<QPushButton>(rollBack, "BitBtn2"));
             return shown("TunFilter2Frm");
         },
         mainWindow},
        {"走势编辑窗", [&] { return static_cast<QWidget*>(openPatternEditor(w)); },
         [&] { return std::vector<QWidget*>{&w, shown("TDetailIntegerFrm")}; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QList<QWidget*> before = QApplication::topLevelWidgets();
        QPointer<QWidget> locker = c.open();
        ASSERT_NE(locker, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(locker));
        QTest::qWait(300);
        for (QWidget* locked : c.locked()) {
            ASSERT_NE(locked, nullptr);
            x.activate(locked);
            QTest::qWait(600);   // the window manager acts
            EXPECT_TRUE(QTest::qWaitFor([&] { return standsAbove(x, locker, locked); }, 2000))
                << "under " << locked->metaObject()->className();
        }
        // The windows the case opened close, the newest first.
        for (int round = 0; round < 5; ++round) {
            QList<QWidget*> open;
            for (QWidget* t : QApplication::topLevelWidgets())
                if (t->isVisible() && !before.contains(t))
                    open << t;
            if (open.isEmpty())
                break;
            for (auto it = open.rbegin(); it != open.rend(); ++it)
                (*it)->close();
            QTest::qWait(100);
        }
        ASSERT_TRUE(w.isEnabled());
    }
    w.close();
}

// The pattern editor keeps the main window and its detail window disabled; the window manager
// closes the disabled detail window when asked (its close button): the editor goes with it, and the
// main window takes input again.
TEST(UnderAWindowManager, TheDetailWindowClosedUnderItsPatternEditorGivesTheMainWindowBack)
{
    if (!underWindowManager())
        GTEST_SKIP() << "needs an X display with a window manager (ctest entry app_window_manager)";
    XDisplay x;
    ASSERT_TRUE(x.ok());
    MainWindowInUse s;
    ASSERT_TRUE(s.start());
    TMainFrm& w = *s.w;
    QPointer<TNextTermEditFrm> editor = openPatternEditor(w);
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(editor));
    QPointer<TDetailIntegerFrm> d = w.charts().integerDetail();
    ASSERT_NE(d, nullptr);
    EXPECT_FALSE(w.isEnabled());
    EXPECT_FALSE(d->isEnabled());
    x.close(d);
    EXPECT_TRUE(QTest::qWaitFor([&] { return d.isNull() && editor.isNull(); }, 3000));
    EXPECT_TRUE(w.isEnabled());
    w.close();
}

// The windows whose frames offer only the buttons their design gives them: 智能统计, 智能选号 and
// 过滤条件验证 the close button alone (with their system menu), 号码组合出号自动分析 minimise and
// close, the 对奖 window and the covering-design manager close alone (how a window manager draws
// its frame from that is its own).
TEST(UnderAWindowManager, WindowsOfferOnlyTheirOwnFrameButtons)
{
    if (!underWindowManager())
        GTEST_SKIP() << "needs an X display with a window manager (ctest entry app_window_manager)";
    MainWindowInUse s;
    ASSERT_TRUE(s.start());
    castRedsOneToEightBlueOne(*s.w);
    const struct {
        const char* window;
        std::function<void()> open;
        bool minimise;
    } cases[] = {
        {"NextTermFrm", [&] { s.w->findChild<QAction*>(QStringLiteral("Menu_NextTermRed1"))->trigger(); }, false},
        {"autoFrm", [&] { click(namedControl<QPushButton>(s.w.get(), "Btn_autoSelectNo")); }, false},
        {"FilterchkFrm", [&] { click(namedControl<QPushButton>(s.w.get(), "Btn_filterChk")); }, false},
        {"autoAnalysisFrm", [&] { s.w->findChild<QAction*>(QStringLiteral("N59"))->trigger(); }, true},
        {"chkFrm", [&] { click(namedControl<QPushButton>(s.w.get(), "Btn_listChk")); }, false},
        {"MasterManFrm", [&] { click(namedControl<QPushButton>(s.w.get(), "Btn_Master")); }, false},
    };
    for (const auto& c : cases) {
        // A window shown modally runs its own loop: it is found, read and closed from a timer.
        std::optional<FrameButtons> seen;
        QTimer poll;
        poll.setInterval(20);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            for (QWidget* t : QApplication::topLevelWidgets())
                if (t->isVisible() && t->objectName() == QLatin1String(c.window) && t->windowHandle()
                    && t->windowHandle()->isExposed()) {
                    poll.stop();
                    seen = frameButtonsOf(t);
                    t->close();
                    return;
                }
        });
        poll.start();
        c.open();
        for (int i = 0; i < 150 && !seen; ++i)
            QTest::qWait(20);
        poll.stop();
        ASSERT_TRUE(seen.has_value()) << c.window;
        ASSERT_TRUE(seen->read) << c.window;
        EXPECT_FALSE(seen->maximise) << c.window;
        EXPECT_EQ(seen->minimise, c.minimise) << c.window;
        QTest::qWait(50);
    }
}

// 智能统计 ends its slide-in wholly on a 1024 x 768 screen, its frame included, beside a
// maximised main window.
TEST(UnderAWindowManager, NextTermStatisticsEndsItsSlideWhollyOnTheScreen)
{
    if (!underWindowManager())
        GTEST_SKIP() << "needs an X display with a window manager (ctest entry app_window_manager)";
    OpenMainWindow s;
    s.w->showMaximized();
    (void)QTest::qWaitForWindowExposed(s.w.get());
    QTest::qWait(500);   // the window manager maximises it
    QAction* red1 = s.w->findChild<QAction*>(QStringLiteral("Menu_NextTermRed1"));
    ASSERT_NE(red1, nullptr);
    red1->trigger();
    const auto frms = s.w->findChildren<TNextTermFrm*>();
    ASSERT_EQ(frms.size(), 1);
    QTest::qWait(1000);   // the slide takes a quarter of a second
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect frame = frms[0]->frameGeometry();
    EXPECT_GT(frame.size().width(), frms[0]->width()) << "the window manager framed it";
    EXPECT_TRUE(area.contains(frame)) << frame.x() << "," << frame.y() << " " << frame.width() << "x" << frame.height()
                                      << " on " << area.width() << "x" << area.height();
    frms[0]->close();
}

// 过滤条件验证 stays above every window and leaves the main window usable; a window that locks it
// (表达式管理, a box of the main window) stands above it on the screen, and once that window has
// gone 过滤条件验证 stands above the main window again.
TEST(UnderAWindowManager, AWindowThatLocksStandsAboveAWindowOnTop)
{
    if (!underWindowManager())
        GTEST_SKIP() << "needs an X display with a window manager (ctest entry app_window_manager)";
    XDisplay x;
    ASSERT_TRUE(x.ok());
    MainWindowInUse s;
    ASSERT_TRUE(s.start());
    TMainFrm& w = *s.w;
    setDialogBackend(nullptr);   // the real boxes
    click(namedControl<QPushButton>(&w, "Btn_filterChk"));
    QPointer<QWidget> check = w.findChild<QWidget*>(QStringLiteral("FilterchkFrm"));
    ASSERT_NE(check, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(check));
    const struct {
        const char* what;
        std::function<void()> lock;
        const char* window;
    } cases[] = {
        {"表达式管理", [&] { menuItem(w, QStringLiteral("增强功能(&M)"), QStringLiteral("自定义表达式管理"))->trigger(); },
         "TexpressionFrm"},
        {"the close question",
         [&] {
             w.settings().ExitBoxShow = QString();
             w.close();
         },
         "QMessageBox"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QTest::qWait(300);
        EXPECT_TRUE(QTest::qWaitFor([&] { return standsAbove(x, check, &w); }, 2000));
        const QList<QWidget*> before = QApplication::topLevelWidgets();
        QPointer<QWidget> locker;
        bool read = false;
        // Read once on the screen and the window manager has stacked it (a box from inside its loop).
        QTimer watch;
        watch.setInterval(50);
        QObject::connect(&watch, &QTimer::timeout, [&] {
            if (read)
                return;
            if (!locker)
                for (QWidget* t : QApplication::topLevelWidgets())
                    if (!before.contains(t) && t->isVisible() && t->inherits(c.window) && t->windowHandle()->isExposed())
                        locker = t;
            if (!locker)
                return;
            read = true;
            watch.stop();
            QTest::qWait(600);   // the window manager acts
            EXPECT_TRUE(standsAbove(x, locker, check)) << c.window << " over 过滤条件验证";
            if (auto* box = qobject_cast<QMessageBox*>(locker.data()))
                box->button(QMessageBox::No)->click();
            else
                locker->close();
        });
        watch.start();
        c.lock();
        (void)QTest::qWaitFor([&] { return read; }, 5000);
        watch.stop();
        ASSERT_TRUE(read) << "did not open";
        EXPECT_TRUE(QTest::qWaitFor([&] { return !locker || !locker->isVisible(); }, 2000));
        QTest::qWait(300);
        EXPECT_TRUE(QTest::qWaitFor([&] { return standsAbove(x, check, &w); }, 2000)) << "过滤条件验证 on top again";
    }
    check->close();
    w.settings().ExitBoxShow = QStringLiteral("1");
    w.close();
}
