#pragma once
// A temporary program folder for main-window tests: a draw database with the given rows and
// plain ball pictures.
#include "draws/DrawTables.h"
#include "tests/support/balls_db.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <vector>

struct ProgramFolder {
    QTemporaryDir dir;
    QString path() const { return dir.path() + "/"; }

    // Table balls, without the 期号 key.
    void makeDatabase(const std::vector<BallRow>& rows)
    {
        QDir().mkpath(path() + "DB");
        writeBallsDatabase(path() + "DB/ball.mdb", rows, BallsKey::None);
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
        // The blank balls of the draw entry and the recommendation windows.
        img.save(path() + "balls/red.bmp", "BMP");
        img.save(path() + "balls/blue.bmp", "BMP");
    }

    // Database and pictures together.
    void make(const std::vector<BallRow>& rows)
    {
        makeDatabase(rows);
        makePictures();
    }
};
