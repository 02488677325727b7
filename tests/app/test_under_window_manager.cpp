// Windows placed on a real X display with a window manager, which frames a window only after it
// is shown. The ctest entry app_window_manager runs these (tests/run_under_window_manager.sh, on an
// Xvfb with openbox or xfwm4 where one is installed); elsewhere they are skipped.
#include "links/NextTermFrm.h"
#include "main_window_fixture.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <xcb/xcb.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>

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

}   // namespace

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
