// The scheme selectors of 增强过滤 and the 出号和值 editor's logic.
#include "filter/SchemeSelectors.h"
#include "filter/GroupEditors.h"
#include "tests/support/named_control.h"

#include <QCheckBox>
#include <QLabel>

#include <gtest/gtest.h>

namespace {

// Places the numbers 1 to 33 row by row: with cols 6, number 7 gets row 2, column 1. The places
// follow from cols alone while rows is just stored, so rows * cols must reach 33, as 6 * 6 and 3 *
// 11 do.
HLTFilter grid(const QString& name, int rows, int cols)
{
    HLTFilter s;
    s.Name = name;
    s.RowCount = rows;
    s.ColCount = cols;
    for (int n = 1; n <= 33; ++n) {
        s.Row[size_t(n)] = (n - 1) / cols + 1;
        s.Col[size_t(n)] = (n - 1) % cols + 1;
    }
    return s;
}

// Zones count from 1 while the name list counts from 0, hence k - 1. Each zone holds its own place
// as its single number, so the third zone gets "3".
ComAreaFilter zones(const QString& name, const QStringList& names)
{
    ComAreaFilter s;
    s.Name = name;
    s.AreaCount = int(names.size());
    for (int k = 1; k <= s.AreaCount; ++k) {
        s.AreaName[size_t(k)] = names[k - 1];
        s.AreaNos[size_t(k)] = QString::number(k);
    }
    return s;
}

// sel is built from the three members above it, so it must stay declared last. Both lists start
// with a blank entry, which puts the first scheme at index 1 of the list but at index 0 of a combo
// box.
struct Fixture {
    FilterModel m;
    ComAreaFilterList z{ComAreaFilter{}};
    HLTFilterList h{HLTFilter{}};
    SchemeSelectors sel{m, z, h};
};

}   // namespace

TEST(SchemeSelectors, NoSchemeUnticksAtOnce)
{
    Fixture f;
    // The lists hold just their blank entry here, so each tick has to be undone before setChecked
    // returns.
    for (const char* box : {"ck_Filter_HLT1", "ck_Filter_HLT_emptyH", "ck_Filter_ComArea2"}) {
        f.m.setChecked(box, true);
        EXPECT_FALSE(f.m.checked(box)) << box;
    }
    EXPECT_FALSE(f.m.enabled("CB_Filter_HLT1_Name"));
    EXPECT_FALSE(f.m.enabled("LB_Filter_HLT1_H"));
    EXPECT_TRUE(f.sel.noHLT());
}

TEST(SchemeSelectors, FirstTickOfAMatrixConditionSelectsRowOne)
{
    Fixture f;
    f.h.push_back(grid("A", 6, 6));
    f.h.push_back(grid("B", 3, 11));
    // The schemes were added without a reload call, so the tick itself has to fill the boxes.
    f.m.setChecked("ck_Filter_HLT2", true);
    EXPECT_TRUE(f.m.checked("ck_Filter_HLT2"));
    EXPECT_TRUE(f.m.enabled("CB_Filter_HLT2_H"));
    EXPECT_EQ(f.m.items("CB_Filter_HLT2_Name"), (QStringList{"A", "B"}));
    EXPECT_EQ(f.m.text("CB_Filter_HLT2_Name"), "A");
    // "--" takes index 0, so the index of an entry equals its row number.
    EXPECT_EQ(f.m.items("CB_Filter_HLT2_H"), (QStringList{"--", "1", "2", "3", "4", "5", "6"}));
    EXPECT_EQ(f.m.text("CB_Filter_HLT2_H"), "1");
    EXPECT_EQ(f.m.text("CB_Filter_HLT2_L"), "--");

    // row and column are exclusive
    f.m.choose("CB_Filter_HLT2_H", 2);
    f.m.choose("CB_Filter_HLT2_L", 4);
    EXPECT_EQ(f.m.index("CB_Filter_HLT2_H"), 0);
    f.m.choose("CB_Filter_HLT2_H", 3);
    EXPECT_EQ(f.m.index("CB_Filter_HLT2_L"), 0);

    // another scheme keeps row 3; the remembered "--" of the column is not selected again
    f.m.choose("CB_Filter_HLT2_Name", 1);
    // B has 11 columns, and "--" makes 12 entries.
    EXPECT_EQ(f.m.items("CB_Filter_HLT2_L").size(), 12);
    EXPECT_EQ(f.m.text("CB_Filter_HLT2_H"), "3");
    // -1 means nothing is selected, which differs from index 0, where "--" is selected.
    EXPECT_EQ(f.m.index("CB_Filter_HLT2_L"), -1);

    // unticking only disables; ticking again reselects the scheme it had
    f.m.setChecked("ck_Filter_HLT2", false);
    EXPECT_FALSE(f.m.enabled("CB_Filter_HLT2_Name"));
    f.m.setChecked("ck_Filter_HLT2", true);
    EXPECT_EQ(f.m.text("CB_Filter_HLT2_Name"), "B");
}

