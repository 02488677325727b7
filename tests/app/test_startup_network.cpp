// The built program, started as a user starts it, has not loaded Qt Network (nor the Kerberos and
// proxy libraries it pulls in, nor the module that holds the download) once its window is up:
// they come with the first download alone.
#include "platform/IniFile.h"
#include "program_folder.h"
#include "tests/support/loaded_libraries.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// The instance socket of a program started with TMPDIR = tmp and no XDG_RUNTIME_DIR.
QString socketIn(const QString& tmp)
{
    const QDir folder(tmp + QStringLiteral("/corvane-%1").arg(::getuid()));
    const QStringList sockets = folder.entryList({"single-*"}, QDir::System);
    for (const QString& name : sockets) {
        if (!name.endsWith(".start"))
            return folder.filePath(name);
    }
    return QString();
}

// Whether the program's one-instance socket answers "ping". The program answers from its event
// loop, which runs only once the main window has been shown (app/main.cpp).
bool answersPing(const QString& path)
{
    if (path.isEmpty())
        return false;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    const QByteArray native = QFile::encodeName(path);
    std::memcpy(addr.sun_path, native.constData(), static_cast<size_t>(native.size()));
    bool pong = false;
    if (::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0 &&
        ::send(fd, "ping\n", 5, MSG_NOSIGNAL) == 5) {
        pollfd pfd{fd, POLLIN, 0};
        char answer[8] = {};
        pong = ::poll(&pfd, 1, 200) > 0 && ::recv(fd, answer, sizeof answer - 1, 0) == 5 &&
               std::strcmp(answer, "pong\n") == 0;
    }
    ::close(fd);
    return pong;
}

} // namespace

TEST(StartUpLibraries, QtNetworkIsNotLoadedWhenTheWindowIsUp)
{
    ProgramFolder folder;
    folder.make({{2005001, 1, 2, 3, 4, 5, 6, 7}});
    // The program with its modules, as shipped.
    const QFileInfo built(QStringLiteral(CORVANE_EXE));
    ASSERT_TRUE(QFile::copy(built.filePath(), folder.path() + "Corvane"));
    QFile(folder.path() + "Corvane").setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    for (const QString& module : built.dir().entryList({"libcorvane_*.so"}, QDir::Files))
        ASSERT_TRUE(QFile::copy(built.dir().filePath(module), folder.path() + module));
    // No download after the start, whatever address the build set.
    IniFile(folder.path() + "DrenloSet.ini").writeString("URLs", "U1", "file:///nowhere/");

    QTemporaryDir sockets;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("TMPDIR", sockets.path());   // a socket of its own, away from any real session
    env.remove("XDG_RUNTIME_DIR");
    QProcess program;
    program.setProcessEnvironment(env);
    program.start(folder.path() + "Corvane", {});
    ASSERT_TRUE(program.waitForStarted(10000));

    bool up = false;
    for (int i = 0; i < 300 && !up && program.state() == QProcess::Running; ++i) {
        up = answersPing(socketIn(sockets.path()));
        if (!up)
            QThread::msleep(50);
    }
    ASSERT_TRUE(up) << program.readAllStandardError().toStdString();
    const QByteArray maps = MappedFilesOf(program.processId());
    program.kill();
    program.waitForFinished(5000);

    ASSERT_TRUE(maps.contains("libQt6Widgets")) << "the program's libraries could not be read";
    for (const char* library : {"libQt6Network", "libgssapi_krb5", "libkrb5", "libk5crypto", "libproxy", "libcorvane_net"})
        EXPECT_FALSE(maps.contains(library)) << library;
}
