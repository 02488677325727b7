#pragma once
// Joins the links folder (智能选号, 下期统计) to the main window: implements its host interface on
// the main window's state, wires the 下期统计 menu, the shown draw's ball pictures and the filter
// tab's 智能选号 button.
class TMainFrm;

void ComposeLinks(TMainFrm& main);
