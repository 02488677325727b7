/*
 * Carries out the bet-list panel's commands that concern the whole list. A chosen command arrives
 * as a signal, run() picks its handler, and the handler works on the list, files and status line
 * reached through the host. Loading and merging follow one path: the file is parsed first, the
 * list changes after that, and afterLoad() redraws the panel before a new history is started.
 * Saving hands its slow part to saveJob_, which loading and merging wait for before they open a
 * file. The tool windows opened here get the host or callbacks, so their changes reach the same
 * list.
 */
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
#include "platform/FileDialogState.h"
#include "platform/ReadAtFile.h"
#include "platform/StatusFn.h"
#include "platform/TextFile.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>

namespace {

// Shared by the bad-line messages of loading and merging, so both boxes carry the same caption.
const QString LoadCaption = QStringLiteral("Corvane－提示");

} // namespace

TBetListCommands::TBetListCommands(BetListHost& host, TCastListPanel& panel, QObject* parent)
    : QObject(parent), host_(host), panel_(panel)
{
    // The command is copied into the inner lambda. With this as the context object Qt drops the
    // connection when the object is destroyed, so the captured pointer is not used after that.
    connect(&panel_, &TCastListPanel::commandRequested, this, [this](ListCommand command) {
        guarded([this, command] { run(command); });
    });
}

void TBetListCommands::run(ListCommand command)
{
    switch (command) {
    case ListCommand::Save: Btn_listSaveClick(); break;
    case ListCommand::Load: Btn_listLoadClick(); break;
    case ListCommand::Add: PopM_ListAddClick(); break;
    case ListCommand::Export: PopM_ListExportClick(); break;
    case ListCommand::CopySpace: PopM_ListCopySpaceClick(); break;
    case ListCommand::Check: Btn_listChkClick(); break;
    case ListCommand::RedCount: PopM_RBCountClick(); break;
    case ListCommand::BlueReplace: PopM_BlueReplaceClick(); break;
    case ListCommand::Master: Btn_MasterClick(); break;
    case ListCommand::Detail: detailAnalysisClick(); break;
    case ListCommand::Matrix: PopM_HLTClick(); break;
    case ListCommand::BatchFilter: PopM_ComAreaClick(); break;
    default: break;   // the panel's own
    }
}

// appDir() is joined with no separator in between, so it has to end with a slash; masterPath()
// relies on the same.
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
        host_.fileDialogState().save(QStringLiteral("保存投注列表"), {QStringLiteral("文本文件(*.txt) (*.TXT *.txt)")});
    if (!chosen.accepted)
        return;
    // The extension is settled before the existence test because it can change which file is
    // meant: for "bets" the question must be about "bets.txt", the name that is written.
    const QString path = WithTxtExtension(chosen.path);
    if (QFileInfo::exists(path) &&
        showMessage(QStringLiteral("是否覆盖已经存在的文件？"), QStringLiteral("询问"), MsgIcon::Question,
                    BtnYes | BtnNo) != BtnYes)
        return;
    // The list's bytes are written now; the sync and the rename follow off the GUI thread, and
    // the success text only once the file is in place.
    BusyGuard hg(host_.busyState());
    // The callback can run after this handler has returned, so it captures none of its locals. An
    // error text is thrown as AppError inside guarded, the wrapper the commands themselves run in,
    // and the success message is then skipped.
    StartBetListSave(saveJob_, path, items, [](const QString& error) {
        guarded([&] {
            if (!error.isEmpty())
                throw AppError(error);
            showMessage(QStringLiteral("投注列表保存成功!"), QStringLiteral("Corvane"), MsgIcon::Information);
        });
    });
}

// The common end of a load or merge without a bad line. The list can still be empty here, for
// instance after loading a file with no lines, and the commands that need bets are then switched
// off.
void TBetListCommands::afterLoad(bool empty)
{
    panel_.ShowCastList();
    panel_.setLoadCommandsEnabled(!empty);
}

