// The scheme, group and list conditions of the filter pass.
#include "filter/SchemeConditions.h"

#include "draws/Metrics.h"
#include "filter/ConditionKinds.h"
#include "filter/FilterControls.h"
#include "filter/FilterTabView.h"

#include <algorithm>
#include <bit>
#include <limits>

using namespace FilterControls;

namespace {

// Numbers outside 0 to 63 give 0, so the shift stays within the 64-bit width. Callers rely on
// this: the group and mutex lists are read without an upper bound, and a number such as 70 then
// simply adds nothing to a mask.
inline uint64_t bitOf(int n) { return n >= 0 && n < 64 ? uint64_t(1) << n : 0; }

// Duplicates fall together and unrepresentable numbers vanish: {3, 3, 70} gives 8, the bit of 3
// alone. A list that is not empty can therefore still give the mask 0.
uint64_t maskOf(const std::vector<int32_t>& list)
{
    uint64_t m = 0;
    for (int32_t n : list) m |= bitOf(n);
    return m;
}

}   // namespace

namespace SchemeCompile {

// Turns a scheme's number-to-line map into the byte table that SchemeTests::EmptyLines reads for a
// bet. One body serves rows and columns, with the flag choosing the set of fields that is written.
void EmptyLines(SchemeConditions& c, bool rows, const std::array<int32_t, 34>& lineOf, int32_t total, int32_t lo,
                int32_t hi)
{
    // Line numbers are stored as uint8_t, so a total above 255 could not be represented in the
    // table.
    total = std::clamp(total, 0, 255);
    auto& table = rows ? c.emptyRowOf : c.emptyColOf;
    // Entries other than 1 to 33 must read 0, which the test takes as "on no line"; the loop below
    // writes just those 33.
    table.fill(0);
    for (int n = 1; n <= 33; ++n) {
        const int32_t line = lineOf[size_t(n)];
        table[size_t(n)] = uint8_t(line >= 1 && line <= total ? line : 0);
    }
    (rows ? c.emptyRowsTotal : c.emptyColsTotal) = total;
    (rows ? c.emptyRowsMin : c.emptyColsMin) = lo;
    (rows ? c.emptyRowsMax : c.emptyColsMax) = hi;
    (rows ? c.emptyRows : c.emptyCols) = true;
}

void MatrixLine(SchemeConditions& c, int j, const std::array<int32_t, 34>& lineOf, int32_t line, int32_t total,
                int32_t lo, int32_t hi)
{
    uint64_t mask = 0;
    for (int n = 1; n <= 33; ++n) {
        const int32_t at = lineOf[size_t(n)];
        if (at == line && at >= 1 && at <= total) mask |= bitOf(n);
    }
    c.hltMask[size_t(j)] = mask;
    c.hltMin[size_t(j)] = lo;
    c.hltMax[size_t(j)] = hi;
    c.hlt[size_t(j)] = true;
}

void SchemeZone(SchemeConditions& c, int j, const std::vector<int32_t>& numbers, int32_t lo, int32_t hi)
{
    c.zoneMask[size_t(j)] = maskOf(numbers);
    c.zoneMin[size_t(j)] = lo;
    c.zoneMax[size_t(j)] = hi;
    c.zone[size_t(j)] = true;
}

// Bit g stands for an allowed gap g. The limit 28 is the widest gap two neighbours of six
// ascending numbers from 1 to 33 can have (1, 29, 30, 31, 32, 33), and it fits the 32-bit word.
void Spacing(SchemeConditions& c, int j, const std::vector<int32_t>& gaps)
{
    c.spacingAllowed[size_t(j)] = 0;
    for (int32_t g : gaps)
        if (g >= 1 && g <= 28) c.spacingAllowed[size_t(j)] |= uint32_t(1) << g;
    c.spacing[size_t(j)] = true;
}

// The allowed hit counts become bits 0 to 6 of one byte: {0, 2} gives 5. With no count in the list
// the byte stays 0, and then no bet meets the condition.
void NumberGroup(SchemeConditions& c, int j, const std::vector<int32_t>& group, const std::vector<int32_t>& counts)
{
    c.comNosCounts[size_t(j)] = 0;
    for (int32_t n : counts)
        if (n >= 0 && n <= 6) c.comNosCounts[size_t(j)] |= uint8_t(1u << n);
    c.comNosMask[size_t(j)] = maskOf(group);
    c.comNos[size_t(j)] = true;
}

// The allowed sums form a 256-bit set in 64-bit words: sum 70 is bit 6 of word 1.
// SchemeConditionFailures looks a sum up with the same division and remainder, so both places must
// change together.
void BetterSums(SchemeConditions& c, const std::vector<int32_t>& group, const std::vector<int32_t>& sums)
{
    c.betterMask = maskOf(group);
    c.betterSums = {};
    for (int32_t s : sums)
        if (s >= 0 && s < 256) c.betterSums[size_t(s / 64)] |= uint64_t(1) << (s % 64);
    c.betterSum = true;
}

void BetterEnds(SchemeConditions& c, const std::vector<int32_t>& group, const std::vector<int32_t>& counts)
{
    // This is the same field BetterSums writes. The two conditions can be on together because
    // betterGroup passes both the same group.
    c.betterMask = maskOf(group);
    c.betterEndCounts = 0;
    for (int32_t n : counts)
        if (n >= 0 && n <= 6) c.betterEndCounts |= uint8_t(1u << n);
    c.betterEnds = true;
}

// Gives each slot a text and a number code that HaveBallsFail branches on: 0 for an unused slot, a
// positive value for a red to look for, -1 for a text to search. "7" becomes "07" and code 7, an
// empty text becomes "-" and code 0, and "1-" stays as it is with code -1.
void HaveBalls(SchemeConditions& c, const std::array<QString, 4>& texts)
{
    for (int j = 1; j <= 3; ++j) {
        const QString& t = texts[size_t(j)];
        // The test for "0" has to come before the padding, otherwise it would become "00" and
        // count as a used slot.
        const QString slot = t.isEmpty() || t == QLatin1String("0") ? QStringLiteral("-")
                             : t.size() == 1                        ? QLatin1Char('0') + t
                                                                    : t;
        c.haveBalls[size_t(j)] = slot;
        int32_t number = 0;
        if (slot != QLatin1String("-")) {
            // QChar::isDigit also accepts digits of other scripts, so the comparison with 128
            // keeps the numeric path to ASCII; other digits are searched as text.
            const bool twoDigits = slot.size() == 2 && slot[0].isDigit() && slot[1].isDigit() &&
                                   slot[0].unicode() < 128 && slot[1].unicode() < 128;
            number = twoDigits ? slot.toInt() : -1;
            // a two-digit text matches exactly a red of that value; 00 matches none
            if (twoDigits && number == 0) number = 99;
        }
        c.haveBallNumber[size_t(j)] = number;
    }
    c.haveBall = true;
}

// Slots 1 to 3 hold the wanted end digits and 10 marks an unused slot; element 0 is not read by
// the test.
void HaveEnds(SchemeConditions& c, const std::array<int32_t, 4>& digits)
{
    c.haveEnds = digits;
    c.haveEnd = true;
}

// Stores the values of one pattern kind with its divisor or zone count. The three kinds have
// separate fields, so all can be active in the same pass.
void PatternList(SchemeConditions& c, Pattern p, int32_t divisor, std::vector<int64_t> list, bool exclude)
{
    // The bet test finds values with std::binary_search, which is valid only on a sorted list.
    std::sort(list.begin(), list.end());
    list.erase(std::unique(list.begin(), list.end()), list.end());
    switch (p) {
    case Pattern::Ratio:
        c.ratioPatterns = std::move(list);
        c.ratioDivisor = divisor;
        c.ratioExclude = exclude;
        c.ratio = true;
        break;
    case Pattern::Remainder:
        c.patterns = std::move(list);
        c.patternDivisor = divisor;
        c.patternExclude = exclude;
        c.pattern = true;
        break;
    case Pattern::Zone:
        c.zonePatterns = std::move(list);
        c.zonePatternZones = divisor;
        c.zonePatternExclude = exclude;
        // Zones are worked out once here, so judging a bet needs a table lookup per red instead of
        // a GetAreaNo call.
        c.zoneOfRed.fill(0);
        for (int n = 1; n <= 33; ++n) c.zoneOfRed[size_t(n)] = uint8_t(GetAreaNo(33, n, divisor));
        c.zonePattern = true;
        break;
    }
}

// The condition is switched on only when both lists hold something. ConditionReads::listMutex
// relies on this, since it calls here even after it has unticked the box for an empty list.
void ListMutex(SchemeConditions& c, const std::vector<int32_t>& a, const std::vector<int32_t>& b)
{
    c.mutexA = maskOf(a);
    c.mutexB = maskOf(b);
    c.listMutex = !a.empty() && !b.empty();
}

void MutexPair(SchemeConditions& c, int j, int32_t a, int32_t b)
{
    // A pair of equal numbers is ignored: both halves of the bet test would look at the same bit,
    // and each bet holding that number would fail.
    if (a == b) return;
    c.mutexPairs[size_t(j)] = {a, b};
    c.mutexPair[size_t(j)] = true;
}

}   // namespace SchemeCompile

