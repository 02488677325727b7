/*
 * Fills the red and blue distribution grids: a row for each draw, then a pick row for the next
 * draw and four rows of statistics. BuildRedColumnOrder decides which red each column shows, and
 * filling and marking look the numbers up through that order; a blue column is its own number.
 * Draw r, counted from 1, is Balls[r - 1]; BallYL row r is the state after it and row r - 1 the
 * state before. The marking functions later change single cells of the pick row, rowCount() - 5,
 * without a refill.
 */
#include "draws/DistributionGrids.h"

#include "draws/Metrics.h"
#include "platform/NumFormat.h"

namespace {

const QColor kDrawnRed = tcolor(0x0000FF);
const QColor kDrawnBlue = tcolor(0xFF0000);
const QColor kPicked = tcolor(0x8000);
// MarkRedBall tells drawn cells from undrawn ones by this font colour, so undrawn cells must not
// use it.
const QColor kYellow = QColor(255, 255, 0);
const QColor kWhite = QColor(255, 255, 255);
const QColor kBlack = QColor(0, 0, 0);

// A failed column order's message (and the status text shown after it).
RedOrderProblem problem(const QString& text, const QString& status = QString())
{
    return RedOrderProblem{Notice{text, QStringLiteral("提示"), MsgIcon::Warning}, status};
}

// Omission and count of a number at one BallYL row; 0 when the row is missing.
int yl(const DrawTables& t, int row, int index)
{
    // Indexes 1..33 are read as red omissions, 34..66 as red counts and 67..82 as blue omissions.
    // The grids take omission 0 as drawn, so a fill needs BallYL to reach row N.
    if (row < 0 || row >= static_cast<int>(t.BallYL.size()) || index < 0 || index > 98)
        return 0;
    return t.BallYL[static_cast<size_t>(row)][static_cast<size_t>(index)];
}

// The current state row: BallYL row N, or the last row there is.
int lastYLRow(const DrawTables& t)
{
    return std::min(t.drawCount(), static_cast<int>(t.BallYL.size()) - 1);
}

// The zone (1-based) of the scheme holding the number, 0 when none does.
int schemeZoneOf(const QStringList& zones, int number)
{
    // A number listed in two zones belongs to the first. BuildRedColumnOrder skips later repeats
    // in the same way, so column and band agree.
    for (int z = 0; z < zones.size(); ++z) {
        const MyStrToInt nums = StrToNumbers(zones[z].trimmed(), 1, 33);
        for (int k = 0; k < nums.Count; ++k)
            if (nums.Numbers[static_cast<size_t>(k)] == number)
                return z + 1;
    }
    return 0;
}

// Exchange sort of the pairs (number, key) for 1..33: swapped when the key at q is smaller
// (ascending) or larger (descending) than the key at p.
void exchangeSortByKey(RedColumnOrderArray& order, std::array<int, 34>& key, bool descending)
{
    // Key and number must move together to stay paired. Equal keys can still change places:
    // ascending, keys 2, 2, 1 for numbers 1, 2, 3 give the order 3, 2, 1.
    for (int p = 1; p <= 32; ++p)
        for (int q = p + 1; q <= 33; ++q) {
            const bool swap = descending ? key[static_cast<size_t>(q)] > key[static_cast<size_t>(p)]
                                         : key[static_cast<size_t>(q)] < key[static_cast<size_t>(p)];
            if (swap) {
                std::swap(key[static_cast<size_t>(p)], key[static_cast<size_t>(q)]);
                std::swap(order[static_cast<size_t>(p)], order[static_cast<size_t>(q)]);
            }
        }
}

// Statistics of one number over the draws: count, largest and summed gap before each appearance.
struct NumberStats {
    int count = 0;
    int maxGap = 0;
    long long sumGap = 0;
};

// Writes the four statistics rows of one column.
void writeStats(GridModel& g, int n, int col, const NumberStats& s, int current)
{
    // A number that was not drawn has no completed gap, so its current omission stands for the
    // largest and the average too.
    if (s.count == 0) {
        g.setCell(n + 2, col, QStringLiteral("0"));
        g.setCell(n + 3, col, current);
        g.setCell(n + 4, col, current);
        g.setCell(n + 5, col, current);
        return;
    }
    g.setCell(n + 2, col, s.count);
    // Only gaps closed by an appearance count, so the current omission can exceed this maximum.
    // Gaps 3, 0 and 5 give maximum 5 and average 8 / 3 = 2.7.
    g.setCell(n + 3, col, s.maxGap);
    g.setCell(n + 4, col, formatFixed(static_cast<double>(s.sumGap) / s.count, 1));
    g.setCell(n + 5, col, current);
}

// Shared frame of both grids: size, titles, fixed parts, row labels, statistics rows' style.
void layOut(GridModel& g, int draws, int numbers)
{
    g.clearCells();
    // With 100 draws there are 106 rows: the title, rows 1..100 for the draws, the pick row 101
    // and the statistics in 102..105.
    g.setSize(draws + 6, numbers + 1);
    g.setTitleRow(true);
    g.setTitleBold(true);
    g.setFixedRows(1);
    g.setFixedCols(1);
    g.setColumnTitle(0, QStringLiteral("期 号"));
    g.setColumnWidth(0, 64);
    for (int c = 1; c <= numbers; ++c) {
        g.setColumnWidth(c, 28);
        g.setColumnFontColor(c, kBlack);
        g.setColumnBold(c, false);
        g.setColumnAlignment(c, Qt::AlignCenter);
        g.setColumnVisible(c, true);
    }
    // The order is tied to the row offsets: the first label names the pick row, the others the
    // rows n + 2 to n + 5 of writeStats.
    const char* labels[] = {"下一期", "总次数", "最大遗漏", "平均遗漏", "当前遗漏"};
    for (int k = 0; k < 5; ++k)
        g.setCell(draws + 1 + k, 0, QString::fromUtf8(labels[k]));
    for (int r = draws + 2; r <= draws + 5; ++r)
        for (int c = 1; c <= numbers; ++c)
            g.setCellStyle(r, c, GridColors::btnFace(), kBlack, false);
}

} // namespace

