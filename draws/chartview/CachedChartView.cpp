#include "draws/chartview/CachedChartView.h"

#include <QEvent>
#include <QGraphicsScene>
#include <QPaintEvent>
#include <QPainter>

CachedChartView::CachedChartView(QChart* chart, QWidget* parent) : QChartView(chart, parent)
{
    // Every change of an item of the chart reaches the scene's changed signal (an empty region
    // changed nothing).
    connect(scene(), &QGraphicsScene::changed, this, [this](const QList<QRectF>& region) {
        if (!region.isEmpty())
            stale_ = true;
    });
}

void CachedChartView::drawPicture()
{
    QWidget* port = viewport();
    const qreal ratio = port->devicePixelRatioF();
    picture_ = QPixmap(port->size() * ratio);
    picture_.setDevicePixelRatio(ratio);
    // What the view draws: its viewport's own background, then the scene over the part in
    // sight, with the view's render hints.
    picture_.fill(port->palette().color(port->backgroundRole()));
    QPainter p(&picture_);
    p.setRenderHints(renderHints());
    const QRectF target(QPointF(0, 0), QSizeF(port->size()));
    scene()->render(&p, target, QRectF(mapToScene(QPoint(0, 0)), target.size()), Qt::IgnoreAspectRatio);
    stale_ = false;
    ++drawings_;
}

void CachedChartView::paintEvent(QPaintEvent*)
{
    QWidget* port = viewport();
    const qreal ratio = port->devicePixelRatioF();
    if (stale_ || picture_.size() != port->size() * ratio || picture_.devicePixelRatio() != ratio)
        drawPicture();
    QPainter p(port);   // clipped to the region to paint
    p.drawPixmap(0, 0, picture_);
}

bool CachedChartView::viewportEvent(QEvent* e)
{
    // Shown or hidden with its page, the chart's scene is not activated or deactivated: that
    // only redraws every item of the chart (drawn alike either way) and would spoil the picture.
    // The window's own activation still reaches the scene.
    if (e->type() == QEvent::Show || e->type() == QEvent::Hide)
        return QAbstractScrollArea::viewportEvent(e);
    return QChartView::viewportEvent(e);
}

void CachedChartView::resizeEvent(QResizeEvent* e)
{
    QChartView::resizeEvent(e);
    stale_ = true;
}

void CachedChartView::changeEvent(QEvent* e)
{
    QChartView::changeEvent(e);
    if (e->type() == QEvent::PaletteChange || e->type() == QEvent::StyleChange || e->type() == QEvent::FontChange)
        stale_ = true;
}
