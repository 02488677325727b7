/*
 * These tests run a Fetcher against local HTTP servers and check both the result it returns and
 * what is left on disk. A typical test registers canned responses by path, calls DownloadFile or
 * fetchText, and reads the FetchResult as soon as the call returns. The main rule is that a
 * successful result and a file at the target path go together, so a refused body must leave
 * neither a target nor a partial file. The later tests look at the transfer itself: progress
 * signals, a full disk, peak memory and a failing redirect.
 */
#include "updater/Fetcher.h"

#include "../platform/FullDisk.h"
#include "local_http_server.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTcpServer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "tests/support/bulk_http_server.h"
#include "tests/support/process_memory.h"

#include <cerrno>

namespace {

// Gives 64 lower-case hex characters for the 32 digest bytes, the form in which the tests hand a
// digest to DownloadFile.
QString sha256(const QByteArray& data)
{
    return QString::fromLatin1(QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex());
}

}   // namespace

TEST(Fetcher, AFileIsKeptOnlyWhenTheWholeVerifiedBodyArrived)
{
    LocalHttpServer server;
    const QByteArray body = "new program bytes";
    server.set(QStringLiteral("/ok"), body);
    // With no announced length there is no byte count to compare with, so the body is accepted as
    // it came.
    server.set(QStringLiteral("/nolength"), FixedResponse{200, body, "application/octet-stream", FixedResponse::NoLength, {}});
    server.set(QStringLiteral("/truncated"), FixedResponse{200, body, "application/octet-stream", FixedResponse::Truncated, {}});
    server.set(QStringLiteral("/empty"), QByteArray());
    // The body is the same as the good one, so only the status can make this case fail.
    server.set(QStringLiteral("/error"), FixedResponse{500, body, "text/html", FixedResponse::Normal, {}});
    // The destination is a full address built from the server's base, so the redirect stays on
    // this machine and ends at the good body.
    server.set(QStringLiteral("/moved"), FixedResponse{302, {}, "text/html", FixedResponse::Normal, server.base().toLatin1() + "/ok"});
    server.set(QStringLiteral("/away"), FixedResponse{302, {}, "text/html", FixedResponse::Normal, "http://www.example.com/x"});

    const struct {
        const char* address;   // after the server's base; a full address when it starts with "h"
        // Empty means that no digest is asked for: the first row passes without one, while a wrong
        // digest for the same address fails.
        QString digest;
        bool ok;
    } cases[] = {
        {"/ok", {}, true},
        {"/ok", sha256(body), true},
        {"/ok", sha256("other"), false},       // wrong SHA-256
        {"/nolength", {}, true},               // no length announced: the body as it came
        {"/truncated", {}, false},             // fewer bytes than announced
        {"/empty", {}, false},
        {"/error", {}, false},
        {"/missing", {}, false},               // 404
        {"/moved", {}, true},                  // redirect on this machine
        {"/away", {}, false},                  // redirect to plain http elsewhere
        {"http://www.example.com/ok", {}, false},   // never fetched
    };
    // One folder, one path and one Fetcher serve all rows, so a failed download must not spoil the
    // ones after it.
    QTemporaryDir dir;
    Fetcher fetcher;
    for (const auto& c : cases) {
        // Paths on the server begin with a slash, so a leading 'h' is enough to tell a full
        // address from them.
        const QString address = c.address[0] == 'h' ? QString::fromLatin1(c.address) : server.base() + QString::fromLatin1(c.address);
        const QString path = dir.filePath(QStringLiteral("download"));
        const FetchResult result = fetcher.DownloadFile(address, path, c.digest);
        EXPECT_EQ(result.ok, c.ok) << c.address << " " << result.error.toStdString();
        // The file must exist exactly when the result is ok; a file left by a refused download
        // fails here even if the result was right.
        EXPECT_EQ(QFile::exists(path), c.ok) << c.address;
        if (c.ok) {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            EXPECT_EQ(file.readAll(), body);
        }
        // Clears the path for the next row. Otherwise a file from a successful row would make the
        // next refused row look as if it had left one.
        QFile::remove(path);
    }
    // Only the redirect from /away mentions /x, so a request for it here would mean that the
    // refused redirect was followed to this server.
    EXPECT_FALSE(server.requests.contains(QStringLiteral("/x")));
}

