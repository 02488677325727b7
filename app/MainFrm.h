#pragma once
// The main window: owns the shared state (draw tables, issue lists, settings fields) and
// composes the tab sheets. Tab sheets of the other folders plug into TabS_Main1..8.
#include "app/MainShell.h"
#include "draws/DrawStore.h"
#include "draws/DrawTables.h"
#include "draws/Settings.h"
#include "bets/CastHistory.h"
#include "bets/CastItems.h"
#include "filter/FilterModel.h"
#include "filter/SchemeStore.h"
#include "platform/BusyGuard.h"

#include <QMainWindow>
#include <QStringList>
#include <QStringListModel>
#include <QTimer>
#include <array>
#include <memory>

class QComboBox;
class QLabel;
class QListWidget;
class QMenu;
class QAction;
class QPushButton;
class QTabWidget;
class QFrame;
class TPadsPanel;
class FilterTab;
class SchemeStore;
class SchemeHost;
class NumberAnalysisTab;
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
    bool terminated() const { return Terminated; }
    // A second start asked this instance to come to the front.
    void BringToFront();

    // The main caption: product name, " - " and the site name.
    static QString MainCaption();

    // --- shared state --------------------------------------------------------------
    int StartingUp = 0;
    QString AppDir;                       // ends with "/"
    std::array<int, 8> ShownDraw{};       // [1..7]
    int ShownTerm = 0;
    std::array<int, 7> InputReds{};       // [1..6]
    int InputBlue = 0;
    DrawTables Draws;                     // Balls, BallYL, EndYL
    const std::vector<BallRow>& Balls() const { return Draws.Balls; }
    QStringList Issues;                   // the issue texts of TermList and the range combos
    QStringListModel* IssueModel = nullptr;   // the items of every issue-range combo (one list for all)
    QString SqlText;
    MainSettings Settings;                // the one copy of the window's settings: read at start, written at close


    // --- draw store ----------------------------------------------------------------
    QSqlQuery ExecMainSQL(const QString& text, const QVariantList& values = {});
    void LoadBallsFromDB();
    void FillTermRanges();
    void TermListDblClick();
    void Btn_UpdateClick();

    // --- hooks of the tabs built elsewhere (each does nothing until its tab lands) ----


    // --- controls ----------------------------------------------------------------
    QTabWidget* PageCtr_Main = nullptr;
    std::array<QWidget*, 9> TabS_Main{};  // [1..8]
    QListWidget* TermList = nullptr;
    QPushButton* Btn_Update = nullptr;
    QWidget* PN_BallButtons = nullptr;    // under TermList: the draw history buttons (app/DrawsAdapter)
    QLabel* LB_termNo = nullptr;
    std::array<QLabel*, 7> Rball{};       // [1..6]
    QLabel* BBall = nullptr;
    TPadsPanel* Pads = nullptr;           // number pads and selection
    QWidget* Panel16 = nullptr;           // bet-list panel
    QWidget* PN_Filter = nullptr;         // filter panel
    FilterModel FilterState;              // the filter tab's conditions
    CastItems CastBets;                   // the bet list
    CastHistories Histories;              // CastHistory / ConditionHistory

    // The list commands (cast, reduction, filter) refuse to start while another runs.
    bool ListBusy() const;

    // --- MainShell ---------------------------------------------------------------
    void setStatus(const QString& text) override { SetStatusText(text); }
    QWidget* mainWindow() const override { return const_cast<TMainFrm*>(this); }
    QString appDir() const override { return AppDir; }
    const DrawTables& drawTables() const override { return Draws; }
    bool startingUp() const override { return StartingUp == 1; }
    MainSettings& settings() override { return Settings; }
    BusyState& busyState() override { return m_busy; }
    DrawDatabase& drawDatabase() override { return db_; }
    const QStringList& issues() const override { return Issues; }
    QStringList selectedIssues() const override;
    TPadsPanel& pads() override { return *Pads; }
    CastItems& castItems() override { return CastBets; }
    CastHistories& castHistories() override { return Histories; }
    FilterModel& filterModel() override { return FilterState; }
    SchemeStore& schemes() override { return *m_schemes; }
    void setInputEnabled(bool on) override;
    std::array<int, 8> shownDraw() const override { return ShownDraw; }
    int shownTerm() const override { return ShownTerm; }
    int selectedTermIndex() const override;
    DrawsAdapter& draws() override { return *m_draws; }
    BetsAdapter& bets() override { return *m_bets; }
    FilterAdapter& filter() override { return *m_filter; }
    FilterRunAdapter& filterRun() override { return *m_filterRun; }
    ChartsAdapter& charts() override { return *m_charts; }
    AnalysisAdapter& analysis() override { return *m_analysis; }
    LinksAdapter& links() override { return *m_links; }

    QLabel* StatusPanel0 = nullptr;       // first panel of StatusBar1
    std::array<QAction*, 7> Menu_NextTermRed{};  // [1..6]
    QAction* Menu_NextTermBlue = nullptr;
    QMenu *Menu_System = nullptr, *Menu_Balls = nullptr, *Menu_CastList = nullptr, *Menu_Analysis = nullptr,
          *Menu_NextTerm = nullptr, *Menu_Help = nullptr;
    QTimer Timer1, Timer2;   // the filter run keeps its own 30-second deadline

    void SetStatusText(const QString& text);

    // --- life cycle handlers -------------------------------------------------------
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

signals:
    void drawsReloaded();

protected:
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void buildControls();
    void composeSubsystems();
    void buildMenus();
    void layoutForScreen();
    void terminate();
    bool CreateSteps();
    void ClearShownDraw();
    // Every issue-range combo of the tabs; all show the one issue list.
    std::vector<QComboBox*> rangeCombos() const;

    DrawDatabase db_;
    BusyState m_busy;
    DrawsAdapter* m_draws = nullptr;
    std::unique_ptr<SchemeStore> m_schemes;   // ComAreaFilters, HLTFilters and the expressions
    BetsAdapter* m_bets = nullptr;
    FilterAdapter* m_filter = nullptr;
    FilterRunAdapter* m_filterRun = nullptr;
    ChartsAdapter* m_charts = nullptr;
    AnalysisAdapter* m_analysis = nullptr;
    LinksAdapter* m_links = nullptr;
    bool Terminated = false;
    bool ClosedOnce = false;
};
