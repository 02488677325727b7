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

SessionBusWarmUp::~SessionBusWarmUp()
{
    if (thread_.joinable())
        thread_.join();
}
