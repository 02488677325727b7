#pragma once
// A page that scrolls where the window holding it is smaller than the page needs (a small screen,
// a large font). The page stands in a frameless scroll area that gives it all the room there is
// and never less than its least size; the area itself asks for almost none, so the least size of
// the window (and of a page control holding several such pages) no longer follows its pages'.
// The page keeps its own look (the area paints nothing of its own) and the area takes no focus:
// a click on the page leaves the keyboard focus where it was. GUI thread.
class QScrollArea;
class QWidget;

// Puts `page` into a new scroll area (a child of `parent`) and returns the area, to be placed
// where the page would have stood.
QScrollArea* ScrollingPage(QWidget* page, QWidget* parent = nullptr);
