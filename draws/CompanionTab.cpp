/*
 * Builds the companion tab and routes its events. The range boxes and labels lead to
 * CB_FollowStartChange, which recounts the table; a click in the table leads to
 * ESG_FollowCellClick, which ranks the companions of one red in the strip below. The handlers
 * write the results into the two GridModel members that the views were given. Draw tables, status
 * text and dialog state come from the host, which is held by reference and must outlive the tab.
 */
#include "draws/CompanionTab.h"

#include "draws/DrawsHost.h"
#include "draws/Companion.h"
#include "draws/GridExport.h"
#include "draws/TabWidgets.h"
#include "platform/BusyGuard.h"
#include "platform/AppError.h"
#include "platform/GridView.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

CompanionTab::CompanionTab(DrawsHost& host, QWidget* parent)
    : QWidget(parent), host_(host)
{
    setObjectName(QStringLiteral("CompanionTab"));
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(2, 2, 2, 2);
    lay->setSpacing(2);

    auto* bar = new QHBoxLayout;
    bar->addWidget(new QLabel(QStringLiteral("统计范围："), this));
    CB_FollowStart = NewRangeCombo(this);
    CB_FollowStart->setObjectName(QStringLiteral("CB_FollowStart"));
    CB_FollowEnd = NewRangeCombo(this);
    CB_FollowEnd->setObjectName(QStringLiteral("CB_FollowEnd"));
    CB_FollowStart->setMaxVisibleItems(20);
    CB_FollowEnd->setMaxVisibleItems(20);
    bar->addWidget(CB_FollowStart);
    bar->addWidget(new QLabel(QStringLiteral("→"), this));
    bar->addWidget(CB_FollowEnd);
    bar->addSpacing(6);
    RangeLabels = AddRangeLabels(this, bar, {"Label47", "Label46", "Label45", "Label44", "Label43", "Label41", "Label42"},
                                 [this](int tag) { Label42Click(tag); });
    bar->addStretch(1);
    lay->addLayout(bar);

    SetupFollowGrid(ESG_FollowModel);
    SetupFollowSortGrid(ESG_FollowSortModel);
    ESG_Follow = new GridView(&ESG_FollowModel, this);
    ESG_Follow->setObjectName(QStringLiteral("ESG_Follow"));
    UseCompactGridFont(*ESG_Follow);
    ESG_Follow->setRowHeight(18);
    lay->addWidget(ESG_Follow, 1);
    Label13 = new QLabel(this);
    Label13->setObjectName(QStringLiteral("Label13"));
    QFont f = Label13->font();
    f.setBold(true);
    Label13->setFont(f);
    lay->addWidget(Label13);
    ESG_FollowSort = new GridView(&ESG_FollowSortModel, this);
    ESG_FollowSort->setObjectName(QStringLiteral("ESG_FollowSort"));
    UseCompactGridFont(*ESG_FollowSort);
    ESG_FollowSort->setRowHeight(18);
    ESG_FollowSort->setFixedHeight(3 * 18 + 22);
    lay->addWidget(ESG_FollowSort);

    // The strip's settings do not change, so they are built once and copied into the lambda below,
    // while ESG_FollowKeyDown builds the table's own on each call. dialogs points into the host,
    // so both grids use the same dialog state.
    ExportSettings sortExp;
    sortExp.pageTitle = QStringLiteral("号码伴随数据表格");
    sortExp.header = ExportHeader::None;
    sortExp.startStep = false;
    sortExp.progressFirst = 1;
    sortExp.progressTotalDelta = 0;
    sortExp.status = [this](const QString& t) { host_.setStatus(t); };
    sortExp.dialogs = &host_.fileDialogState();
    connect(ESG_Follow, &GridView::keyPressed, this,
            [this](int key, Qt::KeyboardModifiers m) { ESG_FollowKeyDown(key, m); });
    connect(ESG_FollowSort, &GridView::keyPressed, this,
            [this, sortExp](int key, Qt::KeyboardModifiers m) { ExportGrid(ESG_FollowSortModel, key, m, sortExp); });
    for (GridView* v : {ESG_Follow, ESG_FollowSort}) {
        connect(v, &GridView::mouseEntered, this, [this] { host_.setStatus(ExportHints::common()); });
        connect(v, &GridView::mouseLeft, this, [this] { host_.setStatus(QString()); });
    }
    connect(ESG_Follow, &GridView::cellClicked, this, [this](int r, int) { guarded([&] { ESG_FollowCellClick(r); }); });
    // activated fires on a choice made by the user, not on setCurrentIndex, so the calls in
    // CB_FollowStartChange do not start that handler again.
    for (QComboBox* cb : {CB_FollowStart, CB_FollowEnd})
        connect(cb, &QComboBox::activated, this, [this](int) { guarded([this] { CB_FollowStartChange(); }); });
}

void CompanionTab::setIssueModel(QAbstractItemModel* issues)
{
    SetRangeIssues(CB_FollowStart, CB_FollowEnd, issues);
}

void CompanionTab::rangeToFirstIssue()
{
    RangeToFirstIssue(CB_FollowStart, CB_FollowEnd);
}

void CompanionTab::resetRange()
{
    RangeToWholeList(CB_FollowStart, CB_FollowEnd);
}

void CompanionTab::CB_FollowStartChange()
{
    BusyGuard wait;
    QComboBox* s = CB_FollowStart;
    QComboBox* e = CB_FollowEnd;
    const FollowRange r = ResolveFollowRange(s->currentIndex(), e->currentIndex(), s->count());
    // Negative indexes come back only for an empty list; the table then keeps what it shows.
    if (r.start < 0 || r.end < 0)
        return;
    s->setCurrentIndex(r.start);
    // The range was resolved against the length of the start box, so the end is limited to its own
    // box as well.
    e->setCurrentIndex(std::min(r.end, e->count() - 1));
    // Item indexes serve directly as draw indexes, so the boxes must list the draws in the order
    // of the draw tables.
    FillFollowGrid(ESG_FollowModel, host_.drawTables(), r.start, r.end);
}

void CompanionTab::ESG_FollowCellClick(int row)
{
    // An empty caption is still a result and clears the label; nullopt leaves the label and the
    // strip as they were.
    if (const auto caption = FillFollowSort(ESG_FollowModel, row, ESG_FollowSortModel))
        Label13->setText(*caption);
}

void CompanionTab::Label42Click(int tag)
{
    // The recount is handed over as a callback, so labels and boxes share one handler for it.
    RangeLabelClick(host_.drawTables(), CB_FollowStart, CB_FollowEnd, tag, [this] { CB_FollowStartChange(); });
}

void CompanionTab::ESG_FollowKeyDown(int key, Qt::KeyboardModifiers modifiers)
{
    ExportSettings exp;
    exp.pageTitle = QStringLiteral("号码伴随数据表格");
    exp.header = ExportHeader::WholeCaption;
    exp.status = [this](const QString& t) { host_.setStatus(t); };
    exp.dialogs = &host_.fileDialogState();
    ExportGrid(ESG_FollowModel, key, modifiers, exp);
}
