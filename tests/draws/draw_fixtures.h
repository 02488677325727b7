#pragma once
// Small draw histories for the grid tests.
#include "tests/support/draw_tables.h"

// Four draws across two years:
//   2005001: 01 02 03 04 05 06 + 01
//   2005002: 01 07 08 09 10 11 + 02
//   2005003: 02 07 12 13 14 15 + 01
//   2006001: 01 02 16 17 18 19 + 16
inline DrawTables fixtureA()
{
    return makeTables({{2005001, 1, 2, 3, 4, 5, 6, 1},
                       {2005002, 1, 7, 8, 9, 10, 11, 2},
                       {2005003, 2, 7, 12, 13, 14, 15, 1},
                       {2006001, 1, 2, 16, 17, 18, 19, 16}});
}
