#include "charts/DetailChartFrm.h"

#include "charts/ChartBox.h"
#include "charts/ChartKinds.h"
#include "draws/TabWidgets.h"
#include "platform/BusyGuard.h"
#include "platform/AppError.h"
#include "platform/GridView.h"
#include "platform/WindowPlace.h"

#include <QAbstractListModel>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QSplitter>
#include <QStatusBar>
#include <QStyleOptionComboBox>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {


// The key filter of the issue boxes: only digits and backspace get through.
class DigitsOnly : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() != QEvent::KeyPress)
            return false;
        auto* k = static_cast<QKeyEvent*>(e);
        const QString t = k->text();
        if (k->key() == Qt::Key_Backspace || t.isEmpty())
            return false;
        return !(t.size() == 1 && t[0].isDigit() && t[0].unicode() < 128);
    }
};

// A seven-digit issue shows whole in a box of the form's width: where the box's text field is
// narrower than the issue in the window's font (a font wider than the form's), the box's own
// font is made smaller until it fits.
void fitIssueText(QComboBox* cb)
{
    QStyleOptionComboBox opt;
    opt.initFrom(cb);
    opt.rect = QRect(QPoint(0, 0), cb->size());
    const int room = cb->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, cb).width() - 2;
    QFont f = cb->font();
    if (f.pixelSize() <= 0)
        return;
    const int fits = f.pixelSize();
    while (f.pixelSize() > 8 && QFontMetrics(f).horizontalAdvance(QStringLiteral("0000000")) > room)
        f.setPixelSize(f.pixelSize() - 1);
    if (f.pixelSize() != fits)
        cb->setFont(f);
}

// The issues of the window's draws as the items of both issue boxes. Each text is made when a box
// asks for it, so opening the window formats only the issues it shows.
class IssueList : public QAbstractListModel {
public:
    IssueList(const DrawTables& tables, QObject* parent) : QAbstractListModel(parent)
    {
        issues_.reserve(tables.Balls.size());
        for (const BallRow& b : tables.Balls)
            issues_.push_back(b[0]);
    }
    int rowCount(const QModelIndex& parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : static_cast<int>(issues_.size());
    }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid() || index.row() >= rowCount() || (role != Qt::DisplayRole && role != Qt::EditRole))
            return QVariant();
        return QString::number(issues_[static_cast<size_t>(index.row())]);
    }

private:
    std::vector<int32_t> issues_;
};

} // namespace

