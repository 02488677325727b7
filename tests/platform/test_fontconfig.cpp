// Fontconfig's files read by a background job, as the entry has them read: Qt's font database then
// stands on the configuration that job read.
#include "platform/BackgroundJob.h"
#include "platform/FontConfig.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QThread>
#include <atomic>
#include <gtest/gtest.h>

TEST(FontConfig, ReadByABackgroundJobLeavesQtsFontsUsable)
{
    std::atomic<QThread*> readOn{nullptr};
    BackgroundJob job;
    job.start([&readOn] {
        readOn = QThread::currentThread();
        LoadFontConfig();
        return QString();
    }, {});
    job.wait();
    EXPECT_NE(readOn.load(), QThread::currentThread());
    EXPECT_FALSE(QFontDatabase::families().isEmpty());
    // A Chinese text finds a font that has it (the shipped fonts include one).
    EXPECT_GT(QFontMetrics(QFont()).horizontalAdvance(QStringLiteral("开奖号码")), 0);
}
