#include "links/AutoSelectFrm.h"
#include "links_fixtures.h"
#include "platform/Dialogs.h"
#include "platform/GridModel.h"
#include "tests/support/named_control.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <gtest/gtest.h>
#include <future>
#include <memory>
#include <vector>

// Worked numbers. The scores below are computed by hand from the scoring rules for a history
// of draw A = 01 02 03 04 05 06 + 01, once (2026115) or twice (2026115, 2026116 alike).
// Shorthands for a red n: [≤6] is 1 when n ≤ 6, else 0 (likewise [≤7], [≤11], [≤16], [≥7],
// [≥17]); [t] is 1 when n's tail digit is 1 … 6; [p] is 1 when n is prime.
//
// Target 0 (no draw before it): every red scores 0 but the primes, +32 from the balance term;
// the exchange passes leave the order 2 3 5 7 11 13 17 19 23 29 31 12 6 14 15 16 4 18 8 20 21 22
// 9 24 25 26 27 28 10 30 1 32 33. Every blue scores 400 + 32 + 32 + 16 = 480: order 1 … 16.
//   25 reds (20 best, 5 worst): 01 02 03 04 05 06 07 08 10 11 12 13 14 15 16 17 18 19 20 23 29 30 31 32 33
//   20 reds (16 best, 4 worst): 01 02 03 05 06 07 11 12 13 14 15 16 17 19 23 29 30 31 32 33
//
// Target 1, after A:
//   reds: history tally of A: count 1 for 01..06, small 6, big 0, odd 3, even 3, prime 3,
//   non-prime 3, each residue 2, zone 1..11 6, tails 1..6 one each; no follow-up (no draw pair);
//   omission 1 for 07..33 (-7 each); S = 6 (row 0 holds zeros), neighbours of A are 01..07;
//   balance from the history plus A again: big - small = -12 (big +48), prime - non-prime = 0
//   (prime +32), residue 4 (+16), zone 1..11 12 (+48):
//     score = 24 + [≤6] + 6[≤16] + 54[≤11] + [t] - 7[≥7] + 6[≤7] + 48[≥17] + 32[p]
//     124: 02 03 05 | 115: 07 | 110: 11 | 98: 23 31 | 97: 17 19 29 | 92: 01 04 06 | 77: 08 09 10 |
//     66: 21 22 24 25 26 32 33 | 65: 18 20 27 28 30 | 56: 13 | 24: 12 14 15 16
//   20 reds: the 16 best (down to 77) and the four 24s:
//     01 02 03 04 05 06 07 08 09 10 11 12 14 15 16 17 19 23 29 31
//   25 reds: those 16, four of the seven 66s, and the five worst 13 12 14 15 16.
//   blues: history {1}: after the divisions only count[1] = 1 stays; omission 0 for 01 (400),
//   1 for the others (280); distance to 01: 0 (200), 1..4 (400), 5..10 (200), 11+ (0); recent
//   tally {1}: size (b ≥ 9: +2), parity (even: +2), prime (+16 div 10 = 1), residue (class 1:
//   2 x 15, else 2 x 16), zone (1..4: 30, else 32), tail (11: 15, else 16):
//     01 677, 02 761, 03 759, 04 760, 05 759, 06 562, 07 561, 08 562, 09 560, 10 564, 11 562,
//     12 364, 13 361, 14 364, 15 362, 16 364   -> 5 blues: 01 02 03 04 05
//
// Target 2, after A twice:
//   reds: follow-up (A's six reds all in the pivot A, so A is tallied six times) plus history
//   (A twice): 8[≤6] + 48[≤16] + 64 + 48[≤11] + 8[t]; omission 2 (-14); S = 6 again; balance
//   from the history plus A twice: big - small = -24 (+96), prime +32, residue 8 (+32), zone
//   1..11 24 (+96):
//     score = 96 + 8[≤6] + 48[≤16] + 144[≤11] + 8[t] - 14[≥7] + 6[≤7] + 96[≥17] + 32[p]
//     342: 02 03 05 | 314: 11 | 312: 07 | 310: 01 04 06 | 274: 08 09 10 | 218: 23 31 |
//     210: 17 19 29 | 186: 21 22 24 25 26 32 33 | 178: 18 20 27 28 30 | 170: 13 | 138: 12 14 15 16
//   20 reds: the same set as for target 1.
//   blues: follow-up {1} (count[1] = 1), history {1, 1} (count[1] = 2, tail 1: 2 div 2 = 1, so
//   01 and 11 get +1 more); omission 0 for 01, 2 for the others: 400 each; distance as above;
//   recent tally {1, 1}: b ≥ 9 +4, even +4, prime +32 div 10 = 3, residue class 1 28 else 32,
//   zone 1..4 28 else 32, tail: 01 15, 11 14, else 16:
//     01 675, 02 883, 03 879, 04 880, 05 879, 06 684, 07 683, 08 684, 09 680, 10 688, 11 686,
//     12 488, 13 483, 14 488, 15 484, 16 488   -> 5 blues: 02 03 04 05 10
namespace {

const BallRow drawA{2026115, 1, 2, 3, 4, 5, 6, 1};
const BallRow drawA2{2026116, 1, 2, 3, 4, 5, 6, 1};
const BallRow drawC{2026117, 7, 12, 19, 24, 28, 33, 9};

const char* const kReds25Target0 = "01 02 03 04 05 06 07 08 10 11 12 13 14 15 16 17 18 19 20 23 29 30 31 32 33";
const char* const kReds20Target0 = "01 02 03 05 06 07 11 12 13 14 15 16 17 19 23 29 30 31 32 33";
const char* const kReds20After = "01 02 03 04 05 06 07 08 09 10 11 12 14 15 16 17 19 23 29 31";   // targets 1 and 2
const std::vector<int> kBest16Target1{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 17, 19, 23, 29, 31};
const std::vector<int> kWorst5Target1{12, 13, 14, 15, 16};
const std::vector<int> kTied66Target1{21, 22, 24, 25, 26, 32, 33};

// The filled pick slots 1, 2, … up to the first empty one.
template <size_t N>
std::vector<int> picked(const std::array<int, N>& picks)
{
    std::vector<int> v;
    for (size_t i = 1; i < N && picks[i] != 0; ++i)
        v.push_back(picks[i]);
    return v;
}
bool holds(const std::vector<int>& v, int n) { return std::find(v.begin(), v.end(), n) != v.end(); }

// The score of each number (index 0 unused) in a ranked row.
template <typename Row>
std::vector<double> scoreByNumber(const Row& row)
{
    std::vector<double> v(row.ball.size() + 1, 0.0);
    for (size_t i = 0; i < row.ball.size(); ++i)
        v[static_cast<size_t>(row.ball[i])] = row.score[i];
    return v;
}

// The worked scores of targets 1 and 2, by number.
const std::vector<double> kRedScoresTarget1{0,  92, 124, 124, 92, 124, 92, 115, 77, 77, 77, 110, 24, 56, 24, 24, 24, 97,
                                            65, 97, 65,  66,  66, 98,  66, 66,  66, 65, 65, 97,  65, 98, 66, 66};
const std::vector<double> kBlueScoresTarget1{0, 677, 761, 759, 760, 759, 562, 561, 562, 560, 564, 562, 364, 361, 364, 362, 364};
const std::vector<double> kRedScoresTarget2{0,   310, 342, 342, 310, 342, 310, 312, 274, 274, 274, 314, 138, 170, 138, 138, 138, 210,
                                            178, 210, 178, 186, 186, 218, 186, 186, 186, 178, 178, 210, 178, 218, 186, 186};
const std::vector<double> kBlueScoresTarget2{0, 675, 883, 879, 880, 879, 684, 683, 684, 680, 688, 686, 488, 483, 488, 484, 488};

// The back-test's hit label LB_xy (x reds and y blues hit), found by its name.
QLabel* hitLabel(TautoFrm& frm, int x, int y)
{
    return namedControl<QLabel>(&frm, QStringLiteral("LB_%1%2").arg(x).arg(y));
}

}  // namespace

