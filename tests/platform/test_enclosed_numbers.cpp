// ①…⑳ and ⑴…⒇ drawn at the height of the Han characters beside them: by the drawing helper, in
// the HTML view (where a copy gives the characters back) and on a button of their own.
#include "platform/EnclosedNumbers.h"
#include "platform/HtmlView.h"
#include "tests/support/ink.h"

#include <QApplication>
#include <QClipboard>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QMimeData>
#include <QPainter>
#include <QTextCursor>
#include <gtest/gtest.h>

namespace {

QString describe(const QRect& r)
{
    return QStringLiteral("(%1,%2 %3x%4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// The ink of a number beside the ink of a Han character: from the Han character's top to its
// bottom (a pixel either way), and at least nine tenths of its height.
void expectAsTallAs(const QRect& number, const QRect& han, const std::string& what)
{
    ASSERT_FALSE(han.isEmpty()) << what;
    ASSERT_FALSE(number.isEmpty()) << what;
    const std::string boxes = describe(number).toStdString() + " beside " + describe(han).toStdString();
    EXPECT_GE(number.height(), 0.9 * han.height()) << what << ": " << boxes;
    EXPECT_NEAR(number.top(), han.top(), 1) << what << ": " << boxes;
    EXPECT_NEAR(number.bottom(), han.bottom(), 1) << what << ": " << boxes;
}

}   // namespace

TEST(EnclosedNumbers, TheNumbersAreTheCircledAndTheParenthesisedOneToTwenty)
{
    for (char16_t c = 0x2460; c <= 0x2487; ++c)
        EXPECT_TRUE(IsEnclosedNumber(QChar(c))) << int(c);
    for (char16_t c : {u'1', u'○', u'★', u'⒈', u'『', u'⓪', u'国'})
        EXPECT_FALSE(IsEnclosedNumber(QChar(c))) << int(c);
}

// Drawn by the helper beside 国 (as QPainter draws it), each number spans the Han character's
// height; its advance follows, so it stays inside its own cell; an underline runs along the whole
// advance.
TEST(EnclosedNumbers, ANumberStandsAsTallAsTheHanCharacterBesideIt)
{
    const QString numbers = QStringLiteral("①②③④⑤⑥⑴⑵⑶⑷⑸⑹");
    for (const int pixels : {12, 14, 19})
        for (const bool underline : {false, true})
            for (const QChar c : numbers) {
                const std::string what = std::to_string(pixels) + " px" + (underline ? " underlined " : " ") +
                                         QString(c).toStdString();
                QFont font = QApplication::font();
                font.setPixelSize(pixels);
                font.setUnderline(underline);
                QImage picture(120, 50, QImage::Format_RGB32);
                picture.fill(Qt::white);
                QPainter p(&picture);
                p.setFont(font);
                p.setPen(Qt::black);
                const QFontMetricsF metrics(font);
                const qreal baseline = 36, hanLeft = 4, left = hanLeft + metrics.horizontalAdvance(QStringLiteral("国")) + 6;
                p.drawText(QPointF(hanLeft, baseline), QStringLiteral("国"));
                DrawEnclosedNumber(p, font, QPointF(left, baseline), c);
                p.end();
                const qreal advance = EnclosedNumberAdvance(font, c);
                // The cells a pixel in from either end, where the underline runs all across.
                const QRect hanCell(int(hanLeft) + 1, 0, int(left - hanLeft - 6) - 2, 50);
                const QRect cell(int(left) + 1, 0, int(advance) - 2, 50);
                const QRect han = textInkBox(picture, hanCell), number = textInkBox(picture, cell);
                expectAsTallAs(number, han, what);
                // Every bit of its ink within its advance.
                const QRect right = inkBox(picture, QRect(int(left) - 3, 0, 120 - int(left) + 3, 50));
                EXPECT_GE(right.left(), int(left) - 1) << what << ": " << describe(right).toStdString();
                EXPECT_LE(right.right(), int(std::ceil(left + advance))) << what << ": " << describe(right).toStdString();
                if (underline) {
                    // The underline's row is inked across the whole advance.
                    bool found = false;
                    for (int y = int(baseline); y < 50 && !found; ++y)
                        found = inkBox(picture, QRect(int(left) + 1, y, int(advance) - 2, 1)).width() == int(advance) - 2;
                    EXPECT_TRUE(found) << what;
                }
            }
}

namespace {

// The ink of the character at `at` of the text shown in `view`, in its cell on its line.
QRect inkAt(HtmlView& view, const QImage& shown, int at)
{
    QTextCursor c(view.document());
    c.setPosition(at);
    const QRect from = view.cursorRect(c);
    c.setPosition(at + 1);
    const QRect to = view.cursorRect(c);
    return textInkBox(shown, QRect(from.left(), from.top() - 2, to.left() - from.left(), from.height() + 4));
}

}   // namespace

// In the HTML view, the numbers of a plain text stand as tall as the Han characters of their line;
// the lines keep their height, and a copy gives the characters back.
TEST(EnclosedNumbers, TheHtmlViewDrawsTheNumbersTallAndCopiesThemAsCharacters)
{
    const QString text = QStringLiteral("红球:①～⑥\n红球遗漏值:⑴～⑹\n蓝球:○");
    HtmlView view;
    QPalette palette = view.palette();
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Text, Qt::black);
    view.setPalette(palette);
    view.resize(400, 200);
    view.setPlainText(text);
    const QImage shown = view.viewport()->grab().toImage();
    for (const auto& [at, beside] : {std::pair{3, 1}, std::pair{5, 1}, std::pair{13, 11}, std::pair{15, 11}})
        expectAsTallAs(inkAt(view, shown, at), inkAt(view, shown, beside), QString(text[at]).toStdString());

    // Each line as high as the same text without the numbers drawn here.
    QTextDocument plain;
    plain.setDefaultFont(view.document()->defaultFont());
    plain.setPlainText(text);
    plain.setTextWidth(view.document()->textWidth());
    EXPECT_DOUBLE_EQ(view.document()->size().height(), plain.size().height());

    view.selectAll();
    view.copy();
    const QMimeData* copied = QApplication::clipboard()->mimeData();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->text(), text);
}

