/*
 * Drives a TUpdateMain window against a scratch program folder and a local HTTP server, then
 * compares message boxes, list lines, status text, requested paths and bytes on disk. The fixture
 * prepares an installed 3.0.8 and a published 3.0.10; a test alters files, config or server
 * answers first and builds the window after that. Btn_CheckClick returns only when the check has
 * ended, so results are read straight after it, yet events still run inside it, which lets
 * callbacks on the server or the dialogs act in mid-check. Those callbacks capture locals by
 * reference, so tests that loop clear them before the round ends.
 */
#include "updater/UpdateMain.h"

#include "../platform/FullDisk.h"
#include "fifo_trap.h"
#include "local_http_server.h"
#include "platform/BusyGuard.h"
#include "platform/Dialogs.h"
#include "platform/Shell.h"
#include "platform/TextFile.h"
#include "updater/Installer.h"
#include "updater_files.h"
#include "tests/support/listening_socket.h"
#include "tests/support/url_recorder.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QLabel>
#include <QPixmap>
#include <QCursor>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <gtest/gtest.h>

#include <cerrno>

namespace {

// The three texts are compared whole, so they must match the fixture's settings: kSorry ends with
// config.downloadPage, with the label before it added by the updater, while the last line of
// kDownloadError is config.contact exactly as given. Change them together with SetUp.
const char* const kSorry = "抱歉，无法更新！请稍后再试或直接到网站下载最新版的软件。\r\n\r\n网址：https://www.example.com/download.html";
const char* const kLatest = "您正在使用最新版本的软件！感谢支持《Corvane》！";
const char* const kDownloadError = "下载更新文件时遇到错误!\r\n如果确定您的网络连接没问题，可能是服务器故障!\r\n"
                                   "请与作者联系，对于您使用的不便我深感抱歉!\r\n\r\n联系：updates@example.com";

// Scripted dialogs that can also act when a message appears (the user closing the main program).
class ActingDialogs : public ScriptedDialogs {
public:
    // May stay empty. A callback that refers to locals of a test has to be set back to nullptr
    // before those locals go away, because the dialogs outlive them.
    std::function<void(const QString&)> onMessage;
    // Runs the callback before the base class handles the message, so the callback acts while the
    // box is still up from the updater's point of view. The emptiness test is needed because
    // calling an empty std::function throws.
    int messageBox(const QString& text, const QString& caption, MsgIcon icon, int buttons, int defaultButton) override
    {
        if (onMessage)
            onMessage(text);
        return ScriptedDialogs::messageBox(text, caption, icon, buttons, defaultButton);
    }
};

// An installed update.ini in its shortest form: the section header and the version key, in GBK
// with CRLF line ends. It is also what a check that finds nothing newer leaves behind, so tests
// compare the file with it byte for byte.
QByteArray versionFile(const char* version)
{
    return toGbk(u8("[程序信息]\r\n版本=") + QString::fromLatin1(version) + u8("\r\n"));
}

// A scratch program folder at 3.0.8 with three files, a site at 3.0.10 that replaces them
// (one in DB/, one under another local name), and the updater's window on both.
class UpdaterWindow : public ::testing::Test {
protected:
    // The installed folder, the site and the dialogs are rebuilt for each test. The update has to
    // cover three shapes of target: Corvane in the program folder itself, ball.mdb in DB/, and
    // help-new.txt, which replaces the local help.txt.
    void SetUp() override
    {
        root = dir.path() + QLatin1Char('/');
        put(root + QStringLiteral("update.ini"), versionFile("3.0.8"));
        put(root + QStringLiteral("Corvane"), "program 3.0.8");
        put(root + QStringLiteral("DB/ball.mdb"), "db 3.0.8");
        put(root + QStringLiteral("help.txt"), "help 3.0.8");
        // Lies in the folder the updater downloads into but does not belong to it. Tests check
        // that it survives both a finished and a failed update.
        put(root + QStringLiteral("temp/Killed.txt"), "scratch of the main program");
        // U10 gives the address of the description and the notes, /site, while config.updateFolder
        // gives that of the files, /upd/. With two different folders the list of requests shows
        // which setting was used.
        writeTextLines(root + QStringLiteral("DrenloSet.ini"), {u8("[URLs]"), u8("U10=") + server.base() + u8("/site")});
        files = {{"Corvane", "program 3.0.10"}, {"ball.mdb", "db 3.0.10"}, {"help-new.txt", "help 3.0.10"}};
        for (const auto& [name, body] : files)
            server.set(QStringLiteral("/upd/") + QString::fromLatin1(name), body);
        server.set(QStringLiteral("/site/Update.html"), "<html><body><p>3.0.10 的新功能</p></body></html>", "text/html; charset=utf-8");
        publish(release("3.0.10"));

        // Static, so it counts on from test to test within the process.
        static int counter = 0;
        config.appDir = dir.path();
        config.updateFolder = server.base() + QStringLiteral("/upd/");
        config.downloadPage = QStringLiteral("https://www.example.com/download.html");
        config.homePage = QStringLiteral("https://www.example.com/");
        config.contact = u8("联系：updates@example.com");
        // The caption determines the name of the single-instance socket. Process id plus counter
        // make it unique, so a test never finds the "main program" of another test, even one
        // running in a parallel process.
        config.mainCaption = QStringLiteral("Corvane - test-%1-%2").arg(QCoreApplication::applicationPid()).arg(++counter);
        auto backend = std::make_unique<ActingDialogs>();
        // The raw pointer must be taken before the move, which leaves backend empty. Ownership
        // goes to setDialogBackend; scripted only observes and is valid until TearDown replaces
        // the backend.
        scripted = backend.get();
        setDialogBackend(std::move(backend));
    }
    void TearDown() override
    {
        setDialogBackend(nullptr);
    }

