// The painted page of the matrix distribution view.
#include "filter/MatrixPageView.h"

#include "platform/CornerBrackets.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>

namespace {

// The page's measures and colours, as the HTML gives them and a browser takes them.
constexpr int kMargin = 4;         // round the page
constexpr int kPad = 2;            // cellpadding of a table
constexpr int kMinCell = 20;       // td width: a cell is at least this wide
constexpr int kMinRow = 18;        // tr height: a row is at least this high
constexpr int kSpacing = 2;        // the outer table's cellspacing
constexpr int kOuterPad = 1;       // the outer table's cellpadding
constexpr int kRuleGap = 8;        // above and below the rule
constexpr int kRule = 2;           // the rule's height
const QColor kPageColour(0xE3, 0xEF, 0xFB);
const QColor kHeadColour(0x01, 0x6B, 0xD5);
const QColor kHeadText(0xFF, 0xFF, 0x00);
const QColor kFreeColour(0xFF, 0xCE, 0xCE);
const QColor kMarkedColour(0xFF, 0x00, 0x00);
const QColor kBorderColour(0x93, 0xC9, 0xFF);

// Line height comes from the font alone, not from any text, so every row of one kind gets the same
// height whatever it shows.
int lineHeight(const QFont& f) { return QFontMetrics(f).height(); }
int textWidth(const QFont& f, const QString& t) { return QFontMetrics(f).horizontalAdvance(t); }

// A cell's box (inside its one-pixel border) for text of this width or height.
int boxWidth(int text) { return std::max(kMinCell, text + 2 * kPad); }
// The same rule for heights: a 14-pixel line gives 14 + 2 * 2 = 18, exactly the minimum, and only
// taller text makes a row grow.
int boxHeight(int text) { return std::max(kMinRow, text + 2 * kPad); }

// Shared by layoutPage, paintTable and visibleText, so the width measured, the text drawn and the
// text copied agree.
const QString kCorner = QStringLiteral("R\\C");

}   // namespace

// Strong focus lets a click or Tab bring the keyboard here, without which keyPressEvent would not
// see Ctrl+A and Ctrl+C. The closing layoutPage gives the empty page valid sizes and scroll ranges
// before the first setPage.
MatrixPageView::MatrixPageView(QWidget* parent) : QAbstractScrollArea(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setAutoFillBackground(true);
    QPalette pal = viewport()->palette();
    pal.setColor(QPalette::Base, kPageColour);
    pal.setColor(QPalette::Window, kPageColour);
    viewport()->setPalette(pal);
    verticalScrollBar()->setSingleStep(20);
    horizontalScrollBar()->setSingleStep(20);
    layoutPage();
}

// The selection belongs to the page being replaced, so it is dropped. The layout must follow the
// assignment of page_ because it measures the new titles and numbers and resets the scroll ranges.
void MatrixPageView::setPage(MatrixPage page)
{
    page_ = std::move(page);
    selected_ = false;
    layoutPage();
    verticalScrollBar()->setValue(0);
    horizontalScrollBar()->setValue(0);
    viewport()->update();
}

// An empty page has empty html, which paintEvent takes as the sign to leave the view blank.
void MatrixPageView::clear() { setPage(MatrixPage{}); }