void TBetListCommands::Btn_listLoadClick()
{
    const FileDialogResult chosen =
        host_.fileDialogState().open(QStringLiteral("载入投注列表"), {QStringLiteral("投注列表(.txt) (*.TXT *.txt)")});
    if (!chosen.accepted)
        return;
    saveJob_.wait();   // a file being saved is read as saved
    BusyGuard hg;
    const StatusClearedOnFailure failed([this](const QString& t) { host_.setStatus(t); });
    host_.setStatus(QStringLiteral("打开投注列表..."));
    PumpEvents();
    // A file that cannot be read as a whole, as it was when opened, throws: the list stays.
    BetFileParse parsed = ReadBetFile(chosen.path, readOptions_);
    host_.setStatus(QStringLiteral("检查投注列表格式中...请等待"));
    PumpEvents();
    CastItems& items = host_.castItems();
    items.clear();
    if (parsed.fault != BetLineFault::None) {
        // The busy state ends before the box, which waits for the user.
        hg.restore();
        const QString text = LoadErrorText(parsed.fault, parsed.faultLine);
        showMessage(text, LoadCaption, MsgIcon::Error);
        host_.setFilterEnabled(false);
        host_.setStatus(parsed.fault == BetLineFault::Blue ? text : QStringLiteral("错误的投注列表格式！"));
        panel_.ShowCastList();
        return;
    }
    host_.setStatus(QStringLiteral("载入投注列表..."));
    // The bets are moved out of the parse, so whether anything was loaded is asked of the list
    // from here on.
    parsed.moveInto(items);
    afterLoad(items.empty());
    // The history starts from the new bets, so this has to follow the move. The condition text is
    // passed as a function and is fetched when that function is called.
    host_.castHistories().StartCastHistory(items, [this] { return host_.conditionText(); });
    host_.setUndoEnabled(false);
    // The list is in: the status says so, as the merge's does, rather than look still at work.
    host_.setStatus(QStringLiteral("载入投注列表...完成"));
}

void TBetListCommands::PopM_ListAddClick()
{
    const FileDialogResult chosen =
        host_.fileDialogState().open(QStringLiteral("加入投注列表"), {QStringLiteral("投注列表(.txt) (*.TXT *.txt)")});
    if (!chosen.accepted)
        return;
    saveJob_.wait();
    // What cannot be read is refused before the question; the file is read after it, under the
    // merge's own wait text.
    const ReadAtFile file(chosen.path);
    const bool dedupe =
        showMessage(QStringLiteral("“加入”过程中是否自动过滤掉重复的投注内容？\n\r\n\r提醒：去掉重复内容速度较慢，需要耐心等待！"),
                    QStringLiteral("请选择"), MsgIcon::Question, BtnYes | BtnNo) == BtnYes;
    BusyGuard hg;
    const StatusClearedOnFailure failed([this](const QString& t) { host_.setStatus(t); });
    host_.setStatus(QStringLiteral("正在检查加入的投注列表的格式...请等待"));
    PumpEvents();
    BetFileParse parsed = ReadBetFile(file, readOptions_);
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
        // The folder may not exist yet, and opening a file for writing does not create it; mkpath
        // also succeeds when it is already there.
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
    // Direct saving in the window calls back into Btn_listSaveClick, so both routes share one set
    // of questions and one save job. The window deletes itself on closing, hence no pointer is
    // kept.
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
    // One count window at a time. The member is a QPointer, so it turns null once a closed window
    // has deleted itself, and this test does not touch a dead object.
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
            // The status text is set when a page was really opened; false means that nothing was.
            if (host_.openDownloadPage())
                host_.setStatus(QStringLiteral("转入“Tessmar彩票”网站下载页面..."));
        }
        return;
    }
    BusyGuard hg;
    const StatusClearedOnFailure failed([this](const QString& t) { host_.setStatus(t); });
    host_.setStatus(QStringLiteral("正在打开矩阵公式管理界面，请稍候..."));
    PumpEvents();
    // The previous manager is closed before another one is created for the same database path.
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
    // Exactly 5000 bets still pass; 5001 are refused with the same text in the box and the status
    // line.
    if (items.size() > 5000) {
        const QString text = QStringLiteral("投注列表格太大，不支持详细分析。");
        showMessage(text, QStringLiteral("Corvane－提示"), MsgIcon::Warning);
        host_.setStatus(text);
        return;
    }
    const MainSettings& s = host_.settings();
    // The window lives on the stack and exec() blocks until it closes, so its result can be read
    // below before it is destroyed.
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
        // Deleted positions are marked first and the survivors copied once, so no index shifts
        // while others are still to be handled. With five bets and positions 1 and 3 deleted, the
        // bets at 0, 2 and 4 remain in order. A repeated position sets the same mark again, and
        // one beyond the end is ignored.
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
    }
    panel_.ShowCastList();
}
