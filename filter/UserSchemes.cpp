// Files of the user's zone schemes, matrix schemes and named expressions.
#include "filter/UserSchemes.h"

#include "draws/Metrics.h"
#include "platform/AppError.h"
#include "platform/IniFile.h"
#include "platform/TextFile.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

#include <algorithm>
#include <utility>

namespace {

QString userSetDir(const QString& appDir) { return appDir + QStringLiteral("UserSet/"); }

// The file as an INI document; a missing file is empty, an unreadable one an error naming it.
IniDocument readDocument(const QString& path)
{
    if (!QFileInfo::exists(path)) return IniDocument();
    try {
        return IniDocument(readTextLines(path));
    } catch (const AppError&) {
        throw AppError(QStringLiteral("无法读取文件“%1”，文件未作任何改动。").arg(QDir::toNativeSeparators(path)));
    }
}

void writeDocument(const QString& path, const IniDocument& doc)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    writeTextLines(path, doc.lines());
}

const QString kUsed = QStringLiteral("Used");
const QString kIdx = QStringLiteral("idx");

// The lines IniDocument's writes give for a new document whose sections all differ: sections
// one after another, a blank line between two, keys in written order, line breaks of a value
// turned into blanks. Built directly: a write into IniDocument looks for its section first (and
// so could not write the second section, or the second key, of a name that a file held).
class NewIniText {
public:
    void section(const QString& name)
    {
        if (!lines_.isEmpty())
            lines_ << QString();
        lines_ << QLatin1Char('[') + name + QLatin1Char(']');
    }
    void key(const QString& name, const QString& value)
    {
        QString v = value;
        v.replace(QLatin1String("\r\n"), QLatin1String(" "));
        v.replace(QLatin1Char('\r'), QLatin1Char(' '));
        v.replace(QLatin1Char('\n'), QLatin1Char(' '));
        lines_ << name + QLatin1Char('=') + v;
    }
    void key(const QString& name, int value) { lines_ << name + QLatin1Char('=') + QString::number(value); }
    const QStringList& lines() const { return lines_; }

private:
    QStringList lines_;
};

void writeKeys(NewIniText& doc, const SchemeKeys& keys)
{
    for (const auto& [key, value] : keys)
        doc.key(key, value);
}

// The keys of a refused section as they were read, or else its fields by `write`.
template <typename Refused, typename WriteFields>
void writeRefused(NewIniText& doc, const Refused& r, WriteFields write)
{
    if (r.keysAsRead.empty()) {
        write(doc, r);
        writeKeys(doc, r.otherKeys);
        return;
    }
    writeKeys(doc, r.keysAsRead);
}

// ---- what a reader did not take ----------------------------------------------------------------

// The number n of a name `prefix` + n (the prefix without case, n in decimal without a leading
// zero, at most nine digits), as a reader of the series asks for it; 0 for any other name.
int seriesNumber(const QString& name, QLatin1String prefix)
{
    if (name.size() <= prefix.size() || name.size() > prefix.size() + 9 || !name.startsWith(prefix, Qt::CaseInsensitive))
        return 0;
    const QStringView digits = QStringView(name).mid(prefix.size());
    if (digits.front() == u'0')
        return 0;
    for (const QChar ch : digits)
        if (ch < u'0' || ch > u'9')
            return 0;
    return digits.toInt();
}

// The name that a member of a series not read takes in a file written again with `written`
// members of the series (1 … written), so that the reader still stops where it stopped (at
// `stop`) and reads none of them: from the stop on, each keeps its distance from the stop, which
// moves to written + 1; a second one of a number before the stop keeps its number while a member
// written holds it (and so stands before it), and otherwise goes after them all. A name outside
// the series stays as it is. The prefix keeps its letters as the file had them.
class SeriesNames {
public:
    SeriesNames(QLatin1String prefix, int stop, int written, const QStringList& names)
        : prefix_(prefix), stop_(stop), first_(written + 1), written_(written)
    {
        tail_ = first_;
        for (const QString& name : names)
            if (const int n = seriesNumber(name, prefix_); n >= stop_)
                tail_ = std::max<qint64>(tail_, qint64(n) - stop_ + first_);
    }
    QString operator()(const QString& name)
    {
        const int n = seriesNumber(name, prefix_);
        if (n == 0)
            return name;
        const qint64 to = n >= stop_ ? qint64(n) - stop_ + first_ : n <= written_ ? n : ++tail_;
        return name.left(prefix_.size()) + QString::number(to);
    }

private:
    QLatin1String prefix_;
    int stop_, first_, written_;
    qint64 tail_;
};

