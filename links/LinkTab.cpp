/*
 * Builds the association tab and connects its controls to the search, the column groups and the
 * report. A change in the query bar leads to CB_LinkBall1Click, which removes the column groups,
 * runs the search and refills the grid. Ticking a box on the side page leads to GroupBoxClick, or
 * to the expression handler, which adds or hides columns next to those results. The grid model is
 * the shared state: the search fills its 16 base columns, the groups extend them, and the report
 * and export read them. Slots run through guarded, and the draw tables, formulas and status line
 * come from the host.
 */
#include "links/LinkTab.h"

#include "draws/GridExport.h"
#include "draws/TabWidgets.h"
#include "draws/Metrics.h"
#include "links/LinkDrillDown.h"
#include "links/LinkGroups.h"
#include "links/LinkReport.h"
#include "links/LinkSearch.h"
#include "filter/NumberListMenu.h"
#include "links/LinksHost.h"
#include "platform/AppError.h"
#include "platform/IniFile.h"
#include "platform/DesignSize.h"
#include "platform/Dialogs.h"
#include "platform/GridModel.h"
#include "platform/GridView.h"
#include "platform/OfflineHtml.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QAbstractItemView>
#include <QMouseEvent>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// The item index equals the number, with ALL at 0, so the query can take currentIndex directly as
// "0 = any". Adding or reordering items would break that.
QComboBox* numberCombo(QWidget* parent, int last, const QString& name)
{
    auto* cb = new QComboBox(parent);
    cb->setObjectName(name);
    cb->addItem(QStringLiteral("ALL"));
    for (int n = 1; n <= last; ++n)
        cb->addItem(QString::number(n));
    cb->setMaxVisibleItems(20);
    return cb;
}

} // namespace

