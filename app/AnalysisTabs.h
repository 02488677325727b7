#pragma once
// Builds the contents of the main window's analysis tab sheets (红球分布, 号码概率, 号码伴随 and
// the distribution grid of 捕蓝特区) and connects their handlers to the main window's hooks.
class TMainFrm;

void ComposeAnalysisTabs(TMainFrm& main);
