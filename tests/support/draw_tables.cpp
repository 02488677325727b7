#include "tests/support/draw_tables.h"

#include "platform/AppError.h"
#include "platform/TextFile.h"

#include <QRegularExpression>

DrawTables makeTables(std::vector<BallRow> draws)
{
    DrawTables t;
    t.Balls = std::move(draws);
    BuildStateTables(t);
    return t;
}

std::vector<BallRow> readDrawFile(const QString& path)
{
    static const QRegularExpression drawLine(
        QStringLiteral("^(\\d{7}):(\\d{2})-(\\d{2})-(\\d{2})-(\\d{2})-(\\d{2})-(\\d{2})-(\\d{2})$"));
    const QStringList lines = readTextLines(path);
    std::vector<BallRow> rows;
    rows.reserve(static_cast<size_t>(lines.size()));
    for (int i = 0; i < lines.size(); ++i) {
        const QString line = lines[i].trimmed();
        if (line.isEmpty())
            continue;
        const QRegularExpressionMatch m = drawLine.match(line);
        if (!m.hasMatch())
            throw AppError(QStringLiteral("%1, line %2 is not a draw: %3").arg(path).arg(i + 1).arg(line));
        BallRow row{};
        for (int k = 0; k < 8; ++k)
            row[static_cast<size_t>(k)] = m.captured(k + 1).toInt();
        rows.push_back(row);
    }
    return rows;
}

QString shippedDrawFile()
{
    return QStringLiteral(CORVANE_DATA_DIR "/draws.txt");
}

const std::vector<BallRow>& shippedDraws()
{
    static const std::vector<BallRow> rows = readDrawFile(shippedDrawFile());
    return rows;
}

const DrawTables& shippedTables()
{
    static const DrawTables tables = makeTables(shippedDraws());
    return tables;
}
