/*
 * Turns a range of draws into the figures of the blue-ball pages: one grid row per draw,
 * statistics rows beneath, and the points of the charts. ComputeBlueTab does this in a single loop
 * that writes cells, adds chart points and gathers the counts, which the rows below the draws then
 * print. BlueZone and bluePrime classify a ball for both grid and charts, so the two agree.
 * BlueRemainderSeries later rebuilds the remainder chart from blue points already drawn, without
 * going back to the tables.
 */
#include "charts/BlueAnalysis.h"

#include "platform/GridModel.h"
#include "platform/NumFormat.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {
const QColor kBlue(0, 0, 255);
const QColor kGreen(0, 128, 0);

// Lists the primes up to 16, the highest blue; a larger prime such as 17 would count as not prime.
bool bluePrime(int b) { return b == 2 || b == 3 || b == 5 || b == 7 || b == 11 || b == 13; }

SeriesData line(const QString& title, const QColor& colour, bool circles = false)
{
    SeriesData s;
    s.title = title;
    s.color = colour;
    s.lineWidth = 2;
    s.pointSize = 2;
    Q_UNUSED(circles);
    return s;
}
} // namespace

// Has no range check: values below 1 fall into zone 1 and values above 16 into zone 4. The result
// therefore stays within 1 to 4, which lets ComputeBlueTab use it minus one as an array index.
int BlueZone(int b) { return b <= 4 ? 1 : b <= 8 ? 2 : b <= 12 ? 3 : 4; }

// Keeps one running sum, so the cost is linear in the number of draws. Blues 4, 10, 1 give 4, 7
// and 5. An empty table gives an empty vector.
std::vector<double> BlueMeansToDate(const DrawTables& tables)
{
    std::vector<double> means(tables.Balls.size());
    long long sum = 0;
    for (size_t i = 0; i < tables.Balls.size(); ++i) {
        sum += tables.Balls[i][7];
        means[i] = double(sum) / double(i + 1);
    }
    return means;
}

