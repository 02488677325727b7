#pragma once
// A program folder for the benchmarks that start the main window: the shipped draw history in
// DB/ball.mdb (as the build makes it, 期号 the primary key) and plain ball pictures, in a
// temporary folder removed at the end.
#include "shipped_draws.h"

#include <QDir>
#include <QImage>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

// A program folder with the shipped history in DB/ball.mdb (期号 the primary key) and plain
// ball pictures.
class ShippedFolder {
public:
    ShippedFolder()
    {
        const QString root = path();
        QDir().mkpath(root + "DB");
        QDir().mkpath(root + "balls");
        QImage img(8, 8, QImage::Format_RGB32);
        img.fill(Qt::red);
        for (int n = 1; n <= 33; ++n)
            img.save(root + QString("balls/r%1.bmp").arg(n), "BMP");
        for (int n = 1; n <= 16; ++n)
            img.save(root + QString("balls/b%1.bmp").arg(n), "BMP");
        img.save(root + "balls/red.bmp", "BMP");
        img.save(root + "balls/blue.bmp", "BMP");
        {
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "bench-fixture");
            db.setDatabaseName(root + "DB/ball.mdb");
            db.open();
            QSqlQuery q(db);
            q.exec(QString::fromUtf8("CREATE TABLE balls (期号 INTEGER PRIMARY KEY, 红球1 INTEGER, 红球2 INTEGER, "
                                     "红球3 INTEGER, 红球4 INTEGER, 红球5 INTEGER, 红球6 INTEGER, 蓝球 INTEGER)"));
            db.transaction();
            q.prepare("INSERT INTO balls VALUES (?,?,?,?,?,?,?,?)");
            for (const BallRow& row : shippedDraws()) {
                for (int i = 0; i < 8; ++i)
                    q.bindValue(i, row[static_cast<size_t>(i)]);
                q.exec();
            }
            db.commit();
        }
        QSqlDatabase::removeDatabase("bench-fixture");
    }
    QString path() const { return dir_.path() + "/"; }

private:
    QTemporaryDir dir_;
};
