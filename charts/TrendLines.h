#pragma once
// The logic of the trend tab 号码趋势: the value of one ball position over the whole history
// and one attribute of it (big/small, odd/even, prime, omission, amplitude, remainder, zone),
// the paging of both charts through the history, the running mean of the visible window and
// the hint texts of the remainder and zone boxes. Plain data in, series out; no widgets.
#include "charts/ChartSeries.h"
#include "draws/DrawTables.h"

#include <QString>

struct TrendChoice {
    int column = 1;    // 1..6 the red at that stored position, 7 the blue
    int item = 0;      // RadioG_Lines: 0 大小, 1 奇偶, 2 质数, 3 遗漏, 4 振幅, 5 余数, 6 区间
    int divisor = 6;   // CB_LineR
    int zones = 3;     // CB_LineA
};

struct TrendResult {
    SeriesData values;   // CT_Lines series 0: (i + 1, v), labelled with the issue, red
    SeriesData attr;     // CT_LinesA series 0: (i + 1, a), blue
    QString title;       // e.g. 红球一－大小趋势分析
    QString zoneHint;    // the new hint of CB_LineA (only for 区间 of a red; else empty)
};

// itemCaption: the chosen item's caption, columnCaption: the text of CB_Lines.
TrendResult ComputeTrendLines(const DrawTables& tables, const TrendChoice& choice, const QString& columnCaption,
                              const QString& itemCaption);

// Paging of N points in windows of c points (c = N for "All").
struct TrendPaging {
    int lo = 1, hi = 0;        // the visible window, x from lo to hi
    int scrollMax = 1;         // ScrollBar1: minimum 1, this maximum, position at the maximum
    bool scrollEnabled = false;
};
TrendPaging TrendPage(int n, int c);
// The window at scroll position p (c < n), else the whole history.
TrendPaging TrendWindowAt(int n, int c, int p);

// The running mean of the values in the window a..b: (x, sum / count) for x = a..b.
SeriesData TrendAverage(const SeriesData& values, int a, int b);

// "1:1-11,2:12-22,3:23-33" for z = 3 over 33 numbers.
QString TrendZoneHint(int numbers, int zones);
// The remainder classes of 1..numbers by d: "0:6 12 18 24 30  1:1 7 ..." trimmed.
QString TrendRemainderClasses(int numbers, int d);
