#pragma once
// The logic of the blue-ball pages of 捕蓝特区 (蓝球图表 and 分析数据): over a range of draws, the
// grid ESG_Blue of ten columns per draw with its statistics rows, and the series of the seven
// blue charts. Means to date come from prefix sums of the blues. Plain data in; no widgets.
#include "charts/ChartSeries.h"
#include "draws/DrawTables.h"

#include <vector>

class GridModel;

// The seven charts; series 1 of the K and omission charts is the running mean.
struct BlueChartSeries {
    SeriesData k, kMean;       // CT_BlueKLine
    SeriesData yl, ylMean;     // CT_blueYLLine
    SeriesData r4;             // CT_BlueR4Line (by the chosen divisor)
    SeriesData a4;             // CT_BlueA4Line
    SeriesData prime;          // CT_BluePrimeLine
    SeriesData bs;             // CT_BlueBSLine
    SeriesData oe;             // CT_BlueOELine
};

// The mean of the blues from the first draw up to and including each draw.
std::vector<double> BlueMeansToDate(const DrawTables& tables);

// Fills `grid` and returns the charts for the draws start..end (swapped when end < start).
// divisor: the CB_BlueR divisor of the remainder chart. gridWidth: for the column widths.
// An empty table or a range outside it gives an empty grid and empty series.
BlueChartSeries ComputeBlueTab(const DrawTables& tables, int start, int end, int divisor, int gridWidth, GridModel& grid);

// CB_BlueRChange: the remainder chart by a new divisor from the points of the blue series
// (x = j + 1, the point's label, blue).
SeriesData BlueRemainderSeries(const SeriesData& blue, int divisor);

// The zone of a blue: 1 for 1-4, 2 for 5-8, 3 for 9-12, 4 for 13-16.
int BlueZone(int b);
