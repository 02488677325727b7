#pragma once
// The scheme, group and list conditions of the filter pass: 行列图空行/空列, 行列图一 … 三,
// 自定义分析一 … 三, 间距一 … 五, 号码组合一 … 三, 号码组合增强 (two sub-tests), 包含号码, 包含尾数,
// 余数比, 余数模式, 区间模式, 组合互斥 and the three pairs of 号码互斥.
//
// The reading of the tab (their kinds' steps in ConditionKinds.h, through the reading's view of
// the tab, which records the conditions to untick and their messages) takes their inputs from the
// tab and the scheme lists on the GUI thread and compiles them into per-number tables and bit
// masks, so that testing a bet costs a few table look-ups and never allocates. The result is plain data that any
// number of workers may share.
#include "filter/UserSchemes.h"

#include <array>
#include <cstdint>
#include <vector>

class FilterTabView;

struct SchemeConditions {
    // --- switches (each one row of the pass; a pair of 号码互斥 counts as a row of its own) ---------
    bool emptyRows = false, emptyCols = false;          // 行列图空行, 行列图空列
    std::array<bool, 4> hlt{};                          // [1..3] 行列图一 … 三
    std::array<bool, 4> zone{};                         // [1..3] 自定义分析一 … 三
    std::array<bool, 6> spacing{};                      // [1..5] 间距一 … 五
    std::array<bool, 4> comNos{};                       // [1..3] 号码组合一 … 三
    bool betterSum = false, betterEnds = false;         // 号码组合增强: 出号和值, 出尾个数
    bool haveBall = false, haveEnd = false;             // 包含号码, 包含尾数
    bool ratio = false, pattern = false, zonePattern = false;   // 余数比, 余数模式, 区间模式
    bool listMutex = false;                             // 组合互斥
    std::array<bool, 4> mutexPair{};                    // [1..3] 号码互斥 pairs
    bool any = false;                                   // any of the above

    // --- compiled inputs -----------------------------------------------------------------------
    // 行列图空行/空列: the row (column) of each number in the chosen scheme, 0 when outside the grid.
    std::array<uint8_t, 256> emptyRowOf{}, emptyColOf{};
    int32_t emptyRowsTotal = 0, emptyRowsMin = 0, emptyRowsMax = 0;
    int32_t emptyColsTotal = 0, emptyColsMin = 0, emptyColsMax = 0;
    // 行列图 j: bit r set when red r lies on the chosen line.
    std::array<uint64_t, 4> hltMask{};
    std::array<int32_t, 4> hltMin{}, hltMax{};
    // 自定义分析 j: the chosen zone's numbers.
    std::array<uint64_t, 4> zoneMask{};
    std::array<int32_t, 4> zoneMin{}, zoneMax{};
    // 间距 j: bit g set when spacing g (1..28) is allowed.
    std::array<uint32_t, 6> spacingAllowed{};
    // 号码组合 j: the group, and bit c set when count c (0..6) is allowed.
    std::array<uint64_t, 4> comNosMask{};
    std::array<uint8_t, 4> comNosCounts{};
    // 号码组合增强: the group, the allowed sums (0..183) and end-digit counts (0..6).
    uint64_t betterMask = 0;
    std::array<uint64_t, 4> betterSums{};   // bits 0..183 (a sum of six reds is below 256)
    uint8_t betterEndCounts = 0;
    // 包含号码: the three slot texts ("-" for unused), and as numbers when each is two digits.
    std::array<QString, 4> haveBalls;
    std::array<int32_t, 4> haveBallNumber{};   // 0 = unused; -1 = a slot text that needs a text match
    // 包含尾数: digits of the slots, 10 for unused.
    std::array<int32_t, 4> haveEnds{};
    // The pattern conditions: divisor or zone count, sorted list, 排除 (true) or 保留.
    int32_t ratioDivisor = 3, patternDivisor = 3, zonePatternZones = 3;
    std::vector<int64_t> ratioPatterns, patterns, zonePatterns;
    bool ratioExclude = true, patternExclude = true, zonePatternExclude = true;
    std::array<uint8_t, 256> zoneOfRed{};   // 区间模式: zone of each red among zonePatternZones zones
    // 组合互斥: the two lists.
    uint64_t mutexA = 0, mutexB = 0;
    // 号码互斥: the two numbers of each pair.
    std::array<std::array<int32_t, 2>, 4> mutexPairs{};
};

