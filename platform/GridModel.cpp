/*
 * Turns texts into one code per cell and back, and keeps columns, styles, merges and selection in
 * step with the grid's size. setCell asks sharedCode for a small number first; other texts go
 * through storeText into the column's character buffer, and the code then names a Span in texts.
 * Removed columns go through retireColumns into spare lists, from which makeColumn and styleFor
 * draw arrays. Changes to cells and columns end in touch(), which emits changed() or leaves it to
 * the outermost endUpdate.
 */
#include "platform/GridModel.h"

#include "platform/NumFormat.h"

#include <algorithm>
#include <functional>

GridModel::GridModel(QObject* parent) : QObject(parent) {}

GridModel::~GridModel() = default;

void GridModel::beginUpdate() { ++updateDepth_; }

void GridModel::endUpdate()
{
    if (updateDepth_ <= 0)
        return;
    if (--updateDepth_ == 0 && dirty_) {
        // Cleared before the signal: a slot that opens and closes an update of its own would
        // otherwise find the flag still set and emit again.
        dirty_ = false;
        emit changed();
    }
}

// Judged by capacity, since a column can be empty and still have room to give. Styles do not
// count, as retireColumns moves them to spareStyles_.
bool GridModel::holdsMemory(const Column& c)
{
    return c.cells.capacity() > 0 || c.chars.capacity() > 0 || c.texts.capacity() > 0;
}

GridModel::Column GridModel::makeColumn(const QString& title)
{
    Column c;
    // The arrays of a column given up: of one of the same title when there is one (its texts
    // take as much room again), else of the one given up last.
    Column* from = nullptr;
    if (!title.isEmpty()) {
        for (auto it = spareByTitle_.find(title); !from && it != spareByTitle_.end() && it.key() == title;) {
            Column& s = spare_[it.value()];
            it = spareByTitle_.erase(it);
            if (holdsMemory(s))
                from = &s;
        }
    }
    while (!from && !spare_.empty()) {
        if (holdsMemory(spare_.back()))
            from = &spare_.back();
        else
            spare_.pop_back();
    }
    if (from) {
        c.cells = std::move(from->cells);
        c.chars = std::move(from->chars);
        c.texts = std::move(from->texts);
        c.freeTexts = std::move(from->freeTexts);
        // Emptied before use: old codes in cells would point at texts that are gone, and the
        // resize below zeroes only the elements it adds.
        c.cells.clear();
        c.chars.clear();
        c.texts.clear();
        c.freeTexts.clear();
        // A column taken from the middle stays in spare_ without its arrays, so the others keep
        // their positions; holdsMemory rules it out later.
        if (from == &spare_.back())
            spare_.pop_back();
    }
    c.title = title;
    c.cells.resize(static_cast<size_t>(rows_));
    c.width = defaultWidth_;
    c.color = GridColors::window();
    c.fontColor = GridColors::windowText();
    c.titleColor = GridColors::windowText();
    return c;
}

void GridModel::retireColumns(size_t from)
{
    // Drops the columns whose arrays makeColumn has taken. The rest move to new positions, so the
    // title index is rebuilt in full at the end.
    std::erase_if(spare_, [](const Column& c) { return !holdsMemory(c); });
    // The last column goes first, so that columns made without a title take the arrays of the
    // columns that stood in their places. Per-cell styles go to whichever column takes styles
    // next (every such array is one entry a row).
    for (size_t i = cols_.size(); i-- > from;) {
        if (cols_[i].styles.capacity() > 0)
            spareStyles_.push_back(std::move(cols_[i].styles));
        spare_.push_back(std::move(cols_[i]));
    }
    cols_.resize(from);
    spareByTitle_.clear();
    for (size_t i = 0; i < spare_.size(); ++i)
        if (!spare_[i].title.isEmpty())
            spareByTitle_.insert(spare_[i].title, i);
}

// --- size -------------------------------------------------------------------------

