#include "platform/HtmlView.h"

#include "platform/CornerBrackets.h"
#include "platform/EnclosedNumbers.h"
#include "platform/OfflineHtml.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QTextObjectInterface>

#include <algorithm>
#include <vector>

namespace {

// A bracket or an enclosed number in the shown document: an object of this type whose format
// holds the character.
constexpr int kGlyphObject = QTextFormat::UserObject + 1;
constexpr int kGlyphProperty = QTextFormat::UserProperty + 1;

QChar glyphOf(const QTextFormat& format)
{
    const QString c = format.stringProperty(kGlyphProperty);
    return c.isEmpty() ? QChar() : c.front();
}

// Draws the objects: a bracket in the character's advance, a number in the advance it grows to,
// each its font's height above the baseline, so that the line keeps the height it has with the
// characters.
class TallGlyphs : public QObject, public QTextObjectInterface {
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)
public:
    using QObject::QObject;

    QSizeF intrinsicSize(QTextDocument*, int, const QTextFormat& format) override
    {
        const QFont font = format.toCharFormat().font();
        const QFontMetricsF metrics(font);
        const QChar c = glyphOf(format);
        return {IsEnclosedNumber(c) ? EnclosedNumberAdvance(font, c) : metrics.horizontalAdvance(c), metrics.ascent()};
    }

    // The object stands on the baseline: its box ends there.
    void drawObject(QPainter* painter, const QRectF& box, QTextDocument*, int, const QTextFormat& format) override
    {
        const QChar c = glyphOf(format);
        if (IsEnclosedNumber(c))
            DrawEnclosedNumber(*painter, format.toCharFormat().font(), box.bottomLeft(), c);
        else
            DrawCornerBracket(*painter, format.toCharFormat().font(), box.bottomLeft(), c);
    }
};

// Each character in [from, to) of the document that `swap` gives a replacement for (the character
// and its format) is replaced by it, in one edit.
template <typename Swap>
void replaceCharacters(QTextDocument* document, int from, int to, Swap swap)
{
    struct Change {
        int at;
        QChar c;
        QTextCharFormat format;
    };
    std::vector<Change> changes;
    for (QTextBlock block = document->findBlock(from); block.isValid() && block.position() < to; block = block.next())
        for (auto part = block.begin(); !part.atEnd(); ++part) {
            const QTextFragment fragment = part.fragment();
            const QString text = fragment.text();
            for (int i = 0; i < text.size(); ++i) {
                const int at = fragment.position() + i;
                QChar c = text[i];
                QTextCharFormat format = fragment.charFormat();
                if (at >= from && at < to && swap(c, format))
                    changes.push_back({at, c, format});
            }
        }
    if (changes.empty())
        return;
    QTextCursor cursor(document);
    cursor.beginEditBlock();
    for (const Change& change : changes) {
        cursor.setPosition(change.at);
        cursor.setPosition(change.at + 1, QTextCursor::KeepAnchor);
        cursor.insertText(QString(change.c), change.format);
    }
    cursor.endEditBlock();
}

// 『, 』 or an enclosed number as the object that draws it.
bool toObject(QChar& c, QTextCharFormat& format)
{
    if (!IsCornerBracket(c) && !IsEnclosedNumber(c))
        return false;
    format.setObjectType(kGlyphObject);
    format.setProperty(kGlyphProperty, QString(c));
    c = QChar::ObjectReplacementCharacter;
    return true;
}

// The object as the character it draws.
bool toCharacter(QChar& c, QTextCharFormat& format)
{
    if (c != QChar::ObjectReplacementCharacter || format.objectType() != kGlyphObject)
        return false;
    c = glyphOf(format);
    format.clearProperty(QTextFormat::ObjectType);
    format.clearProperty(kGlyphProperty);
    return true;
}

}   // namespace

HtmlView::HtmlView(QWidget* parent) : QTextBrowser(parent)
{
    setDocument(new OfflineDocument(this));
    setOpenLinks(false);
    setOpenExternalLinks(false);
    setSearchPaths({});

    QTextDocument* page = document();
    page->documentLayout()->registerHandler(kGlyphObject, new TallGlyphs(this));
    connect(page, &QTextDocument::contentsChange, this, [this](int from, int, int added) {
        if (replacing_)
            return;
        changedFrom_ = changedFrom_ < 0 ? from : std::min(changedFrom_, from);
        changedTo_ = std::max(changedTo_, from + added);
    });
    // Once the change is done (the document laid out again), its brackets become objects.
    connect(page, &QTextDocument::contentsChanged, this, [this] {
        if (replacing_ || changedFrom_ < 0)
            return;
        replacing_ = true;
        replaceCharacters(document(), changedFrom_, changedTo_, toObject);
        changedFrom_ = changedTo_ = -1;
        replacing_ = false;
    });
}

QVariant HtmlView::loadResource(int type, const QUrl&)
{
    return OfflineDocument::emptyResource(type);
}

QMimeData* HtmlView::createMimeDataFromSelection() const
{
    OfflineDocument copy;
    QTextCursor(&copy).insertFragment(textCursor().selection());
    replaceCharacters(&copy, 0, copy.characterCount(), toCharacter);
    const QTextDocumentFragment selection(&copy);
    auto* data = new QMimeData;
    data->setText(selection.toPlainText());
    data->setHtml(selection.toHtml());
    return data;
}

#include "HtmlView.moc"
