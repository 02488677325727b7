// The quick-input menus of the filter tab: 全选 / 全取消, the end digits of an omission class and
// the count lists.
#include "fake_filter_host.h"
#include "filter/QuickInput.h"
#include "filter/FilterTab.h"
#include "tests/support/named_control.h"

#include <QAction>
#include <QMenu>
#include <gtest/gtest.h>

TEST(QuickInput, EndsByOmissionClass)
{
    DrawTables t;
    t.EndYL.push_back(EndYLRow{});
    // After the issue come the omissions of end digits 0 to 9. Class 3 gathers omissions 3 to 5
    // (digits 5, 1, 9) and class 5 those of 6 and 7 (digits 6, 3), while class 4 stays empty
    // although digit 1 has omission 4.
    t.EndYL.push_back(EndYLRow{2024001, 0, 4, 1, 7, 0, 3, 6, 2, 0, 5});
    const struct {
        int cls;
        const char* digits;
    } cases[] = {{0, "0 4 8"}, {1, "2"}, {2, "7"}, {3, "1 5 9"}, {5, "3 6"}, {4, ""}};
    for (const auto& c : cases) EXPECT_EQ(EndsByYL(t, c.cls), c.digits) << c.cls;
    // Without any row there is no last draw to read, and the result is empty.
    EXPECT_EQ(EndsByYL(DrawTables{}, 0), "");
}

TEST(QuickInput, CountRanges)
{
    EXPECT_EQ(CountRangeText(2, 5), "2 3 4 5");
    EXPECT_EQ(CountRangeText(3, 3), "3");
    EXPECT_EQ(CountRangeText(0, 6), "0 1 2 3 4 5 6");
}

TEST(QuickInput, SelectNoneOnRed13DisablesThePanels)
{
    FilterModel m;
    TickPageConditions(m, FilterPage::Red13, true);
    EXPECT_TRUE(m.checked("ck_ball2"));
    EXPECT_TRUE(m.checked("Ck_R2F_Prime"));
    // Ticking the page must also enable the controls that depend on its boxes, as single ticks do.
    EXPECT_TRUE(m.enabled("RadioG_R2F_Prime"));
    TickPageConditions(m, FilterPage::Red13, false);
    for (const QString& b : QuickSelectBoxes(FilterPage::Red13)) EXPECT_FALSE(m.checked(b)) << b.toStdString();
    EXPECT_FALSE(m.checked("ck_ball4"));
    EXPECT_TRUE(QuickSelectBoxes(FilterPage::Custom1).isEmpty());
    EXPECT_EQ(QuickSelectBoxes(FilterPage::Basic).first(), "ck_Sum");
    EXPECT_EQ(QuickSelectBoxes(FilterPage::Basic).size(), 22);
}

TEST(QuickInput, CountMenuFillsTheEdit)
{
    FilterModel m;
    FakeFilterHost host;
    // The box must be ticked first, since a disabled edit would not take the right click.
    m.setChecked("ck_Cfilter3", true);   // 号码组合二 enables its edits
    FilterTab tab(m, host);
    // The count edit's own menu, opened by a right click on the edit.
    withContextMenu(namedControl(&tab, "ED_Filter_ComNos2"), [&](QMenu* menu) {
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->objectName(), "pmPM_ComNo");
        QMenu* zero = nullptr;
        for (QAction* a : menu->actions())
            if (a->menu() && a->text() == "0") zero = a->menu();
        ASSERT_NE(zero, nullptr);
        // Submenu 0 fixes the lower bound and its items choose the upper one; the last gives the
        // full range.
        zero->actions().last()->trigger();   // 0 → 6
        EXPECT_EQ(m.text("ED_Filter_ComNos2"), "0 1 2 3 4 5 6");
        for (QAction* a : menu->actions())
            if (a->text() == "质数个") a->trigger();
        // The item replaces the earlier text instead of adding to it.
        EXPECT_EQ(m.text("ED_Filter_ComNos2"), "2 3 5");
    });
}
