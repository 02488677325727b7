// The one worker pool: tasks on their threads, each end counted once on the starting thread (by
// the queued call on the GUI thread, inside the wait elsewhere), a deadline, a stop flag that
// ends running tasks and skips the rest, and the first error kept.
#include "platform/WorkerPool.h"

#include <QCoreApplication>
#include <QThread>
#include <atomic>
#include <chrono>
#include <gtest/gtest.h>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;

// Spins (briefly sleeping) until the stop flag is set: a task that runs past any deadline.
void untilStopped(const std::atomic<bool>& stop)
{
    while (!stop.load())
        std::this_thread::sleep_for(1ms);
}

}  // namespace

// The second callback gets the number of tasks not yet ended: with 40 tasks 39 first and 0 last.
// It fills plain vectors without a lock because its calls all come on the calling thread, while
// the tasks count in atomics.
TEST(WorkerPool, RunTasksRunsEachTaskOnceAndCountsTheEndsDownOnTheCallersThread)
{
    std::vector<std::atomic<int>> runs(40);
    std::vector<size_t> lefts;
    std::vector<QThread*> threads;
    RunTasks(runs.size(), [&](size_t i) { ++runs[i]; }, [&](size_t left) {
        lefts.push_back(left);
        threads.push_back(QThread::currentThread());
    });
    for (const auto& r : runs)
        EXPECT_EQ(r.load(), 1);
    ASSERT_EQ(lefts.size(), runs.size());
    for (size_t i = 0; i < lefts.size(); ++i)
        EXPECT_EQ(lefts[i], runs.size() - 1 - i);
    for (QThread* t : threads)
        EXPECT_EQ(t, QThread::currentThread());
}

TEST(WorkerPool, RunTasksRethrowsTheFirstErrorAfterEveryTaskHasEnded)
{
    std::atomic<int> done{0};
    EXPECT_THROW(RunTasks(12, [&](size_t i) {
        if (i == 3)
            throw std::runtime_error("task 3");
        std::this_thread::sleep_for(2ms);
        ++done;
    }),
                 std::runtime_error);
    // Task 3 throws before it counts, and the other eleven all count although it failed; the sum
    // is read once RunTasks has thrown, so none was still running.
    EXPECT_EQ(done.load(), 11);
}

TEST(WorkerPool, RunTasksOffTheGuiThreadWaitsWithoutAnEventLoop)
{
    std::atomic<int> sum{0};
    std::vector<size_t> lefts;
    std::thread other([&] { RunTasks(9, [&](size_t i) { sum += int(i); }, [&](size_t left) { lefts.push_back(left); }); });
    other.join();
    EXPECT_EQ(sum.load(), 36);
    EXPECT_EQ(lefts.size(), 9u);
    EXPECT_EQ(lefts.back(), 0u);
}

TEST(WorkerPool, EverySliceHasAThreadOfItsOwnAndTheWaitingCountGoesDownByOne)
{
    std::mutex m;
    std::set<std::thread::id> ids;
    std::vector<int> waiting;
    const int late = RunSlices(
        5,
        [&](int, const std::atomic<bool>&) {
            // The slices insert under the mutex because they can run at the same time; five
            // different ids show that none shared a thread.
            std::lock_guard<std::mutex> lock(m);
            ids.insert(std::this_thread::get_id());
        },
        PoolWait{.deadlineMs = -1, .onWaiting = [&](int left) { waiting.push_back(left); }, .onDeadline = {}});
    EXPECT_EQ(late, 0);
    EXPECT_EQ(ids.size(), 5u);
    ASSERT_FALSE(waiting.empty());
    EXPECT_EQ(waiting.front(), 5);
    for (size_t i = 1; i < waiting.size(); ++i)
        EXPECT_EQ(waiting[i], waiting[i - 1] - 1);
    EXPECT_EQ(waiting.back(), 1);   // told while some run; none left ends the wait
}

