#include "filter/FilterRun.h"

#include "draws/Metrics.h"
#include "filter/FilterSnapshot.h"
#include "platform/AppError.h"
#include "platform/Dialogs.h"
#include "platform/ExParser.h"
#include "platform/FileIO.h"

#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QObject>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <thread>

namespace {

std::atomic<int> g_runsInProgress{0};

// Marks the run as in progress and re-enables the main window on every way out.
class RunGuard {
public:
    explicit RunGuard(const FilterRunHost& host) : host_(host) { ++g_runsInProgress; }
    ~RunGuard()
    {
        busy(false);
        mainEnabled(true);
        --g_runsInProgress;
    }
    void busy(bool on)
    {
        if (on != busy_ && host_.setBusyCursor)
            host_.setBusyCursor(on);
        busy_ = on;
    }
    void mainEnabled(bool on)
    {
        if (on != enabled_ && host_.setMainEnabled)
            host_.setMainEnabled(on);
        enabled_ = on;
    }

private:
    const FilterRunHost& host_;
    bool busy_ = false, enabled_ = true;
};

void status(const FilterRunHost& host, const QString& text)
{
    if (host.setStatus)
        host.setStatus(text);
}
void pump(const FilterRunHost& host)
{
    if (host.processEvents)
        host.processEvents();
}

// The loop of one worker (TexeFilter.Execute) over bets FirstRow … LastRow.
void executeSlice(const FilterPlan& plan, const CastItems& items, size_t FirstRow, size_t LastRow, int ThreadIndex,
                  int32_t* marks, const std::atomic<bool>& stop, const std::function<void(int, size_t)>& beforeBet)
{
    if (LastRow < FirstRow)
        std::swap(FirstRow, LastRow);
    const bool tolerant = plan.tolerant();
    constexpr size_t Block = 4096;
    std::vector<Bet> buffer(Block);
    for (size_t from = FirstRow; from <= LastRow; from += Block) {
        const size_t to = std::min(LastRow + 1, from + Block);
        items.copyRange(from, to, buffer.data());
        for (size_t i = from; i < to; ++i) {
            if (stop.load(std::memory_order_relaxed))
                return;
            if (beforeBet)
                beforeBet(ThreadIndex, i);
            try {
                const Bet& bet = buffer[i - from];
                marks[i] = tolerant ? FilterTolerant(plan, bet) : FilterStrict(plan, bet);
            } catch (...) {
                marks[i] = FilterMarkFailed;
            }
        }
    }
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

FilterRunHooks& filterRunHooks()
{
    static FilterRunHooks hooks;
    return hooks;
}

bool FilterRunInProgress() { return g_runsInProgress.load() > 0; }

FilterWorkResult RunFilterWorkers(const FilterPlan& plan, const CastItems& items,
                                  const std::function<void(int)>& onWaiting, const std::function<void(int)>& onTimeout)
{
    FilterWorkResult result;
    const size_t n = items.size();
    result.FilterMarks.assign(n, plan.tolerant() ? FilterMarkTolerantStart : FilterMarkStrictStart);
    if (n == 0)
        return result;

    const auto slices = FilterSlices(n);
    const FilterRunHooks hooks = filterRunHooks();
    int FilterThreadsLeft = int(slices.size());
    std::atomic<bool> stop{false};

    QEventLoop loop;
    QObject receiver;   // lives on the GUI thread: the workers' end notifications run here
    QTimer Timer_Filter;
    Timer_Filter.setSingleShot(true);
    bool timedOut = false;
    QObject::connect(&Timer_Filter, &QTimer::timeout, &loop, [&] {
        timedOut = true;
        loop.quit();
    });
    auto FilterThreadDone = [&] {
        --FilterThreadsLeft;
        if (onWaiting && FilterThreadsLeft > 0)
            onWaiting(FilterThreadsLeft);
        if (FilterThreadsLeft <= 0)
            loop.quit();
    };

    int32_t* marks = result.FilterMarks.data();
    std::vector<std::thread> workers;
    workers.reserve(slices.size());
    for (size_t t = 0; t < slices.size(); ++t) {
        const auto [first, last] = slices[t];
        workers.emplace_back([&, first = first, last = last, t] {
            executeSlice(plan, items, first, last, int(t), marks, stop, hooks.beforeBet);
            // The end notification is queued; the worker never waits for it.
            QMetaObject::invokeMethod(&receiver, FilterThreadDone, Qt::QueuedConnection);
        });
    }
    Timer_Filter.start(std::max(0, hooks.timeoutMs));
    if (onWaiting)
        onWaiting(FilterThreadsLeft);
    loop.exec();
    Timer_Filter.stop();

    if (FilterThreadsLeft > 0 && timedOut) {
        result.timedOutWorkers = FilterThreadsLeft;
        if (onTimeout)
            onTimeout(FilterThreadsLeft);
    }
    stop.store(true);
    for (std::thread& w : workers)
        w.join();
    // Notifications still queued die with `receiver`.
    return result;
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

FilterRebuild RebuildFromMarks(const CastItems& items, const std::vector<int32_t>& marks, bool tolerant,
                               int32_t lowest, int32_t highest)
{
    FilterRebuild out;
    const size_t n = std::min(items.size(), marks.size());
    size_t keep = 0;
    auto kept = [&](int32_t m) { return tolerant ? (m >= lowest && m <= highest) : m != FilterMarkFailed; };
    for (size_t i = 0; i < n; ++i)
        keep += kept(marks[i]);
    out.kept.reserve(keep);
    out.removed.reserve(n - keep);
    size_t i = 0;
    for (const auto& chunk : items.chunks())
        for (const Bet& bet : *chunk) {
            if (i >= n)
                break;
            (kept(marks[i]) ? out.kept : out.removed).push_back(bet);
            ++i;
        }
    return out;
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
    // The value as its text form reads back, rounded half to even.
    bool ok = false;
    const double shown = ExFormatValue(value).toDouble(&ok);
    if (!ok || !std::isfinite(shown))
        return false;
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

void WriteKilledFile(const QString& path, const std::vector<Bet>& removed)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    SaveFile file(path);
    constexpr size_t LineLen = 22;   // "01-02-03-04-05-06+07\r\n"
    constexpr size_t BlockBets = 1 << 15;
    QByteArray buf;
    buf.resize(qsizetype(BlockBets * LineLen));
    size_t at = 0;
    auto two = [](char* p, int v) {
        p[0] = char('0' + (v / 10) % 10);
        p[1] = char('0' + v % 10);
    };
    auto flush = [&] {
        if (at)
            file.write(buf.constData(), qint64(at));
        at = 0;
    };
    for (const Bet& bet : removed) {
        char* p = buf.data() + at;
        for (int k = 0; k < 6; ++k) {
            two(p + 3 * k, bet.reds[size_t(k)]);
            p[3 * k + 2] = k < 5 ? '-' : '+';
        }
        two(p + 18, bet.blue);
        p[20] = '\r';
        p[21] = '\n';
        at += LineLen;
        if (at == size_t(buf.size()))
            flush();
    }
    flush();
    file.commit();
}

// ---- the run -----------------------------------------------------------------------------

FilterRunOutcome Btn_FilterClick(FilterModel& model, const DrawTables& tables, const QStringList& Expressions,
                                 CastItems& items, CastHistories& history, const FilterRunHost& host)
{
    FilterRunOutcome outcome;
    const size_t N = items.size();
    outcome.before = N;
    if (N == 0) {
        if (host.disableFilterButton)
            host.disableFilterButton();
        return outcome;
    }
    RunGuard guard(host);
    status(host, QStringLiteral("过滤中..."));
    guard.mainEnabled(false);
    guard.busy(true);

    // The snapshot; an unreadable number stops the run before any worker exists.
    std::unique_ptr<FilterPlan> plan;
    FilterSettings settings;
    try {
        settings = ReadFilterSettings(model, tables, Expressions);
        plan = std::make_unique<FilterPlan>(settings, tables);
    } catch (const AppError& e) {
        guard.busy(false);
        status(host, QString());
        showMessage(e.message(), QStringLiteral("Corvane"), MsgIcon::Warning);
        return outcome;
    }

    FilterWorkResult work = RunFilterWorkers(
        *plan, items, [&](int left) { status(host, FilterWaitingText(left)); },
        [&](int left) {
            showMessage(QString::number(left) + QStringLiteral("个过滤线程超时结束，本次过滤完成后请再过滤一次，确保结果正确！"),
                        QStringLiteral("Corvane - 抱歉"), MsgIcon::Warning);
            status(host, QStringLiteral("正在结束超时的线程...请稍候"));
            pump(host);
        });
    outcome.timedOutWorkers = work.timedOutWorkers;

    // Rebuild.
    status(host, QStringLiteral("正在重新生成过滤后的投注列表...请稍候"));
    pump(host);
    guard.busy(true);
    const bool tolerant = settings.Checks.ck_Filter_CanError;
    const auto [lowest, highest] = ToleranceBounds(settings.CanErrorLowText, settings.CanErrorHighText);
    FilterRebuild rebuilt = RebuildFromMarks(items, work.FilterMarks, tolerant, lowest, highest);
    std::vector<int32_t>().swap(work.FilterMarks);

    // The expression pass, from the last bet to the first.
    if (settings.Checks.ck_Filter_Expression) {
        status(host, QStringLiteral("正在单独进行表达式过滤..."));
        pump(host);
        const ExpressionFilter expr(settings, tables);
        std::vector<char> gone(rebuilt.kept.size(), 0);
        for (size_t i = rebuilt.kept.size(); i-- > 0;) {
            if (i % 1024 == 0) {
                status(host, QStringLiteral("正在单独进行表达式过滤，剩余") + QString::number(qulonglong(i)) + QStringLiteral("注..."));
                pump(host);
            }
            if (expr.removes(rebuilt.kept[i])) {
                rebuilt.removed.push_back(rebuilt.kept[i]);
                gone[i] = 1;
            }
        }
        size_t w = 0;
        for (size_t i = 0; i < rebuilt.kept.size(); ++i)
            if (!gone[i])
                rebuilt.kept[w++] = rebuilt.kept[i];
        rebuilt.kept.resize(w);
    }

    const size_t M = rebuilt.kept.size();
    items.assign(std::move(rebuilt.kept));
    outcome.after = M;
    outcome.ran = true;
    status(host, QStringLiteral("剩余符合条件的投注：") + QString::number(qulonglong(M)));
    guard.busy(false);
    if (host.ShowCastList)
        host.ShowCastList();
    guard.mainEnabled(true);

    if (M == 0) {
        if (host.disableListCommands)
            host.disableListCommands();
    } else if (M < N) {
        history.PushCastStage(items, host.conditionText);
        outcome.stagePushed = true;
        if (host.enableUndoButton)
            host.enableUndoButton();
    }
    status(host, FilterDoneText(M, N));
    WriteKilledFile(host.AppDir + QStringLiteral("temp/Killed.txt"), rebuilt.removed);
    return outcome;
}
