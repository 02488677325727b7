/*
 * Draws line, point, bar and pie series from its own copy of the data, data_, and hands Qt Charts
 * only what the current view needs. A change of series goes through rebuild(), which remakes the
 * axes and series objects and ends in refreshVisible(). A change of range or size goes straight to
 * refreshVisible(), which refills the line and point series and then sets the axes and bottom
 * labels. shown_ and shownXY_ run parallel to data_, so one index serves all three. What was last
 * handed over is remembered, so that a refresh that changes nothing lays nothing out again.
 */
#include "draws/chartview/SeriesChartView.h"

#include "draws/chartview/BarLook.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QLineSeries>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPieSeries>
#include <QPieSlice>
#include <QScatterSeries>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

namespace {

// Whole values lose their decimals and others get two: 3.0 gives "3", 2.5 gives "2.50".
QString numberText(double v)
{
    return v == std::floor(v) ? QString::number(static_cast<long long>(v)) : QString::number(v, 'f', 2);
}

bool isXY(SeriesKind k) { return k == SeriesKind::Line || k == SeriesKind::Point; }

// The points of a sorted-by-x series whose x lies in [lo, hi], as a half-open index range.
std::pair<size_t, size_t> sliceOf(const std::vector<ChartPoint>& pts, double lo, double hi)
{
    // Both searches need points in ascending x. For x values 1, 2, 3, 5 and the range 2 to 4 the
    // result is [1, 3), the points at 2 and 3. When hi lies below lo, the max turns the result
    // into an empty range instead of a reversed one.
    auto b = std::lower_bound(pts.begin(), pts.end(), lo, [](const ChartPoint& p, double v) { return p.x < v; });
    auto e = std::upper_bound(pts.begin(), pts.end(), hi, [](double v, const ChartPoint& p) { return v < p.x; });
    return {static_cast<size_t>(b - pts.begin()), static_cast<size_t>(std::max(b, e) - pts.begin())};
}

} // namespace

SeriesChartView::SeriesChartView(QWidget* parent) : QChartView(new QChart, parent)
{
    chart()->legend()->hide();
    chart()->setBackgroundRoundness(0);
    chart()->setMargins(QMargins(4, 4, 4, 4));
    setRenderHint(QPainter::Antialiasing, false);
    setTitleFont(16, true);
}

void SeriesChartView::setTitleFont(int pixelSize, bool bold)
{
    QFont f = chart()->titleFont();
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    // Kept apart from the chart's font, because fitTitle may shrink that one. Each fit starts
    // again from this size, so the title grows back when the view gets wider.
    titlePixels_ = pixelSize;
    chart()->setTitleFont(f);
    fitTitle();
}

void SeriesChartView::setTitleLines(const QStringList& lines)
{
    title_ = lines;
    QStringList html;
    // The title is joined as HTML to get line breaks, so characters such as "<" in a line must be
    // escaped. title_ keeps the plain lines, which fitTitle measures.
    for (const QString& l : lines)
        html << l.toHtmlEscaped();
    chart()->setTitle(html.join(QStringLiteral("<br>")));
    fitTitle();
}

void SeriesChartView::fitTitle()
{
    // A long title shrinks (down to 11 pixels) rather than being cut off.
    QFont f = chart()->titleFont();
    f.setPixelSize(titlePixels_);
    // 24 pixels are kept free at the sides. The widest line decides the size for all lines, and at
    // 11 pixels the loop stops even if the title is still too wide.
    const int room = width() - 24;
    while (f.pixelSize() > 11) {
        const QFontMetrics fm(f);
        int widest = 0;
        for (const QString& l : title_)
            widest = std::max(widest, fm.horizontalAdvance(l));
        if (widest <= room)
            break;
        f.setPixelSize(f.pixelSize() - 1);
    }
    chart()->setTitleFont(f);
}

void SeriesChartView::setSeries(std::vector<SeriesData> series)
{
    data_ = std::move(series);
    rebuild();
}

void SeriesChartView::setSeriesAt(int i, SeriesData s)
{
    // An index equal to the size appends, so series can be set one after another from 0. An index
    // further out would leave a gap and is ignored.
    if (i < 0 || i > static_cast<int>(data_.size()))
        return;
    if (i == static_cast<int>(data_.size()))
        data_.push_back(std::move(s));
    else
        data_[static_cast<size_t>(i)] = std::move(s);
    rebuild();
}