void GridModel::setRowCount(int rows)
{
    rows = std::max(0, rows);
    if (rows == rows_)
        return;
    rows_ = rows;
    for (Column& c : cols_) {
        // Texts of the rows cut off are given up while their codes can still be read. When the
        // grid grows, the loop does not run and resize adds zero codes, which are empty cells.
        for (size_t r = static_cast<size_t>(rows); r < c.cells.size(); ++r)
            if (c.cells[r] > kSharedLast)
                releaseText(c, c.cells[r]);
        c.cells.resize(static_cast<size_t>(rows));
        if (!c.styles.empty())
            c.styles.resize(static_cast<size_t>(rows));
    }
    // Merges that no longer fit are dropped; the selection is cut to the grid.
    merges_.erase(std::remove_if(merges_.begin(), merges_.end(), [&](const QRect& r) { return r.bottom() >= rows_; }),
                  merges_.end());
    // bottom() is the last row included: with 5 rows left, a selection of rows 3 to 4 stays and
    // one of rows 3 to 5 is dropped whole. Only changed() tells of it.
    if (selection_.isValid() && selection_.bottom() >= rows_)
        selection_ = QRect();
    touch();
}

void GridModel::setColCount(int cols)
{
    cols = std::max(0, cols);
    if (cols == colCount())
        return;
    if (cols < colCount()) {
        retireColumns(static_cast<size_t>(cols));
    } else {
        cols_.reserve(static_cast<size_t>(cols));
        while (colCount() < cols)
            cols_.push_back(makeColumn(QString()));
    }
    merges_.erase(std::remove_if(merges_.begin(), merges_.end(), [&](const QRect& r) { return r.right() >= cols; }),
                  merges_.end());
    if (selection_.isValid() && selection_.right() >= cols)
        selection_ = QRect();
    touch();
}

void GridModel::setSize(int rows, int cols)
{
    UpdateGuard g(*this);
    setColCount(cols);
    setRowCount(rows);
}

void GridModel::setFixedRows(int n)
{
    fixedRows_ = std::max(0, n);
    touch();
}

void GridModel::setFixedCols(int n)
{
    fixedCols_ = std::max(0, n);
    touch();
}

void GridModel::setTitleRow(bool on)
{
    titleRow_ = on;
    touch();
}

void GridModel::setTitleBold(bool on)
{
    titleBold_ = on;
    touch();
}

void GridModel::clearCells()
{
    for (Column& c : cols_) {
        std::fill(c.cells.begin(), c.cells.end(), 0u);
        c.chars.clear();
        c.texts.clear();
        c.freeTexts.clear();
        c.unused = 0;
        // storeText compares new texts with the characters at last, and that offset means nothing
        // once the buffer is emptied.
        c.last = Span{};
        c.styles.clear();   // keeps its memory for the styles of the next fill
    }
    merges_.clear();
    touch();
}

void GridModel::reset()
{
    retireColumns(0);
    rows_ = 0;
    fixedRows_ = fixedCols_ = 0;
    titleRow_ = false;
    titleBold_ = false;
    rowSelect_ = false;
    merges_.clear();
    selection_ = QRect();
    touch();
}

// --- cells ------------------------------------------------------------------------

QString GridModel::cell(int row, int col) const
{
    if (!valid(row, col))
        return QString();
    const Column& c = cols_[static_cast<size_t>(col)];
    const quint32 code = c.cells[static_cast<size_t>(row)];
    if (code <= kSharedLast)
        return shared_[code];
    const QStringView text = ownText(c, code);
    // setCell stores a non-null empty text as an own text of size zero. It comes back non-null,
    // whereas code 0 gives a null string.
    return text.isEmpty() ? QStringLiteral("") : text.toString();
}

// Built on first use and never changed after, so the pointer each model keeps in shared_ stays
// good.
const QString* GridModel::sharedTexts()
{
    // [0] the empty text, then the texts decimalText shares (the same strings).
    static const std::vector<QString> texts = [] {
        std::vector<QString> t(1);
        t.reserve(kSharedLast + 1);
        for (int v = kSharedFirstValue; v <= kSharedLastValue; ++v)
            t.push_back(decimalText(v));
        return t;
    }();
    return texts.data();
}

