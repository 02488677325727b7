// Bet-list files, prize check and red count on the full combination of 33 reds x 16 blues
// (17,721,088 bets), and the analysis window's work on 5000 bets.
//
// Save: the whole list written to a file in a temporary folder (to the page cache; the _Synced
// variant also waits for the data on disk). Load: the file read, every line checked and the list
// filled. Prize check and red count: the counts the windows show.
#include "bets/BetFiles.h"
#include "bets/CastGen.h"
#include "bets/ListTools.h"
#include "bets/PrizeCheck.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <numeric>
#include <unistd.h>

namespace {

const CastItems& fullList()
{
    static const CastItems items = [] {
        std::vector<int> reds(33), blues(16);
        std::iota(reds.begin(), reds.end(), 1);
        std::iota(blues.begin(), blues.end(), 1);
        return AddBlues(CombineReds(reds), blues);
    }();
    return items;
}

QTemporaryDir& folder()
{
    static QTemporaryDir dir;
    return dir;
}

void BM_SaveFullList(benchmark::State& state)
{
    const CastItems& items = fullList();
    const QString path = folder().filePath("full.txt");
    for (auto _ : state)
        SaveBetList(path, items);
    state.counters["bets"] = double(items.size());
}
BENCHMARK(BM_SaveFullList)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void BM_SaveFullList_Synced(benchmark::State& state)
{
    const CastItems& items = fullList();
    const QString path = folder().filePath("full.txt");
    for (auto _ : state) {
        SaveBetList(path, items);
        const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY);
        ::fsync(fd);
        ::close(fd);
    }
}
BENCHMARK(BM_SaveFullList_Synced)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

void BM_LoadFullList(benchmark::State& state)
{
    const QString path = folder().filePath("full.txt");
    SaveBetList(path, fullList());
    for (auto _ : state) {
        CastItems items;
        BetFileParse p = ReadBetFile(path);
        p.moveInto(items);
        benchmark::DoNotOptimize(items.size());
    }
}
BENCHMARK(BM_LoadFullList)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void BM_PrizeCheckFullList(benchmark::State& state)
{
    const CastItems& items = fullList();
    for (auto _ : state) {
        const PrizeCheckResult r = CheckPrizes(items, {3, 8, 15, 21, 27, 33}, 9);
        benchmark::DoNotOptimize(r.counts[6]);
    }
}
BENCHMARK(BM_PrizeCheckFullList)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_RedCountFullList(benchmark::State& state)
{
    const CastItems& items = fullList();
    for (auto _ : state) {
        const RedCounts c = CountReds(items);
        benchmark::DoNotOptimize(c[1]);
    }
}
BENCHMARK(BM_RedCountFullList)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
