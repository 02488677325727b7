// The condition pass: kept bets of each condition family over the 28 bets of reds 01–08,
// strict against tolerant, and the fast metrics against the shared number metrics.
#include "draws/Metrics.h"
#include "filter/FilterPass.h"
#include "platform/AppError.h"
#include "test_filter_fixture.h"

#include <gtest/gtest.h>
#include <functional>
#include <random>

using namespace filterfix;

namespace {

// Gives the settings what the pass needs to know about the latest draw and switches no condition
// on. Omissions are indexed by red number 1 to 33 and last reds by position 1 to 6; index 0 is not
// filled in either.
FilterSettings baseSettings(const DrawTables& t)
{
    FilterSettings s;
    const BallYLRow& last = t.BallYL.back();
    for (int n = 1; n <= 33; ++n)
        s.LastOmission[size_t(n)] = last[size_t(n)];
    for (int k = 1; k <= 6; ++k)
        s.LastReds[size_t(k)] = t.Balls.back()[size_t(k)];
    return s;
}

// Builds one plan and runs each of the 28 bets through it. A bet counts as kept when its mark is
// anything but FilterMarkFailed. Building the plan can throw AppError, for example on a divisor
// below two.
int keptStrict(const FilterSettings& s, const DrawTables& t)
{
    const FilterPlan plan(s, t);
    int kept = 0;
    for (const Bet& b : bets28())
        kept += FilterStrict(plan, b) != FilterMarkFailed;
    return kept;
}

// One row: a label for the failure text, a function that switches conditions on in fresh settings,
// and how many of the 28 bets must remain.
struct Case {
    const char* name;
    std::function<void(FilterSettings&)> set;
    int kept;
};

}  // namespace

