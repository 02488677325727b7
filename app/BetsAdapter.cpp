/*
 * Sets up the bet list of the main window and serves as its host. The constructor makes the panel,
 * then the commands on it, then the 投注管理 menu, whose items run the panel's commands. Calls from
 * the panel and the commands come back through the BetListHost methods: shared data is fetched
 * from the shell at each call, while requests that concern other parts of the window, such as the
 * filter and undo states or the matrix view, leave as signals.
 */
#include "app/BetsAdapter.h"

#include "bets/BetListCommands.h"
#include "bets/CastListPanel.h"
#include "bets/MasterFrms.h"
#include "bets/PadsPanel.h"
#include "filter/FilterModel.h"
#include "filter/SchemeStore.h"
#include "filter/ConditionFile.h"
#include "filter/UserSchemes.h"
#include "platform/AppError.h"
#include "platform/BusyGuard.h"
#include "platform/Dialogs.h"
#include "platform/Shell.h"

#include "corvane_config.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

BetsAdapter::BetsAdapter(MainShell& shell, QWidget* listPanel, QMenu* castListMenu, QObject* parent)
    : QObject(parent), ShellForward<BetListHost>(shell)
{
    auto* lay = new QVBoxLayout(listPanel);
    lay->setContentsMargins(0, 0, 0, 0);
    // The panel comes first because both the commands and the menu are built on it.
    m_panel = new TCastListPanel(*this, listPanel);
    lay->addWidget(m_panel);
    m_commands = new TBetListCommands(*this, *m_panel, this);
    buildCastListMenu(castListMenu);
}

void BetsAdapter::buildCastListMenu(QMenu* menu)
{
    // 投注管理: 删除, 清空, 保存, 载入..., 加入..., 导出..., 替换蓝球, 复制, -, 对奖, -, 选号, 过滤, -, 矩阵公式.
    using C = ListCommand;
    TCastListPanel* p = m_panel;
    // The items shared with the list's popup are its items' twins, under their own names: each
    // runs its command, and is switched on its own (复制 starts disabled, as 过滤 and 投注列表缩水 do).
    p->addTwin(menu, C::Delete, QStringLiteral("Menu_CastListDelete"));
    p->addTwin(menu, C::Clear, QStringLiteral("Menu_CastListClear"));
    p->addTwin(menu, C::Save, QStringLiteral("Menu_CastListSave"));
    p->addTwin(menu, C::Load, QStringLiteral("Menu_CastListOpen"));
    p->addTwin(menu, C::Add, QStringLiteral("Menu_CastListAdd"));
    p->addTwin(menu, C::Export, QStringLiteral("Menu_ListExport"));
    QAction* blue = menu->addAction(QStringLiteral("替换蓝球"));
    blue->setObjectName(QStringLiteral("Menu_BlueReplace"));
    // The panel is the context object, so the connection ends with it and the captured pointer is
    // not used after that.
    connect(blue, &QAction::triggered, p, [p] { p->runCommand(C::BlueReplace); });
    // Kept in a member because setCopyEnabled switches this menu item.
    m_copyItem = p->addTwin(menu, C::Copy, QStringLiteral("Menu_CastListCopy"));
    m_copyItem->setEnabled(false);
    menu->addSeparator();
    p->addCommand(menu, C::Check);
    menu->addSeparator();
    // Fetched while the constructor runs, so the shell's pads panel must exist before this adapter
    // is made. The two handlers below keep the pointer and need the panel for as long as the menu
    // can be used.
    TPadsPanel* pads = &shell_.pads();
    QMenu* pick = menu->addMenu(QStringLiteral("选号"));
    connect(pick->addAction(QStringLiteral("保存选号结果")), &QAction::triggered, this,
            [this, pads] { guarded([&] { pads->Menu_SelectedBallSaveClick(fileDialogState()); }); });
    // addAction was called inside connect, so the new action is reached as the last one of the
    // submenu. The name has to be set before another item is added, or it would go to the wrong
    // one.
    pick->actions().constLast()->setObjectName(QStringLiteral("Menu_SelectedBallSave"));
    connect(pick->addAction(QStringLiteral("载入选号记录")), &QAction::triggered, this,
            [this, pads] { guarded([&] { pads->Menu_SelectedBallLoadClick(fileDialogState()); }); });
    pick->actions().constLast()->setObjectName(QStringLiteral("Menu_SelectedBallLoad"));
    QMenu* filterMenu = menu->addMenu(QStringLiteral("过滤"));
    // Signal to signal: the item only passes the request on, and saving is up to whoever is
    // connected.
    connect(filterMenu->addAction(QStringLiteral("保存过滤条件")), &QAction::triggered, this,
            &BetsAdapter::saveConditionsRequested);
    filterMenu->actions().constLast()->setObjectName(QStringLiteral("Menu_SaveFilter"));
    connect(filterMenu->addAction(QStringLiteral("载入过滤条件")), &QAction::triggered, this,
            &BetsAdapter::loadConditionsRequested);
    filterMenu->actions().constLast()->setObjectName(QStringLiteral("Menu_LoadFilter"));
    menu->addSeparator();
    p->addCommand(menu, C::Master);
    // The button 矩阵公式 under the cast types runs the same command.
    connect(pads, &TPadsPanel::masterManagerRequested, p, [p] { p->runCommand(C::Master); });
}

