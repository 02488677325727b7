#pragma once
// The filter run and its windows in the main window (subsystem 4); implements FilterRunHost.
// Runs 过滤 (the filter tab's Btn_Filter), and opens the roll-back window (撤销过滤操作), the
// condition-check windows (过滤条件验证) and the batch number-group filter window (批量过滤 of the
// bet list), keeping the newest batch window as a QPointer. It owns the writer of
// "temp/Killed.txt" that the runs of 过滤 and 批量过滤 share. While a run works, the main window's
// tabs and menus take no input; the window itself stays enabled, so a box shown meanwhile is
// usable. What a run changes outside the subsystem (the bet list's view, the filter tab's
// buttons, the list commands) it tells by the signals below.
#include "app/MainShell.h"
#include "filter/BatchFilterFrm.h"
#include "filter/FilterRun.h"
#include "filter/FilterRunHost.h"

#include <QObject>
#include <QPointer>

class FilterRunAdapter : public QObject, public ShellForward<FilterRunHost> {
    Q_OBJECT
public:
    FilterRunAdapter(MainShell& shell, QObject* parent);

    // Btn_FilterClick: the run over the bet list, with the options set here (a test's deadline or
    // pauses; none by default).
    void Btn_FilterClick();
    void setRunOptions(FilterRunOptions options) { m_options = std::move(options); }
    // The filter tab's 过滤, 撤销过滤操作 and 过滤条件验证: the run and the roll-back window wait
    // while long work runs; the check window opens at any time.
    void filterClicked();
    void undoFilterClicked();
    void filterCheckClicked();
    // PopM_ComAreaClick: a new batch window when the bet list is not empty (nullptr otherwise).
    TComAreaFilterFrm* openBatchFilter();
    TComAreaFilterFrm* batchWindow() const { return m_batch; }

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

signals:
    void castListChanged();          // ShowCastList
    void filterButtonDisabled();     // Btn_Filter (an empty list)
    void listCommandsDisabled();     // Btn_Filter, Btn_Shrin, Menu_CastListCopy, PopM_ListCopy
    void undoButtonEnabled();        // Btn_UndoFilter

private:
    KilledFileWriter m_killed;   // the file of the bets the last run removed
    FilterRunOptions m_options;
    QPointer<TComAreaFilterFrm> m_batch;
};
