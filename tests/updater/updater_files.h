#pragma once
// Small helpers of the updater's tests: UTF-8 literals as QString, QString printed readably by
// GoogleTest, and writing and reading whole files of a scratch program folder.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <gtest/gtest.h>
#include <ostream>

inline QString u8(const char* s)
{
    return QString::fromUtf8(s);
}

inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

// Writes data to path, creating its folder.
inline void put(const QString& path, const QByteArray& data)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(data);
}

// The whole file, or "<missing>" when it cannot be read.
inline QByteArray get(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}
