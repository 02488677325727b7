// Bet-list heavy paths: the full combination of 33 reds x 16 blues (17,721,088 bets) with its
// first page and first undo stage, a page switch and a deletion at that size, and the threaded
// reductions. Peak memory is the process's ru_maxrss, reported in MB.
#include "bets/CastGen.h"
#include "bets/CastHistory.h"
#include "bets/Shrink.h"

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <numeric>

namespace {

std::vector<int> range(int from, int to)
{
    std::vector<int> v(static_cast<size_t>(to - from + 1));
    std::iota(v.begin(), v.end(), from);
    return v;
}

double peakMB()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_maxrss) / 1024.0;
}

CastInput fullInput()
{
    CastInput in;
    in.castType = 0;
    in.SelectedReds = range(1, 33);
    in.SelectedBlues = range(1, 16);
    return in;
}

void BM_FullCombinationCast(benchmark::State& state)
{
    size_t bets = 0;
    for (auto _ : state) {
        CastResult r = GenerateCast(fullInput());
        CastHistories history;
        history.StartCastHistory(r.items);   // the first undo stage is held
        const QStringList page = r.items.texts(0, CastPaging::PageSize);
        benchmark::DoNotOptimize(page);
        bets = r.items.size();
    }
    state.counters["bets"] = double(bets);
    state.counters["peak_MB"] = peakMB();
}
BENCHMARK(BM_FullCombinationCast)->Unit(benchmark::kMillisecond)->Iterations(3);

struct FullList {
    CastItems items;
    CastHistories history;
    FullList()
    {
        items = GenerateCast(fullInput()).items;
        history.StartCastHistory(items);
    }
};

FullList& full()
{
    static FullList f;
    return f;
}

void BM_PageSwitch(benchmark::State& state)
{
    FullList& f = full();
    const int pages = CastPaging::pageCount(f.items.size());
    int page = 1;
    for (auto _ : state) {
        page = page * 7919 % pages + 1;
        const auto [from, to] = CastPaging::pageRange(f.items.size(), page, pages);
        QStringList rows = f.items.texts(from, to);
        QString status = CastPaging::statusText(f.items.size(), page, pages);
        benchmark::DoNotOptimize(rows);
        benchmark::DoNotOptimize(status);
    }
    state.counters["peak_MB"] = peakMB();
}
BENCHMARK(BM_PageSwitch)->Unit(benchmark::kMicrosecond);

// Deleting the 100 selected rows of the last page (the first occurrence of each is searched from
// the start of the list) while the first undo stage holds the list.
void BM_Delete100Selected(benchmark::State& state)
{
    FullList& f = full();
    const CastSnapshot original = f.items.snapshot();
    const size_t n = f.items.size();
    std::vector<Bet> selected(100);
    f.items.copyRange(n - 100, n, selected.data());
    for (auto _ : state) {
        const size_t removed = f.items.DeleteFirstOccurrences(selected);
        benchmark::DoNotOptimize(removed);
        state.PauseTiming();
        f.items.restore(original);
        state.ResumeTiming();
    }
    state.counters["peak_MB"] = peakMB();
}
BENCHMARK(BM_Delete100Selected)->Unit(benchmark::kMillisecond);

void BM_Shrink(benchmark::State& state)
{
    const int reds = int(state.range(0));
    const int K = int(state.range(1));
    const std::vector<Bet> combos = CombineReds(range(1, reds));
    size_t kept = 0;
    for (auto _ : state) {
        std::vector<Bet> list = combos;
        ShrinkCombinations(list, K);
        kept = list.size();
    }
    state.counters["lines"] = double(combos.size());
    state.counters["kept"] = double(kept);
    state.counters["peak_MB"] = peakMB();
}
BENCHMARK(BM_Shrink)->Args({25, 5})->Args({30, 4})->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

BENCHMARK_MAIN();
