/*
 * Analyses one series of whole numbers in a tabbed window: its curves, its value counts, a
 * distribution grid and the values that followed a given pattern. The two openers at the end
 * reject series they cannot show, create the window and pass the series to Open, which draws the
 * pages, runs the pattern, applies the stored settings and then settles the distribution page and
 * the window's place. BitBtn1Click feeds the values found after the pattern to a second pair of
 * the same trend and count panels. The panels keep their own data, so it must be set before they
 * draw. Setting a check box, radio button or parameter box from code fires none of the signals
 * connected here, so code that does so calls the matching handler itself. Closing stores the
 * settings and deletes the window.
 */
#include "charts/DetailIntegerFrm.h"

#include "charts/ChartBox.h"
#include "charts/PatternEditor.h"
#include "draws/GridExport.h"
#include "draws/Metrics.h"
#include "draws/TabWidgets.h"
#include "platform/AppError.h"
#include "platform/Dialogs.h"
#include "platform/GridView.h"
#include "platform/IniFile.h"
#include "platform/ScrollingPage.h"
#include "platform/WindowPlace.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSlider>
#include <QSplitter>
#include <QStatusBar>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <climits>

namespace {


// The index here becomes the radio button's id and so the value of item(). The order must
// therefore agree with the Item constants that DrawTrendCharts and RGClick compare against, and
// the constructor's loop expects exactly nine entries.
const char* const kItems[] = {"奇偶", "质合", "振幅", "遗漏", "连续", "大小", "余数", "区间", "指定"};

// The integer of an editable box; `fallback` (also written into the box when `fix`) otherwise.
int boxInteger(QComboBox* cb, int fallback, bool fix)
{
    // Only the form is checked, not the range: "0" and "-3" are returned as they are, so callers
    // must cope with zero and negative numbers. An empty box fails toInt and yields the fallback.
    bool ok = false;
    const int v = cb->currentText().trimmed().toInt(&ok);
    if (ok)
        return v;
    // Writing the text from code emits textEdited on neither the box nor its line edit, so a
    // handler that started from typing is not entered again by this correction.
    if (fix)
        cb->setCurrentText(QString::number(fallback));
    return fallback;
}

// The start text need not be among the items: the count panel starts at 15 though its list goes 0,
// 10, 20. For that reason the text is set after the items, as the first item added to an empty box
// would otherwise become the current one.
QComboBox* editableBox(QWidget* parent, const QStringList& items, const QString& text, const QString& hint)
{
    auto* cb = new QComboBox(parent);
    cb->setEditable(true);
    cb->addItems(items);
    cb->setCurrentText(text);
    cb->setToolTip(hint);
    cb->setMinimumWidth(56);
    return cb;
}

// Both ends are included when the step meets them: range(0, 100, 10) gives 11 entries, 0 to 100.
// The step must be positive, or the loop never reaches its end.
QStringList range(int from, int to, int step = 1)
{
    QStringList l;
    for (int v = from; v <= to; v += step)
        l << QString::number(v);
    return l;
}

// Single steps up to 20, then tens: 21 entries followed by 8, so 29 in all.
QStringList runItems()
{
    return range(0, 20) + range(30, 100, 10);
}

// A click on a title cell selects that column from row 1 to the last row; a click on another
// fixed cell of column 0 selects that whole row.
void selectFromFixedCell(GridModel& g, int row, int col)
{
    // The title row is tested first, so the corner cell (0, 0) selects column 0 and not row 0. The
    // points are (column, row), and a QRect built from two points includes both corners.
    if (row == 0 && col >= 0)
        g.setSelection(QRect(QPoint(col, 1), QPoint(col, g.rowCount() - 1)));
    else if (col == 0 && row > 0)
        g.setSelection(QRect(QPoint(0, row), QPoint(g.colCount() - 1, row)));
}

// A count of 下期分析值: at least 18 wide, and as wide as its digits need.
void setCount(QLabel* label, int count)
{
    // The text is set before the width is worked out because sizeHint measures the text the label
    // holds at that moment.
    label->setText(QString::number(count));
    label->setMinimumWidth(std::max(18, label->sizeHint().width()));
}

} // namespace

// The pages 走势曲线图 / 下期走势曲线 and 次数柱形图 / 下期次数统计 are parts of this window alone,
// so their classes live here and the window reaches their controls directly.

// One paged trend page: value chart, transform chart and their controls.
class SeriesTrendPanel : public QWidget {
public:
    // The flag picks the object names, the tooltip of the list field and the colour of the average
    // line; drawing and paging are the same for both pages.
    SeriesTrendPanel(bool next, QWidget* parent = nullptr);

    QButtonGroup* RG = nullptr;               // RG_1 / RG_2
    QComboBox *CB_LX = nullptr, *CB_DX = nullptr, *CB_YS = nullptr, *CB_QJ = nullptr, *CB_QS = nullptr;
    QLineEdit* ED_ZD = nullptr;
    QCheckBox *ck_Y = nullptr, *ck_avg = nullptr;
    ChartBox *CT = nullptr, *CTA = nullptr;   // CT_1 / CT_2 and CT_1A / CT_2A
    QSlider* TB = nullptr;                    // TB_1 / TB_2
    QWidget* PN_Bar = nullptr;

    // Only stores a copy. The charts go on showing the former series until DrawTrendCharts runs.
    void setSeries(const IntSeries& s) { series_ = s; }
    int item() const;
    void setItem(int item);

    void DrawTrendCharts();
    void DrawTrendAverage();
    void RGClick();
    void CB_QSChange();
    void TBChange();
    void ck_YClick();
    void ck_avgClick();

private:
    // Number of points in the value curve, which can be smaller than the number of values, as
    // negative entries have a place but no point.
    int pointCount() const;
    const bool next_;                         // the next-value page (CT_2) rather than 走势曲线图 (CT_1)
    IntSeries series_;
    // First and last place of the visible page, counted from 1 and both included. The start values
    // 1 and 0 describe an empty page, over which the average loop does nothing.
    int lo_ = 1, hi_ = 0;
};

// One count page: bars by value or by count, paged.
class CountPanel : public QWidget {
public:
    explicit CountPanel(QWidget* parent = nullptr);

    ChartBox* CT = nullptr;                   // CT_3 / CT_4
    QButtonGroup* RG = nullptr;               // RG_3 / RG_4: 号码排序, 次数排序
    QComboBox* CB_QS = nullptr;
    QSlider* TB = nullptr;
    QWidget* PN_Bar = nullptr;
    QCheckBox *ck_3D = nullptr, *ck_Timers = nullptr;

    // Filled by the window before it calls DrawCountChart, which reads both the bars and the
    // height of the axis from here.
    ValueCounts counts;
    int sortItem() const;
    void setSortItem(int item);
    void DrawCountChart();
    void CB_QSChange();
    void TBChange();
    void ck_3DClick();
    void ck_TimersClick();
};

