// Roll-back of filter steps: the stage list, the full roll-back with and without the conditions of
// that time, and the partial restore with its pages, checks and limits.
#include "fake_filter_run_host.h"
#include "filter/ConditionFile.h"
#include "filter/FilterModel.h"
#include "filter/PartialRestoreFrm.h"
#include "filter/RollBack.h"
#include "filter/RollBackFrm.h"
#include "platform/Dialogs.h"
#include "tests/support/named_control.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QToolButton>
#include <QWidget>
#include <gtest/gtest.h>
#include <random>
#include <set>

namespace {

// The first red stays within 1 to 28, so the sixth is at most 33. For k = 29 the reds are 2 to 7
// and the blue is 29 / 28 + 1 = 2.
Bet betOf(int k)
{
    // Distinct bets for distinct k < 1000: reds 1..6 shifted, blue from k.
    const int a = k % 28 + 1;
    return Bet::make({a, a + 1, a + 2, a + 3, a + 4, a + 5}, k / 28 % 16 + 1);
}

std::vector<Bet> betsOf(std::initializer_list<int> ks)
{
    std::vector<Bet> v;
    for (int k : ks)
        v.push_back(betOf(k));
    return v;
}

// First-occurrence deletion bet by bet, the plain way.
std::vector<Bet> plainRestorable(std::vector<Bet> stage, const std::vector<Bet>& current)
{
    // Each current bet removes at most one equal bet from the stage, so surplus copies survive,
    // and a bet the stage lacks removes nothing. The order of the rest is kept.
    for (const Bet& b : current) {
        auto it = std::find(stage.begin(), stage.end(), b);
        if (it != stage.end())
            stage.erase(it);
    }
    return stage;
}

// Host for the roll-back windows. The inherited list, filter model and history are what the
// windows read and change, and the tests check them afterwards.
class FakeHost : public FakeFilterRunHost {
public:
    // Another name for the inherited counter, not a second count.
    int& shown = shows;

    // The roll-back writes its scratch condition file into this folder, so it must exist before a
    // window is used.
    FakeHost() { QDir().mkpath(dir.path() + "/temp"); }

    // A cast of `n` bets with 红球和值 unticked, then two shortening steps, the first with it ticked.
    void castAndFilterTwice(int n, int keep1, int keep2)
    {
        std::vector<Bet> all;
        for (int k = 0; k < n; ++k)
            all.push_back(betOf(k));
        items.assign(all);
        history.StartCastHistory(items, [this] { return FilterConditionText(filter); });
        // The tick has to come before the push and be taken back after it: stage 1 keeps the
        // condition text of that moment, which is how a test can tell restored conditions from the
        // present ones.
        filter.setChecked("ck_Sum", true);
        // Both steps keep a prefix of the cast, so the bets lost are always the tail: after
        // keeping 20 of 270, the first lost bet is betOf(20).
        items.assign(std::vector<Bet>(all.begin(), all.begin() + keep1));
        history.PushCastStage(items, [this] { return FilterConditionText(filter); });
        filter.setChecked("ck_Sum", false);
        items.assign(std::vector<Bet>(all.begin(), all.begin() + keep2));
        history.PushCastStage(items, [this] { return FilterConditionText(filter); });
    }
};

} // namespace

TEST(RollBack, StageLinesCountEachStage)
{
    FakeHost h;
    h.castAndFilterTwice(28, 10, 4);
    EXPECT_EQ(RollBackStageLines(h.history),
              (QStringList{"未执行任何过滤 [28]注", "第1次过滤后 [10]注", "第2次过滤后 [4]注"}));
}

TEST(RollBack, RestorableBetsDeleteFirstOccurrencesByValue)
{
    struct Case {
        std::vector<Bet> stage, current, expected;
    };
    // In the first case the current 1 removes only the first of two, 4 removes the last bet, and 5
    // finds nothing, leaving 2 1 3. In the second, a fourth copy in the current list has nothing
    // left to remove.
    const Case cases[] = {
        {betsOf({1, 2, 1, 3, 4}), betsOf({1, 4, 5}), betsOf({2, 1, 3})},
        {betsOf({1, 1, 1}), betsOf({1, 1, 1, 1}), {}},
        {betsOf({7, 8}), {}, betsOf({7, 8})},
        {{}, betsOf({1}), {}},
    };
    for (const Case& c : cases) {
        CastItems stage(c.stage), current(c.current);
        EXPECT_EQ(RestorableBets(stage.snapshot(), current), c.expected);
    }
    // Random lists with many repeats agree with the plain deletion, order included.
    std::mt19937 rng(7);
    // The fixed seed repeats the same lists on every run. Drawing the stage from 40 values and the
    // current list from 50 gives many repeats as well as bets the stage never held.
    for (int round = 0; round < 20; ++round) {
        std::vector<Bet> s, cur;
        for (int i = 0; i < 300; ++i)
            s.push_back(betOf(int(rng() % 40)));
        for (int i = 0; i < 200; ++i)
            cur.push_back(betOf(int(rng() % 50)));
        CastItems stage(s), current(cur);
        EXPECT_EQ(RestorableBets(stage.snapshot(), current), plainRestorable(s, cur)) << round;
    }
}

