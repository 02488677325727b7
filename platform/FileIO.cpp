#include "platform/FileIO.h"

#include "platform/AppError.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

QByteArray readFileBytes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw AppError(QStringLiteral("无法读取文件：%1").arg(path));
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw AppError(QStringLiteral("无法读取文件：%1").arg(path));
    return bytes;
}

namespace {

// The file a path names, symbolic links followed (a dangling link names its target).
QString linkTarget(const QString& path)
{
    QString p = path;
    for (int hops = 0; hops < 32; ++hops) {
        const QFileInfo info(p);
        if (!info.isSymLink())
            return p;
        p = info.symLinkTarget();
    }
    return p;
}

} // namespace

SaveFile::SaveFile(const QString& path, Sync sync) : path_(path), sync_(sync)
{
    target_ = QFile::encodeName(linkTarget(path));
    struct stat old {};
    const bool exists = ::stat(target_.constData(), &old) == 0;
    if (exists && (S_ISDIR(old.st_mode) || ::access(target_.constData(), W_OK) != 0))
        fail();
    for (int attempt = 0; attempt < 100 && fd_ < 0; ++attempt) {
        temp_ = target_ + '.' + QByteArray::number(QRandomGenerator::global()->generate() & 0xFFFFFF, 36);
        fd_ = ::open(temp_.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd_ < 0 && errno != EEXIST && errno != EINTR)
            break;
    }
    if (fd_ < 0) {
        temp_.clear();
        fail();
    }
    // The file it replaces keeps its permissions (a new one has the usual 0666 less the umask).
    replaces_ = exists;
    if (exists)
        ::fchmod(fd_, old.st_mode & 07777);
}

void SaveFile::setNewFilePermissions(QFileDevice::Permissions permissions)
{
    if (fd_ < 0)
        fail();
    if (replaces_)
        return;
    using P = QFileDevice;
    const struct {
        P::Permission permission;
        mode_t bit;
    } bits[] = {{P::ReadOwner, S_IRUSR}, {P::WriteOwner, S_IWUSR}, {P::ExeOwner, S_IXUSR},
                {P::ReadGroup, S_IRGRP}, {P::WriteGroup, S_IWGRP}, {P::ExeGroup, S_IXGRP},
                {P::ReadOther, S_IROTH}, {P::WriteOther, S_IWOTH}, {P::ExeOther, S_IXOTH}};
    mode_t mode = 0;
    for (const auto& b : bits) {
        if (permissions & b.permission)
            mode |= b.bit;
    }
    if (::fchmod(fd_, mode) != 0)
        fail();
}

QString SaveFile::target() const
{
    return QFile::decodeName(target_);
}

SaveFile::~SaveFile()
{
    discard();
}

void SaveFile::discard()
{
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
    if (!temp_.isEmpty()) {
        ::unlink(temp_.constData());
        temp_.clear();
    }
}

void SaveFile::fail()
{
    discard();
    throw AppError(QStringLiteral("无法写入文件：%1").arg(path_));
}

void SaveFile::write(const char* data, qint64 size)
{
    if (fd_ < 0)
        fail();
    while (size > 0) {
        const ssize_t n = ::write(fd_, data, size_t(std::min<qint64>(size, qint64(1) << 30)));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            fail();
        data += n;
        size -= n;
    }
}

void SaveFile::commit()
{
    if (fd_ < 0)
        fail();
    // Some file systems report refused bytes only when the data reaches the disk; the file must
    // not replace the old one then. (File systems that cannot sync are not an error.)
    if (sync_ == Sync::Yes && ::fdatasync(fd_) != 0 && errno != EINVAL && errno != EROFS && errno != ENOTSUP)
        fail();
    // Network file systems report refused bytes when the file is closed.
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0 && errno != EINTR)
        fail();
    if (::rename(temp_.constData(), target_.constData()) != 0)
        fail();
    temp_.clear();
}

void writeFileBytes(const QString& path, const QByteArray& bytes)
{
    SaveFile file(path);
    file.write(bytes);
    file.commit();
}
