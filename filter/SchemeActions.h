#pragma once
// The openers of the scheme windows (LB_Analysis_ComAreaSetClick, LB_Analysis_HLTSetClick,
// LB_Analysis_ExpressionSetClick, SB_Filter_betterComAreaClick) and the start-up loaders.
class FilterModel;
class FilterTab;
class SchemeStore;
class QWidget;

// Each opens a new modeless window owned by the host's main window and returns it.
QWidget* LB_Analysis_ComAreaSetClick(SchemeStore& store);
QWidget* LB_Analysis_HLTSetClick(SchemeStore& store);
QWidget* LB_Analysis_ExpressionSetClick(SchemeStore& store);
// The 出号和值 editor for the group of ED_Filter_betterComArea1; with no number in the group a
// warning and no window (nullptr).
QWidget* SB_Filter_betterComAreaClick(SchemeStore& store, FilterModel& model);

// Connects the filter tab's scheme labels and "..." buttons to the openers, and the tab's notes
// "(请先设置)" to the loaders.
void ConnectSchemeActions(FilterTab& tab, SchemeStore& store);

// Start-up: the expressions, the matrix schemes and the zone schemes, in that order. A file that
// cannot be read is named in a message and left as it is; the others still load. A matrix scheme
// the reader refused (sizes outside 2…17) is named in a warning box.
void LoadUserSchemes(SchemeStore& store);
