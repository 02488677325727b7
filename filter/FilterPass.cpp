#include "filter/FilterPass.h"

#include "draws/Metrics.h"
#include "platform/AppError.h"

#include <algorithm>
#include <bit>
#include <cstdlib>

namespace {

constexpr uint64_t bit(int n) { return uint64_t(1) << n; }

// Set bits of a 64-bit value, inline: the baseline x86-64 target has no population-count
// instruction, and std::popcount becomes a library call there.
inline int bitCount(uint64_t x)
{
    x = x - ((x >> 1) & 0x5555555555555555ull);
    x = (x & 0x3333333333333333ull) + ((x >> 2) & 0x3333333333333333ull);
    x = (x + (x >> 4)) & 0x0F0F0F0F0F0F0F0Full;
    return int((x * 0x0101010101010101ull) >> 56);
}

// Primes up to 31; any other number counts as composite.
constexpr std::array<uint8_t, 34> kPrime = [] {
    std::array<uint8_t, 34> p{};
    for (int n : {2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31})
        p[size_t(n)] = 1;
    return p;
}();

// The end digit of each number 0..33 (a table: no division in the pass).
constexpr std::array<uint8_t, 34> kEnd = [] {
    std::array<uint8_t, 34> e{};
    for (int n = 0; n < 34; ++n)
        e[size_t(n)] = uint8_t(n % 10);
    return e;
}();

// End digits as bit sets.
constexpr uint16_t kHighEnds = 0x3E0;      // 5..9
constexpr uint16_t kLowEnds = 0x01F;       // 0..4
constexpr uint16_t kOddEnds = 0x2AA;       // 1 3 5 7 9
constexpr uint16_t kEvenEnds = 0x155;      // 0 2 4 6 8
constexpr uint16_t kPrimeEnds = 0x0AC;     // 2 3 5 7
constexpr uint16_t kNonPrimeEnds = 0x353;  // 0 1 4 6 8 9

// Binomial coefficients C(n, k) for n <= 33, k <= 6.
constexpr std::array<std::array<uint32_t, 7>, 34> kChoose = [] {
    std::array<std::array<uint32_t, 7>, 34> c{};
    for (int n = 0; n < 34; ++n) {
        c[size_t(n)][0] = 1;
        for (int k = 1; k < 7; ++k)
            c[size_t(n)][size_t(k)] = n == 0 ? 0 : c[size_t(n - 1)][size_t(k - 1)] + c[size_t(n - 1)][size_t(k)];
    }
    return c;
}();

// Sub-sets of six positions grouped by size: kSubsets[k] lists the position masks with k bits.
struct SubsetLists {
    std::array<std::array<uint8_t, 20>, 7> masks{};
    std::array<int, 7> count{};
};
constexpr SubsetLists kSubsets = [] {
    SubsetLists l{};
    for (int m = 1; m < 64; ++m) {
        int k = 0;
        for (int b = 0; b < 6; ++b)
            k += (m >> b) & 1;
        l.masks[size_t(k)][size_t(l.count[size_t(k)]++)] = uint8_t(m);
    }
    return l;
}();

// Rank of the ascending 0-based values v[0] < … < v[k-1] among the k-sets of 0..32.
inline uint32_t subsetRank(const int* v, int k)
{
    uint32_t r = 0;
    for (int i = 0; i < k; ++i)
        r += kChoose[size_t(v[i])][size_t(i + 1)];
    return r;
}

inline bool testBit(const std::vector<uint64_t>& bits, uint32_t i) { return (bits[i >> 6] >> (i & 63)) & 1; }

void requireDivisor(int d, const char* name)
{
    if (d < 2)
        throw AppError(QStringLiteral("过滤条件“%1”的除数或区间数无效！").arg(QString::fromUtf8(name)));
}

}  // namespace

