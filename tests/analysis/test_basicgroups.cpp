// Sum, odd/even/prime, tail, tail-omission, consecutive, AC, spacing, omission, amplitude and
// constant-pair groups on the ten-draw history, against hand-worked values.
#include "analysis_fixture.h"

#include <gtest/gtest.h>

// Builds one or more column groups over a chosen range of the ten draws and compares their cells
// with values worked out by hand. A range starting at draw a puts draw d in row d - a + 1, with
// the averages in the row after the last draw. Ranges often start after draw 0, so that changes
// and omissions have to reach back to draws the grid does not show.
TEST(SumGroup, ValuesAmplitudesDirectionsAndMeans)
{
    const DrawTables t = tenDraws();
    GridModel g;
    const int c = gridWithGroup(g, t, 1, 9, GroupId::Sum);   // draws 1..9; draw 0 sums 21
    // The change is taken against the draw before, even when that lies outside the range: 106 - 21
    // = 85 in row 1. It carries no sign, so 63 after 115 gives 52 and the arrow beside it tells
    // the direction.
    expectCells(g, c, {{1, 0, "106"}, {1, 1, "85"}, {1, 2, "↑"},
                       {2, 0, "115"}, {2, 1, "9"},  {2, 2, "↑"},
                       {3, 0, "63"},  {3, 1, "52"}, {3, 2, "↓"},
                       {5, 0, "42"},  {5, 1, "0"},  {5, 2, "－"},
                       {9, 0, "126"}, {9, 1, "2"},
                       {7, 0, "120"}, {7, 1, "37"}, {8, 1, "4"}, {8, 2, "↑"},
                       // 821 / 9 = 91.22; amplitudes 85+9+52+21+0+41+37+4+2 = 251 / 9 = 27.89
                       {10, 0, "91.2"}, {10, 1, "27.9"}, {10, 2, ""}});
    EXPECT_EQ(g.columnColor(c), ColumnGroups::parityColor(c));

    const int c0 = gridWithGroup(g, t, 0, 1, GroupId::Sum);  // starts at the first draw
    // The first draw of the history has none before it and shows 0 with a dash; that 0 still
    // counts in the mean, (0 + 85) / 2 = 42.5.
    expectCells(g, c0, {{1, 0, "21"}, {1, 1, "0"}, {1, 2, "－"}, {2, 1, "85"}, {3, 1, "42.5"}});
}

TEST(SetGroups, OddEvenPrimeListsCountsSumsAmplitudes)
{
    const DrawTables t = tenDraws();
    GridModel g;
    BuildDetailGrid(g, t, 1, 9);
    const int odd = ShowAnalysisGroup(g, GroupId::Odd, t, {}).first;
    const int even = ShowAnalysisGroup(g, GroupId::Even, t, {}).first;
    const int prime = ShowAnalysisGroup(g, GroupId::Prime, t, {}).first;
    // draw 1: 3 8 15 22 27 31; draw 0 odd sum 1+3+5 = 9, even 2+4+6 = 12, prime 2+3+5 = 10
    expectCells(g, odd, {{1, 0, "03 15 27 31 "}, {1, 1, "4"}, {1, 2, "76"}, {1, 3, "67"}});
    expectCells(g, even, {{1, 0, "08 22 "}, {1, 1, "2"}, {1, 2, "30"}, {1, 3, "18"}});
    expectCells(g, prime, {{1, 0, "03 31 "}, {1, 1, "2"}, {1, 2, "34"}, {1, 3, "24"}});
    // draw 5 holds no odd red: empty list, 0, 0, amplitude = draw 4's odd sum 1+3+7+9 = 20
    expectCells(g, odd, {{5, 0, ""}, {5, 1, "0"}, {5, 2, "0"}, {5, 3, "20"}});
    // 1 is not prime: draw 6 (1 5 11 15 21 30) primes 5 11
    expectCells(g, prime, {{6, 0, "05 11 "}, {6, 1, "2"}, {6, 2, "16"}});
    // odd counts 4,3,3,4,0,5,2,4,4 = 29 / 9 = 3.22
    EXPECT_EQ(g.cell(10, odd + 1), "3.2");
    // The list column has no mean, so its cell in the average row stays empty.
    EXPECT_EQ(g.cell(10, odd), "");
}

