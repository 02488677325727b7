/*
 * Joins the filter tab, the three scheme managers and the number-list menu to the state held by
 * the main window's shell. The constructor fills m_numberLists, builds the tab with this object as
 * its host, attaches the tab to the scheme store and adds the manager items to the menu;
 * loadSchemes() later supplies the menu's groups. Host queries are answered from the shell at each
 * call, so no copy of the issues, bets or schemes is kept here. A manager's request to analyse a
 * scheme or expression leaves as a signal.
 */
#include "app/FilterAdapter.h"

#include "bets/PadsPanel.h"
#include "draws/Settings.h"
#include "filter/ConditionFile.h"
#include "filter/FilterModel.h"
#include "filter/FilterTab.h"
#include "filter/SchemeActions.h"
#include "filter/SchemeStore.h"
#include "filter/ShowHLTFrm.h"
#include "platform/AppError.h"

#include <QAction>
#include <QMenu>
#include <QVBoxLayout>

FilterAdapter::FilterAdapter(MainShell& shell, QWidget* filterPanel, QMenu* systemMenu, QObject* parent)
    : QObject(parent), ShellForward<FilterHost>(shell)
{
    // Comes before the tab is made: the tab receives *this as its host, and numberLists() hands
    // out m_numberLists by reference.
    buildNumberLists();
    auto* lay = new QVBoxLayout(filterPanel);
    lay->setContentsMargins(0, 0, 0, 0);
    m_tab = new FilterTab(shell_.filterModel(), *this, filterPanel);
    lay->addWidget(m_tab);
    connect(m_tab, &FilterTab::statusText, this, [this](const QString& t) { setStatus(t); });
    // 投注 and 过滤 wait for a selection and a bet list.
    m_tab->setCastEnabled(false);
    m_tab->setFilterEnabled(false);
    m_tab->setUndoFilterEnabled(false);

    SchemeStore& store = shell_.schemes();
    // The callback holds the tab's plain pointer, so the store may call it only while the tab
    // exists.
    store.attachFilterTab(shell_.filterModel(),
                          [tab = m_tab](bool noComArea, bool noHLT) { tab->setSchemeNotes(noComArea, noHLT); });
    ConnectSchemeActions(*m_tab, *this);
    // The 增强过滤 links open the managers.
    connect(m_tab, &FilterTab::zoneManagerRequested, this, [this] { guarded([this] { openZoneSchemeManager(); }); });
    connect(m_tab, &FilterTab::matrixManagerRequested, this, [this] { guarded([this] { openMatrixSchemeManager(); }); });
    buildManagerItems(systemMenu);
}

void FilterAdapter::buildNumberLists()
{
    // PM_1 reads the draw tables and the settings at each click; the group submenus are built once
    // the schemes are loaded (loadSchemes).
    MainShell* shell = &shell_;
    // The callbacks capture the shell and not this adapter, so they depend only on the shell
    // staying alive. Each reads the setting when called, which lets a changed hot1 or frqIssues
    // take effect without rebuilding the lists.
    m_numberLists.tables = [shell]() -> const DrawTables& { return shell->drawTables(); };
    m_numberLists.hot1 = [shell] { return shell->settings().hot1; };
    m_numberLists.hot2 = [shell] { return shell->settings().hot2; };
    m_numberLists.hot3 = [shell] { return shell->settings().hot3; };
    m_numberLists.frequencyIssues = [shell] { return shell->settings().frqIssues; };
    m_numberLists.status = [shell](const QString& t) { shell->setStatus(t); };
    // The same menu on the pads' red memo.
    TPadsPanel* pads = &shell_.pads();
    QObject::connect(pads, &TPadsPanel::redMemoMenuRequested, pads, [this, pads](const QPoint& at) {
        QMenu* menu = MakeNumberListMenu(
            m_numberLists, pads, [pads] { pads->copyRedMemo(); }, [pads] { pads->pasteRedMemo(); },
            [pads](const QString& list) { pads->setRedMemoText(list); }, false);
        // exec() returns once the menu has closed, so the menu can be released right after it. A
        // new menu is made for each request and therefore shows the groups m_numberLists holds at
        // that moment.
        menu->exec(at);
        menu->deleteLater();
    });
}

