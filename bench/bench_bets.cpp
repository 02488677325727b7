// Bet-list heavy paths, measured the way the user waits for them.
//
// The clicks (BM_Click...) drive the bet-list panel as the buttons do, in a shown 1024x768
// window on the offscreen platform with a stand-in main window (BetListHost): the first full
// cast of 33 reds x 16 blues (17,721,088 bets) from the click to the first page shown and the
// window usable (pending layout and paint events handled), the first opening of the page
// drop-down at that size, and 中6保5缩水 of the 1,107,568 bets of 33 reds with one blue (the
// command's warning answered 是). Below them the library calls alone: the cast with its first
// page and first undo stage, a page switch and a deletion at full size, and the reductions.
//
// peak_MB is the process's peak resident memory while the benchmark ran (the peak is reset
// before each benchmark through /proc/self/clear_refs), in MB.
#include "tests/bets/fake_bet_list_host.h"

#include "bets/CastGen.h"
#include "bets/CastHistory.h"
#include "bets/CastListPanel.h"
#include "bets/Shrink.h"
#include "platform/Dialogs.h"
#include "bench_main.h"
#include "tests/support/process_memory.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QListWidget>
#include <QVBoxLayout>
#include <benchmark/benchmark.h>
#include <numeric>

namespace {

std::vector<int> range(int from, int to)
{
    std::vector<int> v(static_cast<size_t>(to - from + 1));
    std::iota(v.begin(), v.end(), from);
    return v;
}

// A shown 1024x768 window holding the panel.
struct PanelWindow {
    FakeBetListHost host;   // the main window as the bet-list panel sees it
    QWidget top;
    TCastListPanel* panel;
    PanelWindow()
    {
        auto* lay = new QVBoxLayout(&top);
        panel = new TCastListPanel(host, &top);
        lay->addWidget(panel);
        top.resize(1024, 768);
        top.show();
        settle();
    }
    static void settle()
    {
        QApplication::sendPostedEvents();
        QApplication::processEvents();
    }
};

void BM_ClickFullCast(benchmark::State& state)
{
    resetPeakMemory();
    PanelWindow w;
    for (int n = 1; n <= 33; ++n)
        w.host.pads.red[size_t(n)] = true;
    for (int n = 1; n <= 16; ++n)
        w.host.pads.blue[size_t(n)] = true;
    size_t bets = 0;
    const auto* list = w.panel->findChild<QListWidget*>(QStringLiteral("CastList"));
    for (auto _ : state) {
        w.panel->Btn_CastClick();
        PanelWindow::settle();
        bets = w.host.items.size();
        state.PauseTiming();
        if (list->count() != CastPaging::PageSize)
            state.SkipWithError("first page not shown");
        // A fresh start for the next click: no list, no history (as at the first cast).
        w.panel->Btn_listClearClick();
        w.host.history = CastHistories();
        PanelWindow::settle();
        state.ResumeTiming();
    }
    state.counters["bets"] = double(bets);
    state.counters["peak_MB"] = peakMB();
}
BENCHMARK(BM_ClickFullCast)->Unit(benchmark::kMillisecond)->Iterations(3);

// The first opening of the page drop-down after the full cast (177,211 pages).
void BM_ClickPageDropDown(benchmark::State& state)
{
    PanelWindow w;
    for (int n = 1; n <= 33; ++n)
        w.host.pads.red[size_t(n)] = true;
    for (int n = 1; n <= 16; ++n)
        w.host.pads.blue[size_t(n)] = true;
    w.panel->Btn_CastClick();
    PanelWindow::settle();
    auto* pages = w.panel->findChild<QComboBox*>(QStringLiteral("CB_ListPageCtrl"));
    for (auto _ : state) {
        pages->showPopup();
        PanelWindow::settle();
        state.PauseTiming();
        pages->hidePopup();
        w.panel->ShowCastList();   // a fresh model, as after the next cast
        PanelWindow::settle();
        state.ResumeTiming();
    }
    state.counters["pages"] = double(pages->count());
}
BENCHMARK(BM_ClickPageDropDown)->Unit(benchmark::kMillisecond)->Iterations(3);

// 中6保5缩水 on the 1,107,568 bets of 33 reds with one blue: click -> window usable.
void BM_ClickListShrink5(benchmark::State& state)
{
    resetPeakMemory();
    PanelWindow w;
    const std::vector<Bet> reds = CombineReds(range(1, 33));
    CastItems full = AddBlues(reds, {1});
    ScriptedDialogsGuard dialogs;
    size_t kept = 0;
    for (auto _ : state) {
        state.PauseTiming();
        w.host.items = full;
        w.host.history.StartCastHistory(w.host.items);
        w.panel->ShowCastList();
        PanelWindow::settle();
        dialogs->messageAnswers.push_back(BtnYes);
        state.ResumeTiming();
        w.panel->PM_SS5Click();
        PanelWindow::settle();
        kept = w.host.items.size();
    }
    state.counters["lines"] = double(full.size());
    state.counters["kept"] = double(kept);
    state.counters["peak_MB"] = peakMB();
}
BENCHMARK(BM_ClickListShrink5)->Unit(benchmark::kMillisecond)->Iterations(3);

CastInput fullInput()
{
    CastInput in;
    in.castType = 0;
    in.SelectedReds = range(1, 33);
    in.SelectedBlues = range(1, 16);
    return in;
}

void BM_FullCombinationCast(benchmark::State& state)
{
    resetPeakMemory();
    size_t bets = 0;
    for (auto _ : state) {
        CastResult r = GenerateCast(fullInput());
        CastHistories history;
        history.StartCastHistory(r.items);   // the first undo stage is held
        const QStringList page = r.items.texts(0, CastPaging::PageSize);
        benchmark::DoNotOptimize(page);
        bets = r.items.size();
    }
    state.counters["bets"] = double(bets);
    state.counters["peak_MB"] = peakMB();
}
BENCHMARK(BM_FullCombinationCast)->Unit(benchmark::kMillisecond)->Iterations(3);

struct FullList {
    CastItems items;
    CastHistories history;
    FullList()
    {
        items = GenerateCast(fullInput()).items;
        history.StartCastHistory(items);
    }
};

FullList& full()
{
    static FullList f;
    return f;
}

void BM_PageSwitch(benchmark::State& state)
{
    FullList& f = full();
    const int pages = CastPaging::pageCount(f.items.size());
    int page = 1;
    for (auto _ : state) {
        page = page * 7919 % pages + 1;
        const auto [from, to] = CastPaging::pageRange(f.items.size(), page, pages);
        QStringList rows = f.items.texts(from, to);
        QString status = CastPaging::statusText(f.items.size(), page, pages);
        benchmark::DoNotOptimize(rows);
        benchmark::DoNotOptimize(status);
    }
    state.counters["peak_MB"] = peakMB();
}
BENCHMARK(BM_PageSwitch)->Unit(benchmark::kMicrosecond);

// Deleting the 100 selected rows of the last page (the first occurrence of each is searched from
// the start of the list) while the first undo stage holds the list.
void BM_Delete100Selected(benchmark::State& state)
{
    FullList& f = full();
    const CastSnapshot original = f.items.snapshot();
    const size_t n = f.items.size();
    std::vector<Bet> selected(100);
    f.items.copyRange(n - 100, n, selected.data());
    for (auto _ : state) {
        const size_t removed = f.items.DeleteFirstOccurrences(selected);
        benchmark::DoNotOptimize(removed);
        state.PauseTiming();
        f.items.restore(original);
        state.ResumeTiming();
    }
    state.counters["peak_MB"] = peakMB();
}
BENCHMARK(BM_Delete100Selected)->Unit(benchmark::kMillisecond);

void BM_Shrink(benchmark::State& state)
{
    const int reds = int(state.range(0));
    const int K = int(state.range(1));
    const std::vector<Bet> combos = CombineReds(range(1, reds));
    size_t kept = 0;
    for (auto _ : state) {
        std::vector<Bet> list = combos;
        ShrinkCombinations(list, K);
        kept = list.size();
    }
    state.counters["lines"] = double(combos.size());
    state.counters["kept"] = double(kept);
    state.counters["peak_MB"] = peakMB();
}
BENCHMARK(BM_Shrink)->Args({25, 5})->Args({30, 4})->Args({33, 5})->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return runBenchmarks<QApplication>(argc, argv);
}
