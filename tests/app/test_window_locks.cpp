// The pattern editor, opened from the real main window as a player opens it: it disables the main
// window and its detail window, gives both back whatever order the windows close in, and comes to
// the front over a window it disables that is clicked.
#include "main_window_fixture.h"
#include "app/ChartsAdapter.h"
#include "charts/DetailIntegerFrm.h"
#include "charts/PatternEditor.h"
#include "platform/GridView.h"

#include <QApplication>
#include <QPointer>
#include <QWindow>

namespace {

// 详细分析 of blue 7, as a player opens it: 捕蓝特区 › 蓝球分布, a double click on a cell of its column.
TDetailIntegerFrm* openBlueDetail(TMainFrm& w)
{
    clickTab(mainPages(w), QStringLiteral("捕蓝特区"));
    auto* grid = namedControl<GridView>(&w, "BlueGrid");
    if (!grid)
        return nullptr;
    reveal(grid);
    const int row = grid->cellAt(grid->viewport()->rect().center()).y();
    const QPoint at = grid->cellRect(row, 7).center();
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);   // a double click begins with a click
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, at);
    return w.charts().integerDetail();
}

// 上下关系分析 › 编辑… of a detail window.
TNextTermEditFrm* openPatternEditor(TDetailIntegerFrm* d)
{
    clickTab(namedControl<QTabWidget>(d, "PageControl1"), QStringLiteral("上下关系分析"));
    auto* edit = namedControl<QPushButton>(d, "Btn_Edit");
    if (!edit || !edit->isEnabled())
        return nullptr;
    QTest::mouseClick(edit, Qt::LeftButton);
    return d->findChild<TNextTermEditFrm*>();
}

}   // namespace

// The pattern editor disables the main window and its detail window while it is open. Whatever
// window closes first, the windows left take input again: the editor closed by its close button (the
// detail window and the main window), or its detail window closed by the window manager, which
// closes a disabled window too (the editor goes with it; the main window).
TEST(WindowLocks, ThePatternEditorsWindowsTakeInputAgainWhateverOrderTheyCloseIn)
{
    MainWindowInUse s;
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    ASSERT_TRUE(s.start());
    TMainFrm& w = *s.w;
    for (const bool editorFirst : {true, false}) {
        SCOPED_TRACE(editorFirst ? "the editor closes first" : "the detail window closes first");
        QPointer<TDetailIntegerFrm> d = openBlueDetail(w);
        ASSERT_NE(d, nullptr);
        QPointer<TNextTermEditFrm> editor = openPatternEditor(d);
        ASSERT_NE(editor, nullptr);
        EXPECT_FALSE(w.isEnabled());
        EXPECT_FALSE(d->isEnabled());
        EXPECT_TRUE(editor->isEnabled());
        // The close the window system delivers (the title bar's button).
        (editorFirst ? static_cast<QWidget*>(editor.data()) : d.data())->windowHandle()->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(editor.isNull());
        EXPECT_EQ(d.isNull(), !editorFirst);
        EXPECT_TRUE(w.isEnabled());
        if (d) {
            EXPECT_TRUE(d->isEnabled());
            d->close();
            QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
    w.close();
}

// A click on a window the pattern editor keeps disabled (the main window, its detail window, or
// another window of the main window's, disabled with it) brings the editor to the front over it and
// gives it the keyboard: a window manager raises the window clicked, whether it takes input or not.
TEST(WindowLocks, AClickOnAWindowThePatternEditorLocksBringsTheEditorToTheFront)
{
    MainWindowInUse s;
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    ASSERT_TRUE(s.start());
    TMainFrm& w = *s.w;
    QPointer<TDetailIntegerFrm> other = openBlueDetail(w);
    ASSERT_NE(other, nullptr);
    QPointer<TDetailIntegerFrm> d = openBlueDetail(w);
    ASSERT_NE(d, nullptr);
    ASSERT_NE(d, other);
    QPointer<TNextTermEditFrm> editor = openPatternEditor(d);
    ASSERT_NE(editor, nullptr);
    EXPECT_FALSE(other->isEnabled());
    for (QWidget* locked : {static_cast<QWidget*>(&w), static_cast<QWidget*>(d.data()), static_cast<QWidget*>(other.data())}) {
        locked->activateWindow();   // as the window manager does on a click
        EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == editor; }, 2000))
            << locked->metaObject()->className() << (locked == other ? " (the other one)" : "");
    }
    editor->close();
    EXPECT_TRUE(other->isEnabled());
    d->close();
    other->close();
    w.close();
}
