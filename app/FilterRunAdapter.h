#pragma once
// The filter run and its windows in the main window (subsystem 4); implements FilterRunHost.
// Runs 过滤 (the filter tab's Btn_Filter), and opens the roll-back window (撤销过滤操作), the
// condition-check windows (过滤条件验证) and the batch number-group filter window (批量过滤 of the
// bet list), keeping the newest of each as a QPointer. It owns the writer of "temp/Killed.txt"
// that the runs of 过滤 and 批量过滤 share. While a run works, the main window's tabs
// and menus take no input; the window itself stays enabled, so a box shown meanwhile is usable.
#include "app/MainShell.h"
#include "filter/BatchFilterFrm.h"
#include "filter/ConditionCheckFrm.h"
#include "filter/FilterRun.h"
#include "filter/FilterRunHost.h"
#include "filter/RollBackFrm.h"

#include <QObject>
#include <QPointer>

class FilterTab;

class FilterRunAdapter : public QObject, public ShellForward<FilterRunHost> {
public:
    FilterRunAdapter(MainShell& shell, FilterTab& tab, QObject* parent);

    // Btn_FilterClick: the run over the bet list, with the options set here (a test's deadline or
    // pauses; none by default).
    void Btn_FilterClick();
    void setRunOptions(FilterRunOptions options) { m_options = std::move(options); }
    // PopM_ComAreaClick: a new batch window when the bet list is not empty (nullptr otherwise).
    TComAreaFilterFrm* openBatchFilter();
    TComAreaFilterFrm* batchWindow() const { return m_batch; }
    TunFilterFrm* rollBackWindow() const { return m_rollBack; }
    TFilterchkFrm* checkWindow() const { return m_check; }

    // ---- FilterRunHost ----
    CastItems& castItems() override;
    CastHistories& castHistories() override;
    FilterModel& filterModel() override;
    QString conditionText() const override;
    QStringList issues() const override;
    const ComAreaFilterList& zoneSchemes() const override;
    const HLTFilterList& matrixSchemes() const override;
    QStringList expressions() const override;
    std::array<QString, 3> hotColdTexts() const override;
    QString frequencyPeriodText() const override;
    BusyState& busyState() override;
    KilledFileWriter& killedFile() override { return m_killed; }
    void showCastList() override;
    void setMainInputEnabled(bool on) override;
    void disableFilterButton() override;
    void disableListCommands() override;
    void enableUndoButton() override;

private:
    KilledFileWriter m_killed;   // the file of the bets the last run removed
    FilterRunOptions m_options;
    QPointer<TComAreaFilterFrm> m_batch;
    QPointer<TunFilterFrm> m_rollBack;
    QPointer<TFilterchkFrm> m_check;
};
