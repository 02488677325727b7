#pragma once
// What the window system does to a window while a box or file dialog is up over it: a real
// modal dialog is shown over the window, and closed once it is on the screen. Qt then sends the
// control under the resting pointer Leave as the dialog comes up and Enter after it has gone,
// with the next events processed (after the handler that showed the box has returned), without
// the pointer moving, as on a real display. The scripted dialog layer shows no window, so tests
// call this from its onShown / onFileDialogShown hooks where a real box would be up.
#include <QCoreApplication>
#include <QDialog>
#include <QTest>
#include <QTimer>
#include <QWidget>

inline void ShowAndCloseModalOver(QWidget* window)
{
    QDialog box(window);
    box.setModal(true);
    box.setGeometry(window->window()->geometry());   // over the whole window, the pointer included
    QTimer::singleShot(0, &box, [&box] {
        (void)QTest::qWaitForWindowExposed(&box);
        QCoreApplication::processEvents();
        box.accept();
    });
    box.exec();
}