void SeriesChartView::setMarksVisible(int i, bool on)
{
    if (i < 0 || i >= static_cast<int>(data_.size()))
        return;
    data_[static_cast<size_t>(i)].marks = on;
    QAbstractSeries* s = shown_[static_cast<size_t>(i)];
    if (qobject_cast<QXYSeries*>(s)) {
        // The remembered key does not hold the marks flag. Without this reset fillXY would find
        // the key unchanged and return before it applied the new setting.
        shownXY_[static_cast<size_t>(i)] = XYShown{};
        fillXY(i);
    }
    else if (auto* bar = qobject_cast<QBarSeries*>(s))
        bar->setLabelsVisible(on);
    else if (auto* pie = qobject_cast<QPieSeries*>(s))
        pie->setLabelsVisible(on);
}

void SeriesChartView::setSeriesActive(int i, bool on)
{
    if (i < 0 || i >= static_cast<int>(data_.size()))
        return;
    data_[static_cast<size_t>(i)].active = on;
    // The series is only hidden, not removed, so the indexes of the others stay valid.
    shown_[static_cast<size_t>(i)]->setVisible(on);
}

void SeriesChartView::setXRange(double lo, double hi)
{
    // Only the window changes, so the series and axes are kept and refilled rather than rebuilt.
    xRange_ = std::make_pair(lo, hi);
    refreshVisible();
}

void SeriesChartView::resetXRange()
{
    xRange_.reset();
    refreshVisible();
}

void SeriesChartView::setYRange(double lo, double hi, double step)
{
    yRange_ = std::make_pair(lo, hi);
    // A step of 0 or less sets the range but leaves the ticks as they are.
    yStep_ = step;
    refreshVisible();
}

void SeriesChartView::resetYRange()
{
    // With no range set, refreshVisible works out the Y axis from the data in sight.
    yRange_.reset();
    yStep_ = 0;
    refreshVisible();
}

void SeriesChartView::setYTitle(const QString& text)
{
    yTitle_ = text;
    // A pie chart has no Y axis. The text is kept in yTitle_, and rebuild() puts it on the next
    // axis it makes.
    if (axisY_)
        axisY_->setTitleText(text);
}

double SeriesChartView::xMin() const
{
    return xRange_ ? xRange_->first : SeriesXExtent(data_).first;
}

double SeriesChartView::xMax() const
{
    return xRange_ ? xRange_->second : SeriesXExtent(data_).second;
}

