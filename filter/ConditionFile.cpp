// Writer and reader of the filter-condition file.
#include "filter/ConditionFile.h"

#include "filter/FilterControls.h"
#include "filter/FilterModel.h"
#include "platform/AppError.h"
#include "platform/IniFile.h"
#include "platform/TextFile.h"

#include <optional>
#include <vector>

using namespace FilterControls;

namespace {

// How a key's value is taken from and put back into its control.
enum class V {
    Edit,          // the edit's text as it stands
    EditTrim,      // the edit's text, trimmed when written
    ComboText,     // a combo's shown text; loaded by selecting the equal item
    ComboTrim,     // the same, trimmed when written
    TypedText,     // the typeable combo: its text, loaded as text
    ComboIndex,    // a combo's item index as a decimal number
    RadioZero,     // a radio index; loads item 0 for "0", item 1 for anything else
    RadioOne,      // a radio index; loads item 1 for "1", item 0 for anything else
    YesNo,         // a sub-box: "Yes"/"No"
    OneZero,       // a sub-box: "1"/"0"
    Method,        // 排除/保留: "1" for 排除, "2" for 保留; loaded as an integer (default 1)
};

struct KeySpec {
    QString key;
    QString control;
    V kind;
    bool writtenWhenOff = true;
    QString offValue;         // the value written when the condition is off
    QString loadDefault;      // the value read when the key is missing
};

// ZoneShared: 区间和值 and 区间遗漏和, which set the zone-count combo of 自定义区间.
enum class Style { Generic, Residue, ResidueSum, Comends, Position, ComArea, ZoneShared, Matrix, EmptyLine, SchemeZone, ComEndsCount };

// A value the tab cannot take as it was written (a combo value that is not one of the combo's
// items). It ends the load with the format warning, also inside the steps whose other errors
// are passed over, so that a loaded tab always saves a file that loads back.
class ConditionFormatError : public AppError {
public:
    using AppError::AppError;
};

struct SectionSpec {
    QString name;
    QString box;
    Style style = Style::Generic;
    std::vector<KeySpec> keys;
};

KeySpec key(const QString& k, const QString& c, V v, const QString& off = QString(), const QString& def = QString())
{
    return KeySpec{k, c, v, true, off, def};
}

const char* const rangeSections[] = {
    "红球和值", "尾数和值", "奇数个数", "奇数和值", "偶数个数", "偶数和值", "自然连号个数", "偶数连号个数", "奇数连号个数",
    "同尾个数", "自然连号组数", "偶数连号组数", "奇数连号组数", "同尾组数", "恒值号组数", "尾数个数", "高尾个数", "低尾个数",
    "奇尾个数", "偶尾个数", "质尾个数", "合尾个数", "重号个数", "最多重号", "振幅和值", "斜边号个数", "小区个数", "大区个数",
    "区间一", "区间二", "区间三", "AC值", "号码散度", "散度二", "间距和值", "首尾和值", "最大间距", "最小间距", "总间隔",
    "热号个数", "质数个数", "质数和值", "号码偏度",
};

std::vector<QString> editsOf(const QString& section)
{
    std::vector<QString> edits;
    for (const ControlDef* c : FilterCatalogue::controlsOf(section))
        if (c->kind == ControlKind::Edit) edits.push_back(c->name);
    return edits;
}

SectionSpec positionSpec(const QString& section)
{
    // Controls of a position in catalogue order: box, panel, prime box, prime radio, odd/even box,
    // odd/even radio, remainder box, divisor, "余", remainder, omission box, min, label, max,
    // amplitude box, min, label, max, position box, min, label, max, allowed box, allowed edit.
    const auto c = FilterCatalogue::controlsOf(section);
    auto n = [&](int i) { return c[size_t(i)]->name; };
    SectionSpec s{section, n(0), Style::Position, {}};
    s.keys = {
        key("使用质数过滤", n(2), V::YesNo, "No"),   key("质数过滤", n(3), V::RadioZero, "0"),
        key("使用奇偶过滤", n(4), V::YesNo, "No"),   key("奇数过滤", n(5), V::RadioZero, "0"),
        key("使用余数过滤", n(6), V::YesNo, "No"),   key("除数", n(7), V::ComboText, "6"),
        key("余数", n(9), V::ComboText, "0"),        key("使用遗漏过滤", n(10), V::YesNo, "No"),
        key("最小遗漏", n(11), V::Edit),             key("最大遗漏", n(13), V::Edit),
        key("使用振幅过滤", n(14), V::YesNo),        key("最小振幅", n(15), V::Edit),
        key("最大振幅", n(17), V::Edit),             key("使用定位过滤", n(18), V::YesNo, "No"),
        key("最小红球", n(19), V::Edit),             key("最大红球", n(21), V::Edit),
        key("使用自定位", n(22), V::YesNo, "No"),    key("自定位号码", n(23), V::Edit),
    };
    for (int i : {10, 11, 12}) s.keys[size_t(i)].writtenWhenOff = false;   // no amplitude lines when off
    return s;
}

std::vector<SectionSpec> buildSpecs()
{
    std::vector<SectionSpec> specs;
    QHash<QString, SectionSpec> byName;
    auto put = [&](SectionSpec s) { byName.insert(s.name, std::move(s)); };

    for (const char* r : rangeSections) {
        const QString name = QString::fromUtf8(r);
        const auto e = editsOf(name);
        put({name, FilterCatalogue::section(name)->box, Style::Generic, {key("最小", e[0], V::Edit), key("最大", e[1], V::Edit)}});
    }
    put({"号码互斥", ck_ComMutex, Style::Generic,
         {key("条件一", ck_ComMutex1, V::YesNo, "No"), key("号码一", ED_ComMutex1_1, V::Edit),
          key("号码二", ED_ComMutex1_2, V::Edit), key("条件二", ck_ComMutex2, V::YesNo, "No"),
          key("号码三", ED_ComMutex2_1, V::Edit), key("号码四", ED_ComMutex2_2, V::Edit),
          key("条件三", ck_ComMutex3, V::YesNo, "No"), key("号码五", ED_ComMutex3_1, V::Edit),
          key("号码六", ED_ComMutex3_2, V::Edit)}});
    put({"组合互斥", ck_ListMutex, Style::Generic, {key("组合一", ed_List1, V::Edit), key("组合二", ed_list2, V::Edit)}});
    {
        SectionSpec s{"自定遗漏值", ck_selfYL, Style::Generic,
                      {key("遗漏值", CB_SelfYL, V::TypedText), key("最小", CB_MinSelfYL, V::ComboText, "", "0"),
                       key("最大", CB_MaxSelfYL, V::ComboText, "", "0")}};
        s.keys[0].writtenWhenOff = false;
        put(s);
    }
    put({"包含号码", ck_HaveBall, Style::Generic,
         {key("号码一", ED_HaveBall1, V::Edit), key("号码二", ED_HaveBall2, V::Edit), key("号码三", ED_HaveBall3, V::Edit)}});
    put({"包含尾数", ck_HaveEnd, Style::Generic,
         {key("尾数一", ED_HaveEnd1, V::Edit), key("尾数二", ED_HaveEnd2, V::Edit), key("尾数三", ED_HaveEnd3, V::Edit)}});
    put({"表达式过滤", ck_Filter_Expression, Style::Generic,
         {key("表达式", CB_Filter_Expression, V::ComboTrim),
          key("过滤奇偶", ck_filter_Expression_OE, V::OneZero, "0", "0"),
          key("奇偶", RG_Filter_Expression_OE, V::RadioOne, "", "0"),
          key("过滤质合", ck_filter_Expression_prime, V::OneZero, "0", "0"),
          key("质合", RG_Filter_Expression_Prime, V::RadioOne, "", "0"),
          key("过滤介于", ck_filter_Expression_between, V::OneZero, "0", "0"),
          key("最小", ed_filter_minExpression, V::EditTrim, "", "0"),
          key("最大", ed_filter_maxExpression, V::EditTrim, "", "10000"),
          key("过滤列表", ck_filter_Expression_inList, V::OneZero, "0", "0"),
          key("列表", ed_filter_ExpressionList, V::EditTrim)}});
    put({"自定义尾数", ck_Comends, Style::Comends,
         {key("尾数", CB_Comends, V::ComboText), key("最小", ED_MinComends, V::Edit), key("最大", ED_maxComends, V::Edit)}});
    struct MatrixLine {
        const char *section, *box, *scheme, *row, *col, *min, *max;
    };
    const MatrixLine matrixLines[3] = {
        {"行列图一", ck_Filter_HLT1, CB_Filter_HLT1_Name, CB_Filter_HLT1_H, CB_Filter_HLT1_L, CB_Filter_minHLT1, CB_Filter_MaxHLT1},
        {"行列图二", ck_Filter_HLT2, CB_Filter_HLT2_Name, CB_Filter_HLT2_H, CB_Filter_HLT2_L, CB_Filter_minHLT2, CB_Filter_MaxHLT2},
        {"行列图三", ck_Filter_HLT3, CB_Filter_HLT3_Name, CB_Filter_HLT3_H, CB_Filter_HLT3_L, CB_Filter_minHLT3, CB_Filter_maxHLT3},
    };
    for (const MatrixLine& l : matrixLines)
        put({QString::fromUtf8(l.section), l.box, Style::Matrix,
             {key("方案", l.scheme, V::ComboTrim), key("行", l.row, V::ComboTrim), key("列", l.col, V::ComboTrim),
              key("最小", l.min, V::ComboTrim), key("最大", l.max, V::ComboTrim)}});
    put({"行列图空行", ck_Filter_HLT_emptyH, Style::EmptyLine,
         {key("方案", CB_Filter_HLT_emptyH, V::ComboTrim), key("最小", ed_Filter_HLT_minEmptyH, V::EditTrim),
          key("最大", ed_Filter_HLT_maxEmptyH, V::EditTrim)}});
    put({"行列图空列", ck_Filter_HLT_emptyL, Style::EmptyLine,
         {key("方案", CB_Filter_HLT_emptyL, V::ComboTrim), key("最小", ed_Filter_HLT_minEmptyL, V::EditTrim),
          key("最大", ed_Filter_HLT_maxEmptyL, V::EditTrim)}});
    struct SchemeZone {
        const char *section, *box, *scheme, *zone, *min, *max;
    };
    const SchemeZone schemeZones[3] = {
        {"自定义分析一", ck_Filter_ComArea1, CB_Filter_ComArea1_Name, CB_Filter_ComArea1_Area, CB_Filter_minComArea1, CB_Filter_maxComArea1},
        {"自定义分析二", ck_Filter_ComArea2, CB_Filter_ComArea2_Name, CB_Filter_ComArea2_Area, CB_Filter_minComArea2, CB_Filter_maxComArea2},
        {"自定义分析三", ck_Filter_ComArea3, CB_Filter_ComArea3_Name, CB_Filter_ComArea3_Area, CB_Filter_minComArea3, CB_Filter_maxComArea3},
    };
    for (const SchemeZone& z : schemeZones)
        put({QString::fromUtf8(z.section), z.box, Style::SchemeZone,
             {key("方案", z.scheme, V::ComboTrim), key("区间", z.zone, V::ComboTrim), key("最小", z.min, V::ComboTrim),
              key("最大", z.max, V::ComboTrim)}});
    put({"自定义尾数个数", ck_filter_ComEnds, Style::ComEndsCount,
         {key("尾数", ED_filter_Comends, V::EditTrim), key("最小", CB_filter_minComEnds, V::ComboTrim),
          key("最大", CB_filter_maxComEnds, V::ComboTrim)}});
    put({"自定义区间", ck_ComArea, Style::ComArea,
         {key("区数", CB_ComArea, V::ComboText, "", "8"), key("区间", CB_ComArea2, V::ComboText, "", "1"),
          key("最小", CB_minComArea, V::ComboText), key("最大", CB_MaxComArea, V::ComboText)}});
    put({"区间和值", ck_comAreaSum, Style::ZoneShared,
         {key("区数", CB_ComArea, V::ComboText, "", "8"), key("最大", ed_maxComAreaSum, V::Edit),
          key("最小", ED_minComAreaSum, V::Edit)}});
    put({"区间遗漏和", ck_ComAreaYLSum, Style::ZoneShared,
         {key("区数", CB_ComArea, V::ComboText, "", "8"), key("最大", ED_MaxComAreaYLSUM, V::Edit),
          key("最小", ED_MinComAreaYLSUM, V::Edit)}});
    put({"余数和值", ck_DivRSum, Style::ResidueSum,
         {key("除数", CB_DivRsum, V::ComboIndex, "", "6"), key("最小", ed_minDivRsum, V::Edit),
          key("最大", ed_maxDivRsum, V::Edit)}});
    put({"余数遗漏和", CK_DivRYLSUM, Style::ResidueSum,
         {key("除数", CB_DivRYLSum, V::ComboIndex, "", "6"), key("最小", ED_minDivRylSum, V::Edit),
          key("最大", ED_maxDivRylSUm, V::Edit)}});
    const char* resSections[3] = {"余数一", "余数二", "余数三"};
    const char* resBoxes[3] = {ck_Cdiv1, ck_Cdiv2, ck_CDiv3};
    const char* resDivs[3] = {CB_Cdiv1, CB_CDiv2, CB_CDiv3};
    const char* resRemainders[3] = {CB_CDivR1, CB_CDivR2, CB_CDivR3};
    for (int j = 1; j <= 3; ++j) {
        const QString name = QString::fromUtf8(resSections[j - 1]);
        const auto e = editsOf(name);
        const QString r = QString::number(j - 1);
        put({name, resBoxes[j - 1], Style::Residue,
             {key("除数", resDivs[j - 1], V::ComboIndex, "1", "1"), key("余数", resRemainders[j - 1], V::ComboIndex, r, r),
              key("最小", e[0], V::Edit), key("最大", e[1], V::Edit)}});
    }
    for (const char* p : {"红球一", "红球二", "红球三", "红球四", "红球五", "红球六"}) put(positionSpec(QString::fromUtf8(p)));
    put({"多期重号", ck_CFilter1, Style::Generic,
         {key("期数", CB_Cfilter1M, V::ComboText), key("最小", CB_Cfilter1N1, V::ComboText),
          key("最大", CB_CFilter1N2, V::ComboText)}});
    struct NumberGroup {
        const char *section, *box, *numbers, *counts;
    };
    const NumberGroup numberGroups[3] = {
        {"号码组合一", ck_Cfilter2, ED_Cfilter2, ED_Filter_ComNos1},
        {"号码组合二", ck_Cfilter3, ED_Cfilter3, ED_Filter_ComNos2},
        {"号码组合三", ck_Cfilter4, ED_Cfilter4, ED_Filter_ComNos3},
    };
    for (const NumberGroup& g : numberGroups)
        put({QString::fromUtf8(g.section), g.box, Style::Generic,
             {key("号码", g.numbers, V::Edit), key("个数", g.counts, V::Edit)}});
    put({"号码组合增强", ck_Filter_betterComArea, Style::Generic,
         {key("号码", ED_Filter_betterComArea1, V::Edit), key("过滤和值", ck_Filter_betterComArea1, V::OneZero, "0", "0"),
          key("和值列表", ED_Filter_betterComArea2, V::Edit), key("过滤尾数", ck_Filter_betterComArea2, V::OneZero, "0", "0"),
          key("尾数列表", ED_Filter_betterComArea3, V::Edit)}});
    const char* gaps[5] = {"间距一", "间距二", "间距三", "间距四", "间距五"};
    const char* gapBoxes[5] = {ck_filter_dis1, ck_filter_dis2, ck_filter_dis3, ck_filter_dis4, ck_filter_dis5};
    const char* gapEdits[5] = {ed_filter_dis1, ed_filter_dis2, ed_filter_dis3, ed_filter_dis4, ed_filter_dis5};
    for (int j = 1; j <= 5; ++j)
        put({QString::fromUtf8(gaps[j - 1]), gapBoxes[j - 1], Style::Generic, {key("保留值", gapEdits[j - 1], V::Edit)}});
    put({"余数比", ck_Filter_Rmode, Style::Generic,
         {key("方法", PN_Filter_Rmode, V::Method, "1"), key("除数", CB_Filter_Rmode, V::ComboText, "3", "3"),
          key("余数比", ED_Filter_Rmode, V::Edit)}});
    put({"余数模式", ck_Filter_Rmode2, Style::Generic,
         {key("方法", PN_Filter_Rmode2, V::Method, "1"), key("除数", CB_Filter_Rmode2, V::ComboText, "3", "3"),
          key("模式", ED_Filter_Rmode2, V::Edit)}});
    put({"区间模式", ck_filter_Amode, Style::Generic,
         {key("方法", PN_FIlter_Amode, V::Method, "1"), key("区数", CB_filter_Amode, V::ComboText, "3", "3"),
          key("模式", ED_filter_Amode, V::Edit)}});
    put({"允许错误", ck_Filter_CanError, Style::Generic,
         {key("最少", ed_filter_Canerror, V::Edit), key("最多", ed_filter_Canerror2, V::Edit)}});

    for (const SectionDef& s : FilterCatalogue::sections()) {
        if (!byName.contains(s.name)) throw AppError("condition file: no keys for " + s.name);
        specs.push_back(byName.value(s.name));
    }
    return specs;
}

// The sections in file order with their keys.
const std::vector<SectionSpec>& specs()
{
    static const std::vector<SectionSpec> s = buildSpecs();
    return s;
}

const SectionSpec& specOf(const QString& name)
{
    for (const SectionSpec& s : specs())
        if (s.name == name) return s;
    throw AppError("condition file: unknown section " + name);
}

QString valueOf(const FilterModel& m, const KeySpec& k)
{
    switch (k.kind) {
    case V::Edit:
    case V::ComboText:
    case V::TypedText:
        return m.text(k.control);
    case V::EditTrim:
    case V::ComboTrim:
        return m.text(k.control).trimmed();
    case V::ComboIndex:
    case V::RadioZero:
    case V::RadioOne:
        return QString::number(m.index(k.control));
    case V::YesNo:
        return m.checked(k.control) ? QStringLiteral("Yes") : QStringLiteral("No");
    case V::OneZero:
        return m.checked(k.control) ? QStringLiteral("1") : QStringLiteral("0");
    case V::Method:
        return m.index(k.control) == 1 ? QStringLiteral("2") : QStringLiteral("1");
    }
    return QString();
}

// The order in which a file's sections are put back into the tab.
const char* const loadOrder[] = {
    "允许错误", "自定遗漏值", "首尾和值", "尾数个数", "高尾个数", "低尾个数", "奇尾个数", "偶尾个数", "质尾个数", "合尾个数",
    "恒值号组数", "号码互斥", "余数和值", "余数遗漏和", "组合互斥", "振幅和值", "最多重号",
    "红球和值", "尾数和值", "奇数个数", "奇数和值", "偶数个数", "偶数和值", "自然连号个数", "偶数连号个数", "奇数连号个数",
    "同尾个数", "自然连号组数", "偶数连号组数", "奇数连号组数", "同尾组数",
    "余数一", "余数二", "余数三", "重号个数", "斜边号个数",
    "小区个数", "大区个数", "区间一", "区间二", "区间三", "AC值", "号码散度", "散度二", "间距和值", "首尾和值", "最大间距",
    "最小间距", "总间隔", "热号个数",
    "质数个数", "质数和值", "号码偏度", "包含号码", "包含尾数", "自定义尾数", "自定义区间", "区间和值", "区间遗漏和",
    "表达式过滤", "行列图一", "行列图三", "行列图二", "行列图空行", "行列图空列", "自定义分析一", "自定义分析二",
    "自定义分析三", "自定义尾数个数", "红球一", "红球二", "红球三", "红球四", "红球五", "红球六", "多期重号", "号码组合一",
    "号码组合二", "号码组合三", "号码组合增强", "间距一", "间距二", "间距三", "间距四", "间距五", "余数比", "余数模式",
    "区间模式",
};

class SectionReader {
public:
    SectionReader(FilterModel& m, const IniDocument& doc, const SectionSpec& s) : m_(m), doc_(doc), s_(s) {}

