#pragma once
// A set of worker threads started together and waited for on the GUI thread.
//
// start() runs task(i) for i = 0 .. count-1, each on a thread of its own (or, with a pool size,
// on at most that many threads pulling indexes). Each thread reports its end by a call queued to
// the GUI thread, which counts the threads down. wait() runs a local event loop until every
// thread has reported or the limit has passed; it never spins. The destructor cancels the
// workers through the flag and joins them, so no thread outlives the set.
#include <QObject>

#include <atomic>
#include <functional>
#include <thread>
#include <vector>

class WorkerSet : public QObject {
    Q_OBJECT
public:
    explicit WorkerSet(QObject* parent = nullptr);
    ~WorkerSet() override;

    // One thread per task. task(i, cancel) should return soon after cancel turns true.
    // Refused (returns false) while an earlier start has threads that have not reported.
    bool start(int count, std::function<void(int, const std::atomic<bool>&)> task);
    // At most poolSize threads; each pulls the next index until all count indexes are done.
    bool startPool(int count, int poolSize, std::function<void(int, const std::atomic<bool>&)> task);

    // Threads that have not reported their end yet (GUI thread).
    int left() const { return left_; }
    bool running() const { return left_ > 0; }

    // Waits in a local event loop. limitMs < 0: no limit. Returns true when every thread
    // reported. onReport(thread, left) runs after each report while waiting (thread: the
    // index of the thread that ended, which is its task index for start()).
    bool wait(int limitMs, const std::function<void(int, int)>& onReport = {});
    // Whether thread i (of the last start) has reported.
    bool ended(int i) const { return i >= 0 && i < static_cast<int>(ended_.size()) && ended_[static_cast<size_t>(i)]; }

    // Asks the workers to stop; they report as usual.
    void cancel() { cancel_ = true; }
    bool cancelled() const { return cancel_; }
    // Cancels and joins every thread (blocks the caller).
    void cancelAndJoin();

signals:
    // Emitted on the GUI thread when the last thread of a start has reported.
    void allEnded();

private:
    bool launch(int threads, std::function<void(int)> body);
    void reported(int thread);

    std::vector<std::thread> threads_;
    std::atomic<bool> cancel_{false};
    std::atomic<int> next_{0};
    int left_ = 0;
    std::function<void(int, int)> onReport_;
    std::vector<bool> ended_;
    class QEventLoop* loop_ = nullptr;
};
