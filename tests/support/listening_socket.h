#pragma once
// A local socket that takes connections and never answers, as the socket of a program that is
// stopped (kill -STOP), busy or hung looks from outside: the kernel queues each connection up to
// the backlog, nobody accepts. close() ends it as a process that ends (the socket file stays
// behind, nobody listens on it).
#include <QByteArray>
#include <QFile>
#include <QString>

#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

class SilentListener {
public:
    SilentListener(const QString& path, int backlog)
    {
        QFile::remove(path);
        fd_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un addr{};
        addr.sun_family = AF_UNIX;
        const QByteArray native = QFile::encodeName(path);
        if (fd_ < 0 || native.size() >= qsizetype(sizeof addr.sun_path))
            return;
        std::memcpy(addr.sun_path, native.constData(), size_t(native.size()));
        ok_ = ::bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0 && ::listen(fd_, backlog) == 0;
    }
    ~SilentListener() { close(); }
    SilentListener(const SilentListener&) = delete;
    SilentListener& operator=(const SilentListener&) = delete;

    bool ok() const { return ok_; }
    void close()
    {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = -1;
    }

private:
    int fd_ = -1;
    bool ok_ = false;
};
