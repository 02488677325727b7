#pragma once
// Files that are no plain file at rest, for the tests of the program's readers: a pipe (with a
// writer, or with none), a file changed from a second thread while it is read, and the bets such a
// file holds.
//
// Pipe: a FIFO at the path. With a text, a thread of its own keeps trying to open it for writing
// and, once a reader has opened it, writes the text and closes it. Without one nobody writes;
// after `rescueAfter` the thread opens it all the same, so that a reader stuck in opening it is let
// go and a failing test ends instead of waiting for ever.
//
// ChangeWhileRead: its beforeRead() goes into the reader's options; the first read that starts at
// or after byte `at` waits while a second thread makes the change (cut the file there, or write
// other bytes over it). The file's modification time is first set back two days, as a file written
// long before it is read has it (a change in the clock tick of the last write would keep its time).
#include <QByteArray>
#include <QFile>
#include <QString>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <fcntl.h>
#include <functional>
#include <optional>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

class Pipe {
public:
    Pipe(const QString& path, std::optional<QByteArray> text,
         std::chrono::milliseconds rescueAfter = std::chrono::seconds(10))
        : path_(QFile::encodeName(path)), text_(std::move(text))
    {
        ok_ = ::mkfifo(path_.constData(), 0600) == 0;
        if (!ok_)
            return;
        const auto rescue = std::chrono::steady_clock::now() + rescueAfter;
        thread_ = std::thread([this, rescue] {
            while (!stop_) {
                if (!text_ && std::chrono::steady_clock::now() < rescue) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(10));
                    continue;
                }
                // Succeeds only while a reader has it open.
                const int fd = ::open(path_.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                if (fd < 0) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(10));
                    continue;
                }
                if (text_) {
                    (void)!::write(fd, text_->constData(), size_t(text_->size()));
                    written_ = true;
                } else {
                    rescued_ = true;
                }
                ::close(fd);
                return;
            }
        });
    }
    ~Pipe()
    {
        stop_ = true;
        if (thread_.joinable())
            thread_.join();
        ::unlink(path_.constData());
    }
    Pipe(const Pipe&) = delete;
    Pipe& operator=(const Pipe&) = delete;

    bool ok() const { return ok_; }
    // A reader opened the pipe: the writer wrote its text, or a stuck reader had to be let go.
    bool opened() const { return written_ || rescued_; }

private:
    QByteArray path_;
    std::optional<QByteArray> text_;
    bool ok_ = false;
    std::atomic<bool> stop_{false}, written_{false}, rescued_{false};
    std::thread thread_;
};

// 20,000 bets as 保存 writes them (440,000 bytes: more than one window of a list reader), all with
// the blue `blue`: files of the same length line for line, for one to be written over another.
inline QByteArray savedBetLines(int blue)
{
    QByteArray text;
    for (int i = 0; i < 20000; ++i)
        text += "01-02-03-04-05-" + QByteArray::number(6 + i % 28).rightJustified(2, '0') + "+" +
                QByteArray::number(blue).rightJustified(2, '0') + "\r\n";
    return text;
}

class ChangeWhileRead {
public:
    // change: what the second thread does to the file, open for writing as fd.
    ChangeWhileRead(const QString& path, uint64_t at, std::function<void(int fd)> change)
        : path_(QFile::encodeName(path)), at_(at), change_(std::move(change))
    {
        struct timespec times[2];
        ::clock_gettime(CLOCK_REALTIME, &times[0]);
        times[0].tv_sec -= 2 * 24 * 3600;
        times[1] = times[0];
        ::utimensat(AT_FDCWD, path_.constData(), times, 0);
    }

    // For the reader's options: called before each read with its offset.
    std::function<void(uint64_t)> beforeRead()
    {
        return [this](uint64_t offset) {
            if (offset < at_ || started_.exchange(true))
                return;
            std::thread([this] {
                const int fd = ::open(path_.constData(), O_WRONLY | O_CLOEXEC);
                if (fd < 0)
                    return;
                change_(fd);
                ::close(fd);
                done_ = true;
            }).join();
        };
    }
    bool done() const { return done_; }

    // The changes: the file cut at `size`; `bytes` written over it from `offset`.
    static std::function<void(int)> cutAt(uint64_t size)
    {
        return [size](int fd) { (void)!::ftruncate(fd, off_t(size)); };
    }
    static std::function<void(int)> overwrite(uint64_t offset, QByteArray bytes)
    {
        return [offset, bytes](int fd) { (void)!::pwrite(fd, bytes.constData(), size_t(bytes.size()), off_t(offset)); };
    }

private:
    QByteArray path_;
    uint64_t at_;
    std::function<void(int)> change_;
    std::atomic<bool> started_{false}, done_{false};
};
