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

int keptStrict(const FilterSettings& s, const DrawTables& t)
{
    const FilterPlan plan(s, t);
    int kept = 0;
    for (const Bet& b : bets28())
        kept += FilterStrict(plan, b) != FilterMarkFailed;
    return kept;
}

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
    const Case cases[] = {
        {"no condition", [](S) {}, 28},
        {"红球和值 30..36", [](S s) { s.Checks.ck_Sum = true; s.SumMin = 30; s.SumMax = 36; }, 6},
        {"奇数个数 3..3", [](S s) { s.Checks.ck_Odd = true; s.OddMin = 3; s.OddMax = 3; }, 16},
        {"偶数个数 4..4", [](S s) { s.Checks.ck_Even = true; s.EvenMin = 4; s.EvenMax = 4; }, 6},
        {"首尾和值 9..9", [](S s) { s.Checks.ck_sum16 = true; s.Sum16Min = 9; s.Sum16Max = 9; }, 16},
        {"小区个数 6..6", [](S s) { s.Checks.ck_small = true; s.SmallMin = 6; s.SmallMax = 6; }, 28},
        {"大区个数 1..6", [](S s) { s.Checks.ck_big = true; s.BigMin = 1; s.BigMax = 6; }, 0},
        {"质数个数 4..4", [](S s) { s.Checks.ck_Prime = true; s.PrimeMin = 4; s.PrimeMax = 4; }, 6},
        {"自然连号组数 5..5", [](S s) { s.Checks.ck_link2 = true; s.Link2Min = 5; s.Link2Max = 5; }, 3},
        {"自然连号个数 6..6", [](S s) { s.Checks.ck_link = true; s.LinkMin = 6; s.LinkMax = 6; }, 13},
        {"重号个数 4..4", [](S s) { s.Checks.ck_LikePerTerm = true; s.LikePerTermMin = 4; s.LikePerTermMax = 4; }, 6},
        {"斜边号个数 6..6", [](S s) { s.Checks.ck_xbh = true; s.XbhMin = 6; s.XbhMax = 6; }, 1},
        {"热号个数 6..6", [](S s) { s.Checks.ck_Hot = true; s.HotMin = 6; s.HotMax = 6; }, 28},
        {"总间隔 7..7", [](S s) { s.Checks.CK_HCall = true; s.HCallMin = 7; s.HCallMax = 7; }, 6},
        {"号码偏度 0..0", [](S s) { s.Checks.ck_setOver = true; s.SetOverMin = 0; s.SetOverMax = 0; }, 0},
        {"号码偏度 1..1", [](S s) { s.Checks.ck_setOver = true; s.SetOverMin = 1; s.SetOverMax = 1; }, 28},
        {"尾数个数 6..6", [](S s) { s.Checks.ck_OpenEnds = true; s.OpenEndsMin = 6; s.OpenEndsMax = 6; }, 28},
        {"高尾个数 4..4", [](S s) { s.Checks.ck_Hends = true; s.HEndsMin = 4; s.HEndsMax = 4; }, 6},
        {"自定义尾数个数 {1,2} 2..2", [](S s) { s.Checks.ck_filter_ComEnds = true; s.ComEndsList = {1, 2}; s.ComEndsMin = 2; s.ComEndsMax = 2; }, 15},
        {"自定义尾数 8 0..0", [](S s) { s.Checks.ck_Comends = true; s.ComendsDigit = 8; s.ComendsMin = 0; s.ComendsMax = 0; }, 7},
        {"尾数和值 30..36", [](S s) { s.Checks.ck_endSum = true; s.EndSumMin = 30; s.EndSumMax = 36; }, 6},
        {"同尾个数 0..0", [](S s) { s.Checks.ck_likeEnd = true; s.LikeEndMin = 0; s.LikeEndMax = 0; }, 28},
        {"恒值号组数 1..2", [](S s) { s.Checks.ck_Constants = true; s.ConstantsMin = 1; s.ConstantsMax = 2; }, 0},
        {"多期重号 1期 4..4", [](S s) { s.Checks.ck_CFilter1 = true; s.CFilter1Issues = 1; s.CFilter1Min = 4; s.CFilter1Max = 4; }, 6},
        {"自定遗漏值 2 3..3", [](S s) { s.Checks.ck_selfYL = true; s.SelfYLValue = 2; s.SelfYLMin = 3; s.SelfYLMax = 3; }, 10},
        {"余数一 除3余0 2..2", [](S s) { s.Checks.ck_Cdiv1 = true; s.ResidueDivisor[1] = 3; s.ResidueValue[1] = 0; s.ResidueCountMin[1] = 2; s.ResidueCountMax[1] = 2; }, 15},
        {"余数和值 除2 3..3", [](S s) { s.Checks.ck_DivRSum = true; s.DivRSumDivisor = 2; s.DivRSumMin = 3; s.DivRSumMax = 3; }, 16},
        {"自定义区间 8区 第1区 4..4", [](S s) { s.Checks.ck_ComArea = true; s.ZoneCount = 8; s.ZoneIndex = 1; s.ZoneHitMin = 4; s.ZoneHitMax = 4; }, 6},
        {"区间和值 8区 8..8", [](S s) { s.Checks.ck_comAreaSum = true; s.ZoneCount = 8; s.ComAreaSumMin = 8; s.ComAreaSumMax = 8; }, 6},
        {"最多重号 6..6", [](S s) { s.Checks.ck_maxLike = true; s.MaxLikeMin = 6; s.MaxLikeMax = 6; }, 1},
        {"最多重号 5..5", [](S s) { s.Checks.ck_maxLike = true; s.MaxLikeMin = 5; s.MaxLikeMax = 5; }, 12},
        {"min > max removes all", [](S s) { s.Checks.ck_Sum = true; s.SumMin = 36; s.SumMax = 30; }, 0},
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
        FilterSettings s = baseSettings(t);
        c.set(s);
        EXPECT_EQ(keptStrict(s, t), c.kept) << c.name;
    }
}

