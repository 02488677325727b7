// 号码分析 in the real main window, measured as the user waits: from a click on the range label
// 全部 (or on a group's box) until the window has repainted and is usable again. The figure is
// the CPU time of the GUI thread (cpu_ms; the load of other programs changes it less than the
// wall time), each beside a baseline measured in the same run, their ratio a counter:
//
// BM_RangeChangeAllGroups/3515: every box but 任意导入数据 ticked, over the shipped history, measured
//   from the second range change after the ticks on (the first builds the columns in another
//   order); baseline: the same click with no box ticked (bare_ms); ratio = cpu_ms / bare_ms.
// BM_RangeChangeAllGroups/35000: the same over 35,000 made-up draws; baseline: the figure over the
//   shipped history (3,515 draws) measured first in the same run (the median of three range
//   changes); growth = cpu_ms / that figure (linear growth would be about 10).
// BM_TickGroup/<box>: one box ticked on the bare grid of the shipped history (its columns built
//   and filled); baseline and ratio as for the range change.
// faults: the page faults the process took per measured click (fresh pages the click touched).
// peak_MB: the process's peak resident memory so far.
#include "bench_main.h"
#include "shipped_folder.h"
#include "tests/support/named_control.h"
#include "tests/support/process_memory.h"

#include "analysis/NumberAnalysisTab.h"
#include "app/AnalysisAdapter.h"
#include "draws/TabWidgets.h"
#include "platform/Dialogs.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTabWidget>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <time.h>

namespace {

double threadCpuMs()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// The main window over a folder of these draws, 号码分析 in sight, a zone scheme, a matrix scheme,
// an expression and a number group ready for their boxes.
class AnalysisWindow {
public:
    explicit AnalysisWindow(const std::vector<BallRow>& draws) : folder_(draws), w_(folder_.path())
    {
        startMainWindow(w_);
        w_.dailyCheckTimer().stop();
        w_.resize(1366, 740);
        QWidget* sheet = w_.findChild<QWidget*>(QStringLiteral("TabS_Main5"));
        for (int i = 0; i < mainPages(w_)->count(); ++i)
            if (mainPages(w_)->widget(i)->isAncestorOf(sheet))   // the page that holds (and scrolls) the sheet
                mainPages(w_)->setCurrentIndex(i);
        tab_ = w_.analysis().tab();   // made when its sheet is first shown
        ZoneSchemeData z;
        z.name = QStringLiteral("四区");
        z.areaCount = 4;
        z.areaNos = {QString(), "1-8", "9-16", "17-24", "25-33"};
        tab_->setZoneSchemes({z}, 0);
        MatrixSchemeData m;
        m.name = QStringLiteral("矩阵");
        m.rowCount = 5;
        m.colCount = 7;
        for (int x = 1; x <= 33; ++x) {
            m.row[size_t(x)] = (x - 1) / 7 + 1;
            m.col[size_t(x)] = (x - 1) % 7 + 1;
        }
        tab_->setMatrixSchemes({m}, 0);
        tab_->setExpressions({QStringLiteral("和")}, {QStringLiteral("①+②+③+④+⑤+⑥+<AC>-⑴%3")}, 0);
        tab_->findChild<QLineEdit*>(QStringLiteral("ed_AnalysisList"))->setText(QStringLiteral("1 2 3 4 5 6 7 8"));
        tab_->findChild<QLineEdit*>(QStringLiteral("ED_AnalysisList2"))->setText(QStringLiteral("33"));
        for (RangeLabel* l : w_.findChildren<RangeLabel*>(QStringLiteral("Label40")))
            if (tab_->parentWidget()->isAncestorOf(l))
                all_ = l;
        QApplication::processEvents();
    }

