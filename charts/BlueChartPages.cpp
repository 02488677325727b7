/*
 * Builds the two blue-ball pages, one of seven charts and one with the data grid and a reading
 * guide, and keeps them filled. CB_BlueStartChange is the full refresh: it takes the chosen range
 * from the tab, lets ComputeBlueTab fill the grid model and hands the resulting series to the
 * charts. Lighter changes avoid that work: a new divisor recomputes the remainder chart alone, and
 * the value box just toggles marks. The first series of CT_BlueKLine doubles as shared data, since
 * both the divisor change and the enlarged window read it; until a refresh has filled it they have
 * no points to show.
 */
#include "charts/BlueChartPages.h"

#include "charts/ChartBox.h"
#include "charts/ChartsHost.h"
#include "draws/BlueBallTab.h"
#include "draws/GridExport.h"
#include "draws/TabWidgets.h"
#include "platform/BusyGuard.h"
#include "platform/AppError.h"
#include "platform/GridView.h"
#include "platform/HoverHints.h"
#include "platform/WindowPlace.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QSplitter>
#include <QTabWidget>
#include <QVBoxLayout>
#include <cmath>

namespace {

// The hints use \r\n between lines; the chart lambda in the BlueChartPages constructor turns these
// into line feeds for the hover hint and into spaces for the status bar.
const char kHintK[] = "Tessmar提示：\r\n☆.双击可在大窗口中观察该曲线的趋势。\r\n☆.连续3期以上出现在平均线下，下期号码出现在平均上的可能性增大!\r\n☆.连续3期以上出现在平均线上，下期号码出现在平均下的可能性增大!";
const char kHintYL[] = "Tessmar提示：\r\n☆.双击可在大窗口中观察该曲线的趋势。\r\n☆.遗漏值分析：\r\n　1.遗漏值在10以下的热号一般只连续出4次；\r\n　2.遗漏值介于10～20之间的号码最多连续出4次；\r\n　3.遗漏值高于20的号码最多连续出3期；\r\n　4.遗漏值为0、1、2的号码最多12期不出现；\r\n　5.开奖蓝球一般是冷热交替，不能一味追逐冷门号码。";
const char kHintR4[] = "Tessmar提示：\r\n☆.双击可在大窗口中观察该曲线的趋势。\r\n☆.除4分布基本上是平均的。\r\n☆.连续两期以上同为一个余数的机会不大。\r\n☆.单点分布比较多。";
const char kHintA4[] = "Tessmar提示：\r\n☆.双击可在大窗口中观察该曲线的趋势。\r\n☆.四区间分布基本上是平均的。\r\n☆.连续两期以上在同一个区间分布的机会不大。\r\n☆.单点分布比较多。";
const char kHintPrime[] = "Tessmar提示：\r\n☆.双击可在大窗口中观察该曲线的趋势。\r\n☆.质数包括：2,3,5,7,11,13；\r\n☆.非质数包括：1,4,6,8,9,10,12,14,15,16；";
const char kHintBS[] = "Tessmar提示：\r\n☆.双击可在大窗口中观察该曲线的趋势。\r\n☆.大小分布基本上是平均的。\r\n☆.连续五期同时出大数或小数的机会不大。";
const char kHintOE[] = "Tessmar提示：\r\n☆.双击可在大窗口中观察该曲线的趋势。\r\n☆.奇偶分布基本上是平均的。\r\n☆.连续五期或六期同时出奇数或偶数的机会不大。";

// The reading guide: its eight headings, and the first tip under 大小分类法.
const char kGuide[] =
    "★.捕杀蓝球的方法\n"
    "☆.大小分类法\n　1.大号最多连续出5期；\n"
    "☆.奇偶分类法\n"
    "☆.4区间分类法\n"
    "☆.除4余数分类法\n"
    "☆.质数法\n"
    "☆.遗漏法\n"
    "☆.趋势图分析";

} // namespace

// Qt::Window makes this a top-level window although it has an owner; as a child of that owner it
// is destroyed along with it. The series are taken over by value, so the window shows a snapshot
// that later refreshes of the pages don't touch.
TbigBlueFrm::TbigBlueFrm(const QString& caption, std::vector<SeriesData> series, QWidget* owner) : QWidget(owner, Qt::Window)
{
    setObjectName(QStringLiteral("bigBlueFrm"));
    setWindowTitle(caption);
    resize(693, 458);
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    CT_1 = new ChartBox(this);
    CT_1->setObjectName(QStringLiteral("CT_1"));
    lay->addWidget(CT_1);
    CT_1->setTitleFont(13, true);
    CT_1->setTitleLines({caption});
    CT_1->setSeries(std::move(series));
}