FilterPlan::FilterPlan(const FilterSettings& settings, const DrawTables& tables) : s_(settings)
{
    const FilterChecks& c = s_.Checks;
    if (c.ck_DivRSum)
        requireDivisor(s_.DivRSumDivisor, "余数和值");
    if (c.CK_DivRYLSUM)
        requireDivisor(s_.DivRYLSumDivisor, "余数遗漏和");
    if (c.ck_ComArea || c.ck_comAreaSum || c.ck_ComAreaYLSum) {
        requireDivisor(s_.ZoneCount, "自定义区间");
        if (s_.ZoneCount > 33)
            throw AppError(QStringLiteral("过滤条件“自定义区间”的区间数无效！"));
    }
    static const char* const kResidueNames[4] = {"", "余数一", "余数二", "余数三"};
    const bool residueOn[4] = {false, c.ck_Cdiv1, c.ck_Cdiv2, c.ck_CDiv3};
    for (int j = 1; j <= 3; ++j)
        if (residueOn[j])
            requireDivisor(s_.ResidueDivisor[size_t(j)], kResidueNames[j]);
    static const char* const kPositionNames[7] = {"", "红球一", "红球二", "红球三", "红球四", "红球五", "红球六"};
    for (int k = 1; k <= 6; ++k)
        if (s_.Positions[size_t(k)].ball && s_.Positions[size_t(k)].div)
            requireDivisor(s_.RedDivisor[size_t(k)], kPositionNames[k]);

    // The latest draw.
    if (!tables.Balls.empty()) {
        const BallRow& last = tables.Balls.back();
        for (int k = 0; k < 6; ++k)
            latestReds_[size_t(k)] = last[size_t(k + 1)];
        haveLatest_ = true;
    }

    for (int r = 1; r <= 33; ++r) {
        const size_t i = size_t(r);
        const int om = s_.LastOmission[i];
        omissionZero_[i] = om == 0;
        hot_[i] = om >= 0 && om <= 4;
        selfYL_[i] = om == s_.SelfYLValue;
        cfilter1_[i] = om < s_.CFilter1Issues;
        bool neighbour = false;
        for (int k = 1; k <= 6; ++k)
            if (r == s_.LastReds[size_t(k)] - 1 || r == s_.LastReds[size_t(k)] + 1)
                neighbour = true;
        xbh_[i] = neighbour;
        int d = 33;
        if (haveLatest_)
            for (int L : latestReds_)
                d = std::min(d, std::abs(r - L));
        skew_[i] = uint8_t(d);
        if (c.ck_DivRSum)
            divRem_[i] = uint8_t(r % s_.DivRSumDivisor);
        if (c.CK_DivRYLSUM) {
            divYLClass_[i] = uint8_t(r % s_.DivRYLSumDivisor);
            divYLOmission_[i] = s_.ResidueOmission[divYLClass_[i]];
        }
        if (c.ck_ComArea || c.ck_comAreaSum || c.ck_ComAreaYLSum) {
            zone_[i] = uint8_t(GetAreaNo(33, r, s_.ZoneCount));
            const size_t z = zone_[i];
            zoneOmission_[i] = z < s_.ZoneOmission.size() ? s_.ZoneOmission[z] : 0;
        }
        for (int j = 1; j <= 3; ++j)
            if (residueOn[j])
                residueHit_[size_t(j)][i] = r % s_.ResidueDivisor[size_t(j)] == s_.ResidueValue[size_t(j)];
        for (int k = 1; k <= 6; ++k)
            if (s_.Positions[size_t(k)].ball && s_.Positions[size_t(k)].div)
                positionDivHit_[size_t(k)][i] = r % s_.RedDivisor[size_t(k)] == s_.RedRemainder[size_t(k)];
    }
    for (int d : s_.ComEndsList)
        if (d >= 0 && d <= 9)
            comEndsMask_ |= uint16_t(1u << d);

    if (c.ck_maxLike) {
        for (int k = 1; k <= 6; ++k)
            subsetBits_[size_t(k)].assign((kChoose[33][size_t(k)] + 63) / 64, 0);
        for (const BallRow& draw : tables.Balls) {
            uint64_t m = 0;
            bool regular = true;
            for (int k = 1; k <= 6; ++k) {
                const int r = draw[size_t(k)];
                if (r < 1 || r > 33 || (m & bit(r)))
                    regular = false;
                else
                    m |= bit(r);
            }
            if (!regular) {
                irregularDraws_.push_back(draw);
                continue;
            }
            int v[6];
            int n = 0;
            for (uint64_t x = m; x; x &= x - 1)
                v[n++] = std::countr_zero(x) - 1;
            for (int k = 1; k <= 6; ++k)
                for (int s = 0; s < kSubsets.count[size_t(k)]; ++s) {
                    const uint8_t pm = kSubsets.masks[size_t(k)][size_t(s)];
                    int sub[6];
                    int q = 0;
                    for (int b = 0; b < 6; ++b)
                        if (pm & (1 << b))
                            sub[q++] = v[b];
                    const uint32_t rank = subsetRank(sub, k);
                    subsetBits_[size_t(k)][rank >> 6] |= bit(int(rank & 63));
                }
        }
    }
}

