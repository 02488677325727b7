/*
 * Describes groups of analysis columns for the next draw and puts them on the grid. A builder per
 * family returns a GroupSpec with titles, status texts and a fill function, which reads the next
 * draw from columns 9 to 15 of a row and writes its results from the group's first column f on.
 * LinkGroupSpec picks the builder, ShowLinkGroup passes the result to ColumnGroups and then tints
 * and hides columns, and HideLinkGroup finds the group again by the same key. The order of the
 * columns in a builder and the offsets from f in its fill must agree. The expression group takes a
 * path of its own, because its titles change with the expression and its fill also reads the draw
 * tables.
 */
#include "links/LinkGroups.h"

#include "draws/Metrics.h"
#include "platform/NumFormat.h"

#include <QColor>
#include <algorithm>
#include <array>
#include <cstdlib>
#include <vector>

using ColumnGroups::ColumnSpec;
using ColumnGroups::GroupSpec;

namespace {

using Reds = std::array<int, 6>;

// The per-row status texts: "正在分析第…期...请稍候" and "正在统计第…期..." with the issue of a
// cell of the row, and the number-list group's one text. Set without a repaint (the rows fill
// without letting events run), so a text costs little.
void analysing(const StatusFn& status, const GridModel& g, int r)
{
    // An empty callback is allowed: the fill then runs without status texts.
    if (status)
        status(QStringLiteral("正在分析第") + g.cell(r, 8) + QStringLiteral("期...请稍候"));
}
// The red groups pass column 8 for the issue, the blue groups column 0.
void counting(const StatusFn& status, const GridModel& g, int r, int issueCol)
{
    if (status)
        status(QStringLiteral("正在统计第") + g.cell(r, issueCol) + QStringLiteral("期..."));
}

// Reads the six reds from columns 9 to 14. A blank column 9 means the row has no next draw: the
// result is false and reds stays as it was, so callers must skip the row before using it. Text
// that is not a number becomes 0, which is why fills that index by a red check its range first.
bool nextReds(const GridModel& g, int r, Reds& reds)
{
    if (g.cell(r, 9).trimmed().isEmpty())
        return false;
    for (int i = 0; i < 6; ++i)
        reds[static_cast<size_t>(i)] = g.cell(r, 9 + i).trimmed().toInt();
    return true;
}

ColumnSpec col(const QString& title, int width)
{
    ColumnSpec s;
    s.title = title;
    s.width = width;
    return s;
}

// Which parity of the column index takes $F9EBCE (the other takes $F4DCA8).
bool evenTakesLight(LinkGroupKind k)
{
    return k == LinkGroupKind::Sum || k == LinkGroupKind::OddEven || k == LinkGroupKind::Prime || k == LinkGroupKind::List
        || k == LinkGroupKind::Tail;
}

// Joins the values into one text. Blanks are needed once a value can have two digits: 1, 10, 2
// would otherwise read 1102.
QString pattern(const std::vector<int>& v, bool blanks)
{
    QStringList parts;
    for (int x : v)
        parts << QString::number(x);
    return parts.join(blanks ? QStringLiteral(" ") : QString());
}

// Columns of a group shown beyond which the parameter hides them: (first hidden offset, end offset).
std::pair<int, int> parameterColumns(LinkGroupKind kind, const LinkGroupParams& p)
{
    // Offsets count from the group's first column, and the end is exclusive. The red groups have
    // nine fixed columns before their counts, the blue ones a single column. With 4 red zones the
    // result is {13, 20}, which hides the counts of zones 5 to 11. The limits must match the
    // clamps in the builders, or filled columns would be hidden. Kinds without such a parameter
    // get an empty range.
    switch (kind) {
    case LinkGroupKind::Zone: return {9 + std::clamp(p.redZones, 2, 11), 9 + 11};
    case LinkGroupKind::Remainder: return {9 + std::clamp(p.redDivisor, 2, 11), 9 + 11};
    case LinkGroupKind::BlueZone: return {1 + std::clamp(p.blueZones, 2, 8), 1 + 8};
    case LinkGroupKind::BlueRemainder: return {1 + std::clamp(p.blueDivisor, 2, 10), 1 + 10};
    default: return {0, 0};
    }
}

// The settings every next-draw group shares; each kind's function adds its columns and fill.
GroupSpec linkSpec()
{
    // Column 15, the next blue, is the last source column the fills read, so the search for an
    // existing group starts after it.
    GroupSpec s;
    s.searchFrom = 16;
    s.headerText.clear();
    s.currentAfterBuild = GroupSpec::Current::Keep;
    return s;
}

// 下期红球和值: the sum, odd sum, even sum and prime sum of the next draw's reds.
GroupSpec sumSpec(const StatusFn& status)
{
    GroupSpec s = linkSpec();
    for (const char* t : {"和", "奇和", "偶和", "质和"})
        s.columns.push_back(col(QStringLiteral("下期红球和值|") + QString::fromUtf8(t), 40));
    s.appendText = QStringLiteral("正在创建下期和值所需要的新列...请稍候");
    s.doneText = QStringLiteral("分析完成！");
    // The callback is captured by value because the fill is kept in the returned spec and runs
    // after this builder has ended.
    s.fill = [status](GridModel& g, int f) {
        for (int r = 1; r < g.rowCount(); ++r) {
            analysing(status, g, r);
            Reds v;
            if (!nextReds(g, r, v))
                continue;
            // Odd and even split the sum between them, while the prime sum overlaps both. Reds 2 5
            // 11 16 23 30 give 87, odd 39, even 48 and prime 41, with the 2 counted as even and as
            // prime.
            int sum = 0, odd = 0, even = 0, prime = 0;
            for (int n : v) {
                sum += n;
                (n % 2 ? odd : even) += n;
                if (IsPrime(n))
                    prime += n;
            }
            g.setCell(r, f, sum);
            g.setCell(r, f + 1, odd);
            g.setCell(r, f + 2, even);
            g.setCell(r, f + 3, prime);
        }
        return QString();
    };
    return s;
}

// 下期红球奇偶 / 下期红球质合: per red its class, the two counts and the pattern.
GroupSpec parityOrPrimeSpec(bool oe, const StatusFn& status)
{
    GroupSpec s = linkSpec();
    const QString head = oe ? QStringLiteral("下期红球奇偶|") : QStringLiteral("下期红球质合|");
    for (int k = 1; k <= 6; ++k)
        s.columns.push_back(col(head + QStringLiteral("分布|红%1").arg(k), 25));
    s.columns.push_back(col(head + (oe ? QStringLiteral("奇数") : QStringLiteral("质数")), 30));
    s.columns.push_back(col(head + (oe ? QStringLiteral("偶数") : QStringLiteral("合数")), 30));
    s.columns.push_back(col(head + QStringLiteral("模式"), 60));
    s.appendText = oe ? QStringLiteral("正在创建下期奇偶所需要的新列...请稍候") : QStringLiteral("正在创建下期质合所需要的新列...请稍候");
    s.doneText = QStringLiteral("分析完成！");
    s.fill = [oe, status](GridModel& g, int f) {
        for (int r = 1; r < g.rowCount(); ++r) {
            analysing(status, g, r);
            Reds v;
            if (!nextReds(g, r, v))
                continue;
            int yes = 0;
            QStringList bits;
            for (int k = 0; k < 6; ++k) {
                // True for odd in the one mode and for prime in the other. This one flag decides
                // the count, the letter, the colour (green or yellow) and the pattern bit, so they
                // cannot disagree. Reds 2 5 11 16 23 30 give the parity pattern 0 1 1 0 1 0 with
                // counts 3 and 3, and the prime pattern 1 1 1 0 1 0 with counts 4 and 2.
                const bool in = oe ? v[static_cast<size_t>(k)] % 2 != 0 : IsPrime(v[static_cast<size_t>(k)]);
                yes += in;
                g.setCell(r, f + k, in ? (oe ? QStringLiteral("奇") : QStringLiteral("质")) : (oe ? QStringLiteral("偶") : QStringLiteral("合")));
                g.setCellBackground(r, f + k, in ? QColor(0, 255, 0) : QColor(255, 255, 0));
                bits << (in ? QStringLiteral("1") : QStringLiteral("0"));
            }
            g.setCell(r, f + 6, yes);
            g.setCell(r, f + 7, 6 - yes);
            g.setCell(r, f + 8, bits.join(QLatin1Char(' ')));
        }
        return QString();
    };
    return s;
}

// 下期红球分布: the five spacings, the smallest and largest with their places, their sum, the
// sum of first and last, both dispersions and the AC value.
GroupSpec spacingSpec(const StatusFn& status)
{
    GroupSpec s = linkSpec();
    for (int i = 1; i <= 5; ++i)
        s.columns.push_back(col(QStringLiteral("下期红球分布|间距|%1").arg(i), 25));
    for (const char* t : {"最小|值", "最小|位", "最大|值", "最大|位"})
        s.columns.push_back(col(QStringLiteral("下期红球分布|间距|") + QString::fromUtf8(t), 30));
    s.columns.push_back(col(QStringLiteral("下期红球分布|间距|和"), 35));
    s.columns.push_back(col(QStringLiteral("下期红球分布|首尾和"), 45));
    s.columns.push_back(col(QStringLiteral("下期红球分布|散度|一"), 30));
    s.columns.push_back(col(QStringLiteral("下期红球分布|散度|二"), 30));
    s.columns.push_back(col(QStringLiteral("下期红球分布|AC值"), 35));
    s.doneText = QStringLiteral("间距分析完成");
    s.fill = [status](GridModel& g, int f) {
        for (int r = 1; r < g.rowCount(); ++r) {
            counting(status, g, r, 8);
            Reds v;
            if (!nextReds(g, r, v))
                continue;
            int minV = 0, minP = 0, maxV = 0, maxP = 0, sum = 0;
            for (int i = 0; i < 5; ++i) {
                // Gaps are taken between neighbours in column order, and the absolute value keeps
                // them from going negative if the reds do not ascend. Reds 2 5 11 16 23 30 give 3,
                // 6, 5, 7, 7.
                const int gap = std::abs(v[static_cast<size_t>(i + 1)] - v[static_cast<size_t>(i)]);
                g.setCell(r, f + i, gap);
                sum += gap;
                // The first gap seeds both extremes, since a minimum starting at 0 would not be
                // undercut. The strict comparisons keep the first place on a tie: with gaps 3, 6,
                // 5, 7, 7 the smallest is 3 at place 1 and the largest 7 at place 4, not 5.
                if (i == 0 || gap < minV) { minV = gap; minP = i + 1; }
                if (i == 0 || gap > maxV) { maxV = gap; maxP = i + 1; }
            }
            g.setCell(r, f + 5, minV);
            g.setCell(r, f + 6, minP);
            g.setCell(r, f + 7, maxV);
            g.setCell(r, f + 8, maxP);
            // For ascending reds this equals the last red minus the first, 28 in the example
            // above, while the next column adds the two and gives 32.
            g.setCell(r, f + 9, sum);
            g.setCell(r, f + 10, v[0] + v[5]);
            g.setCell(r, f + 11, CalcDispersion1(std::span<const int>(v.data(), 6)));
            g.setCell(r, f + 12, CalcDispersion2(std::span<const int>(v.data(), 6)));
            g.setCell(r, f + 13, CalcAC(std::span<const int>(v.data(), 6)));
        }
        return QString();
    };
    return s;
}

// 下期红球区间分析 / 下期红球余数分析: per red its zone or remainder, their sum, mean and pattern, and
// the reds per zone or remainder (the columns beyond the parameter are hidden by ShowLinkGroup).
GroupSpec zoneOrRemainderSpec(bool zone, const LinkGroupParams& p, const StatusFn& status)
{
    GroupSpec s = linkSpec();
    const QString head = zone ? QStringLiteral("下期红球区间分析|") : QStringLiteral("下期红球余数分析|");
    for (int k = 1; k <= 6; ++k)
        s.columns.push_back(col(head + QStringLiteral("红%1").arg(k), 35));
    s.columns.push_back(col(head + QStringLiteral("和"), 35));
    s.columns.push_back(col(head + QStringLiteral("平均"), 40));
    s.columns.push_back(col(head + QStringLiteral("模式"), 70));
    for (int z = 0; z < 11; ++z)
        s.columns.push_back(col(zone ? head + QStringLiteral("区间号码数|%1区").arg(z + 1)
                                     : head + QStringLiteral("包含号码数|余%1").arg(z), 35));
    // The values depend on the parameter, so columns that exist already must be filled again. This
    // flag also keeps ShowLinkGroup from taking its shortcut, which would only show the old
    // values.
    s.recomputeWhenFound = true;
    s.doneText = zone ? QStringLiteral("区间分析完成") : QStringLiteral("余数分析完成");
    s.currentAfterBuild = GroupSpec::Current::Last;
    // Only the clamped number goes into the fill, so the fill does not depend on the lifetime of
    // p.
    const int param = zone ? std::clamp(p.redZones, 2, 11) : std::clamp(p.redDivisor, 2, 11);
    s.fill = [zone, param, status](GridModel& g, int f) {
        for (int r = 1; r < g.rowCount(); ++r) {
            // Clears the nine fixed and eleven count columns before the test for a next draw. The
            // loop at the end writes just the first param counts, so after a change from 11 zones
            // to 4 the counts of zones 5 to 11 would otherwise keep their old values.
            for (int c = f; c < f + 20; ++c)
                g.setCell(r, c, QString());
            Reds v;
            if (!nextReds(g, r, v))
                continue;
            counting(status, g, r, 8);
            std::vector<int> vals;
            std::array<int, 11> per{};
            int sum = 0;
            for (int k = 0; k < 6; ++k) {
                const int n = v[static_cast<size_t>(k)];
                // Zones count from 1 and remainders from 0, hence the shift for the slot below.
                // With divisor 4, red 23 has remainder 3, goes to slot 3 and is counted in column
                // f + 12.
                const int x = zone ? GetAreaNo(33, n, param) : n % param;
                vals.push_back(x);
                sum += x;
                g.setCell(r, f + k, x);
                const int slot = zone ? x - 1 : x;
                // Guards the array: a value outside the eleven slots still shows in its own column
                // and in the sum, but is not counted.
                if (slot >= 0 && slot < 11)
                    ++per[static_cast<size_t>(slot)];
            }
            g.setCell(r, f + 6, sum);
            g.setCell(r, f + 7, formatFixed(sum / 6.0, 1));
            // Zone numbers reach two digits from 10 zones on, remainders only with divisor 11,
            // whose largest remainder is 10. Below that the digits stand without blanks.
            g.setCell(r, f + 8, pattern(vals, zone ? param >= 10 : param == 11));
            for (int z = 0; z < param; ++z)
                g.setCell(r, f + 9 + z, per[static_cast<size_t>(z)]);
        }
        return QString();
    };
    return s;
}

// 下期红球组合: the reds of the next draw that are in the list, and how many.
GroupSpec listSpec(const LinkGroupParams& p, const StatusFn& status)
{
    GroupSpec s = linkSpec();
    s.columns.push_back(col(QStringLiteral("下期红球组合|号码"), 80));
    s.columns.push_back(col(QStringLiteral("下期红球组合|个数"), 35));
    s.recomputeWhenFound = true;
    s.appendText = QStringLiteral("正在创建下期红球组合分析所需要的新列...请稍候");
    s.doneText = QStringLiteral("分析完成！");
    // The list is parsed once here, not per row, into flags indexed by the number itself, with
    // slot 0 unused. A number entered twice sets the same flag and so counts once. The fill keeps
    // its own copy of the array.
    std::array<bool, 34> inList{};
    for (int n : StrToNumbers(p.list, 1, 33).Numbers)
        inList[static_cast<size_t>(n)] = true;
    s.fill = [inList, status](GridModel& g, int f) {
        const QString working = QStringLiteral("正在进行号码组合分析...请稍候");
        for (int r = 1; r < g.rowCount(); ++r) {
            if (status)
                status(working);
            Reds v;
            if (!nextReds(g, r, v))
                continue;
            QStringList hit;
            // Hits keep the order of the draw, not that of the list, and are padded to two digits.
            // For the list 30, 5, 11 and the reds 2 5 11 16 23 30 the cells become "05 11 30" and
            // 3. The range test comes first because it protects the array access.
            for (int n : v)
                if (n >= 1 && n <= 33 && inList[static_cast<size_t>(n)])
                    hit << QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
            g.setCell(r, f, hit.join(QLatin1Char(' ')));
            g.setCell(r, f + 1, static_cast<int>(hit.size()));
        }
        return QString();
    };
    return s;
}

// 下期蓝球分析 奇偶 / 质合: a star under the class of the next blue.
GroupSpec blueParityOrPrimeSpec(bool oe, const StatusFn& status)
{
    GroupSpec s = linkSpec();
    const QString star = QStringLiteral("★");
    s.columns.push_back(col(oe ? QStringLiteral("下期蓝球分析|奇偶|奇") : QStringLiteral("下期蓝球分析|质合|质"), 35));
    s.columns.push_back(col(oe ? QStringLiteral("下期蓝球分析|奇偶|偶") : QStringLiteral("下期蓝球分析|质合|合"), 35));
    s.doneText = oe ? QStringLiteral("蓝球奇偶分析完成！") : QStringLiteral("蓝球质合分析完成！");
    s.currentAfterBuild = GroupSpec::Current::Last;
    s.fill = [oe, star, status](GridModel& g, int f) {
        for (int r = 1; r < g.rowCount(); ++r) {
            // Column 9 is the sign for a missing next draw here too, although only the blue in
            // column 15 is used.
            if (g.cell(r, 9).trimmed().isEmpty())
                continue;
            counting(status, g, r, 0);
            const int b = g.cell(r, 15).trimmed().toInt();
            const bool first = oe ? b % 2 != 0 : IsPrime(b);
            // Both cells are written, one with the star and one empty, so a row cannot end up with
            // two stars.
            g.setCell(r, f, first ? star : QString());
            g.setCell(r, f + 1, first ? QString() : star);
        }
        return QString();
    };
    return s;
}

// 下期蓝球分析 区间分析 / 余数分析: the zone or remainder of the next blue, and a star under it.
GroupSpec blueZoneOrRemainderSpec(bool zone, const LinkGroupParams& p, const StatusFn& status)
{
    GroupSpec s = linkSpec();
    const QString star = QStringLiteral("★");
    s.columns.push_back(col(zone ? QStringLiteral("下期蓝球分析|区间分析|区间") : QStringLiteral("下期蓝球分析|余数分析|余数"), 35));
    if (zone)
        for (int i = 1; i <= 8; ++i)
            s.columns.push_back(col(QStringLiteral("下期蓝球分析|区间分析|命中区间|%1").arg(i), 20));
    else
        for (int i = 0; i <= 9; ++i)
            s.columns.push_back(col(QStringLiteral("下期蓝球分析|余数分析|命中位置|%1").arg(i), 20));
    s.recomputeWhenFound = true;
    s.doneText = zone ? QStringLiteral("蓝球区间分析完成！") : QStringLiteral("蓝球余数分析完成！");
    s.currentAfterBuild = GroupSpec::Current::Last;
    // The same limits as in parameterColumns, so the star falls in a column that stays visible.
    const int param = zone ? std::clamp(p.blueZones, 2, 8) : std::clamp(p.blueDivisor, 2, 10);
    s.fill = [zone, param, star, status](GridModel& g, int f) {
        const int slotCount = zone ? 8 : 10;
        for (int r = 1; r < g.rowCount(); ++r) {
            if (g.cell(r, 9).trimmed().isEmpty())
                continue;
            counting(status, g, r, 0);
            const int b = g.cell(r, 15).trimmed().toInt();
            const int x = zone ? GetAreaNo(16, b, param) : b % param;
            g.setCell(r, f, x);
            // Runs over all slots, including those beyond the parameter that get hidden, so that a
            // star left by an earlier parameter is erased. With divisor 5, blue 13 has remainder 3
            // and the star goes to column f + 4.
            for (int i = 0; i < slotCount; ++i) {
                const int label = zone ? i + 1 : i;
                g.setCell(r, f + 1 + i, label == x ? star : QString());
            }
        }
        return QString();
    };
    return s;
}

// 下期红球尾数: the end digits of the next draw's reds, same-end pairs, the digits drawn and their classes.
GroupSpec tailSpec(const StatusFn& status)
{
    GroupSpec s = linkSpec();
    const QString h = QStringLiteral("下期红球尾数|");
    s.columns.push_back(col(h + QStringLiteral("尾数模式"), 70));
    s.columns.push_back(col(h + QStringLiteral("和"), 35));
    s.columns.push_back(col(h + QStringLiteral("同尾号"), 130));
    s.columns.push_back(col(h + QStringLiteral("尾数"), 40));
    s.columns.push_back(col(h + QStringLiteral("组数"), 35));
    s.columns.push_back(col(h + QStringLiteral("个数"), 35));
    for (int d = 0; d <= 9; ++d)
        s.columns.push_back(col(h + QStringLiteral("尾数|%1").arg(d), 20));
    s.columns.push_back(col(h + QStringLiteral("开出尾数|模式"), 60));
    for (const char* t : {"一", "二", "三", "四", "五", "六"})
        s.columns.push_back(col(h + QStringLiteral("开出尾数|") + QString::fromUtf8(t), 20));
    s.columns.push_back(col(h + QStringLiteral("开出尾数|个数"), 35));
    for (const char* t : {"高", "低", "奇", "偶", "质", "合"})
        s.columns.push_back(col(h + QStringLiteral("开出尾数|") + QString::fromUtf8(t), 20));
    s.doneText = QStringLiteral("尾数分析完成");
    // The steps below can be followed with reds 3 8 13 18 23 30: the end digits are 3 8 3 8 3 0,
    // their sum is 25, and digit 3 occurs three times and digit 8 twice.
    s.fill = [status](GridModel& g, int f) {
        for (int r = 1; r < g.rowCount(); ++r) {
            counting(status, g, r, 8);
            Reds v;
            if (!nextReds(g, r, v))
                continue;
            std::array<int, 6> t{};
            std::array<int, 10> per{};
            QString modeText, same;
            int sum = 0, pairs = 0;
            for (int k = 0; k < 6; ++k) {
                // The second modulo keeps the digit within 0 to 9 even for a negative cell value,
                // since it indexes the counters below.
                t[static_cast<size_t>(k)] = ((v[static_cast<size_t>(k)] % 10) + 10) % 10;
                modeText += QString::number(t[static_cast<size_t>(k)]) + QLatin1Char(' ');
                sum += t[static_cast<size_t>(k)];
                ++per[static_cast<size_t>(t[static_cast<size_t>(k)])];
            }
            // Compares each two reds once. Three reds with the same end make three pairs but are
            // three reds, so pairs and reds are counted separately: the example has 03-13, 03-23,
            // 08-18 and 13-23, which is 4 pairs among 5 reds.
            std::array<bool, 6> inPair{};
            for (int i = 0; i < 5; ++i)
                for (int j = i + 1; j < 6; ++j)
                    if (t[static_cast<size_t>(i)] == t[static_cast<size_t>(j)]) {
                        same += QStringLiteral("%1-%2 ").arg(v[static_cast<size_t>(i)], 2, 10, QLatin1Char('0'))
                                    .arg(v[static_cast<size_t>(j)], 2, 10, QLatin1Char('0'));
                        ++pairs;
                        inPair[static_cast<size_t>(i)] = inPair[static_cast<size_t>(j)] = true;
                    }
            QString repeated;
            // Repeated digits are joined from high to low, "83" in the example.
            for (int d = 9; d >= 0; --d)
                if (per[static_cast<size_t>(d)] >= 2)
                    repeated += QString::number(d);
            std::vector<int> distinct;
            for (int d = 0; d <= 9; ++d)
                if (per[static_cast<size_t>(d)] > 0)
                    distinct.push_back(d);
            g.setCell(r, f, modeText);
            g.setCell(r, f + 1, sum);
            g.setCell(r, f + 2, same);
            // 100 stands for no repeated digit. It cannot be mistaken for a real result, because
            // the joined digits differ from one another and 100 holds 0 twice.
            g.setCell(r, f + 3, repeated.isEmpty() ? QStringLiteral("100") : repeated);
            g.setCell(r, f + 4, pairs);
            g.setCell(r, f + 5, static_cast<int>(std::count(inPair.begin(), inPair.end(), true)));
            for (int d = 0; d <= 9; ++d)
                g.setCell(r, f + 6 + d, per[static_cast<size_t>(d)]);
            g.setCell(r, f + 16, pattern(distinct, true));
            // Unused places get -1, since 0 is itself a valid end digit. The example fills 0, 3,
            // 8, -1, -1, -1.
            for (int i = 0; i < 6; ++i)
                g.setCell(r, f + 17 + i, i < static_cast<int>(distinct.size()) ? distinct[static_cast<size_t>(i)] : -1);
            // The classes count distinct digits, not reds, and the second of each pair is the rest
            // of n. Digits 0, 3, 8 give high 1 and low 2, odd 1 and even 2, prime 1 and composite
            // 2, so 0 and 1 fall under composite here.
            int high = 0, odd = 0, prime = 0;
            for (int d : distinct) {
                high += d >= 5;
                odd += d % 2;
                prime += d == 2 || d == 3 || d == 5 || d == 7;
            }
            const int n = static_cast<int>(distinct.size());
            g.setCell(r, f + 23, n);
            g.setCell(r, f + 24, high);
            g.setCell(r, f + 25, n - high);
            g.setCell(r, f + 26, odd);
            g.setCell(r, f + 27, n - odd);
            g.setCell(r, f + 28, prime);
            g.setCell(r, f + 29, n - prime);
        }
        return QString();
    };
    return s;
}

// 下期红球分布图: per red its omission along the rows, a drawn red in its own colours.
GroupSpec chartSpec()
{
    GroupSpec s = linkSpec();
    for (int n = 1; n <= 33; ++n) {
        ColumnSpec c = col(QStringLiteral("下期红球分布图|%1").arg(n), 20);
        // The chart brings its own colours, with the middle block 12 to 22 set off from the blocks
        // on either side. ShowLinkGroup therefore leaves its columns untinted.
        c.rule = ColumnGroups::ColorRule::Fixed;
        c.color = (n >= 12 && n <= 22) ? tcolor(0xF9EBCE) : tcolor(0xF4DCA8);
        c.fontColor = QColor(128, 128, 128);
        s.columns.push_back(c);
    }
    s.appendText = QStringLiteral("创建显示分布图所需要的新列，请稍候...");
    s.workingText = QStringLiteral("正在刷新分布图...");
    s.doneText = QStringLiteral("分布图刷新完毕");
    s.currentAfterBuild = GroupSpec::Current::First;
    s.fill = [](GridModel& g, int f) {
        // Rows since a red was last drawn, carried from row to row, so the rows must be processed
        // from the top. A red drawn just in row 3 shows 1, 2, its own number, then 1. A row
        // without a next draw still counts up and shows its counters.
        std::array<int, 34> since{};
        for (int r = 1; r < g.rowCount(); ++r) {
            for (int n = 1; n <= 33; ++n)
                ++since[static_cast<size_t>(n)];
            Reds v;
            if (nextReds(g, r, v))
                for (int n : v)
                    if (n >= 1 && n <= 33) {
                        // Zero works as the sign for drawn in this row, because the loop above has
                        // raised every counter to at least 1. The background colour set next is
                        // also what OpenLinkColumn tests to recognise a marked cell, so both
                        // places must change together.
                        since[static_cast<size_t>(n)] = 0;
                        g.setCellBackground(r, f + n - 1, tcolor(0x0000FF));
                    }
            for (int n = 1; n <= 33; ++n) {
                if (since[static_cast<size_t>(n)] != 0) {
                    g.setCell(r, f + n - 1, since[static_cast<size_t>(n)]);
                } else {
                    g.setCellFontColor(r, f + n - 1, tcolor(0x00FFFF));
                    g.setCellBold(r, f + n - 1, true);
                    g.setCell(r, f + n - 1, n);
                }
            }
        }
        return QString();
    };
    return s;
}

} // namespace

