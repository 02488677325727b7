#pragma once
// Named pipes that tell whether the program opened them. A reader that opens a pipe waits
// until a writer comes; the trap's own thread plays that writer every few milliseconds, counts
// each reader it finds and lets it go at once (it reads an empty file). So code that opens a
// pipe it was handed is caught and can never hang the test.
#include <QDir>
#include <QString>
#include <QStringList>
#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

class FifoTrap {
public:
    // Makes one pipe per name in folder.
    FifoTrap(const QString& folder, const QStringList& names)
    {
        for (const QString& name : names) {
            const QString path = QDir(folder).filePath(name);
            if (::mkfifo(QFile::encodeName(path).constData(), 0600) == 0)
                paths_ << path;
        }
        watcher_ = std::thread([this] { watch(); });
    }
    ~FifoTrap()
    {
        stop_ = true;
        watcher_.join();
    }
    FifoTrap(const FifoTrap&) = delete;
    FifoTrap& operator=(const FifoTrap&) = delete;

    bool ready() const { return !paths_.isEmpty(); }
    const QStringList& paths() const { return paths_; }
    QString url(int i) const { return QStringLiteral("file://") + paths_.value(i); }
    int opened() const { return opened_; }

private:
    void watch()
    {
        while (!stop_) {
            for (const QString& path : paths_) {
                // Succeeds only while a reader has the pipe open (or waits to).
                const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_NONBLOCK);
                if (fd >= 0) {
                    ++opened_;
                    ::close(fd);
                }
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }

    QStringList paths_;
    std::atomic<bool> stop_{false};
    std::atomic<int> opened_{0};
    std::thread watcher_;
};
