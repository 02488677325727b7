// The groups of the sheet 基本 that describe each draw's reds by themselves: sum, odd, even
// and prime sets, tails and tail omissions, consecutive pairs, AC, spacing, omission,
// amplitude and constant pairs.
#include "analysis/GroupKit.h"
#include "draws/Metrics.h"

#include <algorithm>
#include <cmath>
#include <optional>

using namespace kit;

namespace {
const QString kRed = QStringLiteral("统计数据|红球分析|");

// Rows and the previous draw of row 1.
struct Rows {
    int n = 0;
    int avg = 0;
    int d0 = -1;   // draw index of row 1
};
Rows rowsOf(const GridModel& g, const DrawTables& t)
{
    Rows r;
    r.n = DetailDataRows(g);
    r.avg = r.n + 1;
    if (r.n > 0)
        r.d0 = DetailRowDraw(g, t, 1);
    return r;
}

// The amplitude of a value of each row: row 1 against the draw before the range (the value
// valueOf gives for its reds), later rows against the row above. Row 1 of a range that starts
// at the first draw has none.
class Amplitude {
public:
    Amplitude(const DrawTables& t, const Rows& rw) : t_(t), d0_(rw.d0) {}
    template <class F>
    std::optional<long long> next(int r, long long v, F valueOf)
    {
        std::optional<long long> amp;
        if (r != 1 || d0_ > 0) {
            if (r == 1)
                prev_ = valueOf(drawReds(t_, d0_ - 1));
            before_ = prev_;
            amp = std::llabs(v - prev_);
        }
        prev_ = v;
        return amp;
    }
    // The value the last amplitude was taken against.
    long long before() const { return before_; }

private:
    const DrawTables& t_;
    int d0_;
    long long prev_ = 0, before_ = 0;
};
// An amplitude cell: the amplitude, "0" with none.
QString ampText(const std::optional<long long>& amp)
{
    return num(amp.value_or(0));
}
long long redSum(const Reds& v)
{
    long long s = 0;
    for (int x : v)
        s += x;
    return s;
}
}  // namespace

// ---- 和值分析 -------------------------------------------------------------------------
GroupSpec SumGroup(const DrawTables& t)
{
    const QString p = kRed + QStringLiteral("和值分析|");
    GroupSpec s;
    s.key = p + QStringLiteral("和");
    s.columns = {col(p + "和", 40), col(p + "振幅", 40), col(p + "走势", 40)};
    s.workingText = QStringLiteral("和值分析中...");
    s.doneText = QStringLiteral("和值分析完成");
    s.fill = [&t](GridModel& g, int c) -> QString {
        const Rows rw = rowsOf(g, t);
        if (rw.n <= 0)
            return {};
        double tSum = 0, tAmp = 0;
        Amplitude amplitude(t, rw);
        for (int r = 1; r <= rw.n; ++r) {
            const long long S = redSum(rowReds(g, r));
            g.setCell(r, c, num(S));
            tSum += double(S);
            const std::optional<long long> amp = amplitude.next(r, S, redSum);
            g.setCell(r, c + 1, ampText(amp));
            g.setCell(r, c + 2, amp ? direction(amplitude.before(), S) : QStringLiteral("－"));
            tAmp += double(amp.value_or(0));
        }
        g.setCell(rw.avg, c, mean(tSum, rw.n));
        g.setCell(rw.avg, c + 1, mean(tAmp, rw.n));
        return {};
    };
    return s;
}

// ---- 奇数 / 偶数 / 质数分析 -------------------------------------------------------------
namespace {
bool inSet(SetKind kind, int v)
{
    switch (kind) {
    case SetKind::Odd: return v % 2 != 0;
    case SetKind::Even: return v % 2 == 0;
    case SetKind::Prime: {
        static const int primes[] = {2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31};
        return std::find(std::begin(primes), std::end(primes), v) != std::end(primes);
    }
    }
    return false;
}
}  // namespace

