// The distribution grids, the probability counts and the companion counts over the shipped
// draw history.
#include <benchmark/benchmark.h>


#include "draws/Companion.h"
#include "draws/DistributionGrids.h"
#include "draws/Probability.h"
#include "tests/support/draw_tables.h"

namespace {

void BM_FillRedAndBlueGrids(benchmark::State& state)
{
    const DrawTables& t = shippedTables();
    // The grids, options and order array are built once before the loop, so each iteration refills
    // the same objects and their construction is not timed.
    GridModel red, blue;
    RedColumnOrderArray order{};
    RedGridOptions ro;
    ro.orderType = static_cast<int>(state.range(0));
    ro.picked[5] = true;
    BlueGridOptions bo;
    for (auto _ : state) {
        FillRedGrid(red, t, ro, order);
        FillBlueGrid(blue, t, bo);
        benchmark::DoNotOptimize(red.cell(red.rowCount() - 1, 33));
    }
    state.counters["draws"] = t.drawCount();
}
// Registers two runs, one for each red order; the argument reaches the body as state.range(0) and
// becomes ro.orderType.
BENCHMARK(BM_FillRedAndBlueGrids)->Arg(RedOrderNatural)->Arg(RedOrderCount)->Unit(benchmark::kMillisecond);

void BM_CountBallRates(benchmark::State& state)
{
    const DrawTables& t = shippedTables();
    BallRateArray rates{};
    GridModel table;
    for (auto _ : state) {
        // The bounds are draw indexes: with 100 draws the call gets 0 and 99.
        CountBallRates(t, 0, t.drawCount() - 1, true, rates);
        FillRateTable(table, rates, false, t.drawCount());
        benchmark::DoNotOptimize(rates[1].Count);
    }
}
BENCHMARK(BM_CountBallRates)->Unit(benchmark::kMicrosecond);

void BM_Companions(benchmark::State& state)
{
    const DrawTables& t = shippedTables();
    GridModel follow, sort;
    SetupFollowGrid(follow);
    SetupFollowSortGrid(sort);
    for (auto _ : state) {
        FillFollowGrid(follow, t, 0, t.drawCount() - 1);
        // Takes the grid filled just above as its input, so the two calls must keep this order.
        FillFollowSort(follow, 1, sort);
        benchmark::DoNotOptimize(sort.cell(1, 2));
    }
}
BENCHMARK(BM_Companions)->Unit(benchmark::kMicrosecond);

} // namespace

// This stock main creates no Qt application object and sets no program module folder, so
// benchmarks added here must need neither.
BENCHMARK_MAIN();