RedOrderOutcome BuildRedColumnOrder(int orderType, const DrawTables& tables, const RedOrderInputs& inputs,
                                    RedColumnOrderArray& order)
{
    RedOrderOutcome out;
    // Built aside and copied out only on success, so a failed order leaves the caller's array as
    // it was.
    RedColumnOrderArray o{};
    int c = 0;
    // Filling starts at slot 1, so a column number indexes the array directly. A case may push at
    // most 33 numbers, or it writes past the end.
    auto push = [&](int n) { o[static_cast<size_t>(++c)] = n; };
    switch (orderType) {
    case RedOrderEvenOdd:
        for (int n = 2; n <= 32; n += 2)
            push(n);
        for (int n = 1; n <= 33; n += 2)
            push(n);
        break;
    case RedOrderPrime:
        for (int n : {2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 1, 4, 6, 8, 9, 10, 12, 14, 15, 16, 18, 20, 21, 22, 24, 25,
                      26, 27, 28, 30, 32, 33})
            push(n);
        break;
    case RedOrder012:
        for (int start : {3, 1, 2})
            for (int n = start; n <= 33; n += 3)
                push(n);
        break;
    case RedOrderCustom: {
        const MyStrToInt nums = StrToNumbers(inputs.selfSortText.trimmed(), 1, 33);
        if (nums.Count != 33) {
            out.problems.push_back(problem(QStringLiteral("红球分布图的号码自定义排列功能要求列表中必须完整输入33个红球号码，请检查！"),
                                           QStringLiteral("自定义列表中必须完整输入33个红球号码")));
            return out;
        }
        std::array<bool, 34> seen{};
        for (int k = 0; k < 33; ++k) {
            const int n = nums.Numbers[static_cast<size_t>(k)];
            push(n);
            seen[static_cast<size_t>(n)] = true;
        }
        // With exactly 33 entries a repeat means that another number is absent, so this one check
        // finds both errors: 5 listed twice in place of 6 reports 6. All absent numbers are
        // gathered before the return.
        for (int n = 1; n <= 33; ++n)
            if (!seen[static_cast<size_t>(n)]) {
                const QString text = QStringLiteral("自定义列表中未找到号码：") + QString::number(n);
                out.problems.push_back(problem(text, text));
            }
        if (!out.problems.empty())
            return out;
        break;
    }
    case RedOrderScheme: {
        std::array<bool, 34> seen{};
        if (inputs.schemeZones) {
            for (const QString& zone : *inputs.schemeZones) {
                const MyStrToInt nums = StrToNumbers(zone.trimmed(), 1, 33);
                for (int k = 0; k < nums.Count; ++k) {
                    const int n = nums.Numbers[static_cast<size_t>(k)];
                    // Skipping repeats makes c the count of distinct numbers, so c == 33 below
                    // proves the scheme complete. Without zones c stays 0 and the order fails.
                    if (seen[static_cast<size_t>(n)])
                        continue;
                    seen[static_cast<size_t>(n)] = true;
                    push(n);
                }
            }
        }
        if (c != 33) {
            out.problems.push_back(problem(QStringLiteral("当前分区方案中未完整包含33个号码，不能用于红球分布图！")));
            return out;
        }
        break;
    }
    case RedOrderOmission:
    case RedOrderCount: {
        const int last = lastYLRow(tables);
        std::array<int, 34> key{};
        for (int n = 1; n <= 33; ++n) {
            push(n);
            // Omissions sort ascending, which puts the most recently drawn first; counts sort
            // descending. Without state rows all keys are 0 and the natural order remains.
            key[static_cast<size_t>(n)] = yl(tables, last, orderType == RedOrderOmission ? n : 33 + n);
        }
        exchangeSortByKey(o, key, orderType == RedOrderCount);
        break;
    }
    default:   // 自然
        for (int n = 1; n <= 33; ++n)
            push(n);
        break;
    }
    order = o;
    out.built = true;
    return out;
}

