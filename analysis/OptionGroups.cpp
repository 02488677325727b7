// The groups driven by the user's input (sheet 高级 and 码组分析): the frequency map over the
// last N draws, the number group, the imported data column, the expression and the two
// scheme groups.
#include "analysis/GroupKit.h"
#include "draws/Metrics.h"
#include "platform/ExParser.h"

#include <algorithm>
#include <cmath>

using namespace kit;


// ---- 频次分布图 -----------------------------------------------------------------------
GroupSpec FrequencyGroup(const DrawTables& t, const AnalysisOptions& o)
{
    // The group is 36 columns wide: the 33 ranking places at c … c + 32, then the three band
    // counts at c + 33 … c + 35. fill() addresses cells by these offsets, so the order of the
    // push_backs here must match it.
    const QString p = QStringLiteral("统计数据|红球分析|频次分析|");
    GroupSpec s;
    s.key = p + QStringLiteral("频次分布图|1");
    for (int i = 1; i <= 33; ++i) {
        ColumnSpec cs = col(p + "频次分布图|" + QString::number(i), 20, ColorRule::Fixed);
        // The middle band is places 12 … 22. The same cuts at 11 and 22 decide in fill() which of
        // the three counts a hit goes to, so the two must be changed together.
        cs.color = (i >= 12 && i <= 22) ? tcolor(0xD3FAE7) : tcolor(0xF4DCA8);
        cs.fontColor = tcolor(0x808080);
        s.columns.push_back(cs);
    }
    // 高频: odd $F9EBCE / even $B0F4C8; 中频: parity; 低频: even $F9EBCE / odd $F4DCA8. Their
    // indexes are fixed relative to the first column, so the colours are set in fill().
    s.columns.push_back(col(p + "高频", 20));
    s.columns.push_back(col(p + "中频", 20));
    s.columns.push_back(col(p + "低频", 20));
    s.recomputeWhenFound = true;
    s.appendText = QStringLiteral("正在创建频次分析所需的新列...");
    s.appendedText = QStringLiteral("创建频次分析所需的新列...完成...开始频次分析...");
    s.workingText = QStringLiteral("频次分布分析中...");
    s.doneText = QStringLiteral("频次分析完成");
    const int N = std::max(0, o.frqIssues);
    // N is copied into the closure while the draw tables are held by reference, so the tables must
    // outlive the spec; a negative period has already become 0.
    s.fill = [&t, N](GridModel& g, int c) -> QString {
        const int hi = c + 33;
        // Set before the test for rows, so the count columns get their colours in a grid without
        // draws too.
        g.setColumnColor(hi, hi % 2 != 0 ? tcolor(0xF9EBCE) : tcolor(0xB0F4C8));
        g.setColumnColor(hi + 1, ColumnGroups::parityColor(hi + 1));
        g.setColumnColor(hi + 2, (hi + 2) % 2 == 0 ? tcolor(0xF9EBCE) : tcolor(0xF4DCA8));
        const int n = DetailDataRows(g);
        if (n <= 0)
            return {};
        static const QColor yellow = tcolor(0x00FFFF);
        std::array<double, 3> tot{};
        for (int r = 1; r <= n; ++r) {
            // Indexed by the number itself, with index 0 unused, so testing each of the 33 ranked
            // numbers is one lookup instead of a search through the row's reds.
            std::array<bool, 34> drawn{};   // the row's reds
            for (int x : rowReds(g, r))
                if (x >= 1 && x <= 33)
                    drawn[size_t(x)] = true;
            // The ranking is made anew for each row from that row's own issue. order[i] is the
            // number standing at place i, counted from 1.
            const RedOrder order = RankByFrequency(t, rowIssue(g, r), N);
            std::array<int, 3> hits{};
            for (int i = 1; i <= 33; ++i) {
                const int e = order[size_t(i)];
                g.setCell(r, c + i - 1, e);
                // The range test must come first, since e is used as an index into drawn.
                if (e >= 1 && e <= 33 && drawn[size_t(e)]) {
                    g.setCellStyle(r, c + i - 1, markRed(), yellow, true);
                    // The band comes from the place, not from the number: red 5 found at place 14
                    // raises hits[1], the middle count.
                    ++hits[size_t(i <= 11 ? 0 : (i <= 22 ? 1 : 2))];
                } else {
                    // The fill may run again over cells it marked before, so a place that is no
                    // hit must lose its old mark explicitly.
                    g.clearCellStyle(r, c + i - 1);
                }
            }
            for (int k = 0; k < 3; ++k) {
                g.setCell(r, hi + k, hits[size_t(k)]);
                tot[size_t(k)] += hits[size_t(k)];
            }
        }
        // Below the draws the 33 places hold no averages but the ranking for the issue that
        // follows the last row. No reds are compared with it, so its cells carry no marks.
        const RedOrder order = RankByFrequency(t, nextIssue(g, t, n), N);
        for (int i = 1; i <= 33; ++i) {
            g.setCell(n + 1, c + i - 1, order[size_t(i)]);
            g.clearCellStyle(n + 1, c + i - 1);
        }
        // Only the three count columns are averaged, each over the n draw rows.
        for (int k = 0; k < 3; ++k)
            g.setCell(n + 1, hi + k, mean(tot[size_t(k)], n));
        return {};
    };
    return s;
}

