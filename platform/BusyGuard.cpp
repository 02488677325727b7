/*
 * Counts the guards holding a BusyState, so nested guards signal only at the first take and the
 * last release, and matches each override cursor a guard sets with one restore.
 */
#include "platform/BusyGuard.h"

#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>

#include <utility>

BusyGuard::BusyGuard() { setWaitCursor(true); }

BusyGuard::BusyGuard(BusyState& state, CursorMode cursor) : state_(&state)
{
    if (state_->depth_++ == 0)
        emit state_->busyChanged(true);
    if (cursor == WaitCursor)
        setWaitCursor(true);
}

void BusyGuard::setWaitCursor(bool on)
{
    if (on == cursor_)
        return;
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return;
    if (on)
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    else
        QGuiApplication::restoreOverrideCursor();
    cursor_ = on;
}

void BusyGuard::release()
{
    setWaitCursor(false);
    if (state_) {
        // Clearing state_ first keeps the destructor from lowering the count again after an early
        // release().
        BusyState* state = std::exchange(state_, nullptr);
        if (--state->depth_ == 0)
            emit state->busyChanged(false);
    }
}