// ---- SeriesTrendPanel ------------------------------------------------------------------
SeriesTrendPanel::SeriesTrendPanel(bool next, QWidget* parent) : QWidget(parent), next_(next)
{
    auto* lay = new QHBoxLayout(this);
    lay->setContentsMargins(2, 2, 2, 2);
    auto* left = new QVBoxLayout;
    // The splitter is the direct parent of both charts. The window's resizeEvent relies on this:
    // it reaches the splitter through CTA's parent to share out the height.
    auto* split = new QSplitter(Qt::Vertical, this);
    CT = new ChartBox(split);
    CT->setObjectName(next ? QStringLiteral("CT_2") : QStringLiteral("CT_1"));
    CTA = new ChartBox(split);
    CTA->setObjectName(next ? QStringLiteral("CT_2A") : QStringLiteral("CT_1A"));
    split->addWidget(CT);
    split->addWidget(CTA);
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 1);
    left->addWidget(split, 1);
    PN_Bar = new QWidget(this);
    PN_Bar->setObjectName(next ? QStringLiteral("PN_Bar2") : QStringLiteral("PN_bar1"));
    auto* bl = new QHBoxLayout(PN_Bar);
    bl->setContentsMargins(0, 0, 0, 0);
    TB = new QSlider(Qt::Horizontal, PN_Bar);
    TB->setObjectName(next ? QStringLiteral("TB_2") : QStringLiteral("TB_1"));
    bl->addWidget(TB);
    left->addWidget(PN_Bar);
    lay->addLayout(left, 1);

    auto* side = new QVBoxLayout;
    auto* box = new QGroupBox(QStringLiteral("分析参数"), this);
    box->setObjectName(next ? QStringLiteral("RG_2") : QStringLiteral("RG_1"));
    auto* rg = new QGridLayout(box);
    RG = new QButtonGroup(this);
    // Two buttons to a row: button 5 goes to row 2, column 1. The id passed to addButton is what
    // checkedId returns later.
    for (int i = 0; i < 9; ++i) {
        auto* rb = new QRadioButton(QString::fromUtf8(kItems[i]), box);
        RG->addButton(rb, i);
        rg->addWidget(rb, i / 2, i % 2);
    }
    RG->button(0)->setChecked(true);
    side->addWidget(box);
    auto* params = new QGridLayout;
    CB_LX = editableBox(this, runItems(), QStringLiteral("5"), QStringLiteral("指定一个值，统计连续大于这个值的情况"));
    CB_LX->setObjectName(next ? QStringLiteral("CB_LX2") : QStringLiteral("CB_lx1"));
    CB_DX = editableBox(this, runItems(), QStringLiteral("5"), QStringLiteral("指定一个值，大于等于这个值用“1”表示，否则显示为“0”"));
    CB_DX->setObjectName(next ? QStringLiteral("CB_DX2") : QStringLiteral("CB_DX1"));
    CB_YS = editableBox(this, range(2, 20), QStringLiteral("5"), QStringLiteral("选择或输入一个不为0的数做为除数"));
    CB_YS->setObjectName(next ? QStringLiteral("CB_YS2") : QStringLiteral("CB_YS1"));
    CB_QJ = editableBox(this, range(2, 20), QStringLiteral("5"), QStringLiteral("选择或输入一个大于等于2的数做为区间数"));
    CB_QJ->setObjectName(next ? QStringLiteral("CB_QJ2") : QStringLiteral("CB_QJ1"));
    ED_ZD = new QLineEdit(this);
    ED_ZD->setObjectName(next ? QStringLiteral("ED_ZD2") : QStringLiteral("ed_zd1"));
    if (next)
        ED_ZD->setToolTip(QStringLiteral("输入一组数据，值在这组数据中显示为“1”，否则为“0”"));
    CB_QS = editableBox(this, range(0, 100, 10), QStringLiteral("30"), QStringLiteral("可设定每页显示的点数(期数)"));
    CB_QS->setObjectName(next ? QStringLiteral("CB_QS2") : QStringLiteral("CB_QS1"));
    const std::pair<const char*, QWidget*> rows[] = {{"连续", CB_LX}, {"大小", CB_DX}, {"余数", CB_YS},
                                                     {"区间", CB_QJ}, {"指定", ED_ZD}, {"期数", CB_QS}};
    int r = 0;
    // The row number is raised only in the second call, so a caption and its field share a row.
    for (const auto& [caption, w] : rows) {
        params->addWidget(new QLabel(QString::fromUtf8(caption), this), r, 0);
        params->addWidget(w, r++, 1);
    }
    side->addLayout(params);
    ck_Y = new QCheckBox(QStringLiteral("曲线显示值"), this);
    ck_Y->setObjectName(next ? QStringLiteral("ck_y2") : QStringLiteral("ck_Y1"));
    ck_Y->setChecked(true);
    ck_avg = new QCheckBox(QStringLiteral("显示平均线"), this);
    ck_avg->setObjectName(next ? QStringLiteral("ck_avg2") : QStringLiteral("ck_avg1"));
    side->addWidget(ck_Y);
    side->addWidget(ck_avg);
    side->addStretch(1);
    lay->addLayout(side);
    // The first item is checked at the start and takes no parameter, so every parameter field
    // begins disabled; RGClick enables the one that belongs to the chosen item.
    for (QWidget* w : {static_cast<QWidget*>(CB_LX), static_cast<QWidget*>(CB_DX), static_cast<QWidget*>(CB_YS),
                       static_cast<QWidget*>(CB_QJ), static_cast<QWidget*>(ED_ZD)})
        w->setEnabled(false);

    // Turns a member function into a slot that runs inside guarded. Both lambdas copy the member
    // pointer, because the slot outlives this call. Qt lets a slot take fewer arguments than its
    // signal, so the id or text that comes with the signal is dropped and the handlers read the
    // controls themselves.
    auto run = [this](void (SeriesTrendPanel::*f)()) { return [this, f] { guarded([this, f] { (this->*f)(); }); }; };
    connect(RG, &QButtonGroup::idClicked, this, run(&SeriesTrendPanel::RGClick));
    // textActivated reports a choice from the list and textEdited, connected next, reports typing,
    // so both are needed to follow the user. Neither fires on setCurrentText, which lets
    // applySettings fill the boxes without a redraw for each.
    for (QComboBox* cb : {CB_LX, CB_DX, CB_YS, CB_QJ})
        connect(cb, &QComboBox::textActivated, this, run(&SeriesTrendPanel::DrawTrendCharts));
    for (QComboBox* cb : {CB_LX, CB_DX, CB_YS, CB_QJ})
        connect(cb->lineEdit(), &QLineEdit::textEdited, this, run(&SeriesTrendPanel::DrawTrendCharts));
    // The list is applied on Enter only, so a half-typed list is not drawn at each key.
    connect(ED_ZD, &QLineEdit::returnPressed, this, run(&SeriesTrendPanel::DrawTrendCharts));
    connect(CB_QS, &QComboBox::textActivated, this, run(&SeriesTrendPanel::CB_QSChange));
    connect(CB_QS->lineEdit(), &QLineEdit::textEdited, this, run(&SeriesTrendPanel::CB_QSChange));
    // Unlike the other signals here, valueChanged also fires when code moves the slider. Code that
    // changes its range or value therefore blocks the signals and then calls TBChange once.
    connect(TB, &QSlider::valueChanged, this, run(&SeriesTrendPanel::TBChange));
    connect(ck_Y, &QCheckBox::clicked, this, run(&SeriesTrendPanel::ck_YClick));
    connect(ck_avg, &QCheckBox::clicked, this, run(&SeriesTrendPanel::ck_avgClick));
}

// checkedId is -1 when no button is checked; that counts as the first item.
int SeriesTrendPanel::item() const { return std::max(0, RG->checkedId()); }

void SeriesTrendPanel::setItem(int i)
{
    // An id without a button, such as one from an edited settings file, falls back to the first
    // item. idClicked does not fire here, so the caller must follow with RGClick to enable the
    // right field and redraw.
    if (QAbstractButton* b = RG->button(i))
        b->setChecked(true);
    else
        RG->button(0)->setChecked(true);
}

int SeriesTrendPanel::pointCount() const
{
    return CT->series().empty() ? 0 : static_cast<int>(CT->series()[0].points.size());
}