    // Builds the lines of a release description. The FileN keys tie the sections together: File2
    // is ball.mdb and goes to DB, File3 is help-new.txt and is stored as help.txt, and File1 has
    // no further entry, so it keeps its name and lands in the program folder. The extra lines are
    // appended at the end, so they should bring their own section header.
    QStringList release(const char* version, const QStringList& extra = {})
    {
        QStringList lines = {u8("[程序信息]"), u8("版本=") + QString::fromLatin1(version),
                             u8("[更新列表]"), u8("File1=Corvane"), u8("File2=ball.mdb"), u8("File3=help-new.txt"),
                             u8("[所在目录]"), u8("File2=DB"),
                             u8("[本地文件]"), u8("File3=help.txt")};
        return lines + extra;
    }
    // Replaces the description on the site. Escaping each line keeps a file name such as <img ...>
    // as visible text of the page, so that the updater reads back the same characters.
    void publish(const QStringList& lines)
    {
        // The description as a web page shows it: one line per paragraph.
        QByteArray html = "<html><body>";
        for (const QString& line : lines)
            html += "<p>" + line.toHtmlEscaped().toUtf8() + "</p>";
        server.set(QStringLiteral("/site/Uinfo.html"), html + "</body></html>", "text/html; charset=utf-8");
    }
    QStringList messages() const
    {
        QStringList texts;
        for (const ShownMessage& m : scripted->shown)
            texts << m.text;
        return texts;
    }
    // Checks that a check without success left no trace: old bytes in all three targets, the old
    // version in update.ini, and no added file. A half-finished install that was not rolled back
    // would show here as a new Corvane beside an old ball.mdb.
    void expectUntouched()
    {
        EXPECT_EQ(get(root + QStringLiteral("Corvane")), QByteArray("program 3.0.8"));
        EXPECT_EQ(get(root + QStringLiteral("DB/ball.mdb")), QByteArray("db 3.0.8"));
        EXPECT_EQ(get(root + QStringLiteral("help.txt")), QByteArray("help 3.0.8"));
        EXPECT_EQ(get(root + QStringLiteral("update.ini")), versionFile("3.0.8"));
        EXPECT_EQ(get(root + QStringLiteral("temp/Killed.txt")), QByteArray("scratch of the main program"));
        QStringList names;
        // Hidden files are included so that a leftover with a leading dot is noticed too.
        QDirIterator it(dir.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString name = it.next();
            // Downloads that remain in temp are tolerated; only files outside it count.
            if (!name.contains(QLatin1String("/temp/")))
                names << QDir(dir.path()).relativeFilePath(name);
        }
        // QDirIterator promises no order. After sorting, capitals come before small letters, which
        // is the order of the expected list.
        names.sort();
        EXPECT_EQ(names, (QStringList{"Corvane", "DB/ball.mdb", "DrenloSet.ini", "help.txt", "update.ini"}));
    }

    QTemporaryDir dir;
    QString root;
    LocalHttpServer server;
    UpdaterConfig config;
    ActingDialogs* scripted = nullptr;
    // Published name and new content of each file. Kept as a member so that a test which makes the
    // server fail for one file can restore the good answers in its next round.
    std::vector<std::pair<const char*, QByteArray>> files;
};

}   // namespace

// The window and every control the design names carry that name as their objectName() (the
// updater's part of the main program's design-name check, which cannot open this program). The
// panel under the browser holds the file list and the progress bar.
TEST_F(UpdaterWindow, TheWindowAndItsControlsCarryTheirDesignNames)
{
    TUpdateMain w(config);
    EXPECT_EQ(w.objectName(), QStringLiteral("UpdateMain"));
    const char* const names[] = {"PN_1", "IMG_Update", "Btn_Check", "Btn_RunMain", "PN_Check",
                                 "WebBrowser1", "PN_U", "LST_File", "PB_Down", "Stat_1"};
    for (const char* name : names)
        EXPECT_NE(w.findChild<QWidget*>(QString::fromLatin1(name)), nullptr) << name;
    // The direct parent is compared, so moving the list or the bar into a nested layout widget
    // inside PN_U would fail here although findChild would still find them.
    auto* panel = w.findChild<QWidget*>(QStringLiteral("PN_U"));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(w.findChild<QWidget*>(QStringLiteral("LST_File"))->parentWidget(), panel);
    EXPECT_EQ(w.findChild<QWidget*>(QStringLiteral("PB_Down"))->parentWidget(), panel);
}

