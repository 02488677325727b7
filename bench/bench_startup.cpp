// Start-up costs: loading the shipped draw history into the draw tables, creating and showing
// the main window on it (in this process, offscreen), and the whole start of the program up to
// its mapped window on an X server, against a minimal Qt widgets window started the same way.
#include "draws/DrawStore.h"
#include "app/MainFrm.h"
#include "platform/Dialogs.h"
#include "shipped_folder.h"
#include "tests/support/xvfb_server.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>
#include <xcb/xcb.h>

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
void BM_MinimalWindowCreateAndShow(benchmark::State& state)
{
    for (auto _ : state) {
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
}
BENCHMARK(BM_MinimalWindowCreateAndShow)->Unit(benchmark::kMillisecond);

// Process start to the mapped window, as the user waits for it on a real display: from the
// start of the program (Corvane itself, run from a copy of the built program folder) to the
// MapNotify of its top-level window, against the same for a minimal Qt widgets program showing a
// Chinese label (bench_startup_floor, built on Qt Widgets alone). Both run on the xcb platform
// of an X server of our own (Xvfb, 1024 x 768, no window manager), take turns after one
// unmeasured start each, and the ratio of their medians in the same run is what counts.

// A connection to the X server that hears of every window mapped on its screen.
class MapWatch {
public:
    explicit MapWatch(const std::string& display)
    {
        int screenNumber = 0;
        conn_ = xcb_connect(display.c_str(), &screenNumber);
        if (xcb_connection_has_error(conn_))
            return;
        xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(conn_));
        for (int i = 0; i < screenNumber && it.rem; ++i)
            xcb_screen_next(&it);
        if (!it.rem)
            return;
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(conn_, it.data->root, XCB_CW_EVENT_MASK, &mask);
        netWmName_ = atom("_NET_WM_NAME");
        utf8_ = atom("UTF8_STRING");
        ok_ = true;
    }
    ~MapWatch() { xcb_disconnect(conn_); }
    MapWatch(const MapWatch&) = delete;
    MapWatch& operator=(const MapWatch&) = delete;

    bool ok() const { return ok_; }

    // Forgets the events heard so far (the server has taken every request sent before).
    void drain()
    {
        free(xcb_get_input_focus_reply(conn_, xcb_get_input_focus(conn_), nullptr));
        while (xcb_generic_event_t* e = xcb_poll_for_event(conn_))
            free(e);
    }

    // Waits until a top-level window whose name contains `title` is mapped or `child` ends or
    // the time runs out; true when it was mapped.
    bool waitForMap(const char* title, pid_t child, std::chrono::steady_clock::time_point deadline)
    {
        const int fd = xcb_get_file_descriptor(conn_);
        while (std::chrono::steady_clock::now() < deadline) {
            while (xcb_generic_event_t* e = xcb_poll_for_event(conn_)) {
                const bool mapped = (e->response_type & 0x7f) == XCB_MAP_NOTIFY &&
                                    hasTitle(reinterpret_cast<xcb_map_notify_event_t*>(e)->window, title);
                free(e);
                if (mapped)
                    return true;
            }
            if (xcb_connection_has_error(conn_) || waitpid(child, nullptr, WNOHANG) == child)
                return false;
            pollfd p{fd, POLLIN, 0};
            poll(&p, 1, 1);
        }
        return false;
    }

private:
    xcb_atom_t atom(const char* name)
    {
        xcb_intern_atom_reply_t* r = xcb_intern_atom_reply(conn_, xcb_intern_atom(conn_, 0, uint16_t(strlen(name)), name), nullptr);
        const xcb_atom_t a = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
        free(r);
        return a;
    }
    bool propertyContains(xcb_window_t w, xcb_atom_t property, xcb_atom_t type, const char* text)
    {
        xcb_get_property_reply_t* r = xcb_get_property_reply(conn_, xcb_get_property(conn_, 0, w, property, type, 0, 1024), nullptr);
        bool found = false;
        if (r) {
            const std::string value(static_cast<const char*>(xcb_get_property_value(r)), size_t(xcb_get_property_value_length(r)));
            found = value.find(text) != std::string::npos;
            free(r);
        }
        return found;
    }
    bool hasTitle(xcb_window_t w, const char* title)
    {
        return propertyContains(w, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, title) || propertyContains(w, netWmName_, utf8_, title);
    }

    xcb_connection_t* conn_ = nullptr;
    xcb_atom_t netWmName_ = XCB_ATOM_NONE, utf8_ = XCB_ATOM_NONE;
    bool ok_ = false;
};

