#include "charts/ChartBox.h"
#include "charts/TrendTab.h"
#include "tests/charts/chart_fixtures.h"
#include "tests/charts/fake_charts_host.h"

#include <QCheckBox>
#include <QComboBox>
#include <QScrollBar>
#include <gtest/gtest.h>

namespace {

DrawTables manyDraws(int n)
{
    DrawTables t;
    for (int i = 0; i < n; ++i)
        t.Balls.push_back({2003001 + i, 1 + i % 28, 2 + i % 28, 3 + i % 28, 4 + i % 28, 5 + i % 28, 6 + i % 28, 1 + i % 16});
    BuildStateTables(t);
    return t;
}

TEST(TrendTab, PagesThroughTheHistory)
{
    FakeChartsHost host(manyDraws(100));
    TrendTab tab(host);
    tab.resize(1000, 600);
    tab.DrawLineCharts();
    EXPECT_EQ(tab.CT_Lines->titleLines().value(0), QStringLiteral("红球一－大小趋势分析"));
    EXPECT_EQ(tab.CT_Lines->series()[0].points.size(), 100u);
    EXPECT_EQ(tab.visibleLo(), 71);
    EXPECT_EQ(tab.visibleHi(), 100);
    EXPECT_TRUE(tab.ScrollBar1->isEnabled());
    EXPECT_EQ(tab.ScrollBar1->maximum(), 71);
    EXPECT_EQ(tab.ScrollBar1->value(), 71);

    tab.ck_linesK->setChecked(true);
    tab.ck_linesKClick();
    ASSERT_EQ(tab.CT_Lines->series()[1].points.size(), 30u);
    EXPECT_DOUBLE_EQ(tab.CT_Lines->series()[1].points[0].y, tab.CT_Lines->series()[0].points[70].y);

    tab.ScrollBar1->setValue(1);   // the user drags to the start
    EXPECT_EQ(tab.visibleLo(), 1);
    EXPECT_EQ(tab.visibleHi(), 30);
    EXPECT_DOUBLE_EQ(tab.CT_Lines->series()[1].points[0].x, 1);
    EXPECT_DOUBLE_EQ(tab.CT_LinesA->xMin(), 0.5);

    tab.CB_Line_PointCount->setCurrentIndex(8);   // All
    tab.CB_Line_PointCountChange();
    EXPECT_EQ(tab.visibleLo(), 1);
    EXPECT_EQ(tab.visibleHi(), 100);
    EXPECT_FALSE(tab.ScrollBar1->isEnabled());
    EXPECT_EQ(tab.ScrollBar1->maximum(), 1);

    tab.ck_linesK->setChecked(false);
    tab.ck_linesKClick();
    EXPECT_FALSE(tab.CT_Lines->series()[1].active);
    EXPECT_EQ(tab.CT_Lines->series()[1].points.size(), 100u);   // hidden, not cleared
    tab.grab();
}

TEST(TrendTab, OptionBoxesFollowTheItem)
{
    FakeChartsHost host(tenDraws());
    TrendTab tab(host);
    tab.setRadioItem(5);
    tab.RadioG_LinesClick();
    EXPECT_TRUE(tab.CB_LineR->isEnabled());
    EXPECT_FALSE(tab.CB_LineA->isEnabled());
    tab.setRadioItem(6);
    tab.RadioG_LinesClick();
    EXPECT_TRUE(tab.CB_LineA->isEnabled());
    EXPECT_EQ(tab.CB_LineA->toolTip(), QStringLiteral("1:1-11,2:12-22,3:23-33"));
    tab.CB_LineRMouseEnter();
    EXPECT_TRUE(host.status.startsWith(QStringLiteral("0:6 12")));
    EXPECT_FALSE(tab.ScrollBar1->isEnabled());
}

TEST(TrendTab, EmptyHistoryShowsNothing)
{
    FakeChartsHost host;
    TrendTab tab(host);
    tab.ck_linesK->setChecked(true);
    tab.DrawLineCharts();
    tab.ScrollBar1Change();
    EXPECT_TRUE(tab.CT_Lines->series()[0].points.empty());
    EXPECT_FALSE(tab.ScrollBar1->isEnabled());
    tab.grab();
}

} // namespace
