/*
 * Puts secondary windows wholly on the usable part of a screen, frame included, usually centred on
 * their owner. CentreOnOwner settles the size, measures the frame and passes the centred position
 * to PlaceOnScreen, which shrinks a window that is too large and clamps the position through
 * PositionInside. FrameMargins and AvailableArea supply the decoration and the screen, preferring
 * the visible parent window while the window has none of its own. For a window not yet visible, a
 * KeepCentred event filter repeats the centring on resizes during the first second after it is
 * shown.
 */
#include "platform/WindowPlace.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <algorithm>

namespace {

// A window that grows as it fills (a chart and its data pages laid out once shown) is centred
// again while it settles: on each change of size during its first second on the screen.
class KeepCentred : public QObject {
public:
    KeepCentred(QWidget* w, const QWidget* owner) : QObject(w), owner_(const_cast<QWidget*>(owner)) { w->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        auto* w = static_cast<QWidget*>(watched);
        if (e->type() == QEvent::Show && !started_) {
            started_ = true;
            // The filter is the timer's context, so if the window is destroyed first and takes the
            // filter along, the lambda never runs.
            QTimer::singleShot(1000, this, [this] { deleteLater(); });
        } else if (e->type() == QEvent::Resize && started_ && w->isVisible() && !w->isMaximized() && !w->isFullScreen()) {
            const QSize frame = w->frameGeometry().size();
            const QRect around = owner_ && owner_->isVisible() ? owner_->frameGeometry() : AvailableArea(w);
            w->move(PositionInside(AvailableArea(w),
                                   QPoint(around.left() + (around.width() - frame.width()) / 2,
                                          around.top() + (around.height() - frame.height()) / 2),
                                   frame));
        }
        return false;
    }

private:
    QPointer<QWidget> owner_;
    bool started_ = false;
};

}   // namespace

QPoint PositionInside(const QRect& area, const QPoint& wanted, const QSize& frameSize)
{
    // In an area from 0 to 1920, an 800 wide frame wanted at 1500 gives min(1500, 1120) = 1120. A
    // 2000 wide frame gives -80, which the outer max lifts to 0, so the top-left corner wins when
    // the frame doesn't fit.
    const int x = std::max(area.left(), std::min(wanted.x(), area.left() + area.width() - frameSize.width()));
    const int y = std::max(area.top(), std::min(wanted.y(), area.top() + area.height() - frameSize.height()));
    return {x, y};
}

QMargins FrameMargins(const QWidget* w)
{
    auto margins = [](const QWidget* v) {
        const QRect frame = v->frameGeometry();
        const QRect client = v->geometry();
        // QRect's right() and bottom() are one less than left + width and top + height; both
        // rectangles share that offset, so it cancels out here.
        return QMargins(client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
                        frame.bottom() - client.bottom());
    };
    if (!w)
        return {};
    if (w->isWindow() && w->testAttribute(Qt::WA_WState_Created) && w->isVisible())
        return margins(w);
    const QWidget* owner = w->parentWidget() ? w->parentWidget()->window() : nullptr;
    return owner && owner->isVisible() ? margins(owner) : QMargins();
}

QRect AvailableArea(const QWidget* w)
{
    QScreen* screen = nullptr;
    if (w) {
        const QWidget* owner = w->parentWidget() ? w->parentWidget()->window() : nullptr;
        screen = owner && owner->isVisible() ? owner->screen() : w->screen();
    }
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

void PlaceOnScreen(QWidget* w, const QPoint& framePos)
{
    if (!w)
        return;
    const QRect area = AvailableArea(w);
    const QMargins m = FrameMargins(w);
    const int roomW = area.width() - m.left() - m.right();
    const int roomH = area.height() - m.top() - m.bottom();
    // width() and height() exclude the frame, hence the room less the margins: with 1080 available
    // and a 30 title bar, a 1200 high window becomes 1050, unless its minimum height is larger.
    if (w->width() > roomW || w->height() > roomH)
        w->resize(std::max(w->minimumWidth(), std::min(w->width(), roomW)),
                  std::max(w->minimumHeight(), std::min(w->height(), roomH)));
    const QSize frame = w->size().grownBy(m);
    w->move(PositionInside(area, framePos, frame));
}

void CentreOnOwner(QWidget* w, const QWidget* owner)
{
    if (!w)
        return;
    // The size show() will give it: its size hint when none was set, and never less than its
    // layout's minimum.
    if (!w->testAttribute(Qt::WA_Resized))
        w->adjustSize();
    else if (w->layout())
        w->resize(w->size().expandedTo(w->minimumSizeHint()));
    const QMargins m = FrameMargins(w);
    const QSize frame = w->size().grownBy(m);
    const QRect around = owner && owner->isVisible() ? owner->frameGeometry() : AvailableArea(w);
    PlaceOnScreen(w, QPoint(around.left() + (around.width() - frame.width()) / 2,
                            around.top() + (around.height() - frame.height()) / 2));
    // The property stays set after the filter has deleted itself, so a window gets one filter in
    // its life, however often it is centred or reopened.
    if (!w->isVisible() && !w->property("keepCentred").toBool()) {
        w->setProperty("keepCentred", true);
        new KeepCentred(w, owner);
    }
}
