// The batch window and the group editors: adding and deleting conditions, the picker's
// write-back (and its guard when the row changed), the quick buttons, no input and no close
// during a run, the generator, save and load through the dialogs.
#include "fake_filter_run_host.h"
#include "filter/BatchFilterFrm.h"
#include "platform/Dialogs.h"
#include "platform/GridModel.h"
#include "platform/GridView.h"
#include "test_filter_fixture.h"
#include "tests/support/named_control.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace filterfix;

namespace {

// Works the batch window and its editors through their named controls and click handlers, with
// scripted answers standing in for the dialogs. FakeBatchHost supplies three draws and 28 bets,
// and passes each status text on to duringRun, which lets a test look at the window from inside a
// run. add fills the two edits and clicks as a user would, and grid gives the cells to compare.
// Answers must be queued before the click that asks for them.
class FakeBatchHost : public FakeFilterRunHost {
public:
    std::function<void()> duringRun;   // runs as each status text is set
    FakeBatchHost()
    {
        tables = threeDraws();
        items = CastItems(bets28());
        onStatus = [this](const QString&) {
            if (duringRun)
                duringRun();
        };
    }
};

// The window's grid of conditions (ESG_1's cells).
GridModel& grid(TComAreaFilterFrm* w)
{
    return *namedControl<GridView>(w, "ESG_1")->model();
}

void add(TComAreaFilterFrm& w, const QString& n, const QString& c)
{
    // Replaces whatever the edits held, so calls do not depend on one another.
    namedControl<QLineEdit>(&w, "ED_ComArea")->setText(n);
    namedControl<QLineEdit>(&w, "ED_Count")->setText(c);
    w.Btn_addClick();
}

}  // namespace

TEST(BatchFilterWindow, AddDeleteAndRenumber)
{
    ScriptedDialogsGuard dlg;
    FakeBatchHost host;
    {
        auto* w = new TComAreaFilterFrm(host);
        EXPECT_EQ(host.busy.depth(), 0);   // an idle window holds nothing of the main window
        // The counts edit is left empty, so the click must end in a message and add nothing.
        namedControl<QLineEdit>(w, "ED_ComArea")->setText("1 2");
        w->Btn_addClick();   // no counts
        ASSERT_EQ(dlg->shown.size(), 1u);
        EXPECT_EQ(dlg->shown[0].text, "个数列表为空！");
        for (int i = 1; i <= 5; ++i)
            add(*w, QString::number(i), " 1 ");
        EXPECT_EQ(namedControl<QLabel>(w, "StatusBar1")->text(), "当前条件数：5");
        // Row 0 holds the headings, so row n is condition n. The columns are number, numbers,
        // counts and rate; the blanks around " 1 " are gone, and "?" stands for a rate not yet
        // checked.
        EXPECT_EQ(grid(w).rowTexts(5), QStringList({"5", "5", "1", "?"}));
        // QRect takes left, top, width and height, so this is two rows starting at row 2.
        grid(w).setSelection(QRect(0, 2, 4, 2));   // rows 2 … 3
        w->Btn_deleteClick();
        ASSERT_EQ(w->conditions().size(), 3u);
        // The fourth condition moved up and took the number 2.
        EXPECT_EQ(grid(w).rowTexts(2), QStringList({"2", "4", "1", "?"}));
        // Clearing asks first, so the answer has to be waiting.
        dlg->messageAnswers.push_back(BtnYes);
        w->Btn_ClearClick();
        EXPECT_TRUE(w->conditions().empty());
        // The heading row and one more row remain even with no conditions.
        EXPECT_EQ(grid(w).rowCount(), 2);
        EXPECT_EQ(namedControl<QLabel>(w, "StatusBar1")->text(), "当前条件数：0");
        w->close();
    }
    EXPECT_EQ(host.busy.depth(), 0);
}

