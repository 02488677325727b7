/*
 * Draws a scrollable grid of cells from a GridModel and turns mouse and keyboard input into a
 * current cell, a selection and resized rows or columns. Content, column widths and selection are
 * read from and written to the model, while the current cell, the selection anchor, dragged row
 * heights and the cached column edges are kept here. A model change leads to relayout(), which
 * rebuilds the cached geometry and scroll ranges that painting, hit testing and scrolling depend
 * on. "Abs" positions are pixels from the top left of the unscrolled content; the scroll value is
 * subtracted for body cells but not for fixed rows and columns. Clicks, drags and movement keys
 * end in selectTo(), which moves the current cell, scrolls it into sight and sets the model's
 * selection.
 */
#include "platform/GridView.h"

#include "platform/HoverHints.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>

namespace {
const QColor kLine(0xC0, 0xC0, 0xC0);
const QColor kFixedLine(0x80, 0x80, 0x80);
}

GridView::GridView(GridModel* model, QWidget* parent) : QAbstractScrollArea(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setMouseTracking(true);   // the resize cursor over a grid line
    // Qt does not clear the background with this attribute, so paintEvent() has to cover the whole
    // viewport, which it does with its first fillRect.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    // Set before setModel(), because the relayout() in there already computes with rowHeight_. A
    // font 16 pixels high gives 20; small fonts stop at 18.
    rowHeight_ = std::max(18, fontMetrics().height() + 4);
    setModel(model);
    auto* hover = new HoverHints(this);
    hover->add(this, HoverHints::Hint{});
    connect(hover, &HoverHints::movedOnto, this, &GridView::mouseEntered);
    connect(hover, &HoverHints::leftFrom, this, &GridView::mouseLeft);
}

GridView::~GridView() = default;

// Accepts null, which leaves an empty view. The previous model is only disconnected here, not
// deleted.
void GridView::setModel(GridModel* model)
{
    if (model_)
        disconnect(model_, nullptr, this, nullptr);
    model_ = model;
    if (model_) {
        connect(model_, &GridModel::changed, this, &GridView::modelChanged);
        connect(model_, &GridModel::selectionChanged, this, &GridView::modelSelectionChanged);
    }
    // Positions and row heights are plain indexes into the old model, so they are dropped before
    // relayout() measures the new one.
    curRow_ = curCol_ = anchorRow_ = anchorCol_ = -1;
    pendingSight_ = QPoint(-1, -1);
    rowHeights_.clear();
    relayout();
}

// Changes the default height only; rows with an entry in rowHeights_ keep their own. The lower
// bound also keeps the divisions by rowHeight_ in rowAtAbs() and keyPressEvent() away from zero.
void GridView::setRowHeight(int h)
{
    rowHeight_ = std::max(4, h);
    relayout();
}

// If either index of the current cell lies outside the new size, both are reset to -1, without
// emitting currentCellChanged. Dragged row heights stay attached to their row index.
void GridView::modelChanged()
{
    if (model_) {
        if (curRow_ >= model_->rowCount() || curCol_ >= model_->colCount())
            curRow_ = curCol_ = -1;
    }
    relayout();
}

// A selection alters colours but no geometry, so a repaint is enough and relayout() is not needed.
void GridView::modelSelectionChanged() { viewport()->update(); }

// --- geometry -----------------------------------------------------------------------

int GridView::effFixedRows() const
{
    // A title row counts as fixed even when the model reports no fixed rows: fixedRows 0 with a
    // title gives 1. The cap at rowCount() makes an empty model give 0.
    if (!model_)
        return 0;
    int f = std::max(model_->fixedRows(), model_->hasTitleRow() ? 1 : 0);
    return std::min(f, model_->rowCount());
}

int GridView::effFixedCols() const { return model_ ? std::min(model_->fixedCols(), model_->colCount()) : 0; }

// The title row is one default row high per title level: depth 3 with rows of 20 pixels gives 60.
int GridView::titleHeight() const { return model_ ? titleDepth_ * rowHeight_ : rowHeight_; }

// The title row is tested first, so an entry for row 0 in rowHeights_ has no effect while there is
// a title.
int GridView::rowHeightOf(int row) const
{
    if (row == 0 && model_ && model_->hasTitleRow())
        return titleHeight();
    const auto own = rowHeights_.find(row);
    return own == rowHeights_.end() ? rowHeight_ : own->second;
}

int GridView::firstBodyRow() const { return model_ && model_->hasTitleRow() ? 1 : 0; }

// Takes all rows as default height, then adds the difference for each earlier row with its own
// height. With no title, rows of 20 and row 1 dragged to 50, row 3 starts at 3 * 20 + 30 = 90.
// Passing rowCount() gives the total height, which relayout() relies on.
int GridView::rowTopAbs(int row) const
{
    const int base = firstBodyRow();
    if (row <= base)
        return row > 0 ? titleHeight() : 0;
    int top = (base > 0 ? titleHeight() : 0) + (row - base) * rowHeight_;
    // The break needs rowHeights_ to run in ascending row order; the walk in rowAtAbs() needs the
    // same.
    for (const auto& [r, h] : rowHeights_) {
        if (r >= row)
            break;
        if (r >= base)
            top += h - rowHeight_;
    }
    return top;
}

