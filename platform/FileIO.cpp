#include "platform/FileIO.h"

#include "platform/AppError.h"

#include <QFile>
#include <QSaveFile>

#include <cerrno>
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

SaveFile::SaveFile(const QString& path) : path_(path), file_(std::make_unique<QSaveFile>(path))
{
    // Unbuffered: with a write buffer, bytes refused when the buffer is flushed at commit go
    // unnoticed and the shortened file replaces the old one.
    if (!file_->open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        fail();
}

SaveFile::~SaveFile()
{
    if (file_ && file_->isOpen())
        file_->cancelWriting();   // the temporary file goes with the QSaveFile
}

void SaveFile::fail()
{
    if (file_->isOpen())
        file_->cancelWriting();
    throw AppError(QStringLiteral("无法写入文件：%1").arg(path_));
}

void SaveFile::write(const char* data, qint64 size)
{
    if (!file_->isOpen())
        fail();
    while (size > 0) {
        const qint64 n = file_->write(data, size);
        if (n <= 0)
            fail();
        data += n;
        size -= n;
    }
}

void SaveFile::commit()
{
    if (!file_->isOpen() || file_->error() != QFileDevice::NoError)
        fail();
    // Some file systems report refused bytes only when the data reaches the disk; the file
    // must not replace the old one then. (File systems that cannot sync are not an error.)
    const int fd = file_->handle();
    if (fd >= 0 && ::fsync(fd) != 0 && errno != EINVAL && errno != EROFS && errno != ENOTSUP)
        fail();
    if (!file_->commit())
        throw AppError(QStringLiteral("无法写入文件：%1").arg(path_));
}

void writeFileBytes(const QString& path, const QByteArray& bytes)
{
    SaveFile file(path);
    file.write(bytes);
    file.commit();
}
