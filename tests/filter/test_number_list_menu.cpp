// The number-list menu PM_1: the neighbour lists, the group submenus and the frequency items.
#include "filter/NumberListMenu.h"
#include "platform/Dialogs.h"
#include "tests/support/draw_tables.h"

#include <QAction>
#include <QMenu>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The tables run from the oldest draw to the newest, each row an issue, six reds and the blue. The
// neighbour tests work from the second row, reds 1 5 6 20 32 33.
DrawTables lastDraw()
{
    return makeTables({{2024001, 3, 9, 15, 21, 27, 33, 2}, {2024002, 1, 5, 6, 20, 32, 33, 1}});
}

// Looks through one level only and returns a pointer into the caller's vector, valid while that
// vector lives unchanged, or nullptr when no caption matches.
const GroupMenuItem* find(const std::vector<GroupMenuItem>& items, const QString& caption)
{
    for (const GroupMenuItem& it : items)
        if (it.caption == caption) return &it;
    return nullptr;
}

}   // namespace

TEST(NumberListMenu, NeighboursOfTheLastDraw)
{
    const DrawTables t = lastDraw();
    // Each red minus one: 1 would give 0 and is dropped, while 5 stays although it was drawn
    // itself. To the right, 33 would give 34 and is dropped the same way.
    EXPECT_EQ(LeftSlantList(t), "4 5 19 31 32");
    EXPECT_EQ(RightSlantList(t), "2 6 7 21 33");
    EXPECT_EQ(SlantList(t), "2 4 5 6 7 19 21 31 32 33");
    // What remains of 1 to 33 after taking out the drawn reds and both neighbour lists, 21 numbers
    // here.
    EXPECT_EQ(LonelyList(t), "3 8 9 10 11 12 13 14 15 16 17 18 22 23 24 25 26 27 28 29 30");
}

TEST(NumberListMenu, GroupSubmenus)
{
    // Entry 0 of both lists is a blank placeholder, so the real schemes start at index 1.
    ComAreaFilterList zones{ComAreaFilter{}, BuiltInZoneScheme()};
    HLTFilterList matrices{HLTFilter{}, BuiltInMatrixScheme()};
    const auto g = BuildGroupMenus(zones, matrices);
    ASSERT_EQ(g.size(), 4u);
    EXPECT_EQ(g[0].children[0].children[1].list, "3 8 13 18 23 28 33");
    const GroupMenuItem* rows = find(g[1].children[0].children, "行");
    ASSERT_NE(rows, nullptr);
    EXPECT_EQ(rows->children[5].caption, "第6行");
    // Rows hold six numbers, so the sixth would run from 31 to 36 and is cut off at 33.
    EXPECT_EQ(rows->children[5].list, "31 32 33");
    const GroupMenuItem* three = find(g[2].children, "3区间");
    EXPECT_EQ(three->children[1].caption, "3区间的第2区");
    EXPECT_EQ(three->children[1].list, "12 13 14 15 16 17 18 19 20 21 22");
    // 33 does not divide by two: the first zone takes 16 numbers and leaves 17 for the second.
    EXPECT_EQ(find(g[2].children, "2区间")->children[0].list, "1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16");
    // The first child is remainder 0, hence the multiples of the divisor.
    EXPECT_EQ(find(g[3].children, "除3余数")->children[0].list, "3 6 9 12 15 18 21 24 27 30 33");
    EXPECT_EQ(find(g[3].children, "除11余数")->children[0].list, "11 22 33");
}

TEST(NumberListMenu, FrequencyNeedsAnIssueCount)
{
    ScriptedDialogsGuard d;
    const DrawTables t = lastDraw();
    NumberListSource src;
    // The explicit return type matters: without it the lambda would return a copy of the tables
    // instead of a reference to t.
    src.tables = [&t]() -> const DrawTables& { return t; };
    src.frequencyIssues = [] { return QString(); };
    QString target = "unchanged";
    QMenu* menu = MakeNumberListMenu(src, nullptr, [] {}, [] {}, [&](const QString& l) { target = l; }, true);
    for (QAction* a : menu->actions())
        if (a->objectName() == "menu_pHN") a->trigger();
    // With an empty issue count the item only shows the notice; the callback that receives the
    // list is not called.
    EXPECT_EQ(target, "unchanged");
    ASSERT_EQ(d->shown.size(), 1u);
    EXPECT_EQ(d->shown[0].text, "频次分布分析中的“期数”定义有误，请修改！");
    src.frequencyIssues = [] { return QStringLiteral("2"); };
    // The menu was made without a parent, so the test deletes it itself before building another
    // whose source answers 2.
    delete menu;
    menu = MakeNumberListMenu(src, nullptr, [] {}, [] {}, [&](const QString& l) { target = l; }, true);
    for (QAction* a : menu->actions())
        if (a->objectName() == "N70") a->trigger();
    EXPECT_TRUE(target.startsWith("3 8 9"));
    delete menu;
    EXPECT_TRUE(FrequencyList(t, "2", 0).has_value());
    EXPECT_EQ(FrequencyList(t, "2", 0)->split(' ').size(), 11);
}

TEST(NumberListMenu, AZoneListFromTheUsersFileIsShownAsTextInItsTooltip)
{
    // The numbers of a zone are free text of the user's scheme file: a tooltip that looks like
    // HTML must show its characters, not load the picture it names.
    ComAreaFilter zone;
    zone.Name = QStringLiteral("图区");
    zone.AreaCount = 1;
    zone.AreaName[1] = QStringLiteral("一区");
    zone.AreaNos[1] = QStringLiteral("<img src=/some/file> 1 2");
    const DrawTables t = lastDraw();
    NumberListSource src;
    src.tables = [&t]() -> const DrawTables& { return t; };
    // The blank entry 0 of each list yields no menu entry, which is why the zone menu below holds
    // exactly one scheme.
    src.groups = BuildGroupMenus({ComAreaFilter{}, zone}, {HLTFilter{}});
    QString target;
    std::unique_ptr<QMenu> menu(MakeNumberListMenu(src, nullptr, [] {}, [] {}, [&](const QString& l) { target = l; }, true));
    QMenu* zones = menu->findChild<QMenu*>(QStringLiteral("Menu_ComArea"));
    ASSERT_NE(zones, nullptr);
    ASSERT_EQ(zones->actions().size(), 1);
    QMenu* scheme = zones->actions()[0]->menu();
    ASSERT_NE(scheme, nullptr);
    ASSERT_EQ(scheme->actions().size(), 1);
    QAction* item = scheme->actions()[0];
    // Qt tooltips switch to rich text when the string looks like HTML, so the markup characters
    // must arrive escaped. The triggered list further down must stay unescaped, because it goes
    // into an edit as plain text.
    EXPECT_TRUE(item->toolTip().contains(QStringLiteral("&lt;img src=/some/file&gt; 1 2"))) << item->toolTip().toStdString();
    EXPECT_FALSE(item->toolTip().contains(QStringLiteral("<img")));
    item->trigger();
    EXPECT_EQ(target, QStringLiteral("<img src=/some/file> 1 2"));   // the list itself as written
}
