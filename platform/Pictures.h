#pragma once
// Pictures the program reads at start without waking Qt's image-format plug-ins. A picture read
// by file name alone, or a file icon added to a QIcon, makes Qt load every image-format plug-in
// it has (GIF, ICO, JPEG and their libraries) to ask each whether it knows the file, though the
// formats read here are Qt's own. GUI thread for the pixmaps; nothing here throws.
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QString>
#include <functional>

class QWidget;

// The BMP file at `path` (the balls' pictures); a null pixmap when it is missing or not a BMP.
QPixmap ReadBmpPicture(const QString& path);
// The same picture as an image, on any thread (a pixmap is made from it on the GUI thread).
QImage ReadBmpImage(const QString& path);

// An icon that `make` makes the first time the icon is drawn, measured or asked for its sizes,
// and not before (an icon of a button most starts never show). `make` runs once for the icon
// and its copies.
QIcon DeferredIcon(std::function<QIcon()> make);

// The balls' pictures as the windows show them: a red or blue ball with its number in white (none
// on the plain ball, number 0), drawn for a square of `side` pixels at `pixelRatio` device pixels
// per pixel, so that it stays sharp at any size and scale. The pictures the program folder ships
// (balls/r1.bmp … r33.bmp, b1.bmp … b16.bmp, red.bmp, blue.bmp) are this drawing at 32 pixels and
// ratio 1 (data/gen_ball_pictures.cpp), for whatever else reads them. Any thread.
enum class BallColour { Red, Blue };
QImage DrawBallImage(BallColour colour, int number, int side, qreal pixelRatio = 1.0);
// The same ball for a label of `side` pixels in `shownOn`, at its window's device pixel ratio.
// GUI thread.
QPixmap BallPixmap(BallColour colour, int number, int side, const QWidget& shownOn);
