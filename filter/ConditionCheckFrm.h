#pragma once
// 过滤条件验证 (TFilterchkFrm): checks a saved condition file, or a batch-filter file, against
// one past draw chosen from the issue list, one result row per switched-on condition, and sums
// the rows up below the grid. Modeless, on top; the main window stays usable. Closing hides it.
#include "filter/ConditionCheck.h"

#include <QWidget>

class FilterRunHost;
class GridModel;
class GridView;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TFilterchkFrm : public QWidget {
    Q_OBJECT
public:
    explicit TFilterchkFrm(FilterRunHost& host);

    void ComboBox1Change();
    void BitBtn1Click();
    void BitBtn2Click();
    void InitCheckGrid();

private:
    int shownDraw() const;   // the draw of the issue the box shows, -1 when none is stored
    void clearRows();
    void putRow(int gridRow, int number, const CheckRow& r);
    FilterRunHost& host_;
    QStringList issues_;   // copied when the window is made

    // ---- controls ----
    QLineEdit* Edit1 = nullptr;
    QPushButton* BitBtn1 = nullptr;   // "..."
    QPushButton* BitBtn2 = nullptr;   // 校验
    QComboBox* ComboBox1 = nullptr;
    QLabel* LB_Red = nullptr;
    QLabel* LB_Blue = nullptr;
    GridModel* Grid = nullptr;        // ExtStringGrid1's cells
    GridView* ExtStringGrid1 = nullptr;
    QLabel* LB_Result = nullptr;
};

// Btn_filterChkClick: a new check window over the main window, shown without waiting.
TFilterchkFrm* Btn_filterChkClick(FilterRunHost& host);
