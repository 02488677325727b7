#pragma once
// The main window (TMainFrm). It owns the shared state, privately: the draw tables and the issue
// list (built only by LoadBallsFromDB), the window's settings, the one busy state, the bet list
// and its undo histories, the filter tab's conditions and the user's schemes. It builds its frame
// (the eight tab sheets, the first tab's header, issue list and pads, the menus and the status
// bar) and composes the subsystems through one adapter each (app/*Adapter), handing them this
// state through MainShell. LoadBallsFromDB is the one reload sequence: the adapters' reload
// steps in their order, then drawsReloaded.
#include "app/MainShell.h"
#include "bets/CastHistory.h"
#include "bets/CastItems.h"
#include "draws/DrawStore.h"
#include "draws/DrawTables.h"
#include "draws/Settings.h"
#include "filter/FilterModel.h"
#include "filter/SchemeStore.h"
#include "platform/BusyGuard.h"
#include "platform/FileDialogState.h"

#include <QMainWindow>
#include <QStringList>
#include <QTimer>
#include <array>
#include <memory>
#include <optional>
#include <vector>

class QAction;
class QLabel;
class QListView;
class QMenu;
class QPushButton;
class QStringListModel;
class QTabWidget;
class PageControl;
class AnalysisAdapter;
class BetsAdapter;
class ChartsAdapter;
class DrawsAdapter;
class FilterAdapter;
class FilterRunAdapter;
class LinksAdapter;

class TMainFrm : public QMainWindow, public MainShell {
    Q_OBJECT
public:
    // appDir: the program folder (the folder of the running executable in the program).
    explicit TMainFrm(const QString& appDir, QWidget* parent = nullptr);
    ~TMainFrm() override;

    // Runs the start-up in its fixed order. Returns false when the program must end
    // (missing or empty draw database, broken pictures); a message has been shown then.
    bool FormCreate();
    void FormShow();
    bool terminated() const { return m_terminated; }
    void endProgram() override;
    void terminate() override;
    // A second start asked this instance to come to the front.
    void BringToFront();

    // The main caption: product name, " - " and the site name.
    static QString MainCaption();

    // ---- the frame ----
    QString statusText() const;                                   // first panel of StatusBar1
    QTimer& dailyCheckTimer() { return m_timer2; }                // Timer2

    // ---- MainShell ----
    void setStatus(const QString& text) override { SetStatusText(text); }
    QWidget* mainWindow() const override { return const_cast<TMainFrm*>(this); }
    QString appDir() const override { return m_appDir; }
    const DrawTables& drawTables() const override { return m_tables; }
    bool startingUp() const override { return m_startingUp == 1; }
    FileDialogState& fileDialogState() override { return m_fileDialogs; }
    MainSettings& settings() override { return m_settings; }
    BusyState& busyState() override { return m_busy; }
    DrawDatabase& drawDatabase() override { return m_db; }
    const QStringList& issues() const override { return m_issues; }
    QStringList selectedIssues() const override;
    QAbstractItemModel* issueModel() const override;
    void LoadBallsFromDB() override;
    TPadsPanel& pads() override { return *m_pads; }
    std::array<int, 8> shownDraw() const override { return m_shownDraw; }
    int shownTerm() const override { return m_shownTerm; }
    int selectedTermIndex() const override;
    CastItems& castItems() override { return m_castItems; }
    CastHistories& castHistories() override { return m_histories; }
    FilterModel& filterModel() override { return m_filterModel; }
    SchemeStore& schemes() override { return *m_schemes; }
    void setInputEnabled(bool on) override;

    // ---- the subsystems, as composed ----
    DrawsAdapter& draws() { return *m_drawsAdapter; }
    BetsAdapter& bets() { return *m_betsAdapter; }
    FilterAdapter& filter() { return *m_filterAdapter; }
    FilterRunAdapter& filterRun() { return *m_filterRunAdapter; }
    ChartsAdapter& charts() { return *m_chartsAdapter; }
    AnalysisAdapter& analysis() { return *m_analysisAdapter; }
    LinksAdapter& links() { return *m_linksAdapter; }

signals:
    // The draw tables were reloaded and every tab has taken them.
    void drawsReloaded();

protected:
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void buildControls();
    void buildMenus();
    void composeSubsystems();
    void connectSubsystems();
    void layoutForScreen();
    void maximize(const QSize& screen);
    bool CreateSteps();
    void ClearShownDraw();

