#include "updater/Fetcher.h"

#include "local_http_server.h"

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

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
    server.set(QStringLiteral("/nolength"), FixedResponse{200, body, "application/octet-stream", FixedResponse::NoLength, {}});
    server.set(QStringLiteral("/truncated"), FixedResponse{200, body, "application/octet-stream", FixedResponse::Truncated, {}});
    server.set(QStringLiteral("/empty"), QByteArray());
    server.set(QStringLiteral("/error"), FixedResponse{500, body, "text/html", FixedResponse::Normal, {}});
    server.set(QStringLiteral("/moved"), FixedResponse{302, {}, "text/html", FixedResponse::Normal, server.base().toLatin1() + "/ok"});
    server.set(QStringLiteral("/away"), FixedResponse{302, {}, "text/html", FixedResponse::Normal, "http://www.example.com/x"});

    const struct {
        const char* address;   // after the server's base; a full address when it starts with "h"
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
    QTemporaryDir dir;
    Fetcher fetcher;
    for (const auto& c : cases) {
        const QString address = c.address[0] == 'h' ? QString::fromLatin1(c.address) : server.base() + QString::fromLatin1(c.address);
        const QString path = dir.filePath(QStringLiteral("download"));
        const FetchResult result = fetcher.DownloadFile(address, path, c.digest);
        EXPECT_EQ(result.ok, c.ok) << c.address << " " << result.error.toStdString();
        EXPECT_EQ(QFile::exists(path), c.ok) << c.address;
        if (c.ok) {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            EXPECT_EQ(file.readAll(), body);
        }
        QFile::remove(path);
    }
    EXPECT_FALSE(server.requests.contains(QStringLiteral("/x")));
}

TEST(Fetcher, TextIsCappedAndAStalledServerTimesOut)
{
    LocalHttpServer server;
    server.set(QStringLiteral("/small"), QByteArray(100, 'a'), "text/plain");
    server.set(QStringLiteral("/big"), QByteArray(64 * 1024 + 1, 'a'), "text/plain");
    server.set(QStringLiteral("/stall"), FixedResponse{200, "x", "text/plain", FixedResponse::Stall, {}});
    Fetcher fetcher;
    FetchResult small = fetcher.fetchText(server.base() + QStringLiteral("/small"), 64 * 1024);
    EXPECT_TRUE(small.ok);
    EXPECT_EQ(small.body.size(), 100);
    EXPECT_EQ(small.contentType, QByteArray("text/plain"));
    EXPECT_FALSE(fetcher.fetchText(server.base() + QStringLiteral("/big"), 64 * 1024).ok);

    EXPECT_EQ(fetcher.stallTimeoutMs(), 30000);
    fetcher.setStallTimeoutMs(200);
    QElapsedTimer clock;
    clock.start();
    const FetchResult stalled = fetcher.fetchText(server.base() + QStringLiteral("/stall"), 1000);
    EXPECT_FALSE(stalled.ok);
    EXPECT_LT(clock.elapsed(), 5000);
}
