#pragma once
// The window 开奖号码导入/导出 (TInOutFrm): moves the draw history between table balls and a
// text file, one draw a line (draws/DrawFiles.h). Import mode: a file is loaded into Memo1,
// may be corrected there, and 导入 checks every line before anything is written, then stores
// all lines in one transaction and reloads the tables (a bad line stores nothing). Export
// mode: Memo1 holds every stored draw; 导出 saves it (GBK, CR LF, replaced atomically).
// Owned by the main window, shown modeless; each command makes a new one. 导入 is disabled while
// long work reads the draw tables (the host's busy state).
#include "draws/DrawsHost.h"
#include "platform/StatusFn.h"

#include <QWidget>
#include <functional>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QStatusBar;

class TInOutFrm : public QWidget {
    Q_OBJECT
public:
    enum Mode { ImportMode, ExportMode };
    // In export mode Memo1 is filled with every stored draw.
    TInOutFrm(DrawsHost& host, Mode mode, QWidget* owner);

    void Btn_SelectFileClick();
    void Btn_InportClick();
    void Btn_ExportClick();

    // The lines of Memo1 as a string list takes them (a final line end adds no line).
    QStringList memoLines() const;

private:
    // 导入 takes input once a file was loaded, except while long work reads the draw tables.
    void enableImport();

    DrawsHost& host_;
    bool loaded_ = false;   // a file was loaded into Memo1 (import mode)

    // --- controls ----------------------------------------------------------------
    QPlainTextEdit* Memo1 = nullptr;
    QLabel* LB_Hint = nullptr;
    QPushButton* Btn_SelectFile = nullptr;
    QPushButton* Btn_Inport = nullptr;
    QPushButton* Btn_Export = nullptr;
    QLabel* StatusBar1 = nullptr;   // its one panel
};

// BitBtn1Click / BitBtn2Click of the main window: a new window in import mode, or in export
// mode; shown and returned.
TInOutFrm* OpenDrawImportWindow(DrawsHost& host);
TInOutFrm* OpenDrawExportWindow(DrawsHost& host);

// The import of Btn_InportClick on given lines (the window's logic, also used by tests and
// the benchmark): checks all, stores all, reloads; messages through the dialog layer. True
// when the draws were stored. `status` gets the window's status texts in turn: the start, one
// "正在导入第…期的开奖数据..." per line as it is stored, then the end or the stop.
bool ImportDrawFileLines(DrawsHost& host, const QStringList& lines, const StatusFn& status);
