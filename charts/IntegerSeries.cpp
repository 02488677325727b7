/*
 * Turns a series of non-negative integers tied to issues into what the detail window draws: trend
 * lines, count bars, a value-by-issue grid and a table of what followed a pattern. A series starts
 * either in OmissionSeries, from the draw tables, or in ReadColumnSeries, from the texts of a grid
 * column; the other functions take it as input and keep no state between calls. A negative entry
 * stands for "no value": it gets no point, no bar and no column of its own. The two window
 * functions turn a scroll position into the 1-based range of points or bars to show, matching the
 * x values that TrendSeriesOf and CountBars assign. DetailSettings carries the options of the
 * window to and from the settings file.
 */
#include "charts/IntegerSeries.h"

#include "draws/Metrics.h"
#include "platform/GridModel.h"
#include "platform/IniFile.h"

#include <algorithm>
#include <cmath>
#include <climits>

namespace {
const QColor kRed(255, 0, 0);
const QColor kBlue(0, 0, 255);

// Falls back to 0 when there is no non-negative value, because the INT_MAX reported for that case
// would ruin the max - min + 1 widths the callers compute from it.
int minOf(const std::vector<int>& v)
{
    const int m = MinNonNegative(std::span<const int>(v.data(), v.size()));
    return m == INT_MAX ? 0 : m;
}
int maxOf(const std::vector<int>& v) { return MaxOfInts(std::span<const int>(v.data(), v.size())); }
} // namespace

// The result has one entry per input entry, so index i still means the same issue; negative inputs
// stay -1 and leave the running state (run, prev, counters) untouched. min and max must be the
// bounds of the non-negative values, since they size the omission counters and the zones.
std::vector<int> TransformValues(const std::vector<int>& values, int item, int param, const QString& listText, int min, int max)
{
    std::vector<int> out(values.size(), -1);
    // One counter per possible value, indexed by value - min; the max(0, ...) keeps a reversed
    // range from becoming a huge size.
    std::vector<int> counters(static_cast<size_t>(std::max(0, max - min + 1)), 0);
    const QString list = listText.trimmed();
    int run = 0;
    int prev = -1;
    for (size_t i = 0; i < values.size(); ++i) {
        const int v = values[i];
        if (v < 0)
            continue;
        int t = 0;
        switch (item) {
        case ItemOddEven: t = v % 2; break;
        case ItemPrime: t = IsPrime(v) ? 1 : 0; break;
        // The first value has no predecessor, so its amplitude is the value itself: 4, 7, 5 gives
        // 4, 3, 2.
        case ItemAmplitude: t = prev < 0 ? v : std::abs(v - prev); break;
        // The result is the number of valid entries between this value and its previous
        // appearance, or the start of the series. It is read before the counters move, then all
        // rise by one and this value's own goes back to 0. For 2, 3, 2 the results are 0, 1, 1.
        case ItemOmission: {
            const int k = v - min;
            if (k >= 0 && k < static_cast<int>(counters.size())) {
                t = counters[static_cast<size_t>(k)];
                for (int& c : counters)
                    ++c;
                counters[static_cast<size_t>(k)] = 0;
            }
            break;
        }
        // Counts consecutive values strictly above param; with param 2 the values 3, 4, 1, 5 give
        // 1, 2, 0, 1. The big/small case below differs in that a value equal to param already
        // counts as big.
        case ItemRun: run = v > param ? run + 1 : 0; t = run; break;
        case ItemBigSmall: t = v >= param ? 1 : 0; break;
        // A param of 0 yields 0, as a remainder by zero is undefined.
        case ItemRemainder: t = param != 0 ? v % param : 0; break;
        // The zone is worked out on positions, not on raw values: with min 5 and max 14, value 7
        // is passed as position 3 of 10.
        case ItemZone: t = GetAreaNo(max - min + 1, v - min + 1, param); break;
        case ItemListed: t = !list.isEmpty() && NumberInList(v, list) ? 1 : 0; break;
        default: break;
        }
        out[i] = t;
        prev = v;
    }
    return out;
}

