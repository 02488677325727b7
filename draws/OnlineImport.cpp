/*
 * Turns the downloaded draw-history page into plain lines and picks out the draws the local tables
 * lack. PageVisibleText decodes the bytes and, unless the page is plain text, has reduceHtml walk
 * the markup and feed a TextBuilder, which alone decides on spaces, tabs and line ends.
 * ReadDrawPage takes its parts from that text by line position, so changing where breaks are made
 * can shift the digest and the draw lines. NewDrawLines compares lines with the stored draws, and
 * DrawUpdateQuestion words them for the user.
 */
#include "draws/OnlineImport.h"

#include "draws/DrawFiles.h"

#include "platform/TextFile.h"

#include <QCryptographicHash>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QStringDecoder>

namespace {

// The name is returned in lower case because decodeBody compares it with lower-case literals.
QString charsetOf(const QByteArray& contentType, const QByteArray& body)
{
    static const QRegularExpression header(QStringLiteral("charset\\s*=\\s*[\"']?([A-Za-z0-9_\\-:.]+)"),
                                           QRegularExpression::CaseInsensitiveOption);
    // Latin-1 maps each byte to one character, so the pattern can search bytes whose real charset
    // is still unknown.
    auto m = header.match(QString::fromLatin1(contentType));
    if (m.hasMatch())
        return m.captured(1).toLower();
    // <meta charset="..."> or <meta http-equiv="Content-Type" content="text/html; charset=...">,
    // looked for in the first part of the page, where the head stands.
    static const QRegularExpression meta(QStringLiteral("<meta[^>]*charset\\s*=\\s*[\"']?([A-Za-z0-9_\\-:.]+)"),
                                         QRegularExpression::CaseInsensitiveOption);
    m = meta.match(QString::fromLatin1(body.left(4096)));
    if (m.hasMatch())
        return m.captured(1).toLower();
    return QStringLiteral("gbk");
}

QString decodeBody(const QByteArray& body, const QString& charset)
{
    if (charset == QLatin1String("utf-8") || charset == QLatin1String("utf8"))
        return QString::fromUtf8(body);
    if (charset == QLatin1String("iso-8859-1") || charset == QLatin1String("latin1") ||
        charset == QLatin1String("us-ascii") || charset == QLatin1String("ascii"))
        return QString::fromLatin1(body);
    if (auto encoding = QStringConverter::encodingForName(charset.toLatin1().constData())) {
        QStringDecoder decoder(*encoding);
        return decoder.decode(body);
    }
    // gbk, gb2312, gb18030, cp936 and anything unknown: GBK.
    return fromGbk(body);
}

// Takes the text between '&' and ';': "#x41" and "#65" both give "A". A null string means unknown,
// and reduceHtml then keeps the '&' as ordinary text.
QString decodeEntity(const QString& name)
{
    if (name.startsWith(QLatin1Char('#'))) {
        bool ok = false;
        const uint code = name.startsWith(QLatin1String("#x"), Qt::CaseInsensitive) ? name.mid(2).toUInt(&ok, 16)
                                                                                    : name.mid(1).toUInt(&ok, 10);
        if (!ok || code == 0 || code > 0x10FFFF)
            return QString();
        // A no-break space becomes a plain one, as the named form does, because trimLineEnd
        // removes only plain blanks and tabs.
        if (code == 0xA0)
            return QStringLiteral(" ");
        return QString::fromUcs4(reinterpret_cast<const char32_t*>(&code), 1);
    }
    static const QHash<QString, QString> named = {
        {QStringLiteral("nbsp"), QStringLiteral(" ")}, {QStringLiteral("lt"), QStringLiteral("<")},
        {QStringLiteral("gt"), QStringLiteral(">")},   {QStringLiteral("amp"), QStringLiteral("&")},
        {QStringLiteral("quot"), QStringLiteral("\"")}, {QStringLiteral("apos"), QStringLiteral("'")},
        {QStringLiteral("copy"), QStringLiteral("©")}, {QStringLiteral("middot"), QStringLiteral("·")},
    };
    return named.value(name.toLower());
}

// These tags break the line at both their start and their end. br, td and th are absent because
// reduceHtml handles them before asking here.
bool isBlockTag(const QString& tag)
{
    static const QSet<QString> blocks = {
        QStringLiteral("p"),       QStringLiteral("div"),    QStringLiteral("tr"),       QStringLiteral("li"),
        QStringLiteral("ul"),      QStringLiteral("ol"),     QStringLiteral("dl"),       QStringLiteral("dt"),
        QStringLiteral("dd"),      QStringLiteral("h1"),     QStringLiteral("h2"),       QStringLiteral("h3"),
        QStringLiteral("h4"),      QStringLiteral("h5"),     QStringLiteral("h6"),       QStringLiteral("table"),
        QStringLiteral("tbody"),   QStringLiteral("thead"),  QStringLiteral("tfoot"),    QStringLiteral("caption"),
        QStringLiteral("pre"),     QStringLiteral("blockquote"), QStringLiteral("form"), QStringLiteral("hr"),
        QStringLiteral("address"), QStringLiteral("center"), QStringLiteral("section"),  QStringLiteral("article"),
        QStringLiteral("header"),  QStringLiteral("footer"), QStringLiteral("nav"),      QStringLiteral("fieldset"),
        QStringLiteral("body"),    QStringLiteral("html"),   QStringLiteral("main"),     QStringLiteral("aside"),
    };
    return blocks.contains(tag);
}

// Builds the visible text line by line.
class TextBuilder {
public:
    // Outside pre, white space is only noted in space_ and written as one blank before the next
    // visible character, so it vanishes at line ends. The flag outlives the call: "1 " followed by
    // "2" from an inline tag still gives "1 2".
    void text(QStringView chunk, bool pre)
    {
        for (QChar c : chunk) {
            if (pre) {
                if (c == QLatin1Char('\r'))
                    continue;
                if (c == QLatin1Char('\n')) {
                    hardBreak();
                    continue;
                }
                out_ += c;
                continue;
            }
            if (c.isSpace()) {
                space_ = true;
                continue;
            }
            if (space_ && !atLineStart())
                out_ += QLatin1Char(' ');
            space_ = false;
            out_ += c;
        }
    }
    // Adds a line end even to an empty line, so two br tags in a row leave a blank line.
    void hardBreak()
    {
        trimLineEnd();
        out_ += QLatin1Char('\n');
        space_ = false;
    }
    // Breaks only a line that already has text, so one row closing and the next opening give a
    // single line end.
    void softBreak()
    {
        if (!atLineStart())
            hardBreak();
        space_ = false;
    }
    // A row's first cell gets no tab because its line is still empty. Trimming first also removes
    // the tab left by an empty cell, so the cells 1, empty, 2 become 1, one tab, 2: column
    // positions are not kept.
    void cell()
    {
        if (!atLineStart()) {
            trimLineEnd();
            out_ += QLatin1Char('\t');
        }
        space_ = false;
    }
    QString result()
    {
        trimLineEnd();
        while (out_.endsWith(QLatin1Char('\n'))) {
            out_.chop(1);
            trimLineEnd();
        }
        return out_;
    }

private:
    bool atLineStart() const { return out_.isEmpty() || out_.endsWith(QLatin1Char('\n')); }
    void trimLineEnd()
    {
        while (out_.endsWith(QLatin1Char(' ')) || out_.endsWith(QLatin1Char('\t')))
            out_.chop(1);
    }
    QString out_;
    bool space_ = false;
};

// A single forward pass gathers text in pending until a tag comes. flush must run before the tag
// is acted on, so that the text gets the pre state and the line it belongs to. A row with cells 1
// and 2 gives 1, a tab, 2 and a line end.
QString reduceHtml(const QString& html)
{
    TextBuilder b;
    int pre = 0;
    QString pending;   // text between tags, entities decoded
    auto flush = [&] {
        b.text(pending, pre > 0);
        pending.clear();
    };
    const int n = html.size();
    int i = 0;
    while (i < n) {
        const QChar c = html.at(i);
        if (c == QLatin1Char('&')) {
            // An entity is at most nine characters before its ';': look no further (a page full
            // of '&' and no ';' would otherwise be searched to its end for every '&').
            const qsizetype reach = QStringView(html).mid(i + 1, 10).indexOf(QLatin1Char(';'));
            const int semi = reach < 0 ? -1 : i + 1 + int(reach);
            // For "&nbsp;" at i = 0, reach is 4, semi is 5 and the name is the four letters
            // between; "&;" has no name and stays text.
            if (semi > i + 1 && semi - i <= 10) {
                const QString name = html.mid(i + 1, semi - i - 1);
                const QString value = decodeEntity(name);
                if (!value.isNull() && (!value.isEmpty() || name.startsWith(QLatin1Char('#')))) {
                    // Decoded text is not scanned again, so "&lt;" shows a '<' that cannot open a
                    // tag.
                    pending += value;
                    i = semi + 1;
                    continue;
                }
            }
            pending += c;
            ++i;
            continue;
        }
        // A '<' opens markup only before a letter, '/' or '!', so "3 < 5" stays text.
        if (c != QLatin1Char('<') || i + 1 >= n ||
            !(html.at(i + 1).isLetter() || html.at(i + 1) == QLatin1Char('/') || html.at(i + 1) == QLatin1Char('!'))) {
            pending += c;
            ++i;
            continue;
        }
        flush();
        // Comments go before the search for '>' because they may contain tags themselves. One
        // without an end drops the rest of the page.
        if (html.mid(i, 4) == QLatin1String("<!--")) {
            const int end = html.indexOf(QLatin1String("-->"), i + 4);
            i = end < 0 ? n : end + 3;
            continue;
        }
        const int close = html.indexOf(QLatin1Char('>'), i + 1);
        if (close < 0)
            break;
        const QString inner = html.mid(i + 1, close - i - 1);
        i = close + 1;
        const bool ending = inner.startsWith(QLatin1Char('/'));
        int s = ending ? 1 : 0;
        int e = s;
        while (e < inner.size() && (inner.at(e).isLetterOrNumber()))
            ++e;
        const QString tag = inner.mid(s, e - s).toLower();
        if (tag.isEmpty())
            continue;   // <!DOCTYPE ...> and the like
        // The content is jumped over unparsed, since a '<' inside a script could otherwise read as
        // a tag. With no end tag, the rest of the page is dropped.
        if (!ending && (tag == QLatin1String("script") || tag == QLatin1String("style") ||
                        tag == QLatin1String("head") || tag == QLatin1String("title") ||
                        tag == QLatin1String("noscript") || tag == QLatin1String("template"))) {
            if (inner.endsWith(QLatin1Char('/')))
                continue;
            const int end = html.indexOf(QStringLiteral("</") + tag, i, Qt::CaseInsensitive);
            if (end < 0) {
                i = n;
                break;
            }
            const int gt = html.indexOf(QLatin1Char('>'), end);
            i = gt < 0 ? n : gt + 1;
            continue;
        }
        if (tag == QLatin1String("br")) {
            b.hardBreak();
        } else if (tag == QLatin1String("td") || tag == QLatin1String("th")) {
            if (!ending)
                b.cell();
        } else if (isBlockTag(tag)) {
            b.softBreak();
            // pre counts nesting depth; the floor of 0 keeps a stray end tag from cancelling the
            // next start tag.
            if (tag == QLatin1String("pre"))
                pre = ending ? std::max(0, pre - 1) : pre + 1;
        }
    }
    flush();
    return b.result();
}

} // namespace

