// Number selection: info texts, typed input, group toggles and the selected-numbers file.
#include "bets/Selection.h"
#include "platform/AppError.h"
#include "platform/Dialogs.h"
#include "platform/TextFile.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The numbers serve directly as array indexes, so red 33 needs slot 33 and slot 0 stands for no
// number. Values outside the pad must not be passed, as nothing here checks them.
PadSelection pick(std::vector<int> reds, std::vector<int> blues)
{
    PadSelection s;
    for (int r : reds)
        s.red[size_t(r)] = true;
    for (int b : blues)
        s.blue[size_t(b)] = true;
    return s;
}

} // namespace

TEST(SelectionTest, InfoTexts)
{
    struct Case {
        std::vector<int> reds, blues;
        bool enabled;
        const char* info;
    };
    // Bets are the ways to choose 6 of the reds times the number of blues, at 2 yuan each: 7 reds
    // and 2 blues give 7 * 2 = 14 bets and 28 yuan. With fewer than 6 reds or no blue there is no
    // bet, and casting is disabled.
    const Case cases[] = {
        {{1, 5, 12, 20, 25, 33}, {7}, true, "红球 6 个　　蓝球 1 个　　可组成 1 注　　需投入 2 元"},
        {{1, 2, 3, 4, 5, 6, 7}, {1, 2}, true, "红球 7 个　　蓝球 2 个　　可组成 14 注　　需投入 28 元"},
        {{1, 2, 3, 4, 5}, {1, 2, 3}, false, "红球 5 个　　蓝球 3 个　　不足以组成1注　　『投注』按钮不可用"},
        {{1, 2, 3, 4, 5, 6}, {}, false, "红球 6 个　　蓝球 0 个　　不足以组成1注　　『投注』按钮不可用"},
    };
    for (const Case& c : cases) {
        const SelectionInfo info = SelectionInfoTexts(pick(c.reds, c.blues));
        EXPECT_EQ(info.castEnabled, c.enabled);
        EXPECT_EQ(info.info, QString::fromUtf8(c.info));
    }
    // The memos are filled even when the selection is too small for a bet, with each number padded
    // to two digits.
    const SelectionInfo info = SelectionInfoTexts(pick({1, 5, 12}, {16}));
    EXPECT_EQ(info.redMemo, QStringLiteral("01 05 12"));
    EXPECT_EQ(info.blueMemo, QStringLiteral("16"));
    // All 33 reds and 16 blues.
    PadSelection all;
    // fill also sets slot 0, which must not count: choosing 6 of 33 reds gives 1,107,568, times 16
    // blues is 17,721,088.
    all.red.fill(true);
    all.blue.fill(true);
    EXPECT_EQ(SelectionInfoTexts(all).bets, 17721088);
}

TEST(SelectionTest, TypedNumbersAndGroups)
{
    // Spaces and line breaks both separate numbers. A number above the given maximum is dropped
    // without an error, here 40 and below 17 on a pad of 16.
    EXPECT_EQ(ParseTypedSelection(QStringLiteral("3 12\r\n33 40"), 33), (std::vector<int>{3, 12, 33}));
    EXPECT_TRUE(ParseTypedSelection(QStringLiteral("abc"), 33).empty());
    EXPECT_EQ(ParseTypedSelection(QStringLiteral("3 12 17"), 16), (std::vector<int>{3, 12}));

    // 1 is not a prime, so it belongs to the non-prime group.
    EXPECT_EQ(GroupMembers(NumberGroup::NonPrime, 16), (std::vector<int>{1, 4, 6, 8, 9, 10, 12, 14, 15, 16}));
    EXPECT_EQ(GroupMembers(NumberGroup::Prime, 33), (std::vector<int>{2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31}));

    // 全 twice: on selects 1..33, off unselects all 33, also numbers picked by hand.
    PadSelection s = pick({4}, {});
    // ToggleGroup takes this flag by reference and flips it, so the same call selects the group
    // first and unselects it next.
    bool on = false;
    ToggleGroup(s, true, NumberGroup::All, on);
    EXPECT_EQ(s.selectedReds().size(), 33u);
    ToggleGroup(s, true, NumberGroup::All, on);
    EXPECT_TRUE(s.selectedReds().empty());
    // 奇 leaves the even numbers as they are.
    s = pick({2, 3}, {});
    on = false;
    ToggleGroup(s, true, NumberGroup::Odd, on);
    ToggleGroup(s, true, NumberGroup::Odd, on);
    // Red 3 was picked by hand but is odd, so switching the group off removes it as well.
    EXPECT_EQ(s.selectedReds(), std::vector<int>{2});
    // 反 on an empty pad selects every number; twice restores.
    s = pick({}, {3});
    // The second argument chooses the pad, and false means the blues: 16 less the one selected
    // leaves 15.
    InvertPad(s, false);
    EXPECT_EQ(s.selectedBlues().size(), 15u);
    InvertPad(s, false);
    EXPECT_EQ(s.selectedBlues(), std::vector<int>{3});
}

