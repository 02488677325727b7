#pragma once
// The bet-list panel of the first tab: `CastList` (one page of 100 bets, multi-select) with its
// popup PM_ListMenu, the paging controls `PN_ListCtrl` (CB_ListPageCtrl, SBT_Home, SBT_Pre,
// SBT_Next, SBT_end), the status line `StatusBar2`, the buttons 删除选定/清空列表/投注列表缩水 and
// 保存列表, 载入列表, 加入, 导出列表, 对奖, and the one table of the list's commands (ListCommand):
// each command is one item with its caption, key and hint, whatever menus hold it (addCommand);
// a menu that lists it under a name of its own holds a twin of it (addTwin), which runs the same
// command and is enabled on its own (a key it shows works in CastList while either item is
// enabled). The panel runs its own commands; the whole list's it tells TBetListCommands
// (commandRequested). The shortcuts of the commands work while CastList has the focus. The
// controls are the panel's own; others reach them through the methods and signals below, tests
// by their object names. An item's hint shows in the main status line while it is highlighted.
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
#include <utility>
#include <vector>

class HoverHints;
class QAction;
class QComboBox;
class QLabel;
class QListWidget;
class QMenu;
class QPushButton;
class QToolButton;

// The bet list's commands by their items (caption, key):
//   the panel's own: PopM_Delete 删除 (Del), PopM_ListClear 清空 (Ctrl+D), PopM_ListCopy 复制 (Ctrl+C),
//   PopM_ListSelectAll 全选 (Ctrl+A), PopM_ListSelectOther 反选 (Ctrl+Alt+A), PopM_SS4 中6保4缩水,
//   PopM_SS5 中6保5缩水;
//   the whole list's, run by TBetListCommands: PopM_ListSave 保存 (Ctrl+S), PopM_ListOpen 载入...
//   (Ctrl+O), PopM_ListAdd 加入... (Ctrl+M), PopM_ListExport 导出... (Ctrl+E), PopM_ListCopySpace
//   复制(空格) (Ctrl+Alt+C), Menu_CastListChk 对奖, PopM_RBCount 红球统计, PopM_BlueReplace
//   蓝球替换/新增 (Ctrl+B), Menu_MasterManager 矩阵公式, detailAnalysis 详细分析, PopM_HLT 矩阵分布,
//   PopM_ComArea 批量过滤.
enum class ListCommand {
    Delete, Clear, Copy, SelectAll, SelectOther, Shrink4, Shrink5,
    Save, Load, Add, Export, CopySpace, Check, RedCount, BlueReplace, Master, Detail, Matrix, BatchFilter
};

class TCastListPanel : public QWidget {
    Q_OBJECT
public:
    TCastListPanel(BetListHost& host, QWidget* parent = nullptr);

    // The command's item in `menu`.
    void addCommand(QMenu* menu, ListCommand command);
    // The command in a menu that lists it under a name of its own (投注管理's 删除,
    // Menu_CastListDelete, beside PopM_Delete): a twin of its item (platform/MenuTwin.h), which runs
    // the same command however the item is switched, and is switched on its own.
    QAction* addTwin(QMenu* menu, ListCommand command, const QString& name);
    // Runs a command as its item does: nothing while the item is disabled or the program is busy.
    void runCommand(ListCommand command);
    // 投注列表缩水 stands in the filter tab's button column: `place` puts the panel's button there
    // (called once, at start); the panel keeps the button's command, state and popup PM_SS.
    void placeShrinkButton(const std::function<void(QWidget*)>& place);
    // What a cast enables and what emptying the list (删除 of the last bets, 清空, a filter run that
    // leaves none) disables: 过滤, 投注列表缩水 and both 复制 (Menu_CastListCopy through the host,
    // PopM_ListCopy).
    void setListCommandsEnabled(bool on);
    // What a load or a merge switches by whether the list then has bets: 过滤, 投注列表缩水 and the
    // popup's 复制 and 删除 (PopM_ListCopy, PopM_Delete); the items of 投注管理 keep their state.
    void setLoadCommandsEnabled(bool on);

    // Shows the list from its first page; a list with bets enables 过滤, 投注列表缩水 and both 复制.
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

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    // A command of the whole list chosen (its item, its twin, its button 保存列表, 载入列表, 加入,
    // 导出列表 or 对奖, or a double click in CastList for 详细分析) while the program is not busy:
    // the bet-list commands (TBetListCommands) run it.
    void commandRequested(ListCommand command);

private:
    void shrinkCommand(int K);
    QAction* action(ListCommand command) const;
    // Runs the command (the panel's own) or tells it (the whole list's); nothing while busy.
    void run(ListCommand command);
    void buildCommands();
    void buildListMenu();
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
    HoverHints* hints_ = nullptr;   // the status hints of 投注列表缩水 and of the popup's items
    std::vector<QAction*> actions_;   // the commands' items, by ListCommand
    std::vector<std::pair<ListCommand, QAction*>> twins_;   // the items of other menus (addTwin)
};