QColor RedBandColor(const RedGridOptions& options, const RedColumnOrderArray& order, int col)
{
    int band;
    // A scheme is banded by the number a column shows, the other orders by column position, so
    // re-sorting does not scatter the bands. Band 0, a number in no zone, counts as even and takes
    // color2.
    if (options.orderType == RedOrderScheme && options.schemeZones) {
        const int n = (col >= 1 && col <= 33) ? order[static_cast<size_t>(col)] : 0;
        band = schemeZoneOf(*options.schemeZones, n);
    } else {
        band = GetAreaNo(33, col, options.zones);
    }
    return (band % 2 == 1) ? options.color1 : options.color2;
}

QColor BlueBandColor(const BlueGridOptions& options, int blue)
{
    return (GetAreaNo(16, blue, options.zones) % 2 == 1) ? options.color1 : options.color2;
}

RedOrderOutcome FillRedGrid(GridModel& grid, const DrawTables& tables, const RedGridOptions& options,
                            RedColumnOrderArray& RedColumnOrder)
{
    RedOrderOutcome built = BuildRedColumnOrder(options.orderType, tables, options, RedColumnOrder);
    if (built)
        FillRedGridInOrder(grid, tables, options, RedColumnOrder);
    return built;
}

void FillRedGridInOrder(GridModel& grid, const DrawTables& tables, const RedGridOptions& options,
                        const RedColumnOrderArray& RedColumnOrder)
{
    const int n = tables.drawCount();
    const int last = lastYLRow(tables);
    GridModel::UpdateGuard batch(grid);
    // The cells are cleared here, so an omission that is not written below, with showOmission off,
    // leaves its cell empty.
    layOut(grid, n, 33);
    for (int c = 1; c <= 33; ++c) {
        grid.setColumnTitle(c, QString::number(RedColumnOrder[static_cast<size_t>(c)]));
        grid.setColumnColor(c, RedBandColor(options, RedColumnOrder, c));
    }
    for (int r = 1; r <= n; ++r) {
        grid.setCell(r, 0, tables.Balls[static_cast<size_t>(r - 1)][0]);
        for (int c = 1; c <= 33; ++c) {
            const int num = RedColumnOrder[static_cast<size_t>(c)];
            const int om = yl(tables, r, num);
            if (om == 0) {
                grid.setCell(r, c, num);
                grid.setCellStyle(r, c, kDrawnRed, kYellow, true);
            } else if (options.showOmission) {
                grid.setCell(r, c, om);
            }
        }
    }
    // Statistics per number: every appearance adds its gap (the omission just before the draw).
    std::array<NumberStats, 34> stats{};
    // k counts from 0, so BallYL row k is the state before this draw. With omissions starting at
    // 0, a number in draws 3 and 7 reads gaps 2 and 3: maximum 3, average 2.5.
    for (int k = 0; k < n; ++k)
        for (int j = 1; j <= 6; ++j) {
            const int num = tables.Balls[static_cast<size_t>(k)][static_cast<size_t>(j)];
            if (num < 1 || num > 33)
                continue;
            NumberStats& s = stats[static_cast<size_t>(num)];
            const int gap = yl(tables, k, num);
            ++s.count;
            s.sumGap += gap;
            s.maxGap = std::max(s.maxGap, gap);
        }
    for (int c = 1; c <= 33; ++c) {
        const int num = RedColumnOrder[static_cast<size_t>(c)];
        writeStats(grid, n, c, stats[static_cast<size_t>(num)], yl(tables, last, num));
    }
    // Must follow the draw rows, because an unpicked cell takes its background from an undrawn
    // cell above it.
    for (int num = 1; num <= 33; ++num)
        MarkRedBall(grid, RedColumnOrder, options.picked[static_cast<size_t>(num)], num, grid.rowCount() - 5);
}

