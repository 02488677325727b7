// The whole-list commands of the bet list, driven through stand-in hosts.
#include "bets/BetListCommands.h"
#include "bets/CastListPanel.h"
#include "draws/DrawTables.h"
#include "draws/Settings.h"
#include "platform/Dialogs.h"
#include "platform/TextFile.h"
#include "fake_bet_list_host.h"

#include <QAction>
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

} // namespace

// A loaded list leaves a status that says the load is over (as a merge says "合并投注列表...完成"),
// not the "载入投注列表..." of the work in progress.
TEST(BetListCommands, LoadEndsWithADoneStatus)
{
    QTemporaryDir dir;
    Host host;
    host.dir = dir.path() + "/";
    TCastListPanel panel(host);
    TBetListCommands commands(host, panel);
    const QString path = host.dir + "list.txt";
    writeTextLines(path, {"01-02-03-04-05-06+07", "03-08-15-21-27-33+09"});
    ScriptedDialogsGuard dlg;
    dlg->fileAnswers.push_back({true, path, 1});
    commands.actLoad->trigger();
    EXPECT_EQ(host.items.size(), 2u);
    EXPECT_TRUE(dlg->shown.empty());
    EXPECT_EQ(host.statuses.join(" | ").toStdString(),
              "打开投注列表... | 检查投注列表格式中...请等待 | 载入投注列表... | 载入投注列表...完成");
}
