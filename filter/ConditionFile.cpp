// Writer and reader of the filter-condition file.
#include "filter/ConditionFile.h"

#include "filter/ConditionKinds.h"
#include "filter/FilterCatalogue.h"
#include "filter/FilterControls.h"
#include "filter/SingleLineText.h"
#include "platform/AppError.h"
#include "platform/FileIO.h"
#include "platform/IniFile.h"
#include "platform/TextFile.h"

#include <QFile>
#include <filesystem>
#include <optional>
#include <system_error>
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
    const ConditionRow* row;
    std::vector<KeySpec> keys;
};

// A condition's section as its row's kind gives it.
SectionSpec specOf(const ConditionRow& row)
{
    SectionSpec s{QString::fromUtf8(row.section), row.box, &row, {}};
    for (const FileKey& k : row.kind.keys(row))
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
    static const std::vector<SectionSpec> s = specsIn(FilterCatalogue::rowsBy(&ConditionRow::file));
    return s;
}
const std::vector<SectionSpec>& loadSpecs()
{
    static const std::vector<SectionSpec> s = specsIn(FilterCatalogue::rowsBy(&ConditionRow::load));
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

}   // namespace

// A section of a condition file going back into the tab, its keys as its row's kind gives them.
class SectionLoad {
public:
    SectionLoad(FilterModel& m, const IniDocument& doc, const SectionSpec& s) : m_(m), doc_(doc), s_(s) {}

    FilterModel& model() const { return m_; }
    const QString& name() const { return s_.name; }
    const QString& box() const { return s_.box; }
    const std::vector<KeySpec>& keys() const { return s_.keys; }

    // The value of a key as the profile reader gives it, whole whatever its length.
    QString read(const KeySpec& k) const { return doc_.readString(s_.name, k.key, k.loadDefault); }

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
    // The key at place i, applied, and its control's change handler run.
    void apply(size_t i) const { apply(s_.keys[i]); }
    void applyAndChange(size_t i) const
    {
        apply(s_.keys[i]);
        m_.change(s_.keys[i].control);
    }
    void applyFrom(size_t first) const
    {
        for (size_t i = first; i < s_.keys.size(); ++i) apply(s_.keys[i]);
    }

    // Runs the steps; an error in them skips their rest, except a value the tab cannot take.
    template <class Steps>
    void skippingErrors(Steps steps) const
    {
        try {
            steps();
        } catch (const ConditionFormatError&) {
            throw;
        } catch (const std::exception&) {
            // the rest of the steps is skipped
        }
    }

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

    void load()
    {
        const QString enabled = doc_.readString(s_.name, QStringLiteral("启用"), QString());
        if (enabled != QLatin1String("Yes")) {
            m_.setChecked(s_.box, false);
            return;
        }
        m_.setChecked(s_.box, true);
        s_.row->kind.load(*this, *s_.row);
    }

private:
    FilterModel& m_;
    const IniDocument& doc_;
    const SectionSpec& s_;
};

// ---- the kinds' loads ---------------------------------------------------------------------------

void ConditionLoads::every(SectionLoad& s, const ConditionRow&) { s.applyFrom(0); }

void ConditionLoads::labelled(SectionLoad& s, const ConditionRow&)
{
    s.applyFrom(0);
    s.model().change(s.keys()[0].control);   // rewrites the label from the loaded value
}

void ConditionLoads::residue(SectionLoad& s, const ConditionRow&)
{
    s.applyAndChange(0);   // the divisor rebuilds the remainders
    s.applyAndChange(1);   // the remainder rewrites the label
    s.applyFrom(2);
}

void ConditionLoads::zoneHits(SectionLoad& s, const ConditionRow&)
{
    s.applyAndChange(0);
    s.applyFrom(1);
}

