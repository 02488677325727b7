/*
 * Checks the next-draw statistics against small draw histories: for a ball, they count what came
 * up in the draw right after each of its appearances. The first three tests call the counting,
 * range and report functions directly on draw tables. The last two drive the windows through a
 * fake host with scripted dialogs, so a warning is recorded instead of waiting for a user. The
 * expected figures depend on the exact draws of linkFixture, issues 2026115 to 2026120, and must
 * change with them.
 */
#include "links/NextTerm.h"
#include "links/NextTermFrm.h"
#include "links_fixtures.h"
#include "platform/Dialogs.h"
#include "tests/support/named_control.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <gtest/gtest.h>

TEST(NextTerm, CountsTheDrawsAfterEachHit)
{
    const DrawTables t = linkFixture();
    NextTally tally;
    tally.Number = 1;
    tally.Kind = 33;
    tally.EndTerm = 2026120;
    CountNextDraws(t, tally, 2026115);
    EXPECT_EQ(tally.HitCount, 3);   // draws 0, 1 and 3; the end draw is never examined
    EXPECT_EQ(tally.RedCounts[7], 2);
    EXPECT_EQ(tally.RedCounts[33], 1);
    EXPECT_EQ(tally.BlueCounts[1] + tally.BlueCounts[2] + tally.BlueCounts[5], 3);
    // Three hits give 3 * 6 = 18 following reds, so the ten tails sum to 18, as do big + small,
    // the three zones and odd + even. Red shares divide by 18 (1/18 = 0.056), blue shares by the 3
    // hits (1/3 = 0.333).
    EXPECT_EQ(tally.TailCounts, (std::array<int32_t, 10>{2, 3, 3, 3, 1, 1, 0, 2, 2, 1}));
    EXPECT_EQ(tally.BigCount, 4);
    EXPECT_EQ(tally.SmallCount, 14);
    EXPECT_EQ(tally.Zone1Count, 10);
    EXPECT_EQ(tally.Zone2Count, 7);
    EXPECT_EQ(tally.Zone3Count, 1);
    EXPECT_EQ(tally.OddCount, 10);
    EXPECT_EQ(tally.EvenCount, 8);
    EXPECT_EQ(NextDrawCaption(tally), "智能统计 - [1]共出现3次");
    const QString text = NextDrawText(tally);
    EXPECT_TRUE(text.startsWith("★.红球：\r\n[01],出现：1\t占0.056\t[02],出现：1\t占0.056\t[03],出现：1\t占0.056\t\r\n"));
    EXPECT_TRUE(text.contains("\r\n★.蓝球：\r\n[01],出现：1\t占0.333\t"));
    EXPECT_TRUE(text.contains("\r\n\r\n★.参数：\r\n大号出现：4\t占0.222\t小号出现：14\t占0.778\t\r\n奇数出现：10\t占0.556\t"));
    EXPECT_TRUE(text.endsWith("尾数[9]：1\t占0.056\t"));

    // A start after the end counts as the two swapped; a range of one issue examines nothing.
    NextTally swapped = tally;
    swapped.EndTerm = 2026115;
    // The copy already holds 3 hits, so getting 3 again also shows that a call starts its counts
    // afresh instead of adding up to 6.
    CountNextDraws(t, swapped, 2026120);
    EXPECT_EQ(swapped.HitCount, 3);
    CountNextDraws(t, tally, 2026120);
    EXPECT_EQ(tally.HitCount, 0);
    EXPECT_EQ(NoHitMessage(2026120, tally), "从第2026120期到第2026120期，1才出现一次!");
    // Invalid kinds and an empty history examine nothing.
    tally.Kind = 16;
    // 17 is outside the 16 blue numbers, so number and kind do not fit together.
    tally.Number = 17;
    CountNextDraws(t, tally, 2026115);
    EXPECT_EQ(tally.HitCount, 0);
    tally.Number = 1;
    CountNextDraws(DrawTables{}, tally, 2026115);
    EXPECT_EQ(tally.HitCount, 0);
}

