// The charts subsystem on a main window: the 43 openers of the 分析菜单 and the trend tab,
// which the reload chain redraws.
#include "app/ChartsWiring.h"
#include "app/MainFrm.h"
#include "charts/ChartBox.h"
#include "charts/ChartKinds.h"
#include "charts/DetailChartFrm.h"
#include "charts/TrendTab.h"
#include "platform/Dialogs.h"
#include "program_folder.h"

#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QScrollBar>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Row k gets issue number 2005001 + k, six consecutive reds from k % 27 + 1 (at most 27 to 32),
// and k % 16 + 1 in slot 7. Row 39, the last of 40, holds 13 to 18 and 8.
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

class ChartsWiringTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder.make(draws(40));
        w = std::make_unique<TMainFrm>(folder.path());
        // A failure here is fatal, so googletest skips the test body and no test runs on a
        // half-built window.
        ASSERT_TRUE(w->FormCreate());
        w->FormShow();
    }
    ProgramFolder folder;
    ScriptedDialogsGuard dlg;
    // Declared last, so it is destroyed first, while the folder and the dialog guard still exist.
    std::unique_ptr<TMainFrm> w;
};

} // namespace

TEST_F(ChartsWiringTest, EveryKindHasItsMenuItem)
{
    for (const ChartKindDef& def : ChartKindTable()) {
        // An item that is not below the analysis menu is then looked up in the whole window.
        auto* a = w->Menu_Analysis->findChild<QAction*>(QString::fromLatin1(def.menuName));
        if (!a)
            a = w->findChild<QAction*>(QString::fromLatin1(def.menuName));
        ASSERT_NE(a, nullptr) << def.menuName;
        EXPECT_EQ(a->text(), QString::fromUtf8(def.menuCaption));
    }
    auto* sum = w->findChild<QAction*>(QStringLiteral("Menu_AnalysisSumLine"));
    sum->trigger();
    TshowDetailFrm* chart = showDetailFrm();
    ASSERT_NE(chart, nullptr);
    EXPECT_EQ(chart->windowTitle(), QStringLiteral("Corvane—和值K线图"));
    EXPECT_EQ(chart->CB_StarTerm->currentIndex(), 0);   // 40 draws, default range 50
    EXPECT_EQ(chart->CT_Detail->series()[0].points.size(), 40u);
    EXPECT_TRUE(w->isEnabled());                         // modeless
    chart->close();
}

TEST_F(ChartsWiringTest, TrendTabIsDrawnByTheReload)
{
    // The test triggers no reload itself; the points come from the start-up in SetUp.
    TrendTab* trend = TrendTabOf(*w);
    ASSERT_NE(trend, nullptr);
    EXPECT_EQ(trend->CT_Lines->series()[0].points.size(), 40u);
    // 11 to 40 inclusive is 30 draws, the newest of the 40.
    EXPECT_EQ(trend->visibleLo(), 11);
    EXPECT_EQ(trend->visibleHi(), 40);
    EXPECT_EQ(trend->ScrollBar1->maximum(), 11);
}
