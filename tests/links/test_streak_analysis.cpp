#include "filter/BatchFilterFile.h"
#include "links/AutoAnalysisFrm.h"
#include "links/StreakAnalysis.h"
#include "links_fixtures.h"
#include "platform/AppError.h"
#include "platform/Dialogs.h"
#include "platform/GridModel.h"
#include "platform/TextFile.h"
#include "tests/support/named_control.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QAbstractButton>
#include <QLineEdit>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(StreakAnalysis, CriteriaTable)
{
    // hit counts 0..6 against each criterion (N = 2).
    const char* expected[9] = {"0111111", "1000000", "0011111", "1110000", "0010000",
                               "0101010", "1010101", "0011010", "1100101"};
    for (int c = 0; c < 9; ++c)
        for (int r = 0; r <= 6; ++r)
            EXPECT_EQ(ContinuesRun(r, c, 2), expected[c][r] == '1') << c << " " << r;
}

// Hit counts of the group {1, 2} in linkFixture: 2, 1, 1, 2, 0, 1.
TEST(StreakAnalysis, RunsMeansAndModes)
{
    const std::vector<StreakGroup> read = ReadStreakGroups({"01 02", "no numbers 34 0", " 2,1 ", ""});
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[0].mask, read[1].mask);
    EXPECT_EQ(StreakGroupText(read[0].mask), "01 02");
    const std::vector<uint64_t> draws = DrawMasks(linkFixture());
    StreakGroup g = read[0];
    AnalyseStreakGroup(draws, g, 0, 0, 0);   // r > 0: runs 4 (broken by the 0), then 1 open
    EXPECT_EQ(g.MaxRun, 4);
    EXPECT_EQ(g.CurRun, 1);
    EXPECT_EQ(g.Pattern, "---");
    EXPECT_DOUBLE_EQ(g.MeanAll, 7.0 / 6);
    EXPECT_DOUBLE_EQ(g.Mean11, 7.0 / 6);
    AnalyseStreakGroup(draws, g, 2, 1, 1);   // mode 1, c = 1: draws after a 1 -> draws 2, 3 (r 1, 2)
    EXPECT_EQ(g.Pattern, "1");
    EXPECT_EQ(g.MaxRun, 0);
    EXPECT_EQ(g.CurRun, 2);
    EXPECT_DOUBLE_EQ(g.MeanAll, 1.5);
    AnalyseStreakGroup(draws, g, 0, 0, 3);   // a, b, c = 2, 0, 1: never before
    EXPECT_EQ(g.Pattern, "2→0→1");
    EXPECT_EQ(g.CurRun, 0);
    EXPECT_EQ(g.MeanAll, 0.0);
    AnalyseStreakGroup(draws, g, 8, 0, 2);   // b, c = 0, 1: no earlier draw after 0, 1
    EXPECT_EQ(g.Pattern, "0→1");
    AnalyseStreakGroup({}, g, 0, 0, 1);
    EXPECT_EQ(g.Pattern, "-1");
    EXPECT_EQ(g.CurRun, 0);
}

TEST(StreakAnalysis, PoolGivesTheSameResultsAsOneByOne)
{
    const DrawTables t = linkFixture();
    std::vector<StreakGroup> groups;
    for (int a = 1; a <= 33; ++a)
        for (int b = a + 1; b <= 33; b += 5)
            groups.emplace_back().mask = (uint64_t(1) << a) | (uint64_t(1) << b);
    StreakRun run;
    ASSERT_TRUE(run.start(t, groups, 0, 0, 0));
    EXPECT_FALSE(run.start(t, groups, 0, 0, 0));   // a second start waits for the first
    EXPECT_TRUE(run.wait(-1));
    const std::vector<uint64_t> draws = DrawMasks(t);
    for (size_t i = 0; i < groups.size(); ++i) {
        StreakGroup g = groups[i];
        AnalyseStreakGroup(draws, g, 0, 0, 0);
        EXPECT_EQ(run.groups()[i].MaxRun, g.MaxRun);
        EXPECT_EQ(run.groups()[i].CurRun, g.CurRun);
    }
    EXPECT_LE(run.workers().left(), 0);
}

