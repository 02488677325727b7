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
#include <vector>

// One zone scheme: a name and up to ten zones, each a name and a free number text.
struct ComAreaFilter {
    QString Name;
    int32_t AreaCount = 0;                 // 1..10
    std::array<QString, 11> AreaName;      // [1..AreaCount]
    std::array<QString, 11> AreaNos;       // [1..AreaCount], numbers 1..33 as free text
};

// One matrix scheme: the column and row of every red.
struct HLTFilter {
    QString Name;
    int32_t ColCount = 0;                  // 2..17
    int32_t RowCount = 0;                  // 2..17
    std::array<int32_t, 34> Col{};         // [1..33]
    std::array<int32_t, 34> Row{};         // [1..33]
};

using ComAreaFilterList = std::vector<ComAreaFilter>;   // [0] unused
using HLTFilterList = std::vector<HLTFilter>;           // [0] unused

// The schemes of a file and the index of the scheme in use on the analysis tab.
struct ZoneSchemeFile {
    ComAreaFilterList ComAreaFilters{ComAreaFilter{}};
    int idx = -1;          // [Used] idx: 1-based, -1 when none
    bool exists = false;   // the file was there
};
struct MatrixSchemeFile {
    HLTFilterList HLTFilters{HLTFilter{}};
    int idx = -1;          // [Used] idx: 1-based; 0 or -1 when none
    bool exists = false;
    QStringList warnings;  // one per scheme refused, naming the file and the scheme (for the window to show)
    // The schemes refused for their sizes, as read, in file order: used nowhere, but listed by the
    // editor and written back, so a scheme edited by hand is never lost.
    std::vector<HLTFilter> refused;
};

// The program folder's files (appDir ends with '/').
QString AreasFilePath(const QString& appDir);
QString MatrixFilePath(const QString& appDir);
QString ExpressionFilePath(const QString& appDir);

// Reads UserSet/Areas.txt: sections Area1, Area2, … up to the first whose Name is empty or whose
// aCount is 0 or less; a count above ten keeps the first ten zones. A missing file gives no scheme.
ZoneSchemeFile ReadAreasFile(const QString& path);
// Writes the whole file: every scheme in list order, then [Used] idx.
void WriteAreasFile(const QString& path, const ComAreaFilterList& schemes, int idx);
// Rewrites [Used] idx alone (the rest of the file stays).
void WriteAreasUsed(const QString& path, int idx);
// The 1-based index of the scheme named `name` (trimmed), -1 when empty or unknown.
int ZoneSchemeIndex(const ComAreaFilterList& schemes, const QString& name);
// The numbers of zone k (1-based) of a scheme, 1..33, duplicates and order as written.
std::vector<int32_t> ZoneNumbers(const ComAreaFilter& scheme, int k);

// Reads UserSet/Matrix.txt: sections matrix1, … up to the first whose Name is empty or whose
// ColCount or RowCount is below 1; [Used] idx (default -1; a value above the count is -1). A
// scheme whose ColCount or RowCount lies outside 2…17 is refused with a warning (the later ones
// still load) and kept in `refused`; idx then counts the schemes loaded (naming a refused one it
// is -1). Linear in the size of the file.
MatrixSchemeFile ReadMatrixFile(const QString& path);
// The warning of a refused scheme.
QString MatrixSizeWarning(const QString& path, const QString& name);
// Writes the whole file (linear in the number of schemes): the schemes in list order, then the
// refused ones as they were read, so that idx counts the schemes of the list.
void WriteMatrixFile(const QString& path, const HLTFilterList& schemes, int idx, const std::vector<HLTFilter>& refused = {});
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
};

// Reads the [Expression] section of Expression.txt when that file exists, else of the settings
// file: Used (default 1), then Exp n / Name n until either is empty.
ExpressionSet ReadExpressions(const QString& appDir, const QString& settingsPath);
// ReadExpressions, and when Expression.txt did not exist and an expression was read, writes it
// (Exp n, Name n, …, Used) so the migration happens once.
ExpressionSet LoadExpressionSet(const QString& appDir, const QString& settingsPath);
// Rewrites Expression.txt from the manager's lists; Used follows the expression in use by name
// (no Used key when that expression is gone).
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