TEST(BatchFilterWindow, PickerWritesBackOnlyToTheRowItWasOpenedFor)
{
    ScriptedDialogsGuard dlg;
    FakeBatchHost host;
    auto* w = new TComAreaFilterFrm(host);
    // The numbers are out of order and include 40, which the 1 to 33 picker has no place for: it
    // shows "1 5 33", and that is what it writes back.
    add(*w, "5 1 33 40", "1");
    add(*w, "7 8", "2");
    // The arguments are column, then row: column 1 is the numbers and column 2 the counts.
    w->ESG_1DblClick(1, 1);
    ASSERT_EQ(w->editors().size(), 1u);
    auto* p = qobject_cast<TComAreaFilterEditFrm*>(w->editors()[0].data());
    ASSERT_TRUE(p);
    EXPECT_EQ(namedControl<QLabel>(p, "Panel1")->text(), "正在编辑第1个条件的号码部分，关闭即写回数据。");
    EXPECT_EQ(p->tickedText(), "1 5 33");
    p->SpeedButton1Click();
    EXPECT_EQ(grid(w).cell(1, 1), "1 5 33");

    // the row is deleted while a picker is open for it: nothing is written
    w->ESG_1DblClick(2, 2);
    auto* q = qobject_cast<TComAreaFilterEditFrm*>(w->editors().back().data());
    ASSERT_TRUE(q);
    // The picker opened with the row's 2 ticked, and Big adds 3 to 6 to it without clearing it.
    q->press(PickButton::Big);
    EXPECT_EQ(q->tickedText(), "2 3 4 5 6");
    // Deleting and adding puts a new condition at the same row number. A picker that remembered
    // just the row would overwrite the counts of "9".
    grid(w).setSelection(QRect(0, 2, 4, 1));
    w->Btn_deleteClick();
    add(*w, "9", "0");   // row 2 now holds another condition
    q->SpeedButton1Click();
    EXPECT_EQ(grid(w).rowTexts(2), QStringList({"2", "9", "0", "?"}));
    // double clicks elsewhere open nothing
    const size_t before = w->editors().size();
    // A heading, the number column and the row below the last condition, in that order.
    w->ESG_1DblClick(1, 0);
    w->ESG_1DblClick(0, 1);
    w->ESG_1DblClick(1, 3);
    EXPECT_EQ(w->editors().size(), before);
    w->close();
}

TEST(BatchFilterWindow, PickerButtons)
{
    struct Case {
        int lo, hi;
        PickButton b;
        QString ticked;
    } cases[] = {{0, 6, PickButton::Big, "3 4 5 6"},   {0, 6, PickButton::Composite, "0 1 4 6"},
                 {0, 6, PickButton::Prime, "2 3 5"},   {1, 28, PickButton::Small, "1 2 3 4 5 6 7 8 9 10 11 12 13 14"},
                 {0, 6, PickButton::Mod2, "2 5"},     {0, 6, PickButton::Even, "0 2 4 6"}};
    // The buttons work within the picker's own range, so Big means 3 to 6 when the range is 0 to
    // 6, and Small means 1 to 14 when it is 1 to 28. Composite takes whatever is not prime, 0 and
    // 1 included, and Mod2 takes the numbers that leave 2 when divided by 3.
    for (const Case& c : cases) {
        TComAreaFilterEditFrm p(nullptr, c.lo, c.hi, QString(), QString(), {});
        p.press(c.b);
        EXPECT_EQ(p.tickedText(), c.ticked);
    }
    TComAreaFilterEditFrm p(nullptr, 1, 33, QString(), QString(), {});
    p.press(PickButton::Big);
    // Pressing one button after another adds up, so the two halves together tick all 33 numbers.
    p.press(PickButton::Small);
    EXPECT_EQ(p.tickedText().split(' ').size(), 33);
    p.press(PickButton::Clear);
    EXPECT_EQ(p.tickedText(), "");
}