void SeriesChartView::rebuild()
{
    QChart* c = chart();
    // Removing the series also deletes them, so the pointers in shown_ are dead from here until
    // the vector is cleared below.
    c->removeAllSeries();
    // removeAxis hands ownership back to the caller, hence the delete. axes() returns a list of
    // its own, so removing while looping is fine.
    for (QAbstractAxis* a : c->axes())
        c->removeAxis(a), delete a;
    axisY_ = nullptr;
    axisXValue_ = nullptr;
    axisXIssue_ = nullptr;
    shown_.clear();
    // Empty keys, one for each series, make fillXY fill the new, still empty objects.
    shownXY_.assign(data_.size(), XYShown{});
    // The new bottom axis has no labels yet. If the old ones were still remembered, placeLabels
    // could take it as already labelled.
    shownLabels_.clear();
    shownLabelRange_.reset();

    // One pie series is enough to leave the chart without a Y axis, and without a bottom axis
    // unless there are bars.
    const bool pie = std::any_of(data_.begin(), data_.end(), [](const SeriesData& s) { return s.kind == SeriesKind::Pie; });
    const SeriesData* bars = nullptr;
    // The first bar series alone supplies the category texts.
    for (const SeriesData& s : data_)
        if (s.kind == SeriesKind::Bar) {
            bars = &s;
            break;
        }

    if (!pie) {
        axisY_ = new QValueAxis;
        axisY_->setLabelFormat(QStringLiteral("%g"));
        axisY_->setTitleText(yTitle_);
        QFont tf = axisY_->titleFont();
        tf.setPixelSize(10);
        tf.setBold(false);
        axisY_->setTitleFont(tf);
        c->addAxis(axisY_, Qt::AlignLeft);
    }
    barLabels_.clear();
    if (bars) {
        // Bars stand at 0 .. n - 1; their category texts are placed as many as fit.
        for (const ChartPoint& p : bars->points)
            barLabels_ << (p.label.isEmpty() ? numberText(p.x) : p.label);
        axisXIssue_ = new QCategoryAxis;
        axisXIssue_->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
        c->addAxis(axisXIssue_, Qt::AlignBottom);
    } else if (!pie) {
        // Only the first point of each line or point series is looked at: a label there selects
        // the axis with issue texts, otherwise the axis shows numbers.
        const bool labelled = std::any_of(data_.begin(), data_.end(), [](const SeriesData& s) {
            return isXY(s.kind) && !s.points.empty() && !s.points.front().label.isEmpty();
        });
        if (labelled) {
            axisXIssue_ = new QCategoryAxis;
            axisXIssue_->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
            c->addAxis(axisXIssue_, Qt::AlignBottom);
        } else {
            axisXValue_ = new QValueAxis;
            axisXValue_->setLabelFormat(QStringLiteral("%g"));
            c->addAxis(axisXValue_, Qt::AlignBottom);
        }
    }

    for (const SeriesData& s : data_) {
        QAbstractSeries* shown = nullptr;
        switch (s.kind) {
        case SeriesKind::Line:
        case SeriesKind::Point: {
            QXYSeries* xy = s.kind == SeriesKind::Line ? static_cast<QXYSeries*>(new QLineSeries)
                                                       : static_cast<QXYSeries*>(new QScatterSeries);
            QColor col = s.color;
            // A series without a colour of its own takes that of its first point. If that is
            // invalid too, the colour Qt Charts gives is kept.
            if (!col.isValid() && !s.points.empty())
                col = s.points.front().color;
            if (col.isValid())
                xy->setColor(col);
            if (auto* line = qobject_cast<QLineSeries*>(xy)) {
                QPen pen = line->pen();
                if (col.isValid())
                    pen.setColor(col);
                pen.setWidth(s.lineWidth);
                line->setPen(pen);
                line->setPointsVisible(s.pointSize > 0);
                if (s.pointSize > 0)
                    line->setMarkerSize(s.pointSize + 2);
            } else {
                // Point series get larger markers than lines: a pointSize of 3 gives 9 here and 5
                // on a line, and the size never falls below 4.
                static_cast<QScatterSeries*>(xy)->setMarkerSize(std::max(4, s.pointSize * 3));
            }
            xy->setPointLabelsFormat(QStringLiteral("@yPoint"));
            xy->setPointLabelsClipping(true);
            // Provisional, like the line width and markers above: fillXY sets it again once it
            // knows how many points are in sight.
            xy->setPointLabelsVisible(s.marks);
            shown = xy;
            break;
        }
        case SeriesKind::Bar: {
            auto* set = new QBarSet(s.title);
            QColor col = s.color.isValid() ? s.color : (s.points.empty() ? QColor(Qt::red) : s.points.front().color);
            if (!col.isValid())
                col = Qt::red;
            ApplyBarLook(set, col, s.shaded);
            // The shadow belongs to the whole chart, not to one series, so with several bar series
            // the last one's flag stands.
            chart()->setDropShadowEnabled(s.shaded);
            // The y values go in by position, which is why the bars stand at 0 .. n - 1 whatever x
            // their points have.
            for (const ChartPoint& p : s.points)
                *set << p.y;
            auto* bs = new QBarSeries;
            bs->append(set);
            bs->setLabelsVisible(s.marks);
            bs->setLabelsPosition(QAbstractBarSeries::LabelsOutsideEnd);
            shown = bs;
            break;
        }
        case SeriesKind::Pie: {
            auto* ps = new QPieSeries;
            for (const ChartPoint& p : s.points) {
                QPieSlice* slice = ps->append(p.label, p.y);
                if (p.color.isValid())
                    slice->setColor(p.color);
                slice->setLabelVisible(true);
            }
            shown = ps;
            break;
        }
        }
        // The series must be in the chart before axes can be attached to it.
        c->addSeries(shown);
        if (axisY_)
            shown->attachAxis(axisY_);
        if (axisXIssue_)
            shown->attachAxis(axisXIssue_);
        else if (axisXValue_)
            shown->attachAxis(axisXValue_);
        shown->setVisible(s.active);
        // Pushed in the order of data_, which is what lets one index address both.
        shown_.push_back(shown);
    }
    // Line and point series are still empty here and get their points from this call.
    refreshVisible();
}

