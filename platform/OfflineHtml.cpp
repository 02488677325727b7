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
    QString shown = text.toHtmlEscaped();
    // A line break as a text file has it (CR LF, LF or a lone CR) is one line break.
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    // The parser drops a line break that opens or ends a preformatted paragraph (as HTML does
    // after <pre>); one more keeps the one written.
    if (shown.startsWith(QLatin1Char('\n')))
        shown.prepend(QLatin1Char('\n'));
    if (shown.endsWith(QLatin1Char('\n')))
        shown.append(QLatin1Char('\n'));
    return QStringLiteral("<p style=\"white-space:pre\">") + shown + QStringLiteral("</p>");
}
