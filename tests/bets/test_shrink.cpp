// 6-keep-4 / 6-keep-5 reduction.
#include "bets/CastGen.h"
#include "bets/Shrink.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <numeric>
#include <random>

namespace {

Bet bet(std::initializer_list<int> reds, int blue = 0) { return Bet::make(reds, blue); }

std::vector<Bet> combos(int reds, size_t take)
{
    std::vector<int> sel(static_cast<size_t>(reds));
    std::iota(sel.begin(), sel.end(), 1);
    std::vector<Bet> all = CombineReds(sel);
    all.resize(std::min(take, all.size()));
    return all;
}

std::vector<Bet> concat(const std::vector<Bet>& a, const std::vector<Bet>& b)
{
    std::vector<Bet> out = a;
    out.insert(out.end(), b.begin(), b.end());
    return out;
}

// The pass as the reduction is defined on texts: the candidate "-" + its red part + "-", and for
// each kept line in the order kept the count of its six two-digit reds found in the candidate.
std::vector<Bet> referencePass(const std::vector<Bet>& source, int K)
{
    std::vector<Bet> kept;
    const size_t n = source.size();
    if (n == 0)
        return kept;
    const size_t m = n / 2;
    kept.push_back(source[m]);
    for (size_t e = 1; e < n; ++e) {
        const Bet& line = e == m ? source[0] : source[e];
        const QString cand = QStringLiteral("-") + CastLine(line).left(17) + QStringLiteral("-");
        bool drop = false;
        for (const Bet& k : kept) {
            const QString text = CastLine(k);
            int count = 0;
            for (int i = 0; i < 6; ++i)
                count += cand.contains(text.mid(3 * i, 2)) ? 1 : 0;
            if (count >= K) {
                drop = true;
                break;
            }
        }
        if (!drop)
            kept.push_back(line);
    }
    return kept;
}

// The lines of a list of six distinct reds each that no kept line covers, appended in the list's
// order, each one counting as kept for the lines after it.
void appendUncovered(const std::vector<Bet>& list, std::vector<Bet>& kept, int K)
{
    std::vector<uint64_t> masks;
    for (const Bet& k : kept)
        masks.push_back(k.redMask());
    for (const Bet& line : list) {
        const uint64_t m = line.redMask();
        if (std::none_of(masks.begin(), masks.end(), [&](uint64_t k) { return std::popcount(k & m) >= K; })) {
            kept.push_back(line);
            masks.push_back(m);
        }
    }
}

} // namespace

TEST(ShrinkTest, PassKeepsWhatTheTextRuleKeeps)
{
    // Random lists over few reds (many shared reds), some lines with a repeated red as a loaded
    // file may hold, reds in any order.
    std::mt19937 rng(20240611);
    for (int round = 0; round < 12; ++round) {
        const int span = 8 + round;   // reds 1..span
        std::uniform_int_distribution<int> red(1, span);
        std::vector<Bet> list;
        for (int i = 0; i < 500; ++i) {
            Bet b;
            for (auto& r : b.reds)
                r = uint8_t(red(rng));
            if (i % 9 != 0) {   // mostly six distinct reds
                std::vector<int> pool(static_cast<size_t>(span));
                std::iota(pool.begin(), pool.end(), 1);
                std::shuffle(pool.begin(), pool.end(), rng);
                for (size_t k = 0; k < 6; ++k)
                    b.reds[k] = uint8_t(pool[k]);
            }
            b.blue = uint8_t(1 + i % 16);
            list.push_back(b);
        }
        for (int K : {3, 4, 5, 6})
            EXPECT_EQ(ShrinkPass(list, K), referencePass(list, K)) << "round " << round << " K=" << K;
    }
}

TEST(ShrinkTest, ExaminationOrderStartsAtTheMiddle)
{
    const std::vector<Bet> lines = {bet({1, 2, 3, 4, 5, 6}), bet({7, 8, 9, 10, 11, 12}), bet({13, 14, 15, 16, 17, 18}),
                                    bet({19, 20, 21, 22, 23, 24}), bet({25, 26, 27, 28, 29, 30})};
    // Nothing shares reds: every line is kept, in the order examined: L2 (seed), L1, L0, L3, L4.
    const std::vector<Bet> kept = ShrinkPass(lines, 4);
    ASSERT_EQ(kept.size(), 5u);
    const int order[] = {2, 1, 0, 3, 4};
    for (size_t i = 0; i < 5; ++i)
        EXPECT_EQ(kept[i], lines[size_t(order[i])]) << i;
    EXPECT_EQ(ShrinkPass({lines[3]}, 5), std::vector<Bet>{lines[3]});
    EXPECT_TRUE(ShrinkPass({}, 4).empty());
}