// Rebuilds both charts from the stored series and the controls, then chooses between one page and
// several. Every change of item or parameter ends here; a change of page size alone goes through
// CB_QSChange, which leaves the curves as they are.
void SeriesTrendPanel::DrawTrendCharts()
{
    const int size = boxInteger(CB_QS, 30, true);
    int param = 0;
    // Four items take a number from their own box. The listed item uses the text of ED_ZD, which
    // is passed in any case, and the others leave the parameter at 0.
    switch (item()) {
    case ItemRun: param = boxInteger(CB_LX, 5, true); break;
    case ItemBigSmall: param = boxInteger(CB_DX, 5, true); break;
    case ItemRemainder: param = boxInteger(CB_YS, 5, true); break;
    case ItemZone: param = boxInteger(CB_QJ, 5, true); break;
    default: break;
    }
    SeriesData values, transform;
    values.lineWidth = 3;
    values.pointSize = 3;
    values.marks = ck_Y->isChecked();
    transform.lineWidth = 3;
    transform.pointSize = 3;
    transform.marks = ck_Y->isChecked();
    TrendSeriesOf(series_, item(), param, ED_ZD->text(), values, transform);
    // The average goes in as an empty, inactive second curve. This reserves index 1, which
    // DrawTrendAverage replaces and the check box switches on and off.
    SeriesData avg;
    avg.color = tcolor(next_ ? 0x008400 : 0x008A00);   // the average lines of CT_2 and CT_1
    avg.lineWidth = 2;
    avg.pointSize = 0;
    avg.active = false;
    CT->setSeries({std::move(values), std::move(avg)});
    CTA->setSeries({std::move(transform)});
    // The axis runs from half a unit below zero to half a unit above the highest point, and at
    // least to 1.5: a curve of 0 and 1 gets -0.5 to 1.5, one that reaches 4 gets -0.5 to 4.5. The
    // points are read back from the chart because the local curve has been moved into it, so
    // setSeries must come first.
    CTA->setYRange(-0.5, std::max(1.5, CTA->series()[0].points.empty() ? 1.5 : 0.5 + [&] {
        double m = 0;
        for (const ChartPoint& p : CTA->series()[0].points)
            m = std::max(m, p.y);
        return m;
    }()), 1);
    // Entries of -1 give no point but keep their place: the count of places decides the paging.
    int places = static_cast<int>(series_.values.size());
    // A negative last value takes no place on the axis: 50 values ending in -1 give 49 places.
    // TBChange repeats this rule, and the two must stay alike or the page would end at different
    // places.
    if (!series_.values.empty() && series_.values.back() < 0)
        --places;
    const PageWindow w = TrendWindow(places, size, 0);
    if (w.barShown) {
        // Without the block, setRange and setValue could each run TBChange on a half-set slider.
        // The call below is needed even so, since a slider already at its new value would not
        // report a change.
        TB->blockSignals(true);
        TB->setRange(1, w.tbMax);
        // Opens on the last page, the end of the series.
        TB->setValue(w.tbMax);
        TB->blockSignals(false);
        PN_Bar->show();
        TBChange();
        return;
    }
    PN_Bar->hide();
    // Everything fits on one page, so the visible places are the whole series. The half unit on
    // each side keeps the first and last points off the border: 20 places are shown from 0.5 to
    // 20.5.
    lo_ = 1;
    hi_ = places;
    CT->setXRange(0.5, places + 0.5);
    CTA->setXRange(0.5, places + 0.5);
    if (ck_avg->isChecked())
        DrawTrendAverage();
}

void SeriesTrendPanel::TBChange()
{
    // Reads the size without correcting the box, so moving the slider never rewrites what the user
    // typed.
    const int size = boxInteger(CB_QS, 30, false);
    int places = static_cast<int>(series_.values.size());
    if (!series_.values.empty() && series_.values.back() < 0)
        --places;
    // A size of 0 or less means no paging, as does a size that covers the whole series.
    if (size <= 0 || size >= places) {
        lo_ = 1;
        hi_ = places;
        PN_Bar->hide();
    } else {
        // The slider holds the first place of the page, not a page number, so it scrolls by single
        // places: at 21 with a size of 30 the page is 21 to 50.
        lo_ = TB->value();
        hi_ = lo_ + size - 1;
        PN_Bar->show();
    }
    CT->setXRange(lo_ - 0.5, hi_ + 0.5);
    CTA->setXRange(lo_ - 0.5, hi_ + 0.5);
    // The average depends on the visible page, so it must be worked out again after each move.
    if (ck_avg->isChecked())
        DrawTrendAverage();
    else
        CT->setSeriesActive(1, false);
}

void SeriesTrendPanel::CB_QSChange()
{
    // Only the paging changes here. The curves stay in the charts, which spares recomputing them
    // while the user types a size.
    bool ok = false;
    int size = CB_QS->currentText().trimmed().toInt(&ok);
    if (!ok)
        size = 0;
    const int count = pointCount();
    TB->blockSignals(true);
    if (size < count) {
        // The highest start still fills a page: 50 points at 30 a page give 1 to 21, and the
        // slider then stands at 21, showing the last 30.
        TB->setRange(1, std::max(1, count - size + 1));
        TB->setValue(TB->maximum());
    } else {
        TB->setRange(1, std::max(1, count));
    }
    TB->blockSignals(false);
    TBChange();
}

// Draws the running mean of the visible page. It starts afresh at the page's first place, so the
// same place can have another mean on another page.
void SeriesTrendPanel::DrawTrendAverage()
{
    // Until DrawTrendCharts has put in both curves there is no second one to replace.
    if (CT->series().size() < 2)
        return;
    // Works on a copy so that colour and width set by DrawTrendCharts are kept; only the points
    // and the active flag change before it is put back.
    SeriesData avg = CT->series()[1];
    avg.points.clear();
    avg.active = true;
    if (lo_ != 0 || hi_ != 0) {
        // the value of the point at each x (a place without a point adds nothing)
        double sum = 0;
        int steps = 0;
        const auto& pts = CT->series()[0].points;
        size_t k = 0;
        // Walks the places and the points side by side; the index only moves forward, so the
        // points must be in ascending x. A place without a point still counts as a step: with 4 at
        // place 1, nothing at 2 and 8 at 3, the means are 4, 2 and 4.
        for (int x = lo_; x <= hi_; ++x) {
            while (k < pts.size() && pts[k].x < x)
                ++k;
            if (k < pts.size() && pts[k].x == x)
                sum += pts[k].y;
            ++steps;
            avg.add(x, sum / steps);
        }
    }
    CT->setSeriesAt(1, std::move(avg));
    CT->setXRange(lo_ - 0.5, hi_ + 0.5);
}

void SeriesTrendPanel::RGClick()
{
    // At most one parameter field is open at a time. applySettings repeats these conditions for
    // the case where the fields must follow but nothing may be drawn, so a new item with a
    // parameter has to be added in both places.
    const int i = item();
    CB_LX->setEnabled(i == ItemRun);
    CB_DX->setEnabled(i == ItemBigSmall);
    CB_YS->setEnabled(i == ItemRemainder);
    CB_QJ->setEnabled(i == ItemZone);
    ED_ZD->setEnabled(i == ItemListed);
    DrawTrendCharts();
}

void SeriesTrendPanel::ck_YClick()
{
    // Changes the marks in place, with no rebuild. DrawTrendCharts reads the same check box, so
    // the choice also survives the next redraw.
    CT->setMarksVisible(0, ck_Y->isChecked());
    CTA->setMarksVisible(0, ck_Y->isChecked());
}

void SeriesTrendPanel::ck_avgClick()
{
    // Switching on computes the mean for the page now in view, as the stored points may belong to
    // an earlier page or be empty. Switching off only hides the curve and keeps its place at index
    // 1.
    if (ck_avg->isChecked())
        DrawTrendAverage();
    else
        CT->setSeriesActive(1, false);
}

