#pragma once
// Modules of the program. Code that needs a large library the start does not (Qt Charts with its
// OpenGL libraries, Qt Network with Kerberos and the proxy library) is built into a module of its
// own beside the executable, libcorvane_<name>.so, and loaded the first time it is needed: those
// libraries are then neither loaded nor relocated before the main window shows.
//
// A module is looked for in one folder only: the program's own (the executable's), or the folder a
// test or benchmark program names with SetProgramModuleFolder before the first use; never on the
// library search path. A module, once loaded, stays loaded for the life of the process. A module's
// entry points are `extern "C"` functions; everything else in it is hidden.
#include <QString>

// The address of `symbol` in module `name` (the file libcorvane_<name>.so of the program's folder),
// or nullptr, with the reason (the file and the system's words) in *error when it is given. A name
// that is not a plain word (letters, digits, '_') names no module. Safe from any thread.
void* ProgramModuleSymbol(const char* name, const char* symbol, QString* error = nullptr);

template <class Fn>
Fn ProgramModuleFunction(const char* name, const char* symbol, QString* error = nullptr)
{
    return reinterpret_cast<Fn>(ProgramModuleSymbol(name, symbol, error));
}

// The folder the modules are looked for in: the executable's unless set (tests and benchmarks,
// whose programs live elsewhere, name the program folder of the build).
QString ProgramModuleFolder();
void SetProgramModuleFolder(const QString& folder);

// The full path of module `name`'s file.
QString ProgramModulePath(const char* name);
