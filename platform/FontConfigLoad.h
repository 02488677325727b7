#pragma once
// Fontconfig, on which Qt's font database stands on Linux, reads its configuration files and
// font caches the first time a font is looked up, and the first text a window measures waits
// for it. Corvane's entry begins that load on a thread of its own before the application object
// connects to the display, so the two run side by side. Nothing here throws or shows.
#include <functional>
#include <thread>

class EarlyFontConfigLoad {
public:
    // Starts fontconfig's load (FcInit, looked up in the running process: Qt's GUI library
    // brings fontconfig in where it uses it) on its own thread; without fontconfig it does nothing.
    EarlyFontConfigLoad();
    // Runs the given load instead (tests); an empty one starts nothing.
    explicit EarlyFontConfigLoad(std::function<void()> load);
    // Waits for the load to end.
    ~EarlyFontConfigLoad();
    EarlyFontConfigLoad(const EarlyFontConfigLoad&) = delete;
    EarlyFontConfigLoad& operator=(const EarlyFontConfigLoad&) = delete;

    bool started() const { return thread_.joinable(); }

private:
    std::thread thread_;
};
