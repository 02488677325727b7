// Number metrics, number-list parsing, the draw check, the rankings and the hot/cold classes.
#include "draws/Metrics.h"

#include "platform/AppError.h"
#include "platform/Dialogs.h"
#include "tests/support/draw_tables.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

namespace {

using Ints = std::vector<int>;

// ---- differences and spacing ------------------------------------------------------------

struct ListCase {
    Ints values;
    int expected;
};

TEST(Metrics, CalcAC)
{
    const ListCase cases[] = {
        {{1, 2, 3, 4, 5, 6}, 0},           // differences 1..5
        {{1, 2, 4, 8, 13, 21}, 10},        // fifteen distinct differences
        {{1, 3, 5, 7, 9, 11}, 0},
        {{21, 13, 8, 4, 2, 1}, 10},        // order does not matter
        {{5, 5, 5, 5, 5, 5}, -4},          // only the difference 0
        {{}, -5},
        {{7}, -5},
        {{1, 2, 4, 8, 13, 21, 33}, 14},    // seven values: 19 distinct differences
        {{1, 1000, 2000}, -2},             // wide differences: 999, 1999, 1000
        {{0, 1000, 2000}, -3},             // 1000 twice
        {{INT_MIN, INT_MAX}, -4},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CalcAC(c.values), c.expected) << ::testing::PrintToString(c.values);
}

TEST(Metrics, Dispersions)
{
    const ListCase d1[] = {
        {{1, 2, 3, 4, 5, 6}, 27},          // 33 is 27 away from 6
        {{3, 9, 15, 21, 27, 33}, 3},
        {{33, 27, 21, 15, 9, 3}, 3},
        {{17}, 16},
        {{}, 33},
        {{100}, 33},                        // distances start from 33
    };
    for (const auto& c : d1)
        EXPECT_EQ(CalcDispersion1(c.values), c.expected) << ::testing::PrintToString(c.values);

    const ListCase d2[] = {
        {{1, 2, 3, 10, 20, 30}, 10},
        {{30, 1, 20, 3, 10, 2}, 10},
        {{5}, 33},
        {{}, 0},
        {{1, 1}, 0},
        {{1, 100}, 33},
    };
    for (const auto& c : d2)
        EXPECT_EQ(CalcDispersion2(c.values), c.expected) << ::testing::PrintToString(c.values);
}

TEST(Metrics, Spacing)
{
    struct Case {
        Ints values;
        int sum, minSpace, maxSpace;
    };
    const Case cases[] = {
        {{3, 8, 20}, 17, 5, 12},
        {{1, 2, 4, 8, 13, 21}, 20, 1, 8},
        {{5}, 0, 33, 0},
        {{}, 0, 33, 0},
        {{1, 40}, 39, 33, 39},             // the smallest starts from 33
        {{10, 4, 20}, 10, -6, 16},         // unsorted: signed differences
        {{20, 3, 8}, -12, -17, 5},
        {{20, 10}, -10, -10, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CalcSpaceSum(c.values), c.sum) << ::testing::PrintToString(c.values);
        EXPECT_EQ(CalcMinSpace(c.values), c.minSpace) << ::testing::PrintToString(c.values);
        EXPECT_EQ(CalcMaxSpace(c.values), c.maxSpace) << ::testing::PrintToString(c.values);
    }
}

TEST(Metrics, MaxOfIntsAndMinNonNegative)
{
    EXPECT_EQ(MaxOfInts({}), 0);
    EXPECT_EQ(MaxOfInts({-3, -1}), 0);
    EXPECT_EQ(MaxOfInts({4, 9, 2}), 9);
    EXPECT_EQ(MinNonNegative({}), 2147483647);
    EXPECT_EQ(MinNonNegative({-1, -5}), 2147483647);
    EXPECT_EQ(MinNonNegative({7, 0, 3}), 0);
    EXPECT_EQ(MinNonNegative({-2, 5, 3}), 3);
}

TEST(Metrics, IsPrime)
{
    const struct {
        int n;
        bool prime;
    } cases[] = {
        {1, false}, {2, true}, {3, true}, {33, false}, {-3, true}, {0, false}, {-1, false}, {-7, true},
        {25, false}, {49, false}, {31, true}, {INT_MAX, true}, {INT_MIN, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsPrime(c.n), c.prime) << c.n;

    Ints primes;
    for (int n = 1; n <= 33; ++n)
        if (IsPrime(n))
            primes.push_back(n);
    EXPECT_EQ(primes, (Ints{2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31}));
}

TEST(Metrics, GetAreaNo)
{
    const struct {
        int a, b, k, zone;
    } cases[] = {
        {33, 12, 3, 2}, {33, 11, 3, 1}, {33, 23, 3, 3},   // 1-11, 12-22, 23-33
        {33, 17, 2, 2}, {33, 16, 2, 1},                    // 1-16, 17-33
        {33, 9, 4, 2}, {33, 8, 4, 1}, {33, 25, 4, 4}, {33, 24, 4, 3},   // 1-8, 9-16, 17-24, 25-33
        {16, 9, 2, 2},
        {16, 16, 3, 3}, {16, 5, 3, 1}, {16, 6, 3, 2}, {16, 10, 3, 2}, {16, 11, 3, 3},   // 1-5, 6-10, 11-16
        {33, 33, 11, 11}, {33, 1, 11, 1},
        {33, 33, 1, 1},
        {33, 0, 3, 0}, {33, 34, 3, 0}, {33, -1, 3, 0},    // outside 1..A
        {33, 5, 0, 0}, {33, 5, -2, 0},                     // no zones
        {5, 3, 8, 6},                                      // more zones than numbers: 3 empty, then one each
        {0, 0, 3, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetAreaNo(c.a, c.b, c.k), c.zone) << c.a << "," << c.b << "," << c.k;
}

// ---- number lists -------------------------------------------------------------------------

TEST(Metrics, StrToNumbers)
{
    const struct {
        const char16_t* text;
        int bound1, bound2;
        Ints numbers;
    } cases[] = {
        {u"  07,12 ab 40 5-6 ", 1, 33, {7, 12, 5, 6}},
        {u"33 1 33", 33, 1, {33, 1, 33}},
        {u"", 1, 33, {}},
        {u"abc", 1, 33, {}},
        {u"08", 1, 33, {8}},
        {u"-5", 1, 33, {5}},
        {u"1,2；3", 1, 33, {1, 2, 3}},
        {u"0 1 16 17", 1, 16, {1, 16}},
        {u"000000000000000000007", 1, 33, {7}},
        {u"2147483647", 0, INT_MAX, {INT_MAX}},
        {u"１２ 3", 1, 33, {3}},                  // only the ASCII digits count
    };
    for (const auto& c : cases) {
        const MyStrToInt r = StrToNumbers(QString::fromUtf16(c.text), c.bound1, c.bound2);
        EXPECT_EQ(r.Numbers, c.numbers) << QString::fromUtf16(c.text).toStdString();
        EXPECT_EQ(r.Count, static_cast<int>(c.numbers.size()));
    }
}

TEST(Metrics, StrToNumbersOverlongRunIsAnError)
{
    EXPECT_THROW(StrToNumbers(QStringLiteral("1 2147483648"), 1, 33), AppError);
    EXPECT_THROW(StrToNumbers(QStringLiteral("99999999999999999999999"), 1, 33), AppError);
}

TEST(Metrics, NumberInList)
{
    EXPECT_TRUE(NumberInList(5, QStringLiteral("1 3 5")));
    EXPECT_FALSE(NumberInList(28, QStringLiteral("28")));   // outside 0..27
    EXPECT_TRUE(NumberInList(27, QStringLiteral("27")));
    EXPECT_TRUE(NumberInList(0, QStringLiteral("0")));
    EXPECT_FALSE(NumberInList(4, QString()));
    EXPECT_FALSE(NumberInList(4, QStringLiteral("   ")));
    EXPECT_FALSE(NumberInList(4, QStringLiteral("x")));
    EXPECT_FALSE(NumberInList(3, QStringLiteral("13")));
}

// ---- draw check -------------------------------------------------------------------------

TEST(Metrics, CheckDrawNumbers)
{
    const struct {
        std::array<int, 7> reds;
        int blue;
        bool ok;
        const char16_t* message;          // nullptr: none
        std::array<int, 7> redsAfter;
    } cases[] = {
        {{0, 9, 3, 33, 1, 17, 2}, 16, true, nullptr, {0, 1, 2, 3, 9, 17, 33}},
        {{0, 7, 3, 3, 9, 1, 2}, 5, false, u"红色球的号码中有重复!", {0, 3, 7, 3, 9, 1, 2}},   // partly sorted
        {{0, 1, 2, 3, 4, 5, 6}, 0, false, u"蓝色球的号码超出范围!", {0, 1, 2, 3, 4, 5, 6}},
        {{0, 1, 2, 3, 4, 5, 6}, 17, false, u"蓝色球的号码超出范围!", {0, 1, 2, 3, 4, 5, 6}},
        {{0, 1, 2, 34, 4, 5, 6}, 0, false, u"未先给开奖号码赋值!", {0, 1, 2, 34, 4, 5, 6}},
        {{0, 1, 2, 3, 4, 5, 0}, 3, false, u"未先给开奖号码赋值!", {0, 1, 2, 3, 4, 5, 0}},
    };
    for (const auto& c : cases) {
        ScriptedDialogsGuard guard;
        std::array<int, 7> reds = c.reds;
        const std::optional<Notice> problem = CheckDrawNumbers(reds, c.blue);
        EXPECT_EQ(!problem, c.ok);
        EXPECT_EQ(reds, c.redsAfter);
        EXPECT_TRUE(guard->shown.empty());   // the check reports; the window shows
        if (!c.message) {
            EXPECT_FALSE(problem);
            continue;
        }
        ASSERT_TRUE(problem);
        EXPECT_EQ(problem->text, QString::fromUtf16(c.message));
        EXPECT_EQ(problem->caption, QStringLiteral("Corvane"));
        EXPECT_EQ(problem->icon, MsgIcon::Error);
    }
}

// ---- rankings and classes over a small history -----------------------------------------
//
// D0 2010001: 01 02 03 04 05 06 + 16
// D1 2010002: 01 02 07 08 09 10 + 09
// D2 2010003: 02 03 07 11 12 13 + 09
// D3 2010004: 01 03 08 11 14 15 + 04

DrawTables fixture()
{
    return makeTables({
        {2010001, 1, 2, 3, 4, 5, 6, 16},
        {2010002, 1, 2, 7, 8, 9, 10, 9},
        {2010003, 2, 3, 7, 11, 12, 13, 9},
        {2010004, 1, 3, 8, 11, 14, 15, 4},
    });
}

Ints tail(int from, int to, Ints head)
{
    for (int n = from; n <= to; ++n)
        head.push_back(n);
    return head;
}

Ints positions(const auto& order)
{
    return Ints(order.begin() + 1, order.end());
}

TEST(Metrics, CalcSetover)
{
    const DrawTables t = fixture();
    // Not stored: the last draw (01 03 08 11 14 15) is the reference.
    EXPECT_EQ(CalcSetover(t, 2010005, {1, 2, 3, 4, 5, 6}), 2);
    EXPECT_EQ(CalcSetover(t, 2010005, {20, 33}), 18);
    // Stored: the draw before it (01 02 07 08 09 10).
    EXPECT_EQ(CalcSetover(t, 2010003, {20, 33}), 23);
    // The first draw is its own reference (01 .. 06).
    EXPECT_EQ(CalcSetover(t, 2010001, {20, 33}), 27);
    EXPECT_EQ(CalcSetover(t, 2010005, {}), 0);
    // No draws stored: no reference red, every value counts 33.
    const DrawTables empty;
    EXPECT_EQ(CalcSetover(empty, 2010001, {5}), 33);
    EXPECT_EQ(CalcSetover(empty, 2010001, {}), 0);
}

TEST(Metrics, RankByFrequency)
{
    const DrawTables t = fixture();
    const struct {
        int32_t issue;
        int n;
        Ints order;
    } cases[] = {
        // Counts 3: 1 3 2 (omission 0, 0, 1; 3 before 1 by gap history "00001" < "00100");
        // counts 2: 11 8 7; counts 1 by omission, the exchange sort leaving 5 6 4; never drawn last.
        {2010005, 4, tail(16, 33, {3, 1, 2, 11, 8, 7, 14, 15, 12, 13, 9, 10, 5, 6, 4})},
        // Nothing counted: omission, then gap history; the exchange sort leaves 10 before 9.
        {2010005, 0, tail(16, 33, {3, 11, 1, 8, 14, 15, 2, 7, 12, 13, 10, 9, 4, 5, 6})},
        // Stored issue: the two draws before it (D2, D1).
        {2010004, 2, tail(14, 33, {2, 7, 3, 11, 12, 13, 1, 10, 8, 9, 5, 6, 4})},
        // The first draw: nothing before it, natural order.
        {2010001, 4, tail(1, 33, {})},
    };
    for (const auto& c : cases)
        EXPECT_EQ(positions(RankByFrequency(t, c.issue, c.n)), c.order) << c.issue << " N=" << c.n;

    const DrawTables empty;
    EXPECT_EQ(positions(RankByFrequency(empty, 2010001, 10)), tail(1, 33, {}));
}

TEST(Metrics, SortByOmissionHistory)
{
    // Hand-made states at step 23: number 5 has gaps 3, 5, 12 ("30512"), number 6 has 3, 18
    // ("318", padded "31800"), number 7 has 3, 5, 9 ("30509"), number 8 has 3, 120 ("3120", "31200").
    DrawTables t;
    t.BallYL.assign(24, BallYLRow{});
    t.BallYL[23][5] = 3;
    t.BallYL[19][5] = 5;
    t.BallYL[13][5] = 12;   // then row 0: stop
    t.BallYL[23][6] = 3;
    t.BallYL[19][6] = 18;   // then row 0
    t.BallYL[23][7] = 3;
    t.BallYL[19][7] = 5;
    t.BallYL[13][7] = 9;    // then row 3
    t.BallYL[3][7] = 5;     // then row -3: stop
    t.BallYL[23][8] = 3;
    t.BallYL[19][8] = 120;
    std::vector<int> group{6, 5, 8, 7};
    SortByOmissionHistory(t, 23, group);
    // Texts: 7 "3050905", 5 "30512" -> "3051200", 8 "3120" -> "3120000", 6 "318" -> "3180000".
    EXPECT_EQ(group, (Ints{7, 5, 8, 6}));

    // Padding decides: at step 17 number 11 has gaps 3, 100 ("3100", padded "3100000") and
    // number 12 has 3, 10, 0, 0 ("3100000"): equal texts, so the order stays.
    t.BallYL[17][11] = 3;
    t.BallYL[13][11] = 100;
    t.BallYL[17][12] = 3;
    t.BallYL[13][12] = 10;   // then rows 2 and 1 (omission 0), then row 0: stop
    std::vector<int> padded{12, 11};
    SortByOmissionHistory(t, 17, padded);
    EXPECT_EQ(padded, (Ints{12, 11}));

    // A step outside the table leaves the group as it was.
    std::vector<int> outside{6, 5, 8, 7};
    SortByOmissionHistory(t, 24, outside);
    SortByOmissionHistory(t, -1, outside);
    EXPECT_EQ(outside, (Ints{6, 5, 8, 7}));
}

TEST(Metrics, RankBlueByFrequency)
{
    const DrawTables t = fixture();
    // Counts: 9 twice, 4 and 16 once (omission 0 and 3), the rest never: by number.
    EXPECT_EQ(positions(RankBlueByFrequency(t, 2010005)), (Ints{9, 4, 16, 1, 2, 3, 5, 6, 7, 8, 10, 11, 12, 13, 14, 15}));
    // Before D2: 16 and 9 once each; 9 has omission 0, 16 omission 1; the rest by number.
    EXPECT_EQ(positions(RankBlueByFrequency(t, 2010003)), (Ints{9, 16, 1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13, 14, 15}));
    // Before the first draw: nothing counted, natural order.
    EXPECT_EQ(positions(RankBlueByFrequency(t, 2010001)), tail(1, 16, {}));
}

TEST(Metrics, ClassifyHotCold)
{
    const DrawTables t = fixture();
    const int W = HotColdWarm, C = HotColdCold, H = HotColdHot;
    // Only four draws: with H1 = H3 = 6 no red is hot or cold.
    EXPECT_EQ(positions(ClassifyHotCold(t, 2010005, 6, 2, 6)), Ints(33, W));

    // H1 = 4, H2 = 2, H3 = 1: hot over all four draws (1 2 3 7 8 11), cold when absent from D3;
    // 2 and 7 are hot but absent from D3, so cold.
    Ints expected(33, C);
    for (int k : {1, 3, 8, 11})
        expected[static_cast<size_t>(k - 1)] = H;
    for (int k : {14, 15})
        expected[static_cast<size_t>(k - 1)] = W;
    EXPECT_EQ(positions(ClassifyHotCold(t, 2010005, 4, 2, 1)), expected);

    // Before D2 only two draws exist: hot over them (1, 2), too few for H3 = 3.
    Ints before(33, W);
    before[0] = H;
    before[1] = H;
    EXPECT_EQ(positions(ClassifyHotCold(t, 2010003, 2, 2, 3)), before);
}

} // namespace

// With the state table the blues before an issue are counted from its count columns; the order
// is the one counting the draws themselves gives (a table without a full state table does).
TEST(Metrics, RankBlueByFrequencyFromTheStateTableEqualsCountingTheDraws)
{
    const DrawTables& t = shippedTables();
    DrawTables counted = t;
    counted.BallYL.push_back(BallYLRow{});   // not one row per draw and one more: the draws are counted
    for (int d = 0; d < t.drawCount(); d += 37)
        ASSERT_EQ(RankBlueByFrequency(t, t.Balls[size_t(d)][0]), RankBlueByFrequency(counted, t.Balls[size_t(d)][0])) << d;
    const int32_t after = t.Balls.back()[0] + 1;   // not stored: every draw counts
    EXPECT_EQ(RankBlueByFrequency(t, after), RankBlueByFrequency(counted, after));
}
