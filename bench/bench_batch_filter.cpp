// The batch number-group filter and the condition check, measured from the click to the window
// usable again (see each benchmark's note):
//  - 过滤 of the batch window with 50 number-group conditions over the 1,107,568 red combinations
//    (one blue) and over the full combination (17,721,088 bets), strict; the list is put back
//    between runs. The conditions keep most bets, so every bet meets most of the 50 tests.
//  - the same 过滤 of the batch window beside the filter tab's 过滤, in the real main window, per
//    bet and condition, with their ratio.
//  - 校验 of the condition-check window: a file with all 86 conditions switched on (scheme
//    conditions included) against one draw of the shipped history, click → grid filled.
#include "tests/filter/fake_filter_run_host.h"
#include "tests/support/draw_tables.h"

#include "app/BetsAdapter.h"
#include "app/FilterRunAdapter.h"
#include "app/MainFrm.h"
#include "filter/BatchFilterFrm.h"
#include "filter/FilterModel.h"
#include "filter/ConditionCheckFrm.h"
#include "platform/Dialogs.h"
#include "platform/GridModel.h"
#include "platform/GridView.h"
#include "platform/TextFile.h"
#include "bench_main.h"
#include "filter_workload.h"
#include "shipped_folder.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <random>

namespace {

void settle()
{
    QApplication::sendPostedEvents();
    QApplication::processEvents();
}

// The main window as the batch window and the check window see it, over the shipped history.
void useShippedHistory(FakeFilterRunHost& h)
{
    h.tables = shippedTables();
    h.issueList.clear();
    for (const BallRow& b : h.tables.Balls)
        h.issueList << QString::number(b[0]);
}

std::vector<Bet> combinations(int blues)
{
    std::vector<Bet> out;
    out.reserve(size_t(1107568) * size_t(blues));
    int r[6];
    for (r[0] = 1; r[0] <= 28; ++r[0])
        for (r[1] = r[0] + 1; r[1] <= 29; ++r[1])
            for (r[2] = r[1] + 1; r[2] <= 30; ++r[2])
                for (r[3] = r[2] + 1; r[3] <= 31; ++r[3])
                    for (r[4] = r[3] + 1; r[4] <= 32; ++r[4])
                        for (r[5] = r[4] + 1; r[5] <= 33; ++r[5])
                            for (int b = 1; b <= blues; ++b) {
                                Bet x;
                                for (int k = 0; k < 6; ++k)
                                    x.reds[size_t(k)] = uint8_t(r[k]);
                                x.blue = uint8_t(b);
                                out.push_back(x);
                            }
    return out;
}

void runBatch(benchmark::State& state, int blues)
{
    ScriptedDialogsGuard dlg;
    FakeFilterRunHost h;
    QDir().mkpath(h.dir.path() + "/temp");
    useShippedHistory(h);
    const CastItems full(combinations(blues));
    h.items = full;
    h.history.StartCastHistory(h.items);
    auto* w = new TComAreaFilterFrm(h);
    w->setConditions(FiftyBatchConditions());
    w->show();
    settle();
    auto* filter = w->findChild<QPushButton*>("Btn_filter");
    size_t kept = 0;
    for (auto _ : state) {
        filter->click();
        settle();
        state.PauseTiming();
        kept = h.items.size();
        h.items = full;
        state.ResumeTiming();
    }
    state.counters["bets"] = double(full.size());
    state.counters["kept"] = double(kept);
    w->close();
    h.killedFile().wait();
    if (!dlg->shown.empty())
        state.SkipWithError(dlg->shown.front().text.toStdString().c_str());
}

void BM_BatchFilter50_RedCombinations(benchmark::State& state) { runBatch(state, 1); }
void BM_BatchFilter50_FullCombination(benchmark::State& state) { runBatch(state, 16); }

// 批量过滤 against 过滤 in the real main window, over the full combination (17,721,088 bets), each
// from its click to the window usable again: the batch window (opened from the bet list's menu)
// with the fifty conditions, strict, then the filter tab's 过滤 with its twenty conditions, strict,
// in the same iteration. Counters: the time of each per bet and condition (ns), their ratio
// (batch / filter; the goal is at most 1.5), the CPU time of each (every thread), the load.
void BM_BatchFilter50VsFilter20_PerBetAndCondition(benchmark::State& state)
{
    ScriptedDialogsGuard dialogs;
    ShippedFolder folder;
    QDir().mkpath(folder.path() + "temp");
    TMainFrm w(folder.path());
    startMainWindow(w);
    settle();
    TickTwentyConditions(w.filterModel(), false);
    const std::vector<BatchCondition> fifty = FiftyBatchConditions();
    const CastItems& full = FullCombination();
    const double bets = double(full.size());
    auto freshList = [&] {
        w.castItems() = full;   // shares the chunks: as after a cast
        w.castHistories().StartCastHistory(w.castItems());
        w.bets().showCastList();
        settle();
    };
    double batchMs = 0, filterMs = 0, batchCpu = 0, filterCpu = 0;
    size_t batchKept = 0, filterKept = 0;
    for (auto _ : state) {
        state.PauseTiming();
        freshList();
        TComAreaFilterFrm* batch = w.filterRun().openBatchFilter();
        batch->setConditions(fifty);
        auto* batchFilter = batch->findChild<QPushButton*>("Btn_filter");
        settle();
        state.ResumeTiming();

        double cpu = ProcessCpuMs();
        QElapsedTimer clicked;
        clicked.start();
        batchFilter->click();
        settle();
        batchMs += double(clicked.nsecsElapsed()) / 1e6;
        batchCpu += ProcessCpuMs() - cpu;

        state.PauseTiming();
        w.filterRun().killedFile().wait();
        batchKept = w.castItems().size();
        batch->close();
        settle();
        freshList();
        state.ResumeTiming();

        cpu = ProcessCpuMs();
        clicked.restart();
        w.filterRun().Btn_FilterClick();
        settle();
        filterMs += double(clicked.nsecsElapsed()) / 1e6;
        filterCpu += ProcessCpuMs() - cpu;

        state.PauseTiming();
        w.filterRun().killedFile().wait();
        filterKept = w.castItems().size();
        if (!dialogs->shown.empty() || !w.isEnabled() || batchKept == 0 || batchKept == full.size())
            state.SkipWithError("a run did not end as expected");
        state.ResumeTiming();
    }
    const double n = double(state.iterations());
    const double batchNs = batchMs / n * 1e6 / (bets * 50), filterNs = filterMs / n * 1e6 / (bets * 20);
    state.counters["batch_ns"] = batchNs;
    state.counters["filter_ns"] = filterNs;
    state.counters["ratio"] = filterNs > 0 ? batchNs / filterNs : 0;
    state.counters["batch_ms"] = batchMs / n;
    state.counters["filter_ms"] = filterMs / n;
    state.counters["batch_cpu_ms"] = batchCpu / n;
    state.counters["filter_cpu_ms"] = filterCpu / n;
    state.counters["batch_kept"] = double(batchKept);
    state.counters["filter_kept"] = double(filterKept);
    state.counters["load1"] = LoadAverage();
    w.settings().ExitBoxShow = "1";
    w.close();
}

// The check window over the shipped history, with a 6 x 6 matrix scheme 方阵 and a zone scheme
// 方阵 whose zone "1" holds 1 … 7: the scheme conditions of the file find what they name.
struct CheckHost : FakeFilterRunHost {
    CheckHost()
    {
        useShippedHistory(*this);
        owner = nullptr;
        HLTFilter m;
        m.Name = "方阵";
        m.RowCount = m.ColCount = 6;
        for (int n = 1; n <= 33; ++n) {
            m.Row[size_t(n)] = (n - 1) / 6 + 1;
            m.Col[size_t(n)] = (n - 1) % 6 + 1;
        }
        matrices.push_back(m);
        ComAreaFilter z;
        z.Name = "方阵";
        z.AreaCount = 1;
        z.AreaName[1] = "1";
        z.AreaNos[1] = "1 2 3 4 5 6 7";
        zones.push_back(z);
    }
};

// Every section of the condition file switched on, each with every key any section reads.
QStringList allConditionsOn()
{
    const QStringList keys = {
        "启用=Yes", "最小=0", "最大=1000", "除数=1", "余数=0", "区数=4", "区间=1", "遗漏值=1", "期数=3", "方案=方阵", "行=1",
        "列=--", "号码=1 2 3 4 5", "个数=0 1 2", "保留值=1 2 3 4 5 6 7 8", "方法=1", "余数比=123", "模式=111", "组合一=1 2",
        "组合二=32 33", "号码一=1", "号码二=2", "号码三=3", "号码四=4", "号码五=5", "号码六=6", "尾数一=1", "尾数二=", "尾数三=",
        "尾数=1", "条件一=Yes", "条件二=Yes", "条件三=Yes", "过滤和值=1", "和值列表=0 1 2 3 4 5 6 7 8 9 10", "过滤尾数=1",
        "尾数列表=0 1 2", "使用质数过滤=Yes", "质数过滤=0", "使用奇偶过滤=Yes", "奇数过滤=0", "使用余数过滤=Yes",
        "使用遗漏过滤=Yes", "最小遗漏=0", "最大遗漏=100", "使用振幅过滤=Yes", "最小振幅=0", "最大振幅=33", "使用定位过滤=Yes",
        "最小红球=1", "最大红球=33", "使用自定位=Yes", "自定位号码=1 2 3 4 5 6 7 8 9 10"};
    QStringList lines;
    for (const SectionDef& s : FilterCatalogue::sections()) {
        lines << "[" + s.name + "]";
        lines << keys;
    }
    return lines;
}

void BM_CheckAllConditionsOneDraw(benchmark::State& state)
{
    ScriptedDialogsGuard dlg;
    QTemporaryDir dir;
    const QString path = dir.filePath("all.txt");
    writeTextLines(path, allConditionsOn());
    CheckHost h;
    TFilterchkFrm w(h);
    w.findChild<QLineEdit*>("Edit1")->setText(path);
    w.show();
    settle();
    auto* check = w.findChild<QPushButton*>("BitBtn2");
    for (auto _ : state) {
        check->click();
        settle();
    }
    state.counters["rows"] = w.findChild<GridView*>("ExtStringGrid1")->model()->rowCount() - 1;
    if (!dlg->shown.empty())
        state.SkipWithError(dlg->shown.front().text.toStdString().c_str());
}

BENCHMARK(BM_BatchFilter50_RedCombinations)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_BatchFilter50_FullCombination)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);
BENCHMARK(BM_BatchFilter50VsFilter20_PerBetAndCondition)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_CheckAllConditionsOneDraw)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return runBenchmarks<QApplication>(argc, argv);
}
