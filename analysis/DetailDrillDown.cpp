/*
 * Turns a double-clicked grid column into a series and opens it in the detail window. Cell texts
 * and issues are gathered in step, row by row, then read as one typed series. That type decides
 * how the clicked cell is passed on as the pattern.
 */
#include "analysis/DetailDrillDown.h"

#include "charts/DetailIntegerFrm.h"
#include "charts/IntegerSeries.h"
#include "platform/BusyGuard.h"
#include "platform/GridModel.h"

QString DetailColumnDescription(const QString& title, int firstIssue, int lastIssue)
{
    return QStringLiteral("双击列：") + title + QStringLiteral("　　周期：") + QString::number(firstIssue) +
           QStringLiteral("～") + QString::number(lastIssue);
}

TDetailIntegerFrm* OpenDetailColumn(const GridModel& grid, int col, int row, const DrawTables& tables,
                                    const QString& settingsPath, QWidget* owner,
                                    const StatusFn& status)
{
    // With 12 grid rows, data fills rows 1 to 10 and row 11 is the average row, the last one
    // accepted.
    const int lastRow = grid.rowCount() - 2;   // the row above the average row
    if (col < 1 || col >= grid.colCount() || lastRow < 1 || row < 1 || row > lastRow + 1)
        return nullptr;
    QStringList cells;
    std::vector<int> issues;
    for (int r = 1; r <= lastRow; ++r) {
        cells << grid.cell(r, col);
        issues.push_back(grid.cell(r, 0).toInt());
    }
    status(QStringLiteral("正在统计数据...请稍候..."));
    BusyGuard wait;
    const ColumnSeries column = ReadColumnSeries(cells, issues, false);
    // A double click in the average row takes the newest draw of the range, the row above it.
    const QString clicked = grid.cell(std::min(row, lastRow), col);
    // A text series is matched by content code, so the clicked text is looked up; a negative
    // result becomes 0.
    const QString pattern = column.type == SeriesType::Text
                                ? QString::number(std::max(0, FindContentCode(column.texts, clicked)))
                                : clicked.trimmed();
    const QString description = DetailColumnDescription(grid.columnTitle(col), issues.front(), issues.back());
    TDetailIntegerFrm* w = OpenSeriesDetail(tables, column, description, pattern, settingsPath, owner, status);
    wait.restore();
    status(QString());
    return w;
}
