/*
 * Checks how INI text is parsed, looked up, changed and saved, both on a document held in memory
 * and on a file. The fixture gives a test its own temporary folder and one path in it; the test
 * puts lines there, acts through an IniFile on that path and compares the resulting lines or raw
 * bytes. The document tests build an IniDocument straight from lines and compare its bulk and
 * indexed reads with its single reads. The last two tests run out of room during a write and
 * require the old file to survive unchanged.
 */
#include "platform/AppError.h"
#include "platform/IniFile.h"
#include "platform/TextFile.h"

#include <QDir>
#include <functional>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "FullDisk.h"
#include "tests/support/file_bytes.h"

namespace {

class IniFileTest : public ::testing::Test {
protected:
    // Must stay declared before path: members are initialised in this order, and path is built
    // from dir. The folder and its files go away with the fixture.
    QTemporaryDir dir;
    QString path = dir.filePath("DrenloSet.ini");

    // Takes the full content, so adding to an existing file means passing lines() with the new
    // lines appended.
    void put(const QStringList& lines) { writeTextLines(path, lines); }
    QStringList lines() const { return readTextLines(path); }
};

}   // namespace

TEST_F(IniFileTest, ReadsCaseInsensitivelyTrimmedAndUnquoted)
{
    put({"; comment", "[FB]", "Red = 3 ", "SS=\" 01 02 \"", "Empty=", "[程序信息]", "版本=3.0.8", "[fb]", "Red=9"});
    const IniFile ini(path);
    // "fb" finds [FB] although a section spelled exactly that way follows, so the result is 3 and
    // not 9.
    EXPECT_EQ(ini.readString("fb", "RED", "x"), "3");   // first matching section wins
    // Trimming stops at the quotes: they are removed, but the blanks inside them belong to the
    // value.
    EXPECT_EQ(ini.readString("FB", "SS", "x"), " 01 02 ");
    // A key that is present with nothing after '=' gives an empty text; the default is for a
    // missing key or section.
    EXPECT_EQ(ini.readString("FB", "Empty", "x"), "");
    EXPECT_EQ(ini.readString("FB", "Missing", "dflt"), "dflt");
    EXPECT_EQ(ini.readString("None", "Red", "dflt"), "dflt");
    EXPECT_EQ(ini.readString("程序信息", "版本", ""), "3.0.8");
    // The list of sections keeps both spellings, while a lookup by either name reaches the first
    // one alone.
    EXPECT_EQ(ini.readSections(), (QStringList{"FB", "程序信息", "fb"}));
    EXPECT_EQ(ini.readSection("fb"), (QStringList{"Red", "SS", "Empty"}));
    EXPECT_EQ(ini.readSectionValues("FB"), (QStringList{"Red=3", "SS= 01 02 ", "Empty="}));
    EXPECT_TRUE(ini.sectionExists("Fb"));
    EXPECT_FALSE(ini.sectionExists("None"));
    EXPECT_TRUE(ini.valueExists("FB", "empty"));
    EXPECT_FALSE(ini.valueExists("FB", "comment"));
}

TEST(IniDocument, OnePassReadGivesWhatTheSingleReadsGive)
{
    const IniDocument doc({"Orphan=1", "; note", "[FB]", "Red = 3 ", "SS=\" 01 02 \"", "noequals", "[ 程序信息 ]",
                           "版本=3.0.8", "[fb]", "Red=9", "[空]"});
    const std::vector<IniDocument::SectionValues> all = doc.readAllSections();
    // FB, 程序信息, fb and 空 make four: the repeated section has an entry of its own and the one
    // without keys is not dropped.
    ASSERT_EQ(all.size(), 4u);   // keys before the first section belong to none
    QStringList names;
    for (const auto& s : all) names << s.name;
    EXPECT_EQ(names, doc.readSections());
    for (const auto& s : all) {
        if (s.name == "fb") continue;   // a repeated section: the single reads see the first one only
        QStringList pairs;
        for (const auto& [k, v] : s.keys) {
            pairs << k + "=" + v;
            EXPECT_EQ(doc.readString(s.name, k, "x"), v);
        }
        EXPECT_EQ(pairs, doc.readSectionValues(s.name));
    }
    // The loop above skipped this entry, so it is checked here: it holds its own Red=9, not merged
    // with the keys of [FB].
    EXPECT_EQ(all[2].keys, (std::vector<std::pair<QString, QString>>{{"Red", "9"}}));
}

