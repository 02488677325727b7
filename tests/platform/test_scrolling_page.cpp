// A page in a scroll area: a window holding it is as small as its other parts allow, whatever the
// page needs; the page then scrolls, and where there is room it fills it, as a page of its own would.
#include "platform/ScrollingPage.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// A page whose layout needs at least 500 x 400: a button at its bottom.
QWidget* tallPage(QPushButton** last)
{
    auto* page = new QWidget;
    auto* lay = new QVBoxLayout(page);
    auto* block = new QWidget(page);
    block->setMinimumSize(500, 360);
    lay->addWidget(block);
    *last = new QPushButton(QStringLiteral("刷新"), page);
    lay->addWidget(*last, 0, Qt::AlignLeft);
    return page;
}

}   // namespace

TEST(ScrollingPage, TheWindowIsNoLargerThanItsOtherPartsNeedAndThePageScrolls)
{
    QWidget window;
    auto* lay = new QVBoxLayout(&window);
    auto* pages = new QTabWidget(&window);
    lay->addWidget(pages);
    QPushButton* last = nullptr;
    QWidget* page = tallPage(&last);
    QScrollArea* area = ScrollingPage(page);
    pages->addTab(area, QStringLiteral("选号&开奖号码"));
    pages->addTab(ScrollingPage(new QWidget), QStringLiteral("号码关联"));

    EXPECT_EQ(area->widget(), page);
    EXPECT_EQ(area->focusPolicy(), Qt::NoFocus);   // a click on the page takes no focus
    EXPECT_LT(window.minimumSizeHint().width(), 200);
    EXPECT_LT(window.minimumSizeHint().height(), 200);

    window.resize(300, 250);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(window.size(), QSize(300, 250));
    EXPECT_GE(page->width(), 500);   // the page keeps its least size
    EXPECT_GE(page->height(), page->minimumSizeHint().height());
    ASSERT_TRUE(area->verticalScrollBar()->isVisible());
    area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
    QCoreApplication::processEvents();
    const QRect inSight(area->viewport()->mapTo(&window, QPoint(0, 0)), area->viewport()->size());
    EXPECT_TRUE(inSight.contains(QRect(last->mapTo(&window, QPoint(0, 0)), last->size())));

    // With room enough, the page fills the area and nothing scrolls.
    window.resize(800, 600);
    QCoreApplication::processEvents();
    EXPECT_EQ(page->size(), area->viewport()->size());
    EXPECT_FALSE(area->verticalScrollBar()->isVisible());
    EXPECT_FALSE(area->horizontalScrollBar()->isVisible());
}

// A page whose contents come to need more than it had (a label given a longer text) is given it:
// it grows, and scrolls where the window is smaller.
TEST(ScrollingPage, APageThatComesToNeedMoreGrows)
{
    QWidget window;
    auto* lay = new QVBoxLayout(&window);
    auto* page = new QWidget;
    auto* row = new QHBoxLayout(page);
    auto* count = new QLabel(QStringLiteral("0"), page);
    row->addWidget(new QLabel(QStringLiteral("符合条件"), page));
    row->addWidget(count);
    row->addStretch(1);
    lay->addWidget(ScrollingPage(page));
    window.resize(200, 100);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    for (const QString& text : {QStringLiteral("123"), QString(40, QLatin1Char('8'))}) {
        count->setText(text);
        QTest::qWait(20);
        EXPECT_GE(count->width(), count->minimumSizeHint().width()) << text.size();
        EXPECT_GE(page->width(), page->minimumSizeHint().width()) << text.size();
    }
}
