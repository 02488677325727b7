#pragma once
// The number-analysis subsystem in the main window; implements AnalysisHost. Owns the tab sheet
// 号码分析 (TabS_Main5), made when it is first shown: its issue-range bar (CB_Analysis_Start,
// CB_Analysis_end and the range labels Label38 … Label40) and below it the number-analysis tab,
// whose grid is built when the sheet is in sight. Keeps the tab's hot/cold and frequency edits in
// the window's settings, fills its scheme and expression boxes from the user's schemes, and owns
// the detail window of its drill-down (the newest, as a QPointer).
#include "analysis/AnalysisGrid.h"
#include "analysis/AnalysisHost.h"
#include "app/MainShell.h"
#include "charts/DetailIntegerFrm.h"

#include <QObject>
#include <QPointer>
#include <array>
#include <vector>

class FillWhenShown;
class FilterTab;
class NumberAnalysisTab;
class QAbstractItemModel;
class QComboBox;
class QVBoxLayout;

class AnalysisAdapter : public QObject, public ShellForward<AnalysisHost> {
public:
    // sheet: TabS_Main5; filterTab: Enter in one of its digits edits recomputes the frequency groups.
    AnalysisAdapter(MainShell& shell, QWidget* sheet, FilterTab& filterTab, QObject* parent);

    // Null until the sheet is first shown.
    NumberAnalysisTab* tab() const { return m_tab; }
    TDetailIntegerFrm* detailWindow() const { return m_detail; }

    // Both range combos on the first issue (on none when the list is empty); nothing is rebuilt.
    void rangeToFirstIssue();

    // ---- steps of the main window's reload sequence ----
    // The whole issue list, then CB_Analysis_StartChange.
    void resetRange();
    // CB_Analysis_StartChange: the grid over the chosen range, now when in sight, else when next
    // shown. The first time, the tab's edits take their texts from the settings.
    void CB_Analysis_StartChange();
    // Label40Click: the range labels (start before the list: the first issue).
    void Label40Click(int tag);

    // ED_analysis_hot1 … hot3 and ed_analysis_frq, as typed (before the tab is made: the
    // settings they will show).
    std::array<QString, 3> hotColdTexts() const;
    QString frequencyPeriodText() const;

    // ---- the user's schemes (the filter subsystem tells) ----
    // The boxes CB_Analysis_ComArea, CB_Analysis_SelfHLT and CB_Analysis_Expression list the
    // user's schemes and expressions, with the one in use selected.
    void zoneSchemesChanged();
    void matrixSchemesChanged();
    void expressionsChanged();
    // A manager's 使用 / 用它分析: the group of that kind is ticked (when it is not) and built.
    void useSchemeGroup(GroupId id);

    // ---- AnalysisHost ----
    void openExpressionManager() override;
    void openZoneSchemeManager() override;
    void openMatrixSchemeManager() override;
    void zoneSchemeChosen(int item) override;
    void matrixSchemeChosen(int item) override;
    void openMatrixView(int scheme) override;
    const NumberListSource& numberLists() const override;
    void ESG_DetailDblClick(const GridModel& grid, int col, int row) override;

private:
    void buildSheet(QWidget* sheet);
    QWidget* buildRangeBar();
    void keepEditsInSettings();

    QComboBox* m_start = nullptr;
    QComboBox* m_end = nullptr;
    NumberAnalysisTab* m_tab = nullptr;
    FillWhenShown* m_fill = nullptr;
    bool m_editsShown = false;
    std::vector<GroupId> m_groupsToTick;   // 使用 of a manager before the tab was made
    QPointer<TDetailIntegerFrm> m_detail;
};
