// The groups that sort numbers into classes: hot/cold, red remainders and zones (sheet 高级)
// and the seven blue-ball groups (sheet 蓝球).
#include "analysis/GroupKit.h"
#include "draws/Metrics.h"

#include <algorithm>
#include <functional>

using namespace kit;

// ---- 冷热分析 ---------------------------------------------------------------------------
GroupSpec HotColdGroup(const DrawTables& t, const AnalysisOptions& o)
{
    // Every title starts with this path. The key repeats the first column's title in full, so the
    // two must change together.
    const QString p = QStringLiteral("统计数据|红球分析|冷热分析|");
    GroupSpec s;
    s.key = p + QStringLiteral("热号|号码");
    // Three list and count pairs come first and six class columns after them. The fill relies on
    // this order: lists at c, c+2 and c+4, counts at c+1, c+3 and c+5, and the class of red i at
    // c+5+i.
    s.columns = {col(p + "热号|号码", 100), col(p + "热号|个数", 40), col(p + "温号|号码", 100),
                 col(p + "温号|个数", 40), col(p + "冷号|号码", 100), col(p + "冷号|个数", 40)};
    for (int i = 1; i <= 6; ++i)
        s.columns.push_back(col(p + QStringLiteral("号码属性(2=热　0=温　1=冷)|红") + QString::number(i), 35));
    s.recomputeWhenFound = true;
    s.headerText = QString();
    s.workingText = QStringLiteral("冷热分析中...");
    s.doneText = QStringLiteral("号码冷热分析完成！");
    s.fillTextFollowsDone = true;   // then the classes for the next draw
    // The tables are captured by reference and must outlive the spec. The options are copied, so
    // later changes to the caller's object do not reach this fill.
    s.fill = [&t, o](GridModel& g, int c) -> QString {
        const int n = DetailDataRows(g);
        if (n <= 0)
            return {};
        std::array<double, 3> tot{};   // hot, warm, cold
        for (int r = 1; r <= n; ++r) {
            // The classes are worked out anew for the issue of each row, so the same number can be
            // hot in one row and cold in another.
            const RedClasses cls = ClassifyHotCold(t, rowIssue(g, r), o.hot1, o.hot2, o.hot3);
            std::array<TextBuilder, 3> lists;   // hot, warm, cold
            std::array<int, 3> counts{};
            const Reds v = rowReds(g, r);
            for (int i = 0; i < 6; ++i) {
                const int x = v[size_t(i)];
                // Only 1..33 may index cls. A cell without a readable number gives 0 and counts as
                // warm, so the three counts of a row still add up to 6.
                const int k = (x >= 1 && x <= 33) ? cls[size_t(x)] : HotColdWarm;
                g.setCell(r, c + 6 + i, k);
                // Class codes are not in display order: the titles give 2, 0, 1 for hot, warm,
                // cold, while lists, counts and totals use slots 0, 1, 2.
                const size_t slot = k == HotColdHot ? 0 : (k == HotColdWarm ? 1 : 2);
                // The count is tested before it grows, so a blank goes in front of the second and
                // later numbers but not the first.
                if (counts[slot]++ > 0)
                    lists[slot] << QLatin1Char(' ');
                lists[slot] << g.cellView(r, i + 1).trimmed();
            }
            for (int k = 0; k < 3; ++k) {
                g.setCell(r, c + 2 * k, lists[size_t(k)].view());
                g.setCell(r, c + 2 * k + 1, counts[size_t(k)]);
                tot[size_t(k)] += counts[size_t(k)];
            }
        }
        // Only the count columns get a mean; the list and class columns of the average row are
        // left alone. Hot counts 2, 3 and 3 give 8 / 3, shown as 2.7.
        for (int k = 0; k < 3; ++k)
            g.setCell(n + 1, c + 2 * k + 1, mean(tot[size_t(k)], n));
        // The classes for the draw after the last row.
        const RedClasses next = ClassifyHotCold(t, nextIssue(g, t, n), o.hot1, o.hot2, o.hot3);
        std::array<QString, 3> lists;
        std::array<int, 3> counts{};
        // All 33 numbers are sorted here, not just the six drawn, so these counts add up to 33.
        // Each number brings its own leading blank, which also parts the list from the colon in
        // the message.
        for (int x = 1; x <= 33; ++x) {
            const int k = next[size_t(x)];
            const int slot = k == HotColdHot ? 0 : (k == HotColdWarm ? 1 : 2);
            lists[size_t(slot)] += QLatin1Char(' ') + QString::number(x);
            ++counts[size_t(slot)];
        }
        return QStringLiteral("下期热号%1个：%2 温号%3个：%4 冷号%5个：%6")
            .arg(counts[0]).arg(lists[0]).arg(counts[1]).arg(lists[1]).arg(counts[2]).arg(lists[2]);
    };
    return s;
}

