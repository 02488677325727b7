/*
 * Each setter goes through view(), which refits the held chart to the box before the call is
 * passed on. When there is no chart, the series and the bottom axis range land in the box's own
 * fields instead, and settings with no field there are dropped. The const readers skip view() and
 * test chart_ directly, so reading never triggers a resize.
 */
#include "charts/ChartBox.h"

ChartBox::ChartBox(QWidget* parent) : ChartHolder(parent)
{
    // chart_ is set once, here, so a box stays on the same path, chart or own fields, for its
    // whole life.
    chart_ = holdChart<SeriesChart>(kNewSeriesChart);
    if (chart_)
        chart_->onDoubleClick([this] { emit doubleClicked(); });
}

SeriesChart* ChartBox::view()
{
    fitHeld();
    return chart_;
}

void ChartBox::setSeries(std::vector<SeriesData> series)
{
    if (SeriesChart* c = view())
        c->setSeries(std::move(series));
    else
        data_ = std::move(series);
}

const std::vector<SeriesData>& ChartBox::series() const
{
    return chart_ ? chart_->series() : data_;
}

void ChartBox::setSeriesAt(int i, SeriesData s)
{
    // Without the chart, two stored series accept index 0 or 1 as a replacement and 2 as an
    // append; 3 or -1 is ignored.
    if (SeriesChart* c = view())
        c->setSeriesAt(i, std::move(s));
    else if (i == static_cast<int>(data_.size()))
        data_.push_back(std::move(s));
    else if (i >= 0 && i < static_cast<int>(data_.size()))
        data_[static_cast<size_t>(i)] = std::move(s);
}

void ChartBox::setTitleLines(const QStringList& lines)
{
    // Kept on both paths, because titleLines() answers from title_ and not from the chart.
    title_ = lines;
    if (SeriesChart* c = view())
        c->setTitleLines(lines);
}

void ChartBox::setTitleFont(int pixelSize, bool bold)
{
    if (SeriesChart* c = view())
        c->setTitleFont(pixelSize, bold);
}

void ChartBox::setXRange(double lo, double hi)
{
    xRange_ = std::make_pair(lo, hi);
    if (SeriesChart* c = view())
        c->setXRange(lo, hi);
}

void ChartBox::resetXRange()
{
    xRange_.reset();
    if (SeriesChart* c = view())
        c->resetXRange();
}

double ChartBox::xMin() const
{
    if (chart_)
        return chart_->xMin();
    // A manual range wins; otherwise the extent is worked out from the stored points.
    return xRange_ ? xRange_->first : SeriesXExtent(data_).first;
}

double ChartBox::xMax() const
{
    if (chart_)
        return chart_->xMax();
    return xRange_ ? xRange_->second : SeriesXExtent(data_).second;
}

void ChartBox::setYRange(double lo, double hi, double step)
{
    if (SeriesChart* c = view())
        c->setYRange(lo, hi, step);
}

void ChartBox::resetYRange()
{
    if (SeriesChart* c = view())
        c->resetYRange();
}

void ChartBox::setYTitle(const QString& text)
{
    if (SeriesChart* c = view())
        c->setYTitle(text);
}

void ChartBox::setMarksVisible(int series, bool on)
{
    if (SeriesChart* c = view())
        c->setMarksVisible(series, on);
    else if (series >= 0 && series < static_cast<int>(data_.size()))
        data_[static_cast<size_t>(series)].marks = on;
}

void ChartBox::setSeriesActive(int series, bool on)
{
    if (SeriesChart* c = view())
        c->setSeriesActive(series, on);
    else if (series >= 0 && series < static_cast<int>(data_.size()))
        data_[static_cast<size_t>(series)].active = on;
}
