/*
 * Shows a private copy of the bet list as a grid beside check boxes that add, hide and recompute
 * analysis columns. Ticks, the refresh button, the combo boxes and Enter in the number edit all
 * lead to groupClick, which gathers the options and hands them to ShowBetGroup, or hides the
 * group. Deleting takes rows out of the grid and passes DeleteFlags along for marking, while bets_
 * stays whole so that undo can fill the grid from it again. deletedIndexes turns the marks into
 * list positions for the opener.
 */
#include "bets/DetailCastListFrm.h"

#include "draws/GridExport.h"
#include "platform/BusyGuard.h"
#include "platform/AppError.h"
#include "platform/Dialogs.h"
#include "platform/GridView.h"

#include <algorithm>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

struct BoxDef {
    BetGroupId id;
    const char* caption;
    bool advanced;
    const char* name;
};

// The order here is the order of the boxes on each tab. A group that groupClick or
// UncheckAllAnalyses works on needs an entry, because both use its ck pointer without a null
// check.
const BoxDef Boxes[] = {
    {BetGroupId::Sum, "和值分析", false, "ck_Analysis_sum"},        {BetGroupId::Odd, "奇数分析", false, "ck_Analysis_odd"},
    {BetGroupId::Even, "偶数分析", false, "ck_Analysis_even"},      {BetGroupId::Prime, "质数分析", false, "ck_analysis_prime"},
    {BetGroupId::End, "尾数分析", false, "ck_analysis_end"},        {BetGroupId::Link, "连号分析", false, "ck_analysis_link"},
    {BetGroupId::Constant, "恒值分析", false, "ck_analysis_constant"}, {BetGroupId::Hot, "冷热分析", false, "ck_analysis_hot"},
    {BetGroupId::AC, "AC值分析", true, "ck_analysis_ac"},           {BetGroupId::Spaces, "分布分析", true, "ck_analysis_spaces"},
    {BetGroupId::Like, "关联分析", true, "ck_analysis_like"},       {BetGroupId::YL, "遗漏分析", true, "ck_analysis_yl"},
    {BetGroupId::ZF, "振幅分析", true, "ck_analysis_zf"},           {BetGroupId::Area, "区间分析", true, "ck_analysis_area"},
    {BetGroupId::Div, "余数分析", true, "ck_analysis_div"},         {BetGroupId::List, "码组分析", true, "ck_AnalysisList"},
};

// Enter in the number-group edit runs its analysis.
class EnterEdit : public QLineEdit {
public:
    std::function<void()> onEnter;
    using QLineEdit::QLineEdit;

protected:
    void keyPressEvent(QKeyEvent* e) override
    {
        // Enter ends here when a handler is set. Passed on, it would travel up to QDialog, which
        // presses its default button on Enter.
        if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && onEnter) {
            onEnter();
            return;
        }
        QLineEdit::keyPressEvent(e);
    }
};

} // namespace

