// The draw history's whole-file commands on the main window, measured the way the user waits:
// from pressing 导入 (the shipped history, 3,515 lines, already loaded into the window's edit
// area) into an empty table until the reloaded main window has painted with the tabs' default
// options (with 投注过滤 or 红球分布 in sight); and from 导出 until the export window, filled with
// every draw, has painted. Also the online draw page reduced to its visible text.
#include "app/DrawsAdapter.h"
#include "app/MainFrm.h"
#include "draws/DrawFiles.h"
#include "draws/InOutFrm.h"
#include "draws/OnlineImport.h"
#include "platform/Dialogs.h"
#include "shipped_folder.h"
#include "tests/support/named_control.h"
#include "bench_main.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPlainTextEdit>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

QStringList shippedLines()
{
    QStringList lines;
    for (const BallRow& row : shippedDraws())
        lines << DrawLineText(row);
    return lines;
}

void BM_ImportWholeHistoryIntoEmptyTable(benchmark::State& state)
{
    ScriptedDialogsGuard dlg;
    ShippedFolder folder;
    TMainFrm w(folder.path());
    startMainWindow(w);
    w.dailyCheckTimer().stop();
    // The page in sight: 0 投注过滤 (as at start), 1 红球分布 (its grids refill with the reload).
    mainPages(w)->setCurrentIndex(static_cast<int>(state.range(0)));
    QApplication::processEvents();
    const QString text = shippedLines().join('\n');
    for (auto _ : state) {
        state.PauseTiming();
        w.drawDatabase().exec("delete from balls");
        TInOutFrm* win = OpenDrawImportWindow(w.draws());
        win->findChild<QPlainTextEdit*>(QStringLiteral("Memo1"))->setPlainText(text);
        QApplication::processEvents();
        state.ResumeTiming();
        win->Btn_InportClick();
        QApplication::processEvents();
        state.PauseTiming();
        if (w.drawTables().drawCount() != static_cast<int>(shippedDraws().size()) || !dlg->shown.empty())
            state.SkipWithError("the import did not store the whole history");
        win->close();
        QApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["draws"] = w.drawTables().drawCount();
    w.settings().ExitBoxShow = "1";
    w.close();
}
BENCHMARK(BM_ImportWholeHistoryIntoEmptyTable)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_ExportWholeHistory(benchmark::State& state)
{
    ScriptedDialogsGuard dlg;
    ShippedFolder folder;
    TMainFrm w(folder.path());
    startMainWindow(w);
    w.dailyCheckTimer().stop();
    QApplication::processEvents();
    for (auto _ : state) {
        TInOutFrm* win = OpenDrawExportWindow(w.draws());
        QApplication::processEvents();
        state.PauseTiming();
        if (win->findChild<QPlainTextEdit*>(QStringLiteral("Memo1"))->blockCount() != static_cast<int>(shippedDraws().size()))
            state.SkipWithError("the export window does not hold every draw");
        win->close();
        QApplication::processEvents();
        state.ResumeTiming();
    }
    w.settings().ExitBoxShow = "1";
    w.close();
}
BENCHMARK(BM_ExportWholeHistory)->Unit(benchmark::kMillisecond);

// The online draw page reduced to its visible text (the daily import), on a page of 1 MB whose
// text holds '&' and no ';' (each '&' once searched the rest of the page for its ';'), and on a
// page of the draw history's own size (goal: 0.1 s each).
void BM_PageVisibleTextAmpersands1MB(benchmark::State& state)
{
    QByteArray page = "<html><body><p>";
    while (page.size() < (1 << 20))
        page += "R&D & more &text without semicolons ";
    page += "</p></body></html>";
    for (auto _ : state)
        benchmark::DoNotOptimize(PageVisibleText(page, "text/html; charset=gbk").size());
}
BENCHMARK(BM_PageVisibleTextAmpersands1MB)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PageVisibleTextDrawHistory(benchmark::State& state)
{
    QByteArray page = "<html><body><p>双色球开奖历史</p><div>chck=0123456789abcdef0123456789abcdef</div>更新&nbsp;说明<br>";
    for (const QString& line : shippedLines())
        page += line.toLatin1() + "<br>\r\n";
    page += "</body></html>";
    for (auto _ : state)
        benchmark::DoNotOptimize(PageVisibleText(page, "text/html").size());
}
BENCHMARK(BM_PageVisibleTextDrawHistory)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return runBenchmarks<QApplication>(argc, argv);
}
