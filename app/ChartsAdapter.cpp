#include "app/ChartsAdapter.h"

#include "charts/BlueChartPages.h"
#include "charts/ChartKinds.h"
#include "charts/TrendTab.h"
#include "draws/BlueBallTab.h"
#include "draws/TabWidgets.h"
#include "platform/AppError.h"

#include <QAction>
#include <QEvent>
#include <QMenu>
#include <QVBoxLayout>
#include <cmath>

namespace {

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

}   // namespace

ChartsAdapter::ChartsAdapter(MainShell& shell, QWidget* trendSheet, QMenu* analysisMenu, QObject* parent)
    : QObject(parent), ShellForward<ChartsHost>(shell)
{
    auto* lay = new QVBoxLayout(trendSheet);
    lay->setContentsMargins(0, 0, 0, 0);
    // Like the other tab sheets, the trend tab is made and drawn when it is in sight (at once when
    // it is, else the next time it is shown).
    m_trendFill = new FillWhenShown(trendSheet, [this, trendSheet, lay] {
        if (!m_trend) {
            m_trend = new TrendTab(*this, trendSheet);
            lay->addWidget(m_trend);
            fitTrend();
        }
        m_trend->DrawLineCharts();
    });
    mainWindow()->installEventFilter(this);
    buildOpeners(analysisMenu);
}

void ChartsAdapter::attachBlueTab(BlueBallTab& blueTab)
{
    // The chart pages themselves are made the first time the tab is in sight.
    BlueBallTab* tab = &blueTab;
    m_blueFill = new FillWhenShown(tab, [this, tab] {
        if (!m_blue)
            m_blue = new BlueChartPages(*this, *tab);
        m_blue->CB_BlueStartChange();
    });
    connect(tab, &BlueBallTab::rangeChanged, this, [this] { CB_BlueStartChange(); });
    m_blueFill->refresh();
}

void ChartsAdapter::buildOpeners(QMenu* menu)
{
    auto addOpener = [this](QMenu* m, int kind) {
        const ChartKindDef* def = ChartKindOf(kind);
        QAction* a = m->addAction(QString::fromUtf8(def->menuCaption));
        a->setObjectName(QString::fromLatin1(def->menuName));
        connect(a, &QAction::triggered, this, [this, kind] { guarded([this, kind] { openDetailChart(kind); }); });
    };
    menu->addSeparator();
    for (const ChartMenu& m : kChartMenus) {
        QMenu* sub = menu->addMenu(QString::fromUtf8(m.caption));
        sub->setObjectName(QString::fromLatin1(m.name));
        for (int kind : m.kinds) {
            if (kind == 0)
                sub->addSeparator();
            else
                addOpener(sub, kind);
        }
    }
    addOpener(menu, 42);
}

// FormResize: the upper trend chart takes two thirds of the window height less 120.
void ChartsAdapter::fitTrend()
{
    if (m_trend)
        m_trend->setTopHeight(static_cast<int>(std::nearbyint((mainWindow()->height() - 120) * 2.0 / 3.0)));
}

bool ChartsAdapter::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == mainWindow() && e->type() == QEvent::Resize) {
        fitTrend();
    }
    return false;
}

void ChartsAdapter::DrawLineCharts() { m_trendFill->refresh(); }

void ChartsAdapter::CB_BlueStartChange()
{
    if (m_blueFill)   // else 捕蓝特区 is not made yet: its pages count when it is
        m_blueFill->refresh();
}

TshowDetailFrm* ChartsAdapter::openDetailChart(int kind)
{
    TshowDetailFrm* w = OpenDetailChart(drawTables(), kind, mainWindow());
    if (w)
        m_detailChart = w;
    return w;
}

TDetailIntegerFrm* ChartsAdapter::showOmissionDetail(bool red, int number)
{
    TDetailIntegerFrm* w = ShowOmissionDetail(drawTables(), red, number, appDir() + QStringLiteral("DrenloSet.ini"), mainWindow(),
                                              [this](const QString& t) { setStatus(t); });
    if (w)
        m_integerDetail = w;
    return w;
}
