/*
 * Drives the trend tab through its named controls, over a host holding prepared draws. Most steps
 * set a control and then call the tab's handler themselves, while moving the scroll bar reaches
 * the tab without such a call. The value line holds the whole history, and paging changes the
 * visible range and the stretch the average covers.
 */
#include "charts/ChartBox.h"
#include "charts/TrendTab.h"
#include "tests/charts/chart_fixtures.h"
#include "tests/charts/fake_charts_host.h"
#include "tests/support/named_control.h"

#include <QCheckBox>
#include <QComboBox>
#include <QScrollBar>
#include <gtest/gtest.h>

namespace {

DrawTables manyDraws(int n)
{
    DrawTables t;
    // The six reds climb together, from 1-6 up to 28-33, and the blue runs from 1 to 16, so the
    // numbers stay in range for any n.
    for (int i = 0; i < n; ++i)
        t.Balls.push_back({2003001 + i, 1 + i % 28, 2 + i % 28, 3 + i % 28, 4 + i % 28, 5 + i % 28, 6 + i % 28, 1 + i % 16});
    // The state tables are built from the draws, so this follows the last push_back.
    BuildStateTables(t);
    return t;
}

TEST(TrendTab, PagesThroughTheHistory)
{
    FakeChartsHost host(manyDraws(100));
    TrendTab tab(host);
    tab.resize(1000, 600);
    auto* lines = namedControl<ChartBox>(&tab, "CT_Lines");
    auto* scroll = namedControl<QScrollBar>(&tab, "ScrollBar1");
    auto* average = namedControl<QCheckBox>(&tab, "ck_linesK");
    tab.DrawLineCharts();
    EXPECT_EQ(lines->titleLines().value(0), QStringLiteral("红球一－大小趋势分析"));
    EXPECT_EQ(lines->series()[0].points.size(), 100u);
    EXPECT_EQ(tab.visibleLo(), 71);
    EXPECT_EQ(tab.visibleHi(), 100);
    EXPECT_TRUE(scroll->isEnabled());
    EXPECT_EQ(scroll->maximum(), 71);
    EXPECT_EQ(scroll->value(), 71);

    average->setChecked(true);
    tab.ck_linesKClick();
    ASSERT_EQ(lines->series()[1].points.size(), 30u);
    // Index 70 is draw 71, the first of the page; the mean of one value is that value.
    EXPECT_DOUBLE_EQ(lines->series()[1].points[0].y, lines->series()[0].points[70].y);

    scroll->setValue(1);   // the user drags to the start
    EXPECT_EQ(tab.visibleLo(), 1);
    EXPECT_EQ(tab.visibleHi(), 30);
    EXPECT_DOUBLE_EQ(lines->series()[1].points[0].x, 1);
    // Half a step left of draw 1: the second chart follows the same scroll bar.
    EXPECT_DOUBLE_EQ(namedControl<ChartBox>(&tab, "CT_LinesA")->xMin(), 0.5);

    namedControl<QComboBox>(&tab, "CB_Line_PointCount")->setCurrentIndex(8);   // All
    tab.CB_Line_PointCountChange();
    EXPECT_EQ(tab.visibleLo(), 1);
    EXPECT_EQ(tab.visibleHi(), 100);
    EXPECT_FALSE(scroll->isEnabled());
    // With all 100 draws on one page, 1 is the sole start left.
    EXPECT_EQ(scroll->maximum(), 1);

    average->setChecked(false);
    tab.ck_linesKClick();
    EXPECT_FALSE(lines->series()[1].active);
    EXPECT_EQ(lines->series()[1].points.size(), 100u);   // hidden, not cleared
    tab.grab();
}

TEST(TrendTab, OptionBoxesFollowTheItem)
{
    FakeChartsHost host(tenDraws());
    TrendTab tab(host);
    auto* remainder = namedControl<QComboBox>(&tab, "CB_LineR");
    auto* zones = namedControl<QComboBox>(&tab, "CB_LineA");
    tab.setRadioItem(5);
    tab.RadioG_LinesClick();
    EXPECT_TRUE(remainder->isEnabled());
    EXPECT_FALSE(zones->isEnabled());
    tab.setRadioItem(6);
    tab.RadioG_LinesClick();
    EXPECT_TRUE(zones->isEnabled());
    EXPECT_EQ(zones->toolTip(), QStringLiteral("1:1-11,2:12-22,3:23-33"));
    tab.CB_LineRMouseEnter();
    // The remainder classes go to the host's status line, where the zones use a tooltip; 0:6 12
    // shows that divisor 6 is in force.
    EXPECT_TRUE(host.status.startsWith(QStringLiteral("0:6 12")));
    EXPECT_FALSE(namedControl<QScrollBar>(&tab, "ScrollBar1")->isEnabled());
}

TEST(TrendTab, EmptyHistoryShowsNothing)
{
    FakeChartsHost host;
    TrendTab tab(host);
    // Ticked so that drawing also has to cope with an average over no draws.
    namedControl<QCheckBox>(&tab, "ck_linesK")->setChecked(true);
    tab.DrawLineCharts();
    tab.ScrollBar1Change();
    EXPECT_TRUE(namedControl<ChartBox>(&tab, "CT_Lines")->series()[0].points.empty());
    EXPECT_FALSE(namedControl<QScrollBar>(&tab, "ScrollBar1")->isEnabled());
    tab.grab();
}

} // namespace
