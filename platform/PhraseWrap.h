#pragma once
// Texts that wrap between phrases. Qt breaks Chinese text between any two characters, so a
// narrow label shows "需投" on one line and "入 16016 元" on the next. These widgets break a
// text first after its ideographic spaces (the gaps "　　" between the parts of a summary), then,
// for a part still too wide, after an ordinary space or a Chinese comma and around brackets,
// and only a word wider than the whole line between characters.
//  - WrapPhrases: the lines of a text at a width (also for tests).
//  - PhraseLabel: a QLabel whose text (text() as set) is shown in such lines.
//  - PhraseCheckBox: a QCheckBox whose caption wraps so when the box is narrower than it.
// Both report the height a width needs (heightForWidth), so layouts give them their lines.
#include <QCheckBox>
#include <QLabel>
#include <QStringList>
#include <vector>

class QFontMetrics;

QStringList WrapPhrases(const QString& text, const QFontMetrics& metrics, int width);

// The width of the widest piece a text breaks into without breaking between characters (at
// most that of twelve Chinese characters): the least width at which WrapPhrases keeps every
// word whole, but for a long note in brackets.
int WidestPhrase(const QString& text, const QFontMetrics& metrics);

class PhraseLabel : public QLabel {
    Q_OBJECT
public:
    explicit PhraseLabel(const QString& text, QWidget* parent = nullptr);

    // The lines shown at the label's present width.
    QStringList shownLines() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    int textWidth(int width) const;   // room for text in a label of this width
    int lineCount(int width) const;   // WrapPhrases(text(), fontMetrics(), width).size()

    // The line counts of the last few text widths asked for: layouts ask the same widths again
    // and again. They hold for the text, font and resolution they were counted in.
    struct LineCount {
        int width, lines;
    };
    mutable std::vector<LineCount> counted_;
    mutable QString countedText_;
    mutable QFont countedFont_;
    mutable int countedDpi_ = 0;
};

class PhraseCheckBox : public QCheckBox {
    Q_OBJECT
public:
    explicit PhraseCheckBox(const QString& text, QWidget* parent = nullptr);

    // The caption's lines at the box's present width.
    QStringList shownLines() const;

    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    int overhead() const;   // the width the style adds to a one-line caption
    void measure() const;   // sets overhead_ and minimum_ for the caption as it stands

    mutable bool measuredFor_ = false;
    mutable QString measuredText_;
    mutable int overhead_ = 0;
    mutable QSize minimum_;
};
