/*
 * Lets the user tick values or classes in a window and hands the outcome to a callback supplied by
 * the opener. The picker fills its boxes from a text, changes them through the quick buttons and
 * turns them back into a blank-separated text on X. The generator first needs a type, which fills
 * the class list; the ticked rows and the range are then turned into a batch, confirmed by the
 * user and applied. In both windows the row of an item stands for its value or class, so list
 * order must agree with the arithmetic. Both delete themselves when closed.
 */
#include "filter/GroupEditors.h"

#include "draws/Metrics.h"
#include "platform/AppError.h"
#include "platform/ColumnListWidget.h"
#include "platform/Dialogs.h"
#include "platform/WindowPlace.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

// Decides for one value, without looking at the present ticks; press() applies the answer. The
// value itself is tested, so in a list starting at 0 the 0 counts as even and as remainder 0.
bool PickButtonTicks(PickButton b, int v, int itemCount)
{
    switch (b) {
    case PickButton::Odd:
        return v % 2 != 0;
    case PickButton::Even:
        return v % 2 == 0;
    case PickButton::Prime:
        return IsPrime(v);
    case PickButton::Composite:
        // The exact complement of the prime case, so a value is ticked by one of the two buttons
        // and not by both. How 0 and 1 fall depends on IsPrime().
        return !IsPrime(v);
    case PickButton::Big:
        // The split point depends on the length of the list: 17 to 33 is big among 33 items and 15
        // to 28 among 28. Any other length splits at 3, so 0 to 6 gives 3 to 6 as big. The small
        // case below must keep the matching limits.
        return itemCount == 33 ? v >= 17 : itemCount == 28 ? v >= 15 : v >= 3;
    case PickButton::Small:
        return itemCount == 33 ? v <= 16 : itemCount == 28 ? v <= 14 : v <= 2;
    case PickButton::Mod0:
        return v % 3 == 0;
    case PickButton::Mod1:
        return v % 3 == 1;
    case PickButton::Mod2:
        return v % 3 == 2;
    case PickButton::All:
        return true;
    // Clearing cannot be expressed as ticking, so the answer is false and press() unticks the
    // boxes itself.
    case PickButton::Clear:
        return false;
    }
    return false;
}

// ---- picker --------------------------------------------------------------------------------

