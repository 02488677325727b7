// The filter tab's state model: start state, enabling rules, parent boxes, dependent combos,
// warnings and key filters.
#include "filter/FilterModel.h"
#include "platform/Dialogs.h"

#include <QSet>
#include <gtest/gtest.h>

namespace {

// The catalogue is read as static data, without a model. The two size checks carry the uniqueness
// rule: a set drops repeats, so a shared name or box would leave fewer than 87 entries.
TEST(FilterModel, CatalogueHoldsEveryConditionOnceInFileOrder)
{
    const auto& sections = FilterCatalogue::sections();
    // An assertion rather than an expectation, because front() and back() further down need a list
    // that isn't empty.
    ASSERT_EQ(sections.size(), 87u);
    QSet<QString> names, boxes;
    for (size_t i = 0; i < sections.size(); ++i) {
        // fileOrder counts from one and has no gaps, so a section inserted in the middle has to
        // renumber those after it.
        EXPECT_EQ(sections[i].fileOrder, int(i) + 1);
        EXPECT_FALSE(sections[i].box.isEmpty()) << sections[i].name.toStdString();
        names.insert(sections[i].name);
        boxes.insert(sections[i].box);
    }
    EXPECT_EQ(names.size(), 87);
    EXPECT_EQ(boxes.size(), 87);
    EXPECT_EQ(sections.front().name, "号码互斥");
    EXPECT_EQ(sections.back().name, "允许错误");
    QSet<QString> controls;
    // Controls are checked against the set before they are inserted, so a repeat is reported by
    // its own name instead of showing up only as a wrong total.
    for (const ControlDef& c : FilterCatalogue::controls()) {
        EXPECT_FALSE(controls.contains(c.name)) << "duplicate " << c.name.toStdString();
        controls.insert(c.name);
    }
}

// Pins what a model holds before any handler has run: values, list contents and enabled flags.
// Dependent labels and lists must already match their combos here, since nothing has been chosen
// yet that would rebuild them.
TEST(FilterModel, StartState)
{
    FilterModel m;
    for (const SectionDef& s : FilterCatalogue::sections()) EXPECT_FALSE(m.on(s.name)) << s.name.toStdString();
    EXPECT_EQ(m.text("ED_minSum"), "");
    EXPECT_FALSE(m.enabled("ED_minSum"));
    EXPECT_FALSE(m.enabled("LB_Sum"));
    EXPECT_EQ(m.text("LB_Sum"), "≤红球和值≤");
    EXPECT_EQ(m.text("CB_Comends"), "0");
    // The label carries the digit selected in CB_Comends, so the initial 0 has to appear in it
    // from the start.
    EXPECT_EQ(m.text("LB_Comends"), "≤尾数0个数≤");
    EXPECT_EQ(m.text("CB_R1F_div"), "6");
    // The remainders follow from the initial divisor: 6 allows 0 to 5, and index 0 is selected.
    EXPECT_EQ(m.items("CB_R1F_divR"), QStringList({"0", "1", "2", "3", "4", "5"}));
    EXPECT_EQ(m.index("CB_R1F_divR"), 0);
    EXPECT_EQ(m.index("RadioG_R4F_Prime"), 0);
    EXPECT_FALSE(m.enabled("PN_R1F"));
    // An enabled control doesn't mean that a condition is on. This label, ED_ComMutex2_2 and
    // CB_ComArea start enabled although each section is still off.
    EXPECT_TRUE(m.enabled("LB_R1F_divR"));   // "余"
    EXPECT_TRUE(m.enabled("ED_ComMutex2_2"));
    EXPECT_FALSE(m.enabled("ED_ComMutex2_1"));
    EXPECT_TRUE(m.enabled("CB_ComArea"));
    EXPECT_EQ(m.text("CB_ComArea"), "8");
    EXPECT_EQ(m.text("CB_CDivR3"), "2");
    // Both parts of this text come from combos: the 3 is the divisor and the 2 is the remainder
    // held by CB_CDivR3.
    EXPECT_EQ(m.text("LB_CDiv3"), "≤除3余2号个数≤");
    EXPECT_EQ(m.text("CB_SelfYL"), "1");
    EXPECT_EQ(m.text("ed_Filter_HLT_minEmptyH"), "1");
    EXPECT_EQ(m.text("ed_Filter_HLT_maxEmptyL"), "2");
    EXPECT_EQ(m.text("CB_Filter_Expression"), "");
}

// One rule over every condition: checking enables the controls the box switches, unchecking
// disables them, and no value changes either way.
TEST(FilterModel, EnablingRuleOverEveryCondition)
{
    // One model serves all sections in turn, so each section is tested with the texts that earlier
    // ones left behind and with their boxes unchecked again.
    FilterModel m;
    for (const SectionDef& s : FilterCatalogue::sections()) {
        // The expected controls come from the catalogue's own enabler field, so a new control is
        // covered as soon as it names its box there.
        std::vector<const ControlDef*> switched;
        for (const ControlDef& c : FilterCatalogue::controls())
            if (c.enabler == s.box) switched.push_back(&c);
        // A box that switches nothing would let the loops below run zero times and pass without
        // testing anything.
        ASSERT_FALSE(switched.empty()) << s.name.toStdString();
        // The text goes in before the box is touched. Reading it back after the box was checked
        // and unchecked then covers both switches at once.
        for (const ControlDef* c : switched)
            if (c->kind == ControlKind::Edit) m.setText(c->name, "7");
        m.setChecked(s.box, true);
        for (const ControlDef* c : switched) EXPECT_TRUE(m.enabled(c->name)) << c->name.toStdString();
        m.setChecked(s.box, false);
        for (const ControlDef* c : switched) {
            EXPECT_FALSE(m.enabled(c->name)) << c->name.toStdString();
            if (c->kind == ControlKind::Edit) { EXPECT_EQ(m.text(c->name), "7") << c->name.toStdString(); }
        }
    }
}

// Each case checks the parent first and its sub-box second, then unchecks only the sub-box. The
// parent is still checked at the end, so the controls go disabled because of the sub-box alone.
TEST(FilterModel, SubBoxesEnableTheirOwnControls)
{
    struct Case {
        const char* parent;
        const char* sub;
        std::vector<const char*> controls;
    };
    const Case cases[] = {
        {"ck_ball1", "ck_R1F_prime", {"RadioG_R1F_prime"}},
        {"ck_ball2", "Ck_R2F_Div", {"CB_R2F_Div", "CB_R2F_divR"}},
        {"ck_ball3", "ck_R3F_zf", {"ed_R3F_minZF", "ed_R3F_maxzf", "LB_R3F_zf"}},
        {"ck_ball6", "ck_R6F_position", {"ED_MinBall6", "ED_MaxBall6", "LB_Ball6"}},
        {"ck_ComMutex", "ck_ComMutex1", {"ED_ComMutex1_1", "ED_ComMutex1_2", "LB_ComMutex1_1", "LB_ComMutex1_2"}},
        {"ck_Filter_Expression", "ck_filter_Expression_between", {"ed_filter_minExpression", "ed_filter_maxExpression", "LB_filter_Expression3"}},
        {"ck_Filter_betterComArea", "ck_Filter_betterComArea1", {"ED_Filter_betterComArea2", "SB_Filter_betterComArea"}},
    };
    for (const Case& c : cases) {
        // A fresh model for each case keeps boxes checked in one case from enabling controls in
        // the next.
        FilterModel m;
        m.setChecked(c.parent, true);
        m.setChecked(c.sub, true);
        for (const char* n : c.controls) EXPECT_TRUE(m.enabled(n)) << n;
        m.setChecked(c.sub, false);
        for (const char* n : c.controls) EXPECT_FALSE(m.enabled(n)) << n;
    }
}

// Unchecking a parent clears its sub-boxes for good, while the texts typed under them survive. A
// user who checks the parent again gets the old numbers back but must choose the sub-boxes anew.
TEST(FilterModel, ParentBoxesUncheckTheirSubBoxes)
{
    struct Case {
        const char* parent;
        std::vector<const char*> subs;
    };
    const Case cases[] = {
        {"ck_ball1", {"ck_R1F_prime", "ck_R1F_oe", "ck_R1F_div", "ck_R1F_YL", "ck_R1F_ZF", "ck_R1F_position", "ck_R1F_Comster"}},
        {"ck_ball5", {"ck_R5F_Prime", "ck_R5F_OE", "ck_R5F_Div", "ck_R5F_YL", "ck_R5F_zf", "ck_R5F_position", "ck_R5F_Comster"}},
        {"ck_ComMutex", {"ck_ComMutex1", "ck_ComMutex2", "ck_ComMutex3"}},
        {"ck_Filter_Expression", {"ck_filter_Expression_OE", "ck_filter_Expression_prime", "ck_filter_Expression_between", "ck_filter_Expression_inList"}},
        {"ck_Filter_betterComArea", {"ck_Filter_betterComArea1", "ck_Filter_betterComArea2"}},
    };
    for (const Case& c : cases) {
        FilterModel m;
        m.setChecked(c.parent, true);
        for (const char* s : c.subs) m.setChecked(s, true);
        // This edit is set in all five cases, including those with an unrelated parent, so it also
        // shows that no other parent clears it.
        m.setText("ED_R1F_minYL", "3");
        m.setChecked(c.parent, false);
        for (const char* s : c.subs) EXPECT_FALSE(m.checked(s)) << s;
        // Checking the parent again must not bring back the sub-boxes that were checked before.
        m.setChecked(c.parent, true);
        for (const char* s : c.subs) EXPECT_FALSE(m.checked(s)) << s;
        EXPECT_EQ(m.text("ED_R1F_minYL"), "3");
    }
    // Checking a position box checks none of its sub-boxes and enables its panel.
    FilterModel m;
    m.setChecked("ck_ball4", true);
    EXPECT_TRUE(m.enabled("PN_R4F"));
    for (const QString& s : FilterCatalogue::positionSubBoxes(4)) EXPECT_FALSE(m.checked(s));
}

// Two levels of enabling: the parent enables the sub-boxes, and each sub-box enables its own edit.
// With only the parent checked, the box can be used but the edit behind it cannot.
TEST(FilterModel, BetterComAreaSubEditsFollowTheirOwnBoxes)
{
    FilterModel m;
    m.setChecked("ck_Filter_betterComArea", true);
    EXPECT_FALSE(m.enabled("ED_Filter_betterComArea2"));
    EXPECT_TRUE(m.enabled("ck_Filter_betterComArea1"));
    m.setChecked("ck_Filter_betterComArea2", true);
    EXPECT_TRUE(m.enabled("ED_Filter_betterComArea3"));
}

// Follows each divisor combo to the controls that depend on it. One model is used throughout, so
// later steps build on earlier choices: the divisor 5 chosen for CB_CDiv3 in the table is still in
// force when its remainder changes afterwards.
TEST(FilterModel, DivisorChangesRebuildRemainders)
{
    FilterModel m;
    // Index 5 is valid for the starting divisor 6 but not for 3, whose list has only three
    // entries, so the selection has to be reset when the list is rebuilt.
    m.setIndex("CB_R1F_divR", 5);
    m.choose("CB_R1F_div", m.items("CB_R1F_div").indexOf("3"));
    EXPECT_EQ(m.items("CB_R1F_divR"), QStringList({"0", "1", "2"}));
    EXPECT_EQ(m.index("CB_R1F_divR"), 0);
    m.choose("cb_R6F_div", m.items("cb_R6F_div").indexOf("11"));
    EXPECT_EQ(m.items("cb_R6F_DivR").size(), 11);

    struct Case {
        const char *div, *rem, *label;
        const char* divisor;
        const char* remainder;
        const char* text;
    };
    // These remainder combos don't all fall back to 0 as CB_R1F_divR does: after the change they
    // show 4, 1 and 0. The list length still equals the divisor, and the label has to pick up both
    // new numbers.
    const Case cases[] = {
        {"CB_CDiv3", "CB_CDivR3", "LB_CDiv3", "5", "4", "≤除5余4号个数≤"},
        {"CB_CDiv2", "CB_CDivR2", "LB_CDiv2", "5", "1", "≤除5余1号个数≤"},
        {"CB_Cdiv1", "CB_CDivR1", "LB_CDiv1", "11", "0", "≤除11余0号个数≤"},
    };
    for (const Case& c : cases) {
        m.choose(c.div, m.items(c.div).indexOf(c.divisor));
        EXPECT_EQ(m.text(c.rem), c.remainder);
        EXPECT_EQ(m.items(c.rem).size(), QString(c.divisor).toInt());
        EXPECT_EQ(m.text(c.label), c.text);
    }
    // Changing the remainder alone also rewrites the label. The list starts at 0, so index 2 is
    // the remainder 2.
    m.choose("CB_CDivR3", 2);
    EXPECT_EQ(m.text("LB_CDiv3"), "≤除5余2号个数≤");

    m.choose("CB_ComArea", m.items("CB_ComArea").indexOf("11"));
    // Unlike the remainders, this list counts from 1: choosing 11 gives eleven entries with 1
    // selected, and the first choice leaves just 1 and 2.
    EXPECT_EQ(m.items("CB_ComArea2").size(), 11);
    EXPECT_EQ(m.text("CB_ComArea2"), "1");
    m.choose("CB_ComArea", 0);
    EXPECT_EQ(m.items("CB_ComArea2"), QStringList({"1", "2"}));

    m.choose("CB_Comends", 7);
    EXPECT_EQ(m.text("LB_Comends"), "≤尾数7个数≤");
    // The label shows the chosen divisor, not the index. Index 3 gives 5 here and index 9 gives 11
    // below, which fits a list starting at 2.
    m.choose("CB_DivRsum", 3);
    EXPECT_EQ(m.text("LB_divRsum2"), "≤除5余数和值≤");
    m.choose("CB_DivRYLSum", 9);
    EXPECT_EQ(m.text("LB_DivRylSum2"), "≤除11余数遗漏和≤");
}

// Checking a slow condition asks the model's bet counter and, above a limit, sends one piece of
// advice through the callback. The box is checked either way.
TEST(FilterModel, LongListWarnings)
{
    struct Case {
        const char* box;
        qint64 bets;
        bool warned;
    };
    // The limits themselves are still quiet: 300000 and 50000 bets give no advice, one bet more
    // does.
    const Case cases[] = {
        {"ck_maxLike", 300000, false}, {"ck_maxLike", 300001, true},
        {"ck_Filter_Expression", 50000, false}, {"ck_Filter_Expression", 50001, true},
    };
    for (const Case& c : cases) {
        ScriptedDialogsGuard guard;
        std::vector<Notice> advice;
        FilterModel m([&] { return c.bets; }, [&](const Notice& n) { advice.push_back(n); });
        m.setChecked(c.box, true);
        ASSERT_EQ(advice.size(), c.warned ? 1u : 0u) << c.box << " " << c.bets;
        if (c.warned) {
            EXPECT_EQ(advice[0].caption, "提示");
            EXPECT_EQ(advice[0].icon, MsgIcon::Information);
        }
        EXPECT_TRUE(m.checked(c.box));
        EXPECT_TRUE(guard->shown.empty());   // the model tells; the tab shows
    }
    std::vector<Notice> advice;
    // Starts as true so that the false expected later can only come from the callback having run
    // and read the model.
    bool enabledWhenAdvised = true;
    // The callback has to query the model it is being passed to, so it goes through a pointer that
    // is set after construction and before the first box is checked.
    const FilterModel* self = nullptr;
    FilterModel m([] { return qint64(300001); },
                  [&](const Notice& n) {
                      advice.push_back(n);
                      enabledWhenAdvised = self->enabled("ED_MinMaxLike");
                  });
    self = &m;
    m.setChecked("ck_maxLike", true);
    ASSERT_EQ(advice.size(), 1u);
    EXPECT_EQ(advice[0].text, "最多重号过滤比较慢，建议先使用其它条件过滤，等投注列表减少后再单独使用！");
    EXPECT_FALSE(enabledWhenAdvised);   // told before the enabling rule runs
    EXPECT_TRUE(m.enabled("ED_MinMaxLike"));
    EXPECT_TRUE(m.enabled("ed_maxMaxLike"));

    // A model made without a bet list counts no bets: it never warns.
    ScriptedDialogsGuard guard;
    FilterModel scratch;
    scratch.setChecked("ck_maxLike", true);
    scratch.setChecked("ck_Filter_Expression", true);
    EXPECT_TRUE(scratch.checked("ck_maxLike"));
    EXPECT_TRUE(guard->shown.empty());
}

TEST(FilterModel, KeyFilters)
{
    struct Case {
        KeyFilter filter;
        const char16_t key;
        bool admitted;
    };
    // Enter and Tab separate the filters: Digits lets both through, ZeroToSix refuses both, and
    // ZeroToNine refuses Enter. Backspace passes ZeroToSix, so a typed digit can be deleted.
    const Case cases[] = {
        {KeyFilter::ZeroToSix, u'6', true},  {KeyFilter::ZeroToSix, u'7', false}, {KeyFilter::ZeroToSix, u'\b', true},
        {KeyFilter::ZeroToSix, u'\r', false}, {KeyFilter::ZeroToSix, u'\t', false},
        {KeyFilter::ZeroToNine, u'9', true}, {KeyFilter::ZeroToNine, u'a', false}, {KeyFilter::ZeroToNine, u'\r', false},
        {KeyFilter::Digits, u'9', true},     {KeyFilter::Digits, u'\r', true},    {KeyFilter::Digits, u'\t', true},
        {KeyFilter::Digits, u'-', false},    {KeyFilter::None, u'x', true},
    };
    // filterKey answers with a null character for a refused key, so a result other than null means
    // admitted.
    for (const Case& c : cases)
        EXPECT_EQ(filterKey(c.filter, QChar(c.key)) != QChar(0), c.admitted) << int(c.filter) << " " << int(c.key);
    // The "组数" bounds take 0-9, the counts 0-6.
    EXPECT_EQ(FilterCatalogue::control("ED_minLink2")->keys, KeyFilter::ZeroToNine);
    EXPECT_EQ(FilterCatalogue::control("ed_maxConstants")->keys, KeyFilter::ZeroToNine);
    // A bet has six reds, so a count of them fits in one digit from 0 to 6.
    EXPECT_EQ(FilterCatalogue::control("ED_MinOdd")->keys, KeyFilter::ZeroToSix);
    EXPECT_EQ(FilterCatalogue::control("ED_MinOdd")->maxLength, 1);
    EXPECT_EQ(FilterCatalogue::control("ED_minSum")->keys, KeyFilter::Digits);
    EXPECT_EQ(FilterCatalogue::control("ED_minSum")->maxLength, 3);
    EXPECT_EQ(FilterCatalogue::control("ed_filter_Canerror")->maxLength, 0);
}

TEST(FilterModel, HooksRunInsideHandlersAndListenerSeesChanges)
{
    FilterModel m;
    QStringList changed;
    m.setListener([&](const QString& c) { changed << c; });
    int clicks = 0;
    // The hook gets the model itself and may change it while the click is still being handled. The
    // listener must hear of that nested change as well as of the box.
    m.setClickHook("ck_Filter_HLT1", [&](FilterModel& model, bool on) {
        ++clicks;
        if (on) model.setItems("CB_Filter_HLT1_Name", {"A", "B"});
    });
    m.setChecked("ck_Filter_HLT1", true);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(m.items("CB_Filter_HLT1_Name"), QStringList({"A", "B"}));
    EXPECT_TRUE(changed.contains("ck_Filter_HLT1"));
    EXPECT_TRUE(changed.contains("CB_Filter_HLT1_Name"));
    m.setChecked("ck_Filter_HLT1", true);   // no change, no handler
    EXPECT_EQ(clicks, 1);
    // A filled scheme box selects only names it holds.
    m.selectText("CB_Filter_HLT1_Name", "C");
    EXPECT_EQ(m.text("CB_Filter_HLT1_Name"), "");
    // So does one whose list is still empty: the name is not kept as its text.
    m.selectText("CB_Filter_HLT2_Name", "方案X");
    EXPECT_EQ(m.text("CB_Filter_HLT2_Name"), "");
    // An index of -1 means nothing is selected, which goes with the empty text.
    EXPECT_EQ(m.index("CB_Filter_HLT2_Name"), -1);
}

} // namespace
