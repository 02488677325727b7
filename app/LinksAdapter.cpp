/*
 * Provides the number-link tab, the next-issue statistics opened from the drawn balls and menus,
 * and the automatic analysis and selection windows. The link tab is made when its sheet is first
 * shown, so methods that touch it must allow for it being null; the menu items and ball clicks
 * work from construction on. A reload reaches the tab through m_fill, and the statistics windows
 * opened for single balls are collected so that they can be closed together. Host calls read the
 * shell, write picks to the pads or leave as signals.
 */
#include "app/LinksAdapter.h"

#include "app/LazySheet.h"
#include "bets/PadsPanel.h"
#include "draws/TabWidgets.h"
#include "filter/SchemeStore.h"
#include "links/AutoSelectFrm.h"
#include "links/LinkTab.h"
#include "platform/AppError.h"
#include "platform/WindowPlace.h"

#include <QAction>
#include <QEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QVBoxLayout>

LinksAdapter::LinksAdapter(MainShell& shell, QWidget* linkSheet, const std::array<QLabel*, 8>& balls,
                           const std::array<QAction*, 8>& ballItems, QMenu* nextTermMenu, QMenu* systemMenu,
                           const NumberListSource& numberLists, QObject* parent)
    : QObject(parent), ShellForward<LinksHost>(shell), m_numberLists(numberLists), m_balls(balls)
{
    // No pointer is kept: LazySheet makes itself a child of the sheet and is freed with it.
    new LazySheet(linkSheet, [this, linkSheet] { buildLinkTab(linkSheet); });
    buildNextTermItems(ballItems, nextTermMenu);

    // 号码组自动分析: at most one window; closing it frees it.
    auto* n59 = new QAction(QStringLiteral("号码组自动分析"), systemMenu);
    n59->setObjectName(QStringLiteral("N59"));
    // value(0) gives null for an empty menu, where actions().first() would not be allowed;
    // insertAction then appends the item.
    systemMenu->insertAction(systemMenu->actions().value(0), n59);
    connect(n59, &QAction::triggered, this, [this] { guarded([this] { openAutoAnalysis(); }); });

    QAction* autoSelect = nextTermMenu->addAction(QStringLiteral("智能选号"));
    autoSelect->setObjectName(QStringLiteral("Menu_NextTermAutoSelect"));
    connect(autoSelect, &QAction::triggered, this, &LinksAdapter::openAutoSelect);
}

void LinksAdapter::buildLinkTab(QWidget* sheet)
{
    // Tab 号码关联: the search bar and ESG_Link. The reload's InitLinkGrid and search run when
    // the tab is in sight: a reload while it is not waits until the tab is next shown.
    m_linkTab = new TLinkTab(*this, sheet);
    m_linkTab->setObjectName(QStringLiteral("LinkTab"));
    auto* lay = new QVBoxLayout(sheet);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->addWidget(m_linkTab);
    // The order matters to the last step: the names are loaded and the grid is set up before the
    // search runs. The steps are stored here and run on refresh(), so each run reads the
    // expression names anew.
    m_fill = new FillWhenShown(m_linkTab, [this] {
        m_linkTab->LoadExpressionNames(expressionNames());
        m_linkTab->InitLinkGrid();
        m_linkTab->CB_LinkBall1Click();
    });
    m_fill->refresh();   // the draws loaded so far
}

void LinksAdapter::buildNextTermItems(const std::array<QAction*, 8>& ballItems, QMenu* nextTermMenu)
{
    const QString hint = QStringLiteral("点击开奖号码可以查看出现该号码时下期各号码的出现概率");
    // Index 0 of both arrays is unused; positions 1 to 7 are the balls of a draw. A ball label and
    // its menu item with the same j open the same statistics. Labels have no click signal, so
    // their clicks arrive through eventFilter().
    for (int j = 1; j <= 7; ++j) {
        QLabel* ball = m_balls[size_t(j)];
        ball->setToolTip(hint);
        ball->setCursor(Qt::PointingHandCursor);
        ball->installEventFilter(this);
        QAction* item = ballItems[size_t(j)];
        item->setEnabled(true);
        connect(item, &QAction::triggered, this, [this, j] { guarded([this, j] { openNextTermStat(j); }); });
    }
    QMenu* integrate = nextTermMenu->addMenu(QStringLiteral("综合"));
    integrate->setObjectName(QStringLiteral("Menu_Integrate"));
    for (int n : {5, 10, 20, 30, 40, 50, 100}) {
        QAction* a = integrate->addAction(QStringLiteral("近%1期").arg(n));
        // For n = 5 the caption is 近5期 and the object name Menu_NextTerm5. The item for 40 departs
        // from the pattern, so a lookup by name has to use Menu_NexTerm40 exactly.
        a->setObjectName(n == 40 ? QStringLiteral("Menu_NexTerm40") : QStringLiteral("Menu_NextTerm%1").arg(n));
        connect(a, &QAction::triggered, this, [this, n] { guarded([this, n] { ShowNextTermLastN(*this, n); }); });
    }
    connect(integrate->addAction(QStringLiteral("全年")), &QAction::triggered, this,
            [this] { guarded([this] { Menu_NextTermYearClick(*this); }); });
    // constLast() is the item added just above, so the name must be set before another item is
    // added.
    integrate->actions().constLast()->setObjectName(QStringLiteral("Menu_NextTermYear"));
    connect(integrate->addAction(QStringLiteral("全部")), &QAction::triggered, this,
            [this] { guarded([this] { Menu_NextTermAllClick(*this); }); });
    integrate->actions().constLast()->setObjectName(QStringLiteral("Menu_NextTermAll"));
}

