#pragma once
// The shipped draw history, data/draws.txt ("2003001:10-11-12-13-26-28-11" per line, CRLF),
// read once per benchmark program.
#include "draws/DrawTables.h"

#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <vector>

// The draws in file order; lines that are not issue and seven numbers are passed over.
inline const std::vector<BallRow>& shippedDraws()
{
    static const std::vector<BallRow> rows = [] {
        std::vector<BallRow> v;
        QFile f(QStringLiteral(BENCH_DATA_DIR "/draws.txt"));
        if (!f.open(QIODevice::ReadOnly))
            return v;
        static const QRegularExpression sep(QStringLiteral("[:\\-]"));
        for (const QByteArray& raw : f.readAll().split('\n')) {
            const QStringList parts = QString::fromLatin1(raw.trimmed()).split(sep);
            if (parts.size() != 8)
                continue;
            BallRow row{};
            for (int k = 0; k < 8; ++k)
                row[static_cast<size_t>(k)] = parts[k].toInt();
            v.push_back(row);
        }
        return v;
    }();
    return rows;
}

// The draws with their state tables built.
inline const DrawTables& shippedTables()
{
    static const DrawTables tables = [] {
        DrawTables t;
        t.Balls = shippedDraws();
        BuildStateTables(t);
        return t;
    }();
    return tables;
}
