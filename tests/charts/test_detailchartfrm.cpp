#include "charts/ChartBox.h"
#include "charts/ChartKinds.h"
#include "charts/DetailChartFrm.h"
#include "platform/GridView.h"
#include "tests/charts/chart_fixtures.h"

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTabWidget>
#include <gtest/gtest.h>
#include <memory>

namespace {

TEST(DetailChartFrm, EveryKindOpensWithItsCaptionAndDefaultRange)
{
    const DrawTables t = tenDraws();
    QWidget owner;
    for (const ChartKindDef& def : ChartKindTable()) {
        TshowDetailFrm* w = OpenDetailChart(t, def.kind, &owner);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->parentWidget(), &owner);
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Corvane—") + QString::fromUtf8(def.captionTail));
        EXPECT_EQ(w->CB_StarTerm->currentIndex(), 0) << def.kind;   // fewer draws than the default range
        EXPECT_EQ(w->CB_EndTerm->currentIndex(), 9);
        EXPECT_EQ(w->CT_Detail->titleLines().value(0),
                  QStringLiteral("第2005001—2006004期的") + QString::fromUtf8(def.chartTitle));
        EXPECT_EQ(w->dataPageShown(), !def.hideData) << def.kind;
        EXPECT_EQ(w->LB_Hint->isVisible(), !def.hideData && !def.hideHint && def.kind != 18) << def.kind;
        EXPECT_EQ(w->StatusBar1->currentMessage(), QStringLiteral("图表及数据更新完毕！"));
        w->grab();   // renders once offscreen
        w->close();
    }
}

TEST(DetailChartFrm, ReversedRangeEqualsOrderedRange)
{
    const DrawTables t = tenDraws();
    std::unique_ptr<TshowDetailFrm> a(new TshowDetailFrm(t, 1, nullptr));
    std::unique_ptr<TshowDetailFrm> b(new TshowDetailFrm(t, 1, nullptr));
    a->CB_StarTerm->setCurrentIndex(2);
    a->CB_EndTerm->setCurrentIndex(6);
    b->CB_StarTerm->setCurrentIndex(6);
    b->CB_EndTerm->setCurrentIndex(2);
    a->CB_StarTermChange();
    b->CB_StarTermChange();
    EXPECT_EQ(a->CT_Detail->titleLines(), b->CT_Detail->titleLines());
    EXPECT_EQ(a->CT_Detail->series()[0].points.size(), 5u);
    EXPECT_EQ(b->CT_Detail->series()[0].points.size(), 5u);
    EXPECT_EQ(b->CB_StarTerm->currentIndex(), 6);   // the boxes keep the reversed choice
    EXPECT_EQ(a->ESG_DetailModel.cell(5, 0), b->ESG_DetailModel.cell(5, 0));
    EXPECT_EQ(a->ME_Hint->toPlainText(), b->ME_Hint->toPlainText());
}

TEST(DetailChartFrm, QuickLabelsAndIndependentWindows)
{
    const DrawTables t = tenDraws();
    std::unique_ptr<TshowDetailFrm> a(new TshowDetailFrm(t, 3, nullptr));
    std::unique_ptr<TshowDetailFrm> b(new TshowDetailFrm(t, 3, nullptr));
    a->SelectDefaultRange(15);
    b->SelectDefaultRange(15);
    a->CB_StarTermChange();
    b->CB_StarTermChange();
    a->Label54Click(5);
    EXPECT_EQ(a->CB_StarTerm->currentIndex(), 5);
    EXPECT_EQ(a->CT_Detail->series()[0].points.size(), 5u);
    EXPECT_EQ(b->CT_Detail->series()[0].points.size(), 10u);
    a->Label54Click(0);
    EXPECT_EQ(a->CT_Detail->series()[0].points.size(), 10u);
}

TEST(DetailChartFrm, OwnCopyOfTheTablesAndEmptyHistory)
{
    auto t = std::make_unique<DrawTables>(tenDraws());
    std::unique_ptr<TshowDetailFrm> w(new TshowDetailFrm(*t, 28, nullptr));
    t.reset();   // the draws are reloaded elsewhere; the window keeps its copy
    w->SelectDefaultRange(15);
    w->CB_StarTermChange();
    w->CB_StarTermChange();
    EXPECT_EQ(w->CT_Detail->series().size(), 3u);
    EXPECT_EQ(w->tables().drawCount(), 10);

    const DrawTables empty;
    QWidget owner;
    for (int k : {1, 5, 18, 31, 42}) {
        TshowDetailFrm* e = OpenDetailChart(empty, k, &owner);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->CB_StarTerm->count(), 0);
        EXPECT_TRUE(e->CT_Detail->series().empty());
        EXPECT_EQ(e->ESG_DetailModel.rowCount(), 0);
        e->Label54Click(1000);
        e->Label54Click(10);
        e->grab();
        e->close();
    }
}

} // namespace
