#include "filter/FilterRun.h"

#include "bets/BetFiles.h"
#include "draws/Metrics.h"
#include "filter/FilterSnapshot.h"
#include "platform/AppError.h"
#include "platform/BusyGuard.h"
#include "platform/EventPump.h"
#include "platform/ExParser.h"
#include "platform/FileIO.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTimer>
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

namespace {

// Holds the main window's busy state for the run and shows the wait cursor while the run works;
// gives the main window its input back on every way out.
class RunGuard {
public:
    explicit RunGuard(FilterRunHost& host) : host_(host), busy_(host.busyState(), BusyGuard::NoCursor) {}
    ~RunGuard()
    {
        busy_.restore();
        mainEnabled(true);
    }
    void busy(bool on) { busy_.setWaitCursor(on); }
    void mainEnabled(bool on)
    {
        if (on != enabled_)
            host_.setMainInputEnabled(on);
        enabled_ = on;
    }

private:
    FilterRunHost& host_;
    BusyGuard busy_;
    bool enabled_ = true;
};

// The loop of one worker (TexeFilter.Execute) over bets FirstRow … LastRow: the mark of each bet,
// its flag, and the kept bets appended to the worker's own chunks.
struct alignas(64) SliceJob {   // a cache line of its own: the workers write their jobs at the same time
    const FilterVerdicts* verdicts = nullptr;
    const CastItems* items = nullptr;
    size_t FirstRow = 0, LastRow = 0;
    int ThreadIndex = 0;
    bool tolerant = false;
    int32_t lowest = 0, highest = 0;
    uint8_t* flags = nullptr;
    const std::function<void(int, size_t)>* beforeBet = nullptr;
    std::vector<std::vector<Bet>> kept;   // out
    size_t keptCount = 0;                 // out
};

// Bets judged between two looks at the stop flag; the bets of a block that stay are gathered on
// the stack (a few kilobytes) and appended to the worker's chunk at once.
constexpr size_t JudgedBlock = 1024;

// Judges `count` bets: each bet's flag (1: it stays) is written, and each bet is written at the
// next free place of `staying`, which moves on only when the bet stays. Returns how many stay.
template <bool Tolerant>
size_t judgeBlock(const FilterVerdicts::Reader marks, const Bet* bets, size_t count, uint8_t* flags, Bet* staying,
                  int32_t lowest, int32_t highest)
{
    // The six reds of a bet in its key (without the blue and the pad byte).
    Bet allReds;
    allReds.reds.fill(0xFF);
    const uint64_t redsMask = allReds.key();
    uint64_t lastReds = ~redsMask;   // the reds of no bet
    bool kept = false;
    size_t m = 0;
    for (size_t k = 0; k < count; ++k) {
        const uint64_t key = bets[k].key();
        // No test reads the blue: a bet with the reds of the bet before it shares its verdict.
        if ((key & redsMask) != lastReds) {
            kept = FilterKeeps(marks.markOf(key), Tolerant, lowest, highest);
            lastReds = key & redsMask;
        }
        flags[k] = uint8_t(kept);
        std::memcpy(static_cast<void*>(staying + m), &key, sizeof key);   // a bet is its key
        m += kept;
    }
    return m;
}

void executeSlice(SliceJob& job, const std::atomic<bool>& stop)
{
    const size_t first = std::min(job.FirstRow, job.LastRow), last = std::max(job.FirstRow, job.LastRow);
    // The chunk being filled and the count are the worker's own locals until the end.
    std::vector<Bet> chunk;
    size_t keptCount = 0;
    // Appends `count` bets; `left` is the number of bets of the slice from the first of them on
    // (at most: the size of the chunks it starts).
    auto keep = [&](const Bet* p, size_t count, size_t left) {
        keptCount += count;
        while (count > 0) {
            if (chunk.size() == chunk.capacity()) {
                if (!chunk.empty())
                    job.kept.push_back(std::move(chunk));
                chunk = std::vector<Bet>();
                chunk.reserve(std::min(CastItems::ChunkSize, left));
            }
            const size_t take = std::min(count, chunk.capacity() - chunk.size());
            chunk.insert(chunk.end(), p, p + take);
            p += take;
            count -= take;
            left -= take;
        }
    };
    // Each bet stays by the verdict of its reds (worked out the first time a worker meets them).
    const FilterVerdicts::Reader marks(*job.verdicts);
    const bool tolerant = job.tolerant;
    const int32_t lowest = job.lowest, highest = job.highest;
    const bool startKept = FilterKeeps(tolerant ? FilterMarkTolerantStart : FilterMarkStrictStart, tolerant, lowest, highest);
    const std::function<void(int, size_t)>& beforeBet = *job.beforeBet;
    Bet staying[JudgedBlock];
    bool stopped = false;
    size_t base = 0;
    for (const auto& listChunk : job.items->chunks()) {
        const std::vector<Bet>& v = *listChunk;
        const size_t n = v.size();
        if (base + n <= first) {
            base += n;
            continue;
        }
        if (base > last)
            break;
        const size_t to = std::min(last + 1, base + n) - base;
        const Bet* const bets = v.data();
        uint8_t* const flags = job.flags + base;
        size_t j = std::max(first, base) - base;
        while (j < to) {
            const size_t i = base + j;
            if (!stopped && stop.load(std::memory_order_relaxed))
                stopped = true;
            if (stopped) {   // not reached: the start mark
                std::memset(flags + j, startKept, to - j);
                if (startKept)
                    keep(bets + j, to - j, last + 1 - i);
                break;
            }
            // A block of bets (one bet while a test hook watches).
            const size_t end = beforeBet ? j + 1 : std::min(to, j + JudgedBlock);
            if (beforeBet)
                beforeBet(job.ThreadIndex, i);
            const size_t m = tolerant ? judgeBlock<true>(marks, bets + j, end - j, flags + j, staying, lowest, highest)
                                      : judgeBlock<false>(marks, bets + j, end - j, flags + j, staying, lowest, highest);
            if (m > 0)
                keep(staying, m, last + 1 - i);
            j = end;
        }
        base += n;
    }
    if (!chunk.empty())
        job.kept.push_back(std::move(chunk));
    job.keptCount = keptCount;
}

}  // namespace

