// The batch number-group filter: strict and tolerant runs on the 28 bets of reds 01–08, the
// thread slices, an unreadable group that stops before any worker, 校验 over three draws, the
// file round trip, the quick-input lists and the class generator.
#include "fake_filter_run_host.h"
#include "filter/BatchFilter.h"
#include "platform/AppError.h"
#include "platform/Dialogs.h"
#include "platform/IniFile.h"
#include "platform/TextFile.h"
#include "test_filter_fixture.h"

#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <chrono>
#include <thread>
#include <gtest/gtest.h>
#include <random>

using namespace filterfix;

namespace {

// Drives the batch filter without its window: RunFixture builds a host with 28 bets and a started
// history, hands conditions to RunBatchFilter and collects the notices, so a test reads the
// outcome from the host's list, history and counters. conds turns pairs of UTF-8 literals, numbers
// first and counts second, into the conditions the tests share. The worker tests call
// RunBatchWorkers on a BatchPlan directly. The file tests write into a temporary folder, and the
// last one compares the reader with plainReadBatchFile on text from fuzzBatchText.
std::vector<BatchCondition> conds(std::initializer_list<std::pair<const char*, const char*>> l)
{
    std::vector<BatchCondition> out;
    for (const auto& [n, c] : l)
        out.push_back({QString::fromUtf8(n), QString::fromUtf8(c)});
    return out;
}

// The run reads the bet list and its history through the host.
struct RunFixture {
    // Declared before the references below, which bind to its members: members are initialised in
    // declaration order.
    FakeFilterRunHost host;
    CastItems& items = host.items;
    CastHistories& history = host.history;
    int& undoEnabled = host.undoEnabled;
    int& listCommandsOff = host.listDisabled;
    std::vector<Notice> told;   // what the run told its window, in order
    // Captures this and appends to told, so a test that assigns its own tell leaves told empty.
    BatchTell tell = [this](const Notice& n) { told.push_back(n); };
    FilterRunOptions options;   // what the test steers in the run
    RunFixture()
    {
        items = CastItems(bets28());
        // The full list is the first stage. A run that changes nothing leaves the stage count at
        // 1, and one that pushes a step brings it to 2.
        history.StartCastHistory(items);
    }
    BatchRunOutcome run(const std::vector<BatchCondition>& conditions, bool tolerant, const QString& lo, const QString& hi)
    {
        // The limits go in as text, so a test can pass an empty or an unreadable one.
        return RunBatchFilter(BatchSetting{conditions, tolerant, lo, hi}, host, tell, options);
    }
};

}  // namespace

TEST(BatchFilter, StrictAndTolerantRunsKeepTheHandWorkedBets)
{
    // "1 2" with one hit: 12 bets; "7 8" with two hits: 15 bets; both: 8.
    const auto two = conds({{"1 2", "1"}, {"07 08 40", "2 9"}});
    struct Case {
        bool tolerant;
        const char *lo, *hi;
        size_t kept;
    } cases[] = {{false, "", "", 8}, {true, "0", "1", 19}, {true, "1", "0", 19}, {true, "1", "1", 11}, {true, "x", "1", 8}};
    // The tolerant limits bound how many conditions a bet may fail. 0 to 1 keeps 12 + 15 - 8 = 19
    // with the limits in either order, 1 to 1 keeps the 19 - 8 = 11 that fail exactly one, and the
    // unreadable low limit gives the same 8 as the strict run.
    for (const Case& c : cases) {
        ScriptedDialogsGuard dlg;
        // A run shrinks the list in place, so each case starts from a fresh fixture.
        RunFixture f;
        const BatchRunOutcome o = f.run(two, c.tolerant, c.lo, c.hi);
        EXPECT_TRUE(o.ran);
        EXPECT_EQ(f.items.size(), c.kept) << c.tolerant << c.lo << c.hi;
        EXPECT_TRUE(o.stagePushed);
        EXPECT_EQ(f.history.stageCount(), 2u);
        EXPECT_EQ(f.undoEnabled, 1);
        // The removed bets are written by a separate writer after the run. Reading before it is
        // done could find the file missing or short.
        f.host.killedFile().wait();
        EXPECT_EQ(readTextLines(f.host.dir.filePath("temp/Killed.txt")).size(), 28 - int(c.kept));
    }
    // every bet holds some of 1..5: counts "0" removes them all, and no step is pushed
    ScriptedDialogsGuard dlg;
    RunFixture f;
    // A bet leaves out two of the eight reds, so it holds at least three of 1 to 5 and can never
    // have 0 hits.
    f.run(conds({{"1 2 3 4 5", "0"}}), false, "", "");
    EXPECT_TRUE(f.items.empty());
    EXPECT_EQ(f.history.stageCount(), 1u);
    EXPECT_EQ(f.listCommandsOff, 1);
    // a count text with no count in 0..6 fails every bet
    RunFixture g;
    // This count text is readable, so the run goes ahead and empties the list, where an unreadable
    // group would leave the list as it was.
    g.run(conds({{"1", "7 8"}}), false, "", "");
    EXPECT_TRUE(g.items.empty());
}