// The order of steps matters: bets_ is copied before DeleteFlags takes its size and the grid its
// rows, the grid is filled before the view measures its texts, and the first bet is selected last,
// when the view exists. Items and draws are kept as references, so both must outlive the window.
TdetailCastListFrm::TdetailCastListFrm(const CastItems& items, const DrawTables& draws,
                                       const std::array<QString, 3>& hot,
                                       std::function<void(const QString&)> mainStatus, QWidget* parent)
    : QDialog(parent), mainStatus_(std::move(mainStatus)), items_(items), draws_(draws), bets_(items.toVector())
{
    setObjectName(QStringLiteral("detailCastListFrm"));
    setWindowTitle(QStringLiteral("投注列表详细分析"));
    // A dialog owned by the main window, which it locks: the window manager keeps it above it.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint |
                   Qt::WindowMinimizeButtonHint);
    setMinimumSize(663, 472);
    DeleteFlags.assign(bets_.size(), 0);
    // The opening tells the main window's status bar each bet it takes.
    if (mainStatus_)
        mainStatus_(QStringLiteral("初始化投注列表..."));
    FillBaseGrid(ESG_Detail, bets_, mainStatus_);
    ESG_Detail.setRowSelect(true);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* lay = new QHBoxLayout;
    View = new GridView(&ESG_Detail, this);
    View->setObjectName(QStringLiteral("ESG_Detail"));
    View->setRowHeight(18);
    View->widenColumnsToText(0, BaseColumns);
    lay->addWidget(View, 1);
    auto* side = new QWidget(this);
    auto* sl = new QVBoxLayout(side);
    sl->setContentsMargins(2, 2, 2, 2);
    Btn_Delete = new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton),
                                 QStringLiteral("从投注列表中删除选定"), side);
    Btn_undo = new QPushButton(style()->standardIcon(QStyle::SP_BrowserReload), QStringLiteral("撤销本次所有删除操作"),
                               side);
    Btn_Delete->setObjectName(QStringLiteral("Btn_Delete"));
    Btn_undo->setObjectName(QStringLiteral("Btn_undo"));
    Btn_undo->setEnabled(false);
    // 151 pixels wide, or as wide as the buttons' captions need with the font in use.
    side->setFixedWidth(std::max({151, Btn_Delete->sizeHint().width() + 4, Btn_undo->sizeHint().width() + 4}));
    sl->addWidget(Btn_Delete);
    sl->addWidget(Btn_undo);
    PageControl1 = new QTabWidget(side);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    auto* basic = new QWidget;
    basic->setObjectName(QStringLiteral("TabSheet1"));
    auto* advanced = new QWidget;
    advanced->setObjectName(QStringLiteral("TabSheet2"));
    auto* bl = new QVBoxLayout(basic);
    auto* al = new QVBoxLayout(advanced);
    bl->setContentsMargins(4, 4, 2, 4);
    al->setContentsMargins(4, 4, 2, 4);
    // Both tabs are built from the one table. Extra controls are added in the same pass as their
    // box, so they land directly below it.
    for (const BoxDef& b : Boxes) {
        QVBoxLayout* l = b.advanced ? al : bl;
        auto* box = new QCheckBox(QString::fromUtf8(b.caption), b.advanced ? advanced : basic);
        box->setObjectName(QString::fromLatin1(b.name));
        ck[size_t(int(b.id))] = box;
        l->addWidget(box);
        const BetGroupId id = b.id;
        // The clicked signal comes from the user and not from setChecked, so code that clears a
        // box must call the handler itself.
        connect(box, &QCheckBox::clicked, this, [this, id] { guarded([this, id] { groupClick(id); }); });
        if (b.id == BetGroupId::Hot) {
            PN_analysis_hot = new QWidget(basic);
            PN_analysis_hot->setObjectName(QStringLiteral("PN_analysis_hot"));
            PN_analysis_hot->setAutoFillBackground(true);
            QPalette pal = PN_analysis_hot->palette();
            pal.setColor(QPalette::Window, QColor(255, 255, 225));
            PN_analysis_hot->setPalette(pal);
            auto* g = new QGridLayout(PN_analysis_hot);
            g->setContentsMargins(1, 1, 1, 1);
            g->setHorizontalSpacing(2);
            ED_analysis_hot1 = new QLineEdit(hot[0], PN_analysis_hot);
            ED_analysis_hot1->setObjectName(QStringLiteral("ED_analysis_hot1"));
            ED_analysis_hot2 = new QLineEdit(hot[1], PN_analysis_hot);
            ED_analysis_hot2->setObjectName(QStringLiteral("ED_analysis_hot2"));
            ED_analysis_hot3 = new QLineEdit(hot[2], PN_analysis_hot);
            ED_analysis_hot3->setObjectName(QStringLiteral("ED_analysis_hot3"));
            for (QLineEdit* e : {ED_analysis_hot1, ED_analysis_hot2, ED_analysis_hot3})
                e->setFixedWidth(22);
            g->addWidget(new QLabel(QStringLiteral("热:"), PN_analysis_hot), 0, 0);
            g->addWidget(ED_analysis_hot1, 0, 1);
            g->addWidget(new QLabel(QStringLiteral("期内出"), PN_analysis_hot), 0, 2);
            g->addWidget(ED_analysis_hot2, 1, 1);
            g->addWidget(new QLabel(QStringLiteral("次以上"), PN_analysis_hot), 1, 2);
            g->addWidget(new QLabel(QStringLiteral("冷:"), PN_analysis_hot), 2, 0);
            g->addWidget(ED_analysis_hot3, 2, 1);
            g->addWidget(new QLabel(QStringLiteral("期内未出现"), PN_analysis_hot), 2, 2);
            g->addWidget(new QLabel(QStringLiteral("温:  其余号码"), PN_analysis_hot), 3, 0, 1, 2);
            SBT_analysis_hot = new QToolButton(PN_analysis_hot);
            SBT_analysis_hot->setObjectName(QStringLiteral("SBT_analysis_hot"));
            SBT_analysis_hot->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
            SBT_analysis_hot->setToolTip(QStringLiteral("按设定刷新统计数据"));
            g->addWidget(SBT_analysis_hot, 3, 2, Qt::AlignRight);
            // The panel is visible only while the box is ticked, so its refresh button finds the
            // box checked in groupClick and leads to a new analysis, not to hiding.
            PN_analysis_hot->hide();
            bl->addWidget(PN_analysis_hot);
            connect(SBT_analysis_hot, &QToolButton::clicked, this,
                    [this] { guarded([this] { groupClick(BetGroupId::Hot); }); });
        }
        // The parameter cb is a reference to the member pointer: the lambda fills the member
        // through it and tells by its address which object name to give.
        auto addCombo = [&](QComboBox*& cb, const char* label, BetGroupId gid) {
            auto* row = new QHBoxLayout;
            row->addWidget(new QLabel(QString::fromUtf8(label), advanced));
            cb = new QComboBox(advanced);
            cb->setObjectName(&cb == &CB_analysis_area ? QStringLiteral("CB_analysis_area") : QStringLiteral("CB_analysis_div"));
            for (int i = 2; i <= 11; ++i)
                cb->addItem(QString::number(i));
            cb->setCurrentIndex(6);   // "8"
            cb->setEnabled(false);
            row->addWidget(cb);
            al->addLayout(row);
            // Like clicked, activated reports choices by the user only, so the setCurrentIndex
            // call above starts no analysis. It also comes when the same entry is chosen again.
            connect(cb, &QComboBox::activated, this, [this, gid] { guarded([this, gid] { groupClick(gid); }); });
        };
        if (b.id == BetGroupId::Area)
            addCombo(CB_analysis_area, "区间数", BetGroupId::Area);
        if (b.id == BetGroupId::Div)
            addCombo(CB_analysis_div, "除数", BetGroupId::Div);
        if (b.id == BetGroupId::List) {
            auto* e = new EnterEdit(advanced);
            e->setToolTip(QStringLiteral("输入号码序列后请按『回车键』对号码组合进行分析"));
            e->setEnabled(false);
            e->onEnter = [this] { guarded([this] { groupClick(BetGroupId::List); }); };
            ed_AnalysisList = e;
            ed_AnalysisList->setObjectName(QStringLiteral("ed_AnalysisList"));
            al->addWidget(e);
        }
    }
    bl->addStretch(1);
    al->addStretch(1);
    PageControl1->addTab(basic, QStringLiteral("基本"));
    PageControl1->addTab(advanced, QStringLiteral("高级"));
    sl->addWidget(PageControl1, 1);
    lay->addWidget(side);
    outer->addLayout(lay, 1);
    stat_1 = new QLabel(this);
    stat_1->setObjectName(QStringLiteral("stat_1"));
    stat_1->setFrameShape(QFrame::StyledPanel);
    outer->addWidget(stat_1);

    connect(Btn_Delete, &QPushButton::clicked, this, [this] { guarded([this] { Btn_DeleteClick(); }); });
    connect(Btn_undo, &QPushButton::clicked, this, [this] { guarded([this] { Btn_undoClick(); }); });
    connect(View, &GridView::fixedCellClicked, this, [this](int row, int col) {
        if (row == 0)
            guarded([this, col] { ESG_DetailFixedCellClick(col); });
    });
    connect(View, &GridView::keyPressed, this, [this](int key, Qt::KeyboardModifiers mods) {
        // The grid's export tells its steps in the main window's status bar, without a
        // "写入文件中..." step.
        ExportSettings s;
        s.pageTitle = QStringLiteral("投注列表详细分析");
        s.writeStep = false;
        s.status = mainStatus_;
        ExportGrid(ESG_Detail, key, mods, s);
    });
    // The grid has a current row from the start: the first bet.
    selectRow(1, 0);
}

