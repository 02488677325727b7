#pragma once
// The test pass of the bet filter: for one bet, which of the ticked conditions it fails, in the
// fixed order of the pass, in strict mode (stop at the first failure) or tolerant mode (count
// every failure). The per-position conditions 红球一 … 红球六 run first. The order changes no
// mark.
//
// `FilterPlan` is the snapshot compiled for the workers: the settings plus per-number lookup
// tables and the sub-set bitmaps of the draw history used by 最多重号. It is built on the GUI
// thread before any worker starts and only read afterwards, so any number of workers may share it.
// The range conditions are tested by the values of their rows (FilterCatalogue.h), which the
// condition check shows as well.
#include "draws/DrawTables.h"
#include "bets/CastItems.h"
#include "filter/FilterCatalogue.h"
#include "filter/FilterSettings.h"

#include <array>
#include <atomic>
#include <bit>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

// Marks of the run: start values, and the mark of a bet that failed in strict mode or could not
// be tested (a red outside 1..33).
enum : int32_t { FilterMarkStrictStart = 2, FilterMarkTolerantStart = 0, FilterMarkFailed = 1 };

// Facts of the numbers 0 … 33 the tests look up.
namespace RedFacts {
// Primes up to 31; any other number counts as composite.
inline constexpr std::array<uint8_t, 34> Prime = [] {
    std::array<uint8_t, 34> p{};
    for (int n : {2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31})
        p[size_t(n)] = 1;
    return p;
}();
// The end digit of each number (a table: no division in the pass).
inline constexpr std::array<uint8_t, 34> End = [] {
    std::array<uint8_t, 34> e{};
    for (int n = 0; n < 34; ++n)
        e[size_t(n)] = uint8_t(n % 10);
    return e;
}();
// End digits as bit sets.
inline constexpr uint16_t HighEnds = 0x3E0;      // 5..9
inline constexpr uint16_t LowEnds = 0x01F;       // 0..4
inline constexpr uint16_t OddEnds = 0x2AA;       // 1 3 5 7 9
inline constexpr uint16_t EvenEnds = 0x155;      // 0 2 4 6 8
inline constexpr uint16_t PrimeEnds = 0x0AC;     // 2 3 5 7
inline constexpr uint16_t NonPrimeEnds = 0x353;  // 0 1 4 6 8 9
}   // namespace RedFacts

// The pairs of reds of a bet: two a step apart (自然连号), two odd or two even numbers two apart
// (奇数 / 偶数连号), two with the same end digit (同尾); as the reds that belong to such a pair
// (a bit per place) and as the number of such pairs.
struct RedPairs {
    unsigned linkReds = 0, oddReds = 0, evenReds = 0, endReds = 0;
    int links = 0, oddLinks = 0, evenLinks = 0, endPairs = 0;
};

// A bet (or a draw) as the tests read it: its six reds in stored order, each 1 … 33, the set of
// them and the set of their end digits; its pairs, each kind worked out when first asked for.
struct BetView {
    std::array<int, 6> r{};
    uint64_t numbers = 0;   // bit n: n is one of the reds
    uint16_t ends = 0;      // bit d: a red ends in d
    explicit BetView(const std::array<int, 6>& reds);
    // How many reds the table marks (a table by number 0 … 33), or the table's entries added up.
    template <class T>
    int count(const std::array<T, 34>& t) const
    {
        return int(t[size_t(r[0])]) + int(t[size_t(r[1])]) + int(t[size_t(r[2])]) + int(t[size_t(r[3])]) +
               int(t[size_t(r[4])]) + int(t[size_t(r[5])]);
    }
    // The pairs a step or two apart (links, oddLinks, evenLinks and their reds), and the pairs with
    // the same end digit (endPairs, endReds).
    const RedPairs& pairs() const;
    const RedPairs& endPairs() const;

private:
    void countLinks() const;
    void countEnds() const;
    mutable RedPairs pairs_;
    mutable uint8_t pairsKnown_ = 0, endsKnown_ = 0;
};

class FilterPlan {
public:
    // Throws AppError when a divisor or zone count of a ticked condition is below 2 (or a zone
    // count above 33), which ReadFilterSettings never lets through.
    FilterPlan(const FilterSettings& settings, const DrawTables& tables);

    const FilterSettings& settings() const { return s_; }
    bool tolerant() const { return s_.Checks.ck_Filter_CanError; }

    // Per-number lookups compiled from the settings and the draw tables, by number 1 … 33.
    struct Lookups {
        std::array<uint8_t, 34> omissionZero{};   // current omission 0 (重号)
        std::array<uint8_t, 34> hot{};            // current omission 0..4
        std::array<uint8_t, 34> xbh{};            // one away from a red of the latest draw
        std::array<uint8_t, 34> selfYL{};         // omission equal to SelfYLValue
        std::array<uint8_t, 34> cfilter1{};       // omission below CFilter1Issues
        std::array<uint8_t, 34> skew{};           // distance to the nearest latest red
        std::array<uint8_t, 34> divRem{};         // red mod DivRSumDivisor
        std::array<uint8_t, 34> divYLClass{};     // red mod DivRYLSumDivisor
        std::array<int32_t, 34> divYLOmission{};  // omission of each residue class
        std::array<uint8_t, 34> zone{};           // zone of the red among ZoneCount zones
        std::array<int32_t, 34> zoneOmission{};   // omission of each zone
        std::array<std::array<uint8_t, 34>, 4> residueHit{};       // 余数一 … 三: red mod d = r
        std::array<std::array<uint8_t, 34>, 7> positionDivHit{};   // 红球一 … 六 [1..6]: red mod divisor = remainder
        uint16_t comEndsMask = 0;                 // 自定义尾数个数 digits
    };
    const Lookups& lookups() const { return t_; }

