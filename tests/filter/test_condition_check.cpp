// The condition check against a past draw: a table of conditions that pass and fail, the first
// draw's own rules, the batch fallback, stops at a missing scheme or an unreadable number, and
// the values shown against the filter pass's verdicts over the real history.
#include "filter/ConditionCheck.h"
#include "filter/ConditionFile.h"
#include "filter/FilterModel.h"
#include "filter/FilterPass.h"
#include "filter/FilterSnapshot.h"
#include "filter/SchemeConditions.h"
#include "filter/SchemeSelectors.h"
#include "platform/Dialogs.h"
#include "test_filter_fixture.h"

#include <gtest/gtest.h>

using namespace filterfix;

namespace {

IniDocument ini(const QStringList& lines) { return IniDocument(lines); }

// A 6 × 6 matrix: row (n-1)/6+1, column (n-1)%6+1.
CheckMatrixScheme squareMatrix()
{
    CheckMatrixScheme m;
    m.RowCount = m.ColCount = 6;
    for (int n = 1; n <= 33; ++n) {
        m.Row[size_t(n)] = (n - 1) / 6 + 1;
        m.Col[size_t(n)] = (n - 1) % 6 + 1;
    }
    return m;
}

ConditionCheckSchemes testSchemes()
{
    ConditionCheckSchemes s;
    s.matrix = [](const QString& name) -> std::optional<CheckMatrixScheme> {
        if (name == "方阵")
            return squareMatrix();
        return std::nullopt;
    };
    s.zone = [](const QString& scheme, const QString& area) {
        if (scheme != "五行")
            return CheckZoneLookup{};
        if (area != "金")
            return CheckZoneLookup{CheckZoneLookup::NoArea, {}};
        return CheckZoneLookup{CheckZoneLookup::Zone, "1 2 3 4 20 21"};
    };
    return s;
}

struct Expect {
    QStringList section;   // the section's lines
    QString label, value;
    CheckVerdict verdict;
};

const CheckVerdict P = CheckVerdict::Pass, F = CheckVerdict::Fail, N = CheckVerdict::None;

}  // namespace

