// A control of the design's size keeps it while its texts fit, and grows to what they need at a
// larger font; a list made as wide as a row needs shows the row whole beside its scroll bar.
#include "platform/DesignSize.h"

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

// A panel of two check boxes, as a tab's option column holds them.
QWidget* panel(int points)
{
    auto* w = new QWidget;
    QFont f = w->font();
    f.setPointSize(points);
    w->setFont(f);
    auto* lay = new QHBoxLayout(w);
    lay->addWidget(new QCheckBox(QStringLiteral("表达式分析"), w));
    lay->addWidget(new QCheckBox(QStringLiteral("频次分布图"), w));
    return w;
}

}   // namespace

TEST(DesignSize, TheDesignsWidthStandsWhileTheTextsFitAndGrowsWhereTheyNeedMore)
{
    std::unique_ptr<QWidget> usual(panel(9));
    SetDesignWidth(usual.get(), 400);
    EXPECT_EQ(usual->minimumWidth(), 400);
    EXPECT_EQ(usual->maximumWidth(), 400);

    std::unique_ptr<QWidget> large(panel(28));
    const int needs = large->minimumSizeHint().width();
    ASSERT_GT(needs, 200);
    SetDesignWidth(large.get(), 200);
    EXPECT_EQ(large->width(), needs);
    EXPECT_EQ(large->maximumWidth(), needs);
    large->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(large.get()));
    for (QCheckBox* box : large->findChildren<QCheckBox*>())
        EXPECT_GE(box->width(), box->sizeHint().width()) << box->text().toStdString();

    std::unique_ptr<QWidget> window(panel(28));
    SetDesignSize(window.get(), QSize(100, 300));
    EXPECT_EQ(window->size(), QSize(needs, 300));
}

TEST(DesignSize, AListAsWideAsItsWidestRowShowsItWhole)
{
    for (const int points : {9, 14, 20}) {
        QListWidget list;
        QFont f = list.font();
        f.setPointSize(points);
        list.setFont(f);
        const QString bet = QStringLiteral("33-33-33-33-33-33+16");
        for (int i = 0; i < 200; ++i)   // enough rows for the scroll bar
            list.addItem(bet);
        list.setFixedSize(ListWidthFor(&list, bet), 200);
        list.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
        EXPECT_TRUE(list.verticalScrollBar()->isVisible()) << points;
        EXPECT_LE(list.sizeHintForColumn(0), list.viewport()->width()) << points;
        EXPECT_FALSE(list.horizontalScrollBar()->isVisible()) << points;
    }
}