int FilterPlan::CalcSkew(const std::array<int, 6>& reds) const
{
    int skew = 0;
    for (int r : reds) {
        int d = 33;
        if (r >= 1 && r <= 33)
            d = skew_[size_t(r)];
        else if (haveLatest_)
            for (int L : latestReds_)
                d = std::min(d, std::abs(r - L));
        skew = std::max(skew, d);
    }
    return skew;
}

int FilterPlan::MaxLike(const std::array<int, 6>& reds) const
{
    uint64_t m = 0;
    for (int r : reds)
        if (r >= 1 && r <= 33)
            m |= bit(r);
    int v[6];
    int n = 0;
    for (uint64_t x = m; x; x &= x - 1)
        v[n++] = std::countr_zero(x) - 1;
    int best = 0;
    for (int k = n; k >= 1 && best == 0; --k) {
        const std::vector<uint64_t>& bits = subsetBits_[size_t(k)];
        if (bits.empty())
            continue;
        for (int s = 0; s < kSubsets.count[size_t(k)]; ++s) {
            const uint8_t pm = kSubsets.masks[size_t(k)][size_t(s)];
            if (pm >> n)
                continue;   // uses a position beyond the bet's distinct reds
            int sub[6];
            int q = 0;
            for (int b = 0; b < n; ++b)
                if (pm & (1 << b))
                    sub[q++] = v[b];
            if (testBit(bits, subsetRank(sub, k))) {
                best = k;
                break;
            }
        }
    }
    for (const BallRow& draw : irregularDraws_) {
        if (best == 6)
            break;
        int same = 0;
        for (int k = 1; k <= 6; ++k) {
            const int r = draw[size_t(k)];
            if (r >= 1 && r <= 33 && (m & bit(r)))
                ++same;
        }
        best = std::max(best, same);
    }
    return best;
}

