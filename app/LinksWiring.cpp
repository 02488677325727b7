/*
 * Connects the next-issue statistics, the link tab and the auto-select and auto-analysis windows
 * to the main window. A host object answers the links code's questions from the main window's live
 * state and passes its picks, reports and status text back. ComposeLinks makes that object, hangs
 * menu items, ball clicks and the tab on it, and fills the main window's reload hooks. From then
 * on control comes in through a click, a menu item or a hook, and clicks and menu items run inside
 * guarded.
 */
#include "app/LinksWiring.h"

#include "app/DrawsAdapter.h"
#include "app/FilterAdapter.h"
#include "app/MainFrm.h"
#include "draws/TabWidgets.h"
#include "bets/PadsPanel.h"
#include "filter/FilterTab.h"
#include "links/AutoAnalysisFrm.h"
#include "links/AutoSelectFrm.h"
#include "links/LinkTab.h"
#include "links/LinksHost.h"
#include "links/NextTermFrm.h"
#include "platform/AppError.h"

#include <QAction>
#include <QEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QVBoxLayout>

namespace {

// Host, event filter and receiver of the menu connections in one object. It keeps no copy of the
// state: each getter reads the main window when called, so a reload needs no notice here.
class LinksShell : public QObject, public LinksHost {
public:
    explicit LinksShell(TMainFrm& main)
        : QObject(&main)
        , m_(main)
    {
    }

    const DrawTables& drawTables() const override { return m_.Draws; }
    QString appDir() const override { return m_.AppDir; }
    std::array<int, 8> shownDraw() const override { return m_.ShownDraw; }
    int shownTerm() const override { return m_.ShownTerm; }
    // -1 when there is no list; currentRow also gives -1 when no row is current.
    int selectedTermIndex() const override { return m_.TermList ? m_.TermList->currentRow() : -1; }
    QStringList expressionNames() const override { return m_.schemes().ExpressionNames; }
    QStringList expressions() const override { return m_.schemes().Expressions; }
    bool startingUp() const override { return m_.StartingUp == 1; }
    QWidget* mainWindow() override { return &m_; }
    void setStatus(const QString& text) override { m_.SetStatusText(text); }
    void showHtml(const QString& caption, const QString& html) override { m_.draws().showReport(caption, html); }
    bool redPicked(int n) const override { return m_.draws().redPicked(n); }
    bool bluePicked(int b) const override { return m_.draws().bluePicked(b); }
    void setRedPicks(const std::array<bool, 34>& picked) override
    {
        // The array is indexed by ball number, so slot 0 is unused. All 33 reds are written, and a
        // false entry clears an earlier pick.
        for (int n = 1; n <= 33; ++n)
            m_.Pads->SetRed(n, picked[static_cast<size_t>(n)]);
        // Called after the loop, so the info is worked out from the complete new selection.
        m_.Pads->UpdateSelectionInfo();
    }
    void setBluePicks(const std::array<bool, 17>& picked) override
    {
        for (int b = 1; b <= 16; ++b)
            m_.Pads->SetBlue(b, picked[static_cast<size_t>(b)]);
        m_.Pads->UpdateSelectionInfo();
    }

protected:
    // A click on a ball picture of the shown draw opens its statistics window.
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        // The event type is tested first, because the cast to QMouseEvent is valid only for mouse
        // events.
        if (e->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
            for (int j = 1; j <= 6; ++j)
                if (watched == m_.Rball[static_cast<size_t>(j)]) {
                    guarded([this, j] { ShowNextTermStat(*this, j); });
                    // True ends the event here; the label itself does not get the click.
                    return true;
                }
            if (watched == m_.BBall) {
                // Slot 7 stands for the blue ball, after reds 1 to 6.
                guarded([this] { ShowNextTermStat(*this, 7); });
                return true;
            }
        }
        return QObject::eventFilter(watched, e);
    }

private:
    TMainFrm& m_;
};

} // namespace

