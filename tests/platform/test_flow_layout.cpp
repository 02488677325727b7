// The layouts that fit a width: lines that wrap between groups of tied items, and columns as
// many as the width holds; both ask for the height a width needs.
#include "platform/FlowLayout.h"

#include <QApplication>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// The fixed size makes hint, minimum and maximum agree, so the layouts cannot stretch an item and
// each expected position is plain arithmetic. The parent owns the widget.
QWidget* fixed(QWidget* parent, int w, int h = 20)
{
    auto* c = new QWidget(parent);
    c->setFixedSize(w, h);
    return c;
}

} // namespace

TEST(FlowLayout, WrapsBetweenGroupsAndIndentsTheNextLines)
{
    QWidget host;
    auto* flow = new FlowLayout(&host);
    flow->setSpacing(4);
    flow->setVerticalSpacing(2);
    flow->setWrapIndent(20);
    QWidget* box = fixed(&host, 100);
    QWidget* low = fixed(&host, 40);
    QWidget* label = fixed(&host, 60);
    QWidget* high = fixed(&host, 40);
    flow->addWidget(box);
    flow->addWidget(low);
    flow->addTied(label);
    flow->addTied(high);
    // The hint is everything on one line, 252 wide. The minimum is the indent plus the widest tied
    // group, 20 + 148 = 168, which exceeds the lone box's 100.
    EXPECT_EQ(flow->sizeHint(), QSize(100 + 4 + 40 + 4 + 60 + 4 + 40, 20));
    EXPECT_EQ(flow->minimumSize().width(), 20 + 40 + 4 + 60 + 4 + 40);
    const struct {
        int width;
        int height;
        QPoint lowAt;
    } cases[] = {{300, 20, {104, 0}}, {250, 42, {20, 22}}, {170, 42, {20, 22}}};
    for (const auto& c : cases) {
        host.resize(c.width, 200);
        host.show();
        // Positions are set only when the layout is activated, so the events must run before any
        // pos() is read.
        QApplication::processEvents();
        EXPECT_EQ(flow->heightForWidth(c.width), c.height) << c.width;
        EXPECT_EQ(box->pos(), QPoint(0, 0)) << c.width;
        EXPECT_EQ(low->pos(), c.lowAt) << c.width;
        EXPECT_EQ(label->pos(), c.lowAt + QPoint(44, 0)) << c.width;   // tied: never parted from low
        EXPECT_EQ(high->pos(), c.lowAt + QPoint(108, 0)) << c.width;
    }
}

TEST(FlowLayout, ColumnsAsManyAsTheWidthHoldsFilledFromTheTop)
{
    QWidget host;
    auto* columns = new ColumnLayout(&host);
    columns->setContentsMargins(0, 0, 0, 0);
    columns->setSpacings(10, 2);
    std::vector<QWidget*> items;
    for (int i = 0; i < 5; ++i) {
        // One wider item sets the width of every column to 120.
        items.push_back(fixed(&host, i == 2 ? 120 : 80, 20));
        columns->addWidget(items.back());
    }
    // Even a width below one column gives one. Two columns need 2 * 120 + 10 = 250, exactly met;
    // three need 380; at 2000 the count stops at the five items.
    EXPECT_EQ(columns->columnsFor(100), 1);
    EXPECT_EQ(columns->columnsFor(250), 2);
    EXPECT_EQ(columns->columnsFor(400), 3);
    EXPECT_EQ(columns->columnsFor(2000), 5);
    EXPECT_EQ(columns->heightForWidth(130), 5 * 20 + 4 * 2);
    // Five items in two columns make three rows, the last column being the short one.
    EXPECT_EQ(columns->heightForWidth(250), 3 * 20 + 2 * 2);
    host.resize(250, 300);
    host.show();
    QApplication::processEvents();
    EXPECT_EQ(items[0]->pos(), QPoint(0, 0));
    EXPECT_EQ(items[2]->pos(), QPoint(0, 44));
    EXPECT_EQ(items[3]->pos(), QPoint(130, 0));   // the second column starts after the widest item
    EXPECT_EQ(items[4]->pos(), QPoint(130, 22));
}

// Both layouts keep their last answers; an item resized, hidden or shown, and a spacing set,
// change what they answer next.
TEST(FlowLayout, AnswersFollowTheItemsAndSettingsAfterBeingAsked)
{
    QWidget host;
    auto* flow = new FlowLayout(&host);
    flow->setContentsMargins(0, 0, 0, 0);
    flow->setSpacing(4);
    flow->setVerticalSpacing(2);
    QWidget* a = fixed(&host, 100);
    QWidget* b = fixed(&host, 100);
    flow->addWidget(a);
    flow->addWidget(b);
    host.resize(300, 200);
    host.show();
    QApplication::processEvents();
    // Asked before any change, so that an answer is already kept when the item grows. 100 + 4 +
    // 100 = 204 fits in 250; with 160 it is 264 and wraps.
    EXPECT_EQ(flow->heightForWidth(250), 20);
    EXPECT_EQ(flow->minimumSize().width(), 100);
    b->setFixedWidth(160);
    // No events run between the change and the question, so the kept answer must be dropped at
    // once.
    EXPECT_EQ(flow->heightForWidth(250), 42);
    EXPECT_EQ(flow->minimumSize().width(), 160);
    flow->setVerticalSpacing(6);
    EXPECT_EQ(flow->heightForWidth(250), 46);
    b->hide();
    EXPECT_EQ(flow->heightForWidth(250), 20);
    EXPECT_EQ(flow->minimumSize().width(), 100);

    QWidget host2;
    auto* columns = new ColumnLayout(&host2);
    columns->setContentsMargins(0, 0, 0, 0);
    columns->setSpacings(10, 2);
    std::vector<QWidget*> items;
    for (int i = 0; i < 4; ++i) {
        items.push_back(fixed(&host2, 80, 20));
        columns->addWidget(items.back());
    }
    host2.resize(250, 300);
    host2.show();
    QApplication::processEvents();
    // Two columns take 170, three would take 260.
    EXPECT_EQ(columns->heightForWidth(250), 2 * 20 + 2);   // two columns of two
    EXPECT_EQ(columns->sizeHint().width(), 80);
    items[1]->setFixedWidth(130);   // too wide for two columns now
    EXPECT_EQ(columns->sizeHint().width(), 130);
    // Two columns of 130 would need 270, so all four items stack.
    EXPECT_EQ(columns->heightForWidth(250), 4 * 20 + 3 * 2);
    columns->setSpacings(10, 5);
    EXPECT_EQ(columns->heightForWidth(250), 4 * 20 + 3 * 5);
    items[3]->hide();
    EXPECT_EQ(columns->heightForWidth(250), 3 * 20 + 2 * 5);
    // Heights are answered directly, but items move only once the pending layout pass has run;
    // each row then takes 20 + 5.
    QApplication::processEvents();
    EXPECT_EQ(items[2]->pos(), QPoint(0, 2 * 25));
}
