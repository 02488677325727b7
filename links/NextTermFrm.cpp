/*
 * Opens and fills the two kinds of next-issue windows, for one number of the shown draw and for
 * all seven. The openers ask the host for the shown draw and stop with a warning when there is
 * none; otherwise they create a window owned by the main window and fill it. A statistics window
 * counts on its own copy of the history and must be given its number before its first count;
 * choosing another start or range label counts again in the same window. A report window only
 * holds text that is computed before it appears.
 */
#include "links/NextTermFrm.h"

#include "draws/TabWidgets.h"
#include "platform/BusyGuard.h"
#include "links/LinksHost.h"
#include "platform/AppError.h"
#include "platform/Dialogs.h"
#include "platform/WindowPlace.h"

#include <QComboBox>
#include <QDate>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPropertyAnimation>
#include <QTextEdit>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

const char* const kNoDrawShown =
    "请先双击某一个开奖期号,查看开奖号码!\r\n点击开奖号码可以查看出现该号码情况下,下一期各号码的出现概率!";

// Paired by index with the labels built in the constructor, so the order here must follow the
// order of the label names there.
const char* const kRangeHints[7] = {"统计范围：10期（已选定的结束期不变）", "统计范围：20期（已选定的结束期不变）",
                                    "统计范围：30期（已选定的结束期不变）", "统计范围：50期（已选定的结束期不变）",
                                    "统计范围：100期（已选定的结束期不变）", "统计范围：全年（结束期所在的年份）",
                                    "统计范围：全部"};

// The statistics window's size with its frame.
constexpr int kOuterWidth = 400;
constexpr int kOuterHeight = 520;

void warnNoDraw()
{
    showMessage(QString::fromUtf8(kNoDrawShown), QStringLiteral("Corvane"), MsgIcon::Warning);
}

} // namespace

