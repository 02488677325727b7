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

// A history of draws with the given red sums (each 21..183), issues 2003040 on.
static DrawTables drawsWithSums(std::initializer_list<int> sums)
{
    DrawTables t;
    int issue = 2003040;
    for (int s : sums) {
        std::array<int, 6> r{1, 2, 3, 4, 5, 6};
        int rest = s - 21;
        for (int k = 5; k >= 0 && rest > 0; --k) {
            const int step = std::min(rest, 28 + k - r[size_t(k)]);   // red k goes up to 28 + k
            r[size_t(k)] += step;
            rest -= step;
        }
        t.Balls.push_back({issue++, r[0], r[1], r[2], r[3], r[4], r[5], 1});
    }
    BuildStateTables(t);
    return t;
}

TEST(FunnyGroup, ReactionValueIsExactOnHalves)
{
    // The reference draw is the last one; v is worked out on integers: m7 + m4 - m3 over 6, a half
    // going to the even neighbour. The lists are v - 2 .. v + 2 (from 1 on).
    struct Case {
        std::initializer_list<int> sums;
        std::vector<int> list;
        const char* why;
    };
    const Case cases[] = {
        // draws 2003040-2003046: m7 = 81, m4 = 76, m3 = 88, v = 69 / 6 = 11.5 -> 12
        {{64, 89, 60, 91, 97, 88, 79}, {10, 11, 12, 13, 14}, "11.5 goes up to 12"},
        // m7 = 81, m4 = 68, m3 = 98: 51 / 6 = 8.5 -> 8
        {{44, 57, 103, 67, 73, 126, 95}, {6, 7, 8, 9, 10}, "8.5 goes down to 8"},
        // m7 = 97, m4 = 121, m3 = 65: 153 / 6 = 25.5 -> 26
        {{133, 142, 113, 96, 57, 86, 52}, {24, 25, 26, 27, 28}, "25.5 goes up to 26"},
        // m7 = 93, m4 = 88, m3 = 101: 80 / 6 = 13.33 -> 13
        {{70, 115, 109, 56, 87, 117, 100}, {11, 12, 13, 14, 15}, "no half"},
        // m7 = 80, m4 = 44, m3 = 127: -3 / 6 = -0.5 -> 0
        {{42, 41, 45, 48, 98, 141, 143}, {1, 2}, "-0.5 goes up to 0"},
        // m7 = 83, m4 = 44, m3 = 135: -8 / 6 = -1.33 -> -1
        {{46, 41, 48, 41, 148, 108, 150}, {1}, "below zero"},
        // m4 = Nearest(310 / 4 = 77.5) = 78, m7 = 75, m3 = 72: 81 / 6 = 13.5 -> 14
        {{80, 80, 75, 75, 72, 72, 72}, {12, 13, 14, 15, 16}, "m4 on a half"},
        // fewer than seven draws: Nearest(3 * 21 / 3 / 6 = 3.5) = 4 and Nearest(2 * 45 / 2 / 6 = 7.5) = 8
        {{21, 21, 21}, {2, 3, 4, 5, 6}, "3.5 goes up to 4"},
        {{45, 45}, {6, 7, 8, 9, 10}, "7.5 goes up to 8"},
        {{27, 27, 27, 27, 27, 27}, {2, 3, 4, 5, 6}, "4.5 goes down to 4"},
    };
    for (const Case& k : cases) {
        const DrawTables t = drawsWithSums(k.sums);
        EXPECT_EQ(ReactionNumbers(t, t.drawCount() - 1), k.list) << k.why;
    }
}

TEST(FunnyGroup, ReactionListOfTheIssueExample)
{
    // draws 2003040-2003046 as the grid shows them: the average row holds the list for the next draw
    const DrawTables t = drawsWithSums({64, 89, 60, 91, 97, 88, 79});
    GridModel g;
    const int c = gridWithGroup(g, t, 0, 6, GroupId::Funny);
    EXPECT_EQ(g.cell(8, c), "10 11 12 13 14");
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

// 最多重号 (the earlier draw sharing the most reds, the most recent among equals) comes from an
// index of the history instead of a scan per row; over the shipped history it names, for every
// row of a full and of a later range, the draw a scan of all earlier draws names.
TEST(RelationGroup, MostSharedDrawEqualsAScanOverTheShippedHistory)
{
    const DrawTables& t = shippedTables();
    ASSERT_GT(t.drawCount(), 1000);
    auto shared = [&](int a, int b) {
        int n = 0;
        for (int x : kit::drawReds(t, a))
            for (int y : kit::drawReds(t, b))
                n += x == y;
        return n;
    };
    for (int first : {0, 2900}) {
        GridModel g;
        const int c = gridWithGroup(g, t, first, t.drawCount() - 1, GroupId::Like);
        for (int r = 1; r <= DetailDataRows(g); ++r) {
            const int h = first + r - 1;
            int best = 0, bestJ = -1;
            for (int j = h - 1; j >= 0; --j)
                if (const int n = shared(h, j); n > best) {
                    best = n;
                    bestJ = j;
                }
            ASSERT_EQ(g.cell(r, c + 19), QString::number(best)) << "draw " << h;
            ASSERT_EQ(g.cell(r, c + 17), bestJ >= 0 ? QString::number(t.Balls[size_t(bestJ)][0]) : QString()) << "draw " << h;
        }
    }
}
