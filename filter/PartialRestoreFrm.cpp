/*
 * Shows a given set of bets page by page with check boxes and puts the checked ones back into the
 * cast list. The marks live in RestoreChecks, parallel to RestoreItems, because the list widget
 * holds just the rows of the current page. ShowRestorePage copies marks from the vector to the
 * rows, CheckListBox1ClickCheck copies them back, and filling_ keeps the two from running into
 * each other. Closing either applies the choice and closes the roll-back window too, or brings
 * that window back.
 */
#include "filter/PartialRestoreFrm.h"

#include "filter/RollBack.h"
#include "filter/RollBackFrm.h"
#include "filter/FilterRunHost.h"
#include "platform/AppError.h"
#include "platform/WindowLock.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QResizeEvent>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {
// Row r of page p stands for index p * kPage + r in both vectors, so filling a page and reading it
// back must use the same size.
constexpr int kPage = 100;

// The check list of three columns: each column a third of the list's width, and the sideways
// scroll bar moves by whole columns, so no column is ever shown in part.
class ThreeColumnList : public QListWidget {
public:
    using QListWidget::QListWidget;

protected:
    // The cell width follows the viewport: 520 pixels give (520 + 2) / 3 = 174, and three cells
    // cover 522. The base class runs first so that the list handles the new size itself.
    void resizeEvent(QResizeEvent* e) override
    {
        QListWidget::resizeEvent(e);
        const int rowHeight = std::max(fontMetrics().height(), style()->pixelMetric(QStyle::PM_IndicatorHeight)) + 4;
        // Rounded up: a fourth column starts at the right edge or beyond, never a sliver inside.
        const QSize cell(std::max(1, (viewport()->width() + 2) / 3), rowHeight);
        // Setting the grid triggers a new layout, so it is skipped when the cell has not changed.
        if (gridSize() != cell)
            setGridSize(cell);
    }
};

} // namespace

