// The scheme, group and list conditions: each against hand-worked cases, strict and tolerant,
// and what reading them from the tab unticks.
#include "filter/SchemeConditions.h"
#include "filter/FilterModel.h"
#include "filter/FilterSnapshot.h"
#include "filter/FilterTabDialogs.h"
#include "filter/SchemeSelectors.h"
#include "platform/Dialogs.h"

#include <gtest/gtest.h>

namespace {

// Checks the scheme conditions by setting controls on a tab, reading them into a SchemeConditions
// and counting how many conditions a bet of six reds fails. Tab supplies two matrix schemes and
// one zone scheme; its strict and tolerant helpers read the controls afresh on each call, so a
// changed control takes effect at the next one. Reading also acts on the tab: a condition that
// cannot be used is unticked, with or without a message, or the read throws. Several tests
// therefore call read just for that effect, and untick one condition before trying the next so
// that failures do not add up.
std::array<uint8_t, 6> reds(std::initializer_list<int> r)
{
    std::array<uint8_t, 6> out{};
    int k = 0;
    // Takes at most six values, since a seventh would be written past the end of the array; with
    // fewer, the remaining places stay 0.
    for (int v : r) out[size_t(k++)] = uint8_t(v);
    return out;
}

HLTFilter sixBySix(const QString& name)
{
    HLTFilter s;
    s.Name = name;
    s.RowCount = s.ColCount = 6;
    // Row by row, so row 1 holds 1 to 6 and column 1 holds 1, 7, 13, 19, 25, 31; 33 lands in row
    // 6, column 3.
    for (int n = 1; n <= 33; ++n) {
        s.Row[size_t(n)] = (n - 1) / 6 + 1;
        s.Col[size_t(n)] = (n - 1) % 6 + 1;
    }
    return s;
}

// One condition set up on a fresh tab.
struct Tab {
    FilterModel m;
    ComAreaFilterList zones{ComAreaFilter{}};
    HLTFilterList matrices{HLTFilter{}, sixBySix("行"), HLTFilter{}};
    // Must stay declared after m, zones and matrices: members are initialised in the order of
    // declaration, and this one is built from those three.
    SchemeSelectors sel{m, zones, matrices};
    ScriptedDialogsGuard dialogs;
    Tab()
    {
        // the second scheme: 3 rows × 11 columns
        HLTFilter& w = matrices[2];
        w.Name = "宽";
        w.RowCount = 3;
        w.ColCount = 11;
        for (int n = 1; n <= 33; ++n) {
            // n = 12 starts row 2 and n = 33 ends row 3, so this scheme has no empty cell.
            w.Row[size_t(n)] = (n - 1) / 11 + 1;
            w.Col[size_t(n)] = (n - 1) % 11 + 1;
        }
        ComAreaFilter z;
        z.Name = "Z";
        z.AreaCount = 2;
        z.AreaName[1] = "a";
        // The repeated 2 is intended: the zone test uses it to show that a red is counted once.
        z.AreaNos[1] = "1 2 2 3";
        z.AreaName[2] = "b";
        z.AreaNos[2] = "30-31-32-33";
        zones.push_back(z);
    }
    // The scheme conditions as a run reads them, the tab then making the changes asked for.
    SchemeConditions read()
    {
        return ApplyFilterSettingsReading(m, ReadFilterSettings(m, DrawTables{}, {}, zones, matrices)).Schemes;
    }
    int strict(std::initializer_list<int> r)
    {
        const auto c = read();
        // The array made by reds lives until the end of this statement, so its pointer must not be
        // kept in a variable for later use.
        return SchemeConditionFailures(c, reds(r).data(), false);
    }
    int tolerant(std::initializer_list<int> r)
    {
        const auto c = read();
        // With true the failed conditions are added up; the same bet that gives 2 here can give 1
        // in strict.
        return SchemeConditionFailures(c, reds(r).data(), true);
    }
};

}   // namespace

