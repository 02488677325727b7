#include "platform/HtmlView.h"

#include <QImage>
#include <QTextDocument>

HtmlView::HtmlView(QWidget* parent) : QTextBrowser(parent)
{
    setOpenLinks(false);
    setOpenExternalLinks(false);
    setSearchPaths({});
}

QVariant HtmlView::loadResource(int type, const QUrl&)
{
    // A value that is not null, so the document does not try the file itself; for an image a
    // picture, so the image handler does not load the name as a file either.
    if (type == QTextDocument::ImageResource) {
        static const QImage none = [] {
            QImage i(1, 1, QImage::Format_ARGB32);
            i.fill(Qt::transparent);
            return i;
        }();
        return none;
    }
    return QByteArray("");
}
