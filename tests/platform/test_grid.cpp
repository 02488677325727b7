// The grid model and its view.
#include "platform/GridModel.h"
#include "platform/GridView.h"

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <functional>
#include <gtest/gtest.h>

TEST(GridModel, CellsOutOfRangeAreIgnored)
{
    GridModel m;
    m.setSize(3, 2);
    m.setCell(2, 1, QStringLiteral("x"));
    m.setCell(3, 0, QStringLiteral("out"));
    m.setCell(0, -1, QStringLiteral("out"));
    EXPECT_EQ(m.cell(2, 1), "x");
    EXPECT_EQ(m.cell(3, 0), "");
    EXPECT_EQ(m.cell(-1, 0), "");
    m.setRowCount(2);   // shrinking drops the row
    m.setRowCount(3);
    EXPECT_EQ(m.cell(2, 1), "");
}

TEST(GridModel, TitlesAndFindByTitle)
{
    GridModel m;
    m.setSize(2, 1);
    m.setTitleRow(true);
    m.setColumnTitle(0, QStringLiteral("期号"));
    const int first = m.appendColumns({QStringLiteral("统计数据|红球分析|和值分析|和"), QStringLiteral("统计数据|红球分析|和值分析|均")});
    const int one = m.appendColumn(QStringLiteral("统计数据|蓝球分析|大小"));
    EXPECT_EQ(first, 1);
    EXPECT_EQ(one, 3);
    EXPECT_EQ(m.colCount(), 4);
    EXPECT_EQ(m.rowCount(), 2);                     // appended columns have every row
    EXPECT_EQ(m.cell(1, 3), "");
    EXPECT_EQ(m.findColumn(QStringLiteral("统计数据|红球分析|和值分析|均")), 2);
    EXPECT_EQ(m.findColumn(QStringLiteral("统计数据|红球分析")), -1);
    EXPECT_EQ(m.findColumnByPrefix(QStringLiteral("统计数据|红球分析|")), 1);
    EXPECT_EQ(m.findColumnByPrefix(QStringLiteral("统计数据|蓝")), 3);
    EXPECT_EQ(m.findColumnByPrefix(QStringLiteral("无")), -1);
    EXPECT_EQ(GridModel::lastTitleLevel(m.columnTitle(1)), "和");
    EXPECT_EQ(GridModel::lastTitleLevel(QStringLiteral("期号")), "期号");
    EXPECT_EQ(m.titleDepth(), 4);
    m.setColumnVisible(1, false);
    m.setColumnVisible(2, false);
    EXPECT_EQ(m.titleDepth(), 3);                   // only visible columns count
    EXPECT_FALSE(m.isColumnVisible(1));
    EXPECT_TRUE(m.isColumnVisible(3));
}

TEST(GridModel, PerCellStyleOverridesTheColumn)
{
    GridModel m;
    m.setSize(4, 3);
    m.setColumnColor(1, tcolor(0x00F4EEFF));
    m.setColumnFontColor(1, Qt::black);
    EXPECT_EQ(m.cellBackground(2, 1), QColor(0xFF, 0xEE, 0xF4));   // $00BBGGRR
    EXPECT_FALSE(m.hasCellStyle(2, 1));
    m.setCellStyle(2, 1, tcolor(0x0000FF), Qt::yellow, true);
    EXPECT_EQ(m.cellBackground(2, 1), QColor(Qt::red));
    EXPECT_EQ(m.cellFontColor(2, 1), QColor(Qt::yellow));
    EXPECT_TRUE(m.cellBold(2, 1));
    EXPECT_EQ(m.cellBackground(3, 1), QColor(0xFF, 0xEE, 0xF4));   // neighbours keep the column's
    m.setCellFontColor(0, 2, Qt::white);
    EXPECT_FALSE(m.hasCellBackground(0, 2));
    EXPECT_EQ(m.cellBackground(0, 2), GridColors::window());
    m.clearCellStyle(2, 1);
    EXPECT_FALSE(m.cellBold(2, 1));
    EXPECT_EQ(toTColor(tcolor(0x00FEDDC5)), 0x00FEDDC5u);
    m.setCellBackground(1, 0, Qt::green);
    m.clearCells();
    EXPECT_FALSE(m.hasCellStyle(1, 0));
}

