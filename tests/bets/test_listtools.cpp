// Red count and blue replacement/addition.
#include "bets/BetFiles.h"
#include "bets/ListTools.h"

#include <gtest/gtest.h>

TEST(ListTools, RedCountOverLinesCountsFirstSixAndSkipsShortLines)
{
    // A file of lines, read by the bet-list reader's rule for 红球统计.
    const RedCounts c = ParseBetFile(QByteArray("1 2 3 4 5 6 7\r\n01-02-03-04-05-06+33\r\n1 2 3 4 5\r\n8 9 10 11 12 13"),
                                     {}, BetLineRule::RedCount)
                            .reds;
    EXPECT_EQ(c[1], 2);
    EXPECT_EQ(c[7], 0);    // the seventh number of a line is not counted
    EXPECT_EQ(c[33], 0);
    EXPECT_EQ(c[8], 1);
    const RedCounts d = CountReds(CastItems({Bet::make({1, 2, 3, 4, 5, 6}, 7), Bet::make({1, 2, 9, 10, 11, 12}, 7)}));
    EXPECT_EQ(d[1], 2);
    EXPECT_EQ(d[7], 0);
    const auto sorted = SortRedCounts(d);
    EXPECT_EQ(sorted[1].first, 1);   // 01 and 02 tie at the top: 01 first
    EXPECT_EQ(sorted[2].first, 2);
    EXPECT_EQ(sorted[1].second, 2);
}

TEST(ListTools, BlueReplacementAndAddition)
{
    CastItems items({Bet::make({1, 2, 3, 4, 5, 6}, 1), Bet::make({1, 2, 3, 4, 5, 7}, 5)});
    EXPECT_EQ(ReplaceBlue(items, 9, 3), 0u);
    EXPECT_EQ(items.at(0).blue, 1);
    EXPECT_EQ(ReplaceBlue(items, 5, 9), 1u);
    EXPECT_EQ(items.at(1).blue, 9);
    EXPECT_EQ(AddBlueCopies(items, 1, {1, 2}), 1u);
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(CastLine(items.at(2)), QStringLiteral("01-02-03-04-05-06+02"));
}
