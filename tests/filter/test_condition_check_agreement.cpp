// The condition check and the filter judge a scheme, group, list, pattern or exclusion condition
// alike: one condition set in the filter tab with random values, written out as the condition
// file, is checked against past draws, and each judged verdict equals the filter's verdict on
// the draw's reds as a bet, read from the same tab.
#include "filter/ConditionCheck.h"
#include "test_filter_fixture.h"
#include "filter/ConditionFile.h"
#include "filter/FilterModel.h"
#include "filter/FilterSnapshot.h"
#include "filter/SchemeConditions.h"
#include "filter/SchemeStore.h"
#include "platform/Dialogs.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <random>

using namespace filterfix;

namespace {

// Two matrices (one places 31–33 outside its five rows) and two zone schemes.
void addSchemes(SchemeStore& s)
{
    HLTFilter square;
    square.Name = QStringLiteral("方阵");
    square.RowCount = square.ColCount = 6;
    HLTFilter shortOne;
    shortOne.Name = QStringLiteral("短阵");
    shortOne.RowCount = 5;
    shortOne.ColCount = 7;
    // Both matrices are indexed by the red itself, with slot 0 unused. Red 20 lands in row 4,
    // column 2 of the square (19 / 6 + 1, 19 % 6 + 1) and in row 3, column 6 of the 5 × 7 one.
    for (int n = 1; n <= 33; ++n) {
        square.Row[size_t(n)] = (n - 1) / 6 + 1;
        square.Col[size_t(n)] = (n - 1) % 6 + 1;
        shortOne.Row[size_t(n)] = (n - 1) / 7 + 1;   // 29..33 in row 5, none beyond
        shortOne.Col[size_t(n)] = n <= 30 ? (n - 1) % 7 + 1 : 9;   // 31..33 outside the columns
    }
    s.HLTFilters.push_back(square);
    s.HLTFilters.push_back(shortOne);
    ComAreaFilter wuxing;
    // The three zones leave reds 22 to 32 in no zone, so a draw need not be fully covered: 02 04
    // 07 08 20 30 has three reds in the first zone, two in the second, none in the third, and 30
    // nowhere.
    wuxing.Name = QStringLiteral("五行");
    wuxing.AreaCount = 3;
    const char* names[3] = {"金", "木", "水"};
    const char* nos[3] = {"1 2 3 4 20 21", "5 6 7 8 9 10 11 12", "13 14 15 16 17 18 19 33"};
    // Zone slots count from 1, while the two literal arrays count from 0.
    for (int k = 1; k <= 3; ++k) {
        wuxing.AreaName[size_t(k)] = QString::fromUtf8(names[k - 1]);
        wuxing.AreaNos[size_t(k)] = QString::fromUtf8(nos[k - 1]);
    }
    s.ComAreaFilters.push_back(wuxing);
}

// A random value for one control, as a user could set it.
void setRandomly(FilterModel& m, const ControlDef& c, std::mt19937& rng)
{
    // Gives 0 … n-1. n must be above 0, since a remainder by 0 is undefined.
    auto pick = [&](int n) { return int(rng() % unsigned(n)); };
    // Case is ignored because control names mix both spellings, as in CB_Filter_minHLT1 and
    // CB_Filter_MaxHLT1.
    static const QRegularExpression bound(QStringLiteral("min|max"), QRegularExpression::CaseInsensitiveOption);
    switch (c.kind) {
    case ControlKind::Edit:
        if (bound.match(c.name).hasMatch()) {
            // Each bound is drawn on its own from 0 … 6, so the lower one can end up above the
            // upper one. Both sides must agree on that empty range too.
            m.setText(c.name, QString::number(pick(7)));
        } else if (c.maxLength == 1) {
            m.setText(c.name, QString::number(pick(10)));
        } else if (c.maxLength == 2) {
            // One time in eight the number is left empty, otherwise it is a red from 1 to 33. Two
            // fields may hold the same red.
            m.setText(c.name, pick(8) == 0 ? QString() : QString::number(pick(33) + 1));
        } else {
            // lists: small values (counts, gaps), reds, and now and then a pattern-like value
            QStringList parts;
            const int n = 1 + pick(6);
            for (int i = 0; i < n; ++i) {
                const int kind = pick(4);
                // The last kind is always six digits long, from 100000 to 222221: picks of 1 and
                // 25 give 100000 + 11111 + 25 = 111136. Repeats within a list are kept.
                parts << QString::number(kind == 0 ? pick(7) : kind == 1 ? pick(12) + 1
                                         : kind == 2 ? pick(33) + 1
                                                     : 100000 + pick(3) * 11111 + pick(100000));
            }
            m.setText(c.name, parts.join(QLatin1Char(' ')));
        }
        break;
    case ControlKind::Combo:
        // A typeable combo takes free text, here 0 … 5. Others choose among the items present when
        // their turn comes, and an empty list is skipped because pick(0) is not allowed.
        if (c.typeable)
            m.setText(c.name, QString::number(pick(6)));
        else if (!m.items(c.name).isEmpty())
            m.choose(c.name, pick(int(m.items(c.name).size())));
        break;
    case ControlKind::Radio:
        m.setIndex(c.name, pick(2));
        break;
    case ControlKind::CheckBox:
        m.setChecked(c.name, pick(4) != 0);
        break;
    default:
        break;
    }
}

}   // namespace

