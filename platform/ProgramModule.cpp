/*
 * Opens shared libraries from one folder on demand and looks up symbols in them. A request checks
 * the name, builds the path, opens the library unless its handle is already kept, then asks it for
 * the symbol. One mutex guards both the folder setting and the table of handles.
 */
#include "platform/ProgramModule.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <dlfcn.h>
#include <map>
#include <mutex>
#include <string>

namespace {

std::mutex& moduleLock()
{
    static std::mutex lock;
    return lock;
}

QString& folderSetting()
{
    static QString folder;
    return folder;
}

// Open handles by module name; a module is never closed (its code may still be on a stack or
// referenced by objects it made).
std::map<std::string, void*>& openModules()
{
    static std::map<std::string, void*> modules;
    return modules;
}

// Only ASCII letters, digits and underscores pass, so a name cannot add a folder to the path:
// grid_2 is accepted; a/b, null and empty text are not.
bool plainName(const char* name)
{
    if (!name || !*name)
        return false;
    for (const char* p = name; *p; ++p) {
        const char c = *p;
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_'))
            return false;
    }
    return true;
}

} // namespace

QString ProgramModuleFolder()
{
    std::lock_guard<std::mutex> hold(moduleLock());
    if (!folderSetting().isEmpty())
        return folderSetting();
    return QCoreApplication::applicationDirPath();
}

void SetProgramModuleFolder(const QString& folder)
{
    std::lock_guard<std::mutex> hold(moduleLock());
    // Affects only modules not opened yet; an open one is found by name and keeps its handle.
    folderSetting() = folder;
}

QString ProgramModulePath(const char* name)
{
    return QDir(ProgramModuleFolder()).filePath(QStringLiteral("libcorvane_%1.so").arg(QString::fromLatin1(name)));
}

void* ProgramModuleSymbol(const char* name, const char* symbol, QString* error)
{
    if (!plainName(name)) {
        if (error)
            *error = QStringLiteral("模块名无效：%1").arg(QString::fromUtf8(name ? name : ""));
        return nullptr;
    }
    // Must come before the lock: it takes the same mutex, which is not recursive, and would
    // deadlock.
    const QString path = ProgramModulePath(name);
    std::lock_guard<std::mutex> hold(moduleLock());
    void*& handle = openModules()[name];
    if (!handle) {
        // RTLD_NOW: a module that cannot be bound fails here, with its reason, not at a later call.
        handle = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
        if (!handle) {
            const char* why = dlerror();
            if (error)
                *error = QStringLiteral("无法载入模块 %1：%2").arg(QDir::toNativeSeparators(path), QString::fromLocal8Bit(why ? why : ""));
            // Removes the empty entry the lookup inserted; handle refers to it and must not be
            // used afterwards.
            openModules().erase(name);
            return nullptr;
        }
    }
    // Clears any older error, so that the text read below belongs to this dlsym call.
    dlerror();
    void* address = dlsym(handle, symbol);
    if (!address && error) {
        const char* why = dlerror();
        *error = QStringLiteral("模块 %1 中没有 %2：%3")
                     .arg(QDir::toNativeSeparators(path), QString::fromLatin1(symbol), QString::fromLocal8Bit(why ? why : ""));
    }
    return address;
}
