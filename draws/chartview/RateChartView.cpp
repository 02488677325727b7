#include "draws/chartview/RateChartView.h"

#include "draws/chartview/BarLook.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QFontMetricsF>
#include <QLegend>
#include <QValueAxis>
#include <algorithm>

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
    // The bars' room changes with the plot area (the view's size, a title or legend shown).
    connect(c, &QChart::plotAreaChanged, this, [this] { fitValueLabels(); });
}

void RateChartView::fitValueLabels()
{
    // A value mark stands upright above its bar while the widest fits the room of one bar (with
    // a gap to its neighbours), and on its side otherwise, so that neighbouring values never run
    // together ("630630").
    const int bars = set_->count();
    const qreal room = bars > 0 ? chart()->plotArea().width() / bars : 0;
    if (room <= 0)
        return;
    const QFontMetricsF metrics(set_->labelFont());
    qreal widest = 0;
    for (int i = 0; i < bars; ++i)
        widest = std::max(widest, metrics.horizontalAdvance(QString::number(set_->at(i))));
    const qreal angle = widest + kValueGap > room ? -90 : 0;
    if (series_->labelsAngle() != angle)
        series_->setLabelsAngle(angle);
}

void RateChartView::setBars(const QStringList& categories, const std::vector<double>& values, double top)
{
    set_->remove(0, set_->count());
    axisX_->clear();
    axisX_->append(categories);
    set_->append(QList<qreal>(values.begin(), values.end()));
    axisY_->setRange(0, top);
    axisY_->applyNiceNumbers();
    fitValueLabels();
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
