/*
 * Reads and writes the draws of table balls through a named SQLite connection and turns the stored
 * rows into the tables the program works on. Each write runs in one transaction, so a failed write
 * leaves the table as it was. Reading goes from storedRows, which passes on whatever the cells
 * hold, to BuildDrawLoad, which drops unacceptable rows. DrawLoadAhead does the same load in a
 * background job: start begins it, and take waits for it and hands the result over once.
 */
#include "draws/DrawStore.h"

#include "platform/AppError.h"
#include "platform/Pictures.h"

#include <QFileInfo>
#include <QSqlError>
#include <QSqlRecord>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <utility>

namespace {
// Qt keeps connections in a global registry by name, so each DrawDatabase takes its own number. It
// is atomic because DrawLoadAhead creates one inside its job.
std::atomic<int> g_connectionSerial{0};

// The integer stored in a cell, or 0 (which no check accepts) for an empty cell, a text that
// is not a number, a fraction or a value beyond 32 bits: a stored value is never narrowed
// into another one.
int32_t cellInteger(const QVariant& v)
{
    if (v.isNull())
        return 0;
    if (v.typeId() == QMetaType::Double) {
        const double d = v.toDouble();
        // Written as a negated range so that NaN, which fails both comparisons, is refused too.
        // 7.0 becomes 7, while 7.5 gives 0.
        if (!(d >= INT32_MIN && d <= INT32_MAX) || d != std::floor(d))
            return 0;
        return static_cast<int32_t>(d);
    }
    bool ok = false;
    const qlonglong n = v.toLongLong(&ok);
    if (!ok || n < INT32_MIN || n > INT32_MAX)
        return 0;
    return static_cast<int32_t>(n);
}
} // namespace

DrawDatabase::DrawDatabase()
    : connection_(QStringLiteral("corvane-draws-%1").arg(++g_connectionSerial))
{
}

DrawDatabase::~DrawDatabase()
{
    close();
}

void DrawDatabase::open(const QString& path)
{
    close();
    // SQLite would create an empty database for a missing path, so existence is tested first.
    if (!QFileInfo::exists(path))
        throw AppError(QStringLiteral("找不到数据库文件：%1").arg(path));
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection_);
        db.setDatabaseName(path);
        if (!db.open()) {
            const QString err = db.lastError().text();
            // removeDatabase expects no live handle on the connection, hence the reset here and
            // the inner block that ends the handle's life on success.
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(connection_);
            throw AppError(QStringLiteral("无法打开数据库 %1：%2").arg(path, err));
        }
    }
    path_ = path;
}