template <bool Tolerant>
int32_t RunPass(const FilterPlan& plan, const Bet& bet)
{
    const FilterSettings& s = plan.s_;
    const FilterChecks& c = s.Checks;
    int r[6];
    for (int k = 0; k < 6; ++k) {
        r[k] = bet.reds[size_t(k)];
        if (r[k] < 1 || r[k] > 33)
            return FilterMarkFailed;
    }
    int32_t fails = 0;
#define FAIL()                                  \
    do {                                        \
        if constexpr (!Tolerant)                \
            return FilterMarkFailed;            \
        else                                    \
            ++fails;                            \
    } while (0)
#define RANGE(v, lo, hi)                        \
    do {                                        \
        const int32_t v_ = (v);                 \
        if (v_ < (lo) || v_ > (hi))             \
            FAIL();                             \
    } while (0)
#define COUNT6(table) (int((table)[size_t(r[0])]) + (table)[size_t(r[1])] + (table)[size_t(r[2])] + \
                       (table)[size_t(r[3])] + (table)[size_t(r[4])] + (table)[size_t(r[5])])

    // 1–6: the red positions, each sub-test a test of its own.
    for (int k = 1; k <= 6; ++k) {
        const FilterPositionChecks& p = s.Positions[size_t(k)];
        if (!p.ball)
            continue;
        const int v = r[k - 1];
        if (p.prime) {
            const bool prime = kPrime[size_t(v)];
            if (p.primeItem == 0 ? !prime : prime)
                FAIL();
        }
        if (p.oe) {
            const bool odd = v & 1;
            if (p.oeItem == 0 ? !odd : odd)
                FAIL();
        }
        if (p.div && plan.positionDivHit_[size_t(k)][size_t(v)])
            FAIL();
        if (p.position)
            RANGE(v, s.RedPosMin[size_t(k)], s.RedPosMax[size_t(k)]);
        if (p.ZF)
            RANGE(std::abs(v - s.LastReds[size_t(k)]), s.RedZFMin[size_t(k)], s.RedZFMax[size_t(k)]);
        if (p.YL)
            RANGE(s.LastOmission[size_t(v)], s.RedYLMin[size_t(k)], s.RedYLMax[size_t(k)]);
        if (p.Comster && !(s.RedSelfPosMask[size_t(k)] & bit(v)))
            FAIL();
    }

    uint16_t ends = 0;
    for (int k = 0; k < 6; ++k)
        ends |= uint16_t(1u << kEnd[size_t(r[k])]);

    if (c.ck_zfSum) {   // 7
        int v = 0;
        for (int k = 0; k < 6; ++k)
            v += std::abs(r[k] - s.LastReds[size_t(k + 1)]);
        RANGE(v, s.ZfSumMin, s.ZfSumMax);
    }
    if (c.ck_sum16)   // 8
        RANGE(r[0] + r[5], s.Sum16Min, s.Sum16Max);
    if (c.ck_DivRSum)   // 9
        RANGE(COUNT6(plan.divRem_), s.DivRSumMin, s.DivRSumMax);
    if (c.CK_DivRYLSUM) {   // 10: each residue class once
        uint64_t seen = 0;
        int v = 0;
        for (int k = 0; k < 6; ++k) {
            const int cls = plan.divYLClass_[size_t(r[k])];
            if (!(seen & bit(cls))) {
                seen |= bit(cls);
                v += plan.divYLOmission_[size_t(r[k])];
            }
        }
        RANGE(v, s.DivRYLSumMin, s.DivRYLSumMax);
    }
    if (c.ck_Sum)   // 11
        RANGE(r[0] + r[1] + r[2] + r[3] + r[4] + r[5], s.SumMin, s.SumMax);
    if (c.ck_comAreaSum)   // 12
        RANGE(COUNT6(plan.zone_), s.ComAreaSumMin, s.ComAreaSumMax);
    if (c.ck_ComAreaYLSum) {   // 13: each zone once
        uint64_t seen = 0;
        int v = 0;
        for (int k = 0; k < 6; ++k) {
            const int z = plan.zone_[size_t(r[k])];
            if (!(seen & bit(z))) {
                seen |= bit(z);
                v += plan.zoneOmission_[size_t(r[k])];
            }
        }
        RANGE(v, s.ComAreaYLSumMin, s.ComAreaYLSumMax);
    }
    if (c.ck_endSum)   // 14
        RANGE(COUNT6(kEnd), s.EndSumMin, s.EndSumMax);
    if (c.ck_OpenEnds)   // 15
        RANGE(bitCount(ends), s.OpenEndsMin, s.OpenEndsMax);
    if (c.ck_filter_ComEnds)   // 16
        RANGE(bitCount(uint16_t(ends & plan.comEndsMask_)), s.ComEndsMin, s.ComEndsMax);
    if (c.ck_Hends)   // 17
        RANGE(bitCount(uint16_t(ends & kHighEnds)), s.HEndsMin, s.HEndsMax);
    if (c.ck_Lends)   // 18
        RANGE(bitCount(uint16_t(ends & kLowEnds)), s.LEndsMin, s.LEndsMax);
    if (c.ck_Oends)   // 19
        RANGE(bitCount(uint16_t(ends & kOddEnds)), s.OEndsMin, s.OEndsMax);
    if (c.ck_Eends)   // 20
        RANGE(bitCount(uint16_t(ends & kEvenEnds)), s.EEndsMin, s.EEndsMax);
    if (c.ck_Pends)   // 21
        RANGE(bitCount(uint16_t(ends & kPrimeEnds)), s.PEndsMin, s.PEndsMax);
    if (c.ck_NPends)   // 22
        RANGE(bitCount(uint16_t(ends & kNonPrimeEnds)), s.NPEndsMin, s.NPEndsMax);
    if (c.ck_LikePerTerm)   // 23
        RANGE(COUNT6(plan.omissionZero_), s.LikePerTermMin, s.LikePerTermMax);
    if (c.ck_xbh)   // 24
        RANGE(COUNT6(plan.xbh_), s.XbhMin, s.XbhMax);
    if (c.ck_Constants) {   // 25: a red joins at most one pair summing to 34
        bool used[6] = {};
        int v = 0;
        for (int i = 0; i < 5; ++i)
            for (int j = i + 1; j < 6; ++j)
                if (r[i] + r[j] == 34 && !used[i] && !used[j]) {
                    used[i] = used[j] = true;
                    ++v;
                }
        RANGE(v, s.ConstantsMin, s.ConstantsMax);
    }
    // 26–33, 47–51, 63–67, 74–78, 84–87: the scheme, group and list conditions. They are tested
    // together here; the order of the tests changes no mark.
    if (s.Schemes.any) {
        const uint8_t u[6] = {uint8_t(r[0]), uint8_t(r[1]), uint8_t(r[2]), uint8_t(r[3]), uint8_t(r[4]), uint8_t(r[5])};
        const int f = SchemeConditionFailures(s.Schemes, u, Tolerant);
        if (f > 0) {
            if constexpr (!Tolerant)
                return FilterMarkFailed;
            else
                fails += f;
        }
    }
    if (c.ck_Odd)   // 34
        RANGE((r[0] & 1) + (r[1] & 1) + (r[2] & 1) + (r[3] & 1) + (r[4] & 1) + (r[5] & 1), s.OddMin, s.OddMax);
    if (c.ck_Even)   // 35
        RANGE(6 - ((r[0] & 1) + (r[1] & 1) + (r[2] & 1) + (r[3] & 1) + (r[4] & 1) + (r[5] & 1)), s.EvenMin, s.EvenMax);
    if (c.ck_OddSum || c.ck_EvenSum) {   // 36, 37
        int odd = 0, even = 0;
        for (int k = 0; k < 6; ++k)
            (r[k] & 1 ? odd : even) += r[k];
        if (c.ck_OddSum)
            RANGE(odd, s.OddSumMin, s.OddSumMax);
        if (c.ck_EvenSum)
            RANGE(even, s.EvenSumMin, s.EvenSumMax);
    }
    if (c.ck_Cdiv1)   // 38
        RANGE(COUNT6(plan.residueHit_[1]), s.ResidueCountMin[1], s.ResidueCountMax[1]);
    if (c.ck_Cdiv2)   // 39
        RANGE(COUNT6(plan.residueHit_[2]), s.ResidueCountMin[2], s.ResidueCountMax[2]);
    if (c.ck_CDiv3)   // 40
        RANGE(COUNT6(plan.residueHit_[3]), s.ResidueCountMin[3], s.ResidueCountMax[3]);
    if (c.ck_Comends) {   // 41
        int v = 0;
        for (int k = 0; k < 6; ++k)
            v += kEnd[size_t(r[k])] == s.ComendsDigit;
        RANGE(v, s.ComendsMin, s.ComendsMax);
    }
    if (c.ck_small || c.ck_big) {   // 42, 43
        int small = 0;
        for (int k = 0; k < 6; ++k)
            small += r[k] <= 16;
        if (c.ck_small)
            RANGE(small, s.SmallMin, s.SmallMax);
        if (c.ck_big)
            RANGE(6 - small, s.BigMin, s.BigMax);
    }
    if (c.ck_area1 || c.ck_area2 || c.ck_area3) {   // 44–46
        int a1 = 0, a3 = 0;
        for (int k = 0; k < 6; ++k) {
            a1 += r[k] <= 11;
            a3 += r[k] >= 23;
        }
        if (c.ck_area1)
            RANGE(a1, s.Area1Min, s.Area1Max);
        if (c.ck_area2)
            RANGE(6 - a1 - a3, s.Area2Min, s.Area2Max);
        if (c.ck_area3)
            RANGE(a3, s.Area3Min, s.Area3Max);
    }
    if (c.ck_ComArea) {   // 52
        int v = 0;
        for (int k = 0; k < 6; ++k)
            v += plan.zone_[size_t(r[k])] == s.ZoneIndex;
        RANGE(v, s.ZoneHitMin, s.ZoneHitMax);
    }
    if (c.ck_Prime || c.ck_primeSum) {   // 53, 54
        int n = 0, sum = 0;
        for (int k = 0; k < 6; ++k)
            if (kPrime[size_t(r[k])]) {
                ++n;
                sum += r[k];
            }
        if (c.ck_Prime)
            RANGE(n, s.PrimeMin, s.PrimeMax);
        if (c.ck_primeSum)
            RANGE(sum, s.PrimeSumMin, s.PrimeSumMax);
    }
    if (c.ck_link || c.ck_link2 || c.ck_Oddlink || c.ck_Oddlink2 || c.ck_EvenLink || c.ck_EvenLink2 ||
        c.ck_likeEnd || c.ck_likeEnd2) {   // 55–62: flags per position, and pair counts
        // Only the pair statistics of ticked conditions are gathered.
        const bool links = c.ck_link || c.ck_link2 || c.ck_Oddlink || c.ck_Oddlink2 || c.ck_EvenLink || c.ck_EvenLink2;
        const bool sameEnds = c.ck_likeEnd || c.ck_likeEnd2;
        unsigned linkF = 0, oddF = 0, evenF = 0, endF = 0;
        int link2 = 0, odd2 = 0, even2 = 0, end2 = 0;
        for (int i = 0; i < 5; ++i)
            for (int j = i + 1; j < 6; ++j) {
                const unsigned both = (1u << i) | (1u << j);
                if (links) {
                    const int d = std::abs(r[i] - r[j]);
                    if (d == 1) {
                        linkF |= both;
                        ++link2;
                    } else if (d == 2) {
                        if (r[i] & 1) {
                            oddF |= both;
                            ++odd2;
                        } else {
                            evenF |= both;
                            ++even2;
                        }
                    }
                }
                if (sameEnds && kEnd[size_t(r[i])] == kEnd[size_t(r[j])]) {
                    endF |= both;
                    ++end2;
                }
            }
        if (c.ck_link)
            RANGE(bitCount(linkF), s.LinkMin, s.LinkMax);
        if (c.ck_link2)
            RANGE(link2, s.Link2Min, s.Link2Max);
        if (c.ck_Oddlink)
            RANGE(bitCount(oddF), s.OddLinkMin, s.OddLinkMax);
        if (c.ck_Oddlink2)
            RANGE(odd2, s.OddLink2Min, s.OddLink2Max);
        if (c.ck_EvenLink)
            RANGE(bitCount(evenF), s.EvenLinkMin, s.EvenLinkMax);
        if (c.ck_EvenLink2)
            RANGE(even2, s.EvenLink2Min, s.EvenLink2Max);
        if (c.ck_likeEnd)
            RANGE(bitCount(endF), s.LikeEndMin, s.LikeEndMax);
        if (c.ck_likeEnd2)
            RANGE(end2, s.LikeEnd2Min, s.LikeEnd2Max);
    }
    if (c.ck_AC) {   // 68: distinct pair differences − 5
        uint64_t diffs = 0;
        for (int i = 0; i < 5; ++i)
            for (int j = i + 1; j < 6; ++j)
                diffs |= bit(std::abs(r[j] - r[i]));
        RANGE(bitCount(diffs) - 5, s.ACMin, s.ACMax);
    }
    if (c.ck_dispersive || c.ck_dispersive2) {   // 69, 70
        uint64_t m = 0;
        for (int k = 0; k < 6; ++k)
            m |= bit(r[k]);
        if (c.ck_dispersive) {
            // The farthest number 1..33 from its nearest red: the ends, or half of the widest gap.
            const int lo = std::countr_zero(m), hi = 63 - std::countl_zero(m);
            int v = std::max(lo - 1, 33 - hi);
            int prev = lo;
            for (uint64_t x = m & (m - 1); x; x &= x - 1) {
                const int n = std::countr_zero(x);
                v = std::max(v, (n - prev) >> 1);   // n > prev: a shift, no division
                prev = n;
            }
            RANGE(v, s.DispersiveMin, s.DispersiveMax);
        }
        if (c.ck_dispersive2) {
            int v = 0;
            for (int i = 0; i < 6; ++i) {
                int near = 33;
                for (int j = 0; j < 6; ++j)
                    if (j != i)
                        near = std::min(near, std::abs(r[j] - r[i]));
                v = std::max(v, near);
            }
            RANGE(v, s.Dispersive2Min, s.Dispersive2Max);
        }
    }
    if (c.ck_Space)   // 71
        RANGE(r[5] - r[0], s.SpaceMin, s.SpaceMax);
    if (c.ck_MinSpace || c.ck_MaxSpace) {   // 72, 73: in line order
        int mn = 33, mx = 0;
        for (int k = 1; k < 6; ++k) {
            mn = std::min(mn, r[k] - r[k - 1]);
            mx = std::max(mx, r[k] - r[k - 1]);
        }
        if (c.ck_MinSpace)
            RANGE(mn, s.MinSpaceMin, s.MinSpaceMax);
        if (c.ck_MaxSpace)
            RANGE(mx, s.MaxSpaceMin, s.MaxSpaceMax);
    }
    if (c.ck_selfYL)   // 79
        RANGE(COUNT6(plan.selfYL_), s.SelfYLMin, s.SelfYLMax);
    if (c.ck_Hot)   // 80
        RANGE(COUNT6(plan.hot_), s.HotMin, s.HotMax);
    if (c.CK_HCall) {   // 81
        int v = 0;
        for (int k = 0; k < 6; ++k)
            v += s.LastOmission[size_t(r[k])];
        RANGE(v, s.HCallMin, s.HCallMax);
    }
    if (c.ck_setOver) {   // 82
        int v = 0;
        for (int k = 0; k < 6; ++k)
            v = std::max(v, int(plan.skew_[size_t(r[k])]));
        RANGE(v, s.SetOverMin, s.SetOverMax);
    }
    if (c.ck_CFilter1)   // 83
        RANGE(COUNT6(plan.cfilter1_), s.CFilter1Min, s.CFilter1Max);
    if (c.ck_maxLike)   // 88
        RANGE(plan.MaxLike({r[0], r[1], r[2], r[3], r[4], r[5]}), s.MaxLikeMin, s.MaxLikeMax);