int FilterWorkerCount(size_t n)
{
    if (n <= 1000)
        return 1;
    if (n <= 30000)
        return 5;
    if (n <= 60000)
        return 8;
    return 10;
}

std::vector<std::pair<size_t, size_t>> FilterSlices(size_t n)
{
    std::vector<std::pair<size_t, size_t>> slices;
    if (n == 0)
        return slices;
    const size_t T = size_t(FilterWorkerCount(n));
    const size_t q = n / T;
    for (size_t r = 0; r + 1 < T; ++r)
        slices.emplace_back(r * q, (r + 1) * q - 1);
    slices.emplace_back((T - 1) * q, n - 1);
    return slices;
}

FilterWorkResult SplitBets(const BetTest& test, const CastItems& items, int32_t lowest, int32_t highest,
                           const PoolWait& wait, const std::function<void(int, size_t)>& beforeBet)
{
    FilterWorkResult result;
    const size_t n = items.size();
    if (n == 0)
        return result;
    // Every flag is written by the worker owning its slice (first writes spread over the workers).
    result.keptFlags.reset(new uint8_t[n]);

    const auto slices = FilterSlices(n);
    const FilterVerdicts verdicts(test.mark);
    std::vector<SliceJob> jobs(slices.size());
    for (size_t t = 0; t < slices.size(); ++t) {
        SliceJob& job = jobs[t];
        job.verdicts = &verdicts;
        job.items = &items;
        job.FirstRow = slices[t].first;
        job.LastRow = slices[t].second;
        job.ThreadIndex = int(t);
        job.tolerant = test.tolerant;
        job.lowest = lowest;
        job.highest = highest;
        job.flags = result.keptFlags.get();
        job.beforeBet = &beforeBet;
    }
    result.timedOutWorkers =
        RunSlices(int(jobs.size()), [&jobs](int t, const std::atomic<bool>& stop) { executeSlice(jobs[size_t(t)], stop); }, wait);

    // The kept bets: the workers' chunks in slice order, which is list order.
    size_t chunkCount = 0;
    for (const SliceJob& job : jobs)
        chunkCount += job.kept.size();
    result.kept.reserve(chunkCount);
    for (SliceJob& job : jobs) {
        result.keptCount += job.keptCount;
        for (std::vector<Bet>& c : job.kept)
            if (!c.empty())
                result.kept.push_back(std::move(c));
    }
    return result;
}

