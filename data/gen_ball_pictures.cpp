// Draws the shipped ball pictures: balls/r1..r33.bmp, balls/b1..b16.bmp (a red or blue
// ball with its number in white) and the plain balls/red.bmp and balls/blue.bmp.
// Usage: gen_ball_pictures <folder>
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRadialGradient>
#include <cstdio>

namespace {

const int kSize = 32;

QImage drawBall(const QColor& base, const QString& number)
{
    QImage img(kSize, kSize, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient g(QPointF(kSize * 0.35, kSize * 0.3), kSize * 0.7);
    g.setColorAt(0.0, base.lighter(170));
    g.setColorAt(0.5, base);
    g.setColorAt(1.0, base.darker(160));
    p.setBrush(g);
    p.setPen(Qt::NoPen);
    p.drawEllipse(QRectF(1, 1, kSize - 2, kSize - 2));
    if (!number.isEmpty()) {
        QFont f(QStringLiteral("DejaVu Sans"));
        f.setPixelSize(15);
        f.setBold(true);
        p.setFont(f);
        p.setPen(Qt::white);
        p.drawText(QRect(0, 0, kSize, kSize), Qt::AlignCenter, number);
    }
    p.end();
    return img;
}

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
    const QColor red(0xD0, 0x10, 0x10), blue(0x10, 0x40, 0xD0);
    for (int n = 1; n <= 33; ++n)
        if (!save(drawBall(red, QString("%1").arg(n, 2, 10, QChar('0'))), dir.filePath(QString("r%1.bmp").arg(n))))
            return 1;
    for (int n = 1; n <= 16; ++n)
        if (!save(drawBall(blue, QString("%1").arg(n, 2, 10, QChar('0'))), dir.filePath(QString("b%1.bmp").arg(n))))
            return 1;
    if (!save(drawBall(red, QString()), dir.filePath("red.bmp")) || !save(drawBall(blue, QString()), dir.filePath("blue.bmp")))
        return 1;
    return 0;
}
