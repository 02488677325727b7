#include "charts/ChartBox.h"
#include "charts/DetailIntegerFrm.h"
#include "platform/Dialogs.h"
#include "platform/GridView.h"
#include "platform/IniFile.h"
#include "tests/charts/chart_fixtures.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTabWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class DetailIntegerTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString ini() const { return dir.path() + QStringLiteral("/DrenloSet.ini"); }
    ScriptedDialogsGuard dlg;
    QWidget owner;
};

TEST_F(DetailIntegerTest, OmissionDrillDownOpensTheSeriesOfThatNumber)
{
    const DrawTables t = tenDraws();
    TDetailIntegerFrm* w = ShowOmissionDetail(t, true, 1, ini(), &owner);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->parentWidget(), &owner);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("详细分析"));
    EXPECT_EQ(w->StatusPanel0->text(), QStringLiteral("红球1的遗漏值详细分析(趋势图中的蓝色点是当前遗漏值)"));
    EXPECT_EQ(w->series().values, (std::vector<int>{0, 0, 5, 2}));
    EXPECT_EQ(w->edit1->text(), QStringLiteral("2"));   // the current omission
    // the value chart, with the stored defaults: marks off, no average
    ASSERT_EQ(w->Trend->CT->series()[0].points.size(), 4u);
    EXPECT_FALSE(w->Trend->ck_Y->isChecked());
    EXPECT_EQ(w->Counts->counts.valueTimes, (std::vector<int>{2, 0, 1, 0, 0, 1}));
    EXPECT_TRUE(w->distributionShown());
    EXPECT_EQ(w->ESG_SelfFBModel.rowCount(), 5);
    EXPECT_EQ(w->nextAnalysis().all, 1);   // 2 only at the newest point
    EXPECT_FALSE(w->PageControl2->isEnabled());
    w->grab();

    w->edit1->setText(QStringLiteral("0"));
    w->BitBtn1Click();
    EXPECT_EQ(w->nextAnalysis().nextValues, (std::vector<int>{0, 5}));
    EXPECT_TRUE(w->PageControl2->isEnabled());
    EXPECT_EQ(w->LB_NextAll->text(), QStringLiteral("2"));

    w->edit1->clear();
    w->BitBtn1Click();
    ASSERT_EQ(dlg->shown.size(), 1u);
    EXPECT_EQ(dlg->shown[0].text, QStringLiteral("请输入要分析的走势!"));
    QPointer<TDetailIntegerFrm> open(w);
    w->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(open, nullptr);   // closing frees the window
}

TEST_F(DetailIntegerTest, SettingsAreWrittenOnCloseAndAppliedOnOpen)
{
    const DrawTables t = tenDraws();
    TDetailIntegerFrm* w = ShowOmissionDetail(t, false, 1, ini(), &owner);
    ASSERT_NE(w, nullptr);
    w->Trend->ck_Y->setChecked(true);
    w->Trend->CB_QS->setCurrentText(QStringLiteral("0"));
    w->Trend->setItem(ItemRemainder);
    w->Trend->CB_YS->setCurrentText(QStringLiteral("3"));
    w->PageControl1->setCurrentIndex(2);
    w->close();
    const IniDocument doc = IniFile(ini()).load();
    EXPECT_EQ(doc.readString(QStringLiteral("Next"), QStringLiteral("SelfY1"), QString()), QStringLiteral("1"));
    EXPECT_EQ(doc.readString(QStringLiteral("Next"), QStringLiteral("SelfAIdx"), QString()), QStringLiteral("6"));
    EXPECT_EQ(doc.readString(QStringLiteral("Next"), QStringLiteral("PageIdx1"), QString()), QStringLiteral("2"));

    TDetailIntegerFrm* again = ShowOmissionDetail(t, false, 1, ini(), &owner);
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->Trend->ck_Y->isChecked());
    EXPECT_EQ(again->Trend->item(), ItemRemainder);
    EXPECT_TRUE(again->Trend->CB_YS->isEnabled());
    EXPECT_EQ(again->PageControl1->currentIndex(), 2);
    const auto& pts = again->Trend->CTA->series()[0].points;
    ASSERT_FALSE(pts.empty());
    for (size_t i = 0; i < pts.size(); ++i)
        EXPECT_DOUBLE_EQ(pts[i].y, static_cast<int>(again->Trend->CT->series()[0].points[i].y) % 3);
    again->close();
}

