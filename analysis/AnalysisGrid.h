#pragma once
// The number-analysis grid ESG_Detail as plain logic: the base grid of a range of draws
// (issue, six reds, blue, and an average row "平 均"), the catalogue of the thirty column
// groups (their boxes, captions and sheets, and the orders of a range change), the options
// the groups read, and one call that builds, shows or hides a group on a grid.
//
// Everything here takes the draw tables and a GridModel; the tab (NumberAnalysisTab) only
// reads its controls and calls in. Row 0 of the grid is the title row, rows 1..n the draws
// of the range, row n+1 the average row. With no draws at all the grid holds the title row
// and an empty average row, and every group appends its columns but computes nothing.
#include "bets/ColumnGroups.h"
#include "draws/DrawTables.h"
#include "platform/GridModel.h"

#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>

// Rebuilds the base grid for draws a..b (swapped when a > b, clamped to the table); every
// group column is removed.
void BuildDetailGrid(GridModel& grid, const DrawTables& tables, int a, int b);

// Data rows of the grid (rows between the title row and the average row).
int DetailDataRows(const GridModel& grid);
// The draw index of a data row: the position of its issue (column 0) among all draws, -1 when
// the text names no stored issue.
int DetailRowDraw(const GridModel& grid, const DrawTables& tables, int row);

// The thirty groups, in the order their boxes stand on the sheets.
enum class GroupId {
    Sum, Odd, Even, Prime, End, Link, Constant, Ac, Spaces, Like, Yl, Zf, Funny, List,   // 基本
    Hot, Area, Div, EndYl, ComArea, Hlt, Expression, Frq, Custom,                           // 高级
    BOe, BPrime, BYl, BZf, BArea, BDiv, BFrq                                               // 蓝球
};
constexpr int GroupCount = 30;

// Where the grid's cursor goes once a ticked box has shown its group: the column (the group's
// first or last column, or left where it was) and the row (the average row, or left where it
// was), for a group found again and for a group just appended.
enum class CursorCol { First, Last, Keep };
enum class CursorRow { Average, Keep };
struct GroupCursor {
    CursorCol colFound;
    CursorRow rowFound;
    CursorCol colNew;
    CursorRow rowNew;
};

struct GroupInfo {
    GroupId id;
    const char* box;        // object name of the check box
    const char* caption;    // its caption
    int sheet;              // 0 基本, 1 高级, 2 蓝球
    GroupCursor cursor;     // where the cursor goes after the group is shown
};
const std::array<GroupInfo, GroupCount>& GroupCatalogue();
const GroupInfo& groupInfo(GroupId id);

// Orders of a range change: the boxes are unticked in the first order (all but the imported
// data), the grid is rebuilt, and the ticked ones come back in the second order, which is the
// left-to-right order of their groups afterwards.
const std::array<GroupId, 29>& UntickOrder();
const std::array<GroupId, 29>& RetickOrder();

// A user's row/column matrix scheme as the matrix group reads it: the row and column of every
// red (1-based arrays; [0] unused).
struct MatrixSchemeData {
    QString name;
    int colCount = 0;
    int rowCount = 0;
    std::array<int, 34> col{};
    std::array<int, 34> row{};
};
// A user's zone scheme: up to ten zones, each a name and a free number list.
struct ZoneSchemeData {
    QString name;
    int areaCount = 0;
    std::array<QString, 11> areaName;   // [1..10]
    std::array<QString, 11> areaNos;    // [1..10]
};

// The values the groups read from the option controls.
struct AnalysisOptions {
    int frqIssues = 10;              // ed_analysis_frq
    int hot1 = 6, hot2 = 2, hot3 = 6;   // ED_analysis_hot1..3
    int div = 8;                     // CB_analysis_div (2..11)
    int area = 8;                    // CB_analysis_area (2..11)
    int blueDiv = 4;                 // CB_analysis_bDiv (2..10)
    int blueArea = 4;                // CB_analysis_bArea (2..8)
    QString list;                    // ed_AnalysisList
    QString listIgnore;              // ED_AnalysisList2
    QStringList importedLines;       // lines of the imported-data file
    bool importedLoaded = false;     // a file was read (else the column is left as it is)
    // When set, the imported-data file is read through it instead, once the column stands and
    // the status says the data are being loaded (the tab asks for a file there); no lines: no file.
    std::function<std::optional<QStringList>()> importSource;
    QString expressionName;          // CB_Analysis_Expression's text
    QString expressionFormula;       // its formula
    MatrixSchemeData matrix;         // the scheme chosen in CB_Analysis_SelfHLT
    ZoneSchemeData zone;             // the scheme chosen in CB_Analysis_ComArea
};

// The protocol's description of one group (titles, widths, colours, texts, computation) under
// the given tables and options. The tables and options must outlive the returned spec's use.
ColumnGroups::GroupSpec MakeGroupSpec(GroupId id, const DrawTables& tables, const AnalysisOptions& options);

// Box ticked: shows or builds the group (see ColumnGroups::showGroup).
ColumnGroups::GroupOutcome ShowAnalysisGroup(GridModel& grid, GroupId id, const DrawTables& tables,
                                             const AnalysisOptions& options, const ColumnGroups::GroupHooks& hooks = {});
// Box unticked: hides the group when present.
void HideAnalysisGroup(GridModel& grid, GroupId id);

// Hints of the option combos.
QString DivisorHint(int d, int maxNumber);   // "0:3 6 9 …  1:1 4 …  2:…" (two blanks between classes)
QString RedAreaHint(int k);                  // "1:1-4,2:5-8,…"
