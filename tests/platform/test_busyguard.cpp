// The busy guard: the wait cursor and the one busy state, released on every way out of a block.
#include "platform/BusyGuard.h"
#include "platform/Dialogs.h"

#include <QCursor>
#include <QGuiApplication>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

bool waitCursorShown()
{
    // Null when no override cursor is set, so the pointer is tested before its shape is read.
    const QCursor* c = QGuiApplication::overrideCursor();
    return c && c->shape() == Qt::WaitCursor;
}

}   // namespace

TEST(BusyGuard, NestedGuardsKeepTheStateBusyUntilTheOuterEnds)
{
    BusyState state;
    EXPECT_FALSE(state.busy());
    {
        BusyGuard outer(state);
        EXPECT_TRUE(state.busy());
        EXPECT_TRUE(waitCursorShown());
        {
            BusyGuard inner(state, BusyGuard::NoCursor);
            EXPECT_TRUE(state.busy());
        }
        // The end of the inner guard must not clear the mark the outer one still holds; a plain
        // flag reset by either would fail here.
        EXPECT_TRUE(state.busy());
        EXPECT_TRUE(waitCursorShown());
    }
    EXPECT_FALSE(state.busy());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST(BusyGuard, AnExceptionEndsCursorAndBusyMark)
{
    BusyState state;
    try {
        // Declared inside the try block, so unwinding destroys it before the handler is entered.
        BusyGuard g(state);
        throw std::runtime_error("x");
    } catch (const std::exception&) {
    }
    EXPECT_FALSE(state.busy());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST(BusyGuard, CursorCanBeLiftedAndPutBackWhileTheMarkStays)
{
    BusyState state;
    BusyGuard g(state);
    g.restore();
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(state.busy());
    g.restore();   // twice: the cursor stack of others is untouched
    // Stands for a cursor set by other code. The wait cursor then goes on top of it, and release()
    // must take off just that top one.
    QGuiApplication::setOverrideCursor(Qt::BusyCursor);
    g.setWaitCursor(true);
    EXPECT_TRUE(waitCursorShown());
    g.release();
    EXPECT_FALSE(state.busy());
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::BusyCursor);
    // The override stack belongs to the whole application, so what the test pushed must come off
    // here or it would stay for later tests.
    QGuiApplication::restoreOverrideCursor();
    g.release();   // the destructor after an early release does nothing more
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST(BusyGuard, BoxUnderTheGuardShowsTheNormalPointer)
{
    ScriptedDialogsGuard dlg;
    BusyState state;
    BusyGuard g(state);
    showMessage("x", "提示");
    ASSERT_EQ(dlg->shown.size(), 1u);
    EXPECT_FALSE(dlg->shown[0].underBusyCursor);
    // The wait cursor must be back once the box is closed, as the guard still lives.
    EXPECT_TRUE(waitCursorShown());
    EXPECT_TRUE(state.busy());
}

TEST(BusyGuard, CursorOnlyGuardLeavesNoState)
{
    {
        BusyGuard g;
        EXPECT_TRUE(waitCursorShown());
    }
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}
