/*
 * Turns a span of draws into pair counts of the reds and shows them in two grids.
 * ResolveFollowRange repairs the chosen indexes, CountCompanions counts, and WriteFollowCounts
 * fills the large grid. FillFollowSort keeps no counts of its own but reads them back from that
 * grid's cells, so it depends on the layout made by SetupFollowGrid. Both setup functions come
 * first, since they size the grids.
 */
#include "draws/Companion.h"

#include "platform/NumFormat.h"

namespace {

// Widths for the compact grid font: the two fixed columns and the 33 red columns fit a
// 1024-pixel screen with the vertical scroll bar.
constexpr int kFollowNumberWidth = 26;
constexpr int kFollowLabelWidth = 40;
constexpr int kFollowCellWidth = 27;

QColor followColumnColor(int col) { return tcolor(col % 2 == 1 ? 0xE3FDFB : 0xC8FBF7); }

QColor sortColumnColor(int col) { return tcolor(col >= 13 && col <= 23 ? 0xB0F9F3 : 0xE3FDFB); }

} // namespace

FollowRange ResolveFollowRange(int start, int end, int itemCount)
{
    FollowRange r{start, end};
    if (itemCount <= 0)
        return FollowRange{};
    auto within = [&](int i) { return i >= 0 && i < itemCount; };
    auto clampIdx = [&](int i) { return std::clamp(i, 0, itemCount - 1); };
    // The end is settled first because the start may then be derived from it. With both empty and
    // 100 items the end becomes 18 and the start 18 + 19 = 37; CountCompanions accepts this
    // reversed order.
    if (!within(r.end))
        r.end = clampIdx(within(r.start + 19) ? r.start + 19 : r.start - 19);
    if (!within(r.start))
        r.start = clampIdx(within(r.end + 19) ? r.end + 19 : r.end - 19);
    return r;
}

FollowCounts CountCompanions(const DrawTables& tables, int a, int b)
{
    FollowCounts count{};
    const int n = tables.drawCount();
    if (n <= 0)
        return count;
    if (b < a)
        std::swap(a, b);
    a = std::clamp(a, 0, n - 1);
    b = std::clamp(b, 0, n - 1);
    for (int d = a; d <= b; ++d) {
        const BallRow& row = tables.Balls[static_cast<size_t>(d)];
        // Both loops run over all six reds, so a pair is counted in both directions and x = y
        // gives the diagonal that the shares are divided by. Numbers outside 1..33 are skipped;
        // index 0 stays unused.
        for (int x = 1; x <= 6; ++x) {
            const int i = row[static_cast<size_t>(x)];
            if (i < 1 || i > 33)
                continue;
            for (int y = 1; y <= 6; ++y) {
                const int j = row[static_cast<size_t>(y)];
                if (j >= 1 && j <= 33)
                    ++count[static_cast<size_t>(i)][static_cast<size_t>(j)];
            }
        }
    }
    return count;
}

void SetupFollowGrid(GridModel& g)
{
    GridModel::UpdateGuard batch(g);
    g.reset();
    g.setSize(67, 35);
    g.setTitleRow(true);
    g.setFixedRows(1);
    g.setFixedCols(2);
    g.setColumnWidth(0, kFollowNumberWidth);
    g.setColumnWidth(1, kFollowLabelWidth);
    for (int j = 1; j <= 33; ++j) {
        g.setColumnTitle(j + 1, QString::number(j));
        g.setColumnWidth(j + 1, kFollowCellWidth);
        g.setColumnColor(j + 1, followColumnColor(j + 1));
    }
    for (int i = 1; i <= 33; ++i) {
        // Red i owns rows 2i - 1 (counts) and 2i (shares): red 5 has rows 9 and 10. The number
        // goes into both merged cells, since FillFollowSort reads column 0 of whichever row it is
        // given.
        g.setCell(2 * i - 1, 0, i);
        g.setCell(2 * i, 0, i);
        g.mergeCells(QRect(0, 2 * i - 1, 1, 2));
        g.setCell(2 * i - 1, 1, QStringLiteral("次数："));
        g.setCell(2 * i, 1, QStringLiteral("概率："));
    }
}

