/*
 * Opens the detailed analysis window for one integer series and checks what it shows, stores and
 * refuses. A series comes either from the omissions of one ball or from a grid column read as
 * text, and the window derives a value chart, count bars, a distribution grid and an analysis of
 * what followed a typed pattern. Settings travel through an ini file: closing a window writes them
 * and the next one opened reads them. Refused input gives a null pointer, in one case with a
 * recorded dialog, so callers must test the result.
 */
#include "charts/ChartBox.h"
#include "charts/DetailIntegerFrm.h"
#include "platform/Dialogs.h"
#include "platform/GridView.h"
#include "platform/IniFile.h"
#include "tests/charts/chart_fixtures.h"
#include "tests/support/named_control.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// What the window shows, read from its controls found by their names.
QString statusText(QWidget* w) { return namedControl<QStatusBar>(w, "StatusBar1")->findChild<QLabel*>()->text(); }
ChartBox* chartOf(QWidget* w, const char* name) { return namedControl<ChartBox>(w, name); }
// The heights of the bars of a count chart, in the chart's order.
std::vector<int> barHeights(ChartBox* chart)
{
    // The heights are whole counts stored as doubles, so the cast below loses nothing.
    std::vector<int> heights;
    for (const ChartPoint& p : chart->series()[0].points)
        heights.push_back(static_cast<int>(p.y));
    return heights;
}
// The radio buttons of the transform items (RG_1 / RG_2), in their order.
QList<QRadioButton*> itemButtons(QWidget* w, const char* group)
{
    return namedControl<QGroupBox>(w, group)->findChildren<QRadioButton*>();
}
// Gives the zero-based place of the checked button, which is comparable with the Item constants,
// or -1 when none is checked.
int checkedItem(QWidget* w, const char* group)
{
    const QList<QRadioButton*> items = itemButtons(w, group);
    for (int i = 0; i < items.size(); ++i)
        if (items[i]->isChecked())
            return i;
    return -1;
}
// The first and last issue places in sight on a chart paged by its slider.
std::pair<int, int> placesInSight(ChartBox* chart)
{
    // The axis reaches half a step beyond the outer points, so half a step is taken off again
    // before the cast: an axis from 0.5 to 30.5 gives the places 1 and 30.
    return {static_cast<int>(chart->xMin() + 0.5), static_cast<int>(chart->xMax() - 0.5)};
}

// A new fixture is built for each test, so each starts with its own empty folder and no stored
// settings. Members are destroyed in reverse order: the owner goes first with any window it still
// has, while the dialog guard and the folder exist.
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
    TDetailIntegerFrm* w = ShowOmissionDetail(t, true, 1, ini(), &owner, {});
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->parentWidget(), &owner);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("详细分析"));
    EXPECT_EQ(statusText(w), QStringLiteral("红球1的遗漏值详细分析(趋势图中的蓝色点是当前遗漏值)"));
    // Red 1 came in the first two draws with nothing missed, then after five misses, and has now
    // been missing for two draws. The last value is that current state and not another appearance.
    EXPECT_EQ(w->series().values, (std::vector<int>{0, 0, 5, 2}));
    auto* pattern = namedControl<QLineEdit>(w, "edit1");
    EXPECT_EQ(pattern->text(), QStringLiteral("2"));   // the current omission
    // the value chart, with the stored defaults: marks off, no average
    ASSERT_EQ(chartOf(w, "CT_1")->series()[0].points.size(), 4u);
    EXPECT_FALSE(namedControl<QCheckBox>(w, "ck_Y1")->isChecked());
    // One bar for each value from 0 to 5, including those that never occur: 0 occurs twice, 2 and
    // 5 once each.
    EXPECT_EQ(barHeights(chartOf(w, "CT_3")), (std::vector<int>{2, 0, 1, 0, 0, 1}));   // the counts of 0 .. 5
    EXPECT_TRUE(w->distributionShown());
    // The header row and one row for each of the four points.
    EXPECT_EQ(w->ESG_SelfFBModel.rowCount(), 5);
    EXPECT_EQ(w->nextAnalysis().all, 1);   // 2 only at the newest point
    auto* nextPages = namedControl<QTabWidget>(w, "PageControl2");
    // The only match is the newest point, so no value follows it and the pages about next values
    // have nothing to show.
    EXPECT_FALSE(nextPages->isEnabled());
    w->grab();

    pattern->setText(QStringLiteral("0"));
    w->BitBtn1Click();
    // The value 0 stands at the first two points, followed by 0 and then by 5.
    EXPECT_EQ(w->nextAnalysis().nextValues, (std::vector<int>{0, 5}));
    EXPECT_TRUE(nextPages->isEnabled());
    EXPECT_EQ(namedControl<QLabel>(w, "LB_NextAll")->text(), QStringLiteral("2"));

    pattern->clear();
    w->BitBtn1Click();
    // A count of one also shows that the two analyses before the empty pattern raised no dialog.
    ASSERT_EQ(dlg->shown.size(), 1u);
    EXPECT_EQ(dlg->shown[0].text, QStringLiteral("请输入要分析的走势!"));
    QPointer<TDetailIntegerFrm> open(w);
    w->close();
    // close() only posts the deletion and no event loop runs in the test, so the event has to be
    // delivered by hand. The QPointer turns null when the window is really gone.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(open, nullptr);   // closing frees the window
}

