// The table of the filter conditions (FilterCatalogue.h), and the catalogue of the tab's controls
// built from it.
#include "filter/FilterCatalogue.h"

#include "filter/ConditionKinds.h"
#include "filter/FilterControls.h"
#include "filter/FilterPass.h"
#include "platform/BitCount.h"

#include <QHash>

#include <algorithm>
#include <cstdlib>

using namespace FilterControls;

namespace {

using K = KeyFilter;
using V = KeyValue;

// The items of a combo of whole numbers, both ends included: numberItems(2, 11) gives the ten
// items "2" to "11". An item's index is its number minus from, which matters wherever a combo is
// stored by index. With from above to the list is empty.
QStringList numberItems(int from, int to)
{
    QStringList items;
    for (int i = from; i <= to; ++i) items << QString::number(i);
    return items;
}

}   // namespace

// The controls of the tab, section by section, as the rows give them.
struct CatalogueBuilder {
    // Collects the controls in the order they are added, which becomes the tab's order.
    std::vector<ControlDef> controls;
    // The section that add() stamps on each control; it holds until the next startSection.
    QString section;
    // The box of the current section, used by add() as the enabler of a new control until the
    // caller puts another one there.
    QString box;

    // Must run before the controls of a row are added, since it sets the section and box they are
    // stamped with. It adds the section's own check box first.
    void startSection(const QString& name, const QString& boxName, const QString& caption, const QString& hint)
    {
        section = name;
        box = boxName;
        ControlDef c;
        c.kind = ControlKind::CheckBox;
        c.name = boxName;
        c.section = name;
        c.caption = caption;
        c.hint = hint;
        // The section's box has no enabler, so it has to start enabled; otherwise nothing could
        // switch the section on.
        c.startsEnabled = true;
        controls.push_back(c);
    }
    // Every control of the builder except a section's own box is made here. The returned reference
    // points into the vector, so callers finish changing a control before adding the next one: a
    // push_back that outgrows the reserved space would leave the reference dangling.
    ControlDef& add(ControlKind kind, const QString& name, const QString& caption = QString())
    {
        ControlDef c;
        c.kind = kind;
        c.name = name;
        c.section = section;
        c.caption = caption;
        // By default a control follows its section's box. Sub-boxes and shared controls replace
        // this through the returned reference.
        c.enabler = box;
        controls.push_back(c);
        return controls.back();
    }
    // The defaults describe an edit for free text: no length given, no key filter and no initial
    // text. Lists of numbers use it that way, because they need separators that a digit filter
    // would refuse.
    ControlDef& edit(const QString& name, int maxLength = 0, K keys = K::None, const QString& initial = QString())
    {
        ControlDef& c = add(ControlKind::Edit, name);
        c.maxLength = maxLength;
        c.keys = keys;
        c.initialText = initial;
        return c;
    }
    ControlDef& label(const QString& name, const QString& caption) { return add(ControlKind::Label, name, caption); }
    ControlDef& combo(const QString& name, const QStringList& items, const QString& initial)
    {
        ControlDef& c = add(ControlKind::Combo, name);
        c.items = items;
        // initial is matched by its text, not used as an index: "3" in numberItems(2, 11) gives
        // index 1. A text that is not among the items gives -1, so it has to be spelled exactly
        // like one.
        c.initialIndex = items.indexOf(initial);
        return c;
    }
    // For combos whose items depend on the user's formulas or schemes: no items and no initial
    // index are set here, only the mark that they come later.
    ControlDef& dynCombo(const QString& name)
    {
        ControlDef& c = add(ControlKind::Combo, name);
        c.dynamicItems = true;
        return c;
    }
    ControlDef& radio(const QString& name, const QString& caption, const QStringList& items)
    {
        ControlDef& c = add(ControlKind::Radio, name, caption);
        c.items = items;
        // The first item is chosen at the start, so a radio group begins with 质数, 奇数 or 排除,
        // whichever its list names first.
        c.initialIndex = 0;
        return c;
    }
    // A box inside a section. Through add() it is itself switched by the section's box; the
    // controls of its sub-test are then given this box as their enabler by the caller.
    ControlDef& subBox(const QString& name, const QString& caption, const QString& hint = QString())
    {
        ControlDef& c = add(ControlKind::CheckBox, name, caption);
        c.hint = hint;
        return c;
    }
    ControlDef& button(const QString& name, const QString& caption, const QString& hint)
    {
        ControlDef& c = add(ControlKind::Button, name, caption);
        c.hint = hint;
        return c;
    }
};

