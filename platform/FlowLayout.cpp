/*
 * Places child items either in lines that wrap or in equal columns, and tells Qt how tall a given
 * width makes them. In both layouts one arrange() does the measuring and the placing:
 * heightForWidth() runs it with apply false, setGeometry() with apply true, so the height reported
 * and the positions given follow the same steps. Answers are cached in mutable fields, which
 * invalidate() must drop whenever items or settings change. Items that report isEmpty(), such as
 * hidden widgets, take no room.
 */
#include "platform/FlowLayout.h"

#include <QStyle>
#include <QWidget>
#include <algorithm>

namespace {

// The width and height an item takes when it is given at most `room` pixels.
QSize itemSize(const QLayoutItem* item, int room)
{
    // The minimum width wins over the room, so an item can still stick out: with hint 300 and room
    // 200, a minimum of 80 gives 200, a minimum of 250 gives 250.
    const QSize hint = item->sizeHint();
    if (hint.width() <= room)
        return hint;
    const int w = std::max(room, item->minimumSize().width());
    return {w, item->hasHeightForWidth() ? item->heightForWidth(w) : hint.height()};
}

} // namespace

// ---- FlowLayout ------------------------------------------------------------------------------

FlowLayout::FlowLayout(QWidget* parent) : QLayout(parent)
{
    setContentsMargins(0, 0, 0, 0);
    setSpacing(3);
}

FlowLayout::~FlowLayout()
{
    // The layout owns the items it still holds; one handed out by takeAt() belongs to the caller.
    for (const Entry& e : items_)
        delete e.item();
}

void FlowLayout::addTied(QWidget* w)
{
    // addWidget() reaches addItem() without a way to pass the tie, so the flag carries it and must
    // be cleared again before the next plain add.
    nextTied_ = true;
    addWidget(w);
    nextTied_ = false;
}

void FlowLayout::setWrapIndent(int px)
{
    wrapIndent_ = px;
    invalidate();
}

void FlowLayout::setVerticalSpacing(int px)
{
    vSpacing_ = px;
    invalidate();
}

void FlowLayout::invalidate()
{
    // No real width is -1 and a default QSize is invalid, so both caches count as empty.
    hfwWidth_ = -1;
    minimumSize_ = QSize();
    QLayout::invalidate();
}

void FlowLayout::addItem(QLayoutItem* item)
{
    // The first item has nothing to be tied to, so its tie is dropped.
    items_.emplace_back(item, nextTied_ && !items_.empty());
    invalidate();
}

QLayoutItem* FlowLayout::itemAt(int index) const
{
    return index >= 0 && index < count() ? items_[size_t(index)].item() : nullptr;
}

QLayoutItem* FlowLayout::takeAt(int index)
{
    if (index < 0 || index >= count())
        return nullptr;
    QLayoutItem* item = items_[size_t(index)].item();
    items_.erase(items_.begin() + index);
    // The new first item may have been tied to the one just removed; it becomes untied, which
    // keeps the rule of addItem().
    if (index < count() && index == 0)
        items_.front().untie();
    invalidate();
    return item;
}

int FlowLayout::hSpacing() const
{
    return spacing() >= 0 ? spacing() : 3;
}

int FlowLayout::heightForWidth(int width) const
{
    // Only the last width asked is remembered. The rectangle's height can be 0 because arrange()
    // never reads it.
    if (width != hfwWidth_) {
        hfwHeight_ = arrange(QRect(0, 0, width, 0), false);
        hfwWidth_ = width;
    }
    return hfwHeight_;
}

QSize FlowLayout::minimumSize() const
{
    if (minimumSize_.isValid())
        return minimumSize_;
    // The widest group of tied items (an untied item alone may shrink to its minimum).
    int widest = 0;
    int group = 0;
    bool first = true;
    for (const Entry& e : items_) {
        if (e.item()->isEmpty())
            continue;
        // Items whose height follows their width count with their minimum width, others with their
        // full hint. A group that is not the first may land on an indented line, so the indent is
        // added: with indent 10 and spacing 3, tied items of 40 and 60 need 10 + 40 + 3 + 60 =
        // 113.
        const int w = e.item()->hasHeightForWidth() ? e.item()->minimumSize().width() : e.item()->sizeHint().width();
        if (e.tied() && !first)
            group += hSpacing() + w;
        else
            group = w + (first ? 0 : wrapIndent_);
        widest = std::max(widest, group);
        first = false;
    }
    // As a word-wrapped label: the height of one line; layouts ask heightForWidth for more, and
    // a scroll area would otherwise keep the height of the narrowest arrangement.
    int tallest = 0;
    for (const Entry& e : items_)
        if (!e.item()->isEmpty())
            tallest = std::max(tallest, e.item()->minimumSize().height());
    const QMargins m = contentsMargins();
    minimumSize_ = QSize(widest + m.left() + m.right(), tallest + m.top() + m.bottom());
    return minimumSize_;
}