GroupSpec SetGroup(const DrawTables& t, SetKind kind)
{
    QString word, listTitle, working, done;
    switch (kind) {
    case SetKind::Odd: word = "奇数分析"; listTitle = "奇数号码"; working = "奇数分析中..."; done = "奇数分析完成"; break;
    case SetKind::Even: word = "偶数分析"; listTitle = "偶数号码"; working = "偶数分析中..."; done = "偶数分析完成..."; break;
    case SetKind::Prime: word = "质数分析"; listTitle = "质数号码"; working = "质数分析中..."; done = "质数分析完成..."; break;
    }
    const QString p = kRed + word + QLatin1Char('|');
    GroupSpec s;
    s.key = p + listTitle;
    s.columns = {col(p + listTitle, 100), col(p + "个数", 40), col(p + "和", 40), col(p + "振幅", 40)};
    s.workingText = working;
    s.doneText = done;
    s.doneTextWhenShown = true;
    s.fill = [&t, kind](GridModel& g, int c) -> QString {
        const Rows rw = rowsOf(g, t);
        if (rw.n <= 0)
            return {};
        double tCount = 0, tSum = 0, tAmp = 0;
        Amplitude amplitude(t, rw);
        auto setSum = [kind](const Reds& v) {
            long long sum = 0;
            for (int x : v)
                if (inSet(kind, x))
                    sum += x;
            return sum;
        };
        for (int r = 1; r <= rw.n; ++r) {
            QString list;
            int count = 0;
            long long sum = 0;
            for (int x : rowReds(g, r))
                if (inSet(kind, x)) {
                    list += two(x) + QLatin1Char(' ');
                    ++count;
                    sum += x;
                }
            g.setCell(r, c, list);
            g.setCell(r, c + 1, count);
            g.setCell(r, c + 2, num(sum));
            tCount += count;
            tSum += double(sum);
            const std::optional<long long> amp = amplitude.next(r, sum, setSum);
            g.setCell(r, c + 3, ampText(amp));
            tAmp += double(amp.value_or(0));
        }
        g.setCell(rw.avg, c + 1, mean(tCount, rw.n));
        g.setCell(rw.avg, c + 2, mean(tSum, rw.n));
        g.setCell(rw.avg, c + 3, mean(tAmp, rw.n));
        return {};
    };
    return s;
}