// With the defaults (25 reds, 5 blues) and the last issue the pick is for the next issue: the
// 20 best and the 5 worst reds, the 5 best blues (target 1 above).
TEST(AutoSelectFrm, FirstPickIsForTheNextIssue)
{
    ScriptedDialogsGuard d;
    FakeLinksHost host;
    host.tables = makeTables({drawA});
    TautoFrm frm(host, nullptr);
    frm.FormShow();
    EXPECT_EQ(scoreByNumber(frm.run().redRow(1)), kRedScoresTarget1);
    EXPECT_EQ(scoreByNumber(frm.run().blueRow(1)), kBlueScoresTarget1);
    const std::vector<int> reds = picked(frm.RedPicks);
    ASSERT_EQ(reds.size(), 25u);
    EXPECT_TRUE(std::is_sorted(reds.begin(), reds.end()));
    for (int n : kBest16Target1) EXPECT_TRUE(holds(reds, n)) << n;
    for (int n : kWorst5Target1) EXPECT_TRUE(holds(reds, n)) << n;
    EXPECT_EQ(std::count_if(kTied66Target1.begin(), kTied66Target1.end(), [&](int n) { return holds(reds, n); }), 4);
    EXPECT_EQ(picked(frm.BluePicks), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_TRUE(namedControl<QComboBox>(&frm, "CB_Terms")->isEnabled());
    EXPECT_TRUE(d->shown.empty());

    // 20 reds: no tie at either end.
    namedControl<QComboBox>(&frm, "CB_AutoCount")->setCurrentIndex(14);
    frm.CB_TermsChange();
    const std::vector<int> reds20 = picked(frm.RedPicks);
    EXPECT_EQ(reds20, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 15, 16, 17, 19, 23, 29, 31}));

    // The check box carries the picks into the pads; unticking clears them.
    namedControl<QCheckBox>(&frm, "CK_Red")->setChecked(true);
    frm.CK_RedClick();
    for (int n : reds20) EXPECT_TRUE(host.reds[n]) << n;
    EXPECT_EQ(std::count(host.reds.begin(), host.reds.end(), true), 20);
    frm.RedPickClick(1);   // picture 1 shows 01
    EXPECT_FALSE(host.reds[1]);
    namedControl<QCheckBox>(&frm, "CK_Red")->setChecked(false);
    frm.CK_RedClick();
    EXPECT_EQ(std::count(host.reds.begin(), host.reds.end(), true), 0);
}

