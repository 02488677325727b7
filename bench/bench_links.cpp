// The recommendation over the whole shipped history: one pick (the red and blue rows of the
// next issue, on one red and one blue thread as the window runs them) and the full back-test
// (every target on four red and four blue threads, waited for in a local event loop).
#include "tests/support/draw_tables.h"
#include "links/LinkGroups.h"
#include "links/LinkSearch.h"
#include "links/ScoringRun.h"
#include "links/StreakAnalysis.h"
#include "platform/GridModel.h"
#include "bench_main.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <bit>
#include <memory>

static void BM_RecommendPick(benchmark::State& state)
{
    auto snap = std::make_shared<const DrawTables>(shippedTables());
    const int d = snap->drawCount();
    for (auto _ : state) {
        ScoringRun run;
        run.start(snap, {{d, d}}, d);
        run.wait(-1);
        benchmark::DoNotOptimize(run.redRow(d));
    }
    state.counters["draws"] = d;
}
BENCHMARK(BM_RecommendPick)->Unit(benchmark::kMillisecond);

static void BM_RecommendBackTest(benchmark::State& state)
{
    const int d = shippedTables().drawCount();
    for (auto _ : state) {
        auto snap = std::make_shared<const DrawTables>(shippedTables());   // the run's snapshot
        ScoringRun run;
        run.start(snap, BackTestRanges(d), d);
        run.wait(-1);
        benchmark::DoNotOptimize(run.blueRow(d));
    }
    state.counters["draws"] = d;
}
BENCHMARK(BM_RecommendBackTest)->Unit(benchmark::kMillisecond)->UseRealTime();

// An association search over the whole history with its grid: every draw listed (the largest
// grid), and a user-expression condition evaluated on every draw.
static void BM_LinkSearchAll(benchmark::State& state)
{
    const DrawTables& t = shippedTables();
    GridModel grid;
    InitLinkGridColumns(grid);
    for (auto _ : state) {
        const LinkSearchResult r = SearchLinkTerms(t, LinkQuery{}, {});
        FillLinkGrid(grid, t, r.matches);
    }
    state.counters["rows"] = grid.rowCount();
}
BENCHMARK(BM_LinkSearchAll)->Unit(benchmark::kMillisecond);

static void BM_LinkSearchExpression(benchmark::State& state)
{
    const DrawTables& t = shippedTables();
    GridModel grid;
    InitLinkGridColumns(grid);
    LinkQuery q;
    q.cond1 = {LinkFirstExpression, 4, QStringLiteral("0")};
    const QStringList formulas{QStringLiteral("(① + ② + ③ + ④ + ⑤ + ⑥) % 7 + <AC> + ⑴ + ★")};
    for (auto _ : state) {
        const LinkSearchResult r = SearchLinkTerms(t, q, formulas);
        FillLinkGrid(grid, t, r.matches);
    }
    state.counters["rows"] = grid.rowCount();
}
BENCHMARK(BM_LinkSearchExpression)->Unit(benchmark::kMillisecond);

// Each next-draw group appended and filled on the ALL search (every draw listed).
static void BM_LinkGroup(benchmark::State& state)
{
    const DrawTables& t = shippedTables();
    GridModel grid;
    InitLinkGridColumns(grid);
    FillLinkGrid(grid, t, SearchLinkTerms(t, LinkQuery{}, {}).matches);
    LinkGroupParams p;
    p.list = QStringLiteral("1 2 3 4 5 6 7 8 9 10");
    const auto kind = static_cast<LinkGroupKind>(state.range(0));
    for (auto _ : state) {
        grid.setColCount(16);
        ShowLinkGroup(grid, kind, p, {});
    }
}
BENCHMARK(BM_LinkGroup)->DenseRange(0, kLinkGroupKinds - 1)->Unit(benchmark::kMillisecond);

// Streak analysis of 10,000 and 100,000 groups of six reds over the whole history on the pool.
static void BM_StreakAnalysis(benchmark::State& state)
{
    const DrawTables& t = shippedTables();
    std::vector<StreakGroup> groups;
    uint64_t seed = 12345;
    for (int i = 0; i < state.range(0); ++i) {
        StreakGroup g;
        while (std::popcount(g.mask) < 6) {
            seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
            g.mask |= uint64_t(1) << (1 + (seed >> 33) % 33);
        }
        groups.push_back(g);
    }
    for (auto _ : state) {
        StreakRun run;
        run.start(t, groups, 0, 0, 1);
        run.wait(-1);
        benchmark::DoNotOptimize(run.groups().front().CurRun);
    }
}
BENCHMARK(BM_StreakAnalysis)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv)
{
    return runBenchmarks<QCoreApplication>(argc, argv);
}
