/*
 * Drives the detail chart window through its public handlers and reads the outcome from its
 * controls, which are looked up by object name. A window takes a set of draw tables and a kind,
 * turns the two issue boxes into a range, and refreshes chart, grid, memo and status line
 * together. The tests cover opening each kind, reversed ranges, the quick range labels, two
 * windows side by side, and a history that is gone or empty.
 */
#include "charts/ChartBox.h"
#include "charts/ChartKinds.h"
#include "charts/DetailChartFrm.h"
#include "platform/GridView.h"
#include "tests/charts/chart_fixtures.h"
#include "tests/support/named_control.h"

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTabWidget>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The window's chart, issue boxes and memo, found by their names.
ChartBox* chartOf(QWidget* w) { return namedControl<ChartBox>(w, "CT_Detail"); }
QComboBox* startBox(QWidget* w) { return namedControl<QComboBox>(w, "CB_StarTerm"); }
QComboBox* endBox(QWidget* w) { return namedControl<QComboBox>(w, "CB_EndTerm"); }
QString memoText(QWidget* w) { return namedControl<QPlainTextEdit>(w, "ME_Hint")->toPlainText(); }

// The owner is declared before the loop because each window is opened as its child and needs it
// alive.
TEST(DetailChartFrm, EveryKindOpensWithItsCaptionAndDefaultRange)
{
    const DrawTables t = tenDraws();
    QWidget owner;
    for (const ChartKindDef& def : ChartKindTable()) {
        TshowDetailFrm* w = OpenDetailChart(t, def.kind, &owner);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->parentWidget(), &owner);
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Corvane—") + QString::fromUtf8(def.captionTail));
        EXPECT_EQ(startBox(w)->currentIndex(), 0) << def.kind;   // fewer draws than the default range
        EXPECT_EQ(endBox(w)->currentIndex(), 9);
        EXPECT_EQ(chartOf(w)->titleLines().value(0),
                  QStringLiteral("第2005001—2006004期的") + QString::fromUtf8(def.chartTitle));
        EXPECT_EQ(w->dataPageShown(), !def.hideData) << def.kind;
        // isVisible() is true only if the window itself is shown too, so where the label is
        // expected, this also checks that OpenDetailChart shows the window. Kind 18 is the
        // exception that hides the label whatever its table flags say.
        EXPECT_EQ(namedControl<QLabel>(w, "LB_Hint")->isVisible(), !def.hideData && !def.hideHint && def.kind != 18) << def.kind;
        EXPECT_EQ(namedControl<QStatusBar>(w, "StatusBar1")->currentMessage(), QStringLiteral("图表及数据更新完毕！"));
        w->grab();   // renders once offscreen
        w->close();
    }
}

// Each window gets the same two places in opposite order. Both boxes are set before the handler
// runs, so the comparison is made on a chart computed from the final pair.
TEST(DetailChartFrm, ReversedRangeEqualsOrderedRange)
{
    const DrawTables t = tenDraws();
    std::unique_ptr<TshowDetailFrm> a(new TshowDetailFrm(t, 1, nullptr));
    std::unique_ptr<TshowDetailFrm> b(new TshowDetailFrm(t, 1, nullptr));
    startBox(a.get())->setCurrentIndex(2);
    endBox(a.get())->setCurrentIndex(6);
    startBox(b.get())->setCurrentIndex(6);
    endBox(b.get())->setCurrentIndex(2);
    a->CB_StarTermChange();
    b->CB_StarTermChange();
    EXPECT_EQ(chartOf(a.get())->titleLines(), chartOf(b.get())->titleLines());
    // Places 2 to 6 with both ends included make five points. The grid has its header in row 0, so
    // row 5 below is the last draw of the range.
    EXPECT_EQ(chartOf(a.get())->series()[0].points.size(), 5u);
    EXPECT_EQ(chartOf(b.get())->series()[0].points.size(), 5u);
    EXPECT_EQ(startBox(b.get())->currentIndex(), 6);   // the boxes keep the reversed choice
    EXPECT_EQ(a->ESG_DetailModel.cell(5, 0), b->ESG_DetailModel.cell(5, 0));
    EXPECT_EQ(memoText(a.get()), memoText(b.get()));
}

TEST(DetailChartFrm, QuickLabelsAndIndependentWindows)
{
    const DrawTables t = tenDraws();
    std::unique_ptr<TshowDetailFrm> a(new TshowDetailFrm(t, 3, nullptr));
    std::unique_ptr<TshowDetailFrm> b(new TshowDetailFrm(t, 3, nullptr));
    // Fifteen draws are asked for and only ten exist, so both windows begin with the whole
    // history.
    a->SelectDefaultRange(15);
    b->SelectDefaultRange(15);
    a->CB_StarTermChange();
    b->CB_StarTermChange();
    // The label moves the start box to 9 - 5 + 1 = 5 and refreshes the chart by itself; no
    // separate call of the change handler is needed. The other window must keep its ten points.
    a->Label54Click(5);
    EXPECT_EQ(startBox(a.get())->currentIndex(), 5);
    EXPECT_EQ(chartOf(a.get())->series()[0].points.size(), 5u);
    EXPECT_EQ(chartOf(b.get())->series()[0].points.size(), 10u);
    a->Label54Click(0);
    EXPECT_EQ(chartOf(a.get())->series()[0].points.size(), 10u);
}

TEST(DetailChartFrm, OwnCopyOfTheTablesAndEmptyHistory)
{
    auto t = std::make_unique<DrawTables>(tenDraws());
    std::unique_ptr<TshowDetailFrm> w(new TshowDetailFrm(*t, 28, nullptr));
    // A window that only referred to the caller's tables would read freed memory in the refreshes
    // that follow.
    t.reset();   // the draws are reloaded elsewhere; the window keeps its copy
    w->SelectDefaultRange(15);
    w->CB_StarTermChange();
    w->CB_StarTermChange();
    // The main series and the two extra ones of kind 28. The handler has run twice by now, so a
    // refresh that appended instead of replacing would show more.
    EXPECT_EQ(chartOf(w.get())->series().size(), 3u);
    EXPECT_EQ(w->tables().drawCount(), 10);

    const DrawTables empty;
    QWidget owner;
    for (int k : {1, 5, 18, 31, 42}) {
        TshowDetailFrm* e = OpenDetailChart(empty, k, &owner);
        // An empty history still opens a window, unlike the omission detail, which returns null
        // without draws.
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(startBox(e)->count(), 0);
        EXPECT_TRUE(chartOf(e)->series().empty());
        EXPECT_EQ(e->ESG_DetailModel.rowCount(), 0);
        // The issue boxes have no current entry here, so the year range and the last-ten range
        // must both cope with the missing end issue.
        e->Label54Click(1000);
        e->Label54Click(10);
        // Painting is a path of its own, and it has to work with no series at all.
        e->grab();
        e->close();
    }
}

} // namespace
