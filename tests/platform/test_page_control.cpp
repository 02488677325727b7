// A page control whose pages and captions are added in one batch: shown, its tabs stand exactly
// as those of a page control filled page by page, and its pages are reached by their tabs.
#include "platform/PageControl.h"

#include <QApplication>
#include <QTabBar>
#include <QTest>
#include <gtest/gtest.h>

namespace {

const QStringList kCaptions = {QStringLiteral("投注过滤"), QStringLiteral("红球分布"), QStringLiteral("号码概率"),
                               QStringLiteral("号码趋势"), QStringLiteral("红球1-3")};

// Pages added empty, then their captions, as the windows do.
void fill(QTabWidget& pages)
{
    for (int i = 0; i < kCaptions.size(); ++i)
        pages.addTab(new QWidget, QString());
    for (int i = 0; i < kCaptions.size(); ++i)
        pages.setTabText(i, kCaptions[i]);
}

} // namespace

TEST(PageControl, ABatchLaysTheTabsOutAsAPageByPageFillDoes)
{
    QWidget window;
    window.resize(600, 300);
    QTabWidget plain(&window);
    plain.setGeometry(0, 0, 600, 140);
    fill(plain);
    PageControl batched(&window);
    batched.setGeometry(0, 150, 600, 140);
    batched.beginBatch();
    fill(batched);
    batched.tabBar()->sizeHint();   // laid out while the batch stands: its tabs take no room yet
    batched.endBatch();
    // Asked before it is shown (a window sizing itself), it answers with its captions measured.
    EXPECT_EQ(batched.sizeHint(), plain.sizeHint());
    EXPECT_EQ(batched.tabBar()->sizeHint(), plain.tabBar()->sizeHint());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    EXPECT_EQ(batched.tabBar()->objectName(), plain.tabBar()->objectName());
    EXPECT_EQ(batched.sizeHint(), plain.sizeHint());
    EXPECT_EQ(batched.minimumSizeHint(), plain.minimumSizeHint());
    ASSERT_EQ(batched.count(), kCaptions.size());
    for (int i = 0; i < batched.count(); ++i) {
        EXPECT_EQ(batched.tabText(i), kCaptions[i]);
        EXPECT_EQ(batched.tabBar()->tabRect(i), plain.tabBar()->tabRect(i)) << i;
        EXPECT_GT(batched.tabBar()->tabRect(i).width(), batched.tabBar()->fontMetrics().horizontalAdvance(kCaptions[i]));
    }
    EXPECT_EQ(batched.currentWidget()->geometry(), plain.currentWidget()->geometry());

    // A tab clicked shows its page; a caption set later is measured as it is set.
    QTest::mouseClick(batched.tabBar(), Qt::LeftButton, {}, batched.tabBar()->tabRect(2).center());
    EXPECT_EQ(batched.currentIndex(), 2);
    batched.setTabText(1, QStringLiteral("红球分布图表一览"));
    plain.setTabText(1, QStringLiteral("红球分布图表一览"));
    EXPECT_EQ(batched.tabBar()->tabRect(1), plain.tabBar()->tabRect(1));
}
