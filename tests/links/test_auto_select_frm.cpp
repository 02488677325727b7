#include "links/AutoSelectFrm.h"
#include "links_fixtures.h"
#include "platform/Dialogs.h"
#include "platform/GridModel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>
#include <future>
#include <memory>

// With the defaults (25 reds, 5 blues) and the last issue the pick is for the next issue:
// the 20 best and 5 worst reds of target D, the 5 best blues.
TEST(AutoSelectFrm, FirstPickIsForTheNextIssue)
{
    ScriptedDialogsGuard d;
    FakeLinksHost host;
    host.tables = linkFixture();
    TautoFrm frm(host, nullptr);
    frm.FormShow();
    const Picks expected = PickByRecipe(ScoreRedIssue(host.tables, 6), ScoreBlueIssue(host.tables, 6), 25, 5);
    EXPECT_EQ(std::vector<int>(frm.RedPicks.begin() + 1, frm.RedPicks.begin() + 26), expected.reds);
    EXPECT_EQ(frm.RedPicks[26], 0);
    EXPECT_EQ(std::vector<int>(frm.BluePicks.begin() + 1, frm.BluePicks.begin() + 6), expected.blues);
    EXPECT_TRUE(frm.CB_Terms->isEnabled());
    EXPECT_TRUE(d->shown.empty());

    // Choosing the first issue behaves as the last; a middle issue picks for the draw after it.
    frm.CB_Terms->setCurrentIndex(0);
    frm.CB_TermsChange();
    EXPECT_EQ(frm.CB_Terms->currentIndex(), 5);
    frm.CB_Terms->setCurrentIndex(2);
    frm.CB_AutoCount->setCurrentIndex(0);   // 6 reds
    frm.CB_TermsChange();
    const Picks p3 = PickByRecipe(ScoreRedIssue(host.tables, 3), ScoreBlueIssue(host.tables, 3), 6, 5);
    EXPECT_EQ(std::vector<int>(frm.RedPicks.begin() + 1, frm.RedPicks.begin() + 7), p3.reds);

    // The check box carries the picks into the pads; unticking clears them.
    frm.CK_Red->setChecked(true);
    frm.CK_RedClick();
    for (int n : p3.reds) EXPECT_TRUE(host.reds[n]) << n;
    EXPECT_EQ(std::count(host.reds.begin(), host.reds.end(), true), 6);
    frm.RedPickClick(1);
    EXPECT_FALSE(host.reds[p3.reds[0]]);
    frm.CK_Red->setChecked(false);
    frm.CK_RedClick();
    EXPECT_EQ(std::count(host.reds.begin(), host.reds.end(), true), 0);
}

TEST(AutoSelectFrm, BackTestFillsOneRowPerDrawAndTheNextIssue)
{
    ScriptedDialogsGuard d;
    FakeLinksHost host;
    host.tables = linkFixture();
    TautoFrm frm(host, nullptr);
    frm.FormShow();
    frm.Btn_1Click();
    GridModel& g = frm.grid();
    ASSERT_EQ(g.rowCount(), 8);
    EXPECT_EQ(g.cell(1, 0), "2026115");
    EXPECT_EQ(g.cell(7, 0), "下一期");
    EXPECT_EQ(g.cell(7, 3), "?+?");
    EXPECT_EQ(g.cellBackground(7, 3), QColor(Qt::white));
    int total = 0;
    for (int v = 1; v <= 6; ++v) {
        const Picks p = PickByRecipe(ScoreRedIssue(host.tables, v - 1), ScoreBlueIssue(host.tables, v - 1), 25, 5);
        const auto [x, y] = CountHits(p, host.tables.Balls[v - 1]);
        EXPECT_EQ(g.cell(v, 3), QString("%1+%2").arg(x).arg(y));
        EXPECT_EQ(g.cellBackground(v, 3), (x >= 4 || y == 1) ? QColor(Qt::red) : QColor(Qt::white)) << v;
        QStringList reds;
        for (int n : p.reds) reds << QString("%1").arg(n, 2, 10, QChar('0'));
        EXPECT_EQ(g.cell(v, 1), reds.join(' '));
    }
    for (int x = 0; x <= 6; ++x)
        for (int y = 0; y <= 1; ++y)
            total += frm.HitLabels[x][y]->text().mid(4).toInt();
    EXPECT_EQ(total, 6);
    EXPECT_EQ(frm.StaB_1->text(), "验证完成!");
    EXPECT_TRUE(frm.Btn_1->isEnabled());
    EXPECT_TRUE(d->shown.empty());
}

TEST(AutoSelectFrm, BackTestGridSelectsWholeRowsWithColouredTitles)
{
    ScriptedDialogsGuard d;
    FakeLinksHost host;
    host.tables = linkFixture();
    TautoFrm frm(host, nullptr);
    GridModel& g = frm.grid();
    EXPECT_TRUE(g.rowSelect());
    EXPECT_EQ(g.columnTitleColor(1), QColor(255, 0, 0));   // 选择红球 in red
    EXPECT_EQ(g.columnTitleColor(2), QColor(0, 0, 255));   // 选择蓝球 in blue
    EXPECT_EQ(g.columnTitleColor(0), GridColors::windowText());
    EXPECT_EQ(g.columnTitleColor(3), GridColors::windowText());
    frm.FormShow();
    frm.Btn_1Click();
    // the row selected last is the whole row of 下一期
    EXPECT_EQ(g.selection(), QRect(0, 7, 4, 1));
}