void BetsAdapter::showCastList() { m_panel->ShowCastList(); }

void BetsAdapter::castClicked()
{
    // A click while the window is busy is dropped, not kept for later, so a cast cannot start in
    // the middle of another operation.
    if (!shell_.busyState().busy())
        guarded([this] { m_panel->Btn_CastClick(); });
}

// ---- BetListHost -----------------------------------------------------------------------------

CastItems& BetsAdapter::castItems() { return shell_.castItems(); }
CastHistories& BetsAdapter::castHistories() { return shell_.castHistories(); }
// The text is made from the filter model at each call, so it reflects the conditions as they
// stand.
QString BetsAdapter::conditionText() const { return FilterConditionText(shell_.filterModel()); }
MainSettings& BetsAdapter::settings() { return shell_.settings(); }
BusyState& BetsAdapter::busyState() { return shell_.busyState(); }

void BetsAdapter::setFilterEnabled(bool on) { emit filterEnabledChanged(on); }
void BetsAdapter::setUndoEnabled(bool on) { emit undoEnabledChanged(on); }
// m_copyItem is set in buildCastListMenu, at the end of the constructor; this must not be called
// before then.
void BetsAdapter::setCopyEnabled(bool on) { m_copyItem->setEnabled(on); }
// Returned by value: the caller keeps the selection as it was at the call, whatever the user picks
// afterwards.
PadSelection BetsAdapter::selection() const { return shell_.pads().Selection; }
int BetsAdapter::castType() const { return shell_.pads().castType(); }
bool BetsAdapter::openDownloadPage() { return OpenMakerPage(QStringLiteral(CORVANE_URL_HOME), QStringLiteral("未设置网站地址。")); }

bool BetsAdapter::pickDesign(int r, QString& masterKey, QStringList& designLines)
{
    // The database path is joined without a separator, so appDir() must supply the closing one.
    return PickDesign(appDir() + QStringLiteral("DB/master.mdb"), r, mainWindow(), masterKey, designLines);
}

void BetsAdapter::openMatrixView()
{
    const size_t n = castItems().size();
    // Nothing to show for an empty list, so no message either, unlike the refusals below.
    if (n == 0)
        return;
    if (n > 1000) {
        showMessage(QStringLiteral("投注列表太大，不要使用矩阵分布功能，否则占用大量资源容易产生无法响应！"), QStringLiteral("提示"),
                    MsgIcon::Warning);
        return;
    }
    // The question comes only for 601 to 1000 bets: 600 passes without it, and 1001 has already
    // been turned away. An answer other than yes stops here.
    if (n > 600 && showMessage(QStringLiteral("投注列表较大，使用矩阵模拟分布功能可能较慢，是否继续？"), QStringLiteral("提示"),
                               MsgIcon::Question, BtnYes | BtnNo, BtnYes) != BtnYes)
        return;
    // One less than the size, because slot 0 is not a usable scheme. It is converted to int first,
    // so that an empty list gives -1 and is caught by the test below.
    const int count = int(shell_.schemes().HLTFilters.size()) - 1;
    if (count <= 0) {
        showMessage(QStringLiteral("无可用行列图(矩阵)方案可供调用，请先设置！"), QStringLiteral("提示"), MsgIcon::Warning);
        return;
    }
    // The stored number can be out of date after schemes were removed. With 4 schemes, a stored 4
    // is kept, while 7 or 0 becomes 1.
    int b = ReadMatrixFile(MatrixFilePath(appDir())).idx;
    if (b < 1 || b > count)
        b = 1;
    // The number sent is between 1 and count, so a receiver can use it directly as a position in
    // HLTFilters.
    emit matrixViewRequested(b);
}

void BetsAdapter::openBatchFilter() { emit batchFilterRequested(); }
