#include "platform/BackgroundJob.h"

#include "platform/AppError.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <algorithm>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

struct BackgroundJob::State {
    std::thread thread;         // started and joined on the GUI thread only
    std::mutex mutex;
    bool ended = false;         // guarded by mutex
    QString error;              // guarded by mutex
    Done done;                  // GUI thread only

    void join()
    {
        if (thread.joinable())
            thread.join();
    }

    // On the GUI thread: hands an ended work's result to its done (once).
    void deliver()
    {
        QString result;
        {
            std::lock_guard<std::mutex> lock(mutex);
            if (!ended)
                return;
            ended = false;
            result.swap(error);
        }
        join();
        Done d = std::move(done);
        done = nullptr;
        if (d)
            d(result);
    }
};

namespace {

// Every job alive, for the application object's end to join their threads.
struct Registry {
    std::mutex mutex;
    std::vector<BackgroundJob::State*> jobs;
    bool postRoutineAdded = false;   // for the application object now alive
};

Registry& registry()
{
    static Registry r;
    return r;
}

// Runs when the application object goes away: every worker ends before it, so no queued result
// reaches a destroyed application object.
void joinAll()
{
    Registry& r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    r.postRoutineAdded = false;   // the application object's routines run once
    for (BackgroundJob::State* s : r.jobs)
        s->join();
}

QString runWork(BackgroundJob::Work& work)
{
    try {
        return work ? work() : QString();
    } catch (const AppError& e) {
        return e.message();
    } catch (const std::exception& e) {
        return QString::fromLocal8Bit(e.what());
    } catch (...) {
        return QStringLiteral("未知错误");
    }
}

}  // namespace

BackgroundJob::BackgroundJob() : state_(std::make_shared<State>())
{
    Registry& r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    r.jobs.push_back(state_.get());
}

BackgroundJob::~BackgroundJob()
{
    state_->join();
    Registry& r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    r.jobs.erase(std::remove(r.jobs.begin(), r.jobs.end(), state_.get()), r.jobs.end());
}

void BackgroundJob::start(Work work, Done done)
{
    wait();
    if (QCoreApplication::instance()) {
        Registry& r = registry();
        std::lock_guard<std::mutex> lock(r.mutex);
        if (!r.postRoutineAdded) {
            qAddPostRoutine(joinAll);
            r.postRoutineAdded = true;
        }
    }
    State* s = state_.get();
    s->done = std::move(done);
    const std::weak_ptr<State> weak = state_;
    // The thread ends before the state goes (the destructor and joinAll join it), so it holds
    // the state by pointer; the queued call may outlive the job and finds it gone then.
    s->thread = std::thread([s, weak, work = std::move(work)]() mutable {
        QString error = runWork(work);
        work = nullptr;   // what the work holds goes before its result is seen
        {
            std::lock_guard<std::mutex> lock(s->mutex);
            s->ended = true;
            s->error = std::move(error);
        }
        if (QCoreApplication* app = QCoreApplication::instance())
            QMetaObject::invokeMethod(
                app,
                [weak] {
                    if (const std::shared_ptr<State> state = weak.lock())
                        guarded([&] { state->deliver(); });
                },
                Qt::QueuedConnection);
    });
}

void BackgroundJob::wait()
{
    state_->join();
    state_->deliver();
}