// The inverse of rowTopAbs(). It jumps from one specially sized row to the next and divides within
// the uniform stretches between them. With rows of 20 and row 1 at 50, abs 75 passes row 0 (to 20)
// and row 1 (to 70), then gives 2 + 5 / 20 = 2. The result can lie past the last row, so callers
// have to bound it.
int GridView::rowAtAbs(int abs) const
{
    const int base = firstBodyRow();
    int top = base > 0 ? titleHeight() : 0;
    if (abs < top)
        return 0;
    int row = base;
    for (const auto& [r, h] : rowHeights_) {
        if (r < row)
            continue;
        const int uniform = (r - row) * rowHeight_;
        if (abs < top + uniform)
            return row + (abs - top) / rowHeight_;
        top += uniform;
        if (abs < top + h)
            return r;
        top += h;
        row = r + 1;
    }
    return row + (abs - top) / rowHeight_;
}

// colX_ holds one entry more than there are columns, so colLeftAbs(col + 1) is the right edge of
// col, also for the last column. Out of range values are clamped to the ends.
int GridView::colLeftAbs(int col) const
{
    if (colX_.empty())
        return 0;
    col = std::clamp(col, 0, static_cast<int>(colX_.size()) - 1);
    return colX_[static_cast<size_t>(col)];
}

// The fixed strips end where the first scrollable column and row begin, so these two values are
// also the viewport position of the body's top left corner.
int GridView::fixedWidth() const { return colLeftAbs(effFixedCols()); }
int GridView::fixedHeight() const { return rowTopAbs(effFixedRows()); }

// Has to run after anything that changes row or column sizes, the title or the viewport size.
// titleDepth_ comes first because rowTopAbs() and fixedHeight() below read it through
// titleHeight().
void GridView::relayout()
{
    // The title depth is worked out here, once per change of the model, not for every row drawn.
    titleDepth_ = model_ ? model_->titleDepth() : 1;
    const int n = model_ ? model_->colCount() : 0;
    // Running sum of the widths, where a hidden column adds 0 and so shares its left edge with the
    // next one. Widths 50, hidden, 30 give 0, 50, 50, 80.
    colX_.assign(static_cast<size_t>(n) + 1, 0);
    for (int c = 0; c < n; ++c)
        colX_[static_cast<size_t>(c) + 1] =
            colX_[static_cast<size_t>(c)] + (model_->isColumnVisible(c) ? model_->columnWidth(c) : 0);
    const int rows = model_ ? model_->rowCount() : 0;
    const int totalH = rowTopAbs(rows);
    const int totalW = colX_.back();
    const QSize vp = viewport()->size();
    verticalScrollBar()->setRange(0, std::max(0, totalH - vp.height()));
    // A page is the part of the viewport that really scrolls, without the fixed rows, and at least
    // one row when the view is tiny.
    verticalScrollBar()->setPageStep(std::max(rowHeight_, vp.height() - fixedHeight()));
    verticalScrollBar()->setSingleStep(rowHeight_);
    horizontalScrollBar()->setRange(0, std::max(0, totalW - vp.width()));
    horizontalScrollBar()->setPageStep(std::max(20, vp.width() - fixedWidth()));
    horizontalScrollBar()->setSingleStep(20);
    viewport()->update();
}

// relayout() goes before showPendingCell(), since a scroll bar clamps its value to the range, and
// the range depends on the new size.
void GridView::resizeEvent(QResizeEvent* e)
{
    QAbstractScrollArea::resizeEvent(e);
    relayout();
    showPendingCell();
}

void GridView::showEvent(QShowEvent* e)
{
    QAbstractScrollArea::showEvent(e);
    showPendingCell();
}

// pendingSight_ stores the column in x and the row in y. One valid half is enough, because
// scrollToRow() asks for a row with column -1. ensureCellVisible() then clears the request or
// keeps it for the next show or resize.
void GridView::showPendingCell()
{
    if (pendingSight_.y() >= 0 || pendingSight_.x() >= 0)
        ensureCellVisible(pendingSight_.y(), pendingSight_.x());
}

// Everything is repainted instead of shifted, because the fixed rows and columns stay in place
// while the body moves.
void GridView::scrollContentsBy(int, int) { viewport()->update(); }

QSize GridView::sizeHint() const { return QSize(400, 300); }

