// Corvane: entry. One instance per user; a second start only brings the first to the front.
#include "app/MainFrm.h"
#include "platform/Shell.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    SingleInstance instance(TMainFrm::MainCaption());
    if (!instance.tryBecomePrimary()) {
        instance.sendActivate();
        return 0;
    }
    QApplication::setApplicationName(QStringLiteral("Corvane"));
    TMainFrm w(QCoreApplication::applicationDirPath());
    if (!w.FormCreate())
        return 0;
    QObject::connect(&instance, &SingleInstance::activateRequested, &w, [&w] {
        if (w.isMinimized())
            w.showNormal();
        w.show();
        w.raise();
        w.activateWindow();
    });
    w.show();
    w.FormShow();
    return app.exec();
}