// Computes every measure that painting reads, so it must run again whenever page_ or the widget's
// font changes. It does not depend on the viewport's size; only the scroll ranges set at its end
// do.
void MatrixPageView::layoutPage()
{
    text_ = font();
    // Fixed pixel sizes replace the widget's own font size; its family and other traits carry over
    // into all four fonts.
    text_.setPixelSize(12);
    bold_ = text_;
    bold_.setBold(true);
    number_ = text_;
    number_.setPixelSize(14);
    heading_ = bold_;
    heading_.setUnderline(true);
    heading_.setPixelSize(14);

    const int cols = page_.colCount, rows = page_.rowCount;
    // Entry 0 is the column of row numbers and entries 1 to cols are the grid's columns. With an
    // empty grid the minimum widths stand, and no cell is read.
    colWidths_.assign(size_t(std::max(0, cols) + 1), kMinCell);
    if (cols > 0 && rows > 0) {
        colWidths_[0] = boxWidth(textWidth(text_, kCorner));
        for (int r = 1; r <= rows; ++r)
            colWidths_[0] = std::max(colWidths_[0], boxWidth(textWidth(bold_, QString::number(r))));
        // A column is as wide as the widest of its bold heading and its numbers; empty cells (0)
        // do not count. Cells are stored row by row from 0 while r and c start at 1: with 7
        // columns, row 2, column 3 is cells[1 * 7 + 2], entry 9.
        for (int c = 1; c <= cols; ++c) {
            int w = boxWidth(textWidth(bold_, QString::number(c)));
            for (int r = 1; r <= rows; ++r)
                if (const int n = page_.cells[size_t((r - 1) * cols + (c - 1))])
                    w = std::max(w, boxWidth(textWidth(number_, QString::number(n))));
            colWidths_[size_t(c)] = w;
        }
        // The title spans the grid; a wider title widens the columns alike.
        int titles = 0;
        for (const QString& t : page_.titles)
            titles = std::max(titles, textWidth(bold_, t));
        // Each column adds its box and 2 pixels of border, one gap too many, hence the start at
        // -2. Three columns of 20 give -2 + 3 * 22 = 64: the boxes' 60 and two gaps of 2.
        int inner = -2;   // the boxes and the borders between them
        for (int w : colWidths_)
            inner += w + 2;
        // Hands out the missing pixels one at a time, from column 0 round and round, until the
        // title's box fits. If inner is 64 and the title needs 70, three columns get 2 pixels
        // each. Adding to inner along with the column is what ends the loop.
        for (size_t c = 0; inner < boxWidth(titles); c = (c + 1) % colWidths_.size(), ++inner)
            ++colWidths_[c];
    }
    titleHeight_ = boxHeight(lineHeight(bold_));
    headHeight_ = boxHeight(std::max(lineHeight(text_), lineHeight(bold_)));
    rowHeight_ = boxHeight(std::max(lineHeight(number_), std::max(lineHeight(text_), lineHeight(bold_))));
    // The starting 2 is the table's left border and the first cell's left border; each column then
    // adds its box and the two border pixels to its right. Three columns of 20 make 2 + 3 * 22 =
    // 68, and paintTable steps by the same amounts.
    tableWidth_ = 2;
    for (int w : colWidths_)
        tableWidth_ += w + 2;
    tableHeight_ = 2 + (titleHeight_ + 2) + (headHeight_ + 2) + rows * (rowHeight_ + 2);

    const int tables = int(page_.titles.size());
    // At least one table to a row, since the row count below divides by this. paintEvent applies
    // the same limit and must stay in step.
    const int perRow = std::max(1, page_.perRow);
    const int across = std::min(perRow, tables);
    // Rounds up so that a partly filled last row counts: 7 tables, 3 to a row, give (7 + 2) / 3 =
    // 3 rows.
    tableRows_ = (tables + perRow - 1) / perRow;
    const int outerWidth = across * (tableWidth_ + 2 * kOuterPad) + (across + 1) * kSpacing;
    // Without tables the block has no height at all, not even the spacing that would otherwise
    // surround it.
    const int outerHeight = tables ? tableRows_ * (tableHeight_ + 2 * kOuterPad) + (tableRows_ + 1) * kSpacing : 0;
    const QString lead = page_.headingLead, tail = page_.headingTail;
    const int headingWidth = textWidth(text_, lead) + textWidth(heading_, page_.caption) + textWidth(text_, tail);
    // A height of 0 means no heading, and paintEvent tests for that. The tail alone does not bring
    // one about.
    headingHeight_ = page_.caption.isEmpty() && lead.isEmpty() ? 0 : std::max(lineHeight(text_), lineHeight(heading_));
    footerHeight_ = lineHeight(text_);
    tablesTop_ = kMargin + headingHeight_;
    // paintEvent finds the rule and footer by counting back from this height, so a change to the
    // parts summed here needs the same change there.
    pageHeight_ = tablesTop_ + outerHeight + 2 * kRuleGap + kRule + footerHeight_ + kMargin;
    pageWidth_ = std::max({outerWidth, headingWidth, textWidth(text_, page_.footer)}) + 2 * kMargin;
    updateScrollBars();
}

// The range is the part of the page that does not fit: a page 1000 high in a viewport of 400
// scrolls from 0 to 600. A page that fits gets the range 0, and Qt pulls a position beyond the new
// range back into it.
void MatrixPageView::updateScrollBars()
{
    const QSize shown = viewport()->size();
    verticalScrollBar()->setPageStep(shown.height());
    verticalScrollBar()->setRange(0, std::max(0, pageHeight_ - shown.height()));
    horizontalScrollBar()->setPageStep(shown.width());
    horizontalScrollBar()->setRange(0, std::max(0, pageWidth_ - shown.width()));
}

// Resizing leaves the layout as it is; centring is worked out at each paint from the viewport's
// current width.
void MatrixPageView::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    updateScrollBars();
}

// The distances are ignored because paintEvent reads the position from the scroll bars and draws
// what is in sight anew.
void MatrixPageView::scrollContentsBy(int, int) { viewport()->update(); }

void MatrixPageView::changeEvent(QEvent* event)
{
    QAbstractScrollArea::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        layoutPage();
}