// Takes a viewport position and returns -1 where there is no row. The scroll value is added only
// below the fixed rows: with a fixed height of 20, rows of 20 and a scroll value of 100, y 30
// becomes abs 130, which is row 6.
int GridView::rowAtY(int y) const
{
    if (!model_ || y < 0)
        return -1;
    const int fr = effFixedRows();
    int abs = y < fixedHeight() ? y : y + verticalScrollBar()->value();
    if (y >= fixedHeight() && abs < fixedHeight())
        return -1;
    const int row = rowAtAbs(abs);
    if (y < fixedHeight() && row >= fr)
        return -1;
    return row < model_->rowCount() ? row : -1;
}

int GridView::colAtX(int x) const
{
    if (!model_ || x < 0 || colX_.size() < 2)
        return -1;
    const int fw = fixedWidth();
    const int abs = x < fw ? x : x + horizontalScrollBar()->value();
    // Finds the last column whose left edge is not beyond abs. That passes over hidden columns:
    // with edges 0, 50, 50, 80, abs 50 gives column 2 and not the zero-width column 1. Beyond the
    // right edge the result equals colCount() and is rejected below.
    auto it = std::upper_bound(colX_.begin(), colX_.end(), abs);
    const int col = static_cast<int>(it - colX_.begin()) - 1;
    if (col < 0 || col >= model_->colCount())
        return -1;
    if (x < fw && col >= effFixedCols())
        return -1;
    return col;
}

// The point is (column, row), so x is the column. Outside the cells both parts are -1, which is
// why callers test only x.
QPoint GridView::cellAt(const QPoint& pos) const
{
    const int r = rowAtY(pos.y());
    const int c = colAtX(pos.x());
    if (r < 0 || c < 0)
        return QPoint(-1, -1);
    return QPoint(c, r);
}

// Result is in viewport coordinates. A scrolled body cell can lie partly or wholly under the fixed
// strips; painting relies on clip rectangles to cut that off. A hidden column gives a rectangle of
// width 0.
QRect GridView::cellRect(int row, int col) const
{
    if (!model_ || row < 0 || col < 0 || row >= model_->rowCount() || col >= model_->colCount())
        return QRect();
    int x = colLeftAbs(col);
    int y = rowTopAbs(row);
    if (col >= effFixedCols())
        x -= horizontalScrollBar()->value();
    if (row >= effFixedRows())
        y -= verticalScrollBar()->value();
    return QRect(x, y, colLeftAbs(col + 1) - colLeftAbs(col), rowHeightOf(row));
}

// --- painting -----------------------------------------------------------------------

void GridView::paintEvent(QPaintEvent*)
{
    QPainter p(viewport());
    const QRect vr = viewport()->rect();
    p.fillRect(vr, palette().color(QPalette::Base));
    if (!model_ || model_->colCount() == 0 || model_->rowCount() == 0)
        return;
    const int fr = effFixedRows();
    const int fc = effFixedCols();
    const int fw = fixedWidth();
    const int fh = fixedHeight();
    const int rows = model_->rowCount();
    const int cols = model_->colCount();

    // Visible scrolled rows and columns.
    const int vs = verticalScrollBar()->value();
    const int hs = horizontalScrollBar()->value();
    int r0 = fr, r1 = rows - 1;
    {
        // The first body pixel in sight lies fh below the scroll value, since the fixed rows cover
        // the top. With fh 20, rows of 20, scroll value 40 and a height of 100, abs 60 to 140
        // gives rows 3 to 7; row 7 starts right at the bottom edge and is clipped away.
        const int topAbs = fh + vs;
        const int botAbs = vs + vr.height();
        r0 = std::max(fr, rowAtAbs(topAbs));
        r1 = std::min(rows - 1, rowAtAbs(botAbs));
    }
    int c0 = fc, c1 = cols - 1;
    {
        auto first = std::upper_bound(colX_.begin(), colX_.end(), fw + hs);
        c0 = std::max(fc, static_cast<int>(first - colX_.begin()) - 1);
        auto last = std::upper_bound(colX_.begin(), colX_.end(), hs + vr.width());
        c1 = std::min(cols - 1, static_cast<int>(last - colX_.begin()) - 1);
    }

    // One flag per merged area, so that each is painted once per region. The flags are cleared
    // between regions because an area reaching into two of them has to be painted under each clip.
    std::vector<char> drawn(model_->merges().size(), 0);
    // Scrolled body.
    p.setClipRect(QRect(fw, fh, vr.width() - fw, vr.height() - fh));
    if (r0 <= r1 && c0 <= c1)
        paintRegion(p, r0, r1, c0, c1, drawn);
    // Fixed columns beside the scrolled rows.
    std::fill(drawn.begin(), drawn.end(), 0);
    p.setClipRect(QRect(0, fh, fw, vr.height() - fh));
    if (fc > 0 && r0 <= r1)
        paintRegion(p, r0, r1, 0, fc - 1, drawn);
    // Fixed rows above the scrolled columns, then the corner.
    const int firstCellRow = model_->hasTitleRow() ? 1 : 0;
    // Pass 0 paints the fixed rows over the scrolled columns, pass 1 the corner. Without fixed
    // columns the corner runs from 0 to -1 and is skipped.
    for (int part = 0; part < 2; ++part) {
        const bool fixedPart = part == 1;
        const int a = fixedPart ? 0 : c0;
        const int b = fixedPart ? fc - 1 : c1;
        if (a > b)
            continue;
        std::fill(drawn.begin(), drawn.end(), 0);
        p.setClipRect(fixedPart ? QRect(0, 0, fw, fh) : QRect(fw, 0, vr.width() - fw, fh));
        if (model_->hasTitleRow())
            paintTitles(p, a, b, fixedPart);
        if (fr > firstCellRow)
            paintRegion(p, firstCellRow, fr - 1, a, b, drawn);
    }
    // Clipping is lifted first so that the translucent grey of a disabled view covers all regions,
    // not just the last one.
    p.setClipping(false);
    if (!isEnabled())
        p.fillRect(vr, QColor(160, 160, 160, 90));
}

