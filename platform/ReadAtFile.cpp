#include "platform/ReadAtFile.h"

#include "platform/AppError.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

[[noreturn]] void cannotRead(const QString& path)
{
    throw AppError(QStringLiteral("无法读取文件：%1").arg(path));
}

} // namespace

ReadAtFile::ReadAtFile(const QString& path) : path_(path)
{
    do
        fd_ = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    while (fd_ < 0 && errno == EINTR);
    if (fd_ < 0)
        cannotRead(path_);
    struct stat st {};
    if (::fstat(fd_, &st) != 0 || S_ISDIR(st.st_mode)) {
        ::close(fd_);
        fd_ = -1;
        cannotRead(path_);
    }
    size_ = uint64_t(std::max<off_t>(st.st_size, 0));
}

ReadAtFile::~ReadAtFile()
{
    if (fd_ >= 0)
        ::close(fd_);
}

size_t ReadAtFile::readAt(char* to, size_t max, uint64_t at) const
{
    size_t got = 0;
    while (got < max) {
        const ssize_t n = ::pread(fd_, to + got, max - got, off_t(at + got));
        if (n == 0)
            break;
        if (n < 0) {
            if (errno == EINTR)
                continue;
            cannotRead(path_);
        }
        got += size_t(n);
    }
    return got;
}
