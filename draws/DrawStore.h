#pragma once
// The draw database (table balls of DB/ball.mdb, an SQLite 3 file) and the loader that
// turns it into the in-memory draw tables.
#include "draws/DrawTables.h"
#include "platform/BackgroundJob.h"

#include <QHash>
#include <QImage>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <functional>
#include <optional>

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
    // Every stored row as it stands, in ascending issue order ({issue, reds in column order, blue});
    // a cell that is not a whole number reads as 0.
    std::vector<BallRow> storedRows();

    // Runs one statement; values are bound in order to its "?" placeholders. Throws
    // AppError on a database error. The returned query is positioned before its first row.
    QSqlQuery exec(const QString& sql, const QVariantList& values = {});

    // Number of rows in table balls.
    int countDraws();

    // Stores the draws in one transaction, in order: each draw replaces every row of its issue
    // (a new issue is added). All or nothing: on a failed statement the transaction is rolled
    // back and the index of the draw that failed is returned; -1 when every draw is stored.
    // Throws AppError when the transaction cannot begin or commit (nothing stored then).
    // `storing`, when given, is told of each draw just before its statements run.
    int storeDraws(const std::vector<BallRow>& rows, const std::function<void(const BallRow&)>& storing = {});
    // Deletes the rows of these issues in one transaction; all or nothing (AppError).
    void deleteDraws(const std::vector<int32_t>& issues);
    // The stored row of an issue, when there is one.
    bool findDraw(int32_t issue, BallRow& row);

private:
    QString connection_;
    QString path_;
};

struct DrawLoad {
    DrawTables tables;
    QStringList issues;        // the issue texts, in table order (TermList and every range combo)
    QStringList skippedRows;   // issues (or row numbers) of rows that failed the checks
    qsizetype storedRows = 0;  // the rows table balls holds, taken or skipped
    QHash<QString, QImage> pictures;   // BMP files read beside a read ahead, by path (none that failed)
};

// The one acceptance rule for a draw, used by the loader and by every writer of table balls:
// an issue 1000000..9999999, six distinct reds 1..33 and a blue 1..16.
bool IsValidDrawRow(const BallRow& row);

// Reads "select * from balls order by 期号": 期号 by name, the seven numbers by column
// position 1..7. Rows that fail IsValidDrawRow, and every repeat of an issue already taken,
// are skipped and listed, so no draw counts twice.
DrawLoad LoadDraws(DrawDatabase& db);

// Builds the draw tables from rows already read in issue order (used by the loader and by tests).
DrawLoad BuildDrawLoad(const std::vector<BallRow>& rows);

// The draw history read ahead as a background job (platform/BackgroundJob.h), through a
// connection of its own, while the main window is still being set up; the first load of the
// tables takes it instead of reading the file again. One use: start, then take within the same
// set-up (nothing writes the file in between; a read ahead taken much later would be out of
// date). GUI thread.
class DrawLoadAhead {
public:
    DrawLoadAhead() = default;
    ~DrawLoadAhead() = default;   // the job waits for a read still running
    DrawLoadAhead(const DrawLoadAhead&) = delete;
    DrawLoadAhead& operator=(const DrawLoadAhead&) = delete;

    // `picturesOf`, when given, names BMP pictures the read's result will want (the shown
    // draw's balls): they are read on the same thread, after the draws, into DrawLoad::pictures.
    void start(const QString& dbPath, std::function<QStringList(const DrawLoad&)> picturesOf = {});
    // What LoadDraws on dbPath gives, read ahead (waiting for the read if it still runs);
    // nothing when no read was started for that file or the read failed: the caller reads the
    // file itself then and meets the failure in its own place.
    std::optional<DrawLoad> take(const QString& dbPath);

private:
    QString path_;
    bool started_ = false;
    std::optional<DrawLoad> read_;   // written by the job's thread, read once it has ended
    BackgroundJob job_;              // goes first: its thread ends before the result goes
};
