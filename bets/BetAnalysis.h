#pragma once
// The bet-list analysis grid as logic over a GridModel: the base columns (序号, 红1..红6, 蓝), the
// sixteen analysis column groups, sorting by a column and the deletion of selected rows.
//
// A column group is a run of adjacent columns appended once after the base columns and found
// again by the full title of its first column (its key); unticking hides it, ticking shows it
// again (and recomputes the groups whose values depend on options), through the column-group
// protocol the number-analysis tab uses too (bets/ColumnGroups.h). Titles have several levels:
// "投注列表分析|和值分析|和". Appended columns are coloured by the parity of their index.
//
// API
//   FillBaseGrid(grid, bets, eachBet)   rows 1..N from the bets (row 0 the title row); eachBet, when
//                                       given, is told "初始化投注列表...第k注" as bet k (from 0) is taken.
//   BetGroupKey(id)                     the full title of a group's first column.
//   ShowBetGroup(grid, id, ctx, hooks)  ticked: find, show or build, and compute as the protocol says.
//   HideBetGroup(grid, id)              unticked: hide its columns.
//   SortGridRows(grid, col, numeric, ascending)   the rows 1..last by one column (quicksort);
//                                       false (and nothing moved) when a cell is not a number.
//   DeleteGridRows(grid, top, bottom, flags)      removes rows top..bottom (the grid keeps one row),
//                                       flags[序号-1] = 1 for each.
#include "draws/DrawTables.h"
#include "draws/Metrics.h"
#include "platform/GridModel.h"
#include "platform/StatusFn.h"

#include "bets/CastItems.h"

#include <QString>
#include <functional>
#include <vector>

enum class BetGroupId { Sum, Odd, Even, Prime, End, Link, Constant, Hot, AC, Spaces, Like, YL, ZF, Area, Div, List };
constexpr int BetGroupCount = 16;

struct BetAnalysisContext {
    const DrawTables* draws = nullptr;
    RedClasses hotCold{};          // 冷热分析: 2 hot, 0 warm, 1 cold (set by the caller)
    int areaCount = 8;             // 区间分析 k (2..11)
    int divisor = 8;               // 余数分析 m (2..11)
    std::vector<int> numberGroup;  // 码组分析
};

struct BetGroupHooks {
    StatusFn status;                              // stat_1
    std::function<void(bool)> pages;              // PageControl1 enabled
};

struct BetGroupRun {
    int first = -1;
    bool built = false;
    int currentCol = -1;
};

constexpr int BaseColumns = 8;

void FillBaseGrid(GridModel& grid, const std::vector<Bet>& bets, const StatusFn& eachBet = {});
QString BetGroupKey(BetGroupId id);
int BetGroupColumnCount(BetGroupId id);
BetGroupRun ShowBetGroup(GridModel& grid, BetGroupId id, const BetAnalysisContext& ctx, const BetGroupHooks& hooks);
void HideBetGroup(GridModel& grid, BetGroupId id);
// The zone legend of 区间分析 for k zones: "1[1～4]　2[5～8]…".
QString AreaLegend(int k);

bool SortGridRows(GridModel& grid, int col, bool numeric, bool ascending);
void DeleteGridRows(GridModel& grid, int top, int bottom, std::vector<int32_t>& deleteFlags);
// Bets still in the grid: 0 when its one data row is empty.
int RemainingRows(const GridModel& grid);
