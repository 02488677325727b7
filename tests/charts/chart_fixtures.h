/*
 * Supplies a small, fixed draw history whose results can be worked out by hand. The rows go into
 * Balls first and the state tables are then built from them, so a test gets a complete DrawTables
 * of its own by value.
 */
#pragma once
// The ten-draw history of the chart tests.
#include "draws/DrawTables.h"

#include <initializer_list>

// Balls must be filled before BuildStateTables runs, since it gets nothing but the table itself to
// work from.
inline DrawTables makeChartTables(std::initializer_list<BallRow> draws)
{
    DrawTables t;
    t.Balls.assign(draws.begin(), draws.end());
    BuildStateTables(t);
    return t;
}

//   2005001: 01 02 03 04 05 06 + 01     2006001: 06 12 19 26 28 32 + 09
//   2005002: 01 07 08 09 10 11 + 02     2006002: 01 13 20 21 27 33 + 12
//   2005003: 02 07 12 13 14 15 + 01     2006003: 08 14 15 24 30 31 + 03
//   2005004: 05 11 16 21 29 33 + 05     2006004: 02 05 11 17 23 29 + 07
//   2005005: 03 10 17 22 24 31 + 16
//   2005006: 04 09 18 23 25 30 + 08
inline DrawTables tenDraws()
{
    // Each row is the draw number, six reds and the blue. Tests address draws by position from 0,
    // so 2006001 is index 6.
    return makeChartTables({{2005001, 1, 2, 3, 4, 5, 6, 1},
                            {2005002, 1, 7, 8, 9, 10, 11, 2},
                            {2005003, 2, 7, 12, 13, 14, 15, 1},
                            {2005004, 5, 11, 16, 21, 29, 33, 5},
                            {2005005, 3, 10, 17, 22, 24, 31, 16},
                            {2005006, 4, 9, 18, 23, 25, 30, 8},
                            {2006001, 6, 12, 19, 26, 28, 32, 9},
                            {2006002, 1, 13, 20, 21, 27, 33, 12},
                            {2006003, 8, 14, 15, 24, 30, 31, 3},
                            {2006004, 2, 5, 11, 17, 23, 29, 7}});
}