TEST(TailGroup, PatternPairsCountsAndDistinctTails)
{
    const DrawTables t = tenDraws();
    GridModel g;
    // Reds with the same tail pair up: 1, 11, 21 give three pairs and 5, 15 a fourth, so row 6
    // counts 4 pairs but 5 reds. Its tail sum is 1 + 5 + 1 + 5 + 1 + 0 = 13.
    const int c = gridWithGroup(g, t, 1, 9, GroupId::End);
    // row 6 = draw 6: 1 5 11 15 21 30
    expectCells(g, c, {{6, 0, "1 5 1 5 1 0 "}, {6, 1, "13"}, {6, 3, "01-11 01-21 05-15 11-21 "}, {6, 4, "51"},
                       {6, 5, "4"}, {6, 6, "5"}, {6, 7, "1"}, {6, 8, "3"}, {6, 12, "2"}, {6, 17, "0 1 5"},
                       {6, 18, "0"}, {6, 19, "1"}, {6, 20, "5"}, {6, 21, "--"}, {6, 23, "--"}, {6, 24, "3"},
                       {6, 25, "1"}, {6, 26, "2"}, {6, 27, "2"}, {6, 28, "1"}, {6, 29, "1"}, {6, 30, "2"}});
    // row 1 = draw 1: 3 8 15 22 27 31, six different tails; draw 0 tail sum 21
    expectCells(g, c, {{1, 1, "26"}, {1, 2, "5"}, {1, 3, ""}, {1, 4, "100"}, {1, 5, "0"}, {1, 6, "0"},
                       {1, 17, "1 2 3 5 7 8"}, {1, 23, "8"}, {1, 24, "6"}});
    // slot 六 is averaged over the rows with six distinct tails only: draw 1 (8) and draw 4 (9)
    EXPECT_EQ(g.cell(10, c + 23), "8.5");
}

TEST(TailOmissionGroup, MarksAndClasses)
{
    const DrawTables t = tenDraws();
    GridModel g;
    const int c = gridWithGroup(g, t, 1, 9, GroupId::EndYl);
    // row 2 = draw 2: 1 10 17 24 30 33, tails 0 1 3 4 7. Before it: 1, 3, 7 came in draw 1 (omission
    // 0), 4 in draw 0 (1), 0 never (2).
    expectCells(g, c, {{2, 10, "1 3 7"}, {2, 11, "3"}, {2, 12, "4"}, {2, 13, "1"}, {2, 14, "0"}, {2, 15, "1"},
                       {2, 20, "3"}, {2, 0, "0"}, {2, 2, "1"}, {2, 9, "3"}});
    EXPECT_EQ(g.cellBackground(2, c + 0), tcolor(0x0000FF));
    EXPECT_FALSE(g.hasCellStyle(2, c + 2));
    // Each drawn tail shows one 0 among the ten tail columns and falls into one omission class, so
    // both totals must agree: row 2 has five drawn tails, and its classes hold 3 + 1 + 1.
    for (int r = 1; r <= 9; ++r) {
        int marked = 0, classes = 0;
        for (int d = 0; d <= 9; ++d)
            marked += g.cell(r, c + d) == "0" ? 1 : 0;
        for (int k = 0; k < 5; ++k)
            classes += g.cell(r, c + 11 + 2 * k).toInt();
        EXPECT_EQ(marked, classes) << r;
    }
}

TEST(LinkGroup, NaturalOddAndEvenPairs)
{
    const DrawTables t = tenDraws();
    GridModel g;
    // A red shared by two pairs counts once: 01-02 and 02-03 are 2 pairs but 3 reds. Odd pairs
    // differ by 2 and need not be neighbours in the draw, as 01-03 with 2 between them.
    const int c = gridWithGroup(g, t, 0, 9, GroupId::Link);
    // draw 4: 1 2 3 7 9 20; draw 5: 2 4 6 8 10 12
    expectCells(g, c, {{5, 0, "01-02 02-03 "}, {5, 1, "2"}, {5, 2, "3"}, {5, 3, "01-03 07-09 "}, {5, 4, "2"},
                       {5, 5, "4"}, {5, 6, ""}, {5, 7, "0"}, {5, 8, "0"},
                       {6, 0, ""}, {6, 3, ""}, {6, 6, "02-04 04-06 06-08 08-10 10-12 "}, {6, 7, "5"}, {6, 8, "6"}});
}

TEST(AcGroup, ValuesAndAmplitude)
{
    const DrawTables t = tenDraws();
    GridModel g;
    // The value is the number of distinct differences less 5, so 12 give 7 in row 1. Draw 3 lies
    // before the range yet supplies the 6 for the change 7 - 6 = 1.
    const int c = gridWithGroup(g, t, 4, 5, GroupId::Ac);
    // draw 3: 2 7 12 13 14 15: differences 5 10 11 12 13 | 5 6 7 8 | 1 2 3 | 1 2 | 1 -> 11 distinct -> 6
    // draw 4: 1 2 3 7 9 20 -> 12 distinct -> 7; draw 5: differences 2..10 even -> 5 -> 0
    expectCells(g, c, {{1, 0, "7"}, {1, 1, "1"}, {2, 0, "0"}, {2, 1, "7"}, {3, 0, "3.5"}, {3, 1, "4.0"}});
}

