#include "app/DrawsAdapter.h"

#include "app/LazySheet.h"
#include "bets/PadsPanel.h"
#include "draws/BlueBallTab.h"
#include "draws/CompanionTab.h"
#include "draws/DailyImport.h"
#include "draws/InOutFrm.h"
#include "draws/InsertModifyFrm.h"
#include "draws/ProbabilityTab.h"
#include "draws/RedDistributionTab.h"
#include "draws/TabWidgets.h"
#include "draws/WebFrm.h"
#include "filter/SchemeStore.h"
#include "platform/AppError.h"
#include "platform/BusyGuard.h"

#include <QAction>
#include <QApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QStatusBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

void fillSheet(QWidget* sheet, QWidget* content)
{
    auto* lay = new QVBoxLayout(sheet);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->addWidget(content);
}

}   // namespace

DrawsAdapter::DrawsAdapter(MainShell& shell, QWidget* redSheet, QWidget* rateSheet, QWidget* followSheet,
                           QWidget* blueSheet, QWidget* ballButtons, QMenu* ballsMenu, QMenu* helpMenu,
                           QStatusBar* statusBar, QTimer* timer2, QObject* parent)
    : QObject(parent), ShellForward<DrawsHost>(shell)
{
    buildTabs(redSheet, rateSheet, followSheet, blueSheet);
    buildHistoryCommands(ballButtons, ballsMenu, helpMenu, statusBar, timer2);
}

void DrawsAdapter::buildTabs(QWidget* redSheet, QWidget* rateSheet, QWidget* followSheet, QWidget* blueSheet)
{
    m_redSheet = new LazySheet(redSheet, [this, redSheet] { buildRed(redSheet); });
    new LazySheet(rateSheet, [this, rateSheet] { buildRate(rateSheet); });
    m_followSheet = new LazySheet(followSheet, [this, followSheet] { buildFollow(followSheet); });
    new LazySheet(blueSheet, [this, blueSheet] { buildBlue(blueSheet); });
    if (QWidget* main = shell_.mainWindow())
        main->installEventFilter(this);
}

// Each tab made later takes what start-up and the reload sequence would have given it: its
// settings, the user's schemes, the issue list in its range boxes and its range, then its counts
// when in sight.
void DrawsAdapter::buildRed(QWidget* sheet)
{
    m_red = new RedDistributionTab(*this, sheet);
    fillSheet(sheet, m_red);
    zoneSchemesChanged();
    m_red->ApplySettings();
    m_red->Reload();
}

void DrawsAdapter::buildRate(QWidget* sheet)
{
    m_rate = new ProbabilityTab(*this, sheet);
    fillSheet(sheet, m_rate);
    m_rateFill = new FillWhenShown(m_rate, [rate = m_rate] { rate->CB_glStarTermChange(); });
    m_rate->setIssueModel(shell_.issueModel());
    resetRateRange();
}

void DrawsAdapter::buildFollow(QWidget* sheet)
{
    m_follow = new CompanionTab(*this, sheet);
    fillSheet(sheet, m_follow);
    m_followFill = new FillWhenShown(m_follow, [follow = m_follow] { follow->CB_FollowStartChange(); });
    m_follow->setIssueModel(shell_.issueModel());
    resetFollowRange();
}

void DrawsAdapter::buildBlue(QWidget* sheet)
{
    m_blue = new BlueBallTab(*this, sheet);
    fillSheet(sheet, m_blue);
    m_blue->ApplySettings();
    m_blue->Reload();
    m_blue->setIssueModel(shell_.issueModel());
    resetBlueRange();
    emit blueTabMade(m_blue);
}

