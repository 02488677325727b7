#pragma once
// The links subsystem in the main window; implements LinksHost. Owns the tab sheet 号码关联
// (TabS_Main7, made when first shown, searched and filled when in sight), the 下期统计 menu items (the shown draw's
// numbers, 综合, 智能选号), the clicks on the shown draw's ball pictures, 号码组自动分析 of
// 增强功能(&M) and the filter tab's 智能选号 (openAutoSelect), and the windows they open: every
// 智能统计 window opened since the last reload as a QPointer (a reload closes them), and at most one
// 号码组自动分析 window.
#include "app/MainShell.h"
#include "links/AutoAnalysisFrm.h"
#include "links/LinksHost.h"
#include "links/NextTermFrm.h"

#include <QObject>
#include <QPointer>
#include <array>
#include <vector>

class FillWhenShown;
class LazySheet;
class QAction;
class QLabel;
class QMenu;
class TLinkTab;

class LinksAdapter : public QObject, public ShellForward<LinksHost> {
    Q_OBJECT
public:
    // linkSheet: TabS_Main7; balls: the shown draw's pictures ([1..6] Rball, [7] BBall); ballItems:
    // their items of 下期统计 ([1..6] Menu_NextTermRed, [7] Menu_NextTermBlue); nextTermMenu:
    // 下期统计(&N); systemMenu: 增强功能(&M), 号码组自动分析 goes first; numberLists: what the
    // number-list menu of the tab's list edit reads.
    LinksAdapter(MainShell& shell, QWidget* linkSheet, const std::array<QLabel*, 8>& balls,
                 const std::array<QAction*, 8>& ballItems, QMenu* nextTermMenu, QMenu* systemMenu,
                 const NumberListSource& numberLists, QObject* parent);

    TLinkTab* linkTab() const { return m_linkTab; }   // null until its sheet is first shown
    // The 智能统计 windows opened since the last reload (null for those closed and freed); the
    // newest last.
    const std::vector<QPointer<TNextTermFrm>>& nextTermWindows() const { return m_nextTerms; }

    // 智能选号 (the menu item and the filter tab's button): the recommendation window.
    void openAutoSelect();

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

signals:
    // A report page for a new browser window of the main window.
    void reportRequested(const QString& caption, const QString& html);
    void expressionManagerRequested();

protected:
    // A click on a ball picture of the shown draw opens its statistics window.
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void buildNextTermItems(const std::array<QAction*, 8>& ballItems, QMenu* nextTermMenu);
    void openNextTermStat(int k);
    void openAutoAnalysis();

    void buildLinkTab(QWidget* sheet);

    const NumberListSource& m_numberLists;
    std::array<QLabel*, 8> m_balls{};

    TLinkTab* m_linkTab = nullptr;
    FillWhenShown* m_fill = nullptr;
    std::vector<QPointer<TNextTermFrm>> m_nextTerms;
    QPointer<TautoAnalysisFrm> m_autoAnalysis;
};