TEST(AutoAnalysisFrm, AnalysesAFileAndExportsTheGroupsFound)
{
    ScriptedDialogsGuard d;
    QTemporaryDir dir;
    FakeLinksHost host;
    host.tables = linkFixture();
    host.dir = dir.path() + "/";
    writeTextLines(dir.filePath("groups.txt"), {"1 2", "33 32 31", "nothing", "7 8"});
    TautoAnalysisFrm frm(host, nullptr);
    frm.BitBtn1Click();
    ASSERT_EQ(d->shown.size(), 1u);
    EXPECT_EQ(d->shown[0].text, "未选定号码组合文件或文件不存在！");
    frm.BitBtn2Click();
    EXPECT_EQ(d->shown.back().text, "没有内容！");

    namedControl<QLineEdit>(&frm, "Edit1")->setText(dir.filePath("groups.txt"));
    frm.BitBtn1Click();
    // {1,2}: hits 2 1 1 2 0 1 -> max 4, current 1: not listed. {31,32,33}: 0 0 0 0 1 0 -> current 0.
    // {7,8}: 0 2 1 0 1 0 -> current 0. With 连续未出号: {31,32,33} has 1 open against 4 done,
    // {7,8} 1 against 1: listed.
    EXPECT_EQ(host.status, "找到组合数：0");
    namedControl<QButtonGroup>(&frm, "RadioGroup1")->button(1)->click();
    frm.BitBtn1Click();
    EXPECT_EQ(host.status, "找到组合数：1");
    GridModel& g = frm.grid();
    ASSERT_EQ(g.rowCount(), 2);
    EXPECT_EQ(g.rowTexts(1), QStringList({"1", "07 08", "1", "1", "0", "0.67", "0.67", "0.00", "0.67", "0.00", "---"}));
    frm.ExtStringGrid1CellClick(1, 0);
    EXPECT_EQ(g.cell(1, 0), "0");
    frm.ExtStringGrid1CellClick(1, 0);
    EXPECT_EQ(g.cell(1, 0), "1");

    namedControl<QLineEdit>(&frm, "Edit2")->setText("0,1, 2");
    d->fileAnswers.push_back({true, dir.filePath("out"), 1});
    frm.BitBtn2Click();
    EXPECT_EQ(d->shown.back().text, "保存批量过滤条件成功!");
    EXPECT_EQ(readTextLines(dir.filePath("out.TXT")), QStringList({"[F1]", "号码=07 08", "个数=0,1, 2"}));
    const auto back = ReadBatchFilterFile(dir.filePath("out.TXT"));
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(back[0].counts, "0,1, 2");

    // A write that fails is reported, never followed by the success text.
    const size_t before = d->shown.size();
    d->fileAnswers.push_back({true, dir.filePath("missing/sub/out.txt"), 1});
    EXPECT_FALSE(guarded([&] { frm.BitBtn2Click(); }));
    ASSERT_EQ(d->shown.size(), before + 1);
    EXPECT_NE(d->shown.back().text, "保存批量过滤条件成功!");
    // Existing file: No keeps it.
    d->fileAnswers.push_back({true, dir.filePath("out.txt"), 1});
    writeTextLines(dir.filePath("out.txt"), {"keep"});
    d->messageAnswers.push_back(BtnNo);
    frm.BitBtn2Click();
    EXPECT_EQ(readTextLines(dir.filePath("out.txt")), QStringList({"keep"}));
}

TEST(AutoAnalysisFrm, TitleClickSortsWithTheGridSortOfTheBetList)
{
    // The rows with equal values come out in the order of the shared quicksort, not in their
    // old order; a column of text gives the sort's message, and the direction flips anyway.
    ScriptedDialogsGuard d;
    FakeLinksHost host;
    host.tables = linkFixture();
    TautoAnalysisFrm frm(host, nullptr);
    GridModel& g = frm.grid();
    g.setRowCount(5);
    const char* groups[4] = {"a", "b", "c", "d"};
    const char* longest[4] = {"1", "1", "0", "1"};
    for (int r = 1; r <= 4; ++r) {
        g.setCell(r, 0, "1");
        g.setCell(r, 1, groups[r - 1]);
        g.setCell(r, 2, longest[r - 1]);
    }
    auto order = [&g] {
        QString s;
        for (int r = 1; r < g.rowCount(); ++r) s += g.cell(r, 1);
        return s;
    };
    frm.ExtStringGrid1FixedCellClick(2);   // ascending
    EXPECT_EQ(order(), "cdab");
    EXPECT_EQ(host.status, "排序完成");
    frm.ExtStringGrid1FixedCellClick(1);   // 号码组合 is no number
    ASSERT_EQ(d->shown.size(), 1u);
    EXPECT_EQ(d->shown[0].text, "该字段无法进行排序!");
    EXPECT_EQ(d->shown[0].caption, "Corvane－提示");
    EXPECT_EQ(order(), "cdab");
    frm.ExtStringGrid1FixedCellClick(2);   // ascending again: the failed click flipped the direction
    EXPECT_EQ(order(), "cbad");
    frm.ExtStringGrid1FixedCellClick(2);   // descending
    EXPECT_EQ(order(), "adbc");
}

TEST(AutoAnalysisFrm, PoolStatusTexts)
{
    // Ten groups or fewer: only the wait for the threads; more: the next group to be analysed
    // after each start, then the threads still running.
    struct Case {
        int groups;
        QStringList expected;
    };
    QStringList many = {"共读取有效组合：12  开始分析...", "有效组合：12  即将分析：10...", "有效组合：12  即将分析：11...",
                        "有效组合：12  即将分析：12..."};
    for (int left = 10; left >= 1; --left) many << QStringLiteral("仍有%1个线程未结束！").arg(left);
    many << "整理最后结果..." << "找到组合数：0";
    const Case cases[] = {
        {3, {"共读取有效组合：3  开始分析...", "等待3个线程未结束！", "等待2个线程未结束！", "等待1个线程未结束！",
             "整理最后结果...", "找到组合数：0"}},
        {0, {"共读取有效组合：0  开始分析...", "整理最后结果...", "找到组合数：0"}},
        {12, many},
    };
    for (const Case& c : cases) {
        ScriptedDialogsGuard d;
        QTemporaryDir dir;
        FakeLinksHost host;
        host.tables = linkFixture();
        QStringList lines;
        for (int i = 0; i < c.groups; ++i) lines << QStringLiteral("%1 %2").arg(i + 1).arg(i + 2);   // none listed
        writeTextLines(dir.filePath("groups.txt"), lines.isEmpty() ? QStringList{"none"} : lines);
        TautoAnalysisFrm frm(host, nullptr);
        namedControl<QLineEdit>(&frm, "Edit1")->setText(dir.filePath("groups.txt"));
        namedControl<QButtonGroup>(&frm, "RadioGroup1")->button(4)->click();   // 连续开出N个 with N = 0 ... of a group of two
        namedControl<QComboBox>(&frm, "ComboBox1")->setCurrentIndex(6);     // ... N = 6: never met, nothing listed
        frm.BitBtn1Click();
        EXPECT_EQ(host.statuses, c.expected) << c.groups;
    }
}
