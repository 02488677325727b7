// The bet-list analysis grid: column groups on hand-worked rows, sorting, deletion and the window.
#include "bets/BetAnalysis.h"
#include "bets/DetailCastListFrm.h"
#include "platform/Dialogs.h"
#include "platform/GridView.h"
#include "tests/support/draw_tables.h"
#include "tests/support/named_control.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// Each row is the issue, six reds in ascending order and the blue. The order of the rows matters:
// the last one, 2026118, is the latest draw that the comparisons with an earlier draw use.
DrawTables fixtureDraws()
{
    return makeTables({{2026116, 2, 9, 14, 20, 26, 31, 5}, {2026117, 1, 4, 12, 15, 23, 26, 7}, {2026118, 3, 8, 15, 21, 27, 33, 9}});
}

// A base grid of the given bets with the context the groups are computed from. Bets stand from
// grid row 1 on, in the order given, because row 0 holds the titles. The context points at this
// object's own draws, so a copy of a Fixture would still point at the draws of the first.
struct Fixture {
    DrawTables draws = fixtureDraws();
    GridModel grid;
    BetAnalysisContext ctx;
    Fixture(const std::vector<Bet>& bets)
    {
        FillBaseGrid(grid, bets);
        ctx.draws = &draws;
    }
    // The cells of a group in one row, by the last title level.
    QString at(BetGroupId id, int row, const QString& levels)
    {
        // The group key is the full title of the group's first column, so the search starts there
        // and stays within the group's own columns; the same last level, such as 个数, occurs in
        // other groups too.
        const int first = grid.findColumn(BetGroupKey(id));
        // The separator in front makes the match start at a whole title level: 和 finds a level 和
        // but not one that merely ends in it, such as 首尾和. Where a last level occurs twice in a
        // group, the caller passes two levels, as in 同尾号分析|个数. The first match wins.
        for (int c = first; c < first + BetGroupColumnCount(id); ++c)
            if (grid.columnTitle(c).endsWith(u'|' + levels))
                return grid.cell(row, c);
        // Differs from an empty cell, which is a valid result for a bet without any odd red, for
        // example.
        return QStringLiteral("<none>");
    }
};

} // namespace

// The base grid has eight columns: the number, six reds and the blue in column 7, with the balls
// padded to two digits.
TEST(BetAnalysis, BaseGridAndGroupKeys)
{
    Fixture f({Bet::make({3, 8, 15, 21, 27, 33}, 9)});
    EXPECT_EQ(f.grid.colCount(), 8);
    EXPECT_EQ(f.grid.columnTitle(0), QStringLiteral("投注列表|序号"));
    EXPECT_EQ(f.grid.cell(1, 1), QStringLiteral("03"));
    EXPECT_EQ(f.grid.cell(1, 7), QStringLiteral("09"));
    EXPECT_EQ(BetGroupKey(BetGroupId::Sum), QStringLiteral("投注列表分析|和值分析|和"));
    EXPECT_EQ(BetGroupKey(BetGroupId::Link), QStringLiteral("投注列表分析|连号分析|自然连号|连号"));
    EXPECT_EQ(BetGroupKey(BetGroupId::Constant), QStringLiteral("投注列表分析|恒值号分析|本期|恒值号"));
    EXPECT_EQ(BetGroupKey(BetGroupId::Spaces), QStringLiteral("投注列表分析|分布分析|间距|1"));
    EXPECT_EQ(BetGroupKey(BetGroupId::List), QStringLiteral("投注列表分析|自定号码组分析|中出号码"));
    // Listed in the order of the BetGroupId values, since the loop casts its index to one. The
    // array needs BetGroupCount entries, so a new group needs its count here at the matching
    // place.
    const int counts[] = {3, 5, 5, 5, 33, 9, 4, 6, 3, 21, 20, 22, 10, 21, 21, 3};
    for (int i = 0; i < BetGroupCount; ++i)
        EXPECT_EQ(BetGroupColumnCount(BetGroupId(i)), counts[i]) << i;
}

