#pragma once
// Wires the user's schemes and expressions into the main window: the store, its host (main
// window, red distribution tab, and the analysis and association tabs once they exist), the
// filter tab's scheme controls and the items of the menu 增强功能(&M).
class TMainFrm;
class SchemeStore;

void ComposeSchemes(TMainFrm& main);
// Start-up loaders (expressions, matrix schemes, zone schemes).
void LoadSchemesAtStart(TMainFrm& main);
SchemeStore& SchemesOf(TMainFrm& main);
