/*
 * Shows the red balls of past draws in a grid whose 33 ball columns can be arranged in eight
 * orders, and lets the user pick reds in one row near the bottom. The handlers save the choice in
 * the host's settings where it has a place there, then call FillRedGrid, which collects the
 * options, builds RedColumnOrder and fills the model in that order. Since columns move, clicks are
 * turned into ball numbers through RedColumnOrder. Reload is the entry for new data and start-up,
 * and can put the fill off until the tab is shown. The handlers that change an option return at
 * once while the host is starting up.
 */
#include "draws/RedDistributionTab.h"

#include "draws/DrawsHost.h"
#include "draws/TabWidgets.h"
#include "platform/BusyGuard.h"
#include "platform/Dialogs.h"
#include "platform/AppError.h"
#include "platform/GridView.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
// The background of a picked red's cell. RedGridCellClick compares against it to learn whether a
// red is picked, so the colour carries state as well as looks.
const QColor kPicked = tcolor(0x8000);
}

RedDistributionTab::RedDistributionTab(DrawsHost& host, QWidget* parent)
    : QWidget(parent), host_(host)
{
    setObjectName(QStringLiteral("RedDistributionTab"));
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(2);

    PN_RedFB_Ctrl = new QWidget(this);
    PN_RedFB_Ctrl->setObjectName(QStringLiteral("PN_RedFB_Ctrl"));
    auto* bar = new QHBoxLayout(PN_RedFB_Ctrl);
    bar->setContentsMargins(4, 2, 4, 2);
    CK_DisAppear = new QCheckBox(QStringLiteral("遗漏值"), PN_RedFB_Ctrl);
    CK_DisAppear->setObjectName(QStringLiteral("CK_DisAppear"));
    CK_DisAppear->setChecked(true);
    bar->addWidget(CK_DisAppear);
    bar->addSpacing(8);
    bar->addWidget(new QLabel(QStringLiteral("排列"), PN_RedFB_Ctrl));
    RadioG_1 = new QButtonGroup(this);
    RadioG_1->setObjectName(QStringLiteral("RadioG_1"));
    // The position of a caption is its button id, which is also the order type given to
    // BuildRedColumnOrder and the number saved as redOrder. Rearranging this list would change the
    // meaning of saved settings.
    const char* orders[8] = {"自然", "偶奇", "质合", "012路", "自定", "方案", "遗漏", "次数"};
    for (int i = 0; i < 8; ++i) {
        RadioG_1Items[i] = new QRadioButton(QString::fromUtf8(orders[i]), PN_RedFB_Ctrl);
        RadioG_1->addButton(RadioG_1Items[i], i);
        bar->addWidget(RadioG_1Items[i]);
    }
    RadioG_1Items[0]->setChecked(true);
    ed_redfb_SelfSort = new QLineEdit(PN_RedFB_Ctrl);
    ed_redfb_SelfSort->setObjectName(QStringLiteral("ed_redfb_SelfSort"));
    ed_redfb_SelfSort->setToolTip(QStringLiteral("输入33个号码后按『回车』"));
    ed_redfb_SelfSort->setMinimumWidth(220);
    // The custom edit and the scheme box start hidden and disabled; showOrderControls brings up
    // the one that belongs to the chosen order.
    ed_redfb_SelfSort->setVisible(false);
    ed_redfb_SelfSort->setEnabled(false);
    bar->addWidget(ed_redfb_SelfSort, 1);
    CB_redfb_Selfarea = new QComboBox(PN_RedFB_Ctrl);
    CB_redfb_Selfarea->setObjectName(QStringLiteral("CB_redfb_Selfarea"));
    CB_redfb_Selfarea->setMinimumWidth(120);
    CB_redfb_Selfarea->setVisible(false);
    CB_redfb_Selfarea->setEnabled(false);
    bar->addWidget(CB_redfb_Selfarea);
    bar->addStretch(0);
    bar->addWidget(new QLabel(QStringLiteral("分区"), PN_RedFB_Ctrl));
    CB_FB_Red = new QComboBox(PN_RedFB_Ctrl);
    CB_FB_Red->setObjectName(QStringLiteral("CB_FB_Red"));
    // Item index and zone count differ by 2: index 1, the start value, means 3 zones.
    for (int z = 2; z <= 11; ++z)
        CB_FB_Red->addItem(QString::number(z));
    CB_FB_Red->setCurrentIndex(1);
    bar->addWidget(CB_FB_Red);
    PN_RedFB_Color1 = new ColorPanel(QStringLiteral("色一"), QStringLiteral("选择背景颜色一"), PN_RedFB_Ctrl);
    PN_RedFB_Color1->setObjectName(QStringLiteral("PN_RedFB_Color1"));
    PN_RedFB_Color2 = new ColorPanel(QStringLiteral("色二"), QStringLiteral("选择背景颜色二"), PN_RedFB_Ctrl);
    PN_RedFB_Color2->setObjectName(QStringLiteral("PN_RedFB_Color2"));
    PN_RedFB_Color1->setColor(tcolor(host_.settings().RedColor1));
    PN_RedFB_Color2->setColor(tcolor(host_.settings().RedColor2));
    bar->addWidget(PN_RedFB_Color1);
    bar->addWidget(PN_RedFB_Color2);
    lay->addWidget(PN_RedFB_Ctrl);

    RedGrid = new GridView(&RedGridModel, this);
    RedGrid->setObjectName(QStringLiteral("RedGrid"));
    UseCompactGridFont(*RedGrid);
    RedGrid->setRowHeight(18);
    lay->addWidget(RedGrid, 1);
    // Used by Reload only. The user's own changes call FillRedGrid directly, as the tab is then in
    // sight.
    filler_ = new FillWhenShown(this, [this] { FillRedGrid(); });

    // User-only signals; code that must run a handler calls it.
    connect(CK_DisAppear, &QCheckBox::clicked, this, [this] { guarded([this] { CK_DisAppearClick(); }); });
    connect(RadioG_1, &QButtonGroup::idClicked, this, [this](int) { guarded([this] { RadioG_1Click(); }); });
    connect(ed_redfb_SelfSort, &QLineEdit::returnPressed, this, [this] { guarded([this] { ed_redfb_SelfSortKeyPress(); }); });
    // Stores the text with each edit, so a list typed without Enter is kept in the settings too.
    // setText does not emit textEdited, so ApplySettings does not write back through here.
    connect(ed_redfb_SelfSort, &QLineEdit::textEdited, this, [this](const QString& t) { host_.settings().selfSort = t; });
    connect(CB_redfb_Selfarea, &QComboBox::activated, this, [this](int) { guarded([this] { CB_redfb_SelfareaChange(); }); });
    connect(CB_FB_Red, &QComboBox::activated, this, [this](int) { guarded([this] { CB_FB_RedChange(); }); });
    connect(PN_RedFB_Color1, &ColorPanel::clicked, this, [this] { guarded([this] { PN_RedFB_Color1Click(); }); });
    connect(PN_RedFB_Color2, &ColorPanel::clicked, this, [this] { guarded([this] { PN_RedFB_Color2Click(); }); });
    connect(RedGrid, &GridView::cellClicked, this, [this](int r, int c) { guarded([&] { RedGridCellClick(r, c); }); });
    connect(RedGrid, &GridView::cellDoubleClicked, this, [this](int, int) { guarded([this] { RedGridDblClick(); }); });
}

