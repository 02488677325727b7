#pragma once
// Where the update files go and how they are put in place.
//
// PlanInstall confines every name and folder of the release description: a download lies in
// the program folder's "temp/", a target inside the program folder but outside "temp/" (whose
// downloads are removed after the install), both checked on their canonical paths (so a link
// inside the folder cannot lead out of it). InstallFiles then puts every file in place or
// none: each download is first written next to its target through the checked writer
// (platform/FileIO), which refuses a full disk before anything is replaced; then each old file
// keeps a second name as a backup (or is moved aside where the file system has no second
// names) and the new file replaces it in one step; only when all are in place are the backups
// and the downloads removed. A target that is a link is replaced where it points. A new file
// takes the permissions of the file it replaces; one that replaces none keeps those of its
// download, and the program's executables get their run bit. On any failure every old file
// is restored, every new file and every folder created is removed, and InstallError is
// thrown. Runs on the calling thread; touches only the files it names.
#include "platform/AppError.h"
#include "updater/ReleaseInfo.h"

#include <QList>
#include <QString>
#include <functional>

struct InstallItem {
    QString download;     // appDir/temp/<name>
    QString target;       // appDir/<folder>/<local name>
    bool program = false; // one of the program's executables in the program folder (runs once installed)
};

// An update file refused or not put in place: which one (its place in the list, from 0) and
// why, in words for the user.
class InstallError : public AppError {
public:
    InstallError(int index, const QString& reason) : AppError(reason), index_(index) {}
    int index() const { return index_; }

private:
    int index_;
};

// The download and target paths of every file. Throws InstallError for the first entry whose
// name, folder or local name is unsafe, whose [校验值] value is malformed, whose path would
// leave its folder, or whose target lies in the download folder. Touches no file.
QList<InstallItem> PlanInstall(const QList<ReleaseFile>& files, const QString& appDir);

// Installs every item or none (see above). onFile, when given, is told which item is being
// copied; when it returns false the install stops and changes nothing (InstallError, reason
// "已取消"). beforeReplace, when given, is asked before the copy of item i is moved into place;
// when it returns false that step fails as a file-system error would (tests use it). Throws
// InstallError naming the item when it could not.
void InstallFiles(const QList<InstallItem>& items, const std::function<bool(int index)>& onFile = {},
                  const std::function<bool(int index)>& beforeReplace = {});