TEST(FilterPass, SinglesFromTheEdgeCases)
{
    const DrawTables t = threeDraws();
    struct One {
        const char* name;
        std::function<void(FilterSettings&)> set;
        Bet bet;
        int32_t tolerantMark;
    };
    using S = FilterSettings&;
    const One ones[] = {
        {"恒值号组数 of 1 2 17 20 32 33 is 2", [](S s) { s.Checks.ck_Constants = true; s.ConstantsMin = 2; s.ConstantsMax = 2; },
         bet({1, 2, 17, 20, 32, 33}), 0},
        {"同尾 3 13 23: 3 reds, 3 pairs", [](S s) { s.Checks.ck_likeEnd = s.Checks.ck_likeEnd2 = true; s.LikeEndMin = s.LikeEndMax = 3; s.LikeEnd2Min = s.LikeEnd2Max = 3; },
         bet({3, 13, 23, 5, 16, 30}), 0},
        {"自然连号 5 6 7: 3 reds, 2 pairs", [](S s) { s.Checks.ck_link = s.Checks.ck_link2 = true; s.LinkMin = s.LinkMax = 3; s.Link2Min = s.Link2Max = 2; },
         bet({5, 6, 7, 12, 20, 30}), 0},
        {"奇数连号 13 15 17: 3 reds, 2 pairs", [](S s) { s.Checks.ck_Oddlink = s.Checks.ck_Oddlink2 = true; s.OddLinkMin = s.OddLinkMax = 3; s.OddLink2Min = s.OddLink2Max = 2; },
         bet({2, 4, 12, 13, 15, 17}), 0},
        {"偶数连号 2 4: 2 reds, 1 pair", [](S s) { s.Checks.ck_EvenLink = s.Checks.ck_EvenLink2 = true; s.EvenLinkMin = s.EvenLinkMax = 2; s.EvenLink2Min = s.EvenLink2Max = 1; },
         bet({2, 4, 12, 13, 15, 17}), 0},
        {"自定位 1 2 5 refuses 12", [](S s) { s.Positions[1].ball = s.Positions[1].Comster = true; s.RedSelfPosMask[1] = (1u << 1) | (1u << 2) | (1u << 5); },
         bet({12, 13, 14, 15, 16, 17}), 1},
        {"热号 counts omission 4, not 5", [](S s) { s.Checks.ck_Hot = true; s.HotMin = s.HotMax = 1; s.LastOmission.fill(9); s.LastOmission[1] = 4; s.LastOmission[2] = 5; },
         bet({1, 2, 20, 21, 22, 23}), 0},
        {"tolerant: 红球一 parity and 定位 and 红球和值 fail: 3",
         [](S s) {
             s.Positions[1].ball = s.Positions[1].oe = s.Positions[1].position = true;
             s.Positions[1].oeItem = 0;
             s.RedPosMin[1] = 1; s.RedPosMax[1] = 1;
             s.Checks.ck_Sum = true; s.SumMin = 0; s.SumMax = 10;
         },
         bet({2, 3, 5, 6, 7, 8}), 3},
        {"a red outside 1..33 is marked 1", [](S) {}, bet({0, 3, 5, 6, 7, 8}), 1},
    };
    for (const One& o : ones) {
        FilterSettings s = baseSettings(t);
        o.set(s);
        s.Checks.ck_Filter_CanError = true;
        const FilterPlan plan(s, t);
        EXPECT_EQ(FilterTolerant(plan, o.bet), o.tolerantMark) << o.name;
        EXPECT_EQ(FilterStrict(plan, o.bet), o.tolerantMark == 0 ? FilterMarkStrictStart : FilterMarkFailed) << o.name;
    }
}

