// The matrix distribution view: the seed table, one draw's table, the page's rows of tables and
// the blank matrix tied to the pad.
#include "fake_filter_host.h"
#include "filter/ShowHLTFrm.h"
#include "tests/support/named_control.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QMimeData>
#include <QTest>
#include <QComboBox>
#include <QLabel>
#include <QTableWidget>
#include <gtest/gtest.h>

namespace {

HLTFilter wide()
{
    HLTFilter s;
    s.Name = "宽";
    s.RowCount = 3;
    s.ColCount = 11;
    for (int n = 1; n <= 33; ++n) {
        s.Row[size_t(n)] = (n - 1) / 11 + 1;
        s.Col[size_t(n)] = (n - 1) % 11 + 1;
    }
    return s;
}

}   // namespace

TEST(ShowHLT, SeedAndOneDraw)
{
    const QStringList seed = SeedTable(wide());
    ASSERT_EQ(seed.size(), 1 + 1 + 3 + 1);
    EXPECT_EQ(seed[2].count("<td"), 12);   // row head and 11 cells
    EXPECT_TRUE(seed[2].contains("bgColor=\"#FFCECE\" style=\"font-size:14px\">1</td>"));
    const QString t = CreateHLT(seed, 11, "2024001", {1, 2, 3, 4, 5, 6});
    EXPECT_EQ(t.count("bgcolor=\"Red\"  style=\"font-size:14px\"><Font Color=\"#FFFF00\">"), 6);
    EXPECT_TRUE(t.contains("<td colspan=\"12\"><B><font color=\"#FFFF00\">2024001</font></B></td></tr>"));
    EXPECT_FALSE(t.contains(">11</font></td>"));   // 11 stays unmarked: the match is the whole cell
    // a marked cell keeps the blank after the width: only the colour and what follows are replaced
    EXPECT_TRUE(t.contains("<td width=\"20\" bgcolor=\"Red\"  style=\"font-size:14px\"><Font Color=\"#FFFF00\">5</font></td>"));
    EXPECT_FALSE(t.contains("\"20\"bgcolor"));
    EXPECT_TRUE(t.contains("<td width=\"20\" bgColor=\"#FFCECE\" style=\"font-size:14px\">7</td>"));
}

TEST(ShowHLT, RowsOfTablesAreWellFormed)
{
    const QString page = DistributionPage("<h>", QStringList(7, "T"), 3);
    EXPECT_EQ(page.count("<tr align=\"Center\" valign=\"middle\">"), 3);
    EXPECT_EQ(page.count("</tr>"), 3);
    EXPECT_EQ(page.count("<td>T</td>"), 7);
}

TEST(ShowHLT, WindowRangeReversedAndBlankMatrix)
{
    FakeFilterHost h;
    std::array<bool, 34>& pad = h.pad;
    pad[5] = true;
    h.issueList = {"2024001", "2024002", "2024003"};
    for (int i = 0; i < 3; ++i)
        h.tables.Balls.push_back(BallRow{2024001 + i, i + 1, 10, 11, 12, 13, 14, 1});
    h.matrices = {HLTFilter{}, wide()};
    auto* w = new TShowHLTFrm(h, 1, false, &h.window);
    EXPECT_EQ(w->windowModality(), Qt::WindowModal);   // the main window takes no input meanwhile
    EXPECT_TRUE(w->isEnabled());
    EXPECT_EQ(w->windowTitle(), "宽");
    EXPECT_TRUE(w->chosen(5));
    const QString inOrder = w->page();
    namedControl<QComboBox>(w, "CB_1")->setCurrentIndex(2);
    namedControl<QComboBox>(w, "CB_2")->setCurrentIndex(0);
    w->Btn_1Click();
    EXPECT_EQ(w->page(), inOrder);
    EXPECT_EQ(w->page().count("colspan"), 3);
    w->ExtStringGrid1CellClick(1, 7);   // number 7
    EXPECT_TRUE(pad[7] && pad[5]);
    namedControl<QCheckBox>(w, "CheckBox1")->setChecked(false);
    w->CheckBox1Click();
    EXPECT_FALSE(pad[5] || pad[7]);   // unchecking clears the pad's reds
    w->close();
    EXPECT_TRUE(h.window.isEnabled());
}

