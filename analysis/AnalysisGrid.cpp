/*
 * Turns a range of draws into a grid of numbers with averages and describes the column groups that
 * can be hung to its right. BuildDetailGrid lays down the eight base columns and wipes what stood
 * before, so it has to run before groups are shown. A group then goes through MakeGroupSpec, which
 * picks the builder for its id, and the resulting spec is handed to ColumnGroups, which does the
 * showing or hiding. The group fills find their rows and draws again through DetailDataRows and
 * DetailRowDraw, which rely on the layout made here: a title row, the data rows, one average row.
 * The two hint functions stand apart and produce text for numbers split into classes.
 */
#include "analysis/AnalysisGrid.h"

#include "analysis/GroupKit.h"
#include "draws/Metrics.h"
#include "platform/NumFormat.h"

#include <algorithm>

// Leaves the grid with n + 2 rows and eight columns. An empty draw table is accepted and gives n =
// 0, so the average row then follows the title row directly.
void BuildDetailGrid(GridModel& grid, const DrawTables& tables, int a, int b)
{
    GridModel::UpdateGuard guard(grid);
    grid.reset();
    grid.setTitleRow(true);
    grid.setFixedRows(1);
    grid.setFixedCols(0);
    grid.setSize(2, 8);
    static const char* const redTitle = "开奖号码|红|";
    grid.setColumnTitle(0, QStringLiteral("开奖号码|期 号"));
    grid.setColumnWidth(0, 55);
    grid.setColumnColor(0, GridColors::btnFace());
    // Columns 1 to 6 are the reds, so the loop index serves both as column number and as the
    // figure in the title; odd and even columns get alternating shades.
    for (int k = 1; k <= 6; ++k) {
        grid.setColumnTitle(k, QString::fromUtf8(redTitle) + QString::number(k));
        grid.setColumnWidth(k, 25);
        grid.setColumnColor(k, (k % 2 != 0) ? tcolor(0xF2D9FF) : tcolor(0xF4EEFF));
    }
    grid.setColumnTitle(7, QStringLiteral("开奖号码|蓝球"));
    grid.setColumnWidth(7, 25);
    grid.setColumnColor(7, tcolor(0xFFE8D0));
    for (int c = 0; c < 8; ++c)
        grid.setColumnAlignment(c, Qt::AlignCenter);

    const int count = tables.drawCount();
    int n = 0;
    // Clamping needs at least one draw, because with count 0 the upper bound would be -1, below
    // the lower one. Clamping comes before the swap: with 5 draws, a = 9 and b = 3 become 4 and 3,
    // then 3 and 4, giving n = 2, a grid of 4 rows and the averages in row 3.
    if (count > 0) {
        a = std::clamp(a, 0, count - 1);
        b = std::clamp(b, 0, count - 1);
        if (a > b)
            std::swap(a, b);
        n = b - a + 1;
    }
    grid.setRowCount(n + 2);
    std::array<double, 8> total{};
    for (int r = 1; r <= n; ++r) {
        // Row r shows draw a + r - 1, so row 1 is the first draw of the range. DetailRowDraw
        // relies on these rows being consecutive draws for its shortcut.
        const BallRow& row = tables.Balls[static_cast<size_t>(a + r - 1)];
        for (int c = 0; c < 8; ++c) {
            grid.setCell(r, c, row[static_cast<size_t>(c)]);
            total[static_cast<size_t>(c)] += row[static_cast<size_t>(c)];
        }
    }
    const int avg = n + 1;
    grid.setCell(avg, 0, QStringLiteral("平 均"));
    // The check keeps an empty range from dividing by zero. Averages start at column 1 because
    // column 0 holds the label of the row.
    if (n > 0)
        for (int c = 1; c < 8; ++c)
            grid.setCell(avg, c, formatFixed(total[static_cast<size_t>(c)] / n, 1));
}

int DetailDataRows(const GridModel& grid)
{
    // Takes off the title and average rows. The lower bound of 0 covers a grid with fewer than two
    // rows, so callers can loop from 1 to the result without a further test.
    return std::max(0, grid.rowCount() - 2);
}

