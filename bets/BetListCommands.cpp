#include "bets/BetListCommands.h"

#include "bets/BetFiles.h"
#include "bets/BetListWindows.h"
#include "bets/CastGen.h"
#include "bets/CastListPanel.h"
#include "bets/DetailCastListFrm.h"
#include "bets/MasterFrms.h"
#include "draws/Settings.h"
#include "platform/BusyGuard.h"
#include "platform/AppError.h"
#include "platform/Dialogs.h"
#include "platform/EventPump.h"
#include "platform/MenuTwin.h"
#include "platform/TextFile.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QMenu>

namespace {

const QString LoadCaption = QStringLiteral("Corvane－提示");

} // namespace

TBetListCommands::TBetListCommands(BetListHost& host, TCastListPanel& panel, QObject* parent)
    : QObject(parent), host_(host), panel_(panel)
{
    auto make = [this](const QString& text, QKeySequence key, void (TBetListCommands::*handler)()) {
        auto* a = new QAction(text, this);
        if (!key.isEmpty()) {
            a->setShortcut(key);
            a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        }
        connect(a, &QAction::triggered, this, [this, handler] {
            if (!refused())
                guarded([this, handler] { (this->*handler)(); });
        });
        return a;
    };
    actSave = make(QStringLiteral("保存"), QKeySequence(Qt::CTRL | Qt::Key_S), &TBetListCommands::Btn_listSaveClick);
    actSave->setObjectName(QStringLiteral("PopM_ListSave"));
    actLoad = make(QStringLiteral("载入..."), QKeySequence(Qt::CTRL | Qt::Key_O), &TBetListCommands::Btn_listLoadClick);
    actLoad->setObjectName(QStringLiteral("PopM_ListOpen"));
    actAdd = make(QStringLiteral("加入..."), QKeySequence(Qt::CTRL | Qt::Key_M), &TBetListCommands::PopM_ListAddClick);
    actAdd->setObjectName(QStringLiteral("PopM_ListAdd"));
    actExport = make(QStringLiteral("导出..."), QKeySequence(Qt::CTRL | Qt::Key_E), &TBetListCommands::PopM_ListExportClick);
    actExport->setObjectName(QStringLiteral("PopM_ListExport"));
    actCopySpace = make(QStringLiteral("复制(空格)"), QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_C),
                        &TBetListCommands::PopM_ListCopySpaceClick);
    actCopySpace->setObjectName(QStringLiteral("PopM_ListCopySpace"));
    actCopySpace->setToolTip(QStringLiteral("以空格作为号码间隔，直接用于在线批量投注。"));
    actCheck = make(QStringLiteral("对奖"), {}, &TBetListCommands::Btn_listChkClick);
    actCheck->setObjectName(QStringLiteral("Menu_CastListChk"));
    actRBCount = make(QStringLiteral("红球统计"), {}, &TBetListCommands::PopM_RBCountClick);
    actRBCount->setObjectName(QStringLiteral("PopM_RBCount"));
    actBlueReplace = make(QStringLiteral("蓝球替换/新增"), QKeySequence(Qt::CTRL | Qt::Key_B),
                          &TBetListCommands::PopM_BlueReplaceClick);
    actBlueReplace->setObjectName(QStringLiteral("PopM_BlueReplace"));
    actMaster = make(QStringLiteral("矩阵公式"), {}, &TBetListCommands::Btn_MasterClick);
    actMaster->setObjectName(QStringLiteral("Menu_MasterManager"));
    actDetail = make(QStringLiteral("详细分析"), {}, &TBetListCommands::detailAnalysisClick);
    actDetail->setObjectName(QStringLiteral("detailAnalysis"));
    actHLT = make(QStringLiteral("矩阵分布"), {}, &TBetListCommands::PopM_HLTClick);
    actHLT->setObjectName(QStringLiteral("PopM_HLT"));
    actHLT->setToolTip(QStringLiteral("查看当前投注列表各注号码在行列图中的分布情况"));
    actComArea = make(QStringLiteral("批量过滤"), {}, &TBetListCommands::PopM_ComAreaClick);
    actComArea->setObjectName(QStringLiteral("PopM_ComArea"));
    actComArea->setToolTip(QStringLiteral("对当前投注列表进行批量的号码组合过滤"));
    panel_.addListShortcuts({actSave, actLoad, actAdd, actExport, actCopySpace, actBlueReplace});
    // The list buttons run the same commands as their menu items.
    connect(&panel_, &TCastListPanel::saveRequested, actSave, &QAction::trigger);
    connect(&panel_, &TCastListPanel::loadRequested, actLoad, &QAction::trigger);
    connect(&panel_, &TCastListPanel::addRequested, actAdd, &QAction::trigger);
    connect(&panel_, &TCastListPanel::exportRequested, actExport, &QAction::trigger);
    connect(&panel_, &TCastListPanel::checkRequested, actCheck, &QAction::trigger);
    connect(&panel_, &TCastListPanel::detailRequested, this, [this] {
        if (!refused())
            guarded([this] { detailAnalysisClick(); });
    });
    buildListMenu();
}