TNextTermFrm::TNextTermFrm(LinksHost& host, QWidget* owner)
    : QWidget(owner, Qt::Window | Qt::WindowCloseButtonHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint)
    , host_(host)
    , draws_(host.drawTables())
{
    setObjectName(QStringLiteral("NextTermFrm"));
    setWindowTitle(QStringLiteral("智能统计"));
    QFont f = font();
    f.setFamily(QStringLiteral("Arial"));
    setFont(f);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameShape(QFrame::Box);
    Panel1->setAutoFillBackground(true);
    QPalette pal = Panel1->palette();
    pal.setColor(QPalette::Window, QColor(255, 255, 225));   // clInfoBk
    Panel1->setPalette(pal);
    // Catches a double click on the panel around the text; the filter on the viewport further down
    // does the same for the text, whose mouse events arrive at the viewport and not at the
    // QTextEdit itself.
    Panel1->installEventFilter(this);
    auto* p1 = new QVBoxLayout(Panel1);
    LB_Title = new QLabel(Panel1);
    LB_Title->setObjectName(QStringLiteral("LB_Title"));
    LB_Title->setAlignment(Qt::AlignHCenter);
    QFont tf(QStringLiteral("Tahoma"));
    tf.setPixelSize(12);
    tf.setUnderline(true);
    LB_Title->setFont(tf);
    p1->addWidget(LB_Title);
    LB_Detail = new QTextEdit(Panel1);
    LB_Detail->setObjectName(QStringLiteral("LB_Detail"));
    LB_Detail->setReadOnly(true);
    LB_Detail->setFrameShape(QFrame::NoFrame);
    LB_Detail->setLineWrapMode(QTextEdit::NoWrap);
    LB_Detail->setTextInteractionFlags(Qt::NoTextInteraction);
    QFont df = LB_Detail->font();
    df.setPixelSize(11);
    LB_Detail->setFont(df);
    LB_Detail->setTabStopDistance(28);
    QPalette dp = LB_Detail->palette();
    dp.setColor(QPalette::Base, QColor(255, 255, 225));
    LB_Detail->setPalette(dp);
    LB_Detail->viewport()->installEventFilter(this);
    p1->addWidget(LB_Detail, 1);
    outer->addWidget(Panel1, 1);

    auto* panel2 = new QWidget(this);
    panel2->setObjectName(QStringLiteral("Panel2"));
    panel2->setFixedHeight(31);
    auto* p2 = new QHBoxLayout(panel2);
    p2->setContentsMargins(4, 2, 4, 2);
    p2->setSpacing(4);
    LB_EndTerm = new QLabel(panel2);
    LB_EndTerm->setObjectName(QStringLiteral("LB_EndTerm"));
    LB_EndTerm->setStyleSheet(QStringLiteral("color: red;"));
    // Room for a seven-digit issue behind the same prefix FormShow() writes, so the range labels
    // beside it do not shift when the text is set.
    LB_EndTerm->setMinimumWidth(LB_EndTerm->fontMetrics().horizontalAdvance(QStringLiteral("截止:2026118")) + 4);
    p2->addWidget(LB_EndTerm);
    RangeLabels = AddRangeLabels(panel2, p2, {"Label54", "Label53", "Label52", "Label51", "Label50", "Label48", "Label49"},
                                 [this](int tag) { Label54Click(tag); });
    for (int i = 0; i < 7; ++i)
        RangeLabels[static_cast<size_t>(i)]->setToolTip(QString::fromUtf8(kRangeHints[i]));
    p2->addStretch();
    auto* Label1 = new QLabel(QStringLiteral("起始："), panel2);
    Label1->setObjectName(QStringLiteral("Label1"));
    p2->addWidget(Label1);
    CB_StartTerm = new QComboBox(panel2);
    CB_StartTerm->setObjectName(QStringLiteral("CB_StartTerm"));
    CB_StartTerm->setMaxVisibleItems(20);
    // One item for each draw, in the order of draws_.Balls, so an index into the history is also
    // the index of its combo item. Label54Click() relies on this.
    for (const BallRow& d : draws_.Balls)
        CB_StartTerm->addItem(QString::number(d[0]));
    CB_StartTerm->setCurrentIndex(CB_StartTerm->count() > 0 ? 0 : -1);
    p2->addWidget(CB_StartTerm);
    outer->addWidget(panel2);
    // activated comes only from a choice by the user, not from setCurrentIndex(). A range label
    // can therefore move the selection without starting a second count, but has to call FormShow()
    // itself.
    connect(CB_StartTerm, &QComboBox::activated, this, [this] { guarded([this] { FormShow(); }); });
    resize(400, 520);
}

bool TNextTermFrm::eventFilter(QObject* watched, QEvent* e)
{
    if ((watched == Panel1 || watched == LB_Detail->viewport()) && e->type() == QEvent::MouseButtonDblClick) {
        Panel1DblClick();
        return true;
    }
    return QWidget::eventFilter(watched, e);
}

// Only stores the request and names it in the title; the counts keep their old values until
// FormShow() runs. Without this call Kind is 0 and FormShow() returns before counting.
void TNextTermFrm::setNumber(int number, int kind, int32_t endTerm)
{
    Tally.Number = number;
    Tally.Kind = kind;
    Tally.EndTerm = endTerm;
    LB_Title->setText(NextDrawTitle(number, kind));
}

