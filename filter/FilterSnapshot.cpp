// The snapshot of the filter tab for a run, section by section in the tab's reading order.
#include "filter/FilterSnapshot.h"

#include "draws/Metrics.h"
#include "filter/ConditionKinds.h"
#include "filter/FilterCatalogue.h"
#include "filter/SchemeConditions.h"
#include "filter/FilterControls.h"

#include <algorithm>
#include <utility>

using namespace FilterControls;

namespace {

const QString kTip = QStringLiteral("提示");
const QString kTessmar = QStringLiteral("Tessmar提示");

QString L(const char* s) { return QString::fromUtf8(s); }
QString n2s(int v) { return QString::number(v); }

using Rows = ConditionRows;
using ConditionReads::eachTicked;

// ---- 表达式过滤 -------------------------------------------------------------------------------

void readExpression(FilterTabView& tab, FilterSettings& s, const QStringList& Expressions)
{
    if (!tab.checked(ck_Filter_Expression))
        return;
    auto warn = [](const char* text) { return Notice{L(text), kTip, MsgIcon::Warning}; };
    const int e = tab.index(CB_Filter_Expression);
    const QString formula = e >= 0 && e < Expressions.size() ? Expressions[e] : QString();
    if (formula.isEmpty()) {   // a formula of blanks is kept: it evaluates to "Error!", which keeps every bet
        tab.untick(ck_Filter_Expression, warn("选择了表达式过滤，但无法读取表达式，本次过滤暂不使用此条件！"));
        return;
    }
    s.Expression = formula;
    if (tab.checked(ck_filter_Expression_between)) {
        // Both bounds are tried, so both messages can appear.
        if (const auto lo = ParseFilterInt(tab.text(ed_filter_minExpression)))
            s.ExpressionMin = *lo;
        else
            tab.untick(ck_filter_Expression_between,
                       warn("选择了表达式的值“介于”条件，但无法读取设置的最小值，本次过滤暂不使用此条件！"));
        if (const auto hi = ParseFilterInt(tab.text(ed_filter_maxExpression)))
            s.ExpressionMax = *hi;
        else
            tab.untick(ck_filter_Expression_between,
                       warn("选择了表达式的值“介于”条件，但无法读取设置的最大值，本次过滤暂不使用此条件！"));
    }
    if (tab.checked(ck_filter_Expression_inList)) {
        s.ExpressionValues = FilterTabView::numbersOf(QStringLiteral("表达式过滤"),
                                                      tab.text(ed_filter_ExpressionList).trimmed(), 0, 2147483647);
        if (s.ExpressionValues.empty())
            tab.untick(ck_filter_Expression_inList,
                       warn("选择了表达式的值“在列表中”条件，但无法从列表中读取到任何合法的值，本次过滤暂不使用此条件！"));
    }
    s.ExpressionOEItem = tab.index(RG_Filter_Expression_OE);
    s.ExpressionPrimeItem = tab.index(RG_Filter_Expression_Prime);
}

// ---- 自定义尾数个数 ---------------------------------------------------------------------------

void readEndDigitList(FilterTabView& tab, FilterSettings& s)
{
    if (!tab.checked(ck_filter_ComEnds))
        return;
    std::vector<int32_t> list = FilterTabView::numbersOf(QStringLiteral("自定义尾数个数"), tab.text(ED_filter_Comends), 0, 9);
    if (list.empty()) {
        tab.untick(ck_filter_ComEnds);
        return;
    }
    // A repeat is replaced by the last entry and the list shortened; that place is looked at again.
    for (size_t i = 1; i < list.size();) {
        if (std::find(list.begin(), list.begin() + ptrdiff_t(i), list[i]) != list.begin() + ptrdiff_t(i)) {
            list[i] = list.back();
            list.pop_back();
        } else {
            ++i;
        }
    }
    s.ComEndsList = list;
    s.Ranges.insert(QStringLiteral("自定义尾数个数"), RangeBounds{tab.index(CB_filter_minComEnds), tab.index(CB_filter_maxComEnds)});
}

// ---- the conditions tested by their bounds ------------------------------------------------------

// A condition read by its bounds alone: its bound edits, the defaults written into them when
// empty.
void readRange(FilterTabView& tab, FilterSettings& s, const ConditionRow& row)
{
    const QString sec = L(row.section);
    RangeBounds b;
    tab.range(sec, row.lower, L(row.lowDefault), row.upper, L(row.highDefault), b.lo, b.hi);
    s.Ranges.insert(sec, b);
}

QString residueOmissionSumUpperDefault(int d)
{
    switch (d) {
    case 2: case 3: return QStringLiteral("1");
    case 4: return QStringLiteral("3");
    case 5: return QStringLiteral("4");
    case 6: return QStringLiteral("6");
    case 7: return QStringLiteral("8");
    case 8: case 9: return QStringLiteral("10");
    case 10: case 11: return QStringLiteral("13");
    default: return QStringLiteral("15");
    }
}

QString zoneOmissionSumUpperDefault(int z)
{
    switch (z) {
    case 2: return QStringLiteral("1");
    case 3: return QStringLiteral("2");
    case 4: return QStringLiteral("3");
    case 5: return QStringLiteral("4");
    case 6: return QStringLiteral("6");
    case 7: return QStringLiteral("8");
    case 8: return QStringLiteral("10");
    case 9: return QStringLiteral("12");
    case 10: return QStringLiteral("13");
    default: return QStringLiteral("15");
    }
}

// 余数和值: the divisor first, then the bounds whose defaults depend on it.
void readResidueSum(FilterTabView& tab, FilterSettings& s, const DrawTables&)
{
    const QString sec = QStringLiteral("余数和值");
    s.DivRSumDivisor = tab.divisorOf(sec, CB_DivRsum);
    RangeBounds b;
    tab.range(sec, ed_minDivRsum, n2s(2 * s.DivRSumDivisor), ed_maxDivRsum, n2s(3 * s.DivRSumDivisor), b.lo, b.hi);
    s.Ranges.insert(sec, b);
}

// 余数遗漏和: the same, and the draws since each residue class last held a red.
void readResidueOmissionSum(FilterTabView& tab, FilterSettings& s, const DrawTables& tables)
{
    const QString sec = QStringLiteral("余数遗漏和");
    const int d = tab.divisorOf(sec, CB_DivRYLSum);
    s.DivRYLSumDivisor = d;
    RangeBounds b;
    tab.range(sec, ED_minDivRylSum, d == 11 ? QStringLiteral("1") : QStringLiteral("0"), ED_maxDivRylSUm,
              residueOmissionSumUpperDefault(d), b.lo, b.hi);
    s.Ranges.insert(sec, b);
    s.ResidueOmission.fill(0);
    for (const BallRow& draw : tables.Balls) {
        for (int32_t& v : s.ResidueOmission)
            ++v;
        for (int k = 1; k <= 6; ++k)
            if (draw[size_t(k)] >= 0)
                s.ResidueOmission[size_t(std::min(draw[size_t(k)] % d, 33))] = 0;
    }
}

// The zone count of CB_ComArea, shared by 区间和值, 区间遗漏和 and 自定义区间 (2 .. 33).
int readZoneCount(FilterTabView& tab, FilterSettings& s, const QString& sec)
{
    const int z = tab.divisorOf(sec, CB_ComArea);
    if (z > 33)
        throw FilterSettingsError(UnreadableConditionText(sec));
    s.ZoneCount = z;
    return z;
}

// 区间和值: the zone count first, then the bounds whose defaults depend on it.
void readZoneSum(FilterTabView& tab, FilterSettings& s, const DrawTables&)
{
    const QString sec = QStringLiteral("区间和值");
    const int z = readZoneCount(tab, s, sec);
    RangeBounds b;
    tab.range(sec, ED_minComAreaSum, n2s(2 * z), ed_maxComAreaSum, n2s(4 * z), b.lo, b.hi);
    s.Ranges.insert(sec, b);
}

// 区间遗漏和: the same, and the draws since each zone last held a red.
void readZoneOmissionSum(FilterTabView& tab, FilterSettings& s, const DrawTables& tables)
{
    const QString sec = QStringLiteral("区间遗漏和");
    const int z = readZoneCount(tab, s, sec);
    RangeBounds b;
    tab.range(sec, ED_MinComAreaYLSUM, QStringLiteral("0"), ED_MaxComAreaYLSUM, zoneOmissionSumUpperDefault(z), b.lo, b.hi);
    s.Ranges.insert(sec, b);
    s.ZoneOmission.assign(size_t(std::max(z, 11) + 1), 0);
    for (const BallRow& draw : tables.Balls) {
        for (size_t i = 1; i < s.ZoneOmission.size(); ++i)
            ++s.ZoneOmission[i];
        for (int k = 1; k <= 6; ++k) {
            const int zone = GetAreaNo(33, draw[size_t(k)], z);
            if (zone >= 1 && size_t(zone) < s.ZoneOmission.size())
                s.ZoneOmission[size_t(zone)] = 0;
        }
    }
}

// 自定遗漏值: the omission value ("1" into an empty box) and its bounds, swapped when reversed.
void readSelfOmission(FilterTabView& tab, FilterSettings& s, const DrawTables&)
{
    const QString sec = QStringLiteral("自定遗漏值");
    if (tab.text(CB_SelfYL).trimmed().isEmpty())
        tab.fill(CB_SelfYL, QStringLiteral("1"));
    s.SelfYLValue = tab.intOf(sec, CB_SelfYL);
    const int32_t lo = tab.intOf(sec, CB_MinSelfYL), hi = tab.intOf(sec, CB_MaxSelfYL);
    s.Ranges.insert(sec, RangeBounds{std::min(lo, hi), std::max(lo, hi)});
}

// 多期重号: the bounds (swapped when reversed) and the number of recent draws.
void readRepeats(FilterTabView& tab, FilterSettings& s, const DrawTables&)
{
    const QString sec = QStringLiteral("多期重号");
    const int32_t lo = tab.intOf(sec, CB_Cfilter1N1), hi = tab.intOf(sec, CB_CFilter1N2);
    s.CFilter1Issues = tab.intOf(sec, CB_Cfilter1M);
    s.Ranges.insert(sec, RangeBounds{std::min(lo, hi), std::max(lo, hi)});
}

// 自定义区间: the bounds (swapped when reversed), the zone count and the zone counted.
void readZoneHits(FilterTabView& tab, FilterSettings& s, const DrawTables&)
{
    const QString sec = QStringLiteral("自定义区间");
    const int32_t lo = tab.intOf(sec, CB_minComArea), hi = tab.intOf(sec, CB_MaxComArea);
    readZoneCount(tab, s, sec);
    s.ZoneIndex = tab.intOf(sec, CB_ComArea2);
    s.Ranges.insert(sec, RangeBounds{std::min(lo, hi), std::max(lo, hi)});
}

// 自定义尾数: the bounds as a plain range's, then the digit.
void readEndDigit(FilterTabView& tab, FilterSettings& s, const ConditionRow& row)
{
    readRange(tab, s, row);
    s.ComendsDigit = tab.index(CB_Comends);
}

// 余数一 … 三: the bounds, then the divisor and the remainder.
void readResidueCount(FilterTabView& tab, FilterSettings& s, const ConditionRow& row)
{
    const int j = row.param;
    struct Residue {
        const char *lowEdit, *highEdit, *divisor, *remainder;
    };
    const Residue residues[4] = {
        {},
        {ED_MinCdiv1, ED_MaxCdiv1, CB_Cdiv1, CB_CDivR1},
        {ED_MinCDiv2, ED_MaxCdiv2, CB_CDiv2, CB_CDivR2},
        {ED_MinCdiv3, ED_maxCdiv3, CB_CDiv3, CB_CDivR3},
    };
    const Residue& r = residues[j];
    const QString sec = L(row.section);
    RangeBounds b;
    tab.range(sec, r.lowEdit, QStringLiteral("0"), r.highEdit, QStringLiteral("4"), b.lo, b.hi);
    s.ResidueDivisor[size_t(j)] = tab.divisorOf(sec, r.divisor);
    s.ResidueValue[size_t(j)] = tab.intOf(sec, r.remainder);
    s.Ranges.insert(sec, b);
}

// ---- the six red positions --------------------------------------------------------------------

// Per position 定位 and 遗漏, then for every position 振幅. Each sub-block runs whenever its
// sub-box is ticked, whether or not the position box is.
void readPositionBounds(FilterTabView& tab, FilterSettings& s, Rows rows)
{
    for (const ConditionRow* row : rows) {
        const int k = row->param;
        const PositionRow& p = FilterCatalogue::position(k);
        const QString sec = L(row->section);
        if (tab.checked(p.posBox))
            tab.range(sec, p.posMin, L(p.posMinDefault), p.posMax, L(p.posMaxDefault), s.RedPosMin[size_t(k)],
                      s.RedPosMax[size_t(k)]);
        if (tab.checked(p.ylBox))
            tab.range(sec, p.ylMin, QStringLiteral("0"), p.ylMax, L(p.ylMaxDefault), s.RedYLMin[size_t(k)],
                      s.RedYLMax[size_t(k)]);
    }
    for (const ConditionRow* row : rows) {
        const int k = row->param;
        const PositionRow& p = FilterCatalogue::position(k);
        if (tab.checked(p.zfBox))
            tab.range(L(row->section), p.zfMin, QStringLiteral("0"), p.zfMax, L(p.zfMaxDefault), s.RedZFMin[size_t(k)],
                      s.RedZFMax[size_t(k)]);
    }
}

// 不除 of every position: the remainder, then the divisor.
void readPositionDivisors(FilterTabView& tab, FilterSettings& s, Rows rows)
{
    for (const ConditionRow* row : rows) {
        const int k = row->param;
        const PositionRow& p = FilterCatalogue::position(k);
        if (!tab.checked(p.divBox))
            continue;
        s.RedRemainder[size_t(k)] = tab.intOf(L(row->section), p.divR);
        s.RedDivisor[size_t(k)] = tab.divisorOf(L(row->section), p.div);
    }
}

// 自定位 of every position: the numbers of its edit as a list text and a mask; an edit without
// a number unticks the sub-box with the tab's message.
void readSelfPositions(FilterTabView& tab, FilterSettings& s, Rows rows)
{
    for (const ConditionRow* row : rows) {
        const int k = row->param;
        const PositionRow& p = FilterCatalogue::position(k);
        if (!tab.checked(p.comBox))
            continue;
        const QString sec = L(row->section);
        const std::vector<int32_t> nums = FilterTabView::numbersOf(sec, tab.text(p.comEdit).trimmed(), 0, 2147483647);
        if (nums.empty()) {
            tab.untick(p.comBox, Notice{QStringLiteral("选择了号码%1自定位过滤，但组合框中无法读取有效号码组合！").arg(sec.right(1)),
                                        kTessmar, MsgIcon::Information});
            continue;
        }
        QString list = QStringLiteral(" ");
        uint64_t mask = 0;
        for (int32_t v : nums) {
            list += QString::number(v) + QLatin1Char(' ');
            if (v >= 1 && v <= 33)
                mask |= uint64_t(1) << v;
        }
        s.RedSelfPosList[size_t(k)] = list;
        s.RedSelfPosMask[size_t(k)] = mask;
    }
}

// The position boxes and sub-boxes as they stand after the reading.
void copyPositionBoxes(const FilterTabView& tab, FilterSettings& s, Rows rows)
{
    for (const ConditionRow* row : rows) {
        const int k = row->param;
        const PositionRow& p = FilterCatalogue::position(k);
        FilterPositionChecks& pc = s.Positions[size_t(k)];
        pc.ball = tab.checked(p.ball);
        pc.prime = tab.checked(p.primeBox);
        pc.oe = tab.checked(p.oeBox);
        pc.div = tab.checked(p.divBox);
        pc.position = tab.checked(p.posBox);
        pc.ZF = tab.checked(p.zfBox);
        pc.YL = tab.checked(p.ylBox);
        pc.Comster = tab.checked(p.comBox);
        pc.primeItem = tab.index(p.primeRadio);
        pc.oeItem = tab.index(p.oeRadio);
    }
}

// ---- what the pass reads besides the conditions --------------------------------------------------

// The state after the latest draw (always copied: cheap, and the skew needs the reds too).
void copyLatestDraw(const DrawTables& tables, FilterSettings& s)
{
    if (!tables.BallYL.empty()) {
        const BallYLRow& last = tables.BallYL.back();
        for (int n = 1; n <= 33; ++n)
            s.LastOmission[size_t(n)] = last[size_t(n)];
    }
    if (!tables.Balls.empty()) {
        const BallRow& last = tables.Balls.back();
        for (int k = 1; k <= 6; ++k)
            s.LastReds[size_t(k)] = last[size_t(k)];
    }
}

// Unticks every ticked condition the pass does not test, each with its message.
void dropUnappliedConditions(FilterTabView& tab)
{
    for (const QString& section : UnappliedFilterConditions()) {
        const SectionDef* def = FilterCatalogue::section(section);
        if (def && tab.checked(def->box))
            tab.untick(def->box, Notice{UnappliedConditionText(section), kTessmar, MsgIcon::Information});
    }
}

// The rows in reading order, the rows of one place read together by their kind.
void readRows(ConditionReading& r, const std::vector<const ConditionRow*>& rows)
{
    for (size_t i = 0; i < rows.size();) {
        size_t end = i + 1;
        while (end < rows.size() && rows[end]->read == rows[i]->read)
            ++end;
        rows[i]->kind.read(r, Rows(rows).subspan(i, end - i));
        i = end;
    }
}


// Reads each ticked row with a reader of the tab, the settings and the draws.
template <void (*Reader)(FilterTabView&, FilterSettings&, const DrawTables&)>
void eachTickedBy(ConditionReading& r, Rows rows)
{
    eachTicked(r, rows, [&r](const ConditionRow&) { Reader(r.tab, r.settings, r.tables); });
}

}  // namespace

