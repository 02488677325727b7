/*
 * Builds the tab's controls and its two stacked charts, and turns each user action into either a
 * full recomputation or a mere move of the visible window. DrawLineCharts is the full path: it
 * reads the controls, lets ComputeTrendLines produce both series and then pages through
 * applyPaging. showWindow keeps the current window in lo_ and hi_, and DrawLineAverage takes its
 * range from there, so the window has to be set before the mean is computed. Changing the page
 * size or scrolling reuses the series already in the charts.
 */
#include "charts/TrendTab.h"

#include "charts/ChartBox.h"
#include "charts/ChartsHost.h"
#include "platform/AppError.h"
#include "platform/DesignSize.h"
#include "platform/HoverHints.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {
// The index of a caption is its button id and goes out as TrendChoice::item, so the order must
// match the numbering there. RadioG_LinesClick also tests for 5 and 6.
const char* const kItems[] = {"大小", "奇偶", "质数", "遗漏", "振幅", "余数", "区间"};

QLabel* heading(const QString& text, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    QFont f = l->font();
    f.setBold(true);
    f.setUnderline(true);
    l->setFont(f);
    return l;
}
} // namespace

TrendTab::TrendTab(ChartsHost& host, QWidget* parent) : QWidget(parent), host_(host)
{
    setObjectName(QStringLiteral("TrendTab"));
    auto* lay = new QHBoxLayout(this);
    lay->setContentsMargins(2, 2, 2, 2);
    lay->setSpacing(2);

    auto* left = new QVBoxLayout;
    left->setSpacing(0);
    // PN_LineTop: the upper area, holding CT_Lines.
    PN_LineTop = new QWidget(this);
    PN_LineTop->setObjectName(QStringLiteral("PN_LineTop"));
    PN_LineTop->setMinimumHeight(200);
    auto* top = new QVBoxLayout(PN_LineTop);
    top->setContentsMargins(0, 0, 0, 0);
    CT_Lines = new ChartBox(PN_LineTop);
    CT_Lines->setObjectName(QStringLiteral("CT_Lines"));
    CT_Lines->setTitleFont(14, true);
    // Half a unit of room on either side of 1..33 keeps points at both ends off the border. The
    // blue ball is drawn on the same axis.
    CT_Lines->setYRange(0.5, 33.5, 1);
    top->addWidget(CT_Lines);
    CT_LinesA = new ChartBox(this);
    CT_LinesA->setObjectName(QStringLiteral("CT_LinesA"));
    CT_LinesA->setMinimumHeight(100);
    ScrollBar1 = new QScrollBar(Qt::Horizontal, this);
    ScrollBar1->setObjectName(QStringLiteral("ScrollBar1"));
    ScrollBar1->setRange(1, 1);
    ScrollBar1->setPageStep(1);
    ScrollBar1->setEnabled(false);
    // The stretch factors share the spare height 440 to 123, and the scroll bar, with none, keeps
    // its own height. After setTopHeight the upper area is fixed and this ratio no longer governs
    // it.
    left->addWidget(PN_LineTop, 440);
    left->addWidget(CT_LinesA, 123);
    left->addWidget(ScrollBar1);
    lay->addLayout(left, 1);

    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("PN_Lines"));
    auto* pl = new QVBoxLayout(panel);
    pl->setContentsMargins(2, 2, 2, 2);
    QLabel* Label5 = heading(QStringLiteral("曲线内容"), panel);
    Label5->setObjectName(QStringLiteral("Label5"));
    pl->addWidget(Label5);
    CB_Lines = new QComboBox(panel);
    CB_Lines->setObjectName(QStringLiteral("CB_Lines"));
    // DrawLineCharts takes the index plus 1 as the column, so the blue ball must stay last to
    // become 7. CB_LineRMouseEnter also compares its caption.
    CB_Lines->addItems({QStringLiteral("红球一"), QStringLiteral("红球二"), QStringLiteral("红球三"), QStringLiteral("红球四"),
                        QStringLiteral("红球五"), QStringLiteral("红球六"), QStringLiteral("蓝球")});
    pl->addWidget(CB_Lines);
    QLabel* Label6 = heading(QStringLiteral("分析项目"), panel);
    Label6->setObjectName(QStringLiteral("Label6"));
    pl->addWidget(Label6);
    RadioG_Lines = new QButtonGroup(this);
    RadioG_Lines->setObjectName(QStringLiteral("RadioG_Lines"));
    for (int i = 0; i < 7; ++i) {
        auto* rb = new QRadioButton(QString::fromUtf8(kItems[i]), panel);
        RadioG_Lines->addButton(rb, i);
        pl->addWidget(rb);
    }
    RadioG_Lines->button(0)->setChecked(true);
    auto* grid = new QGridLayout;
    LB_LineR = new QLabel(QStringLiteral("余数"), panel);
    LB_LineR->setObjectName(QStringLiteral("LB_LineR"));
    CB_LineR = new QComboBox(panel);
    CB_LineR->setObjectName(QStringLiteral("CB_LineR"));
    LB_lineA = new QLabel(QStringLiteral("区间"), panel);
    LB_lineA->setObjectName(QStringLiteral("LB_lineA"));
    CB_LineA = new QComboBox(panel);
    CB_LineA->setObjectName(QStringLiteral("CB_LineA"));
    for (int d = 2; d <= 11; ++d) {
        CB_LineR->addItem(QString::number(d));
        CB_LineA->addItem(QString::number(d));
    }
    // The entries start at 2, so index i holds i + 2: index 4 selects divisor 6 and index 1
    // selects 3 zones, the defaults of TrendChoice.
    CB_LineR->setCurrentIndex(4);
    CB_LineA->setCurrentIndex(1);
    for (QWidget* w : {static_cast<QWidget*>(LB_LineR), static_cast<QWidget*>(CB_LineR), static_cast<QWidget*>(LB_lineA),
                       static_cast<QWidget*>(CB_LineA)})
        w->setEnabled(false);
    grid->addWidget(LB_LineR, 0, 0);
    grid->addWidget(CB_LineR, 0, 1);
    grid->addWidget(LB_lineA, 1, 0);
    grid->addWidget(CB_LineA, 1, 1);
    auto* lbCount = new QLabel(QStringLiteral("期数"), panel);
    lbCount->setObjectName(QStringLiteral("Label15"));
    CB_Line_PointCount = new QComboBox(panel);
    CB_Line_PointCount->setObjectName(QStringLiteral("CB_Line_PointCount"));
    // pageCount relies on "All" being the one entry that does not parse as a number.
    CB_Line_PointCount->addItems({QStringLiteral("30"), QStringLiteral("40"), QStringLiteral("50"), QStringLiteral("60"),
                                  QStringLiteral("70"), QStringLiteral("80"), QStringLiteral("90"), QStringLiteral("100"),
                                  QStringLiteral("All")});
    grid->addWidget(lbCount, 2, 0);
    grid->addWidget(CB_Line_PointCount, 2, 1);
    pl->addLayout(grid);
    CK_Yvalue = new QCheckBox(QStringLiteral("显示Y值"), panel);
    CK_Yvalue->setObjectName(QStringLiteral("CK_Yvalue"));
    ck_linesK = new QCheckBox(QStringLiteral("平均线"), panel);
    ck_linesK->setObjectName(QStringLiteral("ck_linesK"));
    pl->addWidget(CK_Yvalue);
    pl->addWidget(ck_linesK);
    pl->addStretch(1);
    SetDesignWidth(panel, 92);
    lay->addWidget(panel);

    // CB_LineRMouseEnter / CB_LineAMouseEnter when the pointer moves onto the combo (not when a
    // box closes over it); leaving it empties the status.
    auto* hover = new HoverHints(this);
    hover->add(CB_LineR, HoverHints::Hint{});
    hover->add(CB_LineA, HoverHints::Hint{});
    connect(hover, &HoverHints::movedOnto, this, [this](QWidget* c) {
        guarded([this, c] { c == CB_LineR ? CB_LineRMouseEnter() : CB_LineAMouseEnter(); });
    });
    connect(hover, &HoverHints::leftFrom, this, [this] { host_.setStatus(QString()); });
    // Wraps a member function as a slot without parameters, so Qt drops the index, id or value of
    // the signal and the handlers read the controls instead. Both this and f are captured by value
    // because the closure outlives the constructor.
    auto run = [this](auto f) { return [this, f] { guarded([this, f] { (this->*f)(); }); }; };
    connect(CB_Lines, &QComboBox::activated, this, run(&TrendTab::DrawLineCharts));
    connect(RadioG_Lines, &QButtonGroup::idClicked, this, run(&TrendTab::RadioG_LinesClick));
    connect(CB_LineR, &QComboBox::activated, this, run(&TrendTab::DrawLineCharts));
    connect(CB_LineA, &QComboBox::activated, this, run(&TrendTab::DrawLineCharts));
    connect(CB_Line_PointCount, &QComboBox::activated, this, run(&TrendTab::CB_Line_PointCountChange));
    // Unlike activated, idClicked and clicked above and below, valueChanged also fires when code
    // moves the bar; applyPaging has to allow for that.
    connect(ScrollBar1, &QScrollBar::valueChanged, this, run(&TrendTab::ScrollBar1Change));
    connect(CK_Yvalue, &QCheckBox::clicked, this, run(&TrendTab::CK_YvalueClick));
    connect(ck_linesK, &QCheckBox::clicked, this, run(&TrendTab::ck_linesKClick));
}