TEST(SpacesGroup, GapsExtremesSumsAndDispersion)
{
    const DrawTables t = tenDraws();
    GridModel g;
    // The gaps add up to the last red less the first, 31 - 3 = 28, and the change from draw 0 is
    // 28 - 5 = 23. Draw 0 itself has a change of 0, which brings the mean to 11.5.
    const int c = gridWithGroup(g, t, 0, 1, GroupId::Spaces);
    // draw 0: all gaps 1; draw 1: 3 8 15 22 27 31 gaps 5 7 7 5 4
    expectCells(g, c, {{1, 0, "1"}, {1, 5, "1"}, {1, 6, "1"}, {1, 7, "1"}, {1, 8, "1"}, {1, 9, "5"}, {1, 10, "0"},
                       {1, 11, "7"},
                       {2, 0, "5"}, {2, 1, "7"}, {2, 4, "4"}, {2, 5, "4"}, {2, 6, "5"}, {2, 7, "7"}, {2, 8, "2"},
                       {2, 9, "28"}, {2, 10, "23"}, {2, 11, "34"},
                       {3, 5, "2.5"}, {3, 6, ""}, {3, 8, ""}, {3, 9, "16.5"}, {3, 10, "11.5"}});
}

TEST(OmissionGroup, OmissionsClassesAndMeans)
{
    const DrawTables t = tenDraws();
    GridModel g;
    // An omission is the number of draws between a red's last appearance and this one: 4 came in
    // draw 0, so 5 - 0 - 1 = 4. The total of 14 over six reds gives 2.3.
    const int c = gridWithGroup(g, t, 5, 5, GroupId::Yl);
    // draw 5: 2 4 6 8 10 12; last seen in draws 4, 0, 0, 1, 2, 3
    expectCells(g, c, {{1, 0, "0"}, {1, 1, "4"}, {1, 2, "4"}, {1, 3, "3"}, {1, 4, "2"}, {1, 5, "1"}, {1, 6, "14"},
                       {1, 7, "2.3"}, {1, 8, "2"}, {1, 9, "1"}, {1, 10, "12"}, {1, 12, "10"}, {1, 14, "8"},
                       {1, 16, "4 6"}, {1, 17, "2"}, {1, 18, ""}, {1, 19, "0"},
                       {2, 6, "14.0"}, {2, 7, "2.3"}, {2, 17, "2.0"}, {2, 16, ""}});
}

TEST(AmplitudeGroup, PositionChanges)
{
    const DrawTables t = tenDraws();
    GridModel g;
    // Signs are dropped per position before adding: 1 - 3 counts as 2, and the six changes make
    // 13. The mean row takes (85 + 13) / 2 = 49.0.
    const int c = gridWithGroup(g, t, 1, 2, GroupId::Zf);
    // draw 1 - draw 0: 2 6 12 18 22 25 = 85; draw 2 - draw 1: 2 2 2 2 3 2 = 13
    expectCells(g, c, {{1, 0, "2"}, {1, 5, "25"}, {1, 6, "85"}, {1, 7, "14.2"}, {2, 4, "3"}, {2, 6, "13"},
                       {2, 7, "2.2"}, {3, 0, "2.0"}, {3, 6, "49.0"}, {3, 7, "8.2"}});
    // With no previous draw the six positions, their sum and their mean read a plain 0, not an
    // empty cell.
    const int c0 = gridWithGroup(g, t, 0, 0, GroupId::Zf);
    for (int k = 0; k < 8; ++k)
        EXPECT_EQ(g.cell(1, c0 + k), "0");
}

TEST(ConstantGroup, PairsInsideAndWithThePreviousDraw)
{
    const DrawTables t = tenDraws();
    GridModel g;
    // A pair is two different reds adding up to 34, as 1 + 33. Across draws the current draw's red
    // comes first: 32+2 takes its 2 from draw 7. Row 7 is draw 8 here.
    const int c = gridWithGroup(g, t, 2, 9, GroupId::Constant);
    // draw 2: 1 10 17 24 30 33 -> 1+33 10+24; with draw 1 (3 8 15 22 27 31): 17+17 does not count
    expectCells(g, c, {{1, 0, "1+33 10+24"}, {1, 1, "2"}, {1, 2, ""}, {1, 3, "0"},
                       // draw 8: 11 14 19 21 27 32 after draw 7 (2 10 20 25 30 33)
                       {7, 2, "14+20 32+2"}, {7, 3, "2"},
                       // draw 9: 3 14 20 25 31 33 -> 3+31 14+20 in scan order; with draw 8: 20+14
                       {8, 0, "3+31 14+20"}, {8, 1, "2"}, {8, 2, "20+14"}, {8, 3, "1"}});
    // The first draw has no earlier one to pair with, which gives an empty list and a count of 0.
    const int c0 = gridWithGroup(g, t, 0, 0, GroupId::Constant);
    expectCells(g, c0, {{1, 2, ""}, {1, 3, "0"}, {2, 1, "0.0"}});
}
