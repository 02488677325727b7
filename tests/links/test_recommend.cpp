#include "links/Recommend.h"
#include "links_fixtures.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <set>

namespace {

double redScore(const RedScoreRow& r, int n)
{
    for (int i = 0; i < 33; ++i)
        if (r.ball[i] == n) return r.score[i];
    return -1e9;
}
double blueScore(const BlueScoreRow& r, int n)
{
    for (int i = 0; i < 16; ++i)
        if (r.ball[i] == n) return r.score[i];
    return -1e9;
}

} // namespace

// Target 0: only the balance term acts (primes + 32); the exchange passes leave a fixed order.
TEST(Recommend, FirstDrawRankingIsTheExchangeOrder)
{
    const DrawTables t = linkFixture();
    const RedScoreRow red = ScoreRedIssue(t, 0);
    const std::array<int32_t, 33> expected{2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 12, 6, 14, 15, 16, 4,
                                           18, 8, 20, 21, 22, 9, 24, 25, 26, 27, 28, 10, 30, 1, 32, 33};
    EXPECT_EQ(red.ball, expected);
    for (int i = 0; i < 33; ++i)
        EXPECT_EQ(red.score[i], i < 11 ? 32.0 : 0.0) << i;
    const BlueScoreRow blue = ScoreBlueIssue(t, 0);
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(blue.ball[i], i + 1);
        EXPECT_EQ(blue.score[i], 480.0);
    }
}

// Target 1, worked out by hand: history, omission, distance and recent terms of the blues.
TEST(Recommend, BlueScoresOfTheSecondDraw)
{
    const DrawTables t = linkFixture();
    const BlueScoreRow blue = ScoreBlueIssue(t, 1);
    const double expected[17] = {0, 677, 761, 759, 760, 759, 562, 561, 562, 560, 564, 562, 364, 361, 364, 362, 364};
    for (int b = 1; b <= 16; ++b)
        EXPECT_EQ(blueScore(blue, b), expected[b]) << b;
    EXPECT_EQ(blue.ball[0], 2);
    EXPECT_EQ(blue.ball[1], 4);
    for (int i = 0; i < 15; ++i)
        EXPECT_GE(blue.score[i], blue.score[i + 1]);
}

// Target 1: every red of draw 0 has a neighbour with omission 0 in row 0, so S = 6 and the
// neighbours of draw 0's reds get 6 more than the same red would without it.
TEST(Recommend, NeighbourBonusAndOmissionPenalty)
{
    const DrawTables t = makeTables({{2026001, 1, 2, 3, 4, 5, 6, 1}, {2026002, 20, 21, 22, 23, 24, 25, 2}});
    const RedScoreRow r1 = ScoreRedIssue(t, 1);
    // 7 (a neighbour of 6) and 13 share size, parity, primality, residue and omission; they
    // differ by zone, tail and the neighbour bonus.
    const double d713 = redScore(r1, 7) - redScore(r1, 13);
    // history: zone1 = 6, zone2 = 0; tail 7 = 0, tail 3 = 1 (red 3). Profile difference:
    // (zone 6 - 0) + (tail 0 - 1) = 5; balance term zone: 4 * (12 - 0) = 48; neighbour + 6.
    EXPECT_EQ(d713, 5 + 48 + 6);
    // Target 2: reds of draw 0 have omission 1 and are pushed down by 7 each.
    const RedScoreRow r2 = ScoreRedIssue(t, 2);
    for (int i = 0; i < 32; ++i)
        EXPECT_GE(r2.score[i], r2.score[i + 1]);
}

TEST(Recommend, RecipeTakesBestAndWorstReds)
{
    RedScoreRow red;
    BlueScoreRow blue;
    for (int i = 0; i < 33; ++i) red.ball[i] = 33 - i;   // rank 1 = 33 ... rank 33 = 1
    for (int i = 0; i < 16; ++i) blue.ball[i] = 16 - i;
    const struct { int m, r1, r2; } cases[] = {{6, 5, 1}, {7, 5, 2}, {12, 10, 2}, {13, 10, 3}, {18, 15, 3},
                                               {19, 15, 4}, {24, 20, 4}, {25, 20, 5}, {30, 25, 5}};
    for (const auto& c : cases) {
        const Picks p = PickByRecipe(red, blue, c.m, 5);
        ASSERT_EQ(static_cast<int>(p.reds.size()), c.m);
        std::vector<int> expected;
        for (int n = 1; n <= c.r2; ++n) expected.push_back(n);
        for (int n = 34 - c.r1; n <= 33; ++n) expected.push_back(n);
        EXPECT_EQ(p.reds, expected) << c.m;
        EXPECT_EQ(p.blues, (std::vector<int>{12, 13, 14, 15, 16}));
    }
    const auto [x, y] = CountHits(PickByRecipe(red, blue, 6, 1), BallRow{1, 1, 2, 29, 30, 31, 33, 16});
    EXPECT_EQ(x, 5);   // picks 01 29 30 31 32 33 hold 01 29 30 31 33
    EXPECT_EQ(y, 1);
}

TEST(Recommend, BackTestRangesAreDisjointNonEmptyAndCoverEveryTarget)
{
    for (int d = 0; d <= 12; ++d) {
        const auto ranges = BackTestRanges(d);
        EXPECT_EQ(static_cast<int>(ranges.size()), std::min(4, d + 1)) << d;
        std::vector<int> seen(static_cast<size_t>(d + 1), 0);
        for (auto [a, b] : ranges) {
            ASSERT_LE(a, b) << d;
            for (int k = a; k <= b; ++k) ++seen[static_cast<size_t>(k)];
        }
        EXPECT_TRUE(std::all_of(seen.begin(), seen.end(), [](int c) { return c == 1; })) << d;
    }
    EXPECT_EQ(BackTestRanges(3515).front(), std::make_pair(0, 1171));
    EXPECT_EQ(BackTestRanges(3515).back(), std::make_pair(3515, 3515));
}

TEST(Recommend, OutOfRangeTargetsGiveTheUnrankedRow)
{
    const DrawTables empty;
    const RedScoreRow r = ScoreRedIssue(empty, 5);
    EXPECT_EQ(r.ball[0], 1);
    EXPECT_EQ(r.score[0], 0.0);
    EXPECT_EQ(ScoreBlueIssue(empty, -1).ball[15], 16);
}