TEST(IniIndex, GivesWhatTheDocumentsReadsGive)
{
    // Names that fold in every way: ASCII case, sharp s, dotted I, long s, final sigma, Deseret
    // (outside the BMP), blanks around, sections and keys repeated, values quoted and blank.
    const QStringList names = {"F1", "f1", "MATRIX1", "Matrix1", "ß", "SS", "ss", "İ", "i", "I", "ſ", "s", "S",
                               "Σ", "σ", "ς", QString::fromUtf8("\xf0\x90\x90\x80"), QString::fromUtf8("\xf0\x90\x90\xa8"),
                               "号码", " 个数 ", "Col1", "COL1", "a b", "A B"};
    QStringList lines{"Name=orphan"};
    for (int i = 0; i < names.size(); ++i) {
        lines << "[" + names[i] + "]";
        // The step 1 + i % 3 gives a section all names, every second or every third, so lookups
        // both hit and miss. Where j % 4 is 0 the value is a quoted " v", which is no number;
        // elsewhere it is i * 100 + j, such as 203 for i = 2, j = 3.
        for (int j = 0; j < names.size(); j += 1 + i % 3)
            lines << names[j] + " = " + (j % 4 == 0 ? "\" v\"" : QString::number(i * 100 + j));
        lines << "; comment" << "Name=" + names[i] << "";
    }
    const IniDocument doc(lines);
    const IniIndex index(doc);
    // The extra names ask for a section that is absent and for one with blanks around it; index
    // and document must agree on those too.
    for (const QString& section : names + QStringList{"none", " f1 "})
        for (const QString& key : names + QStringList{"Name", "none"}) {
            EXPECT_EQ(index.readString(section, key, "def"), doc.readString(section, key, "def"))
                << section.toStdString() << " / " << key.toStdString();
            EXPECT_EQ(index.readInteger(section, key, -7), doc.readInteger(section, key, -7));
            EXPECT_EQ(index.valueExists(section, key), doc.valueExists(section, key));
        }
    // A hash lookup compares only names whose hashes match, so two equal names with different
    // hashes would make a key unfindable. The same seed goes to both sides because the seed
    // changes the hash.
    for (const QString& a : names)
        for (const QString& b : names)
            if (IniName{a} == IniName{b}) {   // names equal without case hash equal
                EXPECT_EQ(qHash(IniName{a}, 7), qHash(IniName{b}, 7)) << a.toStdString() << " / " << b.toStdString();
            }
}

TEST_F(IniFileTest, LenientIntegers)
{
    // 77 is the default passed below, so it marks text that is refused. Hexadecimal may fill all
    // 32 bits and then wraps to a negative number ($FFFFFFFF is -1), but nine digits are too many.
    // Decimal must fit an int: 2147483647 is read, 2147483648 is not.
    const struct {
        const char* text;
        int value;
    } cases[] = {{"12", 12},        {" 12 ", 12},   {"-3", -3},      {"+4", 4},      {"$1F", 31},
                 {"0x1f", 31},      {"-$10", -16},  {"$FFFFFFFF", -1}, {"2147483647", 2147483647},
                 {"2147483648", 77}, {"-2147483648", INT_MIN}, {"1 2", 77}, {"12a", 77}, {"", 77},
                 {"abc", 77},       {"$", 77},      {"-", 77},       {"1.5", 77},    {"$123456789", 77}};
    for (const auto& c : cases) {
        put({"[S]", QStringLiteral("K=%1").arg(QLatin1String(c.text))});
        EXPECT_EQ(IniFile(path).readInteger("S", "K", 77), c.value) << c.text;
    }
    put({"[S]", "T=1", "F=0", "X=yes"});
    const IniFile ini(path);
    // The defaults here and on the next line are the opposite of the expected result, so a read
    // that fell back to them would fail.
    EXPECT_TRUE(ini.readBool("S", "T", false));
    EXPECT_FALSE(ini.readBool("S", "F", true));
    EXPECT_TRUE(ini.readBool("S", "X", true));      // not a number: the default
    EXPECT_TRUE(ini.readBool("S", "Missing", true));
}

