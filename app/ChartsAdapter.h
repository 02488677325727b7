#pragma once
// The charts subsystem in the main window; implements ChartsHost. Owns the trend tab 号码趋势
// (TabS_Main4, made and drawn when first in sight), the pages 蓝球图表 and 分析数据 of 捕蓝特区
// (made when first in sight), the 43 chart openers of 分析菜单 (each a detail chart window over a
// copy of the draw tables), and the detail windows it opens (the newest of each kind, as
// QPointers). Follows the main window's height (FormResize).
#include "app/MainShell.h"
#include "charts/ChartsHost.h"
#include "charts/DetailChartFrm.h"
#include "charts/DetailIntegerFrm.h"

#include <QObject>
#include <QPointer>

class BlueBallTab;
class BlueChartPages;
class FillWhenShown;
class QMenu;
class TrendTab;

class ChartsAdapter : public QObject, public ShellForward<ChartsHost> {
public:
    // trendSheet: TabS_Main4, which the trend tab fills; analysisMenu: 分析菜单(&A), whose items
    // the chart openers follow.
    ChartsAdapter(MainShell& shell, QWidget* trendSheet, QMenu* analysisMenu, QObject* parent);

    // 捕蓝特区 was made: the chart pages join its page control (made when it is first in sight)
    // and follow its issue range.
    void attachBlueTab(BlueBallTab& blueTab);

    TrendTab* trend() const { return m_trend; }                 // null until first in sight
    BlueChartPages* bluePages() const { return m_blue; }        // null until first in sight
    TshowDetailFrm* detailChart() const { return m_detailChart; }
    TDetailIntegerFrm* integerDetail() const { return m_integerDetail; }

    // ---- steps of the main window's reload sequence ----
    void DrawLineCharts();        // the trend tab, now when in sight, else when next shown
    void CB_BlueStartChange();    // the blue pages, now when in sight, else when next shown

    // A chart opener of 分析菜单: a detail chart window of the kind.
    TshowDetailFrm* openDetailChart(int kind);
    // ShowOmissionDetail: the omission history of a red or blue number in the integer-series
    // detail window (nothing for a number outside the balls).
    TDetailIntegerFrm* showOmissionDetail(bool red, int number);

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void buildOpeners(QMenu* menu);
    void fitTrend();

    TrendTab* m_trend = nullptr;
    BlueChartPages* m_blue = nullptr;
    FillWhenShown* m_trendFill = nullptr;
    FillWhenShown* m_blueFill = nullptr;
    QPointer<TshowDetailFrm> m_detailChart;
    QPointer<TDetailIntegerFrm> m_integerDetail;
};
