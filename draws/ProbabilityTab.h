#pragma once
// The tab sheet 号码概率: the issue range, 统计内容 and 排列方式, the chart options, the bar chart
// CT_zxRate and the table ESG_Rate (panel PN_RateData, above the chart). The counting is the
// logic of app/Probability.h.
#include "draws/Probability.h"
#include "platform/GridModel.h"

#include <QWidget>
#include <array>

class QAbstractItemModel;
class QButtonGroup;
class ChartHolder;
class QCheckBox;
class QRadioButton;
class RateChart;
class GridView;
class QComboBox;
class RangeLabel;
class DrawsHost;

class ProbabilityTab : public QWidget {
    Q_OBJECT
public:
    ProbabilityTab(DrawsHost& host, QWidget* parent = nullptr);

    // The counts of the last run: [1..33] reds, [34..49] blues, [0] the swap slot.
    BallRateArray BallRates{};
    GridModel ESG_RateModel;   // the table ESG_Rate

    bool blueChosen() const;
    bool byCount() const;
    // The chart's title text as set by the last run (shown only with 显示标题).
    QString chartTitle() const { return chartTitle_; }

    // The range boxes list the main window's one issue list.
    void setIssueModel(QAbstractItemModel* issues);
    // Both ends on the first issue (none when the list is empty).
    void rangeToFirstIssue();
    // The whole list: from the first issue to the last.
    void resetRange();

    // --- handlers ----------------------------------------------------------------
    void CB_glStarTermChange();
    void RG_zxTypeClick();
    void LB_HMGL_10Click(int tag);
    void ck_Rate3DClick();
    void ck_RateTitleClick();
    void ck_RateValueClick();
    void ck_RateLengClick();
    void ck_RateDataClick();

private:
    void selectDefaultRange();
    void applyBarLook();
    void applyTitle();
    DrawsHost& host_;
    RateChart* chart_ = nullptr;   // the chart module's chart in CT_zxRate; nullptr without the module
    QString chartTitle_;

    // --- controls ----------------------------------------------------------------
    QComboBox* CB_glStarTerm = nullptr;           // issue range of the tab
    QComboBox* CB_glEndTerm = nullptr;
    std::array<RangeLabel*, 7> RangeLabels{};     // LB_HMGL_10, Label3, Label29 .. Label33
    QButtonGroup* RG_zxType = nullptr;            // 0 红球, 1 蓝球
    QButtonGroup* Radio_G_RateSortType = nullptr; // 0 自然序, 1 概率序
    QCheckBox* ck_Rate3D = nullptr;
    QCheckBox* ck_RateTitle = nullptr;
    QCheckBox* ck_RateValue = nullptr;
    QCheckBox* ck_RateLeng = nullptr;
    QCheckBox* ck_RateData = nullptr;
    QWidget* PN_RateData = nullptr;
    GridView* ESG_Rate = nullptr;
    ChartHolder* CT_zxRate = nullptr;          // the chart keeps its picture: shown again, it draws nothing
};
