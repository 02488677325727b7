#include "platform/PhraseWrap.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>
#include <QStylePainter>
#include <algorithm>

namespace {

enum class Level { Gap, Phrase, Character };

bool endsPhrase(QChar c)
{
    static const QString closing = QStringLiteral("，；。、：！？）)!?;,");
    return closing.contains(c);
}

// The pieces of a text, each ending where a break of the level is allowed: after a run of
// ideographic spaces (Gap); after a run of spaces, after closing punctuation and before an
// opening bracket (Phrase); after every character (Character).
QStringList piecesOf(const QString& text, Level level)
{
    QStringList out;
    QString piece;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        const QChar next = i + 1 < text.size() ? text.at(i + 1) : QChar();
        piece += c;
        bool cut = false;
        switch (level) {
        case Level::Gap:
            cut = c == QChar(0x3000) && next != QChar(0x3000);
            break;
        case Level::Phrase:
            cut = (c.isSpace() && !next.isSpace()) || (endsPhrase(c) && !next.isSpace() && !endsPhrase(next)) ||
                  ((next == u'(' || next == QChar(0xFF08)) && !c.isSpace());
            break;
        case Level::Character:
            cut = !next.isSpace();
            break;
        }
        if (cut && !next.isNull()) {
            out << piece;
            piece.clear();
        }
    }
    if (!piece.isEmpty())
        out << piece;
    return out;
}

QString trimmedRight(const QString& s)
{
    qsizetype n = s.size();
    while (n > 0 && s.at(n - 1).isSpace())
        --n;
    return s.left(n);
}

int shownWidth(const QString& s, const QFontMetrics& fm)
{
    return fm.horizontalAdvance(trimmedRight(s));
}

// Greedy lines: a piece goes on the line when it fits there, else on a new line; a piece wider
// than a whole line is broken at the next level down, its parts filling the line it starts on.
class Filler {
public:
    Filler(const QFontMetrics& fm, int width) : fm_(fm), width_(width) {}

    void add(const QString& text, Level level)
    {
        for (const QString& piece : piecesOf(text, level)) {
            if (line_.isEmpty() || shownWidth(line_ + piece, fm_) <= width_) {
                if (!line_.isEmpty() || shownWidth(piece, fm_) <= width_ || level == Level::Character) {
                    line_ += piece;
                    continue;
                }
            } else if (shownWidth(piece, fm_) <= width_ || level == Level::Character) {
                end();
                line_ = piece;
                continue;
            }
            add(piece, level == Level::Gap ? Level::Phrase : Level::Character);
        }
    }
    QStringList finish()
    {
        end();
        return lines_;
    }

private:
    void end()
    {
        if (!line_.isEmpty())
            lines_ << trimmedRight(line_);
        line_.clear();
    }
    const QFontMetrics& fm_;
    const int width_;
    QString line_;
    QStringList lines_;
};

} // namespace

QStringList WrapPhrases(const QString& text, const QFontMetrics& metrics, int width)
{
    QStringList out;
    for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
        if (paragraph.isEmpty()) {
            out << QString();
            continue;
        }
        Filler filler(metrics, std::max(1, width));
        filler.add(paragraph, Level::Gap);
        out << filler.finish();
    }
    return out;
}

namespace {

// WidestPhrase, given the width of the whole text where it is known already (-1: not known),
// which serves a text that is one phrase.
int widestPhrase(const QString& text, const QFontMetrics& metrics, int textWidth)
{
    const bool whole = textWidth >= 0 && !text.isEmpty() && !text.back().isSpace();
    int widest = 0;
    for (const QString& paragraph : text.split(QLatin1Char('\n')))
        for (const QString& gapPiece : piecesOf(paragraph, Level::Gap))
            for (const QString& piece : piecesOf(gapPiece, Level::Phrase))
                widest = std::max(widest, whole && piece == text ? textWidth : shownWidth(piece, metrics));
    // A phrase longer than a dozen Chinese characters (a note in brackets) may break inside.
    // Twelve of them are measured only for a phrase near that wide (eleven single ones are
    // surely narrower).
    const QChar han(0x6C49);
    if (widest <= 11 * metrics.horizontalAdvance(han))
        return widest;
    return std::min(widest, metrics.horizontalAdvance(QString(12, han)));
}

} // namespace

int WidestPhrase(const QString& text, const QFontMetrics& metrics)
{
    return widestPhrase(text, metrics, -1);
}

// ---- PhraseLabel ---------------------------------------------------------------------------

namespace {

int linesHeight(int lines, const QFontMetrics& fm)
{
    return lines <= 0 ? 0 : fm.height() + (lines - 1) * fm.lineSpacing();
}

} // namespace

PhraseLabel::PhraseLabel(const QString& text, QWidget* parent) : QLabel(text, parent)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
    QSizePolicy policy = sizePolicy();
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

int PhraseLabel::textWidth(int width) const
{
    const QMargins m = contentsMargins();
    return width - m.left() - m.right() - 2 * margin();
}

QStringList PhraseLabel::shownLines() const
{
    return WrapPhrases(text(), fontMetrics(), textWidth(width()));
}

int PhraseLabel::lineCount(int width) const
{
    if (countedText_ != text() || countedFont_ != font() || countedDpi_ != logicalDpiX()) {
        countedText_ = text();
        countedFont_ = font();
        countedDpi_ = logicalDpiX();
        counted_.clear();
    }
    for (const LineCount& c : counted_)
        if (c.width == width)
            return c.lines;
    const int lines = int(WrapPhrases(text(), fontMetrics(), width).size());
    if (counted_.size() == 4)
        counted_.erase(counted_.begin());
    counted_.push_back({width, lines});
    return lines;
}

