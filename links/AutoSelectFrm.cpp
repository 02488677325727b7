/*
 * Builds a window that recommends red and blue balls for the issue after a chosen one and
 * back-tests the same recipe over the draw history. CB_TermsChange and Btn_1Click both copy the
 * host's draw tables, start run_ on its workers, wait with a time limit and turn the resulting
 * rows into numbers with PickByRecipe. The first keeps its numbers in RedPicks and BluePicks,
 * which ShowPicks draws and the click handlers pass on to the host's selection; the second fills a
 * grid whose rows can be double-clicked into that same selection. busy_ and run_ gate both, so
 * neither starts while the other is under way. FormCreate has to run before FormShow, which lifts
 * the opening lock and makes the first recommendation.
 */
#include "links/AutoSelectFrm.h"

#include "draws/Metrics.h"
#include "draws/TabWidgets.h"
#include "platform/BusyGuard.h"
#include "links/LinksHost.h"
#include "platform/AppError.h"
#include "platform/DesignSize.h"
#include "platform/Dialogs.h"
#include "platform/GridModel.h"
#include "platform/GridView.h"
#include "platform/Pictures.h"
#include "platform/ScopeGuard.h"
#include "platform/WindowPlace.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// Indexed [red hits][blue hit], the same order as hits in Btn_1Click and HitLabels, so one pair of
// indexes finds the caption, the count and the label.
const char* const kHitNames[7][2] = {{"0+0:", "0+1:"}, {"1+0:", "1+1:"}, {"2+0:", "2+1:"}, {"3+0:", "3+1:"},
                                     {"4+0:", "4+1:"}, {"5+0:", "5+1:"}, {"6+0:", "6+1:"}};

// Pads to two digits and joins with spaces, so {3, 12} becomes "03 12". ESG_1DblClick reads the
// grid's text back into numbers, so a change of format here must still suit StrToNumbers.
QString twoDigits(const std::vector<int>& v)
{
    QStringList parts;
    for (int n : v)
        parts << QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
    return parts.join(QLatin1Char(' '));
}

// A plain QLabel has no clicked signal, so FormCreate installs the form as event filter on these
// labels and eventFilter turns presses into picks.
QLabel* pictureLabel(QWidget* parent, const QString& hint)
{
    auto* l = new QLabel(parent);
    l->setToolTip(hint);
    l->setCursor(Qt::PointingHandCursor);
    return l;
}

} // namespace

TautoFrm::TautoFrm(LinksHost& host, QWidget* owner)
    : QWidget(owner, Qt::Window | Qt::WindowStaysOnTopHint | Qt::WindowCloseButtonHint | Qt::WindowTitleHint)
    , host_(host)
{
    setObjectName(QStringLiteral("autoFrm"));
    setWindowTitle(QStringLiteral("智能选号"));
    QFont f = font();
    f.setFamily(QStringLiteral("Arial"));
    setFont(f);
    FormCreate();
    // A run can outlast the time limit of its wait. The controls then stay disabled when the
    // handler returns, and this signal enables them once the workers have ended.
    connect(&run_.workers(), &WorkerPool::allEnded, this, [this] { updateEnabled(); });
}

TautoFrm::~TautoFrm() = default;

// The window is shown before FormShow, so it is already on the screen while the first analysis
// runs.
TautoFrm* Btn_autoSelectNoClick(LinksHost& host)
{
    auto* frm = new TautoFrm(host, host.mainWindow());
    CentreOnOwner(frm, nullptr);   // on the screen
    frm->show();
    frm->FormShow();
    return frm;
}

