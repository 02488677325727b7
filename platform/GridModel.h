#pragma once
// GridModel: the data behind every result grid (the extended string grid).
//
// A plain model that logic fills and tests read; GridView (platform/GridView.h) shows it.
//
//  - size: rowCount() x colCount(); fixedRows()/fixedCols() are drawn as fixed (grey) cells
//    and stay in place while the rest scrolls.
//  - cells: cell(row, col) / setCell(row, col, text). Stored per column as one small code per
//    row: empty, one of the shared texts of the small numbers (platform/NumFormat
//    decimalText), or a place in the column's own list of texts. A grid of small counts holds
//    four bytes per cell and no string of its own; the column's own texts lie back to back in
//    one buffer of the column (a text equal to the one the column took last shares its
//    characters), so filling a grid allocates no string per cell.
//  - title row: with setTitleRow(true) row 0 is the title row. It shows the column titles
//    (columnTitle(col)), which may have several levels joined by "|" from the top level
//    down ("统计数据|红球分析|和值分析|和"); equal upper levels of neighbouring columns are
//    drawn as one merged band. Cell texts of row 0 are not shown then.
//  - per column: width, background colour, font colour, title colour, bold, alignment, visibility, title.
//  - per cell (optional overrides of the column's values): background, font colour, bold.
//    cellBackground()/cellFontColor()/cellBold() answer the effective values.
//  - merged cells: mergeCells(QRect) - the top-left cell's text and style cover the rect.
//  - selection: a rect of cells (left..right columns, top..bottom rows), kept here so logic
//    (the grid export) can read what the user selected.
//  - changes: every mutator emits changed() unless inside beginUpdate()/endUpdate(), which
//    emits one changed() at the outermost endUpdate(). UpdateGuard does this RAII-style.
//
// Indexes out of range are ignored by setters and answered with empty/default values by
// getters, so a short history can never make a fill write outside the grid.
#include "platform/NumFormat.h"

#include <QColor>
#include <QMultiHash>
#include <QObject>
#include <QRect>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

// A Windows colour value $00BBGGRR as a QColor.
inline QColor tcolor(quint32 bgr)
{
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}
// A QColor as a Windows colour value $00BBGGRR.
inline quint32 toTColor(const QColor& c)
{
    return quint32(c.red()) | (quint32(c.green()) << 8) | (quint32(c.blue()) << 16);
}

namespace GridColors {
inline QColor window() { return QColor(255, 255, 255); }     // clWindow
inline QColor btnFace() { return QColor(240, 240, 240); }    // clBtnFace
inline QColor windowText() { return QColor(0, 0, 0); }       // clWindowText
}

class GridModel : public QObject {
    Q_OBJECT
public:
    explicit GridModel(QObject* parent = nullptr);
    ~GridModel() override;

    // --- size -------------------------------------------------------------------
    int rowCount() const { return rows_; }
    int colCount() const { return static_cast<int>(cols_.size()); }
    void setRowCount(int rows);                 // new rows are empty
    void setColCount(int cols);                 // new columns take the defaults
    void setSize(int rows, int cols);
    int fixedRows() const { return fixedRows_; }
    int fixedCols() const { return fixedCols_; }
    void setFixedRows(int n);
    void setFixedCols(int n);
    bool hasTitleRow() const { return titleRow_; }
    void setTitleRow(bool on);
    bool titleBold() const { return titleBold_; }
    void setTitleBold(bool on);              // titles drawn bold
    // Empties every cell text and per-cell style and removes the merges; sizes, column
    // attributes and titles stay.
    void clearCells();
    // Everything back to an empty 0 x 0 grid with default settings.
    void reset();
    // Neither gives memory back: the arrays of the cells, texts and per-cell styles keep their
    // size (those of the columns removed, for the columns added next), so a grid filled again
    // at the size it had takes no fresh memory.