// Fills both lines from the same entries, so the two always hold the same number of points at the
// same x. The x is the original index plus 1; a negative entry is left out but still uses up its
// x, which leaves a gap instead of shifting later points. Anything already in the two series is
// dropped first.
void TrendSeriesOf(const IntSeries& s, int item, int param, const QString& listText, SeriesData& values, SeriesData& transform)
{
    values.points.clear();
    transform.points.clear();
    values.color = kRed;
    transform.color = kBlue;
    // The bounds come from the valid values, and the transform then runs over the full series so
    // that t[i] lines up with s.values[i].
    std::vector<int> real;
    for (int v : s.values)
        if (v >= 0)
            real.push_back(v);
    const std::vector<int> t = TransformValues(s.values, item, param, listText, minOf(real), maxOf(real));
    for (size_t i = 0; i < s.values.size(); ++i) {
        if (s.values[i] < 0)
            continue;
        const QString label = i < s.terms.size() ? QString::number(s.terms[i]) : QString();
        values.add(static_cast<double>(i + 1), s.values[i], label, kRed);
        transform.add(static_cast<double>(i + 1), t[i], label, kBlue);
    }
}

// A position of 0 or less means the last page, so the newest points show first. With 100 points
// and a page of 30, tbMax is 71 and position 0 gives 71 to 100. Paging starts when the page is
// smaller than count - 1: 31 points with a page of 30 are shown whole. A page size of 0 or less
// also shows everything.
PageWindow TrendWindow(int count, int pageSize, int pos)
{
    PageWindow w;
    if (pageSize > 0 && pageSize < count - 1) {
        w.barShown = true;
        w.tbMax = count - pageSize + 1;
        const int p = pos <= 0 ? w.tbMax : std::min(pos, w.tbMax);
        w.lo = p;
        w.hi = p + pageSize - 1;
    } else {
        w.lo = 1;
        w.hi = count;
    }
    return w;
}

// Unlike TrendWindow, an unset position means the first page, and paging starts as soon as one bar
// does not fit. With 40 bars and a page of 30, tbMax is 11 and position 0 gives bars 1 to 30.
PageWindow CountWindow(int bars, int pageSize, int pos)
{
    PageWindow w;
    if (pageSize > 0 && pageSize < bars) {
        w.barShown = true;
        w.tbMax = bars - pageSize + 1;
        const int p = std::clamp(pos <= 0 ? 1 : pos, 1, w.tbMax);
        w.lo = p;
        w.hi = p + pageSize - 1;
    } else {
        w.lo = 1;
        w.hi = bars;
    }
    return w;
}

// Keeps every value from min to max, including those that never occur, so the bars have no holes:
// 2, 4, 4 gives the values 2, 3, 4 with counts 1, 0, 2. Without valid values the order and count
// lists are returned empty.
ValueCounts CountValueTimes(const std::vector<int>& values)
{
    ValueCounts c;
    std::vector<int> real;
    for (int v : values)
        if (v >= 0)
            real.push_back(v);
    if (real.empty())
        return c;
    c.min = minOf(real);
    c.max = maxOf(real);
    const size_t n = static_cast<size_t>(c.max - c.min + 1);
    c.valueOrder.resize(n);
    c.valueTimes.assign(n, 0);
    for (size_t k = 0; k < n; ++k)
        c.valueOrder[k] = c.min + static_cast<int>(k);
    for (int v : real)
        ++c.valueTimes[static_cast<size_t>(v - c.min)];
    // The second pair of lists is the same data ordered by falling count; timesOrder and
    // sortedTimes must be swapped together, as entry k of one belongs to entry k of the other.
    c.timesOrder = c.valueOrder;
    c.sortedTimes = c.valueTimes;
    // The exchange sort of the window: equal counts are never exchanged.
    for (size_t i = 0; i + 1 < n; ++i)
        for (size_t j = i + 1; j < n; ++j)
            if (c.sortedTimes[i] < c.sortedTimes[j]) {
                // Ties need not end up in value order, because an exchange can carry an entry past
                // an equal one: values 0, 1, 2 with counts 2, 2, 3 come out as 2, 1, 0, where a
                // stable sort would give 2, 0, 1. Swapping in another sort would therefore reorder
                // the bars.
                std::swap(c.sortedTimes[i], c.sortedTimes[j]);
                std::swap(c.timesOrder[i], c.timesOrder[j]);
            }
    return c;
}