// ---- 尾数分析 ---------------------------------------------------------------------------
GroupSpec TailGroup(const DrawTables& t)
{
    const QString p = kRed + QStringLiteral("尾数分析|");
    GroupSpec s;
    s.key = p + QStringLiteral("尾数模式");
    s.columns = {col(p + "尾数模式", 70), col(p + "和", 35), col(p + "振幅", 35), col(p + "同尾号分析|同尾号", 130),
                 col(p + "同尾号分析|尾数", 40), col(p + "同尾号分析|组数", 35), col(p + "同尾号分析|个数", 35)};
    for (int d = 0; d <= 9; ++d)
        s.columns.push_back(col(p + "尾数|" + QString::number(d), 20));
    s.columns.push_back(col(p + "开出尾数|出号尾数", 60));
    for (const char* k : {"一", "二", "三", "四", "五", "六"})
        s.columns.push_back(col(p + "开出尾数|" + QString::fromUtf8(k), 20));
    for (const char* k : {"个数"})
        s.columns.push_back(col(p + "开出尾数|" + QString::fromUtf8(k), 35));
    for (const char* k : {"高", "低", "奇", "偶", "质", "合"})
        s.columns.push_back(col(p + "开出尾数|" + QString::fromUtf8(k), 20));
    s.workingText = QStringLiteral("尾数分析中...");
    s.doneText = QStringLiteral("尾数分析完成");
    s.fill = [&t](GridModel& g, int c) -> QString {
        const Rows rw = rowsOf(g, t);
        if (rw.n <= 0)
            return {};
        // totals: 0 和, 1 振幅, 2 组数, 3 个数, 4..13 count[d], 14 distinct, 15..20 高低奇偶质合
        std::array<double, 21> tot{};
        std::array<double, 6> slotSum{};
        std::array<int, 6> slotRows{};
        Amplitude amplitude(t, rw);
        auto tailSum = [](const Reds& v) {
            long long sum = 0;
            for (int x : v)
                sum += x % 10;
            return sum;
        };
        for (int r = 1; r <= rw.n; ++r) {
            const Reds v = rowReds(g, r);
            std::array<int, 6> tl{};
            std::array<int, 10> count{};
            QString pattern;
            int sum = 0;
            for (int i = 0; i < 6; ++i) {
                tl[size_t(i)] = ((v[size_t(i)] % 10) + 10) % 10;
                pattern += QString::number(tl[size_t(i)]) + QLatin1Char(' ');
                sum += tl[size_t(i)];
                ++count[size_t(tl[size_t(i)])];
            }
            g.setCell(r, c, pattern);
            g.setCell(r, c + 1, sum);
            tot[0] += sum;
            const std::optional<long long> amp = amplitude.next(r, sum, tailSum);
            g.setCell(r, c + 2, ampText(amp));
            tot[1] += double(amp.value_or(0));
            QString pairs;
            int groups = 0;
            std::array<bool, 6> marked{};
            for (int i = 0; i < 5; ++i)
                for (int j = i + 1; j < 6; ++j)
                    if (tl[size_t(i)] == tl[size_t(j)]) {
                        pairs += two(v[size_t(i)]) + QLatin1Char('-') + two(v[size_t(j)]) + QLatin1Char(' ');
                        ++groups;
                        marked[size_t(i)] = marked[size_t(j)] = true;
                    }
            const int members = int(std::count(marked.begin(), marked.end(), true));
            QString twice;
            for (int d = 9; d >= 0; --d)
                if (count[size_t(d)] > 1)
                    twice += QString::number(d);
            g.setCell(r, c + 3, pairs);
            g.setCell(r, c + 4, twice.isEmpty() ? QStringLiteral("100") : twice);
            g.setCell(r, c + 5, groups);
            g.setCell(r, c + 6, members);
            tot[2] += groups;
            tot[3] += members;
            for (int d = 0; d <= 9; ++d) {
                g.setCell(r, c + 7 + d, count[size_t(d)]);
                tot[size_t(4 + d)] += count[size_t(d)];
            }
            int k = 0, hi = 0, lo = 0, odd = 0, even = 0, prime = 0, comp = 0;
            QString seen;
            for (int d = 0; d <= 9; ++d) {
                if (count[size_t(d)] == 0)
                    continue;
                g.setCell(r, c + 18 + k, d);
                slotSum[size_t(k)] += d;
                ++slotRows[size_t(k)];
                ++k;
                seen += QLatin1Char(' ') + QString::number(d);
                (d >= 5 ? hi : lo)++;
                (d % 2 != 0 ? odd : even)++;
                (d == 2 || d == 3 || d == 5 || d == 7 ? prime : comp)++;
            }
            for (int j = k; j < 6; ++j)
                g.setCell(r, c + 18 + j, QStringLiteral("--"));
            g.setCell(r, c + 17, seen.mid(1));
            const int counts[] = {k, hi, lo, odd, even, prime, comp};
            for (int j = 0; j < 7; ++j) {
                g.setCell(r, c + 24 + j, counts[j]);
                tot[size_t(14 + j)] += counts[j];
            }
        }
        const int a = rw.avg;
        g.setCell(a, c + 1, mean(tot[0], rw.n));
        g.setCell(a, c + 2, mean(tot[1], rw.n));
        g.setCell(a, c + 5, mean(tot[2], rw.n));
        g.setCell(a, c + 6, mean(tot[3], rw.n));
        for (int d = 0; d <= 9; ++d)
            g.setCell(a, c + 7 + d, mean(tot[size_t(4 + d)], rw.n));
        for (int j = 0; j < 6; ++j)
            g.setCell(a, c + 18 + j, slotRows[size_t(j)] > 0 ? mean(slotSum[size_t(j)], slotRows[size_t(j)]) : QString());
        for (int j = 0; j < 7; ++j)
            g.setCell(a, c + 24 + j, mean(tot[size_t(14 + j)], rw.n));
        return {};
    };
    return s;
}