    // --- cells ------------------------------------------------------------------
    // The cell's text (a copy of the column's characters for a text of its own; a null text
    // outside the grid).
    QString cell(int row, int col) const;
    // The text without a copy (an empty view outside the grid), for loops over many cells;
    // valid until the grid next changes.
    QStringView cellView(int row, int col) const
    {
        if (!valid(row, col))
            return {};
        const Column& c = cols_[static_cast<size_t>(col)];
        const quint32 code = c.cells[static_cast<size_t>(row)];
        return code <= kSharedLast ? QStringView(shared_[code]) : ownText(c, code);
    }
    // Walks column col from row fromRow down, skipping empty cells: shared(code) for a cell
    // holding a small number's shared text (sharedText(code), code 1 … sharedTextCount()) and
    // own(text) for a cell holding a text of its own (a QStringView valid until the grid next
    // changes; equal texts the column took one after another share their characters). For
    // loops over the texts of many cells that weigh each shared text once (by its code) and
    // read a column's codes in one pass.
    template <class Shared, class Own>
    void forEachCellText(int col, int fromRow, Shared shared, Own own) const
    {
        if (col < 0 || col >= colCount())
            return;
        const Column& c = cols_[size_t(col)];
        const quint32* codes = c.cells.data();
        for (int r = std::max(0, fromRow); r < rows_; ++r) {
            const quint32 code = codes[r];
            if (code == 0)
                continue;
            if (code <= kSharedLast)
                shared(code);
            else if (const QStringView text = ownText(c, code); !text.isEmpty())
                own(text);
        }
    }
    static constexpr quint32 sharedTextCount() { return kSharedLast; }
    const QString& sharedText(quint32 code) const { return shared_[code]; }
    void setCell(int row, int col, const QString& text) { setCell(row, col, QStringView(text)); }
    // The text copied into the grid (a null view empties the cell).
    void setCell(int row, int col, QStringView text);
    // The value in decimal (small values share their text: platform/NumFormat decimalText).
    void setCell(int row, int col, int value)
    {
        if (value >= kSharedFirstValue && value <= kSharedLastValue) {
            if (valid(row, col))
                setCode(cols_[static_cast<size_t>(col)], row, quint32(value - kSharedFirstValue + 1));
        } else {
            setNumber(row, col, value);
        }
    }
    // All texts of one row (hidden columns included).
    QStringList rowTexts(int row) const;

    // --- columns ----------------------------------------------------------------
    QString columnTitle(int col) const;
    void setColumnTitle(int col, const QString& title);
    // The last level of a title: the text after its last "|", or the whole title.
    static QString lastTitleLevel(const QString& title);
    QStringList titleLevels(int col) const { return columnTitle(col).split(QLatin1Char('|')); }
    // The largest number of title levels among the visible columns (at least 1).
    int titleDepth() const;

    int columnWidth(int col) const;
    void setColumnWidth(int col, int width);
    void setDefaultColumnWidth(int width);      // for columns added later
    QColor columnColor(int col) const;
    void setColumnColor(int col, const QColor& c);
    QColor columnFontColor(int col) const;
    void setColumnFontColor(int col, const QColor& c);
    // The colour of the column's own title text (its last title level); black by default.
    QColor columnTitleColor(int col) const;
    void setColumnTitleColor(int col, const QColor& c);
    bool columnBold(int col) const;
    void setColumnBold(int col, bool bold);
    Qt::Alignment columnAlignment(int col) const;
    void setColumnAlignment(int col, Qt::Alignment a);
    bool isColumnVisible(int col) const;
    void setColumnVisible(int col, bool visible);

    // Appends one column (title, defaults) and returns its index.
    int appendColumn(const QString& title = QString());
    // Appends several columns and returns the index of the first.
    int appendColumns(const QStringList& titles);
    // The first column whose full title equals / starts with the text, or -1.
    int findColumn(const QString& fullTitle) const;
    int findColumnByPrefix(const QString& prefix) const;

    // --- per-cell style ---------------------------------------------------------
    QColor cellBackground(int row, int col) const;   // override, else the column's
    QColor cellFontColor(int row, int col) const;
    bool cellBold(int row, int col) const;
    bool hasCellStyle(int row, int col) const;
    bool hasCellBackground(int row, int col) const;
    void setCellBackground(int row, int col, const QColor& c);
    void setCellFontColor(int row, int col, const QColor& c);
    void setCellBold(int row, int col, bool bold);
    // Background, font colour and bold in one go.
    void setCellStyle(int row, int col, const QColor& background, const QColor& font, bool bold);
    void clearCellStyle(int row, int col)
    {
        // A column without per-cell styles has nothing to clear.
        if (!valid(row, col) || cols_[static_cast<size_t>(col)].styles.empty())
            return;
        clearStyle(row, col);
    }

    // --- merged cells -----------------------------------------------------------
    void mergeCells(const QRect& cells);        // x = column, y = row
    const std::vector<QRect>& merges() const { return merges_; }
    // The merge holding the cell, or a 1x1 rect of the cell itself.
    QRect spanAt(int row, int col) const;

    // --- selection --------------------------------------------------------------
    // left() / right() are columns, top() / bottom() rows; an invalid rect is no selection.
    QRect selection() const { return selection_; }
    void setSelection(const QRect& cells);
    bool rowSelect() const { return rowSelect_; }
    void setRowSelect(bool on);                 // selections span every column