TshowDetailFrm::TshowDetailFrm(const DrawTables& tables, int kind, QWidget* owner)
    : QWidget(owner, Qt::Window), ChartKind(kind),
      ChartTitle(ChartKindOf(kind) ? QString::fromUtf8(ChartKindOf(kind)->chartTitle) : QString()), tables_(tables),
      def_(ChartKindOf(kind) ? *ChartKindOf(kind) : ChartKindTable()[0])
{
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("showDetailFrm"));
    setWindowTitle(QStringLiteral("Corvane—") + QString::fromUtf8(def_.captionTail));
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(11);
    setFont(f);
    resize(518, 417);

    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(0);

    // Panel1 places its controls where the form has them: the issue boxes 66 wide at left 54
    // and 135, the quick-range labels and under them the hint from left 208. The hint is cut at
    // the window's edge: it never widens the window.
    auto* panel1 = new QWidget(this);
    panel1->setObjectName(QStringLiteral("Panel1"));
    panel1->setFixedHeight(36);
    Panel1 = panel1;
    auto* Label1 = new QLabel(QStringLiteral("统计范围"), panel1);
    Label1->setObjectName(QStringLiteral("Label1"));
    auto* filter = new DigitsOnly(this);
    // Both boxes list the same issues from one list model, and are sized for a seven-digit issue:
    // opening the window never measures (nor writes out) the thousands of issues.
    auto* issueModel = new IssueList(tables_, this);
    for (QComboBox** cb : {&CB_StarTerm, &CB_EndTerm}) {
        *cb = NewRangeCombo(panel1);
        (*cb)->setMaxVisibleItems(20);
        (*cb)->setMinimumWidth(0);
        (*cb)->installEventFilter(filter);
    }
    CB_StarTerm->setObjectName(QStringLiteral("CB_StarTerm"));
    CB_EndTerm->setObjectName(QStringLiteral("CB_EndTerm"));
    auto* arrow = new QLabel(QStringLiteral("→"), panel1);
    arrow->setObjectName(QStringLiteral("Label2"));
    QFont bold = arrow->font();
    bold.setBold(true);
    arrow->setFont(bold);
    const int boxHeight = std::min(30, CB_StarTerm->sizeHint().height());
    const int boxTop = (36 - boxHeight) / 2;
    CB_StarTerm->setGeometry(54, boxTop, 66, boxHeight);
    CB_EndTerm->setGeometry(135, boxTop, 66, boxHeight);
    // The font is fitted before the boxes take their issues: a font changed later lays the
    // drop-down's thousands of items out again.
    for (QComboBox* cb : {CB_StarTerm, CB_EndTerm}) {
        fitIssueText(cb);
        cb->setModel(issueModel);
    }
    Label1->setGeometry(4, boxTop, 50, boxHeight);
    arrow->setGeometry(120, boxTop, 15, boxHeight);
    arrow->setAlignment(Qt::AlignCenter);

    struct Quick {
        const char* name;
        const char* caption;
        int tag;
    };
    static const Quick quick[8] = {{"LB_1", "5", 5},       {"Label54", "10", 10},   {"Label53", "20", 20},
                                   {"Label52", "30", 30},  {"Label51", "50", 50},   {"Label50", "100", 100},
                                   {"Label48", "全年", 1000}, {"Label49", "全部", 0}};
    int x = 208;
    for (int i = 0; i < 8; ++i) {
        auto* l = new RangeLabel(QString::fromUtf8(quick[i].caption), quick[i].tag, panel1);
        l->setObjectName(QString::fromLatin1(quick[i].name));
        const int tag = quick[i].tag;
        l->setToolTip(tag == 1000 ? QStringLiteral("统计范围：全年（结束期所在的年份）")
                      : tag == 0  ? QStringLiteral("统计范围：全部")
                                  : QStringLiteral("统计范围：") + QString::number(tag) + QStringLiteral("期（已选定的结束期不变）"));
        connect(l, &RangeLabel::clicked, this, [this](int t) { guarded([this, t] { Label54Click(t); }); });
        const QSize size = l->sizeHint();
        l->setGeometry(x, 2, size.width(), std::min(size.height(), 17));
        x += size.width() + 6;
        QuickLabels[static_cast<size_t>(i)] = l;
    }
    LB_Hint = new QLabel(panel1);
    LB_Hint->setObjectName(QStringLiteral("LB_Hint"));
    QFont hf(QStringLiteral("Arial"));
    hf.setPixelSize(12);
    LB_Hint->setFont(hf);
    QPalette red = LB_Hint->palette();   // a palette, not a style sheet: cheaper to lay out
    red.setColor(QPalette::WindowText, Qt::red);
    LB_Hint->setPalette(red);
    // 15 high at 20 down, or as high as a line of its font needs (a font set whose Arial is
    // taller), the panel growing under it as far as it needs.
    const int hintHeight = std::max(15, LB_Hint->fontMetrics().boundingRect(QRect(0, 0, 1000, 100), 0, QStringLiteral("国")).height());
    LB_Hint->setGeometry(208, 20, 518 - 208, hintHeight);
    panel1->setFixedHeight(std::max(36, 20 + hintHeight));
    lay->addWidget(panel1);

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    TabSheet1 = new QWidget;
    TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
    auto* l1 = new QVBoxLayout(TabSheet1);
    l1->setContentsMargins(0, 0, 0, 0);
    CT_Detail = new ChartBox(TabSheet1);
    CT_Detail->setObjectName(QStringLiteral("CT_Detail"));
    CT_Detail->setTitleFont(19, true);
    l1->addWidget(CT_Detail);
    PageControl1->addTab(TabSheet1, QStringLiteral("分析图表"));

    TabSheet2 = new QWidget;
    TabSheet2->setObjectName(QStringLiteral("TabSheet2"));
    auto* l2 = new QVBoxLayout(TabSheet2);
    l2->setContentsMargins(0, 0, 0, 0);
    l2->setSpacing(0);
    ESG_Detail = new GridView(&ESG_DetailModel, TabSheet2);
    ESG_Detail->setObjectName(QStringLiteral("ESG_Detail"));
    ESG_Detail->setRowHeight(18);
    ESG_Detail->installEventFilter(this);
    l2->addWidget(ESG_Detail, 1);
    // Panel2 under the grid holds the memo.
    auto* Panel2 = new QWidget(TabSheet2);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setFixedHeight(89);
    auto* memo = new QVBoxLayout(Panel2);
    memo->setContentsMargins(0, 0, 0, 0);
    ME_Hint = new QPlainTextEdit(Panel2);
    ME_Hint->setObjectName(QStringLiteral("ME_Hint"));
    ME_Hint->setReadOnly(true);
    QPalette tip = ME_Hint->palette();   // the info-tip colour of the memo
    tip.setColor(QPalette::Base, QColor(0xFF, 0xFF, 0xE1));
    ME_Hint->setPalette(tip);
    ME_Hint->setLineWrapMode(QPlainTextEdit::NoWrap);
    ME_Hint->setTabStopDistance(40);
    memo->addWidget(ME_Hint);
    l2->addWidget(Panel2);
    PageControl1->addTab(TabSheet2, QStringLiteral("数据分析"));
    lay->addWidget(PageControl1, 1);

    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    lay->addWidget(StatusBar1);

    for (QComboBox* cb : {CB_StarTerm, CB_EndTerm})
        connect(cb, &QComboBox::activated, this, [this](int) { guarded([this] { CB_StarTermChange(); }); });
    PageControl1->setCurrentIndex(0);
}