// Bars stand at x = 1, 2, 3... by rank, and the value itself is only the label, so the range from
// CountWindow can be applied in either order. A sortItem of 1 picks the order by count, any other
// the order by value.
SeriesData CountBars(const ValueCounts& c, int sortItem, const QColor& colour)
{
    SeriesData s;
    s.kind = SeriesKind::Bar;
    s.color = colour;
    const auto& order = sortItem == 1 ? c.timesOrder : c.valueOrder;
    const auto& times = sortItem == 1 ? c.sortedTimes : c.valueTimes;
    for (size_t k = 0; k < order.size(); ++k)
        s.add(static_cast<double>(k + 1), times[k], QString::number(order[k]), colour);
    return s;
}

// Starts from ascending values and regroups them with stable algorithms, so each group stays
// ascending. For 0 to 5, type 2 gives 1, 3, 5, 0, 2, 4 and type 4, by remainder of 3, gives 0, 3,
// 1, 4, 2, 5. An unknown type leaves the ascending order.
std::vector<int> DistributionOrder(int min, int max, int sortType)
{
    std::vector<int> order;
    for (int v = min; v <= max; ++v)
        order.push_back(v);
    switch (sortType) {
    case 1: std::reverse(order.begin(), order.end()); break;
    case 2: std::stable_partition(order.begin(), order.end(), [](int v) { return v % 2 != 0; }); break;
    case 3: std::stable_partition(order.begin(), order.end(), [](int v) { return IsPrime(v); }); break;
    case 4: std::stable_sort(order.begin(), order.end(), [](int a, int b) { return a % 3 < b % 3; }); break;
    default: break;
    }
    return order;
}

