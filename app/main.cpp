// Corvane: entry. One instance per user; a second start only brings the first to the front.
#include "app/MainFrm.h"
#include "filter/FilterCatalogue.h"
#include "platform/AppStyle.h"
#include "platform/FontConfigLoad.h"
#include "platform/HeapWarmUp.h"
#include "platform/SessionBus.h"
#include "platform/Shell.h"
#include "platform/Translations.h"

#include <QApplication>

int main(int argc, char** argv)
{
    HeapWarmUp heap(4u << 20);   // about the heap the window's start-up fills
    EarlyFontConfigLoad fonts;   // beside the connection to the display
    FilterCatalogueAhead filterCatalogue;   // the filter tab's controls, ready for the window
    QApplication app(argc, argv);
    // Qt's font database is made beside the one-instance check and the window's first controls,
    // which measure no text, and the session bus connection that the first control waits for is
    // opened meanwhile (a second start waits for both before it ends).
    FontDatabaseWarmUp fontDatabase(fonts, QStringLiteral("投注过滤"));
    SessionBusWarmUp sessionBus;
    SingleInstance instance(TMainFrm::MainCaption());
    if (!instance.tryBecomePrimary()) {
        instance.sendActivate();
        return 0;
    }
    QApplication::setApplicationName(QStringLiteral("Corvane"));
    installQtTranslations();
    QApplication::setStyle(NewAppStyle());
    TMainFrm w(QCoreApplication::applicationDirPath());
    if (!w.FormCreate())
        return 0;
    QObject::connect(&instance, &SingleInstance::activateRequested, &w, [&w] { w.BringToFront(); });
    w.show();
    w.FormShow();
    return app.exec();
}
