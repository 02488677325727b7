// ReadFilterSettings: defaults written into empty edits, lists and their messages, swaps,
// omission tables, and an unreadable number naming its condition.
#include "filter/FilterSnapshot.h"
#include "filter/FilterTabDialogs.h"
#include "filter/SchemeSelectors.h"
#include "platform/Dialogs.h"
#include "test_filter_fixture.h"

#include <cstring>
#include <gtest/gtest.h>

using namespace filterfix;

namespace {

// The reading as the run takes it: the tab then makes the changes it asked for.
FilterSettings readTab(FilterModel& m, const DrawTables& t, const QStringList& expressions,
                       const ComAreaFilterList& zones = {}, const HLTFilterList& matrices = {})
{
    // Joins the two halves the last two tests call apart. When the reading carries an error, the
    // apply step first makes the changes asked for and then throws FilterSettingsError, so a test
    // that expects a bad number has to wrap this call in a try block.
    return ApplyFilterSettingsReading(m, ReadFilterSettings(m, t, expressions, zones, matrices));
}

}   // namespace

TEST(FilterSnapshot, DefaultsAreWrittenIntoEmptyEditsOnly)
{
    ScriptedDialogsGuard dialogs;
    const DrawTables t = threeDraws();
    FilterModel m;
    m.setChecked("ck_Sum", true);
    m.setChecked("CK_DivRYLSUM", true);
    // The index is looked up by item text, so the test doesn't depend on the order of the combo
    // box. The snapshot must then hold the number 11 itself and not the index.
    m.choose("CB_DivRYLSum", m.items("CB_DivRYLSum").indexOf("11"));
    m.setChecked("ck_ball6", true);
    m.setChecked("ck_R6F_position", true);
    // The one edit filled beforehand. It must keep its 30 while its empty partner ED_MinBall6
    // receives 20, which shows that each bound is defaulted on its own.
    m.setText("ED_MaxBall6", "30");
    const FilterSettings s = readTab(m, t, {});
    EXPECT_EQ(m.text("ED_minSum"), QStringLiteral("60"));
    EXPECT_EQ(m.text("ED_MaxSum"), QStringLiteral("140"));
    EXPECT_EQ(s.Ranges.value("红球和值").lo, 60);
    EXPECT_EQ(s.Ranges.value("红球和值").hi, 140);
    EXPECT_EQ(m.text("ED_minDivRylSum"), QStringLiteral("1"));
    EXPECT_EQ(m.text("ED_maxDivRylSUm"), QStringLiteral("13"));
    EXPECT_EQ(s.DivRYLSumDivisor, 11);
    EXPECT_EQ(m.text("ED_MinBall6"), QStringLiteral("20"));
    EXPECT_EQ(s.RedPosMin[6], 20);
    EXPECT_EQ(s.RedPosMax[6], 30);
    EXPECT_TRUE(s.Ranges.contains("红球和值"));
    EXPECT_TRUE(s.Positions[6].ball && s.Positions[6].position);
    // The box for this condition was never ticked, so its key must be absent. Asking with
    // contains() matters because value() on a missing key returns a default entry and would hide
    // the difference.
    EXPECT_FALSE(s.Ranges.contains("奇数个数"));
    // No edit or combo box was set for these two values; they follow from the three draws passed
    // in.
    EXPECT_EQ(s.LastReds[1], 2);
    EXPECT_EQ(s.LastOmission[3], 1);
    // Writing a default is silent; a message is reserved for a condition that gets dropped.
    EXPECT_TRUE(dialogs->shown.empty());
}

