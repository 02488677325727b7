// The number-analysis tab in the real main window: its three "设置..." links open their manager,
// usable, over the main window; its scheme and expression boxes list the user's schemes, and a
// manager's 使用 / 用它分析 builds the group of that kind on the tab; a click on a title or an
// issue takes a whole column or row for Ctrl+C; the number-group edits carry PM_1.
#include "main_window_fixture.h"
#include "analysis/NumberAnalysisTab.h"
#include "app/AnalysisAdapter.h"
#include "app/FilterAdapter.h"
#include "app/FilterRunAdapter.h"
#include "charts/DetailIntegerFrm.h"
#include "filter/ComAreaFrm.h"
#include "filter/ExpressionFrm.h"
#include "filter/HLTFrm.h"
#include "platform/GridView.h"
#include "platform/TextFile.h"
#include "tests/support/file_bytes.h"
#include "draws/TabWidgets.h"
#include "draws/InsertModifyFrm.h"
#include "tests/analysis/analysis_fixture.h"
#include "tests/support/process_memory.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QTabWidget>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTest>

TEST(AnalysisAdapter, SettingLinksOpenTheirManagers)
{
    OpenMainWindow s;
    TMainFrm& w = *s.w;
    menuItem(w, QStringLiteral("分析菜单(&A)"), QStringLiteral("号码详细分析"))->trigger();   // the tab, made when first shown
    struct Case {
        const char* link;
        const char* manager;   // its class
    } cases[] = {{"LB_Analysis_ComAreaSet", "TComAreaFrm"},
                 {"LB_Analysis_HLTSet", "THLTFrm"},
                 {"LB_Analysis_ExpressionSet", "TexpressionFrm"}};
    for (const Case& c : cases) {
        auto* link = w.analysis().tab()->findChild<QLabel*>(QString::fromLatin1(c.link));
        ASSERT_NE(link, nullptr) << c.link;
        emit link->linkActivated(QString());
        QWidget* m = w.filter().manager();
        expectUsableOverMainWindow(m, c.link);
        if (!m)
            continue;
        EXPECT_STREQ(m->metaObject()->className(), c.manager);
        m->close();
    }
    EXPECT_TRUE(w.close());
}

TEST(AnalysisAdapter, SchemeBoxesFollowTheManagersAndTheirUseBuildsTheGroup)
{
    OpenMainWindow s;
    TMainFrm& w = *s.w;
    menuItem(w, QStringLiteral("分析菜单(&A)"), QStringLiteral("号码详细分析"))->trigger();   // the tab in sight
    NumberAnalysisTab* tab = w.analysis().tab();
    const int columns = tab->DetailModel.colCount();
    auto* zoneBox = tab->findChild<QComboBox*>(QStringLiteral("CB_Analysis_ComArea"));
    ASSERT_NE(zoneBox, nullptr);
    EXPECT_EQ(zoneBox->count(), 0);

    // The built-in zone scheme saved and used.
    menuItem(w, QStringLiteral("增强功能(&M)"), QStringLiteral("自定义区间管理"))->trigger();
    auto* zones = qobject_cast<TComAreaFrm*>(w.filter().manager());
    ASSERT_NE(zones, nullptr);
    QTest::mouseClick(namedControl<QPushButton>(zones, "Btn_Save"), Qt::LeftButton);
    EXPECT_EQ(zoneBox->count(), 1);
    s.dlg->messageAnswers = {BtnYes};
    QTest::mouseClick(namedControl<QPushButton>(zones, "Btn_OK"), Qt::LeftButton);
    EXPECT_EQ(zoneBox->currentText(), namedControl<QComboBox>(zones, "CB_AreaScheme")->currentText());
    EXPECT_TRUE(tab->findChild<QCheckBox*>(QStringLiteral("ck_Analysis_ComArea"))->isChecked());
    EXPECT_GT(tab->DetailModel.colCount(), columns);

    // An expression saved and used.
    menuItem(w, QStringLiteral("增强功能(&M)"), QStringLiteral("自定义表达式管理"))->trigger();
    auto* expr = qobject_cast<TexpressionFrm*>(w.filter().manager());
    ASSERT_NE(expr, nullptr);
    QTest::keyClicks(namedControl<QLineEdit>(expr, "Ed_Name"), QStringLiteral("sum12"));
    QTest::keyClicks(namedControl<QLineEdit>(expr, "Ed_Expression"), QStringLiteral("1+2"));
    QTest::mouseClick(expr->findChild<QPushButton*>(QStringLiteral("Btn_Save")), Qt::LeftButton);
    namedControl<QListWidget>(expr, "ListBox1")->setCurrentRow(0);
    s.dlg->messageAnswers = {BtnYes};
    QTest::mouseClick(expr->findChild<QPushButton*>(QStringLiteral("Btn_OK")), Qt::LeftButton);
    EXPECT_EQ(tab->findChild<QComboBox*>(QStringLiteral("CB_Analysis_Expression"))->currentText(), QStringLiteral("sum12"));
    EXPECT_TRUE(tab->findChild<QCheckBox*>(QStringLiteral("ck_Analysis_Expression"))->isChecked());
    EXPECT_TRUE(w.close());
}