TEST(ShrinkTest, SharedRedsDecide)
{
    struct Case {
        Bet first, later;
        int K;
        bool laterKept;
    };
    const Case cases[] = {
        {bet({1, 2, 3, 4, 5, 6}, 1), bet({1, 2, 3, 10, 11, 12}, 1), 4, true},    // K-1 shared
        {bet({1, 2, 3, 4, 5, 6}, 1), bet({1, 2, 3, 4, 11, 12}, 1), 4, false},    // K shared
        {bet({1, 2, 3, 4, 5, 6}, 1), bet({1, 2, 3, 4, 11, 12}, 1), 5, true},
        {bet({1, 2, 3, 4, 5, 6}, 1), bet({1, 2, 3, 4, 5, 12}, 1), 5, false},
        {bet({1, 2, 3, 4, 5, 6}, 1), bet({6, 5, 4, 3, 2, 1}, 9), 5, false},      // same reds, other blue and order
        // A kept line with a repeated red (a loaded file) counts it each time it occurs.
        {bet({5, 5, 7, 8, 20, 21}, 1), bet({5, 7, 8, 30, 31, 32}, 1), 4, false},
    };
    for (const Case& c : cases) {
        // Two lines: the seed is line 1 (the later one), so put the later-examined line at 0.
        const std::vector<Bet> kept = ShrinkPass({c.later, c.first}, c.K);
        EXPECT_EQ(kept.size(), c.laterKept ? 2u : 1u) << CastLine(c.later).toStdString();
        EXPECT_EQ(kept[0], c.first);
    }
}

