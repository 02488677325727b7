#pragma once
// 选择投注列表回退点 (TunFilterFrm): the list of undo stages; closing it with a stage selected
// returns the bet list to that stage (回退 only closes it); 部分恢复 opens TunFilter2Frm.
// Window-modal over the main window while open; deletes itself when closed, whatever the path.
#include <QDialog>

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;
class FilterRunHost;

class TunFilterFrm : public QDialog {
    Q_OBJECT
public:
    // Lists the stages of the host's history, none selected; 部分恢复 only for a list small enough.
    explicit TunFilterFrm(FilterRunHost& host);

    int PartialRestore = 0;

    void BitBtn1Click();
    void BitBtn2Click();

    void reject() override;   // Esc closes the window like any other way

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void FormClose();
    FilterRunHost& host_;

    // ---- controls ----
    QCheckBox* ck_LoadCondition = nullptr;   // 同时载入当时使用的过滤条件
    QListWidget* ListB_Unfilter = nullptr;
    QPushButton* BitBtn1 = nullptr;          // 回退
    QPushButton* BitBtn2 = nullptr;          // 部分恢复
    QLabel* StatusBar1 = nullptr;
};

// Btn_UndoFilterClick: opens the roll-back window over the main window and returns it.
TunFilterFrm* Btn_UndoFilterClick(FilterRunHost& host);