// Draw 2024003 (02 04 07 08 20 30) after 03 09 15 21 27 33; omissions before it 1 1 2 2 2 2.
TEST(ConditionCheck, TableOfConditionsOnAPastDraw)
{
    const DrawTables t = threeDraws();
    const Expect cases[] = {
        {{"[红球和值]", "启用=Yes", "最小=70", "最大=80"}, "红球和值", "71", P},
        {{"[红球和值]", "启用=Yes", "最小=72", "最大=80"}, "红球和值", "71", F},
        {{"[首尾和值]", "启用=Yes", "最小=32", "最大=32"}, "首尾和值", "32", P},
        {{"[奇数和值]", "启用=Yes", "最小=7", "最大=7"}, "奇数和值", "7", P},
        {{"[偶数和值]", "启用=Yes", "最小=0", "最大=63"}, "偶数和值", "64", F},
        {{"[尾数个数]", "启用=Yes", "最小=0", "最大=4"}, "尾数个数", "5", F},
        {{"[斜边号个数]", "启用=Yes", "最小=4", "最大=6"}, "斜边号个数", "4", P},
        {{"[振幅和值]", "启用=Yes", "最小=0", "最大=36"}, "振幅和值", "37", F},
        {{"[总间隔]", "启用=Yes", "最小=10", "最大=10"}, "总间隔(遗漏和)", "10", P},
        {{"[热号个数]", "启用=Yes", "最小=6", "最大=6"}, "热号个数(遗漏值0-4)", "6", P},
        {{"[AC值]", "启用=Yes", "最小=0", "最大=9"}, "AC值", "10", F},
        {{"[号码散度]", "启用=Yes", "最小=0", "最大=33"}, "号码散度一", "", P},
        {{"[自然连号个数]", "启用=Yes", "最小=2", "最大=2"}, "自然连号个数", "2", P},
        {{"[偶数连号个数]", "启用=Yes", "最小=0", "最大=1"}, "偶数连号个数", "2", F},
        {{"[同尾组数]", "启用=Yes", "最小=1", "最大=1"}, "同尾组数", "1", P},
        {{"[余数一]", "启用=Yes", "除数=1", "余数=2", "最小=3", "最大=3"}, "除3余2的号码数", "3", P},
        {{"[号码互斥]", "条件二=Yes", "号码三=02", "号码四=30"}, "号码互斥二", "02 30", F},
        {{"[号码互斥]", "条件一=Yes", "号码一=2", "号码二=31"}, "号码互斥一", "2", P},
        {{"[包含号码]", "启用=Yes", "号码一=", "号码二=20", "号码三="}, "包含号码", "20", P},
        {{"[包含号码]", "启用=Yes", "号码一=5", "号码二=20", "号码三="}, "包含号码", "20", F},
        {{"[包含号码]", "启用=Yes", "号码一=\" 07 \"", "号码二=", "号码三=\"  \""}, "包含号码", " 07 ", P},
        {{"[包含尾数]", "启用=Yes", "尾数一=0", "尾数二=7"}, "包含尾数", "0 7", P},
        {{"[号码组合一]", "启用=Yes", "号码=1 2 3 4 5", "个数=2"}, "号码组合过滤", "2", P},
        {{"[号码组合二]", "启用=Yes", "号码=1 2 3 4 5", "个数=0 1"}, "号码组合过滤", "2", F},
        {{"[号码组合三]", "启用=Yes", "号码=1 2 3 4 5", "个数="}, "号码组合过滤", "", N},
        {{"[间距三]", "启用=Yes", "保留值=1 2"}, "间距三", "1", P},
        {{"[间距一]", "启用=Yes", "保留值="}, "间距一", "2", F},
        {{"[余数比]", "启用=Yes", "方法=1", "除数=3", "余数比=123"}, "余数比", "123", F},
        {{"[区间模式]", "启用=Yes", "方法=2", "区数=3", "模式=111123"}, "区间模式", "111123", P},
        {{"[余数遗漏和]", "启用=Yes", "除数=1", "最小=2", "最大=2"}, "余数遗漏和", "2", P},
        {{"[最多重号]", "启用=Yes", "最小=0", "最大=1"}, "最多重号", "2", F},
        {{"[多期重号]", "启用=Yes", "期数=2", "最小=2", "最大=2"}, "多期重号", "2", P},
        {{"[组合互斥]", "启用=Yes", "组合一=2", "组合二=30"}, "组合互斥", "", F},
        {{"[红球六]", "使用振幅过滤=Yes", "最小振幅=3", "最大振幅=3"}, "红球六振幅", "3", P},
        {{"[红球一]", "启用=No", "使用自定位=Yes", "自定位号码=1 3"}, "红球一自定位", "2", F},
        {{"[红球二]", "使用余数过滤=Yes", "除数=4", "余数=0"}, "红球二排除余数", "0", F},
        {{"[行列图一]", "启用=Yes", "方案=方阵", "行=1", "列=--", "最小=2", "最大=2"}, "行列图：方阵", "2", P},
        {{"[行列图空行]", "启用=Yes", "方案=方阵", "最小=0", "最大=1"}, "行列图：方阵", "2", F},
        {{"[自定义分析一]", "启用=Yes", "方案=五行", "区间=金", "最小=3", "最大=6"}, "自定区间：五行", "3", P},
        {{"[自定义尾数个数]", "启用=Yes", "尾数=0 0 1", "最小=2", "最大=2"}, "尾数有出号", "2", P},
        {{"[号码组合增强]", "启用=Yes", "号码=2 4 6", "过滤和值=1", "和值列表=6"}, "号码组合出号之和", "6", P},
        // the filter's own tests: two slots of one digit need two reds with that digit, a red
        // standing in both mutex lists does not fail by itself, a pair of one number is skipped
        {{"[包含尾数]", "启用=Yes", "尾数一=7", "尾数二=7"}, "包含尾数", "7 7", F},
        {{"[包含尾数]", "启用=Yes", "尾数一=0", "尾数二=", "尾数三=0"}, "包含尾数", "0 0", P},
        {{"[包含尾数]", "启用=Yes", "尾数一=4", "尾数二=", "尾数三=4"}, "包含尾数", "4 4", F},
        {{"[组合互斥]", "启用=Yes", "组合一=7 9", "组合二=7"}, "组合互斥", "", P},
        {{"[组合互斥]", "启用=Yes", "组合一=2 7", "组合二=7"}, "组合互斥", "", F},
        {{"[号码互斥]", "条件三=Yes", "号码五=7", "号码六=07"}, "号码互斥三", "7", P},
    };
    for (const Expect& e : cases) {
        const ConditionCheckResult r = CheckConditionFile(ini(e.section), t, 2, testSchemes());
        ASSERT_FALSE(r.stopped) << e.section.join(' ').toStdString() << r.error.toStdString();
        ASSERT_EQ(r.rows.size(), 1u) << e.section.join(' ').toStdString();
        EXPECT_EQ(r.rows[0].label, e.label) << e.section.join(' ').toStdString();
        if (!e.value.isEmpty() || e.verdict == N) {
            EXPECT_EQ(r.rows[0].value, e.value) << e.section.join(' ').toStdString();
        }
        EXPECT_EQ(r.rows[0].verdict, e.verdict) << e.section.join(' ').toStdString();
        EXPECT_EQ(r.passes, e.verdict == P ? 1 : 0);
        EXPECT_EQ(r.fails, e.verdict == F ? 1 : 0);
    }
}