TEST(BatchFilter, UnreadableGroupStopsBeforeAnyWorker)
{
    ScriptedDialogsGuard dlg;
    RunFixture f;
    // Atomic because beforeBet is called from the worker threads.
    std::atomic<int> tested{0};
    f.options.beforeBet = [&](int, size_t) { ++tested; };
    const QStringList& statuses = f.host.statuses;
    // The first condition is good and the second holds a number too large for a 32-bit int. A plan
    // read one condition at a time must still stop as a whole, before the good one has touched any
    // bet.
    const auto bad = conds({{"1 2", "1"}, {"3 99999999999", "1"}});
    EXPECT_FALSE(f.run(bad, false, "", "").ran);
    // The draws are there so that the check fails on the bad group and not for want of draws to
    // test.
    f.host.tables = threeDraws();
    BatchSetting badCheck{bad, false, "", ""};
    EXPECT_FALSE(CheckBatchAgainstDraws(badCheck, f.host, f.tell, f.options).ran);
    EXPECT_EQ(tested, 0);
    EXPECT_EQ(f.items.size(), 28u);
    EXPECT_EQ(f.history.stageCount(), 1u);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(statuses.empty());
    // One notice from the run and one from the check.
    ASSERT_EQ(f.told.size(), 2u);
    for (const Notice& n : f.told) {
        EXPECT_EQ(n.caption, "Corvane");
        EXPECT_EQ(n.icon, MsgIcon::Error);
    }
    EXPECT_TRUE(dlg->shown.empty());   // the run tells; the window shows
    // The readable condition gets no rate either, since the check stopped before testing a draw.
    EXPECT_EQ(badCheck.conditions[0].rate, "?");
}

TEST(BatchFilter, WorkersOverSlicesAgreeWithOneWorker)
{
    std::vector<Bet> many;
    for (int i = 0; i < 40; ++i)
        for (const Bet& b : bets28())
            many.push_back(b);
    const CastItems items(many);   // 1120 bets: five workers
    const BatchPlan plan(conds({{"1 2", "1"}, {"7 8", "2"}, {"3", "0"}}), true);
    const BatchWorkResult five = RunBatchWorkers(plan, items, 0);
    // The last argument forces a single worker here, while the 0 above leaves the number to the
    // slices.
    const BatchWorkResult one = RunBatchWorkers(plan, items, 1);
    EXPECT_EQ(five.BatchMarks, one.BatchMarks);
    // Two runs could agree on the same wrong marks, so each mark is also held against the plan's
    // own answer for the bet at that index.
    for (size_t i = 0; i < many.size(); ++i)
        ASSERT_EQ(five.BatchMarks[i], plan.test(many[i]));
    // Up to 1000 bets stay on one worker; one bet more splits the list into five slices.
    EXPECT_EQ(FilterSlices(1000).size(), 1u);
    EXPECT_EQ(FilterSlices(1001).size(), 5u);
}