// The version pair is chosen so that the parts must be compared as numbers: as text "3.0.10" sorts
// before "3.0.8", because '1' is less than '8', and no update would be offered.
TEST_F(UpdaterWindow, UpdatesFrom308To3010AndThenReportsTheLatestVersion)
{
    // One file carries its SHA-256 (the others have none, as sites without the section).
    const QStringList description = release("3.0.10", {u8("[校验值]"), u8("File2=") + QString::fromLatin1(
        QCryptographicHash::hash("db 3.0.10", QCryptographicHash::Sha256).toHex().toUpper())});
    publish(description);
    TUpdateMain w(config);
    EXPECT_FALSE(w.runMainEnabled());
    EXPECT_EQ(w.RemoteVersion(), u8("[未知]"));
    bool checkWasEnabled = true;
    // The flag turns false at the first request that finds the button disabled and then stays
    // false. If no request came at all it would remain true and the expectation below would fail.
    server.onRequest = [&](const QString&) { checkWasEnabled = checkWasEnabled && w.checkEnabled(); };
    w.Btn_CheckClick();

    EXPECT_TRUE(messages().isEmpty()) << messages().join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(checkWasEnabled);
    EXPECT_TRUE(w.checkEnabled());
    EXPECT_EQ(w.RemoteVersion(), QStringLiteral("3.0.10"));
    // The order matters as well: the description decides whether there is an update, the notes
    // follow, and the files come in the order of their FileN numbers. The upper-case checksum of
    // File2 must be accepted for the list to get this far.
    EXPECT_EQ(server.requests, (QStringList{"/site/Uinfo.html", "/site/Update.html", "/upd/Corvane", "/upd/ball.mdb",
                                            "/upd/help-new.txt"}));
    EXPECT_EQ(get(root + QStringLiteral("Corvane")), QByteArray("program 3.0.10"));
    EXPECT_EQ(get(root + QStringLiteral("DB/ball.mdb")), QByteArray("db 3.0.10"));
    EXPECT_EQ(get(root + QStringLiteral("help.txt")), QByteArray("help 3.0.10"));
    EXPECT_FALSE(QFile::exists(root + QStringLiteral("temp/Corvane")));
    EXPECT_EQ(get(root + QStringLiteral("temp/Killed.txt")), QByteArray("scratch of the main program"));
    EXPECT_EQ(w.fileLines(), (QStringList{u8("成功下载...\tCorvane"), u8("成功下载...\tball.mdb"), u8("成功下载...\thelp-new.txt")}));
    EXPECT_EQ(w.statusText(), u8("更新完成,请运行程序!"));
    EXPECT_TRUE(w.runMainEnabled());
    EXPECT_TRUE(w.notesText().contains(u8("3.0.10 的新功能")));
    // After an update the whole description becomes update.ini, including the file list and the
    // checksum. The next check, finding nothing newer, reduces the file to the version section
    // alone, as the comparison with versionFile shows.
    EXPECT_EQ(readTextLines(root + QStringLiteral("update.ini")), description);

    // A second check reads the downloaded description as the installed version.
    w.Btn_CheckClick();
    EXPECT_EQ(messages(), QStringList{u8(kLatest)});
    EXPECT_EQ(get(root + QStringLiteral("update.ini")), versionFile("3.0.10"));
    EXPECT_EQ(w.statusText(), u8("更新完成！"));
    EXPECT_TRUE(w.runMainEnabled());
}

// The check shows the wait cursor while it runs and lifts its own when it ends, leaving any
// other wait cursor as it was.
TEST_F(UpdaterWindow, TheCheckHoldsTheWaitCursorAndLiftsOnlyItsOwn)
{
    TUpdateMain w(config);
    int requests = 0, waiting = 0;
    server.onRequest = [&](const QString&) {
        ++requests;
        const QCursor* c = QGuiApplication::overrideCursor();
        // The condition adds 1 or 0, so waiting equals requests only if the wait cursor was up at
        // every single request. The null test comes first because there may be no override cursor.
        waiting += c && c->shape() == Qt::WaitCursor;
    };
    w.Btn_CheckClick();
    EXPECT_GT(requests, 0);
    EXPECT_EQ(waiting, requests);
    // Qt keeps override cursors on a stack, and null means it is empty. A check that pushed twice
    // or forgot to pop would leave one here.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    {
        // Inside this block the stack holds the guard's cursor, so a check that popped one too
        // many would leave null at the ASSERT. The last expectation, after the block, shows that
        // nothing else was left on the stack.
        BusyGuard before;   // a wait cursor already up when the check starts
        w.Btn_CheckClick();
        const QCursor* c = QGuiApplication::overrideCursor();
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->shape(), Qt::WaitCursor);
    }
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

// The same version gives kLatest, while an older, malformed or unreachable one gives kSorry. In
// each case a single request must be enough: neither the notes nor any file is fetched, and
// Btn_RunMain stays disabled in a window that has installed nothing.
TEST_F(UpdaterWindow, NothingNewerLeavesTheFolderAndNamesTheInstalledVersion)
{
    const struct {
        const char* published;   // nullptr: the site has no description
        const char* u10;         // nullptr: no U10 key
        const char* message;
        const char* requested;
    } cases[] = {
        {"3.0.8", "/site", kLatest, "/site/Uinfo.html"},
        {"3.0.8", "/site/", kLatest, "/site/Uinfo.html"},    // trailing "/" loads the same page
        {"3.0.7", "/site", kSorry, "/site/Uinfo.html"},
        {"3.0.8x", "/site", kSorry, "/site/Uinfo.html"},     // not a version
        {nullptr, "/site", kSorry, "/site/Uinfo.html"},       // unreachable page (404)
        {"3.0.8", nullptr, kLatest, "/upd/Uinfo.html"},      // default: the update folder
    };
    for (const auto& c : cases) {
        scripted->shown.clear();
        server.requests.clear();
        // Takes back what an earlier round may have put at the default address.
        server.set(QStringLiteral("/upd/Uinfo.html"), FixedResponse{});
        if (c.published)
            publish(release(c.published));
        else
            server.set(QStringLiteral("/site/Uinfo.html"), FixedResponse{404, "gone", "text/html", FixedResponse::Normal, {}});
        // For the default address the description is served as GBK plain text with CRLF instead of
        // an HTML page in UTF-8, so this case also covers the second form. /site still has its
        // copy, which is why the first requested path tells the two sources apart.
        if (c.published && !c.u10)
            server.set(QStringLiteral("/upd/Uinfo.html"), toGbk(release(c.published).join(QStringLiteral("\r\n"))), "text/plain");
        // An empty list writes a settings file without U10, which makes the updater fall back to
        // the update folder.
        writeTextLines(root + QStringLiteral("DrenloSet.ini"),
                       c.u10 ? QStringList{u8("[URLs]"), u8("U10=") + server.base() + QString::fromLatin1(c.u10)} : QStringList{});
        TUpdateMain w(config);
        w.Btn_CheckClick();
        EXPECT_EQ(messages(), QStringList{u8(c.message)}) << c.published << " " << c.u10;
        EXPECT_EQ(server.requests.value(0), QString::fromLatin1(c.requested));
        EXPECT_EQ(server.requests.size(), 1);
        EXPECT_EQ(w.statusText(), u8("更新完成！"));
        EXPECT_FALSE(w.runMainEnabled());
        expectUntouched();
    }
}

