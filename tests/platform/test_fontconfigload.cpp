// The early fontconfig load runs beside its caller and is over when its owner goes.
#include "platform/FontConfigLoad.h"

#include <QFontDatabase>
#include <QStringList>
#include <atomic>
#include <chrono>
#include <future>
#include <gtest/gtest.h>

TEST(EarlyFontConfigLoad, RunsBesideTheCallerAndEndsBeforeItsOwnerGoes)
{
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::atomic<bool> done{false};
    {
        // (bounded, so that a load run in the constructor itself fails below instead of hanging)
        EarlyFontConfigLoad load([released, &done] {
            released.wait_for(std::chrono::seconds(5));
            done = true;
        });
        EXPECT_TRUE(load.started());
        // The constructor came back while the load still waits: it runs on its own thread.
        EXPECT_FALSE(done.load());
        release.set_value();
    }
    EXPECT_TRUE(done.load());
}

TEST(EarlyFontConfigLoad, WithoutALoadStartsNothing)
{
    EarlyFontConfigLoad load{std::function<void()>()};
    EXPECT_FALSE(load.started());
}

TEST(EarlyFontConfigLoad, FindsFontConfigInTheProcessAndLeavesTheFontsUsable)
{
    {
        EarlyFontConfigLoad load;
        EXPECT_TRUE(load.started());   // Qt's GUI library brings fontconfig in on Linux
    }
    EXPECT_FALSE(QFontDatabase::families().isEmpty());
}

TEST(EarlyFontConfigLoad, FillsQtsFontDatabaseOnAThreadOfItsOwnOnceTheLoadHasEnded)
{
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::atomic<bool> done{false};
    EarlyFontConfigLoad load([released, &done] {
        released.wait_for(std::chrono::seconds(5));
        done = true;
    });
    // The application object stands already: the fill starts now, behind the load, and the
    // caller goes on; asked again, nothing more is started.
    load.fillQtDatabaseAhead();
    load.fillQtDatabaseAhead();
    EXPECT_FALSE(done.load());
    release.set_value();
    load.waitUntilFilled();
    EXPECT_TRUE(done.load());
    EXPECT_FALSE(QFontDatabase::families().isEmpty());
    load.waitUntilFilled();   // once over, at once
}