// ---- 码组分析 ---------------------------------------------------------------------------
namespace {
struct ListHit {
    int count = 0;
    int sum = 0;
    TextBuilder texts;   // the hits as the row's cells show them, joined by blanks
};
// cellTexts: the row's six red cells (trimmed), or null when no texts are wanted.
ListHit hitTest(const Reds& v, const std::array<bool, 34>& group, const std::array<bool, 34>& ignore,
                const std::array<QStringView, 6>* cellTexts)
{
    // A single ignored number voids the whole draw: the result is returned with count 0, sum 0 and
    // no text. With the group 3, 8 and 20 ignored, the reds 3 8 11 20 25 30 give 0 hits, not 2
    // hits with the sum 11.
    ListHit h;
    for (int x : v)
        if (x >= 1 && x <= 33 && ignore[size_t(x)])
            return h;
    // Walks by position, not by value, because the cell texts are matched to the reds by their
    // index.
    for (int i = 0; i < 6; ++i) {
        const int x = v[size_t(i)];
        if (x >= 1 && x <= 33 && group[size_t(x)]) {
            if (cellTexts) {
                // count is raised only after the text is added, so here it still tells whether an
                // earlier hit needs a blank behind it.
                if (h.count > 0)
                    h.texts << QLatin1Char(' ');
                h.texts << (*cellTexts)[size_t(i)];
            }
            ++h.count;
            h.sum += x;
        }
    }
    return h;
}
std::array<bool, 34> numberSet(const QString& text, bool* any = nullptr)
{
    // Flags instead of a list: a number typed twice counts once, and hitTest can look up a red
    // directly. The optional result reports whether the parse found numbers.
    std::array<bool, 34> set{};
    const MyStrToInt parsed = StrToNumbers(text, 1, 33);
    for (int x : parsed.Numbers)
        set[size_t(x)] = true;
    if (any)
        *any = parsed.Count > 0;
    return set;
}
}  // namespace

