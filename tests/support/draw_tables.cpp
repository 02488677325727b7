/*
 * Builds draw tables for tests from three sources: rows given, the shipped text file, or a
 * generated sequence. Rows are loaded first and state tables derived from them in makeTables. The
 * shipped rows and tables are built on first use and then shared.
 */
#include "tests/support/draw_tables.h"

#include "platform/AppError.h"
#include "platform/TextFile.h"

#include <QRegularExpression>
#include <algorithm>
#include <array>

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
        // Capture 0 is the whole match, so column k comes from group k + 1: issue, six reds, then
        // blue.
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
    // If reading throws, the static stays uninitialised and the next call reads again.
    static const std::vector<BallRow> rows = readDrawFile(shippedDrawFile());
    return rows;
}

const DrawTables& shippedTables()
{
    static const DrawTables tables = makeTables(shippedDraws());
    return tables;
}

std::vector<BallRow> madeUpDraws(int n)
{
    std::vector<BallRow> rows;
    rows.reserve(size_t(std::max(0, n)));
    // The state must not be zero, as the shifts and xors would then yield only zeros. It restarts
    // on each call, so a shorter history is the beginning of a longer one.
    quint64 x = 88172645463325252ull;
    auto next = [&x](int m) {
        x ^= x << 13;
        x ^= x >> 7;
        x ^= x << 17;
        return int(x % quint64(m));
    };
    for (int i = 0; i < n; ++i) {
        BallRow r{};
        // i = 152 gives 2003153, and i = 153 starts the next year at 2004001.
        r[0] = (2003 + i / 153) * 1000 + i % 153 + 1;
        std::array<bool, 34> used{};
        for (int k = 1; k <= 6; ++k) {
            int v;
            do
                v = next(33) + 1;
            while (used[size_t(v)]);
            used[size_t(v)] = true;
            r[size_t(k)] = v;
        }
        r[7] = next(16) + 1;
        rows.push_back(r);
    }
    return rows;
}
