/*
 * Fills a grid with one row per bet and adds groups of analysis columns that compare the six reds
 * with each other and with the draw history. FillBaseGrid comes first, because the groups read the
 * reds back from its cells rather than from the bets. ShowBetGroup turns a table entry into a spec
 * for ColumnGroups, whose fill callback gathers the history once with prepare and then runs the
 * entry's row function on each readable row. Sorting and deleting work on the finished grid. Both
 * depend on column 0, which holds the bet's original one-based number and links a moved row to its
 * delete flag.
 */
#include "bets/BetAnalysis.h"

#include "bets/ColumnGroups.h"
#include "platform/NumFormat.h"

#include <QApplication>
#include <algorithm>
#include <array>
#include <numeric>

namespace {

// Backgrounds for the base columns, alternating by column number; the blue column is number 7 and
// so takes the odd colour.
const QColor BaseOdd(231, 250, 211), BaseEven(200, 244, 176);

// Pads to two digits, so 7 becomes "07". The base grid writes its numbers this way, and a text
// sort then puts them in numeric order.
QString two(int v)
{
    return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0'));
}
// Tests against 0 rather than 1, because in C++ a negative odd number leaves -1.
QString oddFlag(int v)
{
    return (v % 2 != 0) ? QStringLiteral("1") : QStringLiteral("0");
}
QString primeFlag(int v)
{
    return IsPrime(v) ? QStringLiteral("1") : QStringLiteral("0");
}
// Takes long long so that int values, Qt sizes and the results of std::count go through one
// function without narrowing.
QString num(long long v)
{
    return QString::number(v);
}
// A row value that leaves the cell as it is (区间/余数 counts of zones not in use).
const QString& keepCell()
{
    // A control character serves as the marker because an empty string is a real result: it clears
    // the cell. fillGroup compares with this value and skips the write.
    static const QString keep = QStringLiteral("\u0001");
    return keep;
}
// Divides by the fixed six reds of a bet, so a sum of 23 gives 3.8.
QString avg(int sum)
{
    return formatFixed(sum / 6.0, 1);
}

// Draw data every row of one run reads.
struct RunData {
    // Borrowed from the context, like the two row pointers below, which point at the last rows of
    // its tables. A RunData must not outlive the tables or see them change.
    const DrawTables* draws = nullptr;
    // Stays all zeros when there is no draw; no red from 1 to 33 can then pair with it to make 34.
    std::array<int, 6> latest{};        // latest draw's reds in stored order
    int32_t latestIssue = 0;
    const BallYLRow* yl = nullptr;      // state after the latest draw
    const EndYLRow* endYl = nullptr;
    // Draws since a red last fell in the zone, 0 if the latest draw has one. Index 0 is unused, as
    // zones count from 1.
    std::array<int, 12> zoneOmission{}; // [1..11]
    // The same count for the remainders of the chosen divisor, which start at 0; the largest
    // divisor, 11, needs indexes up to 10.
    std::array<int, 11> classOmission{}; // [0..10]
    // Bit r stands for red r, in the order of the draws, so the numbers shared with a bet come
    // from one AND and a bit count.
    std::vector<uint64_t> drawMasks;    // reds of every draw
    const BetAnalysisContext* ctx = nullptr;
};

// One bet as read from the grid: r holds the values for arithmetic, t the cell texts, which most
// lists repeat unchanged so that they look like the base columns.
struct Row {
    std::array<int, 6> r{};
    std::array<QString, 6> t;
};

using RowFn = std::function<void(const Row&, QStringList&, const RunData&)>;

// One analysis group. The row function must append its values in the order of the columns and in
// the same number, since fillGroup places them by position alone; adding a column means changing
// both.
struct GroupDef {
    QString word;
    // The levels of a title are separated by '|'. The first column's title also becomes part of
    // the key by which the group is found again.
    std::vector<std::pair<QString, int>> columns;   // title levels, width
    // Set for the groups whose row function reads a setting from the context: hot and cold
    // classes, zone count, divisor or own number list. Their cells go out of date when the setting
    // changes, even though the columns already exist.
    bool recompute = false;
    QString working, done;
    RowFn row;
};

QString join(const std::vector<QString>& parts)
{
    QStringList l;
    for (const QString& p : parts)
        l << p;
    return l.join(u' ');
}

// Shared by the odd, even and prime groups, which differ only in the test passed in. It appends
// five values matching familyColumns; if no red passes, the list is empty and the count and sum
// are 0.
void family(const Row& row, QStringList& out, const std::function<bool(int)>& pick)
{
    std::vector<QString> list;
    int n = 0, sum = 0;
    for (int k = 0; k < 6; ++k)
        if (pick(row.r[size_t(k)])) {
            list.push_back(row.t[size_t(k)]);
            ++n;
            sum += row.r[size_t(k)];
        }
    out << join(list) << num(n) << num(sum) << oddFlag(sum) << primeFlag(sum);
}

std::vector<std::pair<QString, int>> familyColumns()
{
    return {{QStringLiteral("号码"), 90}, {QStringLiteral("个数"), 30}, {QStringLiteral("和|和值"), 30},
            {QStringLiteral("和|奇偶"), 30}, {QStringLiteral("和|质合"), 30}};
}

// Works on the last digits of the reds and appends 33 values. The first part counts all six reds,
// while the part from the opened digits onwards counts each digit once.
void endRow(const Row& row, QStringList& out, const RunData& d)
{
    std::array<int, 6> tail{};
    QString pattern;
    int sum = 0;
    std::array<int, 10> count{};
    for (int k = 0; k < 6; ++k) {
        tail[size_t(k)] = row.r[size_t(k)] % 10;
        pattern += num(tail[size_t(k)]) + u' ';
        sum += tail[size_t(k)];
        ++count[size_t(tail[size_t(k)])];
    }
    // Pairs are counted, not groups of equal digits: 03, 13 and 23 give the three pairs 03-13,
    // 03-23 and 13-23, with three numbers involved. The flags keep a red that is in two pairs from
    // being counted twice.
    QString pairs;
    int pairCount = 0;
    std::array<bool, 6> inPair{};
    for (int i = 0; i < 6; ++i)
        for (int j = i + 1; j < 6; ++j)
            if (tail[size_t(i)] == tail[size_t(j)]) {
                pairs += row.t[size_t(i)] + u'-' + row.t[size_t(j)] + u' ';
                ++pairCount;
                inPair[size_t(i)] = inPair[size_t(j)] = true;
            }
    // Goes from 9 down so that the digits read as a number without a leading zero: repeated 0 and
    // 3 give "30".
    QString repeated;
    for (int dgt = 9; dgt >= 0; --dgt)
        if (count[size_t(dgt)] > 1)
            repeated += num(dgt);
    // Stands for "no repeated digit". It cannot be mistaken for a result, because the loop above
    // writes a digit at most once and "100" has two zeros.
    if (repeated.isEmpty())
        repeated = QStringLiteral("100");
    out << pattern << num(sum) << oddFlag(sum) << primeFlag(sum) << pairs << repeated << num(pairCount)
        << num(std::count(inPair.begin(), inPair.end(), true));
    for (int dgt = 0; dgt <= 9; ++dgt)
        out << num(count[size_t(dgt)]);
    std::vector<int> distinct;
    for (int dgt = 0; dgt <= 9; ++dgt)
        if (count[size_t(dgt)] > 0)
            distinct.push_back(dgt);
    QStringList opened;
    int omission = 0;
    // Sums the omissions of the digits present, each once. Digit d sits at index 1 + d of the
    // table row; without a table the sum stays 0.
    for (int dgt : distinct) {
        opened << num(dgt);
        if (d.endYl)
            omission += (*d.endYl)[size_t(1 + dgt)];
    }
    out << opened.join(u' ') << num(omission);
    // Fills the six columns with the different digits in ascending order. Places left over get -1,
    // because 0 is itself a valid last digit.
    for (size_t k = 0; k < 6; ++k)
        out << (k < distinct.size() ? num(distinct[k]) : QStringLiteral("-1"));
    // These counts are over the different digits, so 03, 13 and 23 add one to the odd and one to
    // the prime count. The opposite of each is found by subtraction, which puts 0 and 1 among the
    // non-primes.
    int high = 0, odd = 0, prime = 0;
    for (int dgt : distinct) {
        high += dgt >= 5;
        odd += dgt % 2;
        prime += (dgt == 2 || dgt == 3 || dgt == 5 || dgt == 7);
    }
    const int n = int(distinct.size());
    out << num(n) << num(high) << num(n - high) << num(odd) << num(n - odd) << num(prime) << num(n - prime);
}

// Sorts pairs of reds into three kinds: neighbours, odd numbers two apart and even numbers two
// apart. Each kind gives its pairs, their count and how many reds take part.
void linkRow(const Row& row, QStringList& out, const RunData&)
{
    QString text[3];
    int pairs[3] = {};
    std::array<std::array<bool, 6>, 3> in{};
    for (int i = 0; i < 6; ++i)
        for (int j = i + 1; j < 6; ++j) {
            const int a = row.r[size_t(i)], b = row.r[size_t(j)];
            const int dd = std::abs(a - b);
            // All pairs are looked at, not runs: 05, 06, 07 give the natural pairs 05-06 and 06-07
            // with three numbers, and also the odd pair 05-07. When the difference is 2 both
            // numbers have the same parity, so testing one is enough.
            int kind = -1;
            if (dd == 1)
                kind = 0;
            else if (dd == 2)
                kind = (a % 2 != 0) ? 1 : 2;
            if (kind < 0)
                continue;
            text[kind] += row.t[size_t(i)] + u'-' + row.t[size_t(j)] + u' ';
            ++pairs[kind];
            in[size_t(kind)][size_t(i)] = in[size_t(kind)][size_t(j)] = true;
        }
    for (int kind = 0; kind < 3; ++kind)
        out << text[kind] << num(pairs[kind])
            << num(std::count(in[size_t(kind)].begin(), in[size_t(kind)].end(), true));
}

// Looks for two numbers that add up to 34, first within the bet and then between the bet and the
// latest draw.
void constantRow(const Row& row, QStringList& out, const RunData& d)
{
    QString inside;
    int taken = 0;
    // Keeps a red out of a second pair. With six different reds a number has just one partner, so
    // this matters only when a value is repeated in the row.
    std::array<bool, 6> used{};
    for (int p = 0; p < 6; ++p)
        for (int q = p + 1; q < 6; ++q)
            if (!used[size_t(p)] && !used[size_t(q)] && row.r[size_t(p)] + row.r[size_t(q)] == 34) {
                inside += u' ' + row.t[size_t(p)] + u'+' + row.t[size_t(q)];
                used[size_t(p)] = used[size_t(q)] = true;
                ++taken;
            }
    QString across;
    int found = 0;
    // A red counts at most once, hence the break. The test for 17 leaves out the case where bet
    // and draw share that number, since 17 + 17 is also 34.
    for (int k = 0; k < 6; ++k)
        for (int v : d.latest)
            if (row.r[size_t(k)] + v == 34 && v != 17) {
                across += u' ' + row.t[size_t(k)] + u'+' + num(v);
                ++found;
                break;
            }
    out << inside.trimmed() << num(taken) << across.trimmed() << num(found);
}

void hotRow(const Row& row, QStringList& out, const RunData& d)
{
    std::vector<QString> lists[3];   // hot, warm, cold
    for (int k = 0; k < 6; ++k) {
        const int r = row.r[size_t(k)];
        // The range test guards the array index; a number outside 1 to 33 counts as warm.
        const int cls = (r >= 1 && r <= 33) ? d.ctx->hotCold[size_t(r)] : HotColdWarm;
        // Any class that is neither hot nor cold falls into the warm slot, so the three counts add
        // up to six.
        const int slot = cls == HotColdHot ? 0 : cls == HotColdCold ? 2 : 1;
        lists[slot].push_back(row.t[size_t(k)]);
    }
    for (const auto& l : lists)
        out << join(l) << num(qsizetype(l.size()));
}

void acRow(const Row& row, QStringList& out, const RunData&)
{
    const int ac = CalcAC(std::span<const int>(row.r.data(), 6));
    out << num(ac) << oddFlag(ac) << primeFlag(ac);
}

// Measures the gaps between neighbouring reds in cell order, then appends the sum of the first and
// last red and two dispersion values.
void spacesRow(const Row& row, QStringList& out, const RunData&)
{
    int g[5];
    // The limits start at the widest and narrowest gap that different numbers from 1 to 33 can
    // have, so five gaps of 1 still report a maximum of 1 at place 1. The strict comparisons keep
    // the first place on a tie: 03 08 09 17 18 30 has gaps 5 1 8 1 12, so minimum 1 at place 2,
    // maximum 12 at place 5, sum 27.
    int minV = 32, minAt = 1, maxV = 1, maxAt = 1, sum = 0;
    for (int k = 0; k < 5; ++k) {
        g[k] = std::abs(row.r[size_t(k + 1)] - row.r[size_t(k)]);
        sum += g[k];
        if (g[k] < minV) {
            minV = g[k];
            minAt = k + 1;
        }
        if (g[k] > maxV) {
            maxV = g[k];
            maxAt = k + 1;
        }
    }
    for (int k = 0; k < 5; ++k)
        out << num(g[k]);
    const int ends = row.r[0] + row.r[5];
    const int d1 = CalcDispersion1(std::span<const int>(row.r.data(), 6));
    const int d2 = CalcDispersion2(std::span<const int>(row.r.data(), 6));
    out << num(minV) << num(minAt) << num(maxV) << num(maxAt) << num(sum) << oddFlag(sum) << primeFlag(sum)
        << num(ends) << oddFlag(ends) << primeFlag(ends) << num(d1) << oddFlag(d1) << primeFlag(d1) << num(d2)
        << oddFlag(d2) << primeFlag(d2);
}

// Compares the bet with the history: repeats from the last five draws, the draw most like it, and
// its neighbours in the latest draw.
void likeRow(const Row& row, QStringList& out, const RunData& d)
{
    const DrawTables& t = *d.draws;
    const int n = t.drawCount();
    out << num(CalcSetover(t, d.latestIssue + 1, std::span<const int>(row.r.data(), 6)));
    // Builds up over the loop: pass p adds the draw p places from the end, so column p lists the
    // reds seen in any of the last p draws. A red from the latest draw therefore shows in all five
    // columns. With fewer than p draws the set stays as it was.
    uint64_t seen = 0;
    for (int p = 1; p <= 5; ++p) {
        if (n - p >= 0)
            seen |= d.drawMasks[size_t(n - p)];
        QString list;
        int c = 0;
        for (int k = 0; k < 6; ++k)
            if (seen >> row.r[size_t(k)] & 1) {
                list += u' ' + two(row.r[size_t(k)]);
                ++c;
            }
        out << list << num(c);
    }
    uint64_t bet = 0;
    for (int r : row.r)
        bet |= uint64_t(1) << r;
    int best = 0, bestAt = -1;
    // Runs from the newest draw back and replaces the best only on a higher count, so among equal
    // matches the most recent draw is shown.
    for (int i = n - 1; i >= 0; --i) {
        const int c = __builtin_popcountll(bet & d.drawMasks[size_t(i)]);
        if (c > best) {
            best = c;
            bestAt = i;
        }
    }
    // bestAt stays -1 when no draw shares a red with the bet; the issue and number cells are then
    // emptied and the count is 0.
    if (bestAt >= 0) {
        QStringList reds;
        for (int k = 1; k <= 6; ++k)
            reds << two(t.Balls[size_t(bestAt)][size_t(k)]);
        out << num(t.Balls[size_t(bestAt)][0]) << reds.join(u' ') << num(best);
    } else {
        out << QString() << QString() << QStringLiteral("0");
    }
    // "Left" counts drawn numbers one above the red, "right" those one below. If 05 and 07 were
    // drawn, a bet on 06 adds one to each but only one to the total, which counts reds.
    QString side;
    int left = 0, right = 0, total = 0;
    QStringList lonely;
    for (int k = 0; k < 6; ++k) {
        const int r = row.r[size_t(k)];
        // A red stays alone only if no number of the latest draw is within 1 of it, so a repeated
        // number is not alone either.
        bool next = false, alone = true;
        for (int v : d.latest) {
            if (v == r + 1) {
                ++left;
                next = true;
            }
            if (v == r - 1) {
                ++right;
                next = true;
            }
            if (std::abs(v - r) < 2)
                alone = false;
        }
        if (next) {
            side += two(r) + u' ';
            ++total;
        }
        if (alone)
            lonely << two(r);
    }
    out << side << num(left) << num(right) << num(total) << lonely.join(u' ') << num(lonely.size());
}

// Red r is read at index r of the latest omission row; without a table, or for a number outside 1
// to 33, the result is 0.
int omissionOf(const RunData& d, int r)
{
    return (d.yl && r >= 1 && r <= 33) ? (*d.yl)[size_t(r)] : 0;
}

// Omissions of 0, 3, 7, 12, 1 and 0 sum to 23 and average 3.8.
void ylRow(const Row& row, QStringList& out, const RunData& d)
{
    int sum = 0;
    std::array<int, 6> o{};
    for (int k = 0; k < 6; ++k) {
        o[size_t(k)] = omissionOf(d, row.r[size_t(k)]);
        sum += o[size_t(k)];
        out << num(o[size_t(k)]);
    }
    out << num(sum) << oddFlag(sum) << primeFlag(sum) << avg(sum);
    // Groups 0 to 4 take an exact omission and the last takes 5 or more, so each red lands in one
    // group and the counts add up to six. In the example above 7 and 12 share the last group.
    for (int j = 0; j <= 5; ++j) {
        std::vector<QString> list;
        for (int k = 0; k < 6; ++k)
            if (j < 5 ? o[size_t(k)] == j : o[size_t(k)] >= 5)
                list.push_back(row.t[size_t(k)]);
        out << join(list) << num(qsizetype(list.size()));
    }
}

// Compares by position, first red with first drawn red and so on, not with the nearest number: 03
// against a first drawn 07 gives 4.
void zfRow(const Row& row, QStringList& out, const RunData& d)
{
    int sum = 0;
    for (int k = 0; k < 6; ++k) {
        const int a = std::abs(row.r[size_t(k)] - d.latest[size_t(k)]);
        sum += a;
        out << num(a);
    }
    out << num(sum) << oddFlag(sum) << primeFlag(sum) << avg(sum);
}

// 区间分析 and 余数分析 share their layout: six values, sum, average, pattern, 11 counts, omission sum.
void classRow(const Row& row, QStringList& out, const RunData& d, bool zones)
{
    // At least 2 classes, at most the 11 count columns there are. prepare and classVisibility
    // limit the settings in the same way; the three must agree, or omissions and visible columns
    // would belong to another division.
    const int k = zones ? std::clamp(d.ctx->areaCount, 2, 11) : std::clamp(d.ctx->divisor, 2, 11);
    std::array<int, 6> c{};
    int sum = 0;
    QString pattern;
    // Twelve places serve both numberings: zones use 1 to 11 and remainders 0 to 10.
    std::array<int, 12> count{};
    for (int i = 0; i < 6; ++i) {
        c[size_t(i)] = zones ? GetAreaNo(33, row.r[size_t(i)], k) : row.r[size_t(i)] % k;
        sum += c[size_t(i)];
        pattern += num(c[size_t(i)]);
        if (c[size_t(i)] >= 0 && c[size_t(i)] <= 11)
            ++count[size_t(c[size_t(i)])];
        out << num(c[size_t(i)]);
    }
    // With divisor 3 the reds 01 05 09 14 20 33 give remainders 1 2 0 2 2 0: sum 7, average 1.2,
    // pattern "120220", and counts 2, 1 and 3 for the remainders 0, 1 and 2.
    out << num(sum) << avg(sum) << pattern;
    for (int z = 0; z < 11; ++z) {
        // Column z stands for zone z + 1 or remainder z, the same shift as in the titles of
        // classColumns.
        const int cls = zones ? z + 1 : z;
        const bool used = zones ? cls <= k : cls < k;
        out << (used ? num(count[size_t(cls)]) : keepCell());
    }
    // Adds the omission of each class present once, however many reds fall in it. The limits on
    // the index follow the sizes of the two omission arrays.
    int omission = 0;
    for (int cls = 0; cls <= 11; ++cls)
        if (count[size_t(cls)] > 0)
            omission += zones ? d.zoneOmission[size_t(std::clamp(cls, 1, 11))] : d.classOmission[size_t(std::min(cls, 10))];
    out << num(omission);
}

// Lists the reds that are in the user's own number group, with their count and sum; an empty group
// gives an empty list and zeros.
void listRow(const Row& row, QStringList& out, const RunData& d)
{
    std::vector<QString> list;
    int sum = 0;
    for (int k = 0; k < 6; ++k) {
        const int r = row.r[size_t(k)];
        if (std::find(d.ctx->numberGroup.begin(), d.ctx->numberGroup.end(), r) != d.ctx->numberGroup.end()) {
            list.push_back(row.t[size_t(k)]);
            sum += r;
        }
    }
    out << join(list) << num(qsizetype(list.size())) << num(sum);
}

// The six values, sum, average and pattern come before the counts, so the count columns start at
// offset 9, which classVisibility relies on.
std::vector<std::pair<QString, int>> classColumns(bool zones)
{
    std::vector<std::pair<QString, int>> c;
    for (int k = 1; k <= 6; ++k)
        c.push_back({QStringLiteral("红") + num(k), 24});
    c.push_back({QStringLiteral("和"), 35});
    c.push_back({QStringLiteral("平均"), 40});
    c.push_back({QStringLiteral("模式"), 70});
    for (int z = 0; z < 11; ++z)
        c.push_back({zones ? QStringLiteral("号码数|") + num(z + 1) + QStringLiteral("区")
                           : QStringLiteral("号码数|余") + num(z),
                     24});
    c.push_back({QStringLiteral("遗漏和"), 35});
    return c;
}

const GroupDef& def(BetGroupId id)
{
    // Built on first use and kept until the program ends, so references returned by def stay
    // valid. Entries are placed by the value of their BetGroupId, so the enum must run from 0
    // without gaps up to BetGroupCount.
    static const std::vector<GroupDef> defs = [] {
        std::vector<GroupDef> v(BetGroupCount);
        const QString analysing = QStringLiteral("正在分析...");
        v[int(BetGroupId::Sum)] = {QStringLiteral("和值分析"),
                                   {{QStringLiteral("和"), 30}, {QStringLiteral("奇偶"), 30}, {QStringLiteral("质合"), 30}},
                                   false, {}, {},
                                   [](const Row& row, QStringList& out, const RunData&) {
                                       const int s = std::accumulate(row.r.begin(), row.r.end(), 0);
                                       out << num(s) << oddFlag(s) << primeFlag(s);
                                   }};
        v[int(BetGroupId::Odd)] = {QStringLiteral("奇数分析"), familyColumns(), false, {}, {},
                                   [](const Row& row, QStringList& out, const RunData&) {
                                       family(row, out, [](int r) { return r % 2 != 0; });
                                   }};
        v[int(BetGroupId::Even)] = {QStringLiteral("偶数分析"), familyColumns(), false, {}, {},
                                    [](const Row& row, QStringList& out, const RunData&) {
                                        family(row, out, [](int r) { return r % 2 == 0; });
                                    }};
        v[int(BetGroupId::Prime)] = {QStringLiteral("质数分析"), familyColumns(), false, {}, {},
                                     [](const Row& row, QStringList& out, const RunData&) {
                                         family(row, out, [](int r) { return IsPrime(r); });
                                     }};
        {
            std::vector<std::pair<QString, int>> c{{QStringLiteral("尾数模式"), 60},
                                                   {QStringLiteral("和|和值"), 30},
                                                   {QStringLiteral("和|奇偶"), 30},
                                                   {QStringLiteral("和|质合"), 30},
                                                   {QStringLiteral("同尾号分析|同尾号"), 130},
                                                   {QStringLiteral("同尾号分析|尾数"), 40},
                                                   {QStringLiteral("同尾号分析|组数"), 30},
                                                   {QStringLiteral("同尾号分析|个数"), 30}};
            for (int dgt = 0; dgt <= 9; ++dgt)
                c.push_back({QStringLiteral("尾数个数|") + num(dgt), 20});
            c.push_back({QStringLiteral("开出模式"), 60});
            c.push_back({QStringLiteral("遗漏和"), 20});
            const QStringList cn{"一", "二", "三", "四", "五", "六"};
            for (const QString& w : cn)
                c.push_back({QStringLiteral("尾数|") + w, 20});
            c.push_back({QStringLiteral("尾数|个数"), 35});
            for (const char* w : {"高", "低", "奇", "偶", "质", "合"})
                c.push_back({QStringLiteral("尾数|") + QString::fromUtf8(w), 20});
            v[int(BetGroupId::End)] = {QStringLiteral("尾数分析"), c, false, analysing, QStringLiteral("尾数分析完成"), endRow};
        }
        v[int(BetGroupId::Link)] = {QStringLiteral("连号分析"),
                                    {{QStringLiteral("自然连号|连号"), 130}, {QStringLiteral("自然连号|组数"), 30},
                                     {QStringLiteral("自然连号|个数"), 30}, {QStringLiteral("奇连号|连号"), 130},
                                     {QStringLiteral("奇连号|组数"), 30}, {QStringLiteral("奇连号|个数"), 30},
                                     {QStringLiteral("偶连号|连号"), 130}, {QStringLiteral("偶连号|组数"), 30},
                                     {QStringLiteral("偶连号|个数"), 30}},
                                    false, analysing, QStringLiteral("连号分析完成"), linkRow};
        v[int(BetGroupId::Constant)] = {QStringLiteral("恒值号分析"),
                                        {{QStringLiteral("本期|恒值号"), 70}, {QStringLiteral("本期|组"), 20},
                                         {QStringLiteral("上下期|恒值号"), 120}, {QStringLiteral("上下期|组"), 20}},
                                        false, {}, {}, constantRow};
        v[int(BetGroupId::Hot)] = {QStringLiteral("冷热分析"),
                                   {{QStringLiteral("热号|号码"), 100}, {QStringLiteral("热号|个数"), 30},
                                    {QStringLiteral("温号|号码"), 100}, {QStringLiteral("温号|个数"), 30},
                                    {QStringLiteral("冷号|号码"), 100}, {QStringLiteral("冷号|个数"), 30}},
                                   true, analysing, QStringLiteral("号码冷热分析完成！"), hotRow};
        v[int(BetGroupId::AC)] = {QStringLiteral("AC值分析"),
                                  {{QStringLiteral("AC值"), 30}, {QStringLiteral("奇偶"), 30}, {QStringLiteral("质合"), 30}},
                                  false, {}, {}, acRow};
        {
            std::vector<std::pair<QString, int>> c;
            for (int k = 1; k <= 5; ++k)
                c.push_back({QStringLiteral("间距|") + num(k), 30});
            for (const char* w : {"间距|最小|值", "间距|最小|位", "间距|最大|值", "间距|最大|位", "间距|和|和值",
                                  "间距|和|奇偶", "间距|和|质合", "首尾和|和值", "首尾和|奇偶", "首尾和|质合",
                                  "散度|一|散度", "散度|一|奇偶", "散度|一|质合", "散度|二|散度", "散度|二|奇偶",
                                  "散度|二|质合"})
                c.push_back({QString::fromUtf8(w), 30});
            v[int(BetGroupId::Spaces)] = {QStringLiteral("分布分析"), c, false, analysing, QStringLiteral("分布分析完成"),
                                          spacesRow};
        }
        {
            std::vector<std::pair<QString, int>> c{{QStringLiteral("偏度"), 30}};
            for (int p = 1; p <= 5; ++p) {
                // The list widens with p because it gathers reds from more draws.
                c.push_back({QStringLiteral("五期重号|") + num(p) + QStringLiteral("期重号|号码"), 20 * p + 30});
                c.push_back({QStringLiteral("五期重号|") + num(p) + QStringLiteral("期重号|个数"), 30});
            }
            c.push_back({QStringLiteral("最多重号|期号"), 50});
            c.push_back({QStringLiteral("最多重号|开奖号码"), 100});
            c.push_back({QStringLiteral("最多重号|个数"), 30});
            c.push_back({QStringLiteral("斜边号|号码"), 80});
            c.push_back({QStringLiteral("斜边号|个数|左"), 30});
            c.push_back({QStringLiteral("斜边号|个数|右"), 30});
            c.push_back({QStringLiteral("斜边号|个数|总"), 30});
            c.push_back({QStringLiteral("孤码|号码"), 80});
            c.push_back({QStringLiteral("孤码|个数"), 30});
            v[int(BetGroupId::Like)] = {QStringLiteral("关联分析"), c, false, analysing, QStringLiteral("关联分析完成！"),
                                        likeRow};
        }
        {
            std::vector<std::pair<QString, int>> c;
            for (int k = 1; k <= 6; ++k)
                c.push_back({QStringLiteral("红") + num(k), 30});
            c.push_back({QStringLiteral("和|和值"), 30});
            c.push_back({QStringLiteral("和|奇偶"), 30});
            c.push_back({QStringLiteral("和|质合"), 30});
            c.push_back({QStringLiteral("平均"), 30});
            // Copied before the omission lists are added: the amplitude group shares just the
            // first ten columns, six values, sum, two flags and average.
            std::vector<std::pair<QString, int>> zf = c;
            for (int j = 0; j <= 4; ++j) {
                c.push_back({QStringLiteral("单遗漏值|遗漏") + num(j) + QStringLiteral("|号码"), 50});
                c.push_back({QStringLiteral("单遗漏值|遗漏") + num(j) + QStringLiteral("|个数"), 35});
            }
            c.push_back({QStringLiteral("单遗漏值|遗漏≥5|号码"), 50});
            c.push_back({QStringLiteral("单遗漏值|遗漏≥5|个数"), 35});
            v[int(BetGroupId::YL)] = {QStringLiteral("遗漏分析"), c, false, analysing, QStringLiteral("遗漏分析完成"), ylRow};
            v[int(BetGroupId::ZF)] = {QStringLiteral("振幅分析"), zf, false, analysing, QStringLiteral("振幅分析完成"), zfRow};
        }
        v[int(BetGroupId::Area)] = {QStringLiteral("区间分析"), classColumns(true), true, analysing,
                                    QStringLiteral("区间分析完成！"),
                                    [](const Row& row, QStringList& out, const RunData& d) { classRow(row, out, d, true); }};
        v[int(BetGroupId::Div)] = {QStringLiteral("余数分析"), classColumns(false), true, analysing,
                                   QStringLiteral("余数分析完成！"),
                                   [](const Row& row, QStringList& out, const RunData& d) { classRow(row, out, d, false); }};
        v[int(BetGroupId::List)] = {QStringLiteral("自定号码组分析"),
                                    {{QStringLiteral("中出号码"), 100}, {QStringLiteral("个数"), 35}, {QStringLiteral("和值"), 35}},
                                    true, analysing, QStringLiteral("自定号码组合分析完成"), listRow};
        return v;
    }();
    return defs[size_t(int(id))];
}

// Collects in one pass over the history what the row functions need, so it is not worked out again
// for each bet. With no draws it returns early, leaving the row pointers null and the numbers at
// 0.
RunData prepare(const BetAnalysisContext& ctx)
{
    RunData d;
    d.ctx = &ctx;
    d.draws = ctx.draws;
    if (!ctx.draws || ctx.draws->Balls.empty())
        return d;
    const DrawTables& t = *ctx.draws;
    const BallRow& last = t.Balls.back();
    // Place 0 of a draw row is the issue, so the reds are at 1 to 6.
    for (int k = 0; k < 6; ++k)
        d.latest[size_t(k)] = last[size_t(k + 1)];
    d.latestIssue = last[0];
    if (!t.BallYL.empty())
        d.yl = &t.BallYL.back();
    if (!t.EndYL.empty())
        d.endYl = &t.EndYL.back();
    const int k = std::clamp(ctx.areaCount, 2, 11), m = std::clamp(ctx.divisor, 2, 11);
    d.drawMasks.reserve(t.Balls.size());
    for (const BallRow& row : t.Balls) {
        uint64_t mask = 0;
        // All counters go up by one before the classes of this draw are set back to 0. At the end
        // a class in the latest draw has 0, one last seen two draws earlier has 2, and one not
        // seen at all has the number of draws.
        for (int& c : d.zoneOmission)
            ++c;
        for (int& c : d.classOmission)
            ++c;
        for (int i = 1; i <= 6; ++i) {
            const int r = row[size_t(i)];
            // The & 63 keeps the shift within the 64 bits of the mask whatever number is stored.
            mask |= uint64_t(1) << (r & 63);
            const int z = GetAreaNo(33, r, k);
            if (z >= 1 && z <= 11)
                d.zoneOmission[size_t(z)] = 0;
            d.classOmission[size_t(r % m)] = 0;
        }
        d.drawMasks.push_back(mask);
    }
    return d;
}

// Reads the reds from cells 1 to 6 and stops at the first that is not a whole number. The row may
// then be half overwritten, so the caller must not use it after false.
bool readRow(const GridModel& grid, int rowIndex, Row& row)
{
    for (int k = 0; k < 6; ++k) {
        const QString text = grid.cell(rowIndex, k + 1);
        bool ok = false;
        const int v = text.trimmed().toInt(&ok);
        if (!ok)
            return false;
        row.r[size_t(k)] = v;
        row.t[size_t(k)] = text;
    }
    return true;
}

void fillGroup(GridModel& grid, int first, BetGroupId id, const BetAnalysisContext& ctx)
{
    const GroupDef& g = def(id);
    // Prepared once for the whole run; the rows then only read it.
    const RunData d = prepare(ctx);
    GridModel::UpdateGuard guard(grid);
    QStringList out;
    Row row;
    for (int rr = 1; rr < grid.rowCount(); ++rr) {
        if (!readRow(grid, rr, row))
            continue;   // the empty row left after every bet was deleted
        out.clear();
        g.row(row, out, d);
        // Value c goes to column first + c, so the order in which a row function appends decides
        // where a value appears.
        for (int c = 0; c < out.size(); ++c)
            if (out[c] != keepCell())
                grid.setCell(rr, first + c, out[c]);
    }
}

// 区间分析 / 余数分析: only the count columns in use are visible.
void classVisibility(GridModel& grid, int first, BetGroupId id, const BetAnalysisContext& ctx)
{
    // The other groups have no columns that depend on a class count.
    if (id != BetGroupId::Area && id != BetGroupId::Div)
        return;
    const int k = id == BetGroupId::Area ? std::clamp(ctx.areaCount, 2, 11) : std::clamp(ctx.divisor, 2, 11);
    // Also shows columns again, so raising the count from 3 to 5 brings back the fourth and fifth.
    for (int z = 0; z < 11; ++z)
        grid.setColumnVisible(first + 9 + z, z < k);
}

} // namespace

