#pragma once
// The links subsystem in the main window; implements LinksHost. Owns the tab sheet 号码关联
// (TabS_Main7, made when first shown, searched and filled when in sight), the 下期统计 menu items (the shown draw's
// numbers, 综合, 智能选号), the clicks on the shown draw's ball pictures, 号码组自动分析 of
// 增强功能(&M) and the filter tab's 智能选号, and the windows they open as QPointers: every
// 智能统计 window opened since the last reload (a reload closes them), the newest of the others,
// at most one 号码组自动分析 window.
#include "app/MainShell.h"
#include "links/AutoAnalysisFrm.h"
#include "links/AutoSelectFrm.h"
#include "links/LinksHost.h"
#include "links/NextTermFrm.h"

#include <QObject>
#include <QPointer>
#include <array>
#include <vector>

class FillWhenShown;
class FilterTab;
class LazySheet;
class QAction;
class QLabel;
class QMenu;
class TLinkTab;

class LinksAdapter : public QObject, public ShellForward<LinksHost> {
public:
    // linkSheet: TabS_Main7; balls: the shown draw's pictures ([1..6] Rball, [7] BBall); ballItems:
    // their items of 下期统计 ([1..6] Menu_NextTermRed, [7] Menu_NextTermBlue); nextTermMenu:
    // 下期统计(&N); systemMenu: 增强功能(&M), 号码组自动分析 goes first; filterTab: its 智能选号.
    LinksAdapter(MainShell& shell, QWidget* linkSheet, const std::array<QLabel*, 8>& balls,
                 const std::array<QAction*, 8>& ballItems, QMenu* nextTermMenu, QMenu* systemMenu, FilterTab& filterTab,
                 QObject* parent);

    TLinkTab* linkTab() const { return m_linkTab; }   // null until its sheet is first shown
    // The 智能统计 windows opened since the last reload (null for those closed and freed); the
    // newest last.
    const std::vector<QPointer<TNextTermFrm>>& nextTermWindows() const { return m_nextTerms; }
    TshowNextTermFrm* integratedWindow() const { return m_integrated; }
    TautoFrm* autoSelectWindow() const { return m_autoSelect; }
    TautoAnalysisFrm* autoAnalysisWindow() const { return m_autoAnalysis; }

    // ---- step of the main window's reload sequence ----
    // InitLinkGrid and CB_LinkBall1Click: the tab searched again, now when in sight, else when next shown.
    void CB_LinkBall1Click();
    // An open 智能统计 window closes: its counts belong to the draws it was opened on.
    void closeNextTermWindows();
    // The expressions changed: the tab's expression boxes list them.
    void expressionsChanged();

    // ---- LinksHost ----
    std::array<int, 8> shownDraw() const override;
    int shownTerm() const override;
    int selectedTermIndex() const override;
    QStringList expressionNames() const override;
    QStringList expressions() const override;
    QString settingsPath() const override;
    void showHtml(const QString& caption, const QString& html) override;
    bool redPicked(int n) const override;
    bool bluePicked(int b) const override;
    void setRedPicks(const std::array<bool, 34>& picked) override;
    void setBluePicks(const std::array<bool, 17>& picked) override;
    void openExpressionManager() override;
    const NumberListSource& numberLists() const override;

protected:
    // A click on a ball picture of the shown draw opens its statistics window.
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void buildNextTermItems(const std::array<QAction*, 8>& ballItems, QMenu* nextTermMenu);
    void openNextTermStat(int k);
    void openAutoSelect();
    void openAutoAnalysis();

    std::array<QLabel*, 8> m_balls{};
    void buildLinkTab(QWidget* sheet);

    TLinkTab* m_linkTab = nullptr;
    FillWhenShown* m_fill = nullptr;
    std::vector<QPointer<TNextTermFrm>> m_nextTerms;
    QPointer<TshowNextTermFrm> m_integrated;
    QPointer<TautoFrm> m_autoSelect;
    QPointer<TautoAnalysisFrm> m_autoAnalysis;
};
