/*
 * Reads BMP pictures, delays the making of icons and draws numbered balls. A deferred icon is a
 * QIcon around an engine that passes drawing and size requests on to a real icon, made at the
 * first of them; clones of the engine share one record and so that icon. The balls are painted
 * into a QImage, which becomes a pixmap only for a given widget.
 */
#include "platform/Pictures.h"

#include <QFont>
#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <QRadialGradient>
#include <QWidget>
#include <QtMath>
#include <memory>
#include <optional>

namespace {

// The icon made on first use, shared by the engine and its clones.
struct DeferredIconData {
    std::function<QIcon()> make;
    // Empty until made; a null icon from make still counts as made, so make does not run again.
    std::optional<QIcon> icon;

    const QIcon& get()
    {
        if (!icon) {
            icon = make ? make() : QIcon();
            make = nullptr;
        }
        return *icon;
    }
};

class DeferredIconEngine : public QIconEngine {
public:
    explicit DeferredIconEngine(std::shared_ptr<DeferredIconData> data) : data_(std::move(data)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        data_->get().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return data_->get().actualSize(size, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return data_->get().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        return data_->get().pixmap(size, scale, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return data_->get().availableSizes(mode, state);
    }
    QString iconName() override { return data_->get().name(); }
    // Only the real icon knows whether it is null, so this question makes it too.
    bool isNull() override { return data_->get().isNull(); }
    QString key() const override { return QStringLiteral("DeferredIconEngine"); }
    QIconEngine* clone() const override { return new DeferredIconEngine(data_); }

private:
    std::shared_ptr<DeferredIconData> data_;
};

} // namespace

QImage ReadBmpImage(const QString& path)
{
    QImageReader reader(path, "bmp");
    // Keeps the reader to the format named above; content of another kind gives a null image.
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

QPixmap ReadBmpPicture(const QString& path)
{
    return QPixmap::fromImage(ReadBmpImage(path));
}

QIcon DeferredIcon(std::function<QIcon()> make)
{
    auto data = std::make_shared<DeferredIconData>();
    data->make = std::move(make);
    return QIcon(new DeferredIconEngine(std::move(data)));
}

QImage DrawBallImage(BallColour colour, int number, int side, qreal pixelRatio)
{
    const QColor base = colour == BallColour::Red ? QColor(0xD0, 0x10, 0x10) : QColor(0x10, 0x40, 0xD0);
    // Rounded up so that a fractional ratio does not cut the edge: side 33 at 1.25 is 41.25, so 42
    // pixels.
    const int pixels = qCeil(side * pixelRatio);
    QImage img(pixels, pixels, QImage::Format_RGB32);
    img.setDevicePixelRatio(pixelRatio);   // the painter draws in the ball's own pixels
    // A new image is uninitialised and this format has no alpha, so the corners around the ball
    // need a colour.
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient g(QPointF(side * 0.35, side * 0.3), side * 0.7);
    g.setColorAt(0.0, base.lighter(170));
    g.setColorAt(0.5, base);
    g.setColorAt(1.0, base.darker(160));
    p.setBrush(g);
    p.setPen(Qt::NoPen);
    // One pixel stays free on each side for the smoothed edge: side 32 gives a circle from 1 to
    // 31.
    p.drawEllipse(QRectF(1, 1, side - 2, side - 2));
    if (number > 0) {
        QFont f(QStringLiteral("DejaVu Sans"));
        // Grows with the ball: 15 pixels at side 32, 9.375 and so 9 at side 20.
        f.setPixelSize(qRound(15.0 * side / 32));
        f.setBold(true);
        p.setFont(f);
        p.setPen(Qt::white);
        p.drawText(QRect(0, 0, side, side), Qt::AlignCenter, QStringLiteral("%1").arg(number, 2, 10, QLatin1Char('0')));
    }
    p.end();
    return img;
}

QPixmap BallPixmap(BallColour colour, int number, int side, const QWidget& shownOn)
{
    return QPixmap::fromImage(DrawBallImage(colour, number, side, shownOn.devicePixelRatioF()));
}