TEST_F(DetailIntegerTest, PagingOfALongSeries)
{
    DrawTables t;
    for (int i = 0; i < 600; ++i)
        t.Balls.push_back({2003001 + i, 1 + i % 28, 2 + i % 28, 3 + i % 28, 4 + i % 28, 5 + i % 28, 6 + i % 28, 1 + i % 16});
    BuildStateTables(t);
    TDetailIntegerFrm* w = ShowOmissionDetail(t, true, 3, ini(), &owner);
    ASSERT_NE(w, nullptr);
    const int n = w->series().size();
    ASSERT_GT(n, 31);
    EXPECT_EQ(w->Trend->visibleHi(), n);
    EXPECT_EQ(w->Trend->visibleLo(), n - 29);
    w->Trend->ck_avg->setChecked(true);
    w->Trend->ck_avgClick();
    EXPECT_EQ(w->Trend->CT->series()[1].points.size(), 30u);
    w->Trend->CB_QS->setCurrentText(QStringLiteral("0"));
    w->Trend->CB_QSChange();
    EXPECT_EQ(w->Trend->visibleLo(), 1);
    EXPECT_EQ(w->Trend->visibleHi(), n);
    w->grab();
    w->close();
}

TEST_F(DetailIntegerTest, NothingOpensWithoutDraws)
{
    EXPECT_EQ(ShowOmissionDetail(DrawTables{}, true, 1, ini(), &owner), nullptr);
    EXPECT_EQ(ShowOmissionDetail(tenDraws(), true, 34, ini(), &owner), nullptr);
}

} // namespace

namespace {

TEST_F(DetailIntegerTest, ColumnSeriesContract)
{
    const DrawTables t = tenDraws();
    ColumnSeries wide = ReadColumnSeries({"0", "1001"}, {1, 2}, false);
    EXPECT_EQ(OpenSeriesDetail(t, wide, QStringLiteral("x"), QStringLiteral("0"), ini(), &owner), nullptr);
    ASSERT_EQ(dlg->shown.size(), 1u);
    EXPECT_EQ(dlg->shown[0].text, QStringLiteral("数据太多，不支持详细分析！"));
    EXPECT_EQ(dlg->shown[0].caption, QStringLiteral("提示"));

    ColumnSeries edge = ReadColumnSeries({"0", "1000"}, {2005001, 2005002}, false);
    TDetailIntegerFrm* w = OpenSeriesDetail(t, edge, QStringLiteral("双击列：和"), QStringLiteral("1000"), ini(), &owner);
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->distributionShown());   // more than 100 values wide
    EXPECT_EQ(w->PageControl1->indexOf(w->TabSheet7), -1);
    w->close();

    ColumnSeries dec = ReadColumnSeries({"12.5", "7.25", "9"}, {2005001, 2005002, 2005003}, false);
    w = OpenSeriesDetail(t, dec, QStringLiteral("双击列：x"), QStringLiteral("9"), ini(), &owner);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->StatusPanel0->text().endsWith(QStringLiteral("　(注:小数均四舍五入处理)")));
    w->close();

    ColumnSeries text = ReadColumnSeries({"大", "小", "大"}, {2005001, 2005002, 2005003}, false);
    w = OpenSeriesDetail(t, text, QStringLiteral("双击列：y"), QStringLiteral("0"), ini(), &owner);
    ASSERT_NE(w, nullptr);
    EXPECT_GE(w->PageControl1->indexOf(w->TabSheet7), 0);
    EXPECT_EQ(w->ESG_ContentModel.cell(1, 4), QStringLiteral("小"));
    w->CB_Find->setCurrentText(QStringLiteral("小"));
    EXPECT_EQ(w->LB_3->text(), QStringLiteral("1"));
    w->grab();
    w->close();
    EXPECT_EQ(OpenSeriesDetail(t, ColumnSeries{}, QString(), QString(), ini(), &owner), nullptr);
}

} // namespace
