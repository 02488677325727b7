#pragma once
// TDetailIntegerFrm (详细分析): the integer-series detail window. Studies one series of
// non-negative integers tied to issues on four pages: 走势曲线图 (value chart and one of nine
// transforms, paged), 次数柱形图 (value counts), 分布图 (value-by-issue grid) and 上下关系分析
// (what followed a pattern, with its own grid, trend and count pages). The logic lives in
// charts/IntegerSeries.h; this file holds the controls and their handlers.
//
// The window keeps its own series and its own copy of the draw tables (for the draw texts of
// the pattern grid). Modeless, owned by the main window, deleted when closed; on closing it
// writes its options to sections [MyPos] and [Next] of the settings file (failures ignored).
// GUI thread only.
#include "charts/IntegerSeries.h"
#include "platform/GridModel.h"

#include <QWidget>

class ChartBox;
class GridView;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QSlider;
class QStatusBar;
class QTabWidget;
class ColorPanel;

// One paged trend page: value chart, transform chart and their controls.
class SeriesTrendPanel : public QWidget {
    Q_OBJECT
public:
    SeriesTrendPanel(bool next, QWidget* parent = nullptr);

    QButtonGroup* RG = nullptr;               // RG_1 / RG_2
    QComboBox *CB_LX = nullptr, *CB_DX = nullptr, *CB_YS = nullptr, *CB_QJ = nullptr, *CB_QS = nullptr;
    QLineEdit* ED_ZD = nullptr;
    QCheckBox *ck_Y = nullptr, *ck_avg = nullptr;
    ChartBox *CT = nullptr, *CTA = nullptr;   // CT_1 / CT_2 and CT_1A / CT_2A
    QSlider* TB = nullptr;                    // TB_1 / TB_2
    QWidget* PN_Bar = nullptr;

    void setSeries(const IntSeries& s) { series_ = s; }
    const IntSeries& series() const { return series_; }
    int visibleLo() const { return lo_; }
    int visibleHi() const { return hi_; }
    int item() const;
    void setItem(int item);

    void DrawTrendCharts();
    void DrawTrendAverage();
    void RGClick();
    void CB_QSChange();
    void TBChange();
    void ck_YClick();
    void ck_avgClick();

private:
    int pointCount() const;
    IntSeries series_;
    int lo_ = 1, hi_ = 0;
};

// One count page: bars by value or by count, paged.
class CountPanel : public QWidget {
    Q_OBJECT
public:
    explicit CountPanel(QWidget* parent = nullptr);

    ChartBox* CT = nullptr;                   // CT_3 / CT_4
    QButtonGroup* RG = nullptr;               // RG_3 / RG_4: 号码排序, 次数排序
    QComboBox* CB_QS = nullptr;
    QSlider* TB = nullptr;
    QWidget* PN_Bar = nullptr;
    QCheckBox *ck_3D = nullptr, *ck_Timers = nullptr;

    ValueCounts counts;
    int sortItem() const;
    void setSortItem(int item);
    void DrawCountChart();
    void CB_QSChange();
    void TBChange();
    void ck_3DClick();
    void ck_TimersClick();
};

class TDetailIntegerFrm : public QWidget {
    Q_OBJECT
public:
    TDetailIntegerFrm(const DrawTables& tables, const QString& settingsPath, QWidget* owner);

    QTabWidget* PageControl1 = nullptr;
    QWidget *TabSheet1 = nullptr, *TabSheet2 = nullptr, *TabSheet8 = nullptr, *TabSheet3 = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    QLabel* StatusPanel0 = nullptr;
    SeriesTrendPanel* Trend = nullptr;        // page 走势曲线图
    CountPanel* Counts = nullptr;             // page 次数柱形图
    GridModel ESG_SelfFBModel;
    GridView* ESG_SelfFB = nullptr;           // page 分布图
    QCheckBox* ck_SelfYL = nullptr;
    QButtonGroup* RG_SelfSortType = nullptr;
    ColorPanel *PN_SelfColor1 = nullptr, *PN_SelfColor2 = nullptr;
    QLineEdit* edit1 = nullptr;               // page 上下关系分析
    QWidget* MainWindow = nullptr;            // disabled while the pattern editor is open
    QLabel *LB_NextAll = nullptr, *LB_NextO = nullptr, *LB_NextE = nullptr, *LB_NextP = nullptr, *LB_NextNP = nullptr,
           *LB_NextMin = nullptr, *LB_NextMax = nullptr, *LB_NextB = nullptr, *LB_NextS = nullptr;
    QTabWidget* PageControl2 = nullptr;
    GridModel ExtStringGrid1Model;
    GridView* ExtStringGrid1 = nullptr;
    QWidget* TabSheet7 = nullptr;             // page 数据对照表 (text series only)
    GridModel ESG_ContentModel;
    GridView* ESG_Content = nullptr;
    QComboBox* CB_Find = nullptr;
    QLabel* LB_3 = nullptr;
    SeriesTrendPanel* NextTrend = nullptr;    // page 下期走势曲线
    CountPanel* NextCounts = nullptr;         // page 下期次数统计

    // The opener's steps: the series and its description, then the analysis, the stored
    // settings and the distribution rule; `pattern` goes into edit1.
    void Open(const IntSeries& s, const QString& description, const QString& pattern);
    const IntSeries& series() const { return series_; }
    const NextAnalysis& nextAnalysis() const { return next_; }
    bool distributionShown() const;

    void BitBtn1Click();
    // A text series: the texts with their codes and counts on page 数据对照表 (shown then).
    void SetContent(const QStringList& texts, const std::vector<int>& counts);
    void CB_FindChange();
    // 编辑...: opens the pattern editor (the newest one is returned).
    QWidget* Btn_EditClick();
    void FillDistributionGrid();
    void LoadDetailSettings();
    void SaveDetailSettings();
    void RestoreWindowPos();
    DetailSettings currentSettings() const;

protected:
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void buildDistributionPage();
    void buildNextPage();
    void buildContentPage();
    void applySettings(const DetailSettings& d);

    DrawTables tables_;
    QString settingsPath_;
    IntSeries series_;
    NextAnalysis next_;
    DetailSettings saved_;
    QStringList contentTexts_;
    bool spacePressed_ = false;
};

// ShowOmissionDetail: the omission history of red (kind 1) or blue `number` in a new window.
// Nothing opens for a number outside the balls or an empty history. Returns the window.
TDetailIntegerFrm* ShowOmissionDetail(const DrawTables& tables, bool red, int number, const QString& settingsPath, QWidget* owner);
// The creation contract for a column of a result grid (the drill-downs of the number-analysis
// and association grids): refuses ("数据太多，不支持详细分析！") a series whose values span more
// than 1000, opens nothing for an empty one; a decimal series gets its note, a text series its
// table. `pattern` is the starting pattern.
TDetailIntegerFrm* OpenSeriesDetail(const DrawTables& tables, const ColumnSeries& column, const QString& description,
                                    const QString& pattern, const QString& settingsPath, QWidget* owner);
