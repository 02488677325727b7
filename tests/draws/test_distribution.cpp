// The red and blue distribution grids.
#include "draws/DistributionGrids.h"
#include "platform/Dialogs.h"

#include <gtest/gtest.h>

#include "draw_fixtures.h"

namespace {

const QColor kC1 = tcolor(0x00111111);
const QColor kC2 = tcolor(0x00222222);
const QColor kRed = QColor(255, 0, 0);
const QColor kBlue = QColor(0, 0, 255);
const QColor kGreen = QColor(0, 128, 0);
const QColor kYellow = QColor(255, 255, 0);

RedGridOptions redOptions(int orderType = RedOrderNatural, int zones = 3)
{
    RedGridOptions o;
    o.orderType = orderType;
    o.zones = zones;
    o.color1 = kC1;
    o.color2 = kC2;
    return o;
}

std::vector<int> orderOf(const RedColumnOrderArray& o) { return std::vector<int>(o.begin() + 1, o.end()); }

std::vector<int> range(int from, int to, int step = 1)
{
    std::vector<int> v;
    for (int n = from; step > 0 ? n <= to : n >= to; n += step)
        v.push_back(n);
    return v;
}

std::vector<int> concat(std::initializer_list<std::vector<int>> parts)
{
    std::vector<int> v;
    for (const auto& p : parts)
        v.insert(v.end(), p.begin(), p.end());
    return v;
}

// Fixture B: two draws whose counts and omissions tie in many places.
DrawTables fixtureB() { return makeTables({{2007001, 2, 4, 20, 21, 22, 23, 3}, {2007002, 4, 24, 25, 26, 27, 28, 3}}); }

} // namespace

TEST(RedGrid, LayoutCellsAndStatisticsRows)
{
    const DrawTables t = fixtureA();
    GridModel g;
    RedColumnOrderArray order{};
    ASSERT_TRUE(FillRedGrid(g, t, redOptions(), order));
    ASSERT_EQ(g.rowCount(), 10);   // N + 6
    ASSERT_EQ(g.colCount(), 34);
    EXPECT_TRUE(g.hasTitleRow());
    EXPECT_EQ(g.columnTitle(0), "期 号");
    EXPECT_EQ(g.columnTitle(33), "33");
    const char* labels[] = {"下一期", "总次数", "最大遗漏", "平均遗漏", "当前遗漏"};
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(g.cell(5 + k, 0), QString::fromUtf8(labels[k]));
    EXPECT_EQ(g.cell(4, 0), "2006001");

    // Column of red 1: drawn, drawn, omission 1, drawn.
    EXPECT_EQ(g.cell(1, 1), "1");
    EXPECT_EQ(g.cellBackground(1, 1), kRed);
    EXPECT_EQ(g.cellFontColor(1, 1), kYellow);
    EXPECT_TRUE(g.cellBold(1, 1));
    EXPECT_EQ(g.cell(3, 1), "1");
    EXPECT_EQ(g.cellBackground(3, 1), kC1);
    EXPECT_FALSE(g.cellBold(3, 1));
    EXPECT_EQ(g.cell(4, 33), "4");

    struct Stat {
        int red;
        const char *count, *maxGap, *avg, *current;
    } stats[] = {
        {1, "3", "1", "0.3", "0"},    // gaps 0, 0, 1
        {3, "1", "0", "0.0", "3"},    // only in the first draw
        {7, "2", "1", "0.5", "1"},    // first seen after one draw
        {16, "1", "3", "3.0", "0"},   // first seen after three draws
        {33, "0", "4", "4", "4"},     // never drawn: its current omission three times
    };
    for (const Stat& s : stats) {
        EXPECT_EQ(g.cell(6, s.red), s.count) << s.red;
        EXPECT_EQ(g.cell(7, s.red), s.maxGap) << s.red;
        EXPECT_EQ(g.cell(8, s.red), s.avg) << s.red;
        EXPECT_EQ(g.cell(9, s.red), s.current) << s.red;
        EXPECT_EQ(g.cellBackground(7, s.red), GridColors::btnFace());
    }
    // Bands: three zones of 11 columns.
    EXPECT_EQ(g.columnColor(11), kC1);
    EXPECT_EQ(g.columnColor(12), kC2);
    EXPECT_EQ(g.columnColor(23), kC1);
    EXPECT_EQ(g.cellBackground(5, 12), kC2);   // the pick row carries the band
}