// Derives the summary flag from the individual ones. The SchemeCompile functions do not touch it,
// so this has to run after the last of them, and a new kind of condition has to be added here as
// well.
void FinishSchemeConditions(SchemeConditions& c)
{
    c.any = c.emptyRows || c.emptyCols || c.betterSum || c.betterEnds || c.haveBall || c.haveEnd || c.ratio ||
            c.pattern || c.zonePattern || c.listMutex;
    for (int j = 1; j <= 3; ++j)
        c.any = c.any || c.hlt[size_t(j)] || c.zone[size_t(j)] || c.comNos[size_t(j)] || c.mutexPair[size_t(j)];
    for (int j = 1; j <= 5; ++j) c.any = c.any || c.spacing[size_t(j)];
}

// ---- reading the tab ---------------------------------------------------------------------

namespace {

using namespace SchemeCompile;
using Rows = ConditionRows;
using ConditionReads::eachTicked;

const QString kTessmarTip = QStringLiteral("Tessmar提示");

QString L(const char* s) { return QString::fromUtf8(s); }


// The numbers of a list that takes every number of its text, with no bounds.
std::vector<int32_t> listOf(FilterTabView& tab, const QString& section, const QString& edit)
{
    // Without an upper bound, an empty result means that the text gave no number, not that its
    // numbers were out of range. Numbers too large for a mask are dropped later by maskOf.
    return FilterTabView::numbersOf(section, tab.text(edit).trimmed(), 0, std::numeric_limits<int>::max());
}

Notice tell(const QString& text) { return Notice{text, kTessmarTip, MsgIcon::Information}; }

}   // namespace