// Builds one row per entry under a title row: issue, value, omission, then one column per value
// from min to max in the order of DistributionOrder. An entry outside that range, such as a
// negative one, keeps its row and issue but marks no value column.
void FillDistributionGrid(GridModel& grid, const IntSeries& s, int sortType, bool showOmission, const QColor& colour1,
                          const QColor& colour2)
{
    GridModel::UpdateGuard batch(grid);
    grid.clearCells();
    if (s.values.empty()) {
        grid.setSize(0, 0);
        return;
    }
    const int min = minOf(s.values), max = maxOf(s.values);
    const std::vector<int> order = DistributionOrder(min, max, sortType);
    // The max - min + 1 value columns plus the three leading ones; values 0 to 9 make 13 columns.
    const int cols = max - min + 4;
    grid.setSize(s.size() + 1, cols);
    grid.setFixedRows(1);
    grid.setFixedCols(1);
    grid.setTitleRow(true);
    grid.setTitleBold(true);
    for (int c = 0; c < cols; ++c) {
        grid.setColumnWidth(c, c == 0 ? 55 : 30);
        grid.setColumnAlignment(c, Qt::AlignCenter);
        grid.setColumnColor(c, c <= 2 && c >= 1 ? QColor(227, 227, 227) : (c % 2 == 1 ? colour1 : colour2));
        grid.setColumnFontColor(c, c <= 2 ? QColor(0, 0, 0) : QColor(128, 128, 128));
    }
    grid.setColumnTitle(0, QStringLiteral("期号"));
    grid.setColumnTitle(1, QStringLiteral("值"));
    grid.setColumnTitle(2, QStringLiteral("遗"));
    // Maps value - min to its grid column, since the sort type may have moved it. Real columns
    // start at 3, which leaves 0 free to mean "no column" further down.
    std::vector<int> columnOf(static_cast<size_t>(max - min + 1), 0);
    for (size_t k = 0; k < order.size(); ++k) {
        grid.setColumnTitle(static_cast<int>(k) + 3, QString::number(order[k]));
        columnOf[static_cast<size_t>(order[k] - min)] = static_cast<int>(k) + 3;
    }
    std::vector<int> counter(static_cast<size_t>(cols), 0);
    for (int j = 0; j < s.size(); ++j) {
        const int row = j + 1;
        // Every value column ages by one on each row, before the row's own value is handled;
        // negative entries count here too, whereas TransformValues skips them.
        for (int c = 3; c < cols; ++c)
            ++counter[static_cast<size_t>(c)];
        const int v = s.values[static_cast<size_t>(j)];
        const int col = v >= min && v <= max ? columnOf[static_cast<size_t>(v - min)] : 0;
        grid.setCell(row, 0, j < static_cast<int>(s.terms.size()) ? s.terms[static_cast<size_t>(j)] : 0);
        if (col > 0) {
            grid.setCell(row, 1, v);
            // The counter already includes the current row, hence the - 1: a value seen in two
            // successive rows shows 0. It must be read before the reset on the next line.
            grid.setCell(row, 2, counter[static_cast<size_t>(col)] - 1);
            counter[static_cast<size_t>(col)] = 0;
        }
        for (int c = 3; c < cols; ++c) {
            if (c == col) {
                grid.setCell(row, c, v);
                grid.setCellStyle(row, c, QColor(255, 0, 0), QColor(255, 255, 0), true);
            } else if (counter[static_cast<size_t>(c)] != 0 && showOmission) {
                // showOmission governs just these running gaps in the value columns; the omission
                // in column 2 is written either way.
                grid.setCell(row, c, counter[static_cast<size_t>(c)]);
            }
        }
    }
}

// Gives six two-digit numbers and a seventh after a plus sign, such as "01 05 12 20 28 33+07". An
// issue that the tables do not hold yields "---", which is also how a next issue not yet drawn
// appears in the pattern grid.
QString DrawTextOfIssue(const DrawTables& tables, int issue)
{
    const int i = tables.indexOfIssue(issue);
    if (i < 0)
        return QStringLiteral("---");
    const BallRow& b = tables.Balls[static_cast<size_t>(i)];
    QString text;
    for (int j = 1; j <= 6; ++j)
        text += QStringLiteral("%1 ").arg(b[static_cast<size_t>(j)], 2, 10, QLatin1Char('0'));
    return text.trimmed() + QStringLiteral("+%1").arg(b[7], 2, 10, QLatin1Char('0'));
}

