/*
 * Creates the table and stores the rows through one prepared insert inside a single transaction.
 * The first failing step leaves its text in error, later steps are skipped, and the exception is
 * thrown only after the connection has been removed.
 */
#include "tests/support/balls_db.h"

#include "platform/AppError.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

void writeBallsDatabase(const QString& path, const std::vector<BallRow>& rows, BallsKey key)
{
    const QString connection = QStringLiteral("balls-fixture");
    QString error;
    {
        // db and q must be gone before removeDatabase, which would otherwise find the connection
        // still in use; hence the inner block.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(path);
        if (!db.open()) {
            error = db.lastError().text();
        } else {
            QSqlQuery q(db);
            if (!q.exec(ballsTableSql(key)) || !q.prepare(ballsInsertSql())) {
                error = q.lastError().text();
            } else if (!db.transaction()) {
                error = db.lastError().text();
            } else {
                for (const BallRow& row : rows) {
                    for (int i = 0; i < 8; ++i)
                        q.bindValue(i, row[static_cast<size_t>(i)]);
                    if (!q.exec()) {
                        error = q.lastError().text();
                        break;
                    }
                }
                // After a failed row nothing is committed, so closing drops the rows already
                // inserted.
                if (error.isEmpty() && !db.commit())
                    error = db.lastError().text();
            }
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(connection);
    if (!error.isEmpty())
        throw AppError(QStringLiteral("%1: %2").arg(path, error));
}