TEST(GridModel, MergesAndSelection)
{
    GridModel m;
    m.setSize(5, 4);
    m.mergeCells(QRect(0, 1, 1, 2));   // column 0, rows 1..2
    EXPECT_EQ(m.spanAt(2, 0), QRect(0, 1, 1, 2));
    EXPECT_EQ(m.spanAt(3, 0), QRect(0, 3, 1, 1));
    m.mergeCells(QRect(0, 2, 2, 1));   // overlaps: replaces the first
    ASSERT_EQ(m.merges().size(), 1u);
    EXPECT_EQ(m.spanAt(1, 0), QRect(0, 1, 1, 1));

    m.setSelection(QRect(QPoint(1, 2), QPoint(3, 4)));
    EXPECT_EQ(m.selection(), QRect(QPoint(1, 2), QPoint(3, 4)));
    m.setSelection(QRect(QPoint(2, 3), QPoint(9, 9)));   // cut to the grid
    EXPECT_EQ(m.selection(), QRect(QPoint(2, 3), QPoint(3, 4)));
    m.setRowSelect(true);
    EXPECT_EQ(m.selection(), QRect(QPoint(0, 3), QPoint(3, 4)));
}

TEST(GridModel, BatchedUpdatesNotifyOnce)
{
    GridModel m;
    int changes = 0;
    QObject::connect(&m, &GridModel::changed, [&] { ++changes; });
    {
        GridModel::UpdateGuard g(m);
        m.setSize(100, 10);
        for (int r = 0; r < 100; ++r)
            for (int c = 0; c < 10; ++c)
                m.setCell(r, c, r * c);
        m.beginUpdate();   // nesting
        m.setCell(0, 0, QStringLiteral("a"));
        m.endUpdate();
        EXPECT_EQ(changes, 0);
    }
    EXPECT_EQ(changes, 1);
    m.setCell(1, 1, QStringLiteral("b"));
    EXPECT_EQ(changes, 2);
}

// Cells written over and over with every kind of text (small numbers, other numbers, texts,
// empty and null texts, a text read from the grid itself, as a copy or a view, long texts that
// leave much of a column's characters unused), rows dropped and added, cells cleared: each
// cell reads back the last text written to it, against a plain table.
TEST(GridModel, EveryCellReadsBackTheLastTextWrittenToIt)
{
    GridModel m;
    m.setSize(40, 3);
    std::vector<std::vector<QString>> want(40, std::vector<QString>(3));
    auto check = [&](const char* step) {
        for (int r = 0; r < m.rowCount(); ++r)
            for (int c = 0; c < m.colCount(); ++c) {
                ASSERT_EQ(m.cell(r, c), want[size_t(r)][size_t(c)]) << step << " " << r << "," << c;
                ASSERT_EQ(m.cell(r, c).isNull(), want[size_t(r)][size_t(c)].isNull()) << step << " " << r << "," << c;
                ASSERT_EQ(m.cellView(r, c), want[size_t(r)][size_t(c)]) << step << " " << r << "," << c;
            }
    };
    quint32 x = 12345;
    auto next = [&x](quint32 n) {
        x = x * 1103515245u + 12345u;
        return int((x >> 8) % n);
    };
    for (int round = 0; round < 6000; ++round) {
        const int r = next(40), c = next(3);
        QString text;
        switch (next(11)) {
        case 0: {
            const int v = next(1100) - 2;
            m.setCell(r, c, v);
            text = QString::number(v);
            break;
        }
        case 1: {
            const int v = next(3000000) - 1000;
            m.setCell(r, c, v);
            text = QString::number(v);
            break;
        }
        case 2: text = QStringLiteral("t%1").arg(next(50)); m.setCell(r, c, text); break;
        case 3: text = QString::number(next(1030) - 3); m.setCell(r, c, text); break;          // numbers as text
        case 4: text = QStringLiteral("0") + QString::number(next(10)); m.setCell(r, c, text); break;   // "07"
        case 5: text = QString(); m.setCell(r, c, text); break;
        case 6: text = QStringLiteral(""); m.setCell(r, c, text); break;                          // empty, not null
        case 7: {                                                                               // a cell's own text
            const int r2 = next(40);
            text = want[size_t(r2)][size_t(c)];
            m.setCell(r, c, m.cell(r2, c));
            break;
        }
        case 8: text = QStringLiteral("-0"); m.setCell(r, c, text); break;
        case 9: {                                                                               // a view of the column's own texts
            const int r2 = next(40);
            text = want[size_t(r2)][size_t(c)];
            m.setCell(r, c, m.cellView(r2, c));
            break;
        }
        case 10: text = QString(300 + next(200), QChar(u'a' + next(26))); m.setCell(r, c, QStringView(text)); break;   // long texts, many given up
        }
        want[size_t(r)][size_t(c)] = text;
        if (round % 1000 == 999)
            check("written");
    }
    check("written");
    m.setRowCount(25);   // the dropped rows' texts are given up
    for (int r = 25; r < 40; ++r)
        for (QString& t : want[size_t(r)])
            t = QString();
    m.setRowCount(40);
    check("rows dropped and added");
    for (int r = 0; r < 40; ++r)
        for (int c = 0; c < 3; ++c) {
            const QString t = QStringLiteral("again %1 %2").arg(r).arg(c);
            m.setCell(r, c, t);
            want[size_t(r)][size_t(c)] = t;
        }
    check("written again");
    m.clearCells();
    for (auto& row : want)
        for (QString& t : row)
            t = QString();
    check("cleared");
    EXPECT_EQ(m.rowTexts(3), QStringList({QString(), QString(), QString()}));
    m.setCell(3, 1, 7);
    m.setCell(3, 2, QStringLiteral("x"));
    EXPECT_EQ(m.rowTexts(3), QStringList({QString(), QStringLiteral("7"), QStringLiteral("x")}));
}

