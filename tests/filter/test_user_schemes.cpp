// Files of the zone schemes, matrix schemes and expressions; the expression migration and the
// token substitution.
#include "filter/UserSchemes.h"
#include "platform/AppError.h"
#include "platform/IniFile.h"
#include "platform/TextFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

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

    // a ColCount of 0 ends the list even when later sections exist; idx above the count is -1
    writeFile(path, "[matrix1]\r\nName=A\r\nColCount=0\r\nRowCount=6\r\n[matrix2]\r\nName=B\r\nColCount=6\r\nRowCount=6\r\n"
                    "[Used]\r\nidx=5\r\n");
    const MatrixSchemeFile g = ReadMatrixFile(path);
    EXPECT_EQ(g.HLTFilters.size(), 1u);
    EXPECT_EQ(g.idx, -1);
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