TEST(AnalysisAdapter, ATitleClickTakesTheColumnAndAnIssueClickTheRow)
{
    OpenMainWindow s;
    TMainFrm& w = *s.w;
    menuItem(w, QStringLiteral("分析菜单(&A)"), QStringLiteral("号码详细分析"))->trigger();   // the tab in sight
    auto* view = w.analysis().tab()->findChild<GridView*>(QStringLiteral("ESG_Detail"));
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->isVisible());
    ASSERT_TRUE(view->isEnabled());
    QApplication::processEvents();
    auto copyAfterClickOn = [&](int row, int col) {
        const QRect cell = view->cellRect(row, col);
        EXPECT_FALSE(cell.isEmpty()) << row << "," << col;
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cell.center());
        QApplication::clipboard()->clear();
        QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
        return QApplication::clipboard()->text();
    };
    // The title of 红1: the column from the first draw down to the average row.
    EXPECT_EQ(copyAfterClickOn(0, 1), QStringLiteral("1\r\n8\r\n4.5"));
    // The issue of the second draw: its whole row.
    EXPECT_EQ(copyAfterClickOn(2, 0), QStringLiteral("2005002\t8\t9\t10\t11\t12\t13\t1"));
    // Any other cell: that cell alone.
    EXPECT_EQ(copyAfterClickOn(1, 3), QStringLiteral("3"));
    EXPECT_TRUE(w.close());
}

// The two edits of 码组分析 open the number-list menu PM_1; its 粘贴冷号 fills the edit with the
// cold reds by the hot/cold settings, and with a setting that is no integer it stops with the
// conversion error and leaves the edit as it was.
TEST(AnalysisAdapter, NumberGroupEditsCarryTheNumberListMenu)
{
    OpenMainWindow s;
    TMainFrm& w = *s.w;
    menuItem(w, QStringLiteral("分析菜单(&A)"), QStringLiteral("号码详细分析"))->trigger();
    NumberAnalysisTab* tab = w.analysis().tab();
    auto* sheets = tab->findChild<QTabWidget*>(QStringLiteral("PageCtrl_Analysis"));
    ASSERT_NE(sheets, nullptr);
    // 冷热分析 ticked on 高级, so its edits take input; the cold window set to one draw.
    sheets->setCurrentIndex(1);
    auto* hot = tab->findChild<QCheckBox*>(QStringLiteral("ck_analysis_hot"));
    auto* hot3 = tab->findChild<QLineEdit*>(QStringLiteral("ED_analysis_hot3"));
    ASSERT_NE(hot, nullptr);
    ASSERT_NE(hot3, nullptr);
    auto clickBox = [](QCheckBox* box) { QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2)); };
    clickBox(hot);
    ASSERT_TRUE(hot->isChecked());
    ASSERT_TRUE(hot3->isEnabled());
    auto retype = [&](const QString& text) {
        hot3->setFocus();
        hot3->selectAll();
        QTest::keyClick(hot3, Qt::Key_Delete);
        QTest::keyClicks(hot3, text);
        ASSERT_EQ(hot3->text(), text);
    };
    retype(QStringLiteral("1"));
    // 码组分析 ticked on 基本: its two edits enabled.
    sheets->setCurrentIndex(0);
    auto* list = tab->findChild<QCheckBox*>(QStringLiteral("ck_AnalysisList"));
    ASSERT_NE(list, nullptr);
    clickBox(list);
    ASSERT_TRUE(list->isChecked());
    s.dlg->shown.clear();
    auto pasteCold = [&](QLineEdit* edit) {
        EXPECT_TRUE(edit->isEnabled()) << edit->objectName().toStdString();
        EXPECT_EQ(edit->contextMenuPolicy(), Qt::CustomContextMenu);
        emit edit->customContextMenuRequested(QPoint(2, 2));
        auto* menu = edit->findChild<QMenu*>(QStringLiteral("PM_1"));
        if (!menu)
            return false;
        auto* cold = menu->findChild<QAction*>(QStringLiteral("Menu_PC"));
        EXPECT_NE(cold, nullptr);
        if (cold)
            cold->trigger();
        menu->close();
        QApplication::processEvents();
        return true;
    };
    for (const char* name : {"ed_AnalysisList", "ED_AnalysisList2"}) {
        auto* edit = tab->findChild<QLineEdit*>(QString::fromLatin1(name));
        ASSERT_NE(edit, nullptr) << name;
        ASSERT_TRUE(pasteCold(edit)) << name;
        // Cold over one draw: every red but those of the last draw (8 to 13), after a blank.
        EXPECT_EQ(edit->text(), QStringLiteral(" 1 2 3 4 5 6 7 14 15 16 17 18 19 20 21 22 23 24 25 26 27 28 29 30 31 32 33"))
            << name;
        EXPECT_TRUE(s.dlg->shown.empty()) << name;
    }
    // An emptied H edit is no integer: the conversion error, and the edit keeps its text.
    sheets->setCurrentIndex(1);
    retype(QString());
    sheets->setCurrentIndex(0);
    auto* edit = tab->findChild<QLineEdit*>(QStringLiteral("ed_AnalysisList"));
    edit->setText(QStringLiteral("1 2 3"));
    ASSERT_TRUE(pasteCold(edit));
    EXPECT_EQ(edit->text(), QStringLiteral("1 2 3"));
    ASSERT_EQ(s.dlg->shown.size(), 1u);
    EXPECT_EQ(s.dlg->shown[0].text, QStringLiteral("'' 不是有效的整数值"));
    EXPECT_EQ(s.dlg->shown[0].caption, QStringLiteral("Corvane"));
    EXPECT_TRUE(w.close());
}

