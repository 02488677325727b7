/*
 * Finds the draws that satisfy the chosen numbers and up to two computed conditions, and lays the
 * matches out in the result grid. The search walks the draws from oldest to newest, obtains a
 * condition's value from LinkValue and compares it with the entered whole number; user formulas
 * are first turned into plain arithmetic text and then evaluated. Condition kinds are combo
 * indexes, so the item list, the switch in LinkValue and the expression offset have to stay in
 * step. The grid functions set up the 16 base columns and write each match beside the draw that
 * followed it.
 */
#include "links/LinkSearch.h"

#include "draws/Metrics.h"
#include "platform/AppError.h"
#include "platform/GridModel.h"
#include "platform/NumFormat.h"

#include <algorithm>
#include <cstdlib>

QStringList LinkKindItems()
{
    // An item's position is its condition kind, so inserting one shifts the later ones. These ten
    // take 0 .. 9, the loop below adds 10 .. 18 and the last three are 19 .. 21, which makes 22
    // the first expression.
    QStringList items{QString(), QStringLiteral("和值"), QStringLiteral("AC值"), QStringLiteral("奇和"),
                      QStringLiteral("偶和"), QStringLiteral("质和"), QStringLiteral("尾和"), QStringLiteral("间距和"),
                      QStringLiteral("遗漏和"), QStringLiteral("振幅和")};
    for (int m = 3; m <= 11; ++m)
        items << QStringLiteral("余数和/%1").arg(m);
    items << QStringLiteral("间隔N期") << QStringLiteral("散度一") << QStringLiteral("散度二");
    return items;
}

// The order is the op code that compare switches on.
QStringList LinkOperatorItems()
{
    return {QStringLiteral("＝"), QStringLiteral("＜"), QStringLiteral("＞"), QStringLiteral("≤(小于等于)"),
            QStringLiteral("≥(大于等于)")};
}

namespace {

bool isPrimeRed(int n)
{
    switch (n) {
    case 2: case 3: case 5: case 7: case 11: case 13: case 17: case 19: case 23: case 29: case 31:
        return true;
    default:
        return false;
    }
}

QString num(qint64 v)
{
    // The surrounding spaces keep a substituted number apart from digits beside it: 1① with a
    // first red of 5 becomes "1 5 ", not 15.
    return QStringLiteral(" %1 ").arg(v);
}

// Reads one entry of the BallYL table. Column n belongs to red n and column 66 + b to blue b; a
// row or column outside the table gives 0 instead of an invalid access.
int stateAt(const DrawTables& t, int row, int col)
{
    if (row < 0 || row >= static_cast<int>(t.BallYL.size()) || col < 0 || col >= 99)
        return 0;
    return t.BallYL[static_cast<size_t>(row)][static_cast<size_t>(col)];
}

bool compare(int value, int op, int entered)
{
    switch (op) {
    case 0: return value == entered;
    case 1: return value < entered;
    case 2: return value > entered;
    case 3: return value <= entered;
    case 4: return value >= entered;
    // An op such as -1, from a combo without a selection, matches nothing.
    default: return false;
    }
}

} // namespace

// Replaces the placeholders by the numbers of draw i, which must be a valid index. With reds 5 ..
// 31, ①+⑥ becomes " 5 + 31 ". Placeholders that are not listed here stay in the text and are left
// to the evaluator.
QString SubstituteLinkExpression(const DrawTables& t, int i, const QString& formula)
{
    const BallRow& d = t.Balls[static_cast<size_t>(i)];
    QString s = formula;
    s.replace(QStringLiteral("<T>"), num(d[0]));
    const QString circled[6] = {QStringLiteral("①"), QStringLiteral("②"), QStringLiteral("③"),
                                QStringLiteral("④"), QStringLiteral("⑤"), QStringLiteral("⑥")};
    for (int k = 0; k < 6; ++k)
        s.replace(circled[k], num(d[static_cast<size_t>(k + 1)]));
    s.replace(QStringLiteral("○"), num(d[7]));
    s.replace(QStringLiteral("%"), QStringLiteral(" mod "));
    // The AC value is computed only when the formula asks for it, since this runs once per tested
    // draw.
    if (s.contains(QStringLiteral("<AC>")))
        s.replace(QStringLiteral("<AC>"), num(CalcAC({d[1], d[2], d[3], d[4], d[5], d[6]})));
    const QString bracketed[6] = {QStringLiteral("⑴"), QStringLiteral("⑵"), QStringLiteral("⑶"),
                                  QStringLiteral("⑷"), QStringLiteral("⑸"), QStringLiteral("⑹")};
    // The bracketed digits stand for the table entry of the red at that position, not for the red
    // itself.
    for (int k = 0; k < 6; ++k)
        s.replace(bracketed[k], num(stateAt(t, i, d[static_cast<size_t>(k + 1)])));
    s.replace(QStringLiteral("★"), num(stateAt(t, i, 66 + d[7])));
    return s;
}

