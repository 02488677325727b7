#include "draws/Metrics.h"

#include "platform/AppError.h"
#include "platform/ExParser.h"

#include <QVarLengthArray>

#include <algorithm>
#include <charconv>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>

namespace {

// A difference of two 32-bit values, computed wide and clamped back into 32 bits.
int clampInt(long long v)
{
    if (v > INT_MAX)
        return INT_MAX;
    if (v < INT_MIN)
        return INT_MIN;
    return static_cast<int>(v);
}

long long absDiff(int a, int b)
{
    return std::llabs(static_cast<long long>(a) - static_cast<long long>(b));
}

// Red omission of number n at BallYL row `row`; 0 outside the table.
int redOmission(const DrawTables& t, int row, int n)
{
    if (row < 0 || row >= static_cast<int>(t.BallYL.size()) || n < 1 || n > 33)
        return 0;
    return t.BallYL[static_cast<size_t>(row)][static_cast<size_t>(n)];
}

int blueOmission(const DrawTables& t, int row, int b)
{
    if (row < 0 || row >= static_cast<int>(t.BallYL.size()) || b < 1 || b > 16)
        return 0;
    return t.BallYL[static_cast<size_t>(row)][static_cast<size_t>(66 + b)];
}

// The index of the draw before Issue: Issue's index - 1, or the last draw when Issue is not stored.
int drawBefore(const DrawTables& t, int32_t issue)
{
    const int idx = t.indexOfIssue(issue);
    return idx < 0 ? t.drawCount() - 1 : idx - 1;
}

bool isDigit(QChar c) { return c.unicode() >= u'0' && c.unicode() <= u'9'; }

} // namespace

// ---- differences and spacing ------------------------------------------------------------

int CalcAC(std::span<const int> values)
{
    // Differences of reds lie in 0..32; a fixed table marks them. Any wider difference (values
    // outside the red range) is counted when no earlier pair had the same difference.
    constexpr int TableSize = 64;
    bool seen[TableSize] = {};
    const size_t n = values.size();
    int distinct = 0;
    for (size_t i = 0; i < n; ++i) {
        for (size_t j = i + 1; j < n; ++j) {
            const long long d = absDiff(values[j], values[i]);
            if (d < TableSize) {
                if (!seen[d]) {
                    seen[d] = true;
                    ++distinct;
                }
                continue;
            }
            bool earlier = false;
            for (size_t a = 0; a <= i && !earlier; ++a) {
                const size_t bEnd = (a == i) ? j : n;
                for (size_t b = a + 1; b < bEnd; ++b) {
                    if (absDiff(values[b], values[a]) == d) {
                        earlier = true;
                        break;
                    }
                }
            }
            if (!earlier)
                ++distinct;
        }
    }
    return distinct - 5;
}

int CalcDispersion1(std::span<const int> values)
{
    // Reds only (the usual case): mark them and sweep 1..33 both ways for the nearest mark.
    bool allReds = true;
    bool present[35] = {};
    for (int v : values) {
        if (v < 1 || v > 33) {
            allReds = false;
            break;
        }
        present[v] = true;
    }
    if (allReds) {
        int nearest[34];
        int last = -1000;
        for (int k = 1; k <= 33; ++k) {
            if (present[k])
                last = k;
            nearest[k] = k - last;
        }
        int result = 0;
        last = 1000;
        for (int k = 33; k >= 1; --k) {
            if (present[k])
                last = k;
            int m = nearest[k] < last - k ? nearest[k] : last - k;
            if (m > 33)
                m = 33;
            if (m > result)
                result = m;
        }
        return result;
    }

    int result = 0;
    for (int k = 1; k <= 33; ++k) {
        long long m = 33;
        for (int v : values) {
            const long long d = absDiff(k, v);
            if (d < m)
                m = d;
        }
        if (m > result)
            result = static_cast<int>(m);
    }
    return result;
}

int CalcDispersion2(std::span<const int> values)
{
    long long result = 0;
    const size_t n = values.size();
    for (size_t i = 0; i < n; ++i) {
        long long m = 33;
        for (size_t j = 0; j < n; ++j) {
            if (j == i)
                continue;
            const long long d = absDiff(values[j], values[i]);
            if (d < m)
                m = d;
        }
        if (m > result)
            result = m;
    }
    return static_cast<int>(result);
}

