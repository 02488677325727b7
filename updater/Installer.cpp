#include "updater/Installer.h"

#include "platform/FileIO.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <memory>
#include <unistd.h>
#include <vector>

namespace {

// The canonical form of a path that may not exist yet: the deepest existing ancestor made
// canonical, then the rest. Empty when an existing part cannot be resolved (a dangling link).
QString canonicalFuture(const QString& path)
{
    QString existing = QDir::cleanPath(path);
    QStringList rest;
    while (!QFileInfo::exists(existing) && !QFileInfo(existing).isSymLink()) {
        const QFileInfo info(existing);
        const QString parent = info.path();
        if (parent == existing)
            return QString();
        rest.prepend(info.fileName());
        existing = parent;
    }
    const QString canonical = QFileInfo(existing).canonicalFilePath();
    if (canonical.isEmpty())
        return QString();
    return rest.isEmpty() ? canonical : canonical + QLatin1Char('/') + rest.join(QLatin1Char('/'));
}

bool liesInside(const QString& folder, const QString& path)
{
    const QString root = canonicalFuture(folder);
    const QString inner = canonicalFuture(path);
    return !root.isEmpty() && !inner.isEmpty() && inner.startsWith(root + QLatin1Char('/'));
}

// A name next to path that no file has yet.
QString freeName(const QString& path, const QString& tag)
{
    for (int n = 0;; ++n) {
        const QString candidate = path + QStringLiteral(".%1%2").arg(tag).arg(n == 0 ? QString() : QString::number(n));
        if (!QFileInfo::exists(candidate) && !QFileInfo(candidate).isSymLink())
            return candidate;
    }
}

// The program's executables, by their names in the program folder: the main program, its
// former name (启动主程序 starts either) and the updater.
bool isProgramName(const QString& name)
{
    return name == QLatin1String("Corvane") || name == QLatin1String("Pellix") || name == QLatin1String("DrenloUpdate");
}

// The run bit wherever the file may be read.
QFileDevice::Permissions withRunBit(QFileDevice::Permissions p)
{
    if (p & QFileDevice::ReadOwner)
        p |= QFileDevice::ExeOwner;
    if (p & QFileDevice::ReadGroup)
        p |= QFileDevice::ExeGroup;
    if (p & QFileDevice::ReadOther)
        p |= QFileDevice::ExeOther;
    return p;
}

struct Step {
    std::unique_ptr<SaveFile> file;   // the new file, written beside its target, not yet in place
    QString target;                   // the file it replaces or creates, links followed
    QString backup;                   // the old file kept under another name, empty when there was none
    bool linked = false;              // the backup is a second name of the old file, which stays in place
    bool placed = false;
};

// Renames from to to, replacing a file at to in one step (QFile::rename refuses to replace).
bool renameOver(const QString& from, const QString& to)
{
    return ::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

// Writes the download into the file of the checked writer, piece by piece. The reason when it
// could not, else empty.
QString copyInto(const QString& download, SaveFile& file)
{
    QFile in(download);
    if (!in.open(QIODevice::ReadOnly))
        return QString::fromUtf8("无法读取下载的文件");
    try {
        for (;;) {
            const QByteArray piece = in.read(1 << 20);
            if (piece.isEmpty())
                break;
            file.write(piece);
        }
    } catch (const FileWriteError& e) {
        return QString::fromUtf8("无法复制到目标位置：") + e.reason();
    }
    if (in.error() != QFileDevice::NoError)
        return QString::fromUtf8("无法读取下载的文件");
    return {};
}

}   // namespace

QList<InstallItem> PlanInstall(const QList<ReleaseFile>& files, const QString& appDir)
{
    const QString root = QDir::cleanPath(appDir);
    const QString temp = root + QStringLiteral("/temp");
    QList<InstallItem> items;
    for (int i = 0; i < files.size(); ++i) {
        const ReleaseFile& file = files[i];
        QStringList parts;
        if (!IsSafeName(file.name) || !IsSafeName(file.localName) || !SplitSafeFolder(file.folder, parts))
            throw InstallError(i, QString::fromUtf8("名称或目录不安全"));
        if (file.sha256Bad)
            throw InstallError(i, QString::fromUtf8("校验值无效"));
        InstallItem item;
        item.download = temp + QLatin1Char('/') + file.name;
        item.program = parts.isEmpty() && isProgramName(file.localName);
        parts.append(file.localName);
        item.target = root + QLatin1Char('/') + parts.join(QLatin1Char('/'));
        if (!liesInside(root, temp) || !liesInside(temp, item.download) || !liesInside(root, item.target))
            throw InstallError(i, QString::fromUtf8("位于程序目录之外"));
        // The downloads are removed once installed: a target among them would go with them.
        if (canonicalFuture(item.target) == canonicalFuture(temp) || liesInside(temp, item.target))
            throw InstallError(i, QString::fromUtf8("目标位于下载目录 temp 之内"));
        items.append(item);
    }
    return items;
}

void InstallFiles(const QList<InstallItem>& items, const std::function<bool(int index)>& onFile,
                  const std::function<bool(int index)>& beforeReplace)
{
    std::vector<Step> steps(size_t(items.size()));
    QStringList createdFolders;   // outermost first

    auto rollBack = [&] {
        for (size_t i = steps.size(); i-- > 0;) {
            Step& step = steps[i];
            if (step.placed) {
                if (step.backup.isEmpty())
                    QFile::remove(step.target);
                else
                    renameOver(step.backup, step.target);   // the old file replaces the new one at once
            } else if (!step.backup.isEmpty()) {
                if (step.linked)
                    QFile::remove(step.backup);
                else
                    renameOver(step.backup, step.target);
            }
            step.file.reset();   // a new file not in place goes
        }
        for (qsizetype i = createdFolders.size() - 1; i >= 0; --i)
            QDir().rmdir(createdFolders[i]);
    };
    auto fail = [&](int index, const QString& reason) {
        rollBack();
        throw InstallError(index, reason);
    };

    // 1. Every new file written beside its target through the checked writer (nothing replaced yet).
    for (int i = 0; i < items.size(); ++i) {
        if (QFileInfo(items[i].target).isDir())
            fail(i, QString::fromUtf8("目标是一个目录"));
        if (onFile && !onFile(i))
            fail(i, QString::fromUtf8("已取消"));
        const QString folder = QFileInfo(items[i].target).path();
        if (!QFileInfo(folder).isDir()) {
            QStringList missing;
            for (QString f = folder; !QFileInfo::exists(f) && QFileInfo(f).path() != f; f = QFileInfo(f).path())
                missing.prepend(f);
            if (!QDir().mkpath(folder))
                fail(i, QString::fromUtf8("无法创建目标目录"));
            createdFolders << missing;
        }
        std::unique_ptr<SaveFile> file;
        try {
            file = std::make_unique<SaveFile>(items[i].target);
            // A file that replaces none keeps the permissions of its download, and the
            // program's executables can run; one that replaces a file keeps that one's.
            const QFileDevice::Permissions downloaded = QFileInfo(items[i].download).permissions();
            file->setNewFilePermissions(items[i].program ? withRunBit(downloaded) : downloaded);
        } catch (const FileWriteError& e) {
            file.reset();
            fail(i, QString::fromUtf8("无法复制到目标位置：") + e.reason());
        }
        const QString reason = copyInto(items[i].download, *file);
        if (!reason.isEmpty()) {
            file.reset();
            fail(i, reason);
        }
        steps[size_t(i)].target = file->target();
        steps[size_t(i)].file = std::move(file);
    }

    // 2. Each new file takes its target's place in one step; the old one is kept under
    //    another name until all are in place.
    for (int i = 0; i < items.size(); ++i) {
        Step& step = steps[size_t(i)];
        if (beforeReplace && !beforeReplace(i))
            fail(i, QString::fromUtf8("无法替换原文件"));
        if (QFileInfo::exists(step.target)) {
            step.backup = freeName(step.target, QStringLiteral("old"));
            // A second name keeps the old file in place until the new one replaces it; where
            // the file system has no such names, the old file is moved aside.
            step.linked = ::link(QFile::encodeName(step.target).constData(), QFile::encodeName(step.backup).constData()) == 0;
            if (!step.linked && !renameOver(step.target, step.backup)) {
                step.backup.clear();
                fail(i, QString::fromUtf8("无法替换原文件"));
            }
        }
        try {
            step.file->commit();
        } catch (const FileWriteError& e) {
            fail(i, QString::fromUtf8("无法替换原文件：") + e.reason());
        }
        step.placed = true;
    }

    // 3. All in place: the backups and the downloads go.
    for (const Step& step : steps) {
        if (!step.backup.isEmpty())
            QFile::remove(step.backup);
    }
    for (const InstallItem& item : items)
        QFile::remove(item.download);
}
