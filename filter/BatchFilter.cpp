// The batch number-group filter: snapshot, workers, run, check, files and menu lists.
#include "filter/BatchFilter.h"

#include "draws/Metrics.h"
#include "filter/SingleLineText.h"
#include "platform/AppError.h"
#include "platform/BitCount.h"
#include "platform/BusyGuard.h"
#include "platform/EventPump.h"
#include "platform/FileIO.h"
#include "platform/IniFile.h"
#include "platform/NumFormat.h"
#include "platform/TextFile.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <algorithm>
#include <atomic>
#include <bit>
#include <memory>

namespace {

// Filters bets of six reds by conditions, each a group of numbers with the hit counts allowed in
// it. The texts of the conditions are parsed once into a BatchPlan of bit sets, which then marks
// each bet as passed, failed or, in tolerant mode, with its number of failed conditions.
// RunBatchFilter replaces the host's cast list with the bets kept, while CheckBatchAgainstDraws
// puts past draws through such a plan and counts hits and failures. The remaining functions store
// conditions in INI sections and build the number texts for the quick menu and for generated
// conditions.
constexpr uint64_t bit(int n) { return uint64_t(1) << n; }

void say(const BatchTell& tell, const Notice& notice)
{
    if (tell)
        tell(notice);
}
// A group or count text that cannot be read stops the run or the check before it starts.
Notice unreadable(const AppError& e)
{
    return Notice{e.message(), QStringLiteral("Corvane"), MsgIcon::Error};
}

// The failed conditions of six different reds (as a bit set): the hits of a group are the set
// bits the reds and the group share. Built with and without the CPU's bit-count instruction.
CORVANE_POPCOUNT_CLONES
int32_t failedGroups(uint64_t reds, const uint64_t* groups, const uint8_t* allowed, size_t count, bool tolerant)
{
    int32_t fails = 0;
    for (size_t c = 0; c < count; ++c) {
        const int hits = std::popcount(reds & groups[c]);
        // allowed[c] has bit h set when h hits are permitted. The counts 1 and 2 give binary 110:
        // two hits shift a 1 into the lowest place and pass, three hits shift in a 0 and fail.
        if (!((allowed[c] >> hits) & 1)) {
            // Strict mode is decided by the first failed condition; tolerant mode has to go
            // through them all, because the caller compares the total with its bounds.
            if (!tolerant)
                return FilterMarkFailed;
            ++fails;
        }
    }
    return tolerant ? fails : FilterMarkStrictStart;
}

// The loop of one worker (TComAreaFilter.Execute) over bets FirstRow … LastRow: the mark of each.
void executeSlice(const BatchPlan& plan, const CastItems& items, size_t FirstRow, size_t LastRow, int32_t* marks,
                  const std::atomic<bool>& stop, int worker, const std::function<void(int, size_t)>& beforeBet)
{
    if (LastRow < FirstRow)
        std::swap(FirstRow, LastRow);
    // Bets are copied out in blocks to a buffer on the stack, so the list is asked once per block
    // and not once per bet.
    constexpr size_t kBlock = 4096;
    Bet buffer[kBlock];
    for (size_t i = FirstRow; i <= LastRow;) {
        // LastRow is inclusive and end is not: rows 0 to 4999 give the blocks 0 to 4095 and 4096
        // to 4999.
        const size_t end = std::min(LastRow + 1, i + kBlock);
        items.copyRange(i, end, buffer);
        for (size_t j = i; j < end; ++j) {
            // Looked at before each bet, so a stop takes effect within a block. The marks not
            // reached keep the value they were filled with. Relaxed order is enough, as the flag
            // announces no other data.
            if (stop.load(std::memory_order_relaxed))
                return;
            if (beforeBet)
                beforeBet(worker, j);
            // marks is indexed by the row in the whole list, buffer by the place in the block. A
            // worker writes only the rows of its own slice, so the marks need no lock.
            marks[j] = plan.test(buffer[j - i]);
        }
        i = end;
    }
}

}  // namespace

// ---- snapshot --------------------------------------------------------------------------------

