// The module "net": PageDownloader (draws/PageDownload.h) on Qt Network.
#include "draws/PageDownload.h"

#include <QNetworkAccessManager>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QObject>

#include <utility>

namespace {

// Fetches one page at a time over Qt Network and reports its progress through the callbacks of a
// PageDownloadEvents. start() drops the running download, stores the callbacks and sends the
// request; the reply's signals then pass on the announced length, the parts as they arrive and at
// last the end. The handlers compare their reply with reply_, so a signal from a replaced download
// does nothing. cancel() ends a download silently, without an end event.
class QtPageDownloader final : public PageDownloader {
public:
    QtPageDownloader() { QNetworkProxyFactory::setUseSystemConfiguration(true); }
    ~QtPageDownloader() override { cancel(); }

    void start(const QUrl& url, PageDownloadEvents events) override
    {
        // cancel() empties events_, so it has to run before the new callbacks are stored.
        cancel();
        QNetworkRequest request(url);
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
        request.setMaximumRedirectsAllowed(5);
        events_ = std::move(events);
        QNetworkReply* reply = manager_.get(request);
        reply_ = reply;
        // The page is handed on as it comes. Each event is called through a copy: it may cancel
        // the download, which drops the events held here.
        QObject::connect(reply, &QNetworkReply::metaDataChanged, &context_, [this, reply] {
            if (reply != reply_ || !events_.announced)
                return;
            const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
            const auto announced = events_.announced;
            // -1 stands for a reply without a Content-Length.
            announced(length.isValid() ? length.toLongLong() : -1);
        });
        QObject::connect(reply, &QNetworkReply::readyRead, &context_, [this, reply] {
            if (reply != reply_)
                return;
            const QByteArray part = reply->readAll();
            if (part.isEmpty() || !events_.received)
                return;
            const auto received = events_.received;
            received(part);
        });
        QObject::connect(reply, &QNetworkReply::finished, &context_, [this, reply] {
            if (reply != reply_)
                return;
            // Cleared before ended runs: the callback may call start(), and the cancel() inside it
            // then leaves this finished reply alone.
            reply_ = nullptr;
            PageDownloadEnd end;
            // An HTTP 404 sets both failed and answered; a host that cannot be reached sets failed
            // alone.
            end.failed = reply->error() != QNetworkReply::NoError;
            end.answered = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid();
            end.contentType = reply->header(QNetworkRequest::ContentTypeHeader).toByteArray();
            // Bytes that no readyRead has handed on yet.
            end.tail = reply->readAll();
            reply->deleteLater();
            const auto ended = std::exchange(events_, PageDownloadEvents()).ended;
            if (ended)
                ended(end);
        });
    }

    void cancel() override
    {
        events_ = PageDownloadEvents();
        if (QNetworkReply* reply = std::exchange(reply_, nullptr)) {
            // abort() emits finished, so the connections are cut first.
            QObject::disconnect(reply, nullptr, &context_, nullptr);
            reply->abort();
            reply->deleteLater();
        }
    }

private:
    QNetworkAccessManager manager_;
    QObject context_;   // receives the reply's signals, so cancel() can cut exactly those
    QNetworkReply* reply_ = nullptr;
    PageDownloadEvents events_;
};

}   // namespace

extern "C" __attribute__((visibility("default"))) PageDownloader* corvane_new_page_downloader()
{
    return new QtPageDownloader;
}