TEST_F(UpdaterWindow, NoAddressOrAnUnsafeAddressMeansNoUpdate)
{
    // U10 on plain http elsewhere counts as unset; an empty built-in update folder means no site.
    writeTextLines(root + QStringLiteral("DrenloSet.ini"), {u8("[URLs]"), u8("U10=http://www.example.com/site")});
    // Both sources have to be missing here. With a folder still set, the rejected U10 would lead
    // to a request for its Uinfo.html, as the last case of the test above shows.
    config.updateFolder.clear();
    TUpdateMain w(config);
    w.Btn_CheckClick();
    EXPECT_EQ(messages(), QStringList{u8(kSorry)});
    EXPECT_TRUE(server.requests.isEmpty());
    expectUntouched();
}

TEST_F(UpdaterWindow, NoUpdateFolderMeansNoDownloadAndSaysSo)
{
    // The description comes from U10; the files have no address to come from.
    config.updateFolder.clear();
    TUpdateMain w(config);
    w.Btn_CheckClick();
    EXPECT_EQ(messages(), QStringList{u8(kDownloadError)});
    // The check stops at the first file, so the reason appears in row 0 and in the status bar,
    // while the box keeps its general text.
    EXPECT_EQ(w.fileLines().value(0), u8("下载错误...\tCorvane（未设置更新文件的网址）"));
    EXPECT_EQ(w.statusText(), u8("下载文件Corvane时遇到错误!（未设置更新文件的网址）"));
    EXPECT_FALSE(server.requests.contains(QStringLiteral("/Corvane")));
    expectUntouched();
}

TEST_F(UpdaterWindow, NoInstalledVersionStopsBeforeAnything)
{
    for (const QByteArray& content : {QByteArray("<none>"), toGbk(u8("[其他]\r\n版本=3.0.8\r\n"))}) {
        scripted->shown.clear();
        if (content == "<none>")
            QFile::remove(root + QStringLiteral("update.ini"));
        else
            put(root + QStringLiteral("update.ini"), content);
        TUpdateMain w(config);
        w.Btn_CheckClick();
        EXPECT_EQ(messages(), QStringList{u8("未检测到您使用的软件当前的版本号！\r\n\r\n请先运行主程序，谢谢！")});
        EXPECT_EQ(scripted->shown.at(0).caption, QStringLiteral("Corvane"));
        EXPECT_TRUE(server.requests.isEmpty());
    }
}

TEST_F(UpdaterWindow, EveryUnsafeOrFailedDownloadLeavesTheFolderAsItWas)
{
    // The box is the same for every failure; the file's line and the status say which file
    // and why.
    const QByteArray good = "db 3.0.10";
    // Held in variables because the loop below tells the two kinds of failure apart by comparing
    // pointers with ==. A row of the table that spelled the same text as a literal might have a
    // different address and take the wrong verb.
    const char* const download = "下载错误...";
    const char* const install = "更新错误...";
    const struct {
        const char* what;
        QStringList extra;          // added to the description
        QString path;               // a file served differently
        FixedResponse response;
        int installFailsAt;         // -1: no failure injected
        int row;                    // the line of the failed file
        const char* state;
        const char* file;
        QString reason;
    } cases[] = {
        {"name ../x", {u8("[更新列表]"), u8("File4=../x")}, {}, {}, -1, 3, download, "../x", u8("名称或目录不安全")},
        {"absolute folder", {u8("[所在目录]"), u8("File1=/tmp")}, {}, {}, -1, 0, download, "Corvane", u8("名称或目录不安全")},
        {"local name ..", {u8("[本地文件]"), u8("File1=..")}, {}, {}, -1, 0, download, "Corvane", u8("名称或目录不安全")},
        {"target in temp", {u8("[所在目录]"), u8("File1=temp")}, {}, {}, -1, 0, download, "Corvane", u8("目标位于下载目录 temp 之内")},
        {"malformed SHA-256", {u8("[校验值]"), u8("File3=12ab")}, {}, {}, -1, 2, download, "help-new.txt", u8("校验值无效")},
        {"truncated body", {}, QStringLiteral("/upd/ball.mdb"), FixedResponse{200, good, "application/octet-stream", FixedResponse::Truncated, {}}, -1,
         1, download, "ball.mdb", u8("文件不完整：收到 9 字节，应为 109 字节")},
        {"wrong SHA-256", {u8("[校验值]"), u8("File2=") + QString(64, QLatin1Char('0'))}, {}, {}, -1, 1, download, "ball.mdb", u8("SHA-256 校验值不符")},
        {"missing file", {}, QStringLiteral("/upd/help-new.txt"), FixedResponse{404, "no", "text/html", FixedResponse::Normal, {}}, -1,
         2, download, "help-new.txt", u8("服务器回应 HTTP 404")},
        {"copy fails on the second of three", {}, {}, {}, 1, 1, install, "ball.mdb", u8("无法替换原文件")},
    };
    // A file beside the program folder (another program's, say) is left as it was.
    const QFileInfo beside(dir.path() + QStringLiteral("/../x"));
    const bool besideExisted = beside.exists();
    const QDateTime besideTime = beside.lastModified();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        scripted->shown.clear();
        server.requests.clear();
        for (const auto& [name, body] : files)
            server.set(QStringLiteral("/upd/") + QString::fromLatin1(name), body);
        if (!c.path.isEmpty())
            server.set(c.path, c.response);
        // The description names File1..File3 first; extra sections add to or override them.
        QStringList lines = release("3.0.10");
        // The extra lines come in pairs of section and entry. For an existing section the entry
        // goes right below its header: File1=/tmp lands between [所在目录] and File2=DB. [校验值] is not
        // part of release(), so it is appended with its entry.
        for (int i = 0; i + 1 < c.extra.size(); i += 2) {
            const int at = lines.indexOf(c.extra[i]);
            if (at >= 0)
                lines.insert(at + 1, c.extra[i + 1]);
            else
                lines << c.extra[i] << c.extra[i + 1];
        }
        publish(lines);
        TUpdateMain w(config);
        // The callback gets the zero-based index of the file being replaced, and false makes that
        // replacement fail. With 1, Corvane has had its turn when ball.mdb fails, so
        // expectUntouched can pass only if the updater puts the old program back.
        if (c.installFailsAt >= 0)
            w.setReplaceCheck([&c](int i) { return i != c.installFailsAt; });
        w.Btn_CheckClick();
        EXPECT_EQ(messages(), QStringList{u8(kDownloadError)});
        const QString why = u8("（") + c.reason + u8("）");
        const QString verb = c.state == download ? u8("下载文件") : u8("更新文件");
        EXPECT_EQ(w.statusText(), verb + u8(c.file) + u8("时遇到错误!") + why);
        EXPECT_EQ(w.fileLines().value(c.row), u8(c.state) + u8("\t") + u8(c.file) + why);
        EXPECT_FALSE(w.runMainEnabled());
        expectUntouched();
        // Selects the five cases that the description alone rules out. The whole list is checked
        // before the first download, so Corvane is not requested even when File4 is the bad entry.
        // A wrong SHA-256 is left out because the file has to be fetched to find it.
        if (c.installFailsAt < 0 && c.path.isEmpty() && !c.reason.startsWith(QLatin1String("SHA"))) {
            EXPECT_FALSE(server.requests.contains(QStringLiteral("/upd/Corvane")));   // refused before any download
        }
        // A new object, since the QFileInfo made before the loop may answer from its cached
        // values.
        const QFileInfo after(beside.filePath());
        EXPECT_EQ(after.exists(), besideExisted);
        EXPECT_EQ(after.lastModified(), besideTime);
    }
}