// Draws one table with its top left corner at (x, y) in page coordinates. `table` indexes titles
// and reds alike, so both need an entry for it. The steps must match the sums in layoutPage, or
// cells drift off the border grid.
void MatrixPageView::paintTable(QPainter& p, int x, int y, size_t table) const
{
    const int cols = page_.colCount, rows = page_.rowCount;
    const std::array<int, 6>& reds = page_.reds[table];
    // The table and every cell have a one-pixel border of the border colour: the table is
    // filled with it and each cell's box painted inside its own border.
    p.fillRect(x, y, tableWidth_, tableHeight_, kBorderColour);
    auto cell = [&](int left, int top, int width, int height, const QColor& fill, const QFont& f, const QColor& ink,
                    const QString& text) {
        const QRect box(left, top, width, height);
        p.fillRect(box, fill);
        if (!text.isEmpty()) {
            p.setFont(f);
            p.setPen(ink);
            p.drawText(box, Qt::AlignCenter | Qt::TextSingleLine, text);
        }
    };
    // Two pixels in from the edge: one for the table's border, one for the cell's own.
    int top = y + 2;
    cell(x + 2, top, tableWidth_ - 4, titleHeight_, kHeadColour, bold_, kHeadText, page_.titles[table]);
    top += titleHeight_ + 2;
    int left = x + 2;
    for (int c = 0; c <= cols; ++c) {
        const int w = colWidths_[size_t(c)];
        cell(left, top, w, headHeight_, kHeadColour, c ? bold_ : text_, kHeadText, c ? QString::number(c) : kCorner);
        left += w + 2;
    }
    top += headHeight_ + 2;
    for (int r = 1; r <= rows; ++r, top += rowHeight_ + 2) {
        left = x + 2;
        cell(left, top, colWidths_[0], rowHeight_, kHeadColour, bold_, kHeadText, QString::number(r));
        left += colWidths_[0] + 2;
        // The step in the loop header adds the width of the column just drawn before c moves on,
        // and it also runs after the `continue` for an empty cell, so later cells keep their
        // places.
        for (int c = 1; c <= cols; left += colWidths_[size_t(c)] + 2, ++c) {
            const int n = page_.cells[size_t((r - 1) * cols + (c - 1))];
            if (!n) {
                cell(left, top, colWidths_[size_t(c)], rowHeight_, kPageColour, text_, Qt::black, QString());
                continue;
            }
            // n is not 0 here, so a 0 among the reds marks nothing.
            const bool marked = std::find(reds.begin(), reds.end(), n) != reds.end();
            cell(left, top, colWidths_[size_t(c)], rowHeight_, marked ? kMarkedColour : kFreeColour, number_,
                 marked ? kHeadText : QColor(Qt::black), QString::number(n));
        }
    }
}

// Paints in page coordinates after one translate by the scroll position, and skips tables outside
// the dirty area. The background is filled before the test for a missing page, so a cleared view
// loses its old picture.
void MatrixPageView::paintEvent(QPaintEvent* event)
{
    QPainter p(viewport());
    const QRect dirty = event->rect();
    p.fillRect(dirty, kPageColour);
    const int dx = horizontalScrollBar()->value(), dy = verticalScrollBar()->value();
    // A page narrower than the viewport is centred in the viewport; a wider one is laid out over
    // its own width and scrolled.
    const int width = std::max(viewport()->width(), pageWidth_);
    if (page_.html.isEmpty())
        return;   // no page: the view stays blank
    p.translate(-dx, -dy);
    const QRect shown = dirty.translated(dx, dy);

    if (headingHeight_ > 0) {
        const int lead = textWidth(text_, page_.headingLead), caption = textWidth(heading_, page_.caption);
        // The three parts are centred as one line, each measured in the font it is drawn with. The
        // font has to be set on the painter before each call, as the call is given none.
        int x = (width - (lead + caption + textWidth(text_, page_.headingTail))) / 2;
        const QRect line(0, kMargin, width, headingHeight_);
        p.setPen(Qt::black);
        p.setFont(text_);
        DrawTextWithCornerBrackets(p, QRect(x, line.top(), lead, line.height()), page_.headingLead);
        x += lead;
        p.setFont(heading_);
        DrawTextWithCornerBrackets(p, QRect(x, line.top(), caption, line.height()), page_.caption);
        x += caption;
        p.setFont(text_);
        DrawTextWithCornerBrackets(p, QRect(x, line.top(), width, line.height()), page_.headingTail);
    }

    const size_t tables = page_.titles.size();
    const int perRow = std::max(1, page_.perRow);
    const int across = std::min(perRow, int(tables));
    const int cellWidth = tableWidth_ + 2 * kOuterPad, cellHeight = tableHeight_ + 2 * kOuterPad;
    const int outerLeft = (width - (across * cellWidth + (across + 1) * kSpacing)) / 2;
    const int pitch = cellHeight + kSpacing;
    if (tables > 0) {
        // Only rows touching the dirty area are visited. With tablesTop_ 20 and a pitch of 146, a
        // dirty area from 400 to 600 gives first = 378 / 146 = 2 and last = 580 / 146 = 3. The
        // limits hold both within existing rows when the area lies above or below the tables.
        const int first = std::max(0, (shown.top() - tablesTop_ - kSpacing) / pitch);
        const int last = std::min(tableRows_ - 1, (shown.bottom() - tablesTop_) / pitch);
        for (int row = first; row <= last; ++row)
            for (int col = 0; col < perRow; ++col) {
                const size_t t = size_t(row) * size_t(perRow) + size_t(col);
                // The last row may hold fewer tables than the others.
                if (t >= tables)
                    break;
                const int x = outerLeft + kSpacing + col * (cellWidth + kSpacing) + kOuterPad;
                const int y = tablesTop_ + kSpacing + row * pitch + kOuterPad;
                if (x > shown.right() || x + tableWidth_ < shown.left())
                    continue;
                paintTable(p, x, y, t);
            }
    }

    const int ruleTop = pageHeight_ - kMargin - footerHeight_ - kRuleGap - kRule;
    p.fillRect(kMargin, ruleTop, width - 2 * kMargin, kRule, kHeadColour);
    p.setPen(Qt::black);
    p.setFont(text_);
    p.drawText(QRect(0, ruleTop + kRule + kRuleGap, width, footerHeight_), Qt::AlignCenter | Qt::TextSingleLine, page_.footer);

    // Drawn last and translucent, so the whole page shows through the highlight.
    if (selected_) {
        QColor mark = palette().color(QPalette::Highlight);
        mark.setAlpha(80);
        p.fillRect(QRect(0, 0, width, pageHeight_), mark);
    }
}