GroupSpec NumberListGroup(const DrawTables& t, const AnalysisOptions& o)
{
    const QString p = QStringLiteral("统计数据|自定号码组分析|");
    GroupSpec s;
    s.key = p + QStringLiteral("中出号码");
    // The offsets fill() relies on: c the hit numbers, c + 1 … c + 4 count and sum with their
    // amplitudes, c + 5 … c + 11 the running gaps for 0 … 6 hits, c + 12 and c + 13 the omission
    // and its amplitude.
    s.columns = {col(p + "中出号码", 100), col(p + "出号数|个数", 30), col(p + "出号数|振幅", 30),
                 col(p + "出号和|值", 35), col(p + "出号和|振幅", 35)};
    for (int k = 0; k <= 6; ++k)
        s.columns.push_back(col(p + "个数分布|" + QString::number(k), 30, ColorRule::Slot));
    s.columns.push_back(col(p + "个数分布|遗漏|值", 30));
    s.columns.push_back(col(p + "个数分布|遗漏|振幅", 30));
    s.recomputeWhenFound = true;
    // "初始化表头..." is said for a group just appended, not for one found again.
    s.headerText = QString();
    s.appendText = QStringLiteral("初始化表头...");
    s.workingText = QStringLiteral("码组分析中...");
    s.doneText = QStringLiteral("自定号码组合分析完成");
    // Copied out of the options because fill() runs later and must not depend on the caller's
    // object still existing.
    const QString list = o.list, ignoreText = o.listIgnore;
    s.fill = [&t, list, ignoreText](GridModel& g, int c) -> QString {
        const std::array<bool, 34> group = numberSet(list);
        const std::array<bool, 34> ignore = numberSet(ignoreText);
        const int n = DetailDataRows(g);
        if (n <= 0)
            return {};
        // gap[k] is the number of draws since one last had exactly k hits. Since hitTest looks at
        // six reds, the count is 0 … 6 and fits the seven entries.
        std::array<int, 7> gap{};
        int prevH = 0, prevS = 0, prevO = 0;
        // The draws before the first row are run through first, without writing cells, so that row
        // 1 continues the gaps and has a predecessor for its amplitudes. If the first row is draw
        // 0 or has no draw, everything starts from 0.
        const int d = std::max(0, DetailRowDraw(g, t, 1));
        for (int j = 0; j < d; ++j) {
            const ListHit h = hitTest(drawReds(t, j), group, ignore, nullptr);
            prevH = h.count;
            prevS = h.sum;
            // The gap must be read before it is reset. If gap[2] is 4 and this draw has 2 hits,
            // its omission is 4; then all seven entries rise by one and gap[2] returns to 0.
            prevO = gap[size_t(h.count)];
            for (int& x : gap)
                ++x;
            gap[size_t(h.count)] = 0;
        }
        std::array<double, 6> tot{};
        for (int r = 1; r <= n; ++r) {
            std::array<QStringView, 6> cells;
            // The hits are shown in the form the grid's own red cells have, while the counting
            // below uses the parsed reds.
            for (int i = 1; i <= 6; ++i)
                cells[size_t(i - 1)] = g.cellView(r, i).trimmed();
            const ListHit h = hitTest(rowReds(g, r), group, ignore, &cells);
            const int om = gap[size_t(h.count)];
            // The order matters: the first four values go to c + 1 … c + 4 and the last two to c +
            // 12 and c + 13. After a row with 1 hit and sum 8, a row with 3 hits and sum 30 and
            // omission 5 against 2 gives 3, 2, 30, 22, 5, 3.
            const int vals[] = {h.count, std::abs(h.count - prevH), h.sum, std::abs(h.sum - prevS), om, std::abs(om - prevO)};
            g.setCell(r, c, h.texts.view());
            for (int k = 0; k < 4; ++k)
                g.setCell(r, c + 1 + k, vals[k]);
            g.setCell(r, c + 12, vals[4]);
            g.setCell(r, c + 13, vals[5]);
            for (int k = 0; k < 6; ++k)
                tot[size_t(k)] += vals[k];
            // Replaced only after vals is worked out, since the amplitudes compare with the row
            // above.
            prevH = h.count;
            prevS = h.sum;
            prevO = om;
            for (int& x : gap)
                ++x;
            gap[size_t(h.count)] = 0;
            // These columns show the gaps after this draw, so the column of the row's own count
            // reads 0 and is the one marked; the omission it ended is kept in c + 12.
            for (int k = 0; k <= 6; ++k) {
                g.setCell(r, c + 5 + k, gap[size_t(k)]);
                if (k == h.count)
                    g.setCellBackground(r, c + 5 + k, markRed());
                else
                    g.clearCellStyle(r, c + 5 + k);
            }
        }
        // The averages row leaves out the hit texts and the seven gap columns.
        const int a = n + 1;
        for (int k = 0; k < 4; ++k)
            g.setCell(a, c + 1 + k, mean(tot[size_t(k)], n));
        g.setCell(a, c + 12, mean(tot[4], n));
        g.setCell(a, c + 13, mean(tot[5], n));
        return {};
    };
    return s;
}

bool NumberListHasNumbers(const QString& text)
{
    // Uses the same parse as the group's fill, so a caller's check and the analysis agree on what
    // counts as a number.
    bool any = false;
    numberSet(text, &any);
    return any;
}