TEST(FilterPass, KeptBetsPerConditionFamily)
{
    const DrawTables t = threeDraws();
    using S = FilterSettings&;
    // The counts can be worked out by hand, since each bet is 1 to 8 without two reds a and b. Its
    // sum is 36 - a - b, so 30..36 needs a + b of at most 6, which six pairs meet. Three odd reds
    // means leaving out one odd and one even: 4 * 4 = 16. Sharing exactly five reds with the first
    // draw, 1 to 6, means leaving out one of those and one of 7 and 8: 6 * 2 = 12. The last row
    // shows that a position's sub-box counts for nothing unless ball is set too.
    const Case cases[] = {
        {"no condition", [](S) {}, 28},
        {"红球和值 30..36", [](S s) { s.Ranges["红球和值"] = {30, 36}; }, 6},
        {"奇数个数 3..3", [](S s) { s.Ranges["奇数个数"] = {3, 3}; }, 16},
        {"偶数个数 4..4", [](S s) { s.Ranges["偶数个数"] = {4, 4}; }, 6},
        {"首尾和值 9..9", [](S s) { s.Ranges["首尾和值"] = {9, 9}; }, 16},
        {"小区个数 6..6", [](S s) { s.Ranges["小区个数"] = {6, 6}; }, 28},
        {"大区个数 1..6", [](S s) { s.Ranges["大区个数"] = {1, 6}; }, 0},
        {"质数个数 4..4", [](S s) { s.Ranges["质数个数"] = {4, 4}; }, 6},
        {"自然连号组数 5..5", [](S s) { s.Ranges["自然连号组数"] = {5, 5}; }, 3},
        {"自然连号个数 6..6", [](S s) { s.Ranges["自然连号个数"] = {6, 6}; }, 13},
        {"重号个数 4..4", [](S s) { s.Ranges["重号个数"] = {4, 4}; }, 6},
        {"斜边号个数 6..6", [](S s) { s.Ranges["斜边号个数"] = {6, 6}; }, 1},
        {"热号个数 6..6", [](S s) { s.Ranges["热号个数"] = {6, 6}; }, 28},
        {"总间隔 7..7", [](S s) { s.Ranges["总间隔"] = {7, 7}; }, 6},
        {"号码偏度 0..0", [](S s) { s.Ranges["号码偏度"] = {0, 0}; }, 0},
        {"号码偏度 1..1", [](S s) { s.Ranges["号码偏度"] = {1, 1}; }, 28},
        {"尾数个数 6..6", [](S s) { s.Ranges["尾数个数"] = {6, 6}; }, 28},
        {"高尾个数 4..4", [](S s) { s.Ranges["高尾个数"] = {4, 4}; }, 6},
        {"自定义尾数个数 {1,2} 2..2", [](S s) { s.ComEndsList = {1, 2}; s.Ranges["自定义尾数个数"] = {2, 2}; }, 15},
        {"自定义尾数 8 0..0", [](S s) { s.ComendsDigit = 8; s.Ranges["自定义尾数"] = {0, 0}; }, 7},
        {"尾数和值 30..36", [](S s) { s.Ranges["尾数和值"] = {30, 36}; }, 6},
        {"同尾个数 0..0", [](S s) { s.Ranges["同尾个数"] = {0, 0}; }, 28},
        {"恒值号组数 1..2", [](S s) { s.Ranges["恒值号组数"] = {1, 2}; }, 0},
        {"多期重号 1期 4..4", [](S s) { s.CFilter1Issues = 1; s.Ranges["多期重号"] = {4, 4}; }, 6},
        {"自定遗漏值 2 3..3", [](S s) { s.SelfYLValue = 2; s.Ranges["自定遗漏值"] = {3, 3}; }, 10},
        {"余数一 除3余0 2..2", [](S s) { s.ResidueDivisor[1] = 3; s.ResidueValue[1] = 0; s.Ranges["余数一"] = {2, 2}; }, 15},
        {"余数和值 除2 3..3", [](S s) { s.DivRSumDivisor = 2; s.Ranges["余数和值"] = {3, 3}; }, 16},
        {"自定义区间 8区 第1区 4..4", [](S s) { s.ZoneCount = 8; s.ZoneIndex = 1; s.Ranges["自定义区间"] = {4, 4}; }, 6},
        {"区间和值 8区 8..8", [](S s) { s.ZoneCount = 8; s.Ranges["区间和值"] = {8, 8}; }, 6},
        {"最多重号 6..6", [](S s) { s.Ranges["最多重号"] = {6, 6}; }, 1},
        {"最多重号 5..5", [](S s) { s.Ranges["最多重号"] = {5, 5}; }, 12},
        {"min > max removes all", [](S s) { s.Ranges["红球和值"] = {36, 30}; }, 0},
        // 红球一 … 红球六
        {"红球一 合数", [](S s) { s.Positions[1].ball = s.Positions[1].prime = true; s.Positions[1].primeItem = 1; }, 21},
        {"红球一 奇数", [](S s) { s.Positions[1].ball = s.Positions[1].oe = true; s.Positions[1].oeItem = 0; }, 22},
        {"红球六 定位 7..7", [](S s) { s.Positions[6].ball = s.Positions[6].position = true; s.RedPosMin[6] = 7; s.RedPosMax[6] = 7; }, 6},
        {"红球六 不除6余0", [](S s) { s.Positions[6].ball = s.Positions[6].div = true; s.RedDivisor[6] = 6; s.RedRemainder[6] = 0; }, 27},
        {"红球一 自定位 1 2 5", [](S s) { s.Positions[1].ball = s.Positions[1].Comster = true; s.RedSelfPosMask[1] = (1u << 1) | (1u << 2) | (1u << 5); }, 27},
        {"红球一 遗漏 0..0", [](S s) { s.Positions[1].ball = s.Positions[1].YL = true; s.RedYLMin[1] = 0; s.RedYLMax[1] = 0; }, 6},
        {"红球三 振幅 2..2", [](S s) { s.Positions[3].ball = s.Positions[3].ZF = true; s.RedZFMin[3] = 2; s.RedZFMax[3] = 2; }, 6},
        {"sub-box under an unticked position", [](S s) { s.Positions[6].position = true; s.RedPosMin[6] = 7; s.RedPosMax[6] = 7; }, 28},
    };
    for (const Case& c : cases) {
        // Each row starts from fresh settings, so conditions never add up from row to row.
        FilterSettings s = baseSettings(t);
        c.set(s);
        EXPECT_EQ(keptStrict(s, t), c.kept) << c.name;
    }
}

