#include "updater/Fetcher.h"

#include "updater/ReleaseInfo.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QEventLoop>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

namespace {

bool isThisMachine(const QUrl& url)
{
    const QString host = url.host().toLower();
    return host == QLatin1String("127.0.0.1") || host == QLatin1String("localhost");
}

}   // namespace

Fetcher::Fetcher(QObject* parent) : QObject(parent), manager_(new QNetworkAccessManager(this))
{
}

FetchResult Fetcher::fetchText(const QString& address, qint64 maxBytes)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    FetchResult result = run(address, &buffer, maxBytes, nullptr);
    if (result.ok)
        result.body = buffer.data();
    return result;
}

FetchResult Fetcher::fetchFile(const QString& address, const QString& path, const QString& sha256)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        FetchResult result;
        result.error = QStringLiteral("cannot create ") + path;
        return result;
    }
    QByteArray digest;
    FetchResult result = run(address, &file, -1, &digest);
    if (!file.flush())
        result = {false, QStringLiteral("cannot write ") + path, {}, {}};
    file.close();
    if (result.ok && !sha256.isEmpty() && QString::fromLatin1(digest.toHex()) != sha256)
        result = {false, QStringLiteral("SHA-256 does not match"), {}, {}};
    if (!result.ok)
        QFile::remove(path);
    return result;
}

FetchResult Fetcher::run(const QString& address, QIODevice* sink, qint64 maxBytes, QByteArray* digestOut)
{
    FetchResult result;
    if (busy_) {
        result.error = QStringLiteral("another fetch is running");
        return result;
    }
    if (!IsAllowedAddress(address)) {
        result.error = QStringLiteral("address not allowed: ") + address;
        return result;
    }
    busy_ = true;
    const QUrl url(address.trimmed());

    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("Mozilla/3.0 (compatible; Indy Library)"));
    request.setRawHeader("Accept", "text/html, */*");
    // The body arrives as sent, so its length can be checked against Content-Length.
    request.setRawHeader("Accept-Encoding", "identity");
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    manager_->setProxy(isThisMachine(url) ? QNetworkProxy(QNetworkProxy::NoProxy) : proxy_);

    QNetworkReply* reply = manager_->get(request);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    qint64 received = 0;
    bool tooLarge = false, writeFailed = false, stalled = false, badRedirect = false;

    QEventLoop loop;
    QTimer stall;
    stall.setSingleShot(true);
    stall.setInterval(stallMs_);
    connect(&stall, &QTimer::timeout, &loop, [&] {
        stalled = true;
        reply->abort();
    });
    auto take = [&] {
        if (!reply->isOpen())
            return;
        const QByteArray data = reply->readAll();
        if (data.isEmpty() || tooLarge || writeFailed)
            return;
        received += data.size();
        if (maxBytes >= 0 && received > maxBytes) {
            tooLarge = true;
            reply->abort();
            return;
        }
        hash.addData(data);
        if (sink->write(data) != data.size()) {
            writeFailed = true;
            reply->abort();
        }
    };
    connect(reply, &QNetworkReply::readyRead, &loop, [&] {
        stall.start();
        take();
    });
    connect(reply, &QNetworkReply::metaDataChanged, &loop, [&] {
        stall.start();
        const qint64 announced = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
        emit workBegin(announced > 0 ? announced : 0);
    });
    connect(reply, &QNetworkReply::downloadProgress, &loop, [&](qint64 done, qint64) {
        stall.start();
        emit work(done);
    });
    connect(reply, &QNetworkReply::redirected, &loop, [&](const QUrl& target) {
        if (IsAllowedAddress(target.toString())) {
            emit reply->redirectAllowed();
        } else {
            badRedirect = true;
            reply->abort();
        }
    });
    connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    stall.start();
    if (!reply->isFinished())
        loop.exec();
    stall.stop();
    take();

    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
    result.contentType = reply->rawHeader("Content-Type");
    if (stalled)
        result.error = QStringLiteral("no progress for %1 ms").arg(stallMs_);
    else if (badRedirect)
        result.error = QStringLiteral("redirect to an address that is not allowed");
    else if (tooLarge)
        result.error = QStringLiteral("larger than %1 bytes").arg(maxBytes);
    else if (writeFailed)
        result.error = QStringLiteral("cannot write the download");
    else if (reply->error() != QNetworkReply::NoError)
        result.error = reply->errorString();
    else if (status != 200)
        result.error = QStringLiteral("HTTP status %1").arg(status);
    else if (received == 0)
        result.error = QStringLiteral("empty body");
    else if (length.isValid() && length.toLongLong() != received)
        result.error = QStringLiteral("%1 of %2 bytes").arg(received).arg(length.toLongLong());
    else
        result.ok = true;
    if (digestOut)
        *digestOut = hash.result();
    reply->deleteLater();
    emit workEnd();
    busy_ = false;
    return result;
}
