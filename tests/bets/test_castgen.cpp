// Bet generation by cast type and number injection.
#include "bets/CastGen.h"
#include "bets/CastHistory.h"
#include "bets/Shrink.h"

#include <gtest/gtest.h>

#include <numeric>

namespace {

// Both ends are included: range(1, 7) gives seven numbers. A `to` more than one below `from` would
// turn into a huge size_t.
std::vector<int> range(int from, int to)
{
    std::vector<int> v(size_t(to - from + 1));
    std::iota(v.begin(), v.end(), from);
    return v;
}

// The comparison is strict, so a repeated red fails as well as a wrong order.
bool ascending(const Bet& b)
{
    for (size_t i = 1; i < 6; ++i)
        if (b.reds[i - 1] >= b.reds[i])
            return false;
    return true;
}

} // namespace

TEST(CastGenTest, FullCombinationOrderAndSummary)
{
    CastInput in;
    in.castType = 0;
    in.SelectedReds = {1, 5, 12, 20, 25, 33};
    in.SelectedBlues = {7};
    CastResult r = GenerateCast(in);
    ASSERT_EQ(r.items.size(), 1u);
    EXPECT_EQ(r.items.lineAt(0), QStringLiteral("01-05-12-20-25-33+07"));
    EXPECT_EQ(r.status, QStringLiteral("完全组号投注共1注，需2元。"));

    // Seven reds give C(7,6) = 7 combinations, and two blues make 14 bets at 2元 each, 28元. The
    // blue is the outer loop: rows 0 to 6 carry 05, rows 7 to 13 carry 12.
    in.SelectedReds = range(1, 7);
    in.SelectedBlues = {5, 12};
    r = GenerateCast(in);
    ASSERT_EQ(r.items.size(), 14u);
    const QStringList lines = r.items.texts();
    for (int i = 0; i < 7; ++i)
        EXPECT_TRUE(lines[i].endsWith(QStringLiteral("+05"))) << i;
    for (int i = 7; i < 14; ++i) {
        EXPECT_TRUE(lines[i].endsWith(QStringLiteral("+12"))) << i;
        // The first 17 characters are the six two-digit reds and the five dashes between them,
        // without the blue.
        EXPECT_EQ(lines[i].left(17), lines[i - 7].left(17));   // each blue block in the same red order
    }
    // Combinations come in lexicographic order: the first leaves out 7, the last of the block
    // leaves out 1.
    EXPECT_EQ(lines[0], QStringLiteral("01-02-03-04-05-06+05"));
    EXPECT_EQ(lines[6], QStringLiteral("02-03-04-05-06-07+05"));
    EXPECT_EQ(r.status, QStringLiteral("完全组号投注共14注，需28元。"));
}

TEST(CastGenTest, BankersFilterCombinations)
{
    CastInput in;
    in.SelectedReds = range(1, 9);
    in.SelectedBlues = {1, 2};
    // Generated with the default cast type, as the list to compare with: C(9,6) = 84 combinations
    // times 2 blues is 168 bets.
    const CastResult full = GenerateCast(in);

    in.castType = 1;
    // With no banker checked the filter lets every combination through, in the same order.
    in.Bankers = BankersFromChecked({});
    CastResult none = GenerateCast(in);
    EXPECT_EQ(none.items.toVector(), full.items.toVector());
    EXPECT_EQ(none.status, QStringLiteral("胆拖投注列表已经生成，共168注，需336元。"));

    // Four checked: only the first three act, one-character captions get a leading "0".
    in.Bankers = BankersFromChecked({QStringLiteral("3"), QStringLiteral("5"), QStringLiteral("8"), QStringLiteral("9")});
    EXPECT_EQ(in.Bankers[0], QStringLiteral("03"));
    EXPECT_EQ(in.Bankers[2], QStringLiteral("08"));
    const CastResult three = GenerateCast(in);
    // Three fixed reds leave 3 to choose from the other 6, so 20 per blue. Had the fourth, 9,
    // acted too, there would be C(5,2) = 10 per blue.
    EXPECT_EQ(three.items.size(), 2u * 20u);   // C(6,3) per blue
    for (const Bet& b : three.items.toVector()) {
        // Bit n of the mask stands for red n, so the shifts test reds 3, 5 and 8.
        const uint64_t m = b.redMask();
        EXPECT_TRUE((m >> 3 & 1) && (m >> 5 & 1) && (m >> 8 & 1));
    }
    EXPECT_EQ(three.status, QStringLiteral("胆拖投注列表已经生成，共40注，需80元。"));
}

