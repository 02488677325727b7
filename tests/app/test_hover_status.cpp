// A hover text never replaces a result: a box or file dialog that closes over the button the
// pointer rests on leaves the status that its handler showed, through the real main window.
#include "main_window_fixture.h"

#include "draws/InOutFrm.h"
#include "platform/TextFile.h"
#include "tests/support/modal_over.h"

#include <QCoreApplication>
#include <QLabel>
#include <QListWidget>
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

// The bet list's popup: while the pointer rests on 复制(空格), 矩阵分布 or 批量过滤, the status bar
// shows the item's hint, as it shows 投注列表缩水's; moving on to an item without one, or closing the
// popup, empties it again.
TEST(HoverStatus, TheBetListsPopupItemsShowTheirHintsInTheStatusBar)
{
    OpenMainWindow s;
    TMainFrm& w = *s.w;
    castRedsOneToEightBlueOne(w);
    auto* list = namedControl<QListWidget>(&w, "CastList");
    ASSERT_NE(list, nullptr);
    reveal(list);
    const struct {
        const char* item;
        const char* hint;
    } hinted[] = {
        {"复制(空格)", "以空格作为号码间隔，直接用于在线批量投注。"},
        {"矩阵分布", "查看当前投注列表各注号码在行列图中的分布情况"},
        {"批量过滤", "对当前投注列表进行批量的号码组合过滤"},
    };
    for (const auto& h : hinted) {
        SCOPED_TRACE(h.item);
        w.setStatus(QStringLiteral("之前的状态"));
        bool found = false;
        withContextMenu(list->viewport(), [&](QMenu* menu) {
            ASSERT_NE(menu, nullptr);
            QAction* item = nullptr;
            QAction* plain = nullptr;   // 全选: no hint
            for (QAction* a : menu->actions()) {
                if (a->text() == QString::fromUtf8(h.item))
                    item = a;
                if (a->text() == QStringLiteral("全选"))
                    plain = a;
            }
            ASSERT_TRUE(item && plain);
            found = true;
            QTest::mouseMove(menu, menu->actionGeometry(item).center());
            QCoreApplication::processEvents();
            EXPECT_EQ(w.statusText(), QString::fromUtf8(h.hint));
            QTest::mouseMove(menu, menu->actionGeometry(plain).center());
            QCoreApplication::processEvents();
            EXPECT_EQ(w.statusText(), QString());
            QTest::mouseMove(menu, menu->actionGeometry(item).center());
            QCoreApplication::processEvents();
            EXPECT_EQ(w.statusText(), QString::fromUtf8(h.hint));
        });
        EXPECT_TRUE(found);
        QCoreApplication::processEvents();
        EXPECT_EQ(w.statusText(), QString());   // the popup closed
    }
    EXPECT_TRUE(w.close());
}
