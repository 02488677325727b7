#pragma once
// The openers of the scheme windows (LB_Analysis_ComAreaSetClick, LB_Analysis_HLTSetClick,
// LB_Analysis_ExpressionSetClick, SB_Filter_betterComAreaClick) and the start-up loaders. What
// a loader changed the scheme store announces itself (SchemeStore's signals).
class FilterHost;
class FilterModel;
class FilterTab;
class SchemeStore;
class QWidget;

// Each opens a new window owned by the host's main window, window-modal over it (the main window
// takes no input meanwhile, the manager does), and returns it.
QWidget* LB_Analysis_ComAreaSetClick(SchemeStore& store, FilterHost& host);
QWidget* LB_Analysis_HLTSetClick(SchemeStore& store, FilterHost& host);
QWidget* LB_Analysis_ExpressionSetClick(SchemeStore& store, FilterHost& host);
// The 出号和值 editor for the group of ED_Filter_betterComArea1, window-modal over the main
// window; with no number in the group a warning and no window (nullptr).
QWidget* SB_Filter_betterComAreaClick(FilterHost& host, FilterModel& model);

// Connects the filter tab's "..." buttons (出号和值, the gap pickers) to their windows. Its notes
// "(请先设置)" follow the loaders from SchemeStore::attachFilterTab on; its scheme labels ask the
// shell, which opens the managers.
void ConnectSchemeActions(FilterTab& tab, FilterHost& host);

// Start-up: the expressions, the matrix schemes and the zone schemes, in that order. A file that
// cannot be read is named in a message and left as it is; the others still load. A scheme a reader
// refused (a matrix sized outside 2…17, a zone scheme without zones), and what a reader did not
// read, is named in a warning box (here only: the reloads after the managers' changes do not
// repeat it).
void LoadUserSchemes(SchemeStore& store);
