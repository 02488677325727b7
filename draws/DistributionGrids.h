#pragma once
// The red and blue distribution grids (红球分布 tab, and the grid of the 捕蓝特区 tab).
//
// Both grids hold one row per draw, one column per number, then the pick row and four
// statistics rows (N draws -> N + 6 rows):
//   row 0            title row: "期 号", then the number of each column
//   rows 1 .. N      issue of draw r - 1; a drawn number on red (blue), the others show their
//                    omission after that draw (when the omission box is ticked) on the band colour
//   row N + 1        "下一期", the pick row (RowCount - 5)
//   rows N + 2 .. 5  "总次数", "最大遗漏", "平均遗漏", "当前遗漏"
//
// A tab handler reads its controls into the options and calls one function:
//     RedGridOptions o; o.orderType = RadioG_1 index; o.zones = CB_FB_Red value; ...
//     const RedOrderOutcome built = BuildRedColumnOrder(o.orderType, tables, o, RedColumnOrder);
//     show built.problems (each box, then its status text);
//     if (!built) RedGrid->setEnabled(false);
//     else { hourglass; FillRedGridInOrder(RedGridModel, tables, o, RedColumnOrder);
//            RedGrid->setEnabled(true); RedGrid->scrollToBottom(); }
// A failed column order leaves both the grid and RedColumnOrder as they were (so the pick-row
// marks keep matching the columns on screen); with order 自定 the caller re-enables the edit.
//
// Nothing here shows a message: a failed order returns its messages and status texts for the
// tab to show. Colours are QColor; tcolor() converts $00BBGGRR.
#include <QColor>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>

#include "draws/DrawTables.h"
#include "platform/GridModel.h"
#include "platform/Notice.h"
#include "platform/StatusFn.h"

#include <vector>

// Element c (1..33) is the red shown in RedGrid column c; [0] unused, 0 = unset.
using RedColumnOrderArray = std::array<int, 34>;

// Column order types (the items of RadioG_1).
enum RedOrderType : int {
    RedOrderNatural = 0,   // 自然
    RedOrderEvenOdd = 1,   // 偶奇
    RedOrderPrime = 2,     // 质合
    RedOrder012 = 3,       // 012路
    RedOrderCustom = 4,    // 自定
    RedOrderScheme = 5,    // 方案
    RedOrderOmission = 6,  // 遗漏
    RedOrderCount = 7      // 次数
};

// Default band colours ($00BBGGRR).
constexpr quint32 kRedColor1Default = 0x00F4EEFF;
constexpr quint32 kRedColor2Default = 0x00F2D9FF;
constexpr quint32 kBlueColor1Default = 0x00FBF4DB;
constexpr quint32 kBlueColor2Default = 0x00FEDDC5;

struct RedOrderInputs {
    QString selfSortText;                    // text of ed_redfb_SelfSort (order 自定)
    // The zone number-list texts of the scheme of order 方案 (ComAreaFilters[RedSchemeIndex + 1]),
    // zone by zone; std::nullopt when RedSchemeIndex names no stored scheme.
    std::optional<QStringList> schemeZones;
};

struct RedGridOptions : RedOrderInputs {
    int orderType = RedOrderNatural;         // item index of RadioG_1
    int zones = 3;                           // value of CB_FB_Red ("2" .. "11")
    bool showOmission = true;                // CK_DisAppear
    QColor color1 = tcolor(kRedColor1Default);
    QColor color2 = tcolor(kRedColor2Default);
    std::array<bool, 34> picked{};           // [n]: red n selected on the pad
};

struct BlueGridOptions {
    int zones = 2;                           // value of CB_FB_Blue ("2" .. "8")
    bool showOmission = true;                // ck_fb_blueYLZ
    QColor color1 = tcolor(kBlueColor1Default);
    QColor color2 = tcolor(kBlueColor2Default);
    std::array<bool, 17> picked{};           // [b]: blue b selected on the pad
};

// Why a column order could not be built: a message for the tab to show (caption "提示", warning
// icon) and the status text that follows it ("" for none).
struct RedOrderProblem {
    Notice notice;
    QString status;
};
struct RedOrderOutcome {
    bool built = false;                      // the order was filled
    std::vector<RedOrderProblem> problems;   // in the order they are to be shown
    explicit operator bool() const { return built; }
};

// Fills `order` with the column order of the given type. When it cannot, `order` is unchanged
// and the outcome says why. Throws AppError only for a number text too long for an integer
// (StrToNumbers).
RedOrderOutcome BuildRedColumnOrder(int orderType, const DrawTables& tables, const RedOrderInputs& inputs,
                                    RedColumnOrderArray& order);

// Rebuilds the red grid. Not built when the column order failed (grid untouched).
RedOrderOutcome FillRedGrid(GridModel& grid, const DrawTables& tables, const RedGridOptions& options,
                            RedColumnOrderArray& RedColumnOrder);
// The fill after a successful BuildRedColumnOrder: the grid in the given column order. A tab
// builds the order first (its messages come before the hourglass), then runs this.
void FillRedGridInOrder(GridModel& grid, const DrawTables& tables, const RedGridOptions& options,
                        const RedColumnOrderArray& RedColumnOrder);

// Rebuilds the blue grid.
void FillBlueGrid(GridModel& grid, const DrawTables& tables, const BlueGridOptions& options);

// The band colour of red grid column c under the options (zones of the scheme for 方案,
// else GetAreaNo(33, c, zones)); the band colour of blue b.
QColor RedBandColor(const RedGridOptions& options, const RedColumnOrderArray& order, int col);
QColor BlueBandColor(const BlueGridOptions& options, int blue);

// Pick-row marks. They act only when 1 <= number <= 33 (16), row >= 1 and row is the pick row
// (RowCount - 5) of the grid. Selected: green ($8000) with a bold yellow (white) number.
// Not selected, red: the background of the nearest cell above whose font is not yellow;
// blue: its band colour; the text is cleared.
void MarkRedBall(GridModel& RedGrid, const RedColumnOrderArray& RedColumnOrder, bool selected, int number, int row);
void MarkBlueBall(GridModel& BlueGrid, const BlueGridOptions& options, bool selected, int number, int row);

// A click in the blue grid (the tab's BlueGridCellClick): in a column 1..16 of the pick row a picked
// blue is unpicked (band colour, text cleared) and any other picked (green, bold white number).
// Returns 1 when the blue is now picked, 0 when unpicked (the caller sets the pad and runs
// UpdateSelectionInfo), -1 when the click was elsewhere.
int ToggleBlueGridPick(GridModel& BlueGrid, const BlueGridOptions& options, int row, int col);
