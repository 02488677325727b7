// The filter run: slices, snapshot reading, the whole run with its texts, undo step and
// removed-bet file, the time-out path, an unreadable number, and the expression pass.
#include "filter/ConditionFile.h"
#include "fake_filter_run_host.h"
#include "filter/FilterRun.h"
#include "filter/FilterTabDialogs.h"
#include "filter/SchemeSelectors.h"
#include "filter/FilterSnapshot.h"
#include "platform/AppError.h"
#include "platform/Dialogs.h"
#include "test_filter_fixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <algorithm>
#include <csignal>
#include <iterator>
#include <mutex>
#include <numeric>
#include <random>
#include <sys/resource.h>
#include <thread>

#include "../platform/FullDisk.h"

using namespace filterfix;

TEST(FilterRun, WorkerCountsAndSlices)
{
    struct C {
        size_t n;
        std::vector<size_t> sizes;
    };
    const C cases[] = {
        {1, {1}},
        {1000, {1000}},
        {1001, {200, 200, 200, 200, 201}},
        {30000, {6000, 6000, 6000, 6000, 6000}},
        {30001, {3750, 3750, 3750, 3750, 3750, 3750, 3750, 3751}},
        {60001, {6000, 6000, 6000, 6000, 6000, 6000, 6000, 6000, 6000, 6001}},
    };
    for (const C& c : cases) {
        const auto slices = FilterSlices(c.n);
        ASSERT_EQ(slices.size(), c.sizes.size()) << c.n;
        EXPECT_EQ(size_t(FilterWorkerCount(c.n)), c.sizes.size());
        size_t next = 0;
        for (size_t i = 0; i < slices.size(); ++i) {
            EXPECT_EQ(slices[i].first, next);
            EXPECT_EQ(slices[i].second - slices[i].first + 1, c.sizes[i]) << c.n << " slice " << i;
            next = slices[i].second + 1;
        }
        EXPECT_EQ(next, c.n);
    }
}

TEST(FilterRun, TextsAndToleranceBounds)
{
    EXPECT_EQ(FilterDoneText(120, 1000), QStringLiteral("过滤完成...剩余：120注,共需：240元。过滤后/前比例：120/1000"));
    EXPECT_EQ(FilterWaitingText(3), QStringLiteral("过滤中...3个过滤线程正在工作中...注数越多时间越长"));
    EXPECT_EQ(ToleranceBounds(" 0 ", "1"), std::make_pair(0, 1));
    EXPECT_EQ(ToleranceBounds("2", "1"), std::make_pair(1, 2));
    EXPECT_EQ(ToleranceBounds("x", "3"), std::make_pair(0, 0));
    EXPECT_EQ(ToleranceBounds("", ""), std::make_pair(0, 0));
}

namespace {

// A host that records what the run did to the main window.
struct Recorder : FakeFilterRunHost {
    Recorder() { condition = [] { return QStringLiteral("[红球和值]\r\n"); }; }
    bool& enabled = inputEnabled;
    FilterRunHost& host() { return *this; }
};

// 1001 bets, the 28 over and over: four workers of 200 bets and one of 201.
std::vector<Bet> bets1001()
{
    std::vector<Bet> many;
    for (int i = 0; i < 1001; ++i)
        many.push_back(bets28()[size_t(i % 28)]);
    return many;
}

// The run reads the main window through its host: the fixture's names are the host's state.
struct RunFixture {
    Recorder rec;
    DrawTables& tables = rec.tables;
    FilterModel& model = rec.filter;
    CastItems& items = rec.items;
    CastHistories& history = rec.history;
    FilterRunOptions options;   // what the test steers in the run
    RunFixture()
    {
        tables = threeDraws();
        items = CastItems(bets28());
        history.StartCastHistory(items);
    }
    FilterRunOutcome run(const QStringList& expressions = {})
    {
        rec.formulas = expressions;
        return RunFilter(rec.host(), showNotice, options);
    }
};

}  // namespace

