// Files of the zone schemes, matrix schemes and expressions; the expression migration and the
// token substitution.
#include "filter/UserSchemes.h"
#include "platform/AppError.h"
#include "platform/IniFile.h"
#include "platform/TextFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <algorithm>
#include <random>

namespace {

QString dirOf(const QTemporaryDir& d) { return d.path() + QLatin1Char('/'); }

void writeFile(const QString& path, const QString& text)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(toGbk(text));
}

[[maybe_unused]] QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

ComAreaFilter zone(const QString& name, std::initializer_list<std::pair<const char*, const char*>> zones)
{
    ComAreaFilter s;
    s.Name = name;
    for (const auto& z : zones) {
        ++s.AreaCount;
        s.AreaName[size_t(s.AreaCount)] = QString::fromUtf8(z.first);
        s.AreaNos[size_t(s.AreaCount)] = QString::fromUtf8(z.second);
    }
    return s;
}

}   // namespace

TEST(AreasFile, WritesKeysInOrderAndReadsThemBack)
{
    QTemporaryDir d;
    const QString path = AreasFilePath(dirOf(d));
    ComAreaFilterList list{ComAreaFilter{}, zone("甲", {{"一", "1 2 3"}, {"二", "4,5"}}), zone("乙", {{"A", "10"}})};
    WriteAreasFile(path, list, 2);
    EXPECT_EQ(readTextLines(path), (QStringList{"[Area1]", "Name=甲", "aCount=2", "aName1=一", "aNo1=1 2 3", "aName2=二",
                                                "aNo2=4,5", "", "[Area2]", "Name=乙", "aCount=1", "aName1=A", "aNo1=10",
                                                "", "[Used]", "idx=2"}));
    const ZoneSchemeFile f = ReadAreasFile(path);
    ASSERT_EQ(f.ComAreaFilters.size(), 3u);
    EXPECT_EQ(f.ComAreaFilters[2].Name, "乙");
    EXPECT_EQ(f.ComAreaFilters[1].AreaNos[2], "4,5");
    EXPECT_EQ(f.idx, 2);
    EXPECT_EQ(ZoneNumbers(f.ComAreaFilters[1], 2), (std::vector<int32_t>{4, 5}));
    EXPECT_TRUE(ZoneNumbers(f.ComAreaFilters[1], 3).empty());
}

TEST(AreasFile, ReadingStopsAtAGapAndCutsTenZones)
{
    QTemporaryDir d;
    const QString path = AreasFilePath(dirOf(d));
    QString text = "[Area1]\r\nName= 甲 \r\naCount=12\r\n";
    for (int k = 1; k <= 12; ++k) text += QStringLiteral("aNo%1=%1\r\n").arg(k);
    text += "[Area3]\r\nName=丙\r\naCount=1\r\n";
    writeFile(path, text);
    const ZoneSchemeFile f = ReadAreasFile(path);
    ASSERT_EQ(f.ComAreaFilters.size(), 2u);   // Area2 missing ends the list
    EXPECT_EQ(f.ComAreaFilters[1].Name, "甲");
    EXPECT_EQ(f.ComAreaFilters[1].AreaCount, 10);
    EXPECT_EQ(f.ComAreaFilters[1].AreaName[3], "A3");   // default zone name
    EXPECT_EQ(f.idx, -1);
    EXPECT_FALSE(ReadAreasFile(dirOf(d) + "none.txt").exists);
}

TEST(MatrixFile, RoundTripAndStops)
{
    QTemporaryDir d;
    const QString path = MatrixFilePath(dirOf(d));
    HLTFilterList list{HLTFilter{}, BuiltInMatrixScheme()};
    list[1].Name = "M";
    WriteMatrixFile(path, list, 0);
    const QStringList lines = readTextLines(path);
    EXPECT_EQ(lines.mid(0, 6), (QStringList{"[matrix1]", "Name=M", "ColCount=6", "RowCount=6", "Col1=1", "Row1=1"}));
    EXPECT_EQ(lines.mid(lines.size() - 2), (QStringList{"[Used]", "idx=0"}));
    const MatrixSchemeFile f = ReadMatrixFile(path);
    ASSERT_EQ(f.HLTFilters.size(), 2u);
    EXPECT_EQ(f.HLTFilters[1].Row[33], 6);
    EXPECT_EQ(f.HLTFilters[1].Col[33], 3);
    EXPECT_TRUE(MatrixSchemeDrawable(f.HLTFilters[1]));

    // a ColCount of 0 is refused and hides no section after it; only a section without a Name
    // ends the list; idx above the count of sections is -1
    writeFile(path, "[matrix1]\r\nName=A\r\nColCount=0\r\nRowCount=6\r\n[matrix2]\r\nName=B\r\nColCount=6\r\nRowCount=6\r\n"
                    "[matrix3]\r\nColCount=6\r\nRowCount=6\r\n[matrix4]\r\nName=D\r\nColCount=6\r\nRowCount=6\r\n"
                    "[Used]\r\nidx=5\r\n");
    const MatrixSchemeFile g = ReadMatrixFile(path);
    ASSERT_EQ(g.HLTFilters.size(), 2u);
    EXPECT_EQ(g.HLTFilters[1].Name, "B");
    ASSERT_EQ(g.refused.size(), 1u);
    EXPECT_EQ(g.refused[0].Name, "A");
    EXPECT_EQ(g.idx, -1);
}

