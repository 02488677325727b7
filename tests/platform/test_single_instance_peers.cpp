// The one-instance guard as its peers see it: the requests a connection may send, peers that say
// nothing or too much, a primary too busy to take a connection, and both directions with Qt's
// local sockets, which earlier versions of the program and the updater speak.
#include "platform/Shell.h"

#include <QCoreApplication>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTest>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <memory>
#include <vector>

namespace {

QString uniqueCaption(const char* tag)
{
    return QStringLiteral("PeersTest %1 %2").arg(QLatin1String(tag)).arg(QCoreApplication::applicationPid());
}

// A plain client connection to the socket at path (blocking), or -1.
int connectRaw(const QString& path, bool nonBlocking = false)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | (nonBlocking ? SOCK_NONBLOCK : 0), 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    const QByteArray native = QFile::encodeName(path);
    memcpy(addr.sun_path, native.constData(), static_cast<size_t>(native.size()));
    if (::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

void sendRaw(int fd, const QByteArray& bytes)
{
    ASSERT_EQ(::send(fd, bytes.constData(), static_cast<size_t>(bytes.size()), MSG_NOSIGNAL), bytes.size());
}

// What arrives on fd while the event loop runs, until `expected` bytes have come, the peer closes
// or a generous deadline passes; *closed tells whether the peer closed.
QByteArray readWhileServing(int fd, bool* closed, qsizetype expected = -1)
{
    QByteArray got;
    *closed = false;
    (void)QTest::qWaitFor(
        [&] {
            pollfd pfd{fd, POLLIN, 0};
            while (::poll(&pfd, 1, 0) > 0) {
                char buf[256];
                const ssize_t n = ::recv(fd, buf, sizeof buf, MSG_DONTWAIT);
                if (n <= 0) {
                    *closed = true;
                    return true;
                }
                got.append(buf, n);
            }
            return expected >= 0 && got.size() >= expected;
        },
        3000);
    return got;
}

} // namespace

// Each connection's lines are taken as requests: "ping" is answered, "activate" brings the
// window forward, surrounding blanks do not matter, anything else is passed over; a line that
// never ends within 256 bytes closes the connection; what has not ended in a line when the
// peer closes is not a request.
TEST(SingleInstancePeers, EachLineOfAConnectionIsARequest)
{
    const struct {
        const char* what;
        std::vector<QByteArray> writes;   // sent one after another, the event loop run between
        bool closeAfter;                  // the peer closes after its writes
        QByteArray answer;
        int activations;
        bool closedByPrimary;
    } cases[] = {
        {"ping", {"ping\n"}, false, "pong\n", 0, false},
        {"activate", {"activate\n"}, false, "", 1, false},
        {"several in one write", {"ping\nactivate\nping\n"}, false, "pong\npong\n", 1, false},
        {"a request split across writes", {"pi", "ng\nacti", "vate\n"}, false, "pong\n", 1, false},
        {"blanks and a carriage return", {"  ping \r\n\tactivate\r\n"}, false, "pong\n", 1, false},
        {"unknown lines", {"hello\nPING\nactivated\n\n"}, false, "", 0, false},
        {"activate then close", {"activate\n"}, true, "", 1, true},
        {"no end of line before the close", {"activate"}, true, "", 0, true},
        {"a line longer than 256 bytes", {QByteArray(300, 'x')}, false, "", 0, true},
        {"a long line ended in time is passed over", {QByteArray(200, 'x') + "\nping\n"}, false, "pong\n", 0, false},
    };
    for (const auto& c : cases) {
        const QString caption = uniqueCaption("lines");
        SingleInstance primary(caption);
        ASSERT_TRUE(primary.tryBecomePrimary()) << c.what;
        int activations = 0;
        QObject::connect(&primary, &SingleInstance::activateRequested, [&] { ++activations; });
        const int fd = connectRaw(SingleInstance::serverName(caption));
        ASSERT_GE(fd, 0) << c.what;
        for (const QByteArray& w : c.writes) {
            sendRaw(fd, w);
            QTest::qWait(10);
        }
        // A connection that stays open ends with one more ping: once it is answered, everything
        // before it has been taken.
        const bool stays = !c.closeAfter && !c.closedByPrimary;
        if (stays)
            sendRaw(fd, "ping\n");
        if (c.closeAfter)
            ::shutdown(fd, SHUT_WR);
        bool closed = false;
        const QByteArray answer = readWhileServing(fd, &closed, stays ? c.answer.size() + 5 : -1);
        EXPECT_EQ(answer, stays ? c.answer + "pong\n" : c.answer) << c.what;
        EXPECT_EQ(activations, c.activations) << c.what;
        EXPECT_EQ(closed, c.closedByPrimary) << c.what;
        ::close(fd);
    }
}

// A peer that connects and says nothing (or is itself hung) holds no one up: the primary goes on
// taking other connections and answering them.
TEST(SingleInstancePeers, APeerThatSaysNothingHoldsNoOneUp)
{
    const QString caption = uniqueCaption("silent peer");
    SingleInstance primary(caption);
    ASSERT_TRUE(primary.tryBecomePrimary());
    int activations = 0;
    QObject::connect(&primary, &SingleInstance::activateRequested, [&] { ++activations; });
    std::vector<int> silent;
    for (int i = 0; i < 3; ++i) {
        silent.push_back(connectRaw(SingleInstance::serverName(caption)));
        ASSERT_GE(silent.back(), 0);
    }
    sendRaw(silent[0], "pi");   // and one that stops in the middle of a request
    QTest::qWait(50);

    SingleInstance second(caption);
    EXPECT_FALSE(second.tryBecomePrimary());
    EXPECT_TRUE(second.sendActivate());
    EXPECT_TRUE(QTest::qWaitFor([&] { return activations == 1; }, 3000));
    const int asking = connectRaw(SingleInstance::serverName(caption));
    ASSERT_GE(asking, 0);
    sendRaw(asking, "ping\n");
    bool closed = false;
    EXPECT_EQ(readWhileServing(asking, &closed, 5), "pong\n");
    EXPECT_TRUE(primary.isPrimary());
    ::close(asking);
    for (int fd : silent)
        ::close(fd);
}

// A primary whose queue of connections stays full is busy, not gone: a second start does not
// take its socket over (which would leave two instances, the first unreachable) but ends.
TEST(SingleInstancePeers, ABusyPrimaryIsNotReplaced)
{
    const QString caption = uniqueCaption("busy");
    const QString path = SingleInstance::serverName(caption);
    SingleInstance primary(caption);
    ASSERT_TRUE(primary.tryBecomePrimary());
    // The event loop does not run: connections pile up in the queue until it refuses one.
    std::vector<int> queued;
    for (int i = 0; i < 1000; ++i) {
        const int fd = connectRaw(path, /*nonBlocking=*/true);
        if (fd < 0)
            break;
        queued.push_back(fd);
    }
    ASSERT_LT(queued.size(), 1000u);
    EXPECT_TRUE(SingleInstance::isRunning(caption, 200));
    SingleInstance second(caption);
    EXPECT_FALSE(second.tryBecomePrimary());
    EXPECT_FALSE(second.isPrimary());
    for (int fd : queued)
        ::close(fd);
    // The first still owns the socket: once it has caught up, a start reaches it.
    QTest::qWait(100);
    int activations = 0;
    QObject::connect(&primary, &SingleInstance::activateRequested, [&] { ++activations; });
    SingleInstance third(caption);
    EXPECT_TRUE(third.sendActivate());
    EXPECT_TRUE(QTest::qWaitFor([&] { return activations == 1; }, 3000));
}

// Earlier versions (and updaters) speak through Qt's local sockets: they reach this primary, and
// this version finds, activates and never replaces a primary of theirs.
TEST(SingleInstancePeers, SpeaksWithQtLocalSocketsBothWays)
{
    {
        const QString caption = uniqueCaption("qt client");
        SingleInstance primary(caption);
        ASSERT_TRUE(primary.tryBecomePrimary());
        int activations = 0;
        QObject::connect(&primary, &SingleInstance::activateRequested, [&] { ++activations; });
        QLocalSocket client;
        client.connectToServer(SingleInstance::serverName(caption));
        ASSERT_TRUE(client.waitForConnected(1000));
        client.write("ping\nactivate\n");
        client.flush();
        EXPECT_TRUE(QTest::qWaitFor([&] { return client.bytesAvailable() >= 5 && activations == 1; }, 3000));
        EXPECT_EQ(client.readAll(), "pong\n");
        client.abort();
        QTest::qWait(50);
        EXPECT_EQ(activations, 1);
    }
    {
        const QString caption = uniqueCaption("qt server");
        const QString path = SingleInstance::serverName(caption);
        QLocalServer older;
        ASSERT_TRUE(older.listen(path));
        QByteArray received;
        QObject::connect(&older, &QLocalServer::newConnection, [&] {
            while (QLocalSocket* s = older.nextPendingConnection())
                QObject::connect(s, &QLocalSocket::readyRead, [&received, s] { received += s->readAll(); });
        });
        EXPECT_TRUE(SingleInstance::isRunning(caption));
        SingleInstance start(caption);
        EXPECT_FALSE(start.tryBecomePrimary());
        EXPECT_TRUE(start.sendActivate());
        EXPECT_TRUE(QTest::qWaitFor([&] { return received.contains("activate\n"); }, 3000));
        EXPECT_EQ(received, "activate\n");
        EXPECT_TRUE(older.isListening());
        EXPECT_TRUE(QFile::exists(path));
    }
}

// An instance that ends removes its socket file, but never one another instance has since put
// in its place.
TEST(SingleInstancePeers, AnEndingInstanceRemovesOnlyItsOwnSocketFile)
{
    const QString caption = uniqueCaption("ending");
    const QString path = SingleInstance::serverName(caption);
    {
        SingleInstance primary(caption);
        ASSERT_TRUE(primary.tryBecomePrimary());
        EXPECT_TRUE(QFile::exists(path));
    }
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_FALSE(SingleInstance::isRunning(caption));

    auto primary = std::make_unique<SingleInstance>(caption);
    ASSERT_TRUE(primary->tryBecomePrimary());
    ASSERT_EQ(::unlink(QFile::encodeName(path).constData()), 0);   // taken away from under it
    QLocalServer other;
    ASSERT_TRUE(other.listen(path));
    primary.reset();
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_TRUE(SingleInstance::isRunning(caption));
}
