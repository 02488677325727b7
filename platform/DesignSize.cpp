#include "platform/DesignSize.h"

#include <QAbstractItemView>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <algorithm>

namespace {

// What the contents' layout needs, at the font (and the style sheet) the control has.
QSize neededSize(QWidget* w)
{
    w->ensurePolished();
    return w->minimumSizeHint().expandedTo(QSize(0, 0));
}

}   // namespace

void SetDesignWidth(QWidget* w, int width)
{
    w->setFixedWidth(std::max(width, neededSize(w).width()));
}

void SetDesignSize(QWidget* w, const QSize& size)
{
    w->setFixedSize(size.expandedTo(neededSize(w)));
}

int ListWidthFor(const QAbstractItemView* view, const QString& widestRow)
{
    // A row as the list's delegate sizes it: its text and the style's margins around it.
    QStyleOptionViewItem opt;
    opt.initFrom(view);
    opt.font = view->font();
    opt.fontMetrics = view->fontMetrics();
    opt.text = widestRow;
    opt.features = QStyleOptionViewItem::HasDisplay;
    opt.textElideMode = Qt::ElideNone;
    const int row = view->style()->sizeFromContents(QStyle::CT_ItemViewItem, &opt, QSize(), view).width();
    const int bar = view->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, view);
    return row + bar + 2 * view->frameWidth();
}
