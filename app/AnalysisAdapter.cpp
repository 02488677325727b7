/*
 * Makes the number-analysis sheet on demand and feeds it from the main window's state. Until
 * LazySheet runs buildSheet, m_tab is null, and the calls that need it return early, answer from
 * the settings or, for scheme groups, queue the id; buildSheet then pulls in everything at once.
 * After that a range change goes through CB_Analysis_StartChange to m_fill, whose callback hands
 * the two combo indexes to the tab. Text the user types flows back into the settings, and requests
 * for a manager or a view leave as signals.
 */
#include "app/AnalysisAdapter.h"

#include "analysis/DetailDrillDown.h"
#include "analysis/NumberAnalysisTab.h"
#include "app/LazySheet.h"
#include "draws/Settings.h"
#include "draws/TabWidgets.h"
#include "filter/SchemeStore.h"
#include "platform/AppError.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

AnalysisAdapter::AnalysisAdapter(MainShell& shell, QWidget* sheet, const NumberListSource& numberLists, QObject* parent)
    : QObject(parent), ShellForward<AnalysisHost>(shell), m_numberLists(numberLists)
{
    // The callback uses both the adapter and the sheet, so the adapter has to be alive when the
    // sheet is first shown.
    new LazySheet(sheet, [this, sheet] { buildSheet(sheet); });
}

void AnalysisAdapter::recomputeFrequency()
{
    // m_fill is made in the same buildSheet call as m_tab, so the null test on m_tab covers both
    // pointers.
    if (m_tab && !m_fill->stale())   // a grid still to be built computes its ticked groups then
        guarded([this] { m_tab->ck_Analysis_frqClick(); });
}

void AnalysisAdapter::buildSheet(QWidget* sheet)
{
    auto* lay = new QVBoxLayout(sheet);
    lay->setContentsMargins(0, 0, 0, 0);
    m_tab = new NumberAnalysisTab(shell_.drawTables(), *this, sheet);
    lay->addWidget(m_tab, 1);
    // buildRangeBar also sets m_start and m_end. The fill callback, the model loop and resetRange
    // all dereference them, so the bar has to be built first.
    m_tab->setRangeBar(buildRangeBar());
    keepEditsInSettings();
    // The grid is built when the tab is in sight: a range change or reload while it is not waits
    // until the tab is next shown.
    m_fill = new FillWhenShown(m_tab, [this] { m_tab->CB_Analysis_StartChange(m_start->currentIndex(), m_end->currentIndex()); });
    // What start-up and the reloads have given the tab so far: the user's schemes, the groups
    // their managers asked for, the issue list and its whole range.
    zoneSchemesChanged();
    matrixSchemesChanged();
    expressionsChanged();
    // The groups are only ticked here, not computed one by one: the refresh that resetRange asks
    // for at the end builds the ticked ones together.
    for (GroupId id : m_groupsToTick)
        m_tab->setGroupTicked(id, true);
    m_groupsToTick.clear();
    // Both combos share one model, so an index means the same issue in either of them.
    for (QComboBox* cb : {m_start, m_end})
        cb->setModel(shell_.issueModel());
    // Comes last because it shows the saved texts and asks for the grid; the schemes, ticks and
    // issue list must be in place by then.
    resetRange();
}