    // 最多重号: the largest number of reds the bet shares with one past draw.
    int MaxLike(const std::array<int, 6>& reds) const;

private:
    template <bool Tolerant>
    friend int32_t RunPass(const FilterPlan& plan, const Bet& bet);

    // A ticked range condition: its value and bounds.
    struct RangeTest {
        ConditionValue value;
        int32_t lo, hi;
    };

    FilterSettings s_;
    Lookups t_;
    std::vector<RangeTest> ranges_;            // the ticked range conditions, in the tab's order

    // 最多重号: bit rank(S) of subsetBits_[k] is set when the k-set S of reds lies in some draw.
    std::array<std::vector<uint64_t>, 7> subsetBits_;
    std::vector<BallRow> irregularDraws_;      // draws with repeated or out-of-range reds, scanned one by one
    std::array<int, 6> latestReds_{};
    bool haveLatest_ = false;
};

// Runs the pass for one bet and returns its mark: strict gives 1 (failed) or 2 (passed);
// tolerant gives the number of failed tests. A red outside 1..33 gives 1 in either mode.
int32_t FilterStrict(const FilterPlan& plan, const Bet& bet);
int32_t FilterTolerant(const FilterPlan& plan, const Bet& bet);

// The marks of one run by red combination. No test of the pass (nor of the batch filter) reads
// the blue, and a bet whose reds are six ascending numbers 1..33 is one of C(33, 6) = 1,107,568
// combinations, so its mark is computed once per combination (the first time a worker meets it)
// and looked up after that: a full-combination list of 17,721,088 bets runs the test 1,107,568
// times. Bets in any other form (reds out of order, repeated or out of range) run the test
// themselves, since the tests of the red positions and of the spacings read the reds in their
// stored order. Any number of workers may call mark() at the same time.
class FilterVerdicts {
public:
    // `test` gives a bet's mark (0 … 253) from its reds alone.
    explicit FilterVerdicts(std::function<int32_t(const Bet&)> test);
    // The same mark as `test` gives (FilterMarkFailed where it throws).
    int32_t mark(const Bet& bet) const { return Reader(*this).mark(bet); }

    // The marks as a loop over many bets reads them: the reader holds where the tables lie, so a
    // loop that writes bytes meanwhile (which could be anything, as far as the compiler knows)
    // need not fetch those places again for every bet. Valid while the verdicts live.
    class Reader {
    public:
        explicit Reader(const FilterVerdicts& v) : verdicts_(&v), rankPart_(v.rankPart_.data()), table_(v.table_.get()) {}
        int32_t mark(const Bet& bet) const { return markOf(bet.key()); }
        // The mark of the bet whose key (Bet::key()) this is.
        int32_t markOf(uint64_t key) const
        {
            const uint32_t r0 = red(key, 0), r1 = red(key, 1), r2 = red(key, 2), r3 = red(key, 3), r4 = red(key, 4),
                           r5 = red(key, 5);
            if (!(r0 >= 1 && r0 < r1 && r1 < r2 && r2 < r3 && r3 < r4 && r4 < r5 && r5 <= 33))
                return verdicts_->pass(key);
            const uint32_t rank = Last - (rankPart_[0][r0] + rankPart_[1][r1] + rankPart_[2][r2] + rankPart_[3][r3] +
                                          rankPart_[4][r4] + rankPart_[5][r5]);
            const uint8_t known = table_[rank].load(std::memory_order_relaxed);
            if (known != 0)
                return int32_t(known) - 1;
            return verdicts_->learn(key, rank);
        }

    private:
        // Red k of the key (the reds lie in the first six bytes of a bet).
        static uint32_t red(uint64_t key, int k)
        {
            if constexpr (std::endian::native == std::endian::little)
                return uint32_t(key >> (8 * k)) & 0xFF;
            else
                return uint32_t(key >> (56 - 8 * k)) & 0xFF;
        }
        const FilterVerdicts* verdicts_;
        const std::array<uint32_t, 34>* rankPart_;
        const std::atomic<uint8_t>* table_;
    };

private:
    // The test of the bet whose key this is; the same, its mark kept at `rank`. A test that throws
    // gives the mark of a failed bet (FilterMarkFailed), which is not kept.
    int32_t pass(uint64_t key) const noexcept;
    int32_t learn(uint64_t key, uint32_t rank) const noexcept;

    // The rank of a combination in lexicographic order (the order of a cast list, so that the
    // workers of a cast list read and write the table in order, each in a part of its own):
    // C(33, 6) - 1 minus the terms rankPart_[k][red] = C(33 - red, 6 - k).
    static constexpr uint32_t Last = 1107568 - 1;
    std::function<int32_t(const Bet&)> test_;
    std::array<std::array<uint32_t, 34>, 6> rankPart_{};
    std::unique_ptr<std::atomic<uint8_t>[]> table_;       // by combination rank: mark + 1, 0 = not yet known
};
