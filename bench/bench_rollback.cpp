// 撤销过滤操作 on the full combination (33 reds x 16 blues = 17,721,088 bets): from choosing the
// stage of the cast and pressing 回退 to the first page shown and the window usable again, with
// the conditions of that time loaded (the default). The list stands at a filter step that kept
// every other bet. Driven through the roll-back window and the bet-list panel in a shown
// 1024x768 window (offscreen), with a stand-in main window.
#include "bets/BetListHost.h"
#include "bets/CastGen.h"
#include "bets/CastListPanel.h"
#include "filter/ConditionFile.h"
#include "filter/FilterModel.h"
#include "filter/RollBackFrm.h"
#include "filter/FilterRun.h"
#include "filter/FilterRunHost.h"
#include "draws/Settings.h"
#include "platform/BusyGuard.h"
#include "platform/Dialogs.h"
#include "bench_main.h"
#include "platform/FileDialogState.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <benchmark/benchmark.h>

namespace {

// Serves both host interfaces from one set of members, so the panel, the history and the roll-back
// window act on the same list and conditions. The list, history and filter are declared before the
// window and therefore outlive it and its child panel.
struct Host : BetListHost, FilterRunHost {
    QTemporaryDir dir;
    CastItems items;
    CastHistories history;
    FilterModel filter;
    PadSelection pads;
    QWidget window;
    // Null until the benchmark creates it, and owned by the window as its parent. showCastList()
    // uses it unchecked, so it must be set before anything calls that.
    TCastListPanel* panel = nullptr;

    MainSettings mainSettings;
    BusyState busy;
    KilledFileWriter killed;
    DrawTables tables;

    CastItems& castItems() override { return items; }
    CastHistories& castHistories() override { return history; }
    QString conditionText() const override { return FilterConditionText(filter); }
    QWidget* mainWindow() const override { return const_cast<QWidget*>(&window); }
    void setStatus(const QString&) override {}
    // Ends in a slash because callers append names directly, as the benchmark does with "temp".
    QString appDir() const override { return dir.path() + "/"; }
    const DrawTables& drawTables() const override { return tables; }
    bool startingUp() const override { return false; }
    FileDialogState& fileDialogState() override { return dialogState; }
    FileDialogState dialogState;   // the main window's dialogs
    MainSettings& settings() override { return mainSettings; }
    BusyState& busyState() override { return busy; }
    KilledFileWriter& killedFile() override { return killed; }
    void setFilterEnabled(bool) override {}
    void setUndoEnabled(bool) override {}
    void setCopyEnabled(bool) override {}
    PadSelection selection() const override { return pads; }
    int castType() const override { return 0; }
    bool openDownloadPage() override { return false; }
    bool pickDesign(int, QString&, QStringList&) override { return false; }
    void openMatrixView() override {}
    void openBatchFilter() override {}
    FilterModel& filterModel() override { return filter; }
    void showCastList() override { panel->ShowCastList(); }
    QStringList issues() const override { return {}; }
    const ComAreaFilterList& zoneSchemes() const override { return zones; }
    const HLTFilterList& matrixSchemes() const override { return matrices; }
    QStringList expressions() const override { return {}; }
    std::array<QString, 3> hotColdTexts() const override { return {"10", "3", "10"}; }
    QString frequencyPeriodText() const override { return "30"; }
    void setMainInputEnabled(bool) override {}
    void disableFilterButton() override {}
    void disableListCommands() override {}
    void enableUndoButton() override {}
    ComAreaFilterList zones{ComAreaFilter{}};
    HLTFilterList matrices{HLTFilter{}};
};

// Delivers posted events, then handles what is pending, repaints included. Calling it inside the
// timed part makes the measurement last until the page is painted.
void settle()
{
    QApplication::sendPostedEvents();
    QApplication::processEvents();
}

// The cast makes stage 0 and the filter step stage 1. Each iteration rolls back to stage 0 on the
// clock, then puts the filtered list and its condition back off the clock, so the next one starts
// from the same state.
void BM_ClickRollBackOneStage(benchmark::State& state)
{
    ScriptedDialogsGuard dlg;
    Host h;
    QDir().mkpath(h.appDir() + "temp");
    auto* lay = new QVBoxLayout(&h.window);
    h.panel = new TCastListPanel(h, &h.window);
    lay->addWidget(h.panel);
    h.window.resize(1024, 768);
    h.window.show();
    // The pads are indexed by the ball number itself, from 1.
    for (int n = 1; n <= 33; ++n)
        h.pads.red[size_t(n)] = true;
    for (int n = 1; n <= 16; ++n)
        h.pads.blue[size_t(n)] = true;
    h.panel->Btn_CastClick();
    // One filter step that kept every other bet.
    std::vector<Bet> kept;
    kept.reserve(h.items.size() / 2 + 1);
    // i restarts at 0 in each chunk, so the even positions of every chunk are kept.
    for (const CastItems::Chunk& chunk : h.items.chunks())
        for (size_t i = 0; i < chunk->size(); i += 2)
            kept.push_back((*chunk)[i]);
    // Ticked after the cast and before the push, so the two stages differ in their conditions.
    // Finding it unticked after the roll-back shows that the conditions of stage 0 were loaded.
    h.filter.setChecked("ck_Sum", true);
    h.items.assign(std::move(kept));
    h.history.PushCastStage(h.items, [&h] { return h.conditionText(); });
    // Held by value, so the loop can restore the filtered list whatever the roll-back does to the
    // history.
    const CastSnapshot filtered = h.history.CastHistory[1];
    h.panel->ShowCastList();
    settle();

    for (auto _ : state) {
        TunFilterFrm* w = Btn_UndoFilterClick(h);
        // Row 0 is the cast stage. The widgets are looked up by object name; a renamed one would
        // give a null pointer here.
        w->findChild<QListWidget*>("ListB_Unfilter")->setCurrentRow(0);
        w->findChild<QPushButton*>("BitBtn1")->click();
        settle();
        state.PauseTiming();
        // Checks both halves of the roll-back: all 1,107,568 * 16 bets are back and the tick is
        // gone. SkipWithError does not leave the body, so the restoring below still runs before
        // the loop ends.
        if (h.items.size() != 17721088u || h.filter.checked("ck_Sum"))
            state.SkipWithError("the list or the conditions were not rolled back");
        h.items.restore(filtered);
        h.filter.setChecked("ck_Sum", true);
        h.panel->ShowCastList();
        settle();
        state.ResumeTiming();
    }
    state.counters["bets"] = 17721088;
}
// A fixed count keeps the library from choosing its own number of these long iterations.
BENCHMARK(BM_ClickRollBackOneStage)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char** argv)
{
    // Must be set before the application object exists, since Qt picks its platform plugin on
    // construction. It replaces a value already in the environment.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return runBenchmarks<QApplication>(argc, argv);
}
