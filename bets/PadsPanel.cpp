#include "bets/PadsPanel.h"

#include "platform/AppError.h"
#include "platform/PhraseWrap.h"
#include "platform/Dialogs.h"
#include "platform/FileDialogState.h"

#include <QButtonGroup>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QRadioButton>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

QColor GridColorsBtnFace();

namespace {

const QColor kSelectedRedFont(0xFF, 0, 0);      // $0000FF
const QColor kSelectedBlueFont(0, 0, 0xFF);     // $FF0000
const QColor kRedSelectedBack(0xFF, 0xC4, 0xC4);  // $C4C4FF
const QColor kBlueSelectedBack(0xB3, 0xD9, 0xFF); // $FFD9B3

const char* const kToggleCaptions[6] = {"全", "奇", "偶", "质", "合", "反"};
const char* const kToggleNames[6] = {"All", "O", "E", "P", "NP", "RE"};   // PN_SR_… and PN_SB_…
const NumberGroup kGroups[5] = {NumberGroup::All, NumberGroup::Odd, NumberGroup::Even, NumberGroup::Prime,
                                NumberGroup::NonPrime};

struct PadLayout { int columns, x0, dx, y0, dy; };
const PadLayout kLayouts[5] = {{7, 20, 38, 20, 26}, {6, 20, 45, 16, 22}, {8, 20, 30, 20, 26}, {10, 20, 26, 20, 30},
                               {11, 10, 25, 30, 35}};
const char* const kLayoutCaptions[5] = {"排列一( 5 x 7 )", "排列二( 6 x 6 )", "排列三( 5 x 8 )", "排列四( 4 x 10 )",
                                        "排列五( 3 x 11 )"};
const char* const kLayoutNames[5] = {"N7x51", "N7x52", "N7x53", "N4x101", "N3x111"};

// How far balls placed at the design's positions, the highest at `top`, move down to stand below
// the title of `box` (a larger font's title is higher than the design's).
int belowTitle(QGroupBox* box, int top)
{
    box->ensurePolished();
    return std::max(0, box->contentsRect().top() - top);
}

// The least height of `box` that holds a ball whose bottom edge is at `bottom`, and never less than
// the design's `height`.
void holdBalls(QGroupBox* box, int height, int bottom)
{
    box->setMinimumHeight(std::max(height, bottom + box->contentsMargins().bottom()));
}

void stylePanel(BallPanel* p, const QColor& back, const QColor& font, bool bold, int pointSize)
{
    p->setLook(back, font, bold, pointSize);
}

// A selection memo's numbers: bold, in the colour of their balls, enabled or not. Set as palette
// and font: a style sheet would put the whole window's start-up through the style-sheet engine.
void memoLook(QPlainTextEdit* memo, const QColor& color)
{
    QPalette pal = memo->palette();
    pal.setColor(QPalette::Text, color);
    memo->setPalette(pal);
    QFont f = memo->font();
    f.setBold(true);
    memo->setFont(f);
}

} // namespace

BallPanel::BallPanel(const QString& caption, int tag, QWidget* parent)
    : QLabel(caption, parent), Tag(tag)
{
    setAlignment(Qt::AlignCenter);
    setCursor(Qt::PointingHandCursor);
}

void BallPanel::setLook(const QColor& back, const QColor& font, bool bold, int pointSize)
{
    // Drawn by paintEvent: a style sheet per panel would be polished again on every change.
    if (back_ == back && fontColor_ == font && bold_ == bold && pointSize_ == pointSize)
        return;
    back_ = back;
    fontColor_ = font;
    bold_ = bold;
    pointSize_ = pointSize;
    QFont f = this->font();
    f.setBold(bold);
    f.setPointSize(pointSize);
    setFont(f);
    update();
}

void BallPanel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QRect r = rect();
    p.fillRect(r, back_);
    p.setPen(QColor(0xa0, 0xa0, 0xa0));
    p.drawRect(r.adjusted(0, 0, -1, -1));
    p.setPen(fontColor_);
    p.setFont(font());
    p.drawText(r, Qt::AlignCenter, text());
}

void BallPanel::mousePressEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton)
        emit clicked();
    else
        QLabel::mousePressEvent(e);
}

