// The draw entry window: the commit's checks in their order, the look-up, storing (sorted,
// new or overwritten), the proposals of 添加 and 修改, and 删除.
#include "draws/DrawEntry.h"
#include "draws/InsertModifyFrm.h"
#include "draws_host_fixture.h"

#include "platform/Dialogs.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>
#include <optional>

namespace {
// The last issue is 2026118, so the window for a new draw proposes 2026119.
const std::vector<BallRow> kTwo = {{2026117, 4, 11, 14, 22, 26, 27, 4}, {2026118, 5, 21, 22, 23, 28, 31, 14}};

// The window's edits by name: 期号 (ED_termNo) and the numbers, 1 .. 6 the reds (ED_Red1 …),
// 7 the blue (ED_Blue).
QLineEdit* issueEdit(TInsertModifyFrm* w)
{
    return w->findChild<QLineEdit*>(QStringLiteral("ED_termNo"));
}
QLineEdit* numberEdit(TInsertModifyFrm* w, int field)
{
    return w->findChild<QLineEdit*>(field <= 6 ? QStringLiteral("ED_Red%1").arg(field) : QStringLiteral("ED_Blue"));
}

void typeDraw(TInsertModifyFrm& w, const QString& issue, const std::array<const char*, 8>& fields)
{
    // The issue has to be set first: changing it starts the look-up, which fills or clears the
    // number edits and would wipe out numbers typed before it.
    issueEdit(&w)->setText(issue);
    for (int f = 1; f <= 7; ++f)
        numberEdit(&w, f)->setText(QString::fromLatin1(fields[f]));
}
} // namespace

TEST(DrawEntry, ChecksInOrderWithTextCaptionAndFocus)
{
    // The focus is 0 for the issue and otherwise the number of the edit, 1 to 6 for the reds and 7
    // for the blue. Slot 0 of the fields is unused, so that index and edit number agree.
    struct Case {
        const char* issue;
        std::array<const char*, 8> f;
        const char* text;   // empty: accepted
        const char* caption;
        int focus;
    };
    // Several cases break more than one rule to fix the order: issue, empty fields, repeated reds,
    // blue range, red range. With 1 2 3 2 1 6 and blue 99, red 1 is reported against red 5, before
    // the pair 2 and 4 and before the blue. Reds are compared as typed, so "5" and "05" pass here.
    const Case cases[] = {
        {"2005", {"", "1", "2", "3", "4", "5", "6", "7"}, "期号有误，请输入完整!例如2005001", "Corvane", 0},
        {"0000123", {"", "1", "2", "3", "4", "5", "6", "7"}, "期号有误，请输入完整!例如2005001", "Corvane", 0},
        {"2005001", {"", "1", "2", "", "4", "", "6", "7"}, "开奖号码不能为空!", "Corvane", 3},
        {"2005001", {"", "1", "2", "3", "4", "5", "6", ""}, "开奖号码不能为空!", "Corvane", 7},
        {"2005001", {"", "1", "2", "3", "2", "1", "6", "99"}, "红球1与后续红球重复，请检查!", "", 1},
        {"2005001", {"", "1", "2", "3", "4", "6", "6", "7"}, "红球5与红球6重复，请检查!", "", 6},
        {"2005001", {"", "40", "2", "3", "4", "5", "6", "17"}, "蓝色球超出1—16，请检查!", "", 7},
        {"2005001", {"", "1", "2", "3", "0", "5", "6", "7"}, "红球4超出1—33，请检查!", "", 4},
        {"2005001", {"", "1", "2", "3", "4", "5", "34", "16"}, "红球6超出1—33，请检查!", "", 6},
        {"2005001", {"", "5", "2", "3", "4", "05", "6", "7"}, "", "", 0},   // left to the draw check
        {"2005001", {"", "33", "1", "17", "5", "9", "2", "16"}, "", "", 0},
    };
    for (const Case& c : cases) {
        std::array<QString, 8> fields;
        for (int f = 1; f <= 7; ++f)
            fields[f] = QString::fromLatin1(c.f[f]);
        const auto problem = CheckDrawEntry(QString::fromLatin1(c.issue), fields);
        if (QString::fromUtf8(c.text).isEmpty()) {
            EXPECT_FALSE(problem.has_value()) << c.issue;
            // An accepted entry has no problem object to look into.
            continue;
        }
        ASSERT_TRUE(problem.has_value()) << c.text;
        EXPECT_EQ(problem->text, QString::fromUtf8(c.text));
        EXPECT_EQ(problem->caption, QString::fromUtf8(c.caption));
        EXPECT_EQ(problem->focus, c.focus) << c.text;
    }
}

