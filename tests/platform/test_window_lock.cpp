#include "platform/WindowLock.h"

#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>

#include <memory>

namespace {

bool onTop(QWidget* w)
{
    return bool(w->windowHandle()->flags() & Qt::WindowStaysOnTopHint);
}

// A window that stays above every window, shown.
std::unique_ptr<QWidget> shownOnTop()
{
    auto t = std::make_unique<QWidget>(nullptr, Qt::Window | Qt::WindowStaysOnTopHint);
    t->show();
    return t;
}

} // namespace

// A window on top gives way while windows that lock it are in sight, however they nest and end:
// hidden, closed or destroyed, and takes it back when the last of them has gone. A window on top of
// the locking window's own does not give way.
TEST(WindowLock, AWindowOnTopGivesWayWhileAWindowThatLocksItIsInSight)
{
    KeepLockingWindowsAbove();
    QWidget owner;
    owner.show();
    auto topmost = shownOnTop();
    ASSERT_TRUE(onTop(topmost.get()));

    // A modal window, and a box over it; the box goes first.
    {
        QDialog locker(&owner);
        locker.setWindowModality(Qt::WindowModal);
        auto* own = new QWidget(&locker, Qt::Window | Qt::WindowStaysOnTopHint);   // a picker of its own
        locker.show();
        EXPECT_FALSE(onTop(topmost.get()));
        own->show();
        locker.hide();
        locker.show();   // shown again, its picker in sight
        EXPECT_FALSE(onTop(topmost.get()));
        EXPECT_TRUE(onTop(own));
        QDialog box(&locker);
        box.setModal(true);
        box.show();
        EXPECT_FALSE(onTop(topmost.get()));
        EXPECT_FALSE(onTop(own)) << "the box locks the picker";
        box.hide();
        EXPECT_FALSE(onTop(topmost.get())) << "the modal window is still in sight";
        EXPECT_TRUE(onTop(own));
        locker.hide();
        EXPECT_TRUE(onTop(topmost.get()));
        locker.show();
        EXPECT_FALSE(onTop(topmost.get()));
    }   // destroyed in sight
    EXPECT_TRUE(onTop(topmost.get()));

    // The holder of a lock, which disables the window it locks; it ends by its close.
    QWidget other;
    other.show();
    auto* holder = new QWidget(nullptr, Qt::Window);
    holder->setAttribute(Qt::WA_DeleteOnClose);
    auto* lock = new WindowLock(holder, {&other});
    holder->show();
    EXPECT_FALSE(onTop(topmost.get()));
    EXPECT_FALSE(other.isEnabled());
    lock->release();
    holder->close();
    EXPECT_TRUE(onTop(topmost.get()));
    EXPECT_TRUE(other.isEnabled());

    // A window that locks nothing leaves it on top.
    QWidget plain(&owner, Qt::Window);
    plain.show();
    EXPECT_TRUE(onTop(topmost.get()));
}