TEST(SchemeConditions, EmptyRowsOfASixBySixScheme)
{
    Tab t;
    t.m.setChecked("ck_Filter_HLT_emptyH", true);
    t.m.setText("ed_Filter_HLT_minEmptyH", "5");
    t.m.setText("ed_Filter_HLT_maxEmptyH", "x");   // not an integer: the row count
    const auto c = t.read();
    EXPECT_EQ(c.emptyRowsMax, 6);
    // Reds 1 to 6 all lie in row 1, so five rows are empty, which is within 5 to 6; one red per
    // row leaves none empty and falls below the minimum.
    EXPECT_EQ(SchemeTests::EmptyLines(c.emptyRowOf, 6, reds({1, 2, 3, 4, 5, 6}).data()), 5);
    EXPECT_EQ(SchemeConditionFailures(c, reds({1, 2, 3, 4, 5, 6}).data(), false), 0);
    EXPECT_EQ(SchemeConditionFailures(c, reds({1, 7, 13, 19, 25, 31}).data(), false), 1);   // no row empty
}

TEST(SchemeConditions, MatrixLineUsesItsOwnSchemeAndTheColumnBranch)
{
    Tab t;
    t.m.setChecked("ck_Filter_HLT1", true);   // scheme 行, row 1 (1..6)
    t.m.setChecked("ck_Filter_HLT2", true);
    t.m.choose("CB_Filter_HLT2_Name", 1);     // scheme 宽
    t.m.setIndex("CB_Filter_HLT2_H", -1);     // no row selection counts as "--"
    t.m.setIndex("CB_Filter_HLT2_L", 2);      // column 2 of 宽: 2, 13, 24
    // The chosen indexes serve as the bounds of the count: 2 to 3 reds for the first line, 0 to 1
    // for the second.
    t.m.setIndex("CB_Filter_minHLT1", 2);
    t.m.setIndex("CB_Filter_MaxHLT1", 3);
    t.m.setIndex("CB_Filter_minHLT2", 0);
    t.m.setIndex("CB_Filter_MaxHLT2", 1);
    // row 1 of 行 holds 1 2 3 → 3 (pass); column 2 of 宽 holds 2 13 → 2 (fail)
    EXPECT_EQ(t.tolerant({1, 2, 3, 13, 20, 30}), 1);
    // row 1 holds 1 only (fail); column 2 holds 24 only (pass)
    EXPECT_EQ(t.tolerant({1, 8, 9, 10, 24, 30}), 1);
    // Row 1 holds just 1, below the minimum of 2, and column 2 holds 13 and 24, above the maximum
    // of 1, so both lines fail.
    EXPECT_EQ(t.tolerant({1, 13, 24, 30, 31, 32}), 2);
    EXPECT_EQ(t.strict({1, 13, 24, 30, 31, 32}), 1);
    // Row 1 holds 1 2 3 and column 2 holds 2 alone, as 14 lies in column 3, so both lines pass.
    EXPECT_EQ(t.strict({1, 2, 3, 14, 15, 16}), 0);
    // both lines on "--": unticked without a message
    t.m.setIndex("CB_Filter_HLT2_L", 0);
    t.read();
    EXPECT_FALSE(t.m.checked("ck_Filter_HLT2"));
    EXPECT_TRUE(t.dialogs->shown.empty());
}

TEST(SchemeConditions, ZoneConditionsCountEachRedOnce)
{
    Tab t;
    t.m.setChecked("ck_Filter_ComArea1", true);   // zone a: 1 2 2 3
    t.m.setIndex("CB_Filter_minComArea1", 2);
    t.m.setIndex("CB_Filter_maxComArea1", 2);
    // Reds 1 and 2 give exactly 2. Counting the repeated 2 twice would give 3 here and fail, and
    // would give 2 for the next bet and let it pass.
    EXPECT_EQ(t.strict({1, 2, 10, 11, 12, 13}), 0);
    EXPECT_EQ(t.strict({2, 10, 11, 12, 13, 14}), 1);
    t.m.setItems("CB_Filter_ComArea1_Area", {});   // no zone chosen: unticked silently
    t.read();
    EXPECT_FALSE(t.m.checked("ck_Filter_ComArea1"));
}