// The window most recently opened by openEnlarged, which overwrites the stored pointer on each
// call.
TbigBlueFrm* BlueChartPages::bigBlueFrm() const { return bigBlue_; }

// The tab becomes the QObject parent, so this object is destroyed with the tab whose widgets it
// serves. Widgets are created without a parent at first and get one when they are put into a
// panel, a layout or the tab.
BlueChartPages::BlueChartPages(ChartsHost& host, BlueBallTab& tab) : QObject(&tab), host_(host), tab_(tab)
{
    setObjectName(QStringLiteral("BlueChartPages"));
    CK_BlueValue = new QCheckBox(QStringLiteral("曲线值"));
    CK_BlueValue->setObjectName(QStringLiteral("CK_BlueValue"));
    tab.addToTopBar(CK_BlueValue);

    // Status hints: the main status bar shows the hint of the chart the pointer moves onto.
    auto* hover = new HoverHints(this, [this](const QString& t) { host_.setStatus(t); }, HoverHints::ClearOnLeave);
    // Common set-up of a chart: name, title, both forms of the hint and the double click that
    // opens the enlarged window. The click handler captures the chart pointer by value, because c
    // is gone once the lambda returns.
    auto chart = [&](const char* name, const QString& title, const char* hint) {
        auto* c = new ChartBox;
        c->setObjectName(QString::fromLatin1(name));
        c->setTitleLines({title});
        c->setTitleFont(12, true);
        const QString h = QString::fromUtf8(hint);
        // QString::replace changes the string in place, hence the temporary copy: h must keep its
        // \r\n for the status bar version made next.
        c->setHoverHint(QString(h).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        hover->add(c, QString(h).replace(QStringLiteral("\r\n"), QStringLiteral(" ")));
        connect(c, &ChartBox::doubleClicked, this, [this, c] { guarded([this, c] { openEnlarged(c); }); });
        return c;
    };
    CT_BlueKLine = chart("CT_BlueKLine", QStringLiteral("蓝球K线图"), kHintK);
    CT_blueYLLine = chart("CT_blueYLLine", QStringLiteral("遗漏值K线图"), kHintYL);
    CT_BlueR4Line = chart("CT_BlueR4Line", QStringLiteral("蓝球除4余数图"), kHintR4);
    CT_BlueA4Line = chart("CT_BlueA4Line", QStringLiteral("蓝球四区间图"), kHintA4);
    CT_BluePrimeLine = chart("CT_BluePrimeLine", QStringLiteral("蓝球质数图"), kHintPrime);
    CT_BlueBSLine = chart("CT_BlueBSLine", QStringLiteral("蓝球大小图"), kHintBS);
    CT_BlueOELine = chart("CT_BlueOELine", QStringLiteral("蓝球奇偶图"), kHintOE);
    // Half a step of room on either side keeps points at 1 and 16 off the frame. The remainder
    // chart gets no range here because its range depends on the divisor; CB_BlueStartChange and
    // CB_BlueRChange set it.
    CT_BlueKLine->setYRange(0.5, 16.5, 1);
    CT_BlueR4Line->setYTitle(QStringLiteral("余数"));
    CT_BlueA4Line->setYRange(0.5, 4.5, 1);
    CT_BlueA4Line->setYTitle(QStringLiteral("区间"));
    CT_BluePrimeLine->setYRange(-0.2, 1.2, 1);
    CT_BluePrimeLine->setYTitle(QStringLiteral("0:非质数   1:质数"));
    CT_BlueBSLine->setYRange(-0.2, 1.2, 1);
    CT_BlueBSLine->setYTitle(QStringLiteral("0:小   1:大"));
    CT_BlueOELine->setYRange(-0.2, 1.2, 1);
    CT_BlueOELine->setYTitle(QStringLiteral("0:偶   1:奇"));

    // 蓝球图表: the client panel PN_BlueClient holds the left column PN_BlueClientLeft (PN_BlueK
    // with the K chart, the omission chart, PN_BluePrime with the divisor bar and the remainder
    // chart) and the right column (PN_BlueRightTop with PN_BlueRightTopTop's zone chart and the
    // prime chart, the big/small chart, PN_BlueRightBottom with the odd/even chart). The panels
    // are placed by placeChartPanels whenever the client panel changes its size.
    PN_BlueClient = new QWidget;
    PN_BlueClient->setObjectName(QStringLiteral("PN_BlueClient"));
    PN_BlueClientLeft = new QWidget(PN_BlueClient);
    PN_BlueClientLeft->setObjectName(QStringLiteral("PN_BlueClientLeft"));
    blueClientRight_ = new QWidget(PN_BlueClient);
    // Makes a named panel with a margin-free vertical layout. With a null chart the layout is
    // still created, and the code below fills it through layout().
    auto panel = [](QWidget* parent, const char* name, ChartBox* chart) {
        auto* p = new QWidget(parent);
        p->setObjectName(QString::fromLatin1(name));
        auto* l = new QVBoxLayout(p);
        l->setContentsMargins(0, 0, 0, 0);
        l->setSpacing(0);
        if (chart)
            l->addWidget(chart);
        return p;
    };
    PN_BlueK = panel(PN_BlueClientLeft, "PN_BlueK", CT_BlueKLine);
    // Parented without a layout, like CT_BlueBSLine further down, so its position comes solely
    // from placeChartPanels.
    CT_blueYLLine->setParent(PN_BlueClientLeft);
    PN_BluePrime = panel(PN_BlueClientLeft, "PN_BluePrime", nullptr);
    auto* bar = new QWidget(PN_BluePrime);
    bar->setFixedHeight(27);
    auto* barLayout = new QHBoxLayout(bar);
    barLayout->setContentsMargins(4, 0, 4, 0);
    auto* LB_1 = new QLabel(QStringLiteral("除数选择"), bar);
    LB_1->setObjectName(QStringLiteral("LB_1"));
    barLayout->addWidget(LB_1);
    CB_BlueR = new QComboBox(bar);
    CB_BlueR->setObjectName(QStringLiteral("CB_BlueR"));
    for (int d = 2; d <= 15; ++d)
        CB_BlueR->addItem(QString::number(d));
    // The items start at 2, so index 2 is divisor 4, matching the chart's initial title.
    CB_BlueR->setCurrentIndex(2);
    barLayout->addWidget(CB_BlueR);
    barLayout->addStretch(1);
    PN_BluePrime->layout()->addWidget(bar);
    PN_BluePrime->layout()->addWidget(CT_BlueR4Line);
    PN_BlueRightTop = panel(blueClientRight_, "PN_BlueRightTop", nullptr);
    PN_BlueRightTopTop = panel(PN_BlueRightTop, "PN_BlueRightTopTop", CT_BlueA4Line);
    PN_BlueRightTop->layout()->addWidget(PN_BlueRightTopTop);
    PN_BlueRightTop->layout()->addWidget(CT_BluePrimeLine);
    CT_BlueBSLine->setParent(blueClientRight_);
    PN_BlueRightBottom = panel(blueClientRight_, "PN_BlueRightBottom", CT_BlueOELine);
    // Resizes of the client panel reach eventFilter this way, which avoids subclassing QWidget
    // just to place the panels.
    PN_BlueClient->installEventFilter(this);
    auto* page = new QVBoxLayout;
    page->setContentsMargins(2, 2, 2, 2);
    page->addWidget(PN_BlueClient);

    // 分析数据: the grid and the reading guide.
    auto* data = new QHBoxLayout;
    data->setContentsMargins(0, 0, 0, 0);
    auto* split = new QSplitter(Qt::Horizontal);
    // The view works on the model member that ComputeBlueTab fills, so the refresh writes to the
    // model and not to the widget.
    ESG_Blue = new GridView(&ESG_BlueModel, split);
    ESG_Blue->setObjectName(QStringLiteral("ESG_Blue"));
    ESG_Blue->setRowHeight(18);
    ESG_Blue->setMinimumWidth(300);
    MEMO_BlueHint = new QPlainTextEdit(split);
    MEMO_BlueHint->setObjectName(QStringLiteral("MEMO_BlueHint"));
    MEMO_BlueHint->setReadOnly(true);
    MEMO_BlueHint->setLineWrapMode(QPlainTextEdit::NoWrap);
    MEMO_BlueHint->setStyleSheet(QStringLiteral("background: #FFFFE1"));
    MEMO_BlueHint->setPlainText(QString::fromUtf8(kGuide));
    split->addWidget(ESG_Blue);
    split->addWidget(MEMO_BlueHint);
    split->setSizes({660, 300});
    data->addWidget(split);
    tab.setAnalysisPages(page, data);
    ExportSettings exp;
    exp.pageTitle = QStringLiteral("蓝球分析数据");
    exp.header = ExportHeader::LastLevel;
    exp.status = [this](const QString& t) { host_.setStatus(t); };
    exp.dialogs = &host_.fileDialogState();
    // The settings are captured by copy since exp is local to the constructor. The copy still
    // holds a pointer to the host's dialog state, so the host has to outlive this connection.
    connect(ESG_Blue, &GridView::keyPressed, this,
            [this, exp](int key, Qt::KeyboardModifiers m) { ExportGrid(ESG_BlueModel, key, m, exp); });
    connect(ESG_Blue, &GridView::mouseEntered, this, [this] { host_.setStatus(ExportHints::common()); });
    connect(ESG_Blue, &GridView::mouseLeft, this, [this] { host_.setStatus(QString()); });

    // QComboBox::activated and QCheckBox::clicked are emitted for user actions, not for
    // setCurrentIndex or setChecked. Code that changes these controls must therefore call the
    // handlers itself.
    connect(CB_BlueR, &QComboBox::activated, this, [this](int) { guarded([this] { CB_BlueRChange(); }); });
    connect(CK_BlueValue, &QCheckBox::clicked, this, [this] { guarded([this] { CK_BlueValueClick(); }); });
}

// Reacts to the resize but passes the event on instead of consuming it. Qt sends the event after
// the new size is in force, so placeChartPanels can read width() and height() directly.
bool BlueChartPages::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == PN_BlueClient && e->type() == QEvent::Resize)
        placeChartPanels();
    return QObject::eventFilter(watched, e);
}