#undef COUNT6
#undef RANGE
#undef FAIL
    if constexpr (Tolerant)
        return fails;
    else
        return FilterMarkStrictStart;
}

int32_t FilterStrict(const FilterPlan& plan, const Bet& bet) { return RunPass<false>(plan, bet); }
int32_t FilterTolerant(const FilterPlan& plan, const Bet& bet) { return RunPass<true>(plan, bet); }

// ---- marks by red combination ------------------------------------------------------------

FilterVerdicts::FilterVerdicts(std::function<int32_t(const Bet&)> test)
    : test_(std::move(test)), table_(new std::atomic<uint8_t>[kChoose[33][6]]())
{
    static_assert(Last + 1 == kChoose[33][6]);
    for (int k = 0; k < 6; ++k)
        for (int red = 1; red <= 33; ++red)
            rankPart_[size_t(k)][size_t(red)] = kChoose[size_t(33 - red)][size_t(6 - k)];
}

int32_t FilterVerdicts::pass(const Bet& bet) const
{
    return test_(bet);
}

int32_t FilterVerdicts::learn(const Bet& bet, uint32_t rank) const
{
    const int32_t m = pass(bet);
    // Two workers may meet the same combination at once; both store the same value.
    if (m >= 0 && m < 255)
        table_[rank].store(uint8_t(m + 1), std::memory_order_relaxed);
    return m;
}
