#pragma once
// A main window started over a small program folder, as the program starts it, and what tests of
// the shell look for in it as a user does: a menu item by its caption, a window that must be
// usable (enabled, window-modal over the main window, its edits and its 保存 enabled).
#include "app/FilterAdapter.h"
#include "app/MainFrm.h"
#include "bets/PadsPanel.h"
#include "draws/Settings.h"
#include "filter/FilterTab.h"
#include "filter/UserSchemes.h"
#include "platform/Dialogs.h"
#include "program_folder.h"
#include "tests/bets/pad_ball.h"
#include "tests/support/named_control.h"
#include "tests/support/draw_tables.h"
#include "tests/support/url_recorder.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextDocument>
#include <QUrl>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

// Takes the addresses the program hands to the user's browser or mail program, so no test opens
// one for real.
using UrlCatcher = UrlRecorder;

// A click of the mouse on the link of a link label (on the middle of its text).
inline void clickLink(QLabel* label)
{
    QTextDocument doc;
    doc.setDefaultFont(label->font());
    doc.setDocumentMargin(0);
    doc.setHtml(label->text());
    const int textWidth = int(doc.idealWidth());
    const QRect r = label->contentsRect();
    int x = r.left() + textWidth / 2;
    if (label->alignment() & Qt::AlignRight)
        x = r.right() - textWidth / 2;
    else if (label->alignment() & Qt::AlignHCenter)
        x = r.center().x();
    QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(x, r.center().y()));
}

// A click on a tab of a tab control, on the tab itself.
inline void clickTab(QTabWidget* tabs, const QString& caption)
{
    QTabBar* bar = tabs->tabBar();
    for (int i = 0; i < bar->count(); ++i)
        if (bar->tabText(i) == caption) {
            QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(i).center());
            QCoreApplication::processEvents();
            return;
        }
    ADD_FAILURE() << "no tab " << caption.toStdString();
}

// The tabs a widget stands on are brought into sight by clicks on them, outermost first.
inline void reveal(QWidget* w)
{
    std::vector<std::pair<QTabWidget*, int>> tabs;
    for (QWidget* child = w; child && child->parentWidget(); child = child->parentWidget())
        if (auto* stack = child->parentWidget(); stack && qobject_cast<QTabWidget*>(stack->parentWidget())) {
            auto* t = qobject_cast<QTabWidget*>(stack->parentWidget());
            const int i = t->indexOf(child);
            if (i >= 0)
                tabs.push_back({t, i});
        }
    for (auto it = tabs.rbegin(); it != tabs.rend(); ++it)
        if (it->first->currentIndex() != it->second)
            clickTab(it->first, it->first->tabText(it->second));
}

// A click on a check box, on its box.
inline void clickBox(QAbstractButton* box)
{
    ASSERT_NE(box, nullptr);
    reveal(box);
    QStyleOptionButton opt;
    opt.initFrom(box);
    const QRect indicator = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &opt, box);
    QTest::mouseClick(box, Qt::LeftButton, {}, indicator.isValid() ? indicator.center() : QPoint(6, box->height() / 2));
}

// A click of the mouse on the middle of an enabled widget, its tabs brought into sight first.
inline void click(QWidget* w)
{
    ASSERT_NE(w, nullptr);
    reveal(w);
    ASSERT_TRUE(w->isVisible() && w->isEnabled()) << w->objectName().toStdString();
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
}

// The edit clicked, emptied (Ctrl+A, Delete) and the text typed key by key.
inline void type(QWidget* edit, const QString& text)
{
    ASSERT_NE(edit, nullptr);
    reveal(edit);
    QTest::mouseClick(edit, Qt::LeftButton);
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Delete);
    // A Chinese character arrives as a key carrying its text, as an input method hands it over.
    for (const QChar ch : text) {
        if (ch.unicode() < 128)
            QTest::keyClick(edit, ch.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    }
}

// The two draws most main-window tests start over.
inline std::vector<BallRow> twoDraws()
{
    return {{2005001, 1, 2, 3, 4, 5, 6, 7}, {2005002, 8, 9, 10, 11, 12, 13, 1}};
}