// Finds each place where the pattern occurs in successive entries and records the issue and value
// that came next, then sums up those next values. Matches may overlap, as the search moves on by
// one entry each time. grid may be null when just the figures are wanted. s.terms must be at least
// as long as s.values, because it is indexed here without a check.
NextAnalysis AnalyseNextValues(const IntSeries& s, const std::vector<int>& pattern, const DrawTables& tables, GridModel* grid)
{
    NextAnalysis r;
    if (grid) {
        grid->clearCells();
        // The titles and an empty row are set up before the early return, so an empty pattern or
        // series still leaves a proper table instead of the previous result.
        grid->setSize(2, 10);
        grid->setFixedRows(1);
        grid->setFixedCols(1);
        grid->setTitleRow(true);
        static const char* titles[10] = {"分析走势", "上一期|期号", "上一期|开奖号码", "上一期|值", "形成期|期号",
                                         "形成期|开奖号码", "形成期|值", "下一期|期号", "下一期|开奖号", "下一期|值"};
        static const int widths[10] = {80, 55, 113, 30, 55, 113, 30, 55, 113, 30};
        for (int c = 0; c < 10; ++c) {
            grid->setColumnTitle(c, QString::fromUtf8(titles[c]));
            grid->setColumnWidth(c, widths[c]);
            grid->setColumnAlignment(c, Qt::AlignCenter);
            grid->setColumnColor(c, c == 0 ? tcolor(0xE6E6E6) : (c >= 4 && c <= 6 ? tcolor(0xF0F0F0) : GridColors::window()));
        }
    }
    if (pattern.empty() || s.values.empty())
        return r;
    const int min = minOf(s.values), max = maxOf(s.values);
    // Splits the range of the whole series, not that of the matches, into small and big. For 0 to
    // 9 half is 5, so 5 and above count as big; with an odd width such as 1 to 33 half is 16 and
    // the middle value 17 is big.
    const int half = (max - min + 1) / 2;
    const int len = static_cast<int>(pattern.size());
    QStringList parts;
    for (int p : pattern)
        parts << QString::number(p);
    const QString patternText = parts.join(QStringLiteral("→"));
    // j is the entry on which the pattern ends, so the first candidate is len - 1. The inner loop
    // compares backwards from there: for 3, 5, 2, 5, 2 and the pattern 5, 2 the matches end at j =
    // 2 and j = 4.
    for (int j = len - 1; j < s.size(); ++j) {
        bool match = true;
        for (int k = 0; k < len && match; ++k)
            match = s.values[static_cast<size_t>(j - k)] == pattern[static_cast<size_t>(len - 1 - k)];
        if (!match)
            continue;
        // A match ending on the last entry has no successor yet: its next issue is taken as the
        // last issue plus 1 and its value is -1. It stays in the lists and in r.all, but the loop
        // over the totals skips it, so odd plus even can be less than all.
        const bool newest = j == s.size() - 1;
        const int nt = newest ? s.terms[static_cast<size_t>(j)] + 1 : s.terms[static_cast<size_t>(j + 1)];
        const int nv = newest ? -1 : s.values[static_cast<size_t>(j + 1)];
        r.nextTerms.push_back(nt);
        r.nextValues.push_back(nv);
        if (grid) {
            const int row = static_cast<int>(r.nextTerms.size());
            grid->setRowCount(row + 1);
            grid->setCell(row, 0, patternText);
            // The entry just before the pattern began; with len 2 and j = 2 that is entry 0. It is
            // negative when the pattern starts the series, and the three cells then show dashes.
            const int before = j - len;
            if (before >= 0) {
                grid->setCell(row, 1, s.terms[static_cast<size_t>(before)]);
                grid->setCell(row, 2, DrawTextOfIssue(tables, s.terms[static_cast<size_t>(before)]));
                grid->setCell(row, 3, s.values[static_cast<size_t>(before)]);
            } else {
                for (int c = 1; c <= 3; ++c)
                    grid->setCell(row, c, QStringLiteral("---"));
            }
            grid->setCell(row, 4, s.terms[static_cast<size_t>(j)]);
            grid->setCell(row, 5, DrawTextOfIssue(tables, s.terms[static_cast<size_t>(j)]));
            grid->setCell(row, 6, s.values[static_cast<size_t>(j)]);
            grid->setCell(row, 7, nt);
            grid->setCell(row, 8, DrawTextOfIssue(tables, nt));
            grid->setCell(row, 9, nv);
        }
    }
    r.all = static_cast<int>(r.nextValues.size());
    bool any = false;
    for (int v : r.nextValues) {
        if (v < 0)
            continue;
        (v % 2 ? r.odd : r.even) += 1;
        (IsPrime(v) ? r.prime : r.nonPrime) += 1;
        (v - min + 1 > half ? r.big : r.small) += 1;
        // The first valid value sets both bounds, so the starting contents of r.min and r.max do
        // not matter; with no valid value they stay as they were.
        r.min = any ? std::min(r.min, v) : v;
        r.max = any ? std::max(r.max, v) : v;
        any = true;
    }
    return r;
}

