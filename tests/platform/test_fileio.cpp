#include "platform/AppError.h"
#include "platform/FileIO.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "FullDisk.h"

namespace {

QStringList filesIn(const QTemporaryDir& dir)
{
    return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
}

}   // namespace

TEST(SaveFile, ReplacesTheFileOnlyOnCommit)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Killed.txt");
    writeFileBytes(path, "old\r\n");
    EXPECT_EQ(readFileBytes(path), QByteArray("old\r\n"));

    {
        SaveFile file(path);
        file.write("01-02-03-04-05-06+07\r\n");
    }   // never committed: nothing changes
    EXPECT_EQ(readFileBytes(path), QByteArray("old\r\n"));
    EXPECT_EQ(filesIn(dir), QStringList{"Killed.txt"});

    SaveFile file(path);
    file.write("01-02-", 6);
    file.write(QByteArray("03\r\n"));
    file.commit();
    EXPECT_EQ(readFileBytes(path), QByteArray("01-02-03\r\n"));
    EXPECT_EQ(filesIn(dir), QStringList{"Killed.txt"});

    EXPECT_THROW(readFileBytes(dir.filePath("missing.txt")), AppError);
    EXPECT_THROW(writeFileBytes(dir.filePath("no/folder/x.txt"), "x"), AppError);
}

TEST(SaveFile, FullDiskKeepsTheOldFileAndThrowsBeforeTheRename)
{
    // One byte too many, many blocks, and bytes refused only in the last write.
    const struct {
        const char* name;
        int blocks;
        int blockSize;
    } cases[] = {{"one byte over", 1, 1001}, {"many blocks", 50, 700}, {"last block", 2, 600}};
    for (const auto& c : cases) {
        QTemporaryDir dir;
        const QString path = dir.filePath("Killed.txt");
        writeFileBytes(path, "old\r\n");
        {
            FullDisk full(1000);
            ASSERT_TRUE(full.ok());
            try {
                SaveFile file(path);
                for (int i = 0; i < c.blocks; ++i)
                    file.write(QByteArray(c.blockSize, 'x'));
                file.commit();
                ADD_FAILURE() << c.name << ": no error";
            } catch (const AppError& e) {
                EXPECT_TRUE(e.message().contains(path)) << c.name;
            }
        }
        EXPECT_EQ(readFileBytes(path), QByteArray("old\r\n")) << c.name;
        EXPECT_EQ(filesIn(dir), QStringList{"Killed.txt"}) << c.name;
    }
}

TEST(SaveFile, ReallyFullFileSystemKeepsTheOldFileAndThrows)
{
    // Bytes that fit a write buffer (refused only when it is flushed) and bytes that do not,
    // with and without the sync before the rename.
    const struct {
        const char* name;
        int bytes;
        bool sync;
    } cases[] = {{"22 bytes", 22, true}, {"300 lines", 300 * 22, true}, {"2 MB", 2 << 20, true},
                 {"22 bytes, no sync", 22, false}, {"2 MB, no sync", 2 << 20, false}};
    for (const auto& c : cases) {
        FullFileSystem fs(4096);
        if (!fs.ok())
            GTEST_SKIP() << fs.skipReason();
        const QString path = fs.filePath("list.txt");
        writeFileBytes(path, "old\r\n");
        ASSERT_TRUE(fs.fill()) << c.name;
        try {
            SaveFile file(path, c.sync ? SaveFile::Sync::Yes : SaveFile::Sync::No);
            file.write(QByteArray(c.bytes, '7'));
            file.commit();
            ADD_FAILURE() << c.name << ": no error";
        } catch (const AppError& e) {
            EXPECT_TRUE(e.message().contains(path)) << c.name;
        }
        EXPECT_THROW(writeFileBytes(path, QByteArray(c.bytes, '7')), AppError) << c.name;
        EXPECT_EQ(readFileBytes(path), QByteArray("old\r\n")) << c.name;
        EXPECT_EQ(fs.files(), QStringList{"list.txt"}) << c.name;
        // With room again the same writer succeeds.
        fs.unfill();
        SaveFile file(path, c.sync ? SaveFile::Sync::Yes : SaveFile::Sync::No);
        file.write(QByteArray(c.bytes, '7'));
        file.commit();
        EXPECT_EQ(readFileBytes(path), QByteArray(c.bytes, '7')) << c.name;
        EXPECT_EQ(fs.files(), QStringList{"list.txt"}) << c.name;
    }
}

TEST(SaveFile, KeepsTheModeOfTheFileItReplacesAndWritesThroughALink)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Matrix.txt");
    writeFileBytes(path, "old");
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    writeFileBytes(path, "new");
    EXPECT_EQ(QFile::permissions(path), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser |
                                            QFileDevice::WriteUser);
    const QString link = dir.filePath("link.txt");
    ASSERT_TRUE(QFile::link(path, link));
    writeFileBytes(link, "through");
    EXPECT_EQ(readFileBytes(path), QByteArray("through"));
    EXPECT_TRUE(QFileInfo(link).isSymLink());
}

TEST(SaveFile, ANewFileCanBeGivenItsPermissionsAReplacedOneKeepsItsOwn)
{
    // The mode bits only (the "User" flags say what this process may do, which differs for root).
    using P = QFileDevice;
    const P::Permissions mode = P::ReadOwner | P::WriteOwner | P::ExeOwner | P::ReadGroup | P::WriteGroup | P::ExeGroup
                                | P::ReadOther | P::WriteOther | P::ExeOther;
    const P::Permissions user = P::ReadOwner | P::WriteOwner;                                              // rw-------
    const P::Permissions run = P::ReadOwner | P::WriteOwner | P::ExeOwner | P::ReadGroup | P::ExeGroup
                               | P::ReadOther | P::ExeOther;                                               // rwxr-xr-x
    const P::Permissions readOnly = P::ReadOwner | P::ReadGroup | P::ReadOther;                            // r--r--r--
    QTemporaryDir dir;
    const struct {
        const char* name;
        bool exists;             // a file with user permissions is there before
        P::Permissions given;
        P::Permissions expected;
    } cases[] = {
        {"new, run bits", false, run, run},
        {"new, read only", false, readOnly, readOnly},
        {"replaced", true, run, user},
    };
    for (const auto& c : cases) {
        const QString path = dir.filePath(c.name);
        if (c.exists) {
            writeFileBytes(path, "old");
            ASSERT_TRUE(QFile::setPermissions(path, user));
        }
        SaveFile file(path);
        file.setNewFilePermissions(c.given);
        file.write("new");
        file.commit();
        EXPECT_EQ(readFileBytes(path), QByteArray("new")) << c.name;
        EXPECT_EQ(QFile::permissions(path) & mode, c.expected) << c.name;
    }
}

TEST(SaveFile, NamesTheFileItReplacesWithLinksFollowed)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Matrix.txt");
    writeFileBytes(path, "old");
    const QString link = dir.filePath("link.txt");
    ASSERT_TRUE(QFile::link(path, link));
    EXPECT_EQ(SaveFile(link).target(), path);
    EXPECT_EQ(SaveFile(dir.filePath("new.txt")).target(), dir.filePath("new.txt"));
    EXPECT_EQ(filesIn(dir).size(), 2);   // nothing left behind
}
