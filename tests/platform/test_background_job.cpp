// The background job: one piece of work on its own thread, its result handed once to the GUI
// thread, by the queued call or by wait(); a new start and the destructor wait for the work.
#include "platform/AppError.h"
#include "platform/BackgroundJob.h"
#include "platform/Dialogs.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <atomic>
#include <chrono>
#include <gtest/gtest.h>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;

// Runs the GUI thread's events until `until` holds or five seconds pass.
template <class F>
void pumpUntil(F until)
{
    // Gives up silently after five seconds, so callers must assert afterwards what they waited
    // for. The 20 ms bound hands control back to the loop even when events keep coming, so the
    // condition and the clock are looked at again.
    QElapsedTimer waited;
    waited.start();
    while (!until() && waited.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

// What the job's done saw: each call's error and thread.
struct Calls {
    std::vector<QString> errors;
    std::vector<QThread*> threads;
    // The callback keeps a pointer to this object, so the Calls must stay alive and in place for
    // as long as the job may still call it.
    BackgroundJob::Done done()
    {
        return [this](const QString& error) {
            errors.push_back(error);
            threads.push_back(QThread::currentThread());
        };
    }
};

// The events of both threads, in order.
struct Events {
    // Work notes from its own thread and done from the GUI thread, hence the lock. The tests read
    // the list without it, but only after wait() has returned and no work is left running.
    std::mutex mutex;
    std::vector<std::string> list;
    void note(const std::string& e)
    {
        std::lock_guard<std::mutex> lock(mutex);
        list.push_back(e);
    }
};

}  // namespace

TEST(BackgroundJob, TheResultReachesDoneOnceOnTheGuiThreadByTheQueuedCall)
{
    struct Case {
        const char* name;
        BackgroundJob::Work work;
        QString expect;
    };
    // Each outcome here arrives as one text, empty for success. The last case throws an int, which
    // is no std::exception, so a handler for that type alone would miss it.
    const Case cases[] = {
        {"success", [] { return QString(); }, QString()},
        {"error text", [] { return QStringLiteral("无法写入文件：x"); }, QStringLiteral("无法写入文件：x")},
        {"AppError", []() -> QString { throw AppError(QStringLiteral("磁盘已满")); }, QStringLiteral("磁盘已满")},
        {"other exception", []() -> QString { throw std::runtime_error("bad"); }, QStringLiteral("bad")},
        {"unknown exception", []() -> QString { throw 7; }, QStringLiteral("未知错误")},
    };
    for (const Case& c : cases) {
        BackgroundJob job;
        Calls calls;
        std::atomic<QThread*> workThread{nullptr};
        job.start(
            [&] {
                // Stored before the work runs, because some cases throw and would never get past
                // that call.
                workThread = QThread::currentThread();
                return c.work();
            },
            calls.done());
        pumpUntil([&] { return !calls.errors.empty(); });
        ASSERT_EQ(calls.errors.size(), 1u) << c.name;
        EXPECT_EQ(calls.errors[0], c.expect) << c.name;
        EXPECT_EQ(calls.threads[0], QCoreApplication::instance()->thread()) << c.name;
        EXPECT_NE(workThread.load(), QCoreApplication::instance()->thread()) << c.name;
        job.wait();   // already handed over: not again
        QCoreApplication::processEvents();
        EXPECT_EQ(calls.errors.size(), 1u) << c.name;
    }
}

TEST(BackgroundJob, WaitHandsTheResultOverBeforeItReturnsAndTheQueuedCallFindsNothingLeft)
{
    BackgroundJob job;
    Calls calls;
    job.start(
        [] {
            std::this_thread::sleep_for(100ms);
            return QStringLiteral("失败");
        },
        calls.done());
    // No events have been processed since start(), so the queued call cannot have run, whether or
    // not the work has ended.
    EXPECT_TRUE(calls.errors.empty());
    job.wait();
    ASSERT_EQ(calls.errors.size(), 1u);
    EXPECT_EQ(calls.errors[0], QStringLiteral("失败"));
    // Lets a queued call that is still pending run after wait() has already handed the result
    // over; the count must stay at one.
    QCoreApplication::processEvents();
    job.wait();
    EXPECT_EQ(calls.errors.size(), 1u);
}

TEST(BackgroundJob, WhatTheWorkHoldsIsGoneBeforeDoneRuns)
{
    // A file the work holds is closed (its temporary removed) before the caller hears of it.
    Events events;
    struct Held {
        explicit Held(Events* e) : events(e) {}
        ~Held() { events->note("held gone"); }
        Events* events;
    };
    BackgroundJob job;
    auto held = std::make_shared<Held>(&events);
    job.start([held]() { return QString(); }, [&](const QString&) { events.note("done"); });
    // Leaves the copy captured by the work as the last owner. Without this the local pointer would
    // keep Held alive past wait(), and "held gone" would be missing from the list when it is
    // compared.
    held.reset();
    job.wait();
    const std::vector<std::string> expect = {"held gone", "done"};
    EXPECT_EQ(events.list, expect);
}

TEST(BackgroundJob, ASecondStartWaitsForTheFirstAndHandsItsResultOverFirst)
{
    Events events;
    BackgroundJob job;
    job.start(
        [&] {
            events.note("first begins");
            // Keeps the first work running when the second start() comes, so a start that did not
            // wait could put "second begins" before "first ends".
            std::this_thread::sleep_for(150ms);
            events.note("first ends");
            return QStringLiteral("1");
        },
        [&](const QString& e) { events.note("first done " + e.toStdString()); });
    job.start(
        [&] {
            events.note("second begins");
            return QStringLiteral("2");
        },
        [&](const QString& e) { events.note("second done " + e.toStdString()); });
    job.wait();
    const std::vector<std::string> expect = {"first begins", "first ends", "first done 1", "second begins",
                                             "second done 2"};
    EXPECT_EQ(events.list, expect);
}

TEST(BackgroundJob, DoneMayStartTheNextWork)
{
    BackgroundJob job;
    Calls second;
    bool firstDone = false;
    job.start([] { return QStringLiteral("1"); },
              [&](const QString&) {
                  firstDone = true;
                  // Called from inside the first done, on the same job: the result "1" leads to
                  // this start, and "2" then goes to the other callback.
                  job.start([] { return QStringLiteral("2"); }, second.done());
              });
    pumpUntil([&] { return !second.errors.empty(); });
    EXPECT_TRUE(firstDone);
    ASSERT_EQ(second.errors.size(), 1u);
    EXPECT_EQ(second.errors[0], QStringLiteral("2"));
}

TEST(BackgroundJob, DestructionJoinsTheWorkAndDropsItsResult)
{
    std::atomic<bool> ended{false};
    Calls calls;
    {
        BackgroundJob job;
        job.start(
            [&] {
                std::this_thread::sleep_for(150ms);
                // Set only after the sleep, so finding it true right after the scope shows that
                // the destructor waited for the work.
                ended = true;
                return QStringLiteral("late");
            },
            calls.done());
    }
    EXPECT_TRUE(ended);
    // The queued call of the job that is gone finds nothing to run.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_TRUE(calls.errors.empty());
}

TEST(BackgroundJob, AnExceptionFromDoneInTheQueuedCallIsShownNotThrownIntoTheEventLoop)
{
    ScriptedDialogsGuard dialogs;
    BackgroundJob job;
    int calls = 0;
    job.start([] { return QStringLiteral("无法写入文件：a.txt"); },
              [&](const QString& error) {
                  // Counted before the throw, since the pump waits for this count and nothing
                  // after the throw would run.
                  ++calls;
                  throw AppError(error);
              });
    pumpUntil([&] { return calls > 0; });
    EXPECT_EQ(calls, 1);
    ASSERT_EQ(dialogs->shown.size(), 1u);
    EXPECT_EQ(dialogs->shown[0].text, QStringLiteral("无法写入文件：a.txt"));
    EXPECT_EQ(dialogs->shown[0].icon, MsgIcon::Error);
    job.wait();
    EXPECT_EQ(calls, 1);
}
