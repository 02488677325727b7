#pragma once
// What the bet-list subsystem (the pads' cast, the bet-list panel, the list commands and their
// windows) needs from the main window, on top of the shared base; the panel and the commands
// never see the main window itself. The shell implements it (app/BetsAdapter); tests use fakes.
#include "bets/CastHistory.h"
#include "bets/CastItems.h"
#include "bets/Selection.h"
#include "draws/ShellHost.h"

#include <QString>
#include <QStringList>

class BusyState;
struct MainSettings;

class BetListHost : public ShellHost {
public:
    // ---- state ----
    virtual CastItems& castItems() = 0;                 // CastItems
    virtual CastHistories& castHistories() = 0;         // CastHistory / ConditionHistory
    virtual QString conditionText() const = 0;          // the filter tab's condition-file text now
    virtual MainSettings& settings() = 0;               // [HC] hot/cold texts of the analysis window
    // The main window's one busy state: a long list command (cast, reduction) holds it while it
    // runs; other bet-list commands, the draw imports and closing wait meanwhile.
    virtual BusyState& busyState() = 0;

    // ---- controls outside the bet-list panel ----
    virtual void setFilterEnabled(bool on) = 0;         // Btn_Filter
    virtual void setUndoEnabled(bool on) = 0;           // Btn_UndoFilter
    virtual void setCopyEnabled(bool on) = 0;           // Menu_CastListCopy (PopM_ListCopy is the panel's)

    // ---- the cast (Btn_CastClick) ----
    virtual PadSelection selection() const = 0;         // the pads
    virtual int castType() const = 0;                   // RG_CastType item index
    // The site's download page ("转入“Tessmar彩票”网站下载页面") in the user's browser; false when
    // nothing was opened (no address set, which a box has said).
    virtual bool openDownloadPage() = 0;
    // Cast type 4 with "DB/master.mdb" present: the design picker. Returns false when the table has
    // no design for r reds; otherwise fills the chosen key (empty when none was chosen) and its lines.
    virtual bool pickDesign(int r, QString& masterKey, QStringList& designLines) = 0;

    // ---- windows of the filter subsystem ----
    virtual void openMatrixView() = 0;     // PopM_HLTClick: the matrix distribution view of the bet list
    virtual void openBatchFilter() = 0;    // PopM_ComAreaClick: the batch number-group filter window
};