// checkedId is -1 when no button is checked; that counts as the natural order.
int RedDistributionTab::orderType() const
{
    const int id = RadioG_1->checkedId();
    return id < 0 ? 0 : id;
}

RedGridOptions RedDistributionTab::gridOptions() const
{
    RedGridOptions o;
    o.orderType = orderType();
    o.selfSortText = ed_redfb_SelfSort->text();
    // Only the scheme order needs the scheme's zones; for other orders the field keeps its
    // default.
    if (o.orderType == RedOrderScheme)
        o.schemeZones = host_.zoneSchemeZones(host_.settings().RedSchemeIndex);
    o.zones = CB_FB_Red->currentIndex() + 2;
    o.showOmission = CK_DisAppear->isChecked();
    // Colours come from the settings, not from the panels, so a handler must save a new colour
    // before it refills.
    o.color1 = tcolor(host_.settings().RedColor1);
    o.color2 = tcolor(host_.settings().RedColor2);
    // Balls are numbered from 1, so element 0 of picked is not set here.
    for (int n = 1; n <= 33; ++n)
        o.picked[static_cast<size_t>(n)] = host_.redPicked(n);
    return o;
}

void RedDistributionTab::ApplySettings()
{
    const MainSettings& s = host_.settings();
    // The box has ten items, so a saved 12 becomes 9, which stands for 11 zones. The clamp on the
    // next line likewise keeps the radio index inside its array of eight.
    CB_FB_Red->setCurrentIndex(std::clamp(s.fbRed, 0, CB_FB_Red->count() - 1));
    RadioG_1Items[static_cast<size_t>(std::clamp(s.redOrder, 0, 7))]->setChecked(true);
    ed_redfb_SelfSort->setText(s.selfSort);
    PN_RedFB_Color1->setColor(tcolor(host_.settings().RedColor1));
    PN_RedFB_Color2->setColor(tcolor(host_.settings().RedColor2));
    // The order restored from the settings shows its own controls (the custom edit, the
    // scheme box) as a user's choice would.
    showOrderControls(orderType());
}