// ---- 尾数遗漏 ---------------------------------------------------------------------------
GroupSpec TailOmissionGroup(const DrawTables& t)
{
    const QString p = kRed + QStringLiteral("尾数遗漏值分析|");
    GroupSpec s;
    s.key = p + QStringLiteral("尾数分布图|0");
    for (int d = 0; d <= 9; ++d)
        s.columns.push_back(col(p + "尾数分布图|" + QString::number(d), 20));
    for (int k = 0; k <= 2; ++k) {
        s.columns.push_back(col(p + "遗漏" + QString::number(k) + "的尾数|尾", 50));
        s.columns.push_back(col(p + "遗漏" + QString::number(k) + "的尾数|数", 25));
    }
    s.columns.push_back(col(p + "遗漏3～5的尾数|尾", 50));
    s.columns.push_back(col(p + "遗漏3～5的尾数|数", 25));
    s.columns.push_back(col(p + "遗漏>5的尾数|尾", 50));
    s.columns.push_back(col(p + "遗漏>5的尾数|数", 25));
    s.columns.push_back(col(p + "遗漏和", 35));
    s.workingText = QStringLiteral("尾数遗漏值分析中...");
    s.doneText = QStringLiteral("尾数遗漏值分析完成");
    s.fill = [&t](GridModel& g, int c) -> QString {
        const Rows rw = rowsOf(g, t);
        if (rw.n <= 0)
            return {};
        std::array<double, 6> tot{};
        for (int r = 1; r <= rw.n; ++r) {
            const int h = DetailRowDraw(g, t, r);
            std::array<QStringList, 5> lists;
            int omSum = 0;
            for (int d = 0; d <= 9; ++d) {
                const int after = endYl(t, h + 1, d);
                const int before = endYl(t, h, d);
                if (h >= 0 && after == 0) {
                    g.setCell(r, c + d, QStringLiteral("0"));
                    g.setCellBackground(r, c + d, markRed());
                    const int cls = before <= 2 ? before : (before <= 5 ? 3 : 4);
                    lists[size_t(cls)] << QString::number(d);
                    omSum += before;
                } else {
                    g.setCell(r, c + d, after);
                    g.clearCellStyle(r, c + d);
                }
            }
            for (int k = 0; k < 5; ++k) {
                g.setCell(r, c + 10 + 2 * k, lists[size_t(k)].join(QLatin1Char(' ')));
                g.setCell(r, c + 11 + 2 * k, int(lists[size_t(k)].size()));
                tot[size_t(k)] += lists[size_t(k)].size();
            }
            g.setCell(r, c + 20, omSum);
            tot[5] += omSum;
        }
        for (int k = 0; k < 5; ++k)
            g.setCell(rw.avg, c + 11 + 2 * k, mean(tot[size_t(k)], rw.n));
        g.setCell(rw.avg, c + 20, mean(tot[5], rw.n));
        return {};
    };
    return s;
}

// ---- 连号分析 ---------------------------------------------------------------------------
GroupSpec LinkGroup(const DrawTables& t)
{
    const QString p = kRed + QStringLiteral("连号分析|");
    GroupSpec s;
    s.key = p + QStringLiteral("自然连号|连号");
    for (const char* kind : {"自然连号|", "奇连号|", "偶连号|"}) {
        const QString k = p + QString::fromUtf8(kind);
        s.columns.push_back(col(k + "连号", 130));
        s.columns.push_back(col(k + "组数", 35));
        s.columns.push_back(col(k + "个数", 35));
    }
    s.workingText = QStringLiteral("连号分析中...");
    s.doneText = QStringLiteral("连号分析完成");
    s.fill = [&t](GridModel& g, int c) -> QString {
        const Rows rw = rowsOf(g, t);
        if (rw.n <= 0)
            return {};
        std::array<double, 6> tot{};
        for (int r = 1; r <= rw.n; ++r) {
            const Reds v = rowReds(g, r);
            std::array<QString, 3> list;
            std::array<int, 3> groups{};
            std::array<std::array<bool, 6>, 3> marks{};
            for (int i = 0; i < 5; ++i)
                for (int j = i + 1; j < 6; ++j) {
                    const int a = v[size_t(i)], b = v[size_t(j)];
                    int kind = -1;
                    if (std::abs(a - b) == 1)
                        kind = 0;
                    else if (std::abs(a - b) == 2)
                        kind = (a % 2 != 0) ? 1 : 2;
                    if (kind < 0)
                        continue;
                    list[size_t(kind)] += two(a) + QLatin1Char('-') + two(b) + QLatin1Char(' ');
                    ++groups[size_t(kind)];
                    marks[size_t(kind)][size_t(i)] = marks[size_t(kind)][size_t(j)] = true;
                }
            for (int k = 0; k < 3; ++k) {
                const int members = int(std::count(marks[size_t(k)].begin(), marks[size_t(k)].end(), true));
                g.setCell(r, c + 3 * k, list[size_t(k)]);
                g.setCell(r, c + 3 * k + 1, groups[size_t(k)]);
                g.setCell(r, c + 3 * k + 2, members);
                tot[size_t(2 * k)] += groups[size_t(k)];
                tot[size_t(2 * k + 1)] += members;
            }
        }
        for (int k = 0; k < 3; ++k) {
            g.setCell(rw.avg, c + 3 * k + 1, mean(tot[size_t(2 * k)], rw.n));
            g.setCell(rw.avg, c + 3 * k + 2, mean(tot[size_t(2 * k + 1)], rw.n));
        }
        return {};
    };
    return s;
}

