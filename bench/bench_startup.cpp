// Start-up costs: loading the shipped draw history into the draw tables, creating and showing
// the main window on it (in this process, offscreen), and the whole start of the program up to
// its mapped window on an X server, against a minimal Qt widgets window started the same way.
#include "draws/DrawStore.h"
#include "app/MainFrm.h"
#include "platform/Dialogs.h"
#include "platform/FontConfigLoad.h"
#include "platform/Translations.h"
#include "shipped_folder.h"
#include "tests/support/xvfb_server.h"

#include <QApplication>
#include <QEventLoop>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QProxyStyle>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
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
// its menu bar, eight tab sheets and a status bar).
void buildMinimalWindow(QMainWindow& w)
{
    auto* tabs = new QTabWidget(&w);
    w.setCentralWidget(tabs);
    for (const char* caption : {"投注过滤", "红球分布", "号码概率", "号码趋势", "号码分析", "号码伴随", "号码关联", "捕蓝特区"})
        tabs->addTab(new QWidget, QString::fromUtf8(caption));
    for (const char* caption : {"增强功能(&M)", "开奖号码(&B)", "投注管理(&L)", "分析菜单(&A)", "下期统计(&N)", "帮助(&H)"})
        w.menuBar()->addMenu(QString::fromUtf8(caption))->addAction(QStringLiteral("…"));
    w.statusBar()->addWidget(new QLabel(QStringLiteral("建议在1024*768的分辨率下最大化使用!")), 1);
    w.resize(1024, 733);
}

// Created, shown and painted once.
void showMinimalWindow()
{
    QMainWindow w;
    buildMinimalWindow(w);
    w.show();
    QApplication::processEvents();
}

void BM_MinimalWindowCreateAndShow(benchmark::State& state)
{
    for (auto _ : state)
        showMinimalWindow();
}
BENCHMARK(BM_MinimalWindowCreateAndShow)->Unit(benchmark::kMillisecond);

// Process start to the mapped window, as the user waits for it on a real display: this program
// is started again in a child mode that builds either the main window on the shipped history or
// the minimal window, shows it and reports through a pipe once the X server has exposed the
// window and its first frame is painted. The children run on the xcb platform against an X
// server of our own (Xvfb, 1024 x 768, the program's recommended screen); the two kinds of child
// take turns, and the ratio of their medians in the same run is what counts.
std::string selfPath;

constexpr int kReadyFd = 3;

// Seconds from the spawn of a child to its report of the mapped window (-1: the child failed).
double spawnChild(const char* mode, const std::vector<char*>& env)
{
    const std::string folderPath = folder().path().toStdString();
    const std::string readyFd = std::to_string(kReadyFd);
    std::vector<char*> argv{const_cast<char*>(selfPath.c_str()), const_cast<char*>(mode),
                            const_cast<char*>(folderPath.c_str()), const_cast<char*>(readyFd.c_str()), nullptr};
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0)
        return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], kReadyFd);
    const auto t0 = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, selfPath.c_str(), &actions, nullptr, argv.data(), env.data());
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    if (rc != 0) {
        close(fds[0]);
        return -1;
    }
    char c = 0;
    pollfd p{fds[0], POLLIN, 0};
    const bool ready = poll(&p, 1, 60000) > 0 && read(fds[0], &c, 1) == 1;
    const auto t1 = std::chrono::steady_clock::now();
    close(fds[0]);
    if (!ready)
        kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    if (!ready || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -1;
    return std::chrono::duration<double>(t1 - t0).count();
}

double median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

