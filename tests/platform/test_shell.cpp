/*
 * Checks how addresses and programs are handed to the desktop, and how a second start finds the
 * first through a local socket named after a caption. The helpers between the tests run the event
 * loop, make captions of this process's own, swap environment variables and build folders with
 * exact permissions. Both instances of a pair live in this one process, so a request from one is
 * seen by the other only once the event loop runs. The socket's folder follows XDG_RUNTIME_DIR and
 * TMPDIR, so these must be set before a name is asked for.
 */
#include "platform/Shell.h"

#include "platform/Dialogs.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QTest>
#include <gtest/gtest.h>

#include "tests/support/listening_socket.h"
#include "tests/support/url_recorder.h"

#include <memory>
#include <vector>

#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

TEST(Shell, OnlyWebAndMailAddressesAreOpened)
{
    const struct {
        const char* url;
        bool ok;
    } cases[] = {
        {"http://www.example.com/a.html", true},
        {"HTTPS://example.com/", true},
        {"mailto:someone@example.com", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"../setup.exe", false},
        {"setup.exe", false},
        {"/usr/bin/xterm", false},
        {"ftp://example.com/x", false},
        {"http://", false},
        {"http://www.example.com/下载 页.html", true},
        {"mailto:", false},
        {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(isOpenableUrl(QLatin1String(c.url)), c.ok) << c.url;
    // Only the refused addresses are passed on, since an accepted one could start a real browser
    // or mail program.
    for (const auto& c : cases) {
        if (!c.ok) {
            EXPECT_FALSE(shellOpenUrl(QLatin1String(c.url))) << c.url;
        }
    }
    EXPECT_FALSE(startDetached(QString(), QDir::tempPath()));
    EXPECT_FALSE(startDetached(QDir::temp().filePath("no-such-program-here"), QDir::tempPath()));
}

// A maker's page the build set opens in the browser; one not set opens nothing and says so.
TEST(Shell, AMakersPageOpensOnlyWhenSet)
{
    UrlRecorder urls;
    ScriptedDialogsGuard dlg;
    EXPECT_TRUE(OpenMakerPage("https://example.com/help.html", "未设置帮助文档的网址。"));
    EXPECT_EQ(urls.opened, QStringList({"https://example.com/help.html"}));
    EXPECT_TRUE(dlg->shown.empty());
    // An address of blanks alone counts as not set. The list of opened addresses stays at one
    // entry, the one from the first call.
    EXPECT_FALSE(OpenMakerPage(" ", "未设置帮助文档的网址。"));
    EXPECT_EQ(urls.opened.size(), 1);
    ASSERT_EQ(dlg->shown.size(), 1u);
    EXPECT_EQ(dlg->shown[0].text, "未设置帮助文档的网址。");
    EXPECT_EQ(dlg->shown[0].caption, "提示");
    EXPECT_EQ(dlg->shown[0].icon, MsgIcon::Information);
}

namespace {

// The state letter of /proc/<pid>/stat ('Z' for a defunct process), or 0 when it is gone.
char processState(qint64 pid)
{
    QFile f(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray stat = f.readAll();
    // The program's name stands in parentheses and may itself hold blanks or a ')', so the search
    // is for the last one. In "12 (sh) S 1" it is at index 6, and the state letter at 8.
    const qsizetype close = stat.lastIndexOf(')');
    return close >= 0 && close + 2 < stat.size() ? stat.at(close + 2) : 0;
}

}   // namespace

// A started program that has ended does not stay behind as a defunct process while we run (and
// our event loop runs). The
// test makes itself the reaper of its orphaned descendants (as a session manager may be), so a
// program left to whoever adopts it would stay defunct here until the test ends.
TEST(Shell, AStartedProgramThatEndsLeavesNoDefunctProcess)
{
    ASSERT_EQ(prctl(PR_SET_CHILD_SUBREAPER, 1), 0);
    QTemporaryDir dir;
    const QString program = dir.filePath(QStringLiteral("ends-at-once"));
    QFile script(program);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    // The file's name is relative, so both where it appears and what it holds tell which folder
    // the program ran in.
    script.write("#!/bin/sh\npwd > started-here\n");
    // The script must be written out and closed before it is started: Linux refuses to execute a
    // file still open for writing.
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qint64 pid = 0;
    ASSERT_TRUE(startDetached(program, dir.path(), &pid));
    ASSERT_GT(pid, 0);
    char state = processState(pid);
    // Waits at least 2 seconds in all (200 times 10 ms). A defunct process still has its /proc
    // entry and reads 'Z', so only a reaped one gives 0.
    for (int i = 0; i < 200 && state != 0; ++i) {
        QTest::qWait(10);   // the program's event loop runs meanwhile
        state = processState(pid);
    }
    EXPECT_EQ(state, 0) << "the program's process is still there, state " << state;
    QFile started(dir.filePath(QStringLiteral("started-here")));
    ASSERT_TRUE(started.open(QIODevice::ReadOnly));   // it ran, in the folder given
    // Both sides are resolved first, as the temporary folder may be reached through a link and pwd
    // may print another spelling of it.
    EXPECT_EQ(QFileInfo(QString::fromLocal8Bit(started.readAll().trimmed())).canonicalFilePath(),
              QFileInfo(dir.path()).canonicalFilePath());
    // The setting belongs to the whole process, so later tests would otherwise go on adopting
    // orphans.
    prctl(PR_SET_CHILD_SUBREAPER, 0);
}

TEST(Shell, TrimWorkingSetIsCallable)
{
    trimWorkingSet();
}

namespace {

// Runs the event loop until pred() holds or a generous deadline passes.
template <typename Pred>
bool waitFor(Pred pred)
{
    // At most 500 rounds of about 10 ms, so some 5 seconds. The condition is asked once more at
    // the end, to count what the last round brought.
    for (int i = 0; i < 500 && !pred(); ++i) {
        QEventLoop loop;
        QTimer::singleShot(10, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return pred();
}

QString uniqueCaption(const char* tag)
{
    // The process id keeps two test runs at the same time from meeting on one socket.
    return QStringLiteral("CaptionForTest %1 %2").arg(QLatin1String(tag)).arg(QCoreApplication::applicationPid());
}

}   // namespace

TEST(SingleInstance, SecondInstanceActivatesTheFirst)
{
    const QString caption = uniqueCaption("a");
    EXPECT_FALSE(SingleInstance::isRunning(caption));

    SingleInstance first(caption);
    ASSERT_TRUE(first.tryBecomePrimary());
    EXPECT_TRUE(first.isPrimary());
    int activations = 0;
    // Connected before the second instance sends anything, so no activation is missed in the
    // count.
    QObject::connect(&first, &SingleInstance::activateRequested, [&] { ++activations; });

    SingleInstance second(caption);
    EXPECT_FALSE(second.tryBecomePrimary());
    EXPECT_FALSE(second.isPrimary());
    EXPECT_TRUE(second.sendActivate());
    EXPECT_TRUE(waitFor([&] { return activations == 1; }));

    EXPECT_TRUE(SingleInstance::isRunning(caption));
    EXPECT_FALSE(SingleInstance::isRunning(uniqueCaption("other")));
    EXPECT_NE(SingleInstance::serverName(caption), SingleInstance::serverName(uniqueCaption("other")));
    // Characters of the caption that would matter in a path do not reach the file name, and a '/'
    // makes no subfolder: "a/b" and "c" end up in the same folder.
    EXPECT_FALSE(QFileInfo(SingleInstance::serverName("a/b\\c:*?")).fileName().contains('\\'));
    EXPECT_EQ(QFileInfo(SingleInstance::serverName("a/b")).path(), QFileInfo(SingleInstance::serverName("c")).path());
}

TEST(SingleInstance, AnInstanceRunsWhileItsSocketTakesConnectionsWhetherItAnswersOrNot)
{
    enum Kind { Answers, Silent, QueueFull, Ended, None };
    const struct {
        const char* what;
        Kind kind;
        bool running;
    } cases[] = {
        {"answers", Answers, true},
        {"takes connections, never answers (stopped, busy, hung)", Silent, true},
        {"its queue of connections is full", QueueFull, true},
        {"ended: its socket file is left, nobody listens", Ended, false},
        {"never started", None, false},
    };
    for (const auto& c : cases) {
        const QString caption = uniqueCaption(c.what);
        const QString path = SingleInstance::serverName(caption);
        std::unique_ptr<SingleInstance> instance;
        std::unique_ptr<SilentListener> silent;
        std::vector<int> waiting;   // connections the silent instance never took
        if (c.kind == Answers) {
            instance = std::make_unique<SingleInstance>(caption);
            ASSERT_TRUE(instance->tryBecomePrimary()) << c.what;
        } else if (c.kind != None) {
            silent = std::make_unique<SilentListener>(path, c.kind == QueueFull ? 0 : 8);
            ASSERT_TRUE(silent->ok()) << c.what;
        }
        if (c.kind == QueueFull) {
            // Connections nobody takes, until the queue refuses another.
            for (int i = 0; i < 16; ++i) {
                // Non-blocking, because a blocking connect to a full Unix socket queue would wait
                // for room, while this one fails at once and ends the loop.
                const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
                sockaddr_un addr{};
                addr.sun_family = AF_UNIX;
                const QByteArray native = QFile::encodeName(path);
                memcpy(addr.sun_path, native.constData(), static_cast<size_t>(native.size()));
                const bool queued = ::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
                // Kept even when the connect failed, so that it is closed below. The queued ones
                // must stay open until isRunning has been asked.
                waiting.push_back(fd);
                if (!queued)
                    break;
            }
        }
        // The socket file outlives its listener, so the answer has to come from a connection
        // attempt and not from the file being there.
        if (c.kind == Ended)
            silent->close();
        EXPECT_EQ(SingleInstance::isRunning(caption, 300), c.running) << c.what;
        for (int fd : waiting)
            ::close(fd);
    }
}

TEST(SingleInstance, StaleSocketFileIsTakenOver)
{
    const QString caption = uniqueCaption("stale");
    const QString socketPath = SingleInstance::serverName(caption);
    // bind fails on a path that already exists, so a leftover file has to go first.
    QFile::remove(socketPath);

    // A socket file that nobody listens on, as an instance that crashed leaves it.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    const QByteArray native = QFile::encodeName(socketPath);
    // Strictly less, which leaves room for the ending zero byte that the zeroed addr already
    // holds.
    ASSERT_LT(native.size(), static_cast<int>(sizeof addr.sun_path));
    memcpy(addr.sun_path, native.constData(), static_cast<size_t>(native.size()));
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    ::close(fd);
    ASSERT_TRUE(QFile::exists(socketPath));

    EXPECT_FALSE(SingleInstance::isRunning(caption));
    SingleInstance instance(caption);
    EXPECT_TRUE(instance.tryBecomePrimary());
    EXPECT_TRUE(instance.isPrimary());
    EXPECT_TRUE(SingleInstance::isRunning(caption));
}

namespace {

// Sets an environment variable (or removes it for a null value) for the life of the guard.
class EnvGuard {
public:
    // The old state is read before the body changes it. had_ is kept apart from old_ because a
    // variable set to nothing and one not set both read as empty.
    EnvGuard(const char* name, const QByteArray& value) : name_(name), had_(qEnvironmentVariableIsSet(name)), old_(qgetenv(name))
    {
        // Null and empty differ here: QByteArray() removes the variable, QByteArray("") sets it to
        // an empty value. The folder tests use both.
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
    ~EnvGuard()
    {
        if (had_)
            qputenv(name_, old_);
        else
            qunsetenv(name_);
    }

private:
    // Only the pointer is kept, so the name must outlive the guard, as a string literal does.
    const char* name_;
    bool had_;
    QByteArray old_;
};

QString fallbackIn(const QTemporaryDir& tmp)
{
    // The folder expected when the runtime folder will not do: for user 1000 it is corvane-1000
    // under TMPDIR.
    return tmp.path() + QStringLiteral("/corvane-%1").arg(::getuid());
}

void makeFolder(const QString& path, mode_t mode)
{
    // mkdir's mode is cut by the umask, so chmod then sets the exact one. A failed ASSERT leaves
    // only this helper, and the calling test runs on.
    ASSERT_EQ(::mkdir(QFile::encodeName(path).constData(), 0700), 0) << qPrintable(path);
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0);
}

mode_t modeOf(const QString& path)
{
    struct stat st {};
    // lstat looks at a link itself and not at its target. The mask keeps the sticky bit along with
    // the permissions, so 01777 comes back whole; 0 also stands for a missing path.
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & 07777 : 0;
}

}   // namespace

TEST(SingleInstance, SocketLivesInThePrivateRuntimeFolderOrOurOwnFallback)
{
    QTemporaryDir base;
    makeFolder(base.filePath("run"), 0700);
    makeFolder(base.filePath("open"), 0755);
    ASSERT_TRUE(QFile::link(base.filePath("run"), base.filePath("link")));
    const struct {
        const char* name;
        QByteArray runtime;   // XDG_RUNTIME_DIR; null: not set
        bool runtimeUsed;
    } cases[] = {
        {"private runtime folder", QFile::encodeName(base.filePath("run")), true},
        {"runtime folder given by a link", QFile::encodeName(base.filePath("link")), true},
        {"not set", QByteArray(), false},
        {"empty", QByteArray(""), false},
        {"relative", QByteArray("run"), false},
        {"open to others", QFile::encodeName(base.filePath("open")), false},
        {"missing", QFile::encodeName(base.filePath("gone")), false},
    };
    for (const auto& c : cases) {
        // A fresh shared folder for each case, so what is found in it later came from this case
        // alone. Declared before the guards, it is removed after they have put the environment
        // back.
        QTemporaryDir tmp;
        EnvGuard tmpdir("TMPDIR", QFile::encodeName(tmp.path()));
        EnvGuard runtime("XDG_RUNTIME_DIR", c.runtime);
        const QString caption = uniqueCaption(c.name);
        // Asking for the name is enough to create the fallback folder: its mode and owner are
        // checked below before an instance exists.
        const QString name = SingleInstance::serverName(caption);
        const QString folder = QFileInfo(name).path();
        if (c.runtimeUsed) {
            // The folder is used under the path it was given: for the link case the name keeps the
            // link and not the folder behind it.
            EXPECT_EQ(folder, QDir::cleanPath(QFile::decodeName(c.runtime))) << c.name;
            EXPECT_FALSE(QFileInfo::exists(fallbackIn(tmp))) << c.name;
        } else {
            EXPECT_EQ(folder, fallbackIn(tmp)) << c.name;
            EXPECT_EQ(modeOf(folder), mode_t(0700)) << c.name;
            EXPECT_TRUE(QFileInfo(folder).isDir()) << c.name;
            EXPECT_EQ(QFileInfo(folder).ownerId(), ::getuid()) << c.name;
        }

        // The guard works there, lock included, and nothing is left in the shared folder.
        SingleInstance first(caption);
        ASSERT_TRUE(first.tryBecomePrimary()) << c.name;
        EXPECT_TRUE(first.isPrimary()) << c.name;
        EXPECT_TRUE(SingleInstance::isRunning(caption)) << c.name;
        SingleInstance second(caption);
        EXPECT_FALSE(second.tryBecomePrimary()) << c.name;
        // QDir::System is needed for sockets to be listed; without it a socket left in the shared
        // folder would go unnoticed.
        const QStringList shared = QDir(tmp.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
        EXPECT_EQ(shared, c.runtimeUsed ? QStringList() : QStringList{QFileInfo(fallbackIn(tmp)).fileName()}) << c.name;
    }
}

TEST(SingleInstance, FallbackFolderThatIsNotPrivateIsNeverUsed)
{
    QTemporaryDir base;
    makeFolder(base.filePath("mine"), 0700);
    // The wanted owner is an argument, so another user's folder can be tried without being root:
    // the same folder is asked about with a user id one higher.
    EXPECT_TRUE(isPrivateFolder(base.filePath("mine"), ::getuid(), false));
    EXPECT_FALSE(isPrivateFolder(base.filePath("mine"), ::getuid() + 1, false));   // another user's
    EXPECT_FALSE(isPrivateFolder(base.filePath("missing"), ::getuid(), false));

    // What another user (or a mistake) may have left under our fallback name.
    enum Kind { OpenToAll, GroupReadable, Link, PlainFile, OtherOwner };
    const struct {
        const char* name;
        Kind kind;
    } cases[] = {{"open to all", OpenToAll}, {"group may enter", GroupReadable}, {"a link to a private folder", Link},
                 {"a file", PlainFile}, {"another user's", OtherOwner}};
    for (const auto& c : cases) {
        QTemporaryDir tmp;
        EnvGuard tmpdir("TMPDIR", QFile::encodeName(tmp.path()));
        // Null removes the variable, which leaves the fallback folder as the only choice.
        EnvGuard runtime("XDG_RUNTIME_DIR", QByteArray());
        const QString folder = fallbackIn(tmp);
        switch (c.kind) {
        case OpenToAll: makeFolder(folder, 01777); break;
        case GroupReadable: makeFolder(folder, 0750); break;
        case Link: ASSERT_TRUE(QFile::link(base.filePath("mine"), folder)); break;
        case PlainFile: {
            QFile f(folder);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            break;
        }
        case OtherOwner:
            // Inside the switch, continue goes on to the next case of the loop, so nothing below
            // runs for this one.
            if (::getuid() != 0) {
                // Only root can give a folder away; the owner check itself is tested above.
                continue;
            }
            makeFolder(folder, 0700);
            ASSERT_EQ(::chown(QFile::encodeName(folder).constData(), 65534, 65534), 0);
            break;
        }
        // Taken before the first call that looks at the folder, to show at the end that its
        // permissions were not changed, not even to tighten them.
        const mode_t before = modeOf(folder);
        const QString caption = uniqueCaption(c.name);
        // An empty name means that no folder was fit to hold the socket.
        EXPECT_EQ(SingleInstance::serverName(caption), QString()) << c.name;

        // The program starts unguarded instead of waiting or refusing, and touches nothing there.
        SingleInstance instance(caption);
        // The two answers differ here: tryBecomePrimary tells the program to go on starting, while
        // isPrimary tells whether it holds the socket. Without a folder the first is true and the
        // second false.
        EXPECT_TRUE(instance.tryBecomePrimary()) << c.name;
        EXPECT_FALSE(instance.isPrimary()) << c.name;
        EXPECT_FALSE(instance.sendActivate()) << c.name;
        EXPECT_FALSE(SingleInstance::isRunning(caption)) << c.name;
        EXPECT_EQ(modeOf(folder), before) << c.name;
        // For the link case this is the folder behind the link, where a socket made through it
        // would show up.
        EXPECT_TRUE(QDir(base.filePath("mine")).isEmpty()) << c.name;
        // A link's target has just been checked, and a plain file has no entries to list.
        if (c.kind != Link && c.kind != PlainFile) {
            EXPECT_TRUE(QDir(folder).isEmpty()) << c.name;
        }
    }
}

