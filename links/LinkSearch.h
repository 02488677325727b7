#pragma once
// The association search of the tab 号码关联: every past draw that holds chosen reds (by position
// or anywhere) and a chosen blue and passes up to two conditions on a computed value, listed with
// the draw that followed it; and the base columns of the result grid.
#include "draws/DrawTables.h"

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

class GridModel;

// Condition kinds by combo index: 0 off, 1 和值 … 18 余数和/11, 19 间隔N期, 20 散度一, 21 散度二,
// 22 and up the user expressions.
enum LinkKind { LinkOff = 0, LinkInterval = 19, LinkFirstExpression = 22 };
// The items of the condition combos before the expression names (index 0 is set by the caller).
QStringList LinkKindItems();
QStringList LinkOperatorItems();   // "＝", "＜", "＞", "≤(小于等于)", "≥(大于等于)"

struct LinkCondition {
    int kind = 0;      // combo index
    int op = 0;        // 0 = 1 < 2 > 3 <= 4 >=
    QString value;     // the value box's text
    bool active() const { return kind != 0 && !value.trimmed().isEmpty(); }
};

struct LinkQuery {
    std::array<int, 7> red{};   // [1..6]: 0 = any, else 1..33
    int blue = 0;               // 0 = any, else 1..16
    bool positional = true;
    LinkCondition cond1, cond2;
};

enum class LinkFailure { None, BadValue1, BadValue2, ExpressionError };

struct LinkSearchResult {
    std::vector<int> matches;   // draw indexes, ascending
    LinkFailure failure = LinkFailure::None;
};

// The value of condition kind `kind` for draw i (expressions: the user formulas in order).
// ok is false when an expression cannot be computed.
int LinkValue(const DrawTables& t, int i, int kind, const QStringList& expressions, bool& ok);
// The substituted text of a user expression for draw i (before evaluation).
QString SubstituteLinkExpression(const DrawTables& t, int i, const QString& formula);

// Tests the draws oldest first, at each draw condition 1 before condition 2 (a condition that
// fails skips the rest of that draw). A value box is read when its condition is first tested:
// the first bad box or expression that cannot be computed that the search reaches stops it, with
// no matches.
LinkSearchResult SearchLinkTerms(const DrawTables& t, const LinkQuery& q, const QStringList& expressions);

// The 16 base columns of ESG_Link (titles, widths, colours), no group columns.
void InitLinkGridColumns(GridModel& grid);
// Rows of the matched draws: title row, one row per match (the newest draw's row with the next
// issue = its issue + 1 and no next numbers); two rows with row 1 empty when nothing matched.
void FillLinkGrid(GridModel& grid, const DrawTables& t, const std::vector<int>& matches);
