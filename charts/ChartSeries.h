#pragma once
// The plain data of a chart: series of points with their X and Y values, labels and colours
// (SeriesKind, ChartPoint, SeriesData, defined with the chart module's interface in
// draws/ChartModule.h, which draws them). The chart logic of every window (detail chart kinds,
// trend tab, blue-ball tab, the integer series window) fills these; ChartBox (charts/ChartBox.h)
// shows them. No widgets here, so the tests read the series exactly as a window would draw them.
#include "draws/ChartModule.h"
