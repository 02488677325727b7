#include "platform/WindowPlace.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

QPoint PositionInside(const QRect& area, const QPoint& wanted, const QSize& frameSize)
{
    const int x = std::max(area.left(), std::min(wanted.x(), area.left() + area.width() - frameSize.width()));
    const int y = std::max(area.top(), std::min(wanted.y(), area.top() + area.height() - frameSize.height()));
    return {x, y};
}

QMargins FrameMargins(const QWidget* w)
{
    auto margins = [](const QWidget* v) {
        const QRect frame = v->frameGeometry();
        const QRect client = v->geometry();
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
    if (!w->testAttribute(Qt::WA_Resized))
        w->adjustSize();   // the size show() would give it
    const QMargins m = FrameMargins(w);
    const QSize frame = w->size().grownBy(m);
    const QRect around = owner && owner->isVisible() ? owner->frameGeometry() : AvailableArea(w);
    PlaceOnScreen(w, QPoint(around.left() + (around.width() - frame.width()) / 2,
                            around.top() + (around.height() - frame.height()) / 2));
}
