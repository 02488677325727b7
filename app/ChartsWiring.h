#pragma once
// Composes the charts subsystem into the main window: the trend tab 号码趋势 (TabS_Main4) and
// its reload hook DrawLineCharts, and the 43 chart openers of the 分析菜单, each opening a
// detail chart window over a copy of the current draw tables.
class TMainFrm;
class TrendTab;

void ComposeCharts(TMainFrm& main);

// The trend tab composed into a main window (null before ComposeCharts).
TrendTab* TrendTabOf(TMainFrm& main);