FilterWorkResult RunFilterWorkers(const FilterPlan& plan, const CastItems& items, int32_t lowest, int32_t highest,
                                  const PoolWait& wait, const std::function<void(int, size_t)>& beforeBet)
{
    const FilterPlan* p = &plan;
    return SplitBets(BetTest{[p](const Bet& bet) { return p->tolerant() ? FilterTolerant(*p, bet) : FilterStrict(*p, bet); },
                             plan.tolerant()},
                     items, lowest, highest, wait, beforeBet);
}

PoolWait FilterRunWait(FilterRunHost& host, const FilterRunTell& tell, int timeoutMs)
{
    PoolWait wait;
    wait.deadlineMs = std::max(0, timeoutMs);
    wait.onWaiting = [&host](int left) { host.setStatus(FilterWaitingText(left)); };
    wait.onDeadline = [&host, tell](int left) {
        if (tell)
            tell(Notice{QString::number(left) + QStringLiteral("个过滤线程超时结束，本次过滤完成后请再过滤一次，确保结果正确！"),
                        QStringLiteral("Corvane - 抱歉"), MsgIcon::Warning});
        host.setStatus(QStringLiteral("正在结束超时的线程...请稍候"));
        PumpEvents();
    };
    return wait;
}

std::pair<int32_t, int32_t> ToleranceBounds(const QString& lowText, const QString& highText)
{
    const auto lo = ParseFilterInt(lowText.trimmed());
    const auto hi = ParseFilterInt(highText.trimmed());
    if (!lo || !hi)
        return {0, 0};
    if (*hi < *lo)
        return {*hi, *lo};
    return {*lo, *hi};
}

// ---- expression pass ----------------------------------------------------------------

namespace {

uint64_t mulMod(uint64_t a, uint64_t b, uint64_t m) { return uint64_t((unsigned __int128)a * b % m); }

uint64_t powMod(uint64_t a, uint64_t e, uint64_t m)
{
    uint64_t r = 1;
    for (a %= m; e; e >>= 1, a = mulMod(a, a, m))
        if (e & 1)
            r = mulMod(r, a, m);
    return r;
}

// Whether |n| is prime, for values beyond 32 bits (deterministic Miller–Rabin: these twelve
// bases decide every 64-bit number).
bool isPrime64(int64_t n)
{
    const uint64_t a = n < 0 ? uint64_t(0) - uint64_t(n) : uint64_t(n);
    if (a < 2)
        return false;
    static const uint64_t bases[] = {2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37};
    for (uint64_t p : bases)
        if (a % p == 0)
            return a == p;
    uint64_t d = a - 1;
    int s = 0;
    for (; (d & 1) == 0; d >>= 1)
        ++s;
    for (uint64_t b : bases) {
        uint64_t x = powMod(b, d, a);
        if (x == 1 || x == a - 1)
            continue;
        bool composite = true;
        for (int i = 1; i < s && composite; ++i) {
            x = mulMod(x, x, a);
            composite = x != a - 1;
        }
        if (composite)
            return false;
    }
    return true;
}

}  // namespace

struct ExpressionFilter::Impl {
    ExProgram program;
    FilterSettings s;
    double nextIssue = 0;
    std::array<int32_t, 34> redOmission{};
    std::array<int32_t, 17> blueOmission{};
};

