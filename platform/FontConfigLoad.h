#pragma once
// Fontconfig, on which Qt's font database stands on Linux, reads its configuration files and
// font caches the first time a font is looked up, and the first text a window measures waits
// for it. Corvane's entry begins that load on a thread of its own before the application object
// connects to the display, so the two run side by side; once the application object exists, a
// second thread makes Qt's font database from it while the window is built (FontDatabaseWarmUp).
// Nothing here throws or shows.
#include <QString>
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

// The first text a window measures also waits for Qt's font database: the list of the system's
// fonts, and for Chinese text the fonts it falls back to (the window's default font has no
// Chinese letters). Both are Qt's for every thread (the database locks itself), so a thread of
// their own makes them while the window's first controls are built; the fonts that thread opens
// to measure are its own and closed when it ends.
class FontDatabaseWarmUp {
public:
    // Needs the application object. After `early`'s load, makes the database and measures `text`
    // (Chinese, in the application's font) on a thread of its own.
    FontDatabaseWarmUp(const EarlyFontConfigLoad& early, const QString& text);
    // Runs the given work instead, after `early`'s load (tests).
    FontDatabaseWarmUp(const EarlyFontConfigLoad& early, std::function<void()> work);
    // Waits for the work to end: before the application object goes.
    ~FontDatabaseWarmUp();
    FontDatabaseWarmUp(const FontDatabaseWarmUp&) = delete;
    FontDatabaseWarmUp& operator=(const FontDatabaseWarmUp&) = delete;

private:
    std::thread thread_;
};