// Paints the given cells and relies on the caller's clip, because a merged area is painted whole
// even when it begins outside the given range. mergesDrawn needs one entry for each merge of the
// model.
void GridView::paintRegion(QPainter& p, int r0, int r1, int c0, int c1, std::vector<char>& mergesDrawn)
{
    const auto& merges = model_->merges();
    for (int r = r0; r <= r1; ++r) {
        for (int c = c0; c <= c1; ++c) {
            if (!model_->isColumnVisible(c))
                continue;
            if (!merges.empty()) {
                int idx = -1;
                for (size_t i = 0; i < merges.size(); ++i)
                    if (merges[i].contains(c, r)) {
                        idx = static_cast<int>(i);
                        break;
                    }
                if (idx >= 0) {
                    if (mergesDrawn[static_cast<size_t>(idx)])
                        continue;
                    mergesDrawn[static_cast<size_t>(idx)] = 1;
                    const QRect& m = merges[static_cast<size_t>(idx)];
                    // Merges are rectangles in cell units: x is the column and y the row. QRect(2,
                    // 5, 3, 1) covers columns 2 to 4 of row 5, so the box runs from the cell at
                    // (5, 2) to the one at (5, 4). If its last column is hidden, right() of that
                    // zero-width cell is still the edge of the column before it.
                    const QRect tl = cellRect(m.top(), m.left());
                    const QRect br = cellRect(m.bottom(), m.right());
                    paintCell(p, QRect(tl.topLeft(), QPoint(br.right(), br.bottom())), m.top(), m.left(), m);
                    continue;
                }
            }
            paintCell(p, cellRect(r, c), r, c, QRect(c, r, 1, 1));
        }
    }
}

// Only widens; a column that is already wide enough keeps its width. Per column, the text with the
// most characters is chosen and only that one is measured, so a text 40 pixels wide asks for 46.
// Fixed rows are left out.
void GridView::widenColumnsToText(int first, int count)
{
    if (!model_)
        return;
    // Cells draw their text 2 pixels in from the left and 3 from the right, and the grid line
    // takes one more.
    constexpr int kRoom = 6;
    QFont titleFont = font();
    titleFont.setBold(model_->titleBold());
    const QFontMetrics titleMetrics(titleFont);
    GridModel::UpdateGuard guard(*model_);
    for (int c = std::max(0, first); c < std::min(model_->colCount(), first + count); ++c) {
        QString longest;
        for (int r = effFixedRows(); r < model_->rowCount(); ++r) {
            const QString text = model_->cell(r, c);
            if (text.size() > longest.size())
                longest = text;
        }
        int needed = fontMetrics().horizontalAdvance(longest) + kRoom;
        // Only the last title level has to fit, since paintTitles() draws it in the column's own
        // box, while the levels above go into bands that may span several columns.
        if (model_->hasTitleRow())
            needed = std::max(needed, titleMetrics.horizontalAdvance(GridModel::lastTitleLevel(model_->columnTitle(c))) + kRoom);
        if (needed > model_->columnWidth(c))
            model_->setColumnWidth(c, needed);
    }
}

// Layers go from back to front: background, selection tint, grid lines, text, focus frame. span is
// the cell area that rect stands for, more than one cell for a merge, so a merge is shown selected
// or current when any of its cells is.
void GridView::paintCell(QPainter& p, const QRect& rect, int row, int col, const QRect& span)
{
    if (rect.width() <= 0 || rect.height() <= 0)
        return;
    const bool fixed = row < effFixedRows() || col < effFixedCols();
    QColor bg = fixed && !model_->hasCellBackground(row, col) ? GridColors::btnFace() : model_->cellBackground(row, col);
    p.fillRect(rect, bg);
    const QRect sel = model_->selection();
    const bool selected = !fixed && sel.isValid() && sel.intersects(span);
    if (selected)
        p.fillRect(rect, QColor(0, 120, 215, 90));
    p.setPen(fixed ? kFixedLine : kLine);
    // The lines lie inside the rectangle on its right and bottom edges, so neighbours do not draw
    // a shared line twice and the text below keeps clear of those edges.
    p.drawLine(rect.topRight(), rect.bottomRight());
    p.drawLine(rect.bottomLeft(), rect.bottomRight());
    const QString text = model_->cell(row, col);
    if (!text.isEmpty()) {
        QFont f = font();
        f.setBold(model_->cellBold(row, col));
        p.setFont(f);
        p.setPen(model_->cellFontColor(row, col));
        p.drawText(rect.adjusted(2, 0, -3, -1), static_cast<int>(model_->columnAlignment(col)), text);
    }
    if (!fixed && hasFocus() && span.contains(curCol_, curRow_)) {
        QPen pen(QColor(0, 0, 0));
        pen.setStyle(Qt::DotLine);
        p.setPen(pen);
        p.drawRect(rect.adjusted(1, 1, -2, -2));
    }
}

