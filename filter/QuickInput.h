#pragma once
// The quick-input menus of the filter tab, apart from their widgets: 全选 / 全取消 of a page,
// the end digits of an omission class (自定义尾数个数), and the count lists of 号码组合一 … 三.
#include "draws/DrawTables.h"
#include "filter/FilterModel.h"

#include <QString>
#include <QStringList>

// The check boxes 全选 / 全取消 change on a page, in their order; empty for the pages without
// the menu (the custom and scheme pages).
QStringList QuickSelectBoxes(FilterPage page);
// Checks (全选) or unchecks (全取消) them, each running its click handler (the menu items
// PM_CK_SelectAll and PM_CK_SelectNone of the tab's PM_ck1).
void TickPageConditions(FilterModel& model, FilterPage page, bool check);

// The last digits 0 … 9 whose current omission (newest row of EndYL) falls in the class: 0, 1
// or 2 exactly, 3 for 3 … 5, 5 for above 5; joined by single blanks.
QString EndsByYL(const DrawTables& tables, int cls);

// s, s+1, … e joined by single blanks.
QString CountRangeText(int s, int e);
