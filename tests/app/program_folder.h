#pragma once
// A temporary program folder for main-window tests: a draw database with the given rows and
// plain ball pictures.
#include "draws/DrawTables.h"

#include <QDir>
#include <QImage>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <vector>

struct ProgramFolder {
    QTemporaryDir dir;
    QString path() const { return dir.path() + "/"; }

    void makeDatabase(const std::vector<BallRow>& rows)
    {
        QDir().mkpath(path() + "DB");
        {
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "fixture");
            db.setDatabaseName(path() + "DB/ball.mdb");
            ASSERT_TRUE(db.open());
            QSqlQuery q(db);
            ASSERT_TRUE(q.exec(QString::fromUtf8("CREATE TABLE balls (期号 INTEGER, 红球1 INTEGER, 红球2 INTEGER, 红球3 INTEGER, "
                                                 "红球4 INTEGER, 红球5 INTEGER, 红球6 INTEGER, 蓝球 INTEGER)")));
            q.prepare("INSERT INTO balls VALUES (?,?,?,?,?,?,?,?)");
            for (const BallRow& r : rows) {
                for (int i = 0; i < 8; ++i)
                    q.bindValue(i, r[i]);
                ASSERT_TRUE(q.exec());
            }
            db.close();
        }
        QSqlDatabase::removeDatabase("fixture");
    }

    void makePictures()
    {
        QDir().mkpath(path() + "balls");
        QImage img(8, 8, QImage::Format_RGB32);
        img.fill(Qt::red);
        for (int n = 1; n <= 33; ++n)
            img.save(path() + QString("balls/r%1.bmp").arg(n), "BMP");
        for (int n = 1; n <= 16; ++n)
            img.save(path() + QString("balls/b%1.bmp").arg(n), "BMP");
    }

    // Database and pictures together.
    void make(const std::vector<BallRow>& rows)
    {
        makeDatabase(rows);
        makePictures();
    }
};
