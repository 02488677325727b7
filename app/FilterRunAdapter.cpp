#include "app/FilterRunAdapter.h"

#include "app/AnalysisAdapter.h"
#include "app/BetsAdapter.h"
#include "bets/CastListPanel.h"
#include "filter/BatchFilterFrm.h"
#include "filter/ConditionCheckFrm.h"
#include "filter/ConditionFile.h"
#include "filter/FilterRun.h"
#include "filter/FilterTab.h"
#include "filter/RollBackFrm.h"
#include "filter/SchemeStore.h"
#include "platform/AppError.h"
#include "platform/BusyGuard.h"
#include "platform/Dialogs.h"

#include <QAction>
#include <QPushButton>

FilterRunAdapter::FilterRunAdapter(MainShell& shell, FilterTab& tab, QObject* parent)
    : QObject(parent), ShellForward<FilterRunHost>(shell)
{
    connect(&tab, &FilterTab::filterRequested, this, [this] {
        if (!busyState().busy())
            guarded([this] { Btn_FilterClick(); });
    });
    connect(&tab, &FilterTab::undoFilterRequested, this, [this] {
        if (!busyState().busy())
            guarded([this] { m_rollBack = Btn_UndoFilterClick(*this); });
    });
    connect(&tab, &FilterTab::filterCheckRequested, this, [this] { guarded([this] { m_check = Btn_filterChkClick(*this); }); });
}

void FilterRunAdapter::Btn_FilterClick()
{
    RunFilter(*this, showNotice, m_options);
}

TComAreaFilterFrm* FilterRunAdapter::openBatchFilter()
{
    m_batch = PopM_ComAreaClick(*this);
    return m_batch;
}

// ---- FilterRunHost ---------------------------------------------------------------------------

CastItems& FilterRunAdapter::castItems() { return shell_.castItems(); }
CastHistories& FilterRunAdapter::castHistories() { return shell_.castHistories(); }
FilterModel& FilterRunAdapter::filterModel() { return shell_.filterModel(); }
QString FilterRunAdapter::conditionText() const { return FilterConditionText(shell_.filterModel()); }
QStringList FilterRunAdapter::issues() const { return shell_.issues(); }
const ComAreaFilterList& FilterRunAdapter::zoneSchemes() const { return shell_.schemes().ComAreaFilters; }
const HLTFilterList& FilterRunAdapter::matrixSchemes() const { return shell_.schemes().HLTFilters; }
QStringList FilterRunAdapter::expressions() const { return shell_.schemes().Expressions; }
std::array<QString, 3> FilterRunAdapter::hotColdTexts() const { return shell_.analysis().hotColdTexts(); }
QString FilterRunAdapter::frequencyPeriodText() const { return shell_.analysis().frequencyPeriodText(); }
BusyState& FilterRunAdapter::busyState() { return shell_.busyState(); }
void FilterRunAdapter::showCastList() { shell_.bets().showCastList(); }
void FilterRunAdapter::setMainInputEnabled(bool on) { shell_.setInputEnabled(on); }
void FilterRunAdapter::disableFilterButton() { shell_.bets().setFilterEnabled(false); }

void FilterRunAdapter::disableListCommands()
{
    shell_.bets().castPanel()->setListCommandsEnabled(false);
}

void FilterRunAdapter::enableUndoButton() { shell_.bets().setUndoEnabled(true); }
