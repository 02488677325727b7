// The groups of the sheet 基本 that describe each draw's reds by themselves: sum, odd, even
// and prime sets, tails and tail omissions, consecutive pairs, AC, spacing, omission,
// amplitude and constant pairs.
#include "analysis/GroupKit.h"
#include "draws/Metrics.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <optional>

using namespace kit;

namespace {
// Head of the column titles built in these groups. The bar separates the levels of a title, so
// columns with the same head belong under one heading.
const QString kRed = QStringLiteral("统计数据|红球分析|");

// Rows and the previous draw of row 1.
struct Rows {
    // n counts the data rows and avg is the row below them. d0 stays -1 when there are no rows or
    // the issue of row 1 is not found, which is why later code asks for d0 > 0 before it reaches
    // for the draw before.
    int n = 0;
    int avg = 0;
    int d0 = -1;   // draw index of row 1
};
Rows rowsOf(const GridModel& g, const DrawTables& t)
{
    Rows r;
    r.n = DetailDataRows(g);
    r.avg = r.n + 1;
    if (r.n > 0)
        r.d0 = DetailRowDraw(g, t, 1);
    return r;
}

// The amplitude of a value of each row: row 1 against the draw before the range (the value
// valueOf gives for its reds), later rows against the row above. Row 1 of a range that starts
// at the first draw has none.
class Amplitude {
public:
    Amplitude(const DrawTables& t, const Rows& rw) : t_(t), d0_(rw.d0) {}
    template <class F>
    std::optional<long long> next(int r, long long v, F valueOf)
    {
        // Has to be called once for each row, in ascending order, because the comparison value is
        // carried over from the call before. If the draw before the range gives 100 and the rows
        // give 92 and 110, the results are 8 and 18.
        std::optional<long long> amp;
        if (r != 1 || d0_ > 0) {
            if (r == 1)
                prev_ = valueOf(drawReds(t_, d0_ - 1));
            // Saved before prev_ is overwritten below, so that a caller can still ask for the
            // direction of the change after next has returned.
            before_ = prev_;
            amp = std::llabs(v - prev_);
        }
        // Done even when the row has no amplitude, so that row 2 of a range starting at the first
        // draw is measured against row 1.
        prev_ = v;
        return amp;
    }
    // The value the last amplitude was taken against.
    long long before() const { return before_; }

private:
    const DrawTables& t_;
    int d0_;
    long long prev_ = 0, before_ = 0;
};
// Passed to Amplitude::next as well, so the draw before the range is summed by the same rule as
// the rows.
long long redSum(const Reds& v)
{
    long long s = 0;
    for (int x : v)
        s += x;
    return s;
}

// ---- the fill every group below shares -------------------------------------------------------
//
// A group fills rows 1 … n of its columns one data row at a time, then the row under the data
// with the mean of some columns. A row writes its cells left to right, in the order of the
// group's columns, through a RowCells (so no column offset is counted by hand); how a cell is
// written says what the mean row shows under its column:
//   text(…)            no mean;
//   count(…)           the mean over the data rows ("0.0"), of the values counted (or of their
//                      total divided by `divisor`: the 平均 of the position groups);
//   sample(…)/noSample the mean over the rows that gave a value, empty without any.

class ColumnMeans {
public:
    // The order matters: add keeps the larger kind it has seen for a column, so OverSamples wins
    // over OverRows and both win over None.
    enum Kind { None, OverRows, OverSamples };
    void add(int offset, Kind kind, double value, bool counted, double divisor = 1)
    {
        // Columns are made as their offsets first turn up, so the number of columns need not be
        // known beforehand.
        if (size_t(offset) >= columns_.size())
            columns_.resize(size_t(offset) + 1);
        Column& c = columns_[size_t(offset)];
        c.kind = std::max(c.kind, kind);
        c.divisor = divisor;
        // A value that is not counted still registers the kind of its column. That is how a column
        // without a single sample gets an empty mean cell instead of being passed over.
        if (counted) {
            c.total += value;
            ++c.samples;
        }
    }
    // Columns of kind None are skipped and their cell in the mean row is left alone. n must be
    // above 0; fillRows returns early otherwise.
    void write(GridModel& g, int row, int first, int n) const
    {
        for (size_t k = 0; k < columns_.size(); ++k) {
            const Column& c = columns_[k];
            const int col = first + int(k);
            // The total is divided once at the end, not summed from rounded texts. For 平均 with row
            // sums 60 and 66 the total is 126, 126 / 6 is 21, and over two rows the mean is 10.5.
            if (c.kind == OverRows)
                g.setCell(row, col, mean(c.total / c.divisor, n));
            else if (c.kind == OverSamples)
                g.setCell(row, col, c.samples > 0 ? mean(c.total, c.samples) : QString());
        }
    }

private:
    struct Column {
        Kind kind = None;
        double total = 0;
        int samples = 0;
        double divisor = 1;
    };
    std::vector<Column> columns_;
};

class RowCells {
public:
    // first is the grid column where the group begins. The cells must be written in the order of
    // the spec's columns, since the position follows from the number of cells written so far.
    RowCells(GridModel& g, int row, int first, ColumnMeans& means) : g_(g), row_(row), first_(first), means_(means) {}

