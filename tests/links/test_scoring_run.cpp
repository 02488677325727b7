// The scoring threads' work (TautoSelectRed, TautoSelectBlue) and a run of them.
#include "links/ScoringRun.h"
#include "links_fixtures.h"

#include <gtest/gtest.h>

TEST(ScoringThreads, EachScoresItsRangeOfOneColour)
{
    const auto t = std::make_shared<const DrawTables>(linkFixture());
    auto buf = std::make_shared<ScoreBuffer>();
    buf->draws = t;
    buf->red.assign(7, RedScoreRow{});
    buf->blue.assign(7, BlueScoreRow{});
    const std::atomic<bool> go{false};
    std::vector<int> seen;
    TautoSelectRed red(buf, 5, 2);   // a reversed range is taken swapped
    EXPECT_EQ(red.FirstIndex, 5);
    red.Execute(go, [&seen](bool isRed, int k) {
        EXPECT_TRUE(isRed);
        seen.push_back(k);
    });
    EXPECT_EQ(seen, (std::vector<int>{2, 3, 4, 5}));
    TautoSelectBlue(buf, 6, 9).Execute(go);   // indexes beyond the buffer are skipped
    const RedScoreRow none;
    for (int k = 0; k <= 6; ++k) {
        const bool redScored = k >= 2 && k <= 5;
        EXPECT_EQ(buf->red[size_t(k)].ball, redScored ? ScoreRedIssue(*t, k).ball : none.ball) << k;
        EXPECT_EQ(buf->red[size_t(k)].score, redScored ? ScoreRedIssue(*t, k).score : none.score) << k;
        EXPECT_EQ(buf->blue[size_t(k)].score, k == 6 ? ScoreBlueIssue(*t, k).score : BlueScoreRow{}.score) << k;
    }
    const std::atomic<bool> stop{true};
    TautoSelectBlue(buf, 0, 0).Execute(stop);   // cancelled: nothing scored
    EXPECT_EQ(buf->blue[0].score, BlueScoreRow{}.score);
}