TEST_F(DetailIntegerTest, SettingsAreWrittenOnCloseAndAppliedOnOpen)
{
    const DrawTables t = tenDraws();
    TDetailIntegerFrm* w = ShowOmissionDetail(t, false, 1, ini(), &owner, {});
    ASSERT_NE(w, nullptr);
    namedControl<QCheckBox>(w, "ck_Y1")->setChecked(true);
    namedControl<QComboBox>(w, "CB_QS1")->setCurrentText(QStringLiteral("0"));
    itemButtons(w, "RG_1")[ItemRemainder]->setChecked(true);
    namedControl<QComboBox>(w, "CB_YS1")->setCurrentText(QStringLiteral("3"));
    namedControl<QTabWidget>(w, "PageControl1")->setCurrentIndex(2);
    w->close();
    // The file is read right after close(), with no events processed in between, so the settings
    // have to be written during closing and not at the later deletion.
    const IniDocument doc = IniFile(ini()).load();
    EXPECT_EQ(doc.readString(QStringLiteral("Next"), QStringLiteral("SelfY1"), QString()), QStringLiteral("1"));
    // The stored figure is the zero-based place of the chosen radio button.
    EXPECT_EQ(doc.readString(QStringLiteral("Next"), QStringLiteral("SelfAIdx"), QString()), QStringLiteral("6"));
    EXPECT_EQ(doc.readString(QStringLiteral("Next"), QStringLiteral("PageIdx1"), QString()), QStringLiteral("2"));

    TDetailIntegerFrm* again = ShowOmissionDetail(t, false, 1, ini(), &owner, {});
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(namedControl<QCheckBox>(again, "ck_Y1")->isChecked());
    EXPECT_EQ(checkedItem(again, "RG_1"), ItemRemainder);
    EXPECT_TRUE(namedControl<QComboBox>(again, "CB_YS1")->isEnabled());
    EXPECT_EQ(namedControl<QTabWidget>(again, "PageControl1")->currentIndex(), 2);
    const auto& pts = chartOf(again, "CT_1A")->series()[0].points;
    // Without this check an empty chart would let the loop below pass without comparing anything.
    ASSERT_FALSE(pts.empty());
    for (size_t i = 0; i < pts.size(); ++i)
        EXPECT_DOUBLE_EQ(pts[i].y, static_cast<int>(chartOf(again, "CT_1")->series()[0].points[i].y) % 3);
    again->close();
}

TEST_F(DetailIntegerTest, PagingOfALongSeries)
{
    DrawTables t;
    // Six consecutive reds start at 1 + i % 28, so the highest is 6 + 27 = 33 and each draw stays
    // within the range of balls.
    for (int i = 0; i < 600; ++i)
        t.Balls.push_back({2003001 + i, 1 + i % 28, 2 + i % 28, 3 + i % 28, 4 + i % 28, 5 + i % 28, 6 + i % 28, 1 + i % 16});
    // The draws were put into Balls directly, so the tables derived from them must be built before
    // a window uses them.
    BuildStateTables(t);
    TDetailIntegerFrm* w = ShowOmissionDetail(t, true, 3, ini(), &owner, {});
    ASSERT_NE(w, nullptr);
    const int n = w->series().size();
    // Paging needs a page size below the number of points minus one; with the default of 30 that
    // means more than 31 points. Red 3 comes three times in each cycle of 28 draws, which gives 66
    // appearances and the current omission, 67 points.
    ASSERT_GT(n, 31);
    ChartBox* values = chartOf(w, "CT_1");
    EXPECT_EQ(placesInSight(values).second, n);
    // The newest page of 30 points, for example 38 to 67.
    EXPECT_EQ(placesInSight(values).first, n - 29);
    namedControl<QCheckBox>(w, "ck_avg1")->click();
    // The average covers the 30 points in sight and not the whole series.
    EXPECT_EQ(values->series()[1].points.size(), 30u);
    // 期数 typed: 0, every point in sight
    QLineEdit* pageSize = namedControl<QComboBox>(w, "CB_QS1")->lineEdit();
    // Selecting first makes the typed 0 replace the old page size instead of being added to its
    // digits.
    pageSize->selectAll();
    QTest::keyClicks(pageSize, QStringLiteral("0"));
    EXPECT_EQ(placesInSight(values).first, 1);
    EXPECT_EQ(placesInSight(values).second, n);
    w->grab();
    w->close();
}