// The hot/cold edits and the frequency's 期数 show the window's settings once the draws are
// loaded; what the user types there goes into the settings and is what the filter run reads.
TEST(AnalysisAdapter, HotColdAndFrequencyEditsLiveInTheSettings)
{
    MainWindowOverFolder s;
    writeTextLines(s.folder.path() + "DrenloSet.ini", {"[HC]", "H1=9", "H2=3", "H3=7", "[FT]", "V=25"});
    ASSERT_TRUE(s.create());
    s.show();
    TMainFrm& w = *s.w;
    menuItem(w, QStringLiteral("分析菜单(&A)"), QStringLiteral("号码详细分析"))->trigger();
    NumberAnalysisTab* tab = w.analysis().tab();
    namedControl<QTabWidget>(tab, "PageCtrl_Analysis")->setCurrentIndex(1);
    // 冷热分析 and 频次分布图 ticked, so their edits take input.
    for (const char* name : {"ck_analysis_hot", "ck_Analysis_frq"}) {
        auto* box = namedControl<QCheckBox>(tab, name);
        ASSERT_NE(box, nullptr) << name;
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
        ASSERT_TRUE(box->isChecked()) << name;
    }
    const struct {
        const char* edit;
        const char* shown;
        const char* typed;
        QString MainSettings::*setting;
    } cases[] = {{"ED_analysis_hot1", "9", "12", &MainSettings::hot1},
                 {"ED_analysis_hot2", "3", "4", &MainSettings::hot2},
                 {"ED_analysis_hot3", "7", "5", &MainSettings::hot3},
                 {"ed_analysis_frq", "25", "30", &MainSettings::frqIssues}};
    for (const auto& c : cases) {
        auto* edit = namedControl<QLineEdit>(tab, c.edit);
        ASSERT_NE(edit, nullptr) << c.edit;
        EXPECT_EQ(edit->text(), QString::fromLatin1(c.shown)) << c.edit;
        ASSERT_TRUE(edit->isEnabled()) << c.edit;
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, QString::fromLatin1(c.typed));
        EXPECT_EQ(w.settings().*c.setting, QString::fromLatin1(c.typed)) << c.edit;
    }
    EXPECT_EQ(w.filterRun().hotColdTexts(), (std::array<QString, 3>{"12", "4", "5"}));
    EXPECT_EQ(w.filterRun().frequencyPeriodText(), QStringLiteral("30"));
    EXPECT_TRUE(w.close());
}

namespace {
// The detail window a drill-down opened over the main window (each closes for good).
TDetailIntegerFrm* shownDetailWindow(TMainFrm& w)
{
    TDetailIntegerFrm* shown = nullptr;
    for (TDetailIntegerFrm* d : w.findChildren<TDetailIntegerFrm*>())
        if (d->isVisible())
            shown = d;
    return shown;
}
}   // namespace

