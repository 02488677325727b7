// The multi-column list box.
#include "platform/ColumnListWidget.h"

#include <QResizeEvent>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <algorithm>

// Counts below 1 become 1, so resizeEvent never divides by zero.
ColumnListWidget::ColumnListWidget(int columns, int rows, QWidget* parent)
    : QListWidget(parent), columns_(std::max(1, columns)), rows_(std::max(1, rows))
{
    setFlow(QListView::TopToBottom);
    setWrapping(true);
    setResizeMode(QListView::Adjust);
    setUniformItemSizes(true);
    // Sized for columns × rows items: no scroll bar takes room from the rows.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Ten rows of 19 pixels and a frame of 1 give 190 + 2 + 2 = 194; the 2 spare pixels are too
    // few for another row.
    setFixedHeight(rows_ * rowHeight() + 2 * frameWidth() + 2);
}

// The taller of a text line and a check box, plus 4 pixels: 15 and 13 give 19.
int ColumnListWidget::rowHeight() const
{
    QStyleOptionButton box;
    box.initFrom(this);
    const int indicator = style()->pixelMetric(QStyle::PM_IndicatorHeight, &box, this);
    return std::max(fontMetrics().height(), indicator) + 4;
}

int ColumnListWidget::widestItem() const
{
    QStyleOptionButton box;
    box.initFrom(this);
    // Starting from two digits gives an empty list a column width too.
    int text = fontMetrics().horizontalAdvance(QStringLiteral("00"));
    for (int i = 0; i < count(); ++i)
        text = std::max(text, fontMetrics().horizontalAdvance(item(i)->text()));
    return style()->pixelMetric(QStyle::PM_IndicatorWidth, &box, this) + text + 16;
}

QSize ColumnListWidget::minimumSizeHint() const
{
    return QSize(columns_ * widestItem() + 2 * frameWidth(), height());
}

QSize ColumnListWidget::sizeHint() const { return minimumSizeHint(); }

// The division rounds down: 305 pixels over 3 columns give cells of 101, 303 in all, so the last
// column still fits.
void ColumnListWidget::resizeEvent(QResizeEvent* e)
{
    // Each column takes an equal part of the width; a column holds `rows` items.
    setGridSize(QSize(std::max(1, viewport()->width() / columns_), rowHeight()));
    QListWidget::resizeEvent(e);
}
