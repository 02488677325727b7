#pragma once
// A temporary program folder for main-window tests: a draw database with the given rows and
// plain ball pictures.
#include "draws/DrawTables.h"
#include "tests/support/balls_db.h"
#include "tests/support/bmp_bytes.h"
#include "tests/support/file_bytes.h"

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
        // Written by hand, not through Qt's image writer, which would load the image plug-ins
        // that the start-up tests check it does not load.
        QImage img(8, 8, QImage::Format_RGB32);
        img.fill(Qt::red);
        const QByteArray bmp = BmpBytes(img);
        for (int n = 1; n <= 33; ++n)
            PutBytes(path() + QString("balls/r%1.bmp").arg(n), bmp);
        for (int n = 1; n <= 16; ++n)
            PutBytes(path() + QString("balls/b%1.bmp").arg(n), bmp);
        // The blank balls of the draw entry and the recommendation windows.
        PutBytes(path() + "balls/red.bmp", bmp);
        PutBytes(path() + "balls/blue.bmp", bmp);
    }

    // Database and pictures together.
    void make(const std::vector<BallRow>& rows)
    {
        makeDatabase(rows);
        makePictures();
    }
};