void SeriesChartView::fillXY(int i)
{
    const SeriesData& s = data_[static_cast<size_t>(i)];
    auto* xy = qobject_cast<QXYSeries*>(shown_[static_cast<size_t>(i)]);
    if (!xy)
        return;
    // With bars in the chart, the bottom axis counts categories from 0.
    double shift = 0;
    for (const SeriesData& b : data_)
        if (b.kind == SeriesKind::Bar && !b.points.empty()) {
            // The first bar's x is taken off each point. With the first bar at x 2, a line point
            // at x 5 is drawn at 3, over the fourth bar.
            shift = b.points.front().x;
            break;
        }
    size_t from = 0, to = s.points.size();
    if (xRange_) {
        // One unit is added on each side, so that a line runs on to the edge of the plot instead
        // of stopping at the last point inside it. A window of 10 to 20 takes the points from 9 to
        // 21.
        auto [b, e] = sliceOf(s.points, xRange_->first + shift - 1, xRange_->second + shift + 1);
        from = b;
        to = e;
    }
    // Markers and marks closer than a few pixels apart would only smear the line (and cost
    // most of the drawing time with thousands of draws in sight): they show once the view is
    // paged or zoomed to fewer points.
    const int pixels = std::max(100, width() - 70);
    // Roomy means at least 5 pixels for each point: a view 870 wide has 800 pixels to use, so up
    // to 160 points keep their markers and marks.
    const bool roomy = static_cast<double>(to - from) * 5 <= pixels;
    const size_t count = to - from;
    // The same points, look and marks as Qt Charts already holds (a resize that changes none
    // of them): nothing is handed over again, so nothing is laid out again.
    const XYShown key{from, to, shift, count > static_cast<size_t>(2 * pixels) ? pixels : -1, roomy};
    if (shownXY_[static_cast<size_t>(i)] == key)
        return;
    shownXY_[static_cast<size_t>(i)] = key;
    QList<QPointF> pts;
    if (count > static_cast<size_t>(2 * pixels)) {
        // Far more points than pixel columns: each column draws its lowest and highest point,
        // in their order, which looks the same as drawing them all. The data stay whole.
        const size_t buckets = static_cast<size_t>(pixels);
        pts.reserve(static_cast<qsizetype>(2 * buckets));
        size_t k = from;
        for (size_t b = 0; b < buckets && k < to; ++b) {
            // Multiplying before dividing spreads the remainder over the columns. With 3000 points
            // on 800 columns the first column ends 3 points after `from` and the second 7 after
            // it, and the last ends exactly at `to`.
            const size_t end = from + (b + 1) * count / buckets;
            size_t lo = k, hi = k;
            for (size_t j = k; j < end && j < to; ++j) {
                if (s.points[j].y < s.points[lo].y)
                    lo = j;
                if (s.points[j].y > s.points[hi].y)
                    hi = j;
            }
            // The lower index comes first, so x keeps ascending. When lowest and highest are the
            // same point it is added once.
            const size_t a = std::min(lo, hi), c = std::max(lo, hi);
            pts.append(QPointF(s.points[a].x - shift, s.points[a].y));
            if (c != a)
                pts.append(QPointF(s.points[c].x - shift, s.points[c].y));
            // Moves on by at least one point, so the loop always gets ahead.
            k = std::max(end, k + 1);
        }
        // Point settings are stored by index, so those of the old points would colour the wrong
        // new ones.
        xy->clearPointsConfiguration();
        xy->replace(pts);
    } else {
        pts.reserve(static_cast<qsizetype>(count));
        for (size_t k = from; k < to; ++k)
            pts.append(QPointF(s.points[k].x - shift, s.points[k].y));
        xy->clearPointsConfiguration();
        xy->replace(pts);
        const QColor base = xy->color();
        for (size_t k = from; k < to; ++k) {
            const QColor& pc = s.points[k].color;
            // Only points that differ from the series colour get a setting of their own. The index
            // counts from the first point handed over, not from the start of the data.
            if (pc.isValid() && pc != base)
                xy->setPointConfiguration(static_cast<int>(k - from), QXYSeries::PointConfiguration::Color, pc);
        }
    }
    if (auto* line = qobject_cast<QLineSeries*>(xy)) {
        line->setPointsVisible(s.pointSize > 0 && roomy);
        QPen pen = line->pen();
        pen.setWidth(roomy ? s.lineWidth : 1);   // a thin pen is drawn without stroking
        line->setPen(pen);
    }
    xy->setPointLabelsVisible(s.marks && roomy);
}

