#pragma once
// Whether this process has loaded a shared library whose path holds the given part (Linux:
// /proc/self/maps), for tests of what a start loads. A process that cannot tell counts as loaded.
#include <QByteArray>
#include <QFile>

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
