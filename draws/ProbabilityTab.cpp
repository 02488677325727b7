/*
 * Counts how often each ball came up over a chosen issue range and shows the result as a bar chart
 * with an optional table above it. A change of range goes through CB_glStarTermChange to
 * RG_zxTypeClick, and the two radio groups call RG_zxTypeClick directly. That method refills
 * BallRates, then the table model, the chart title and the bars. The chart option handlers only
 * restyle what the last run left and never count again. They use chart_, which may be null, so
 * each use of it is tested first.
 */
#include "draws/ProbabilityTab.h"

#include "draws/ChartHolder.h"
#include "draws/DrawsHost.h"
#include "draws/GridExport.h"
#include "draws/TabWidgets.h"
#include "platform/BusyGuard.h"
#include "platform/AppError.h"
#include "platform/DesignSize.h"
#include "platform/GridView.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {

// Button ids are the positions in items, so blueChosen and byCount can compare checkedId with a
// fixed number. The list must hold at least one item, because button 0 is checked without a test.
QButtonGroup* radioBox(QWidget* parent, QVBoxLayout* into, const QString& title, const QStringList& items)
{
    auto* box = new QGroupBox(title, parent);
    auto* lay = new QVBoxLayout(box);
    auto* group = new QButtonGroup(box);
    for (int i = 0; i < items.size(); ++i) {
        auto* b = new QRadioButton(items[i], box);
        group->addButton(b, i);
        lay->addWidget(b);
    }
    group->button(0)->setChecked(true);
    into->addWidget(box);
    return group;
}

const QColor kBarColor(220, 40, 40);

// CT_zxRate: the chart module's bar chart, held.
class RateChartHolder : public ChartHolder {
public:
    // The chart is taken in the constructor body, after the base class is built and after chart_
    // has received its nullptr default. The outer tab copies this pointer once and keeps using it.
    explicit RateChartHolder(QWidget* parent) : ChartHolder(parent) { chart_ = holdChart<RateChart>(kNewRateChart); }
    RateChart* chart() const { return chart_; }

private:
    RateChart* chart_ = nullptr;
};

} // namespace

