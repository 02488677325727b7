// The waits a player meets with the charts, each beside its baseline measured in the same run
// (ratio as a counter), in the main window over the shipped history (3,515 draws):
//  - a tab of the main window shown again by a click on its tab: 号码概率 (its bar chart with the
//    3D look) against the cheapest tab shown again, in GUI-thread CPU time, at 1366 x 768;
//  - a detail chart window of each of the 43 kinds opened from its 分析菜单 item until it is on
//    the screen and painted, against a plain dialog holding a 30 x 12 table shown the same way.
// The two alternate in every iteration, so a load on the machine weighs on both alike. Runs
// offscreen unless QT_QPA_PLATFORM says otherwise (xvfb-run with QT_QPA_PLATFORM=xcb measures on
// an X server).
#include "shipped_folder.h"
#include "tests/support/named_control.h"

#include "app/MainFrm.h"
#include "charts/ChartKinds.h"
#include "charts/DetailChartFrm.h"
#include "platform/Dialogs.h"
#include "platform/ProgramModule.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QMouseEvent>
#include <QVBoxLayout>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <ctime>
#include <memory>
#include <vector>

namespace {

// CPU time of the calling (GUI) thread, in milliseconds.
double threadCpuMs()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

// Sees the first paint of a widget or of any widget inside it.
class PaintWatch : public QObject {
public:
    bool painted = false;
    void watch(QWidget* w)
    {
        w->installEventFilter(this);
        for (QWidget* c : w->findChildren<QWidget*>())
            c->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint)
            painted = true;
        return false;
    }
};

// A click of the left mouse button at a point of the widget, as the window system delivers it.
void click(QWidget* w, const QPoint& at)
{
    const QPointF local(at);
    const QPointF global(w->mapToGlobal(at));
    QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &release);
}

// Lets the event loop run until the window has been painted (the whole paint pass that painted
// it has run by then): the window is on the screen and usable.
void untilPainted(PaintWatch& watch)
{
    QApplication::processEvents();
    QElapsedTimer limit;
    limit.start();
    while (!watch.painted && limit.elapsed() < 5000)
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QApplication::processEvents();
}

// The main window over the shipped history, started as the program starts it, every tab shown
// once (built and filled), the close question off.
struct Shell {
    ScriptedDialogsGuard dlg;
    ShippedFolder folder;
    TMainFrm w{folder.path()};

    Shell(int width, int height)
    {
        startMainWindow(w);
        w.dailyCheckTimer().stop();
        w.settings().ExitBoxShow = QStringLiteral("1");
        w.resize(width, height);
        for (int i = 1; i < mainPages(w)->count(); ++i)
            showTab(i);
        showTab(0);
    }
    ~Shell() { w.close(); }

    // A click on the tab's caption, as a user shows it, and the paint that follows.
    void showTab(int index)
    {
        if (mainPages(w)->currentIndex() == index)
            return;
        QTabBar* bar = mainPages(w)->tabBar();
        PaintWatch watch;
        watch.watch(mainPages(w)->widget(index));
        click(bar, bar->tabRect(index).center());
        untilPainted(watch);
    }
    int tabIndex(const QString& caption) const
    {
        for (int i = 0; i < mainPages(w)->count(); ++i)
            if (mainPages(w)->tabText(i) == caption)
                return i;
        return -1;
    }
    QAction* opener(int kind) const
    {
        const QString name = QString::fromLatin1(ChartKindOf(kind)->menuName);
        return w.findChild<QAction*>(name);
    }
};

// GUI-thread CPU of showing tab `index` again (coming from tab `from`).
double reshowCpu(Shell& s, int index, int from)
{
    s.showTab(from);
    const double t0 = threadCpuMs();
    s.showTab(index);
    return threadCpuMs() - t0;
}