// ---- CountPanel ------------------------------------------------------------------------
CountPanel::CountPanel(QWidget* parent) : QWidget(parent)
{
    // The controls get no object names here; the window names them after creating each of its two
    // panels.
    auto* lay = new QHBoxLayout(this);
    lay->setContentsMargins(2, 2, 2, 2);
    auto* left = new QVBoxLayout;
    CT = new ChartBox(this);
    left->addWidget(CT, 1);
    PN_Bar = new QWidget(this);
    auto* bl = new QHBoxLayout(PN_Bar);
    bl->setContentsMargins(0, 0, 0, 0);
    TB = new QSlider(Qt::Horizontal, PN_Bar);
    bl->addWidget(TB);
    left->addWidget(PN_Bar);
    lay->addLayout(left, 1);
    auto* side = new QGroupBox(QStringLiteral("图表控制"), this);
    auto* sl = new QVBoxLayout(side);
    auto* order = new QGroupBox(QStringLiteral("排列方式"), side);
    auto* ol = new QVBoxLayout(order);
    RG = new QButtonGroup(this);
    // The id, 0 or 1, is what sortItem returns and CountBars receives.
    for (int i = 0; i < 2; ++i) {
        auto* rb = new QRadioButton(i == 0 ? QStringLiteral("号码排序") : QStringLiteral("次数排序"), order);
        RG->addButton(rb, i);
        ol->addWidget(rb);
    }
    RG->button(0)->setChecked(true);
    sl->addWidget(order);
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("个数"), side));
    CB_QS = editableBox(side, range(0, 100, 10), QStringLiteral("15"), QStringLiteral("可设定每页显示的点数(期数)"));
    row->addWidget(CB_QS);
    sl->addLayout(row);
    ck_3D = new QCheckBox(QStringLiteral("3D方式"), side);
    ck_Timers = new QCheckBox(QStringLiteral("显示次数"), side);
    sl->addWidget(ck_3D);
    sl->addWidget(ck_Timers);
    sl->addStretch(1);
    lay->addWidget(side);
    auto run = [this](void (CountPanel::*f)()) { return [this, f] { guarded([this, f] { (this->*f)(); }); }; };
    // Sorting, size and the 3D look all rebuild the bars, while the slider and the value marks act
    // on the chart as it stands.
    connect(RG, &QButtonGroup::idClicked, this, run(&CountPanel::DrawCountChart));
    connect(CB_QS, &QComboBox::textActivated, this, run(&CountPanel::DrawCountChart));
    connect(CB_QS->lineEdit(), &QLineEdit::textEdited, this, run(&CountPanel::DrawCountChart));
    connect(TB, &QSlider::valueChanged, this, run(&CountPanel::TBChange));
    connect(ck_3D, &QCheckBox::clicked, this, run(&CountPanel::ck_3DClick));
    connect(ck_Timers, &QCheckBox::clicked, this, run(&CountPanel::ck_TimersClick));
}

int CountPanel::sortItem() const { return std::max(0, RG->checkedId()); }

void CountPanel::setSortItem(int item)
{
    // As on the trend page, an unknown id selects the first order and nothing is redrawn.
    if (QAbstractButton* b = RG->button(item))
        b->setChecked(true);
    else
        RG->button(0)->setChecked(true);
}

void CountPanel::DrawCountChart()
{
    const int size = boxInteger(CB_QS, 15, true);
    SeriesData bars = CountBars(counts, sortItem(), QColor(255, 0, 0));
    bars.marks = ck_Timers->isChecked();
    bars.shaded = ck_3D->isChecked();
    // Counted before the bars are moved into the chart, after which the local object can no longer
    // be relied on.
    const int n = static_cast<int>(bars.points.size());
    CT->setSeries({std::move(bars)});
    // The first of sortedTimes serves as the largest count, so that list must run downwards. A top
    // count of 12 gives an axis to 12.5, and no counts at all give 1.5.
    CT->setYRange(0, std::max(1, counts.sortedTimes.empty() ? 1 : counts.sortedTimes.front()) + 0.5, 1);
    const PageWindow w = CountWindow(n, size, 0);
    TB->blockSignals(true);
    TB->setRange(1, w.tbMax);
    // Bars open at the front, where the trend page opens at its end. The signals are blocked so
    // that the range and value are both in place before the single TBChange below.
    TB->setValue(1);
    TB->blockSignals(false);
    TBChange();
}

void CountPanel::TBChange()
{
    const int size = boxInteger(CB_QS, 15, false);
    const int n = CT->series().empty() ? 0 : static_cast<int>(CT->series()[0].points.size());
    // The page is computed afresh from the number of bars in the chart, the size and the slider,
    // so nothing about the page is kept between calls.
    const PageWindow w = CountWindow(n, size, TB->value());
    PN_Bar->setVisible(w.barShown);
    // bars stand at 0 .. n - 1 in the chart
    CT->setXRange(w.lo - 1.5, w.hi - 0.5);
}

void CountPanel::CB_QSChange() { DrawCountChart(); }

// The shading is a property of the bars, set while they are built, so a full redraw is needed. It
// also takes the slider back to the first page.
void CountPanel::ck_3DClick() { DrawCountChart(); }

void CountPanel::ck_TimersClick() { CT->setMarksVisible(0, ck_Timers->isChecked()); }

// ---- TDetailIntegerFrm -----------------------------------------------------------------
TDetailIntegerFrm::TDetailIntegerFrm(const DrawTables& tables, const QString& settingsPath, QWidget* owner,
                                     StatusFn mainStatus)
    : QWidget(owner, Qt::Window), tables_(tables), settingsPath_(settingsPath), MainWindow(owner),
      mainStatus_(std::move(mainStatus))
{
    // The window frees itself once closed, so a pointer returned by the openers is valid only as
    // long as the window is open.
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("DetailIntegerFrm"));
    setWindowTitle(QStringLiteral("详细分析"));
    setMinimumSize(732, 488);
    // Resizing a hidden window delivers its resize event only when it is shown. resizeEvent can
    // therefore use the status bar and both panels, although they are created further down.
    resize(738, 458 + 40);
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(0);
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    // Made without a parent, as addTab hands the page over to the tab widget, which then owns it.
    Trend = new SeriesTrendPanel(false);
    TabSheet1 = Trend;
    TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
    PageControl1->addTab(TabSheet1, QStringLiteral("走势曲线图"));
    Counts = new CountPanel;
    Counts->CT->setObjectName(QStringLiteral("CT_3"));
    Counts->RG->setObjectName(QStringLiteral("RG_3"));
    Counts->CB_QS->setObjectName(QStringLiteral("CB_QS3"));
    Counts->TB->setObjectName(QStringLiteral("TB_3"));
    Counts->PN_Bar->setObjectName(QStringLiteral("PN_Bar3"));
    Counts->ck_3D->setObjectName(QStringLiteral("ck_3D3"));
    Counts->ck_Timers->setObjectName(QStringLiteral("ck_Timers3"));
    // Replaces the panel's own start value of 15; the count panel of the following values keeps
    // 15.
    Counts->CB_QS->setCurrentText(QStringLiteral("30"));
    TabSheet2 = Counts;
    TabSheet2->setObjectName(QStringLiteral("TabSheet2"));
    PageControl1->addTab(TabSheet2, QStringLiteral("次数柱形图"));
    buildDistributionPage();
    PageControl1->addTab(TabSheet8, QStringLiteral("分布图"));
    buildNextPage();
    PageControl1->addTab(TabSheet3, QStringLiteral("上下关系分析"));
    // Builds the page but gives it no tab. SetContent adds the tab for series that were made from
    // texts.
    buildContentPage();
    lay->addWidget(PageControl1, 1);
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    // Two panels: panel 0, the series' description, 260 pixels narrower than the bar (resizeEvent),
    // and panel 1 beside it.
    StatusPanel0 = new QLabel(StatusBar1);
    StatusPanel0->setObjectName(QStringLiteral("StatusPanel0"));
    StatusPanel1 = new QLabel(StatusBar1);
    StatusPanel1->setObjectName(QStringLiteral("StatusPanel1"));
    StatusBar1->addWidget(StatusPanel0);
    StatusBar1->addWidget(StatusPanel1, 1);
    lay->addWidget(StatusBar1);
    // 738 x 498, or as large as 上下关系分析 needs at a larger font (placed on the screen, the
    // window is made no larger than the screen, and the page scrolls).
    if (auto* area = TabSheet3->findChild<QScrollArea*>()) {
        // The frame width counts on both sides. The tab bar and status bar are added to the height
        // below, and expandedTo takes the larger of each measure, so the window only ever grows
        // here.
        const int frame = 2 * style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, PageControl1);
        const QSize page = area->widget()->minimumSizeHint();
        resize(size().expandedTo(QSize(page.width() + frame, page.height() + frame + PageControl1->tabBar()->sizeHint().height() +
                                                              StatusBar1->sizeHint().height())));
    }
    // TabSheet8Show: whenever 分布图 is shown its last row is the current row, in sight.
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int) {
        // The row count must exceed 1 so that there is a row below the title. The current column
        // is kept, or becomes 0 when there is none.
        if (PageControl1->currentWidget() == TabSheet8 && ESG_SelfFBModel.rowCount() > 1)
            ESG_SelfFB->setCurrentCell(ESG_SelfFBModel.rowCount() - 1, std::max(0, ESG_SelfFB->currentCol()));
    });
}

