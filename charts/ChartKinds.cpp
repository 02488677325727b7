/*
 * Turns a range of draws into everything one analysis chart needs: its series, the cells of the
 * data grid, and the memo and hint texts. ComputeChartKind checks the request, puts the main
 * series at index 0 and hands a KindRun to the function for that kind. That function walks the
 * issues oldest first, filling grid rows and points as it goes, then derives totals and shares
 * from its counters. The kind number ties the table, the dispatch switch and the branches inside
 * the shared functions together, so a new kind has to be added to each of them.
 */
#include "charts/ChartKinds.h"

#include "draws/Metrics.h"
#include "platform/GridModel.h"
#include "platform/NumFormat.h"

#include <algorithm>
#include <cmath>

namespace {

using L = SeriesKind;

// clang-format off
// kind, menu item, menu caption, opener, caption tail, chart title, series, range, hide data page, hide hint
const std::array<ChartKindDef, 43> kKinds{{
    {1,  "Menu_AnalysisSumLine",       "红球和值K线",          "Pop_SumLineClick",              "和值K线图",                      "和值K线图",                      L::Line,  50, false, false},
    {2,  "Menu_AnalysisLikeEnd",       "同尾号统计",           "Pop_LinkEndClick",              "同尾号情况图",                   "同尾号情况图",                   L::Bar,   15, true,  true},
    {3,  "Menu_AnalysisOdd",           "奇数趋势",             "Pop_OddClick",                  "奇数趋势图",                     "奇数趋势图",                     L::Line,  15, false, false},
    {4,  "Menu_AnalysisEven",          "偶数趋势",             "Pop_EvenClick",                 "偶数趋势图",                     "偶数趋势图",                     L::Line,  15, false, false},
    {5,  "Menu_AnalysisOddEvenPie",    "奇偶比例",             "Pop_OddEvenPieClick",           "奇偶数比例图",                   "奇偶数比例图",                   L::Pie,   15, false, false},
    {6,  "Menu_AnalysisBigSmall",      "大小比例",             "Pop_BigSmallClick",             "大小区分布比例图",               "大小区分布比例图",               L::Pie,   15, false, false},
    {7,  "Menu_AnalysisArea",          "大中小比例",           "Pop_123Click",                  "大中小区分布比例图",             "大中小区分布比例图",             L::Pie,   15, false, false},
    {8,  "Menu_analysisNLink",         "自然连号",             "Pop_NatrueClick",               "自然连号情况图",                 "自然连号号码数柱形图",           L::Bar,   15, true,  true},
    {9,  "Menu_analysisOLink",         "奇数连号",             "Pop_OddLinkClick",              "奇数连号情况图",                 "奇数连号号码数柱形图",           L::Bar,   15, true,  true},
    {10, "Menu_AnalysisELink",         "偶数连号",             "Pop_EvenLinkClick",             "偶数连号情况图",                 "偶数连号号码数柱形图",           L::Bar,   15, true,  true},
    {11, "Menu_AnalysisSumBar",        "红球和值比例",         "Pop_SumBarClick",               "和值柱形图",                     "和值柱形图",                     L::Bar,   50, false, false},
    {12, "Menu_AnalysisOddSumLine",    "奇数和值K线",          "Pop_OddSumLineClick",           "奇数和值K线图",                  "奇数和值K线图",                  L::Line,  50, false, false},
    {13, "Menu_AnalysisOddSumBar",     "奇数和值比例",         "Pop_OddSumBarClick",            "奇数和值柱形图",                 "奇数和值柱形图",                 L::Bar,   50, false, false},
    {14, "Menu_analysisEvenSumLine",   "偶数和值K线",          "Pop_EvenSumLineClick",          "偶数和值K线图",                  "偶数和值K线图",                  L::Line,  50, false, false},
    {15, "Menu_AnalysisEvenSumBar",    "偶数和值比例",         "Pop_EvenSumBarClick",           "偶数和值柱形图",                 "偶数和值柱形图",                 L::Bar,   50, false, false},
    {16, "Menu_AnalysisDistancePoint", "落差分布图",           "Pop_PointDistanceClick",        "最大落差分布图",                 "最大落差分布图",                 L::Point, 15, true,  true},
    {17, "Menu_AnalysisDistanceLine",  "落差趋势图",           "Pop_LineDistanceClick",         "最大落差趋势图",                 "最大落差趋势图",                 L::Line,  15, true,  true},
    {18, "Menu_AnalysisLikePerTerm",   "重号分析",             "Menu_AnalysisLikePerTermClick", "重号情况图",                     "重号情况图",                     L::Bar,   15, false, false},
    {19, "Menu_AnalysisEnds",          "尾数分析",             "Menu_AnalysisEndsClick",        "尾数分析",                       "尾数分析图",                     L::Bar,   15, false, false},
    {20, "Menu_AnalysisYS6",           "除6余数",              "Menu_AnalysisYSClick",          "除6余数分析",                    "除6余数分析图",                  L::Bar,   15, false, false},
    {21, "Menu_AnalysisPrimeAll",      "质数总数分析",         "Menu_AnalysisPrimeAllClick",    "质数总数分析",                   "质数总数分析图",                 L::Bar,   15, false, false},
    {22, "Menu_AnalysisPrimeOne",      "单个质数分析",         "Menu_AnalysisPrimeOneClick",    "单个质数分析",                   "单个质数分析图",                 L::Bar,   15, false, false},
    {23, "Menu_AnalysisCoolHotAll",    "总遗漏和分析",         "Menu_AnalysisCoolHotAllClick",  "冷热分析之总间隔期数趋势图",     "总间隔期数趋势图",               L::Line,  15, false, false},
    {24, "Menu_AnalysisCoolHotS4",     "热号分析(遗漏值0～4)", "Menu_AnalysisCoolHotS4Click",   "冷热分析之每期中0-4间隔数趋势图", "每期中0-4间隔数趋势图",          L::Line,  15, false, false},
    {25, "Menu_AnalysisACBar",         "AC值比例分析",         "Menu_AnalysisACBarClick",       "AC值比例分析",                   "AC值比例分析图",                 L::Bar,   15, false, false},
    {26, "Menu_AnalysisACLine",        "AC值趋势分析",         "Menu_AnalysisACLineClick",      "AC值趋势图",                     "AC值趋势图",                     L::Line,  15, false, false},
    {27, "Menu_AnalysisYS3",           "除3余数",              "Menu_AnalysisYS3Click",         "除3余数分析",                    "除3余数分析图",                  L::Bar,   15, false, false},
    {28, "Menu_AnalysisSpace",         "号码间距分析",         "Menu_AnalysisSpaceClick",       "号码间距趋势图",                 "号码间距趋势图",                 L::Line,  15, false, false},
    {29, "Menu_AnalysisDispersive",    "号码散度分析(一)",     "Menu_AnalysisDispersiveClick",  "号码散度(一)趋势图",             "号码散度(一)趋势图",             L::Line,  15, false, false},
    {30, "Menu_AnalysisSetover",       "偏度分析",             "Menu_AnalysisSetoverClick",     "号码偏度趋势图",                 "号码偏度趋势图",                 L::Line,  15, false, false},
    {31, "Menu_AnalysisDHR",           "连续出现比率分析",     "Menu_AnalysisDHRClick",         "号码连续出现比率(DHR)分析",      "号码连续出现比率(DHR)分析图",    L::Bar,   15, false, false},
    {32, "Menu_AnalysisLinkPerTerm",   "斜边号分析",           "Menu_AnalysisLinkPerTermClick", "斜边号情况图",                   "斜边号情况图",                   L::Bar,   15, false, false},
    {33, "Menu_AnalysisEndSum",        "尾数和K线",            "Menu_AnalysisEndSumClick",      "尾数和值K线图",                  "尾数和值K线图",                  L::Line,  50, false, true},
    {34, "Menu_AnalysisYS2",           "除2余数",              "Menu_AnalysisYS2Click",         "除2余数分析",                    "除2余数分析图",                  L::Bar,   15, false, false},
    {35, "Menu_AnalysisYS4",           "除4余数",              "Menu_AnalysisYS4Click",         "除4余数分析",                    "除4余数分析图",                  L::Bar,   15, false, false},
    {36, "Menu_AnalysisYS5",           "除5余数",              "Menu_AnalysisYS5Click",         "除5余数分析",                    "除5余数分析图",                  L::Bar,   15, false, false},
    {37, "Menu_AnalysisYS7",           "除7余数",              "Menu_AnalysisYS7Click",         "除7余数分析",                    "除7余数分析图",                  L::Bar,   15, false, false},
    {38, "Menu_AnalysisYS8",           "除8余数",              "Menu_AnalysisYS8Click",         "除8余数分析",                    "除8余数分析图",                  L::Bar,   15, false, false},
    {39, "Menu_AnalysisYS9",           "除9余数",              "Menu_AnalysisYS9Click",         "除9余数分析",                    "除9余数分析图",                  L::Bar,   15, false, false},
    {40, "Menu_AnalysisYS10",          "除10余数",             "Menu_AnalysisYS10Click",        "除10余数分析",                   "除10余数分析图",                 L::Bar,   15, false, false},
    {41, "Menu_AnalysisYS11",          "除11余数",             "Menu_AnalysisYS11Click",        "除11余数分析",                   "除11余数分析图",                 L::Bar,   15, false, false},
    {42, "Menu_Analysis_Constant",     "恒值号分析",           "Menu_Analysis_ConstantClick",   "恒值号分析图",                   "恒值号分析图",                   L::Bar,   15, false, false},
    {43, "Menu_AnalysisDispersive2",   "号码散度分析(二)",     "Menu_AnalysisDispersive2Click", "号码散度(二)趋势图",             "号码散度(二)趋势图",             L::Line,  15, false, false},
}};
// clang-format on

const QColor kRed(255, 0, 0);
const QColor kBlue(0, 0, 255);
const QColor kGreen(0, 128, 0);    // clGreen
const QColor kTeal(0, 128, 128);   // clTeal
const QColor kOddShade(251, 253, 227);
const QColor kEvenShade(247, 251, 200);

QString S(const char* utf8) { return QString::fromUtf8(utf8); }
QString N(long long v) { return QString::number(v); }
QString F1(double v) { return formatFixed(v, 1); }
QString F2(double v) { return formatFixed(v, 2); }
QString F3(double v) { return formatFixed(v, 3); }
// Pads to two digits, so 7 becomes "07" and 12 stays "12".
QString Two(int v) { return v < 10 ? QStringLiteral("0") + N(v) : N(v); }

// Halves round away from zero: 2.5 gives 3 and -2.5 gives -3.
int rounded(double v) { return static_cast<int>(std::lround(v)); }

// One issue of the range: its issue number and its six reds as stored.
struct Issue {
    int index;            // draw index in Balls
    int issue;
    std::array<int, 6> reds;
};

// The view of the range shared by all kinds, plus the grid helpers. It keeps references to the
// tables and the grid, so both must outlive it. Draws 10 to 24 give first_ = 10 and n_ = 15.
class KindRun {
public:
    KindRun(const DrawTables& t, int first, int last, int width, int gridWidth, GridModel& grid)
        : t_(t), first_(first), n_(last - first + 1), width_(width), gridWidth_(gridWidth), grid_(grid)
    {
    }