TEST(ConditionCheck, FirstDrawUsesItsOwnRules)
{
    const DrawTables t = threeDraws();   // draw 0: 01 … 06
    const IniDocument doc = ini({"[重号个数]", "启用=Yes", "最小=0", "最大=0", "[斜边号个数]", "启用=Yes", "最小=0", "最大=0",
                                 "[振幅和值]", "启用=Yes", "最小=21", "最大=21", "[号码偏度]", "启用=Yes", "最小=0", "最大=0",
                                 "[多期重号]", "启用=Yes", "期数=3", "最小=0", "最大=0", "[余数遗漏和]", "启用=Yes", "除数=1",
                                 "最小=0", "最大=0", "[热号个数]", "启用=Yes", "最小=6", "最大=6"});
    const ConditionCheckResult r = CheckConditionFile(doc, t, 0, testSchemes());
    ASSERT_FALSE(r.stopped) << r.error.toStdString();
    QStringList order, values;
    for (const CheckRow& row : r.rows) {
        order << row.label;
        values << row.value;
    }
    // check order, not file order
    EXPECT_EQ(order, QStringList({"振幅和值", "重号个数", "斜边号个数", "热号个数(遗漏值0-4)", "号码偏度", "多期重号", "余数遗漏和"}));
    EXPECT_EQ(values, QStringList({"21", "0", "0", "6", "0", "0", ""}));
    EXPECT_EQ(r.passes, 6);
    EXPECT_EQ(r.fails, 0);
    EXPECT_EQ(r.rows.back().verdict, CheckVerdict::None);   // unjudged, counted in the rows only
}