// Starts the grid anew with a title row and the eight base columns. The other functions here
// depend on this layout: number in column 0, reds in 1 to 6, blue in 7.
void FillBaseGrid(GridModel& grid, const std::vector<Bet>& bets, const StatusFn& eachBet)
{
    GridModel::UpdateGuard guard(grid);
    grid.reset();
    grid.setTitleRow(true);
    grid.setTitleBold(true);
    grid.setSize(int(bets.size()) + 1, BaseColumns);
    grid.setFixedRows(1);
    grid.setColumnTitle(0, QStringLiteral("投注列表|序号"));
    grid.setColumnWidth(0, 40);
    grid.setColumnColor(0, GridColors::btnFace());
    for (int k = 1; k <= 6; ++k) {
        grid.setColumnTitle(k, QStringLiteral("投注列表|红") + num(k));
        grid.setColumnWidth(k, 30);
        grid.setColumnColor(k, k % 2 ? BaseOdd : BaseEven);
    }
    grid.setColumnTitle(7, QStringLiteral("投注列表|蓝"));
    grid.setColumnWidth(7, 30);
    grid.setColumnColor(7, BaseOdd);
    for (int c = 0; c < BaseColumns; ++c)
        grid.setColumnAlignment(c, Qt::AlignCenter);
    for (size_t i = 0; i < bets.size(); ++i) {
        const int row = int(i) + 1;
        // The callback is optional; it runs before the cells of the bet are written.
        if (eachBet)
            eachBet(QStringLiteral("初始化投注列表...第") + num(qsizetype(i)) + QStringLiteral("注"));
        // This is the bet's place in the list, not its row. Sorting moves it along with the row,
        // and DeleteGridRows uses it to find the right flag.
        grid.setCell(row, 0, num(qsizetype(i + 1)));
        for (int k = 0; k < 6; ++k)
            grid.setCell(row, k + 1, two(bets[i].reds[size_t(k)]));
        grid.setCell(row, 7, two(bets[i].blue));
    }
}

