#pragma once
// A main window started over a small program folder, as the program starts it, and what tests of
// the shell look for in it as a user does: a menu item by its caption, a window that must be
// usable (enabled, window-modal over the main window, its edits and its 保存 enabled).
#include "app/MainFrm.h"
#include "draws/Settings.h"
#include "platform/Dialogs.h"
#include "program_folder.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <gtest/gtest.h>
#include <memory>

struct OpenMainWindow {
    ProgramFolder folder;
    ScriptedDialogsGuard dlg;
    std::unique_ptr<TMainFrm> w;
    OpenMainWindow()
    {
        folder.make({{2005001, 1, 2, 3, 4, 5, 6, 7}, {2005002, 8, 9, 10, 11, 12, 13, 1}});
        w = std::make_unique<TMainFrm>(folder.path());
        EXPECT_TRUE(w->FormCreate());
        w->show();
        w->FormShow();
        w->settings().ExitBoxShow = QStringLiteral("1");
    }
};

// The item `text` of the main menu `menu`, as a user finds it.
inline QAction* menuItem(TMainFrm& w, const QString& menu, const QString& text)
{
    for (QAction* top : w.menuBar()->actions())
        if (top->menu() && top->text() == menu)
            for (QAction* a : top->menu()->actions())
                if (a->text() == text)
                    return a;
    return nullptr;
}

// Everything a user types in or presses in the window is enabled, and the window is window-modal
// over the main window (which takes no input meanwhile). The Parts keep a manager's 使用, 删除 and
// 分布 disabled while no stored scheme of the shown name exists.
inline void expectUsableOverMainWindow(QWidget* m, const char* what)
{
    ASSERT_NE(m, nullptr) << what;
    EXPECT_TRUE(m->isVisible()) << what;
    EXPECT_EQ(m->windowModality(), Qt::WindowModal) << what;
    EXPECT_TRUE(m->isEnabled()) << what;
    for (QLineEdit* e : m->findChildren<QLineEdit*>())
        EXPECT_TRUE(e->isEnabled()) << what << " " << e->objectName().toStdString();
    const QStringList keptDisabled = {QStringLiteral("Btn_OK"), QStringLiteral("Btn_Delete"), QStringLiteral("Btn_Used"),
                                      QStringLiteral("Btn_Analysis")};
    for (QAbstractButton* b : m->findChildren<QAbstractButton*>()) {
        if (keptDisabled.contains(b->objectName()) || qobject_cast<QAbstractItemView*>(b->parentWidget()))   // a grid's corner
            continue;
        EXPECT_TRUE(b->isEnabled()) << what << " " << b->objectName().toStdString() << " " << b->text().toStdString();
    }
    auto* save = m->findChild<QPushButton*>(QStringLiteral("Btn_Save"));
    ASSERT_NE(save, nullptr) << what;
    EXPECT_TRUE(save->isEnabled()) << what;
}