TEST(FilterSnapshot, ListsSwapsAndOmissionTables)
{
    ScriptedDialogsGuard dialogs;
    const DrawTables t = threeDraws();
    FilterModel m;
    m.setChecked("ck_ComArea", true);
    // Minimum 4 stands above maximum 2. The reading swaps the two instead of refusing them, so the
    // range comes out as 2 to 4.
    m.setIndex("CB_minComArea", 4);
    m.setIndex("CB_MaxComArea", 2);
    m.setChecked("ck_filter_ComEnds", true);
    // Repeated numbers collapse: 3 3 5 3 must become the two entries 3 and 5.
    m.setText("ED_filter_Comends", "3 3 5 3");
    m.setChecked("ck_ball2", true);
    // Neither a divisor nor a remainder is chosen here, so the 6 and 0 expected below are what the
    // untouched controls of a new model give.
    m.setChecked("Ck_R2F_Div", true);
    m.setChecked("ck_R2F_Comster", true);
    // Comma and semicolon both separate numbers, and a leading zero is dropped, so 01,5;12 is read
    // as 1, 5 and 12.
    m.setText("ED_R2F_Comster", "01,5;12");
    m.setChecked("ck_ComAreaYLSum", true);
    m.choose("CB_ComArea", m.items("CB_ComArea").indexOf("3"));
    const FilterSettings s = readTab(m, t, {});
    EXPECT_EQ(s.Ranges.value("自定义区间").lo, 2);
    EXPECT_EQ(s.Ranges.value("自定义区间").hi, 4);
    EXPECT_EQ(s.ComEndsList, (std::vector<int32_t>{3, 5}));
    // The text form keeps a blank at both ends, so a search for 1 with its blanks around it can't
    // match inside 12.
    EXPECT_EQ(s.RedSelfPosList[2], QStringLiteral(" 1 5 12 "));
    // Bit n stands for number n, with bit 0 unused: 1, 5 and 12 give 2 + 32 + 4096 = 4130. The
    // cast comes before the shift so that the shift is done in 64 bits.
    EXPECT_EQ(s.RedSelfPosMask[2], (uint64_t(1) << 1) | (uint64_t(1) << 5) | (uint64_t(1) << 12));
    EXPECT_EQ(s.RedDivisor[2], 6);
    EXPECT_EQ(s.RedRemainder[2], 0);
    // Zones of 3: 1–11, 12–22, 23–33; the last draw touches zones 1, 2 and 3.
    EXPECT_EQ(s.ZoneCount, 3);
    // Omission counts from the last draw, so a zone which that draw touched stands at 0.
    EXPECT_EQ(s.ZoneOmission[1], 0);
    EXPECT_EQ(s.ZoneOmission[3], 0);
    EXPECT_EQ(m.text("ED_MaxComAreaYLSUM"), QStringLiteral("2"));
}

TEST(FilterSnapshot, EmptyAllowedValuesShowTheMessageAndUncheck)
{
    ScriptedDialogsGuard dialogs;
    const DrawTables t = threeDraws();
    FilterModel m;
    m.setChecked("ck_ball3", true);
    m.setChecked("ck_R3F_Comster", true);
    // The edit isn't empty, but it holds only blanks and separators. What counts is that no number
    // comes out of it.
    m.setText("ED_R3F_Comster", "  ;; ");
    const FilterSettings s = readTab(m, t, {});
    // A fatal assertion, because the next lines index shown[0].
    ASSERT_EQ(dialogs->shown.size(), 1u);
    EXPECT_EQ(dialogs->shown[0].text, QStringLiteral("选择了号码三自定位过滤，但组合框中无法读取有效号码组合！"));
    EXPECT_EQ(dialogs->shown[0].caption, QStringLiteral("Tessmar提示"));
    // The box on the tab and the flag in the snapshot must drop together, otherwise the tab would
    // show a condition the run doesn't use.
    EXPECT_FALSE(m.checked("ck_R3F_Comster"));
    EXPECT_FALSE(s.Positions[3].Comster);
}

TEST(FilterSnapshot, ListMessagesComeAfterThePositionsInTheirOrder)
{
    // 自定位 first, then 号码组合一 and 二, the two lists of 组合互斥, and 号码组合三 last.
    ScriptedDialogsGuard dialogs;
    const DrawTables t = threeDraws();
    FilterModel m;
    // ck_ListMutex is ticked last, yet its messages are expected before the one for ED_Cfilter4,
    // so the order comes from the reading and not from the ticking. ck_ball2 stays unticked, and
    // the list of position two still reports.
    for (const char* box : {"ck_R2F_Comster", "ck_Cfilter2", "ck_Cfilter3", "ck_Cfilter4", "ck_ListMutex"})
        m.setChecked(box, true);
    // A lone dash yields no number. Five boxes own these six edits, since ck_ListMutex has two
    // lists and reports each one separately, hence six messages.
    for (const char* edit : {"ED_R2F_Comster", "ED_Cfilter2", "ED_Cfilter3", "ED_Cfilter4", "ed_List1", "ed_list2"})
        m.setText(edit, "-");
    readTab(m, t, {});
    const QStringList expected = {"选择了号码二自定位过滤，但组合框中无法读取有效号码组合！",
                                  "选择了号码组合一过滤，但组合框中无法读取有效号码组合！",
                                  "选择了号码组合二过滤，但组合框中无法读取有效号码组合！",
                                  "选择了号码组合互斥过滤，但组合框一中无法读取有效号码组合！",
                                  "选择了号码组合互斥过滤，但组合框二中无法读取有效号码组合！",
                                  "选择了号码组合三过滤，但组合框中无法读取有效号码组合！"};
    // Comparing the whole list at once catches a missing or extra message as well as a wrong
    // order.
    QStringList shown;
    for (const auto& x : dialogs->shown) shown << x.text;
    EXPECT_EQ(shown, expected);
}

