#pragma once
// Puts the number-analysis tab (analysis/NumberAnalysisTab) below the range bar of 号码分析,
// implements its host for the main window, and wires the range change, the settings of its
// edits and the filter tab's Enter in a digits edit.
class TMainFrm;
class NumberAnalysisTab;

// Called once from the main window's constructor, after ComposeAnalysisTabs.
NumberAnalysisTab* ComposeNumberAnalysis(TMainFrm& main);
