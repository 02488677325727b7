// 『 and 』 drawn at the height of the text around them: by the drawing helper, and in the HTML
// view of the report windows (where a copy gives the characters back).
#include "platform/CornerBrackets.h"
#include "platform/HtmlView.h"
#include "platform/OfflineHtml.h"
#include "tests/support/ink.h"

#include <QApplication>
#include <QClipboard>
#include <QFontMetricsF>
#include <QMimeData>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>
#include <gtest/gtest.h>

namespace {

constexpr QChar kOpen(0x300E);

// A line of text painted black on white in `font`, by the helper or as QPainter draws it.
QImage painted(const QFont& font, const QString& text, bool helper)
{
    QImage picture(240, 40, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter p(&picture);
    p.setFont(font);
    p.setPen(Qt::black);
    const QRectF box(4, 0, 232, 40);
    if (helper)
        DrawTextWithCornerBrackets(p, box, text);
    else
        p.drawText(box, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
    return picture;
}

// The column span of the character at `i` of a line starting at x = 4.
QRect cellOf(const QFont& font, const QString& text, int i)
{
    const QFontMetricsF m(font);
    const int left = qRound(4 + m.horizontalAdvance(text.left(i)));
    const int right = qRound(4 + m.horizontalAdvance(text.left(i + 1)));
    return QRect(left, 0, right - left, 40);
}

QString describe(const QRect& r)
{
    return QStringLiteral("(%1,%2 %3x%4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

}   // namespace

// Drawn by the helper, 『 hangs from the top of the Han characters beside it, 』 stands on their
// bottom, each at least 80 % of their height and as wide as the font draws it, in the same place
// across. Every other character, and the underline, is drawn as QPainter draws it.
TEST(CornerBrackets, ABracketStandsAsTallAsTheHanCharactersBesideIt)
{
    struct Case {
        int pixels;
        bool bold;
        bool underline;
    };
    const Case cases[] = {{12, false, false}, {14, false, false}, {14, true, true}, {13, false, true}, {24, false, false}};
    const QString text = QStringLiteral("国『和值』12");
    for (const Case& c : cases) {
        QFont font = QApplication::font();
        font.setPixelSize(c.pixels);
        font.setBold(c.bold);
        font.setUnderline(c.underline);
        SCOPED_TRACE(testing::Message() << c.pixels << " px" << (c.bold ? " bold" : "") << (c.underline ? " underlined" : ""));
        const QImage own = painted(font, text, false), drawn = painted(font, text, true);
        QFont plain = font;
        plain.setUnderline(false);
        const QImage plainOwn = painted(plain, text, false), plainDrawn = painted(plain, text, true);

        // The other characters are untouched.
        for (int i : {0, 2, 3, 5, 6}) {
            const QRect cell = cellOf(font, text, i);
            EXPECT_EQ(drawn.copy(cell), own.copy(cell)) << i;
        }
        // The underline runs on under the brackets as under the rest.
        if (c.underline) {
            for (int y = 0; y < 40; ++y) {
                const QRect row(cellOf(font, text, 0).left(), y, cellOf(font, text, 6).right() - cellOf(font, text, 0).left(), 1);
                if (inkBox(own, row).width() == row.width()) {
                    EXPECT_EQ(inkBox(drawn, row).width(), row.width()) << "underline row " << y;
                }
            }
        }

        // The ink of the brackets, measured without the underline.
        const QRect han = inkBox(plainOwn, cellOf(plain, text, 0));
        const QRect open = inkBox(plainDrawn, cellOf(plain, text, 1)), close = inkBox(plainDrawn, cellOf(plain, text, 4));
        const QRect openOwn = inkBox(plainOwn, cellOf(plain, text, 1)), closeOwn = inkBox(plainOwn, cellOf(plain, text, 4));
        ASSERT_FALSE(han.isEmpty());
        EXPECT_GE(open.height(), 0.8 * han.height()) << describe(open).toStdString() << " beside " << describe(han).toStdString();
        EXPECT_GE(close.height(), 0.8 * han.height()) << describe(close).toStdString() << " beside " << describe(han).toStdString();
        EXPECT_NEAR(open.top(), han.top(), 1);
        EXPECT_NEAR(open.right(), openOwn.right(), 1);
        EXPECT_NEAR(close.bottom(), han.bottom(), 1);
        EXPECT_NEAR(close.left(), closeOwn.left(), 1);
        // Only the arm grows: the bracket is as wide as the font draws it.
        EXPECT_NEAR(open.width(), openOwn.width(), 1);
        EXPECT_NEAR(close.width(), closeOwn.width(), 1);
        // Still a corner: the ink stays within the character's cell.
        EXPECT_TRUE(cellOf(plain, text, 1).contains(open)) << describe(open).toStdString();
        EXPECT_TRUE(cellOf(plain, text, 4).contains(close)) << describe(close).toStdString();
    }
}

// A line without brackets is drawn exactly as QPainter draws it.
TEST(CornerBrackets, TextWithoutBracketsIsDrawnAsItIs)
{
    QFont font = QApplication::font();
    font.setPixelSize(12);
    for (const QString& text : {QStringLiteral("2024001～2024006期的"), QStringLiteral("「和值」 ＝ 21")})
        EXPECT_EQ(painted(font, text, true), painted(font, text, false)) << text.toStdString();
}

namespace {

// The page shown in an HtmlView on a white ground, and the ink of the character at `at` of the
// document (its cell on its line).
struct ShownPage {
    HtmlView view;
    QImage picture;

    explicit ShownPage(const QString& html)
    {
        QPalette palette = view.palette();
        palette.setColor(QPalette::Base, Qt::white);
        palette.setColor(QPalette::Text, Qt::black);
        view.setPalette(palette);
        view.resize(400, 200);
        view.setHtml(html);
        picture = view.viewport()->grab().toImage();
    }
    QRect cell(int at)
    {
        QTextCursor c(view.document());
        c.setPosition(at);
        const QRect from = view.cursorRect(c);
        c.setPosition(at + 1);
        const QRect to = view.cursorRect(c);
        return QRect(from.left(), from.top() - 2, to.left() - from.left(), from.height() + 4);
    }
    QRect ink(int at) { return textInkBox(picture, cell(at)); }
};

}   // namespace

// In the HTML view, 『 and 』 stand as tall as the Han characters of their line, in the line's
// own width; the page keeps its length, and a copy of it gives the characters back, as text and
// as HTML.
TEST(CornerBrackets, TheHtmlViewDrawsBracketsTallAndCopiesThemAsCharacters)
{
    const QString html = QStringLiteral("<p>条件<U>『和值』＝21</U> 与 <B>『红球一』</B></p>");
    ShownPage page(html);
    OfflineDocument plain;
    plain.setDefaultFont(page.view.document()->defaultFont());
    plain.setHtml(html);
    const QString text = plain.toPlainText();   // 条件『和值』＝21 与 『红球一』
    ASSERT_EQ(text.indexOf(kOpen), 2);

    // Each bracket beside a Han character of its own format.
    for (const auto& [at, beside] : {std::pair{2, 3}, std::pair{5, 4}, std::pair{12, 13}, std::pair{16, 14}}) {
        const bool open = text[at] == kOpen;
        const QRect han = page.ink(beside), bracket = page.ink(at);
        ASSERT_FALSE(han.isEmpty()) << at;
        EXPECT_GE(bracket.height(), 0.8 * han.height()) << at << ": " << describe(bracket).toStdString() << " beside "
                                                        << describe(han).toStdString();
        if (open)
            EXPECT_NEAR(bracket.top(), han.top(), 1) << at;
        else
            EXPECT_NEAR(bracket.bottom(), han.bottom(), 1) << at;
    }
    // The same length and the same line as with the characters.
    EXPECT_EQ(page.view.document()->characterCount(), plain.characterCount());
    plain.setTextWidth(page.view.document()->textWidth());
    plain.size();   // laid out
    QTextLayout* shown = page.view.document()->firstBlock().layout();
    QTextLayout* own = plain.firstBlock().layout();
    ASSERT_TRUE(shown->lineCount() == 1 && own->lineCount() == 1);
    EXPECT_DOUBLE_EQ(shown->lineAt(0).naturalTextWidth(), own->lineAt(0).naturalTextWidth());
    EXPECT_DOUBLE_EQ(shown->lineAt(0).height(), own->lineAt(0).height());

    // Copied whole or in part, the brackets are characters again.
    page.view.selectAll();
    page.view.copy();
    const QMimeData* copied = QApplication::clipboard()->mimeData();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->text(), text);
    EXPECT_EQ(HtmlVisibleText(copied->html()), text);
    EXPECT_TRUE(copied->html().contains(QStringLiteral("『和值』"))) << copied->html().toStdString();
    QTextCursor part(page.view.document());
    part.setPosition(2);
    part.setPosition(7, QTextCursor::KeepAnchor);
    page.view.setTextCursor(part);
    page.view.copy();
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("『和值』＝"));
}