// ---- the kinds' readings ------------------------------------------------------------------------

void ConditionReads::range(ConditionReading& r, Rows rows)
{
    eachTicked(r, rows, [&r](const ConditionRow& row) { readRange(r.tab, r.settings, row); });
}

// The formula and its sub-tests; the boxes the run's expression pass reads, as they stand after.
void ConditionReads::expression(ConditionReading& r, Rows)
{
    readExpression(r.tab, r.settings, r.expressions);
    FilterChecks& c = r.settings.Checks;
    c.ck_Filter_Expression = r.tab.checked(ck_Filter_Expression);
    if (c.ck_Filter_Expression) {
        c.ck_filter_Expression_OE = r.tab.checked(ck_filter_Expression_OE);
        c.ck_filter_Expression_prime = r.tab.checked(ck_filter_Expression_prime);
        c.ck_filter_Expression_between = r.tab.checked(ck_filter_Expression_between);
        c.ck_filter_Expression_inList = r.tab.checked(ck_filter_Expression_inList);
    }
}

// 允许错误: its box and texts, read by the run whether or not the box is ticked.
void ConditionReads::tolerance(ConditionReading& r, Rows)
{
    r.settings.Checks.ck_Filter_CanError = r.tab.checked(ck_Filter_CanError);
    r.settings.CanErrorLowText = r.tab.text(ed_filter_Canerror);
    r.settings.CanErrorHighText = r.tab.text(ed_filter_Canerror2);
}

