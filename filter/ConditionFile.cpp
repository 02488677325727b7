// Writer and reader of the filter-condition file.
#include "filter/ConditionFile.h"

#include "filter/FilterCatalogue.h"
#include "filter/FilterControls.h"
#include "platform/AppError.h"
#include "platform/IniFile.h"
#include "platform/TextFile.h"

#include <optional>
#include <vector>

using namespace FilterControls;

namespace {

using V = KeyValue;

// A key of a section as the reader and the writer use it.
struct KeySpec {
    QString key;
    QString control;
    V kind;
    bool writtenWhenOff = true;
    QString offValue;         // the value written when the condition is off
    QString loadDefault;      // the value read when the key is missing
};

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
    LoadStyle style = LoadStyle::Generic;
    std::vector<KeySpec> keys;
};

// A condition's section as its row gives it: a range condition's keys are 最小 and 最大.
SectionSpec specOf(const ConditionRow& row)
{
    SectionSpec s{QString::fromUtf8(row.section), row.box, row.load, {}};
    if (row.fileKeys.empty()) {
        s.keys = {KeySpec{QStringLiteral("最小"), row.lower, V::Edit, true, QString(), QString()},
                  KeySpec{QStringLiteral("最大"), row.upper, V::Edit, true, QString(), QString()}};
        return s;
    }
    for (const FileKey& k : row.fileKeys)
        s.keys.push_back(KeySpec{QString::fromUtf8(k.key), k.control, k.kind, k.writtenWhenOff, QString::fromUtf8(k.offValue),
                                 QString::fromUtf8(k.loadDefault)});
    return s;
}

std::vector<SectionSpec> specsIn(const std::vector<const ConditionRow*>& rows)
{
    std::vector<SectionSpec> specs;
    for (const ConditionRow* r : rows)
        specs.push_back(specOf(*r));
    return specs;
}

// The sections in file order, and in the order in which a file's sections go back into the tab.
const std::vector<SectionSpec>& specs()
{
    static const std::vector<SectionSpec> s = specsIn(FilterCatalogue::rowsByFileOrder());
    return s;
}
const std::vector<SectionSpec>& loadSpecs()
{
    static const std::vector<SectionSpec> s = specsIn(FilterCatalogue::rowsByLoadOrder());
    return s;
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
        case LoadStyle::Generic:
            for (const KeySpec& k : s_.keys) apply(k);
            break;
        case LoadStyle::Residue: {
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
        case LoadStyle::ResidueSum:
        case LoadStyle::Comends:
            for (const KeySpec& k : s_.keys) apply(k);
            m_.change(s_.keys[0].control);   // rewrites the label from the loaded value
            break;
        case LoadStyle::ComArea:
            apply(s_.keys[0]);
            m_.change(s_.keys[0].control);
            for (size_t i = 1; i < s_.keys.size(); ++i) apply(s_.keys[i]);
            break;
        case LoadStyle::ZoneShared: {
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
        case LoadStyle::Position:
            loadPosition();
            break;
        case LoadStyle::Matrix:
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
        case LoadStyle::EmptyLine:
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
        case LoadStyle::SchemeZone:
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
        case LoadStyle::ComEndsCount:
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
    for (const SectionSpec& s : loadSpecs()) SectionReader(model, doc, s).load();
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