quint32 GridModel::sharedCode(QStringView text)
{
    // A shared text is a number kSharedFirstValue … kSharedLastValue written as decimalText
    // writes it: digits without a leading zero (but "0"), and "-" only before a digit other
    // than zero.
    const qsizetype n = text.size();
    // The limit of five characters also keeps v at or below 99999, so the sum below cannot
    // overflow.
    if (n < 1 || n > 5)
        return 0;
    const QChar* s = text.constData();
    const bool negative = s[0] == u'-';
    const qsizetype from = negative ? 1 : 0;
    // Refuses "-" alone, "007" and "-0": stored as numbers, the last two would read back as "7"
    // and "0".
    if (from == n || (s[from] == u'0' && (n - from > 1 || negative)))
        return 0;
    int v = 0;
    for (qsizetype i = from; i < n; ++i) {
        if (s[i] < u'0' || s[i] > u'9')
            return 0;
        v = v * 10 + (s[i].unicode() - u'0');
    }
    if (negative)
        v = -v;
    if (v < kSharedFirstValue || v > kSharedLastValue)
        return 0;
    // Counted from 1 because 0 marks an empty cell: "-12", if in range, gets the code -12 -
    // kSharedFirstValue + 1.
    return quint32(v - kSharedFirstValue + 1);
}

// Takes only codes above kSharedLast. The characters stay in the buffer until it is compacted or
// cleared. unused may come out too high: when two cells share six characters, releasing one adds 6
// though the other still reads them.
void GridModel::releaseText(Column& c, quint32 code)
{
    const quint32 place = code - kSharedLast - 1;
    c.unused += c.texts[place].size;
    c.texts[place] = Span{};
    c.freeTexts.push_back(place);
}

// Returns where the text's characters lie in chars. The caller must enter the span in texts before
// the next store, as compactTexts moves only the spans listed there.
GridModel::Span GridModel::storeText(Column& c, QStringView text)
{
    const quint32 n = quint32(text.size());
    const std::less_equal<const char16_t*> notAfter;   // a total order over any pointers
    // A view from cellView may point into chars, and vector::insert must not read from the vector
    // it grows. The copy lies outside the buffer, so the recursion goes one level deep.
    if (!c.chars.empty() && notAfter(c.chars.data(), text.utf16()) && !notAfter(c.chars.data() + c.chars.size(), text.utf16())) {
        // A text of this column's own (the buffer may move): stored from a copy.
        const std::vector<char16_t> copy(text.utf16(), text.utf16() + n);
        return storeText(c, QStringView(copy.data(), qsizetype(n)));
    }
    // Storing "x1" in three cells one after another adds two characters, not six. Size zero is
    // left out, as it also stands for no last text.
    if (n == c.last.size && c.last.size > 0
        && std::equal(text.utf16(), text.utf16() + n, c.chars.data() + c.last.at))
        return c.last;
    // Characters no text uses are dropped once they are most of the buffer.
    if (c.unused > 4096 && c.unused > c.chars.size() / 2)
        compactTexts(c);
    const Span t{quint32(c.chars.size()), n};
    c.chars.insert(c.chars.end(), text.utf16(), text.utf16() + n);
    c.last = t;
    return t;
}

// Copies the characters in the order of texts and gives each span its new offset. Cell codes stay
// right because they name places in texts, not offsets. Spans that shared characters each get a
// copy of their own; released ones have size zero and add nothing.
void GridModel::compactTexts(Column& c)
{
    std::vector<char16_t> kept;
    // unused can exceed the buffer's size, as shared characters may be counted twice; without the
    // limit the subtraction would wrap around.
    kept.reserve(c.chars.size() - std::min(c.unused, c.chars.size()));
    for (Span& t : c.texts) {
        const quint32 at = quint32(kept.size());
        kept.insert(kept.end(), c.chars.begin() + t.at, c.chars.begin() + t.at + t.size);
        t.at = at;
    }
    c.chars = std::move(kept);
    c.unused = 0;
    c.last = Span{};
}

