/*
 * Runs the given work, by default opening the session bus, on one thread that is joined before
 * destruction ends.
 */
#include "platform/SessionBus.h"

#include <QDBusConnection>

void OpenSessionBus()
{
    QDBusConnection::sessionBus();
}

SessionBusWarmUp::SessionBusWarmUp()
    : SessionBusWarmUp(&OpenSessionBus)
{
}

SessionBusWarmUp::SessionBusWarmUp(std::function<void()> work)
{
    if (work)
        thread_ = std::thread(std::move(work));
}

void SessionBusWarmUp::wait()
{
    // False after an earlier wait or with empty work, where join() would throw.
    if (thread_.joinable())
        thread_.join();
}

SessionBusWarmUp::~SessionBusWarmUp()
{
    wait();
}
