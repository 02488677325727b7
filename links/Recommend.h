#pragma once
// Number recommendation: the red and blue scores of one target draw, their rankings, the pick
// recipe and the split of a back-test over worker threads.
//
// A target index k is a draw position: 0 <= k < D names the past draw at position k, k = D the
// next issue. The score of target k reads only draws 0 .. k-1 and the state rows up to row k.
#include "draws/DrawTables.h"

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

// One ranked row: the numbers best first and each rank's score.
struct RedScoreRow {
    std::array<int32_t, 33> ball{};
    std::array<double, 33> score{};
    RedScoreRow();   // reds 1 .. 33 in order, every score 0
};
struct BlueScoreRow {
    std::array<int32_t, 16> ball{};
    std::array<double, 16> score{};
    BlueScoreRow();  // blues 1 .. 16 in order, every score 0
};

// Scores and ranks the reds (blues) for target k; k outside 0 .. D gives the unranked row.
RedScoreRow ScoreRedIssue(const DrawTables& t, int k);
BlueScoreRow ScoreBlueIssue(const DrawTables& t, int k);

// The recipe of a pick: with M reds wanted, the trunc(5M/6) best-ranked reds and the
// M - trunc(5M/6) lowest-ranked ones; the B best-ranked blues. Both lists ascending.
// M is kept within 0 .. 30 and B within 0 .. 16.
struct Picks {
    std::vector<int> reds;
    std::vector<int> blues;
};
Picks PickByRecipe(const RedScoreRow& red, const BlueScoreRow& blue, int m, int b);

// The index ranges of a back-test over targets 0 .. D (D draws, D + 1 targets): disjoint,
// non-empty and together covering 0 .. D. From four draws on they are [0, D/3],
// [D/3 + 1, 2(D/3)], [2(D/3) + 1, D - 1] and [D, D]; below that one range per target.
std::vector<std::pair<int, int>> BackTestRanges(int drawCount);

// Hits of a pick on a draw: reds of the draw among the picked reds, and whether the blue was picked.
std::pair<int, int> CountHits(const Picks& p, const BallRow& draw);