TEST(BatchFilterWindow, NoInputAndNoCloseDuringARun)
{
    ScriptedDialogsGuard dlg;
    FakeBatchHost host;
    auto* w = new TComAreaFilterFrm(host);
    add(*w, "1 2", "1");
    // Opened before the run, to show that an editor already on screen is blocked together with the
    // window.
    w->ESG_1DblClick(1, 1);
    auto* picker = w->editors().back().data();
    bool checked = false;
    host.duringRun = [&] {
        // A run may set several status texts. The flag limits the checks to the first, and is
        // tested after the run so that a run with no status text cannot pass unnoticed.
        if (checked)
            return;
        checked = true;
        EXPECT_TRUE(w->running());
        EXPECT_FALSE(namedControl<QPushButton>(w, "Btn_filter")->isEnabled());
        EXPECT_FALSE(namedControl<QPushButton>(w, "Btn_add")->isEnabled());
        EXPECT_FALSE(namedControl<QCheckBox>(w, "ck_canerror")->isEnabled());
        EXPECT_FALSE(picker->isEnabled());
        EXPECT_FALSE(w->close());   // refused
        EXPECT_EQ(host.busy.depth(), 1);   // the run holds the main window's busy state
    };
    w->Btn_filterClick();
    EXPECT_TRUE(checked);
    EXPECT_FALSE(w->running());
    EXPECT_TRUE(namedControl<QPushButton>(w, "Btn_filter")->isEnabled());
    EXPECT_TRUE(picker->isEnabled());
    // Exactly one of 1 and 2 leaves 2 × 6 = 12 bets, so the refused close did not cut the run
    // short.
    EXPECT_EQ(host.items.size(), 12u);
    EXPECT_EQ(host.busy.depth(), 0);   // released with the run
    // 校验 holds it likewise, for as long as it runs
    int depthDuringCheck = -1;
    // The depth starts at -1, so it reads 1 only if the check really set a status text while it
    // held the busy state.
    host.duringRun = [&] { depthDuringCheck = host.busy.depth(); };
    w->BitBtn1Click();
    EXPECT_EQ(depthDuringCheck, 1);
    EXPECT_EQ(host.busy.depth(), 0);
    EXPECT_TRUE(w->close());
    EXPECT_EQ(host.busy.depth(), 0);
}

TEST(BatchFilterWindow, GeneratorReplacesTheConditions)
{
    ScriptedDialogsGuard dlg;
    FakeBatchHost host;
    auto* w = new TComAreaFilterFrm(host);
    add(*w, "1", "1");
    w->BitBtn2Click();
    auto* g = qobject_cast<TDivRandAreaEditFrm*>(w->editors().back().data());
    ASSERT_TRUE(g);
    // Nothing is chosen yet, so the click gives a message and makes no conditions.
    g->BitBtn1Click();
    EXPECT_EQ(dlg->shown.back().text, "请先完成设置。");
    namedControl<QRadioButton>(g, "RG_T_Zone")->setChecked(true);
    // Called by hand because setChecked does not emit the clicked signal.
    g->RG_TClick();
    namedControl<QComboBox>(g, "CB_A")->setCurrentText("4");
    g->CB_AChange();
    EXPECT_EQ(namedControl<QListWidget>(g, "CheckListBox1")->count(), 4);
    EXPECT_EQ(namedControl<QLabel>(g, "Panel2")->text(), "当前选择数：4");
    // The four zones start ticked. Taking out the second and third leaves 1 to 8 and 25 to 33.
    namedControl<QListWidget>(g, "CheckListBox1")->item(1)->setCheckState(Qt::Unchecked);
    namedControl<QListWidget>(g, "CheckListBox1")->item(2)->setCheckState(Qt::Unchecked);
    namedControl<QRadioButton>(g, "RG_V_Without")->setChecked(true);
    namedControl<QComboBox>(g, "CB_Min")->setCurrentText("0");
    // At most 3 is too many for two chosen zones, so the values are refused.
    namedControl<QComboBox>(g, "CB_Max")->setCurrentText("3");
    g->BitBtn1Click();
    EXPECT_EQ(dlg->shown.back().text, "条件值设定有误。");
    namedControl<QComboBox>(g, "CB_Max")->setCurrentText("1");
    // Answers the question that comes before the present condition is replaced.
    dlg->messageAnswers.push_back(BtnYes);
    g->BitBtn1Click();
    const std::vector<BatchCondition> c = w->conditions();
    ASSERT_EQ(c.size(), 2u);
    EXPECT_EQ(c[0].numbers, "1 2 3 4 5 6 7 8");
    EXPECT_EQ(c[1].counts, "0");
    EXPECT_TRUE(namedControl<QCheckBox>(w, "ck_canerror")->isChecked());
    EXPECT_TRUE(namedControl<QLineEdit>(w, "ed_minCanError")->isEnabled());
    // With 0 to 1 of the two conditions holding, 2 - 1 = 1 to 2 - 0 = 2 may fail. The generator
    // passes these on as the window's tolerance limits and switches tolerance on.
    EXPECT_EQ(namedControl<QLineEdit>(w, "ed_minCanError")->text(), "1");
    EXPECT_EQ(namedControl<QLineEdit>(w, "ED_MaxCanerror")->text(), "2");
    w->close();
}

