#pragma once
// The look of the program's windows: Qt's own style with the program's hint pause, and what it
// draws rarely made when first drawn. The entry sets it once, right after the application object
// exists. GUI thread; nothing here throws.
class QStyle;

// A new style over Qt's default one, for QApplication::setStyle (which takes it):
// - hints appear after the pointer has rested 5 seconds on a control;
// - the icon of a menu bar's or tool bar's extension button (shown only when the bar is too narrow
//   for its items) is read when first drawn: read at start, as Qt reads it, its pictures wake
//   every image-format plug-in Qt has (platform/Pictures.h).
QStyle* NewAppStyle();
