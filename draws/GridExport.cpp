/*
 * Turns a grid's visible columns into clipboard text, a tab-separated file or an HTML table,
 * started by a key press. ExportGrid filters the key and catches errors; CopyGridSelection and
 * SaveGrid do the work with text from the builder functions, which touch neither files nor
 * widgets. ExportSettings decides the title row, the progress numbers and where reports go. Events
 * are pumped while a text export reads the grid, so the model and settings must stay alive and
 * unchanged until SaveGrid returns.
 */
#include "draws/GridExport.h"

#include "platform/BusyGuard.h"

#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>

#include "platform/AppError.h"
#include "platform/Dialogs.h"
#include "platform/EventPump.h"
#include "platform/FileDialogState.h"
#include "platform/TextFile.h"

namespace {

const QChar kTab(QLatin1Char('\t'));

bool hasTitleRow(const ExportSettings& s) { return s.header != ExportHeader::None; }

// With a title row, grid row 0 is taken as the caption row and data starts at 1. The min keeps an
// empty grid at 0, so the data row count comes out as 0 and not -1.
int firstDataRow(const GridModel& g, const ExportSettings& s) { return hasTitleRow(s) ? std::min(1, g.rowCount()) : 0; }

void say(const ExportSettings& s, const QString& text)
{
    if (s.status)
        s.status(text);
}

// The HTML export's reports: in htmlStatus where the grid has one, else in status.
void sayHtml(const ExportSettings& s, const QString& text)
{
    if (s.htmlStatus)
        s.htmlStatus(text);
    else
        say(s, text);
}

// Lets a status text just set get painted before the next stretch of blocking work.
void pump(const ExportSettings& s)
{
    if (s.pump)
        s.pump();
    else
        PumpEvents();
}

} // namespace

QString GridCopyText(const GridModel& grid)
{
    const QRect sel = grid.selection();
    QString text;
    if (!sel.isValid())
        return text;
    // The selection is a rectangle that may span hidden columns; those are left out without
    // leaving an empty field.
    for (int r = sel.top(); r <= sel.bottom(); ++r) {
        bool any = false;
        for (int c = sel.left(); c <= sel.right(); ++c) {
            if (!grid.isColumnVisible(c))
                continue;
            text += grid.cell(r, c);
            text += kTab;
            any = true;
        }
        // Drops the tab after the last cell. When all selected columns are hidden the row added no
        // tab, and chopping would eat the line feed of the row before.
        if (any)
            text.chop(1);
        if (r != sel.bottom())
            text += QLatin1String("\r\n");
    }
    return text;
}

QString ExportTitleText(const GridModel& grid, int col, ExportHeader header)
{
    const QString t = grid.columnTitle(col);
    return header == ExportHeader::LastLevel ? GridModel::lastTitleLevel(t) : t;
}

// Unlike the copy text, each line keeps the tab after its last cell. Titles come from the column
// captions, not from the cells of row 0.
QStringList GridExportText(const GridModel& grid, const ExportSettings& settings,
                           const std::function<void(int, int)>& progress)
{
    QStringList lines;
    if (hasTitleRow(settings)) {
        QString line;
        for (int c = 0; c < grid.colCount(); ++c)
            if (grid.isColumnVisible(c))
                line += ExportTitleText(grid, c, settings.header) + kTab;
        lines << line;
    }
    const int first = firstDataRow(grid, settings);
    const int dataRows = grid.rowCount() - first;
    for (int r = first; r < grid.rowCount(); ++r) {
        // The numbers are for display only: with 11 grid rows, a title row and the default
        // settings, the calls run from (1, 10) to (10, 10).
        if (progress)
            progress(r - first + settings.progressFirst, dataRows + settings.progressTotalDelta);
        QString line;
        for (int c = 0; c < grid.colCount(); ++c)
            if (grid.isColumnVisible(c))
                line += grid.cell(r, c) + kTab;
        lines << line;
    }
    return lines;
}

QStringList GridExportHtml(const GridModel& grid, const ExportSettings& settings)
{
    QStringList lines;
    lines << QStringLiteral("<HTML>")
          << QStringLiteral("<HEAD><TITLE>") + settings.pageTitle.toHtmlEscaped() + QStringLiteral("</TITLE></HEAD>")
          << QStringLiteral("<BODY bgcolor=\"white\">")
          << QStringLiteral("<TABLE align=\"center\" cellpadding=\"2\" cellspacing=\"0\" border=\"1\" bgcolor=\"Black\">");
    if (hasTitleRow(settings)) {
        QString line = QStringLiteral("<TR height=\"18\" align=\"Center\" valign=\"middle\" bgcolor=\"White\">");
        for (int c = 0; c < grid.colCount(); ++c) {
            if (!grid.isColumnVisible(c))
                continue;
            QString t = ExportTitleText(grid, c, settings.header);
            // Only a whole caption is trimmed here; a last-level title goes out with its spaces,
            // as both kinds do in the text export.
            if (settings.header == ExportHeader::WholeCaption)
                t = t.trimmed();
            line += QStringLiteral("<TH>") + t.toHtmlEscaped() + QStringLiteral("</TH>");
        }
        lines << line + QStringLiteral("</TR>");
    }
    for (int r = firstDataRow(grid, settings); r < grid.rowCount(); ++r) {
        QString line = QStringLiteral("<TR height=\"18\" align=\"Right\" valign=\"middle\" bgcolor=\"White\">");
        for (int c = 0; c < grid.colCount(); ++c)
            if (grid.isColumnVisible(c))
                line += QStringLiteral("<TD>") + grid.cell(r, c).toHtmlEscaped() + QStringLiteral("</TD>");
        lines << line + QStringLiteral("</TR>");
    }
    lines << QStringLiteral("</TABLE>") << QStringLiteral("</BODY>") << QStringLiteral("</HTML>");
    return lines;
}