int CalcSetover(const DrawTables& tables, int32_t issue, std::span<const int> values)
{
    const int count = tables.drawCount();
    int k = tables.indexOfIssue(issue);
    if (k < 0)
        k = count;
    if (k == 0)
        k = 1;
    const BallRow* ref = (k - 1 < count) ? &tables.Balls[static_cast<size_t>(k - 1)] : nullptr;
    long long result = 0;
    for (int v : values) {
        long long m = 33;
        if (ref) {
            for (int r = 1; r <= 6; ++r) {
                const long long d = absDiff(v, (*ref)[static_cast<size_t>(r)]);
                if (d < m)
                    m = d;
            }
        }
        if (m > result)
            result = m;
    }
    return static_cast<int>(result);
}

int CalcSpaceSum(std::span<const int> values)
{
    if (values.size() < 2)
        return 0;
    return clampInt(static_cast<long long>(values.back()) - values.front());
}

int CalcMinSpace(std::span<const int> values)
{
    long long result = 33;
    for (size_t i = 1; i < values.size(); ++i) {
        const long long d = static_cast<long long>(values[i]) - values[i - 1];
        if (d < result)
            result = d;
    }
    return clampInt(result);
}

int CalcMaxSpace(std::span<const int> values)
{
    long long result = 0;
    for (size_t i = 1; i < values.size(); ++i) {
        const long long d = static_cast<long long>(values[i]) - values[i - 1];
        if (d > result)
            result = d;
    }
    return clampInt(result);
}

bool IsPrime(int n)
{
    const long long a = std::llabs(static_cast<long long>(n));
    if (a <= 1)
        return false;
    for (long long d = 2; d * d <= a; ++d)
        if (a % d == 0)
            return false;
    return true;
}

int GetAreaNo(int a, int b, int k)
{
    if (k < 1 || b < 1 || b > a)
        return 0;
    const int d = a / k;
    const int r = a % k;
    const int small = k - r;        // zones of d numbers, then r zones of d + 1
    const int boundary = small * d;  // last number of the small zones
    if (b <= boundary)
        return (b - 1) / d + 1;      // boundary > 0 implies d > 0
    return small + (b - boundary - 1) / (d + 1) + 1;
}

int MaxOfInts(std::span<const int> values)
{
    int result = 0;
    for (int v : values)
        if (v > result)
            result = v;
    return result;
}

int MinNonNegative(std::span<const int> values)
{
    int result = INT_MAX;
    for (int v : values)
        if (v >= 0 && v < result)
            result = v;
    return result;
}

// ---- number lists -------------------------------------------------------------------------

MyStrToInt StrToNumbers(const QString& text, int bound1, int bound2)
{
    const int lo = bound1 < bound2 ? bound1 : bound2;
    const int hi = bound1 < bound2 ? bound2 : bound1;
    MyStrToInt result;
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n) {
        if (!isDigit(text[i])) {
            ++i;
            continue;
        }
        const qsizetype start = i;
        long long value = 0;
        bool tooLarge = false;
        for (; i < n && isDigit(text[i]); ++i) {
            if (!tooLarge) {
                value = value * 10 + (text[i].unicode() - u'0');
                if (value > INT_MAX)
                    tooLarge = true;
            }
        }
        if (tooLarge)
            throw AppError(QStringLiteral("“%1”不是有效的整数").arg(text.mid(start, i - start)));
        if (value >= lo && value <= hi) {
            result.Numbers.push_back(static_cast<int32_t>(value));
            ++result.Count;
        }
    }
    return result;
}

bool NumberInList(int key, const QString& text)
{
    if (text.trimmed().isEmpty())
        return false;
    const MyStrToInt list = StrToNumbers(text, 27, 0);
    for (int v : list.Numbers)
        if (v == key)
            return true;
    return false;
}

// ---- draw check -------------------------------------------------------------------------

std::optional<Notice> CheckDrawNumbers(std::array<int, 7>& InputReds, int InputBlue)
{
    auto problem = [](const QString& text) { return Notice{text, QStringLiteral("Corvane"), MsgIcon::Error}; };
    for (int i = 1; i <= 6; ++i) {
        if (InputReds[static_cast<size_t>(i)] < 1 || InputReds[static_cast<size_t>(i)] > 33)
            return problem(QStringLiteral("未先给开奖号码赋值!"));
    }
    if (InputBlue < 1 || InputBlue > 16)
        return problem(QStringLiteral("蓝色球的号码超出范围!"));
    for (size_t i = 1; i <= 5; ++i) {
        for (size_t j = i + 1; j <= 6; ++j) {
            if (InputReds[j] == InputReds[i])
                return problem(QStringLiteral("红色球的号码中有重复!"));
            if (InputReds[j] < InputReds[i])
                std::swap(InputReds[i], InputReds[j]);
        }
    }
    return std::nullopt;
}

// ---- rankings and classes ------------------------------------------------------------