// 行列图一 … 三 as the filter reads them: a row of "--" or none at all (行 saved empty: a column was
// chosen, then the scheme switched) means the column; the check judges that row as the filter does.
TEST(ConditionCheck, AMatrixLineWithoutARowIsItsColumn)
{
    const DrawTables t = threeDraws();   // draw 2: 02 04 07 08 20 30
    HLTFilterList matrices{HLTFilter{}, BuiltInMatrixScheme()};
    HLTFilter square;
    square.Name = QStringLiteral("方阵");
    square.RowCount = square.ColCount = 6;
    for (int n = 1; n <= 33; ++n) {
        square.Row[size_t(n)] = (n - 1) / 6 + 1;
        square.Col[size_t(n)] = (n - 1) % 6 + 1;
    }
    matrices.push_back(square);
    const ComAreaFilterList zones{ComAreaFilter{}};
    ScriptedDialogsGuard dialogs;
    FilterModel m;
    SchemeSelectors selectors(m, zones, matrices);
    m.setChecked("ck_Filter_HLT1", true);
    m.choose("CB_Filter_HLT1_L", m.items("CB_Filter_HLT1_L").indexOf("2"));    // column 2 (row to "--")
    m.choose("CB_Filter_HLT1_Name", m.items("CB_Filter_HLT1_Name").indexOf("方阵"));   // then another scheme
    m.setIndex("CB_Filter_minHLT1", 3);
    m.setIndex("CB_Filter_MaxHLT1", 3);
    const QStringList lines = FilterConditionLines(m);
    ASSERT_TRUE(lines.contains(QStringLiteral("行="))) << lines.join(' ').toStdString();
    ASSERT_TRUE(lines.contains(QStringLiteral("列=2")));

    const ConditionCheckResult r = CheckConditionFile(IniDocument(lines), t, 2, CheckSchemesFrom(matrices, zones));
    ASSERT_FALSE(r.stopped) << r.error.toStdString();
    ASSERT_EQ(r.rows.size(), 1u);
    EXPECT_EQ(r.rows[0].param1, QStringLiteral("第2列"));
    EXPECT_EQ(r.rows[0].value, QStringLiteral("3"));   // 02, 08 and 20 stand in column 2 of 方阵
    EXPECT_EQ(r.rows[0].verdict, CheckVerdict::Pass);
    // the filter reads the same section by its column too, and keeps the draw
    const FilterSettingsReading reading = ReadFilterSettings(m, t, {}, zones, matrices);
    ASSERT_TRUE(reading.error.isEmpty());
    const uint8_t reds[6] = {2, 4, 7, 8, 20, 30};
    EXPECT_EQ(SchemeConditionFailures(reading.settings.Schemes, reds, false), 0);

    // a row of "--" means the column, as before
    const ConditionCheckResult dash = CheckConditionFile(
        ini({"[行列图一]", "启用=Yes", "方案=方阵", "行=--", "列=2", "最小=3", "最大=3"}), t, 2, testSchemes());
    ASSERT_FALSE(dash.stopped);
    EXPECT_EQ(dash.rows[0].param1, QStringLiteral("第2列"));
    EXPECT_EQ(dash.rows[0].value, QStringLiteral("3"));
    EXPECT_EQ(dash.rows[0].verdict, CheckVerdict::Pass);
}

TEST(ConditionCheck, BatchFileFallbackOnlyWithoutConditionRows)
{
    const DrawTables t = threeDraws();
    const QStringList batch = {"[F1]", "号码=1 2 3 4 4", "个数=2", "[F2]", "号码=20 30", "个数=0 1", "[F4]", "号码=1", "个数=1"};
    ConditionCheckResult r = CheckConditionFile(ini(batch), t, 2, testSchemes());
    ASSERT_EQ(r.rows.size(), 2u);   // stops at the missing F3
    EXPECT_EQ(r.rows[0].label, "批量过滤1");
    EXPECT_EQ(r.rows[0].value, "2");
    EXPECT_EQ(r.rows[0].verdict, CheckVerdict::Pass);
    EXPECT_EQ(r.rows[1].label, "批量过滤2");
    EXPECT_EQ(r.rows[1].verdict, CheckVerdict::Fail);
    r = CheckConditionFile(ini(QStringList{"[红球和值]", "启用=Yes", "最小=0", "最大=200"} + batch), t, 2, testSchemes());
    ASSERT_EQ(r.rows.size(), 1u);
    EXPECT_EQ(r.rows[0].label, "红球和值");
    r = CheckConditionFile(ini({"[红球和值]", "启用=No", "最小=0", "最大=200", "[允许错误]", "启用=Yes", "最少=0", "最多=1"}), t,
                           2, testSchemes());
    EXPECT_TRUE(r.rows.empty());
    EXPECT_EQ(CheckTotalsText(0, 0, 0), QStringLiteral("总过滤条件数：0　　正确：0　　错误：0"));
}

