#pragma once
// The one way the program runs work in parallel: worker threads over a number of tasks (slices of
// a bet list, ranges of draws, groups), a deadline for the wait, a stop flag the tasks look at, and
// each task's end handed once to the thread that started the pool.
//
// start(count, threads, task) runs task(i, stop) for i = 0 … count-1 on `threads` threads: with
// threads >= count task i has thread i of its own; with fewer each thread takes the next index
// until none is left. Once stop() is called the threads take no further task: the tasks not begun
// end at once without running. A task's end (done, thrown or skipped) is handed to the starting
// thread once: on the GUI thread by a call queued to the pool, behind any call the task itself
// queued there (the pool counts the tasks down and emits allEnded after the last); on any other
// thread inside wait(). wait() on the GUI thread runs a local event loop, never a busy loop. Tasks
// read data nothing changes while they run and write only their own slot; the first exception a
// task throws is kept (firstError) and ends only that task. The destructor stops the tasks and
// joins the threads, so no worker outlives the pool.
//
// RunSlices and RunTasks are the two ways the program's commands use it: slices under a deadline
// (the filter runs), and every task to its end with the first error rethrown (the bet-list work).
#include <QObject>

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

class WorkerPool : public QObject {
    Q_OBJECT
public:
    using Task = std::function<void(int index, const std::atomic<bool>& stop)>;

    explicit WorkerPool(QObject* parent = nullptr);
    ~WorkerPool() override;
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    // Starts the tasks. Refused (false) while tasks of an earlier start have not all been counted.
    bool start(int count, int threads, Task task);

    // Waits until every task has been counted or deadlineMs (< 0: none) has passed; true when all
    // were. onEnded(index, left) runs on the caller's thread after each task's end is counted.
    bool wait(int deadlineMs = -1, const std::function<void(int index, int left)>& onEnded = {});

    int left() const { return left_; }                  // tasks not yet counted (starting thread)
    bool running() const { return left_ > 0; }
    bool ended(int index) const;                        // task `index` of the last start was counted
    void stop() { stop_ = true; }                       // the tasks are asked to end soon
    bool stopped() const { return stop_; }
    void join();                                        // waits for the threads (blocks the caller)
    std::exception_ptr firstError() const;

signals:
    // Emitted on the GUI thread when the last task of a start has been counted there.
    void allEnded();

private:
    void worker(int thread);
    void count(int index);                               // counts the end of one task

    Task task_;
    int count_ = 0;
    std::vector<std::thread> threads_;
    std::atomic<int> next_{0};
    bool own_ = false;                                   // a thread per task
    std::atomic<bool> stop_{false};
    bool queued_ = false;                                // ends reach the starting thread by queued calls
    int left_ = 0;
    std::vector<char> ended_;
    std::function<void(int, int)> onEnded_;
    class QEventLoop* loop_ = nullptr;

    mutable std::mutex mutex_;                           // guards the three below
    std::condition_variable reported_;
    std::vector<int> reports_;                           // ends not yet counted (off the GUI thread)
    std::exception_ptr error_;
};

// How a command's wait for its workers shows itself: the deadline, the number of tasks still
// running (at the start, then whenever it changes while some run), and what to do when the
// deadline passes with tasks running (before they are asked to stop).
struct PoolWait {
    int deadlineMs = -1;
    std::function<void(int left)> onWaiting;
    std::function<void(int left)> onDeadline;
};

// Runs task(i, stop) for each of `count` slices on a thread of its own and waits as `wait` says.
// When the deadline passes with tasks running, onDeadline runs, the tasks are asked to stop and
// waited for. Returns the number of tasks that had not ended by the deadline (0: all in time).
int RunSlices(int count, const WorkerPool::Task& task, const PoolWait& wait);

// Runs task(0) … task(count-1) on at most min(count, cores) threads and returns when every task
// has ended; onEnded(left) runs on the caller's thread after each end. The first exception a task
// threw is rethrown then.
void RunTasks(size_t count, const std::function<void(size_t)>& task,
              const std::function<void(size_t left)>& onEnded = {});