    // The value of a key as the profile reader gives it (at most 2047 characters).
    QString read(const KeySpec& k) const { return doc_.readString(s_.name, k.key, k.loadDefault).left(2047); }

    const KeySpec& k(const QString& name) const
    {
        for (const KeySpec& k : s_.keys)
            if (k.key == name) return k;
        throw AppError("condition file: unknown key " + name);
    }

    void apply(const KeySpec& k) const
    {
        const QString v = read(k);
        switch (k.kind) {
        case V::Edit:
        case V::EditTrim:
        case V::TypedText:
            m_.setText(k.control, v);
            break;
        case V::ComboText:
        case V::ComboTrim:
            selectItem(k.control, v);
            break;
        case V::ComboIndex: {
            const std::optional<int> i = parseIniInteger(v);
            if (!i) throw AppError(QStringLiteral("'%1' 不是有效的整数值").arg(v));
            if (*i < 0 || *i >= m_.items(k.control).size())
                throw AppError(QStringLiteral("列表索引越界 (%1)").arg(*i));
            m_.setIndex(k.control, *i);
            break;
        }
        case V::RadioZero:
            m_.setIndex(k.control, v == QLatin1String("0") ? 0 : 1);
            break;
        case V::RadioOne:
            m_.setIndex(k.control, v == QLatin1String("1") ? 1 : 0);
            break;
        case V::YesNo:
            m_.setChecked(k.control, v == QLatin1String("Yes"));
            break;
        case V::OneZero:
            m_.setChecked(k.control, v == QLatin1String("1"));
            break;
        case V::Method: {
            const int n = parseIniInteger(v).value_or(1);
            m_.setIndex(k.control, n == 1 ? 0 : 1);
            break;
        }
        }
    }
    void apply(const QString& keyName) const { apply(k(keyName)); }

