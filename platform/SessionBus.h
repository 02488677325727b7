#pragma once
// Qt's accessibility bridge (what screen readers use) connects to the user's D-Bus session bus
// when the first control is made, and the GUI thread waits for the connection; where no session
// bus runs, Qt first tries to launch one. A thread of its own opens the connection (Qt keeps one
// session connection for every thread) while the entry's first steps run. Nothing here throws.
#include <functional>
#include <thread>

// Opens Qt's session bus connection (connected or not, as the system has a session bus or not).
void OpenSessionBus();

class SessionBusWarmUp {
public:
    // Needs the application object. Opens Qt's session bus connection on a thread of its own.
    SessionBusWarmUp();
    // Runs the given work instead: OpenSessionBus and what is to follow it on the same thread
    // (the entry), or anything (tests).
    explicit SessionBusWarmUp(std::function<void()> work);
    // Waits for the work to end: before the application object goes.
    ~SessionBusWarmUp();
    SessionBusWarmUp(const SessionBusWarmUp&) = delete;
    SessionBusWarmUp& operator=(const SessionBusWarmUp&) = delete;

private:
    std::thread thread_;
};