void TNextTermFrm::FormShow()
{
    // An earlier range without a hit has hidden the panel, so it is brought back before each
    // count.
    Panel1->show();
    LB_EndTerm->setText(QStringLiteral("截止:") + QString::number(Tally.EndTerm));
    // Number 20 passes as a red (kind 33) but not as a blue (kind 16). Anything outside these
    // ranges ends here, with the end label updated and the text left as it was.
    const bool valid = (Tally.Kind == 33 && Tally.Number >= 1 && Tally.Number <= 33)
                    || (Tally.Kind == 16 && Tally.Number >= 1 && Tally.Number <= 16);
    if (!valid)
        return;
    // With an empty combo the text converts to 0, which CountNextDraws() treats like any start
    // issue it does not find.
    const int32_t start = CB_StartTerm->currentText().trimmed().toInt();
    CountNextDraws(draws_, Tally, start);
    if (Tally.HitCount > 0) {
        setWindowTitle(NextDrawCaption(Tally));
        LB_Detail->setPlainText(NextDrawText(Tally));
        // The window is at least as wide as the text's longest line and tall enough for every
        // line: the whole text is in sight without scrolling, whatever the font's line spacing.
        const int needWidth = static_cast<int>(LB_Detail->document()->idealWidth()) + 40;
        // How much the text is taller than its view. A document of 480 pixels in a view of 450
        // gives 30, and the window grows by 30; a negative result means there is room to spare,
        // and the max() below keeps it from shrinking the window.
        const int moreHeight = static_cast<int>(std::ceil(LB_Detail->document()->size().height()))
                             - LB_Detail->viewport()->height();
        if (needWidth > width() || moreHeight > 0)
            resize(std::max(width(), needWidth), height() + std::max(0, moreHeight));
    } else {
        showMessage(NoHitMessage(start, Tally), QStringLiteral("Corvane"), MsgIcon::Warning);
        // The panel may still hold the text of the previous range, which does not belong to the
        // start now chosen.
        Panel1->hide();
    }
}

void TNextTermFrm::Label54Click(int tag)
{
    const int idx = RangeLabelStartIndex(draws_, Tally.EndTerm, tag);
    // An index of -1 means an empty history and leaves the combo alone.
    if (idx >= 0)
        CB_StartTerm->setCurrentIndex(idx);
    FormShow();
}

TshowNextTermFrm::TshowNextTermFrm(QWidget* owner)
    : QWidget(owner, Qt::Tool)
{
    setObjectName(QStringLiteral("showNextTermFrm"));
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    Me_1 = new QPlainTextEdit(this);
    Me_1->setReadOnly(true);
    Me_1->setObjectName(QStringLiteral("Me_1"));
    QPalette pal = Me_1->palette();
    pal.setColor(QPalette::Base, QColor(0xF0, 0xFB, 0xFF));   // $FFFBF0
    Me_1->setPalette(pal);
    Me_1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Me_1->setTabStopDistance(24);
    lay->addWidget(Me_1);
    resize(555, 502);
}

void TshowNextTermFrm::setReportText(const QString& text)
{
    Me_1->setPlainText(text);
}

// A QPointer turns null when its window is destroyed elsewhere, so it is tested before use;
// windows already hidden need no second close. Clearing the list drops the pointers and deletes no
// window.
void CloseNextTermWindows(std::vector<QPointer<TNextTermFrm>>& windows)
{
    for (const QPointer<TNextTermFrm>& frm : windows)
        if (frm && frm->isVisible())
            frm->close();
    windows.clear();
}