TEST(BetAnalysis, BasicGroupsOnWorkedRows)
{
    Fixture f({Bet::make({1, 11, 15, 21, 25, 33}, 1), Bet::make({1, 2, 3, 5, 8, 10}, 1),
               Bet::make({1, 10, 17, 24, 30, 33}, 1), Bet::make({2, 4, 6, 8, 10, 12}, 1)});
    // Groups are appended in the order they are shown, so Sum, being first, takes the columns from
    // 8 on, which the colour checks below rely on.
    for (BetGroupId id : {BetGroupId::Sum, BetGroupId::Odd, BetGroupId::End, BetGroupId::Link, BetGroupId::Constant})
        ShowBetGroup(f.grid, id, f.ctx, {});
    // 1 + 11 + 15 + 21 + 25 + 33 = 106, an even sum, hence the 0 under 奇偶.
    EXPECT_EQ(f.at(BetGroupId::Sum, 1, "和"), "106");
    EXPECT_EQ(f.grid.columnColor(8), QColor(168, 220, 244));   // even index
    EXPECT_EQ(f.grid.columnColor(9), QColor(206, 235, 249));   // odd index
    EXPECT_EQ(f.at(BetGroupId::Sum, 1, "奇偶"), "0");
    // Row 4 has even reds only: the list of odd numbers is empty while their count is still
    // written as 0.
    EXPECT_EQ(f.at(BetGroupId::Odd, 4, "号码"), "");
    EXPECT_EQ(f.at(BetGroupId::Odd, 4, "个数"), "0");
    EXPECT_EQ(f.at(BetGroupId::Odd, 2, "号码"), "01 03 05");
    // 尾数分析 worked row
    EXPECT_EQ(f.at(BetGroupId::End, 1, "尾数模式"), "1 1 5 1 5 3 ");
    // The tails 1, 1, 5, 1, 5 and 3 add up to 16. Tail 1 is shared by 01, 11 and 21, which makes
    // three pairs, and tail 5 by 15 and 25, which makes one: four pairs formed by five different
    // numbers.
    EXPECT_EQ(f.at(BetGroupId::End, 1, "和值"), "16");
    EXPECT_EQ(f.at(BetGroupId::End, 1, "同尾号"), "01-11 01-21 11-21 15-25 ");
    EXPECT_EQ(f.at(BetGroupId::End, 1, "同尾号分析|尾数"), "51");
    EXPECT_EQ(f.at(BetGroupId::End, 1, "组数"), "4");
    EXPECT_EQ(f.at(BetGroupId::End, 1, "同尾号分析|个数"), "5");
    // Each tail is listed once, in ascending order. With three different tails there is no fourth,
    // which reads -1. Primes are counted over these different tails too: 3 and 5 are prime, and 1
    // falls under 合.
    EXPECT_EQ(f.at(BetGroupId::End, 1, "开出模式"), "1 3 5");
    EXPECT_EQ(f.at(BetGroupId::End, 1, "四"), "-1");
    EXPECT_EQ(f.at(BetGroupId::End, 1, "质"), "2");
    EXPECT_EQ(f.at(BetGroupId::End, 1, "合"), "1");
    // 连号分析 worked row
    EXPECT_EQ(f.at(BetGroupId::Link, 2, "自然连号|连号"), "01-02 02-03 ");
    // The count is of numbers, not pairs: 01-02 and 02-03 share 02, so three numbers take part.
    // Among the even reds 02, 08 and 10 only 08-10 are neighbours, giving one pair and two
    // numbers.
    EXPECT_EQ(f.at(BetGroupId::Link, 2, "自然连号|个数"), "3");
    EXPECT_EQ(f.at(BetGroupId::Link, 2, "奇连号|连号"), "01-03 03-05 ");
    EXPECT_EQ(f.at(BetGroupId::Link, 2, "偶连号|组数"), "1");
    EXPECT_EQ(f.at(BetGroupId::Link, 2, "偶连号|个数"), "2");
    // 恒值分析: inside pairs 01+33 and 10+24; 17 pairs with nothing
    EXPECT_EQ(f.at(BetGroupId::Constant, 3, "本期|恒值号"), "01+33 10+24");
    // A pair counts when its two numbers add up to 34. 17 would need a second 17, and 30 would
    // need 04, which the bet lacks.
    EXPECT_EQ(f.at(BetGroupId::Constant, 3, "本期|组"), "2");
    // against the latest draw 03 08 15 21 27 33 only 01 finds a partner (33)
    EXPECT_EQ(f.at(BetGroupId::Constant, 3, "上下期|恒值号"), "01+33");
    EXPECT_EQ(f.at(BetGroupId::Constant, 3, "上下期|组"), "1");
}