void GridModel::setCell(int row, int col, QStringView text)
{
    if (!valid(row, col))
        return;
    Column& c = cols_[static_cast<size_t>(col)];
    // A null text and a shared number need no characters, so both end as a bare code. Anything
    // else, a non-null empty text included, becomes the column's own.
    quint32 code = text.isNull() ? 0 : sharedCode(text);
    if (code != 0 || text.isNull()) {
        setCode(c, row, code);
        return;
    }
    quint32& cell = c.cells[static_cast<size_t>(row)];
    // Released first, so its place is last in freeTexts and this cell takes the same one again.
    // The characters are still there for storeText, which matters when the text is a view of this
    // cell's old content.
    if (cell > kSharedLast)
        releaseText(c, cell);
    const Span t = storeText(c, text);
    if (!c.freeTexts.empty()) {
        const quint32 place = c.freeTexts.back();
        c.freeTexts.pop_back();
        c.texts[place] = t;
        // Own codes start just above kSharedLast: place 2 becomes kSharedLast + 3, and releaseText
        // and ownText reverse this.
        cell = place + kSharedLast + 1;
    } else {
        c.texts.push_back(t);
        cell = quint32(c.texts.size() - 1) + kSharedLast + 1;
    }
    touch();
}

void GridModel::setNumber(int row, int col, long long value)
{
    if (valid(row, col))
        setCell(row, col, decimalText(value));
}

QStringList GridModel::rowTexts(int row) const
{
    QStringList out;
    if (row < 0 || row >= rows_)
        return out;
    out.reserve(colCount());
    for (int c = 0; c < colCount(); ++c)
        out << cell(row, c);
    return out;
}

// --- columns ----------------------------------------------------------------------

QString GridModel::columnTitle(int col) const
{
    return (col >= 0 && col < colCount()) ? cols_[static_cast<size_t>(col)].title : QString();
}

void GridModel::setColumnTitle(int col, const QString& title)
{
    if (col < 0 || col >= colCount())
        return;
    cols_[static_cast<size_t>(col)].title = title;
    touch();
}

QString GridModel::lastTitleLevel(const QString& title)
{
    const int bar = title.lastIndexOf(QLatin1Char('|'));
    return bar < 0 ? title : title.mid(bar + 1);
}

int GridModel::titleDepth() const
{
    int depth = 1;
    for (const Column& c : cols_)
        if (c.visible)
            depth = std::max(depth, static_cast<int>(c.title.count(QLatin1Char('|'))) + 1);
    return depth;
}

int GridModel::columnWidth(int col) const
{
    return (col >= 0 && col < colCount()) ? cols_[static_cast<size_t>(col)].width : 0;
}

void GridModel::setColumnWidth(int col, int width)
{
    if (col < 0 || col >= colCount())
        return;
    cols_[static_cast<size_t>(col)].width = std::max(0, width);
    touch();
}

// No touch(): columns already made keep their widths, and only makeColumn reads this value.
void GridModel::setDefaultColumnWidth(int width) { defaultWidth_ = std::max(0, width); }

QColor GridModel::columnColor(int col) const
{
    return (col >= 0 && col < colCount()) ? cols_[static_cast<size_t>(col)].color : GridColors::window();
}

void GridModel::setColumnColor(int col, const QColor& c)
{
    if (col < 0 || col >= colCount())
        return;
    cols_[static_cast<size_t>(col)].color = c;
    touch();
}

QColor GridModel::columnFontColor(int col) const
{
    return (col >= 0 && col < colCount()) ? cols_[static_cast<size_t>(col)].fontColor : GridColors::windowText();
}

void GridModel::setColumnFontColor(int col, const QColor& c)
{
    if (col < 0 || col >= colCount())
        return;
    cols_[static_cast<size_t>(col)].fontColor = c;
    touch();
}

QColor GridModel::columnTitleColor(int col) const
{
    return (col >= 0 && col < colCount()) ? cols_[static_cast<size_t>(col)].titleColor : GridColors::windowText();
}