TNextTermFrm* ShowNextTermStat(LinksHost& host, int k)
{
    const std::array<int, 8> shown = host.shownDraw();
    // The bounds on k are tested first, since k indexes the array. A 0 in the place of a number
    // stands for no draw shown.
    if (k < 1 || k > 7 || shown[static_cast<size_t>(k)] == 0) {
        warnNoDraw();
        return nullptr;
    }
    QWidget* main = host.mainWindow();
    auto* frm = new TNextTermFrm(host, main);
    frm->setNumber(shown[static_cast<size_t>(k)], k == 7 ? 16 : 33, host.shownTerm());
    // 400 x 520 with its frame, its bottom on the main window's bottom edge.
    const QMargins m = FrameMargins(frm);
    // resize() takes the size without the frame. With margins of 8 left, right and bottom and 31
    // on top, the inner size becomes 384 x 481.
    frm->resize(kOuterWidth - m.left() - m.right(), kOuterHeight - m.top() - m.bottom());
    if (main) {
        const QRect g = main->frameGeometry();
        // QRect::right() is the last pixel inside, so a main window at x 100 and 800 wide gives
        // 899, and the new window starts at 900, just outside it.
        frm->move(g.right() + 1, g.bottom() + 1 - kOuterHeight);
    }
    frm->show();
    // Runs after show() because the fit to the text compares it with the height of the laid-out
    // view. It also has to come before the slide, whose end depends on the final size.
    frm->FormShow();
    if (main) {
        // Slides in from the main window's right edge until it lies inside it, and wholly on the
        // screen (the text may have made it wider; a main window lower than the screen's bottom
        // would take it off the screen). Right after show() the window manager has not framed the
        // window yet: the slide aims with the owner's frame standing in for its own (read before
        // show()), and once it ends the window is placed from the frame it actually has.
        const QRect g = main->frameGeometry();
        // Captures the rectangle by value, since the finished handler calls it after this function
        // has returned.
        const auto slideEnd = [frm, g](const QSize& outer) {
            return PositionInside(AvailableArea(frm), QPoint(g.right() + 1 - outer.width(), g.bottom() + 1 - outer.height()), outer);
        };
        auto* slide = new QPropertyAnimation(frm, "pos", frm);
        slide->setDuration(250);
        slide->setEndValue(slideEnd(frm->size().grownBy(m)));
        // With frm as context the connection goes away with the window, so closing and deleting it
        // during the slide leaves no handler behind.
        QObject::connect(slide, &QAbstractAnimation::finished, frm, [frm, slideEnd] { frm->move(slideEnd(frm->frameGeometry().size())); });
        slide->start(QAbstractAnimation::DeleteWhenStopped);
    }
    return frm;
}

namespace {

// Shared by the three report openers, which differ only in caption and start issue; the range ends
// at the shown issue.
TshowNextTermFrm* openReport(LinksHost& host, const QString& caption, int32_t start)
{
    const std::array<int, 8> shown = host.shownDraw();
    if (shown[1] == 0) {
        warnNoDraw();
        return nullptr;
    }
    QWidget* main = host.mainWindow();
    auto* frm = new TshowNextTermFrm(main);
    frm->setWindowTitle(caption);
    {
        // The inner block ends the busy state before the window is placed and shown.
        BusyGuard hourglass;
        // The text and the window's rate table come from the same call, so they describe the same
        // count.
        frm->setReportText(NextTermReport(host.drawTables(), shown, host.shownTerm(), start, frm->NextBallRates));
    }
    CentreOnOwner(frm, main);
    frm->show();
    return frm;
}

} // namespace

TshowNextTermFrm* ShowNextTermLastN(LinksHost& host, int n)
{
    // The report describes the shown draw, so its range ends at the shown draw's position.
    const DrawTables& t = host.drawTables();
    int i = t.indexOfIssue(host.shownTerm());
    // A shown issue that is not in the history has no position, so the item selected in the issue
    // list ends the range instead.
    if (i < 0)
        i = host.selectedTermIndex();
    // With i = 99 and n = 10 the start is item 90, and items 90 to 99 make ten issues.
    return openReport(host, QStringLiteral("Corvane—下期概率统计(最近%1期)").arg(n), LastNStartIssue(t, i, n));
}

TshowNextTermFrm* Menu_NextTermYearClick(LinksHost& host)
{
    // Issues are numbered year times 1000 plus the running number, so 2024 gives 2024001. The year
    // is taken from the system clock, not from the shown draw.
    return openReport(host, QStringLiteral("Corvane—下期概率统计(全年)"), QDate::currentDate().year() * 1000 + 1);
}

TshowNextTermFrm* Menu_NextTermAllClick(LinksHost& host)
{
    return openReport(host, QStringLiteral("Corvane—下期概率统计(全部)"), 2003001);
}
