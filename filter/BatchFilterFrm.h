#pragma once
// 批量号码组合过滤 (TComAreaFilterFrm): the list of number-group conditions, the run over the bet
// list, 校验 against every past draw, the batch-filter files, the quick-input menus, and the
// pickers and the generator of the group editors. The main window is disabled while it is open.
// During a run or a check the window and its pickers take no input and closing is refused.
#include "filter/BatchFilter.h"
#include "filter/GroupEditors.h"

#include <QPointer>
#include <QWidget>
#include <array>
#include <vector>

class GridModel;
class GridView;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;

// A scheme of the group popup as the menus show it: its name and its items (caption, numbers).
struct GroupMenuScheme {
    QString name;
    std::vector<std::pair<QString, QString>> items;              // zone schemes: one per zone
    std::vector<std::pair<QString, QString>> rows, columns;      // matrix schemes: 第r行, 第c列
};

// What the batch window needs from the main window (the shell implements it; tests use a fake).
class BatchFilterHost {
public:
    virtual ~BatchFilterHost() = default;
    virtual QWidget* mainWindow() = 0;
    // The window opens (false) and closes (true): the main window's list commands and its closing
    // wait meanwhile (the window itself is modal over the main window).
    virtual void setMainEnabled(bool on) = 0;
    virtual CastItems& castItems() = 0;
    virtual CastHistories& castHistories() = 0;
    virtual const DrawTables& drawTables() = 0;
    // Status, cursor, ShowCastList, the list buttons, the undo button and the condition text.
    virtual FilterRunHost runHost() = 0;
    virtual QString dialogDir() { return QString(); }
    virtual std::vector<GroupMenuScheme> zoneSchemes() { return {}; }     // ComAreaFilters
    virtual std::vector<GroupMenuScheme> matrixSchemes() { return {}; }   // HLTFilters
    // ED_analysis_hot1 … hot3 and ed_analysis_frq of the analysis tab, as typed.
    virtual std::array<QString, 3> hotColdTexts() { return {QStringLiteral("10"), QStringLiteral("3"), QStringLiteral("10")}; }
    virtual QString frequencyPeriodText() { return QStringLiteral("30"); }
};

class TComAreaFilterFrm : public QWidget {
    Q_OBJECT
public:
    explicit TComAreaFilterFrm(BatchFilterHost& host);
    ~TComAreaFilterFrm() override;

    GridModel* Grid = nullptr;   // ESG_1's cells
    GridView* ESG_1 = nullptr;
    QLineEdit* ED_ComArea = nullptr;
    QLineEdit* ED_Count = nullptr;
    QComboBox* ComboBox1 = nullptr;
    QPushButton *SpeedButton1 = nullptr, *SpeedButton2 = nullptr, *Btn_add = nullptr, *Btn_Rush = nullptr,
                *BitBtn2 = nullptr, *Btn_filter = nullptr, *BitBtn1 = nullptr, *Btn_save = nullptr,
                *Btn_load = nullptr, *Btn_delete = nullptr, *Btn_Clear = nullptr;
    QCheckBox* ck_canerror = nullptr;
    QLineEdit* ed_minCanError = nullptr;
    QLineEdit* ED_MaxCanerror = nullptr;
    QLabel* LB_Canerror = nullptr;
    QLabel* StatusBar1 = nullptr;
    QMenu* PM_1 = nullptr;
    QMenu* pmPM_ComNo = nullptr;

    // The conditions of the grid, in grid order (none when cell (0, 1) is empty).
    std::vector<BatchCondition> conditions() const;
    void setConditions(const std::vector<BatchCondition>& list);
    bool running() const { return running_; }

    void Btn_addClick();
    void Btn_RushClick();
    void Btn_deleteClick();
    void Btn_ClearClick();
    void Btn_saveClick();
    void Btn_loadClick();
    void Btn_filterClick();
    void BitBtn1Click();
    void BitBtn2Click();
    void ck_canerrorClick();
    void ComboBox1Change();
    void SpeedButton2Click();   // group picker of ED_ComArea
    void SpeedButton1Click();   // counts picker of ED_Count
    void ESG_1DblClick(int row, int col);
    void applyGenerated(const GeneratedBatch& g);
    // Pickers and the generator open now (the tests close them).
    const std::vector<QPointer<QWidget>>& editors() const { return editors_; }

protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void buildMenus();
    void showCount();
    void setRunning(bool on);
    TComAreaFilterEditFrm* openPicker(int lo, int hi, const QString& current, const QString& caption,
                                      std::function<bool(const QString&)> writeBack);
    FilterRunHost hostForRun();

    BatchFilterHost& host_;
    bool running_ = false;
    std::vector<QPointer<QWidget>> editors_;
};

// PopM_ComAreaClick of the bet list: a new batch window when the list is not empty.
TComAreaFilterFrm* PopM_ComAreaClick(BatchFilterHost& host);