// The balls, menus, sheet 7 and the filter tab are used directly, so they must exist before this
// call.
void ComposeLinks(TMainFrm& main)
{
    // The main window is its parent and deletes it.
    auto* shell = new LinksShell(main);
    const QString hint = QStringLiteral("点击开奖号码可以查看出现该号码时下期各号码的出现概率");
    // One pass per slot: j = 3 pairs Rball[3] with Menu_NextTermRed[3], j = 7 pairs BBall with
    // Menu_NextTermBlue.
    for (int j = 1; j <= 7; ++j) {
        QLabel* ball = j <= 6 ? main.Rball[static_cast<size_t>(j)] : main.BBall;
        QAction* item = j <= 6 ? main.Menu_NextTermRed[static_cast<size_t>(j)] : main.Menu_NextTermBlue;
        ball->setToolTip(hint);
        ball->setCursor(Qt::PointingHandCursor);
        ball->installEventFilter(shell);
        item->setEnabled(true);
        // j is captured by value, as the loop variable is gone when the item is clicked.
        QObject::connect(item, &QAction::triggered, shell, [shell, j] { guarded([shell, j] { ShowNextTermStat(*shell, j); }); });
    }

    QMenu* integrate = main.Menu_NextTerm->addMenu(QStringLiteral("综合"));
    integrate->setObjectName(QStringLiteral("Menu_Integrate"));
    const int lastN[7] = {5, 10, 20, 30, 40, 50, 100};
    for (int n : lastN) {
        QAction* a = integrate->addAction(QStringLiteral("近%1期").arg(n));
        // With n = 20 the item reads 近20期 and passes 20 on.
        QObject::connect(a, &QAction::triggered, shell, [shell, n] { guarded([shell, n] { ShowNextTermLastN(*shell, n); }); });
    }
    QObject::connect(integrate->addAction(QStringLiteral("全年")), &QAction::triggered, shell,
                     [shell] { guarded([shell] { Menu_NextTermYearClick(*shell); }); });
    QObject::connect(integrate->addAction(QStringLiteral("全部")), &QAction::triggered, shell,
                     [shell] { guarded([shell] { Menu_NextTermAllClick(*shell); }); });

    // Tab 号码关联: the search bar and ESG_Link, refreshed by the reload chain.
    auto* linkTab = new TLinkTab(*shell, main.TabS_Main[7]);
    linkTab->setObjectName(QStringLiteral("LinkTab"));
    auto* linkLayout = new QVBoxLayout(main.TabS_Main[7]);
    linkLayout->setContentsMargins(0, 0, 0, 0);
    linkLayout->addWidget(linkTab);
    // The reload chain's InitLinkGrid and search run when the tab is in sight: a reload while it
    // is not waits until the tab is next shown.
    auto* fill = new FillWhenShown(linkTab, [linkTab, &main] {
        linkTab->LoadExpressionNames(main.schemes().ExpressionNames);
        linkTab->InitLinkGrid();
        linkTab->CB_LinkBall1Click();
    });
    // Does nothing, so the reload chain can still call this hook without building the grid twice.
    main.InitLinkGrid = [] {};   // part of the fill above
    main.CB_LinkBall1Click = [fill] { fill->refresh(); };
    // Reloads the names alone; the search is not run again.
    main.LinkExpressionsChanged = [linkTab, &main] { linkTab->LoadExpressionNames(main.schemes().ExpressionNames); };

    // 号码组自动分析: at most one window; closing it frees it.
    auto* n59 = new QAction(QStringLiteral("号码组自动分析"), main.Menu_System);
    n59->setObjectName(QStringLiteral("N59"));
    // value(0) is null for an empty menu, and insertAction then appends; otherwise the item goes
    // first.
    main.Menu_System->insertAction(main.Menu_System->actions().value(0), n59);
    // On the heap because the click handler outlives this function; freed when the shell is
    // destroyed. The QPointer turns null once the window is deleted, so the next click makes a new
    // one.
    auto* analysis = new QPointer<TautoAnalysisFrm>;
    QObject::connect(shell, &QObject::destroyed, [analysis] { delete analysis; });
    QObject::connect(n59, &QAction::triggered, shell, [shell, analysis] {
        guarded([shell, analysis] {
            if (!*analysis) {
                *analysis = new TautoAnalysisFrm(*shell, shell->mainWindow());
                // Centres a new window only; one still open stays where the user put it. A frame
                // centre of (500, 400) and a 300 by 200 window, whose own centre is (149, 99),
                // give a top left of (351, 301).
                if (QWidget* m = shell->mainWindow())
                    (*analysis)->move(m->frameGeometry().center() - (*analysis)->rect().center());
            }
            (*analysis)->show();
            (*analysis)->raise();
        });
    });

    // One handler serves both the menu item and the filter tab's button.
    auto openAuto = [shell] { guarded([shell] { TautoFrm::Open(*shell); }); };
    QAction* autoSelect = main.Menu_NextTerm->addAction(QStringLiteral("智能选号"));
    autoSelect->setObjectName(QStringLiteral("Menu_NextTermAutoSelect"));
    QObject::connect(autoSelect, &QAction::triggered, shell, openAuto);
    QObject::connect(main.filter().tab(), &FilterTab::autoSelectRequested, shell, openAuto);
}