namespace {

// A label that is never switched by a box: enabled from the start.
void alwaysEnabled(ControlDef& c)
{
    // Clearing the enabler alone would leave the control without a box to switch it on, so the
    // starting state is set with it.
    c.enabler.clear();
    c.startsEnabled = true;
}

// ---- values of the range conditions (the pass and the check) -----------------------------------

int oddCount(const BetView& b) { return (b.r[0] & 1) + (b.r[1] & 1) + (b.r[2] & 1) + (b.r[3] & 1) + (b.r[4] & 1) + (b.r[5] & 1); }

// Sums f over the six reds. With an f that gives 1 or 0 it counts, and with one that gives the red
// or 0 it adds up the matching reds: for 2,4,12,13,15,17 the odd count is 3 and the odd sum
// 13+15+17 = 45.
template <class F>
int sumWhere(const BetView& b, F f)
{
    int v = 0;
    for (int r : b.r)
        v += f(r);
    return v;
}

// 恒值号组数: pairs summing to 34, a red in at most one pair.
int constantPairs(const BetView& b)
{
    // Marks the places already paired. A red r fits only 34 - r, so with six different reds a
    // place can match just one other; the marks matter only if a number occurred twice. In
    // 2,4,12,16,15,18 the single pair is 16+18.
    bool used[6] = {};
    int v = 0;
    for (int i = 0; i < 5; ++i)
        for (int j = i + 1; j < 6; ++j)
            if (b.r[size_t(i)] + b.r[size_t(j)] == 34 && !used[i] && !used[j]) {
                used[i] = used[j] = true;
                ++v;
            }
    return v;
}

// 振幅和值: each red's distance to the red in its place in the latest draw.
int amplitudeSum(const BetView& b, const FilterPlan& p)
{
    // The bet's reds are at 0..5 and the latest draw's at 1..6, hence k + 1. Example:
    // 2,4,12,13,15,17 against 3,8,10,11,14,30 gives 1+4+2+2+1+13 = 23.
    int v = 0;
    for (int k = 0; k < 6; ++k)
        v += std::abs(b.r[size_t(k)] - p.settings().LastReds[size_t(k + 1)]);
    return v;
}

// The number of different differences between two reds (AC值 + 5).
int distinctDifferences(const BetView& b)
{
    // One bit per difference, so a repeated difference counts once. Reds from 1 to 33 differ by at
    // most 32, which fits the 64 bits. For 2,4,12,13,15,17 the fifteen pairs give 11 different
    // values (1,2,3,4,5,8,9,10,11,13,15), and the row subtracts 5 for an AC值 of 6.
    uint64_t diffs = 0;
    for (int i = 0; i < 5; ++i)
        for (int j = i + 1; j < 6; ++j)
            diffs |= uint64_t(1) << std::abs(b.r[size_t(j)] - b.r[size_t(i)]);
    return CountBits(diffs);
}

// 号码散度: the farthest number 1..33 from its nearest red: the ends, or half of the widest gap.
int dispersion1(const BetView& b)
{
    // Bit n of the mask stands for number n, so the position of the lowest and highest set bit are
    // the smallest and largest red themselves.
    const uint64_t m = b.numbers;
    const int lo = std::countr_zero(m), hi = 63 - std::countl_zero(m);
    // Below the lowest red the farthest number is 1, above the highest it is 33. For
    // 2,4,12,13,15,17 these distances are 1 and 16.
    int v = std::max(lo - 1, 33 - hi);
    int prev = lo;
    // x & (x - 1) removes the lowest set bit, so the loop visits the remaining reds in rising
    // order, starting with the second.
    for (uint64_t x = m & (m - 1); x; x &= x - 1) {
        const int n = std::countr_zero(x);
        // Between two neighbours the farthest number is the middle one: between 4 and 12 it is 8,
        // at distance 4. An odd gap rounds down: from 17 to 30 the gap is 13 and the farthest
        // numbers, 23 and 24, are 6 away.
        v = std::max(v, (n - prev) >> 1);   // n > prev: a shift, no division
        prev = n;
    }
    return v;
}

// 散度二: the largest distance from a red to the nearest other red.
int dispersion2(const BetView& b)
{
    // For each red the nearest other red is sought, then the largest of the six distances is kept.
    // For 6,15,16,17,30,33 they are 9,1,1,1,3,3, so the value is 9.
    int v = 0;
    for (int i = 0; i < 6; ++i) {
        // Starts above 32, the largest distance between two reds, so the first comparison replaces
        // it.
        int near = 33;
        for (int j = 0; j < 6; ++j)
            if (j != i)
                near = std::min(near, std::abs(b.r[size_t(j)] - b.r[size_t(i)]));
        v = std::max(v, near);
    }
    return v;
}

// 最大间距, 最小间距: the steps between neighbours in stored order.
int largestStep(const BetView& b)
{
    // The differences keep their sign, so this relies on the reds standing in rising order:
    // 6,15,16,17,30,33 gives 9,1,1,13,3 and the value 13.
    int v = 0;
    for (int k = 1; k < 6; ++k)
        v = std::max(v, b.r[size_t(k)] - b.r[size_t(k - 1)]);
    return v;
}
// The counterpart of largestStep, with the same need for rising order. It starts at 33, above the
// largest possible step, so one of the five steps becomes the result; for 6,15,16,17,30,33 that is
// 1.
int smallestStep(const BetView& b)
{
    int v = 33;
    for (int k = 1; k < 6; ++k)
        v = std::min(v, b.r[size_t(k)] - b.r[size_t(k - 1)]);
    return v;
}

// 号码偏度: the largest distance from a red to the nearest red of the latest draw.
int largestSkew(const BetView& b, const FilterPlan& p)
{
    // The distances are looked up per red in the plan instead of being worked out for each bet.
    // With 3,8,10,11,14,30 as the latest draw, 2,4,12,13,15,17 has the distances 1,1,1,1,1,3 and
    // the value 3.
    int v = 0;
    for (int r : b.r)
        v = std::max(v, int(p.lookups().skew[size_t(r)]));
    return v;
}

// The sum over the different classes of the reds (classOf) of each class's omission.
int classOmissionSum(const BetView& b, const std::array<uint8_t, 34>& classOf, const std::array<int32_t, 34>& omission)
{
    // One bit per class already counted, so classes must stay below 64. A class with several reds
    // in the bet adds its omission once: reds of the classes 1,1,2,2,2,3 with class omissions 4, 0
    // and 7 give 11, not 15.
    uint64_t seen = 0;
    int v = 0;
    for (int r : b.r) {
        const uint64_t c = uint64_t(1) << classOf[size_t(r)];
        if (!(seen & c)) {
            seen |= c;
            // The omission is indexed by the red, not by its class. The sum is independent of
            // which red of a class comes first only if the table holds the same value for all reds
            // of that class.
            v += omission[size_t(r)];
        }
    }
    return v;
}

// ---- the controls and keys of the conditions that are more than a range -----------------------

// The six positions (entry 0 unused): box and panel; per sub-test its box and controls; the
// numbers of the 自定位 hint; the bounds written into empty 定位, 遗漏 and 振幅 edits.
// clang-format off
const PositionRow kPositionRows[7] = {
    {},
    {.ball = ck_ball1, .panel = PN_R1F, .primeBox = ck_R1F_prime, .primeRadio = RadioG_R1F_prime, .oeBox = ck_R1F_oe, .oeRadio = RadioG_R1F_OE,
     .divBox = ck_R1F_div, .div = CB_R1F_div, .divR = CB_R1F_divR, .divLabel = LB_R1F_divR,
     .ylBox = ck_R1F_YL, .ylMin = ED_R1F_minYL, .ylMax = ED_R1F_MaxYL, .ylLabel = LB_R1F_YL,
     .zfBox = ck_R1F_ZF, .zfMin = ed_R1F_minZF, .zfMax = ed_R1F_maxZF, .zfLabel = LB_R1F_ZF,
     .posBox = ck_R1F_position, .posMin = ED_MinBall1, .posMax = ED_MaxBall1, .posLabel = LB_ball1,
     .comBox = ck_R1F_Comster, .comEdit = ED_R1F_Comster, .example = "1 2 5",
     .posMinDefault = "1", .posMaxDefault = "15", .ylMaxDefault = "15", .zfMaxDefault = "15"},
    {.ball = ck_ball2, .panel = PN_R2F, .primeBox = Ck_R2F_Prime, .primeRadio = RadioG_R2F_Prime, .oeBox = CK_R2F_OE, .oeRadio = RadioG_R2F_OE,
     .divBox = Ck_R2F_Div, .div = CB_R2F_Div, .divR = CB_R2F_divR, .divLabel = LB_R2F_divR,
     .ylBox = ck_R2F_YL, .ylMin = ED_R2F_minYL, .ylMax = ED_R2F_MaxYL, .ylLabel = LB_R2F_YL,
     .zfBox = ck_R2F_ZF, .zfMin = ed_R2F_MinZF, .zfMax = ed_R2F_maxZF, .zfLabel = LB_R2F_ZF,
     .posBox = ck_R2F_position, .posMin = ED_MinBall2, .posMax = ED_MaxBall2, .posLabel = LB_ball2,
     .comBox = ck_R2F_Comster, .comEdit = ED_R2F_Comster, .example = "6 8 10",
     .posMinDefault = "2", .posMaxDefault = "20", .ylMaxDefault = "15", .zfMaxDefault = "18"},
    {.ball = ck_ball3, .panel = PN_R3F, .primeBox = Ck_R3F_Prime, .primeRadio = RadioG_R3F_Prime, .oeBox = CK_R3F_OE, .oeRadio = RadioG_R3F_OE,
     .divBox = Ck_R3F_Div, .div = CB_R3F_Div, .divR = CB_R3F_divR, .divLabel = LB_R3F_divR,
     .ylBox = ck_R3F_YL, .ylMin = ED_R3F_minYL, .ylMax = ED_R3F_MaxYL, .ylLabel = LB_R3F_YL,
     .zfBox = ck_R3F_zf, .zfMin = ed_R3F_minZF, .zfMax = ed_R3F_maxzf, .zfLabel = LB_R3F_zf,
     .posBox = ck_R3F_position, .posMin = ED_MinBall3, .posMax = ED_MaxBall3, .posLabel = LB_Ball3,
     .comBox = ck_R3F_Comster, .comEdit = ED_R3F_Comster, .example = "12 15 16 18",
     .posMinDefault = "4", .posMaxDefault = "25", .ylMaxDefault = "17", .zfMaxDefault = "19"},
    {.ball = ck_ball4, .panel = PN_R4F, .primeBox = ck_R4F_Prime, .primeRadio = RadioG_R4F_Prime, .oeBox = ck_R4F_OE, .oeRadio = RadioG_R4F_oe,
     .divBox = ck_R4F_Div, .div = cb_R4F_div, .divR = cb_R4F_DivR, .divLabel = LB_R4F_DIVR,
     .ylBox = ck_R4F_YL, .ylMin = ed_R4F_minYl, .ylMax = ed_R4F_maxYL, .ylLabel = LB_R4F_YL,
     .zfBox = ck_R4F_zf, .zfMin = ed_R4F_minZF, .zfMax = ed_R4f_maxzf, .zfLabel = LB_R4F_ZF,
     .posBox = ck_R4F_position, .posMin = ED_Minball4, .posMax = ED_MaxBall4, .posLabel = LB_Ball4,
     .comBox = ck_R4F_Comster, .comEdit = ed_R4F_Comster, .example = "18 20",
     .posMinDefault = "8", .posMaxDefault = "30", .ylMaxDefault = "19", .zfMaxDefault = "19"},
    {.ball = ck_ball5, .panel = PN_R5F, .primeBox = ck_R5F_Prime, .primeRadio = RadioG_R5F_Prime, .oeBox = ck_R5F_OE, .oeRadio = RadioG_R5F_oe,
     .divBox = ck_R5F_Div, .div = cb_R5F_div, .divR = cb_R5F_DivR, .divLabel = LB_R5F_DIVR,
     .ylBox = ck_R5F_YL, .ylMin = ed_R5F_minYl, .ylMax = ed_R5F_maxYL, .ylLabel = LB_R5F_YL,
     .zfBox = ck_R5F_zf, .zfMin = ed_R5F_minZF, .zfMax = ed_R5F_maxZF, .zfLabel = lb_R5F_zf,
     .posBox = ck_R5F_position, .posMin = ED_MinBall5, .posMax = ED_maxBall5, .posLabel = LB_ball5,
     .comBox = ck_R5F_Comster, .comEdit = ed_R5F_Comster, .example = "25 26 28 29",
     .posMinDefault = "14", .posMaxDefault = "32", .ylMaxDefault = "15", .zfMaxDefault = "18"},
    {.ball = ck_ball6, .panel = PN_R6F, .primeBox = ck_R6F_Prime, .primeRadio = RadioG_R6F_Prime, .oeBox = ck_R6F_OE, .oeRadio = RadioG_R6F_oe,
     .divBox = ck_R6F_Div, .div = cb_R6F_div, .divR = cb_R6F_DivR, .divLabel = LB_R6F_DIVR,
     .ylBox = ck_R6F_YL, .ylMin = ed_R6F_minYl, .ylMax = ed_R6F_maxYL, .ylLabel = LB_R6F_YL,
     .zfBox = ck_R6F_zf, .zfMin = ed_R6F_minZf, .zfMax = ed_R6F_maxZF, .zfLabel = lb_R6F_zf,
     .posBox = ck_R6F_position, .posMin = ED_MinBall6, .posMax = ED_MaxBall6, .posLabel = LB_Ball6,
     .comBox = ck_R6F_Comster, .comEdit = ed_R6F_Comster, .example = "30 31 33",
     .posMinDefault = "20", .posMaxDefault = "33", .ylMaxDefault = "12", .zfMaxDefault = "14"},
};
// clang-format on

// 红球一 … 六: the panel of the seven sub-tests, each with its own box.
void positionControls(CatalogueBuilder& b, const ConditionRow& row)
{
    // param is the position 1..6 and picks the entry of kPositionRows; positionKeys uses the same
    // number, so the controls and the file keys name the same things.
    const int k = row.param;
    const PositionRow& n = kPositionRows[k];
    // The panel keeps the section's box as its enabler, given by add(), while the controls inside
    // are switched by the boxes of their sub-tests.
    b.add(ControlKind::Panel, n.panel);
    // Puts a control into the panel and swaps the section's box for the given enabler. It returns
    // the reference it was handed, so it can be wrapped around the builder's calls.
    auto inPanel = [&](ControlDef& c, const QString& enabler) -> ControlDef& {
        c.container = n.panel;
        c.enabler = enabler;
        return c;
    };
    // A sub-test's box. It has no enabler and starts enabled, unlike the sub-boxes of other
    // sections, which follow their section's box.
    auto sub = [&](const char* name, const QString& caption, const QString& hint = QString()) {
        ControlDef& c = b.subBox(name, caption, hint);
        c.container = n.panel;
        c.enabler.clear();
        c.startsEnabled = true;
    };
    sub(n.primeBox, "质数");
    inPanel(b.radio(n.primeRadio, QString(), {"质数", "合数"}), n.primeBox);
    sub(n.oeBox, "奇偶");
    inPanel(b.radio(n.oeRadio, QString(), {"奇数", "偶数"}), n.oeBox);
    sub(n.divBox, "不除");
    // The divisor starts at 6, and the remainder combo further down starts with 0 to 5, the
    // remainders that belong to it.
    inPanel(b.combo(n.div, numberItems(2, 11), "6"), n.divBox);
    ControlDef& yu = inPanel(b.label(n.divLabel, "余"), QString());
    // Needed here because the catalogue's constructor enables labels without an enabler only when
    // they stand in no container, and this one stands in the panel.
    yu.startsEnabled = true;
    inPanel(b.combo(n.divR, numberItems(0, 5), "0"), n.divBox);
    sub(n.ylBox, "遗漏值");
    inPanel(b.edit(n.ylMin, 2, K::Digits), n.ylBox);
    inPanel(b.label(n.ylLabel, "→"), n.ylBox);
    inPanel(b.edit(n.ylMax, 2, K::Digits), n.ylBox);
    sub(n.zfBox, "振幅");
    inPanel(b.edit(n.zfMin, 2, K::Digits), n.zfBox);
    inPanel(b.label(n.zfLabel, "→"), n.zfBox);
    inPanel(b.edit(n.zfMax, 2, K::Digits), n.zfBox);
    sub(n.posBox, "定位");
    inPanel(b.edit(n.posMin, 2, K::Digits), n.posBox);
    // The position's number goes into the text, so position 3 shows ≤红球3≤ between its two edits.
    inPanel(b.label(n.posLabel, "≤红球" + QString::number(k) + "≤"), n.posBox);
    inPanel(b.edit(n.posMax, 2, K::Digits), n.posBox);
    // The hint is filled in two steps: %1 takes the position, then both places of %2 take the
    // example. For position 1 it speaks of number 1 and the list 1 2 5, the same text the user is
    // told to type.
    sub(n.comBox, "自定位",
        QStringLiteral("号码自定位过滤：\n　　比如你觉得号码%1只可能在%2中的一个，则把“自定位”选中，然后在号码框中输入“%2”即可！")
            .arg(k)
            .arg(QString::fromUtf8(n.example)));
    // No length and no key filter, because this edit takes a list with separators such as "12 15
    // 16 18".
    inPanel(b.edit(n.comEdit), n.comBox);
}

// The keys of 红球一 … 六: each sub-test's flag, then its values (no amplitude keys when off).
std::array<FileKey, 18> positionKeys(int k)
{
    // Eighteen keys: seven flags and the eleven values that belong to them. Each flag stands
    // before its own values, which lets the load decide on a sub-test before its values come up.
    const PositionRow& n = kPositionRows[k];
    return {{
        {"使用质数过滤", n.primeBox, V::YesNo, "No"},   {"质数过滤", n.primeRadio, V::RadioZero, "0"},
        {"使用奇偶过滤", n.oeBox, V::YesNo, "No"},      {"奇数过滤", n.oeRadio, V::RadioZero, "0"},
        {"使用余数过滤", n.divBox, V::YesNo, "No"},     {"除数", n.div, V::ComboText, "6"},
        {"余数", n.divR, V::ComboText, "0"},           {"使用遗漏过滤", n.ylBox, V::YesNo, "No"},
        {"最小遗漏", n.ylMin, V::Edit},                {"最大遗漏", n.ylMax, V::Edit},
        {"使用振幅过滤", n.zfBox, V::YesNo, "", "", false}, {"最小振幅", n.zfMin, V::Edit, "", "", false},
        {"最大振幅", n.zfMax, V::Edit, "", "", false},  {"使用定位过滤", n.posBox, V::YesNo, "No"},
        {"最小红球", n.posMin, V::Edit},               {"最大红球", n.posMax, V::Edit},
        {"使用自定位", n.comBox, V::YesNo, "No"},       {"自定位号码", n.comEdit, V::Edit},
    }};
}
// Adapts positionKeys to the signature that a kind needs: its position comes from the row, and the
// array is copied into a vector that the caller owns.
std::vector<FileKey> positionFileKeys(const ConditionRow& row)
{
    const std::array<FileKey, 18> keys = positionKeys(row.param);
    return {keys.begin(), keys.end()};
}

// Three edits without labels, two digits each, enough for the highest red, 33. All of them are
// switched by the section's box.
void haveBallControls(CatalogueBuilder& b, const ConditionRow&)
{
    for (const char* e : {ED_HaveBall1, ED_HaveBall2, ED_HaveBall3}) b.edit(e, 2, K::Digits);
}
// The three edits share one section, so each needs a key of its own.
const FileKey kHaveBallKeys[] = {{"号码一", ED_HaveBall1, V::Edit}, {"号码二", ED_HaveBall2, V::Edit}, {"号码三", ED_HaveBall3, V::Edit}};

// As haveBallControls, but one digit is enough for a last digit, 0 to 9.
void haveEndControls(CatalogueBuilder& b, const ConditionRow&)
{
    for (const char* e : {ED_HaveEnd1, ED_HaveEnd2, ED_HaveEnd3}) b.edit(e, 1, K::Digits);
}
const FileKey kHaveEndKeys[] = {{"尾数一", ED_HaveEnd1, V::Edit}, {"尾数二", ED_HaveEnd2, V::Edit}, {"尾数三", ED_HaveEnd3, V::Edit}};

void endDigitControls(CatalogueBuilder& b, const ConditionRow&)
{
    // The digit starts at 0, and the label between the bounds is written to match it. When another
    // digit is loaded the label has to be rewritten, which is why kEndDigit uses the labelled
    // load.
    b.combo(CB_Comends, numberItems(0, 9), "0");
    b.label(LB_Comends1, "个数");
    b.edit(ED_MinComends, 2, K::Digits);
    b.label(LB_Comends, "≤尾数0个数≤");
    b.edit(ED_maxComends, 2, K::Digits);
}
// 尾数 must stay first: the labelled load runs the handler of the first key to rewrite the label.
const FileKey kEndDigitKeys[] = {{"尾数", CB_Comends, V::ComboText}, {"最小", ED_MinComends, V::Edit}, {"最大", ED_maxComends, V::Edit}};

// The controls read as one sentence, with the labels between the combos: the last 2 periods, 2 to
// 3 repeated numbers. The counts offer 0 to 6, since a bet has six reds.
void repeatControls(CatalogueBuilder& b, const ConditionRow&)
{
    b.label(LB_Cfilter11, "与最近");
    b.combo(CB_Cfilter1M, numberItems(1, 10), "2");
    b.label(LB_Cfilter12, "期重号");
    b.combo(CB_Cfilter1N1, numberItems(0, 6), "2");
    b.label(LB_Cfilter14, "→");
    b.combo(CB_CFilter1N2, numberItems(0, 6), "3");
    b.label(LB_Cfilter13, "个");
}
// Written as item texts, so the file holds the numbers the user sees and not their places in the
// lists.
const FileKey kRepeatKeys[] = {{"期数", CB_Cfilter1M, V::ComboText}, {"最小", CB_Cfilter1N1, V::ComboText}, {"最大", CB_CFilter1N2, V::ComboText}};

// 号码组合一 … 三 (boxes ck_Cfilter2 … 4).
struct GroupNames {
    // The control names that differ between the three groups; the captions are the same and stand
    // in groupControls.
    const char *label1, *edit, *label3, *counts;
};
// Entry 0 is a filler, so that param 1 to 3 can be used as the index without subtracting.
const GroupNames groupNames[4] = {
    {},
    {LB_Cfilter21, ED_Cfilter2, LB_Cfilter23, ED_Filter_ComNos1},
    {LB_Cfilter31, ED_Cfilter3, LB_Cfilter33, ED_Filter_ComNos2},
    {LB_Cfilter41, ED_Cfilter4, LB_Cfilter43, ED_Filter_ComNos3},
};
void groupControls(CatalogueBuilder& b, const ConditionRow& row)
{
    const int j = row.param;
    const GroupNames& g = groupNames[j];
    b.label(g.label1, "号码组合");
    // Takes a list of numbers of free length, so it has neither a length nor a key filter.
    b.edit(g.edit);
    b.label(g.label3, "开出个数");
    // The counts are a list and not a range, which the hint has to say: 1-3 names the two counts 1
    // and 3, while 1 2 3 names three.
    b.edit(g.counts).hint = "提示：输入1-3只保留1或3个，需要输入1 2 3才是保留1至3个。";
}
// Indexed by param like groupNames, and the edits of an entry must be those of the same entry
// there; otherwise a section would save the values of another group.
const FileKey kGroupKeys[4][2] = {
    {},
    {{"号码", ED_Cfilter2, V::Edit}, {"个数", ED_Filter_ComNos1, V::Edit}},
    {{"号码", ED_Cfilter3, V::Edit}, {"个数", ED_Filter_ComNos2, V::Edit}},
    {{"号码", ED_Cfilter4, V::Edit}, {"个数", ED_Filter_ComNos3, V::Edit}},
};

// Asks how many reds of the bet have a given omission. The bounds are combos from 0 to 6, so only
// counts that a bet of six reds can have may be chosen.
void selfOmissionControls(CatalogueBuilder& b, const ConditionRow&)
{
    b.label(LB_SelfYL1, "遗漏值");
    // The offered omissions stop at 5, but larger ones occur, so this combo also takes a typed
    // number.
    b.combo(CB_SelfYL, numberItems(0, 5), "1").typeable = true;
    b.label(LB_SelfYL2, "的号码");
    b.combo(CB_MinSelfYL, numberItems(0, 6), "0");
    b.label(LB_SelfYL3, "→");
    b.combo(CB_MaxSelfYL, numberItems(0, 6), "1");
    b.label(LB_SelfYL4, "个");
}
// The omission is kept as typed text, because it need not be one of the combo's items; the two
// counts are among theirs and are kept as item texts.
const FileKey kSelfOmissionKeys[] = {{"遗漏值", CB_SelfYL, V::TypedText, "", "", false},
                                     {"最小", CB_MinSelfYL, V::ComboText, "", "0"},
                                     {"最大", CB_MaxSelfYL, V::ComboText, "", "0"}};

// Four sub-tests on the value of one formula: odd or even, prime or not, between two bounds, and
// not in a list. Their boxes follow the section's box, and the controls behind each follow that
// sub-test's box, so two boxes stand between the user and a value.
void expressionControls(CatalogueBuilder& b, const ConditionRow&)
{
    b.label(LB_filter_Expression1, "公式");
    // Its items are the user's formulas, which can change through the expression manager, so
    // nothing fixed is listed here.
    b.dynCombo(CB_Filter_Expression);
    b.label(LB_filter_Expression2, "的值");
    b.subBox(ck_filter_Expression_OE, QString());
    b.radio(RG_Filter_Expression_OE, "奇偶", {"奇", "偶"}).enabler = ck_filter_Expression_OE;
    b.subBox(ck_filter_Expression_prime, QString());
    b.radio(RG_Filter_Expression_Prime, "质合", {"质", "合"}).enabler = ck_filter_Expression_prime;
    b.subBox(ck_filter_Expression_between, "介于");
    // The bounds have no digit filter, unlike those of the range conditions: the value of a
    // formula is not confined to 0 and above.
    b.edit(ed_filter_minExpression).enabler = ck_filter_Expression_between;
    b.label(LB_filter_Expression3, "→").enabler = ck_filter_Expression_between;
    b.edit(ed_filter_maxExpression).enabler = ck_filter_Expression_between;
    b.subBox(ck_filter_Expression_inList, "排除以下列表中的值");
    b.label(LB_filter_Expression4, "值列表").enabler = ck_filter_Expression_inList;
    b.edit(ed_filter_ExpressionList).enabler = ck_filter_Expression_inList;
}
// The flags and the choices of the radio groups are kept under separate keys, so a choice survives
// in the file while its sub-test is switched off.
const FileKey kExpressionKeys[] = {
    {"表达式", CB_Filter_Expression, V::ComboTrim},
    {"过滤奇偶", ck_filter_Expression_OE, V::OneZero, "0", "0"},
    {"奇偶", RG_Filter_Expression_OE, V::RadioOne, "", "0"},
    {"过滤质合", ck_filter_Expression_prime, V::OneZero, "0", "0"},
    {"质合", RG_Filter_Expression_Prime, V::RadioOne, "", "0"},
    {"过滤介于", ck_filter_Expression_between, V::OneZero, "0", "0"},
    {"最小", ed_filter_minExpression, V::EditTrim, "", "0"},
    {"最大", ed_filter_maxExpression, V::EditTrim, "", "10000"},
    {"过滤列表", ck_filter_Expression_inList, V::OneZero, "0", "0"},
    {"列表", ed_filter_ExpressionList, V::EditTrim},
};

// The two edits give the least and the most conditions that may fail. No length is set, as the
// rows only limit the keys to digits.
void toleranceControls(CatalogueBuilder& b, const ConditionRow&)
{
    b.edit(ed_filter_Canerror, 0, K::Digits);
    b.label(LB_filter_Canerror, "→");
    b.edit(ed_filter_Canerror2, 0, K::Digits);
}
// The keys are 最少 and 最多 here, not the 最小 and 最大 of the range conditions, so rangeKeys cannot
// serve this kind.
const FileKey kToleranceKeys[] = {{"最少", ed_filter_Canerror, V::Edit}, {"最多", ed_filter_Canerror2, V::Edit}};

void zoneHitControls(CatalogueBuilder& b, const ConditionRow&)
{
    alwaysEnabled(b.label(LB_ComArea, "设33个红球划分的区间数为"));
    // The number of zones stays usable while 自定义区间 is off, because 区间和值 and 区间遗漏和 work with the
    // same combo and have no zone count of their own.
    alwaysEnabled(b.combo(CB_ComArea, numberItems(2, 11), "8"));
    // Offers zones 1 to 8, in agreement with the 8 zones chosen at the start.
    b.combo(CB_ComArea2, numberItems(1, 8), "1");
    alwaysEnabled(b.label(LB_ComArea2, "区间包含号码"));
    b.combo(CB_minComArea, numberItems(0, 6), "1");
    b.label(LB_ComArea3, "—");
    b.combo(CB_MaxComArea, numberItems(0, 6), "2");
    b.label(LB_ComArea4, "个");
}
// 区数 comes first, since the zone number after it can only be judged against the list that belongs
// to that count; the load runs the count's handler before it goes on.
const FileKey kZoneHitKeys[] = {{"区数", CB_ComArea, V::ComboText, "", "8"}, {"区间", CB_ComArea2, V::ComboText, "", "1"},
                                {"最小", CB_minComArea, V::ComboText}, {"最大", CB_MaxComArea, V::ComboText}};
// Names the zone count of 自定义区间 as its own first key, so the section can be loaded whether or not
// that condition is ticked. The upper bound is stored before the lower one, which makes no
// difference to controls found by name.
const FileKey kZoneSumKeys[] = {{"区数", CB_ComArea, V::ComboText, "", "8"}, {"最大", ed_maxComAreaSum, V::Edit},
                                {"最小", ED_minComAreaSum, V::Edit}};
// Built like kZoneSumKeys. All three sections hold the shared zone count under 区数, and changing
// the combo's name means changing it in each of these tables.
const FileKey kZoneOmissionKeys[] = {{"区数", CB_ComArea, V::ComboText, "", "8"}, {"最大", ED_MaxComAreaYLSUM, V::Edit},
                                     {"最小", ED_MinComAreaYLSUM, V::Edit}};

// 余数一 … 三.
struct ResidueNames {
    // The names of one residue condition in the order of its controls on the tab; the members are
    // filled by position, so reordering them would mix up the names below.
    const char *divisor, *yu, *remainder, *shu, *min, *label, *max;
};
// Entry 0 is unused, as param runs from 1 to 3. The spelling of the names varies between the
// entries and has to match FilterControls.
const ResidueNames residueNames[4] = {
    {},
    {CB_Cdiv1, LB_CDivYu1, CB_CDivR1, LB_CDivShu1, ED_MinCdiv1, LB_CDiv1, ED_MaxCdiv1},
    {CB_CDiv2, LB_CDivYu2, CB_CDivR2, LB_CDivShu2, ED_MinCDiv2, LB_CDiv2, ED_MaxCdiv2},
    {CB_CDiv3, LB_CDivYu3, CB_CDivR3, LB_CDivShu3, ED_MinCdiv3, LB_CDiv3, ED_maxCdiv3},
};
void residueControls(CatalogueBuilder& b, const ConditionRow& row)
{
    const int j = row.param;
    const ResidueNames& r = residueNames[j];
    // The three conditions start with divisor 3, and the remainder lists therefore offer 0 to 2.
    b.combo(r.divisor, numberItems(2, 11), "3");
    alwaysEnabled(b.label(r.yu, "余"));
    // The conditions start on different remainders: 余数一 on 0, 余数二 on 1 and 余数三 on 2, so together
    // they cover the three classes of divisor 3.
    b.combo(r.remainder, numberItems(0, 2), QString::number(j - 1));
    alwaysEnabled(b.label(r.shu, "数"));
    b.edit(r.min, 1, K::ZeroToSix);
    // Spells out the starting divisor and remainder, so both must agree with the initial items
    // above: for 余数二 the label reads ≤除3余1号个数≤.
    b.label(r.label, QStringLiteral("≤除3余%1号个数≤").arg(j - 1));
    b.edit(r.max, 1, K::ZeroToSix);
}
// The divisor as its item index; the remainder as its index, which is the remainder itself.
const FileKey kResidueKeys[4][4] = {
    {},
    {{"除数", CB_Cdiv1, V::ComboIndex, "1", "1"}, {"余数", CB_CDivR1, V::ComboIndex, "0", "0"},
     {"最小", ED_MinCdiv1, V::Edit}, {"最大", ED_MaxCdiv1, V::Edit}},
    {{"除数", CB_CDiv2, V::ComboIndex, "1", "1"}, {"余数", CB_CDivR2, V::ComboIndex, "1", "1"},
     {"最小", ED_MinCDiv2, V::Edit}, {"最大", ED_MaxCdiv2, V::Edit}},
    {{"除数", CB_CDiv3, V::ComboIndex, "1", "1"}, {"余数", CB_CDivR3, V::ComboIndex, "2", "2"},
     {"最小", ED_MinCdiv3, V::Edit}, {"最大", ED_maxCdiv3, V::Edit}},
};

// The value is the sum of the six remainders, for example 2+1+0+1+0+2 = 6 for 2,4,12,13,15,17
// divided by 3. It can pass 9, so the bounds take two digits where the residue counts take one.
void residueSumControls(CatalogueBuilder& b, const ConditionRow&)
{
    b.combo(CB_DivRsum, numberItems(2, 11), "3");
    // The label belongs to the divisor combo and not to a test, so it is not greyed with the
    // section.
    alwaysEnabled(b.label(LB_divRsum, "余数和值"));
    b.edit(ed_minDivRsum, 2, K::ZeroToNine);
    b.label(LB_divRsum2, "≤除3余数和值≤");
    b.edit(ed_maxDivRsum, 2, K::ZeroToNine);
}
// The divisor is stored by its place in 2 to 11, so divisor 3 is written as 1 and divisor 8 as 6.
// It stays the first key because the labelled load runs the first key's handler.
const FileKey kResidueSumKeys[] = {{"除数", CB_DivRsum, V::ComboIndex, "", "6"}, {"最小", ed_minDivRsum, V::Edit},
                                   {"最大", ed_maxDivRsum, V::Edit}};

// Laid out like residueSumControls, with its own divisor combo, so the two conditions can work
// with different divisors at the same time.
void residueOmissionControls(CatalogueBuilder& b, const ConditionRow&)
{
    b.combo(CB_DivRYLSum, numberItems(2, 11), "3");
    alwaysEnabled(b.label(LB_DivRylSum, "余数遗漏和"));
    b.edit(ED_minDivRylSum, 2, K::ZeroToNine);
    b.label(LB_DivRylSum2, "≤除3余数遗漏和≤");
    b.edit(ED_maxDivRylSUm, 2, K::ZeroToNine);
}
// Same form as kResidueSumKeys: the divisor by its item index and in first place, for the labelled
// load.
const FileKey kResidueOmissionKeys[] = {{"除数", CB_DivRYLSum, V::ComboIndex, "", "6"}, {"最小", ED_minDivRylSum, V::Edit},
                                        {"最大", ED_maxDivRylSUm, V::Edit}};

// The three pairs of 号码互斥.
void mutexControls(CatalogueBuilder& b, const ConditionRow&)
{
    // One pair: its box, the two edits and the labels between and behind them.
    struct Pair {
        const char *box, *first, *with, *second, *apart;
    };
    const Pair pairs[3] = {
        {ck_ComMutex1, ED_ComMutex1_1, LB_ComMutex1_1, ED_ComMutex1_2, LB_ComMutex1_2},
        {ck_ComMutex2, ED_ComMutex2_1, LB_ComMutex2_1, ED_ComMutex2_2, LB_ComMutex2_2},
        {ck_ComMutex3, ED_ComMutex3_1, LB_ComMutex3_1, ED_ComMutex3_2, LB_ComMutex3_2},
    };
    // Each pair is switched by its own box, which in turn follows the section's box. The enabler
    // is therefore replaced on all four controls of the pair.
    for (const Pair& m : pairs) {
        b.subBox(m.box, "号码");
        b.edit(m.first, 2, K::ZeroToNine).enabler = m.box;
        b.label(m.with, "与").enabler = m.box;
        // Kept by reference because two members are changed; both changes are made before the next
        // control is added.
        ControlDef& second = b.edit(m.second, 2, K::ZeroToNine);
        second.enabler = m.box;
        second.startsEnabled = true;
        b.label(m.apart, "不在同一注中").enabler = m.box;
    }
}
// The numbers are counted on across the pairs (号码一 to 号码六), since all nine keys share one section
// and would clash if each pair started again at 号码一.
const FileKey kMutexKeys[] = {
    {"条件一", ck_ComMutex1, V::YesNo, "No"}, {"号码一", ED_ComMutex1_1, V::Edit}, {"号码二", ED_ComMutex1_2, V::Edit},
    {"条件二", ck_ComMutex2, V::YesNo, "No"}, {"号码三", ED_ComMutex2_1, V::Edit}, {"号码四", ED_ComMutex2_2, V::Edit},
    {"条件三", ck_ComMutex3, V::YesNo, "No"}, {"号码五", ED_ComMutex3_1, V::Edit}, {"号码六", ED_ComMutex3_2, V::Edit},
};

// Two free lists of numbers. They need separators between the numbers, so the edits have no key
// filter.
void listMutexControls(CatalogueBuilder& b, const ConditionRow&)
{
    b.label(LB_List1, "组合一");
    b.edit(ed_List1);
    b.label(LB_list2, "组合二");
    b.edit(ed_list2);
}
// Both lists are stored as plain edit texts, so the separators the user typed are kept in the
// file.
const FileKey kListMutexKeys[] = {{"组合一", ed_List1, V::Edit}, {"组合二", ed_list2, V::Edit}};

// 间距一 … 五.
const char* const gapEdits[6] = {"", ed_filter_dis1, ed_filter_dis2, ed_filter_dis3, ed_filter_dis4, ed_filter_dis5};
// The buttons that open the choice of gaps, indexed like gapEdits by the gap's number; entry 0 is
// a filler.
const char* const gapButtons[6] = {"", SB_filter_dis1, SB_filter_dis2, SB_filter_dis3, SB_filter_dis4, SB_filter_dis5};
// Six reds have five gaps, and each is a condition of its own with one list. The list can be typed
// or filled by the button beside it.
void gapControls(CatalogueBuilder& b, const ConditionRow& row)
{
    const int j = row.param;
    b.edit(gapEdits[j]).hint = "填写1..32间的任意整数，多个数字间用其他非数字字符隔开";
    b.button(gapButtons[j], "...", "通过鼠标点击选择相应间距值");
}
// One key for each gap, held as rows of length 1 so that keysByParam can be used as for the larger
// families.
const FileKey kGapKeys[6][1] = {{}, {{"保留值", ed_filter_dis1, V::Edit}}, {{"保留值", ed_filter_dis2, V::Edit}},
                                {{"保留值", ed_filter_dis3, V::Edit}}, {{"保留值", ed_filter_dis4, V::Edit}},
                                {{"保留值", ed_filter_dis5, V::Edit}}};

// 余数比, 余数模式, 区间模式.
struct PatternNames {
    // The combo for the divisor or, in 区间模式, for the number of zones.
    const char* combo;
    // The highest item of that combo, which starts at 2. 余数模式 goes up to 10, where the largest
    // remainder is 9 and still takes a single digit of the pattern.
    int last;
    const char *label1Name, *label1, *panel, *label2Name, *label2, *edit, *hint;
    const char *excludeName, *keepName;   // the panel's radio buttons 排除 and 保留
};
// Indexed by param from 0, so there is no filler entry as in the families that count from 1.
const PatternNames patternNames[3] = {
    {CB_Filter_Rmode, 9, CB_Filter_Rmode_Label1, "余数", PN_Filter_Rmode, CB_Filter_Rmode_Label2, "列表中余数比", ED_Filter_Rmode,
     "位数不足前面自动补0，除3余数比24表示024", "RB_FIlter_Rmode1", "RB_FIlter_Rmode2"},
    {CB_Filter_Rmode2, 10, CB_Filter_Rmode2_Label1, "余数", PN_Filter_Rmode2, CB_Filter_Rmode2_Label2, "列表中的模式",
     ED_Filter_Rmode2, "位数不足前面自动补0，除3余数模式10212表示010212，即红一除3余0，红二除3余1……", "RB_FIlter_Rmode12",
     "RB_FIlter_Rmode22"},
    {CB_filter_Amode, 9, CB_filter_Amode_Label1, "区间", PN_FIlter_Amode, CB_filter_Amode_Label2, "列表中的模式", ED_filter_Amode,
     "如排除或保留三区间比222和321，则输入112233,111223", "RB_FIlter_Amode1", "RB_FIlter_Amode2"},
};
// The three pattern conditions differ only in names, texts and the size of the combo, which all
// come from patternNames. Both labels stay enabled with the section switched off.
void patternControls(CatalogueBuilder& b, const ConditionRow& row)
{
    const int i = row.param;
    const PatternNames& p = patternNames[i];
    b.combo(p.combo, numberItems(2, p.last), "3");
    alwaysEnabled(b.label(p.label1Name, QString::fromUtf8(p.label1)));
    // The two buttons of the group have names of their own, given in the order of the captions; 排除
    // is first and so is the choice at the start.
    b.radio(p.panel, QString(), {"排除", "保留"}).itemNames = {QString::fromLatin1(p.excludeName), QString::fromLatin1(p.keepName)};
    alwaysEnabled(b.label(p.label2Name, QString::fromUtf8(p.label2)));
    b.edit(p.edit).hint = QString::fromUtf8(p.hint);
}
// 方法 holds the choice between 排除 and 保留 and names the panel, not one of its two buttons. The
// entries follow the order of patternNames.
const FileKey kPatternKeys[3][3] = {
    {{"方法", PN_Filter_Rmode, V::Method, "1"}, {"除数", CB_Filter_Rmode, V::ComboText, "3", "3"}, {"余数比", ED_Filter_Rmode, V::Edit}},
    {{"方法", PN_Filter_Rmode2, V::Method, "1"}, {"除数", CB_Filter_Rmode2, V::ComboText, "3", "3"}, {"模式", ED_Filter_Rmode2, V::Edit}},
    {{"方法", PN_FIlter_Amode, V::Method, "1"}, {"区数", CB_filter_Amode, V::ComboText, "3", "3"}, {"模式", ED_filter_Amode, V::Edit}},
};

// 行列图一 … 三.
struct MatrixNames {
    // The names follow the order in which matrixControls adds them, label before control.
    const char *nameLabel, *name, *rowLabel, *row, *colLabel, *col, *countLabel, *min, *toLabel, *max;
};
// Entry 0 is unused. The third entry has CB_Filter_maxHLT3 where the others have MaxHLT, so the
// names cannot be put together from the number.
const MatrixNames matrixNames[4] = {
    {},
    {LB_Filter_HLT1_Name, CB_Filter_HLT1_Name, LB_Filter_HLT1_H, CB_Filter_HLT1_H, LB_Filter_HLT1_L, CB_Filter_HLT1_L,
     LB_Filter_HLT1, CB_Filter_minHLT1, LB_Filter_HLT1_, CB_Filter_MaxHLT1},
    {LB_Filter_HLT2_Name, CB_Filter_HLT2_Name, LB_Filter_HLT2_H, CB_Filter_HLT2_H, LB_Filter_HLT2_L, CB_Filter_HLT2_L,
     LB_Filter_HLT2, CB_Filter_minHLT2, LB_Filter_HLT2_, CB_Filter_MaxHLT2},
    {LB_Filter_HLT3_Name, CB_Filter_HLT3_Name, LB_Filter_HLT3_H, CB_Filter_HLT3_H, LB_Filter_HLT3_L, CB_Filter_HLT3_L,
     LB_Filter_HLT3, CB_Filter_minHLT3, LB_Filter_HLT3_, CB_Filter_maxHLT3},
};
// A condition picks one scheme and a row and a column of it, then bounds the number of reds found
// there. Scheme, row and column have no fixed items because they depend on the schemes the user
// has defined.
void matrixControls(CatalogueBuilder& b, const ConditionRow& row)
{
    const int j = row.param;
    const MatrixNames& m = matrixNames[j];
    b.label(m.nameLabel, "方案");
    b.dynCombo(m.name);
    b.label(m.rowLabel, "行");
    b.dynCombo(m.row);
    b.label(m.colLabel, "列");
    b.dynCombo(m.col);
    b.label(m.countLabel, "包含号码个数");
    // The counts go from 0 to 6, the number of reds in a bet, and the condition starts as 0 to 3.
    b.combo(m.min, numberItems(0, 6), "0");
    b.label(m.toLabel, "→");
    b.combo(m.max, numberItems(0, 6), "3");
}
// The scheme has to come before row and column: their lists belong to the scheme, and the load
// runs its handler before it puts them back.
const FileKey kMatrixKeys[4][5] = {
    {},
    {{"方案", CB_Filter_HLT1_Name, V::ComboTrim}, {"行", CB_Filter_HLT1_H, V::ComboTrim}, {"列", CB_Filter_HLT1_L, V::ComboTrim},
     {"最小", CB_Filter_minHLT1, V::ComboTrim}, {"最大", CB_Filter_MaxHLT1, V::ComboTrim}},
    {{"方案", CB_Filter_HLT2_Name, V::ComboTrim}, {"行", CB_Filter_HLT2_H, V::ComboTrim}, {"列", CB_Filter_HLT2_L, V::ComboTrim},
     {"最小", CB_Filter_minHLT2, V::ComboTrim}, {"最大", CB_Filter_MaxHLT2, V::ComboTrim}},
    {{"方案", CB_Filter_HLT3_Name, V::ComboTrim}, {"行", CB_Filter_HLT3_H, V::ComboTrim}, {"列", CB_Filter_HLT3_L, V::ComboTrim},
     {"最小", CB_Filter_minHLT3, V::ComboTrim}, {"最大", CB_Filter_maxHLT3, V::ComboTrim}},
};

// 行列图空行 (param 0), 行列图空列 (1).
struct EmptyLineNames {
    // Names for the empty-row and the empty-column condition. labelText is the one caption that
    // differs, so it is stored with them.
    const char *scheme, *label, *labelText, *min, *toLabel, *max;
};
// Here entry 0 is a real condition: param 0 is 行列图空行 and param 1 行列图空列.
const EmptyLineNames emptyLineNames[2] = {
    {CB_Filter_HLT_emptyH, LB_Filter_HLT_emptyH, "空行", ed_Filter_HLT_minEmptyH, LB_Filter_HLT_emptyH_, ed_Filter_HLT_maxEmptyH},
    {CB_Filter_HLT_emptyL, LB_Filter_HLT_emptyL, "空列", ed_Filter_HLT_minEmptyL, LB_Filter_HLT_emptyL_, ed_Filter_HLT_maxEmptyL},
};
// The bounds are edits with two digits and not combos from 0 to 6, because the number of empty
// rows or columns depends on the scheme's size and not on the six reds.
void emptyLineControls(CatalogueBuilder& b, const ConditionRow& row)
{
    const int i = row.param;
    const EmptyLineNames& e = emptyLineNames[i];
    b.dynCombo(e.scheme);
    b.label(e.label, QString::fromUtf8(e.labelText));
    // These bounds start with texts, 1 and 2, while the edits of the range conditions start empty
    // and get their defaults when the tab is read.
    b.edit(e.min, 2, K::Digits, "1");
    b.label(e.toLabel, "→");
    b.edit(e.max, 2, K::Digits, "2");
}
// The scheme stands first and is put back before the two bounds, as the emptyLine load expects.
const FileKey kEmptyLineKeys[2][3] = {
    {{"方案", CB_Filter_HLT_emptyH, V::ComboTrim}, {"最小", ed_Filter_HLT_minEmptyH, V::EditTrim},
     {"最大", ed_Filter_HLT_maxEmptyH, V::EditTrim}},
    {{"方案", CB_Filter_HLT_emptyL, V::ComboTrim}, {"最小", ed_Filter_HLT_minEmptyL, V::EditTrim},
     {"最大", ed_Filter_HLT_maxEmptyL, V::EditTrim}},
};

// 自定义分析一 … 三.
struct ZoneNames {
    // The names of one condition on a zone of a user's scheme, in the order of the controls.
    const char *nameLabel, *name, *areaLabel, *area, *countLabel, *min, *toLabel, *max;
};
// Entry 0 is unused, because 自定义分析一 to 三 have param 1 to 3.
const ZoneNames zoneNames[4] = {
    {},
    {LB_Filter_ComArea1_name, CB_Filter_ComArea1_Name, LB_Filter_ComArea1_AreaName, CB_Filter_ComArea1_Area, LB_Filter_ComArea1,
     CB_Filter_minComArea1, LB_Filter_ComArea1_, CB_Filter_maxComArea1},
    {LB_Filter_ComArea2_name, CB_Filter_ComArea2_Name, LB_Filter_ComArea2_AreaName, CB_Filter_ComArea2_Area, LB_Filter_ComArea2,
     CB_Filter_minComArea2, LB_Filter_ComArea2_, CB_Filter_maxComArea2},
    {LB_Filter_ComArea3_name, CB_Filter_ComArea3_Name, LB_Filter_ComArea3_AreaName, CB_Filter_ComArea3_Area, LB_Filter_ComArea3,
     CB_Filter_minComArea3, LB_Filter_ComArea3_, CB_Filter_maxComArea3},
};
// Works like matrixControls with one choice less: a scheme and one of its zones. Both lists are
// filled later, the zones according to the scheme.
void schemeZoneControls(CatalogueBuilder& b, const ConditionRow& row)
{
    const int j = row.param;
    const ZoneNames& z = zoneNames[j];
    b.label(z.nameLabel, "方案");
    b.dynCombo(z.name);
    b.label(z.areaLabel, "的区间");
    b.dynCombo(z.area);
    b.label(z.countLabel, "包含号码个数");
    b.combo(z.min, numberItems(0, 6), "0");
    b.label(z.toLabel, "→");
    b.combo(z.max, numberItems(0, 6), "3");
}
// 方案 precedes 区间, since the zone can be found only in the list of the scheme that was put back
// before it.
const FileKey kSchemeZoneKeys[4][4] = {
    {},
    {{"方案", CB_Filter_ComArea1_Name, V::ComboTrim}, {"区间", CB_Filter_ComArea1_Area, V::ComboTrim},
     {"最小", CB_Filter_minComArea1, V::ComboTrim}, {"最大", CB_Filter_maxComArea1, V::ComboTrim}},
    {{"方案", CB_Filter_ComArea2_Name, V::ComboTrim}, {"区间", CB_Filter_ComArea2_Area, V::ComboTrim},
     {"最小", CB_Filter_minComArea2, V::ComboTrim}, {"最大", CB_Filter_maxComArea2, V::ComboTrim}},
    {{"方案", CB_Filter_ComArea3_Name, V::ComboTrim}, {"区间", CB_Filter_ComArea3_Area, V::ComboTrim},
     {"最小", CB_Filter_minComArea3, V::ComboTrim}, {"最大", CB_Filter_maxComArea3, V::ComboTrim}},
};

// The digits are typed as a list, so the edit has no filter. The count is of different last
// digits, at most six in a bet, hence the combos from 0 to 6.
void endCountControls(CatalogueBuilder& b, const ConditionRow&)
{
    b.edit(ED_filter_Comends);
    b.label(LB_Filter_ComEnds, "开出尾数个数");
    b.combo(CB_filter_minComEnds, numberItems(0, 6), "0");
    b.label(LB_Filter_ComEnds2, "→");
    b.combo(CB_filter_maxComEnds, numberItems(0, 6), "3");
}
// The digits come first and the bounds after them, in the order the endCount load takes them.
const FileKey kEndCountKeys[] = {{"尾数", ED_filter_Comends, V::EditTrim}, {"最小", CB_filter_minComEnds, V::ComboTrim},
                                 {"最大", CB_filter_maxComEnds, V::ComboTrim}};

// A list of numbers with two optional tests on the reds that hit it, each behind its own box. The
// edit and the button for the sums share one enabler, so the button cannot be used while the sum
// test is off.
void betterGroupControls(CatalogueBuilder& b, const ConditionRow&)
{
    b.label(LB_Filter_betterComArea, "号码组合");
    b.edit(ED_Filter_betterComArea1);
    b.subBox(ck_Filter_betterComArea1, "出号和值");
    b.edit(ED_Filter_betterComArea2).enabler = ck_Filter_betterComArea1;
    b.button(SB_Filter_betterComArea, "...", "出号和值编辑").enabler = ck_Filter_betterComArea1;
    b.subBox(ck_Filter_betterComArea2, "出尾个数");
    b.edit(ED_Filter_betterComArea3).enabler = ck_Filter_betterComArea2;
}
// Flags and lists have separate keys, so a list stays in the file while its test is switched off.
const FileKey kBetterGroupKeys[] = {
    {"号码", ED_Filter_betterComArea1, V::Edit}, {"过滤和值", ck_Filter_betterComArea1, V::OneZero, "0", "0"},
    {"和值列表", ED_Filter_betterComArea2, V::Edit}, {"过滤尾数", ck_Filter_betterComArea2, V::OneZero, "0", "0"},
    {"尾数列表", ED_Filter_betterComArea3, V::Edit},
};

// ---- the kinds ---------------------------------------------------------------------------------

// A condition tested by its bounds alone: lower edit, ≤…≤ label, upper edit; keys 最小 and 最大.
void rangeControls(CatalogueBuilder& b, const ConditionRow& row)
{
    // Everything comes from the row, so a new bounded condition needs only a new row. Both edits
    // share one length and one key filter, as the two bounds have the same range of values.
    b.edit(row.lower, row.length, row.keys);
    b.label(row.label, QString::fromUtf8(row.labelText));
    b.edit(row.upper, row.length, row.keys);
}
// The keys that belong to rangeControls. The zone sum and zone omission share those controls but
// have tables of their own, because they also store the zone count.
std::vector<FileKey> rangeKeys(const ConditionRow& row) { return {{"最小", row.lower, V::Edit}, {"最大", row.upper, V::Edit}}; }

// The keys of a kind with one table of keys, or one table per member of the family (by param).
template <const auto& Keys>
std::vector<FileKey> keysOf(const ConditionRow&)
{
    // The table is a template argument, so each use is a plain function that fits a kind's keys
    // member without a capture. The keys are copied into a vector that the caller owns.
    return {std::begin(Keys), std::end(Keys)};
}
// For families whose members have the same keys on different controls. Keys has one array per
// member and all arrays are of one length.
template <const auto& Keys>
std::vector<FileKey> keysByParam(const ConditionRow& row)
{
    // param is used unchecked, so a row's param must lie inside the table. Families that count
    // from 1 have an unused entry 0 for this, which no row may select.
    const auto& keys = Keys[size_t(row.param)];
    return {std::begin(keys), std::end(keys)};
}

namespace Load = ConditionLoads;
namespace Read = ConditionReads;
namespace Compile = ConditionCompile;
namespace Check = ConditionChecks;

// clang-format off
constexpr ConditionKind kRange{.controls = rangeControls, .keys = rangeKeys, .load = Load::every,
    .read = Read::range, .compile = Compile::byValue, .check = Check::range};
// Its value test is the ordinary one; it has its own steps only for the digit. Loading rewrites
// the label that names the digit, and the check shows that digit.
constexpr ConditionKind kEndDigit{.controls = endDigitControls, .keys = keysOf<kEndDigitKeys>, .load = Load::labelled,
    .read = Read::endDigit, .compile = Compile::byValue, .check = Check::endDigit};
// The numbers that must be present are compiled into the scheme tests while the tab is read, so
// the rows of this kind need no value function.
constexpr ConditionKind kHaveBalls{.controls = haveBallControls, .keys = keysOf<kHaveBallKeys>, .load = Load::every,
    .read = Read::haveBalls, .compile = Compile::inSchemes, .check = Check::haveBalls};
// The same path as kHaveBalls, with last digits in place of numbers.
constexpr ConditionKind kHaveEnds{.controls = haveEndControls, .keys = keysOf<kHaveEndKeys>, .load = Load::every,
    .read = Read::haveEnds, .compile = Compile::inSchemes, .check = Check::haveEnds};
// Six rows share this kind and one place in the reading, so Read::positions gets them together.
// Their sub-tests are not expressed as one value with bounds, which is why no ValueTest comes from
// them.
constexpr ConditionKind kPosition{.controls = positionControls, .keys = positionFileKeys, .load = Load::position,
    .read = Read::positions, .compile = Compile::byPosition, .check = Check::position};
// The count of repeated numbers is a value with two bounds, so it is tested like a range although
// its bounds come from combos.
constexpr ConditionKind kRepeats{.controls = repeatControls, .keys = keysOf<kRepeatKeys>, .load = Load::every,
    .read = Read::repeats, .compile = Compile::byValue, .check = Check::repeats};
// The allowed counts are a list and may have holes, such as 1 and 3, so one lower and one upper
// bound could not express them.
constexpr ConditionKind kNumberGroup{.controls = groupControls, .keys = keysByParam<kGroupKeys>, .load = Load::every,
    .read = Read::numberGroup, .compile = Compile::inSchemes, .check = Check::numberGroup};
// Loads in plain key order, since its combos have fixed items that do not depend on one another.
constexpr ConditionKind kSelfOmission{.controls = selfOmissionControls, .keys = keysOf<kSelfOmissionKeys>, .load = Load::every,
    .read = Read::selfOmission, .compile = Compile::byValue, .check = Check::selfOmission};
// The formula is tested by a pass of its own, outside the ordinary value tests, and it has no row
// in the check.
constexpr ConditionKind kExpression{.controls = expressionControls, .keys = keysOf<kExpressionKeys>, .load = Load::every,
    .read = Read::expression, .compile = Compile::byExpression, .check = Check::none};
// This condition tests no bet. It tells the run how many of the other conditions may fail, so it
// gives neither a value test nor a row in the check.
constexpr ConditionKind kTolerance{.controls = toleranceControls, .keys = keysOf<kToleranceKeys>, .load = Load::every,
    .read = Read::tolerance, .compile = Compile::asTolerance, .check = Check::none};
// Owns the zone count that the next two kinds share. Its load puts the count back first, so the
// list of zones fits before the zone itself is chosen.
constexpr ConditionKind kZoneHits{.controls = zoneHitControls, .keys = keysOf<kZoneHitKeys>, .load = Load::zoneHits,
    .read = Read::zoneHits, .compile = Compile::byValue, .check = Check::zoneHits};
// Has the controls of a range, but its keys, load and reading also deal with the zone count that
// belongs to 自定义区间.
constexpr ConditionKind kZoneSum{.controls = rangeControls, .keys = keysOf<kZoneSumKeys>, .load = Load::zoneShared,
    .read = Read::zoneSum, .compile = Compile::byValue, .check = Check::zoneSum};
// Differs from kZoneSum in its keys, reading and check; the value functions that tell the two
// apart are in their rows.
constexpr ConditionKind kZoneOmission{.controls = rangeControls, .keys = keysOf<kZoneOmissionKeys>, .load = Load::zoneShared,
    .read = Read::zoneOmission, .compile = Compile::byValue, .check = Check::zoneOmission};
// Needs its own load because the remainder's list depends on the divisor: the divisor's handler
// must have run before the remainder is chosen.
constexpr ConditionKind kResidue{.controls = residueControls, .keys = keysByParam<kResidueKeys>, .load = Load::residue,
    .read = Read::residueCount, .compile = Compile::byValue, .check = Check::residueCount};
// Has one divisor and no remainder to choose, so the labelled load is enough: it puts the keys
// back and lets the divisor rewrite the label.
constexpr ConditionKind kResidueSum{.controls = residueSumControls, .keys = keysOf<kResidueSumKeys>, .load = Load::labelled,
    .read = Read::residueSum, .compile = Compile::byValue, .check = Check::residueSum};
// Takes the same steps as kResidueSum for its own divisor; the omission per class is looked up
// later by the row's value function.
constexpr ConditionKind kResidueOmission{.controls = residueOmissionControls, .keys = keysOf<kResidueOmissionKeys>,
    .load = Load::labelled, .read = Read::residueOmission, .compile = Compile::byValue, .check = Check::residueOmission};
// Up to three pairs of numbers stand behind one box. They become scheme tests, as there is no
// single value to hold against bounds.
constexpr ConditionKind kMutexPairs{.controls = mutexControls, .keys = keysOf<kMutexKeys>, .load = Load::every,
    .read = Read::mutexPairs, .compile = Compile::inSchemes, .check = Check::mutexPairs};
// The two lists are compiled in the same way as the pairs of kMutexPairs, into tests that the pass
// finds among the schemes.
constexpr ConditionKind kListMutex{.controls = listMutexControls, .keys = keysOf<kListMutexKeys>, .load = Load::every,
    .read = Read::listMutex, .compile = Compile::inSchemes, .check = Check::listMutex};
// A gap must be one of the listed values, which need not be neighbours, so it is a scheme test and
// not a range.
constexpr ConditionKind kSpacing{.controls = gapControls, .keys = keysByParam<kGapKeys>, .load = Load::every,
    .read = Read::spacing, .compile = Compile::inSchemes, .check = Check::spacing};
// Serves the ratio and both patterns. Excluding or keeping is part of what the reading compiles,
// so the pass sees no difference in kind.
constexpr ConditionKind kPattern{.controls = patternControls, .keys = keysByParam<kPatternKeys>, .load = Load::every,
    .read = Read::pattern, .compile = Compile::inSchemes, .check = Check::pattern};
// Loads with handlers in between, because the lists of rows and columns exist only once the scheme
// is chosen.
constexpr ConditionKind kMatrixLine{.controls = matrixControls, .keys = keysByParam<kMatrixKeys>, .load = Load::matrixLine,
    .read = Read::matrixLine, .compile = Compile::inSchemes, .check = Check::matrixLine};
// Covers empty rows and empty columns; param tells the steps which of the two is meant.
constexpr ConditionKind kEmptyLine{.controls = emptyLineControls, .keys = keysByParam<kEmptyLineKeys>, .load = Load::emptyLine,
    .read = Read::emptyLine, .compile = Compile::inSchemes, .check = Check::emptyLine};
// As with kMatrixLine, a dependent list must be filled during the load: the zones follow from the
// scheme.
constexpr ConditionKind kSchemeZone{.controls = schemeZoneControls, .keys = keysByParam<kSchemeZoneKeys>, .load = Load::schemeZone,
    .read = Read::schemeZone, .compile = Compile::inSchemes, .check = Check::schemeZone};
// Alone among the kinds with a page in 增强过滤, it is tested by value: the number of different listed
// digits lies between two bounds.
constexpr ConditionKind kEndCount{.controls = endCountControls, .keys = keysOf<kEndCountKeys>, .load = Load::endCount,
    .read = Read::endCount, .compile = Compile::byValue, .check = Check::endCount};
// Its sums and digit counts are lists of allowed values, so the reading turns them into scheme
// tests.
constexpr ConditionKind kBetterGroup{.controls = betterGroupControls, .keys = keysOf<kBetterGroupKeys>, .load = Load::every,
    .read = Read::betterGroup, .compile = Compile::inSchemes, .check = Check::betterGroup};
// clang-format on

// ---- the table ------------------------------------------------------------------------------------
// One row per condition, in the tab's order. Columns (FilterCatalogue.h): name, page, box,
// caption, kind | hint | which of its family | a bounded condition's edits, label and key filter
// | the bounds written into empty edits | the value (the pass and the check) | the check's label |
// its places in the file, the load, the reading and the check. Every name and box is used once.
// clang-format off
constexpr ConditionRow kRows[] = {
    // ---- 基本过滤 --------------------------------------------------------------------------------
    {.section = "红球和值", .page = FilterPage::Basic, .box = ck_Sum, .caption = "红球和值", .kind = kRange,
     .hint = "如2,4,12,13,15,17中，红球和值为63....",
     .lower = ED_minSum, .label = LB_Sum, .upper = ED_MaxSum, .length = 3, .keys = K::Digits, .labelText = "≤红球和值≤",
     .lowDefault = "60", .highDefault = "140",
     .value = [](const BetView& b, const FilterPlan&) { return b.r[0] + b.r[1] + b.r[2] + b.r[3] + b.r[4] + b.r[5]; },
     .checkLabel = "红球和值",
     .file = 2, .load = 18, .read = 71, .check = 14},
    {.section = "奇数个数", .page = FilterPage::Basic, .box = ck_Odd, .caption = "奇数个数", .kind = kRange,
     .hint = "如2,4,12,13,15,17中，奇数个数为3....",
     .lower = ED_MinOdd, .label = LB_Odd, .upper = ED_MaxOdd, .length = 1, .keys = K::ZeroToSix, .labelText = "≤奇数个数≤",
     .lowDefault = "1", .highDefault = "5",
     .value = [](const BetView& b, const FilterPlan&) { return oddCount(b); },
     .checkLabel = "奇数个数",
     .file = 4, .load = 20, .read = 73, .check = 16},
    {.section = "奇数和值", .page = FilterPage::Basic, .box = ck_OddSum, .caption = "奇数和值", .kind = kRange,
     .hint = "如2,4,12,13,15,17中，奇数和值为45....",
     .lower = ED_MinOddSum, .label = LB_OddSum, .upper = ED_MaxOddSum, .length = 3, .keys = K::Digits, .labelText = "≤奇数和值≤",
     .lowDefault = "10", .highDefault = "100",
     .value = [](const BetView& b, const FilterPlan&) { return sumWhere(b, [](int v) { return (v & 1) ? v : 0; }); },
     .checkLabel = "奇数和值",
     .file = 5, .load = 21, .read = 75, .check = 17},
    {.section = "偶数个数", .page = FilterPage::Basic, .box = ck_Even, .caption = "偶数个数", .kind = kRange,
     .hint = "如2,4,12,13,15,17中，偶数个数为3....",
     .lower = ED_MinEven, .label = LB_Even, .upper = ED_MaxEven, .length = 1, .keys = K::ZeroToSix, .labelText = "≤偶数个数≤",
     .lowDefault = "1", .highDefault = "5",
     .value = [](const BetView& b, const FilterPlan&) { return 6 - oddCount(b); },
     .checkLabel = "偶数个数",
     .file = 6, .load = 22, .read = 74, .check = 18},
    {.section = "偶数和值", .page = FilterPage::Basic, .box = ck_EvenSum, .caption = "偶数和值", .kind = kRange,
     .hint = "如2,4,12,13,15,17中，偶数和值为18....",
     .lower = ED_MinEvenSum, .label = LB_EvenSum, .upper = ED_MaxEvenSum, .length = 3, .keys = K::Digits, .labelText = "≤偶数和值≤",
     .lowDefault = "10", .highDefault = "100",
     .value = [](const BetView& b, const FilterPlan&) { return sumWhere(b, [](int v) { return (v & 1) ? 0 : v; }); },
     .checkLabel = "偶数和值",
     .file = 7, .load = 23, .read = 76, .check = 19},
    {.section = "自然连号个数", .page = FilterPage::Basic, .box = ck_link, .caption = "自然连号个数", .kind = kRange,
     .hint = "如2,4,12,13,15,17中，自然连号个数为2(12,13)....",
     .lower = ED_minLink, .label = LB_link, .upper = ED_MaxLink, .length = 1, .keys = K::ZeroToSix, .labelText = "≤自然连号数≤",
     .lowDefault = "0", .highDefault = "5",
     .value = [](const BetView& b, const FilterPlan&) { return CountBits(b.pairs().linkReds); },
     .checkLabel = "自然连号个数",
     .file = 8, .load = 24, .read = 55, .check = 51},
    {.section = "偶数连号个数", .page = FilterPage::Basic, .box = ck_EvenLink, .caption = "偶数连号个数", .kind = kRange,
     .hint = "如2,4,12,13,15,17中，偶数连号个数为2(2,4)....",
     .lower = ED_minEvenLink, .label = LB_EvenLink, .upper = ED_MaxEvenLink, .length = 1, .keys = K::ZeroToSix, .labelText = "≤偶数连号数≤",
     .lowDefault = "0", .highDefault = "4",
     .value = [](const BetView& b, const FilterPlan&) { return CountBits(b.pairs().evenReds); },
     .checkLabel = "偶数连号个数",
     .file = 9, .load = 25, .read = 59, .check = 52},
    {.section = "奇数连号个数", .page = FilterPage::Basic, .box = ck_Oddlink, .caption = "奇数连号个数", .kind = kRange,
     .hint = "如2,4,12,13,15,17中，奇数连号个数为3(13,15,17)....",
     .lower = ED_MinOddLink, .label = LB_Oddlink, .upper = ED_MaxOddLink, .length = 1, .keys = K::ZeroToSix, .labelText = "≤奇数连号数≤",
     .lowDefault = "0", .highDefault = "4",
     .value = [](const BetView& b, const FilterPlan&) { return CountBits(b.pairs().oddReds); },
     .checkLabel = "奇数连号个数",
     .file = 10, .load = 26, .read = 57, .check = 53},
    {.section = "同尾个数", .page = FilterPage::Basic, .box = ck_likeEnd, .caption = "同尾数号个数", .kind = kRange,
     .hint = "如2,4,12,13,15,17中，同尾数号个数为2(2,12)....",
     .lower = ED_MinLikeEnd, .label = LB_likeEnd, .upper = ED_MaxLikeEnd, .length = 1, .keys = K::ZeroToSix, .labelText = "≤同尾数个数≤",
     .lowDefault = "0", .highDefault = "4",
     .value = [](const BetView& b, const FilterPlan&) { return CountBits(b.endPairs().endReds); },
     .checkLabel = "同尾个数",
     .file = 11, .load = 27, .read = 51, .check = 54},
    {.section = "自然连号组数", .page = FilterPage::Basic, .box = ck_link2, .caption = "自然连号组数", .kind = kRange,
     .hint = "如2,4,12,13,15,17中，自然连号组数为1(12-13)....",
     .lower = ED_minLink2, .label = LB_link2, .upper = ED_MaxLink2, .length = 1, .keys = K::ZeroToNine, .labelText = "≤自然连号组数≤",
     .lowDefault = "0", .highDefault = "3",
     .value = [](const BetView& b, const FilterPlan&) { return b.pairs().links; },
     .checkLabel = "自然连号组数",
     .file = 12, .load = 28, .read = 56, .check = 55},
    {.section = "偶数连号组数", .page = FilterPage::Basic, .box = ck_EvenLink2, .caption = "偶数连号组数", .kind = kRange,
     .hint = "如2,4,12,13,15,17中，偶数连号组数为1(2-4)....",
     .lower = ED_minEvenLink2, .label = LB_EvenLink2, .upper = ED_MaxEvenLink2, .length = 1, .keys = K::ZeroToNine, .labelText = "≤偶数连号组数≤",
     .lowDefault = "0", .highDefault = "2",
     .value = [](const BetView& b, const FilterPlan&) { return b.pairs().evenLinks; },
     .checkLabel = "偶数连号组数",
     .file = 13, .load = 29, .read = 60, .check = 56},
    {.section = "奇数连号组数", .page = FilterPage::Basic, .box = ck_Oddlink2, .caption = "奇数连号组数", .kind = kRange,
     .hint = "如2,4,12,13,15,17中，奇数连号组数为2(13-15,15-17)....",
     .lower = ED_MinOddLink2, .label = LB_Oddlink2, .upper = ED_MaxOddLink2, .length = 1, .keys = K::ZeroToNine, .labelText = "≤奇数连号组数≤",
     .lowDefault = "0", .highDefault = "2",
     .value = [](const BetView& b, const FilterPlan&) { return b.pairs().oddLinks; },
     .checkLabel = "奇数连号组数",
     .file = 14, .load = 30, .read = 58, .check = 57},
    {.section = "同尾组数", .page = FilterPage::Basic, .box = ck_likeEnd2, .caption = "同尾数号组数", .kind = kRange,
     .hint = "如2,4,12,13,15,17中，同尾数号组数为1(2-12)....",
     .lower = ED_MinLikeEnd2, .label = LB_likeEnd2, .upper = ED_MaxLikeEnd2, .length = 1, .keys = K::ZeroToNine, .labelText = "≤同尾数组数≤",
     .lowDefault = "0", .highDefault = "3",
     .value = [](const BetView& b, const FilterPlan&) { return b.endPairs().endPairs; },
     .checkLabel = "同尾组数",
     .file = 15, .load = 31, .read = 52, .check = 58},
    {.section = "恒值号组数", .page = FilterPage::Basic, .box = ck_Constants, .caption = "恒值号组数", .kind = kRange,
     .hint = "如2,4,12,16,15,18中，恒值号组数为1(16+18=34)....",
     .lower = ed_MinConstants, .label = LB_Constants, .upper = ed_maxConstants, .length = 1, .keys = K::ZeroToNine, .labelText = "≤恒值号组数≤",
     .lowDefault = "0", .highDefault = "2",
     .value = [](const BetView& b, const FilterPlan&) { return constantPairs(b); },
     .checkLabel = "恒值号组数",
     .file = 16, .load = 11, .read = 44, .check = 10},
    {.section = "振幅和值", .page = FilterPage::Basic, .box = ck_zfSum, .caption = "振幅和值", .kind = kRange,
     .hint = "将某一投注的六个号码分别与上期六位号码相减(位置要对应)，所得到的差的绝对值相加即为振幅和值。",
     .lower = ed_minzfSum, .label = LB_zfSum, .upper = ed_maxZfSum, .length = 2, .keys = K::Digits, .labelText = "≤振幅和值≤",
     .lowDefault = "15", .highDefault = "50",
     .value = [](const BetView& b, const FilterPlan& p) { return amplitudeSum(b, p); },
     .checkLabel = "振幅和值",
     .file = 26, .load = 16, .read = 25, .check = 13},
    {.section = "小区个数", .page = FilterPage::Basic, .box = ck_small, .caption = "小号(1-16)", .kind = kRange,
     .hint = "如2,4,12,13,15,17中，小号个数为5....",
     .lower = ED_MinSmall, .label = LB_small, .upper = ED_MaxSmall, .length = 1, .keys = K::ZeroToSix, .labelText = "≤小号个数≤",
     .lowDefault = "1", .highDefault = "5",
     .value = [](const BetView& b, const FilterPlan&) { return sumWhere(b, [](int v) { return v <= 16 ? 1 : 0; }); },
     .checkLabel = "小区个数",
     .file = 29, .load = 37, .read = 62, .check = 23},
    {.section = "大区个数", .page = FilterPage::Basic, .box = ck_big, .caption = "大号(>16)", .kind = kRange,
     .hint = "如2,4,12,13,15,17中，小号个数为1....",
     .lower = ED_MinBig, .label = LB_big, .upper = ED_MaxBig, .length = 1, .keys = K::ZeroToSix, .labelText = "≤大号个数≤",
     .lowDefault = "1", .highDefault = "5",
     .value = [](const BetView& b, const FilterPlan&) { return 6 - sumWhere(b, [](int v) { return v <= 16 ? 1 : 0; }); },
     .checkLabel = "大区个数",
     .file = 30, .load = 38, .read = 63, .check = 23},
    {.section = "区间一", .page = FilterPage::Basic, .box = ck_area1, .caption = "小号(01-11)", .kind = kRange,
     .hint = "如2,4,12,13,15,17中，一区号个数为2....",
     .lower = ED_MinArea1, .label = LB_area1, .upper = ED_MaxArea1, .length = 1, .keys = K::ZeroToSix, .labelText = "≤一区号个数≤",
     .lowDefault = "0", .highDefault = "4",
     .value = [](const BetView& b, const FilterPlan&) { return sumWhere(b, [](int v) { return v <= 11 ? 1 : 0; }); },
     .checkLabel = "区间一",
     .file = 31, .load = 39, .read = 64, .check = 23},
    {.section = "区间二", .page = FilterPage::Basic, .box = ck_area2, .caption = "中号(12-22)", .kind = kRange,
     .hint = "如2,4,12,13,15,17中，二区号个数为4....",
     .lower = ED_MinArea2, .label = LB_area2, .upper = ED_MaxArea2, .length = 1, .keys = K::ZeroToSix, .labelText = "≤二区号个数≤",
     .lowDefault = "0", .highDefault = "4",
     .value = [](const BetView& b, const FilterPlan&) { return sumWhere(b, [](int v) { return v >= 12 && v <= 22 ? 1 : 0; }); },
     .checkLabel = "区间二",
     .file = 32, .load = 40, .read = 65, .check = 23},
    {.section = "区间三", .page = FilterPage::Basic, .box = ck_area3, .caption = "大号(23-33)", .kind = kRange,
     .hint = "如2,4,12,13,15,17中，三区号个数为0....",
     .lower = ED_MinArea3, .label = LB_area3, .upper = ED_MaxArea3, .length = 1, .keys = K::ZeroToSix, .labelText = "≤三区号个数≤",
     .lowDefault = "0", .highDefault = "4",
     .value = [](const BetView& b, const FilterPlan&) { return sumWhere(b, [](int v) { return v >= 23 ? 1 : 0; }); },
     .checkLabel = "区间三",
     .file = 33, .load = 41, .read = 66, .check = 23},
    {.section = "质数个数", .page = FilterPage::Basic, .box = ck_Prime, .caption = "质数个数", .kind = kRange,
     .hint = "双色球中的质数:2 3 5 7 11 13 17 19 23 29 31\n　平均每期质数:2个",
     .lower = ED_MinPrime, .label = LB_Prime, .upper = ED_MaxPrime, .length = 1, .keys = K::ZeroToSix, .labelText = "≤质数个数≤",
     .lowDefault = "0", .highDefault = "4",
     .value = [](const BetView& b, const FilterPlan&) { return b.count(RedFacts::Prime); },
     .checkLabel = "质数个数",
     .file = 44, .load = 50, .read = 53, .check = 32},
    {.section = "质数和值", .page = FilterPage::Basic, .box = ck_primeSum, .caption = "质数和值", .kind = kRange,
     .hint = "如2,4,12,13,15,17中，质数和值为2+13+17＝32....",
     .lower = ED_MinPrimeSum, .label = LB_primeSum, .upper = ED_maxPrimeSum, .length = 3, .keys = K::Digits, .labelText = "≤质数和值≤",
     .lowDefault = "0", .highDefault = "65",
     .value = [](const BetView& b, const FilterPlan&) { return sumWhere(b, [](int v) { return RedFacts::Prime[size_t(v)] ? v : 0; }); },
     .checkLabel = "质数和值",
     .file = 45, .load = 51, .read = 54, .check = 33},
    // ---- 高级过滤 --------------------------------------------------------------------------------
    {.section = "AC值", .page = FilterPage::Advanced, .box = ck_AC, .caption = "AC值", .kind = kRange,
     .hint = "双色球的的AC值为0-10。\n其中小于4的AC出现非常少！",
     .lower = ED_MinAC, .label = LB_AC, .upper = ED_MaxAC, .length = 2, .keys = K::Digits, .labelText = "≤AC值≤",
     .lowDefault = "4", .highDefault = "10",
     .value = [](const BetView& b, const FilterPlan&) { return distinctDifferences(b) - 5; },
     .checkLabel = "AC值",
     .file = 34, .load = 42, .read = 45, .check = 24},
    {.section = "号码散度", .page = FilterPage::Advanced, .box = ck_dispersive, .caption = "号码散度一", .kind = kRange,
     .hint = "33枚红球号码与6枚中奖号码之差（以结果的绝对值为基准）的最小值中的最大一个。",
     .lower = ED_minDispersive, .label = LB_dispersive, .upper = ED_MaxDispersive, .length = 2, .keys = K::Digits, .labelText = "≤号码散度一≤",
     .lowDefault = "4", .highDefault = "14",
     .value = [](const BetView& b, const FilterPlan&) { return dispersion1(b); },
     .checkLabel = "号码散度一",
     .file = 35, .load = 43, .read = 46, .check = 25},
    {.section = "散度二", .page = FilterPage::Advanced, .box = ck_dispersive2, .caption = "号码散度二", .kind = kRange,
     .hint = "单注所有号码与当前号码之差(以结果的绝对值为准)的最小值中的最大的一个",
     .lower = ED_minDispersive2, .label = LB_dispersive2, .upper = ED_MaxDispersive2, .length = 2, .keys = K::Digits, .labelText = "≤号码散度二≤",
     .lowDefault = "2", .highDefault = "15",
     .value = [](const BetView& b, const FilterPlan&) { return dispersion2(b); },
     .checkLabel = "号码散度二",
     .file = 36, .load = 44, .read = 47, .check = 26},
    {.section = "间距和值", .page = FilterPage::Advanced, .box = ck_Space, .caption = "间距和(跨度)", .kind = kRange,
     .hint = "如6,15,16,17,30,33中，间距和就是33-6=27。",
     .lower = ED_MinSpace, .label = LB_Space, .upper = ED_MaxSpace, .length = 2, .keys = K::Digits, .labelText = "≤间距和≤",
     .lowDefault = "16", .highDefault = "32",
     .value = [](const BetView& b, const FilterPlan&) { return b.r[5] - b.r[0]; },
     .checkLabel = "间距和值",
     .file = 37, .load = 45, .read = 48, .check = 27},
    {.section = "首尾和值", .page = FilterPage::Advanced, .box = ck_sum16, .caption = "首尾和", .kind = kRange,
     .hint = "如某期开奖红球为05-14-15-17-24-32，则首尾和为5+32＝37。",
     .lower = ed_minSum16, .label = LB_sum16, .upper = ed_maxSum16, .length = 2, .keys = K::Digits, .labelText = "≤首尾和≤",
     .lowDefault = "22", .highDefault = "48",
     .value = [](const BetView& b, const FilterPlan&) { return b.r[0] + b.r[5]; },
     .checkLabel = "首尾和值",
     .file = 38, .load = 3, .read = 23, .check = 2},
    {.section = "最大间距", .page = FilterPage::Advanced, .box = ck_MaxSpace, .caption = "最大间距", .kind = kRange,
     .hint = "如6,15,16,17,30,33中，最大间距是13",
     .lower = ED_MinMaxSpace, .label = LB_MaxSpace, .upper = ED_MaxMaxSpace, .length = 2, .keys = K::Digits, .labelText = "≤最大间距≤",
     .lowDefault = "4", .highDefault = "18",
     .value = [](const BetView& b, const FilterPlan&) { return largestStep(b); },
     .checkLabel = "最大间距",
     .file = 39, .load = 46, .read = 50, .check = 28},
    {.section = "最小间距", .page = FilterPage::Advanced, .box = ck_MinSpace, .caption = "最小间距", .kind = kRange,
     .hint = "如6,15,16,17,30,33中，最小间距是1",
     .lower = ED_MinMinSpace, .label = LB_MinSpace, .upper = ED_MaxMinSpace, .length = 2, .keys = K::Digits, .labelText = "≤最小间距≤",
     .lowDefault = "1", .highDefault = "3",
     .value = [](const BetView& b, const FilterPlan&) { return smallestStep(b); },
     .checkLabel = "最小间距",
     .file = 40, .load = 47, .read = 49, .check = 29},
    {.section = "总间隔", .page = FilterPage::Advanced, .box = CK_HCall, .caption = "总遗漏和", .kind = kRange,
     .hint = "即总间隔期数，双色球的平均总间隔为25",
     .lower = ED_MinHCall, .label = LB_HCall, .upper = ED_MaxHCall, .length = 3, .keys = K::Digits, .labelText = "≤总遗漏和≤",
     .lowDefault = "10", .highDefault = "50",
     .value = [](const BetView& b, const FilterPlan& p) { return b.count(p.settings().LastOmission); },
     .checkLabel = "总间隔(遗漏和)",
     .file = 41, .load = 48, .read = 34, .check = 30},
    {.section = "热号个数", .page = FilterPage::Advanced, .box = ck_Hot, .caption = "遗漏0-4个数", .kind = kRange,
     .hint = "软件中将遗漏值介于0～4的号码定义为热号",
     .lower = ED_MinHot, .label = LB_Hot, .upper = ED_MaxHot, .length = 1, .keys = K::ZeroToSix, .labelText = "≤遗漏0-4个数≤",
     .lowDefault = "2", .highDefault = "6",
     .value = [](const BetView& b, const FilterPlan& p) { return b.count(p.lookups().hot); },
     .checkLabel = "热号个数(遗漏值0-4)",
     .file = 42, .load = 49, .read = 33, .check = 31},
    {.section = "号码偏度", .page = FilterPage::Advanced, .box = ck_setOver, .caption = "偏度", .kind = kRange,
     .hint = "本期6个号码与上期6个号码之差的绝对值(6个)的最小值(6个)中最大的一个。",
     .lower = ED_MinSetOver, .label = LB_setOver, .upper = ED_MaxSetover, .length = 2, .keys = K::Digits, .labelText = "≤与本期偏度≤",
     .lowDefault = "2", .highDefault = "10",
     .value = [](const BetView& b, const FilterPlan& p) { return largestSkew(b, p); },
     .checkLabel = "号码偏度", .checkFirstDrawZero = true,
     .file = 46, .load = 52, .read = 35, .check = 34},
    {.section = "包含号码", .page = FilterPage::Advanced, .box = ck_HaveBall, .caption = "必须包含号码", .kind = kHaveBalls,
     .file = 47, .load = 53, .read = 12, .check = 35},
    {.section = "包含尾数", .page = FilterPage::Advanced, .box = ck_HaveEnd, .caption = "必须包含尾数", .kind = kHaveEnds,
     .file = 48, .load = 54, .read = 11, .check = 36},
    {.section = "斜边号个数", .page = FilterPage::Advanced, .box = ck_xbh, .caption = "斜边号个数", .kind = kRange,
     .hint = "例如2007043期开出号码3 8 10 11 14 30\n\n则对于044期2 4 7 9 10 11 12 13 15 29 31为斜边号。",
     .lower = Ed_MinXbh, .label = LB_xbh, .upper = Ed_MaxXbh, .length = 1, .keys = K::ZeroToSix, .labelText = "≤斜边号个数≤",
     .lowDefault = "0", .highDefault = "4",
     .value = [](const BetView& b, const FilterPlan& p) { return b.count(p.lookups().xbh); },
     .checkLabel = "斜边号个数", .checkFirstDrawZero = true,
     .file = 28, .load = 36, .read = 32, .check = 22},
    {.section = "重号个数", .page = FilterPage::Advanced, .box = ck_LikePerTerm, .caption = "重号", .kind = kRange,
     .hint = "某一投注中所包含的本期已开奖号码的个数。",
     .lower = ED_MinLikePerTerm, .label = LB_LikePerTerm, .upper = ED_MaxLikePerTerm, .length = 1, .keys = K::ZeroToSix, .labelText = "≤重号个数≤",
     .lowDefault = "0", .highDefault = "3",
     .value = [](const BetView& b, const FilterPlan& p) { return b.count(p.lookups().omissionZero); },
     .checkLabel = "重号个数", .checkFirstDrawZero = true,
     .file = 24, .load = 35, .read = 36, .check = 21},
    {.section = "尾数和值", .page = FilterPage::Advanced, .box = ck_endSum, .caption = "尾数和值", .kind = kRange,
     .hint = "如6,15,16,17,30,33中，尾数和是6+5+6+7+0+3＝27",
     .lower = ED_MinEndSum, .label = LB_endSum, .upper = ED_MaxEndSum, .length = 2, .keys = K::Digits, .labelText = "≤尾数和值≤",
     .lowDefault = "10", .highDefault = "40",
     .value = [](const BetView& b, const FilterPlan&) { return b.count(RedFacts::End); },
     .checkLabel = "尾数和值",
     .file = 3, .load = 19, .read = 72, .check = 15},
    {.section = "自定义尾数", .page = FilterPage::Advanced, .box = ck_Comends, .caption = "尾数", .kind = kEndDigit,
     .lower = ED_MinComends, .upper = ED_maxComends,
     .lowDefault = "0", .highDefault = "2",
     .value = [](const BetView& b, const FilterPlan& p) {
         // Read once before the sum, so that the inner lambda holds the digit by value. The outer
         // lambda captures nothing and gets all it needs from the bet and the plan.
         const int digit = p.settings().ComendsDigit;
         // With digit 2, the bet 2,4,12,13,15,17 has the two matches 2 and 12.
         return sumWhere(b, [digit](int v) { return RedFacts::End[size_t(v)] == digit ? 1 : 0; });
     },
     .file = 50, .load = 55, .read = 67, .check = 37},
    {.section = "最多重号", .page = FilterPage::Advanced, .box = ck_maxLike, .caption = "最多重号", .kind = kRange,
     .hint = "某一注包含的六个号码与历史开出的所有号码分别比较，取最多相同个数。具体请参考号码分析中的“关联分析”。",
     .lower = ED_MinMaxLike, .label = LB_maxLike, .upper = ed_maxMaxLike, .length = 1, .keys = K::ZeroToSix, .labelText = "≤最多重号数≤",
     .lowDefault = "3", .highDefault = "5",
     .value = [](const BetView& b, const FilterPlan& p) { return p.MaxLike(b.r); },
     .checkLabel = "最多重号",
     .file = 25, .load = 17, .read = 24, .check = 50},
    {.section = "尾数个数", .page = FilterPage::Advanced, .box = ck_OpenEnds, .caption = "开出尾数个数", .kind = kRange,
     .hint = "开出尾数个数指该期号码包含多少个不同尾数\n\n例如2007043期开奖红球为3 8 10 11 14 30，则包含3 8 0 1 4五个不同尾数。\n\n因此该期的尾数个数为5。",
     .lower = ed_MinOpenEnds, .label = LB_OpenEnds, .upper = ed_maxOpenEnds, .length = 1, .keys = K::ZeroToSix, .labelText = "≤尾数个数≤",
     .lowDefault = "4", .highDefault = "6",
     .value = [](const BetView& b, const FilterPlan&) { return CountBits(b.ends); },
     .checkLabel = "尾数个数",
     .file = 17, .load = 4, .read = 37, .check = 3},
    {.section = "高尾个数", .page = FilterPage::Advanced, .box = ck_Hends, .caption = "高位尾数个数", .kind = kRange,
     .hint = "定义5～9为高位尾数，0～4为低位尾数\n如某开奖号码红球为05-14-15-17-24-32，则高位尾数有5 7两个。",
     .lower = ed_minHEnds, .label = LB_Hends, .upper = ed_maxHends, .length = 1, .keys = K::ZeroToSix, .labelText = "≤高尾个数≤",
     .lowDefault = "1", .highDefault = "4",
     .value = [](const BetView& b, const FilterPlan&) { return CountBits(b.ends & RedFacts::HighEnds); },
     .checkLabel = "高尾个数",
     .file = 18, .load = 5, .read = 38, .check = 4},
    {.section = "低尾个数", .page = FilterPage::Advanced, .box = ck_Lends, .caption = "低位尾数个数", .kind = kRange,
     .hint = "定义5～9为高位尾数，0～4为低位尾数\n如某开奖号码红球为05-14-15-17-24-32，则低位尾数有2、4两个。",
     .lower = ed_MinLends, .label = LB_Lends, .upper = ed_MaxLends, .length = 1, .keys = K::ZeroToSix, .labelText = "≤低尾个数≤",
     .lowDefault = "1", .highDefault = "4",
     .value = [](const BetView& b, const FilterPlan&) { return CountBits(b.ends & RedFacts::LowEnds); },
     .checkLabel = "低尾个数",
     .file = 19, .load = 6, .read = 39, .check = 5},
    {.section = "奇尾个数", .page = FilterPage::Advanced, .box = ck_Oends, .caption = "奇尾数个数", .kind = kRange,
     .hint = "如某期开奖红球为05-14-15-17-24-32，则奇尾数有5 7两个。",
     .lower = ed_minOends, .label = LB_Oends, .upper = ed_maxOends, .length = 1, .keys = K::ZeroToSix, .labelText = "≤奇尾个数≤",
     .lowDefault = "1", .highDefault = "4",
     .value = [](const BetView& b, const FilterPlan&) { return CountBits(b.ends & RedFacts::OddEnds); },
     .checkLabel = "奇尾个数",
     .file = 20, .load = 7, .read = 40, .check = 6},
    {.section = "偶尾个数", .page = FilterPage::Advanced, .box = ck_Eends, .caption = "偶尾数个数", .kind = kRange,
     .hint = "如某期开奖红球为05-14-15-17-24-32，则偶尾数有2 4两个。",
     .lower = ed_minEends, .label = LB_Eends, .upper = ed_maxEends, .length = 1, .keys = K::ZeroToSix, .labelText = "≤偶尾个数≤",
     .lowDefault = "1", .highDefault = "4",
     .value = [](const BetView& b, const FilterPlan&) { return CountBits(b.ends & RedFacts::EvenEnds); },
     .checkLabel = "偶尾个数",
     .file = 21, .load = 8, .read = 41, .check = 7},
    {.section = "质尾个数", .page = FilterPage::Advanced, .box = ck_Pends, .caption = "质尾数个数", .kind = kRange,
     .hint = "定义尾数2 3 5 7为质尾数。\n如某开奖号码红球为05-14-15-17-24-32，则质尾数有2 5 7三个。",
     .lower = ed_minPends, .label = LB_Pends, .upper = ed_maxPends, .length = 1, .keys = K::ZeroToSix, .labelText = "≤质尾个数≤",
     .lowDefault = "1", .highDefault = "4",
     .value = [](const BetView& b, const FilterPlan&) { return CountBits(b.ends & RedFacts::PrimeEnds); },
     .checkLabel = "质尾个数",
     .file = 22, .load = 9, .read = 42, .check = 8},
    {.section = "合尾个数", .page = FilterPage::Advanced, .box = ck_NPends, .caption = "合尾数个数", .kind = kRange,
     .hint = "定义尾数2 3 5 7为质尾数，其余则为合尾数\n如某开奖号码红球为05-14-15-17-24-32，则合尾数有4一个。",
     .lower = ed_minNPends, .label = LB_NPends, .upper = ed_maxNPends, .length = 1, .keys = K::ZeroToSix, .labelText = "≤合尾个数≤",
     .lowDefault = "1", .highDefault = "5",
     .value = [](const BetView& b, const FilterPlan&) { return CountBits(b.ends & RedFacts::NonPrimeEnds); },
     .checkLabel = "合尾个数",
     .file = 23, .load = 10, .read = 43, .check = 9},
    // ---- 红球1-3, 红球4-6 -------------------------------------------------------------------------
    {.section = "红球一", .page = FilterPage::Red13, .box = ck_ball1, .caption = "红球1", .kind = kPosition,
     .param = 1,
     .file = 68, .load = 69, .read = 77, .check = 40},
    {.section = "红球二", .page = FilterPage::Red13, .box = ck_ball2, .caption = "红球2", .kind = kPosition,
     .param = 2,
     .file = 69, .load = 70, .read = 77, .check = 40},
    {.section = "红球三", .page = FilterPage::Red13, .box = ck_ball3, .caption = "红球3", .kind = kPosition,
     .param = 3,
     .file = 70, .load = 71, .read = 77, .check = 40},
    {.section = "红球四", .page = FilterPage::Red46, .box = ck_ball4, .caption = "红球4", .kind = kPosition,
     .param = 4,
     .file = 71, .load = 72, .read = 77, .check = 40},
    {.section = "红球五", .page = FilterPage::Red46, .box = ck_ball5, .caption = "红球5", .kind = kPosition,
     .param = 5,
     .file = 72, .load = 73, .read = 77, .check = 40},
    {.section = "红球六", .page = FilterPage::Red46, .box = ck_ball6, .caption = "红球6", .kind = kPosition,
     .param = 6,
     .file = 73, .load = 74, .read = 77, .check = 40},
    // ---- 自定义一 ----------------------------------------------------------------------------------
    {.section = "多期重号", .page = FilterPage::Custom1, .box = ck_CFilter1, .caption = "自定义重号过滤", .kind = kRepeats,
     .value = [](const BetView& b, const FilterPlan& p) { return b.count(p.lookups().cfilter1); },
     .file = 74, .load = 75, .read = 31, .check = 42},
    {.section = "号码组合一", .page = FilterPage::Custom1, .box = ck_Cfilter2, .caption = "号码组合过滤一　(右键快捷输入)", .kind = kNumberGroup,
     .param = 1,
     .file = 75, .load = 76, .read = 78, .check = 41},
    {.section = "号码组合二", .page = FilterPage::Custom1, .box = ck_Cfilter3, .caption = "号码组合过滤二　(个数1-3仅表示1和3)", .kind = kNumberGroup,
     .param = 2,
     .file = 76, .load = 77, .read = 79, .check = 41},
    {.section = "号码组合三", .page = FilterPage::Custom1, .box = ck_Cfilter4, .caption = "号码组合过滤三　(要1至3个需输入1 2 3)", .kind = kNumberGroup,
     .param = 3,
     .file = 77, .load = 78, .read = 81, .check = 41},
    {.section = "自定遗漏值", .page = FilterPage::Custom1, .box = ck_selfYL, .caption = "自定义遗漏值过滤", .kind = kSelfOmission,
     .value = [](const BetView& b, const FilterPlan& p) { return b.count(p.lookups().selfYL); },
     .file = 43, .load = 2, .read = 30, .check = 1},
    {.section = "表达式过滤", .page = FilterPage::Custom1, .box = ck_Filter_Expression, .caption = "自定义表达式过滤(结果为整数)", .kind = kExpression,
     .file = 49, .load = 59, .read = 1},
    {.section = "允许错误", .page = FilterPage::Custom1, .box = ck_Filter_CanError, .caption = "允许错误条件数(不含表达式)", .kind = kTolerance,
     .hint = "本次过滤允许错误条件数(不包含“表达式”条件)",
     .file = 87, .load = 1, .read = 82},
    // ---- 自定义二 ----------------------------------------------------------------------------------
    {.section = "自定义区间", .page = FilterPage::Custom2, .box = ck_ComArea, .caption = "第", .kind = kZoneHits,
     .value = [](const BetView& b, const FilterPlan& p) {
         // The table gives the zone of each number, so a red is placed by one lookup and the zone
         // borders are not worked out again for each bet.
         const auto& zone = p.lookups().zone;
         const int z = p.settings().ZoneIndex;
         // Each red in the chosen zone counts 1. With zone 1 covering 1 to 5, say, the bet
         // 2,4,12,13,15,17 would give 2.
         return sumWhere(b, [&zone, z](int v) { return zone[size_t(v)] == z ? 1 : 0; });
     },
     .file = 60, .load = 56, .read = 61, .check = 38},
    {.section = "区间和值", .page = FilterPage::Custom2, .box = ck_comAreaSum, .caption = "区间和值", .kind = kZoneSum,
     .lower = ED_minComAreaSum, .label = LB_ComAreaSum, .upper = ed_maxComAreaSum, .length = 3, .keys = K::Digits, .labelText = "≤区间和值≤",
     .value = [](const BetView& b, const FilterPlan& p) { return b.count(p.lookups().zone); },
     .file = 61, .load = 57, .read = 28, .check = 39},
    {.section = "区间遗漏和", .page = FilterPage::Custom2, .box = ck_ComAreaYLSum, .caption = "区间遗漏和", .kind = kZoneOmission,
     .lower = ED_MinComAreaYLSUM, .label = LB_ComAreaYLSum, .upper = ED_MaxComAreaYLSUM, .length = 3, .keys = K::Digits, .labelText = "≤区间遗漏和≤",
     .value = [](const BetView& b, const FilterPlan& p) { return classOmissionSum(b, p.lookups().zone, p.lookups().zoneOmission); },
     .file = 62, .load = 58, .read = 29, .check = 59},
    {.section = "余数一", .page = FilterPage::Custom2, .box = ck_Cdiv1, .caption = "包含除", .kind = kResidue,
     .param = 1,
     .value = [](const BetView& b, const FilterPlan& p) { return b.count(p.lookups().residueHit[1]); },
     .file = 65, .load = 32, .read = 68, .check = 20},
    {.section = "余数二", .page = FilterPage::Custom2, .box = ck_Cdiv2, .caption = "包含除", .kind = kResidue,
     .param = 2,
     .value = [](const BetView& b, const FilterPlan& p) { return b.count(p.lookups().residueHit[2]); },
     .file = 66, .load = 33, .read = 70, .check = 20},
    {.section = "余数三", .page = FilterPage::Custom2, .box = ck_CDiv3, .caption = "包含除", .kind = kResidue,
     .param = 3,
     .value = [](const BetView& b, const FilterPlan& p) { return b.count(p.lookups().residueHit[3]); },
     .file = 67, .load = 34, .read = 69, .check = 20},
    {.section = "余数和值", .page = FilterPage::Custom2, .box = ck_DivRSum, .caption = "除", .kind = kResidueSum,
     .value = [](const BetView& b, const FilterPlan& p) { return b.count(p.lookups().divRem); },
     .file = 63, .load = 13, .read = 26, .check = 12},
    {.section = "余数遗漏和", .page = FilterPage::Custom2, .box = CK_DivRYLSUM, .caption = "除", .kind = kResidueOmission,
     .value = [](const BetView& b, const FilterPlan& p) { return classOmissionSum(b, p.lookups().divYLClass, p.lookups().divYLOmission); },
     .file = 64, .load = 14, .read = 27, .check = 48},
    {.section = "号码互斥", .page = FilterPage::Custom2, .box = ck_ComMutex, .caption = "自定义号码互斥过滤 (即两号码不同出)", .kind = kMutexPairs,
     .file = 1, .load = 12, .read = 21, .check = 11},
    {.section = "组合互斥", .page = FilterPage::Custom2, .box = ck_ListMutex, .caption = "号码组合互斥过滤(组合一中任一号码与组合二中任一号码不在同一注中)", .kind = kListMutex,
     .file = 27, .load = 15, .read = 80, .check = 49},
    // ---- 自定义三 ----------------------------------------------------------------------------------
    {.section = "间距一", .page = FilterPage::Custom3, .box = ck_filter_dis1, .caption = "指定『间距一』在列表指定的范围中", .kind = kSpacing,
     .param = 1,
     .file = 79, .load = 80, .read = 13, .check = 44},
    {.section = "间距二", .page = FilterPage::Custom3, .box = ck_filter_dis2, .caption = "指定『间距二』在列表指定的范围中", .kind = kSpacing,
     .param = 2,
     .file = 80, .load = 81, .read = 14, .check = 44},
    {.section = "间距三", .page = FilterPage::Custom3, .box = ck_filter_dis3, .caption = "指定『间距三』在列表指定的范围中", .kind = kSpacing,
     .param = 3,
     .file = 81, .load = 82, .read = 15, .check = 44},
    {.section = "间距四", .page = FilterPage::Custom3, .box = ck_filter_dis4, .caption = "指定『间距四』在列表指定的范围中", .kind = kSpacing,
     .param = 4,
     .file = 82, .load = 83, .read = 16, .check = 44},
    {.section = "间距五", .page = FilterPage::Custom3, .box = ck_filter_dis5, .caption = "指定『间距五』在列表指定的范围中", .kind = kSpacing,
     .param = 5,
     .file = 83, .load = 84, .read = 17, .check = 44},
    {.section = "余数比", .page = FilterPage::Custom3, .box = ck_Filter_Rmode, .caption = "除", .kind = kPattern,
     .param = 0,
     .file = 84, .load = 85, .read = 18, .check = 45},
    {.section = "余数模式", .page = FilterPage::Custom3, .box = ck_Filter_Rmode2, .caption = "除", .kind = kPattern,
     .param = 1,
     .file = 85, .load = 86, .read = 19, .check = 46},
    {.section = "区间模式", .page = FilterPage::Custom3, .box = ck_filter_Amode, .caption = "分", .kind = kPattern,
     .param = 2,
     .file = 86, .load = 87, .read = 20, .check = 47},
    // ---- 增强过滤 ----------------------------------------------------------------------------------
    {.section = "行列图一", .page = FilterPage::Enhanced, .box = ck_Filter_HLT1, .caption = "行列图过滤一", .kind = kMatrixLine,
     .param = 1,
     .file = 51, .load = 60, .read = 8, .check = 60},
    {.section = "行列图二", .page = FilterPage::Enhanced, .box = ck_Filter_HLT2, .caption = "行列图过滤二", .kind = kMatrixLine,
     .param = 2,
     .file = 52, .load = 62, .read = 9, .check = 60},
    {.section = "行列图三", .page = FilterPage::Enhanced, .box = ck_Filter_HLT3, .caption = "行列图过滤三", .kind = kMatrixLine,
     .param = 3,
     .file = 53, .load = 61, .read = 10, .check = 60},
    {.section = "行列图空行", .page = FilterPage::Enhanced, .box = ck_Filter_HLT_emptyH, .caption = "方案", .kind = kEmptyLine,
     .param = 0,
     .file = 54, .load = 63, .read = 3, .check = 61},
    {.section = "行列图空列", .page = FilterPage::Enhanced, .box = ck_Filter_HLT_emptyL, .caption = "方案", .kind = kEmptyLine,
     .param = 1,
     .file = 55, .load = 64, .read = 4, .check = 62},
    {.section = "自定义分析一", .page = FilterPage::Enhanced, .box = ck_Filter_ComArea1, .caption = "自定义区间过滤一", .kind = kSchemeZone,
     .param = 1,
     .file = 56, .load = 65, .read = 5, .check = 63},
    {.section = "自定义分析二", .page = FilterPage::Enhanced, .box = ck_Filter_ComArea2, .caption = "自定义区间过滤二", .kind = kSchemeZone,
     .param = 2,
     .file = 57, .load = 66, .read = 6, .check = 63},
    {.section = "自定义分析三", .page = FilterPage::Enhanced, .box = ck_Filter_ComArea3, .caption = "自定义区间过滤三", .kind = kSchemeZone,
     .param = 3,
     .file = 58, .load = 67, .read = 7, .check = 63},
    {.section = "自定义尾数个数", .page = FilterPage::Enhanced, .box = ck_filter_ComEnds, .caption = "下列尾数中", .kind = kEndCount,
     .value = [](const BetView& b, const FilterPlan& p) { return CountBits(b.ends & p.lookups().comEndsMask); },
     .file = 59, .load = 68, .read = 22, .check = 64},
    {.section = "号码组合增强", .page = FilterPage::Enhanced, .box = ck_Filter_betterComArea, .caption = "号码组合增强过滤", .kind = kBetterGroup,
     .file = 78, .load = 79, .read = 2, .check = 43},
};
// clang-format on

// The places of one order: every row has one (`whole`: 1 … n, each once), or rows that share a
// place share their kind (they are read or checked together).
constexpr bool placesAreWhole(int ConditionRow::*place)
{
    // The number of rows is also the highest place allowed, so adding a condition means giving it
    // a place and keeping the numbers free of gaps.
    const size_t n = std::size(kRows);
    for (size_t at = 1; at <= n; ++at) {
        // Counts the rows at this place: 0 means a gap and 2 or more a place given twice, and both
        // fail. Once each of the n places has exactly one of the n rows, no row is left that could
        // have a place outside 1 to n.
        int rows = 0;
        for (const ConditionRow& r : kRows)
            rows += r.*place == int(at);
        if (rows != 1)
            return false;
    }
    return true;
}
// Rows at one place are handed over together to a single step, so a row of another kind among them
// would be handled by the wrong function.
constexpr bool sharedPlacesShareTheirKind(int ConditionRow::*place)
{
    // Compares every row with every other at compile time. Place 0 means that a row does not take
    // part, so rows at 0 may differ in kind. The kinds are compared by address, which works
    // because all rows of a family refer to the same constant.
    for (const ConditionRow& a : kRows)
        for (const ConditionRow& b : kRows)
            if (a.*place > 0 && a.*place == b.*place && &a.kind != &b.kind)
                return false;
    return true;
}
// A wrong number in the table stops the build here. File and load need a place of their own for
// each row, since sections are written and put back one at a time.
static_assert(placesAreWhole(&ConditionRow::file), "every condition has its own section in the file");
static_assert(placesAreWhole(&ConditionRow::load), "every section has its own place in a load");
// Reading and check may group rows: the six positions share place 77 in the reading, and the five
// conditions on small, big and the three areas share place 23 in the check.
static_assert(sharedPlacesShareTheirKind(&ConditionRow::read) && sharedPlacesShareTheirKind(&ConditionRow::check));

// The rows with a place in an order, sorted by it (rows that share a place in the table's order).
std::vector<const ConditionRow*> byPlace(int ConditionRow::*place)
{
    std::vector<const ConditionRow*> out;
    // A row whose place is 0 is left out, as 表达式过滤 and 允许错误 are in the check.
    for (const ConditionRow& r : kRows)
        if (r.*place > 0)
            out.push_back(&r);
    // The sort must be stable: the six positions have equal places in the reading and have to come
    // out as 红球一 to 红球六.
    std::stable_sort(out.begin(), out.end(), [place](const ConditionRow* a, const ConditionRow* b) { return a->*place < b->*place; });
    return out;
}

// The catalogue of the tab's controls, built from the rows the first time it is asked for (a few
// hundred controls of plain data).
struct Catalogue {
    std::vector<SectionDef> sections;   // in file order
    std::vector<ControlDef> controls;   // in the tab's order
    // From a section's name to its index in sections, for FilterCatalogue::section.
    QHash<QString, int> sectionIndex;
    // From a control's name to its index in controls. It holds one index per name, so two controls
    // of the same name would leave only the later one to be found.
    QHash<QString, int> controlIndex;
    // The pointers lead into controls, so that vector must not grow or be reordered once they are
    // stored, and a copy of a Catalogue would still point into the original.
    QHash<QString, std::vector<const ControlDef*>> sectionControls;   // in the tab's order

