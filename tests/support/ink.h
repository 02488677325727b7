#pragma once
// The ink of text painted on a light ground: the box of the pixels within an area of a picture
// that are darker than mid-grey (an empty box where there are none). textInkBox leaves out the
// rows inked all across the area: an underline, not a character's own ink.
#include <QImage>
#include <QRect>

inline bool isInk(QRgb pixel)
{
    return qGray(pixel) < 160;
}

inline QRect inkBox(const QImage& picture, const QRect& area)
{
    QRect ink;
    const QRect inside = area & picture.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            if (isInk(picture.pixel(x, y)))
                ink |= QRect(x, y, 1, 1);
    return ink;
}

inline QRect textInkBox(const QImage& picture, const QRect& area)
{
    QRect ink;
    const QRect inside = area & picture.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        int inked = 0;
        for (int x = inside.left(); x <= inside.right(); ++x)
            inked += isInk(picture.pixel(x, y)) ? 1 : 0;
        if (inked < inside.width())
            ink |= inkBox(picture, QRect(inside.left(), y, inside.width(), 1));
    }
    return ink;
}
