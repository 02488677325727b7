#pragma once
// Shared pieces of the number-analysis column groups: reading a row's numbers from its base
// cells, number texts, means, and the factories of every group (one per source file family).
#include "analysis/AnalysisGrid.h"
#include "bets/ColumnGroups.h"
#include "platform/NumFormat.h"

#include <QString>
#include <QVarLengthArray>
#include <array>
#include <cstdlib>
#include <vector>

namespace kit {

using ColumnGroups::ColorRule;
using ColumnGroups::ColumnSpec;
using ColumnGroups::GroupSpec;
using Reds = std::array<int, 6>;

// The integer a cell's text shows, as QString::toInt reads the trimmed text (0 and *ok false
// when it is none). The plain decimals the base cells hold are read directly; anything else
// goes through the library's conversion.
inline int cellInt(const GridModel& g, int r, int c, bool* ok = nullptr)
{
    QStringView text = g.cellView(r, c);
    if (!text.isEmpty() && (text.front().isSpace() || text.back().isSpace()))
        text = text.trimmed();
    const qsizetype n = text.size();
    if (n > 0 && n <= 9) {
        qsizetype i = text[0] == u'-' ? 1 : 0;
        int v = 0;
        for (; i < n && text[i] >= u'0' && text[i] <= u'9'; ++i)
            v = v * 10 + (text[i].unicode() - u'0');
        if (i == n && (text[0] != u'-' || n > 1)) {
            if (ok)
                *ok = true;
            return text[0] == u'-' ? -v : v;
        }
    }
    return text.toInt(ok);
}
// The six reds of a data row as its base cells show them (column order).
inline Reds rowReds(const GridModel& g, int r)
{
    Reds v{};
    for (int i = 0; i < 6; ++i)
        v[static_cast<size_t>(i)] = cellInt(g, r, i + 1);
    return v;
}
inline int rowBlue(const GridModel& g, int r)
{
    return cellInt(g, r, 7);
}
inline int rowIssue(const GridModel& g, int r)
{
    return cellInt(g, r, 0);
}
// The issue of the draw after data row r: the stored draw that follows the row's (a year's last
// draw is followed by the next year's first, not by its issue + 1), or the row's issue + 1 when
// the row holds the newest draw.
inline int nextIssue(const GridModel& g, const DrawTables& t, int r)
{
    const int d = DetailRowDraw(g, t, r);
    return (d < 0 || d + 1 >= t.drawCount()) ? rowIssue(g, r) + 1 : t.Balls[static_cast<size_t>(d + 1)][0];
}
// A text put together part by part on the stack and made into a string once: one allocation
// for a text of any length, none for an empty one (which stays a null string).
// A number's decimal text without a string of its own: a view of a shared text, or the digits
// held here. Streams into a TextBuilder; view() for a call that takes a QStringView.
class NumberText {
public:
    explicit NumberText(QStringView shared) : shared_(shared) {}
    explicit NumberText(long long v)
    {
        unsigned long long u = v < 0 ? 0ull - static_cast<unsigned long long>(v) : static_cast<unsigned long long>(v);
        qsizetype at = qsizetype(sizeof(digits_) / sizeof(digits_[0]));
        do {
            digits_[--at] = char16_t(u'0' + u % 10);
            u /= 10;
        } while (u != 0);
        if (v < 0)
            digits_[--at] = u'-';
        first_ = at;
    }
    QStringView view() const
    {
        return shared_.isNull() ? QStringView(digits_ + first_, qsizetype(sizeof(digits_) / sizeof(digits_[0])) - first_)
                                : shared_;
    }

private:
    QStringView shared_;
    char16_t digits_[24];
    qsizetype first_ = 0;
};

class TextBuilder {
public:
    TextBuilder& operator<<(QStringView s)
    {
        buf_.append(s.utf16(), s.size());
        return *this;
    }
    TextBuilder& operator<<(const QString& s) { return *this << QStringView(s); }
    TextBuilder& operator<<(const NumberText& n) { return *this << n.view(); }
    TextBuilder& operator<<(QChar c)
    {
        buf_.append(c.unicode());
        return *this;
    }
    TextBuilder& operator<<(QLatin1Char c) { return *this << QChar(c); }
    bool isEmpty() const { return buf_.isEmpty(); }
    void clear() { buf_.clear(); }
    QString str() const
    {
        return buf_.isEmpty() ? QString() : QString(reinterpret_cast<const QChar*>(buf_.constData()), buf_.size());
    }
    // The text without a copy (a null view when empty), valid until the builder next changes.
    QStringView view() const
    {
        return buf_.isEmpty() ? QStringView() : QStringView(buf_.constData(), buf_.size());
    }
    // The text without blanks at either end (QString::trimmed's whitespace).
    QString trimmed() const
    {
        const QStringView t = QStringView(reinterpret_cast<const QChar*>(buf_.constData()), buf_.size()).trimmed();
        return t.isEmpty() ? QString() : t.toString();
    }

private:
    QVarLengthArray<char16_t, 96> buf_;
};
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
// Two-digit text ("07"); the texts of 0 … 99 are made once and shared.
inline NumberText two(int v)
{
    static const std::array<QString, 100> texts = [] {
        std::array<QString, 100> t;
        for (int i = 0; i < 100; ++i)
            t[size_t(i)] = i < 10 ? QStringLiteral("0") + QString::number(i) : QString::number(i);
        return t;
    }();
    if (v >= 0 && v < 100)
        return NumberText(QStringView(texts[size_t(v)]));
    return NumberText(v);
}
inline NumberText num(long long v)
{
    return NumberText(v);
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
// sum / 6 with one decimal ("0.0"), the 平均 of six position values; the texts of 0 … 299 are
// made once and shared.
inline QString sixth(int sum)
{
    static const std::array<QString, 300> texts = [] {
        std::array<QString, 300> t;
        for (int i = 0; i < 300; ++i)
            t[size_t(i)] = formatFixed(i / 6.0, 1);
        return t;
    }();
    if (sum >= 0 && sum < 300)
        return texts[size_t(sum)];
    return formatFixed(sum / 6.0, 1);
}
// Row r's 和 and 平均 (sum / 6, "0.0") of the position values at c..c+5.
inline void setPositionSum(GridModel& g, int r, int c, int sum)
{
    g.setCell(r, c + 6, sum);
    g.setCell(r, c + 7, sixth(sum));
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