    RowCells& text(QStringView v) { return put(v, ColumnMeans::None, 0, false); }
    RowCells& text(int v) { return putNumber(v, ColumnMeans::None, 0, false); }
    RowCells& count(long long v) { return putNumber(v, ColumnMeans::OverRows, double(v), true); }
    // Takes the shown text and the value apart, so that a rounded or specially formatted cell
    // still adds its exact value to the mean.
    RowCells& count(const QString& shown, double value, double divisor = 1)
    {
        return put(shown, ColumnMeans::OverRows, value, true, divisor);
    }
    RowCells& sample(int v) { return putNumber(v, ColumnMeans::OverSamples, v, true); }
    RowCells& noSample(const QString& shown) { return put(shown, ColumnMeans::OverSamples, 0, false); }
    // The style of the cell just written.
    RowCells& background(const QColor& c)
    {
        // next_ already points past the last cell, hence the - 1. A cell must have been written in
        // this row first, or the style would land left of the group.
        g_.setCellBackground(row_, first_ + next_ - 1, c);
        return *this;
    }
    RowCells& plainStyle()
    {
        // Removes a style that an earlier fill may have left in this cell; writing new text is not
        // relied on to do so.
        g_.clearCellStyle(row_, first_ + next_ - 1);
        return *this;
    }

private:
    RowCells& put(QStringView shown, ColumnMeans::Kind kind, double value, bool counted, double divisor = 1)
    {
        g_.setCell(row_, first_ + next_, shown);
        means_.add(next_, kind, value, counted, divisor);
        ++next_;
        return *this;
    }
    // A number shown in decimal (the grid's own integer cells when it fits one).
    RowCells& putNumber(long long v, ColumnMeans::Kind kind, double value, bool counted)
    {
        // Values beyond the int range are written as text instead of being cut down to a wrong
        // number. Both ways register the value for the mean and advance by one cell.
        if (v >= INT_MIN && v <= INT_MAX) {
            g_.setCell(row_, first_ + next_, int(v));
            means_.add(next_, kind, value, counted);
            ++next_;
            return *this;
        }
        // The view points into the temporary made by num, which lives until put has returned.
        return put(num(v).view(), kind, value, counted);
    }

    GridModel& g_;
    int row_, first_;
    ColumnMeans& means_;
    int next_ = 0;
};

// What a group's row function gets besides its cells: the grid, the draws, the rows and the
// amplitude of the group's one amplitude column.
struct RowScope {
    const GridModel& g;
    const DrawTables& t;
    const Rows& rw;
    // Holds one running value, so a row function may follow a single quantity with it. A group
    // with amplitudes for several columns has to compute them itself, as AmplitudeGroup does.
    Amplitude& amplitude;
};

// The fill of a group: row(cells, r, scope) for r = 1 … n, then the mean row.
template <class RowFn>
std::function<QString(GridModel&, int)> fillRows(const DrawTables& t, RowFn row)
{
    // The tables are captured by reference and must still exist when the fill runs; the row
    // function is copied. Rows, amplitude and means are made anew on each run, so a second fill
    // does not add to the first one's totals.
    return [&t, row](GridModel& g, int c) -> QString {
        const Rows rw = rowsOf(g, t);
        // Without data rows neither cells nor means are written, which also keeps the means from
        // dividing by zero.
        if (rw.n <= 0)
            return {};
        Amplitude amplitude(t, rw);
        const RowScope scope{g, t, rw, amplitude};
        ColumnMeans means;
        for (int r = 1; r <= rw.n; ++r) {
            RowCells cells(g, r, c, means);
            row(cells, r, scope);
        }
        // Has to come after the loop, when the totals of the rows are complete.
        means.write(g, rw.avg, c, rw.n);
        return {};
    };
}

// The six position values of a row (红1 … 红6), then their 和 and 平均 (sum / 6, "0.0").
void positionCells(RowCells& cells, const std::array<int, 6>& values)
{
    // Writes eight cells, so the spec using it needs eight matching columns at that place. Values
    // 3, 0, 1, 7, 2 and 5 give the sum 18 and the average 3.0.
    int sum = 0;
    for (int v : values) {
        cells.count(v);
        sum += v;
    }
    // The average cell passes on the whole sum with divisor 6, so the mean row divides the exact
    // total and not the rounded averages.
    cells.count(sum).count(sixth(sum), sum, 6.0);
}
}  // namespace