void TdetailCastListFrm::setStatus(const QString& t)
{
    stat_1->setText(t);
}

// Row 0 holds the titles, so the row is held to 1 .. rowCount() - 1: with 6 rows, 9 becomes 5 and
// 0 becomes 1. The inner max keeps the upper bound at 1 when only the titles are left, since
// std::clamp needs low <= high. A column of -1 becomes 0.
void TdetailCastListFrm::selectRow(int row, int col)
{
    View->selectCell(std::clamp(row, 1, std::max(1, ESG_Detail.rowCount() - 1)), std::max(col, 0));
}

void TdetailCastListFrm::moveCurrent(const BetGroupRun& run, bool lastRow)
{
    if (run.currentCol < 0)
        return;
    const int row = lastRow ? ESG_Detail.rowCount() - 1 : 1;
    selectRow(row, run.currentCol);
    View->ensureCellVisible(row, run.currentCol);
}

// Reads the hot period, hot count and cold period into v. On false a message has been shown, the
// edit concerned has the focus and v may be partly written. All three are tested for emptiness
// before the first is converted; a text of blanks passes that test and fails in the second loop,
// where trimming leaves nothing to convert. 0 is accepted, negative numbers are not.
bool TdetailCastListFrm::readHotCold(std::array<int, 3>& v)
{
    const std::array<QLineEdit*, 3> edits{ED_analysis_hot1, ED_analysis_hot2, ED_analysis_hot3};
    const char* empty[] = {"定义热号的期数不能为空！", "定义热号的次数不能为空！", "定义冷号的期数不能为空！"};
    for (size_t i = 0; i < 3; ++i)
        if (edits[i]->text().isEmpty()) {
            showMessage(QString::fromUtf8(empty[i]), QStringLiteral("提示"), MsgIcon::Warning);
            edits[i]->setFocus();
            return false;
        }
    for (size_t i = 0; i < 3; ++i) {
        bool ok = false;
        v[i] = edits[i]->text().trimmed().toInt(&ok);
        if (!ok || v[i] < 0) {
            showMessage(QStringLiteral("冷热号的设定必须是数字！"), QStringLiteral("提示"), MsgIcon::Warning);
            edits[i]->setFocus();
            return false;
        }
    }
    return true;
}

