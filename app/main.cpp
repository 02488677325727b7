// Corvane: entry. One instance per user; a second start only brings the first to the front.
#include "app/MainFrm.h"
#include "platform/AppStyle.h"
#include "platform/FontConfigLoad.h"
#include "platform/HeapWarmUp.h"
#include "platform/ScopeGuard.h"
#include "platform/SessionBus.h"
#include "platform/Shell.h"
#include "platform/Translations.h"

#include <QApplication>
#include <QThread>

int main(int argc, char** argv)
{
    QThread::currentThread();    // this thread is Qt's main thread, before any other makes a Qt object
    HeapWarmUp heap(4u << 20);   // about the heap the window's start-up fills; warmed below
    // The session bus connection that the first control waits for is opened beside the
    // application object's start (a second start waits for it before it ends). Opening it may
    // fork a helper, which copies the page tables of every page then present and write-protects
    // those pages: its thread starts before the other helpers (the fork then finds the fewer
    // threads and pages) and warms the heap after it.
    SessionBusWarmUp sessionBus([&heap] {
        OpenSessionBus();
        heap.warm();
    });
    EarlyFontConfigLoad fonts;   // beside the connection to the display
    fonts.fillQtDatabaseAhead();   // and Qt's font database from inside the application object's start
    QApplication app(argc, argv);
    const ScopeGuard helpersDone([&sessionBus, &fonts] {   // before the application object goes
        sessionBus.wait();
        fonts.waitUntilFilled();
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
