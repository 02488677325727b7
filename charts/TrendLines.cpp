/*
 * Turns stored draws into the two point series of a trend chart and works out its visible range,
 * average line and hint texts. Both series share x, the draw index plus 1; TrendPage and
 * TrendWindowAt pick a range lo .. hi on it, and TrendAverage reads the values over such a range.
 * Chart and hint both take zones from GetAreaNo, so they agree.
 */
#include "charts/TrendLines.h"

#include "draws/Metrics.h"

#include <algorithm>

namespace {
bool isSmallPrime(int v)
{
    static const int primes[] = {2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31};
    return std::find(std::begin(primes), std::end(primes), v) != std::end(primes);
}
} // namespace

TrendResult ComputeTrendLines(const DrawTables& tables, const TrendChoice& choice, const QString& columnCaption,
                              const QString& itemCaption)
{
    TrendResult r;
    r.title = columnCaption + QStringLiteral("－") + itemCaption + QStringLiteral("趋势分析");
    r.values.color = QColor(255, 0, 0);
    r.values.lineWidth = 2;
    r.values.pointSize = 3;
    r.values.title = QStringLiteral("Red1");
    r.attr.color = QColor(0, 0, 255);
    r.attr.lineWidth = 2;
    r.attr.pointSize = 3;
    r.attr.title = QStringLiteral("Red1");
    // Column 0 is the issue used as label, so a ball column lies in 1 .. 7.
    const int k = std::clamp(choice.column, 1, 7);
    const bool blue = k == 7;
    const int n = tables.drawCount();
    // Without exactly one row more than there are draws, item 3 gives 0 instead of reading BallYL.
    const bool stateOk = static_cast<int>(tables.BallYL.size()) == n + 1;
    r.values.points.reserve(static_cast<size_t>(n));
    r.attr.points.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        const BallRow& b = tables.Balls[static_cast<size_t>(i)];
        const int v = b[static_cast<size_t>(k)];
        const QString label = QString::number(b[0]);
        r.values.add(i + 1, v, label, QColor(255, 0, 0));
        int a = 0;
        switch (choice.item) {
        case 0: a = v >= (blue ? 9 : 17) ? 1 : 0; break;
        case 1: a = v % 2 != 0 ? 1 : 0; break;
        case 2: a = isSmallPrime(v) ? 1 : 0; break;
        case 3: {
            // Blue 5 reads column 71; the test on v keeps an odd number out of the other colour's
            // columns.
            const int col = blue ? 66 + v : v;
            a = stateOk && col >= 1 && col < 99 && (blue ? v >= 1 && v <= 16 : v >= 1 && v <= 33)
                    ? tables.BallYL[static_cast<size_t>(i)][static_cast<size_t>(col)]
                    : 0;
            break;
        }
        case 4: a = i == 0 ? 0 : std::abs(v - tables.Balls[static_cast<size_t>(i - 1)][static_cast<size_t>(k)]); break;
        case 5: a = choice.divisor > 0 ? v % choice.divisor : 0; break;
        case 6: a = GetAreaNo(blue ? 16 : 33, v, choice.zones); break;
        default: break;
        }
        r.attr.add(i + 1, a, label, QColor(0, 0, 255));
    }
    if (choice.item == 6 && !blue)
        r.zoneHint = TrendZoneHint(33, choice.zones);
    return r;
}

TrendPaging TrendPage(int n, int c)
{
    TrendPaging p;
    if (c < n) {
        // The newest c points: n = 100 and c = 30 give 71 .. 100, and 71 is also the last start
        // with a full page.
        p.lo = n - c + 1;
        p.hi = n;
        p.scrollMax = n - c + 1;
        p.scrollEnabled = true;
    } else {
        p.lo = 1;
        p.hi = n;
        p.scrollMax = 1;
        p.scrollEnabled = false;
    }
    return p;
}

TrendPaging TrendWindowAt(int n, int c, int pos)
{
    TrendPaging p = TrendPage(n, c);
    if (c < n) {
        pos = std::clamp(pos, 1, p.scrollMax);
        p.lo = pos;
        p.hi = pos + c - 1;
    }
    return p;
}

SeriesData TrendAverage(const SeriesData& values, int a, int b)
{
    SeriesData avg;
    avg.title = QStringLiteral("Red2");
    avg.color = QColor(0, 140, 0);
    avg.lineWidth = 2;
    avg.pointSize = 2;
    if (b < a)
        return avg;
    double sum = 0;
    int count = 0;
    // A running mean from a, not a moving window: 4, 8, 6 give 4, 6, 6. An x without a point
    // counts as 0.
    for (int x = a; x <= b; ++x) {
        const int idx = x - 1;
        if (idx >= 0 && idx < static_cast<int>(values.points.size()))
            sum += values.points[static_cast<size_t>(idx)].y;
        ++count;
        avg.add(x, sum / count);
    }
    return avg;
}

QString TrendZoneHint(int numbers, int zones)
{
    QStringList parts;
    int zone = 0, from = 0;
    // Runs one step past the last number, where zone -1 closes the range still open.
    for (int v = 1; v <= numbers + 1; ++v) {
        const int z = v <= numbers ? GetAreaNo(numbers, v, zones) : -1;
        if (z != zone) {
            if (zone > 0)
                parts << QString::number(zone) + QLatin1Char(':') + QString::number(from) + QLatin1Char('-') +
                             QString::number(v - 1);
            zone = z;
            from = v;
        }
    }
    return parts.join(QLatin1Char(','));
}

QString TrendRemainderClasses(int numbers, int d)
{
    if (d <= 0)
        return QString();
    std::vector<QString> lists(static_cast<size_t>(d));
    for (int v = 1; v <= numbers; ++v)
        lists[static_cast<size_t>(v % d)] += QLatin1Char(' ') + QString::number(v);
    QString text;
    // mid(1) drops the leading space; numbers = 7 and d = 3 give "0:3 6  1:1 4 7  2:2 5".
    for (int r = 0; r < d; ++r)
        text += QString::number(r) + QLatin1Char(':') + lists[static_cast<size_t>(r)].mid(1) + QStringLiteral("  ");
    return text.trimmed();
}
