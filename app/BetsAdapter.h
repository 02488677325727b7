#pragma once
// The bet-list subsystem in the main window; implements BetListHost. Owns the bet-list panel
// (TCastListPanel in Panel16), the list commands (TBetListCommands, which give the panel its popup
// PM_ListMenu) and the items of 投注管理(&L), and puts the panel's 投注列表缩水 into the filter
// tab's button column. 投注 (the filter tab's Btn_Cast) runs the panel's cast.
#include "app/MainShell.h"
#include "bets/BetListHost.h"

#include <QObject>

class FilterTab;
class QAction;
class QMenu;
class TBetListCommands;
class TCastListPanel;

class BetsAdapter : public QObject, public ShellForward<BetListHost> {
public:
    // listPanel: Panel16, which the bet-list panel fills; filterTab: its button column holds 投注 and
    // 投注列表缩水; castListMenu: 投注管理(&L).
    BetsAdapter(MainShell& shell, QWidget* listPanel, FilterTab& filterTab, QMenu* castListMenu, QObject* parent);

    TCastListPanel* castPanel() const { return m_panel; }
    TBetListCommands* listCommands() const { return m_commands; }

    void showCastList();

    // ---- BetListHost ----
    CastItems& castItems() override;
    CastHistories& castHistories() override;
    QString conditionText() const override;
    MainSettings& settings() override;
    BusyState& busyState() override;
    void setFilterEnabled(bool on) override;
    void setUndoEnabled(bool on) override;
    void setCopyEnabled(bool on) override;
    PadSelection selection() const override;
    int castType() const override;
    void openDownloadPage() override;
    bool pickDesign(int r, QString& masterKey, QStringList& designLines) override;
    void openMatrixView() override;
    void openBatchFilter() override;

private:
    void buildCastListMenu(QMenu* menu);
    void placeButtons();

    FilterTab* m_filterTab = nullptr;
    TCastListPanel* m_panel = nullptr;
    TBetListCommands* m_commands = nullptr;
    QAction* m_copyItem = nullptr;   // Menu_CastListCopy
};
