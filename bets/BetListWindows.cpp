/*
 * Four dialogs that work on the host's bet list: export in a chosen layout, prize check against a
 * draw, a count of the red numbers, and replacement or addition of blues. The constructors build
 * the controls in code and set a starting choice; the main button then checks the input, shows a
 * status text, lets events run and leaves the real work to shared list functions. The list is
 * fetched from the host when that button is pressed, so changes made since the window opened are
 * seen. Work runs under a BusyGuard, which is ended before a message that follows.
 */
#include "bets/BetListWindows.h"

#include "bets/BetFiles.h"
#include "bets/ListTools.h"
#include "draws/GridExport.h"
#include "platform/BusyGuard.h"
#include "platform/AppError.h"
#include "platform/Dialogs.h"
#include "platform/EventPump.h"
#include "platform/FileDialogState.h"
#include "platform/GridView.h"
#include "platform/StatusFn.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Pads with a leading zero to two digits, so 7 becomes "07" and 12 stays "12". The width is a
// minimum: a longer number is not cut.
QString two(int v)
{
    return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0'));
}

// A label that reports clicks (the prize counts open their winners).
class ClickLabel : public QLabel {
public:
    // May stay empty, and a click then does nothing beyond what QLabel does itself.
    std::function<void()> onClick;
    using QLabel::QLabel;

protected:
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        if (e->button() == Qt::LeftButton && onClick)
            onClick();
        // The base handler runs for every button, so the label's normal mouse handling is kept.
        QLabel::mouseReleaseEvent(e);
    }
};

} // namespace

// ---- TExportListFrm -----------------------------------------------------------------------

TExportListFrm::TExportListFrm(BetListHost& host, std::function<void()> save, QWidget* parent)
    : QDialog(parent), host_(host), save_(std::move(save))
{
    setObjectName(QStringLiteral("ExportListFrm"));
    setWindowTitle(QStringLiteral("投注列表自定义导出"));
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    auto* lay = new QVBoxLayout(this);
    RadioB_Save = new QRadioButton(QStringLiteral("直接保存"), this);
    RadioB_Save->setObjectName(QStringLiteral("RadioB_Save"));
    RadioB_Export = new QRadioButton(QStringLiteral("按格式导出"), this);
    RadioB_Export->setObjectName(QStringLiteral("RadioB_Export"));
    // Direct saving is the starting choice, so the option group below has to start disabled. The
    // toggled signal is connected after this call and therefore does not set that first state.
    RadioB_Save->setChecked(true);
    lay->addWidget(RadioB_Save);
    lay->addWidget(RadioB_Export);
    GroupB_1 = new QGroupBox(QStringLiteral("导出选项"), this);
    GroupB_1->setObjectName(QStringLiteral("GroupB_1"));
    auto* g = new QGridLayout(GroupB_1);
    ck_1 = new QCheckBox(QStringLiteral("仅导出红球部分"), GroupB_1);
    ck_1->setObjectName(QStringLiteral("ck_1"));
    g->addWidget(ck_1, 0, 0, 1, 2);
    CB_Rmark = new QComboBox(GroupB_1);
    CB_Rmark->setObjectName(QStringLiteral("CB_Rmark"));
    // The box is editable so that a separator not in the list can be typed. An item such as ",逗号"
    // carries its name for the reader; ExportSeparator() keeps the comma and drops the rest.
    CB_Rmark->setEditable(true);
    CB_Rmark->addItems({QStringLiteral(",逗号"), QStringLiteral("|竖线"), QStringLiteral("空格"), QStringLiteral("-"),
                        QStringLiteral("\\"), QStringLiteral("/"), QStringLiteral("_"), QStringLiteral("+"),
                        QStringLiteral("&"), QStringLiteral("^"), QStringLiteral("%")});
    CB_bmark = new QComboBox(GroupB_1);
    CB_bmark->setObjectName(QStringLiteral("CB_bmark"));
    CB_bmark->setEditable(true);
    CB_bmark->addItems({QStringLiteral("|竖线"), QStringLiteral(",逗号"), QStringLiteral("空格"), QStringLiteral("-"),
                        QStringLiteral("\\"), QStringLiteral("/"), QStringLiteral("_"), QStringLiteral("+"),
                        QStringLiteral("&"), QStringLiteral("^"), QStringLiteral("%")});
    CB_1 = new QComboBox(GroupB_1);
    CB_1->setObjectName(QStringLiteral("CB_1"));
    // The numbers are added in order from 1, so the chosen count is the item's position plus one.
    for (int i = 1; i <= 10; ++i)
        CB_1->addItem(QString::number(i));
    g->addWidget(new QLabel(QStringLiteral("红球之间的间隔符"), GroupB_1), 1, 0);
    g->addWidget(CB_Rmark, 1, 1);
    g->addWidget(new QLabel(QStringLiteral("红蓝球之间的间隔符"), GroupB_1), 2, 0);
    g->addWidget(CB_bmark, 2, 1);
    g->addWidget(new QLabel(QStringLiteral("每行包含的注数"), GroupB_1), 3, 0);
    g->addWidget(CB_1, 3, 1);
    g->addWidget(new QLabel(QStringLiteral("大投注列表替换间隔符容易假死"), GroupB_1), 4, 0, 1, 2);
    GroupB_1->setEnabled(false);
    lay->addWidget(GroupB_1);
    Btn_Export = new QPushButton(QStringLiteral("确定"), this);
    Btn_Export->setObjectName(QStringLiteral("Btn_Export"));
    lay->addWidget(Btn_Export, 0, Qt::AlignRight);
    // From here on the group follows the format button: choosing the layout export enables the
    // options, and going back to direct saving disables them.
    connect(RadioB_Export, &QRadioButton::toggled, GroupB_1, &QWidget::setEnabled);
    connect(Btn_Export, &QPushButton::clicked, this, [this] { guarded([this] { Btn_ExportClick(); }); });
}