// 号码组合增强: the group, then the allowed sums and end-digit counts of the ticked sub-boxes. A
// group without a number unticks the box (and with it both sub-boxes), a list without one its
// sub-box.
void ConditionReads::betterGroup(ConditionReading& r, Rows rows)
{
    eachTicked(r, rows, [&r](const ConditionRow& row) {
        FilterTabView& tab = r.tab;
        SchemeConditions& c = r.settings.Schemes;
        const QString sec = L(row.section);
        const auto group = FilterTabView::numbersOf(sec, tab.text(ED_Filter_betterComArea1), 1, 33);
        if (group.empty()) {
            tab.untick(row.box);
            return;
        }
        if (tab.checked(ck_Filter_betterComArea1)) {
            // The upper bound 183 is 28+29+30+31+32+33, the largest sum six reds can reach. 0 is
            // accepted because a bet without a red from the group has the sum 0.
            const auto sums = FilterTabView::numbersOf(sec, tab.text(ED_Filter_betterComArea2), 0, 183);
            if (sums.empty()) tab.untick(ck_Filter_betterComArea1);
            else BetterSums(c, group, sums);
        }
        if (tab.checked(ck_Filter_betterComArea2)) {
            const auto counts = FilterTabView::numbersOf(sec, tab.text(ED_Filter_betterComArea3), 0, 6);
            if (counts.empty()) tab.untick(ck_Filter_betterComArea2);
            else BetterEnds(c, group, counts);
        }
    });
}

