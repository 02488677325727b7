#pragma once
// One piece of work at a time on a thread of its own, its result handed back on the GUI thread:
// the bet list's sync and rename after 保存, the file of bets a filter run removed, the draw
// history read while the main window is built.
//
// start(work, done) runs work() on a new thread; work returns its error text (empty when it did
// what it should; an exception it throws gives its message). work is destroyed on that thread
// before the result is handed over. done(error) then runs once on the GUI thread, by a call
// queued to the application object, or earlier inside wait(). A job still running when start()
// is called again is waited for first (its done runs then). The destructor and the application
// object's end join the thread, so no worker outlives either; a result not handed over by then is
// dropped. start(), wait() and the destructor belong to the GUI thread.
//
// done may throw from wait() (to its caller); from the queued call an exception is shown as any
// handler's would be (guarded), and never reaches the event loop.
#include <QString>
#include <functional>
#include <memory>

class BackgroundJob {
public:
    using Work = std::function<QString()>;
    using Done = std::function<void(const QString& error)>;

    BackgroundJob();
    ~BackgroundJob();
    BackgroundJob(const BackgroundJob&) = delete;
    BackgroundJob& operator=(const BackgroundJob&) = delete;

    void start(Work work, Done done);
    // Waits for the running work, if any, and runs its done now (unless already run).
    void wait();

    struct State;

private:
    std::shared_ptr<State> state_;
};
