#pragma once
// The main window: owns the shared state (draw tables, issue lists, settings fields) and
// composes the tab sheets. Tab sheets of the other folders plug into TabS_Main1..8.
#include "app/AnalysisTabs.h"
#include "draws/DrawStore.h"
#include "draws/DrawsHost.h"
#include "draws/DrawTables.h"
#include "draws/Settings.h"
#include "bets/BetListCommands.h"
#include "bets/BetListHost.h"
#include "bets/CastHistory.h"
#include "bets/CastItems.h"
#include "filter/FilterModel.h"
#include "filter/RollBackHost.h"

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
class TCastListPanel;
class NumberAnalysisTab;
class DrawHistoryWiring;

class TMainFrm : public QMainWindow, public BetListHost, public DrawsHost, public RollBackHost, public BetToolsHost {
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
    QStringList ExpressionNames, Expressions;
    SchemeStore* Schemes = nullptr;       // ComAreaFilters, HLTFilters and the expressions (app/SchemeWiring)
    SchemeHost* SchemesHost = nullptr;
    struct NumberListSource* NumberLists = nullptr;   // the number-list menu PM_1 (app/SchemeWiring)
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
    int BusyDepth = 0;                    // > 0 while long work runs: closing and list commands wait

    DrawDatabase& Db() { return db_; }

    // --- draw store ----------------------------------------------------------------
    QSqlQuery ExecMainSQL(const QString& text, const QVariantList& values = {});
    void LoadBallsFromDB();
    void FillTermRanges();
    void TermListDblClick();
    void Btn_UpdateClick();

    // --- hooks of the tabs built elsewhere (each does nothing until its tab lands) ----
    std::function<void()> DrawLineCharts = [] {};
    std::function<void()> CB_BlueStartChange = [] {};
    std::function<void()> CB_Analysis_StartChange = [] {};
    std::function<void()> InitLinkGrid = [] {};
    std::function<void()> CB_LinkBall1Click = [] {};
    std::function<void()> LinkExpressionsChanged = [] {};   // the expression names of 号码关联

    // --- the tab sheets of the draw subsystem, composed by ComposeAnalysisTabs -------
    AnalysisTabSet Tabs;
    NumberAnalysisTab* AnalysisPage = nullptr;   // TabS_Main5 below its range bar
    DrawHistoryWiring* DrawHistory = nullptr;   // draw entry, draw files, online import, web/about windows
    // Marks the pads' selection in the pick rows of both distribution grids.
    void MarkPickRows();

    // --- controls ----------------------------------------------------------------
    QTabWidget* PageCtr_Main = nullptr;
    std::array<QWidget*, 9> TabS_Main{};  // [1..8]
    QListWidget* TermList = nullptr;
    QPushButton* Btn_Update = nullptr;
    QWidget* PN_BallButtons = nullptr;    // under TermList: the draw history buttons (app/DrawHistoryWiring)
    QLabel* LB_termNo = nullptr;
    std::array<QLabel*, 7> Rball{};       // [1..6]
    QLabel* BBall = nullptr;
    TPadsPanel* Pads = nullptr;           // number pads and selection
    QWidget* Panel16 = nullptr;           // bet-list panel
    QWidget* PN_Filter = nullptr;         // filter panel
    FilterModel FilterState;              // the filter tab's conditions
    FilterTab* FilterPage = nullptr;
    TCastListPanel* CastPanel = nullptr;  // CastList with its paging and commands
    QMenu* PM_ListMenu = nullptr;         // popup of CastList
    TBetListCommands* ListCommands = nullptr;   // files, export, prize check, list tools, designs
    // Builds ListCommands and puts its items into PM_ListMenu and 投注管理 (app/BetListWiring.cpp).
    void ComposeBetList();
    CastItems CastBets;                   // the bet list
    CastHistories Histories;              // CastHistory / ConditionHistory
    QAction* Menu_CastListCopy = nullptr;

    // The list commands (cast, reduction, filter) refuse to start while another runs.
    bool ListBusy() const;
    void Btn_FilterClick();

    // --- BetListHost -------------------------------------------------------------
    CastItems& castItems() override { return CastBets; }
    CastHistories& castHistories() override { return Histories; }
    QString conditionText() override;
    QWidget* mainWindow() override { return this; }
    void setStatus(const QString& text) override { SetStatusText(text); }
    void setFilterEnabled(bool on) override;
    void setUndoEnabled(bool on) override;
    void setCopyEnabled(bool on) override;
    void setBusy(bool busy) override;
    PadSelection selection() override;
    int castType() override;
    QString appDir() override { return AppDir; }
    void openDownloadPage() override;
    bool pickDesign(int r, QString& masterKey, QStringList& designLines) override;

    // --- RollBackHost (castItems, castHistories, appDir, mainWindow, setStatus shared above) ---
    FilterModel& filterModel() override { return FilterState; }
    void showCastList() override;

    // --- BetToolsHost (drawTables, settings shared with DrawsHost) ---
    bool canOpenMatrixView() override { return true; }
    void openMatrixView() override;   // PopM_HLTClick: the matrix distribution view of the bet list
    bool canOpenBatchFilter() override { return true; }
    void openBatchFilter() override;  // PopM_ComAreaClick: the batch window (app/BatchFilterWiring.cpp)

    // --- DrawsHost -------------------------------------------------------------------
    const DrawTables& drawTables() const override { return Draws; }
    MainSettings& settings() override { return Settings; }
    bool startingUp() const override { return StartingUp == 1; }
    bool redPicked(int n) const override;
    bool bluePicked(int b) const override;
    void pickRed(int n, bool selected) override;
    void pickBlue(int b, bool selected) override;
    void showOmissionDetail(bool red, int number) override;   // app/ChartsWiring.cpp
    QLabel* StatusPanel0 = nullptr;       // first panel of StatusBar1
    QComboBox *CB_glStarTerm = nullptr, *CB_glEndTerm = nullptr, *CB_BlueStart = nullptr, *CB_BlueEnd = nullptr,
              *CB_FollowStart = nullptr, *CB_FollowEnd = nullptr, *CB_Analysis_Start = nullptr, *CB_Analysis_end = nullptr;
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
    void buildMenus();
    void layoutForScreen();
    void terminate();
    bool CreateSteps();
    void ClearShownDraw();

    DrawDatabase db_;
    DrawLoadAhead drawsAhead_;   // the history read while the window is set up, for the first load
    bool Terminated = false;
    bool ClosedOnce = false;
};

extern TMainFrm* MainFrm;