TEST_F(DetailIntegerTest, NothingOpensWithoutDraws)
{
    EXPECT_EQ(ShowOmissionDetail(DrawTables{}, true, 1, ini(), &owner, {}), nullptr);
    // Reds end at 33, so 34 has no series and no window.
    EXPECT_EQ(ShowOmissionDetail(tenDraws(), true, 34, ini(), &owner, {}), nullptr);
}

} // namespace

namespace {

TEST_F(DetailIntegerTest, ColumnSeriesContract)
{
    const DrawTables t = tenDraws();
    // Together with the edge case below this pins the limit: values from 0 to 1000 are accepted, 0
    // to 1001 are refused with a message.
    ColumnSeries wide = ReadColumnSeries({"0", "1001"}, {1, 2}, false);
    EXPECT_EQ(OpenSeriesDetail(t, wide, QStringLiteral("x"), QStringLiteral("0"), ini(), &owner, {}), nullptr);
    ASSERT_EQ(dlg->shown.size(), 1u);
    EXPECT_EQ(dlg->shown[0].text, QStringLiteral("数据太多，不支持详细分析！"));
    EXPECT_EQ(dlg->shown[0].caption, QStringLiteral("提示"));

    ColumnSeries edge = ReadColumnSeries({"0", "1000"}, {2005001, 2005002}, false);
    TDetailIntegerFrm* w = OpenSeriesDetail(t, edge, QStringLiteral("双击列：和"), QStringLiteral("1000"), ini(), &owner, {});
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->distributionShown());   // more than 100 values wide
    // indexOf() gives -1 because the content page has been taken out of the tabs for a numeric
    // column; the page widget itself still exists and can be found.
    EXPECT_EQ(namedControl<QTabWidget>(w, "PageControl1")->indexOf(namedControl<QWidget>(w, "TabSheet7")), -1);
    w->close();

    ColumnSeries dec = ReadColumnSeries({"12.5", "7.25", "9"}, {2005001, 2005002, 2005003}, false);
    w = OpenSeriesDetail(t, dec, QStringLiteral("双击列：x"), QStringLiteral("9"), ini(), &owner, {});
    ASSERT_NE(w, nullptr);
    // The status line must tell the reader about rounding, because 12.5 and 7.25 are analysed as
    // 13 and 7.
    EXPECT_TRUE(statusText(w).endsWith(QStringLiteral("　(注:小数均四舍五入处理)")));
    w->close();

    ColumnSeries text = ReadColumnSeries({"大", "小", "大"}, {2005001, 2005002, 2005003}, false);
    w = OpenSeriesDetail(t, text, QStringLiteral("双击列：y"), QStringLiteral("0"), ini(), &owner, {});
    ASSERT_NE(w, nullptr);
    auto* pages = namedControl<QTabWidget>(w, "PageControl1");
    EXPECT_GE(pages->indexOf(namedControl<QWidget>(w, "TabSheet7")), 0);
    // Texts are coded by first appearance, 大 as 0 and 小 as 1. Each entry of the content table
    // takes four columns, so entry 1 begins at column 4.
    EXPECT_EQ(w->ESG_ContentModel.cell(1, 4), QStringLiteral("小"));
    namedControl<QComboBox>(w, "CB_Find")->setCurrentText(QStringLiteral("小"));
    EXPECT_EQ(namedControl<QLabel>(w, "LB_3")->text(), QStringLiteral("1"));
    w->grab();
    w->close();
    EXPECT_EQ(OpenSeriesDetail(t, ColumnSeries{}, QString(), QString(), ini(), &owner, {}), nullptr);
}

} // namespace
