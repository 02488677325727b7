// The whole-list commands of the bet list, driven through stand-in hosts.
#include "bets/BetListCommands.h"
#include "bets/CastListPanel.h"
#include "draws/DrawTables.h"
#include "draws/Settings.h"
#include "platform/Dialogs.h"
#include "platform/TextFile.h"
#include "tests/support/changing_files.h"
#include "fake_bet_list_host.h"
#include "platform/FileIO.h"
#include "tests/support/named_control.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QMutex>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>
#include <optional>
#include <sys/fsuid.h>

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
    // Two bets in the list, shown, with one undo stage: what a refused read must leave as it was.
    std::vector<Bet> holdTwoBets()
    {
        const std::vector<Bet> old{Bet::make({1, 2, 3, 4, 5, 6}, 7), Bet::make({3, 8, 15, 21, 27, 33}, 9)};
        host.items = CastItems(old);
        host.history.StartCastHistory(host.items);
        panel.ShowCastList();
        return old;
    }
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
    const std::vector<Bet> old = c.holdTwoBets();
    for (const QString& path : {c.dir.path(), host.dir + "missing.txt"}) {
        ScriptedDialogsGuard dlg;
        dlg->fileAnswers.push_back({true, path, 1});
        namedControl<QPushButton>(&c.panel, "Btn_listLoad")->click();
        EXPECT_EQ(host.items.toVector(), old) << path.toStdString();
        EXPECT_EQ(host.history.stageCount(), 1u) << path.toStdString();
        ASSERT_EQ(dlg->shown.size(), 1u) << path.toStdString();
        // The message names the system's reason: a folder, a missing file.
        const QString reason = qt_error_string(path == c.dir.path() ? EISDIR : ENOENT);
        EXPECT_EQ(dlg->shown[0].text, QStringLiteral("无法读取文件：") + path + QStringLiteral("（") + reason + QStringLiteral("）"));
    }
}

// 载入 and 加入 read a list only from a regular file, and only as it stood when opened: a pipe, with
// a writer or without, is refused before it is read (and never makes the program wait); a file
// whose size tells nothing of its length (/proc), one cut short and one written over while it is
// read say that they changed; a folder, a missing file and a file the user may not read say why.
// Every time the list, its page and its undo history stay as they were, and nothing is merged.
TEST(BetListCommands, ListFilesThatAreNoPlainFileOrChangeWhileReadLeaveTheList)
{
    struct Case {
        const char* what;
        const char* reason;   // the message's reason; empty: the system's text for `error`
        int error;
    };
    const QString changed = QStringLiteral("文件在读取过程中被改动");
    const Case cases[] = {
        {"a pipe nobody writes to", "是管道，不是普通文件", 0},
        {"a pipe with a writer", "是管道，不是普通文件", 0},
        {"/proc/self/status", "文件在读取过程中被改动", 0},
        {"a file cut short while read", "文件在读取过程中被改动", 0},
        {"a file written over while read", "文件在读取过程中被改动", 0},
        {"a file that grows while read", "文件在读取过程中被改动", 0},
        {"a folder", "", EISDIR},
        {"a missing file", "", ENOENT},
        {"a file the user may not read", "", EACCES},
    };
    for (const char* button : {"Btn_listLoad", "Btn_ListAdd"})
        for (const Case& k : cases) {
            const std::string what = std::string(button) + ", " + k.what;
            Commands c;
            Host& host = c.host;
            const std::vector<Bet> old = c.holdTwoBets();
            const QString pageBefore = namedControl<QLabel>(&c.panel, "StatusBar2")->text();
            QString path = host.dir + "list.txt";
            std::optional<Pipe> pipe;
            std::optional<ChangeWhileRead> change;
            const std::string name = k.what;
            if (name == "a pipe nobody writes to")
                pipe.emplace(path, std::nullopt);
            else if (name == "a pipe with a writer")
                pipe.emplace(path, QByteArray("01-02-03-04-05-06+07\r\n"));
            else if (name == "/proc/self/status")
                path = QStringLiteral("/proc/self/status");
            else if (name == "a folder")
                path = c.dir.path();
            else if (name == "a missing file")
                path = host.dir + "missing.txt";
            else
                writeFileBytes(path, savedBetLines(1));
            if (pipe) {
                ASSERT_TRUE(pipe->ok()) << what;
            }
            // The first read past byte 100,000 waits while the file is changed.
            if (name == "a file cut short while read")
                change.emplace(path, 100000, ChangeWhileRead::cutAt(100000));
            if (name == "a file written over while read")
                change.emplace(path, 100000, ChangeWhileRead::overwrite(100000, savedBetLines(2).mid(100000)));
            if (name == "a file that grows while read")
                change.emplace(path, 100000, ChangeWhileRead::overwrite(440000, savedBetLines(3).left(22)));
            BetReadOptions how;
            if (change)
                how.beforeRead = change->beforeRead();
            c.commands.setReadOptions(how);
            ScriptedDialogsGuard dlg;
            dlg->fileAnswers.push_back({true, path, 1});
            dlg->messageAnswers.push_back(BtnNo);   // 加入's question, when it is asked
            {
                // A user who may not read the file (the test may run with every right).
                const int fsuid = name == "a file the user may not read" ? ::setfsuid(65534) : -1;
                namedControl<QPushButton>(&c.panel, button)->click();
                if (fsuid >= 0)
                    ::setfsuid(uid_t(fsuid));
            }
            EXPECT_EQ(host.items.toVector(), old) << what;
            EXPECT_EQ(host.history.stageCount(), 1u) << what;
            EXPECT_EQ(namedControl<QLabel>(&c.panel, "StatusBar2")->text(), pageBefore) << what;
            ASSERT_FALSE(dlg->shown.empty()) << what;
            const QString reason = *k.reason ? QString::fromUtf8(k.reason) : qt_error_string(k.error);
            EXPECT_EQ(dlg->shown.back().text, QStringLiteral("无法读取文件：") + path + QStringLiteral("（") + reason + QStringLiteral("）"))
                << what;
            EXPECT_EQ(dlg->shown.back().caption, QStringLiteral("Corvane")) << what;
            // What cannot be read is refused before 加入 asks whether to drop duplicates.
            const bool refusedAtOnce = k.reason != changed;
            if (refusedAtOnce) {
                EXPECT_EQ(dlg->shown.size(), 1u) << what;
            }
            if (pipe) {
                EXPECT_FALSE(pipe->opened()) << what;
            }
            if (change) {
                EXPECT_TRUE(change->done()) << what;
            }
        }
}