// ---- 余数分析 / 区间分析 -------------------------------------------------------------
GroupSpec ClassGroup(const DrawTables& t, const AnalysisOptions& o, bool zones)
{
    const QString p = zones ? QStringLiteral("统计数据|红球分析|区间分析|") : QStringLiteral("统计数据|红球分析|余数分析|");
    GroupSpec s;
    s.key = p + QStringLiteral("红1");
    s.searchFrom = 0;
    addPositionColumns(s.columns, p, 40);
    s.columns.push_back(col(p + "模式", 70));
    // Eleven count and eleven omission columns are made whatever the divisor or zone count is,
    // which keeps the offsets fixed: counts from c+9, omissions from c+20, summaries from c+31.
    // The fill hides those not needed.
    for (int k = 0; k <= 10; ++k)
        s.columns.push_back(zones ? col(p + "号码数|" + QString::number(k + 1) + "区", 24)
                                  : col(p + "号码数|余" + QString::number(k), 24));
    for (int k = 0; k <= 10; ++k)
        s.columns.push_back(zones ? col(p + "区间遗漏值|" + QString::number(k + 1) + "区", 24, ColorRule::Slot)
                                  : col(p + "余数遗漏值|余" + QString::number(k), 24, ColorRule::Slot));
    const QString om = zones ? QStringLiteral("区间遗漏值|") : QStringLiteral("余数遗漏值|");
    const QString cnt = zones ? QStringLiteral("区间数|") : QStringLiteral("余数个数|");
    s.columns.push_back(col(p + om + "和", 24));
    s.columns.push_back(col(p + cnt + "未出", 30));
    s.columns.push_back(col(p + cnt + "连出", 30));
    s.columns.push_back(col(p + cnt + "单出", 30));
    s.recomputeWhenFound = true;
    s.headerText = zones ? QStringLiteral("初始化表头……") : QStringLiteral("初始化表头...");
    s.workingText = zones ? QStringLiteral("开始分析……") : QStringLiteral("正在余数分析...");
    s.doneText = zones ? QStringLiteral("区间分析完成！") : QStringLiteral("余数分析完成！");
    // The upper bound matches the eleven slots of the arrays and columns; the lower bound keeps
    // the remainder from dividing by zero.
    const int m = std::clamp(zones ? o.area : o.div, 1, 11);
    s.fill = [&t, m, zones](GridModel& g, int c) -> QString {
        // Zone numbers start at 1 and are shifted down to a slot, while remainders already start
        // at 0. With m = 3, number 17 has remainder 2 and goes to slot 2.
        auto cls = [&](int v) { return zones ? GetAreaNo(33, v, m) - 1 : ((v % m) + m) % m; };   // slot 0..m-1
        auto clsValue = [&](int slot) { return zones ? slot + 1 : slot; };
        // Visibility is set before the test for rows, so an empty grid also shows the right number
        // of columns.
        for (int k = 0; k <= 10; ++k) {
            g.setColumnVisible(c + 9 + k, k < m);
            g.setColumnVisible(c + 20 + k, k < m);
        }
        const int n = DetailDataRows(g);
        if (n <= 0)
            return {};
        std::array<int, 11> counter{};
        // Draws before the first row are replayed so that omissions reflect the stored history and
        // not just the rows shown. If the first row is draw 3, a class last hit in draw 0 enters
        // the loop below with 2.
        const int d0 = std::max(0, DetailRowDraw(g, t, 1));
        for (int j = 0; j < d0; ++j) {
            for (int& x : counter)
                ++x;
            for (int v : drawReds(t, j))
                if (v >= 1 && v <= 33)
                    counter[size_t(cls(v))] = 0;
        }
        // Class values of two digits need a blank between them to stay readable. Zones reach 10
        // when m is 10, but remainders reach 10 only when m is 11; below that the six digits are
        // simply joined.
        const bool separated = zones ? m > 9 : m > 10;
        std::array<double, 6> tRed{};
        std::array<double, 11> tClass{};
        double tS = 0, tOm = 0, tNone = 0, tAgain = 0, tNew = 0;
        std::array<int, 11> shown{};   // the omission values the row above shows
        for (int r = 1; r <= n; ++r) {
            // Every class ages by one before the row's numbers are looked at, so a class that is
            // hit has to be read less one.
            for (int& x : counter)
                ++x;
            std::array<int, 11> count{};
            std::array<bool, 11> seen{};
            int S = 0, omSum = 0;
            TextBuilder pattern;
            const Reds v = rowReds(g, r);
            for (int i = 0; i < 6; ++i) {
                // A value outside 1..33 is put in slot 0 so that the array indexes hold; it then
                // counts there like a real number.
                const int x = (v[size_t(i)] >= 1 && v[size_t(i)] <= 33) ? cls(v[size_t(i)]) : 0;
                const int xv = clsValue(x);
                g.setCell(r, c + i, xv);
                ++count[size_t(x)];
                pattern << num(xv);
                if (separated)
                    pattern << QLatin1Char(' ');
                S += xv;
                tRed[size_t(i)] += xv;
                // A class hit by several reds adds its omission once. Its counter is already 0 at
                // the second red, so without this test each repeat would add -1.
                if (!seen[size_t(x)]) {
                    // This must come before the reset below. A counter of 3 here means the class
                    // was missed by the two draws before this one, so 2 is added.
                    omSum += counter[size_t(x)] - 1;
                    seen[size_t(x)] = true;
                }
                counter[size_t(x)] = 0;
            }
            setPositionSum(g, r, c, S);
            g.setCell(r, c + 8, pattern.view());
            int none = 0, again = 0, fresh = 0;
            for (int k = 0; k < m; ++k) {
                g.setCell(r, c + 9 + k, count[size_t(k)]);
                tClass[size_t(k)] += count[size_t(k)];
                const int oc = c + 20 + k;
                // Taken before shown is overwritten with this row's value. Row 1 has no row above
                // it, so its hits all count as 单出 even if the stored draw before it hit the same
                // class.
                const bool wasZero = r > 1 && shown[size_t(k)] == 0;
                g.setCell(r, oc, counter[size_t(k)]);
                shown[size_t(k)] = counter[size_t(k)];
                // A zero counter means the class was hit in this row. Each of the m classes lands
                // in just one of the three tallies, so none + again + fresh equals m.
                if (counter[size_t(k)] != 0) {
                    g.clearCellStyle(r, oc);
                    ++none;
                } else {
                    g.setCellBackground(r, oc, markRed());
                    (wasZero ? again : fresh)++;
                }
            }
            // Slots past m are blanked and lose their colour, so a refill with a smaller m leaves
            // nothing from a larger one in the hidden columns.
            for (int k = m; k <= 10; ++k) {
                g.setCell(r, c + 9 + k, QString());
                g.setCell(r, c + 20 + k, QString());
                g.clearCellStyle(r, c + 20 + k);
            }
            g.setCell(r, c + 31, omSum);
            g.setCell(r, c + 32, none);
            g.setCell(r, c + 33, again);
            g.setCell(r, c + 34, fresh);
            tS += S;
            tOm += omSum;
            tNone += none;
            tAgain += again;
            tNew += fresh;
        }
        const int a = n + 1;
        setPositionMeans(g, a, c, tRed, tS, n);
        for (int k = 0; k <= 10; ++k) {
            // The mean counts of the used slots add up to 6 before rounding. Single omission
            // columns get no mean; only their sum at c+31 does.
            g.setCell(a, c + 9 + k, k < m ? mean(tClass[size_t(k)], n) : QString());
            g.setCell(a, c + 20 + k, QString());
        }
        g.setCell(a, c + 31, mean(tOm, n));
        g.setCell(a, c + 32, mean(tNone, n));
        g.setCell(a, c + 33, mean(tAgain, n));
        g.setCell(a, c + 34, mean(tNew, n));
        return {};
    };
    return s;
}

