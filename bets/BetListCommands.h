#pragma once
// The bet-list commands that work on the whole list: save, load, merge (加入), copy with blanks,
// export, prize check, red count, blue replacement, the covering-design manager, the analysis
// window, and the openers of 矩阵分布 and 批量过滤. Each is one menu item with its caption and
// shortcut, whatever menus hold it; the commands build PM_ListMenu, the popup of the panel's list,
// and the main window places them or their twins in 投注管理 (addCommand, addTwin). The panel's list buttons and its double
// click run them. Everything it needs from the main window comes through BetListHost.
#include "bets/BetFiles.h"
#include "bets/BetListHost.h"
#include "platform/BackgroundJob.h"

#include <QObject>
#include <QPointer>

class QAction;
class QMenu;
class TCastListPanel;
class TExportListFrm;
class TchkFrm;
class TRedBallCountFrm;
class TMasterManFrm;

class TBetListCommands : public QObject {
    Q_OBJECT
public:
    TBetListCommands(BetListHost& host, TCastListPanel& panel, QObject* parent = nullptr);

    // The commands by their items: PopM_ListSave 保存, PopM_ListOpen 载入..., PopM_ListAdd 加入...,
    // PopM_ListExport 导出..., PopM_ListCopySpace 复制(空格), Menu_CastListChk 对奖, PopM_RBCount
    // 红球统计, PopM_BlueReplace 蓝球替换/新增, Menu_MasterManager 矩阵公式, detailAnalysis 详细分析,
    // PopM_HLT 矩阵分布, PopM_ComArea 批量过滤.
    enum class Command { Save, Load, Add, Export, CopySpace, Check, RedCount, BlueReplace, Master, Detail, Matrix,
                         BatchFilter };
    void addCommand(QMenu* menu, Command command);
    // The command in a second menu under the item's own name `name` (投注管理's 保存,
    // Menu_CastListSave, beside PopM_ListSave): its twin, enabled with it (platform/MenuTwin.h).
    QAction* addTwin(QMenu* menu, Command command, const QString& name);
    // Runs a command as its item does (nothing while the program is busy).
    void runCommand(Command command);

    void Btn_listSaveClick();
    void Btn_listLoadClick();
    void PopM_ListAddClick();
    void PopM_ListCopySpaceClick();
    void PopM_ListExportClick();
    void Btn_listChkClick();
    void PopM_RBCountClick();
    void PopM_BlueReplaceClick();
    void Btn_MasterClick();
    void detailAnalysisClick();
    void PopM_HLTClick();
    void PopM_ComAreaClick();

    // Waits for the file of the last 保存 to be in place, and shows its outcome now (if not yet).
    void waitForSave() { saveJob_.wait(); }
    // How 载入 and 加入 read their files (tests steer the read).
    void setReadOptions(const BetReadOptions& options) { readOptions_ = options; }

    // The path of "temp/Deleted.txt" and of "DB/master.mdb".
    QString deletedPath() const;
    QString masterPath() const;

private:
    QAction* action(Command command) const;
    void buildListMenu();
    void afterLoad(bool empty);
    bool refused() const;
    BetListHost& host_;
    TCastListPanel& panel_;
    QPointer<TRedBallCountFrm> redCount_;
    QPointer<TMasterManFrm> master_;
    BackgroundJob saveJob_;   // the sync and rename of the last 保存
    BetReadOptions readOptions_;
    QAction *actSave = nullptr, *actLoad = nullptr, *actAdd = nullptr, *actExport = nullptr,
            *actCopySpace = nullptr, *actCheck = nullptr, *actRBCount = nullptr, *actBlueReplace = nullptr,
            *actMaster = nullptr, *actDetail = nullptr, *actHLT = nullptr, *actComArea = nullptr;
};
