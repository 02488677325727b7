#pragma once
// A server on a thread of its own that sends one large body (bytes of 'u') to each request, one
// at a time, as fast as the connection takes it, as a real update site does, whatever the caller's thread is
// doing meanwhile: for the updater's download tests and benchmark. Plain sockets on 127.0.0.1.
#include <QByteArray>
#include <QString>

#include <algorithm>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

class BulkServer {
public:
    explicit BulkServer(qint64 bytes) : bytes_(bytes)
    {
        listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof addr;
        if (::bind(listener_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(listener_, 1) != 0
            || ::getsockname(listener_, reinterpret_cast<sockaddr*>(&addr), &length) != 0)
            return;
        port_ = ntohs(addr.sin_port);
        thread_ = std::thread([this] { serve(); });
    }
    ~BulkServer()
    {
        ::shutdown(listener_, SHUT_RDWR);
        ::close(listener_);
        if (thread_.joinable())
            thread_.join();
    }
    QString address() const { return QStringLiteral("http://127.0.0.1:%1/bulk").arg(port_); }
    static QByteArray body(qint64 bytes) { return QByteArray(bytes, 'u'); }

private:
    void serve()
    {
        for (;;) {
            const int fd = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
            if (fd < 0)
                return;   // the server is going
            answer(fd);
        }
    }
    void answer(int fd)
    {
        char request[4096];
        QByteArray head;
        while (!head.contains("\r\n\r\n")) {
            const ssize_t n = ::read(fd, request, sizeof request);
            if (n <= 0)
                break;
            head.append(request, n);
        }
        const QByteArray header = "HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\nConnection: close\r\n"
                                  "Content-Length: " + QByteArray::number(bytes_) + "\r\n\r\n";
        bool ok = ::send(fd, header.constData(), size_t(header.size()), MSG_NOSIGNAL) == header.size();
        static const QByteArray block(1 << 16, 'u');
        for (qint64 left = bytes_; ok && left > 0;) {
            const ssize_t n = ::send(fd, block.constData(), size_t(std::min<qint64>(left, block.size())), MSG_NOSIGNAL);
            ok = n > 0;
            left -= n;
        }
        ::close(fd);
    }

    qint64 bytes_;
    int listener_ = -1;
    quint16 port_ = 0;
    std::thread thread_;
};