// The roll-back window is the parent and therefore outlives this dialog, which keeps the reference
// to it valid. The bets are moved in, so the dialog works on its own copy.
TunFilter2Frm::TunFilter2Frm(FilterRunHost& host, TunFilterFrm& rollBack, std::vector<Bet> restoreItems)
    : QDialog(&rollBack, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      RestoreItems(std::move(restoreItems)), host_(host), rollBack_(rollBack)
{
    setObjectName(QStringLiteral("unFilter2Frm"));
    setWindowTitle(QStringLiteral("Corvane—投注列表部分恢复"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowModality(Qt::WindowModal);
    // The roll-back window hides while this one shows: the main window it locks owns it, so the
    // window manager keeps it above that one.
    SetWindowOwner(this, host.mainWindow());
    // One flag per bet, 0 at first; the two vectors must stay equally long.
    RestoreChecks.assign(RestoreItems.size(), 0);

    auto* lay = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    Label1 = new QLabel(QStringLiteral("可恢复注数：") + QString::number(RestoreItems.size()), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label2 = new QLabel(QStringLiteral("选定要恢复注数：0"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    top->addWidget(Label1);
    top->addSpacing(12);
    top->addWidget(Label2);
    top->addStretch(1);
    lay->addLayout(top);
    auto* paging = new QHBoxLayout;
    // Adds a button to the paging row at once, so the order of the calls, with the combo box in
    // between, is the order on screen.
    auto tool = [this, paging](const QString& caption) {
        auto* b = new QToolButton(this);
        b->setText(caption);
        paging->addWidget(b);
        return b;
    };
    SBT_Home = tool(QStringLiteral("首页"));
    SBT_Home->setObjectName(QStringLiteral("SBT_Home"));
    SBT_Pre = tool(QStringLiteral("上一页"));
    SBT_Pre->setObjectName(QStringLiteral("SBT_Pre"));
    CB_ListPageCtrl = new QComboBox(this);
    CB_ListPageCtrl->setObjectName(QStringLiteral("CB_ListPageCtrl"));
    CB_ListPageCtrl->setToolTip(QStringLiteral("选择页号"));
    CB_ListPageCtrl->setMinimumContentsLength(4);
    paging->addWidget(CB_ListPageCtrl);
    SBT_Next = tool(QStringLiteral("下一页"));
    SBT_Next->setObjectName(QStringLiteral("SBT_Next"));
    SBT_end = tool(QStringLiteral("末页"));
    SBT_end->setObjectName(QStringLiteral("SBT_end"));
    paging->addStretch(1);
    lay->addLayout(paging);
    CheckListBox1 = new ThreeColumnList(this);
    CheckListBox1->setObjectName(QStringLiteral("CheckListBox1"));
    // Rows run down a column and wrap into the next one, so a long page grows sideways and not
    // downwards.
    CheckListBox1->setFlow(QListView::TopToBottom);
    CheckListBox1->setWrapping(true);
    CheckListBox1->setResizeMode(QListView::Adjust);
    CheckListBox1->setUniformItemSizes(true);
    CheckListBox1->setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
    CheckListBox1->setMinimumSize(520, 300);
    CheckListBox1->setContextMenuPolicy(Qt::CustomContextMenu);
    lay->addWidget(CheckListBox1, 1);
    auto* bottom = new QHBoxLayout;
    ck_1 = new QCheckBox(QStringLiteral("先清空投注列表"), this);
    ck_1->setObjectName(QStringLiteral("ck_1"));
    BitBtn1 = new QPushButton(QStringLiteral("恢复"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn2 = new QPushButton(QStringLiteral("取消"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    // Push buttons in a dialog are auto-default; without this the Enter key could press one and
    // start or drop a restore.
    BitBtn1->setAutoDefault(false);
    BitBtn2->setAutoDefault(false);
    bottom->addWidget(ck_1);
    bottom->addStretch(1);
    bottom->addWidget(BitBtn1);
    bottom->addWidget(BitBtn2);
    lay->addLayout(bottom);

    auto* menu = new QMenu(this);
    connect(menu->addAction(QStringLiteral("全选")), &QAction::triggered, this, [this] { guarded([this] { N1Click(); }); });
    // The action just added is the last one, so the name must be set before the next action is
    // added.
    menu->actions().constLast()->setObjectName(QStringLiteral("N1"));
    connect(menu->addAction(QStringLiteral("全清")), &QAction::triggered, this, [this] { guarded([this] { N2Click(); }); });
    menu->actions().constLast()->setObjectName(QStringLiteral("N2"));
    connect(menu->addAction(QStringLiteral("反选")), &QAction::triggered, this, [this] { guarded([this] { N3Click(); }); });
    menu->actions().constLast()->setObjectName(QStringLiteral("N3"));
    // For a scroll area this signal carries viewport coordinates, hence the mapping through
    // viewport().
    connect(CheckListBox1, &QWidget::customContextMenuRequested, menu,
            [this, menu](const QPoint& p) { menu->popup(CheckListBox1->viewport()->mapToGlobal(p)); });
    // itemChanged also fires for changes made by code, so the handler must stay out while rows are
    // being filled or set in bulk.
    connect(CheckListBox1, &QListWidget::itemChanged, this, [this] {
        if (!filling_)
            guarded([this] { CheckListBox1ClickCheck(); });
    });
    // activated reports user choices and not setCurrentIndex, so the paging buttons have to call
    // ShowRestorePage themselves.
    connect(CB_ListPageCtrl, &QComboBox::activated, this, [this](int) { guarded([this] { CB_ListPageCtrlChange(); }); });
    connect(SBT_Home, &QToolButton::clicked, this, [this] { guarded([this] { SBT_HomeClick(); }); });
    connect(SBT_Pre, &QToolButton::clicked, this, [this] { guarded([this] { SBT_PreClick(); }); });
    connect(SBT_Next, &QToolButton::clicked, this, [this] { guarded([this] { SBT_NextClick(); }); });
    connect(SBT_end, &QToolButton::clicked, this, [this] { guarded([this] { SBT_endClick(); }); });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { guarded([this] { BitBtn1Click(); }); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { guarded([this] { BitBtn2Click(); }); });

    // Page numbers shown start at 1, while page_ and the combo index start at 0.
    const int pages = pageCount();
    for (int p = 1; p <= pages; ++p)
        CB_ListPageCtrl->addItem(QString::number(p));
    const bool paged = pages > 1;
    for (QWidget* w : {static_cast<QWidget*>(SBT_Home), static_cast<QWidget*>(SBT_Pre), static_cast<QWidget*>(SBT_Next),
                       static_cast<QWidget*>(SBT_end), static_cast<QWidget*>(CB_ListPageCtrl)})
        w->setEnabled(paged);
    if (pages > 0) {
        CB_ListPageCtrl->setCurrentIndex(0);
        // The page has to be filled before the width is measured below, since the column's size
        // hint comes from its items.
        ShowRestorePage(0);
        // 520 wide, or as wide as three columns of whole bets need at a larger font.
        CheckListBox1->ensurePolished();
        CheckListBox1->setMinimumWidth(std::max(520, 3 * CheckListBox1->sizeHintForColumn(0) + 2 * CheckListBox1->frameWidth()));
    }
}

// Rounds up: 250 bets give 2 full pages plus 1, 100 give exactly 1, and an empty list gives 0.
int TunFilter2Frm::pageCount() const
{
    const int n = static_cast<int>(RestoreItems.size());
    return n / kPage + (n % kPage != 0 ? 1 : 0);
}

// Rebuilds the rows of page p from the vectors. An index out of range, such as the -1 of an empty
// combo box, leaves the current page as it is.
void TunFilter2Frm::ShowRestorePage(int p)
{
    if (p < 0 || p >= pageCount())
        return;
    page_ = p;
    // setFlags and setCheckState both raise itemChanged. Handled midway, a row whose mark is not
    // yet set would be read as unchecked and its stored flag lost.
    filling_ = true;
    CheckListBox1->clear();
    // With 250 bets, page 2 covers indexes 200 up to but not including 250, the end being cut to
    // the list's size.
    const size_t from = size_t(p) * kPage;
    const size_t to = std::min(RestoreItems.size(), from + kPage);
    for (size_t i = from; i < to; ++i) {
        auto* item = new QListWidgetItem(CastLine(RestoreItems[i]), CheckListBox1);
        // The selectable flag is left out, so a row can be checked but not selected.
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        item->setCheckState(RestoreChecks[i] == 1 ? Qt::Checked : Qt::Unchecked);
    }
    filling_ = false;
}

// Stores the marks of the whole visible page, whichever row changed, then counts over all pages,
// so the label includes bets checked on pages not shown.
void TunFilter2Frm::CheckListBox1ClickCheck()
{
    const size_t from = size_t(page_) * kPage;
    for (int r = 0; r < CheckListBox1->count() && from + size_t(r) < RestoreChecks.size(); ++r)
        RestoreChecks[from + size_t(r)] = CheckListBox1->item(r)->checkState() == Qt::Checked ? 1 : 0;
    const auto chosen = std::count(RestoreChecks.begin(), RestoreChecks.end(), 1);
    Label2->setText(QStringLiteral("选定要恢复注数：") + QString::number(chosen));
}

// Works on the visible page alone; marks on other pages stay. The rows change with filling_ set,
// and a single call at the end stores them and updates the label, instead of one call per row.
void TunFilter2Frm::setPageChecks(int mode)
{
    filling_ = true;
    for (int r = 0; r < CheckListBox1->count(); ++r) {
        QListWidgetItem* item = CheckListBox1->item(r);
        const bool on = mode < 0 ? item->checkState() != Qt::Checked : mode == 1;
        item->setCheckState(on ? Qt::Checked : Qt::Unchecked);
    }
    filling_ = false;
    CheckListBox1ClickCheck();
}

void TunFilter2Frm::N1Click() { setPageChecks(1); }
void TunFilter2Frm::N2Click() { setPageChecks(0); }
void TunFilter2Frm::N3Click() { setPageChecks(-1); }

// The combo index is the page index, as the entries were added in page order.
void TunFilter2Frm::CB_ListPageCtrlChange()
{
    ShowRestorePage(CB_ListPageCtrl->currentIndex());
}

void TunFilter2Frm::SBT_HomeClick()
{
    CB_ListPageCtrl->setCurrentIndex(0);
    ShowRestorePage(0);
}

void TunFilter2Frm::SBT_endClick()
{
    const int last = pageCount() - 1;
    CB_ListPageCtrl->setCurrentIndex(last);
    ShowRestorePage(last);
}

// Does nothing on the last page: with 3 pages, page_ 2 gives 2 + 1 >= 3.
void TunFilter2Frm::SBT_NextClick()
{
    if (page_ + 1 >= pageCount())
        return;
    CB_ListPageCtrl->setCurrentIndex(page_ + 1);
    ShowRestorePage(page_ + 1);
}

void TunFilter2Frm::SBT_PreClick()
{
    if (page_ <= 0)
        return;
    CB_ListPageCtrl->setCurrentIndex(page_ - 1);
    ShowRestorePage(page_ - 1);
}

// The order matters: the bets are put back and shown first, then restored_ is set so that
// closeEvent does not bring the roll-back window back.
void TunFilter2Frm::BitBtn1Click()
{
    ApplyPartialRestore(host_.castItems(), RestoreItems, RestoreChecks, ck_1->isChecked());
    host_.showCastList();
    restored_ = true;
    rollBack_.PartialRestore = 1;   // closing it now restores nothing else
    rollBack_.close();               // frees the roll-back window, and this one with it
}

void TunFilter2Frm::BitBtn2Click()
{
    close();
}

// Esc ends here; going through close() makes it take the same path as 取消 and the title bar.
void TunFilter2Frm::reject()
{
    close();
}

void TunFilter2Frm::closeEvent(QCloseEvent* e)
{
    // Closed without 恢复 (取消, Esc, the title bar): the roll-back window comes back.
    if (!restored_) {
        // Set so that a repeated close event does not show the roll-back window again.
        restored_ = true;
        rollBack_.show();
    }
    e->accept();
}
