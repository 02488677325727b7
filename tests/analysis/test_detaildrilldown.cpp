// The drill-down from the number-analysis grid: the clicked column over the draw rows (the
// average row left out) becomes the detail window's series, its pattern the clicked cell.
#include "analysis/DetailDrillDown.h"
#include "charts/DetailIntegerFrm.h"
#include "draws/DrawTables.h"
#include "platform/Dialogs.h"
#include "platform/GridModel.h"
#include "tests/support/named_control.h"

#include <QLabel>
#include <QLineEdit>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// Titles, four draws and the average row.
void fillDetailGrid(GridModel& g, const QStringList& column)
{
    g.setSize(6, 2);
    g.setTitleRow(true);
    g.setColumnTitle(0, QStringLiteral("期号"));
    g.setColumnTitle(1, QStringLiteral("红球|和值"));
    for (int r = 1; r <= 4; ++r) {
        g.setCell(r, 0, QString::number(2005000 + r));
        g.setCell(r, 1, column[r - 1]);
    }
    g.setCell(5, 0, QStringLiteral("平 均"));
    g.setCell(5, 1, QStringLiteral("99.9"));
}

} // namespace

TEST(DetailDrillDown, ColumnOpensWithDescriptionPatternAndStatus)
{
    QTemporaryDir dir;
    ScriptedDialogsGuard dlg;
    QWidget owner;
    QStringList statuses;
    GridModel g;
    fillDetailGrid(g, {"90", "101", "87", "112"});
    TDetailIntegerFrm* w = OpenDetailColumn(g, 1, 5, DrawTables{}, dir.filePath("DrenloSet.ini"), &owner,
                                            [&](const QString& t) { statuses << t; });
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(namedControl<QStatusBar>(w, "StatusBar1")->findChild<QLabel*>()->text(),
              QStringLiteral("双击列：红球|和值　　周期：2005001～2005004"));
    EXPECT_EQ(namedControl<QLineEdit>(w, "edit1")->text(), "112");   // the average row takes the newest draw's cell
    EXPECT_EQ(statuses, (QStringList{QStringLiteral("正在统计数据...请稍候..."), QString()}));
    EXPECT_TRUE(dlg->shown.empty());
    w->close();
}

TEST(DetailDrillDown, TextColumnTakesTheCodeAndWideColumnsAreRefused)
{
    QTemporaryDir dir;
    ScriptedDialogsGuard dlg;
    QWidget owner;
    auto none = [](const QString&) {};
    GridModel g;
    fillDetailGrid(g, {"大", "小", "大", "小"});
    TDetailIntegerFrm* w = OpenDetailColumn(g, 1, 2, DrawTables{}, dir.filePath("s.ini"), &owner, none);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(namedControl<QLineEdit>(w, "edit1")->text(), "1");   // 小 is the second category
    w->close();

    fillDetailGrid(g, {"0", "1001", "5", "6"});
    EXPECT_EQ(OpenDetailColumn(g, 1, 1, DrawTables{}, dir.filePath("s.ini"), &owner, none), nullptr);
    ASSERT_EQ(dlg->shown.size(), 1u);
    EXPECT_EQ(dlg->shown[0].text, QStringLiteral("数据太多，不支持详细分析！"));
    // Column 0 holds the issue: nothing opens there.
    const size_t before = dlg->shown.size();
    fillDetailGrid(g, {"1", "2", "3", "4"});
    EXPECT_EQ(OpenDetailColumn(g, 0, 1, DrawTables{}, dir.filePath("s.ini"), &owner, none), nullptr);
    EXPECT_EQ(dlg->shown.size(), before);
}
