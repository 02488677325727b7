#include "platform/FontConfigLoad.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QGuiApplication>

#include <dlfcn.h>
#include <utility>

namespace {

// fontconfig's FcInit when the process has fontconfig, else nothing. Looked up rather than
// linked: the program does not call fontconfig itself, and a later FcInit from Qt's font database
// finds the configuration loaded (fontconfig makes the load once, safely across threads).
std::function<void()> fontConfigInit()
{
    using InitFn = int (*)();
    if (auto init = reinterpret_cast<InitFn>(dlsym(RTLD_DEFAULT, "FcInit")))
        return [init] { init(); };
    return {};
}

// The load whose fill waits for the application object being made (GUI thread only).
EarlyFontConfigLoad* armedFill = nullptr;

} // namespace

// Run by Qt from inside the application object's constructor, once it has its platform (before
// the rest of its start): the font database can be made from then on.
void FillArmedQtDatabase()
{
    if (EarlyFontConfigLoad* load = std::exchange(armedFill, nullptr))
        load->startFill();
}
Q_COREAPP_STARTUP_FUNCTION(FillArmedQtDatabase)

EarlyFontConfigLoad::EarlyFontConfigLoad()
    : EarlyFontConfigLoad(fontConfigInit())
{
}

EarlyFontConfigLoad::EarlyFontConfigLoad(std::function<void()> load)
{
    std::promise<void> loaded;
    loaded_ = loaded.get_future().share();
    if (!load) {
        loaded.set_value();
        return;
    }
    thread_ = std::thread([load = std::move(load), loaded = std::move(loaded)]() mutable {
        load();
        loaded.set_value();
    });
}

EarlyFontConfigLoad::~EarlyFontConfigLoad()
{
    waitUntilFilled();
    if (thread_.joinable())
        thread_.join();
}

void EarlyFontConfigLoad::fillQtDatabaseAhead()
{
    if (fill_.joinable() || armedFill == this)
        return;
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        startFill();
    else
        armedFill = this;
}

void EarlyFontConfigLoad::startFill()
{
    fill_ = std::thread([loaded = loaded_] {
        loaded.wait();
        QFontDatabase::families();   // made under the database's lock; no font is opened
    });
}

void EarlyFontConfigLoad::waitUntilFilled()
{
    if (armedFill == this)
        armedFill = nullptr;
    if (fill_.joinable())
        fill_.join();
}