void TDetailIntegerFrm::buildDistributionPage()
{
    TabSheet8 = new QWidget;
    TabSheet8->setObjectName(QStringLiteral("TabSheet8"));
    auto* lay = new QVBoxLayout(TabSheet8);
    lay->setContentsMargins(2, 2, 2, 2);
    auto* top = new QHBoxLayout;
    ck_SelfYL = new QCheckBox(QStringLiteral("显示遗漏值"), TabSheet8);
    ck_SelfYL->setObjectName(QStringLiteral("ck_SelfYL"));
    top->addWidget(ck_SelfYL);
    auto* order = new QGroupBox(QStringLiteral("号码排列"), TabSheet8);
    auto* ol = new QHBoxLayout(order);
    ol->setContentsMargins(4, 0, 4, 0);
    RG_SelfSortType = new QButtonGroup(this);
    RG_SelfSortType->setObjectName(QStringLiteral("RG_SelfSortType"));
    const char* const sorts[] = {"升序", "降序", "奇偶", "质合", "012路"};
    // The id is handed to the grid's fill function as the kind of order and is also stored in the
    // settings, so reordering these captions would change what a stored choice means.
    for (int i = 0; i < 5; ++i) {
        auto* rb = new QRadioButton(QString::fromUtf8(sorts[i]), order);
        RG_SelfSortType->addButton(rb, i);
        ol->addWidget(rb);
    }
    RG_SelfSortType->button(0)->setChecked(true);
    top->addWidget(order);
    PN_SelfColor1 = new ColorPanel(QStringLiteral("颜色一"), QStringLiteral("设定分布图的背景颜色"), TabSheet8);
    PN_SelfColor1->setObjectName(QStringLiteral("PN_SelfColor1"));
    PN_SelfColor2 = new ColorPanel(QStringLiteral("颜色二"), QStringLiteral("设定分布图的背景颜色"), TabSheet8);
    PN_SelfColor2->setObjectName(QStringLiteral("PN_SelfColor2"));
    // Start colours only; applySettings replaces them when the window is opened.
    PN_SelfColor1->setColor(tcolor(0x00C9FEEA));
    PN_SelfColor2->setColor(tcolor(0x00F2FDDF));
    top->addWidget(PN_SelfColor1);
    top->addWidget(PN_SelfColor2);
    top->addStretch(1);
    lay->addLayout(top);
    ESG_SelfFB = new GridView(&ESG_SelfFBModel, TabSheet8);
    ESG_SelfFB->setObjectName(QStringLiteral("ESG_SelfFB"));
    lay->addWidget(ESG_SelfFB, 1);
    ExportSettings exp;
    exp.pageTitle = QStringLiteral("号码分析表格");
    exp.header = ExportHeader::LastLevel;
    // The lambdas below hold a copy of these export settings, since the local object is gone by
    // the time a key is pressed.
    exp.status = [this](const QString& t) { StatusPanel0->setText(t); };   // the text export
    exp.htmlStatus = mainStatus_;                                            // the HTML export
    connect(ESG_SelfFB, &GridView::keyPressed, this,
            [this, exp](int key, Qt::KeyboardModifiers m) { ExportGrid(ESG_SelfFBModel, key, m, exp); });
    connect(ESG_SelfFB, &GridView::fixedCellClicked, this,
            [this](int r, int c) { selectFromFixedCell(ESG_SelfFBModel, r, c); });
    // clicked does not fire when applySettings sets the box, so the grid is not filled half-way
    // through loading; Open fills it once afterwards.
    connect(ck_SelfYL, &QCheckBox::clicked, this, [this] { guarded([this] { FillDistributionGrid(); }); });
    connect(RG_SelfSortType, &QButtonGroup::idClicked, this, [this] { guarded([this] { FillDistributionGrid(); }); });
    for (ColorPanel* p : {PN_SelfColor1, PN_SelfColor2})
        connect(p, &ColorPanel::clicked, this, [this, p] {
            // The grid is filled again only when askColor returns true, so otherwise the current
            // cell and scroll position stay as they were.
            guarded([this, p] {
                if (p->askColor())
                    FillDistributionGrid();
            });
        });
}

void TDetailIntegerFrm::buildContentPage()
{
    TabSheet7 = new QWidget(this);
    TabSheet7->setObjectName(QStringLiteral("TabSheet7"));
    // The page is a child of the window but in no layout yet. Left unhidden, it would appear on
    // top of the other controls when the window is shown.
    TabSheet7->hide();
    auto* lay = new QVBoxLayout(TabSheet7);
    lay->setContentsMargins(2, 2, 2, 2);
    auto* PN_Content = new QLabel(QStringLiteral("本次双击的是字符串型数据，将按以下表格转成整数型数据，用于分析走势！"), TabSheet7);
    PN_Content->setObjectName(QStringLiteral("PN_Content"));
    lay->addWidget(PN_Content);
    ESG_Content = new GridView(&ESG_ContentModel, TabSheet7);
    ESG_Content->setObjectName(QStringLiteral("ESG_Content"));
    lay->addWidget(ESG_Content, 1);
    auto* PN_Find = new QWidget(TabSheet7);
    PN_Find->setObjectName(QStringLiteral("PN_Find"));
    auto* find = new QHBoxLayout(PN_Find);
    find->setContentsMargins(0, 0, 0, 0);
    find->addWidget(new QLabel(QStringLiteral("要查找的字符串是"), TabSheet7));
    CB_Find = new QComboBox(TabSheet7);
    CB_Find->setObjectName(QStringLiteral("CB_Find"));
    CB_Find->setEditable(true);
    CB_Find->setMinimumWidth(120);
    find->addWidget(CB_Find);
    find->addWidget(new QLabel(QStringLiteral("该字符串在本次分析中被替换成整数："), TabSheet7));
    LB_3 = new QLabel(TabSheet7);
    LB_3->setObjectName(QStringLiteral("LB_3"));
    find->addWidget(LB_3);
    find->addStretch(1);
    lay->addWidget(PN_Find);
    // currentTextChanged fires for typing, for choices and for changes made by code, so the number
    // follows the text in every case, including while SetContent fills the box.
    connect(CB_Find, &QComboBox::currentTextChanged, this, [this] { guarded([this] { CB_FindChange(); }); });
}

void TDetailIntegerFrm::SetContent(const QStringList& texts, const std::vector<int>& counts)
{
    // Stored before the box is touched, because clearing and filling it runs CB_FindChange, which
    // searches this list.
    contentTexts_ = texts;
    ::FillContentTable(ESG_ContentModel, texts, counts);
    // Only the copy for the box is sorted. contentTexts_ keeps the order it was given, since the
    // search for a text's number works on that list.
    QStringList sorted = texts;
    sorted.sort();
    CB_Find->clear();
    CB_Find->addItems(sorted);
    // The first item added to an empty box becomes current, so the text is cleared to start with
    // no search.
    CB_Find->setCurrentText(QString());
    // Adds the tab once; a second call with other texts only refills the table and the box.
    if (PageControl1->indexOf(TabSheet7) < 0)
        PageControl1->addTab(TabSheet7, QStringLiteral("数据对照表"));
}

void TDetailIntegerFrm::CB_FindChange()
{
    // A negative result means the text was not found and leaves the label blank, so a partly typed
    // text shows no number.
    const int code = FindContentCode(contentTexts_, CB_Find->currentText());
    LB_3->setText(code < 0 ? QString() : QString::number(code));
}