void ConditionReads::endDigit(ConditionReading& r, Rows rows)
{
    eachTicked(r, rows, [&r](const ConditionRow& row) { readEndDigit(r.tab, r.settings, row); });
}

void ConditionReads::selfOmission(ConditionReading& r, Rows rows) { eachTickedBy<readSelfOmission>(r, rows); }

void ConditionReads::repeats(ConditionReading& r, Rows rows) { eachTickedBy<readRepeats>(r, rows); }

void ConditionReads::zoneHits(ConditionReading& r, Rows rows) { eachTickedBy<readZoneHits>(r, rows); }

void ConditionReads::zoneSum(ConditionReading& r, Rows rows) { eachTickedBy<readZoneSum>(r, rows); }

void ConditionReads::zoneOmission(ConditionReading& r, Rows rows) { eachTickedBy<readZoneOmissionSum>(r, rows); }

void ConditionReads::residueCount(ConditionReading& r, Rows rows)
{
    eachTicked(r, rows, [&r](const ConditionRow& row) { readResidueCount(r.tab, r.settings, row); });
}

void ConditionReads::residueSum(ConditionReading& r, Rows rows) { eachTickedBy<readResidueSum>(r, rows); }

void ConditionReads::residueOmission(ConditionReading& r, Rows rows) { eachTickedBy<readResidueOmissionSum>(r, rows); }

