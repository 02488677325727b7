#include "platform/AppError.h"
#include "platform/FileIO.h"

#include <QDir>
#include <QFile>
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
