#pragma once
// Fontconfig, on which Qt's font database stands on Linux, reads its configuration files and
// font caches the first time a font is looked up, and the first text a window measures waits
// for it. Corvane's entry begins that load on a thread of its own before the application object
// connects to the display, so the two run side by side, and waits for it before the window's
// first text is measured (a look-up begun sooner would make a second load beside the first).
//
// Qt's font database (the list of the system's families, made from fontconfig's) is made once
// for the process, under its own lock, by the first text measured. The entry has it made by a
// second thread from inside the application object's constructor, as soon as that object has its
// platform: the GUI thread still has the rest of that constructor and the window's first
// controls and menus to make, which measure no text, and its first text then finds the database
// made, or waits for the lock the shorter while. That thread opens no font (Qt keeps the opened
// fonts per thread, so fonts it opened would only hold the lock longer). Nothing here throws or
// shows.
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

    // Has Qt's font database made after the load, on a thread of its own: from inside the
    // constructor of the application object made next, once it has its platform, or at once when
    // the application object stands already. GUI thread.
    void fillQtDatabaseAhead();
    // Returns once that thread has ended (at once when it never started); call before the
    // application object goes. GUI thread.
    void waitUntilFilled();

private:
    void startFill();
    friend void FillArmedQtDatabase();

    std::shared_future<void> loaded_;
    std::thread thread_;
    std::thread fill_;
};