bool LinksAdapter::eventFilter(QObject* watched, QEvent* e)
{
    // The event type is tested first because the cast to QMouseEvent is valid only for mouse
    // events.
    if (e->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
        for (int j = 1; j <= 7; ++j)
            if (watched == m_balls[size_t(j)]) {
                guarded([this, j] { openNextTermStat(j); });
                // Returning true ends the handling of the press, so the label itself does not get
                // it. Other buttons and other widgets fall through to the base class.
                return true;
            }
    }
    return QObject::eventFilter(watched, e);
}

void LinksAdapter::openNextTermStat(int k)
{
    // Null means no window was opened. Only real windows enter m_nextTerms, the list
    // closeNextTermWindows() works through.
    if (TNextTermFrm* w = ShowNextTermStat(*this, k))
        m_nextTerms.emplace_back(w);
}

void LinksAdapter::openAutoSelect()
{
    guarded([this] { Btn_autoSelectNoClick(*this); });
}

void LinksAdapter::openAutoAnalysis()
{
    // The window is centred only when it is made. A second request shows the existing window where
    // the user left it and raises it above the others.
    if (!m_autoAnalysis) {
        m_autoAnalysis = new TautoAnalysisFrm(*this, mainWindow());
        CentreOnOwner(m_autoAnalysis, mainWindow());
    }
    m_autoAnalysis->show();
    m_autoAnalysis->raise();
}

void LinksAdapter::CB_LinkBall1Click()
{
    if (m_fill)   // else the tab is not made yet: it searches when it is
        m_fill->refresh();
}

// An open 智能统计 window counts on the draws it was opened on: a reload closes it.
void LinksAdapter::closeNextTermWindows() { CloseNextTermWindows(m_nextTerms); }

void LinksAdapter::expressionsChanged()
{
    // Nothing is lost when the tab does not exist yet: the first fill loads the names current at
    // that time.
    if (m_linkTab)
        m_linkTab->LoadExpressionNames(expressionNames());
}

// ---- LinksHost -------------------------------------------------------------------------------

std::array<int, 8> LinksAdapter::shownDraw() const { return shell_.shownDraw(); }
int LinksAdapter::shownTerm() const { return shell_.shownTerm(); }
int LinksAdapter::selectedTermIndex() const { return shell_.selectedTermIndex(); }
QStringList LinksAdapter::expressionNames() const { return shell_.schemes().ExpressionNames; }
QStringList LinksAdapter::expressions() const { return shell_.schemes().Expressions; }
// The parts are joined without a separator, so appDir() has to end in one.
QString LinksAdapter::settingsPath() const { return appDir() + QStringLiteral("DrenloSet.ini"); }
void LinksAdapter::showHtml(const QString& caption, const QString& html) { emit reportRequested(caption, html); }
bool LinksAdapter::redPicked(int n) const { return shell_.pads().Selection.redPicked(n); }
bool LinksAdapter::bluePicked(int b) const { return shell_.pads().Selection.bluePicked(b); }

void LinksAdapter::setRedPicks(const std::array<bool, 34>& picked)
{
    // Entries 1 to 33 are used and index 0 is ignored. False entries are passed on as well, so the
    // array stands for the complete red selection, not for additions to it.
    TPadsPanel& pads = shell_.pads();
    for (int n = 1; n <= 33; ++n)
        pads.SetRed(n, picked[size_t(n)]);
    pads.UpdateSelectionInfo();
}

// The manager windows are not opened here; the receiver of the signal does that.
void LinksAdapter::openExpressionManager() { emit expressionManagerRequested(); }
const NumberListSource& LinksAdapter::numberLists() const { return m_numberLists; }

void LinksAdapter::setBluePicks(const std::array<bool, 17>& picked)
{
    // The blue counterpart of setRedPicks(): entries 1 to 16 count, index 0 is ignored, and the
    // info is updated once after all 16 balls are set.
    TPadsPanel& pads = shell_.pads();
    for (int b = 1; b <= 16; ++b)
        pads.SetBlue(b, picked[size_t(b)]);
    pads.UpdateSelectionInfo();
}
