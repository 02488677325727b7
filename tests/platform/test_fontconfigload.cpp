// The early fontconfig load runs beside its caller and is over when its owner goes.
#include "platform/FontConfigLoad.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <mutex>
#include <vector>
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

TEST(FontDatabaseWarmUp, RunsBesideTheCallerAfterTheFontConfigLoadAndEndsBeforeItsOwnerGoes)
{
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::mutex m;
    std::vector<const char*> order;
    auto record = [&](const char* what) {
        std::lock_guard<std::mutex> lock(m);
        order.push_back(what);
    };
    {
        EarlyFontConfigLoad load([&] {
            released.wait_for(std::chrono::seconds(5));
            record("fontconfig");
        });
        {
            FontDatabaseWarmUp warmUp(load, [&] { record("font database"); });
            // The warm-up came back at once and waits for the held load, however long it is given.
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            {
                std::lock_guard<std::mutex> lock(m);
                EXPECT_TRUE(order.empty());
            }
            release.set_value();
        }
        // Its owner gone, the warm-up has ended.
        std::lock_guard<std::mutex> lock(m);
        EXPECT_EQ(order, (std::vector<const char*>{"fontconfig", "font database"}));
    }
}

TEST(FontDatabaseWarmUp, LeavesTheFontsUsableOnTheGuiThread)
{
    const QString text = QString::fromUtf8("投注过滤");
    {
        EarlyFontConfigLoad load;
        FontDatabaseWarmUp warmUp(load, text);
    }
    EXPECT_FALSE(QFontDatabase::families().isEmpty());
    QFontMetrics metrics(QGuiApplication::font());
    EXPECT_GT(metrics.horizontalAdvance(text), metrics.horizontalAdvance(QStringLiteral("0")) * 2);
}
