// Files of the user's zone schemes, matrix schemes and named expressions.
#include "filter/UserSchemes.h"

#include "draws/Metrics.h"
#include "platform/AppError.h"
#include "platform/IniFile.h"
#include "platform/TextFile.h"

#include <QDir>
#include <QFileInfo>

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
// turned into blanks. Built directly: a write into IniDocument looks for its section first.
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

// The keys of a refused section as they were read, or else its fields by `write`.
template <typename Refused, typename WriteFields>
void writeRefused(NewIniText& doc, const Refused& r, WriteFields write)
{
    if (r.keysAsRead.empty()) {
        write(doc, r);
        return;
    }
    for (const auto& [key, value] : r.keysAsRead)
        doc.key(key, value);
}

// A whole scheme file: the schemes of the list as sections prefix1, prefix2, …, the refused ones
// after them, then [Used] idx.
template <typename Scheme, typename Refused, typename WriteFields>
void writeSchemeFile(const QString& path, const QString& prefix, const std::vector<Scheme>& schemes, int idx,
                     const std::vector<Refused>& refused, WriteFields write)
{
    NewIniText doc;
    const size_t listed = schemes.empty() ? 0 : schemes.size() - 1;
    for (size_t n = 1; n <= listed; ++n) {
        doc.section(prefix + QString::number(n));
        write(doc, schemes[n]);
    }
    for (size_t i = 0; i < refused.size(); ++i) {
        doc.section(prefix + QString::number(listed + i + 1));
        writeRefused(doc, refused[i], write);
    }
    doc.section(kUsed);
    doc.key(kIdx, idx);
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

ZoneSchemeFile readAreas(const IniIndex& doc, const QString& path)
{
    ZoneSchemeFile f;
    std::vector<int> placeOfSection{0};   // section n -> the place of its scheme in the list (0: refused)
    for (int n = 1;; ++n) {
        const QString section = QStringLiteral("Area%1").arg(n);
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
    ZoneSchemeFile f = readAreas(IniIndex(readDocument(path)), path);
    f.exists = true;
    return f;
}

void WriteAreasFile(const QString& path, const ComAreaFilterList& schemes, int idx,
                    const std::vector<RefusedComAreaFilter>& refused)
{
    writeSchemeFile(path, QStringLiteral("Area"), schemes, idx, refused, writeZoneFields);
}

void WriteAreasUsed(const QString& path, int idx)
{
    IniDocument doc = readDocument(path);
    const int section = sectionOf(idx, readAreas(IniIndex(doc), path).sections);
    doc.writeInteger(kUsed, kIdx, section);
    writeDocument(path, doc);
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

MatrixSchemeFile readMatrix(const IniIndex& doc, const QString& path)
{
    MatrixSchemeFile f;
    std::vector<int> placeOfSection{0};   // section n -> the place of its scheme in the list (0: refused)
    for (int n = 1;; ++n) {
        // One walk over the section's keys; the first key of a name is the one read.
        HLTFilter s;
        bool name = false, cols = false, rows = false;
        std::array<bool, 34> col{}, row{};
        const IniIndex::Keys* keys = doc.keys(QStringLiteral("matrix") + QString::number(n));
        if (keys)
            for (const auto& [k, v] : *keys) {
                int i = 0;
                switch (matrixKey(k, i)) {
                case MatrixKey::Name:
                    if (!std::exchange(name, true)) s.Name = v;
                    break;
                case MatrixKey::ColCount:
                    if (!std::exchange(cols, true)) s.ColCount = parseIniInteger(v).value_or(0);
                    break;
                case MatrixKey::RowCount:
                    if (!std::exchange(rows, true)) s.RowCount = parseIniInteger(v).value_or(0);
                    break;
                case MatrixKey::Col:
                    if (!std::exchange(col[size_t(i)], true)) s.Col[size_t(i)] = parseIniInteger(v).value_or(0);
                    break;
                case MatrixKey::Row:
                    if (!std::exchange(row[size_t(i)], true)) s.Row[size_t(i)] = parseIniInteger(v).value_or(0);
                    break;
                case MatrixKey::Other: break;
                }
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
    MatrixSchemeFile f = readMatrix(IniIndex(readDocument(path)), path);
    f.exists = true;
    return f;
}

void WriteMatrixFile(const QString& path, const HLTFilterList& schemes, int idx, const std::vector<RefusedHLTFilter>& refused)
{
    writeSchemeFile(path, QStringLiteral("matrix"), schemes, idx, refused, writeMatrixFields);
}

void WriteMatrixUsed(const QString& path, int idx)
{
    IniDocument doc = readDocument(path);
    const int section = sectionOf(idx, readMatrix(IniIndex(doc), path).sections);
    doc.writeInteger(kUsed, kIdx, section);
    writeDocument(path, doc);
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

IniDocument expressionSource(const QString& appDir, const QString& settingsPath)
{
    const QString file = ExpressionFilePath(appDir);
    return readDocument(QFileInfo::exists(file) ? file : settingsPath);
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
    return readExpressionSection(expressionSource(appDir, settingsPath), 1);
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
    const IniDocument source = expressionSource(appDir, settingsPath);
    const int used = source.readInteger(kExpression, kUsed, 0);
    const QString usedName = source.readString(kExpression, QStringLiteral("Name%1").arg(used), QString());
    IniDocument doc;
    writeExpressionDocument(doc, names, formulas);
    int usedIndex = 0;
    if (!usedName.isEmpty())
        for (int i = 0; i < names.size(); ++i)
            if (names[i] == usedName) usedIndex = i + 1;
    if (usedIndex > 0) doc.writeInteger(kExpression, kUsed, usedIndex);
    writeDocument(ExpressionFilePath(appDir), doc);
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