// forEachCellText: one column from the given row down; empty cells skipped, a small number's
// shared text given by its code (at every cell that shows it), any other text as itself.
TEST(GridModel, ForEachCellTextGivesSharedTextsByCode)
{
    GridModel m;
    m.setSize(5, 3);
    const char* texts[5][3] = {{"t", "7", "x"}, {"7", "", "7"}, {"a", "7", "7"}, {"7", "b", ""}, {"2003001", "8", "a"}};
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 3; ++c)
            m.setCell(r, c, QString::fromLatin1(texts[r][c]));
    m.setCell(3, 0, 7);   // the same small number written as a number
    auto walk = [&](int col, int fromRow) {
        QStringList seen;
        m.forEachCellText(
            col, fromRow, [&](quint32 code) { seen << "shared:" + m.sharedText(code); },
            [&](QStringView t) { seen << "own:" + t.toString(); });
        return seen;
    };
    EXPECT_EQ(walk(0, 0), QStringList({"own:t", "shared:7", "own:a", "shared:7", "own:2003001"}));
    EXPECT_EQ(walk(1, 1), QStringList({"shared:7", "own:b", "shared:8"}));
    EXPECT_EQ(walk(2, 3), QStringList({"own:a"}));
    EXPECT_EQ(walk(3, 0), QStringList());    // outside the grid
    EXPECT_EQ(walk(-1, 0), QStringList());
    EXPECT_EQ(walk(0, 9), QStringList());    // below the last row
}

// A text equal to the one its column took last shares that one's characters; writing either
// cell again leaves the other as it was.
TEST(GridModel, EqualTextsOneAfterAnotherShareTheirCharacters)
{
    GridModel m;
    m.setSize(5, 2);
    const char* texts[] = {"★", "★", "x y", "★", "x y"};
    for (int r = 0; r < 5; ++r)
        m.setCell(r, 0, QString::fromUtf8(texts[r]));
    m.setCell(0, 1, QStringLiteral("★"));   // another column: its own characters
    struct Case {
        int row1, col1, row2, col2;
        bool shared;
    } cases[] = {{0, 0, 1, 0, true}, {1, 0, 3, 0, false}, {2, 0, 4, 0, false}, {0, 0, 0, 1, false}};
    for (const Case& k : cases) {
        EXPECT_EQ(m.cellView(k.row1, k.col1), m.cellView(k.row2, k.col2));
        EXPECT_EQ(m.cellView(k.row1, k.col1).data() == m.cellView(k.row2, k.col2).data(), k.shared)
            << k.row1 << "," << k.col1 << " " << k.row2 << "," << k.col2;
    }
    m.setCell(1, 0, QStringLiteral("z"));
    EXPECT_EQ(m.cell(0, 0), QStringLiteral("★"));
    EXPECT_EQ(m.cell(1, 0), QStringLiteral("z"));
    m.setCell(0, 0, QString());
    EXPECT_EQ(m.cell(3, 0), QStringLiteral("★"));
    EXPECT_TRUE(m.cellView(0, 0).isEmpty());
}

