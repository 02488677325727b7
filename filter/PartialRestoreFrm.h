#pragma once
// Corvane—投注列表部分恢复 (TunFilter2Frm): the bets of a stage that the later steps removed,
// 100 to a page with a check box each; 恢复 puts the checked ones back into the list.
// A child of the roll-back window, which is hidden meanwhile; kept above the main window it locks
// (its owner to the window manager); deletes itself when closed.
#include "bets/CastItems.h"

#include <QDialog>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QToolButton;
class FilterRunHost;
class TunFilterFrm;

class TunFilter2Frm : public QDialog {
    Q_OBJECT
public:
    TunFilter2Frm(FilterRunHost& host, TunFilterFrm& rollBack, std::vector<Bet> restoreItems);

    std::vector<Bet> RestoreItems;
    std::vector<int> RestoreChecks;
    int shownPage() const { return page_; }

    void ShowRestorePage(int p);
    void CheckListBox1ClickCheck();
    void N1Click();   // 全选
    void N2Click();   // 全清
    void N3Click();   // 反选
    void CB_ListPageCtrlChange();
    void SBT_HomeClick();
    void SBT_PreClick();
    void SBT_NextClick();
    void SBT_endClick();
    void BitBtn1Click();
    void BitBtn2Click();

    void reject() override;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    int pageCount() const;
    void setPageChecks(int mode);   // 1 set, 0 clear, -1 invert
    FilterRunHost& host_;
    TunFilterFrm& rollBack_;
    int page_ = 0;
    bool filling_ = false;
    bool restored_ = false;   // 恢复 or 取消 has run

    // ---- controls ----
    QLabel* Label1 = nullptr;                 // 可恢复注数：
    QLabel* Label2 = nullptr;                 // 选定要恢复注数：
    QComboBox* CB_ListPageCtrl = nullptr;
    QToolButton *SBT_Home = nullptr, *SBT_Pre = nullptr, *SBT_Next = nullptr, *SBT_end = nullptr;
    QCheckBox* ck_1 = nullptr;                // 先清空投注列表
    QPushButton* BitBtn1 = nullptr;           // 恢复
    QPushButton* BitBtn2 = nullptr;           // 取消
    QListWidget* CheckListBox1 = nullptr;
};
