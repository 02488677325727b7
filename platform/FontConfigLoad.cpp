#include "platform/FontConfigLoad.h"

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