TEST(GridModel, HoldsTheLargestAnalysisGrid)
{
    GridModel m;
    {
        GridModel::UpdateGuard g(m);
        m.setSize(3600, 1);
        QStringList titles;
        for (int c = 1; c < 420; ++c)
            titles << QStringLiteral("统计数据|第%1").arg(c);
        m.appendColumns(titles);
        for (int c = 0; c < 420; ++c)
            for (int r = 0; r < 3600; r += 7)
                m.setCell(r, c, r + c);
    }
    EXPECT_EQ(m.colCount(), 420);
    EXPECT_EQ(m.rowCount(), 3600);
    EXPECT_EQ(m.cell(3598, 419), QString::number(3598 + 419));
    EXPECT_EQ(m.findColumn(QStringLiteral("统计数据|第419")), 419);
}

// A grid emptied or rebuilt keeps the memory of its arrays for the next fill, and nothing of what
// stood in them: the columns made again (of the same titles or not) start empty and unstyled.
TEST(GridModel, RebuiltGridShowsOnlyItsNewFill)
{
    GridModel m;
    auto fill = [&m](const QStringList& titles, int rows, bool marks) {
        GridModel::UpdateGuard g(m);
        m.reset();
        m.setSize(rows, 0);
        m.appendColumns(titles);
        for (int c = 0; c < m.colCount(); ++c)
            for (int r = 0; r < rows; r += 2) {
                m.setCell(r, c, QStringLiteral("%1:%2").arg(titles[c]).arg(r));
                if (marks)
                    m.setCellBackground(r, c, Qt::red);
            }
    };
    fill({"a", "b", "c"}, 50, true);
    fill({"c", "x", "a", "y"}, 40, false);
    ASSERT_EQ(m.colCount(), 4);
    ASSERT_EQ(m.rowCount(), 40);
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 40; ++r) {
            EXPECT_EQ(m.cell(r, c), r % 2 == 0 ? QStringLiteral("%1:%2").arg(m.columnTitle(c)).arg(r) : QString()) << r << "," << c;
            EXPECT_FALSE(m.hasCellStyle(r, c)) << r << "," << c;
        }
    m.setCellBold(1, 2, true);   // a style array given up serves again, empty
    EXPECT_TRUE(m.cellBold(1, 2));
    EXPECT_FALSE(m.hasCellStyle(0, 2));
    m.clearCells();
    EXPECT_FALSE(m.hasCellStyle(1, 2));
    EXPECT_EQ(m.cell(0, 0), QString());
    m.setColCount(1);
    m.setColCount(3);
    EXPECT_EQ(m.cell(0, 1), QString());
    EXPECT_EQ(m.columnTitle(1), QString());
}

