#include "platform/WindowLock.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QSet>
#include <QWidget>
#include <QWindow>

#include <algorithm>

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

// The holders of the locks held now.
std::vector<const QWidget*>& lockHolders()
{
    static std::vector<const QWidget*> holders;
    return holders;
}

void forgetHolder(const QWidget* holder)
{
    std::vector<const QWidget*>& holders = lockHolders();
    const auto it = std::find(holders.begin(), holders.end(), holder);
    if (it != holders.end())
        holders.erase(it);
}

// Whether the window takes the input away from others: it is modal (a box or a file dialog among
// them) or holds a lock.
bool locksOthers(const QWidget* w)
{
    const std::vector<const QWidget*>& holders = lockHolders();
    return w->isModal() || std::find(holders.begin(), holders.end(), w) != holders.end();
}

// While a window that locks others is in sight, the windows of the application that stay above
// every window give that up (those of its own excepted), and take it back when it goes: a window
// manager keeps such a window above every other one, so the window that locks it would stand under
// it, and a click on it would bring it back over that window however often it was raised.
class TopmostGiveWay : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if ((e->type() == QEvent::Show || e->type() == QEvent::Hide) && watched->isWidgetType()) {
            auto* w = static_cast<QWidget*>(watched);
            if (w->isWindow()) {
                if (e->type() == QEvent::Show && locksOthers(w))
                    giveWay(w);
                else if (e->type() == QEvent::Hide)
                    takeBack(w);
            }
        }
        return QObject::eventFilter(watched, e);
    }

private:
    struct GivenWay {
        const QWidget* locker;      // the window in sight that locks it
        QPointer<QWidget> window;   // a window that stays on top by its flags
    };

    static void setOnTop(QWidget* w, bool on)
    {
        if (QWindow* native = w->windowHandle())
            native->setFlags(on ? native->flags() | Qt::WindowStaysOnTopHint : native->flags() & ~Qt::WindowStaysOnTopHint);
    }

    void giveWay(QWidget* locker)
    {
        if (std::any_of(given_.begin(), given_.end(), [locker](const GivenWay& g) { return g.locker == locker; }))
            return;
        for (QWidget* t : QApplication::topLevelWidgets()) {
            if (t == locker || !t->isVisible() || within(t, locker) || !(t->windowFlags() & Qt::WindowStaysOnTopHint))
                continue;
            const Qt::WindowType type = t->windowType();
            if (type == Qt::Popup || type == Qt::ToolTip || type == Qt::SplashScreen)
                continue;   // a menu or a hint, gone with the next click
            given_.push_back({locker, t});
            setOnTop(t, false);
        }
        if (!watching_.contains(locker)) {   // a window destroyed in sight sends no Hide
            watching_.insert(locker);
            connect(locker, &QObject::destroyed, this, [this, locker] {
                watching_.remove(locker);
                takeBack(locker);
            });
        }
    }

    void takeBack(const QWidget* locker)
    {
        std::vector<QPointer<QWidget>> back;
        for (auto it = given_.begin(); it != given_.end();) {
            if (it->locker == locker) {
                back.push_back(it->window);
                it = given_.erase(it);
            } else {
                ++it;
            }
        }
        for (const QPointer<QWidget>& t : back) {
            const bool stillGiven = std::any_of(given_.begin(), given_.end(), [&t](const GivenWay& g) { return g.window == t; });
            if (t && !stillGiven && (t->windowFlags() & Qt::WindowStaysOnTopHint))
                setOnTop(t, true);
        }
    }

    std::vector<GivenWay> given_;
    QSet<const QWidget*> watching_;
};

} // namespace

void KeepLockingWindowsAbove()
{
    static QPointer<QObject> installed;
    if (installed || !QCoreApplication::instance())
        return;
    installed = new TopmostGiveWay(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(installed);
}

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
    lockHolders().push_back(holder_);
    // Any window the lock disables may be brought to the front: its activation is watched.
    QCoreApplication::instance()->installEventFilter(this);
}

WindowLock::~WindowLock()
{
    if (held_)
        forgetHolder(holder_);
}

void WindowLock::release()
{
    if (!held_)
        return;
    held_ = false;
    forgetHolder(holder_);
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
