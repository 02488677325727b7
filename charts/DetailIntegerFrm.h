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
#include "platform/StatusFn.h"

#include <QWidget>

class ColorPanel;
class CountPanel;
class GridView;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QStatusBar;
class QTabWidget;
class SeriesTrendPanel;

class TDetailIntegerFrm : public QWidget {
    Q_OBJECT
public:
    // owner: the main window, disabled while the pattern editor is open; mainStatus: panel 0 of
    // its status bar, where the exports of 上下关系分析 and the HTML export of 分布图 report.
    TDetailIntegerFrm(const DrawTables& tables, const QString& settingsPath, QWidget* owner, StatusFn mainStatus);

    GridModel ESG_SelfFBModel;                // page 分布图
    GridModel ExtStringGrid1Model;            // page 上下关系分析
    GridModel ESG_ContentModel;               // page 数据对照表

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
    // 编辑...: opens the pattern editor.
    void Btn_EditClick();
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
    // The pages in the order whose index the settings store (PageIdx1), whether their tab is
    // shown or not: 走势曲线图, 次数柱形图, 分布图, 上下关系分析, 数据对照表.
    QList<QWidget*> pages() const;

    DrawTables tables_;
    QString settingsPath_;
    IntSeries series_;
    NextAnalysis next_;
    DetailSettings saved_;
    QStringList contentTexts_;
    bool spacePressed_ = false;
    QWidget* MainWindow = nullptr;            // disabled while the pattern editor is open
    StatusFn mainStatus_;                     // the main window's status panel 0

    QTabWidget* PageControl1 = nullptr;
    QWidget *TabSheet1 = nullptr, *TabSheet2 = nullptr, *TabSheet8 = nullptr, *TabSheet3 = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    QLabel* StatusPanel0 = nullptr;           // the description of the series
    QLabel* StatusPanel1 = nullptr;
    SeriesTrendPanel* Trend = nullptr;        // page 走势曲线图
    CountPanel* Counts = nullptr;             // page 次数柱形图
    GridView* ESG_SelfFB = nullptr;           // page 分布图
    QCheckBox* ck_SelfYL = nullptr;
    QButtonGroup* RG_SelfSortType = nullptr;
    ColorPanel *PN_SelfColor1 = nullptr, *PN_SelfColor2 = nullptr;
    QLineEdit* edit1 = nullptr;               // page 上下关系分析
    QLabel *LB_NextAll = nullptr, *LB_NextO = nullptr, *LB_NextE = nullptr, *LB_NextP = nullptr, *LB_NextNP = nullptr,
           *LB_NextMin = nullptr, *LB_NextMax = nullptr, *LB_NextB = nullptr, *LB_NextS = nullptr;
    QTabWidget* PageControl2 = nullptr;
    GridView* ExtStringGrid1 = nullptr;
    QWidget* TabSheet7 = nullptr;             // page 数据对照表 (text series only)
    GridView* ESG_Content = nullptr;
    QComboBox* CB_Find = nullptr;
    QLabel* LB_3 = nullptr;
    SeriesTrendPanel* NextTrend = nullptr;    // page 下期走势曲线
    CountPanel* NextCounts = nullptr;         // page 下期次数统计
};

// ShowOmissionDetail: the omission history of red (kind 1) or blue `number` in a new window.
// Nothing opens for a number outside the balls or an empty history. Returns the window.
TDetailIntegerFrm* ShowOmissionDetail(const DrawTables& tables, bool red, int number, const QString& settingsPath, QWidget* owner,
                                      const StatusFn& mainStatus);
// The creation contract for a column of a result grid (the drill-downs of the number-analysis
// and association grids): refuses ("数据太多，不支持详细分析！") a series whose values span more
// than 1000, opens nothing for an empty one; a decimal series gets its note, a text series its
// table. `pattern` is the starting pattern.
TDetailIntegerFrm* OpenSeriesDetail(const DrawTables& tables, const ColumnSeries& column, const QString& description,
                                    const QString& pattern, const QString& settingsPath, QWidget* owner,
                                    const StatusFn& mainStatus);