// The keys of a section the reader did not take: all but the first of each name in `taken`
// (names without case), in file order.
SchemeKeys keysNotTaken(const SchemeKeys& keys, const QStringList& taken)
{
    QSet<IniName> wanted, seen;
    for (const QString& name : taken)
        wanted.insert(IniName{name});
    SchemeKeys out;
    for (const auto& kv : keys) {
        const IniName name{kv.first};
        if (wanted.contains(name) && !seen.contains(name))
            seen.insert(name);
        else
            out.push_back(kv);
    }
    return out;
}

// What a reader of a scheme file did not take: the sections other than the first of each name
// that it read (prefix + 1 … prefix + stop-1, and Used), and the keys of [Used] besides idx.
UnreadSections unreadSections(const std::vector<IniDocument::SectionValues>& all, QLatin1String prefix, int stop)
{
    UnreadSections u;
    u.stop = stop;
    QSet<IniName> met;
    for (const IniDocument::SectionValues& sv : all) {
        const IniName name{sv.name};
        const bool first = !met.contains(name);
        met.insert(name);
        const int n = seriesNumber(sv.name, prefix);
        if (first && n >= 1 && n < stop)
            continue;   // a scheme, read
        if (first && name == IniName{kUsed}) {
            u.usedKeys = keysNotTaken(sv.keys, {kIdx});
            continue;
        }
        u.sections.push_back({sv.name, sv.keys});
    }
    return u;
}

// The section names of what a reader did not read, for its warning.
QStringList sectionNames(const std::vector<FileSection>& sections)
{
    QStringList names;
    for (const FileSection& s : sections)
        names << QLatin1Char('[') + s.name + QLatin1Char(']');
    return names;
}

// A whole scheme file: the schemes of the list as sections prefix1, prefix2, … (each its fields,
// then its other keys), the refused ones after them, then [Used] idx and its other keys, then the
// sections not read.
template <typename Scheme, typename Refused, typename WriteFields>
void writeSchemeFile(const QString& path, QLatin1String prefix, const std::vector<Scheme>& schemes, int idx,
                     const std::vector<Refused>& refused, const UnreadSections& unread, WriteFields write)
{
    NewIniText doc;
    const QString name = QString(prefix);
    const size_t listed = schemes.empty() ? 0 : schemes.size() - 1;
    for (size_t n = 1; n <= listed; ++n) {
        doc.section(name + QString::number(n));
        write(doc, schemes[n]);
        writeKeys(doc, schemes[n].otherKeys);
    }
    for (size_t i = 0; i < refused.size(); ++i) {
        doc.section(name + QString::number(listed + i + 1));
        writeRefused(doc, refused[i], write);
    }
    doc.section(kUsed);
    doc.key(kIdx, idx);
    writeKeys(doc, unread.usedKeys);
    const QStringList unreadNames = [&] {
        QStringList names;
        for (const FileSection& s : unread.sections)
            names << s.name;
        return names;
    }();
    SeriesNames numbered(prefix, unread.stop, int(listed + refused.size()), unreadNames);
    for (const FileSection& s : unread.sections) {
        doc.section(numbered(s.name));
        writeKeys(doc, s.keys);
    }
    QDir().mkpath(QFileInfo(path).absolutePath());
    writeTextLines(path, doc.lines());
}

// The place in the list of the scheme of section idx (placeOfSection: the place of each
// section's scheme, 0 for a refused one): -1 for a refused scheme and beyond the last section;
// 0 and below as they are.
int listPlace(int idx, const std::vector<int>& placeOfSection)
{
    if (idx >= int(placeOfSection.size())) return -1;
    if (idx < 1) return idx;
    const int place = placeOfSection[size_t(idx)];
    return place > 0 ? place : -1;
}

// The section of the scheme at place idx of the list; other values as they are.
int sectionOf(int idx, const std::vector<int>& sections)
{
    return idx >= 1 && idx < int(sections.size()) ? sections[size_t(idx)] : idx;
}

const QString kExpression = QStringLiteral("Expression");

}   // namespace

