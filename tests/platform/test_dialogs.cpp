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

TEST(Dialogs, NoticeIsShownAsItsBoxAndTheHookSeesItWhileUp)
{
    ScriptedDialogsGuard dlg;
    std::vector<QString> seen;
    dlg->onShown = [&](const ShownMessage& m) { seen.push_back(m.text + "|" + m.caption); };
    showNotice({QStringLiteral("找到了"), QStringLiteral("提示"), MsgIcon::Warning});
    ASSERT_EQ(dlg->shown.size(), 1u);
    EXPECT_EQ(dlg->shown[0].text, QStringLiteral("找到了"));
    EXPECT_EQ(dlg->shown[0].caption, QStringLiteral("提示"));
    EXPECT_EQ(dlg->shown[0].icon, MsgIcon::Warning);
    EXPECT_EQ(dlg->shown[0].buttons, BtnOk);
    EXPECT_EQ(seen, std::vector<QString>{QStringLiteral("找到了|提示")});
}
