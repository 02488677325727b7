// The bet-list commands in the main window: PM_ListMenu in its full order, the items of the
// 投注管理 menu, and the covering-design picker of the cast.
#include "app/MainFrm.h"
#include "platform/Dialogs.h"
#include "filter/UserSchemes.h"
#include "filter/SchemeStore.h"
#include "bets/BetListCommands.h"
#include "bets/CastListPanel.h"
#include "bets/MasterFrms.h"

#include <QAction>
#include <QListWidget>
#include <QMenu>

void TMainFrm::ComposeBetList()
{
    // Needs CastPanel and the menus to exist already, since their actions are placed below.
    ListCommands = new TBetListCommands(*this, *this, *CastPanel, this);
    TBetListCommands& c = *ListCommands;

    // PM_ListMenu: 详细分析, 矩阵分布, 批量过滤, 红球统计, 列表缩水, -, 载入..., 加入..., 清空, 保存, -,
    // 蓝球替换/新增, -, 全选, 反选, 删除, 复制, 复制(空格), -, 导出...
    PM_ListMenu->clear();
    PM_ListMenu->addAction(c.actDetail);
    PM_ListMenu->setDefaultAction(c.actDetail);
    PM_ListMenu->addAction(c.actHLT);
    PM_ListMenu->addAction(c.actComArea);
    PM_ListMenu->addAction(c.actRBCount);
    QMenu* shrinkMenu = PM_ListMenu->addMenu(QStringLiteral("列表缩水"));
    shrinkMenu->addAction(CastPanel->actSS4);
    shrinkMenu->addAction(CastPanel->actSS5);
    PM_ListMenu->addSeparator();
    PM_ListMenu->addAction(c.actLoad);
    PM_ListMenu->addAction(c.actAdd);
    PM_ListMenu->addAction(CastPanel->actClear);
    PM_ListMenu->addAction(c.actSave);
    PM_ListMenu->addSeparator();
    PM_ListMenu->addAction(c.actBlueReplace);
    PM_ListMenu->addSeparator();
    PM_ListMenu->addAction(CastPanel->actSelectAll);
    PM_ListMenu->addAction(CastPanel->actSelectOther);
    PM_ListMenu->addAction(CastPanel->actDelete);
    PM_ListMenu->addAction(CastPanel->actCopy);
    PM_ListMenu->addAction(c.actCopySpace);
    PM_ListMenu->addSeparator();
    PM_ListMenu->addAction(c.actExport);

    // 投注管理: 删除, 清空, 保存, 载入..., 加入..., 导出..., 替换蓝球, 复制, -, 对奖, -, 选号, 过滤, -, 矩阵公式.
    QAction* blue = new QAction(QStringLiteral("替换蓝球"), Menu_CastList);
    // A separate action is needed because the same command has another caption in this menu;
    // triggering it triggers the original.
    connect(blue, &QAction::triggered, c.actBlueReplace, &QAction::trigger);
    Menu_CastList->insertActions(Menu_CastListCopy, {c.actSave, c.actLoad, c.actAdd, c.actExport, blue});
    // Read after the insertion above, so that copyAt already counts the five new items.
    const QList<QAction*> items = Menu_CastList->actions();
    const qsizetype copyAt = items.indexOf(Menu_CastListCopy);
    // Expects a separator right after the copy item and another item behind it. With copy at 7 in
    // a menu of 10, item 9 is the anchor: 对奖 and then a separator go in before it, giving copy,
    // separator, 对奖, separator, item 9. If copy is not found or nothing follows the separator, 对奖
    // is left out.
    if (copyAt >= 0 && copyAt + 2 < items.size()) {
        QAction* afterSeparator = items[copyAt + 2];
        Menu_CastList->insertAction(afterSeparator, c.actCheck);
        Menu_CastList->insertSeparator(afterSeparator);
    }
    Menu_CastList->addSeparator();
    Menu_CastList->addAction(c.actMaster);
}

bool TMainFrm::pickDesign(int r, QString& masterKey, QStringList& designLines)
{
    // AppDir has to end in a separator, as the relative path is appended directly.
    return PickDesign(AppDir + QStringLiteral("DB/master.mdb"), r, this, masterKey, designLines);
}

void TMainFrm::openMatrixView()
{
    const size_t n = CastBets.size();
    // An empty bet list, or a store that cannot open the view, ends the call silently; the later
    // refusals tell the user why.
    if (n == 0 || !Schemes || !Schemes->openDistribution)
        return;
    if (n > 1000) {
        showMessage(QStringLiteral("投注列表太大，不要使用矩阵分布功能，否则占用大量资源容易产生无法响应！"), QStringLiteral("提示"),
                    MsgIcon::Warning);
        return;
    }
    // Up to 600 bets go straight on, 601 to 1000 need a yes, and 1001 or more were refused above.
    if (n > 600 && showMessage(QStringLiteral("投注列表较大，使用矩阵模拟分布功能可能较慢，是否继续？"), QStringLiteral("提示"),
                               MsgIcon::Question, BtnYes | BtnNo, BtnYes) != BtnYes)
        return;
    // Slot 0 of the list does not count as a scheme: a size of 4 means 3 schemes. The cast comes
    // before the subtraction, so an empty list gives -1 and not a huge unsigned number.
    const int schemes = int(Schemes->HLTFilters.size()) - 1;
    if (schemes <= 0) {
        showMessage(QStringLiteral("无可用行列图(矩阵)方案可供调用，请先设置！"), QStringLiteral("提示"), MsgIcon::Warning);
        return;
    }
    // The scheme number comes from the matrix file and may no longer fit the list. With 3 schemes,
    // a stored 5 or 0 falls back to 1.
    int b = ReadMatrixFile(MatrixFilePath(AppDir)).idx;
    if (b < 1 || b > schemes)
        b = 1;
    Schemes->openDistribution(b, true);
}