// ---- 任意导入数据 -----------------------------------------------------------------------
GroupSpec ImportedGroup(const AnalysisOptions& o)
{
    GroupSpec s;
    s.key = QStringLiteral("统计数据|红球分析|导入的数据");
    s.searchFrom = 1;
    s.columns = {col(s.key, 100)};
    s.recomputeWhenFound = true;
    s.workingText = QStringLiteral("从文件载入数据...");
    s.doneText = QStringLiteral("完成");
    const QStringList given = o.importedLines;
    const bool loaded = o.importedLoaded;
    // The source is only called inside fill(), so its lines are fetched when the group is filled,
    // not when the spec is made. It takes precedence over lines already given in the options.
    const auto source = o.importSource;
    s.fill = [given, loaded, source](GridModel& g, int c) -> QString {
        std::optional<QStringList> read;
        if (source)
            read = source();
        else if (loaded)
            read = given;
        // Nothing read is different from an empty list: here the column keeps what it holds, while
        // an empty list that was read goes on and blanks every draw row.
        if (!read)
            return {};
        const QStringList& lines = *read;
        const int n = DetailDataRows(g);
        // Lines are matched from the end, so the last line belongs to the newest row. With 5 rows
        // and 3 lines, rows 3 … 5 are filled and rows 1 and 2 blanked; with 7 lines the first two
        // are not used.
        int li = static_cast<int>(lines.size()) - 1;
        for (int r = n; r >= 1; --r, --li)
            g.setCell(r, c, li >= 0 ? lines[li] : QString());
        return {};
    };
    return s;
}

// ---- 表达式分析 ---------------------------------------------------------------------------
namespace {
// A formula cut once into its plain text and its tokens, so that each draw's text is put
// together without searching the formula again. The text is the one the replacements give in
// their order (<T>, ① … ⑥, ○, % → " mod ", ⑴ … ⑹, ★, then <AC>): no value put in holds a
// token, so the tokens found in one pass from the left are the ones the replacements meet.
class Formula {
public:
    explicit Formula(const QString& formula)
    {
        static const QString circled = QStringLiteral("①②③④⑤⑥");
        static const QString paren = QStringLiteral("⑴⑵⑶⑷⑸⑹");
        QString plain;
        // Closes the plain text gathered so far before adding the token, which keeps the parts in
        // formula order. Empty text is not stored, so adjacent tokens make no blank parts between
        // them.
        auto token = [&](int kind) {
            if (!plain.isEmpty())
                parts_.push_back({Plain, plain});
            plain.clear();
            parts_.push_back({kind, QString()});
        };
        // The loop has no step of its own: each branch moves i by the length of what it consumed,
        // 3, 4 or 1. mid() returns a shorter string near the end, so the comparisons need no
        // length check.
        for (int i = 0; i < formula.size();) {
            const QChar ch = formula[i];
            if (formula.mid(i, 3) == QLatin1String("<T>")) {
                token(Issue);
                i += 3;
                continue;
            }
            if (formula.mid(i, 4) == QLatin1String("<AC>")) {
                token(Ac);
                i += 4;
                continue;
            }
            // The position in the string gives the offset from the first kind: ③ is at index 2,
            // becomes Red1 + 2 and later reads reds[2].
            if (const int k = int(circled.indexOf(ch)); k >= 0)
                token(Red1 + k);
            else if (const int k2 = int(paren.indexOf(ch)); k2 >= 0)
                token(Omission1 + k2);
            else if (ch == QChar(0x25CB))   // ○
                token(Blue);
            else if (ch == QChar(0x2605))   // ★
                token(BlueOmission);
            else if (ch == QLatin1Char('%'))
                token(Mod);
            else
                plain += ch;
            ++i;
        }
        if (!plain.isEmpty())
            parts_.push_back({Plain, plain});
    }

