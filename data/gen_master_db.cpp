// Builds the shipped covering-design database: an SQLite 3 file with table master
// (选择, 选中, 保中, 矩阵) filled from the design text file made by gen_designs.
// The design file holds one block per design: a line "[选择 选中 保中]" and then its lines of six
// positions separated by blanks.
// Usage: gen_master_db <designs.txt> <master.mdb>
#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>
#include <cstdio>

// Works on a side file, the output path plus .tmp, and swaps it in only after the commit, so a run
// that fails earlier leaves an existing database untouched. Returns 2 for wrong usage, 1 for a
// failure, 0 on success.
int main(int argc, char** argv)
{
    // Qt loads its SQL drivers as plugins, which needs an application object.
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: gen_master_db <designs.txt> <master.mdb>\n");
        return 2;
    }
    QFile in(QString::fromLocal8Bit(argv[1]));
    if (!in.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    const QStringList lines = QString::fromLatin1(in.readAll()).split(QRegularExpression("\r\n|\n"));
    const QString outPath = QString::fromLocal8Bit(argv[2]);
    const QString tmpPath = outPath + ".tmp";
    // A side file left by a stopped run may already hold the table, and CREATE TABLE would fail on
    // it.
    QFile::remove(tmpPath);
    int designs = 0;
    {
        // This block ends before removeDatabase, so that db and its queries are gone by then;
        // otherwise Qt warns that the connection is still in use.
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "gen");
        db.setDatabaseName(tmpPath);
        if (!db.open()) {
            std::fprintf(stderr, "cannot create %s\n", argv[2]);
            return 1;
        }
        QSqlQuery q(db);
        if (!q.exec(QString::fromUtf8("CREATE TABLE master (选择 INTEGER, 选中 INTEGER, 保中 INTEGER, 矩阵 TEXT)"))) {
            std::fprintf(stderr, "%s\n", qPrintable(q.lastError().text()));
            return 1;
        }
        // One transaction for the whole load; without it SQLite would commit after each insert,
        // which is far slower.
        db.transaction();
        const QRegularExpression head("^\\[(\\d+) (\\d+) (\\d+)\\]$");
        int r = 0, m = 0, t = 0;
        QStringList body;
        // Stores the block read so far as one row; r is 0 until a header is read. A header [10 6
        // 5] with two lines under it gives 10, 6, 5 and both lines joined by CRLF.
        auto flush = [&]() -> bool {
            if (r == 0)
                return true;
            QSqlQuery ins(db);
            ins.prepare(QString::fromUtf8("INSERT INTO master (选择, 选中, 保中, 矩阵) VALUES (?, ?, ?, ?)"));
            ins.addBindValue(r);
            ins.addBindValue(m);
            ins.addBindValue(t);
            ins.addBindValue(body.join("\r\n"));
            if (!ins.exec()) {
                std::fprintf(stderr, "%s\n", qPrintable(ins.lastError().text()));
                return false;
            }
            ++designs;
            body.clear();
            return true;
        };
        for (const QString& line : lines) {
            const QRegularExpressionMatch mt = head.match(line.trimmed());
            if (mt.hasMatch()) {
                if (!flush())
                    return 1;
                r = mt.captured(1).toInt();
                m = mt.captured(2).toInt();
                t = mt.captured(3).toInt();
            } else if (!line.trimmed().isEmpty() && r != 0) {
                body << line.trimmed();
            }
        }
        // The last block has no header after it to trigger its flush.
        if (!flush())
            return 1;
        if (!db.commit()) {
            std::fprintf(stderr, "%s\n", qPrintable(db.lastError().text()));
            return 1;
        }
        db.close();
    }
    QSqlDatabase::removeDatabase("gen");
    // QFile::rename does not overwrite, so the old file has to go first.
    QFile::remove(outPath);
    if (!QFile::rename(tmpPath, outPath)) {
        std::fprintf(stderr, "cannot write %s\n", argv[2]);
        return 1;
    }
    std::printf("%d designs\n", designs);
    return 0;
}
