#include "app/BetsAdapter.h"

#include "app/FilterAdapter.h"
#include "app/FilterRunAdapter.h"

#include "bets/BetListCommands.h"
#include "bets/CastListPanel.h"
#include "bets/MasterFrms.h"
#include "bets/PadsPanel.h"
#include "draws/WebFrm.h"
#include "filter/FilterModel.h"
#include "filter/FilterTab.h"
#include "filter/SchemeStore.h"
#include "filter/ConditionFile.h"
#include "filter/UserSchemes.h"
#include "platform/AppError.h"
#include "platform/BusyGuard.h"
#include "platform/Dialogs.h"
#include "platform/Shell.h"

#include "corvane_config.h"

#include <QAction>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

BetsAdapter::BetsAdapter(MainShell& shell, const Frame& frame, QObject* parent)
    : QObject(parent), ShellForward<BetListHost>(shell), m_filterTab(frame.filterTab)
{
    auto* lay = new QVBoxLayout(frame.listPanel);
    lay->setContentsMargins(0, 0, 0, 0);
    m_panel = new TCastListPanel(*this, frame.listPanel);
    lay->addWidget(m_panel);
    m_commands = new TBetListCommands(*this, *m_panel, this);
    buildListMenu();
    buildCastListMenu(frame.castListMenu);
    placeButtons();
}

void BetsAdapter::buildListMenu()
{
    // PM_ListMenu: 详细分析, 矩阵分布, 批量过滤, 红球统计, 列表缩水, -, 载入..., 加入..., 清空, 保存, -,
    // 蓝球替换/新增, -, 全选, 反选, 删除, 复制, 复制(空格), -, 导出...
    TBetListCommands& c = *m_commands;
    m_listMenu = new QMenu(m_panel->CastList);
    m_listMenu->setObjectName(QStringLiteral("PM_ListMenu"));
    m_listMenu->addAction(c.actDetail);
    m_listMenu->setDefaultAction(c.actDetail);
    m_listMenu->addAction(c.actHLT);
    m_listMenu->addAction(c.actComArea);
    m_listMenu->addAction(c.actRBCount);
    QMenu* shrinkMenu = m_listMenu->addMenu(QStringLiteral("列表缩水"));
    shrinkMenu->addAction(m_panel->actSS4);
    shrinkMenu->addAction(m_panel->actSS5);
    m_listMenu->addSeparator();
    m_listMenu->addAction(c.actLoad);
    m_listMenu->addAction(c.actAdd);
    m_listMenu->addAction(m_panel->actClear);
    m_listMenu->addAction(c.actSave);
    m_listMenu->addSeparator();
    m_listMenu->addAction(c.actBlueReplace);
    m_listMenu->addSeparator();
    m_listMenu->addAction(m_panel->actSelectAll);
    m_listMenu->addAction(m_panel->actSelectOther);
    m_listMenu->addAction(m_panel->actDelete);
    m_listMenu->addAction(m_panel->actCopy);
    m_listMenu->addAction(c.actCopySpace);
    m_listMenu->addSeparator();
    m_listMenu->addAction(c.actExport);
    QListWidget* list = m_panel->CastList;
    list->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(list, &QWidget::customContextMenuRequested, m_listMenu,
            [this, list](const QPoint& pos) { m_listMenu->popup(list->viewport()->mapToGlobal(pos)); });
}

void BetsAdapter::buildCastListMenu(QMenu* menu)
{
    // 投注管理: 删除, 清空, 保存, 载入..., 加入..., 导出..., 替换蓝球, 复制, -, 对奖, -, 选号, 过滤, -, 矩阵公式.
    TBetListCommands& c = *m_commands;
    menu->addAction(m_panel->actDelete);
    menu->addAction(m_panel->actClear);
    menu->addActions({c.actSave, c.actLoad, c.actAdd, c.actExport});
    QAction* blue = menu->addAction(QStringLiteral("替换蓝球"));
    blue->setObjectName(QStringLiteral("Menu_BlueReplace"));
    connect(blue, &QAction::triggered, c.actBlueReplace, &QAction::trigger);
    m_copyItem = menu->addAction(QStringLiteral("复制"));
    m_copyItem->setObjectName(QStringLiteral("Menu_CastListCopy"));
    m_copyItem->setEnabled(false);
    connect(m_copyItem, &QAction::triggered, this, [this] { m_panel->actCopy->trigger(); });
    menu->addSeparator();
    menu->addAction(c.actCheck);
    menu->addSeparator();
    TPadsPanel* pads = &shell_.pads();
    QMenu* pick = menu->addMenu(QStringLiteral("选号"));
    connect(pick->addAction(QStringLiteral("保存选号结果")), &QAction::triggered, this,
            [pads] { guarded([pads] { pads->Menu_SelectedBallSaveClick(); }); });
    pick->actions().constLast()->setObjectName(QStringLiteral("Menu_SelectedBallSave"));
    connect(pick->addAction(QStringLiteral("载入选号记录")), &QAction::triggered, this,
            [pads] { guarded([pads] { pads->Menu_SelectedBallLoadClick(); }); });
    pick->actions().constLast()->setObjectName(QStringLiteral("Menu_SelectedBallLoad"));
    FilterTab* tab = m_filterTab;
    QMenu* filterMenu = menu->addMenu(QStringLiteral("过滤"));
    connect(filterMenu->addAction(QStringLiteral("保存过滤条件")), &QAction::triggered, this,
            [tab] { guarded([tab] { tab->Btn_SaveFilterClick(); }); });
    filterMenu->actions().constLast()->setObjectName(QStringLiteral("Menu_SaveFilter"));
    connect(filterMenu->addAction(QStringLiteral("载入过滤条件")), &QAction::triggered, this,
            [tab] { guarded([tab] { tab->Btn_LoadFilterClick(); }); });
    filterMenu->actions().constLast()->setObjectName(QStringLiteral("Menu_LoadFilter"));
    menu->addSeparator();
    menu->addAction(c.actMaster);
    // The button 矩阵公式 under the cast types runs the same command.
    connect(pads, &TPadsPanel::masterManagerRequested, c.actMaster, &QAction::trigger);
}