namespace {

// Orders Group (numbers 1..33 of one current omission at BallYL row `step`, which lies in the
// table; any other group is refused) by their gap history as SortByOmissionHistory does, from the
// first eight earlier gaps at most, and returns true; returns false, the group untouched, when
// those cannot decide it.
// A text is the current omission (the same for the whole group) followed by two digits per gap
// below 100, and a history that ends is padded with "0", that is with gaps of 0. So while every
// gap lies in 0..99 the texts compare as the gap sequences do, gap by gap, a missing gap counting
// 0. The gaps taken so far are packed one per byte, the latest in the top byte, and one more gap
// is taken for every number while two packed values are equal: distinct packed values order as
// the texts do. Any gap outside 0..99 (or a negative omission) or eight equal gaps leave the
// decision to the texts.
bool orderByFirstGaps(const DrawTables& tables, int step, std::span<int> group)
{
    constexpr int MaxGaps = 8;
    struct Entry {
        uint64_t gaps;   // the gaps taken so far
        int row;         // the row of the last gap taken (0 or less: the history ended)
        int gap;         // the last gap taken (at first the current omission)
        int number;
    };
    const size_t n = group.size();
    if (n > 33)
        return false;
    const BallYLRow& now = tables.BallYL[static_cast<size_t>(step)];
    std::array<Entry, 33> entries;
    for (size_t i = 0; i < n; ++i) {
        const int number = group[i];
        if (number < 1 || number > 33)
            return false;
        entries[i] = {0, step, now[static_cast<size_t>(number)], number};
        if (entries[i].gap < 0 || entries[i].gap != entries[0].gap)
            return false;
    }
    for (int taken = 1; taken <= MaxGaps; ++taken) {
        for (size_t i = 0; i < n; ++i) {
            Entry& e = entries[i];
            int gap = 0;
            if (e.row > 0) {
                e.row -= e.gap + 1;
                if (e.row > 0) {
                    gap = tables.BallYL[static_cast<size_t>(e.row)][static_cast<size_t>(e.number)];
                    if (gap < 0 || gap > 99)
                        return false;
                }
            }
            e.gap = gap;
            e.gaps = e.gaps << 8 | static_cast<uint64_t>(gap);
        }
        // Insertion sort: after the first gap the entries are already in order but for the ties.
        for (size_t i = 1; i < n; ++i) {
            const Entry e = entries[i];
            size_t j = i;
            for (; j > 0 && entries[j - 1].gaps > e.gaps; --j)
                entries[j] = entries[j - 1];
            entries[j] = e;
        }
        bool distinct = true;
        for (size_t i = 1; i < n && distinct; ++i)
            distinct = entries[i].gaps != entries[i - 1].gaps;
        if (distinct) {
            for (size_t i = 0; i < n; ++i)
                group[i] = entries[i].number;
            return true;
        }
    }
    return false;
}

}  // namespace

void SortByOmissionHistory(const DrawTables& tables, int step, std::span<int> TieGroup)
{
    const size_t n = TieGroup.size();
    // A step outside the table has no history to order by.
    if (n < 2 || step < 0 || step >= static_cast<int>(tables.BallYL.size()))
        return;
    // Distinct texts leave one order, whatever the sort: usually the first gaps tell it.
    if (orderByFirstGaps(tables, step, TieGroup))
        return;
    // Each number's text is its whole gap history padded with "0" to the longest; building it
    // whole walks every appearance back to the first draw. The texts are built only as far as
    // `limit` characters instead: when those prefixes (padded with "0") already differ pairwise,
    // every comparison of the exchange sort has the answer the whole texts give; otherwise the
    // limit doubles (from 8: most ties part within the first gaps). The result is the same as
    // comparing the whole texts, whatever the first limit.
    // The texts are built side by side in one buffer, each in a slot of `stride` characters: a
    // text stops at the first gap that takes it to `limit` or beyond, so it never runs past
    // limit + 11 characters (a gap has at most ten digits and a leading "0").
    QVarLengthArray<char, 1024> chars;
    QVarLengthArray<size_t, 16> length(static_cast<qsizetype>(n));
    size_t stride = 0, width = 0;
    auto text = [&](size_t i) { return chars.data() + i * stride; };
    for (size_t limit = 8;; limit *= 2) {
        stride = limit + 12;
        chars.resize(static_cast<qsizetype>(n * stride));
        bool allComplete = true;
        size_t longest = 0;
        for (size_t i = 0; i < n; ++i) {
            const int number = TieGroup[i];
            char* const s = text(i);
            char* const slotEnd = s + stride;
            char* at = std::to_chars(s, slotEnd, redOmission(tables, step, number)).ptr;
            bool complete = true;
            int c = step;
            for (;;) {
                if (size_t(at - s) >= limit) {
                    complete = false;
                    break;
                }
                c = c - redOmission(tables, c, number) - 1;
                if (c <= 0)
                    break;
                const int gap = redOmission(tables, c, number);
                if (gap >= 0 && gap < 10)
                    *at++ = '0';
                at = std::to_chars(at, slotEnd, gap).ptr;
            }
            length[static_cast<qsizetype>(i)] = size_t(at - s);
            allComplete = allComplete && complete;
            longest = std::max(longest, size_t(at - s));
        }
        width = allComplete ? longest : limit;
        for (size_t i = 0; i < n; ++i) {
            const size_t len = length[static_cast<qsizetype>(i)];
            if (len < width)
                std::memset(text(i) + len, '0', width - len);
        }
        bool distinct = true;
        if (!allComplete)
            for (size_t i = 0; i + 1 < n && distinct; ++i)
                for (size_t j = i + 1; j < n && distinct; ++j)
                    distinct = std::memcmp(text(i), text(j), width) != 0;
        if (allComplete || distinct)
            break;
    }
    QVarLengthArray<size_t, 16> slot(static_cast<qsizetype>(n));   // the text of entry i
    for (size_t i = 0; i < n; ++i)
        slot[static_cast<qsizetype>(i)] = i;
    for (size_t i = 0; i + 1 < n; ++i) {
        for (size_t j = i + 1; j < n; ++j) {
            if (std::memcmp(text(slot[qsizetype(j)]), text(slot[qsizetype(i)]), width) < 0) {
                std::swap(slot[qsizetype(i)], slot[qsizetype(j)]);
                std::swap(TieGroup[i], TieGroup[j]);
            }
        }
    }
}