TEST(RedGrid, OmissionsHiddenAndPickMarks)
{
    const DrawTables t = fixtureA();
    GridModel g;
    RedColumnOrderArray order{};
    RedGridOptions o = redOptions();
    o.showOmission = false;
    o.picked[5] = true;
    ASSERT_TRUE(FillRedGrid(g, t, o, order));
    EXPECT_EQ(g.cell(3, 1), "");
    EXPECT_EQ(g.cell(1, 1), "1");   // drawn numbers still show
    EXPECT_EQ(g.cell(5, 5), "5");
    EXPECT_EQ(g.cellBackground(5, 5), kGreen);
    EXPECT_EQ(g.cellFontColor(5, 5), kYellow);

    // Picking and unpicking red 1, drawn in the last draw: the band colour of the nearest
    // undrawn cell above comes back, not red.
    MarkRedBall(g, order, true, 1, 5);
    EXPECT_EQ(g.cellBackground(5, 1), kGreen);
    MarkRedBall(g, order, false, 1, 5);
    EXPECT_EQ(g.cellBackground(5, 1), kC1);
    EXPECT_EQ(g.cell(5, 1), "");

    // Calls off the pick row or outside 1..33 change nothing.
    for (auto [num, row] : {std::pair{2, 4}, std::pair{0, 5}, std::pair{34, 5}, std::pair{2, 6}})
        MarkRedBall(g, order, true, num, row);
    EXPECT_EQ(g.cell(4, 2), "2");
    EXPECT_EQ(g.cellBackground(4, 2), kRed);
    EXPECT_EQ(g.cell(5, 2), "");
}

TEST(RedGrid, FixedColumnOrdersAndTheirBands)
{
    const DrawTables t = fixtureA();
    struct Case {
        int type;
        std::vector<int> order;
    } cases[] = {
        {RedOrderNatural, range(1, 33)},
        {RedOrderEvenOdd, concat({range(2, 32, 2), range(1, 33, 2)})},
        {RedOrderPrime, {2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 1, 4, 6, 8, 9, 10, 12, 14, 15, 16, 18, 20, 21, 22, 24, 25, 26,
                         27, 28, 30, 32, 33}},
        {RedOrder012, concat({range(3, 33, 3), range(1, 31, 3), range(2, 32, 3)})},
    };
    for (const Case& c : cases) {
        RedColumnOrderArray order{};
        ASSERT_TRUE(BuildRedColumnOrder(c.type, t, {}, order)) << c.type;
        EXPECT_EQ(orderOf(order), c.order) << c.type;
    }
    // 偶奇 with two bands: the 16 even columns in colour one, the 17 odd in colour two.
    GridModel g;
    RedColumnOrderArray order{};
    ASSERT_TRUE(FillRedGrid(g, t, redOptions(RedOrderEvenOdd, 2), order));
    EXPECT_EQ(g.columnTitle(16), "32");
    EXPECT_EQ(g.columnColor(16), kC1);
    EXPECT_EQ(g.columnTitle(17), "1");
    EXPECT_EQ(g.columnColor(17), kC2);
    // 012路 with three bands: one band per remainder class.
    ASSERT_TRUE(FillRedGrid(g, t, redOptions(RedOrder012, 3), order));
    EXPECT_EQ(g.columnTitle(11), "33");
    EXPECT_EQ(g.columnColor(11), kC1);
    EXPECT_EQ(g.columnTitle(12), "1");
    EXPECT_EQ(g.columnColor(12), kC2);
    EXPECT_EQ(g.columnTitle(23), "2");
    EXPECT_EQ(g.columnColor(23), kC1);
    // The cells follow the order: column 12 is red 1 (drawn in the first draw).
    EXPECT_EQ(g.cell(1, 12), "1");
}

TEST(RedGrid, OmissionAndCountOrdersAreExchangeSorts)
{
    // After the two draws: red 4 came twice; 2 and 20 .. 28 once. Omissions: 4 and 24 .. 28
    // are 0, 2 and 20 .. 23 are 1, the rest 2.
    const DrawTables t = fixtureB();
    RedColumnOrderArray order{};
    ASSERT_TRUE(BuildRedColumnOrder(RedOrderCount, t, {}, order));
    EXPECT_EQ(orderOf(order), (std::vector<int>{4, 2, 20, 21, 22, 23, 24, 25, 26, 27, 28, 12, 13, 14, 15, 16, 17,
                                                18, 19, 3, 1, 5, 6, 7, 8, 9, 10, 11, 29, 30, 31, 32, 33}));
    ASSERT_TRUE(BuildRedColumnOrder(RedOrderOmission, t, {}, order));
    EXPECT_EQ(orderOf(order), (std::vector<int>{4, 24, 25, 26, 27, 28, 2, 20, 21, 22, 23, 12, 13, 14, 15, 16, 17,
                                                18, 19, 3, 1, 5, 6, 7, 8, 9, 10, 11, 29, 30, 31, 32, 33}));
}