// Choosing the first issue behaves as the last; a middle issue picks for the draw after it
// (A, A, C: choosing the second A picks for target 2 above).
TEST(AutoSelectFrm, ChosenIssueSetsTheTarget)
{
    ScriptedDialogsGuard d;
    FakeLinksHost host;
    host.tables = makeTables({drawA, drawA2, drawC});
    TautoFrm frm(host, nullptr);
    frm.FormShow();
    const auto lastReds = frm.RedPicks;
    const auto lastBlues = frm.BluePicks;
    namedControl<QComboBox>(&frm, "CB_Terms")->setCurrentIndex(0);
    frm.CB_TermsChange();
    EXPECT_EQ(namedControl<QComboBox>(&frm, "CB_Terms")->currentIndex(), 2);
    EXPECT_EQ(frm.RedPicks, lastReds);
    EXPECT_EQ(frm.BluePicks, lastBlues);

    namedControl<QComboBox>(&frm, "CB_Terms")->setCurrentIndex(1);
    namedControl<QComboBox>(&frm, "CB_AutoCount")->setCurrentIndex(14);   // 20 reds
    frm.CB_TermsChange();
    EXPECT_EQ(scoreByNumber(frm.run().redRow(2)), kRedScoresTarget2);
    EXPECT_EQ(scoreByNumber(frm.run().blueRow(2)), kBlueScoresTarget2);
    EXPECT_EQ(picked(frm.RedPicks), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 15, 16, 17, 19, 23, 29, 31}));
    EXPECT_EQ(picked(frm.BluePicks), (std::vector<int>{2, 3, 4, 5, 10}));
    EXPECT_TRUE(d->shown.empty());
}