// ---- 蓝球: 奇偶 / 质数 ----------------------------------------------------------------
GroupSpec BlueMarkGroup(const DrawTables&, bool oddEven)
{
    const QString p = oddEven ? QStringLiteral("统计数据|蓝球分析|奇偶|") : QStringLiteral("统计数据|蓝球分析|质数|");
    GroupSpec s;
    s.key = p + (oddEven ? QStringLiteral("奇") : QStringLiteral("质"));
    s.searchFrom = 0;
    s.columns = oddEven ? std::vector<ColumnSpec>{col(p + "奇", 35), col(p + "偶", 35)}
                        : std::vector<ColumnSpec>{col(p + "质", 35), col(p + "非", 35)};
    s.workingText = oddEven ? QStringLiteral("蓝球奇偶分析...") : QStringLiteral("蓝球质合分析中...");
    s.doneText = oddEven ? QStringLiteral("蓝球奇偶分析完成！") : QStringLiteral("蓝球质数分析完成！");
    s.fill = [oddEven](GridModel& g, int c) -> QString {
        const int n = DetailDataRows(g);
        if (n <= 0)
            return {};
        int first = 0, second = 0;
        for (int r = 1; r <= n; ++r) {
            const int b = rowBlue(g, r);
            // The list covers the primes up to 16, and 1 falls under 非. A blue cell that cannot be
            // read gives 0, which lands in the second column in both modes.
            const bool in = oddEven ? (b % 2 != 0) : (b == 2 || b == 3 || b == 5 || b == 7 || b == 11 || b == 13);
            g.setCell(r, c, in ? QStringLiteral("★") : QString());
            g.setCell(r, c + 1, in ? QString() : QStringLiteral("★"));
            (in ? first : second)++;
        }
        // The last row holds totals here, not means. Each row has exactly one star, so the two
        // totals add up to n.
        g.setCell(n + 1, c, first);
        g.setCell(n + 1, c + 1, second);
        return {};
    };
    return s;
}

