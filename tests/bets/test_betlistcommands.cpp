// The whole-list commands of the bet list, driven through stand-in hosts.
#include "bets/BetListCommands.h"
#include "bets/CastListPanel.h"
#include "draws/DrawTables.h"
#include "draws/Settings.h"
#include "platform/Dialogs.h"
#include "platform/TextFile.h"

#include <QAction>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

struct Host : BetListHost {
    CastItems items;
    CastHistories history;
    QString dir;
    QStringList statuses;
    QWidget window;

    CastItems& castItems() override { return items; }
    CastHistories& castHistories() override { return history; }
    QString conditionText() override { return QStringLiteral("[允许错误]"); }
    QWidget* mainWindow() override { return &window; }
    void setStatus(const QString& t) override { statuses << t; }
    void setFilterEnabled(bool) override {}
    void setUndoEnabled(bool) override {}
    void setCopyEnabled(bool) override {}
    PadSelection selection() override { return {}; }
    int castType() override { return 0; }
    QString appDir() override { return dir; }
    void openDownloadPage() override {}
};

struct Tools : BetToolsHost {
    DrawTables tables;
    MainSettings settings_;
    const DrawTables& drawTables() const override { return tables; }
    MainSettings& settings() override { return settings_; }
};

} // namespace

// A loaded list leaves a status that says the load is over (as a merge says "合并投注列表...完成"),
// not the "载入投注列表..." of the work in progress.
TEST(BetListCommands, LoadEndsWithADoneStatus)
{
    QTemporaryDir dir;
    Host host;
    host.dir = dir.path() + "/";
    Tools tools;
    TCastListPanel panel(host);
    TBetListCommands commands(host, tools, panel);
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