void BlueChartPages::placeChartPanels()
{
    // The left column takes half the client's width; in it PN_BlueK and PN_BluePrime take a
    // third of the height each, in the right column PN_BlueRightTop a half (PN_BlueRightTopTop a
    // quarter of it) and PN_BlueRightBottom a quarter; the charts between them take the rest.
    // Quotients go to the nearest integer, halves to the even one.
    const auto part = [](int v, int d) { return static_cast<int>(std::lrint(static_cast<double>(v) / d)); };
    const int w = PN_BlueClient->width();
    const int h = PN_BlueClient->height();
    const int leftW = part(w, 2);
    // Taken as the remainder rather than rounded separately, so the columns meet without gap or
    // overlap: a width of 701 gives 350 on the left and 351 on the right.
    const int rightW = w - leftW;
    PN_BlueClientLeft->setGeometry(0, 0, leftW, h);
    blueClientRight_->setGeometry(leftW, 0, rightW, h);
    const int third = part(h, 3);
    PN_BlueK->setGeometry(0, 0, leftW, third);
    PN_BluePrime->setGeometry(0, h - third, leftW, third);
    // The middle chart absorbs the rounding. A height of 500 gives panels of 167 at top and bottom
    // and leaves 166 between them.
    CT_blueYLLine->setGeometry(0, third, leftW, std::max(0, h - 2 * third));
    const int half = part(h, 2);
    const int quarter = part(h, 4);
    PN_BlueRightTop->setGeometry(0, 0, rightW, half);
    // This panel sits in the layout of PN_BlueRightTop, which would override a geometry set by
    // hand. A fixed height is respected, and the prime chart gets what is left of the half.
    PN_BlueRightTopTop->setFixedHeight(quarter);
    PN_BlueRightBottom->setGeometry(0, h - quarter, rightW, quarter);
    CT_BlueBSLine->setGeometry(0, half, rightW, std::max(0, h - half - quarter));
}