// Draws the title levels of columns c0 to c1. Bands are searched within lo to hi, the whole fixed
// or scrollable part, so a band may begin out of sight but does not cross from fixed into scrolled
// columns.
void GridView::paintTitles(QPainter& p, int c0, int c1, bool fixedPart)
{
    const int depth = titleDepth_;
    const int lh = rowHeight_;
    const int th = titleHeight();
    const int lo = fixedPart ? 0 : effFixedCols();
    const int hi = fixedPart ? effFixedCols() - 1 : model_->colCount() - 1;
    const int dx = fixedPart ? 0 : -horizontalScrollBar()->value();
    QFont f = font();
    f.setBold(model_->titleBold());
    p.setFont(f);

    // Levels are fetched from the model on first use and kept for this paint, as the band
    // comparisons ask for the same columns repeatedly.
    std::vector<QStringList> levels(static_cast<size_t>(hi - lo + 1));
    auto lv = [&](int c) -> const QStringList& {
        QStringList& s = levels[static_cast<size_t>(c - lo)];
        if (s.isEmpty())
            s = model_->titleLevels(c);
        return s;
    };
    // Two columns share the band of level L when both have a level below L and their
    // levels 0..L are equal.
    auto sameBand = [&](int a, int b, int L) {
        const QStringList& x = lv(a);
        const QStringList& y = lv(b);
        // Columns with levels {Q1, Jan} and {Q1, Feb} share the band of level 0. At level 1 both
        // are at their last level, which belongs to the column alone, so the answer is false even
        // for equal texts.
        if (x.size() - 1 <= L || y.size() - 1 <= L)
            return false;
        for (int i = 0; i <= L; ++i)
            if (x[i] != y[i])
                return false;
        return true;
    };
    auto drawBox = [&](const QRect& r, const QString& text, const QColor& textColor) {
        p.fillRect(r, GridColors::btnFace());
        p.setPen(kFixedLine);
        p.drawLine(r.topRight(), r.bottomRight());
        p.drawLine(r.bottomLeft(), r.bottomRight());
        p.setPen(textColor);
        // A title wider than its box wraps where the box has room for a second line.
        const QRect inner = r.adjusted(2, 0, -3, -1);
        int flags = Qt::AlignCenter;
        if (inner.height() >= 2 * p.fontMetrics().height() && p.fontMetrics().horizontalAdvance(text) > inner.width())
            flags |= Qt::TextWordWrap;
        p.drawText(inner, flags, text);
    };
    auto prevVisible = [&](int c) {
        for (int k = c - 1; k >= lo; --k)
            if (model_->isColumnVisible(k))
                return k;
        return -1;
    };
    auto nextVisible = [&](int c) {
        for (int k = c + 1; k <= hi; ++k)
            if (model_->isColumnVisible(k))
                return k;
        return -1;
    };

    for (int L = 0; L < depth; ++L) {
        for (int c = c0; c <= c1; ++c) {
            if (!model_->isColumnVisible(c))
                continue;
            const QStringList& ls = lv(c);
            const int k = static_cast<int>(ls.size());
            // With depth 3 and rows of 20, a column with one level gets a box 60 high, and one
            // with two levels gets its second box at 20 with height 40.
            if (L == k - 1) {   // the last level reaches down to the cells
                const QRect r(colLeftAbs(c) + dx, L * lh, colLeftAbs(c + 1) - colLeftAbs(c), th - L * lh);
                drawBox(r, ls[k - 1], model_->columnTitleColor(c));
                continue;
            }
            if (L > k - 1)
                continue;
            // Draw a band once, from the first of its columns that is in sight.
            const int pv = prevVisible(c);
            // The previous visible column is in sight and in the same band, so the band was
            // already drawn from there.
            if (c != c0 && pv >= c0 && sameBand(pv, c, L))
                continue;
            int first = c;
            // Extends the band left past c0, and below right past c1, so the box has its full
            // width and the centred text does not shift as columns scroll in and out. Hidden
            // columns in between do not split it.
            for (int k2 = prevVisible(c); k2 >= 0 && sameBand(k2, first, L); k2 = prevVisible(k2))
                first = k2;
            int last = c;
            for (int k2 = nextVisible(c); k2 >= 0 && sameBand(last, k2, L); k2 = nextVisible(k2))
                last = k2;
            const QRect r(colLeftAbs(first) + dx, L * lh, colLeftAbs(last + 1) - colLeftAbs(first), lh);
            drawBox(r, ls[L], GridColors::windowText());
        }
    }
}

