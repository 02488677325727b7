#pragma once
// Hover texts in a status line: while the pointer rests on a control, the status says what the
// control does ("执行导入操作" over 导入). Every window that shows such texts watches its controls
// through one HoverHints.
//
// A hint is shown when the pointer moves onto a control, never otherwise. Qt also sends a
// control Enter when a box or file dialog closes over it and Leave when one opens over it, with
// the pointer resting where it was; those change nothing here, so the result a handler shows
// after its box ("导入过程因错误停止，请检查开奖数据文件!", "成功导出至…") stays until the user
// moves onto a control again. Moving about inside a control shows its hint no second time.
//
// With ClearOnLeave the status is emptied when the pointer really leaves the control whose hint
// it shows (not when a window opens over the control, nor after one has: the status may hold a
// result by then). movedOnto / leftFrom report the same moments for windows that run a handler
// of their own there. A hint function may return a null text: nothing is shown (a disabled
// button has no hint). The controls (and their children) get mouse tracking. GUI thread only.
#include "platform/StatusFn.h"

#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QString>
#include <functional>
#include <vector>

class QAction;
class QMenu;
class QWidget;

class HoverHints : public QObject {
    Q_OBJECT
public:
    enum LeaveMode { KeepOnLeave, ClearOnLeave };
    using Hint = std::function<QString()>;

    // show receives each hint (and, with ClearOnLeave, the empty text); it may be empty.
    explicit HoverHints(QObject* parent, StatusFn show = {}, LeaveMode leave = KeepOnLeave);

    void add(QWidget* control, const QString& hint);
    void add(QWidget* control, Hint hint);   // worked out each time it is shown
    // The items of a menu: while the pointer or the keys highlight an item that has a hint
    // (`hintOf` gives it; a null text: none), the status shows it. With ClearOnLeave the status is
    // emptied when another item is highlighted or the menu closes (before a chosen item runs).
    void addMenu(QMenu* menu, std::function<QString(QAction*)> hintOf);

signals:
    void movedOnto(QWidget* control);   // before its hint is shown
    void leftFrom(QWidget* control);    // the pointer really left it since it moved onto it

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Control {
        QPointer<QWidget> widget;
        Hint hint;
    };
    void watch(QWidget* widget);
    Control* controlOf(const QObject* object);
    Control* controlUnder(QWidget* watched, const QPointF& pos);
    void movedOver(Control& control, const QPointF& globalPos);
    void left(QWidget* widget);

    StatusFn show_;
    LeaveMode leave_;
    std::vector<Control> controls_;
    QPointer<QWidget> entered_;   // got Enter, no move yet
    QPointF enteredAt_;           // where (global)
    QPointer<QWidget> current_;   // the control the pointer last moved over
    QPointer<QWidget> onto_;      // the control it moved onto, while no window has come over it
    QPointer<QWidget> shown_;     // the control whose hint the status shows, as far as is known
    QPointer<QMenu> shownMenu_;   // the menu whose item's hint it shows
};
