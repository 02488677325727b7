// The odd-number (reaction and weight numbers) and relation groups, against hand-worked values.
#include "analysis/GroupKit.h"
#include "analysis_fixture.h"

#include <gtest/gtest.h>

TEST(FunnyGroup, WeightNumbers)
{
    struct Case {
        kit::Reds reds;
        std::array<int, 6> u;
    };
    const Case cases[] = {
        {{1, 2, 3, 4, 5, 6}, {0, 0, 1, 3, 5, 9}},              // w 56 35 20 10 4 1
        {{28, 29, 30, 31, 32, 33}, {4, 12, 12, 14, 17, 28}},   // w 623->74, 440->74, 290->107, 172, 85, 28
        {{3, 8, 15, 22, 27, 31}, {0, 2, 6, 14, 14, 27}},       // w 269->86, 163, 88, 40, 14, 3
    };
    for (const Case& k : cases)
        EXPECT_EQ(WeightNumbers(k.reds), k.u);
}

TEST(FunnyGroup, ReactionAndWeightHits)
{
    const DrawTables t = tenDraws();
    GridModel g;
    const int c = gridWithGroup(g, t, 0, 1, GroupId::Funny);
    // row 1 takes draw 0 as its reference: v = Nearest(21 / 6 = 3.5) = 4
    expectCells(g, c, {{1, 0, "02 03 04 05 06"}, {1, 1, " 02 03 04 05 06"}, {1, 2, "5"}, {1, 3, ""}, {1, 4, ""},
                       {1, 6, "0"}, {1, 8, "0"}, {1, 9, "0"},
                       // row 2 (3 8 15 22 27 31) against draw 0's weights 1 3 5 9
                       {2, 0, "02 03 04 05 06"}, {2, 1, " 03"}, {2, 2, "1"}, {2, 3, "01 03 05 09"}, {2, 4, "4"},
                       {2, 5, "03"}, {2, 6, "1"}, {2, 7, "08"}, {2, 8, "1"}, {2, 9, "2"},
                       // the next draw after draw 1: v = Nearest((21 + 106) / 2 / 6 = 10.58) = 11
                       {3, 0, "09 10 11 12 13"}, {3, 3, "02 06 14 27"}, {3, 4, "4"},
                       {3, 1, ""}, {3, 2, "3.0"}, {3, 6, "0.5"}, {3, 8, "0.5"}, {3, 9, "1.0"}});
    // reference draw 6: m7 = Nearest(472 / 7) = 67, m4 = Nearest(305 / 4) = 76, m3 = Nearest(167 / 3) = 56,
    // v = Nearest(87 / 6 = 14.5) = 14 (a half goes to the even neighbour)
    const int c2 = gridWithGroup(g, t, 6, 7, GroupId::Funny);
    EXPECT_EQ(g.cell(2, c2), "12 13 14 15 16");
    EXPECT_EQ(g.cell(2, c2 + 2), "0");
}

TEST(RelationGroup, RepeatsMostSharedNeighboursAndIsolated)
{
    const DrawTables t = tenDraws();
    GridModel g;
    const int c = gridWithGroup(g, t, 0, 9, GroupId::Like);
    // row 1 is the first draw of the history
    expectCells(g, c, {{1, 0, "0"}, {1, 1, ""}, {1, 2, "0"}, {1, 3, "1 2 3 4 5 6"}, {1, 4, "6"}, {1, 7, ""},
                       {1, 8, "0"}, {1, 16, "0"}, {1, 17, ""}, {1, 18, ""}, {1, 19, "0"}, {1, 21, "0"}, {1, 25, "0"}});
    // row 9: draw 8 (11 14 19 21 27 32) after draw 7 (2 10 20 25 30 33)
    expectCells(g, c, {{9, 20, "11 19 21 32 "}, {9, 21, "2"}, {9, 22, "2"}, {9, 23, "4"}, {9, 24, "14 27 "},
                       {9, 25, "2"}});
    // row 10: draw 9 (3 14 20 25 31 33)
    expectCells(g, c, {{10, 7, "14 "}, {10, 8, "1"}, {10, 9, "14 20 25 33 "}, {10, 10, "4"}, {10, 11, "14 20 25 33 "},
                       {10, 15, "03 14 20 25 33 "}, {10, 16, "5"},
                       {10, 17, "2005008"}, {10, 18, "02 10 20 25 30 33"}, {10, 19, "3"}});
    for (int r = 1; r <= 10; ++r)
        EXPECT_EQ(g.cell(r, c + 2).toInt() + g.cell(r, c + 4).toInt() + g.cell(r, c + 6).toInt(), 6) << r;
    // the average row holds the classes of all 33 numbers for the next draw
    int listed = 0;
    for (int k = 0; k < 3; ++k)
        listed += g.cell(11, c + 1 + 2 * k).split(' ', Qt::SkipEmptyParts).size();
    EXPECT_EQ(listed, 33);
}

TEST(RelationGroup, LaterStartEqualsTheSameRowsOfAFullRange)
{
    const DrawTables t = tenDraws();
    GridModel full, part;
    const int cf = gridWithGroup(full, t, 0, 9, GroupId::Like);
    const int cp = gridWithGroup(part, t, 9, 6, GroupId::Like);   // swapped: draws 6..9
    for (int r = 1; r <= 4; ++r)
        for (int k = 0; k < 26; ++k)
            EXPECT_EQ(part.cell(r, cp + k), full.cell(r + 6, cf + k)) << r << " " << k;
}