// --- input --------------------------------------------------------------------------

void GridView::setCurrentCell(int row, int col)
{
    // Positions outside the model are ignored and leave the current cell as it is.
    if (!model_ || row < 0 || col < 0 || row >= model_->rowCount() || col >= model_->colCount())
        return;
    const bool changed = row != curRow_ || col != curCol_;
    curRow_ = row;
    curCol_ = col;
    ensureCellVisible(row, col);   // also a cell that stays current: the view may have moved away
    if (!changed)
        return;
    viewport()->update();
    // Emitted last, when the current cell and the scroll position are already updated.
    emit currentCellChanged(row, col);
}

// Checks the range itself, because selectTo() passes its arguments on to the model's selection
// without a check.
void GridView::selectCell(int row, int col)
{
    if (!model_ || row < 0 || col < 0 || row >= model_->rowCount() || col >= model_->colCount())
        return;
    selectTo(row, col, false);
}

// Needs a model and a valid cell. The anchor is the corner that stays put while a selection is
// extended: anchor row 5, column 2 extended to row 3, column 4 selects rows 3 to 5 and columns 2
// to 4. With no anchor yet, extending starts a new selection. currentCellChanged goes out before
// the model gets the new selection.
void GridView::selectTo(int row, int col, bool extend)
{
    if (!extend || anchorRow_ < 0) {
        anchorRow_ = row;
        anchorCol_ = col;
    }
    setCurrentCell(row, col);
    model_->setSelection(QRect(QPoint(std::min(anchorCol_, col), std::min(anchorRow_, row)),
                               QPoint(std::max(anchorCol_, col), std::max(anchorRow_, row))));
}

void GridView::mousePressEvent(QMouseEvent* e)
{
    if (!model_ || e->button() != Qt::LeftButton) {
        QAbstractScrollArea::mousePressEvent(e);
        return;
    }
    setFocus(Qt::MouseFocusReason);
    // Grid lines are tested before cells, because a line lies within the cells around it and the
    // press would otherwise select or click one of them.
    if (const SizingLine line = sizingLineAt(e->position().toPoint()); line.kind != SizingLine::None) {
        sizing_ = line;
        sizingFrom_ = line.kind == SizingLine::Column ? e->position().toPoint().x() : e->position().toPoint().y();
        sizingStart_ = line.kind == SizingLine::Column ? model_->columnWidth(line.index) : rowHeightOf(line.index);
        return;
    }
    const QPoint cell = cellAt(e->position().toPoint());
    if (cell.x() < 0)
        return;
    const int r = cell.y(), c = cell.x();
    // A press on a fixed cell is only reported; selection and current cell stay, and no drag
    // begins.
    if (r < effFixedRows() || c < effFixedCols()) {
        emit fixedCellClicked(r, c);
        return;
    }
    selectTo(r, c, e->modifiers() & Qt::ShiftModifier);
    dragging_ = true;
    emit cellClicked(r, c);
}

// Has three modes: resizing a line, plain hovering that only sets the cursor, and extending the
// selection during a drag.
void GridView::mouseMoveEvent(QMouseEvent* e)
{
    if (!model_)
        return;
    const QPoint pos = e->position().toPoint();
    if (sizing_.kind != SizingLine::None) {
        const int to = sizing_.kind == SizingLine::Column ? pos.x() : pos.y();
        // Computed from the size and position at the press, not step by step, so the line stays
        // with the pointer after hitting the minimum. A width of 80 grabbed at x 100 and moved to
        // 130 becomes 110.
        const int size = std::max(kMinLineSize, sizingStart_ + to - sizingFrom_);
        if (sizing_.kind == SizingLine::Column) {
            model_->setColumnWidth(sizing_.index, size);
        } else {
            // Row heights belong to this view and not to the model, so no model signal follows and
            // the layout has to be redone here.
            rowHeights_[sizing_.index] = size;
            relayout();
        }
        return;
    }
    if (!dragging_) {
        // Over a grid line that can be dragged the pointer is the resize cursor.
        const SizingLine line = sizingLineAt(pos);
        if (line.kind == SizingLine::Column)
            viewport()->setCursor(Qt::SplitHCursor);
        else if (line.kind == SizingLine::Row)
            viewport()->setCursor(Qt::SplitVCursor);
        else
            viewport()->unsetCursor();
        return;
    }
    // Scroll when the pointer leaves the body while dragging.
    if (pos.y() > viewport()->height())
        verticalScrollBar()->setValue(verticalScrollBar()->value() + rowHeight_);
    else if (pos.y() < fixedHeight())
        verticalScrollBar()->setValue(verticalScrollBar()->value() - rowHeight_);
    if (pos.x() > viewport()->width())
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() + 20);
    else if (pos.x() < fixedWidth())
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() - 20);
    // Pulls a pointer outside the body back to its edge, so the drag goes on selecting the nearest
    // cell. The inner max keeps the upper bound from falling below the lower one, which std::clamp
    // requires, when the fixed cells fill the viewport.
    const QPoint clamped(std::clamp(pos.x(), fixedWidth(), std::max(fixedWidth(), viewport()->width() - 1)),
                         std::clamp(pos.y(), fixedHeight(), std::max(fixedHeight(), viewport()->height() - 1)));
    const QPoint cell = cellAt(clamped);
    if (cell.x() >= effFixedCols() && cell.y() >= effFixedRows())
        selectTo(cell.y(), cell.x(), true);
}