void BetsAdapter::placeButtons()
{
    // 投注 and the selection-file buttons stand in the filter tab's button column.
    TPadsPanel* pads = &shell_.pads();
    connect(pads, &TPadsPanel::castEnabledChanged, m_filterTab, &FilterTab::setCastEnabled);
    connect(m_filterTab, &FilterTab::saveSelectedBallRequested, this,
            [pads] { guarded([pads] { pads->Menu_SelectedBallSaveClick(); }); });
    connect(m_filterTab, &FilterTab::loadSelectedBallRequested, this,
            [pads] { guarded([pads] { pads->Menu_SelectedBallLoadClick(); }); });
    connect(m_filterTab, &FilterTab::castRequested, this, [this] {
        if (!shell_.busyState().busy())
            guarded([this] { m_panel->Btn_CastClick(); });
    });
    // 投注列表缩水 stands in the button column; the bet-list panel owns its command.
    m_filterTab->placeShrinkButton(m_panel->Btn_Shrin);
}

void BetsAdapter::showCastList() { m_panel->ShowCastList(); }

// ---- BetListHost -----------------------------------------------------------------------------

CastItems& BetsAdapter::castItems() { return shell_.castItems(); }
CastHistories& BetsAdapter::castHistories() { return shell_.castHistories(); }
QString BetsAdapter::conditionText() const { return FilterConditionText(shell_.filterModel()); }
MainSettings& BetsAdapter::settings() { return shell_.settings(); }
BusyState& BetsAdapter::busyState() { return shell_.busyState(); }

void BetsAdapter::setFilterEnabled(bool on) { m_filterTab->setFilterEnabled(on); }

void BetsAdapter::setUndoEnabled(bool on) { m_filterTab->setUndoFilterEnabled(on); }
void BetsAdapter::setCopyEnabled(bool on) { m_copyItem->setEnabled(on); }
PadSelection BetsAdapter::selection() const { return shell_.pads().Selection; }
int BetsAdapter::castType() const { return shell_.pads().castType(); }
void BetsAdapter::openDownloadPage() { OpenMakerPage(QStringLiteral(CORVANE_URL_HOME), QStringLiteral("未设置网站地址。")); }

bool BetsAdapter::pickDesign(int r, QString& masterKey, QStringList& designLines)
{
    return PickDesign(appDir() + QStringLiteral("DB/master.mdb"), r, mainWindow(), masterKey, designLines);
}

void BetsAdapter::openMatrixView()
{
    const size_t n = castItems().size();
    if (n == 0)
        return;
    if (n > 1000) {
        showMessage(QStringLiteral("投注列表太大，不要使用矩阵分布功能，否则占用大量资源容易产生无法响应！"), QStringLiteral("提示"),
                    MsgIcon::Warning);
        return;
    }
    if (n > 600 && showMessage(QStringLiteral("投注列表较大，使用矩阵模拟分布功能可能较慢，是否继续？"), QStringLiteral("提示"),
                               MsgIcon::Question, BtnYes | BtnNo, BtnYes) != BtnYes)
        return;
    const int count = int(shell_.schemes().HLTFilters.size()) - 1;
    if (count <= 0) {
        showMessage(QStringLiteral("无可用行列图(矩阵)方案可供调用，请先设置！"), QStringLiteral("提示"), MsgIcon::Warning);
        return;
    }
    int b = ReadMatrixFile(MatrixFilePath(appDir())).idx;
    if (b < 1 || b > count)
        b = 1;
    shell_.filter().openMatrixView(b, true);
}

void BetsAdapter::openBatchFilter() { shell_.filterRun().openBatchFilter(); }