// Sub-test by sub-test over the six positions, then the boxes the pass reads.
void ConditionReads::positions(ConditionReading& r, Rows rows)
{
    readPositionBounds(r.tab, r.settings, rows);
    readPositionDivisors(r.tab, r.settings, rows);
    readSelfPositions(r.tab, r.settings, rows);
    copyPositionBoxes(r.tab, r.settings, rows);
}

void ConditionReads::endCount(ConditionReading& r, Rows) { readEndDigitList(r.tab, r.settings); }

const QStringList& UnappliedFilterConditions()
{
    static const QStringList sections;
    return sections;
}

QString UnappliedConditionText(const QString& section)
{
    return QStringLiteral("选择了%1过滤，但本版本还不能按此条件过滤，本次过滤暂不使用此条件！").arg(section);
}

FilterSettingsReading ReadFilterSettings(const FilterModel& model, const DrawTables& tables, const QStringList& Expressions,
                                         const ComAreaFilterList& ComAreaFilters, const HLTFilterList& HLTFilters)
{
    FilterSettingsReading reading;
    FilterSettings& s = reading.settings;
    FilterTabView tab(model);
    try {
        dropUnappliedConditions(tab);
        ConditionReading r{tab, s, tables, Expressions, ComAreaFilters, HLTFilters};
        readRows(r, FilterCatalogue::rowsBy(&ConditionRow::read));
        FinishSchemeConditions(s.Schemes);
        copyLatestDraw(tables, s);
    } catch (const AppError& e) {
        reading.error = e.message();
    }
    reading.changes = tab.takeChanges();
    return reading;
}

FilterSettings ApplyFilterSettingsReading(FilterModel& model, FilterSettingsReading reading,
                                          const std::function<void(const Notice&)>& tell)
{
    for (const FilterTabChange& change : reading.changes) {
        if (change.kind == FilterTabChange::Fill) {
            model.setText(change.control, change.text);
            continue;
        }
        if (change.notice)
            tell(*change.notice);
        model.setChecked(change.control, false);
    }
    if (!reading.error.isEmpty())
        throw FilterSettingsError(reading.error);
    return std::move(reading.settings);
}

SchemeConditions ReadSchemeConditions(FilterTabView& tab, const ComAreaFilterList& ComAreaFilters,
                                      const HLTFilterList& HLTFilters)
{
    FilterSettings s;
    const DrawTables noDraws;
    const QStringList noExpressions;
    ConditionReading r{tab, s, noDraws, noExpressions, ComAreaFilters, HLTFilters};
    std::vector<const ConditionRow*> rows;
    for (const ConditionRow* row : FilterCatalogue::rowsBy(&ConditionRow::read))
        if (&row->kind.compile == &ConditionCompile::inSchemes)
            rows.push_back(row);
    readRows(r, rows);
    FinishSchemeConditions(s.Schemes);
    return s.Schemes;
}
