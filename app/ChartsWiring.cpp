/*
 * Puts the charts into the main window: the trend tab, the blue-ball chart pages and the menu
 * items that open detail charts. ComposeCharts makes one MainChartsHost, a child of the window,
 * which answers the charts' questions from TMainFrm and keeps the pointers to the tab and pages.
 * FillWhenShown callbacks make both on first sight and redraw them later, when the window's
 * DrawLineCharts and CB_BlueStartChange hooks ask for it. The blue pages attach to draws().blue(),
 * so that tab must exist before ComposeCharts runs.
 */
#include "app/ChartsWiring.h"

#include "app/DrawsAdapter.h"
#include "app/MainFrm.h"
#include "charts/BlueChartPages.h"
#include "charts/ChartKinds.h"
#include "charts/ChartsHost.h"
#include "charts/DetailChartFrm.h"
#include "charts/DetailIntegerFrm.h"
#include "charts/TrendTab.h"
#include "draws/BlueBallTab.h"
#include "draws/TabWidgets.h"
#include "platform/AppError.h"

#include <QEvent>
#include <QMenu>
#include <QVBoxLayout>
#include <cmath>

namespace {

// The main window as seen by the charts folder; also keeps the composed tab.
class MainChartsHost : public QObject, public ChartsHost {
public:
    explicit MainChartsHost(TMainFrm& main) : QObject(&main), main_(main)
    {
        // BlueChartPagesOf and TrendTabOf find the host by this exact name among the window's
        // direct children; if the names differ, both return null.
        setObjectName(QStringLiteral("MainChartsHost"));
    }
    const DrawTables& drawTables() const override { return main_.Draws; }
    bool startingUp() const override { return main_.StartingUp == 1; }
    void setStatus(const QString& text) override { main_.SetStatusText(text); }
    QWidget* mainWindow() const override { return &main_; }
    QString appDir() const override { return main_.AppDir; }

    // Both stay null until their tab is first in sight; the fill callbacks set them once and reuse
    // the same objects afterwards.
    TrendTab* trend = nullptr;
    BlueChartPages* blue = nullptr;

    // FormResize: the upper trend chart takes two thirds of the window height less 120.
    void fitTrend()
    {
        // A window 800 high gives 680 * 2 / 3 = 453.33, rounded to 453. Resizes before the tab is
        // made do nothing, so ComposeCharts calls this again right after making it.
        if (trend)
            trend->setTopHeight(static_cast<int>(std::nearbyint((main_.height() - 120) * 2.0 / 3.0)));
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (watched == &main_ && e->type() == QEvent::Resize) {
            fitTrend();
            if (blue)
                blue->setPanelHeights(main_.height() - 200);
        }
        // False lets the window handle its own resize as well.
        return false;
    }

private:
    TMainFrm& main_;
};

// The analysis menu's sub-menus of the chart openers, in menu order (0: a separator).
struct ChartMenu {
    const char* name;
    const char* caption;
    std::initializer_list<int> kinds;
};
// clang-format off
const ChartMenu kChartMenus[] = {
    {"Menu_AnalysisSum",          "和值分析", {1, 11, 0, 12, 13, 0, 14, 15}},
    {"Menu_AnalysisOddEven",      "奇偶分析", {3, 4, 5}},
    {"Menu_AnalysisBigSmalArea",  "区间分析", {6, 7}},
    {"Menu_AnalysisEnd",          "尾数分析", {2, 19, 33}},
    {"Menu_AnalysisCoolHot",      "遗漏分析", {23, 24}},
    {"Menu_AnalysisLink",         "连号分析", {8, 9, 10}},
    {"Menu_AnalysisDistance",     "分布分析", {28, 29, 43, 16, 17}},
    {"Menu_AnalysisPrime",        "质数分析", {21, 22}},
    {"Menu_AnalysisAC",           "AC值分析", {26, 25}},
    {"Menu_AnalysisYS",           "余数分析", {34, 27, 35, 36, 20, 37, 38, 39, 40, 41}},
    {"Menu_AnalysisRelation",     "关联分析", {18, 32, 30, 31}},
};
// clang-format on

void addOpener(TMainFrm& main, QMenu* menu, int kind)
{
    const ChartKindDef* def = ChartKindOf(kind);
    QAction* a = menu->addAction(QString::fromUtf8(def->menuCaption));
    a->setObjectName(QString::fromLatin1(def->menuName));
    // The kind is captured by value because the menu loop moves on, while the draw tables are read
    // at the click, so a chart opened after a reload uses the new draws.
    QObject::connect(a, &QAction::triggered, &main, [&main, kind] {
        guarded([&main, kind] { OpenDetailChart(main.Draws, kind, &main); });
    });
}

} // namespace

void ComposeCharts(TMainFrm& main)
{
    auto* host = new MainChartsHost(main);
    auto* lay = new QVBoxLayout(main.TabS_Main[4]);
    lay->setContentsMargins(0, 0, 0, 0);
    // Like the other tab sheets, the trend tab is made and drawn when it is in sight (at once when
    // it is, else the next time it is shown).
    auto* trendFill = new FillWhenShown(main.TabS_Main[4], [host, lay, &main] {
        if (!host->trend) {
            host->trend = new TrendTab(*host, main.TabS_Main[4]);
            lay->addWidget(host->trend);
            host->fitTrend();
        }
        host->trend->DrawLineCharts();
    });
    main.DrawLineCharts = [trendFill] { trendFill->refresh(); };
    if (BlueBallTab* blueTab = main.draws().blue()) {
        // The chart pages themselves are made the first time the tab is in sight.
        auto* blueFill = new FillWhenShown(blueTab, [host, &main, blueTab] {
            if (!host->blue) {
                host->blue = new BlueChartPages(*host, *blueTab);
                // Earlier resizes skipped the pages that did not exist yet, so their first height
                // is set here: 700 for a window 900 high.
                host->blue->setPanelHeights(main.height() - 200);
            }
            host->blue->CB_BlueStartChange();
        });
        main.CB_BlueStartChange = [blueFill] { blueFill->refresh(); };
    }
    main.installEventFilter(host);

    // Without an analysis menu only the openers are left out; the tabs, hooks and resize filter
    // are already in place.
    if (!main.Menu_Analysis)
        return;
    main.Menu_Analysis->addSeparator();
    for (const ChartMenu& m : kChartMenus) {
        QMenu* sub = main.Menu_Analysis->addMenu(QString::fromUtf8(m.caption));
        sub->setObjectName(QString::fromLatin1(m.name));
        for (int kind : m.kinds) {
            if (kind == 0)
                sub->addSeparator();
            else
                addOpener(main, sub, kind);
        }
    }
    // Kind 42 sits directly in the analysis menu, below the sub-menus; with the 42 kinds listed in
    // kChartMenus that makes 43 openers.
    addOpener(main, main.Menu_Analysis, 42);
}

BlueChartPages* BlueChartPagesOf(TMainFrm& main)
{
    // The result is null before ComposeCharts, and also after it until the blue tab has first been
    // in sight.
    auto* host = main.findChild<MainChartsHost*>(QStringLiteral("MainChartsHost"), Qt::FindDirectChildrenOnly);
    return host ? host->blue : nullptr;
}

TrendTab* TrendTabOf(TMainFrm& main)
{
    auto* host = main.findChild<MainChartsHost*>(QStringLiteral("MainChartsHost"), Qt::FindDirectChildrenOnly);
    return host ? host->trend : nullptr;
}
