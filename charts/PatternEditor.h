#pragma once
// The pattern editor 走势编辑窗 (TNextTermEditFrm) of the integer-series detail window: the
// pattern of the next-value analysis as a grid of rows 序号 / 走势 / 插入 / 删除, one value per
// row, with a drop-down of the series' values. While it is open the main window and the
// detail window are disabled, and it stays above both (a dialog owned by the detail window);
// closing it enables them and hands the pattern back, which re-runs the analysis.
// The grid steps are logic over a GridModel (tested directly). GUI thread only.
#include "platform/GridModel.h"

#include <QWidget>
#include <functional>
#include <vector>

class GridView;
class QComboBox;
class QLabel;
class WindowLock;

// Fills the grid for the numbers of a pattern: a title row, one row per number and one
// empty row at the end.
void PatternGridFill(GridModel& grid, const std::vector<int>& numbers);
// 插入 at `row`: that row and every row below move down; the row's 走势 is emptied.
void PatternGridInsert(GridModel& grid, int row);
// Deletes a data row (no question asked here); an emptied grid keeps one empty row; the
// 序号 column is renumbered from the top.
void PatternGridDelete(GridModel& grid, int row);
// Writes a chosen value into the edit row; returns true when a row was appended (the edit
// row was the last).
bool PatternGridSet(GridModel& grid, int row, const QString& value);
// "走势预览：" followed by every non-blank 走势 cell and a space.
QString PatternPreview(const GridModel& grid);
// The 走势 cells of rows 1 .. last, each followed by a space.
QString PatternText(const GridModel& grid);

class TNextTermEditFrm : public QWidget {
    Q_OBJECT
public:
    // values: the items of CB_1 after the empty one; pattern: the numbers of the pattern
    // field. onClose receives the text to put into the pattern field (blank: keep it).
    TNextTermEditFrm(const std::vector<int>& values, const std::vector<int>& pattern, QWidget* detail, QWidget* mainWindow,
                     std::function<void(const QString&)> onClose);

    GridModel ESG_1Model;

    void ESG_1CellClick(int row, int col);
    void CB_1Change();
    void DeletePatternRow(int row);
    // The detail window closes: so does the editor, enabling the windows behind it, and nothing is
    // handed back.
    void closeWithDetail();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    QLabel* LB_1 = nullptr;
    GridView* ESG_1 = nullptr;
    QComboBox* CB_1 = nullptr;
    int EditRow = 0;   // the row CB_1 writes into
    WindowLock* lock_ = nullptr;   // the main window and the detail window, disabled meanwhile
    std::function<void(const QString&)> onClose_;
    bool closed_ = false;
    bool handBack_ = true;         // the pattern goes back to the detail window at the close
};