    // p counts from the start of the range, not from the first draw, and is not checked. slants
    // passes -1 to reach the draw before the range, which is valid only while first_ is above 0.
    Issue at(int p) const
    {
        const BallRow& b = t_.Balls[static_cast<size_t>(first_ + p)];
        return Issue{first_ + p, b[0], {b[1], b[2], b[3], b[4], b[5], b[6]}};
    }
    int n() const { return n_; }
    // An index into Balls again, unlike the relative p that at() takes.
    int last() const { return first_ + n_ - 1; }

    // Empties the grid and sets its size, column 0 as the issue column and the shading.
    void resetGrid(int rows, int cols, int defaultWidth, bool shade = true)
    {
        // Some functions read a cell back and append to it, so no text of an earlier chart may
        // remain.
        grid_.clearCells();
        grid_.setSize(rows, cols);
        grid_.setFixedRows(1);
        grid_.setFixedCols(1);
        grid_.setTitleRow(true);
        for (int c = 0; c < cols; ++c) {
            grid_.setColumnTitle(c, QString());
            // A width of 0 or less leaves the column as it is. remainders passes 0 on purpose, and
            // widthRule can go negative in a very narrow window.
            if (defaultWidth > 0)
                grid_.setColumnWidth(c, defaultWidth);
            grid_.setColumnAlignment(c, Qt::AlignCenter);
            grid_.setColumnColor(c, shade ? (c % 2 == 1 ? kOddShade : kEvenShade) : GridColors::window());
        }
        grid_.setColumnTitle(0, S("期号"));
        // Set after the loop so that it replaces the default width. For the same reason callers
        // set their own special widths only after resetGrid.
        grid_.setColumnWidth(0, 55);
    }
    // Takes k pixels off the window width and splits the rest into d parts: width 780 with k = 60
    // and d = 12 gives 60.
    int widthRule(int k, int d) const { return rounded(double(width_ - k) / d); }
    void titles(const QStringList& ts)
    {
        for (int c = 0; c < ts.size(); ++c)
            grid_.setColumnTitle(c, ts[c]);
    }
    static QStringList drawTitles()
    {
        return {S("期号"), S("红球1"), S("红球2"), S("红球3"), S("红球4"), S("红球5"), S("红球6")};
    }
    // Fills columns 0 to 6 only. Row 0 is the title row, so callers pass p + 1 for issue p.
    void drawRow(int row, const Issue& d)
    {
        grid_.setCell(row, 0, d.issue);
        for (int i = 0; i < 6; ++i)
            grid_.setCell(row, i + 1, d.reds[static_cast<size_t>(i)]);
    }