// Must be built exactly like the first column title in specFor, because ShowBetGroup searches the
// grid for it to tell whether the group is there.
QString BetGroupKey(BetGroupId id)
{
    const GroupDef& g = def(id);
    return QStringLiteral("投注列表分析|") + g.word + u'|' + g.columns.front().first;
}

int BetGroupColumnCount(BetGroupId id)
{
    return int(def(id).columns.size());
}

namespace {

// The group as the shared column-group protocol sees it.
ColumnGroups::GroupSpec specFor(BetGroupId id, const BetAnalysisContext* ctx)
{
    const GroupDef& g = def(id);
    ColumnGroups::GroupSpec spec;
    spec.key = BetGroupKey(id);
    // The search begins after the base columns, so they are not taken for part of a group.
    spec.searchFrom = BaseColumns;
    for (const auto& [levels, width] : g.columns) {
        ColumnGroups::ColumnSpec c;
        c.title = QStringLiteral("投注列表分析|") + g.word + u'|' + levels;
        c.width = width;
        c.rule = ColumnGroups::ColorRule::Parity;
        spec.columns.push_back(c);
    }
    spec.recomputeWhenFound = g.recompute;
    spec.headerText = QString();
    spec.workingText = g.working;
    spec.doneText = g.done;
    spec.currentAfterBuild = ColumnGroups::GroupSpec::Current::Last;
    // Hiding needs no data and passes no context, so no fill is set. The callback keeps the bare
    // pointer, so the spec must be used while the context still exists.
    if (ctx)
        spec.fill = [id, ctx](GridModel& grid, int first) {
            // Values first, then visibility: the count columns not in use keep their old cells and
            // are merely hidden.
            fillGroup(grid, first, id, *ctx);
            classVisibility(grid, first, id, *ctx);
            return QString();
        };
    return spec;
}

} // namespace

