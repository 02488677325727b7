/*
 * Counts what was drawn right after each draw that held a given red or blue ball, and renders
 * those counts as Chinese text. CountNextDraws does the counting: the caller sets Number, Kind and
 * EndTerm in a NextTally and passes the start issue, and the text builders then read the filled
 * tally. NextTermReport runs it once for each of the seven balls of a draw and sums the results
 * into one ranked report. Issue numbers are turned into indexes of DrawTables::Balls, where index
 * j + 1 is the draw after j. The last two functions work out where a range of draws starts.
 */
#include "links/NextTerm.h"

#include "platform/NumFormat.h"

#include <algorithm>
#include <utility>

namespace {

// Pads to two digits, so 7 becomes "07" and the columns line up.
QString nn(int n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

// A fraction with three decimals, not a percentage: 3 of 24 gives 0.125. A whole of 0 (no hits)
// gives 0.000 instead of a division by zero.
QString share(int32_t count, int64_t whole)
{
    return formatFixed(whole > 0 ? static_cast<double>(count) / static_cast<double>(whole) : 0.0, 3);
}

} // namespace

// Number, Kind and EndTerm are inputs and stay as they are; the counters are zeroed first, so one
// tally can be reused but each result must be read before the next call. With no draws the tally
// stays all zero.
void CountNextDraws(const DrawTables& t, NextTally& tally, int32_t startIssue)
{
    tally.HitCount = 0;
    tally.RedCounts = {};
    tally.BlueCounts = {};
    tally.TailCounts = {};
    tally.BigCount = tally.SmallCount = tally.Zone1Count = tally.Zone2Count = tally.Zone3Count = 0;
    tally.OddCount = tally.EvenCount = 0;
    const int d = t.drawCount();
    if (d == 0)
        return;
    // An unknown start issue falls back to the first draw, an unknown end issue to the last one.
    int s = t.indexOfIssue(startIssue);
    if (s < 0)
        s = 0;
    int e = t.indexOfIssue(tally.EndTerm);
    if (e < 0)
        e = d - 1;
    // The two ends may come in either order.
    const int lower = std::min(s, e), higher = std::max(s, e);
    // Kind is the size of the pad, 33 for red and 16 for blue. A number outside its pad, such as
    // the 0 of an empty draw, leaves the tally zeroed.
    const bool red = tally.Kind == 33 && tally.Number >= 1 && tally.Number <= 33;
    const bool blue = tally.Kind == 16 && tally.Number >= 1 && tally.Number <= 16;
    if (!red && !blue)
        return;
    // The draw at higher serves just as a next draw and is not tested for a hit, which also keeps
    // j + 1 inside the table. With indexes 0 to 3 and the ball in draws 0 and 3, HitCount is 1.
    for (int j = lower; j < higher; ++j) {
        const BallRow& dj = t.Balls[static_cast<size_t>(j)];
        bool hit = false;
        if (red) {
            for (int i = 1; i <= 6; ++i)
                hit = hit || dj[i] == tally.Number;
        } else {
            hit = dj[7] == tally.Number;
        }
        if (!hit)
            continue;
        ++tally.HitCount;
        const BallRow& next = t.Balls[static_cast<size_t>(j + 1)];
        // The range checks keep a malformed ball from indexing outside the count arrays.
        for (int i = 1; i <= 6; ++i)
            if (next[i] >= 1 && next[i] <= 33)
                ++tally.RedCounts[static_cast<size_t>(next[i])];
        if (next[7] >= 1 && next[7] <= 16)
            ++tally.BlueCounts[static_cast<size_t>(next[7])];
    }
    // The group counts are derived from RedCounts, so big + small, odd + even and the three zones
    // each add up to the same sum. Small is 1-16 and big 17-33; the zones are 1-11, 12-22 and
    // 23-33; 10, 20 and 30 fall under tail 0.
    for (int n = 1; n <= 33; ++n) {
        const int32_t c = tally.RedCounts[static_cast<size_t>(n)];
        tally.TailCounts[static_cast<size_t>(n % 10)] += c;
        (n >= 17 ? tally.BigCount : tally.SmallCount) += c;
        (n <= 11 ? tally.Zone1Count : n <= 22 ? tally.Zone2Count : tally.Zone3Count) += c;
        (n % 2 ? tally.OddCount : tally.EvenCount) += c;
    }
}

QString NextDrawCaption(const NextTally& tally)
{
    return QStringLiteral("智能统计 - [%1]共出现%2次").arg(tally.Number).arg(tally.HitCount);
}

QString NextDrawTitle(int number, int kind)
{
    return (kind == 16 ? QStringLiteral("在蓝球出现") : QStringLiteral("在红球出现")) + QString::number(number)
         + QStringLiteral("时,下期各号码出现的频率");
}

QString NoHitMessage(int32_t startIssue, const NextTally& tally)
{
    return QStringLiteral("从第%1期到第%2期，%3才出现一次!").arg(startIssue).arg(tally.EndTerm).arg(tally.Number);
}

// Expects a tally already filled by CountNextDraws.
QString NextDrawText(const NextTally& tally)
{
    const int64_t h = tally.HitCount;
    // Each hit is followed by six reds, so shares of red counts are taken of 6 * hits, while blue
    // shares use the hits alone. The 64-bit type keeps the product from overflowing.
    const int64_t six = 6 * h;
    QString s = QStringLiteral("★.红球：\r\n");
    for (int n = 1; n <= 33; ++n) {
        const int32_t c = tally.RedCounts[static_cast<size_t>(n)];
        s += QStringLiteral("[") + nn(n) + QStringLiteral("],出现：") + QString::number(c) + QStringLiteral("\t占")
           + share(c, six) + QStringLiteral("\t");
        if (n % 3 == 0)
            s += QStringLiteral("\r\n");
    }
    s += QStringLiteral("\r\n★.蓝球：\r\n");
    for (int b = 1; b <= 16; ++b) {
        const int32_t c = tally.BlueCounts[static_cast<size_t>(b)];
        s += QStringLiteral("[") + nn(b) + QStringLiteral("],出现：") + QString::number(c) + QStringLiteral("\t占")
           + share(c, h) + QStringLiteral("\t");
        if (b % 3 == 0)
            s += QStringLiteral("\r\n");
    }
    // 16 is not a multiple of 3, so the first break here ends the unfinished blue row.
    s += QStringLiteral("\r\n\r\n★.参数：\r\n");
    const std::pair<const char*, int32_t> params[7] = {
        {"大号出现：", tally.BigCount}, {"小号出现：", tally.SmallCount}, {"奇数出现：", tally.OddCount},
        {"偶数出现：", tally.EvenCount}, {"一区出现：", tally.Zone1Count}, {"二区出现：", tally.Zone2Count},
        {"三区出现：", tally.Zone3Count}};
    for (int i = 0; i < 7; ++i) {
        s += QString::fromUtf8(params[i].first) + QString::number(params[i].second) + QStringLiteral("\t占")
           + share(params[i].second, six) + QStringLiteral("\t");
        // Breaks the rows after big/small, odd/even and the three zones, so the order of params
        // matters.
        if (i == 1 || i == 3 || i == 6)
            s += QStringLiteral("\r\n");
    }
    s += QStringLiteral("\r\n★.尾数：\r\n");
    for (int d = 0; d <= 9; ++d) {
        const int32_t c = tally.TailCounts[static_cast<size_t>(d)];
        s += QStringLiteral("尾数[%1]：").arg(d) + QString::number(c) + QStringLiteral("\t占") + share(c, six)
           + QStringLiteral("\t");
        if (d == 2 || d == 5 || d == 8)
            s += QStringLiteral("\r\n");
    }
    return s;
}

// Returns an index into Balls, or -1 without draws. Tags 10 to 100 are a number of draws ending at
// endTerm: end index 199 with tag 50 gives 150, and a range longer than the history starts at 0.
int RangeLabelStartIndex(const DrawTables& t, int32_t endTerm, int tag)
{
    const int d = t.drawCount();
    if (d == 0)
        return -1;
    int p = t.indexOfIssue(endTerm);
    if (p < 0)
        p = d - 1;
    if (tag == 10 || tag == 20 || tag == 30 || tag == 50 || tag == 100)
        return std::max(0, p - tag + 1);
    // Replaces the last three digits of the issue by 001: 2015087 becomes 2015001. If that issue
    // is not in the table, the range starts at index 0.
    if (tag == 1000)
        return std::max(0, t.indexOfIssue(endTerm / 1000 * 1000 + 1));
    return 0;
}

// Takes the end issue before the start issue. rates is filled as a side result: reds at 1..33,
// blues at 34..49, each part sorted by falling count.
QString NextTermReport(const DrawTables& t, const std::array<int, 8>& draw, int32_t e, int32_t s,
                       NextBallRateTable& rates)
{
    for (int n = 1; n <= 33; ++n)
        rates[static_cast<size_t>(n)] = {n, 0, 0};
    for (int b = 1; b <= 16; ++b)
        rates[static_cast<size_t>(33 + b)] = {b, 0, 0};
    int64_t big = 0, small = 0, zone1 = 0, zone2 = 0, zone3 = 0, odd = 0, even = 0, total = 0;
    std::array<int64_t, 10> tails{};
    NextTally tally;
    tally.EndTerm = e;
    // Must run after each CountNextDraws call, since the next call clears the tally.
    auto addUp = [&] {
        big += tally.BigCount;
        small += tally.SmallCount;
        zone1 += tally.Zone1Count;
        zone2 += tally.Zone2Count;
        zone3 += tally.Zone3Count;
        odd += tally.OddCount;
        even += tally.EvenCount;
        for (int d = 0; d <= 9; ++d)
            tails[static_cast<size_t>(d)] += tally.TailCounts[static_cast<size_t>(d)];
        for (int n = 1; n <= 33; ++n)
            rates[static_cast<size_t>(n)].Count += tally.RedCounts[static_cast<size_t>(n)];
        for (int b = 1; b <= 16; ++b)
            rates[static_cast<size_t>(33 + b)].Count += tally.BlueCounts[static_cast<size_t>(b)];
    };
    QString text = QStringLiteral("截止到第%1期  红球：").arg(e);
    for (int i = 1; i <= 6; ++i) {
        tally.Number = draw[static_cast<size_t>(i)];
        tally.Kind = 33;
        CountNextDraws(t, tally, s);
        total += tally.HitCount;
        text += QStringLiteral("[%1]%2+").arg(tally.Number).arg(tally.HitCount);
        addUp();
    }
    // Drops the "+" left after the last red. The sum printed next covers the six reds alone; the
    // blue hits join total afterwards.
    text.chop(1);
    text += QStringLiteral("=") + QString::number(total);
    tally.Number = draw[7];
    tally.Kind = 16;
    CountNextDraws(t, tally, s);
    addUp();
    total += tally.HitCount;
    text += QStringLiteral("  蓝球：[%1]%2\r\n").arg(tally.Number).arg(tally.HitCount);

    // Exchange passes: a swap only on a strictly smaller count.
    auto sortPart = [&rates](int base, int count) {
        // Sorts from high to low by exchanging Ball along with Count, so an index no longer tells
        // the ball number. Equal counts may lose their number order: balls 1, 2, 3 with counts 2,
        // 2, 5 end as 3, 2, 1.
        for (int i = 1; i < count; ++i)
            for (int j = i; j <= count; ++j) {
                BallRate& a = rates[static_cast<size_t>(base + i)];
                BallRate& b = rates[static_cast<size_t>(base + j)];
                if (a.Count < b.Count) {
                    std::swap(a.Ball, b.Ball);
                    std::swap(a.Count, b.Count);
                }
            }
    };
    sortPart(0, 33);
    sortPart(33, 16);
    // Rate is filled after sorting because the exchange does not move it. total holds the hits of
    // all seven balls: with 50 hits, a red counted 60 times gets 60 / 300 = 0.2 and a blue counted
    // 5 times 5 / 50 = 0.1. Without hits the rates stay 0.
    if (total > 0) {
        for (int n = 1; n <= 33; ++n)
            rates[static_cast<size_t>(n)].Rate = rates[static_cast<size_t>(n)].Count / (6.0 * static_cast<double>(total));
        for (int b = 34; b <= 49; ++b)
            rates[static_cast<size_t>(b)].Rate = rates[static_cast<size_t>(b)].Count / static_cast<double>(total);
    }
    const int64_t six = 6 * total;
    auto part = [six](int64_t v) {
        return six > 0 ? formatFixed(static_cast<double>(v) / static_cast<double>(six), 3) : QStringLiteral("0.000");
    };
    text += QString(66, QLatin1Char('=')) + QStringLiteral("\r\n※下期红球概率：\r\n");
    for (int i = 1; i <= 33; ++i) {
        const BallRate& r = rates[static_cast<size_t>(i)];
        text += QStringLiteral("○[") + nn(r.Ball) + QStringLiteral("] 出现：") + QString::number(r.Count)
              + QStringLiteral("\t占") + formatFixed(r.Rate, 3) + QStringLiteral("\t\t");
        if (i % 3 == 0)
            text += QStringLiteral("\r\n");
    }
    text += QStringLiteral("\r\n※下期蓝球概率：\r\n");
    for (int i = 1; i <= 16; ++i) {
        const BallRate& r = rates[static_cast<size_t>(33 + i)];
        text += QStringLiteral("●[") + nn(r.Ball) + QStringLiteral("] 出现：") + QString::number(r.Count)
              + QStringLiteral("\t占") + formatFixed(r.Rate, 3) + QStringLiteral("\t\t");
        if (i % 3 == 0)
            text += QStringLiteral("\r\n");
    }
    text += QStringLiteral("\r\n\r\n※尾数情况：");
    for (int d = 0; d <= 9; ++d) {
        if (d % 3 == 0)
            text += QStringLiteral("\r\n");
        text += QStringLiteral("◆[%1] 出现：").arg(d) + QString::number(tails[static_cast<size_t>(d)])
              + QStringLiteral("\t占") + part(tails[static_cast<size_t>(d)]) + QStringLiteral("\t\t");
    }
    text += QStringLiteral("\r\n\r\n※其它统计情况：\r\n");
    text += QStringLiteral("☆大号：") + QString::number(big) + QStringLiteral("\t占") + part(big);
    text += QStringLiteral("\t\t★一区分布：") + QString::number(zone1) + QStringLiteral("\t占") + part(zone1);
    text += QStringLiteral("\t\t◇奇数：") + QString::number(odd) + QStringLiteral("\t占") + part(odd);
    text += QStringLiteral("\r\n");
    text += QStringLiteral("☆小号：") + QString::number(small) + QStringLiteral("\t占") + part(small);
    text += QStringLiteral("\t\t★二区分布：") + QString::number(zone2) + QStringLiteral("\t占") + part(zone2);
    text += QStringLiteral("\t\t◇偶数：") + QString::number(even) + QStringLiteral("\t占") + part(even);
    text += QStringLiteral("\r\n");
    text += QStringLiteral("\t\t\t\t★三区分布：") + QString::number(zone3) + QStringLiteral("\t占") + part(zone3);
    text += QStringLiteral("\r\n\r\n统计起始：%1\t截止：%2").arg(s).arg(e);
    return text;
}

// Returns an issue number, not an index; column 0 of a row holds it, and 0 means there are no
// draws. For i = 120 and n = 30 the index is 91, so 91 to 120 are the 30 draws.
int32_t LastNStartIssue(const DrawTables& t, int i, int n)
{
    const int d = t.drawCount();
    if (d == 0)
        return 0;
    int idx = i - n >= 1 ? i - n + 1 : 0;
    // Keeps an i beyond the last draw from reading past the table.
    idx = std::clamp(idx, 0, d - 1);
    return t.Balls[static_cast<size_t>(idx)][0];
}