// ---- 蓝球: 遗漏 / 振幅 -----------------------------------------------------------------
namespace {
// A blue group of one column: one value per data row (valueOf) and their mean.
GroupSpec blueValueGroup(const QString& key, const QString& working, const QString& done,
                         std::function<int(const GridModel&, int)> valueOf)
{
    GroupSpec s;
    s.key = key;
    s.searchFrom = 0;
    s.columns = {col(s.key, 35)};
    s.workingText = working;
    s.doneText = done;
    // The callback is moved into the fill and lives as long as the spec, but whatever it captured
    // by reference must live that long too.
    s.fill = [valueOf = std::move(valueOf)](GridModel& g, int c) -> QString {
        const int n = DetailDataRows(g);
        if (n <= 0)
            return {};
        double tot = 0;
        for (int r = 1; r <= n; ++r) {
            const int v = valueOf(g, r);
            g.setCell(r, c, v);
            tot += v;
        }
        g.setCell(n + 1, c, mean(tot, n));
        return {};
    };
    return s;
}
}  // namespace

// Takes the omission from the stored table instead of counting it. Blues 1..16 sit in table
// columns 67..82, and a blue outside that range or a row outside the table gives 0.
GroupSpec BlueOmissionGroup(const DrawTables& t)
{
    return blueValueGroup(QStringLiteral("统计数据|蓝球分析|遗漏"), QStringLiteral("蓝球遗漏值分析中..."),
                          QStringLiteral("蓝球遗漏分析完成！"), [&t](const GridModel& g, int r) {
                              const int b = rowBlue(g, r);
                              return (b >= 1 && b <= 16) ? yl(t, DetailRowDraw(g, t, r), 66 + b) : 0;
                          });
}