    const DrawTables& t_;
    int first_;
    int n_;
    int width_;
    int gridWidth_;
    GridModel& grid_;
};

// Looks the kind up without a null test, so the kind must already be known to be valid;
// ComputeChartKind checks it first.
SeriesData mainSeries(int kind)
{
    SeriesData s;
    s.kind = ChartKindOf(kind)->series;
    s.color = kRed;
    s.pointSize = 2;
    return s;
}

// For lines drawn beside the main one. They are appended, so the first extra line of a chart is
// series 1 and the next one series 2.
SeriesData extraLine(const QColor& c = QColor())
{
    SeriesData s;
    s.kind = SeriesKind::Line;
    s.color = c;
    s.pointSize = 2;
    return s;
}

// ---- 1, 11..15: sums -----------------------------------------------------------------------
void sums(int kind, KindRun& k, ChartKindResult& r)
{
    // One row each for the full, odd and even sums, with 19 steps of ten. The largest possible
    // sum, 28+29+30+31+32+33 = 183, falls in step 18.
    std::array<std::array<int, 19>, 3> buckets{};
    k.resetGrid(k.n() + 1, 11, k.widthRule(60, 12));
    QStringList t = KindRun::drawTitles();
    t << S("和值") << S("偏离平均值") << S("奇和") << S("偶和");
    k.titles(t);
    k.grid_.setColumnWidth(8, 80);
    // Kinds 1, 12 and 14 plot a value per issue while the loop runs. Kinds 11, 13 and 15 get their
    // bars from the buckets afterwards.
    const bool line = kind == 1 || kind == 12 || kind == 14;
    if (line)
        r.series.push_back(extraLine());
    long long sumTotal = 0, oddTotal = 0, lineTotal = 0;
    for (int p = 0; p < k.n(); ++p) {
        const Issue d = k.at(p);
        int s = 0, o = 0, e = 0;
        for (int x : d.reds) {
            // The conditional picks which of the two variables is increased, so every red goes to
            // exactly one of o and e.
            s += x;
            (x % 2 ? o : e) += x;
        }
        const std::array<int, 3> vals{s, o, e};
        // Step b holds 10b+1 to 10b+10: 10 goes to step 0, 11 to step 1 and 102 to step 10. The
        // test for 1 is needed because (0 - 1) / 10 truncates to 0, which would put an issue
        // without odd reds into step 0.
        for (int j = 0; j < 3; ++j)
            if (vals[j] >= 1 && (vals[j] - 1) / 10 <= 18)
                ++buckets[j][static_cast<size_t>((vals[j] - 1) / 10)];
        const int row = p + 1;
        if (line) {
            const int v = kind == 1 ? s : kind == 12 ? o : e;
            lineTotal += v;
            r.series[0].add(row, v, N(d.issue), kRed);
            // The mean of the issues up to this one: values 100 and 110 give the points 100 and
            // 105.
            r.series[1].add(row, double(lineTotal) / row);
        }
        k.drawRow(row, d);
        k.grid_.setCell(row, 7, s);
        // 102 is six times 17, the middle of the numbers 1 to 33.
        k.grid_.setCell(row, 8, s - 102);
        k.grid_.setCell(row, 9, o);
        k.grid_.setCell(row, 10, e);
        oddTotal += o;
        sumTotal += s;
    }
    const int n = k.n();
    r.hint = S("若红球和偏离平均值102太多，会迅速向另一方向调整!");
    // n is at least 1 here, because ComputeChartKind turns empty ranges away before any kind runs.
    // The even total needs no counter of its own, since it is the full total less the odd one.
    r.memo << S("期数：") + N(n) << S("红球平均值：") + F2(double(sumTotal) / n)
           << S("奇数平均值：") + F2(double(oddTotal) / n) << S("偶数平均值：") + F2(double(sumTotal - oddTotal) / n);
    if (!line) {
        // Kind 11 reads the full sums, 13 the odd ones and 15 the even ones.
        const auto& table = buckets[kind == 11 ? 0 : kind == 13 ? 1 : 2];
        r.memo << QString() << S("\t\t　　　☆图表说明☆") << S("横坐标\t\t和值范围\t　出现次数\t所占比例");
        for (int b = 0; b <= 18; ++b) {
            const int c = table[static_cast<size_t>(b)];
            r.series[0].add(b, c);
            r.memo << S("　") + N(b) + S("\t\t") + N(10 * b) + S("..") + N(10 * b + 10) + S("\t\t\t") + N(c) + S("\t") +
                          F2(double(c) / n);
        }
    }
}

// ---- 3, 4, 5: odd and even, 6: small and big ------------------------------------------------
void ratioLines(QStringList& memo, const QString& word, const std::array<int, 7>& c, bool oddFirst, int n)
{
    // Splits 6:0 .. 0:6, two to a line; oddFirst: the first number counts c's index.
    auto part = [&](int left) {
        // c may be indexed by the left or by the right number of the split. For left = 4, oddFirst
        // reads c[4], and otherwise c[2] is read, the count of issues whose right number is 2.
        const int idx = oddFirst ? left : 6 - left;
        return word + N(left) + S(":") + N(6 - left) + S("  出现：") + N(c[static_cast<size_t>(idx)]) + S("  概率：") +
               F2(double(c[static_cast<size_t>(idx)]) / n);
    };
    memo << part(6) + S("\t\t") + part(5) << part(4) + S("\t\t") + part(3) << part(2) + S("\t\t") + part(1) << part(0);
}

// Kinds 3, 4 and 5 share the grid and the texts and differ only in the series: odd numbers per
// issue, even numbers per issue, or a pie of the totals.
void oddEven(int kind, KindRun& k, ChartKindResult& r)
{
    // Indexed by the number of odd reds in an issue, which is the order ratioLines expects with
    // oddFirst set.
    std::array<int, 7> c{};
    long long A = 0;
    k.resetGrid(k.n() + 1, 10, k.widthRule(60, 10));
    QStringList t = KindRun::drawTitles();
    t << S("奇数") << S("偶数") << S("奇偶差");
    k.titles(t);
    for (int p = 0; p < k.n(); ++p) {
        const Issue d = k.at(p);
        int o = 0;
        for (int x : d.reds)
            o += x % 2;
        const int e = 6 - o;
        if (kind == 3)
            r.series[0].add(p + 1, o, N(d.issue), kRed);
        if (kind == 4)
            r.series[0].add(p + 1, e, N(d.issue), kRed);
        k.drawRow(p + 1, d);
        k.grid_.setCell(p + 1, 7, o);
        k.grid_.setCell(p + 1, 8, e);
        k.grid_.setCell(p + 1, 9, o - e);
        A += o;
        ++c[static_cast<size_t>(o)];
    }
    const int n = k.n();
    // Six reds an issue, so the even count follows as all - A.
    const long long all = 6LL * n;
    if (kind == 5) {
        // The slices carry the counts and the labels the shares: 48 odd reds in 15 issues are 48
        // of 90, shown as 0.533.
        r.series[0].add(0, double(A), S("奇数:") + F3(double(A) / all), kRed);
        r.series[0].add(1, double(all - A), S("偶数:") + F3(double(all - A) / all), kBlue);
    }
    r.hint = S("[期数]<=10，[奇偶差]>=8时,奇偶数可能发生偏转!");
    // The overall difference is odd less even, A - (all - A) = 2A - all: 48 odd of 90 gives 6.
    r.memo << S("期数：") + N(n) + S("\t") + S("奇数：") + N(A) + S("\t") + S("偶数：") + N(all - A) + S("\t") + S("总奇偶差：") +
                  N(2 * A - all)
           << S("当前选中期数中：");
    ratioLines(r.memo, S("奇:偶="), c, true, n);
    r.memo << QString() << S("附《双色球奇偶比概率(理论概率)》：") << S("奇:偶=6:0  概率：0.0112\t\t奇:偶=5:1  概率：0.0894")
           << S("奇:偶=4:2  概率：0.2579\t\t奇:偶=3:3  概率：0.3438") << S("奇:偶=2:4  概率：0.2235\t\t奇:偶=1:5  概率：0.0670")
           << S("奇:偶=0:6  概率：0.0072");
}

// Built like oddEven, but counts the small reds, so c and A both refer to the right-hand number of
// the big to small split.
void bigSmall(KindRun& k, ChartKindResult& r)
{
    std::array<int, 7> c{};
    long long A = 0;
    k.resetGrid(k.n() + 1, 10, k.widthRule(60, 10));
    QStringList t = KindRun::drawTitles();
    t << S("[1-16]") << S("[17-33]") << S("大小差");
    k.titles(t);
    for (int p = 0; p < k.n(); ++p) {
        const Issue d = k.at(p);
        int s = 0;
        // 16 still counts as small and 17 is the first big number, which makes 16 small and 17 big
        // numbers.
        for (int x : d.reds)
            s += x <= 16 ? 1 : 0;
        const int b = 6 - s;
        k.drawRow(p + 1, d);
        k.grid_.setCell(p + 1, 7, s);
        k.grid_.setCell(p + 1, 8, b);
        k.grid_.setCell(p + 1, 9, b - s);
        A += s;
        ++c[static_cast<size_t>(s)];
    }
    const int n = k.n();
    const long long all = 6LL * n;
    r.series[0].add(0, double(A), S("小区(1-16):") + F3(double(A) / all), kRed);
    r.series[0].add(1, double(all - A), S("大区(>16):") + F3(double(all - A) / all), kBlue);
    r.hint = S("[期数]<=10，[大小差]>=8时,大小号可能发生偏转!");
    // Big less small here, (all - A) - A, so the sign agrees with the per-issue column.
    r.memo << S("期数：") + N(n) + S("\t") + S("小号：") + N(A) + S("\t") + S("大号：") + N(all - A) + S("\t") + S("总大小差：") +
                  N(all - 2 * A)
           << S("当前选中期数中：");
    // 大:小=6:0 has no small red: c[0].
    ratioLines(r.memo, S("大:小="), c, false, n);
    r.memo << QString() << S("附《双色球大小比概率(理论概率)》：") << S("大:小=6:0  概率：0.0112\t\t大:小=5:1  概率：0.0894")
           << S("大:小=4:2  概率：0.2579\t\t大:小=3:3  概率：0.3438") << S("大:小=2:4  概率：0.2235\t\t大:小=1:5  概率：0.0670")
           << S("大:小=0:6  概率：0.0072");
}

// Splits the 33 numbers into three zones of eleven and compares how many reds fell into each.
void threeZones(KindRun& k, ChartKindResult& r)
{
    long long A = 0, M = 0;
    k.resetGrid(k.n() + 1, 10, k.widthRule(60, 10));
    QStringList t = KindRun::drawTitles();
    t << S("[1-11]") << S("[12-22]") << S("[23-33]");
    k.titles(t);
    for (int p = 0; p < k.n(); ++p) {
        const Issue d = k.at(p);
        int a = 0, m = 0, z = 0;
        // The nested conditional yields the counter itself, so exactly one of a, m and z grows for
        // each red.
        for (int x : d.reds)
            (x <= 11 ? a : x <= 22 ? m : z) += 1;
        k.drawRow(p + 1, d);
        k.grid_.setCell(p + 1, 7, a);
        k.grid_.setCell(p + 1, 8, m);
        k.grid_.setCell(p + 1, 9, z);
        A += a;
        M += m;
    }
    const int n = k.n();
    // A double on purpose: the quotients below divide integer counts by it and would be cut to 0
    // or 1 otherwise.
    const double all = 6.0 * n;
    // The third zone is what is left of the six reds an issue, so the three slices add up to all.
    const long long Z = 6LL * n - A - M;
    r.series[0].add(0, double(A), S("小区(1-11):") + F3(A / all), kRed);
    r.series[0].add(1, double(M), S("中区(12-22):") + F3(M / all), kGreen);
    r.series[0].add(2, double(Z), S("大区(23-33):") + F3(Z / all), kBlue);
    r.hint = S("某时期内出现较少的区间在接下来的几期应该重点关注！");
    r.memo << S("期数：") + N(n) << S("[01-11]：") + N(A) + S("\t") + S("概率：") + F2(A / all)
           << S("[12-22]：") + N(M) + S("\t") + S("概率：") + F2(M / all) << S("[23-33]：") + N(Z) + S("\t") + S("概率：") + F2(Z / all)
           << QString() << S("附《双色球每区间出号概率(理论概率)》：") << S("某个区间出现0个号码的概率：6.74%")
           << S("某个区间出现1个号码的概率：26.15%") << S("某个区间出现2个号码的概率：36.33%") << S("某个区间出现3个号码的概率：22.94%")
           << S("某个区间出现4个号码的概率：6.88%") << S("某个区间出现5个号码的概率：0.92%") << S("某个区间出现6个号码的概率：0.04%");
}

// Adds the last digits of the six reds. The second series follows the running mean of these sums.
void endSum(KindRun& k, ChartKindResult& r)
{
    r.series.push_back(extraLine());
    const int w = k.widthRule(60, 10);
    // Two rows more than issues: the title row on top and the mean at the bottom.
    k.resetGrid(k.n() + 2, 9, w);
    k.grid_.setColumnWidth(7, 2 * w);
    QStringList t = KindRun::drawTitles();
    t << S("尾数") << S("尾数和");
    k.titles(t);
    long long total = 0;
    for (int p = 0; p < k.n(); ++p) {
        const Issue d = k.at(p);
        int T = 0;
        QString tails;
        for (int x : d.reds) {
            // Reds 3, 8, 12, 19, 25 and 31 give 3+8+2+9+5+1 = 28.
            T += x % 10;
            tails += S(" ") + N(x % 10);
        }
        total += T;
        k.drawRow(p + 1, d);
        k.grid_.setCell(p + 1, 7, tails);
        k.grid_.setCell(p + 1, 8, T);
        r.series[0].add(p + 1, T, N(d.issue), kRed);
        // Divides by the issues seen so far, so the last point equals the mean written in the
        // bottom row.
        r.series[1].add(p + 1, double(total) / (p + 1));
    }
    k.grid_.setCell(k.n() + 1, 0, S("平　均"));
    k.grid_.setCell(k.n() + 1, 8, F2(double(total) / k.n()));
}

// ---- 2, 8, 9, 10: pairs; 16, 17: spread -------------------------------------------------
void pairs(int kind, KindRun& k, ChartKindResult& r)
{
    // Indexed by how many reds of an issue belong to at least one pair, not by the number of
    // pairs.
    std::array<int, 7> c{};
    // Kind 2 pairs equal last digits, 8 neighbours, 9 odd numbers two apart and the default, kind
    // 10, even numbers two apart. Testing only a for odd or even is enough, because numbers two
    // apart share it.
    auto isPair = [kind](int a, int b) {
        const int diff = std::abs(a - b);
        switch (kind) {
        case 2: return a % 10 == b % 10;
        case 8: return diff == 1;
        case 9: return diff == 2 && a % 2 == 1;
        default: return diff == 2 && a % 2 == 0;
        }
    };
    for (int p = 0; p < k.n(); ++p) {
        const Issue d = k.at(p);
        std::array<bool, 6> in{};
        // A red in two pairs is marked once: 1, 2, 3, 9, 20, 30 under kind 8 gives 3. A pair marks
        // two reds, so a count of 1 cannot occur and that bar stays at 0.
        for (int i = 0; i < 6; ++i)
            for (int j = i + 1; j < 6; ++j)
                if (isPair(d.reds[static_cast<size_t>(i)], d.reds[static_cast<size_t>(j)]))
                    in[static_cast<size_t>(i)] = in[static_cast<size_t>(j)] = true;
        ++c[static_cast<size_t>(std::count(in.begin(), in.end(), true))];
    }
    for (int v = 0; v <= 6; ++v)
        r.series[0].add(v, c[static_cast<size_t>(v)]);
}

// Serves kinds 16 and 17 alike: the points are the same, and only the series kind from the table
// makes them a scatter or a line. It searches for the smallest and largest red, so it does not
// depend on their stored order.
void spread(KindRun& k, ChartKindResult& r)
{
    for (int p = 0; p < k.n(); ++p) {
        const Issue d = k.at(p);
        const auto [lo, hi] = std::minmax_element(d.reds.begin(), d.reds.end());
        r.series[0].add(p + 1, *hi - *lo, N(d.issue), kRed);
    }
}

// ---- 18: repeats, 32: slant numbers, 42: constant pairs ----------------------------------
void repeats(KindRun& k, ChartKindResult& r)
{
    // Indexed by the number of repeated reds in an issue, 0 to 6.
    std::array<int, 7> c{};
    for (int p = 0; p < k.n(); ++p) {
        // An absolute draw index, because BallYL is addressed by draw and not by the position in
        // the range.
        const int d = k.first_ + p;
        int count = 0;
        // Row d of BallYL is read as the state before draw d and row d + 1 as the state after it,
        // so a 0 in both means the number came in two draws running. The very first draw has no
        // draw before it and counts as 0 repeats.
        if (d > 0)
            for (int x = 1; x <= 33; ++x)
                if (k.t_.BallYL[static_cast<size_t>(d)][static_cast<size_t>(x)] == 0 &&
                    k.t_.BallYL[static_cast<size_t>(d + 1)][static_cast<size_t>(x)] == 0)
                    ++count;
        // Capped so that the count can never index past the seven slots.
        ++c[static_cast<size_t>(std::min(count, 6))];
    }
    for (int v = 0; v <= 6; ++v)
        r.series[0].add(v, c[static_cast<size_t>(v)]);
    // Set by the result itself, since the kind table does not hide the hint for this kind.
    r.hintHidden = true;
    // A comparison table of fixed size: three rows under the titles and one column for each count,
    // whatever the length of the range.
    k.resetGrid(4, 8, k.widthRule(60, 8));
    k.grid_.setColumnWidth(0, 60);
    k.grid_.setColumnTitle(0, S("重号个数"));
    for (int v = 0; v <= 6; ++v)
        k.grid_.setColumnTitle(v + 1, N(v));
    // The numbers serve the subtraction and the texts the display, so a change to one array has to
    // be made in the other too.
    static const double theory[7] = {26.73, 43.73, 23.77, 5.28, 0.48, 0.01, 0.00009};
    static const char* theoryText[7] = {"26.73%", "43.73%", "23.77%", "5.28%", "0.48%", "0.01%", "0.00009%"};
    k.grid_.setCell(1, 0, S("理论概率"));
    k.grid_.setCell(2, 0, S("实际概率"));
    k.grid_.setCell(3, 0, S("差　　值"));
    for (int v = 0; v <= 6; ++v) {
        // 4 of 15 issues give 26.67 percent, which leaves a difference of -0.06 against the 26.73
        // for no repeat.
        const double actual = double(c[static_cast<size_t>(v)]) / k.n() * 100;
        k.grid_.setCell(1, v + 1, S(theoryText[v]));
        k.grid_.setCell(2, v + 1, F2(actual) + S("%"));
        // The last column needs five decimals, because its theoretical 0.00009 would vanish with
        // two.
        k.grid_.setCell(3, v + 1, formatFixed(actual - theory[v], v == 6 ? 5 : 2) + S("%"));
    }
}

// Finds reds that lie one above or below a red of the previous draw.
void slants(KindRun& k, ChartKindResult& r)
{
    std::array<int, 7> c{};
    long long total = 0;
    // Starts with a single data row; the loop adds the others as it reaches them.
    k.resetGrid(2, 9, k.widthRule(100, 9));
    k.grid_.setColumnWidth(7, 100);
    QStringList t = KindRun::drawTitles();
    t << S("斜边号") << S("个数");
    k.titles(t);
    // The draw just before the range serves as the first predecessor when there is one, so the
    // first row is blank only if the range starts at the first draw.
    bool hasPrev = k.first_ > 0;
    std::array<int, 6> prev{};
    if (hasPrev)
        prev = k.at(-1).reds;
    for (int p = 0; p < k.n(); ++p) {
        const Issue d = k.at(p);
        const int row = p + 1;
        k.grid_.setRowCount(row + 1);
        int count = 0;
        QString list;
        for (int x : d.reds) {
            // With 5 and 12 in the previous draw, 4, 6, 11 and 13 qualify. A red between two
            // previous ones, such as 6 between 5 and 7, still counts once.
            const bool slant = hasPrev && std::any_of(prev.begin(), prev.end(), [x](int q) { return std::abs(x - q) == 1; });
            if (slant) {
                ++count;
                list += S(" ") + N(x);
            }
        }
        k.drawRow(row, d);
        k.grid_.setCell(row, 7, list);
        k.grid_.setCell(row, 8, count);
        total += count;
        ++c[static_cast<size_t>(count)];
        // Must come after the comparison above; set earlier, it would compare the draw with
        // itself.
        prev = d.reds;
        hasPrev = true;
    }
    const int n = k.n();
    r.hint = S("据统计，双色球斜边号每期平均数约为1.8个左右!");
    r.memo << S("统计期数：") + N(n) << S("个数\t期数\t比例");
    for (int v = 0; v <= 6; ++v) {
        r.series[0].add(v, c[static_cast<size_t>(v)]);
        r.memo << S("　") + N(v) + S("\t") + N(c[static_cast<size_t>(v)]) + S("\t") + F2(double(c[static_cast<size_t>(v)]) / n);
    }
    r.memo << S("平均个数：") + F2(double(total) / n);
    QString next = S("下期斜边号：");
    // The candidates for the next draw come from the last issue of the range, which need not be
    // the newest draw.
    const std::array<int, 6> lastReds = k.at(n - 1).reds;
    // Running over 1 to 33 keeps the neighbours inside the number range: a red 33 contributes only
    // 32, and a red 1 only 2.
    for (int x = 1; x <= 33; ++x)
        if (std::any_of(lastReds.begin(), lastReds.end(), [x](int q) { return std::abs(x - q) == 1; }))
            next += S(" ") + N(x);
    r.memo << next;
}

// Looks for two reds of one issue that add up to 34, such as 3+31.
void constants(KindRun& k, ChartKindResult& r)
{
    // Indexed by the smaller number of the pair, 1 to 16; slot 0 stays unused.
    std::array<int, 17> c{};
    long long total = 0;
    k.resetGrid(k.n() + 1, 6, k.widthRule(60, 6));
    k.grid_.setColumnWidth(5, 30);
    k.titles({S("期号"), S("开奖号码"), S("恒值号一"), S("恒值号二"), S("恒值号三"), S("组数")});
    for (int p = 0; p < k.n(); ++p) {
        const Issue d = k.at(p);
        const int row = p + 1;
        k.grid_.setCell(row, 0, d.issue);
        QStringList reds;
        for (int x : d.reds)
            reds << Two(x);
        k.grid_.setCell(row, 1, reds.join(QLatin1Char(' ')));
        // Lets a red take part in one pair only. Six reds therefore give three pairs at most,
        // which is what the three pair columns hold.
        std::array<bool, 6> used{};
        int count = 0;
        for (int i = 0; i < 5; ++i)
            for (int j = i + 1; j < 6; ++j) {
                const int a = d.reds[static_cast<size_t>(i)], b = d.reds[static_cast<size_t>(j)];
                if (a + b != 34 || used[static_cast<size_t>(i)] || used[static_cast<size_t>(j)])
                    continue;
                used[static_cast<size_t>(i)] = used[static_cast<size_t>(j)] = true;
                ++count;
                // count has just been raised, so the first pair goes to column 2 and the third to
                // column 4.
                k.grid_.setCell(row, count + 1, N(a) + S("+") + N(b));
                const int small = std::min(a, b);
                // 17+17 would also make 34, but it has no slot, so a smaller number of 17 is left
                // out of the tally.
                if (small >= 1 && small <= 16)
                    ++c[static_cast<size_t>(small)];
            }
        k.grid_.setCell(row, 5, count);
        total += count;
    }
    r.series[0].marks = true;
    r.memo << S("X轴\t恒值号\t次数\t比例");
    for (int a = 1; a <= 16; ++a) {
        const QString pairText = N(a) + S("+") + N(34 - a);
        r.series[0].add(a, c[static_cast<size_t>(a)], pairText);
        // A share of all pairs found, not of the issues. Without a single pair the divisor would
        // be 0, so a fixed text stands in.
        r.memo << N(a) + S("\t") + pairText + S("\t") + N(c[static_cast<size_t>(a)]) + S("\t") +
                      (total == 0 ? S("0.00") : F2(double(c[static_cast<size_t>(a)]) / total));
    }
    r.hint = S("恒值号每期基本为0或1组，较少出现2组");
}

// ---- 19: last digits, remainder kinds, 21/22: primes -------------------------------------
void tails(KindRun& k, ChartKindResult& r)
{
    std::array<int, 10> c{};
    // Three rows more than issues: the titles, the totals and the shares.
    k.resetGrid(k.n() + 3, 11, k.widthRule(60, 11));
    for (int d = 0; d <= 9; ++d)
        k.grid_.setColumnTitle(d + 1, S("尾数") + N(d));
    for (int p = 0; p < k.n(); ++p) {
        const Issue d = k.at(p);
        k.grid_.setCell(p + 1, 0, d.issue);
        for (int x : d.reds) {
            const int t = x % 10;
            ++c[static_cast<size_t>(t)];
            // The cell itself collects the reds with this last digit: 3 and then 13 become "3,13".
            // This works only because resetGrid emptied the grid.
            const QString old = k.grid_.cell(p + 1, t + 1);
            k.grid_.setCell(p + 1, t + 1, old.isEmpty() ? N(x) : old + S(",") + N(x));
        }
    }
    const int n = k.n();
    k.grid_.setCell(n + 1, 0, S("合　计"));
    k.grid_.setCell(n + 2, 0, S("概　率"));
    for (int t = 0; t <= 9; ++t) {
        k.grid_.setCell(n + 1, t + 1, c[static_cast<size_t>(t)]);
        // Divided by six reds an issue: 9 hits in 15 issues are 9 of 90, or 0.10.
        k.grid_.setCell(n + 2, t + 1, F2(double(c[static_cast<size_t>(t)]) / (6.0 * n)));
        r.series[0].add(t, c[static_cast<size_t>(t)]);
    }
    r.hint = S("某时期内出现较少的尾数在接下来的几期应该重点关注！");
    r.memo << S("附《双色球尾数概率(理论概率)》：") << S("尾数\t包含号码\t理论概率") << S("0\t10,20,30\t\t9.09%")
           << S("1\t1,11,21,31\t12.12%") << S("2\t2,12,22,32\t12.12%") << S("3\t3,13,23,33\t12.12%") << S("4\t4,14,24\t\t9.09%")
           << S("5\t5,15,25\t\t9.09%") << S("6\t6,16,26\t\t9.09%") << S("7\t7,17,27\t\t9.09%") << S("8\t8,18,28\t\t9.09%")
           << S("9\t9,19,29\t\t9.09%");
}

// The link between a kind number and its divisor. 0 means the kind is no remainder chart, and
// SetRemainderColumnWidths relies on that answer.
int divisorOf(int kind)
{
    switch (kind) {
    case 34: return 2;
    case 27: return 3;
    case 35: return 4;
    case 36: return 5;
    case 20: return 6;
    case 37: return 7;
    case 38: return 8;
    case 39: return 9;
    case 40: return 10;
    case 41: return 11;
    default: return 0;
    }
}

void remainders(int kind, KindRun& k, ChartKindResult& r)
{
    // Must not be 0, since the reds are taken modulo d below; the dispatch sends only the kinds
    // that divisorOf knows.
    const int d = divisorOf(kind);
    std::vector<int> c(static_cast<size_t>(d), 0);
    QStringList texts;
    for (int v = 0; v < d; ++v)
        texts << S("余数[") + N(v) + S("]包含：");
    // Each remainder v has two columns, the reds at 2v + 1 and their number at 2v + 2, after the
    // issue column. A divisor of 6 makes 13 columns. Width and shading are switched off here
    // because both are set per pair below.
    k.resetGrid(k.n() + 3, 2 * d + 1, 0, false);
    // Has to follow resetGrid, as it does nothing unless the column count already fits the
    // divisor.
    SetRemainderColumnWidths(kind, k.gridWidth_, k.grid_);
    for (int v = 0; v < d; ++v) {
        k.grid_.setColumnTitle(2 * v + 1, S("余数") + N(v));
        k.grid_.setColumnColor(2 * v + 1, kOddShade);
        k.grid_.setColumnWidth(2 * v + 2, 20);
        k.grid_.setColumnColor(2 * v + 2, kEvenShade);
    }
    for (int p = 0; p < k.n(); ++p) {
        const Issue dr = k.at(p);
        const int row = p + 1;
        // The counters start as a visible 0, so remainders without a red show it and the increment
        // below has a number to read back.
        for (int v = 0; v < d; ++v)
            k.grid_.setCell(row, 2 * v + 2, S("0"));
        k.grid_.setCell(row, 0, dr.issue);
        for (int x : dr.reds) {
            const int v = x % d;
            ++c[static_cast<size_t>(v)];
            const QString old = k.grid_.cell(row, 2 * v + 1);
            // With divisor 6, reds 8 and 14 both leave 2 and end up as "8,14" in column 5, with a
            // count of 2 in column 6.
            k.grid_.setCell(row, 2 * v + 1, old.isEmpty() ? N(x) : old + S(",") + N(x));
            k.grid_.setCell(row, 2 * v + 2, k.grid_.cell(row, 2 * v + 2).toInt() + 1);
        }
    }
    const int n = k.n();
    k.grid_.setCell(n + 1, 0, S("合　计"));
    k.grid_.setCell(n + 2, 0, S("概　率"));
    r.hint = S("某时期内出现空档或过多的余数，接下来应该重点关注!");
    for (int v = 0; v < d; ++v) {
        r.series[0].add(v, c[static_cast<size_t>(v)]);
        k.grid_.setCell(n + 1, 2 * v + 1, c[static_cast<size_t>(v)]);
        k.grid_.setCell(n + 2, 2 * v + 1, F2(double(c[static_cast<size_t>(v)]) / (6.0 * n)));
    }
    // Appends each number to the line of its remainder. The lines were created above in the order
    // of v, so x % d is the right index.
    for (int x = 1; x <= 33; ++x)
        texts[x % d] += S(" ") + Two(x);
    r.memo << texts;
}

// Kind 21 charts how many issues had 0 to 6 primes, kind 22 how often each prime came. The grid is
// the same for both.
void primes(int kind, KindRun& k, ChartKindResult& r)
{
    // The position in this list is also the x value of kind 22, so the order shows in the chart
    // and in its memo.
    static const int kPrimes[11] = {2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31};
    std::array<int, 7> c{};
    std::array<int, 11> h{};
    long long total = 0;
    k.resetGrid(k.n() + 1, 10, k.widthRule(80, 10));
    k.grid_.setColumnWidth(7, 70);
    QStringList t = KindRun::drawTitles();
    t << S("质数") << S("个数") << S("差值");
    k.titles(t);
    for (int p = 0; p < k.n(); ++p) {
        const Issue d = k.at(p);
        const int row = p + 1;
        k.drawRow(row, d);
        int count = 0;
        QString list;
        for (int x : d.reds) {
            // The distance of the hit from the start of the list gives the slot in h: 7 is found
            // at position 3.
            const int* hit = std::find(std::begin(kPrimes), std::end(kPrimes), x);
            if (hit == std::end(kPrimes))
                continue;
            list = list.isEmpty() ? N(x) : list + S(",") + N(x);
            ++count;
            ++h[static_cast<size_t>(hit - std::begin(kPrimes))];
            ++total;
        }
        k.grid_.setCell(row, 7, list);
        k.grid_.setCell(row, 8, count);
        // Measured against the expected two primes: 11 of the 33 numbers are prime, and six reds
        // times a third is 2.
        k.grid_.setCell(row, 9, count - 2);
        ++c[static_cast<size_t>(count)];
    }
    const int n = k.n();
    r.hint = S("每期中奖号码中质数个数的理论值为2个!");
    r.memo << S("红球中包含质数：2,3,5,7,11,13,17,19,23,29,31") << QString();
    if (kind == 21) {
        static const double theory[7] = {6.74, 26.15, 36.33, 22.94, 6.88, 0.92, 0.04};
        r.memo << S("个数\t期数\t比例\t理论值\t差值");
        for (int v = 0; v <= 6; ++v) {
            // Share of the issues in percent, so that it can be set against theory[v] directly.
            const double share = double(c[static_cast<size_t>(v)]) / n * 100;
            r.series[0].add(v, c[static_cast<size_t>(v)]);
            r.memo << S("　") + N(v) + S(" \t") + N(c[static_cast<size_t>(v)]) + S("\t") + F2(share) + S("%\t") +
                          F2(theory[v]) + S("%") + S("\t") + F2(share - theory[v]) + S("%");
        }
    } else {
        r.hoverHint = S("横坐标代表的质数见数据分析页的说明框!");
        r.memo << S("X轴\t质数\t期数\t比例\t理论值\t差值");
        for (int i = 0; i <= 10; ++i) {
            const int v = h[static_cast<size_t>(i)];
            r.series[0].add(i, v);
            const QString head = S("　") + N(i) + S("\t　") + (kPrimes[i] < 10 ? S(" ") : QString()) + N(kPrimes[i]) + S("\t");
            // With no prime in the whole range there is nothing to divide by, so the share is
            // written as 0.00 and the difference as the full -9.09.
            if (total == 0)
                r.memo << head + N(v) + S("\t") + S("0.00") + S("%\t") + S("9.09%") + S("\t") + S("-9.09%");
            else
                r.memo << head + N(v) + S("\t") + F2(double(v) / total * 100) + S("%\t") + S("9.09%") + S("\t") +
                              F2(double(v) / total * 100 - 9.09) + S("%");
        }
    }
}

// ---- 23, 24: gaps; 25, 26: AC; 28: spacing; 29, 30, 43: dispersion and skew; 31: DHR -------
void gaps(int kind, KindRun& k, ChartKindResult& r)
{
    // Tally of the gaps 0 to 4, filled for kind 24 only.
    std::array<int, 5> g{};
    const int w = k.widthRule(110, 12);
    k.resetGrid(k.n() + 1, 12, w);
    k.grid_.setColumnWidth(7, 65);
    k.grid_.setColumnWidth(8, w + 10);
    QStringList t = KindRun::drawTitles();
    t << S("0-4间隔") << S("0-4总数") << S("总间隔") << S("差值") << S("平均值");
    k.titles(t);
    r.series.push_back(extraLine());
    // Height of the flat reference line: 25 for the sum of the gaps, 3 for the number of short
    // gaps.
    const int ref = kind == 23 ? 25 : 3;
    for (int p = 0; p < k.n(); ++p) {
        const Issue d = k.at(p);
        const int row = p + 1;
        int L = 0, P = 0;
        k.grid_.setCell(row, 0, d.issue);
        for (int i = 0; i < 6; ++i) {
            const int x = d.reds[static_cast<size_t>(i)];
            // Row d.index is the state before this draw, so v is the gap the number had when it
            // was drawn.
            const int v = k.t_.BallYL[static_cast<size_t>(d.index)][static_cast<size_t>(x)];
            L += v;
            k.grid_.setCell(row, i + 1, N(x) + S("·") + N(v));
            if (v <= 4) {
                // The test for 0 or more guards the index into g; the upper end is already covered
                // by the enclosing condition.
                if (kind == 24 && v >= 0)
                    ++g[static_cast<size_t>(v)];
                // Appends to the cell, so the short gaps of an issue stand side by side in the
                // order of its reds.
                k.grid_.setCell(row, 7, k.grid_.cell(row, 7) + S(" ") + N(v));
                ++P;
            }
        }
        // The points sit at p and so start at 0. The reference line has to use the same x values
        // to run under them.
        r.series[0].add(p, kind == 23 ? L : P, N(d.issue), kRed);
        r.series[1].add(p, ref, N(d.issue));
        k.grid_.setCell(row, 8, P);
        k.grid_.setCell(row, 9, L);
        k.grid_.setCell(row, 10, L - 25);
        k.grid_.setCell(row, 11, F2(L / 6.0));
    }
    r.hint = S("据统计，平均每期有3个间隔0-4的号码；总间隔数为25。");
    r.memo << S("若某期中出现间隔小于等于4的数远偏离3，下期可能向反方向逆转！")
           << S("若连续几期的总间隔数都大于或小于25，则下一期出现逆转的可能性非常大！")
           << S("若某期的总间隔数远大于25或远小于25，则下一期出现逆转的可能性非常大！");
    if (kind == 24) {
        r.memo << QString() << S("统计期数：") + N(k.n()) + S("\t") + S("在统计期内：");
        for (int v = 0; v <= 4; ++v)
            r.memo << S("间隔为[") + N(v) + S("]的号码共出现了") + N(g[static_cast<size_t>(v)]) + S("个。");
        r.memo << S("提示：上面统计结果中出现最少的间隔可能下期会出现的比较多！") << QString()
               << S("截止到") + N(k.at(k.n() - 1).issue) + S("：");
        // One row past the end of the range, the gaps as they stand after its last issue.
        // ComputeChartKind has checked that BallYL has one row more than there are draws, so the
        // row exists even when the range ends at the newest draw.
        const BallYLRow& after = k.t_.BallYL[static_cast<size_t>(k.last() + 1)];
        for (int v = 0; v <= 4; ++v) {
            QString line = S("间隔为[") + N(v) + S("]的号码有：");
            // Lists the numbers that would enter the next draw with gap v.
            for (int x = 1; x <= 33; ++x)
                if (after[static_cast<size_t>(x)] == v)
                    line += S(" ") + N(x);
            r.memo << line;
        }
    }
}

// Kind 26 adds a point for each issue inside the loop. Kind 25 waits for the complete tally and
// draws a bar for each value.
void acValues(int kind, KindRun& k, ChartKindResult& r)
{
    // Slots for the values 0 to 10, in step with the two theory arrays below.
    std::array<int, 11> c{};
    k.resetGrid(k.n() + 1, 8, k.widthRule(80, 8));
    QStringList t = KindRun::drawTitles();
    t << S("AC值");
    k.titles(t);
    for (int p = 0; p < k.n(); ++p) {
        const Issue d = k.at(p);
        const int a = CalcAC(std::span<const int>(d.reds.data(), d.reds.size()));
        // A value outside the slots is left out of the tally but still appears in the grid and the
        // line.
        if (a >= 0 && a <= 10)
            ++c[static_cast<size_t>(a)];
        k.drawRow(p + 1, d);
        k.grid_.setCell(p + 1, 7, a);
        if (kind == 26)
            r.series[0].add(p + 1, a, N(d.issue), kRed);
    }
    if (kind == 25)
        for (int a = 0; a <= 10; ++a)
            r.series[0].add(a, c[static_cast<size_t>(a)]);
    // Numbers for the subtraction and the same figures as text for the memo; the two arrays must
    // stay in step.
    static const double theory[11] = {0.0084, 0.0390, 0.2800, 0.8700, 2.9600, 6.2000, 16.690, 20.260, 30.660, 14.330, 7.7000};
    static const char* theoryText[11] = {"0.0084%", "0.0390%", "0.2800%", "0.8700%", "2.9600%", "6.2000%",
                                         "16.690%", "20.260%", "30.660%", "14.330%", "7.7000%"};
    const int n = k.n();
    r.memo << S("统计期数：") + N(n) << S("AC值\t出现次数\t概率\t理论概率\t差值");
    for (int a = 0; a <= 10; ++a) {
        // In percent, and printed with three decimals because the smallest theoretical values lie
        // below 0.01.
        const double share = double(c[static_cast<size_t>(a)]) / n * 100;
        r.memo << N(a) + S("\t") + N(c[static_cast<size_t>(a)]) + S("\t\t") + F3(share) + S("%") + S("\t") + S(theoryText[a]) +
                      S("\t\t") + F3(share - theory[a]) + S("%");
    }
    r.hint = S("低于4的AC值出现概率很小，理论上只有4.15%");
}

void spacing(KindRun& k, ChartKindResult& r)
{
    k.resetGrid(k.n() + 3, 12, k.widthRule(80, 12));
    k.grid_.setColumnWidth(7, 60);
    QStringList t = KindRun::drawTitles();
    t << S("间距模式") << S("最小") << S("最大") << S("间距和") << S("平均值");
    k.titles(t);
    r.hoverHint = S("红线：总间距趋势\r\n青线：最小间距趋势\r\n绿线：最大间距趋势");
    // The order fixes the indexes used below: series 1 is the smallest gap and series 2 the
    // largest. The hover hint explains the colours, so it has to change with them.
    r.series.push_back(extraLine(kTeal));
    r.series.push_back(extraLine(kGreen));
    long long tl = 0, th = 0, ts = 0;
    for (int p = 0; p < k.n(); ++p) {
        const Issue d = k.at(p);
        const int row = p + 1;
        k.drawRow(row, d);
        QString pattern;
        // Differences in stored order: 3, 8, 12, 19, 25, 31 give "5 4 7 6 6". Reds that were not
        // ascending would show negative steps.
        for (int i = 1; i < 6; ++i)
            pattern += S(" ") + N(d.reds[static_cast<size_t>(i)] - d.reds[static_cast<size_t>(i - 1)]);
        k.grid_.setCell(row, 7, pattern);
        const std::span<const int> reds(d.reds.data(), d.reds.size());
        const int s = CalcSpaceSum(reds), lo = CalcMinSpace(reds), hi = CalcMaxSpace(reds);
        r.series[0].add(row, s, N(d.issue), kRed);
        r.series[1].add(row, lo, N(d.issue), kTeal);
        r.series[2].add(row, hi, N(d.issue), kGreen);
        k.grid_.setCell(row, 8, lo);
        k.grid_.setCell(row, 9, hi);
        k.grid_.setCell(row, 10, s);
        // Six numbers have five gaps between them, so a sum of 28 gives 5.6.
        k.grid_.setCell(row, 11, F1(s / 5.0));
        tl += lo;
        th += hi;
        ts += s;
    }
    const int n = k.n();
    // The two rows left free by n + 3: totals in row n + 1 and means in row n + 2.
    k.grid_.setCell(n + 1, 0, S("合　计"));
    k.grid_.setCell(n + 1, 8, N(tl));
    k.grid_.setCell(n + 1, 9, N(th));
    k.grid_.setCell(n + 1, 10, N(ts));
    k.grid_.setCell(n + 1, 11, F1(ts / 5.0));
    k.grid_.setCell(n + 2, 0, S("平均值"));
    k.grid_.setCell(n + 2, 8, F2(double(tl) / n));
    k.grid_.setCell(n + 2, 9, F2(double(th) / n));
    k.grid_.setCell(n + 2, 10, F2(double(ts) / n));
    // The mean gap over all issues: divided once by the issues and once by the five gaps in each.
    k.grid_.setCell(n + 2, 11, F2(double(ts) / n / 5));
    r.hint = S("开奖号码的平均间距应在5左右!");
    r.memo << S("号码间距指两个号码之间的差值!") << S("一组开奖号码中出现间距1，表明该组号码中有自然连号!")
           << S("一组开奖号码中出现间距2，表明该组号码中有奇数/偶数连号!") << S("在投注时，号码的平均间距应该在5左右，同时要多关注连号!");
}

// Prints value, count and share from the given start up to 27, four groups to a line.
void valueTable(QStringList& memo, const std::array<int, 28>& c, int from, int n)
{
    QString line;
    int inLine = 0;
    for (int v = from; v <= 27; ++v) {
        line += N(v) + S("\t") + N(c[static_cast<size_t>(v)]) + S("\t") + F2(double(c[static_cast<size_t>(v)]) / n);
        if (++inLine == 4) {
            memo << line;
            line.clear();
            inLine = 0;
        } else {
            line += S("‖") + S("\t");
        }
    }
    // Writes the unfinished last line. Starting at 3 leaves 25 values, six full lines and one with
    // the 27 alone; starting at 0 gives seven full lines, so an empty one follows.
    memo << line;
}

// One loop for three measures that differ only in how v is computed and in which texts and table
// follow.
void dispersion(int kind, KindRun& k, ChartKindResult& r)
{
    std::array<int, 28> c{};
    k.resetGrid(k.n() + 1, 8, k.widthRule(80, 8));
    QStringList t = KindRun::drawTitles();
    t << (kind == 29 ? S("散度一") : kind == 30 ? S("偏度") : S("散度二"));
    k.titles(t);
    for (int p = 0; p < k.n(); ++p) {
        const Issue d = k.at(p);
        const std::span<const int> reds(d.reds.data(), d.reds.size());
        // CalcSetover also takes the tables and the issue number, because the skew compares an
        // issue with the one before it.
        const int v = kind == 29 ? CalcDispersion1(reds) : kind == 30 ? CalcSetover(k.t_, d.issue, reds) : CalcDispersion2(reds);
        // Kind 43 prints no value table, so nothing is tallied for it. The range test keeps v
        // inside the 28 slots.
        if (kind != 43 && v >= 0 && v <= 27)
            ++c[static_cast<size_t>(v)];
        k.drawRow(p + 1, d);
        k.grid_.setCell(p + 1, 7, v);
        r.series[0].add(p + 1, v, N(d.issue), kRed);
    }
    if (kind == 29) {
        r.hint = S("散度(一)为5、6、7、8、9的号码是最常见的!");
        r.memo << S("散度(一)：33枚红球号码与6枚中奖号码之差(以结果的绝对值为基准)的最小值中的最大一个。")
               << S("散度(一)值越大，说明号码的集中程序越高；散度值(一)越小，说明号码越分散!")
               << S("理论上，双色球的最大散度(一)是27，最小散度(一)是3。") << QString()
               << S("散度\t次数\t比例‖\t散度\t次数\t比例‖\t散度\t次数\t比例‖\t散度\t次数\t比例");
        // Begins at 3, the smallest value the memo text names, while the skew table below begins
        // at 0.
        valueTable(r.memo, c, 3, k.n());
    } else if (kind == 30) {
        r.hint = S("偏度为3、4、5、6、7的号码是最常见的!");
        r.memo << S("偏度：本期6个号码与上期6个号码之差的绝对值(6个)的最小值(6个)中最大的一个。")
               << S("偏度值越大，说明该期号码与上期号码的整体偏离程序越大；")
               << S("偏度值越小，说明该期号码与上期号码的整体偏离程序越小。")
               << S("理论上，双色球的最大偏度是27，最小偏度是0(即两期的开奖号码相同)。") << QString()
               << S("偏度\t次数\t比例‖\t偏度\t次数\t比例‖\t偏度\t次数\t比例‖\t偏度\t次数\t比例");
        valueTable(r.memo, c, 0, k.n());
    } else {
        r.memo << S("散度(二)：单注所有号码与当前号码之差(以结果的绝对值为准)的最小值中的最大的一个。") << QString() << QString();
    }
}

// Compares, for each number, how often it came in a single issue with how often it came in several
// issues running.
void dhr(KindRun& k, ChartKindResult& r)
{
    // R[x][j] counts the finished runs of number x that lasted j issues; slot 5 also takes longer
    // ones, and slot 0 stays unused.
    std::array<std::array<int, 6>, 34> R{};
    std::array<int, 34> run{};
    // Books the current run of x and starts again from 0. Two hits and then a miss raise R[x][2]
    // by one; a miss after a miss books nothing.
    auto close = [&](int x) {
        if (run[static_cast<size_t>(x)] > 0)
            ++R[static_cast<size_t>(x)][static_cast<size_t>(std::min(run[static_cast<size_t>(x)], 5))];
        run[static_cast<size_t>(x)] = 0;
    };
    // One row for each of the 33 numbers under the titles, independent of the length of the range.
    k.resetGrid(34, 7, k.widthRule(80, 7));
    k.grid_.setColumnWidth(0, 40);
    k.titles({S("号码"), S("只出现1期"), S("连续出现2期"), S("连续出现3期"), S("连续出现4期"), S("连续出现5期"), S("DHR")});
    for (int p = 0; p < k.n(); ++p) {
        const Issue d = k.at(p);
        for (int x = 1; x <= 33; ++x) {
            if (std::find(d.reds.begin(), d.reds.end(), x) != d.reds.end())
                ++run[static_cast<size_t>(x)];
            else
                close(x);
        }
    }
    // Runs that reach the last issue have seen no miss yet and would be lost without this. Only
    // their part inside the range counts.
    for (int x = 1; x <= 33; ++x)
        close(x);
    r.series.push_back(extraLine(kBlue));
    long long singles = 0, multiples = 0;
    for (int x = 1; x <= 33; ++x) {
        const auto& rx = R[static_cast<size_t>(x)];
        k.grid_.setCell(x, 0, x);
        for (int j = 1; j <= 5; ++j)
            k.grid_.setCell(x, j, rx[static_cast<size_t>(j)] == 0 ? S("-") : N(rx[static_cast<size_t>(j)]));
        const int m = rx[2] + rx[3] + rx[4] + rx[5];
        singles += rx[1];
        multiples += m;
        // Single runs divided by longer ones: 8 against 2 gives 4.00. Without a longer run the
        // divisor is 1, so the value is the number of single runs.
        const double value = double(rx[1]) / (m == 0 ? 1 : m);
        k.grid_.setCell(x, 6, F2(value));
        r.series[0].add(x, value);
    }
    // The ratio of the totals, not the mean of the 33 ratios, so numbers with many runs weigh
    // more.
    const double mean = double(singles) / (multiples == 0 ? 1 : multiples);
    // The same value at every number draws the mean as a level line across the bars.
    for (int x = 1; x <= 33; ++x)
        r.series[1].add(x, mean, QString(), kBlue);
    r.hint = S("DHR分析必须使用尽可能长的统计周期才有意义!");
    r.memo << S("统计期数：") + N(k.n()) << S("　平均值：") + F2(mean) << S("DHR选号技巧：")
           << S("本期6个开奖号码中，DHR值越小，下期出现的可能性就越高!")
           << S("本期6个开奖号码中，DHR值小于平均值的，都是下期比较可能出现的号码。");
}

} // namespace