// The preferred size is everything on a single line, without wrapping, as high as the tallest
// item.
QSize FlowLayout::sizeHint() const
{
    int w = 0, h = 0;
    bool first = true;
    for (const Entry& e : items_) {
        if (e.item()->isEmpty())
            continue;
        const QSize s = e.item()->sizeHint();
        w += (first ? 0 : hSpacing()) + s.width();
        h = std::max(h, s.height());
        first = false;
    }
    const QMargins m = contentsMargins();
    return {w + m.left() + m.right(), h + m.top() + m.bottom()};
}

void FlowLayout::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    arrange(rect, true);
}

// Returns the whole height including both margins, measured from rect.top(); items are moved only
// when apply is true.
int FlowLayout::arrange(const QRect& rect, bool apply) const
{
    const QMargins m = contentsMargins();
    const QRect area = rect.adjusted(m.left(), m.top(), -m.right(), -m.bottom());
    const int sp = hSpacing();
    // Groups of tied items, in order.
    std::vector<std::pair<size_t, size_t>> groups;   // [begin, end) into items_
    for (size_t i = 0; i < items_.size(); ++i) {
        if (items_[i].item()->isEmpty())
            continue;
        // A tied item whose predecessor is hidden joins the last shown item instead. A group's
        // range therefore starts and ends with shown items, though hidden ones may lie in between
        // and are skipped again below.
        if (groups.empty() || !items_[i].tied())
            groups.push_back({i, i + 1});
        else
            groups.back().second = i + 1;
    }
    auto groupWidth = [&](const std::pair<size_t, size_t>& g) {
        int w = 0;
        bool first = true;
        for (size_t i = g.first; i < g.second; ++i) {
            if (items_[i].item()->isEmpty())
                continue;
            w += (first ? 0 : sp) + items_[i].item()->sizeHint().width();
            first = false;
        }
        return w;
    };

    int y = area.top();
    size_t next = 0;
    bool firstLine = true;
    while (next < groups.size()) {
        const int left = area.left() + (firstLine ? 0 : wrapIndent_);
        // QRect::right() is left + width - 1, hence the + 1. The room stays at least 1 even when
        // indent and margins use up the width.
        const int room = std::max(1, area.right() + 1 - left);
        // The groups of this line: at least one, then as many as fit.
        size_t end = next + 1;
        // The first group is taken whatever its width, so each pass moves on and the loop ends.
        int used = groupWidth(groups[next]);
        // With room 100 and spacing 3, groups of 40, 30 and 30 use 40, then 73; the third would
        // make 106 and starts the next line.
        while (end < groups.size() && used + sp + groupWidth(groups[end]) <= room) {
            used += sp + groupWidth(groups[end]);
            ++end;
        }
        // Sizes: a lone item wider than the line gets the line's width.
        std::vector<std::pair<QLayoutItem*, QSize>> placed;
        int lineHeight = 0;
        for (size_t g = next; g < end; ++g)
            for (size_t i = groups[g].first; i < groups[g].second; ++i) {
                QLayoutItem* item = items_[i].item();
                if (item->isEmpty())
                    continue;
                // A range of length 1 means exactly one shown item. Only that case may be squeezed
                // to the room; tied items keep their hints even if together they run past the
                // edge.
                const bool alone = end - next == 1 && groups[g].second - groups[g].first == 1;
                const QSize s = alone ? itemSize(item, room) : item->sizeHint();
                placed.push_back({item, s});
                lineHeight = std::max(lineHeight, s.height());
            }
        if (apply) {
            int x = left;
            for (const auto& [item, s] : placed) {
                // Lower items are centred in the line: 18 high in a line of 24 starts 3 pixels
                // down.
                item->setGeometry(QRect(x, y + (lineHeight - s.height()) / 2, s.width(), s.height()));
                x += s.width() + sp;
            }
        }
        y += lineHeight + vSpacing_;
        next = end;
        firstLine = false;
    }
    // Takes back the gap added after the last line: two lines of 20 with spacing 2 give 42, not
    // 44. With nothing shown only the margins remain.
    if (y > area.top())
        y -= vSpacing_;
    return y - rect.top() + m.bottom();
}

// ---- ColumnLayout ----------------------------------------------------------------------------

ColumnLayout::ColumnLayout(QWidget* parent) : QLayout(parent) {}

ColumnLayout::~ColumnLayout()
{
    for (QLayoutItem* item : items_)
        delete item;
}

void ColumnLayout::setSpacings(int horizontal, int vertical)
{
    hSpacing_ = horizontal;
    vSpacing_ = vertical;
    invalidate();
}

void ColumnLayout::addItem(QLayoutItem* item)
{
    items_.push_back(item);
    invalidate();
}

QLayoutItem* ColumnLayout::itemAt(int index) const
{
    return index >= 0 && index < count() ? items_[size_t(index)] : nullptr;
}

QLayoutItem* ColumnLayout::takeAt(int index)
{
    if (index < 0 || index >= count())
        return nullptr;
    QLayoutItem* item = items_[size_t(index)];
    items_.erase(items_.begin() + index);
    invalidate();
    return item;
}