TEST_F(IniFileTest, WritesKeepOrderAndPlaceNewKeysAndSections)
{
    put({"; head", "[FB]", "Red=1", "; note", "Blue=0", "", "", "[URLs]", "U1=http://a/", ""});
    const IniFile ini(path);
    ini.writeString("fb", "RED", "5");            // existing key: replaced in place, name kept
    ini.writeInteger("FB", "ST", 4);              // new key: end of its section, before the blanks
    ini.writeString("HC", "H1", "6");             // new section: end of the file
    ini.writeString("HC", "H2", "2");
    // The file already ended with a blank line, so [HC] follows it directly and no second blank is
    // put in.
    EXPECT_EQ(lines(), (QStringList{"; head", "[FB]", "Red=5", "; note", "Blue=0", "ST=4", "", "", "[URLs]",
                                    "U1=http://a/", "", "[HC]", "H1=6", "H2=2"}));

    ini.deleteKey("FB", "blue");
    ini.eraseSection("urls");
    // Erasing [URLs] takes its header, its key and the blank line after it; the two blanks before
    // it belong to [FB] and stay.
    EXPECT_EQ(lines(), (QStringList{"; head", "[FB]", "Red=5", "; note", "ST=4", "", "", "[HC]", "H1=6", "H2=2"}));
    // Hidden files are listed too, so a leftover temporary file from a write would show up here.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"DrenloSet.ini"});

    // Line breaks in a value cannot start new keys; bad names are refused.
    ini.writeString("HC", "H3", "6\r\n[Evil]\nX=1");
    // CR LF counts as one break and becomes one blank, as does the lone LF.
    EXPECT_EQ(ini.readString("HC", "H3", ""), "6 [Evil] X=1");
    EXPECT_FALSE(ini.sectionExists("Evil"));
    // A '=' in a key would end the name too early when read back, and a ']' would do the same to a
    // section header. An empty section name is refused as well.
    EXPECT_THROW(ini.writeString("HC", "a=b", "1"), AppError);
    EXPECT_THROW(ini.writeString("A]B", "k", "1"), AppError);
    EXPECT_THROW(ini.writeString("", "k", "1"), AppError);
}

TEST_F(IniFileTest, MissingFileReadsEmptyAndFirstWriteCreatesIt)
{
    const IniFile ini(path);
    EXPECT_EQ(ini.readInteger("FB", "Red", 1), 1);
    EXPECT_TRUE(ini.readSections().isEmpty());
    ini.eraseSection("FB");
    EXPECT_FALSE(QFile::exists(path));   // nothing to write: still missing

    // Several writes go into one batch, in the order given. A blank line is put before [ExitBox],
    // but none before the first section.
    ini.update([](IniFile::Batch& b) {
        b.writeInteger("FB", "Red", 1);
        b.writeString("FB", "SS", "");
        b.writeColour("FB", "RedColor1", 0x00F4EEFF);
        b.writeString("ExitBox", "Show", "0");
    });
    EXPECT_EQ(lines(), (QStringList{"[FB]", "Red=1", "SS=", "RedColor1=$00F4EEFF", "", "[ExitBox]", "Show=0"}));
    // The list of lines says nothing about line ends; the size shows that each line, the last
    // included, ends in CR LF.
    EXPECT_EQ(QFile(path).size(), toGbk(lines().join("\r\n") + "\r\n").size());
}

