#include "platform/Pictures.h"

#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <memory>
#include <optional>

namespace {

// The icon made on first use, shared by the engine and its clones.
struct DeferredIconData {
    std::function<QIcon()> make;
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
