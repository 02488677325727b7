/*
 * Checks what ChartBox hands to Qt Charts, by looking up the chart view inside the box and reading
 * its series and axes. The box keeps the full data itself and gives the chart just what the
 * visible x range and width call for. The tests therefore compare the box's own series with the
 * drawn ones, and call grab() where painting should run too.
 */
#include "charts/ChartBox.h"

#include <QLineSeries>
#include <QChart>
#include <QApplication>
#include <QChartView>
#include <QHelpEvent>
#include <QToolTip>
#include <QValueAxis>
#include <gtest/gtest.h>

namespace {

// The Qt Charts chart the box's module draws (the box's one chart view).
QChart* qtChart(ChartBox& box)
{
    // Null when the box has no chart view, which is why tests assert on the result before using
    // it.
    auto* view = box.findChild<QChartView*>();
    return view ? view->chart() : nullptr;
}

SeriesData longLine(int n)
{
    SeriesData s;
    s.color = Qt::red;
    s.marks = true;
    // The y values run through 0 to 32 over and over, so the extremes that thinning must preserve
    // are known.
    for (int i = 1; i <= n; ++i)
        s.add(i, i % 33, QString::number(2003000 + i));
    return s;
}

TEST(ChartBox, OnlyThePointsInSightGoToTheChart)
{
    ChartBox box;
    ASSERT_NE(qtChart(box), nullptr);
    box.resize(500, 300);
    box.setSeries({longLine(3000)});
    // This pointer is used again after each setXRange, so the box must refill the same series
    // object instead of replacing it.
    auto* line = qobject_cast<QLineSeries*>(qtChart(box)->series().value(0));
    ASSERT_NE(line, nullptr);
    // far more points than pixel columns: each column draws its lowest and highest point
    EXPECT_LE(line->count(), 2 * (500 - 70));
    EXPECT_GE(line->count(), 500 - 70);
    // Both start outside 0 to 32, so they are sure to be replaced by drawn values.
    double lo = 99, hi = -1;
    for (const QPointF& p : line->points())
        lo = std::min(lo, p.y()), hi = std::max(hi, p.y());
    EXPECT_EQ(lo, 0);
    EXPECT_EQ(hi, 32);
    // The data asks for marks, but points this dense are drawn without them. They return below,
    // when 30 points are in sight.
    EXPECT_FALSE(line->pointsVisible());
    box.setXRange(2971, 3000);
    EXPECT_EQ(line->count(), 31);   // the 30 in sight and one neighbour on the left
    EXPECT_EQ(box.series()[0].points.size(), 3000u);   // the data stays whole
    box.setXRange(1, 30);
    EXPECT_DOUBLE_EQ(line->at(0).x(), 1);
    EXPECT_TRUE(line->pointsVisible());
    EXPECT_TRUE(line->pointLabelsVisible());
    EXPECT_EQ(box.xMin(), 1);
    EXPECT_EQ(box.xMax(), 30);
    box.grab();
}

TEST(ChartBox, MixedBarsPiesAndMarks)
{
    ChartBox box;
    ASSERT_NE(qtChart(box), nullptr);
    SeriesData bars;
    bars.kind = SeriesKind::Bar;
    for (int x = 1; x <= 5; ++x)
        bars.add(x, x * 2);
    SeriesData mean;
    for (int x = 1; x <= 5; ++x)
        mean.add(x, 3);
    box.setSeries({bars, mean});
    EXPECT_EQ(qtChart(box)->series().size(), 2);
    box.setMarksVisible(0, true);
    // An inactive series stays in the chart and is merely hidden, so the indexes of the others do
    // not shift.
    box.setSeriesActive(1, false);
    EXPECT_FALSE(qtChart(box)->series().value(1)->isVisible());
    box.grab();

    SeriesData pie;
    pie.kind = SeriesKind::Pie;
    pie.add(0, 3, QStringLiteral("a"), Qt::red);
    pie.add(1, 5, QStringLiteral("b"), Qt::blue);
    box.setSeries({pie});
    box.setTitleLines({QStringLiteral("标题")});
    EXPECT_EQ(box.titleLines().value(0), QStringLiteral("标题"));
    box.grab();
    box.clear();
    EXPECT_TRUE(qtChart(box)->series().isEmpty());
}

// The left axis follows the values in sight alone: however often the chart changes its size, it
// keeps the range and the ticks it took when the values came.
TEST(ChartBox, LeftAxisStaysAsTheChartChangesSize)
{
    ChartBox box;
    ASSERT_NE(qtChart(box), nullptr);
    box.resize(514, 336);
    box.show();
    SeriesData bars;
    bars.kind = SeriesKind::Bar;
    bars.add(0, 48);
    bars.add(1, 42);
    box.setSeries({bars});
    // Lets the pending show and layout events run, so the axis is read in its settled state.
    QApplication::processEvents();
    auto* axis = qobject_cast<QValueAxis*>(qtChart(box)->axes(Qt::Vertical).value(0));
    ASSERT_NE(axis, nullptr);
    EXPECT_EQ(axis->min(), 0);
    // The highest bar is 48, and 4 ticks from 0 to 60 put a step of 20 between them.
    EXPECT_EQ(axis->max(), 60);
    EXPECT_EQ(axis->tickCount(), 4);
    // Widths go up and down and come back to 549, so a range that depended on earlier sizes would
    // show.
    for (const int width : {549, 600, 480, 700, 549}) {
        box.resize(width, 336);
        QApplication::processEvents();
        EXPECT_EQ(axis->min(), 0) << width;
        EXPECT_EQ(axis->max(), 60) << width;
        EXPECT_EQ(axis->tickCount(), 4) << width;
    }
}

TEST(ChartBox, TheHoverHintShowsWhereTheChartIsDrawn)
{
    ChartBox box;
    box.resize(400, 300);
    box.setHoverHint(QStringLiteral("双击图表可在大窗口中观察"));
    box.setSeries({longLine(40)});
    box.show();
    QApplication::processEvents();
    auto* view = box.findChild<QChartView*>();
    ASSERT_NE(view, nullptr);
    QWidget* drawn = view->viewport();
    const QPoint at = drawn->rect().center();
    // The event goes to the viewport, the widget under the mouse, and carries the point in both
    // local and screen coordinates.
    QHelpEvent hover(QEvent::ToolTip, at, drawn->mapToGlobal(at));
    QApplication::sendEvent(drawn, &hover);
    EXPECT_EQ(QToolTip::text(), QStringLiteral("双击图表可在大窗口中观察"));
    // The tooltip is shared by the whole application and would otherwise outlast this test.
    QToolTip::hideText();
}

} // namespace