TEST(BatchFilter, TimedOutWorkerKeepsTheStartMarks)
{
    ScriptedDialogsGuard dlg;
    const BatchPlan plan(conds({{"1 2", "1"}}), false);
    int timeouts = 0;
    // 28 bets make one slice, so a single worker is late. It sleeps 300 ms at the fourth bet
    // against a deadline of 50 ms, a gap wide enough that normal scheduling delays do not decide
    // the result.
    const BatchWorkResult r = RunBatchWorkers(plan, CastItems(bets28()), 0,
                                              PoolWait{.deadlineMs = 50, .onWaiting = {}, .onDeadline = [&](int left) { timeouts = left; }},
                                              [](int, size_t i) {
                                                  if (i == 3)
                                                      std::this_thread::sleep_for(std::chrono::milliseconds(300));
                                              });
    EXPECT_EQ(timeouts, 1);
    EXPECT_EQ(r.timedOutWorkers, 1);
    EXPECT_EQ(r.BatchMarks.back(), FilterMarkStrictStart);   // not reached
}

TEST(BatchFilter, TimedOutWorkersAreToldBeforeTheyAreStopped)
{
    ScriptedDialogsGuard dlg;
    RunFixture f;
    f.options.timeoutMs = 50;
    f.options.beforeBet = [](int, size_t i) {
        if (i == 3)
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
    };
    // Status texts and notices go into one list, because the test is about their order and two
    // separate lists would lose it.
    std::vector<QString> events;
    f.host.onStatus = [&](const QString& s) { events.push_back(s); };
    f.tell = [&](const Notice& n) { events.push_back(QStringLiteral("told: ") + n.text + QLatin1Char('|') + n.caption); };
    const BatchRunOutcome o = f.run(conds({{"1 2", "1"}}), false, "", "");
    EXPECT_EQ(o.timedOutWorkers, 1);
    const auto told = std::find(events.begin(), events.end(),
                                QStringLiteral("told: 1个过滤线程超时结束，本次过滤完成后请再过滤一次，确保结果正确！|Corvane - 抱歉"));
    ASSERT_NE(told, events.end());
    // Keeps the next line from reading past the end if the notice came last.
    ASSERT_NE(told + 1, events.end());
    EXPECT_EQ(*(told + 1), QStringLiteral("正在结束超时的线程...请稍候"));
    EXPECT_TRUE(dlg->shown.empty());
}

TEST(BatchFilter, CheckAgainstTheDrawsLeavesTheListAlone)
{
    ScriptedDialogsGuard dlg;
    FakeFilterRunHost host;
    host.tables = threeDraws();   // 01-06; 03 09 15 21 27 33; 02 04 07 08 20 30
    // The first group has 3, 1 and 1 hits in the three draws, so it holds in all of them. The
    // second has 0, 0 and 2, so it holds in two of three, which gives 66.67% and makes the third
    // draw the one failure.
    BatchSetting c{conds({{"1 2 3", "1 2 3"}, {"20 30", "0"}}), false, "", ""};
    BatchCheckOutcome o = CheckBatchAgainstDraws(c, host, {});
    EXPECT_TRUE(o.ran);
    EXPECT_EQ(c.conditions[0].rate, "100.00%");
    EXPECT_EQ(c.conditions[1].rate, "66.67%");
    EXPECT_EQ(o.hits, 2);
    EXPECT_EQ(o.failures, 1);
    // With limits 1 to 1 a draw counts as a hit when exactly one condition fails. That is true of
    // the third draw alone, so hits and failures change places.
    c.tolerant = true;
    c.lowText = c.highText = "1";
    o = CheckBatchAgainstDraws(c, host, {});
    EXPECT_EQ(o.hits, 1);
    EXPECT_EQ(o.failures, 2);
    EXPECT_EQ(BatchRateText(650, 1000), "65.00%");
    EXPECT_EQ(BatchCheckText(650, 350),
              QStringLiteral("校验完成全部历史开奖号码，按当前设置：\r\n\r\n　　命中：650\r\n　　失败：350"));
}