void TDetailIntegerFrm::buildNextPage()
{
    TabSheet3 = new QWidget;
    TabSheet3->setObjectName(QStringLiteral("TabSheet3"));
    // What the page holds scrolls where the window is smaller than it needs (a larger font on a
    // small screen).
    auto* holder = new QVBoxLayout(TabSheet3);
    holder->setContentsMargins(0, 0, 0, 0);
    auto* content = new QWidget;
    // The constructor later looks for a QScrollArea inside this page to learn how much room the
    // content needs.
    holder->addWidget(ScrollingPage(content, TabSheet3));
    auto* lay = new QVBoxLayout(content);
    lay->setContentsMargins(2, 2, 2, 2);
    // The top panel: the pattern and its buttons above the tip and 符合条件, and beside them the
    // values that followed, under their heading 下期分析值.
    auto* top = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    auto* patternRow = new QHBoxLayout;
    patternRow->addWidget(new QLabel(QStringLiteral("分析的走势"), TabSheet3));
    edit1 = new QLineEdit(TabSheet3);
    edit1->setObjectName(QStringLiteral("edit1"));
    edit1->setMaximumWidth(120);
    // The filter is what keeps the caret in front, notes a pressed space and makes Enter run the
    // analysis; see eventFilter.
    edit1->installEventFilter(this);
    patternRow->addWidget(edit1);
    auto* run = new QPushButton(QStringLiteral("分析"), TabSheet3);
    run->setObjectName(QStringLiteral("BitBtn1"));
    patternRow->addWidget(run);
    auto* edit = new QPushButton(QStringLiteral("编辑..."), TabSheet3);
    edit->setObjectName(QStringLiteral("Btn_Edit"));
    patternRow->addWidget(edit);
    patternRow->addStretch(1);
    connect(edit, &QPushButton::clicked, this, [this] { guarded([this] { Btn_EditClick(); }); });
    left->addLayout(patternRow);
    auto* tipRow = new QHBoxLayout;
    tipRow->addWidget(new QLabel(QStringLiteral("走势1→2→3输入为“1 2 3”"), TabSheet3));
    tipRow->addSpacing(12);
    auto* nextValues = new QGroupBox(QStringLiteral("下期分析值"), TabSheet3);
    auto* values = new QHBoxLayout(nextValues);
    values->setContentsMargins(6, 2, 6, 2);
    // The label is a reference to a pointer, so each call stores the new label straight into the
    // member given to it.
    auto counter = [this](QHBoxLayout* row, const QString& caption, const char* name, QLabel*& label) {
        row->addWidget(new QLabel(caption, TabSheet3));
        label = new QLabel(QStringLiteral("0"), TabSheet3);
        label->setObjectName(QString::fromLatin1(name));
        label->setMinimumWidth(18);
        QFont f = label->font();
        f.setBold(true);
        label->setFont(f);
        row->addWidget(label);
    };
    counter(tipRow, QStringLiteral("符合条件"), "LB_NextAll", LB_NextAll);
    tipRow->addStretch(1);
    left->addLayout(tipRow);
    counter(values, QStringLiteral("奇数"), "LB_NextO", LB_NextO);
    counter(values, QStringLiteral("偶数"), "LB_NextE", LB_NextE);
    counter(values, QStringLiteral("质数"), "LB_NextP", LB_NextP);
    counter(values, QStringLiteral("合数"), "LB_NextNP", LB_NextNP);
    counter(values, QStringLiteral("最小"), "LB_NextMin", LB_NextMin);
    counter(values, QStringLiteral("最大"), "LB_NextMax", LB_NextMax);
    counter(values, QStringLiteral("大数"), "LB_NextB", LB_NextB);
    counter(values, QStringLiteral("小数"), "LB_NextS", LB_NextS);
    LB_NextMin->setToolTip(QStringLiteral("形成“分析的走势”时下一期所有取值的最小或最大值"));
    LB_NextMax->setToolTip(LB_NextMin->toolTip());
    LB_NextB->setToolTip(QStringLiteral("把双击列所有取值的[最小..最大]分成大小两个区"));
    LB_NextS->setToolTip(LB_NextB->toolTip());
    top->addLayout(left, 1);
    top->addWidget(nextValues);
    lay->addLayout(top);
    PageControl2 = new QTabWidget(TabSheet3);
    PageControl2->setObjectName(QStringLiteral("PageControl2"));
    ExtStringGrid1 = new GridView(&ExtStringGrid1Model);
    ExtStringGrid1->setObjectName(QStringLiteral("ExtStringGrid1"));
    PageControl2->addTab(ExtStringGrid1, QStringLiteral("数据表格"));
    NextTrend = new SeriesTrendPanel(true);
    NextTrend->CT->setObjectName(QStringLiteral("CT_2"));
    PageControl2->addTab(NextTrend, QStringLiteral("下期走势曲线"));
    NextCounts = new CountPanel;
    NextCounts->CT->setObjectName(QStringLiteral("CT_4"));
    NextCounts->RG->setObjectName(QStringLiteral("RG_4"));
    NextCounts->CB_QS->setObjectName(QStringLiteral("CB_QS4"));
    NextCounts->TB->setObjectName(QStringLiteral("TB_4"));
    NextCounts->PN_Bar->setObjectName(QStringLiteral("PN_Bar4"));
    NextCounts->ck_3D->setObjectName(QStringLiteral("ck_3D4"));
    NextCounts->ck_Timers->setObjectName(QStringLiteral("ck_Timers4"));
    PageControl2->addTab(NextCounts, QStringLiteral("下期次数统计"));
    lay->addWidget(PageControl2, 1);
    connect(run, &QPushButton::clicked, this, [this] { guarded([this] { BitBtn1Click(); }); });
    ExportSettings exp;
    exp.pageTitle = QStringLiteral("详细分析数据表格");
    exp.header = ExportHeader::None;
    exp.status = mainStatus_;   // every status of this grid's exports goes to the main window
    connect(ExtStringGrid1, &GridView::keyPressed, this,
            [this, exp](int key, Qt::KeyboardModifiers m) { ExportGrid(ExtStringGrid1Model, key, m, exp); });
    connect(ExtStringGrid1, &GridView::fixedCellClicked, this,
            [this](int r, int c) { selectFromFixedCell(ExtStringGrid1Model, r, c); });
    // Runs the analysis when a space has just been typed. With "1 2" in the box and the caret in
    // front, typing "3" and a space makes "3 1 2" and analyses it. The flag is cleared first, so
    // text set by code, as in Open or after the pattern editor, does not start a run of its own.
    connect(edit1, &QLineEdit::textChanged, this, [this] {
        if (!spacePressed_)
            return;
        spacePressed_ = false;
        guarded([this] {
            edit1->setCursorPosition(0);
            BitBtn1Click();
        });
    });
}

bool TDetailIntegerFrm::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == edit1) {
        if (e->type() == QEvent::FocusIn || e->type() == QEvent::MouseButtonPress) {
            // The caret stays at the front: a value typed and a space go before the pattern.
            QTimer::singleShot(0, edit1, [this] { edit1->setCursorPosition(0); });
        } else if (e->type() == QEvent::KeyPress) {
            auto* k = static_cast<QKeyEvent*>(e);
            // Set anew at every key, before the line edit changes its text, so any other key
            // cancels an earlier space that changed nothing.
            spacePressed_ = k->key() == Qt::Key_Space;
            if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
                guarded([this] { BitBtn1Click(); });
                // The key is used up here and does not reach the line edit.
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, e);
}

// The position in this list is what the settings store as the page, so its order must stay fixed.
// It names pages whether or not they have a tab now; indexOf on the tab widget tells the two
// apart.
QList<QWidget*> TDetailIntegerFrm::pages() const { return {TabSheet1, TabSheet2, TabSheet8, TabSheet3, TabSheet7}; }

// False once Open has taken the tab away because the values spread too far.
bool TDetailIntegerFrm::distributionShown() const { return PageControl1->indexOf(TabSheet8) >= 0; }

void TDetailIntegerFrm::Open(const IntSeries& s, const QString& description, const QString& pattern)
{
    series_ = s;
    // The trend panel takes its own copy, so it must be set before the draw on the next line.
    Trend->setSeries(series_);
    Trend->DrawTrendCharts();
    Counts->counts = CountValueTimes(series_.values);
    Counts->DrawCountChart();
    StatusPanel0->setText(description);
    edit1->setText(pattern);
    // Runs before the settings are applied, because applySettings asks whether PageControl2 is
    // enabled, and this call decides that.
    BitBtn1Click();
    LoadDetailSettings();
    const ValueCounts& c = Counts->counts;
    // Limits the span of values, not their number: 0 to 99 spans 100 and keeps the page, 0 to 100
    // spans 101 and loses it.
    if (c.max - c.min + 1 > 100) {
        // The stored settings may just have selected this page. That is noted before the removal,
        // after which the tab widget would have moved on to another page by itself.
        const bool active = PageControl1->currentWidget() == TabSheet8;
        // removeTab does not delete the page, so its check box, sort buttons and colours remain
        // usable and currentSettings can still read them.
        PageControl1->removeTab(PageControl1->indexOf(TabSheet8));
        if (active)
            PageControl1->setCurrentIndex(0);
    } else {
        FillDistributionGrid();
    }
    // Comes last, as it uses the saved_ values that applySettings has filled.
    RestoreWindowPos();
}

