// The filter run over the full combination of 33 reds and 16 blues (17,721,088 bets) as the cast
// makes it (each blue in turn, every red combination under it).
//
// BM_FilterClick*: the button 过滤 of the main window with twenty ticked conditions, from the
//   click to the filtered list shown and the window usable again (snapshot, workers, rebuild,
//   list page, undo step, and the start of the Killed.txt writer). The writer then runs on its
//   own thread; its remaining time is the counter killed_ms (the next run waits for it).
//   BM_FilterClickStrict20 and BM_FilterClickTolerant20 also time, in every iteration beside the
//   click, the plain pass: the same list read once on as many threads, and the bets the run keeps
//   (their flags worked out before) written into fresh chunks of the list's kind (reserved, as the
//   run's own are); plain_ms is its wall time and per_plain the click's wall time over it.
// BM_Naive*: the same conditions over the same list with the same number of threads, written
//   plainly: per bet its CastLine text as a std::string, the reds parsed back from it, and the
//   conditions tested through the plain metric functions; then the list split serially.
// BM_FilterWorkers*: the workers alone (marks and split) over the same list.
// cpu_ms: CPU time of every thread of the process per iteration (a figure the load of other
// programs on the machine changes less than the wall time); wall_per_cpu: the click's wall time
// over that CPU time (with the expression, the goal is at most 2 on an idle machine); load1: the
// load average when the benchmark ended.
// peak_MB: the process's peak resident memory since the benchmark started, the list included
// (run one benchmark alone with --benchmark_filter for its own figure).
#include "draws/DrawStore.h"
#include "draws/DrawTables.h"
#include "draws/Metrics.h"
#include "app/BetsAdapter.h"
#include "app/FilterRunAdapter.h"
#include "app/MainFrm.h"
#include "bets/CastItems.h"
#include "bets/CastListPanel.h"
#include "filter/FilterPass.h"
#include "filter/FilterRun.h"
#include "filter/UserSchemes.h"
#include "platform/Dialogs.h"
#include "platform/IniFile.h"
#include "platform/ProgramModule.h"
#include "platform/WorkerPool.h"
#include "filter_workload.h"
#include "shipped_folder.h"
#include "tests/support/process_memory.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <thread>

namespace {

// The same conditions as a snapshot, for the workers alone.
FilterSettings twentySettings(bool tolerant)
{
    const DrawTables& t = shippedTables();
    FilterSettings s;
    for (int n = 1; n <= 33; ++n)
        s.LastOmission[size_t(n)] = t.BallYL.back()[size_t(n)];
    for (int k = 1; k <= 6; ++k)
        s.LastReds[size_t(k)] = t.Balls.back()[size_t(k)];
    FilterChecks& c = s.Checks;
    c.ck_Filter_CanError = tolerant;
    s.Ranges["红球和值"] = {60, 140};
    s.Ranges["奇数个数"] = {1, 5};
    s.Ranges["区间一"] = {0, 4};
    s.Ranges["区间二"] = {0, 4};
    s.Ranges["区间三"] = {0, 4};
    s.Ranges["AC值"] = {4, 10};
    s.Ranges["最大间距"] = {4, 18};
    s.Ranges["最小间距"] = {1, 3};
    s.Ranges["间距和值"] = {16, 32};
    s.Ranges["尾数个数"] = {4, 6};
    s.Ranges["尾数和值"] = {10, 40};
    s.Ranges["自然连号组数"] = {0, 3};
    s.Ranges["自然连号个数"] = {0, 5};
    s.Ranges["重号个数"] = {0, 3};
    s.Ranges["热号个数"] = {0, 6};
    s.Ranges["号码散度"] = {4, 14};
    s.Ranges["号码偏度"] = {2, 10};
    for (int k = 1; k <= 6; ++k) {
        s.Positions[size_t(k)].ball = s.Positions[size_t(k)].position = true;
        s.RedPosMin[size_t(k)] = kPosMin[k];
        s.RedPosMax[size_t(k)] = kPosMax[k];
    }
    s.Positions[1].YL = true, s.RedYLMin[1] = kYL1Min, s.RedYLMax[1] = kYL1Max;
    return s;
}

// Peak memory of the process since resetPeakMemory(): the full-combination list (142 MB) and
// whatever the benchmark adds to it. Falls back to the peak since start where the reset is not
// available.
void reportMemory(benchmark::State& state)
{
    state.counters["peak_MB"] = peakMB();
}

// ---- the naive baseline ----------------------------------------------------------------------

// The CastLine text of a bet as a std::string.
std::string naiveLine(const Bet& b)
{
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02d-%02d-%02d-%02d-%02d-%02d+%02d", b.reds[0], b.reds[1], b.reds[2], b.reds[3],
                  b.reds[4], b.reds[5], b.blue);
    return std::string(buf);
}

