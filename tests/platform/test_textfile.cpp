/*
 * Checks line splitting and GBK conversion on strings in memory, then the readers and writers on
 * real files in temporary folders. Written files are compared byte for byte as well as read back,
 * so an error shared by writer and reader still shows. The full-disk tests place an old file
 * first, let the write run out of room, and then expect an AppError, the old bytes and no other
 * file in the folder.
 */
#include "platform/AppError.h"
#include "platform/TextFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "FullDisk.h"
#include "tests/support/file_bytes.h"

TEST(TextFile, SplitLinesLikeAStringList)
{
    struct Case {
        const char* text;
        QStringList lines;
    };
    // CR, LF and CR LF each end a line, but only CR directly before LF counts as one ending:
    // "a\n\rb" has an empty line between, and in "a\r\r\nb" the first CR ends a and the CR LF ends
    // an empty line. An ending at the end of the text adds no further line.
    const Case cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\r\nb", {"a", "b"}},
        {"a\nb\n", {"a", "b"}},
        {"a\rb\r", {"a", "b"}},
        {"a\r\n\r\nb\r\n", {"a", "", "b"}},
        {"a\r\n\r\n", {"a", ""}},
        {"\r\n", {""}},
        {"a\n\rb", {"a", "", "b"}},
        {"a\r\r\nb", {"a", "", "b"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(splitLines(QString::fromLatin1(c.text)), c.lines) << c.text;
}

TEST(TextFile, GbkRoundTripAndReplacements)
{
    const QString chinese = QStringLiteral("双色球 红球01-33，蓝球：16 €");
    const QByteArray gbk = toGbk(chinese);
    // The round trip below would also pass with a wrong encoding used both ways, so two characters
    // are checked as bytes, two for each.
    EXPECT_EQ(gbk.left(4), QByteArray("\xCB\xAB\xC9\xAB"));   // 双色
    EXPECT_EQ(fromGbk(gbk), chinese);

    // Characters GBK cannot hold become '?'; ASCII passes unchanged.
    EXPECT_EQ(toGbk(QStringLiteral("a😀b")), QByteArray("a?b"));
    EXPECT_EQ(toGbk(QStringLiteral("plain 123")), QByteArray("plain 123"));

    // Bytes that are not GBK decode as U+FFFD, the rest survives.
    EXPECT_EQ(fromGbk(QByteArray("A\xFF" "B")), QStringLiteral("A\uFFFDB"));
    // C9 is the first half of a pair whose second byte is absent; the complete pair before it
    // still decodes.
    EXPECT_EQ(fromGbk(QByteArray("\xCB\xAB\xC9")), QStringLiteral("双\uFFFD"));   // cut at the end
}

TEST(TextFile, WriteLinesAsGbkWithCrLfAndReadBack)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("out.txt");
    writeTextLines(path, {QStringLiteral("第一行"), QString(), QStringLiteral("end")});
    EXPECT_EQ(FileBytes(path), toGbk(QStringLiteral("第一行\r\n\r\nend\r\n")));
    EXPECT_EQ(readTextLines(path), (QStringList{QStringLiteral("第一行"), QString(), QStringLiteral("end")}));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"out.txt"});   // no temporary left

    writeText(path, QStringLiteral("整段\n文字"));
    EXPECT_EQ(readText(path), QStringLiteral("整段\n文字"));

    // An empty list replaces the earlier text with a file of zero bytes, not a lone CR LF.
    writeTextLines(path, {});
    EXPECT_EQ(FileBytes(path), QByteArray());
    EXPECT_TRUE(readTextLines(path).isEmpty());

    // A list longer than one encoding chunk comes out whole and in order.
    QStringList many;
    for (int i = 0; i < 100000; ++i)
        many.append(QStringLiteral("%1 红").arg(i, 18, 10, QLatin1Char('0')));
    writeTextLines(path, many);
    // 18 digits, a space, two bytes for 红 and two for CR LF make 23 bytes a line, 2,300,000 in
    // all.
    EXPECT_EQ(QFileInfo(path).size(), 100000 * (18 + 1 + 2 + 2));
    EXPECT_EQ(readTextLines(path), many);

    // LF-only files are read as well.
    PutBytes(path, "x\ny\n");
    EXPECT_EQ(readTextLines(path), (QStringList{"x", "y"}));
}

TEST(TextFile, FailuresThrowNamingTheFile)
{
    QTemporaryDir dir;
    const QString missing = dir.filePath("nope.txt");
    try {
        readTextLines(missing);
        FAIL() << "no error";
    } catch (const AppError& e) {
        EXPECT_TRUE(e.message().contains(missing));
    }

    const QString inMissingFolder = dir.filePath("no/such/folder/out.txt");
    EXPECT_THROW(writeTextLines(inMissingFolder, {"a"}), AppError);
    EXPECT_FALSE(QFile::exists(inMissingFolder));

    // A target that cannot be replaced (here a folder) throws and leaves nothing behind.
    const QString folder = dir.filePath("folder.txt");
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.txt"));
    EXPECT_THROW(writeTextLines(folder, {"new"}), AppError);
    EXPECT_TRUE(QFileInfo(folder).isDir());
    // Folders are not listed, so the target itself does not count; Hidden brings in a temporary
    // whose name starts with a dot.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

TEST(TextFile, FullDiskKeepsTheOldFileAndThrows)
{
    // Small texts fit the write buffer and fail only when it is flushed; long ones fail
    // while being written.
    const struct {
        const char* name;
        // A written line is 8 digits, a space, 4 bytes of GBK and CR LF, 15 bytes: 600 for small
        // and 300,000 for large.
        int lines;
    } cases[] = {{"small", 40}, {"large", 20000}};
    for (const auto& c : cases) {
        QTemporaryDir dir;
        const QString path = dir.filePath("kept.txt");
        PutBytes(path, "old\r\n");
        QStringList many;
        for (int i = 0; i < c.lines; ++i)
            many.append(QStringLiteral("%1 号码").arg(i, 8, 10, QLatin1Char('0')));
        {
            FullDisk full(100);
            ASSERT_TRUE(full.ok());
            EXPECT_THROW(writeTextLines(path, many), AppError) << c.name;
            EXPECT_THROW(writeText(path, many.join('\n')), AppError) << c.name;
        }
        EXPECT_EQ(FileBytes(path), QByteArray("old\r\n")) << c.name;
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"kept.txt"}) << c.name;
    }
}

TEST(TextFile, ReallyFullFileSystemKeepsTheOldFileAndThrows)
{
    for (const int lines : {1, 300, 20000}) {
        FullFileSystem fs;
        if (!fs.ok())
            GTEST_SKIP() << fs.skipReason();
        const QString path = fs.filePath("kept.txt");
        PutBytes(path, "old\r\n");
        // The old file goes in first, since afterwards there would be no room for it.
        ASSERT_TRUE(fs.fill());
        QStringList many;
        for (int i = 0; i < lines; ++i)
            many.append(QStringLiteral("%1 号码").arg(i, 8, 10, QLatin1Char('0')));
        EXPECT_THROW(writeTextLines(path, many), AppError) << lines;
        EXPECT_THROW(writeText(path, many.join('\n')), AppError) << lines;
        EXPECT_EQ(FileBytes(path), QByteArray("old\r\n")) << lines;
        EXPECT_EQ(fs.files(), QStringList{"kept.txt"}) << lines;
    }
}
