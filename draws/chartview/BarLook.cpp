/*
 * Sets brush and pen together, so switching between shaded and flat leaves nothing of the earlier
 * look behind.
 */
#include "draws/chartview/BarLook.h"

#include <QBarSet>
#include <QLinearGradient>
#include <QPen>

void ApplyBarLook(QBarSet* set, const QColor& colour, bool shaded)
{
    if (shaded) {
        QLinearGradient g(0, 0, 1, 0);
        // Gradient positions are fractions of the bar's own box, whatever its size.
        g.setCoordinateMode(QGradient::ObjectBoundingMode);
        g.setColorAt(0.0, colour.darker(150));
        g.setColorAt(0.4, colour.lighter(140));
        g.setColorAt(1.0, colour.darker(170));
        set->setBrush(QBrush(g));
        set->setPen(QPen(colour.darker(200), 1));
    } else {
        set->setBrush(colour);
        set->setPen(QPen(Qt::black, 1));
    }
}