// A back-test over A, A: row 1 is target 0, row 2 target 1 (checked against the second A),
// row 3 the next issue (target 2). Defaults first, then 20 reds, where no score ties at an end.
TEST(AutoSelectFrm, BackTestFillsOneRowPerDrawAndTheNextIssue)
{
    ScriptedDialogsGuard d;
    FakeLinksHost host;
    host.tables = makeTables({drawA, drawA2});
    TautoFrm frm(host, nullptr);
    frm.FormShow();
    frm.Btn_1Click();
    GridModel& g = frm.grid();
    ASSERT_EQ(g.rowCount(), 4);
    EXPECT_EQ(g.cell(1, 0), "2026115");
    EXPECT_EQ(g.cell(2, 0), "2026116");
    EXPECT_EQ(g.cell(3, 0), "下一期");
    EXPECT_EQ(g.cell(1, 1), kReds25Target0);
    EXPECT_EQ(g.cell(1, 2), "01 02 03 04 05");
    EXPECT_EQ(g.cell(1, 3), "6+1");   // A's six reds and blue 01 are all picked
    EXPECT_EQ(g.cellBackground(1, 3), QColor(Qt::red));
    EXPECT_EQ(g.cell(2, 2), "01 02 03 04 05");
    EXPECT_EQ(g.cell(2, 3), "6+1");   // 01..06 are among the 16 best of target 1
    EXPECT_EQ(g.cell(3, 2), "02 03 04 05 10");
    EXPECT_EQ(g.cell(3, 3), "?+?");
    EXPECT_EQ(g.cellBackground(3, 3), QColor(Qt::white));
    EXPECT_EQ(hitLabel(frm, 6, 1)->text(), "6+1:2");
    EXPECT_EQ(hitLabel(frm, 5, 1)->text(), "5+1:0");
    EXPECT_EQ(namedControl<QLabel>(&frm, "StaB_1")->text(), "验证完成!");
    EXPECT_TRUE(namedControl<QPushButton>(&frm, "Btn_1")->isEnabled());

    namedControl<QComboBox>(&frm, "CB_AutoCount")->setCurrentIndex(14);   // 20 reds
    frm.Btn_1Click();
    EXPECT_EQ(g.cell(1, 1), kReds20Target0);
    EXPECT_EQ(g.cell(1, 3), "5+1");   // 04 is not among them
    EXPECT_EQ(g.cellBackground(1, 3), QColor(Qt::red));
    EXPECT_EQ(g.cell(2, 1), kReds20After);
    EXPECT_EQ(g.cell(2, 3), "6+1");
    EXPECT_EQ(g.cell(3, 1), kReds20After);
    EXPECT_EQ(hitLabel(frm, 6, 1)->text(), "6+1:1");
    EXPECT_EQ(hitLabel(frm, 5, 1)->text(), "5+1:1");
    int total = 0;
    for (int x = 0; x <= 6; ++x)
        for (int y = 0; y <= 1; ++y)
            total += hitLabel(frm, x, y)->text().mid(4).toInt();
    EXPECT_EQ(total, 2);
    EXPECT_TRUE(d->shown.empty());
}

TEST(AutoSelectFrm, BackTestGridSelectsWholeRowsWithColouredTitles)
{
    ScriptedDialogsGuard d;
    FakeLinksHost host;
    host.tables = linkFixture();
    TautoFrm frm(host, nullptr);
    GridModel& g = frm.grid();
    EXPECT_TRUE(g.rowSelect());
    EXPECT_EQ(g.columnTitleColor(1), QColor(255, 0, 0));   // 选择红球 in red
    EXPECT_EQ(g.columnTitleColor(2), QColor(0, 0, 255));   // 选择蓝球 in blue
    EXPECT_EQ(g.columnTitleColor(0), GridColors::windowText());
    EXPECT_EQ(g.columnTitleColor(3), GridColors::windowText());
    frm.FormShow();
    frm.Btn_1Click();
    // the row selected last is the whole row of 下一期
    EXPECT_EQ(g.selection(), QRect(0, 7, 4, 1));
}

