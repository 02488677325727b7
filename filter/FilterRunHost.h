#pragma once
// What the filter run and its windows (subsystem 4: the run of 过滤, the roll-back windows, the
// batch number-group filter, the condition check) need from the main window, on top of the shared
// base. The shell implements it once (app/FilterRunAdapter); tests use a fake host. The run's logic
// (RunFilter, RunBatchFilter, CheckBatchAgainstDraws) takes its data as arguments, changes the
// main window through this host only, and shows no box: its messages go to the `tell` its window
// passes in. GUI thread only; worker threads never see it.
#include "bets/CastHistory.h"
#include "bets/CastItems.h"
#include "draws/ShellHost.h"
#include "filter/UserSchemes.h"

#include <QStringList>
#include <array>

class BusyState;
class FilterModel;
class KilledFileWriter;

class FilterRunHost : public ShellHost {
public:
    // ---- state ----
    virtual CastItems& castItems() = 0;                 // CastItems
    virtual CastHistories& castHistories() = 0;         // CastHistory / ConditionHistory
    virtual FilterModel& filterModel() = 0;             // the filter tab's conditions
    virtual QString conditionText() const = 0;          // the condition-file text of the tab as it now stands
    virtual QStringList issues() const = 0;             // the items of TermList, in order
    virtual const ComAreaFilterList& zoneSchemes() const = 0;     // ComAreaFilters ([0] unused)
    virtual const HLTFilterList& matrixSchemes() const = 0;       // HLTFilters ([0] unused)
    virtual QStringList expressions() const = 0;        // the formulas of the user expressions
    // ED_analysis_hot1 … hot3 and ed_analysis_frq of the number-analysis tab, as typed.
    virtual std::array<QString, 3> hotColdTexts() const = 0;
    virtual QString frequencyPeriodText() const = 0;
    // The main window's one busy state: a run or an open batch window holds it; the bet-list
    // commands, the draw imports and closing wait meanwhile.
    virtual BusyState& busyState() = 0;
    // The writer of "temp/Killed.txt" after each run (FilterRun.h), one for the main window.
    virtual KilledFileWriter& killedFile() = 0;

    // ---- controls outside the subsystem ----
    virtual void showCastList() = 0;                    // ShowCastList
    // While a run works the main window takes no input (false), then it does again (true); a box
    // shown meanwhile stays usable.
    virtual void setMainInputEnabled(bool on) = 0;
    virtual void disableFilterButton() = 0;             // Btn_Filter (empty list)
    virtual void disableListCommands() = 0;             // Btn_Filter, Btn_Shrin, Menu_CastListCopy, PopM_ListCopy
    virtual void enableUndoButton() = 0;                // Btn_UndoFilter
};