TEST(SchemeSelectors, ZoneDefaultsAndKeptZoneNames)
{
    Fixture f;
    f.z.push_back(zones("五行", {"金", "木", "水", "火", "土"}));
    f.z.push_back(zones("两区", {"上", "水"}));
    f.z.push_back(zones("单", {"X"}));
    f.m.setChecked("ck_Filter_ComArea1", true);
    f.m.setChecked("ck_Filter_ComArea2", true);
    f.m.setChecked("ck_Filter_ComArea3", true);
    // On the same five-zone scheme the three conditions start on different zones: the first, the
    // second and the fifth.
    EXPECT_EQ(f.m.text("CB_Filter_ComArea1_Area"), "金");
    EXPECT_EQ(f.m.text("CB_Filter_ComArea2_Area"), "木");
    EXPECT_EQ(f.m.text("CB_Filter_ComArea3_Area"), "土");

    // This box has no "--" entry, so index 2 is the third zone.
    f.m.choose("CB_Filter_ComArea1_Area", 2);   // 水
    f.m.choose("CB_Filter_ComArea1_Name", 1);   // 两区 also has 水
    // 水 moves from index 2 to index 1, so the match has to go by name; the old index would lie
    // past the end of 两区.
    EXPECT_EQ(f.m.text("CB_Filter_ComArea1_Area"), "水");
    f.m.choose("CB_Filter_ComArea3_Name", 1);   // 两区 has no 土
    EXPECT_EQ(f.m.index("CB_Filter_ComArea3_Area"), -1);

    // 自定义区间过滤二 on a scheme of one zone: no default zone
    f.m.setItems("CB_Filter_ComArea2_Area", {});
    f.m.choose("CB_Filter_ComArea2_Name", 2);
    EXPECT_EQ(f.m.index("CB_Filter_ComArea2_Area"), -1);
}

TEST(SchemeSelectors, ReloadKeepsSchemesByName)
{
    Fixture f;
    f.h.push_back(grid("A", 6, 6));
    f.h.push_back(grid("B", 6, 6));
    f.m.setChecked("ck_Filter_HLT_emptyH", true);
    f.m.choose("CB_Filter_HLT_emptyH", 1);
    f.m.setChecked("ck_Filter_HLT1", true);
    f.m.choose("CB_Filter_HLT1_Name", 1);
    f.m.choose("CB_Filter_HLT1_L", 4);
    // begin() is the blank entry, so begin() + 1 is the first scheme.
    f.h.erase(f.h.begin() + 1);   // A deleted: B moves up
    f.sel.matrixSchemesLoaded();
    EXPECT_EQ(f.m.text("CB_Filter_HLT_emptyH"), "B");
    EXPECT_EQ(f.m.index("CB_Filter_HLT_emptyH"), 0);
    EXPECT_EQ(f.m.text("CB_Filter_HLT1_L"), "4");
    f.h.erase(f.h.begin() + 1);   // B deleted too
    f.sel.matrixSchemesLoaded();
    EXPECT_EQ(f.m.index("CB_Filter_HLT_emptyH"), -1);
    EXPECT_EQ(f.m.index("CB_Filter_HLT1_Name"), -1);

    f.z.push_back(zones("Z", {"a", "b"}));
    f.m.setChecked("ck_Filter_ComArea1", true);
    f.m.choose("CB_Filter_ComArea1_Area", 1);
    // Renames the first zone while the second is selected: the reload must show the new name and
    // still keep "b".
    f.z[1].AreaName[1] = "c";
    f.sel.zoneSchemesLoaded();
    EXPECT_EQ(f.m.items("CB_Filter_ComArea1_Area"), (QStringList{"c", "b"}));
    EXPECT_EQ(f.m.text("CB_Filter_ComArea1_Area"), "b");
}