BatchPlan::BatchPlan(const std::vector<BatchCondition>& conditions, bool tolerant) : tolerant_(tolerant)
{
    // groups_ and allowed_ grow together, so index c means the same condition in both and in the
    // vector the plan was built from.
    for (const BatchCondition& c : conditions) {
        uint64_t g = 0;
        // Only 1 to 33 are asked for, which fits the 64 bits; number n sits at bit n and bit 0
        // stays clear. A number given twice sets the same bit again.
        for (int n : StrToNumbers(c.numbers, 1, 33).Numbers)
            g |= bit(n);
        uint8_t a = 0;
        // Seven possible counts, 0 to 6, fit the eight bits. An empty set of counts leaves a = 0,
        // and the condition then fails for every bet.
        for (int k : StrToNumbers(c.counts, 0, 6).Numbers)
            a |= uint8_t(1u << k);
        groups_.push_back(g);
        allowed_.push_back(a);
    }
}

// Judges one condition alone, for the rates of the check. A red outside 1 to 33 is just no hit
// here, whereas test() fails the whole bet for it.
bool BatchPlan::satisfies(size_t c, const Bet& bet) const
{
    int hits = 0;
    // The range is tested before bit(r), since a shift by 64 or more is undefined.
    for (uint8_t r : bet.reds)
        hits += r >= 1 && r <= 33 && (groups_[c] & bit(r));
    return (allowed_[c] >> hits) & 1;
}

// Gives the mark of a bet under all conditions: the number of failed ones in tolerant mode,
// otherwise FilterMarkStrictStart for a pass and FilterMarkFailed for a miss.
int32_t BatchPlan::test(const Bet& bet) const
{
    uint64_t m[6];
    uint64_t reds = 0;
    for (int k = 0; k < 6; ++k) {
        const uint8_t r = bet.reds[size_t(k)];
        // Fails the bet in tolerant mode as well, whatever the conditions say, and keeps the shift
        // below within 64 bits.
        if (r < 1 || r > 33)
            return FilterMarkFailed;
        m[k] = bit(r);
        reds |= m[k];
    }
    // Six different reds: the bits add up without a carry.
    if (reds == m[0] + m[1] + m[2] + m[3] + m[4] + m[5])
        return failedGroups(reds, groups_.data(), allowed_.data(), groups_.size(), tolerant_);
    // A red held twice counts once per place.
    int32_t fails = 0;
    // Reached when the sum and the bit set differ: red 5 held twice adds up to 32 + 32 = 64, but
    // sets only bit 32. A bit count would see one hit, so each of the six places is tested by
    // itself.
    for (size_t c = 0; c < groups_.size(); ++c) {
        const uint64_t g = groups_[c];
        const int hits = int((m[0] & g) != 0) + int((m[1] & g) != 0) + int((m[2] & g) != 0) + int((m[3] & g) != 0) +
                         int((m[4] & g) != 0) + int((m[5] & g) != 0);
        if (!((allowed_[c] >> hits) & 1)) {
            if (!tolerant_)
                return FilterMarkFailed;
            ++fails;
        }
    }
    return tolerant_ ? fails : FilterMarkStrictStart;
}

// ---- workers ---------------------------------------------------------------------------------

BatchWorkResult RunBatchWorkers(const BatchPlan& plan, const CastItems& items, int threads, const PoolWait& wait,
                                const std::function<void(int, size_t)>& beforeBet)
{
    BatchWorkResult out;
    const size_t N = items.size();
    // Sized before the workers start, because they write through a raw pointer and the vector must
    // not move. The fill is also the mark of a bet no worker gets to.
    out.BatchMarks.assign(N, plan.tolerant() ? FilterMarkTolerantStart : FilterMarkStrictStart);
    // Without this return, N - 1 below would wrap around to a huge last row.
    if (N == 0)
        return out;
    std::vector<std::pair<size_t, size_t>> slices;
    // Zero or less lets FilterSlices divide the list; any positive number means one slice over
    // everything, not that many workers.
    if (threads <= 0)
        slices = FilterSlices(N);
    else
        slices.push_back({0, N - 1});
    out.timedOutWorkers = RunSlices(
        int(slices.size()),
        [&](int w, const std::atomic<bool>& stop) {
            executeSlice(plan, items, slices[size_t(w)].first, slices[size_t(w)].second, out.BatchMarks.data(), stop, w,
                         beforeBet);
        },
        wait);
    return out;
}

// ---- the run ---------------------------------------------------------------------------------