TEST(RedGrid, CustomOrderReportsAndKeepsTheOldOrder)
{
    const DrawTables t = fixtureA();
    ScriptedDialogsGuard dlg;
    RedColumnOrderArray order{};
    ASSERT_TRUE(BuildRedColumnOrder(RedOrderNatural, t, {}, order));
    const RedColumnOrderArray before = order;

    RedOrderInputs in;
    QStringList nums;
    for (int n = 33; n >= 2; --n)
        nums << QString::number(n);
    in.selfSortText = nums.join(QLatin1Char(' '));   // 32 numbers
    RedOrderOutcome built = BuildRedColumnOrder(RedOrderCustom, t, in, order);
    EXPECT_FALSE(built);
    ASSERT_EQ(built.problems.size(), 1u);
    EXPECT_EQ(built.problems[0].notice.text, "红球分布图的号码自定义排列功能要求列表中必须完整输入33个红球号码，请检查！");
    EXPECT_EQ(built.problems[0].notice.caption, "提示");
    EXPECT_EQ(built.problems[0].notice.icon, MsgIcon::Warning);
    EXPECT_EQ(built.problems[0].status, "自定义列表中必须完整输入33个红球号码");
    EXPECT_EQ(order, before);

    // 33 numbers, 5 twice and 7 missing (and a number out of range ignored).
    in.selfSortText = QStringLiteral(" 1,2,3,4,5,6,5,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26,27,28,29,30,31,32,33,40 ");
    built = BuildRedColumnOrder(RedOrderCustom, t, in, order);
    EXPECT_FALSE(built);
    ASSERT_EQ(built.problems.size(), 1u);
    EXPECT_EQ(built.problems[0].notice.text, "自定义列表中未找到号码：7");
    EXPECT_EQ(built.problems[0].status, "自定义列表中未找到号码：7");
    EXPECT_EQ(order, before);
    EXPECT_TRUE(dlg->shown.empty());   // the order reports; the tab shows

    // A full list in text order.
    in.selfSortText = nums.join(QLatin1Char('-')) + QStringLiteral("-01");
    ASSERT_TRUE(BuildRedColumnOrder(RedOrderCustom, t, in, order));
    EXPECT_EQ(orderOf(order), range(33, 1, -1));

    // A failed fill leaves the grid as it was.
    GridModel g;
    ASSERT_TRUE(FillRedGrid(g, t, redOptions(), order));
    RedGridOptions bad = redOptions(RedOrderCustom);
    bad.selfSortText = QStringLiteral("1 2 3");
    EXPECT_FALSE(FillRedGrid(g, t, bad, order));
    EXPECT_EQ(g.columnTitle(1), "1");
    EXPECT_EQ(orderOf(order), range(1, 33));
}

TEST(RedGrid, SchemeOrderTakesZonesInOrderAndColoursByZone)
{
    const DrawTables t = fixtureA();
    ScriptedDialogsGuard dlg;
    RedColumnOrderArray order{};
    RedGridOptions o = redOptions(RedOrderScheme);

    // No stored scheme, and a scheme of 30 distinct reds, are refused.
    const RedOrderOutcome none = FillRedGrid(*std::make_unique<GridModel>(), t, o, order);
    EXPECT_FALSE(none);
    ASSERT_EQ(none.problems.size(), 1u);
    EXPECT_EQ(none.problems[0].notice.text, "当前分区方案中未完整包含33个号码，不能用于红球分布图！");
    o.schemeZones = QStringList{QStringLiteral("1 2 3 4 5 6 7 8 9 10"), QStringLiteral("11-30, 05")};
    const RedOrderOutcome built = BuildRedColumnOrder(RedOrderScheme, t, o, order);
    EXPECT_FALSE(built);
    ASSERT_EQ(built.problems.size(), 1u);
    EXPECT_EQ(built.problems[0].notice.text, "当前分区方案中未完整包含33个号码，不能用于红球分布图！");
    EXPECT_TRUE(built.problems[0].status.isEmpty());

    // Zones in zone order, repeats skipped; bands by the zone's parity.
    o.schemeZones = QStringList{QStringLiteral("33 32 31"), QStringLiteral("1 2 3 33"), QStringLiteral("4-5-6-7-8-9-10-11-12-13-14-15-16-17-18-19-20-21-22-23-24-25-26-27-28-29-30")};
    GridModel g;
    ASSERT_TRUE(FillRedGrid(g, t, o, order));
    EXPECT_EQ(orderOf(order), concat({{33, 32, 31, 1, 2, 3}, range(4, 30)}));
    EXPECT_EQ(g.columnColor(1), kC1);   // zone 1
    EXPECT_EQ(g.columnColor(4), kC2);   // zone 2
    EXPECT_EQ(g.columnColor(7), kC1);   // zone 3
}

