#pragma once
// The filter conditions and the user's schemes in the main window (subsystem 3); implements
// FilterHost. Owns the filter tab (FilterTab in PN_Filter) bound to the main window's FilterModel,
// the lists of the number-list menu PM_1 (the filter tab's number-group edits and the pads' red
// memo), the items of 增强功能(&M) that open the three managers, the manager windows (the newest
// one as a QPointer) and the matrix distribution views (all window-modal). What the
// managers change the scheme store announces; a manager's 使用 is told by the signals below.
#include "app/MainShell.h"
#include "filter/FilterHost.h"
#include "filter/NumberListMenu.h"

#include <QObject>
#include <QPointer>

class FilterTab;
class QMenu;

class FilterAdapter : public QObject, public ShellForward<FilterHost> {
    Q_OBJECT
public:
    // filterPanel: PN_Filter, which the filter tab fills; systemMenu: 增强功能(&M), the managers go
    // above its first item.
    FilterAdapter(MainShell& shell, QWidget* filterPanel, QMenu* systemMenu, QObject* parent);

    FilterTab* tab() const { return m_tab; }
    // Start-up: the expressions, the matrix schemes and the zone schemes, then the group submenus
    // of PM_1 built from them.
    void loadSchemes();

    // The managers (LB_Analysis_ComAreaSetClick, LB_Analysis_HLTSetClick,
    // LB_Analysis_ExpressionSetClick): each opens a new one over the main window.
    QWidget* openZoneSchemeManager();
    QWidget* openMatrixSchemeManager();
    QWidget* openExpressionManager();
    QWidget* manager() const { return m_manager; }   // the newest manager window

    // ---- FilterHost ----
    void useZoneSchemeForAnalysis() override;
    void useMatrixSchemeForAnalysis() override;
    void useExpressionForAnalysis() override;
    void openMatrixView(int scheme, bool betListMode, QWidget* owner) override;
    const HLTFilterList& matrixSchemes() const override;
    QStringList issues() const override;
    const CastItems& castItems() const override;
    bool redPicked(int n) const override;
    void setRedPicks(const std::array<bool, 34>& picked) override;
    const NumberListSource& numberLists() const override { return m_numberLists; }

signals:
    // A manager's 使用 / 用它分析: the scheme or expression in use is to be analysed.
    void zoneSchemeUsed();
    void matrixSchemeUsed();
    void expressionUsed();

private:
    void buildNumberLists();
    void buildManagerItems(QMenu* systemMenu);

    FilterTab* m_tab = nullptr;
    NumberListSource m_numberLists;
    QPointer<QWidget> m_manager;
};