ExpressionFilter::ExpressionFilter(const FilterSettings& settings, const DrawTables& tables)
{
    auto impl = std::make_shared<Impl>();
    impl->s = settings;
    QString text = settings.Expression;
    text.replace(QStringLiteral("%"), QStringLiteral(" mod "));
    const QStringList names = {QStringLiteral("<T>"), QStringLiteral("①"), QStringLiteral("②"), QStringLiteral("③"),
                               QStringLiteral("④"),  QStringLiteral("⑤"), QStringLiteral("⑥"), QStringLiteral("○"),
                               QStringLiteral("⑴"),  QStringLiteral("⑵"), QStringLiteral("⑶"), QStringLiteral("⑷"),
                               QStringLiteral("⑸"),  QStringLiteral("⑹"), QStringLiteral("★"), QStringLiteral("<AC>")};
    impl->program = ExProgram::compile(text.trimmed(), names);
    if (!tables.Balls.empty())
        impl->nextIssue = double(tables.Balls.back()[0]) + 1;
    if (!tables.BallYL.empty()) {
        const BallYLRow& last = tables.BallYL.back();
        for (int r = 1; r <= 33; ++r)
            impl->redOmission[size_t(r)] = last[size_t(r)];
        for (int b = 1; b <= 16; ++b)
            impl->blueOmission[size_t(b)] = last[size_t(66 + b)];
    }
    impl_ = impl;
}

bool ExpressionFilter::removes(const Bet& bet) const
{
    const Impl& d = *impl_;
    if (!d.program.isValid())
        return false;   // "Error!": the bet stays
    std::array<double, 16> v{};
    v[0] = d.nextIssue;
    int reds[6];
    for (int k = 0; k < 6; ++k) {
        reds[k] = bet.reds[size_t(k)];
        v[size_t(1 + k)] = reds[k];
        v[size_t(8 + k)] = reds[k] >= 1 && reds[k] <= 33 ? d.redOmission[size_t(reds[k])] : 0;
    }
    v[7] = bet.blue;
    v[14] = bet.blue >= 1 && bet.blue <= 16 ? d.blueOmission[bet.blue] : 0;
    v[15] = CalcAC(std::span<const int>(reds, 6));
    double value = 0;
    if (!d.program.evaluate(v, value))
        return false;
    // The value as its text form reads back, rounded half to even. A whole number below 2^53
    // reads back as itself, so only other values go through their text (no allocation per bet
    // in the usual case).
    double shown = value;
    if (!(std::isfinite(value) && std::fabs(value) < 9007199254740992.0 && value == std::trunc(value))) {
        bool ok = false;
        shown = ExFormatValue(value).toDouble(&ok);
        if (!ok || !std::isfinite(shown))
            return false;
    }
    const double rounded = std::nearbyint(shown);
    if (!(rounded >= -9223372036854775808.0 && rounded < 9223372036854775808.0))
        return false;   // beyond a 64-bit integer: no integer the tests can take, the bet stays
    const int64_t x = int64_t(rounded);
    const FilterSettings& s = d.s;
    const FilterChecks& c = s.Checks;
    if (c.ck_filter_Expression_OE) {
        const bool odd = (x % 2) != 0;
        if (s.ExpressionOEItem == 0 ? !odd : odd)
            return true;
    }
    if (c.ck_filter_Expression_prime) {
        const bool prime = x >= INT32_MIN && x <= INT32_MAX ? IsPrime(int(x)) : isPrime64(x);
        if (s.ExpressionPrimeItem == 0 ? !prime : prime)
            return true;
    }
    if (c.ck_filter_Expression_between && (x < s.ExpressionMin || x > s.ExpressionMax))
        return true;
    if (c.ck_filter_Expression_inList)
        for (int32_t e : s.ExpressionValues)
            if (x == e)
                return true;
    return false;
}

// ---- texts and the removed-bet file ------------------------------------------------------

QString FilterWaitingText(int left)
{
    return QStringLiteral("过滤中...") + QString::number(left) + QStringLiteral("个过滤线程正在工作中...注数越多时间越长");
}

