#pragma once
// A local HTTP server for the online import tests (127.0.0.1, a free port): answers every GET
// with the page it holds, or, when silent, never answers.
#include <QByteArray>
#include <QHash>
#include <QStringList>
#include <QTcpServer>

class PageServer : public QTcpServer {
    Q_OBJECT
public:
    QByteArray body;
    QByteArray contentType = "text/html";
    int status = 200;
    bool silent = false;
    bool announceLength = true;   // false: no Content-Length, the end of the page closes the connection
    QStringList requests;   // the request lines received

    PageServer();
    // "http://127.0.0.1:<port>/"
    QString base() const;

private:
    void serve();
    QHash<QObject*, QByteArray> pending_;   // what each connection has sent so far
};