// Builds the text from page_ in the order of painting: heading, each table's title, header and
// rows, then the footer.
QString MatrixPageView::visibleText() const
{
    QStringList lines;
    if (!page_.caption.isEmpty() || !page_.headingLead.isEmpty())
        lines << page_.headingLead + page_.caption + page_.headingTail;
    const int cols = page_.colCount, rows = page_.rowCount;
    for (const QString& title : page_.titles) {
        lines << title;
        QStringList head{kCorner};
        for (int c = 1; c <= cols; ++c)
            head << QString::number(c);
        lines << head.join(QLatin1Char('\t'));
        for (int r = 1; r <= rows; ++r) {
            QStringList line{QString::number(r)};
            for (int c = 1; c <= cols; ++c) {
                const int n = page_.cells[size_t((r - 1) * cols + (c - 1))];
                // An empty cell becomes a blank between its tabs, so later numbers stay in their
                // columns: a row with 3, nothing and 12 reads "1", "3", " ", "12".
                line << (n ? QString::number(n) : QStringLiteral(" "));
            }
            lines << line.join(QLatin1Char('\t'));
        }
    }
    lines << page_.footer;
    return lines.join(QLatin1Char('\n'));
}

void MatrixPageView::selectAll()
{
    selected_ = true;
    viewport()->update();
}

// Does nothing unless the page is selected, which leaves the clipboard's contents alone. Both
// formats go into one object, so the receiving program can take either; the clipboard then owns it
// and it must not be deleted here.
void MatrixPageView::copy() const
{
    if (!selected_)
        return;
    auto* data = new QMimeData;
    data->setText(visibleText());
    data->setHtml(page_.html);
    QApplication::clipboard()->setMimeData(data);
}

// Keys other than the two shortcuts go to the base class, which scrolls with the arrow and page
// keys.
void MatrixPageView::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::SelectAll))
        selectAll();
    else if (event->matches(QKeySequence::Copy))
        copy();
    else
        QAbstractScrollArea::keyPressEvent(event);
}

// Only the left button drops the selection; a right click has to keep it, or the copy entry of the
// context menu would always be disabled.
void MatrixPageView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && selected_) {
        selected_ = false;
        viewport()->update();
    }
    QAbstractScrollArea::mousePressEvent(event);
}

// The copy entry is enabled on the same condition that copy() tests. exec returns only after the
// menu closes, so the menu can live on the stack.
void MatrixPageView::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu menu(this);
    QAction* copyAction = menu.addAction(QStringLiteral("复制"), this, [this] { copy(); });
    copyAction->setShortcut(QKeySequence::Copy);
    copyAction->setEnabled(selected_);
    menu.addAction(QStringLiteral("全选"), this, [this] { selectAll(); })->setShortcut(QKeySequence::SelectAll);
    menu.exec(event->globalPos());
}
