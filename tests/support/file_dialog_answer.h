#pragma once
// The real file dialog of the dialog layer, answered by a test once it is up.
#include <QApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

// The real file dialog the dialog layer shows, found among the top-level windows.
inline QFileDialog* shownFileDialog()
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* dlg = qobject_cast<QFileDialog*>(w); dlg && dlg->isVisible())
            return dlg;
    }
    return nullptr;
}

// Runs answer on the real file dialog once it is up. The answer must close it; when no dialog
// comes within 5 s, or the answer leaves it open, it is rejected so that the test cannot hang.
inline void whenFileDialogShows(const std::function<void(QFileDialog*)>& answer)
{
    auto* poll = new QTimer;
    auto started = std::make_shared<QElapsedTimer>();
    started->start();
    QObject::connect(poll, &QTimer::timeout, [poll, started, answer] {
        QFileDialog* dlg = shownFileDialog();
        if (!dlg && started->elapsed() < 5000)
            return;
        poll->stop();
        poll->deleteLater();
        if (!dlg) {
            ADD_FAILURE() << "no file dialog was shown";
            return;
        }
        answer(dlg);
        if (dlg->isVisible()) {
            ADD_FAILURE() << "the answer left the dialog open";
            dlg->reject();
        }
    });
    poll->start(10);
}