// A section whose zone count is 0, less or no number is refused with a warning and hides no
// section after it; written back after the others as it was read; [Used] idx names the same
// scheme for the reader and for WriteAreasUsed, wherever refused sections stand.
TEST(AreasFile, DamagedCountsAreRefusedKeptAndCountedOutOfIdx)
{
    QTemporaryDir d;
    const QString path = AreasFilePath(dirOf(d));
    writeFile(path, "[Area1]\r\nName=坏\r\naCount=x\r\naName1=一\r\n[Area2]\r\nName=甲\r\naCount=1\r\naNo1=1\r\n"
                    "[Area3]\r\nName=零\r\naCount=0\r\n[Area4]\r\nName=乙\r\naCount=1\r\naNo1=2\r\n[Used]\r\nidx=4\r\n");
    ZoneSchemeFile f = ReadAreasFile(path);
    ASSERT_EQ(f.ComAreaFilters.size(), 3u);
    EXPECT_EQ(f.ComAreaFilters[2].Name, "乙");
    EXPECT_EQ(f.idx, 2);
    EXPECT_EQ(f.sections, (std::vector<int>{0, 2, 4}));
    ASSERT_EQ(f.refused.size(), 2u);
    EXPECT_EQ(f.warnings, (QStringList{ZoneCountWarning(path, "坏"), ZoneCountWarning(path, "零")}));
    // idx of a place in the list is written as the section of its scheme
    WriteAreasUsed(path, 1);
    EXPECT_EQ(IniFile(path).readInteger("Used", "idx", 0), 2);
    EXPECT_EQ(ReadAreasFile(path).idx, 1);
    WriteAreasUsed(path, -1);
    EXPECT_EQ(ReadAreasFile(path).idx, -1);
    // written back: the list, then the refused sections as read
    WriteAreasFile(path, f.ComAreaFilters, 2, f.refused);
    const QStringList lines = readTextLines(path);
    EXPECT_EQ(lines.mid(lines.indexOf("[Area3]"), 5), (QStringList{"[Area3]", "Name=坏", "aCount=x", "aName1=一", ""}));
    EXPECT_EQ(lines.mid(lines.indexOf("[Area4]"), 3), (QStringList{"[Area4]", "Name=零", "aCount=0"}));
    f = ReadAreasFile(path);
    EXPECT_EQ(f.ComAreaFilters[size_t(f.idx)].Name, "乙");
    EXPECT_EQ(f.refused.size(), 2u);
}

// [Used] idx written alone names the scheme at that place of the list by its section.
TEST(MatrixFile, TheUsedIndexNamesTheSameSchemeForWriterAndReader)
{
    QTemporaryDir d;
    const QString path = MatrixFilePath(dirOf(d));
    auto section = [](int n, const char* name, int cols) {
        return QStringLiteral("[matrix%1]\r\nName=%2\r\nColCount=%3\r\nRowCount=6\r\n").arg(n).arg(QString::fromUtf8(name)).arg(cols);
    };
    writeFile(path, section(1, "坏", 18) + section(2, "甲", 6) + section(3, "差", 1) + section(4, "乙", 6) + "[Used]\r\nidx=4\r\n");
    MatrixSchemeFile f = ReadMatrixFile(path);
    ASSERT_EQ(f.HLTFilters.size(), 3u);
    EXPECT_EQ(f.HLTFilters[size_t(f.idx)].Name, "乙");
    for (int place : {1, 2}) {
        WriteMatrixUsed(path, place);
        f = ReadMatrixFile(path);
        EXPECT_EQ(f.idx, place);
    }
    EXPECT_EQ(IniFile(path).readInteger("Used", "idx", 0), 4);
    WriteMatrixUsed(path, 0);
    EXPECT_EQ(ReadMatrixFile(path).idx, 0);
}

TEST(SchemeFiles, UnreadableFileIsAClearErrorAndStaysUntouched)
{
    QTemporaryDir d;
    const QString path = AreasFilePath(dirOf(d));
    QDir().mkpath(path);   // a folder where the file should be: exists, cannot be read
    try {
        ReadAreasFile(path);
        FAIL() << "no error";
    } catch (const AppError& e) {
        EXPECT_TRUE(e.message().contains("Areas.txt")) << e.message().toStdString();
    }
}

