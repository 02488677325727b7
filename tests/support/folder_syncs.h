#pragma once
// Which folders a save syncs, and when, as a test sees it: every fsync of the test program passes
// here on its way to the system, and while a FolderSyncWatch lives, each fsync of a folder is noted
// with what the watched file held at that moment.
//
// The header defines the program's fsync: include it in one source file of a test program only.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <atomic>
#include <dlfcn.h>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

struct FolderSync {
    dev_t dev;
    ino_t ino;
    QByteArray fileThen;   // the watched file's bytes when the folder was synced
};

namespace folder_syncs_detail {

inline std::mutex lock;
inline std::atomic<bool> watching{false};
inline QByteArray watchedFile;
inline std::vector<FolderSync> noted;

inline QByteArray bytesOf(const QByteArray& path)
{
    QByteArray bytes;
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return bytes;
    char buf[4096];
    for (ssize_t n; (n = ::read(fd, buf, sizeof buf)) > 0;)
        bytes.append(buf, n);
    ::close(fd);
    return bytes;
}

} // namespace folder_syncs_detail

extern "C" int fsync(int fd)
{
    namespace d = folder_syncs_detail;
    static const auto real = reinterpret_cast<int (*)(int)>(::dlsym(RTLD_NEXT, "fsync"));
    if (d::watching) {
        struct stat st {};
        if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
            const std::lock_guard<std::mutex> guard(d::lock);
            d::noted.push_back({st.st_dev, st.st_ino, d::bytesOf(d::watchedFile)});
        }
    }
    return real(fd);
}

// Notes the folders synced from its making to its end (one watch at a time).
class FolderSyncWatch {
public:
    explicit FolderSyncWatch(const QString& file)
    {
        namespace d = folder_syncs_detail;
        {
            const std::lock_guard<std::mutex> guard(d::lock);
            d::noted.clear();
            d::watchedFile = QFile::encodeName(file);
        }
        d::watching = true;
    }
    ~FolderSyncWatch() { folder_syncs_detail::watching = false; }
    FolderSyncWatch(const FolderSyncWatch&) = delete;
    FolderSyncWatch& operator=(const FolderSyncWatch&) = delete;

    std::vector<FolderSync> syncs() const
    {
        const std::lock_guard<std::mutex> guard(folder_syncs_detail::lock);
        return folder_syncs_detail::noted;
    }
    // Whether `folder` was synced while the watched file held `bytes`.
    bool synced(const QString& folder, const QByteArray& bytes) const
    {
        struct stat st {};
        if (::stat(QFile::encodeName(folder).constData(), &st) != 0)
            return false;
        for (const FolderSync& s : syncs())
            if (s.dev == st.st_dev && s.ino == st.st_ino && s.fileThen == bytes)
                return true;
        return false;
    }
};
