#pragma once
// The test pass of the bet filter: for one bet, which of the ticked conditions it fails, in the
// fixed order of the pass, in strict mode (stop at the first failure) or tolerant mode (count
// every failure). The per-position conditions 红球一 … 红球六 run first.
//
// `FilterPlan` is the snapshot compiled for the workers: the settings plus per-number lookup
// tables and the sub-set bitmaps of the draw history used by 最多重号. It is built on the GUI
// thread before any worker starts and only read afterwards, so any number of workers may share it.
#include "draws/DrawTables.h"
#include "bets/CastItems.h"
#include "filter/FilterSettings.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

// Marks of the run: start values, and the mark of a bet that failed in strict mode or could not
// be tested (a red outside 1..33).
enum : int32_t { FilterMarkStrictStart = 2, FilterMarkTolerantStart = 0, FilterMarkFailed = 1 };

class FilterPlan {
public:
    // Throws AppError when a divisor or zone count of a ticked condition is below 2 (or a zone
    // count above 33), which ReadFilterSettings never lets through.
    FilterPlan(const FilterSettings& settings, const DrawTables& tables);

    const FilterSettings& settings() const { return s_; }
    bool tolerant() const { return s_.Checks.ck_Filter_CanError; }

    // 号码偏度 of six reds: for each red, the distance to the nearest red of the latest draw
    // (from 33); the largest of them (from 0).
    int CalcSkew(const std::array<int, 6>& reds) const;
    // 最多重号: the largest number of reds the bet shares with one past draw.
    int MaxLike(const std::array<int, 6>& reds) const;

private:
    template <bool Tolerant>
    friend int32_t RunPass(const FilterPlan& plan, const Bet& bet);

    FilterSettings s_;
    std::array<uint8_t, 34> omissionZero_{};   // current omission 0 (重号)
    std::array<uint8_t, 34> hot_{};            // current omission 0..4
    std::array<uint8_t, 34> xbh_{};            // one away from a red of the latest draw
    std::array<uint8_t, 34> selfYL_{};         // omission equal to SelfYLValue
    std::array<uint8_t, 34> cfilter1_{};       // omission below CFilter1Issues
    std::array<uint8_t, 34> skew_{};           // distance to the nearest latest red
    std::array<uint8_t, 34> divRem_{};         // red mod DivRSumDivisor
    std::array<uint8_t, 34> divYLClass_{};     // red mod DivRYLSumDivisor
    std::array<int32_t, 34> divYLOmission_{};  // omission of each residue class
    std::array<uint8_t, 34> zone_{};           // zone of the red among ZoneCount zones
    std::array<int32_t, 34> zoneOmission_{};   // omission of each zone
    std::array<std::array<uint8_t, 34>, 4> residueHit_{};   // 余数一 … 三: red mod d = r
    std::array<std::array<uint8_t, 34>, 7> positionDivHit_{};   // 红球一 … 六 [1..6]: red mod divisor = remainder
    uint16_t comEndsMask_ = 0;                 // 自定义尾数个数 digits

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
    // The same mark as `test` gives.
    int32_t mark(const Bet& bet) const
    {
        const auto& r = bet.reds;
        if (!(r[0] >= 1 && r[0] < r[1] && r[1] < r[2] && r[2] < r[3] && r[3] < r[4] && r[4] < r[5] && r[5] <= 33))
            return pass(bet);
        const uint32_t rank = Last - (rankPart_[0][r[0]] + rankPart_[1][r[1]] + rankPart_[2][r[2]] +
                                      rankPart_[3][r[3]] + rankPart_[4][r[4]] + rankPart_[5][r[5]]);
        const uint8_t known = table_[rank].load(std::memory_order_relaxed);
        if (known != 0)
            return int32_t(known) - 1;
        return learn(bet, rank);
    }

private:
    int32_t pass(const Bet& bet) const;
    int32_t learn(const Bet& bet, uint32_t rank) const;

    // The rank of a combination in lexicographic order (the order of a cast list, so that the
    // workers of a cast list read and write the table in order, each in a part of its own):
    // C(33, 6) - 1 minus the terms rankPart_[k][red] = C(33 - red, 6 - k).
    static constexpr uint32_t Last = 1107568 - 1;
    std::function<int32_t(const Bet&)> test_;
    std::array<std::array<uint32_t, 34>, 6> rankPart_{};
    std::unique_ptr<std::atomic<uint8_t>[]> table_;       // by combination rank: mark + 1, 0 = not yet known
};