void TBetListCommands::buildListMenu()
{
    // PM_ListMenu: 详细分析, 矩阵分布, 批量过滤, 红球统计, 列表缩水, -, 载入..., 加入..., 清空, 保存, -,
    // 蓝球替换/新增, -, 全选, 反选, 删除, 复制, 复制(空格), -, 导出...
    using Panel = TCastListPanel::Command;
    auto* menu = new QMenu(&panel_);
    menu->setObjectName(QStringLiteral("PM_ListMenu"));
    menu->addAction(actDetail);
    menu->setDefaultAction(actDetail);
    menu->addAction(actHLT);
    menu->addAction(actComArea);
    menu->addAction(actRBCount);
    QMenu* shrinkMenu = menu->addMenu(QStringLiteral("列表缩水"));
    panel_.addCommand(shrinkMenu, Panel::Shrink4);
    panel_.addCommand(shrinkMenu, Panel::Shrink5);
    menu->addSeparator();
    menu->addAction(actLoad);
    menu->addAction(actAdd);
    panel_.addCommand(menu, Panel::Clear);
    menu->addAction(actSave);
    menu->addSeparator();
    menu->addAction(actBlueReplace);
    menu->addSeparator();
    panel_.addCommand(menu, Panel::SelectAll);
    panel_.addCommand(menu, Panel::SelectOther);
    panel_.addCommand(menu, Panel::Delete);
    panel_.addCommand(menu, Panel::Copy);
    menu->addAction(actCopySpace);
    menu->addSeparator();
    menu->addAction(actExport);
    panel_.setListMenu(menu);
}

QAction* TBetListCommands::action(Command command) const
{
    switch (command) {
    case Command::Save: return actSave;
    case Command::Load: return actLoad;
    case Command::Add: return actAdd;
    case Command::Export: return actExport;
    case Command::CopySpace: return actCopySpace;
    case Command::Check: return actCheck;
    case Command::RedCount: return actRBCount;
    case Command::BlueReplace: return actBlueReplace;
    case Command::Master: return actMaster;
    case Command::Detail: return actDetail;
    case Command::Matrix: return actHLT;
    case Command::BatchFilter: return actComArea;
    }
    return nullptr;
}

void TBetListCommands::addCommand(QMenu* menu, Command command)
{
    menu->addAction(action(command));
}

QAction* TBetListCommands::addTwin(QMenu* menu, Command command, const QString& name)
{
    QAction* twin = MenuTwin(action(command), name, this);
    menu->addAction(twin);
    return twin;
}

void TBetListCommands::runCommand(Command command)
{
    action(command)->trigger();
}

bool TBetListCommands::refused() const
{
    return panel_.busy();
}

QString TBetListCommands::deletedPath() const
{
    return host_.appDir() + QStringLiteral("temp/Deleted.txt");
}

QString TBetListCommands::masterPath() const
{
    return host_.appDir() + QStringLiteral("DB/master.mdb");
}

// ---- files ----------------------------------------------------------------------------------

