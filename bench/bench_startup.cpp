// Start-up costs: loading the shipped draw history into the draw tables, and creating and
// showing the main window on it (offscreen).
#include "draws/DrawStore.h"
#include "app/MainFrm.h"
#include "platform/Dialogs.h"
#include "shipped_draws.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// A program folder with the shipped history in DB/ball.mdb and plain ball pictures.
class ShippedFolder {
public:
    ShippedFolder()
    {
        const QString root = dir_.path() + "/";
        QDir().mkpath(root + "DB");
        QDir().mkpath(root + "balls");
        QImage img(8, 8, QImage::Format_RGB32);
        img.fill(Qt::red);
        for (int n = 1; n <= 33; ++n)
            img.save(root + QString("balls/r%1.bmp").arg(n), "BMP");
        for (int n = 1; n <= 16; ++n)
            img.save(root + QString("balls/b%1.bmp").arg(n), "BMP");
        {
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "bench-fixture");
            db.setDatabaseName(root + "DB/ball.mdb");
            db.open();
            QSqlQuery q(db);
            q.exec(QString::fromUtf8("CREATE TABLE balls (期号 INTEGER, 红球1 INTEGER, 红球2 INTEGER, 红球3 INTEGER, "
                                     "红球4 INTEGER, 红球5 INTEGER, 红球6 INTEGER, 蓝球 INTEGER)"));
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

ShippedFolder& folder()
{
    static ShippedFolder f;
    return f;
}

void BM_LoadDrawsFromDatabase(benchmark::State& state)
{
    DrawDatabase db;
    db.open(folder().path() + "DB/ball.mdb");
    for (auto _ : state) {
        DrawLoad load = LoadDraws(db);
        benchmark::DoNotOptimize(load.tables.BallYL.data());
    }
    state.counters["draws"] = static_cast<double>(LoadDraws(db).tables.drawCount());
}
BENCHMARK(BM_LoadDrawsFromDatabase)->Unit(benchmark::kMillisecond);

void BM_MainWindowCreateAndShow(benchmark::State& state)
{
    ScriptedDialogsGuard dlg;
    for (auto _ : state) {
        TMainFrm w(folder().path());
        w.FormCreate();
        w.show();
        w.FormShow();
        QApplication::processEvents();
        state.PauseTiming();
        w.Settings.ExitBoxShow = "1";
        w.close();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_MainWindowCreateAndShow)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