TEST(Expressions, MigratesTheSettingsSectionOnce)
{
    QTemporaryDir d;
    const QString settings = dirOf(d) + "DrenloSet.ini";
    writeFile(settings, "[Expression]\r\nUsed=2\r\nExp1=①+②\r\nName1=和一\r\nExp2=⑥-①\r\nName2=跨\r\nExp3=①\r\nName3=\r\n");
    const ExpressionSet e = LoadExpressionSet(dirOf(d), settings);
    EXPECT_EQ(e.ExpressionNames, (QStringList{"和一", "跨"}));   // the third has no name
    EXPECT_EQ(e.Used, 2);
    EXPECT_EQ(readTextLines(ExpressionFilePath(dirOf(d))),
              (QStringList{"[Expression]", "Exp1=①+②", "Name1=和一", "Exp2=⑥-①", "Name2=跨", "Used=2"}));
    // afterwards the file is the source; the settings file is not read again
    writeFile(settings, "[Expression]\r\nExp1=1\r\nName1=x\r\n");
    EXPECT_EQ(LoadExpressionSet(dirOf(d), settings).ExpressionNames, (QStringList{"和一", "跨"}));
}

TEST(Expressions, NothingToMigrateWritesNothing)
{
    QTemporaryDir d;
    const ExpressionSet e = LoadExpressionSet(dirOf(d), dirOf(d) + "DrenloSet.ini");
    EXPECT_TRUE(e.Expressions.isEmpty());
    EXPECT_EQ(e.Used, 1);
    EXPECT_FALSE(QFileInfo::exists(ExpressionFilePath(dirOf(d))));
}

TEST(Expressions, SaveKeepsUsedOnTheSameExpressionByName)
{
    QTemporaryDir d;
    const QString settings = dirOf(d) + "DrenloSet.ini";
    writeFile(ExpressionFilePath(dirOf(d)), "[Expression]\r\nExp1=a\r\nName1=A\r\nExp2=b\r\nName2=B\r\nExp3=c\r\nName3=C\r\nUsed=2\r\n");
    SaveExpressionFile(dirOf(d), settings, {"B", "A", "C"}, {"b", "a", "c"});   // B moved to the top
    EXPECT_EQ(ReadExpressions(dirOf(d), settings).Used, 1);
    SaveExpressionFile(dirOf(d), settings, {"A", "C"}, {"a", "c"});   // the expression in use deleted
    EXPECT_FALSE(IniDocument(readTextLines(ExpressionFilePath(dirOf(d)))).valueExists("Expression", "Used"));
    EXPECT_EQ(ReadExpressions(dirOf(d), settings).Used, 1);
}