void DrawsAdapter::buildHistoryCommands(QWidget* ballButtons, QMenu* ballsMenu, QMenu* helpMenu, QStatusBar* statusBar,
                                        QTimer* timer2)
{
    m_daily = new TDailyImport(*this, *timer2, this);
    // Closing the window abandons a fetch still waiting.
    connect(qApp, &QCoreApplication::aboutToQuit, m_daily, &TDailyImport::abandon);
    PN_Web = new QLabel(QStringLiteral("正在读取开奖号码..."), statusBar);
    PN_Web->setObjectName(QStringLiteral("PN_Web"));
    statusBar->addPermanentWidget(PN_Web);
    PN_Web->hide();

    auto* grid = new QGridLayout(ballButtons);
    grid->setContentsMargins(0, 2, 0, 0);
    grid->setSpacing(2);
    auto make = [&](const QString& caption, const QString& hint, int row, int column) {
        auto* b = new QToolButton(ballButtons);
        b->setText(caption);
        b->setToolTip(hint);
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        grid->addWidget(b, row, column);
        return b;
    };
    Btn_Insert = make(QStringLiteral("添加"), QStringLiteral("添加开奖号码"), 0, 0);
    Btn_Insert->setObjectName(QStringLiteral("Btn_Insert"));
    Btn_Re = make(QStringLiteral("修改"), QStringLiteral("修改选定期开奖号码"), 0, 1);
    Btn_Re->setObjectName(QStringLiteral("Btn_Re"));
    Btn_Del = make(QStringLiteral("删除"), QStringLiteral("删除选定期"), 1, 0);
    Btn_Del->setObjectName(QStringLiteral("Btn_Del"));
    Btn_OnLine = make(QStringLiteral("在线"), QStringLiteral("在线更新开奖号码"), 1, 1);
    Btn_OnLine->setObjectName(QStringLiteral("Btn_OnLine"));
    BitBtn1 = make(QStringLiteral("导入"), QStringLiteral("导入开奖号码"), 2, 0);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn2 = make(QStringLiteral("导出"), QStringLiteral("导出开奖号码"), 2, 1);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));

    QMenu* m = ballsMenu;
    Menu_BallsInsert = m->addAction(QStringLiteral("添加"));
    Menu_BallsInsert->setObjectName(QStringLiteral("Menu_BallsInsert"));
    Menu_BallsModify = m->addAction(QStringLiteral("修改"));
    Menu_BallsModify->setObjectName(QStringLiteral("Menu_BallsModify"));
    Menu_BallsDelete = m->addAction(QStringLiteral("删除"));
    Menu_BallsDelete->setObjectName(QStringLiteral("Menu_BallsDelete"));
    m->addSeparator();
    Menu_BallsImport = m->addAction(QStringLiteral("导入"));
    Menu_BallsExport = m->addAction(QStringLiteral("导出"));
    Menu_BallsExport->setObjectName(QStringLiteral("Menu_BallsExport"));
    m->addSeparator();
    Menu_BallsOnline = m->addAction(QStringLiteral("在线更新"));
    helpMenu->addSeparator();
    Menu_SoftUpdate = helpMenu->addAction(QStringLiteral("软件升级"));
    Menu_SoftUpdate->setObjectName(QStringLiteral("Menu_SoftUpdate"));
    Menu_GuestBook = helpMenu->addAction(QStringLiteral("问题反馈"));
    Menu_GuestBook->setObjectName(QStringLiteral("Menu_GuestBook"));

    // Each command from its button and its menu item, inside the error catcher; the draw
    // commands wait while long list work runs (the tables must not change under it).
    auto bind = [this](QToolButton* button, QAction* item, std::function<void()> run, bool changesDraws) {
        auto handler = [this, run, changesDraws] {
            if (changesDraws && busyState().busy())
                return;
            guarded(run);
        };
        if (button)
            connect(button, &QToolButton::clicked, this, handler);
        connect(item, &QAction::triggered, this, handler);
    };
    bind(Btn_Insert, Menu_BallsInsert, [this] { OpenDrawEntryForNewIssue(*this); }, true);
    bind(Btn_Re, Menu_BallsModify, [this] { OpenDrawEntryForSelectedIssue(*this); }, true);
    bind(Btn_Del, Menu_BallsDelete, [this] { DeleteSelectedDraws(*this); }, true);
    bind(BitBtn1, Menu_BallsImport, [this] { OpenDrawImportWindow(*this); }, true);
    bind(BitBtn2, Menu_BallsExport, [this] { OpenDrawExportWindow(*this); }, false);
    bind(Btn_OnLine, Menu_BallsOnline, [this] { m_daily->Btn_OnLineClick(); }, true);
    bind(nullptr, Menu_SoftUpdate, [this] { m_daily->Menu_SoftUpdateClick(); }, false);
    bind(nullptr, Menu_GuestBook, [this] { m_daily->Menu_GuestBookClick(); }, false);
}

bool DrawsAdapter::eventFilter(QObject* watched, QEvent* e)
{
    // FormKeyDown: when the window itself has the keyboard focus, Ctrl+C / Ctrl+S act on ESG_Follow
    // (not while long work runs: the main window's tabs take no input then). A key a control passed
    // on to its parents reaches the window too; the control the window keeps as its focus decides,
    // not the application's focus, which is null for a moment after a dialog closed on a real
    // display (the window is not active again yet).
    if (watched == shell_.mainWindow() && e->type() == QEvent::KeyPress && !busyState().busy()) {
        QWidget* focus = shell_.mainWindow()->focusWidget();
        auto* k = static_cast<QKeyEvent*>(e);
        if ((focus == nullptr || focus == shell_.mainWindow() || !focus->isVisible()) && (k->modifiers() & Qt::ControlModifier)) {
            guarded([this] { m_followSheet->ensure(); });   // the grid as it stands, made if it is not yet
            if (m_follow)
                m_follow->ESG_FollowKeyDown(k->key(), k->modifiers());
        }
    }
    return false;
}

