// A page control that measures its captions once per batch of pages.
#include "platform/PageControl.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTabBar>

namespace {

// The bar of a PageControl: its tabs take no room while a batch stands.
class BatchTabBar : public QTabBar {
public:
    explicit BatchTabBar(QWidget* parent) : QTabBar(parent) {}
    bool holding = false;

protected:
    QSize tabSizeHint(int index) const override { return holding ? QSize(0, 0) : QTabBar::tabSizeHint(index); }
    QSize minimumTabSizeHint(int index) const override
    {
        return holding ? QSize(0, 0) : QTabBar::minimumTabSizeHint(index);
    }
};

}   // namespace

PageControl::PageControl(QWidget* parent) : QTabWidget(parent)
{
    // As the page control's own bar is made.
    auto* bar = new BatchTabBar(this);
    bar->setObjectName(QStringLiteral("qt_tabwidget_tabbar"));
    bar->setDrawBase(false);
    setTabBar(bar);
}

void PageControl::beginBatch()
{
    static_cast<BatchTabBar*>(tabBar())->holding = true;
}

void PageControl::endBatch()
{
    auto* bar = static_cast<BatchTabBar*>(tabBar());
    if (!bar->holding)
        return;
    bar->holding = false;
    // The bar's answer to a font change: the sizes it holds are dropped and it is laid out
    // again when next asked (now, if it is on the screen).
    QEvent changed(QEvent::FontChange);
    QCoreApplication::sendEvent(bar, &changed);
    updateGeometry();
}