TEST(AutoSelectFrm, Btn_autoSelectNoClickOpensANewWindowEachTime)
{
    ScriptedDialogsGuard d;
    FakeLinksHost host;
    host.tables = linkFixture();
    std::unique_ptr<TautoFrm> a(Btn_autoSelectNoClick(host));
    std::unique_ptr<TautoFrm> b(Btn_autoSelectNoClick(host));
    ASSERT_NE(a, nullptr);
    EXPECT_NE(a.get(), b.get());
    EXPECT_EQ(a->parentWidget(), &host.window);
    EXPECT_TRUE(a->isVisible());
    EXPECT_NE(a->RedPicks[1], 0);   // the first pick is made
}

// The back-test ranges for 0 .. 6 draws: every row is filled once. Rows 1 .. 3 hold the worked
// blues of targets 0, 1 and 2; every later row, scored by another of the four ranges, equals the
// pick the window makes for that target alone (choosing the issue before it, or the last issue
// for the next-issue row). Each 验证 cell agrees with the row's own picks and its draw.
TEST(AutoSelectFrm, BackTestOnShortHistories)
{
    ScriptedDialogsGuard d;
    const std::vector<BallRow> all{drawA,
                                   drawA2,
                                   drawC,
                                   {2026118, 1, 2, 16, 17, 18, 19, 16},
                                   {2026119, 3, 8, 20, 21, 22, 33, 5},
                                   {2026120, 13, 17, 21, 25, 28, 30, 4}};
    const char* const workedBlues[] = {"01 02 03 04 05", "01 02 03 04 05", "02 03 04 05 10"};
    for (size_t n = 0; n <= all.size(); ++n) {
        FakeLinksHost host;
        host.tables = makeTables(std::vector<BallRow>(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(n)));
        TautoFrm frm(host, nullptr);
        frm.FormShow();
        frm.Btn_1Click();
        if (n == 0) {
            EXPECT_EQ(frm.grid().rowCount(), 1);   // an empty history shows nothing
            EXPECT_EQ(frm.RedPicks[1], 0);
            continue;
        }
        const int rows = static_cast<int>(n) + 2;
        ASSERT_EQ(frm.grid().rowCount(), rows) << n;
        QStringList reds, blues;
        for (int v = 1; v < rows; ++v) {
            reds << frm.grid().cell(v, 1);
            blues << frm.grid().cell(v, 2);
        }
        for (int v = 1; v <= std::min(3, rows - 1); ++v)
            EXPECT_EQ(blues[v - 1], workedBlues[v - 1]) << n << " " << v;
        // 验证 of a past draw: its reds among the picked reds, and whether its blue was picked;
        // red when four or more reds or the blue were hit. The hit labels count every past draw.
        for (int v = 1; v <= static_cast<int>(n); ++v) {
            const BallRow& draw = all[static_cast<size_t>(v - 1)];
            const QStringList pickedReds = reds[v - 1].split(' '), pickedBlues = blues[v - 1].split(' ');
            int x = 0;
            for (int k = 1; k <= 6; ++k)
                x += pickedReds.contains(QString("%1").arg(draw[k], 2, 10, QChar('0'))) ? 1 : 0;
            const int y = pickedBlues.contains(QString("%1").arg(draw[7], 2, 10, QChar('0'))) ? 1 : 0;
            EXPECT_EQ(frm.grid().cell(v, 3), QString("%1+%2").arg(x).arg(y)) << n << " " << v;
            EXPECT_EQ(frm.grid().cellBackground(v, 3), (x >= 4 || y == 1) ? QColor(Qt::red) : QColor(Qt::white)) << n << " " << v;
        }
        int total = 0;
        for (int x = 0; x <= 6; ++x)
            for (int y = 0; y <= 1; ++y)
                total += hitLabel(frm, x, y)->text().mid(4).toInt();
        EXPECT_EQ(total, static_cast<int>(n));
        if (n == all.size()) {   // the draws are chosen so that both colours and "x+0" rows occur
            EXPECT_EQ(frm.grid().cellBackground(6, 3), QColor(Qt::white)) << frm.grid().cell(6, 3).toStdString();
            EXPECT_EQ(frm.grid().cellBackground(3, 3), QColor(Qt::red)) << frm.grid().cell(3, 3).toStdString();
            EXPECT_TRUE(frm.grid().cell(3, 3).endsWith("+0"));
        }
        for (int v = 3; v < rows; ++v) {   // target v - 1: the issue before it is draw v - 2
            namedControl<QComboBox>(&frm, "CB_Terms")->setCurrentIndex(v - 2);
            frm.CB_TermsChange();
            QStringList r, b;
            for (int x : picked(frm.RedPicks)) r << QString("%1").arg(x, 2, 10, QChar('0'));
            for (int x : picked(frm.BluePicks)) b << QString("%1").arg(x, 2, 10, QChar('0'));
            EXPECT_EQ(reds[v - 1], r.join(' ')) << n << " " << v;
            EXPECT_EQ(blues[v - 1], b.join(' ')) << n << " " << v;
        }
    }
    EXPECT_TRUE(d->shown.empty());
}

