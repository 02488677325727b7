/*
 * Runs the blue-ball tab: it builds the top bar and three pages, and fills the distribution grid
 * itself. A change of zones, omission values or colours goes through its handler to FillBlueGrid,
 * which takes a fresh set of options from gridOptions and rebuilds the grid model. Zone count and
 * colours are kept in the host's settings, and the picked balls are kept by the host, so clicks on
 * the grid are reported back to it. The range boxes do not touch the grid; a change there only
 * emits rangeChanged, and the listener then asks for chosenRange.
 */
#include "draws/BlueBallTab.h"

#include "draws/DrawsHost.h"
#include "draws/TabWidgets.h"
#include "platform/BusyGuard.h"
#include "platform/AppError.h"
#include "platform/GridView.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// The first of the last 16 issues of a list of `count` (the whole list when it is shorter).
int lastSixteenStart(int count) { return count < 16 ? 0 : count - 16; }

} // namespace

// Keeps a reference to the host, which must outlive the tab. The settings are read here for the
// two colours only; the zone choice starts at 2 until ApplySettings runs.
BlueBallTab::BlueBallTab(DrawsHost& host, QWidget* parent)
    : QWidget(parent), host_(host)
{
    setObjectName(QStringLiteral("BlueBallTab"));
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(2);

    Panel29 = new QWidget(this);
    Panel29->setObjectName(QStringLiteral("Panel29"));
    Panel29Layout = new QHBoxLayout(Panel29);
    Panel29Layout->setContentsMargins(4, 2, 4, 2);
    auto* Label12 = new QLabel(QStringLiteral("分析范围："), Panel29);
    Label12->setObjectName(QStringLiteral("Label12"));
    Panel29Layout->addWidget(Label12);
    CB_BlueStart = NewRangeCombo(Panel29);
    CB_BlueStart->setObjectName(QStringLiteral("CB_BlueStart"));
    CB_BlueEnd = NewRangeCombo(Panel29);
    CB_BlueEnd->setObjectName(QStringLiteral("CB_BlueEnd"));
    Panel29Layout->addWidget(CB_BlueStart);
    auto* arrow = new QLabel(QStringLiteral("→"), Panel29);
    arrow->setObjectName(QStringLiteral("Label11"));
    QFont bold = arrow->font();
    bold.setBold(true);
    arrow->setFont(bold);
    Panel29Layout->addWidget(arrow);
    Panel29Layout->addWidget(CB_BlueEnd);
    Panel29Layout->addSpacing(6);
    RangeLabels = AddRangeLabels(Panel29, Panel29Layout,
                                 {"Label54", "Label53", "Label52", "Label51", "Label50", "Label48", "Label49"},
                                 [this](int tag) { Label54Click(tag); });
    Panel29Layout->addSpacing(12);
    ck_fb_blueYLZ = new QCheckBox(QStringLiteral("遗漏值"), Panel29);
    ck_fb_blueYLZ->setObjectName(QStringLiteral("ck_fb_blueYLZ"));
    ck_fb_blueYLZ->setChecked(true);
    Panel29Layout->addWidget(ck_fb_blueYLZ);
    auto* LB_FB_Blue = new QLabel(QStringLiteral("分区"), Panel29);
    LB_FB_Blue->setObjectName(QStringLiteral("LB_FB_Blue"));
    Panel29Layout->addWidget(LB_FB_Blue);
    CB_FB_Blue = new QComboBox(Panel29);
    CB_FB_Blue->setObjectName(QStringLiteral("CB_FB_Blue"));
    // The entry's index is its zone count minus 2; gridOptions and the stored setting rely on
    // this.
    for (int z = 2; z <= 8; ++z)
        CB_FB_Blue->addItem(QString::number(z));
    CB_FB_Blue->setCurrentIndex(0);
    Panel29Layout->addWidget(CB_FB_Blue);
    PN_BlueFB_Color1 = new ColorPanel(QStringLiteral("颜色一"), QStringLiteral("选择背景颜色一"), Panel29);
    PN_BlueFB_Color1->setObjectName(QStringLiteral("PN_BlueFB_Color1"));
    PN_BlueFB_Color2 = new ColorPanel(QStringLiteral("颜色二"), QStringLiteral("选择背景颜色二"), Panel29);
    PN_BlueFB_Color2->setObjectName(QStringLiteral("PN_BlueFB_Color2"));
    PN_BlueFB_Color1->setColor(tcolor(host_.settings().BlueColor1));
    PN_BlueFB_Color2->setColor(tcolor(host_.settings().BlueColor2));
    Panel29Layout->addWidget(PN_BlueFB_Color1);
    Panel29Layout->addWidget(PN_BlueFB_Color2);
    // This stretch must stay the last item of the bar, because addToTopBar inserts just before the
    // last item.
    Panel29Layout->addStretch(1);
    lay->addWidget(Panel29);

    PageCtrl_blue = new QTabWidget(this);
    PageCtrl_blue->setObjectName(QStringLiteral("PageCtrl_blue"));
    // The pages are made without a parent; addTab hands them to the tab widget. The first two get
    // no layout here, so that setAnalysisPages can install one.
    TabS_blue1 = new QWidget;
    TabS_blue1->setObjectName(QStringLiteral("TabS_blue1"));
    TabS_Blue2 = new QWidget;
    TabS_Blue2->setObjectName(QStringLiteral("TabS_Blue2"));
    TabS_Blue3 = new QWidget;
    TabS_Blue3->setObjectName(QStringLiteral("TabS_Blue3"));
    PageCtrl_blue->addTab(TabS_blue1, QStringLiteral("蓝球图表"));
    PageCtrl_blue->addTab(TabS_Blue2, QStringLiteral("分析数据"));
    PageCtrl_blue->addTab(TabS_Blue3, QStringLiteral("蓝球分布"));
    auto* page = new QVBoxLayout(TabS_Blue3);
    page->setContentsMargins(0, 0, 0, 0);
    BlueGrid = new GridView(&BlueGridModel, TabS_Blue3);
    BlueGrid->setObjectName(QStringLiteral("BlueGrid"));
    UseCompactGridFont(*BlueGrid);
    BlueGrid->setRowHeight(18);
    page->addWidget(BlueGrid);
    PageCtrl_blue->setCurrentWidget(TabS_Blue3);
    filler_ = new FillWhenShown(TabS_Blue3, [this] { FillBlueGrid(); });
    lay->addWidget(PageCtrl_blue, 1);

    // clicked and activated fire for user actions only, not for setChecked or setCurrentIndex.
    // ApplySettings and the range methods can therefore set the controls without running these
    // handlers.
    connect(ck_fb_blueYLZ, &QCheckBox::clicked, this, [this] { guarded([this] { ck_fb_blueYLZClick(); }); });
    connect(CB_FB_Blue, &QComboBox::activated, this, [this](int) { guarded([this] { CB_FB_BlueChange(); }); });
    connect(PN_BlueFB_Color1, &ColorPanel::clicked, this, [this] { guarded([this] { PN_BlueFB_Color1Click(); }); });
    connect(PN_BlueFB_Color2, &ColorPanel::clicked, this, [this] { guarded([this] { PN_BlueFB_Color2Click(); }); });
    connect(BlueGrid, &GridView::cellClicked, this, [this](int r, int c) { guarded([&] { BlueGridCellClick(r, c); }); });
    connect(BlueGrid, &GridView::cellDoubleClicked, this, [this](int, int) { guarded([this] { BlueGridDblClick(); }); });
    // The range combos run the blue-ball analysis through the main window's hook.
    for (QComboBox* cb : {CB_BlueStart, CB_BlueEnd})
        connect(cb, &QComboBox::activated, this, [this](int) { guarded([this] { emit rangeChanged(); }); });
}