// Runs single bets through both passes with one plan. The tolerant pass counts the conditions a
// bet fails; the strict pass only tells kept from failed, and the two must agree on whether that
// count is zero.
TEST(FilterPass, SinglesFromTheEdgeCases)
{
    const DrawTables t = threeDraws();
    // tolerantMark is the number of failed conditions expected for the bet, with 0 for a bet that
    // meets them all.
    struct One {
        const char* name;
        std::function<void(FilterSettings&)> set;
        Bet bet;
        int32_t tolerantMark;
    };
    using S = FilterSettings&;
    const One ones[] = {
        {"恒值号组数 of 1 2 17 20 32 33 is 2", [](S s) { s.Ranges["恒值号组数"] = {2, 2}; },
         bet({1, 2, 17, 20, 32, 33}), 0},
        {"同尾 3 13 23: 3 reds, 3 pairs", [](S s) { s.Ranges["同尾个数"] = {3, 3}; s.Ranges["同尾组数"] = {3, 3}; },
         bet({3, 13, 23, 5, 16, 30}), 0},
        {"自然连号 5 6 7: 3 reds, 2 pairs", [](S s) { s.Ranges["自然连号个数"] = {3, 3}; s.Ranges["自然连号组数"] = {2, 2}; },
         bet({5, 6, 7, 12, 20, 30}), 0},
        {"奇数连号 13 15 17: 3 reds, 2 pairs", [](S s) { s.Ranges["奇数连号个数"] = {3, 3}; s.Ranges["奇数连号组数"] = {2, 2}; },
         bet({2, 4, 12, 13, 15, 17}), 0},
        {"偶数连号 2 4: 2 reds, 1 pair", [](S s) { s.Ranges["偶数连号个数"] = {2, 2}; s.Ranges["偶数连号组数"] = {1, 1}; },
         bet({2, 4, 12, 13, 15, 17}), 0},
        {"自定位 1 2 5 refuses 12", [](S s) { s.Positions[1].ball = s.Positions[1].Comster = true; s.RedSelfPosMask[1] = (1u << 1) | (1u << 2) | (1u << 5); },
         bet({12, 13, 14, 15, 16, 17}), 1},
        {"热号 counts omission 4, not 5", [](S s) { s.Ranges["热号个数"] = {1, 1}; s.LastOmission.fill(9); s.LastOmission[1] = 4; s.LastOmission[2] = 5; },
         bet({1, 2, 20, 21, 22, 23}), 0},
        {"tolerant: 红球一 parity and 定位 and 红球和值 fail: 3",
         [](S s) {
             // Parity and position are two sub-boxes of the same red, yet each adds its own
             // failure. For 2 3 5 6 7 8 the first red is even where odd is wanted, 2 lies outside
             // 1..1, and the sum 31 is above 10, giving 3.
             s.Positions[1].ball = s.Positions[1].oe = s.Positions[1].position = true;
             s.Positions[1].oeItem = 0;
             s.RedPosMin[1] = 1; s.RedPosMax[1] = 1;
             s.Ranges["红球和值"] = {0, 10};
         },
         bet({2, 3, 5, 6, 7, 8}), 3},
        {"a red outside 1..33 is marked 1", [](S) {}, bet({0, 3, 5, 6, 7, 8}), 1},
    };
    for (const One& o : ones) {
        FilterSettings s = baseSettings(t);
        o.set(s);
        // Set after the row's own changes, so each plan here is built with tolerance on, whatever
        // the row does.
        s.Checks.ck_Filter_CanError = true;
        const FilterPlan plan(s, t);
        EXPECT_EQ(FilterTolerant(plan, o.bet), o.tolerantMark) << o.name;
        // The strict pass leaves a passing bet at its start mark and doesn't count failures, so
        // tolerant marks of 1 and 3 both become FilterMarkFailed.
        EXPECT_EQ(FilterStrict(plan, o.bet), o.tolerantMark == 0 ? FilterMarkStrictStart : FilterMarkFailed) << o.name;
    }
}

// A remainder can't be taken by 0, and by 1 it would always be 0. The plan's constructor refuses
// both, so no bet is ever tested with such a divisor.
TEST(FilterPass, DivisorBelowTwoIsRejectedBeforeThePass)
{
    const DrawTables t = threeDraws();
    FilterSettings s = baseSettings(t);
    s.Positions[2].ball = s.Positions[2].div = true;
    s.RedDivisor[2] = 0;
    EXPECT_THROW(FilterPlan(s, t), AppError);
    // Starts over from fresh settings; otherwise the divisor 0 left in position 2 could cause the
    // second throw by itself.
    s = baseSettings(t);
    // Having an entry in Ranges is what switches the condition on. Its bounds can stay at their
    // defaults, because the divisor is rejected before they matter.
    s.Ranges["余数三"] = {};
    s.ResidueDivisor[3] = 1;
    EXPECT_THROW(FilterPlan(s, t), AppError);
}