TEST(NextTerm, RangeLabelsAndLastNStart)
{
    const DrawTables t = makeTables({{2025152, 1, 2, 3, 4, 5, 6, 1},
                                     {2025153, 1, 2, 3, 4, 5, 6, 1},
                                     {2026001, 1, 2, 3, 4, 5, 6, 1},
                                     {2026002, 1, 2, 3, 4, 5, 6, 1}});
    // Tag 1000 starts at the first draw of the end issue's year: index 2 for 2026002, index 0 for
    // 2025153. Tags 10 and 20 ask for more than the four draws held and stop at index 0, and an
    // end issue not in the table also gives 0.
    const struct { int32_t end; int tag; int index; } cases[] = {
        {2026002, 10, 0}, {2026002, 1000, 2}, {2026002, 0, 0}, {2025153, 1000, 0}, {9999999, 1000, 0}, {2026002, 20, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(RangeLabelStartIndex(t, c.end, c.tag), c.index) << c.end << " " << c.tag;
    EXPECT_EQ(RangeLabelStartIndex(DrawTables{}, 2026002, 10), -1);

    std::vector<BallRow> rows;
    for (int i = 0; i < 12; ++i) rows.push_back({2026001 + i, 1, 2, 3, 4, 5, 6, 1});
    DrawTables many;
    many.Balls = rows;
    BuildStateTables(many);
    EXPECT_EQ(LastNStartIssue(many, 10, 10), 2026001);   // i - N = 0: the first issue, 11 issues
    EXPECT_EQ(LastNStartIssue(many, 11, 10), 2026003);   // index 2, 10 issues
    EXPECT_EQ(LastNStartIssue(DrawTables{}, 0, 10), 0);
}

TEST(NextTerm, ReportAddsUpTheSevenNumbersAndKeepsTheExchangeOrder)
{
    const DrawTables t = linkFixture();
    NextBallRateTable rates{};
    // Slot 0 is unused, slots 1 to 6 are reds and slot 7 is the blue. Reds 1 and 2 each have two
    // hits before the end draw, so 4 * 6 = 24 reds are counted and 3/24 prints as 0.125. A draw
    // that follows both numbers counts twice.
    const QString text = NextTermReport(t, {0, 1, 2, 16, 17, 18, 19, 16}, 2026118, 2026115, rates);
    EXPECT_TRUE(text.startsWith("截止到第2026118期  红球：[1]2+[2]2+[16]0+[17]0+[18]0+[19]0=4  蓝球：[16]0\r\n"
                                + QString(66, '=') + "\r\n※下期红球概率：\r\n"
                                "○[01] 出现：3\t占0.125\t\t○[07] 出现：3\t占0.125\t\t○[02] 出现：2\t占0.083\t\t\r\n"));
    // Equal rates do not stay in ball order, because the sort swaps entries in place whenever a
    // later one is larger. Ball 3, with no appearances, is pushed from slot 3 to 7, 11, 15 and
    // finally 19. A stable sort would break this order.
    const int order[20] = {0, 1, 7, 2, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 4, 5, 6, 3};
    for (int i = 1; i < 20; ++i)
        EXPECT_EQ(rates[i].Ball, order[i]) << i;
    EXPECT_EQ(rates[20].Ball, 20);
    EXPECT_EQ(rates[34].Ball, 2);
    EXPECT_EQ(rates[35].Ball, 1);
    EXPECT_EQ(rates[36].Ball, 16);
    // Blues fill slots 34 to 49. Ball 3 lands last because it traded places with ball 16, which
    // has the higher rate.
    EXPECT_EQ(rates[49].Ball, 3);
    EXPECT_DOUBLE_EQ(rates[34].Rate, 0.5);
    double redSum = 0, blueSum = 0;
    for (int i = 1; i <= 33; ++i) redSum += rates[i].Rate;
    for (int i = 34; i <= 49; ++i) blueSum += rates[i].Rate;
    EXPECT_DOUBLE_EQ(redSum, 1.0);
    EXPECT_DOUBLE_EQ(blueSum, 1.0);
    EXPECT_TRUE(text.contains("\r\n※下期蓝球概率：\r\n●[02] 出现：2\t占0.500\t\t"));
    EXPECT_TRUE(text.contains("\r\n\r\n※尾数情况：\r\n◆[0] 出现：2\t占0.083\t\t"));
    EXPECT_TRUE(text.contains("\r\n\r\n※其它统计情况：\r\n☆大号：3\t占0.125\t\t★一区分布：16\t占0.667\t\t◇奇数：14\t占0.583\r\n☆小号：21"));
    EXPECT_TRUE(text.endsWith("\r\n\r\n统计起始：2026115\t截止：2026118"));

    // No number followed by a draw: all counts 0 and "占0.000" everywhere.
    const QString none = NextTermReport(t, {0, 1, 2, 3, 4, 5, 6, 1}, 2026115, 2026115, rates);
    // With no draw counted the total is 0, so the shares have to print as zero without a division
    // by it.
    EXPECT_FALSE(none.contains(QRegularExpression("占0\\.[0-9]*[1-9]")));
    EXPECT_TRUE(none.contains("☆大号：0\t占0.000"));
    const QString empty = NextTermReport(DrawTables{}, {0, 1, 2, 3, 4, 5, 6, 1}, 0, 2003001, rates);
    EXPECT_TRUE(empty.contains("=0  蓝球：[1]0"));
}

TEST(NextTermFrm, OpensForTheShownDrawOrWarns)
{
    ScriptedDialogsGuard d;
    FakeLinksHost host;
    host.tables = linkFixture();
    EXPECT_EQ(ShowNextTermStat(host, 1), nullptr);
    EXPECT_EQ(Menu_NextTermAllClick(host), nullptr);
    // Neither call opens a window while no draw is shown, and each leaves one warning. The assert
    // stops the test before the list is indexed.
    ASSERT_EQ(d->shown.size(), 2u);
    EXPECT_EQ(d->shown[0].text, "请先双击某一个开奖期号,查看开奖号码!\r\n点击开奖号码可以查看出现该号码情况下,下一期各号码的出现概率!");
    EXPECT_EQ(d->shown[0].icon, MsgIcon::Warning);

    host.show(5);   // 2026120: 01 09 23 24 25 26 + 01
    // The second argument is the position in the shown draw, not the ball: 1 is red 01, 6 is red
    // 26 and 7 is the blue.
    std::unique_ptr<TNextTermFrm> frm(ShowNextTermStat(host, 1));
    ASSERT_NE(frm, nullptr);
    EXPECT_EQ(frm->windowTitle(), "智能统计 - [1]共出现3次");
    EXPECT_EQ(namedControl<QLabel>(frm.get(), "LB_Title")->text(), "在红球出现1时,下期各号码出现的频率");
    EXPECT_EQ(namedControl<QLabel>(frm.get(), "LB_EndTerm")->text(), "截止:2026120");
    frm->Label54Click(0);
    EXPECT_TRUE(namedControl(frm.get(), "Panel1")->isVisibleTo(frm.get()));
    // Red 26 came only in the shown draw: the message, and the panel hides.
    std::unique_ptr<TNextTermFrm> only(ShowNextTermStat(host, 6));
    ASSERT_EQ(d->shown.size(), 3u);
    EXPECT_EQ(d->shown[2].text, "从第2026115期到第2026120期，26才出现一次!");
    // The window is still created when there is nothing to count; only its panel is hidden.
    // isVisibleTo asks about the panel relative to its form, whatever the state of the form
    // itself.
    EXPECT_FALSE(namedControl(only.get(), "Panel1")->isVisibleTo(only.get()));

    std::unique_ptr<TshowNextTermFrm> report(ShowNextTermLastN(host, 5));
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(report->windowTitle(), "Corvane—下期概率统计(最近5期)");
    // The shown draw has index 5 and 5 - 5 = 0, so the range begins at the first issue and spans
    // six issues although the title says 5.
    EXPECT_TRUE(namedControl<QPlainTextEdit>(report.get(), "Me_1")->toPlainText().endsWith("统计起始：2026115\t截止：2026120"));
    std::unique_ptr<TshowNextTermFrm> all(Menu_NextTermAllClick(host));
    EXPECT_EQ(all->windowTitle(), "Corvane—下期概率统计(全部)");
}

TEST(NextTermFrm, TheOpenWindowsCloseAfterAReload)
{
    ScriptedDialogsGuard d;
    FakeLinksHost host;
    host.tables = linkFixture();
    host.show(5);
    std::unique_ptr<TNextTermFrm> one(ShowNextTermStat(host, 1));
    std::unique_ptr<TNextTermFrm> blue(ShowNextTermStat(host, 7));
    ASSERT_NE(one, nullptr);
    ASSERT_NE(blue, nullptr);
    EXPECT_TRUE(one->isVisible());
    // The list only watches the windows, while the unique_ptrs own them. Closing must therefore
    // hide them without deleting, or they would be freed twice. The null entry stands for a window
    // already gone and has to be skipped.
    std::vector<QPointer<TNextTermFrm>> open{one.get(), blue.get(), nullptr};
    CloseNextTermWindows(open);
    EXPECT_FALSE(one->isVisible());
    EXPECT_FALSE(blue->isVisible());
    EXPECT_TRUE(open.empty());
    CloseNextTermWindows(open);   // none kept: nothing
}