TPadsPanel::TPadsPanel(QWidget* parent)
    : QWidget(parent)
{
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);

    GB_RedBalls = new QGroupBox(QStringLiteral("选择红球(右键选择红球排列方式)"), this);
    GB_RedBalls->setObjectName(QStringLiteral("GB_RedBalls"));
    GB_RedBalls->setMinimumSize(300, 190);
    GB_RedBalls->setContextMenuPolicy(Qt::CustomContextMenu);
    PM_RedBall = new QMenu(this);
    PM_RedBall->setObjectName(QStringLiteral("PM_RedBall"));
    QAction* title = PM_RedBall->addAction(QStringLiteral("红球排列方式选择"));
    title->setEnabled(false);
    PM_RedBall->addSeparator();
    for (int t = 0; t < 5; ++t) {
        QAction* a = PM_RedBall->addAction(QString::fromUtf8(kLayoutCaptions[t]));
        a->setObjectName(QString::fromLatin1(kLayoutNames[t]));
        connect(a, &QAction::triggered, this, [this, t] { guarded([this, t] { N7x51Click(t); }); });
    }
    connect(GB_RedBalls, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { PM_RedBall->popup(GB_RedBalls->mapToGlobal(pos)); });
    for (int n = 1; n <= 33; ++n) {
        auto* p = new BallPanel(QString::number(n), 1, GB_RedBalls);
        p->setToolTip(QStringLiteral("红色球号码：%1").arg(n));
        p->setFixedSize(23, 22);
        connect(p, &BallPanel::clicked, this, [this, p] { guarded([this, p] { BallPanelClick(p); }); });
        RedBallPanels[n] = p;
    }
    lay->addWidget(GB_RedBalls);

    auto* redToggles = new QHBoxLayout;
    auto* blueToggles = new QHBoxLayout;
    for (int i = 0; i < 6; ++i) {
        for (bool red : {true, false}) {
            auto* t = new BallPanel(QString::fromUtf8(kToggleCaptions[i]), red ? 1 : 2, this);
            t->setObjectName(QLatin1String(red ? "PN_SR_" : "PN_SB_") + QLatin1String(kToggleNames[i]));
            t->setFixedSize(26, 20);
            stylePanel(t, GridColorsBtnFace(), QColor(Qt::black), false, 9);
            connect(t, &BallPanel::clicked, this, [this, red, i] {
                guarded([this, red, i] {
                    if (i == 5)
                        InvertClick(red);
                    else
                        GroupToggleClick(red, i);
                });
            });
            (red ? RedToggles : BlueToggles)[i] = t;
            (red ? redToggles : blueToggles)->addWidget(t);
        }
    }
    redToggles->addStretch();
    blueToggles->addStretch();
    lay->addLayout(redToggles);

    GB_BlueBalls = new QGroupBox(QStringLiteral("选择蓝球"), this);
    GB_BlueBalls->setObjectName(QStringLiteral("GB_BlueBalls"));
    GB_BlueBalls->setMinimumSize(160, 150);
    const int blueShift = belowTitle(GB_BlueBalls, 20);
    holdBalls(GB_BlueBalls, 150, 20 + blueShift + 32 * 3 + 22);
    for (int n = 1; n <= 16; ++n) {
        auto* p = new BallPanel(QString::number(n), 2, GB_BlueBalls);
        p->setToolTip(QStringLiteral("蓝色球号码：%1").arg(n));
        p->setFixedSize(23, 22);
        p->move(20 + 35 * ((n - 1) / 4), 20 + blueShift + 32 * ((n - 1) % 4));
        connect(p, &BallPanel::clicked, this, [this, p] { guarded([this, p] { BallPanelClick(p); }); });
        BlueBallPanels[n] = p;
    }
    auto* blueRow = new QHBoxLayout;
    blueRow->addWidget(GB_BlueBalls);
    auto* memos = new QVBoxLayout;
    const QString memoHint = QStringLiteral("手工输入号码后按【Enter/回车】键可自动读取号码");
    Memo_SelectRed = new QPlainTextEdit(this);
    Memo_SelectRed->setObjectName(QStringLiteral("Memo_SelectRed"));
    Memo_SelectRed->setToolTip(memoHint);
    memoLook(Memo_SelectRed, QColor(0xff, 0, 0));
    Memo_SelectBlue = new QPlainTextEdit(this);
    Memo_SelectBlue->setObjectName(QStringLiteral("Memo_SelectBlue"));
    Memo_SelectBlue->setToolTip(memoHint);
    memoLook(Memo_SelectBlue, QColor(0, 0, 0xff));
    Memo_SelectRed->installEventFilter(this);
    Memo_SelectBlue->installEventFilter(this);
    Memo_SelectRed->viewport()->installEventFilter(this);
    Memo_SelectBlue->viewport()->installEventFilter(this);
    // The red memo's popup is the number-list menu PM_1, which the shell shows.
    Memo_SelectRed->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(Memo_SelectRed, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { emit redMemoMenuRequested(Memo_SelectRed->mapToGlobal(at)); });
    Memo_SelectRed->setMaximumHeight(70);
    Memo_SelectBlue->setMaximumHeight(70);
    memos->addWidget(Memo_SelectRed);
    memos->addWidget(Memo_SelectBlue);
    blueRow->addLayout(memos, 1);
    lay->addLayout(blueRow);
    lay->addLayout(blueToggles);

    auto* castBox = new QGroupBox(QStringLiteral("投注类型"), this);
    auto* castGrid = new QGridLayout(castBox);
    RG_CastType = new QButtonGroup(this);
    RG_CastType->setObjectName(QStringLiteral("RG_CastType"));
    const char* const castCaptions[6] = {"完全组号", "胆拖", "缩水(6保4)", "缩水(6保5)", "矩阵缩水", "冷号注水"};
    for (int i = 0; i < 6; ++i) {
        auto* rb = new QRadioButton(QString::fromUtf8(castCaptions[i]), castBox);
        RG_CastType->addButton(rb, i);
        castGrid->addWidget(rb, i / 3, i % 3);
    }
    RG_CastType->button(0)->setChecked(true);
    lay->addWidget(castBox);
    // 矩阵公式 under the cast types opens the covering-design manager, as the menu item does.
    auto* master = new QPushButton(QStringLiteral("矩阵公式"), this);
    master->setObjectName(QStringLiteral("Btn_Master"));
    connect(master, &QPushButton::clicked, this, &TPadsPanel::masterManagerRequested);
    lay->addWidget(master, 0, Qt::AlignLeft);

    // The summary breaks between its parts (at the gaps), never inside one.
    PN_info = new PhraseLabel(QStringLiteral("提示：至少选择6红和1蓝后，『投注』按钮才能使用！"), this);
    PN_info->setObjectName(QStringLiteral("PN_info"));
    lay->addWidget(PN_info);
    lay->addStretch();

    for (int n = 1; n <= 33; ++n)
        stylePanel(RedBallPanels[n], GridColorsBtnFace(), QColor(Qt::black), false, 8);
    for (int n = 1; n <= 16; ++n)
        stylePanel(BlueBallPanels[n], GridColorsBtnFace(), QColor(Qt::black), false, 8);
}

