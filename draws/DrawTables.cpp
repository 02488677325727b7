/*
 * Looks up draws by issue and derives the running omissions and counts from the draw list.
 * BuildStateTables makes each state row from the row before it, so Balls must already be in issue
 * order, which the binary search in indexOfIssue needs too.
 */
#include "draws/DrawTables.h"

#include <algorithm>

int DrawTables::indexOfIssue(int32_t issue) const
{
    auto it = std::lower_bound(Balls.begin(), Balls.end(), issue,
                               [](const BallRow& r, int32_t v) { return r[0] < v; });
    if (it != Balls.end() && (*it)[0] == issue)
        return static_cast<int>(it - Balls.begin());
    return -1;
}

void BuildStateTables(DrawTables& t)
{
    const size_t n = t.Balls.size();
    t.BallYL.assign(n + 1, BallYLRow{});
    t.EndYL.assign(n + 1, EndYLRow{});
    if (n == 0)
        return;
    // Row 0 is the state before any draw: all zeros except the first draw's issue.
    t.BallYL[0][0] = t.Balls[0][0];
    t.EndYL[0][0] = t.Balls[0][0];
    for (size_t k = 0; k < n; ++k) {
        const BallRow& draw = t.Balls[k];
        const BallYLRow& prev = t.BallYL[k];
        BallYLRow& row = t.BallYL[k + 1];
        const EndYLRow& prevEnd = t.EndYL[k];
        EndYLRow& end = t.EndYL[k + 1];
        row[0] = draw[0];
        for (int i = 1; i <= 33; ++i) {
            row[i] = prev[i] + 1;
            row[33 + i] = prev[33 + i];
        }
        for (int b = 1; b <= 16; ++b) {
            row[66 + b] = prev[66 + b] + 1;
            row[82 + b] = prev[82 + b];
        }
        end[0] = draw[0];
        for (int d = 0; d <= 9; ++d)
            end[1 + d] = prevEnd[1 + d] + 1;
        // Runs after the +1 pass and overrides it: a drawn red 30 puts slot 30 and end digit 0
        // back to 0 and raises its count in slot 63.
        for (int j = 1; j <= 6; ++j) {
            const int r = draw[j];
            row[r] = 0;
            row[33 + r] = prev[33 + r] + 1;
            end[1 + r % 10] = 0;
        }
        const int b = draw[7];
        row[66 + b] = 0;
        row[82 + b] = prev[82 + b] + 1;
    }
}