void GridModel::setColumnTitleColor(int col, const QColor& c)
{
    if (col < 0 || col >= colCount())
        return;
    cols_[static_cast<size_t>(col)].titleColor = c;
    touch();
}

bool GridModel::columnBold(int col) const
{
    return (col >= 0 && col < colCount()) && cols_[static_cast<size_t>(col)].bold;
}

void GridModel::setColumnBold(int col, bool bold)
{
    if (col < 0 || col >= colCount())
        return;
    cols_[static_cast<size_t>(col)].bold = bold;
    touch();
}

Qt::Alignment GridModel::columnAlignment(int col) const
{
    return (col >= 0 && col < colCount()) ? cols_[static_cast<size_t>(col)].align : Qt::Alignment(Qt::AlignCenter);
}

void GridModel::setColumnAlignment(int col, Qt::Alignment a)
{
    if (col < 0 || col >= colCount())
        return;
    cols_[static_cast<size_t>(col)].align = a;
    touch();
}

bool GridModel::isColumnVisible(int col) const
{
    return (col >= 0 && col < colCount()) && cols_[static_cast<size_t>(col)].visible;
}

void GridModel::setColumnVisible(int col, bool visible)
{
    if (col < 0 || col >= colCount())
        return;
    cols_[static_cast<size_t>(col)].visible = visible;
    touch();
}

int GridModel::appendColumn(const QString& title)
{
    cols_.push_back(makeColumn(title));
    touch();
    return colCount() - 1;
}

int GridModel::appendColumns(const QStringList& titles)
{
    const int first = colCount();
    cols_.reserve(cols_.size() + static_cast<size_t>(titles.size()));
    for (const QString& t : titles)
        cols_.push_back(makeColumn(t));
    touch();
    return first;
}

int GridModel::findColumn(const QString& fullTitle) const
{
    for (int c = 0; c < colCount(); ++c)
        if (cols_[static_cast<size_t>(c)].title == fullTitle)
            return c;
    return -1;
}

int GridModel::findColumnByPrefix(const QString& prefix) const
{
    for (int c = 0; c < colCount(); ++c)
        if (cols_[static_cast<size_t>(c)].title.startsWith(prefix))
            return c;
    return -1;
}

// --- per-cell style ---------------------------------------------------------------

const GridModel::CellStyle* GridModel::styleAt(int row, int col) const
{
    if (!valid(row, col))
        return nullptr;
    const Column& c = cols_[static_cast<size_t>(col)];
    if (c.styles.empty())
        return nullptr;
    const CellStyle& s = c.styles[static_cast<size_t>(row)];
    // An entry without flags was made along with another row's or has been cleared, and counts as
    // no override.
    return s.flags ? &s : nullptr;
}

// Makes the column's style array on its first override, one entry a row. The pointer lasts only
// until that array is resized or given up, so the setters use it at once.
GridModel::CellStyle* GridModel::styleFor(int row, int col)
{
    if (!valid(row, col))
        return nullptr;
    Column& c = cols_[static_cast<size_t>(col)];
    if (c.styles.empty()) {
        if (c.styles.capacity() < static_cast<size_t>(rows_) && !spareStyles_.empty()) {
            c.styles = std::move(spareStyles_.back());
            spareStyles_.pop_back();
            // Emptied so that the resize resets each entry; old flags would show up as overrides.
            c.styles.clear();
        }
        c.styles.resize(static_cast<size_t>(rows_));
    }
    return &c.styles[static_cast<size_t>(row)];
}

QColor GridModel::cellBackground(int row, int col) const
{
    const CellStyle* s = styleAt(row, col);
    if (s && (s->flags & HasBg))
        return QColor::fromRgb(s->bg);
    return columnColor(col);
}

QColor GridModel::cellFontColor(int row, int col) const
{
    const CellStyle* s = styleAt(row, col);
    if (s && (s->flags & HasFg))
        return QColor::fromRgb(s->fg);
    return columnFontColor(col);
}

