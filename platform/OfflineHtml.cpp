#include "platform/OfflineHtml.h"

#include <QImage>

QVariant OfflineDocument::emptyResource(int type)
{
    if (type == QTextDocument::ImageResource) {
        static const QImage none = [] {
            QImage image(1, 1, QImage::Format_ARGB32);
            image.fill(Qt::transparent);
            return image;
        }();
        return none;
    }
    return QByteArray("");
}

QVariant OfflineDocument::loadResource(int type, const QUrl&)
{
    return emptyResource(type);
}

QString HtmlVisibleText(const QString& html)
{
    OfflineDocument document;
    document.setHtml(html);
    QString text = document.toPlainText();
    text.replace(QChar::LineSeparator, QLatin1Char('\n'));
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    text.replace(QChar::Nbsp, QLatin1Char(' '));
    return text;
}

QString PlainToolTip(const QString& text)
{
    // Rich text whose characters are all escaped: Qt takes it as HTML and shows the text.
    if (text.isEmpty())
        return {};
    return QStringLiteral("<p style=\"white-space:pre\">") + text.toHtmlEscaped() + QStringLiteral("</p>");
}
