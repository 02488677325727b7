// A second start of the program only asks the first to come to the front and ends.
#include "app/MainFrm.h"
#include "platform/Shell.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

namespace {

void makeProgramFolder(const QString& root)
{
    QDir().mkpath(root + "DB");
    QDir().mkpath(root + "balls");
    ASSERT_TRUE(QFile::copy(QStringLiteral(CORVANE_EXE), root + "Corvane"));
    QFile(root + "Corvane").setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QImage img(8, 8, QImage::Format_RGB32);
    img.fill(Qt::blue);
    for (int n = 1; n <= 33; ++n)
        img.save(root + QString("balls/r%1.bmp").arg(n), "BMP");
    for (int n = 1; n <= 16; ++n)
        img.save(root + QString("balls/b%1.bmp").arg(n), "BMP");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "single-fixture");
        db.setDatabaseName(root + "DB/ball.mdb");
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        q.exec(QString::fromUtf8("CREATE TABLE balls (期号 INTEGER, 红球1 INTEGER, 红球2 INTEGER, 红球3 INTEGER, "
                                 "红球4 INTEGER, 红球5 INTEGER, 红球6 INTEGER, 蓝球 INTEGER)"));
        q.exec("INSERT INTO balls VALUES (2005001, 1, 2, 3, 4, 5, 6, 7)");
        db.close();
    }
    QSqlDatabase::removeDatabase("single-fixture");
}

} // namespace

TEST(SingleInstanceStart, SecondStartEndsAndFirstKeepsRunning)
{
    QTemporaryDir folder, sockets;
    const QString root = folder.path() + "/";
    makeProgramFolder(root);

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("TMPDIR", sockets.path());   // keeps the instance socket away from any real session

    QProcess first;
    first.setProcessEnvironment(env);
    first.start(root + "Corvane", {});
    ASSERT_TRUE(first.waitForStarted(10000));

    // Wait until the first instance answers on its socket.
    const QByteArray oldTmp = qgetenv("TMPDIR");
    qputenv("TMPDIR", sockets.path().toLocal8Bit());
    bool up = false;
    for (int i = 0; i < 200 && !up; ++i) {
        up = SingleInstance::isRunning(TMainFrm::MainCaption(), 200);
        if (!up)
            QThread::msleep(50);
    }
    EXPECT_TRUE(up);

    QProcess second;
    second.setProcessEnvironment(env);
    second.start(root + "Corvane", {});
    EXPECT_TRUE(second.waitForFinished(15000));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_EQ(first.state(), QProcess::Running);

    first.kill();
    first.waitForFinished(5000);
    if (oldTmp.isEmpty())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", oldTmp);
}
