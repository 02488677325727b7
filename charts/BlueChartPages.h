#pragma once
// The pages 蓝球图表 and 分析数据 of the tab sheet 捕蓝特区: seven blue charts and the grid
// ESG_Blue with its statistics and reading guide, over the issue range of the tab's own boxes
// (draws/BlueBallTab holds the tab sheet, its top bar and the 蓝球分布 page). A double click on
// a chart opens an enlarged copy in TbigBlueFrm. CB_BlueStartChange runs after every load of
// the draws and on every range change. GUI thread only.
#include "charts/BlueAnalysis.h"
#include "platform/GridModel.h"

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <array>

class BlueBallTab;
class TbigBlueFrm;
class ChartBox;
class ChartsHost;
class GridView;
class QCheckBox;
class QComboBox;
class QPlainTextEdit;

class BlueChartPages : public QObject {
    Q_OBJECT
public:
    BlueChartPages(ChartsHost& host, BlueBallTab& tab);

    GridModel ESG_BlueModel;

    void CB_BlueStartChange();
    void CB_BlueRChange();
    void CK_BlueValueClick();
    // The newest enlarged window (null when none is open).
    TbigBlueFrm* bigBlueFrm() const;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    // The sizes of the chart panels, from the client panel's size.
    void placeChartPanels();
    // A double click on a chart: a new enlarged window, owned by the main window.
    TbigBlueFrm* openEnlarged(ChartBox* source);

    ChartsHost& host_;
    BlueBallTab& tab_;
    QPointer<TbigBlueFrm> bigBlue_;
    QCheckBox* CK_BlueValue = nullptr;
    QComboBox* CB_BlueR = nullptr;
    ChartBox *CT_BlueKLine = nullptr, *CT_blueYLLine = nullptr, *CT_BlueR4Line = nullptr, *CT_BlueA4Line = nullptr,
             *CT_BluePrimeLine = nullptr, *CT_BlueBSLine = nullptr, *CT_BlueOELine = nullptr;
    QWidget *PN_BlueClient = nullptr, *PN_BlueClientLeft = nullptr, *PN_BlueK = nullptr, *PN_BluePrime = nullptr,
            *PN_BlueRightTop = nullptr, *PN_BlueRightTopTop = nullptr, *PN_BlueRightBottom = nullptr;
    QWidget* blueClientRight_ = nullptr;   // the right column
    GridView* ESG_Blue = nullptr;
    QPlainTextEdit* MEMO_BlueHint = nullptr;
};

// TbigBlueFrm: the enlarged copy of one blue chart; a snapshot, owned by the main window. The
// caption is the window's title and the chart's.
class TbigBlueFrm : public QWidget {
    Q_OBJECT
public:
    TbigBlueFrm(const QString& caption, std::vector<SeriesData> series, QWidget* owner);

private:
    ChartBox* CT_1 = nullptr;
};
