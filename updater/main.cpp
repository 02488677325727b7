// DrenloUpdate: entry. One updater per user; a second start brings the first to the front.
#include "platform/Shell.h"
#include "platform/Translations.h"
#include "updater/UpdateMain.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    SingleInstance instance(TUpdateMain::Caption());
    if (!instance.tryBecomePrimary()) {
        instance.sendActivate();
        return 0;
    }
    QApplication::setApplicationName(QStringLiteral("DrenloUpdate"));
    installQtTranslations();
    TUpdateMain w(UpdaterConfig::builtIn(QCoreApplication::applicationDirPath()));
    QObject::connect(&instance, &SingleInstance::activateRequested, &w, [&w] { w.BringToFront(); });
    w.show();
    return app.exec();
}