bool GridModel::cellBold(int row, int col) const
{
    const CellStyle* s = styleAt(row, col);
    // HasBold says that there is an override and Bold what it says, so a cell can be plain in a
    // bold column.
    if (s && (s->flags & HasBold))
        return (s->flags & Bold) != 0;
    return columnBold(col);
}

bool GridModel::hasCellStyle(int row, int col) const { return styleAt(row, col) != nullptr; }

bool GridModel::hasCellBackground(int row, int col) const
{
    const CellStyle* s = styleAt(row, col);
    return s && (s->flags & HasBg);
}

void GridModel::setCellBackground(int row, int col, const QColor& c)
{
    if (CellStyle* s = styleFor(row, col)) {
        // Alpha is dropped: 0xFFF0F0F0 is kept as 0x00F0F0F0, and fromRgb reads it back as opaque.
        s->bg = c.rgb() & 0xFFFFFFu;
        s->flags |= HasBg;
        touch();
    }
}

void GridModel::setCellFontColor(int row, int col, const QColor& c)
{
    if (CellStyle* s = styleFor(row, col)) {
        s->fg = c.rgb() & 0xFFFFFFu;
        s->flags |= HasFg;
        touch();
    }
}

void GridModel::setCellBold(int row, int col, bool bold)
{
    if (CellStyle* s = styleFor(row, col)) {
        // With bold false, flags of 13 (HasBg, HasBold, Bold) become 5: the background stays and
        // the cell is explicitly not bold.
        s->flags = quint8((s->flags & ~Bold) | HasBold | (bold ? Bold : 0));
        touch();
    }
}

void GridModel::setCellStyle(int row, int col, const QColor& background, const QColor& font, bool bold)
{
    if (CellStyle* s = styleFor(row, col)) {
        s->bg = background.rgb() & 0xFFFFFFu;
        s->fg = font.rgb() & 0xFFFFFFu;
        s->flags = quint8(HasBg | HasFg | HasBold | (bold ? Bold : 0));
        touch();
    }
}

// Indexes are not checked here: clearCellStyle has made sure of the cell and of a non-empty array.
void GridModel::clearStyle(int row, int col)
{
    cols_[static_cast<size_t>(col)].styles[static_cast<size_t>(row)] = CellStyle{};
    touch();
}

// --- merged cells -----------------------------------------------------------------

void GridModel::mergeCells(const QRect& cells)
{
    // Clipped first: in a grid of three columns QRect(2, 0, 4, 1) shrinks to one cell and is
    // ignored, leaving the existing merges alone.
    const QRect r = cells.intersected(QRect(0, 0, colCount(), rows_));
    if (r.isEmpty() || (r.width() == 1 && r.height() == 1))
        return;
    // A new merge replaces any it overlaps.
    merges_.erase(std::remove_if(merges_.begin(), merges_.end(), [&](const QRect& m) { return m.intersects(r); }),
                  merges_.end());
    merges_.push_back(r);
    touch();
}

// mergeCells lets no two merges overlap, so the first hit is the only one.
QRect GridModel::spanAt(int row, int col) const
{
    for (const QRect& m : merges_)
        if (m.contains(col, row))
            return m;
    return QRect(col, row, 1, 1);
}

// --- selection --------------------------------------------------------------------

void GridModel::setSelection(const QRect& cells)
{
    QRect r = cells.isValid() ? cells.intersected(QRect(0, 0, colCount(), rows_)) : QRect();
    if (r.isValid() && rowSelect_)
        r = QRect(0, r.top(), colCount(), r.height());
    // Compared after clipping and widening: with row select and five columns, QRect(2, 3, 1, 2)
    // and QRect(0, 3, 5, 2) are the same selection, and the second sends no signal.
    if (r == selection_)
        return;
    selection_ = r;
    emit selectionChanged();
}

// Widens a standing selection in place, without a signal. Turning it off leaves the widened
// selection as it is.
void GridModel::setRowSelect(bool on)
{
    rowSelect_ = on;
    if (on && selection_.isValid())
        selection_ = QRect(0, selection_.top(), colCount(), selection_.height());
}
