#pragma once
// The bet-list subsystem in the main window; implements BetListHost. Owns the bet-list panel
// (TCastListPanel in Panel16), the list commands (TBetListCommands, which give the panel its popup
// PM_ListMenu) and the items of 投注管理(&L). 投注 (the filter tab's Btn_Cast) runs the panel's
// cast (castClicked). What the list's commands switch or ask of other subsystems (the filter
// tab's buttons and condition files, the matrix view, the batch filter) it tells by the signals
// below.
#include "app/MainShell.h"
#include "bets/BetListHost.h"

#include <QObject>

class QAction;
class QMenu;
class TBetListCommands;
class TCastListPanel;

class BetsAdapter : public QObject, public ShellForward<BetListHost> {
    Q_OBJECT
public:
    // listPanel: Panel16, which the bet-list panel fills; castListMenu: 投注管理(&L).
    BetsAdapter(MainShell& shell, QWidget* listPanel, QMenu* castListMenu, QObject* parent);

    TCastListPanel* castPanel() const { return m_panel; }
    TBetListCommands* listCommands() const { return m_commands; }

    void showCastList();
    // 投注: the cast, unless long work runs.
    void castClicked();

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
    bool openDownloadPage() override;
    bool pickDesign(int r, QString& masterKey, QStringList& designLines) override;
    void openMatrixView() override;
    void openBatchFilter() override;

signals:
    void filterEnabledChanged(bool on);        // Btn_Filter
    void undoEnabledChanged(bool on);          // Btn_UndoFilter
    // 投注管理 › 过滤: 保存过滤条件 and 载入过滤条件 of the filter tab.
    void saveConditionsRequested();
    void loadConditionsRequested();
    // 矩阵分布 of the bet list on matrix scheme `scheme` (1-based); 批量过滤.
    void matrixViewRequested(int scheme);
    void batchFilterRequested();

private:
    void buildCastListMenu(QMenu* menu);

    TCastListPanel* m_panel = nullptr;
    TBetListCommands* m_commands = nullptr;
    QAction* m_copyItem = nullptr;   // Menu_CastListCopy
};