TEST(CastGenTest, LargeSelectionWarningRule)
{
    struct Case {
        int type, reds;
        bool warns;
    };
    // Each limit is tested at its value and one below: type 2 warns from 30 reds, type 3 from 25.
    // Types 0 and 1 do not warn even with all 33.
    const Case cases[] = {{2, 30, true}, {2, 29, false}, {3, 25, true}, {3, 24, false}, {0, 33, false}, {1, 33, false}};
    for (const Case& c : cases)
        EXPECT_EQ(CastNeedsLargeWarning(c.type, c.reds), c.warns) << c.type << " " << c.reds;
}

TEST(CastGenTest, ReductionTypesReportBothCounts)
{
    for (int type : {2, 3}) {
        CastInput in;
        in.castType = type;
        in.SelectedReds = range(1, 10);
        in.SelectedBlues = {3, 4};
        QStringList seen;
        const CastResult r = GenerateCast(in, [&](const QString& s) { seen << s; });
        // The expected bets come from running the reduction directly, with 4 for type 2 and 5 for
        // type 3, so the test checks how GenerateCast uses the pass and not the pass itself.
        const std::vector<Bet> reduced = ShrinkPass(CombineReds(in.SelectedReds), type == 2 ? 4 : 5);
        // Both counts include the blues: s is the reduced combinations times 2, f is C(10,6) = 210
        // times 2, that is 420 bets for 840元.
        const qint64 s = qint64(reduced.size()) * 2, f = 210 * 2;
        ASSERT_EQ(r.items.size(), size_t(s));
        EXPECT_EQ(r.items.at(0).reds, reduced[0].reds);
        EXPECT_EQ(r.items.at(0).blue, 3);
        // %1 and %3 occur twice in the text. Each arg() replaces every occurrence of the lowest
        // marker left, so the order f, 2f, s, 2s must stay.
        EXPECT_EQ(r.status, QStringLiteral("完全组号投注共%1注，需%2元。　缩水后剩余%3注，需%4元，缩水比：%3/%1")
                                .arg(f)
                                .arg(2 * f)
                                .arg(s)
                                .arg(2 * s));
        EXPECT_TRUE(seen.contains(type == 2 ? QStringLiteral("进行保4缩水中...") : QStringLiteral("进行保5缩水中...")));
    }
}