// Compiling one condition into `c`, from plain inputs. The filter tab's reader and the condition
// check both build their tests with these, so a condition means the same in either. Each switches
// its condition on; FinishSchemeConditions sets `any` afterwards.
namespace SchemeCompile {
// 行列图空行 (rows) or 行列图空列: lineOf[n] is the row (column) of number n in the scheme.
void EmptyLines(SchemeConditions& c, bool rows, const std::array<int32_t, 34>& lineOf, int32_t total, int32_t lo,
                int32_t hi);
// 行列图 j: the numbers whose row (column) in the scheme is `line`, out of 1..total.
void MatrixLine(SchemeConditions& c, int j, const std::array<int32_t, 34>& lineOf, int32_t line, int32_t total,
                int32_t lo, int32_t hi);
void SchemeZone(SchemeConditions& c, int j, const std::vector<int32_t>& numbers, int32_t lo, int32_t hi);
void Spacing(SchemeConditions& c, int j, const std::vector<int32_t>& gaps);   // gaps in 1..28
void NumberGroup(SchemeConditions& c, int j, const std::vector<int32_t>& group, const std::vector<int32_t>& counts);
void BetterSums(SchemeConditions& c, const std::vector<int32_t>& group, const std::vector<int32_t>& sums);
void BetterEnds(SchemeConditions& c, const std::vector<int32_t>& group, const std::vector<int32_t>& counts);
// 包含号码: the slot texts as typed; empty and "0" are unused, one digit gets a leading zero.
void HaveBalls(SchemeConditions& c, const std::array<QString, 4>& texts);
// 包含尾数: the digits of the slots, 10 for unused (any other value outside 0..9 never matches).
void HaveEnds(SchemeConditions& c, const std::array<int32_t, 4>& digits);
enum class Pattern { Ratio, Remainder, Zone };   // 余数比, 余数模式, 区间模式
// `divisor` is the divisor or zone count (1..33); `list` the pattern values in any order.
void PatternList(SchemeConditions& c, Pattern p, int32_t divisor, std::vector<int64_t> list, bool exclude);
void ListMutex(SchemeConditions& c, const std::vector<int32_t>& a, const std::vector<int32_t>& b);
void MutexPair(SchemeConditions& c, int j, int32_t a, int32_t b);   // a pair of equal numbers is skipped
}   // namespace SchemeCompile
void FinishSchemeConditions(SchemeConditions& c);

// The scheme, group and list conditions of the tab alone, read as the reading for a run reads
// them (ReadFilterSettings, where each is a row of the catalogue with its place in the reading): a
// scheme or list that cannot be used unticks its condition, with the tab's message for the groups
// of 号码组合一 … 三 and the lists of 组合互斥. A number of a ticked condition that cannot be read
// throws FilterSettingsError (FilterTabView.h).
SchemeConditions ReadSchemeConditions(FilterTabView& tab, const ComAreaFilterList& ComAreaFilters,
                                      const HLTFilterList& HLTFilters);

// The failures of one bet (six reds in stored order): strict mode stops at the first and gives
// 0 or 1; tolerant mode counts every failed row.
int SchemeConditionFailures(const SchemeConditions& c, const uint8_t* reds, bool tolerant);

// The individual tests, true when the bet fails them (exposed for the tests).
namespace SchemeTests {
int EmptyLines(const std::array<uint8_t, 256>& lineOf, int32_t total, const uint8_t* reds);
int64_t RatioValue(int32_t m, const uint8_t* reds);
int64_t PatternValue(int32_t m, const uint8_t* reds);
int64_t ZonePatternValue(const std::array<uint8_t, 256>& zoneOf, const uint8_t* reds);
bool HaveBallsFail(const SchemeConditions& c, const uint8_t* reds);
bool HaveEndsFail(const std::array<int32_t, 4>& ends, const uint8_t* reds);
bool ListMutexFail(uint64_t a, uint64_t b, const uint8_t* reds);
}
