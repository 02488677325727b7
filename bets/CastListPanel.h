#pragma once
// The bet-list panel of the first tab: `CastList` (one page of 100 bets, multi-select), the
// paging controls `PN_ListCtrl` (CB_ListPageCtrl, SBT_Home, SBT_Pre, SBT_Next, SBT_end), the
// status line `StatusBar2`, the buttons 删除选定/清空列表/投注列表缩水 (and the places of 保存列表,
// 载入列表, 加入, 导出列表 and 对奖, whose clicks it tells TBetListCommands) and the list commands
// with their shortcuts, which the main window's menus hold (addCommand):
//   删除 (Del), 清空 (Ctrl+D), 复制 (Ctrl+C) = PopM_ListCopy, 全选 (Ctrl+A), 反选 (Ctrl+Alt+A),
//   中6保4缩水 and 中6保5缩水 (PopM_SS4, PopM_SS5; PM_SS, the popup of Btn_Shrin, holds their
//   twins PM_SS4 and PM_SS5).
// The controls are the panel's own; others reach them through the methods and signals below,
// tests by their object names.
// Everything it needs from the main window comes through BetListHost. Every change of CastItems
// is followed by ShowCastList(). The reduction commands wait in a local event loop and hold the
// main window's busy state (host.busyState()) meanwhile; the cast holds it from the pickers to its
// end and paints each status text before the step it announces. While that state is busy the
// panel's own commands (buttons, actions, paging) do nothing; the paging controls are disabled
// while the panel's own work runs.
// Also holds Btn_CastClick (the cast), since it ends in this panel's list and history.
#include "bets/BetListHost.h"

#include <QList>
#include <QWidget>
#include <functional>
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

    // The panel's list commands. Each is one menu item, whatever menus hold it (PM_ListMenu and
    // 投注管理): PopM_Delete 删除, PopM_ListClear 清空, PopM_ListCopy 复制, PopM_ListSelectAll 全选,
    // PopM_ListSelectOther 反选, PopM_SS4 中6保4缩水, PopM_SS5 中6保5缩水.
    enum class Command { Delete, Clear, Copy, SelectAll, SelectOther, Shrink4, Shrink5 };
    void addCommand(QMenu* menu, Command command);
    // The command in a second menu under the item's own name `name` (投注管理's 删除,
    // Menu_CastListDelete, beside PopM_Delete): its twin, enabled with it (platform/MenuTwin.h).
    QAction* addTwin(QMenu* menu, Command command, const QString& name);
    // Runs a command as its item does: nothing while the item is disabled or the program is busy.
    void runCommand(Command command);
    // PM_ListMenu: shown at a right click in CastList.
    void setListMenu(QMenu* menu);
    // Commands whose shortcuts work while CastList has the focus.
    void addListShortcuts(const QList<QAction*>& actions);
    // 投注列表缩水 stands in the filter tab's button column: `place` puts the panel's button there
    // (called once, at start); the panel keeps the button's command, state and popup PM_SS.
    void placeShrinkButton(const std::function<void(QWidget*)>& place);
    // 过滤 and 投注列表缩水 with both 复制 items (Menu_CastListCopy through the host, PopM_ListCopy):
    // enabled when a cast, load or merge leaves bets in the list; disabled when it is emptied.
    void setListCommandsEnabled(bool on);
    // 删除: a load or merge enables it when the list has bets and disables it when it has none.
    void setDeleteEnabled(bool on);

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
    // The bets of the shown page's selected rows, in row order.
    std::vector<Bet> selectedBets() const;

signals:
    // The buttons 保存列表, 载入列表, 加入, 导出列表 and 对奖, and a double click in CastList (详细分析):
    // the bet-list commands (TBetListCommands) run them.
    void saveRequested();
    void loadRequested();
    void addRequested();
    void exportRequested();
    void checkRequested();
    void detailRequested();

private:
    void shrinkCommand(int K);
    QAction* action(Command command) const;
    class ListWork;
    void showStatusNow(const QString& text);
    void preparePageBox();
    bool pageBoxReady_ = false;
    BetListHost& host_;
    std::vector<Bet> shown_;

    QListWidget* CastList = nullptr;
    QWidget* PN_ListCtrl = nullptr;
    QComboBox* CB_ListPageCtrl = nullptr;
    QToolButton *SBT_Home = nullptr, *SBT_Pre = nullptr, *SBT_Next = nullptr, *SBT_end = nullptr;
    QLabel* StatusBar2 = nullptr;   // its first panel
    QPushButton* Btn_listDel = nullptr;
    QPushButton* Btn_listClear = nullptr;
    QPushButton *Btn_listSave = nullptr, *Btn_listLoad = nullptr, *Btn_ListAdd = nullptr, *Btn_ListExport = nullptr,
                *Btn_listChk = nullptr;
    QPushButton* Btn_Shrin = nullptr;
    QMenu* PM_SS = nullptr;
    QAction *actDelete = nullptr, *actClear = nullptr, *actCopy = nullptr, *actSelectAll = nullptr,
            *actSelectOther = nullptr, *actSS4 = nullptr, *actSS5 = nullptr;
};
