#pragma once
// A file read at any offset, from several threads at once: the large files the program reads in
// pieces (a bet list of hundreds of megabytes) are read where each piece lies, by the thread that
// parses it, without holding the whole file. readFileBytes (platform/FileIO) reads whole files
// through it too, so every file the program reads follows the same rules:
//
// - Only a regular file is read. A folder, a pipe, a device or a socket is refused before it is
//   opened for reading, so a pipe nobody writes to never makes the program wait.
// - A file that cannot be read names the system's reason: "无法读取文件：<path>（<reason>）".
// - The bytes read are the file as it was when opened: a file that ends before the size it had
//   then, that holds bytes past that size, or whose size or modification time differs after the
//   read (checkUnchanged), was changed while being read, and the read throws
//   "无法读取文件：<path>（文件在读取过程中被改动）" rather than hand out a mix of two versions.
#include <QString>
#include <cstddef>
#include <cstdint>
#include <sys/stat.h>

class ReadAtFile {
public:
    // Throws AppError naming the file and the reason when it is no regular file or cannot be
    // opened for reading.
    explicit ReadAtFile(const QString& path);
    ~ReadAtFile();
    ReadAtFile(const ReadAtFile&) = delete;
    ReadAtFile& operator=(const ReadAtFile&) = delete;

    // The file's size when it was opened.
    uint64_t size() const { return size_; }
    // Up to max bytes from offset `at` into `to`, never past size(): fewer only where size()
    // ends them. Throws AppError naming the file when the read fails or the file ends earlier
    // than size() (it shrank while being read).
    size_t readAt(char* to, size_t max, uint64_t at) const;
    // Throws the changed error unless the file is still as it was opened: the same size and
    // modification time, and no bytes past size(). Called once everything needed has been read.
    void checkUnchanged() const;

    const QString& path() const { return path_; }

private:
    [[noreturn]] void changed() const;
    QString path_;
    int fd_ = -1;
    uint64_t size_ = 0;
    struct stat opened_ {};
};