// Passes the page's controls and the stored series to the free function of the same name; the
// leading :: keeps this from calling itself. The last row is then made current and scrolled into
// view.
void TDetailIntegerFrm::FillDistributionGrid()
{
    ::FillDistributionGrid(ESG_SelfFBModel, series_, std::max(0, RG_SelfSortType->checkedId()), ck_SelfYL->isChecked(),
                           PN_SelfColor1->color(), PN_SelfColor2->color());
    ESG_SelfFB->setCurrentCell(ESG_SelfFBModel.rowCount() - 1, 0);
    ESG_SelfFB->scrollToBottom();
}

void TDetailIntegerFrm::BitBtn1Click()
{
    const MyStrToInt parsed = StrToNumbers(edit1->text(), INT_MAX, 0);
    // Without a number there is nothing to look for: the grid is cut back to 2 by 10, and the
    // counts and charts keep what the last analysis left.
    if (parsed.Count == 0) {
        ExtStringGrid1Model.setSize(2, 10);
        showMessage(QStringLiteral("请输入要分析的走势!"), QStringLiteral("提示"), MsgIcon::Warning);
        edit1->setFocus();
        return;
    }
    // One call gives both results: the grid is filled through the pointer, and the counts and the
    // following values come back in next_.
    next_ = AnalyseNextValues(series_, parsed.Numbers, tables_, &ExtStringGrid1Model);
    // The column widths are minimums: every pattern, issue and draw text shows whole in the
    // grid's font.
    ExtStringGrid1->widenColumnsToText(0, ExtStringGrid1Model.colCount());
    setCount(LB_NextAll, next_.all);
    setCount(LB_NextO, next_.odd);
    setCount(LB_NextE, next_.even);
    setCount(LB_NextP, next_.prime);
    setCount(LB_NextNP, next_.nonPrime);
    setCount(LB_NextB, next_.big);
    setCount(LB_NextS, next_.small);
    setCount(LB_NextMin, next_.min);
    setCount(LB_NextMax, next_.max);
    ExtStringGrid1->setCurrentCell(ExtStringGrid1Model.rowCount() - 1, 0);
    IntSeries nextSeries{next_.nextTerms, next_.nextValues};
    NextTrend->setSeries(nextSeries);
    // The pattern was not met: the charts are emptied so that they do not show the last pattern's
    // values, and the inner tabs are disabled.
    if (next_.all == 0) {
        NextTrend->CT->clear();
        NextTrend->CTA->clear();
        NextCounts->CT->clear();
        PageControl2->setEnabled(false);
        return;
    }
    // A single match whose following value is negative has nothing to plot. Only the table is of
    // use, so it is brought to the front and the chart pages are closed off without being drawn.
    if (next_.all == 1 && next_.nextValues.back() < 0) {
        PageControl2->setCurrentIndex(0);
        PageControl2->setEnabled(false);
        return;
    }
    // An earlier pattern may have disabled the tabs, so they are opened again here.
    PageControl2->setEnabled(true);
    NextTrend->DrawTrendCharts();
    NextCounts->counts = CountValueTimes(next_.nextValues);
    NextCounts->DrawCountChart();
}

void TDetailIntegerFrm::Btn_EditClick()
{
    const MyStrToInt parsed = StrToNumbers(edit1->text().trimmed(), INT_MAX, 0);
    // The editor calls back later, when this window may already have been deleted. The QPointer
    // then reads as null and the callback returns.
    QPointer<TDetailIntegerFrm> self(this);
    auto* editor = new TNextTermEditFrm(Counts->counts.valueOrder, parsed.Numbers, this, MainWindow, [self](const QString& text) {
        if (!self)
            return;
        // An empty result keeps the present pattern, but the analysis is run in either case.
        if (!text.trimmed().isEmpty())
            self->edit1->setText(text);
        self->BitBtn1Click();
    });
    CentreOnOwner(editor, this);
    editor->show();
}

DetailSettings TDetailIntegerFrm::currentSettings() const
{
    DetailSettings d;
    // Where its frame stands (the title bar included, as the window is put back) and the size of
    // what it holds, as resize() takes it: a window opened again stands where the last one was
    // left, not lower by the height of its title bar at every opening.
    const QRect g = geometry();
    d.left = pos().x();
    d.top = pos().y();
    d.width = g.width();
    d.height = g.height();
    // From here on the controls are read as they stand, texts unparsed, so a box comes back
    // exactly as it was left. A new setting needs a line here and one in applySettings.
    d.selfAIdx = Trend->item();
    d.selfLX = Trend->CB_LX->currentText();
    d.selfDX = Trend->CB_DX->currentText();
    d.selfYS = Trend->CB_YS->currentText();
    d.selfQJ = Trend->CB_QJ->currentText();
    d.selfZD = Trend->ED_ZD->text();
    d.selfLineQS = Trend->CB_QS->currentText();
    d.selfY1 = Trend->ck_Y->isChecked();
    d.showAVG = Trend->ck_avg->isChecked();
    d.selfSort = Counts->sortItem();
    d.selfBarQS = Counts->CB_QS->currentText();
    d.selfBar3D = Counts->ck_3D->isChecked();
    d.selfBarTimer = Counts->ck_Timers->isChecked();
    d.selfYL = ck_SelfYL->isChecked();
    d.selfColor1 = toTColor(PN_SelfColor1->color());
    d.selfColor2 = toTColor(PN_SelfColor2->color());
    d.selfSortType = std::max(0, RG_SelfSortType->checkedId());
    d.nextAIdx = NextTrend->item();
    d.nextLX = NextTrend->CB_LX->currentText();
    d.nextDX = NextTrend->CB_DX->currentText();
    d.nextYS = NextTrend->CB_YS->currentText();
    d.nextQJ = NextTrend->CB_QJ->currentText();
    d.nextZD = NextTrend->ED_ZD->text();
    d.nextLineQS = NextTrend->CB_QS->currentText();
    d.nextY1 = NextTrend->ck_Y->isChecked();
    d.nextShowAVG = NextTrend->ck_avg->isChecked();
    d.nextSort = NextCounts->sortItem();
    d.nextBarQS = NextCounts->CB_QS->currentText();
    d.nextBar3D = NextCounts->ck_3D->isChecked();
    d.nextBarTimer = NextCounts->ck_Timers->isChecked();
    // Stored as a position in pages(), not as a tab number, because the tab numbers shift when a
    // page is hidden. A page not in the list is stored as 0.
    d.pageIdx1 = std::max(0, static_cast<int>(pages().indexOf(PageControl1->currentWidget())));
    d.pageIdx2 = PageControl2->currentIndex();
    return d;
}