// ---- 和值分析 -------------------------------------------------------------------------
GroupSpec SumGroup(const DrawTables& t)
{
    const QString p = kRed + QStringLiteral("和值分析|");
    GroupSpec s;
    // The key is the title of the group's first column.
    s.key = p + QStringLiteral("和");
    s.columns = {col(p + "和", 40), col(p + "振幅", 40), col(p + "走势", 40)};
    s.workingText = QStringLiteral("和值分析中...");
    s.doneText = QStringLiteral("和值分析完成");
    s.fill = fillRows(t, [](RowCells& cells, int r, const RowScope& scope) {
        const long long S = redSum(rowReds(scope.g, r));
        // Must run before the cells are written, because before() below returns the value that
        // this call compared against.
        const std::optional<long long> amp = scope.amplitude.next(r, S, redSum);
        // A first row without a draw before it shows 0 and a dash. That 0 counts in the mean,
        // which is taken over all data rows.
        cells.count(S).count(amp.value_or(0)).text(amp ? direction(scope.amplitude.before(), S) : QStringLiteral("－"));
    });
    return s;
}

// ---- 奇数 / 偶数 / 质数分析 -------------------------------------------------------------
namespace {
bool inSet(SetKind kind, int v)
{
    switch (kind) {
    case SetKind::Odd: return v % 2 != 0;
    case SetKind::Even: return v % 2 == 0;
    case SetKind::Prime: {
        // The list ends at 31, the largest prime among the reds 1 to 33; 1 is not in it.
        static const int primes[] = {2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31};
        return std::find(std::begin(primes), std::end(primes), v) != std::end(primes);
    }
    }
    return false;
}
}  // namespace

// One builder for three groups: the switch picks the wording, while the captured kind decides in
// the fill which reds count. The rest is the same for all three.
GroupSpec SetGroup(const DrawTables& t, SetKind kind)
{
    QString word, listTitle, working, done;
    switch (kind) {
    case SetKind::Odd: word = "奇数分析"; listTitle = "奇数号码"; working = "奇数分析中..."; done = "奇数分析完成"; break;
    case SetKind::Even: word = "偶数分析"; listTitle = "偶数号码"; working = "偶数分析中..."; done = "偶数分析完成..."; break;
    case SetKind::Prime: word = "质数分析"; listTitle = "质数号码"; working = "质数分析中..."; done = "质数分析完成..."; break;
    }
    const QString p = kRed + word + QLatin1Char('|');
    GroupSpec s;
    s.key = p + listTitle;
    s.columns = {col(p + listTitle, 100), col(p + "个数", 40), col(p + "和", 40), col(p + "振幅", 40)};
    s.workingText = working;
    s.doneText = done;
    s.doneTextWhenShown = true;
    s.fill = fillRows(t, [kind](RowCells& cells, int r, const RowScope& scope) {
        // Gives the draw before the range the same sum that the loop below builds for a row. Both
        // must use the same test, or the amplitude of row 1 would compare unlike values.
        auto setSum = [kind](const Reds& v) {
            long long sum = 0;
            for (int x : v)
                if (inSet(kind, x))
                    sum += x;
            return sum;
        };
        TextBuilder list;
        int count = 0;
        long long sum = 0;
        // For the reds 1, 4, 7, 12, 15 and 30 the odd group lists 1, 7 and 15, with count 3 and
        // sum 23. A draw without members gives an empty list, 0 and 0.
        for (int x : rowReds(scope.g, r))
            if (inSet(kind, x)) {
                list << two(x) << QLatin1Char(' ');
                ++count;
                sum += x;
            }
        const std::optional<long long> amp = scope.amplitude.next(r, sum, setSum);
        cells.text(list.view()).count(count).count(sum).count(amp.value_or(0));
    });
    return s;
}

