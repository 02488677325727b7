#pragma once
// A title in the corner of a table view, over its column of row numbers ("R\C" over a matrix whose
// rows and columns are numbered): the corner draws it as a header section draws its text, in the
// headers' font and colours (a style sheet's QTableCornerButton::section rule included). The
// corner stays a title: it is not a button the user can press.
class QString;
class QTableView;

void SetCornerTitle(QTableView* view, const QString& title);
