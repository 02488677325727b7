// The chart windows and tabs over the shipped draw history (3,515 draws), measured the way the
// user waits for them: a detail chart window opening on 全部, the trend tab after a reload and
// per page step, the blue-ball pages on 全部, and the integer-series window opening with its
// stored options applied.
#include "bench_main.h"

#include <benchmark/benchmark.h>

#include "charts/BlueChartPages.h"
#include "charts/ChartBox.h"
#include "charts/ChartKinds.h"
#include "charts/ChartsHost.h"
#include "charts/DetailChartFrm.h"
#include "charts/DetailIntegerFrm.h"
#include "charts/TrendTab.h"
#include "draws/BlueBallTab.h"
#include "draws/DrawsHost.h"
#include "platform/BusyGuard.h"
#include "platform/GridModel.h"
#include "tests/support/draw_tables.h"
#include "platform/FileDialogState.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QTabWidget>
#include <QScrollBar>
#include <QStringListModel>
#include <QTemporaryDir>

namespace {

// Stands in for the main window, so the tabs can be built without one. It answers both host
// interfaces with one object: the draws come from shippedTables(), and the settings, busy state
// and dialog state are plain members that start fresh in each benchmark function. The remaining
// queries give empty, false or null answers, and picks and status texts are dropped.
class BenchHost : public ChartsHost, public DrawsHost {
public:
    const DrawTables& drawTables() const override { return shippedTables(); }
    bool startingUp() const override { return false; }
    FileDialogState& fileDialogState() override { return dialogState; }
    FileDialogState dialogState;   // the main window's dialogs
    void setStatus(const QString&) override {}
    QWidget* mainWindow() const override { return &window; }
    QString appDir() const override { return QString(); }
    MainSettings& settings() override { return main; }
    // A reference has to be returned and there is no database here, so a benchmark that reaches
    // this ends the process instead of reporting a time.
    DrawDatabase& drawDatabase() override { std::abort(); }
    QStringList issues() const override { return {}; }
    QStringList selectedIssues() const override { return {}; }
    QString url(int) const override { return {}; }
    BusyState& busyState() override { return busy; }
    std::optional<QStringList> zoneSchemeZones(int) const override { return std::nullopt; }
    bool redPicked(int) const override { return false; }
    bool bluePicked(int) const override { return false; }
    void pickRed(int, bool) override {}
    void pickBlue(int, bool) override {}
    void showOmissionDetail(bool, int) override {}
    void LoadBallsFromDB() override {}
    void terminateProgram() override {}
    void endProgram() override {}
    void showPageStrip(bool) override {}
    // mutable because mainWindow() is const but hands out a non-const pointer.
    mutable QWidget window;
    MainSettings main;
    BusyState busy;
};

// Every kind's computation over the whole history (the logic alone).
void BM_ChartKindCompute(benchmark::State& state)
{
    const DrawTables& t = shippedTables();
    const int kind = static_cast<int>(state.range(0));
    GridModel grid;
    for (auto _ : state) {
        // Draw indexes count from 0 and the last one is included, hence drawCount() - 1. The same
        // grid is passed in every iteration, so its construction is not timed.
        ChartKindResult r = ComputeChartKind(kind, t, 0, t.drawCount() - 1, 518, 500, grid);
        benchmark::DoNotOptimize(r.series.size());
    }
}
BENCHMARK(BM_ChartKindCompute)->DenseRange(1, 43)->Unit(benchmark::kMillisecond);

// A detail chart window of the kind, opened and computed on 全部, then drawn once.
void BM_DetailChartOpenAll(benchmark::State& state)
{
    const DrawTables& t = shippedTables();
    const int kind = static_cast<int>(state.range(0));
    QWidget owner;
    for (auto _ : state) {
        auto* w = new TshowDetailFrm(t, kind, &owner);
        w->show();
        w->Label54Click(0);
        QApplication::processEvents();
        // grab() renders the window into a pixmap, so a full drawing is timed even if the event
        // loop delivered no paint.
        w->grab();
        // Deleted inside the timed loop: the figure includes tearing the window down, and windows
        // do not pile up under the owner.
        delete w;
    }
}
BENCHMARK(BM_DetailChartOpenAll)->DenseRange(1, 43)->Unit(benchmark::kMillisecond);

// The tab is built and shown once before the loop, so only the redraw and its rendering are timed.
void BM_TrendTabRedraw(benchmark::State& state)
{
    BenchHost host;
    TrendTab tab(host);
    tab.resize(1000, 700);
    tab.show();
    for (auto _ : state) {
        tab.DrawLineCharts();
        QApplication::processEvents();
        tab.grab();
    }
}
BENCHMARK(BM_TrendTabRedraw)->Unit(benchmark::kMillisecond);

void BM_TrendTabPageStep(benchmark::State& state)
{
    BenchHost host;
    TrendTab tab(host);
    tab.resize(1000, 700);
    tab.show();
    // Drawn before the scroll bar is read, so the steps start from the range this draw leaves.
    tab.DrawLineCharts();
    auto* scroll = tab.findChild<QScrollBar*>(QStringLiteral("ScrollBar1"));
    int pos = scroll->maximum();
    for (auto _ : state) {
        // Steps back 30 positions at a time and jumps to the end again once 30 or fewer are left.
        // With a maximum of 100 the positions run 70, 40, 10, 100, so each step moves the bar;
        // setting an unchanged value would emit no signal.
        pos = pos > 30 ? pos - 30 : scroll->maximum();
        scroll->setValue(pos);
        QApplication::processEvents();
        tab.grab();
    }
}
BENCHMARK(BM_TrendTabPageStep)->Unit(benchmark::kMillisecond);

void BM_BlueTabAll(benchmark::State& state)
{
    BenchHost host;
    BlueBallTab tab(host);
    BlueChartPages pages(host, tab);
    tab.resize(1000, 700);
    tab.show();
    QStringList issueList;
    // One entry per draw in table order, so index 0 is the first draw and size() - 1 the last.
    for (const BallRow& b : shippedTables().Balls)
        issueList << QString::number(b[0]);
    QStringListModel issues(issueList);
    // Set before the indexes below are chosen, since they count entries of this list.
    tab.setIssueModel(&issues);
    // The whole history, the charts' page in sight.
    tab.findChild<QComboBox*>(QStringLiteral("CB_BlueStart"))->setCurrentIndex(0);
    tab.findChild<QComboBox*>(QStringLiteral("CB_BlueEnd"))->setCurrentIndex(static_cast<int>(issueList.size()) - 1);
    tab.findChild<QTabWidget*>(QStringLiteral("PageCtrl_blue"))->setCurrentIndex(0);
    for (auto _ : state) {
        // Called directly because the range stays the same: choosing the current index again would
        // emit no change signal, and nothing would be recomputed.
        pages.CB_BlueStartChange();
        QApplication::processEvents();
        tab.grab();
    }
}
BENCHMARK(BM_BlueTabAll)->Unit(benchmark::kMillisecond);

// The argument selects the second parameter of ShowOmissionDetail, 1 for true and 0 for false. The
// options file lies in a temporary folder that is removed on return, so no run sees options left
// by another.
void BM_IntegerWindowOpen(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString ini = dir.path() + QStringLiteral("/DrenloSet.ini");
    QWidget owner;
    // a first window stores its options; every measured opening applies them
    if (TDetailIntegerFrm* w = ShowOmissionDetail(shippedTables(), true, 7, ini, &owner, {})) {
        w->findChild<QCheckBox*>(QStringLiteral("ck_avg1"))->setChecked(true);
        // ItemOmission serves as the position in the list of the group's radio buttons.
        w->findChild<QGroupBox*>(QStringLiteral("RG_1"))->findChildren<QRadioButton*>()[ItemOmission]->setChecked(true);
        w->close();
    }
    for (auto _ : state) {
        TDetailIntegerFrm* w = ShowOmissionDetail(shippedTables(), state.range(0) != 0, 7, ini, &owner, {});
        QApplication::processEvents();
        w->grab();
        // Closing is timed too, and its events are handled before the next opening starts.
        w->close();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_IntegerWindowOpen)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // Set before the application object exists, because Qt reads the variable when that object is
    // constructed. A platform chosen by the caller is kept; an empty value counts as unset.
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    return runBenchmarks<QApplication>(argc, argv);
}
