#pragma once
// The matrix-scheme editor "Corvane—自定义行列图(矩阵)管理(不含蓝球)": the 33 reds placed on a grid
// of rows and columns, one number per cell.
#include "filter/UserSchemes.h"

#include <QWidget>
#include <functional>

class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;
class FilterHost;
class SchemeStore;

class THLTFrm : public QWidget {
    Q_OBJECT
public:
    THLTFrm(SchemeStore& store, FilterHost& host, QWidget* parent = nullptr);
    ~THLTFrm() override;

    // The text of data cell (row, col), both 1-based.
    QString cellText(int row, int col) const;
    // The numbers CB_Nos offers, without the blank.
    QStringList pickerNumbers() const;

    void InitMatrixGrid();
    void ListMatrixSchemes();
    void CB_HLTSchemeChange();
    void CB_RowCountChange();
    // A click on data cell (row, col): lays CB_Nos over it.
    void ESG_1Click(int row, int col);
    // The choice of CB_Nos item `index` for the remembered cell.
    void CB_NosChange(int index);
    void Btn_SaveClick();
    void Btn_UsedClick();
    void Btn_DeleteClick();
    void Btn_AnalysisClick();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QComboBox* CB_HLTScheme = nullptr;
    QComboBox* CB_RowCount = nullptr;
    QComboBox* CB_ColCount = nullptr;
    QPushButton* Btn_Save = nullptr;
    QPushButton* Btn_Used = nullptr;
    QPushButton* Btn_Analysis = nullptr;
    QPushButton* Btn_Delete = nullptr;
    QTableWidget* ESG_1 = nullptr;   // data cells only; the row and column numbers are its headers
    QComboBox* CB_Nos = nullptr;
    QLabel* stat_1 = nullptr;

    void setCell(int row, int col, const QString& text);
    void drawScheme(const HLTFilter& s);
    // The place of the refused scheme named `name` (trimmed) in RefusedHLTFilters, -1 for none.
    int refusedIndex(const QString& name) const;
    // Writes Matrix.txt from the lists, then makes them the store's.
    void storeMatrixSchemes(const HLTFilterList& list, const std::vector<RefusedHLTFilter>& refused);

    SchemeStore& store_;
    FilterHost& host_;
    int editRow_ = 0, editCol_ = 0;
    bool closed_ = false;
};