struct NaiveContext {
    const DrawTables* tables = nullptr;
    int32_t nextIssue = 0;
    std::array<int, 34> omission{};
    bool tolerant = false;
};

// The number of failed tests (tolerant), or 1 / 2 (strict), of one text line.
int naiveMark(const NaiveContext& ctx, const std::string& line)
{
    int r[6];
    for (int k = 0; k < 6; ++k)
        r[k] = std::stoi(line.substr(size_t(3 * k), 2));
    const std::span<const int> reds(r, 6);
    int fails = 0;
    bool stop = false;
    auto test = [&](bool pass) {
        if (stop || pass)
            return;
        ++fails;
        if (!ctx.tolerant)
            stop = true;
    };
    for (int k = 1; k <= 6; ++k) {
        test(r[k - 1] >= kPosMin[k] && r[k - 1] <= kPosMax[k]);
        if (k == 1)
            test(ctx.omission[size_t(r[0])] >= kYL1Min && ctx.omission[size_t(r[0])] <= kYL1Max);
    }
    auto range = [&](int v, int lo, int hi) { test(v >= lo && v <= hi); };
    int sum = 0, endSum = 0, odd = 0, likes = 0, hot = 0, a1 = 0, a3 = 0;
    bool endSeen[10] = {};
    for (int v : r) {
        sum += v;
        endSum += v % 10;
        endSeen[v % 10] = true;
        odd += v % 2;
        likes += ctx.omission[size_t(v)] == 0;
        hot += ctx.omission[size_t(v)] >= 0 && ctx.omission[size_t(v)] <= 4;
        a1 += v <= 11;
        a3 += v >= 23;
    }
    int openEnds = 0;
    for (bool e : endSeen)
        openEnds += e;
    int linkPairs = 0;
    bool inLink[6] = {};
    for (int i = 0; i < 6; ++i)
        for (int j = i + 1; j < 6; ++j)
            if (std::abs(r[i] - r[j]) == 1) {
                ++linkPairs;
                inLink[i] = inLink[j] = true;
            }
    int linked = 0;
    for (bool l : inLink)
        linked += l;
    range(sum, 60, 140);
    range(endSum, 10, 40);
    range(openEnds, 4, 6);
    range(likes, 0, 3);
    range(odd, 1, 5);
    range(a1, 0, 4);
    range(6 - a1 - a3, 0, 4);
    range(a3, 0, 4);
    range(linked, 0, 5);
    range(linkPairs, 0, 3);
    range(CalcAC(reds), 4, 10);
    range(CalcDispersion1(reds), 4, 14);
    range(CalcSpaceSum(reds), 16, 32);
    range(CalcMinSpace(reds), 1, 3);
    range(CalcMaxSpace(reds), 4, 18);
    range(hot, 0, 6);
    range(CalcSetover(*ctx.tables, ctx.nextIssue, reds), 2, 10);
    if (ctx.tolerant)
        return fails;
    return fails ? 1 : 2;
}

