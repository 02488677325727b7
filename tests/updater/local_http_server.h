/*
 * Answers from a table that tests fill with set() and address through base(). Bytes gather per
 * socket until the request's header is complete; then the path is recorded, onRequest runs, and
 * the table decides the reply. A path not in the table gets a 404. Each reply ends its connection,
 * while a stalled request is left without one.
 */
#pragma once
// A small HTTP server on 127.0.0.1 for the updater's tests: fixed responses by path, every
// request path recorded. It runs on the test's thread; the updater's fetches run a local
// event loop, so it answers while they wait.
#include <QByteArray>
#include <QHostAddress>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>
#include <functional>

struct FixedResponse {
    enum Mode { Normal, Truncated, Stall, NoLength };
    int status = 200;
    QByteArray body;
    QByteArray contentType = "text/html";
    Mode mode = Normal;
    QByteArray location;   // a Location header (for redirects)
};

class LocalHttpServer : public QObject {
public:
    LocalHttpServer()
    {
        // Port 0 lets the system pick a free port, which base() then reports.
        server_.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&server_, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = server_.nextPendingConnection()) {
                QObject::connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onData(socket); });
                QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }

    QString base() const { return QStringLiteral("http://127.0.0.1:%1").arg(server_.serverPort()); }
    void set(const QString& path, const FixedResponse& response) { responses_[path] = response; }
    void set(const QString& path, const QByteArray& body, const QByteArray& type = "application/octet-stream")
    {
        FixedResponse r;
        r.body = body;
        r.contentType = type;
        responses_[path] = r;
    }

    QStringList requests;                   // paths, in order
    std::function<void(const QString&)> onRequest;

private:
    void onData(QTcpSocket* socket)
    {
        QByteArray& buffer = pending_[socket];
        buffer += socket->readAll();
        // A header may arrive in several pieces; until its blank line is there, the bytes wait in
        // pending_ for the next readyRead.
        const int end = buffer.indexOf("\r\n\r\n");
        if (end < 0)
            return;
        // "GET /a?b=1 HTTP/1.1" yields "/a?b=1", so a query string is part of the table's key.
        const QList<QByteArray> first = buffer.left(buffer.indexOf("\r\n")).split(' ');
        // This ends the life of what buffer refers to, so the request line is copied out before
        // it.
        pending_.remove(socket);
        const QString path = first.size() > 1 ? QString::fromLatin1(first[1]) : QString();
        requests << path;
        // Runs before the lookup, so the callback can still set the response for this very
        // request.
        if (onRequest)
            onRequest(path);
        if (!responses_.contains(path)) {
            socket->write("HTTP/1.1 404 Not Found\r\nContent-Length: 9\r\nConnection: close\r\n\r\nnot found");
            socket->disconnectFromHost();
            return;
        }
        const FixedResponse& r = responses_[path];
        if (r.mode == FixedResponse::Stall)
            return;   // never answers
        QByteArray head = "HTTP/1.1 " + QByteArray::number(r.status) + (r.status == 200 ? " OK" : " Other") + "\r\n";
        head += "Content-Type: " + r.contentType + "\r\nConnection: close\r\n";
        if (!r.location.isEmpty())
            head += "Location: " + r.location + "\r\n";
        // Truncated announces 100 bytes more than it sends: a 20-byte body claims 120. NoLength
        // sends no length, so only the close marks the body's end.
        if (r.mode == FixedResponse::Truncated)
            head += "Content-Length: " + QByteArray::number(r.body.size() + 100) + "\r\n";
        else if (r.mode == FixedResponse::Normal)
            head += "Content-Length: " + QByteArray::number(r.body.size()) + "\r\n";
        socket->write(head + "\r\n" + r.body);
        // Closes only after the pending bytes are written.
        socket->disconnectFromHost();
    }

    QTcpServer server_;
    QMap<QString, FixedResponse> responses_;
    QMap<QTcpSocket*, QByteArray> pending_;
};
