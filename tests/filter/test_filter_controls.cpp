// The named control constants and the catalogue hold the same names, in the same order: a
// constant misspelt (or a control renamed in one place only) fails here.
#include "filter/FilterControls.h"
#include "filter/FilterModel.h"

#include <gtest/gtest.h>
#include <iterator>

TEST(FilterControls, TheConstantsAreTheCataloguesNames)
{
    const std::vector<ControlDef>& controls = FilterCatalogue::controls();
    ASSERT_EQ(std::size(FilterControls::kAll), controls.size());
    for (size_t i = 0; i < controls.size(); ++i)
        EXPECT_EQ(QString::fromLatin1(FilterControls::kAll[i]), controls[i].name) << i;
    EXPECT_STREQ(FilterControls::ck_Sum, "ck_Sum");
    EXPECT_STREQ(FilterControls::ED_Minball4, "ED_Minball4");
}