// What a player's program folder holds after some use, besides its draws: the covering designs as
// shipped (DB/master.mdb of the built program folder), and a zone scheme, a matrix scheme and an
// expression as the managers store them.
inline void addDesignsAndSchemes(ProgramFolder& folder)
{
    ASSERT_TRUE(QFile::copy(QFileInfo(QStringLiteral(CORVANE_EXE)).absolutePath() + QStringLiteral("/DB/master.mdb"),
                            folder.path() + QStringLiteral("DB/master.mdb")));
    QDir().mkpath(folder.path() + "UserSet");
    WriteAreasFile(AreasFilePath(folder.path()), {ComAreaFilter{}, BuiltInZoneScheme()}, 1);
    WriteMatrixFile(MatrixFilePath(folder.path()), {HLTFilter{}, BuiltInMatrixScheme()}, 1);
    SaveExpressionFile(folder.path(), folder.path() + "DrenloSet.ini", {QStringLiteral("首尾和")}, {QStringLiteral("①+⑥")});
}

// A program folder holding the given draws and the ball pictures, the dialogs answered by script,
// and the main window over the folder once create() has made it. The start is the test's to
// check: ASSERT_TRUE(s.create()) where it must succeed.
struct MainWindowOverFolder {
    ProgramFolder folder;
    ScriptedDialogsGuard dlg;
    std::unique_ptr<TMainFrm> w;

    explicit MainWindowOverFolder(const std::vector<BallRow>& rows = twoDraws()) { folder.make(rows); }

    // The window over the folder and its FormCreate: false where the start ends the program.
    bool create()
    {
        w = std::make_unique<TMainFrm>(folder.path());
        return w->FormCreate();
    }
    // The rest of the start as the program runs it: the window on the screen, then its FormShow.
    void show()
    {
        w->show();
        w->FormShow();
    }
};

// The main window over the shipped draws in a folder in use (addDesignsAndSchemes); start() creates
// it and puts it on the screen, closing without the question.
struct MainWindowInUse : MainWindowOverFolder {
    MainWindowInUse() : MainWindowOverFolder(shippedDraws()) { addDesignsAndSchemes(folder); }
    bool start()
    {
        if (!create())
            return false;
        show();
        w->settings().ExitBoxShow = QStringLiteral("1");
        return true;
    }
};

// The main window over twoDraws(), started, on the screen, and closing without the question.
struct OpenMainWindow : MainWindowOverFolder {
    OpenMainWindow()
    {
        EXPECT_TRUE(create());
        show();
        w->settings().ExitBoxShow = QStringLiteral("1");
    }
};

// The pad panels of red n and blue n, as a user finds them.
inline BallPanel* redBall(TMainFrm& w, int n)
{
    return padBall(&w.pads(), "GB_RedBalls", n);
}
inline BallPanel* blueBall(TMainFrm& w, int n)
{
    return padBall(&w.pads(), "GB_BlueBalls", n);
}

// Reds 1 to 8 and blue 1 picked on the pads, each by its panel's click.
inline void pickRedsOneToEightBlueOne(TMainFrm& w)
{
    for (int n = 1; n <= 8; ++n)
        emit redBall(w, n)->clicked();
    emit blueBall(w, 1)->clicked();
}

// The same picks cast by 投注 of the filter tab: 28 bets.
inline void castRedsOneToEightBlueOne(TMainFrm& w)
{
    pickRedsOneToEightBlueOne(w);
    w.filter().tab()->findChild<QPushButton*>(QStringLiteral("Btn_Cast"))->click();
}

// Reds 1 to `last` and blue 1 picked on the pads and cast by a click on 投注: C(last, 6) bets.
inline void castRedsOneToBlueOne(TMainFrm& w, int last)
{
    for (int n = 1; n <= last; ++n)
        emit redBall(w, n)->clicked();
    emit blueBall(w, 1)->clicked();
    click(namedControl<QPushButton>(&w, "Btn_Cast"));
}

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
// over the main window (which takes no input meanwhile). The program keeps a manager's 使用, 删除 and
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