TEST(Fetcher, TextIsCappedAndAStalledServerTimesOut)
{
    LocalHttpServer server;
    server.set(QStringLiteral("/small"), QByteArray(100, 'a'), "text/plain");
    // One byte over the cap: 64 * 1024 + 1 = 65537 against a limit of 65536. The text must be
    // refused, not cut to fit.
    server.set(QStringLiteral("/big"), QByteArray(64 * 1024 + 1, 'a'), "text/plain");
    server.set(QStringLiteral("/stall"), FixedResponse{200, "x", "text/plain", FixedResponse::Stall, {}});
    Fetcher fetcher;
    FetchResult small = fetcher.fetchText(server.base() + QStringLiteral("/small"), 64 * 1024);
    EXPECT_TRUE(small.ok);
    EXPECT_EQ(small.body.size(), 100);
    EXPECT_EQ(small.contentType, QByteArray("text/plain"));
    EXPECT_FALSE(fetcher.fetchText(server.base() + QStringLiteral("/big"), 64 * 1024).ok);

    // Pins the default before it is changed. The test then uses 200 ms so that it need not wait
    // half a minute.
    EXPECT_EQ(fetcher.stallTimeoutMs(), 30000);
    fetcher.setStallTimeoutMs(200);
    QElapsedTimer clock;
    clock.start();
    const FetchResult stalled = fetcher.fetchText(server.base() + QStringLiteral("/stall"), 1000);
    EXPECT_FALSE(stalled.ok);
    // A loose bound for slow machines: 25 times the 200 ms set above, yet far below the default
    // 30000, so it still shows that the shorter timeout was used.
    EXPECT_LT(clock.elapsed(), 5000);
}

TEST(Fetcher, TheFileAppearsOnlyOnceTheWholeBodyIsVerified)
{
    // While the body arrives it goes beside the file, under another name; a failed download
    // leaves nothing behind.
    LocalHttpServer server;
    // 3 << 20 is 3145728 bytes, large enough that the body should not arrive in one piece and
    // progress can be seen on the way.
    const QByteArray body(3 << 20, 'p');
    server.set(QStringLiteral("/big"), body);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Corvane"));
    // In the second round the whole body arrives too, but the digest is wrong, so the refusal
    // comes at the very end of the download.
    for (const bool verified : {true, false}) {
        Fetcher fetcher;
        int progress = 0;
        bool seenEarly = false;
        // The handlers run while DownloadFile is still working, which lets them look at the target
        // path in the middle of the transfer.
        QObject::connect(&fetcher, &Fetcher::workBegin, [&] { seenEarly = seenEarly || QFile::exists(path); });
        QObject::connect(&fetcher, &Fetcher::work, [&](qint64 received) {
            ++progress;
            // A report that counts all bytes may come when the file is already in place, so only
            // reports below the full size count as early.
            seenEarly = seenEarly || (received < body.size() && QFile::exists(path));
        });
        const FetchResult result = fetcher.DownloadFile(server.base() + QStringLiteral("/big"), path,
                                                        verified ? sha256(body) : sha256("other"));
        EXPECT_EQ(result.ok, verified) << result.error.toStdString();
        EXPECT_GT(progress, 0);
        EXPECT_FALSE(seenEarly);
        // Hidden files are listed as well, so a partial file whose name starts with a dot would
        // also be found.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), verified ? QStringList{"Corvane"} : QStringList{});
        if (verified) {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            EXPECT_EQ(file.readAll(), body);
        }
        QFile::remove(path);
    }
}