void SetupFollowSortGrid(GridModel& g)
{
    GridModel::UpdateGuard batch(g);
    g.reset();
    g.setSize(3, 35);
    g.setTitleRow(false);
    g.setFixedRows(1);
    g.setFixedCols(2);
    g.setColumnWidth(0, kFollowNumberWidth);
    g.setColumnWidth(1, kFollowLabelWidth);
    g.mergeCells(QRect(0, 1, 1, 2));
    g.setCell(1, 1, QStringLiteral("次数："));
    g.setCell(2, 1, QStringLiteral("概率："));
    for (int c = 2; c <= 34; ++c) {
        g.setColumnWidth(c, kFollowCellWidth);
        g.setColumnColor(c, sortColumnColor(c));
        g.setCell(0, c, c - 1);
    }
}

void WriteFollowCounts(GridModel& g, const FollowCounts& count)
{
    GridModel::UpdateGuard batch(g);
    for (int i = 1; i <= 33; ++i) {
        // The divisor is the row's own red: if i was in 12 draws and j in 3 of them, the share is
        // 0.25. The row of j divides by j's count instead.
        const int own = count[static_cast<size_t>(i)][static_cast<size_t>(i)];
        for (int j = 1; j <= 33; ++j) {
            const int c = count[static_cast<size_t>(i)][static_cast<size_t>(j)];
            g.setCell(2 * i - 1, j + 1, c);
            g.setCell(2 * i, j + 1, own > 0 ? formatFixed(static_cast<double>(c) / own, 2) : QStringLiteral("0"));
        }
    }
}

void FillFollowGrid(GridModel& g, const DrawTables& tables, int a, int b)
{
    WriteFollowCounts(g, CountCompanions(tables, a, b));
}

std::optional<QString> FillFollowSort(const GridModel& follow, int row, GridModel& sort)
{
    if (row < 1 || row > 66 || row >= follow.rowCount())
        return std::nullopt;
    bool ok = false;
    const int i = follow.cell(row, 0).trimmed().toInt(&ok);
    if (!ok || i < 1 || i > 33)
        return std::nullopt;
    GridModel::UpdateGuard batch(sort);
    // WriteFollowCounts puts at least a "0" into column 2 of both rows of a red, so an empty cell
    // means nothing has been written yet.
    if (follow.cell(row, 2).isEmpty()) {
        for (int c = 2; c <= 34; ++c) {
            sort.setCell(0, c, c - 1);
            sort.setCell(1, c, QString());
            sort.setCell(2, c, QString());
        }
        return QString();
    }
    sort.setCell(1, 0, i);
    sort.setCell(2, 0, i);
    const int countRow = (row % 2 == 1) ? row : row - 1;
    std::array<int, 34> ball{};
    std::array<int, 34> cnt{};
    for (int j = 1; j <= 33; ++j) {
        ball[static_cast<size_t>(j)] = j;
        cnt[static_cast<size_t>(j)] = follow.cell(countRow, j + 1).toInt();
    }
    // Taken before the sort, which may move red i's count to another rank.
    const int n = cnt[static_cast<size_t>(i)];
    // Each number travels with its count. Equal counts can leave numeric order: counts 1, 1, 2 for
    // reds 1, 2, 3 come out as reds 3, 2, 1.
    for (int p = 1; p <= 32; ++p)
        for (int q = p + 1; q <= 33; ++q)
            if (cnt[static_cast<size_t>(q)] > cnt[static_cast<size_t>(p)]) {
                std::swap(cnt[static_cast<size_t>(p)], cnt[static_cast<size_t>(q)]);
                std::swap(ball[static_cast<size_t>(p)], ball[static_cast<size_t>(q)]);
            }
    for (int p = 1; p <= 33; ++p) {
        const int c = cnt[static_cast<size_t>(p)];
        sort.setCell(0, p + 1, ball[static_cast<size_t>(p)]);
        sort.setCell(1, p + 1, c);
        sort.setCell(2, p + 1, n > 0 ? formatFixed(static_cast<double>(c) / n, 2) : QStringLiteral("0.00"));
    }
    return QStringLiteral("〖") + QString::number(i) + QStringLiteral("〗的伴随号码");
}