// 行列图空行 (param 0), 行列图空列 (1): bounds that are not integers fall back to 0 and the line
// count; no scheme chosen unticks the box.
void ConditionReads::emptyLine(ConditionReading& r, Rows rows)
{
    struct Kind {
        bool rows;
        const char *scheme, *minEdit, *maxEdit;
    };
    static constexpr Kind kinds[2] = {
        {true, CB_Filter_HLT_emptyH, ed_Filter_HLT_minEmptyH, ed_Filter_HLT_maxEmptyH},
        {false, CB_Filter_HLT_emptyL, ed_Filter_HLT_minEmptyL, ed_Filter_HLT_maxEmptyL},
    };
    eachTicked(r, rows, [&r](const ConditionRow& row) {
        const Kind& k = kinds[row.param];
        const HLTFilterList& matrices = r.matrixSchemes;
        // Box positions count from 0 while the schemes count from element 1, so position 0 is
        // scheme 1. No selection (-1) gives 0 and is refused by the check below.
        const int s = r.tab.index(k.scheme) + 1;
        if (s < 1 || s > int(matrices.size()) - 1) {   // no scheme chosen: nothing to count
            r.tab.untick(row.box);
            return;
        }
        const HLTFilter& scheme = matrices[size_t(s)];
        // Clamped here as well as in EmptyLines because the total is also the fallback upper
        // bound. With 7 rows and two unreadable bounds the range becomes 0 to 7, which accepts
        // every bet.
        const int total = std::clamp(k.rows ? scheme.RowCount : scheme.ColCount, 0, 255);
        const auto lo = ParseFilterInt(r.tab.text(k.minEdit));
        const auto hi = ParseFilterInt(r.tab.text(k.maxEdit));
        EmptyLines(r.settings.Schemes, k.rows, k.rows ? scheme.Row : scheme.Col, total, lo.value_or(0), hi.value_or(total));
    });
}

// 自定义分析一 … 三: the chosen zone of the chosen scheme; no scheme or zone unticks the box.
void ConditionReads::schemeZone(ConditionReading& r, Rows rows)
{
    struct Zone {
        const char *name, *area, *min, *max;
    };
    // Element 0 is a blank filler, so that the row's param 1 to 3 indexes the table directly, like
    // the slots of SchemeConditions.
    static constexpr Zone zones[4] = {
        {},
        {CB_Filter_ComArea1_Name, CB_Filter_ComArea1_Area, CB_Filter_minComArea1, CB_Filter_maxComArea1},
        {CB_Filter_ComArea2_Name, CB_Filter_ComArea2_Area, CB_Filter_minComArea2, CB_Filter_maxComArea2},
        {CB_Filter_ComArea3_Name, CB_Filter_ComArea3_Area, CB_Filter_minComArea3, CB_Filter_maxComArea3},
    };
    eachTicked(r, rows, [&r](const ConditionRow& row) {
        const Zone& z = zones[row.param];
        FilterTabView& tab = r.tab;
        const int s = tab.index(z.name) + 1;
        const int a = tab.index(z.area) + 1;
        if (tab.text(z.name).trimmed().isEmpty() || tab.text(z.area).trimmed().isEmpty() || s < 1 ||
            s > int(r.zoneSchemes.size()) - 1) {
            tab.untick(row.box);
            return;
        }
        // The limits are the positions chosen in the two boxes, not their texts, so the first
        // entry stands for 0 hits.
        SchemeZone(r.settings.Schemes, row.param, ZoneNumbers(r.zoneSchemes[size_t(s)], a), tab.index(z.min), tab.index(z.max));
    });
}

// 行列图一 … 三: a row box at "--" or without selection means the column; no scheme, or neither
// a row nor a column, unticks the box.
void ConditionReads::matrixLine(ConditionReading& r, Rows rows)
{
    struct Line {
        const char *name, *row, *col, *min, *max;
    };
    static constexpr Line lines[4] = {
        {},
        {CB_Filter_HLT1_Name, CB_Filter_HLT1_H, CB_Filter_HLT1_L, CB_Filter_minHLT1, CB_Filter_MaxHLT1},
        {CB_Filter_HLT2_Name, CB_Filter_HLT2_H, CB_Filter_HLT2_L, CB_Filter_minHLT2, CB_Filter_MaxHLT2},
        {CB_Filter_HLT3_Name, CB_Filter_HLT3_H, CB_Filter_HLT3_L, CB_Filter_minHLT3, CB_Filter_maxHLT3},
    };
    eachTicked(r, rows, [&r](const ConditionRow& cond) {
        const Line& l = lines[cond.param];
        FilterTabView& tab = r.tab;
        const int s = tab.index(l.name) + 1;
        const int row = tab.index(l.row);
        const int col = tab.index(l.col);
        if (tab.text(l.name).trimmed().isEmpty() || s < 1 || s > int(r.matrixSchemes.size()) - 1 || (row < 1 && col < 1)) {
            tab.untick(cond.box);
            return;
        }
        const HLTFilter& scheme = r.matrixSchemes[size_t(s)];
        // A chosen row wins over a chosen column. Since entry 0 of the row box is "--", the
        // position is itself the line number: position 3 means row 3.
        const bool byRow = row >= 1;
        MatrixLine(r.settings.Schemes, cond.param, byRow ? scheme.Row : scheme.Col, byRow ? row : col,
                   byRow ? scheme.RowCount : scheme.ColCount, tab.index(l.min), tab.index(l.max));
    });
}