// Milliseconds from the start of `program` (run in `dir`) to the mapping of its window named
// `title` (-1: it did not show one within a minute). The program is ended then.
double startToMap(MapWatch& watch, const std::string& program, const std::string& dir, const char* title,
                  const std::vector<char*>& env)
{
    std::vector<char*> argv{const_cast<char*>(program.c_str()), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    const int cd = open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const int here = open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    watch.drain();
    if (cd < 0 || here < 0 || fchdir(cd) != 0) {
        posix_spawn_file_actions_destroy(&actions);
        return -1;
    }
    const auto t0 = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), env.data());
    const bool back = fchdir(here) == 0;
    close(cd);
    close(here);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0 || !back)
        return -1;
    const bool mapped = watch.waitForMap(title, pid, t0 + std::chrono::seconds(60));
    const auto t1 = std::chrono::steady_clock::now();
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    return mapped ? std::chrono::duration<double, std::milli>(t1 - t0).count() : -1;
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
    MapWatch watch(server.display());
    if (!watch.ok()) {
        state.SkipWithError("no connection to the X server");
        return;
    }
    // The program runs from a copy of the built program folder, as installed; its one-instance
    // guard lives in a runtime folder of this run.
    QTemporaryDir programDir, runtimeDir;
    for (const QString& file : QDir(QStringLiteral(CORVANE_PROGRAM_DIR)).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString from = QStringLiteral(CORVANE_PROGRAM_DIR "/") + file, to = programDir.filePath(file);
        if (QFileInfo(from).isDir()) {
            QDir().mkpath(to);
            for (const QString& inner : QDir(from).entryList(QDir::Files))
                QFile::copy(from + '/' + inner, to + '/' + inner);
        } else {
            QFile::copy(from, to);
        }
    }
    QFile(programDir.filePath(QStringLiteral("Corvane"))).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // The children's environment: ours, on the xcb platform and the server's display.
    std::vector<std::string> vars;
    for (char** e = environ; *e; ++e)
        if (std::strncmp(*e, "QT_QPA_PLATFORM=", 16) != 0 && std::strncmp(*e, "DISPLAY=", 8) != 0 &&
            std::strncmp(*e, "XDG_RUNTIME_DIR=", 16) != 0)
            vars.emplace_back(*e);
    vars.push_back("DISPLAY=" + server.display());
    vars.push_back("XDG_RUNTIME_DIR=" + runtimeDir.path().toStdString());
    std::vector<char*> env;
    for (std::string& v : vars)
        env.push_back(v.data());
    env.push_back(nullptr);

    const std::string dir = programDir.path().toStdString();
    const std::string corvane = dir + "/Corvane", floor = CORVANE_STARTUP_FLOOR;
    auto startCorvane = [&] { return startToMap(watch, corvane, dir, "Corvane", env); };
    auto startFloor = [&] { return startToMap(watch, floor, dir, "HelloFloor", env); };
    // One start of each first, unmeasured: the files they read come into the cache.
    if (startCorvane() < 0 || startFloor() < 0) {
        state.SkipWithError("a program could not show its window on the X server");
        return;
    }
    std::vector<double> minimal, corvane_ms;
    for (auto _ : state) {
        const double c = startCorvane();
        const double m = startFloor();
        if (m < 0 || c < 0) {
            state.SkipWithError("a program could not show its window on the X server");
            break;
        }
        minimal.push_back(m);
        corvane_ms.push_back(c);
        state.SetIterationTime(c / 1000);
    }
    const double minimalMs = median(minimal), corvaneMs = median(corvane_ms);
    state.counters["corvane_ms"] = corvaneMs;
    state.counters["minimal_ms"] = minimalMs;
    state.counters["ratio"] = minimalMs > 0 ? corvaneMs / minimalMs : 0;
    state.SetLabel("exec to MapNotify, xcb on Xvfb 1024x768; medians of interleaved starts (time: Corvane)");
}
BENCHMARK(BM_ProcessStartToMappedWindow)->UseManualTime()->Iterations(9)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
