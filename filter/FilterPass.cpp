/*
 * Tests bets of six reds against the ticked filter conditions, after turning the settings and past
 * draws into lookup tables once. The FilterPlan constructor checks divisors first, then compiles
 * the range conditions and fills a table entry per red, so that testing a bet is mostly indexing.
 * RunPass takes the finished plan as const and returns either a pass or fail mark (strict) or the
 * number of failed tests (tolerant). BetView holds what the range conditions need to know about
 * one bet and counts pairs on demand. FilterVerdicts wraps such a test and remembers marks by red
 * combination, in a table that several threads may write.
 */
#include "filter/FilterPass.h"

#include "draws/Metrics.h"
#include "platform/AppError.h"

#include <algorithm>
#include <bit>
#include <cstdlib>

namespace {

// Reds use bits 1 to 33, one more than a 32-bit mask could hold, hence the 64-bit type.
constexpr uint64_t bit(int n) { return uint64_t(1) << n; }

// Binomial coefficients C(n, k) for n <= 33, k <= 6.
constexpr std::array<std::array<uint32_t, 7>, 34> kChoose = [] {
    std::array<std::array<uint32_t, 7>, 34> c{};
    for (int n = 0; n < 34; ++n) {
        c[size_t(n)][0] = 1;
        // Pascal's rule. Row 0 is zero for k above 0, and the ranking below relies on C(n, k)
        // being 0 whenever k exceeds n.
        for (int k = 1; k < 7; ++k)
            c[size_t(n)][size_t(k)] = n == 0 ? 0 : c[size_t(n - 1)][size_t(k - 1)] + c[size_t(n - 1)][size_t(k)];
    }
    return c;
}();

// Sub-sets of six positions grouped by size: kSubsets[k] lists the position masks with k bits.
struct SubsetLists {
    // 20 is the largest group: C(6, 3) masks have three bits. Mask 0 is left out, so size 0 stays
    // empty.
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
    // Sums C(v[i], i+1), which numbers the k-sets without gaps from 0: {0,1,2} gives 0, {0,1,3}
    // gives C(3,3) = 1, and {27..32} gives C(33,6) - 1. The values must be ascending and the
    // caller must use 0-based numbers, or ranks collide or run past the bit table.
    uint32_t r = 0;
    for (int i = 0; i < k; ++i)
        r += kChoose[size_t(v[i])][size_t(i + 1)];
    return r;
}

// Word i / 64, bit i % 64. There is no bounds check, so i must come from subsetRank with the k
// this table was made for.
inline bool testBit(const std::vector<uint64_t>& bits, uint32_t i) { return (bits[i >> 6] >> (i & 63)) & 1; }

// Guards the remainder operations in the plan's constructor, where 0 would be undefined. 1 is
// refused as well, since every red would leave remainder 0.
void requireDivisor(int d, const char* name)
{
    if (d < 2)
        throw AppError(QStringLiteral("过滤条件“%1”的除数或区间数无效！").arg(QString::fromUtf8(name)));
}

}  // namespace

// The reds index a table here, so they must already be known to lie in 1..33; RunPass checks that
// before it builds a view. Repeated reds merge into one bit of the mask.
BetView::BetView(const std::array<int, 6>& reds) : r(reds)
{
    for (int v : r) {
        numbers |= bit(v);
        ends |= uint16_t(1u << RedFacts::End[size_t(v)]);
    }
}

// Counted on first use, so a plan without pair conditions pays nothing. The returned object is
// shared with endPairs(), and its end-digit fields are filled only once that has been called.
const RedPairs& BetView::pairs() const
{
    if (pairsKnown_ == 0)
        countLinks();
    return pairs_;
}

const RedPairs& BetView::endPairs() const
{
    if (endsKnown_ == 0)
        countEnds();
    return pairs_;
}

