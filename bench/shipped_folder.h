#pragma once
// A program folder for the benchmarks that start the main window: the shipped draw history in
// DB/ball.mdb (as the build makes it, 期号 the primary key) and plain ball pictures, in a
// temporary folder removed at the end.
#include "app/MainFrm.h"
#include "tests/support/balls_db.h"
#include "tests/support/draw_tables.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>

// A program folder with the shipped history (or the given draws) in DB/ball.mdb (期号 the
// primary key) and plain ball pictures.
class ShippedFolder {
public:
    explicit ShippedFolder(const std::vector<BallRow>& draws = shippedDraws())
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
        writeBallsDatabase(root + "DB/ball.mdb", draws);
    }
    QString path() const { return dir_.path() + "/"; }

private:
    QTemporaryDir dir_;
};

// The main window over such a folder, started and shown as the program starts it.
inline void startMainWindow(TMainFrm& w)
{
    w.FormCreate();
    w.show();
    w.FormShow();
}
