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
    // The session bus connection that the first control waits for is opened beside the
    // one-instance check and the window's first steps (a second start waits for it before it
    // ends); a helper forked for it leaves the heap write-protected, and the same thread then
    // takes those faults instead of the GUI thread.
    SessionBusWarmUp sessionBus([] {
        OpenSessionBus();
        RewarmHeap();
    });
    SingleInstance instance(TMainFrm::MainCaption());
    if (!instance.tryBecomePrimary()) {
        instance.sendActivate();
        return 0;
    }
    QApplication::setApplicationName(QStringLiteral("Corvane"));
    installQtTranslations();
    QApplication::setStyle(NewAppStyle());
    fonts.waitUntilLoaded();   // before the window's first text
    TMainFrm w(QCoreApplication::applicationDirPath());
    if (!w.FormCreate())
        return 0;
    QObject::connect(&instance, &SingleInstance::activateRequested, &w, [&w] { w.BringToFront(); });
    w.show();
    w.FormShow();
    return app.exec();
}