void TBetListCommands::Btn_listSaveClick()
{
    const CastItems& items = host_.castItems();
    if (items.empty()) {
        host_.setStatus(QStringLiteral("投注列表为空,不用保存!"));
        return;
    }
    const FileDialogResult chosen =
        dialogs().saveFile(QStringLiteral("保存投注列表"), {QStringLiteral("文本文件(*.txt) (*.TXT *.txt)")}, 1,
                           host_.appDir(), {});
    if (!chosen.accepted)
        return;
    const QString path = WithTxtExtension(chosen.path);
    if (QFileInfo::exists(path) &&
        showMessage(QStringLiteral("是否覆盖已经存在的文件？"), QStringLiteral("询问"), MsgIcon::Question,
                    BtnYes | BtnNo) != BtnYes)
        return;
    // The list's bytes are written now; the sync and the rename follow off the GUI thread, and
    // the success text only once the file is in place.
    BusyGuard hg(host_.busyState());
    StartBetListSave(saveJob_, path, items, [](const QString& error) {
        guarded([&] {
            if (!error.isEmpty())
                throw AppError(error);
            showMessage(QStringLiteral("投注列表保存成功!"), QStringLiteral("Corvane"), MsgIcon::Information);
        });
    });
}

void TBetListCommands::afterLoad(bool empty)
{
    panel_.ShowCastList();
    panel_.setListCommandsEnabled(!empty);
    panel_.setDeleteEnabled(!empty);
}

void TBetListCommands::Btn_listLoadClick()
{
    const FileDialogResult chosen = dialogs().openFile(
        QStringLiteral("载入投注列表"), {QStringLiteral("投注列表(.txt) (*.TXT *.txt)")}, 1, host_.appDir());
    if (!chosen.accepted)
        return;
    saveJob_.wait();   // a file being saved is read as saved
    BusyGuard hg;
    host_.setStatus(QStringLiteral("打开投注列表..."));
    PumpEvents();
    BetFileParse parsed = ReadBetFile(chosen.path);
    host_.setStatus(QStringLiteral("检查投注列表格式中...请等待"));
    PumpEvents();
    CastItems& items = host_.castItems();
    items.clear();
    if (parsed.fault != BetLineFault::None) {
        hg.restore();
        const QString text = LoadErrorText(parsed.fault, parsed.faultLine);
        showMessage(text, LoadCaption, MsgIcon::Error);
        host_.setFilterEnabled(false);
        host_.setStatus(parsed.fault == BetLineFault::Blue ? text : QStringLiteral("错误的投注列表格式！"));
        panel_.ShowCastList();
        return;
    }
    host_.setStatus(QStringLiteral("载入投注列表..."));
    parsed.moveInto(items);
    afterLoad(items.empty());
    host_.castHistories().StartCastHistory(items, [this] { return host_.conditionText(); });
    host_.setUndoEnabled(false);
    // The list is in: the status says so, as the merge's does, rather than look still at work.
    host_.setStatus(QStringLiteral("载入投注列表...完成"));
}

void TBetListCommands::PopM_ListAddClick()
{
    const FileDialogResult chosen = dialogs().openFile(
        QStringLiteral("加入投注列表"), {QStringLiteral("投注列表(.txt) (*.TXT *.txt)")}, 1, host_.appDir());
    if (!chosen.accepted)
        return;
    saveJob_.wait();
    BetFileParse parsed = ReadBetFile(chosen.path);
    const bool dedupe =
        showMessage(QStringLiteral("“加入”过程中是否自动过滤掉重复的投注内容？\n\r\n\r提醒：去掉重复内容速度较慢，需要耐心等待！"),
                    QStringLiteral("请选择"), MsgIcon::Question, BtnYes | BtnNo) == BtnYes;
    BusyGuard hg;
    host_.setStatus(QStringLiteral("正在检查加入的投注列表的格式...请等待"));
    PumpEvents();
    CastItems& items = host_.castItems();
    const MergeOutcome merged = MergeBets(items, parsed.bets(), dedupe);
    if (parsed.fault != BetLineFault::None) {
        hg.restore();
        const QString text = LoadErrorText(parsed.fault, parsed.faultLine);
        showMessage(text, LoadCaption, MsgIcon::Error);
        host_.setStatus(parsed.fault == BetLineFault::Blue ? text : QStringLiteral("错误的投注列表格式！"));
        panel_.ShowCastList();
        return;
    }
    if (dedupe && !merged.duplicates.empty()) {
        QDir().mkpath(host_.appDir() + QStringLiteral("temp"));
        QStringList lines;
        lines.reserve(qsizetype(merged.duplicates.size()));
        for (const Bet& b : merged.duplicates)
            lines << CastLine(b);
        writeTextLines(deletedPath(), lines);
    }
    host_.setStatus(QStringLiteral("合并投注列表...完成"));
    afterLoad(items.empty());
    host_.castHistories().StartCastHistory(items, [this] { return host_.conditionText(); });
    host_.setUndoEnabled(false);
}