    // Goes through the rows twice: in table order for the controls, then in file order for the
    // sections. The indexes and pointers are taken last, when the controls no longer move.
    Catalogue()
    {
        CatalogueBuilder b;
        b.controls.reserve(640);   // every control at once (573 today)
        for (const ConditionRow& r : kRows) {
            // Opens the section before the kind adds to it; the other order would stamp the
            // controls with the previous row's section and box. A row without a hint has a null
            // pointer there, which becomes an empty text.
            b.startSection(QString::fromUtf8(r.section), r.box, QString::fromUtf8(r.caption),
                           r.hint ? QString::fromUtf8(r.hint) : QString());
            r.kind.controls(b, r);
        }
        // Moved into place before the loop below takes the addresses of its elements.
        controls = std::move(b.controls);
        for (const ConditionRow* r : byPlace(&ConditionRow::file)) {
            // Inserted before the push_back, while the size of sections is still the index that
            // the new entry is about to get.
            sectionIndex.insert(QString::fromUtf8(r->section), int(sections.size()));
            sections.push_back(SectionDef{QString::fromUtf8(r->section), r->page, r->box, r->file});
        }
        for (int i = 0; i < int(controls.size()); ++i) {
            // Not const, because the next line may still change the starting state.
            ControlDef& c = controls[size_t(i)];
            // A label outside a panel that no box switches would otherwise stay grey for good.
            // Labels inside a container are excepted and must be set by their kind, as
            // positionControls does for 余.
            if (c.kind == ControlKind::Label && c.enabler.isEmpty() && c.container.isEmpty()) c.startsEnabled = true;
            controlIndex.insert(c.name, i);
            // The first control of a section creates its list; the rest are appended, so each list
            // keeps the tab's order and begins with the section's own box.
            sectionControls[c.section].push_back(&c);
        }
    }
};

const Catalogue& catalogue()
{
    // Built on the first call and kept until the program ends, so pointers and references into it
    // stay valid. The language lets only one thread build it, should several ask at once.
    static const Catalogue c;
    return c;
}

} // namespace

