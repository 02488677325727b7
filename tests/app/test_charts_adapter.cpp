// The charts subsystem on a main window: the 43 openers of the 分析菜单 and the trend tab,
// which the reload chain redraws.
#include "app/DrawsAdapter.h"
#include "app/ChartsAdapter.h"
#include "charts/DetailIntegerFrm.h"
#include "draws/BlueBallTab.h"
#include "draws/RedDistributionTab.h"
#include "platform/GridView.h"
#include <QLabel>
#include "app/MainFrm.h"
#include "charts/BlueChartPages.h"
#include "charts/ChartBox.h"
#include "charts/ChartKinds.h"
#include "charts/DetailChartFrm.h"
#include "charts/TrendTab.h"
#include "platform/Dialogs.h"
#include "main_window_fixture.h"

#include <QAction>
#include <QChartView>
#include <QResizeEvent>
#include <QApplication>
#include <QGraphicsView>
#include <QTabWidget>
#include <QComboBox>
#include <QGroupBox>
#include <QTest>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QScrollBar>
#include <QStatusBar>
#include <gtest/gtest.h>
#include <memory>

namespace {

std::vector<BallRow> draws(int n)
{
    std::vector<BallRow> rows;
    for (int k = 0; k < n; ++k) {
        BallRow r{};
        r[0] = 2005001 + k;
        for (int j = 0; j < 6; ++j)
            r[static_cast<size_t>(j + 1)] = k % 27 + 1 + j;
        r[7] = k % 16 + 1;
        rows.push_back(r);
    }
    return rows;
}

// The text of a window's status bar panel.
QString statusText(QWidget* w) { return namedControl<QStatusBar>(w, "StatusBar1")->findChild<QLabel*>()->text(); }

// A double click on a chart as the window system delivers it: a click, then the second press.
void doubleClick(ChartBox* chart)
{
    QWidget* drawn = chart->findChild<QGraphicsView*>()->viewport();   // where the chart is drawn
    const QPoint at = drawn->rect().center();
    QTest::mouseClick(drawn, Qt::LeftButton, {}, at);
    QTest::mouseDClick(drawn, Qt::LeftButton, {}, at);
}

class ChartsAdapterTest : public ::testing::Test, protected MainWindowOverFolder {
protected:
    ChartsAdapterTest() : MainWindowOverFolder(draws(40)) {}
    void SetUp() override
    {
        ASSERT_TRUE(create());
        w->FormShow();
    }
};

} // namespace

TEST_F(ChartsAdapterTest, EveryKindHasItsMenuItem)
{
    for (const ChartKindDef& def : ChartKindTable()) {
        auto* a = w->menuBar()->findChild<QAction*>(QString::fromLatin1(def.menuName));
        if (!a)
            a = w->findChild<QAction*>(QString::fromLatin1(def.menuName));
        ASSERT_NE(a, nullptr) << def.menuName;
        EXPECT_EQ(a->text(), QString::fromUtf8(def.menuCaption));
    }
    auto* sum = w->findChild<QAction*>(QStringLiteral("Menu_AnalysisSumLine"));
    sum->trigger();
    TshowDetailFrm* chart = w->charts().detailChart();
    ASSERT_NE(chart, nullptr);
    EXPECT_EQ(chart->windowTitle(), QStringLiteral("Corvane—和值K线图"));
    EXPECT_EQ(namedControl<QComboBox>(chart, "CB_StarTerm")->currentIndex(), 0);   // 40 draws, default range 50
    EXPECT_EQ(namedControl<ChartBox>(chart, "CT_Detail")->series()[0].points.size(), 40u);
    EXPECT_TRUE(w->isEnabled());                         // modeless
    chart->close();
}

// Sees, over a window's opening, every change of size of the window and of the chart view in it
// (the Qt Charts view the window's chart holds), and whether the view then held series.
class SizeWatch : public QObject {
public:
    int windowResizes = 0;
    int chartResizesWithSeries = 0;
    QSize lastWindowSize;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() != QEvent::Resize)
            return false;
        if (qobject_cast<TshowDetailFrm*>(o)) {
            ++windowResizes;
            lastWindowSize = static_cast<QResizeEvent*>(e)->size();
        } else if (auto* view = qobject_cast<QChartView*>(o); view && !view->chart()->series().isEmpty()) {
            ++chartResizesWithSeries;
        }
        return false;
    }
};