// checkedId is -1 when no button is checked; that counts as item 0.
int TrendTab::radioItem() const { return std::max(0, RadioG_Lines->checkedId()); }

// An unknown id leaves the selection as it is. The remainder and zone boxes keep their enabled
// state until RadioG_LinesClick runs.
void TrendTab::setRadioItem(int item)
{
    if (QAbstractButton* b = RadioG_Lines->button(item))
        b->setChecked(true);
}

// "All" fails to parse and yields the number of draws. A numeric entry is returned even if it
// exceeds the history, so 30 stays 30 with 12 draws and callers must compare it with n.
int TrendTab::pageCount() const
{
    const int n = host_.drawTables().drawCount();
    bool ok = false;
    const int c = CB_Line_PointCount->currentText().toInt(&ok);
    return ok ? c : n;
}

void TrendTab::DrawLineCharts()
{
    const DrawTables& t = host_.drawTables();
    TrendChoice choice;
    choice.column = CB_Lines->currentIndex() + 1;
    choice.item = radioItem();
    choice.divisor = CB_LineR->currentText().toInt();
    choice.zones = CB_LineA->currentText().toInt();
    TrendResult r = ComputeTrendLines(t, choice, CB_Lines->currentText(), RadioG_Lines->button(choice.item)->text());
    // An empty hint means the choice has no zones to describe; the previous tooltip then stays.
    if (!r.zoneHint.isEmpty())
        CB_LineA->setToolTip(r.zoneHint);
    CT_Lines->setTitleLines({r.title});
    std::vector<SeriesData> top;
    top.push_back(std::move(r.values));
    // The window 1..0 is empty, so this only reserves index 1, which DrawLineAverage fills and
    // ck_linesKClick hides. It reads top[0] because r.values has already been moved from.
    SeriesData avg = TrendAverage(top[0], 1, 0);
    avg.active = false;
    top.push_back(std::move(avg));
    averageShown_ = false;
    CT_Lines->setSeries(std::move(top));
    CT_LinesA->setSeries({std::move(r.attr)});
    applyPaging();
    // Needed even though ScrollBar1Change draws the mean too: if the bar already stands at its
    // maximum, applyPaging causes no signal.
    if (ck_linesK->isChecked())
        DrawLineAverage();
    CK_YvalueClick();
}

