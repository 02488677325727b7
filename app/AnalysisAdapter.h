#pragma once
// The number-analysis subsystem in the main window; implements AnalysisHost. Owns the tab sheet
// 号码分析 (TabS_Main5), made when it is first shown: its issue-range bar (CB_Analysis_Start,
// CB_Analysis_end and the range labels Label38 … Label40) and below it the number-analysis tab,
// whose grid is built when the sheet is in sight. Keeps the tab's hot/cold and frequency edits in
// the window's settings, fills its scheme and expression boxes from the user's schemes, and opens
// the detail window of its drill-down.
#include "analysis/AnalysisGrid.h"
#include "analysis/AnalysisHost.h"
#include "app/MainShell.h"

#include <QObject>
#include <array>
#include <vector>

class FillWhenShown;
class NumberAnalysisTab;
class QAbstractItemModel;
class QComboBox;
class QVBoxLayout;

class AnalysisAdapter : public QObject, public ShellForward<AnalysisHost> {
    Q_OBJECT
public:
    // sheet: TabS_Main5; numberLists: what the number-list menus of its list edits read.
    AnalysisAdapter(MainShell& shell, QWidget* sheet, const NumberListSource& numberLists, QObject* parent);

    // Null until the sheet is first shown.
    NumberAnalysisTab* tab() const { return m_tab; }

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
    // Enter in a digits edit of the filter tab: the frequency groups computed again
    // (ck_Analysis_frqClick), when the grid is built.
    void recomputeFrequency();

    // ---- AnalysisHost ----
    void openExpressionManager() override;
    void openZoneSchemeManager() override;
    void openMatrixSchemeManager() override;
    void zoneSchemeChosen(int item) override;
    void matrixSchemeChosen(int item) override;
    void openMatrixView(int scheme) override;
    const NumberListSource& numberLists() const override;
    void ESG_DetailDblClick(const GridModel& grid, int col, int row) override;

signals:
    // The "设置..." links and a scheme group ticked with no scheme of its kind: the manager of
    // the zone schemes, the matrix schemes or the expressions.
    void zoneManagerRequested();
    void matrixManagerRequested();
    void expressionManagerRequested();
    // The matrix distribution view over the draws for matrix scheme `scheme` (1-based).
    void matrixViewRequested(int scheme);

private:
    void buildSheet(QWidget* sheet);
    QWidget* buildRangeBar();
    void keepEditsInSettings();

    const NumberListSource& m_numberLists;
    QComboBox* m_start = nullptr;
    QComboBox* m_end = nullptr;
    NumberAnalysisTab* m_tab = nullptr;
    FillWhenShown* m_fill = nullptr;
    bool m_editsShown = false;
    std::vector<GroupId> m_groupsToTick;   // 使用 of a manager before the tab was made
};