// Collects what the grid needs from three places: zones and omission values from the controls,
// colours from the settings, picks from the host. A colour must therefore be in the settings
// before the grid is refilled.
BlueGridOptions BlueBallTab::gridOptions() const
{
    BlueGridOptions o;
    // Index 0 is 2 zones and index 6 is 8 zones.
    o.zones = CB_FB_Blue->currentIndex() + 2;
    o.showOmission = ck_fb_blueYLZ->isChecked();
    o.color1 = tcolor(host_.settings().BlueColor1);
    o.color2 = tcolor(host_.settings().BlueColor2);
    // Balls are numbered from 1, so slot 0 of picked is not set here.
    for (int b = 1; b <= 16; ++b)
        o.picked[static_cast<size_t>(b)] = host_.bluePicked(b);
    return o;
}

void BlueBallTab::ApplySettings()
{
    // The stored value is an index; the clamp keeps it within the seven entries, so 9 would select
    // index 6, the entry 8.
    CB_FB_Blue->setCurrentIndex(std::clamp(host_.settings().fbBlue, 0, CB_FB_Blue->count() - 1));
    PN_BlueFB_Color1->setColor(tcolor(host_.settings().BlueColor1));
    PN_BlueFB_Color2->setColor(tcolor(host_.settings().BlueColor2));
}

// The settings are applied during start-up only; a later reload leaves the controls as the user
// set them.
void BlueBallTab::Reload()
{
    if (host_.startingUp())
        ApplySettings();
    filler_->refresh();
}

bool BlueBallTab::gridStale() const
{
    return filler_->stale();
}

void BlueBallTab::setIssueModel(QAbstractItemModel* issues)
{
    SetRangeIssues(CB_BlueStart, CB_BlueEnd, issues);
}