void TautoFrm::FormCreate()
{
    // Holds busy_ from construction until FormShow resets it, so CB_TermsChange and Btn_1Click
    // return at once while the window is still being set up.
    opening_.emplace(busy_, BusyGuard::NoCursor);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    outer->addWidget(PageControl1, 1);
    StaB_1 = new QLabel(QStringLiteral("为保证选号效果和验证结果的正确，请确保开奖数据的完整！"), this);
    StaB_1->setObjectName(QStringLiteral("StaB_1"));
    StaB_1->setAlignment(Qt::AlignCenter);
    StaB_1->setFrameShape(QFrame::StyledPanel);
    StaB_1->setMinimumHeight(std::max(20, StaB_1->sizeHint().height()));
    outer->addWidget(StaB_1);

    // Page 选号.
    auto* page1 = new QWidget;
    page1->setObjectName(QStringLiteral("TabSheet1"));
    PageControl1->addTab(page1, QStringLiteral("选号"));
    auto* p1 = new QVBoxLayout(page1);
    p1->setContentsMargins(4, 4, 4, 4);
    // The top bar PN_Control: the cut-off issue and the counts, then the two pick boxes.
    auto* PN_Control = new QWidget(page1);
    PN_Control->setObjectName(QStringLiteral("PN_Control"));
    auto* control = new QVBoxLayout(PN_Control);
    control->setContentsMargins(0, 0, 0, 0);
    auto* row1 = new QHBoxLayout;
    auto* lb1 = new QLabel(QStringLiteral("选择智能分析的截止期号："), page1);
    lb1->setObjectName(QStringLiteral("LB_1"));
    lb1->setToolTip(QStringLiteral("Tessmar提示：\r\n　　例如你选择的截止期号是[2005150]，则生成的号码是[2005151]期的推荐号码。"));
    row1->addWidget(lb1);
    CB_Terms = new QComboBox(page1);
    CB_Terms->setObjectName(QStringLiteral("CB_Terms"));
    CB_Terms->setMaxVisibleItems(20);
    CB_Terms->setToolTip(QStringLiteral(
        "Tessmar提示：\r\n　　★.例如你选择的截止期号是[2005150]，则生成的号码是[2005151]期的推荐号码。\r\n"
        "　　★.2003010之前的期数无效，原因是开奖期数比较短，软件无法分析开奖号码的规律!"));
    row1->addWidget(CB_Terms);
    row1->addSpacing(8);
    auto* lb2 = new QLabel(QStringLiteral("选择要推荐的号码个数："), page1);
    lb2->setObjectName(QStringLiteral("LB_2"));
    row1->addWidget(lb2);
    auto* lb5 = new QLabel(QStringLiteral("红"), page1);
    lb5->setObjectName(QStringLiteral("LB_5"));
    lb5->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
    row1->addWidget(lb5);
    CB_AutoCount = new QComboBox(page1);
    CB_AutoCount->setObjectName(QStringLiteral("CB_AutoCount"));
    row1->addWidget(CB_AutoCount);
    auto* lb6 = new QLabel(QStringLiteral("蓝"), page1);
    lb6->setObjectName(QStringLiteral("LB_6"));
    lb6->setStyleSheet(QStringLiteral("color: blue; font-weight: bold;"));
    row1->addWidget(lb6);
    CB_BlueCount = new QComboBox(page1);
    CB_BlueCount->setObjectName(QStringLiteral("CB_BlueCount"));
    CB_BlueCount->setMaxVisibleItems(10);
    row1->addWidget(CB_BlueCount);
    row1->addStretch();
    control->addLayout(row1);
    auto* row2 = new QHBoxLayout;
    CK_Red = new QCheckBox(QStringLiteral("在[主界面 － 选择红球]中选中以下红球"), page1);
    CK_Red->setObjectName(QStringLiteral("CK_Red"));
    CK_Blue = new QCheckBox(QStringLiteral("在[主界面 － 选择蓝球]中选中以下蓝球"), page1);
    CK_Blue->setObjectName(QStringLiteral("CK_Blue"));
    row2->addWidget(CK_Red);
    row2->addWidget(CK_Blue);
    row2->addStretch();
    control->addLayout(row2);
    p1->addWidget(PN_Control);
    GB_Red = new QGroupBox(QStringLiteral("下期推荐红球"), page1);
    GB_Red->setObjectName(QStringLiteral("GB_Red"));
    p1->addWidget(GB_Red, 1);
    GB_Blue = new QGroupBox(QStringLiteral("下期推荐蓝球"), page1);
    GB_Blue->setObjectName(QStringLiteral("GB_Blue"));
    p1->addWidget(GB_Blue);

    // Page 验证.
    auto* page2 = new QWidget;
    page2->setObjectName(QStringLiteral("TabSheet2"));
    PageControl1->addTab(page2, QStringLiteral("验证"));
    auto* p2 = new QVBoxLayout(page2);
    p2->setContentsMargins(2, 2, 2, 2);
    grid_ = new GridModel(this);
    grid_->setSize(1, 4);
    grid_->setTitleRow(true);
    grid_->setFixedRows(1);
    const char* titles[4] = {"期号", "选择红球", "选择蓝球", "验证"};
    const int widths[4] = {55, 380, 80, 50};
    for (int c = 0; c < 4; ++c) {
        grid_->setColumnTitle(c, QString::fromUtf8(titles[c]));
        grid_->setColumnWidth(c, widths[c]);
    }
    grid_->setColumnColor(1, tcolor(0xECECFF));
    grid_->setColumnColor(2, tcolor(0xFEEEDA));
    grid_->setColumnTitleColor(1, QColor(255, 0, 0));   // 选择红球 in red
    grid_->setColumnTitleColor(2, QColor(0, 0, 255));   // 选择蓝球 in blue
    grid_->setRowSelect(true);
    ESG_1 = new GridView(grid_, page2);
    ESG_1->setObjectName(QStringLiteral("ESG_1"));
    ESG_1->setRowHeight(18);
    UseCompactGridFont(*ESG_1);
    p2->addWidget(ESG_1, 1);
    auto* PN_3 = new QWidget(page2);
    PN_3->setObjectName(QStringLiteral("PN_3"));
    auto* pn3 = new QHBoxLayout(PN_3);
    pn3->setContentsMargins(0, 0, 0, 0);
    auto* lb4 = new QLabel(QStringLiteral("命中情况"), page2);
    lb4->setObjectName(QStringLiteral("LB_4"));
    QFont bf = lb4->font();
    bf.setBold(true);
    bf.setUnderline(true);
    lb4->setFont(bf);
    pn3->addWidget(lb4);
    Btn_1 = new QPushButton(QStringLiteral("验证"), page2);
    Btn_1->setObjectName(QStringLiteral("Btn_1"));
    pn3->addWidget(Btn_1);
    auto* hits = new QVBoxLayout;
    // Both loops run downwards, so the upper line reads 6+1 to 0+1 and the lower one 6+0 to 0+0,
    // with the best results at the left.
    for (int y = 1; y >= 0; --y) {
        auto* line = new QHBoxLayout;
        for (int x = 6; x >= 0; --x) {
            auto* l = new QLabel(QString::fromUtf8(kHitNames[x][y]), page2);
            l->setObjectName(QStringLiteral("LB_%1%2").arg(x).arg(y));
            l->setMinimumWidth(58);
            HitLabels[x][y] = l;
            line->addWidget(l);
        }
        hits->addLayout(line);
    }
    pn3->addLayout(hits, 1);
    p2->addWidget(PN_3);

    // The positions matter to FormShow, which selects by index: with 6 as the first item, index 19
    // is 25.
    for (int n = 6; n <= 30; ++n)
        CB_AutoCount->addItem(QString::number(n));
    for (int n = 1; n <= 10; ++n)
        CB_BlueCount->addItem(QString::number(n));
    // Column 0 of a Balls row is the issue number. CB_TermsChange parses this text back to find
    // the draw.
    for (const BallRow& d : host_.drawTables().Balls)
        CB_Terms->addItem(QString::number(d[0]));

    // The balls stand inside the group boxes' frames, below their titles and top lines; the boxes
    // hold their rows of balls (190 and 83 high at the usual font, higher under a larger title).
    GB_Red->ensurePolished();
    GB_Blue->ensurePolished();
    const int redTop = GB_Red->contentsRect().top() + 2, blueTop = GB_Blue->contentsRect().top() + 2;
    const QMargins redFrame = GB_Red->contentsMargins(), blueFrame = GB_Blue->contentsMargins();
    // The width is the tenth ball's left edge, 60 * 9 + 10 = 550, plus its 32 pixels and the
    // frame. The height ends below the third row, which starts 62 * 2 = 124 under the first.
    // Changing the grid step in the loop below means changing these sums too.
    GB_Red->setMinimumSize(60 * 9 + 10 + 32 + redFrame.right() + 2,
                           std::max(190, redTop + 62 * 2 + 32 + redFrame.bottom() + 2));
    GB_Blue->setMinimumWidth(60 * 10 - 50 + 32 + blueFrame.right() + 2);
    GB_Blue->setFixedHeight(std::max(83, blueTop + 32 + blueFrame.bottom() + 2));
    // Balls are numbered from 1 and laid out ten to a row: ball 11 gives column 0 and row 1, so it
    // stands at x = 10, 62 pixels below ball 1. Slot 0 of the array is left out, matching
    // RedPicks.
    for (int i = 1; i <= 30; ++i) {
        QLabel* l = pictureLabel(GB_Red, QStringLiteral("点击可以在[主界面 - 选择红球]中<选中/取消>该号码！"));
        l->setGeometry(60 * ((i - 1) % 10) + 10, redTop + 62 * ((i - 1) / 10), 32, 32);
        l->installEventFilter(this);
        RedPickImages[i] = l;
    }
    for (int j = 1; j <= 10; ++j) {
        QLabel* l = pictureLabel(GB_Blue, QStringLiteral("点击可以在[主界面 - 选择蓝球]中<选中/取消>该号码！"));
        // 60 * j - 50 puts the blue balls at x = 10, 70 and so on up to 550, in line with the red
        // columns.
        l->setGeometry(60 * j - 50, blueTop, 32, 32);
        l->installEventFilter(this);
        BluePickImages[j] = l;
    }
    ShowPicks();
    // ShowPicks hides a label whose pick is 0, so these loops turn the labels visible again; the
    // balls then stand in the boxes until the first analysis decides which of them stay.
    for (int i = 1; i <= 30; ++i)
        RedPickImages[i]->show();
    for (int j = 1; j <= 10; ++j)
        BluePickImages[j]->show();

    // activated is emitted for a choice by the user, not for setCurrentIndex. FormShow and
    // CB_TermsChange can therefore move the boxes without starting another analysis.
    for (QComboBox* box : {CB_Terms, CB_AutoCount, CB_BlueCount})
        connect(box, &QComboBox::activated, this, [this] { guarded([this] { CB_TermsChange(); }); });
    connect(CK_Red, &QCheckBox::clicked, this, [this] { guarded([this] { CK_RedClick(); }); });
    connect(CK_Blue, &QCheckBox::clicked, this, [this] { guarded([this] { CK_BlueClick(); }); });
    connect(Btn_1, &QPushButton::clicked, this, [this] { guarded([this] { Btn_1Click(); }); });
    connect(ESG_1, &GridView::cellDoubleClicked, this, [this] { guarded([this] { ESG_1DblClick(); }); });
    // The design's size, or what the texts and the rows of balls need at a larger font.
    SetDesignSize(this, QSize(627, 396));
}