    // Selects the combo item equal to the value. A combo of fixed items that holds no such item
    // is a format error; a scheme or expression name that no longer exists leaves its combo
    // without a selection (the filter run deals with the empty choice).
    void selectItem(const QString& combo, const QString& v) const
    {
        const ControlDef* def = FilterCatalogue::control(combo);
        if (!m_.items(combo).contains(v) && !(def && def->dynamicItems))
            throw ConditionFormatError(QStringLiteral("[%1] 中的值 '%2' 不是可选的项").arg(s_.name, v));
        m_.selectText(combo, v);
    }

    void load() const
    {
        const QString enabled = doc_.readString(s_.name, QStringLiteral("启用"), QString());
        if (enabled != QLatin1String("Yes")) {
            m_.setChecked(s_.box, false);
            return;
        }
        m_.setChecked(s_.box, true);
        switch (s_.style) {
        case Style::Generic:
            for (const KeySpec& k : s_.keys) apply(k);
            break;
        case Style::Residue: {
            const KeySpec& div = s_.keys[0];
            const KeySpec& rem = s_.keys[1];
            apply(div);
            m_.change(div.control);   // rebuilds the remainders
            apply(rem);
            m_.change(rem.control);   // rewrites the label
            apply(s_.keys[2]);
            apply(s_.keys[3]);
            break;
        }
        case Style::ResidueSum:
        case Style::Comends:
            for (const KeySpec& k : s_.keys) apply(k);
            m_.change(s_.keys[0].control);   // rewrites the label from the loaded value
            break;
        case Style::ComArea:
            apply(s_.keys[0]);
            m_.change(s_.keys[0].control);
            for (size_t i = 1; i < s_.keys.size(); ++i) apply(s_.keys[i]);
            break;
        case Style::ZoneShared: {
            // The last of 自定义区间, 区间和值 and 区间遗漏和 that is on sets the shared zone count.
            // A count other than the one shown rebuilds the zone numbers of 自定义区间, as the
            // user's choice does; its zone is kept when the new count still has it.
            const QString count = CB_ComArea;
            const QString zone = CB_ComArea2;
            const QString countBefore = m_.text(count);
            const QString zoneBefore = m_.text(zone);
            apply(s_.keys[0]);
            if (m_.text(count) != countBefore) {
                m_.change(count);
                if (m_.items(zone).contains(zoneBefore))
                    m_.selectText(zone, zoneBefore);
                else if (m_.checked(ck_ComArea))
                    throw ConditionFormatError(
                        QStringLiteral("[%1] 的区数 %2 没有 [自定义区间] 的区间 %3").arg(s_.name, m_.text(count), zoneBefore));
            }
            for (size_t i = 1; i < s_.keys.size(); ++i) apply(s_.keys[i]);
            break;
        }
        case Style::Position:
            loadPosition();
            break;
        case Style::Matrix:
            m_.click(s_.box);
            try {
                apply(s_.keys[0]);
                m_.change(s_.keys[0].control);
                apply(s_.keys[1]);
                m_.change(s_.keys[1].control);
                apply(s_.keys[2]);
                m_.change(s_.keys[2].control);
                apply(s_.keys[3]);
                apply(s_.keys[4]);
            } catch (const ConditionFormatError&) {
                throw;
            } catch (const std::exception&) {
                // the rest of the section is skipped
            }
            break;
        case Style::EmptyLine:
            m_.click(s_.box);
            try {
                apply(s_.keys[0]);
            } catch (const ConditionFormatError&) {
                throw;
            } catch (const std::exception&) {
            }
            apply(s_.keys[1]);
            apply(s_.keys[2]);
            break;
        case Style::SchemeZone:
            m_.click(s_.box);
            try {
                apply(s_.keys[0]);
                m_.change(s_.keys[0].control);
                apply(s_.keys[1]);
                apply(s_.keys[2]);
                apply(s_.keys[3]);
            } catch (const ConditionFormatError&) {
                throw;
            } catch (const std::exception&) {
            }
            break;
        case Style::ComEndsCount:
            m_.click(s_.box);
            apply(s_.keys[0]);
            try {
                apply(s_.keys[1]);
                apply(s_.keys[2]);
            } catch (const ConditionFormatError&) {
                throw;
            } catch (const std::exception&) {
            }
            break;
        }
    }