TEST(BetAnalysis, AdvancedGroupsOnWorkedRows)
{
    Fixture f({Bet::make({1, 2, 3, 4, 5, 33}, 1), Bet::make({1, 2, 3, 4, 5, 6}, 1), Bet::make({11, 12, 22, 23, 1, 2}, 1),
               Bet::make({3, 8, 15, 21, 27, 33}, 1)});
    // The gaps of 1 2 3 4 5 33 are 1, 1, 1, 1 and 28. The smallest occurs four times and the first
    // position is reported. The gaps add up to 33 - 1 = 32, and the first and last red to 1 + 33 =
    // 34.
    ShowBetGroup(f.grid, BetGroupId::Spaces, f.ctx, {});
    EXPECT_EQ(f.at(BetGroupId::Spaces, 1, "5"), "28");
    EXPECT_EQ(f.at(BetGroupId::Spaces, 1, "最小|值"), "1");
    EXPECT_EQ(f.at(BetGroupId::Spaces, 1, "最小|位"), "1");
    EXPECT_EQ(f.at(BetGroupId::Spaces, 1, "最大|值"), "28");
    EXPECT_EQ(f.at(BetGroupId::Spaces, 1, "最大|位"), "5");
    EXPECT_EQ(f.at(BetGroupId::Spaces, 1, "间距|和|和值"), "32");
    EXPECT_EQ(f.at(BetGroupId::Spaces, 1, "首尾和|和值"), "34");
    // The divisor is set before the group is shown because its cells are computed at that moment.
    // For 1 to 6 the remainders by 2 are 1 0 1 0 1 0: their sum is 3 and their average 3 / 6 =
    // 0.5.
    f.ctx.divisor = 2;
    ShowBetGroup(f.grid, BetGroupId::Div, f.ctx, {});
    EXPECT_EQ(f.at(BetGroupId::Div, 2, "和"), "3");
    EXPECT_EQ(f.at(BetGroupId::Div, 2, "平均"), "0.5");
    EXPECT_EQ(f.at(BetGroupId::Div, 2, "模式"), "101010");
    EXPECT_EQ(f.at(BetGroupId::Div, 2, "余0"), "3");
    EXPECT_EQ(f.at(BetGroupId::Div, 2, "余1"), "3");
    f.ctx.areaCount = 3;
    ShowBetGroup(f.grid, BetGroupId::Area, f.ctx, {});
    // The bet is given out of order to put a number on each side of both zone borders: 11 and 12,
    // then 22 and 23. The zones 1, 2, 2, 3 show that the reds are taken in the order given, not
    // sorted.
    EXPECT_EQ(f.at(BetGroupId::Area, 3, "红1"), "1");
    EXPECT_EQ(f.at(BetGroupId::Area, 3, "红2"), "2");
    EXPECT_EQ(f.at(BetGroupId::Area, 3, "红3"), "2");
    EXPECT_EQ(f.at(BetGroupId::Area, 3, "红4"), "3");
    EXPECT_EQ(AreaLegend(3), QStringLiteral("1[1～11]　2[12～22]　3[23～33]"));
    // A zone is 33 / k numbers wide, rounded down, and the last one takes the rest: for k = 8
    // seven zones of 4 and a last one of 5, 29 to 33.
    EXPECT_EQ(AreaLegend(8), QStringLiteral("1[1～4]　2[5～8]　3[9～12]　4[13～16]　5[17～20]　6[21～24]　7[25～28]　8[29～33]"));
    // recomputed in place with k = 8 then 4: no second group, zones 5..11 hidden
    const int cols = f.grid.colCount();
    f.ctx.areaCount = 4;
    ShowBetGroup(f.grid, BetGroupId::Area, f.ctx, {});
    EXPECT_EQ(f.grid.colCount(), cols);
    const int first = f.grid.findColumn(BetGroupKey(BetGroupId::Area));
    // The zone columns start nine after the group's first column, so + 3 is zone 4, the last one
    // in use, and + 4 is zone 5.
    EXPECT_TRUE(f.grid.isColumnVisible(first + 9 + 3));
    EXPECT_FALSE(f.grid.isColumnVisible(first + 9 + 4));
    // 关联分析 on the latest draw itself
    ShowBetGroup(f.grid, BetGroupId::Like, f.ctx, {});
    // Row 4 holds the same six reds as draw 2026118, so all six repeat, that draw is the one with
    // the most repeats, and no red is left isolated.
    EXPECT_EQ(f.at(BetGroupId::Like, 4, "1期重号|个数"), "6");
    EXPECT_EQ(f.at(BetGroupId::Like, 4, "最多重号|期号"), "2026118");
    EXPECT_EQ(f.at(BetGroupId::Like, 4, "最多重号|个数"), "6");
    EXPECT_EQ(f.at(BetGroupId::Like, 4, "孤码|个数"), "0");
    // 码组分析
    f.ctx.numberGroup = {5, 7, 12};
    ShowBetGroup(f.grid, BetGroupId::List, f.ctx, {});
    // Row 2 holds only 05 of the group 5, 7, 12. Row 3 holds only 12, so the sum of its hits is
    // 12.
    EXPECT_EQ(f.at(BetGroupId::List, 2, "中出号码"), "05");
    EXPECT_EQ(f.at(BetGroupId::List, 3, "和值"), "12");
    // AC value
    ShowBetGroup(f.grid, BetGroupId::AC, f.ctx, {});
    EXPECT_EQ(f.at(BetGroupId::AC, 2, "AC值"), QString::number(CalcAC({1, 2, 3, 4, 5, 6})));
}

