#pragma once
// The plain data of a chart: series of points with their X and Y values, labels and colours.
// The chart logic of every window (detail chart kinds, trend tab, blue-ball tab, the integer
// series window) fills these; ChartBox (charts/ChartBox.h) shows them. No widgets here, so the
// tests read the series exactly as a window would draw them.
#include <QColor>
#include <QString>
#include <vector>

enum class SeriesKind { Line, Bar, Pie, Point };

struct ChartPoint {
    double x = 0;
    double y = 0;
    QString label;       // issue number of a line point, category text of a bar, slice text of a pie
    QColor color;        // invalid: the series colour
};

struct SeriesData {
    SeriesKind kind = SeriesKind::Line;
    QString title;
    QColor color;        // invalid: the chart's automatic colour
    int lineWidth = 1;
    int pointSize = 2;   // 0: no point markers
    bool marks = false;  // value marks shown
    bool active = true;  // an inactive series is kept but not drawn
    bool shaded = false; // bars: the shaded "3D" look of the 3D check boxes
    std::vector<ChartPoint> points;

    void add(double x, double y, const QString& label = QString(), const QColor& c = QColor())
    {
        points.push_back(ChartPoint{x, y, label, c});
    }
};
