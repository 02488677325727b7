#pragma once
// Table balls of DB/ball.mdb, the draw history: one row per draw, 期号 and the seven numbers in
// drawn order of the file (红球1..红球6 ascending, then 蓝球). The generator of the shipped
// database and the tests' databases create it from these statements.
#include <QString>

// How the table is keyed: the shipped file makes 期号 the primary key (a repeated issue cannot
// be stored); files of older installations have no key.
enum class BallsKey { Issue, None };

inline QString ballsTableSql(BallsKey key = BallsKey::Issue)
{
    return QString::fromUtf8("CREATE TABLE balls (期号 INTEGER%1, 红球1 INTEGER, 红球2 INTEGER, 红球3 INTEGER, "
                             "红球4 INTEGER, 红球5 INTEGER, 红球6 INTEGER, 蓝球 INTEGER)")
        .arg(key == BallsKey::Issue ? QStringLiteral(" PRIMARY KEY") : QString());
}

// One row, in column order; bind 期号 and the seven numbers.
inline QString ballsInsertSql()
{
    return QStringLiteral("INSERT INTO balls VALUES (?, ?, ?, ?, ?, ?, ?, ?)");
}