TLinkTab::TLinkTab(LinksHost& host, QWidget* parent)
    : QWidget(parent)
    , host_(host)
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(2, 2, 2, 2);
    auto* bar = new QHBoxLayout;
    bar->setSpacing(3);
    for (int k = 1; k <= 6; ++k) {
        CB_LinkBall[k] = numberCombo(this, 33, QStringLiteral("CB_LinkBall%1").arg(k));
        bar->addWidget(CB_LinkBall[k]);
    }
    CB_LinkBlue = numberCombo(this, 16, QStringLiteral("CB_LinkBlue"));
    bar->addWidget(CB_LinkBlue);
    ck_NoPosition = new QCheckBox(QStringLiteral("红球不对位"), this);
    ck_NoPosition->setObjectName(QStringLiteral("ck_NoPosition"));
    ck_NoPosition->setStyleSheet(QStringLiteral("color: blue;"));
    bar->addWidget(ck_NoPosition);
    // The first three parameters are references to member pointers, so one call creates a
    // condition's widgets and stores them in the fields. The suffix is empty for the first
    // condition and 2 for the second, which keeps the object names distinct.
    auto condition = [this, bar](QComboBox*& kind, QComboBox*& op, QLineEdit*& value, const QString& first,
                                 const QString& suffix) {
        kind = new QComboBox(this);
        kind->setObjectName(QStringLiteral("cb_link") + suffix);
        QStringList items = LinkKindItems();
        // Gives the blank first item a caption; index 0 still means that the condition is off.
        items[0] = first;
        kind->addItems(items);
        kind->setMaxVisibleItems(22);
        op = new QComboBox(this);
        op->setObjectName(QStringLiteral("cb_linkO") + suffix);
        op->addItems(LinkOperatorItems());
        op->setFixedWidth(64);   // the list shows the whole texts
        // The closed box is narrower than its longest texts, so the popup gets its own minimum
        // width.
        op->view()->setMinimumWidth(op->view()->sizeHintForColumn(0) + 24);
        value = new QLineEdit(this);
        value->setObjectName(QStringLiteral("ed_link") + suffix);
        value->setToolTip(QStringLiteral("按『回车』即计算结果"));
        value->setFixedWidth(40);
        // Routes key presses through eventFilter, which limits typing to digits and starts the
        // search on Enter.
        value->installEventFilter(this);
        bar->addWidget(kind);
        bar->addWidget(op);
        bar->addWidget(value);
    };
    condition(cb_link, cb_linkO, ed_link, QStringLiteral("条件关联一"), QString());
    auto* andLabel = new QLabel(QStringLiteral("AND"), this);
    andLabel->setObjectName(QStringLiteral("LB_AND"));
    andLabel->setStyleSheet(QStringLiteral("color: blue;"));
    bar->addWidget(andLabel);
    condition(cb_link2, cb_linkO2, ed_link2, QStringLiteral("条件关联二"), QStringLiteral("2"));
    LB_LinkReport = new QLabel(QStringLiteral("<u>关联报告</u>"), this);
    LB_LinkReport->setObjectName(QStringLiteral("LB_LinkReport"));
    LB_LinkReport->setStyleSheet(QStringLiteral("color: blue;"));
    LB_LinkReport->setCursor(Qt::PointingHandCursor);
    LB_LinkReport->installEventFilter(this);
    bar->addWidget(LB_LinkReport);
    bar->addStretch();
    outer->addLayout(bar);

    grid_ = new GridModel(this);
    // The columns must exist before anything is shown, but no search runs in the constructor; the
    // first one comes from InitLinkGrid.
    InitLinkGridColumns(*grid_);
    grid_->setRowCount(2);
    ESG_Link = new GridView(grid_, this);
    ESG_Link->setObjectName(QStringLiteral("ESG_Link"));
    ESG_Link->setRowHeight(18);
    UseCompactGridFont(*ESG_Link);
    auto* body = new QHBoxLayout;
    body->addWidget(ESG_Link, 1);
    body->addWidget(buildGroupPage());
    outer->addLayout(body, 1);

    // One slot serves the whole query bar. The activated and clicked signals come from user
    // actions and not from setCurrentIndex or setChecked, so code can reset the controls without
    // starting a search for each.
    auto search = [this] { guarded([this] { CB_LinkBall1Click(); }); };
    for (int k = 1; k <= 6; ++k)
        connect(CB_LinkBall[k], &QComboBox::activated, this, search);
    for (QComboBox* cb : {CB_LinkBlue, cb_link, cb_linkO, cb_link2, cb_linkO2})
        connect(cb, &QComboBox::activated, this, search);
    connect(ck_NoPosition, &QCheckBox::clicked, this, search);
    connect(ESG_Link, &GridView::keyPressed, this,
            [this](int key, Qt::KeyboardModifiers m) { guarded([&] { ESG_LinkKeyDown(key, m); }); });
    connect(ESG_Link, &GridView::cellDoubleClicked, this,
            [this](int row, int col) { guarded([=, this] { ESG_LinkDblClick(row, col); }); });
    connect(ESG_Link, &GridView::mouseEntered, this, [this] {
        host_.setStatus(QStringLiteral("提示：[Ctrl+C]-复制选定　[Ctrl+S]-导出结果　双击左键进入上下期详细分析"));
    });
    connect(ESG_Link, &GridView::mouseLeft, this, [this] { host_.setStatus(QString()); });
}