// A chart window opens laid out once: it stands at its final size when it is first shown (its
// data and hint in place) and does not change size afterwards, and its chart takes its series at
// that size (a chart lays its axes out again on every change of size).
TEST_F(ChartsAdapterTest, ChartWindowOpensAtItsFinalSize)
{
    w->show();
    QApplication::processEvents();
    for (const ChartKindDef& def : ChartKindTable()) {
        SizeWatch watch;
        qApp->installEventFilter(&watch);
        w->findChild<QAction*>(QString::fromLatin1(def.menuName))->trigger();
        TshowDetailFrm* chart = w->charts().detailChart();
        ASSERT_NE(chart, nullptr);
        QApplication::processEvents();
        qApp->removeEventFilter(&watch);
        EXPECT_EQ(watch.windowResizes, 1) << def.kind;
        EXPECT_EQ(watch.lastWindowSize, chart->size()) << def.kind;
        EXPECT_EQ(watch.chartResizesWithSeries, 0) << def.kind;
        EXPECT_FALSE(namedControl<ChartBox>(chart, "CT_Detail")->series().empty()) << def.kind;
        chart->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(ChartsAdapterTest, TrendTabIsDrawnByTheReload)
{
    EXPECT_EQ(w->charts().trend(), nullptr);   // made and drawn when the tab is first shown
    w->show();
    mainPages(*w)->setCurrentIndex(3);
    QApplication::processEvents();
    TrendTab* trend = w->charts().trend();
    ASSERT_NE(trend, nullptr);
    EXPECT_EQ(namedControl<ChartBox>(trend, "CT_Lines")->series()[0].points.size(), 40u);
    EXPECT_EQ(trend->visibleLo(), 11);
    EXPECT_EQ(trend->visibleHi(), 40);
    EXPECT_EQ(namedControl<QScrollBar>(trend, "ScrollBar1")->maximum(), 11);
}

TEST_F(ChartsAdapterTest, DistributionGridsDrillDownIntoTheOmissionSeries)
{
    DrawsAdapter& tabs = w->draws();
    EXPECT_EQ(tabs.red(), nullptr);   // made when its page is first shown
    w->show();
    mainPages(*w)->setCurrentIndex(1);
    ASSERT_NE(tabs.red(), nullptr);
    tabs.red()->FillRedGrid();
    namedControl<GridView>(tabs.red(), "RedGrid")->setCurrentCell(3, 5);
    tabs.red()->RedGridDblClick();
    QPointer<TDetailIntegerFrm> d = w->charts().integerDetail();
    ASSERT_NE(d, nullptr);
    const int n = tabs.red()->RedColumnOrder[5];
    EXPECT_EQ(statusText(d), QStringLiteral("红球%1的遗漏值详细分析(趋势图中的蓝色点是当前遗漏值)").arg(n));
    EXPECT_EQ(d->series().values, OmissionSeries(w->drawTables(), true, n).values);
    EXPECT_TRUE(w->isEnabled());
    d->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);   // closing frees the window
    EXPECT_EQ(d, nullptr);

    mainPages(*w)->setCurrentIndex(7);   // 捕蓝特区
    ASSERT_NE(tabs.blue(), nullptr);
    tabs.blue()->FillBlueGrid();
    namedControl<GridView>(tabs.blue(), "BlueGrid")->setCurrentCell(2, 7);
    tabs.blue()->BlueGridDblClick();
    d = w->charts().integerDetail();
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(statusText(d).startsWith(QStringLiteral("蓝球7的")));
    d->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    namedControl<GridView>(tabs.blue(), "BlueGrid")->setCurrentCell(2, 0);   // the issue column opens nothing
    tabs.blue()->BlueGridDblClick();
    EXPECT_EQ(w->charts().integerDetail(), nullptr);
}

// 上下关系分析 of the omission series a double click on the red distribution grid opens: the
// values that followed stand under their heading 下期分析值, and every pattern, issue and draw
// text of its grid shows whole in the grid's font (the design's widths are minimums).
TEST_F(ChartsAdapterTest, NextValuePageShowsItsHeadingAndWholeTexts)
{
    w->show();
    QApplication::processEvents();
    clickTab(mainPages(*w), QStringLiteral("红球分布"));
    RedDistributionTab* red = w->draws().red();
    ASSERT_NE(red, nullptr);
    // The last draw's cell of column 5 (the grid shows its newest rows).
    const QRect cell = namedControl<GridView>(red, "RedGrid")->cellRect(red->RedGridModel.rowCount() - 6, 5);
    ASSERT_TRUE(namedControl<GridView>(red, "RedGrid")->viewport()->rect().contains(cell.center()));
    // A double click as the window system delivers it: a click, then the second press.
    QTest::mouseClick(namedControl<GridView>(red, "RedGrid")->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(namedControl<GridView>(red, "RedGrid")->viewport(), Qt::LeftButton, {}, cell.center());
    const QList<TDetailIntegerFrm*> opened = w->findChildren<TDetailIntegerFrm*>();
    ASSERT_EQ(opened.size(), 1);
    TDetailIntegerFrm* d = opened[0];
    auto* pages = namedControl<QTabWidget>(d, "PageControl1");
    clickTab(pages, QStringLiteral("上下关系分析"));
    auto* page = namedControl<QWidget>(d, "TabSheet3");
    ASSERT_EQ(pages->currentWidget(), page);

    QGroupBox* heading = nullptr;
    for (QGroupBox* box : page->findChildren<QGroupBox*>())
        if (box->title() == QStringLiteral("下期分析值"))
            heading = box;
    ASSERT_NE(heading, nullptr);
    EXPECT_TRUE(heading->isVisible());
    for (const char* name : {"LB_NextO", "LB_NextE", "LB_NextP", "LB_NextNP", "LB_NextMin", "LB_NextMax", "LB_NextB", "LB_NextS"}) {
        auto* label = d->findChild<QLabel*>(QString::fromLatin1(name));
        ASSERT_NE(label, nullptr) << name;
        EXPECT_TRUE(heading->isAncestorOf(label)) << name;
    }
    auto* all = d->findChild<QLabel*>(QStringLiteral("LB_NextAll"));
    ASSERT_NE(all, nullptr);
    EXPECT_FALSE(heading->isAncestorOf(all));   // 符合条件 counts every match, beside the heading

    // The pattern 0 (drawn again in the next draw) matches many times here.
    auto* pattern = namedControl<QLineEdit>(d, "edit1");
    type(pattern, QStringLiteral("0"));
    QTest::keyClick(pattern, Qt::Key_Return);
    const GridModel& g = d->ExtStringGrid1Model;
    ASSERT_GT(g.rowCount(), 5);
    const int designWidths[10] = {80, 55, 113, 30, 55, 113, 30, 55, 113, 30};
    const QFontMetrics fm = namedControl<GridView>(d, "ExtStringGrid1")->fontMetrics();
    for (int c = 0; c < 10; ++c) {
        EXPECT_GE(g.columnWidth(c), designWidths[c]) << c;
        for (int r = 1; r < g.rowCount(); ++r)
            EXPECT_LE(fm.horizontalAdvance(g.cell(r, c)) + 5, g.columnWidth(c)) << r << "," << c << " " << g.cell(r, c).toStdString();
    }
    EXPECT_EQ(g.cell(1, 5).size(), 20);   // a whole draw text such as "05 06 07 08 09 10+06"
    d->close();
}

TEST_F(ChartsAdapterTest, BlueTabPagesFollowTheRangeAndEnlarge)
{
    EXPECT_EQ(w->charts().bluePages(), nullptr);   // made when the tab is first in sight
    w->show();
    mainPages(*w)->setCurrentIndex(7);
    QApplication::processEvents();
    BlueChartPages* blue = w->charts().bluePages();
    ASSERT_NE(blue, nullptr);
    DrawsAdapter& tabs = w->draws();
    auto* kLine = namedControl<ChartBox>(tabs.blue(), "CT_BlueKLine");
    // the reload set the newest 16 draws
    EXPECT_EQ(kLine->series()[0].points.size(), 16u);
    EXPECT_EQ(blue->ESG_BlueModel.rowCount(), 26);
    EXPECT_EQ(blue->ESG_BlueModel.cell(1, 0), QStringLiteral("2005025"));

    tabs.blue()->Label54Click(0);   // 全部
    EXPECT_EQ(kLine->series()[0].points.size(), 40u);

    namedControl<QComboBox>(tabs.blue(), "CB_BlueR")->setCurrentIndex(5);   // 7
    blue->CB_BlueRChange();
    EXPECT_EQ(namedControl<ChartBox>(tabs.blue(), "CT_BlueR4Line")->titleLines().value(0), QStringLiteral("蓝球除7余数图"));
    EXPECT_EQ(blue->ESG_BlueModel.cell(1, 6), QString::number(1 % 4));   // the grid stays at 4

    auto enlargedChart = [blue] { return namedControl<ChartBox>(blue->bigBlueFrm(), "CT_1"); };
    doubleClick(kLine);
    QWidget* a = blue->bigBlueFrm();
    doubleClick(kLine);
    QWidget* b = blue->bigBlueFrm();
    ASSERT_NE(a, nullptr);
    EXPECT_NE(a, b);
    EXPECT_EQ(b->windowTitle(), QStringLiteral("蓝球K线图"));
    EXPECT_EQ(enlargedChart()->series().size(), 2u);
    EXPECT_EQ(enlargedChart()->series()[0].points.size(), 40u);
    doubleClick(namedControl<ChartBox>(tabs.blue(), "CT_BlueOELine"));
    QWidget* c = blue->bigBlueFrm();
    EXPECT_EQ(c->windowTitle(), QStringLiteral("蓝球奇偶图"));
    EXPECT_EQ(enlargedChart()->series().size(), 1u);
    a->close();
    b->close();
    c->close();
}
