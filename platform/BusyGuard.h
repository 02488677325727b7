#pragma once
// The one busy guard of the program: the wait cursor for the life of the guard and, when it is
// given the main window's busy state, that state marked busy meanwhile. Closing the main window,
// the bet-list commands and the draw imports ask BusyState::busy() and wait while it is true; the
// windows that store draws disable their commands meanwhile (busyChanged).
// Guards nest; each ends its own part however its block ends (return or exception). The dialog
// layer lifts every wait cursor while a box is up and puts it back after (platform/Dialogs).
// GUI thread only; without a GUI application no cursor is set.
#include <QObject>

class BusyState : public QObject {
    Q_OBJECT
public:
    bool busy() const { return depth_ > 0; }
    int depth() const { return depth_; }   // guards now holding the state

signals:
    // The first guard took the state (true) or the last one let it go (false): a window whose
    // commands must wait for the work disables them meanwhile.
    void busyChanged(bool busy);

private:
    friend class BusyGuard;
    int depth_ = 0;
};

class BusyGuard {
public:
    enum CursorMode { WaitCursor, NoCursor };

    // The wait cursor only.
    BusyGuard();
    // The busy state, with the wait cursor unless NoCursor (the work shows its own progress or
    // waits for the user meanwhile).
    explicit BusyGuard(BusyState& state, CursorMode cursor = WaitCursor);
    ~BusyGuard() { release(); }
    BusyGuard(const BusyGuard&) = delete;
    BusyGuard& operator=(const BusyGuard&) = delete;

    // Puts the wait cursor on or lifts it; the busy mark stays as it is.
    void setWaitCursor(bool on);
    // Lifts the wait cursor early.
    void restore() { setWaitCursor(false); }
    // Ends the wait cursor and the busy mark early.
    void release();

private:
    BusyState* state_ = nullptr;
    bool cursor_ = false;
};