// Goes from the issue text in column 0 back to a draw index, first by a guess and then by search.
// Text that is not a number gives -1 before the tables are touched.
int DetailRowDraw(const GridModel& grid, const DrawTables& tables, int row)
{
    bool ok = false;
    const int issue = kit::cellInt(grid, row, 0, &ok);
    if (!ok)
        return -1;
    // The groups read the rows in order, and the rows hold consecutive draws: the draw after
    // the one found last is tried before a search (it is the draw the search finds when it holds
    // the issue and the draw before it an earlier one).
    static thread_local int lastFound = -1;
    // lastFound outlives the call and is shared by the calls of a thread, whatever tables they
    // pass, so it is a hint and nothing more: the bounds and the issue are checked again before it
    // is used. For rows holding draws 10, 11 and 12, the first call searches for 10 and the next
    // two hit 11 and 12 at once.
    const int next = lastFound + 1;
    if (next >= 0 && next < tables.drawCount()) {
        const auto& balls = tables.Balls;
        if (balls[size_t(next)][0] == issue && (next == 0 || balls[size_t(next - 1)][0] < issue)) {
            lastFound = next;
            return next;
        }
    }
    const int d = tables.indexOfIssue(issue);
    // A failed search leaves the hint as it was, so one bad row does not spoil the shortcut for
    // the rows after it.
    if (d >= 0)
        lastFound = d;
    return d;
}

// The entries must stay in the order of the GroupId enumerators, since groupInfo uses the id as an
// index. A new group needs its place in both, and GroupCount raised.
const std::array<GroupInfo, GroupCount>& GroupCatalogue()
{
    using C = CursorCol;
    using R = CursorRow;
    // Cursor rules, as {found: column, row; appended: column, row}.
    constexpr GroupCursor usual{C::First, R::Average, C::Last, R::Average};       // found: its first column; new: its last
    constexpr GroupCursor atFirst{C::First, R::Average, C::First, R::Average};    // its first column either way
    constexpr GroupCursor rankMap{C::First, R::Keep, C::First, R::Keep};          // the frequency maps keep the row
    constexpr GroupCursor odd{C::First, R::Keep, C::Keep, R::Average};            // 奇异分析
    constexpr GroupCursor scheme{C::Keep, R::Average, C::Keep, R::Average};       // a user's scheme: the column stays
    constexpr GroupCursor blueClass{C::First, R::Average, C::Keep, R::Average};   // blue zones and remainders
    constexpr GroupCursor imported{C::First, R::Keep, C::Keep, R::Keep};          // the imported column
    // clang-format off
    //  group               box                       caption          sheet  cursor
    static const std::array<GroupInfo, GroupCount> list{{
        {GroupId::Sum,        "ck_Analysis_sum",        "和值分析",       0,  usual},
        {GroupId::Odd,        "ck_Analysis_odd",        "奇数分析",       0,  usual},
        {GroupId::Even,       "ck_Analysis_even",       "偶数分析",       0,  usual},
        {GroupId::Prime,      "ck_analysis_prime",      "质数分析",       0,  usual},
        {GroupId::End,        "ck_analysis_end",        "尾数分析",       0,  usual},
        {GroupId::Link,       "ck_analysis_link",       "连号分析",       0,  usual},
        {GroupId::Constant,   "ck_analysis_constant",   "恒值分析",       0,  usual},
        {GroupId::Ac,         "ck_analysis_ac",         "AC值分析",       0,  usual},
        {GroupId::Spaces,     "ck_analysis_spaces",     "分布分析",       0,  usual},
        {GroupId::Like,       "ck_analysis_like",       "关联分析",       0,  usual},
        {GroupId::Yl,         "ck_analysis_yl",         "遗漏分析",       0,  usual},
        {GroupId::Zf,         "ck_analysis_zf",         "振幅分析",       0,  usual},
        {GroupId::Funny,      "ck_analysis_funny",      "奇异分析",       0,  odd},
        {GroupId::List,       "ck_AnalysisList",        "码组分析",       0,  atFirst},
        {GroupId::Hot,        "ck_analysis_hot",        "冷热分析",       1,  usual},
        {GroupId::Area,       "ck_analysis_area",       "区间分析",       1,  usual},
        {GroupId::Div,        "ck_analysis_div",        "余数分析",       1,  usual},
        {GroupId::EndYl,      "ck_analysis_endyl",      "尾数遗漏",       1,  usual},
        {GroupId::ComArea,    "ck_Analysis_ComArea",    "自定义分析",     1,  scheme},
        {GroupId::Hlt,        "ck_Analysis_HLT",        "行列图分析",     1,  scheme},
        {GroupId::Expression, "ck_Analysis_Expression", "表达式分析",     1,  atFirst},
        {GroupId::Frq,        "ck_Analysis_frq",        "频次分布图",     1,  rankMap},
        {GroupId::Custom,     "CK_Analysis_Custom",     "任意导入数据",   1,  imported},
        {GroupId::BOe,        "ck_analysis_boe",        "奇偶分析",       2,  usual},
        {GroupId::BPrime,     "ck_analysis_bprime",     "质数分析",       2,  usual},
        {GroupId::BYl,        "ck_analysis_byl",        "遗漏分析",       2,  usual},
        {GroupId::BZf,        "ck_analysis_bzf",        "振幅分析",       2,  usual},
        {GroupId::BArea,      "ck_analysis_bArea",      "区间分析",       2,  blueClass},
        {GroupId::BDiv,       "ck_analysis_bDiv",       "余数分析",       2,  blueClass},
        {GroupId::BFrq,       "ck_analysis_bfrq",       "频率分布",       2,  rankMap},
    }};
    // clang-format on
    return list;
}

