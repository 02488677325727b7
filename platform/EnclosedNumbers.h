#pragma once
// ①…⑳ and ⑴…⒇ at the height of the Han characters beside them. The fonts of a fresh machine
// draw these numbers smaller than their Han characters (DejaVu Sans' ① and WenQuanYi Micro Hei's
// ⑴ stand about a fifth lower, with thin strokes), so that in a line of Chinese text or on a
// button beside 期号 they read as small print. Drawn here, a number keeps its font's own glyph,
// grown evenly until its ink spans the height of the font's Han characters (from their top to
// their bottom), and takes the advance it grows to; a font that draws the number taller than its
// Han characters has it shrunk to their height the same way.
// Used by the HTML view (platform/HtmlView: each number an inline object of its document) and by
// EnclosedNumberButton. GUI thread; nothing here throws.
#include <QChar>
#include <QToolButton>

class QFont;
class QPainter;
class QPointF;

// Whether the character is one of the numbers drawn here: ① … ⑳ and ⑴ … ⒇.
bool IsEnclosedNumber(QChar c);

// The advance of the number `c` of `font` as drawn here (its own advance, scaled with its glyph).
qreal EnclosedNumberAdvance(const QFont& font, QChar c);

// Draws the number `c` of `font` (its underline included, where the font has one) in the
// painter's pen, its cell's left end on the baseline at `origin`.
void DrawEnclosedNumber(QPainter& painter, const QFont& font, const QPointF& origin, QChar c);

// A tool button whose caption is one enclosed number, drawn as DrawEnclosedNumber draws it in the
// button's font and text colour (the disabled colour while it is disabled), centred on the button;
// the button is as high as one whose caption is Han characters.
class EnclosedNumberButton : public QToolButton {
public:
    using QToolButton::QToolButton;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // A size of the button as Qt makes it, grown to hold the caption as drawn here.
    QSize grown(QSize size) const;
};
