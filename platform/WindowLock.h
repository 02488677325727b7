#pragma once
// A window that takes the input away from other windows stays above them. A window manager brings
// a window to the front when it is clicked, whether it takes input or not; were the window that
// locks it left behind, the program would look hung (many window managers show no taskbar, and a
// dialog has no entry in one). So every window that is modal or disables another is a dialog or
// tool window owned by the window it locks (the window manager keeps it above that window):
//
// - OwnedWindowFlags: a dialog that keeps the frame buttons of a plain window (title, system
//   menu, minimise, maximise, close); its parent window owns it.
// - SetWindowOwner: the window the window manager keeps it above, when that is not its parent (a
//   window opened from a window that hides meanwhile is owned by the window in sight it locks).
// - WindowLock: windows kept disabled while their holder is open (the pattern editor disables the
//   main window and its detail window, and with the main window its other windows), enabled again
//   when it ends. A window the lock disables that the window manager brings to the front sends the
//   holder to the front over it. GUI thread only.
// - KeepLockingWindowsAbove: while a window that locks others (a modal window, a box or file dialog
//   among them, or the holder of a WindowLock) is in sight, the windows that stay above every window
//   (过滤条件验证, 智能选号, the pickers of 批量过滤) give that up, those of its own excepted: the
//   window manager would keep them above the window that locks them.
#include <QObject>
#include <QPointer>
#include <initializer_list>
#include <vector>

class QWidget;

inline constexpr Qt::WindowFlags OwnedWindowFlags = Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                                   Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint;

// The window manager keeps `window` above `owner`'s window (its transient parent); the window keeps
// its parent for everything else (its life, its modality's reach).
void SetWindowOwner(QWidget* window, QWidget* owner);

// Installs the rule for the windows of the application, once; later calls do nothing.
void KeepLockingWindowsAbove();

class WindowLock : public QObject {
public:
    // Disables the `locked` windows (null entries are skipped), given from the bottom up (the main
    // window first), for as long as the lock is held. The lock is a child of the holder.
    WindowLock(QWidget* holder, std::initializer_list<QWidget*> locked);
    ~WindowLock() override;

    // Ends the lock: the windows are enabled again. The holder ends its lock when it closes; a
    // holder destroyed without closing (with the program) leaves the windows as they are.
    void release();
    bool held() const { return held_; }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    // The holder to the front, over the locked windows after the one at `place`.
    void bringHolderForward(int place);

    QWidget* holder_;
    std::vector<QPointer<QWidget>> locked_;
    bool held_ = true;
};