// Ends both a selection drag and a resize, whichever was running.
void GridView::mouseReleaseEvent(QMouseEvent* e)
{
    dragging_ = false;
    sizing_ = SizingLine{};
    QAbstractScrollArea::mouseReleaseEvent(e);
}

// Qt sends this event in place of the second press, so the selection made by the first press
// stands and no drag starts here.
void GridView::mouseDoubleClickEvent(QMouseEvent* e)
{
    if (!model_ || e->button() != Qt::LeftButton)
        return;
    if (sizingLineAt(e->position().toPoint()).kind != SizingLine::None)
        return;   // a double click on a grid line opens nothing
    const QPoint cell = cellAt(e->position().toPoint());
    if (cell.x() < 0)
        return;
    if (cell.y() < effFixedRows() || cell.x() < effFixedCols())
        emit fixedCellDoubleClicked(cell.y(), cell.x());
    else
        emit cellDoubleClicked(cell.y(), cell.x());
}

// Steps over hidden columns among the scrollable ones. The start may lie just outside, such as
// effFixedCols() - 1 going right or colCount() going left. If nothing is found, col itself comes
// back, so callers have to check whether the result is a visible column.
int GridView::nextVisibleCol(int col, int step) const
{
    for (int c = col + step; c >= effFixedCols() && c < model_->colCount(); c += step)
        if (model_->isColumnVisible(c))
            return c;
    return col;
}

void GridView::keyPressEvent(QKeyEvent* e)
{
    // Goes out before any handling and also without a model, so listeners see keys that the grid
    // does not use. The model is examined only afterwards.
    emit keyPressed(e->key(), e->modifiers());
    if (!model_ || model_->rowCount() <= effFixedRows() || model_->colCount() <= effFixedCols()) {
        QAbstractScrollArea::keyPressEvent(e);
        return;
    }
    const int fr = effFixedRows();
    const int lastRow = model_->rowCount() - 1;
    // With no current cell the indexes are -1, and the first body row and first visible body
    // column serve as the starting point for the key.
    int r = curRow_ < fr ? fr : curRow_;
    int c = curCol_ < effFixedCols() ? nextVisibleCol(effFixedCols() - 1, 1) : curCol_;
    const bool shift = e->modifiers() & Qt::ShiftModifier;
    const bool ctrl = e->modifiers() & Qt::ControlModifier;
    // Counts whole rows of default height in the body: a 300 pixel viewport with 20 fixed and rows
    // of 20 gives 14. At least 1, so that paging still moves in a very low view.
    const int page = std::max(1, (viewport()->height() - fixedHeight()) / rowHeight_);
    switch (e->key()) {
    case Qt::Key_Up: r = std::max(fr, r - 1); break;
    case Qt::Key_Down: r = std::min(lastRow, r + 1); break;
    case Qt::Key_Left: c = nextVisibleCol(c, -1); break;
    case Qt::Key_Right: c = nextVisibleCol(c, 1); break;
    case Qt::Key_PageUp: r = std::max(fr, r - page); break;
    case Qt::Key_PageDown: r = std::min(lastRow, r + page); break;
    case Qt::Key_Home:
        if (ctrl)
            r = fr;
        else
            c = nextVisibleCol(effFixedCols() - 1, 1);
        break;
    case Qt::Key_End:
        if (ctrl)
            r = lastRow;
        else
            c = nextVisibleCol(model_->colCount(), -1);
        break;
    case Qt::Key_A:
        if (ctrl && !shift) {
            // Selects the whole body and returns without selectTo(), so the current cell, the
            // anchor and the scroll position stay.
            model_->setSelection(QRect(QPoint(effFixedCols(), fr), QPoint(model_->colCount() - 1, lastRow)));
            return;
        }
        QAbstractScrollArea::keyPressEvent(e);
        return;
    default:
        QAbstractScrollArea::keyPressEvent(e);
        return;
    }
    // End hands back colCount() when no scrollable column is visible, and that is not a cell to
    // select.
    if (c >= model_->colCount() || !model_->isColumnVisible(c))
        return;
    selectTo(r, c, shift);
}