// A hand-edited file read up to its first section without a Name (or up to a gap in the
// numbering) loses nothing to a rewrite: the sections not read are named at start and written
// back after the others, numbered so that the reading still stops before them, whether the
// rewrite holds more schemes than were read or fewer; a second section of a name read, the keys
// of the user's own in a section read and in [Used] stay too.
TEST(SchemeFiles, WhatTheReaderDidNotReadOutlivesTheRewrite)
{
    const QString A = "[Area1]\r\nName=甲\r\naCount=1\r\naName1=一\r\naNo1=1 2\r\nNote=我的\r\naName2=旧\r\n";
    const QString B = "[Area2]\r\naCount=1\r\naName1=乙区\r\naNo1=3\r\n";   // no Name
    const QString C = "[Area3]\r\nName=丙\r\naCount=1\r\naName1=一\r\naNo1=4\r\n";
    const QString D = "[Area4]\r\nName=丁\r\naCount=1\r\naName1=一\r\naNo1=5\r\n";
    const QString A2 = "[area1]\r\nName=又甲\r\naCount=1\r\naName1=一\r\naNo1=6\r\n";
    const QString used = "[Used]\r\nidx=1\r\n说明=手写\r\n";
    struct Case {
        const char* what;
        QString text;
        QStringList unread;     // named at start
        int added, deleted;     // schemes added to the list, and deleted from its front, before the rewrite
        QStringList sections;   // the section names of the file written, after [Used]
    } cases[] = {
        {"a section without a Name", A + B + C + D + used, {"[Area2]", "[Area3]", "[Area4]"}, 0, 0,
         {"Area2", "Area3", "Area4"}},
        {"the same, one scheme more", A + B + C + D + used, {"[Area2]", "[Area3]", "[Area4]"}, 1, 0,
         {"Area3", "Area4", "Area5"}},
        {"the same, one scheme fewer", A + B + C + D + used, {"[Area2]", "[Area3]", "[Area4]"}, 0, 1,
         {"Area1", "Area2", "Area3"}},
        {"a gap", A + C + D + used, {"[Area3]", "[Area4]"}, 1, 0, {"Area4", "Area5"}},
        {"a second section of a name", A + A2 + C + used, {"[area1]", "[Area3]"}, 0, 0, {"area1", "Area3"}},
        {"a second section of a name, its first deleted", A + A2 + C + used, {"[area1]", "[Area3]"}, 0, 1, {"area3", "Area2"}},
        {"other sections", A + "[我的笔记]\r\n甲=好\r\n" + used + "[Area0]\r\nName=零\r\n", {"[我的笔记]", "[Area0]"}, 0, 0,
         {"我的笔记", "Area0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir d;
        const QString path = AreasFilePath(dirOf(d));
        writeFile(path, c.text);
        const ZoneSchemeFile f = ReadAreasFile(path);
        ASSERT_EQ(f.ComAreaFilters.size(), 2u);   // 甲 alone is read
        EXPECT_EQ(f.warnings, QStringList{UnreadPartsWarning(path, c.unread)});
        EXPECT_EQ(f.ComAreaFilters[1].otherKeys, (SchemeKeys{{"Note", "我的"}, {"aName2", "旧"}}));
        EXPECT_EQ(f.unread.usedKeys, (SchemeKeys{{"说明", "手写"}}));

        ComAreaFilterList list = f.ComAreaFilters;
        for (int i = 0; i < c.added; ++i)
            list.push_back(zone(QStringLiteral("新%1").arg(i), {{"一", "7"}}));
        list.erase(list.begin() + 1, list.begin() + 1 + c.deleted);
        WriteAreasFile(path, list, -1, f.refused, f.unread);
        const QStringList lines = readTextLines(path);
        QStringList after;
        for (qsizetype i = lines.indexOf("[Used]") + 1; i < lines.size(); ++i)
            if (lines[i].startsWith('['))
                after << lines[i].mid(1, lines[i].size() - 2);
        EXPECT_EQ(after, c.sections);
        for (const FileSection& s : f.unread.sections)   // every key as read
            for (const auto& [key, value] : s.keys)
                EXPECT_TRUE(lines.contains(key + "=" + value)) << key.toStdString();
        if (!c.deleted) {
            EXPECT_TRUE(lines.contains("Note=我的"));
            EXPECT_TRUE(lines.contains("说明=手写"));
        }
        const ZoneSchemeFile again = ReadAreasFile(path);
        EXPECT_EQ(again.ComAreaFilters.size(), list.size());   // still none of them read
        EXPECT_EQ(again.unread.sections.size(), f.unread.sections.size());
    }
}

// Matrix.txt keeps the same: a section without a Name, the schemes after it, a key of the
// user's own in a scheme read; a scheme saved over one of its name keeps the user's keys, but
// for those it now writes itself.
TEST(SchemeFiles, AMatrixFileKeepsWhatItsReaderDidNotRead)
{
    QTemporaryDir d;
    const QString path = MatrixFilePath(dirOf(d));
    HLTFilterList list{HLTFilter{}, BuiltInMatrixScheme(), BuiltInMatrixScheme(), BuiltInMatrixScheme(), BuiltInMatrixScheme()};
    const char* names[] = {"", "甲", "乙", "丙", "丁"};
    for (int n = 1; n <= 4; ++n)
        list[size_t(n)].Name = QString::fromUtf8(names[n]);
    list[1].otherKeys = {{"备注", "常用"}, {"Name", "第二个名字"}};
    WriteMatrixFile(path, list, 1);
    QStringList lines = readTextLines(path);
    lines.removeAt(lines.indexOf("Name=乙"));
    writeTextLines(path, lines);
    const MatrixSchemeFile f = ReadMatrixFile(path);
    ASSERT_EQ(f.HLTFilters.size(), 2u);
    EXPECT_EQ(f.warnings, QStringList{UnreadPartsWarning(path, {"[matrix2]", "[matrix3]", "[matrix4]"})});
    EXPECT_EQ(f.HLTFilters[1].otherKeys, list[1].otherKeys);
    HLTFilter saved = BuiltInMatrixScheme();
    saved.Name = "甲";
    KeepOtherKeys(saved, f.HLTFilters[1].otherKeys);
    EXPECT_EQ(saved.otherKeys, (SchemeKeys{{"备注", "常用"}}));
    HLTFilterList rewritten{HLTFilter{}, saved, BuiltInMatrixScheme()};
    WriteMatrixFile(path, rewritten, 1, f.refused, f.unread);
    const MatrixSchemeFile again = ReadMatrixFile(path);
    ASSERT_EQ(again.HLTFilters.size(), 3u);
    EXPECT_EQ(again.HLTFilters[1].otherKeys, saved.otherKeys);
    EXPECT_EQ(again.unread.stop, 3);
    ASSERT_EQ(again.unread.sections.size(), 3u);
    EXPECT_EQ(again.unread.sections[0].name, "matrix3");   // the section without a Name
    EXPECT_EQ(again.unread.sections[1].name, "matrix4");
    EXPECT_EQ(again.unread.sections[1].keys, f.unread.sections[1].keys);   // 丙 as it was
    EXPECT_EQ(again.unread.sections[2].keys, f.unread.sections[2].keys);   // 丁
}

// Expression.txt read up to an empty Name keeps the rest through the manager's rewrites: the
// pairs from that one on follow the expressions written (the reading still stops before them),
// and the user's own keys and sections stay.
TEST(Expressions, WhatTheReaderDidNotReadOutlivesTheRewrite)
{
    QTemporaryDir d;
    const QString settings = dirOf(d) + "DrenloSet.ini";
    const QString file = ExpressionFilePath(dirOf(d));
    writeFile(file, "[Expression]\r\nExp1=①+②\r\nName1=和一\r\nExp2=⑥-①\r\nName2=\r\nExp3=①*2\r\nName3=倍\r\n"
                    "备注=我的\r\nUsed=1\r\n[其它]\r\n甲=乙\r\n");
    const ExpressionSet e = ReadExpressions(dirOf(d), settings);
    EXPECT_EQ(e.ExpressionNames, QStringList{"和一"});
    EXPECT_EQ(e.warnings, QStringList{UnreadPartsWarning(file, {"Exp2", "Name2", "Exp3", "Name3", "[其它]"})});
    EXPECT_EQ(LoadExpressionSet(dirOf(d), settings).warnings, e.warnings);

    SaveExpressionFile(dirOf(d), settings, {"和一", "新"}, {"①+②", "③"});
    EXPECT_EQ(readTextLines(file), (QStringList{"[Expression]", "Exp1=①+②", "Name1=和一", "Exp2=③", "Name2=新", "Used=1",
                                                "Exp3=⑥-①", "Name3=", "Exp4=①*2", "Name4=倍", "备注=我的", "", "[其它]",
                                                "甲=乙"}));
    EXPECT_EQ(ReadExpressions(dirOf(d), settings).ExpressionNames, (QStringList{"和一", "新"}));
    SaveExpressionFile(dirOf(d), settings, {}, {});   // 清空
    EXPECT_EQ(readTextLines(file), (QStringList{"[Expression]", "Exp1=⑥-①", "Name1=", "Exp2=①*2", "Name2=倍", "备注=我的", "",
                                                "[其它]", "甲=乙"}));
    EXPECT_TRUE(ReadExpressions(dirOf(d), settings).ExpressionNames.isEmpty());
}

TEST(Expressions, TokensAreReplacedInOrderBetweenBlanks)
{
    ExpressionValues v;
    v.issue = "2024003";
    v.reds = {"5", "6", "7", "8", "9", "30"};
    v.blue = "12";
    v.redOmissions = {"0", "1", "2", "3", "4", "5"};
    v.blueOmission = "9";
    int acCalls = 0;
    v.ac = [&] { ++acCalls; return 7; };
    EXPECT_EQ(SubstituteExpressionTokens("①+⑥%2", v), " 5 + 30  mod 2");
    EXPECT_EQ(acCalls, 0);   // no <AC>: no AC value is computed
    EXPECT_EQ(SubstituteExpressionTokens("<T>-○*⑴+★+<AC>", v), " 2024003 - 12 * 0 + 9 + 7 ");
    EXPECT_EQ(acCalls, 1);
}

TEST(BuiltInSchemes, FiveElementsAndPlainMatrix)
{
    const ComAreaFilter z = BuiltInZoneScheme();
    EXPECT_EQ(z.Name, "五行分析");
    EXPECT_EQ(z.AreaCount, 5);
    EXPECT_EQ(z.AreaNos[2], "3 8 13 18 23 28 33");
    const HLTFilter m = BuiltInMatrixScheme();
    EXPECT_EQ(m.Row[7], 2);
    EXPECT_EQ(m.Col[7], 1);
}

TEST(MatrixFile, SchemesSizedOutsideTwoToSeventeenAreRefusedWithAWarningAndTheOthersLoad)
{
    QTemporaryDir d;
    const QString path = MatrixFilePath(dirOf(d));
    auto scheme = [](int n, const char* name, int cols, int rows) {
        QString t = QStringLiteral("[matrix%1]\r\nName=%2\r\nColCount=%3\r\nRowCount=%4\r\n").arg(n).arg(QString::fromUtf8(name)).arg(cols).arg(rows);
        for (int k = 1; k <= 33; ++k)
            t += QStringLiteral("Col%1=%2\r\nRow%1=%3\r\n").arg(k).arg((k - 1) % 6 + 1).arg((k - 1) / 6 + 1);
        return t;
    };
    writeFile(path, scheme(1, "好", 6, 6) + scheme(2, "大四十", 6, 40) + scheme(3, "二十万", 200000, 6) +
                        scheme(4, "一列", 1, 33) + scheme(5, "也好", 17, 17) + "[Used]\r\nidx=5\r\n");
    const MatrixSchemeFile f = ReadMatrixFile(path);
    ASSERT_EQ(f.HLTFilters.size(), 3u);
    EXPECT_EQ(f.HLTFilters[1].Name, "好");
    EXPECT_EQ(f.HLTFilters[2].Name, "也好");
    EXPECT_EQ(f.HLTFilters[2].Row[33], 6);
    EXPECT_EQ(f.idx, 2);   // the fifth section is the second scheme loaded
    ASSERT_EQ(f.warnings.size(), 3);
    const char* refused[] = {"大四十", "二十万", "一列"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(f.warnings[i].contains(QDir::toNativeSeparators(path))) << f.warnings[i].toStdString();
        EXPECT_TRUE(f.warnings[i].contains(QStringLiteral("〖") + QString::fromUtf8(refused[i]) + QStringLiteral("〗")))
            << f.warnings[i].toStdString();
    }
    // idx naming a refused scheme names none
    writeFile(path, scheme(1, "好", 6, 6) + scheme(2, "大四十", 6, 40) + "[Used]\r\nidx=2\r\n");
    EXPECT_EQ(ReadMatrixFile(path).idx, -1);
}

// A refused scheme is kept as read and written back after the schemes of the list, so the file
// never loses it and idx still counts the list.
TEST(MatrixFile, RefusedSchemesAreKeptAsReadAndWrittenAfterTheOthers)
{
    QTemporaryDir d;
    const QString path = MatrixFilePath(dirOf(d));
    HLTFilter good = BuiltInMatrixScheme(), tall = BuiltInMatrixScheme(), wide = BuiltInMatrixScheme(), also = BuiltInMatrixScheme();
    good.Name = "好";
    tall.Name = "四十行";
    tall.RowCount = 40;
    tall.Row[33] = 40;
    wide.Name = "一列";
    wide.ColCount = 1;
    wide.Col[5] = 0;   // a key the reader defaults
    also.Name = "也好";
    WriteMatrixFile(path, HLTFilterList{HLTFilter{}, good, tall, also, wide}, 3);
    const MatrixSchemeFile f = ReadMatrixFile(path);
    ASSERT_EQ(f.HLTFilters.size(), 3u);
    EXPECT_EQ(f.idx, 2);   // 也好
    ASSERT_EQ(f.refused.size(), 2u);
    EXPECT_EQ(f.refused[0].Name, "四十行");
    EXPECT_EQ(f.refused[0].RowCount, 40);
    EXPECT_EQ(f.refused[0].Row, tall.Row);
    EXPECT_EQ(f.refused[1].Name, "一列");
    EXPECT_EQ(f.refused[1].Col, wide.Col);
    // written back: the list first (idx counts it), the refused ones after, as they were read
    WriteMatrixFile(path, f.HLTFilters, f.idx, f.refused);
    const QStringList lines = readTextLines(path);
    EXPECT_EQ(lines.indexOf("Name=四十行"), lines.indexOf("[matrix3]") + 1);
    EXPECT_EQ(lines.indexOf("Name=一列"), lines.indexOf("[matrix4]") + 1);
    const MatrixSchemeFile again = ReadMatrixFile(path);
    EXPECT_EQ(again.idx, 2);
    ASSERT_EQ(again.refused.size(), 2u);
    EXPECT_EQ(again.refused[0].Row, tall.Row);
    EXPECT_EQ(again.refused[1].Col, wide.Col);
    EXPECT_EQ(again.warnings, f.warnings);
}

// ---- the matrix file's reader and writer against the plain ones they replace ------------------

namespace {

// The reader and writer as they were before they were made linear: every value looked up in the
// document, every key written through the document's writes.
HLTFilterList plainRead(const QString& path, int& idx, std::vector<HLTFilter>& refused)
{
    const IniDocument doc(readTextLines(path));
    HLTFilterList list{HLTFilter{}};
    std::vector<int> placeOfSection{0};
    int sections = 0;
    for (int n = 1;; ++n) {
        const QString section = QStringLiteral("matrix%1").arg(n);
        HLTFilter s;
        s.Name = doc.readString(section, QStringLiteral("Name"), QString());
        s.ColCount = doc.readInteger(section, QStringLiteral("ColCount"), 0);
        s.RowCount = doc.readInteger(section, QStringLiteral("RowCount"), 0);
        if (s.Name.isEmpty()) break;
        for (int k = 1; k <= 33; ++k) {
            s.Col[size_t(k)] = doc.readInteger(section, QStringLiteral("Col%1").arg(k), 0);
            s.Row[size_t(k)] = doc.readInteger(section, QStringLiteral("Row%1").arg(k), 0);
        }
        ++sections;
        if (!MatrixSizesValid(s)) {   // refused, the later sections still read
            refused.push_back(s);
            placeOfSection.push_back(0);
            continue;
        }
        list.push_back(s);
        placeOfSection.push_back(int(list.size()) - 1);
    }
    idx = doc.readInteger("Used", "idx", -1);
    if (idx > sections) idx = -1;
    else if (idx >= 1) idx = placeOfSection[size_t(idx)] > 0 ? placeOfSection[size_t(idx)] : -1;
    return list;
}

void plainWrite(const QString& path, const HLTFilterList& schemes, int idx)
{
    IniDocument doc;
    for (size_t n = 1; n < schemes.size(); ++n) {
        const HLTFilter& s = schemes[n];
        const QString section = QStringLiteral("matrix%1").arg(n);
        doc.writeString(section, QStringLiteral("Name"), s.Name);
        doc.writeInteger(section, QStringLiteral("ColCount"), s.ColCount);
        doc.writeInteger(section, QStringLiteral("RowCount"), s.RowCount);
        for (int k = 1; k <= 33; ++k) {
            doc.writeInteger(section, QStringLiteral("Col%1").arg(k), s.Col[size_t(k)]);
            doc.writeInteger(section, QStringLiteral("Row%1").arg(k), s.Row[size_t(k)]);
        }
    }
    doc.writeInteger("Used", "idx", idx);
    writeTextLines(path, doc.lines());
}

bool sameSchemes(const HLTFilterList& a, const HLTFilterList& b)
{
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].Name != b[i].Name || a[i].ColCount != b[i].ColCount || a[i].RowCount != b[i].RowCount ||
            a[i].Col != b[i].Col || a[i].Row != b[i].Row)
            return false;
    return true;
}

// Text of one of the ways a hand-edited INI file writes things.
struct Fuzz {
    std::mt19937 rng;
    explicit Fuzz(unsigned seed) : rng(seed) {}
    int pick(int n) { return int(rng() % unsigned(n)); }
    QString cased(const QString& s)
    {
        QString t = s;
        for (QChar& c : t)
            if (pick(3) == 0) c = c.isUpper() ? c.toLower() : c.toUpper();
        return t;
    }
    QString blanks() { return QString(pick(3) == 0 ? pick(3) : 0, QLatin1Char(' ')); }
    QString value(int v)
    {
        switch (pick(8)) {
        case 0: return QStringLiteral("$%1").arg(v, 0, 16);
        case 1: return QStringLiteral("0x%1").arg(v, 0, 16);
        case 2: return QStringLiteral("\"%1\"").arg(v);
        case 3: return QStringLiteral(" %1 ").arg(v);
        case 4: return pick(4) == 0 ? QStringLiteral("x%1").arg(v) : QString::number(v);
        default: return QString::number(v);
        }
    }
    QString name()
    {
        const QString names[] = {"常规矩阵", " 空白 名 ", "a=b", "[x]", "\"引号\"", "ÄÖÜ ß", ";注释", "M", "", "六行六列"};
        return names[pick(10)];
    }
};

}   // namespace

