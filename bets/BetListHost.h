#pragma once
// What the bet-list windows need from the main window, as one small interface the main window
// implements (the panel and the cast command never see the main window itself).
#include "bets/CastHistory.h"
#include "bets/CastItems.h"
#include "bets/Selection.h"

#include <QString>
#include <QStringList>

class QWidget;

class BetListHost {
public:
    virtual ~BetListHost() = default;

    // ---- state ----
    virtual CastItems& castItems() = 0;                 // CastItems
    virtual CastHistories& castHistories() = 0;         // CastHistory / ConditionHistory
    virtual QString conditionText() = 0;                // the filter tab's condition-file text now
    virtual QWidget* mainWindow() = 0;                  // owner of the pickers

    // ---- controls outside the bet-list panel ----
    virtual void setStatus(const QString& text) = 0;    // first panel of StatusBar1
    virtual void setFilterEnabled(bool on) = 0;         // Btn_Filter
    virtual void setUndoEnabled(bool on) = 0;           // Btn_UndoFilter
    virtual void setCopyEnabled(bool on) = 0;           // Menu_CastListCopy (PopM_ListCopy is the panel's)
    // A long list command (reduction) starts (true) or ends (false): the main window refuses
    // other bet-list commands and its closing meanwhile.
    virtual void setBusy(bool busy) { (void)busy; }

    // ---- the cast (Btn_CastClick) ----
    virtual PadSelection selection() = 0;               // the pads
    virtual int castType() = 0;                         // RG_CastType item index
    virtual QString appDir() = 0;                       // program folder, with a trailing "/"
    virtual void openDownloadPage() = 0;                // web window "转入“Tessmar彩票”网站下载页面"
    // Cast type 4 with "DB/master.mdb" present: the design picker. Returns false when the table has
    // no design for r reds; otherwise fills the chosen key (empty when none was chosen) and its lines.
    virtual bool pickDesign(int r, QString& masterKey, QStringList& designLines)
    {
        (void)r;
        (void)masterKey;
        (void)designLines;
        return false;
    }
};
