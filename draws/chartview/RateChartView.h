#pragma once
// RateChartView: the module's bar chart of 号码概率 (one set of bars with their value marks on a
// category axis and a value axis), kept as a picture between paints (CachedChartView).
#include "draws/ChartModule.h"
#include "draws/chartview/CachedChartView.h"

class QBarCategoryAxis;
class QBarSeries;
class QBarSet;
class QValueAxis;

class RateChartView final : public CachedChartView, public RateChart {
public:
    explicit RateChartView(QWidget* parent = nullptr);

    QWidget* widget() override { return this; }
    void setBars(const QStringList& categories, const std::vector<double>& values, double top) override;
    void setLook(const QColor& colour, bool shaded) override;
    void setTitle(const QString& title) override;
    void setValuesVisible(bool on) override;
    void setLegendVisible(bool on) override;

private:
    void fitValueLabels();
    static constexpr qreal kValueGap = 4;   // pixels between neighbouring upright values

    QBarSeries* series_ = nullptr;
    QBarSet* set_ = nullptr;
    QBarCategoryAxis* axisX_ = nullptr;
    QValueAxis* axisY_ = nullptr;
};
