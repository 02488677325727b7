#pragma once
// 投注列表详细分析: the bet list as a grid with sixteen analysis column groups, sorting by a title
// click, Ctrl+C/Ctrl+S, and marks for deletion that the opener applies when the window closes.
// The window works on a copy of the bets; it never changes the list while open. Its controls are
// its own; tests find them by their object names (ESG_Detail, Btn_Delete, ck_Analysis_sum …).
#include "bets/BetAnalysis.h"

#include <QDialog>
#include <array>
#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QToolButton;
class QWidget;
class GridView;

class TdetailCastListFrm : public QDialog {
    Q_OBJECT
public:
    // hot: the hot/cold texts the window's edits start with (ED_analysis_hot1..3); mainStatus sets
    // panel 0 of the main window's status bar, where the grid's Ctrl+C / Ctrl+S tell their steps.
    TdetailCastListFrm(const CastItems& items, const DrawTables& draws, const std::array<QString, 3>& hot,
                       std::function<void(const QString&)> mainStatus, QWidget* parent);

    GridModel ESG_Detail;   // shown by the view of the same name
    std::vector<int32_t> DeleteFlags;
    bool SortAscending = true;

    // The check-box handler of one group (ticked: show or build; unticked: hide).
    void groupClick(BetGroupId id);
    void Btn_DeleteClick();
    void Btn_undoClick();
    void ESG_DetailFixedCellClick(int col);
    void UncheckAllAnalyses();
    // 0-based indexes of the bets marked for deletion.
    std::vector<size_t> deletedIndexes() const;

private:
    void setStatus(const QString& t);
    // The grid always has a current row, and it is the selection: what 删除 deletes.
    void selectRow(int row, int col);
    void moveCurrent(const BetGroupRun& run, bool lastRow);
    bool readHotCold(std::array<int, 3>& v);
    std::function<void(const QString&)> mainStatus_;
    const CastItems& items_;
    const DrawTables& draws_;
    std::vector<Bet> bets_;
    RedClasses hotCold_{};

    GridView* View = nullptr;
    QPushButton *Btn_Delete = nullptr, *Btn_undo = nullptr;
    QTabWidget* PageControl1 = nullptr;
    std::array<QCheckBox*, BetGroupCount> ck{};   // by BetGroupId
    QWidget* PN_analysis_hot = nullptr;
    QLineEdit *ED_analysis_hot1 = nullptr, *ED_analysis_hot2 = nullptr, *ED_analysis_hot3 = nullptr;
    QToolButton* SBT_analysis_hot = nullptr;
    QComboBox *CB_analysis_area = nullptr, *CB_analysis_div = nullptr;
    QLineEdit* ed_AnalysisList = nullptr;
    QLabel* stat_1 = nullptr;
};