// Each line keeps the state its file had reached when the check stopped: done, failed, still
// waiting. The first one says only that the download succeeded; installing starts once all files
// have arrived.
TEST_F(UpdaterWindow, TheFileListLineShowsWhichDownloadFailed)
{
    server.set(QStringLiteral("/upd/ball.mdb"), FixedResponse{404, "no", "text/html", FixedResponse::Normal, {}});
    TUpdateMain w(config);
    w.Btn_CheckClick();
    EXPECT_EQ(w.fileLines(), (QStringList{u8("成功下载...\tCorvane"), u8("下载错误...\tball.mdb（服务器回应 HTTP 404）"),
                                          u8("等待下载...\thelp-new.txt")}));
    EXPECT_EQ(w.statusText(), u8("下载文件ball.mdb时遇到错误!（服务器回应 HTTP 404）"));
    EXPECT_FALSE(QFile::exists(root + QStringLiteral("temp/ball.mdb")));
}

TEST_F(UpdaterWindow, AStalledServerEndsTheCheckAsAFailure)
{
    server.set(QStringLiteral("/upd/ball.mdb"), FixedResponse{200, "x", "application/octet-stream", FixedResponse::Stall, {}});
    TUpdateMain w(config);
    // Shortens the wait for a silent server to 300 ms. The limit of 10 seconds below is wide so
    // that a slow machine does not fail the test.
    w.setStallTimeoutMs(300);
    QElapsedTimer clock;
    clock.start();
    w.Btn_CheckClick();
    EXPECT_LT(clock.elapsed(), 10000);
    EXPECT_EQ(messages(), QStringList{u8(kDownloadError)});
    expectUntouched();
}

TEST_F(UpdaterWindow, WaitsUntilTheMainProgramHasEnded)
{
    // A main program that answers on its single-instance socket, and one that takes the
    // connection but never answers (stopped, busy or hung): both still run, and both hold
    // their files until the user has closed them.
    for (const bool answers : {true, false}) {
        SCOPED_TRACE(answers ? "answers" : "never answers");
        // The previous round ended with an installed 3.0.10, so the program and its version have
        // to be set back or this check would find nothing to update.
        put(root + QStringLiteral("Corvane"), "program 3.0.8");
        put(root + QStringLiteral("update.ini"), versionFile("3.0.8"));
        scripted->shown.clear();
        std::unique_ptr<SingleInstance> main;
        std::unique_ptr<SilentListener> silent;
        if (answers) {
            main = std::make_unique<SingleInstance>(config.mainCaption);
            ASSERT_TRUE(main->tryBecomePrimary());
        } else {
            silent = std::make_unique<SilentListener>(SingleInstance::serverName(config.mainCaption), 8);
            ASSERT_TRUE(silent->ok());
        }
        int asked = 0;
        scripted->onMessage = [&](const QString& text) {
            // Only this text is counted. The first box is dismissed with the program still
            // running, so the updater must ask again; the program goes away during the second, and
            // the next probe finds it gone. That gives exactly two boxes.
            if (text == u8("主程序正在运行,请先退出……") && ++asked == 2) {
                main.reset();   // the user closes the main program after the second message
                if (silent)
                    silent->close();
            }
            // Runs at each message and shows that the program file is not replaced while its owner
            // is still running.
            EXPECT_EQ(get(root + QStringLiteral("Corvane")), QByteArray("program 3.0.8"));
        };
        TUpdateMain w(config);
        w.Btn_CheckClick();
        scripted->onMessage = nullptr;
        EXPECT_EQ(asked, 2);
        EXPECT_EQ(messages(), (QStringList{u8("主程序正在运行,请先退出……"), u8("主程序正在运行,请先退出……")}));
        EXPECT_EQ(get(root + QStringLiteral("Corvane")), QByteArray("program 3.0.10"));
        EXPECT_TRUE(w.runMainEnabled());
    }
}