// Only the zone, remainder and list kinds read p. A new kind needs a case here: without one the
// column list stays empty, and taking its first title below would be undefined.
GroupSpec LinkGroupSpec(LinkGroupKind kind, const LinkGroupParams& p, const StatusFn& rowStatus)
{
    GroupSpec s;
    const StatusFn& st = rowStatus;
    switch (kind) {
    case LinkGroupKind::Sum: s = sumSpec(st); break;
    case LinkGroupKind::OddEven: s = parityOrPrimeSpec(true, st); break;
    case LinkGroupKind::Prime: s = parityOrPrimeSpec(false, st); break;
    case LinkGroupKind::Spacing: s = spacingSpec(st); break;
    case LinkGroupKind::Zone: s = zoneOrRemainderSpec(true, p, st); break;
    case LinkGroupKind::Remainder: s = zoneOrRemainderSpec(false, p, st); break;
    case LinkGroupKind::List: s = listSpec(p, st); break;
    case LinkGroupKind::BlueOddEven: s = blueParityOrPrimeSpec(true, st); break;
    case LinkGroupKind::BluePrime: s = blueParityOrPrimeSpec(false, st); break;
    case LinkGroupKind::BlueZone: s = blueZoneOrRemainderSpec(true, p, st); break;
    case LinkGroupKind::BlueRemainder: s = blueZoneOrRemainderSpec(false, p, st); break;
    case LinkGroupKind::Tail: s = tailSpec(st); break;
    case LinkGroupKind::Chart: s = chartSpec(); break;
    }
    // The titles do not depend on the parameters, so this key finds a group again whatever
    // parameter it was filled with.
    s.key = s.columns.front().title;
    return s;
}