// Draw i must exist. ok turns false just for expressions; a kind without a formula here, including
// LinkInterval, yields 0 with ok true, so the interval test has to be made by the caller.
int LinkValue(const DrawTables& t, int i, int kind, const QStringList& expressions, bool& ok)
{
    ok = true;
    const BallRow& d = t.Balls[static_cast<size_t>(i)];
    const int reds[6] = {d[1], d[2], d[3], d[4], d[5], d[6]};
    int v = 0;
    switch (kind) {
    case 1:
        for (int r : reds) v += r;
        return v;
    case 2:
        return CalcAC(std::span<const int>(reds, 6));
    case 3:
        for (int r : reds) if (r % 2) v += r;
        return v;
    case 4:
        for (int r : reds) if (r % 2 == 0) v += r;
        return v;
    case 5:
        for (int r : reds) if (isPrimeRed(r)) v += r;
        return v;
    case 6:
        for (int r : reds) v += r % 10;
        return v;
    case 7:
        // With ascending reds the five gaps add up to last minus first: 3 8 14 19 25 30 gives
        // 5+6+5+6+5 = 27.
        return reds[5] - reds[0];
    case 8:
        for (int r : reds) v += stateAt(t, i, r);
        return v;
    case 9:
        // The oldest draw has no predecessor, so its reds are summed as if the draw before were
        // all zeros.
        if (i == 0) {
            for (int r : reds) v += r;
            return v;
        }
        for (int k = 1; k <= 6; ++k)
            v += std::abs(d[static_cast<size_t>(k)] - t.Balls[static_cast<size_t>(i - 1)][static_cast<size_t>(k)]);
        return v;
    case 20:
        return CalcDispersion1(std::span<const int>(reds, 6));
    case 21:
        return CalcDispersion2(std::span<const int>(reds, 6));
    default:
        break;
    }
    if (kind >= 10 && kind <= 18) {
        // Kinds 10 .. 18 map to divisors 3 .. 11. Kind 12 divides by 5, and reds 3 8 14 19 25 30
        // give 3+3+4+4+0+0 = 14.
        const int m = kind - 7;
        for (int r : reds) v += r % m;
        return v;
    }
    if (kind >= LinkFirstExpression) {
        const int e = kind - LinkFirstExpression;
        // A combo can name an expression beyond the list passed in; that is reported as not
        // computable.
        if (e >= expressions.size()) {
            ok = false;
            return 0;
        }
        const QString result = EvalExpression(SubstituteLinkExpression(t, i, expressions[e]).trimmed());
        bool isNumber = false;
        const double value = result.toDouble(&isNumber);
        if (!isNumber) {
            ok = false;   // "Error!" or a text that is no number
            return 0;
        }
        try {
            return roundHalfEven(value);
        } catch (const AppError&) {
            ok = false;
            return 0;
        }
    }
    return 0;
}

LinkSearchResult SearchLinkTerms(const DrawTables& t, const LinkQuery& q, const QStringList& expressions)
{
    LinkSearchResult res;
    const int count = t.drawCount();
    // Without draws the value boxes are not read, so a bad value brings no failure here.
    if (count == 0)
        return res;
    const int last = count - 1;
    // Each draw is tested against condition 1, then condition 2: a condition's value box is read
    // when the condition is first tested, so a bad box (or an expression that cannot be computed)
    // is reported at the first draw that reaches it.
    struct Active {
        int kind = 0, op = 0, value = 0;
        bool read = false;   // the value box has been read
    } conds[2];
    const LinkCondition* src[2] = {&q.cond1, &q.cond2};
    for (int i = 0; i <= last; ++i) {
        bool pass = true;
        for (int c = 0; c < 2 && pass; ++c) {
            if (!src[c]->active())
                continue;
            Active& a = conds[c];
            if (!a.read) {
                bool ok = false;
                const int v = src[c]->value.trimmed().toInt(&ok);
                // 间隔N期 needs n >= 0: a negative n is refused like a text that is no whole number.
                if (!ok || (src[c]->kind == LinkInterval && v < 0)) {
                    // Draws found before the bad box was reached are discarded, so a failure comes
                    // with an empty list.
                    res.matches.clear();
                    res.failure = c == 0 ? LinkFailure::BadValue1 : LinkFailure::BadValue2;
                    return res;
                }
                a = {src[c]->kind, src[c]->op, v, true};
            }
            if (a.kind == LinkInterval) {
                if (a.op == 0) {
                    // Widened before adding 1 so that the largest int does not overflow; with n >=
                    // 0 the step is at least 1 and the modulo is defined.
                    const qint64 step = static_cast<qint64>(a.value) + 1;
                    // Counts back from the newest draw: with last = 10 and n = 2 the step is 3, so
                    // draws 1, 4, 7 and 10 pass.
                    pass = i % step == last % step;
                }
                continue;
            }
            bool ok = true;
            const int v = LinkValue(t, i, a.kind, expressions, ok);
            if (!ok) {
                res.matches.clear();
                res.failure = LinkFailure::ExpressionError;
                return res;
            }
            pass = compare(v, a.op, a.value);
        }
        if (!pass)
            continue;
        const BallRow& d = t.Balls[static_cast<size_t>(i)];
        for (int k = 1; k <= 6 && pass; ++k) {
            const int want = q.red[static_cast<size_t>(k)];
            if (want == 0)
                continue;
            if (q.positional) {
                pass = d[static_cast<size_t>(k)] == want;
            } else {
                // Each chosen red is looked up on its own, so the same number picked in two combos
                // asks for no more than picking it once.
                bool found = false;
                for (int j = 1; j <= 6; ++j)
                    found = found || d[static_cast<size_t>(j)] == want;
                pass = found;
            }
        }
        if (pass && q.blue != 0)
            pass = d[7] == q.blue;
        if (pass)
            res.matches.push_back(i);
    }
    return res;
}