BlueChartSeries ComputeBlueTab(const DrawTables& tables, int start, int end, int divisor, int gridWidth, GridModel& grid)
{
    BlueChartSeries c;
    c.k = line(QStringLiteral("蓝球"), kBlue);
    c.kMean = line(QStringLiteral("K"), kGreen);
    c.yl = line(QStringLiteral("遗漏值"), kBlue);
    c.ylMean = line(QStringLiteral("平均"), kGreen);
    c.r4 = line(QString(), kBlue);
    c.a4 = line(QString(), kBlue);
    c.prime = line(QString(), kBlue);
    c.bs = line(QString(), kBlue);
    c.oe = line(QString(), kBlue);

    // Held until the function returns, so it spans the early return as well as the whole filling
    // of the grid.
    GridModel::UpdateGuard batch(grid);
    grid.clearCells();
    const int n = tables.drawCount();
    if (end < start)
        std::swap(start, end);
    // Swapping first means that testing start against 0 and end against n covers both bounds.
    // BallYL must hold one row more than there are draws, otherwise the omissions cannot be looked
    // up. Past this check s is at least 1, so the divisions by s and by row are sound.
    if (n == 0 || start < 0 || end >= n || static_cast<int>(tables.BallYL.size()) != n + 1) {
        grid.setSize(0, 0);
        return c;
    }
    const int s = end - start + 1;
    // One title row, s draw rows and nine statistics rows: with 30 draws, rows 1 to 30 hold draws
    // and rows 31 to 39 the statistics.
    grid.setSize(s + 10, 10);
    grid.setFixedRows(1);
    grid.setFixedCols(1);
    grid.setTitleRow(true);
    const int width = static_cast<int>(std::lround((gridWidth - 40) / 10.0));
    static const char* titles[10] = {"期号", "蓝球", "平均值", "差值", "奇偶", "大小", "余数", "区间", "是否质数", "遗漏值"};
    for (int col = 0; col < 10; ++col) {
        grid.setColumnTitle(col, QString::fromUtf8(titles[col]));
        grid.setColumnWidth(col, col == 0 ? 55 : std::max(20, width));
        grid.setColumnAlignment(col, Qt::AlignCenter);
        grid.setColumnColor(col, col % 2 == 1 ? QColor(251, 253, 227) : QColor(247, 251, 200));
    }

    // Means to date by prefix sums: the sum of the blues before the range, then running on.
    long long before = 0;
    for (int i = 0; i < start; ++i)
        before += tables.Balls[static_cast<size_t>(i)][7];
    long long prefix = before;
    int odd = 0, even = 0, big = 0, small = 0, primes = 0;
    std::array<int, 4> rem{}, zone{};
    // Indexed by the ball number itself, so slot 0 stays unused.
    std::array<int, 17> blues{};
    long long blueSum = 0, omissionSum = 0;
    // Affects the remainder chart only; the grid's remainder column and the rem counts stay at
    // division by 4 whatever divisor is chosen.
    const int d = divisor > 0 ? divisor : 4;
    for (int k = 0; k < s; ++k) {
        const int i = start + k;
        const int row = k + 1;
        const BallRow& draw = tables.Balls[static_cast<size_t>(i)];
        const int t = draw[0], b = draw[7];
        // The omissions of blues 1 to 16 lie in columns 67 to 82 of the row; a blue outside that
        // range counts as 0 rather than reading another column.
        const int o = b >= 1 && b <= 16 ? tables.BallYL[static_cast<size_t>(i)][static_cast<size_t>(66 + b)] : 0;
        const QString label = QString::number(t);
        omissionSum += o;
        blueSum += b;
        if (b >= 1 && b <= 16)
            ++blues[static_cast<size_t>(b)];
        prefix += b;
        // Divides by the draw's position in the whole table, so this mean reaches back to the
        // first draw. The means on the charts divide by row and start afresh at the beginning of
        // the range.
        const double a = double(prefix) / double(i + 1);
        c.yl.add(k, o, label, kBlue);
        c.ylMean.add(k, double(omissionSum) / row);
        grid.setCell(row, 0, t);
        grid.setCell(row, 1, b);
        grid.setCell(row, 2, formatFixed(a, 2));
        grid.setCell(row, 3, formatFixed(b - a, 2));
        grid.setCell(row, 4, b % 2 ? QStringLiteral("奇") : QStringLiteral("偶"));
        grid.setCell(row, 5, b >= 9 ? QStringLiteral("大") : QStringLiteral("小"));
        grid.setCell(row, 6, b % 4);
        grid.setCell(row, 7, BlueZone(b));
        grid.setCell(row, 8, bluePrime(b) ? QStringLiteral("是") : QStringLiteral("否"));
        grid.setCell(row, 9, o);
        c.k.add(k, b, label, kBlue);
        c.kMean.add(k, double(blueSum) / row);
        c.bs.add(k, b >= 9 ? 1 : 0, label, kBlue);
        c.oe.add(k, b % 2, label, kBlue);
        c.r4.add(k, b % d, label, kBlue);
        c.prime.add(k, bluePrime(b) ? 1 : 0, label, kBlue);
        c.a4.add(k, BlueZone(b), label, kBlue);
        (b % 2 ? odd : even) += 1;
        (b >= 9 ? big : small) += 1;
        primes += bluePrime(b) ? 1 : 0;
        ++rem[static_cast<size_t>(b % 4)];
        ++zone[static_cast<size_t>(BlueZone(b) - 1)];
    }

    const int m = s + 1;
    auto share = [s](int count) { return formatFixed(double(count) / s, 3); };
    for (int j = 0; j < 4; ++j) {
        grid.setCell(m + j, 3, QStringLiteral("余数[%1]：%2").arg(j).arg(rem[static_cast<size_t>(j)]));
        grid.setCell(m + j, 4, QStringLiteral("占：") + share(rem[static_cast<size_t>(j)]));
        grid.setCell(m + j, 5, QStringLiteral("区间[%1]：%2").arg(j + 1).arg(zone[static_cast<size_t>(j)]));
        grid.setCell(m + j, 6, QStringLiteral("占：") + share(zone[static_cast<size_t>(j)]));
    }
    grid.setCell(m, 0, QStringLiteral(" 统　计"));
    grid.setCell(m, 1, QStringLiteral("期数："));
    grid.setCell(m, 2, s);
    grid.setCell(m, 7, QStringLiteral("质数："));
    grid.setCell(m, 8, primes);
    grid.setCell(m + 1, 1, QStringLiteral("奇：%1").arg(odd));
    grid.setCell(m + 1, 2, QStringLiteral("小：%1").arg(small));
    grid.setCell(m + 1, 7, QStringLiteral("非质数："));
    grid.setCell(m + 1, 8, s - primes);
    grid.setCell(m + 2, 1, QStringLiteral("偶：%1").arg(even));
    grid.setCell(m + 2, 2, QStringLiteral("大：%1").arg(big));
    grid.setCell(m + 2, 7, QStringLiteral("质数差："));
    grid.setCell(m + 2, 8, primes - (s - primes));
    grid.setCell(m + 3, 1, QStringLiteral("奇偶差：%1").arg(odd - even));
    grid.setCell(m + 3, 2, QStringLiteral("大小差：%1").arg(big - small));
    grid.setCell(m + 3, 7, QStringLiteral("平均遗漏："));
    grid.setCell(m + 3, 8, formatFixed(double(omissionSum) / s, 2));
    grid.setCell(m + 4, 1, QStringLiteral("蓝球概率"));
    for (int b = 1; b <= 16; ++b) {
        // Four balls per row, each taking a count cell and a share cell. Ball 6 goes to row m + 6,
        // columns 3 and 4; ball 16 to row m + 8, columns 7 and 8, the last row of the grid.
        const int row = m + 5 + (b - 1) / 4;
        const int col = 2 * ((b - 1) % 4) + 1;
        grid.setCell(row, col, QStringLiteral("蓝球[%1]:%2").arg(b).arg(blues[static_cast<size_t>(b)]));
        grid.setCell(row, col + 1, QStringLiteral("占：") + share(blues[static_cast<size_t>(b)]));
    }
    return c;
}

SeriesData BlueRemainderSeries(const SeriesData& blue, int divisor)
{
    SeriesData r = line(QString(), kBlue);
    for (size_t j = 0; j < blue.points.size(); ++j) {
        const int v = static_cast<int>(blue.points[j].y);
        // A divisor of 0 or less yields 0 for each point, unlike ComputeBlueTab, which falls back
        // to 4.
        r.add(static_cast<double>(j + 1), divisor > 0 ? v % divisor : 0, blue.points[j].label, kBlue);
    }
    return r;
}
