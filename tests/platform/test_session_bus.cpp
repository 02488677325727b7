// The session bus connection opened beside the entry's first steps.
#include "platform/SessionBus.h"

#include <QDBusConnection>
#include <atomic>
#include <chrono>
#include <future>
#include <gtest/gtest.h>

TEST(SessionBusWarmUp, RunsBesideTheCallerAndEndsBeforeItsOwnerGoes)
{
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::atomic<bool> done{false};
    {
        SessionBusWarmUp warmUp([released, &done] {
            released.wait_for(std::chrono::seconds(5));
            done = true;
        });
        EXPECT_FALSE(done.load());   // the constructor came back while the work waits
        release.set_value();
    }
    EXPECT_TRUE(done.load());
}

TEST(SessionBusWarmUp, OpensQtsOwnSessionConnection)
{
    {
        SessionBusWarmUp warmUp;
    }
    // The GUI thread finds the connection the thread opened (connected or not, as the system has
    // a session bus or not), under Qt's own name for it.
    const QDBusConnection bus = QDBusConnection::sessionBus();
    EXPECT_EQ(bus.name(), QStringLiteral("qt_default_session_bus"));
}