// The pairs a step or two apart.
void BetView::countLinks() const
{
    pairsKnown_ = 1;
    RedPairs& p = pairs_;
    for (int i = 0; i < 5; ++i)
        for (int j = i + 1; j < 6; ++j) {
            // The absolute difference makes the order of the reds irrelevant. Equal reds are no
            // link and are skipped.
            const int d = std::abs(r[size_t(i)] - r[size_t(j)]);
            if (d > 2 || d == 0)
                continue;
            // These bits are positions 0 to 5 in the bet, not red numbers.
            const unsigned both = (1u << i) | (1u << j);
            if (d == 1) {
                p.linkReds |= both;
                // Pairs are counted, not runs: 3, 4, 5 gives two links over three marked
                // positions, plus one odd link for 3 and 5.
                ++p.links;
            } else if (r[size_t(i)] & 1) {
                p.oddReds |= both;
                ++p.oddLinks;
            } else {
                p.evenReds |= both;
                ++p.evenLinks;
            }
        }
}

// The pairs with the same end digit.
void BetView::countEnds() const
{
    endsKnown_ = 1;
    RedPairs& p = pairs_;
    uint8_t e[6];
    for (int k = 0; k < 6; ++k)
        e[k] = RedFacts::End[size_t(r[size_t(k)])];
    for (int i = 0; i < 5; ++i)
        for (int j = i + 1; j < 6; ++j)
            if (e[i] == e[j]) {
                // Three reds with one end digit, such as 3, 13 and 23, make three pairs but mark
                // three positions.
                p.endReds |= (1u << i) | (1u << j);
                ++p.endPairs;
            }
}

