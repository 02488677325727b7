#pragma once
// GridView: the one Qt view of a GridModel (platform/GridModel.h).
//
// Draws only the cells in sight, so a 3,600 x 420 grid scrolls as fast as a small one.
// Fixed rows and columns stay in place; with a title row, row 0 shows the column titles
// as bands (equal upper levels of neighbouring columns merged). Hidden columns take no
// room. Per-column and per-cell colours, font colours and bold are drawn as the model
// holds them; fixed cells are drawn on the button face unless a cell has its own colour.
// Merged cells draw the top-left cell's text over the whole rect.
//
// Input:
//  - a click on a cell makes it current and selects it (drag or Shift+click extends the
//    range); cellClicked / fixedCellClicked tell which; double clicks likewise.
//  - a grid line is dragged with the resize cursor: a column line in the title and fixed rows
//    (the first row where there are none) sets the column's width in the model; a row line in
//    the fixed columns (the first visible column where there are none) sets that row's height
//    in the view (the title row keeps the height of its levels).
//  - arrows, Page Up/Down, Home/End (Ctrl: first/last row) move the current cell;
//    with Shift they extend the selection; Ctrl+A selects every non-fixed cell.
//  - making a cell current brings it into sight (also when it was current already); a view
//    not shown yet, or without its size, does so when it is shown with its size.
//  - every key press is reported by keyPressed(key, modifiers) before the view's own
//    handling (the grid exports hang on Ctrl+C / Ctrl+S there).
//  - mouseEntered / mouseLeft when the pointer moves onto the grid or leaves it again; a box or
//    dialog opening or closing over the grid sends neither (platform/HoverHints), so a status
//    text that a window shows after its box is not replaced by the grid's hint.
// A disabled view is greyed and ignores input (QWidget::setEnabled).
#include <QAbstractScrollArea>
#include <QPointer>
#include <map>
#include <vector>

#include "platform/GridModel.h"

class GridView : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit GridView(GridModel* model, QWidget* parent = nullptr);
    ~GridView() override;

    GridModel* model() const { return model_; }
    void setModel(GridModel* model);

    int rowHeight() const { return rowHeight_; }
    void setRowHeight(int h);
    // The height of a row as drawn: the title row's, a row the user resized, else rowHeight().
    int rowHeightOf(int row) const;

    int currentRow() const { return curRow_; }
    int currentCol() const { return curCol_; }
    void setCurrentCell(int row, int col);
    // Makes a cell current and selects it alone (its whole row in a grid with row selection), as
    // a click on it does; a Shift+click extends from there.
    void selectCell(int row, int col);

    void scrollToRow(int row);
    void scrollToBottom();
    void ensureCellVisible(int row, int col);

    // Widens the columns first .. first + count - 1 that are narrower than a text of theirs (a
    // cell below the title rows, or the column's own title level); never narrows a column.
    // Each column's longest text is the one measured.
    void widenColumnsToText(int first, int count);

    // Cell under a point of the viewport, or (-1, -1).
    QPoint cellAt(const QPoint& viewportPos) const;   // x = column, y = row
    // Rect of a cell in viewport coordinates (empty when hidden).
    QRect cellRect(int row, int col) const;

signals:
    void cellClicked(int row, int col);
    void cellDoubleClicked(int row, int col);
    void fixedCellClicked(int row, int col);
    void fixedCellDoubleClicked(int row, int col);
    void currentCellChanged(int row, int col);
    void keyPressed(int key, Qt::KeyboardModifiers modifiers);
    void mouseEntered();
    void mouseLeft();

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void scrollContentsBy(int dx, int dy) override;
    QSize sizeHint() const override;

private slots:
    void modelChanged();
    void modelSelectionChanged();

private:
    void relayout();
    // Brings the cell asked for while the view had no room into sight, once it has.
    void showPendingCell();
    int effFixedRows() const;
    int effFixedCols() const;
    int titleHeight() const;
    int rowTopAbs(int row) const;       // unscrolled
    int rowAtAbs(int abs) const;        // row at an unscrolled y (past the last row: beyond it)
    int firstBodyRow() const;           // 1 with a title row, else 0
    int colLeftAbs(int col) const;      // unscrolled
    int fixedWidth() const;
    int fixedHeight() const;
    int rowAtY(int y) const;
    int colAtX(int x) const;
    void paintRegion(QPainter& p, int r0, int r1, int c0, int c1, std::vector<char>& mergesDrawn);
    void paintCell(QPainter& p, const QRect& rect, int row, int col, const QRect& span);
    void paintTitles(QPainter& p, int c0, int c1, bool fixedPart);
    void selectTo(int row, int col, bool extend);
    int nextVisibleCol(int col, int step) const;
    // The grid line under a point of the viewport that a drag resizes: the column or row it ends.
    struct SizingLine {
        enum Kind { None, Column, Row } kind = None;
        int index = -1;
    };
    SizingLine sizingLineAt(const QPoint& viewportPos) const;
    static constexpr int kGrip = 3;          // pixels either side of a line that grab it
    static constexpr int kMinLineSize = 4;   // the least width or height a drag leaves

    QPointer<GridModel> model_;
    std::vector<int> colX_;      // colX_[c] = left of column c (unscrolled), colX_[n] = total
    int titleDepth_ = 1;         // the model's title levels, as of the last relayout
    int rowHeight_ = 20;
    int curRow_ = -1;
    int curCol_ = -1;
    int anchorRow_ = -1;
    int anchorCol_ = -1;
    bool dragging_ = false;
    std::map<int, int> rowHeights_;   // rows the user resized: row -> height
    SizingLine sizing_;               // the line being dragged
    QPoint pendingSight_{-1, -1};     // (col, row) to bring into sight when the view is shown
    int sizingFrom_ = 0;              // where the drag started (x or y)
    int sizingStart_ = 0;             // the size then
};