TEST(DrawEntry, Proposals)
{
    // With no draws stored only the beginning of an issue is proposed; it must be completed, since
    // CheckDrawEntry refuses "2005" as it stands.
    EXPECT_EQ(ProposedIssue({}), "2005");
    EXPECT_EQ(ProposedIssue({"2025150", "2025151"}), "2025152");   // never rolls over to the next year
    ScriptedDialogsGuard dlg;
    FakeDrawsHost host(kTwo);
    TInsertModifyFrm* add = OpenDrawEntryForNewIssue(host);
    ASSERT_NE(add, nullptr);
    EXPECT_EQ(issueEdit(add)->text(), "2026119");
    EXPECT_TRUE(numberEdit(add, 1)->text().isEmpty());
    // Nothing is selected in the host yet, so the window falls back to a fixed issue.
    TInsertModifyFrm* none = OpenDrawEntryForSelectedIssue(host);
    EXPECT_EQ(issueEdit(none)->text(), "2003001");
    host.selected = {"2026117", "2026118"};
    TInsertModifyFrm* edit = OpenDrawEntryForSelectedIssue(host);
    // With several issues selected the first one is opened.
    EXPECT_EQ(issueEdit(edit)->text(), "2026117");
    // The look-up writes plain numbers without a leading zero, as the "4" of the blue shows.
    EXPECT_EQ(numberEdit(edit, 2)->text(), "11");   // the look-up filled the numbers
    EXPECT_EQ(numberEdit(edit, 7)->text(), "4");
    issueEdit(edit)->setText("2026120");            // not stored: cleared
    EXPECT_TRUE(numberEdit(edit, 2)->text().isEmpty());
    issueEdit(edit)->setText("2026118");
    EXPECT_EQ(numberEdit(edit, 6)->text(), "31");
    issueEdit(edit)->clear();                       // no issue at all: cleared
    EXPECT_TRUE(numberEdit(edit, 6)->text().isEmpty());
}

TEST(DrawEntry, CommitStoresSortedDrawAndReloads)
{
    ScriptedDialogsGuard dlg;
    FakeDrawsHost host(kTwo);
    TInsertModifyFrm* w = OpenDrawEntryForNewIssue(host);
    typeDraw(*w, "2026119", {"", "33", "1", "17", "5", "9", "2", "16"});
    w->Btn_CommitClick();
    ASSERT_EQ(dlg->shown.size(), 1u);
    EXPECT_EQ(dlg->shown[0].text, "提交成功!");
    EXPECT_EQ(dlg->shown[0].icon, MsgIcon::Information);
    EXPECT_EQ(host.reloads, 1);
    // The reds were typed as 33 1 17 5 9 2 and are stored in ascending order.
    EXPECT_EQ(host.stored().back(), (BallRow{2026119, 1, 2, 5, 9, 17, 33, 16}));
    EXPECT_EQ(host.issues().last(), "2026119");
    // After the commit the edits show the stored, sorted draw and no longer the typed order. Index
    // 0 of a row is the issue, so j runs over the reds.
    for (int j = 1; j <= 6; ++j)
        EXPECT_EQ(numberEdit(w, j)->text(), QString::number(host.stored().back()[j]));

    // a stored issue is overwritten without a question
    typeDraw(*w, "2026118", {"", "1", "2", "3", "4", "5", "6", "7"});
    w->Btn_CommitClick();
    EXPECT_EQ(dlg->shown.back().text, "提交成功!");
    // Two draws at the start and one added: the count stays at three because 2026118 was
    // overwritten in place.
    EXPECT_EQ(host.stored().size(), 3u);
    EXPECT_EQ(host.stored()[1], (BallRow{2026118, 1, 2, 3, 4, 5, 6, 7}));
}

