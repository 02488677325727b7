#pragma once
// ChartBox: the one chart widget of the charts folder. It shows SeriesData (line, bar, pie and
// point series with per-point colours and labels), value marks on and off, issue labels on the
// bottom axis, manual axis ranges, title lines, a hover hint and a double-click signal.
//
// The chart itself is drawn by the chart module (draws/ChartModule.h, loaded with the first
// chart): ChartBox holds the module's chart as its only child and forwards to it. Line and point
// series keep every point in the SeriesData; only the points inside the bottom axis range (plus
// one on each side) are handed to Qt Charts, so paging through thousands of draws changes the
// range, not the data. Where the module cannot be loaded the chart's place says so and the box
// keeps its series and ranges, so the window works on. GUI thread only.
#include "charts/ChartSeries.h"
#include "draws/ChartHolder.h"

#include <QStringList>
#include <optional>
#include <vector>

class ChartBox : public ChartHolder {
    Q_OBJECT
public:
    explicit ChartBox(QWidget* parent = nullptr);

    // Replaces every series (and draws them).
    void setSeries(std::vector<SeriesData> series);
    const std::vector<SeriesData>& series() const;
    // Series i, replaced and redrawn alone (appended when i is the next index).
    void setSeriesAt(int i, SeriesData s);
    void clear() { setSeries({}); }

    void setTitleLines(const QStringList& lines);
    QStringList titleLines() const { return title_; }
    void setTitleFont(int pixelSize, bool bold);

    // Manual bottom axis range; resetXRange() goes back to the points' own extent.
    void setXRange(double lo, double hi);
    void resetXRange();
    double xMin() const;
    double xMax() const;
    // Manual left axis range (and tick step, 0: automatic), or automatic.
    void setYRange(double lo, double hi, double step = 0);
    void resetYRange();
    void setYTitle(const QString& text);

    void setMarksVisible(int series, bool on);
    void setSeriesActive(int series, bool on);
    // The hint shown while the mouse rests on the chart.
    void setHoverHint(const QString& text) { setToolTip(text); }

signals:
    void doubleClicked();

private:
    // The module's chart, sized as this box first; nullptr where the module cannot be loaded.
    SeriesChart* view();

    SeriesChart* chart_ = nullptr;
    QStringList title_;
    // Without the module: the series and the bottom axis range, kept here.
    std::vector<SeriesData> data_;
    std::optional<std::pair<double, double>> xRange_;
};