// Compares the watched object with the stored labels to find the ball's slot. A left press on a
// ball is consumed here; other events go on to QWidget.
bool TautoFrm::eventFilter(QObject* watched, QEvent* e)
{
    if (e->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
        for (int i = 1; i <= 30; ++i)
            if (watched == RedPickImages[i]) {
                guarded([this, i] { RedPickClick(i); });
                return true;
            }
        for (int j = 1; j <= 10; ++j)
            if (watched == BluePickImages[j]) {
                guarded([this, j] { BluePickClick(j); });
                return true;
            }
    }
    return QWidget::eventFilter(watched, e);
}

void TautoFrm::closeEvent(QCloseEvent* e)
{
    // Closing hides the window; a run still going is asked to stop, and its wait ends when
    // the workers have reported.
    run_.cancel();
    // Ignoring the event keeps the object alive. That matters when the close arrives while
    // CB_TermsChange or Btn_1Click is inside run_.wait, because both go on using members after the
    // wait returns.
    e->ignore();
    hide();
}

void TautoFrm::FormShow()
{
    // Index 19 of the list from 6 is 25 reds and index 4 of the list from 1 is 5 blues, the same
    // values the analyses fall back to.
    CB_AutoCount->setCurrentIndex(19);
    CB_BlueCount->setCurrentIndex(4);
    CB_Terms->setCurrentIndex(CB_Terms->count() - 1);
    // The lock has to go before the next call, otherwise CB_TermsChange would see busy_ held and
    // return without picks.
    opening_.reset();
    CB_TermsChange();
}