TEST(SelectionTest, SelectedNumbersFileLines)
{
    struct Case {
        QStringList lines;
        std::vector<int> reds, blues;
        const char* error;
    };
    // Two errors are told apart. If the first line is not the red heading, nothing is read. A bad
    // entry further on, text or a number beyond 33 reds or 16 blues, stops the reading there: the
    // numbers before it stay selected, and the 12 after "x" is not taken.
    const Case cases[] = {
        {{"=红球=", "5", "12", "=蓝球=", "7"}, {5, 12}, {7}, ""},
        {{"5", "=红球=", "12"}, {}, {}, "文件格式不正确!"},
        {{}, {}, {}, "文件格式不正确!"},
        {{"=红球=", "5", "x", "12"}, {5}, {}, "文件格式可能不正确!请检查。"},
        {{"=红球=", "5", "=蓝球=", "7", "17"}, {5}, {7}, "文件格式可能不正确!请检查。"},
        {{"=红球=", "34"}, {}, {}, "文件格式可能不正确!请检查。"},
    };
    for (const Case& c : cases) {
        const SelectedNumbersRead r = ParseSelectedNumbers(c.lines);
        EXPECT_EQ(r.selection.selectedReds(), c.reds) << c.lines.join(',').toStdString();
        EXPECT_EQ(r.selection.selectedBlues(), c.blues);
        EXPECT_EQ(r.error, QString::fromUtf8(c.error));
    }
}

TEST(SelectionTest, SelectedNumbersFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Stands in for the real dialogs while the test runs and records what would be shown, which
    // the last check relies on.
    ScriptedDialogsGuard guard;
    // The suffix is added unless the name already ends in it, in upper or lower case. In
    // "mine.txt.bak" it is not at the end, so another one is added.
    EXPECT_EQ(SelectedNumbersFileName("mine"), "mine.txt");
    EXPECT_EQ(SelectedNumbersFileName("mine.TXT"), "mine.TXT");
    EXPECT_EQ(SelectedNumbersFileName("mine.txt.bak"), "mine.txt.bak.txt");

    const QString path = dir.filePath(QStringLiteral("mine.txt"));
    SaveSelectedNumbers(pick({3, 21}, {1, 16}), path);
    // One number to a line without padding, unlike the memos, each pad under its own heading.
    EXPECT_EQ(readTextLines(path), (QStringList{"=红球=", "3", "21", "=蓝球=", "1", "16"}));
    SelectedNumbersRead read = LoadSelectedNumbers(path);
    EXPECT_EQ(read.selection.selectedReds(), (std::vector<int>{3, 21}));
    EXPECT_EQ(read.selection.selectedBlues(), (std::vector<int>{1, 16}));
    EXPECT_TRUE(read.error.isEmpty());

    // A bad line: the numbers before it, and the error text for the window to show.
    writeTextLines(path, {"=红球=", "4", "?"});
    read = LoadSelectedNumbers(path);
    EXPECT_EQ(read.selection.selectedReds(), std::vector<int>{4});
    EXPECT_EQ(read.error, QStringLiteral("文件格式可能不正确!请检查。"));
    // A file that cannot be opened throws, while one with bad content returns an error text along
    // with what was read.
    EXPECT_THROW(LoadSelectedNumbers(dir.filePath(QStringLiteral("missing.txt"))), AppError);
    EXPECT_TRUE(guard->shown.empty());   // the file logic shows nothing
}
