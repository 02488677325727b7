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
#include <QChart>
#include <QChartView>
#include <QGraphicsView>
#include <QTabWidget>
#include <QTimer>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QTest>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollBar>
#include <QStatusBar>
#include <QStyleOptionComboBox>
#include <gtest/gtest.h>
#include <cmath>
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
    w->showNormal();
    w->setMinimumSize(0, 0);   // a main window in the top left corner, off the screen's centre
    w->setGeometry(QRect(w->screen()->availableGeometry().topLeft() + QPoint(10, 30), QSize(500, 400)));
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
    // The window opens centred on the screen, wherever the main window stands; its chart's title
    // is bold, 13 pixels high.
    EXPECT_EQ(c->size(), QSize(693, 458));
    EXPECT_EQ(c->frameGeometry().center(), c->screen()->availableGeometry().center());
    EXPECT_NE(c->frameGeometry().center(), w->frameGeometry().center());
    QChartView* drawn = enlargedChart()->findChild<QChartView*>();
    ASSERT_NE(drawn, nullptr);
    EXPECT_TRUE(drawn->chart()->titleFont().bold());
    EXPECT_EQ(drawn->chart()->titleFont().pixelSize(), 13);
    a->close();
    b->close();
    c->close();
}

// The remainder kinds (除d余数) size their 余数k columns from the grid's own width when the page
// 数据分析 is first shown: (grid width - 100) / d - 20, rounded, at least 50; the count columns 20.
TEST_F(ChartsAdapterTest, RemainderColumnsTakeTheirWidthsFromTheGridWhenFirstShown)
{
    const struct {
        const char* item;
        int d;
    } cases[] = {{"Menu_AnalysisYS2", 2}, {"Menu_AnalysisYS3", 3}, {"Menu_AnalysisYS4", 4},
                 {"Menu_AnalysisYS5", 5}, {"Menu_AnalysisYS6", 6}, {"Menu_AnalysisYS11", 11}};
    for (const auto& c : cases) {
        w->findChild<QAction*>(QString::fromLatin1(c.item))->trigger();
        TshowDetailFrm* chart = w->charts().detailChart();
        ASSERT_NE(chart, nullptr) << c.item;
        QApplication::processEvents();
        clickTab(namedControl<QTabWidget>(chart, "PageControl1"), QStringLiteral("数据分析"));
        QApplication::processEvents();
        auto* grid = namedControl<GridView>(chart, "ESG_Detail");
        ASSERT_TRUE(grid->isVisible());
        const int expected = std::max(50, static_cast<int>(std::lround((grid->width() - 100) / double(c.d) - 20)));
        if (c.d <= 5) {
            EXPECT_GT(expected, 50) << c.item;   // a grid of the window's width leaves room
        }
        for (int k = 0; k < c.d; ++k) {
            EXPECT_EQ(chart->ESG_DetailModel.columnWidth(2 * k + 1), expected) << c.item << " 余数" << k;
            EXPECT_EQ(chart->ESG_DetailModel.columnWidth(2 * k + 2), 20) << c.item;
        }
        chart->close();
    }
}