TEST(WorkerPool, APassedDeadlineIsToldWithTheTasksStillRunningBeforeTheyAreStopped)
{
    // The start values true here and -1 in told make the checks fail if onDeadline is never
    // called.
    std::atomic<bool> stoppedWhenTold{true};
    std::atomic<bool> slowStopped{false};
    int told = -1;
    // Task 0 returns at once; tasks 1 and 2 outlast the 50 ms, so 2 is both what the callback
    // hears and what RunSlices returns.
    const int late = RunSlices(
        3,
        [&](int i, const std::atomic<bool>& stop) {
            if (i == 0)
                return;   // ends at once
            untilStopped(stop);
            if (i == 2)
                slowStopped = true;
        },
        PoolWait{.deadlineMs = 50, .onWaiting = {}, .onDeadline = [&](int left) {
                     told = left;
                     // Task 2 sets slowStopped only after seeing the stop flag, so a true value
                     // here would mean the stop came before the callback.
                     stoppedWhenTold = slowStopped.load();
                 }});
    EXPECT_EQ(late, 2);
    EXPECT_EQ(told, 2);
    EXPECT_FALSE(stoppedWhenTold);   // told first, stopped after
    EXPECT_TRUE(slowStopped);        // and waited for
}

TEST(WorkerPool, EndsAreCountedPerTaskOnTheGuiThreadAndAllEndedComesOnce)
{
    WorkerPool pool;
    int allEnded = 0;
    QObject::connect(&pool, &WorkerPool::allEnded, [&] { ++allEnded; });
    std::atomic<bool> release{false};
    ASSERT_TRUE(pool.start(4, 4, [&](int i, const std::atomic<bool>&) {
        if (i == 3)
            while (!release.load())
                std::this_thread::sleep_for(1ms);
    }));
    EXPECT_FALSE(pool.start(1, 1, [](int, const std::atomic<bool>&) {}));   // refused while running
    std::vector<int> order;
    // Task 3 is held back, so the wait gives up after 100 ms with false; the ends of the other
    // three come in no fixed order, hence only their number is checked.
    EXPECT_FALSE(pool.wait(100, [&](int i, int) { order.push_back(i); }));
    EXPECT_EQ(pool.left(), 1);
    EXPECT_TRUE(pool.ended(0) && pool.ended(1) && pool.ended(2));
    EXPECT_FALSE(pool.ended(3));
    EXPECT_EQ(order.size(), 3u);
    EXPECT_EQ(allEnded, 0);
    release = true;
    // The last end reaches the GUI thread by its queued call, without a wait.
    for (int i = 0; i < 500 && pool.running(); ++i) {
        // The end is delivered as an event, so events must be processed here; the round limit
        // keeps a lost end from hanging the test.
        QCoreApplication::processEvents();
        std::this_thread::sleep_for(1ms);
    }
    EXPECT_FALSE(pool.running());
    EXPECT_TRUE(pool.ended(3));
    EXPECT_EQ(allEnded, 1);
    EXPECT_TRUE(pool.start(1, 1, [](int, const std::atomic<bool>&) {}));   // free again
    EXPECT_TRUE(pool.wait());
}

TEST(WorkerPool, StopEndsTheRunningTaskAndSkipsTheTasksNotBegun)
{
    WorkerPool pool;
    std::atomic<int> ran{0};
    pool.start(20, 1, [&](int, const std::atomic<bool>& stop) {
        ++ran;
        untilStopped(stop);
    });
    // Without this wait the stop could come before the first task begins, and the count would be 0
    // instead of 1.
    while (ran.load() == 0)
        std::this_thread::sleep_for(1ms);
    pool.stop();
    EXPECT_TRUE(pool.wait(5000));
    EXPECT_EQ(ran.load(), 1);
    // The 19 skipped tasks count as ended too, not just the one that ran.
    for (int i = 0; i < 20; ++i)
        EXPECT_TRUE(pool.ended(i)) << i;
}

TEST(WorkerPool, ATaskThatThrowsEndsAloneAndItsErrorIsKept)
{
    WorkerPool pool;
    std::atomic<int> done{0};
    pool.start(6, 3, [&](int i, const std::atomic<bool>&) {
        if (i == 2)
            throw std::runtime_error("two");
        ++done;
    });
    // The wait succeeds although task 2 threw; the error is only kept in firstError for the caller
    // to look up.
    EXPECT_TRUE(pool.wait());
    EXPECT_EQ(done.load(), 5);
    // Rethrowing a null exception pointer is undefined, so the test must end here if there is
    // none.
    ASSERT_TRUE(pool.firstError());
    EXPECT_THROW(std::rethrow_exception(pool.firstError()), std::runtime_error);
}