// ---- 尾数分析 ---------------------------------------------------------------------------
GroupSpec TailGroup(const DrawTables& t)
{
    const QString p = kRed + QStringLiteral("尾数分析|");
    GroupSpec s;
    s.key = p + QStringLiteral("尾数模式");
    // The fill writes its cells in exactly this order, so a column added or moved here needs the
    // same change in the row function.
    s.columns = {col(p + "尾数模式", 70), col(p + "和", 35), col(p + "振幅", 35), col(p + "同尾号分析|同尾号", 130),
                 col(p + "同尾号分析|尾数", 40), col(p + "同尾号分析|组数", 35), col(p + "同尾号分析|个数", 35)};
    for (int d = 0; d <= 9; ++d)
        s.columns.push_back(col(p + "尾数|" + QString::number(d), 20));
    s.columns.push_back(col(p + "开出尾数|出号尾数", 60));
    for (const char* k : {"一", "二", "三", "四", "五", "六"})
        s.columns.push_back(col(p + "开出尾数|" + QString::fromUtf8(k), 20));
    for (const char* k : {"个数"})
        s.columns.push_back(col(p + "开出尾数|" + QString::fromUtf8(k), 35));
    for (const char* k : {"高", "低", "奇", "偶", "质", "合"})
        s.columns.push_back(col(p + "开出尾数|" + QString::fromUtf8(k), 20));
    s.workingText = QStringLiteral("尾数分析中...");
    s.doneText = QStringLiteral("尾数分析完成");
    s.fill = fillRows(t, [](RowCells& cells, int r, const RowScope& scope) {
        auto tailSum = [](const Reds& v) {
            long long sum = 0;
            for (int x : v)
                sum += x % 10;
            return sum;
        };
        const Reds v = rowReds(scope.g, r);
        std::array<int, 6> tl{};
        std::array<int, 10> count{};
        TextBuilder pattern;
        int sum = 0;
        for (int i = 0; i < 6; ++i) {
            // The extra + 10 keeps the digit within 0 to 9 even for a negative cell value, as it
            // is used as an index into count.
            tl[size_t(i)] = ((v[size_t(i)] % 10) + 10) % 10;
            pattern << num(tl[size_t(i)]) << QLatin1Char(' ');
            sum += tl[size_t(i)];
            ++count[size_t(tl[size_t(i)])];
        }
        const std::optional<long long> amp = scope.amplitude.next(r, sum, tailSum);
        // 同尾号: the pairs of reds with one end digit, the digits drawn twice or more
        TextBuilder pairs;
        // groups counts pairs, while marked notes which reds take part, so a red in several pairs
        // counts once in members. The reds 3, 8, 13, 18, 23 and 30 have the pairs 3-13, 3-23, 8-18
        // and 13-23: 4 groups, but 5 members.
        int groups = 0;
        std::array<bool, 6> marked{};
        for (int i = 0; i < 5; ++i)
            for (int j = i + 1; j < 6; ++j)
                if (tl[size_t(i)] == tl[size_t(j)]) {
                    pairs << two(v[size_t(i)]) << QLatin1Char('-') << two(v[size_t(j)]) << QLatin1Char(' ');
                    ++groups;
                    marked[size_t(i)] = marked[size_t(j)] = true;
                }
        const int members = int(std::count(marked.begin(), marked.end(), true));
        TextBuilder twice;
        // Runs downwards, so the repeated digits are joined from high to low: with the reds above,
        // 3 and 8 give "83".
        for (int d = 9; d >= 0; --d)
            if (count[size_t(d)] > 1)
                twice << num(d);
        // 开出尾数: the distinct digits, ascending, and their classes
        std::vector<int> drawn;
        // Each distinct digit falls into one half of three splits: 5 and above is high, odd or
        // even, and prime or not, where 0 and 1 go with the composites. The digits 0, 3 and 8 give
        // 1 high and 2 low, 1 odd and 2 even, 1 prime and 2 composite.
        int hi = 0, lo = 0, odd = 0, even = 0, prime = 0, comp = 0;
        TextBuilder seen;
        for (int d = 0; d <= 9; ++d) {
            if (count[size_t(d)] == 0)
                continue;
            drawn.push_back(d);
            if (!seen.isEmpty())
                seen << QLatin1Char(' ');
            seen << num(d);
            (d >= 5 ? hi : lo)++;
            (d % 2 != 0 ? odd : even)++;
            (d == 2 || d == 3 || d == 5 || d == 7 ? prime : comp)++;
        }

        cells.text(pattern.view()).count(sum).count(amp.value_or(0));
        // "100" marks a row without a repeated digit. It cannot be mistaken for a list, as a list
        // holds a digit at most once.
        cells.text(pairs.view()).text(twice.isEmpty() ? QStringLiteral("100") : twice.str()).count(groups).count(members);
        for (int d = 0; d <= 9; ++d)
            cells.count(count[size_t(d)]);
        cells.text(seen.view());
        // The j-th cell holds the j-th distinct digit. Rows with fewer digits show "--" and stay
        // out of the mean, so the column for the sixth digit is averaged over just those rows that
        // have six.
        for (size_t j = 0; j < 6; ++j) {
            if (j < drawn.size())
                cells.sample(drawn[j]);
            else
                cells.noSample(QStringLiteral("--"));
        }
        for (int n : {int(drawn.size()), hi, lo, odd, even, prime, comp})
            cells.count(n);
    });
    return s;
}