// The fallback serves text that is empty or not a number, such as a box without a current item. A
// parsed value is returned without a range check, so callers that index with it clamp it first.
int TautoFrm::countOf(QComboBox* box, int fallback) const
{
    bool ok = false;
    const int v = box->currentText().trimmed().toInt(&ok);
    return ok ? v : fallback;
}

void TautoFrm::selectRow(int row)
{
    ESG_1->setCurrentCell(row, 0);
    // QRect takes x, y, width and height: the column is x and the row is y, so this covers one row
    // over the full width of the grid.
    grid_->setSelection(QRect(0, row, grid_->colCount(), 1));
}

// Both conditions are needed. busy_ covers a handler at work, while run_.running() covers workers
// that are still going after their handler has given up waiting.
void TautoFrm::updateEnabled()
{
    const bool idle = !busy_.busy() && !run_.running();
    for (QWidget* w : std::initializer_list<QWidget*>{CB_Terms, CB_AutoCount, CB_BlueCount, Btn_1})
        w->setEnabled(idle);
}

void TautoFrm::CB_TermsChange()
{
    if (busy_.busy() || run_.running())
        return;
    // Locals are destroyed in reverse order. Declared before hourglass, this guard runs after it,
    // when busy_ is free again; swapped, updateEnabled would still see the window busy and leave
    // the controls disabled.
    const ScopeGuard enableAfter([this] { updateEnabled(); });   // after the guard below has let the window go
    BusyGuard hourglass(busy_);
    updateEnabled();
    const int b = countOf(CB_BlueCount, 5);
    const int m = countOf(CB_AutoCount, 25);
    // The workers and this method share one copy of the tables, so a change of the host's data
    // during the run cannot mix old and new draws. The shared pointer keeps the copy alive for as
    // long as a holder needs it.
    auto snapshot = std::make_shared<const DrawTables>(host_.drawTables());
    const int d = snapshot->drawCount();
    // Slots that get no number stay 0, which ShowPicks takes as hidden: with 25 reds, slots 26 to
    // 30 disappear.
    RedPicks.fill(0);
    BluePicks.fill(0);
    if (d > 0) {
        const int p = snapshot->indexOfIssue(CB_Terms->currentText().trimmed().toInt());
        // Row a holds the analysis for the issue after the chosen one. Row d is the one Btn_1Click
        // lists as 下一期, and it is also the default here: when the lookup gives less than 1, the
        // box moves to the last issue so that the window shows what was really analysed.
        int a = d;
        if (p >= 1)
            a = p + 1;
        else
            CB_Terms->setCurrentIndex(CB_Terms->count() - 1);
        // The range {a, a} limits the run to a single row, whereas Btn_1Click asks for the ranges
        // of the whole history.
        if (!run_.start(snapshot, {{a, a}}, a))
            return;
        // wait also returns false after closeEvent has cancelled the run, so stopped() keeps the
        // warning from appearing over a window the user has just closed.
        if (!run_.wait(pickLimitMs) && !run_.workers().stopped()) {
            hourglass.restore();
            showMessage(QStringLiteral("本次选号线程非正常结束，请重新选号，确保结果正确！"), QStringLiteral("提示"),
                        MsgIcon::Warning);
        }
        const Picks picks = PickByRecipe(run_.redRow(a), run_.blueRow(a), m, b);
        // The picks count from 0 and the slots from 1. The limits of 30 and 10 are the numbers of
        // labels, so a longer list cannot write past the arrays.
        for (size_t i = 0; i < picks.reds.size() && i < 30; ++i)
            RedPicks[i + 1] = picks.reds[i];
        for (size_t i = 0; i < picks.blues.size() && i < 10; ++i)
            BluePicks[i + 1] = picks.blues[i];
    }
    hourglass.restore();
    ShowPicks();
}

