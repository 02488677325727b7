#pragma once
// The updater's HTTP client: fetches one address into memory or into a file and says whether
// the fetch succeeded. Only addresses IsAllowedAddress accepts are fetched (https, or http to
// this machine); certificate errors are never ignored; a redirect is followed only to an
// allowed address. A fetch succeeds only with status 200, no network error, a non-empty body,
// exactly the announced length (when announced), within the size limit and, for a file with
// a known SHA-256, the matching digest. A fetch with no progress for the stall time-out
// (30 s) fails, and so does one that cancel() stops. The wait runs a local event loop on the
// GUI thread, so the window stays responsive; one fetch at a time. Failures are returned,
// never thrown, with the reason in words for the user.
#include <QByteArray>
#include <QNetworkProxy>
#include <QObject>
#include <QString>
#include <functional>

class QNetworkAccessManager;
class QNetworkReply;

struct FetchResult {
    bool ok = false;
    QString error;            // why the fetch failed, for the user (empty when ok)
    QByteArray body;          // the body of fetchText
    QByteArray contentType;   // the server's Content-Type
};

class Fetcher : public QObject {
    Q_OBJECT
public:
    explicit Fetcher(QObject* parent = nullptr);

    // The proxy for addresses of other machines (this machine is always reached directly).
    void setProxy(const QNetworkProxy& proxy) { proxy_ = proxy; }
    void setStallTimeoutMs(int ms) { stallMs_ = ms; }
    int stallTimeoutMs() const { return stallMs_; }

    // The body in memory; fails when it is larger than maxBytes.
    FetchResult fetchText(const QString& address, qint64 maxBytes);

    // Downloads one file: the body streams into the file at path through the checked writer
    // as it arrives, and the file appears only when the whole body has arrived, been written
    // and verified. On any failure nothing is written at path (the caller has removed any old
    // copy). sha256: 64 lower-case hexadecimal digits, or empty.
    FetchResult DownloadFile(const QString& address, const QString& path, const QString& sha256);

    // Stops the running fetch, which then fails (the window is closing). Nothing when none runs.
    void cancel();

    static constexpr int DefaultStallMs = 30000;
    // What the network may read ahead of the writes to disk (the reply's read buffer).
    static constexpr qint64 ReadBufferBytes = qint64(1) << 20;

signals:
    void workBegin(qint64 announced);   // the announced size, 0 when unknown
    void work(qint64 received);
    void workEnd();

private:
    // sink takes each piece of the body as it arrives; false when it could not be kept.
    FetchResult run(const QString& address, const std::function<bool(const QByteArray&)>& sink, qint64 maxBytes,
                    QByteArray* digestOut);

    QNetworkAccessManager* manager_;
    QNetworkProxy proxy_{QNetworkProxy::NoProxy};
    int stallMs_ = DefaultStallMs;
    bool busy_ = false;
    QNetworkReply* current_ = nullptr;
    bool cancelled_ = false;
};