// ---- 尾数遗漏 ---------------------------------------------------------------------------
GroupSpec TailOmissionGroup(const DrawTables& t)
{
    const QString p = kRed + QStringLiteral("尾数遗漏值分析|");
    GroupSpec s;
    s.key = p + QStringLiteral("尾数分布图|0");
    // Ten digit columns, five pairs of list and count, and the sum: the fill below writes its 21
    // cells in this sequence.
    for (int d = 0; d <= 9; ++d)
        s.columns.push_back(col(p + "尾数分布图|" + QString::number(d), 20));
    for (int k = 0; k <= 2; ++k) {
        s.columns.push_back(col(p + "遗漏" + QString::number(k) + "的尾数|尾", 50));
        s.columns.push_back(col(p + "遗漏" + QString::number(k) + "的尾数|数", 25));
    }
    s.columns.push_back(col(p + "遗漏3～5的尾数|尾", 50));
    s.columns.push_back(col(p + "遗漏3～5的尾数|数", 25));
    s.columns.push_back(col(p + "遗漏>5的尾数|尾", 50));
    s.columns.push_back(col(p + "遗漏>5的尾数|数", 25));
    s.columns.push_back(col(p + "遗漏和", 35));
    s.workingText = QStringLiteral("尾数遗漏值分析中...");
    s.doneText = QStringLiteral("尾数遗漏值分析完成");
    s.fill = fillRows(t, [](RowCells& cells, int r, const RowScope& scope) {
        const DrawTables& t = scope.t;
        // -1 when the issue of the row is not among the draws. The test h >= 0 below then sends
        // all ten digits to the plain branch, and the lists stay empty.
        const int h = DetailRowDraw(scope.g, t, r);
        std::array<TextBuilder, 5> lists;
        std::array<int, 5> counts{};
        int omSum = 0;
        for (int d = 0; d <= 9; ++d) {
            // Two readings of the same digit, one with this draw taken in and one without it.
            // after being 0 means the digit came out in this draw, and before is then the omission
            // that ended here.
            const int after = endYl(t, h + 1, d);
            const int before = endYl(t, h, d);
            if (h >= 0 && after == 0) {
                cells.text(num(0).view()).background(markRed());
                // Omissions 0, 1 and 2 have a class of their own, 3 to 5 share class 3 and larger
                // ones go to class 4. An ended omission of 4 lands in class 3, one of 7 in class
                // 4.
                const int cls = before <= 2 ? before : (before <= 5 ? 3 : 4);
                if (!lists[size_t(cls)].isEmpty())
                    lists[size_t(cls)] << QLatin1Char(' ');
                lists[size_t(cls)] << num(d);
                ++counts[size_t(cls)];
                omSum += before;
            } else {
                // Digits not drawn show their running omission, and the style is cleared because
                // the cell may have been red in an earlier fill.
                cells.text(after).plainStyle();
            }
        }
        for (size_t k = 0; k < lists.size(); ++k)
            cells.text(lists[k].view()).count(counts[k]);
        // Sums the omissions that ended in this draw, not the running ones shown for the other
        // digits.
        cells.count(omSum);
    });
    return s;
}

