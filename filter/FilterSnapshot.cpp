#include "filter/FilterSnapshot.h"

#include "draws/Metrics.h"
#include "platform/Dialogs.h"

#include <algorithm>
#include <utility>

namespace {

const QString kTip = QStringLiteral("提示");
const QString kTessmar = QStringLiteral("Tessmar提示");

// The numbers of a text for a condition: every digit run within the bounds; an overlong run
// stops the run with the condition's name.
std::vector<int32_t> numbersOf(const QString& section, const QString& text, int lo, int hi)
{
    try {
        return StrToNumbers(text, lo, hi).Numbers;
    } catch (const AppError&) {
        throw FilterSettingsError(UnreadableConditionText(section));
    }
}

class Reader {
public:
    Reader(FilterModel& m) : m_(m) {}

    bool box(const QString& name) const { return m_.checked(name); }

    int32_t intOf(const QString& section, const QString& control) const
    {
        const auto v = ParseFilterInt(m_.text(control));
        if (!v)
            throw FilterSettingsError(UnreadableConditionText(section));
        return *v;
    }
    int32_t divisorOf(const QString& section, const QString& control) const
    {
        const int32_t d = intOf(section, control);
        if (d < 2)
            throw FilterSettingsError(UnreadableConditionText(section));
        return d;
    }
    // A bound edit: the default goes into an exactly empty edit, then its integer is read.
    int32_t bound(const QString& section, const QString& edit, const QString& fallback)
    {
        if (m_.text(edit).isEmpty())
            m_.setText(edit, fallback);
        return intOf(section, edit);
    }
    void range(const QString& section, const QString& lowEdit, const QString& lowDefault, const QString& highEdit,
               const QString& highDefault, int32_t& lo, int32_t& hi)
    {
        // Both defaults are written before either bound is read.
        if (m_.text(lowEdit).isEmpty())
            m_.setText(lowEdit, lowDefault);
        if (m_.text(highEdit).isEmpty())
            m_.setText(highEdit, highDefault);
        lo = intOf(section, lowEdit);
        hi = intOf(section, highEdit);
    }