TEST(RedGrid, EmptyHistoryHasSixRows)
{
    DrawTables t = makeTables({});
    GridModel g;
    RedColumnOrderArray order{};
    RedGridOptions o = redOptions(RedOrderOmission);
    o.picked[3] = true;
    ASSERT_TRUE(FillRedGrid(g, t, o, order));
    EXPECT_EQ(g.rowCount(), 6);
    EXPECT_EQ(g.cell(1, 0), "下一期");
    EXPECT_EQ(g.cell(2, 3), "0");
    EXPECT_EQ(g.cell(1, 3), "3");   // picked on the pick row, row 1
    BlueGridOptions b;
    FillBlueGrid(g, t, b);
    EXPECT_EQ(g.rowCount(), 6);
}

TEST(BlueGrid, CellsStatisticsBandsAndPicking)
{
    const DrawTables t = fixtureA();
    GridModel g;
    BlueGridOptions o;
    o.color1 = kC1;
    o.color2 = kC2;
    o.picked[9] = true;
    FillBlueGrid(g, t, o);
    ASSERT_EQ(g.rowCount(), 10);
    ASSERT_EQ(g.colCount(), 17);
    EXPECT_EQ(g.cell(1, 1), "1");
    EXPECT_EQ(g.cellBackground(1, 1), kBlue);
    EXPECT_EQ(g.cellFontColor(1, 1), QColor(255, 255, 255));
    EXPECT_EQ(g.cell(2, 1), "1");            // omission after the second draw
    EXPECT_EQ(g.cellBackground(2, 1), kC1);
    EXPECT_EQ(g.columnColor(9), kC2);        // two zones of eight

    struct Stat {
        int blue;
        const char *count, *maxGap, *avg, *current;
    } stats[] = {{1, "2", "1", "0.5", "1"}, {16, "1", "3", "3.0", "0"}, {5, "0", "4", "4", "4"}};
    for (const Stat& s : stats) {
        EXPECT_EQ(g.cell(6, s.blue), s.count);
        EXPECT_EQ(g.cell(7, s.blue), s.maxGap);
        EXPECT_EQ(g.cell(8, s.blue), s.avg);
        EXPECT_EQ(g.cell(9, s.blue), s.current);
    }
    EXPECT_EQ(g.cell(5, 9), "9");
    EXPECT_EQ(g.cellBackground(5, 9), kGreen);
    MarkBlueBall(g, o, false, 9, 5);
    EXPECT_EQ(g.cellBackground(5, 9), kC2);
    MarkBlueBall(g, o, false, 8, 5);
    EXPECT_EQ(g.cellBackground(5, 8), kC1);

    // Clicking a blue in the pick row twice picks and unpicks it; other rows do nothing.
    EXPECT_EQ(ToggleBlueGridPick(g, o, 5, 3), 1);
    EXPECT_EQ(g.cell(5, 3), "3");
    EXPECT_TRUE(g.cellBold(5, 3));
    EXPECT_EQ(ToggleBlueGridPick(g, o, 5, 3), 0);
    EXPECT_EQ(g.cell(5, 3), "");
    EXPECT_EQ(g.cellBackground(5, 3), kC1);
    EXPECT_EQ(ToggleBlueGridPick(g, o, 4, 3), -1);
    EXPECT_EQ(ToggleBlueGridPick(g, o, 5, 0), -1);
    EXPECT_EQ(ToggleBlueGridPick(g, o, 5, 17), -1);
}