void BM_ProcessStartToMappedWindow(benchmark::State& state)
{
    XvfbServer server;
    if (server.problem()) {
        std::fprintf(stderr, "BM_ProcessStartToMappedWindow skipped: %s\n", server.problem());
        state.SkipWithError(server.problem());
        return;
    }
    // The children's environment: ours, on the xcb platform and the server's display.
    std::vector<std::string> vars;
    for (char** e = environ; *e; ++e)
        if (std::strncmp(*e, "QT_QPA_PLATFORM=", 16) != 0 && std::strncmp(*e, "DISPLAY=", 8) != 0)
            vars.emplace_back(*e);
    vars.push_back("QT_QPA_PLATFORM=xcb");
    vars.push_back("DISPLAY=" + server.display());
    std::vector<char*> env;
    for (std::string& v : vars)
        env.push_back(v.data());
    env.push_back(nullptr);

    // One start of each first, unmeasured: the files they read come into the cache.
    if (spawnChild("--child-minimal", env) < 0 || spawnChild("--child-main", env) < 0) {
        state.SkipWithError("a child could not show its window on the X server");
        return;
    }
    std::vector<double> minimal, corvane;
    bool minimalFirst = true;
    for (auto _ : state) {
        double m = 0, c = 0;
        if (minimalFirst) {
            m = spawnChild("--child-minimal", env);
            c = spawnChild("--child-main", env);
        } else {
            c = spawnChild("--child-main", env);
            m = spawnChild("--child-minimal", env);
        }
        minimalFirst = !minimalFirst;
        if (m < 0 || c < 0) {
            state.SkipWithError("a child could not show its window on the X server");
            break;
        }
        minimal.push_back(m);
        corvane.push_back(c);
        state.SetIterationTime(c);
    }
    const double minimalMs = median(minimal) * 1000, corvaneMs = median(corvane) * 1000;
    state.counters["corvane_ms"] = corvaneMs;
    state.counters["minimal_ms"] = minimalMs;
    state.counters["ratio"] = minimalMs > 0 ? corvaneMs / minimalMs : 0;
    state.SetLabel("xcb on Xvfb 1024x768; medians of interleaved starts (time: Corvane)");
}
BENCHMARK(BM_ProcessStartToMappedWindow)->UseManualTime()->Iterations(15)->Unit(benchmark::kMillisecond);

// Runs the event loop until the X server has exposed the window and the expose is handled (its
// first frame painted). False when that does not happen within 30 seconds.
bool waitUntilExposed(QWidget& w)
{
    QWindow* handle = w.windowHandle();
    if (!handle)
        return false;
    QEventLoop loop;
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, &loop, [&loop] { loop.exit(1); });
    limit.start(30000);
    // The check is queued behind the expose event, so it runs once the event is handled.
    class ExposeWatch : public QObject {
    public:
        ExposeWatch(QWindow* window, QEventLoop* loop) : window_(window), loop_(loop) {}
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::Expose)
                QMetaObject::invokeMethod(this, [this] { if (window_->isExposed()) loop_->exit(0); }, Qt::QueuedConnection);
            return false;
        }

    private:
        QWindow* window_;
        QEventLoop* loop_;
    } watch(handle, &loop);
    handle->installEventFilter(&watch);
    if (handle->isExposed())
        return true;
    return loop.exec() == 0;
}

int runChild(int argc, char** argv)
{
    const bool minimal = std::strcmp(argv[1], "--child-minimal") == 0;
    // The program's entry begins fontconfig's load before its application object.
    std::optional<EarlyFontConfigLoad> fonts;
    if (!minimal)
        fonts.emplace();
    QApplication app(argc, argv);
    const int readyFd = argc > 3 ? std::atoi(argv[3]) : -1;
    auto reportMapped = [readyFd] {
        if (readyFd >= 0) {
            const char c = 'm';
            if (write(readyFd, &c, 1) != 1)
                return false;
        }
        return true;
    };
    if (minimal) {
        QMainWindow w;
        buildMinimalWindow(w);
        w.show();
        return waitUntilExposed(w) && reportMapped() ? 0 : 1;
    }
    // The program's own start, as its entry makes it: Qt's translations, the style (the platform
    // style behind a proxy that only lengthens the hint pause), the main window and its creation
    // steps, shown. (The one-instance guard is left out: a Corvane of the same user running
    // meanwhile would take the start over.)
    ScriptedDialogsGuard dlg;
    QApplication::setApplicationName(QStringLiteral("Corvane"));
    installQtTranslations();
    QApplication::setStyle(new QProxyStyle);
    TMainFrm w(QString::fromLocal8Bit(argv[2]));
    if (!w.FormCreate())
        return 1;
    w.show();
    w.FormShow();
    const bool mapped = waitUntilExposed(w) && reportMapped();
    w.settings().ExitBoxShow = "1";
    w.close();
    return mapped ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM") || argc < 3 || std::strncmp(argv[1], "--child-", 8) != 0)
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc >= 3 && std::strncmp(argv[1], "--child-", 8) == 0)
        return runChild(argc, argv);
    QApplication app(argc, argv);
    selfPath = QCoreApplication::applicationFilePath().toStdString();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
