#include "draws/chartview/RateChartView.h"

#include "draws/chartview/BarLook.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QLegend>
#include <QValueAxis>

RateChartView::RateChartView(QWidget* parent) : CachedChartView(new QChart, parent)
{
    QChart* c = chart();
    series_ = new QBarSeries(c);
    set_ = new QBarSet(QStringLiteral("出现次数"));
    series_->append(set_);
    series_->setLabelsVisible(true);
    series_->setLabelsFormat(QStringLiteral("@value"));
    set_->setLabelColor(Qt::black);
    series_->setLabelsPosition(QAbstractBarSeries::LabelsOutsideEnd);
    series_->setBarWidth(0.7);
    c->addSeries(series_);
    axisX_ = new QBarCategoryAxis(c);
    axisX_->setTruncateLabels(false);   // "10" .. "33" stay readable on a 1024-pixel screen
    axisY_ = new QValueAxis(c);
    axisY_->setLabelFormat(QStringLiteral("%d"));
    c->addAxis(axisX_, Qt::AlignBottom);
    c->addAxis(axisY_, Qt::AlignLeft);
    series_->attachAxis(axisX_);
    series_->attachAxis(axisY_);
    c->legend()->setVisible(false);
    setRenderHint(QPainter::Antialiasing);
}

void RateChartView::setBars(const QStringList& categories, const std::vector<double>& values, double top)
{
    set_->remove(0, set_->count());
    axisX_->clear();
    axisX_->append(categories);
    set_->append(QList<qreal>(values.begin(), values.end()));
    axisY_->setRange(0, top);
    axisY_->applyNiceNumbers();
}

void RateChartView::setLook(const QColor& colour, bool shaded)
{
    ApplyBarLook(set_, colour, shaded);
    chart()->setDropShadowEnabled(shaded);
}

void RateChartView::setTitle(const QString& title)
{
    chart()->setTitle(title);
}

void RateChartView::setValuesVisible(bool on)
{
    series_->setLabelsVisible(on);
}

void RateChartView::setLegendVisible(bool on)
{
    chart()->legend()->setVisible(on);
}
