#pragma once
// What a process has loaded (Linux: /proc/<pid>/maps), for tests of what a start loads.
// LibraryLoaded: whether this process has loaded a shared library whose path holds the given part;
// a process that cannot tell counts as loaded.
#include <QByteArray>
#include <QFile>

// The mappings of process `pid` (/proc/<pid>/maps: its shared libraries among them); empty when
// they cannot be read.
inline QByteArray MappedFilesOf(qint64 pid)
{
    QFile maps(QStringLiteral("/proc/%1/maps").arg(pid));
    return maps.open(QIODevice::ReadOnly) ? maps.readAll() : QByteArray();
}

inline bool LibraryLoaded(const char* pathPart)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return true;
    return maps.readAll().contains(pathPart);
}

// Any of Qt's image-format plug-ins (GIF, ICO, JPEG, ...).
inline bool ImagePluginLoaded()
{
    return LibraryLoaded("/imageformats/");
}