TEST_F(UpdaterWindow, RunMainStartsTheProgramOrSaysItIsMissing)
{
    // With Corvane removed and no Pellix yet, neither candidate exists, so the error box appears
    // and the window stays open. It is shown first because the visibility checks would mean
    // nothing otherwise.
    QFile::remove(root + QStringLiteral("Corvane"));
    TUpdateMain w(config);
    w.show();
    w.Btn_RunMainClick();
    EXPECT_EQ(messages(), QStringList{u8("主程序已经被更改，无法完成调用，请重新安装!")});
    EXPECT_EQ(scripted->shown.at(0).icon, MsgIcon::Error);
    EXPECT_TRUE(w.isVisible());

    // "Pellix" is the second choice; it starts in the program folder.
    put(root + QStringLiteral("Pellix"), "#!/bin/sh\necho started > started.txt\n");
    // The script can only be started with the execute permission.
    QFile::setPermissions(root + QStringLiteral("Pellix"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    scripted->shown.clear();
    w.Btn_RunMainClick();
    EXPECT_TRUE(scripted->shown.empty());
    EXPECT_FALSE(w.isVisible());
    QElapsedTimer clock;
    clock.start();
    // The program runs as a separate process, so its file may appear some time after the click;
    // the loop waits at most 5 seconds. The script writes to a relative path, hence the file shows
    // up in root only if the working folder was set to it.
    while (!QFile::exists(root + QStringLiteral("started.txt")) && clock.elapsed() < 5000)
        QThread::msleep(20);
    EXPECT_TRUE(QFile::exists(root + QStringLiteral("started.txt")));
}

TEST_F(UpdaterWindow, TheReleaseNotesNeverOpenAFileTheyName)
{
    // Three ways for a page to name a local file: a linked style sheet, an @import inside a style
    // block and a picture. The first two use a URL and the third a plain path.
    const FifoTrap trap(dir.path(), {QStringLiteral("notes.css"), QStringLiteral("import.css"), QStringLiteral("pic.png")});
    ASSERT_TRUE(trap.ready());
    server.set(QStringLiteral("/site/Update.html"),
               "<html><head><link rel=\"stylesheet\" href=\"" + trap.url(0).toUtf8() + "\"><style>@import url(" + trap.url(1).toUtf8()
                   + ");</style></head><body><img src=\"" + trap.paths()[2].toUtf8() + "\" width=\"20\" height=\"20\">"
                   "<p>3.0.10 \xe7\x9a\x84\xe6\x96\xb0\xe5\x8a\x9f\xe8\x83\xbd</p></body></html>",
               "text/html; charset=utf-8");
    TUpdateMain w(config);
    w.show();
    w.Btn_CheckClick();
    w.grab();   // lays out and paints the notes with their picture
    EXPECT_TRUE(w.notesText().contains(u8("3.0.10 的新功能")));
    EXPECT_EQ(w.statusText(), u8("更新完成,请运行程序!"));
    EXPECT_EQ(trap.opened(), 0);
}

TEST_F(UpdaterWindow, ClosingDuringACheckCancelsItAndCloses)
{
    const struct {
        const char* what;
        const char* stalls;   // the address that never answers, or nullptr
        bool mainRunning;     // the check waits for the main program
    } cases[] = {
        {"reading the description", "/site/Uinfo.html", false},
        {"reading the notes", "/site/Update.html", false},
        {"downloading", "/upd/ball.mdb", false},
        {"waiting for the main program", nullptr, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        scripted->shown.clear();
        // Good answers are restored first and the stalling one is set last, so it replaces just
        // the address of this case and the stall of the previous round is gone.
        server.set(QStringLiteral("/site/Update.html"), "<p>notes</p>", "text/html; charset=utf-8");
        server.set(QStringLiteral("/upd/ball.mdb"), QByteArray("db 3.0.10"));
        publish(release("3.0.10"));
        if (c.stalls)
            server.set(QString::fromLatin1(c.stalls), FixedResponse{200, "x", "text/html", FixedResponse::Stall, {}});
        std::unique_ptr<SingleInstance> main;
        if (c.mainRunning) {
            main = std::make_unique<SingleInstance>(config.mainCaption);
            ASSERT_TRUE(main->tryBecomePrimary());
        }
        TUpdateMain w(config);
        // Longer than the 3 seconds allowed below, so a check that merely ran into the stall
        // timeout would fail the test; only a real cancellation ends in time.
        w.setStallTimeoutMs(5000);
        w.show();
        // The user closes the window (title bar ×, Alt+F4) while the check runs.
        server.onRequest = [&](const QString& path) {
            // Closes 50 ms after the request came in, when the check is waiting for the rest of
            // the answer. With &w as context the timer is dropped if the window is destroyed
            // first.
            if (c.stalls && path == QString::fromLatin1(c.stalls))
                QTimer::singleShot(50, &w, [&w] { w.close(); });
        };
        scripted->onMessage = [&](const QString&) { w.close(); };
        QElapsedTimer clock;
        clock.start();
        w.Btn_CheckClick();
        server.onRequest = nullptr;
        scripted->onMessage = nullptr;
        EXPECT_LT(clock.elapsed(), 3000);
        EXPECT_FALSE(w.isVisible());
        // A cancelled check must end quietly: no download error and no second question about the
        // main program.
        EXPECT_EQ(messages(), c.mainRunning ? QStringList{u8("主程序正在运行,请先退出……")} : QStringList{});
        EXPECT_FALSE(w.runMainEnabled());
        expectUntouched();
    }
}

TEST_F(UpdaterWindow, TheHintNamesWhatThePointerIsOver)
{
    TUpdateMain w(config);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    auto* strip = w.findChild<QWidget*>(QStringLiteral("PN_1"));
    auto* check = w.findChild<QPushButton*>(QStringLiteral("Btn_Check"));
    auto* run = w.findChild<QPushButton*>(QStringLiteral("Btn_RunMain"));
    ASSERT_TRUE(strip && check && run);
    const QString windowHint = u8("《Corvane》在线更新程序！");
    const QString checkHint = u8("检查软件是否有更新版本……");
    const struct {
        QWidget* over;
        QPoint at;
        QString status;
    } steps[] = {
        {strip, QPoint(5, strip->height() - 5), windowHint},
        {check, check->rect().center(), checkHint},
        {check, QPoint(3, 3), checkHint},
        {run, run->rect().center(), checkHint},   // disabled: no hint of its own
        {strip, QPoint(5, strip->height() - 5), windowHint},
    };
    for (const auto& step : steps) {
        QTest::mouseMove(step.over, step.at);
        QCoreApplication::processEvents();
        EXPECT_EQ(w.statusText(), step.status) << step.over->objectName().toStdString();
    }
}

TEST_F(UpdaterWindow, WithNoDownloadPageTheBoxSaysNoneIsSet)
{
    // A published version older than the installed one is the simplest way to the kSorry box.
    publish(release("3.0.7"));
    config.downloadPage.clear();
    TUpdateMain w(config);
    w.Btn_CheckClick();
    EXPECT_EQ(messages(), QStringList{u8("抱歉，无法更新！请稍后再试或直接到网站下载最新版的软件。\r\n\r\n网址：未设置")});
}

TEST_F(UpdaterWindow, WithNoContactTheErrorBoxSaysNoneIsSet)
{
    server.set(QStringLiteral("/upd/ball.mdb"), FixedResponse{404, "no", "text/html", FixedResponse::Normal, {}});
    // The contact setting is a full line with its own label, so when it is empty the updater
    // supplies a line of its own, with a different label from the one in the fixture.
    config.contact.clear();
    TUpdateMain w(config);
    w.Btn_CheckClick();
    EXPECT_EQ(messages(), QStringList{u8("下载更新文件时遇到错误!\r\n如果确定您的网络连接没问题，可能是服务器故障!\r\n"
                                         "请与作者联系，对于您使用的不便我深感抱歉!\r\n\r\n联系方式：未设置")});
}

TEST_F(UpdaterWindow, AProgramInstalledWhereNoneWasRuns)
{
    QFile::remove(root + QStringLiteral("Corvane"));
    // An HTTP download carries no permissions, and there is no old Corvane to take them from. The
    // script can start only if the install makes the new file executable.
    server.set(QStringLiteral("/upd/Corvane"), QByteArray("#!/bin/sh\necho started > started.txt\n"));
    TUpdateMain w(config);
    w.show();
    w.Btn_CheckClick();
    ASSERT_TRUE(w.runMainEnabled());
    w.Btn_RunMainClick();
    EXPECT_TRUE(messages().isEmpty()) << messages().join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(w.isVisible());
    QElapsedTimer clock;
    clock.start();
    while (!QFile::exists(root + QStringLiteral("started.txt")) && clock.elapsed() < 5000)
        QThread::msleep(20);
    EXPECT_TRUE(QFile::exists(root + QStringLiteral("started.txt")));
}

TEST_F(UpdaterWindow, ADownloadOrAnInstallOntoAReallyFullDiskReportsTheErrorAndKeepsTheOldFiles)
{
    // The program folder on a small file system: full before the check (the download fails),
    // or with room for the downloads but not for a second copy of the large one (the install
    // fails). Either way the error is shown, the old files keep their bytes and nothing says
    // the update is done.
    const QByteArray largeDb(600 << 10, 'd');
    const struct {
        const char* what;
        bool fullBefore;
        int row;
        const char* line;
    } cases[] = {
        {"download", true, 0, "下载错误...\tCorvane（无法写入下载文件：%1）"},
        {"install", false, 1, "更新错误...\tball.mdb（无法复制到目标位置：%1）"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Declared before the window, so the window is destroyed first and no longer uses the
        // folder when the file system goes away.
        FullFileSystem fs(1024);
        if (!fs.ok())
            GTEST_SKIP() << fs.skipReason();
        scripted->shown.clear();
        const QString top = fs.path() + QLatin1Char('/');
        put(top + QStringLiteral("update.ini"), versionFile("3.0.8"));
        put(top + QStringLiteral("Corvane"), "program 3.0.8");
        put(top + QStringLiteral("DB/ball.mdb"), "db 3.0.8");
        put(top + QStringLiteral("help.txt"), "help 3.0.8");
        // Created before the disk is filled, so that the download case fails at writing the file,
        // which is the message expected, and not at making the folder.
        QDir().mkpath(top + QStringLiteral("temp"));
        writeTextLines(top + QStringLiteral("DrenloSet.ini"), {u8("[URLs]"), u8("U10=") + server.base() + u8("/site")});
        server.set(QStringLiteral("/upd/ball.mdb"), largeDb);
        if (c.fullBefore) {
            ASSERT_TRUE(fs.fill());
        }
        config.appDir = fs.path();
        TUpdateMain w(config);
        guarded([&] { w.Btn_CheckClick(); });

        const QStringList shown = messages();
        ASSERT_FALSE(shown.isEmpty());
        EXPECT_EQ(shown.first(), u8(kDownloadError));
        // The system's own text for "no space" is put in at run time, because it depends on
        // platform and language.
        EXPECT_EQ(w.fileLines().value(c.row), u8(c.line).arg(qt_error_string(ENOSPC)));   // with the system's reason
        EXPECT_NE(w.statusText(), u8("更新完成,请运行程序!"));
        EXPECT_FALSE(w.runMainEnabled());
        EXPECT_EQ(get(top + QStringLiteral("Corvane")), QByteArray("program 3.0.8"));
        EXPECT_EQ(get(top + QStringLiteral("DB/ball.mdb")), QByteArray("db 3.0.8"));
        EXPECT_EQ(get(top + QStringLiteral("help.txt")), QByteArray("help 3.0.8"));
        EXPECT_EQ(get(top + QStringLiteral("update.ini")), versionFile("3.0.8"));
        QStringList names = fs.files();
        names.sort();
        EXPECT_EQ(names, (QStringList{"Corvane", "DrenloSet.ini", "help.txt", "update.ini"}));
        EXPECT_EQ(QDir(top + QStringLiteral("DB")).entryList(QDir::Files | QDir::Hidden), QStringList{"ball.mdb"});
    }
}

TEST_F(UpdaterWindow, AFileNameThatLooksLikeHtmlIsShownAsText)
{
    // The names of the release description reach the status bar and the hints of the file
    // list: shown as rich text they would make the window open the file a picture names
    // (relative to the program folder, the updater's working folder).
    const FifoTrap trap(dir.path(), {QStringLiteral("pic.png")});
    ASSERT_TRUE(trap.ready());
    const QString oldCurrent = QDir::currentPath();
    // The picture's relative name leads to the trap only from this folder. The old folder is
    // restored before the ASSERT lines, which could leave the test early and let later tests start
    // in a deleted folder.
    QDir::setCurrent(dir.path());
    const QString name = QStringLiteral("<img src=pic.png width=20 height=20>");
    QStringList lines = release("3.0.10");
    // Inserted within the file list section; at the end of the lines it would count as an entry of
    // [本地文件]. The server has nothing under this name, so the first three downloads succeed and the
    // fourth gets a 404, which brings the name into the status bar.
    lines.insert(lines.indexOf(u8("File3=help-new.txt")) + 1, u8("File4=") + name);
    publish(lines);
    TUpdateMain w(config);
    w.show();
    w.Btn_CheckClick();
    w.grab();
    QDir::setCurrent(oldCurrent);
    EXPECT_EQ(w.statusText(), u8("下载文件") + name + u8("时遇到错误!（服务器回应 HTTP 404）"));
    auto* list = w.findChild<QListWidget*>(QStringLiteral("LST_File"));
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->count(), 4);
    // The hint must hold the escaped form, because Qt shows a tooltip that looks like HTML as rich
    // text. The status text above keeps the name unescaped.
    EXPECT_TRUE(list->item(3)->toolTip().contains(QStringLiteral("&lt;img src=pic.png"))) << list->item(3)->toolTip().toStdString();
    EXPECT_EQ(trap.opened(), 0);
}

// The picture of the left strip is drawn at the window's device pixel ratio and the label's own
// size, not stretched from a smaller one (the ctest entry updater_hidpi runs it at 200 %).
TEST_F(UpdaterWindow, HiDpiThePictureIsDrawnAtTheWindowsPixelRatio)
{
    TUpdateMain w(config);
    auto* picture = w.findChild<QLabel*>(QStringLiteral("IMG_Update"));
    ASSERT_NE(picture, nullptr);
    const QPixmap pm = picture->pixmap();
    EXPECT_DOUBLE_EQ(pm.devicePixelRatio(), picture->devicePixelRatioF());
    // The size of a pixmap is counted in device pixels: 100 x 105 at a ratio of 1, 200 x 210 at
    // 200 %. A picture merely stretched to the label would keep the smaller size.
    EXPECT_EQ(pm.size(), QSize(100, 105) * picture->devicePixelRatioF());
}

// A click on the picture opens the site's home page in the browser; with no home page set it says
// so as the main program's 访问网站 does ("未设置网站地址。", caption 提示), and opens nothing.
TEST_F(UpdaterWindow, ThePictureOpensTheHomePageOrSaysThatNoneIsSet)
{
    for (const bool set : {true, false}) {
        // A new recorder for each round, so the address opened in the first round cannot show up
        // in the one without a home page.
        UrlRecorder urls;
        scripted->shown.clear();
        config.homePage = set ? QStringLiteral("https://www.example.com/") : QString();
        TUpdateMain w(config);
        w.show();
        auto* picture = w.findChild<QLabel*>(QStringLiteral("IMG_Update"));
        ASSERT_NE(picture, nullptr);
        QTest::mouseClick(picture, Qt::LeftButton);
        if (set) {
            EXPECT_EQ(urls.opened, QStringList{QStringLiteral("https://www.example.com/")});
            EXPECT_TRUE(scripted->shown.empty()) << messages().join(QLatin1Char('|')).toStdString();
        } else {
            EXPECT_TRUE(urls.opened.isEmpty()) << urls.opened.join(QLatin1Char('|')).toStdString();
            ASSERT_EQ(scripted->shown.size(), 1u);
            EXPECT_EQ(scripted->shown[0].text, u8("未设置网站地址。"));
            EXPECT_EQ(scripted->shown[0].caption, u8("提示"));
            EXPECT_EQ(scripted->shown[0].icon, MsgIcon::Information);
        }
    }
}

