#pragma once
// Shared pieces of the number-analysis column groups: reading a row's numbers from its base
// cells, number texts, means, and the factories of every group (one per source file family).
#include "analysis/AnalysisGrid.h"
#include "bets/ColumnGroups.h"
#include "platform/NumFormat.h"

#include <QString>
#include <array>
#include <cstdlib>
#include <vector>

namespace kit {

using ColumnGroups::ColorRule;
using ColumnGroups::ColumnSpec;
using ColumnGroups::GroupSpec;
using Reds = std::array<int, 6>;

// The six reds of a data row as its base cells show them (column order).
inline Reds rowReds(const GridModel& g, int r)
{
    Reds v{};
    for (int i = 0; i < 6; ++i)
        v[static_cast<size_t>(i)] = g.cell(r, i + 1).trimmed().toInt();
    return v;
}
inline int rowBlue(const GridModel& g, int r)
{
    return g.cell(r, 7).trimmed().toInt();
}
inline int rowIssue(const GridModel& g, int r)
{
    return g.cell(r, 0).trimmed().toInt();
}
// The six reds of draw d as stored.
inline Reds drawReds(const DrawTables& t, int d)
{
    Reds v{};
    if (d < 0 || d >= t.drawCount())
        return v;
    const BallRow& row = t.Balls[static_cast<size_t>(d)];
    for (int i = 0; i < 6; ++i)
        v[static_cast<size_t>(i)] = row[static_cast<size_t>(i + 1)];
    return v;
}
inline int drawBlue(const DrawTables& t, int d)
{
    return (d < 0 || d >= t.drawCount()) ? 0 : t.Balls[static_cast<size_t>(d)][7];
}
// A BallYL entry, 0 outside the table.
inline int yl(const DrawTables& t, int row, int col)
{
    if (row < 0 || row >= static_cast<int>(t.BallYL.size()) || col < 0 || col >= 99)
        return 0;
    return t.BallYL[static_cast<size_t>(row)][static_cast<size_t>(col)];
}
inline int endYl(const DrawTables& t, int row, int digit)
{
    if (row < 0 || row >= static_cast<int>(t.EndYL.size()) || digit < 0 || digit > 9)
        return 0;
    return t.EndYL[static_cast<size_t>(row)][static_cast<size_t>(digit + 1)];
}
// Two-digit text ("07").
inline QString two(int v)
{
    return v < 10 && v >= 0 ? QStringLiteral("0") + QString::number(v) : QString::number(v);
}
inline QString num(long long v)
{
    return QString::number(v);
}
// total / n with one decimal ("0.0"); empty with no rows.
inline QString mean(double total, int n)
{
    return n > 0 ? formatFixed(total / n, 1) : QString();
}
inline ColumnSpec col(const QString& title, int width, ColorRule rule = ColorRule::Parity)
{
    ColumnSpec s;
    s.title = title;
    s.width = width;
    s.rule = rule;
    return s;
}
// Gives the columns from c on the titles of cols again (a group found by the first part of its
// key, now built for another scheme or expression name).
inline void retitle(GridModel& g, int c, const std::vector<ColumnSpec>& cols)
{
    for (size_t k = 0; k < cols.size(); ++k)
        g.setColumnTitle(c + static_cast<int>(k), cols[k].title);
}
// The columns 红1..红6, 和 and 平均 of a group that gives one value per red position.
inline void addPositionColumns(std::vector<ColumnSpec>& columns, const QString& p, int meanWidth = 35)
{
    for (int k = 1; k <= 6; ++k)
        columns.push_back(col(p + "红" + QString::number(k), 35));
    columns.push_back(col(p + "和", 35));
    columns.push_back(col(p + "平均", meanWidth));
}
// Row r's 和 and 平均 (sum / 6, "0.0") of the position values at c..c+5.
inline void setPositionSum(GridModel& g, int r, int c, int sum)
{
    g.setCell(r, c + 6, sum);
    g.setCell(r, c + 7, formatFixed(sum / 6.0, 1));
}
// The average row (a) of the position columns: each position's mean, the mean 和 and 平均.
inline void setPositionMeans(GridModel& g, int a, int c, const std::array<double, 6>& tPos, double tSum, int n)
{
    for (int k = 0; k < 6; ++k)
        g.setCell(a, c + k, mean(tPos[static_cast<size_t>(k)], n));
    g.setCell(a, c + 6, mean(tSum, n));
    g.setCell(a, c + 7, mean(tSum / 6.0, n));
}
// The direction mark of a value against the previous one.
inline QString direction(long long prev, long long v)
{
    if (prev < v)
        return QStringLiteral("↑");
    if (prev > v)
        return QStringLiteral("↓");
    return QStringLiteral("－");
}
inline const QColor& markRed()
{
    static const QColor c = tcolor(0x0000FF);
    return c;
}
inline const QColor& markBlue()
{
    static const QColor c = tcolor(0xFF0000);
    return c;
}

}  // namespace kit