// Serves a tick, an untick and a change of options alike; the box's present state decides which. A
// caller that changes the box by code must therefore do so before the call.
void TdetailCastListFrm::groupClick(BetGroupId id)
{
    QCheckBox* box = ck[size_t(int(id))];
    const bool on = box->isChecked();
    BetAnalysisContext ctx;
    ctx.draws = &draws_;
    if (id == BetGroupId::Hot) {
        std::array<int, 3> h{};
        if (!readHotCold(h))
            return;
        PN_analysis_hot->setVisible(on);
        // The classes are made for the number after the last draw's: with 100 in column 0 of the
        // last row, the call gets 101. Without draws hotCold_ keeps its former value.
        if (on && !draws_.Balls.empty())
            hotCold_ = ClassifyHotCold(draws_, draws_.Balls.back()[0] + 1, h[0], h[1], h[2]);
        ctx.hotCold = hotCold_;
    }
    if (id == BetGroupId::Area)
        CB_analysis_area->setEnabled(on);
    if (id == BetGroupId::Div)
        CB_analysis_div->setEnabled(on);
    if (id == BetGroupId::List)
        ed_AnalysisList->setEnabled(on);
    if (!on) {
        HideBetGroup(ESG_Detail, id);
        return;
    }
    ctx.areaCount = CB_analysis_area->currentText().toInt();
    ctx.divisor = CB_analysis_div->currentText().toInt();
    if (id == BetGroupId::List) {
        // A number group built earlier is shown again before the edit is read, so its columns come
        // back even if the edit is empty. A result below BaseColumns means that there is no such
        // group yet.
        const int first = ESG_Detail.findColumn(BetGroupKey(id));
        if (first >= BaseColumns)
            for (int c = first; c < first + BetGroupColumnCount(id); ++c)
                ESG_Detail.setColumnVisible(c, true);
        const MyStrToInt group = StrToNumbers(ed_AnalysisList->text().trimmed(), 1, 33);
        // Usual on a first tick, when nothing has been typed yet. The box stays ticked and the
        // edit enabled, so numbers can be entered and Enter runs the handler again. The column may
        // be negative here; selectRow makes it 0.
        if (group.Count == 0) {
            setStatus(QStringLiteral("自定义号码组合中未读取到有效的号码数据。"));
            selectRow(ESG_Detail.rowCount() - 1, first);
            return;
        }
        ctx.numberGroup.assign(group.Numbers.begin(), group.Numbers.end());
    }
    BetGroupHooks hooks;
    // Pending events are handled so that the text is painted while the run goes on. User input is
    // held back, since a click let through here could start a deletion or a second analysis in the
    // middle of this one.
    hooks.status = [this](const QString& t) {
        setStatus(t);
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
    hooks.pages = [this](bool enabled) { PageControl1->setEnabled(enabled); };
    BusyGuard hg;
    BetGroupRun run = ShowBetGroup(ESG_Detail, id, ctx, hooks);
    // The widths the groups give are a floor: a column whose texts are wider grows to fit them.
    if (run.first >= 0)
        View->widenColumnsToText(run.first, BetGroupColumnCount(id));
    // Written after the run, so the legend replaces whatever status the run left.
    if (id == BetGroupId::Area)
        setStatus(AreaLegend(ctx.areaCount));
    // The cursor goes to the group's first column, the same place as when the edit holds no
    // numbers.
    if (id == BetGroupId::List)
        run.currentCol = run.first;
    moveCurrent(run, true);
}

// Clears the ticked boxes and hides their columns. Each box is cleared before groupClick is
// called, because the handler would otherwise find it ticked and show the group.
void TdetailCastListFrm::UncheckAllAnalyses()
{
    const BetGroupId order[] = {BetGroupId::Sum,  BetGroupId::Odd,    BetGroupId::Even, BetGroupId::Prime,
                                BetGroupId::End,  BetGroupId::Link,   BetGroupId::Hot,  BetGroupId::AC,
                                BetGroupId::Spaces, BetGroupId::Like, BetGroupId::Area, BetGroupId::Div,
                                BetGroupId::ZF,   BetGroupId::YL,     BetGroupId::List, BetGroupId::Constant};
    for (BetGroupId id : order) {
        QCheckBox* box = ck[size_t(int(id))];
        if (!box->isChecked())
            continue;
        box->setChecked(false);
        // Hidden directly, because groupClick first reads the three edits and would stop with a
        // message at an empty or non-numeric one, before hiding the columns.
        if (id == BetGroupId::Hot) {
            PN_analysis_hot->hide();
            HideBetGroup(ESG_Detail, id);
        } else {
            groupClick(id);
        }
    }
}

void TdetailCastListFrm::Btn_DeleteClick()
{
    BusyGuard hg;
    setStatus(QStringLiteral("正在删除选定投注...请等待"));
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    const int before = ESG_Detail.rowCount();
    const QRect sel = ESG_Detail.selection();
    if (sel.isValid() && RemainingRows(ESG_Detail) > 0)
        DeleteGridRows(ESG_Detail, sel.top(), sel.bottom(), DeleteFlags);
    const int left = RemainingRows(ESG_Detail);
    // The row that took the place of the first deleted one is current (the last row when the
    // deleted ones were at the bottom), so 删除 pressed again deletes on from there.
    selectRow(sel.isValid() ? sel.top() : View->currentRow(), View->currentCol());
    // The earlier count includes the title row and the later one does not, so they differ by one
    // when nothing was deleted. With 100 bets and 3 deleted they are 101 and 97, and the status
    // line reports 100 and 97.
    if (before == left + 1) {
        setStatus(QStringLiteral("未删除到任何一行，当前列表共：") + QString::number(left) + QStringLiteral("注"));
    } else {
        setStatus(QStringLiteral("删除前列表共：") + QString::number(before - 1) + QStringLiteral("注,删除后剩余：") +
                  QString::number(left) + QStringLiteral("注"));
        View->setRowHeight(16);
        Btn_undo->setEnabled(true);
    }
}

// Takes back all deletions at once, not just the last: the grid is filled again from bets_ and
// every flag returns to 0. The bets also return to their first order, while SortAscending stays as
// it is.
void TdetailCastListFrm::Btn_undoClick()
{
    if (showMessage(QStringLiteral("恢复投注列表到初始状态，是否继续？"), QStringLiteral("Corvane－提示"),
                    MsgIcon::Question, BtnOk | BtnCancel) != BtnOk)
        return;
    // Done before the grid is filled, so that no box stays ticked over the fresh rows.
    UncheckAllAnalyses();
    setStatus(QStringLiteral("正在重新初始化投注列表..."));
    FillBaseGrid(ESG_Detail, bets_);
    ESG_Detail.setRowSelect(true);
    View->widenColumnsToText(0, BaseColumns);
    std::fill(DeleteFlags.begin(), DeleteFlags.end(), 0);
    selectRow(ESG_Detail.rowCount() - 1, 0);
    setStatus(QStringLiteral("初始化投注列表完成，当前列表共：") + QString::number(ESG_Detail.rowCount() - 1) +
              QStringLiteral("注"));
}

// The direction flips with every title click, whichever column it is on and whether or not the
// sort succeeded: the first click sorts ascending, the second descending, even on another column.
void TdetailCastListFrm::ESG_DetailFixedCellClick(int col)
{
    setStatus(QStringLiteral("正在排序...注数较多时可能会比较慢，请稍候"));
    bool sorted = false;
    {
        BusyGuard hg;
        // An empty list counts as sorted and brings no message. The inner block ends the guard
        // before a message box can open.
        sorted = RemainingRows(ESG_Detail) == 0 || SortGridRows(ESG_Detail, col, true, SortAscending);
    }
    SortAscending = !SortAscending;
    if (!sorted)
        showMessage(QStringLiteral("该字段无法进行排序!"), QStringLiteral("Corvane－提示"), MsgIcon::Warning);
    // The sort is over either way (the rows stay as far as it got).
    setStatus(QStringLiteral("排序完成"));
}

// Walks the flags upward, so the result is ascending and free of duplicates: flags 0, 1, 0, 1 give
// 1 and 3.
std::vector<size_t> TdetailCastListFrm::deletedIndexes() const
{
    std::vector<size_t> out;
    for (size_t k = 0; k < DeleteFlags.size(); ++k)
        if (DeleteFlags[k] == 1)
            out.push_back(k);
    return out;
}
