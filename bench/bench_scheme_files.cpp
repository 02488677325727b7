// The user's scheme and condition files at sizes a hand-edited or generated file reaches, each
// of which once took seconds to a minute (every value looked up by scanning the file):
//  - UserSet/Matrix.txt written with 400 schemes and read with 1,000 (SaveMatrixFile, LoadHLTSchemes);
//  - a batch-filter file of 10,000 conditions read by the batch window (读取) and by the streak
//    analysis' reader.
// Goal: each within 0.1 s.
#include "filter/BatchFilter.h"
#include "filter/BatchFilterFile.h"
#include "filter/UserSchemes.h"
#include "bench_main.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

QTemporaryDir& folder()
{
    static QTemporaryDir dir;
    return dir;
}

HLTFilterList schemes(int n)
{
    HLTFilterList list{HLTFilter{}};
    for (int i = 1; i <= n; ++i) {
        HLTFilter s = BuiltInMatrixScheme();
        s.Name = QStringLiteral("矩阵方案%1").arg(i);
        list.push_back(s);
    }
    return list;
}

void BM_WriteMatrixFile400(benchmark::State& state)
{
    const HLTFilterList list = schemes(400);
    const QString path = folder().filePath("UserSet/Matrix.txt");
    for (auto _ : state)
        WriteMatrixFile(path, list, 1);
}
BENCHMARK(BM_WriteMatrixFile400)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ReadMatrixFile1000(benchmark::State& state)
{
    const QString path = folder().filePath("UserSet/Matrix1000.txt");
    WriteMatrixFile(path, schemes(1000), 1000);
    size_t n = 0;
    for (auto _ : state)
        n = ReadMatrixFile(path).HLTFilters.size() - 1;
    if (n != 1000)
        state.SkipWithError("not every scheme was read");
}
BENCHMARK(BM_ReadMatrixFile1000)->Unit(benchmark::kMillisecond)->UseRealTime();

std::vector<BatchCondition> conditions(int n)
{
    std::vector<BatchCondition> c;
    for (int i = 0; i < n; ++i)
        c.push_back({QStringLiteral("%1 %2 %3 %4").arg(i % 33 + 1, 2, 10, QLatin1Char('0')).arg((i + 7) % 33 + 1, 2, 10, QLatin1Char('0'))
                         .arg((i + 13) % 33 + 1, 2, 10, QLatin1Char('0')).arg((i + 21) % 33 + 1, 2, 10, QLatin1Char('0')),
                     QStringLiteral("0 1 2"), QStringLiteral("?")});
    return c;
}

void BM_ReadBatchFile10000(benchmark::State& state)
{
    const QString path = folder().filePath("batch10000.txt");
    WriteBatchFile(path, conditions(10000));
    size_t n = 0;
    for (auto _ : state)
        n = ReadBatchFile(path).size();
    if (n != 10000)
        state.SkipWithError("not every condition was read");
}
BENCHMARK(BM_ReadBatchFile10000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ReadBatchFilterFile10000(benchmark::State& state)
{
    const QString path = folder().filePath("streak10000.txt");
    WriteBatchFile(path, conditions(10000));   // the same sections 号码 and 个数
    size_t n = 0;
    for (auto _ : state)
        n = ReadBatchFilterFile(path).size();
    if (n != 10000)
        state.SkipWithError("not every condition was read");
}
BENCHMARK(BM_ReadBatchFilterFile10000)->Unit(benchmark::kMillisecond)->UseRealTime();

}   // namespace

int main(int argc, char** argv)
{
    return runBenchmarks<QCoreApplication>(argc, argv);
}
