#pragma once
// Builds the contents of the main window's analysis tab sheets (红球分布, 号码概率, 号码伴随 and
// the distribution grid of 捕蓝特区, plus the issue-range bar of 号码分析) and connects their
// handlers to the main window's hooks.
class QHBoxLayout;
class QVBoxLayout;
class QWidget;
class TMainFrm;
class RedDistributionTab;
class ProbabilityTab;
class CompanionTab;
class BlueBallTab;
class RangeLabel;
class FillWhenShown;

void ComposeAnalysisTabs(TMainFrm& main);

// The tab sheets composed into a main window (null before ComposeAnalysisTabs); the main
// window keeps them in TMainFrm::Tabs and calls them in the order of its reload chain.
struct AnalysisTabSet {
    RedDistributionTab* red = nullptr;            // TabS_Main2
    ProbabilityTab* rate = nullptr;               // TabS_Main3
    CompanionTab* follow = nullptr;               // TabS_Main6
    // The reload chain's counts of 号码概率 and 号码伴随, run when the tab is in sight.
    FillWhenShown* rateFill = nullptr;
    FillWhenShown* followFill = nullptr;
    BlueBallTab* blue = nullptr;                  // TabS_Main8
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
