#include "platform/BusyGuard.h"

#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>

BusyGuard::BusyGuard() { setWaitCursor(true); }

BusyGuard::BusyGuard(BusyState& state, CursorMode cursor) : state_(&state)
{
    ++state_->depth_;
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
        --state_->depth_;
        state_ = nullptr;
    }
}
