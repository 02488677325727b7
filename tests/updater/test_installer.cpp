#include "updater/Installer.h"

#include "platform/AppError.h"
#include "updater_files.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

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
    QDirIterator it(root, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(root).relativeFilePath(it.next());
    files.sort();
    return files;
}

}   // namespace

TEST(Installer, PlanConfinesEveryPathToTheProgramFolder)
{
    QTemporaryDir dir;
    const QString root = dir.path();
    const auto items = PlanInstall({entry("Corvane"), entry("ball.mdb", "DB\\"), entry("a.txt", "UserSet/x", "b.txt")}, root);
    ASSERT_EQ(items.size(), 3);
    EXPECT_EQ(items[0].download, root + QStringLiteral("/temp/Corvane"));
    EXPECT_EQ(items[0].target, root + QStringLiteral("/Corvane"));
    EXPECT_EQ(items[1].target, root + QStringLiteral("/DB/ball.mdb"));
    EXPECT_EQ(items[2].target, root + QStringLiteral("/UserSet/x/b.txt"));

    const ReleaseFile bad[] = {
        entry("../x"), entry("x", "/etc"), entry("x", "\\etc"), entry("x", "C:\\Windows"), entry("x", "DB\\..\\.."),
        entry("x", "", "../../x"), entry("x", "", "a/b"), entry(".."),
    };
    for (const ReleaseFile& f : bad)
        EXPECT_THROW(PlanInstall({entry("ok"), f}, root), AppError) << f.name.toStdString() << " " << f.folder.toStdString();
    ReleaseFile badHash = entry("x");
    badHash.sha256Bad = true;
    EXPECT_THROW(PlanInstall({badHash}, root), AppError);

    // A link inside the folder does not lead out of it.
    QTemporaryDir outside;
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
    put(root + QStringLiteral("/temp/scratch.txt"), "main program's scratch");
    const auto items = PlanInstall({entry("Corvane"), entry("ball.mdb", "DB"), entry("n.txt", "UserSet\\new\\")}, root);
    put(items[0].download, "new program");
    put(items[1].download, "new db");
    put(items[2].download, "new text");
    int told = 0;
    InstallFiles(items, [&](int) { ++told; });
    EXPECT_EQ(told, 3);
    EXPECT_EQ(get(root + QStringLiteral("/Corvane")), QByteArray("new program"));
    EXPECT_TRUE(QFileInfo(root + QStringLiteral("/Corvane")).permissions() & QFileDevice::ExeOwner);
    EXPECT_EQ(get(root + QStringLiteral("/DB/ball.mdb")), QByteArray("new db"));
    EXPECT_EQ(get(root + QStringLiteral("/UserSet/new/n.txt")), QByteArray("new text"));
    EXPECT_EQ(listing(root), (QStringList{"Corvane", "DB", "DB/ball.mdb", "UserSet", "UserSet/new", "UserSet/new/n.txt",
                                          "temp", "temp/scratch.txt"}));
}

TEST(Installer, AFailureOnTheSecondOfThreeFilesRestoresEveryOldFile)
{
    QTemporaryDir dir;
    const QString root = dir.path();
    put(root + QStringLiteral("/Corvane"), "old program");
    put(root + QStringLiteral("/DB/ball.mdb"), "old db");
    const auto items = PlanInstall({entry("Corvane"), entry("ball.mdb", "DB"), entry("n.txt", "New")}, root);
    put(items[0].download, "new program");
    put(items[1].download, "new db");
    put(items[2].download, "new text");
    const QStringList before = listing(root);

    for (int failing : {0, 1, 2}) {
        setInstallStepHookForTests([failing](int i) { return i != failing; });
        EXPECT_THROW(InstallFiles(items), AppError) << failing;
        setInstallStepHookForTests({});
        EXPECT_EQ(get(root + QStringLiteral("/Corvane")), QByteArray("old program")) << failing;
        EXPECT_EQ(get(root + QStringLiteral("/DB/ball.mdb")), QByteArray("old db")) << failing;
        EXPECT_EQ(listing(root), before) << failing;   // no new folder, no temporary name, downloads kept
    }

    // A copy that cannot be made (the folder's place holds a file) fails the same way.
    put(root + QStringLiteral("/Blocked"), "a file");
    const auto blocked = PlanInstall({entry("Corvane"), entry("x.txt", "Blocked"), entry("n.txt", "New")}, root);
    put(root + QStringLiteral("/temp/x.txt"), "x");
    const QStringList before2 = listing(root);
    EXPECT_THROW(InstallFiles(blocked), AppError);
    EXPECT_EQ(listing(root), before2);
    EXPECT_EQ(get(root + QStringLiteral("/Corvane")), QByteArray("old program"));
}