TEST(FilterSnapshot, ExpressionWithoutFormulaIsDroppedWithItsMessage)
{
    const DrawTables t = threeDraws();
    struct C {
        const char* name;
        QStringList expressions;   // formulas in the order of CB_Filter_Expression
        // Used only when there are expressions; the -1 of the first case just documents that
        // nothing is selected and never reaches setIndex.
        int chosen;
        bool dropped;
    };
    const C cases[] = {
        {"no expression chosen", {}, -1, true},
        {"empty formula", {QString()}, 0, true},
        {"a formula of blanks is not empty", {QStringLiteral("  ")}, 0, false},
        {"a formula", {QStringLiteral("①+②")}, 0, false},
    };
    for (const C& c : cases) {
        // Created inside the loop, so each case starts with no messages recorded.
        ScriptedDialogsGuard dialogs;
        FilterModel m;
        if (!c.expressions.isEmpty()) {
            // All items carry the same visible label, while the formulas travel separately in
            // c.expressions. The second case is dropped despite its non-empty label, so the
            // formula decides and not the item text.
            m.setItems("CB_Filter_Expression", QStringList(c.expressions.size(), QStringLiteral("式")));
            m.setIndex("CB_Filter_Expression", c.chosen);
        }
        m.setChecked("ck_Filter_Expression", true);
        const FilterSettings s = readTab(m, t, c.expressions);
        ASSERT_EQ(dialogs->shown.size(), c.dropped ? 1u : 0u) << c.name;
        if (c.dropped) {
            EXPECT_EQ(dialogs->shown[0].text, QStringLiteral("选择了表达式过滤，但无法读取表达式，本次过滤暂不使用此条件！"));
        }
        EXPECT_EQ(m.checked("ck_Filter_Expression"), !c.dropped) << c.name;
        EXPECT_EQ(s.Checks.ck_Filter_Expression, !c.dropped) << c.name;
    }
}

TEST(FilterSnapshot, UnreadableNumbersStopWithTheConditionsName)
{
    const DrawTables t = threeDraws();
    struct C {
        const char* box;
        const char* control;
        const char* text;
        const char* section;
    };
    // The blanks in the second case count as unreadable, not as empty, so no default replaces
    // them. 12x fails because of its trailing letter, and 99999999999 exceeds the 32-bit maximum
    // of 2147483647. In the last case one bad number spoils the list even though 1 is readable,
    // and the error names the position it belongs to.
    const C cases[] = {
        {"ck_Sum", "ED_minSum", "abc", "红球和值"},
        {"ck_Sum", "ED_MaxSum", "   ", "红球和值"},
        {"ck_sum16", "ed_maxSum16", "12x", "首尾和值"},
        {"ck_Odd", "ED_MinOdd", "99999999999", "奇数个数"},
        {"ck_ball1", "ED_R1F_Comster", "1 99999999999", "红球一"},
    };
    for (const C& c : cases) {
        FilterModel m;
        m.setChecked(c.box, true);
        if (QString(c.box) == "ck_ball1")
            m.setChecked("ck_R1F_Comster", true);
        m.setText(c.control, c.text);
        try {
            readTab(m, t, {});
            // Without this, a reading that accepts the bad text would pass the test unnoticed.
            ADD_FAILURE() << c.control;
        } catch (const FilterSettingsError& e) {
            EXPECT_EQ(e.message(), UnreadableConditionText(QString::fromUtf8(c.section)));
        }
    }
}

