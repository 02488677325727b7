// The dialog layer: a box is answered with the normal pointer, and the hourglass comes back after.
#include "platform/Dialogs.h"

#include <QCursor>
#include <QGuiApplication>
#include <gtest/gtest.h>

TEST(Dialogs, BoxLiftsTheHourglassAndPutsItBack)
{
    ScriptedDialogsGuard dlg;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    QGuiApplication::setOverrideCursor(Qt::BusyCursor);
    showMessage("done", "提示");
    ASSERT_EQ(dlg->shown.size(), 1u);
    EXPECT_FALSE(dlg->shown[0].underBusyCursor);
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::BusyCursor);
    QGuiApplication::restoreOverrideCursor();
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    QGuiApplication::restoreOverrideCursor();
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}