TEST(BatchFilter, FileRoundTripGbkCrLf)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("b.txt");
    const auto c = conds({{"1 2 3", "0 1"}, {" 05 33 ", "6"}});
    WriteBatchFile(path, c);
    // Opened without text mode, so the CR LF line ends reach the comparison as they stand in the
    // file.
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), toGbk("[F1]\r\n号码=1 2 3\r\n个数=0 1\r\n[F2]\r\n号码= 05 33 \r\n个数=6\r\n"));
    f.close();
    const std::vector<BatchCondition> back = ReadBatchFile(path);
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[0], c[0]);
    EXPECT_EQ(back[1].numbers, "05 33");   // the reader trims values
    // There is no [F3], so reading ends after two conditions and [F4] is not reached.
    writeTextLines(path, {"[F1]", "号码=1", "个数=1", "[F2]", "号码=2", "个数=2", "[F4]", "号码=4", "个数=4"});
    EXPECT_EQ(ReadBatchFile(path).size(), 2u);
    // the form the streak analysis writes: two-digit reds
    writeTextLines(path, {"[F1]", "号码=05 12 33", "个数=0 1"});
    const std::vector<BatchCondition> streak = ReadBatchFile(path);
    ASSERT_EQ(streak.size(), 1u);
    // Index 0 is the plan's first condition. Reds 1 to 6 hit only 05, and one hit is in "0 1"; the
    // next bet holds 05 and 12, and two hits are not.
    EXPECT_TRUE(BatchPlan(streak, false).satisfies(0, Bet::make({1, 2, 3, 4, 5, 6}, 1)));
    EXPECT_FALSE(BatchPlan(streak, false).satisfies(0, Bet::make({5, 12, 13, 14, 15, 16}, 1)));
    // A folder that does not exist makes the writer throw, so a save that failed cannot pass for
    // one that worked.
    EXPECT_THROW(WriteBatchFile(dir.filePath("no/such/dir/b.txt"), c), AppError);
}

// A condition holding a line break (pasted before its edits held one line) is written on its
// line: it starts no key and no section, and reads back with a blank in its place.
TEST(BatchFilter, EveryValueIsWrittenAsOneLine)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("b.txt");
    // The values hold a lone LF, a CR LF and a lone CR. Each becomes a single blank, the
    // two-character CR LF included.
    WriteBatchFile(path, conds({{"01 02\n[F2]\r\n号码=33", "1\r2"}, {"3", "0"}}));
    EXPECT_EQ(readTextLines(path), QStringList({"[F1]", "号码=01 02 [F2] 号码=33", "个数=1 2", "[F2]", "号码=3", "个数=0"}));
    const std::vector<BatchCondition> back = ReadBatchFile(path);
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[0].numbers, "01 02 [F2] 号码=33");
    EXPECT_EQ(back[1].numbers, "3");
}

TEST(BatchFilter, QuickInputAndGenerator)
{
    EXPECT_EQ(QuickGroupCaptions().size(), 39);
    EXPECT_EQ(QuickGroupNumbers(0), "");
    EXPECT_EQ(QuickGroupNumbers(3), "2 3 5 7 11 13 17 19 23 29 31");
    EXPECT_EQ(QuickGroupNumbers(10), "2 3 5 7 11 13");
    EXPECT_EQ(QuickGroupNumbers(14), "23 24 25 26 27 28 29 30 31 32 33");
    // With 39 captions, 38 is the last index.
    EXPECT_EQ(QuickGroupCaptions()[38], "除6余5号码");
    EXPECT_EQ(QuickGroupNumbers(38), "5 11 17 23 29");

    GeneratedBatch g;
    const QStringList byRemainder = ClassGroups(false, 3);
    // All three classes are chosen and three must hold, so no condition may fail and both limits
    // are 0. Remainder 0 comes first, which is why group 0 starts at 3.
    ASSERT_TRUE(GenerateClassConditions(byRemainder, {0, 1, 2}, true, 3, 3, g));
    ASSERT_EQ(g.conditions.size(), 3u);
    EXPECT_EQ(g.conditions[0].numbers, "3 6 9 12 15 18 21 24 27 30 33");
    EXPECT_EQ(g.conditions[1].numbers.left(8), "1 4 7 10");
    EXPECT_EQ(g.conditions[2].counts, "1 2 3 4 5 6");
    EXPECT_EQ(g.low, 0);
    EXPECT_EQ(g.high, 0);
    // Four zones split 33 reds into 8, 8, 8 and 9. Two zones are chosen and 1 and 0 are given in
    // falling order: with 0 to 1 conditions holding, 2 - 1 = 1 to 2 - 0 = 2 may fail.
    ASSERT_TRUE(GenerateClassConditions(ClassGroups(true, 4), {0, 3}, false, 1, 0, g));
    EXPECT_EQ(g.conditions[0].counts, "0");
    EXPECT_EQ(g.conditions[1].numbers, "25 26 27 28 29 30 31 32 33");
    EXPECT_EQ(g.low, 1);
    EXPECT_EQ(g.high, 2);
    // Three conditions cannot hold when two classes are chosen, so the generator refuses.
    EXPECT_FALSE(GenerateClassConditions(byRemainder, {0, 1}, true, 0, 3, g));
}

