/*
 * Starts a batch of threads and counts them down on the GUI thread. Both ways of starting go
 * through launch, whose threads end by queuing a report to this object; the report updates the
 * count and flags, then wakes a waiting event loop. As the count and flags are touched on the GUI
 * thread alone, they need no lock, while the cancel flag and the next index are shared with the
 * workers and are atomic.
 */
#include "links/WorkerSet.h"

#include <QEventLoop>
#include <QMetaObject>
#include <QTimer>

#include <algorithm>

WorkerSet::WorkerSet(QObject* parent)
    : QObject(parent)
{
}

WorkerSet::~WorkerSet()
{
    cancelAndJoin();
}

void WorkerSet::cancelAndJoin()
{
    // Joining does not lower left_: the queued reports still have to be delivered before another
    // start is accepted.
    cancel_ = true;
    for (std::thread& t : threads_)
        if (t.joinable())
            t.join();
    threads_.clear();
}

bool WorkerSet::launch(int threads, std::function<void(int)> body)
{
    if (left_ > 0)
        return false;
    // Threads of an earlier start have all reported: they are ending or ended.
    for (std::thread& t : threads_)
        if (t.joinable())
            t.join();
    threads_.clear();
    cancel_ = false;
    left_ = threads;
    ended_.assign(static_cast<size_t>(std::max(0, threads)), false);
    for (int i = 0; i < threads; ++i)
        threads_.emplace_back([this, body, i] {
            // An exception leaving a std::thread's function would terminate the program, and the
            // report below would not be sent.
            try {
                body(i);
            } catch (...) {
                // A worker's failure ends only that worker; its rows keep what they held.
            }
            QMetaObject::invokeMethod(this, [this, i] { reported(i); }, Qt::QueuedConnection);
        });
    return true;
}

bool WorkerSet::start(int count, std::function<void(int, const std::atomic<bool>&)> task)
{
    if (left_ > 0)
        return false;
    return launch(count, [this, task](int i) { task(i, cancel_); });
}

bool WorkerSet::startPool(int count, int poolSize, std::function<void(int, const std::atomic<bool>&)> task)
{
    // Tested before next_ is reset, because a pool still at work would otherwise hand out its
    // indexes again.
    if (left_ > 0)
        return false;
    next_ = 0;
    const int threads = std::max(0, std::min(count, poolSize));
    return launch(threads, [this, task, count](int) {
        // fetch_add gives each index to one thread. With count 3 and two threads, they draw 0, 1
        // and 2 between them, then each draws a number past the end and stops.
        for (int i = next_.fetch_add(1); i < count && !cancel_; i = next_.fetch_add(1))
            task(i, cancel_);
    });
}

void WorkerSet::reported(int thread)
{
    if (left_ > 0)
        --left_;
    if (thread >= 0 && thread < static_cast<int>(ended_.size()))
        ended_[static_cast<size_t>(thread)] = true;
    if (onReport_)
        onReport_(thread, left_);
    if (left_ == 0) {
        if (loop_)
            loop_->quit();
        emit allEnded();
    }
}

bool WorkerSet::wait(int limitMs, const std::function<void(int, int)>& onReport)
{
    // Reports arrive through the event loop, so none can slip in between this test and exec.
    if (left_ == 0)
        return true;
    QEventLoop loop;
    QTimer limit;
    limit.setSingleShot(true);
    if (limitMs >= 0) {
        connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
        limit.start(limitMs);
    }
    QEventLoop* outer = loop_;
    loop_ = &loop;
    onReport_ = onReport;
    loop.exec();
    loop_ = outer;
    onReport_ = {};
    // False means the limit passed first; the threads are not cancelled by that.
    return left_ == 0;
}