void FillBlueGrid(GridModel& grid, const DrawTables& tables, const BlueGridOptions& options)
{
    const int n = tables.drawCount();
    const int last = lastYLRow(tables);
    GridModel::UpdateGuard batch(grid);
    layOut(grid, n, 16);
    for (int b = 1; b <= 16; ++b) {
        grid.setColumnTitle(b, QString::number(b));
        grid.setColumnColor(b, BlueBandColor(options, b));
    }
    for (int r = 1; r <= n; ++r) {
        grid.setCell(r, 0, tables.Balls[static_cast<size_t>(r - 1)][0]);
        for (int b = 1; b <= 16; ++b) {
            const int om = yl(tables, r, 66 + b);
            if (om == 0) {
                grid.setCell(r, b, b);
                grid.setCellStyle(r, b, kDrawnBlue, kWhite, true);
            } else if (options.showOmission) {
                grid.setCell(r, b, om);
            }
        }
    }
    std::array<NumberStats, 17> stats{};
    for (int k = 0; k < n; ++k) {
        const int b = tables.Balls[static_cast<size_t>(k)][7];
        if (b < 1 || b > 16)
            continue;
        NumberStats& s = stats[static_cast<size_t>(b)];
        // As for the reds, row k precedes the draw; row k + 1 would already hold the omission
        // reset by it.
        const int gap = yl(tables, k, 66 + b);
        ++s.count;
        s.sumGap += gap;
        s.maxGap = std::max(s.maxGap, gap);
    }
    for (int b = 1; b <= 16; ++b)
        writeStats(grid, n, b, stats[static_cast<size_t>(b)], yl(tables, last, 66 + b));
    for (int b = 1; b <= 16; ++b)
        MarkBlueBall(grid, options, options.picked[static_cast<size_t>(b)], b, grid.rowCount() - 5);
}

void MarkRedBall(GridModel& RedGrid, const RedColumnOrderArray& RedColumnOrder, bool selected, int number, int row)
{
    // Only the pick row is accepted, so a row number kept from before a refill with another number
    // of draws is ignored.
    if (number < 1 || number > 33 || row < 1 || row != RedGrid.rowCount() - 5)
        return;
    int col = -1;
    // The column depends on the current order and has to be searched for; colCount() bounds the
    // search in a smaller grid.
    for (int c = 1; c <= 33 && c < RedGrid.colCount(); ++c)
        if (RedColumnOrder[static_cast<size_t>(c)] == number) {
            col = c;
            break;
        }
    if (col < 0)
        return;
    if (selected) {
        RedGrid.setCellStyle(row, col, kPicked, kYellow, true);
        RedGrid.setCell(row, col, number);
        return;
    }
    // The nearest undrawn cell above carries the column's band colour; with none, the band itself.
    QColor bg = RedGrid.columnColor(col);
    for (int r = row - 1; r >= 1; --r)
        if (RedGrid.cellFontColor(r, col) != kYellow) {
            bg = RedGrid.cellBackground(r, col);
            break;
        }
    RedGrid.setCellBackground(row, col, bg);
    RedGrid.setCell(row, col, QString());
}

void MarkBlueBall(GridModel& BlueGrid, const BlueGridOptions& options, bool selected, int number, int row)
{
    if (number < 1 || number > 16 || row < 1 || row != BlueGrid.rowCount() - 5 || number >= BlueGrid.colCount())
        return;
    if (selected) {
        BlueGrid.setCellStyle(row, number, kPicked, kWhite, true);
        BlueGrid.setCell(row, number, number);
        return;
    }
    // A blue band follows from the number alone, so it is computed afresh, not taken from a cell
    // above.
    BlueGrid.setCellBackground(row, number, BlueBandColor(options, number));
    BlueGrid.setCell(row, number, QString());
}

int ToggleBlueGridPick(GridModel& BlueGrid, const BlueGridOptions& options, int row, int col)
{
    if (col < 1 || col > 16 || col >= BlueGrid.colCount() || row < 1 || row != BlueGrid.rowCount() - 5)
        return -1;
    // The cell's background is the state being toggled; options.picked is not changed. The caller
    // has to store the returned 1 or 0, or the next FillBlueGrid paints the old picks. A result of
    // -1 means the cell is outside the pick row's numbers.
    if (BlueGrid.cellBackground(row, col) == kPicked) {
        BlueGrid.setCellBackground(row, col, BlueBandColor(options, col));
        BlueGrid.setCell(row, col, QString());
        return 0;
    }
    BlueGrid.setCellStyle(row, col, kPicked, kWhite, true);
    BlueGrid.setCell(row, col, col);
    return 1;
}
