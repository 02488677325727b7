// ①…⑥ and ⑴…⑹ where a user meets them: the buttons and the help of 表达式管理 (增强功能 ›
// 自定义表达式管理). Each stands as tall as the Han characters beside it (the fonts of a fresh
// machine draw them about a fifth lower, DejaVu Sans' ① and WenQuanYi Micro Hei's ⑴ alike).
#include "main_window_fixture.h"

#include "tests/support/ink.h"

#include <QClipboard>
#include <QTextBrowser>
#include <QTextCursor>
#include <QToolButton>

namespace {

// The ink of a number beside the ink of Han characters: from their top to their bottom (a pixel
// either way), and at least nine tenths of their height.
void expectAsTallAs(const QRect& number, const QRect& han, const std::string& what)
{
    ASSERT_FALSE(han.isEmpty()) << what;
    ASSERT_FALSE(number.isEmpty()) << what;
    EXPECT_GE(number.height(), 0.9 * han.height()) << what << ": " << number.height() << " beside " << han.height();
    EXPECT_NEAR(number.top(), han.top(), 1) << what;
    EXPECT_NEAR(number.bottom(), han.bottom(), 1) << what;
}

// The ink of a button's caption, inside its frame.
QRect captionInk(QToolButton* button)
{
    const QImage shown = button->grab().toImage();
    return inkBox(shown, shown.rect().adjusted(4, 4, -4, -4));
}

// The ink of the character at `at` of the page shown in `page`, in its cell on its line (the
// help's lines stand close: the cell ends where the line does).
QRect inkAt(QTextBrowser* page, const QImage& shown, int at)
{
    QTextCursor c(page->document());
    c.setPosition(at);
    const QRect from = page->cursorRect(c);
    c.setPosition(at + 1);
    const QRect to = page->cursorRect(c);
    return inkBox(shown, QRect(from.left(), from.top(), to.left() - from.left(), from.height()));
}

}   // namespace

TEST(EnclosedNumbers, TheExpressionManagerDrawsItsNumbersAsTallAsItsText)
{
    OpenMainWindow s;
    TMainFrm& w = *s.w;
    QAction* item = menuItem(w, QStringLiteral("增强功能(&M)"), QStringLiteral("自定义表达式管理"));
    ASSERT_NE(item, nullptr);
    item->trigger();
    auto* manager = w.findChild<QWidget*>(QStringLiteral("expressionFrm"));
    ASSERT_NE(manager, nullptr);
    ASSERT_TRUE(manager->isVisible());

    // The buttons ①…⑥ and ⑴…⑹ beside 期号: the same height of ink, as high on the button.
    auto* period = namedControl<QToolButton>(manager, "SpeedButton1");
    ASSERT_NE(period, nullptr);
    ASSERT_EQ(period->text(), QStringLiteral("期号"));
    const QRect han = captionInk(period);
    const char* const numbers[] = {"SpeedButton2",  "SpeedButton3",  "SpeedButton4",  "SpeedButton5",  "SpeedButton6",  "SpeedButton8",
                                   "SpeedButton17", "SpeedButton18", "SpeedButton19", "SpeedButton20", "SpeedButton21", "SpeedButton22"};
    for (const char* name : numbers) {
        auto* button = namedControl<QToolButton>(manager, name);
        ASSERT_NE(button, nullptr) << name;
        const std::string what = std::string(name) + " " + button->text().toStdString();
        EXPECT_EQ(button->height(), period->height()) << what;
        expectAsTallAs(captionInk(button), han, what);
    }

    // The help: 红球:①～⑥ and 红球遗漏值:⑴～⑹, each number beside the 球 of its line.
    auto* help = namedControl<QTextBrowser>(manager, "Memo1");
    ASSERT_NE(help, nullptr);
    for (const QString& line : {QStringLiteral("红球:"), QStringLiteral("红球遗漏值:")}) {
        QTextCursor found = help->document()->find(line);
        ASSERT_FALSE(found.isNull()) << line.toStdString();
        const int ball = found.selectionStart() + 1, first = found.selectionEnd(), last = first + 2;
        found.clearSelection();
        help->setTextCursor(found);
        help->ensureCursorVisible();
        const QImage shown = help->viewport()->grab().toImage();
        const QRect beside = inkAt(help, shown, ball);
        for (const int at : {first, last})
            expectAsTallAs(inkAt(help, shown, at), beside, line.toStdString() + " " + std::to_string(at - first));
    }
    // Copied, the help gives the characters back.
    help->selectAll();
    help->copy();
    EXPECT_TRUE(QApplication::clipboard()->text().contains(QStringLiteral("红球:①～⑥\n红球遗漏值:⑴～⑹")))
        << QApplication::clipboard()->text().toStdString();
    manager->close();
    EXPECT_TRUE(w.close());
}
