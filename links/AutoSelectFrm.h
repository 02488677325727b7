#pragma once
// The window 智能选号: recommends reds and blues for the issue after a chosen end issue, shows
// them as ball pictures that carry into the main window's pads, and back-tests the recipe on
// every past draw (page 验证). The scoring runs on worker threads (ScoringRun) over a snapshot
// of the draw tables taken when a run starts.
#include "links/ScoringRun.h"
#include "platform/BusyGuard.h"

#include <QWidget>
#include <array>
#include <optional>

class GridModel;
class GridView;
class LinksHost;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QTabWidget;

class TautoFrm : public QWidget {
    Q_OBJECT
public:
    // FormCreate runs here; FormShow runs when the caller shows the window
    // (Btn_autoSelectNoClick does both).
    TautoFrm(LinksHost& host, QWidget* owner);
    ~TautoFrm() override;

    void FormShow();
    void CB_TermsChange();
    void CK_RedClick();
    void CK_BlueClick();
    void ESG_1DblClick();
    void Btn_1Click();
    void RedPickClick(int i);    // picture i, 1..30
    void BluePickClick(int j);   // picture j, 1..10

    // Limits of the waits (milliseconds); tests shorten them.
    int pickLimitMs = 1000;
    int backTestLimitMs = 20000;

    // Read by tests.
    std::array<int, 31> RedPicks{};    // [1..30], 0 = empty slot
    std::array<int, 11> BluePicks{};   // [1..10]
    ScoringRun& run() { return run_; }
    GridModel& grid() { return *grid_; }

protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void FormCreate();
    void ShowPicks();
    void updateEnabled();
    void selectRow(int row);   // ESG_1: the current row, selected whole
    int countOf(QComboBox* box, int fallback) const;

    LinksHost& host_;
    // Busy: from FormCreate to FormShow and while a pick or a back-test runs; the window's own
    // state, held by the one busy guard, so its handlers refuse to start a second run.
    BusyState busy_;
    std::optional<BusyGuard> opening_;
    ScoringRun run_;
    GridModel* grid_ = nullptr;

    // ---- controls ----
    QComboBox *CB_Terms = nullptr, *CB_AutoCount = nullptr, *CB_BlueCount = nullptr;
    QCheckBox *CK_Red = nullptr, *CK_Blue = nullptr;
    QPushButton* Btn_1 = nullptr;
    QLabel* StaB_1 = nullptr;
    QTabWidget* PageControl1 = nullptr;
    std::array<QLabel*, 31> RedPickImages{};
    std::array<QLabel*, 11> BluePickImages{};
    std::array<std::array<QLabel*, 2>, 7> HitLabels{};   // [x][y]: LB_xy
    GridView* ESG_1 = nullptr;
    QGroupBox *GB_Red = nullptr, *GB_Blue = nullptr;
};

// 智能选号 (the filter tab's button Btn_autoSelectNo and the menu item Menu_NextTermAutoSelect):
// creates a new window owned by the host's main window, shows it and makes the first pick.
TautoFrm* Btn_autoSelectNoClick(LinksHost& host);