const std::array<ChartKindDef, 43>& ChartKindTable() { return kKinds; }

// Uses kind - 1 as the index, so the table must stay sorted by kind without gaps. Other kinds give
// a null pointer, which callers have to test.
const ChartKindDef* ChartKindOf(int kind)
{
    return kind >= 1 && kind <= 43 ? &kKinds[static_cast<size_t>(kind - 1)] : nullptr;
}

// Puts the first and last issue numbers before the chart title. A range that does not fit the
// tables leaves the title as it was.
QString DetailChartTitle(const DrawTables& tables, int first, int last, const QString& chartTitle)
{
    if (first < 0 || last >= tables.drawCount() || first > last)
        return chartTitle;
    return QStringLiteral("第") + N(tables.Balls[static_cast<size_t>(first)][0]) + QStringLiteral("—") +
           N(tables.Balls[static_cast<size_t>(last)][0]) + QStringLiteral("期的") + chartTitle;
}

// The entry point for all kinds. A refused request leaves the grid at size 0 by 0 and returns a
// result without series, so a caller should not count on series[0] being there.
ChartKindResult ComputeChartKind(int kind, const DrawTables& tables, int first, int last, int windowWidth, int gridWidth,
                                 GridModel& grid)
{
    ChartKindResult r;
    // Holds one update batch open for the whole run, early return included, since it is released
    // when the function leaves.
    GridModel::UpdateGuard batch(grid);
    // Kinds 2, 8, 9, 10, 16 and 17 write no grid at all, so the old cells have to go here; the
    // table hides the data page for exactly these.
    grid.clearCells();
    // The row count of BallYL matters because repeats and gaps read the row after a draw, which
    // for the newest draw is the extra last one.
    if (!ChartKindOf(kind) || first < 0 || first > last || last >= tables.drawCount() ||
        static_cast<int>(tables.BallYL.size()) != tables.drawCount() + 1) {
        grid.setSize(0, 0);
        return r;
    }
    // Must come before the dispatch: the functions write to series[0] at once and append their
    // extra lines behind it.
    r.series.push_back(mainSeries(kind));
    KindRun k(tables, first, last, windowWidth, gridWidth, grid);
    switch (kind) {
    case 1: case 11: case 12: case 13: case 14: case 15: sums(kind, k, r); break;
    case 3: case 4: case 5: oddEven(kind, k, r); break;
    case 6: bigSmall(k, r); break;
    case 7: threeZones(k, r); break;
    case 33: endSum(k, r); break;
    case 2: case 8: case 9: case 10: pairs(kind, k, r); break;
    case 16: case 17: spread(k, r); break;
    case 18: repeats(k, r); break;
    case 32: slants(k, r); break;
    case 42: constants(k, r); break;
    case 19: tails(k, r); break;
    case 20: case 27: case 34: case 35: case 36: case 37: case 38: case 39: case 40: case 41: remainders(kind, k, r); break;
    case 21: case 22: primes(kind, k, r); break;
    case 23: case 24: gaps(kind, k, r); break;
    case 25: case 26: acValues(kind, k, r); break;
    case 28: spacing(k, r); break;
    case 29: case 30: case 43: dispersion(kind, k, r); break;
    case 31: dhr(k, r); break;
    default: break;
    }
    return r;
}