    // The text for one draw (its issue, reds and blue, the omissions of state row `step`),
    // without the blanks at either end: as the cell shows it and the evaluator reads it.
    QString text(int issue, const Reds& reds, int blue, const DrawTables& t, int step) const
    {
        TextBuilder s;
        // The blanks keep a value from joining digits beside it: "2①" with the red 3 becomes "2
        // 3", not 23.
        auto val = [&s](long long v) { s << QLatin1Char(' ') << num(v) << QLatin1Char(' '); };
        for (const Part& p : parts_) {
            if (p.kind == Plain)
                s << p.text;
            else if (p.kind == Issue)
                val(issue);
            else if (p.kind >= Red1 && p.kind < Red1 + 6)
                val(reds[size_t(p.kind - Red1)]);
            else if (p.kind == Blue)
                val(blue);
            else if (p.kind == Mod)
                s << QStringView(u" mod ");
            else if (p.kind >= Omission1 && p.kind < Omission1 + 6) {
                // The omission marks first look up the number drawn at that position and then its
                // omission. Reds use columns 1 … 33 of the state row and blues 66 + blue, so blue
                // 5 reads column 71; a number out of range gives 0.
                const int x = reds[size_t(p.kind - Omission1)];
                val(x >= 1 && x <= 33 ? yl(t, step, x) : 0);
            } else if (p.kind == BlueOmission)
                val(blue >= 1 && blue <= 16 ? yl(t, step, 66 + blue) : 0);
            else if (p.kind == Ac)
                val(CalcAC(std::span<const int>(reds.data(), reds.size())));
        }
        const QString trimmed = s.trimmed();
        return trimmed.isNull() ? QStringLiteral("") : trimmed;   // an empty text, not none
    }

private:
    // Red1 and Omission1 each reserve six consecutive values, for Red1 + k and Omission1 + k with
    // k from 0 to 5. That is why Blue and BlueOmission are set explicitly and Part keeps a plain
    // int; a new kind must not fall inside those ranges.
    enum Kind { Plain, Issue, Red1, Blue = Red1 + 6, Mod, Omission1, BlueOmission = Omission1 + 6, Ac };
    struct Part {
        int kind;
        QString text;
    };
    std::vector<Part> parts_;
};
}  // namespace

// A value cut to at most two decimals after its first "." ("Error!" unchanged).
QString CutTwoDecimals(const QString& value)
{
    // Cuts and does not round: "12.3456" has its point at index 2, so five characters stay,
    // "12.34". left() accepts a length beyond the end, so "3.5" comes back whole.
    const int dot = value.indexOf(QLatin1Char('.'));
    return dot >= 0 ? value.left(dot + 3) : value.trimmed();
}

GroupSpec ExpressionGroup(const DrawTables& t, const AnalysisOptions& o)
{
    const QString prefix = QStringLiteral("统计数据|红球分析|表达式分析|");
    const QString p = prefix + o.expressionName + QLatin1Char('|');
    GroupSpec s;
    // The key stops before the expression's name, while the column titles include it. The columns
    // are thus not tied to one expression, and fill() begins by giving them the current titles.
    s.key = prefix;
    s.byPart = true;
    s.columns = {col(p + "变量替换后", 150), col(p + "值", 40), col(p + "振幅", 40)};
    s.recomputeWhenFound = true;
    s.renewText = QStringLiteral("正在更新表达式分析所需要的新列……");
    s.appendText = QStringLiteral("正在创建表达式分析所需要的新列……");
    s.workingText = QStringLiteral("『") + o.expressionName + QStringLiteral("』分析中……");
    s.doneText = QStringLiteral("分析完成！");
    // The formula is taken apart once here and the parts are copied into the closure, so each row
    // only has to put its values in.
    const Formula formula(o.expressionFormula);
    const std::vector<ColumnSpec> cols = s.columns;
    s.fill = [&t, formula, cols](GridModel& g, int c) -> QString {
        retitle(g, c, cols);
        const int n = DetailDataRows(g);
        if (n <= 0)
            return {};
        // The sums and the amplitude are worked out as the evaluator works out the texts
        // "S+(V)", "ABS((V)-(P))" and "(S)/(n+1-1)" of the values' texts (ExValue).
        ExValue sumV = ExValue::of(0), sumA = ExValue::of(0), prev = ExValue::of(0);
        // The draw before the first row supplies the value for row 1's amplitude. Without an
        // earlier draw prev stays 0, so row 1 shows the absolute value itself.
        const int d = DetailRowDraw(g, t, 1);
        if (d > 0)
            prev = ExValue::evaluate(formula.text(t.Balls[size_t(d - 1)][0], drawReds(t, d - 1), drawBlue(t, d - 1), t, d - 1));
        for (int r = 1; r <= n; ++r) {
            // The issue and the numbers come from the grid row; h is needed for the omissions,
            // which are read from the draw tables.
            const int h = DetailRowDraw(g, t, r);
            const QString text = formula.text(rowIssue(g, r), rowReds(g, r), rowBlue(g, r), t, h);
            g.setCell(r, c, text);
            const ExValue value = ExValue::evaluate(text);
            // A value that failed is left out of the sum, but its row still counts in the divisor:
            // 4, a failure and 8 over three rows average 12 / 3 = 4.
            if (value.ok && sumV.ok)
                sumV = ExValue::of(sumV.value + value.value);
            g.setCell(r, c + 1, CutTwoDecimals(value.text()));
            // Both values must have been worked out. As prev also takes over a failed value, one
            // failure leaves two rows without an amplitude, its own and the next.
            const ExValue amp = value.ok && prev.ok ? ExValue::of(std::fabs(value.value - prev.value)) : ExValue();
            g.setCell(r, c + 2, CutTwoDecimals(amp.text()));
            if (amp.ok && sumA.ok)
                sumA = ExValue::of(sumA.value + amp.value);
            prev = value;
        }
        g.setCell(n + 1, c, QString());
        const double rows = double(n + 1) - 1;
        g.setCell(n + 1, c + 1, CutTwoDecimals((sumV.ok ? ExValue::of(sumV.value / rows) : ExValue()).text()));
        g.setCell(n + 1, c + 2, CutTwoDecimals((sumA.ok ? ExValue::of(sumA.value / rows) : ExValue()).text()));
        return {};
    };
    return s;
}

