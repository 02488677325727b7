#pragma once
// ChartBox: the one chart widget of the charts folder, a thin layer on Qt Charts that shows
// SeriesData (line, bar, pie and point series with per-point colours and labels), value marks
// on and off, issue labels on the bottom axis, manual axis ranges, title lines, a hover hint
// and a double-click signal.
//
// Line and point series keep every point in the SeriesData; only the points inside the
// bottom axis range (plus one on each side) are handed to Qt Charts, so paging through
// thousands of draws changes the range, not the data, and marks are drawn only for what is
// in sight. GUI thread only.
#include "charts/ChartSeries.h"

#include <QChartView>
#include <QStringList>
#include <optional>
#include <vector>

class QAbstractSeries;
class QCategoryAxis;
class QValueAxis;

class ChartBox : public QChartView {
    Q_OBJECT
public:
    explicit ChartBox(QWidget* parent = nullptr);

    // Replaces every series (and draws them).
    void setSeries(std::vector<SeriesData> series);
    const std::vector<SeriesData>& series() const { return data_; }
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

protected:
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void rebuild();
    void refreshVisible();
    void fillXY(int i);
    void updateBottomLabels(double lo, double hi);
    void fitTitle();
    void placeLabels(const std::vector<std::pair<double, QString>>& items, double from, double to);

    // What an XY series last handed to Qt Charts: its slice of points, the bottom axis shift,
    // the pixel columns it was thinned to (-1: not thinned) and whether markers and marks show.
    struct XYShown {
        size_t from = 0, to = 0;
        double shift = 0;
        int columns = -2;   // -2: nothing handed over yet
        bool roomy = false;
        bool operator==(const XYShown&) const = default;
    };

    std::vector<SeriesData> data_;
    std::vector<QAbstractSeries*> shown_;   // one per data_ entry
    std::vector<XYShown> shownXY_;          // one per data_ entry
    std::vector<std::pair<QString, double>> shownLabels_;              // the bottom axis's categories
    std::optional<std::pair<double, double>> shownLabelRange_;         // and its range
    QStringList title_;
    std::optional<std::pair<double, double>> xRange_;
    std::optional<std::pair<double, double>> yRange_;
    double yStep_ = 0;
    int titlePixels_ = 16;
    QString yTitle_;
    QStringList barLabels_;
    QValueAxis* axisY_ = nullptr;
    QValueAxis* axisXValue_ = nullptr;
    QCategoryAxis* axisXIssue_ = nullptr;
};