TEST_F(IniFileTest, EveryWriteRereadsTheFile)
{
    // Two objects share one path. If either wrote back content it had read earlier, it would wipe
    // out the sections added by the other or from outside.
    const IniFile mine(path);
    const IniFile other(path);
    mine.writeString("Update", "Date", "2024-01-01");
    other.writeString("MyPos", "Left", "10");           // another writer's section
    put(lines() << "[Next]" << "N=1");                  // a change made outside IniFile
    mine.update([](IniDocument& d) { d.writeString("FB", "Red", "2"); });
    EXPECT_EQ(mine.readString("MyPos", "Left", ""), "10");
    EXPECT_EQ(mine.readString("Next", "N", ""), "1");
    EXPECT_EQ(mine.readString("Update", "Date", ""), "2024-01-01");

    // A failing batch writes nothing.
    const QStringList before = lines();
    // The change to Red is made in the document before the throw, so this shows that the file is
    // written only after the callback returns normally.
    EXPECT_THROW(mine.update([](IniDocument& d) {
        d.writeString("FB", "Red", "3");
        throw AppError("stop");
    }),
                 AppError);
    EXPECT_EQ(lines(), before);

    // clear() in a batch replaces the whole file in one go.
    mine.update([](IniDocument& d) {
        d.clear();
        d.writeInteger("Scheme", "Count", 0);
    });
    EXPECT_EQ(lines(), (QStringList{"[Scheme]", "Count=0"}));
}

TEST_F(IniFileTest, ColoursInBothFormsAndFailure)
{
    // Names match in any case, and numbers may be decimal or hexadecimal. System colours such as
    // clBtnFace keep 0xFF in their top byte, so they are not plain colour values.
    const struct {
        const char* text;
        quint32 value;
    } good[] = {{"clWhite", 0xFFFFFF},   {"CLRED", 0x0000FF},     {"$00F4EEFF", 0x00F4EEFF},
                {"$00fbf4db", 0xFBF4DB}, {"16777215", 0xFFFFFF},  {"clBtnFace", 0xFF00000F},
                {"clNone", 0x1FFFFFFF},  {"clMoneyGreen", 0xC0DCC0}, {"clInfoBk", 0xFF000018}};
    for (const auto& c : good) {
        quint32 v = 0;
        EXPECT_TRUE(colourFromText(QLatin1String(c.text), v)) << c.text;
        EXPECT_EQ(v, c.value) << c.text;
    }
    // A refused text must leave the output argument as it was; 42 would show a stray write.
    quint32 untouched = 42;
    for (const char* bad : {"nonsense", "", "clWhitish", "$GG0000", "12 34"}) {
        EXPECT_FALSE(colourFromText(QLatin1String(bad), untouched)) << bad;
        EXPECT_EQ(untouched, 42u);
    }

    // A value with a known name is written as that name, otherwise as '$' and eight upper-case
    // hexadecimal digits.
    EXPECT_EQ(colourToText(0xFFFFFF), "clWhite");
    EXPECT_EQ(colourToText(0xFF00000F), "clBtnFace");
    EXPECT_EQ(colourToText(0x00F4EEFF), "$00F4EEFF");
    EXPECT_EQ(colourToText(0x00ABCDEF), "$00ABCDEF");
    EXPECT_EQ(colourToText(0x8000), "clGreen");

    // Red sits in the lowest byte: 0x00F4EEFF is blue F4, green EE, red FF, the reverse of
    // QColor's argument order.
    EXPECT_EQ(toQColor(0x00F4EEFF), QColor(0xFF, 0xEE, 0xF4));
    EXPECT_EQ(fromQColor(QColor(0xFF, 0xEE, 0xF4)), 0x00F4EEFFu);
    EXPECT_EQ(toQColor(colours::clBlue), QColor(Qt::blue));

    put({"[FB]", "RedColor1=nonsense", "RedColor2=clSkyBlue", "blueColor1=$00FBF4DB", "blueColor2="});
    const IniFile ini(path);
    // Callers must tell two cases apart: a key that is present but unreadable or empty gives
    // nullopt, while a missing key gives the default.
    EXPECT_EQ(ini.readColour("FB", "RedColor1", 1), std::nullopt);
    EXPECT_EQ(ini.readColour("FB", "RedColor2", 1), std::optional<quint32>(0xF0CAA6));
    EXPECT_EQ(ini.readColour("FB", "blueColor1", 1), std::optional<quint32>(0xFBF4DB));
    EXPECT_EQ(ini.readColour("FB", "blueColor2", 1), std::nullopt);   // present but empty
    EXPECT_EQ(ini.readColour("FB", "Missing", 0x00FEDDC5), std::optional<quint32>(0x00FEDDC5));
}