    // One click on 全部 until the window has repainted: the GUI thread's CPU milliseconds.
    double rangeChange()
    {
        const double t0 = threadCpuMs();
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), all_->mapToGlobal(QPointF(2, 2)), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(all_, &press);
        QApplication::processEvents();
        return threadCpuMs() - t0;
    }
    double medianRangeChange(int times)
    {
        std::vector<double> v;
        for (int i = 0; i < times; ++i)
            v.push_back(rangeChange());
        return median(v);
    }
    // A click on the box until the window has repainted.
    double click(GroupId id)
    {
        QCheckBox* box = tab_->findChild<QCheckBox*>(QString::fromLatin1(groupInfo(id).box));
        const double t0 = threadCpuMs();
        box->click();
        QApplication::processEvents();
        return threadCpuMs() - t0;
    }
    void tickAll()
    {
        for (const GroupInfo& info : GroupCatalogue())
            if (info.id != GroupId::Custom && !box(info.id)->isChecked())
                click(info.id);
    }
    QCheckBox* box(GroupId id) const { return tab_->findChild<QCheckBox*>(QString::fromLatin1(groupInfo(id).box)); }
    bool complete() const { return all_ != nullptr; }

private:
    ShippedFolder folder_;
    TMainFrm w_;
    NumberAnalysisTab* tab_ = nullptr;
    RangeLabel* all_ = nullptr;
};

void BM_RangeChangeAllGroups(benchmark::State& state)
{
    const int draws = int(state.range(0));
    double baseline = 0;
    std::unique_ptr<AnalysisWindow> win;
    if (draws == shippedTables().drawCount()) {
        win = std::make_unique<AnalysisWindow>(shippedDraws());
        baseline = win->medianRangeChange(5);   // bare: no box ticked
        win->tickAll();
        win->rangeChange();
    } else {
        {
            AnalysisWindow shipped(shippedDraws());
            shipped.tickAll();
            baseline = shipped.medianRangeChange(3);
        }
        win = std::make_unique<AnalysisWindow>(madeUpDraws(draws));
        win->tickAll();
        win->rangeChange();
    }
    if (!win->complete()) {
        state.SkipWithError("no 全部 label");
        return;
    }
    double total = 0;
    const long long faultsBefore = minorPageFaults();
    for (auto _ : state) {
        const double ms = win->rangeChange();
        state.SetIterationTime(ms / 1e3);
        total += ms;
    }
    const double cpu = total / double(state.iterations());
    state.counters["cpu_ms"] = cpu;
    state.counters["faults"] = double(minorPageFaults() - faultsBefore) / double(state.iterations());
    if (draws == shippedTables().drawCount()) {
        state.counters["bare_ms"] = baseline;
        state.counters["ratio"] = baseline > 0 ? cpu / baseline : 0;
    } else {
        state.counters["shipped_ms"] = baseline;
        state.counters["growth"] = baseline > 0 ? cpu / baseline : 0;
    }
    state.counters["peak_MB"] = maxResidentMB();
}
BENCHMARK(BM_RangeChangeAllGroups)->Arg(3515)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RangeChangeAllGroups)->Arg(35000)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

// One box ticked on the bare grid: the box is unticked and 全部 clicked again (its columns gone)
// before each measured click.
void BM_TickGroup(benchmark::State& state)
{
    const GroupId id = static_cast<GroupId>(state.range(0));
    AnalysisWindow win(shippedDraws());
    const double bare = win.medianRangeChange(5);
    double total = 0;
    for (auto _ : state) {
        if (win.box(id)->isChecked())
            win.click(id);
        win.rangeChange();
        const double ms = win.click(id);
        state.SetIterationTime(ms / 1e3);
        total += ms;
    }
    const double cpu = total / double(state.iterations());
    state.counters["cpu_ms"] = cpu;
    state.counters["bare_ms"] = bare;
    state.counters["ratio"] = bare > 0 ? cpu / bare : 0;
    state.SetLabel(groupInfo(id).box);
}
BENCHMARK(BM_TickGroup)
    ->Arg(int(GroupId::Like))
    ->Arg(int(GroupId::Div))
    ->Arg(int(GroupId::Area))
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    return runBenchmarks<QApplication>(argc, argv);
}