namespace {
// Ten draws, 2005001 … 2005010.
std::vector<BallRow> tenDrawRows()
{
    std::vector<BallRow> rows;
    for (int k = 0; k < 10; ++k)
        rows.push_back({2005001 + k, 1 + k, 2 + k, 3 + k, 4 + k, 5 + k, 6 + k, 1 + k});
    return rows;
}

// The main window over the folder started and on the screen, and its 号码分析 tab brought into
// sight by 分析菜单 › 号码详细分析; nullptr when the start fails.
NumberAnalysisTab* openAnalysisTab(MainWindowOverFolder& s)
{
    if (!s.create())
        return nullptr;
    s.show();
    menuItem(*s.w, QStringLiteral("分析菜单(&A)"), QStringLiteral("号码详细分析"))->trigger();
    return s.w->analysis().tab();
}

// A double click on a cell of the grid, brought into sight first.
void doubleClickCell(GridView* view, int row, int col)
{
    view->ensureCellVisible(row, col);
    const QPoint at = view->cellRect(row, col).center();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, at);
}
}   // namespace

// A column that holds a "nan" among numbers is no decimal column: the drill-down opens it as a
// text series (every cell a category), as it does for any other word, instead of refusing it as
// a span of more than 1000.
TEST(AnalysisAdapter, ANanCellMakesAnImportedColumnATextSeries)
{
    for (const char* word : {"nan", "NaN", "inf"}) {
        MainWindowOverFolder s(tenDrawRows());
        NumberAnalysisTab* tab = openAnalysisTab(s);
        ASSERT_NE(tab, nullptr);
        TMainFrm& w = *s.w;
        const QString file = s.folder.path() + "imported.txt";
        writeTextLines(file, {"1", "2", "3", "4", QString::fromLatin1(word), "5", "6", "7", "8", "9"});
        s.dlg->fileAnswers.push_back({true, file, 1});
        clickBox(namedControl<QCheckBox>(tab, "CK_Analysis_Custom"));
        auto* view = namedControl<GridView>(tab, "ESG_Detail");
        int col = -1;
        for (int c = 0; c < tab->DetailModel.colCount(); ++c)
            if (tab->DetailModel.columnTitle(c) == QStringLiteral("统计数据|红球分析|导入的数据"))
                col = c;
        ASSERT_GE(col, 0) << word;
        ASSERT_EQ(tab->DetailModel.cell(5, col), QString::fromLatin1(word));
        doubleClickCell(view, 3, col);
        EXPECT_TRUE(s.dlg->shown.empty()) << word << ": " << (s.dlg->shown.empty() ? "" : s.dlg->shown[0].text.toStdString());
        TDetailIntegerFrm* d = shownDetailWindow(w);
        ASSERT_NE(d, nullptr) << word;
        EXPECT_EQ(d->series().values, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9})) << word;
        EXPECT_NE(namedControl<QTabWidget>(d, "PageControl1")->indexOf(namedControl<QWidget>(d, "TabSheet7")), -1);
        d->close();
        EXPECT_TRUE(w.close());
    }
}


namespace {
// Ten draws whose sums alternate between 21 and 183 (a span of more than 100) while their first
// reds stay within 1 … 28.
std::vector<BallRow> wideSumRows()
{
    std::vector<BallRow> rows;
    for (int k = 0; k < 10; ++k)
        if (k % 2 == 0)
            rows.push_back({2005001 + k, 1, 2, 3, 4, 5, 6, 1 + k});
        else
            rows.push_back({2005001 + k, 28, 29, 30, 31, 32, 33, 1 + k});
    return rows;
}

// The column of the number-analysis grid whose title is `title`, or -1.
int columnTitled(const GridModel& g, const QString& title)
{
    for (int c = 0; c < g.colCount(); ++c)
        if (g.columnTitle(c) == title)
            return c;
    return -1;
}
}   // namespace

// The detail window stores the page it shows by its place among all five pages (0 走势曲线图 …
// 3 上下关系分析, 4 数据对照表), whether 分布图 was hidden or not; the next window opens on it.
TEST(AnalysisAdapter, TheDetailWindowReopensOnThePageItWasClosedOn)
{
    MainWindowOverFolder s(wideSumRows());
    NumberAnalysisTab* tab = openAnalysisTab(s);
    ASSERT_NE(tab, nullptr);
    TMainFrm& w = *s.w;
    clickBox(namedControl<QCheckBox>(tab, "ck_Analysis_sum"));
    const int sum = columnTitled(tab->DetailModel, QStringLiteral("统计数据|红球分析|和值分析|和"));
    ASSERT_GE(sum, 0);
    auto* view = namedControl<GridView>(tab, "ESG_Detail");
    doubleClickCell(view, 3, sum);
    TDetailIntegerFrm* d = shownDetailWindow(w);
    ASSERT_NE(d, nullptr);
    ASSERT_FALSE(d->distributionShown());   // sums 21 … 183: 分布图 has no tab
    auto* pages = namedControl<QTabWidget>(d, "PageControl1");
    clickTab(pages, QStringLiteral("上下关系分析"));
    d->close();
    const QString ini = QString::fromLatin1(FileBytes(s.folder.path() + "DrenloSet.ini"));
    EXPECT_TRUE(ini.contains(QStringLiteral("PageIdx1=3"))) << ini.toStdString();

    doubleClickCell(view, 3, 1);   // 红1: 1 … 28, 分布图 shown
    d = shownDetailWindow(w);
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(d->distributionShown());
    EXPECT_EQ(namedControl<QTabWidget>(d, "PageControl1")->currentWidget(), namedControl<QWidget>(d, "TabSheet3"));
    d->close();
    EXPECT_TRUE(w.close());
}

