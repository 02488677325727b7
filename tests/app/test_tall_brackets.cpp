// 『 and 』 where a user meets them in the program's own pages: the association report that
// 关联报告 of 号码关联 opens, and the heading of the bet list's 矩阵分布. Each bracket stands as tall
// as the Han characters beside it (WenQuanYi Micro Hei, the Chinese font of a fresh machine, draws
// them at half that height in a corner of their cell).
#include "main_window_fixture.h"

#include "filter/MatrixPageView.h"
#include "tests/support/ink.h"

#include <QClipboard>
#include <QComboBox>
#include <QFontMetrics>
#include <QTextBrowser>
#include <QTextCursor>

namespace {

constexpr QChar kOpen(0x300E), kClose(0x300F);

// The ink of the character at `at` of the page shown in `page`, in its cell on its line.
QRect inkAt(QTextBrowser* page, const QImage& shown, int at)
{
    QTextCursor c(page->document());
    c.setPosition(at);
    const QRect from = page->cursorRect(c);
    c.setPosition(at + 1);
    const QRect to = page->cursorRect(c);
    return textInkBox(shown, QRect(from.left(), from.top() - 2, to.left() - from.left(), from.height() + 4));
}

// 『 and 』 beside the ink of a Han character of their line: at least 80 % of its height, 『 from
// its top, 』 down to its bottom.
void expectAsTallAs(const QRect& open, const QRect& close, const QRect& han)
{
    ASSERT_FALSE(han.isEmpty());
    EXPECT_GE(open.height(), 0.8 * han.height()) << open.height() << " beside " << han.height();
    EXPECT_GE(close.height(), 0.8 * han.height()) << close.height() << " beside " << han.height();
    EXPECT_NEAR(open.top(), han.top(), 1);
    EXPECT_NEAR(close.bottom(), han.bottom(), 1);
}

}   // namespace

// 关联报告 with 红1 set: the report's condition 『红球一』 has brackets as tall as 红球一.
TEST(TallBrackets, TheAssociationReportDrawsItsBracketsAsTallAsItsText)
{
    MainWindowInUse s;
    ASSERT_TRUE(s.start());
    TMainFrm& w = *s.w;
    clickTab(mainPages(w), QStringLiteral("号码关联"));
    auto* red1 = namedControl<QComboBox>(&w, "CB_LinkBall1");
    ASSERT_NE(red1, nullptr);
    red1->setFocus();
    QTest::keyClick(red1, Qt::Key_Down);
    auto* link = namedControl<QLabel>(&w, "LB_LinkReport");
    ASSERT_NE(link, nullptr);
    clickLink(link);
    QWidget* report = w.findChild<QWidget*>(QStringLiteral("webFrm"));
    ASSERT_NE(report, nullptr);
    ASSERT_TRUE(report->isVisible());
    auto* page = namedControl<QTextBrowser>(report, "WB_1");
    ASSERT_NE(page, nullptr);

    QTextCursor found = page->document()->find(QStringLiteral("红球一"));
    ASSERT_FALSE(found.isNull());
    const int first = found.selectionStart();
    found.clearSelection();
    page->setTextCursor(found);
    page->ensureCursorVisible();
    const QImage shown = page->viewport()->grab().toImage();
    expectAsTallAs(inkAt(page, shown, first - 1), inkAt(page, shown, first + 3), inkAt(page, shown, first + 1));   // beside 球
    // Copied, the condition is the characters.
    page->selectAll();
    page->copy();
    EXPECT_TRUE(QApplication::clipboard()->text().contains(QStringLiteral("『红球一』＝"))) << QApplication::clipboard()->text().toStdString();
}

// 矩阵分布 of the bet list: the heading 『scheme』的投注列表分布图 has brackets as tall as its text.
TEST(TallBrackets, TheMatrixViewsHeadingDrawsItsBracketsAsTallAsItsText)
{
    MainWindowInUse s;
    ASSERT_TRUE(s.start());
    TMainFrm& w = *s.w;
    castRedsOneToEightBlueOne(w);
    namedControl<QAction>(&w, "PopM_HLT")->trigger();
    QWidget* view = w.findChild<QWidget*>(QStringLiteral("ShowHLTFrm"));
    ASSERT_NE(view, nullptr);
    view->resize(1000, 700);
    QCoreApplication::processEvents();
    auto* page = view->findChild<MatrixPageView*>(QStringLiteral("WebBrowSer_1"));
    ASSERT_NE(page, nullptr);
    const MatrixPage& shownPage = page->page();
    ASSERT_EQ(shownPage.headingLead, QString(kOpen));
    ASSERT_TRUE(shownPage.headingTail.startsWith(kClose));
    const QImage shown = page->viewport()->grab().toImage();

    // The heading's line as the page lays it out: 12-pixel text around the scheme's name in bold
    // 14-pixel type, centred, 4 pixels from the top.
    QFont text = page->font(), caption = page->font();
    text.setPixelSize(12);
    caption.setPixelSize(14);
    caption.setBold(true);
    caption.setUnderline(true);
    const QFontMetrics t(text), c(caption);
    const int total = t.horizontalAdvance(shownPage.headingLead) + c.horizontalAdvance(shownPage.caption)
                    + t.horizontalAdvance(shownPage.headingTail);
    ASSERT_LT(total, page->viewport()->width());
    const int left = (page->viewport()->width() - total) / 2, right = left + total;
    const int top = 4, height = std::max(t.height(), c.height());
    auto inkOf = [&](int from, int to) { return inkBox(shown, QRect(from, top, to - from, height)); };

    const QRect open = inkOf(left, left + t.horizontalAdvance(kOpen));
    const int tail = right - t.horizontalAdvance(shownPage.headingTail);
    const QRect close = inkOf(tail, tail + t.horizontalAdvance(kClose));
    expectAsTallAs(open, close, inkOf(right - t.horizontalAdvance(shownPage.headingTail.right(1)), right));   // beside 图
    view->close();
    delete view;
}