// The difference is taken between neighbouring stored draws, so the first row is compared with the
// draw before it even when that draw is not in the grid. Blue 12 after blue 5 gives 7; the very
// first stored draw gives 0.
GroupSpec BlueAmplitudeGroup(const DrawTables& t)
{
    return blueValueGroup(QStringLiteral("统计数据|蓝球分析|振幅"), QStringLiteral("蓝球振幅分析中..."),
                          QStringLiteral("蓝球振幅分析完成！"), [&t](const GridModel& g, int r) {
                              const int d = DetailRowDraw(g, t, r);
                              return d > 0 ? std::abs(drawBlue(t, d) - drawBlue(t, d - 1)) : 0;
                          });
}

// ---- 蓝球: 区间 / 余数 -----------------------------------------------------------------
GroupSpec BlueClassGroup(const DrawTables& t, const AnalysisOptions& o, bool zones)
{
    const QString p = zones ? QStringLiteral("统计数据|蓝球分析|区间分析|") : QStringLiteral("统计数据|蓝球分析|余数分析|");
    // The slot count fixes the layout: the class at c, omissions from c+1 and 开出遗漏 at c+nSlots+1.
    // Ten is also the size of the counter array in the fill, so raising it means enlarging that
    // array.
    const int nSlots = zones ? 8 : 10;
    GroupSpec s;
    s.key = p + (zones ? QStringLiteral("区号") : QStringLiteral("余数"));
    s.searchFrom = 0;
    s.columns.push_back(col(s.key, 32));
    for (int k = 0; k < nSlots; ++k)
        s.columns.push_back(zones ? col(p + "区间遗漏|" + QString::number(k + 1), 20, ColorRule::Slot)
                                  : col(p + "余数遗漏|" + QString::number(k), 20, ColorRule::Slot));
    s.columns.push_back(col(p + "开出遗漏", 32));
    s.recomputeWhenFound = true;
    // "初始化表头..." is said for a group found again, not for one just appended.
    s.headerText = QString();
    s.renewText = QStringLiteral("初始化表头...");
    s.workingText = zones ? QStringLiteral("蓝球区间分析中...") : QStringLiteral("蓝球余数分析中...");
    s.doneText = zones ? QStringLiteral("蓝球区间分析完成！") : QStringLiteral("蓝球余数分析完成！");
    const int m = std::clamp(zones ? o.blueArea : o.blueDiv, 1, nSlots);
    s.fill = [&t, m, zones, nSlots](GridModel& g, int c) -> QString {
        // The lower limit of 0 keeps a zone result of 0 from becoming index -1. Blue 16 with
        // divisor 5 goes to slot 1.
        auto cls = [&](int b) { return zones ? std::max(0, GetAreaNo(16, b, m) - 1) : ((b % m) + m) % m; };
        for (int k = 0; k < nSlots; ++k)
            g.setColumnVisible(c + 1 + k, k < m);
        const int n = DetailDataRows(g);
        if (n <= 0)
            return {};
        std::array<int, 10> counter{};
        const int d0 = std::max(0, DetailRowDraw(g, t, 1));
        // As in the red groups, earlier draws are replayed so the counters hold the full history
        // when the first row begins.
        for (int j = 0; j < d0; ++j) {
            for (int& x : counter)
                ++x;
            counter[size_t(cls(drawBlue(t, j)))] = 0;
        }
        double tX = 0, tOm = 0;
        for (int r = 1; r <= n; ++r) {
            for (int& x : counter)
                ++x;
            const int x = cls(rowBlue(g, r));
            const int xv = zones ? x + 1 : x;
            g.setCell(r, c, xv);
            // Read before the reset, less the one just added for this row: a class hit in two
            // draws running gives 0.
            const int om = counter[size_t(x)] - 1;
            g.setCell(r, c + nSlots + 1, om);
            counter[size_t(x)] = 0;
            // Written after the reset, so the hit slot shows 0 and is the only one marked. The
            // hidden slots past m are never hit and just keep counting up.
            for (int k = 0; k < nSlots; ++k) {
                g.setCell(r, c + 1 + k, counter[size_t(k)]);
                if (k == x)
                    g.setCellBackground(r, c + 1 + k, markBlue());
                else
                    g.clearCellStyle(r, c + 1 + k);
            }
            tX += xv;
            tOm += om;
        }
        g.setCell(n + 1, c, mean(tX, n));
        g.setCell(n + 1, c + nSlots + 1, mean(tOm, n));
        return {};
    };
    return s;
}

