#include "app/LazySheet.h"

#include "platform/AppError.h"

#include <QEvent>
#include <QLayout>
#include <QWidget>

LazySheet::LazySheet(QWidget* sheet, std::function<void()> build)
    : QObject(sheet), sheet_(sheet), build_(std::move(build))
{
    sheet_->installEventFilter(this);
}

void LazySheet::ensure()
{
    if (built_)
        return;
    built_ = true;
    sheet_->removeEventFilter(this);
    build_();
    if (!sheet_->isVisible())
        return;   // the sheet's own showing shows them later
    // The sheet is being shown (its children were shown before it): the new contents are laid
    // out in it (they follow its size from now on) and shown now, within its own showing.
    if (QLayout* l = sheet_->layout())
        l->activate();
    for (QWidget* w : sheet_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!w->isWindow() && !w->testAttribute(Qt::WA_WState_ExplicitShowHide))
            w->show();
}

bool LazySheet::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == sheet_ && e->type() == QEvent::Show && !built_)
        guarded([this] { ensure(); });
    return false;
}
