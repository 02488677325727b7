// The number-analysis grid over the whole shipped history (全部): the base grid, each column
// group on its own (from the tick to the grid holding its cells), a range change that rebuilds
// all thirty groups, and a page step over the full grid as the view repaints it (offscreen).
// Peak memory (max resident set) is reported as a counter.
#include "bench_main.h"

#include <benchmark/benchmark.h>

#include "analysis/AnalysisGrid.h"
#include "analysis/AnalysisHost.h"
#include "analysis/NumberAnalysisTab.h"
#include "platform/GridView.h"
#include "tests/support/draw_tables.h"
#include "tests/support/process_memory.h"
#include "platform/FileDialogState.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QKeyEvent>

namespace {

AnalysisOptions benchOptions()
{
    AnalysisOptions o;
    o.list = QStringLiteral("1 2 3 4 5 6 7 8");
    o.listIgnore = QStringLiteral("33");
    o.expressionName = QStringLiteral("和");
    o.expressionFormula = QStringLiteral("①+②+③+④+⑤+⑥+<AC>-⑴%3");
    o.zone.name = QStringLiteral("四区");
    o.zone.areaCount = 4;
    o.zone.areaNos = {QString(), "1-8", "9-16", "17-24", "25-33"};
    o.matrix.name = QStringLiteral("矩阵");
    o.matrix.rowCount = 5;
    o.matrix.colCount = 7;
    for (int x = 1; x <= 33; ++x) {
        o.matrix.row[size_t(x)] = (x - 1) / 7 + 1;
        o.matrix.col[size_t(x)] = (x - 1) % 7 + 1;
    }
    o.importedLoaded = true;
    for (int i = 0; i < 3600; ++i)
        o.importedLines << QString::number(i);
    return o;
}

void BM_BaseGrid(benchmark::State& state)
{
    const DrawTables& t = shippedTables();
    GridModel g;
    for (auto _ : state) {
        BuildDetailGrid(g, t, 0, t.drawCount() - 1);
        benchmark::DoNotOptimize(g.cell(1, 1));
    }
    state.counters["draws"] = t.drawCount();
}
BENCHMARK(BM_BaseGrid)->Unit(benchmark::kMillisecond);

// One group on the full base grid; the argument is the GroupId.
void BM_Group(benchmark::State& state)
{
    const DrawTables& t = shippedTables();
    const GroupId id = static_cast<GroupId>(state.range(0));
    const AnalysisOptions o = benchOptions();
    GridModel g;
    for (auto _ : state) {
        state.PauseTiming();
        BuildDetailGrid(g, t, 0, t.drawCount() - 1);
        state.ResumeTiming();
        ShowAnalysisGroup(g, id, t, o);
        benchmark::DoNotOptimize(g.colCount());
    }
    state.SetLabel(groupInfo(id).box);
}
void groupArgs(benchmark::internal::Benchmark* b)
{
    for (const GroupInfo& info : GroupCatalogue())
        b->Arg(static_cast<int>(info.id));
}
BENCHMARK(BM_Group)->Apply(groupArgs)->Unit(benchmark::kMillisecond);

// A range change (全部) with every group ticked: the base grid and the groups in the order of
// the range change.
void BM_RangeChangeAllGroups(benchmark::State& state)
{
    const DrawTables& t = shippedTables();
    const AnalysisOptions o = benchOptions();
    GridModel g;
    for (auto _ : state) {
        BuildDetailGrid(g, t, 0, t.drawCount() - 1);
        for (GroupId id : RetickOrder())
            ShowAnalysisGroup(g, id, t, o);
        ShowAnalysisGroup(g, GroupId::Custom, t, o);
        benchmark::DoNotOptimize(g.colCount());
    }
    state.counters["columns"] = g.colCount();
    state.counters["peak_MB"] = maxResidentMB();
}
BENCHMARK(BM_RangeChangeAllGroups)->Unit(benchmark::kMillisecond);

// The same through the tab: every box ticked, a range change to 全部 (the grid rebuilt, each
// group appended and its columns fitted to their texts).
class QuietHost : public AnalysisHost {
public:
    void setStatus(const QString&) override {}
    QWidget* mainWindow() const override { return nullptr; }
    QString appDir() const override { return QString(); }
    const DrawTables& drawTables() const override { return shippedTables(); }
    bool startingUp() const override { return false; }
    FileDialogState& fileDialogState() override { return dialogState; }
    FileDialogState dialogState;   // the main window's dialogs
    void openExpressionManager() override {}
    void openZoneSchemeManager() override {}
    void openMatrixSchemeManager() override {}
    void zoneSchemeChosen(int) override {}
    void matrixSchemeChosen(int) override {}
    void openMatrixView(int) override {}
    const NumberListSource& numberLists() const override { return lists; }
    NumberListSource lists;
    void ESG_DetailDblClick(const GridModel&, int, int) override {}
};

void BM_TabRangeChangeAllGroups(benchmark::State& state)
{
    const DrawTables& t = shippedTables();
    QuietHost host;
    NumberAnalysisTab tab(t, host);
    const AnalysisOptions o = benchOptions();
    tab.findChild<QLineEdit*>(QStringLiteral("ed_AnalysisList"))->setText(o.list);
    tab.setZoneSchemes({o.zone}, 0);
    tab.setMatrixSchemes({o.matrix}, 0);
    tab.setExpressions({o.expressionName}, {o.expressionFormula}, 0);
    for (const GroupInfo& info : GroupCatalogue())
        if (info.id != GroupId::Custom)   // a range change leaves the imported column out
            tab.findChild<QCheckBox*>(QString::fromLatin1(info.box))->setChecked(true);
    tab.CB_Analysis_StartChange(0, t.drawCount() - 1);
    for (auto _ : state) {
        tab.CB_Analysis_StartChange(0, t.drawCount() - 1);
        benchmark::DoNotOptimize(tab.DetailModel.colCount());
    }
    state.counters["columns"] = tab.DetailModel.colCount();
    state.counters["peak_MB"] = maxResidentMB();
}
BENCHMARK(BM_TabRangeChangeAllGroups)->Unit(benchmark::kMillisecond);

// Page Down over the full grid with every group, repainted at once (1366 x 768 window).
void BM_PageStep(benchmark::State& state)
{
    const DrawTables& t = shippedTables();
    const AnalysisOptions o = benchOptions();
    GridModel g;
    BuildDetailGrid(g, t, 0, t.drawCount() - 1);
    for (GroupId id : RetickOrder())
        ShowAnalysisGroup(g, id, t, o);
    GridView view(&g);
    view.resize(1100, 640);
    view.show();
    QApplication::processEvents();
    view.setCurrentCell(1, 40);
    bool down = true;
    for (auto _ : state) {
        QKeyEvent key(QEvent::KeyPress, down ? Qt::Key_PageDown : Qt::Key_PageUp, Qt::NoModifier);
        QApplication::sendEvent(&view, &key);
        view.viewport()->repaint();
        if (view.currentRow() >= g.rowCount() - 40)
            down = false;
        else if (view.currentRow() <= 40)
            down = true;
    }
    state.counters["peak_MB"] = maxResidentMB();
}
BENCHMARK(BM_PageStep)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    return runBenchmarks<QApplication>(argc, argv);
}