TEST(FilterRun, NoConditionKeepsEveryBetAndWritesAnEmptyFile)
{
    ScriptedDialogsGuard dialogs;
    RunFixture f;
    const auto out = f.run();
    EXPECT_TRUE(out.ran);
    EXPECT_EQ(f.items.size(), 28u);
    EXPECT_EQ(f.history.stageCount(), 1u);
    EXPECT_EQ(f.rec.undoEnabled, 0);
    EXPECT_EQ(f.rec.killed(), QByteArray());
    EXPECT_EQ(f.rec.statuses.last(), FilterDoneText(28, 28));
    EXPECT_TRUE(f.rec.enabled);
    EXPECT_FALSE(f.rec.busy.busy());
}

TEST(FilterRun, HoldsTheBusyStateFromItsFirstTextToItsLastAndGivesTheInputBack)
{
    ScriptedDialogsGuard dialogs;
    RunFixture f;
    f.model.setChecked("ck_Sum", true);
    f.model.setText("ED_minSum", "30");
    f.model.setText("ED_MaxSum", "36");
    std::vector<bool> busyAtText;
    f.rec.onStatus = [&](const QString&) { busyAtText.push_back(f.rec.busy.busy()); };
    const auto out = f.run();
    EXPECT_TRUE(out.ran);
    ASSERT_GE(busyAtText.size(), 3u);
    EXPECT_EQ(std::count(busyAtText.begin(), busyAtText.end(), false), 0);
    EXPECT_FALSE(f.rec.busy.busy());
    EXPECT_EQ(f.rec.disables, 1);
    EXPECT_EQ(f.rec.enables, 1);
    EXPECT_TRUE(f.rec.enabled);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST(FilterRun, StrictRunKeepsPassingBetsPushesOneStageAndWritesTheRemoved)
{
    ScriptedDialogsGuard dialogs;
    RunFixture f;
    f.model.setChecked("ck_Sum", true);
    f.model.setText("ED_minSum", "30");
    f.model.setText("ED_MaxSum", "36");
    const auto out = f.run();
    EXPECT_EQ(out.after, 6u);
    EXPECT_EQ(f.items.size(), 6u);
    for (size_t i = 0; i < f.items.size(); ++i) {
        const Bet b = f.items.at(i);
        int sum = 0;
        for (uint8_t r : b.reds)
            sum += r;
        EXPECT_GE(sum, 30);
    }
    EXPECT_EQ(f.history.stageCount(), 2u);
    EXPECT_EQ(f.history.ConditionHistory.back(), QStringLiteral("[红球和值]\r\n"));
    EXPECT_EQ(f.rec.undoEnabled, 1);
    const QByteArray killed = f.rec.killed();
    EXPECT_EQ(killed.count("\r\n"), 22);
    EXPECT_TRUE(killed.startsWith("02-03-04-05-07-08+01\r\n"));   // first removed bet in list order (1 and 6 left out)
    EXPECT_EQ(f.rec.statuses.last(), FilterDoneText(6, 28));
    EXPECT_TRUE(f.rec.statuses.contains(QStringLiteral("剩余符合条件的投注：6")));
    EXPECT_TRUE(f.rec.enabled);
}

TEST(FilterRun, EverythingRemovedDisablesTheListCommandsWithoutAStage)
{
    ScriptedDialogsGuard dialogs;
    RunFixture f;
    f.model.setChecked("ck_Sum", true);   // empty edits: 60 and 140 are written and applied
    f.run();
    EXPECT_EQ(f.model.text("ED_minSum"), QStringLiteral("60"));
    EXPECT_EQ(f.model.text("ED_MaxSum"), QStringLiteral("140"));
    EXPECT_EQ(f.items.size(), 0u);
    EXPECT_EQ(f.rec.listDisabled, 1);
    EXPECT_EQ(f.history.stageCount(), 1u);
    EXPECT_EQ(f.rec.killed().count("\r\n"), 28);
}

TEST(FilterRun, TolerantRunKeepsBetsWithinTheAllowedFailures)
{
    ScriptedDialogsGuard dialogs;
    RunFixture f;
    // 奇数个数 3..3 (16 pass) and 首尾和值 9..9 (16 pass): bets failing at most one of them.
    f.model.setChecked("ck_Odd", true);
    f.model.setText("ED_MinOdd", "3");
    f.model.setText("ED_MaxOdd", "3");
    f.model.setChecked("ck_sum16", true);
    f.model.setText("ed_minSum16", "9");
    f.model.setText("ed_maxSum16", "9");
    f.model.setChecked("ck_Filter_CanError", true);
    f.model.setText("ed_filter_Canerror", "1");   // swapped to 0..1
    f.model.setText("ed_filter_Canerror2", "0");
    const std::vector<Bet> all = bets28();
    size_t expect = 0;
    for (const Bet& b : all) {
        int odd = 0;
        for (uint8_t r : b.reds)
            odd += r & 1;
        const int fails = (odd != 3) + (b.reds[0] + b.reds[5] != 9);
        expect += fails <= 1;
    }
    f.run();
    EXPECT_EQ(f.items.size(), expect);
    EXPECT_LT(expect, 28u);
}

TEST(FilterRun, UnreadableNumberStopsTheRunBeforeAnyWorker)
{
    ScriptedDialogsGuard dialogs;
    RunFixture f;
    std::atomic<int> tested{0};
    f.options.beforeBet = [&](int, size_t) { ++tested; };
    f.model.setChecked("ck_AC", true);
    f.model.setText("ED_MinAC", "4");
    f.model.setText("ED_MaxAC", "99999999999");   // too long for 32 bits
    const auto out = f.run();
    EXPECT_FALSE(out.ran);
    EXPECT_EQ(tested.load(), 0);
    EXPECT_EQ(f.items.size(), 28u);
    EXPECT_EQ(f.history.stageCount(), 1u);
    ASSERT_EQ(dialogs->shown.size(), 1u);
    EXPECT_TRUE(dialogs->shown[0].text.contains(QStringLiteral("AC值")));
    EXPECT_TRUE(f.rec.enabled);
    EXPECT_FALSE(f.rec.busy.busy());
    EXPECT_EQ(f.rec.killed(), QByteArray("<missing>"));
}

TEST(FilterRun, EmptyListOnlyDisablesTheButton)
{
    ScriptedDialogsGuard dialogs;
    RunFixture f;
    f.items.clear();
    const auto out = f.run();
    EXPECT_FALSE(out.ran);
    EXPECT_EQ(f.rec.filterDisabled, 1);
    EXPECT_EQ(f.rec.disables, 0);
}

TEST(FilterRun, TimeOutStopsTheSlowWorkerAndKeepsItsUnreachedBets)
{
    ScriptedDialogsGuard dialogs;
    RunFixture f;
    const std::vector<Bet> many = bets1001();
    f.items.assign(many);
    f.model.setChecked("ck_Sum", true);   // 60..140 removes every bet that is tested
    f.options.timeoutMs = 150;
    f.options.beforeBet = [](int thread, size_t) {
        if (thread == 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    };
    const auto out = f.run();
    f.options = FilterRunOptions{};
    EXPECT_GE(out.timedOutWorkers, 1);
    ASSERT_FALSE(dialogs->shown.empty());
    EXPECT_TRUE(dialogs->shown[0].text.endsWith(QStringLiteral("个过滤线程超时结束，本次过滤完成后请再过滤一次，确保结果正确！")));
    EXPECT_EQ(dialogs->shown[0].caption, QStringLiteral("Corvane - 抱歉"));
    // Worker 0's bets that it never reached keep their start mark, so they stay.
    EXPECT_GT(f.items.size(), 0u);
    EXPECT_LT(f.items.size(), 200u);
    EXPECT_TRUE(f.rec.enabled);
    // A run right after gets its own full deadline.
    f.items.assign(many);
    const auto again = f.run();
    EXPECT_EQ(again.timedOutWorkers, 0);
    EXPECT_EQ(f.items.size(), 0u);
}

// The run shows no box: each message goes to the window's `tell` when it is due, between the
// status texts as before - the unticked conditions' messages before any worker (each while its
// box is still ticked), the time-out before the stopping text, the failed Killed.txt last.
TEST(FilterRun, TellsItsMessagesToTheWindowInTheOrderTheyAreDue)
{
    ScriptedDialogsGuard dialogs;
    RunFixture f;
    const std::vector<Bet> many = bets1001();
    f.items.assign(many);
    f.model.setChecked("ck_Sum", true);         // 60..140 written, then every tested bet removed
    f.model.setChecked("ck_ListMutex", true);   // both lists empty: two messages, then unticked
    QFile blocker(f.rec.dir.path() + QStringLiteral("/temp"));   // Killed.txt cannot be written
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QStringList events;
    std::vector<Notice> told;
    std::vector<bool> tickedWhenTold;
    f.rec.onStatus = [&](const QString& t) { events << QStringLiteral("status ") + t; };
    const FilterRunTell tell = [&](const Notice& n) {
        told.push_back(n);
        events << QStringLiteral("told ") + n.text;
        tickedWhenTold.push_back(f.model.checked("ck_ListMutex"));
    };
    f.options.timeoutMs = 150;
    f.options.beforeBet = [](int thread, size_t) {
        if (thread == 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    };
    const auto out = RunFilter(f.rec.host(), tell, f.options);
    f.rec.killedFile().wait();
    ASSERT_GE(out.timedOutWorkers, 1);
    EXPECT_TRUE(dialogs->shown.empty());
    EXPECT_FALSE(f.model.checked("ck_ListMutex"));

    const QString late = QString::number(out.timedOutWorkers) +
                         QStringLiteral("个过滤线程超时结束，本次过滤完成后请再过滤一次，确保结果正确！");
    const std::vector<Notice> expected = {
        {QStringLiteral("选择了号码组合互斥过滤，但组合框一中无法读取有效号码组合！"), QStringLiteral("Tessmar提示"), MsgIcon::Information},
        {QStringLiteral("选择了号码组合互斥过滤，但组合框二中无法读取有效号码组合！"), QStringLiteral("Tessmar提示"), MsgIcon::Information},
        {late, QStringLiteral("Corvane - 抱歉"), MsgIcon::Warning},
        {QStringLiteral("无法写入文件：") + f.rec.dir.path() + QStringLiteral("/temp/Killed.txt"), QStringLiteral("Corvane"), MsgIcon::Error},
    };
    EXPECT_EQ(told, expected);
    EXPECT_EQ(tickedWhenTold, (std::vector<bool>{true, false, false, false}));   // unticked after the first
    // Where they fall among the status texts.
    const auto at = [&](const QString& e) { return events.indexOf(e); };
    EXPECT_EQ(at(QStringLiteral("status 过滤中...")), 0);
    EXPECT_EQ(at(QStringLiteral("told ") + expected[0].text), 1);
    EXPECT_EQ(at(QStringLiteral("told ") + expected[1].text), 2);
    EXPECT_TRUE(events[3].startsWith(QStringLiteral("status 过滤中..."))) << events[3].toStdString();
    EXPECT_EQ(at(QStringLiteral("status 正在结束超时的线程...请稍候")), at(QStringLiteral("told ") + late) + 1);
    EXPECT_EQ(at(QStringLiteral("told ") + expected[3].text), events.size() - 1);
    EXPECT_TRUE(events.contains(QStringLiteral("status ") + FilterDoneText(f.items.size(), 1001)));
}

TEST(FilterRun, ExpressionPassRemovesByParityAlsoInTolerantMode)
{
    for (bool tolerant : {false, true}) {
        ScriptedDialogsGuard dialogs;
        RunFixture f;
        f.model.setItems("CB_Filter_Expression", {QStringLiteral("前二和")});
        f.model.setIndex("CB_Filter_Expression", 0);
        f.model.setChecked("ck_Filter_Expression", true);
        f.model.setChecked("ck_filter_Expression_OE", true);
        f.model.setIndex("RG_Filter_Expression_OE", 0);   // 奇: even values are removed
        if (tolerant) {
            f.model.setChecked("ck_Filter_CanError", true);
            f.model.setText("ed_filter_Canerror", "0");
            f.model.setText("ed_filter_Canerror2", "0");
        }
        f.run({QStringLiteral("①+②")});
        size_t expect = 0;
        for (const Bet& b : bets28())
            expect += (b.reds[0] + b.reds[1]) % 2 == 1;
        EXPECT_EQ(f.items.size(), expect) << tolerant;
        for (size_t i = 0; i < f.items.size(); ++i)
            EXPECT_EQ((f.items.at(i).reds[0] + f.items.at(i).reds[1]) % 2, 1);
        EXPECT_EQ(f.rec.killed().count("\r\n"), int(28 - expect));
    }
}

TEST(FilterRun, ExpressionValuesRoundHalfToEvenAndErrorsKeepTheBet)
{
    DrawTables t = threeDraws();
    enum Test { Between2, Odd, Prime };
    struct C {
        const char* formula;
        Test test;      // 介于 2..2, 奇偶 on 奇, or 质合 on 质
        bool removed;
    };
    const C cases[] = {
        {"5/2", Between2, false}, {"7/2", Between2, true}, {"1/0", Between2, false}, {"①+", Between2, false},
        {"<T>-2024002", Between2, false},
        // values beyond 32 bits are still tested
        {"<T>*10000", Between2, true}, {"<T>*10000", Odd, true}, {"<T>*10000+1", Odd, false},
        {"1000000000039", Prime, false}, {"4294967297", Prime, true}, {"-2147483659", Prime, false},
    };
    for (const C& c : cases) {
        FilterSettings s;
        s.Expression = QString::fromUtf8(c.formula);
        s.Checks.ck_Filter_Expression = true;
        s.Checks.ck_filter_Expression_between = c.test == Between2;
        s.Checks.ck_filter_Expression_OE = c.test == Odd;
        s.Checks.ck_filter_Expression_prime = c.test == Prime;
        s.ExpressionOEItem = 0;
        s.ExpressionPrimeItem = 0;
        s.ExpressionMin = 2;
        s.ExpressionMax = 2;
        const ExpressionFilter e(s, t);
        // 2.5 rounds to 2 (kept); 3.5 to 4 (removed); <T> is the next issue 2024004, so 2.
        EXPECT_EQ(e.removes(bet({1, 2, 3, 4, 5, 6})), c.removed) << c.formula << " " << int(c.test);
    }
}

// Conditions the pass does not test yet, loaded ticked from a condition file: 过滤 unticks each
// one with a message naming it before the snapshot, so the run, its texts and the undo step's
// condition text agree on what was applied.
TEST(FilterRun, SchemeAndListConditionsAreApplied)
{
    ComAreaFilterList zones{ComAreaFilter{}};
    HLTFilterList matrices{HLTFilter{}, BuiltInMatrixScheme()};   // rows 1–6, 7–12, …
    ScriptedDialogsGuard dialogs;
    RunFixture f;
    SchemeSelectors selectors(f.model, zones, matrices);
    f.model.setChecked("ck_HaveBall", true);
    f.model.setText("ED_HaveBall1", "7");
    f.model.setChecked("ck_Filter_HLT1", true);   // row 1 of the matrix: 1 … 6
    f.model.setIndex("CB_Filter_minHLT1", 4);
    f.model.setIndex("CB_Filter_MaxHLT1", 5);
    f.rec.condition = [&] { return FilterConditionText(f.model); };
    f.rec.zones = zones;
    f.rec.matrices = matrices;
    const auto out = f.run();
    EXPECT_TRUE(out.ran);
    // of the 28 bets of six reds out of 1 … 8, the 21 holding 7 keep four or five reds of row 1
    EXPECT_EQ(f.items.size(), 21u);
    EXPECT_TRUE(dialogs->shown.empty());
    EXPECT_TRUE(f.history.ConditionHistory.back().contains(QStringLiteral("[包含号码]\r\n启用=Yes\r\n")));
    EXPECT_TRUE(f.history.ConditionHistory.back().contains(QStringLiteral("[行列图一]\r\n启用=Yes\r\n")));
}

// ---- marks by red combination, and the removed-bet file written after the run -----------------

namespace {

// Bets that meet the combination marks in every way: the same six reds with other blues, next to
// each other and far apart, a list not in combination order, reds out of order next to the same
// set in order (the position and spacing tests see them differently), neighbours that differ in
// the last red only, repeated reds and reds outside 1..33.
std::vector<Bet> mixedBets()
{
    std::mt19937 rng(20240607);
    std::vector<Bet> out;
    auto combination = [&] {
        std::vector<int> pool(33);
        std::iota(pool.begin(), pool.end(), 1);
        std::shuffle(pool.begin(), pool.end(), rng);
        std::sort(pool.begin(), pool.begin() + 6);
        return Bet::make({pool[0], pool[1], pool[2], pool[3], pool[4], pool[5]}, 1 + int(rng() % 16));
    };
    std::vector<Bet> seen;
    for (int i = 0; i < 3000; ++i) {
        Bet b = combination();
        switch (rng() % 6) {
        case 0:   // the same reds as an earlier bet, another blue
            if (!seen.empty()) {
                b = seen[rng() % seen.size()];
                b.blue = uint8_t(1 + rng() % 16);
            }
            break;
        case 1:   // reds out of order, right after the same set in order
            out.push_back(b);
            std::swap(b.reds[rng() % 2 ? 0 : 2], b.reds[rng() % 2 ? 5 : 3]);
            seen.push_back(b);
            break;
        case 2:   // a run of blues, as a cast writes them
            for (int blue = 1; blue <= 4; ++blue) {
                b.blue = uint8_t(blue);
                out.push_back(b);
            }
            break;
        case 3:
            b.reds[2] = b.reds[1];   // a repeated red
            break;
        case 4:
            b.reds[5] = uint8_t(rng() % 2 ? 34 : 0);   // out of range
            break;
        default:   // a neighbour that differs in the last red only
            if (b.reds[5] < 33) {
                out.push_back(b);
                ++b.reds[5];
            }
            break;
        }
        seen.push_back(b);
        out.push_back(b);
    }
    return out;
}

// Conditions that read the reds in every way: positions, spacing, ends, pairs, omissions, history.
FilterSettings manyConditions(const DrawTables& t, bool tolerant)
{
    FilterSettings s;
    for (int n = 1; n <= 33; ++n)
        s.LastOmission[size_t(n)] = t.BallYL.back()[size_t(n)];
    for (int k = 1; k <= 6; ++k)
        s.LastReds[size_t(k)] = t.Balls.back()[size_t(k)];
    FilterChecks& c = s.Checks;
    c.ck_Filter_CanError = tolerant;
    s.Ranges["红球和值"] = {60, 140};
    s.Ranges["AC值"] = {4, 10};
    s.Ranges["最小间距"] = {1, 4};
    s.Ranges["最大间距"] = {4, 18};
    s.Ranges["尾数个数"] = {4, 6};
    s.Ranges["自然连号个数"] = {0, 4};
    s.Ranges["同尾组数"] = {0, 2};
    s.Ranges["重号个数"] = {0, 2};
    s.Ranges["最多重号"] = {0, 2};
    s.Positions[1].ball = s.Positions[1].position = true, s.RedPosMin[1] = 1, s.RedPosMax[1] = 15;
    s.Positions[6].ball = s.Positions[6].div = true, s.RedDivisor[6] = 3, s.RedRemainder[6] = 0;
    return s;
}

}  // namespace

TEST(FilterRun, WorkersGiveThePassOfEveryBetInListOrder)
{
    const DrawTables t = threeDraws();
    const std::vector<Bet> bets = mixedBets();
    const CastItems items(bets);
    ASSERT_GT(FilterWorkerCount(items.size()), 1);
    struct C {
        bool tolerant;
        int32_t lowest, highest;
    };
    for (const C& c : {C{false, 0, 0}, C{true, 0, 0}, C{true, 1, 3}, C{true, 2, 2}}) {
        const FilterPlan plan(manyConditions(t, c.tolerant), t);
        std::vector<Bet> expectKept;
        std::vector<uint8_t> expectFlags;
        for (const Bet& b : bets) {
            const int32_t mark = c.tolerant ? FilterTolerant(plan, b) : FilterStrict(plan, b);
            const bool keep = FilterKeeps(mark, c.tolerant, c.lowest, c.highest);
            expectFlags.push_back(keep);
            if (keep)
                expectKept.push_back(b);
        }
        ASSERT_GT(expectKept.size(), 0u);
        ASSERT_LT(expectKept.size(), bets.size());
        const FilterWorkResult r = RunFilterWorkers(plan, items, c.lowest, c.highest);
        std::vector<Bet> kept;
        for (const auto& chunk : r.kept) {
            EXPECT_FALSE(chunk.empty());
            kept.insert(kept.end(), chunk.begin(), chunk.end());
        }
        EXPECT_EQ(r.keptCount, expectKept.size()) << c.tolerant << c.lowest << c.highest;
        EXPECT_TRUE(kept == expectKept) << c.tolerant << c.lowest << c.highest;
        EXPECT_TRUE(std::equal(expectFlags.begin(), expectFlags.end(), r.keptFlags.get()));
    }
}

TEST(FilterRun, RunOverMixedListKeepsOrderAndWritesEveryRemovedBet)
{
    struct C {
        bool tolerant, expression;
    };
    for (const C c : {C{false, false}, C{true, false}, C{false, true}, C{true, true}}) {
        ScriptedDialogsGuard dialogs;
        RunFixture f;
        const std::vector<Bet> bets = mixedBets();
        f.items.assign(bets);
        f.model.setChecked("ck_Sum", true);
        f.model.setText("ED_minSum", "70");
        f.model.setText("ED_MaxSum", "130");
        f.model.setChecked("ck_MinSpace", true);
        f.model.setText("ED_MinMinSpace", "1");
        f.model.setText("ED_MaxMinSpace", "4");
        f.model.setChecked("ck_ball1", true);
        f.model.setChecked("ck_R1F_position", true);
        f.model.setText("ED_MinBall1", "1");
        f.model.setText("ED_MaxBall1", "12");
        f.model.setChecked("ck_Filter_CanError", c.tolerant);
        f.model.setText("ed_filter_Canerror", "1");
        f.model.setText("ed_filter_Canerror2", "1");
        QStringList expressions;
        if (c.expression) {   // 奇偶 on 奇 of 前二和: after the pass, from the last kept bet to the first
            f.model.setItems("CB_Filter_Expression", {QStringLiteral("前二和")});
            f.model.setIndex("CB_Filter_Expression", 0);
            f.model.setChecked("ck_Filter_Expression", true);
            f.model.setChecked("ck_filter_Expression_OE", true);
            f.model.setIndex("RG_Filter_Expression_OE", 0);
            expressions << QStringLiteral("①+②");
        }
        const FilterSettings settings = ApplyFilterSettingsReading(f.model, ReadFilterSettings(f.model, f.tables, expressions));
        const FilterPlan plan(settings, f.tables);
        std::vector<Bet> passed, expectKept;
        QByteArray expectKilled;
        for (const Bet& b : bets) {
            const int32_t mark = c.tolerant ? FilterTolerant(plan, b) : FilterStrict(plan, b);
            if (FilterKeeps(mark, c.tolerant, 1, 1))
                passed.push_back(b);
            else
                expectKilled += CastLine(b).toLatin1() + "\r\n";
        }
        const ExpressionFilter expr(settings, f.tables);
        for (size_t i = passed.size(); i-- > 0;)
            if (c.expression && expr.removes(passed[i]))
                expectKilled += CastLine(passed[i]).toLatin1() + "\r\n";
        for (const Bet& b : passed)
            if (!c.expression || !expr.removes(b))
                expectKept.push_back(b);
        ASSERT_LT(expectKept.size(), passed.size() + (c.expression ? 0 : 1));
        const auto out = f.run(expressions);
        EXPECT_EQ(out.after, expectKept.size()) << c.tolerant << c.expression;
        EXPECT_TRUE(f.items.toVector() == expectKept) << c.tolerant << c.expression;
        EXPECT_EQ(f.rec.killed(), expectKilled) << c.tolerant << c.expression;
        EXPECT_EQ(f.rec.statuses.last(), FilterDoneText(expectKept.size(), bets.size()));
        EXPECT_TRUE(dialogs->shown.empty());
    }
}

TEST(FilterRun, FailedKilledFileIsReportedOnceAfterTheRun)
{
    ScriptedDialogsGuard dialogs;
    RunFixture f;
    // "temp" is a file: the folder of Killed.txt cannot be made.
    QFile blocker(f.rec.dir.path() + QStringLiteral("/temp"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    f.model.setChecked("ck_Sum", true);
    f.model.setText("ED_minSum", "30");
    f.model.setText("ED_MaxSum", "36");
    const auto out = f.run();
    EXPECT_TRUE(out.ran);
    EXPECT_EQ(f.items.size(), 6u);
    // The writer's report is queued to this thread.
    QElapsedTimer waited;
    waited.start();
    while (dialogs->shown.empty() && waited.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    ASSERT_EQ(dialogs->shown.size(), 1u);
    EXPECT_EQ(dialogs->shown[0].text, QStringLiteral("无法写入文件：") + f.rec.dir.path() + QStringLiteral("/temp/Killed.txt"));
    EXPECT_EQ(dialogs->shown[0].caption, QStringLiteral("Corvane"));
    EXPECT_EQ(dialogs->shown[0].icon, MsgIcon::Error);
    f.rec.killedFile().wait();   // already reported: not again
    QCoreApplication::processEvents();
    EXPECT_EQ(dialogs->shown.size(), 1u);
}

TEST(FilterRun, WriteFailingMidFileKeepsTheOldFileAndIsReportedByTheWait)
{
    ScriptedDialogsGuard dialogs;
    RunFixture f;
    QDir().mkpath(f.rec.dir.path() + QStringLiteral("/temp"));
    QFile old(f.rec.dir.path() + QStringLiteral("/temp/Killed.txt"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("01-02-03-04-05-06+01\r\n");
    old.close();
    f.model.setChecked("ck_Sum", true);   // 60..140 removes all 28 bets: 616 bytes
    // Files may not grow beyond 100 bytes while the writer runs, as on a full disk.
    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    const auto oldSignal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = before;
    small.rlim_cur = 100;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    f.run();
    f.rec.killedFile().wait();   // reports the failure now
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, oldSignal);
    EXPECT_EQ(f.items.size(), 0u);
    ASSERT_EQ(dialogs->shown.size(), 1u);
    EXPECT_TRUE(dialogs->shown[0].text.startsWith(QStringLiteral("无法写入文件：")));
    EXPECT_EQ(f.rec.killed(), QByteArray("01-02-03-04-05-06+01\r\n"));
    EXPECT_EQ(QDir(f.rec.dir.path() + QStringLiteral("/temp")).entryList(QDir::Files), QStringList{"Killed.txt"});
    QCoreApplication::processEvents();   // the queued report finds nothing left to say
    EXPECT_EQ(dialogs->shown.size(), 1u);
}

TEST(FilterRun, NextRunWaitsForTheWriterOfThePreviousOne)
{
    ScriptedDialogsGuard dialogs;
    RunFixture f;
    std::mutex m;
    std::vector<std::string> events;
    auto note = [&](const char* e) {
        std::lock_guard<std::mutex> lock(m);
        events.push_back(e);
    };
    f.options.beforeKilledWrite = [&] {
        note("write begins");
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        note("write ends");
    };
    f.options.beforeBet = [&](int, size_t i) {
        if (i == 0)
            note("next run tests");
    };
    f.model.setChecked("ck_Sum", true);
    f.model.setText("ED_minSum", "30");
    f.model.setText("ED_MaxSum", "36");
    f.run();   // first run: its list is shown before its file is written
    EXPECT_EQ(f.items.size(), 6u);
    f.model.setText("ED_minSum", "33");
    f.run();
    f.rec.killedFile().wait();
    const std::vector<std::string> expect = {"next run tests", "write begins", "write ends", "next run tests",
                                             "write begins", "write ends"};
    EXPECT_EQ(events, expect);
    EXPECT_LT(f.items.size(), 6u);
    EXPECT_EQ(f.rec.killed().count("\r\n"), int(6 - f.items.size()));
}

TEST(FilterRun, KilledFileOnAReallyFullDiskThrowsAndKeepsTheOldFile)
{
    for (const size_t n : {size_t(1), size_t(300)}) {
        FullFileSystem fs;
        if (!fs.ok())
            GTEST_SKIP() << fs.skipReason();
        const QString path = fs.filePath(QStringLiteral("temp/Killed.txt"));
        QDir().mkpath(fs.filePath(QStringLiteral("temp")));
        {
            QFile old(path);
            ASSERT_TRUE(old.open(QIODevice::WriteOnly));
            old.write("01-02-03-04-05-06+01\r\n");
        }
        KilledBets killed;
        killed.extra.assign(n, Bet::make({3, 8, 15, 21, 27, 33}, 9));
        ASSERT_TRUE(fs.fill());
        EXPECT_THROW(WriteKilledFile(path, killed), AppError) << n;
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), QByteArray("01-02-03-04-05-06+01\r\n")) << n;
        EXPECT_EQ(QDir(fs.filePath(QStringLiteral("temp"))).entryList(QDir::Files | QDir::Hidden), QStringList{"Killed.txt"});
        fs.unfill();
        WriteKilledFile(path, killed);
        EXPECT_EQ(QFileInfo(path).size(), qint64(22 * n)) << n;
    }
}
