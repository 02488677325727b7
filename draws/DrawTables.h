#pragma once
// The in-memory draw tables, built only by the draw loader.
#include <array>
#include <cstdint>
#include <vector>

// {issue, red1 .. red6, blue}
using BallRow = std::array<int32_t, 8>;
// [0] issue; [n] omission of red n; [33+n] count of red n; [66+b] omission of blue b; [82+b] count of blue b
using BallYLRow = std::array<int32_t, 99>;
// [0] issue; [1+d] omission of red end digit d
using EndYLRow = std::array<int32_t, 11>;

struct DrawTables {
    std::vector<BallRow> Balls;       // N draws, ascending issue
    std::vector<BallYLRow> BallYL;    // N + 1 rows
    std::vector<EndYLRow> EndYL;      // N + 1 rows

    int drawCount() const { return static_cast<int>(Balls.size()); }
    // Index of a draw by its issue, or -1 (the issue list is in issue order).
    int indexOfIssue(int32_t issue) const;
};

// Builds BallYL and EndYL from Balls in one pass. Rows of Balls must hold reds in 1..33 and
// a blue in 1..16 (the loader checks every row before it gets here).
void BuildStateTables(DrawTables& t);
