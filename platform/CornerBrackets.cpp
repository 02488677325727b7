#include "platform/CornerBrackets.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QString>
#include <QTextFormat>
#include <QTextLayout>

#include <algorithm>
#include <vector>

namespace {

constexpr char16_t kOpen = 0x300E;    // 『
constexpr char16_t kClose = 0x300F;   // 』
// A Han character whose ink spans the height of the font's Han characters: a box.
const QString kHan = QStringLiteral("国");
// A bracket at least this part of that height is drawn as the font draws it.
constexpr qreal kTallEnough = 0.8;

// The bracket's outline, on a baseline at 0 with its cell starting at 0, lengthened to the height
// of the font's Han characters; empty where the font's own glyph is tall enough. The outline is
// cut across its arm where the longest stretch without a point of it lies, and the two parts are
// moved apart, to the Han characters' top and bottom: the arm grows, the corner, the arm's end
// and every stroke keep their shape and weight, and nothing moves sideways.
QPainterPath tallBracket(const QFont& font, QChar c)
{
    auto [glyph, body] = OutlineBesideHan(font, c);
    const QRectF own = glyph.boundingRect();
    if (own.isEmpty() || body.isEmpty() || own.height() >= kTallEnough * body.height())
        return {};
    std::vector<qreal> heights;
    for (int i = 0; i < glyph.elementCount(); ++i)
        heights.push_back(glyph.elementAt(i).y);
    std::sort(heights.begin(), heights.end());
    qreal cut = own.center().y(), widest = 0;
    for (size_t i = 1; i < heights.size(); ++i)
        if (heights[i] - heights[i - 1] > widest) {
            widest = heights[i] - heights[i - 1];
            cut = (heights[i] + heights[i - 1]) / 2;
        }
    for (int i = 0; i < glyph.elementCount(); ++i) {
        const QPainterPath::Element point = glyph.elementAt(i);
        glyph.setElementPositionAt(i, point.x, point.y + (point.y < cut ? body.top() - own.top() : body.bottom() - own.bottom()));
    }
    return glyph;
}

// One line of text laid out as QPainter lays out text, its brackets drawn tall.
class BracketLine {
public:
    BracketLine(const QFont& font, const QString& text, const QPainter& painter)
        : layout_(text, font, painter.device())
    {
        QList<QTextLayout::FormatRange> hidden;
        for (int i = 0; i < text.size(); ++i) {
            if (!IsCornerBracket(text[i]))
                continue;
            QPainterPath tall = tallBracket(font, text[i]);
            if (tall.isEmpty())
                continue;
            // The font's own glyph is left out; its underline is drawn as the text's.
            QTextCharFormat f;
            f.setForeground(Qt::transparent);
            f.setUnderlineColor(painter.pen().color());
            hidden.append({i, 1, f});
            brackets_.push_back({i, std::move(tall)});
        }
        layout_.setFormats(hidden);
        QTextOption option;
        option.setWrapMode(QTextOption::ManualWrap);
        layout_.setTextOption(option);
        layout_.beginLayout();
        line_ = layout_.createLine();
        line_.setLineWidth(0x01000000);
        line_.setPosition(QPointF(0, 0));
        layout_.endLayout();
    }

    qreal ascent() const { return line_.ascent(); }
    qreal height() const { return line_.ascent() + line_.descent(); }

    void draw(QPainter& painter, const QPointF& topLeft) const
    {
        layout_.draw(&painter, topLeft);
        if (brackets_.empty())
            return;
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        const QBrush ink = painter.pen().brush();
        for (const auto& [at, outline] : brackets_)
            painter.fillPath(outline.translated(topLeft.x() + line_.cursorToX(at), topLeft.y() + line_.ascent()), ink);
        painter.restore();
    }

private:
    QTextLayout layout_;
    QTextLine line_;
    std::vector<std::pair<int, QPainterPath>> brackets_;
};

}   // namespace

GlyphBesideHan OutlineBesideHan(QFont font, QChar c)
{
    // The outline of the glyph alone: QPainterPath::addText adds the underline too.
    font.setUnderline(false);
    font.setOverline(false);
    font.setStrikeOut(false);
    GlyphBesideHan outlines;
    outlines.glyph.addText(0, 0, font, QString(c));
    QPainterPath han;
    han.addText(0, 0, font, kHan);
    outlines.han = han.boundingRect();
    return outlines;
}

bool IsCornerBracket(QChar c)
{
    return c.unicode() == kOpen || c.unicode() == kClose;
}

void DrawCornerBracket(QPainter& painter, const QFont& font, const QPointF& origin, QChar c)
{
    const BracketLine line(font, QString(c), painter);
    line.draw(painter, QPointF(origin.x(), origin.y() - line.ascent()));
}

void DrawTextWithCornerBrackets(QPainter& painter, const QRectF& box, const QString& text)
{
    if (!std::any_of(text.begin(), text.end(), IsCornerBracket)) {
        painter.drawText(box, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
        return;
    }
    const BracketLine line(painter.font(), text, painter);
    line.draw(painter, QPointF(box.left(), box.top() + (box.height() - line.height()) / 2));
}
