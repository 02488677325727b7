// The tab sheets out of sight at start are made when first shown (app/LazySheet.h): a sheet made
// later holds what start-up and the reloads since would have given it (its issue ranges, the
// user's schemes and the groups their managers asked for), and the window keys that act on the
// companion table reach it before its page was ever shown.
#include "main_window_fixture.h"
#include "analysis/NumberAnalysisTab.h"
#include "app/AnalysisAdapter.h"
#include "app/DrawsAdapter.h"
#include "app/LazySheet.h"
#include "app/LinksAdapter.h"
#include "draws/BlueBallTab.h"
#include "draws/CompanionTab.h"
#include "draws/GridExport.h"
#include "draws/ProbabilityTab.h"
#include "draws/RedDistributionTab.h"
#include "filter/ComAreaFrm.h"
#include "links/LinkTab.h"
#include "tests/support/named_control.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QVBoxLayout>

namespace {

// 20 draws, 2005001 … 2005020: reds (k + 5j) mod 33 + 1, blue k mod 16 + 1.
std::vector<BallRow> twentyDraws()
{
    std::vector<BallRow> rows;
    for (int k = 0; k < 20; ++k) {
        BallRow r{};
        r[0] = 2005001 + k;
        for (int j = 0; j < 6; ++j)
            r[size_t(j + 1)] = (k + 5 * j) % 33 + 1;
        r[7] = k % 16 + 1;
        rows.push_back(r);
    }
    return rows;
}

} // namespace

TEST(LazySheet, MakesItsContentsOnceWhenFirstShown)
{
    QTabWidget tabs;
    tabs.resize(400, 300);
    auto* sheet = new QWidget;
    tabs.addTab(new QWidget, QStringLiteral("一"));
    tabs.addTab(sheet, QStringLiteral("二"));
    int builds = 0;
    QLabel* label = nullptr;
    auto* lazy = new LazySheet(sheet, [&] {
        ++builds;
        auto* lay = new QVBoxLayout(sheet);
        lay->setContentsMargins(0, 0, 0, 0);
        label = new QLabel(QStringLiteral("内容"), sheet);
        lay->addWidget(label);
    });
    tabs.show();
    EXPECT_EQ(builds, 0);
    tabs.setCurrentIndex(1);
    ASSERT_EQ(builds, 1);
    EXPECT_TRUE(lazy->built());
    EXPECT_TRUE(label->isVisible());
    QApplication::processEvents();
    EXPECT_EQ(label->geometry(), sheet->rect());   // laid out in the sheet
    tabs.setCurrentIndex(0);
    tabs.setCurrentIndex(1);
    lazy->ensure();
    EXPECT_EQ(builds, 1);
}

TEST(LazySheet, MadeOutOfSightItsContentsShowWithTheSheet)
{
    QTabWidget tabs;
    auto* sheet = new QWidget;
    tabs.addTab(new QWidget, QStringLiteral("一"));
    tabs.addTab(sheet, QStringLiteral("二"));
    QLabel* label = nullptr;
    auto* lazy = new LazySheet(sheet, [&] {
        auto* lay = new QVBoxLayout(sheet);
        label = new QLabel(QStringLiteral("内容"), sheet);
        lay->addWidget(label);
    });
    tabs.show();
    lazy->ensure();
    ASSERT_NE(label, nullptr);
    EXPECT_FALSE(label->isVisible());
    tabs.setCurrentIndex(1);
    EXPECT_TRUE(label->isVisible());
}