// The fast metrics of the pass agree with the shared metrics, also for unsorted bets and repeats.
TEST(FilterPass, MetricsAgreeWithTheSharedMetrics)
{
    const DrawTables t = threeDraws();
    // A fixed seed makes the sample repeatable, so a reported mismatch can be reproduced.
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> red(1, 33);
    std::vector<Bet> sample;
    for (int i = 0; i < 1500; ++i) {
        Bet b;
        // The six reds are drawn independently, so a bet may hold the same red more than once.
        for (auto& r : b.reds)
            r = uint8_t(red(rng));
        // Half the bets are sorted and half stay in the order drawn, because spacing between
        // neighbours depends on that order.
        if (i % 2 == 0)
            std::sort(b.reds.begin(), b.reds.end());
        b.blue = 1;
        sample.push_back(b);
    }
    // set narrows one condition to the single value v, and value computes the same metric with the
    // shared function. lo and hi must span the values the metric can take, since a match is only
    // looked for between them.
    struct Metric {
        const char* name;
        int lo, hi;
        std::function<void(FilterSettings&, int)> set;
        std::function<int(const int*)> value;
    };
    // Some ranges start below zero because reds out of order or repeated can push those metrics
    // negative.
    const Metric metrics[] = {
        {"AC", -5, 10, [](FilterSettings& s, int v) { s.Ranges["AC值"] = {v, v}; },
         [](const int* r) { return CalcAC(std::span<const int>(r, 6)); }},
        {"散度一", 0, 33, [](FilterSettings& s, int v) { s.Ranges["号码散度"] = {v, v}; },
         [](const int* r) { return CalcDispersion1(std::span<const int>(r, 6)); }},
        {"散度二", 0, 33, [](FilterSettings& s, int v) { s.Ranges["散度二"] = {v, v}; },
         [](const int* r) { return CalcDispersion2(std::span<const int>(r, 6)); }},
        {"间距和", -33, 33, [](FilterSettings& s, int v) { s.Ranges["间距和值"] = {v, v}; },
         [](const int* r) { return CalcSpaceSum(std::span<const int>(r, 6)); }},
        {"最小间距", -33, 33, [](FilterSettings& s, int v) { s.Ranges["最小间距"] = {v, v}; },
         [](const int* r) { return CalcMinSpace(std::span<const int>(r, 6)); }},
        {"最大间距", 0, 33, [](FilterSettings& s, int v) { s.Ranges["最大间距"] = {v, v}; },
         [](const int* r) { return CalcMaxSpace(std::span<const int>(r, 6)); }},
        {"偏度", 0, 33, [](FilterSettings& s, int v) { s.Ranges["号码偏度"] = {v, v}; },
         [&t](const int* r) { return CalcSetover(t, 0, std::span<const int>(r, 6)); }},
    };
    // With both bounds at v, the pass keeps a bet exactly when its metric equals v. Stepping v
    // through the range thus reads the pass's internal value from outside.
    for (const Metric& m : metrics)
        for (int v = m.lo; v <= m.hi; ++v) {
            FilterSettings s = baseSettings(t);
            m.set(s, v);
            const FilterPlan plan(s, t);
            for (const Bet& b : sample) {
                // Bets store their reds as bytes while the shared metrics take ints, so the reds
                // are copied over in their existing order.
                int r[6];
                for (int k = 0; k < 6; ++k)
                    r[k] = b.reds[size_t(k)];
                // Asserting stops at the first mismatch; a wrong metric could otherwise report up
                // to 1500 bets for each value.
                ASSERT_EQ(FilterStrict(plan, b) != FilterMarkFailed, m.value(r) == v) << m.name << " " << v;
            }
        }
}

// 最多重号 over the real draw history against a plain scan.
TEST(FilterPass, MaxLikeMatchesAPlainScan)
{
    const DrawTables& t = shippedTables();
    // Besides asking for a real history, this covers the indexing below, where the highest row
    // used is 49 * 60 = 2940.
    ASSERT_GT(t.Balls.size(), 3000u);
    FilterSettings s;
    // The entry switches the condition on for the plan. Its bounds play no part, as MaxLike is
    // called directly.
    s.Ranges["最多重号"] = {};
    const FilterPlan plan(s, t);
    std::mt19937 rng(11);
    std::uniform_int_distribution<int> red(1, 33);
    for (int i = 0; i < 2000; ++i) {
        std::array<int, 6> r;
        for (int& x : r)
            x = red(rng);
        // Random bets seldom equal a whole draw, so the first 50 copy every sixtieth one to make
        // sure the full six matches occur. The reds of a draw sit in columns 1 to 6, hence k + 1.
        if (i < 50)   // some bets equal to past draws
            for (int k = 0; k < 6; ++k)
                r[size_t(k)] = t.Balls[size_t(i * 60)][size_t(k + 1)];
        int expect = 0;
        for (const BallRow& d : t.Balls) {
            int same = 0;
            // Counts the draw's reds found in the bet, not the other way round. A draw's reds are
            // distinct, so a red repeated in the bet counts once: six times 5 against a draw
            // holding 5 gives 1.
            for (int k = 1; k <= 6; ++k)
                same += std::find(r.begin(), r.end(), d[size_t(k)]) != r.end();
            expect = std::max(expect, same);
        }
        // Compares the best match over the whole history, which is 6 for the copied draws.
        ASSERT_EQ(plan.MaxLike(r), expect) << i;
    }
}