    // Each sub-test's values are read only when its flag is "Yes".
    void loadPosition() const
    {
        const auto& ks = s_.keys;
        auto flag = [&](size_t i) {
            apply(ks[i]);
            return m_.checked(ks[i].control);
        };
        if (flag(0)) apply(ks[1]);
        if (flag(2)) apply(ks[3]);
        if (flag(4)) {
            apply(ks[5]);
            m_.change(ks[5].control);   // rebuilds the remainders
            apply(ks[6]);
        }
        if (flag(7)) {
            apply(ks[8]);
            apply(ks[9]);
        }
        if (flag(10)) {
            apply(ks[11]);
            apply(ks[12]);
        }
        if (flag(13)) {
            apply(ks[14]);
            apply(ks[15]);
        }
        if (flag(16)) apply(ks[17]);
    }

private:
    FilterModel& m_;
    const IniDocument& doc_;
    const SectionSpec& s_;
};

void loadDocument(FilterModel& model, const IniDocument& doc)
{
    for (const char* name : loadOrder) SectionReader(model, doc, specOf(QString::fromUtf8(name))).load();
}

} // namespace

QStringList FilterConditionLines(const FilterModel& model)
{
    QStringList lines;
    for (const SectionSpec& s : specs()) {
        lines << "[" + s.name + "]";
        const bool on = model.checked(s.box);
        lines << (on ? QStringLiteral("启用=Yes") : QStringLiteral("启用=No"));
        for (const KeySpec& k : s.keys) {
            if (on)
                lines << k.key + "=" + valueOf(model, k);
            else if (k.writtenWhenOff)
                lines << k.key + "=" + k.offValue;
        }
    }
    return lines;
}

