#include "platform/HoverHints.h"

#include <QAction>
#include <QCursor>
#include <QEnterEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QWidget>

namespace {

// Whether the pointer is on the widget (a Leave with the pointer still on it means that a
// window came over it).
bool pointerOn(const QWidget* widget)
{
    return widget->isVisible() && widget->rect().contains(widget->mapFromGlobal(QCursor::pos()));
}

bool within(const QWidget* widget, const QWidget* ancestor)
{
    return widget && ancestor && (widget == ancestor || ancestor->isAncestorOf(widget));
}

}   // namespace

HoverHints::HoverHints(QObject* parent, StatusFn show, LeaveMode leave)
    : QObject(parent), show_(std::move(show)), leave_(leave)
{
}

void HoverHints::add(QWidget* control, const QString& hint)
{
    add(control, [hint] { return hint; });
}

void HoverHints::add(QWidget* control, Hint hint)
{
    controls_.push_back({control, std::move(hint)});
    watch(control);
}

void HoverHints::addMenu(QMenu* menu, std::function<QString(QAction*)> hintOf)
{
    auto leaveItem = [this, menu] {
        if (shownMenu_ != menu)
            return;
        shownMenu_ = nullptr;
        if (leave_ == ClearOnLeave && show_)
            show_(QString());
    };
    connect(menu, &QMenu::hovered, this, [this, menu, hintOf = std::move(hintOf), leaveItem](QAction* item) {
        const QString text = hintOf ? hintOf(item) : QString();
        if (text.isNull()) {
            leaveItem();
            return;
        }
        if (show_)
            show_(text);
        shownMenu_ = menu;
    });
    connect(menu, &QMenu::aboutToHide, this, leaveItem);
}

// The control and everything inside it (a scroll area's viewport and bars, a combo box's edit):
// a move lands on the innermost widget, which passes it on to its parents only when it has no
// use for it.
void HoverHints::watch(QWidget* widget)
{
    widget->setMouseTracking(true);
    widget->installEventFilter(this);
    for (QWidget* child : widget->findChildren<QWidget*>()) {
        if (!child->isWindow()) {
            child->setMouseTracking(true);
            child->installEventFilter(this);
        }
    }
}

// The nearest control at or above the object.
HoverHints::Control* HoverHints::controlOf(const QObject* object)
{
    for (auto* w = qobject_cast<const QWidget*>(object); w; w = w->isWindow() ? nullptr : w->parentWidget()) {
        for (Control& c : controls_) {
            if (c.widget == w)
                return &c;
        }
    }
    return nullptr;
}

// The control under a point of the watched widget: a move passed on from a child names the
// child's control.
HoverHints::Control* HoverHints::controlUnder(QWidget* watched, const QPointF& pos)
{
    QWidget* at = watched->childAt(pos.toPoint());
    return controlOf(at ? at : watched);
}

bool HoverHints::eventFilter(QObject* watched, QEvent* event)
{
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget)
        return false;
    switch (event->type()) {
    case QEvent::Enter:
        if (Control* c = controlOf(widget)) {
            entered_ = c->widget;
            enteredAt_ = static_cast<QEnterEvent*>(event)->globalPosition();
        }
        break;
    case QEvent::MouseMove: {
        auto* move = static_cast<QMouseEvent*>(event);
        if (Control* c = controlUnder(widget, move->position()))
            movedOver(*c, move->globalPosition());
        break;
    }
    case QEvent::Leave:
        left(widget);
        break;
    default:
        break;
    }
    return false;
}

void HoverHints::movedOver(Control& control, const QPointF& globalPos)
{
    QWidget* w = control.widget;
    bool onto;
    if (entered_ == w)
        onto = enteredAt_ == globalPos;   // the move that brought the pointer in; not one after an Enter that a closing window sent
    else
        onto = current_ != w;             // across the border of a control inside another (no Enter for the outer one)
    entered_ = nullptr;
    current_ = w;
    if (!onto)
        return;
    onto_ = w;
    emit movedOnto(w);
    const QString text = control.hint ? control.hint() : QString();
    if (!text.isNull() && show_) {
        show_(text);
        shown_ = w;
    }
}

void HoverHints::left(QWidget* widget)
{
    Control* c = controlOf(widget);
    if (!c || c->widget != widget)
        return;   // a part of a control: the control itself hears of it too
    if (pointerOn(widget)) {
        // A window opened over the control: what the status shows next is not the hover's.
        if (within(onto_, widget))
            onto_ = nullptr;
        if (within(shown_, widget))
            shown_ = nullptr;
        return;
    }
    if (within(entered_, widget))
        entered_ = nullptr;
    if (within(current_, widget))
        current_ = nullptr;
    if (within(onto_, widget)) {
        QWidget* was = onto_;
        onto_ = nullptr;
        emit leftFrom(was);
    }
    if (within(shown_, widget)) {
        shown_ = nullptr;
        if (leave_ == ClearOnLeave && show_)
            show_(QString());
    }
}