QString AreasFilePath(const QString& appDir) { return userSetDir(appDir) + QStringLiteral("Areas.txt"); }
QString MatrixFilePath(const QString& appDir) { return userSetDir(appDir) + QStringLiteral("Matrix.txt"); }
QString ExpressionFilePath(const QString& appDir) { return userSetDir(appDir) + QStringLiteral("Expression.txt"); }

// ---- zone schemes ------------------------------------------------------------------------------

namespace {

const QLatin1String kAreaPrefix("Area");
const QLatin1String kMatrixPrefix("matrix");

// The keys of a zone section that its reader takes: Name, aCount and the zones up to the count.
QStringList zoneKeysTaken(int zones)
{
    QStringList taken{QStringLiteral("Name"), QStringLiteral("aCount")};
    for (int k = 1; k <= zones; ++k)
        taken << QStringLiteral("aName%1").arg(k) << QStringLiteral("aNo%1").arg(k);
    return taken;
}

ZoneSchemeFile readAreas(const IniDocument& text, const QString& path)
{
    const IniIndex doc(text);
    ZoneSchemeFile f;
    std::vector<int> placeOfSection{0};   // section n -> the place of its scheme in the list (0: refused)
    int n = 1;
    for (;; ++n) {
        const QString section = kAreaPrefix + QString::number(n);
        const QString name = doc.readString(section, QStringLiteral("Name"), QString()).trimmed();
        if (name.isEmpty()) break;
        const int count = doc.readInteger(section, QStringLiteral("aCount"), 0);
        ComAreaFilter s;
        s.Name = name;
        s.AreaCount = std::min(count, 10);
        for (int k = 1; k <= s.AreaCount; ++k) {
            s.AreaName[size_t(k)] =
                doc.readString(section, QStringLiteral("aName%1").arg(k), QStringLiteral("A%1").arg(k)).trimmed();
            s.AreaNos[size_t(k)] = doc.readString(section, QStringLiteral("aNo%1").arg(k), QString()).trimmed();
        }
        if (const IniIndex::Keys* keys = doc.keys(section))
            s.otherKeys = keysNotTaken(*keys, zoneKeysTaken(s.AreaCount));
        if (count <= 0) {
            // No zone to count in (0, less, or no number): refused, the later schemes still load.
            RefusedComAreaFilter r;
            static_cast<ComAreaFilter&>(r) = s;
            if (const IniIndex::Keys* keys = doc.keys(section)) r.keysAsRead = *keys;
            f.warnings << ZoneCountWarning(path, name);
            f.refused.push_back(std::move(r));
            placeOfSection.push_back(0);
            continue;
        }
        f.ComAreaFilters.push_back(s);
        f.sections.push_back(n);
        placeOfSection.push_back(int(f.ComAreaFilters.size()) - 1);
    }
    f.idx = listPlace(doc.readInteger(kUsed, kIdx, -1), placeOfSection);
    f.unread = unreadSections(doc.sections(), kAreaPrefix, n);
    if (!f.unread.sections.empty())
        f.warnings << UnreadPartsWarning(path, sectionNames(f.unread.sections));
    return f;
}

void writeZoneFields(NewIniText& doc, const ComAreaFilter& s)
{
    doc.key(QStringLiteral("Name"), s.Name);
    doc.key(QStringLiteral("aCount"), s.AreaCount);
    for (int k = 1; k <= std::min(s.AreaCount, 10); ++k) {
        doc.key(QStringLiteral("aName%1").arg(k), s.AreaName[size_t(k)]);
        doc.key(QStringLiteral("aNo%1").arg(k), s.AreaNos[size_t(k)]);
    }
}

}   // namespace

QString ZoneCountWarning(const QString& path, const QString& name)
{
    return QStringLiteral("文件“%1”中的自定义区间方案：〖%2〗的区数定义不正确，不能使用（方案仍保留在文件中），请检查。")
        .arg(QDir::toNativeSeparators(path), name);
}

ZoneSchemeFile ReadAreasFile(const QString& path)
{
    if (!QFileInfo::exists(path)) return ZoneSchemeFile();
    ZoneSchemeFile f = readAreas(readDocument(path), path);
    f.exists = true;
    return f;
}

QString UnreadPartsWarning(const QString& path, const QStringList& parts)
{
    const qsizetype shown = 10;
    QString list = parts.mid(0, shown).join(QStringLiteral("、"));
    if (parts.size() > shown)
        list += QStringLiteral("等共%1项").arg(parts.size());
    return QStringLiteral("文件“%1”中的%2未被读入，不能使用（内容仍保留在文件中），请检查。")
        .arg(QDir::toNativeSeparators(path), list);
}

