#pragma once
// ReadFilterSettings: copies the ticked conditions of the filter tab into a FilterSettings
// snapshot before a filter run (GUI thread). On the way it writes the default bounds into empty
// bound edits, clears the boxes of conditions whose lists hold no usable number (with the
// tab's messages), and precomputes the omission of residue classes and zones and the state after
// the latest draw.
//
// A number that cannot be read (a pasted or loaded text that is not an integer, a digit run too
// long for 32 bits, a divisor or zone count below 2) stops the snapshot: FilterSettingsError is
// thrown with a message naming the condition, and the run must not start.
#include "draws/DrawTables.h"
#include "filter/FilterModel.h"
#include "filter/FilterSettings.h"
#include "filter/UserSchemes.h"
#include "platform/AppError.h"

#include <QStringList>
#include <optional>

class FilterSettingsError : public AppError {
public:
    using AppError::AppError;
};

// The message of an unreadable number in condition `section`.
QString UnreadableConditionText(const QString& section);

// The conditions whose tests the filter pass does not have yet, by section name, in file order.
// A condition leaves this table when its test joins the pass (every condition is tested now).
const QStringList& UnappliedFilterConditions();
// The message shown when such a condition is ticked at 过滤.
QString UnappliedConditionText(const QString& section);
// Unticks every ticked condition of UnappliedFilterConditions(), each with its message, so that
// the run, its result texts and the condition text of its undo step agree on what was applied.
// Returns the sections it unticked.
QStringList DropUnappliedConditions(FilterModel& model);

// `Expressions` are the formulas of the user expressions, in the order of CB_Filter_Expression.
// Starts with DropUnappliedConditions: nothing the pass does not test stays ticked.
// The scheme, group and list conditions read their schemes from ComAreaFilters and HLTFilters
// (element 0 unused); without schemes those conditions are unticked.
FilterSettings ReadFilterSettings(FilterModel& model, const DrawTables& tables, const QStringList& Expressions,
                                  const ComAreaFilterList& ComAreaFilters = {}, const HLTFilterList& HLTFilters = {});

// The integer of a text as the tab reads it: leading blanks, an optional sign, decimal digits,
// nothing after them; nullopt when it is not such a text or does not fit 32 bits.
std::optional<int32_t> ParseFilterInt(const QString& text);