BatchRunOutcome RunBatchFilter(const BatchSetting& setting, FilterRunHost& host, const BatchTell& tell,
                               const FilterRunOptions& options)
{
    BatchRunOutcome outcome;
    if (setting.conditions.empty())
        return outcome;
    CastItems& items = host.castItems();
    const size_t N = items.size();
    outcome.before = N;
    if (N == 0) {
        host.disableFilterButton();
        return outcome;
    }
    // The snapshot first: a text that cannot be read stops here, before any worker, with the
    // list, the cursor and the status as they were.
    std::unique_ptr<BatchPlan> plan;
    try {
        // Parsing throws AppError for a text it cannot read, so the plan is built inside the try
        // and held by a pointer that outlives it.
        plan = std::make_unique<BatchPlan>(setting.conditions, setting.tolerant);
    } catch (const AppError& e) {
        say(tell, unreadable(e));
        return outcome;
    }
    const BusyGuard wait;
    host.setStatus(QStringLiteral("过滤中..."));
    const auto [lowest, highest] = ToleranceBounds(setting.lowText, setting.highText);
    // The test holds only this raw pointer, so plan has to stay alive for as long as bets are
    // being tested.
    const BatchPlan* p = plan.get();
    FilterWorkResult work = SplitBets(BetTest{[p](const Bet& bet) { return p->test(bet); }, setting.tolerant}, items,
                                      lowest, highest, FilterRunWait(host, tell, options.timeoutMs), options.beforeBet);
    outcome.timedOutWorkers = work.timedOutWorkers;

    host.setStatus(QStringLiteral("正在重新生成过滤后的投注列表...请稍候"));
    PumpEvents();
    KilledBets killed;
    // Taken before assignChunks() replaces the contents: keptFlags refers to the bets of the old
    // list.
    killed.list = items.snapshot();
    killed.keptFlags = std::move(work.keptFlags);
    const size_t M = work.keptCount;
    items.assignChunks(std::move(work.kept));
    outcome.after = M;
    outcome.ran = true;
    host.setStatus(QStringLiteral("剩余符合条件的投注：") + QString::number(qulonglong(M)));
    host.showCastList();
    // Gets both sizes, M after and N before, together with the old list and its flags, so it can
    // tell what was dropped.
    outcome.stagePushed = FinishShortenedList(M, N, host, std::move(killed), tell, options);
    return outcome;
}

// ---- the check against the draws ----------------------------------------------------------

QString BatchRateText(int hits, int draws)
{
    // Keeps the division from running with no draws. Otherwise 1 hit in 3 draws gives 33.33%.
    if (draws <= 0)
        return QStringLiteral("0.00%");
    return formatFixed(double(hits) / double(draws) * 100.0, 2) + QLatin1Char('%');
}

QString BatchCheckText(int hits, int failures)
{
    return QStringLiteral("校验完成全部历史开奖号码，按当前设置：\r\n\r\n　　命中：") + QString::number(hits) +
           QStringLiteral("\r\n　　失败：") + QString::number(failures);
}

