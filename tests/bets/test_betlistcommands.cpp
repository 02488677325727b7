// The whole-list commands of the bet list, driven through stand-in hosts.
#include "bets/BetListCommands.h"
#include "bets/CastListPanel.h"
#include "draws/DrawTables.h"
#include "draws/Settings.h"
#include "platform/Dialogs.h"
#include "platform/TextFile.h"
#include "fake_bet_list_host.h"
#include "tests/support/named_control.h"

#include <QPushButton>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// The stand-in main window, keeping every status text in order.
struct Host : FakeBetListHost {
    QStringList statuses;
    void setStatus(const QString& t) override
    {
        FakeBetListHost::setStatus(t);
        statuses << t;
    }
};

// The stand-in main window over a temporary program folder, with its bet-list panel and commands.
struct Commands {
    QTemporaryDir dir;
    Host host;
    TCastListPanel panel{host};
    TBetListCommands commands{host, panel};
    Commands() { host.dir = dir.path() + "/"; }
};

} // namespace

// A loaded list leaves a status that says the load is over (as a merge says "合并投注列表...完成"),
// not the "载入投注列表..." of the work in progress.
TEST(BetListCommands, LoadEndsWithADoneStatus)
{
    Commands c;
    Host& host = c.host;
    const QString path = host.dir + "list.txt";
    writeTextLines(path, {"01-02-03-04-05-06+07", "03-08-15-21-27-33+09"});
    ScriptedDialogsGuard dlg;
    dlg->fileAnswers.push_back({true, path, 1});
    namedControl<QPushButton>(&c.panel, "Btn_listLoad")->click();
    EXPECT_EQ(host.items.size(), 2u);
    EXPECT_TRUE(dlg->shown.empty());
    EXPECT_EQ(host.statuses.join(" | ").toStdString(),
              "打开投注列表... | 检查投注列表格式中...请等待 | 载入投注列表... | 载入投注列表...完成");
}

// 载入 replaces the list only with a whole new one: a file that cannot be read leaves the list,
// its pages and its undo history as they were, and the error is told.
TEST(BetListCommands, ALoadThatCannotReadKeepsTheOldList)
{
    Commands c;
    Host& host = c.host;
    const std::vector<Bet> old{Bet::make({1, 2, 3, 4, 5, 6}, 7), Bet::make({3, 8, 15, 21, 27, 33}, 9)};
    host.items = CastItems(old);
    host.history.StartCastHistory(host.items);
    c.panel.ShowCastList();
    for (const QString& path : {c.dir.path(), host.dir + "missing.txt"}) {
        ScriptedDialogsGuard dlg;
        dlg->fileAnswers.push_back({true, path, 1});
        namedControl<QPushButton>(&c.panel, "Btn_listLoad")->click();
        EXPECT_EQ(host.items.toVector(), old) << path.toStdString();
        EXPECT_EQ(host.history.stageCount(), 1u) << path.toStdString();
        ASSERT_EQ(dlg->shown.size(), 1u) << path.toStdString();
        EXPECT_EQ(dlg->shown[0].text, QStringLiteral("无法读取文件：") + path);
    }
}