// ---- 连号分析 ---------------------------------------------------------------------------
GroupSpec LinkGroup(const DrawTables& t)
{
    const QString p = kRed + QStringLiteral("连号分析|");
    GroupSpec s;
    s.key = p + QStringLiteral("自然连号|连号");
    // The order of the three kinds is the index used in the fill: 0 for neighbours, 1 for odd and
    // 2 for even pairs.
    for (const char* kind : {"自然连号|", "奇连号|", "偶连号|"}) {
        const QString k = p + QString::fromUtf8(kind);
        s.columns.push_back(col(k + "连号", 130));
        s.columns.push_back(col(k + "组数", 35));
        s.columns.push_back(col(k + "个数", 35));
    }
    s.workingText = QStringLiteral("连号分析中...");
    s.doneText = QStringLiteral("连号分析完成");
    s.fill = fillRows(t, [](RowCells& cells, int r, const RowScope& scope) {
        const Reds v = rowReds(scope.g, r);
        std::array<TextBuilder, 3> list;
        std::array<int, 3> groups{};
        std::array<std::array<bool, 6>, 3> marks{};
        // Compares all pairs and not just adjacent positions, since 5 and 7 form an odd pair even
        // when 6 is drawn between them. The reds 5, 6, 7, 20, 22 and 33 give 5-6 and 6-7 as
        // neighbours, 5-7 as the odd pair and 20-22 as the even one.
        for (int i = 0; i < 5; ++i)
            for (int j = i + 1; j < 6; ++j) {
                const int a = v[size_t(i)], b = v[size_t(j)];
                int kind = -1;
                if (std::abs(a - b) == 1)
                    kind = 0;
                else if (std::abs(a - b) == 2)
                    kind = (a % 2 != 0) ? 1 : 2;
                // Pairs further apart than 2 belong to no kind. For a difference of 2 both numbers
                // have the same parity, so testing a alone is enough above.
                if (kind < 0)
                    continue;
                list[size_t(kind)] << two(a) << QLatin1Char('-') << two(b) << QLatin1Char(' ');
                ++groups[size_t(kind)];
                // Marks positions so that a shared red counts once: 5-6 and 6-7 are 2 groups but 3
                // numbers.
                marks[size_t(kind)][size_t(i)] = marks[size_t(kind)][size_t(j)] = true;
            }
        for (size_t k = 0; k < 3; ++k)
            cells.text(list[k].view()).count(groups[k]).count(int(std::count(marks[k].begin(), marks[k].end(), true)));
    });
    return s;
}

// ---- AC值分析 ---------------------------------------------------------------------------
GroupSpec AcGroup(const DrawTables& t)
{
    const QString p = kRed + QStringLiteral("AC值分析|");
    GroupSpec s;
    s.key = p + QStringLiteral("AC值");
    s.columns = {col(p + "AC值", 35), col(p + "振幅", 35)};
    s.workingText = QStringLiteral("AC值分析中...");
    s.doneText = QStringLiteral("AC值分析完成");
    s.fill = fillRows(t, [](RowCells& cells, int r, const RowScope& scope) {
        // Used both for the rows and, through next, for the draw before the range, so that the
        // amplitude compares values found the same way.
        auto acOf = [](const Reds& v) { return CalcAC(std::span<const int>(v.data(), v.size())); };
        const int ac = acOf(rowReds(scope.g, r));
        const std::optional<long long> amp = scope.amplitude.next(r, ac, acOf);
        cells.count(ac).count(amp.value_or(0));
    });
    return s;
}

// ---- 分布分析 ---------------------------------------------------------------------------
namespace {
// For reds in ascending order this equals the last minus the first; the absolute values keep the
// gaps positive in another order.
int gapSum(const Reds& v)
{
    int s = 0;
    for (int k = 0; k < 5; ++k)
        s += std::abs(v[size_t(k + 1)] - v[size_t(k)]);
    return s;
}
}  // namespace

