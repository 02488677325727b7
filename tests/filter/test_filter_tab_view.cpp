// The reading's view of the filter tab: the changes it records read as made, and the model is
// left as it was.
#include "filter/FilterTabView.h"

#include <gtest/gtest.h>

TEST(FilterTabView, RecordedChangesReadAsMadeAndTheModelStaysAsItWas)
{
    FilterModel m;
    m.setChecked("ck_Filter_Expression", true);
    m.setChecked("ck_filter_Expression_between", true);
    m.setChecked("ck_ball2", true);
    m.setChecked("ck_R2F_YL", true);
    m.setChecked("ck_R2F_Comster", true);
    FilterTabView tab(m);

    // Unticking a parent box reads its sub-boxes unticked too, as its click handler leaves them.
    tab.untick("ck_Filter_Expression");
    EXPECT_FALSE(tab.checked("ck_Filter_Expression"));
    EXPECT_FALSE(tab.checked("ck_filter_Expression_between"));
    // A sub-box unticked alone leaves its parent and its siblings.
    tab.untick("ck_R2F_Comster", Notice{"x", "y", MsgIcon::Information});
    EXPECT_FALSE(tab.checked("ck_R2F_Comster"));
    EXPECT_TRUE(tab.checked("ck_ball2"));
    EXPECT_TRUE(tab.checked("ck_R2F_YL"));

    tab.fill("ED_minSum", "60");
    EXPECT_EQ(tab.text("ED_minSum"), "60");
    EXPECT_EQ(tab.intOf("红球和值", "ED_minSum"), 60);
    EXPECT_THROW(tab.intOf("红球和值", "ED_MaxSum"), FilterSettingsError);   // still empty

    EXPECT_TRUE(m.checked("ck_Filter_Expression"));
    EXPECT_TRUE(m.checked("ck_R2F_Comster"));
    EXPECT_EQ(m.text("ED_minSum"), "");
    const std::vector<FilterTabChange> changes = tab.takeChanges();
    ASSERT_EQ(changes.size(), 3u);
    EXPECT_EQ(changes[0].kind, FilterTabChange::Untick);
    EXPECT_FALSE(changes[0].notice);
    EXPECT_EQ(changes[1].control, "ck_R2F_Comster");
    ASSERT_TRUE(changes[1].notice);
    EXPECT_EQ(changes[2].kind, FilterTabChange::Fill);
    EXPECT_EQ(changes[2].text, "60");
}

TEST(FilterTabView, SubBoxesUntickedWithTheirParent)
{
    EXPECT_EQ(SubBoxesUntickedWith("ck_ComMutex"), QStringList({"ck_ComMutex1", "ck_ComMutex2", "ck_ComMutex3"}));
    EXPECT_EQ(SubBoxesUntickedWith("ck_Filter_betterComArea"),
              QStringList({"ck_Filter_betterComArea1", "ck_Filter_betterComArea2"}));
    EXPECT_EQ(SubBoxesUntickedWith("ck_ball4"), FilterCatalogue::positionSubBoxes(4));
    EXPECT_TRUE(SubBoxesUntickedWith("ck_Sum").isEmpty());
    // The model unticks exactly those.
    for (const char* parent : {"ck_ComMutex", "ck_Filter_Expression", "ck_Filter_betterComArea", "ck_ball4"}) {
        FilterModel m;
        m.setChecked(parent, true);
        for (const QString& sub : SubBoxesUntickedWith(parent))
            m.setChecked(sub, true);
        m.setChecked(parent, false);
        for (const QString& sub : SubBoxesUntickedWith(parent))
            EXPECT_FALSE(m.checked(sub)) << parent << " " << sub.toStdString();
    }
}