// ---- 蓝球: 频率分布 -------------------------------------------------------------------
GroupSpec BlueFrequencyGroup(const DrawTables& t)
{
    const QString p = QStringLiteral("统计数据|蓝球分析|频率分布|分布图|");
    GroupSpec s;
    s.key = p + QStringLiteral("1");
    s.searchFrom = 0;
    for (int k = 1; k <= 16; ++k) {
        ColumnSpec cs = col(p + QString::number(k), 20, ColorRule::Fixed);
        // The ground colour changes every four columns: 1 to 4 take the first, 5 to 8 the second,
        // 9 to 12 the first again.
        cs.color = ((k - 1) / 4) % 2 == 0 ? tcolor(0xF9EBCE) : tcolor(0xF4DCA8);
        cs.fontColor = tcolor(0x808080);
        s.columns.push_back(cs);
    }
    s.columns.push_back(col(p + "位置", 20));
    s.columns.push_back(col(p + "振幅", 20));
    s.headerText = QString();
    s.appendText = QStringLiteral("正在创建蓝球频率分布图所需的新列...");
    s.appendedText = QStringLiteral("正在创建蓝球频率分布图所需的新列...完成...开始频次分析...");
    s.doneText = QStringLiteral("频次分析完成");
    s.doneTextWhenShown = true;
    s.fill = [&t](GridModel& g, int c) -> QString {
        const int n = DetailDataRows(g);
        if (n <= 0)
            return {};
        // Writes one ranking across the sixteen columns, where the column is the rank and the cell
        // the ball number. A mark of 0 highlights nothing, which the last row uses.
        auto put = [&](int r, const BlueOrder& order, int mark) {
            for (int k = 1; k <= 16; ++k) {
                const int b = order[size_t(k)];
                g.setCell(r, c + k - 1, b);
                if (b == mark && mark > 0)
                    g.setCellStyle(r, c + k - 1, markBlue(), tcolor(0xFFFFFF), true);
                else
                    g.clearCellStyle(r, c + k - 1);
            }
        };
        auto rankOf = [](const BlueOrder& order, int b, int fallback) {
            for (int k = 1; k <= 16; ++k)
                if (order[size_t(k)] == b)
                    return k;
            return fallback;
        };
        double tRank = 0, tAmp = 0;
        int prevRank = 0;
        for (int r = 1; r <= n; ++r) {
            const int issue = rowIssue(g, r);
            const int b = rowBlue(g, r);
            const int d = t.indexOfIssue(issue);
            BlueOrder order{};
            int rank = 0, amp = 0;
            // The first stored draw has no earlier draws to rank by, so the balls stand in number
            // order. Blue 9 then has rank 9, and amplitude 9 as if the rank before were 0.
            if (r == 1 && d == 0) {
                for (int k = 1; k <= 16; ++k)
                    order[size_t(k)] = k;
                rank = b;
                amp = b;
            } else {
                // The first row needs a rank to compare with, so the draw before it is ranked
                // under its own issue. Without such a draw the blue is 0, and a ranking that does
                // not hold it leaves prevRank at 0.
                if (r == 1) {
                    const int pi = d > 0 ? t.Balls[size_t(d - 1)][0] : issue;
                    const BlueOrder before = RankBlueByFrequency(t, pi);
                    prevRank = rankOf(before, drawBlue(t, d - 1), 0);
                }
                order = RankBlueByFrequency(t, issue);
                // A blue missing from the ranking keeps the previous rank, so its amplitude is 0
                // instead of a false jump. Rank 4 after rank 11 gives 7.
                rank = rankOf(order, b, prevRank);
                amp = std::abs(rank - prevRank);
            }
            put(r, order, b);
            g.setCell(r, c + 16, rank);
            g.setCell(r, c + 17, amp);
            tRank += rank;
            tAmp += amp;
            prevRank = rank;
        }
        // Under the sixteen rank columns the last row shows the ranking for the next issue, not
        // means; only 位置 and 振幅 are averaged.
        put(n + 1, RankBlueByFrequency(t, nextIssue(g, t, n)), 0);
        g.setCell(n + 1, c + 16, mean(tRank, n));
        g.setCell(n + 1, c + 17, mean(tAmp, n));
        return {};
    };
    return s;
}