// The detail chart window keeps the form's size whatever its hint: client area 518 x 417, the
// issue boxes 66 wide at left 54 and 135, the hint from left 208; so a range change computes
// the same default column widths as the opening did.
TEST_F(ChartsAdapterTest, DetailChartWindowKeepsItsSizeWithALongHint)
{
    for (const char* item : {"Menu_AnalysisSumLine", "Menu_AnalysisCoolHotS4", "Menu_AnalysisYS2", "Menu_AnalysisYS4",
                             "Menu_AnalysisYS5", "Menu_AnalysisPrimeAll"}) {
        w->findChild<QAction*>(QString::fromLatin1(item))->trigger();
        TshowDetailFrm* chart = w->charts().detailChart();
        ASSERT_NE(chart, nullptr) << item;
        QApplication::processEvents();
        auto* hint = namedControl<QLabel>(chart, "LB_Hint");
        EXPECT_FALSE(hint->text().isEmpty()) << item;
        EXPECT_EQ(chart->size(), QSize(518, 417)) << item;
        EXPECT_EQ(namedControl<QComboBox>(chart, "CB_StarTerm")->geometry().left(), 54) << item;
        EXPECT_EQ(namedControl<QComboBox>(chart, "CB_StarTerm")->width(), 66) << item;
        EXPECT_EQ(namedControl<QComboBox>(chart, "CB_EndTerm")->geometry().left(), 135) << item;
        EXPECT_EQ(namedControl<QComboBox>(chart, "CB_EndTerm")->width(), 66) << item;
        for (const char* name : {"CB_StarTerm", "CB_EndTerm"}) {   // the issue shows whole
            auto* box = namedControl<QComboBox>(chart, QString::fromLatin1(name));
            QStyleOptionComboBox opt;
            opt.initFrom(box);
            const QRect field = box->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, box);
            EXPECT_LE(box->fontMetrics().horizontalAdvance(box->currentText()), field.width() - 2) << item << " " << name;
        }
        EXPECT_EQ(hint->geometry().left(), 208) << item;
        EXPECT_EQ(hint->geometry().top(), 20) << item;
        std::vector<int> widths;
        for (int c = 0; c < chart->ESG_DetailModel.colCount(); ++c)
            widths.push_back(chart->ESG_DetailModel.columnWidth(c));
        click(namedControl<QLabel>(chart, "Label49"));   // 全部: the same range, computed again
        QApplication::processEvents();
        EXPECT_EQ(chart->size(), QSize(518, 417)) << item;
        std::vector<int> again;
        for (int c = 0; c < chart->ESG_DetailModel.colCount(); ++c)
            again.push_back(chart->ESG_DetailModel.columnWidth(c));
        EXPECT_EQ(again, widths) << item;
        chart->close();
    }
}

namespace {
// The omission detail of the red under column 5 of 红球分布, opened by a double click on the
// grid's newest cell as the window system delivers it.
TDetailIntegerFrm* openOmissionDetail(TMainFrm& w)
{
    w.show();
    QApplication::processEvents();
    clickTab(mainPages(w), QStringLiteral("红球分布"));
    RedDistributionTab* red = w.draws().red();
    if (!red)
        return nullptr;
    auto* grid = namedControl<GridView>(red, "RedGrid");
    const QRect cell = grid->cellRect(red->RedGridModel.rowCount() - 6, 5);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    QApplication::processEvents();
    return w.charts().integerDetail();
}
}   // namespace

// Whenever 分布图 is shown its last row becomes the current row and is in sight, wherever the
// user left the cursor and the view.
TEST(ChartsAdapter, DistributionPageMakesItsLastRowCurrentWhenShown)
{
    MainWindowInUse s;
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    ASSERT_TRUE(s.start());
    TDetailIntegerFrm* d = openOmissionDetail(*s.w);
    ASSERT_NE(d, nullptr);
    auto* pages = namedControl<QTabWidget>(d, "PageControl1");
    clickTab(pages, QStringLiteral("分布图"));
    auto* grid = namedControl<GridView>(d, "ESG_SelfFB");
    const int last = d->ESG_SelfFBModel.rowCount() - 1;
    ASSERT_GT(last, 30);
    grid->verticalScrollBar()->setValue(0);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->cellRect(2, 4).center());
    ASSERT_EQ(grid->currentRow(), 2);
    clickTab(pages, QStringLiteral("走势曲线图"));
    clickTab(pages, QStringLiteral("分布图"));
    EXPECT_EQ(grid->currentRow(), last);
    EXPECT_TRUE(grid->viewport()->rect().contains(grid->cellRect(last, grid->currentCol())));
    d->close();
}