TEST(ShowHLT, ASchemeSizedOutsideTwoToSeventeenIsNotDrawn)
{
    FakeFilterHost h;
    h.issueList = {"2024001", "2024002"};
    for (int i = 0; i < 2; ++i)
        h.tables.Balls.push_back(BallRow{2024001 + i, 1, 2, 3, 4, 5, 6, 1});
    h.bets = CastItems(std::vector<Bet>(3, Bet::make({1, 2, 3, 4, 5, 6}, 1)));
    HLTFilter tall = wide();
    tall.Name = "四十行";
    tall.RowCount = 40;
    HLTFilter huge = wide();
    huge.Name = "二十万列";
    huge.ColCount = 200000;
    h.matrices = {HLTFilter{}, tall, wide(), huge};
    for (const bool betList : {false, true}) {
        auto* w = new TShowHLTFrm(h, 1, betList, nullptr);
        EXPECT_TRUE(w->page().isEmpty()) << betList;
        EXPECT_EQ(namedControl<QLabel>(w, "StatB_1")->text(), "方案：〖四十行〗的行列数定义可能不正确，请检查。");
        EXPECT_EQ(namedControl<QTableWidget>(w, "ExtStringGrid1")->rowCount(), 0);
        namedControl<QComboBox>(w, "CB_Scheme")->setCurrentIndex(1);
        w->CB_SchemeChange();   // a scheme that fits is drawn
        EXPECT_EQ(w->page().count("colspan"), betList ? 3 : 2);
        EXPECT_EQ(namedControl<QTableWidget>(w, "ExtStringGrid1")->rowCount(), 3);
        namedControl<QComboBox>(w, "CB_Scheme")->setCurrentIndex(2);
        w->CB_SchemeChange();
        EXPECT_TRUE(w->page().isEmpty());
        EXPECT_EQ(namedControl<QTableWidget>(w, "ExtStringGrid1")->columnCount(), 0);
        w->close();
    }
}

// The view paints the page the window holds: the same tables, and Ctrl+A then Ctrl+C put that
// page's HTML text and its visible text on the clipboard (nothing before Ctrl+A).
TEST(ShowHLT, ThePaintedPageCopiesTheSamePage)
{
    FakeFilterHost h;
    h.bets = CastItems(std::vector<Bet>{Bet::make({1, 2, 3, 4, 5, 6}, 1), Bet::make({7, 12, 13, 22, 23, 33}, 2)});
    h.matrices = {HLTFilter{}, wide()};
    auto* w = new TShowHLTFrm(h, 1, true, nullptr);
    auto* view = w->findChild<MatrixPageView*>("WebBrowSer_1");
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->page().html, w->page());
    EXPECT_EQ(view->page().titles, (std::vector<QString>{"第1注", "第2注"}));
    EXPECT_EQ(view->page().reds[1], (std::array<int, 6>{7, 12, 13, 22, 23, 33}));
    const QStringList lines = view->visibleText().split('\n');
    ASSERT_EQ(lines.size(), 1 + 2 * (1 + 1 + 3) + 1);
    EXPECT_EQ(lines[0], "『宽』的投注列表分布图");
    EXPECT_EQ(lines[1], "第1注");
    EXPECT_EQ(lines[2], "R\\C\t1\t2\t3\t4\t5\t6\t7\t8\t9\t10\t11");
    EXPECT_EQ(lines[5], "3\t23\t24\t25\t26\t27\t28\t29\t30\t31\t32\t33");
    EXPECT_EQ(lines.last(), DistributionFooter());

    QApplication::clipboard()->setText("before");
    QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), "before");
    QTest::keyClick(view, Qt::Key_A, Qt::ControlModifier);
    EXPECT_TRUE(view->allSelected());
    QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), view->visibleText());
    EXPECT_EQ(QApplication::clipboard()->mimeData()->html(), w->page());
    w->close();
}

// The scheme chosen in the box is copied from the schemes as they stand when it is chosen: one
// changed (saved in the editor) while the view is open shows as changed.
TEST(ShowHLT, AChosenSchemeIsTakenAsItStandsNow)
{
    FakeFilterHost h;
    h.issueList = {"2024001"};
    h.tables.Balls.push_back(BallRow{2024001, 1, 2, 3, 4, 5, 6, 1});
    HLTFilter tall = wide();
    tall.Name = "高";
    h.matrices = {HLTFilter{}, wide(), tall};
    auto* w = new TShowHLTFrm(h, 1, false, nullptr);
    EXPECT_EQ(namedControl<QTableWidget>(w, "ExtStringGrid1")->rowCount(), 3);
    // 高 saved meanwhile as 11 rows of 3.
    HLTFilter& saved = h.matrices[2];
    saved.RowCount = 11;
    saved.ColCount = 3;
    for (int n = 1; n <= 33; ++n) {
        saved.Row[size_t(n)] = (n - 1) / 3 + 1;
        saved.Col[size_t(n)] = (n - 1) % 3 + 1;
    }
    auto* box = namedControl<QComboBox>(w, "CB_Scheme");
    box->setCurrentIndex(1);
    w->CB_SchemeChange();
    EXPECT_EQ(w->windowTitle(), "高");
    EXPECT_EQ(namedControl<QTableWidget>(w, "ExtStringGrid1")->rowCount(), 11);
    EXPECT_EQ(namedControl<QTableWidget>(w, "ExtStringGrid1")->columnCount(), 3);
    EXPECT_TRUE(w->page().contains("<td colspan=\"4\">"));
    // A scheme deleted meanwhile changes nothing.
    h.matrices.pop_back();
    w->CB_SchemeChange();
    EXPECT_EQ(namedControl<QTableWidget>(w, "ExtStringGrid1")->rowCount(), 11);
    w->close();
}