void WriteAreasFile(const QString& path, const ComAreaFilterList& schemes, int idx,
                    const std::vector<RefusedComAreaFilter>& refused, const UnreadSections& unread)
{
    writeSchemeFile(path, kAreaPrefix, schemes, idx, refused, unread, writeZoneFields);
}

void WriteAreasUsed(const QString& path, int idx)
{
    IniDocument doc = readDocument(path);
    const int section = sectionOf(idx, readAreas(doc, path).sections);
    doc.writeInteger(kUsed, kIdx, section);
    writeDocument(path, doc);
}

void KeepOtherKeys(ComAreaFilter& saved, const SchemeKeys& old)
{
    QSet<IniName> written;
    for (const QString& name : zoneKeysTaken(std::min(saved.AreaCount, 10)))
        written.insert(IniName{name});
    saved.otherKeys.clear();
    for (const auto& kv : old)
        if (!written.contains(IniName{kv.first}))
            saved.otherKeys.push_back(kv);
}

int ZoneSchemeIndex(const ComAreaFilterList& schemes, const QString& name)
{
    const QString t = name.trimmed();
    if (t.isEmpty()) return -1;
    for (size_t n = 1; n < schemes.size(); ++n)
        if (schemes[n].Name == t) return int(n);
    return -1;
}

std::vector<int32_t> ZoneNumbers(const ComAreaFilter& scheme, int k)
{
    if (k < 1 || k > std::min(scheme.AreaCount, 10)) return {};
    return StrToNumbers(scheme.AreaNos[size_t(k)], 1, 33).Numbers;
}

ComAreaFilter BuiltInZoneScheme()
{
    ComAreaFilter s;
    s.Name = QStringLiteral("五行分析");
    s.AreaCount = 5;
    const char* names[5] = {"金", "木", "水", "火", "土"};
    const char* nos[5] = {"4 9 14 19 24 29", "3 8 13 18 23 28 33", "1 6 11 16 21 26 31", "2 7 12 17 22 27 32",
                          "5 10 15 20 25 30"};
    for (int k = 1; k <= 5; ++k) {
        s.AreaName[size_t(k)] = QString::fromUtf8(names[k - 1]);
        s.AreaNos[size_t(k)] = QString::fromUtf8(nos[k - 1]);
    }
    return s;
}

// ---- matrix schemes ----------------------------------------------------------------------------

QString MatrixSizeWarning(const QString& path, const QString& name)
{
    return QStringLiteral("文件“%1”中的行列图方案：〖%2〗的行数或列数不在2～17之间，不能使用（方案仍保留在文件中），请检查。")
        .arg(QDir::toNativeSeparators(path), name);
}

namespace {

// The key of a matrix section a name stands for, compared without case as the file's reads
// compare: Name, ColCount, RowCount, Col1 … Col33, Row1 … Row33 (n written without leading zero).
enum class MatrixKey { Other, Name, ColCount, RowCount, Col, Row };
MatrixKey matrixKey(const QString& k, int& n)
{
    if (k.compare(QLatin1String("Name"), Qt::CaseInsensitive) == 0) return MatrixKey::Name;
    if (k.compare(QLatin1String("ColCount"), Qt::CaseInsensitive) == 0) return MatrixKey::ColCount;
    if (k.compare(QLatin1String("RowCount"), Qt::CaseInsensitive) == 0) return MatrixKey::RowCount;
    if (k.size() < 4 || k.size() > 5) return MatrixKey::Other;
    const QStringView head = QStringView(k).left(3);
    const bool col = head.compare(QLatin1String("Col"), Qt::CaseInsensitive) == 0;
    if (!col && head.compare(QLatin1String("Row"), Qt::CaseInsensitive) != 0) return MatrixKey::Other;
    const char16_t d1 = k[3].unicode(), d2 = k.size() == 5 ? k[4].unicode() : u'0';
    if (d1 < u'1' || d1 > u'9' || d2 < u'0' || d2 > u'9') return MatrixKey::Other;
    n = k.size() == 5 ? (d1 - u'0') * 10 + (d2 - u'0') : d1 - u'0';
    if (n > 33) return MatrixKey::Other;
    return col ? MatrixKey::Col : MatrixKey::Row;
}

}   // namespace