TEST(BatchFilterWindow, SaveLoadAndCheckThroughTheWindow)
{
    ScriptedDialogsGuard dlg;
    FakeBatchHost host;
    auto* w = new TComAreaFilterFrm(host);
    // With an empty list the save ends in a message before a file dialog opens, so no file answer
    // is queued.
    w->Btn_saveClick();
    EXPECT_EQ(dlg->shown.back().text, "条件列表为空，不能保存!");
    add(*w, "1 2 3", "1 2 3");
    add(*w, "20 30", "0");
    // The name has no extension. The load below asks for batch.txt, so the save has to have added
    // it.
    const QString path = host.dir.filePath("batch");
    dlg->fileAnswers.push_back({true, path, 1});
    w->Btn_saveClick();
    EXPECT_EQ(dlg->shown.back().text, "条件已经保存!");
    w->BitBtn1Click();
    // Of the three draws, the third holds 20 and 30 and breaks the "0", leaving 2 of 3.
    EXPECT_EQ(grid(w).cell(2, 3), "66.67%");
    EXPECT_EQ(dlg->shown.back().caption, "校验结果");
    EXPECT_EQ(host.items.size(), 28u);   // 校验 leaves the list alone
    dlg->fileAnswers.push_back({true, path + ".txt", 1});
    w->Btn_loadClick();
    // Two and not four: loading replaces the conditions instead of adding to them.
    ASSERT_EQ(w->conditions().size(), 2u);
    // Rates are not kept in the file, so a loaded condition has to be checked again.
    EXPECT_EQ(grid(w).cell(2, 3), "?");
    EXPECT_EQ(dlg->shown.back().text, "条件成功载入!");
    w->close();
}

TEST(BatchFilterWindow, GroupMenuLeavesOutAMatrixSchemeSizedOutsideTwoToSeventeen)
{
    FakeBatchHost host;
    HLTFilter fits, tall;
    fits.Name = "六行";
    fits.RowCount = fits.ColCount = 6;
    tall.Name = "四十行";
    tall.RowCount = 40;
    tall.ColCount = 6;
    for (int n = 1; n <= 33; ++n) {
        // Rows and columns count from 1, six reds to a row, so red 33 lands in row 6, column 3.
        // Both schemes place the reds alike, and only the row count sets them apart.
        fits.Row[size_t(n)] = tall.Row[size_t(n)] = (n - 1) / 6 + 1;
        fits.Col[size_t(n)] = tall.Col[size_t(n)] = (n - 1) % 6 + 1;
    }
    // The default scheme in front must stay out of the menu as well, so a single name is expected
    // from three schemes.
    host.matrices = {HLTFilter{}, fits, tall};
    TComAreaFilterFrm w(host);
    QMenu* matrices = nullptr;
    for (QAction* a : namedControl<QMenu>(&w, "PM_1")->actions())
        if (a->text() == QStringLiteral("行列图(矩阵)"))
            matrices = a->menu();
    // Stops the test before the loop below would use a null menu.
    ASSERT_NE(matrices, nullptr);
    QStringList names;
    for (QAction* a : matrices->actions())
        names << a->text();
    EXPECT_EQ(names, QStringList{"六行"});
}

TEST(BatchFilterWindow, ShowsWhatTheRunAndTheCheckTell)
{
    ScriptedDialogsGuard dlg;
    FakeBatchHost host;
    auto* w = new TComAreaFilterFrm(host);
    // Set directly on the window, not typed into the edits, with a second group whose number is
    // too large to read.
    w->setConditions({BatchCondition{"1 2", "1"}, BatchCondition{"3 99999999999", "1"}});
    w->Btn_filterClick();
    ASSERT_EQ(dlg->shown.size(), 1u);
    EXPECT_EQ(dlg->shown[0].caption, "Corvane");
    EXPECT_EQ(dlg->shown[0].icon, MsgIcon::Error);
    EXPECT_EQ(host.items.size(), 28u);
    w->BitBtn1Click();
    // The run and the check each lead to one dialog with the same text, so both report the bad
    // group alike.
    ASSERT_EQ(dlg->shown.size(), 2u);
    EXPECT_EQ(dlg->shown[1].text, dlg->shown[0].text);
    EXPECT_EQ(dlg->shown[1].icon, MsgIcon::Error);
    EXPECT_TRUE(w->close());
}
