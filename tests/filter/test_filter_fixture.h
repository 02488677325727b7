#pragma once
// Small fixtures of the filter tests: three draws and the 28 bets of reds 01–08 with blue 01.
#include "bets/CastItems.h"
#include "tests/support/draw_tables.h"

#include <algorithm>
#include <vector>

namespace filterfix {

// 2024001: 01 02 03 04 05 06 + 01; 2024002: 03 09 15 21 27 33 + 02; 2024003: 02 04 07 08 20 30 + 03.
// After the last draw the reds 2, 4, 7, 8, 20, 30 have omission 0, 3 9 15 21 27 33 omission 1,
// 1 5 6 omission 2, every other red 3.
inline DrawTables threeDraws()
{
    return makeTables({{2024001, 1, 2, 3, 4, 5, 6, 1}, {2024002, 3, 9, 15, 21, 27, 33, 2}, {2024003, 2, 4, 7, 8, 20, 30, 3}});
}

inline Bet bet(std::initializer_list<int> reds, int blue = 1) { return Bet::make(reds, blue); }

// The 28 bets of six reds out of 01–08 (ascending), blue 01, in lexicographic order.
inline std::vector<Bet> bets28()
{
    std::vector<Bet> out;
    for (int a = 1; a <= 8; ++a)
        for (int b = a + 1; b <= 8; ++b) {
            // the bet without a and b
            std::vector<int> r;
            for (int n = 1; n <= 8; ++n)
                if (n != a && n != b)
                    r.push_back(n);
            Bet x;
            for (int k = 0; k < 6; ++k)
                x.reds[size_t(k)] = uint8_t(r[size_t(k)]);
            x.blue = 1;
            out.push_back(x);
        }
    return out;
}

}  // namespace filterfix
