/*
 * Fetches an address over HTTP through one routine, run, which hands each piece of the body to a
 * sink: fetchText gathers the pieces in memory, DownloadFile writes them to a SaveFile and commits
 * it only after the digest check. run waits in a local event loop, so other slots, cancel() among
 * them, can be called meanwhile. busy_, current_ and cancelled_ describe the running fetch and are
 * reset before run returns.
 */
#include "updater/Fetcher.h"

#include "platform/AppError.h"
#include "platform/FileIO.h"
#include "updater/ReleaseInfo.h"

#include <QCryptographicHash>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

#include <memory>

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
    QByteArray body;
    // This sink accepts every piece, so only run's own checks can fail the fetch; a partial body
    // is then dropped.
    FetchResult result = run(address, [&](const QByteArray& data) { body += data; return true; }, maxBytes, nullptr);
    if (result.ok)
        result.body = body;
    return result;
}

void Fetcher::cancel()
{
    if (!current_)
        return;
    // abort() leaves a network error on the reply; the flag, which run looks at first, makes the
    // result 已取消 instead.
    cancelled_ = true;
    current_->abort();
}

FetchResult Fetcher::DownloadFile(const QString& address, const QString& path, const QString& sha256)
{
    std::unique_ptr<SaveFile> file;
    try {
        file = std::make_unique<SaveFile>(path);
    } catch (const FileWriteError& e) {
        return {false, QString::fromUtf8("无法创建下载文件：") + e.reason(), {}, {}};
    }
    QString writeError;   // why a piece could not be kept
    QByteArray digest;
    // The sink runs inside a Qt signal handler, which an exception must not leave. The reason is
    // therefore kept in writeError, and false tells run to abort.
    FetchResult result = run(address, [&](const QByteArray& data) {
        try {
            file->write(data);
            return true;
        } catch (const FileWriteError& e) {
            writeError = e.reason();
            return false;
        }
    }, -1, &digest);
    // The text must stay equal to the one run sets for writeFailed, or the disk's reason is lost.
    // When run reports another cause, such as a cancel, nothing is appended.
    if (!writeError.isEmpty() && result.error == QString::fromUtf8("无法写入下载文件"))
        result.error += QString::fromUtf8("：") + writeError;
    // toHex() gives lower-case digits and the comparison is case-sensitive.
    if (result.ok && !sha256.isEmpty() && QString::fromLatin1(digest.toHex()) != sha256)
        result = {false, QString::fromUtf8("SHA-256 校验值不符"), {}, {}};
    if (result.ok) {
        try {
            file->commit();
        } catch (const FileWriteError& e) {
            result = {false, QString::fromUtf8("无法写入下载文件：") + e.reason(), {}, {}};
        }
    }
    return result;   // a download that is not committed leaves nothing behind
}

FetchResult Fetcher::run(const QString& address, const std::function<bool(const QByteArray&)>& sink, qint64 maxBytes,
                         QByteArray* digestOut)
{
    FetchResult result;
    // Events still arrive while run waits, so a slot may ask for a second fetch. It is refused
    // here, before any shared state changes and without workBegin or workEnd.
    if (busy_) {
        result.error = QString::fromUtf8("另一个下载正在进行");
        return result;
    }
    if (!IsAllowedAddress(address)) {
        result.error = QString::fromUtf8("不允许的地址");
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
    // The network thread reads ahead no more than this, so a large file never gathers in
    // memory faster than it goes to disk.
    reply->setReadBufferSize(ReadBufferBytes);
    current_ = reply;
    cancelled_ = false;
    QCryptographicHash hash(QCryptographicHash::Sha256);
    qint64 received = 0;
    bool tooLarge = false, writeFailed = false, stalled = false, badRedirect = false;

    QEventLoop loop;
    QTimer stall;
    stall.setSingleShot(true);
    stall.setInterval(stallMs_);
    // This and the reply's connections have loop as their context, so they end with it. The reply
    // lives on until deleteLater() takes effect, and a late signal would otherwise reach locals
    // that are gone.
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
        // A negative maxBytes means no limit. With a limit of 10 and two pieces of 6 bytes, the
        // second makes received 12, so it is neither hashed nor passed to the sink; exactly 10
        // bytes would pass.
        if (maxBytes >= 0 && received > maxBytes) {
            tooLarge = true;
            reply->abort();
            return;
        }
        hash.addData(data);
        if (!sink(data)) {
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
    // The redirect policy holds the request until redirectAllowed() is emitted, so the target is
    // checked before it is contacted.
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
    // finished() is not repeated, so waiting for a reply that has already finished would never
    // end.
    if (!reply->isFinished())
        loop.exec();
    stall.stop();
    // Picks up what is still buffered after the last readyRead; received is compared with the
    // announced length below.
    take();

    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
    result.contentType = reply->rawHeader("Content-Type");
    // A redirect followed to an address that gave no answer (refused, not found, timed out): the
    // status is still the redirect's, the reason is the network's.
    const bool redirectFailed = status >= 300 && status < 400 && reply->error() != QNetworkReply::NoError
                                && reply->error() < QNetworkReply::ContentAccessDenied;
    // The order decides which reason the user sees. The fetch's own stops come first, because
    // their abort() also leaves a network error. The HTTP status comes before that error, since a
    // 404 sets both. A connection cut after 600 of 1000 bytes is reported with those two numbers,
    // and a status of 0, meaning no HTTP answer, falls through to the network's text.
    if (cancelled_)
        result.error = QString::fromUtf8("已取消");
    else if (stalled)
        result.error = QString::fromUtf8("服务器长时间没有响应");
    else if (badRedirect)
        result.error = QString::fromUtf8("服务器转到了不允许的地址");
    else if (tooLarge)
        result.error = QString::fromUtf8("超过 %1 字节").arg(maxBytes);
    else if (writeFailed)
        result.error = QString::fromUtf8("无法写入下载文件");
    else if (redirectFailed)
        result.error = reply->errorString();
    else if (status != 200 && status != 0)
        result.error = QString::fromUtf8("服务器回应 HTTP %1").arg(status);
    else if (status == 200 && length.isValid() && length.toLongLong() != received)
        result.error = QString::fromUtf8("文件不完整：收到 %1 字节，应为 %2 字节").arg(received).arg(length.toLongLong());
    else if (reply->error() != QNetworkReply::NoError)
        result.error = reply->errorString();
    else if (status != 200)
        result.error = QString::fromUtf8("服务器没有回应");
    else if (received == 0)
        result.error = QString::fromUtf8("服务器送来的内容为空");
    else
        result.ok = true;
    // Filled after a failure too, when it may cover only part of the body, so it counts only if ok
    // is set.
    if (digestOut)
        *digestOut = hash.result();
    reply->deleteLater();
    current_ = nullptr;
    cancelled_ = false;
    // busy_ is still set here, so a slot called directly by workEnd cannot start the next fetch.
    emit workEnd();
    busy_ = false;
    return result;
}