QWidget* AnalysisAdapter::buildRangeBar()
{
    // The range: 起始 and 结束 above the quick-range links.
    auto* bar = new QWidget;
    bar->setObjectName(QStringLiteral("PN_AnalysisRange"));
    auto* rows = new QVBoxLayout(bar);
    rows->setContentsMargins(2, 2, 2, 2);
    rows->setSpacing(2);
    auto* row = new QHBoxLayout;
    rows->addLayout(row);
    m_start = NewRangeCombo(bar);
    m_start->setObjectName(QStringLiteral("CB_Analysis_Start"));
    m_end = NewRangeCombo(bar);
    m_end->setObjectName(QStringLiteral("CB_Analysis_end"));
    row->addWidget(new QLabel(QStringLiteral("起始"), bar));
    row->addWidget(m_start);
    row->addWidget(new QLabel(QStringLiteral("结束"), bar));
    row->addWidget(m_end);
    row->addStretch(1);
    auto* links = new QHBoxLayout;
    links->setSpacing(8);
    rows->addLayout(links);
    AddRangeLabels(bar, links, {"Label38", "Label37", "Label34", "Label35", "Label36", "Label39", "Label40"},
                   [this](int tag) { Label40Click(tag); });
    links->addStretch(1);
    // QComboBox emits activated when the user picks an entry, not on setCurrentIndex. The reload
    // steps can therefore move both combos without starting a rebuild halfway.
    for (QComboBox* cb : {m_start, m_end})
        connect(cb, &QComboBox::activated, bar, [this](int) { guarded([this] { CB_Analysis_StartChange(); }); });
    return bar;
}

void AnalysisAdapter::keepEditsInSettings()
{
    // Shown when the draws are first loaded (after the settings file was read), kept in the
    // settings as the user edits them.
    connect(m_tab, &NumberAnalysisTab::hotColdTextEdited, this, [this](int which, const QString& t) {
        // which is the position of the edit, 0 to 2: 0 writes hot1 and 2 writes hot3. It is used
        // as an index unchecked, so the tab must stay within that range.
        MainSettings& s = shell_.settings();
        QString* const fields[] = {&s.hot1, &s.hot2, &s.hot3};
        *fields[which] = t;
    });
    connect(m_tab, &NumberAnalysisTab::frequencyPeriodTextEdited, this,
            [this](const QString& t) { shell_.settings().frqIssues = t; });
}

void AnalysisAdapter::rangeToFirstIssue()
{
    if (!m_tab)   // made with the tab, over the one issue list
        return;
    for (QComboBox* cb : {m_start, m_end})
        cb->setCurrentIndex(cb->count() > 0 ? 0 : -1);
}

void AnalysisAdapter::resetRange()
{
    if (!m_tab)
        return;
    // With 120 issues the range becomes indexes 0 to 119. With an empty list the combos are left
    // alone, but the refresh below still runs so that the grid follows the empty list.
    if (m_start->count() > 0) {
        m_start->setCurrentIndex(0);
        m_end->setCurrentIndex(m_end->count() - 1);
    }
    CB_Analysis_StartChange();
}

void AnalysisAdapter::CB_Analysis_StartChange()
{
    if (!m_tab)
        return;
    // The settings are copied into the edits once. From then on the edits lead and
    // keepEditsInSettings carries changes the other way. The copy comes before the refresh, since
    // a fill may run at once and needs the texts.
    if (!m_editsShown) {
        m_editsShown = true;
        const MainSettings& s = shell_.settings();
        m_tab->setHotColdTexts({s.hot1, s.hot2, s.hot3});
        m_tab->setFrequencyPeriodText(s.frqIssues);
    }
    m_fill->refresh();
}

void AnalysisAdapter::Label40Click(int tag)
{
    RangeLabelClick(drawTables(), m_start, m_end, tag, [this] { CB_Analysis_StartChange(); }, true);
}

std::array<QString, 3> AnalysisAdapter::hotColdTexts() const
{
    // resetRange copies these same settings into the edits while the sheet is built, so callers
    // see no jump in the answer when the tab appears.
    if (!m_tab) {
        const MainSettings& s = shell_.settings();
        return {s.hot1, s.hot2, s.hot3};
    }
    return m_tab->hotColdTexts();
}

QString AnalysisAdapter::frequencyPeriodText() const
{
    return m_tab ? m_tab->frequencyPeriodText() : shell_.settings().frqIssues;
}

// ---- the user's schemes ----------------------------------------------------------------------