// Handles keys in the two value boxes and left clicks on the report label; other events go to the
// base class. Returning true swallows the event, returning false lets the edit process it.
bool TLinkTab::eventFilter(QObject* watched, QEvent* e)
{
    if ((watched == ed_link || watched == ed_link2) && e->type() == QEvent::KeyPress) {
        // Of the typed characters only digits pass; Enter searches, and typing alone does not.
        // Backspace, Delete, Home, the clipboard keys and the other editing keys carry no
        // printable text and reach the edit.
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            guarded([this] { CB_LinkBall1Click(); });
            return true;
        }
        // Pasted text is not checked here, so a value can still hold letters or a minus sign;
        // SearchLinkTerms tests it when the condition is first used.
        if (k->matches(QKeySequence::Paste) || k->matches(QKeySequence::Copy) || k->matches(QKeySequence::Cut)
            || k->matches(QKeySequence::SelectAll))
            return false;
        const QString t = k->text();
        // isDigit also accepts digits of other scripts, so the code limit keeps full-width ones
        // out.
        if (t.size() == 1 && t[0].isDigit() && t[0].unicode() < 128)
            return false;
        // Printable characters, including the minus sign, are swallowed; control characters and
        // keys without text pass through.
        return !t.isEmpty() && t[0].isPrint();
    }
    if (watched == LB_LinkReport && e->type() == QEvent::MouseButtonPress
        && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
        guarded([this] { LB_LinkReportClick(); });
        return true;
    }
    return QWidget::eventFilter(watched, e);
}

void TLinkTab::InitLinkGrid()
{
    // After startup this just drops the group columns; the query bar and the base columns stay as
    // they are. The full reset below belongs to program start.
    if (!host_.startingUp()) {
        grid_->setColCount(16);
        return;
    }
    for (int k = 1; k <= 6; ++k)
        CB_LinkBall[k]->setCurrentIndex(0);
    CB_LinkBlue->setCurrentIndex(0);
    ck_NoPosition->setChecked(false);
    for (QComboBox* cb : {cb_link, cb_linkO, cb_link2, cb_linkO2})
        cb->setCurrentIndex(0);
    ed_link->clear();
    ed_link2->clear();
    host_.setStatus(QStringLiteral("正在创建号码上下关联数据表格..."));
    // Lets the status text paint before the columns are set up, with user input held back so that
    // no click can reenter the tab meanwhile.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    InitLinkGridColumns(*grid_);
    host_.setStatus(QString());
    // Called by hand because the resets above emit no signal that would start the search.
    CB_LinkBall1Click();
}