TEST(BetAnalysis, SortMovesWholeRowsAndDeletionFollowsTheNumber)
{
    Fixture f({Bet::make({9, 10, 11, 12, 13, 14}, 1), Bet::make({1, 2, 3, 4, 5, 6}, 2), Bet::make({5, 6, 7, 8, 9, 10}, 3)});
    ShowBetGroup(f.grid, BetGroupId::Sum, f.ctx, {});
    // The third argument asks for a numeric sort and the last for ascending order. Bet 2 has the
    // lowest first red and comes to the top, with its sum 1 + 2 + 3 + 4 + 5 + 6 = 21 beside it.
    ASSERT_TRUE(SortGridRows(f.grid, 1, true, true));
    EXPECT_EQ(f.grid.cell(1, 0), "2");
    EXPECT_EQ(f.grid.cell(1, 8), "21");   // the group's cells move with their row
    // One flag for each bet of the original list. A deleted row sets the flag named by its number
    // cell, not by its place: the top row now carries number 2, so flags[1] is set.
    std::vector<int32_t> flags(3, 0);
    DeleteGridRows(f.grid, 1, 1, flags);
    EXPECT_EQ(flags, (std::vector<int32_t>{0, 1, 0}));
    ASSERT_TRUE(SortGridRows(f.grid, 0, true, false));
    EXPECT_EQ(f.grid.cell(1, 0), "3");
    ASSERT_TRUE(SortGridRows(f.grid, 0, true, true));
    EXPECT_EQ(f.grid.cell(1, 0), "1");
    // a text column cannot be sorted numerically
    ShowBetGroup(f.grid, BetGroupId::Link, f.ctx, {});
    f.grid.setCell(1, f.grid.findColumn(BetGroupKey(BetGroupId::Link)), "01-02 ");
    EXPECT_FALSE(SortGridRows(f.grid, f.grid.findColumn(BetGroupKey(BetGroupId::Link)), true, true));
    // Flags add up over deletions: the two rows left are bets 1 and 3, and the flag of bet 2 stays
    // set from before.
    DeleteGridRows(f.grid, 1, 2, flags);
    EXPECT_EQ(RemainingRows(f.grid), 0);
    EXPECT_EQ(flags, (std::vector<int32_t>{1, 1, 1}));
}

