#pragma once
// The steps the kinds of conditions are made of (ConditionKind, FilterCatalogue.h). Each file
// that owns a step gives its functions for every kind: the condition file's loads
// (ConditionFile.cpp), the reading of the tab for 过滤 (FilterSnapshot.cpp, and SchemeConditions.cpp
// for the conditions the reading compiles into the scheme tests), the compiling for the pass
// (FilterCatalogue.cpp) and the check (ConditionCheck.cpp). The kinds themselves, with their
// controls and keys, are in FilterCatalogue.cpp.
#include "draws/DrawTables.h"
#include "filter/FilterCatalogue.h"
#include "filter/FilterSettings.h"
#include "filter/UserSchemes.h"

#include <QStringList>
#include <optional>
#include <span>

#include "filter/FilterTabView.h"

// What the reading for 过滤 works on: the tab as the reading sees it, the settings it fills, and
// what it reads besides the tab.
struct ConditionReading {
    FilterTabView& tab;
    FilterSettings& settings;
    const DrawTables& tables;
    const QStringList& expressions;          // the formulas, in the order of CB_Filter_Expression
    const ComAreaFilterList& zoneSchemes;    // element 0 unused
    const HLTFilterList& matrixSchemes;      // element 0 unused
};

using ConditionRows = std::span<const ConditionRow* const>;
using ConditionLoadStep = void(SectionLoad& section, const ConditionRow& row);
using ConditionReadStep = void(ConditionReading& reading, ConditionRows rows);
using ConditionCompileStep = std::optional<ValueTest>(const ConditionRow& row, const FilterSettings& settings);
using ConditionCheckStep = void(ConditionChecker& checker, const ConditionRow& row);

// Putting a section back into the tab once its box is ticked.
namespace ConditionLoads {
ConditionLoadStep every;        // every key in order
ConditionLoadStep labelled;     // every key, then the first key's handler rewrites the label
ConditionLoadStep residue;      // divisor, its handler, remainder, its handler, the bounds
ConditionLoadStep zoneHits;     // the zone count and its handler, then the rest
ConditionLoadStep zoneShared;   // the zone count shared with 自定义区间, then the rest
ConditionLoadStep position;     // each sub-test's values when its flag is Yes
ConditionLoadStep matrixLine;   // scheme, row, column with their handlers, the bounds
ConditionLoadStep emptyLine;    // the scheme, then the bounds
ConditionLoadStep schemeZone;   // the scheme and its handler, the zone, the bounds
ConditionLoadStep endCount;     // the digits, then the bounds
}   // namespace ConditionLoads

// Reading the tab for 过滤 (each reads a row only while its box is ticked, unless it says
// otherwise).
namespace ConditionReads {
ConditionReadStep range;            // the bound edits, the row's defaults written into empty ones
ConditionReadStep expression;
ConditionReadStep tolerance;
ConditionReadStep endDigit;         // 自定义尾数
ConditionReadStep selfOmission;
ConditionReadStep repeats;
ConditionReadStep zoneHits;
ConditionReadStep zoneSum;
ConditionReadStep zoneOmission;
ConditionReadStep residueCount;
ConditionReadStep residueSum;
ConditionReadStep residueOmission;
ConditionReadStep positions;        // 红球一 … 六 together, whether or not their boxes are ticked
ConditionReadStep endCount;         // 自定义尾数个数
// compiled into the scheme tests (SchemeConditions.cpp)
ConditionReadStep betterGroup;
ConditionReadStep emptyLine;
ConditionReadStep schemeZone;
ConditionReadStep matrixLine;
ConditionReadStep haveEnds;
ConditionReadStep haveBalls;
ConditionReadStep spacing;
ConditionReadStep pattern;
ConditionReadStep mutexPairs;
ConditionReadStep numberGroup;
ConditionReadStep listMutex;

// Reads each of the rows whose box is ticked.
template <class Read>
void eachTicked(const ConditionReading& r, ConditionRows rows, Read read)
{
    for (const ConditionRow* row : rows)
        if (r.tab.checked(row->box))
            read(*row);
}
}   // namespace ConditionReads

// Compiling for the pass.
namespace ConditionCompile {
ConditionCompileStep byValue;       // the row's value within the bounds the reading took
ConditionCompileStep inSchemes;     // the reading compiled it into the scheme tests
ConditionCompileStep byPosition;    // the pass tests the position's sub-tests as read
ConditionCompileStep byExpression;  // the run's expression pass tests it
ConditionCompileStep asTolerance;   // not a test: it sets the run's mode
}   // namespace ConditionCompile

// The rows of the condition check.
namespace ConditionChecks {
ConditionCheckStep range;           // label, 最小, 最大 and the row's value
ConditionCheckStep none;            // no row: the check has no tolerance and no expression
ConditionCheckStep selfOmission;
ConditionCheckStep mutexPairs;
ConditionCheckStep residueSum;
ConditionCheckStep residueCount;
ConditionCheckStep haveBalls;
ConditionCheckStep haveEnds;
ConditionCheckStep endDigit;
ConditionCheckStep zoneHits;
ConditionCheckStep zoneSum;
ConditionCheckStep position;
ConditionCheckStep numberGroup;
ConditionCheckStep repeats;
ConditionCheckStep betterGroup;
ConditionCheckStep spacing;
ConditionCheckStep pattern;
ConditionCheckStep residueOmission;
ConditionCheckStep listMutex;
ConditionCheckStep zoneOmission;
ConditionCheckStep matrixLine;
ConditionCheckStep emptyLine;
ConditionCheckStep schemeZone;
ConditionCheckStep endCount;
}   // namespace ConditionChecks