void TshowDetailFrm::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    LB_Hint->resize(std::max(0, Panel1->width() - LB_Hint->x()), LB_Hint->height());
}

bool TshowDetailFrm::eventFilter(QObject* watched, QEvent* e)
{
    // The data page is laid out when it is first shown: the remainder kinds' columns then take
    // their widths from the grid's own width (the size it gets in sight, or, where it is shown
    // at the size it had, that one).
    if (watched == ESG_Detail && !gridLaidOut_) {
        const auto fit = [this] {
            if (gridLaidOut_ || !ESG_Detail->isVisible())
                return;
            gridLaidOut_ = true;
            SetRemainderColumnWidths(ChartKind, ESG_Detail->width(), ESG_DetailModel);
        };
        if (e->type() == QEvent::Resize)
            fit();
        else if (e->type() == QEvent::Show)
            QTimer::singleShot(0, this, fit);
    }
    return QWidget::eventFilter(watched, e);
}

bool TshowDetailFrm::dataPageShown() const { return PageControl1->indexOf(TabSheet2) >= 0; }

void TshowDetailFrm::SelectDefaultRange(int n)
{
    const int count = CB_StarTerm->count();
    if (count == 0)
        return;
    CB_StarTerm->setCurrentIndex(count < n ? 0 : count - n);
    CB_EndTerm->setCurrentIndex(CB_EndTerm->count() - 1);
}

void TshowDetailFrm::CB_StarTermChange()
{
    BusyGuard busy;
    std::vector<SeriesData> series;
    if (!computeRange(series))
        return;
    CT_Detail->setSeries(std::move(series));
    busy.restore();
    StatusBar1->showMessage(QStringLiteral("图表及数据更新完毕！"));
}

bool TshowDetailFrm::computeRange(std::vector<SeriesData>& series)
{
    const int count = tables_.drawCount();
    if (count == 0 || CB_StarTerm->count() != count) {
        // Nothing to show: an empty history.
        CT_Detail->clear();
        ESG_DetailModel.setSize(0, 0);
        ME_Hint->clear();
        return false;
    }
    if (CB_StarTerm->currentIndex() < 0)
        CB_StarTerm->setCurrentIndex(count < 50 ? 0 : count - 50);
    if (CB_EndTerm->currentIndex() < 0)
        CB_EndTerm->setCurrentIndex(count - 1);
    int first = CB_StarTerm->currentIndex();
    int last = CB_EndTerm->currentIndex();
    if (last < first)
        std::swap(first, last);

    StatusBar1->showMessage(QStringLiteral("图表及数据更新中……"));
    ChartKindResult r = ComputeChartKind(ChartKind, tables_, first, last, width(), ESG_Detail->width(), ESG_DetailModel);
    CT_Detail->setTitleLines({DetailChartTitle(tables_, first, last, ChartTitle)});
    if (!r.hoverHint.isEmpty())
        CT_Detail->setHoverHint(r.hoverHint);
    ME_Hint->setPlainText(r.memo.join(QLatin1Char('\n')));
    LB_Hint->setText(r.hint);
    if (r.hintHidden)
        LB_Hint->hide();
    series = std::move(r.series);
    return true;
}

void TshowDetailFrm::Label54Click(int tag)
{
    int start = CB_StarTerm->currentIndex();
    int end = CB_EndTerm->currentIndex();
    DetailRangeFromTag(tables_, tag, start, end);
    CB_StarTerm->setCurrentIndex(start);
    CB_EndTerm->setCurrentIndex(end);
    CB_StarTermChange();
}

void TshowDetailFrm::Open()
{
    SelectDefaultRange(def_.defaultRange);
    // The data, the texts and the hint go in before the window is shown, so that it is laid out
    // once, at the size they give it (the computation reads the same sizes before as after). The
    // chart takes its series once it stands at that size: a chart lays its axes out again on every
    // change of size, and is cheap to move while it is empty.
    BusyGuard busy;
    std::vector<SeriesData> series;
    const bool computed = computeRange(series);
    if (def_.hideData) {
        PageControl1->removeTab(PageControl1->indexOf(TabSheet2));
        LB_Hint->hide();
    }
    if (def_.hideHint)
        LB_Hint->hide();
    CentreOnOwner(this, parentWidget());
    show();
    if (!computed)
        return;
    CT_Detail->setSeries(std::move(series));
    busy.restore();
    StatusBar1->showMessage(QStringLiteral("图表及数据更新完毕！"));
}

TshowDetailFrm* OpenDetailChart(const DrawTables& tables, int kind, QWidget* owner)
{
    if (!ChartKindOf(kind))
        return nullptr;
    auto* w = new TshowDetailFrm(tables, kind, owner);
    w->Open();
    return w;
}