TEST(ConditionCheck, StopsKeepTheRowsMadeSoFar)
{
    const DrawTables t = threeDraws();
    struct Stop {
        QStringList lines;
        QString message;
    } stops[] = {
        {{"[红球和值]", "启用=Yes", "最小=0", "最大=200", "[行列图二]", "启用=Yes", "方案=旧名", "行=1", "列=--", "最小=0", "最大=6"},
         "使用行列图过滤条件时找不到相应的行列图方案。"},
        {{"[红球和值]", "启用=Yes", "最小=0", "最大=200", "[自定义分析二]", "启用=Yes", "方案=旧名", "区间=金", "最小=0", "最大=6"},
         "使用自定义区间过滤条件时找不到相应的区间方案。"},
        {{"[红球和值]", "启用=Yes", "最小=0", "最大=200", "[自定义分析三]", "启用=Yes", "方案=五行", "区间=木", "最小=0", "最大=6"},
         "使用自定义区间过滤条件时找不到相应的区间名定义。"},
    };
    for (const Stop& s : stops) {
        const ConditionCheckResult r = CheckConditionFile(ini(s.lines), t, 2, testSchemes());
        EXPECT_TRUE(r.stopped);
        EXPECT_EQ(r.error, s.message);
        EXPECT_EQ(r.errorCaption, "出错提示");
        ASSERT_EQ(r.rows.size(), 2u);   // the row being made stays with what it had
        EXPECT_EQ(r.rows[0].verdict, CheckVerdict::Pass);
        EXPECT_EQ(r.rows[1].verdict, CheckVerdict::None);
    }
    // unreadable numbers: an empty bound, a word, a divisor index outside its list, a zone count of 0
    const QStringList bad[] = {
        {"[红球和值]", "启用=Yes", "最小=", "最大=200"},
        {"[红球和值]", "启用=Yes", "最小=abc", "最大=200"},
        {"[余数和值]", "启用=Yes", "除数=12", "最小=0", "最大=9"},
        {"[自定义区间]", "启用=Yes", "区数=0", "区间=1", "最小=0", "最大=6"},
        {"[区间模式]", "启用=Yes", "方法=1", "区数=34", "模式=111111"},
        {"[红球和值]", "启用=Yes", "最小=99999999999", "最大=200"},
    };
    for (const QStringList& lines : bad) {
        const ConditionCheckResult r = CheckConditionFile(ini(lines), t, 2, testSchemes());
        EXPECT_TRUE(r.stopped) << lines.join(' ').toStdString();
        EXPECT_FALSE(r.error.isEmpty());
    }
}