// Changes the setting it is given: each condition gets its own rate over the draws. The outcome
// counts the draws that pass or miss the conditions taken together.
BatchCheckOutcome CheckBatchAgainstDraws(BatchSetting& setting, FilterRunHost& host, const BatchTell& tell,
                                         const FilterRunOptions& options)
{
    BatchCheckOutcome outcome;
    std::vector<BatchCondition>& conditions = setting.conditions;
    const DrawTables& tables = host.drawTables();
    if (conditions.empty() || tables.Balls.empty())
        return outcome;
    // Read before anything changes: an unreadable text stops here with its message.
    std::unique_ptr<BatchPlan> plan;
    try {
        // Tolerant whatever the setting says, so the marks hold numbers of failed conditions; the
        // setting's own mode is applied when they are counted below.
        plan = std::make_unique<BatchPlan>(conditions, true);
    } catch (const AppError& e) {
        say(tell, unreadable(e));
        return outcome;
    }
    const BusyGuard wait;
    std::vector<Bet> draws;
    draws.reserve(tables.Balls.size());
    for (const BallRow& d : tables.Balls) {
        Bet b;
        // The reds are in columns 1 to 6 of a row and the blue in column 7. Clamping comes before
        // the narrowing to a byte: 261 would otherwise wrap to 5 and pass for a real red, while
        // 255 is out of range and fails.
        for (int k = 0; k < 6; ++k)
            b.reds[size_t(k)] = uint8_t(std::clamp(d[size_t(k + 1)], 0, 255));
        b.blue = uint8_t(std::clamp(d[7], 0, 255));
        draws.push_back(b);
    }
    const CastItems list(draws);
    host.setStatus(QStringLiteral("检验中..."));
    const int D = int(draws.size());
    // The rates are worked out here, before the worker starts, so a timeout further down does not
    // touch them.
    for (size_t c = 0; c < conditions.size(); ++c) {
        int hits = 0;
        for (const Bet& b : draws)
            hits += plan->satisfies(c, b);
        conditions[c].rate = BatchRateText(hits, D);
    }
    PoolWait checkWait;
    checkWait.deadlineMs = std::max(0, options.timeoutMs);
    checkWait.onWaiting = [&](int) { host.setStatus(QStringLiteral("校验线程正在工作中...历史数据越多时间越长")); };
    checkWait.onDeadline = [&](int) {
        say(tell, Notice{QStringLiteral("线程超时结束，本次校验结果可能不正确！"), QStringLiteral("Corvane - 抱歉"), MsgIcon::Warning});
        host.setStatus(QStringLiteral("正在结束超时的线程...请稍候"));
        PumpEvents();
    };
    // One slice holds all the draws, and mark i belongs to draw i.
    const BatchWorkResult work = RunBatchWorkers(*plan, list, 1, checkWait, options.beforeBet);
    outcome.timedOutWorkers = work.timedOutWorkers;
    host.setStatus(QStringLiteral("正在统计...请稍候"));
    const auto [lo, hi] = ToleranceBounds(setting.lowText, setting.highText);
    for (int32_t m : work.BatchMarks) {
        // Tolerant mode accepts a number of failed conditions from lo to hi, both included. With
        // bounds 1 and 2, a draw that fails none counts as a failure. Strict mode wants none
        // failed.
        const bool hit = setting.tolerant ? (m >= lo && m <= hi) : m == 0;
        ++(hit ? outcome.hits : outcome.failures);
    }
    outcome.ran = true;
    return outcome;
}

// ---- files -------------------------------------------------------------------------------------

void WriteBatchFile(const QString& path, const std::vector<BatchCondition>& conditions)
{
    QStringList lines;
    // Sections are numbered from F1 without gaps, as ReadBatchFile expects. The rate is not
    // stored; a check works it out again.
    for (size_t i = 0; i < conditions.size(); ++i) {
        // Each value on its line: a line break in it starts no key and no section.
        lines << QStringLiteral("[F%1]").arg(i + 1) << QStringLiteral("号码=") + OneLine(conditions[i].numbers)
              << QStringLiteral("个数=") + OneLine(conditions[i].counts);
    }
    writeTextLines(path, lines);
}

std::vector<BatchCondition> ReadBatchFile(const QString& path)
{
    // One pass over the file, then a hash per value. A file that cannot be read throws its read
    // error: it is not a file without conditions.
    const IniIndex doc(IniDocument::fromBytes(readFileBytes(path)));
    std::vector<BatchCondition> out;
    for (int k = 1;; ++k) {
        const QString sec = QStringLiteral("F") + QString::number(k);
        BatchCondition c;
        c.numbers = doc.readString(sec, QStringLiteral("号码"), QString());
        c.counts = doc.readString(sec, QStringLiteral("个数"), QString());
        // The first section that lacks either value ends the list, so a file with F1, F2 and F4
        // gives two conditions.
        if (c.numbers.isEmpty() || c.counts.isEmpty())
            break;
        out.push_back(c);
    }
    return out;
}

// ---- menu lists --------------------------------------------------------------------------------

QString NumbersWhere(const std::function<bool(int)>& keep)
{
    QStringList out;
    for (int n = 1; n <= 33; ++n)
        if (keep(n))
            out << QString::number(n);
    return out.join(QLatin1Char(' '));
}

