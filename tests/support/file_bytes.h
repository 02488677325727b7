#pragma once
// A file's bytes as they stand on disk, and a file put in place byte for byte, for tests that
// compare or prepare files without going through the program's own readers and writers.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <gtest/gtest.h>

// The whole file, or nothing when it cannot be opened (a missing file reads as empty).
inline QByteArray FileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Writes exactly these bytes, replacing the file; fails the test when it cannot.
inline void PutBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(bytes), bytes.size());
}