// A stop on a divisor stored as an index outside the list "2" … "11" (or on a remainder outside
// 0 … d-1) keeps the row being made with what it had: 余数和值 and 余数遗漏和 their label, 余数一 …
// 三 (whose label names the divisor and the remainder) nothing but their place.
TEST(ConditionCheck, AStopOnADivisorIndexKeepsTheRowBeingMade)
{
    const DrawTables t = threeDraws();
    const QStringList first = {"[首尾和值]", "启用=Yes", "最小=0", "最大=200"};   // checked before them
    struct Case {
        QStringList section;
        QString label;
    } cases[] = {
        {{"[余数和值]", "启用=Yes", "除数=12", "最小=0", "最大=9"}, "余数和值"},
        {{"[余数和值]", "启用=Yes", "除数=-1", "最小=0", "最大=9"}, "余数和值"},
        {{"[余数遗漏和]", "启用=Yes", "除数=10", "最小=0", "最大=9"}, "余数遗漏和"},
        {{"[余数一]", "启用=Yes", "除数=10", "余数=0", "最小=0", "最大=6"}, ""},
        {{"[余数二]", "启用=Yes", "除数=1", "余数=3", "最小=0", "最大=6"}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.section.join(' ').toStdString());
        const ConditionCheckResult r = CheckConditionFile(ini(first + c.section), t, 2, testSchemes());
        EXPECT_TRUE(r.stopped);
        ASSERT_EQ(r.rows.size(), 2u);
        EXPECT_EQ(r.rows[0].verdict, CheckVerdict::Pass);
        EXPECT_EQ(r.rows[1].label, c.label);
        EXPECT_EQ(QStringList({r.rows[1].param1, r.rows[1].param2, r.rows[1].param3, r.rows[1].value}),
                  QStringList({"", "", "", ""}));
        EXPECT_EQ(r.rows[1].verdict, CheckVerdict::None);
    }
}

// The value shown for each condition the filter pass tests is the value the pass judges: a file
// whose bounds are exactly the value passes, and one whose bounds miss it by one fails, on every
// draw of the shipped history.
TEST(ConditionCheck, ValuesAgreeWithTheFilterPassOverTheHistory)
{
    const DrawTables& t = shippedTables();
    ASSERT_GT(t.drawCount(), 3000);   // the file was read
    const char* ranges[] = {"首尾和值", "尾数个数", "高尾个数", "低尾个数", "奇尾个数", "偶尾个数", "质尾个数", "合尾个数",
                            "恒值号组数", "振幅和值", "红球和值", "尾数和值", "奇数个数", "奇数和值", "偶数个数", "偶数和值",
                            "重号个数", "斜边号个数", "小区个数", "大区个数", "区间一", "区间二", "区间三", "AC值", "号码散度",
                            "散度二", "间距和值", "最大间距", "最小间距", "总间隔", "热号个数", "质数个数", "质数和值",
                            "号码偏度", "最多重号", "自然连号个数", "偶数连号个数", "奇数连号个数", "同尾个数", "自然连号组数",
                            "偶数连号组数", "奇数连号组数", "同尾组数"};
    struct SectionCase {
        QStringList head;
        QString minKey = "最小", maxKey = "最大";
    };
    std::vector<SectionCase> specs;
    for (const char* s : ranges)
        specs.push_back({{QString("[%1]").arg(QString::fromUtf8(s)), "启用=Yes"}});
    specs.push_back({{"[余数和值]", "启用=Yes", "除数=2"}});   // d = 4
    specs.push_back({{"[余数遗漏和]", "启用=Yes", "除数=1"}});
    specs.push_back({{"[区间遗漏和]", "启用=Yes", "区数=5"}});
    specs.push_back({{"[区间和值]", "启用=Yes", "区数=4"}});
    specs.push_back({{"[自定义区间]", "启用=Yes", "区数=4", "区间=2"}});
    specs.push_back({{"[多期重号]", "启用=Yes", "期数=5"}});
    specs.push_back({{"[自定遗漏值]", "启用=Yes", "遗漏值=3"}});
    specs.push_back({{"[自定义尾数]", "启用=Yes", "尾数=7"}});
    specs.push_back({{"[自定义尾数个数]", "启用=Yes", "尾数=0 3 5 8"}});
    specs.push_back({{"[余数二]", "启用=Yes", "除数=2", "余数=1"}});
    specs.push_back({{"[红球三]", "使用遗漏过滤=Yes"}, "最小遗漏", "最大遗漏"});
    specs.push_back({{"[红球四]", "使用振幅过滤=Yes"}, "最小振幅", "最大振幅"});
    specs.push_back({{"[红球五]", "使用定位过滤=Yes"}, "最小红球", "最大红球"});
    const ConditionCheckSchemes none;
    int checked = 0;
    for (int h = 1; h < t.drawCount(); h += 97) {
        for (const SectionCase& sp : specs) {
            auto run = [&](int lo, int hi) {
                return CheckConditionFile(
                    ini(sp.head + QStringList{sp.minKey + "=" + QString::number(lo), sp.maxKey + "=" + QString::number(hi)}),
                    t, h, none);
            };
            const ConditionCheckResult wide = run(-1000, 1000);
            ASSERT_FALSE(wide.stopped) << wide.error.toStdString();
            ASSERT_EQ(wide.rows.size(), 1u) << sp.head.join(' ').toStdString();
            ASSERT_EQ(wide.rows[0].verdict, CheckVerdict::Pass) << sp.head.join(' ').toStdString();
            bool ok = false;
            const int v = wide.rows[0].value.toInt(&ok);
            ASSERT_TRUE(ok);
            EXPECT_EQ(run(v, v).rows[0].verdict, CheckVerdict::Pass) << sp.head.join(' ').toStdString() << " h=" << h;
            EXPECT_EQ(run(v + 1, v + 1).rows[0].verdict, CheckVerdict::Fail) << sp.head.join(' ').toStdString() << " h=" << h;
            EXPECT_EQ(run(v - 1, v - 1).rows[0].verdict, CheckVerdict::Fail) << sp.head.join(' ').toStdString() << " h=" << h;
            ++checked;
        }
    }
    EXPECT_GT(checked, 1000);
}