GroupSpec SpacesGroup(const DrawTables& t)
{
    const QString p = kRed + QStringLiteral("分布分析|");
    GroupSpec s;
    s.key = p + QStringLiteral("间距|1");
    for (int k = 1; k <= 5; ++k)
        s.columns.push_back(col(p + "间距|" + QString::number(k), 30));
    s.columns.push_back(col(p + "间距|最小|值", 30));
    s.columns.push_back(col(p + "间距|最小|位", 30));
    s.columns.push_back(col(p + "间距|最大|值", 30));
    s.columns.push_back(col(p + "间距|最大|位", 30));
    s.columns.push_back(col(p + "间距|和", 35));
    s.columns.push_back(col(p + "间距|振幅", 35));
    s.columns.push_back(col(p + "首尾和", 45));
    s.columns.push_back(col(p + "散度|一", 30));
    s.columns.push_back(col(p + "散度|二", 30));
    s.workingText = QStringLiteral("分布分析中...");
    s.doneText = QStringLiteral("间距分析完成");
    s.fill = fillRows(t, [](RowCells& cells, int r, const RowScope& scope) {
        const Reds v = rowReds(scope.g, r);
        // Starting values at the ends of what two different reds from 1 to 33 can be apart. If all
        // gaps are 1, the maximum keeps its start, which is right: value 1 at position 1.
        int minV = 32, minP = 1, maxV = 1, maxP = 1;
        for (int k = 1; k <= 5; ++k) {
            const int gk = std::abs(v[size_t(k)] - v[size_t(k - 1)]);
            cells.count(gk);
            // Strict comparison keeps the leftmost position on a tie. The reds 2, 5, 6, 13, 14 and
            // 30 have the gaps 3, 1, 7, 1 and 16: minimum 1 at position 2, maximum 16 at position
            // 5, sum 28.
            if (gk < minV) {
                minV = gk;
                minP = k;
            }
            if (gk > maxV) {
                maxV = gk;
                maxP = k;
            }
        }
        const int sum = gapSum(v);
        const std::optional<long long> amp = scope.amplitude.next(r, sum, gapSum);
        const std::span<const int> sp(v.data(), v.size());
        // The positions are written as text because a mean of positions is not wanted in the
        // average row; the other cells count towards theirs.
        cells.count(minV).text(minP).count(maxV).text(maxP).count(sum).count(amp.value_or(0));
        cells.count(v[0] + v[5]).count(CalcDispersion1(sp)).count(CalcDispersion2(sp));
    });
    return s;
}

// ---- 遗漏分析 ---------------------------------------------------------------------------
GroupSpec OmissionGroup(const DrawTables& t)
{
    const QString p = kRed + QStringLiteral("遗漏分析|");
    GroupSpec s;
    s.key = p + QStringLiteral("红1");
    // Supplies the columns that positionCells fills, so they must come before the omission
    // classes.
    addPositionColumns(s.columns, p);
    for (int m = 0; m <= 4; ++m) {
        s.columns.push_back(col(p + "单遗漏值|遗漏" + QString::number(m) + "|号码", 50));
        s.columns.push_back(col(p + "单遗漏值|遗漏" + QString::number(m) + "|个数", 35));
    }
    s.columns.push_back(col(p + "单遗漏值|遗漏>=5|号码", 50));
    s.columns.push_back(col(p + "单遗漏值|遗漏>=5|个数", 35));
    s.workingText = QStringLiteral("遗漏值分析中...");
    s.doneText = QStringLiteral("遗漏分析完成");
    s.fill = fillRows(t, [](RowCells& cells, int r, const RowScope& scope) {
        const int h = DetailRowDraw(scope.g, scope.t, r);
        const Reds v = rowReds(scope.g, r);
        std::array<int, 6> omissions{};
        std::array<TextBuilder, 6> lists;
        std::array<int, 6> counts{};
        for (int k = 0; k < 6; ++k) {
            const int x = v[size_t(k)];
            // A cell value outside 1 to 33 is not looked up and counts as omission 0, so it also
            // ends up in the first class.
            const int o = (x >= 1 && x <= 33) ? yl(scope.t, h, x) : 0;
            omissions[size_t(k)] = o;
            // Omissions from 5 upwards share the last class: 5 and 7 both go to index 5, while 3
            // stays in index 3.
            const int cls = std::min(o, 5);
            if (counts[size_t(cls)] > 0)
                lists[size_t(cls)] << QLatin1Char(' ');
            // Takes the text of the grid cell, so the number is listed just as the base column
            // shows it. Column k + 1 is right because column 0 holds the issue.
            lists[size_t(cls)] << scope.g.cellView(r, k + 1);
            ++counts[size_t(cls)];
        }
        positionCells(cells, omissions);
        for (size_t m = 0; m < 6; ++m)
            cells.text(lists[m].view()).count(counts[m]);
    });
    return s;
}