TEST(CastGenTest, InjectionCases)
{
    const std::vector<int> s = {2, 9, 14, 20, 26, 31};
    const std::vector<int> all = InjectableNumbers(s);
    // The 33 reds less the six selected ones.
    ASSERT_EQ(all.size(), 27u);
    struct Case {
        std::vector<int> checked;
        int min, max;
        size_t count;
    };
    // Injecting k numbers keeps 6 - k of the six selected reds, so each k adds C(6,k) *
    // C(checked,k) bets. For all 27 and k from 0 to 2 that is 1 + 162 + 5265. With two numbers
    // checked, k = 3 and above add nothing, which leaves 12 + 15 = 27.
    const Case cases[] = {
        {all, 0, 2, 1 + 6 * 27 + 15 * 351},                    // 5428
        {all, 3, 1, 6 * 27 + 15 * 351 + 20 * 2925},            // swapped to 1..3
        {{}, 0, 2, 1},                                          // only the 6-combinations of S
        {{5}, 2, 3, 0},                                         // too few for the minimum
        {{5, 7}, 1, 5, 6 * 2 + 15 * 1},                         // only k = 1 and 2 contribute
    };
    for (const Case& c : cases) {
        QStringList seen;
        const std::vector<Bet> reds = GenerateInjection(s, {c.checked, c.min, c.max}, [&](const QString& t) { seen << t; });
        EXPECT_EQ(reds.size(), c.count) << c.min << ".." << c.max;
        // An assertion, so that a wrong order stops at the first bad bet instead of reporting
        // thousands. It also shows that injected numbers are merged into place, not appended.
        for (const Bet& b : reds)
            ASSERT_TRUE(ascending(b));
        if (c.count == 0) {
            // value(0) gives an empty string when no status was reported, so the check fails
            // cleanly instead of indexing an empty list.
            EXPECT_EQ(seen.value(0), QStringLiteral("选择号码数还不足最小注入数，未能生成列表！"));
        }
    }
    // Min 0: the six selected reds come first; then S-part outer, C-part inner.
    const std::vector<Bet> reds = GenerateInjection(s, {all, 0, 1});
    EXPECT_EQ(RedComboText(reds[0]), QStringLiteral("02-09-14-20-26-31-"));
    // The first five-red part leaves out 31. The injected number then runs through 1, 3 and so on,
    // as 2 is itself a selected red.
    EXPECT_EQ(RedComboText(reds[1]), QStringLiteral("01-02-09-14-20-26-"));   // {2,9,14,20,26} + 1
    EXPECT_EQ(RedComboText(reds[2]), QStringLiteral("02-03-09-14-20-26-"));   // {2,9,14,20,26} + 3

    // The cast: blues outer, status with 0 bets when nothing is generated.
    CastInput in;
    in.castType = 5;
    in.SelectedReds = s;
    in.SelectedBlues = {1, 16};
    // One number to inject against a minimum of two: the cast yields an empty list with its usual
    // status, not an error.
    in.injection = {{5}, 2, 3};
    CastResult r = GenerateCast(in);
    EXPECT_EQ(r.items.size(), 0u);
    EXPECT_EQ(r.status, QStringLiteral("冷号注水投注列表已经生成，共0注，需0元。"));
    // One injected number gives 6 * 2 = 12 combinations per blue, so index 12 is the first bet
    // with the second blue, 16.
    in.injection = {{5, 7}, 1, 1};
    r = GenerateCast(in);
    ASSERT_EQ(r.items.size(), 24u);
    EXPECT_EQ(r.items.at(0).blue, 1);
    EXPECT_EQ(r.items.at(12).blue, 16);
    EXPECT_EQ(r.status, QStringLiteral("冷号注水投注列表已经生成，共24注，需48元。"));
}

TEST(CastGenTest, DesignLines)
{
    CastInput in;
    in.castType = 4;
    // Position p of a design line stands for the p-th selected red, here 10 + p.
    in.SelectedReds = range(11, 18);   // 8 reds
    in.SelectedBlues = {2, 9};
    in.MasterKey = DesignKeyText(8, 6, 5);
    // The first and third lines are valid despite their extra spaces and tab, and the empty one is
    // ignored. The other five are skipped: position 9 of 8, five numbers, a letter, a repeated 1,
    // and seven numbers.
    in.designLines = {QStringLiteral(" 1 2 3 4 5 6"), QString(), QStringLiteral("8  7 6\t5 4 3 "), QStringLiteral("1 2 3 4 5 9"),
                      QStringLiteral("1 2 3 4 5"), QStringLiteral("1 2 x 4 5 6"), QStringLiteral("1 2 3 4 5 1"),
                      QStringLiteral("1 2 3 4 5 6 7")};
    CastResult r = GenerateCast(in);
    EXPECT_EQ(in.MasterKey, QStringLiteral("(选择=8) (选中=6) (保中=5)"));
    EXPECT_EQ(r.skippedDesignLines, 5);
    // Two valid lines times two blues. Here the blue is the inner loop, unlike the other casts:
    // both blues of a line follow each other.
    ASSERT_EQ(r.items.size(), 4u);
    EXPECT_EQ(r.items.lineAt(0), QStringLiteral("11-12-13-14-15-16+02"));
    EXPECT_EQ(r.items.lineAt(1), QStringLiteral("11-12-13-14-15-16+09"));
    EXPECT_EQ(r.items.lineAt(2), QStringLiteral("18-17-16-15-14-13+02"));   // the order of the line
    // 注数 counts bets, not formula lines. The note in brackets appears only when lines were
    // skipped.
    EXPECT_EQ(r.status, QStringLiteral("使用公式：(选择=8) (选中=6) (保中=5) 成功生成投注列表，注数：4（跳过5行无效的公式行）"));

    in.designLines = {QStringLiteral("1 2 3 4 5 6"), QString(), QStringLiteral("  ")};   // blank lines are no lines
    r = GenerateCast(in);
    EXPECT_EQ(r.skippedDesignLines, 0);
    EXPECT_EQ(r.status, QStringLiteral("使用公式：(选择=8) (选中=6) (保中=5) 成功生成投注列表，注数：2"));

    // Without a key nothing is generated, although designLines still holds a valid line.
    in.MasterKey.clear();
    r = GenerateCast(in);
    EXPECT_EQ(r.items.size(), 0u);
    EXPECT_EQ(r.status, QStringLiteral("未选择矩阵公式！"));
    EXPECT_EQ(MasterDbMissingQuestion(QStringLiteral("/p/DB/master.mdb")),
              QStringLiteral("本地未检测到矩阵公式文件！\r\n\r\n请确认矩阵公式文件是否存在于：/p/DB/master.mdb\r\n\r\n是否立即下载？"));
}

