#pragma once
// Builds the issue-range bar of 号码分析 and the items of 分析菜单 that only show a tab sheet.
class QHBoxLayout;
class QVBoxLayout;
class QWidget;
class TMainFrm;

void ComposeAnalysisTabs(TMainFrm& main);

// The range bar composed into a main window (null before ComposeAnalysisTabs).
struct AnalysisTabSet {
    // TabS_Main5 (号码分析): the range bar (CB_Analysis_Start, CB_Analysis_end and the labels
    // Label38 .. Label40) sits in analysisBar at the top of analysisLayout; the tab's own
    // contents go below it.
    QWidget* analysisBar = nullptr;
    QHBoxLayout* analysisBarLayout = nullptr;
    QVBoxLayout* analysisLayout = nullptr;
};
const AnalysisTabSet& AnalysisTabsOf(const TMainFrm& main);

// Label40Click: the range labels of 号码分析 (start before the list: the first issue).
void Label40Click(TMainFrm& main, int tag);
