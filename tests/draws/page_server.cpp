/*
 * Serves prepared answers over loopback, driven by the event loop. Each connection gathers its
 * bytes in pending_ until the request header is complete, then gets the answer that the public
 * fields describe at that moment. A silent server still records the request.
 */
#include "page_server.h"

#include <QTcpSocket>

PageServer::PageServer()
{
    // Port 0 lets the system pick a free one; serverPort() then tells which.
    listen(QHostAddress::LocalHost, 0);
    connect(this, &QTcpServer::newConnection, this, &PageServer::serve);
}

QString PageServer::base() const
{
    return QStringLiteral("http://127.0.0.1:%1/").arg(serverPort());
}

void PageServer::serve()
{
    while (QTcpSocket* s = nextPendingConnection()) {
        connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
        connect(s, &QObject::destroyed, this, [this, s] { pending_.remove(s); });
        connect(s, &QTcpSocket::readyRead, this, [this, s] {
            QByteArray& buf = pending_[s];
            buf += s->readAll();
            // A request may arrive in pieces; its header ends at the blank line.
            if (!buf.contains("\r\n\r\n"))
                return;
            requests << QString::fromLatin1(buf.left(buf.indexOf("\r\n")));
            buf.clear();
            if (silent)
                return;
            QByteArray head = "HTTP/1.1 " + QByteArray::number(status) + (status == 200 ? " OK" : " Error") +
                              "\r\nContent-Type: " + contentType +
                              (announceLength ? "\r\nContent-Length: " + QByteArray::number(body.size()) : QByteArray()) +
                              "\r\nConnection: close\r\n\r\n";
            s->write(head + body);
            // Closes once the written bytes are sent.
            s->disconnectFromHost();
        });
    }
}