// Recomputes everything for the range chosen on the tab, using the current divisor and the state
// of the value box. An empty or unusable range passes through as series without points, which
// clears the charts.
void BlueChartPages::CB_BlueStartChange()
{
    BusyGuard busy;
    const DrawTables& t = host_.drawTables();
    const auto [start, end] = tab_.chosenRange(t.drawCount());
    // The grid is 660 wide in the form; a page not shown yet has no width of its own.
    const int gridWidth = std::max(660, ESG_Blue->viewport()->width());
    BlueChartSeries c = ComputeBlueTab(t, start, end, CB_BlueR->currentText().toInt(), gridWidth, ESG_BlueModel);
    FitColumnsToText(ESG_BlueModel, *ESG_Blue, 1, 9);
    const bool marks = CK_BlueValue->isChecked();
    // Must come before the moves below, which empty these series. The running means and the three
    // yes/no charts are left out, in line with CK_BlueValueClick.
    for (SeriesData* s : {&c.k, &c.yl, &c.r4, &c.a4})
        s->marks = marks;
    CT_BlueKLine->setSeries({std::move(c.k), std::move(c.kMean)});
    CT_blueYLLine->setSeries({std::move(c.yl), std::move(c.ylMean)});
    CT_BlueR4Line->setSeries({std::move(c.r4)});
    CT_BlueA4Line->setSeries({std::move(c.a4)});
    CT_BluePrimeLine->setSeries({std::move(c.prime)});
    CT_BlueBSLine->setSeries({std::move(c.bs)});
    CT_BlueOELine->setSeries({std::move(c.oe)});
    CT_BlueR4Line->setTitleLines({QStringLiteral("蓝球除%1余数图").arg(CB_BlueR->currentText())});
    // Remainders run from 0 to the divisor minus 1, so divisor 4 gives an axis from -0.5 to 3.5.
    CT_BlueR4Line->setYRange(-0.5, CB_BlueR->currentText().toInt() - 0.5, 1);
    busy.restore();
    host_.setStatus(QStringLiteral("蓝球图表更新完成!"));
}