    FilterModel& m_;
};

QString n2s(int v) { return QString::number(v); }

QString divRYLSumUpperDefault(int d)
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

QString zoneYLSumUpperDefault(int z)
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

// Control names of the six red positions (their letter case differs from position to position).
struct PositionNames {
    const char *ball, *prime, *primeRadio, *oe, *oeRadio, *div, *divCombo, *divRCombo, *yl, *minYL, *maxYL, *zf,
        *minZF, *maxZF, *pos, *minBall, *maxBall, *comster, *comsterEdit;
};
const PositionNames kPositions[7] = {
    {},
    {"ck_ball1", "ck_R1F_prime", "RadioG_R1F_prime", "ck_R1F_oe", "RadioG_R1F_OE", "ck_R1F_div", "CB_R1F_div",
     "CB_R1F_divR", "ck_R1F_YL", "ED_R1F_minYL", "ED_R1F_MaxYL", "ck_R1F_ZF", "ed_R1F_minZF", "ed_R1F_maxZF",
     "ck_R1F_position", "ED_MinBall1", "ED_MaxBall1", "ck_R1F_Comster", "ED_R1F_Comster"},
    {"ck_ball2", "Ck_R2F_Prime", "RadioG_R2F_Prime", "CK_R2F_OE", "RadioG_R2F_OE", "Ck_R2F_Div", "CB_R2F_Div",
     "CB_R2F_divR", "ck_R2F_YL", "ED_R2F_minYL", "ED_R2F_MaxYL", "ck_R2F_ZF", "ed_R2F_MinZF", "ed_R2F_maxZF",
     "ck_R2F_position", "ED_MinBall2", "ED_MaxBall2", "ck_R2F_Comster", "ED_R2F_Comster"},
    {"ck_ball3", "Ck_R3F_Prime", "RadioG_R3F_Prime", "CK_R3F_OE", "RadioG_R3F_OE", "Ck_R3F_Div", "CB_R3F_Div",
     "CB_R3F_divR", "ck_R3F_YL", "ED_R3F_minYL", "ED_R3F_MaxYL", "ck_R3F_zf", "ed_R3F_minZF", "ed_R3F_maxzf",
     "ck_R3F_position", "ED_MinBall3", "ED_MaxBall3", "ck_R3F_Comster", "ED_R3F_Comster"},
    {"ck_ball4", "ck_R4F_Prime", "RadioG_R4F_Prime", "ck_R4F_OE", "RadioG_R4F_oe", "ck_R4F_Div", "cb_R4F_div",
     "cb_R4F_DivR", "ck_R4F_YL", "ed_R4F_minYl", "ed_R4F_maxYL", "ck_R4F_zf", "ed_R4F_minZF", "ed_R4f_maxzf",
     "ck_R4F_position", "ED_Minball4", "ED_MaxBall4", "ck_R4F_Comster", "ed_R4F_Comster"},
    {"ck_ball5", "ck_R5F_Prime", "RadioG_R5F_Prime", "ck_R5F_OE", "RadioG_R5F_oe", "ck_R5F_Div", "cb_R5F_div",
     "cb_R5F_DivR", "ck_R5F_YL", "ed_R5F_minYl", "ed_R5F_maxYL", "ck_R5F_zf", "ed_R5F_minZF", "ed_R5F_maxZF",
     "ck_R5F_position", "ED_MinBall5", "ED_maxBall5", "ck_R5F_Comster", "ed_R5F_Comster"},
    {"ck_ball6", "ck_R6F_Prime", "RadioG_R6F_Prime", "ck_R6F_OE", "RadioG_R6F_oe", "ck_R6F_Div", "cb_R6F_div",
     "cb_R6F_DivR", "ck_R6F_YL", "ed_R6F_minYl", "ed_R6F_maxYL", "ck_R6F_zf", "ed_R6F_minZf", "ed_R6F_maxZF",
     "ck_R6F_position", "ED_MinBall6", "ED_MaxBall6", "ck_R6F_Comster", "ed_R6F_Comster"},
};
const char* const kPosSection[7] = {"", "红球一", "红球二", "红球三", "红球四", "红球五", "红球六"};
const char* const kPosWord[7] = {"", "一", "二", "三", "四", "五", "六"};
const char* const kPosMinDefault[7] = {"", "1", "2", "4", "8", "14", "20"};
const char* const kPosMaxDefault[7] = {"", "15", "20", "25", "30", "32", "33"};
const char* const kYLMaxDefault[7] = {"", "15", "15", "17", "19", "15", "12"};
const char* const kZFMaxDefault[7] = {"", "15", "18", "19", "19", "18", "14"};

QString L(const char* s) { return QString::fromUtf8(s); }

}  // namespace

QString UnreadableConditionText(const QString& section)
{
    return QStringLiteral("过滤条件“%1”中有无法读取的数值，本次过滤未执行，请检查该条件的设置！").arg(section);
}

const QStringList& UnappliedFilterConditions()
{
    static const QStringList sections;
    return sections;
}

QString UnappliedConditionText(const QString& section)
{
    return QStringLiteral("选择了%1过滤，但本版本还不能按此条件过滤，本次过滤暂不使用此条件！").arg(section);
}

QStringList DropUnappliedConditions(FilterModel& model)
{
    QStringList dropped;
    for (const QString& section : UnappliedFilterConditions()) {
        const SectionDef* def = FilterCatalogue::section(section);
        if (!def || !model.checked(def->box))
            continue;
        showMessage(UnappliedConditionText(section), kTessmar, MsgIcon::Information);
        model.setChecked(def->box, false);
        dropped << section;
    }
    return dropped;
}

std::optional<int32_t> ParseFilterInt(const QString& text)
{
    int i = 0;
    const int n = int(text.size());
    while (i < n && text[i] == u' ')
        ++i;
    bool negative = false;
    if (i < n && (text[i] == u'-' || text[i] == u'+'))
        negative = text[i++] == u'-';
    if (i >= n)
        return std::nullopt;
    int64_t v = 0;
    for (; i < n; ++i) {
        const char16_t ch = text[i].unicode();
        if (ch < u'0' || ch > u'9')
            return std::nullopt;
        v = v * 10 + (ch - u'0');
        if (v > int64_t(2147483648LL))
            return std::nullopt;
    }
    if (negative)
        v = -v;
    if (v > 2147483647LL || v < -2147483648LL)
        return std::nullopt;
    return int32_t(v);
}