void TExportListFrm::Btn_ExportClick()
{
    const CastItems& items = host_.castItems();
    if (items.empty()) {
        host_.setStatus(QStringLiteral("投注列表为空！"));
        return;
    }
    if (RadioB_Save->isChecked()) {
        // The callback runs the ordinary save with its own file dialog and questions. The window
        // stays open afterwards, unlike after a layout export, which closes it.
        if (save_)
            save_();
        return;
    }
    // The warning starts at exactly 10000 bets; 9999 are exported without a question. Any answer
    // other than yes leaves the list and the window as they are.
    if (items.size() >= 10000 &&
        showMessage(QStringLiteral("投注列表较大，如果按指定格式导出，速度较慢甚至可能假死？\n\r\n\r是否继续？"),
                    QStringLiteral("询问"), MsgIcon::Question, BtnYes | BtnNo) != BtnYes)
        return;
    const FileDialogResult chosen =
        host_.fileDialogState().save(QStringLiteral("导出投注列表"), {QStringLiteral("文本文件(*.txt) (*.TXT *.txt)")});
    if (!chosen.accepted)
        return;
    // The existence test must use the completed name, since that is the file written: "out" is
    // tested as "out.txt".
    const QString path = WithTxtExtension(chosen.path);
    if (QFileInfo::exists(path) &&
        showMessage(QStringLiteral("选定的文件已经存在，是否覆盖？"), QStringLiteral("Tessmar提示"), MsgIcon::Question,
                    BtnYes | BtnNo) != BtnYes)
        return;
    // The text is read rather than the position, because typed text need not match an item. Both
    // separators are reduced here, before the export, so "|竖线" arrives there as "|".
    const QString redSep = ExportSeparator(CB_Rmark->currentText());
    const QString blueSep = ExportSeparator(CB_bmark->currentText());
    {
        // The block ends the busy state before the success message and the closing of the window.
        // If the export throws, neither of those two is reached.
        BusyGuard hg;
        host_.setStatus(QStringLiteral("正在按设置格式化投注列表，请稍候..."));
        PumpEvents();
        // Position 2 shows "3" and is passed as 3 bets to a line. The status function is called
        // back during the export, so the steps appear in the host's status line.
        ExportBetList(path, items, redSep, blueSep, CB_1->currentIndex() + 1, ck_1->isChecked(),
                      [this](const QString& step) { host_.setStatus(step); });
        host_.setStatus(QString());
    }
    showMessage(QStringLiteral("已经成功导出投注列表！"), QStringLiteral("恭喜"), MsgIcon::Information);
    close();
}

// ---- TchkFrm --------------------------------------------------------------------------------