QColor GridColorsBtnFace()
{
    return QColor(240, 240, 240);
}

int TPadsPanel::castType() const
{
    const int id = RG_CastType->checkedId();
    return id < 0 ? 0 : id;
}

void TPadsPanel::ArrangeBallPad(int type)
{
    const PadLayout& l = kLayouts[(type >= 0 && type < 5) ? type : 0];
    const int shift = belowTitle(GB_RedBalls, l.y0);
    holdBalls(GB_RedBalls, 190, l.y0 + shift + l.dy * (32 / l.columns) + 22);
    for (int n = 1; n <= 33; ++n) {
        const int c = (n - 1) % l.columns;
        const int r = (n - 1) / l.columns;
        RedBallPanels[n]->move(l.x0 + l.dx * c, l.y0 + shift + l.dy * r);
        RedBallPanels[n]->show();
    }
}

void TPadsPanel::N7x51Click(int tag)
{
    ArrangeBallPad(tag);
    emit layoutChosen(tag);
}

void TPadsPanel::BallPanelClick(BallPanel* panel)
{
    if (panel->Tag == 1) {
        const int n = panel->text().toInt();
        Selection.red[n] = !Selection.red[n];
    } else {
        const int b = panel->text().toInt();
        Selection.blue[b] = !Selection.blue[b];
    }
    UpdateSelectionInfo();
}

void TPadsPanel::SetRed(int n, bool selected)
{
    if (n >= 1 && n <= 33)
        Selection.red[n] = selected;
}

void TPadsPanel::SetBlue(int b, bool selected)
{
    if (b >= 1 && b <= 16)
        Selection.blue[b] = selected;
}

void TPadsPanel::paintPanels()
{
    for (int n = 1; n <= 33; ++n) {
        const bool on = Selection.red[n];
        stylePanel(RedBallPanels[n], on ? kRedSelectedBack : GridColorsBtnFace(), on ? kSelectedRedFont : QColor(Qt::black),
                   on, on ? 10 : 8);
    }
    for (int b = 1; b <= 16; ++b) {
        const bool on = Selection.blue[b];
        stylePanel(BlueBallPanels[b], on ? kBlueSelectedBack : GridColorsBtnFace(), on ? kSelectedBlueFont : QColor(Qt::black),
                   on, on ? 10 : 8);
    }
}

