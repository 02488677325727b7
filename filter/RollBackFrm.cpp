/*
 * Lets the user pick a stage of the undo history and returns the cast list to it. The work happens
 * on closing, not on a button: the 回退 button, Esc and the title bar all reach closeEvent, which
 * runs FormClose. 部分恢复 instead opens the partial restore window and hides this one. PartialRestore
 * tells FormClose whether closing may still roll back.
 */
#include "filter/RollBackFrm.h"

#include "platform/BusyGuard.h"
#include "filter/PartialRestoreFrm.h"
#include "filter/RollBack.h"
#include "filter/FilterRunHost.h"
#include "platform/AppError.h"
#include "platform/Dialogs.h"
#include "platform/StatusFn.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

TunFilterFrm::TunFilterFrm(FilterRunHost& host) : QDialog(host.mainWindow()), host_(host)
{
    setObjectName(QStringLiteral("unFilterFrm"));
    setWindowTitle(QStringLiteral("选择投注列表回退点"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowModality(Qt::WindowModal);   // the main window takes no input while it is open
    auto* lay = new QVBoxLayout(this);
    ck_LoadCondition = new QCheckBox(QStringLiteral("同时载入当时使用的过滤条件"), this);
    ck_LoadCondition->setObjectName(QStringLiteral("ck_LoadCondition"));
    ck_LoadCondition->setChecked(true);
    lay->addWidget(ck_LoadCondition);
    ListB_Unfilter = new QListWidget(this);
    ListB_Unfilter->setObjectName(QStringLiteral("ListB_Unfilter"));
    ListB_Unfilter->setSelectionMode(QAbstractItemView::SingleSelection);
    ListB_Unfilter->setMinimumSize(280, 180);
    lay->addWidget(ListB_Unfilter, 1);
    auto* buttons = new QHBoxLayout;
    BitBtn1 = new QPushButton(QStringLiteral("回退"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn2 = new QPushButton(QStringLiteral("部分恢复"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn1->setAutoDefault(false);
    BitBtn2->setAutoDefault(false);
    buttons->addStretch(1);
    buttons->addWidget(BitBtn1);
    buttons->addWidget(BitBtn2);
    lay->addLayout(buttons);
    StatusBar1 = new QLabel(QStringLiteral("选中希望回退到的位置后关闭"), this);
    StatusBar1->setFrameShape(QFrame::StyledPanel);
    lay->addWidget(StatusBar1);
    connect(BitBtn1, &QPushButton::clicked, this, [this] { guarded([this] { BitBtn1Click(); }); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { guarded([this] { BitBtn2Click(); }); });

    // The limit is checked once, when the window opens.
    BitBtn2->setEnabled(host_.castItems().size() <= kPartialRestoreListLimit);
    ListB_Unfilter->addItems(RollBackStageLines(host_.castHistories()));
    // Starts with no stage chosen, so closing at once changes nothing.
    ListB_Unfilter->setCurrentRow(-1);
    ListB_Unfilter->clearSelection();
}

void TunFilterFrm::BitBtn1Click()
{
    close();
}

// Esc goes through close() as well, so with a stage selected it rolls back too.
void TunFilterFrm::reject()
{
    close();
}

void TunFilterFrm::closeEvent(QCloseEvent* e)
{
    // Whatever the path, the window goes (WA_DeleteOnClose): a failed roll-back is reported.
    guarded([this] { FormClose(); });
    // Accepted directly, without the base class handler, which would turn the close into a
    // reject().
    e->accept();
}

void TunFilterFrm::FormClose()
{
    const int stage = ListB_Unfilter->currentRow();
    // Current row and selection are separate in a list widget, so both must be present.
    if (stage < 0 || ListB_Unfilter->selectedItems().isEmpty() || PartialRestore == 1)
        return;
    PartialRestore = 1;   // once only, even if the close is repeated
    auto status = [this](const QString& t) {
        host_.setStatus(t);
        // Lets the status text paint during the long steps, while user input stays held back.
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
    const StatusClearedOnFailure failed([this](const QString& t) { host_.setStatus(t); });
    FullRollBack(host_.castItems(), host_.castHistories(), stage, ck_LoadCondition->isChecked(), host_.filterModel(),
                 host_.appDir(), [&](const QString& t) {
                     // The match relies on the text FullRollBack sends just before it loads the
                     // conditions.
                     if (t.startsWith(QStringLiteral("撤销缩水/过滤操作...重载")))
                         host_.showCastList();   // the list is in place before the conditions load
                     status(t);
                 });
    // Without conditions that message never comes, so the list is shown here.
    if (!ck_LoadCondition->isChecked())
        host_.showCastList();
}

void TunFilterFrm::BitBtn2Click()
{
    const int stage = ListB_Unfilter->currentRow();
    // The last row is the newest stage and offers no partial restore.
    if (stage < 0 || ListB_Unfilter->selectedItems().isEmpty() || stage == ListB_Unfilter->count() - 1)
        return;
    const CastHistories& history = host_.castHistories();
    if (size_t(stage) >= history.CastHistory.size())
        return;
    const CastSnapshot& snap = history.CastHistory[size_t(stage)];
    if (!RestoreWithinLimit(snap.size(), host_.castItems().size())) {
        showMessage(QStringLiteral("可以恢复的注数超出10000注的限制，请选择较近的回退点！"), QStringLiteral("提示"),
                    MsgIcon::Warning);
        return;
    }
    PartialRestore = 1;
    host_.setStatus(QStringLiteral("正在整理可恢复的投注列表...请稍候..."));
    // The busy state covers just the comparison and the building of the window, and ends before it
    // is shown.
    auto* partial = [&] {
        BusyGuard wait;
        return new TunFilter2Frm(host_, *this, RestorableBets(snap, host_.castItems()));
    }();
    partial->show();
    hide();
    host_.setStatus(QString());
    // Back to 0 so that this window can still roll back if the partial restore is cancelled; a
    // completed one sets it to 1 before closing.
    PartialRestore = 0;
}

// Returns at once while the window stays open. The window deletes itself on closing, so the
// pointer must not be used after that.
TunFilterFrm* Btn_UndoFilterClick(FilterRunHost& host)
{
    auto* frm = new TunFilterFrm(host);
    frm->show();
    return frm;
}
