// Pictures drawn for the screen: the ball pictures of the main window, 开奖号码添加 and 智能选号 and
// the About logo are drawn at their window's device pixel ratio and their label's own size, not
// stretched from a smaller picture. The ctest entry app_hidpi runs these at QT_SCALE_FACTOR=2.
#include "draws/AboutFrm.h"
#include "draws/InsertModifyFrm.h"
#include "links/AutoSelectFrm.h"
#include "main_window_fixture.h"

#include <QLabel>
#include <QPixmap>

namespace {

// The label shows a picture made for its own size at its window's pixel ratio.
void expectSharp(const QLabel* label, QSize side)
{
    ASSERT_NE(label, nullptr);
    const QPixmap pm = label->pixmap();
    const std::string what = label->objectName().toStdString();
    ASSERT_FALSE(pm.isNull()) << what;
    EXPECT_DOUBLE_EQ(pm.devicePixelRatio(), label->devicePixelRatioF()) << what;
    EXPECT_EQ(pm.size(), side * label->devicePixelRatioF()) << what;
    EXPECT_FALSE(label->hasScaledContents()) << what;
}

}   // namespace

TEST(HiDpiPictures, BallsAndLogoAreDrawnAtTheWindowsPixelRatio)
{
    OpenMainWindow s;
    TMainFrm& w = *s.w;
    for (const char* name : {"Rball1", "Rball2", "Rball3", "Rball4", "Rball5", "Rball6", "BBall"})
        expectSharp(w.findChild<QLabel*>(QLatin1String(name)), QSize(32, 32));

    w.findChild<QAction*>(QStringLiteral("Menu_BallsInsert"))->trigger();
    const auto entries = w.findChildren<TInsertModifyFrm*>();
    ASSERT_EQ(entries.size(), 1);
    for (const char* name : {"RedBall1", "RedBall6", "BlueBall"})
        expectSharp(entries[0]->findChild<QLabel*>(QLatin1String(name)), QSize(48, 48));
    // A number typed shows its ball, drawn the same way.
    entries[0]->findChild<QLineEdit*>(QStringLiteral("ED_Red1"))->setText(QStringLiteral("7"));
    expectSharp(entries[0]->findChild<QLabel*>(QStringLiteral("RedBall1")), QSize(48, 48));
    entries[0]->close();

    w.filter().tab()->findChild<QPushButton*>(QStringLiteral("Btn_autoSelectNo"))->click();
    const auto autos = w.findChildren<TautoFrm*>();
    ASSERT_EQ(autos.size(), 1);
    int shown = 0;
    for (QLabel* ball : autos[0]->findChildren<QLabel*>())
        if (!ball->pixmap().isNull() && ball->isVisibleTo(autos[0])) {
            expectSharp(ball, QSize(32, 32));
            ++shown;
        }
    EXPECT_GT(shown, 6);   // the picked reds and blues
    autos[0]->close();

    w.findChild<QAction*>(QStringLiteral("Menu_HelpAbout"))->trigger();
    const auto abouts = w.findChildren<TaboutFrm*>();
    ASSERT_EQ(abouts.size(), 1);
    expectSharp(abouts[0]->findChild<QLabel*>(QStringLiteral("img1")), QSize(200, 80));
    abouts[0]->close();
}