// 包含尾数: an empty slot is unused.
void ConditionReads::haveEnds(ConditionReading& r, Rows rows)
{
    eachTicked(r, rows, [&r](const ConditionRow& row) {
        const char* const edits[4] = {"", ED_HaveEnd1, ED_HaveEnd2, ED_HaveEnd3};
        std::array<int32_t, 4> digits{};
        // 10 can never equal an end digit, so HaveEndsFail can treat it as a slot that is already
        // met. Only a filled edit is passed to intOf.
        for (int j = 1; j <= 3; ++j)
            digits[size_t(j)] = r.tab.text(edits[j]).isEmpty() ? 10 : r.tab.intOf(L(row.section), edits[j]);
        HaveEnds(r.settings.Schemes, digits);
    });
}

// 包含号码: the slot texts as typed.
void ConditionReads::haveBalls(ConditionReading& r, Rows rows)
{
    eachTicked(r, rows, [&r](const ConditionRow&) {
        const char* const edits[4] = {"", ED_HaveBall1, ED_HaveBall2, ED_HaveBall3};
        std::array<QString, 4> texts;
        for (int j = 1; j <= 3; ++j) texts[size_t(j)] = r.tab.text(edits[j]);
        HaveBalls(r.settings.Schemes, texts);
    });
}

// 间距一 … 五: the allowed spacings; a list without one unticks the box.
void ConditionReads::spacing(ConditionReading& r, Rows rows)
{
    static constexpr const char* edits[6] = {"", ed_filter_dis1, ed_filter_dis2, ed_filter_dis3, ed_filter_dis4, ed_filter_dis5};
    eachTicked(r, rows, [&r](const ConditionRow& row) {
        const auto gaps = FilterTabView::numbersOf(L(row.section), r.tab.text(edits[row.param]).trimmed(), 1, 28);
        if (gaps.empty()) {
            r.tab.untick(row.box);
            return;
        }
        Spacing(r.settings.Schemes, row.param, gaps);
    });
}

// 余数比, 余数模式, 区间模式: the list (none unticks the box), then the divisor or zone count.
void ConditionReads::pattern(ConditionReading& r, Rows rows)
{
    struct PatternRead {
        const char *edit, *combo, *radio;
        int64_t lo, hi;
        Pattern kind;
    };
    static constexpr PatternRead patterns[3] = {
        {ED_Filter_Rmode, CB_Filter_Rmode, PN_Filter_Rmode, 0, 666666666, Pattern::Ratio},
        {ED_Filter_Rmode2, CB_Filter_Rmode2, PN_Filter_Rmode2, 0, 999999, Pattern::Remainder},
        {ED_filter_Amode, CB_filter_Amode, PN_FIlter_Amode, 111111, 999999, Pattern::Zone},
    };
    eachTicked(r, rows, [&r](const ConditionRow& row) {
        const PatternRead& p = patterns[row.param];
        FilterTabView& tab = r.tab;
        const QString sec = L(row.section);
        const std::vector<int32_t> values = FilterTabView::numbersOf(sec, tab.text(p.edit).trimmed(), int(p.lo), int(p.hi));
        if (values.empty()) {
            tab.untick(row.box);
            return;
        }
        const int32_t d = tab.intOf(sec, p.combo);
        // An unusable divisor stops the reading with an exception instead of unticking the box.
        // The range matters further on: 0 would make the remainder undefined, and RatioValue
        // counts remainders in an array of 34.
        if (d < 2 || d > 33) throw FilterSettingsError(UnreadableConditionText(sec));
        // Only radio position 1 means that the listed patterns are the ones to keep; any other
        // position makes the list an exclusion.
        PatternList(r.settings.Schemes, p.kind, d, std::vector<int64_t>(values.begin(), values.end()), tab.index(p.radio) != 1);
    });
}

