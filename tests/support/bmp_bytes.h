#pragma once
// A picture as the bytes of a 24-bit BMP file, made by hand: saving through Qt's image writer
// loads Qt's image-format plug-ins, which tests of a start that must not load them cannot have.
#include <QByteArray>
#include <QImage>

inline QByteArray BmpBytes(const QImage& image)
{
    const QImage img = image.convertToFormat(QImage::Format_RGB32);
    const int rowBytes = (img.width() * 3 + 3) / 4 * 4;
    const int size = 54 + rowBytes * img.height();
    QByteArray b(size, '\0');
    auto put = [&b](int at, quint32 v, int n) {
        for (int i = 0; i < n; ++i)
            b[at + i] = char((v >> (8 * i)) & 0xFF);
    };
    b[0] = 'B';
    b[1] = 'M';
    put(2, quint32(size), 4);
    put(10, 54, 4);   // where the rows start
    put(14, 40, 4);   // BITMAPINFOHEADER
    put(18, quint32(img.width()), 4);
    put(22, quint32(img.height()), 4);
    put(26, 1, 2);
    put(28, 24, 2);
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            const QRgb c = img.pixel(x, img.height() - 1 - y);   // the bottom row first
            const int at = 54 + y * rowBytes + x * 3;
            b[at] = char(qBlue(c));
            b[at + 1] = char(qGreen(c));
            b[at + 2] = char(qRed(c));
        }
    }
    return b;
}
