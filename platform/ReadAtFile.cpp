#include "platform/ReadAtFile.h"

#include "platform/AppError.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {

[[noreturn]] void cannotRead(const QString& path, const QString& reason)
{
    throw AppError(QStringLiteral("无法读取文件：%1（%2）").arg(path, reason));
}

// Why a path that is there is not read: a folder in the system's words, the other kinds that are
// no regular file by what they are.
QString notRegularReason(mode_t mode)
{
    if (S_ISDIR(mode))
        return qt_error_string(EISDIR);
    if (S_ISFIFO(mode))
        return QStringLiteral("是管道，不是普通文件");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QStringLiteral("是设备，不是普通文件");
    if (S_ISSOCK(mode))
        return QStringLiteral("是套接字，不是普通文件");
    return QStringLiteral("不是普通文件");
}

bool sameTime(const timespec& a, const timespec& b)
{
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

} // namespace

ReadAtFile::ReadAtFile(const QString& path) : path_(path)
{
    const QByteArray name = QFile::encodeName(path);
    // What the path names is looked at before it is opened: opening a pipe for reading waits for
    // a writer, and opening a device may act on it.
    struct stat st {};
    if (::stat(name.constData(), &st) != 0)
        cannotRead(path_, qt_error_string(errno));
    if (!S_ISREG(st.st_mode))
        cannotRead(path_, notRegularReason(st.st_mode));
    // Opened without waiting, in case the path was replaced meanwhile, and looked at again.
    do
        fd_ = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    while (fd_ < 0 && errno == EINTR);
    if (fd_ < 0)
        cannotRead(path_, qt_error_string(errno));
    if (::fstat(fd_, &opened_) != 0 || !S_ISREG(opened_.st_mode)) {
        const QString reason = S_ISREG(opened_.st_mode) ? qt_error_string(errno) : notRegularReason(opened_.st_mode);
        ::close(fd_);
        fd_ = -1;
        cannotRead(path_, reason);
    }
    size_ = uint64_t(std::max<off_t>(opened_.st_size, 0));
}

ReadAtFile::~ReadAtFile()
{
    if (fd_ >= 0)
        ::close(fd_);
}

void ReadAtFile::changed() const
{
    cannotRead(path_, QStringLiteral("文件在读取过程中被改动"));
}

size_t ReadAtFile::readAt(char* to, size_t max, uint64_t at) const
{
    if (at >= size_)
        return 0;
    const size_t want = size_t(std::min<uint64_t>(max, size_ - at));
    size_t got = 0;
    while (got < want) {
        const ssize_t n = ::pread(fd_, to + got, want - got, off_t(at + got));
        if (n == 0)
            changed();   // the file ends before the size it had when opened
        if (n < 0) {
            if (errno == EINTR)
                continue;
            cannotRead(path_, qt_error_string(errno));
        }
        got += size_t(n);
    }
    return got;
}

void ReadAtFile::checkUnchanged() const
{
    struct stat now {};
    if (::fstat(fd_, &now) != 0)
        cannotRead(path_, qt_error_string(errno));
    if (now.st_size != opened_.st_size || !sameTime(now.st_mtim, opened_.st_mtim))
        changed();
    // Bytes past the size it had: it grew, or its size never told its length (as the files of
    // /proc, which say 0).
    char past = 0;
    ssize_t n;
    do
        n = ::pread(fd_, &past, 1, off_t(size_));
    while (n < 0 && errno == EINTR);
    if (n < 0)
        cannotRead(path_, qt_error_string(errno));
    if (n > 0)
        changed();
}
