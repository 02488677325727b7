#pragma once
// The draw database (table balls of DB/ball.mdb, an SQLite 3 file) and the loader that
// turns it into the in-memory draw tables.
#include "draws/DrawTables.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariantList>

class DrawDatabase {
public:
    DrawDatabase();
    ~DrawDatabase();
    DrawDatabase(const DrawDatabase&) = delete;
    DrawDatabase& operator=(const DrawDatabase&) = delete;

    // Opens the file; throws AppError when it can't be opened.
    void open(const QString& path);
    void close();
    bool isOpen() const;
    QString path() const { return path_; }

    // Runs one statement; values are bound in order to its "?" placeholders. Throws
    // AppError on a database error. The returned query is positioned before its first row.
    QSqlQuery exec(const QString& sql, const QVariantList& values = {});

    // Number of rows in table balls.
    int countDraws();

private:
    QString connection_;
    QString path_;
};

struct DrawLoad {
    DrawTables tables;
    QStringList issues;        // the issue texts, in table order (TermList and every range combo)
    QStringList skippedRows;   // issues (or row numbers) of rows that failed the checks
};

// True when a row holds an issue 1000000..9999999, six distinct reds 1..33 and a blue 1..16.
bool IsValidDrawRow(const BallRow& row);

// Reads "select * from balls order by 期号": 期号 by name, the seven numbers by column
// position 1..7. Rows that fail IsValidDrawRow are skipped and listed.
DrawLoad LoadDraws(DrawDatabase& db);

// Builds the draw tables from rows already read (used by the loader and by tests).
DrawLoad BuildDrawLoad(const std::vector<BallRow>& rows);