// Shows a group, building or refilling it where needed. A negative first in the result means there
// is no group to work on, and the colouring is skipped.
ColumnGroups::GroupOutcome ShowLinkGroup(GridModel& grid, LinkGroupKind kind, const LinkGroupParams& p,
                                         const ColumnGroups::GroupHooks& hooks)
{
    const GroupSpec spec = LinkGroupSpec(kind, p, hooks.rowStatus);
    const int count = static_cast<int>(spec.columns.size());
    if (!spec.recomputeWhenFound) {
        // A group without a parameter that exists already is only shown: old values, status untouched.
        const int found = ColumnGroups::findGroup(grid, spec.key, spec.searchFrom);
        if (found >= 0) {
            ColumnGroups::setGroupVisible(grid, found, count, true);
            ColumnGroups::GroupOutcome out;
            out.first = found;
            out.currentCol = found;
            return out;
        }
    }
    // The remaining cases are a group not yet on the grid and one whose values depend on a
    // parameter.
    ColumnGroups::GroupOutcome out = ColumnGroups::showGroup(grid, spec, hooks);
    if (out.first < 0 || kind == LinkGroupKind::Chart)
        return out;
    const bool evenLight = evenTakesLight(kind);
    // The stripes follow the column's index in the grid, not its offset in the group. For a group
    // starting at column 16, the sum kind gives 16 the colour $F9EBCE, the spacing kind $F4DCA8.
    for (int c = out.first; c < out.first + count; ++c)
        grid.setColumnColor(c, ((c % 2 == 0) == evenLight) ? tcolor(0xF9EBCE) : tcolor(0xF4DCA8));
    // Columns beyond the parameter stay part of the group and are just hidden, so its width is the
    // same for any parameter. With 4 red zones and a group starting at column 16, columns 29 to 35
    // are hidden.
    const auto [hideFrom, end] = parameterColumns(kind, p);
    for (int off = hideFrom; off < end; ++off)
        grid.setColumnVisible(out.first + off, false);
    return out;
}

