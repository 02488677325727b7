// Prize check: classes on a fixture draw, the summary and the winners' box.
#include "bets/PrizeCheck.h"

#include <gtest/gtest.h>

namespace {
const std::array<int, 6> Draw{3, 8, 15, 21, 27, 33};
constexpr int DrawBlue = 9;
}

TEST(PrizeCheck, ClassesOnAFixtureDraw)
{
    // The class a bet must get follows from its distinct red hits and whether its blue matches, so
    // the rows pair each number of hits with a blue hit (9) and a blue miss (10).
    struct Case {
        Bet bet;
        int cls;
    };
    const Case cases[] = {
        {Bet::make({3, 8, 15, 21, 27, 33}, 9), 1},
        {Bet::make({3, 8, 15, 21, 27, 33}, 10), 2},
        {Bet::make({3, 8, 15, 21, 27, 1}, 9), 3},
        {Bet::make({3, 8, 15, 21, 27, 1}, 10), 4},
        {Bet::make({3, 8, 15, 21, 2, 1}, 9), 4},
        {Bet::make({3, 8, 15, 21, 2, 1}, 10), 5},
        {Bet::make({3, 8, 15, 4, 2, 1}, 9), 5},
        {Bet::make({3, 8, 15, 4, 2, 1}, 10), 0},
        {Bet::make({3, 8, 5, 4, 2, 1}, 9), 6},
        {Bet::make({7, 6, 5, 4, 2, 1}, 9), 6},
        {Bet::make({7, 6, 5, 4, 2, 1}, 10), 0},
        // a loaded bet repeating a drawn red counts it once: 3 distinct hits, not 6
        {Bet::make({3, 3, 3, 8, 8, 15}, 10), 0},
        {Bet::make({3, 3, 3, 8, 8, 15}, 9), 5},
        {Bet::make({3, 3, 8, 15, 21, 27}, 10), 4},
    };
    CastItems items;
    for (const Case& c : cases)
        items.append(c.bet);
    // CheckPrizes goes over the whole list while PrizeClass judges one bet, and the loop below
    // ties the two together by tallying the expected classes.
    const PrizeCheckResult r = CheckPrizes(items, Draw, DrawBlue);
    std::array<size_t, 7> expected{};
    for (const Case& c : cases) {
        // Bit v stands for red v. The shift has to be done in 64 bits because red 33 does not fit
        // in 32.
        uint64_t mask = 0;
        for (int v : Draw)
            mask |= uint64_t(1) << v;
        EXPECT_EQ(PrizeClass(c.bet, mask, DrawBlue), c.cls) << CastLine(c.bet).toStdString();
        // Class 0 means no prize and is left out of the tally, so counts[0] has to stay 0 too.
        if (c.cls)
            ++expected[size_t(c.cls)];
    }
    EXPECT_EQ(r.counts, expected);
    EXPECT_EQ(r.hits[4].size(), 3u);
    // Hits keep list order, and the text keeps the reds as the bet stores them: 01 stays last,
    // unsorted.
    EXPECT_EQ(CastLine(r.hits[4][0]), QStringLiteral("03-08-15-21-27-01+10"));
}

TEST(PrizeCheck, SummaryTexts)
{
    PrizeCheckResult r;
    EXPECT_EQ(PrizeSummaryText(r), QStringLiteral("祝您好运！"));
    // One class 3 at 3000 and two of class 6 at 5 each: 3000 + 2 * 5 = 3010.
    r.counts[3] = 1;
    r.counts[6] = 2;
    EXPECT_EQ(PrizeSummaryText(r), QStringLiteral("命中固定奖的总奖金是：3010元"));
    PrizeCheckResult top;
    top.counts[1] = 1;
    EXPECT_EQ(PrizeSummaryText(top), QStringLiteral("祝您好运！\n高等奖的奖金请到中彩网查询！"));
}

TEST(PrizeCheck, WinnersBoxShowsTwentyAtMost)
{
    EXPECT_TRUE(PrizeHitsText({}).isEmpty());
    // One hit more than the box lists, so the line of dots must follow the twentieth.
    std::vector<Bet> hits(21, Bet::make({1, 2, 3, 4, 5, 6}, 7));
    const QString many = PrizeHitsText(hits);
    EXPECT_TRUE(many.startsWith(QStringLiteral("命中的投注内容包括：\r\n\r\n")));
    EXPECT_EQ(many.count(QStringLiteral("01-02-03-04-05-06+07\r\n")), 20);
    EXPECT_TRUE(many.endsWith(QStringLiteral("......\r\n")));
    hits.resize(2);
    EXPECT_EQ(PrizeHitsText(hits), QStringLiteral("命中的投注内容是：\r\n\r\n01-02-03-04-05-06+07\r\n01-02-03-04-05-06+07\r\n"));
}
