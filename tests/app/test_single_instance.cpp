// A second start of the program only asks the first to come to the front and ends.
#include "app/MainFrm.h"
#include "platform/Shell.h"
#include "program_folder.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

namespace {

// A program folder holding a copy of the built program, one draw and the pictures.
void makeProgramFolder(ProgramFolder& folder)
{
    folder.make({{2005001, 1, 2, 3, 4, 5, 6, 7}});
    const QString exe = folder.path() + "Corvane";
    ASSERT_TRUE(QFile::copy(QStringLiteral(CORVANE_EXE), exe));
    QFile(exe).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

} // namespace

TEST(SingleInstanceStart, SecondStartEndsAndFirstKeepsRunning)
{
    ProgramFolder folder;
    QTemporaryDir sockets;
    const QString root = folder.path();
    makeProgramFolder(folder);

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("TMPDIR", sockets.path());   // keeps the instance socket away from any real session
    env.remove("XDG_RUNTIME_DIR");           // (the socket then lies in TMPDIR's per-user folder)

    QProcess first;
    first.setProcessEnvironment(env);
    first.start(root + "Corvane", {});
    ASSERT_TRUE(first.waitForStarted(10000));

    // Wait until the first instance answers on its socket.
    const QByteArray oldTmp = qgetenv("TMPDIR");
    const QByteArray oldRuntime = qgetenv("XDG_RUNTIME_DIR");
    qputenv("TMPDIR", sockets.path().toLocal8Bit());
    qunsetenv("XDG_RUNTIME_DIR");
    bool up = false;
    for (int i = 0; i < 200 && !up; ++i) {
        up = SingleInstance::isRunning(TMainFrm::MainCaption(), 200);
        if (!up)
            QThread::msleep(50);
    }
    EXPECT_TRUE(up);

    QProcess second;
    second.setProcessEnvironment(env);
    second.start(root + "Corvane", {});
    EXPECT_TRUE(second.waitForFinished(15000));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_EQ(first.state(), QProcess::Running);

    first.kill();
    first.waitForFinished(5000);
    if (oldTmp.isEmpty())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", oldTmp);
    if (!oldRuntime.isEmpty())
        qputenv("XDG_RUNTIME_DIR", oldRuntime);
}