// A reload of the draws while a worker is held does not change what the run reads: the grid
// shows the picks of the history the run started with (A, A: the next issue is target 2), and
// the controls stay disabled until the workers end.
TEST(AutoSelectFrm, ReloadDuringBackTestKeepsTheSnapshot)
{
    ScriptedDialogsGuard d;
    FakeLinksHost host;
    host.tables = makeTables({drawA, drawA2});
    TautoFrm frm(host, nullptr);
    frm.FormShow();
    namedControl<QComboBox>(&frm, "CB_AutoCount")->setCurrentIndex(14);   // 20 reds
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    frm.run().beforeRow = [released](bool red, int k) {
        if (red && k == 2)
            released.wait();
    };
    bool disabledWhileHeld = false;
    QTimer::singleShot(50, [&] {
        disabledWhileHeld = !namedControl<QPushButton>(&frm, "Btn_1")->isEnabled() && !namedControl<QComboBox>(&frm, "CB_Terms")->isEnabled();
        host.tables = DrawTables{};   // every draw deleted and the tables rebuilt
        BuildStateTables(host.tables);
        release.set_value();
    });
    frm.Btn_1Click();
    EXPECT_TRUE(disabledWhileHeld);
    ASSERT_EQ(frm.grid().rowCount(), 4);
    EXPECT_EQ(frm.grid().cell(3, 1), kReds20After);
    EXPECT_EQ(frm.grid().cell(3, 2), "02 03 04 05 10");
    EXPECT_TRUE(d->shown.empty());
}

// A wait that passes its limit says so, keeps the controls disabled until the workers end,
// and a second run is refused meanwhile.
TEST(AutoSelectFrm, TimeOutKeepsControlsDisabledUntilTheWorkersEnd)
{
    ScriptedDialogsGuard d;
    FakeLinksHost host;
    host.tables = linkFixture();
    TautoFrm frm(host, nullptr);
    frm.FormShow();
    frm.backTestLimitMs = 30;
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    frm.run().beforeRow = [released](bool red, int k) {
        if (!red && k == 0)
            released.wait();
    };
    frm.Btn_1Click();
    ASSERT_EQ(d->shown.size(), 1u);
    EXPECT_EQ(d->shown[0].text, "本次验证有线程超时，请重新验证，以确保结果正确！");
    EXPECT_TRUE(frm.run().running());
    EXPECT_FALSE(namedControl<QPushButton>(&frm, "Btn_1")->isEnabled());
    frm.Btn_1Click();   // refused while the run goes on
    EXPECT_EQ(d->shown.size(), 1u);
    release.set_value();
    frm.run().wait(5000);
    EXPECT_TRUE(namedControl<QPushButton>(&frm, "Btn_1")->isEnabled());
}
