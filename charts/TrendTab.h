#pragma once
// The tab sheet 号码趋势 (TabS_Main4): the value of one ball position over the whole history in
// the upper chart CT_Lines and one attribute of it in the lower chart CT_LinesA, paged together
// by ScrollBar1 in windows of 30 to 100 draws, with an optional running mean of the visible
// window. The logic is charts/TrendLines.h; this class reads the controls and shows the result.
// DrawLineCharts runs after every load of the draws (the shell's reload chain). GUI thread only.
#include "charts/TrendLines.h"

#include <QWidget>

class ChartBox;
class ChartsHost;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QScrollBar;

class TrendTab : public QWidget {
    Q_OBJECT
public:
    TrendTab(ChartsHost& host, QWidget* parent = nullptr);

    int radioItem() const;
    void setRadioItem(int item);   // selects without running the click handler
    // The visible window (x from lo to hi).
    int visibleLo() const { return lo_; }
    int visibleHi() const { return hi_; }

    void DrawLineCharts();
    void DrawLineAverage();
    void RadioG_LinesClick();
    void CB_Line_PointCountChange();
    void ScrollBar1Change();
    void CK_YvalueClick();
    void ck_linesKClick();
    void CB_LineRMouseEnter();
    void CB_LineAMouseEnter();
    // FormResize of the main window: the height of the upper chart (PN_LineTop).
    void setTopHeight(int h);

private:
    int pageCount() const;
    void applyPaging();
    void showWindow(int lo, int hi);

    ChartsHost& host_;
    QComboBox* CB_Lines = nullptr;
    QButtonGroup* RadioG_Lines = nullptr;
    QLabel* LB_LineR = nullptr;
    QComboBox* CB_LineR = nullptr;
    QLabel* LB_lineA = nullptr;
    QComboBox* CB_LineA = nullptr;
    QComboBox* CB_Line_PointCount = nullptr;
    QCheckBox* CK_Yvalue = nullptr;
    QCheckBox* ck_linesK = nullptr;
    QWidget* PN_LineTop = nullptr;   // the upper area, CT_Lines
    ChartBox* CT_Lines = nullptr;
    ChartBox* CT_LinesA = nullptr;
    QScrollBar* ScrollBar1 = nullptr;
    int lo_ = 1, hi_ = 0;
    bool averageShown_ = false;
};
