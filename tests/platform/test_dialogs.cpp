// The dialog layer: a box is answered with the normal pointer, and the hourglass comes back after.
#include "platform/Dialogs.h"

#include <QApplication>
#include <QCursor>
#include <QFile>
#include <QGuiApplication>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include "OpenWatch.h"

TEST(Dialogs, BoxLiftsTheHourglassAndPutsItBack)
{
    ScriptedDialogsGuard dlg;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    QGuiApplication::setOverrideCursor(Qt::BusyCursor);
    showMessage("done", "提示");
    ASSERT_EQ(dlg->shown.size(), 1u);
    EXPECT_FALSE(dlg->shown[0].underBusyCursor);
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::BusyCursor);
    QGuiApplication::restoreOverrideCursor();
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    QGuiApplication::restoreOverrideCursor();
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST(Dialogs, RealBoxShowsItsTextAsPlainTextSoNoNameInItLoadsAFile)
{
    // A name read from a file, shown in a box: as rich text it would make the box read the
    // style sheet and pictures it names.
    QTemporaryDir dir;
    for (const char* name : {"style.css", "picture.png"}) {
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
    }
    OpenWatch watch(dir.path());
    ASSERT_TRUE(watch.ok());
    const QString name = "<style>@import url(" + dir.filePath("style.css") + ");</style><img src=\"" +
                         dir.filePath("picture.png") + "\">";
    Qt::TextFormat format = Qt::AutoText;
    QString text;
    QTimer answer;   // answers the real box as soon as it is up
    answer.setInterval(5);
    QObject::connect(&answer, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) {
                format = box->textFormat();
                text = box->text();
                box->done(QMessageBox::Ok);
            }
    });
    answer.start();
    showMessage(QString::fromUtf8("方案：〖") + name + QString::fromUtf8("〗的行列数定义不正确"), "提示", MsgIcon::Warning);
    answer.stop();
    EXPECT_EQ(format, Qt::PlainText);
    EXPECT_TRUE(text.contains(name));
    EXPECT_EQ(watch.opened(), QStringList());
}
