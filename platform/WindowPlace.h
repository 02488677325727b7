#pragma once
// Where a secondary window opens: centred on the window that owns it (the main window), or where
// its caller puts it, and always wholly on the screen that owner stands on, its frame (title bar
// and borders) included. A window not shown yet has no frame of its own; the owner's frame
// stands in for it, as the window manager gives both the same decoration.
// Windows call these before show(); nothing here keeps a window in place afterwards.
#include <QMargins>
#include <QPoint>
#include <QRect>

class QWidget;

// The frame position that puts a frame of `frameSize` wholly inside `area`: `wanted` when it fits,
// else the nearest position that does (the top-left corner of `area` when the frame is larger).
QPoint PositionInside(const QRect& area, const QPoint& wanted, const QSize& frameSize);

// The decoration around `w`'s client area: its own when shown, else its owner's (none offscreen).
QMargins FrameMargins(const QWidget* w);

// The part of the screen windows may cover (no panels or docks) on which `w` or its owner stands.
QRect AvailableArea(const QWidget* w);

// Moves the not yet shown top-level window `w` so that its frame is centred on `owner`'s frame
// (on the screen when there is no owner), then into the screen.
void CentreOnOwner(QWidget* w, const QWidget* owner);

// Moves the frame of `w` to `framePos`, or as near as keeps it wholly on the screen. A window taller
// or wider than the screen is first made to fit (within its minimum size).
void PlaceOnScreen(QWidget* w, const QPoint& framePos);