// ---- 振幅分析 ---------------------------------------------------------------------------
GroupSpec AmplitudeGroup(const DrawTables& t)
{
    const QString p = kRed + QStringLiteral("振幅分析|");
    GroupSpec s;
    s.key = p + QStringLiteral("红1");
    addPositionColumns(s.columns, p);
    s.workingText = QStringLiteral("振幅分析中...");
    s.doneText = QStringLiteral("振幅分析完成");
    s.fill = fillRows(t, [](RowCells& cells, int r, const RowScope& scope) {
        const Rows& rw = scope.rw;
        // This test also catches a first row whose issue was not found, as d0 is then -1.
        if (r == 1 && rw.d0 <= 0) {   // no draw before the first: "0" everywhere, counted as 0
            // Seven cells for the positions and the sum, then the average with its divisor of 6:
            // the same eight cells and kinds that positionCells writes, so the mean row comes out
            // alike.
            for (int k = 0; k < 7; ++k)
                cells.count(QStringLiteral("0"), 0);
            cells.count(QStringLiteral("0"), 0, 6.0);
            return;
        }
        // Row 1 has no data row above it, so both draws come from the tables. Later rows can use
        // the row above, as the grid holds consecutive draws.
        const Reds cur = r == 1 ? drawReds(scope.t, rw.d0) : rowReds(scope.g, r);
        const Reds prev = r == 1 ? drawReds(scope.t, rw.d0 - 1) : rowReds(scope.g, r - 1);
        std::array<int, 6> amplitudes{};
        // Compares position with position, not number with number: 3 and 8 after 5 and 8 give 2
        // and 0.
        for (int k = 0; k < 6; ++k)
            amplitudes[size_t(k)] = std::abs(cur[size_t(k)] - prev[size_t(k)]);
        positionCells(cells, amplitudes);
    });
    return s;
}

// ---- 恒值分析 ---------------------------------------------------------------------------
GroupSpec ConstantGroup(const DrawTables& t)
{
    const QString p = kRed + QStringLiteral("恒值号分析|");
    GroupSpec s;
    s.key = p + QStringLiteral("本期|恒值号");
    s.columns = {col(p + "本期|恒值号", 70), col(p + "本期|组", 20), col(p + "上下期|恒值号", 120), col(p + "上下期|组", 20)};
    s.appendText = QStringLiteral("正在创建恒值号分析所需要的新列...请稍候");
    s.workingText = QStringLiteral("恒值号分析中...");
    s.doneText = QStringLiteral("恒值号分析完成！");
    s.fill = fillRows(t, [](RowCells& cells, int r, const RowScope& scope) {
        const GridModel& g = scope.g;
        const Reds v = rowReds(g, r);
        // Keeps a red from entering two pairs of the same draw. With six different reds the
        // partner of x is just 34 - x, so 4 and 30 or 11 and 23 match once.
        std::array<bool, 6> used{};
        TextBuilder inText;
        int inCount = 0;
        for (int i = 0; i < 5; ++i)
            for (int j = i + 1; j < 6; ++j)
                if (v[size_t(i)] + v[size_t(j)] == 34 && !used[size_t(i)] && !used[size_t(j)]) {
                    used[size_t(i)] = used[size_t(j)] = true;
                    ++inCount;
                    inText << QLatin1Char(' ') << g.cellView(r, i + 1).trimmed() << QLatin1Char('+')
                           << g.cellView(r, j + 1).trimmed();
                }
        const int d = DetailRowDraw(g, scope.t, r);
        TextBuilder prevText;
        int prevCount = 0;
        // The first draw and an unknown issue have no draw before them; both give an empty text
        // and the count 0.
        if (d > 0) {
            // Read from the tables instead of the row above, so that row 1 of the range is
            // compared as well.
            const Reds pv = drawReds(scope.t, d - 1);
            for (int i = 0; i < 6; ++i)
                for (int p2 : pv)
                    if (v[size_t(i)] + p2 == 34 && p2 != 17) {
                        // The number of this draw stands left and that of the draw before right: 4
                        // now and 30 before give "4+30". 17 is left out because it would pair with
                        // itself, being the same number drawn again. The break allows one match
                        // for a red.
                        ++prevCount;
                        prevText << QLatin1Char(' ') << g.cellView(r, i + 1).trimmed() << QLatin1Char('+')
                                 << num(p2);
                        break;
                    }
        }
        // Trimming removes the blank put in front of the first pair. The counts are averaged over
        // the rows, the texts are not.
        cells.text(inText.trimmed()).count(inCount).text(prevText.trimmed()).count(prevCount);
    });
    return s;
}