namespace {

// Adds to counts[r] every red r of the draws last, last - 1, … (howMany draws at the most).
void countRedsBack(const DrawTables& tables, int last, int howMany, std::array<int, 34>& counts)
{
    int taken = 0;
    for (int d = last; d >= 0 && taken < howMany; --d, ++taken) {
        const BallRow& row = tables.Balls[static_cast<size_t>(d)];
        for (int j = 1; j <= 6; ++j) {
            const int r = row[static_cast<size_t>(j)];
            if (r >= 1 && r <= 33)
                ++counts[static_cast<size_t>(r)];
        }
    }
}

// One key that orders by count, largest first, then by omission, smallest first.
uint64_t countThenOmission(int count, int omission)
{
    const auto ordered = [](int v) { return static_cast<uint32_t>(v) ^ 0x80000000u; };   // keeps the order of ints
    return static_cast<uint64_t>(~ordered(count)) << 32 | ordered(omission);
}

// Ranks order[1..N]: exchange sort by count, largest first (numbers and counts move
// together); then, within each run of equal count, exchange sort by omission, smallest
// first; then every run of equal count and equal omission [start, end] goes to breakTie.
template <size_t Size, typename Omission, typename BreakTie>
void sortByCountThenOmission(std::array<int, Size>& order, std::array<int, Size>& count, Omission om,
                             BreakTie breakTie)
{
    constexpr size_t N = Size - 1;
    // Each number and its count in one key (count × 64 + number); entry i is held while j runs
    // and a larger count at j trades places with it. Written without branches: whether a count
    // is larger is as good as random.
    std::array<int, Size> key{};
    for (size_t k = 1; k <= N; ++k)
        key[k] = count[k] * 64 + order[k];
    for (size_t i = 1; i < N; ++i) {
        int ki = key[i];
        for (size_t j = i + 1; j <= N; ++j) {
            const int kj = key[j];
            const int trade = ((ki ^ kj) & -static_cast<int>((kj >> 6) > (ki >> 6)));
            ki ^= trade;
            key[j] = kj ^ trade;
        }
        key[i] = ki;
    }
    for (size_t k = 1; k <= N; ++k) {
        count[k] = key[k] >> 6;
        order[k] = key[k] & 63;
    }
    for (size_t start = 1; start <= N;) {
        size_t end = start;
        while (end + 1 <= N && count[end + 1] == count[start])
            ++end;
        for (size_t i = start; i < end; ++i)
            for (size_t j = i + 1; j <= end; ++j)
                if (om(j) < om(i))
                    std::swap(order[i], order[j]);
        start = end + 1;
    }
    for (size_t start = 1; start <= N;) {
        size_t end = start;
        while (end + 1 <= N && count[end + 1] == count[start] && om(end + 1) == om(start))
            ++end;
        breakTie(start, end);
        start = end + 1;
    }
}

}  // namespace