BetGroupRun ShowBetGroup(GridModel& grid, BetGroupId id, const BetAnalysisContext& ctx, const BetGroupHooks& hooks)
{
    // Must be asked before showGroup, which may add the columns; afterwards a new group could not
    // be told from one already there.
    const bool existed = grid.findColumn(BetGroupKey(id)) >= BaseColumns;
    ColumnGroups::GroupHooks h;
    h.status = hooks.status;
    h.pages = hooks.pages;
    const ColumnGroups::GroupOutcome out = ColumnGroups::showGroup(grid, specFor(id, &ctx), h);
    BetGroupRun run;
    run.first = out.first;
    run.built = !existed;
    run.currentCol = out.currentCol;
    return run;
}

void HideBetGroup(GridModel& grid, BetGroupId id)
{
    ColumnGroups::hideGroup(grid, specFor(id, nullptr));
}

// Describes the zones as text, for example "1[1～11]" for a first zone reaching to 11.
QString AreaLegend(int k)
{
    k = std::clamp(k, 2, 11);
    QStringList parts;
    int from = 1;
    for (int z = 1; z <= k; ++z) {
        int to = from;
        // Extends the zone by asking GetAreaNo, the function that classRow and prepare use, so the
        // legend cannot differ from the analysis. It relies on zones being unbroken and ascending.
        while (to + 1 <= 33 && GetAreaNo(33, to + 1, k) == z)
            ++to;
        parts << num(z) + u'[' + num(from) + QStringLiteral("～") + num(to) + u']';
        from = to + 1;
    }
    return parts.join(QStringLiteral("　"));
}