// ---- 自定义分析 ---------------------------------------------------------------------------
GroupSpec ZoneSchemeGroup(const AnalysisOptions& o)
{
    const ZoneSchemeData z = o.zone;
    const QString q = QStringLiteral("统计数据|红球分析|自定义分析|") + z.name + QLatin1Char('|');
    GroupSpec s;
    s.key = QStringLiteral("统计数据|红球分析|自定义分析|");
    s.byPart = true;
    // All ten areas get their pair of columns whatever the scheme uses, so the group is always 21
    // columns wide and another scheme fits the same ones; fill() hides the pairs not in use.
    for (int k = 1; k <= 10; ++k) {
        s.columns.push_back(col(q + z.areaName[size_t(k)] + "|开出号码", 80));
        s.columns.push_back(col(q + z.areaName[size_t(k)] + "|数", 20));
    }
    s.columns.push_back(col(q + "总数", 25));
    s.recomputeWhenFound = true;
    s.renewText = QStringLiteral("正在更新自定义分析所需要的新列……");
    s.appendText = QStringLiteral("正在创建自定义分析所需要的新列……");
    s.workingText = QStringLiteral("『") + z.name + QStringLiteral("』分析中...");
    s.doneText = QStringLiteral("分析完成！");
    const std::vector<ColumnSpec> cols = s.columns;
    s.fill = [z, cols](GridModel& g, int c) -> QString {
        // Keeps the count within the ten area slots: 12 is treated as 10, and a negative count as
        // no areas.
        const int areas = std::clamp(z.areaCount, 0, 10);
        retitle(g, c, cols);
        // Two columns belong to each area, so with 3 areas c … c + 5 are shown and c + 6 … c + 19
        // hidden. The total at c + 20 is outside the loop.
        for (int k = 0; k < 20; ++k)
            g.setColumnVisible(c + k, k / 2 < areas);
        // Parsed once before the rows; index 0 is unused, so that lists and areas share the
        // numbering from 1.
        std::array<std::vector<int>, 11> lists;
        for (int k = 1; k <= 10; ++k)
            lists[size_t(k)] = StrToNumbers(z.areaNos[size_t(k)], 33, 1).Numbers;
        const int n = DetailDataRows(g);
        if (n <= 0)
            return {};
        std::array<double, 11> tot{};
        double grand = 0;
        for (int r = 1; r <= n; ++r) {
            const Reds v = rowReds(g, r);
            int rowTotal = 0;
            for (int k = 1; k <= 10; ++k) {
                const int zc = c + 2 * (k - 1);
                // Unused areas are blanked as well as hidden, so that no results of a scheme with
                // more areas remain in them.
                if (k > areas) {
                    g.setCell(r, zc, QString());
                    g.setCell(r, zc + 1, QString());
                    continue;
                }
                const std::vector<int>& list = lists[size_t(k)];
                TextBuilder text;
                int hits = 0;
                // The text follows the order of the row's reds, not of the area's list. Areas are
                // tested independently: a red listed in two of them counts in both and twice in
                // the row total, which can therefore exceed 6.
                for (int x : v)
                    if (std::find(list.begin(), list.end(), x) != list.end()) {
                        if (hits++ > 0)
                            text << QLatin1Char(' ');
                        text << two(x);
                    }
                g.setCell(r, zc, text.view());
                g.setCell(r, zc + 1, hits);
                tot[size_t(k)] += hits;
                rowTotal += hits;
            }
            g.setCell(r, c + 20, rowTotal);
            grand += rowTotal;
        }
        // Averages go to the count columns only; an unused area gets an empty cell instead of 0.
        for (int k = 1; k <= 10; ++k)
            g.setCell(n + 1, c + 2 * (k - 1) + 1, k <= areas ? mean(tot[size_t(k)], n) : QString());
        g.setCell(n + 1, c + 20, mean(grand, n));
        return {};
    };
    return s;
}