void SeriesChartView::refreshVisible()
{
    // fillXY uses an index of data_ in shown_, so nothing may be filled while the two differ in
    // length.
    if (shown_.size() != data_.size())
        return;
    for (int i = 0; i < static_cast<int>(data_.size()); ++i)
        if (isXY(data_[static_cast<size_t>(i)].kind))
            fillXY(i);

    const double lo = xMin(), hi = xMax();
    // Without a chosen window half a unit is left on each side, so the end points do not sit on
    // the border, and a single point still gets a range one unit wide.
    if (axisXValue_)
        axisXValue_->setRange(xRange_ ? lo : lo - 0.5, xRange_ ? hi : hi + 0.5);
    if (axisXIssue_ && !barLabels_.isEmpty()) {
        std::vector<std::pair<double, QString>> items;
        for (int i = 0; i < barLabels_.size(); ++i)
            items.emplace_back(i, barLabels_[i]);
        // Half a category of room on each side keeps the outer bars whole: 7 bars give -0.5 to
        // 6.5. The chosen x window does not move this axis.
        placeLabels(items, -0.5, barLabels_.size() - 0.5);
    } else if (axisXIssue_) {
        updateBottomLabels(lo, hi);
    }

    if (axisY_) {
        if (yRange_) {
            axisY_->setRange(yRange_->first, yRange_->second);
            if (yStep_ > 0) {
                // The given increment, doubled while its labels would not fit the plot's height.
                const QFontMetrics fm(axisY_->labelsFont());
                // The view's own height less the title and the bottom labels: the plot area is only
                // laid out later, after a resize.
                const double room = std::max(40, height() - 50 - (title_.isEmpty() ? 0 : 26) * static_cast<int>(title_.size()));
                double step = yStep_;
                // For a range of 0 to 33 with step 1, a font 16 high and 224 pixels of room, the
                // labels need 792, then 396, then 198 pixels, so the step becomes 4. The limit of
                // 1e6 ends the doubling for very large ranges.
                while (step < 1e6 && (yRange_->second - yRange_->first) / step * (fm.height() * 1.5) > room)
                    step *= 2;
                if (axisY_->tickType() != QValueAxis::TicksDynamic)
                    axisY_->setTickType(QValueAxis::TicksDynamic);
                // Ticks are counted from a whole number: a range starting at 0.5 gets its first
                // tick at 1.
                if (axisY_->tickAnchor() != std::ceil(yRange_->first))
                    axisY_->setTickAnchor(std::ceil(yRange_->first));
                if (axisY_->tickInterval() != step)
                    axisY_->setTickInterval(step);
            }
        } else {
            // Automatic: the extent of what is in sight, with a little room for the marks.
            double ylo = 0, yhi = 1;
            bool any = false;
            for (const SeriesData& s : data_) {
                if (!s.active)
                    continue;
                size_t from = 0, to = s.points.size();
                if (isXY(s.kind) && xRange_)
                    std::tie(from, to) = sliceOf(s.points, xRange_->first, xRange_->second);
                for (size_t k = from; k < to; ++k) {
                    const double y = s.points[k].y;
                    // The first value replaces the starting 0 and 1, so these do not widen the
                    // extent.
                    ylo = any ? std::min(ylo, y) : y;
                    yhi = any ? std::max(yhi, y) : y;
                    any = true;
                }
            }
            if (!any)
                ylo = 0, yhi = 1;
            // The axis includes 0 when all values are positive; a negative minimum is kept.
            if (ylo > 0)
                ylo = 0;
            // Taken after the lower end has moved to 0: values from 3 to 27 get 2.7 of room on
            // top, so the nice range is worked out from 0 to 29.7. A flat series still gets 1.
            const double room = std::max(1.0, (yhi - ylo) * 0.1);
            // The nice range is worked out on an axis of no chart, from the tick count a new axis
            // has (not the shown axis's, which an earlier nice range set: the range would drift
            // with every change of size); the shown axis lays out its labels again only when its
            // range or ticks change.
            QValueAxis nice;
            nice.setRange(ylo, yhi + room);
            nice.applyNiceNumbers();
            // Dynamic ticks from an earlier fixed range must be switched off, or the tick count
            // set below would have no effect.
            if (axisY_->tickType() != QValueAxis::TicksFixed)
                axisY_->setTickType(QValueAxis::TicksFixed);
            axisY_->setRange(nice.min(), nice.max());
            if (axisY_->tickCount() != nice.tickCount())
                axisY_->setTickCount(nice.tickCount());
        }
    }
}