const GroupInfo& groupInfo(GroupId id)
{
    // Direct indexing without a range check: id must be one of the enumerators.
    return GroupCatalogue()[static_cast<size_t>(id)];
}

const std::array<GroupId, 29>& UntickOrder()
{
    using G = GroupId;
    // Holds the groups other than Custom, each once. A new group that takes part in a range change
    // has to be added here and in RetickOrder, and the array size adjusted in both.
    static const std::array<GroupId, 29> order{
        G::ComArea, G::Hlt,  G::Funny, G::Frq,   G::BFrq, G::Expression, G::EndYl, G::Constant, G::Sum, G::Odd,
        G::Even,    G::Prime, G::End,  G::Link,  G::Ac,   G::Spaces,     G::Like,  G::Area,     G::Div, G::Zf,
        G::Yl,      G::BDiv, G::BArea, G::BZf,   G::BYl,  G::BPrime,     G::BOe,   G::Hot,      G::List};
    return order;
}

const std::array<GroupId, 29>& RetickOrder()
{
    using G = GroupId;
    // The same 29 groups as in UntickOrder, in another sequence. Changing it changes where the
    // groups' columns end up after a new range is chosen.
    static const std::array<GroupId, 29> order{
        G::BFrq,  G::Constant, G::Sum,   G::Odd,  G::Even,  G::End,   G::Link,  G::Like,    G::Prime, G::Ac,
        G::Zf,    G::Yl,       G::Div,   G::Area, G::Spaces, G::BOe,  G::BPrime, G::BYl,    G::BZf,   G::BDiv,
        G::BArea, G::Hot,      G::List,  G::Funny, G::Hlt,   G::ComArea, G::Expression, G::EndYl, G::Frq};
    return order;
}