void DrawDatabase::close()
{
    // Makes close harmless when nothing is open; both open and the destructor rely on that.
    if (!QSqlDatabase::contains(connection_))
        return;
    {
        // The false argument fetches the connection without opening it. The block destroys this
        // handle before removeDatabase runs.
        QSqlDatabase db = QSqlDatabase::database(connection_, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(connection_);
    path_.clear();
}

bool DrawDatabase::isOpen() const
{
    return QSqlDatabase::contains(connection_) && QSqlDatabase::database(connection_, false).isOpen();
}

QSqlQuery DrawDatabase::exec(const QString& sql, const QVariantList& values)
{
    if (!isOpen())
        throw AppError(QStringLiteral("数据库未打开"));
    QSqlQuery q(QSqlDatabase::database(connection_, false));
    // Rows can only be walked forwards, which spares Qt from caching the ones already passed.
    q.setForwardOnly(true);
    if (!q.prepare(sql))
        throw AppError(QStringLiteral("数据库错误：%1").arg(q.lastError().text()));
    for (int i = 0; i < values.size(); ++i)
        q.bindValue(i, values.at(i));
    if (!q.exec())
        throw AppError(QStringLiteral("数据库错误：%1").arg(q.lastError().text()));
    return q;
}

int DrawDatabase::countDraws()
{
    QSqlQuery q = exec(QStringLiteral("select count(*) from balls"));
    return q.next() ? q.value(0).toInt() : 0;
}

bool IsValidDrawRow(const BallRow& row)
{
    if (row[0] < 1000000 || row[0] > 9999999)
        return false;
    // Bit r of seen marks red r as used. Reds reach 33, so the mask needs 64 bits, and the range
    // test must come before the shift.
    unsigned long long seen = 0;
    for (int j = 1; j <= 6; ++j) {
        const int r = row[j];
        if (r < 1 || r > 33)
            return false;
        if (seen & (1ULL << r))
            return false;
        seen |= 1ULL << r;
    }
    return row[7] >= 1 && row[7] <= 16;
}

bool DrawDatabase::findDraw(int32_t issue, BallRow& row)
{
    QSqlQuery q = exec(QString::fromUtf8("select * from balls where 期号=?"), {issue});
    if (!q.next())
        return false;
    row[0] = issue;
    // Balls are read by position, columns 1 to 7 of the table; row stays untouched when the issue
    // is not found.
    for (int c = 1; c <= 7; ++c)
        row[c] = cellInteger(q.value(c));
    return true;
}

std::vector<BallRow> DrawDatabase::storedRows()
{
    QSqlQuery q = exec(QString::fromUtf8("select * from balls order by 期号"));
    const int issueCol = q.record().indexOf(QString::fromUtf8("期号"));
    // The column count guarantees that positions 1 to 7 read below exist.
    if (issueCol < 0 || q.record().count() < 8)
        throw AppError(QStringLiteral("数据库有误：表 balls 的结构不对"));
    std::vector<BallRow> rows;
    while (q.next()) {
        BallRow row{};
        row[0] = cellInteger(q.value(issueCol));
        for (int c = 1; c <= 7; ++c)
            row[c] = cellInteger(q.value(c));
        rows.push_back(row);
    }
    return rows;
}

// Replaces or adds the rows in the given order and returns -1 once all are committed. If a row
// fails, everything is rolled back and its index in rows is returned; other database errors throw.
// When an issue occurs twice in rows, the later one remains.
int DrawDatabase::storeDraws(const std::vector<BallRow>& rows, const std::function<void(const BallRow&)>& storing)
{
    if (!isOpen())
        throw AppError(QStringLiteral("数据库未打开"));
    QSqlDatabase db = QSqlDatabase::database(connection_, false);
    if (!db.transaction())
        throw AppError(QStringLiteral("数据库错误：%1").arg(db.lastError().text()));
    QSqlQuery del(db), ins(db);
    const bool prepared =
        del.prepare(QString::fromUtf8("delete from balls where 期号=?")) &&
        ins.prepare(QString::fromUtf8("insert into balls (期号, 红球1, 红球2, 红球3, 红球4, 红球5, 红球6, 蓝球) "
                                      "values (?, ?, ?, ?, ?, ?, ?, ?)"));
    if (!prepared) {
        // When the delete fails to prepare, && skips the insert, so the error is taken from
        // whichever statement has one.
        const QString err = (del.lastError().isValid() ? del.lastError() : ins.lastError()).text();
        db.rollback();
        throw AppError(QStringLiteral("数据库错误：%1").arg(err));
    }
    for (size_t i = 0; i < rows.size(); ++i) {
        const BallRow& row = rows[i];
        // Called before the row is written, so at a failure the last row reported is the failing
        // one.
        if (storing)
            storing(row);
        del.bindValue(0, row[0]);
        bool ok = del.exec();
        if (ok) {
            for (int c = 0; c < 8; ++c)
                ins.bindValue(c, row[c]);
            ok = ins.exec();
        }
        if (!ok) {
            // Both statements are finished before the transaction ends, since an active SQLite
            // statement can get in the way of a rollback or commit.
            del.finish();
            ins.finish();
            db.rollback();
            return static_cast<int>(i);
        }
    }
    del.finish();
    ins.finish();
    if (!db.commit()) {
        const QString err = db.lastError().text();
        db.rollback();
        throw AppError(QStringLiteral("数据库错误：%1").arg(err));
    }
    return -1;
}

// Deletes all the issues or none. An issue that is not stored matches no row and is no error.
void DrawDatabase::deleteDraws(const std::vector<int32_t>& issues)
{
    if (!isOpen())
        throw AppError(QStringLiteral("数据库未打开"));
    QSqlDatabase db = QSqlDatabase::database(connection_, false);
    if (!db.transaction())
        throw AppError(QStringLiteral("数据库错误：%1").arg(db.lastError().text()));
    QSqlQuery del(db);
    bool ok = del.prepare(QString::fromUtf8("delete from balls where 期号=?"));
    for (size_t i = 0; ok && i < issues.size(); ++i) {
        del.bindValue(0, issues[i]);
        ok = del.exec();
    }
    // Saved before finish, which clears the query's last error.
    const QString err = del.lastError().text();
    del.finish();
    if (!ok || !db.commit()) {
        // ok still true means the deletes succeeded and the commit failed, so the connection holds
        // the reason.
        const QString why = ok ? db.lastError().text() : err;
        db.rollback();
        throw AppError(QStringLiteral("数据库错误：%1").arg(why));
    }
}

DrawLoad BuildDrawLoad(const std::vector<BallRow>& rows)
{
    DrawLoad load;
    load.storedRows = static_cast<qsizetype>(rows.size());
    load.tables.Balls.reserve(rows.size());
    load.issues.reserve(static_cast<int>(rows.size()));
    for (size_t i = 0; i < rows.size(); ++i) {
        const BallRow& row = rows[i];
        // Comparing with the last accepted row is enough because storedRows sorts by issue. The
        // first acceptable row of an issue is kept and later ones are skipped.
        const bool repeated = !load.tables.Balls.empty() && load.tables.Balls.back()[0] == row[0];
        if (!IsValidDrawRow(row) || repeated) {
            // A row whose issue could not be read is named by its place instead: index 4 gives
            // "#5".
            load.skippedRows << (row[0] != 0 ? QString::number(row[0]) : QStringLiteral("#%1").arg(i + 1));
            continue;
        }
        load.tables.Balls.push_back(row);
        load.issues << QString::number(row[0]);
    }
    // Runs once Balls is complete, so the derived tables cover accepted draws only.
    BuildStateTables(load.tables);
    return load;
}

DrawLoad LoadDraws(DrawDatabase& db)
{
    return BuildDrawLoad(db.storedRows());
}

void DrawLoadAhead::start(const QString& dbPath, std::function<QStringList(const DrawLoad&)> picturesOf)
{
    // An earlier job must end before path_ and read_ are reset, as it writes read_ itself.
    job_.wait();
    path_ = dbPath;
    started_ = true;
    read_.reset();
    job_.start(
        [this, dbPath, picturesOf = std::move(picturesOf)] {
            DrawLoad load;
            try {
                // Qt allows a connection to be used only in the thread that created it, so the job
                // opens its own.
                DrawDatabase db;
                db.open(dbPath);
                load = LoadDraws(db);
            } catch (...) {
                return QString();   // nothing read: the load on the spot meets the failure itself
            }
            // The pictures only spare the GUI thread a read: any it lacks are read there.
            if (picturesOf) {
                try {
                    for (const QString& file : picturesOf(load)) {
                        QImage image = ReadBmpImage(file);
                        if (!image.isNull())
                            load.pictures.insert(file, std::move(image));
                    }
                } catch (...) {
                    // A failure while reading pictures drops the pictures but keeps the draws.
                    load.pictures.clear();
                }
            }
            // Set last, so read_ stays empty unless the draws were loaded.
            read_ = std::move(load);
            return QString();
        },
        {});
}

// Gives nothing when no start preceded it, the job failed or the path differs. The result is used
// up in any case, so a second take needs a new start.
std::optional<DrawLoad> DrawLoadAhead::take(const QString& dbPath)
{
    if (!started_)
        return std::nullopt;
    job_.wait();
    started_ = false;
    std::optional<DrawLoad> load = std::exchange(read_, std::nullopt);
    if (dbPath != path_)
        return std::nullopt;
    return load;
}
