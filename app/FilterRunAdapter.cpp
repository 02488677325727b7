/*
 * Starts the filter run, the roll-back, the condition check and the batch window, and serves as
 * the host through which they reach the main window's bets, conditions and schemes. The click
 * methods hand *this to functions of the filter subsystem, which call back into the overrides
 * below. Data is fetched from the shell at each call, while changes to the bet list's view and the
 * buttons go out as signals.
 */
#include "app/FilterRunAdapter.h"

#include "draws/Settings.h"
#include "filter/BatchFilterFrm.h"
#include "filter/ConditionCheckFrm.h"
#include "filter/ConditionFile.h"
#include "filter/FilterRun.h"
#include "filter/RollBackFrm.h"
#include "filter/SchemeStore.h"
#include "platform/AppError.h"
#include "platform/BusyGuard.h"
#include "platform/Dialogs.h"

#include <QAction>
#include <QPushButton>

FilterRunAdapter::FilterRunAdapter(MainShell& shell, QObject* parent) : QObject(parent), ShellForward<FilterRunHost>(shell) {}

void FilterRunAdapter::filterClicked()
{
    // A click during long work is dropped, not queued.
    if (!busyState().busy())
        guarded([this] { Btn_FilterClick(); });
}

void FilterRunAdapter::undoFilterClicked()
{
    if (!busyState().busy())
        guarded([this] { Btn_UndoFilterClick(*this); });
}

void FilterRunAdapter::filterCheckClicked()
{
    guarded([this] { Btn_filterChkClick(*this); });
}

void FilterRunAdapter::Btn_FilterClick()
{
    // Uses the options last stored by setRunOptions. The busy check is in filterClicked(), so a
    // direct caller has to make its own.
    RunFilter(*this, showNotice, m_options);
}

TComAreaFilterFrm* FilterRunAdapter::openBatchFilter()
{
    // The result is stored even when it is null, so after a call on an empty bet list
    // batchWindow() returns null too.
    m_batch = PopM_ComAreaClick(*this);
    return m_batch;
}

// ---- FilterRunHost ---------------------------------------------------------------------------

CastItems& FilterRunAdapter::castItems() { return shell_.castItems(); }
CastHistories& FilterRunAdapter::castHistories() { return shell_.castHistories(); }
FilterModel& FilterRunAdapter::filterModel() { return shell_.filterModel(); }
// The text is made from the model at each call, so it follows later edits of the conditions.
QString FilterRunAdapter::conditionText() const { return FilterConditionText(shell_.filterModel()); }
QStringList FilterRunAdapter::issues() const { return shell_.issues(); }
const ComAreaFilterList& FilterRunAdapter::zoneSchemes() const { return shell_.schemes().ComAreaFilters; }
const HLTFilterList& FilterRunAdapter::matrixSchemes() const { return shell_.schemes().HLTFilters; }
QStringList FilterRunAdapter::expressions() const { return shell_.schemes().Expressions; }
// The number-analysis tab's edits, which the settings follow as they are typed.
std::array<QString, 3> FilterRunAdapter::hotColdTexts() const
{
    // The order is fixed: index 0 is hot1, 1 is hot2 and 2 is hot3.
    const MainSettings& s = shell_.settings();
    return {s.hot1, s.hot2, s.hot3};
}

QString FilterRunAdapter::frequencyPeriodText() const { return shell_.settings().frqIssues; }
BusyState& FilterRunAdapter::busyState() { return shell_.busyState(); }
void FilterRunAdapter::showCastList() { emit castListChanged(); }
void FilterRunAdapter::setMainInputEnabled(bool on) { shell_.setInputEnabled(on); }
void FilterRunAdapter::disableFilterButton() { emit filterButtonDisabled(); }
void FilterRunAdapter::disableListCommands() { emit listCommandsDisabled(); }
void FilterRunAdapter::enableUndoButton() { emit undoButtonEnabled(); }