TEST(BetAnalysis, WindowBuildsAGroupOnceDeletesAndUndoes)
{
    const DrawTables draws = fixtureDraws();
    CastItems items({Bet::make({1, 2, 3, 4, 5, 6}, 1), Bet::make({7, 8, 9, 10, 11, 12}, 2),
                     Bet::make({13, 14, 15, 16, 17, 18}, 3)});
    // Takes the place of the real message boxes, recording each one in shown, so that nothing
    // waits for a user.
    ScriptedDialogsGuard dlg;
    TdetailCastListFrm w(items, draws, {"6", "2", "6"}, {}, nullptr);
    // setChecked emits no clicked signal, so the handler is called by hand once the box has its
    // new state.
    auto tick = [&](const char* box, BetGroupId id, bool on) {
        namedControl<QCheckBox>(&w, box)->setChecked(on);
        w.groupClick(id);
    };
    auto* hotCount = namedControl<QLineEdit>(&w, "ED_analysis_hot2");
    tick("ck_Analysis_sum", BetGroupId::Sum, true);
    tick("ck_Analysis_sum", BetGroupId::Sum, false);
    tick("ck_Analysis_sum", BetGroupId::Sum, true);
    // Three columns, not six: ticking the group again brings back the columns it already has.
    EXPECT_EQ(w.ESG_Detail.colCount(), 8 + 3);
    EXPECT_TRUE(w.ESG_Detail.isColumnVisible(8));
    // an empty hot/cold edit: the message, and no group
    hotCount->setText("");
    tick("ck_analysis_hot", BetGroupId::Hot, true);
    ASSERT_EQ(dlg->shown.size(), 1u);
    EXPECT_EQ(dlg->shown[0].text, QStringLiteral("定义热号的次数不能为空！"));
    EXPECT_EQ(w.ESG_Detail.colCount(), 11);
    hotCount->setText("x");
    tick("ck_analysis_hot", BetGroupId::Hot, true);
    EXPECT_EQ(w.ESG_Detail.colCount(), 11);
    hotCount->setText("2");
    tick("ck_analysis_hot", BetGroupId::Hot, true);
    // The 11 columns so far plus the six of the hot/cold group, which is added only once its edit
    // holds a number.
    EXPECT_EQ(w.ESG_Detail.colCount(), 17);
    // sort descending by red 1 after an ascending click, then delete the top row (bet 3)
    w.ESG_DetailFixedCellClick(1);
    w.ESG_DetailFixedCellClick(1);
    EXPECT_EQ(w.ESG_Detail.cell(1, 0), "3");
    // The rectangle is in cells, as column, row, width and height: all eight base columns of row
    // 1.
    w.ESG_Detail.setSelection(QRect(0, 1, 8, 1));
    w.Btn_DeleteClick();
    EXPECT_EQ(namedControl<QLabel>(&w, "stat_1")->text(), QStringLiteral("删除前列表共：3注,删除后剩余：2注"));
    // Indexes count from 0 in the original list, so bet 3 is index 2 although it stood in the top
    // row.
    EXPECT_EQ(w.deletedIndexes(), (std::vector<size_t>{2}));
    EXPECT_TRUE(namedControl<QPushButton>(&w, "Btn_undo")->isEnabled());
    // The answer has to be queued before the click, because the undo asks its question inside the
    // call.
    dlg->messageAnswers.push_back(BtnOk);
    w.Btn_undoClick();
    EXPECT_TRUE(w.deletedIndexes().empty());
    // The undo drops the groups as well as restoring the bets: the eight base columns, and the
    // title row plus three bets back in number order.
    EXPECT_EQ(w.ESG_Detail.colCount(), 8);
    EXPECT_EQ(w.ESG_Detail.rowCount(), 4);
    EXPECT_EQ(w.ESG_Detail.cell(1, 0), "1");
}

