#pragma once
// The drill-down from ESG_Link: a double click on a next-draw column (9 and after) turns it into a
// series for the integer-series detail window, one point per row that has a next draw, its issue
// from column 8. Empty cells leave their row out; a marked (red) cell of the distribution chart
// counts as 0 in the integer pass. GUI thread.
#include "platform/StatusFn.h"

#include <QString>

class GridModel;
class TDetailIntegerFrm;
class QWidget;
struct DrawTables;

// The window; nullptr when the column opens nothing (columns 0 .. 8, no point).
TDetailIntegerFrm* OpenLinkColumn(const GridModel& grid, int col, int row, const DrawTables& tables,
                                  const QString& settingsPath, QWidget* owner, const StatusFn& mainStatus);
