/*
 * Turns the result grid of an association search into an HTML page, returned as a list of lines.
 * It refuses when the grid holds no match or no condition is set; otherwise it writes the
 * conditions as one AND chain and walks the grid rows once, tallying columns 9 to 15. The tallies
 * by number feed the per-number, per-tail and overall tables, while one ratio text of each kind
 * per row feeds the five ratio tables. Tallies are indexed by number while being filled and are
 * sorted by count only afterwards, so that order of steps matters.
 */
#include "links/LinkReport.h"

#include "draws/Metrics.h"
#include "platform/GridModel.h"

#include <utility>
#include <vector>

namespace {

const char* const kTable = "<table boder=\"0\" bgcolor=\"Blue\">";
const char* const kHeadRow = "<tr bgcolor=\"#E3EFFB\" align=\"center\">";
// The label cell is already part of this row opener, so callers append just the count cells and
// the end of the row.
const char* const kCountRow = "<tr bgcolor=\"#E3EFFB\" align=\"center\"><td><B>次数</B></td>";

// Distinct texts in order of first appearance with their counts.
struct CsTimes {
    std::vector<std::pair<QString, int>> items;
    void record(const QString& text)
    {
        for (auto& it : items)
            if (it.first == text) {
                ++it.second;
                return;
            }
        items.emplace_back(text, 1);
    }
};

// The exchange passes: a swap when the count at i is smaller than the count at j.
template <typename T>
void exchangeSort(std::vector<std::pair<T, int>>& v)
{
    // The result is descending, but equal counts may change places: a:1, b:1, c:2 becomes c, b, a,
    // because c swaps with a. A stable sort would give another column order. Writing the bound as
    // i + 1 < size also lets an empty list through without unsigned wrap-around.
    for (size_t i = 0; i + 1 < v.size(); ++i)
        for (size_t j = i + 1; j < v.size(); ++j)
            if (v[i].second < v[j].second)
                std::swap(v[i], v[j]);
}

QString cell(int count)
{
    return QStringLiteral("<td>%1</td>").arg(count);
}

// Appends p to the condition text c in place. A part that is blank after trimming counts as
// absent, so callers may pass an empty p, and the AND marker appears just between two real parts.
// Both arguments are already HTML: user text has to be escaped before it gets here.
void join(QString& c, const QString& p)
{
    static const QString AND = QStringLiteral(" <font color=\"Blue\"><B>AND</B></Font> ");
    const bool hasC = !c.trimmed().isEmpty(), hasP = !p.trimmed().isEmpty();
    if (hasC && hasP)
        c = (c + AND + p).trimmed();
    else if (hasP)
        c = p.trimmed();
}

int cellNumber(const GridModel& g, int r, int c)
{
    bool ok = false;
    const int v = g.cell(r, c).trimmed().toInt(&ok);
    // Blank or non-numeric cells become 0, which lies outside both 1 .. 33 and 1 .. 16, so the
    // callers' range checks drop them. Padded text such as "07" reads as 7.
    return ok ? v : 0;
}

// Sorts the tally in place, then builds the heading row and the count row in one loop, which keeps
// each count under its ratio. The texts go in unescaped; that holds as long as they are ratios
// built from integers, such as 4:2.
void ratioTable(QStringList& lines, const QString& title, const QString& firstHeader, bool narrow, CsTimes& t)
{
    exchangeSort(t.items);
    lines << title << QString::fromUtf8(kTable);
    QString head = QString::fromUtf8(kHeadRow) + firstHeader;
    QString counts = QString::fromUtf8(kCountRow);
    for (const auto& [text, count] : t.items) {
        head += (narrow ? QStringLiteral("<th width=\"30\">") : QStringLiteral("<th>")) + text + QStringLiteral("</th>");
        counts += cell(count);
    }
    lines << head + QStringLiteral("</tr>") << counts + QStringLiteral("</tr>") << QStringLiteral("</table><BR>");
}

} // namespace

