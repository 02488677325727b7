#pragma once
// ReadFilterSettings: copies the ticked conditions of the filter tab into a FilterSettings
// snapshot before a filter run (GUI thread), and precomputes the omission of residue classes and
// zones and the state after the latest draw. It reads the tab without changing it and reports
// what the tab is to change, in reading order (FilterTabView.h): the default bounds written into
// empty bound edits, and the conditions whose lists hold no usable number, unticked after the
// tab's message where it has one. ApplyFilterSettingsReading makes those changes and hands each
// message to the window that shows it (FilterTabDialogs.h: through the dialog layer).
//
// A number that cannot be read (a pasted or loaded text that is not an integer, a digit run too
// long for 32 bits, a divisor or zone count below 2) stops the reading: `error` names the
// condition, and the run must not start; the changes asked for before it stand.
#include "draws/DrawTables.h"
#include "filter/FilterModel.h"
#include "filter/FilterSettings.h"
#include "filter/FilterTabView.h"
#include "filter/UserSchemes.h"

#include <QStringList>
#include <functional>
#include <vector>

// The conditions whose tests the filter pass does not have yet, by section name, in file order.
// A condition leaves this table when its test joins the pass (every condition is tested now).
const QStringList& UnappliedFilterConditions();
// The message shown when such a condition is ticked at 过滤 (it is then unticked).
QString UnappliedConditionText(const QString& section);

// What reading the tab found.
struct FilterSettingsReading {
    FilterSettings settings;                 // complete when `error` is empty
    std::vector<FilterTabChange> changes;    // for the tab to make, in order
    QString error;                           // an unreadable number: the run must not start
};

// `Expressions` are the formulas of the user expressions, in the order of CB_Filter_Expression.
// Starts with the unapplied conditions: nothing the pass does not test stays ticked.
// The scheme, group and list conditions read their schemes from ComAreaFilters and HLTFilters
// (element 0 unused); without schemes those conditions are unticked.
FilterSettingsReading ReadFilterSettings(const FilterModel& model, const DrawTables& tables, const QStringList& Expressions,
                                         const ComAreaFilterList& ComAreaFilters = {},
                                         const HLTFilterList& HLTFilters = {});

// Makes the changes that reading the tab asked for, in their order: a default into its edit, a
// condition unticked after its message (when it has one) went to `tell`, which shows it while the
// box is still ticked. Then throws FilterSettingsError when the reading stopped at an unreadable
// number, else returns the settings.
FilterSettings ApplyFilterSettingsReading(FilterModel& model, FilterSettingsReading reading,
                                          const std::function<void(const Notice&)>& tell);
