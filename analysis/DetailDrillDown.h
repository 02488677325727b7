#pragma once
// The drill-down from the number-analysis grid ESG_Detail: a double click turns the clicked
// column (rows 1 to the last but one; the last is the average row "平 均") into a series for the
// integer-series detail window, with the issue of each row from column 0. Read by the window's
// three passes (integers, then numbers rounded half up, then texts); the window refuses a series
// that spans more than 1000. GUI thread.
#include <QString>
#include <functional>

#include "platform/StatusFn.h"

class GridModel;
class TDetailIntegerFrm;
class QWidget;
struct DrawTables;

// The description of the window's status panel: "双击列：<title>　　周期：<first>～<last>".
QString DetailColumnDescription(const QString& title, int firstIssue, int lastIssue);

// ESG_DetailDblClick for column col (>= 1) and the clicked row; nothing for column 0, an empty
// grid or a row outside it. status shows "正在统计数据...请稍候..." until the window is shown.
// Returns the window (nullptr when none opened).
TDetailIntegerFrm* OpenDetailColumn(const GridModel& grid, int col, int row, const DrawTables& tables,
                                    const QString& settingsPath, QWidget* owner,
                                    const StatusFn& status);