GridView::SizingLine GridView::sizingLineAt(const QPoint& pos) const
{
    if (!model_ || model_->rowCount() == 0 || model_->colCount() == 0 || pos.x() < 0 || pos.y() < 0)
        return {};
    // Column lines are dragged in the title and fixed rows (the first row of a grid without
    // them), row lines in the fixed columns (the first visible column of a grid without them).
    const int fr = effFixedRows();
    const int fc = effFixedCols();
    const int headerBottom = fr > 0 ? fixedHeight() : rowHeightOf(0);
    if (pos.y() < headerBottom) {
        // Two probes let a line be grabbed from either side. With a kGrip of 3 and a line at 100,
        // x 98 is inside the column and 2 from its right edge; x 102 is already in the next
        // column, but the second probe at 99 finds the first one again.
        for (int x : {pos.x(), pos.x() - kGrip}) {
            const int c = colAtX(x);
            if (c < 0 || !model_->isColumnVisible(c))
                continue;
            const int right = colLeftAbs(c + 1) - (c >= fc ? horizontalScrollBar()->value() : 0);
            if (std::abs(pos.x() - right) <= kGrip)
                return {SizingLine::Column, c};
        }
        return {};
    }
    int rowHeaderRight = fixedWidth();
    // Without fixed columns the first visible column serves as the grab area for row lines. Its
    // right edge moves with the scrolling, so the area shrinks and is gone once that column is out
    // of sight.
    if (fc == 0) {
        const int first = nextVisibleCol(-1, 1);
        if (first < 0 || !model_->isColumnVisible(first))
            return {};
        rowHeaderRight = colLeftAbs(first + 1) - horizontalScrollBar()->value();
    }
    if (pos.x() >= rowHeaderRight)
        return {};
    for (int y : {pos.y(), pos.y() - kGrip}) {
        const int r = rowAtY(y);
        if (r < 0 || (r == 0 && model_->hasTitleRow()))   // the title row's height follows its levels
            continue;
        // Converted to viewport coordinates like the column edge above: only rows below the fixed
        // ones are shifted by the scroll value.
        const int bottom = rowTopAbs(r + 1) - (r >= fr ? verticalScrollBar()->value() : 0);
        if (std::abs(pos.y() - bottom) <= kGrip)
            return {SizingLine::Row, r};
    }
    return {};
}

// --- scrolling ----------------------------------------------------------------------

namespace {

// The scroll value that brings [start, start + size) into a view of `visible` pixels, moving
// as little as possible from `value`.
int scrolledToShow(int value, int start, int size, int visible)
{
    if (visible <= 0)   // not laid out yet (a view made but not shown): nothing is in sight to keep
        return value;
    // With value 100 and 200 visible pixels, a start of 80 scrolls back to 80, while a start of
    // 320 with size 20 ends at 340, past 300, and scrolls to 140. Anything between stays put.
    if (start < value)
        return start;
    if (start + size > value + visible)
        return start + size - visible;
    return value;
}

}   // namespace

// Each axis is handled by itself, and an index that is fixed, -1 or out of range leaves its scroll
// bar alone. Fixed cells need no scrolling, as they do not move.
void GridView::ensureCellVisible(int row, int col)
{
    if (!model_)
        return;
    // A view that is not on the screen, or not laid out yet, has no room to show the cell in:
    // it is brought into sight once the view is shown with its size.
    const bool sized = viewport()->height() > fixedHeight() && viewport()->width() > fixedWidth();
    pendingSight_ = isVisible() && sized ? QPoint(-1, -1) : QPoint(col, row);
    if (row >= effFixedRows() && row < model_->rowCount()) {
        // Measured from the top of the body, so this is the scroll value that puts the row
        // directly under the fixed rows.
        const int top = rowTopAbs(row) - fixedHeight();
        const int visH = viewport()->height() - fixedHeight();
        verticalScrollBar()->setValue(scrolledToShow(verticalScrollBar()->value(), top, rowHeightOf(row), visH));
    }
    if (col >= effFixedCols() && col < model_->colCount()) {
        const int left = colLeftAbs(col) - fixedWidth();
        const int w = colLeftAbs(col + 1) - colLeftAbs(col);
        const int visW = viewport()->width() - fixedWidth();
        horizontalScrollBar()->setValue(scrolledToShow(horizontalScrollBar()->value(), left, w, visW));
    }
}

// Column -1 fails the column test in ensureCellVisible(), so the horizontal position is kept.
void GridView::scrollToRow(int row) { ensureCellVisible(row, -1); }

// Uses the range from the last relayout() and leaves a pending cell in place, which is still
// brought into sight at the next show or resize.
void GridView::scrollToBottom() { verticalScrollBar()->setValue(verticalScrollBar()->maximum()); }
