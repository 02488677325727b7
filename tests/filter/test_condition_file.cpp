// The filter-condition file: layout, round trips, defaults of missing sections and keys,
// load errors, and the save and load commands.
#include "filter/ConditionFile.h"
#include "filter/FilterModel.h"
#include "filter/FilterTabDialogs.h"
#include "platform/AppError.h"
#include "platform/Dialogs.h"
#include "platform/FileDialogState.h"
#include "platform/TextFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <random>
#include "tests/support/changing_files.h"
#include "tests/support/file_bytes.h"

namespace {

// Stores the text as GBK bytes. The file is opened without QIODevice::Text, so the "\r\n" in the
// callers' strings reaches the disk unchanged on every platform. A failed ASSERT returns from this
// helper only, and the calling test runs on. The QFile destructor closes the file, so it can be
// loaded as soon as the call returns.
void writeFile(const QString& path, const QString& text)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(toGbk(text));
}

// The scheme and expression boxes are filled as their pages would fill them.
void fillLists(FilterModel& m)
{
    // Combos marked dynamicItems get the same four entries in each model, so a name saved from one
    // model is found again in another that went through this helper.
    for (const ControlDef& c : FilterCatalogue::controls())
        if (c.dynamicItems) m.setItems(c.name, {"--", "方案甲", "2", "三区"});
}

