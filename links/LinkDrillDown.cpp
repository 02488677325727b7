/*
 * Turns one grid column into a point series and opens the detail window on it. Text, issue and red
 * mark are gathered in parallel, one entry per kept row, so the three lists must stay equally
 * long. The clicked cell then supplies the pattern that is passed on.
 */
#include "links/LinkDrillDown.h"

#include "analysis/DetailDrillDown.h"
#include "charts/DetailIntegerFrm.h"
#include "charts/IntegerSeries.h"
#include "platform/GridModel.h"

TDetailIntegerFrm* OpenLinkColumn(const GridModel& grid, int col, int row, const DrawTables& tables,
                                  const QString& settingsPath, QWidget* owner, const StatusFn& mainStatus)
{
    if (col < 9 || col >= grid.colCount() || grid.rowCount() < 2)
        return nullptr;
    QStringList cells;
    std::vector<int> issues;
    std::vector<bool> marked;
    for (int r = 1; r < grid.rowCount(); ++r) {
        if (grid.cell(r, 9).trimmed().isEmpty())
            continue;   // the newest draw's row has no next draw
        cells << grid.cell(r, col);
        issues.push_back(grid.cell(r, 8).trimmed().toInt());
        marked.push_back(grid.hasCellBackground(r, col) && grid.cellBackground(r, col) == tcolor(0x0000FF));
    }
    const ColumnSeries column = ReadColumnSeries(cells, issues, true, marked);
    if (column.series.size() == 0)
        return nullptr;
    const QString clicked = grid.cell(row, col);
    const bool clickedMarked = grid.hasCellBackground(row, col) && grid.cellBackground(row, col) == tcolor(0x0000FF);
    QString pattern;
    // A text series is addressed by content code, and a negative lookup result becomes 0. In an
    // integer series a marked cell passes 0, the value such a cell has in the series.
    if (column.type == SeriesType::Text)
        pattern = QString::number(std::max(0, FindContentCode(column.texts, clicked)));
    else
        pattern = clickedMarked ? QStringLiteral("0") : clicked.trimmed();
    const QString description =
        DetailColumnDescription(grid.columnTitle(col), column.series.terms.front(), column.series.terms.back());
    return OpenSeriesDetail(tables, column, description, pattern, settingsPath, owner, mainStatus);
}