int PhraseLabel::heightForWidth(int width) const
{
    const QMargins m = contentsMargins();
    const int lines = lineCount(textWidth(width));
    return linesHeight(std::max(1, lines), fontMetrics()) + m.top() + m.bottom() + 2 * margin();
}

QSize PhraseLabel::sizeHint() const
{
    const QMargins m = contentsMargins();
    int widest = 0;
    for (const QString& line : text().split(QLatin1Char('\n')))
        widest = std::max(widest, shownWidth(line, fontMetrics()));
    const int w = widest + m.left() + m.right() + 2 * margin();
    return {w, heightForWidth(w)};
}

QSize PhraseLabel::minimumSizeHint() const
{
    const QMargins m = contentsMargins();
    // As a word-wrapped QLabel: the height of one line (layouts ask heightForWidth for more).
    const int w = WidestPhrase(text(), fontMetrics()) + m.left() + m.right() + 2 * margin();
    return {w, linesHeight(1, fontMetrics()) + m.top() + m.bottom() + 2 * margin()};
}

void PhraseLabel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    drawFrame(&p);
    const QRect r = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    const QFontMetrics fm = fontMetrics();
    const QStringList lines = WrapPhrases(text(), fm, r.width());
    const int block = linesHeight(int(lines.size()), fm);
    int y = r.top();
    if (alignment() & Qt::AlignVCenter)
        y += std::max(0, (r.height() - block) / 2);
    else if (alignment() & Qt::AlignBottom)
        y += std::max(0, r.height() - block);
    const int flags = int(alignment() & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter | Qt::TextSingleLine;
    for (const QString& line : lines) {
        style()->drawItemText(&p, QRect(r.left(), y, r.width(), fm.height()), flags, palette(), isEnabled(), line,
                              foregroundRole());
        y += fm.lineSpacing();
    }
}

// ---- PhraseCheckBox ------------------------------------------------------------------------

PhraseCheckBox::PhraseCheckBox(const QString& text, QWidget* parent) : QCheckBox(text, parent)
{
    // A check box keeps the width of its caption and the height of one line; this one may
    // shrink to its widest phrase and grow by the lines of its caption.
    QSizePolicy policy = sizePolicy();
    policy.setHorizontalPolicy(QSizePolicy::Preferred);
    policy.setVerticalPolicy(QSizePolicy::Minimum);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

int PhraseCheckBox::overhead() const
{
    // What the style adds to the caption's width: the indicator, the gap after it, margins. Kept
    // with the least size (measured again for another caption or after a change of font or style).
    measure();
    return overhead_;
}

void PhraseCheckBox::measure() const
{
    if (measuredFor_ && measuredText_ == text())
        return;
    const QSize oneLine = QCheckBox::sizeHint();
    const QFontMetrics fm = fontMetrics();
    const int captionWidth = fm.horizontalAdvance(text());
    overhead_ = oneLine.width() - captionWidth;
    // The height of one line, as for a word-wrapped label (layouts ask heightForWidth for more).
    minimum_ = {overhead_ + widestPhrase(text(), fm, captionWidth), oneLine.height()};
    measuredText_ = text();
    measuredFor_ = true;
}

void PhraseCheckBox::changeEvent(QEvent* e)
{
    // As QCheckBox forgets its size at any change but of the enabled state.
    if (e->type() != QEvent::EnabledChange)
        measuredFor_ = false;
    QCheckBox::changeEvent(e);
}

QStringList PhraseCheckBox::shownLines() const
{
    return WrapPhrases(text(), fontMetrics(), width() - overhead());
}

int PhraseCheckBox::heightForWidth(int width) const
{
    const int oneLine = QCheckBox::sizeHint().height();
    const int lines = int(WrapPhrases(text(), fontMetrics(), width - overhead()).size());
    if (lines <= 1)
        return oneLine;
    return linesHeight(lines, fontMetrics()) + (oneLine - fontMetrics().height());
}

QSize PhraseCheckBox::minimumSizeHint() const
{
    measure();
    return minimum_;
}

void PhraseCheckBox::paintEvent(QPaintEvent* e)
{
    const QStringList lines = shownLines();
    if (lines.size() <= 1) {
        QCheckBox::paintEvent(e);
        return;
    }
    // The box beside the first line, the caption's lines below one another.
    QStylePainter p(this);
    QStyleOptionButton opt;
    initStyleOption(&opt);
    const QFontMetrics fm = fontMetrics();
    const int oneLine = QCheckBox::sizeHint().height();
    QStyleOptionButton box = opt;
    box.text.clear();
    box.state &= ~QStyle::State_HasFocus;
    box.rect = QRect(0, 0, width(), oneLine);
    p.drawControl(QStyle::CE_CheckBox, box);
    QStyleOptionButton firstLine = opt;
    firstLine.rect = box.rect;
    const int x = style()->subElementRect(QStyle::SE_CheckBoxContents, &firstLine, this).left();
    const int top = (oneLine - fm.height()) / 2;
    int y = top;
    int widest = 0;
    for (const QString& line : lines) {
        style()->drawItemText(&p, QRect(x, y, width() - x, fm.height()), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                              opt.palette, isEnabled(), line, QPalette::WindowText);
        widest = std::max(widest, fm.horizontalAdvance(line));
        y += fm.lineSpacing();
    }
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = QRect(x - 1, top - 1, widest + 2, linesHeight(int(lines.size()), fm) + 2);
        p.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}