// 号码概率 shown again, against the cheapest tab shown again: every other tab is shown again in
// the same iterations, and the one of the lowest mean is the baseline.
void BM_RateTabShownAgain(benchmark::State& state)
{
    Shell s(1366, 768);
    const int rate = s.tabIndex(QStringLiteral("号码概率"));
    if (rate <= 0) {
        state.SkipWithError("no 号码概率 tab after the first");
        return;
    }
    const int count = mainPages(s.w)->count();
    double rateSum = 0;
    std::vector<double> perTab(static_cast<size_t>(count), 0.0);
    for (auto _ : state) {
        const double r = reshowCpu(s, rate, 0);
        for (int i = 0; i < count; ++i)
            if (i != rate)
                perTab[static_cast<size_t>(i)] += reshowCpu(s, i, rate);
        state.SetIterationTime(r / 1e3);
        rateSum += r;
    }
    int cheapest = 0;
    for (int i = 0; i < count; ++i)
        if (i != rate && perTab[static_cast<size_t>(i)] < perTab[static_cast<size_t>(cheapest)])
            cheapest = i;
    const double n = double(state.iterations());
    const double base = perTab[static_cast<size_t>(cheapest)] / n;
    state.counters["rate_cpu_ms"] = rateSum / n;
    state.counters["cheapest_cpu_ms"] = base;
    state.counters["cheapest_tab"] = cheapest;
    state.counters["ratio"] = base > 0 ? rateSum / n / base : 0;
}
BENCHMARK(BM_RateTabShownAgain)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

// The baseline of a window opening: a plain dialog holding a 30 x 12 table, made, filled, shown
// and painted.
double plainDialogMs(QWidget* owner)
{
    QElapsedTimer t;
    t.start();
    auto* d = new QDialog(owner);
    d->setAttribute(Qt::WA_DeleteOnClose);
    auto* lay = new QVBoxLayout(d);
    auto* table = new QTableWidget(30, 12, d);
    for (int r = 0; r < 30; ++r)
        for (int c = 0; c < 12; ++c)
            table->setItem(r, c, new QTableWidgetItem(QString::number(r * 12 + c)));
    lay->addWidget(table);
    d->resize(518, 417);
    PaintWatch watch;
    watch.watch(d);
    d->show();
    untilPainted(watch);
    const double ms = double(t.nsecsElapsed()) / 1e6;
    d->close();
    QApplication::processEvents();
    return ms;
}

// A detail chart window opened by its menu item until it is on the screen and painted.
double chartWindowMs(Shell& s, int kind)
{
    QAction* a = s.opener(kind);
    PaintWatch watch;
    QElapsedTimer t;
    t.start();
    a->trigger();
    const QList<TshowDetailFrm*> windows = s.w.findChildren<TshowDetailFrm*>(Qt::FindDirectChildrenOnly);
    TshowDetailFrm* win = windows.isEmpty() ? nullptr : windows.last();
    if (win)
        watch.watch(win);
    untilPainted(watch);
    const double ms = double(t.nsecsElapsed()) / 1e6;
    if (win)
        win->close();
    QApplication::processEvents();
    return ms;
}

// One main window serves every kind; it goes before the application object does (main).
std::unique_ptr<Shell> chartShellHolder;

Shell& chartShell()
{
    if (!chartShellHolder)
        chartShellHolder = std::make_unique<Shell>(1024, 768);
    return *chartShellHolder;
}

void BM_ChartWindowOpen(benchmark::State& state)
{
    Shell& s = chartShell();
    const int kind = static_cast<int>(state.range(0));
    if (!s.opener(kind)) {
        state.SkipWithError("no menu item for the kind");
        return;
    }
    chartWindowMs(s, kind);   // warm: the kind's fonts and code in memory
    plainDialogMs(&s.w);
    double chartSum = 0, dialogSum = 0;
    for (auto _ : state) {
        const double d = plainDialogMs(&s.w);
        const double c = chartWindowMs(s, kind);
        state.SetIterationTime(c / 1e3);
        chartSum += c;
        dialogSum += d;
    }
    const double n = double(state.iterations());
    state.counters["window_ms"] = chartSum / n;
    state.counters["dialog_ms"] = dialogSum / n;
    state.counters["ratio"] = dialogSum > 0 ? chartSum / dialogSum : 0;
}
BENCHMARK(BM_ChartWindowOpen)->DenseRange(1, 43)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(15);

} // namespace

int main(int argc, char** argv)
{
    if (qgetenv("QT_QPA_PLATFORM").isEmpty())
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    SetProgramModuleFolder(QStringLiteral(CORVANE_PROGRAM_DIR));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    chartShellHolder.reset();
    benchmark::Shutdown();
    return 0;
}
