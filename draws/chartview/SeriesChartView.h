#pragma once
// SeriesChartView: the module's chart of SeriesData (charts/ChartBox holds it), a thin layer on
// Qt Charts that shows line, bar, pie and point series with per-point colours and labels, value
// marks on and off, issue labels on the bottom axis, manual axis ranges, title lines and a
// double-click callback.
//
// Line and point series keep every point in the SeriesData; only the points inside the
// bottom axis range (plus one on each side) are handed to Qt Charts, so paging through
// thousands of draws changes the range, not the data, and marks are drawn only for what is
// in sight. GUI thread only.
#include "draws/ChartModule.h"

#include <QChartView>
#include <QStringList>
#include <optional>
#include <vector>

class QAbstractSeries;
class QCategoryAxis;
class QValueAxis;

class SeriesChartView final : public QChartView, public SeriesChart {
public:
    explicit SeriesChartView(QWidget* parent = nullptr);

    QWidget* widget() override { return this; }
    void setSeries(std::vector<SeriesData> series) override;
    const std::vector<SeriesData>& series() const override { return data_; }
    void setSeriesAt(int i, SeriesData s) override;
    void setTitleLines(const QStringList& lines) override;
    void setTitleFont(int pixelSize, bool bold) override;
    void setXRange(double lo, double hi) override;
    void resetXRange() override;
    double xMin() const override;
    double xMax() const override;
    void setYRange(double lo, double hi, double step) override;
    void resetYRange() override;
    void setYTitle(const QString& text) override;
    void setMarksVisible(int series, bool on) override;
    void setSeriesActive(int series, bool on) override;
    void onDoubleClick(std::function<void()> run) override { onDoubleClick_ = std::move(run); }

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
    std::function<void()> onDoubleClick_;
};