void RedDistributionTab::Reload()
{
    if (host_.startingUp())
        ApplySettings();
    filler_->refresh();
    // The order is built here only if refresh left the fill pending. Had the grid been filled at
    // once, FillRedGrid would have built the order already, and a second build would repeat its
    // notices. Dropping the pending fill keeps the first showing from reporting the same failure
    // again.
    if (host_.startingUp() && filler_->stale() && !buildColumnOrder(gridOptions()))
        filler_->drop();
}

bool RedDistributionTab::gridStale() const
{
    return filler_->stale();
}

bool RedDistributionTab::buildColumnOrder(const RedGridOptions& options)
{
    const RedOrderOutcome built = BuildRedColumnOrder(options.orderType, host_.drawTables(), options, RedColumnOrder);
    // Problems are shown before success is tested, so an order that was built can still come with
    // notices.
    for (const RedOrderProblem& p : built.problems) {
        showNotice(p.notice);
        if (!p.status.isEmpty())
            host_.setStatus(p.status);
    }
    if (built)
        return true;
    // The grid stays disabled until a later FillRedGrid succeeds. For a custom order the edit is
    // enabled, so that the user can correct the list.
    RedGrid->setEnabled(false);
    if (options.orderType == RedOrderCustom)
        ed_redfb_SelfSort->setEnabled(true);
    return false;
}

void RedDistributionTab::FillRedGrid()
{
    // One set of options serves both the order and the fill, so the two cannot disagree about
    // zones or order type.
    const RedGridOptions options = gridOptions();
    // The order first: its messages are answered before the hourglass comes up.
    if (!buildColumnOrder(options))
        return;
    BusyGuard wait;
    FillRedGridInOrder(RedGridModel, host_.drawTables(), options, RedColumnOrder);
    FitColumnsToText(RedGridModel, *RedGrid, 1, 33);
    RedGrid->setEnabled(true);
    // The row for picking reds is the fifth from the end, so the bottom is where the user works.
    RedGrid->scrollToBottom();
}

void RedDistributionTab::CB_FB_RedChange()
{
    if (host_.startingUp())
        return;
    // Saves the item index, not the zone count: choosing 5 zones stores 3.
    host_.settings().fbRed = CB_FB_Red->currentIndex();
    FillRedGrid();
}

void RedDistributionTab::ed_redfb_SelfSortKeyPress()
{
    if (host_.startingUp())
        return;
    // An emptied edit is saved as well, but it does not start a fill, and the grid keeps its
    // present columns.
    host_.settings().selfSort = ed_redfb_SelfSort->text();
    if (!ed_redfb_SelfSort->text().trimmed().isEmpty())
        FillRedGrid();
}

void RedDistributionTab::setZoneSchemeNames(const QStringList& names, int selected)
{
    // Refilling the box loses its selection, so the saved scheme has to be chosen again below.
    // setCurrentIndex does not emit activated, so this causes no refill.
    CB_redfb_Selfarea->clear();
    CB_redfb_Selfarea->addItems(names);
    // The box's own flag (shown while the columns follow a zone scheme), not whether the sheet is
    // in sight: a list refreshed behind another tab still shows the scheme the columns follow.
    if (!CB_redfb_Selfarea->isHidden() && selected >= 0 && selected < CB_redfb_Selfarea->count())
        CB_redfb_Selfarea->setCurrentIndex(selected);
}