// The number-analysis grid's columns and rows are resized by dragging their grid lines: a column
// line in the title row, a row line in the issue column, with the resize cursor over each.
TEST(AnalysisAdapter, GridLinesOfTheAnalysisGridAreDragged)
{
    MainWindowOverFolder s(tenDrawRows());
    NumberAnalysisTab* tab = openAnalysisTab(s);
    ASSERT_NE(tab, nullptr);
    TMainFrm& w = *s.w;
    auto* view = namedControl<GridView>(tab, "ESG_Detail");
    ASSERT_NE(view, nullptr);
    QApplication::processEvents();
    QWidget* vp = view->viewport();
    auto send = [vp](QEvent::Type type, const QPoint& at, Qt::MouseButton button, Qt::MouseButtons held) {
        QMouseEvent e(type, QPointF(at), QPointF(vp->mapToGlobal(at)), button, held, Qt::NoModifier);
        QApplication::sendEvent(vp, &e);
    };
    auto dragLine = [&](const QPoint& from, const QPoint& to, Qt::CursorShape cursor) {
        send(QEvent::MouseMove, from, Qt::NoButton, Qt::NoButton);
        EXPECT_EQ(vp->cursor().shape(), cursor);
        send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        send(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
    };
    GridModel& grid = tab->DetailModel;
    const int red1 = grid.columnWidth(1);
    const QRect title = view->cellRect(0, 1);
    dragLine(QPoint(title.right() + 1, title.bottom() - 4), QPoint(title.right() + 31, title.bottom() - 4), Qt::SplitHCursor);
    EXPECT_EQ(grid.columnWidth(1), red1 + 30);
    const QRect issue = view->cellRect(2, 0);
    dragLine(QPoint(issue.center().x(), issue.bottom() + 1), QPoint(issue.center().x(), issue.bottom() + 11), Qt::SplitVCursor);
    EXPECT_EQ(view->rowHeightOf(2), view->rowHeight() + 10);
    EXPECT_EQ(view->cellRect(3, 0).top(), issue.bottom() + 11);
    EXPECT_TRUE(w.close());
}

// The tab's right-hand panel holds the range (起始, 结束 and the links 10 … 全部) above the option
// pages; the grid fills the rest of the tab, from its top to its bottom.
TEST(AnalysisAdapter, TheRangeStandsAboveTheOptionPagesBesideTheGrid)
{
    OpenMainWindow s;
    TMainFrm& w = *s.w;
    w.resize(1024, 733);
    menuItem(w, QStringLiteral("分析菜单(&A)"), QStringLiteral("号码详细分析"))->trigger();
    QApplication::processEvents();
    NumberAnalysisTab* tab = w.analysis().tab();
    auto rectOf = [tab](QWidget* c) { return QRect(c->mapTo(tab, QPoint(0, 0)), c->size()); };
    const QRect grid = rectOf(namedControl<QWidget>(tab, "ESG_Detail"));
    const QRect pages = rectOf(namedControl<QWidget>(tab, "PageCtrl_Analysis"));
    EXPECT_LE(grid.top(), 2);
    EXPECT_GE(grid.bottom(), tab->height() - 3);
    for (const char* name : {"CB_Analysis_Start", "CB_Analysis_end", "Label38", "Label37", "Label34", "Label35",
                             "Label36", "Label39", "Label40"}) {
        QWidget* c = namedControl<QWidget>(tab, QString::fromLatin1(name));
        ASSERT_NE(c, nullptr) << name;
        EXPECT_TRUE(c->isVisible()) << name;
        const QRect r = rectOf(c);
        EXPECT_GT(r.left(), grid.right()) << name;
        EXPECT_LT(r.bottom(), pages.top()) << name;
        EXPECT_GE(r.left(), pages.left()) << name;
        EXPECT_LE(r.right(), pages.right()) << name;
    }
    EXPECT_TRUE(w.close());
}

// After every build of the grid the current cell is column 0 of the average row and the view
// shows it: when the tab is first shown, and after 全部 when the range was the whole history
// already and the user had scrolled to the top.
TEST(AnalysisAdapter, TheViewShowsTheAverageRowAfterEveryBuild)
{
    MainWindowInUse s;
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    ASSERT_TRUE(s.start());
    TMainFrm& w = *s.w;
    menuItem(w, QStringLiteral("分析菜单(&A)"), QStringLiteral("号码详细分析"))->trigger();
    QApplication::processEvents();
    auto* view = namedControl<GridView>(w.analysis().tab(), "ESG_Detail");
    ASSERT_NE(view, nullptr);
    const int average = w.analysis().tab()->DetailModel.rowCount() - 1;
    ASSERT_GT(average, 100);
    auto expectAverageInSight = [&](const char* when) {
        EXPECT_EQ(view->currentRow(), average) << when;
        EXPECT_EQ(view->currentCol(), 0) << when;
        EXPECT_TRUE(view->viewport()->rect().contains(view->cellRect(average, 0))) << when;
    };
    expectAverageInSight("first shown");
    view->verticalScrollBar()->setValue(0);
    ASSERT_FALSE(view->viewport()->rect().contains(view->cellRect(average, 0)));
    click(namedControl<QLabel>(w.analysis().tab(), "Label40"));   // 全部
    QApplication::processEvents();
    expectAverageInSight("全部");
    EXPECT_TRUE(w.close());
}
// 号码分析's grid keeps its memory when a range change builds it again: over a long history with
// groups of texts and of marked cells ticked, a range change after the first touches next to no
// fresh page (building it afresh touched one for every 4 KB of its cells and marks).
TEST(AnalysisAdapter, RangeChangeOverALongHistoryTakesNoFreshMemory)
{
    if (kMemoryIsSanitized)
        GTEST_SKIP() << kMemoryIsSanitizedReason;
    MainWindowOverFolder over(madeUpDraws(20000));
    ASSERT_TRUE(over.create());
    over.show();
    TMainFrm& w = *over.w;
    w.settings().ExitBoxShow = QStringLiteral("1");
    menuItem(w, QStringLiteral("分析菜单(&A)"), QStringLiteral("号码详细分析"))->trigger();
    NumberAnalysisTab* tab = w.analysis().tab();
    ASSERT_NE(tab, nullptr);
    for (const char* box : {"ck_Analysis_sum", "ck_analysis_end", "ck_analysis_like", "ck_analysis_yl", "ck_analysis_hot",
                            "ck_analysis_div", "ck_analysis_boe"}) {
        auto* b = namedControl<QCheckBox>(tab, box);
        ASSERT_NE(b, nullptr) << box;
        QTest::mouseClick(b, Qt::LeftButton);
    }
    RangeLabel* all = nullptr;
    for (RangeLabel* l : w.findChildren<RangeLabel*>(QStringLiteral("Label40")))
        if (tab->parentWidget()->isAncestorOf(l))
            all = l;
    ASSERT_NE(all, nullptr);
    QTest::mouseClick(all, Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_EQ(tab->DetailModel.rowCount(), 20000 + 2);
    const int columns = tab->DetailModel.colCount();
    ASSERT_GT(columns, 60);

    const long long before = minorPageFaults();
    QTest::mouseClick(all, Qt::LeftButton);
    QApplication::processEvents();
    const long long faults = minorPageFaults() - before;
    EXPECT_EQ(tab->DetailModel.colCount(), columns);
    // The cells alone span 4 bytes a row in every column.
    const long long cellPages = 4LL * 20002 * columns / 4096;
    EXPECT_LT(faults, cellPages / 20) << faults << " of " << cellPages;
    EXPECT_TRUE(w.close());
}


// A number too large for an integer typed into 码组分析's list or its ignore list ends that group
// alone: Enter says so once; a range change says so once and builds the other groups, those after
// it included, keeping every box ticked; a draw added by hand (开奖号码 › 添加) says so once and
// its reload reaches every list, 号码概率's range included.
TEST(AnalysisAdapter, ANumberNoIntegerHoldsInTheNumberGroupEndsThatGroupAlone)
{
    const QString tooLarge = QStringLiteral("99999999999");
    const QString message = QStringLiteral("“99999999999”不是有效的整数");
    for (const char* edit : {"ed_AnalysisList", "ED_AnalysisList2"}) {
        SCOPED_TRACE(edit);
        MainWindowOverFolder s(tenDrawRows());
        NumberAnalysisTab* tab = openAnalysisTab(s);
        ASSERT_NE(tab, nullptr);
        TMainFrm& w = *s.w;
        w.settings().ExitBoxShow = QStringLiteral("1");
        clickTab(mainPages(w), QStringLiteral("号码概率"));   // made, so the reload sets its range
        clickTab(mainPages(w), QStringLiteral("号码分析"));
        const char* others[] = {"ck_Analysis_sum", "ck_analysis_funny", "ck_Analysis_frq", "ck_analysis_bfrq"};
        for (const char* name : others)
            clickBox(namedControl<QCheckBox>(tab, name));
        clickBox(namedControl<QCheckBox>(tab, "ck_AnalysisList"));
        type(namedControl<QLineEdit>(tab, "ed_AnalysisList"), QStringLiteral("1 2 3"));
        QTest::keyClick(namedControl<QLineEdit>(tab, "ed_AnalysisList"), Qt::Key_Return);
        const QString listTitle = QStringLiteral("统计数据|自定号码组分析|中出号码");
        ASSERT_GE(columnTitled(tab->DetailModel, listTitle), 0);
        ASSERT_TRUE(s.dlg->shown.empty());

        QLineEdit* spoilt = namedControl<QLineEdit>(tab, edit);
        type(spoilt, spoilt->text() + QStringLiteral(" ") + tooLarge);
        QTest::keyClick(spoilt, Qt::Key_Return);
        ASSERT_EQ(s.dlg->shown.size(), 1u);
        EXPECT_EQ(s.dlg->shown[0].text, message);
        EXPECT_EQ(s.dlg->shown[0].caption, QStringLiteral("Corvane"));
        EXPECT_EQ(s.dlg->shown[0].icon, MsgIcon::Error);

        auto expectOthersBuilt = [&](const char* when) {
            for (const char* name : others)
                EXPECT_TRUE(namedControl<QCheckBox>(tab, name)->isChecked()) << name << " " << when;
            EXPECT_TRUE(namedControl<QCheckBox>(tab, "ck_AnalysisList")->isChecked()) << when;
            for (const char* title : {"统计数据|红球分析|和值分析|和", "统计数据|红球分析|奇异号分析|码和反应值|号码(±2范围)",
                                      "统计数据|红球分析|频次分析|频次分布图|1", "统计数据|蓝球分析|频率分布|分布图|1"})
                EXPECT_GE(columnTitled(tab->DetailModel, QString::fromUtf8(title)), 8) << title << " " << when;
            EXPECT_EQ(columnTitled(tab->DetailModel, listTitle), -1) << when;
            EXPECT_TRUE(namedControl<QTabWidget>(tab, "PageCtrl_Analysis")->isEnabled()) << when;
        };
        s.dlg->shown.clear();
        auto* start = namedControl<QComboBox>(tab, "CB_Analysis_Start");
        ASSERT_EQ(start->currentText(), QStringLiteral("2005001"));
        start->setFocus();
        QTest::keyClick(start, Qt::Key_Down);   // one range change: 2005002 … 2005010
        ASSERT_EQ(start->currentText(), QStringLiteral("2005002"));
        ASSERT_EQ(s.dlg->shown.size(), 1u);
        EXPECT_EQ(s.dlg->shown[0].text, message);
        EXPECT_EQ(tab->DetailModel.rowCount(), 9 + 2);
        expectOthersBuilt("range change");

        s.dlg->shown.clear();
        menuItem(w, QStringLiteral("开奖号码(&B)"), QStringLiteral("添加"))->trigger();
        const auto entries = w.findChildren<TInsertModifyFrm*>();
        ASSERT_EQ(entries.size(), 1);
        TInsertModifyFrm* entry = entries[0];
        ASSERT_EQ(namedControl<QLineEdit>(entry, "ED_termNo")->text(), QStringLiteral("2005011"));
        const char* fields[] = {"ED_Red1", "ED_Red2", "ED_Red3", "ED_Red4", "ED_Red5", "ED_Red6", "ED_Blue"};
        const char* numbers[] = {"3", "8", "15", "21", "27", "33", "9"};
        for (int f = 0; f < 7; ++f)
            namedControl<QLineEdit>(entry, fields[f])->setText(QString::fromLatin1(numbers[f]));
        click(namedControl<QPushButton>(entry, "Btn_Commit"));
        QStringList said;
        for (const ShownMessage& m : s.dlg->shown)
            said << m.text;
        EXPECT_EQ(said.count(message), 1) << said.join(" | ").toStdString();
        EXPECT_TRUE(said.contains(QStringLiteral("提交成功!"))) << said.join(" | ").toStdString();
        EXPECT_EQ(w.drawTables().Balls.back()[0], 2005011);
        auto* rateStart = namedControl<QComboBox>(&w, "CB_glStarTerm");
        auto* rateEnd = namedControl<QComboBox>(&w, "CB_glEndTerm");
        EXPECT_EQ(rateEnd->itemText(rateEnd->count() - 1), QStringLiteral("2005011"));
        EXPECT_EQ(rateEnd->currentText(), QStringLiteral("2005011"));
        EXPECT_EQ(rateStart->currentText(), QStringLiteral("2005001"));
        expectOthersBuilt("reload");
        entry->close();
        EXPECT_TRUE(w.close());
    }
}

namespace {
// The issue `issue` chosen in a range box of the tab by typing it, as a player may choose it.
void typeIssue(QComboBox* box, const QString& issue)
{
    ASSERT_NE(box, nullptr);
    box->setFocus();
    QTest::keyClicks(box, issue);
    QApplication::processEvents();
    ASSERT_EQ(box->currentText(), issue);
}
}   // namespace

// For a range that ends with a year's last draw (2003080 … 2003089) the forecasts are for the
// next year's first draw, 2004001: the status 冷热分析 ends with and the bottom row of the blue
// frequency map (not those after the newest draw, which 2003089 + 1 would fall back to).
TEST(AnalysisAdapter, ForecastsAfterAYearsLastDrawAreForTheNextYearsFirst)
{
    MainWindowInUse s;
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    ASSERT_TRUE(s.start());
    TMainFrm& w = *s.w;
    menuItem(w, QStringLiteral("分析菜单(&A)"), QStringLiteral("号码详细分析"))->trigger();
    NumberAnalysisTab* tab = w.analysis().tab();
    ASSERT_NE(tab, nullptr);
    const DrawTables& t = w.drawTables();
    ASSERT_EQ(t.indexOfIssue(2004001), t.indexOfIssue(2003089) + 1);
    ASSERT_NE(ClassifyHotCold(t, 2004001, 6, 2, 6), ClassifyHotCold(t, 2003090, 6, 2, 6));
    ASSERT_NE(RankBlueByFrequency(t, 2004001), RankBlueByFrequency(t, 2003090));

    typeIssue(namedControl<QComboBox>(tab, "CB_Analysis_end"), QStringLiteral("2003089"));
    typeIssue(namedControl<QComboBox>(tab, "CB_Analysis_Start"), QStringLiteral("2003080"));
    ASSERT_EQ(tab->DetailModel.rowCount(), 10 + 2);
    clickBox(namedControl<QCheckBox>(tab, "ck_analysis_hot"));
    EXPECT_EQ(w.statusText(), nextDrawStatus(ClassifyHotCold(t, 2004001, 6, 2, 6)));
    clickBox(namedControl<QCheckBox>(tab, "ck_analysis_bfrq"));
    const int c = columnTitled(tab->DetailModel, QStringLiteral("统计数据|蓝球分析|频率分布|分布图|1"));
    ASSERT_GE(c, 0);
    const BlueOrder next = RankBlueByFrequency(t, 2004001);
    for (int k = 1; k <= 16; ++k)
        EXPECT_EQ(tab->DetailModel.cell(11, c + k - 1), QString::number(next[size_t(k)])) << k;
    EXPECT_TRUE(w.close());
}

// An imported line of any length (here 3 MB) stands in its cell as read, but widens 任意导入数据
// no further than the grid's visible width.
TEST(AnalysisAdapter, AVeryLongImportedLineDoesNotWidenItsColumnPastSight)
{
    MainWindowOverFolder s(tenDrawRows());
    NumberAnalysisTab* tab = openAnalysisTab(s);
    ASSERT_NE(tab, nullptr);
    TMainFrm& w = *s.w;
    w.settings().ExitBoxShow = QStringLiteral("1");
    const QString longLine(3 * 1024 * 1024, QLatin1Char('7'));
    const QString file = s.folder.path() + "imported.txt";
    writeTextLines(file, {"1", "2", longLine, "4"});
    s.dlg->fileAnswers.push_back({true, file, 1});
    clickBox(namedControl<QCheckBox>(tab, "CK_Analysis_Custom"));
    const int c = columnTitled(tab->DetailModel, QStringLiteral("统计数据|红球分析|导入的数据"));
    ASSERT_GE(c, 0);
    ASSERT_EQ(tab->DetailModel.cell(9, c), longLine);
    auto* view = namedControl<GridView>(tab, "ESG_Detail");
    EXPECT_GT(tab->DetailModel.columnWidth(c), 100);   // widened, as for any text wider than the design
    EXPECT_LE(tab->DetailModel.columnWidth(c), view->viewport()->width());
    EXPECT_TRUE(w.close());
}