void runNaive(benchmark::State& state, bool tolerant)
{
    CastItems& items = CastFullCombination();
    const DrawTables& t = shippedTables();
    NaiveContext ctx;
    ctx.tables = &t;
    ctx.nextIssue = t.Balls.back()[0] + 1;
    for (int n = 1; n <= 33; ++n)
        ctx.omission[size_t(n)] = t.BallYL.back()[size_t(n)];
    ctx.tolerant = tolerant;
    resetPeakMemory();
    size_t kept = 0;
    double cpu = 0;
    for (auto _ : state) {
        const double cpuBefore = ProcessCpuMs();
        const size_t n = items.size();
        std::vector<int32_t> marks(n);
        std::vector<std::thread> threads;
        for (const auto& [first, last] : FilterSlices(n))
            threads.emplace_back([&, first = first, last = last] {
                std::vector<Bet> part(last - first + 1);
                items.copyRange(first, last + 1, part.data());
                for (size_t i = first; i <= last; ++i)
                    marks[i] = naiveMark(ctx, naiveLine(part[i - first]));
            });
        for (std::thread& th : threads)
            th.join();
        std::vector<Bet> keptBets, removed;
        size_t i = 0;
        for (const auto& chunk : items.chunks())
            for (const Bet& b : *chunk) {
                const bool keep = tolerant ? (marks[i] >= kTolLow && marks[i] <= kTolHigh) : marks[i] != 1;
                (keep ? keptBets : removed).push_back(b);
                ++i;
            }
        kept = keptBets.size();
        benchmark::DoNotOptimize(removed.data());
        cpu += ProcessCpuMs() - cpuBefore;
    }
    state.counters["kept"] = double(kept);
    state.counters["cpu_ms"] = cpu / double(state.iterations());
    state.counters["threads"] = double(FilterSlices(items.size()).size());
    reportMemory(state);
}

void BM_NaiveStrict20(benchmark::State& state) { runNaive(state, false); }
void BM_NaiveTolerant20(benchmark::State& state) { runNaive(state, true); }

// ---- the plain pass --------------------------------------------------------------------------

// The floor of any pass that reads the list and writes the bets that stay: the list read once,
// one slice a thread (FilterSlices, on the program's pool), and each bet whose flag is set written
// into fresh chunks of the list's kind. Returns its wall time in milliseconds and the number of
// bets written (the chunks are freed after the time is taken).
std::pair<double, size_t> plainPass(const CastItems& items, const std::vector<uint8_t>& flags)
{
    QElapsedTimer clock;
    clock.start();
    const auto slices = FilterSlices(items.size());
    std::vector<std::vector<std::vector<Bet>>> out(slices.size());
    std::vector<size_t> written(slices.size(), 0);
    RunSlices(int(slices.size()), [&](int t, const std::atomic<bool>&) {
        const auto [first, last] = slices[size_t(t)];
        std::vector<Bet> chunk;
        size_t count = 0;
        size_t base = 0;
        for (const auto& c : items.chunks()) {
            const std::vector<Bet>& v = *c;
            if (base > last)
                break;
            if (base + v.size() > first) {
                const size_t from = std::max(first, base) - base, to = std::min(last + 1, base + v.size()) - base;
                for (size_t j = from; j < to; ++j) {
                    if (!flags[base + j])
                        continue;
                    if (chunk.size() == chunk.capacity()) {
                        if (!chunk.empty())
                            out[size_t(t)].push_back(std::move(chunk));
                        chunk = std::vector<Bet>();
                        chunk.reserve(std::min(CastItems::ChunkSize, last + 1 - (base + j)));
                    }
                    chunk.push_back(v[j]);
                    ++count;
                }
            }
            base += v.size();
        }
        if (!chunk.empty())
            out[size_t(t)].push_back(std::move(chunk));
        written[size_t(t)] = count;
    }, PoolWait{});
    const double ms = double(clock.nsecsElapsed()) / 1e6;
    size_t n = 0;
    for (size_t w : written)
        n += w;
    return {ms, n};
}

// The flags of the run of the twenty conditions over the list (1: the bet stays).
std::vector<uint8_t> keptFlags(const CastItems& items, bool tolerant)
{
    const FilterPlan plan(twentySettings(tolerant), shippedTables());
    FilterWorkResult r = RunFilterWorkers(plan, items, kTolLow, kTolHigh);
    return std::vector<uint8_t>(r.keptFlags.get(), r.keptFlags.get() + items.size());
}

// ---- the workers alone -----------------------------------------------------------------------