void TBetListCommands::PopM_ListCopySpaceClick()
{
    QApplication::clipboard()->setText(CopySpaceText(panel_.selectedBets()));
}

void TBetListCommands::PopM_ListExportClick()
{
    auto* w = new TExportListFrm(host_, [this] { guarded([this] { Btn_listSaveClick(); }); }, host_.mainWindow());
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->setWindowModality(Qt::WindowModal);
    w->show();
}

// ---- prize check and list tools -------------------------------------------------------------

void TBetListCommands::Btn_listChkClick()
{
    if (host_.castItems().empty())
        return;
    auto* w = new TchkFrm(host_, host_.drawTables(), host_.mainWindow());
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->setWindowModality(Qt::WindowModal);
    w->show();
}

void TBetListCommands::PopM_RBCountClick()
{
    if (redCount_)
        redCount_->close();
    redCount_ = new TRedBallCountFrm(host_, host_.mainWindow());
    redCount_->setAttribute(Qt::WA_DeleteOnClose);
    redCount_->show();
}

void TBetListCommands::PopM_BlueReplaceClick()
{
    if (host_.castItems().empty())
        return;
    auto* w = new TBlueReplaceFrm(host_, [this] { panel_.ShowCastList(); }, host_.mainWindow());
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->setWindowModality(Qt::WindowModal);
    w->show();
}

void TBetListCommands::PopM_HLTClick()
{
    if (!host_.castItems().empty())
        host_.openMatrixView();
}

void TBetListCommands::PopM_ComAreaClick()
{
    if (!host_.castItems().empty())
        host_.openBatchFilter();
}

// ---- covering designs -----------------------------------------------------------------------

void TBetListCommands::Btn_MasterClick()
{
    if (!QFileInfo::exists(masterPath())) {
        if (showMessage(MasterDbMissingQuestion(masterPath()), QStringLiteral("询问"), MsgIcon::Question,
                        BtnYes | BtnNo) == BtnYes) {
            host_.openDownloadPage();
            host_.setStatus(QStringLiteral("转入“Tessmar彩票”网站下载页面..."));
        }
        return;
    }
    BusyGuard hg;
    host_.setStatus(QStringLiteral("正在打开矩阵公式管理界面，请稍候..."));
    PumpEvents();
    if (master_)
        master_->close();
    master_ = new TMasterManFrm(masterPath(), host_.mainWindow());
    master_->setAttribute(Qt::WA_DeleteOnClose);
    master_->show();
    host_.setStatus(QString());
}

// ---- analysis window ------------------------------------------------------------------------

void TBetListCommands::detailAnalysisClick()
{
    CastItems& items = host_.castItems();
    if (items.empty())
        return;
    if (items.size() > 5000) {
        const QString text = QStringLiteral("投注列表格太大，不支持详细分析。");
        showMessage(text, QStringLiteral("Corvane－提示"), MsgIcon::Warning);
        host_.setStatus(text);
        return;
    }
    const MainSettings& s = host_.settings();
    TdetailCastListFrm w(items, host_.drawTables(), {s.hot1, s.hot2, s.hot3},
                         [this](const QString& text) { host_.setStatus(text); }, host_.mainWindow());
    host_.setStatus(QStringLiteral("完成"));
    w.setWindowTitle(w.windowTitle() + QStringLiteral("(") + QStringLiteral("进行共：") +
                     QString::number(items.size()) + QStringLiteral("注的详细分析)"));
    w.setWindowModality(Qt::ApplicationModal);
    w.showMaximized();
    w.exec();
    const std::vector<size_t> gone = w.deletedIndexes();
    if (!gone.empty()) {
        std::vector<char> drop(items.size(), 0);
        for (size_t k : gone)
            if (k < drop.size())
                drop[k] = 1;
        std::vector<Bet> kept;
        const std::vector<Bet> bets = items.toVector();
        kept.reserve(bets.size());
        for (size_t i = 0; i < bets.size(); ++i)
            if (!drop[i])
                kept.push_back(bets[i]);
        items.assign(std::move(kept));
        if (items.empty())
            afterLoad(true);
    }
    panel_.ShowCastList();
}