// 号码互斥: the ticked pairs whose edits are both filled.
void ConditionReads::mutexPairs(ConditionReading& r, Rows rows)
{
    eachTicked(r, rows, [&r](const ConditionRow& row) {
        const char* const boxes[4] = {"", ck_ComMutex1, ck_ComMutex2, ck_ComMutex3};
        const char* const firsts[4] = {"", ED_ComMutex1_1, ED_ComMutex2_1, ED_ComMutex3_1};
        const char* const seconds[4] = {"", ED_ComMutex1_2, ED_ComMutex2_2, ED_ComMutex3_2};
        FilterTabView& tab = r.tab;
        for (int j = 1; j <= 3; ++j) {
            if (!tab.checked(boxes[j])) continue;
            // A ticked pair with an empty half is passed over without unticking anything, and the
            // other pairs are still read.
            if (tab.text(firsts[j]).trimmed().isEmpty() || tab.text(seconds[j]).trimmed().isEmpty()) continue;
            const QString sec = L(row.section);
            MutexPair(r.settings.Schemes, j, tab.intOf(sec, firsts[j]), tab.intOf(sec, seconds[j]));
        }
    });
}

// 号码组合一 … 三: the group takes every number of its text, with no bounds; a text without any
// number unticks the condition with its message.
void ConditionReads::numberGroup(ConditionReading& r, Rows rows)
{
    struct Group {
        const char *numbers, *counts, *message;
    };
    static constexpr Group groups[4] = {
        {},
        {ED_Cfilter2, ED_Filter_ComNos1, "选择了号码组合一过滤，但组合框中无法读取有效号码组合！"},
        {ED_Cfilter3, ED_Filter_ComNos2, "选择了号码组合二过滤，但组合框中无法读取有效号码组合！"},
        {ED_Cfilter4, ED_Filter_ComNos3, "选择了号码组合三过滤，但组合框中无法读取有效号码组合！"},
    };
    eachTicked(r, rows, [&r](const ConditionRow& row) {
        const Group& g = groups[row.param];
        const QString sec = L(row.section);
        const auto counts = FilterTabView::numbersOf(sec, r.tab.text(g.counts).trimmed(), 0, 6);
        const auto numbersOfGroup = listOf(r.tab, sec, g.numbers);
        if (numbersOfGroup.empty()) {
            r.tab.untick(row.box, tell(L(g.message)));
            return;
        }
        NumberGroup(r.settings.Schemes, row.param, numbersOfGroup, counts);
    });
}

// 组合互斥: both lists, each without a number unticking the condition with its message.
void ConditionReads::listMutex(ConditionReading& r, Rows rows)
{
    eachTicked(r, rows, [&r](const ConditionRow& row) {
        const QString sec = L(row.section);
        // Both lists are read even when the first is empty, so each empty list gets its own
        // message.
        const auto a = listOf(r.tab, sec, ed_List1);
        if (a.empty())
            r.tab.untick(row.box, tell(QStringLiteral("选择了号码组合互斥过滤，但组合框一中无法读取有效号码组合！")));
        const auto b = listOf(r.tab, sec, ed_list2);
        if (b.empty())
            r.tab.untick(row.box, tell(QStringLiteral("选择了号码组合互斥过滤，但组合框二中无法读取有效号码组合！")));
        ListMutex(r.settings.Schemes, a, b);
    });
}

