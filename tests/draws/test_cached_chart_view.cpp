// The chart view that keeps its picture: what it shows is what the chart draws itself (the 3D
// look of 号码概率 included), shown again it draws nothing, and any change of the chart, its
// size or its palette is drawn anew. The view is the chart module's; its sources are built into
// this suite, so the test makes charts of its own to show in it.
#include "draws/chartview/BarLook.h"
#include "draws/chartview/CachedChartView.h"

#include <QApplication>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QImage>
#include <QLineSeries>
#include <QTabWidget>
#include <QValueAxis>
#include <gtest/gtest.h>

namespace {

// A chart as the 号码概率 tab draws it: shaded bars with their value marks, a title, the drop
// shadow of the 3D look (when asked), or a line series.
QChart* sampleChart(bool bars, bool shadow)
{
    auto* chart = new QChart;
    chart->setTitle(QStringLiteral("第2026001—2026118期红球概率柱形图"));
    chart->legend()->hide();
    if (bars) {
        auto* set = new QBarSet(QStringLiteral("出现次数"));
        for (int v : {12, 30, 7, 22, 18, 25, 9, 14})
            *set << v;
        ApplyBarLook(set, QColor(220, 40, 40), true);
        auto* series = new QBarSeries;
        series->append(set);
        series->setLabelsVisible(true);
        series->setLabelsPosition(QAbstractBarSeries::LabelsOutsideEnd);
        chart->addSeries(series);
        auto* x = new QBarCategoryAxis;
        x->append({"1", "2", "3", "4", "5", "6", "7", "8"});
        chart->addAxis(x, Qt::AlignBottom);
        series->attachAxis(x);
    } else {
        auto* line = new QLineSeries;
        for (int i = 0; i < 40; ++i)
            line->append(i, (i * 37) % 23);
        chart->addSeries(line);
        chart->createDefaultAxes();
    }
    chart->setDropShadowEnabled(shadow);
    return chart;
}

// The view's own picture on the screen, through a paint as the window system asks for it.
QImage shown(QChartView& view)
{
    return view.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

void settle()
{
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
}

} // namespace

TEST(CachedChartView, ShowsWhatTheChartDrawsItself)
{
    struct Case {
        const char* what;
        bool bars, shadow;
        QSize size;
    };
    const Case cases[] = {
        {"shaded bars with the drop shadow", true, true, {640, 420}},
        {"shaded bars without it", true, false, {640, 420}},
        {"a line chart", false, false, {500, 300}},
        {"a wide window", true, true, {1200, 650}},
    };
    QList<QImage> images;
    for (const Case& c : cases) {
        QChartView plain(sampleChart(c.bars, c.shadow));
        CachedChartView kept(sampleChart(c.bars, c.shadow));
        for (QChartView* v : {&plain, static_cast<QChartView*>(&kept)}) {
            v->setRenderHint(QPainter::Antialiasing);
            v->resize(c.size);
            v->show();
        }
        settle();
        EXPECT_EQ(shown(kept), shown(plain)) << c.what;
        images << shown(kept);
    }
    EXPECT_NE(images[0], images[1]);   // the shadow is there to be kept
}

TEST(CachedChartView, ShownAgainDrawsNothingUntilTheChartChanges)
{
    QTabWidget pages;
    auto* other = new QWidget;
    QChart* chart = sampleChart(true, true);
    auto* view = new CachedChartView(chart);
    view->setRenderHint(QPainter::Antialiasing);
    pages.addTab(view, QStringLiteral("号码概率"));
    pages.addTab(other, QStringLiteral("号码分析"));
    pages.resize(700, 450);
    pages.show();
    settle();
    const int first = view->drawings();
    EXPECT_GE(first, 1);
    const QImage before = shown(*view);

    for (int i = 0; i < 3; ++i) {
        pages.setCurrentWidget(other);
        settle();
        pages.setCurrentWidget(view);
        settle();
    }
    EXPECT_EQ(view->drawings(), first);
    EXPECT_EQ(shown(*view), before);

    // A new count: drawn anew, and as the chart draws itself.
    auto* series = static_cast<QBarSeries*>(chart->series().constFirst());
    series->barSets().constFirst()->replace(1, 3);
    settle();
    EXPECT_GT(view->drawings(), first);
    EXPECT_NE(shown(*view), before);
    QChartView plain(sampleChart(true, true));
    static_cast<QBarSeries*>(plain.chart()->series().constFirst())->barSets().constFirst()->replace(1, 3);
    plain.setRenderHint(QPainter::Antialiasing);
    plain.resize(view->size());
    plain.show();
    settle();
    EXPECT_EQ(shown(*view), shown(plain));

    // A new size and a new palette are drawn anew too.
    int drawn = view->drawings();
    pages.resize(800, 500);
    settle();
    EXPECT_GT(view->drawings(), drawn);
    drawn = view->drawings();
    QPalette p = view->palette();
    p.setColor(QPalette::Base, Qt::yellow);
    view->setPalette(p);
    settle();
    EXPECT_GT(view->drawings(), drawn);
}