QString PageVisibleText(const QByteArray& body, const QByteArray& contentType)
{
    const QString text = decodeBody(body, charsetOf(contentType, body));
    // A prefix test lets parameters such as a charset follow the type.
    if (contentType.trimmed().toLower().startsWith("text/plain"))
        return text;
    return reduceHtml(text);
}

DrawPage ReadDrawPage(const QString& visibleText)
{
    DrawPage page;
    const QStringList lines = splitLines(visibleText);
    // The line count is tested before lines.at(1) is read; the marker is looked for in the whole
    // text.
    if (lines.size() <= 3 || !visibleText.contains(QLatin1String("chck=")))
        return page;
    page.isDrawPage = true;
    // The cut is by position: " chck=ab12 " gives "ab12".
    page.digest = lines.at(1).trimmed().mid(5).trimmed();
    page.drawLines = lines.mid(3);
    return page;
}

QString FileDigestHex(const QString& fileName)
{
    QCryptographicHash hash(QCryptographicHash::Md5);
    QFile f(fileName);
    if (f.open(QIODevice::ReadOnly))
        hash.addData(&f);
    return QString::fromLatin1(hash.result().toHex());
}

QStringList NewDrawLines(const QStringList& lines, const DrawTables& tables)
{
    // Whole line texts are compared, not issue numbers, so a stored draw with one number changed
    // counts as new. Matching relies on DrawLineText writing a draw exactly as the page does.
    QSet<QString> stored;
    stored.reserve(tables.drawCount());
    for (const BallRow& row : tables.Balls)
        stored.insert(DrawLineText(row));
    QStringList result;
    for (const QString& line : lines) {
        const QString t = line.trimmed();
        // Trimming serves only the comparison: the line is returned as it came, and a line given
        // twice is returned twice.
        if (!t.isEmpty() && !stored.contains(t))
            result << line;
    }
    return result;
}

QString DrawUpdateQuestion(const QStringList& lines)
{
    QString text = QStringLiteral("检测到以下号码更新：\n\n");
    if (lines.size() > 10)
        text += lines.mid(0, 10).join(QLatin1Char('\n')) + QStringLiteral("\n………………");
    else
        text += lines.join(QLatin1Char('\n'));
    return text;
}