// A 0 in the number's column of BallYL marks a draw in which it came up, so the row before holds
// the omission which that draw ended. A column reading 0, 1, 2, 0, 1 from row 0 gives 2 at the
// fourth row and then the closing 1.
IntSeries OmissionSeries(const DrawTables& tables, bool red, int number)
{
    IntSeries s;
    const int n = tables.drawCount();
    // The table must have exactly one row more than there are draws: the loop starts at row 1 and
    // reads row k - 1, so row 0 has to exist. A number out of range, no draws or another size
    // returns an empty series.
    if ((red && (number < 1 || number > 33)) || (!red && (number < 1 || number > 16)) ||
        static_cast<int>(tables.BallYL.size()) != n + 1 || n == 0)
        return s;
    // Column 0 is the issue, red numbers use columns 1 to 33 and blue ones 67 to 82.
    const size_t col = static_cast<size_t>(red ? number : 66 + number);
    for (int k = 1; k <= n; ++k)
        if (tables.BallYL[static_cast<size_t>(k)][col] == 0) {
            s.terms.push_back(tables.BallYL[static_cast<size_t>(k)][0]);
            s.values.push_back(tables.BallYL[static_cast<size_t>(k - 1)][col]);
        }
    // The omission still running is added last. If the number came up in the latest draw, that
    // issue therefore appears twice, the second time with 0.
    s.terms.push_back(tables.BallYL[static_cast<size_t>(n)][0]);
    s.values.push_back(tables.BallYL[static_cast<size_t>(n)][col]);
    return s;
}

// Each missing key gets a default, so a new or partial file still fills every field set here. The
// keys must match those in Write, or an option would fall back to its default at the next start.
void DetailSettings::Read(const IniDocument& ini)
{
    const QString P = QStringLiteral("MyPos"), N = QStringLiteral("Next");
    top = ini.readInteger(P, QStringLiteral("Top"), 0);
    left = ini.readInteger(P, QStringLiteral("Left"), 0);
    width = ini.readInteger(P, QStringLiteral("width"), 0);
    height = ini.readInteger(P, QStringLiteral("Height"), 0);
    auto str = [&](const char* key, const QString& def) { return ini.readString(N, QString::fromLatin1(key), def); };
    // Flags are stored as text and just "1" means on; a missing key or other text reads as off.
    auto flag = [&](const char* key) { return ini.readString(N, QString::fromLatin1(key), QStringLiteral("0")) == QLatin1String("1"); };
    auto num = [&](const char* key) { return ini.readInteger(N, QString::fromLatin1(key), 0); };
    // A colour that cannot be read falls back to the same default as a missing one.
    auto colour = [&](const char* key, quint32 def) { return ini.readColour(N, QString::fromLatin1(key), def).value_or(def); };
    selfAIdx = num("SelfAIdx");
    selfLX = str("SelfLX", QStringLiteral("1"));
    selfDX = str("SelfDX", QStringLiteral("10"));
    selfYS = str("SelfYS", QStringLiteral("5"));
    selfQJ = str("SelfQJ", QStringLiteral("3"));
    selfZD = str("SelfZD", QString());
    selfLineQS = str("SelfLineQS", QStringLiteral("30"));
    selfY1 = flag("SelfY1");
    showAVG = flag("ShowAVG");
    selfSort = num("SelfSort");
    selfBarQS = str("SelfBarQS", QStringLiteral("30"));
    selfBar3D = flag("SelfBar3D");
    selfBarTimer = flag("SelfBarTimer");
    selfYL = flag("SelfYL");
    selfColor1 = colour("SelfColor1", 0x00C9FEEA);
    selfColor2 = colour("SelfColor2", 0x00F2FDDF);
    selfSortType = num("SelfSortType");
    nextAIdx = num("NextAIdx");
    nextLX = str("NextLX", QStringLiteral("1"));
    nextDX = str("NextDX", QStringLiteral("10"));
    nextYS = str("NextYS", QStringLiteral("5"));
    nextQJ = str("NextQJ", QStringLiteral("3"));
    nextZD = str("NextZD", QString());
    nextLineQS = str("NextLineQS", QStringLiteral("30"));
    nextY1 = flag("NextY1");
    nextShowAVG = flag("NextShowAVG");
    nextSort = num("NextSort");
    nextBarQS = str("NextBarQS", QStringLiteral("30"));
    nextBar3D = flag("NextBar3D");
    nextBarTimer = flag("NextBarTimer");
    pageIdx1 = num("PageIdx1");
    pageIdx2 = num("PageIdx2");
}

