#pragma once
// The updater's one window "Corvane - 在线更新": 检查更新 checks the update site, downloads the
// listed files and installs them (ReleaseInfo, Fetcher and Installer do the work);
// 启动主程序 then starts the main program and closes the updater. Closing the window while a
// check runs cancels it (nothing is installed) and closes when it has ended. Every message
// goes through platform/Dialogs; every handler runs inside guarded. GUI thread only.
#include "platform/BusyGuard.h"
#include "platform/Dialogs.h"
#include "updater/ReleaseInfo.h"

#include <QMainWindow>
#include <QString>
#include <functional>

class Fetcher;
class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;
class QTextBrowser;

// What the updater is built with, and where it works.
struct UpdaterConfig {
    QString appDir;         // the program folder (the updater's own folder)
    QString updateFolder;   // the site's update folder: the files, and the default base of Uinfo.html
    QString downloadPage;   // named in the "cannot update" message
    QString homePage;       // opened by the picture
    QString contact;        // the maker's contact line of the download-error message (empty: none is set)
    QString mainCaption;    // the main program's caption (names its single-instance socket)

    // The build settings, for the program folder appDir.
    static UpdaterConfig builtIn(const QString& appDir);
};

class TUpdateMain : public QMainWindow {
    Q_OBJECT
public:
    explicit TUpdateMain(const UpdaterConfig& config, QWidget* parent = nullptr);

    static QString Caption();   // "Corvane - 在线更新"

    // Handlers (each runs inside guarded when a control calls it).
    void Btn_CheckClick();
    void Btn_RunMainClick();
    void IMG_UpdateClick();

    // The stall time-out of every fetch (tests make it short).
    void setStallTimeoutMs(int ms);
    // For tests: asked before each new file replaces its target; false fails that step as a
    // file-system error would (InstallFiles' beforeReplace).
    void setReplaceCheck(std::function<bool(int index)> check) { replaceCheck_ = std::move(check); }

    // For tests: the window's state.
    const QString& RemoteVersion() const { return remoteVersion_; }
    QString statusText() const;
    QStringList fileLines() const;
    bool runMainEnabled() const;
    bool checkEnabled() const;
    QString notesText() const;

    // Brings the window to the front (a second start of the updater asks for it).
    void BringToFront();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();
    void setStatus(const QString& text);
    void setLine(int row, const QString& state, const QString& name);
    int box(const QString& text, MsgIcon icon);
    void writeVersionFile(const QStringList& lines);
    // The download-error box, with status standing before and after it; update.ini names the
    // installed version again.
    void reportDownloadError(const QString& status);
    // The same for one file that failed to download (or, installing, to go in place): its line
    // and the status name it and the reason.
    void reportFileError(int row, bool installing, const QString& name, const QString& reason);
    void showNotes(const QString& address);

    UpdaterConfig config_;
    std::function<bool(int)> replaceCheck_;   // none by default
    QString appDir_;   // with a trailing "/"
    QString localVersion_;
    QString remoteVersion_;
    BusyState check_;               // busy while 检查更新 runs (held by a BusyGuard)
    bool closeRequested_ = false;   // the window was closed during the check: cancel, then close

    QLabel* IMG_Update = nullptr;
    QPushButton* Btn_Check = nullptr;
    QPushButton* Btn_RunMain = nullptr;
    QTextBrowser* WebBrowser1 = nullptr;
    QListWidget* LST_File = nullptr;
    QProgressBar* PB_Down = nullptr;
    QLabel* Stat_1 = nullptr;
    Fetcher* IDHTTP_Update = nullptr;
};
