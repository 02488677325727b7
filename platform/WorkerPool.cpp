/*
 * Runs numbered tasks on threads and counts their ends on the thread that waits. start() launches
 * workers; each runs its tasks, keeps the first exception and reports every index, either as a
 * queued call to the pool or through a list guarded by the mutex. Both ways lead to count(), which
 * alone lowers left_, calls the waiter's callback and announces the last end. RunSlices and
 * RunTasks wrap one pool each for a blocking call, with and without a deadline.
 */
#include "platform/WorkerPool.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QMetaObject>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <chrono>

WorkerPool::WorkerPool(QObject* parent) : QObject(parent) {}

WorkerPool::~WorkerPool()
{
    // Set before joining, so workers skip tasks not yet begun and a running task can see the flag
    // through its second argument.
    stop_ = true;
    join();
    // Ends still queued to the pool go with it.
}

bool WorkerPool::start(int count, int threads, Task task)
{
    // left_ falls only when an end is counted, so a finished task whose report is still waiting
    // also blocks a new start.
    if (left_ > 0)
        return false;
    join();   // the threads of an earlier start have all reported: they are ending or ended
    task_ = std::move(task);
    count_ = std::max(0, count);
    next_ = 0;
    stop_ = false;
    left_ = count_;
    ended_.assign(size_t(count_), 0);
    {
        std::lock_guard<std::mutex> lock(mutex_);
        reports_.clear();
        error_ = nullptr;
    }
    const QCoreApplication* app = QCoreApplication::instance();
    // Queued reports need an event loop, so they are used only when the caller is on the
    // application's thread and the pool lives there too. Otherwise wait() sleeps on the condition
    // variable.
    queued_ = app && QThread::currentThread() == app->thread() && thread() == QThread::currentThread();
    if (count_ == 0)
        return true;
    const int n = std::clamp(threads, 1, count_);
    // With 5 tasks and 5 threads, thread 3 runs just task 3; with 5 tasks and 2 threads, both draw
    // indices from next_ until it reaches 5.
    own_ = n == count_;
    threads_.reserve(size_t(n));
    try {
        for (int t = 0; t < n; ++t)
            threads_.emplace_back([this, t] { worker(t); });
    } catch (...) {
        // Threads that could not start: their own tasks run here; taking the next index, the ones
        // that did start take every task (none started: all run here).
        if (own_)
            for (int t = int(threads_.size()); t < n; ++t)
                worker(t);
        else if (threads_.empty())
            worker(0);
    }
    return true;
}

void WorkerPool::worker(int thread)
{
    for (bool first = true;; first = false) {
        // A thread of its own per task runs that task; fewer threads take the next index.
        const int i = own_ ? (first ? thread : count_) : next_.fetch_add(1);
        if (i >= count_)
            return;
        // Once stopped, a task is skipped but its index is still reported below; otherwise left_
        // would never reach zero and a wait without a deadline would not end.
        if (!stop_) {
            try {
                task_(i, stop_);
            } catch (...) {
                std::lock_guard<std::mutex> lock(mutex_);
                if (!error_)
                    error_ = std::current_exception();
            }
        }
        if (queued_) {
            // The end is queued behind whatever the task queued to the pool; the worker never
            // waits for it.
            QMetaObject::invokeMethod(this, [this, i] { count(i); }, Qt::QueuedConnection);
        } else {
            {
                std::lock_guard<std::mutex> lock(mutex_);
                reports_.push_back(i);
            }
            reported_.notify_all();
        }
    }
}

void WorkerPool::count(int i)
{
    // Each index counts once, so left_ cannot fall below zero.
    if (i < 0 || i >= int(ended_.size()) || ended_[size_t(i)])
        return;
    ended_[size_t(i)] = 1;
    --left_;
    // Set only while wait() runs; ends delivered at other times are just counted.
    if (onEnded_)
        onEnded_(i, left_);
    if (left_ == 0) {
        if (loop_)
            loop_->quit();
        emit allEnded();
    }
}

bool WorkerPool::wait(int deadlineMs, const std::function<void(int, int)>& onEnded)
{
    // A negative deadline waits without limit. On the application's thread a local event loop runs
    // meanwhile, so other events are handled during the call.
    onEnded_ = onEnded;
    if (left_ > 0 && queued_) {
        QEventLoop loop;
        QTimer deadline;
        deadline.setSingleShot(true);
        if (deadlineMs >= 0) {
            connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
            deadline.start(deadlineMs);
        }
        QEventLoop* outer = loop_;
        loop_ = &loop;
        loop.exec();
        loop_ = outer;
    } else if (left_ > 0) {
        // One fixed moment for the whole wait: with 500 ms and reports at 200 and 400, it still
        // gives up at 500.
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(std::max(0, deadlineMs));
        while (left_ > 0) {
            std::unique_lock<std::mutex> lock(mutex_);
            const auto any = [this] { return !reports_.empty(); };
            if (deadlineMs < 0)
                reported_.wait(lock, any);
            else if (!reported_.wait_until(lock, until, any))
                break;
            std::vector<int> got;
            // Taken in one go and counted after unlocking, so workers can go on reporting while
            // the callback runs, and the callback may call firstError(), which takes the same
            // mutex.
            got.swap(reports_);
            lock.unlock();
            for (int i : got)
                count(i);
        }
    }
    onEnded_ = {};
    return left_ == 0;
}

bool WorkerPool::ended(int index) const
{
    return index >= 0 && index < int(ended_.size()) && ended_[size_t(index)];
}

void WorkerPool::join()
{
    for (std::thread& t : threads_)
        if (t.joinable())
            t.join();
    threads_.clear();
}

std::exception_ptr WorkerPool::firstError() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return error_;
}

// Gives every slice its own thread and returns how many had not been counted as ended at the
// deadline. The join still waits for those: if one of 4 slices needs 1500 ms against a deadline of
// 1000, the result is 1, but it comes only after that slice returns.
int RunSlices(int count, const WorkerPool::Task& task, const PoolWait& wait)
{
    WorkerPool pool;
    pool.start(count, count, task);
    if (wait.onWaiting)
        wait.onWaiting(pool.left());
    const bool all = pool.wait(wait.deadlineMs, [&](int, int left) {
        if (wait.onWaiting && left > 0)
            wait.onWaiting(left);
    });
    const int late = all ? 0 : pool.left();
    if (late > 0 && wait.onDeadline)
        wait.onDeadline(late);
    pool.stop();
    pool.join();
    return late;
}

void RunTasks(size_t count, const std::function<void(size_t)>& task, const std::function<void(size_t)>& onEnded)
{
    if (count == 0)
        return;
    // hardware_concurrency() may return 0 when the number is unknown; at least one thread is then
    // used.
    const size_t cores = std::max<size_t>(1, std::thread::hardware_concurrency());
    WorkerPool pool;
    pool.start(int(count), int(std::min(count, cores)), [&task](int i, const std::atomic<bool>&) { task(size_t(i)); });
    pool.wait(-1, [&onEnded](int, int left) {
        if (onEnded)
            onEnded(size_t(left));
    });
    pool.join();
    // A failing task does not stop the others: all run to their end, then the first exception
    // caught is thrown to the caller.
    if (const std::exception_ptr e = pool.firstError())
        std::rethrow_exception(e);
}
