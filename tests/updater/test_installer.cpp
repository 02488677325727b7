/*
 * These tests plan and run installs on real files in temporary folders. PlanInstall turns release
 * entries into items with a download path and a target path below the program folder; the test
 * puts the downloads there and InstallFiles brings them to their targets. A refusal arrives as an
 * exception, and InstallError carries the index of the item at fault. Most checks compare the
 * whole folder tree before and after, because a failed install must restore old files, drop new
 * folders and keep the downloads for another try.
 */
#include "updater/Installer.h"

#include "../platform/FullDisk.h"
#include "platform/AppError.h"
#include "updater_files.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <unistd.h>

namespace {

// An empty local name means that the file keeps its download name. For example, entry("a.txt",
// "UserSet/x", "b.txt") is fetched as a.txt and installed as UserSet/x/b.txt.
ReleaseFile entry(const char* name, const char* folder = "", const char* local = "")
{
    ReleaseFile f;
    f.name = u8(name);
    f.folder = u8(folder);
    f.localName = *local ? u8(local) : f.name;
    return f;
}

// Every file below root, relative, sorted.
QStringList listing(const QString& root)
{
    QStringList files;
    // Folders and hidden names are included, so an empty folder or a dot-named temporary file left
    // behind changes the result.
    QDirIterator it(root, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(root).relativeFilePath(it.next());
    // The iterator promises no order, and the lists are compared element by element.
    files.sort();
    return files;
}

// The item an install or plan refused (-1 when it did not), checking that the reason is given.
int failedItem(const std::function<void()>& run)
{
    // Only InstallError is caught. Any other exception leaves this function and fails the test, so
    // it cannot pass for an expected refusal.
    try {
        run();
    } catch (const InstallError& e) {
        EXPECT_FALSE(e.message().isEmpty());
        return e.index();
    }
    // Item 0 is a valid answer, so "nothing refused" has to be a negative number.
    return -1;
}

}   // namespace

TEST(Installer, PlanConfinesEveryPathToTheProgramFolder)
{
    QTemporaryDir dir;
    const QString root = dir.path();
    const auto items = PlanInstall({entry("Corvane"), entry("ball.mdb", "DB\\"), entry("a.txt", "UserSet/x", "b.txt")}, root);
    ASSERT_EQ(items.size(), 3);
    // Downloads lie in temp under the name on the server, while the target uses the folder and the
    // local name. Backslashes in a folder count as separators, so "DB\\" becomes DB/.
    EXPECT_EQ(items[0].download, root + QStringLiteral("/temp/Corvane"));
    EXPECT_EQ(items[0].target, root + QStringLiteral("/Corvane"));
    EXPECT_EQ(items[1].target, root + QStringLiteral("/DB/ball.mdb"));
    EXPECT_EQ(items[2].target, root + QStringLiteral("/UserSet/x/b.txt"));

    // Each entry would leave the program folder by its name, folder or local name, or puts a
    // separator where a plain name belongs. "DB\\..\\.." goes down one level and up two, ending
    // above the root.
    const ReleaseFile bad[] = {
        entry("../x"), entry("x", "/etc"), entry("x", "\\etc"), entry("x", "C:\\Windows"), entry("x", "DB\\..\\.."),
        entry("x", "", "../../x"), entry("x", "", "a/b"), entry(".."),
    };
    // A good entry stands first, so one bad entry must refuse the whole plan and not just be left
    // out.
    for (const ReleaseFile& f : bad)
        EXPECT_THROW(PlanInstall({entry("ok"), f}, root), AppError) << f.name.toStdString() << " " << f.folder.toStdString();
    ReleaseFile badHash = entry("x");
    // The flag alone must refuse the entry; its name and folder are harmless.
    badHash.sha256Bad = true;
    EXPECT_THROW(PlanInstall({badHash}, root), AppError);

    // A link inside the folder does not lead out of it.
    QTemporaryDir outside;
    // The text of the entry is the same kind that was accepted above, so the plan has to look at
    // the disk to notice the link. Making the links works only because planning itself created
    // neither DB nor temp.
    ASSERT_TRUE(QFile::link(outside.path(), root + QStringLiteral("/DB")));
    EXPECT_THROW(PlanInstall({entry("ball.mdb", "DB")}, root), AppError);
    ASSERT_TRUE(QFile::link(outside.path(), root + QStringLiteral("/temp")));
    EXPECT_THROW(PlanInstall({entry("Corvane")}, root), AppError);
    EXPECT_TRUE(listing(outside.path()).isEmpty());
}

TEST(Installer, EveryFileGoesInPlaceAndOldOnesGo)
{
    QTemporaryDir dir;
    const QString root = dir.path();
    put(root + QStringLiteral("/Corvane"), "old program");
    QFile::setPermissions(root + QStringLiteral("/Corvane"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // This file is not one of the downloads, so it must survive the cleanup of temp.
    put(root + QStringLiteral("/temp/scratch.txt"), "main program's scratch");
    const auto items = PlanInstall({entry("Corvane"), entry("ball.mdb", "DB"), entry("n.txt", "UserSet\\new\\")}, root);
    put(items[0].download, "new program");
    put(items[1].download, "new db");
    put(items[2].download, "new text");
    int told = 0;
    // The callback counts its calls, one for each item, and returns true each time because told is
    // raised before it is compared.
    InstallFiles(items, [&](int) { return ++told > 0; });
    EXPECT_EQ(told, 3);
    EXPECT_EQ(get(root + QStringLiteral("/Corvane")), QByteArray("new program"));
    EXPECT_TRUE(QFileInfo(root + QStringLiteral("/Corvane")).permissions() & QFileDevice::ExeOwner);
    EXPECT_EQ(get(root + QStringLiteral("/DB/ball.mdb")), QByteArray("new db"));
    EXPECT_EQ(get(root + QStringLiteral("/UserSet/new/n.txt")), QByteArray("new text"));
    // The three downloads are gone from temp, and temp itself stays with the scratch file still in
    // it.
    EXPECT_EQ(listing(root), (QStringList{"Corvane", "DB", "DB/ball.mdb", "UserSet", "UserSet/new", "UserSet/new/n.txt",
                                          "temp", "temp/scratch.txt"}));
}

TEST(Installer, AFailureOnTheSecondOfThreeFilesRestoresEveryOldFile)
{
    QTemporaryDir dir;
    const QString root = dir.path();
    put(root + QStringLiteral("/Corvane"), "old program");
    put(root + QStringLiteral("/DB/ball.mdb"), "old db");
    // The folder New does not exist yet, so an undone install also has to remove the folder it
    // made for n.txt.
    const auto items = PlanInstall({entry("Corvane"), entry("ball.mdb", "DB"), entry("n.txt", "New")}, root);
    put(items[0].download, "new program");
    put(items[1].download, "new db");
    put(items[2].download, "new text");
    const QStringList before = listing(root);

    // The same items serve all three rounds, so each undo must leave the old files and the
    // downloads ready for the next one.
    for (int failing : {0, 1, 2}) {
        // The third argument can make an item fail by returning false for its index, and that
        // index must come back in the error. With failing = 2, the two items before it must be
        // undone as well.
        EXPECT_EQ(failedItem([&] { InstallFiles(items, {}, [failing](int i) { return i != failing; }); }), failing);
        EXPECT_EQ(get(root + QStringLiteral("/Corvane")), QByteArray("old program")) << failing;
        EXPECT_EQ(get(root + QStringLiteral("/DB/ball.mdb")), QByteArray("old db")) << failing;
        EXPECT_EQ(listing(root), before) << failing;   // no new folder, no temporary name, downloads kept
    }

    // A copy that cannot be made (the folder's place holds a file) fails the same way.
    put(root + QStringLiteral("/Blocked"), "a file");
    // The plan is accepted although Blocked is a file; the fault shows only during the install.
    // The downloads of Corvane and n.txt are still there from the rounds above.
    const auto blocked = PlanInstall({entry("Corvane"), entry("x.txt", "Blocked"), entry("n.txt", "New")}, root);
    put(root + QStringLiteral("/temp/x.txt"), "x");
    const QStringList before2 = listing(root);
    // Item 0 can be installed and item 1 cannot, so the old program has to be put back.
    EXPECT_EQ(failedItem([&] { InstallFiles(blocked); }), 1);
    EXPECT_EQ(listing(root), before2);
    EXPECT_EQ(get(root + QStringLiteral("/Corvane")), QByteArray("old program"));
}

TEST(Installer, NoTargetLiesInTheDownloadFolder)
{
    // The downloads are removed after the install: a target among them would be lost.
    QTemporaryDir dir;
    const QString root = dir.path();
    const ReleaseFile cases[] = {
        entry("Corvane", "temp"),          // its own download
        entry("a.txt", "temp", "b.txt"),
        entry("a.txt", "temp\\sub"),
        entry("a.txt", "", "temp"),        // the folder itself
    };
    for (const ReleaseFile& f : cases) {
        // The entry "ok" is item 0, so the refusal must name item 1. It comes from the plan,
        // before any file is touched.
        EXPECT_EQ(failedItem([&] { PlanInstall({entry("ok"), f}, root); }), 1)
            << f.folder.toStdString() << "/" << f.localName.toStdString();
    }
    // Only the folder temp directly below the root is barred. "temps" merely begins with the same
    // letters and DB/temp is another folder, so comparing the start of the path as text would
    // refuse too much.
    EXPECT_EQ(failedItem([&] { PlanInstall({entry("a.txt", "temps"), entry("b.txt", "DB\\temp")}, root); }), -1);
}

TEST(Installer, ANewFileIsUsable)
{
    QTemporaryDir dir;
    const QString root = dir.path();
    using P = QFileDevice;
    const P::Permissions plain = P::ReadOwner | P::WriteOwner | P::ReadGroup | P::ReadOther;   // rw-r--r--
    const P::Permissions run = plain | P::ExeOwner | P::ExeGroup | P::ExeOther;             // rwxr-xr-x
    const P::Permissions mine = P::ReadOwner | P::WriteOwner;                                 // rw-------
    put(root + QStringLiteral("/secret.ini"), "old");
    // Narrower than the permissions the download gets below, so the result shows whether the old
    // file's or the download's were used.
    QFile::setPermissions(root + QStringLiteral("/secret.ini"), mine);
    const struct {
        ReleaseFile file;
        P::Permissions expected;
    } cases[] = {
        {entry("Corvane"), run},              // none before: the program runs
        {entry("DrenloUpdate"), run},
        {entry("Pellix"), run},
        {entry("help.txt"), plain},           // none before: as downloaded
        {entry("Corvane", "DB"), plain},      // not the program
        {entry("secret.ini"), mine},          // replaces one: its permissions
    };
    QList<ReleaseFile> files;
    for (const auto& c : cases)
        files << c.file;
    const auto items = PlanInstall(files, root);
    for (const InstallItem& item : items) {
        put(item.download, "new");
        // Set outright so that the expected values do not depend on the umask of the test run.
        QFile::setPermissions(item.download, plain);
    }
    InstallFiles(items);
    // The plan keeps the order of the entries, so items[i] belongs to cases[i].
    for (int i = 0; i < items.size(); ++i) {
        // Qt also reports what the current user may do as separate flags. The mask keeps only the
        // nine owner, group and other bits that the table lists.
        const P::Permissions owned = P::ReadOwner | P::WriteOwner | P::ExeOwner | P::ReadGroup | P::WriteGroup | P::ExeGroup
                                     | P::ReadOther | P::WriteOther | P::ExeOther;
        EXPECT_EQ(QFileInfo(items[i].target).permissions() & owned, cases[i].expected) << items[i].target.toStdString();
    }
}

TEST(Installer, AnInstallOntoAReallyFullDiskFailsAndKeepsEveryOldFile)
{
    // The downloads are in place; then the disk fills, so no new file fits beside its target.
    // A small file and one of several pages, first or second in the list.
    const struct {
        const char* name;
        QByteArray first;
        QByteArray second;
    } cases[] = {{"small files", "new program", "new db"},
                 {"a large second file", "new program", QByteArray(300 << 10, 'd')},
                 {"a large first file", QByteArray(300 << 10, 'p'), "new db"}};
    // Each case gets a new file system, so nothing from the one before takes up room or changes
    // the listing.
    for (const auto& c : cases) {
        FullFileSystem fs(2048);
        if (!fs.ok())
            GTEST_SKIP() << fs.skipReason();
        const QString root = fs.path();
        put(root + QStringLiteral("/Corvane"), "old program");
        put(root + QStringLiteral("/DB/ball.mdb"), "old db");
        const auto items = PlanInstall({entry("Corvane"), entry("ball.mdb", "DB"), entry("n.txt", "New")}, root);
        put(items[0].download, c.first);
        put(items[1].download, c.second);
        put(items[2].download, "new text");
        const QStringList before = listing(root);
        // Filled only after the downloads are written and the tree is listed; earlier, the setup
        // itself would run out of room.
        ASSERT_TRUE(fs.fill()) << c.name;
        // Which item fails first depends on the sizes and the room left, so any index will do; -1
        // would mean that the install went through.
        EXPECT_GE(failedItem([&] { InstallFiles(items); }), 0) << c.name;
        EXPECT_EQ(get(root + QStringLiteral("/Corvane")), QByteArray("old program")) << c.name;
        EXPECT_EQ(get(root + QStringLiteral("/DB/ball.mdb")), QByteArray("old db")) << c.name;
        QStringList after = listing(root);
        // The filler was made by fill() after the first listing and has nothing to do with the
        // install.
        after.removeAll(QStringLiteral(".filler"));
        EXPECT_EQ(after, before) << c.name;   // no new file, no folder, no temporary name; downloads kept

        // With room again the same install succeeds.
        fs.unfill();
        // The same items are used without new downloads, which works only if the failed try kept
        // them.
        InstallFiles(items);
        EXPECT_EQ(get(root + QStringLiteral("/Corvane")), c.first) << c.name;
        EXPECT_EQ(get(root + QStringLiteral("/DB/ball.mdb")), c.second) << c.name;
        EXPECT_EQ(get(root + QStringLiteral("/New/n.txt")), QByteArray("new text")) << c.name;
    }
}

TEST(Installer, EachOldFileKeepsItsNameUntilTheNewOneTakesItInOneStep)
{
    // Whoever opens an installed file meanwhile finds the old one or the new one, never none:
    // no target's name is moved away or deleted during the install (inotify on the folders).
    QTemporaryDir dir;
    const QString root = dir.path();
    put(root + QStringLiteral("/Corvane"), "old program");
    put(root + QStringLiteral("/DB/ball.mdb"), "old db");
    const auto items = PlanInstall({entry("Corvane"), entry("ball.mdb", "DB")}, root);
    put(items[0].download, "new program");
    put(items[1].download, "new db");
    // Without IN_NONBLOCK the read loop below would wait for ever once the queue is empty; with
    // it, read returns -1 and the loop ends.
    const int fd = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(fd, 0);
    // A watch covers one folder and not those below it, so DB needs its own. The temp folder is
    // not watched, so removing the downloads makes no events here.
    for (const QString& folder : {root, root + QStringLiteral("/DB")})
        ASSERT_GE(::inotify_add_watch(fd, QFile::encodeName(folder).constData(), IN_MOVED_FROM | IN_DELETE | IN_MOVED_TO), 0);
    // The kernel queues the events meanwhile, so they can be read after the install has returned.
    InstallFiles(items);
    QStringList gone, arrived;
    // The events are read in place through a cast, so the buffer needs their alignment. One read
    // may return several of them.
    alignas(inotify_event) char buf[8192];
    for (ssize_t n; (n = ::read(fd, buf, sizeof buf)) > 0;) {
        for (char* p = buf; p < buf + n;) {
            const auto* e = reinterpret_cast<const inotify_event*>(p);
            const QString name = e->len > 0 ? QFile::decodeName(e->name) : QString();
            (e->mask & IN_MOVED_TO ? arrived : gone) << name;
            // Events vary in length: len counts the name with its padding, so this step lands on
            // the next header.
            p += sizeof(inotify_event) + e->len;
        }
    }
    ::close(fd);
    // Only the targets' names are checked. A temporary name renamed onto its target rightly shows
    // up as moved away, so the list need not be empty.
    EXPECT_FALSE(gone.contains(QStringLiteral("Corvane"))) << gone.join(QLatin1Char(' ')).toStdString();
    EXPECT_FALSE(gone.contains(QStringLiteral("ball.mdb"))) << gone.join(QLatin1Char(' ')).toStdString();
    // A new file written straight into the old one would make no IN_MOVED_TO event, so this shows
    // that each name was taken over by a rename.
    EXPECT_TRUE(arrived.contains(QStringLiteral("Corvane")) && arrived.contains(QStringLiteral("ball.mdb")));
    EXPECT_EQ(get(root + QStringLiteral("/Corvane")), QByteArray("new program"));
    EXPECT_EQ(get(root + QStringLiteral("/DB/ball.mdb")), QByteArray("new db"));
}