void TautoFrm::ShowPicks()
{
    // Drawn at the window's pixel ratio, as the shipped pictures look at 100 %.
    for (int i = 1; i <= 30; ++i) {
        // Two separate tests: a number outside 1 to 33 is drawn as picture 0, while the label is
        // hidden just for 0 itself. The blue loop does the same with 16 as its upper bound.
        const int n = RedPicks[i];
        RedPickImages[i]->setPixmap(BallPixmap(BallColour::Red, n >= 1 && n <= 33 ? n : 0, 32, *RedPickImages[i]));
        RedPickImages[i]->setVisible(n != 0);
    }
    for (int j = 1; j <= 10; ++j) {
        const int n = BluePicks[j];
        BluePickImages[j]->setPixmap(BallPixmap(BallColour::Blue, n >= 1 && n <= 16 ? n : 0, 32, *BluePickImages[j]));
        BluePickImages[j]->setVisible(n != 0);
    }
}

// The host takes the red selection as a whole, so the current one is read first, this ball's
// number is flipped in it and the result is sent back. A second click on the same ball therefore
// takes it out again. A slot without a valid number does nothing.
void TautoFrm::RedPickClick(int i)
{
    if (i < 1 || i > 30)
        return;
    const int n = RedPicks[i];
    if (n < 1 || n > 33)
        return;
    // 34 entries let the ball number 1 to 33 serve as the index; entry 0 stays false. The blue
    // sets have 17 for the same reason.
    std::array<bool, 34> picked{};
    for (int k = 1; k <= 33; ++k)
        picked[k] = host_.redPicked(k);
    picked[n] = !picked[n];
    host_.setRedPicks(picked);
}

