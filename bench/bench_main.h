#pragma once
// The main of a benchmark program: its benchmarks, those named on the command line (all by
// default), run under the application object its code needs (QApplication for windows,
// QCoreApplication otherwise). The program's modules are taken from the build's program folder.
#include "platform/ProgramModule.h"

#include <benchmark/benchmark.h>

template <class App>
int runBenchmarks(int argc, char** argv)
{
    App app(argc, argv);
    SetProgramModuleFolder(QStringLiteral(CORVANE_PROGRAM_DIR));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