namespace {

// The reader as it was before it was made linear: every value looked up in the document.
std::vector<BatchCondition> plainReadBatchFile(const QString& path)
{
    const IniDocument doc = IniFile(path).load();
    std::vector<BatchCondition> out;
    for (int k = 1;; ++k) {
        const QString sec = QStringLiteral("F") + QString::number(k);
        BatchCondition c;
        c.numbers = doc.readString(sec, QStringLiteral("号码"), QString());
        c.counts = doc.readString(sec, QStringLiteral("个数"), QString());
        // A missing key reads as the empty default, so a missing section, a missing key and an
        // empty value all end the list here.
        if (c.numbers.isEmpty() || c.counts.isEmpty())
            break;
        out.push_back(c);
    }
    return out;
}

// A batch file as hand editing leaves it: sections in any case and order, repeated or empty,
// keys blank-padded, quoted, repeated or missing, comments, stray lines, LF or CR LF.
QString fuzzBatchText(std::mt19937& rng, int sections)
{
    // Gives 0 to n - 1, so n must be above 0 and must match the length of any array it indexes.
    auto pick = [&](int n) { return int(rng() % unsigned(n)); };
    // Covers blanks to trim, quotes, an empty value that ends the list, a key name used as a
    // value, and a value starting with its own equals sign.
    const QString values[] = {"1 2 3", " 05 33 ", "\"0 1\"", "", "1,2;3", "号码", "=6", "0 1 2 3"};
    QStringList lines;
    if (pick(4) == 0) lines << "号码=before any section";
    for (int n = 1; n <= sections; ++n) {
        // About one section in eight takes a random number, which repeats some sections, leaves
        // gaps and breaks the order.
        const int sn = pick(8) == 0 ? 1 + pick(sections) : n;
        QString name = QStringLiteral("F%1").arg(sn);
        if (pick(4) == 0) name = name.toLower();
        if (pick(6) == 0) name = " " + name + " ";
        lines << (pick(10) == 0 ? "[]" : "[" + name + "]");
        if (pick(12) != 0) lines << QString(pick(2) ? " " : "") + "号码" + (pick(2) ? " = " : "=") + values[pick(8)];
        if (pick(12) != 0) lines << "个数=" + values[pick(8)];
        if (pick(5) == 0) lines << "号码=" + values[pick(8)];   // a key twice: which one counts
        if (pick(5) == 0) lines << "; note" << "stray" << "";
        // The blank inside the key makes it a different key from 个数.
        if (pick(6) == 0) lines << "个 数=1";
    }
    return lines.join(pick(3) == 0 ? "\n" : "\r\n") + (pick(2) ? "\r\n" : "");
}

}   // namespace

TEST(BatchFilter, FileReaderGivesWhatTheDocumentReadsGave)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("b.txt");
    // The fixed seed gives the same sequence on each run, so a failing round can be repeated.
    std::mt19937 rng(25);
    size_t read = 0;
    for (int round = 0; round < 400; ++round) {
        writeText(path, fuzzBatchText(rng, 1 + round % 12));
        const std::vector<BatchCondition> expected = plainReadBatchFile(path);
        EXPECT_EQ(ReadBatchFile(path), expected) << "round " << round;
        read += expected.size();
    }
    EXPECT_GT(read, 200u);   // the files gave conditions to compare, not only early ends
}