TEST(FilterPass, DivisorBelowTwoIsRejectedBeforeThePass)
{
    const DrawTables t = threeDraws();
    FilterSettings s = baseSettings(t);
    s.Positions[2].ball = s.Positions[2].div = true;
    s.RedDivisor[2] = 0;
    EXPECT_THROW(FilterPlan(s, t), AppError);
    s = baseSettings(t);
    s.Checks.ck_CDiv3 = true;
    s.ResidueDivisor[3] = 1;
    EXPECT_THROW(FilterPlan(s, t), AppError);
}

// The fast metrics of the pass agree with the shared metrics, also for unsorted bets and repeats.
TEST(FilterPass, MetricsAgreeWithTheSharedMetrics)
{
    const DrawTables t = threeDraws();
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> red(1, 33);
    std::vector<Bet> sample;
    for (int i = 0; i < 1500; ++i) {
        Bet b;
        for (auto& r : b.reds)
            r = uint8_t(red(rng));
        if (i % 2 == 0)
            std::sort(b.reds.begin(), b.reds.end());
        b.blue = 1;
        sample.push_back(b);
    }
    struct Metric {
        const char* name;
        int lo, hi;
        std::function<void(FilterSettings&, int)> set;
        std::function<int(const int*)> value;
    };
    const Metric metrics[] = {
        {"AC", -5, 10, [](FilterSettings& s, int v) { s.Checks.ck_AC = true; s.ACMin = s.ACMax = v; },
         [](const int* r) { return CalcAC(std::span<const int>(r, 6)); }},
        {"散度一", 0, 33, [](FilterSettings& s, int v) { s.Checks.ck_dispersive = true; s.DispersiveMin = s.DispersiveMax = v; },
         [](const int* r) { return CalcDispersion1(std::span<const int>(r, 6)); }},
        {"散度二", 0, 33, [](FilterSettings& s, int v) { s.Checks.ck_dispersive2 = true; s.Dispersive2Min = s.Dispersive2Max = v; },
         [](const int* r) { return CalcDispersion2(std::span<const int>(r, 6)); }},
        {"间距和", -33, 33, [](FilterSettings& s, int v) { s.Checks.ck_Space = true; s.SpaceMin = s.SpaceMax = v; },
         [](const int* r) { return CalcSpaceSum(std::span<const int>(r, 6)); }},
        {"最小间距", -33, 33, [](FilterSettings& s, int v) { s.Checks.ck_MinSpace = true; s.MinSpaceMin = s.MinSpaceMax = v; },
         [](const int* r) { return CalcMinSpace(std::span<const int>(r, 6)); }},
        {"最大间距", 0, 33, [](FilterSettings& s, int v) { s.Checks.ck_MaxSpace = true; s.MaxSpaceMin = s.MaxSpaceMax = v; },
         [](const int* r) { return CalcMaxSpace(std::span<const int>(r, 6)); }},
        {"偏度", 0, 33, [](FilterSettings& s, int v) { s.Checks.ck_setOver = true; s.SetOverMin = s.SetOverMax = v; },
         [&t](const int* r) { return CalcSetover(t, 0, std::span<const int>(r, 6)); }},
    };
    for (const Metric& m : metrics)
        for (int v = m.lo; v <= m.hi; ++v) {
            FilterSettings s = baseSettings(t);
            m.set(s, v);
            const FilterPlan plan(s, t);
            for (const Bet& b : sample) {
                int r[6];
                for (int k = 0; k < 6; ++k)
                    r[k] = b.reds[size_t(k)];
                ASSERT_EQ(FilterStrict(plan, b) != FilterMarkFailed, m.value(r) == v) << m.name << " " << v;
            }
        }
}

// 最多重号 over the real draw history against a plain scan.
TEST(FilterPass, MaxLikeMatchesAPlainScan)
{
    const DrawTables& t = shippedTables();
    ASSERT_GT(t.Balls.size(), 3000u);
    FilterSettings s;
    s.Checks.ck_maxLike = true;
    const FilterPlan plan(s, t);
    std::mt19937 rng(11);
    std::uniform_int_distribution<int> red(1, 33);
    for (int i = 0; i < 2000; ++i) {
        std::array<int, 6> r;
        for (int& x : r)
            x = red(rng);
        if (i < 50)   // some bets equal to past draws
            for (int k = 0; k < 6; ++k)
                r[size_t(k)] = t.Balls[size_t(i * 60)][size_t(k + 1)];
        int expect = 0;
        for (const BallRow& d : t.Balls) {
            int same = 0;
            for (int k = 1; k <= 6; ++k)
                same += std::find(r.begin(), r.end(), d[size_t(k)]) != r.end();
            expect = std::max(expect, same);
        }
        ASSERT_EQ(plan.MaxLike(r), expect) << i;
    }
}
