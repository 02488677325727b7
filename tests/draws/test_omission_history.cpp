// SortByOmissionHistory builds the gap-history texts only as far as they must go; its order
// equals the order of the whole texts, checked against the whole-text sort on the shipped history.
// RankByFrequency and RankBlueByFrequency equal the three exchange sorts written out plainly
// (count, omission, then gap history or number), before every draw of the shipped history.
#include "draws/Metrics.h"
#include "tests/support/draw_tables.h"

#include <algorithm>
#include <array>
#include <gtest/gtest.h>
#include <map>
#include <string>

namespace {
// The whole texts: current omission, then every earlier gap (below 10 with a leading "0"),
// padded with "0" to the longest; exchange sort.
void wholeTextSort(const DrawTables& t, int step, std::vector<int>& group)
{
    const size_t n = group.size();
    std::vector<std::string> texts(n);
    size_t longest = 0;
    for (size_t i = 0; i < n; ++i) {
        const int x = group[i];
        std::string s = std::to_string(t.BallYL[size_t(step)][size_t(x)]);
        for (int c = step;;) {
            c = c - t.BallYL[size_t(c)][size_t(x)] - 1;
            if (c <= 0)
                break;
            const int gap = t.BallYL[size_t(c)][size_t(x)];
            if (gap < 10)
                s += '0';
            s += std::to_string(gap);
        }
        longest = std::max(longest, s.size());
        texts[i] = s;
    }
    for (std::string& s : texts)
        s.append(longest - s.size(), '0');
    for (size_t i = 0; i + 1 < n; ++i)
        for (size_t j = i + 1; j < n; ++j)
            if (texts[j] < texts[i]) {
                std::swap(texts[i], texts[j]);
                std::swap(group[i], group[j]);
            }
}

// The three exchange sorts written out over order[1..N] and count[1..N] (by position): by count
// (largest first, numbers and counts moving together), each run of one count by omission
// (smallest first), then each run of one count and one omission [start, end] to breakTie.
template <size_t Size, typename Omission, typename BreakTie>
void plainSorts(std::array<int, Size>& order, std::array<int, Size>& count, Omission om, BreakTie breakTie)
{
    constexpr size_t N = Size - 1;
    for (size_t i = 1; i < N; ++i)
        for (size_t j = i + 1; j <= N; ++j)
            if (count[j] > count[i]) {
                std::swap(order[i], order[j]);
                std::swap(count[i], count[j]);
            }
    for (size_t start = 1; start <= N;) {
        size_t end = start;
        while (end + 1 <= N && count[end + 1] == count[start])
            ++end;
        for (size_t i = start; i < end; ++i)
            for (size_t j = i + 1; j <= end; ++j)
                if (om(order[j]) < om(order[i]))
                    std::swap(order[i], order[j]);
        start = end + 1;
    }
    for (size_t start = 1; start <= N;) {
        size_t end = start;
        while (end + 1 <= N && count[end + 1] == count[start] && om(order[end + 1]) == om(order[start]))
            ++end;
        breakTie(start, end);
        start = end + 1;
    }
}

// The ranking written out: the reds counted over the n draws before the issue, the three sorts,
// each run of one count and one omission by the whole gap-history texts.
RedOrder plainRank(const DrawTables& t, int32_t issue, int n)
{
    RedOrder order{};
    std::array<int, 34> count{};
    for (int k = 1; k <= 33; ++k)
        order[size_t(k)] = k;
    int idx = -1;
    for (int d = 0; d < t.drawCount(); ++d)
        if (t.Balls[size_t(d)][0] == issue)
            idx = d;
    const int m = idx < 0 ? t.drawCount() - 1 : idx - 1;
    for (int d = m, taken = 0; d >= 0 && taken < n; --d, ++taken)
        for (int j = 1; j <= 6; ++j)
            ++count[size_t(t.Balls[size_t(d)][size_t(j)])];
    const int step = m + 1;
    plainSorts(order, count, [&](int x) { return t.BallYL[size_t(step)][size_t(x)]; }, [&](size_t start, size_t end) {
        if (end > start) {
            std::vector<int> group(order.begin() + std::ptrdiff_t(start), order.begin() + std::ptrdiff_t(end) + 1);
            wholeTextSort(t, step, group);
            std::copy(group.begin(), group.end(), order.begin() + std::ptrdiff_t(start));
        }
    });
    return order;
}

// The blue ranking written out: every blue drawn before the issue counted, the three sorts, each
// run of one count and one omission by number.
BlueOrder plainBlueRank(const DrawTables& t, int32_t issue)
{
    BlueOrder order{};
    std::array<int, 17> count{};
    for (int b = 1; b <= 16; ++b)
        order[size_t(b)] = b;
    int stop = 0;
    for (; stop < t.drawCount() && t.Balls[size_t(stop)][0] != issue; ++stop)
        ++count[size_t(t.Balls[size_t(stop)][7])];
    plainSorts(order, count, [&](int b) { return t.BallYL[size_t(stop)][size_t(66 + b)]; }, [&](size_t start, size_t end) {
        for (size_t i = start; i < end; ++i)
            for (size_t j = i + 1; j <= end; ++j)
                if (order[j] < order[i])
                    std::swap(order[i], order[j]);
    });
    return order;
}

}  // namespace