// ---- 行列图分析 ---------------------------------------------------------------------------
GroupSpec MatrixSchemeGroup(const AnalysisOptions& o)
{
    const MatrixSchemeData m = o.matrix;
    const QString fixed = QStringLiteral("统计数据|红球分析|自定义行列图(矩阵)分析|");
    const QString p = fixed + m.name;
    GroupSpec s;
    s.key = fixed;
    s.byPart = true;
    // The 46 columns, counted from 1: 1 … 6 the places, 7 the row pattern, 8 the rows hit, 9 … 25
    // the rows, 26 the empty rows, then 27, 28, 29 … 45 and 46 the same for the matrix columns.
    // The arithmetic in fill() rests on this layout.
    for (int i = 1; i <= 6; ++i)
        s.columns.push_back(col(p + "|开出位置(行，列)|红" + QString::number(i), 30));
    s.columns.push_back(col(p + "|行分析|命中行|模式", 60));
    s.columns.push_back(col(p + "|行分析|命中行|数", 20));
    for (int k = 1; k <= 17; ++k)
        s.columns.push_back(col(p + "|行分析|行|" + QString::number(k), 20));
    s.columns.push_back(col(p + "|行分析|空行数", 20));
    s.columns.push_back(col(p + "|列分析|命中列|模式", 60));
    s.columns.push_back(col(p + "|列分析|命中列|数", 20));
    for (int k = 1; k <= 17; ++k)
        s.columns.push_back(col(p + "|列分析|列|" + QString::number(k), 20));
    s.columns.push_back(col(p + "|列分析|空列数", 20));
    s.recomputeWhenFound = true;
    s.renewText = QStringLiteral("正在更新『") + m.name + QStringLiteral("』所需要的列……列较多，请等待");
    s.appendText = QStringLiteral("正在创建『") + m.name + QStringLiteral("』分析所需要的新列……列较多，请等待");
    s.workingText = QStringLiteral("『") + m.name + QStringLiteral("』分析中……");
    s.doneText = QStringLiteral("分析完成！");
    const std::vector<ColumnSpec> cols = s.columns;
    s.fill = [m, cols](GridModel& g, int c) -> QString {
        // Group column k (1-based) is at c + k - 1.
        retitle(g, c, cols);
        if (m.rowCount < 2 || m.rowCount > 17 || m.colCount < 2 || m.colCount > 17) {
            // A scheme sized outside 2…17 (a hand-edited file) is not analysed: the group's
            // cells are emptied and hidden, and the status says why.
            const int n = DetailDataRows(g);
            for (int k = 0; k < 46; ++k) {
                for (int r = 1; r <= n + 1; ++r)
                    g.setCell(r, c + k, QString());
                g.setColumnVisible(c + k, false);
            }
            return QStringLiteral("方案：〖") + m.name + QStringLiteral("〗的行列数定义可能不正确，请检查。");
        }
        // Also brings back columns hidden by an earlier scheme. With 5 rows and 7 columns, 1 … 13
        // stay visible (rows 1 … 5 are 9 … 13), then 26 … 35 (columns 1 … 7 are 29 … 35) and 46.
        for (int k = 1; k <= 46; ++k)
            g.setColumnVisible(c + k - 1, k <= m.rowCount + 8 || (k >= 26 && k <= m.colCount + 28) || k == 46);
        const int n = DetailDataRows(g);
        if (n <= 0)
            return {};
        // The places "row，column" of a matrix of up to 17 x 17, made once.
        static const std::array<std::array<QString, 18>, 18> places = [] {
            std::array<std::array<QString, 18>, 18> p;
            for (int R = 0; R < 18; ++R)
                for (int C = 0; C < 18; ++C)
                    p[size_t(R)][size_t(C)] = QString::number(R) + QStringLiteral("，") + QString::number(C);
            return p;
        }();
        // Indexed by the group column counted from 1, so tot[k] belongs to the cell at c + k - 1.
        std::array<double, 47> tot{};
        for (int r = 1; r <= n; ++r) {
            std::array<int, 18> rows{}, colsHit{};
            TextBuilder rowPattern, colPattern;
            const Reds v = rowReds(g, r);
            for (int i = 0; i < 6; ++i) {
                const int x = v[size_t(i)];
                // A red outside 1 … 33 has no entry in the scheme and gets the place 0，0, which is
                // shown but enters no count.
                const int R = (x >= 1 && x <= 33) ? m.row[size_t(x)] : 0;
                const int C = (x >= 1 && x <= 33) ? m.col[size_t(x)] : 0;
                g.setCell(r, c + i, R >= 0 && R < 18 && C >= 0 && C < 18 ? places[size_t(R)][size_t(C)]
                                                                         : QString::number(R) + QStringLiteral("，") + QString::number(C));
                if (i > 0) {
                    rowPattern << QLatin1Char(' ');
                    colPattern << QLatin1Char(' ');
                }
                rowPattern << num(R);
                colPattern << num(C);
                // A place outside the matrix (a hand-edited scheme) is shown but not counted.
                if (R >= 1 && R <= 17)
                    ++rows[size_t(R)];
                if (C >= 1 && C <= 17)
                    ++colsHit[size_t(C)];
            }
            int distinctRows = 0, distinctCols = 0, emptyRows = 0, emptyCols = 0;
            // All 17 slots are written, but only those within the scheme's size can count as
            // empty. In a scheme of 6 rows, reds in rows 1 1 2 4 4 6 give 4 rows hit and 2 empty,
            // rows 3 and 5.
            for (int k = 1; k <= 17; ++k) {
                distinctRows += rows[size_t(k)] > 0 ? 1 : 0;
                distinctCols += colsHit[size_t(k)] > 0 ? 1 : 0;
                if (k <= m.rowCount && rows[size_t(k)] == 0)
                    ++emptyRows;
                if (k <= m.colCount && colsHit[size_t(k)] == 0)
                    ++emptyCols;
                // The cell offset is one less than the index of tot: k = 1 is written at c + 8,
                // which is group column 9 and so adds to tot[9].
                g.setCell(r, c + 7 + k, rows[size_t(k)]);
                g.setCell(r, c + 27 + k, colsHit[size_t(k)]);
                tot[size_t(8 + k)] += rows[size_t(k)];
                tot[size_t(28 + k)] += colsHit[size_t(k)];
            }
            g.setCell(r, c + 6, rowPattern.view());
            g.setCell(r, c + 7, distinctRows);
            g.setCell(r, c + 25, emptyRows);
            g.setCell(r, c + 26, colPattern.view());
            g.setCell(r, c + 27, distinctCols);
            g.setCell(r, c + 45, emptyCols);
            tot[8] += distinctRows;
            tot[26] += emptyRows;
            tot[28] += distinctCols;
            tot[46] += emptyCols;
        }
        // The single figures are averaged here and the 17 + 17 slots below; the places and the two
        // patterns are texts and have no average.
        for (int k : {8, 26, 28, 46})
            g.setCell(n + 1, c + k - 1, mean(tot[size_t(k)], n));
        for (int k = 1; k <= 17; ++k) {
            g.setCell(n + 1, c + 7 + k, mean(tot[size_t(8 + k)], n));
            g.setCell(n + 1, c + 27 + k, mean(tot[size_t(28 + k)], n));
        }
        return {};
    };
    return s;
}