TEST(RollBack, TenThousandMoreIsTheLimit)
{
    // The limit applies to the difference between the stage and the current list, not to the stage
    // itself: 10005 - 5 is just allowed, 10006 - 5 is not.
    EXPECT_TRUE(RestoreWithinLimit(10000 + 5, 5));
    EXPECT_FALSE(RestoreWithinLimit(10001 + 5, 5));
    EXPECT_TRUE(RestoreWithinLimit(3, 3));
}

TEST(RollBackWindow, ClosingWithoutAStageChangesNothing)
{
    FakeHost h;
    h.castAndFilterTwice(28, 10, 4);
    // The window deletes itself after closing; the QPointer turns null then and lets the test see
    // it.
    QPointer<TunFilterFrm> w = Btn_UndoFilterClick(h);
    ASSERT_EQ(namedControl<QListWidget>(w, "ListB_Unfilter")->count(), 3);
    // No stage is selected at the start, and that is what makes closing harmless: with a selected
    // row, closing performs the roll-back.
    EXPECT_TRUE(namedControl<QListWidget>(w, "ListB_Unfilter")->selectedItems().isEmpty());
    EXPECT_TRUE(namedControl<QCheckBox>(w, "ck_LoadCondition")->isChecked());
    w->close();
    // No event loop runs in the test, so the deferred deletion has to be delivered by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(w.isNull());
    EXPECT_EQ(h.items.size(), 4u);
    EXPECT_EQ(h.shown, 0);
}

