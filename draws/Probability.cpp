/*
 * Counts how often each red and blue came in a range of draws, optionally sorts the counts, and
 * shows them in a grid. CountBallRates and RateDrawCount cut the range through the same drawRange,
 * so the number of draws passed to FillRateTable can match the counts. ApplyRangeLabel works apart
 * from these, turning a range label into start and end indexes.
 */
#include "draws/Probability.h"

#include "platform/AppError.h"
#include "platform/NumFormat.h"

namespace {

// The draw range a..b in ascending order, cut to the draw list; false when it is empty.
bool drawRange(const DrawTables& t, int a, int b, int& lo, int& hi)
{
    const int n = t.drawCount();
    if (n <= 0)
        return false;
    // Swapping comes before clamping. With 100 draws, 120 and -5 become 0..99, while 200..300
    // becomes 99..99 and still counts one draw.
    if (b < a)
        std::swap(a, b);
    lo = std::clamp(a, 0, n - 1);
    hi = std::clamp(b, 0, n - 1);
    return true;
}

// Sorts in descending order, but ties can leave number order: balls 1, 2, 3 with counts 2, 2, 5
// end as 3, 2, 1. Rate is not moved with its ball.
void exchangeSortByCount(BallRateArray& r, int first, int last)
{
    for (int p = first; p < last; ++p)
        for (int q = p + 1; q <= last; ++q)
            if (r[static_cast<size_t>(q)].Count > r[static_cast<size_t>(p)].Count) {
                // element 0 is the swap slot
                r[0].Ball = r[static_cast<size_t>(p)].Ball;
                r[0].Count = r[static_cast<size_t>(p)].Count;
                r[static_cast<size_t>(p)].Ball = r[static_cast<size_t>(q)].Ball;
                r[static_cast<size_t>(p)].Count = r[static_cast<size_t>(q)].Count;
                r[static_cast<size_t>(q)].Ball = r[0].Ball;
                r[static_cast<size_t>(q)].Count = r[0].Count;
            }
}

} // namespace

int RateDrawCount(const DrawTables& tables, int a, int b)
{
    int lo = 0, hi = -1;
    if (!drawRange(tables, a, b, lo, hi))
        return 0;
    return hi - lo + 1;
}

bool CountBallRates(const DrawTables& tables, int a, int b, bool byCount, BallRateArray& BallRates,
                    const StatusFn& status)
{
    // Resetting before the range check leaves zero counts, not old ones, when there is no draw.
    // Index 40 is blue 7.
    for (int i = 1; i <= 49; ++i) {
        BallRates[static_cast<size_t>(i)].Ball = i <= 33 ? i : i - 33;
        BallRates[static_cast<size_t>(i)].Count = 0;
    }
    int lo = 0, hi = -1;
    if (!drawRange(tables, a, b, lo, hi)) {
        if (status)
            status(QStringLiteral("提示:没有符合你选定范围内的开奖记录!"));
        return false;
    }
    const int n = hi - lo + 1;
    if (status)
        status(QStringLiteral("提示:被选中参与统计的开奖记录有") + QString::number(n) + QStringLiteral("条!"));
    for (int d = lo; d <= hi; ++d) {
        const BallRow& row = tables.Balls[static_cast<size_t>(d)];
        // A number outside its range is skipped, which keeps the index within its own colour's
        // part of the array.
        for (int j = 1; j <= 6; ++j)
            if (row[static_cast<size_t>(j)] >= 1 && row[static_cast<size_t>(j)] <= 33)
                ++BallRates[static_cast<size_t>(row[static_cast<size_t>(j)])].Count;
        if (row[7] >= 1 && row[7] <= 16)
            ++BallRates[static_cast<size_t>(33 + row[7])].Count;
    }
    if (byCount) {
        // Two separate sorts keep reds in 1..33 and blues in 34..49, as RatePosition expects.
        exchangeSortByCount(BallRates, 1, 33);
        exchangeSortByCount(BallRates, 34, 49);
    }
    return true;
}

void FillRateTable(GridModel& g, const BallRateArray& rates, bool blue, int n)
{
    const int positions = blue ? 16 : 33;
    GridModel::UpdateGuard batch(g);
    g.clearCells();
    g.setSize(3, positions + 1);
    g.setTitleRow(false);
    g.setFixedRows(0);
    g.setFixedCols(1);
    g.setColumnWidth(0, 30);
    g.setCell(0, 0, QStringLiteral("号码"));
    g.setCell(1, 0, QStringLiteral("次数"));
    g.setCell(2, 0, QStringLiteral("概率"));
    // Each draw has six reds: a count of 12 in 50 draws is 12 / 300, or 4.0, for a red and 24.0
    // for a blue.
    const double whole = blue ? n : 6.0 * n;
    for (int p = 1; p <= positions; ++p) {
        const BallRate& r = RatePosition(rates, p, blue);
        g.setColumnWidth(p, 25);
        // The bands follow the position, not the ball, so they stay put when the counts are
        // sorted.
        const bool middle = blue ? p >= 9 : (p >= 12 && p <= 22);
        g.setColumnColor(p, tcolor(middle ? 0xB0F4C8 : 0xD3FAE7));
        g.setCell(0, p, r.Ball);
        g.setCell(1, p, r.Count);
        g.setCell(2, p, whole > 0 ? formatFixed(r.Count / whole * 100.0, 1) : formatFixed(0, 1));
    }
}

QString RateChartTitle(const QString& startIssue, const QString& endIssue, bool blue)
{
    return QStringLiteral("第") + startIssue + QStringLiteral("—") + endIssue +
           (blue ? QStringLiteral("期蓝球概率柱形图") : QStringLiteral("期红球概率柱形图"));
}

void ApplyRangeLabel(const DrawTables& tables, int tag, int& start, int& end)
{
    const int count = tables.drawCount();
    switch (tag) {
    case 10:
    case 20:
    case 30:
    case 50:
    case 100:
        // Both ends count: end 49 with tag 10 gives start 40, and end 5 gives -4, which becomes
        // -1.
        start = end - tag + 1;
        if (start < 0 || end < 0)
            start = -1;
        return;
    case 1000: {
        if (end < 0 || end >= count)
            throw AppError(QStringLiteral("'' 不是有效的整数值"));
        // Issue 2023045 gives year 2023, so the range runs from 2023001 to the draw before
        // 2024001. If either issue is not stored, that side falls back to the first or last draw.
        const int year = tables.Balls[static_cast<size_t>(end)][0] / 1000;
        const int first = tables.indexOfIssue(year * 1000 + 1);
        start = first >= 0 ? first : 0;
        const int next = tables.indexOfIssue((year + 1) * 1000 + 1);
        end = next >= 0 ? next - 1 : count - 1;
        return;
    }
    default:
        start = count > 0 ? 0 : -1;
        end = count - 1;
        return;
    }
}