TEST(DrawEntry, RefusedCommitStoresNothingAndKeepsTheEdits)
{
    struct Case {
        std::array<const char*, 8> f;
        const char* message;
    };
    // The two refusals come from different stages. "5" and "05" pass the entry check and are
    // caught as numbers by the draw check; blue 17 is already stopped by the entry check.
    const Case cases[] = {
        {{"", "5", "2", "3", "4", "05", "6", "7"}, "红色球的号码中有重复!"},
        {{"", "9", "2", "3", "4", "5", "6", "17"}, "蓝色球超出1—16，请检查!"},
    };
    for (const Case& c : cases) {
        ScriptedDialogsGuard dlg;
        FakeDrawsHost host(kTwo);
        TInsertModifyFrm* w = OpenDrawEntryForNewIssue(host);
        typeDraw(*w, "2026119", c.f);
        w->Btn_CommitClick();
        ASSERT_EQ(dlg->shown.size(), 1u);
        EXPECT_EQ(dlg->shown[0].text, QString::fromUtf8(c.message));
        EXPECT_EQ(host.stored(), kTwo);
        EXPECT_EQ(host.reloads, 0);
        // The draw check may leave its array partly sorted when it finds a repeat. None of that
        // may reach the edits, so the user can correct what was typed.
        EXPECT_EQ(numberEdit(w, 1)->text(), QString::fromLatin1(c.f[1]));
    }
}

TEST(DrawEntry, MissingBlankBallEndsTheProgram)
{
    ScriptedDialogsGuard dlg;
    FakeDrawsHost host(kTwo);
    // A single absent ball picture is enough to keep the window from opening.
    QFile::remove(host.appDir() + "balls/blue.bmp");
    EXPECT_EQ(OpenDrawEntryForNewIssue(host), nullptr);
    ASSERT_EQ(dlg->shown.size(), 1u);
    EXPECT_EQ(dlg->shown[0].text, "程序结构不完整,请重新安装!");
    // The host only counts the request to end the program, so the test can go on and check it.
    EXPECT_EQ(host.terminations, 1);
}

TEST(DrawEntry, DeleteSelectedIssues)
{
    ScriptedDialogsGuard dlg;
    FakeDrawsHost host(kTwo);
    DeleteSelectedDraws(host);   // nothing selected: nothing deleted, still reloaded
    EXPECT_EQ(host.reloads, 1);
    EXPECT_EQ(host.stored(), kTwo);
    EXPECT_EQ(host.status, "删除操作完成!");
    host.selected = {"2026118"};
    DeleteSelectedDraws(host);
    // host.status keeps the latest text only, so the text for the single draw has to be looked up
    // in the log.
    EXPECT_TRUE(host.statusLog.contains("正在删除第2026118期的开奖数据..."));
    EXPECT_EQ(host.stored(), std::vector<BallRow>{kTwo[0]});
    host.selected = {"2026117"};
    DeleteSelectedDraws(host);   // every draw gone: an empty table, nothing shown
    EXPECT_TRUE(host.stored().empty());
    // The reload must cope with a table that has no rows.
    EXPECT_EQ(host.load.tables.drawCount(), 0);
    EXPECT_TRUE(dlg->shown.empty());
}

TEST(DrawEntry, NothingChangesWhileLongWorkReadsTheTables)
{
    ScriptedDialogsGuard dlg;
    FakeDrawsHost host(kTwo);
    TInsertModifyFrm* w = OpenDrawEntryForNewIssue(host);
    typeDraw(*w, "2026119", {"", "3", "8", "15", "21", "27", "33", "9"});
    host.selected = {"2026117"};
    auto* commit = w->findChild<QPushButton*>(QStringLiteral("Btn_Commit"));
    ASSERT_NE(commit, nullptr);
    // Held in an optional so that the work can be ended by reset() in the middle of the test.
    std::optional<BusyGuard> work(std::in_place, host.busy, BusyGuard::NoCursor);
    EXPECT_FALSE(commit->isEnabled());   // 提交 waits for the work, and shows it
    // Both calls bypass the button, so commit and delete must each check for running work
    // themselves.
    w->Btn_CommitClick();
    DeleteSelectedDraws(host);
    EXPECT_EQ(host.stored(), kTwo);
    // Deleting reloads even with nothing selected, so a count of 0 shows that it returned before
    // doing anything.
    EXPECT_EQ(host.reloads, 0);
    work.reset();
    // Ending the work enables the button without further input. The typed draw is still in the
    // edits, and the same commit now stores it as the third.
    EXPECT_TRUE(commit->isEnabled());
    w->Btn_CommitClick();
    EXPECT_EQ(host.stored().size(), 3u);
}