namespace {

MatrixSchemeFile readMatrix(const IniDocument& text, const QString& path)
{
    const IniIndex doc(text);
    MatrixSchemeFile f;
    std::vector<int> placeOfSection{0};   // section n -> the place of its scheme in the list (0: refused)
    int n = 1;
    for (;; ++n) {
        // One walk over the section's keys; the first key of a name is the one read, the others
        // are kept as they were.
        HLTFilter s;
        bool name = false, cols = false, rows = false;
        std::array<bool, 34> col{}, row{};
        const IniIndex::Keys* keys = doc.keys(kMatrixPrefix + QString::number(n));
        if (keys)
            for (const auto& kv : *keys) {
                const auto& [k, v] = kv;
                int i = 0;
                bool taken = false;
                switch (matrixKey(k, i)) {
                case MatrixKey::Name:
                    if ((taken = !std::exchange(name, true))) s.Name = v;
                    break;
                case MatrixKey::ColCount:
                    if ((taken = !std::exchange(cols, true))) s.ColCount = parseIniInteger(v).value_or(0);
                    break;
                case MatrixKey::RowCount:
                    if ((taken = !std::exchange(rows, true))) s.RowCount = parseIniInteger(v).value_or(0);
                    break;
                case MatrixKey::Col:
                    if ((taken = !std::exchange(col[size_t(i)], true))) s.Col[size_t(i)] = parseIniInteger(v).value_or(0);
                    break;
                case MatrixKey::Row:
                    if ((taken = !std::exchange(row[size_t(i)], true))) s.Row[size_t(i)] = parseIniInteger(v).value_or(0);
                    break;
                case MatrixKey::Other: break;
                }
                if (!taken)
                    s.otherKeys.push_back(kv);
            }
        if (s.Name.isEmpty()) break;
        if (!MatrixSizesValid(s)) {
            // Every user of a scheme loops over its rows and columns: a size outside 2…17, or
            // none that reads as a number, is refused; the later schemes still load.
            RefusedHLTFilter r;
            static_cast<HLTFilter&>(r) = s;
            r.keysAsRead = *keys;
            f.warnings << MatrixSizeWarning(path, s.Name);
            f.refused.push_back(std::move(r));
            placeOfSection.push_back(0);
            continue;
        }
        f.HLTFilters.push_back(s);
        f.sections.push_back(n);
        placeOfSection.push_back(int(f.HLTFilters.size()) - 1);
    }
    f.idx = listPlace(doc.readInteger(kUsed, kIdx, -1), placeOfSection);
    f.unread = unreadSections(doc.sections(), kMatrixPrefix, n);
    if (!f.unread.sections.empty())
        f.warnings << UnreadPartsWarning(path, sectionNames(f.unread.sections));
    return f;
}

void writeMatrixFields(NewIniText& doc, const HLTFilter& s)
{
    doc.key(QStringLiteral("Name"), s.Name);
    doc.key(QStringLiteral("ColCount"), s.ColCount);
    doc.key(QStringLiteral("RowCount"), s.RowCount);
    for (int k = 1; k <= 33; ++k) {
        doc.key(QStringLiteral("Col%1").arg(k), s.Col[size_t(k)]);
        doc.key(QStringLiteral("Row%1").arg(k), s.Row[size_t(k)]);
    }
}

}   // namespace

MatrixSchemeFile ReadMatrixFile(const QString& path)
{
    if (!QFileInfo::exists(path)) return MatrixSchemeFile();
    MatrixSchemeFile f = readMatrix(readDocument(path), path);
    f.exists = true;
    return f;
}

void WriteMatrixFile(const QString& path, const HLTFilterList& schemes, int idx, const std::vector<RefusedHLTFilter>& refused,
                     const UnreadSections& unread)
{
    writeSchemeFile(path, kMatrixPrefix, schemes, idx, refused, unread, writeMatrixFields);
}

void WriteMatrixUsed(const QString& path, int idx)
{
    IniDocument doc = readDocument(path);
    const int section = sectionOf(idx, readMatrix(doc, path).sections);
    doc.writeInteger(kUsed, kIdx, section);
    writeDocument(path, doc);
}

void KeepOtherKeys(HLTFilter& saved, const SchemeKeys& old)
{
    saved.otherKeys.clear();
    for (const auto& kv : old)
        if (int n = 0; matrixKey(kv.first, n) == MatrixKey::Other)
            saved.otherKeys.push_back(kv);
}