TEST(ShrinkTest, ChunkBoundaries)
{
    using R = std::vector<std::pair<size_t, size_t>>;
    struct Case {
        size_t n;
        int K;
        R ranges;
    };
    const Case cases[] = {
        {8000, 4, {}},
        {8001, 4, {{0, 8001}}},
        {16000, 4, {{0, 8000}, {8000, 16000}}},
        {16001, 4, {{0, 8000}, {8000, 16001}}},
        {23999, 4, {{0, 8000}, {8000, 23999}}},
        {4000, 5, {}},
        {4001, 5, {{0, 4001}}},
        {8000, 5, {{0, 4000}, {4000, 8000}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ShrinkChunkRanges(c.n, c.K), c.ranges) << c.n << " K=" << c.K;
}

TEST(ShrinkTest, WholeReductionIsChunkPassesThenFinalPassThenTheLinesLeftUncovered)
{
    struct Case {
        size_t n;
        int K;
    };
    for (const Case& c : {Case{8000, 4}, Case{8001, 4}, Case{16001, 4}, Case{4001, 5}, Case{12000, 5}}) {
        const std::vector<Bet> list = combos(22, c.n);
        std::vector<Bet> expected;
        for (const auto& [from, to] : ShrinkChunkRanges(c.n, c.K))
            expected = concat(expected, ShrinkPass(std::vector<Bet>(list.begin() + long(from), list.begin() + long(to)), c.K));
        expected = ShrinkPass(expected.empty() ? list : expected, c.K);
        appendUncovered(list, expected, c.K);

        std::vector<Bet> got = list;
        QStringList seen;
        ShrinkCombinations(got, c.K, [&](const QString& s) { seen << s; });
        EXPECT_EQ(got, expected) << c.n;
        EXPECT_EQ(seen.contains(QStringLiteral("多线程缩水中...有%1个线程在进行保%2缩水")
                                    .arg(ShrinkChunkRanges(c.n, c.K).size())
                                    .arg(c.K)),
                  !ShrinkChunkRanges(c.n, c.K).empty());
        EXPECT_EQ(seen.value(seen.size() - 2), QStringLiteral("线程缩水结果合并校验中...请稍候"));
        EXPECT_EQ(seen.last(), QStringLiteral("正在重新整理投注列表..."));
    }
}

TEST(ShrinkTest, ListCommandPushesAStageOnlyWhenShorter)
{
    EXPECT_FALSE(ListShrinkNeedsWarning(150000));
    EXPECT_TRUE(ListShrinkNeedsWarning(150001));

    CastHistories h;
    CastItems items(std::vector<Bet>{bet({1, 2, 3, 4, 5, 6}, 1), bet({7, 8, 9, 10, 11, 12}, 2)});
    h.StartCastHistory(items);
    QStringList seen;
    EXPECT_FALSE(ShrinkCastItems(items, h, 4, {}, [&](const QString& s) { seen << s; }));
    EXPECT_EQ(h.stageCount(), 1u);
    EXPECT_FALSE(h.UndoEnabled);
    EXPECT_EQ(seen.first(), QStringLiteral("中6保4缩水中..."));
    EXPECT_EQ(seen.last(), QStringLiteral("缩水完成"));

    items.append(bet({1, 2, 3, 4, 5, 7}, 3));
    const CastSnapshot before = items.snapshot();
    EXPECT_TRUE(ShrinkCastItems(items, h, 5, [] { return QStringLiteral("cond"); }));
    EXPECT_EQ(items.size(), 2u);
    EXPECT_EQ(h.stageCount(), 2u);
    EXPECT_EQ(h.ConditionHistory[1], QStringLiteral("cond"));
    EXPECT_TRUE(h.UndoEnabled);
    EXPECT_EQ(before.size(), 3u);   // the earlier snapshot is untouched
}

// The promise of 缩水: after the reduction every line of the list shares at least K reds with a
// kept line, and no two kept lines share K reds. The passes alone break it for lists of more than
// one chunk (24 reds with K = 4 left 4,456 of the 134,596 lines uncovered); within one chunk the
// passes alone keep it, and the result is theirs.
TEST(ShrinkTest, EveryLineOfTheListSharesKRedsWithAKeptLine)
{
    struct Case {
        int reds;
        int K;
        bool oneChunk;
    };
    const Case cases[] = {{24, 4, false}, {22, 4, false}, {14, 4, true}, {18, 5, false}, {16, 5, false}, {14, 5, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.reds << " reds, K=" << c.K);
        const std::vector<Bet> list = combos(c.reds, ~size_t(0));
        ASSERT_EQ(ShrinkChunkRanges(list.size(), c.K).empty(), c.oneChunk);
        std::vector<Bet> kept = list;
        ShrinkCombinations(kept, c.K);
        std::vector<uint64_t> masks;
        for (const Bet& k : kept)
            masks.push_back(k.redMask());
        size_t uncovered = 0;
        for (const Bet& line : list) {
            const uint64_t m = line.redMask();
            if (std::none_of(masks.begin(), masks.end(), [&](uint64_t k) { return std::popcount(k & m) >= c.K; }))
                ++uncovered;
        }
        EXPECT_EQ(uncovered, 0u);
        size_t closePairs = 0;
        for (size_t i = 0; i < masks.size(); ++i)
            for (size_t j = i + 1; j < masks.size(); ++j)
                closePairs += std::popcount(masks[i] & masks[j]) >= c.K ? 1 : 0;
        EXPECT_EQ(closePairs, 0u);
        if (c.oneChunk) {
            EXPECT_EQ(kept, ShrinkPass(list, c.K));
        }
    }
}

// The lines the passes leave uncovered are kept in the list's order, after the passes' own, the
// first of two that share K reds only (the second is covered by the first).
TEST(ShrinkTest, UncoveredLinesAreKeptInTheListsOrder)
{
    const Bet a = bet({1, 2, 3, 4, 5, 6}), b = bet({1, 2, 3, 4, 20, 21}), c = bet({7, 8, 9, 10, 11, 12}),
              d = bet({13, 14, 15, 16, 17, 18});
    std::vector<Bet> kept = {c};
    KeepUncovered({a, b, c, d, a}, kept, 4);
    EXPECT_EQ(kept, (std::vector<Bet>{c, a, d}));
    kept = {c};
    KeepUncovered({a, b, c, d}, kept, 5);
    EXPECT_EQ(kept, (std::vector<Bet>{c, a, b, d}));
}