namespace SchemeTests {

int EmptyLines(const std::array<uint8_t, 256>& lineOf, int32_t total, const uint8_t* reds)
{
    uint32_t used = 0;   // lines 1..31 as bits; larger grids counted below
    int usedHigh = 0;
    uint64_t seenHigh[4] = {};
    for (int k = 0; k < 6; ++k) {
        const int line = lineOf[reds[k]];
        if (line == 0) continue;
        if (line < 32) used |= uint32_t(1) << line;
        else if (!(seenHigh[line / 64] & (uint64_t(1) << (line % 64)))) {
            seenHigh[line / 64] |= uint64_t(1) << (line % 64);
            ++usedHigh;
        }
    }
    return total - std::popcount(used) - usedHigh;
}

// Writes how many reds leave each remainder as decimal digits, remainder 0 first. For divisor 3
// and reds 3, 6, 7, 10, 11, 33 the counts are 3, 2, 1 and the value is 321. A leading zero count
// disappears: 0, 3, 3 gives 33.
int64_t RatioValue(int32_t m, const uint8_t* reds)
{
    int counts[34] = {};
    for (int k = 0; k < 6; ++k) ++counts[reds[k] % m];
    int64_t v = 0;
    for (int r = 0; r < m; ++r) v = v * 10 + counts[r];
    return v;
}

// Unlike RatioValue this keeps the order of the reds, one remainder after the other. For divisor
// 3, the reds 3, 6, 7, 10, 11, 33 leave 0, 0, 1, 1, 2, 0, which reads as 1120 because leading
// zeros do not show in a number.
int64_t PatternValue(int32_t m, const uint8_t* reds)
{
    int64_t v = 0;
    for (int k = 0; k < 6; ++k) v = v * 10 + reds[k] % m;
    return v;
}

// Strings the zones of the reds together in bet order: zones 1, 1, 2, 3, 3, 5 give 112335.
int64_t ZonePatternValue(const std::array<uint8_t, 256>& zoneOf, const uint8_t* reds)
{
    int64_t v = 0;
    for (int k = 0; k < 6; ++k) v = v * 10 + zoneOf[reds[k]];
    return v;
}

// Every used slot must be met, and the first one that is not decides. The slots are independent,
// so two slots with the same number are both met by one red.
bool HaveBallsFail(const SchemeConditions& c, const uint8_t* reds)
{
    for (int j = 1; j <= 3; ++j) {
        const int32_t want = c.haveBallNumber[size_t(j)];
        if (want == 0) continue;
        if (want > 0) {
            bool found = false;
            for (int k = 0; k < 6; ++k) found = found || reds[k] == want;
            if (!found) return true;
            continue;
        }
        // a slot text that is not two digits: it must occur in the reds' text "01-02-…-33"
        QString p;
        // Reds are written with two digits and dashes between them, so a text can match across
        // that form: "1-" is found after 01, 11, 21 or 31, but not when that red is the last one,
        // which has no dash behind it.
        for (int k = 0; k < 6; ++k) {
            if (k) p += QLatin1Char('-');
            p += QStringLiteral("%1").arg(int(reds[k]), 2, 10, QLatin1Char('0'));
        }
        if (!p.contains(c.haveBalls[size_t(j)])) return true;
    }
    return false;
}

bool HaveEndsFail(const std::array<int32_t, 4>& ends, const uint8_t* reds)
{
    // Unused slots start as met, so three unused slots skip the loop and no bet fails.
    bool f1 = ends[1] == 10, f2 = ends[2] == 10, f3 = ends[3] == 10;
    for (int k = 0; k < 6 && !(f1 && f2 && f3); ++k) {
        const int d = reds[k] % 10;
        // each red serves the first slot of its digit that is still open, so two slots of one
        // digit need two reds with that end digit
        if (d == ends[1] && !f1) f1 = true;
        else if (d == ends[2] && !f2) f2 = true;
        else if (d == ends[3] && !f3) f3 = true;
    }
    return !(f1 && f2 && f3);
}

// Fails a bet that holds a red from one list and a different red from the other. A number in both
// lists is no conflict with itself: with {5} and {5, 8}, a bet with 5 but not 8 passes, and one
// with both fails.
bool ListMutexFail(uint64_t a, uint64_t b, const uint8_t* reds)
{
    for (int i = 0; i < 6; ++i) {
        if (!(a & bitOf(reds[i]))) continue;
        for (int j = 0; j < 6; ++j)
            if (j != i && (b & bitOf(reds[j]))) return true;
    }
    return false;
}

}   // namespace SchemeTests