// 最大间距, 自然连号个数 and 自然连号组数 judge a draw by the filter's own test of the same six reds in
// the same order, also for a draw whose reds are stored out of order: for every value, bounds of
// exactly that value pass the draw when the filter keeps a bet of those reds and fail it when the
// filter removes the bet.
TEST(ConditionCheck, GapAndRunRowsJudgeAnUnsortedDrawAsTheFilterJudgesItsReds)
{
    const std::array<int, 6> stored[] = {
        {30, 1, 2, 10, 11, 12},   // largest step 8 in stored order, 18 once sorted
        {2, 1, 10, 11, 12, 30},   // five reds in runs, three neighbour pairs
        {5, 3, 4, 20, 22, 21},
        {1, 2, 3, 4, 5, 6},
    };
    const char* sections[] = {"最大间距", "自然连号个数", "自然连号组数"};
    for (const std::array<int, 6>& r : stored) {
        const DrawTables t = makeTables({{2024001, 3, 9, 15, 21, 27, 33, 2}, {2024002, r[0], r[1], r[2], r[3], r[4], r[5], 3}});
        Bet b;
        for (size_t k = 0; k < 6; ++k)
            b.reds[k] = uint8_t(r[k]);
        b.blue = 3;
        for (const char* section : sections) {
            const QString name = QString::fromUtf8(section);
            SCOPED_TRACE(name.toStdString() + " " + CastLine(b).toStdString());
            int kept = 0;
            for (int v = -33; v <= 33; ++v) {
                FilterSettings s;
                s.Ranges.insert(name, RangeBounds{v, v});
                const bool filterKeeps = FilterStrict(FilterPlan(s, t), b) != FilterMarkFailed;
                const ConditionCheckResult c = CheckConditionFile(
                    ini({"[" + name + "]", "启用=Yes", QStringLiteral("最小=%1").arg(v), QStringLiteral("最大=%1").arg(v)}), t, 1,
                    testSchemes());
                ASSERT_FALSE(c.stopped) << c.error.toStdString();
                ASSERT_EQ(c.rows.size(), 1u);
                EXPECT_EQ(c.rows[0].verdict, filterKeeps ? P : F) << v;
                if (filterKeeps) {
                    EXPECT_EQ(c.rows[0].value, QString::number(v));
                    ++kept;
                }
            }
            EXPECT_EQ(kept, 1);
        }
    }
}
