// The table of the filter conditions: one row per condition, whole orders, the condition file
// built from the rows, and every range condition read from the tab, tested by the pass and shown
// by the check alike by its row alone.
#include "filter/ConditionCheck.h"
#include "filter/ConditionFile.h"
#include "filter/FilterCatalogue.h"
#include "filter/FilterPass.h"
#include "filter/FilterSnapshot.h"
#include "platform/Dialogs.h"
#include "test_filter_fixture.h"

#include <QSet>
#include <gtest/gtest.h>
#include <algorithm>

using namespace filterfix;

namespace {

// The places of the rows in one order, sorted.
std::vector<int> places(int ConditionRow::*order)
{
    std::vector<int> p;
    for (const ConditionRow& r : FilterCatalogue::rows())
        if (r.*order > 0)
            p.push_back(r.*order);
    std::sort(p.begin(), p.end());
    return p;
}

std::vector<int> oneTo(int n)
{
    std::vector<int> v;
    for (int i = 1; i <= n; ++i)
        v.push_back(i);
    return v;
}

// The draws before draw h, as the filter would see the history at that draw.
DrawTables historyBefore(const DrawTables& t, int h)
{
    DrawTables d;
    d.Balls.assign(t.Balls.begin(), t.Balls.begin() + h);
    d.BallYL.assign(t.BallYL.begin(), t.BallYL.begin() + h + 1);
    d.EndYL.assign(t.EndYL.begin(), t.EndYL.begin() + h + 1);
    return d;
}

}  // namespace

TEST(FilterCatalogue, EachConditionHasOneRowAndEveryOrderIsWhole)
{
    const auto rows = FilterCatalogue::rows();
    ASSERT_EQ(rows.size(), 87u);
    QSet<QString> sections, boxes;
    for (const ConditionRow& r : rows) {
        const QString name = QString::fromUtf8(r.section);
        EXPECT_FALSE(sections.contains(name)) << r.section;
        EXPECT_FALSE(boxes.contains(r.box)) << r.section;
        sections.insert(name);
        boxes.insert(r.box);
        // its box opens its controls in the catalogue, and it has a section
        const ControlDef* box = FilterCatalogue::control(r.box);
        ASSERT_NE(box, nullptr) << r.section;
        EXPECT_EQ(box->section, name);
        EXPECT_EQ(FilterCatalogue::section(name)->box, QString(r.box));
        if (r.plainRange()) {   // a range row: its bound edits, defaults and the check's label
            EXPECT_EQ(FilterCatalogue::control(r.lower)->kind, ControlKind::Edit) << r.section;
            EXPECT_EQ(FilterCatalogue::control(r.upper)->section, name) << r.section;
            EXPECT_TRUE(r.lowDefault && r.highDefault && r.checkLabel) << r.section;
            EXPECT_GT(r.readOrder, 0) << r.section;
        }
        if (r.lowDefault) {   // the reading writes defaults only into a range's own edits
            EXPECT_TRUE(r.value && r.lower && r.upper) << r.section;
        }
        // every condition but the expression and the tolerance has its place in the check
        const bool checked = name != "表达式过滤" && name != "允许错误";
        EXPECT_EQ(r.checkOrder > 0, checked) << r.section;
    }
    EXPECT_EQ(places(&ConditionRow::fileOrder), oneTo(87));
    EXPECT_EQ(places(&ConditionRow::loadOrder), oneTo(87));
    for (int ConditionRow::*order : {&ConditionRow::readOrder, &ConditionRow::checkOrder}) {
        const std::vector<int> p = places(order);
        EXPECT_EQ(std::adjacent_find(p.begin(), p.end()), p.end());   // no two rows share a place
    }
}

// The condition file: its sections in the rows' file order, a range condition's keys 最小 and 最大.
TEST(FilterCatalogue, TheConditionFileFollowsTheRows)
{
    FilterModel m;
    m.setChecked("ck_Sum", true);
    m.setText("ED_minSum", "70");
    m.setText("ED_MaxSum", "90");
    const QStringList lines = FilterConditionLines(m);
    QStringList sections;
    for (const QString& l : lines)
        if (l.startsWith('['))
            sections << l.mid(1, l.size() - 2);
    QStringList expected;
    for (const ConditionRow* r : FilterCatalogue::rowsByFileOrder())
        expected << QString::fromUtf8(r->section);
    EXPECT_EQ(sections, expected);
    const qsizetype at = lines.indexOf("[红球和值]");
    ASSERT_GE(at, 0);
    EXPECT_EQ(lines.mid(at, 4), QStringList({"[红球和值]", "启用=Yes", "最小=70", "最大=90"}));
}

// For every range condition of the table, on draws of the shipped history: the check shows a
// value; the same condition ticked on the filter tab with both bounds at that value, read for 过滤
// over the draws before, keeps the draw as a bet, and with both bounds one above drops it. So a
// range condition that is only a row is read, tested and checked alike.
TEST(FilterCatalogue, EveryRangeRowIsReadTestedAndCheckedAlike)
{
    ScriptedDialogsGuard dialogs;
    const DrawTables& t = shippedTables();
    ASSERT_GT(t.drawCount(), 3000);
    int compared = 0;
    for (const ConditionRow& row : FilterCatalogue::rows()) {
        if (!row.plainRange())
            continue;
        const QString sec = QString::fromUtf8(row.section);
        for (int h = 5; h < t.drawCount(); h += 331) {
            const ConditionCheckResult shown = CheckConditionFile(
                IniDocument(QStringList{"[" + sec + "]", "启用=Yes", "最小=-1000", "最大=1000"}), t, h, {});
            ASSERT_EQ(shown.rows.size(), 1u) << row.section;
            bool ok = false;
            const int v = shown.rows[0].value.toInt(&ok);
            ASSERT_TRUE(ok) << row.section;
            const DrawTables before = historyBefore(t, h);
            Bet draw;
            for (int k = 0; k < 6; ++k)
                draw.reds[size_t(k)] = uint8_t(t.Balls[size_t(h)][size_t(k + 1)]);
            for (const int bound : {v, v + 1}) {
                FilterModel m;
                m.setChecked(row.box, true);
                m.setText(row.lower, QString::number(bound));
                m.setText(row.upper, QString::number(bound));
                const FilterSettingsReading reading = ReadFilterSettings(m, before, {});
                ASSERT_TRUE(reading.error.isEmpty()) << row.section;
                ASSERT_EQ(reading.settings.Ranges.value(sec), (RangeBounds{bound, bound})) << row.section;
                const FilterPlan plan(reading.settings, before);
                EXPECT_EQ(FilterStrict(plan, draw) == FilterMarkStrictStart, bound == v)
                    << row.section << " draw " << t.Balls[size_t(h)][0] << " value " << v;
            }
            ++compared;
        }
    }
    EXPECT_GT(compared, 400);
}