void BlueBallTab::rangeToFirstIssue()
{
    RangeToFirstIssue(CB_BlueStart, CB_BlueEnd);
}

// Does nothing on an empty list. With 100 issues it selects indexes 84 to 99, with 10 issues 0 to
// 9. Setting the indexes emits no rangeChanged, so a caller that needs new counts has to start
// them itself.
void BlueBallTab::resetRange()
{
    const int count = CB_BlueStart->count();
    if (count > 0) {
        CB_BlueStart->setCurrentIndex(lastSixteenStart(count));
        CB_BlueEnd->setCurrentIndex(CB_BlueEnd->count() - 1);
    }
}

// Not a plain getter: it may select entries in the boxes. With 20 draws and nothing chosen it sets
// and returns 4 and 19. If the boxes list another number of issues than drawCount, they are left
// alone and their present indexes are returned, -1 included.
std::pair<int, int> BlueBallTab::chosenRange(int drawCount)
{
    if (CB_BlueStart->count() == drawCount && drawCount > 0) {
        if (CB_BlueStart->currentIndex() < 0)
            CB_BlueStart->setCurrentIndex(lastSixteenStart(drawCount));
        if (CB_BlueEnd->currentIndex() < 0)
            CB_BlueEnd->setCurrentIndex(drawCount - 1);
    }
    return {CB_BlueStart->currentIndex(), CB_BlueEnd->currentIndex()};
}

// Each page takes ownership of its layout. Call this once: QWidget::setLayout does not replace a
// layout that is already installed.
void BlueBallTab::setAnalysisPages(QLayout* charts, QLayout* data)
{
    TabS_blue1->setLayout(charts);
    TabS_Blue2->setLayout(data);
}

// Controls added by several calls stand in the order of the calls.
void BlueBallTab::addToTopBar(QWidget* control)
{
    Panel29Layout->insertWidget(Panel29Layout->count() - 1, control);   // before the closing stretch
}

// The global function of the same name does the filling; without the leading :: the call would
// find this method instead. Columns are fitted afterwards because their width follows the new
// text, and the view ends at the last row.
void BlueBallTab::FillBlueGrid()
{
    const BlueGridOptions options = gridOptions();
    BusyGuard wait;
    ::FillBlueGrid(BlueGridModel, host_.drawTables(), options);
    FitColumnsToText(BlueGridModel, *BlueGrid, 1, 16);
    BlueGrid->scrollToBottom();
}

void BlueBallTab::CB_FB_BlueChange()
{
    if (host_.startingUp())
        return;
    // Stores the index, not the number shown: choosing 4 stores 2.
    host_.settings().fbBlue = CB_FB_Blue->currentIndex();
    FillBlueGrid();
}

// The check box state is not written to the settings; gridOptions reads it from the box.
void BlueBallTab::ck_fb_blueYLZClick()
{
    if (host_.startingUp())
        return;
    FillBlueGrid();
}

// Shared by both colour panels. When askColor returns false, neither the settings nor the grid
// change.
void BlueBallTab::pickColour(bool first)
{
    if (host_.startingUp())
        return;
    ColorPanel* panel = first ? PN_BlueFB_Color1 : PN_BlueFB_Color2;
    if (!panel->askColor())
        return;
    (first ? host_.settings().BlueColor1 : host_.settings().BlueColor2) = toTColor(panel->color());
    // Has to follow the assignment above, since gridOptions takes the colours from the settings
    // and not from the panels.
    FillBlueGrid();
}

void BlueBallTab::PN_BlueFB_Color1Click() { pickColour(true); }

void BlueBallTab::PN_BlueFB_Color2Click() { pickColour(false); }

// The grid is changed first, then the host is told. A negative state means that the click changed
// no pick; otherwise 1 is picked and any other value is not. The column number serves as the ball
// number.
void BlueBallTab::BlueGridCellClick(int row, int col)
{
    const int state = ToggleBlueGridPick(BlueGridModel, gridOptions(), row, col);
    if (state < 0)
        return;
    host_.pickBlue(col, state == 1);
}

void BlueBallTab::BlueGridDblClick()
{
    // The blue of the current column (1..16) opens its omission history.
    const int col = BlueGrid->currentCol();
    if (col >= 1 && col <= 16)
        host_.showOmissionDetail(false, col);
}

// Changes only the grid's display of a ball. Unlike BlueGridCellClick it does not call pickBlue,
// so the host's picks stay as they are.
void BlueBallTab::MarkBlueBall(int selected, int number, int row)
{
    ::MarkBlueBall(BlueGridModel, gridOptions(), selected != 0, number, row);
}

// Index changes made by code do not fire activated, so the emit is handed over as a callback.
void BlueBallTab::Label54Click(int tag)
{
    RangeLabelClick(host_.drawTables(), CB_BlueStart, CB_BlueEnd, tag, [this] { emit rangeChanged(); },
                    true);
}
