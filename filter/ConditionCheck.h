#pragma once
// The condition check: every switched-on section of a filter-condition file (or, when none is
// on, every group of a batch-filter file) judged against one past draw. Each result row holds
// the condition's label, up to three parameter texts, the draw's value and the verdict.
//
// The draw stands where the filter puts a bet, with the draw before it as the "latest draw",
// the number state before it as the current omissions, and only earlier draws as history.
// The verdict is the filter's own test: for the range conditions (counts, sums, tails, zones,
// residues) the value the pass tests, worked out by the condition's row (FilterCatalogue.h) over
// a snapshot holding that one condition with the state before the draw, judged by the file's
// bounds; for the positions' sub-tests the pass over such a snapshot; for the scheme, group,
// list, pattern and exclusion conditions the same tests compiled from the file's values; for a
// batch-filter file the batch filter's test. The rows come in the order of the conditions' rows.
// The check keeps its own rule only where it differs from the filter: the first draw, an empty
// list, and the sections the filter has no test for.
#include "draws/DrawTables.h"
#include "filter/UserSchemes.h"
#include "platform/IniFile.h"

#include <QString>
#include <array>
#include <functional>
#include <optional>
#include <vector>

enum class CheckVerdict { None, Pass, Fail };

struct CheckRow {
    QString label, param1, param2, param3, value;
    CheckVerdict verdict = CheckVerdict::None;
};

// What the check needs of the user's schemes, looked up by the exact name of the file's key 方案.
struct CheckMatrixScheme {
    int RowCount = 0, ColCount = 0;
    std::array<int, 34> Row{}, Col{};   // [1..33]
};
struct CheckZoneLookup {
    enum Found { NoScheme, NoArea, Zone } found = NoScheme;
    QString AreaNos;   // the zone's number text when found == Zone
};
// An empty lookup knows no scheme: a condition that names one stops the check with its message.
struct ConditionCheckSchemes {
    // The first matrix scheme of that name; nullopt when there is none.
    std::function<std::optional<CheckMatrixScheme>(const QString& scheme)> matrix;
    // The first zone scheme of that name and, in it, the first zone of that name.
    std::function<CheckZoneLookup(const QString& scheme, const QString& area)> zone;
};

// The lookups over the user's scheme lists (first scheme of a name, first zone of a name), read
// when the check asks; the lists must outlive the check.
ConditionCheckSchemes CheckSchemesFrom(const HLTFilterList& matrices, const ComAreaFilterList& zones);

struct ConditionCheckResult {
    std::vector<CheckRow> rows;   // in check order; after a stop the last one is the row being made
    int passes = 0, fails = 0;
    bool stopped = false;         // the check stopped at an error (message and caption below)
    QString error, errorCaption;
};

// The index in `tables` of the draw of the issue `issue` (the text the issue box shows); -1 when
// no stored draw has that issue (deleted since the box was filled, or no issue at all).
int CheckedDrawIndex(const DrawTables& tables, const QString& issue);

// Checks the condition file `file` against draw h of `tables` (0 <= h < drawCount()).
ConditionCheckResult CheckConditionFile(const IniDocument& file, const DrawTables& tables, int h,
                                        const ConditionCheckSchemes& schemes);

// The totals text below the grid.
QString CheckTotalsText(int rows, int passes, int fails);