void ColumnLayout::invalidate()
{
    // The cached height depends on the column width, so both are dropped together.
    columnWidth_ = -1;
    hfwWidth_ = -1;
    QLayout::invalidate();
}

int ColumnLayout::columnWidth() const
{
    if (columnWidth_ < 0) {
        int w = 0;
        for (const QLayoutItem* item : items_)
            if (!item->isEmpty())
                w = std::max(w, item->sizeHint().width());
        columnWidth_ = w;
    }
    return columnWidth_;
}

int ColumnLayout::columnsFor(int width) const
{
    const QMargins m = contentsMargins();
    const int room = width - m.left() - m.right();
    const int cw = columnWidth();
    int shown = 0;
    for (const QLayoutItem* item : items_)
        shown += item->isEmpty() ? 0 : 1;
    // Without shown items the upper bound of the clamp would be 0, below its lower bound, which
    // std::clamp does not allow.
    if (cw <= 0 || shown == 0)
        return 1;
    // n columns need n widths and n - 1 gaps, so adding one gap to the room makes a plain division
    // work: room 340, width 100 and gap 16 give 356 / 116 = 3, and three columns do take 332.
    // There are never more columns than shown items.
    return std::clamp((room + hSpacing_) / (cw + hSpacing_), 1, shown);
}

int ColumnLayout::heightForWidth(int width) const
{
    if (width != hfwWidth_) {
        hfwHeight_ = arrange(QRect(0, 0, width, 0), false);
        hfwWidth_ = width;
    }
    return hfwHeight_;
}

QSize ColumnLayout::minimumSize() const
{
    int w = 0, h = 0;
    for (const QLayoutItem* item : items_)
        if (!item->isEmpty()) {
            // Item minimums, not columnWidth(): a single column may be narrower than the widest
            // hint.
            w = std::max(w, item->minimumSize().width());
            h = std::max(h, item->minimumSize().height());
        }
    // The height of the tallest item only, as FlowLayout: heightForWidth tells the rest.
    const QMargins m = contentsMargins();
    return {w + m.left() + m.right(), h + m.top() + m.bottom()};
}

QSize ColumnLayout::sizeHint() const
{
    const QMargins m = contentsMargins();
    // This width holds exactly one column, so the hinted height is that of all shown items
    // stacked.
    const int w = columnWidth() + m.left() + m.right();
    return {w, heightForWidth(w)};
}

void ColumnLayout::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    arrange(rect, true);
}

int ColumnLayout::arrange(const QRect& rect, bool apply) const
{
    const QMargins m = contentsMargins();
    const QRect area = rect.adjusted(m.left(), m.top(), -m.right(), -m.bottom());
    std::vector<QLayoutItem*> shown;
    for (QLayoutItem* item : items_)
        if (!item->isEmpty())
            shown.push_back(item);
    // With no items perColumn would be 0, and the sum at the end would subtract a gap.
    if (shown.empty())
        return m.top() + m.bottom();
    const int columns = columnsFor(rect.width());
    // Rounded up, so that every item finds a place: 7 items in 3 columns make 3 per column, filled
    // 3, 3 and 1.
    const int perColumn = int((shown.size() + size_t(columns) - 1) / size_t(columns));
    const int cw = columns == 1 ? std::max(1, area.width()) : columnWidth();
    std::vector<int> rowHeights(size_t(perColumn), 0);
    std::vector<int> heights(shown.size());
    for (size_t i = 0; i < shown.size(); ++i) {
        QLayoutItem* item = shown[i];
        // With several columns the height is asked for the item's own preferred width, raised to
        // its minimum but held to the column; with one column it is asked for the full width.
        const int w = std::max(std::min(cw, item->sizeHint().width()), std::min(cw, item->minimumSize().width()));
        heights[i] = item->hasHeightForWidth() ? item->heightForWidth(columns == 1 ? cw : w) : item->sizeHint().height();
        // Items run down the columns, so those perColumn apart share a row: with 3 per column,
        // items 0, 3 and 6 set the height of row 0.
        int& row = rowHeights[i % size_t(perColumn)];
        row = std::max(row, heights[i]);
    }
    if (apply) {
        std::vector<int> rowTops(size_t(perColumn), area.top());
        // Each row starts below the one before it, which needs the row heights finished above.
        for (size_t r = 1; r < rowTops.size(); ++r)
            rowTops[r] = rowTops[r - 1] + rowHeights[r - 1] + vSpacing_;
        for (size_t i = 0; i < shown.size(); ++i) {
            // With 3 per column, item 4 stands in column 1, row 1.
            const int column = int(i) / perColumn;
            const int x = area.left() + column * (cw + hSpacing_);
            // Items get the full column width but keep their own height, at the top of the row.
            shown[i]->setGeometry(QRect(x, rowTops[i % size_t(perColumn)], cw, heights[i]));
        }
    }
    int total = 0;
    for (int h : rowHeights)
        total += h;
    // Gaps lie only between rows: heights 20, 30 and 20 with spacing 2 add up to 74.
    total += vSpacing_ * (perColumn - 1);
    return total + m.top() + m.bottom();
}
