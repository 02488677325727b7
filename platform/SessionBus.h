#pragma once
// Qt's accessibility bridge (what screen readers use) connects to the user's D-Bus session bus
// when the first control is made, and the GUI thread waits for the connection; where no session
// bus runs, Qt first tries to launch one. A thread of its own opens the connection (Qt keeps one
// session connection for every thread) from the entry's start, beside the application object's
// own: the connection needs no application object, but the entry's thread must be Qt's main
// thread before this one makes Qt objects (the entry asks QThread::currentThread() first).
// Nothing here throws.
#include <functional>
#include <thread>

// Opens Qt's session bus connection (connected or not, as the system has a session bus or not).
void OpenSessionBus();

class SessionBusWarmUp {
public:
    // Opens Qt's session bus connection on a thread of its own.
    SessionBusWarmUp();
    // Runs the given work instead: OpenSessionBus and what is to follow it on the same thread
    // (the entry), or anything (tests).
    explicit SessionBusWarmUp(std::function<void()> work);
    // Waits for the work to end (at once when it has); the entry does before its application
    // object goes.
    void wait();
    // Waits too.
    ~SessionBusWarmUp();
    SessionBusWarmUp(const SessionBusWarmUp&) = delete;
    SessionBusWarmUp& operator=(const SessionBusWarmUp&) = delete;

private:
    std::thread thread_;
};
