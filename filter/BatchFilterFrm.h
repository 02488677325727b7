#pragma once
// 批量号码组合过滤 (TComAreaFilterFrm): the list of number-group conditions, the run over the bet
// list, 校验 against every past draw, the batch-filter files, the quick-input menus, and the
// pickers and the generator of the group editors. Window-modal over the main window, a dialog it
// owns (kept above it). During a run or a check it holds the main window's busy state (the bet-list
// commands, the draw imports and closing wait), the window and its pickers take no input and its
// own closing is refused; an idle window holds nothing of the main window.
// Everything it needs from the main window comes through FilterRunHost.
#include "filter/BatchFilter.h"
#include "filter/GroupEditors.h"
#include "platform/BusyGuard.h"

#include <QPointer>
#include <QWidget>
#include <array>
#include <optional>
#include <vector>

class GridModel;
class GridView;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;

class TComAreaFilterFrm : public QWidget {
    Q_OBJECT
public:
    explicit TComAreaFilterFrm(FilterRunHost& host);
    ~TComAreaFilterFrm() override;

    // The conditions of the grid, in grid order (none when cell (0, 1) is empty).
    std::vector<BatchCondition> conditions() const;
    void setConditions(const std::vector<BatchCondition>& list);
    bool running() const { return running_; }

    void Btn_addClick();
    void Btn_RushClick();
    void Btn_deleteClick();
    void Btn_ClearClick();
    void Btn_saveClick();
    void Btn_loadClick();
    void Btn_filterClick();
    void BitBtn1Click();
    void BitBtn2Click();
    void ck_canerrorClick();
    void ComboBox1Change();
    void SpeedButton2Click();   // group picker of ED_ComArea
    void SpeedButton1Click();   // counts picker of ED_Count
    void ESG_1DblClick(int row, int col);
    void applyGenerated(const GeneratedBatch& g);
    // Pickers and the generator open now (the tests close them).
    const std::vector<QPointer<QWidget>>& editors() const { return editors_; }

protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void buildMenus();
    void showCount();
    // The conditions, with row `currentRow` current (the last when there are fewer).
    void setConditions(const std::vector<BatchCondition>& list, int currentRow);
    void setRunning(bool on);
    TComAreaFilterEditFrm* openPicker(int lo, int hi, const QString& current, const QString& caption,
                                      std::function<bool(const QString&)> writeBack);

    FilterRunHost& host_;
    std::optional<BusyGuard> runBusy_;   // the main window's busy state, during a run or a check
    bool running_ = false;
    std::vector<QPointer<QWidget>> editors_;

    // ---- controls ----
    GridModel* Grid = nullptr;   // ESG_1's cells
    GridView* ESG_1 = nullptr;
    QLineEdit* ED_ComArea = nullptr;
    QLineEdit* ED_Count = nullptr;
    QComboBox* ComboBox1 = nullptr;
    QPushButton *SpeedButton1 = nullptr, *SpeedButton2 = nullptr, *Btn_add = nullptr, *Btn_Rush = nullptr,
                *BitBtn2 = nullptr, *Btn_filter = nullptr, *BitBtn1 = nullptr, *Btn_save = nullptr,
                *Btn_load = nullptr, *Btn_delete = nullptr, *Btn_Clear = nullptr;
    QCheckBox* ck_canerror = nullptr;
    QLineEdit* ed_minCanError = nullptr;
    QLineEdit* ED_MaxCanerror = nullptr;
    QLabel* LB_Canerror = nullptr;
    QLabel* StatusBar1 = nullptr;   // the status bar: 当前条件数
    QMenu* PM_1 = nullptr;
    QMenu* pmPM_ComNo = nullptr;
};

// PopM_ComAreaClick of the bet list: a new batch window when the list is not empty.
TComAreaFilterFrm* PopM_ComAreaClick(FilterRunHost& host);