TEST(RollBackWindow, RollBackToTheCastWithOrWithoutItsConditions)
{
    for (bool withConditions : {true, false}) {
        FakeHost h;
        h.castAndFilterTwice(28, 10, 4);
        TunFilterFrm* w = Btn_UndoFilterClick(h);
        // The row number equals the stage number, row 0 being the untouched cast.
        namedControl<QListWidget>(w, "ListB_Unfilter")->setCurrentRow(1);   // 第1次过滤后: 红球和值 was ticked then
        namedControl<QCheckBox>(w, "ck_LoadCondition")->setChecked(withConditions);
        namedControl<QPushButton>(w, "BitBtn1")->click();
        EXPECT_EQ(h.items.size(), 10u);
        // The model has the box unticked before the click. Only loading the stage's conditions can
        // tick it, so the expected state equals the loop variable.
        EXPECT_EQ(h.filter.checked("ck_Sum"), withConditions);
        EXPECT_GE(h.shown, 1);
        EXPECT_EQ(h.statuses.back(), "成功执行摊销操作!");
        EXPECT_FALSE(QFile::exists(h.appDir() + "temp/tmpCondition.txt"));
        // The history itself is not changed.
        EXPECT_EQ(h.history.stageCount(), 3u);
        // Deletes the window while its host is still alive; h is destroyed at the end of each
        // round.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST(RollBackWindow, FailedRollBackIsReportedAndTheWindowStillGoes)
{
    FakeHost h;
    h.castAndFilterTwice(28, 10, 4);
    ScriptedDialogsGuard dlg;
    QPointer<TunFilterFrm> w = Btn_UndoFilterClick(h);
    ASSERT_TRUE(QDir(h.appDir() + "temp").removeRecursively());
    // A folder with the scratch file's own name stands in its place, so opening that file for
    // writing must fail.
    ASSERT_TRUE(QDir().mkpath(h.appDir() + "temp/tmpCondition.txt"));   // the scratch file cannot be written
    namedControl<QListWidget>(w, "ListB_Unfilter")->setCurrentRow(0);
    // Closing with a selected row starts the roll-back. Its failure must give one message and must
    // not keep the window open.
    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(w.isNull());
    ASSERT_EQ(dlg->shown.size(), 1u);
    EXPECT_EQ(dlg->shown[0].caption, "Corvane");
}

TEST(RollBackWindow, PartialRestoreIsOfferedOnlyForEarlierStagesAndSmallLists)
{
    FakeHost h;
    h.castAndFilterTwice(28, 10, 4);
    TunFilterFrm* w = Btn_UndoFilterClick(h);
    EXPECT_TRUE(namedControl<QPushButton>(w, "BitBtn2")->isEnabled());
    namedControl<QListWidget>(w, "ListB_Unfilter")->setCurrentRow(2);   // the last stage: nothing to restore
    namedControl<QPushButton>(w, "BitBtn2")->click();
    EXPECT_FALSE(w->isHidden());
    // The partial restore window is created as a child of the roll-back window, so finding no
    // child proves that it was not opened.
    EXPECT_EQ(w->findChild<TunFilter2Frm*>(), nullptr);
    w->close();

    FakeHost big;
    // Only the length matters here, so 5001 copies of one bet will do. This current list is too
    // long for the partial restore and its button is disabled.
    big.items.assign(std::vector<Bet>(5001, betOf(1)));
    big.history.StartCastHistory(big.items);
    TunFilterFrm* w2 = Btn_UndoFilterClick(big);
    EXPECT_FALSE(namedControl<QPushButton>(w2, "BitBtn2")->isEnabled());
    w2->close();

    ScriptedDialogsGuard dlg;
    FakeHost far;
    far.items.assign(std::vector<Bet>(10006, betOf(1)));
    far.history.StartCastHistory(far.items);
    // The current list is cut to five bets so that the button is enabled again; what gets refused
    // is the distance to the chosen stage.
    far.items.assign(betsOf({1, 2, 3, 4, 5}));
    far.history.PushCastStage(far.items);
    TunFilterFrm* w3 = Btn_UndoFilterClick(far);
    namedControl<QListWidget>(w3, "ListB_Unfilter")->setCurrentRow(0);   // 10006 - 5 = 10001 more bets
    namedControl<QPushButton>(w3, "BitBtn2")->click();
    ASSERT_EQ(dlg->shown.size(), 1u);
    EXPECT_EQ(dlg->shown[0].text, "可以恢复的注数超出10000注的限制，请选择较近的回退点！");
    EXPECT_EQ(w3->findChild<TunFilter2Frm*>(), nullptr);
    w3->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(RollBackWindow, PartialRestorePagesChecksAndRestore)
{
    FakeHost h;
    h.castAndFilterTwice(270, 260, 20);   // stage 0 holds 250 bets the list has lost
    TunFilterFrm* w = Btn_UndoFilterClick(h);
    namedControl<QListWidget>(w, "ListB_Unfilter")->setCurrentRow(0);
    namedControl<QPushButton>(w, "BitBtn2")->click();
    TunFilter2Frm* p = w->findChild<TunFilter2Frm*>();
    ASSERT_NE(p, nullptr);
    // The roll-back window is only hidden, not closed: it owns the partial window and must return
    // if that is cancelled.
    EXPECT_TRUE(w->isHidden());
    EXPECT_EQ(namedControl<QLabel>(p, "Label1")->text(), "可恢复注数：250");
    // Pages hold 100 bets, so 250 make pages of 100, 100 and 50.
    ASSERT_EQ(namedControl<QComboBox>(p, "CB_ListPageCtrl")->count(), 3);
    EXPECT_EQ(namedControl<QListWidget>(p, "CheckListBox1")->count(), 100);
    EXPECT_EQ(namedControl<QListWidget>(p, "CheckListBox1")->item(0)->text(), CastLine(betOf(20)));

    namedControl<QListWidget>(p, "CheckListBox1")->item(0)->setCheckState(Qt::Checked);
    // Items 0 and 5 of the first page are the bets 20 and 25, the two expected in the list at the
    // end.
    namedControl<QListWidget>(p, "CheckListBox1")->item(5)->setCheckState(Qt::Checked);
    p->SBT_endClick();
    EXPECT_EQ(namedControl<QListWidget>(p, "CheckListBox1")->count(), 50);
    p->N1Click();   // 全选 on the last page
    // The count covers all pages: the 50 just ticked plus the two from the first page.
    EXPECT_EQ(namedControl<QLabel>(p, "Label2")->text(), "选定要恢复注数：52");
    p->N3Click();   // 反选
    // Inverting touches the shown page only. Its 50 ticks go and the two on the first page remain.
    EXPECT_EQ(namedControl<QLabel>(p, "Label2")->text(), "选定要恢复注数：2");
    p->SBT_HomeClick();
    // Page changes refill the list widget, so the ticks must be kept outside its items and put
    // back when the page returns.
    EXPECT_EQ(namedControl<QListWidget>(p, "CheckListBox1")->item(0)->checkState(), Qt::Checked);
    EXPECT_EQ(namedControl<QListWidget>(p, "CheckListBox1")->item(5)->checkState(), Qt::Checked);
    EXPECT_EQ(namedControl<QListWidget>(p, "CheckListBox1")->item(1)->checkState(), Qt::Unchecked);
    p->SBT_PreClick();   // already first
    EXPECT_EQ(p->shownPage(), 0);

    namedControl<QCheckBox>(p, "ck_1")->setChecked(true);
    // Taken before the click, because afterwards w may point to a deleted window.
    QPointer<TunFilterFrm> guardW = w;
    namedControl<QPushButton>(p, "BitBtn1")->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // With ck_1 ticked the chosen bets replace the 20 current ones; nothing of the old list is
    // left.
    EXPECT_EQ(h.items.toVector(), betsOf({20, 25}));
    EXPECT_TRUE(guardW.isNull());   // the roll-back window went too, restoring nothing else
}

// The check list shows three whole columns: no bet is shown cut at the right edge, before or
// after a step of the sideways scroll bar.
TEST(RollBackWindow, PartialRestoreListShowsThreeWholeColumns)
{
    FakeHost h;
    h.castAndFilterTwice(270, 260, 20);
    TunFilterFrm* w = Btn_UndoFilterClick(h);
    namedControl<QListWidget>(w, "ListB_Unfilter")->setCurrentRow(0);
    namedControl<QPushButton>(w, "BitBtn2")->click();
    TunFilter2Frm* p = w->findChild<TunFilter2Frm*>();
    ASSERT_NE(p, nullptr);
    QListWidget* list = namedControl<QListWidget>(p, "CheckListBox1");
    for (const QSize size : {QSize(560, 420), QSize(700, 500)}) {
        p->resize(size);
        p->show();
        // Column widths follow from the viewport, so the resize and show events must be handled
        // before anything is measured.
        QCoreApplication::processEvents();
        for (int step : {0, 1}) {
            list->horizontalScrollBar()->setValue(step);
            QCoreApplication::processEvents();
            const int width = list->viewport()->width();
            // Left edges of the items in sight; items of one column share an edge, so the size of
            // the set is the number of visible columns.
            std::set<int> shownColumns;
            for (int i = 0; i < list->count(); ++i) {
                const QRect r = list->visualItemRect(list->item(i));
                // One visible pixel is enough to count as in sight, so a column cut at either edge
                // is measured too and fails the checks below.
                const bool inSight = r.right() >= 0 && r.left() < width;
                if (!inSight)
                    continue;
                // The width the text and its check box ask for, compared with both the viewport
                // and the cell, since a cell that is too narrow would cut the text as well.
                const int needed = list->sizeHintForIndex(list->model()->index(i, 0)).width();
                EXPECT_GE(r.left(), 0) << i;
                EXPECT_LE(r.left() + needed, width) << i << " at " << r.left() << " of " << width;
                EXPECT_GE(r.width(), needed) << i;
                shownColumns.insert(r.left());
            }
            EXPECT_EQ(shownColumns.size(), 3u) << size.width() << " step " << step;
        }
    }
    namedControl<QPushButton>(p, "BitBtn2")->click();
}

TEST(RollBackWindow, CancelBringsTheRollBackWindowBack)
{
    FakeHost h;
    h.castAndFilterTwice(28, 10, 4);
    TunFilterFrm* w = Btn_UndoFilterClick(h);
    namedControl<QListWidget>(w, "ListB_Unfilter")->setCurrentRow(0);
    namedControl<QPushButton>(w, "BitBtn2")->click();
    TunFilter2Frm* p = w->findChild<TunFilter2Frm*>();
    ASSERT_NE(p, nullptr);
    // 28 bets in the cast less the 4 still in the list.
    EXPECT_EQ(namedControl<QLabel>(p, "Label1")->text(), "可恢复注数：24");
    namedControl<QPushButton>(p, "BitBtn2")->click();
    EXPECT_FALSE(w->isHidden());
    EXPECT_EQ(w->PartialRestore, 0);
    EXPECT_EQ(h.items.size(), 4u);
    // Row 0 is still selected after the cancel, and closing like that would roll back to the cast.
    // Clearing the selection keeps the list at 4 bets.
    namedControl<QListWidget>(w, "ListB_Unfilter")->clearSelection();
    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(h.items.size(), 4u);
}