// Creates the side page from a table. A row gives a group its check box, and the zone and
// remainder kinds also get a combo for their parameter. Boxes go into GroupBoxes by enum value,
// not by table position, so the rows may be reordered to change the layout.
QWidget* TLinkTab::buildGroupPage()
{
    PageCtrl_Link = new QTabWidget(this);
    PageCtrl_Link->setObjectName(QStringLiteral("PageCtrl_Link"));
    auto* red = new QWidget;
    red->setObjectName(QStringLiteral("TabS_Link1"));
    auto* blue = new QWidget;
    blue->setObjectName(QStringLiteral("TabS_Link2"));
    PageCtrl_Link->addTab(red, QStringLiteral("红球"));
    PageCtrl_Link->addTab(blue, QStringLiteral("蓝球"));
    auto* rl = new QVBoxLayout(red);
    auto* bl = new QVBoxLayout(blue);
    rl->setContentsMargins(4, 4, 4, 4);
    bl->setContentsMargins(4, 4, 4, 4);
    auto combo = [](int from, int to, int initial, QWidget* page) {
        auto* cb = new QComboBox(page);
        for (int v = from; v <= to; ++v)
            cb->addItem(QString::number(v));
        // Converts a value to its item index: from 2 with initial 3 selects index 1, the item "3".
        cb->setCurrentIndex(initial - from);
        return cb;
    };
    // The 13 rows cover each LinkGroupKind once. Other methods use GroupBoxes without a null test,
    // so a new kind needs a row here as well as a new kLinkGroupKinds.
    const struct {
        LinkGroupKind kind;
        const char* caption;
        const char* name;
        bool blue;
    } boxes[] = {{LinkGroupKind::Chart, "分布图", "ck_link_FBT", false},
                 {LinkGroupKind::Sum, "和值", "ck_link_Sum", false},
                 {LinkGroupKind::OddEven, "奇偶", "ck_link_OE", false},
                 {LinkGroupKind::Prime, "质合", "ck_link_Prime", false},
                 {LinkGroupKind::Spacing, "分布", "ck_link_FB", false},
                 {LinkGroupKind::Tail, "尾数", "ck_link_end", false},
                 {LinkGroupKind::Zone, "区间", "ck_link_Area", false},
                 {LinkGroupKind::Remainder, "余数", "ck_link_div", false},
                 {LinkGroupKind::List, "号码组合", "ck_link_List", false},
                 {LinkGroupKind::BlueOddEven, "奇偶", "ck_link_OE_B", true},
                 {LinkGroupKind::BluePrime, "质合", "ck_link_Prime_B", true},
                 {LinkGroupKind::BlueZone, "区间", "ck_link_Area_B", true},
                 {LinkGroupKind::BlueRemainder, "余数", "ck_link_div_B", true}};
    for (const auto& b : boxes) {
        QWidget* page = b.blue ? blue : red;
        QVBoxLayout* lay = b.blue ? bl : rl;
        auto* box = new QCheckBox(QString::fromUtf8(b.caption), page);
        box->setObjectName(QString::fromLatin1(b.name));
        lay->addWidget(box);
        const int kind = static_cast<int>(b.kind);
        GroupBoxes[static_cast<size_t>(kind)] = box;
        connect(box, &QCheckBox::clicked, this, [this, kind] { guarded([this, kind] { GroupBoxClick(kind); }); });
        // Points at the member that receives the combo and stays null for kinds without one; it
        // then decides whether a parameter row is built at all.
        QComboBox** param = nullptr;
        const char* label = nullptr;
        const char* names[2] = {};   // the combo's and its label's
        // Defaults for the red groups; the blue cases narrow the range and start at 4. The
        // starting values equal the defaults of LinkGroupParams.
        int from = 2, to = 11, initial = 3;
        switch (b.kind) {
        case LinkGroupKind::Zone: param = &CB_link_Area; label = "区数"; names[0] = "CB_link_Area"; names[1] = "LB_link_area"; break;
        case LinkGroupKind::Remainder: param = &CB_Link_div; label = "除数"; names[0] = "CB_Link_div"; names[1] = "LB_link_div"; break;
        case LinkGroupKind::BlueZone:
            param = &CB_link_Area_B; label = "区数"; names[0] = "CB_link_Area_B"; names[1] = "LB_link_Area_B"; to = 8; initial = 4;
            break;
        case LinkGroupKind::BlueRemainder:
            param = &CB_Link_Div_B; label = "除数"; names[0] = "CB_Link_Div_B"; names[1] = "LB_link_div_B"; to = 10; initial = 4;
            break;
        default: break;
        }
        if (param) {
            // The label and its combo are enabled together while the box is ticked.
            auto* holder = new QWidget(page);
            auto* row = new QHBoxLayout(holder);
            row->setContentsMargins(16, 0, 0, 0);
            auto* caption = new QLabel(QString::fromUtf8(label), holder);
            caption->setObjectName(QString::fromLatin1(names[1]));
            row->addWidget(caption);
            *param = combo(from, to, initial, holder);
            (*param)->setObjectName(QString::fromLatin1(names[0]));
            row->addWidget(*param);
            // The boxes start unticked, so the parameters start disabled; GroupBoxClick enables
            // the row on a tick.
            holder->setEnabled(false);
            // Stored by kind so that parameterOf can return the row; kinds without a parameter
            // leave their entry unset here.
            paramHolders_[static_cast<size_t>(kind)] = holder;
            lay->addWidget(holder);
            // A new parameter recomputes the group through the same path as a tick, but just while
            // its box is ticked. Otherwise the new value waits for the next tick.
            connect(*param, &QComboBox::activated, this, [this, kind] {
                if (GroupBoxes[static_cast<size_t>(kind)]->isChecked())
                    guarded([this, kind] { GroupBoxClick(kind); });
            });
        }
        if (b.kind == LinkGroupKind::List) {
            // 表达式 stands before 号码组合.
            lay->removeWidget(box);
            ck_link_Expression = new QCheckBox(QStringLiteral("表达式"), page);
            ck_link_Expression->setObjectName(QStringLiteral("ck_link_Expression"));
            CB_link_Expression = new QComboBox(page);
            CB_link_Expression->setObjectName(QStringLiteral("CB_link_Expression"));
            CB_link_Expression->setMaxVisibleItems(20);
            CB_link_Expression->setEnabled(false);
            // 设置... beside the box opens the expression manager.
            Label28 = new QLabel(QStringLiteral("<a href=\"#\">设置...</a>"), page);
            Label28->setObjectName(QStringLiteral("Label28"));
            Label28->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
            Label28->setToolTip(QStringLiteral("打开表达式管理窗口并进行选择"));
            connect(Label28, &QLabel::linkActivated, this, [this] { guarded([this] { host_.openExpressionManager(); }); });
            auto* expressionRow = new QHBoxLayout;
            expressionRow->addWidget(ck_link_Expression);
            expressionRow->addStretch(1);
            expressionRow->addWidget(Label28);
            lay->addLayout(expressionRow);
            lay->addWidget(CB_link_Expression);
            lay->addWidget(box);
            connect(ck_link_Expression, &QCheckBox::clicked, this, [this] { guarded([this] { ck_link_ExpressionClick(); }); });
            connect(CB_link_Expression, &QComboBox::activated, this, [this] { guarded([this] { CB_link_ExpressionChange(); }); });
            // Enabled by GroupBoxClick when the 号码组合 box is ticked, so Enter normally arrives here
            // with the box on and computes the group.
            ED_Link_List = new QLineEdit(page);
            ED_Link_List->setObjectName(QStringLiteral("ED_Link_List"));
            ED_Link_List->setToolTip(QStringLiteral("输入完成后按【回车】键进行分析"));
            ED_Link_List->setEnabled(false);
            // The number-list menu PM_1: copy, paste and ready-made lists of reds.
            AttachNumberListMenu(ED_Link_List, [this]() -> const NumberListSource& { return host_.numberLists(); });
            lay->addWidget(ED_Link_List);
            connect(ED_Link_List, &QLineEdit::returnPressed, this, [this] {
                guarded([this] { GroupBoxClick(static_cast<int>(LinkGroupKind::List)); });
            });
        }
    }
    rl->addStretch();
    bl->addStretch();
    SetDesignWidth(PageCtrl_Link, 124);
    return PageCtrl_Link;
}