// ---- AC值分析 ---------------------------------------------------------------------------
GroupSpec AcGroup(const DrawTables& t)
{
    const QString p = kRed + QStringLiteral("AC值分析|");
    GroupSpec s;
    s.key = p + QStringLiteral("AC值");
    s.columns = {col(p + "AC值", 35), col(p + "振幅", 35)};
    s.workingText = QStringLiteral("AC值分析中...");
    s.doneText = QStringLiteral("AC值分析完成");
    s.fill = [&t](GridModel& g, int c) -> QString {
        const Rows rw = rowsOf(g, t);
        if (rw.n <= 0)
            return {};
        double tAc = 0, tAmp = 0;
        Amplitude amplitude(t, rw);
        auto acOf = [](const Reds& v) { return CalcAC(std::span<const int>(v.data(), v.size())); };
        for (int r = 1; r <= rw.n; ++r) {
            const int ac = acOf(rowReds(g, r));
            g.setCell(r, c, ac);
            tAc += ac;
            const std::optional<long long> amp = amplitude.next(r, ac, acOf);
            g.setCell(r, c + 1, ampText(amp));
            tAmp += double(amp.value_or(0));
        }
        g.setCell(rw.avg, c, mean(tAc, rw.n));
        g.setCell(rw.avg, c + 1, mean(tAmp, rw.n));
        return {};
    };
    return s;
}

// ---- 分布分析 ---------------------------------------------------------------------------
namespace {
int gapSum(const Reds& v)
{
    int s = 0;
    for (int k = 0; k < 5; ++k)
        s += std::abs(v[size_t(k + 1)] - v[size_t(k)]);
    return s;
}
}  // namespace