// A design line is six distinct positions within 1..r; the first line of a 矩阵 text that is
// neither blank nor one is named by its number among the text's lines.
TEST(CastGenTest, DesignLinesAreSixDistinctPositionsWithinTheReds)
{
    struct Case {
        const char* line;
        int r;
        bool ok;
    };
    // Position 7 is valid with r = 7 but not with r = 6, and 0 is refused because positions start
    // at 1. The last case uses r = 33 and a number too large for an int, which must be refused,
    // not wrapped into range.
    const Case cases[] = {
        {"1 2 3 4 5 6", 6, true},   {" 7\t6  5 4 3 1 ", 7, true}, {"1 2 3 4 5 7", 6, false}, {"0 1 2 3 4 5", 7, false},
        {"1 2 3 4 5 5", 7, false},  {"1 2 3 4 5", 7, false},       {"1 2 3 4 5 6 7", 7, false}, {"1 2 3 4 5 x", 7, false},
        {"1,2,3,4,5,6", 7, false},  {"", 7, false},                {"1 2 3 4 5 -6", 7, false}, {"1 2 3 4 5 99999999999", 33, false},
    };
    for (const Case& c : cases) {
        const auto got = DesignLinePositions(QString::fromUtf8(c.line), c.r);
        EXPECT_EQ(got.has_value(), c.ok) << c.line << " r=" << c.r;
    }
    // The positions keep the order of the line, which decides the order of the reds in the bet.
    EXPECT_EQ(DesignLinePositions(QStringLiteral("7 6 5 4 3 1"), 7), (std::array<int, 6>{7, 6, 5, 4, 3, 1}));

    EXPECT_FALSE(FirstBadDesignLine(QStringLiteral("1 2 3 4 5 6\r\n\r\n2 3 4 5 6 7\r\n"), 7));
    const auto bad = FirstBadDesignLine(QStringLiteral("1 2 3 4 5 6\r\n\r\n 2 3 4 5 6 6 \n1 2 3 4 5 8"), 7);
    ASSERT_TRUE(bad);
    EXPECT_EQ(bad->number, 3);
    EXPECT_EQ(bad->text, QStringLiteral("2 3 4 5 6 6"));
    EXPECT_EQ(BadDesignLineMessage(*bad, 7),
              QStringLiteral("第3行不是1～7之间六个互不相同的位置：“2 3 4 5 6 6”\r\n\r\n矩阵公式未提交。"));
    // Thirty times "1 " is 59 characters once trimmed. The message quotes the first 40 and adds an
    // ellipsis.
    const QString longLine = QStringLiteral("1 ").repeated(30);
    EXPECT_EQ(BadDesignLineMessage({1, longLine.trimmed()}, 7),
              QStringLiteral("第1行不是1～7之间六个互不相同的位置：“") + longLine.left(40) + QStringLiteral("…”\r\n\r\n矩阵公式未提交。"));
}

TEST(CastGenTest, AnyCastLeavesOneUndoStage)
{
    // The history and list live across the loop, so each cast type starts with the stages the
    // previous one left.
    CastHistories h;
    CastItems items;
    for (int type : {0, 1, 2, 3, 5}) {
        CastInput in;
        in.castType = type;
        in.SelectedReds = range(1, 8);
        in.SelectedBlues = {1};
        items = GenerateCast(in).items;
        h.PushCastStage(items);   // a stage from an earlier step
        h.StartCastHistory(items);
        // The pushed stage would make the count at least two if starting a history did not drop
        // what was there.
        EXPECT_EQ(h.stageCount(), 1u) << type;
        EXPECT_EQ(h.CastHistory[0].size(), items.size());
        // A single stage leaves nothing to go back to.
        EXPECT_FALSE(h.UndoEnabled);
    }
}