// Every condition on, every control away from its start value.
void setEverything(FilterModel& m)
{
    // Must come before the loop below: choose() there counts back from the size of the item list,
    // and an empty list would give a negative index.
    fillLists(m);
    // The counter makes neighbouring controls differ, so two keys written or read in each other's
    // place show up in a comparison. It moves on at edits and at combos picked from a list.
    int n = 0;
    for (const SectionDef& s : FilterCatalogue::sections()) m.setChecked(s.box, true);
    for (const ControlDef& c : FilterCatalogue::controls()) {
        switch (c.kind) {
        case ControlKind::Edit:
            // An edit limited to one character gets a single digit from 0 to 6. Any other gets two
            // numbers: n = 0 gives "0 1" and n = 40 gives "40 8", since 41 % 33 is 8.
            m.setText(c.name, c.maxLength == 1 ? QString::number(n % 7) : QString("%1 %2").arg(n).arg((n + 1) % 33));
            ++n;
            break;
        case ControlKind::Combo:
            // A combo that accepts typing gets a fixed text. The others take their last item, or
            // the one before it when n is odd: of the four entries from fillLists, index 3 or
            // index 2.
            if (c.typeable)
                m.setText(c.name, "4");
            else
                m.choose(c.name, m.items(c.name).size() - 1 - (n++ % 2));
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

// Returns the lines between a section's header and the next header, without the header itself, so
// value(0) is the 启用 line and value(1) the first key after it. An absent section gives an empty
// list, on which value(i) yields an empty string instead of failing.
QStringList sectionLines(const QStringList& lines, const QString& section)
{
    // The whole header line has to match, so a section whose name is part of a longer one is not
    // confused with it.
    const int start = lines.indexOf("[" + section + "]");
    if (start < 0) return {};
    QStringList out;
    for (int i = start + 1; i < lines.size() && !lines[i].startsWith('['); ++i) out << lines[i];
    return out;
}

// GoogleTest builds a new fixture for each test, so every test has its own temporary folder,
// removed with the fixture. File names such as bad.txt can therefore be reused from test to test.
class ConditionFileTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    FileDialogState shared;   // the main window's dialogs, in the test's folder
    QString path(const QString& name) const { return dir.filePath(name); }
    FileDialogState& sharedDialogs()
    {
        shared.setFolder(dir.path());
        return shared;
    }
};

// Conditions that are off are still written with their keys, so the file has the same 87 sections
// whatever is ticked.
TEST_F(ConditionFileTest, AllOffWritesEveryFixedLine)
{
    FilterModel m;
    const QStringList lines = FilterConditionLines(m);
    int sections = 0;
    for (int i = 0; i < lines.size(); ++i)
        if (lines[i].startsWith('[')) {
            // Each header is followed directly by its 启用 line; sectionLines(...).value(0) in the
            // other tests relies on that.
            ++sections;
            EXPECT_EQ(lines[i + 1], "启用=No");
        }
    EXPECT_EQ(sections, 87);
    struct Case {
        const char* section;
        QStringList lines;
    };
    // The cases cover the different ways a value is written. 余数二 stores its divisor as a list
    // index (除数=1 stands for the item "3"), while 红球四 stores the shown text (除数=6). Flags are
    // Yes/No in 红球四 but 0/1 in 表达式过滤. 区间和值 puts 最大 before 最小, and 自定遗漏值 has no 遗漏值 line in this
    // state. Key order counts, because whole lists are compared.
    const Case cases[] = {
        {"号码互斥", {"启用=No", "条件一=No", "号码一=", "号码二=", "条件二=No", "号码三=", "号码四=", "条件三=No", "号码五=", "号码六="}},
        {"红球和值", {"启用=No", "最小=", "最大="}},
        {"自定遗漏值", {"启用=No", "最小=", "最大="}},
        {"表达式过滤", {"启用=No", "表达式=", "过滤奇偶=0", "奇偶=", "过滤质合=0", "质合=", "过滤介于=0", "最小=", "最大=", "过滤列表=0", "列表="}},
        {"区间和值", {"启用=No", "区数=", "最大=", "最小="}},
        {"余数二", {"启用=No", "除数=1", "余数=1", "最小=", "最大="}},
        {"余数三", {"启用=No", "除数=1", "余数=2", "最小=", "最大="}},
        {"红球四", {"启用=No", "使用质数过滤=No", "质数过滤=0", "使用奇偶过滤=No", "奇数过滤=0", "使用余数过滤=No", "除数=6", "余数=0",
                   "使用遗漏过滤=No", "最小遗漏=", "最大遗漏=", "使用定位过滤=No", "最小红球=", "最大红球=", "使用自定位=No", "自定位号码="}},
        {"号码组合增强", {"启用=No", "号码=", "过滤和值=0", "和值列表=", "过滤尾数=0", "尾数列表="}},
        {"余数比", {"启用=No", "方法=1", "除数=3", "余数比="}},
        {"区间模式", {"启用=No", "方法=1", "区数=3", "模式="}},
        {"允许错误", {"启用=No", "最少=", "最多="}},
    };
    for (const Case& c : cases) EXPECT_EQ(sectionLines(lines, c.section), c.lines) << c.section;
    // 允许错误 is the last section of the file, so its 最多 key ends the list.
    EXPECT_EQ(lines.last(), "最多=");
}

TEST_F(ConditionFileTest, SumOnlyFileBeginsAsDocumented)
{
    FilterModel m;
    m.setChecked("ck_Sum", true);
    m.setText("ED_minSum", "80");
    m.setText("ED_MaxSum", "120");
    SaveFilterConditions(m, path("sum.txt"));
    // Pins the exact bytes of the first three sections: their order, the CRLF line ends, the GBK
    // encoding, and that the one ticked section sits between two that are off.
    const QByteArray expected = toGbk(
        "[号码互斥]\r\n启用=No\r\n条件一=No\r\n号码一=\r\n号码二=\r\n条件二=No\r\n号码三=\r\n号码四=\r\n条件三=No\r\n号码五=\r\n"
        "号码六=\r\n[红球和值]\r\n启用=Yes\r\n最小=80\r\n最大=120\r\n[尾数和值]\r\n启用=No\r\n最小=\r\n最大=\r\n");
    const QByteArray bytes = FileBytes(path("sum.txt"));
    EXPECT_TRUE(bytes.startsWith(expected));
    EXPECT_TRUE(bytes.endsWith("\r\n"));
    // The file is the GBK form of FilterConditionText and nothing else, so the text kept in memory
    // and the file on disk share one format.
    EXPECT_EQ(bytes, toGbk(FilterConditionText(m)));
}

TEST_F(ConditionFileTest, EverySectionSetWritesBackByteIdentical)
{
    FilterModel a;
    setEverything(a);
    SaveFilterConditions(a, path("all.txt"));
    const QByteArray first = FileBytes(path("all.txt"));
    ASSERT_FALSE(first.isEmpty());
    EXPECT_FALSE(first.startsWith("\xEF\xBB\xBF"));
    // Equal counts mean that each line feed belongs to a CRLF pair; a single bare "\n" would make
    // the first count larger.
    EXPECT_EQ(first.count('\n'), first.count("\r\n"));
    // Decoding gives back the full text, so no character was lost on the way to GBK.
    EXPECT_EQ(fromGbk(first), FilterConditionText(a));

    FilterModel b;
    // The second model needs the same lists before loading. Without them the scheme and expression
    // names would match no item, the combos would end up empty and the second save would differ.
    fillLists(b);
    LoadFilterConditions(b, path("all.txt"));
    SaveFilterConditions(b, path("again.txt"));
    EXPECT_EQ(FileBytes(path("again.txt")), first);

    // Spot checks of how values are written.
    const QStringList lines = FilterConditionLines(a);
    for (const SectionDef& s : FilterCatalogue::sections()) EXPECT_EQ(sectionLines(lines, s.name).value(0), "启用=Yes");
    // mid(1, 2) skips the 启用 line and takes the divisor and remainder, which this section stores
    // as indexes.
    EXPECT_EQ(sectionLines(lines, "余数一").mid(1, 2),
              QStringList({"除数=" + QString::number(a.index("CB_Cdiv1")), "余数=" + QString::number(a.index("CB_CDivR1"))}));
    EXPECT_EQ(sectionLines(lines, "红球一").value(6), "除数=" + a.text("CB_R1F_div"));   // the shown text here
    EXPECT_EQ(sectionLines(lines, "红球一").value(1), "使用质数过滤=Yes");
    EXPECT_EQ(sectionLines(lines, "红球一").value(2), "质数过滤=1");
    // 方法 is the radio index plus one: the second button, index 1, is written as 2, and a fresh tab
    // writes 1. 质数过滤 above is written as the bare index.
    EXPECT_EQ(sectionLines(lines, "余数比").value(1), "方法=2");
    EXPECT_EQ(sectionLines(lines, "表达式过滤").value(2), "过滤奇偶=1");
    EXPECT_EQ(sectionLines(lines, "自定遗漏值").value(1), "遗漏值=4");
    EXPECT_EQ(sectionLines(lines, "红球一").size(), 19);
    // Every control away from its start value came back.
    for (const ControlDef& c : FilterCatalogue::controls()) {
        // Labels, panels and buttons hold no value that the file stores, so they are left out of
        // the comparison.
        if (c.kind == ControlKind::Label || c.kind == ControlKind::Panel || c.kind == ControlKind::Button) continue;
        EXPECT_EQ(b.text(c.name), a.text(c.name)) << c.name.toStdString();
        EXPECT_EQ(b.index(c.name), a.index(c.name)) << c.name.toStdString();
        EXPECT_EQ(b.checked(c.name), a.checked(c.name)) << c.name.toStdString();
    }
    // This label is no key in the file. Its text is built from the divisor and remainder, so it
    // matches only if loading refreshes it after setting the combos.
    EXPECT_EQ(b.text("LB_CDiv1"), a.text("LB_CDiv1"));
}

TEST_F(ConditionFileTest, SnapshotTextLoadsFromMemory)
{
    FilterModel a;
    setEverything(a);
    const QString text = FilterConditionText(a);
    FilterModel b;
    fillLists(b);
    LoadFilterConditionText(b, text);
    EXPECT_EQ(FilterConditionText(b), text);
}

TEST_F(ConditionFileTest, MissingSectionsAndKeysReadTheirDefaults)
{
    FilterModel m;
    // Starting from a fully set tab separates the two outcomes: a key that falls back to its
    // default changes the control, and a key that is not read leaves the earlier value visible.
    setEverything(m);
    writeFile(path("part.txt"),
              "[红球和值]\r\n启用=Yes\r\n最小=80\r\n[余数一]\r\n启用=Yes\r\n[余数二]\r\n启用=Yes\r\n[余数三]\r\n启用=Yes\r\n"
              "[余数和值]\r\n启用=Yes\r\n[自定义区间]\r\n启用=Yes\r\n最小=1\r\n最大=3\r\n[表达式过滤]\r\n启用=Yes\r\n[余数比]\r\n启用=Yes\r\n"
              "[自定遗漏值]\r\n启用=Yes\r\n[号码组合增强]\r\n启用=Yes\r\n[红球二]\r\n启用=Yes\r\n");
    const QString keptRedTwo = m.text("ED_R2F_minYL");
    LoadFilterConditions(m, path("part.txt"));
    EXPECT_TRUE(m.on("红球和值"));
    EXPECT_EQ(m.text("ED_minSum"), "80");
    // 红球和值 is on but has no 最大 line, so the old text is replaced by an empty one. A bound is not
    // carried over from the previous state when its section is on.
    EXPECT_EQ(m.text("ED_MaxSum"), "");
    EXPECT_FALSE(m.on("尾数和值"));
    EXPECT_FALSE(m.on("允许错误"));
    EXPECT_FALSE(m.checked("ck_R1F_prime"));   // 红球一 off: its sub-boxes are unchecked
    // Each of the three remainder conditions has its own default: divisor 3 for all of them, with
    // remainder 0, 1 and 2. The label two sections on shows the pair for the third, 除3余2.
    EXPECT_EQ(m.text("CB_Cdiv1"), "3");
    EXPECT_EQ(m.text("CB_CDivR1"), "0");
    EXPECT_EQ(m.text("CB_CDivR2"), "1");
    EXPECT_EQ(m.text("CB_CDivR3"), "2");
    EXPECT_EQ(m.text("LB_CDiv3"), "≤除3余2号个数≤");
    EXPECT_EQ(m.text("CB_DivRsum"), "8");
    EXPECT_EQ(m.text("LB_divRsum2"), "≤除8余数和值≤");
    // The zone count and the zone fall back to 8 and 1. The file does give 最小 and 最大 for this
    // section, because its bounds are combos, where an absent key is a format error.
    EXPECT_EQ(m.text("CB_ComArea"), "8");
    EXPECT_EQ(m.text("CB_ComArea2"), "1");
    EXPECT_EQ(m.text("CB_minComArea"), "1");
    EXPECT_EQ(m.text("ed_filter_minExpression"), "0");
    EXPECT_EQ(m.text("ed_filter_maxExpression"), "10000");
    EXPECT_FALSE(m.checked("ck_filter_Expression_OE"));
    EXPECT_EQ(m.index("RG_Filter_Expression_OE"), 0);
    EXPECT_EQ(m.index("PN_Filter_Rmode"), 0);
    EXPECT_EQ(m.text("CB_Filter_Rmode"), "3");
    EXPECT_EQ(m.text("CB_SelfYL"), "");
    EXPECT_EQ(m.text("CB_MinSelfYL"), "0");
    EXPECT_FALSE(m.checked("ck_Filter_betterComArea1"));
    // 红球二 on with no flags: every sub-box unchecked, the sub-tests' values kept.
    EXPECT_TRUE(m.on("红球二"));
    EXPECT_FALSE(m.checked("ck_R2F_YL"));
    EXPECT_EQ(m.text("ED_R2F_minYL"), keptRedTwo);
}

TEST_F(ConditionFileTest, ValuesAreLoadedAsWritten)
{
    FilterModel m;
    writeFile(path("v.txt"),
              "[奇数个数]\r\n启用=Yes\r\n最小=99\r\n最大=6\r\n[余数一]\r\n启用=Yes\r\n除数=3\r\n余数=3\r\n最小=1\r\n最大=2\r\n"
              "[最多重号]\r\n启用=yes\r\n最小=1\r\n[自定义尾数]\r\n启用=Yes\r\n尾数=7\r\n"
              "[表达式过滤]\r\n启用=Yes\r\n表达式=已删除\r\n[红球三]\r\n启用=Yes\r\n使用余数过滤=Yes\r\n除数=5\r\n余数=4\r\n"
              "使用遗漏过滤=No\r\n最小遗漏=9\r\n");
    m.setText("ED_R3F_minYL", "2");
    // The list lacks the name that the file asks for, which leads to index -1 below while the
    // condition itself stays on.
    m.setItems("CB_Filter_Expression", {"表达式一"});
    LoadFilterConditions(m, path("v.txt"));
    EXPECT_EQ(m.text("ED_MinOdd"), "99");   // filters act on typed input only
    // 除数=3 is an index here. The list starts at 2, so index 3 is the divisor 5; remainder index 3
    // is then the remainder 3, and the label reads 除5余3.
    EXPECT_EQ(m.text("CB_Cdiv1"), "5");
    EXPECT_EQ(m.text("CB_CDivR1"), "3");
    EXPECT_EQ(m.text("LB_CDiv1"), "≤除5余3号个数≤");
    EXPECT_FALSE(m.on("最多重号"));       // "yes" is not "Yes"
    EXPECT_EQ(m.text("LB_Comends"), "≤尾数7个数≤");
    EXPECT_TRUE(m.on("表达式过滤"));
    EXPECT_EQ(m.index("CB_Filter_Expression"), -1);
    // In 红球三 the same key holds the shown text, so 除数=5 means 5 itself. The remainder list follows
    // the divisor: five items, 0 to 4, of which 4 is selected.
    EXPECT_EQ(m.text("CB_R3F_Div"), "5");
    EXPECT_EQ(m.items("CB_R3F_divR").size(), 5);
    EXPECT_EQ(m.text("CB_R3F_divR"), "4");
    EXPECT_EQ(m.text("ED_R3F_minYL"), "2");   // not read: its flag is No
}

// A scheme or expression name the combo does not hold leaves it without a selection and
// without text, even before its list was filled; saving writes the key empty.
TEST_F(ConditionFileTest, UnknownSchemeNamesLeaveTheComboEmpty)
{
    FilterModel m;
    writeFile(path("s.txt"), "[表达式过滤]\r\n启用=Yes\r\n表达式=已删除\r\n[行列图空行]\r\n启用=Yes\r\n方案=旧方案\r\n最小=2\r\n");
    LoadFilterConditions(m, path("s.txt"));
    EXPECT_EQ(m.text("CB_Filter_Expression"), "");
    EXPECT_EQ(m.text("CB_Filter_HLT_emptyH"), "");
    // The unknown name does not stop the section; its bound is still read.
    EXPECT_EQ(m.text("ed_Filter_HLT_minEmptyH"), "2");
    const QStringList lines = FilterConditionLines(m);
    // The unmatched name is not kept anywhere, so saving after such a load drops it from the file.
    EXPECT_EQ(sectionLines(lines, "表达式过滤").value(1), "表达式=");
    EXPECT_EQ(sectionLines(lines, "行列图空行").value(1), "方案=");
}

TEST_F(ConditionFileTest, MissingFileTurnsEverythingOffAndKeepsValues)
{
    FilterModel m;
    setEverything(m);
    const QString sum = m.text("ED_minSum");
    LoadFilterConditions(m, path("none.txt"));
    for (const SectionDef& s : FilterCatalogue::sections()) EXPECT_FALSE(m.on(s.name)) << s.name.toStdString();
    // Turning a condition off by way of an absent file unticks its box only; the typed bounds
    // remain for when it is ticked again.
    EXPECT_EQ(m.text("ED_minSum"), sum);
}

// A file that exists but cannot be read (a pipe, which the dialog lists among the files) is
// refused with its read error, before the tab changes; only a file that does not exist reads as
// every condition off.
TEST_F(ConditionFileTest, AFileThatCannotBeReadLeavesTheTabAsItWas)
{
    Pipe pipe(path("pipe.txt"), std::nullopt);
    ASSERT_TRUE(pipe.ok());
    FilterModel m;
    setEverything(m);
    // The saved text serves as a snapshot of the whole tab, so one string comparison shows that
    // nothing changed.
    const QString before = FilterConditionText(m);
    try {
        LoadFilterConditions(m, path("pipe.txt"));
        ADD_FAILURE() << "a pipe was read";
    } catch (const AppError& e) {
        EXPECT_EQ(e.message(), "无法读取文件：" + path("pipe.txt") + "（是管道，不是普通文件）");
    }
    EXPECT_EQ(FilterConditionText(m), before);

    ScriptedDialogsGuard guard;
    const ConditionFileOutcome read = LoadConditionFile(m, path("pipe.txt"));
    EXPECT_FALSE(read.done);
    ASSERT_TRUE(read.notice);
    // The command variant turns the exception into a notice with the same message. An unreadable
    // file carries the Error icon, while a file with bad content carries Warning.
    EXPECT_EQ(*read.notice, (Notice{"无法读取文件：" + path("pipe.txt") + "（是管道，不是普通文件）", "Corvane", MsgIcon::Error}));
    EXPECT_EQ(FilterConditionText(m), before);
    // Opening a pipe for reading can block until a writer appears, so the loader has to recognise
    // it before opening it.
    EXPECT_FALSE(pipe.opened());

    // A link to nowhere exists as a name the dialog lists: it is no missing file either.
    ASSERT_TRUE(QFile::link(path("gone.txt"), path("link.txt")));
    // A plain existence test follows the link and reports a dangling one as absent, which would
    // switch every condition off. The loader has to look at the link itself.
    EXPECT_THROW(LoadFilterConditions(m, path("link.txt")), AppError);
    EXPECT_EQ(FilterConditionText(m), before);
    // Comes last because this load succeeds and changes the tab that the checks above compare with
    // their snapshot.
    EXPECT_TRUE(LoadConditionFile(m, path("gone.txt")).done);   // does not exist: every condition off
    for (const SectionDef& s : FilterCatalogue::sections()) EXPECT_FALSE(m.on(s.name)) << s.name.toStdString();
}

// Values of any length come back whole, from a file and from an undo stage's text: a 区间模式 list
// of 2,057 characters and one of 40,000 keep their last patterns.
TEST_F(ConditionFileTest, LongValuesReadBackWhole)
{
    for (const int length : {2047, 2048, 2057, 40000}) {
        QString list;
        // Joins the patterns 111223 to 111229 in turn; k of them take 7k - 1 characters. For 2057
        // that is exactly 294 patterns. For 2048 the loop stops at 293 patterns, 2050 characters,
        // and truncate() cuts the last one to four digits.
        for (int i = 0; list.size() < length; ++i) list += (list.isEmpty() ? "" : ",") + QString::number(111223 + i % 7);
        list.truncate(length);
        FilterModel a;
        a.setChecked("ck_filter_Amode", true);
        a.setText("ED_filter_Amode", list);
        a.setChecked("ck_Filter_Rmode", true);
        // A run of 2s that ends in 240, so a value cut short anywhere loses a recognisable tail.
        a.setText("ED_Filter_Rmode", QString(length, '2').replace(length - 3, 3, "240"));
        SaveFilterConditions(a, path("long.txt"));
        FilterModel fromFile;
        LoadFilterConditions(fromFile, path("long.txt"));
        EXPECT_EQ(fromFile.text("ED_filter_Amode"), list) << length;
        EXPECT_EQ(fromFile.text("ED_Filter_Rmode"), a.text("ED_Filter_Rmode")) << length;
        FilterModel fromStage;
        LoadFilterConditionText(fromStage, FilterConditionText(a));
        EXPECT_EQ(fromStage.text("ED_filter_Amode"), list) << length;
        EXPECT_EQ(FilterConditionText(fromStage), FilterConditionText(a)) << length;
    }
}

// A value holding a line break (set by code, as a list from a menu could be) is written as one
// line: it starts no key and no section in the file or in the undo stage's text.
TEST_F(ConditionFileTest, EveryValueIsWrittenAsOneLine)
{
    FilterModel a;
    a.setChecked("ck_Cfilter2", true);
    // The text mixes "\r\n" and "\n" and imitates a header and keys of another section, the form
    // that would switch 红球和值 on if it were written raw.
    a.setText("ED_Cfilter2", "01 05 12\r\n[红球和值]\r\n启用=Yes\n最小=1");
    const QStringList lines = FilterConditionLines(a);
    EXPECT_EQ(lines.count("[红球和值]"), 1);
    // Each break becomes one space, and a CRLF pair counts as one break. The change is one-way:
    // the value loads back with the spaces.
    EXPECT_EQ(sectionLines(lines, "号码组合一").value(1), "号码=01 05 12 [红球和值] 启用=Yes 最小=1");
    EXPECT_EQ(sectionLines(lines, "红球和值"), QStringList({"启用=No", "最小=", "最大="}));
    FilterModel b;
    LoadFilterConditionText(b, FilterConditionText(a));
    EXPECT_FALSE(b.on("红球和值"));
    EXPECT_EQ(b.text("ED_Cfilter2"), "01 05 12 [红球和值] 启用=Yes 最小=1");
}

TEST_F(ConditionFileTest, BadIndexesAreFormatErrors)
{
    struct Case {
        const char* body;
    };
    // The bad values are a word, an index past the end, a negative index and an index that fits
    // only a longer list: 除数=1 is the divisor 3, whose remainders have indexes 0 to 2, so 余数=3 is
    // out of range. 红球一 fails on its text divisor, and 自定义区间 on its zone count.
    const Case cases[] = {
        {"[余数和值]\r\n启用=Yes\r\n除数=abc\r\n"},
        {"[余数和值]\r\n启用=Yes\r\n除数=99\r\n"},
        {"[余数一]\r\n启用=Yes\r\n除数=-1\r\n"},
        {"[余数二]\r\n启用=Yes\r\n除数=1\r\n余数=3\r\n"},
        {"[红球一]\r\n启用=Yes\r\n使用余数过滤=Yes\r\n除数=x\r\n"},
        {"[自定义区间]\r\n启用=Yes\r\n区数=99\r\n"},
    };
    for (const Case& c : cases) {
        FilterModel m;
        writeFile(path("bad.txt"), QString("[允许错误]\r\n启用=Yes\r\n最少=1\r\n") + QString::fromUtf8(c.body));
        EXPECT_THROW(LoadFilterConditions(m, path("bad.txt")), AppError) << c.body;
        // A format error does not roll back: conditions read before it keep their new state. This
        // differs from an unreadable file, which is refused before the tab is touched.
        EXPECT_TRUE(m.on("允许错误"));   // read before the error
        EXPECT_EQ(m.text("ed_filter_Canerror"), "1");
    }
}

// A combo value that is not one of the combo's items (a missing key reads as empty) is a format
// error, also where the shared zone count of 自定义区间 is set by 区间和值 or 区间遗漏和 and in
// the steps whose other errors are passed over.
TEST_F(ConditionFileTest, ValuesThatAreNotItemsAreFormatErrors)
{
    // A valid section that uses zone 8 of 8. Appending another section that changes the shared
    // zone count decides whether that zone still exists.
    const QString zones = "[自定义区间]\r\n启用=Yes\r\n区数=8\r\n区间=8\r\n最小=1\r\n最大=2\r\n";
    const QString cases[] = {
        zones + "[区间和值]\r\n启用=Yes\r\n区数=1\r\n",
        zones + "[区间遗漏和]\r\n启用=Yes\r\n区数=\r\n",
        zones + "[区间遗漏和]\r\n启用=Yes\r\n区数=4\r\n",   // zone 8 of 8 has no place among 4 zones
        "[区间和值]\r\n启用=Yes\r\n区数=12\r\n",
        "[自定义区间]\r\n启用=Yes\r\n区数=5\r\n区间=6\r\n最小=1\r\n最大=2\r\n",
        "[自定义区间]\r\n启用=Yes\r\n区数=5\r\n区间=2\r\n最大=2\r\n",
        "[自定义区间]\r\n启用=Yes\r\n区数=5\r\n区间=2\r\n最小=7\r\n最大=2\r\n",
        "[多期重号]\r\n启用=Yes\r\n期数=11\r\n最小=1\r\n最大=2\r\n",
        "[自定遗漏值]\r\n启用=Yes\r\n遗漏值=3\r\n最小=7\r\n",
        "[自定义尾数]\r\n启用=Yes\r\n尾数=x\r\n",
        "[红球一]\r\n启用=Yes\r\n使用余数过滤=Yes\r\n除数=6\r\n余数=6\r\n",
        "[余数比]\r\n启用=Yes\r\n除数=1\r\n",
        "[区间模式]\r\n启用=Yes\r\n区数=\r\n",
        "[自定义尾数个数]\r\n启用=Yes\r\n尾数=3\r\n最小=9\r\n最大=2\r\n",
        "[行列图一]\r\n启用=Yes\r\n方案=旧方案\r\n最小=7\r\n最大=3\r\n",
        "[自定义分析二]\r\n启用=Yes\r\n方案=旧方案\r\n最小=1\r\n",
    };
    for (const QString& body : cases) {
        FilterModel m;
        writeFile(path("bad.txt"), "[允许错误]\r\n启用=Yes\r\n最少=1\r\n" + body);
        EXPECT_THROW(LoadFilterConditions(m, path("bad.txt")), AppError) << body.toStdString();
        EXPECT_TRUE(m.on("允许错误"));   // read before the error
    }

    // Zone counts that agree with the zone of 自定义区间, or with no zone in use, load.
    FilterModel m;
    // The text is cut before "区间=", which keeps the header, 启用 and 区数=8, and zone 3 is put in
    // place of zone 8. The later sections lower the count to 4; zone 3 still exists there, so it
    // stays selected in the rebuilt list.
    writeFile(path("ok.txt"), zones.left(zones.indexOf("区间=")) + "区间=3\r\n最小=1\r\n最大=2\r\n"
                                  "[区间和值]\r\n启用=Yes\r\n区数=4\r\n[区间遗漏和]\r\n启用=Yes\r\n区数=4\r\n");
    LoadFilterConditions(m, path("ok.txt"));
    EXPECT_EQ(m.text("CB_ComArea"), "4");
    EXPECT_EQ(m.items("CB_ComArea2"), QStringList({"1", "2", "3", "4"}));
    EXPECT_EQ(m.text("CB_ComArea2"), "3");
    FilterModel n;
    // Index 7 is zone 8, chosen while 自定义区间 is off. The file cuts the count to 3 zones, but a zone
    // not in use refuses nothing. The combo must still end with some selection within the shorter
    // list.
    n.choose("CB_ComArea2", 7);
    writeFile(path("ok2.txt"), "[区间和值]\r\n启用=Yes\r\n区数=3\r\n");
    LoadFilterConditions(n, path("ok2.txt"));
    EXPECT_EQ(n.text("CB_ComArea"), "3");
    EXPECT_EQ(n.items("CB_ComArea2").size(), 3);
    EXPECT_GE(n.index("CB_ComArea2"), 0);
}

// Whatever the loader accepts, the tab then saves a file that loads back to the same tab, and
// no combo with fixed items is left without a selection. The files are saved states of random
// tabs with a few values changed or keys dropped.
TEST_F(ConditionFileTest, SavedFileAlwaysLoadsBack)
{
    // The seed is fixed and the output of mt19937 is set by the C++ standard, so the round number
    // in a failure message identifies the same file on each run.
    std::mt19937 rng(20240610);
    // Gives a number from 0 to n - 1. n must not be 0, which is why the combo branch below skips
    // empty lists.
    auto pick = [&](int n) { return int(rng() % unsigned(n)); };
    const QStringList values = {"", "0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "Yes", "x", "方案甲"};
    const QStringList edits = {"", "3", "12", "0", "x"};
    int loaded = 0, refused = 0;
    for (int round = 0; round < 500; ++round) {
        FilterModel a;
        fillLists(a);
        for (const ControlDef& c : FilterCatalogue::controls()) {
            switch (c.kind) {
            case ControlKind::Edit:
                a.setText(c.name, edits[pick(int(edits.size()))]);
                break;
            case ControlKind::Combo:
                if (c.typeable)
                    a.setText(c.name, QString::number(pick(8)));
                else if (!a.items(c.name).isEmpty())
                    a.choose(c.name, pick(int(a.items(c.name).size())));
                break;
            case ControlKind::Radio:
                a.setIndex(c.name, pick(2));
                break;
            case ControlKind::CheckBox:
                a.setChecked(c.name, pick(2) == 0);
                break;
            default:
                break;
            }
        }
        QStringList lines = FilterConditionLines(a);
        // One to four attempts per round. An attempt that hits a header or a 启用 line is used up
        // without a change, so the on and off states stay as saved and some rounds load an
        // unaltered file.
        for (int changes = 1 + pick(4); changes > 0; --changes) {
            const int i = pick(int(lines.size()));
            if (lines[i].startsWith('[') || lines[i].startsWith("启用=")) continue;
            // One hit in five removes the line. Otherwise the key is kept up to and including its
            // "=", and the value after it is replaced.
            if (pick(5) == 0)
                lines.removeAt(i);
            else
                lines[i] = lines[i].left(lines[i].indexOf('=') + 1) + values[pick(int(values.size()))];
        }
        FilterModel b;
        fillLists(b);
        try {
            LoadFilterConditionText(b, lines.join("\r\n") + "\r\n");
        } catch (const AppError&) {
            ++refused;
            continue;
        }
        ++loaded;
        for (const ControlDef& c : FilterCatalogue::controls()) {
            if (c.kind == ControlKind::Combo && !c.dynamicItems && !c.typeable) {
                ASSERT_GE(b.index(c.name), 0) << c.name.toStdString() << " in round " << round;
            }
        }
        // The comparison starts from the text saved after loading, not from the altered lines,
        // because loading may normalise: an unknown scheme name, for example, is saved as empty.
        const QString saved = FilterConditionText(b);
        FilterModel again;
        fillLists(again);
        ASSERT_NO_THROW(LoadFilterConditionText(again, saved)) << "round " << round;
        ASSERT_EQ(FilterConditionText(again), saved) << "round " << round;
    }
    // Keeps the test from passing with nothing tested. Each of the 500 rounds counts as either
    // loaded or refused, and both outcomes have to occur often enough.
    EXPECT_GT(loaded, 100);
    EXPECT_GT(refused, 10);
}

TEST_F(ConditionFileTest, LoadCommandShowsTheFormatWarning)
{
    writeFile(path("bad.txt"), "[余数和值]\r\n启用=Yes\r\n除数=abc\r\n");
    ScriptedDialogsGuard guard;
    // Each queued entry answers one file dialog, so the second load below needs an entry of its
    // own.
    guard->fileAnswers.push_back({true, path("bad.txt"), 1});
    FilterModel m;
    QStringList status;
    EXPECT_FALSE(LoadConditionsWithDialogs(m, sharedDialogs(), [&](const QString& s) { status << s; }));
    ASSERT_EQ(guard->shown.size(), 1u);
    EXPECT_EQ(guard->shown[0].text, "所选择的文件格式可能不正确，请检查!");
    EXPECT_EQ(guard->shown[0].caption, "Corvane");
    EXPECT_EQ(guard->shown[0].icon, MsgIcon::Warning);
    EXPECT_EQ(status, QStringList({"载入过滤条件...", ""}));   // no status says the failed load still runs

    writeFile(path("good.txt"), "[红球和值]\r\n启用=Yes\r\n最小=80\r\n");
    guard->fileAnswers.push_back({true, path("good.txt"), 1});
    status.clear();
    EXPECT_TRUE(LoadConditionsWithDialogs(m, sharedDialogs(), [&](const QString& s) { status << s; }));
    EXPECT_EQ(status, QStringList({"载入过滤条件...", "载入条件完成!"}));
    EXPECT_TRUE(m.on("红球和值"));
}

TEST_F(ConditionFileTest, SaveAndLoadReportWhatTheyDidWithoutABox)
{
    ScriptedDialogsGuard guard;
    FilterModel m;
    m.setChecked("ck_Sum", true);
    ConditionFileOutcome saved = SaveConditionFile(m, path("ok.txt"));
    EXPECT_TRUE(saved.done);
    // ASSERT rather than EXPECT, since the next line dereferences the optional.
    ASSERT_TRUE(saved.notice);
    EXPECT_EQ(*saved.notice, (Notice{"过滤条件保存成功!", "Corvane", MsgIcon::Information}));
    EXPECT_EQ(fromGbk(FileBytes(path("ok.txt"))), FilterConditionText(m));

    saved = SaveConditionFile(m, path("no/such/dir/x.txt"));
    EXPECT_FALSE(saved.done);
    ASSERT_TRUE(saved.notice);
    EXPECT_EQ(saved.notice->icon, MsgIcon::Error);
    EXPECT_EQ(saved.notice->caption, "Corvane");

    FilterModel loaded;
    ConditionFileOutcome read = LoadConditionFile(loaded, path("ok.txt"));
    EXPECT_TRUE(read.done);
    // A successful load gives no notice, whereas a successful save does.
    EXPECT_FALSE(read.notice);
    EXPECT_TRUE(loaded.on("红球和值"));

    writeFile(path("bad.txt"), "[余数和值]\r\n启用=Yes\r\n除数=abc\r\n");
    read = LoadConditionFile(loaded, path("bad.txt"));
    EXPECT_FALSE(read.done);
    ASSERT_TRUE(read.notice);
    EXPECT_EQ(*read.notice, (Notice{"所选择的文件格式可能不正确，请检查!", "Corvane", MsgIcon::Warning}));
    // These two functions only return their notice. Showing it is left to the variants with
    // dialogs, so the guard must have recorded no box.
    EXPECT_TRUE(guard->shown.empty());
}

TEST_F(ConditionFileTest, SaveCommand)
{
    // ".txt" is added unless the name already ends in it, in any letter case. Only the end counts:
    // a.txt.bak ends in .bak and gets the suffix.
    EXPECT_EQ(ConditionFileName("abc"), "abc.txt");
    EXPECT_EQ(ConditionFileName("abc.TxT"), "abc.TxT");
    EXPECT_EQ(ConditionFileName("a.txt.bak"), "a.txt.bak.txt");

    FilterModel m;
    m.setChecked("ck_Sum", true);
    {
        ScriptedDialogsGuard guard;
        guard->fileAnswers.push_back({true, path("abc"), 1});
        EXPECT_TRUE(SaveConditionsWithDialogs(m, sharedDialogs()));
        EXPECT_TRUE(QFile::exists(path("abc.txt")));
        // abc.txt did not exist, so no overwrite question came first and the success text is the
        // only box.
        ASSERT_EQ(guard->shown.size(), 1u);
        EXPECT_EQ(guard->shown[0].text, "过滤条件保存成功!");
    }
    {   // the overwrite question answered No leaves the file as it was
        writeFile(path("old.txt"), "x");
        ScriptedDialogsGuard guard;
        guard->fileAnswers.push_back({true, path("old.txt"), 1});
        guard->messageAnswers.push_back(BtnNo);
        EXPECT_FALSE(SaveConditionsWithDialogs(m, sharedDialogs()));
        EXPECT_EQ(FileBytes(path("old.txt")), "x");
        ASSERT_EQ(guard->shown.size(), 1u);
        EXPECT_EQ(guard->shown[0].text, "是否覆盖已经存在的文件？");
        EXPECT_EQ(guard->shown[0].caption, "询问");
    }
    {   // Yes, the box's default button, replaces the file
        ScriptedDialogsGuard guard;
        guard->fileAnswers.push_back({true, path("old.txt"), 1});   // no answer queued: the default
        EXPECT_TRUE(SaveConditionsWithDialogs(m, sharedDialogs()));
        EXPECT_EQ(fromGbk(FileBytes(path("old.txt"))), FilterConditionText(m));
        // Two boxes in order: the overwrite question at index 0, then the success text.
        ASSERT_EQ(guard->shown.size(), 2u);
        EXPECT_EQ(guard->shown[1].text, "过滤条件保存成功!");
    }
    {   // a failed write shows the error and no success text
        ScriptedDialogsGuard guard;
        guard->fileAnswers.push_back({true, path("no/such/dir/x.txt"), 1});
        EXPECT_FALSE(SaveConditionsWithDialogs(m, sharedDialogs()));
        ASSERT_EQ(guard->shown.size(), 1u);
        EXPECT_EQ(guard->shown[0].icon, MsgIcon::Error);
        EXPECT_NE(guard->shown[0].text, "过滤条件保存成功!");
    }
    {   // cancelled
        ScriptedDialogsGuard guard;
        // With no file answer queued the file dialog counts as cancelled, unlike a message box,
        // which takes its default button.
        EXPECT_FALSE(SaveConditionsWithDialogs(m, sharedDialogs()));
        EXPECT_TRUE(guard->shown.empty());
    }
}

} // namespace