// Gives the key back if the filter lets it through, or the character 0 if it is refused.
QChar filterKey(KeyFilter filter, QChar key)
{
    const char16_t k = key.unicode();
    switch (filter) {
    case KeyFilter::None:
        return key;
    // Digits also lets the tab and return keys pass, besides backspace; the two narrower filters
    // below pass backspace alone.
    case KeyFilter::Digits:
        return (k >= u'0' && k <= u'9') || k == u'\b' || k == u'\t' || k == u'\r' ? key : QChar(0);
    // For counts of reds, which end at 6: a 7 is refused as it is typed. Two-digit entries are
    // held off by the edit's length and not here.
    case KeyFilter::ZeroToSix:
        return (k >= u'0' && k <= u'6') || k == u'\b' ? key : QChar(0);
    case KeyFilter::ZeroToNine:
        return (k >= u'0' && k <= u'9') || k == u'\b' ? key : QChar(0);
    }
    // Reached only with a value outside the enumeration; the key is then refused.
    return QChar(0);
}

namespace FilterCatalogue {

// A view of the constant table, in the tab's order; nothing is copied.
std::span<const ConditionRow> rows() { return kRows; }

// place is one of the order members of a row, such as &ConditionRow::load. The vector is built
// anew on each call, while the rows it points to are the constant table's and outlive it.
std::vector<const ConditionRow*> rowsBy(int ConditionRow::*place) { return byPlace(place); }

const std::vector<SectionDef>& sections() { return catalogue().sections; }
const std::vector<ControlDef>& controls() { return catalogue().controls; }

// Returns null for a name that is not a section, so the caller has to test the result. A pointer
// that is returned stays valid until the program ends.
const SectionDef* section(const QString& name)
{
    const auto& c = catalogue();
    auto it = c.sectionIndex.constFind(name);
    return it == c.sectionIndex.constEnd() ? nullptr : &c.sections[size_t(*it)];
}

// Looks up a control by its exact name, case included, and returns null if there is none.
// Spellings differ within families, as in CK_R2F_OE and ck_R1F_oe, so the constants of
// FilterControls are the right source for names.
const ControlDef* control(const QString& name)
{
    const auto& c = catalogue();
    auto it = c.controlIndex.constFind(name);
    return it == c.controlIndex.constEnd() ? nullptr : &c.controls[size_t(*it)];
}

// Returns a copy of the section's list, which is empty for an unknown name. The first entry is the
// section's own box.
std::vector<const ControlDef*> controlsOf(const QString& sectionName)
{
    return catalogue().sectionControls.value(sectionName);
}

const PositionRow& position(int k)
{
    // A number outside 1 to 6 is moved to the nearest position, so the empty entry 0 is not handed
    // out: 0 gives position 1 and 9 gives position 6.
    return kPositionRows[std::clamp(k, 1, 6)];
}

QStringList positionSubBoxes(int position)
{
    // Unlike position(), a number outside 1 to 6 gives an empty list and not the boxes of the
    // nearest position.
    if (position < 1 || position > 6) return {};
    const PositionRow& n = kPositionRows[position];
    // prime, odd/even, remainder, omission, position, allowed values, amplitude
    return {n.primeBox, n.oeBox, n.divBox, n.ylBox, n.posBox, n.comBox, n.zfBox};
}

} // namespace FilterCatalogue

