#include "platform/EnclosedNumbers.h"

#include "platform/CornerBrackets.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QStyleOptionToolButton>
#include <QStylePainter>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// A Han character, for the height of a button of Han characters.
const QString kHan = QStringLiteral("国");

// The number's glyph as drawn here: its outline on a baseline at 0 with its cell starting at 0,
// and the factor it was scaled by (1 where the font's own glyph already has the height).
struct TallNumber {
    QPainterPath outline;
    qreal scale = 1;
};

TallNumber tallNumber(const QFont& font, QChar c)
{
    auto [glyph, body] = OutlineBesideHan(font, c);
    TallNumber tall;
    tall.outline = std::move(glyph);
    const QRectF own = tall.outline.boundingRect();
    if (own.isEmpty() || body.isEmpty() || qFuzzyCompare(own.height(), body.height()))
        return tall;
    // Scaled evenly from the cell's left end, its top moved to the Han characters' top.
    tall.scale = body.height() / own.height();
    for (int i = 0; i < tall.outline.elementCount(); ++i) {
        const QPainterPath::Element point = tall.outline.elementAt(i);
        tall.outline.setElementPositionAt(i, point.x * tall.scale, body.top() + (point.y - own.top()) * tall.scale);
    }
    return tall;
}

}   // namespace

bool IsEnclosedNumber(QChar c)
{
    return c.unicode() >= 0x2460 && c.unicode() <= 0x2487;   // ① … ⑳, ⑴ … ⒇
}

qreal EnclosedNumberAdvance(const QFont& font, QChar c)
{
    return QFontMetricsF(font).horizontalAdvance(c) * tallNumber(font, c).scale;
}

void DrawEnclosedNumber(QPainter& painter, const QFont& font, const QPointF& origin, QChar c)
{
    const TallNumber tall = tallNumber(font, c);
    painter.save();
    if (font.underline() || font.overline() || font.strikeOut()) {
        // The lines as the text draws them, along the new advance: the character laid out in
        // no colour, spaced by what the glyph's scaling added to its advance.
        const qreal own = QFontMetricsF(font).horizontalAdvance(c);
        QFont spaced = font;
        spaced.setLetterSpacing(QFont::AbsoluteSpacing, own * (tall.scale - 1));
        QTextLayout line(QString(c), spaced, painter.device());
        QTextCharFormat hidden;
        hidden.setForeground(Qt::transparent);
        hidden.setUnderlineColor(painter.pen().color());
        line.setFormats({{0, 1, hidden}});
        line.beginLayout();
        QTextLine only = line.createLine();
        line.endLayout();
        line.draw(&painter, QPointF(origin.x(), origin.y() - only.ascent()));
    }
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(tall.outline.translated(origin), painter.pen().brush());
    painter.restore();
}

QSize EnclosedNumberButton::grown(QSize size) const
{
    const QString caption = text();
    if (caption.size() != 1 || !IsEnclosedNumber(caption.front()))
        return size;
    // Wider by what the number grew, and as high as the button of a Han character.
    size.rwidth() += int(std::ceil(EnclosedNumberAdvance(font(), caption.front()) - QFontMetricsF(font()).horizontalAdvance(caption)));
    QStyleOptionToolButton option;
    initStyleOption(&option);
    const QSize han = fontMetrics().size(Qt::TextShowMnemonic, kHan);
    size.setHeight(std::max(size.height(), style()->sizeFromContents(QStyle::CT_ToolButton, &option, han, this).height()));
    return size;
}

QSize EnclosedNumberButton::sizeHint() const
{
    return grown(QToolButton::sizeHint());
}

QSize EnclosedNumberButton::minimumSizeHint() const
{
    return grown(QToolButton::minimumSizeHint());
}

void EnclosedNumberButton::paintEvent(QPaintEvent* event)
{
    const QString caption = text();
    if (caption.size() != 1 || !IsEnclosedNumber(caption.front()) || !icon().isNull()) {
        QToolButton::paintEvent(event);
        return;
    }
    QStylePainter painter(this);
    QStyleOptionToolButton option;
    initStyleOption(&option);
    option.text.clear();
    painter.drawComplexControl(QStyle::CC_ToolButton, option);
    // The caption where the style centres a line of text, moved as the style moves it while the
    // button is down.
    const QFontMetricsF metrics(font());
    QPointF origin((width() - EnclosedNumberAdvance(font(), caption.front())) / 2,
                   (height() - metrics.height()) / 2 + metrics.ascent());
    if (option.state & (QStyle::State_Sunken | QStyle::State_On))
        origin += QPointF(style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &option, this),
                          style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &option, this));
    painter.setPen(option.palette.color(isEnabled() ? QPalette::Normal : QPalette::Disabled, QPalette::ButtonText));
    DrawEnclosedNumber(painter, font(), origin, caption.front());
}