QStringList LinkReportLines(const GridModel& grid, const LinkReportBar& bar, QString& refusal)
{
    // Cleared first because the caller tells a refusal from a page by whether this text is empty.
    refusal.clear();
    QStringList lines;
    // The row count cannot show an empty result, since the grid then keeps a blank row 1. A lone
    // match on the newest draw passes this test: its next issue stands in column 8 although
    // columns 9 to 15 are blank.
    if (grid.cell(1, 8).trimmed().isEmpty() && grid.cell(1, 9).trimmed().isEmpty()
        && grid.cell(1, 10).trimmed().isEmpty()) {
        refusal = QStringLiteral("当前没有符合条件的开奖记录，不能生成报告");
        return {};
    }
    // Index 0 is ALL, so a positive index means a chosen number. A condition kind whose value box
    // is blank is not active and does not count as a condition here.
    bool anyNumber = bar.blueIndex > 0;
    for (int k = 1; k <= 6; ++k)
        anyNumber = anyNumber || bar.redIndex[static_cast<size_t>(k)] > 0;
    if (!anyNumber && !bar.cond1.active() && !bar.cond2.active()) {
        refusal = QStringLiteral("未使用任一关联条件，不能生成报告");
        return {};
    }

    lines << QStringLiteral("<HTML><HEAD><Title>双色球条件关联报告--《Corvane》自动生成</Title>")
          << QStringLiteral("<style type=\"text/css\"><!--body {background-color: #E3EFFB;margin-left: 4px;margin-top: "
                            "4px;margin-right: 2px;margin-bottom: 2px;color:#400000;font-size:13px;}table{font-size:13px;}"
                            "--></style>")
          << QStringLiteral("</Head><body>");

    // Indexed by LinkCondition::op, so the order must stay that of the operator combo and of
    // compare in the search.
    static const QString symbols[5] = {QStringLiteral("＝"), QStringLiteral("＜"), QStringLiteral("＞"),
                                       QStringLiteral("≦"), QStringLiteral("≧")};
    // The kind text can be an expression name and the value is typed, so both are escaped. An op
    // outside 0 .. 4 gives no symbol instead of reading past the array.
    auto condText = [](const LinkCondition& c, const QString& kindText) {
        return QStringLiteral("『") + kindText.toHtmlEscaped() + QStringLiteral("』")
             + (c.op >= 0 && c.op < 5 ? symbols[c.op] : QString()) + c.value.trimmed().toHtmlEscaped();
    };
    QString c;
    if (bar.cond1.active())
        c = condText(bar.cond1, bar.cond1Text);
    if (bar.cond2.active())
        join(c, condText(bar.cond2, bar.cond2Text));
    // Empty for ALL; join ignores an empty part, so both branches below can pass it on without a
    // test.
    const QString blueText = bar.blueIndex > 0
        ? QStringLiteral("『篮球』＝<font color=\"Blue\"><B>") + bar.blueText.toHtmlEscaped() + QStringLiteral("</B></Font>")
        : QString();
    if (bar.noPosition) {
        QString r;
        for (int k = 1; k <= 6; ++k)
            if (bar.redIndex[static_cast<size_t>(k)] > 0)
                r += QStringLiteral(" ") + bar.redText[static_cast<size_t>(k)].toHtmlEscaped();
        // Tested before the markup is wrapped round it: once the tags are added, join would no
        // longer see the part as blank.
        if (!r.isEmpty())
            join(c, QStringLiteral("『红球包含』<font color=\"Red\"><B>") + r.trimmed() + QStringLiteral("</B></Font>"));
        join(c, blueText);
    } else {
        // Slot 0 is a filler so that k indexes the prefixes the way it indexes redIndex and
        // redText.
        static const char* const prefixes[7] = {"", "『红球一』＝<font color=\"Red\"><B>", "『红球二』＝<font color=\"Red\"><B>",
                                                "『红球三』<font color=\"Red\"><B>", "『红球四』＝<font color=\"Red\"><B>",
                                                "『红球五』＝<font color=\"Red\"><B>", "『红球六』＝<font color=\"Red\"><B>"};
        for (int k = 1; k <= 6; ++k)
            if (bar.redIndex[static_cast<size_t>(k)] > 0)
                join(c, QString::fromUtf8(prefixes[k]) + bar.redText[static_cast<size_t>(k)].toHtmlEscaped()
                            + QStringLiteral("</B></Font>"));
        join(c, blueText);
    }
    lines << QStringLiteral("<LI><B>本次使用以下分析条件：</B><font size+\"+1\"><U>") + c + QStringLiteral("</U></Font>");
    // The title row is subtracted. A matched newest draw is included although its row has no next
    // numbers, so the tables below can cover one row fewer: 12 matches, 11 tallied.
    lines << QStringLiteral("<li><B>符合此条件期数：</B><font color=\"Red\" size=\"+1\"><B>%1</B></Font><BR>")
                 .arg(grid.rowCount() - 1);

    // Seeded with every number at 0, so numbers that did not come up still get a column. Until the
    // sorts, number n sits at index n - 1.
    std::vector<std::pair<int, int>> reds, blues;
    for (int n = 1; n <= 33; ++n) reds.emplace_back(n, 0);
    for (int b = 1; b <= 16; ++b) blues.emplace_back(b, 0);
    CsTimes oddEven, primeComp, bigSmall, zones, remainders;
    for (int r = 1; r < grid.rowCount(); ++r) {
        // Drops the newest draw's row, which has a next issue but no next numbers; if recorded, it
        // would add a 0:0 entry to the ratio tables.
        if (grid.cell(r, 8).trimmed().isEmpty() || grid.cell(r, 9).trimmed().isEmpty()
            || grid.cell(r, 10).trimmed().isEmpty())
            continue;
        int big = 0, small = 0, prime = 0, comp = 0, odd = 0, even = 0;
        int rem[3] = {}, zone[3] = {};
        for (int col = 9; col <= 14; ++col) {
            const int n = cellNumber(grid, r, col);
            if (n < 1 || n > 33)
                continue;
            ++reds[static_cast<size_t>(n - 1)].second;
            ++(n >= 17 ? big : small);
            ++(IsPrime(n) ? prime : comp);
            ++(n % 2 ? odd : even);
            ++rem[n % 3];
            // Integer division splits 1 .. 33 into three zones of eleven: 11 gives 0, 12 gives 1,
            // 33 gives 2.
            ++zone[(n - 1) / 11];
        }
        // The ratio text itself is the tally key. Next reds 1 5 9 16 22 31 record 4:2 for odd to
        // even, 2:4 for big to small, 1:4:1 for remainders 0, 1, 2 and 3:2:1 for the zones.
        oddEven.record(QStringLiteral("%1:%2").arg(odd).arg(even));
        primeComp.record(QStringLiteral("%1:%2").arg(prime).arg(comp));
        bigSmall.record(QStringLiteral("%1:%2").arg(big).arg(small));
        remainders.record(QStringLiteral("%1:%2:%3").arg(rem[0]).arg(rem[1]).arg(rem[2]));
        zones.record(QStringLiteral("%1:%2:%3").arg(zone[0]).arg(zone[1]).arg(zone[2]));
        const int b = cellNumber(grid, r, 15);
        if (b >= 1 && b <= 16)
            ++blues[static_cast<size_t>(b - 1)].second;
    }

    int tails[10] = {};
    int odd = 0, even = 0, prime = 0, comp = 0, big = 0, small = 0, z1 = 0, z2 = 0, z3 = 0;
    int rem[3] = {};
    // Weights each number by its count, so the totals need no second pass over the grid. Red 31
    // drawn 4 times adds 4 to tail 1, odd, big, the third zone and remainder 1.
    for (const auto& [n, count] : reds) {
        tails[n % 10] += count;
        (n % 2 ? odd : even) += count;
        (IsPrime(n) ? prime : comp) += count;
        (n >= 17 ? big : small) += count;
        (n <= 11 ? z1 : n <= 22 ? z2 : z3) += count;
        rem[n % 3] += count;
    }
    // Has to wait until the row loop is done, since that loop finds a number by its index.
    exchangeSort(reds);

    lines << QStringLiteral("<P><font size=\"+1\" color=\"Red\">　　　　　　　　<B><U>下期红球开出情况</U></B></font></P>");
    auto numberTable = [&lines](const QString& title, const std::vector<std::pair<int, int>>& v) {
        lines << title << QString::fromUtf8(kTable);
        QString head = QString::fromUtf8(kHeadRow) + QStringLiteral("<th>号码</th>");
        QString counts = QString::fromUtf8(kCountRow);
        for (const auto& [n, count] : v) {
            head += QStringLiteral("<th width=\"20\">%1</th>").arg(n);
            counts += cell(count);
        }
        lines << head + QStringLiteral("</tr>") << counts + QStringLiteral("</tr>") << QStringLiteral("</table><BR>");
    };
    numberTable(QStringLiteral("<li><B>下期各号码开出次数</B>"), reds);

    lines << QStringLiteral("<li><B>下期各尾数开出次数</B>") << QString::fromUtf8(kTable);
    QString head = QString::fromUtf8(kHeadRow) + QStringLiteral("<th>尾数</th>");
    for (int t = 0; t <= 9; ++t)
        head += QStringLiteral("<th width=\"20\">%1</th>").arg(t);
    head += QStringLiteral("<th width=\"30\">高尾</th><th width=\"30\">低尾</th><th width=\"30\">奇尾</th><th width=\"30\">偶尾</th>"
                           "<th width=\"30\">质尾</th><th width=\"30\">合尾</th>");
    QString counts = QString::fromUtf8(kCountRow);
    for (int t = 0; t <= 9; ++t)
        counts += cell(tails[t]);
    // Same order as the six headings above. The prime group is tails 2, 3, 5, 7 and the group
    // after it takes the remaining six, so tails 0 and 1 count there. Both halves of a pair add up
    // to the same total.
    counts += cell(tails[5] + tails[6] + tails[7] + tails[8] + tails[9]) + cell(tails[0] + tails[1] + tails[2] + tails[3] + tails[4])
            + cell(tails[1] + tails[3] + tails[5] + tails[7] + tails[9]) + cell(tails[0] + tails[2] + tails[4] + tails[6] + tails[8])
            + cell(tails[2] + tails[3] + tails[5] + tails[7]) + cell(tails[0] + tails[1] + tails[4] + tails[6] + tails[8] + tails[9]);
    lines << head + QStringLiteral("</tr>") << counts + QStringLiteral("</tr>") << QStringLiteral("</table><BR>");

    lines << QStringLiteral("<li><B>下期开出红球的总体特征</B>") << QString::fromUtf8(kTable);
    lines << QString::fromUtf8(kHeadRow) + QStringLiteral("<th>参数</th>")
                 + QStringLiteral("<th width=\"30\">奇数</th><th width=\"30\">偶数</th><th width=\"30\">质数</th><th width=\"30\">合数</th>")
                 + QStringLiteral("<th width=\"30\">大号</th><th width=\"30\">小号</th><th width=\"30\">小区</th><th width=\"30\">中区</th><th width=\"30\">大区</th>")
                 + QStringLiteral("<th width=\"30\">0路</th><th width=\"30\">1路</th><th width=\"30\">2路</th>") + QStringLiteral("</tr>");
    // The cell order must follow the headings above; nothing else ties a count to its column.
    lines << QString::fromUtf8(kCountRow) + cell(odd) + cell(even) + cell(prime) + cell(comp) + cell(big) + cell(small)
                 + cell(z1) + cell(z2) + cell(z3) + cell(rem[0]) + cell(rem[1]) + cell(rem[2]) + QStringLiteral("</tr>");
    lines << QStringLiteral("</table><BR>");

    ratioTable(lines, QStringLiteral("<li><B>下期各个<U>奇偶比</U>的出现情况</B>"), QStringLiteral("<th>奇偶比</th>"), true, oddEven);
    ratioTable(lines, QStringLiteral("<li><B>下期各个<U>质合比</U>的出现情况</B>"), QStringLiteral("<th>质合比</th>"), true, primeComp);
    ratioTable(lines, QStringLiteral("<li><B>下期各个<U>大小比</U>的出现情况</B>"), QStringLiteral("<th>大小比</th>"), true, bigSmall);
    ratioTable(lines, QStringLiteral("<li><B>下期各个<U>三区比</U>的出现情况</B>"), QStringLiteral("<th>三区比</th>"), false, zones);
    ratioTable(lines, QStringLiteral("<li><B>下期各个<U>012路比</U>的出现情况</B>(即除3余数比)"), QStringLiteral("<th>012路</th>"),
               false, remainders);

    lines << QStringLiteral("<P><font size=\"+1\" color=\"Blue\">　　　　　　　　<B><U>下期蓝球开出情况</U></B></font></P>");
    int bOdd = 0, bEven = 0, bPrime = 0, bComp = 0, bBig = 0, bSmall = 0;
    int bZone[4] = {}, bRem[4] = {};
    for (const auto& [b, count] : blues) {
        (b % 2 ? bOdd : bEven) += count;
        (b == 2 || b == 3 || b == 5 || b == 7 || b == 11 || b == 13 ? bPrime : bComp) += count;
        (b >= 9 ? bBig : bSmall) += count;
        // Four zones of four: blue 4 gives 0, blue 5 gives 1, blue 16 gives 3.
        bZone[(b - 1) / 4] += count;
        bRem[b % 4] += count;
    }
    exchangeSort(blues);
    numberTable(QStringLiteral("<li><B>下期各蓝球开出次数</B>"), blues);
    lines << QStringLiteral("<li><B>下期开出蓝球的总体特征</B>") << QString::fromUtf8(kTable);
    lines << QString::fromUtf8(kHeadRow) + QStringLiteral("<th>参数</th>")
                 + QStringLiteral("<th width=\"30\">奇数</th><th width=\"30\">偶数</th><th width=\"30\">质数</th><th width=\"30\">合数</th>")
                 + QStringLiteral("<th width=\"30\">大号</th><th width=\"30\">小号</th><th width=\"30\">一区</th><th width=\"30\">二区</th>")
                 + QStringLiteral("<th width=\"30\">三区</th><th width=\"30\">四区</th><th width=\"50\">除4余0</th><th width=\"50\">除4余1</th>")
                 + QStringLiteral("<th width=\"50\">除4余2</th><th width=\"50\">除4余3</th>") + QStringLiteral("</tr>");
    lines << QString::fromUtf8(kCountRow) + cell(bOdd) + cell(bEven) + cell(bPrime) + cell(bComp) + cell(bBig) + cell(bSmall)
                 + cell(bZone[0]) + cell(bZone[1]) + cell(bZone[2]) + cell(bZone[3]) + cell(bRem[0]) + cell(bRem[1])
                 + cell(bRem[2]) + cell(bRem[3]) + QStringLiteral("</tr>");
    lines << QStringLiteral("</table><BR>");
    lines << QStringLiteral("<HR><P>本报告由《Corvane》根据号码关联的查询结果生成，仅供参考。</P>") << QStringLiteral("</body></html>");
    return lines;
}
