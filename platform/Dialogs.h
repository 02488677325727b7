#pragma once
// The one dialog layer: every message box and file/colour dialog of the program goes
// through it. The program uses real Qt dialogs; tests install scripted answers and
// read the record of every message shown.
#include "platform/Notice.h"

#include <QColor>
#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

class QMessageBox;

// Buttons as bit flags; the answer is one of them.
enum MsgButton : int {
    BtnNone = 0, BtnOk = 1, BtnCancel = 2, BtnYes = 4, BtnNo = 8, BtnAbort = 16, BtnRetry = 32, BtnIgnore = 64
};

struct FileDialogResult {
    bool accepted = false;
    QString path;
    int filterIndex = 1;   // 1-based, as the original's file dialogs count filters
};

struct ShownMessage {
    QString text;
    QString caption;
    MsgIcon icon = MsgIcon::None;
    int buttons = BtnOk;
    bool underBusyCursor = false;   // an override cursor (the hourglass) was up while the box was shown
};

class DialogBackend {
public:
    virtual ~DialogBackend() = default;
    virtual int messageBox(const QString& text, const QString& caption, MsgIcon icon, int buttons, int defaultButton) = 0;
    // filters: entries as splitNameFilter reads them; filterIndex is 1-based.
    virtual FileDialogResult openFile(const QString& title, const QStringList& filters, int filterIndex, const QString& dir) = 0;
    virtual FileDialogResult saveFile(const QString& title, const QStringList& filters, int filterIndex, const QString& dir,
                                      const QString& defaultName) = 0;
    virtual bool chooseColor(QColor& colour) = 0;
};

// One entry of a file dialog's filter list: "text (patterns)" shows the text as written and
// chooses files by the blank-separated patterns ("文本文件(*.txt) (*.txt *.TXT)" shows
// "文本文件(*.txt)"). An entry without a blank before its parentheses is shown whole and filters
// by what they hold ("文本文件(*.txt)" shows itself, files *.txt); an entry of patterns alone
// shows itself. Patterns match regardless of case in the file dialog.
struct NameFilter {
    QString text;          // shown in the dialog
    QStringList patterns;  // never empty ("*" when the entry names none)
};
NameFilter splitNameFilter(const QString& entry);

// The backend in use (real Qt dialogs unless a test installed another). Every file dialog goes
// through it; where one starts is its caller's (the main window's dialogs: FileDialogState).
DialogBackend& dialogs();
void setDialogBackend(std::unique_ptr<DialogBackend> backend);

// Convenience wrappers. A box is answered with the normal pointer: an hourglass of the work
// around it is lifted while the box is up and put back afterwards.
int showMessage(const QString& text, const QString& caption, MsgIcon icon = MsgIcon::Information, int buttons = BtnOk,
                int defaultButton = BtnNone);
// A notice that logic handed back, shown as an Ok box with its caption and icon.
void showNotice(const Notice& notice);

// The message box the real dialog layer shows, filled but not yet shown: caption, text, icon,
// the buttons (是/否/确定/取消 in Chinese) and the default one; it is at least as wide as its
// caption needs in a title bar (CaptionRoom), so a short text does not cut the caption.
void SetUpMessageBox(QMessageBox& box, const QString& text, const QString& caption, MsgIcon icon, int buttons,
                     int defaultButton);
int CaptionRoom(const QString& caption);

// Scripted answers for tests: each queue is consumed in order; when a queue is empty the
// default answer is given (the default button, or Ok; a cancelled file or colour dialog).
class ScriptedDialogs : public DialogBackend {
public:
    std::deque<int> messageAnswers;
    std::deque<FileDialogResult> fileAnswers;
    std::deque<QColor> colourAnswers;     // an invalid colour means "cancelled"
    std::vector<ShownMessage> shown;      // every message box shown
    int fileDialogsShown = 0;
    // Every file dialog shown: its title, its filter texts as the user reads them, and the
    // folder it starts in.
    struct FileDialogShown {
        QString title;
        QStringList filters;
        QString dir;
    };
    std::vector<FileDialogShown> fileDialogs;
    // Runs as each message box is shown (after it is recorded, before it is answered): a test
    // reads there what the user sees while the box is up.
    std::function<void(const ShownMessage&)> onShown;
    // The same for each file dialog (after it is recorded, before it is answered).
    std::function<void(const FileDialogShown&)> onFileDialogShown;

    int messageBox(const QString& text, const QString& caption, MsgIcon icon, int buttons, int defaultButton) override;
    FileDialogResult openFile(const QString& title, const QStringList& filters, int filterIndex, const QString& dir) override;
    FileDialogResult saveFile(const QString& title, const QStringList& filters, int filterIndex, const QString& dir,
                              const QString& defaultName) override;
    bool chooseColor(QColor& colour) override;
};

// Installs a ScriptedDialogs for the life of the guard and restores the real dialogs after.
class ScriptedDialogsGuard {
public:
    ScriptedDialogsGuard();
    ~ScriptedDialogsGuard();
    ScriptedDialogs& operator*() { return *scripted_; }
    ScriptedDialogs* operator->() { return scripted_; }

private:
    ScriptedDialogs* scripted_;
};
