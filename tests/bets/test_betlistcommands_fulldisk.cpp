// The bet-list commands 保存, 载入 and the export window's 直接保存 and 按格式导出 on a stand-in main
// window: what the user is told, and what stays on disk when the disk is full.
#include "bets/BetFiles.h"
#include "bets/BetListCommands.h"
#include "bets/BetListWindows.h"
#include "bets/CastListPanel.h"
#include "draws/DrawTables.h"
#include "draws/Settings.h"
#include "platform/Dialogs.h"
#include "fake_bet_list_host.h"

#include <QComboBox>
#include <QPushButton>
#include <QFile>
#include <QRadioButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "../platform/FullDisk.h"
#include "tests/support/file_bytes.h"
#include "tests/support/named_control.h"

namespace {

using Host = FakeBetListHost;

// The reds stay distinct and ascending whatever n is: the first runs 1 to 5, below 7, and the last
// 31 to 33, above 26. The bets repeat after 240 (the least common multiple of 5, 3 and 16), so a
// list of 300 also holds duplicates, which a save has to keep.
std::vector<Bet> someBets(int n)
{
    std::vector<Bet> bets;
    for (int i = 0; i < n; ++i)
        bets.push_back(Bet::make({1 + i % 5, 7, 12, 19, 26, 33 - i % 3}, i % 16 + 1));
    return bets;
}

// Looks through the whole list of messages, not just the last, so a success text that is followed
// by an error still counts as shown.
bool shownText(const ScriptedDialogs& d, const QString& text)
{
    for (const ShownMessage& m : d.shown)
        if (m.text == text)
            return true;
    return false;
}

const QString kSaved = QStringLiteral("投注列表保存成功!");
const QString kExported = QStringLiteral("已经成功导出投注列表！");

} // namespace

TEST(BetListCommands, SaveAndExportOnAReallyFullDiskShowTheErrorAndKeepTheOldList)
{
    for (const int n : {1, 300}) {
        FullFileSystem fs;
        if (!fs.ok())
            GTEST_SKIP() << fs.skipReason();
        Host host;
        host.dir = fs.path() + "/";
        host.items = CastItems(someBets(n));
        TCastListPanel panel(host);
        TBetListCommands commands(host, panel);
        const QString path = fs.filePath("list.txt");
        const QByteArray old = "03-08-15-21-27-33+09\r\n";
        // Written before fill() takes the remaining room. The old line's second red is 08 while
        // someBets puts 7 there, so old and new content cannot be confused.
        PutBytes(path, old);
        ASSERT_TRUE(fs.fill());

        // 保存 over list.txt: the overwrite question answered 是
        {
            // Each step has a guard of its own, so dlg->shown holds just that step's messages. The
            // answers must be queued before the click that uses them.
            ScriptedDialogsGuard dlg;
            dlg->fileAnswers.push_back({true, path, 1});
            dlg->messageAnswers.push_back(BtnYes);
            namedControl<QPushButton>(&panel, "Btn_listSave")->click();
            // The file and the messages are checked only after this wait, as the save may outlast
            // the click.
            commands.waitForSave();
            EXPECT_FALSE(shownText(*dlg, kSaved)) << n;
            // An assertion, because back() on an empty list is undefined.
            ASSERT_FALSE(dlg->shown.empty()) << n;
            EXPECT_EQ(dlg->shown.back().icon, MsgIcon::Error) << n;
            EXPECT_TRUE(dlg->shown.back().text.contains(path)) << n;
            EXPECT_EQ(FileBytes(path), old) << n;
            EXPECT_FALSE(host.busy.busy()) << n;
        }
        // 按格式导出 over list.txt
        {
            ScriptedDialogsGuard dlg;
            TExportListFrm w(host, {}, nullptr);
            namedControl<QRadioButton>(&w, "RadioB_Export")->setChecked(true);
            dlg->fileAnswers.push_back({true, path, 1});
            dlg->messageAnswers.push_back(BtnYes);
            namedControl<QPushButton>(&w, "Btn_Export")->click();
            EXPECT_FALSE(shownText(*dlg, kExported)) << n;
            ASSERT_FALSE(dlg->shown.empty()) << n;
            EXPECT_EQ(dlg->shown.back().icon, MsgIcon::Error) << n;
            EXPECT_EQ(FileBytes(path), old) << n;
        }
        // Neither failed write may leave a partial or temporary file beside the list.
        EXPECT_EQ(fs.files(), QStringList{"list.txt"}) << n;

        // With room again 保存 succeeds and says so once the file is in place.
        fs.unfill();
        // The same panel and commands are used again, so the failed save must have left them able
        // to save.
        ScriptedDialogsGuard dlg;
        dlg->fileAnswers.push_back({true, path, 1});
        dlg->messageAnswers.push_back(BtnYes);
        namedControl<QPushButton>(&panel, "Btn_listSave")->click();
        commands.waitForSave();
        ASSERT_FALSE(dlg->shown.empty()) << n;
        EXPECT_EQ(dlg->shown.back().text, kSaved) << n;
        EXPECT_EQ(ReadBetFile(path).bets(), someBets(n)) << n;
        EXPECT_EQ(fs.files(), QStringList{"list.txt"}) << n;
    }
}
