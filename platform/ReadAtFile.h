#pragma once
// A file read at any offset, from several threads at once: the large files the program reads in
// pieces (a bet list of hundreds of megabytes) are read where each piece lies, by the thread that
// parses it, without holding the whole file.
#include <QString>
#include <cstddef>
#include <cstdint>

class ReadAtFile {
public:
    // Throws AppError naming the file when it cannot be opened for reading (or is a folder).
    explicit ReadAtFile(const QString& path);
    ~ReadAtFile();
    ReadAtFile(const ReadAtFile&) = delete;
    ReadAtFile& operator=(const ReadAtFile&) = delete;

    // The file's size when it was opened.
    uint64_t size() const { return size_; }
    // Up to max bytes from offset `at` into `to`; fewer only at the file's end. Throws AppError
    // naming the file when the read fails.
    size_t readAt(char* to, size_t max, uint64_t at) const;

private:
    QString path_;
    int fd_ = -1;
    uint64_t size_ = 0;
};
