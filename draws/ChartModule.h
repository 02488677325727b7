#pragma once
// The chart module, libcorvane_chartview.so (sources in draws/chartview/): every chart of the
// program drawn by Qt Charts. The module is loaded the first time a chart is made, so Qt Charts
// and the OpenGL libraries it pulls in are not loaded at start. What crosses between the program
// and the module is this header alone: the plain data of a chart, two pure virtual charts and the
// module's two entry points. No Qt Charts type and no class with signals of ours crosses; the
// rest of the program sees widgets of its own (charts/ChartBox, the chart of 号码概率) that hold
// the module's chart as their only child and forward to it.
#include <QColor>
#include <QString>
#include <QStringList>
class QWidget;
#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

// --- the plain data of a chart ------------------------------------------------------------------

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

// The x extent of the line and point series (each sorted by x): {lowest, highest}, {0, 0} when
// they hold no point.
inline std::pair<double, double> SeriesXExtent(const std::vector<SeriesData>& series)
{
    std::pair<double, double> extent{0, 0};
    bool any = false;
    for (const SeriesData& s : series)
        if ((s.kind == SeriesKind::Line || s.kind == SeriesKind::Point) && !s.points.empty()) {
            extent.first = any ? std::min(extent.first, s.points.front().x) : s.points.front().x;
            extent.second = any ? std::max(extent.second, s.points.back().x) : s.points.back().x;
            any = true;
        }
    return extent;
}

// --- the module's charts -------------------------------------------------------------------------
// Each is a widget of the module (widget()), owned by the Qt parent it was made with and deleted
// with it. GUI thread only.

// A chart of SeriesData (what charts/ChartBox shows; the meaning of each call is told there).
class SeriesChart {
public:
    virtual QWidget* widget() = 0;
    virtual void setSeries(std::vector<SeriesData> series) = 0;
    virtual const std::vector<SeriesData>& series() const = 0;
    virtual void setSeriesAt(int i, SeriesData s) = 0;
    virtual void setTitleLines(const QStringList& lines) = 0;
    virtual void setTitleFont(int pixelSize, bool bold) = 0;
    virtual void setXRange(double lo, double hi) = 0;
    virtual void resetXRange() = 0;
    virtual double xMin() const = 0;
    virtual double xMax() const = 0;
    virtual void setYRange(double lo, double hi, double step) = 0;
    virtual void resetYRange() = 0;
    virtual void setYTitle(const QString& text) = 0;
    virtual void setMarksVisible(int series, bool on) = 0;
    virtual void setSeriesActive(int series, bool on) = 0;
    // Run after each double click on the chart.
    virtual void onDoubleClick(std::function<void()> run) = 0;

protected:
    ~SeriesChart() = default;
};

// The bar chart of 号码概率: one set of bars with their value marks, kept as a picture between
// paints (shown again it copies the picture; anything changed draws it anew).
class RateChart {
public:
    virtual QWidget* widget() = 0;
    // The bars in their order: category texts and values; the value axis runs from 0 to a nice
    // number at or above `top`.
    virtual void setBars(const QStringList& categories, const std::vector<double>& values, double top) = 0;
    // The bars' colour; shaded: the 3D look (bars shaded like a lit column, a drop shadow).
    virtual void setLook(const QColor& colour, bool shaded) = 0;
    virtual void setTitle(const QString& title) = 0;
    virtual void setValuesVisible(bool on) = 0;
    virtual void setLegendVisible(bool on) = 0;

protected:
    ~RateChart() = default;
};

// The module's entry points (extern "C" in the module).
using NewSeriesChartFn = SeriesChart* (*)(QWidget* parent);
using NewRateChartFn = RateChart* (*)(QWidget* parent);
inline constexpr const char* kChartModule = "chartview";
inline constexpr const char* kNewSeriesChart = "corvane_new_series_chart";
inline constexpr const char* kNewRateChart = "corvane_new_rate_chart";
