// Draws the shipped ball pictures: balls/r1..r33.bmp, balls/b1..b16.bmp (a red or blue
// ball with its number in white) and the plain balls/red.bmp and balls/blue.bmp, as the windows
// draw them (platform/Pictures.h) at 32 x 32.
// Usage: gen_ball_pictures <folder>
#include "platform/Pictures.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <cstdio>

namespace {

const int kSize = 32;

bool save(const QImage& img, const QString& path)
{
    if (!img.save(path, "BMP")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: gen_ball_pictures <folder>\n");
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(dir.path()))
        return 1;
    for (int n = 1; n <= 33; ++n)
        if (!save(DrawBallImage(BallColour::Red, n, kSize), dir.filePath(QString("r%1.bmp").arg(n))))
            return 1;
    for (int n = 1; n <= 16; ++n)
        if (!save(DrawBallImage(BallColour::Blue, n, kSize), dir.filePath(QString("b%1.bmp").arg(n))))
            return 1;
    if (!save(DrawBallImage(BallColour::Red, 0, kSize), dir.filePath("red.bmp"))
        || !save(DrawBallImage(BallColour::Blue, 0, kSize), dir.filePath("blue.bmp")))
        return 1;
    return 0;
}
