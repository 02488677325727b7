#pragma once
// The bet-list panel of the first tab: `CastList` (one page of 100 bets, multi-select), the
// paging controls `PN_ListCtrl` (CB_ListPageCtrl, SBT_Home, SBT_Pre, SBT_Next, SBT_end), the
// status line `StatusBar2`, the buttons 删除选定/清空列表/投注列表缩水 (and the places of 保存列表,
// 载入列表, 加入, 导出列表 and 对奖, which TBetListCommands runs) and the list commands as
// actions with their shortcuts, for the main window to place in its menus:
//   actDelete (Del) 删除, actClear (Ctrl+D) 清空, actCopy (Ctrl+C) 复制 = PopM_ListCopy,
//   actSelectAll (Ctrl+A) 全选, actSelectOther (Ctrl+Alt+A) 反选, actSS4 中6保4缩水, actSS5 中6保5缩水
//   (PM_SS is the popup of Btn_Shrin holding actSS4 and actSS5).
// Everything it needs from the main window comes through BetListHost. Every change of CastItems
// is followed by ShowCastList(). The reduction commands wait in a local event loop and hold the
// main window's busy state (host.busyState()) meanwhile; the cast holds it from the pickers to its
// end and paints each status text before the step it announces. While that state is busy the
// panel's own commands (buttons, actions, paging) do nothing; the paging controls are disabled
// while the panel's own work runs.
// Also holds Btn_CastClick (the cast), since it ends in this panel's list and history.
#include "bets/BetListHost.h"

#include <QWidget>
#include <vector>

class QAction;
class QComboBox;
class QLabel;
class QListWidget;
class QMenu;
class QPushButton;
class QToolButton;

class TCastListPanel : public QWidget {
    Q_OBJECT
public:
    TCastListPanel(BetListHost& host, QWidget* parent = nullptr);

    QListWidget* CastList = nullptr;
    QWidget* PN_ListCtrl = nullptr;
    QComboBox* CB_ListPageCtrl = nullptr;
    QToolButton *SBT_Home = nullptr, *SBT_Pre = nullptr, *SBT_Next = nullptr, *SBT_end = nullptr;
    QLabel* StatusBar2 = nullptr;   // its first panel
    QPushButton* Btn_listDel = nullptr;
    QPushButton* Btn_listClear = nullptr;
    // 保存列表, 载入列表, 加入, 导出列表 and 对奖: the bet-list commands (TBetListCommands) run them.
    QPushButton *Btn_listSave = nullptr, *Btn_listLoad = nullptr, *Btn_ListAdd = nullptr, *Btn_ListExport = nullptr,
                *Btn_listChk = nullptr;
    QPushButton* Btn_Shrin = nullptr;
    QMenu* PM_SS = nullptr;
    QAction *actDelete = nullptr, *actClear = nullptr, *actCopy = nullptr, *actSelectAll = nullptr,
            *actSelectOther = nullptr, *actSS4 = nullptr, *actSS5 = nullptr;

    void ShowCastList();
    void ShowCastPage(int page);
    void CB_ListPageCtrlChange();
    void SBT_HomeClick();
    void SBT_PreClick();
    void SBT_NextClick();
    void SBT_endClick();
    void Btn_listDelClick();
    void Btn_listClearClick();
    void Btn_ListAddClick();             // copy the selected rows
    void PopM_ListSelectAllClick();
    void PopM_ListSelectOtherClick();
    void PM_SS4Click() { shrinkCommand(4); }
    void PM_SS5Click() { shrinkCommand(5); }
    void Btn_ShrinClick();
    void Btn_CastClick();

    // The main window's busy state: long work runs (here or elsewhere).
    bool busy() const;
    // The bets of the shown page, in row order.
    const std::vector<Bet>& shownBets() const { return shown_; }

private:
    void shrinkCommand(int K);
    void setCommandsEnabled(bool filterAndShrink, bool copy);
    class ListWork;
    void showStatusNow(const QString& text);
    BetListHost& host_;
    std::vector<Bet> shown_;
};
