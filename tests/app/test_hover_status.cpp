// A hover text never replaces a result: a box or file dialog that closes over the button the
// pointer rests on leaves the status that its handler showed, through the real main window.
#include "main_window_fixture.h"

#include "draws/InOutFrm.h"
#include "platform/TextFile.h"
#include "tests/support/modal_over.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

TEST(HoverStatus, ABoxOrFileDialogClosingOverADrawFileButtonLeavesTheResult)
{
    QTemporaryDir files;
    const QString bad = files.filePath("bad.txt");
    writeTextLines(bad, {"2004088:02-10-19-22-24-32-14", "2004089 02 11"});
    const QString saved = files.filePath("draws.txt");
    const struct {
        const char* command;   // 开奖号码(&B) › …
        const char* button;    // the button the pointer rests on and presses
        const char* hint;
        bool fileDialog;       // a file dialog closes over it, else a box
        QString result;
    } cases[] = {
        {"导入", "Btn_Inport", "执行导入操作", false, QStringLiteral("导入过程因错误停止，请检查开奖数据文件!")},
        {"导出", "Btn_Export", "执行导出操作", true, QStringLiteral("成功导出至") + saved},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        OpenMainWindow s;
        QAction* item = menuItem(*s.w, QStringLiteral("开奖号码(&B)"), QString::fromUtf8(c.command));
        ASSERT_NE(item, nullptr);
        item->trigger();
        const auto windows = s.w->findChildren<TInOutFrm*>();
        ASSERT_EQ(windows.size(), 1);
        QWidget* frm = windows[0];
        ASSERT_TRUE(QTest::qWaitForWindowExposed(frm));
        // The offscreen pointer reaches the first window under it, knowing nothing of their
        // stacking: the main window steps aside, as a user may move it.
        s.w->setWindowState(Qt::WindowNoState);
        s.w->move(frm->frameGeometry().right() + 50, 0);
        QCoreApplication::processEvents();
        ASSERT_FALSE(s.w->frameGeometry().intersects(frm->frameGeometry()));
        auto* status = frm->findChild<QLabel*>(QStringLiteral("StatusBar1"));
        auto* button = frm->findChild<QPushButton*>(QString::fromLatin1(c.button));
        ASSERT_TRUE(status && button);
        if (!c.fileDialog) {   // the file with a bad second line, through 选择文件
            s.dlg->fileAnswers.push_back({true, bad, 1});
            QTest::mouseClick(frm->findChild<QPushButton*>(QStringLiteral("Btn_SelectFile")), Qt::LeftButton);
        }
        ASSERT_TRUE(button->isEnabled());

        QTest::mouseMove(button, button->rect().center());
        QCoreApplication::processEvents();
        EXPECT_EQ(status->text(), QString::fromUtf8(c.hint));

        if (c.fileDialog) {
            s.dlg->fileAnswers.push_back({true, saved, 1});
            s.dlg->onFileDialogShown = [frm](const ScriptedDialogs::FileDialogShown&) { ShowAndCloseModalOver(frm); };
        } else {
            s.dlg->onShown = [frm](const ShownMessage&) { ShowAndCloseModalOver(frm); };
        }
        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
        QCoreApplication::processEvents();   // the window system's Enter after the box has gone
        s.dlg->onShown = nullptr;
        s.dlg->onFileDialogShown = nullptr;
        EXPECT_EQ(status->text(), c.result);
        if (!c.fileDialog) {
            ASSERT_EQ(s.dlg->shown.size(), 1u);
            EXPECT_TRUE(s.dlg->shown[0].text.startsWith(QStringLiteral("第2行记录的格式不正确!")));
        }
        // A move onto the other button shows its hint again.
        auto* other = frm->findChild<QPushButton*>(QStringLiteral("Btn_SelectFile"));
        QTest::mouseMove(other, other->rect().center());
        QCoreApplication::processEvents();
        EXPECT_EQ(status->text(), QStringLiteral("打开历史开奖记录文件!"));
        frm->close();
    }
}