// Points lie at whole x values, so the half unit shows the first and last in full: a window
// 71..100 gives the axis 70.5..100.5.
void TrendTab::showWindow(int lo, int hi)
{
    lo_ = lo;
    hi_ = hi;
    CT_Lines->setXRange(lo - 0.5, hi + 0.5);
    CT_LinesA->setXRange(lo - 0.5, hi + 0.5);
}

void TrendTab::applyPaging()
{
    const int n = host_.drawTables().drawCount();
    const TrendPaging p = TrendPage(n, pageCount());
    showWindow(p.lo, p.hi);
    {
        // The position is set below; a change runs ScrollBar1Change once, through the signal.
        const QSignalBlocker block(ScrollBar1);
        // A smaller maximum clamps the position, which would emit valueChanged from within
        // setRange. With value 71 and a new maximum of 41 the bar moves to 41 silently; the charts
        // already have their window from showWindow.
        ScrollBar1->setRange(1, p.scrollMax);
    }
    ScrollBar1->setEnabled(p.scrollEnabled);
    if (ScrollBar1->value() != p.scrollMax)
        ScrollBar1->setValue(p.scrollMax);
}

void TrendTab::DrawLineAverage()
{
    // Index 1 exists only once DrawLineCharts has set the series.
    if (CT_Lines->series().size() < 2)
        return;
    CT_Lines->setSeriesAt(1, TrendAverage(CT_Lines->series()[0], lo_, hi_));
    CT_Lines->setXRange(lo_ - 0.5, hi_ + 0.5);
    averageShown_ = true;
}