// A detail window opened again stands where the user left the last one, its frame where that
// one's frame stood (it stood lower at every opening, by its title bar, where the window system
// draws one).
TEST(ChartsAdapter, DetailWindowOpensAgainWhereTheLastOneWasLeft)
{
    MainWindowInUse s;
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    ASSERT_TRUE(s.start());
    QPointer<TDetailIntegerFrm> d = openOmissionDetail(*s.w);
    ASSERT_NE(d, nullptr);
    d->move(d->pos() + QPoint(-30, -40));   // where the user drags it
    QApplication::processEvents();
    const QRect left = d->frameGeometry();
    const QSize size = d->size();
    d->close();
    QApplication::processEvents();
    ASSERT_TRUE(d.isNull());
    for (int opening = 1; opening <= 3; ++opening) {
        d = openOmissionDetail(*s.w);
        ASSERT_NE(d, nullptr) << opening;
        EXPECT_EQ(d->frameGeometry(), left) << opening;
        EXPECT_EQ(d->size(), size) << opening;
        d->close();
        QApplication::processEvents();
    }
}

// The average lines: CT_1's (走势曲线图) in $008A00, CT_2's (下期走势曲线) in $008400.
TEST_F(ChartsAdapterTest, AverageLinesHaveTheirOwnGreens)
{
    TDetailIntegerFrm* d = openOmissionDetail(*w);
    ASSERT_NE(d, nullptr);
    auto* pages = namedControl<QTabWidget>(d, "PageControl1");
    clickTab(pages, QStringLiteral("上下关系分析"));
    auto* pattern = namedControl<QLineEdit>(d, "edit1");
    type(pattern, QStringLiteral("0"));
    QTest::keyClick(pattern, Qt::Key_Return);
    clickTab(namedControl<QTabWidget>(d, "PageControl2"), QStringLiteral("下期走势曲线"));
    const struct {
        const char* page;
        const char* box;
        const char* chart;
        QColor colour;
    } cases[] = {{"上下关系分析", "ck_avg2", "CT_2", QColor(0x00, 0x84, 0x00)},
                 {"走势曲线图", "ck_avg1", "CT_1", QColor(0x00, 0x8A, 0x00)}};
    for (const auto& c : cases) {
        clickTab(pages, QString::fromUtf8(c.page));
        clickBox(namedControl<QCheckBox>(d, QString::fromLatin1(c.box)));
        const std::vector<SeriesData>& series = namedControl<ChartBox>(d, QString::fromLatin1(c.chart))->series();
        ASSERT_EQ(series.size(), 2u) << c.chart;
        EXPECT_TRUE(series[1].active) << c.chart;
        EXPECT_FALSE(series[1].points.empty()) << c.chart;
        EXPECT_EQ(series[1].color, c.colour) << c.chart;
    }
    d->close();
}

namespace {
// Adds a status text to a list when it differs from the last one recorded.
void record(QStringList& texts, const QString& t)
{
    if (texts.isEmpty() || texts.back() != t)
        texts << t;
}
}   // namespace