// A number too large for a 32-bit integer ends 载入 and 加入 with the standard error box naming its
// line, as every reader of a number list stops on it: the list stays as it was.
TEST(BetListCommands, ANumberNoIntegerHoldsEndsTheReadingNamingItsLine)
{
    for (const char* button : {"Btn_listLoad", "Btn_ListAdd"}) {
        Commands c;
        Host& host = c.host;
        const std::vector<Bet> old{Bet::make({1, 2, 3, 4, 5, 6}, 7)};
        host.items = CastItems(old);
        host.history.StartCastHistory(host.items);
        c.panel.ShowCastList();
        const QString path = host.dir + "list.txt";
        writeTextLines(path, {"03-08-15-21-27-33+09", "01 02 03 04 05 06 07 99999999999"});
        ScriptedDialogsGuard dlg;
        dlg->fileAnswers.push_back({true, path, 1});
        dlg->messageAnswers.push_back(BtnNo);
        namedControl<QPushButton>(&c.panel, button)->click();
        EXPECT_EQ(host.items.toVector(), old) << button;
        EXPECT_EQ(host.history.stageCount(), 1u) << button;
        ASSERT_FALSE(dlg->shown.empty()) << button;
        EXPECT_EQ(dlg->shown.back().text, QStringLiteral("第2注中的“99999999999”不是有效的整数！")) << button;
        EXPECT_EQ(dlg->shown.back().caption, QStringLiteral("Corvane")) << button;
        EXPECT_EQ(dlg->shown.back().icon, MsgIcon::Error) << button;
    }
}

// 加入 reads the file under its own wait text, after its question: "正在检查加入的投注列表的格式...请等待"
// stands while the lines are read, and "合并投注列表...完成" ends it.
TEST(BetListCommands, MergeReadsUnderItsOwnWaitText)
{
    Commands c;
    Host& host = c.host;
    const QString path = host.dir + "list.txt";
    writeFileBytes(path, savedBetLines(1));
    ScriptedDialogsGuard dlg;
    dlg->fileAnswers.push_back({true, path, 1});
    dlg->messageAnswers.push_back(BtnNo);
    QStringList whileRead;
    BetReadOptions how;
    QMutex m;   // the reads run on the reader's threads
    how.beforeRead = [&](uint64_t) {
        QMutexLocker lock(&m);
        whileRead << host.status;
    };
    c.commands.setReadOptions(how);
    namedControl<QPushButton>(&c.panel, "Btn_ListAdd")->click();
    EXPECT_EQ(host.items.size(), 20000u);
    ASSERT_FALSE(whileRead.isEmpty());
    for (const QString& t : whileRead)
        EXPECT_EQ(t, QStringLiteral("正在检查加入的投注列表的格式...请等待"));
    ASSERT_EQ(dlg->shown.size(), 1u);   // the question, asked before the reading
    EXPECT_EQ(host.statuses.back(), QStringLiteral("合并投注列表...完成"));
}

// Opening 详细分析 tells the main window's status bar "初始化投注列表..." and then each bet as it is
// taken ("初始化投注列表...第k注", k from 0), and "完成" once the window is filled.
TEST(BetListCommands, AnalysisWindowTellsEachBetItTakes)
{
    Commands c;
    Host& host = c.host;
    host.items = CastItems({Bet::make({1, 2, 3, 4, 5, 6}, 7), Bet::make({3, 8, 15, 21, 27, 33}, 9),
                            Bet::make({1, 2, 3, 4, 5, 7}, 1)});
    c.panel.ShowCastList();
    c.panel.show();
    auto* list = namedControl<QListWidget>(&c.panel, "CastList");
    ASSERT_EQ(list->count(), 3);
    bool opened = false;
    QTimer::singleShot(0, [&] {
        if (QWidget* w = QApplication::activeModalWidget()) {
            opened = w->objectName() == QStringLiteral("detailCastListFrm");
            w->close();
        }
    });
    const QPoint first = list->visualItemRect(list->item(0)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, first);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, first);
    EXPECT_TRUE(opened);
    EXPECT_EQ(host.statuses.join(" | ").toStdString(),
              "初始化投注列表... | 初始化投注列表...第0注 | 初始化投注列表...第1注 | 初始化投注列表...第2注 | 完成");
}
