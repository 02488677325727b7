#pragma once
// The release description of the update site ("Uinfo.html") and the version texts of the
// updater: reading the installed version, comparing versions as numbers, reducing a fetched
// page to its visible text and reading the file list from it. Plain logic, no widgets, no
// network; the window fetches, these functions judge. Nothing here throws.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// The version text of an unknown version.
QString UnknownVersion();

// The release description is read into memory and never larger than this.
constexpr qint64 MaxReleaseBytes = 64 * 1024;

// The version as written ("3.0.10", blanks trimmed) when it is dot-separated decimal numbers,
// else UnknownVersion().
QString NormalizeVersion(const QString& text);

// Compares two valid versions number by number ("1.10.0" > "1.9.0"); a missing number counts
// as 0, so "3.0" equals "3.0.0". Returns <0, 0 or >0.
int CompareVersions(const QString& a, const QString& b);

// The published version is newer: both are known and the published one compares greater.
bool IsNewerVersion(const QString& remote, const QString& local);

// [程序信息] 版本 of the version file, normalised; UnknownVersion() when the file, the key or a
// valid value is missing.
QString ReadLocalVersion(const QString& updateIniPath);

// The two lines of a version file that names only this version.
QStringList VersionFileLines(const QString& version);

// The text of a fetched page: the charset of contentType when it names UTF-8 or GBK, else
// UTF-8 when the bytes are valid UTF-8, else GBK.
QString DecodePage(const QByteArray& body, const QByteArray& contentType);

// The visible text of a fetched page, as lines. contentType is the server's Content-Type
// (its charset, when given, picks the decoding; otherwise UTF-8 when the bytes are valid
// UTF-8, else GBK). HTML is reduced to its visible text without loading anything it names
// (HtmlVisibleText); plain text is taken as it is.
QStringList PageTextLines(const QByteArray& body, const QByteArray& contentType);

// One update file of the release description.
struct ReleaseFile {
    QString name;        // [更新列表] File<n>: the name on the site and in temp/
    QString folder;      // [所在目录] File<n>: relative to the program folder, may be empty
    QString localName;   // [本地文件] File<n>, or the name when empty
    QString sha256;      // [校验值] File<n>: 64 hexadecimal digits (lower case), may be empty
    bool sha256Bad = false;   // a [校验值] value is given but is not 64 hexadecimal digits
};

struct ReleaseInfo {
    QString version;           // [程序信息] 版本, normalised (UnknownVersion() when missing)
    QList<ReleaseFile> files;  // File1, File2, ... up to the first missing or empty name
};

ReleaseInfo ParseRelease(const QStringList& lines);

// A name, local name or folder component: non-empty, not "." or "..", and free of "/", "\",
// ":" and control characters.
bool IsSafeName(const QString& name);

// Splits a folder of the release description into its components: "\" and "/" separate, one
// trailing separator is allowed, an empty folder has no components. False (parts undefined)
// when the folder is absolute or a component is not a safe name.
bool SplitSafeFolder(const QString& folder, QStringList& parts);

// An address the updater may fetch from: https with a host, or http to 127.0.0.1 or
// localhost.
bool IsAllowedAddress(const QString& address);

// base + "/" + tail, without doubling a "/" that ends base.
QString JoinAddress(const QString& base, const QString& tail);

// The address of an update file: the update folder, then the name as one encoded path segment.
QString FileAddress(const QString& updateFolder, const QString& name);
