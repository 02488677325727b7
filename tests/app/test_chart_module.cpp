// The chart module (draws/ChartModule.h): the built program, started as a player starts it, shows
// its main window without loading it, or Qt Charts and the OpenGL widgets that it pulls in (they
// load with the first chart); and where it cannot be loaded, each chart says so in its place and
// its window works on.
#include "main_window_fixture.h"
#include "app/ChartsAdapter.h"
#include "app/DrawsAdapter.h"
#include "app/MainFrm.h"
#include "charts/ChartBox.h"
#include "charts/DetailChartFrm.h"
#include "draws/ProbabilityTab.h"
#include "platform/ProgramModule.h"
#include "program_folder.h"
#include "tests/support/loaded_libraries.h"
#include "tests/support/named_control.h"
#include "tests/support/xvfb_server.h"
#include "tests/support/xcb_atom.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>
#include <xcb/xcb.h>

namespace {

// Whether a top-level window whose name holds `caption` is mapped on the display.
bool windowMapped(xcb_connection_t* c, const QString& caption)
{
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const xcb_atom_t netName = XcbAtom(c, "_NET_WM_NAME"), utf8 = XcbAtom(c, "UTF8_STRING");
    xcb_query_tree_reply_t* tree = xcb_query_tree_reply(c, xcb_query_tree(c, screen->root), nullptr);
    if (!tree)
        return false;
    bool found = false;
    const xcb_window_t* windows = xcb_query_tree_children(tree);
    for (int i = 0; i < xcb_query_tree_children_length(tree) && !found; ++i) {
        xcb_get_window_attributes_reply_t* a = xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, windows[i]), nullptr);
        const bool viewable = a && a->map_state == XCB_MAP_STATE_VIEWABLE;
        free(a);
        if (!viewable)
            continue;
        xcb_get_property_reply_t* p = xcb_get_property_reply(c, xcb_get_property(c, 0, windows[i], netName, utf8, 0, 1024), nullptr);
        if (p)
            found = QString::fromUtf8(static_cast<const char*>(xcb_get_property_value(p)), xcb_get_property_value_length(p)).contains(caption);
        free(p);
    }
    free(tree);
    return found;
}

} // namespace

TEST(ChartModule, TheMainWindowShowsWithoutItOrQtCharts)
{
    XvfbServer server;
    if (server.problem())
        GTEST_SKIP() << server.problem();

    // A program folder as installed: the program, its modules, draws and pictures.
    ProgramFolder folder;
    folder.make({{2005001, 1, 2, 3, 4, 5, 6, 7}, {2005002, 8, 9, 10, 11, 12, 13, 1}});
    const QString exe = folder.path() + "Corvane";
    ASSERT_TRUE(QFile::copy(QStringLiteral(CORVANE_EXE), exe));
    QFile(exe).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QDir built = QFileInfo(QStringLiteral(CORVANE_EXE)).dir();
    const QStringList modules = built.entryList({QStringLiteral("libcorvane_*.so")}, QDir::Files);
    ASSERT_TRUE(modules.contains(QStringLiteral("libcorvane_chartview.so"))) << modules.join(' ').toStdString();
    for (const QString& m : modules)
        ASSERT_TRUE(QFile::copy(built.filePath(m), folder.path() + m));

    const QByteArray display = QByteArray::fromStdString(server.display());
    xcb_connection_t* c = xcb_connect(display.constData(), nullptr);
    const std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> hold(c, &xcb_disconnect);
    ASSERT_FALSE(xcb_connection_has_error(c));

    QTemporaryDir sockets;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "xcb");
    env.insert("DISPLAY", QString::fromLatin1(display));
    env.insert("TMPDIR", sockets.path());   // the instance socket away from any real session
    env.remove("XDG_RUNTIME_DIR");
    QProcess program;
    program.setProcessEnvironment(env);
    program.setWorkingDirectory(folder.path());
    program.start(exe, {});
    ASSERT_TRUE(program.waitForStarted(10000));

    bool up = false;
    QElapsedTimer waited;
    waited.start();
    while (!up && program.state() == QProcess::Running && waited.elapsed() < 60000) {
        up = windowMapped(c, TMainFrm::MainCaption());
        if (!up)
            QThread::msleep(20);
    }
    ASSERT_TRUE(up) << "the main window never showed: " << program.readAllStandardError().toStdString();
    // What the start does just after the window shows (the first paint, the pages filled then).
    QThread::msleep(500);
    ASSERT_EQ(program.state(), QProcess::Running);

    const QByteArray maps = MappedFilesOf(program.processId());
    ASSERT_TRUE(maps.contains("libQt6Widgets"));   // the list is the program's
    for (const char* library : {"libcorvane_chartview", "libQt6Charts", "libQt6OpenGL"})
        EXPECT_FALSE(maps.contains(library)) << library << " is loaded at start";

    program.kill();
    program.waitForFinished(5000);
}

namespace {

// In a process of its own (a module once loaded stays loaded): the charts of the main window and
// of a chart window with no module in the program folder. Ends the process with 0 when each
// chart's place names the module's file and the windows did their work; says what failed.
[[noreturn]] void chartsWithoutTheModule()
{
    QTemporaryDir empty;
    SetProgramModuleFolder(empty.path());
    const QString file = ProgramModulePath(kChartModule);
    bool ok = true;
    auto check = [&ok](bool good, const char* what) {
        if (!good)
            std::fprintf(stderr, "failed: %s\n", what);
        ok = ok && good;
    };
    {
        MainWindowOverFolder s(twoDraws());
        check(s.create(), "the start");
        s.show();
        clickTab(mainPages(*s.w), QStringLiteral("号码概率"));
        ProbabilityTab* rate = s.w->draws().rate();
        QWidget* place = rate ? namedControl(rate, QStringLiteral("CT_zxRate")) : nullptr;
        auto* missing = place ? place->findChild<QLabel*>(QStringLiteral("ChartMissing")) : nullptr;
        check(missing && missing->isVisible() && missing->text().contains(file), "号码概率's chart says why it is missing");
        if (missing)
            std::fprintf(stderr, "CT_zxRate: %s\n", missing->text().toUtf8().constData());
        // The counts are made all the same (the chart's title is set by them).
        check(rate && rate->chartTitle() == QStringLiteral("第2005001—2005002期红球概率柱形图"), "号码概率 counts");

        s.w->findChild<QAction*>(QStringLiteral("Menu_AnalysisSumLine"))->trigger();
        QApplication::processEvents();
        TshowDetailFrm* window = s.w->charts().detailChart();
        check(window && window->isVisible(), "the chart window opens");
        ChartBox* chart = window ? namedControl<ChartBox>(window, QStringLiteral("CT_Detail")) : nullptr;
        check(chart && chart->missingText().contains(file), "the chart window's chart says why it is missing");
        check(chart && !chart->series().empty() && chart->series()[0].points.size() == 2u, "the chart keeps its series");
        check(s.dlg->shown.empty(), "no box");
    }
    std::fflush(stderr);
    std::_Exit(ok ? 0 : 1);
}

} // namespace

TEST(ChartModuleDeathTest, WithoutItEachChartSaysWhyAndItsWindowWorksOn)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(chartsWithoutTheModule(), ::testing::ExitedWithCode(0), "CT_zxRate: .*libcorvane_chartview\\.so");
}
