#pragma once
// The draw subsystem in the main window; implements DrawsHost. Owns the tab sheets 红球分布
// (TabS_Main2), 号码概率 (TabS_Main3), 号码伴随 (TabS_Main6) and the 蓝球分布 page of 捕蓝特区
// (TabS_Main8), each made when first shown (红球分布 at start when its saved column order is one
// that start-up checks); the draw-history buttons under TermList and the items of 开奖号码(&B)
// (添加, 修改, 删除, 导入, 导出, 在线更新); 软件升级 and 问题反馈 of 帮助(&H); the daily online check on Timer2
// with its PN_Web strip; and the report windows (TwebFrm, the newest kept). FormKeyDown: when the
// main window itself has the keyboard focus, Ctrl+C / Ctrl+S act on ESG_Follow.
// The main window calls the reload steps below in the order of its reload sequence.
#include "app/MainShell.h"
#include "draws/DrawsHost.h"
#include "draws/WebFrm.h"

#include <QObject>
#include <QPointer>
#include <array>

class BlueBallTab;
class CompanionTab;
class FillWhenShown;
class LazySheet;
class ProbabilityTab;
class QAction;
class QLabel;
class QMenu;
class QStatusBar;
class QTimer;
class QToolButton;
class RedDistributionTab;
class TDailyImport;

class DrawsAdapter : public QObject, public ShellForward<DrawsHost> {
    Q_OBJECT
public:
    // The main window's parts the subsystem fills: redSheet, rateSheet, followSheet, blueSheet:
    // TabS_Main2, TabS_Main3, TabS_Main6, TabS_Main8; ballButtons: PN_BallButtons, under TermList;
    // ballsMenu: 开奖号码(&B); helpMenu: 帮助(&H); statusBar: PN_Web goes to its right; timer2: the
    // one-shot daily check.
    DrawsAdapter(MainShell& shell, QWidget* redSheet, QWidget* rateSheet, QWidget* followSheet, QWidget* blueSheet,
                 QWidget* ballButtons, QMenu* ballsMenu, QMenu* helpMenu, QStatusBar* statusBar, QTimer* timer2,
                 QObject* parent);

    // Null until their sheet is first shown.
    RedDistributionTab* red() const { return m_red; }
    ProbabilityTab* rate() const { return m_rate; }
    CompanionTab* follow() const { return m_follow; }
    BlueBallTab* blue() const { return m_blue; }
    TDailyImport* dailyImport() const { return m_daily; }

    // ---- steps of the main window's reload sequence ----
    // The red and blue distribution grids (each now when in sight, else when next shown), then
    // the pads' selection in their pick rows.
    void reloadGrids();
    // Marks the pads' selection in the pick rows of both distribution grids.
    void markPickRows();
    // The issue-range boxes of the tabs made so far (号码概率, 号码伴随, 捕蓝特区), which show the
    // main window's one issue list: both ends on its first issue.
    void rangeToFirstIssue();
    // 号码伴随 over the whole list; 捕蓝特区 over the last 16 issues; 号码概率 over the whole list.
    // Each tab counts when it is in sight; a tab not made yet takes its range when it is made.
    void resetFollowRange();
    void resetBlueRange();
    void resetRateRange();

    // The zone schemes changed: CB_redfb_Selfarea lists their names.
    void zoneSchemesChanged();
    // A new report window owned by the main window, shown; the newest one is kept.
    TwebFrm* showReport(const QString& caption, const QString& html);

    // ---- DrawsHost ----
    MainSettings& settings() override;
    DrawDatabase& drawDatabase() override;
    QStringList issues() const override;
    QStringList selectedIssues() const override;
    QString url(int index) const override;
    BusyState& busyState() override;
    std::optional<QStringList> zoneSchemeZones(int index) const override;
    bool redPicked(int n) const override;
    bool bluePicked(int b) const override;
    void pickRed(int n, bool selected) override;
    void pickBlue(int b, bool selected) override;
    void showOmissionDetail(bool red, int number) override;
    void LoadBallsFromDB() override;
    void terminateProgram() override;
    void endProgram() override;
    void showPageStrip(bool shown) override;

signals:
    // 捕蓝特区 was made (its pages 蓝球图表 and 分析数据 belong to the charts).
    void blueTabMade(BlueBallTab* tab);
    // A double click on a distribution grid: the omission history of the ball.
    void omissionDetailRequested(bool red, int number);

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void buildTabs(QWidget* redSheet, QWidget* rateSheet, QWidget* followSheet, QWidget* blueSheet);
    void buildRed(QWidget* sheet);
    void buildRate(QWidget* sheet);
    void buildFollow(QWidget* sheet);
    void buildBlue(QWidget* sheet);
    void buildHistoryCommands(QWidget* ballButtons, QMenu* ballsMenu, QMenu* helpMenu, QStatusBar* statusBar, QTimer* timer2);

    RedDistributionTab* m_red = nullptr;
    ProbabilityTab* m_rate = nullptr;
    CompanionTab* m_follow = nullptr;
    BlueBallTab* m_blue = nullptr;
    LazySheet* m_redSheet = nullptr;      // made at start for a column order to check
    LazySheet* m_followSheet = nullptr;   // made for the window's keys (FormKeyDown)
    FillWhenShown* m_rateFill = nullptr;     // the reload's counts of 号码概率, when in sight
    FillWhenShown* m_followFill = nullptr;   // the reload's counts of 号码伴随, when in sight
    TDailyImport* m_daily = nullptr;
    QPointer<TwebFrm> m_report;

    // The draw-history commands.
    QToolButton *Btn_Insert = nullptr, *Btn_Re = nullptr, *Btn_Del = nullptr, *BitBtn1 = nullptr, *BitBtn2 = nullptr,
                *Btn_OnLine = nullptr;
    QAction *Menu_BallsInsert = nullptr, *Menu_BallsModify = nullptr, *Menu_BallsDelete = nullptr,
            *Menu_BallsImport = nullptr, *Menu_BallsExport = nullptr, *Menu_BallsOnline = nullptr,
            *Menu_SoftUpdate = nullptr, *Menu_GuestBook = nullptr;
    QLabel* PN_Web = nullptr;   // the strip of the daily check, right in the status bar
};