    // ---- handlers ----
    void FillTermRanges();
    void TermListDblClick();
    void Btn_UpdateClick();
    void SetStatusText(const QString& text);
    void FormResize();
    void Timer1Timer();
    // Answers the close question; true when the window may close.
    bool FormCloseQuery();
    void FormClose();
    void N30Click();
    void Menu_HelpHomeClick();
    void Menu_HelpHelpClick();
    void Menu_OnlineClick();
    void N12Click();
    void Menu_HelpAboutClick();

    // ---- shared state ----
    QString m_appDir;                          // AppDir, ends with "/"
    int m_startingUp = 0;                      // StartingUp
    DrawDatabase m_db;                         // DB/ball.mdb
    DrawLoadAhead m_drawsAhead;                // the history read while the window is set up, for the first load
    std::optional<DrawLoad> m_firstLoad;       // what the read ahead gave, until the first load takes it
    QHash<QString, QImage> m_picturesAhead;    // the last draw's ball pictures, read ahead for the first load
    DrawTables m_tables;                       // Balls, BallYL, EndYL
    QStringList m_issues;                      // the issue texts of TermList and the range combos
    QStringListModel* m_issueModel = nullptr;  // the items of every issue-range combo (one list for all)
    MainSettings m_settings;                   // the one copy of the settings: read at start, written at close
    BusyState m_busy;                          // closing, the list commands and the imports wait while busy
    FileDialogState m_fileDialogs;             // OpenDialog1 / SaveDialog1: one folder, the open dialog's filters
    std::array<int, 8> m_shownDraw{};          // ShownDraw [1..7]
    int m_shownTerm = 0;                       // ShownTerm
    CastItems m_castItems;                     // CastItems, the bet list
    CastHistories m_histories;                 // CastHistory / ConditionHistory
    FilterModel m_filterModel;                 // the filter tab's conditions
    std::unique_ptr<SchemeStore> m_schemes;    // ComAreaFilters, HLTFilters, ExpressionNames/Expressions
    bool m_terminated = false;
    bool m_closedOnce = false;
    bool m_endAtOnce = false;                  // endProgram: closing asks no question

    // ---- the frame ----
    PageControl* m_pages = nullptr;            // PageCtr_Main
    std::array<QWidget*, 9> m_sheets{};        // TabS_Main1 .. TabS_Main8
    QListView* m_termList = nullptr;           // TermList
    QStringListModel* m_termItems = nullptr;   // its rows: the issue texts
    QPushButton* m_btnUpdate = nullptr;        // Btn_Update
    QWidget* m_ballButtons = nullptr;          // PN_BallButtons: the draw-history buttons under TermList
    QLabel* m_termNo = nullptr;                // LB_termNo
    std::array<QLabel*, 8> m_balls{};          // Rball[1..6], BBall [7]
    TPadsPanel* m_pads = nullptr;              // the number pads and selection
    QWidget* m_listPanel = nullptr;            // Panel16: the bet-list panel
    QWidget* m_filterPanel = nullptr;          // PN_Filter: the filter tab
    QLabel* m_status = nullptr;                // StatusPanel0, first panel of StatusBar1
    std::array<QAction*, 8> m_nextTermItems{}; // Menu_NextTermRed[1..6], Menu_NextTermBlue [7]
    QMenu *m_menuSystem = nullptr, *m_menuBalls = nullptr, *m_menuCastList = nullptr, *m_menuAnalysis = nullptr,
          *m_menuNextTerm = nullptr, *m_menuHelp = nullptr;   // Menu_System … Menu_Help
    QTimer m_timer1, m_timer2;                 // Timer1 (working set), Timer2 (the daily check)

    // ---- the subsystems ----
    FilterAdapter* m_filterAdapter = nullptr;
    BetsAdapter* m_betsAdapter = nullptr;
    FilterRunAdapter* m_filterRunAdapter = nullptr;
    DrawsAdapter* m_drawsAdapter = nullptr;
    AnalysisAdapter* m_analysisAdapter = nullptr;
    ChartsAdapter* m_chartsAdapter = nullptr;
    LinksAdapter* m_linksAdapter = nullptr;
};