void TDetailIntegerFrm::applySettings(const DetailSettings& d)
{
    // Kept whole, as RestoreWindowPos needs the stored place and size after the controls have been
    // set.
    saved_ = d;
    Trend->ck_Y->setChecked(d.selfY1);
    // setChecked does not emit clicked, so the handler is called by hand to bring the marks into
    // line.
    Trend->ck_YClick();
    Trend->ck_avg->setChecked(d.showAVG);
    Trend->CB_LX->setCurrentText(d.selfLX);
    Trend->CB_DX->setCurrentText(d.selfDX);
    Trend->CB_YS->setCurrentText(d.selfYS);
    Trend->CB_QJ->setCurrentText(d.selfQJ);
    Trend->ED_ZD->setText(d.selfZD);
    // The parameter boxes and the average box are set first, so that the one redraw in RGClick
    // sees all of them.
    Trend->setItem(d.selfAIdx);
    Trend->RGClick();
    // The page size follows the draw and needs only a new paging, which CB_QSChange does.
    Trend->CB_QS->setCurrentText(d.selfLineQS);
    Trend->CB_QSChange();
    Counts->setSortItem(d.selfSort);
    Counts->CB_QS->setCurrentText(d.selfBarQS);
    Counts->ck_3D->setChecked(d.selfBar3D);
    Counts->ck_Timers->setChecked(d.selfBarTimer);
    Counts->DrawCountChart();
    NextTrend->ck_Y->setChecked(d.nextY1);
    NextTrend->ck_avg->setChecked(d.nextShowAVG);
    ck_SelfYL->setChecked(d.selfYL);
    PN_SelfColor1->setColor(tcolor(d.selfColor1));
    PN_SelfColor2->setColor(tcolor(d.selfColor2));
    // An id without a button leaves the present choice as it is.
    if (QAbstractButton* b = RG_SelfSortType->button(d.selfSortType))
        b->setChecked(true);
    NextTrend->CB_LX->setCurrentText(d.nextLX);
    NextTrend->CB_DX->setCurrentText(d.nextDX);
    NextTrend->CB_YS->setCurrentText(d.nextYS);
    NextTrend->CB_QJ->setCurrentText(d.nextQJ);
    NextTrend->ED_ZD->setText(d.nextZD);
    NextTrend->setItem(d.nextAIdx);
    NextCounts->setSortItem(d.nextSort);
    NextCounts->CB_QS->setCurrentText(d.nextBarQS);
    NextCounts->ck_3D->setChecked(d.nextBar3D);
    NextCounts->ck_Timers->setChecked(d.nextBarTimer);
    NextTrend->CB_QS->setCurrentText(d.nextLineQS);
    // The controls of the following values are set in any case, but drawn only if the last
    // analysis left something to draw.
    if (PageControl2->isEnabled()) {
        NextTrend->RGClick();
        NextTrend->CB_QSChange();
        NextCounts->DrawCountChart();
    } else {
        // With the tabs disabled, only the parameter fields are matched to the item. Calling
        // RGClick would also draw, and so fill charts that BitBtn1Click has emptied or passed
        // over.
        const int i = NextTrend->item();
        NextTrend->CB_LX->setEnabled(i == ItemRun);
        NextTrend->CB_DX->setEnabled(i == ItemBigSmall);
        NextTrend->CB_YS->setEnabled(i == ItemRemainder);
        NextTrend->CB_QJ->setEnabled(i == ItemZone);
        NextTrend->ED_ZD->setEnabled(i == ItemListed);
    }
    // The stored index names a page of the fixed table; a page whose tab is hidden gives way to
    // the first page.
    QWidget* page = d.pageIdx1 >= 0 && d.pageIdx1 < pages().size() ? pages()[d.pageIdx1] : TabSheet1;
    // A page without a tab has index -1, which becomes 0. Open removes the distribution tab only
    // after this, so that page can still be chosen here and is dealt with there.
    PageControl1->setCurrentIndex(std::max(0, PageControl1->indexOf(page)));
    PageControl2->setCurrentIndex(d.pageIdx2 >= 0 && d.pageIdx2 < PageControl2->count() ? d.pageIdx2 : 0);
}

void TDetailIntegerFrm::LoadDetailSettings()
{
    DetailSettings d;
    d.Read(IniFile(settingsPath_).load());
    applySettings(d);
}

void TDetailIntegerFrm::SaveDetailSettings()
{
    // The controls are read before the file is touched; the callback then only writes the finished
    // values into the document it receives.
    const DetailSettings d = currentSettings();
    IniFile(settingsPath_).update([&d](IniDocument& ini) { d.Write(ini); });
}

void TDetailIntegerFrm::RestoreWindowPos()
{
    // A stored place counts only with both coordinates above 0 and both measures above 100;
    // otherwise, as at 0, 0, the window is centred on its owner.
    if (saved_.top > 0 && saved_.left > 0 && saved_.width > 100 && saved_.height > 100) {
        // Where the user left it, as far as it stays on the screen (a smaller one than then).
        resize(saved_.width, saved_.height);
        PlaceOnScreen(this, QPoint(saved_.left, saved_.top));
        return;
    }
    CentreOnOwner(this, parentWidget());
}

void TDetailIntegerFrm::closeEvent(QCloseEvent* e)
{
    // The settings are read while all controls still exist, before the close is accepted and the
    // window deleted.
    try {
        SaveDetailSettings();
    } catch (...) {
        // A failed write of the options never keeps the window open.
    }
    // Closed while its pattern editor is open (a window manager closes a disabled window too):
    // the editor goes first, so that the main window takes input again.
    for (TNextTermEditFrm* editor : findChildren<TNextTermEditFrm*>(Qt::FindDirectChildrenOnly))
        editor->closeWithDetail();
    QWidget::closeEvent(e);
}

void TDetailIntegerFrm::resizeEvent(QResizeEvent* e)
{
    // Keeps the second status panel at 260 pixels by giving the first the rest of the bar, but
    // never a negative width. The splitters are then set again, so a division dragged by the user
    // lasts until the next resize.
    QWidget::resizeEvent(e);
    StatusPanel0->setFixedWidth(std::max(0, StatusBar1->width() - 260));
    // CT_1A a quarter of the window's height, CT_2A a fifth.
    if (auto* split = qobject_cast<QSplitter*>(Trend->CTA->parentWidget())) {
        // At a height of 498 the lower chart gets 124 and the upper one the rest of the splitter,
        // with 50 as its least. The lower chart of the following values gets 99.
        const int a = height() / 4;
        split->setSizes({std::max(50, split->height() - a), a});
    }
    if (auto* split = qobject_cast<QSplitter*>(NextTrend->CTA->parentWidget())) {
        const int a = height() / 5;
        split->setSizes({std::max(50, split->height() - a), a});
    }
}

TDetailIntegerFrm* ShowOmissionDetail(const DrawTables& tables, bool red, int number, const QString& settingsPath, QWidget* owner,
                                      const StatusFn& mainStatus)
{
    const IntSeries s = OmissionSeries(tables, red, number);
    // Checked before the window is made: an empty series has no last value to serve as the pattern
    // below. The caller gets nullptr and no message.
    if (s.values.empty())
        return nullptr;
    auto* w = new TDetailIntegerFrm(tables, settingsPath, owner, mainStatus);
    const QString description = (red ? QStringLiteral("红球") : QStringLiteral("蓝球")) + QString::number(number) +
                                QStringLiteral("的遗漏值详细分析(趋势图中的蓝色点是当前遗漏值)");
    // The latest value alone is the first pattern, so the window starts with what followed that
    // value before. Open comes ahead of show so that pages, size and place are settled when the
    // window appears.
    w->Open(s, description, QString::number(s.values.back()));
    w->show();
    return w;
}

TDetailIntegerFrm* OpenSeriesDetail(const DrawTables& tables, const ColumnSeries& column, const QString& description,
                                    const QString& pattern, const QString& settingsPath, QWidget* owner,
                                    const StatusFn& mainStatus)
{
    const std::vector<int>& v = column.series.values;
    // minmax_element returns the end for an empty list, and reading through it below would be
    // invalid.
    if (v.empty())
        return nullptr;
    const auto [lo, hi] = std::minmax_element(v.begin(), v.end());
    // The difference is taken as long long, since two ints far apart, such as 2000000000 and
    // -2000000000, would overflow. A spread of exactly 1000 is still accepted.
    if (static_cast<long long>(*hi) - *lo > 1000) {
        showMessage(QStringLiteral("数据太多，不支持详细分析！"), QStringLiteral("提示"), MsgIcon::Information);
        return nullptr;
    }
    auto* w = new TDetailIntegerFrm(tables, settingsPath, owner, mainStatus);
    QString text = description;
    if (column.type == SeriesType::Decimal)
        text += QStringLiteral("　(注:小数均四舍五入处理)");
    // SetContent must come before Open: the stored settings may name the table page, and it can be
    // selected only if its tab exists by then.
    if (column.type == SeriesType::Text)
        w->SetContent(column.texts, column.counts);
    w->Open(column.series, text, pattern);
    w->show();
    return w;
}