// ---- sorting and deletion -----------------------------------------------------------------

bool SortGridRows(GridModel& grid, int col, bool numeric, bool ascending)
{
    // Row 0 holds the titles and stays in place. An unknown column or fewer than two data rows
    // counts as success with nothing done.
    const int first = 1, last = grid.rowCount() - 1;
    if (col < 0 || col >= grid.colCount() || last <= first)
        return true;
    // The keys of the rows; an empty cell of a numeric sort is written as "0" first.
    const int n = last - first + 1;
    std::vector<double> values(size_t(n), 0);
    std::vector<QString> texts(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        QString t = grid.cell(first + i, col);
        if (numeric) {
            if (t.isEmpty()) {
                grid.setCell(first + i, col, QStringLiteral("0"));
                t = QStringLiteral("0");
            }
            bool ok = false;
            values[size_t(i)] = t.trimmed().toDouble(&ok);
            // Returns before any row has moved, so the order is unchanged; zeros already written
            // into empty cells remain.
            if (!ok)
                return false;
        } else {
            texts[size_t(i)] = t;
        }
    }
    // The quicksort the grid has always used, on positions; rows move once at the end.
    std::vector<int> order(static_cast<size_t>(n));
    // Holds the original position of the row that belongs in each slot; the keys stay where they
    // are and only these positions are swapped.
    std::iota(order.begin(), order.end(), 0);
    auto less = [&](int a, int b) {
        return numeric ? values[size_t(a)] < values[size_t(b)] : texts[size_t(a)] < texts[size_t(b)];
    };
    // Rows with equal keys may change places, so an earlier sort by another column is not kept
    // within them.
    std::function<void(int, int)> quick = [&](int lo, int hi) {
        // The pivot is a row position, not a slot, so its key stays the same while slots are
        // swapped. Keys 3 1 2 ascending: the pivot is row 1, the first pass gives the order 1 0 2,
        // and the call on the last two slots gives 1 2 0, which is 1 2 3.
        const int pivot = order[size_t((lo + hi) / 2)];
        int i = lo, j = hi;
        do {
            if (ascending) {
                // The strict comparison stops at keys equal to the pivot, which keeps both scans
                // inside the range.
                while (less(order[size_t(i)], pivot))
                    ++i;
                while (less(pivot, order[size_t(j)]))
                    --j;
            } else {
                while (less(pivot, order[size_t(i)]))
                    ++i;
                while (less(order[size_t(j)], pivot))
                    --j;
            }
            if (i <= j) {
                std::swap(order[size_t(i)], order[size_t(j)]);
                ++i;
                --j;
            }
        } while (i <= j);
        // The two scans have crossed here, so the parts lo to j and i to hi do not overlap and can
        // be sorted separately.
        if (lo < j)
            quick(lo, j);
        if (i < hi)
            quick(i, hi);
    };
    quick(0, n - 1);
    GridModel::UpdateGuard guard(grid);
    std::vector<QString> column(static_cast<size_t>(n));
    for (int c = 0; c < grid.colCount(); ++c) {
        // The whole column is read before any of it is written back; writing directly would
        // overwrite cells that later rows still need.
        for (int i = 0; i < n; ++i)
            column[size_t(i)] = grid.cell(first + order[size_t(i)], c);
        for (int i = 0; i < n; ++i)
            grid.setCell(first + i, c, column[size_t(i)]);
    }
    return true;
}

