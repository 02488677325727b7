// Start-up costs: loading the shipped draw history into the draw tables, and creating and
// showing the main window on it (offscreen).
#include "draws/DrawStore.h"
#include "app/MainFrm.h"
#include "platform/Dialogs.h"
#include "shipped_folder.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QTabWidget>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstring>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace {

ShippedFolder& folder()
{
    static ShippedFolder f;
    return f;
}

void BM_LoadDrawsFromDatabase(benchmark::State& state)
{
    DrawDatabase db;
    db.open(folder().path() + "DB/ball.mdb");
    for (auto _ : state) {
        DrawLoad load = LoadDraws(db);
        benchmark::DoNotOptimize(load.tables.BallYL.data());
    }
    state.counters["draws"] = static_cast<double>(LoadDraws(db).tables.drawCount());
}
BENCHMARK(BM_LoadDrawsFromDatabase)->Unit(benchmark::kMillisecond);

void BM_MainWindowCreateAndShow(benchmark::State& state)
{
    ScriptedDialogsGuard dlg;
    for (auto _ : state) {
        TMainFrm w(folder().path());
        w.FormCreate();
        w.show();
        w.FormShow();
        QApplication::processEvents();
        state.PauseTiming();
        w.settings().ExitBoxShow = "1";
        w.close();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_MainWindowCreateAndShow)->Unit(benchmark::kMillisecond);

// The baseline of the same run: a minimal widgets window built the same way (a main window with
// its menu bar, eight tab sheets and a status bar), created, shown and painted once.
void showMinimalWindow()
{
    QMainWindow w;
    auto* tabs = new QTabWidget(&w);
    w.setCentralWidget(tabs);
    for (const char* caption : {"投注过滤", "红球分布", "号码概率", "号码趋势", "号码分析", "号码伴随", "号码关联", "捕蓝特区"})
        tabs->addTab(new QWidget, QString::fromUtf8(caption));
    for (const char* caption : {"增强功能(&M)", "开奖号码(&B)", "投注管理(&L)", "分析菜单(&A)", "下期统计(&N)", "帮助(&H)"})
        w.menuBar()->addMenu(QString::fromUtf8(caption))->addAction(QStringLiteral("…"));
    w.statusBar()->addWidget(new QLabel(QStringLiteral("建议在1024*768的分辨率下最大化使用!")), 1);
    w.resize(1024, 733);
    w.show();
    QApplication::processEvents();
}

void BM_MinimalWindowCreateAndShow(benchmark::State& state)
{
    for (auto _ : state)
        showMinimalWindow();
}
BENCHMARK(BM_MinimalWindowCreateAndShow)->Unit(benchmark::kMillisecond);

// Process start to the shown window, as the user waits for it: this program is started again
// in a child mode that builds either the main window on the shipped history or the minimal
// window, shows it, lets it paint, and ends. The ratio of the two is what counts.
std::string selfPath;

// The children run on an offscreen screen of 1024 x 768, the program's recommended screen (the
// plain offscreen screen is 800 x 800, which would take the small-screen layout).
void useRecommendedScreenForChildren()
{
    static QTemporaryDir dir;
    const QString config = dir.path() + "/screen.json";
    QFile f(config);
    if (f.open(QIODevice::WriteOnly))
        f.write(R"({"screens": [{"name": "s1", "x": 0, "y": 0, "width": 1024, "height": 768,)"
                R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    f.close();
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).toLocal8Bit());
}

double spawnChild(const char* mode)
{
    const std::string folderPath = folder().path().toStdString();
    std::vector<char*> argv{const_cast<char*>(selfPath.c_str()), const_cast<char*>(mode),
                            const_cast<char*>(folderPath.c_str()), nullptr};
    const auto t0 = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, selfPath.c_str(), nullptr, nullptr, argv.data(), environ) != 0)
        return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

void BM_ProcessStartToShownWindow(benchmark::State& state)
{
    const char* mode = state.range(0) == 0 ? "--child-minimal" : "--child-main";
    useRecommendedScreenForChildren();
    for (auto _ : state)
        state.SetIterationTime(spawnChild(mode));
    state.SetLabel(state.range(0) == 0 ? "minimal window (baseline)" : "Corvane main window");
}
BENCHMARK(BM_ProcessStartToShownWindow)->Arg(0)->Arg(1)->UseManualTime()->Iterations(8)->Unit(benchmark::kMillisecond);

int runChild(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (std::strcmp(argv[1], "--child-minimal") == 0) {
        showMinimalWindow();
        return 0;
    }
    ScriptedDialogsGuard dlg;
    TMainFrm w(QString::fromLocal8Bit(argv[2]));
    if (!w.FormCreate())
        return 1;
    w.show();
    w.FormShow();
    QApplication::processEvents();
    w.settings().ExitBoxShow = "1";
    w.close();
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM") || argc < 3 || std::strncmp(argv[1], "--child-", 8) != 0)
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc >= 3 && std::strncmp(argv[1], "--child-", 8) == 0)
        return runChild(argc, argv);
    selfPath = argv[0];
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