RedOrder RankByFrequency(const DrawTables& tables, int32_t issue, int n)
{
    RedOrder order{};
    std::array<int, 34> count{};
    for (int k = 1; k <= 33; ++k)
        order[static_cast<size_t>(k)] = k;

    const int m = drawBefore(tables, issue);
    countRedsBack(tables, m, n, count);
    const int step = m + 1;
    std::array<int, 34> omission{};   // by number
    for (int k = 1; k <= 33; ++k)
        omission[static_cast<size_t>(k)] = redOmission(tables, step, k);

    // Sorted by count (largest first), omission (smallest first) and gap history, the reds have
    // one order, whatever sort made it, unless two of them tie on all three.
    if (step < static_cast<int>(tables.BallYL.size())) {
        std::array<std::pair<uint64_t, int>, 33> keys{};
        for (size_t k = 1; k <= 33; ++k)
            keys[k - 1] = {countThenOmission(count[k], omission[k]), static_cast<int>(k)};
        std::sort(keys.begin(), keys.end());
        std::array<int, 33> byKeys{};
        for (size_t i = 0; i < keys.size(); ++i)
            byKeys[i] = keys[i].second;
        bool decided = true;
        for (size_t start = 0; start < keys.size() && decided;) {
            size_t end = start + 1;
            while (end < keys.size() && keys[end].first == keys[start].first)
                ++end;
            if (end - start > 1)
                decided = orderByFirstGaps(tables, step, std::span<int>(byKeys.data() + start, end - start));
            start = end;
        }
        if (decided) {
            std::copy(byKeys.begin(), byKeys.end(), order.begin() + 1);
            return order;
        }
    }
    // Otherwise the three exchange sorts, whose order of full ties is the one kept.
    auto om = [&](size_t pos) { return omission[static_cast<size_t>(order[pos])]; };

    // Within each run of equal count and equal omission: the gap history decides.
    sortByCountThenOmission(order, count, om, [&](size_t start, size_t end) {
        if (end > start)
            SortByOmissionHistory(tables, step, std::span<int>(order.data() + start, end - start + 1));
    });
    return order;
}

BlueOrder RankBlueByFrequency(const DrawTables& tables, int32_t issue)
{
    BlueOrder order{};
    std::array<int, 17> count{};
    for (int b = 1; b <= 16; ++b)
        order[static_cast<size_t>(b)] = b;

    const int draws = tables.drawCount();
    int stop = 0;
    if (tables.BallYL.size() == static_cast<size_t>(draws) + 1) {
        // The state table counts every blue up to each draw: the draws before the issue's draw
        // (all of them when the issue is not stored) are counted at once.
        const int idx = tables.indexOfIssue(issue);
        stop = idx < 0 ? draws : idx;
        for (int b = 1; b <= 16; ++b)
            count[static_cast<size_t>(b)] = tables.BallYL[static_cast<size_t>(stop)][static_cast<size_t>(82 + b)];
    } else {
        for (; stop < draws; ++stop) {
            const BallRow& row = tables.Balls[static_cast<size_t>(stop)];
            if (row[0] == issue)
                break;
            const int b = row[7];
            if (b >= 1 && b <= 16)
                ++count[static_cast<size_t>(b)];
        }
    }

    // Count (largest first), omission (smallest first), number: no two blues tie on all three,
    // so this is the one order the three exchange sorts leave too.
    std::array<std::pair<uint64_t, int>, 16> keys{};
    for (size_t b = 1; b <= 16; ++b)
        keys[b - 1] = {countThenOmission(count[b], blueOmission(tables, stop, static_cast<int>(b))), static_cast<int>(b)};
    std::sort(keys.begin(), keys.end());
    for (size_t i = 0; i < keys.size(); ++i)
        order[i + 1] = keys[i].second;
    return order;
}

RedClasses ClassifyHotCold(const DrawTables& tables, int32_t issue, int h1, int h2, int h3)
{
    RedClasses cls{};   // every red warm
    const int b = drawBefore(tables, issue);
    std::array<int, 34> hot{};
    std::array<int, 34> cold{};
    countRedsBack(tables, b, h1, hot);
    countRedsBack(tables, b, h3, cold);
    if (b + 1 >= h1)
        for (size_t k = 1; k <= 33; ++k)
            if (hot[k] >= h2)
                cls[k] = HotColdHot;
    if (b + 1 >= h3)
        for (size_t k = 1; k <= 33; ++k)
            if (cold[k] == 0)
                cls[k] = HotColdCold;
    return cls;
}

// ---- expressions ---------------------------------------------------------------------------

QString EvalExpression(const QString& text)
{
    return ExEvaluateText(text);
}
