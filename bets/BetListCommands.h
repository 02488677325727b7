#pragma once
// The bet-list commands that work on the whole list: save, load, merge (加入), copy with blanks,
// export, prize check, red count, blue replacement, the covering-design manager, the analysis
// window, and the openers of 矩阵分布 and 批量过滤. Their items are in the bet-list panel's one
// table of commands (ListCommand, bets/CastListPanel.h), which tells them here when one is chosen.
// Everything it needs from the main window comes through BetListHost.
#include "bets/BetFiles.h"
#include "bets/BetListHost.h"
#include "bets/CastListPanel.h"
#include "platform/BackgroundJob.h"

#include <QObject>
#include <QPointer>

class TExportListFrm;
class TchkFrm;
class TRedBallCountFrm;
class TMasterManFrm;

class TBetListCommands : public QObject {
    Q_OBJECT
public:
    TBetListCommands(BetListHost& host, TCastListPanel& panel, QObject* parent = nullptr);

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
    // The handler of a command of the whole list.
    void run(ListCommand command);
    void afterLoad(bool empty);
    BetListHost& host_;
    TCastListPanel& panel_;
    QPointer<TRedBallCountFrm> redCount_;
    QPointer<TMasterManFrm> master_;
    BackgroundJob saveJob_;   // the sync and rename of the last 保存
    BetReadOptions readOptions_;
};