int MatrixSchemeIndex(const HLTFilterList& schemes, const QString& name)
{
    const QString t = name.trimmed();
    if (t.isEmpty()) return 0;
    for (size_t n = 1; n < schemes.size(); ++n)
        if (schemes[n].Name == t) return int(n);
    return 0;
}

bool MatrixSizesValid(const HLTFilter& s)
{
    return s.ColCount >= 2 && s.ColCount <= 17 && s.RowCount >= 2 && s.RowCount <= 17;
}

bool MatrixSchemeDrawable(const HLTFilter& s)
{
    if (!MatrixSizesValid(s)) return false;
    for (int k = 1; k <= 33; ++k)
        if (s.Col[size_t(k)] < 1 || s.Col[size_t(k)] > s.ColCount || s.Row[size_t(k)] < 1 || s.Row[size_t(k)] > s.RowCount)
            return false;
    return true;
}

HLTFilter BuiltInMatrixScheme()
{
    HLTFilter s;
    s.Name = QStringLiteral("常规矩阵");
    s.ColCount = 6;
    s.RowCount = 6;
    for (int k = 1; k <= 33; ++k) {
        s.Row[size_t(k)] = (k - 1) / 6 + 1;
        s.Col[size_t(k)] = (k - 1) % 6 + 1;
    }
    return s;
}

// ---- named expressions ---------------------------------------------------------------------------

namespace {

ExpressionSet readExpressionSection(const IniDocument& doc, int usedDefault)
{
    ExpressionSet e;
    e.Used = doc.readInteger(kExpression, kUsed, usedDefault);
    for (int n = 1;; ++n) {
        const QString formula = doc.readString(kExpression, QStringLiteral("Exp%1").arg(n), QString());
        const QString name = doc.readString(kExpression, QStringLiteral("Name%1").arg(n), QString());
        if (formula.isEmpty() || name.isEmpty()) break;
        e.ExpressionNames << name;
        e.Expressions << formula;
    }
    return e;
}

// What the reader of Expression.txt did not take: in its first [Expression] section every key
// but the first Used and the first Exp n and Name n of the pairs read (1 … stop-1), and every
// other section.
struct UnreadExpressions {
    int stop = 1;
    SchemeKeys keys;
    std::vector<FileSection> sections;
};

const QLatin1String kExpPrefix("Exp");
const QLatin1String kNamePrefix("Name");

UnreadExpressions unreadExpressions(const IniDocument& doc, int read)
{
    UnreadExpressions u;
    u.stop = read + 1;
    QStringList taken{kUsed};
    for (int n = 1; n <= read; ++n)
        taken << kExpPrefix + QString::number(n) << kNamePrefix + QString::number(n);
    bool found = false;
    for (IniDocument::SectionValues& sv : doc.readAllSections()) {
        if (!found && IniName{sv.name} == IniName{kExpression}) {
            found = true;
            u.keys = keysNotTaken(sv.keys, taken);
        } else {
            u.sections.push_back({std::move(sv.name), std::move(sv.keys)});
        }
    }
    return u;
}

// The parts of Expression.txt its reader did not read, for the warning: the keys of the pairs
// from the one where the reading stopped on, and the other sections.
QStringList unreadExpressionParts(const UnreadExpressions& u)
{
    QStringList parts;
    for (const auto& [key, value] : u.keys)
        if (std::max(seriesNumber(key, kExpPrefix), seriesNumber(key, kNamePrefix)) >= u.stop)
            parts << key;
    return parts + sectionNames(u.sections);
}

void writeExpressionDocument(IniDocument& doc, const QStringList& names, const QStringList& formulas)
{
    for (int i = 0; i < names.size() && i < formulas.size(); ++i) {
        doc.writeString(kExpression, QStringLiteral("Exp%1").arg(i + 1), formulas[i]);
        doc.writeString(kExpression, QStringLiteral("Name%1").arg(i + 1), names[i]);
    }
}

}   // namespace

ExpressionSet ReadExpressions(const QString& appDir, const QString& settingsPath)
{
    const QString file = ExpressionFilePath(appDir);
    if (!QFileInfo::exists(file))
        return readExpressionSection(readDocument(settingsPath), 1);
    const IniDocument doc = readDocument(file);
    ExpressionSet e = readExpressionSection(doc, 1);
    const QStringList unread = unreadExpressionParts(unreadExpressions(doc, int(e.Expressions.size())));
    if (!unread.isEmpty())
        e.warnings << UnreadPartsWarning(file, unread);
    return e;
}