void runWorkers(benchmark::State& state, FilterSettings s)
{
    CastItems& items = CastFullCombination();
    const FilterPlan plan(s, shippedTables());
    resetPeakMemory();
    size_t kept = 0;
    double cpu = 0;
    for (auto _ : state) {
        const double cpuBefore = ProcessCpuMs();
        FilterWorkResult r = RunFilterWorkers(plan, items, kTolLow, kTolHigh);
        cpu += ProcessCpuMs() - cpuBefore;
        if (r.timedOutWorkers)
            state.SkipWithError("time-out");
        kept = r.keptCount;
        benchmark::DoNotOptimize(r.kept.data());
    }
    state.counters["kept"] = double(kept);
    state.counters["cpu_ms"] = cpu / double(state.iterations());
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(items.size()));
    reportMemory(state);
}

void BM_FilterWorkersStrict20(benchmark::State& state) { runWorkers(state, twentySettings(false)); }
void BM_FilterWorkersTolerant20(benchmark::State& state) { runWorkers(state, twentySettings(true)); }
void BM_FilterWorkersStrict20MaxLike(benchmark::State& state)
{
    FilterSettings s = twentySettings(false);
    s.Ranges["最多重号"] = {0, 5};
    runWorkers(state, s);
}

// ---- the button ------------------------------------------------------------------------------

// The user's schemes and one expression, stored in the program folder before the window starts.
void writeSchemes(const QString& appDir)
{
    HLTFilterList matrices{HLTFilter{}, BuiltInMatrixScheme()};
    WriteMatrixFile(MatrixFilePath(appDir), matrices, 1);
    ComAreaFilterList zones{ComAreaFilter{}, BuiltInZoneScheme()};
    WriteAreasFile(AreasFilePath(appDir), zones, 1);
    IniFile(ExpressionFilePath(appDir)).update([](IniDocument& d) {
        d.writeString("Expression", "Exp1", QString::fromUtf8("①+⑥"));
        d.writeString("Expression", "Name1", QString::fromUtf8("首尾"));
        d.writeInteger("Expression", "Used", 1);
    });
}

// Twenty conditions on the user's path with schemes, groups and lists: fourteen ranges, three
// scheme tests (行列图一 on row 1 of 常规矩阵, 行列图空行, 自定义分析一 on 金 of 五行分析), two
// 号码组合 lists and, when asked, the expression 首尾 (①+⑥ between 20 and 60).
void tickSchemeTwenty(FilterModel& m, bool expression)
{
    for (int i = 0; i < 14; ++i) {
        const Range& r = kRanges[i];
        m.setChecked(QString::fromLatin1(r.check), true);
        m.setText(QString::fromLatin1(r.minEdit), QString::number(r.lo));
        m.setText(QString::fromLatin1(r.maxEdit), QString::number(r.hi));
    }
    m.setChecked(QStringLiteral("ck_Filter_HLT1"), true);
    m.setIndex(QStringLiteral("CB_Filter_minHLT1"), 0);
    m.setIndex(QStringLiteral("CB_Filter_MaxHLT1"), 3);
    m.setChecked(QStringLiteral("ck_Filter_HLT_emptyH"), true);
    m.setText(QStringLiteral("ed_Filter_HLT_minEmptyH"), QStringLiteral("1"));
    m.setText(QStringLiteral("ed_Filter_HLT_maxEmptyH"), QStringLiteral("3"));
    m.setChecked(QStringLiteral("ck_Filter_ComArea1"), true);
    m.setIndex(QStringLiteral("CB_Filter_minComArea1"), 0);
    m.setIndex(QStringLiteral("CB_Filter_maxComArea1"), 2);
    m.setChecked(QStringLiteral("ck_Cfilter2"), true);
    m.setText(QStringLiteral("ED_Cfilter2"), QStringLiteral("1 5 9 13 17 21 25 29 33"));
    m.setText(QStringLiteral("ED_Filter_ComNos1"), QStringLiteral("0 1 2 3"));
    m.setChecked(QStringLiteral("ck_Cfilter3"), true);
    m.setText(QStringLiteral("ED_Cfilter3"), QStringLiteral("2 4 6 8 10 12"));
    m.setText(QStringLiteral("ED_Filter_ComNos2"), QStringLiteral("0 1 2"));
    if (expression) {
        m.setChecked(QStringLiteral("ck_Filter_Expression"), true);
        m.setChecked(QStringLiteral("ck_filter_Expression_between"), true);
        m.setText(QStringLiteral("ed_filter_minExpression"), QStringLiteral("20"));
        m.setText(QStringLiteral("ed_filter_maxExpression"), QStringLiteral("60"));
    }
}