QString FilterConditionText(const FilterModel& model)
{
    QString text;
    for (const QString& line : FilterConditionLines(model)) text += line + QStringLiteral("\r\n");
    return text;
}

void SaveFilterConditions(const FilterModel& model, const QString& fileName)
{
    writeTextLines(fileName, FilterConditionLines(model));
}

void LoadFilterConditions(FilterModel& model, const QString& fileName)
{
    loadDocument(model, IniFile(fileName).load());
}

void LoadFilterConditionText(FilterModel& model, const QString& text)
{
    loadDocument(model, IniDocument(splitLines(text)));
}

QString ConditionFileName(const QString& chosen)
{
    return chosen.toUpper().endsWith(QLatin1String(".TXT")) ? chosen : chosen + QStringLiteral(".txt");
}

ConditionFileOutcome SaveConditionFile(const FilterModel& model, const QString& fileName)
{
    ConditionFileOutcome out;
    try {
        SaveFilterConditions(model, fileName);
    } catch (const AppError& e) {
        out.notice = Notice{e.message(), QStringLiteral("Corvane"), MsgIcon::Error};
        return out;
    }
    out.done = true;
    out.notice = Notice{QStringLiteral("过滤条件保存成功!"), QStringLiteral("Corvane"), MsgIcon::Information};
    return out;
}

ConditionFileOutcome LoadConditionFile(FilterModel& model, const QString& fileName)
{
    ConditionFileOutcome out;
    try {
        LoadFilterConditions(model, fileName);
    } catch (const std::exception&) {
        out.notice = Notice{QStringLiteral("所选择的文件格式可能不正确，请检查!"), QStringLiteral("Corvane"), MsgIcon::Warning};
        return out;
    }
    out.done = true;
    return out;
}