// Works from the blue values already on the K chart, so neither the draw tables nor the grid are
// touched and the range stays that of the last refresh. With no series on the K chart it passes an
// empty one and the remainder chart ends up without points.
void BlueChartPages::CB_BlueRChange()
{
    const int d = CB_BlueR->currentText().toInt();
    CT_BlueR4Line->setYRange(-0.5, d - 0.5, 1);
    CT_BlueR4Line->setTitleLines({QStringLiteral("蓝球除%1余数图").arg(d)});
    SeriesData r = BlueRemainderSeries(CT_BlueKLine->series().empty() ? SeriesData{} : CT_BlueKLine->series()[0], d);
    // BlueRemainderSeries builds a new series without copying the marks setting, so it has to be
    // applied again or the values would vanish on a divisor change.
    r.marks = CK_BlueValue->isChecked();
    CT_BlueR4Line->setSeries({std::move(r)});
}

// Switches the marks on the charts in place, without recomputing. Index 0 is the value series, so
// the mean lines of the K and omission charts stay unlabelled.
void BlueChartPages::CK_BlueValueClick()
{
    for (ChartBox* c : {CT_BlueKLine, CT_blueYLLine, CT_BlueR4Line, CT_BlueA4Line})
        c->setMarksVisible(0, CK_BlueValue->isChecked());
}

// Copies the chart's points into new series and opens them in a window of their own. The remaining
// charts keep their own title as caption, so the remainder chart brings its current divisor along.
// The axis ranges of the small charts are not carried over.
TbigBlueFrm* BlueChartPages::openEnlarged(ChartBox* source)
{
    QString caption = source->titleLines().value(0);
    if (source == CT_BlueKLine)
        caption = QStringLiteral("蓝球K线图");
    else if (source == CT_blueYLLine)
        caption = QStringLiteral("蓝球遗漏值K线图");
    const std::vector<SeriesData>& src = source->series();
    const SeriesData* k = CT_BlueKLine->series().empty() ? nullptr : &CT_BlueKLine->series()[0];
    std::vector<SeriesData> copy;
    SeriesData s1;
    s1.color = QColor(0, 0, 255);
    s1.lineWidth = 2;
    s1.marks = CK_BlueValue->isChecked();
    SeriesData s2;
    s2.color = QColor(0, 128, 0);
    s2.lineWidth = 2;
    // The K chart sets how many positions are walked, as it has one point per draw of the range.
    // The size tests inside the loop cover a source chart with fewer points or no second series.
    const size_t n = k ? k->points.size() : 0;
    for (size_t j = 0; j < n; ++j) {
        if (!src.empty() && j < src[0].points.size())
            s1.add(static_cast<double>(j + 1), src[0].points[j].y, src[0].points[j].label, QColor(0, 0, 255));
        if (src.size() > 1 && j < src[1].points.size())
            s2.add(static_cast<double>(j + 1), src[1].points[j].y, src[1].points[j].label, QColor(0, 128, 0));
    }
    // The first series is added even when it has no points, while the second is added only for
    // charts that have a mean line.
    copy.push_back(std::move(s1));
    if (src.size() > 1)
        copy.push_back(std::move(s2));
    auto* w = new TbigBlueFrm(caption, std::move(copy), host_.mainWindow());
    bigBlue_ = w;
    CentreOnOwner(w, nullptr);   // centred on the screen, not on the main window
    w->show();
    return w;
}