// ---- compiling for the pass ---------------------------------------------------------------------

std::optional<ValueTest> ConditionCompile::byValue(const ConditionRow& row, const FilterSettings& settings)
{
    // The bounds are found under the section's name, so the reading must have stored them under
    // exactly the same text.
    const auto it = settings.Ranges.constFind(QString::fromUtf8(row.section));
    // No entry means the reading took no bounds for this condition, so there is nothing to test.
    // That differs from a test that lets all bets pass, because no test is added to the pass.
    if (it == settings.Ranges.constEnd())
        return std::nullopt;
    // Joins the row's own value function with the bounds the user gave. This one step serves all
    // kinds tested by value, whatever their controls look like.
    return ValueTest{row.value, it->lo, it->hi};
}

// Gives no value test, because the test already exists among the schemes; a second one here would
// count the same condition twice.
std::optional<ValueTest> ConditionCompile::inSchemes(const ConditionRow&, const FilterSettings&) { return std::nullopt; }
// The sub-tests were read into the settings and the pass takes them from there, so there is no
// value to return.
std::optional<ValueTest> ConditionCompile::byPosition(const ConditionRow&, const FilterSettings&) { return std::nullopt; }
// Empty because a formula's value does not come from the row: 表达式过滤 has no value function that a
// ValueTest could call.
std::optional<ValueTest> ConditionCompile::byExpression(const ConditionRow&, const FilterSettings&) { return std::nullopt; }
// Empty because 允许错误 has no value function either; it says how strictly the other tests are
// applied.
std::optional<ValueTest> ConditionCompile::asTolerance(const ConditionRow&, const FilterSettings&) { return std::nullopt; }