// No cell of the window is cut: a column the groups make narrower than its texts (the list of
// six odd reds in 90 pixels, the tail pattern in 60) grows to fit them, and so does a title.
TEST(BetAnalysis, WindowColumnsFitTheirTexts)
{
    const DrawTables draws = fixtureDraws();
    CastItems items({Bet::make({1, 3, 5, 7, 9, 11}, 1), Bet::make({21, 23, 25, 27, 29, 31}, 2),
                     Bet::make({11, 13, 21, 23, 31, 33}, 3)});
    ScriptedDialogsGuard dlg;
    TdetailCastListFrm w(items, draws, {"6", "2", "6"}, {}, nullptr);
    for (const char* box : {"ck_Analysis_odd", "ck_analysis_end", "ck_analysis_prime"})
        namedControl<QCheckBox>(&w, box)->click();
    const GridModel& g = w.ESG_Detail;
    // Makes sure the groups were really added, as the loop below would also pass on the base
    // columns alone.
    ASSERT_GT(g.colCount(), 8 + 5 + 33);
    auto* view = namedControl<GridView>(&w, "ESG_Detail");
    // Titles are measured in bold, which is usually wider than the font of the cells, and both
    // checks ask for 5 spare pixels.
    QFont bold = view->font();
    bold.setBold(true);
    for (int c = 0; c < g.colCount(); ++c) {
        const QString title = GridModel::lastTitleLevel(g.columnTitle(c));
        EXPECT_LE(QFontMetrics(bold).horizontalAdvance(title) + 5, g.columnWidth(c)) << title.toStdString();
        for (int r = 1; r < g.rowCount(); ++r)
            EXPECT_LE(view->fontMetrics().horizontalAdvance(g.cell(r, c)) + 5, g.columnWidth(c))
                << g.cell(r, c).toStdString() << " in " << title.toStdString();
    }
    // the widths the groups give stay where the texts are narrower
    EXPECT_EQ(g.columnWidth(g.findColumn(BetGroupKey(BetGroupId::Odd)) + 1), 30);
}

// 撤销本次所有删除操作 unticks 冷热分析 and hides its settings panel without reading the settings: an
// edit emptied meanwhile asks nothing.
TEST(BetAnalysis, UndoHidesTheHotColdPanelWithoutCheckingItsSettings)
{
    const DrawTables draws = fixtureDraws();
    CastItems items({Bet::make({1, 2, 3, 4, 5, 6}, 1), Bet::make({7, 8, 9, 10, 11, 12}, 2)});
    ScriptedDialogsGuard dlg;
    TdetailCastListFrm w(items, draws, {"6", "2", "6"}, {}, nullptr);
    // Needed for the visibility checks: a child widget does not count as visible until its window
    // is shown.
    w.show();
    auto* hot = namedControl<QCheckBox>(&w, "ck_analysis_hot");
    hot->setChecked(true);
    w.groupClick(BetGroupId::Hot);
    auto* panel = namedControl<QWidget>(&w, "PN_analysis_hot");
    ASSERT_TRUE(panel->isVisible());
    namedControl<QLineEdit>(&w, "ED_analysis_hot1")->setText("");
    w.ESG_Detail.setSelection(QRect(0, 1, 8, 1));
    w.Btn_DeleteClick();
    dlg->messageAnswers.push_back(BtnOk);
    w.Btn_undoClick();
    // Only the undo's own question was asked; a check of the emptied edit would have added a
    // second message.
    ASSERT_EQ(dlg->shown.size(), 1u);
    EXPECT_EQ(dlg->shown[0].text, QStringLiteral("恢复投注列表到初始状态，是否继续？"));
    EXPECT_FALSE(hot->isChecked());
    EXPECT_FALSE(panel->isVisible());
}
