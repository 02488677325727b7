/*
 * Checks pattern editing first through the grid functions alone, then through the editor window
 * opened from the omission window. In the grid, row 0 lies outside the pattern, column 0 numbers
 * the rows, column 1 holds the values, and a blank last row takes the next entry. The window test
 * follows one value from the box into the grid and, once the editor closes, back into the window
 * that opened it.
 */
#include "charts/DetailIntegerFrm.h"
#include "charts/PatternEditor.h"
#include "platform/Dialogs.h"
#include "tests/charts/chart_fixtures.h"
#include "tests/support/named_control.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QStringList column(const GridModel& g, int c)
{
    QStringList l;
    for (int r = 1; r < g.rowCount(); ++r)
        l << g.cell(r, c);
    return l;
}

TEST(PatternEditor, GridSteps)
{
    GridModel g;
    PatternGridFill(g, {1, 2, 3});
    ASSERT_EQ(g.rowCount(), 5);
    EXPECT_EQ(column(g, 1), (QStringList{"1", "2", "3", ""}));
    EXPECT_EQ(PatternPreview(g), QStringLiteral("走势预览：1 2 3 "));
    PatternGridInsert(g, 2);
    EXPECT_EQ(column(g, 1), (QStringList{"1", "", "2", "3", ""}));
    EXPECT_EQ(column(g, 0), (QStringList{"1", "2", "3", "4", "5"}));
    EXPECT_FALSE(PatternGridSet(g, 2, QStringLiteral("7")));
    // Each cell is followed by a space, the blank last row too, hence the two spaces at the end.
    // PatternPreview leaves that row out: its text above ends in a single space.
    EXPECT_EQ(PatternText(g), QStringLiteral("1 7 2 3  "));
    EXPECT_TRUE(PatternGridSet(g, 5, QStringLiteral("9")));   // the last row: one more appended
    EXPECT_EQ(g.rowCount(), 7);
    PatternGridDelete(g, 1);
    EXPECT_EQ(column(g, 1).mid(0, 4), (QStringList{"7", "2", "3", "9"}));
    EXPECT_EQ(g.cell(1, 0), QStringLiteral("1"));
    GridModel one;
    PatternGridFill(one, {});
    ASSERT_EQ(one.rowCount(), 2);
    EXPECT_EQ(PatternPreview(one), QStringLiteral("走势预览："));
    PatternGridDelete(one, 1);
    EXPECT_EQ(one.rowCount(), 2);   // one empty row stays
}

TEST(PatternEditor, DisablesBothWindowsAndHandsThePatternBack)
{
    ScriptedDialogsGuard dlg;
    QTemporaryDir dir;
    QWidget mainWindow;
    TDetailIntegerFrm* w = ShowOmissionDetail(tenDraws(), true, 1, dir.path() + "/DrenloSet.ini", &mainWindow, {});
    ASSERT_NE(w, nullptr);
    namedControl<QPushButton>(w, "Btn_Edit")->click();   // 编辑...
    auto* editor = w->findChild<TNextTermEditFrm*>();
    ASSERT_NE(editor, nullptr);
    EXPECT_FALSE(mainWindow.isEnabled());
    EXPECT_FALSE(w->isEnabled());
    EXPECT_TRUE(editor->isEnabled());   // the editor itself stays usable
    auto* values = namedControl<QComboBox>(editor, "CB_1");
    EXPECT_EQ(values->count(), 1 + 6);   // empty item, values 0..5
    EXPECT_EQ(namedControl<QLabel>(editor, "LB_1")->text(), QStringLiteral("走势预览：2 "));
    // Chooses row 1 as the target: the value picked in the box is looked for in that row below.
    editor->ESG_1CellClick(1, 1);
    values->setCurrentIndex(1);          // value 0
    editor->CB_1Change();
    // Queued beforehand, because the delete asks its question before it returns.
    dlg->messageAnswers.push_back(BtnNo);
    editor->DeletePatternRow(1);               // answered No: kept
    EXPECT_EQ(editor->ESG_1Model.cell(1, 1), QStringLiteral("0"));
    editor->close();
    EXPECT_TRUE(mainWindow.isEnabled());
    EXPECT_TRUE(w->isEnabled());
    EXPECT_EQ(namedControl<QLineEdit>(w, "edit1")->text().trimmed(), QStringLiteral("0"));
    EXPECT_EQ(w->nextAnalysis().nextValues, (std::vector<int>{0, 5}));
    w->close();
}

} // namespace