GroupSpec SpacesGroup(const DrawTables& t)
{
    const QString p = kRed + QStringLiteral("分布分析|");
    GroupSpec s;
    s.key = p + QStringLiteral("间距|1");
    for (int k = 1; k <= 5; ++k)
        s.columns.push_back(col(p + "间距|" + QString::number(k), 30));
    s.columns.push_back(col(p + "间距|最小|值", 30));
    s.columns.push_back(col(p + "间距|最小|位", 30));
    s.columns.push_back(col(p + "间距|最大|值", 30));
    s.columns.push_back(col(p + "间距|最大|位", 30));
    s.columns.push_back(col(p + "间距|和", 35));
    s.columns.push_back(col(p + "间距|振幅", 35));
    s.columns.push_back(col(p + "首尾和", 45));
    s.columns.push_back(col(p + "散度|一", 30));
    s.columns.push_back(col(p + "散度|二", 30));
    s.workingText = QStringLiteral("分布分析中...");
    s.doneText = QStringLiteral("间距分析完成");
    s.fill = [&t](GridModel& g, int c) -> QString {
        const Rows rw = rowsOf(g, t);
        if (rw.n <= 0)
            return {};
        // totals by group column offset (positions 6 and 8 have none)
        std::array<double, 14> tot{};
        Amplitude amplitude(t, rw);
        for (int r = 1; r <= rw.n; ++r) {
            const Reds v = rowReds(g, r);
            int minV = 32, minP = 1, maxV = 1, maxP = 1;
            for (int k = 1; k <= 5; ++k) {
                const int gk = std::abs(v[size_t(k)] - v[size_t(k - 1)]);
                g.setCell(r, c + k - 1, gk);
                tot[size_t(k - 1)] += gk;
                if (gk < minV) {
                    minV = gk;
                    minP = k;
                }
                if (gk > maxV) {
                    maxV = gk;
                    maxP = k;
                }
            }
            const int sum = gapSum(v);
            g.setCell(r, c + 5, minV);
            g.setCell(r, c + 6, minP);
            g.setCell(r, c + 7, maxV);
            g.setCell(r, c + 8, maxP);
            g.setCell(r, c + 9, sum);
            tot[5] += minV;
            tot[7] += maxV;
            tot[9] += sum;
            const std::optional<long long> amp = amplitude.next(r, sum, gapSum);
            g.setCell(r, c + 10, ampText(amp));
            tot[10] += double(amp.value_or(0));
            const std::span<const int> sp(v.data(), v.size());
            const int ht = v[0] + v[5], d1 = CalcDispersion1(sp), d2 = CalcDispersion2(sp);
            g.setCell(r, c + 11, ht);
            g.setCell(r, c + 12, d1);
            g.setCell(r, c + 13, d2);
            tot[11] += ht;
            tot[12] += d1;
            tot[13] += d2;
        }
        for (int k = 0; k < 14; ++k)
            if (k != 6 && k != 8)
                g.setCell(rw.avg, c + k, mean(tot[size_t(k)], rw.n));
        return {};
    };
    return s;
}

// ---- 遗漏分析 ---------------------------------------------------------------------------
GroupSpec OmissionGroup(const DrawTables& t)
{
    const QString p = kRed + QStringLiteral("遗漏分析|");
    GroupSpec s;
    s.key = p + QStringLiteral("红1");
    addPositionColumns(s.columns, p);
    for (int m = 0; m <= 4; ++m) {
        s.columns.push_back(col(p + "单遗漏值|遗漏" + QString::number(m) + "|号码", 50));
        s.columns.push_back(col(p + "单遗漏值|遗漏" + QString::number(m) + "|个数", 35));
    }
    s.columns.push_back(col(p + "单遗漏值|遗漏>=5|号码", 50));
    s.columns.push_back(col(p + "单遗漏值|遗漏>=5|个数", 35));
    s.workingText = QStringLiteral("遗漏值分析中...");
    s.doneText = QStringLiteral("遗漏分析完成");
    s.fill = [&t](GridModel& g, int c) -> QString {
        const Rows rw = rowsOf(g, t);
        if (rw.n <= 0)
            return {};
        std::array<double, 6> tRed{};
        std::array<double, 6> tClass{};
        double tSum = 0;
        for (int r = 1; r <= rw.n; ++r) {
            const int h = DetailRowDraw(g, t, r);
            const Reds v = rowReds(g, r);
            std::array<QString, 6> lists;
            std::array<int, 6> counts{};
            int sum = 0;
            for (int k = 0; k < 6; ++k) {
                const int x = v[size_t(k)];
                const int o = (x >= 1 && x <= 33) ? yl(t, h, x) : 0;
                g.setCell(r, c + k, o);
                tRed[size_t(k)] += o;
                sum += o;
                const int cls = std::min(o, 5);
                lists[size_t(cls)] += QLatin1Char(' ') + g.cell(r, k + 1);
                ++counts[size_t(cls)];
            }
            setPositionSum(g, r, c, sum);
            tSum += sum;
            for (int m = 0; m < 6; ++m) {
                g.setCell(r, c + 8 + 2 * m, lists[size_t(m)].mid(1));
                g.setCell(r, c + 9 + 2 * m, counts[size_t(m)]);
                tClass[size_t(m)] += counts[size_t(m)];
            }
        }
        setPositionMeans(g, rw.avg, c, tRed, tSum, rw.n);
        for (int m = 0; m < 6; ++m)
            g.setCell(rw.avg, c + 9 + 2 * m, mean(tClass[size_t(m)], rw.n));
        return {};
    };
    return s;
}

