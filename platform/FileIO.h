#pragma once
// Whole files as bytes. Every program file written whole goes through SaveFile, so that a
// full disk or any other failed write can never leave a shortened file in place.
#include <QByteArray>
#include <QString>
#include <memory>

class QSaveFile;

// Reads the whole file. Throws AppError naming the file when it cannot be opened or read.
QByteArray readFileBytes(const QString& path);

// Replaces a file atomically: the bytes go to a temporary file beside the target, which
// takes the target's place only in commit(), after every byte has been written and synced.
// Writes are unbuffered, so a byte the system refuses fails the write that carries it.
// Any failure throws AppError naming the file; the old file is then left as it was and the
// temporary file removed. A SaveFile that is destroyed without commit() changes nothing.
class SaveFile {
public:
    explicit SaveFile(const QString& path);   // throws when the temporary file cannot be made
    ~SaveFile();
    SaveFile(const SaveFile&) = delete;
    SaveFile& operator=(const SaveFile&) = delete;

    void write(const char* data, qint64 size);
    void write(const QByteArray& bytes) { write(bytes.constData(), bytes.size()); }
    void commit();

    const QString& path() const { return path_; }

private:
    [[noreturn]] void fail();

    QString path_;
    std::unique_ptr<QSaveFile> file_;
};

// Replaces the file with these bytes atomically (see SaveFile).
void writeFileBytes(const QString& path, const QByteArray& bytes);
