#include "platform/WindowPlace.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>

TEST(WindowPlace, APositionIsMovedOnlyAsFarAsTheFrameNeedsToLieInside)
{
    const QRect area(0, 0, 1024, 738);
    const struct {
        QPoint wanted;
        QSize frame;
        QPoint placed;
    } cases[] = {
        {{100, 100}, {400, 520}, {100, 100}},     // fits
        {{1024, 248}, {400, 520}, {624, 218}},    // right of the screen and too low: pulled in
        {{-30, -10}, {400, 300}, {0, 0}},         // above and left of it
        {{0, 0}, {1200, 900}, {0, 0}},            // larger than the screen: its top-left corner
        {{500, 500}, {524, 238}, {500, 500}},     // exactly touching the bottom right corner
    };
    for (const auto& c : cases)
        EXPECT_EQ(PositionInside(area, c.wanted, c.frame), c.placed) << c.wanted.x() << "," << c.wanted.y();
}

TEST(WindowPlace, AWindowOpensCentredOnItsOwnerAndWhollyOnTheScreen)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget owner;
    owner.setGeometry(screen.left() + 10, screen.top() + 10, 500, 400);
    owner.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner));

    auto* w = new QWidget(&owner, Qt::Window);
    w->resize(200, 100);
    CentreOnOwner(w, &owner);
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    EXPECT_EQ(w->frameGeometry().center(), owner.frameGeometry().center());

    // Larger than the screen: made to fit and placed at its corner.
    auto* big = new QWidget(&owner, Qt::Window);
    big->resize(screen.width() + 300, screen.height() + 200);
    CentreOnOwner(big, &owner);
    big->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(big));
    EXPECT_TRUE(screen.contains(big->frameGeometry())) << big->frameGeometry().width() << "x" << big->frameGeometry().height();

    // A window not yet sized gets the size it will show with (its layout's) before it is placed.
    auto* laid = new QWidget(&owner, Qt::Window);
    auto* lay = new QVBoxLayout(laid);
    auto* inner = new QWidget;
    inner->setMinimumSize(300, 150);
    lay->addWidget(inner);
    CentreOnOwner(laid, &owner);
    laid->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(laid));
    EXPECT_EQ(laid->frameGeometry().center(), owner.frameGeometry().center());

    // Grown by its contents once shown: centred again as it settles.
    inner->setMinimumSize(420, 150);
    QTest::qWait(50);
    EXPECT_GE(laid->width(), 420);
    EXPECT_LE(std::abs(laid->frameGeometry().center().x() - owner.frameGeometry().center().x()), 1);
}

TEST(WindowPlace, PlacedElsewhereItStillLiesOnTheScreen)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget w;
    w.resize(300, 200);
    PlaceOnScreen(&w, screen.bottomRight());
    EXPECT_TRUE(screen.contains(w.frameGeometry()));
    EXPECT_EQ(w.frameGeometry().bottomRight(), screen.bottomRight());
}