TEST(SchemeConditions, SpacingGroupsAndBetterGroup)
{
    Tab t;
    t.m.setChecked("ck_filter_dis1", true);
    t.m.setText("ed_filter_dis1", "1 2");
    // The gaps are 1 6 10 10 3, and 1 is in the list; the next bet has 3 4 10 10 3, none of them
    // listed.
    EXPECT_EQ(t.strict({3, 4, 10, 20, 30, 33}), 0);
    EXPECT_EQ(t.strict({3, 6, 10, 20, 30, 33}), 1);
    t.m.setChecked("ck_filter_dis1", false);

    t.m.setChecked("ck_Cfilter2", true);
    t.m.setText("ED_Cfilter2", "1 2 3 4 5");
    // These are the allowed counts of reds from the group: 1 and 2 make two hits, which is not
    // listed, while no hit at all is.
    t.m.setText("ED_Filter_ComNos1", "0 1");
    EXPECT_EQ(t.strict({1, 2, 10, 20, 30, 33}), 1);
    EXPECT_EQ(t.strict({6, 7, 10, 20, 30, 33}), 0);
    t.m.setText("ED_Filter_ComNos1", "");   // no allowed count: every bet fails
    EXPECT_EQ(t.strict({6, 7, 10, 20, 30, 33}), 1);
    t.m.setChecked("ck_Cfilter2", false);

    t.m.setChecked("ck_Filter_betterComArea", true);
    t.m.setChecked("ck_Filter_betterComArea1", true);
    t.m.setChecked("ck_Filter_betterComArea2", true);
    t.m.setText("ED_Filter_betterComArea1", "1 11 21 5");
    t.m.setText("ED_Filter_betterComArea2", "33");    // 1 + 11 + 21
    t.m.setText("ED_Filter_betterComArea3", "1");     // one end digit (1)
    // The hits 1, 11 and 21 add up to 33 and share the end digit 1, so both parts pass. In the
    // next bet each part counts as a failure of its own.
    EXPECT_EQ(t.tolerant({1, 11, 21, 30, 31, 32}), 0);
    EXPECT_EQ(t.tolerant({1, 5, 21, 30, 31, 32}), 2);   // sum 27, ends 1 and 5
    // 40 is no red, so this group is left without a number and loses its ticks, unlike the lists
    // of ED_Cfilter2 to ED_Cfilter4, which keep such numbers.
    t.m.setText("ED_Filter_betterComArea1", "40");
    t.read();
    EXPECT_FALSE(t.m.checked("ck_Filter_betterComArea"));
    EXPECT_FALSE(t.m.checked("ck_Filter_betterComArea1"));
}

TEST(SchemeConditions, ContainedNumbersAndEnds)
{
    Tab t;
    t.m.setChecked("ck_HaveBall", true);
    t.m.setText("ED_HaveBall1", "7");
    t.m.setText("ED_HaveBall2", "0");
    // The number is kept with two digits, so 7 is not found in 17 or 27; a 0 becomes "-", and that
    // slot asks for nothing.
    EXPECT_EQ(t.read().haveBalls[1], "07");
    EXPECT_EQ(t.read().haveBalls[2], "-");
    EXPECT_EQ(t.strict({7, 8, 9, 10, 11, 12}), 0);
    EXPECT_EQ(t.strict({17, 18, 19, 20, 21, 27}), 1);
    t.m.setChecked("ck_HaveBall", false);

    t.m.setChecked("ck_HaveEnd", true);
    t.m.setText("ED_HaveEnd1", "3");
    t.m.setText("ED_HaveEnd2", "3");
    EXPECT_EQ(t.strict({3, 5, 8, 10, 20, 30}), 1);   // one red ending in 3 serves one slot only
    EXPECT_EQ(t.strict({3, 5, 8, 13, 20, 30}), 0);
}