// ---- the reload sequence ---------------------------------------------------------------------

void DrawsAdapter::reloadGrids()
{
    // A saved column order of 红球分布 that may not build (a custom list, a zone scheme) is
    // checked at start, and its message shown then: the tab is made for it at once (making it
    // runs its reload step).
    const int order = shell_.settings().redOrder;
    if (m_red)
        m_red->Reload();
    else if (startingUp() && (order == RedOrderCustom || order == RedOrderScheme))
        m_redSheet->ensure();
    if (m_blue)
        m_blue->Reload();
    markPickRows();
}

void DrawsAdapter::markPickRows()
{
    // A grid still waiting to be shown takes the pads' selection when it is filled.
    const PadSelection& picked = shell_.pads().Selection;
    if (m_red && !m_red->gridStale()) {
        const int redRow = m_red->RedGridModel.rowCount() - 5;
        for (int n = 1; n <= 33; ++n)
            m_red->MarkRedBall(picked.red[size_t(n)] ? 1 : 0, n, redRow);
    }
    if (m_blue && !m_blue->gridStale()) {
        const int blueRow = m_blue->BlueGridModel.rowCount() - 5;
        for (int b = 1; b <= 16; ++b)
            m_blue->MarkBlueBall(picked.blue[size_t(b)] ? 1 : 0, b, blueRow);
    }
}

void DrawsAdapter::rangeToFirstIssue()
{
    if (m_rate)
        m_rate->rangeToFirstIssue();
    if (m_blue)
        m_blue->rangeToFirstIssue();
    if (m_follow)
        m_follow->rangeToFirstIssue();
}

void DrawsAdapter::resetFollowRange()
{
    if (!m_follow)
        return;
    m_follow->resetRange();
    m_followFill->refresh();
}

void DrawsAdapter::resetBlueRange()
{
    if (m_blue)
        m_blue->resetRange();
}

void DrawsAdapter::resetRateRange()
{
    if (!m_rate)
        return;
    m_rate->resetRange();
    m_rateFill->refresh();
}

void DrawsAdapter::zoneSchemesChanged()
{
    if (!m_red)
        return;   // the tab lists them when it is made
    QStringList names;
    const ComAreaFilterList& schemes = shell_.schemes().ComAreaFilters;
    for (size_t n = 1; n < schemes.size(); ++n)
        names << schemes[n].Name;
    m_red->setZoneSchemeNames(names, shell_.settings().RedSchemeIndex);
}

TwebFrm* DrawsAdapter::showReport(const QString& caption, const QString& html)
{
    m_report = OpenReportWindow(shell_.mainWindow(), caption, html);
    return m_report;
}

// ---- DrawsHost -------------------------------------------------------------------------------

MainSettings& DrawsAdapter::settings() { return shell_.settings(); }
DrawDatabase& DrawsAdapter::drawDatabase() { return shell_.drawDatabase(); }
QStringList DrawsAdapter::issues() const { return shell_.issues(); }
QStringList DrawsAdapter::selectedIssues() const { return shell_.selectedIssues(); }
QString DrawsAdapter::url(int index) const { return shell_.settings().Urls.at(static_cast<size_t>(index)); }
BusyState& DrawsAdapter::busyState() { return shell_.busyState(); }

std::optional<QStringList> DrawsAdapter::zoneSchemeZones(int index) const
{
    const ComAreaFilterList& list = shell_.schemes().ComAreaFilters;
    const size_t n = size_t(index) + 1;
    if (index < 0 || n >= list.size())
        return std::nullopt;
    const ComAreaFilter& z = list[n];
    QStringList zones;
    for (int k = 1; k <= std::min(z.AreaCount, 10); ++k)
        zones << z.AreaNos[size_t(k)];
    return zones;
}

bool DrawsAdapter::redPicked(int n) const { return shell_.pads().Selection.redPicked(n); }
bool DrawsAdapter::bluePicked(int b) const { return shell_.pads().Selection.bluePicked(b); }

void DrawsAdapter::pickRed(int n, bool selected)
{
    shell_.pads().SetRed(n, selected);
    shell_.pads().UpdateSelectionInfo();
}

void DrawsAdapter::pickBlue(int b, bool selected)
{
    shell_.pads().SetBlue(b, selected);
    shell_.pads().UpdateSelectionInfo();
}

void DrawsAdapter::showOmissionDetail(bool red, int number) { emit omissionDetailRequested(red, number); }

void DrawsAdapter::LoadBallsFromDB() { shell_.LoadBallsFromDB(); }

void DrawsAdapter::terminateProgram() { shell_.terminate(); }

void DrawsAdapter::endProgram()
{
    m_daily->abandon();
    shell_.endProgram();
}

void DrawsAdapter::showPageStrip(bool shown) { PN_Web->setVisible(shown); }
