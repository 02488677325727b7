// Builds the shipped draw database: an SQLite 3 file with table balls
// (期号, 红球1 .. 红球6, 蓝球) filled from the draw text file, one row per issue (期号 is the
// primary key, so a repeated issue in the text stops the build).
// Usage: gen_ball_db <draws.txt> <ball.mdb>
#include "balls_table.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTextStream>
#include <cstdio>

// Returns 2 for wrong arguments, 1 for a failure and 0 on success. Rows go into a temporary file
// first, so a failed import leaves an existing database untouched.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: gen_ball_db <draws.txt> <ball.mdb>\n");
        return 2;
    }
    QFile in(QString::fromLocal8Bit(argv[1]));
    if (!in.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    const QString outPath = QString::fromLocal8Bit(argv[2]);
    const QString tmpPath = outPath + ".tmp";
    // A leftover from a stopped run would already contain the table, and CREATE TABLE would fail.
    QFile::remove(tmpPath);
    {
        // The enclosing block destroys db and q before removeDatabase, which Qt requires to find
        // the connection unused.
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "gen");
        db.setDatabaseName(tmpPath);
        if (!db.open()) {
            std::fprintf(stderr, "cannot create %s\n", argv[2]);
            return 1;
        }
        QSqlQuery q(db);
        if (!q.exec(ballsTableSql(BallsKey::Issue))) {
            std::fprintf(stderr, "%s\n", qPrintable(q.lastError().text()));
            return 1;
        }
        // One transaction for all rows spares SQLite a commit to disk per insert.
        db.transaction();
        q.prepare(ballsInsertSql());
        const QRegularExpression line("^(\\d{7}):(\\d{2})-(\\d{2})-(\\d{2})-(\\d{2})-(\\d{2})-(\\d{2})-(\\d{2})$");
        int rows = 0, lineNo = 0;
        while (!in.atEnd()) {
            const QString text = QString::fromLatin1(in.readLine()).trimmed();
            // Blank lines count too, so the number in the error message matches the text file.
            ++lineNo;
            if (text.isEmpty())
                continue;
            const auto m = line.match(text);
            if (!m.hasMatch()) {
                std::fprintf(stderr, "line %d is not a draw: %s\n", lineNo, qPrintable(text));
                return 1;
            }
            // Capture 0 is the whole match, hence i + 1: "2024001:01-02-03-04-05-06-07" binds
            // 2024001, then 1 to 7.
            for (int i = 0; i < 8; ++i)
                q.bindValue(i, m.captured(i + 1).toInt());
            if (!q.exec()) {
                std::fprintf(stderr, "%s\n", qPrintable(q.lastError().text()));
                return 1;
            }
            ++rows;
        }
        db.commit();
        db.close();
        std::printf("balls: %d draws\n", rows);
    }
    QSqlDatabase::removeDatabase("gen");
    // QFile::rename does not overwrite, so the old database has to go first.
    QFile::remove(outPath);
    if (!QFile::rename(tmpPath, outPath)) {
        std::fprintf(stderr, "cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