TEST(SchemeConditions, PatternValues)
{
    // The digits are the counts of remainders 0, 1 and 2, and the value is an integer, so 033
    // becomes 33.
    EXPECT_EQ(SchemeTests::RatioValue(3, reds({1, 2, 4, 5, 7, 8}).data()), 33);   // counts 0, 3, 3
    // Here each red gives its remainder as one digit, in the order of the bet: 0 1 2 0 1 2, which
    // as an integer loses its leading 0.
    EXPECT_EQ(SchemeTests::PatternValue(3, reds({3, 4, 5, 6, 7, 8}).data()), 12012);
    // With 256 entries the table can be indexed by whatever value a uint8_t red holds.
    std::array<uint8_t, 256> zoneOf{};
    for (int n = 1; n <= 33; ++n) zoneOf[size_t(n)] = uint8_t((n - 1) / 11 + 1);
    EXPECT_EQ(SchemeTests::ZonePatternValue(zoneOf, reds({1, 2, 12, 13, 23, 24}).data()), 112233);

    Tab t;
    t.m.setChecked("ck_Filter_Rmode", true);
    t.m.setText("ED_Filter_Rmode", "222");
    t.m.setIndex("PN_Filter_Rmode", 1);   // 保留
    // Two reds for each remainder give 222, although the reds are not sorted; the next bet gives
    // 3, 1 and 2, so it is not kept.
    EXPECT_EQ(t.strict({3, 6, 1, 4, 2, 5}), 0);
    EXPECT_EQ(t.strict({3, 6, 9, 4, 2, 5}), 1);
    t.m.setIndex("PN_Filter_Rmode", 0);   // 排除
    EXPECT_EQ(t.strict({3, 6, 1, 4, 2, 5}), 1);
    t.m.setText("ED_Filter_Rmode", "abc");
    t.read();
    EXPECT_FALSE(t.m.checked("ck_Filter_Rmode"));   // no pattern: unticked silently
    t.m.setChecked("ck_filter_Amode", true);
    t.m.setText("ED_filter_Amode", "112233, 111223");
    EXPECT_EQ(t.strict({1, 2, 12, 13, 23, 24}), 1);   // excluded
    // The zones are 1 1 1 2 3 3, and 111233 is neither of the two listed patterns.
    EXPECT_EQ(t.strict({1, 2, 3, 13, 23, 24}), 0);
}

TEST(SchemeConditions, MutualExclusion)
{
    Tab t;
    t.m.setChecked("ck_ListMutex", true);
    t.m.setText("ed_List1", "5 6");
    t.m.setText("ed_list2", "6 7");
    // Red 6 cannot form a pair with itself; 5 from the first list together with 6 from the second
    // does.
    EXPECT_EQ(t.strict({6, 10, 11, 12, 13, 14}), 0);   // one red in both lists alone
    EXPECT_EQ(t.strict({5, 6, 11, 12, 13, 14}), 1);
    EXPECT_EQ(t.tolerant({5, 6, 7, 12, 13, 14}), 1);    // one failure however many combinations
    t.m.setChecked("ck_ListMutex", false);

    t.m.setChecked("ck_ComMutex", true);
    t.m.setChecked("ck_ComMutex1", true);
    t.m.setText("ED_ComMutex1_1", "5");
    t.m.setText("ED_ComMutex1_2", "12");
    EXPECT_EQ(t.strict({5, 8, 10, 20, 30, 33}), 0);   // the blue is never a red
    EXPECT_EQ(t.strict({5, 12, 10, 20, 30, 33}), 1);
    // "5" and "05" differ as typed, so they count as equal only because the numbers are compared
    // in a common form.
    t.m.setText("ED_ComMutex1_2", "05");            // equal texts: skipped
    EXPECT_FALSE(t.read().mutexPair[1]);

    // A second guard starts with an empty record, so the count below covers the messages of this
    // read alone.
    ScriptedDialogsGuard d;
    t.m.setText("ed_List1", "");
    t.m.setText("ed_list2", "x");
    t.m.setChecked("ck_ListMutex", true);
    t.read();
    // Two messages show that reading goes on to the second list after the first has failed.
    ASSERT_EQ(d->shown.size(), 2u);
    EXPECT_EQ(d->shown[1].text, "选择了号码组合互斥过滤，但组合框二中无法读取有效号码组合！");
    EXPECT_FALSE(t.m.checked("ck_ListMutex"));
}