// The edit belongs to the custom order and the box to the scheme order, so at most one of them
// shows. The zone count is locked under a scheme, which brings its own zones. A saved scheme index
// outside the list leaves the box's selection alone.
void RedDistributionTab::showOrderControls(int index)
{
    const bool custom = index == RedOrderCustom;
    ed_redfb_SelfSort->setVisible(custom);
    ed_redfb_SelfSort->setEnabled(custom);
    const bool scheme = index == RedOrderScheme;
    CB_redfb_Selfarea->setVisible(scheme);
    CB_redfb_Selfarea->setEnabled(scheme);
    CB_FB_Red->setEnabled(!scheme);
    if (scheme && host_.settings().RedSchemeIndex >= 0 && host_.settings().RedSchemeIndex < CB_redfb_Selfarea->count())
        CB_redfb_Selfarea->setCurrentIndex(host_.settings().RedSchemeIndex);
}

void RedDistributionTab::RadioG_1Click()
{
    if (host_.startingUp())
        return;
    const int index = orderType();
    host_.settings().redOrder = index;
    showOrderControls(index);
    // 自定 with nothing typed yet waits for the list (its Enter fills the grid).
    if (index == RedOrderCustom && ed_redfb_SelfSort->text().trimmed().isEmpty()) {
        ed_redfb_SelfSort->setFocus();
        return;
    }
    FillRedGrid();
}

void RedDistributionTab::CB_redfb_SelfareaChange()
{
    if (host_.startingUp())
        return;
    // Must precede the fill, because gridOptions looks the scheme up by the index in the settings
    // and not by the box.
    host_.settings().RedSchemeIndex = CB_redfb_Selfarea->currentIndex();
    host_.settings().RedSchemeIndex = host_.settings().RedSchemeIndex;
    FillRedGrid();
}

void RedDistributionTab::CK_DisAppearClick()
{
    if (host_.startingUp())
        return;
    // The tick is not stored in the settings; gridOptions reads it from the box during the fill.
    FillRedGrid();
}

void RedDistributionTab::pickColour(bool first)
{
    if (host_.startingUp())
        return;
    ColorPanel* panel = first ? PN_RedFB_Color1 : PN_RedFB_Color2;
    // A false answer leaves both the settings and the grid unchanged.
    if (!panel->askColor())
        return;
    (first ? host_.settings().RedColor1 : host_.settings().RedColor2) = toTColor(panel->color());
    FillRedGrid();
}

void RedDistributionTab::PN_RedFB_Color1Click() { pickColour(true); }

void RedDistributionTab::PN_RedFB_Color2Click() { pickColour(false); }

void RedDistributionTab::RedGridCellClick(int row, int col)
{
    // Only the fifth row from the end takes picks: with 100 rows that is row 95. The test for row
    // 1 or more keeps the top row out when the grid has just five rows.
    if (col < 1 || col > 33 || col >= RedGridModel.colCount() || row < 1 || row != RedGridModel.rowCount() - 5)
        return;
    // Before an order has been built the element is 0, which the range test turns away.
    const int n = RedColumnOrder[static_cast<size_t>(col)];
    if (n < 1 || n > 33)
        return;
    const bool picked = RedGridModel.cellBackground(row, col) == kPicked;
    ::MarkRedBall(RedGridModel, RedColumnOrder, !picked, n, row);
    // The mark above changes only the cells. The host must be told too, since gridOptions asks it
    // for the picks and the next fill would otherwise draw the old state.
    host_.pickRed(n, !picked);
}

void RedDistributionTab::RedGridDblClick()
{
    // The red shown in the current column (1..33) opens its omission history.
    const int col = RedGrid->currentCol();
    // Any row will do here, unlike for a pick; only the column decides which red is meant.
    if (col < 1 || col > 33 || col >= static_cast<int>(RedColumnOrder.size()))
        return;
    const int n = RedColumnOrder[static_cast<size_t>(col)];
    if (n >= 1 && n <= 33)
        host_.showOmissionDetail(true, n);
}

// Any nonzero selected marks the ball and 0 clears it. The leading :: in the call is required, as
// this member hides the free function of the same name.
void RedDistributionTab::MarkRedBall(int selected, int number, int row)
{
    ::MarkRedBall(RedGridModel, RedColumnOrder, selected != 0, number, row);
}
