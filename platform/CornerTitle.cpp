// The corner title of a table view.
#include "platform/CornerTitle.h"

#include <QAbstractButton>
#include <QEvent>
#include <QHeaderView>
#include <QStyleOptionHeader>
#include <QStylePainter>
#include <QTableView>

#include <algorithm>

namespace {

// Paints the corner button as one header section holding the title.
class CornerPainter : public QObject {
public:
    CornerPainter(QAbstractButton* corner, const QString& title) : QObject(corner), title_(title) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Paint)
            return false;
        auto* corner = static_cast<QAbstractButton*>(watched);
        QStyleOptionHeader opt;
        opt.initFrom(corner);
        // A title, drawn as the view's headers are: greyed with the view, not because the corner
        // takes no clicks.
        const QWidget* view = corner->parentWidget();
        opt.palette = view->palette();
        if (view->isEnabled())
            opt.state |= QStyle::State_Enabled;
        else
            opt.state &= ~QStyle::State_Enabled;
        opt.rect = corner->rect();
        opt.position = QStyleOptionHeader::OnlyOneSection;
        opt.text = title_;
        opt.textAlignment = Qt::AlignCenter;
        QStylePainter painter(corner);
        painter.drawControl(QStyle::CE_Header, opt);
        return true;
    }

private:
    QString title_;
};

}   // namespace

void SetCornerTitle(QTableView* view, const QString& title)
{
    view->setCornerButtonEnabled(false);
    // The column of row numbers is at least as wide as the title.
    QHeaderView* rows = view->verticalHeader();
    const int margin = rows->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, rows);
    rows->setMinimumWidth(std::max(rows->minimumWidth(), rows->fontMetrics().horizontalAdvance(title) + 2 * margin + 4));
    for (QAbstractButton* corner : view->findChildren<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly)) {
        corner->installEventFilter(new CornerPainter(corner, title));
        corner->setToolTip(QString());
        corner->update();
    }
}