QString FilterDoneText(size_t kept, size_t before)
{
    return QStringLiteral("过滤完成...剩余：") + QString::number(kept) + QStringLiteral("注,共需：") +
           QString::number(2 * qulonglong(kept)) + QStringLiteral("元。") + QStringLiteral("过滤后/前比例：") +
           QString::number(kept) + QStringLiteral("/") + QString::number(before);
}

void WriteKilledFile(const QString& path, const KilledBets& bets)
{
    const QFileInfo info(path);
    if (!QDir().mkpath(info.absolutePath()))
        throw AppError(QStringLiteral("无法写入文件：") + path);
    // Through the checked writer, without the sync to disk: nothing reads the file back after a
    // crash, and a sync of some hundred megabytes takes seconds.
    SaveFile file(path, SaveFile::Sync::No);
    constexpr size_t BlockBets = 1 << 15;
    QByteArray buf;
    buf.resize(qsizetype(BlockBets * BetLineBytes));
    size_t at = 0;
    auto flush = [&] {
        if (at)
            file.write(buf.constData(), qint64(at));
        at = 0;
    };
    auto put = [&](const Bet& bet) {
        PutBetLine(buf.data() + at, bet);
        at += BetLineBytes;
        if (at == size_t(buf.size()))
            flush();
    };
    size_t i = 0;
    for (const auto& chunk : bets.list.chunks())
        for (const Bet& bet : *chunk) {
            if (!bets.keptFlags || !bets.keptFlags[i])
                put(bet);
            ++i;
        }
    for (const Bet& bet : bets.extra)
        put(bet);
    flush();
    file.commit();
}

// ---- the writer of Killed.txt ----------------------------------------------------------------

void KilledFileWriter::start(const QString& path, KilledBets bets, FilterRunTell tell, std::function<void()> beforeWrite)
{
    wait();
    auto held = std::make_shared<KilledBets>(std::move(bets));
    job_.start(
        [path, held = std::move(held), beforeWrite = std::move(beforeWrite)]() mutable {
            if (beforeWrite)
                beforeWrite();
            QString error;
            try {
                WriteKilledFile(path, *held);
            } catch (const AppError& e) {
                error = e.message();
            } catch (...) {
                error = QStringLiteral("无法写入文件：") + path;
            }
            held.reset();   // the old list's chunks and the flags go as soon as the file is written
            return error;
        },
        [tell = std::move(tell)](const QString& error) {
            if (!error.isEmpty() && tell)
                tell(Notice{error, QStringLiteral("Corvane"), MsgIcon::Error});
        });
}

void KilledFileWriter::wait()
{
    job_.wait();
}

// ---- the run -----------------------------------------------------------------------------

bool FinishShortenedList(size_t kept, size_t before, FilterRunHost& host, KilledBets killed, const FilterRunTell& tell,
                         const FilterRunOptions& options)
{
    bool pushed = false;
    if (kept == 0) {
        host.disableListCommands();
    } else if (kept < before) {
        host.castHistories().PushCastStage(host.castItems(), [&host] { return host.conditionText(); });
        pushed = true;
        host.enableUndoButton();
    }
    host.setStatus(FilterDoneText(kept, before));
    // The removed bets go to their scratch file after the list is shown, off the GUI thread.
    host.killedFile().start(host.appDir() + QStringLiteral("temp/Killed.txt"), std::move(killed), tell,
                            options.beforeKilledWrite);
    return pushed;
}