void runClick(benchmark::State& state, bool tolerant, int schemes = 0)
{
    // The plain pass beside the click (the twenty conditions only).
    std::vector<uint8_t> flags;
    if (!schemes)
        flags = keptFlags(CastFullCombination(), tolerant);
    double plainMs = 0;
    size_t plainKept = 0;
    ScriptedDialogsGuard dialogs;
    ShippedFolder folder;
    if (schemes) writeSchemes(folder.path());
    TMainFrm w(folder.path());
    startMainWindow(w);
    QApplication::processEvents();
    if (schemes) tickSchemeTwenty(w.filterModel(), schemes == 2);
    else TickTwentyConditions(w.filterModel(), tolerant);
    CastFullCombination();
    resetPeakMemory();
    double killedMs = 0, cpu = 0, wall = 0;
    size_t kept = 0;
    for (auto _ : state) {
        state.PauseTiming();
        w.castItems() = CastFullCombination();   // shares the chunks: as after a cast
        w.castHistories().StartCastHistory(w.castItems());
        w.bets().showCastList();
        QApplication::processEvents();
        state.ResumeTiming();

        const double cpuBefore = ProcessCpuMs();
        QElapsedTimer clicked;
        clicked.start();
        w.filterRun().Btn_FilterClick();
        QApplication::processEvents();   // the list painted, the window taking input
        wall += double(clicked.nsecsElapsed()) / 1e6;
        cpu += ProcessCpuMs() - cpuBefore;   // the writer's first moments included

        state.PauseTiming();
        QElapsedTimer writer;
        writer.start();
        w.filterRun().killedFile().wait();
        killedMs = double(writer.nsecsElapsed()) / 1e6;
        kept = w.castItems().size();
        if (!flags.empty()) {
            const auto [ms, n] = plainPass(CastFullCombination(), flags);
            plainMs += ms;
            plainKept = n;
            if (plainKept != kept)
                state.SkipWithError("the plain pass kept other bets than the run");
        }
        if (!dialogs->shown.empty() || !w.isEnabled() || w.castHistories().stageCount() != 2)
            state.SkipWithError("the run did not end as expected");
        state.ResumeTiming();
    }
    state.counters["kept"] = double(kept);
    state.counters["killed_ms"] = killedMs;
    state.counters["cpu_ms"] = cpu / double(state.iterations());
    // The click's wall time over the CPU time of every thread: well below 1 while the workers
    // share the work, above 1 while the run waits for something other than its own work.
    state.counters["wall_per_cpu"] = cpu > 0 ? wall / cpu : 0;
    if (!flags.empty()) {
        state.counters["plain_ms"] = plainMs / double(state.iterations());
        state.counters["per_plain"] = plainMs > 0 ? wall / plainMs : 0;
    }
    state.counters["load1"] = LoadAverage();
    reportMemory(state);
    w.settings().ExitBoxShow = "1";
    w.close();
}

void BM_FilterClickStrict20(benchmark::State& state) { runClick(state, false); }
void BM_FilterClickTolerant20(benchmark::State& state) { runClick(state, true); }
// 过滤 to the window usable again, with the scheme, group and list conditions.
void BM_FilterClickSchemes20(benchmark::State& state) { runClick(state, false, 1); }
void BM_FilterClickSchemes20Expression(benchmark::State& state) { runClick(state, false, 2); }

}  // namespace

BENCHMARK(BM_FilterClickStrict20)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(BM_NaiveStrict20)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);
BENCHMARK(BM_FilterClickTolerant20)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(BM_NaiveTolerant20)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);
BENCHMARK(BM_FilterWorkersStrict20)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(BM_FilterWorkersTolerant20)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(BM_FilterClickSchemes20)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(BM_FilterClickSchemes20Expression)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_FilterWorkersStrict20MaxLike)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    SetProgramModuleFolder(QStringLiteral(CORVANE_PROGRAM_DIR));
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
