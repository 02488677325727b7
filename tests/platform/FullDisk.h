#pragma once
// Full disks for tests.
// FullDisk, without mounting anything: while it lives, every write of this process beyond
// `bytes` into any file is refused by the kernel (file size limit). The signal the kernel would
// send is ignored meanwhile. It refuses the first write that goes too far, so it misses faults
// that only a file system with no room at all shows (bytes held in a buffer and lost when it is
// flushed at the end): FullFileSystem below is that file system.
#include <csignal>
#include <sys/resource.h>

class FullDisk {
public:
    explicit FullDisk(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &old_);
        oldSignal_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = old_;
        limit.rlim_cur = bytes;
        ok_ = setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~FullDisk()
    {
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldSignal_);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
    bool ok() const { return ok_; }

private:
    rlimit old_{};
    void (*oldSignal_)(int) = nullptr;
    bool ok_ = false;
};

// A really full file system for tests: a small tmpfs mounted on a fresh temporary folder, which
// fill() fills to its last byte. Mounting needs the right to mount (root, as in CI); without it
// ok() is false and skipReason() says why, for GTEST_SKIP. Unmounted when it goes.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

class FullFileSystem {
public:
    explicit FullFileSystem(int kilobytes = 256)
    {
        if (!dir_.isValid()) {
            reason_ = QStringLiteral("no temporary folder for the mount point");
            return;
        }
        const QByteArray at = QFile::encodeName(dir_.path());
        const QByteArray options = "size=" + QByteArray::number(kilobytes) + "k,mode=0755";
        if (::mount("tmpfs", at.constData(), "tmpfs", MS_NOSUID | MS_NODEV | MS_NOEXEC, options.constData()) != 0) {
            reason_ = QStringLiteral("cannot mount a tmpfs on %1 (%2): a really full file system needs the right to mount")
                          .arg(dir_.path(), QString::fromLocal8Bit(std::strerror(errno)));
            return;
        }
        mounted_ = true;
    }
    ~FullFileSystem()
    {
        if (mounted_)
            ::umount2(QFile::encodeName(dir_.path()).constData(), MNT_DETACH);
    }
    FullFileSystem(const FullFileSystem&) = delete;
    FullFileSystem& operator=(const FullFileSystem&) = delete;

    bool ok() const { return mounted_; }
    std::string skipReason() const { return reason_.toStdString(); }
    QString path() const { return dir_.path(); }
    QString filePath(const QString& name) const { return dir_.filePath(name); }

    // Takes every free byte: a filler file grows until the file system refuses even one byte.
    // Returns false when it could not be made (the test then cannot claim a full disk).
    bool fill()
    {
        const QByteArray name = QFile::encodeName(dir_.filePath(QStringLiteral(".filler")));
        const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
        if (fd < 0)
            return false;
        static const char block[65536] = {};
        bool full = false;
        for (size_t size = sizeof block; size > 0 && !full;) {
            const ssize_t n = ::write(fd, block, size);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0) {
                if (errno != ENOSPC)
                    break;
                if (size == 1)
                    full = true;
                size /= 2;   // take what is left in ever smaller pieces
            }
        }
        ::close(fd);
        // A new file of one byte must not fit either.
        const QByteArray probe = QFile::encodeName(dir_.filePath(QStringLiteral(".probe")));
        const int p = ::open(probe.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        bool refused = p < 0;
        if (p >= 0) {
            refused = ::write(p, "x", 1) != 1;
            ::close(p);
            ::unlink(probe.constData());
        }
        return full && refused;
    }
    // Gives the space back.
    void unfill() { QFile::remove(dir_.filePath(QStringLiteral(".filler"))); }
    // Mounts it again read-only: every write is refused (EROFS), for root too.
    bool makeReadOnly()
    {
        const QByteArray at = QFile::encodeName(dir_.path());
        return mounted_ && ::mount(nullptr, at.constData(), nullptr, MS_REMOUNT | MS_RDONLY | MS_NOSUID | MS_NODEV | MS_NOEXEC,
                                   nullptr) == 0;
    }
    // The names in the folder, hidden ones too, the filler left out.
    QStringList files() const
    {
        QStringList names = QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden);
        names.removeAll(QStringLiteral(".filler"));
        return names;
    }

private:
    QTemporaryDir dir_;
    QString reason_;
    bool mounted_ = false;
};

// An existing folder made read-only for the life of the object: the folder is mounted over
// itself (a bind mount) and that mount made read-only, so every write into it is refused
// (EROFS), for root too, while what is in it stays readable. Needs the right to mount; without
// it ok() is false and skipReason() says why.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(const QString& path) : at_(QFile::encodeName(QDir::cleanPath(path)))
    {
        if (::mount(at_.constData(), at_.constData(), nullptr, MS_BIND, nullptr) != 0) {
            reason_ = QStringLiteral("cannot bind-mount %1 (%2): a read-only folder needs the right to mount")
                          .arg(path, QString::fromLocal8Bit(std::strerror(errno)));
            return;
        }
        mounted_ = true;
        if (::mount(nullptr, at_.constData(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0) {
            reason_ = QStringLiteral("cannot make %1 read-only (%2)").arg(path, QString::fromLocal8Bit(std::strerror(errno)));
            return;
        }
        readOnly_ = true;
    }
    ~ReadOnlyFolder()
    {
        if (mounted_)
            ::umount2(at_.constData(), MNT_DETACH);
    }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

    bool ok() const { return readOnly_; }
    std::string skipReason() const { return reason_.toStdString(); }

private:
    QByteArray at_;
    QString reason_;
    bool mounted_ = false;
    bool readOnly_ = false;
};