namespace {
// Records the (row, col) pairs of a view signal.
struct Spy {
    std::vector<std::pair<int, int>> calls;
    template <typename Signal>
    Spy(GridView* v, Signal s)
    {
        QObject::connect(v, s, [this](int r, int c) { calls.emplace_back(r, c); });
    }
    int count() const { return static_cast<int>(calls.size()); }
};

struct ViewFixture : ::testing::Test {
    GridModel model;
    std::unique_ptr<GridView> view;
    void SetUp() override
    {
        model.setSize(50, 6);
        model.setFixedRows(1);
        model.setFixedCols(1);
        model.setTitleRow(true);
        for (int c = 0; c < 6; ++c) {
            model.setColumnWidth(c, 40);
            model.setColumnTitle(c, c == 0 ? QStringLiteral("期 号") : QStringLiteral("组|") + QString::number(c));
        }
        view = std::make_unique<GridView>(&model);
        view->resize(300, 200);
        view->show();
    }
    void click(const QPoint& p, Qt::KeyboardModifiers mods = Qt::NoModifier, bool dbl = false)
    {
        QWidget* vp = view->viewport();
        const QPointF lp(p);
        const QPointF gp(vp->mapToGlobal(p));
        if (dbl) {
            QMouseEvent d(QEvent::MouseButtonDblClick, lp, gp, Qt::LeftButton, Qt::LeftButton, mods);
            QApplication::sendEvent(vp, &d);
            return;
        }
        QMouseEvent press(QEvent::MouseButtonPress, lp, gp, Qt::LeftButton, Qt::LeftButton, mods);
        QApplication::sendEvent(vp, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, lp, gp, Qt::LeftButton, Qt::NoButton, mods);
        QApplication::sendEvent(vp, &release);
    }
    // A press at `from`, the pointer moved to `to` with the button held, and a release there.
    void drag(const QPoint& from, const QPoint& to)
    {
        QWidget* vp = view->viewport();
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(from), QPointF(vp->mapToGlobal(from)), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(vp, &press);
        QMouseEvent move(QEvent::MouseMove, QPointF(to), QPointF(vp->mapToGlobal(to)), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(vp, &move);
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(to), QPointF(vp->mapToGlobal(to)), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(vp, &release);
    }
    // The pointer moved onto a point with no button held: the cursor it shows there.
    Qt::CursorShape cursorOver(const QPoint& p)
    {
        QWidget* vp = view->viewport();
        QMouseEvent move(QEvent::MouseMove, QPointF(p), QPointF(vp->mapToGlobal(p)), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(vp, &move);
        return vp->cursor().shape();
    }
    void key(int k, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        QKeyEvent e(QEvent::KeyPress, k, mods);
        QApplication::sendEvent(view.get(), &e);
    }
};
}

TEST_F(ViewFixture, FixedCellClickEmitsItsCell)
{
    Spy fixed(view.get(), &GridView::fixedCellClicked);
    Spy body(view.get(), &GridView::cellClicked);
    const QRect title = view->cellRect(0, 2);
    ASSERT_TRUE(title.isValid());
    EXPECT_EQ(title.height(), 2 * view->rowHeight());   // two title levels
    click(title.center());
    ASSERT_EQ(fixed.count(), 1);
    EXPECT_EQ(fixed.calls[0], std::make_pair(0, 2));
    click(view->cellRect(3, 0).center());
    ASSERT_EQ(fixed.count(), 2);
    EXPECT_EQ(fixed.calls[1], std::make_pair(3, 0));
    EXPECT_EQ(body.count(), 0);
}

TEST_F(ViewFixture, ClicksSelectAndDoubleClicksReport)
{
    Spy body(view.get(), &GridView::cellClicked);
    Spy dbl(view.get(), &GridView::cellDoubleClicked);
    click(view->cellRect(2, 1).center());
    click(view->cellRect(4, 3).center(), Qt::ShiftModifier);
    EXPECT_EQ(body.count(), 2);
    EXPECT_EQ(model.selection(), QRect(QPoint(1, 2), QPoint(3, 4)));
    EXPECT_EQ(view->currentRow(), 4);
    EXPECT_EQ(view->currentCol(), 3);
    click(view->cellRect(4, 3).center(), Qt::NoModifier, true);
    ASSERT_EQ(dbl.count(), 1);
    EXPECT_EQ(dbl.calls[0], std::make_pair(4, 3));
}

// A column line is dragged in the title row, a row line in the fixed column, each with the
// resize cursor; the rows below a taller row move down with it, a drag never leaves less than
// 4 pixels, and the title row keeps the height of its levels.
TEST_F(ViewFixture, GridLinesAreDraggedWithTheResizeCursor)
{
    const QRect title = view->cellRect(0, 2);
    const QPoint columnLine(title.right() + 1, title.center().y());
    EXPECT_EQ(cursorOver(columnLine), Qt::SplitHCursor);
    EXPECT_EQ(cursorOver(title.center()), Qt::ArrowCursor);
    drag(columnLine, columnLine + QPoint(25, 3));
    EXPECT_EQ(model.columnWidth(2), 65);
    EXPECT_EQ(view->cellRect(1, 3).left(), view->cellRect(1, 2).right() + 1);

    const QRect row3 = view->cellRect(3, 0);
    const QPoint rowLine(row3.center().x(), row3.bottom() + 1);
    EXPECT_EQ(cursorOver(rowLine), Qt::SplitVCursor);
    const int fourTop = view->cellRect(4, 1).top();
    drag(rowLine, rowLine + QPoint(2, 12));
    EXPECT_EQ(view->rowHeightOf(3), view->rowHeight() + 12);
    EXPECT_EQ(view->cellRect(4, 1).top(), fourTop + 12);
    EXPECT_EQ(view->cellAt(view->cellRect(4, 1).center()), QPoint(1, 4));
    EXPECT_EQ(view->cellAt(QPoint(view->cellRect(3, 1).center().x(), view->cellRect(3, 1).bottom() - 1)), QPoint(1, 3));

    drag(QPoint(view->cellRect(0, 1).right() + 1, 5), QPoint(0, 5));
    EXPECT_EQ(model.columnWidth(1), 4);
    // Inside the body a press selects as before; the line under the title row is no handle.
    EXPECT_EQ(cursorOver(view->cellRect(5, 2).center()), Qt::ArrowCursor);
    const QRect title0 = view->cellRect(0, 0);
    EXPECT_EQ(cursorOver(QPoint(title0.center().x(), title0.bottom() + 1)), Qt::ArrowCursor);
}

// A grid without fixed columns (the number-analysis grid) takes its row lines in its first
// column; a double click on a line opens nothing.
TEST_F(ViewFixture, WithoutFixedColumnsRowLinesAreTakenInTheFirstColumn)
{
    model.setFixedCols(0);
    Spy dbl(view.get(), &GridView::cellDoubleClicked);
    const QRect cell = view->cellRect(2, 0);
    const QPoint line(cell.center().x(), cell.bottom() + 1);
    EXPECT_EQ(cursorOver(line), Qt::SplitVCursor);
    EXPECT_EQ(cursorOver(QPoint(view->cellRect(2, 1).center().x(), line.y())), Qt::ArrowCursor);
    click(line, Qt::NoModifier, true);
    EXPECT_EQ(dbl.count(), 0);
    drag(line, line + QPoint(0, 7));
    EXPECT_EQ(view->rowHeightOf(2), view->rowHeight() + 7);
}

// Making a cell current brings it into sight, also when it was current already and the view
// had moved away; a view made current in before it is shown shows the cell once it is.
TEST_F(ViewFixture, TheCurrentCellIsBroughtIntoSight)
{
    auto inSight = [](GridView& v, int row) { return v.viewport()->rect().contains(v.cellRect(row, 1)); };
    view->setCurrentCell(49, 1);
    EXPECT_TRUE(inSight(*view, 49));
    view->verticalScrollBar()->setValue(0);
    ASSERT_FALSE(inSight(*view, 49));
    view->setCurrentCell(49, 1);
    EXPECT_TRUE(inSight(*view, 49));

    GridView hidden(&model);
    hidden.setCurrentCell(49, 1);
    hidden.resize(300, 200);
    hidden.show();
    QApplication::processEvents();
    EXPECT_TRUE(inSight(hidden, 49));
}

TEST_F(ViewFixture, HiddenColumnsTakeNoRoomAndKeysMoveAndReport)
{
    model.setColumnVisible(2, false);
    EXPECT_EQ(view->cellRect(1, 2).width(), 0);
    EXPECT_EQ(view->cellAt(view->cellRect(1, 3).center()), QPoint(3, 1));
    std::vector<std::pair<int, Qt::KeyboardModifiers>> keys;
    QObject::connect(view.get(), &GridView::keyPressed,
                     [&](int k, Qt::KeyboardModifiers m) { keys.emplace_back(k, m); });
    click(view->cellRect(1, 1).center());
    key(Qt::Key_Right, Qt::ShiftModifier);        // skips the hidden column
    key(Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(model.selection(), QRect(QPoint(1, 1), QPoint(3, 2)));
    key(Qt::Key_C, Qt::ControlModifier);
    ASSERT_EQ(keys.size(), 3u);
    EXPECT_EQ(keys[2].first, int(Qt::Key_C));
    EXPECT_EQ(keys[2].second, Qt::KeyboardModifiers(Qt::ControlModifier));
    key(Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(view->currentRow(), 49);
}

// The viewport as painted now.
QImage paintedViewport(GridView& view)
{
    QImage img(view.viewport()->size(), QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    view.viewport()->render(&img);
    return img;
}

// The bounding box of the pixels of a rect (clipped to the image) that are text ink.
QRect inkBox(const QImage& img, const QRect& rect, const std::function<bool(QColor)>& isInk)
{
    QRect box;
    const QRect r = rect.intersected(img.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (isInk(img.pixelColor(x, y)))
                box |= QRect(x, y, 1, 1);
    return box;
}

bool darkInk(QColor c) { return c.red() < 100 && c.green() < 100 && c.blue() < 100; }

// A 3,600 x 420 grid with a title band, a merged fixed cell and a styled cell, read back from
// the pixels: what each cell shows, where the merges drop their lines, the far corner after
// scrolling, and the grey of a disabled grid.
TEST_F(ViewFixture, PaintsALargeGridAndMergedCells)
{
    model.setSize(3600, 420);
    model.mergeCells(QRect(0, 1, 1, 2));   // column 0, rows 1 and 2
    model.setCell(1, 0, QStringLiteral("7"));
    model.setCellStyle(5, 5, Qt::red, Qt::yellow, true);
    model.setCell(5, 5, QStringLiteral("5"));
    model.setCell(3599, 0, QStringLiteral("3599"));
    model.setCell(3599, 419, QStringLiteral("Z"));
    const QColor fixedLine(0x80, 0x80, 0x80);

    // At the top: titles "组|1".."组|5" share one band "组" over columns 1..5, above one box each.
    const int h = view->rowHeight();
    QImage img = paintedViewport(*view);
    const QRect title2 = view->cellRect(0, 2);
    ASSERT_EQ(title2.height(), 2 * h);
    EXPECT_EQ(img.pixelColor(title2.right(), 3), GridColors::btnFace());      // no line inside the band
    EXPECT_EQ(img.pixelColor(title2.right(), h + 3), fixedLine);              // the lower level is split
    const int bandLeft = view->cellRect(0, 1).left(), bandRight = view->cellRect(0, 5).right();
    const QRect band = inkBox(img, QRect(QPoint(bandLeft, 0), QPoint(bandRight, h - 1)), darkInk);
    ASSERT_TRUE(band.isValid());
    EXPECT_NEAR(band.center().x(), (bandLeft + bandRight) / 2, 3);   // centred over the five columns

    // The merged cell: its text is centred over both rows, with no line between them.
    const QRect row1 = view->cellRect(1, 0), row2 = view->cellRect(2, 0);
    ASSERT_EQ(row1.bottom() + 1, row2.top());
    const QRect seven = inkBox(img, row1.united(row2), darkInk);
    ASSERT_TRUE(seven.isValid());
    EXPECT_LT(seven.top(), row2.top());
    EXPECT_GT(seven.bottom(), row2.top());
    EXPECT_EQ(img.pixelColor(row1.left() + 2, row1.bottom()), GridColors::btnFace());
    EXPECT_EQ(img.pixelColor(row2.left() + 2, row2.bottom()), fixedLine);   // below the merge

    // The styled cell: red ground, yellow text; a plain body cell is white.
    const QRect styled = view->cellRect(5, 5);
    EXPECT_EQ(img.pixelColor(styled.left() + 1, styled.top() + 1), QColor(Qt::red));
    EXPECT_TRUE(inkBox(img, styled, [](QColor c) { return c.red() > 200 && c.green() > 200 && c.blue() < 80; }).isValid());
    const QRect plain = view->cellRect(4, 4);
    EXPECT_EQ(img.pixelColor(plain.left() + 1, plain.top() + 1), GridColors::window());
    EXPECT_FALSE(inkBox(img, plain, darkInk).isValid());

    // The last row after scrolling to the bottom, and the far corner after scrolling right.
    view->scrollToBottom();
    img = paintedViewport(*view);
    const QRect lastIssue = view->cellRect(3599, 0);
    ASSERT_LE(lastIssue.bottom(), img.height() - 1);
    const QRect digits = inkBox(img, lastIssue, darkInk);
    ASSERT_TRUE(digits.isValid());
    EXPECT_GT(digits.width(), 15);   // four digits
    view->ensureCellVisible(3599, 419);
    img = paintedViewport(*view);
    const QRect corner = view->cellRect(3599, 419);
    ASSERT_LE(corner.right(), img.width() - 1);
    EXPECT_TRUE(inkBox(img, corner, darkInk).isValid());

    // A merge whose top row is scrolled away still shows its lower part with the top row's text.
    view->scrollToRow(2);
    img = paintedViewport(*view);
    const QRect lower = view->cellRect(2, 0);
    ASSERT_EQ(lower.top(), 2 * h);   // just below the titles
    const QRect half = inkBox(img, lower, darkInk);
    ASSERT_TRUE(half.isValid());
    EXPECT_LE(half.top(), lower.top() + 1);   // the glyph is cut by the title edge

    // Disabled: the whole grid is greyed.
    view->setEnabled(false);
    img = paintedViewport(*view);
    const QRect body = view->cellRect(4, 418);
    ASSERT_GE(body.left(), view->cellRect(4, 0).right());   // in sight
    const QColor grey = img.pixelColor(body.left() + 1, body.top() + 1);
    EXPECT_EQ(grey.red(), grey.green());
    EXPECT_EQ(grey.green(), grey.blue());
    EXPECT_GT(grey.red(), 200);
    EXPECT_LT(grey.red(), 240);
}

TEST_F(ViewFixture, TitleTextTakesItsColumnsTitleColour)
{
    EXPECT_EQ(model.columnTitleColor(1), GridColors::windowText());
    model.setColumnTitleColor(1, QColor(255, 0, 0));
    model.setColumnTitleColor(99, QColor(0, 0, 255));   // outside the grid: ignored
    EXPECT_EQ(model.columnTitleColor(1), QColor(255, 0, 0));
    EXPECT_EQ(model.columnTitleColor(99), GridColors::windowText());
    auto redPixels = [this](int col) {
        QImage img(view->viewport()->size(), QImage::Format_ARGB32);
        img.fill(Qt::white);
        view->viewport()->render(&img);
        int n = 0;
        const QRect title = view->cellRect(0, col);   // the title cell, every level
        for (int y = title.top(); y <= title.bottom() && y < img.height(); ++y)
            for (int x = title.left(); x <= title.right() && x < img.width(); ++x) {
                const QColor c = img.pixelColor(x, y);
                n += c.red() > 150 && c.green() < 100 && c.blue() < 100;
            }
        return n;
    };
    EXPECT_GT(redPixels(1), 0);    // the title "1" of column 1 in red
    EXPECT_EQ(redPixels(2), 0);    // column 2's in black
}

// A title wider than its column wraps onto a second line where its box has room for one (a
// one-level title in a grid whose titles take two levels), and stays on one line where it fits.
TEST_F(ViewFixture, ATitleTooWideForItsTallBoxWraps)
{
    model.setColumnTitle(0, QStringLiteral("平均出号"));
    model.setColumnWidth(0, 30);
    view->viewport()->update();
    auto inkLines = [this](int col) {
        QImage img(view->viewport()->size(), QImage::Format_ARGB32);
        img.fill(Qt::white);
        view->viewport()->render(&img);
        const QRect title = view->cellRect(0, col).adjusted(1, 1, -2, -2);   // inside the box's lines
        int top = -1, bottom = -1;
        for (int y = title.top(); y <= title.bottom(); ++y)
            for (int x = title.left(); x <= title.right(); ++x)
                if (img.pixelColor(x, y).lightness() < 100) {
                    if (top < 0)
                        top = y;
                    bottom = y;
                    break;
                }
        return top < 0 ? 0 : bottom - top + 1;
    };
    const int lineHeight = view->fontMetrics().height();
    ASSERT_GE(view->cellRect(0, 0).height(), 2 * lineHeight);
    EXPECT_GT(inkLines(0), lineHeight);      // two lines of ink
    EXPECT_LE(inkLines(1), lineHeight);      // "1" fits: one line
}
