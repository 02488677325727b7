/*
 * These tests cover the text side of an update: versions, the release description, names and
 * folders, addresses, and the page that carries the description. A fetched page goes through
 * PageTextLines to plain lines, and ParseRelease turns those into a version and a file list. Most
 * tests are tables of inputs with expected answers, with refused inputs beside accepted ones. Text
 * that is not a version becomes one fixed "unknown" value, which is never newer than a version and
 * never older.
 */
#include "updater/ReleaseInfo.h"

#include "fifo_trap.h"
#include "platform/TextFile.h"
#include "updater_files.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(ReleaseInfo, VersionsCompareAsNumbers)
{
    const struct {
        const char* remote;
        const char* local;
        bool newer;
    } cases[] = {
        {"1.10.0", "1.9.0", true},     // text order would call it older
        {"3.0.10", "3.0.8", true},
        {"3.0.8", "3.0.10", false},
        {"3.0.8", "3.0.8", false},
        {"3.1", "3.0.9", true},
        {"3.0", "3.0.0", false},       // equal
        {"3.0.0.1", "3.0", true},
        {"010.0", "9.9", true},        // leading zeros do not count
        {"99999999999999999999.0", "9.0", true},   // no overflow
        {"[未知]", "3.0.8", false},
        {"3.0.9", "[未知]", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsNewerVersion(u8(c.remote), u8(c.local)), c.newer) << c.remote << " vs " << c.local;
    EXPECT_EQ(CompareVersions(QStringLiteral("3.0"), QStringLiteral("3.0.0")), 0);
}

TEST(ReleaseInfo, OnlyDotSeparatedNumbersAreVersions)
{
    // Spaces around the version are dropped, but a letter, a sign, an empty part or a full-width
    // digit makes the whole text unknown; no part of it is rescued.
    const struct {
        const char* text;
        const char* version;
    } cases[] = {
        {"3.0.8", "3.0.8"}, {" 3.0.10 ", "3.0.10"}, {"7", "7"},       {"3.0.8b", "[未知]"}, {"v3.0", "[未知]"},
        {"3..0", "[未知]"},  {"3.0.", "[未知]"},      {"", "[未知]"},    {"-1.0", "[未知]"},   {"３.0", "[未知]"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NormalizeVersion(u8(c.text)), u8(c.version)) << c.text;
}

TEST(ReleaseInfo, LocalVersionNeedsTheFileTheSectionAndANumber)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("update.ini"));
    // The file does not exist yet; that gives the unknown version and not an error.
    EXPECT_EQ(ReadLocalVersion(path), UnknownVersion());
    writeTextLines(path, {u8("[其他]"), u8("版本=3.0.8")});
    EXPECT_EQ(ReadLocalVersion(path), UnknownVersion());
    writeTextLines(path, {u8("[程序信息]"), u8("版本=abc")});
    EXPECT_EQ(ReadLocalVersion(path), UnknownVersion());
    // The lines made for writing must be readable by ReadLocalVersion, so this checks the two
    // against each other.
    writeTextLines(path, VersionFileLines(QStringLiteral("3.0.8")));
    EXPECT_EQ(ReadLocalVersion(path), QStringLiteral("3.0.8"));
    EXPECT_EQ(readText(path), u8("[程序信息]\r\n版本=3.0.8\r\n"));
}

TEST(ReleaseInfo, FileListEndsAtTheFirstGapAndFillsDefaults)
{
    // Upper case on purpose: 64 hex digits are accepted and come back in lower case.
    const QString hash(64, QLatin1Char('A'));
    const ReleaseInfo info = ParseRelease({
        u8("[程序信息]"), u8("版本=3.0.10"),
        u8("[更新列表]"), u8("File1=Corvane"), u8("File2=ball.mdb"), u8("File4=late.txt"),
        u8("[所在目录]"), u8("File2=DB"),
        u8("[本地文件]"), u8("File1="), u8("File2=ball2.mdb"),
        u8("[校验值]"), u8("File1=") + hash, u8("File2=12ab"),
    });
    EXPECT_EQ(info.version, QStringLiteral("3.0.10"));
    // File3 is missing, so the list stops after File2 and File4 is never reached.
    ASSERT_EQ(info.files.size(), 2);
    EXPECT_EQ(info.files[0].name, QStringLiteral("Corvane"));
    EXPECT_EQ(info.files[0].folder, QString());
    // An empty entry for the local name counts as none, so the file keeps the name it has on the
    // server.
    EXPECT_EQ(info.files[0].localName, QStringLiteral("Corvane"));
    EXPECT_EQ(info.files[0].sha256, hash.toLower());
    EXPECT_FALSE(info.files[0].sha256Bad);
    EXPECT_EQ(info.files[1].folder, QStringLiteral("DB"));
    EXPECT_EQ(info.files[1].localName, QStringLiteral("ball2.mdb"));
    // "12ab" is hex but has 4 digits and not 64. The file stays in the list with the flag set, and
    // PlanInstall refuses such an entry.
    EXPECT_TRUE(info.files[1].sha256Bad);
    EXPECT_EQ(ParseRelease({u8("[更新列表]"), u8("File1=a")}).version, UnknownVersion());
}

