#pragma once
// 『 and 』 at the height of the text around them. Some fonts draw these corner brackets at about
// half the height of their Han characters, in a corner of the character's cell (WenQuanYi Micro
// Hei, the Chinese font of a fresh machine: 『 in the top right, 』 in the bottom left), so that
// beside 12-14 pixel text they read as specks. Drawn here, a bracket keeps its font's own glyph,
// its arm lengthened so that its ink spans the height of the font's Han characters: 『 hangs from
// their top, 』 stands on their bottom, and neither moves sideways nor changes the weight of its
// strokes. The character keeps its advance, so nothing around it moves. A font whose brackets
// already stand at least 80 % as tall as its Han characters has them drawn as they are.
#include <QChar>
#include <QPainterPath>
#include <QRectF>

class QFont;
class QPainter;
class QPointF;
class QRectF;
class QString;

// The outline of `c` alone in `font` (its underline, overline and strike-out left out) and the box
// the ink of the font's Han characters spans, both on a baseline at 0 with the cell starting at 0:
// what a glyph drawn at the height of the Han characters is measured against.
struct GlyphBesideHan {
    QPainterPath glyph;
    QRectF han;
};
GlyphBesideHan OutlineBesideHan(QFont font, QChar c);

// Whether the character is one of the brackets drawn here.
bool IsCornerBracket(QChar c);

// Draws the bracket `c` of `font` (its underline included, where the font has one) in the
// painter's pen, its cell's left end on the baseline at `origin`.
void DrawCornerBracket(QPainter& painter, const QFont& font, const QPointF& origin, QChar c);

// Draws one line of text in the painter's font and pen, left-aligned and centred in `box` up and
// down, as QPainter::drawText(box, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text)
// does, its brackets drawn as DrawCornerBracket draws them.
void DrawTextWithCornerBrackets(QPainter& painter, const QRectF& box, const QString& text);