TEST(AutoSelectFrm, Btn_autoSelectNoClickOpensANewWindowEachTime)
{
    ScriptedDialogsGuard d;
    FakeLinksHost host;
    host.tables = linkFixture();
    std::unique_ptr<TautoFrm> a(Btn_autoSelectNoClick(host));
    std::unique_ptr<TautoFrm> b(Btn_autoSelectNoClick(host));
    ASSERT_NE(a, nullptr);
    EXPECT_NE(a.get(), b.get());
    EXPECT_EQ(a->parentWidget(), &host.window);
    EXPECT_TRUE(a->isVisible());
    EXPECT_NE(a->RedPicks[1], 0);   // the first pick is made
}

// The back-test ranges for 1 .. 6 draws: every row is scored exactly once and the grid holds
// the same picks as a direct computation.
TEST(AutoSelectFrm, BackTestOnShortHistories)
{
    ScriptedDialogsGuard d;
    const DrawTables all = linkFixture();
    for (int n = 0; n <= 6; ++n) {
        FakeLinksHost host;
        host.tables.Balls.assign(all.Balls.begin(), all.Balls.begin() + n);
        BuildStateTables(host.tables);
        TautoFrm frm(host, nullptr);
        frm.FormShow();
        frm.Btn_1Click();
        if (n == 0) {
            EXPECT_EQ(frm.grid().rowCount(), 1);   // an empty history shows nothing
            EXPECT_EQ(frm.RedPicks[1], 0);
            continue;
        }
        ASSERT_EQ(frm.grid().rowCount(), n + 2) << n;
        for (int v = 1; v <= n + 1; ++v) {
            const Picks p = PickByRecipe(ScoreRedIssue(host.tables, v - 1), ScoreBlueIssue(host.tables, v - 1), 25, 5);
            QStringList blues;
            for (int b : p.blues) blues << QString("%1").arg(b, 2, 10, QChar('0'));
            EXPECT_EQ(frm.grid().cell(v, 2), blues.join(' ')) << n << " " << v;
        }
    }
    EXPECT_TRUE(d->shown.empty());
}

// A reload of the draws while a worker is held does not change what the run reads: the grid
// shows the picks of the history the run started with, and the controls stay disabled until
// the workers end.
TEST(AutoSelectFrm, ReloadDuringBackTestKeepsTheSnapshot)
{
    ScriptedDialogsGuard d;
    FakeLinksHost host;
    host.tables = linkFixture();
    const DrawTables before = host.tables;
    TautoFrm frm(host, nullptr);
    frm.FormShow();
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    frm.run().beforeRow = [released](bool red, int k) {
        if (red && k == 6)
            released.wait();
    };
    bool disabledWhileHeld = false;
    QTimer::singleShot(50, [&] {
        disabledWhileHeld = !frm.Btn_1->isEnabled() && !frm.CB_Terms->isEnabled();
        host.tables = DrawTables{};   // every draw deleted and the tables rebuilt
        BuildStateTables(host.tables);
        release.set_value();
    });
    frm.Btn_1Click();
    EXPECT_TRUE(disabledWhileHeld);
    ASSERT_EQ(frm.grid().rowCount(), 8);
    const Picks p = PickByRecipe(ScoreRedIssue(before, 6), ScoreBlueIssue(before, 6), 25, 5);
    QStringList reds;
    for (int n : p.reds) reds << QString("%1").arg(n, 2, 10, QChar('0'));
    EXPECT_EQ(frm.grid().cell(7, 1), reds.join(' '));
    EXPECT_TRUE(d->shown.empty());
}

// A wait that passes its limit says so, keeps the controls disabled until the workers end,
// and a second run is refused meanwhile.
TEST(AutoSelectFrm, TimeOutKeepsControlsDisabledUntilTheWorkersEnd)
{
    ScriptedDialogsGuard d;
    FakeLinksHost host;
    host.tables = linkFixture();
    TautoFrm frm(host, nullptr);
    frm.FormShow();
    frm.backTestLimitMs = 30;
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    frm.run().beforeRow = [released](bool red, int k) {
        if (!red && k == 0)
            released.wait();
    };
    frm.Btn_1Click();
    ASSERT_EQ(d->shown.size(), 1u);
    EXPECT_EQ(d->shown[0].text, "本次验证有线程超时，请重新验证，以确保结果正确！");
    EXPECT_TRUE(frm.run().running());
    EXPECT_FALSE(frm.Btn_1->isEnabled());
    frm.Btn_1Click();   // refused while the run goes on
    EXPECT_EQ(d->shown.size(), 1u);
    release.set_value();
    frm.run().wait(5000);
    EXPECT_TRUE(frm.Btn_1->isEnabled());
}