TEST(SchemeConditions, UnreadableNumberStopsTheRun)
{
    Tab t;
    t.m.setChecked("ck_HaveEnd", true);
    // Unlike the maximum of empty rows, which falls back to the row count, a slot here has no
    // substitute value, so the read throws and returns no conditions.
    t.m.setText("ED_HaveEnd1", "x");
    EXPECT_THROW(t.read(), FilterSettingsError);
}


TEST(SchemeConditions, GroupListsTakeEveryNumberOfTheText)
{
    // The group lists of 号码组合 and 组合互斥 keep every number of the text, in range or not; only
    // a text without a number unticks the condition.
    struct Case {
        const char* why;
        const char *box, *edit, *text;
        std::initializer_list<int> bet;
        int failures;   // strict
    };
    const Case cases[] = {
        {"no red can be in 40 50, so a count of 1 fails", "ck_Cfilter2", "ED_Cfilter2", "40 50", {1, 2, 3, 4, 5, 6}, 1},
        {"0 and 99 match no red either", "ck_Cfilter3", "ED_Cfilter3", "0,99", {1, 2, 3, 4, 5, 6}, 1},
        {"numbers beyond 33 beside a red", "ck_Cfilter4", "ED_Cfilter4", "05 40", {5, 8, 9, 10, 11, 12}, 0},
        {"组合互斥 with list 二 beyond 33 keeps every bet", "ck_ListMutex", "ed_list2", "40", {5, 8, 9, 10, 11, 12}, 0},
    };
    for (const Case& k : cases) {
        Tab t;
        // With 1 as the allowed count, "40 50" yields 0 hits and fails, while "05 40" yields one
        // hit through red 5 and passes.
        for (int j = 1; j <= 3; ++j) t.m.setText(QStringLiteral("ED_Filter_ComNos%1").arg(j), "1");
        // Needed by the mutual exclusion case: with the first list empty, that condition would be
        // unticked with a message before the second list mattered.
        t.m.setText("ed_List1", "5");
        t.m.setChecked(k.box, true);
        t.m.setText(k.edit, k.text);
        // This call also reads the tab, so the tick and the messages have to be checked after it.
        EXPECT_EQ(t.strict(k.bet), k.failures) << k.why;
        EXPECT_TRUE(t.m.checked(k.box)) << k.why;
        EXPECT_TRUE(t.dialogs->shown.empty()) << k.why;
    }
}

TEST(SchemeConditions, GroupListMessagesAreTessmarTips)
{
    // A text without any number: the message, with the caption "Tessmar提示" and the information icon.
    struct Case {
        const char *box, *edit, *message;
    };
    const Case cases[] = {
        {"ck_Cfilter2", "ED_Cfilter2", "选择了号码组合一过滤，但组合框中无法读取有效号码组合！"},
        {"ck_Cfilter3", "ED_Cfilter3", "选择了号码组合二过滤，但组合框中无法读取有效号码组合！"},
        {"ck_Cfilter4", "ED_Cfilter4", "选择了号码组合三过滤，但组合框中无法读取有效号码组合！"},
        {"ck_ListMutex", "ed_List1", "选择了号码组合互斥过滤，但组合框一中无法读取有效号码组合！"},
        {"ck_ListMutex", "ed_list2", "选择了号码组合互斥过滤，但组合框二中无法读取有效号码组合！"},
    };
    for (const Case& k : cases) {
        Tab t;
        // Both lists are made readable first and the field under test is overwritten afterwards;
        // in the other order its bad text would be lost, and with one list empty a second message
        // would appear.
        t.m.setText("ed_List1", "5");
        t.m.setText("ed_list2", "6");
        t.m.setChecked(k.box, true);
        t.m.setText(k.edit, " ;; ");
        t.read();
        // Has to stop the test on a wrong count, because the lines below use the first entry.
        ASSERT_EQ(t.dialogs->shown.size(), 1u) << k.message;
        EXPECT_EQ(t.dialogs->shown[0].text, QString::fromUtf8(k.message));
        EXPECT_EQ(t.dialogs->shown[0].caption, QStringLiteral("Tessmar提示")) << k.message;
        EXPECT_EQ(t.dialogs->shown[0].icon, MsgIcon::Information) << k.message;
        EXPECT_FALSE(t.m.checked(k.box)) << k.message;
    }
}