TEST(LazySheets, ATabMadeAfterAReloadHoldsItsDrawsAndRanges)
{
    MainWindowOverFolder s(twentyDraws());
    ASSERT_TRUE(s.create());
    s.show();
    TMainFrm& w = *s.w;
    // The last draw deleted while only 投注过滤 has been seen: 19 draws.
    w.drawDatabase().exec(QString::fromUtf8("delete from balls where 期号 = ?"), {2005020});
    w.LoadBallsFromDB();
    ASSERT_EQ(w.drawTables().drawCount(), 19);
    struct Case {
        const char* tab;
        int page;
        const char* start;   // the range combos, by name
        const char* end;
        int startIndex;      // the reload's start: the whole list, or 捕蓝特区's last 16 issues
    };
    const Case cases[] = {
        {"号码概率", 2, "CB_glStarTerm", "CB_glEndTerm", 0},
        {"号码分析", 4, "CB_Analysis_Start", "CB_Analysis_end", 0},
        {"号码伴随", 5, "CB_FollowStart", "CB_FollowEnd", 0},
        {"捕蓝特区", 7, "CB_BlueStart", "CB_BlueEnd", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tab);
        mainPages(w)->setCurrentIndex(c.page);
        auto* start = w.findChild<QComboBox*>(c.start);
        auto* end = w.findChild<QComboBox*>(c.end);
        ASSERT_NE(start, nullptr);
        EXPECT_EQ(start->count(), 19);
        EXPECT_EQ(end->count(), 19);
        EXPECT_EQ(start->currentIndex(), c.startIndex);
        EXPECT_EQ(end->currentIndex(), 18);
        EXPECT_EQ(end->currentText(), QStringLiteral("2005019"));
    }
    // Each counted over its range once in sight.
    int reds = 0;
    for (int n = 1; n <= 33; ++n)
        reds += w.draws().rate()->BallRates[size_t(n)].Count;
    EXPECT_EQ(reds, 19 * 6);
    EXPECT_EQ(w.analysis().tab()->DetailModel.rowCount(), 19 + 2);
    EXPECT_EQ(w.draws().blue()->BlueGridModel.rowCount(), 19 + 6);
    mainPages(w)->setCurrentIndex(6);
    ASSERT_NE(w.links().linkTab(), nullptr);
    EXPECT_EQ(w.links().linkTab()->grid().rowCount(), 19 + 1);
    // A reload after they were made reaches them as before.
    w.drawDatabase().exec(QString::fromUtf8("delete from balls where 期号 = ?"), {2005019});
    w.LoadBallsFromDB();
    EXPECT_EQ(w.findChild<QComboBox*>("CB_FollowEnd")->count(), 18);
    EXPECT_EQ(w.findChild<QComboBox*>("CB_BlueStart")->currentIndex(), 2);
    EXPECT_TRUE(s.dlg->shown.empty());
}

TEST(LazySheets, AZoneSchemeUsedBeforeTheAnalysisTabWasShownIsBuiltThere)
{
    OpenMainWindow s;
    TMainFrm& w = *s.w;
    menuItem(w, QStringLiteral("增强功能(&M)"), QStringLiteral("自定义区间管理"))->trigger();
    auto* zones = qobject_cast<TComAreaFrm*>(w.filter().manager());
    ASSERT_NE(zones, nullptr);
    QTest::mouseClick(namedControl<QPushButton>(zones, "Btn_Save"), Qt::LeftButton);
    s.dlg->messageAnswers = {BtnYes};
    QTest::mouseClick(namedControl<QPushButton>(zones, "Btn_OK"), Qt::LeftButton);
    EXPECT_EQ(w.analysis().tab(), nullptr);
    menuItem(w, QStringLiteral("分析菜单(&A)"), QStringLiteral("号码详细分析"))->trigger();
    NumberAnalysisTab* tab = w.analysis().tab();
    ASSERT_NE(tab, nullptr);
    auto* scheme = tab->findChild<QComboBox*>("CB_Analysis_ComArea");
    ASSERT_NE(scheme, nullptr);
    EXPECT_EQ(scheme->count(), 1);
    EXPECT_EQ(scheme->currentText(), namedControl<QComboBox>(zones, "CB_AreaScheme")->currentText());
    EXPECT_TRUE(tab->findChild<QCheckBox*>("ck_Analysis_ComArea")->isChecked());
    EXPECT_GT(tab->DetailModel.colCount(), 8);   // the draw's own eight columns and the group's
    EXPECT_TRUE(w.close());
}

TEST(LazySheets, WindowKeysReachTheCompanionTableBeforeItsPageWasShown)
{
    OpenMainWindow s;
    TMainFrm& w = *s.w;
    ASSERT_EQ(w.draws().follow(), nullptr);
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    ASSERT_EQ(QApplication::focusWidget(), nullptr);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_C, Qt::ControlModifier);
    QApplication::sendEvent(w.window(), &press);
    ASSERT_NE(w.draws().follow(), nullptr);
    EXPECT_FALSE(w.draws().follow()->isVisible());   // made for the key, the page still out of sight
    EXPECT_EQ(QGuiApplication::clipboard()->text(), GridCopyText(w.draws().follow()->ESG_FollowModel));
    EXPECT_NE(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
    EXPECT_TRUE(w.close());
}