ColumnGroups::GroupSpec MakeGroupSpec(GroupId id, const DrawTables& t, const AnalysisOptions& o)
{
    using G = GroupId;
    // Related groups share a builder and differ in a flag: for ClassGroup and BlueClassGroup true
    // means zones and false remainders, for BlueMarkGroup true means odd/even and false primes.
    switch (id) {
    case G::Sum: return SumGroup(t);
    case G::Odd: return SetGroup(t, SetKind::Odd);
    case G::Even: return SetGroup(t, SetKind::Even);
    case G::Prime: return SetGroup(t, SetKind::Prime);
    case G::End: return TailGroup(t);
    case G::EndYl: return TailOmissionGroup(t);
    case G::Link: return LinkGroup(t);
    case G::Ac: return AcGroup(t);
    case G::Spaces: return SpacesGroup(t);
    case G::Yl: return OmissionGroup(t);
    case G::Zf: return AmplitudeGroup(t);
    case G::Constant: return ConstantGroup(t);
    case G::Funny: return FunnyGroup(t);
    case G::Like: return RelationGroup(t);
    case G::Frq: return FrequencyGroup(t, o);
    case G::List: return NumberListGroup(t, o);
    case G::Custom: return ImportedGroup(o);
    case G::Expression: return ExpressionGroup(t, o);
    case G::Hot: return HotColdGroup(t, o);
    case G::Div: return ClassGroup(t, o, false);
    case G::Area: return ClassGroup(t, o, true);
    case G::ComArea: return ZoneSchemeGroup(o);
    case G::Hlt: return MatrixSchemeGroup(o);
    case G::BOe: return BlueMarkGroup(t, true);
    case G::BPrime: return BlueMarkGroup(t, false);
    case G::BYl: return BlueOmissionGroup(t);
    case G::BZf: return BlueAmplitudeGroup(t);
    case G::BArea: return BlueClassGroup(t, o, true);
    case G::BDiv: return BlueClassGroup(t, o, false);
    case G::BFrq: return BlueFrequencyGroup(t);
    }
    // Reached for a value outside the enumerators; the result is an empty spec.
    return {};
}

ColumnGroups::GroupOutcome ShowAnalysisGroup(GridModel& grid, GroupId id, const DrawTables& tables,
                                             const AnalysisOptions& options, const ColumnGroups::GroupHooks& hooks)
{
    // The spec is a temporary that lives until showGroup returns, so the references its fill keeps
    // to the tables need to hold just for this call.
    return ColumnGroups::showGroup(grid, MakeGroupSpec(id, tables, options), hooks);
}

void HideAnalysisGroup(GridModel& grid, GroupId id)
{
    // Hiding has no real tables or options at hand, but the builders ask for both. Empty static
    // ones stand in, and being static they outlive the references a spec keeps.
    static const DrawTables none;
    static const AnalysisOptions defaults;
    ColumnGroups::hideGroup(grid, MakeGroupSpec(id, none, defaults));
}

QString DivisorHint(int d, int maxNumber)
{
    // Keeps the remainder below from dividing by zero.
    if (d < 1)
        return {};
    QStringList classes;
    // DivisorHint(3, 9) gives "0:3 6 9  1:1 4 7  2:2 5 8". A class without numbers still shows its
    // own figure and colon.
    for (int k = 0; k < d; ++k) {
        QStringList nums;
        for (int v = 1; v <= maxNumber; ++v)
            if (v % d == k)
                nums << QString::number(v);
        classes << QString::number(k) + QLatin1Char(':') + nums.join(QLatin1Char(' '));
    }
    return classes.join(QStringLiteral("  ")).trimmed();
}

QString RedAreaHint(int k)
{
    if (k < 1)
        return {};
    QStringList zones;
    int from = 1;
    for (int z = 1; z <= k; ++z) {
        // Zone z is taken to start at from and is widened as long as GetAreaNo puts the next
        // number in it. If 2 to 4 belong to zone 1 and 5 does not, zone 1 becomes "1:1-4" and zone
        // 2 starts at 5. The bounds thus follow GetAreaNo instead of a second formula.
        int to = from;
        while (to + 1 <= 33 && GetAreaNo(33, to + 1, k) == z)
            ++to;
        zones << QStringLiteral("%1:%2-%3").arg(z).arg(from).arg(to);
        from = to + 1;
    }
    return zones.join(QLatin1Char(','));
}