// Where the detail window's grid exports report: 上下关系分析's grid (ExtStringGrid1) in the main
// window's status bar for both exports; 分布图's grid (ESG_SelfFB) in the window's own status bar
// for the text export and in the main window's for the HTML export.
TEST_F(ChartsAdapterTest, DetailGridExportsReportWhereTheirWindowSays)
{
    const struct {
        const char* page;
        const char* grid;
        int filter;        // 1 text, 2 HTML
        bool mainReports;  // else the window's own status bar
        const char* firstStep;
    } cases[] = {{"上下关系分析", "ExtStringGrid1", 1, true, "开始导出数据..."},
                 {"上下关系分析", "ExtStringGrid1", 2, true, "初始化...请稍候"},
                 {"分布图", "ESG_SelfFB", 1, false, "开始导出数据..."},
                 {"分布图", "ESG_SelfFB", 2, true, "初始化...请稍候"}};
    int n = 0;
    for (const auto& c : cases) {
        TDetailIntegerFrm* d = openOmissionDetail(*w);
        ASSERT_NE(d, nullptr);
        clickTab(namedControl<QTabWidget>(d, "PageControl1"), QString::fromUtf8(c.page));
        if (auto* pattern = namedControl<QLineEdit>(d, "edit1"); pattern->isVisible()) {
            type(pattern, QStringLiteral("0"));   // a pattern that matches
            QTest::keyClick(pattern, Qt::Key_Return);
        }
        auto* grid = namedControl<GridView>(d, QString::fromLatin1(c.grid));
        ASSERT_TRUE(grid->isVisible() && grid->isEnabled()) << c.grid;
        const QString description = statusText(d);
        w->setStatus(QString());
        QStringList mainTexts, ownTexts;
        QTimer watch;
        watch.setInterval(0);
        QObject::connect(&watch, &QTimer::timeout, [&] {
            record(mainTexts, w->statusText());
            record(ownTexts, statusText(d));
        });
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->cellRect(1, 1).center());
        watch.start();
        dlg->fileAnswers.push_back({true, folder.path() + QStringLiteral("export%1").arg(n++), c.filter});
        QTest::keyClick(grid, Qt::Key_S, Qt::ControlModifier);
        watch.stop();
        record(mainTexts, w->statusText());
        record(ownTexts, statusText(d));
        const QStringList& reporting = c.mainReports ? mainTexts : ownTexts;
        const QStringList& quiet = c.mainReports ? ownTexts : mainTexts;
        EXPECT_TRUE(reporting.contains(QString::fromUtf8(c.firstStep))) << c.grid << " " << reporting.join(" | ").toStdString();
        ASSERT_FALSE(reporting.isEmpty());
        EXPECT_EQ(reporting.back(), QStringLiteral("写入成功!")) << c.grid << " " << c.filter << " " << reporting.join(" | ").toStdString();
        EXPECT_EQ(quiet, QStringList{c.mainReports ? description : QString()}) << c.grid << " " << c.filter;
        d->close();
    }
}

// The detail window's status bar has two panels; panel 0, which carries the series' description,
// is 260 pixels narrower than the bar whatever the window's size.
TEST_F(ChartsAdapterTest, DetailWindowStatusBarHasTwoPanels)
{
    TDetailIntegerFrm* d = openOmissionDetail(*w);
    ASSERT_NE(d, nullptr);
    auto* bar = namedControl<QStatusBar>(d, "StatusBar1");
    ASSERT_NE(bar, nullptr);
    const QList<QLabel*> panels = bar->findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
    ASSERT_EQ(panels.size(), 2);
    EXPECT_TRUE(panels[0]->text().contains(QStringLiteral("遗漏值详细分析")));
    for (const QSize size : {QSize(760, 520), QSize(900, 600), QSize(740, 500)}) {
        d->resize(size);
        QApplication::processEvents();
        EXPECT_EQ(panels[0]->width(), bar->width() - 260) << size.width();
        EXPECT_GE(panels[1]->geometry().left(), panels[0]->geometry().right()) << size.width();
    }
    d->close();
}

// 分析数据's reading guide shows the eight headings and the first tip, nothing else.
TEST_F(ChartsAdapterTest, BlueReadingGuideHoldsItsHeadingsAndFirstTip)
{
    w->show();
    clickTab(mainPages(*w), QStringLiteral("捕蓝特区"));
    auto* memo = namedControl<QPlainTextEdit>(w->draws().blue(), "MEMO_BlueHint");
    ASSERT_NE(memo, nullptr);
    reveal(memo);
    EXPECT_TRUE(memo->isVisible());
    EXPECT_EQ(memo->toPlainText().split(QLatin1Char('\n')),
              (QStringList{QStringLiteral("★.捕杀蓝球的方法"), QStringLiteral("☆.大小分类法"), QStringLiteral("　1.大号最多连续出5期；"),
                           QStringLiteral("☆.奇偶分类法"), QStringLiteral("☆.4区间分类法"), QStringLiteral("☆.除4余数分类法"),
                           QStringLiteral("☆.质数法"), QStringLiteral("☆.遗漏法"), QStringLiteral("☆.趋势图分析")}));
}
