// 矩阵分布 of the bet list (the matrix distribution view over a 6 × 6 scheme) with 600 and 1,000
// bets, the limit of its opener: from the menu item to the window shown and its page painted
// with its scroll range set, the way the user waits for it.
//
// Beside it, in the same run, the baseline: the same page's HTML text shown as the view showed it
// before it painted the page itself, in a rich-text browser of the same size, read, laid out and
// painted. Counters: bets, baseline_ms, and ratio (the view's time over the baseline's).
#include "app/BetsAdapter.h"
#include "app/MainFrm.h"
#include "bets/BetListCommands.h"
#include "filter/SchemeStore.h"
#include "filter/ShowHLTFrm.h"
#include "platform/Dialogs.h"
#include "platform/HtmlView.h"
#include "shipped_folder.h"
#include "bench_main.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QScrollBar>
#include <benchmark/benchmark.h>

namespace {

HLTFilter sixBySix()
{
    HLTFilter m;
    m.Name = QStringLiteral("六行六列");
    m.ColCount = m.RowCount = 6;
    for (int n = 1; n <= 33; ++n) {
        m.Col[size_t(n)] = (n - 1) % 6 + 1;
        m.Row[size_t(n)] = (n - 1) / 6 + 1;
    }
    return m;
}

std::vector<Bet> someBets(int count)
{
    std::vector<Bet> bets;
    for (int k = 0; k < count; ++k)
        bets.push_back(Bet::make({1 + k % 5, 7 + k % 4, 12 + k % 6, 19 + k % 3, 24 + k % 4, 29 + k % 5}, k % 16 + 1));
    return bets;
}

// The rich-text browser's way with the page: read, laid out and painted at the view's size.
double browserMs(const QString& page, QSize size)
{
    QElapsedTimer t;
    t.start();
    HtmlView browser;
    browser.resize(size);
    browser.setHtml(page);
    browser.show();
    QApplication::processEvents();
    browser.viewport()->grab();
    benchmark::DoNotOptimize(browser.verticalScrollBar()->maximum());
    return double(t.nsecsElapsed()) / 1e6;
}

void BM_MatrixViewOfTheBetList(benchmark::State& state)
{
    const int count = int(state.range(0));
    ShippedFolder folder;
    ScriptedDialogsGuard dialogs;
    TMainFrm w(folder.path());
    startMainWindow(w);
    w.schemes().HLTFilters.push_back(sixBySix());
    w.castItems().assign(someBets(count));
    QString page;
    QSize size;
    double total = 0;
    // One opening first, so every figure is that of an opening after the program's first.
    dialogs->messageAnswers = {BtnYes};
    QAction* matrix = w.findChild<QAction*>(QStringLiteral("PopM_HLT"));   // 矩阵分布 of the list's popup
    matrix->trigger();
    delete w.findChild<TShowHLTFrm*>(QStringLiteral("ShowHLTFrm"));
    for (auto _ : state) {
        dialogs->messageAnswers = {BtnYes};   // 投注列表较大…是否继续？ above 600 bets
        QElapsedTimer t;
        t.start();
        matrix->trigger();
        auto* view = w.findChild<TShowHLTFrm*>(QStringLiteral("ShowHLTFrm"));
        QApplication::processEvents();
        auto* shown = view->findChild<QAbstractScrollArea*>(QStringLiteral("WebBrowSer_1"));
        shown->viewport()->grab();
        benchmark::DoNotOptimize(shown->verticalScrollBar()->maximum());
        const double seconds = double(t.nsecsElapsed()) / 1e9;
        state.SetIterationTime(seconds);
        total += seconds * 1e3;
        page = view->page();
        size = shown->size();
        delete view;
        QApplication::processEvents();
    }
    const double baseline = browserMs(page, size);
    state.counters["bets"] = count;
    state.counters["baseline_ms"] = baseline;
    state.counters["ratio"] = baseline > 0 ? total / double(state.iterations()) / baseline : 0.0;
}
BENCHMARK(BM_MatrixViewOfTheBetList)->Arg(600)->Arg(1000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}   // namespace

int main(int argc, char** argv) { return runBenchmarks<QApplication>(argc, argv); }
