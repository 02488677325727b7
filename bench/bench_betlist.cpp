// Bet-list files, prize check and red count on the full combination of 33 reds x 16 blues
// (17,721,088 bets), and the analysis window's work on 5000 bets.
//
// Save: the whole list written to a file in a temporary folder (to the page cache; the _Synced
// variant also waits for the data on disk). Load: the file read, every line checked and the list
// filled. Prize check and red count: the counts the windows show.
#include "bets/BetAnalysis.h"
#include "bets/BetFiles.h"
#include "bets/DetailCastListFrm.h"
#include "draws/DrawStore.h"
#include "bets/CastGen.h"
#include "bets/ListTools.h"
#include "bets/PrizeCheck.h"
#include "app/BetsAdapter.h"
#include "app/MainFrm.h"
#include "bets/BetListCommands.h"
#include "bets/CastListPanel.h"
#include "platform/Dialogs.h"
#include "shipped_folder.h"
#include "tests/support/draw_tables.h"
#include "bench_main.h"
#include "tests/support/process_memory.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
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

// 保存 and 载入 of the main window with the full combination as the list, measured the way the
// user waits: from the command (the file dialog and the overwrite question answered at once) to
// the window taking input again, the list shown. 保存 writes every byte before it returns; the
// sync to disk and the rename follow on a thread of their own, then the success text: the
// counter saved_ms is the time from the command to the file in place (the next 保存 waits for it).
// Goal: 0.5 s each, the file's bytes as before.
//
// 载入 reads the file over a list that already holds the full combination (as 载入 again does).
// Its baseline, measured in the same run before each command, is reading the file's bytes (in
// 4 MB blocks into one buffer, from the page cache as the command reads them): read_ms, and
// load_to_read the command's time over it. growth_MB is how far the process's resident memory
// rose above what it was before the command (its peak, VmHWM, reset just before), list_MB the
// size of the list the file holds, and growth_to_goal growth_MB over the goal of list_MB + 128 MB
// (at most 1). Goal: growth within the list's own size and 128 MB, the time unchanged or better.
double readBytesMs(const QString& path)
{
    QElapsedTimer t;
    t.start();
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return -1;
    QByteArray block(4 << 20, Qt::Uninitialized);
    qint64 total = 0;
    for (qint64 n; (n = f.read(block.data(), block.size())) > 0;)
        total += n;
    benchmark::DoNotOptimize(total);
    return double(t.nsecsElapsed()) / 1e6;
}

void runListCommand(benchmark::State& state, bool save)
{
    ScriptedDialogsGuard dialogs;
    ShippedFolder folder;
    TMainFrm w(folder.path());
    startMainWindow(w);
    QApplication::processEvents();
    const QString path = folder.path() + "full.txt";
    SaveBetList(path, fullList());
    const qint64 bytes = QFileInfo(path).size();
    double savedMs = 0, readMs = 0, commandMs = 0, growthMB = 0;
    // 保存 or 载入... of the list's popup menu
    QAction* command = w.findChild<QAction*>(save ? QStringLiteral("PopM_ListSave") : QStringLiteral("PopM_ListOpen"));
    for (auto _ : state) {
        state.PauseTiming();
        w.castItems() = fullList();
        w.bets().castPanel()->ShowCastList();
        QApplication::processEvents();
        dialogs->shown.clear();
        dialogs->fileAnswers.push_back({true, path, 1});
        if (save)
            dialogs->messageAnswers.push_back(BtnYes);   // 是否覆盖已经存在的文件？
        else
            readMs += readBytesMs(path);
        const double before = residentMB();
        resetPeakMemory();
        QElapsedTimer committed;
        committed.start();
        state.ResumeTiming();

        command->trigger();
        QApplication::processEvents();   // the list painted, the window taking input

        state.PauseTiming();
        commandMs += double(committed.nsecsElapsed()) / 1e6;
        growthMB = std::max(growthMB, peakMB() - before);
        w.bets().listCommands()->waitForSave();
        savedMs = double(committed.nsecsElapsed()) / 1e6;
        const bool ok = save ? !dialogs->shown.empty() && dialogs->shown.back().text == QStringLiteral("投注列表保存成功!")
                             : dialogs->shown.empty() && w.castItems().size() == fullList().size();
        if (!ok || QFileInfo(path).size() != bytes || !w.isEnabled())
            state.SkipWithError("the command did not end as expected");
        state.ResumeTiming();
    }
    if (save) {
        state.counters["saved_ms"] = savedMs;
    } else {
        const double listMB = double(fullList().size() * sizeof(Bet)) / (1024.0 * 1024.0);
        state.counters["read_ms"] = readMs / double(state.iterations());
        state.counters["load_to_read"] = readMs > 0 ? commandMs / readMs : 0;
        state.counters["growth_MB"] = growthMB;
        state.counters["list_MB"] = listMB;
        state.counters["growth_to_goal"] = growthMB / (listMB + 128);
    }
    state.counters["bets"] = double(fullList().size());
    w.settings().ExitBoxShow = "1";
    w.close();
}

void BM_SaveClickFullList(benchmark::State& state) { runListCommand(state, true); }
BENCHMARK(BM_SaveClickFullList)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

void BM_LoadClickFullList(benchmark::State& state) { runListCommand(state, false); }
BENCHMARK(BM_LoadClickFullList)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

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

// 5000 bets of the full combination, spread over it, and the shipped history.
const CastItems& list5000()
{
    static const CastItems items = [] {
        std::vector<Bet> bets;
        const CastItems& full = fullList();
        for (size_t i = 0; i < 5000; ++i)
            bets.push_back(full.at(i * (full.size() / 5000)));
        return CastItems(std::move(bets));
    }();
    return items;
}

// From the command to the window ready to show (grid filled, controls made).
void BM_AnalysisWindowOpen5000(benchmark::State& state)
{
    for (auto _ : state) {
        TdetailCastListFrm w(list5000(), shippedTables(), {QStringLiteral("6"), QStringLiteral("2"), QStringLiteral("6")},
                             {}, nullptr);
        benchmark::DoNotOptimize(w.ESG_Detail.rowCount());
    }
    state.counters["draws"] = double(shippedTables().drawCount());
}
BENCHMARK(BM_AnalysisWindowOpen5000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_AnalysisGroup5000(benchmark::State& state)
{
    const BetGroupId id = BetGroupId(state.range(0));
    BetAnalysisContext ctx;
    ctx.draws = &shippedTables();
    ctx.numberGroup = {1, 5, 9, 13, 17, 21};
    ctx.hotCold = ClassifyHotCold(shippedTables(), shippedTables().Balls.back()[0] + 1, 6, 2, 6);
    for (auto _ : state) {
        state.PauseTiming();
        GridModel grid;
        FillBaseGrid(grid, list5000().toVector());
        state.ResumeTiming();
        ShowBetGroup(grid, id, ctx, {});
    }
}
BENCHMARK(BM_AnalysisGroup5000)->DenseRange(0, BetGroupCount - 1)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_AnalysisSort5000(benchmark::State& state)
{
    GridModel grid;
    FillBaseGrid(grid, list5000().toVector());
    BetAnalysisContext ctx;
    ctx.draws = &shippedTables();
    for (int i = 0; i < 8; ++i)
        ShowBetGroup(grid, BetGroupId(i), ctx, {});
    bool asc = false;
    for (auto _ : state) {
        SortGridRows(grid, 3, true, asc);
        asc = !asc;
    }
    state.counters["columns"] = grid.colCount();
}
BENCHMARK(BM_AnalysisSort5000)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return runBenchmarks<QApplication>(argc, argv);
}