void SeriesChartView::updateBottomLabels(double lo, double hi)
{
    // Issue labels of the first line series at the points in sight.
    const double from = xRange_ ? lo : lo - 0.5;
    const double to = xRange_ ? hi : hi + 0.5;
    const SeriesData* src = nullptr;
    for (const SeriesData& s : data_)
        if (isXY(s.kind) && !s.points.empty()) {
            src = &s;
            break;
        }
    std::vector<std::pair<double, QString>> items;
    if (src) {
        auto [b, e] = sliceOf(src->points, from, to);
        for (size_t k = b; k < e; ++k)
            items.emplace_back(src->points[k].x, src->points[k].label);
    }
    // Called even with no items, since that clears the labels of an earlier view.
    placeLabels(items, from, to);
}

void SeriesChartView::placeLabels(const std::vector<std::pair<double, QString>>& items, double from, double to)
{
    // As many labels as fit the plot's width without eliding.
    std::vector<std::pair<QString, double>> labels;
    if (!items.empty()) {
        const QFontMetrics fm(axisXIssue_->labelsFont());
        int widest = 0;
        for (const auto& it : items)
            widest = std::max(widest, fm.horizontalAdvance(it.second));
        const double width = std::max(60, this->width() - 70);
        // A label takes its width plus a gap of 16. In a view 800 wide there are 730 pixels, so
        // labels 50 wide fit 11 times. For 100 items the step, rounded up, is 10, which shows 10
        // labels.
        const size_t fit = std::max<size_t>(1, static_cast<size_t>(width / (widest + 16)));
        const size_t step = std::max<size_t>(1, (items.size() + fit - 1) / fit);
        QStringList used;
        for (size_t k = 0; k < items.size(); k += step) {
            // Trailing spaces make a repeated text distinct without showing.
            QString label = items[k].second;
            while (used.contains(label))   // category labels must be unique
                label += QLatin1Char(' ');
            used << label;
            labels.emplace_back(label, items[k].first);
        }
    }
    // The axis as it stands already shows these: it is left alone (and not laid out again).
    if (shownLabelRange_ && *shownLabelRange_ == std::make_pair(from, to) && shownLabels_ == labels)
        return;
    // The old labels must go first: QCategoryAxis refuses a text it already has and a value that
    // does not lie beyond the last one. For the same reason the items must come in ascending x.
    for (const QString& l : axisXIssue_->categoriesLabels())
        axisXIssue_->remove(l);
    // The start lies a little before the range, so a first label standing exactly at `from` still
    // ends a category of some width.
    axisXIssue_->setStartValue(from - 0.001);
    axisXIssue_->setRange(from, to);
    for (const auto& [label, x] : labels)
        axisXIssue_->append(label, x);
    shownLabels_ = std::move(labels);
    shownLabelRange_ = std::make_pair(from, to);
}

void SeriesChartView::resizeEvent(QResizeEvent* e)
{
    // The base class resizes the chart first. Title size, thinning of points, label spacing and Y
    // step all depend on the view's size, so they are worked out again afterwards.
    QChartView::resizeEvent(e);
    fitTitle();
    refreshVisible();
}

void SeriesChartView::mouseDoubleClickEvent(QMouseEvent* e)
{
    QChartView::mouseDoubleClickEvent(e);
    // The callback is optional and runs after Qt's own handling of the click.
    if (onDoubleClick_)
        onDoubleClick_();
}