void TPadsPanel::UpdateSelectionInfo()
{
    const SelectionInfo info = SelectionInfoTexts(Selection);
    emit selectionChanged(Selection);
    paintPanels();
    Memo_SelectRed->setPlainText(info.redMemo);
    Memo_SelectBlue->setPlainText(info.blueMemo);
    emit castEnabledChanged(info.castEnabled);
    PN_info->setText(info.info);
}

void TPadsPanel::copyRedMemo()
{
    Memo_SelectRed->copy();
}

void TPadsPanel::pasteRedMemo()
{
    Memo_SelectRed->paste();
}

void TPadsPanel::setRedMemoText(const QString& text)
{
    Memo_SelectRed->setPlainText(text);
}

void TPadsPanel::GroupToggleClick(bool redPad, int which)
{
    bool& on = (redPad ? RedToggleOn : BlueToggleOn)[which];
    ToggleGroup(Selection, redPad, kGroups[which], on);
    BallPanel* t = (redPad ? RedToggles : BlueToggles)[which];
    stylePanel(t, on ? (redPad ? QColor(Qt::red) : QColor(Qt::blue)) : GridColorsBtnFace(),
               on ? QColor(Qt::white) : QColor(Qt::black), on, 9);
    UpdateSelectionInfo();
}

void TPadsPanel::InvertClick(bool redPad)
{
    InvertPad(Selection, redPad);
    UpdateSelectionInfo();
}

bool TPadsPanel::MemoEnter(bool redPad)
{
    QPlainTextEdit* memo = redPad ? Memo_SelectRed : Memo_SelectBlue;
    const std::vector<int> numbers = ParseTypedSelection(memo->toPlainText(), redPad ? 33 : 16);
    if (numbers.empty())
        return false;
    if (redPad)
        Selection.red.fill(false);
    else
        Selection.blue.fill(false);
    for (int n : numbers) {
        if (redPad)
            Selection.red[n] = true;
        else
            Selection.blue[n] = true;
    }
    UpdateSelectionInfo();
    return true;
}

bool TPadsPanel::eventFilter(QObject* watched, QEvent* event)
{
    const bool red = watched == Memo_SelectRed || watched == Memo_SelectRed->viewport();
    const bool blue = watched == Memo_SelectBlue || watched == Memo_SelectBlue->viewport();
    if (red || blue) {
        if (event->type() == QEvent::KeyPress) {
            auto* ke = static_cast<QKeyEvent*>(event);
            if (ke->key() == Qt::Key_Return || ke->key() == Qt::Key_Enter) {
                bool used = false;
                guarded([&] { used = MemoEnter(red); });
                return used;
            }
        } else if (event->type() == QEvent::MouseButtonDblClick) {
            (red ? Memo_SelectRed : Memo_SelectBlue)->selectAll();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TPadsPanel::Menu_SelectedBallSaveClick(FileDialogState& dialogs)
{
    const FileDialogResult r = dialogs.save(QString(), {QStringLiteral("文本文件(*.txt) (*.TXT *.txt)")});
    if (!r.accepted || r.path.isEmpty())
        return;
    const QString path = SelectedNumbersFileName(r.path);
    if (QFileInfo::exists(path) &&
        showMessage(QStringLiteral("是否覆盖已经存在的文件？"), QStringLiteral("询问"), MsgIcon::Question, BtnYes | BtnNo,
                    BtnYes) != BtnYes)
        return;
    SaveSelectedNumbers(Selection, path);
    showMessage(QStringLiteral("选号结果保存成功!"), QStringLiteral("Corvane"), MsgIcon::Information);
}

void TPadsPanel::Menu_SelectedBallLoadClick(FileDialogState& dialogs)
{
    const FileDialogResult r = dialogs.open(QString(), {QStringLiteral("投注列表(.txt) (*.TXT *.txt)")});
    if (!r.accepted || r.path.isEmpty())
        return;
    Selection.clear();
    SelectedNumbersRead read;
    try {
        read = LoadSelectedNumbers(r.path);
    } catch (...) {
        // The pads were cleared before the file failed to read: show that before the error.
        UpdateSelectionInfo();
        throw;
    }
    Selection = read.selection;
    if (!read.error.isEmpty()) {
        // The numbers taken before the bad line are on the pads while the message is up.
        UpdateSelectionInfo();
        showMessage(read.error, QStringLiteral("Corvane"), MsgIcon::Error);
    }
    UpdateSelectionInfo();
}