// ---- 振幅分析 ---------------------------------------------------------------------------
GroupSpec AmplitudeGroup(const DrawTables& t)
{
    const QString p = kRed + QStringLiteral("振幅分析|");
    GroupSpec s;
    s.key = p + QStringLiteral("红1");
    addPositionColumns(s.columns, p);
    s.workingText = QStringLiteral("振幅分析中...");
    s.doneText = QStringLiteral("振幅分析完成");
    s.fill = [&t](GridModel& g, int c) -> QString {
        const Rows rw = rowsOf(g, t);
        if (rw.n <= 0)
            return {};
        std::array<double, 6> tPos{};
        double tSum = 0;
        for (int r = 1; r <= rw.n; ++r) {
            if (r == 1 && rw.d0 <= 0) {
                for (int k = 0; k < 8; ++k)
                    g.setCell(r, c + k, QStringLiteral("0"));
                continue;
            }
            const Reds cur = r == 1 ? drawReds(t, rw.d0) : rowReds(g, r);
            const Reds prev = r == 1 ? drawReds(t, rw.d0 - 1) : rowReds(g, r - 1);
            int sum = 0;
            for (int k = 0; k < 6; ++k) {
                const int a = std::abs(cur[size_t(k)] - prev[size_t(k)]);
                g.setCell(r, c + k, a);
                tPos[size_t(k)] += a;
                sum += a;
            }
            setPositionSum(g, r, c, sum);
            tSum += sum;
        }
        setPositionMeans(g, rw.avg, c, tPos, tSum, rw.n);
        return {};
    };
    return s;
}

// ---- 恒值分析 ---------------------------------------------------------------------------
GroupSpec ConstantGroup(const DrawTables& t)
{
    const QString p = kRed + QStringLiteral("恒值号分析|");
    GroupSpec s;
    s.key = p + QStringLiteral("本期|恒值号");
    s.columns = {col(p + "本期|恒值号", 70), col(p + "本期|组", 20), col(p + "上下期|恒值号", 120), col(p + "上下期|组", 20)};
    s.workingText = QStringLiteral("恒值号分析中...");
    s.doneText = QStringLiteral("恒值号分析完成！");
    s.fill = [&t](GridModel& g, int c) -> QString {
        const Rows rw = rowsOf(g, t);
        if (rw.n <= 0)
            return {};
        double tIn = 0, tPrev = 0;
        for (int r = 1; r <= rw.n; ++r) {
            const Reds v = rowReds(g, r);
            std::array<bool, 6> used{};
            QString inText;
            int inCount = 0;
            for (int i = 0; i < 5; ++i)
                for (int j = i + 1; j < 6; ++j)
                    if (v[size_t(i)] + v[size_t(j)] == 34 && !used[size_t(i)] && !used[size_t(j)]) {
                        used[size_t(i)] = used[size_t(j)] = true;
                        ++inCount;
                        inText += QLatin1Char(' ') + g.cell(r, i + 1).trimmed() + QLatin1Char('+') + g.cell(r, j + 1).trimmed();
                    }
            const int d = DetailRowDraw(g, t, r);
            QString prevText;
            int prevCount = 0;
            if (d > 0) {
                const Reds pv = drawReds(t, d - 1);
                for (int i = 0; i < 6; ++i)
                    for (int p2 : pv)
                        if (v[size_t(i)] + p2 == 34 && p2 != 17) {
                            ++prevCount;
                            prevText += QLatin1Char(' ') + g.cell(r, i + 1).trimmed() + QLatin1Char('+') + QString::number(p2);
                            break;
                        }
            }
            g.setCell(r, c, inText.trimmed());
            g.setCell(r, c + 1, inCount);
            g.setCell(r, c + 2, prevText.trimmed());
            g.setCell(r, c + 3, prevCount);
            tIn += inCount;
            tPrev += prevCount;
        }
        g.setCell(rw.avg, c + 1, mean(tIn, rw.n));
        g.setCell(rw.avg, c + 3, mean(tPrev, rw.n));
        return {};
    };
    return s;
}
