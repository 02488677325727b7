#pragma once
// Composes the charts subsystem into the main window: the trend tab 号码趋势 (TabS_Main4) and
// its reload hook DrawLineCharts, the pages 蓝球图表 and 分析数据 of 捕蓝特区 (CB_BlueStartChange), and the 43 chart openers of the 分析菜单, each opening a
// detail chart window over a copy of the current draw tables.
class TMainFrm;
class TrendTab;
class BlueChartPages;

void ComposeCharts(TMainFrm& main);

// The trend tab composed into a main window (null before ComposeCharts).
TrendTab* TrendTabOf(TMainFrm& main);
// The blue-ball pages composed into 捕蓝特区 (null before ComposeCharts).
BlueChartPages* BlueChartPagesOf(TMainFrm& main);