void InitLinkGridColumns(GridModel& grid)
{
    GridModel::UpdateGuard guard(grid);
    grid.setColCount(16);
    grid.setTitleRow(true);
    grid.setFixedRows(1);
    grid.setDefaultColumnWidth(45);
    const QColor light = tcolor(0xD3FAE7), dark = tcolor(0xB0F4C8);
    grid.setColumnTitle(0, QStringLiteral("开奖号码|期号"));
    grid.setColumnWidth(0, 55);
    grid.setColumnColor(0, tcolor(0xC8FBF7));
    for (int k = 1; k <= 6; ++k) {
        grid.setColumnTitle(k, QStringLiteral("开奖号码|红%1").arg(k));
        grid.setColumnWidth(k, 35);
        grid.setColumnColor(k, k % 2 ? light : dark);
    }
    grid.setColumnTitle(7, QStringLiteral("开奖号码|蓝"));
    grid.setColumnWidth(7, 35);
    grid.setColumnColor(7, light);
    grid.setColumnTitle(8, QStringLiteral("下期奖号|期号"));
    grid.setColumnWidth(8, 55);
    grid.setColumnColor(8, GridColors::btnFace());
    for (int c = 9; c <= 14; ++c) {
        grid.setColumnTitle(c, QStringLiteral("下期奖号|红球|%1").arg(c - 8));
        grid.setColumnWidth(c, 30);
        grid.setColumnColor(c, c % 2 ? light : dark);
    }
    grid.setColumnTitle(15, QStringLiteral("下期奖号|蓝球"));
    grid.setColumnWidth(15, 30);
    grid.setColumnColor(15, tcolor(0xE2A552));
    // Group handling can hide columns, so the base columns are made visible again explicitly.
    for (int c = 0; c < 16; ++c) {
        grid.setColumnAlignment(c, Qt::AlignCenter);
        grid.setColumnVisible(c, true);
    }
    grid.setTitleBold(true);
}

void FillLinkGrid(GridModel& grid, const DrawTables& t, const std::vector<int>& matches)
{
    GridModel::UpdateGuard guard(grid);
    // A blank row 1 is what the report looks for to recognise an empty result.
    grid.setRowCount(2);
    grid.clearCells();
    if (matches.empty())
        return;
    grid.setRowCount(static_cast<int>(matches.size()) + 1);
    const int last = t.drawCount() - 1;
    // Two digits with a leading zero: 7 is written as 07.
    auto two = [](int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); };
    int row = 1;
    for (int i : matches) {
        const BallRow& d = t.Balls[static_cast<size_t>(i)];
        grid.setCell(row, 0, QString::number(d[0]));
        for (int k = 1; k <= 6; ++k)
            grid.setCell(row, k, two(d[static_cast<size_t>(k)]));
        grid.setCell(row, 7, two(d[7]));
        if (i < last) {
            const BallRow& n = t.Balls[static_cast<size_t>(i + 1)];
            grid.setCell(row, 8, QString::number(n[0]));
            for (int k = 1; k <= 6; ++k)
                grid.setCell(row, 8 + k, two(n[static_cast<size_t>(k)]));
            grid.setCell(row, 15, two(n[7]));
        } else {
            // Column 8 is filled while 9 .. 15 stay blank; the report skips the row by those
            // blanks.
            grid.setCell(row, 8, QString::number(static_cast<qint64>(d[0]) + 1));
        }
        ++row;
    }
}
