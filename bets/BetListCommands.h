#pragma once
// The bet-list commands that work on the whole list: save, load, merge (加入), copy with blanks,
// export, prize check, red count, blue replacement, the covering-design manager, the analysis
// window, and the openers of 矩阵分布 and 批量过滤. Each is a QAction with the caption and shortcut
// of its menu items, for the main window to place in PM_ListMenu, the 投注管理 menu and buttons.
// Everything it needs from the main window comes through BetListHost.
#include "bets/BetListHost.h"
#include "platform/BackgroundJob.h"

#include <QObject>
#include <QPointer>

class QAction;
class TCastListPanel;
class TExportListFrm;
class TchkFrm;
class TRedBallCountFrm;
class TMasterManFrm;

class TBetListCommands : public QObject {
    Q_OBJECT
public:
    TBetListCommands(BetListHost& host, TCastListPanel& panel, QObject* parent = nullptr);

    QAction *actSave = nullptr, *actLoad = nullptr, *actAdd = nullptr, *actExport = nullptr,
            *actCopySpace = nullptr, *actCheck = nullptr, *actRBCount = nullptr, *actBlueReplace = nullptr,
            *actMaster = nullptr, *actDetail = nullptr, *actHLT = nullptr, *actComArea = nullptr;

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

    // The path of "temp/Deleted.txt" and of "DB/master.mdb".
    QString deletedPath() const;
    QString masterPath() const;

private:
    void afterLoad(bool empty);
    bool refused() const;
    BetListHost& host_;
    TCastListPanel& panel_;
    QPointer<TRedBallCountFrm> redCount_;
    QPointer<TMasterManFrm> master_;
    BackgroundJob saveJob_;   // the sync and rename of the last 保存
};