// Judges one bet of six reds. Strict mode returns 1 at the first failure, tolerant mode returns
// how many conditions failed, and 0 means the bet passes in both. Each slot counts by itself, so
// three matrix lines can add three failures. The reds must be in ascending order, because the
// spacing test takes differences of neighbours.
int SchemeConditionFailures(const SchemeConditions& c, const uint8_t* reds, bool tolerant)
{
    using namespace SchemeTests;
    int failed = 0;
    // Counts a failure and returns true only when the caller has to leave at once. In tolerant
    // mode it returns false even for a failure, so the checks run on to the end.
    auto fail = [&](bool f) {
        if (f) ++failed;
        return f && !tolerant;   // strict: stop at the first failure
    };
    uint64_t betMask = 0;
    for (int k = 0; k < 6; ++k) betMask |= bitOf(reds[k]);
    auto inRange = [](int v, int lo, int hi) { return v >= lo && v <= hi; };
    auto hits = [&](uint64_t mask) { return std::popcount(betMask & mask); };

    if (c.emptyRows && fail(!inRange(EmptyLines(c.emptyRowOf, c.emptyRowsTotal, reds), c.emptyRowsMin, c.emptyRowsMax)))
        return 1;
    if (c.emptyCols && fail(!inRange(EmptyLines(c.emptyColOf, c.emptyColsTotal, reds), c.emptyColsMin, c.emptyColsMax)))
        return 1;
    for (int j = 1; j <= 3; ++j)
        if (c.hlt[size_t(j)] && fail(!inRange(hits(c.hltMask[size_t(j)]), c.hltMin[size_t(j)], c.hltMax[size_t(j)])))
            return 1;
    // The order of the zones has no effect on the result: strict mode returns 1 whichever zone
    // fails, and tolerant mode counts them all.
    for (int j : {1, 3, 2})
        if (c.zone[size_t(j)] && fail(!inRange(hits(c.zoneMask[size_t(j)]), c.zoneMin[size_t(j)], c.zoneMax[size_t(j)])))
            return 1;
    for (int j = 1; j <= 5; ++j) {
        if (!c.spacing[size_t(j)]) continue;
        // Slot j compares red j+1 with red j, counted from 1: reds 4 and 9 at the start give gap 5
        // for slot 1. The range test below must come before the shift, which is undefined for a
        // negative gap or one of 32 and more.
        const int g = int(reds[j]) - int(reds[j - 1]);
        if (fail(g < 1 || g > 28 || !(c.spacingAllowed[size_t(j)] & (uint32_t(1) << g)))) return 1;
    }
    for (int j = 1; j <= 3; ++j)
        if (c.comNos[size_t(j)] && fail(!(c.comNosCounts[size_t(j)] & (1u << hits(c.comNosMask[size_t(j)])))))
            return 1;
    if (c.betterSum) {
        int sum = 0;
        for (int k = 0; k < 6; ++k)
            if (c.betterMask & bitOf(reds[k])) sum += reds[k];
        if (fail(!(c.betterSums[size_t(sum / 64)] & (uint64_t(1) << (sum % 64))))) return 1;
    }
    if (c.betterEnds) {
        // Collects end digits as bits so that repeats count once: group reds 3, 13 and 25 have the
        // ends 3 and 5, and the count looked up is 2.
        uint32_t ends = 0;
        for (int k = 0; k < 6; ++k)
            if (c.betterMask & bitOf(reds[k])) ends |= 1u << (reds[k] % 10);
        if (fail(!(c.betterEndCounts & (1u << std::popcount(ends))))) return 1;
    }
    if (c.haveBall && fail(HaveBallsFail(c, reds))) return 1;
    // Returns true when the bet fails. With exclude set a listed value fails, otherwise an
    // unlisted one does, so an empty list would then refuse everything.
    auto judge = [](const std::vector<int64_t>& list, int64_t v, bool exclude) {
        const bool listed = std::binary_search(list.begin(), list.end(), v);
        return exclude ? listed : !listed;
    };
    if (c.ratio && fail(judge(c.ratioPatterns, RatioValue(c.ratioDivisor, reds), c.ratioExclude))) return 1;
    if (c.pattern && fail(judge(c.patterns, PatternValue(c.patternDivisor, reds), c.patternExclude))) return 1;
    if (c.zonePattern && fail(judge(c.zonePatterns, ZonePatternValue(c.zoneOfRed, reds), c.zonePatternExclude)))
        return 1;
    if (c.haveEnd && fail(HaveEndsFail(c.haveEnds, reds))) return 1;
    if (c.listMutex && fail(ListMutexFail(c.mutexA, c.mutexB, reds))) return 1;
    for (int j = 1; j <= 3; ++j)
        if (c.mutexPair[size_t(j)]) {
            const auto& p = c.mutexPairs[size_t(j)];
            if (fail((betMask & bitOf(p[0])) && (betMask & bitOf(p[1])))) return 1;
        }
    // Strict mode gets here only without a failure, so its result is 0.
    return failed;
}
