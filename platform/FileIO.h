#pragma once
// Whole files as bytes. Every file the program writes goes through SaveFile, so that a full disk
// or any other failed write can never leave a shortened file in place.
#include "platform/AppError.h"

#include <QByteArray>
#include <QFileDevice>
#include <QString>

// Reads the whole file, by the rules of platform/ReadAtFile: only a regular file, read as it was
// when opened. Throws AppError naming the file and the reason when it cannot be read ("无法读取
// 文件：…（No such file or directory）"), is no regular file, or changed while being read.
QByteArray readFileBytes(const QString& path);

// What SaveFile throws: the message names the file and the reason, "无法写入文件：<path>（<reason>）";
// reason() is the system's error text alone ("Read-only file system", "No space left on device").
class FileWriteError : public AppError {
public:
    FileWriteError(const QString& path, const QString& reason);
    const QString& reason() const { return reason_; }

private:
    QString reason_;
};

// Replaces a file atomically: the bytes go to a temporary file beside the target, which takes
// the target's place only in commit(), after every byte has been written and (unless asked
// otherwise) synced to disk; the folder is synced after the rename, so that once commit()
// returns the new file is on disk under its name. A large file streams in: write() is called
// once per piece, in order. Writes are unbuffered, so a byte the system refuses fails the write
// that carries it. Any failure throws FileWriteError naming the file and the system's reason
// ("无法写入文件：…（No space left on device）"); a failure before the rename leaves the old file
// as it was and removes the temporary file (a folder that cannot be synced after the rename is
// told all the same: the new file may not outlast a power cut). A SaveFile that is destroyed
// without commit() changes nothing.
//
// The temporary file is named "<target>.cvtmp-" and six random letters or digits, and it is
// locked (flock) for the life of the SaveFile. A process that ends in the middle of a save (a
// crash, kill -9, a power cut) leaves it behind; the next SaveFile of the same target removes
// every such file that nobody holds locked before it makes its own, so a target has at most one
// left-over beside it. A temporary file that a live save holds (in this process or another, on
// any thread) is never touched, nor any file not named after this target in this way.
//
// The target's folder must exist. A target that is a symbolic link is replaced where the link
// points; the new file keeps the permissions of the file it replaces (a new file gets the
// usual ones, or those given to setNewFilePermissions). write() and commit() may run on
// another thread than the constructor, one thread at a time.
class SaveFile {
public:
    // Sync::No skips the syncs of the file and of its folder: for scratch files that nothing
    // needs after a crash, where a sync of hundreds of megabytes would cost seconds. Refused
    // bytes and a failed close are errors all the same.
    enum class Sync { Yes, No };

    explicit SaveFile(const QString& path, Sync sync = Sync::Yes);   // throws when the temporary file cannot be made
    ~SaveFile();
    SaveFile(const SaveFile&) = delete;
    SaveFile& operator=(const SaveFile&) = delete;

    // The permissions the file gets when it replaces none (when the SaveFile was made, nothing
    // was at the target); a file that replaces one keeps that one's. Before commit().
    void setNewFilePermissions(QFileDevice::Permissions permissions);

    void write(const char* data, qint64 size);
    void write(const QByteArray& bytes) { write(bytes.constData(), bytes.size()); }
    void commit();

    const QString& path() const { return path_; }
    // The file that commit() replaces or creates: the path with its links followed.
    QString target() const;

private:
    [[noreturn]] void fail(int error);   // error: the errno value that says why
    void syncFolderOf(const QByteArray& file);
    void discard();

    QString path_;         // as the caller named it (for messages)
    QByteArray target_;    // the file replaced, links followed (local 8-bit name)
    QByteArray temp_;      // the temporary file beside it
    int fd_ = -1;          // the temporary file, for writing
    int lockFd_ = -1;      // the temporary file again, holding its lock until commit() has renamed it
    Sync sync_;
    bool replaces_ = false;   // a file was at the target when the SaveFile was made
};

// Replaces the file with these bytes atomically (see SaveFile).
void writeFileBytes(const QString& path, const QByteArray& bytes);