TEST(ReleaseInfo, NamesAndFoldersAreConfined)
{
    const struct {
        const char* text;
        bool name;     // as a name
        bool folder;   // as a folder
        // The number of folder levels after splitting: "DB\\sub" gives 2, and an empty folder
        // gives 0, which stands for the program folder itself.
        int parts;
    } cases[] = {
        {"Corvane", true, true, 1},   {"DB", true, true, 1},        {"DB\\", false, true, 1},
        {"DB/sub/", false, true, 2},  {"DB\\sub", false, true, 2},  {"", false, true, 0},
        {"..", false, false, 0},      {".", false, false, 0},       {"../x", false, false, 0},
        {"DB\\..\\..", false, false, 0}, {"/etc", false, false, 0}, {"\\Windows", false, false, 0},
        {"C:\\x", false, false, 0},   {"C:", false, false, 0},      {"DB//x", false, false, 0},
        {"a\tb", false, false, 0},    {"名单.txt", true, true, 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsSafeName(u8(c.text)), c.name) << c.text;
        QStringList parts;
        EXPECT_EQ(SplitSafeFolder(u8(c.text), parts), c.folder) << c.text;
        // The parts are compared only for accepted folders; for a refused one the test asks
        // nothing of them.
        if (c.folder) {
            EXPECT_EQ(parts.size(), c.parts) << c.text;
        }
    }
}

TEST(ReleaseInfo, OnlyHttpsOrThisMachineIsFetched)
{
    const struct {
        const char* address;
        bool ok;
    } cases[] = {
        {"https://www.example.com/update/", true}, {"http://127.0.0.1:8080/u", true}, {"http://localhost/u", true},
        {"http://www.example.com/update/", false}, {"ftp://example.com/", false},      {"file:///etc/passwd", false},
        {"https://", false},                        {"", false},                         {"update/", false},
        {"https://user:pw@example.com/", false},   {"http://127.0.0.2/", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsAllowedAddress(QString::fromLatin1(c.address)), c.ok) << c.address;
    // A slash is added only when the base lacks one, so both forms of the base give the same
    // address.
    EXPECT_EQ(JoinAddress(QStringLiteral("https://a/b"), QStringLiteral("Uinfo.html")), QStringLiteral("https://a/b/Uinfo.html"));
    EXPECT_EQ(JoinAddress(QStringLiteral("https://a/b/"), QStringLiteral("Uinfo.html")), QStringLiteral("https://a/b/Uinfo.html"));
    // The name must stay one path segment. Left as they are, "?" would start a query, "#" a
    // fragment and "/" another segment, so they become %3F, %23 and %2F.
    EXPECT_EQ(FileAddress(QStringLiteral("https://a/u"), u8("a b?#/.txt")), QStringLiteral("https://a/u/a%20b%3F%23%2F.txt"));
}

TEST(ReleaseInfo, PageTextIsWhatABrowserShows)
{
    const QByteArray html = "<html><head><title>t</title><style>p{color:red}</style></head><body>"
                            "<p>[\xe7\xa8\x8b\xe5\xba\x8f\xe4\xbf\xa1\xe6\x81\xaf]<br>"
                            "\xe7\x89\x88\xe6\x9c\xac=3.0.10</p><p>[x]&nbsp;</p></body></html>";
    const QStringList lines = PageTextLines(html, "text/html; charset=utf-8");
    // The exact count is left open because the last paragraph is only filler. What matters is that
    // neither the title nor the style text comes before the description.
    ASSERT_GE(lines.size(), 3);
    EXPECT_EQ(lines[0], u8("[程序信息]"));
    EXPECT_EQ(lines[1], u8("版本=3.0.10"));
    EXPECT_EQ(ParseRelease(lines).version, QStringLiteral("3.0.10"));

    // Plain INI text (served as text or as html) keeps its lines; GBK bytes are decoded.
    const QByteArray gbk = toGbk(u8("[程序信息]\r\n版本=3.0.9\r\n"));
    for (const char* type : {"text/plain", "text/html", ""}) {
        const QStringList plain = PageTextLines(gbk, type);
        // The line break at the end must not add an empty third line.
        ASSERT_EQ(plain.size(), 2) << type;
        EXPECT_EQ(plain[1], u8("版本=3.0.9")) << type;
    }
}

TEST(ReleaseInfo, PageTextNeverOpensAFileThePageNames)
{
    QTemporaryDir dir;
    // The order of the names matters: the cases below refer to them by index, 0 and 1 for the
    // style sheets and 2 for the picture.
    const FifoTrap trap(dir.path(), {QStringLiteral("style.css"), QStringLiteral("import.css"), QStringLiteral("pic.png")});
    ASSERT_TRUE(trap.ready());
    const QByteArray description = "<p>[\xe7\xa8\x8b\xe5\xba\x8f\xe4\xbf\xa1\xe6\x81\xaf]</p><p>\xe7\x89\x88\xe6\x9c\xac=3.0.10</p>";
    const struct {
        const char* what;
        QByteArray head;
        QByteArray body;
    } cases[] = {
        {"link, file address", "<link rel=\"stylesheet\" href=\"" + trap.url(0).toUtf8() + "\">", {}},
        {"link, plain path", "<link rel=\"stylesheet\" type=\"text/css\" href=\"" + trap.paths()[0].toUtf8() + "\">", {}},
        {"@import url", "<style>@import url(" + trap.url(1).toUtf8() + "); p { color: red }</style>", {}},
        {"@import text", "<style>@import \"" + trap.paths()[1].toUtf8() + "\";</style>", {}},
        {"picture", {}, "<img src=\"" + trap.url(2).toUtf8() + "\" width=\"10\" height=\"10\">"},
    };
    for (const auto& c : cases) {
        // Counting anew for each case ties an opened file to the markup that caused it.
        const int before = trap.opened();
        const QStringList lines = PageTextLines("<html><head>" + c.head + "</head><body>" + c.body + description + "</body></html>",
                                                "text/html; charset=utf-8");
        // The description must still come through, so refusing to load the named file may not cost
        // the page its text.
        EXPECT_EQ(ParseRelease(lines).version, QStringLiteral("3.0.10")) << c.what;
        EXPECT_EQ(trap.opened(), before) << c.what;
    }
}