TComAreaFilterEditFrm::TComAreaFilterEditFrm(QWidget* parent, int lo, int hi, const QString& current,
                                             const QString& caption, std::function<bool(const QString&)> writeBack)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), lo_(lo),
      writeBack_(std::move(writeBack))
{
    setObjectName(QStringLiteral("ComAreaFilterEditFrm"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto* frame = new QVBoxLayout(this);
    frame->setContentsMargins(2, 2, 2, 2);
    auto* top = new QHBoxLayout;
    Panel1 = new QLabel(caption.isEmpty() ? QStringLiteral("点击关闭按钮即写回数据") : caption, this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setStyleSheet(QStringLiteral("background: black; color: yellow; padding: 2px"));
    SpeedButton1 = new QPushButton(QStringLiteral("X"), this);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setToolTip(QStringLiteral("关闭，写回数据"));
    SpeedButton1->setFixedWidth(24);
    top->addWidget(Panel1, 1);
    top->addWidget(SpeedButton1);
    frame->addLayout(top);
    auto* row = new QHBoxLayout;
    // The order must match the PickButton enumerators, since the click handler casts the index:
    // index 4 is 大 and becomes PickButton::Big. Object names start at SpeedButton2 because
    // SpeedButton1 is the X.
    const char* captions[11] = {"奇", "偶", "质", "合", "大", "小", "0", "1", "2", "全", "清"};
    for (int i = 0; i < 11; ++i) {
        auto* b = new QPushButton(QString::fromUtf8(captions[i]), this);
        b->setObjectName(QStringLiteral("SpeedButton%1").arg(i + 2));
        b->setFixedWidth(28);
        buttons_.push_back(b);
        row->addWidget(b);
        connect(b, &QPushButton::clicked, this, [this, i] { press(PickButton(i)); });
    }
    row->addStretch(1);
    frame->addLayout(row);
    CheckListBox1 = new QWidget(this);
    CheckListBox1->setObjectName(QStringLiteral("CheckListBox1"));
    auto* grid = new QGridLayout(CheckListBox1);
    grid->setContentsMargins(0, 0, 0, 0);
    std::vector<int> ticked;
    // A text that cannot be parsed must not stop the picker from opening. The exception leaves
    // ticked empty, so the boxes all start clear.
    try {
        ticked = StrToNumbers(current, lo, hi).Numbers;
    } catch (const AppError&) {   // a digit run too long: nothing of it is ticked
    }
    // Creates the boxes in ascending order, which press() and tickedText() rely on. A value
    // repeated in the text makes no difference, as only its presence is looked up.
    for (int v = lo; v <= hi; ++v) {
        auto* c = new QCheckBox(QString::number(v), CheckListBox1);
        c->setChecked(std::find(ticked.begin(), ticked.end(), v) != ticked.end());
        // Six boxes to a row, counted from lo. With lo = 1, the value 8 has offset 7 and lands in
        // row 1, column 1.
        grid->addWidget(c, (v - lo) / 6, (v - lo) % 6);
        items_.push_back(c);
    }
    frame->addWidget(CheckListBox1);
    // The write-back belongs to the opener and may throw, so the click runs inside guarded(). In
    // that case close() in SpeedButton1Click() is not reached.
    connect(SpeedButton1, &QPushButton::clicked, this, [this] { guarded([this] { SpeedButton1Click(); }); });
}

void TComAreaFilterEditFrm::press(PickButton b)
{
    // The number of boxes also serves as the itemCount that picks the big/small split, so a range
    // of another length changes what those two buttons tick.
    const int n = int(items_.size());
    for (int i = 0; i < n; ++i) {
        if (b == PickButton::Clear)
            items_[size_t(i)]->setChecked(false);
        else if (PickButtonTicks(b, lo_ + i, n))
            items_[size_t(i)]->setChecked(true);
    }
}

QString TComAreaFilterEditFrm::tickedText() const
{
    // Follows items_, so the values come out ascending and separated by one blank. Ticking 9 and
    // then 3 gives "3 9".
    QStringList out;
    for (const QCheckBox* c : items_)
        if (c->isChecked())
            out << c->text();
    return out.join(QLatin1Char(' ')).trimmed();
}

void TComAreaFilterEditFrm::SpeedButton1Click()
{
    // The answer of the write-back is not used: the picker closes whether or not the target took
    // the list.
    if (writeBack_)
        writeBack_(tickedText());
    close();
}

void TComAreaFilterEditFrm::showCentredOn(QWidget* main)
{
    CentreOnOwner(this, main);
    show();
}

TComAreaFilterEditFrm* OpenGapPicker(QWidget* main, int gap, const QString& current,
                                     std::function<void(const QString&)> write)
{
    const char* const words[6] = {"", "一", "二", "三", "四", "五"};
    // Clamped before use because gap both indexes words and becomes TargetMode, whose gap modes
    // are 1 to 5.
    gap = std::clamp(gap, 1, 5);
    auto* w = new TComAreaFilterEditFrm(
        main, 1, 28, current, QStringLiteral("请通过鼠标点击选择要保留的间距%1的值。").arg(QString::fromUtf8(words[gap])),
        [write = std::move(write)](const QString& list) {
            // Adapts the opener's function, which returns nothing, to the picker's write-back
            // type, which must return a bool. An empty function is tolerated and the answer is
            // still true.
            if (write)
                write(list);
            return true;
        });
    w->TargetMode = gap;
    w->showCentredOn(main);
    return w;
}

// ---- generator -----------------------------------------------------------------------------

TDivRandAreaEditFrm::TDivRandAreaEditFrm(QWidget* parent, std::vector<int> latestReds,
                                         std::function<void(const GeneratedBatch&)> apply)
    : QWidget(parent, Qt::Dialog | Qt::WindowStaysOnTopHint), latest_(std::move(latestReds)), apply_(std::move(apply))
{
    setObjectName(QStringLiteral("DivRandAreaEditFrm"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("出号/不出号余数或区间数条件编辑器"));
    auto* lay = new QVBoxLayout(this);
    auto* type = new QGroupBox(QStringLiteral("类型"), this);
    type->setObjectName(QStringLiteral("RG_T"));
    auto* tl = new QHBoxLayout(type);
    RG_T_Remainder = new QRadioButton(QStringLiteral("余数"), type);
    RG_T_Zone = new QRadioButton(QStringLiteral("区间"), type);
    auto* tg = new QButtonGroup(this);
    tg->addButton(RG_T_Remainder);
    tg->addButton(RG_T_Zone);
    RG_T_Remainder->setObjectName(QStringLiteral("RG_T_Remainder"));
    RG_T_Zone->setObjectName(QStringLiteral("RG_T_Zone"));
    tl->addWidget(RG_T_Remainder);
    tl->addWidget(RG_T_Zone);
    tl->addWidget(new QLabel(QStringLiteral("除数选择"), type));
    CB_D = new QComboBox(type);
    CB_D->setObjectName(QStringLiteral("CB_D"));
    tl->addWidget(CB_D);
    tl->addWidget(new QLabel(QStringLiteral("区间划分"), type));
    CB_A = new QComboBox(type);
    CB_A->setObjectName(QStringLiteral("CB_A"));
    tl->addWidget(CB_A);
    // Fills both boxes with 2 to 11. The 8 set below is just a preselection; it lists no classes
    // by itself.
    for (int i = 2; i <= 11; ++i) {
        CB_D->addItem(QString::number(i));
        CB_A->addItem(QString::number(i));
    }
    CB_D->setCurrentText(QStringLiteral("8"));
    CB_A->setCurrentText(QStringLiteral("8"));
    // Both boxes stay off until a type is chosen; RG_TClick() then enables the one that belongs to
    // it.
    CB_D->setEnabled(false);
    CB_A->setEnabled(false);
    lay->addWidget(type);

    auto* pick = new QGroupBox(QStringLiteral("参与过滤的余数/区间"), this);
    auto* pl = new QVBoxLayout(pick);
    auto* links = new QHBoxLayout;
    // Creates one link-like button, adds it to the row and returns it for its member. It captures
    // locals by reference, so it must not be used beyond this constructor.
    auto link = [&](const char* name, const char* text) {
        auto* b = new QPushButton(QString::fromUtf8(text), pick);
        b->setObjectName(QString::fromLatin1(name));
        b->setFlat(true);
        b->setCursor(Qt::PointingHandCursor);
        b->setStyleSheet(QStringLiteral("QPushButton { color: blue; font-weight: bold; border: none }"
                                        "QPushButton:hover { color: red }"));
        links->addWidget(b);
        return b;
    };
    LB_SelectAll = link("LB_SelectAll", "全选");
    LB_ClearAll = link("LB_ClearAll", "全清");
    LB_Select = link("LB_Select", "反选");
    LB_Select0 = link("LB_Select0", "连出区/余数");
    LB_Select1 = link("LB_Select1", "独出区/余数");
    links->addStretch(1);
    pl->addLayout(links);
    // Three columns; the most classes (除11余0 … 除11余10) fill four rows.
    CheckListBox1 = new ColumnListWidget(3, 4, pick);
    CheckListBox1->setObjectName(QStringLiteral("CheckListBox1"));
    CheckListBox1->setMinimumWidth(340);
    pl->addWidget(CheckListBox1);
    Panel2 = new QLabel(QStringLiteral("当前选择数：0"), pick);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    pl->addWidget(Panel2);
    lay->addWidget(pick);

    auto* value = new QGroupBox(QStringLiteral("条件值"), this);
    value->setObjectName(QStringLiteral("RG_V"));
    auto* vl = new QHBoxLayout(value);
    RG_V_With = new QRadioButton(QStringLiteral("有出号"), value);
    RG_V_Without = new QRadioButton(QStringLiteral("不出号"), value);
    RG_V_With->setObjectName(QStringLiteral("RG_V_With"));
    RG_V_Without->setObjectName(QStringLiteral("RG_V_Without"));
    RG_V_With->setChecked(true);
    vl->addWidget(RG_V_With);
    vl->addWidget(RG_V_Without);
    CB_Min = new QComboBox(value);
    CB_Min->setObjectName(QStringLiteral("CB_Min"));
    CB_Max = new QComboBox(value);
    CB_Max->setObjectName(QStringLiteral("CB_Max"));
    // A provisional range, replaced by fillClasses() with 0 up to the number of classes listed.
    for (int i = 0; i <= 11; ++i) {
        CB_Min->addItem(QString::number(i));
        CB_Max->addItem(QString::number(i));
    }
    vl->addWidget(CB_Min);
    vl->addWidget(new QLabel(QStringLiteral("→"), value));
    vl->addWidget(CB_Max);
    vl->addStretch(1);
    BitBtn1 = new QPushButton(QStringLiteral("确定"), value);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    vl->addWidget(BitBtn1);
    lay->addWidget(value);

    // Wraps a handler so that it runs on this window inside guarded(). The resulting function
    // takes no arguments, so it fits both clicked and activated, whose arguments Qt then drops.
    auto g = [this](auto f) { return [this, f] { guarded([this, f] { f(this); }); }; };
    connect(RG_T_Remainder, &QRadioButton::clicked, this, g([](TDivRandAreaEditFrm* w) { w->RG_TClick(); }));
    connect(RG_T_Zone, &QRadioButton::clicked, this, g([](TDivRandAreaEditFrm* w) { w->RG_TClick(); }));
    // activated reports choices by the user and not changes made by code, so the preselected 8
    // above does not fill the list.
    connect(CB_D, &QComboBox::activated, this, g([](TDivRandAreaEditFrm* w) { w->CB_DChange(); }));
    connect(CB_A, &QComboBox::activated, this, g([](TDivRandAreaEditFrm* w) { w->CB_AChange(); }));
    connect(LB_SelectAll, &QPushButton::clicked, this, g([](TDivRandAreaEditFrm* w) { w->selectAll(true); }));
    connect(LB_ClearAll, &QPushButton::clicked, this, g([](TDivRandAreaEditFrm* w) { w->selectAll(false); }));
    connect(LB_Select, &QPushButton::clicked, this, g([](TDivRandAreaEditFrm* w) { w->invert(); }));
    connect(LB_Select0, &QPushButton::clicked, this, g([](TDivRandAreaEditFrm* w) { w->selectDrawn(true); }));
    connect(LB_Select1, &QPushButton::clicked, this, g([](TDivRandAreaEditFrm* w) { w->selectDrawn(false); }));
    // Keeps the counter right for ticks made by hand. Bulk changes block this signal and refresh
    // the counter once at the end.
    connect(CheckListBox1, &QListWidget::itemChanged, this, [this] { ShowSelectionCount(); });
    connect(BitBtn1, &QPushButton::clicked, this, g([](TDivRandAreaEditFrm* w) { w->BitBtn1Click(); }));
}

void TDivRandAreaEditFrm::RG_TClick()
{
    // Switching the type refills the list through the matching handler, so earlier ticks and the
    // chosen range are lost.
    const bool zone = RG_T_Zone->isChecked();
    CB_A->setEnabled(zone);
    CB_D->setEnabled(!zone);
    if (zone)
        CB_AChange();
    else if (RG_T_Remainder->isChecked())
        CB_DChange();
}

void TDivRandAreaEditFrm::fillClasses(const QStringList& captions)
{
    // Without the blocker each added or ticked item would trigger a recount. ShowSelectionCount()
    // at the end makes up for the suppressed signals.
    const QSignalBlocker block(CheckListBox1);
    CheckListBox1->clear();
    for (const QString& c : captions) {
        auto* item = new QListWidgetItem(c, CheckListBox1);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // New classes start ticked, so a freshly filled list has everything selected.
        item->setCheckState(Qt::Checked);
    }
    for (QComboBox* cb : {CB_Min, CB_Max}) {
        cb->clear();
        // Runs up to and including the number of classes: 8 classes give the choices 0 to 8, as
        // between none and all of them can be hit.
        for (int i = 0; i <= captions.size(); ++i)
            cb->addItem(QString::number(i));
        cb->setCurrentIndex(0);
    }
    ShowSelectionCount();
}

void TDivRandAreaEditFrm::CB_DChange()
{
    const int d = CB_D->currentText().toInt();
    QStringList items;
    // Remainders run from 0 to d - 1, so the row of a class equals its remainder. classOf() and
    // the indexes collected in BitBtn1Click() depend on that.
    for (int r = 0; r < d; ++r)
        items << QStringLiteral("除%1余%2").arg(d).arg(r);
    fillClasses(items);
}

void TDivRandAreaEditFrm::CB_AChange()
{
    const int k = CB_A->currentText().toInt();
    QStringList items;
    // Zones are numbered from 1, so zone z sits in row z - 1.
    for (int z = 1; z <= k; ++z)
        items << QStringLiteral("第%1区").arg(z);
    fillClasses(items);
}

void TDivRandAreaEditFrm::selectAll(bool on)
{
    // The blocker ends with this method, so a caller that changes more ticks afterwards needs its
    // own, as selectDrawn() does.
    const QSignalBlocker block(CheckListBox1);
    for (int i = 0; i < CheckListBox1->count(); ++i)
        CheckListBox1->item(i)->setCheckState(on ? Qt::Checked : Qt::Unchecked);
    ShowSelectionCount();
}

void TDivRandAreaEditFrm::invert()
{
    const QSignalBlocker block(CheckListBox1);
    for (int i = 0; i < CheckListBox1->count(); ++i) {
        QListWidgetItem* it = CheckListBox1->item(i);
        it->setCheckState(it->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    }
    ShowSelectionCount();
}

// Maps a red to its row in the class list. With divisor 8 the red 17 has remainder 1 and gives row
// 1; zones count from 1, hence the subtraction. A divisor of 0 gives -1 instead of dividing by it.
int TDivRandAreaEditFrm::classOf(int red) const
{
    if (RG_T_Zone->isChecked())
        return GetAreaNo(33, red, CB_A->currentText().toInt()) - 1;
    const int d = CB_D->currentText().toInt();
    return d > 0 ? red % d : -1;
}

void TDivRandAreaEditFrm::selectDrawn(bool drawn)
{
    if (CheckListBox1->count() == 0)
        return;
    // Starts from the opposite state and then flips the classes hit by the latest draw. With
    // divisor 8, the reds 1 and 9 both fall in row 1: true leaves that row ticked among the
    // unticked, false does the reverse. Setting a row twice is harmless.
    selectAll(!drawn);
    const QSignalBlocker block(CheckListBox1);
    for (int r : latest_) {
        const int c = classOf(r);
        // A result outside the list, including the -1 of classOf(), is skipped, because item()
        // would return null for it.
        if (c >= 0 && c < CheckListBox1->count())
            CheckListBox1->item(c)->setCheckState(drawn ? Qt::Checked : Qt::Unchecked);
    }
    ShowSelectionCount();
}

void TDivRandAreaEditFrm::ShowSelectionCount()
{
    int n = 0;
    // The comparison adds 1 for a ticked row and 0 otherwise.
    for (int i = 0; i < CheckListBox1->count(); ++i)
        n += CheckListBox1->item(i)->checkState() == Qt::Checked;
    Panel2->setText(QStringLiteral("当前选择数：") + QString::number(n));
}

void TDivRandAreaEditFrm::BitBtn1Click()
{
    // An empty list means that no type has been chosen yet, so there are neither classes nor a
    // valid range to work with.
    if (CheckListBox1->count() == 0) {
        showMessage(QStringLiteral("请先完成设置。"), QStringLiteral("提示"), MsgIcon::Warning);
        return;
    }
    std::vector<int> ticked;
    QString names;
    for (int i = 0; i < CheckListBox1->count(); ++i)
        if (CheckListBox1->item(i)->checkState() == Qt::Checked) {
            // Rows are collected from 0, the same order in which the classes were listed; the
            // captions are gathered alongside for the question below.
            ticked.push_back(i);
            names += CheckListBox1->item(i)->text() + QStringLiteral("　");
        }
    if (ticked.empty()) {
        showMessage(QStringLiteral("至少需要选择1个条件或1个区间。"), QStringLiteral("提示"), MsgIcon::Warning);
        return;
    }
    int lo = CB_Min->currentText().toInt(), hi = CB_Max->currentText().toInt();
    // A reversed range is accepted and turned round: 5 and 2 are used as 2 to 5, and the question
    // shows them in that order.
    if (hi < lo)
        std::swap(lo, hi);
    const bool zone = RG_T_Zone->isChecked();
    // Rebuilt from the type and the number now chosen. The indexes in ticked refer to these
    // groups, so their order must match the rows shown.
    const QStringList groups = ClassGroups(zone, zone ? CB_A->currentText().toInt() : CB_D->currentText().toInt());
    GeneratedBatch g;
    // A refusal leaves the window open with its settings, so the range can be corrected. The batch
    // is passed on only after success.
    if (!GenerateClassConditions(groups, ticked, RG_V_With->isChecked(), lo, hi, g)) {
        showMessage(QStringLiteral("条件值设定有误。"), QStringLiteral("提示"), MsgIcon::Warning);
        CB_Max->setFocus();
        return;
    }
    const QString question = (zone ? CB_A->currentText() + QStringLiteral("区间中：") : QStringLiteral("除") + CB_D->currentText() + QStringLiteral("余数中：")) +
                             QStringLiteral("\r\n\r\n") + names + QStringLiteral("\r\n") +
                             (RG_V_With->isChecked() ? QStringLiteral("有出号的") : QStringLiteral("不出号的")) +
                             (zone ? QStringLiteral("区间数") : QStringLiteral("余数个数")) + QStringLiteral("：") +
                             QString::number(lo) + QStringLiteral("→") + QString::number(hi) + QStringLiteral("\r\n\r\n") +
                             QStringLiteral("是否添加到批量过滤条件中？【原有条件将被全部清除】");
    // Any answer but Yes returns to the editor with the ticks and the range untouched; the
    // existing conditions have not been changed at this point.
    if (showMessage(question, QStringLiteral("是否添加条件"), MsgIcon::Question, BtnYes | BtnNo) != BtnYes)
        return;
    if (apply_)
        apply_(g);
    close();
}
