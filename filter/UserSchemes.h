#pragma once
// The user's schemes and expressions, apart from their windows: zone schemes (UserSet/Areas.txt),
// row/column matrix schemes (UserSet/Matrix.txt) and named expressions (UserSet/Expression.txt,
// migrated once from the settings file's [Expression] section), and the token substitution that
// turns an expression into an evaluable text.
//
// The scheme lists keep the numbering of the filter tab: element 0 holds no scheme, the schemes
// are elements 1 … n in file order, and a list with no scheme has length 1.
//
// The files are INI text (GBK, CR LF), always written whole and replaced atomically. A file that
// exists but cannot be read throws AppError with a message naming it; nothing is written then.
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

// The keys and values of one section, in file order, as read.
using SchemeKeys = std::vector<std::pair<QString, QString>>;

// One zone scheme: a name and up to ten zones, each a name and a free number text.
struct ComAreaFilter {
    QString Name;
    int32_t AreaCount = 0;                 // 1..10
    std::array<QString, 11> AreaName;      // [1..AreaCount]
    std::array<QString, 11> AreaNos;       // [1..AreaCount], numbers 1..33 as free text
    SchemeKeys otherKeys;                  // keys of its section the reader did not take, as read
};

// One matrix scheme: the column and row of every red.
struct HLTFilter {
    QString Name;
    int32_t ColCount = 0;                  // 2..17
    int32_t RowCount = 0;                  // 2..17
    std::array<int32_t, 34> Col{};         // [1..33]
    std::array<int32_t, 34> Row{};         // [1..33]
    SchemeKeys otherKeys;                  // keys of its section the reader did not take, as read
};

using ComAreaFilterList = std::vector<ComAreaFilter>;   // [0] unused
using HLTFilterList = std::vector<HLTFilter>;           // [0] unused

// A section of a file as it was read: its name and its keys in file order.
struct FileSection {
    QString name;
    SchemeKeys keys;
};

// What the reader of a scheme file did not take, kept so that a rewrite of the file loses
// nothing the user wrote in it: every section it did not read, as read (the section of the series
// where the reading stopped and every one after it, a second section of a name, a section of any
// other name), the number of the section where it stopped, and the keys of [Used] besides the
// idx it read. A scheme keeps the other keys of its own section itself (otherKeys).
struct UnreadSections {
    int stop = 1;                        // the reading stopped at section prefix + stop
    std::vector<FileSection> sections;   // in file order
    SchemeKeys usedKeys;                 // in file order
};

// A section of a scheme file that the reader refused (a size or zone count no user of a scheme
// can take, or no number at all): used nowhere, but listed by its manager and written back, so a
// scheme edited by hand is never lost. Its fields as far as they read; the section itself as it
// was read, which is what the writers put back.
struct RefusedComAreaFilter : ComAreaFilter {
    SchemeKeys keysAsRead;   // empty: written from the fields
};
struct RefusedHLTFilter : HLTFilter {
    SchemeKeys keysAsRead;   // empty: written from the fields
};

// The schemes of a file and the index of the scheme in use on the analysis tab. A file's schemes
// are its sections 1, 2, … up to the first without a Name; those the reader refuses stand apart,
// and what it did not read is kept in `unread`.
// [Used] idx names a section; idx here is the place of that section's scheme in the list (the
// section of a refused scheme names none).
struct ZoneSchemeFile {
    ComAreaFilterList ComAreaFilters{ComAreaFilter{}};
    int idx = -1;          // [Used] idx: 1-based, -1 when none
    bool exists = false;   // the file was there
    QStringList warnings;  // one per scheme refused, naming the file and the scheme (for the window to show)
    std::vector<RefusedComAreaFilter> refused;   // in file order
    std::vector<int> sections{0};                // the section number of each scheme of the list ([0] unused)
    UnreadSections unread;
};
struct MatrixSchemeFile {
    HLTFilterList HLTFilters{HLTFilter{}};
    int idx = -1;          // [Used] idx: 1-based; 0 or -1 when none
    bool exists = false;
    QStringList warnings;  // one per scheme refused, naming the file and the scheme (for the window to show)
    std::vector<RefusedHLTFilter> refused;       // in file order
    std::vector<int> sections{0};                // the section number of each scheme of the list ([0] unused)
    UnreadSections unread;
};

// The place of the refused scheme named `name` (trimmed) in `refused`, -1 for none.
template <typename Refused>
int RefusedSchemeIndex(const std::vector<Refused>& refused, const QString& name)
{
    const QString t = name.trimmed();
    for (size_t i = 0; i < refused.size(); ++i)
        if (!t.isEmpty() && refused[i].Name == t) return int(i);
    return -1;
}

// The program folder's files (appDir ends with '/').
QString AreasFilePath(const QString& appDir);
QString MatrixFilePath(const QString& appDir);
QString ExpressionFilePath(const QString& appDir);

