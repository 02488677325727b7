#pragma once
// Ctrl+C / Ctrl+S of the result grids.
//
// A grid's key handler is one line:
//     view.keyPressed -> ExportGrid(model, key, modifiers, settings)
// with the grid's own ExportSettings (page title, header mode, progress quirks and a
// status sink writing panel 0 of the main window's status bar).
//
// Ctrl+C copies the selected cells of the visible columns as tab-separated text (CR LF
// between rows, none after the last). Ctrl+S asks for a file through the dialog layer and
// writes every row of the visible columns, as tab-separated text (.txt) or as an HTML table
// under an .xls name, GBK with CR LF, replacing the file atomically. A failed write shows the
// error (caption "Corvane") and no success text. Texts of the grid are HTML-escaped in the
// .xls file.
//
// The texts are built by pure functions over the GridModel (GridCopyText, GridExportText,
// GridExportHtml) so tests read them directly.
#include <QString>
#include <QStringList>
#include <functional>

#include "platform/GridModel.h"
#include "platform/StatusFn.h"

class FileDialogState;

enum class ExportHeader {
    LastLevel,      // title row; a column's title is the last level of its caption
    WholeCaption,   // title row; the whole caption (trimmed in the HTML header)
    None            // no title row: every row, from row 0, is data
};

struct ExportSettings {
    QString pageTitle;                        // HTML page title ("号码分析表格", ...)
    ExportHeader header = ExportHeader::LastLevel;
    bool startStep = true;                    // text export shows "开始导出数据..."
    bool writeStep = true;                    // text export shows "写入文件中..."
    int progressFirst = 1;                    // number shown for the first data row
    int progressTotalDelta = 0;               // shown total = data rows + delta
    StatusFn status;                          // status bar panel 0 (may be empty)
    StatusFn htmlStatus;                      // where the HTML export reports, when not in `status`
    std::function<void()> pump;               // processes pending events; default: the application's
    // The main window's dialogs for the main window's grids (their save dialog starts where the
    // main window's file commands left it, and leaves it there); null: the grid's window's own.
    FileDialogState* dialogs = nullptr;
};

// The copy text of the model's selection (empty when nothing is selected).
QString GridCopyText(const GridModel& grid);

// The title text of a column under a header mode (LastLevel: the text after the last "|").
QString ExportTitleText(const GridModel& grid, int col, ExportHeader header);

// The lines of the tab-separated text export. progress(i, n) is called before each data
// row with the numbers the status shows.
QStringList GridExportText(const GridModel& grid, const ExportSettings& settings,
                           const std::function<void(int, int)>& progress = {});

// The lines of the HTML export.
QStringList GridExportHtml(const GridModel& grid, const ExportSettings& settings);

// The file name written for a name chosen in the save dialog: excel adds ".XLS", text
// ".txt", unless the name already ends so (in any case).
QString ExportFileName(const QString& chosen, bool excel);

// The key handler: Ctrl+C copies, Ctrl+S saves; any other key or modifier does nothing.
// Never throws.
void ExportGrid(const GridModel& grid, int key, Qt::KeyboardModifiers modifiers, const ExportSettings& settings);

// The two halves of ExportGrid, for callers that decided the key already.
void CopyGridSelection(const GridModel& grid);
void SaveGrid(const GridModel& grid, const ExportSettings& settings);

// Mouse-enter hints of the grids (status bar panel 0).
namespace ExportHints {
inline QString common() { return QStringLiteral("提示：[Ctrl+C]-复制选定　[Ctrl+S]-导出结果"); }
inline QString analysis() { return QStringLiteral("[Ctrl+C]-复制　[Ctrl+S]-导出　双击数据表中任意一格进行上下期详细分析"); }
inline QString link() { return QStringLiteral("提示：[Ctrl+C]-复制选定　[Ctrl+S]-导出结果　双击左键进入上下期详细分析"); }
}