// Counterpart of Read, with the same sections and keys; a new option needs a line in both. It
// changes the document passed in, and putting that on disk is up to the caller.
void DetailSettings::Write(IniDocument& ini) const
{
    const QString P = QStringLiteral("MyPos"), N = QStringLiteral("Next");
    ini.writeInteger(P, QStringLiteral("Left"), left);
    ini.writeInteger(P, QStringLiteral("Top"), top);
    ini.writeInteger(P, QStringLiteral("width"), width);
    ini.writeInteger(P, QStringLiteral("Height"), height);
    auto str = [&](const char* key, const QString& v) { ini.writeString(N, QString::fromLatin1(key), v); };
    auto num = [&](const char* key, int v) { ini.writeInteger(N, QString::fromLatin1(key), v); };
    auto flag = [&](const char* key, bool v) { ini.writeString(N, QString::fromLatin1(key), v ? QStringLiteral("1") : QStringLiteral("0")); };
    num("SelfAIdx", selfAIdx);
    str("SelfLX", selfLX);
    str("SelfDX", selfDX);
    str("SelfYS", selfYS);
    str("SelfQJ", selfQJ);
    str("SelfZD", selfZD);
    str("SelfLineQS", selfLineQS);
    flag("SelfY1", selfY1);
    num("SelfSort", selfSort);
    str("SelfBarQS", selfBarQS);
    flag("SelfBar3D", selfBar3D);
    flag("SelfBarTimer", selfBarTimer);
    flag("ShowAVG", showAVG);
    flag("SelfYL", selfYL);
    ini.writeColour(N, QStringLiteral("SelfColor1"), selfColor1);
    ini.writeColour(N, QStringLiteral("SelfColor2"), selfColor2);
    num("SelfSortType", selfSortType);
    num("NextAIdx", nextAIdx);
    str("NextLX", nextLX);
    str("NextDX", nextDX);
    str("NextYS", nextYS);
    str("NextQJ", nextQJ);
    str("NextZD", nextZD);
    str("NextLineQS", nextLineQS);
    flag("NextY1", nextY1);
    num("NextSort", nextSort);
    str("NextBarQS", nextBarQS);
    flag("NextBar3D", nextBar3D);
    flag("NextBarTimer", nextBarTimer);
    flag("NextShowAVG", nextShowAVG);
    num("PageIdx2", pageIdx2);
    num("PageIdx1", pageIdx1);
}