TEST(ConditionCheckAgreement, SchemeGroupAndListConditionsJudgeLikeTheFilter)
{
    const DrawTables& t = shippedTables();
    ASSERT_GT(t.drawCount(), 3000);
    QTemporaryDir dir;
    ScriptedDialogsGuard dialogs;
    SchemeStore store(dir.path() + "/", dir.path() + "/x.ini");
    addSchemes(store);
    // Built from the same two lists that ReadFilterSettings gets below, so a scheme name means the
    // same matrix or zones on both sides.
    const ConditionCheckSchemes schemes = CheckSchemesFrom(store.HLTFilters, store.ComAreaFilters);

    const char* sections[] = {"行列图一", "行列图二", "行列图三", "行列图空行", "行列图空列", "自定义分析一",
                              "自定义分析二", "自定义分析三", "间距一", "间距三", "间距五", "号码组合一",
                              "号码组合二", "号码组合三", "号码组合增强", "包含号码", "包含尾数", "余数比",
                              "余数模式", "区间模式", "组合互斥", "号码互斥"};
    // The seed is fixed, so a failing trial can be repeated. All sections draw from this one
    // generator: adding a section or changing the order of picks changes the values of those after
    // it.
    std::mt19937 rng(20261217);
    int compared = 0, passes = 0, fails = 0;
    for (const char* name : sections) {
        const SectionDef* sec = FilterCatalogue::section(QString::fromUtf8(name));
        ASSERT_NE(sec, nullptr) << name;
        for (int trial = 0; trial < 12; ++trial) {
            // A new model for each trial keeps values of an earlier section or trial out of the
            // condition file.
            FilterModel m;
            store.attachFilterTab(m, [](bool, bool) {});
            m.setChecked(sec->box, true);
            for (const ControlDef* c : FilterCatalogue::controlsOf(sec->name))
                setRandomly(m, *c, rng);
            // The random values may have cleared the section's own box again.
            if (!m.checked(sec->box))
                continue;
            // The file text and the settings below are both taken from the model after its last
            // change. A change between the two would compare different conditions.
            const IniDocument file(FilterConditionLines(m));

            const FilterSettingsReading reading = ReadFilterSettings(m, t, {}, store.ComAreaFilters, store.HLTFilters);
            if (!reading.error.isEmpty())
                continue;   // the filter refuses to run it: nothing to agree on
            const SchemeConditions& filter = reading.settings.Schemes;
            if (!filter.any)
                continue;
            // Draw 0 is left out, as it has no draw before it. With more than 3000 draws, steps of
            // 61 give at least 50 draws per trial.
            for (int h = 1; h < t.drawCount(); h += 61) {
                const ConditionCheckResult r = CheckConditionFile(file, t, h, schemes);
                if (r.stopped || r.rows.empty())
                    continue;
                // One section can give several rows. The draw passes only if every row passes, and
                // a single unjudged row drops the draw from the comparison.
                bool judged = true, pass = true;
                for (const CheckRow& row : r.rows) {
                    judged = judged && row.verdict != CheckVerdict::None;
                    pass = pass && row.verdict == CheckVerdict::Pass;
                }
                if (!judged)
                    continue;
                // Column 0 of Balls holds the issue number, so the reds are read from columns 1 to
                // 6.
                uint8_t reds[6];
                for (int k = 0; k < 6; ++k)
                    reds[k] = uint8_t(t.Balls[size_t(h)][size_t(k + 1)]);
                EXPECT_EQ(pass, SchemeConditionFailures(filter, reds, false) == 0)
                    << name << " trial " << trial << " draw " << t.Balls[size_t(h)][0] << "\n"
                    << FilterConditionLines(m).join('\n').toStdString();
                ++compared;
                ++(pass ? passes : fails);
            }
        }
    }
    // The loops skip many cases without failing. These floors keep the test from succeeding on few
    // comparisons, or on verdicts that nearly all fall on one side.
    EXPECT_GT(compared, 2000);
    EXPECT_GT(passes, 300);
    EXPECT_GT(fails, 300);
}