TEST(SchemeSelectors, ExpressionComboSelectsUsed)
{
    FilterModel m;
    // The last argument counts from 1: 2 selects 乙, and with one expression in the list it selects
    // nothing.
    FillExpressionCombo(m, {"甲", "乙"}, 2);
    EXPECT_EQ(m.text("CB_Filter_Expression"), "乙");
    FillExpressionCombo(m, {"甲"}, 2);
    EXPECT_EQ(m.index("CB_Filter_Expression"), -1);
}

TEST(BetterSumEditor, LimitAndChoices)
{
    EXPECT_EQ(BetterSumLimit({1, 5, 12}), 18);
    // Of eight numbers the six largest count: 28 + 29 + 30 + 31 + 32 + 33 = 183. With three
    // numbers, as above, all are added.
    EXPECT_EQ(BetterSumLimit({26, 27, 28, 29, 30, 31, 32, 33}), 183);
    // The filters add up rather than narrow each other: 6 is even but listed as divisible by 3,
    // and 5 is listed as odd.
    EXPECT_EQ(BetterSumList(10, 0, 18, 1, 0, 1), "0 1 3 5 6 7 9");   // odd or divisible by 3, bounds swapped
    EXPECT_EQ(BetterSumList(0, 4, 18, 0, 0, 0), "0 1 2 3 4");
    EXPECT_EQ(BetterSumList(0, 10, 18, 0, 1, 0), "2 3 5 7");
    // With 2 in the fifth argument the primes 2 and 3 drop out, where 1 above kept the primes.
    EXPECT_EQ(BetterSumList(0, 4, 18, 0, 2, 0), "0 1 4");
}

// Only sums a bet can have are listed, 0 … the group's largest: a bound beyond them, however
// large, lists nothing past them (and returns at once), and a negative one nothing below 0.
TEST(BetterSumEditor, ListsOnlySumsABetCanHave)
{
    struct Case {
        int lo, hi;
        const char* listed;
    };
    // The smallest int is written as a subtraction because 2147483648 does not fit an int before
    // the minus sign applies.
    const Case cases[] = {
        {15, 2147483647, "15 16 17 18"},
        {2147483647, 15, "15 16 17 18"},
        {-2147483647 - 1, 2, "0 1 2"},
        {-5, -1, ""},
        {19, 2147483647, ""},
        {16, 18, "16 17 18"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BetterSumList(c.lo, c.hi, 18, 0, 0, 0), c.listed) << c.lo << " " << c.hi;
    // The odd filter works on the range already cut to 18, so the list ends at 17.
    EXPECT_EQ(BetterSumList(0, 2147483647, 18, 1, 0, 0), "1 3 5 7 9 11 13 15 17");
}



TEST(GapPicker, TicksValuesAndWritesBackAtX)
{
    // The callback holds this string by reference, so it must outlive the picker's write; the
    // starting text would show that nothing was written.
    QString written = "untouched";
    auto* p = OpenGapPicker(nullptr, 2, "3-5-30", [&](const QString& t) { written = t; });
    EXPECT_EQ(p->TargetMode, 2);
    EXPECT_EQ(p->tickedText(), "3 5");   // 30 is out of range
    EXPECT_EQ(namedControl<QLabel>(p, "Panel1")->text(), "请通过鼠标点击选择要保留的间距二的值。");
    EXPECT_EQ(namedControl(p, "CheckListBox1")->findChildren<QCheckBox*>().size(), 28);
    p->press(PickButton::Big);
    // Big adds to the ticks already there: 3 and 5 stay in front of 15.
    EXPECT_TRUE(p->tickedText().startsWith("3 5 15 16"));
    // Without Clear, the 5 and the big values would still be ticked beside the multiples of 3.
    p->press(PickButton::Clear);
    p->press(PickButton::Mod0);
    EXPECT_EQ(p->tickedText(), "3 6 9 12 15 18 21 24 27");
    p->SpeedButton1Click();
    // The text is written with blanks between the values, although the picker was opened with
    // hyphens.
    EXPECT_EQ(written, "3 6 9 12 15 18 21 24 27");
}