// Works on an existing grid without touching its cells, so the widths can be set again without a
// new computation.
void SetRemainderColumnWidths(int kind, int gridWidth, GridModel& grid)
{
    const int d = divisorOf(kind);
    // Leaves the grid alone when the kind has no divisor or the columns belong to a different
    // chart.
    if (d == 0 || grid.colCount() != 2 * d + 1)
        return;
    // Keeps 100 pixels aside, shares out the rest and takes off the 20 of the count column: 940
    // with divisor 6 gives 140 - 20 = 120. For 700 and divisor 11 the result would be 35, so the
    // minimum of 50 applies.
    const int w = std::max(50, rounded(double(gridWidth - 100) / d - 20));
    GridModel::UpdateGuard batch(grid);
    for (int v = 0; v < d; ++v) {
        grid.setColumnWidth(2 * v + 1, w);
        grid.setColumnWidth(2 * v + 2, 20);
    }
}

// Turns a tag into a range: 0 for all draws, 1000 for a whole year, another positive number for
// that many draws. start and end are also inputs, since end anchors the last two cases; without
// draws both stay unchanged.
void DetailRangeFromTag(const DrawTables& tables, int tag, int& start, int& end)
{
    const int count = tables.drawCount();
    if (count == 0)
        return;
    // An end outside the draws is moved to the newest one before any tag uses it.
    if (end < 0 || end >= count)
        end = count - 1;
    if (tag == 0) {
        start = 0;
        end = count - 1;
    } else if (tag == 1000) {
        // Issue numbers are the year times 1000 plus a running number, so 2008045 / 1000 is 2008
        // and that year starts at 2008001.
        const int year = tables.Balls[static_cast<size_t>(end)][0] / 1000;
        const int firstOfYear = tables.indexOfIssue(year * 1000 + 1);
        // When the first issue of the year is not in the tables, the range starts at the oldest
        // draw.
        start = firstOfYear >= 0 ? firstOfYear : 0;
        const int next = tables.indexOfIssue((year + 1) * 1000 + 1);
        // Ends just before the first issue of the next year, or at the newest draw if that year
        // has not begun in the tables. end can therefore move forward from where it was.
        end = next >= 0 ? next - 1 : count - 1;
    } else if (tag > 0) {
        // Counts back from end and includes it: end 99 with tag 15 gives 85 to 99. A tag larger
        // than the draws available stops at 0, and a negative tag leaves start alone.
        start = std::max(0, end - tag + 1);
    }
}