FilterSettings ReadFilterSettings(FilterModel& model, const DrawTables& tables, const QStringList& Expressions,
                                  const ComAreaFilterList& ComAreaFilters, const HLTFilterList& HLTFilters)
{
    DropUnappliedConditions(model);

    FilterSettings s;
    FilterChecks& c = s.Checks;
    Reader rd(model);
    auto& m = model;

    // 1. 表达式过滤
    if (m.checked(QStringLiteral("ck_Filter_Expression"))) {
        const int e = m.index(QStringLiteral("CB_Filter_Expression"));
        const QString formula = e >= 0 && e < Expressions.size() ? Expressions[e] : QString();
        if (formula.isEmpty()) {   // a formula of blanks is kept: it evaluates to "Error!", which keeps every bet
            showMessage(QStringLiteral("选择了表达式过滤，但无法读取表达式，本次过滤暂不使用此条件！"), kTip, MsgIcon::Warning);
            m.setChecked(QStringLiteral("ck_Filter_Expression"), false);
        } else {
            s.Expression = formula;
            if (m.checked(QStringLiteral("ck_filter_Expression_between"))) {
                const auto lo = ParseFilterInt(m.text(QStringLiteral("ed_filter_minExpression")));
                if (lo)
                    s.ExpressionMin = *lo;
                else {
                    showMessage(QStringLiteral("选择了表达式的值“介于”条件，但无法读取设置的最小值，本次过滤暂不使用此条件！"), kTip,
                                MsgIcon::Warning);
                    m.setChecked(QStringLiteral("ck_filter_Expression_between"), false);
                }
                const auto hi = ParseFilterInt(m.text(QStringLiteral("ed_filter_maxExpression")));
                if (hi)
                    s.ExpressionMax = *hi;
                else {
                    showMessage(QStringLiteral("选择了表达式的值“介于”条件，但无法读取设置的最大值，本次过滤暂不使用此条件！"), kTip,
                                MsgIcon::Warning);
                    m.setChecked(QStringLiteral("ck_filter_Expression_between"), false);
                }
            }
            if (m.checked(QStringLiteral("ck_filter_Expression_inList"))) {
                s.ExpressionValues = numbersOf(QStringLiteral("表达式过滤"),
                                               m.text(QStringLiteral("ed_filter_ExpressionList")).trimmed(), 0, 2147483647);
                if (s.ExpressionValues.empty()) {
                    showMessage(QStringLiteral("选择了表达式的值“在列表中”条件，但无法从列表中读取到任何合法的值，本次过滤暂不使用此条件！"),
                                kTip, MsgIcon::Warning);
                    m.setChecked(QStringLiteral("ck_filter_Expression_inList"), false);
                }
            }
            s.ExpressionOEItem = m.index(QStringLiteral("RG_Filter_Expression_OE"));
            s.ExpressionPrimeItem = m.index(QStringLiteral("RG_Filter_Expression_Prime"));
        }
    }

    // 2. 号码组合增强, then the other scheme and list conditions (the group lists after the positions)
    s.Schemes = ReadSchemeConditionsWithoutGroupLists(m, ComAreaFilters, HLTFilters);

    // 3. 自定义尾数个数
    if (m.checked(QStringLiteral("ck_filter_ComEnds"))) {
        std::vector<int32_t> list = numbersOf(QStringLiteral("自定义尾数个数"), m.text(QStringLiteral("ED_filter_Comends")), 0, 9);
        if (list.empty())
            m.setChecked(QStringLiteral("ck_filter_ComEnds"), false);
        else {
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
            s.ComEndsMin = m.index(QStringLiteral("CB_filter_minComEnds"));
            s.ComEndsMax = m.index(QStringLiteral("CB_filter_maxComEnds"));
        }
    }

    // 7. The range conditions, with the conditions read in between.
    struct Range {
        const char* section;
        const char* box;
        const char* lowEdit;
        const char* lowDefault;
        const char* highEdit;
        const char* highDefault;
        int32_t FilterSettings::*lo;
        int32_t FilterSettings::*hi;
        bool FilterChecks::*flag;
    };
    auto runRange = [&](const Range& r) {
        if (!m.checked(L(r.box)))
            return;
        rd.range(L(r.section), L(r.lowEdit), L(r.lowDefault), L(r.highEdit), L(r.highDefault), s.*(r.lo), s.*(r.hi));
        c.*(r.flag) = true;
    };
    using S = FilterSettings;
    using C = FilterChecks;
    const Range first[] = {
        {"首尾和值", "ck_sum16", "ed_minSum16", "22", "ed_maxSum16", "48", &S::Sum16Min, &S::Sum16Max, &C::ck_sum16},
        {"最多重号", "ck_maxLike", "ED_MinMaxLike", "3", "ed_maxMaxLike", "5", &S::MaxLikeMin, &S::MaxLikeMax, &C::ck_maxLike},
        {"振幅和值", "ck_zfSum", "ed_minzfSum", "15", "ed_maxZfSum", "50", &S::ZfSumMin, &S::ZfSumMax, &C::ck_zfSum},
    };
    for (const Range& r : first)
        runRange(r);

    if (m.checked(QStringLiteral("ck_DivRSum"))) {
        const QString sec = QStringLiteral("余数和值");
        s.DivRSumDivisor = rd.divisorOf(sec, QStringLiteral("CB_DivRsum"));
        rd.range(sec, QStringLiteral("ed_minDivRsum"), n2s(2 * s.DivRSumDivisor), QStringLiteral("ed_maxDivRsum"),
                 n2s(3 * s.DivRSumDivisor), s.DivRSumMin, s.DivRSumMax);
        c.ck_DivRSum = true;
    }
    if (m.checked(QStringLiteral("CK_DivRYLSUM"))) {
        const QString sec = QStringLiteral("余数遗漏和");
        const int d = rd.divisorOf(sec, QStringLiteral("CB_DivRYLSum"));
        s.DivRYLSumDivisor = d;
        rd.range(sec, QStringLiteral("ED_minDivRylSum"), d == 11 ? QStringLiteral("1") : QStringLiteral("0"),
                 QStringLiteral("ED_maxDivRylSUm"), divRYLSumUpperDefault(d), s.DivRYLSumMin, s.DivRYLSumMax);
        s.ResidueOmission.fill(0);
        for (const BallRow& draw : tables.Balls) {
            for (int32_t& v : s.ResidueOmission)
                ++v;
            for (int k = 1; k <= 6; ++k)
                if (draw[size_t(k)] >= 0)
                    s.ResidueOmission[size_t(std::min(draw[size_t(k)] % d, 33))] = 0;
        }
        c.CK_DivRYLSUM = true;
    }
    auto zoneCount = [&](const QString& sec) {
        const int z = rd.divisorOf(sec, QStringLiteral("CB_ComArea"));
        if (z > 33)
            throw FilterSettingsError(UnreadableConditionText(sec));
        s.ZoneCount = z;
        return z;
    };
    if (m.checked(QStringLiteral("ck_comAreaSum"))) {
        const QString sec = QStringLiteral("区间和值");
        const int z = zoneCount(sec);
        rd.range(sec, QStringLiteral("ED_minComAreaSum"), n2s(2 * z), QStringLiteral("ed_maxComAreaSum"), n2s(4 * z),
                 s.ComAreaSumMin, s.ComAreaSumMax);
        c.ck_comAreaSum = true;
    }
    if (m.checked(QStringLiteral("ck_ComAreaYLSum"))) {
        const QString sec = QStringLiteral("区间遗漏和");
        const int z = zoneCount(sec);
        rd.range(sec, QStringLiteral("ED_MinComAreaYLSUM"), QStringLiteral("0"), QStringLiteral("ED_MaxComAreaYLSUM"),
                 zoneYLSumUpperDefault(z), s.ComAreaYLSumMin, s.ComAreaYLSumMax);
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
        c.ck_ComAreaYLSum = true;
    }
    if (m.checked(QStringLiteral("ck_selfYL"))) {
        const QString sec = QStringLiteral("自定遗漏值");
        if (m.text(QStringLiteral("CB_SelfYL")).trimmed().isEmpty())
            m.setText(QStringLiteral("CB_SelfYL"), QStringLiteral("1"));
        s.SelfYLValue = rd.intOf(sec, QStringLiteral("CB_SelfYL"));
        s.SelfYLMin = rd.intOf(sec, QStringLiteral("CB_MinSelfYL"));
        s.SelfYLMax = rd.intOf(sec, QStringLiteral("CB_MaxSelfYL"));
        if (s.SelfYLMax < s.SelfYLMin)
            std::swap(s.SelfYLMin, s.SelfYLMax);
        c.ck_selfYL = true;
    }
    if (m.checked(QStringLiteral("ck_CFilter1"))) {
        const QString sec = QStringLiteral("多期重号");
        s.CFilter1Min = rd.intOf(sec, QStringLiteral("CB_Cfilter1N1"));
        s.CFilter1Max = rd.intOf(sec, QStringLiteral("CB_CFilter1N2"));
        s.CFilter1Issues = rd.intOf(sec, QStringLiteral("CB_Cfilter1M"));
        if (s.CFilter1Max < s.CFilter1Min)
            std::swap(s.CFilter1Min, s.CFilter1Max);
        c.ck_CFilter1 = true;
    }
    const Range second[] = {
        {"斜边号个数", "ck_xbh", "Ed_MinXbh", "0", "Ed_MaxXbh", "4", &S::XbhMin, &S::XbhMax, &C::ck_xbh},
        {"热号个数", "ck_Hot", "ED_MinHot", "2", "ED_MaxHot", "6", &S::HotMin, &S::HotMax, &C::ck_Hot},
        {"总间隔", "CK_HCall", "ED_MinHCall", "10", "ED_MaxHCall", "50", &S::HCallMin, &S::HCallMax, &C::CK_HCall},
        {"号码偏度", "ck_setOver", "ED_MinSetOver", "2", "ED_MaxSetover", "10", &S::SetOverMin, &S::SetOverMax, &C::ck_setOver},
        {"重号个数", "ck_LikePerTerm", "ED_MinLikePerTerm", "0", "ED_MaxLikePerTerm", "3", &S::LikePerTermMin,
         &S::LikePerTermMax, &C::ck_LikePerTerm},
        {"尾数个数", "ck_OpenEnds", "ed_MinOpenEnds", "4", "ed_maxOpenEnds", "6", &S::OpenEndsMin, &S::OpenEndsMax, &C::ck_OpenEnds},
        {"高尾个数", "ck_Hends", "ed_minHEnds", "1", "ed_maxHends", "4", &S::HEndsMin, &S::HEndsMax, &C::ck_Hends},
        {"低尾个数", "ck_Lends", "ed_MinLends", "1", "ed_MaxLends", "4", &S::LEndsMin, &S::LEndsMax, &C::ck_Lends},
        {"奇尾个数", "ck_Oends", "ed_minOends", "1", "ed_maxOends", "4", &S::OEndsMin, &S::OEndsMax, &C::ck_Oends},
        {"偶尾个数", "ck_Eends", "ed_minEends", "1", "ed_maxEends", "4", &S::EEndsMin, &S::EEndsMax, &C::ck_Eends},
        {"质尾个数", "ck_Pends", "ed_minPends", "1", "ed_maxPends", "4", &S::PEndsMin, &S::PEndsMax, &C::ck_Pends},
        {"合尾个数", "ck_NPends", "ed_minNPends", "1", "ed_maxNPends", "5", &S::NPEndsMin, &S::NPEndsMax, &C::ck_NPends},
        {"恒值号组数", "ck_Constants", "ed_MinConstants", "0", "ed_maxConstants", "2", &S::ConstantsMin, &S::ConstantsMax,
         &C::ck_Constants},
        {"AC值", "ck_AC", "ED_MinAC", "4", "ED_MaxAC", "10", &S::ACMin, &S::ACMax, &C::ck_AC},
        {"号码散度", "ck_dispersive", "ED_minDispersive", "4", "ED_MaxDispersive", "14", &S::DispersiveMin,
         &S::DispersiveMax, &C::ck_dispersive},
        {"散度二", "ck_dispersive2", "ED_minDispersive2", "2", "ED_MaxDispersive2", "15", &S::Dispersive2Min,
         &S::Dispersive2Max, &C::ck_dispersive2},
        {"间距和值", "ck_Space", "ED_MinSpace", "16", "ED_MaxSpace", "32", &S::SpaceMin, &S::SpaceMax, &C::ck_Space},
        {"最小间距", "ck_MinSpace", "ED_MinMinSpace", "1", "ED_MaxMinSpace", "3", &S::MinSpaceMin, &S::MinSpaceMax, &C::ck_MinSpace},
        {"最大间距", "ck_MaxSpace", "ED_MinMaxSpace", "4", "ED_MaxMaxSpace", "18", &S::MaxSpaceMin, &S::MaxSpaceMax, &C::ck_MaxSpace},
        {"同尾个数", "ck_likeEnd", "ED_MinLikeEnd", "0", "ED_MaxLikeEnd", "4", &S::LikeEndMin, &S::LikeEndMax, &C::ck_likeEnd},
        {"同尾组数", "ck_likeEnd2", "ED_MinLikeEnd2", "0", "ED_MaxLikeEnd2", "3", &S::LikeEnd2Min, &S::LikeEnd2Max, &C::ck_likeEnd2},
        {"质数个数", "ck_Prime", "ED_MinPrime", "0", "ED_MaxPrime", "4", &S::PrimeMin, &S::PrimeMax, &C::ck_Prime},
        {"质数和值", "ck_primeSum", "ED_MinPrimeSum", "0", "ED_maxPrimeSum", "65", &S::PrimeSumMin, &S::PrimeSumMax, &C::ck_primeSum},
        {"自然连号个数", "ck_link", "ED_minLink", "0", "ED_MaxLink", "5", &S::LinkMin, &S::LinkMax, &C::ck_link},
        {"自然连号组数", "ck_link2", "ED_minLink2", "0", "ED_MaxLink2", "3", &S::Link2Min, &S::Link2Max, &C::ck_link2},
        {"奇数连号个数", "ck_Oddlink", "ED_MinOddLink", "0", "ED_MaxOddLink", "4", &S::OddLinkMin, &S::OddLinkMax, &C::ck_Oddlink},
        {"奇数连号组数", "ck_Oddlink2", "ED_MinOddLink2", "0", "ED_MaxOddLink2", "2", &S::OddLink2Min, &S::OddLink2Max, &C::ck_Oddlink2},
        {"偶数连号个数", "ck_EvenLink", "ED_minEvenLink", "0", "ED_MaxEvenLink", "4", &S::EvenLinkMin, &S::EvenLinkMax, &C::ck_EvenLink},
        {"偶数连号组数", "ck_EvenLink2", "ED_minEvenLink2", "0", "ED_MaxEvenLink2", "2", &S::EvenLink2Min, &S::EvenLink2Max,
         &C::ck_EvenLink2},
    };
    for (const Range& r : second)
        runRange(r);

    if (m.checked(QStringLiteral("ck_ComArea"))) {
        const QString sec = QStringLiteral("自定义区间");
        s.ZoneHitMin = rd.intOf(sec, QStringLiteral("CB_minComArea"));
        s.ZoneHitMax = rd.intOf(sec, QStringLiteral("CB_MaxComArea"));
        if (s.ZoneHitMax < s.ZoneHitMin)
            std::swap(s.ZoneHitMin, s.ZoneHitMax);
        zoneCount(sec);
        s.ZoneIndex = rd.intOf(sec, QStringLiteral("CB_ComArea2"));
        c.ck_ComArea = true;
    }
    const Range third[] = {
        {"小区个数", "ck_small", "ED_MinSmall", "1", "ED_MaxSmall", "5", &S::SmallMin, &S::SmallMax, &C::ck_small},
        {"大区个数", "ck_big", "ED_MinBig", "1", "ED_MaxBig", "5", &S::BigMin, &S::BigMax, &C::ck_big},
        {"区间一", "ck_area1", "ED_MinArea1", "0", "ED_MaxArea1", "4", &S::Area1Min, &S::Area1Max, &C::ck_area1},
        {"区间二", "ck_area2", "ED_MinArea2", "0", "ED_MaxArea2", "4", &S::Area2Min, &S::Area2Max, &C::ck_area2},
        {"区间三", "ck_area3", "ED_MinArea3", "0", "ED_MaxArea3", "4", &S::Area3Min, &S::Area3Max, &C::ck_area3},
        {"自定义尾数", "ck_Comends", "ED_MinComends", "0", "ED_maxComends", "2", &S::ComendsMin, &S::ComendsMax, &C::ck_Comends},
    };
    for (const Range& r : third)
        runRange(r);
    if (c.ck_Comends)
        s.ComendsDigit = m.index(QStringLiteral("CB_Comends"));

    // 余数一, 余数三, 余数二
    struct Residue {
        int j;
        const char *section, *box, *lowEdit, *highEdit, *divisor, *remainder;
        bool FilterChecks::*flag;
    };
    const Residue residues[] = {
        {1, "余数一", "ck_Cdiv1", "ED_MinCdiv1", "ED_MaxCdiv1", "CB_Cdiv1", "CB_CDivR1", &C::ck_Cdiv1},
        {3, "余数三", "ck_CDiv3", "ED_MinCdiv3", "ED_maxCdiv3", "CB_CDiv3", "CB_CDivR3", &C::ck_CDiv3},
        {2, "余数二", "ck_Cdiv2", "ED_MinCDiv2", "ED_MaxCdiv2", "CB_CDiv2", "CB_CDivR2", &C::ck_Cdiv2},
    };
    for (const Residue& r : residues) {
        if (!m.checked(L(r.box)))
            continue;
        const size_t j = size_t(r.j);
        rd.range(L(r.section), L(r.lowEdit), QStringLiteral("0"), L(r.highEdit), QStringLiteral("4"), s.ResidueCountMin[j],
                 s.ResidueCountMax[j]);
        s.ResidueDivisor[j] = rd.divisorOf(L(r.section), L(r.divisor));
        s.ResidueValue[j] = rd.intOf(L(r.section), L(r.remainder));
        c.*(r.flag) = true;
    }
    const Range fourth[] = {
        {"红球和值", "ck_Sum", "ED_minSum", "60", "ED_MaxSum", "140", &S::SumMin, &S::SumMax, &C::ck_Sum},
        {"尾数和值", "ck_endSum", "ED_MinEndSum", "10", "ED_MaxEndSum", "40", &S::EndSumMin, &S::EndSumMax, &C::ck_endSum},
        {"奇数个数", "ck_Odd", "ED_MinOdd", "1", "ED_MaxOdd", "5", &S::OddMin, &S::OddMax, &C::ck_Odd},
        {"偶数个数", "ck_Even", "ED_MinEven", "1", "ED_MaxEven", "5", &S::EvenMin, &S::EvenMax, &C::ck_Even},
        {"奇数和值", "ck_OddSum", "ED_MinOddSum", "10", "ED_MaxOddSum", "100", &S::OddSumMin, &S::OddSumMax, &C::ck_OddSum},
        {"偶数和值", "ck_EvenSum", "ED_MinEvenSum", "10", "ED_MaxEvenSum", "100", &S::EvenSumMin, &S::EvenSumMax, &C::ck_EvenSum},
    };
    for (const Range& r : fourth)
        runRange(r);

    // 8. Per position: 定位 and 遗漏, then 振幅, then 不除, then 自定位.
    for (int k = 1; k <= 6; ++k) {
        const PositionNames& p = kPositions[k];
        const QString sec = L(kPosSection[k]);
        if (m.checked(L(p.pos)))
            rd.range(sec, L(p.minBall), L(kPosMinDefault[k]), L(p.maxBall), L(kPosMaxDefault[k]), s.RedPosMin[size_t(k)],
                     s.RedPosMax[size_t(k)]);
        if (m.checked(L(p.yl)))
            rd.range(sec, L(p.minYL), QStringLiteral("0"), L(p.maxYL), L(kYLMaxDefault[k]), s.RedYLMin[size_t(k)],
                     s.RedYLMax[size_t(k)]);
    }
    for (int k = 1; k <= 6; ++k) {
        const PositionNames& p = kPositions[k];
        if (m.checked(L(p.zf)))
            rd.range(L(kPosSection[k]), L(p.minZF), QStringLiteral("0"), L(p.maxZF), L(kZFMaxDefault[k]),
                     s.RedZFMin[size_t(k)], s.RedZFMax[size_t(k)]);
    }
    for (int k = 1; k <= 6; ++k) {
        const PositionNames& p = kPositions[k];
        if (m.checked(L(p.div))) {
            s.RedRemainder[size_t(k)] = rd.intOf(L(kPosSection[k]), L(p.divRCombo));
            s.RedDivisor[size_t(k)] = rd.divisorOf(L(kPosSection[k]), L(p.divCombo));
        }
    }
    for (int k = 1; k <= 6; ++k) {
        const PositionNames& p = kPositions[k];
        if (!m.checked(L(p.comster)))
            continue;
        const std::vector<int32_t> nums =
            numbersOf(L(kPosSection[k]), m.text(L(p.comsterEdit)).trimmed(), 0, 2147483647);
        if (nums.empty()) {
            showMessage(QStringLiteral("选择了号码%1自定位过滤，但组合框中无法读取有效号码组合！").arg(L(kPosWord[k])), kTessmar,
                        MsgIcon::Information);
            m.setChecked(L(p.comster), false);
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
    // 9 - 11. The groups of 号码组合一, 二, the lists of 组合互斥, the group of 号码组合三.
    ReadGroupListConditions(m, s.Schemes);

    // The position boxes and sub-boxes as they stand now (after any unchecking above).
    for (int k = 1; k <= 6; ++k) {
        const PositionNames& p = kPositions[k];
        FilterPositionChecks& pc = s.Positions[size_t(k)];
        pc.ball = m.checked(L(p.ball));
        pc.prime = m.checked(L(p.prime));
        pc.oe = m.checked(L(p.oe));
        pc.div = m.checked(L(p.div));
        pc.position = m.checked(L(p.pos));
        pc.ZF = m.checked(L(p.zf));
        pc.YL = m.checked(L(p.yl));
        pc.Comster = m.checked(L(p.comster));
        pc.primeItem = m.index(L(p.primeRadio));
        pc.oeItem = m.index(L(p.oeRadio));
    }

    // 12, 13. The state after the latest draw (always copied: cheap, and the skew needs the reds too).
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

    c.ck_filter_ComEnds = m.checked(QStringLiteral("ck_filter_ComEnds"));
    c.ck_Filter_CanError = m.checked(QStringLiteral("ck_Filter_CanError"));
    c.ck_Filter_Expression = m.checked(QStringLiteral("ck_Filter_Expression"));
    if (c.ck_Filter_Expression) {
        c.ck_filter_Expression_OE = m.checked(QStringLiteral("ck_filter_Expression_OE"));
        c.ck_filter_Expression_prime = m.checked(QStringLiteral("ck_filter_Expression_prime"));
        c.ck_filter_Expression_between = m.checked(QStringLiteral("ck_filter_Expression_between"));
        c.ck_filter_Expression_inList = m.checked(QStringLiteral("ck_filter_Expression_inList"));
    }
    s.CanErrorLowText = m.text(QStringLiteral("ed_filter_Canerror"));
    s.CanErrorHighText = m.text(QStringLiteral("ed_filter_Canerror2"));
    return s;
}
