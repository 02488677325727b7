/*
 * Spreads numbered tasks over a few plain threads and holds the caller until the last has ended.
 * Workers draw indices from a shared atomic counter and report each end, through Qt's event queue
 * or through a mutex and condition variable. Either way the countdown and the callback stay on the
 * calling thread, and the first task exception is kept until the threads are joined.
 */
#include "bets/ParallelRun.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QObject>
#include <QThread>
#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

void RunTasks(size_t count, const std::function<void(size_t)>& task, const std::function<void(size_t left)>& onEnd)
{
    if (count == 0)
        return;
    // The library may report 0 cores when it cannot tell, hence the floor of 1; 10 tasks on 4
    // cores get 4 threads.
    const size_t cores = std::max<size_t>(1, std::thread::hardware_concurrency());
    const size_t threads = std::min(count, cores);

    std::atomic<size_t> next{0};
    std::mutex mutex;
    std::condition_variable cv;
    std::exception_ptr firstError;
    size_t ended = 0;   // guarded by mutex

    QCoreApplication* app = QCoreApplication::instance();
    const bool useLoop = app && QThread::currentThread() == app->thread();
    std::optional<QEventLoop> loop;   // only with a running application on this thread
    if (useLoop)
        loop.emplace();
    QObject context;    // lives on this thread; the ends are queued to it
    size_t left = count;  // changed only on this thread

    auto reportEnd = [&] {
        if (useLoop) {
            // An end queued before the loop starts is not lost: it waits in this thread's event
            // queue until exec() handles it.
            QMetaObject::invokeMethod(
                &context,
                [&] {
                    --left;
                    if (onEnd)
                        onEnd(left);
                    if (left == 0)
                        loop->quit();
                },
                Qt::QueuedConnection);
        } else {
            std::lock_guard<std::mutex> lock(mutex);
            ++ended;
            cv.notify_all();
        }
    };

    auto worker = [&] {
        for (;;) {
            // fetch_add gives each index to one worker only, so no task runs twice.
            const size_t i = next.fetch_add(1);
            if (i >= count)
                return;
            try {
                task(i);
            } catch (...) {
                std::lock_guard<std::mutex> lock(mutex);
                if (!firstError)
                    firstError = std::current_exception();
            }
            reportEnd();
        }
    };

    std::vector<std::thread> pool;
    pool.reserve(threads);
    try {
        for (size_t t = 0; t < threads; ++t)
            pool.emplace_back(worker);
    } catch (...) {
        // Could not start every thread: the ones started take all tasks; if none started, run here.
        if (pool.empty())
            worker();
    }

    if (useLoop) {
        if (left > 0)
            loop->exec();
    } else {
        size_t seen = 0;
        while (seen < count) {
            std::unique_lock<std::mutex> lock(mutex);
            cv.wait(lock, [&] { return ended > seen; });
            const size_t now = ended;
            lock.unlock();
            // Several ends may arrive in one wake-up; each still gets its own callback, made with
            // the mutex released so workers can go on reporting.
            while (seen < now) {
                ++seen;
                --left;
                if (onEnd)
                    onEnd(left);
            }
        }
    }
    for (auto& t : pool)
        t.join();
    if (firstError)
        std::rethrow_exception(firstError);
}
