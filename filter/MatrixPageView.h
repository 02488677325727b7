#pragma once
// The page of the matrix distribution view as a browser shows its HTML: the heading, the small
// tables of the draws or bets side by side, the rule and the footer. The tables are painted
// directly, and only those in sight, so a page of a thousand tables is there at once (a rich-text
// document of the same page takes seconds to read and lay out). A cell is as wide as its number
// needs, 20 pixels at least, as a browser takes the width the page gives it; a number never
// breaks inside its cell. The heading's 『 and 』 stand as tall as its text (platform/CornerBrackets).
//
// Ctrl+A (全选) selects the page and Ctrl+C (复制) puts it on the clipboard: the page's HTML text as
// the window holds it, and its visible text (a line per table row, cells separated by tabs).
#include <QAbstractScrollArea>
#include <QFont>
#include <QString>
#include <array>
#include <vector>

// What the page shows: the parts of its heading, the scheme's grid, one title and six reds per
// table, the tables to a row, the footer, and the HTML text of the same page.
struct MatrixPage {
    QString headingLead;   // before the scheme's name: "2024001～2024006期的『" or "『"
    QString caption;       // the scheme's name: underlined, bold and larger
    QString headingTail;   // "』分布图" or "』的投注列表分布图"
    int colCount = 0;
    int rowCount = 0;
    std::vector<int> cells;                  // rowCount × colCount, row by row: the number shown, 0 for none
    std::vector<QString> titles;             // one per table: the issue, or 第n注
    std::vector<std::array<int, 6>> reds;    // one per table: the numbers marked
    int perRow = 1;
    QString footer;
    QString html;
};

class MatrixPageView : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit MatrixPageView(QWidget* parent = nullptr);

    void setPage(MatrixPage page);
    void clear();
    const MatrixPage& page() const { return page_; }
    bool allSelected() const { return selected_; }
    // The page's visible text, as Ctrl+C puts it on the clipboard.
    QString visibleText() const;
    // The whole page's size in pixels.
    QSize pageSize() const { return {pageWidth_, pageHeight_}; }

    void selectAll();
    void copy() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void layoutPage();
    void updateScrollBars();
    void paintTable(class QPainter& p, int x, int y, size_t table) const;

    MatrixPage page_;
    bool selected_ = false;
    // The layout, in pixels: fonts, the width of each grid column (row heads first), the heights
    // of the title row, the header row and a number row, one table, the page.
    QFont text_, bold_, number_, heading_;
    std::vector<int> colWidths_;
    int titleHeight_ = 0, headHeight_ = 0, rowHeight_ = 0;
    int tableWidth_ = 0, tableHeight_ = 0;
    int headingHeight_ = 0, footerHeight_ = 0, tablesTop_ = 0, tableRows_ = 0;
    int pageWidth_ = 0, pageHeight_ = 0;
};