// Returns the widget to enable or disable along with a group's box: the edit for List, the label
// and combo row for zones and remainders, or null. An out-of-range kind also gives null.
QWidget* TLinkTab::parameterOf(int kind) const
{
    if (static_cast<LinkGroupKind>(kind) == LinkGroupKind::List)
        return ED_Link_List;
    return kind >= 0 && kind < kLinkGroupKinds ? paramHolders_[static_cast<size_t>(kind)] : nullptr;
}

// Serves both ticking and unticking, and also runs after another expression is chosen. It acts on
// the box's current state, so code that calls it must set the box first.
void TLinkTab::ck_link_ExpressionClick()
{
    if (!ck_link_Expression->isChecked()) {
        CB_link_Expression->setEnabled(false);
        HideLinkExpressionGroup(*grid_);
        return;
    }
    const QStringList formulas = host_.expressions();
    // Names come from the combo and formulas from the host, so both must be non-empty before one
    // can be paired with the other.
    if (CB_link_Expression->count() == 0 || formulas.isEmpty()) {
        showMessage(QStringLiteral("没有任何可用的“表达式”！请先设置"), QStringLiteral("提示"), MsgIcon::Warning);
        host_.openExpressionManager();
        // setChecked does not emit clicked, so the handler is called again by hand. With the box
        // now off, that call takes the first branch, hides the group and ends. After adding an
        // expression the user ticks the box again.
        ck_link_Expression->setChecked(false);
        ck_link_ExpressionClick();
        return;
    }
    int idx = CB_link_Expression->currentIndex();
    if (idx < 0) {
        idx = 0;
        writeUsedExpression(1);
    }
    // Names and formulas are matched by position, so both lists need the same order. An index
    // beyond the formulas yields an empty string.
    const QString formula = formulas.value(idx);
    const QString name = CB_link_Expression->currentText();
    CB_link_Expression->setEnabled(true);
    CB_link_Expression->setToolTip(PlainToolTip(formula));
    ColumnGroups::GroupHooks hooks;
    // The group code reports progress through this hook. Events are processed so that the text is
    // painted during a long run, without letting user input start another operation on the same
    // grid.
    hooks.status = [this](const QString& t) {
        host_.setStatus(t);
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
    const ColumnGroups::GroupOutcome out = ShowLinkExpressionGroup(*grid_, host_.drawTables(), name, formula, hooks);
    // A negative first column means there is no group to move to; otherwise the view jumps to the
    // newest match in the group's first column.
    if (out.first >= 0)
        ESG_Link->setCurrentCell(grid_->rowCount() - 1, out.first);
}

void TLinkTab::CB_link_ExpressionChange()
{
    // Stored counting from 1, so the first expression is saved as 1 and no selection as 0. It is
    // saved before the group is recomputed.
    writeUsedExpression(CB_link_Expression->currentIndex() + 1);
    ck_link_ExpressionClick();
}

void TLinkTab::writeUsedExpression(int used)
{
    // The expression last chosen, remembered for the next start.
    QDir().mkpath(host_.appDir() + QStringLiteral("UserSet"));
    IniFile(host_.appDir() + QStringLiteral("UserSet/Expression.txt")).writeInteger(QStringLiteral("Expression"), QStringLiteral("Used"), used);
}

bool TLinkTab::ESG_LinkDblClick(int row, int col)
{
    // OpenLinkColumn takes the column before the row, the reverse of this method's own parameters.
    return OpenLinkColumn(*grid_, col, row, host_.drawTables(), host_.settingsPath(), host_.mainWindow(),
                          [this](const QString& t) { host_.setStatus(t); });
}

// Shows, recomputes or hides one group according to its box. It runs on a tick or untick, on a
// parameter change, on Enter in the list edit, and from the search, which unticks a box first.
void TLinkTab::GroupBoxClick(int kind)
{
    if (kind < 0 || kind >= kLinkGroupKinds)
        return;
    const auto k = static_cast<LinkGroupKind>(kind);
    QWidget* param = parameterOf(kind);
    if (!GroupBoxes[static_cast<size_t>(kind)]->isChecked()) {
        if (param)
            param->setEnabled(false);
        HideLinkGroup(*grid_, k);
        return;
    }
    // Done before the list check below, because the edit has to be enabled for the user to type
    // the missing numbers.
    if (param)
        param->setEnabled(true);
    // The parameters are collected for every kind; the group code picks out what its kind needs.
    LinkGroupParams p;
    p.redZones = CB_link_Area->currentText().toInt();
    p.redDivisor = CB_Link_div->currentText().toInt();
    p.blueZones = CB_link_Area_B->currentText().toInt();
    p.blueDivisor = CB_Link_Div_B->currentText().toInt();
    p.list = ED_Link_List->text();
    // Without a single number in 1 .. 33 there is nothing to compute. The box stays ticked, the
    // cursor goes to the edit, and Enter comes back here with the new text.
    if (k == LinkGroupKind::List && StrToNumbers(p.list, 1, 33).Count == 0) {
        ED_Link_List->setFocus();
        host_.setStatus(QStringLiteral("输入号码组合后按【回车】键进行分析！号码间必须使用空格或-\\/,等符号分开。"));
        return;
    }
    ColumnGroups::GroupHooks hooks;
    hooks.status = [this](const QString& t) {
        host_.setStatus(t);
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
    // Per-row texts go to the status line without processing events, unlike the general progress
    // hook above.
    hooks.rowStatus = [this](const QString& t) { host_.setStatus(t); };
    // Lets the group code switch the side page off and on, so that other boxes cannot be used in
    // between.
    hooks.pages = [this](bool on) { PageCtrl_Link->setEnabled(on); };
    const ColumnGroups::GroupOutcome out = ShowLinkGroup(*grid_, k, p, hooks);
    if (out.first < 0)
        return;
    // The current cell: a group found again makes its first column current; after the values,
    // the zone, remainder and four blue groups go to the last row, and to the grid's last column
    // when just appended; the distribution chart, when just appended, to its first column and the
    // last row; the others leave the cell where it is.
    const bool zoneOrBlue = k == LinkGroupKind::Zone || k == LinkGroupKind::Remainder || k == LinkGroupKind::BlueOddEven ||
                            k == LinkGroupKind::BluePrime || k == LinkGroupKind::BlueZone || k == LinkGroupKind::BlueRemainder;
    const bool chart = k == LinkGroupKind::Chart;
    // Freshly appended groups other than zone, remainder, blue and chart leave the current cell
    // alone. A group found again goes on, whatever its kind.
    if (out.appended && !zoneOrBlue && !chart)
        return;
    int row = ESG_Link->currentRow();
    // For an appended group this is the grid's last column, otherwise the group's first one. The
    // chart overrides it below, since its first column is wanted in both cases.
    int col = out.appended ? grid_->colCount() - 1 : out.first;
    if (zoneOrBlue || (chart && out.appended))
        row = grid_->rowCount() - 1;
    if (chart)
        col = out.first;
    // Row 0 holds the titles, so the current cell is kept at row 1 or below.
    ESG_Link->setCurrentCell(std::max(1, row), col);
}

// Runs the search for the whole query bar and replaces the grid contents. Group columns describe
// the previous matches, so they are removed first; the user ticks the boxes again for the new
// result.
void TLinkTab::CB_LinkBall1Click()
{
    // Every box is unticked (its group hidden, its parameter disabled) before the groups go.
    for (int kind = 0; kind < kLinkGroupKinds; ++kind)
        if (GroupBoxes[static_cast<size_t>(kind)]->isChecked()) {
            // Changing the box from code emits no clicked signal, so GroupBoxClick is called
            // explicitly to hide the columns and disable the parameter.
            GroupBoxes[static_cast<size_t>(kind)]->setChecked(false);
            GroupBoxClick(kind);
        }
    if (ck_link_Expression->isChecked()) {
        ck_link_Expression->setChecked(false);
        ck_link_ExpressionClick();
    }
    // The calls above just hide the group columns; cutting back to 16 removes them, so a later
    // tick appends its group afresh.
    grid_->setColCount(16);
    LinkQuery q;
    for (int k = 1; k <= 6; ++k)
        q.red[static_cast<size_t>(k)] = std::max(0, CB_LinkBall[k]->currentIndex());
    // A combo without a selection reports -1, which becomes 0 and so means any number, as with the
    // reds above.
    q.blue = std::max(0, CB_LinkBlue->currentIndex());
    q.positional = !ck_NoPosition->isChecked();
    q.cond1 = {cb_link->currentIndex(), cb_linkO->currentIndex(), ed_link->text()};
    q.cond2 = {cb_link2->currentIndex(), cb_linkO2->currentIndex(), ed_link2->text()};
    const LinkSearchResult res = SearchLinkTerms(host_.drawTables(), q, host_.expressions());
    // Filled before a failure is reported: a failed search has no matches, so the old rows are
    // already gone when the message appears.
    FillLinkGrid(*grid_, host_.drawTables(), res.matches);
    switch (res.failure) {
    case LinkFailure::None:
        // Matches are in ascending order, so the last row is the newest one; the current column is
        // kept if there is one.
        if (!res.matches.empty())
            ESG_Link->setCurrentCell(grid_->rowCount() - 1, std::max(0, ESG_Link->currentCol()));
        break;
    case LinkFailure::BadValue1:
    // The failure tells which condition was bad, and the focus goes to that value box so it can be
    // corrected at once.
    case LinkFailure::BadValue2:
        showMessage(QStringLiteral("条件值只允许是整数，请检查！"), QStringLiteral("提示"), MsgIcon::Warning);
        (res.failure == LinkFailure::BadValue1 ? ed_link : ed_link2)->setFocus();
        break;
    case LinkFailure::ExpressionError:
        showMessage(QStringLiteral("本次使用了表达式做为关联条件，但表达式无法正常完成计算，请检查表达式是否正确！"),
                    QStringLiteral("提示"), MsgIcon::Warning);
        break;
    }
}

// Refreshes the three combos after the list of expressions changed. Selections are kept by
// position, not by name, so after a reordering the same index may name another expression. No
// search or group computation starts here, because setCurrentIndex does not emit activated.
void TLinkTab::LoadExpressionNames(const QStringList& names)
{
    {
        const int keep = CB_link_Expression->currentIndex();
        CB_link_Expression->clear();
        CB_link_Expression->addItems(names);
        // An index that no longer exists becomes -1, no selection.
        CB_link_Expression->setCurrentIndex(keep < CB_link_Expression->count() ? keep : -1);
    }
    for (QComboBox* cb : {cb_link, cb_link2}) {
        const int keep = cb->currentIndex();
        // Cuts the old names off from the end, down to the 22 built-in kinds, so the new names
        // start at LinkFirstExpression again and kind - 22 finds the formula.
        while (cb->count() > LinkFirstExpression)
            cb->removeItem(cb->count() - 1);
        cb->addItems(names);
        // With names reduced from three to two the combo has 24 items, so a kept index of 24 falls
        // back to 0, which turns the condition off.
        cb->setCurrentIndex(keep >= 0 && keep < cb->count() ? keep : 0);
    }
}

void TLinkTab::ESG_LinkKeyDown(int key, Qt::KeyboardModifiers modifiers)
{
    ExportSettings exp;
    exp.pageTitle = QStringLiteral("号码关联数据表格");
    exp.header = ExportHeader::LastLevel;
    exp.status = [this](const QString& t) { host_.setStatus(t); };
    // A pointer to the host's own state, so what the file dialogs remember there outlasts this
    // call.
    exp.dialogs = &host_.fileDialogState();
    ExportGrid(*grid_, key, modifiers, exp);
}

// Copies the query bar into a plain structure, so the report code needs no widgets. The indexes
// decide whether a number or condition counts as set; the texts are what the page shows.
void TLinkTab::LB_LinkReportClick()
{
    LinkReportBar bar;
    for (int k = 1; k <= 6; ++k) {
        bar.redIndex[static_cast<size_t>(k)] = CB_LinkBall[k]->currentIndex();
        bar.redText[static_cast<size_t>(k)] = CB_LinkBall[k]->currentText();
    }
    bar.blueIndex = CB_LinkBlue->currentIndex();
    bar.blueText = CB_LinkBlue->currentText();
    bar.noPosition = ck_NoPosition->isChecked();
    bar.cond1 = {cb_link->currentIndex(), cb_linkO->currentIndex(), ed_link->text()};
    bar.cond1Text = cb_link->currentText();
    bar.cond2 = {cb_link2->currentIndex(), cb_linkO2->currentIndex(), ed_link2->text()};
    bar.cond2Text = cb_link2->currentText();
    QString refusal;
    const QStringList lines = LinkReportLines(*grid_, bar, refusal);
    // The refusal text, not the line list, decides: it goes to the status line and no page is
    // opened.
    if (!refusal.isEmpty()) {
        host_.setStatus(refusal);
        return;
    }
    // A refusal of an earlier click no longer holds.
    host_.setStatus(QString());
    host_.showHtml(QStringLiteral("双色球条件关联报告--《Corvane》自动生成　　　提示：在状态栏上点右键可保存关联报告"),
                   lines.join(QStringLiteral("\r\n")));
}