namespace {

// The expression pass over the kept bets (in list order, in chunks), as one pass from the last bet
// to the first: the bets it removes leave their chunks and are appended to `removed` in that
// order. The chunks are shared out over the pool; the status counts down the bets not yet tested.
// Returns the number of bets removed.
size_t RunExpressionPass(std::vector<std::vector<Bet>>& kept, size_t count, const ExpressionFilter& expr,
                         std::vector<Bet>& removed, FilterRunHost& host)
{
    std::vector<std::vector<Bet>> gone(kept.size());
    std::atomic<size_t> tested{0};
    auto status = [&] {
        host.setStatus(QStringLiteral("正在单独进行表达式过滤，剩余") + QString::number(qulonglong(count - tested.load())) +
                       QStringLiteral("注..."));
    };
    QTimer ticker;   // the text need not change faster than it can be read
    QObject::connect(&ticker, &QTimer::timeout, status);
    status();
    ticker.start(100);
    WorkerPool pool;
    pool.start(int(kept.size()), FilterWorkerCount(count), [&](int c, const std::atomic<bool>&) {
        std::vector<Bet>& chunk = kept[size_t(c)];
        std::vector<Bet>& out = gone[size_t(c)];
        size_t w = chunk.size();
        // From the chunk's last bet to its first; the kept ones close up towards the end.
        for (size_t j = chunk.size(); j-- > 0;) {
            if (expr.removes(chunk[j]))
                out.push_back(chunk[j]);
            else
                chunk[--w] = chunk[j];
        }
        chunk.erase(chunk.begin(), chunk.begin() + ptrdiff_t(w));
        tested += chunk.size() + out.size();
    });
    pool.wait();
    ticker.stop();
    size_t n = 0;
    for (size_t c = gone.size(); c-- > 0;) {
        n += gone[c].size();
        removed.insert(removed.end(), gone[c].begin(), gone[c].end());
    }
    std::erase_if(kept, [](const std::vector<Bet>& c) { return c.empty(); });
    return n;
}

}  // namespace

FilterRunOutcome RunFilter(FilterRunHost& host, const FilterRunTell& tell, const FilterRunOptions& options)
{
    // The removed-bet file of the previous run is complete before this run starts.
    host.killedFile().wait();

    FilterRunOutcome outcome;
    CastItems& items = host.castItems();
    const DrawTables& tables = host.drawTables();
    const size_t N = items.size();
    outcome.before = N;
    if (N == 0) {
        host.disableFilterButton();
        return outcome;
    }
    RunGuard guard(host);
    host.setStatus(QStringLiteral("过滤中..."));
    guard.mainEnabled(false);
    guard.busy(true);

    // The snapshot; an unreadable number stops the run before any worker exists.
    std::unique_ptr<FilterPlan> plan;
    FilterSettings settings;
    try {
        FilterModel& model = host.filterModel();
        settings = ApplyFilterSettingsReading(
            model, ReadFilterSettings(model, tables, host.expressions(), host.zoneSchemes(), host.matrixSchemes()), tell);
        plan = std::make_unique<FilterPlan>(settings, tables);
    } catch (const AppError& e) {
        guard.busy(false);
        host.setStatus(QString());
        tell(Notice{e.message(), QStringLiteral("Corvane"), MsgIcon::Warning});
        return outcome;
    }

    const auto [lowest, highest] = ToleranceBounds(settings.CanErrorLowText, settings.CanErrorHighText);
    FilterWorkResult work =
        RunFilterWorkers(*plan, items, lowest, highest, FilterRunWait(host, tell, options.timeoutMs), options.beforeBet);
    outcome.timedOutWorkers = work.timedOutWorkers;

    // Rebuild: the workers have split the list already.
    host.setStatus(QStringLiteral("正在重新生成过滤后的投注列表...请稍候"));
    PumpEvents();
    guard.busy(true);
    KilledBets killed;
    killed.list = items.snapshot();
    killed.keptFlags = std::move(work.keptFlags);
    std::vector<std::vector<Bet>> kept = std::move(work.kept);
    size_t M = work.keptCount;

    // The expression pass, from the last bet to the first.
    if (settings.Checks.ck_Filter_Expression) {
        host.setStatus(QStringLiteral("正在单独进行表达式过滤..."));
        PumpEvents();
        M -= RunExpressionPass(kept, M, ExpressionFilter(settings, tables), killed.extra, host);
    }

    items.assignChunks(std::move(kept));
    outcome.after = M;
    outcome.ran = true;
    host.setStatus(QStringLiteral("剩余符合条件的投注：") + QString::number(qulonglong(M)));
    guard.busy(false);
    host.showCastList();
    guard.mainEnabled(true);

    outcome.stagePushed = FinishShortenedList(M, N, host, std::move(killed), tell, options);
    return outcome;
}
