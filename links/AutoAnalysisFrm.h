#pragma once
// The window 号码组合出号自动分析: reads a file of number groups, finds the groups whose current
// streak has reached their longest one (StreakRun on a pool of workers), lists them and exports
// them as a batch-filter file.
#include "links/StreakAnalysis.h"

#include <QWidget>
#include <array>

class GridModel;
class GridView;
class LinksHost;
class QButtonGroup;
class QComboBox;
class QLineEdit;
class QPushButton;

class TautoAnalysisFrm : public QWidget {
    Q_OBJECT
public:
    TautoAnalysisFrm(LinksHost& host, QWidget* owner);

    void BitBtn1Click();    // 开始分析
    void BitBtn2Click();    // 导出
    void SpeedButton1Click();
    void RadioGroup1Click();
    void SetExportCounts(const QString& text);   // the 奇/偶/质/合 links
    void ExtStringGrid1CellClick(int row, int col);
    void MarkRows(bool up, bool on);              // N1/N2/N4/N5
    void ExtStringGrid1FixedCellClick(int col);   // sorts by the column, the direction flips
    bool SortAscending = true;

    GridModel& grid() { return *grid_; }
    StreakRun& run() { return run_; }

protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    LinksHost& host_;
    GridModel* grid_ = nullptr;
    StreakRun run_;
    bool closePending_ = false;

    // ---- controls ----
    QLineEdit *Edit1 = nullptr, *Edit2 = nullptr;
    QButtonGroup *RadioGroup1 = nullptr, *RadioGroup2 = nullptr;
    QComboBox* ComboBox1 = nullptr;
    QPushButton *BitBtn1 = nullptr, *BitBtn2 = nullptr;
    GridView* ExtStringGrid1 = nullptr;
};