// The divisor checks must stay ahead of the per-red loop, which takes remainders by these values.
// They cover ticked conditions only, so a bad divisor in an unticked one does not stop the run,
// and the loop guards its remainders by the same flags.
FilterPlan::FilterPlan(const FilterSettings& settings, const DrawTables& tables) : s_(settings)
{
    const auto on = [this](const char* section) { return s_.Ranges.contains(QString::fromUtf8(section)); };
    const bool divRSum = on("余数和值"), divRYLSum = on("余数遗漏和");
    const bool zones = on("自定义区间") || on("区间和值") || on("区间遗漏和");
    if (divRSum)
        requireDivisor(s_.DivRSumDivisor, "余数和值");
    if (divRYLSum)
        requireDivisor(s_.DivRYLSumDivisor, "余数遗漏和");
    if (zones) {
        requireDivisor(s_.ZoneCount, "自定义区间");
        if (s_.ZoneCount > 33)
            throw AppError(QStringLiteral("过滤条件“自定义区间”的区间数无效！"));
    }
    static const char* const kResidueNames[4] = {"", "余数一", "余数二", "余数三"};
    const bool residueOn[4] = {false, on("余数一"), on("余数二"), on("余数三")};
    for (int j = 1; j <= 3; ++j)
        if (residueOn[j])
            requireDivisor(s_.ResidueDivisor[size_t(j)], kResidueNames[j]);
    static const char* const kPositionNames[7] = {"", "红球一", "红球二", "红球三", "红球四", "红球五", "红球六"};
    for (int k = 1; k <= 6; ++k)
        if (s_.Positions[size_t(k)].ball && s_.Positions[size_t(k)].div)
            requireDivisor(s_.RedDivisor[size_t(k)], kPositionNames[k]);

    // The ticked range conditions, in the tab's order.
    for (const ConditionRow& row : FilterCatalogue::rows())
        if (const std::optional<ValueTest> t = row.kind.compile(row, s_))
            ranges_.push_back(RangeTest{t->value, t->lo, t->hi});

    // The latest draw.
    if (!tables.Balls.empty()) {
        // The last row is taken as the latest draw. Its reds are entries 1 to 6, while latestReds_
        // starts at 0.
        const BallRow& last = tables.Balls.back();
        for (int k = 0; k < 6; ++k)
            latestReds_[size_t(k)] = last[size_t(k + 1)];
        haveLatest_ = true;
    }

    for (int r = 1; r <= 33; ++r) {
        const size_t i = size_t(r);
        const int om = s_.LastOmission[i];
        t_.omissionZero[i] = om == 0;
        // A negative omission counts as neither hot nor zero.
        t_.hot[i] = om >= 0 && om <= 4;
        t_.selfYL[i] = om == s_.SelfYLValue;
        t_.cfilter1[i] = om < s_.CFilter1Issues;
        bool neighbour = false;
        // A red next to one of the last reds, on either side. With 5 and 6 among them, 4 and 7
        // qualify, and so do 5 and 6 themselves because each lies beside the other.
        for (int k = 1; k <= 6; ++k)
            if (r == s_.LastReds[size_t(k)] - 1 || r == s_.LastReds[size_t(k)] + 1)
                neighbour = true;
        t_.xbh[i] = neighbour;
        // Two reds are at most 32 apart, so 33 remains only when there is no draw to compare with.
        int d = 33;
        if (haveLatest_)
            for (int L : latestReds_)
                d = std::min(d, std::abs(r - L));
        t_.skew[i] = uint8_t(d);
        if (divRSum)
            t_.divRem[i] = uint8_t(r % s_.DivRSumDivisor);
        if (divRYLSum) {
            t_.divYLClass[i] = uint8_t(r % s_.DivRYLSumDivisor);
            t_.divYLOmission[i] = s_.ResidueOmission[t_.divYLClass[i]];
        }
        if (zones) {
            t_.zone[i] = uint8_t(GetAreaNo(33, r, s_.ZoneCount));
            const size_t z = t_.zone[i];
            t_.zoneOmission[i] = z < s_.ZoneOmission.size() ? s_.ZoneOmission[z] : 0;
        }
        for (int j = 1; j <= 3; ++j)
            if (residueOn[j])
                t_.residueHit[size_t(j)][i] = r % s_.ResidueDivisor[size_t(j)] == s_.ResidueValue[size_t(j)];
        for (int k = 1; k <= 6; ++k)
            if (s_.Positions[size_t(k)].ball && s_.Positions[size_t(k)].div)
                t_.positionDivHit[size_t(k)][i] = r % s_.RedDivisor[size_t(k)] == s_.RedRemainder[size_t(k)];
    }
    for (int d : s_.ComEndsList)
        if (d >= 0 && d <= 9)
            t_.comEndsMask |= uint16_t(1u << d);

    // Records every group of one to six reds that was ever drawn together, one bit per group and
    // one table per size. MaxLike can then look a group up instead of walking through all draws.
    // The work is skipped, and the tables stay empty, when the condition is off.
    if (on("最多重号")) {
        // Rounded up to whole words: the six-red table has 1107568 bits and takes 17306 words.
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
            // A draw with a repeated or out-of-range number has no six distinct positions for the
            // subset masks to choose from. It is set aside whole, and MaxLike compares it
            // directly.
            if (!regular) {
                irregularDraws_.push_back(draw);
                continue;
            }
            int v[6];
            int n = 0;
            // Takes the lowest set bit and clears it, so the reds come out ascending whatever
            // their order in the draw. Subtracting 1 gives the 0-based values subsetRank expects.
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

// Returns the largest number of reds the bet shares with a single draw. Sizes are tried from the
// largest down, and the first recorded group decides. If a draw shares just 2, 4 and 6 with the
// bet 1 to 6 and no draw shares more, sizes 6, 5 and 4 find nothing and a group of three gives 3.
int FilterPlan::MaxLike(const std::array<int, 6>& reds) const
{
    uint64_t m = 0;
    for (int r : reds)
        if (r >= 1 && r <= 33)
            m |= bit(r);
    // Repeated or out-of-range reds are gone from the mask, so n may be below 6 and v is filled
    // only up to n.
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
    // The set-aside draws can only raise the result. A full match of 6 cannot be beaten, so the
    // loop stops there.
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

// One body for both modes, so they cannot drift apart. Strict returns at the first failure, while
// tolerant runs on and returns the count for the caller to judge.
template <bool Tolerant>
int32_t RunPass(const FilterPlan& plan, const Bet& bet)
{
    const FilterSettings& s = plan.s_;
    std::array<int, 6> r;
    for (int k = 0; k < 6; ++k) {
        r[size_t(k)] = bet.reds[size_t(k)];
        // Has to precede the tests, since the reds index tables of the plan. Such a bet gets the
        // fail mark in tolerant mode too, not a count of 1.
        if (r[size_t(k)] < 1 || r[size_t(k)] > 33)
            return FilterMarkFailed;
    }
    int32_t fails = 0;
// In strict mode this returns from RunPass itself. The do/while form makes it a single statement,
// so it can stand under an if without braces.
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

    // The red positions, each sub-test a test of its own.
    for (int k = 1; k <= 6; ++k) {
        const FilterPositionChecks& p = s.Positions[size_t(k)];
        if (!p.ball)
            continue;
        const int v = r[size_t(k - 1)];
        if (p.prime) {
            const bool prime = RedFacts::Prime[size_t(v)];
            // Item 0 asks for a prime and the other item for a non-prime. The odd/even test below
            // works the same way.
            if (p.primeItem == 0 ? !prime : prime)
                FAIL();
        }
        if (p.oe) {
            const bool odd = v & 1;
            if (p.oeItem == 0 ? !odd : odd)
                FAIL();
        }
        if (p.div && plan.t_.positionDivHit[size_t(k)][size_t(v)])
            FAIL();
        if (p.position)
            RANGE(v, s.RedPosMin[size_t(k)], s.RedPosMax[size_t(k)]);
        // Distance from the red at the same position in the last draw, in either direction.
        if (p.ZF)
            RANGE(std::abs(v - s.LastReds[size_t(k)]), s.RedZFMin[size_t(k)], s.RedZFMax[size_t(k)]);
        if (p.YL)
            RANGE(s.LastOmission[size_t(v)], s.RedYLMin[size_t(k)], s.RedYLMax[size_t(k)]);
        if (p.Comster && !(s.RedSelfPosMask[size_t(k)] & bit(v)))
            FAIL();
    }

    // The range conditions, by the values of their rows.
    if (!plan.ranges_.empty()) {
        // One view serves all range conditions of this bet, so pairs are counted at most once
        // however many conditions use them.
        const BetView view(r);
        for (const FilterPlan::RangeTest& t : plan.ranges_)
            RANGE(t.value(view, plan), t.lo, t.hi);
    }

    // The scheme, group and list conditions.
    if (s.Schemes.any) {
        const uint8_t u[6] = {uint8_t(r[0]), uint8_t(r[1]), uint8_t(r[2]), uint8_t(r[3]), uint8_t(r[4]), uint8_t(r[5])};
        // May report several failures at once. Tolerant mode adds them all, so a bet can collect
        // more than one from this step.
        const int f = SchemeConditionFailures(s.Schemes, u, Tolerant);
        if (f > 0) {
            if constexpr (!Tolerant)
                return FilterMarkFailed;
            else
                fails += f;
        }
    }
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
    // Splits a combination's rank into one addend per position, to be summed over six ascending
    // reds. 28 to 33 sums to 0 and 1 to 6 sums to C(33,6) - 1, the last entry.
    for (int k = 0; k < 6; ++k)
        for (int red = 1; red <= 33; ++red)
            rankPart_[size_t(k)][size_t(red)] = kChoose[size_t(33 - red)][size_t(6 - k)];
}

// Tests without storing the mark. An exception becomes a failed mark, because leaving a noexcept
// function by one would end the program.
int32_t FilterVerdicts::pass(uint64_t key) const noexcept
{
    try {
        return test_(std::bit_cast<Bet>(key));
    } catch (...) {
        return FilterMarkFailed;
    }
}

// The rank must belong to the reds in the key, and the test must depend on the reds alone, since
// the stored mark is kept for the whole combination.
int32_t FilterVerdicts::learn(uint64_t key, uint32_t rank) const noexcept
{
    int32_t m;
    try {
        m = test_(std::bit_cast<Bet>(key));
    } catch (...) {
        return FilterMarkFailed;   // not kept: the next bet of these reds tries again
    }
    // Two workers may meet the same combination at once; both store the same value.
    if (m >= 0 && m < 255)
        table_[rank].store(uint8_t(m + 1), std::memory_order_relaxed);
    return m;
}