void TautoFrm::BluePickClick(int j)
{
    if (j < 1 || j > 10)
        return;
    const int n = BluePicks[j];
    if (n < 1 || n > 16)
        return;
    std::array<bool, 17> picked{};
    for (int k = 1; k <= 16; ++k)
        picked[k] = host_.bluePicked(k);
    picked[n] = !picked[n];
    host_.setBluePicks(picked);
}

// Replaces the host's whole red selection instead of adding to it. Ticking the box sends the
// recommended numbers; clearing it sends an empty set, which also drops reds the user had picked
// elsewhere.
void TautoFrm::CK_RedClick()
{
    std::array<bool, 34> picked{};
    if (CK_Red->isChecked()) {
        // The clamp keeps i within the 30 slots of RedPicks. Empty slots hold 0 and are passed
        // over by the range test.
        const int m = std::clamp(countOf(CB_AutoCount, 15), 0, 30);
        for (int i = 1; i <= m; ++i)
            if (RedPicks[i] >= 1 && RedPicks[i] <= 33)
                picked[RedPicks[i]] = true;
    }
    host_.setRedPicks(picked);
}

// Works as CK_RedClick does, on the blue selection. The fallback of 0 means that an unreadable
// count selects nothing.
void TautoFrm::CK_BlueClick()
{
    std::array<bool, 17> picked{};
    if (CK_Blue->isChecked()) {
        const int b = std::clamp(countOf(CB_BlueCount, 0), 0, 10);
        for (int i = 1; i <= b; ++i)
            if (BluePicks[i] >= 1 && BluePicks[i] <= 16)
                picked[BluePicks[i]] = true;
    }
    host_.setBluePicks(picked);
}

void TautoFrm::ESG_1DblClick()
{
    const int row = ESG_1->currentRow(), col = ESG_1->currentCol();
    // Row 0 is the title row. With nothing but that row in the grid, before a back-test, a double
    // click ends here.
    if (row < 1 || row >= grid_->rowCount())
        return;
    const QString text = grid_->cell(row, col);
    // Column 1 holds the reds and column 2 the blues. Either replaces the host's selection of that
    // colour and leaves the other colour alone; columns 0 and 3 do nothing.
    if (col == 1) {
        std::array<bool, 34> picked{};
        for (int n : StrToNumbers(text, 1, 33).Numbers)
            picked[n] = true;
        host_.setRedPicks(picked);
    } else if (col == 2) {
        std::array<bool, 17> picked{};
        for (int n : StrToNumbers(text, 1, 16).Numbers)
            picked[n] = true;
        host_.setBluePicks(picked);
    }
}