TEST(RankBlueByFrequency, EqualsThePlainSortsBeforeEveryDrawOfTheShippedHistory)
{
    const DrawTables& t = shippedTables();
    ASSERT_GT(t.drawCount(), 1000);
    for (int d = 0; d <= t.drawCount(); ++d) {
        const int32_t issue = d < t.drawCount() ? t.Balls[size_t(d)][0] : t.Balls.back()[0] + 1;
        ASSERT_EQ(RankBlueByFrequency(t, issue), plainBlueRank(t, issue)) << "draw " << d;
    }
}

TEST(RankByFrequency, EqualsThePlainSortsBeforeEveryDrawOfTheShippedHistory)
{
    const DrawTables& t = shippedTables();
    ASSERT_GT(t.drawCount(), 1000);
    for (int n : {0, 1, 3, 10, 30, 200}) {
        for (int d = 0; d <= t.drawCount(); d += (n == 10 ? 1 : 5)) {
            const int32_t issue = d < t.drawCount() ? t.Balls[size_t(d)][0] : t.Balls.back()[0] + 1;
            ASSERT_EQ(RankByFrequency(t, issue, n), plainRank(t, issue, n)) << "draw " << d << " N=" << n;
        }
    }
}

TEST(SortByOmissionHistory, EqualsTheWholeTextOrderOverTheShippedHistory)
{
    const DrawTables& t = shippedTables();
    ASSERT_GT(t.drawCount(), 1000);
    for (int step = 1; step < static_cast<int>(t.BallYL.size()); ++step) {
        // every group of reds that share their current omission, as the ranking ties them, in
        // ascending and in descending order (equal texts keep what the exchange sort leaves)
        std::map<int, std::vector<int>> byOmission;
        for (int x = 1; x <= 33; ++x)
            byOmission[t.BallYL[size_t(step)][size_t(x)]].push_back(x);
        for (auto& [om, group] : byOmission) {
            if (group.size() < 2)
                continue;
            for (bool reversed : {false, true}) {
                if (reversed)
                    std::reverse(group.begin(), group.end());
                std::vector<int> expected = group, got = group;
                wholeTextSort(t, step, expected);
                SortByOmissionHistory(t, step, got);
                ASSERT_EQ(got, expected) << "step " << step << " omission " << om << " reversed " << reversed;
            }
        }
        // all 33 reds at once: their current omissions differ
        if (step % 7 == 0) {
            std::vector<int> expected(33), got;
            for (int x = 1; x <= 33; ++x)
                expected[size_t(x - 1)] = x;
            got = expected;
            wholeTextSort(t, step, expected);
            SortByOmissionHistory(t, step, got);
            ASSERT_EQ(got, expected) << "step " << step << " all reds";
        }
    }
}