namespace {
// One entry of the quick menu: its caption and the rule that picks its numbers.
struct QuickItem {
    QString caption;
    std::function<bool(int)> keep;
};
// Built on the first call and kept. The position in this list is the item number that
// QuickGroupNumbers() takes, so a reordering changes what a menu choice means.
const std::vector<QuickItem>& quickItems()
{
    static const std::vector<QuickItem> items = [] {
        std::vector<QuickItem> v;
        auto odd = [](int n) { return n % 2 != 0; };
        auto small = [](int n) { return n <= 16; };
        // The heading of the menu, at index 0. It has no rule, and calling its empty function
        // would throw; QuickGroupNumbers() turns it away.
        v.push_back({QStringLiteral("快速输入号码"), nullptr});
        v.push_back({QStringLiteral("奇数"), odd});
        // Captured by value, here and below, because odd and small are locals that end with this
        // builder while the rules live on.
        v.push_back({QStringLiteral("偶数"), [=](int n) { return !odd(n); }});
        v.push_back({QStringLiteral("质数"), IsPrime});
        v.push_back({QStringLiteral("大号"), [=](int n) { return !small(n); }});
        v.push_back({QStringLiteral("小号"), small});
        v.push_back({QStringLiteral("小奇数"), [=](int n) { return small(n) && odd(n); }});
        v.push_back({QStringLiteral("大奇数"), [=](int n) { return !small(n) && odd(n); }});
        v.push_back({QStringLiteral("小偶数"), [=](int n) { return small(n) && !odd(n); }});
        v.push_back({QStringLiteral("大偶数"), [=](int n) { return !small(n) && !odd(n); }});
        v.push_back({QStringLiteral("小质数"), [=](int n) { return small(n) && IsPrime(n); }});
        v.push_back({QStringLiteral("大质数"), [=](int n) { return !small(n) && IsPrime(n); }});
        const char* zoneNames[3] = {"一区", "二区", "三区"};
        // Zones of eleven: (n - 1) / 11 is 0 for 1 to 11, 1 for 12 to 22 and 2 for 23 to 33.
        for (int z = 0; z < 3; ++z)
            v.push_back({QString::fromUtf8(zoneNames[z]) + QStringLiteral("号码"), [z](int n) { return (n - 1) / 11 == z; }});
        for (int z = 0; z < 3; ++z) {
            v.push_back({QString::fromUtf8(zoneNames[z]) + QStringLiteral("奇数"), [=](int n) { return (n - 1) / 11 == z && odd(n); }});
            v.push_back({QString::fromUtf8(zoneNames[z]) + QStringLiteral("偶数"), [=](int n) { return (n - 1) / 11 == z && !odd(n); }});
        }
        // One entry per remainder of the divisors 3 to 6, which makes 3 + 4 + 5 + 6 = 18.
        for (int d = 3; d <= 6; ++d)
            for (int r = 0; r < d; ++r)
                v.push_back({QStringLiteral("除%1余%2号码").arg(d).arg(r), [d, r](int n) { return n % d == r; }});
        return v;
    }();
    return items;
}
}  // namespace

QStringList QuickGroupCaptions()
{
    QStringList out;
    for (const QuickItem& i : quickItems())
        out << i.caption;
    return out;
}

QString QuickGroupNumbers(int item)
{
    if (item <= 0 || item >= int(quickItems().size()))
        return QString();
    return NumbersWhere(quickItems()[size_t(item)].keep);
}

// ---- generator -------------------------------------------------------------------------------

QStringList ClassGroups(bool byZone, int divisorOrZones)
{
    QStringList out;
    // At least one class, which also keeps n % k from dividing by zero.
    const int k = std::max(1, divisorOrZones);
    for (int c = 0; c < k; ++c) {
        // Zones count from 1 and remainders from 0. With divisor 3 the first group is the
        // multiples of 3, from 3 to 33.
        const int cls = byZone ? c + 1 : c;
        out << NumbersWhere([&](int n) { return byZone ? GetAreaNo(33, n, k) == cls : n % k == cls; });
    }
    return out;
}

// Turns "lo to hi of the ticked classes hold" into one condition per class plus bounds on how many
// may fail. Returns false, with out untouched, when hi exceeds the number of ticked classes.
bool GenerateClassConditions(const QStringList& classGroups, const std::vector<int>& ticked, bool withRed, int lo,
                             int hi, GeneratedBatch& out)
{
    if (hi < lo)
        std::swap(lo, hi);
    const int n = int(ticked.size());
    if (hi > n)
        return false;
    out = {};
    for (int c : ticked) {
        BatchCondition b;
        // A ticked index outside the groups still gets a condition, with empty numbers, so the
        // count n used for the bounds stays right.
        b.numbers = c >= 0 && c < classGroups.size() ? classGroups[c] : QString();
        // Either the class must appear with at least one red, or it must not appear at all.
        b.counts = withRed ? QStringLiteral("1 2 3 4 5 6") : QStringLiteral("0");
        b.rate = QString();
        out.conditions.push_back(b);
    }
    // Conditions met become conditions failed, so the ends change places: with 6 classes of which
    // 1 to 2 must hold, 4 to 5 must fail.
    out.low = n - hi;
    out.high = n - lo;
    return true;
}
