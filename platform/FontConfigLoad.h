#pragma once
// Fontconfig, on which Qt's font database stands on Linux, reads its configuration files and
// font caches the first time a font is looked up, and the first text a window measures waits
// for it. Corvane's entry begins that load on a thread of its own before the application object
// connects to the display, so the two run side by side, and waits for it before the window's
// first text is measured (a look-up begun sooner would make a second load beside the first).
// Qt's font database itself is made by the GUI thread, with the window's first text: made on a
// thread beside it, the GUI thread came to wait for the database's lock all the same, and the
// fonts that thread opened were its own. Nothing here throws or shows.
#include <functional>
#include <future>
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
    // Returns once the load has ended (at once when none was started); any thread.
    void waitUntilLoaded() const { loaded_.wait(); }

private:
    std::shared_future<void> loaded_;
    std::thread thread_;
};
