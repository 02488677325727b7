// The filter run over the full combination of 33 reds and 16 blues (17,721,088 bets):
// the workers with about twenty ticked conditions in strict and tolerant mode, one run with
// 最多重号, and the rebuild of the list from the marks.
#include "draws/DrawTables.h"
#include "bets/CastItems.h"
#include "filter/FilterPass.h"
#include "filter/FilterRun.h"
#include "shipped_draws.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

namespace {

CastItems& fullCombination()
{
    static CastItems items = [] {
        std::vector<Bet> bets;
        bets.reserve(17721088);
        Bet b;
        for (int a = 1; a <= 28; ++a)
            for (int c = a + 1; c <= 29; ++c)
                for (int d = c + 1; d <= 30; ++d)
                    for (int e = d + 1; e <= 31; ++e)
                        for (int f = e + 1; f <= 32; ++f)
                            for (int g = f + 1; g <= 33; ++g)
                                for (int blue = 1; blue <= 16; ++blue) {
                                    b.reds = {uint8_t(a), uint8_t(c), uint8_t(d), uint8_t(e), uint8_t(f), uint8_t(g)};
                                    b.blue = uint8_t(blue);
                                    bets.push_back(b);
                                }
        return CastItems(std::move(bets));
    }();
    return items;
}

FilterSettings twentyConditions(bool tolerant, bool maxLike)
{
    const DrawTables& t = shippedTables();
    FilterSettings s;
    for (int n = 1; n <= 33; ++n)
        s.LastOmission[size_t(n)] = t.BallYL.back()[size_t(n)];
    for (int k = 1; k <= 6; ++k)
        s.LastReds[size_t(k)] = t.Balls.back()[size_t(k)];
    FilterChecks& c = s.Checks;
    c.ck_Filter_CanError = tolerant;
    c.ck_Sum = true, s.SumMin = 60, s.SumMax = 140;
    c.ck_Odd = true, s.OddMin = 1, s.OddMax = 5;
    c.ck_area1 = true, s.Area1Min = 0, s.Area1Max = 4;
    c.ck_area2 = true, s.Area2Min = 0, s.Area2Max = 4;
    c.ck_area3 = true, s.Area3Min = 0, s.Area3Max = 4;
    c.ck_AC = true, s.ACMin = 4, s.ACMax = 10;
    c.ck_MaxSpace = true, s.MaxSpaceMin = 4, s.MaxSpaceMax = 18;
    c.ck_MinSpace = true, s.MinSpaceMin = 1, s.MinSpaceMax = 3;
    c.ck_Space = true, s.SpaceMin = 16, s.SpaceMax = 32;
    c.ck_OpenEnds = true, s.OpenEndsMin = 4, s.OpenEndsMax = 6;
    c.ck_endSum = true, s.EndSumMin = 10, s.EndSumMax = 40;
    c.ck_link2 = true, s.Link2Min = 0, s.Link2Max = 3;
    c.ck_link = true, s.LinkMin = 0, s.LinkMax = 5;
    c.ck_LikePerTerm = true, s.LikePerTermMin = 0, s.LikePerTermMax = 3;
    c.ck_Hot = true, s.HotMin = 0, s.HotMax = 6;
    c.ck_dispersive = true, s.DispersiveMin = 4, s.DispersiveMax = 14;
    c.ck_setOver = true, s.SetOverMin = 2, s.SetOverMax = 10;
    const int posMin[7] = {0, 1, 2, 4, 8, 14, 20}, posMax[7] = {0, 15, 20, 25, 30, 32, 33};
    for (int k = 1; k <= 6; ++k) {
        s.Positions[size_t(k)].ball = s.Positions[size_t(k)].position = true;
        s.RedPosMin[size_t(k)] = posMin[k];
        s.RedPosMax[size_t(k)] = posMax[k];
    }
    s.Positions[1].YL = true, s.RedYLMin[1] = 0, s.RedYLMax[1] = 15;
    c.ck_maxLike = maxLike, s.MaxLikeMin = 0, s.MaxLikeMax = 5;
    return s;
}

void reportMemory(benchmark::State& state)
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    state.counters["peak_MB"] = double(u.ru_maxrss) / 1024.0;
}

void runWorkers(benchmark::State& state, bool tolerant, bool maxLike)
{
    CastItems& items = fullCombination();
    const FilterPlan plan(twentyConditions(tolerant, maxLike), shippedTables());
    size_t kept = 0;
    for (auto _ : state) {
        FilterWorkResult r = RunFilterWorkers(plan, items);
        if (r.timedOutWorkers)
            state.SkipWithError("time-out");
        const auto [lo, hi] = ToleranceBounds(QStringLiteral("0"), QStringLiteral("1"));
        kept = 0;
        for (int32_t m : r.FilterMarks)
            kept += tolerant ? (m >= lo && m <= hi) : m != FilterMarkFailed;
        benchmark::DoNotOptimize(kept);
    }
    state.counters["bets"] = double(items.size());
    state.counters["kept"] = double(kept);
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(items.size()));
    reportMemory(state);
}

void BM_FilterStrict20(benchmark::State& state) { runWorkers(state, false, false); }
void BM_FilterTolerant20(benchmark::State& state) { runWorkers(state, true, false); }
void BM_FilterStrict20MaxLike(benchmark::State& state) { runWorkers(state, false, true); }

// Only 最多重号 ticked: every bet goes through the history scan.
void BM_FilterMaxLikeOnly(benchmark::State& state)
{
    CastItems& items = fullCombination();
    FilterSettings s;
    s.Checks.ck_maxLike = true, s.MaxLikeMin = 3, s.MaxLikeMax = 5;
    const FilterPlan plan(s, shippedTables());
    for (auto _ : state) {
        FilterWorkResult r = RunFilterWorkers(plan, items);
        benchmark::DoNotOptimize(r.FilterMarks.data());
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(items.size()));
    reportMemory(state);
}

void BM_FilterRebuild(benchmark::State& state)
{
    CastItems& items = fullCombination();
    const FilterPlan plan(twentyConditions(false, false), shippedTables());
    const FilterWorkResult r = RunFilterWorkers(plan, items);
    for (auto _ : state) {
        FilterRebuild b = RebuildFromMarks(items, r.FilterMarks, false, 0, 0);
        benchmark::DoNotOptimize(b.kept.data());
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(items.size()));
    reportMemory(state);
}

}  // namespace

BENCHMARK(BM_FilterStrict20)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_FilterTolerant20)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_FilterStrict20MaxLike)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_FilterMaxLikeOnly)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);
BENCHMARK(BM_FilterRebuild)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