TEST(Fetcher, ADownloadOntoAReallyFullDiskFailsAndLeavesNothing)
{
    LocalHttpServer server;
    const struct {
        const char* name;
        // The small body can stay in a write buffer until the file is flushed, so the error may
        // show only then; the 307200 bytes of the other are more likely to fail while data is
        // still arriving.
        QByteArray body;
    } cases[] = {{"17 bytes", "new program bytes"}, {"300 KB", QByteArray(300 << 10, 'p')}};
    for (const auto& c : cases) {
        FullFileSystem fs(1024);
        if (!fs.ok())
            GTEST_SKIP() << fs.skipReason();
        server.set(QStringLiteral("/file"), c.body);
        ASSERT_TRUE(fs.fill()) << c.name;
        Fetcher fetcher;
        const QString path = fs.filePath(QStringLiteral("Corvane"));
        const FetchResult full = fetcher.DownloadFile(server.base() + QStringLiteral("/file"), path, sha256(c.body));
        EXPECT_FALSE(full.ok) << c.name;
        // The message must end with the system's text for a full disk, so the cause of the failed
        // write has to survive the cleanup and the end of the transfer.
        EXPECT_EQ(full.error, QString::fromUtf8("无法写入下载文件：") + qt_error_string(ENOSPC)) << c.name;
        EXPECT_TRUE(fs.files().isEmpty()) << c.name << ": " << fs.files().join(QLatin1Char(' ')).toStdString();
        // With room again the same download succeeds.
        fs.unfill();
        // The same Fetcher and path are used again: a failed write must not leave the object
        // unable to download.
        const FetchResult room = fetcher.DownloadFile(server.base() + QStringLiteral("/file"), path, sha256(c.body));
        EXPECT_TRUE(room.ok) << c.name << ": " << room.error.toStdString();
        EXPECT_EQ(fs.files(), QStringList{"Corvane"}) << c.name;
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), c.body) << c.name;
    }
}

TEST(Fetcher, ALargeDownloadDoesNotGatherInMemory)
{
    if (kMemoryIsSanitized)
        GTEST_SKIP() << kMemoryIsSanitizedReason;
    // 64 MB from a server that sends as fast as it can: what the network reads ahead of the
    // disk is bounded, so the peak stays near the memory at rest (without a bound the whole
    // file gathers in the reply's buffers, one and a half times over).
    constexpr qint64 bytes = qint64(64) << 20;
    BulkServer server(bytes);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("ball.mdb"));
    Fetcher fetcher;
    // Worked out before the peak is reset, because building the 64 MB body for the hash takes
    // memory that must not count as the download's.
    const QString digest = sha256(BulkServer::body(bytes));
    if (!resetPeakMemory())
        GTEST_SKIP() << "the peak memory of this process cannot be reset (/proc/self/clear_refs)";
    // The order matters: reset the peak, note the memory at rest, download, then read the peak
    // before anything else can raise it.
    const qint64 rest = residentMemoryKb();
    const FetchResult result = fetcher.DownloadFile(server.address(), path, digest);
    const qint64 peak = peakMemoryKb();
    ASSERT_TRUE(result.ok) << result.error.toStdString();
    EXPECT_EQ(QFileInfo(path).size(), bytes);
    // Both figures are in KB, so the allowance is 24 MB above rest. A body of 64 MB held in memory
    // would go well past it.
    EXPECT_LT(peak - rest, 24 * 1024) << "peak " << peak / 1024 << " MB, at rest " << rest / 1024 << " MB";
}

TEST(Fetcher, ARedirectToAnAddressThatFailsSaysWhyItFailed)
{
    // Nothing listens on the new address: the reason is the same as when that address is
    // fetched straight away, never the redirect's status.
    quint16 closedPort = 0;
    {
        // Port 0 lets the system choose a free port. The probe closes at the end of the block,
        // which leaves a port number where nothing should be listening.
        QTcpServer probe;
        ASSERT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
        closedPort = probe.serverPort();
    }
    const QByteArray away = "http://127.0.0.1:" + QByteArray::number(closedPort) + "/Corvane";
    LocalHttpServer server;
    server.set(QStringLiteral("/moved"), FixedResponse{302, {}, "text/html", FixedResponse::Normal, away});
    QTemporaryDir dir;
    Fetcher fetcher;
    // The direct download supplies the expected text, so the test does not depend on how the
    // network layer words a refused connection.
    const FetchResult direct = fetcher.DownloadFile(QString::fromLatin1(away), dir.filePath(QStringLiteral("a")), {});
    ASSERT_FALSE(direct.ok);
    const FetchResult redirected = fetcher.DownloadFile(server.base() + QStringLiteral("/moved"), dir.filePath(QStringLiteral("b")), {});
    EXPECT_FALSE(redirected.ok);
    EXPECT_EQ(redirected.error, direct.error);
    EXPECT_FALSE(redirected.error.contains(QStringLiteral("302")));
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}
