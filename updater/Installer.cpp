#include "updater/Installer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

std::function<bool(int)>& stepHook()
{
    static std::function<bool(int)> hook;
    return hook;
}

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
    QString staged;   // the new file under its temporary name
    QString backup;   // the old file moved aside, empty when there was none
    bool placed = false;
};

}   // namespace

void setInstallStepHookForTests(std::function<bool(int index)> hook)
{
    stepHook() = std::move(hook);
}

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

void InstallFiles(const QList<InstallItem>& items, const std::function<bool(int index)>& onFile)
{
    QList<Step> steps(items.size());
    QStringList createdFolders;   // outermost first

    auto rollBack = [&] {
        for (qsizetype i = steps.size() - 1; i >= 0; --i) {
            Step& step = steps[i];
            if (step.placed) {
                QFile::remove(items[i].target);
                if (!step.backup.isEmpty())
                    QFile::rename(step.backup, items[i].target);
            } else if (!step.staged.isEmpty()) {
                QFile::remove(step.staged);
            }
        }
        for (qsizetype i = createdFolders.size() - 1; i >= 0; --i)
            QDir().rmdir(createdFolders[i]);
    };
    auto fail = [&](int index, const QString& reason) {
        rollBack();
        throw InstallError(index, reason);
    };

    // 1. Every new file next to its target under a temporary name.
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
        steps[i].staged = freeName(items[i].target, QStringLiteral("new"));
        if (!QFile::copy(items[i].download, steps[i].staged)) {
            steps[i].staged.clear();
            fail(i, QString::fromUtf8("无法复制到目标位置"));
        }
        const QFileInfo old(items[i].target);
        if (old.isFile())
            QFile::setPermissions(steps[i].staged, old.permissions());
        else if (items[i].program)
            QFile::setPermissions(steps[i].staged, withRunBit(QFileInfo(steps[i].staged).permissions()));
    }

    // 2. Old files aside, new files in place.
    for (int i = 0; i < items.size(); ++i) {
        Step& step = steps[i];
        const QString& target = items[i].target;
        if (stepHook() && !stepHook()(i))
            fail(i, QString::fromUtf8("无法替换原文件"));
        if (QFileInfo::exists(target) || QFileInfo(target).isSymLink()) {
            step.backup = freeName(target, QStringLiteral("old"));
            if (!QFile::rename(target, step.backup)) {
                step.backup.clear();
                fail(i, QString::fromUtf8("无法替换原文件"));
            }
        }
        if (!QFile::rename(step.staged, target)) {
            if (!step.backup.isEmpty())
                QFile::rename(step.backup, target);
            step.backup.clear();
            fail(i, QString::fromUtf8("无法替换原文件"));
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
