#pragma once
// The companion grids (号码伴随 tab): how often red j is drawn together with red i over a
// range of draws (ESG_Follow, 67 x 35), and the companions of one red, most frequent first
// (ESG_FollowSort, 3 x 35).
//
// Tab handlers:
//   once, when the window is shown:  SetupFollowGrid(followModel); SetupFollowSortGrid(sortModel);
//   CB_FollowStartChange:  FollowRange r = ResolveFollowRange(startIdx, endIdx, itemCount);
//                          select r.start / r.end in the combos (without running handlers);
//                          FillFollowGrid(followModel, tables, r.start, r.end);
//   ESG_FollowCellClick(row): if (auto caption = FillFollowSort(followModel, row, sortModel))
//                                 Label13->setText(*caption);
#include <QString>
#include <array>
#include <optional>

#include "draws/DrawTables.h"
#include "platform/GridModel.h"

// count[i][j]: draws of the range holding both reds i and j (count[i][i]: draws holding i).
using FollowCounts = std::array<std::array<int, 34>, 34>;

struct FollowRange {
    int start = -1;   // combo item indexes after the empty-combo rule
    int end = -1;
};

// An empty end (-1) takes the item 19 places after the start when that lies within the list,
// else 19 before; then an empty start likewise from the end. Indexes that would still lie
// outside the list are taken at its nearest end. itemCount 0 gives (-1, -1).
FollowRange ResolveFollowRange(int start, int end, int itemCount);

// Counts the pairs over the draws a..b (either order, cut to the draw list).
FollowCounts CountCompanions(const DrawTables& tables, int a, int b);

// Layout of the two grids (titles, labels, merged cells, column colours).
void SetupFollowGrid(GridModel& ESG_Follow);
void SetupFollowSortGrid(GridModel& ESG_FollowSort);

// Writes the counts and shares ("0.00"; "0" for a red not drawn) of the range into ESG_Follow.
void FillFollowGrid(GridModel& ESG_Follow, const DrawTables& tables, int a, int b);
void WriteFollowCounts(GridModel& ESG_Follow, const FollowCounts& counts);

// The companions of the red of ESG_Follow row `row` (either of its two rows) into
// ESG_FollowSort, ordered by an exchange sort on descending count. Returns the caption of
// Label13: "〖" + i + "〗的伴随号码", or "" when nothing has been counted yet (the strip
// then shows the titles 1 .. 33 and empty counts); std::nullopt, with nothing changed, when
// the row holds no red.
std::optional<QString> FillFollowSort(const GridModel& ESG_Follow, int row, GridModel& ESG_FollowSort);