// Every condition, ticked alone with usable values, reaches the snapshot and stays ticked: none
// is ticked without being applied.
TEST(FilterSnapshot, EveryConditionTickedAloneReachesTheSnapshot)
{
    const DrawTables t = threeDraws();
    EXPECT_TRUE(UnappliedFilterConditions().isEmpty());
    ComAreaFilterList zones{ComAreaFilter{}, BuiltInZoneScheme()};
    HLTFilterList matrices{HLTFilter{}, BuiltInMatrixScheme()};
    // An untouched set of flags, the baseline for spotting whether a section set any.
    const FilterChecks none;
    for (const SectionDef& sec : FilterCatalogue::sections()) {
        ScriptedDialogsGuard dialogs;
        FilterModel m;
        SchemeSelectors selectors(m, zones, matrices);
        m.setItems("CB_Filter_Expression", {QStringLiteral("式")});
        m.setIndex("CB_Filter_Expression", 0);
        const struct {
            const char *control, *text;
        } texts[] = {{"ED_filter_Comends", "3"}, {"ED_Cfilter2", "1 2"}, {"ED_Cfilter3", "1 2"}, {"ED_Cfilter4", "1 2"},
                     {"ed_List1", "1"}, {"ed_list2", "2"}, {"ED_Filter_Rmode", "222"}, {"ED_Filter_Rmode2", "12012"},
                     {"ED_filter_Amode", "112233"}, {"ED_Filter_betterComArea1", "1 2"}, {"ED_Filter_betterComArea2", "3"},
                     {"ED_ComMutex1_1", "1"}, {"ED_ComMutex1_2", "2"}};
        // Every edit is filled for every section, but just one section's box is ticked below, so
        // the values of the others must not matter.
        for (const auto& x : texts) m.setText(x.control, x.text);
        for (int k = 1; k <= 5; ++k) m.setText(QStringLiteral("ed_filter_dis%1").arg(k), "1 2");
        m.setChecked(sec.box, true);
        // This condition and the next have numbered parts with boxes of their own; ticking the
        // main box alone would leave them with nothing to apply.
        if (sec.name == QStringLiteral("号码组合增强")) m.setChecked("ck_Filter_betterComArea1", true);
        if (sec.name == QStringLiteral("号码互斥")) m.setChecked("ck_ComMutex1", true);
        const FilterSettings s = readTab(m, t, {QStringLiteral("①+②")}, zones, matrices);
        // The raw byte comparison picks up a flag added later without a change here. It relies on
        // FilterChecks staying a plain set of flags, as padding or pointers could make equal
        // values compare unequal.
        bool inSnapshot = std::memcmp(&s.Checks, &none, sizeof none) != 0 || !s.Ranges.isEmpty() || s.Schemes.any;
        for (int k = 1; k <= 6; ++k)
            inSnapshot = inSnapshot || s.Positions[size_t(k)].ball;
        EXPECT_TRUE(inSnapshot) << sec.name.toStdString();
        // A condition could reach the snapshot and still be unticked afterwards, so the box is
        // checked separately, here by section name.
        EXPECT_TRUE(m.on(sec.name)) << sec.name.toStdString();
        EXPECT_TRUE(dialogs->shown.empty()) << sec.name.toStdString();
    }
}