TEST(MatrixFile, ReadsAndWritesExactlyAsTheDocumentWritesAndReadsDid)
{
    QTemporaryDir d;
    const QString path = MatrixFilePath(dirOf(d));
    QDir().mkpath(QFileInfo(path).absolutePath());
    const QString plain = dirOf(d) + "plain.txt";
    size_t loaded = 0;
    for (unsigned seed = 1; seed <= 150; ++seed) {
        Fuzz z(seed);
        // writing: names with line breaks, brackets and blanks, any numbers
        HLTFilterList list{HLTFilter{}};
        const int schemes = z.pick(6);
        for (int n = 0; n < schemes; ++n) {
            HLTFilter s;
            s.Name = z.name() + (z.pick(5) == 0 ? QStringLiteral("\r\n尾") : z.pick(5) == 0 ? QStringLiteral("\n尾\r") : QString());
            s.ColCount = z.pick(20) - 2;
            s.RowCount = z.pick(4) == 0 ? int(z.rng()) : z.pick(19);
            for (int k = 1; k <= 33; ++k) {
                s.Col[size_t(k)] = z.pick(10) == 0 ? -z.pick(100) : z.pick(18);
                s.Row[size_t(k)] = z.pick(18);
            }
            list.push_back(s);
        }
        const int idx = z.pick(9) - 2;
        WriteMatrixFile(path, list, idx);
        plainWrite(plain, list, idx);
        ASSERT_EQ(bytesOf(path), bytesOf(plain)) << "seed " << seed;

        // reading: sections and keys in any case and order, repeated, commented, quoted
        QString text;
        if (z.pick(4) == 0) text += "Name=before any section\r\n";
        const int sections = 1 + z.pick(6);
        for (int n = 1; n <= sections; ++n) {
            const int sn = z.pick(6) == 0 ? z.pick(sections) + 1 : n;   // now and then a section again
            text += z.blanks() + "[" + z.blanks() + z.cased(QStringLiteral("matrix%1").arg(sn)) + z.blanks() + "]\r\n";
            QStringList keys;
            keys << z.cased("Name") + z.blanks() + "=" + z.blanks() + z.name();
            const int cols = z.pick(12) == 0 ? 0 : 2 + z.pick(16), rows = z.pick(12) == 0 ? -1 : 2 + z.pick(16);
            keys << z.cased("ColCount") + "=" + z.value(cols) << z.cased("RowCount") + "=" + z.value(rows);
            for (int k = 1; k <= 33; ++k) {
                if (z.pick(20) == 0) continue;   // missing: 0
                keys << z.cased(QStringLiteral("Col%1").arg(k)) + "=" + z.value(z.pick(18));
                keys << z.cased(QStringLiteral("Row%1").arg(k)) + "=" + z.value(z.pick(18));
            }
            if (z.pick(3) == 0) keys << keys[z.pick(int(keys.size()))];   // a key twice
            if (z.pick(3) == 0) keys << "; a comment" << "no equals sign" << "";
            if (z.pick(3) == 0)   // names that are almost keys of the scheme
                keys << "Col01=5" << "Row0=3" << "Col34=2" << "Col 1=4" << "Col1x=4" << "Names=x" << "Co1=1" << "Row100=1";
            std::shuffle(keys.begin() + 1, keys.end(), z.rng);
            text += keys.join("\r\n") + "\r\n";
        }
        if (z.pick(3)) text += "[" + z.cased("Used") + "]\r\n" + z.cased("idx") + "=" + z.value(z.pick(9) - 2) + "\r\n";
        writeFile(path, text);
        int plainIdx = 0;
        std::vector<HLTFilter> plainRefused;
        const HLTFilterList expected = plainRead(path, plainIdx, plainRefused);
        const MatrixSchemeFile f = ReadMatrixFile(path);
        EXPECT_TRUE(sameSchemes(f.HLTFilters, expected)) << "seed " << seed;
        EXPECT_EQ(f.idx, plainIdx) << "seed " << seed;
        HLTFilterList refusedRead{HLTFilter{}}, refusedPlain{HLTFilter{}};
        refusedRead.insert(refusedRead.end(), f.refused.begin(), f.refused.end());
        refusedPlain.insert(refusedPlain.end(), plainRefused.begin(), plainRefused.end());
        EXPECT_TRUE(sameSchemes(refusedRead, refusedPlain)) << "seed " << seed;   // the sizes of 0 or -1 the fuzz writes
        // one warning per refused scheme, and one naming the sections not read
        EXPECT_EQ(f.warnings.size(), qsizetype(plainRefused.size()) + (f.unread.sections.empty() ? 0 : 1)) << "seed " << seed;

        // written back as read, the file reads the same: the schemes with their other keys, the
        // refused ones, and what was not read
        WriteMatrixFile(path, f.HLTFilters, f.idx, f.refused, f.unread);
        const MatrixSchemeFile again = ReadMatrixFile(path);
        EXPECT_TRUE(sameSchemes(again.HLTFilters, f.HLTFilters)) << "seed " << seed;
        EXPECT_EQ(again.idx, f.idx) << "seed " << seed;
        ASSERT_EQ(again.HLTFilters.size(), f.HLTFilters.size());
        for (size_t i = 1; i < f.HLTFilters.size(); ++i)
            EXPECT_EQ(again.HLTFilters[i].otherKeys, f.HLTFilters[i].otherKeys) << "seed " << seed;
        ASSERT_EQ(again.refused.size(), f.refused.size());
        for (size_t i = 0; i < f.refused.size(); ++i)
            EXPECT_EQ(again.refused[i].keysAsRead, f.refused[i].keysAsRead) << "seed " << seed;
        ASSERT_EQ(again.unread.sections.size(), f.unread.sections.size()) << "seed " << seed;
        for (size_t i = 0; i < f.unread.sections.size(); ++i) {
            EXPECT_EQ(again.unread.sections[i].name, f.unread.sections[i].name) << "seed " << seed;
            EXPECT_EQ(again.unread.sections[i].keys, f.unread.sections[i].keys) << "seed " << seed;
        }
        EXPECT_EQ(again.unread.usedKeys, f.unread.usedKeys) << "seed " << seed;
        loaded += expected.size() - 1;
    }
    EXPECT_GT(loaded, 150u);   // the files gave schemes to compare, not only early ends
}
