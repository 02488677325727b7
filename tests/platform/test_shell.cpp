#include "platform/Shell.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QTimer>
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

TEST(Shell, OnlyWebAndMailAddressesAreOpened)
{
    const struct {
        const char* url;
        bool ok;
    } cases[] = {
        {"http://www.example.com/a.html", true},
        {"HTTPS://example.com/", true},
        {"mailto:someone@example.com", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"../setup.exe", false},
        {"setup.exe", false},
        {"/usr/bin/xterm", false},
        {"ftp://example.com/x", false},
        {"http://", false},
        {"http://www.example.com/下载 页.html", true},
        {"mailto:", false},
        {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(isOpenableUrl(QLatin1String(c.url)), c.ok) << c.url;
    for (const auto& c : cases) {
        if (!c.ok) {
            EXPECT_FALSE(shellOpenUrl(QLatin1String(c.url))) << c.url;
        }
    }
    EXPECT_FALSE(startDetached(QString(), QDir::tempPath()));
    EXPECT_FALSE(startDetached(QDir::temp().filePath("no-such-program-here"), QDir::tempPath()));
}

TEST(Shell, ClockCanBeReplacedAndRestored)
{
    const QDateTime fixed(QDate(2024, 3, 5), QTime(21, 30));
    setClockForTests([fixed] { return fixed; });
    EXPECT_EQ(nowClock(), fixed);
    setClockForTests({});
    EXPECT_LE(qAbs(nowClock().secsTo(QDateTime::currentDateTime())), 5);
    trimWorkingSet();   // must simply be callable
}

namespace {

// Runs the event loop until pred() holds or a generous deadline passes.
template <typename Pred>
bool waitFor(Pred pred)
{
    for (int i = 0; i < 500 && !pred(); ++i) {
        QEventLoop loop;
        QTimer::singleShot(10, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return pred();
}

QString uniqueCaption(const char* tag)
{
    return QStringLiteral("CaptionForTest %1 %2").arg(QLatin1String(tag)).arg(QCoreApplication::applicationPid());
}

}   // namespace

TEST(SingleInstance, SecondInstanceActivatesTheFirst)
{
    const QString caption = uniqueCaption("a");
    EXPECT_FALSE(SingleInstance::isRunning(caption));

    SingleInstance first(caption);
    ASSERT_TRUE(first.tryBecomePrimary());
    EXPECT_TRUE(first.isPrimary());
    int activations = 0;
    QObject::connect(&first, &SingleInstance::activateRequested, [&] { ++activations; });

    SingleInstance second(caption);
    EXPECT_FALSE(second.tryBecomePrimary());
    EXPECT_FALSE(second.isPrimary());
    EXPECT_TRUE(second.sendActivate());
    EXPECT_TRUE(waitFor([&] { return activations == 1; }));

    EXPECT_TRUE(SingleInstance::isRunning(caption));
    EXPECT_FALSE(SingleInstance::isRunning(uniqueCaption("other")));
    EXPECT_NE(SingleInstance::serverName(caption), SingleInstance::serverName(uniqueCaption("other")));
    EXPECT_FALSE(QFileInfo(SingleInstance::serverName("a/b\\c:*?")).fileName().contains('\\'));
    EXPECT_EQ(QFileInfo(SingleInstance::serverName("a/b")).path(), QFileInfo(SingleInstance::serverName("c")).path());
}

TEST(SingleInstance, StaleSocketFileIsTakenOver)
{
    const QString caption = uniqueCaption("stale");
    const QString socketPath = SingleInstance::serverName(caption);
    QFile::remove(socketPath);

    // A socket file that nobody listens on, as an instance that crashed leaves it.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    const QByteArray native = QFile::encodeName(socketPath);
    ASSERT_LT(native.size(), static_cast<int>(sizeof addr.sun_path));
    memcpy(addr.sun_path, native.constData(), static_cast<size_t>(native.size()));
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    ::close(fd);
    ASSERT_TRUE(QFile::exists(socketPath));

    EXPECT_FALSE(SingleInstance::isRunning(caption));
    SingleInstance instance(caption);
    EXPECT_TRUE(instance.tryBecomePrimary());
    EXPECT_TRUE(instance.isPrimary());
    EXPECT_TRUE(SingleInstance::isRunning(caption));
}