// The reading changes nothing and shows nothing: it hands the tab its changes in reading order
// (a default written, a condition unticked after its message), and the tab makes them.
TEST(FilterSnapshot, ReadingReportsItsChangesInOrderAndTheTabMakesThem)
{
    ScriptedDialogsGuard dialogs;
    const DrawTables t = threeDraws();
    FilterModel m;
    m.setChecked("ck_Sum", true);                 // 7: both bounds get their defaults
    // With the maximum given, only the minimum remains to be defaulted, so one Fill is expected
    // for this condition.
    m.setText("ED_MaxSum", "120");
    m.setChecked("ck_R3F_Comster", true);         // 8: no number, unticked with its message
    m.setText("ED_R3F_Comster", " ; ");
    m.setChecked("ck_ListMutex", true);           // 10: both lists empty, two messages
    const FilterSettingsReading reading = ReadFilterSettings(m, t, {});
    EXPECT_TRUE(reading.error.isEmpty());
    EXPECT_TRUE(dialogs->shown.empty());
    // The default is so far only a request: the edit is still empty although the snapshot below
    // already holds 60.
    EXPECT_EQ(m.text("ED_minSum"), QString());
    EXPECT_TRUE(m.checked("ck_R3F_Comster"));
    EXPECT_TRUE(m.checked("ck_ListMutex"));
    // The snapshot already reads as the tab will stand.
    EXPECT_EQ(reading.settings.Ranges.value("红球和值").lo, 60);
    EXPECT_EQ(reading.settings.Ranges.value("红球和值").hi, 120);
    EXPECT_FALSE(reading.settings.Positions[3].Comster);
    EXPECT_FALSE(reading.settings.Schemes.listMutex);

    const Notice tessmar{QStringLiteral("选择了号码三自定位过滤，但组合框中无法读取有效号码组合！"), QStringLiteral("Tessmar提示"),
                         MsgIcon::Information};
    // The bound of 120 needs no change and has no entry. ck_ListMutex appears twice because each
    // empty list brings its own notice, and the second untick finds the box already clear.
    const std::vector<FilterTabChange> expected = {
        {FilterTabChange::Fill, "ED_minSum", "60", std::nullopt},
        {FilterTabChange::Untick, "ck_R3F_Comster", {}, tessmar},
        {FilterTabChange::Untick, "ck_ListMutex", {},
         Notice{QStringLiteral("选择了号码组合互斥过滤，但组合框一中无法读取有效号码组合！"), QStringLiteral("Tessmar提示"), MsgIcon::Information}},
        {FilterTabChange::Untick, "ck_ListMutex", {},
         Notice{QStringLiteral("选择了号码组合互斥过滤，但组合框二中无法读取有效号码组合！"), QStringLiteral("Tessmar提示"), MsgIcon::Information}},
    };
    EXPECT_EQ(reading.changes, expected);

    // Each box is still ticked while its message is up, and unticked after.
    std::vector<bool> tickedWhileShown;
    // Must be set before the changes are applied. It samples ck_R3F_Comster at each message:
    // ticked during its own, already clear during the two for ck_ListMutex, which gives true,
    // false, false.
    dialogs->onShown = [&](const ShownMessage&) { tickedWhileShown.push_back(m.checked("ck_R3F_Comster")); };
    const FilterSettings s = ApplyFilterSettingsReading(m, reading);
    EXPECT_EQ(tickedWhileShown, (std::vector<bool>{true, false, false}));
    EXPECT_EQ(m.text("ED_minSum"), QStringLiteral("60"));
    EXPECT_FALSE(m.checked("ck_R3F_Comster"));
    EXPECT_FALSE(m.checked("ck_ListMutex"));
    EXPECT_EQ(s.Ranges.value("红球和值").lo, 60);
    // Four changes but three messages, since the Fill carries no notice.
    ASSERT_EQ(dialogs->shown.size(), 3u);
}

// An unreadable number stops the reading; the changes asked for before it are made, and the
// run gets the error.
TEST(FilterSnapshot, ChangesBeforeAnUnreadableNumberStand)
{
    ScriptedDialogsGuard dialogs;
    const DrawTables t = threeDraws();
    FilterModel m;
    m.setChecked("ck_Filter_Expression", true);   // 1: no formula, unticked with its message
    m.setChecked("ck_Sum", true);                 // 7: stops here
    // The minimum is read before the maximum, so its default has already been asked for when 12x
    // stops the reading.
    m.setText("ED_MaxSum", "12x");
    const FilterSettingsReading reading = ReadFilterSettings(m, t, {});
    // ReadFilterSettings hands the error back as text and doesn't throw; the exception comes from
    // the apply step.
    EXPECT_EQ(reading.error, UnreadableConditionText(QStringLiteral("红球和值")));
    ASSERT_EQ(reading.changes.size(), 2u);
    EXPECT_EQ(reading.changes[0].control, "ck_Filter_Expression");
    EXPECT_EQ(reading.changes[1].control, "ED_minSum");
    try {
        ApplyFilterSettingsReading(m, reading);
        // Reached only if the apply step returns normally in spite of the error it was given.
        ADD_FAILURE() << "no error";
    } catch (const FilterSettingsError& e) {
        EXPECT_EQ(e.message(), UnreadableConditionText(QStringLiteral("红球和值")));
    }
    ASSERT_EQ(dialogs->shown.size(), 1u);
    EXPECT_EQ(dialogs->shown[0].text, QStringLiteral("选择了表达式过滤，但无法读取表达式，本次过滤暂不使用此条件！"));
    EXPECT_EQ(dialogs->shown[0].caption, QStringLiteral("提示"));
    // A dropped expression warns under the plain caption, unlike the list messages, which use the
    // Information icon.
    EXPECT_EQ(dialogs->shown[0].icon, MsgIcon::Warning);
    EXPECT_FALSE(m.checked("ck_Filter_Expression"));
    EXPECT_EQ(m.text("ED_minSum"), QStringLiteral("60"));
}
