// The dialog layer: a box is answered with the normal pointer, and the hourglass comes back after.
#include "platform/Dialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QCursor>
#include <QFont>
#include <QFontMetrics>
#include <QMessageBox>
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

// A box with a short text is still wide enough for its caption in a title bar ("提交成功!" with
// the caption "Corvane" showed only "..."); a long text keeps its own width.
TEST(Dialogs, MessageBoxIsWideEnoughForItsCaption)
{
    const struct {
        const char *text, *caption;
        MsgIcon icon;
        int buttons;
    } cases[] = {
        {"提交成功!", "Corvane", MsgIcon::Information, BtnOk},
        {"是否删除?", "Corvane－提示", MsgIcon::Question, BtnYes | BtnNo},
        {"写入成功", "双色球条件关联报告--《Corvane》自动生成", MsgIcon::None, BtnOk},
    };
    for (const auto& c : cases) {
        QMessageBox box;
        SetUpMessageBox(box, QString::fromUtf8(c.text), QString::fromUtf8(c.caption), c.icon, c.buttons, BtnNone);
        box.show();
        QCoreApplication::processEvents();
        QFont bold = QApplication::font();
        bold.setBold(true);
        const int captionWidth = QFontMetrics(bold).horizontalAdvance(QString::fromUtf8(c.caption));
        EXPECT_GE(box.width(), captionWidth + 90) << c.caption;
        EXPECT_EQ(box.windowTitle(), QString::fromUtf8(c.caption));
        EXPECT_EQ(box.text(), QString::fromUtf8(c.text));
        box.hide();
    }
    const QString longText(80, QChar(u'长'));
    QMessageBox wide;
    SetUpMessageBox(wide, longText, "Corvane", MsgIcon::Information, BtnOk, BtnNone);
    wide.show();
    QCoreApplication::processEvents();
    EXPECT_GT(wide.width(), CaptionRoom("Corvane") + 100);
    const QList<QAbstractButton*> buttons = wide.buttons();
    ASSERT_EQ(buttons.size(), 1);
    EXPECT_EQ(buttons[0]->text(), "确定");
}
