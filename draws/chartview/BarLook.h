#pragma once
// The bar look of the "3D" check boxes (Qt Charts draws no 3D view): a bar shaded like a lit
// column (brush and pen of the bar set) when shaded, a flat colour with a black pen otherwise.
// The chart adds a drop shadow under the plot when shaded.
#include <QColor>

class QBarSet;

void ApplyBarLook(QBarSet* set, const QColor& colour, bool shaded);