// ---- group factories (MakeGroupSpec picks one) ------------------------------------------
enum class SetKind { Odd, Even, Prime };
ColumnGroups::GroupSpec SumGroup(const DrawTables& t);
ColumnGroups::GroupSpec SetGroup(const DrawTables& t, SetKind kind);
ColumnGroups::GroupSpec TailGroup(const DrawTables& t);
ColumnGroups::GroupSpec TailOmissionGroup(const DrawTables& t);
ColumnGroups::GroupSpec LinkGroup(const DrawTables& t);
ColumnGroups::GroupSpec AcGroup(const DrawTables& t);
ColumnGroups::GroupSpec SpacesGroup(const DrawTables& t);
ColumnGroups::GroupSpec OmissionGroup(const DrawTables& t);
ColumnGroups::GroupSpec AmplitudeGroup(const DrawTables& t);
ColumnGroups::GroupSpec ConstantGroup(const DrawTables& t);
ColumnGroups::GroupSpec FunnyGroup(const DrawTables& t);
ColumnGroups::GroupSpec RelationGroup(const DrawTables& t);
ColumnGroups::GroupSpec FrequencyGroup(const DrawTables& t, const AnalysisOptions& o);
ColumnGroups::GroupSpec NumberListGroup(const DrawTables& t, const AnalysisOptions& o);
ColumnGroups::GroupSpec ImportedGroup(const AnalysisOptions& o);
ColumnGroups::GroupSpec ExpressionGroup(const DrawTables& t, const AnalysisOptions& o);
ColumnGroups::GroupSpec HotColdGroup(const DrawTables& t, const AnalysisOptions& o);
ColumnGroups::GroupSpec ClassGroup(const DrawTables& t, const AnalysisOptions& o, bool zones);
ColumnGroups::GroupSpec ZoneSchemeGroup(const AnalysisOptions& o);
ColumnGroups::GroupSpec MatrixSchemeGroup(const AnalysisOptions& o);
ColumnGroups::GroupSpec BlueMarkGroup(const DrawTables& t, bool oddEven);
ColumnGroups::GroupSpec BlueOmissionGroup(const DrawTables& t);
ColumnGroups::GroupSpec BlueAmplitudeGroup(const DrawTables& t);
ColumnGroups::GroupSpec BlueClassGroup(const DrawTables& t, const AnalysisOptions& o, bool zones);
ColumnGroups::GroupSpec BlueFrequencyGroup(const DrawTables& t);

// True when the number-list text holds a number 1..33 (码组分析 builds nothing otherwise).
bool NumberListHasNumbers(const QString& text);
// An expression value cut to at most two decimals after its first "." ("Error!" unchanged).
QString CutTwoDecimals(const QString& value);
// 奇异分析: the reaction numbers of reference draw B and the sorted weight values u1..u6 of a draw.
std::vector<int> ReactionNumbers(const DrawTables& t, int B);
std::array<int, 6> WeightNumbers(const kit::Reds& reds);
