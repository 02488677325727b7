#include "platform/FontConfigLoad.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <dlfcn.h>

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

} // namespace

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
    if (thread_.joinable())
        thread_.join();
}

FontDatabaseWarmUp::FontDatabaseWarmUp(const EarlyFontConfigLoad& early, const QString& text)
    : FontDatabaseWarmUp(early, [text] {
          QFontDatabase::families();
          QFontMetrics(QGuiApplication::font()).horizontalAdvance(text);
      })
{
}

FontDatabaseWarmUp::FontDatabaseWarmUp(const EarlyFontConfigLoad& early, std::function<void()> work)
{
    // After fontconfig's load: begun sooner, Qt's first look-up would make a second one.
    thread_ = std::thread([&early, work = std::move(work)] {
        early.waitUntilLoaded();
        if (work)
            work();
    });
}

FontDatabaseWarmUp::~FontDatabaseWarmUp()
{
    if (thread_.joinable())
        thread_.join();
}
