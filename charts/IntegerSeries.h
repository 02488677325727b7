#pragma once
// The logic of the integer-series detail window (详细分析): the nine transforms of the trend
// page, its paging, the value counts and their exchange-sorted order, the distribution grid,
// the next-value pattern analysis, the omission series of one ball (the drill-down from the
// distribution grids) and the window's stored settings (sections [MyPos] and [Next]).
// Plain data in, results or a filled grid model out; no widgets. GUI thread or tests.
#include "charts/ChartSeries.h"
#include "draws/DrawTables.h"

#include <QString>
#include <QStringList>
#include <vector>

class GridModel;
class IniDocument;

// One series of non-negative integers tied to issues, oldest first (equal lengths).
struct IntSeries {
    std::vector<int> terms;
    std::vector<int> values;
    int size() const { return static_cast<int>(values.size()); }
};

// RG_1 / RG_2 items.
enum TrendItem { ItemOddEven, ItemPrime, ItemAmplitude, ItemOmission, ItemRun, ItemBigSmall, ItemRemainder, ItemZone, ItemListed };

// The transform t of every value (entries of -1 are "not drawn yet" and give -1). min/max
// bound the omission counters and the zones; listText is the 指定 list. A divisor of 0 and a
// zone count below 1 give 0.
std::vector<int> TransformValues(const std::vector<int>& values, int item, int param, const QString& listText, int min, int max);

// The value and transform series of the trend charts (x = index + 1, labelled with the
// issue; value points red, transform points blue). Entries of -1 give no point.
void TrendSeriesOf(const IntSeries& s, int item, int param, const QString& listText, SeriesData& values, SeriesData& transform);

// The visible window of the paged trend and count charts.
struct PageWindow {
    bool barShown = false;   // the track bar panel
    int tbMax = 1;           // track bar range 1 .. tbMax
    int lo = 1, hi = 0;      // bottom axis (points or bars lo .. hi)
};
// The window of `count` points with `pageSize` per page at track-bar position pos (0: the
// newest page).
PageWindow TrendWindow(int count, int pageSize, int pos);
// The count charts: the first page when paged (pos 0), position pos otherwise.
PageWindow CountWindow(int bars, int pageSize, int pos);

// Value counts over [min..max] and their order by count (exchange sort, largest first).
struct ValueCounts {
    int min = 0, max = -1;
    std::vector<int> valueOrder, valueTimes, timesOrder, sortedTimes;
};
// Entries of -1 are left out.
ValueCounts CountValueTimes(const std::vector<int>& values);
// The bars of one count chart: item 0 by value, item 1 by count; labels are the values.
SeriesData CountBars(const ValueCounts& c, int sortItem, const QColor& colour);

// The distribution grid (page 分布图). sortType: 0 ascending, 1 descending, 2 odd/even,
// 3 prime/composite, 4 remainders 0/1/2 by 3.
void FillDistributionGrid(GridModel& grid, const IntSeries& s, int sortType, bool showOmission, const QColor& colour1,
                          const QColor& colour2);
// The value columns of the distribution grid in their order.
std::vector<int> DistributionOrder(int min, int max, int sortType);

// The next-value analysis of a pattern (oldest number first).
struct NextAnalysis {
    std::vector<int> nextTerms, nextValues;   // the last value is -1 when the newest point matched
    int all = 0, odd = 0, even = 0, prime = 0, nonPrime = 0, big = 0, small = 0, min = 0, max = 0;
};
// Fills `grid` (page 数据表格) when given; draw texts come from `tables`.
NextAnalysis AnalyseNextValues(const IntSeries& s, const std::vector<int>& pattern, const DrawTables& tables, GridModel* grid);
// "01 05 12 20 28 33+07", or "---" for an issue that is not stored.
QString DrawTextOfIssue(const DrawTables& tables, int issue);

// The omission series of one ball: a point for every draw of the number (the gap before it)
// and one for the present (the current omission). red: number 1..33, else blue 1..16.
IntSeries OmissionSeries(const DrawTables& tables, bool red, int number);

// A column of a result grid read as a series (the drill-down of the result grids): the first
// pass that reads every cell decides the kind: integers >= 0, then numbers >= 0 rounded half
// up, then texts (trimmed, compared without letter case, numbered in order of appearance).
enum class SeriesType { Integer, Decimal, Text };
struct ColumnSeries {
    IntSeries series;
    SeriesType type = SeriesType::Integer;
    QStringList texts;            // text series: the distinct texts, code = index
    std::vector<int> counts;      // occurrences of each text
};
// cells and issues of the rows read; skipEmpty leaves rows with an empty cell out; a row
// whose `zeroCell` flag is set counts as 0 in the integer pass.
ColumnSeries ReadColumnSeries(const QStringList& cells, const std::vector<int>& issues, bool skipEmpty,
                              const std::vector<bool>& zeroCell = {});
// The 数据对照表 grid: text, code and count three to a row.
void FillContentTable(GridModel& grid, const QStringList& texts, const std::vector<int>& counts);
// The code of a text (trimmed, without letter case), or -1.
int FindContentCode(const QStringList& texts, const QString& text);

// The stored options of the window.
struct DetailSettings {
    int top = 0, left = 0, width = 0, height = 0;
    int selfAIdx = 0;
    QString selfLX = QStringLiteral("1"), selfDX = QStringLiteral("10"), selfYS = QStringLiteral("5"), selfQJ = QStringLiteral("3");
    QString selfZD, selfLineQS = QStringLiteral("30");
    bool selfY1 = false, showAVG = false;
    int selfSort = 0;
    QString selfBarQS = QStringLiteral("30");
    bool selfBar3D = false, selfBarTimer = false, selfYL = false;
    quint32 selfColor1 = 0x00C9FEEA, selfColor2 = 0x00F2FDDF;
    int selfSortType = 0;
    int nextAIdx = 0;
    QString nextLX = QStringLiteral("1"), nextDX = QStringLiteral("10"), nextYS = QStringLiteral("5"), nextQJ = QStringLiteral("3");
    QString nextZD, nextLineQS = QStringLiteral("30");
    bool nextY1 = false, nextShowAVG = false;
    int nextSort = 0;
    QString nextBarQS = QStringLiteral("30");
    bool nextBar3D = false, nextBarTimer = false;
    int pageIdx1 = 0, pageIdx2 = 0;

    void Read(const IniDocument& ini);
    void Write(IniDocument& ini) const;
};
