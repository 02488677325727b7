#pragma once
// A control or window fixed at the size its design gives it, grown where its contents need more at
// the font in use (a larger application font, a font set whose Arial is wider): its texts then
// stand whole instead of cut. At the usual font the design's size stands. Each is called once the
// control's contents are made (they are measured then). GUI thread; nothing here throws.
#include <QSize>

class QAbstractItemView;
class QString;
class QWidget;

// Fixed at `width` (or `size`), or at the least its contents' layout needs where that is more.
void SetDesignWidth(QWidget* w, int width);
void SetDesignSize(QWidget* w, const QSize& size);

// The width a list needs to show a row reading `widestRow` whole beside its vertical scroll bar.
int ListWidthFor(const QAbstractItemView* view, const QString& widestRow);
