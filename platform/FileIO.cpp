#include "platform/FileIO.h"

#include "platform/AppError.h"
#include "platform/ReadAtFile.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

FileWriteError::FileWriteError(const QString& path, const QString& reason)
    : AppError(QStringLiteral("无法写入文件：%1（%2）").arg(path, reason)), reason_(reason)
{
}

QByteArray readFileBytes(const QString& path)
{
    const ReadAtFile file(path);
    QByteArray bytes(qsizetype(file.size()), Qt::Uninitialized);
    file.readAt(bytes.data(), size_t(bytes.size()), 0);
    file.checkUnchanged();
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

// The temporary files of a target: "<target>.cvtmp-" and kTempLetters letters or digits.
const QByteArray kTempMark = ".cvtmp-";
constexpr int kTempLetters = 6;

QByteArray tempName(const QByteArray& target)
{
    static const char letters[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    QByteArray name = target + kTempMark;
    for (int i = 0; i < kTempLetters; ++i)
        name += letters[QRandomGenerator::global()->bounded(36)];
    return name;
}

bool isTempOf(const char* entry, const QByteArray& prefix)
{
    const size_t length = std::strlen(entry);
    if (length != size_t(prefix.size()) + kTempLetters || std::strncmp(entry, prefix.constData(), size_t(prefix.size())) != 0)
        return false;
    for (const char* c = entry + prefix.size(); *c; ++c) {
        if (!((*c >= '0' && *c <= '9') || (*c >= 'a' && *c <= 'z')))
            return false;
    }
    return true;
}

// Whether the name in the folder is (still) the file open as fd.
bool sameFile(int dirFd, const char* name, int fd)
{
    struct stat atName {}, open {};
    return ::fstatat(dirFd, name, &atName, AT_SYMLINK_NOFOLLOW) == 0 && ::fstat(fd, &open) == 0
           && atName.st_dev == open.st_dev && atName.st_ino == open.st_ino;
}

// Removes the temporary files of earlier saves of the target that ended before their rename
// (the process crashed or was killed): regular files of this user, named by the writer's own
// pattern for this very target, that no live save holds locked. Best effort: what cannot be
// checked or removed stays.
void removeStaleTemporaries(const QByteArray& target)
{
    const int slash = target.lastIndexOf('/');
    const QByteArray folder = slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : target.left(slash);
    const QByteArray prefix = target.mid(slash + 1) + kTempMark;
    DIR* dir = ::opendir(folder.constData());
    if (!dir)
        return;
    const int dirFd = ::dirfd(dir);
    while (const dirent* entry = ::readdir(dir)) {
        if (!isTempOf(entry->d_name, prefix))
            continue;
        const int fd = ::openat(dirFd, entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat st {};
        // Held locked: a save in progress, here or in another process. A lock that cannot be
        // taken at all (a file system without locks) keeps the file too.
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid()
            && ::flock(fd, LOCK_EX | LOCK_NB) == 0 && sameFile(dirFd, entry->d_name, fd))
            ::unlinkat(dirFd, entry->d_name, 0);
        ::close(fd);
    }
    ::closedir(dir);
}

} // namespace

SaveFile::SaveFile(const QString& path, Sync sync) : path_(path), sync_(sync)
{
    target_ = QFile::encodeName(linkTarget(path));
    struct stat old {};
    const bool exists = ::stat(target_.constData(), &old) == 0;
    if (exists && S_ISDIR(old.st_mode))
        fail(EISDIR);
    if (exists && ::access(target_.constData(), W_OK) != 0)
        fail(errno);
    removeStaleTemporaries(target_);
    int error = 0;
    for (int attempt = 0; attempt < 100 && fd_ < 0; ++attempt) {
        temp_ = tempName(target_);
        fd_ = ::open(temp_.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd_ < 0) {
            error = errno;
            if (error != EEXIST && error != EINTR)
                break;
            continue;
        }
        // The lock lives on a second opening of the file, so that commit() can close the one
        // written through (and hear what it says) while the file is still held.
        lockFd_ = ::open(temp_.constData(), O_RDONLY | O_CLOEXEC);
        const bool locked = lockFd_ >= 0 && ::flock(lockFd_, LOCK_EX | LOCK_NB) == 0;
        const bool busy = lockFd_ >= 0 && !locked && errno == EWOULDBLOCK;
        // Another save's clean-up took the new file before it was locked: make another. (A file
        // that cannot be opened or locked here cannot be by a clean-up either.)
        if (busy || !sameFile(AT_FDCWD, temp_.constData(), fd_)) {
            ::close(fd_);
            fd_ = -1;
            if (lockFd_ >= 0)
                ::close(lockFd_);
            lockFd_ = -1;
            error = EEXIST;
        }
    }
    if (fd_ < 0) {
        temp_.clear();
        fail(error);
    }
    // The file it replaces keeps its permissions (a new one has the usual 0666 less the umask).
    replaces_ = exists;
    if (exists)
        ::fchmod(fd_, old.st_mode & 07777);
}

void SaveFile::setNewFilePermissions(QFileDevice::Permissions permissions)
{
    if (fd_ < 0)
        fail(EBADF);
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
        fail(errno);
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
    if (lockFd_ >= 0) {   // unlocked only once the file is gone
        ::close(lockFd_);
        lockFd_ = -1;
    }
}

void SaveFile::fail(int error)
{
    discard();
    throw FileWriteError(path_, qt_error_string(error));
}

void SaveFile::write(const char* data, qint64 size)
{
    if (fd_ < 0)
        fail(EBADF);
    while (size > 0) {
        const ssize_t n = ::write(fd_, data, size_t(std::min<qint64>(size, qint64(1) << 30)));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            fail(errno);
        if (n == 0)
            fail(ENOSPC);   // nothing taken and no reason given: the device took no more
        data += n;
        size -= n;
    }
}

void SaveFile::commit()
{
    if (fd_ < 0)
        fail(EBADF);
    // Some file systems report refused bytes only when the data reaches the disk; the file must
    // not replace the old one then. (File systems that cannot sync are not an error.)
    if (sync_ == Sync::Yes && ::fdatasync(fd_) != 0 && errno != EINVAL && errno != EROFS && errno != ENOTSUP)
        fail(errno);
    // Network file systems report refused bytes when the file is closed.
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0 && errno != EINTR)
        fail(errno);
    if (::rename(temp_.constData(), target_.constData()) != 0)
        fail(errno);
    temp_.clear();
    // The rename is a change of the folder: only once the folder is on disk too does a power cut
    // keep the new file (and not the old one, or none) under the name.
    if (sync_ == Sync::Yes)
        syncFolderOf(target_);
    if (lockFd_ >= 0) {
        ::close(lockFd_);
        lockFd_ = -1;
    }
}

void SaveFile::syncFolderOf(const QByteArray& file)
{
    const int slash = file.lastIndexOf('/');
    const QByteArray folder = slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : file.left(slash);
    int dir;
    do
        dir = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    while (dir < 0 && errno == EINTR);
    // A folder this user may write to but not open cannot be synced from here.
    if (dir < 0 && errno == EACCES)
        return;
    if (dir < 0)
        fail(errno);
    const int synced = ::fsync(dir);
    const int error = errno;
    ::close(dir);
    // (File systems that cannot sync a folder are not an error, as for the file.)
    if (synced != 0 && error != EINVAL && error != EROFS && error != ENOTSUP)
        fail(error);
}

void writeFileBytes(const QString& path, const QByteArray& bytes)
{
    SaveFile file(path);
    file.write(bytes);
    file.commit();
}