    // --- change notification ----------------------------------------------------
    void beginUpdate();
    void endUpdate();

    class UpdateGuard {
    public:
        explicit UpdateGuard(GridModel& m) : m_(m) { m_.beginUpdate(); }
        ~UpdateGuard() { m_.endUpdate(); }
        UpdateGuard(const UpdateGuard&) = delete;
        UpdateGuard& operator=(const UpdateGuard&) = delete;

    private:
        GridModel& m_;
    };

signals:
    void changed();
    void selectionChanged();

private:
    struct CellStyle {
        quint32 bg = 0;       // 0x00RRGGBB
        quint32 fg = 0;
        quint8 flags = 0;     // HasBg | HasFg | HasBold | Bold
    };
    enum : quint8 { HasBg = 1, HasFg = 2, HasBold = 4, Bold = 8 };

    // A cell's code: 0 empty; 1 … kSharedLast the shared text of the value code + kSharedFirstValue
    // - 1; above, the column's own text at code - kSharedLast - 1.
    static constexpr int kSharedFirstValue = kSharedDecimalFirst;
    static constexpr int kSharedLastValue = kSharedDecimalLast;
    static constexpr quint32 kSharedLast = quint32(kSharedLastValue - kSharedFirstValue + 1);

    // A text of a column's own: its characters in the column's buffer.
    struct Span {
        quint32 at = 0;
        quint32 size = 0;
    };
    struct Column {
        QString title;
        std::vector<quint32> cells;        // one code per row
        std::vector<char16_t> chars;       // the characters of the own texts, back to back
        std::vector<Span> texts;           // the column's own texts
        std::vector<quint32> freeTexts;    // places in texts no cell uses
        size_t unused = 0;                 // characters in chars no text uses (at most)
        Span last;                         // the text the column took last (shared by an equal one)
        std::vector<CellStyle> styles;   // empty until the first per-cell override
        int width = 64;
        QColor color;
        QColor fontColor;
        QColor titleColor;
        bool bold = false;
        bool visible = true;
        Qt::Alignment align = Qt::AlignCenter;
    };

    bool valid(int row, int col) const { return row >= 0 && row < rows_ && col >= 0 && col < colCount(); }
    // The empty text and the shared texts, by code.
    static const QString* sharedTexts();
    // The code of the shared text equal to the text, else 0.
    static quint32 sharedCode(QStringView text);
    // Row `row` of the column takes the code (its own text, if any, is given up).
    void setCode(Column& c, int row, quint32 code)
    {
        quint32& cell = c.cells[static_cast<size_t>(row)];
        if (cell > kSharedLast)
            releaseText(c, cell);
        cell = code;
        touch();
    }
    static void releaseText(Column& c, quint32 code);
    static QStringView ownText(const Column& c, quint32 code)
    {
        const Span& t = c.texts[code - kSharedLast - 1];
        return QStringView(c.chars.data() + t.at, qsizetype(t.size));
    }
    // The place in the column's texts holding the text (shared with the last one if equal).
    static Span storeText(Column& c, QStringView text);
    static void compactTexts(Column& c);
    void setNumber(int row, int col, long long value);
    // A new column (the arrays of a column given up, when there is one).
    Column makeColumn(const QString& title);
    // Removes the columns from `from` on and keeps their arrays for the columns made next.
    void retireColumns(size_t from);
    // Whether a column given up still has arrays to give.
    static bool holdsMemory(const Column& c);
    CellStyle* styleFor(int row, int col);          // creates the column's style vector
    void clearStyle(int row, int col);
    const CellStyle* styleAt(int row, int col) const;
    void touch()
    {
        if (updateDepth_ > 0)
            dirty_ = true;
        else
            emit changed();
    }

    const QString* shared_ = sharedTexts();
    std::vector<Column> cols_;
    // Columns given up (reset, a smaller column count) with their arrays, for the columns made
    // next (the next to serve without a title last), their places by title, and their per-cell
    // style arrays.
    std::vector<Column> spare_;
    QMultiHash<QString, size_t> spareByTitle_;
    std::vector<std::vector<CellStyle>> spareStyles_;
    int rows_ = 0;
    int fixedRows_ = 0;
    int fixedCols_ = 0;
    bool titleRow_ = false;
    bool titleBold_ = false;
    bool rowSelect_ = false;
    int defaultWidth_ = 64;
    std::vector<QRect> merges_;
    QRect selection_;
    int updateDepth_ = 0;
    bool dirty_ = false;
};
