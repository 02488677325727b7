#pragma once
// The ten-draw history of the number-analysis tests, helpers to build a grid over it and a
// check of expected cells of a group.
#include "analysis/AnalysisGrid.h"
#include "draws/Metrics.h"
#include "platform/GridModel.h"
#include "tests/support/draw_tables.h"

#include <gtest/gtest.h>
#include <initializer_list>

//  d  issue    reds                 blue
//  0  2005001  01 02 03 04 05 06    01
//  1  2005002  03 08 15 22 27 31    05
//  2  2005003  01 10 17 24 30 33    12
//  3  2005004  02 07 12 13 14 15    16
//  4  2005005  01 02 03 07 09 20    03
//  5  2005006  02 04 06 08 10 12    08
//  6  2005007  01 05 11 15 21 30    05
//  7  2005008  02 10 20 25 30 33    10
//  8  2005009  11 14 19 21 27 32    02
//  9  2005010  03 14 20 25 31 33    07
inline DrawTables tenDraws()
{
    return makeTables({{2005001, 1, 2, 3, 4, 5, 6, 1},       {2005002, 3, 8, 15, 22, 27, 31, 5},
                       {2005003, 1, 10, 17, 24, 30, 33, 12},  {2005004, 2, 7, 12, 13, 14, 15, 16},
                       {2005005, 1, 2, 3, 7, 9, 20, 3},       {2005006, 2, 4, 6, 8, 10, 12, 8},
                       {2005007, 1, 5, 11, 15, 21, 30, 5},    {2005008, 2, 10, 20, 25, 30, 33, 10},
                       {2005009, 11, 14, 19, 21, 27, 32, 2},  {2005010, 3, 14, 20, 25, 31, 33, 7}});
}

// A grid over draws a..b with one group built; returns the group's first column.
inline int gridWithGroup(GridModel& g, const DrawTables& t, int a, int b, GroupId id, const AnalysisOptions& o = {})
{
    BuildDetailGrid(g, t, a, b);
    return ShowAnalysisGroup(g, id, t, o).first;
}

// One expected cell: data row, offset in the group, text.
struct CellCase {
    int row;
    int offset;
    const char* text;
};

// Checks every case against the cells of the group whose first column is c.
inline void expectCells(const GridModel& g, int c, std::initializer_list<CellCase> cases)
{
    for (const CellCase& k : cases)
        EXPECT_EQ(g.cell(k.row, c + k.offset), QString::fromUtf8(k.text)) << "row " << k.row << " offset " << k.offset;
}

// The status 冷热分析 ends with: the classes of the 33 reds for the next draw.
inline QString nextDrawStatus(const RedClasses& cls)
{
    std::array<QString, 3> lists;   // hot, warm, cold
    std::array<int, 3> counts{};
    for (int x = 1; x <= 33; ++x) {
        const int k = cls[size_t(x)];
        const size_t slot = k == HotColdHot ? 0 : (k == HotColdWarm ? 1 : 2);
        lists[slot] += QStringLiteral(" ") + QString::number(x);
        ++counts[slot];
    }
    return QStringLiteral("下期热号%1个：%2 温号%3个：%4 冷号%5个：%6")
        .arg(counts[0]).arg(lists[0]).arg(counts[1]).arg(lists[1]).arg(counts[2]).arg(lists[2]);
}