void ConditionLoads::zoneShared(SectionLoad& s, const ConditionRow&)
{
    // The last of 自定义区间, 区间和值 and 区间遗漏和 that is on sets the shared zone count. A count
    // other than the one shown rebuilds the zone numbers of 自定义区间, as the user's choice does;
    // its zone is kept when the new count still has it.
    FilterModel& m = s.model();
    const QString count = CB_ComArea;
    const QString zone = CB_ComArea2;
    const QString countBefore = m.text(count);
    const QString zoneBefore = m.text(zone);
    s.apply(0);
    if (m.text(count) != countBefore) {
        m.change(count);
        if (m.items(zone).contains(zoneBefore))
            m.selectText(zone, zoneBefore);
        else if (m.checked(ck_ComArea))
            throw ConditionFormatError(
                QStringLiteral("[%1] 的区数 %2 没有 [自定义区间] 的区间 %3").arg(s.name(), m.text(count), zoneBefore));
    }
    s.applyFrom(1);
}

// Each sub-test's values are read only when its flag is "Yes".
void ConditionLoads::position(SectionLoad& s, const ConditionRow&)
{
    auto flag = [&](size_t i) {
        s.apply(i);
        return s.model().checked(s.keys()[i].control);
    };
    if (flag(0)) s.apply(1);
    if (flag(2)) s.apply(3);
    if (flag(4)) {
        s.applyAndChange(5);   // the divisor rebuilds the remainders
        s.apply(6);
    }
    if (flag(7)) {
        s.apply(8);
        s.apply(9);
    }
    if (flag(10)) {
        s.apply(11);
        s.apply(12);
    }
    if (flag(13)) {
        s.apply(14);
        s.apply(15);
    }
    if (flag(16)) s.apply(17);
}

void ConditionLoads::matrixLine(SectionLoad& s, const ConditionRow& row)
{
    s.model().click(row.box);
    s.skippingErrors([&] {
        s.applyAndChange(0);
        s.applyAndChange(1);
        s.applyAndChange(2);
        s.apply(3);
        s.apply(4);
    });
}

void ConditionLoads::emptyLine(SectionLoad& s, const ConditionRow& row)
{
    s.model().click(row.box);
    s.skippingErrors([&] { s.apply(0); });
    s.apply(1);
    s.apply(2);
}

void ConditionLoads::schemeZone(SectionLoad& s, const ConditionRow& row)
{
    s.model().click(row.box);
    s.skippingErrors([&] {
        s.applyAndChange(0);
        s.apply(1);
        s.apply(2);
        s.apply(3);
    });
}

void ConditionLoads::endCount(SectionLoad& s, const ConditionRow& row)
{
    s.model().click(row.box);
    s.apply(0);
    s.skippingErrors([&] {
        s.apply(1);
        s.apply(2);
    });
}

namespace {

void loadDocument(FilterModel& model, const IniDocument& doc)
{
    for (const SectionSpec& s : loadSpecs()) SectionLoad(model, doc, s).load();
}

// The condition file as text. Only a file that does not exist reads as one in which every
// condition is off; one that exists but cannot be read throws the read error
// ("无法读取文件：<path>（<reason>）"), before the tab is touched.
IniDocument readConditionFile(const QString& fileName)
{
    std::error_code error;
    const std::filesystem::file_status name =
        std::filesystem::symlink_status(std::filesystem::path(QFile::encodeName(fileName).toStdString()), error);
    if (name.type() == std::filesystem::file_type::not_found)
        return IniDocument();
    return IniDocument::fromBytes(readFileBytes(fileName));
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
                lines << k.key + "=" + OneLine(valueOf(model, k));   // no value starts a line of its own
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
    loadDocument(model, readConditionFile(fileName));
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
    IniDocument file;
    try {
        file = readConditionFile(fileName);
    } catch (const AppError& e) {
        out.notice = Notice{e.message(), QStringLiteral("Corvane"), MsgIcon::Error};
        return out;
    }
    try {
        loadDocument(model, file);
    } catch (const std::exception&) {
        out.notice = Notice{QStringLiteral("所选择的文件格式可能不正确，请检查!"), QStringLiteral("Corvane"), MsgIcon::Warning};
        return out;
    }
    out.done = true;
    return out;
}