// On its button, a number stands as tall as the Han characters of a button beside it with the
// same font, in the middle of the button, which is wide enough for it and as high.
TEST(EnclosedNumbers, TheButtonDrawsItsNumberAsTallAsTheCaptionsBesideIt)
{
    QWidget row;
    QPalette palette = row.palette();
    palette.setColor(QPalette::Button, Qt::white);
    palette.setColor(QPalette::Window, Qt::white);
    palette.setColor(QPalette::ButtonText, Qt::black);
    row.setPalette(palette);
    auto* lay = new QHBoxLayout(&row);
    auto* han = new QToolButton;
    han->setText(QStringLiteral("期号"));
    lay->addWidget(han);
    std::vector<EnclosedNumberButton*> buttons;
    for (const QChar c : QStringLiteral("①⑥⑴⑹")) {
        auto* b = new EnclosedNumberButton;
        b->setText(QString(c));
        lay->addWidget(b);
        buttons.push_back(b);
    }
    row.show();
    const QImage hanShown = han->grab().toImage();
    const QRect hanInk = inkBox(hanShown, hanShown.rect().adjusted(4, 4, -4, -4));
    for (EnclosedNumberButton* b : buttons) {
        const std::string what = b->text().toStdString();
        const QImage shown = b->grab().toImage();
        ASSERT_EQ(b->sizeHint().height(), han->sizeHint().height()) << what;
        ASSERT_EQ(shown.height(), hanShown.height()) << what;
        const QRect ink = inkBox(shown, shown.rect().adjusted(4, 4, -4, -4));
        expectAsTallAs(ink, hanInk, what);
        // In the middle of the button across, clear of its sides.
        EXPECT_NEAR(ink.center().x(), shown.rect().center().x(), 1) << what;
        QToolButton plain;
        plain.setText(b->text());
        EXPECT_GE(b->sizeHint().width(), plain.sizeHint().width()) << what;
        EXPECT_GE(ink.left(), 3) << what;
        EXPECT_LE(ink.right(), shown.width() - 4) << what;
    }
}