ExpressionSet LoadExpressionSet(const QString& appDir, const QString& settingsPath)
{
    const bool fileExisted = QFileInfo::exists(ExpressionFilePath(appDir));
    ExpressionSet e = ReadExpressions(appDir, settingsPath);
    if (!fileExisted && !e.Expressions.isEmpty()) {
        IniDocument doc;
        writeExpressionDocument(doc, e.ExpressionNames, e.Expressions);
        doc.writeInteger(kExpression, kUsed, e.Used);
        writeDocument(ExpressionFilePath(appDir), doc);
    }
    return e;
}

void SaveExpressionFile(const QString& appDir, const QString& settingsPath, const QStringList& names,
                        const QStringList& formulas)
{
    const QString file = ExpressionFilePath(appDir);
    const bool fileExists = QFileInfo::exists(file);
    const IniDocument source = readDocument(fileExists ? file : settingsPath);
    const int used = source.readInteger(kExpression, kUsed, 0);
    const QString usedName = source.readString(kExpression, QStringLiteral("Name%1").arg(used), QString());
    int usedIndex = 0;
    if (!usedName.isEmpty())
        for (int i = 0; i < names.size(); ++i)
            if (names[i] == usedName) usedIndex = i + 1;
    // What the reader did not take from the file stays; the settings file keeps its own.
    UnreadExpressions unread;
    if (fileExists)
        unread = unreadExpressions(source, int(readExpressionSection(source, 1).Expressions.size()));

    NewIniText doc;
    const qsizetype written = std::min(names.size(), formulas.size());
    if (written > 0 || usedIndex > 0 || !unread.keys.empty() || !unread.sections.empty())
        doc.section(kExpression);
    for (qsizetype i = 0; i < written; ++i) {
        doc.key(kExpPrefix + QString::number(i + 1), formulas[i]);
        doc.key(kNamePrefix + QString::number(i + 1), names[i]);
    }
    if (usedIndex > 0) doc.key(kUsed, usedIndex);
    QStringList keyNames;
    for (const auto& [key, value] : unread.keys)
        keyNames << key;
    SeriesNames exps(kExpPrefix, unread.stop, int(written), keyNames);
    SeriesNames exprNames(kNamePrefix, unread.stop, int(written), keyNames);
    for (const auto& [key, value] : unread.keys)
        doc.key(seriesNumber(key, kExpPrefix) ? exps(key) : exprNames(key), value);
    for (const FileSection& section : unread.sections) {
        doc.section(section.name);
        writeKeys(doc, section.keys);
    }
    QDir().mkpath(QFileInfo(file).absolutePath());
    writeTextLines(file, doc.lines());
}

void WriteExpressionUsed(const QString& appDir, int used)
{
    const QString path = ExpressionFilePath(appDir);
    IniDocument doc = readDocument(path);
    doc.writeInteger(kExpression, kUsed, used);
    writeDocument(path, doc);
}

QString SubstituteExpressionTokens(const QString& formula, const ExpressionValues& v)
{
    auto spaced = [](const QString& value) { return QLatin1Char(' ') + value + QLatin1Char(' '); };
    QString t = formula;
    t.replace(QStringLiteral("<T>"), spaced(v.issue));
    const char16_t circled[6] = {u'①', u'②', u'③', u'④', u'⑤', u'⑥'};
    for (int k = 0; k < 6; ++k) t.replace(QChar(circled[k]), spaced(v.reds[size_t(k)]));
    t.replace(QChar(u'○'), spaced(v.blue));
    t.replace(QLatin1Char('%'), QStringLiteral(" mod "));
    const char16_t paren[6] = {u'⑴', u'⑵', u'⑶', u'⑷', u'⑸', u'⑹'};
    for (int k = 0; k < 6; ++k) t.replace(QChar(paren[k]), spaced(v.redOmissions[size_t(k)]));
    t.replace(QChar(u'★'), spaced(v.blueOmission));
    if (t.contains(QStringLiteral("<AC>")))
        t.replace(QStringLiteral("<AC>"), spaced(QString::number(v.ac ? v.ac() : 0)));
    return t;
}