TEST_F(IniFileTest, LinesAWriteDoesNotChangeKeepTheirBytes)
{
    // Bytes that are not GBK (a lone lead byte, 0xFF), an LF-only line end and a last line
    // without line end, around the keys that the writes change.
    const QByteArray head = "; \x81\xFF bad \xCB\xAB\n[FB]\r\nName=\xFF\xFE\r\nRed=1\r\n";
    // The last line has no line end, and the expected bytes below add one after each write, even
    // when the value stays the same. A hex escape takes in all hexadecimal digits that follow, so
    // keep a different character after it.
    const QByteArray tail = "[URLs]\r\nU1=http://a/\x80\r\n\r\nX=\xC9";
    const IniFile ini(path);
    const struct {
        const char* name;
        std::function<void()> write;
        QByteArray expected;
    } cases[] = {
        {"changed key", [&] { ini.writeInteger("FB", "Red", 5); },
         "; \x81\xFF bad \xCB\xAB\n[FB]\r\nName=\xFF\xFE\r\nRed=5\r\n" + tail + "\r\n"},
        {"same value", [&] { ini.writeInteger("FB", "Red", 1); }, head + tail + "\r\n"},
        {"new key", [&] { ini.writeString("FB", "SS", QStringLiteral("双")); },
         head + "SS=\xCB\xAB\r\n" + tail + "\r\n"},
        {"new section", [&] { ini.writeString("HC", "H1", "6"); }, head + tail + "\r\n\r\n[HC]\r\nH1=6\r\n"},
        {"deleted key", [&] { ini.deleteKey("FB", "Red"); },
         "; \x81\xFF bad \xCB\xAB\n[FB]\r\nName=\xFF\xFE\r\n" + tail + "\r\n"},
    };
    for (const auto& c : cases) {
        // The starting bytes are put back for each case, so no case builds on the one before.
        PutBytes(path, head + tail);
        c.write();
        EXPECT_EQ(FileBytes(path), c.expected) << c.name;
    }
}

TEST_F(IniFileTest, FullDiskKeepsTheOldFileAndThrows)
{
    put({"[FB]", "Red=1"});
    const QByteArray before = FileBytes(path);
    const IniFile ini(path);
    {
        // The old file has 13 bytes, so the limit is 21, while the new text needs 13 + 205 = 218.
        // The braces end the shortage before the file is read back.
        FullDisk full(before.size() + 8);
        ASSERT_TRUE(full.ok());
        EXPECT_THROW(ini.writeString("FB", "SS", QString(200, QLatin1Char('1'))), AppError);
    }
    EXPECT_EQ(FileBytes(path), before);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"DrenloSet.ini"});
}

TEST(IniFile, ReallyFullFileSystemKeepsTheOldFileAndThrows)
{
    FullFileSystem fs;
    if (!fs.ok())
        GTEST_SKIP() << fs.skipReason();
    const QString path = fs.filePath("DrenloSet.ini");
    writeTextLines(path, {"[FB]", "Red=1"});
    const QByteArray before = FileBytes(path);
    // Filled only after the old file is in place, since writing that file needs room as well.
    ASSERT_TRUE(fs.fill());
    const IniFile ini(path);
    EXPECT_THROW(ini.writeString("FB", "SS", "1"), AppError);
    EXPECT_EQ(FileBytes(path), before);
    EXPECT_EQ(fs.files(), QStringList{"DrenloSet.ini"});
}
