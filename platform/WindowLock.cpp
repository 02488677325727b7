#include "platform/WindowLock.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

void SetWindowOwner(QWidget* window, QWidget* owner)
{
    if (!window || !owner)
        return;
    QWidget* top = owner->window();
    if (!top->windowHandle())
        (void)top->winId();
    (void)window->winId();   // the window's own native window, made now so that it can be told
    window->windowHandle()->setTransientParent(top->windowHandle());
}

namespace {

// The place in `locked` (from the bottom up) of the window `w` belongs to: the topmost locked window
// that is `w` or one of its ancestors; -1 when none is.
int placeOf(QWidget* w, const std::vector<QPointer<QWidget>>& locked)
{
    int place = -1;
    for (size_t i = 0; i < locked.size(); ++i)
        for (QWidget* p = w; p && locked[i]; p = p->parentWidget())
            if (p == locked[i])
                place = int(i);
    return place;
}

bool within(QWidget* w, QWidget* ancestor)
{
    for (QWidget* p = w; p; p = p->parentWidget())
        if (p == ancestor)
            return true;
    return false;
}

} // namespace

WindowLock::WindowLock(QWidget* holder, std::initializer_list<QWidget*> locked) : QObject(holder), holder_(holder)
{
    for (QWidget* w : locked) {
        if (!w)
            continue;
        locked_.emplace_back(w);
        w->setEnabled(false);
    }
    // A window is disabled with its parent (the detail window and the main window's other windows
    // with the main window): the holder itself takes input.
    holder_->setEnabled(true);
    // Any window the lock disables may be brought to the front: its activation is watched.
    QCoreApplication::instance()->installEventFilter(this);
}

void WindowLock::release()
{
    if (!held_)
        return;
    held_ = false;
    QCoreApplication::instance()->removeEventFilter(this);
    for (const QPointer<QWidget>& w : locked_)
        if (w)
            w->setEnabled(true);
}

bool WindowLock::eventFilter(QObject* watched, QEvent* e)
{
    if (held_ && e->type() == QEvent::WindowActivate && watched->isWidgetType()) {
        // A window disabled by the lock (a locked window, or a window of one of them) was brought
        // to the front; queued: the window system's activation of it ends first.
        auto* w = static_cast<QWidget*>(watched);
        const int place = w->isWindow() && !w->isEnabled() && !within(w, holder_) ? placeOf(w, locked_) : -1;
        if (place >= 0)
            QMetaObject::invokeMethod(
                this, [this, place] { bringHolderForward(place); }, Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, e);
}

void WindowLock::bringHolderForward(int place)
{
    if (!held_ || !holder_->isVisible())
        return;
    for (size_t i = size_t(place) + 1; i < locked_.size(); ++i)
        if (locked_[i] && locked_[i]->isVisible())
            locked_[i]->raise();
    holder_->raise();
    holder_->activateWindow();
}