ProbabilityTab::ProbabilityTab(DrawsHost& host, QWidget* parent)
    : QWidget(parent), host_(host)
{
    setObjectName(QStringLiteral("ProbabilityTab"));
    auto* lay = new QHBoxLayout(this);
    lay->setContentsMargins(2, 2, 2, 2);

    // Left column: range, content, order, chart options.
    auto* left = new QVBoxLayout;
    auto* GroupBox1 = new QGroupBox(QStringLiteral("统计范围"), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    auto* range = new QVBoxLayout(GroupBox1);
    CB_glStarTerm = NewRangeCombo(GroupBox1);
    CB_glStarTerm->setObjectName(QStringLiteral("CB_glStarTerm"));
    CB_glEndTerm = NewRangeCombo(GroupBox1);
    CB_glEndTerm->setObjectName(QStringLiteral("CB_glEndTerm"));
    CB_glStarTerm->setMaxVisibleItems(20);
    CB_glEndTerm->setMaxVisibleItems(20);
    range->addWidget(CB_glStarTerm);
    auto* Label4 = new QLabel(QStringLiteral("↓"), GroupBox1);
    Label4->setObjectName(QStringLiteral("Label4"));
    Label4->setAlignment(Qt::AlignCenter);
    range->addWidget(Label4);
    range->addWidget(CB_glEndTerm);
    auto* labels1 = new QHBoxLayout;
    auto* labels2 = new QHBoxLayout;
    range->addLayout(labels1);
    range->addLayout(labels2);
    // A scratch layout for AddRangeLabels, which fills one row, while the tab wants the seven
    // labels in two rows.
    auto* tmp = new QHBoxLayout;
    RangeLabels = AddRangeLabels(GroupBox1, tmp,
                                 {"LB_HMGL_10", "Label3", "Label29", "Label30", "Label31", "Label32", "Label33"},
                                 [this](int tag) { LB_HMGL_10Click(tag); });
    // Labels 0 to 3 go to the first row and 4 to 6 to the second. Deleting the scratch layout
    // afterwards frees its layout items only, since a Qt layout does not own the widgets in it.
    for (int k = 0; k < 7; ++k)
        (k < 4 ? labels1 : labels2)->addWidget(RangeLabels[k]);
    delete tmp;
    left->addWidget(GroupBox1);

    RG_zxType = radioBox(this, left, QStringLiteral("统计内容"), {QStringLiteral("红球"), QStringLiteral("蓝球")});
    RG_zxType->setObjectName(QStringLiteral("RG_zxType"));
    Radio_G_RateSortType =
        radioBox(this, left, QStringLiteral("排列方式"), {QStringLiteral("自然序"), QStringLiteral("概率序")});
    Radio_G_RateSortType->setObjectName(QStringLiteral("Radio_G_RateSortType"));

    auto* GB_RateCtrl = new QGroupBox(QStringLiteral("控制面板"), this);
    GB_RateCtrl->setObjectName(QStringLiteral("GB_RateCtrl"));
    auto* ctrl = new QVBoxLayout(GB_RateCtrl);
    // Start states are set before any signal is connected, and the handlers listen to clicked,
    // which setChecked does not emit, so building the panel runs none of them.
    auto box = [&](const char* caption, bool on) {
        auto* cb = new QCheckBox(QString::fromUtf8(caption), GB_RateCtrl);
        cb->setChecked(on);
        ctrl->addWidget(cb);
        return cb;
    };
    ck_Rate3D = box("3D效果", true);
    ck_Rate3D->setObjectName(QStringLiteral("ck_Rate3D"));
    ck_RateTitle = box("显示标题", false);
    ck_RateTitle->setObjectName(QStringLiteral("ck_RateTitle"));
    ck_RateValue = box("显示Y值", true);
    ck_RateValue->setObjectName(QStringLiteral("ck_RateValue"));
    ck_RateLeng = box("显示图例", false);
    ck_RateLeng->setObjectName(QStringLiteral("ck_RateLeng"));
    ck_RateData = box("数据表格", false);
    ck_RateData->setObjectName(QStringLiteral("ck_RateData"));
    left->addWidget(GB_RateCtrl);
    left->addStretch(1);
    // setLayout moves the group boxes, first created as children of the tab, under leftHost, so
    // the one width set here governs the whole column.
    auto* leftHost = new QWidget(this);
    leftHost->setLayout(left);
    SetDesignWidth(leftHost, 150);
    lay->addWidget(leftHost);

    // Right: the table panel above the chart.
    auto* right = new QVBoxLayout;
    PN_RateData = new QWidget(this);
    PN_RateData->setObjectName(QStringLiteral("PN_RateData"));
    auto* dataLay = new QVBoxLayout(PN_RateData);
    dataLay->setContentsMargins(0, 0, 0, 0);
    ESG_Rate = new GridView(&ESG_RateModel, PN_RateData);
    ESG_Rate->setObjectName(QStringLiteral("ESG_Rate"));
    UseCompactGridFont(*ESG_Rate);
    // The fixed height below multiplies the same 18 by three rows, so the two numbers must change
    // together.
    ESG_Rate->setRowHeight(18);
    // Three rows, and room for the horizontal scroll bar a narrow window needs, so that the
    // 概率 row is never hidden under it.
    ESG_Rate->setFixedHeight(3 * 18 + 6 + ESG_Rate->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    dataLay->addWidget(ESG_Rate);
    PN_RateData->setVisible(false);
    right->addWidget(PN_RateData);

    chartTitle_ = QStringLiteral("号码出现次数柱形图");
    auto* rateChart = new RateChartHolder(this);
    CT_zxRate = rateChart;
    CT_zxRate->setObjectName(QStringLiteral("CT_zxRate"));
    chart_ = rateChart->chart();
    right->addWidget(CT_zxRate, 1);
    lay->addLayout(right, 1);
    // Needs both ck_Rate3D and chart_ in place, so it cannot move further up.
    applyBarLook();

    // Export keys and hint of the table.
    ExportSettings exp;
    exp.pageTitle = QStringLiteral("号码概率数据表格");
    exp.header = ExportHeader::None;
    exp.progressFirst = 0;
    exp.progressTotalDelta = -1;
    exp.status = [this](const QString& t) { host_.setStatus(t); };
    exp.dialogs = &host_.fileDialogState();
    // The lambda holds its own copy of exp, so a later change to the local would not reach it. The
    // copy still points at the host's dialog state, which therefore has to outlive this tab.
    connect(ESG_Rate, &GridView::keyPressed, this,
            [this, exp](int key, Qt::KeyboardModifiers m) { ExportGrid(ESG_RateModel, key, m, exp); });
    connect(ESG_Rate, &GridView::mouseEntered, this, [this] { host_.setStatus(ExportHints::common()); });
    connect(ESG_Rate, &GridView::mouseLeft, this, [this] { host_.setStatus(QString()); });

    // activated comes from user choices only, so setCurrentIndex calls made while a range is being
    // completed do not start a second count.
    for (QComboBox* cb : {CB_glStarTerm, CB_glEndTerm})
        connect(cb, &QComboBox::activated, this, [this](int) { guarded([this] { CB_glStarTermChange(); }); });
    connect(RG_zxType, &QButtonGroup::idClicked, this, [this](int) { guarded([this] { RG_zxTypeClick(); }); });
    // The order changes how BallRates is arranged, not just how it is drawn, so this group runs
    // the same full count as the red or blue choice.
    connect(Radio_G_RateSortType, &QButtonGroup::idClicked, this, [this](int) { guarded([this] { RG_zxTypeClick(); }); });
    connect(ck_Rate3D, &QCheckBox::clicked, this, [this] { guarded([this] { ck_Rate3DClick(); }); });
    connect(ck_RateTitle, &QCheckBox::clicked, this, [this] { guarded([this] { ck_RateTitleClick(); }); });
    connect(ck_RateValue, &QCheckBox::clicked, this, [this] { guarded([this] { ck_RateValueClick(); }); });
    connect(ck_RateLeng, &QCheckBox::clicked, this, [this] { guarded([this] { ck_RateLengClick(); }); });
    connect(ck_RateData, &QCheckBox::clicked, this, [this] { guarded([this] { ck_RateDataClick(); }); });
}

// With no button checked, checkedId is -1 and the answer is red.
bool ProbabilityTab::blueChosen() const { return RG_zxType->checkedId() == 1; }

bool ProbabilityTab::byCount() const { return Radio_G_RateSortType->checkedId() == 1; }

// A range end with no selection takes the first (start) or last (end) issue.
void ProbabilityTab::selectDefaultRange()
{
    QComboBox* s = CB_glStarTerm;
    QComboBox* e = CB_glEndTerm;
    if (s->currentIndex() < 0 && s->count() > 0)
        s->setCurrentIndex(0);
    if (e->currentIndex() < 0 && e->count() > 0)
        e->setCurrentIndex(e->count() - 1);
}

void ProbabilityTab::setIssueModel(QAbstractItemModel* issues)
{
    SetRangeIssues(CB_glStarTerm, CB_glEndTerm, issues);
}

// Moves the two boxes only. The table and chart keep the last run until a handler counts again.
void ProbabilityTab::rangeToFirstIssue()
{
    RangeToFirstIssue(CB_glStarTerm, CB_glEndTerm);
}

void ProbabilityTab::resetRange()
{
    RangeToWholeList(CB_glStarTerm, CB_glEndTerm);
}

void ProbabilityTab::CB_glStarTermChange()
{
    // The path for range changes, from the boxes and from the range labels: it wraps the count in
    // a busy cursor and a status text. The cursor is given back before the text is cleared.
    BusyGuard wait;
    selectDefaultRange();
    host_.setStatus(QStringLiteral("正在统计中..."));
    RG_zxTypeClick();
    wait.restore();
    host_.setStatus(QString());
}

void ProbabilityTab::RG_zxTypeClick()
{
    // Repeated here because the radio buttons arrive without passing through CB_glStarTermChange.
    // When both ends are already selected it changes nothing.
    selectDefaultRange();
    QComboBox* s = CB_glStarTerm;
    QComboBox* e = CB_glEndTerm;
    const int a = s->currentIndex();
    const int b = e->currentIndex();
    const bool blue = blueChosen();
    // A false result ends the run before the table, title and bars are touched, so they go on
    // showing the previous run.
    if (!CountBallRates(host_.drawTables(), a, b, byCount(), BallRates, [this](const QString& t) { host_.setStatus(t); }))
        return;
    FillRateTable(ESG_RateModel, BallRates, blue, RateDrawCount(host_.drawTables(), a, b));

    // Stored even while the title is hidden, so that ticking the title box later can show it
    // without a count.
    chartTitle_ = RateChartTitle(s->currentText(), e->currentText(), blue);
    // There are 16 blue and 33 red positions, counted from 1 within the chosen colour.
    // RatePosition finds the matching entry of BallRates.
    const int positions = blue ? 16 : 33;
    QStringList categories;
    std::vector<double> values;
    int top = 0;
    for (int p = 1; p <= positions; ++p) {
        const BallRate& r = RatePosition(BallRates, p, blue);
        // The label is the ball held at this position, not p itself: in order of count, position 1
        // can be any ball.
        categories << QString::number(r.Ball);
        values.push_back(r.Count);
        top = std::max(top, r.Count);
    }
    // The axis ends a tenth above the tallest bar, by at least 1: a top count of 25 gives 25 + 2 =
    // 27, 7 gives 7 + 1 = 8, and no draws at all gives 1, so the axis never has zero height.
    if (chart_)
        chart_->setBars(categories, values, std::max(1, top + std::max(1, top / 10)));
    // Has to follow the new chartTitle_, or the chart would keep the title of the previous range.
    applyTitle();
}

void ProbabilityTab::LB_HMGL_10Click(int tag)
{
    // The callback lets a label click end in the same counting path as a choice made in the boxes.
    RangeLabelClick(host_.drawTables(), CB_glStarTerm, CB_glEndTerm, tag, [this] { CB_glStarTermChange(); });
}

// Colour and 3D effect are set in one call, so the bar colour is passed again whenever the 3D box
// changes.
void ProbabilityTab::applyBarLook()
{
    if (chart_)
        chart_->setLook(kBarColor, ck_Rate3D->isChecked());
}

void ProbabilityTab::ck_Rate3DClick()
{
    // While the host is starting up, the option handlers leave the chart and panel as they are.
    if (host_.startingUp())
        return;
    applyBarLook();
}

void ProbabilityTab::ck_RateTitleClick()
{
    if (host_.startingUp())
        return;
    applyTitle();
}

// Has no start-up test of its own, unlike the click handler, so a count run during start-up can
// still set the title. An empty string hides it.
void ProbabilityTab::applyTitle()
{
    if (chart_)
        chart_->setTitle(ck_RateTitle->isChecked() ? chartTitle_ : QString());
}

void ProbabilityTab::ck_RateValueClick()
{
    if (host_.startingUp())
        return;
    if (chart_)
        chart_->setValuesVisible(ck_RateValue->isChecked());
}

void ProbabilityTab::ck_RateLengClick()
{
    if (host_.startingUp())
        return;
    if (chart_)
        chart_->setLegendVisible(ck_RateLeng->isChecked());
}

void ProbabilityTab::ck_RateDataClick()
{
    if (host_.startingUp())
        return;
    // Every successful count fills the table whether or not the panel is visible, so showing it
    // needs no new count.
    PN_RateData->setVisible(ck_RateData->isChecked());
}