// Tries three readings of the whole column, from strict to loose: integers, decimals, texts. A
// single cell that does not fit sends all rows on to the next reading, so a series never mixes
// types: "3", "4" are integers, "3", "4.5" become the decimals 3 and 5, and "3", "x" become text
// codes. With no rows left the result is an empty integer series.
ColumnSeries ReadColumnSeries(const QStringList& cells, const std::vector<int>& issues, bool skipEmpty,
                              const std::vector<bool>& zeroCell)
{
    ColumnSeries r;
    std::vector<int> rows;
    // Works with original row numbers, so dropping empty cells does not shift the issues of later
    // rows. When empty cells are kept, one of them fails both number readings and makes the column
    // a text series.
    for (int i = 0; i < cells.size(); ++i)
        if (!(skipEmpty && cells[i].trimmed().isEmpty()))
            rows.push_back(i);
    for (int i : rows)
        r.series.terms.push_back(i < static_cast<int>(issues.size()) ? issues[static_cast<size_t>(i)] : 0);
    // 1. integers >= 0
    std::vector<int> values;
    bool ok = true;
    for (int i : rows) {
        // A cell flagged here counts as 0 in the integer reading whatever its text says.
        if (i < static_cast<int>(zeroCell.size()) && zeroCell[static_cast<size_t>(i)]) {
            values.push_back(0);
            continue;
        }
        bool isInt = false;
        const int v = cells[i].trimmed().toInt(&isInt);
        if (!isInt || v < 0) {
            ok = false;
            break;
        }
        values.push_back(v);
    }
    if (ok) {
        r.series.values = std::move(values);
        r.type = SeriesType::Integer;
        return r;
    }
    // 2. numbers >= 0, rounded half up
    values.clear();
    ok = true;
    for (int i : rows) {
        bool isNum = false;
        const double v = cells[i].trimmed().toDouble(&isNum);
        // "nan" and "inf" read as numbers but are none: they end the pass as a word does.
        if (!isNum || !std::isfinite(v) || v < 0 || v > 2147483647.0) {
            ok = false;
            break;
        }
        // The upper bound tested above keeps the rounded number within int; 2.4 becomes 2 and 2.5
        // becomes 3.
        values.push_back(static_cast<int>(std::floor(v + 0.5)));
    }
    if (ok) {
        r.series.values = std::move(values);
        r.type = SeriesType::Decimal;
        return r;
    }
    // 3. texts
    r.type = SeriesType::Text;
    // Codes are given in order of first appearance and ignore case: "A", "b", "a" gives 0, 1, 0
    // with counts 2 and 1. The code is also the index into texts and counts, so the two lists must
    // grow together. The spelling met first is the one kept.
    for (int i : rows) {
        const QString t = cells[i].trimmed();
        int code = FindContentCode(r.texts, t);
        if (code < 0) {
            code = static_cast<int>(r.texts.size());
            r.texts << t;
            r.counts.push_back(0);
        }
        ++r.counts[static_cast<size_t>(code)];
        r.series.values.push_back(code);
    }
    return r;
}

// Only the searched text is trimmed, so the list must hold trimmed texts, as ReadColumnSeries
// stores them. The whole text has to match, apart from case; -1 means not found.
int FindContentCode(const QStringList& texts, const QString& text)
{
    const QString t = text.trimmed();
    for (int i = 0; i < texts.size(); ++i)
        if (texts[i].compare(t, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

// Lays the texts out in three groups side by side, filled row by row: text, code and count, with a
// narrow separator column after the first two groups, which makes 11 columns.
void FillContentTable(GridModel& grid, const QStringList& texts, const std::vector<int>& counts)
{
    GridModel::UpdateGuard batch(grid);
    const int n = static_cast<int>(texts.size());
    grid.clearCells();
    // One title row plus n / 3 rounded up: 7 texts need 4 rows.
    grid.setSize(n / 3 + 1 + (n % 3 != 0 ? 1 : 0), 11);
    grid.setFixedRows(1);
    grid.setFixedCols(0);
    grid.setTitleRow(true);
    for (int g = 0; g < 3; ++g) {
        const int c = 4 * g;
        grid.setColumnTitle(c, QStringLiteral("字符串"));
        grid.setColumnTitle(c + 1, QStringLiteral("整数"));
        grid.setColumnTitle(c + 2, QStringLiteral("次数"));
        grid.setColumnWidth(c, 80);
        grid.setColumnWidth(c + 1, 50);
        grid.setColumnWidth(c + 2, 50);
        if (g < 2) {
            grid.setColumnWidth(c + 3, 10);
            grid.setColumnColor(c + 3, GridColors::btnFace());
        }
    }
    for (int k = 0; k < n; ++k) {
        // Text 4 lands in row 2 at column 4, the start of the second group. The code written
        // beside it is its index k, the number that stands for the text in the series.
        const int row = 1 + k / 3, c = 4 * (k % 3);
        grid.setCell(row, c, texts[k]);
        grid.setCell(row, c + 1, k);
        // A text without an entry in counts shows 0.
        grid.setCell(row, c + 2, k < static_cast<int>(counts.size()) ? counts[static_cast<size_t>(k)] : 0);
    }
}
