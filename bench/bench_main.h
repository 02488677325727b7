#pragma once
// The main of a benchmark program: its benchmarks, those named on the command line (all by
// default), run under the application object its code needs (QApplication for windows,
// QCoreApplication otherwise).
#include <benchmark/benchmark.h>

template <class App>
int runBenchmarks(int argc, char** argv)
{
    App app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