// Only the last four characters count, so another extension is kept and added to: "a.txt" saved as
// Excel becomes "a.txt.XLS", while "a.xls" stays as it is.
QString ExportFileName(const QString& chosen, bool excel)
{
    if (excel)
        return chosen.right(4).toUpper() == QLatin1String(".XLS") ? chosen : chosen + QStringLiteral(".XLS");
    return chosen.right(4).toUpper() == QLatin1String(".TXT") ? chosen : chosen + QStringLiteral(".txt");
}

// With nothing selected the text is empty, and the former clipboard content is still replaced.
void CopyGridSelection(const GridModel& grid)
{
    const QString text = GridCopyText(grid);
    if (QClipboard* cb = QGuiApplication::clipboard()) {
        cb->clear();
        cb->setText(text);
    }
}

// Catches nothing itself: an exception from writing passes to the caller and skips the success
// texts. ExportGrid handles it for the key route; a direct caller has to do so itself.
void SaveGrid(const GridModel& grid, const ExportSettings& settings)
{
    const QStringList filters{QStringLiteral("文本文件(*.txt)"), QStringLiteral("Excel文件(*.xls)")};
    const QString title = QStringLiteral("另存为文件...");
    const FileDialogResult chosen = settings.dialogs ? settings.dialogs->save(title, filters, 1)
                                                     : dialogs().saveFile(title, filters, 1, QString(), QString());
    if (!chosen.accepted || chosen.path.isEmpty())
        return;
    // Filter indexes count from 1, so 2 is the Excel entry of the list above.
    const bool excel = chosen.filterIndex == 2;
    const QString name = ExportFileName(chosen.path, excel);
    // Asked about the final name, after the extension was added, because that is the file to be
    // replaced. Any answer but OK leaves it untouched.
    if (QFileInfo::exists(name)) {
        const int answer = showMessage(QStringLiteral("文件[") + name + QStringLiteral("]已经存在。\r\n\r\n[确定]—覆盖保存  [取消]—放弃保存)"),
                                       QStringLiteral("提示"), MsgIcon::Question, BtnOk | BtnCancel);
        if (answer != BtnOk)
            return;
    }
    const QString done = QStringLiteral("已经成功将分析数据导出到文件中！");
    if (excel) {
        // The HTML route reports once before the work and once after it, with no row progress, so
        // this text must be painted before the build blocks the thread.
        sayHtml(settings, QStringLiteral("初始化...请稍候"));
        pump(settings);
        BusyGuard wait;
        writeTextLines(name, GridExportHtml(grid, settings));
        wait.restore();
        showMessage(done, QStringLiteral("提示"), MsgIcon::Information);
        sayHtml(settings, QStringLiteral("写入成功!"));
        return;
    }
    BusyGuard wait;
    if (settings.startStep) {
        say(settings, QStringLiteral("开始导出数据..."));
        pump(settings);
    }
    // Called before each data row, so the status moves on while a large grid is read; the file is
    // not written until all lines are built.
    const QStringList lines = GridExportText(grid, settings, [&](int i, int n) {
        say(settings, QStringLiteral("读取数据中...第") + QString::number(i) + QStringLiteral("行，共") + QString::number(n) +
                          QStringLiteral("行"));
        pump(settings);
    });
    if (settings.writeStep) {
        say(settings, QStringLiteral("写入文件中..."));
        pump(settings);
    }
    writeTextLines(name, lines);
    showMessage(done, QStringLiteral("提示"), MsgIcon::Information);
    say(settings, QStringLiteral("写入成功!"));
}

void ExportGrid(const GridModel& grid, int key, Qt::KeyboardModifiers modifiers, const ExportSettings& settings)
{
    // The keypad flag is masked out first; what remains must be Ctrl alone, so Ctrl+Shift+C does
    // nothing.
    if ((modifiers & ~Qt::KeypadModifier) != Qt::ControlModifier)
        return;
    // Keys are ignored while a mouse button is held, for example in the middle of dragging out a
    // selection.
    if (QGuiApplication::mouseButtons() != Qt::NoButton)
        return;
    if (key != Qt::Key_C && key != Qt::Key_S)
        return;
    try {
        if (key == Qt::Key_C)
            CopyGridSelection(grid);
        else
            SaveGrid(grid, settings);
    } catch (const AppError& e) {
        // Clears both report places, since either may still show a progress text of the export
        // that just failed.
        say(settings, QString());
        if (settings.htmlStatus)
            settings.htmlStatus(QString());
        showMessage(e.message(), QStringLiteral("Corvane"), MsgIcon::Error);
    } catch (const std::exception& e) {
        say(settings, QString());
        if (settings.htmlStatus)
            settings.htmlStatus(QString());
        showMessage(QString::fromLocal8Bit(e.what()), QStringLiteral("Corvane"), MsgIcon::Error);
    }
}