// Removes the rows top to bottom, both included, and marks their bets in deleteFlags. The range is
// cut to the data rows, so the titles stay, and an empty range does nothing.
void DeleteGridRows(GridModel& grid, int top, int bottom, std::vector<int32_t>& deleteFlags)
{
    top = std::max(top, 1);
    bottom = std::min(bottom, grid.rowCount() - 1);
    if (top > bottom)
        return;
    GridModel::UpdateGuard guard(grid);
    // The flags are set before the cells move up, while column 0 still holds the numbers of the
    // rows to go. Number k marks flag k - 1; after a sort it differs from the row index, so the
    // row cannot be used instead.
    for (int r = top; r <= bottom; ++r) {
        bool ok = false;
        const int k = grid.cell(r, 0).trimmed().toInt(&ok);
        if (ok && k >= 1 && size_t(k) <= deleteFlags.size())
            deleteFlags[size_t(k - 1)] = 1;
    }
    const int removed = bottom - top + 1;
    const int rows = grid.rowCount();
    // Goes downwards, so a row is read before it is overwritten. With six rows and 2 to 3 deleted,
    // row 4 moves to 2 and row 5 to 3, and four rows remain.
    for (int c = 0; c < grid.colCount(); ++c)
        for (int r = top; r + removed < rows; ++r)
            grid.setCell(r, c, grid.cell(r + removed, c));
    if (rows - removed >= 2) {
        grid.setRowCount(rows - removed);
    } else {
        // The grid keeps one data row, emptied.
        grid.setRowCount(2);
        for (int c = 0; c < grid.colCount(); ++c)
            grid.setCell(1, c, QString());
    }
}

// Counts the bets still listed. Two rows with an empty number cell are the state DeleteGridRows
// leaves after the last bet is gone, and count as 0.
int RemainingRows(const GridModel& grid)
{
    if (grid.rowCount() == 2 && grid.cell(1, 0).trimmed().isEmpty())
        return 0;
    return grid.rowCount() - 1;
}
