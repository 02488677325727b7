#pragma once
// Where the update files go and how they are put in place.
//
// PlanInstall confines every name and folder of the release description: a download lies in
// the program folder's "temp/", a target inside the program folder, both checked on their
// canonical paths (so a link inside the folder cannot lead out of it). InstallFiles then puts
// every file in place or none: each download is first copied next to its target under a
// temporary name, then every old file is moved aside as a backup and the copy renamed over
// it; only when all are in place are the backups and the downloads removed. On any failure
// every old file is restored, every new file and every folder created is removed, and
// AppError is thrown. Runs on the calling thread; touches only the files it names.
#include "updater/ReleaseInfo.h"

#include <QList>
#include <QString>
#include <functional>

struct InstallItem {
    QString download;   // appDir/temp/<name>
    QString target;     // appDir/<folder>/<local name>
};

// The download and target paths of every file. Throws AppError naming the entry when a name,
// folder or local name is unsafe, when a [校验值] value is malformed, or when a path would leave
// its folder. Touches no file.
QList<InstallItem> PlanInstall(const QList<ReleaseFile>& files, const QString& appDir);

// Installs every item or none (see above); onFile, when given, is told which item is being
// copied. Throws AppError when it could not.
void InstallFiles(const QList<InstallItem>& items, const std::function<void(int index)>& onFile = {});

// Test hook: called before the copy of item i is moved into place; returning false makes that
// step fail as a file-system error would. An empty function removes the hook.
void setInstallStepHookForTests(std::function<bool(int index)> hook);