// Default parameters are enough, since neither the key nor the number of columns depends on them.
void HideLinkGroup(GridModel& grid, LinkGroupKind kind)
{
    ColumnGroups::hideGroup(grid, LinkGroupSpec(kind, LinkGroupParams{}));
}

namespace {

// An expression value cut to two decimals after its first "." (not rounded).
QString cutTwo(const QString& v)
{
    // The dot and two digits are kept: 3.14159 becomes 3.14, and 2.5 stays as it is because left()
    // stops at the end of the text. Text without a dot, such as Error!, passes through trimmed.
    const int dot = v.indexOf(QLatin1Char('.'));
    return dot >= 0 ? v.left(dot + 3) : v.trimmed();
}

} // namespace

// The returned fill holds a reference to t, so the tables must outlive the spec and its use. Name
// and formula are copied.
GroupSpec LinkExpressionSpec(const DrawTables& t, const QString& name, const QString& formula)
{
    GroupSpec s;
    // The expression's name is part of the titles, so the group is searched by this constant part.
    // A different expression thereby takes over the same three columns.
    s.key = QStringLiteral("表达式分析");
    s.byPart = true;
    s.searchFrom = 16;
    s.recomputeWhenFound = true;
    const QString head = QStringLiteral("表达式分析【") + name + QStringLiteral("】|");
    s.columns = {col(head + QStringLiteral("变量替换后"), 150), col(head + QStringLiteral("值"), 40), col(head + QStringLiteral("振幅"), 40)};
    s.headerText = QStringLiteral("初始化表头...");
    s.renewText = QStringLiteral("正在更新表达式分析所需要的新列……");
    s.appendText = QStringLiteral("正在创建表达式分析所需要的新列……");
    s.workingText = QStringLiteral("『") + name + QStringLiteral("』分析中……");
    s.doneText = QStringLiteral("分析完成！");
    s.currentAfterBuild = GroupSpec::Current::First;
    // A copy for the fill, because a reference to the local s would dangle once the spec has been
    // returned.
    const std::vector<ColumnSpec> columns = s.columns;
    s.fill = [&t, formula, columns](GridModel& g, int f) {
        // A reused group may still carry the name of the previous expression, so the titles are
        // written on each fill.
        for (int i = 0; i < 3; ++i)
            g.setColumnTitle(f + i, columns[static_cast<size_t>(i)].title);
        const QString error = QStringLiteral("Error!");
        // The first amplitude is measured against 0: values 5, 8, 6 give amplitudes 5, 3, 2. Rows
        // without a next draw leave prev alone, so the next row compares with the last one
        // evaluated.
        QString prev = QStringLiteral("0");
        // The blanks keep an inserted number from merging with digits or words next to it in the
        // formula.
        auto blank = [](const QString& v) { return QStringLiteral(" ") + v + QStringLiteral(" "); };
        // An issue not found or a column outside 0 to 98 yields 0, so the formula can still be
        // evaluated.
        auto state = [&t](int row, int c) {
            return row >= 0 && row < static_cast<int>(t.BallYL.size()) && c >= 0 && c < 99
                ? t.BallYL[static_cast<size_t>(row)][static_cast<size_t>(c)] : 0;
        };
        for (int r = 1; r < g.rowCount(); ++r) {
            if (g.cell(r, 9).trimmed().isEmpty())
                continue;
            // The draw whose issue stands in column 8; its row in BallYL supplies the values for
            // the bracketed signs and the star.
            const int d = t.indexOfIssue(g.cell(r, 8).trimmed().toInt());
            QString text = formula;
            text.replace(QStringLiteral("<T>"), blank(g.cell(r, 8)));
            const QString circled[6] = {QStringLiteral("①"), QStringLiteral("②"), QStringLiteral("③"),
                                        QStringLiteral("④"), QStringLiteral("⑤"), QStringLiteral("⑥")};
            for (int k = 0; k < 6; ++k)
                text.replace(circled[k], blank(g.cell(r, 9 + k)));
            text.replace(QStringLiteral("○"), blank(g.cell(r, 15)));
            text.replace(QStringLiteral("%"), QStringLiteral(" mod "));
            const QString bracketed[6] = {QStringLiteral("⑴"), QStringLiteral("⑵"), QStringLiteral("⑶"),
                                          QStringLiteral("⑷"), QStringLiteral("⑸"), QStringLiteral("⑹")};
            std::array<int, 6> reds{};
            for (int k = 0; k < 6; ++k) {
                reds[static_cast<size_t>(k)] = g.cell(r, 9 + k).trimmed().toInt();
                text.replace(bracketed[k], blank(QString::number(state(d, reds[static_cast<size_t>(k)]))));
            }
            // Reds use their own number as the column in BallYL, blues are offset by 66, so blue 5
            // reads column 71.
            text.replace(QStringLiteral("★"), blank(QString::number(state(d, 66 + g.cell(r, 15).trimmed().toInt()))));
            // Must follow the loop above, which fills reds. The AC value is calculated just for
            // formulas that ask for it.
            if (text.contains(QStringLiteral("<AC>")))
                text.replace(QStringLiteral("<AC>"), blank(QString::number(CalcAC(std::span<const int>(reds.data(), 6)))));
            g.setCell(r, f, text.trimmed());
            const QString value = EvalExpression(text);
            g.setCell(r, f + 1, cutTwo(value));
            // The brackets keep a negative value intact, as in ABS((3)-(-2)), which is 5. If this
            // value or the previous one failed, the amplitude is an error too.
            const QString amp = value != error && prev != error
                ? EvalExpression(QStringLiteral("ABS((") + value + QStringLiteral(")-(") + prev + QStringLiteral("))"))
                : error;
            g.setCell(r, f + 2, cutTwo(amp));
            // Keeps the uncut value, so later amplitudes do not build on the shortened display. A
            // failure is carried on as well: values 4, Error!, 7, 9 give amplitudes 4, Error!,
            // Error!, 2.
            prev = value;
        }
        return QString();
    };
    return s;
}

ColumnGroups::GroupOutcome ShowLinkExpressionGroup(GridModel& grid, const DrawTables& t, const QString& name,
                                                   const QString& formula, const ColumnGroups::GroupHooks& hooks)
{
    const GroupSpec spec = LinkExpressionSpec(t, name, formula);
    ColumnGroups::GroupOutcome out = ColumnGroups::showGroup(grid, spec, hooks);
    // Colours the three columns in alternation by grid index, odd ones in $F9EBCE, and skips this
    // if no group came back.
    if (out.first >= 0)
        for (int c = out.first; c < out.first + 3; ++c)
            grid.setColumnColor(c, c % 2 ? tcolor(0xF9EBCE) : tcolor(0xF4DCA8));
    return out;
}

// Works without the expression's name, as it looks for the constant part of the title. If there is
// no such group, nothing happens.
void HideLinkExpressionGroup(GridModel& grid)
{
    const int first = ColumnGroups::findGroupContaining(grid, QStringLiteral("表达式分析"), 7);
    if (first >= 0)
        ColumnGroups::setGroupVisible(grid, first, 3, false);
}