TchkFrm::TchkFrm(BetListHost& host, const DrawTables& draws, QWidget* parent)
    : QDialog(parent), host_(host), draws_(draws)
{
    setObjectName(QStringLiteral("chkFrm"));
    setWindowTitle(QStringLiteral("Corvane—投注列表对奖"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    auto* lay = new QGridLayout(this);
    lay->addWidget(new QLabel(QStringLiteral("投注期号"), this), 0, 0);
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setMaxVisibleItems(20);
    // Items are added in the order of the draw table, so the position of an item is also the index
    // of its row. ComboBox1Change() relies on this; sorting or filtering the box would pair an
    // issue number with another draw's balls.
    for (const BallRow& row : draws_.Balls)
        ComboBox1->addItem(QString::number(row[0]));
    lay->addWidget(ComboBox1, 0, 1);
    BitBtn1 = new QPushButton(QStringLiteral("开始"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    lay->addWidget(BitBtn1, 0, 2);
    lay->addWidget(new QLabel(QStringLiteral("开出号码"), this), 1, 0);
    LB_Red = new QLabel(this);
    LB_Red->setObjectName(QStringLiteral("LB_Red"));
    LB_Blue = new QLabel(this);
    LB_Blue->setObjectName(QStringLiteral("LB_Blue"));
    LB_Red->setStyleSheet(QStringLiteral("color: red; font-weight: bold"));
    LB_Blue->setStyleSheet(QStringLiteral("color: blue; font-weight: bold"));
    lay->addWidget(LB_Red, 1, 1);
    lay->addWidget(LB_Blue, 1, 2);
    lay->addWidget(new QLabel(QStringLiteral("投注列表共中出"), this), 2, 0, 1, 3);
    // The empty first entry makes the index equal to the prize level, so the loop, the labels and
    // the counts can all use 1 to 6.
    static const char* caps[] = {"", "一等奖：", "二等奖：", "三等奖：", "四等奖：", "五等奖：", "六等奖："};
    // Level k goes to grid row 2 + k, so the six levels fill rows 3 to 8 and the message label
    // below them takes row 9.
    for (int k = 1; k <= 6; ++k) {
        lay->addWidget(new QLabel(QString::fromUtf8(caps[k]), this), 2 + k, 0);
        auto* l = new ClickLabel(QStringLiteral("未检索"), this);
        l->setObjectName(QStringLiteral("LB_%1").arg(k));
        l->setCursor(Qt::PointingHandCursor);
        // k is captured by value, so each label keeps its own level after the loop has moved on.
        l->onClick = [this, k] { guarded([this, k] { LB_1Click(k); }); };
        LB[size_t(k)] = l;
        lay->addWidget(l, 2 + k, 1, 1, 2);
    }
    Label6 = new QLabel(QStringLiteral("祝您好运！"), this);
    Label6->setObjectName(QStringLiteral("Label6"));
    Label6->setWordWrap(true);
    Label6->setMinimumWidth(320);
    lay->addWidget(Label6, 9, 0, 1, 3);
    // The last row of the table is preselected. An empty table leaves the box without a current
    // item, and the change handler then returns early.
    if (ComboBox1->count() > 0)
        ComboBox1->setCurrentIndex(ComboBox1->count() - 1);
    connect(ComboBox1, &QComboBox::activated, this, [this] { guarded([this] { ComboBox1Change(); }); });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { guarded([this] { BitBtn1Click(); }); });
    // The activated signal is sent for a user's choice and not for setCurrentIndex(), so the
    // preselected draw has to be taken over by a direct call.
    ComboBox1Change();
}

// Copies the chosen draw into reds_ and blue_, the values the check uses later. A row holds the
// issue number at 0, the six reds at 1 to 6 and the blue at 7, which is why red k is read from k +
// 1.
void TchkFrm::ComboBox1Change()
{
    const int i = ComboBox1->currentIndex();
    // A position of -1 means nothing is chosen. Returning here keeps the previous numbers and
    // labels.
    if (i < 0 || i >= draws_.drawCount())
        return;
    const BallRow& row = draws_.Balls[size_t(i)];
    QStringList reds;
    for (int k = 0; k < 6; ++k) {
        reds_[size_t(k)] = row[size_t(k + 1)];
        reds << two(row[size_t(k + 1)]);
    }
    blue_ = row[7];
    LB_Red->setText(reds.join(u' '));
    LB_Blue->setText(two(blue_));
}

void TchkFrm::BitBtn1Click()
{
    // A ball of 0 stands for a number that has not been set. A single zero among the seven is
    // enough to refuse the check, so no bet is compared with half a draw.
    const bool unset = blue_ == 0 || std::any_of(reds_.begin(), reds_.end(), [](int r) { return r == 0; });
    if (unset) {
        showMessage(QStringLiteral("请先选择投注期号！"), QStringLiteral("提示"), MsgIcon::Warning);
        ComboBox1->setFocus();
        return;
    }
    BusyGuard hg;
    host_.setStatus(QStringLiteral("正在检索..."));
    PumpEvents();
    // The whole result is kept in a member because the count labels need its hits later, when one
    // of them is clicked. The next check replaces counts and hits together, so the two stay in
    // step.
    result_ = CheckPrizes(host_.castItems(), reds_, blue_);
    for (size_t k = 1; k <= 6; ++k)
        LB[k]->setText(QString::number(result_.counts[k]));
    Label6->setText(PrizeSummaryText(result_));
    host_.setStatus(QStringLiteral("对奖结束!祝你好运!"));
}

// The tag is the prize level, 1 to 6, and indexes the hits of the last check. A level whose text
// is empty opens no box.
void TchkFrm::LB_1Click(int tag)
{
    if (tag < 1 || tag > 6)
        return;
    const QString text = PrizeHitsText(result_.hits[size_t(tag)]);
    if (!text.isEmpty())
        showMessage(text, QStringLiteral("恭喜"), MsgIcon::Information);
}

// ---- TRedBallCountFrm -----------------------------------------------------------------------

namespace {

// The 33 reds are laid out as three blocks of 11: one title row plus 11 rows, and three pairs of
// number and count with an empty column between the blocks, which makes 12 rows and 8 columns.
void setupCountGrid(GridModel& g)
{
    g.setSize(12, 8);
    g.setFixedRows(1);
    g.setTitleRow(true);
    const QStringList titles{QStringLiteral("号码"), QStringLiteral("次数"), QString(), QStringLiteral("号码"),
                             QStringLiteral("次数"), QString(), QStringLiteral("号码"), QStringLiteral("次数")};
    for (int c = 0; c < 8; ++c) {
        g.setColumnTitle(c, titles[c]);
        // An empty title marks a gap column, here columns 2 and 5, and it gets a narrow width in
        // place of a data column's 40.
        g.setColumnWidth(c, titles[c].isEmpty() ? 8 : 40);
        g.setColumnAlignment(c, Qt::AlignCenter);
    }
}

} // namespace

TRedBallCountFrm::TRedBallCountFrm(BetListHost& host, QWidget* parent) : QDialog(parent), host_(host)
{
    setObjectName(QStringLiteral("RedBallCountFrm"));
    setWindowTitle(QStringLiteral("红球统计"));
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    auto* lay = new QVBoxLayout(this);
    auto* box = new QGroupBox(QStringLiteral("统计目标"), this);
    auto* bl = new QGridLayout(box);
    RadioButton1 = new QRadioButton(QStringLiteral("投注列表"), box);
    RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
    RadioButton2 = new QRadioButton(QStringLiteral("列表文件"), box);
    Edit1 = new QLineEdit(box);
    BitBtn1 = new QPushButton(QStringLiteral("..."), box);
    RadioButton2->setObjectName(QStringLiteral("RadioButton2"));
    Edit1->setObjectName(QStringLiteral("Edit1"));
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setToolTip(QStringLiteral("选择投注列表文件"));
    BitBtn1->setFixedWidth(30);
    bl->addWidget(RadioButton1, 0, 0);
    bl->addWidget(RadioButton2, 1, 0);
    bl->addWidget(Edit1, 1, 1);
    bl->addWidget(BitBtn1, 1, 2);
    lay->addWidget(box);
    BitBtn2 = new QPushButton(QStringLiteral("统计"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    lay->addWidget(BitBtn2, 0, Qt::AlignRight);
    // Both models get their size and titles before the views below are attached to them. The
    // models are members, and the views hold pointers to them.
    setupCountGrid(ExtStringGrid1);
    setupCountGrid(ExtStringGrid2);
    auto* grids = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    auto* right = new QVBoxLayout;
    left->addWidget(new QLabel(QStringLiteral("号码排序"), this));
    View1 = new GridView(&ExtStringGrid1, this);
    View1->setObjectName(QStringLiteral("ExtStringGrid1"));
    View1->setMinimumSize(270, 250);
    left->addWidget(View1);
    right->addWidget(new QLabel(QStringLiteral("次数排序"), this));
    View2 = new GridView(&ExtStringGrid2, this);
    View2->setObjectName(QStringLiteral("ExtStringGrid2"));
    View2->setMinimumSize(270, 250);
    View2->setToolTip(QStringLiteral("<Ctrl+C>复制"));
    right->addWidget(View2);
    grids->addLayout(left);
    grids->addLayout(right);
    lay->addLayout(grids);
    // The source is decided once, when the window opens. With bets in the list the file choice is
    // disabled, and with an empty list the list choice is, so the radio button that is left is
    // also the checked one.
    const bool list = !host_.castItems().empty();
    RadioButton1->setChecked(list);
    RadioButton1->setEnabled(list);
    RadioButton2->setChecked(!list);
    RadioButton2->setEnabled(!list);
    // Called directly because setChecked() does not send clicked; without it the path field and
    // its button would not match the starting choice.
    RadioButton1Click();
    connect(RadioButton1, &QRadioButton::clicked, this, [this] { RadioButton1Click(); });
    connect(RadioButton2, &QRadioButton::clicked, this, [this] { RadioButton1Click(); });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { guarded([this] { BitBtn1Click(); }); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { guarded([this] { BitBtn2Click(); }); });
    // The test looks at the Control bit alone, so further modifiers held down do not stop the
    // copy. What is copied is the selection of the second grid, which a click on a column title
    // sets.
    connect(View2, &GridView::keyPressed, this, [this](int key, Qt::KeyboardModifiers mods) {
        if (key == Qt::Key_C && (mods & Qt::ControlModifier))
            guarded([this] { CopyGridSelection(ExtStringGrid2); });
    });
    connect(View2, &GridView::fixedCellClicked, this, [this](int row, int col) {
        if (row == 0)
            ExtStringGrid2FixedCellClick(col);
    });
}

void TRedBallCountFrm::RadioButton1Click()
{
    const bool file = RadioButton2->isChecked();
    Edit1->setEnabled(file);
    BitBtn1->setEnabled(file);
}

void TRedBallCountFrm::BitBtn1Click()
{
    // Cancelling keeps the path already in the field, which may have been typed by hand.
    const FileDialogResult r = dialogs().openFile(QStringLiteral("选择投注列表文件"), {}, 1, host_.appDir());
    if (r.accepted)
        Edit1->setText(r.path);
}

void TRedBallCountFrm::BitBtn2Click()
{
    const bool file = RadioButton2->isChecked();
    // The list is tested again although the constructor did so, because this window is shown
    // without modality and the list can be emptied while it is open. For a file the test covers
    // existence; whether it can be read shows during the read.
    if ((file && !QFileInfo::exists(Edit1->text())) || (!file && host_.castItems().empty())) {
        showMessage(QStringLiteral("统计目标无效，请重新选择！"), QStringLiteral("提醒"), MsgIcon::Warning);
        return;
    }
    BusyGuard hg;
    const StatusClearedOnFailure failed([this](const QString& t) { host_.setStatus(t); });
    host_.setStatus(QStringLiteral("正在进行统计...请等待！"));
    PumpEvents();
    // A file is read by the bet-list reader's rules (only a regular file, as it was when opened;
    // a number too large for an integer ends the count, naming its line).
    RedCounts counts{};
    if (file) {
        BetReadOptions how;
        // The count rule also takes lines of six numbers, which hold reds without a blue. The
        // parse counts while it reads, so just its totals per red are used here and no bets are
        // needed.
        how.rule = BetLineRule::RedCount;
        counts = ReadBetFile(Edit1->text(), how).reds;
    } else {
        counts = CountReds(host_.castItems());
    }
    // Each entry pairs a red with its count, and entries 1 to 33 are used, the same range as in
    // the unsorted counts.
    const auto sorted = SortRedCounts(counts);
    for (int i = 1; i <= 11; ++i)
        for (int part = 0; part < 3; ++part) {
            // Runs down the blocks, not across: row 4 of block 1 is n = 4 + 11 = 15, written to
            // columns 3 and 4. The last cell pair, row 11 of block 2, is n = 33. Grid 1 shows red
            // n there, grid 2 the entry at place n of the sorted order.
            const int n = i + 11 * part;
            ExtStringGrid1.setCell(i, 3 * part, n);
            ExtStringGrid1.setCell(i, 3 * part + 1, QString::number(counts[size_t(n)]));
            ExtStringGrid2.setCell(i, 3 * part, sorted[size_t(n)].first);
            ExtStringGrid2.setCell(i, 3 * part + 1, QString::number(sorted[size_t(n)].second));
        }
    host_.setStatus(QStringLiteral("统计完成！"));
}

void TRedBallCountFrm::ExtStringGrid2FixedCellClick(int col)
{
    if (col < 0 || col >= ExtStringGrid2.colCount())
        return;
    // One column wide and 11 rows high from row 1, so the title row is left out. Ctrl+C then
    // copies just that column.
    ExtStringGrid2.setSelection(QRect(col, 1, 1, 11));
}

// ---- TBlueReplaceFrm ------------------------------------------------------------------------

TBlueReplaceFrm::TBlueReplaceFrm(BetListHost& host, std::function<void()> changed, QWidget* parent)
    : QDialog(parent), host_(host), changed_(std::move(changed))
{
    setObjectName(QStringLiteral("BlueReplaceFrm"));
    setWindowTitle(QStringLiteral("蓝球替换/增加"));
    setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    QStringList blues;
    // Blue b sits at position b - 1 in every box and in the check list, and the handlers add one
    // to get the blue back.
    for (int b = 1; b <= 16; ++b)
        blues << two(b);
    auto* lay = new QGridLayout(this);
    RadioButton1 = new QRadioButton(QStringLiteral("替换"), this);
    RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
    RadioButton2 = new QRadioButton(QStringLiteral("增加"), this);
    RadioButton2->setObjectName(QStringLiteral("RadioButton2"));
    RadioButton1->setChecked(true);
    CB_1 = new QComboBox(this);
    CB_2 = new QComboBox(this);
    CB_3 = new QComboBox(this);
    CB_1->setObjectName(QStringLiteral("CB_1"));
    CB_2->setObjectName(QStringLiteral("CB_2"));
    CB_3->setObjectName(QStringLiteral("CB_3"));
    for (QComboBox* cb : {CB_1, CB_2, CB_3})
        cb->addItems(blues);
    CheckListBox1 = new QListWidget(this);
    CheckListBox1->setObjectName(QStringLiteral("CheckListBox1"));
    CheckListBox1->setViewMode(QListView::IconMode);
    CheckListBox1->setFlow(QListView::LeftToRight);
    CheckListBox1->setWrapping(true);
    for (const QString& b : blues) {
        auto* it = new QListWidgetItem(b, CheckListBox1);
        // Without the selectable flag a click cannot highlight an entry, so the check mark is the
        // one sign of a choice.
        it->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        it->setCheckState(Qt::Unchecked);
    }
    // Four columns of 48 x 22 in 210 x 100, or larger where a blue and its box need more at a
    // larger font.
    CheckListBox1->ensurePolished();
    // Row 15 is the last blue, "16", taken as the measure for all cells. With a hint of 56 x 26
    // the box grows by 4 x 8 and 4 x 4, to 242 x 116, which keeps four columns and four rows in
    // view.
    const QSize cell = QSize(48, 22).expandedTo(CheckListBox1->sizeHintForIndex(CheckListBox1->model()->index(15, 0)));
    CheckListBox1->setGridSize(cell);
    CheckListBox1->setFixedSize(210 + 4 * (cell.width() - 48), 100 + 4 * (cell.height() - 22));
    LB_Rtype1 = new QLabel(this);
    LB_Rtype1->setObjectName(QStringLiteral("LB_Rtype1"));
    LB_Rtype2 = new QLabel(this);
    LB_Rtype2->setObjectName(QStringLiteral("LB_Rtype2"));
    BitBtn1 = new QPushButton(QStringLiteral("开始处理"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    lay->addWidget(RadioButton1, 0, 0);
    lay->addWidget(CB_1, 0, 1);
    lay->addWidget(new QLabel(QStringLiteral("→"), this), 0, 2);
    lay->addWidget(CB_2, 0, 3);
    lay->addWidget(LB_Rtype1, 1, 0, 1, 4);
    lay->addWidget(RadioButton2, 2, 0);
    lay->addWidget(CB_3, 2, 1);
    lay->addWidget(new QLabel(QStringLiteral("→"), this), 2, 2);
    lay->addWidget(CheckListBox1, 2, 3);
    lay->addWidget(LB_Rtype2, 3, 0, 1, 4);
    lay->addWidget(BitBtn1, 4, 3);
    const CastItems& items = host_.castItems();
    // The first bet's blue is offered as the starting value, or 1 for an empty list. The clamp
    // keeps first - 1 a valid position in the boxes.
    const int first = items.empty() ? 1 : std::clamp<int>(items.at(0).blue, 1, 16);
    CB_1->setCurrentIndex(first - 1);
    CB_3->setCurrentIndex(first - 1);
    // The target starts next to the source and differs from it: for blue 5 position 3 is chosen,
    // which is 04, and for blue 1, which has no lower neighbour, position 1, which is 02.
    CB_2->setCurrentIndex(first == 1 ? 1 : first - 2);
    // The signals connected below answer to the user's actions, so the two texts and the enabled
    // state are set by hand for the starting choice.
    CB_1Change();
    CB_3Change();
    RadioButton2Click();
    connect(CB_1, &QComboBox::activated, this, [this] { CB_1Change(); });
    connect(CB_2, &QComboBox::activated, this, [this] { CB_1Change(); });
    connect(CB_3, &QComboBox::activated, this, [this] { CB_3Change(); });
    connect(RadioButton1, &QRadioButton::clicked, this, [this] { RadioButton2Click(); });
    connect(RadioButton2, &QRadioButton::clicked, this, [this] { RadioButton2Click(); });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { guarded([this] { BitBtn1Click(); }); });
}

// Serves both boxes of the replacement, because the sentence names the old and the new blue.
void TBlueReplaceFrm::CB_1Change()
{
    LB_Rtype1->setText(QStringLiteral("将所有蓝球「") + CB_1->currentText() + QStringLiteral("」替换为「") +
                       CB_2->currentText() + QStringLiteral("」(不留原号)"));
}

void TBlueReplaceFrm::CB_3Change()
{
    LB_Rtype2->setText(QStringLiteral("将蓝球「") + CB_3->currentText() + QStringLiteral("」替换为列表中的号码（保留原号）"));
}

// Serves both radio buttons and sets all four controls each time, so the inputs of the mode not
// chosen stay disabled.
void TBlueReplaceFrm::RadioButton2Click()
{
    const bool add = RadioButton2->isChecked();
    CB_3->setEnabled(add);
    CheckListBox1->setEnabled(add);
    CB_1->setEnabled(!add);
    CB_2->setEnabled(!add);
}

void TBlueReplaceFrm::BitBtn1Click()
{
    CastItems& items = host_.castItems();
    {
        BusyGuard hg;
        if (RadioButton1->isChecked()) {
            host_.setStatus(QStringLiteral("正在将投注列表中所有蓝球「") + CB_1->currentText() + QStringLiteral("」替换为「") +
                            CB_2->currentText() + QStringLiteral("」...请等待"));
            PumpEvents();
            // Positions become blues by adding one: 4 and 3 replace 05 by 04.
            ReplaceBlue(items, CB_1->currentIndex() + 1, CB_2->currentIndex() + 1);
        } else {
            std::vector<int> blues;
            // The scan runs by position, so the blues are collected in ascending order without
            // repeats: marks at 02 and 09 give 2 and 9.
            for (int i = 0; i < CheckListBox1->count(); ++i)
                if (CheckListBox1->item(i)->checkState() == Qt::Checked)
                    blues.push_back(i + 1);
            // Nothing has been changed at this point. The busy state is lifted for the box, and
            // the window stays open so that blues can be ticked.
            if (blues.empty()) {
                hg.restore();
                showMessage(QStringLiteral("未选择要增加的蓝球号码！"), QStringLiteral("提示"), MsgIcon::Warning);
                return;
            }
            host_.setStatus(QStringLiteral("正在注入新的蓝球号码...请等待"));
            PumpEvents();
            AddBlueCopies(items, CB_3->currentIndex() + 1, blues);
        }
        host_.setStatus(QStringLiteral("蓝球替换完成，正在更新投注列表..."));
        // Runs after the list has changed and still under the busy state, so that the owner can
        // redraw the panel from the new bets. The callback may be empty.
        if (changed_)
            changed_();
        host_.setStatus(QStringLiteral("完成"));
    }
    // Reached after either kind of change, once the block above has released the busy state.
    close();
}
