// The table of the filter conditions: one row per condition, whole orders, the condition file
// built from the rows' kinds, every row stored, loaded back and checked by its kind, and every
// range condition read from the tab, tested by the pass and shown by the check alike by its row
// alone.
#include "filter/ConditionCheck.h"
#include "filter/ConditionKinds.h"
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

// A condition tested by its bounds alone.
bool plainRange(const ConditionRow& r) { return &r.kind.check == &ConditionChecks::range; }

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

// Ticks the row and sets each of its keys to something other than the tab's start: a text, the
// second item of a combo (its handler run, as a choice of the user's runs it), the second
// button of a radio group, a sub-box ticked.
void fillRow(FilterModel& m, const ConditionRow& row)
{
    m.setChecked(row.box, true);
    for (const FileKey& k : row.kind.keys(row)) {
        switch (k.kind) {
        case KeyValue::Edit:
        case KeyValue::EditTrim:
        case KeyValue::TypedText:
            m.setText(k.control, "3");
            break;
        case KeyValue::ComboText:
        case KeyValue::ComboTrim:
        case KeyValue::ComboIndex:
            if (m.items(k.control).size() > 1) {
                m.setIndex(k.control, 1);
                m.change(k.control);
            }
            break;
        case KeyValue::RadioZero:
        case KeyValue::RadioOne:
        case KeyValue::Method:
            m.setIndex(k.control, 1);
            break;
        case KeyValue::YesNo:
        case KeyValue::OneZero:
            m.setChecked(k.control, true);
            break;
        }
    }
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
        if (plainRange(r)) {   // a range row: its bound edits, defaults and the check's label
            EXPECT_EQ(FilterCatalogue::control(r.lower)->kind, ControlKind::Edit) << r.section;
            EXPECT_EQ(FilterCatalogue::control(r.upper)->section, name) << r.section;
            EXPECT_TRUE(r.lowDefault && r.highDefault && r.checkLabel) << r.section;
            EXPECT_TRUE(r.value) << r.section;
        }
        EXPECT_GT(r.read, 0) << r.section;   // every row is read for 过滤
        if (r.lowDefault) {   // the reading writes defaults only into a range's own edits
            EXPECT_TRUE(r.value && r.lower && r.upper) << r.section;
        }
        // every condition but the expression and the tolerance has its place in the check
        const bool checked = name != "表达式过滤" && name != "允许错误";
        EXPECT_EQ(r.check > 0, checked) << r.section;
        EXPECT_EQ(&r.kind.check == &ConditionChecks::none, !checked) << r.section;
    }
    EXPECT_EQ(places(&ConditionRow::file), oneTo(87));
    EXPECT_EQ(places(&ConditionRow::load), oneTo(87));
    // the reading and the check: rows that share a place are of one kind (红球一 … 六 are read
    // together; 余数一 … 三 come as one group of the check)
    for (int ConditionRow::*order : {&ConditionRow::read, &ConditionRow::check}) {
        for (const ConditionRow& a : rows) {
            for (const ConditionRow& b : rows) {
                if (a.*order > 0 && a.*order == b.*order) {
                    EXPECT_EQ(&a.kind, &b.kind) << a.section << " " << b.section;
                }
            }
        }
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
    for (const ConditionRow* r : FilterCatalogue::rowsBy(&ConditionRow::file))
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
        if (!plainRange(row))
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

// A section's keys are those its row's kind gives, in that order: 最小 and 最大 for a condition
// tested by its bounds, the kind's own keys for the others.
TEST(FilterCatalogue, ARowsKindDecidesItsFileKeys)
{
    for (const ConditionRow& row : FilterCatalogue::rows()) {
        FilterModel m;
        fillRow(m, row);
        const QStringList lines = FilterConditionLines(m);
        const qsizetype at = lines.indexOf("[" + QString::fromUtf8(row.section) + "]");
        ASSERT_GE(at, 0) << row.section;
        EXPECT_EQ(lines.value(at + 1), "启用=Yes") << row.section;
        const std::vector<FileKey> keys = row.kind.keys(row);
        ASSERT_FALSE(keys.empty()) << row.section;
        for (size_t i = 0; i < keys.size(); ++i)
            EXPECT_TRUE(lines.value(at + 2 + qsizetype(i)).startsWith(QString::fromUtf8(keys[i].key) + "=")) << row.section;
        const QString next = lines.value(at + 2 + qsizetype(keys.size()));
        EXPECT_TRUE(next.isEmpty() || next.startsWith('[')) << row.section;   // no key beyond the kind's
        if (plainRange(row)) {
            ASSERT_EQ(keys.size(), 2u) << row.section;
            EXPECT_EQ(QString(keys[0].key), "最小");
            EXPECT_EQ(QString(keys[0].control), QString(row.lower));
            EXPECT_EQ(QString(keys[1].key), "最大");
            EXPECT_EQ(QString(keys[1].control), QString(row.upper));
        }
    }
}

// Every condition, ticked with each of its keys set, is saved, loaded into a fresh tab and saved
// again to the same text.
TEST(FilterCatalogue, EveryRowGoesThroughAConditionFileAndBack)
{
    for (const ConditionRow& row : FilterCatalogue::rows()) {
        FilterModel m;
        fillRow(m, row);
        const QString text = FilterConditionText(m);
        FilterModel back;
        ASSERT_NO_THROW(LoadFilterConditionText(back, text)) << row.section;
        EXPECT_TRUE(back.checked(row.box)) << row.section;
        EXPECT_EQ(FilterConditionText(back), text) << row.section;
    }
}

// The check judges every condition it has a place for: a file with only that section on makes
// its rows (or stops at a scheme the check cannot find); the expression and the tolerance make
// none.
TEST(FilterCatalogue, TheCheckJudgesEveryRow)
{
    const DrawTables& t = shippedTables();
    int judged = 0;
    for (const ConditionRow& row : FilterCatalogue::rows()) {
        FilterModel m;
        fillRow(m, row);
        const ConditionCheckResult r = CheckConditionFile(IniDocument(FilterConditionLines(m)), t, 100, {});
        if (row.check == 0) {
            EXPECT_TRUE(r.rows.empty() && !r.stopped) << row.section;
            continue;
        }
        EXPECT_TRUE(!r.rows.empty() || r.stopped) << row.section;
        for (const CheckRow& c : r.rows) {
            EXPECT_FALSE(c.label.isEmpty()) << row.section;
            judged += c.verdict != CheckVerdict::None;
        }
    }
    EXPECT_GT(judged, 80);
}