// Reads UserSet/Areas.txt: sections Area1, Area2, … up to the first whose Name is empty. A section
// whose aCount is 0 or less, or no number, is refused with a warning and kept in `refused` (the
// later ones still load); a count above ten keeps the first ten zones. The sections not read are
// kept in `unread` and named in a warning. A missing file gives no scheme.
ZoneSchemeFile ReadAreasFile(const QString& path);
// The warning of a refused zone scheme.
QString ZoneCountWarning(const QString& path, const QString& name);
// The warning of the parts of a file its reader did not read (section names as "[name]", keys by
// their names), naming the file; the first ten are listed, then their number.
QString UnreadPartsWarning(const QString& path, const QStringList& parts);
// Writes the whole file: every scheme in list order (its fields, then its other keys), the
// refused ones after them as they were read, then [Used] idx (so idx counts the schemes of the
// list) and [Used]'s other keys, then the sections not read, numbered so that the reader stops
// where it stopped and reads none of them: from the section where it stopped on, each keeps its
// distance from the first section after the schemes written; a second section of a name before
// that keeps its number while a scheme written holds it, and otherwise goes after them all.
void WriteAreasFile(const QString& path, const ComAreaFilterList& schemes, int idx,
                    const std::vector<RefusedComAreaFilter>& refused = {}, const UnreadSections& unread = {});
// Rewrites [Used] idx alone (the rest of the file stays). idx is a place in the list the reader
// gives; it is written as the section of that scheme in the file as it stands, so every reader
// finds the same scheme whatever refused sections stand before it. Other values are written as
// they are.
void WriteAreasUsed(const QString& path, int idx);
// A manager's 保存 of `saved` over a scheme of its name whose section held `old` besides what was
// read: those keys stay with it, but for those of a name the scheme now writes itself.
void KeepOtherKeys(ComAreaFilter& saved, const SchemeKeys& old);
void KeepOtherKeys(HLTFilter& saved, const SchemeKeys& old);
// The 1-based index of the scheme named `name` (trimmed), -1 when empty or unknown.
int ZoneSchemeIndex(const ComAreaFilterList& schemes, const QString& name);
// The numbers of zone k (1-based) of a scheme, 1..33, duplicates and order as written.
std::vector<int32_t> ZoneNumbers(const ComAreaFilter& scheme, int k);

// Reads UserSet/Matrix.txt: sections matrix1, … up to the first whose Name is empty; [Used] idx
// (default -1; a value above the count is -1). A scheme whose ColCount or RowCount lies outside
// 2…17 or is no number is refused with a warning (the later ones still load) and kept in
// `refused`. The sections not read are kept in `unread` and named in a warning. Linear in the
// size of the file.
MatrixSchemeFile ReadMatrixFile(const QString& path);
// The warning of a refused scheme.
QString MatrixSizeWarning(const QString& path, const QString& name);
// Writes the whole file (linear in the number of schemes) as WriteAreasFile writes its own: the
// schemes in list order, then the refused ones as they were read, so that idx counts the schemes
// of the list, then what the reader did not read.
void WriteMatrixFile(const QString& path, const HLTFilterList& schemes, int idx, const std::vector<RefusedHLTFilter>& refused = {},
                     const UnreadSections& unread = {});
// Rewrites [Used] idx alone, as WriteAreasUsed does.
void WriteMatrixUsed(const QString& path, int idx);
// The 1-based index of the scheme named exactly `name` (trimmed first), 0 when none.
int MatrixSchemeIndex(const HLTFilterList& schemes, const QString& name);
// ColCount and RowCount lie in 2..17.
bool MatrixSizesValid(const HLTFilter& scheme);
// A scheme whose sizes lie in 2..17 and whose every red has a cell inside the grid.
bool MatrixSchemeDrawable(const HLTFilter& scheme);

// The built-in schemes the managers offer when none is stored.
ComAreaFilter BuiltInZoneScheme();     // "五行分析", five zones
HLTFilter BuiltInMatrixScheme();       // "常规矩阵", 6 × 6, 1 … 33 row by row

// ---- named expressions -----------------------------------------------------------------------
struct ExpressionSet {
    QStringList ExpressionNames;
    QStringList Expressions;
    int Used = 1;          // 1-based index of the expression in use on the analysis and link tabs
    QStringList warnings;  // what Expression.txt holds that was not read (for the window to show)
};

// Reads the [Expression] section of Expression.txt when that file exists, else of the settings
// file: Used (default 1), then Exp n / Name n until either is empty. What Expression.txt holds
// beyond that (the pair where the reading stopped and those after it, other sections) is named
// in a warning.
ExpressionSet ReadExpressions(const QString& appDir, const QString& settingsPath);
// ReadExpressions, and when Expression.txt did not exist and an expression was read, writes it
// (Exp n, Name n, …, Used) so the migration happens once.
ExpressionSet LoadExpressionSet(const QString& appDir, const QString& settingsPath);
// Rewrites Expression.txt from the manager's lists; Used follows the expression in use by name
// (no Used key when that expression is gone). What the reader did not take from Expression.txt
// is kept: the keys of [Expression] it did not read after those written (Exp n and Name n from
// the pair where the reading stopped on, numbered so that the reading still stops before them,
// as WriteAreasFile numbers its sections), and the other sections after it.
void SaveExpressionFile(const QString& appDir, const QString& settingsPath, const QStringList& names,
                        const QStringList& formulas);
// Rewrites Used alone.
void WriteExpressionUsed(const QString& appDir, int used);

// The values of one draw or bet that the tokens stand for, as the caller wants them written.
struct ExpressionValues {
    QString issue;                           // <T>
    std::array<QString, 6> reds;             // ① … ⑥
    QString blue;                            // ○
    std::array<QString, 6> redOmissions;     // ⑴ … ⑹
    QString blueOmission;                    // ★
    std::function<int()> ac;                 // <AC>, computed only when the formula holds it
};
// Replaces the tokens in the fixed order, each value written with one blank before and after,
// and "%" by " mod ".
QString SubstituteExpressionTokens(const QString& formula, const ExpressionValues& values);
