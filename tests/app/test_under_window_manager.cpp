// Windows placed on a real X display with a window manager, which frames a window only after it
// is shown. The ctest entry app_window_manager runs these (tests/run_under_window_manager.sh, on an
// Xvfb with openbox or xfwm4 where one is installed); elsewhere they are skipped.
#include "links/NextTermFrm.h"
#include "main_window_fixture.h"

#include <QGuiApplication>
#include <QScreen>

namespace {

bool underWindowManager()
{
    return qEnvironmentVariableIsSet("CORVANE_TEST_WINDOW_MANAGER") && QGuiApplication::platformName() == QStringLiteral("xcb");
}

}   // namespace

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