void FilterAdapter::buildManagerItems(QMenu* menu)
{
    // 增强功能(&M): the three managers, above 退出软件.
    QAction* before = menu->actions().isEmpty() ? nullptr : menu->actions().first();
    struct Item {
        const char* caption;
        QWidget* (FilterAdapter::*open)();
    };
    const Item items[] = {{"自定义区间管理", &FilterAdapter::openZoneSchemeManager},
                          {"行列图(矩阵)管理", &FilterAdapter::openMatrixSchemeManager},
                          {"自定义表达式管理", &FilterAdapter::openExpressionManager}};
    for (const Item& it : items) {
        auto* a = new QAction(QString::fromUtf8(it.caption), menu);
        // Copied out of the array because items is local to this function, while the lambda runs
        // on later clicks.
        auto open = it.open;
        connect(a, &QAction::triggered, this, [this, open] { guarded([&] { (this->*open)(); }); });
        menu->insertAction(before, a);
    }
    if (before)
        menu->insertSeparator(before);
}

void FilterAdapter::loadSchemes()
{
    SchemeStore& store = shell_.schemes();
    LoadUserSchemes(store);
    // Must follow LoadUserSchemes, since the submenus are built from the two lists it fills.
    m_numberLists.groups = BuildGroupMenus(store.ComAreaFilters, store.HLTFilters);
}

QWidget* FilterAdapter::openZoneSchemeManager()
{
    // The three openers share m_manager, so opening another manager replaces the pointer but does
    // not close the earlier window. As a QPointer it turns null when its window is destroyed.
    m_manager = LB_Analysis_ComAreaSetClick(shell_.schemes(), *this);
    return m_manager;
}

QWidget* FilterAdapter::openMatrixSchemeManager()
{
    m_manager = LB_Analysis_HLTSetClick(shell_.schemes(), *this);
    return m_manager;
}

QWidget* FilterAdapter::openExpressionManager()
{
    m_manager = LB_Analysis_ExpressionSetClick(shell_.schemes(), *this);
    return m_manager;
}

// ---- FilterHost ------------------------------------------------------------------------------

void FilterAdapter::useZoneSchemeForAnalysis() { emit zoneSchemeUsed(); }
void FilterAdapter::useMatrixSchemeForAnalysis() { emit matrixSchemeUsed(); }
void FilterAdapter::useExpressionForAnalysis() { emit expressionUsed(); }

void FilterAdapter::openMatrixView(int scheme, bool betListMode, QWidget* owner)
{
    // Without an owner the main window serves as one. The adapter keeps no pointer to the view.
    auto* w = new TShowHLTFrm(*this, scheme, betListMode, owner ? owner : mainWindow());
    w->showMaximized();
}

const HLTFilterList& FilterAdapter::matrixSchemes() const { return shell_.schemes().HLTFilters; }
QStringList FilterAdapter::issues() const { return shell_.issues(); }
const CastItems& FilterAdapter::castItems() const { return shell_.castItems(); }
bool FilterAdapter::redPicked(int n) const { return shell_.pads().Selection.redPicked(n); }

void FilterAdapter::setRedPicks(const std::array<bool, 34>& picked)
{
    // Index 0 of picked is unused; 1 to 33 are the ball numbers. Unpicked numbers are passed on as
    // false too, so picked describes the whole red selection: with only picked[7] set, SetRed(7,
    // true) is called and the other 32 calls pass false. The selection info is updated once, after
    // the last ball.
    TPadsPanel& pads = shell_.pads();
    for (int n = 1; n <= 33; ++n)
        pads.SetRed(n, picked[size_t(n)]);
    pads.UpdateSelectionInfo();
}