void TrendTab::RadioG_LinesClick()
{
    const int item = radioItem();
    LB_LineR->setEnabled(item == 5);
    CB_LineR->setEnabled(item == 5);
    LB_lineA->setEnabled(item == 6);
    CB_LineA->setEnabled(item == 6);
    DrawLineCharts();
}

// Only the window changes here, not the series. The bar returns to its maximum, so an earlier
// scroll position is lost.
void TrendTab::CB_Line_PointCountChange()
{
    if (host_.startingUp())
        return;
    applyPaging();
    if (ck_linesK->isChecked())
        DrawLineAverage();
}

void TrendTab::ScrollBar1Change()
{
    const int n = host_.drawTables().drawCount();
    const int c = pageCount();
    // With "All" c equals n, and with a short history c exceeds it, say 30 against 20. There is
    // nothing to scroll then, and the window from applyPaging stands.
    if (c < n) {
        const TrendPaging p = TrendWindowAt(n, c, ScrollBar1->value());
        showWindow(p.lo, p.hi);
    }
    if (ck_linesK->isChecked())
        DrawLineAverage();
}

// Marks go on series 0 of each chart; the mean at index 1 is left alone. DrawLineCharts calls this
// too, because it has just replaced the series.
void TrendTab::CK_YvalueClick()
{
    CT_Lines->setMarksVisible(0, CK_Yvalue->isChecked());
    CT_LinesA->setMarksVisible(0, CK_Yvalue->isChecked());
}

void TrendTab::ck_linesKClick()
{
    // The mean is recomputed rather than just shown again, since the window may have moved while
    // the box was off.
    if (ck_linesK->isChecked())
        DrawLineAverage();
    else
        CT_Lines->setSeriesActive(1, false);
}

void TrendTab::CB_LineRMouseEnter()
{
    const int d = CB_LineR->currentText().toInt();
    const int numbers = CB_Lines->currentText() == QStringLiteral("蓝球") ? 16 : 33;
    const QString text = TrendRemainderClasses(numbers, d);
    host_.setStatus(text);
    // Two blanks separate the classes and one blank the numbers within a class, so this puts one
    // class on each tooltip line. The copy is needed because replace changes its string in place.
    CB_LineR->setToolTip(QString(text).replace(QStringLiteral("  "), QStringLiteral("\n")));
}

void TrendTab::CB_LineAMouseEnter() { host_.setStatus(CB_LineA->toolTip()); }

void TrendTab::setTopHeight(int h)
{
    // A fixed height replaces the minimum of 200 set in the constructor, so 120 is the effective
    // floor from then on.
    PN_LineTop->setFixedHeight(std::max(120, h));
}
