#pragma once
// The shared number metrics: measures of a group of numbers (AC value, dispersions, skew,
// spacing, primes, zones), the frequency rankings and hot/cold classes over the draw
// history, the parser of free-text number lists, the check of a draw before it is stored,
// and the evaluation of one user expression line.
//
// The stateless metrics (CalcAC, the dispersions, the spacings, IsPrime, GetAreaNo,
// MaxOfInts, MinNonNegative) allocate nothing and share no scratch data: the filter threads
// call them at the same time, once or more per bet. StrToNumbers is reentrant.
// CalcSetover, the rankings and ClassifyHotCold only read the draw tables they are given.
#include "draws/DrawTables.h"
#include "platform/Notice.h"

#include <QString>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <vector>

// The result of StrToNumbers: the numbers of a number-list text, in text order.
struct MyStrToInt {
    int32_t Count = 0;
    std::vector<int32_t> Numbers;   // Count entries
};

// Rankings and classes, 1-based ([0] unused): reds [1..33], blues [1..16].
using RedOrder = std::array<int, 34>;
using BlueOrder = std::array<int, 17>;
using RedClasses = std::array<int, 34>;   // 2 hot, 0 warm, 1 cold

// Hot/cold class values.
enum : int { HotColdWarm = 0, HotColdCold = 1, HotColdHot = 2 };

// ---- differences and spacing ------------------------------------------------------------
// AC value: the number of distinct differences |v[j] - v[i]| over all pairs i < j, minus 5.
int CalcAC(std::span<const int> values);
// 散度一: the largest distance from a number 1..33 to its nearest value (33 when empty).
int CalcDispersion1(std::span<const int> values);
// 散度二: the largest distance from a value to its nearest other value (33 for one value, 0 when empty).
int CalcDispersion2(std::span<const int> values);
// 偏度: the largest distance from a value to its nearest red of the reference draw, which is
// the draw before Issue (the last draw when Issue is not stored, the first draw itself when
// Issue is the first). With no draws stored there is no reference red: every value counts 33.
int CalcSetover(const DrawTables& tables, int32_t issue, std::span<const int> values);
// Spacing of the values in the order given (callers pass ascending reds; unsorted input gives
// signed differences). 间距和/跨度: v[n-1] - v[0], 0 for fewer than two values.
int CalcSpaceSum(std::span<const int> values);
// 最小间距: the smallest v[i] - v[i-1], starting from 33.
int CalcMinSpace(std::span<const int> values);
// 最大间距: the largest v[i] - v[i-1], starting from 0.
int CalcMaxSpace(std::span<const int> values);

// |N| > 1 and no d in 2..floor(sqrt|N|) divides |N|.
bool IsPrime(int n);
// The 1-based zone of number B when the numbers 1..A are cut into K consecutive zones: with
// d = A div K and r = A mod K the first K - r zones hold d numbers, the last r zones d + 1.
// B outside 1..A, or K < 1, gives 0.
int GetAreaNo(int a, int b, int k);

// The largest element, starting from 0.
int MaxOfInts(std::span<const int> values);
// The smallest element that is >= 0; 2147483647 when there is none.
int MinNonNegative(std::span<const int> values);

// Convenience forms for literal lists.
inline int CalcAC(std::initializer_list<int> v) { return CalcAC(std::span<const int>(v.begin(), v.size())); }
inline int CalcDispersion1(std::initializer_list<int> v) { return CalcDispersion1(std::span<const int>(v.begin(), v.size())); }
inline int CalcDispersion2(std::initializer_list<int> v) { return CalcDispersion2(std::span<const int>(v.begin(), v.size())); }
inline int CalcSpaceSum(std::initializer_list<int> v) { return CalcSpaceSum(std::span<const int>(v.begin(), v.size())); }
inline int CalcMinSpace(std::initializer_list<int> v) { return CalcMinSpace(std::span<const int>(v.begin(), v.size())); }
inline int CalcMaxSpace(std::initializer_list<int> v) { return CalcMaxSpace(std::span<const int>(v.begin(), v.size())); }
inline int MaxOfInts(std::initializer_list<int> v) { return MaxOfInts(std::span<const int>(v.begin(), v.size())); }
inline int MinNonNegative(std::initializer_list<int> v) { return MinNonNegative(std::span<const int>(v.begin(), v.size())); }
inline int CalcSetover(const DrawTables& t, int32_t issue, std::initializer_list<int> v)
{
    return CalcSetover(t, issue, std::span<const int>(v.begin(), v.size()));
}

// ---- number lists -------------------------------------------------------------------------
// Every run of the digits 0..9 is a number (leading zeros allowed), any other character
// separates; numbers within min(Bound1, Bound2)..max(Bound1, Bound2) are kept in text order,
// duplicates included. A digit run too large for a 32-bit signed integer throws AppError.
MyStrToInt StrToNumbers(const QString& text, int bound1, int bound2);
// True when Key is one of the numbers 0..27 of Text.
bool NumberInList(int key, const QString& text);

// ---- draw check -------------------------------------------------------------------------
// Validates a draw being entered ([1..6] reds, [0] unused, and the blue) and sorts the reds
// ascending with an exchange sort. Returns nothing when the draw is valid, else the message of
// the first failure (caption "Corvane", error icon) for the window to show; after a duplicate
// the reds may be partly sorted.
std::optional<Notice> CheckDrawNumbers(std::array<int, 7>& InputReds, int InputBlue);

// ---- rankings and classes ------------------------------------------------------------
// The reds by frequency over the N draws before Issue (most frequent first); ties by
// ascending omission after those draws, then by gap history.
RedOrder RankByFrequency(const DrawTables& tables, int32_t issue, int n);
// The blues by frequency over every draw before Issue; ties by ascending omission, then number.
BlueOrder RankBlueByFrequency(const DrawTables& tables, int32_t issue);
// Hot (came at least H2 times in the last H1 draws before Issue) and cold (absent from the
// last H3 draws); the others warm.
RedClasses ClassifyHotCold(const DrawTables& tables, int32_t issue, int h1, int h2, int h3);
// Reorders the reds of TieGroup by their gap history as seen at BallYL row `step`: the text of
// the current omission followed by the earlier gaps, latest first, each below 10 with a leading
// "0", padded on the right with "0"; ascending text order by an exchange sort.
void SortByOmissionHistory(const DrawTables& tables, int step, std::span<int> TieGroup);

// ---- expressions ---------------------------------------------------------------------------
// Evaluates one expression line (already substituted to numbers) and returns its value as text
// ("." decimal point, whole numbers without decimals), or "Error!" on any failure.
QString EvalExpression(const QString& text);
