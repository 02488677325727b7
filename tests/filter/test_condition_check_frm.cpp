// The check window: the issue list and the chosen draw, a missing file, the totals, a shorter
// second check, and a stop that keeps the former totals.
#include "fake_filter_run_host.h"
#include "filter/ConditionCheckFrm.h"
#include "platform/Dialogs.h"
#include "platform/GridModel.h"
#include "platform/GridView.h"
#include "platform/TextFile.h"
#include "test_filter_fixture.h"
#include "tests/support/named_control.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include "tests/support/file_bytes.h"

using namespace filterfix;

namespace {

class FakeCheckHost : public FakeFilterRunHost {
public:
    // The issue list must name the draws of the tables in the same order, since the test picks a
    // draw by its place in the list.
    FakeCheckHost()
    {
        tables = threeDraws();
        issueList = {"2024001", "2024002", "2024003"};
        owner = nullptr;
    }
};

}  // namespace

TEST(ConditionCheckWindow, ChecksTheChosenDrawAndSumsUp)
{
    ScriptedDialogsGuard dlg;
    QTemporaryDir dir;
    FakeCheckHost host;
    TFilterchkFrm w(host);
    auto* issue = namedControl<QComboBox>(&w, "ComboBox1");
    auto* red = namedControl<QLabel>(&w, "LB_Red");
    auto* file = namedControl<QLineEdit>(&w, "Edit1");
    auto* result = namedControl<QLabel>(&w, "LB_Result");
    GridModel& grid = *namedControl<GridView>(&w, "ExtStringGrid1")->model();
    // The window opens on the last issue, with its reds already shown.
    EXPECT_EQ(issue->currentText(), "2024003");
    EXPECT_EQ(red->text(), "02 04 07 08 20 30 ");
    EXPECT_EQ(namedControl<QLabel>(&w, "LB_Blue")->text(), "03");
    // The title row and one more row are there before any check.
    EXPECT_EQ(grid.rowCount(), 2);
    EXPECT_EQ(grid.columnTitle(6), "校验");

    file->setText(dir.filePath("none.txt"));
    w.BitBtn2Click();
    // A missing file is reported in the result label only; the dialog count further down would be
    // 2 if it also raised a message.
    EXPECT_EQ(result->text(), "提示：未选择正确的过滤条件文件！");

    const QString path = dir.filePath("c.txt");
    PutBytes(path, toGbk(QString("[红球和值]\r\n启用=Yes\r\n最小=70\r\n最大=80\r\n[AC值]\r\n启用=Yes\r\n最小=0\r\n最大=9\r\n"
                                      "[号码组合一]\r\n启用=Yes\r\n号码=1 2\r\n个数=\r\n")));
    file->setText(path);
    w.BitBtn2Click();
    // The third condition has an empty count list, so it gets a row but no verdict: 1 right and 1
    // wrong out of 3.
    EXPECT_EQ(result->text(), "总过滤条件数：3　　正确：1　　错误：1");
    ASSERT_EQ(grid.rowCount(), 4);
    // The reds 2 + 4 + 7 + 8 + 20 + 30 make 71, inside 70 … 80.
    EXPECT_EQ(grid.rowTexts(1), QStringList({"1", "红球和值", "70", "80", "", "71", "√"}));
    EXPECT_EQ(grid.cell(2, 6), "×");
    EXPECT_EQ(grid.cellBackground(2, 6), QColor(255, 0, 0));
    EXPECT_EQ(grid.cell(3, 6), "");

    // the first draw: its sum 21 fails; a shorter file drops the surplus rows
    PutBytes(path, toGbk(QString("[红球和值]\r\n启用=Yes\r\n最小=70\r\n最大=80\r\n")));
    issue->setCurrentIndex(0);
    // The handler is called directly, as the button's is, after the index has been set. Index 0 is
    // draw 2024001, with 1 + 2 + … + 6 = 21.
    w.ComboBox1Change();
    EXPECT_EQ(red->text(), "01 02 03 04 05 06 ");
    w.BitBtn2Click();
    EXPECT_EQ(grid.rowCount(), 2);
    EXPECT_EQ(grid.cell(1, 5), "21");
    EXPECT_EQ(result->text(), "总过滤条件数：1　　正确：0　　错误：1");

    // a missing matrix scheme stops the check with its message; the former totals stay
    PutBytes(path, toGbk(QString("[行列图一]\r\n启用=Yes\r\n方案=旧\r\n行=1\r\n列=--\r\n最小=0\r\n最大=1\r\n")));
    // The path has not changed since the first check, so each click has to read the file anew.
    w.BitBtn2Click();
    ASSERT_EQ(dlg->shown.size(), 1u);
    EXPECT_EQ(dlg->shown[0].text, "使用行列图过滤条件时找不到相应的行列图方案。");
    EXPECT_EQ(dlg->shown[0].caption, "出错提示");
    EXPECT_EQ(result->text(), "总过滤条件数：1　　正确：0　　错误：1");
    // The unfinished row already stands in the grid with its label, while the totals beside it
    // still belong to the check before.
    EXPECT_EQ(grid.cell(1, 1), "行列图：旧");
}