void AnalysisAdapter::zoneSchemesChanged()
{
    if (!m_tab)
        return;
    const ComAreaFilterList& schemes = shell_.schemes().ComAreaFilters;
    std::vector<ZoneSchemeData> list;
    // Slot 0 of the store's list is not passed on, so scheme 1 lands at position 0 of the tab's
    // list.
    for (size_t i = 1; i < schemes.size(); ++i) {
        const ComAreaFilter& s = schemes[i];
        ZoneSchemeData z;
        z.name = s.Name;
        // Limits the copy to areas 1 to 10: a stored 12 becomes 10 and -1 becomes 0. It must
        // happen before the cast to size_t in the loop, where a negative count would turn into a
        // huge one.
        z.areaCount = std::clamp(s.AreaCount, 0, 10);
        for (size_t k = 1; k <= size_t(z.areaCount); ++k) {
            z.areaName[k] = s.AreaName[k];
            z.areaNos[k] = s.AreaNos[k];
        }
        list.push_back(z);
    }
    m_tab->setZoneSchemes(list, shell_.schemes().AnalysisComArea);
}

void AnalysisAdapter::matrixSchemesChanged()
{
    if (!m_tab)
        return;
    const HLTFilterList& schemes = shell_.schemes().HLTFilters;
    std::vector<MatrixSchemeData> list;
    // Skips slot 0 as the zone schemes do, but the row and column counts are handed over as
    // stored, without a clamp.
    for (size_t i = 1; i < schemes.size(); ++i) {
        const HLTFilter& s = schemes[i];
        MatrixSchemeData m;
        m.name = s.Name;
        m.colCount = s.ColCount;
        m.rowCount = s.RowCount;
        m.col = s.Col;
        m.row = s.Row;
        list.push_back(m);
    }
    m_tab->setMatrixSchemes(list, shell_.schemes().AnalysisSelfHLT);
}

void AnalysisAdapter::expressionsChanged()
{
    if (!m_tab)
        return;
    const SchemeStore& store = shell_.schemes();
    // ExpressionUsed counts from 1 while the tab takes a position from 0: 3 is passed as 2, and 0
    // as -1.
    m_tab->setExpressions(store.ExpressionNames, store.Expressions, store.ExpressionUsed - 1);
}

void AnalysisAdapter::useSchemeGroup(GroupId id)
{
    if (!m_tab) {   // ticked when the tab is made; its first showing builds it
        // An id queued twice does no harm: buildSheet just sets the same tick again.
        m_groupsToTick.push_back(id);
        return;
    }
    m_tab->setGroupTicked(id, true);
    if (!m_fill->stale())   // a grid still to be built builds its ticked groups then
        m_tab->groupClick(id);
}

// ---- AnalysisHost ----------------------------------------------------------------------------

void AnalysisAdapter::openExpressionManager() { emit expressionManagerRequested(); }
void AnalysisAdapter::openZoneSchemeManager() { emit zoneManagerRequested(); }
void AnalysisAdapter::openMatrixSchemeManager() { emit matrixManagerRequested(); }
// The choice is written to the scheme store, from which zoneSchemesChanged reads it back when it
// refills the box.
void AnalysisAdapter::zoneSchemeChosen(int item) { shell_.schemes().setAnalysisComArea(item); }
void AnalysisAdapter::matrixSchemeChosen(int item) { shell_.schemes().setAnalysisSelfHLT(item); }
void AnalysisAdapter::openMatrixView(int scheme) { emit matrixViewRequested(scheme); }
const NumberListSource& AnalysisAdapter::numberLists() const { return m_numberLists; }

void AnalysisAdapter::ESG_DetailDblClick(const GridModel& grid, int col, int row)
{
    // The file name is appended without a separator, so appDir() has to end in one.
    OpenDetailColumn(grid, col, row, drawTables(), appDir() + QStringLiteral("DrenloSet.ini"), mainWindow(),
                     [this](const QString& t) { setStatus(t); });
}
