/*
 * Checks the HTML lines that LinkReportLines builds from a link grid and the conditions in a
 * LinkReportBar. An empty result means a refusal, with its reason placed in the third argument.
 * The tests write the next-draw columns directly instead of searching, so the tallies can be
 * worked out by hand. Most expected lines are exact markup, where spacing and letter case count.
 */
#include "links/LinkReport.h"
#include "platform/GridModel.h"

#include <gtest/gtest.h>

namespace {

// A grid with base columns and the given next-draw cells (columns 8 .. 15) per row.
void fill(GridModel& g, const std::vector<QStringList>& rows)
{
    InitLinkGridColumns(g);
    g.setRowCount(static_cast<int>(rows.size()) + 1);
    for (size_t r = 0; r < rows.size(); ++r)
        for (int c = 0; c < rows[r].size(); ++c)
            g.setCell(static_cast<int>(r) + 1, 8 + c, rows[r][c]);
}

// A bar with a single red condition: position k, counted from 1, asks for number n. Index and text
// are separate fields and must agree, since the report prints the text.
LinkReportBar redBar(int k, int n)
{
    LinkReportBar b;
    b.redIndex[k] = n;
    b.redText[k] = QString::number(n);
    return b;
}

} // namespace

TEST(LinkReport, RefusesWithoutMatchesOrConditions)
{
    GridModel g;
    // One row without any text, the form a grid has when a search finds nothing. The bar does
    // carry a condition, so this refusal can come just from the missing matches.
    fill(g, {{}});
    QString refusal;
    EXPECT_TRUE(LinkReportLines(g, redBar(1, 5), refusal).isEmpty());
    EXPECT_EQ(refusal, "当前没有符合条件的开奖记录，不能生成报告");
    fill(g, {{"2026002", "01", "02", "03", "04", "05", "06", "07"}});
    LinkReportBar none;
    none.cond1 = {1, 0, "   "};   // a kind without a value is no condition
    EXPECT_TRUE(LinkReportLines(g, none, refusal).isEmpty());
    EXPECT_EQ(refusal, "未使用任一关联条件，不能生成报告");
}

TEST(LinkReport, ConditionLineIsEscapedAndJoined)
{
    GridModel g;
    fill(g, {{"2026002", "01", "02", "03", "04", "05", "06", "07"}});
    QString refusal;
    LinkReportBar b = redBar(1, 5);
    b.redIndex[3] = 9;
    b.redText[3] = "9";
    b.blueIndex = 7;
    b.blueText = "7";
    QStringList lines = LinkReportLines(g, b, refusal);
    // contains() on a string list compares whole lines, so this checks the complete condition
    // line; on the joined page further down it looks for a part.
    EXPECT_TRUE(lines.contains("<LI><B>本次使用以下分析条件：</B><font size+\"+1\"><U>『红球一』＝<font color=\"Red\"><B>5</B></Font>"
                               " <font color=\"Blue\"><B>AND</B></Font> 『红球三』<font color=\"Red\"><B>9</B></Font>"
                               " <font color=\"Blue\"><B>AND</B></Font> 『篮球』＝<font color=\"Blue\"><B>7</B></Font></U></Font>"));
    // Without positions the two reds merge into one entry, "5 9", while the blue keeps its own.
    b.noPosition = true;
    lines = LinkReportLines(g, b, refusal);
    EXPECT_TRUE(lines.contains("<LI><B>本次使用以下分析条件：</B><font size+\"+1\"><U>『红球包含』<font color=\"Red\"><B>5 9</B></Font>"
                               " <font color=\"Blue\"><B>AND</B></Font> 『篮球』＝<font color=\"Blue\"><B>7</B></Font></U></Font>"));
    LinkReportBar e;
    // Operator 2 prints as ＞. The value is no number, yet it is printed as text, with its <
    // escaped like the markup in the condition's name.
    e.cond1 = {22, 2, "1<2"};
    e.cond1Text = "<b>x&y</b>";
    const QString page = LinkReportLines(g, e, refusal).join("\r\n");
    EXPECT_TRUE(page.contains("『&lt;b&gt;x&amp;y&lt;/b&gt;』＞1&lt;2"));
    EXPECT_FALSE(page.contains("<b>x"));
    e.cond1 = {1, 2, "100"};
    e.cond1Text = "和值";
    EXPECT_TRUE(LinkReportLines(g, e, refusal).join("").contains("<U>『和值』＞100</U>"));
}

// Counts 5, 5, 7 for 1, 2, 3: the exchange passes give 3, 2, 1, 4, 5; cells that hold no number
// are left out; the newest draw's row (no next numbers) is counted only in 符合此条件期数.
TEST(LinkReport, CountsTalliesAndExchangeOrder)
{
    GridModel g;
    std::vector<QStringList> rows;
    for (int i = 0; i < 5; ++i) rows.push_back({"2026001", "01", "02", "03", "", "", "", "04"});
    for (int i = 0; i < 2; ++i) rows.push_back({"2026001", "03", "x", "", "", "", "", ""});
    rows.push_back({"2026009"});
    fill(g, rows);
    QString refusal;
    const QStringList lines = LinkReportLines(g, redBar(1, 1), refusal);
    // 5 + 2 + 1 rows: the newest draw's row is included here.
    EXPECT_TRUE(lines.contains("<li><B>符合此条件期数：</B><font color=\"Red\" size=\"+1\"><B>8</B></Font><BR>"));
    const int at = lines.indexOf("<li><B>下期各号码开出次数</B>");
    ASSERT_GE(at, 0);
    // Starting from 1, 2, 3 with counts 5, 5, 7, number 3 swaps places with 1, which leaves 2
    // ahead of 1 although both have 5. A stable sort would give 3, 1, 2.
    EXPECT_TRUE(lines[at + 2].startsWith("<tr bgcolor=\"#E3EFFB\" align=\"center\"><th>号码</th><th width=\"20\">3</th>"
                                         "<th width=\"20\">2</th><th width=\"20\">1</th><th width=\"20\">4</th><th width=\"20\">5</th>"));
    EXPECT_TRUE(lines[at + 3].startsWith("<tr bgcolor=\"#E3EFFB\" align=\"center\"><td><B>次数</B></td><td>7</td><td>5</td><td>5</td><td>0</td>"));
    const int oe = lines.indexOf("<li><B>下期各个<U>奇偶比</U>的出现情况</B>");
    ASSERT_GE(oe, 0);
    // 01 02 03 has two odd and one even, five times; the rows with 03 alone give 1:0 twice. The
    // row without numbers adds no 0:0 column.
    EXPECT_EQ(lines[oe + 2], "<tr bgcolor=\"#E3EFFB\" align=\"center\"><th>奇偶比</th><th width=\"30\">2:1</th><th width=\"30\">1:0</th></tr>");
    EXPECT_EQ(lines[oe + 3], "<tr bgcolor=\"#E3EFFB\" align=\"center\"><td><B>次数</B></td><td>5</td><td>2</td></tr>");
    const int blue = lines.indexOf("<li><B>下期各蓝球开出次数</B>");
    // Blue 4 came five times and swaps with 1 at the front, so 2 follows it and 1 moves to the
    // fourth place.
    EXPECT_TRUE(lines[blue + 2].contains("<th>号码</th><th width=\"20\">4</th><th width=\"20\">2</th>"));
    EXPECT_EQ(lines.last(), "</body></html>");
}