// Lists for each draw what the recipe would have recommended from the analysis row before it,
// compares that with the real result and totals the hits. With no draws the grid keeps its title
// row and the totals are shown as 0.
void TautoFrm::Btn_1Click()
{
    if (busy_.busy() || run_.running())
        return;
    const ScopeGuard enableAfter([this] { updateEnabled(); });   // after the guard below has let the window go
    BusyGuard hourglass(busy_);
    updateEnabled();
    const int b = countOf(CB_BlueCount, 5);
    const int m = countOf(CB_AutoCount, 25);
    auto snapshot = std::make_shared<const DrawTables>(host_.drawTables());
    const int d = snapshot->drawCount();
    int hits[7][2] = {};
    // The old results go before the run starts, so a run that is refused or cancelled leaves an
    // empty grid and not rows of an earlier test.
    grid_->clearCells();
    grid_->setRowCount(1);
    if (d > 0) {
        if (!run_.start(snapshot, BackTestRanges(d), d))
            return;
        // Called once by hand for the starting numbers, then handed to wait, which reports the
        // remaining workers through it.
        auto status = [this](int red, int blue) {
            StaB_1->setText(QStringLiteral("仍有%1个选红球线程及%2个选蓝球线程未结束...请稍等").arg(red).arg(blue));
        };
        status(run_.redLeft(), run_.blueLeft());
        const bool ended = run_.wait(backTestLimitMs, status);
        if (run_.workers().stopped())
            return;   // the window was closed meanwhile
        if (!ended) {
            hourglass.restore();
            showMessage(QStringLiteral("本次验证有线程超时，请重新验证，以确保结果正确！"), QStringLiteral("提示"),
                        MsgIcon::Warning);
        }
        // One title row, d draws and one row for the next issue: 100 draws make 102 rows, with the
        // data in rows 1 to 101.
        grid_->setRowCount(d + 2);
        for (int v = 1; v <= d + 1; ++v) {
            GridModel::UpdateGuard batch(*grid_);
            // Grid row v shows draw v, stored at Balls[v - 1], and takes its picks from analysis
            // row v - 1. The last pass, v = d + 1, uses row d, the same one CB_TermsChange uses
            // for the latest issue.
            const Picks picks = PickByRecipe(run_.redRow(v - 1), run_.blueRow(v - 1), m, b);
            QString hitText = QStringLiteral("?+?");
            QColor back = Qt::white;
            // The row for the next issue has no result to compare with, so it keeps "?+?" on white
            // and adds nothing to hits.
            if (v <= d) {
                const BallRow& draw = snapshot->Balls[static_cast<size_t>(v - 1)];
                grid_->setCell(v, 0, QString::number(draw[0]));
                const auto [x, y] = CountHits(picks, draw);
                ++hits[x][y];
                hitText = QStringLiteral("%1+%2").arg(x).arg(y);
                // Four or more reds, or the blue ball alone, mark the row: 4+0 and 0+1 turn red,
                // 3+0 stays white.
                if (x >= 4 || y == 1)
                    back = Qt::red;
            } else {
                grid_->setCell(v, 0, QStringLiteral("下一期"));
            }
            grid_->setCell(v, 1, twoDigits(picks.reds));
            grid_->setCell(v, 2, twoDigits(picks.blues));
            grid_->setCell(v, 3, hitText);
            grid_->setCellBackground(v, 3, back);
            // The grid fills visibly: the status and the view follow every few rows.
            if (v % 100 == 0 || v == d + 1) {
                if (v <= d)
                    StaB_1->setText(QStringLiteral("正在为%1期选择红球...").arg(snapshot->Balls[static_cast<size_t>(v - 1)][0]));
                selectRow(v);
                // Lets the window repaint during the long loop while mouse and keyboard input
                // waits, so no click is handled with the grid half filled.
                QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            }
        }
        selectRow(d + 1);
        FitColumnsToText(*grid_, *ESG_1, 1, 2);   // 30 reds or 10 blues stay readable
    }
    hourglass.restore();
    StaB_1->setText(QStringLiteral("验证完成!"));
    // Each draw was counted in exactly one cell of hits, so the fourteen totals add up to the
    // number of draws tested.
    for (int x = 0; x <= 6; ++x)
        for (int y = 0; y <= 1; ++y)
            HitLabels[x][y]->setText(QString::fromUtf8(kHitNames[x][y]) + QString::number(hits[x][y]));
}
