// A condition file with every section set, schemes and expressions included, through the real
// selectors: it loads into a fresh tab, its conditions are read for a run, and it saves back
// byte-identical.
#include "filter/ConditionFile.h"
#include "filter/FilterModel.h"
#include "filter/FilterSnapshot.h"
#include "filter/SchemeConditions.h"
#include "filter/SchemeSelectors.h"
#include "filter/SchemeStore.h"
#include "platform/Dialogs.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include "tests/support/file_bytes.h"

namespace {

// Fills one tab with schemes, expressions and far-from-default values, saves it, loads the file
// into a second tab and compares the two saved files byte for byte. addSchemes gives both stores
// the same matrix and zone schemes, because a condition is tied to a scheme that must exist where
// the file is loaded. setAll works from the catalogue, so a control added there is set here too.
// The second test loads into a store without those schemes and expects the tick to be missing.
void addSchemes(SchemeStore& s)
{
    for (const char* name : {"行一", "行二"}) {
        HLTFilter h;
        h.Name = QString::fromUtf8(name);
        h.RowCount = h.ColCount = 6;
        // Fills a 6 × 6 grid row by row: n = 8 goes to row 2, column 2, and n = 33 to row 6,
        // column 3, which leaves the last three cells empty.
        for (int n = 1; n <= 33; ++n) {
            h.Row[size_t(n)] = (n - 1) / 6 + 1;
            h.Col[size_t(n)] = (n - 1) % 6 + 1;
        }
        s.HLTFilters.push_back(h);
    }
    for (const char* name : {"区一", "区二"}) {
        ComAreaFilter z;
        z.Name = QString::fromUtf8(name);
        z.AreaCount = 3;
        for (int k = 1; k <= 3; ++k) {
            z.AreaName[size_t(k)] = QStringLiteral("Z%1").arg(k);
            z.AreaNos[size_t(k)] = QStringLiteral("%1 %2").arg(k).arg(k + 10);
        }
        s.ComAreaFilters.push_back(z);
    }
    s.ExpressionNames = {"甲", "乙"};
    s.Expressions = {"①+②", "⑥-①"};
}

// Every condition on, with values away from the start state, set as a user would.
void setAll(FilterModel& m)
{
    // Advances as values are handed out, so that neighbouring controls get different values and a
    // mix-up between two of them can show in the file.
    int n = 0;
    for (const SectionDef& s : FilterCatalogue::sections()) m.setChecked(s.box, true);
    for (const ControlDef& c : FilterCatalogue::controls()) {
        switch (c.kind) {
        case ControlKind::Edit:
            // One character allows a count from 0 to 6, two characters a number from 1 to 33;
            // longer fields get two numbers, such as "1 1" for n = 0.
            if (c.maxLength == 1) m.setText(c.name, QString::number(n++ % 7));
            else if (c.maxLength == 2) m.setText(c.name, QString::number(n++ % 33 + 1));
            else { m.setText(c.name, QStringLiteral("%1 %2").arg(n % 28 + 1).arg((n + 1) % 6)); ++n; }
            break;
        case ControlKind::Combo:
            if (c.typeable) m.setText(c.name, "4");
            else if (!m.items(c.name).isEmpty()) m.choose(c.name, int(m.items(c.name).size()) - 1 - (n++ % 2));
            break;
        case ControlKind::Radio:
            m.setIndex(c.name, 1);
            break;
        case ControlKind::CheckBox:
            m.setChecked(c.name, true);
            break;
        default:
            break;
        }
    }
}

}   // namespace

TEST(SchemeConditionFile, EverySectionWithSchemesRoundTrips)
{
    QTemporaryDir dir;
    ScriptedDialogsGuard dialogs;
    SchemeStore sa(dir.path() + "/", dir.path() + "/x.ini");
    addSchemes(sa);
    FilterModel a;
    sa.attachFilterTab(a, [](bool, bool) {});
    FillExpressionCombo(a, sa.ExpressionNames, 2);
    setAll(a);
    // Without these three checks the comparison below could succeed on conditions that had not
    // been set in the first place.
    ASSERT_TRUE(a.checked("ck_Filter_HLT2"));
    ASSERT_FALSE(a.text("CB_Filter_ComArea3_Area").isEmpty());
    ASSERT_EQ(a.text("CB_Filter_Expression"), "乙");
    const QString first = dir.filePath("all.txt");
    SaveFilterConditions(a, first);

    SchemeStore sb(dir.path() + "/", dir.path() + "/x.ini");
    addSchemes(sb);
    FilterModel b;
    sb.attachFilterTab(b, [](bool, bool) {});
    // Given a different selection than tab a, so equal files cannot come from both tabs having
    // been prepared alike.
    FillExpressionCombo(b, sb.ExpressionNames, 1);
    LoadFilterConditions(b, first);
    for (const SectionDef& s : FilterCatalogue::sections()) EXPECT_TRUE(b.checked(s.box)) << s.name.toStdString();
    const QString second = dir.filePath("again.txt");
    SaveFilterConditions(b, second);
    EXPECT_EQ(FileBytes(first), FileBytes(second));

    // the scheme conditions of the loaded tab are read for a run
    FilterTabView tab(b);
    // Reads from the loaded tab b and the lists of its own store, which shows that the restored
    // choices can be resolved to schemes and not just saved again.
    const SchemeConditions c = ReadSchemeConditions(tab, sb.ComAreaFilters, sb.HLTFilters);
    EXPECT_TRUE(c.hlt[1] && c.hlt[2] && c.hlt[3]);
    EXPECT_TRUE(c.zone[1] && c.zone[2] && c.zone[3]);
    EXPECT_TRUE(c.emptyRows && c.emptyCols);
}

TEST(SchemeConditionFile, MissingSchemeLeavesTheConditionUnticked)
{
    QTemporaryDir dir;
    ScriptedDialogsGuard dialogs;
    SchemeStore sa(dir.path() + "/", dir.path() + "/x.ini");
    addSchemes(sa);
    FilterModel a;
    sa.attachFilterTab(a, [](bool, bool) {});
    // The schemes are present in this store, so the tick is written to the file as a valid
    // condition.
    a.setChecked("ck_Filter_HLT1", true);
    SaveFilterConditions(a, dir.filePath("one.txt"));

    SchemeStore none(dir.path() + "/", dir.path() + "/x.ini");   // a friend without matrix schemes
    FilterModel b;
    none.attachFilterTab(b, [](bool, bool) {});
    LoadFilterConditions(b, dir.filePath("one.txt"));
    EXPECT_FALSE(b.checked("ck_Filter_HLT1"));   // never ticked without being applied
}
