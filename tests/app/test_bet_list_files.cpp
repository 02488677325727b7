// The bet list's files, the prize check, the page buttons and the design manager as a user meets
// them in the real main window: 载入列表 and 加入 read only a regular file as it stood when opened
// and say why a file cannot be read, every reader of a list stops on a number no integer holds,
// 保存列表 says it is done only once the folder holds the new name, 对奖 puts the high-prize note
// on a line of its own, the page buttons show their captions, and the design manager follows the
// keyboard.
#include "main_window_fixture.h"
#include "app/BetsAdapter.h"
#include "app/MainFrm.h"
#include "bets/BetFiles.h"
#include "bets/BetListCommands.h"
#include "bets/MasterDb.h"
#include "platform/FileIO.h"
#include "platform/GridModel.h"
#include "platform/GridView.h"
#include "platform/TextFile.h"
#include "tests/support/changing_files.h"
#include "tests/support/folder_syncs.h"

#include <QAction>
#include <QButtonGroup>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>
#include <optional>

namespace {

// The bet list as the user sees it: its rows, its page line, its undo stages.
struct ListView {
    QStringList rows;
    QString page;
    size_t stages = 0;
    bool operator==(const ListView&) const = default;
};

ListView listView(TMainFrm& w)
{
    ListView v;
    auto* list = namedControl<QListWidget>(&w, "CastList");
    for (int i = 0; i < list->count(); ++i)
        v.rows << list->item(i)->text();
    v.page = namedControl<QLabel>(&w, "StatusBar2")->text();
    v.stages = w.castHistories().stageCount();
    return v;
}

// 载入列表 (its button) or 加入 (投注管理 › 加入...) confirmed with `path`; 加入's question answered 否.
void readList(OpenMainWindow& s, bool merge, const QString& path)
{
    s.dlg->fileAnswers.push_back({true, path, 1});
    s.dlg->messageAnswers.push_back(BtnNo);
    if (merge) {
        QAction* add = menuItem(*s.w, QStringLiteral("投注管理(&L)"), QStringLiteral("加入..."));
        ASSERT_NE(add, nullptr);
        add->trigger();
    } else {
        click(namedControl<QPushButton>(s.w.get(), "Btn_listLoad"));
    }
}

} // namespace

// What is no regular file, or changes while it is read, never becomes the list: 载入列表 and 加入
// refuse a pipe (nobody writing to it: the program never waits for one) and a folder before they
// read, say that /proc's files (whose size tells nothing of their length) and a file written over
// while read changed, and name the system's reason for a missing file. The list, its page and its
// undo history stay as the cast left them.
TEST(BetListFiles, WhatCannotBeReadAsItStandsLeavesTheListAndSaysWhy)
{
    struct Case {
        const char* what;
        const char* reason;   // empty: the system's text for `error`
        int error;
    };
    const Case cases[] = {
        {"a pipe nobody writes to", "是管道，不是普通文件", 0},
        {"/proc/self/status", "文件在读取过程中被改动", 0},
        {"a file written over while read", "文件在读取过程中被改动", 0},
        {"a folder", "", EISDIR},
        {"a missing file", "", ENOENT},
    };
    for (const bool merge : {false, true})
        for (const Case& k : cases) {
            const std::string what = std::string(merge ? "加入, " : "载入列表, ") + k.what;
            OpenMainWindow s;
            TMainFrm& w = *s.w;
            castRedsOneToEightBlueOne(w);
            const ListView before = listView(w);
            ASSERT_EQ(before.rows.size(), 28) << what;
            const std::string name = k.what;
            QString path = s.folder.path() + "list.txt";
            std::optional<Pipe> pipe;
            std::optional<ChangeWhileRead> change;
            if (name == "a pipe nobody writes to") {
                pipe.emplace(path, std::nullopt);
                ASSERT_TRUE(pipe->ok()) << what;
            } else if (name == "/proc/self/status") {
                path = QStringLiteral("/proc/self/status");
            } else if (name == "a folder") {
                path = s.folder.path() + "DB";
            } else if (name == "a missing file") {
                path = s.folder.path() + "missing.txt";
            } else {
                writeFileBytes(path, savedBetLines(1));
                change.emplace(path, 100000, ChangeWhileRead::overwrite(100000, savedBetLines(2).mid(100000)));
            }
            BetReadOptions how;
            if (change)
                how.beforeRead = change->beforeRead();
            w.bets().listCommands()->setReadOptions(how);
            readList(s, merge, path);
            EXPECT_EQ(listView(w), before) << what;
            EXPECT_EQ(w.castItems().size(), 28u) << what;
            ASSERT_FALSE(s.dlg->shown.empty()) << what;
            const QString reason = *k.reason ? QString::fromUtf8(k.reason) : qt_error_string(k.error);
            EXPECT_EQ(s.dlg->shown.back().text, QStringLiteral("无法读取文件：") + path + QStringLiteral("（") + reason +
                                                    QStringLiteral("）"))
                << what;
            EXPECT_EQ(s.dlg->shown.back().caption, QStringLiteral("Corvane")) << what;
            if (pipe) {
                EXPECT_FALSE(pipe->opened()) << what;
            }
            if (change) {
                EXPECT_TRUE(change->done()) << what;
            }
            EXPECT_TRUE(w.isEnabled()) << what;
            EXPECT_TRUE(w.close()) << what;
        }
}

// One reading rule for every reader of a list: a digit run too large for a 32-bit integer stops
// 载入列表, 加入 and 红球统计 alike, with the standard error box naming the line and the number; the
// list stays as it was and 红球统计 counts nothing.
TEST(BetListFiles, ANumberNoIntegerHoldsStopsEveryReaderOfTheListNamingItsLine)
{
    const QString text = QStringLiteral("第2注中的“99999999999”不是有效的整数！");
    enum class Reader { RedCount, Load, Merge };
    for (const Reader reader : {Reader::RedCount, Reader::Load, Reader::Merge}) {
        const std::string what = reader == Reader::RedCount ? "红球统计" : reader == Reader::Load ? "载入列表" : "加入";
        OpenMainWindow s;
        TMainFrm& w = *s.w;
        const QString path = s.folder.path() + "list.txt";
        writeTextLines(path, {"03-08-15-21-27-33+09", "01 02 03 04 05 06 07 99999999999", "01 02 03 04 05 06 07"});
        if (reader == Reader::RedCount) {
            // With no list, 红球统计 counts a file.
            QAction* item = w.findChild<QAction*>(QStringLiteral("PopM_RBCount"));
            ASSERT_NE(item, nullptr);
            item->trigger();
            auto* count = w.findChild<QDialog*>(QStringLiteral("RedBallCountFrm"));
            ASSERT_NE(count, nullptr);
            ASSERT_TRUE(namedControl<QRadioButton>(count, "RadioButton2")->isChecked());
            namedControl<QLineEdit>(count, "Edit1")->setText(path);
            QTest::mouseClick(namedControl<QPushButton>(count, "BitBtn2"), Qt::LeftButton);
            auto* grid = namedControl<GridView>(count, "ExtStringGrid1");
            ASSERT_NE(grid, nullptr);
            EXPECT_EQ(grid->model()->cell(1, 1), QString()) << "nothing counted";
        } else {
            if (reader == Reader::Merge)
                castRedsOneToEightBlueOne(w);
            const ListView before = listView(w);
            readList(s, reader == Reader::Merge, path);
            EXPECT_EQ(listView(w), before) << what;
        }
        ASSERT_FALSE(s.dlg->shown.empty()) << what;
        EXPECT_EQ(s.dlg->shown.back().text, text) << what;
        EXPECT_EQ(s.dlg->shown.back().caption, QStringLiteral("Corvane")) << what;
        EXPECT_EQ(s.dlg->shown.back().icon, MsgIcon::Error) << what;
        EXPECT_TRUE(w.close()) << what;
    }
}

// 保存列表 shows "投注列表保存成功!" only once the new name is on disk: the folder has been synced
// after the rename (the file then holding the new list) before the box comes up.
TEST(BetListFiles, ASaveSaysDoneOnlyOnceTheFolderHoldsTheNewName)
{
    OpenMainWindow s;
    TMainFrm& w = *s.w;
    castRedsOneToEightBlueOne(w);
    const QString folder = s.folder.path() + "lists";
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString path = folder + "/mine.txt";
    writeFileBytes(path, "old\r\n");
    QByteArray expected;
    for (const Bet& b : w.castItems().toVector())
        expected += CastLine(b).toLatin1() + "\r\n";
    const FolderSyncWatch watch(path);
    bool syncedBeforeTheBox = false;
    s.dlg->onShown = [&](const ShownMessage& m) {
        if (m.text == QStringLiteral("投注列表保存成功!"))
            syncedBeforeTheBox = watch.synced(folder, expected);
    };
    s.dlg->fileAnswers.push_back({true, path, 1});
    s.dlg->messageAnswers.push_back(BtnYes);   // overwrite
    click(namedControl<QPushButton>(&w, "Btn_listSave"));
    w.bets().listCommands()->waitForSave();
    ASSERT_FALSE(s.dlg->shown.empty());
    EXPECT_EQ(s.dlg->shown.back().text, QStringLiteral("投注列表保存成功!"));
    EXPECT_TRUE(syncedBeforeTheBox);
    s.dlg->onShown = nullptr;
    EXPECT_TRUE(w.close());
}

// 对奖 › 开始: a first or second prize puts "高等奖的奖金请到中彩网查询！" on a line of its own under
// 祝您好运！ or the fixed prizes' total, and the window shows both lines; a bet that names a red
// twice counts it once (five reds and the blue: a third prize, not a first).
TEST(BetListFiles, ThePrizeCheckPutsTheHighPrizeNoteOnALineOfItsOwn)
{
    struct Case {
        const char* what;
        QStringList bets;   // the last draw is 08 09 10 11 12 13 + 01
        const char* counts; // 一等奖 … 六等奖
        QStringList lines;
    };
    const Case cases[] = {
        {"a first prize", {"08 09 10 11 12 13 01"}, "1 0 0 0 0 0",
         {QStringLiteral("祝您好运！"), QStringLiteral("高等奖的奖金请到中彩网查询！")}},
        {"first, second, third and sixth prizes",
         {"08 09 10 11 12 13 01", "08 09 10 11 12 13 02", "08 09 10 11 12 14 01", "01 02 03 04 05 06 01"},
         "1 1 1 0 0 1",
         {QStringLiteral("命中固定奖的总奖金是：3005元"), QStringLiteral("高等奖的奖金请到中彩网查询！")}},
        {"a red named twice", {"08 08 09 10 11 12 01"}, "0 0 1 0 0 0", {QStringLiteral("命中固定奖的总奖金是：3000元")}},
    };
    for (const Case& c : cases) {
        OpenMainWindow s;
        TMainFrm& w = *s.w;
        const QString path = s.folder.path() + "list.txt";
        writeTextLines(path, c.bets);
        readList(s, false, path);
        ASSERT_EQ(w.castItems().size(), size_t(c.bets.size())) << c.what;
        click(namedControl<QPushButton>(&w, "Btn_listChk"));
        auto* check = w.findChild<QDialog*>(QStringLiteral("chkFrm"));
        ASSERT_NE(check, nullptr) << c.what;
        ASSERT_TRUE(check->isVisible()) << c.what;
        EXPECT_EQ(namedControl<QComboBox>(check, "ComboBox1")->currentText(), QStringLiteral("2005002")) << c.what;
        QTest::mouseClick(namedControl<QPushButton>(check, "BitBtn1"), Qt::LeftButton);
        QStringList counts;
        for (int k = 1; k <= 6; ++k)
            counts << namedControl<QLabel>(check, QStringLiteral("LB_%1").arg(k))->text();
        EXPECT_EQ(counts.join(u' '), QString::fromLatin1(c.counts)) << c.what;
        auto* note = namedControl<QLabel>(check, "Label6");
        EXPECT_EQ(note->text().split(u'\n'), c.lines) << c.what;
        // The window makes room for every line of the note.
        const int lineHeight = note->fontMetrics().lineSpacing();
        EXPECT_TRUE(QTest::qWaitFor([&] { return note->height() >= int(c.lines.size()) * lineHeight; }, 2000))
            << c.what << ": " << note->height();
        EXPECT_TRUE(check->rect().contains(QRect(note->mapTo(check, QPoint(0, 0)), note->size()))) << c.what;
        check->close();
        EXPECT_TRUE(w.close()) << c.what;
    }
}

// With more than 100 bets the page buttons show their captions 首页, 上一页, 下一页 and 末页, and
// each turns to its page.
TEST(BetListFiles, ThePageButtonsShowTheirCaptionsAndTurnThePages)
{
    OpenMainWindow s;
    TMainFrm& w = *s.w;
    castRedsOneToBlueOne(w, 10);
    ASSERT_EQ(w.castItems().size(), 210u);
    auto* page = namedControl<QLabel>(&w, "StatusBar2");
    const struct {
        const char* name;
        const char* caption;
        const char* page;   // after a click
    } buttons[] = {
        {"SBT_end", "末页", "共210注，第3页/共3页"},
        {"SBT_Pre", "上一页", "共210注，第2页/共3页"},
        {"SBT_Home", "首页", "共210注，第1页/共3页"},
        {"SBT_Next", "下一页", "共210注，第2页/共3页"},
    };
    for (const auto& b : buttons) {
        auto* button = namedControl<QToolButton>(&w, QString::fromLatin1(b.name));
        ASSERT_NE(button, nullptr) << b.name;
        EXPECT_EQ(button->text(), QString::fromUtf8(b.caption)) << b.name;
        EXPECT_EQ(button->arrowType(), Qt::NoArrow) << b.name;   // the caption, not a glyph
        click(button);
        EXPECT_EQ(page->text(), QString::fromUtf8(b.page)) << b.name;
    }
    EXPECT_TRUE(w.close());
}

// The design manager, opened by 矩阵公式: choosing a key with the arrow keys fills the boxes, the
// memo and its line count as a click does, and 行数 counts the memo's lines as a string list does.
TEST(BetListFiles, TheDesignManagerFollowsTheKeyboardAndCountsItsLines)
{
    OpenMainWindow s;
    TMainFrm& w = *s.w;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "make-designs");
        db.setDatabaseName(s.folder.path() + "DB/master.mdb");
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec(QStringLiteral("CREATE TABLE master (选择 INTEGER, 选中 INTEGER, 保中 INTEGER, 矩阵 TEXT)")));
        ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO master VALUES (7, 4, 4, '1 2 3 4 5 6\r\n1 2 3 4 5 7\r\n')")));
        ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO master VALUES (8, 4, 4, '1 2 3 4 5 8\r\n')")));
        db.close();
    }
    QSqlDatabase::removeDatabase("make-designs");
    click(namedControl<QPushButton>(&w, "Btn_Master"));
    auto* manager = w.findChild<QDialog*>(QStringLiteral("MasterManFrm"));
    ASSERT_NE(manager, nullptr);
    auto* list = namedControl<QListWidget>(manager, "LST_Master");
    auto* reds = namedControl<QComboBox>(manager, "CB_xuanze");
    auto* memo = namedControl<QPlainTextEdit>(manager, "MEMO_Master");
    auto* lines = namedControl<QLabel>(manager, "Stat_1");
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(reds->currentText(), QStringLiteral("7"));
    EXPECT_EQ(lines->text(), QStringLiteral("行数：2"));   // two designs, the text ending in a line break
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(reds->currentText(), QStringLiteral("8"));
    EXPECT_EQ(memo->toPlainText().trimmed(), QStringLiteral("1 2 3 4 5 8"));
    EXPECT_EQ(lines->text(), QStringLiteral("行数：1"));
    memo->clear();
    EXPECT_EQ(lines->text(), QStringLiteral("行数：0"));
    manager->close();
    EXPECT_TRUE(w.close());
}

namespace {

// DB/master.mdb in the program folder with one design for 7 reds (选中 4, 保中 4).
void storeDesignForSevenReds(const QString& appDir, const QString& design)
{
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "store-design");
        db.setDatabaseName(appDir + "DB/master.mdb");
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec(QStringLiteral("CREATE TABLE master (选择 INTEGER, 选中 INTEGER, 保中 INTEGER, 矩阵 TEXT)")));
        ASSERT_TRUE(q.prepare(QStringLiteral("INSERT INTO master VALUES (7, 4, 4, ?)")));
        q.addBindValue(design);
        ASSERT_TRUE(q.exec());
        db.close();
    }
    QSqlDatabase::removeDatabase("store-design");
}

} // namespace

// 提交 in the design manager refuses a line that is not six distinct positions among the key's
// reds, naming it by its number in the memo, and stores nothing; a text of design lines (and
// blank lines) is stored.
TEST(BetListFiles, TheDesignManagerRefusesALineThatIsNotSixDistinctPositions)
{
    const struct {
        const char* line;
        const char* why;
    } bad[] = {
        {"1 2 3 4 5 8", "a position past the 7 reds"}, {"1 2 3 4 5 5", "a position twice"},
        {"1 2 3 4 5", "five positions"},               {"1 2 3 4 5 6 7", "seven positions"},
        {"1 2 3 4 5 x", "no number"},                  {"0 1 2 3 4 5", "position 0"},
    };
    OpenMainWindow s;
    TMainFrm& w = *s.w;
    const QString stored = QStringLiteral("1 2 3 4 5 6\r\n");
    storeDesignForSevenReds(s.folder.path(), stored);
    click(namedControl<QPushButton>(&w, "Btn_Master"));
    auto* manager = w.findChild<QDialog*>(QStringLiteral("MasterManFrm"));
    ASSERT_NE(manager, nullptr);
    auto* memo = namedControl<QPlainTextEdit>(manager, "MEMO_Master");
    auto* commit = namedControl<QPushButton>(manager, "Btn_Commit");
    ASSERT_EQ(namedControl<QComboBox>(manager, "CB_xuanze")->currentText(), QStringLiteral("7"));
    auto typeDesign = [&](const QStringList& lines) {
        memo->setFocus();
        QTest::keyClick(memo, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(memo, Qt::Key_Delete);
        for (qsizetype i = 0; i < lines.size(); ++i) {
            if (i > 0)
                QTest::keyClick(memo, Qt::Key_Return);
            QTest::keyClicks(memo, lines[i]);
        }
    };
    auto storedText = [&] {
        MasterDb db(s.folder.path() + "DB/master.mdb");
        QString text;
        EXPECT_TRUE(db.design(DesignKey{7, 4, 4}, text));
        return text;
    };
    for (const auto& b : bad) {
        SCOPED_TRACE(b.why);
        s.dlg->shown.clear();
        typeDesign({QStringLiteral("1 2 3 4 5 6"), QString(), QString::fromLatin1(b.line), QStringLiteral("2 3 4 5 6 7")});
        click(commit);
        ASSERT_EQ(s.dlg->shown.size(), 1u);
        EXPECT_EQ(s.dlg->shown[0].text, QStringLiteral("第3行不是1～7之间六个互不相同的位置：“") + QString::fromLatin1(b.line) +
                                            QStringLiteral("”\r\n\r\n矩阵公式未提交。"));
        EXPECT_EQ(s.dlg->shown[0].caption, QStringLiteral("提示"));
        EXPECT_EQ(s.dlg->shown[0].icon, MsgIcon::Warning);
        EXPECT_EQ(storedText(), stored);
    }
    s.dlg->shown.clear();
    typeDesign({QStringLiteral("1 2 3 4 5 6"), QString(), QStringLiteral("7 6 5 4 3 2")});
    click(commit);
    ASSERT_EQ(s.dlg->shown.size(), 1u);
    EXPECT_EQ(s.dlg->shown[0].text, QStringLiteral("提交完成"));
    EXPECT_EQ(storedText(), QStringLiteral("1 2 3 4 5 6\r\n\r\n7 6 5 4 3 2"));
    manager->close();
    EXPECT_TRUE(w.close());
}

// 矩阵缩水 over a stored design of 7 lines, 5 of them no design line (stored before they were
// refused, or by another program): the 2 good lines make the bets and the status says how many
// lines were skipped; a design without such lines has the status as before.
TEST(BetListFiles, ACoveringDesignCastSaysHowManyLinesItSkipped)
{
    const struct {
        const char* design;
        size_t bets;
        const char* status;
    } cases[] = {
        {"1 2 3 4 5 6\r\n1 2 3 4 5 8\r\n1 2 3 4 5 5\r\n\r\n1 2 3 4 5\r\n2 3 4 5 6 7\r\n1 2 3 4 5 6 7\r\nx 2 3 4 5 6\r\n", 2,
         "使用公式：(选择=7) (选中=4) (保中=4) 成功生成投注列表，注数：2（跳过5行无效的公式行）"},
        {"1 2 3 4 5 6\r\n\r\n2 3 4 5 6 7\r\n", 2, "使用公式：(选择=7) (选中=4) (保中=4) 成功生成投注列表，注数：2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        OpenMainWindow s;
        TMainFrm& w = *s.w;
        storeDesignForSevenReds(s.folder.path(), QString::fromUtf8(c.design));
        auto* group = w.findChild<QButtonGroup*>("RG_CastType");
        ASSERT_NE(group, nullptr);
        QAbstractButton* design = group->button(4);   // 矩阵缩水
        reveal(design);
        QTest::mouseClick(design, Qt::LeftButton, {}, QPoint(6, design->height() / 2));
        ASSERT_TRUE(design->isChecked());
        // The picker, once it is up: its first key clicked, then closed.
        bool picked = false;
        QTimer pick;
        QObject::connect(&pick, &QTimer::timeout, [&] {
            auto* picker = w.findChild<QDialog*>(QStringLiteral("masterFrm"));
            if (!picker || !picker->isVisible())
                return;
            pick.stop();
            auto* keys = namedControl<QListWidget>(picker, "LST_Master");
            QTest::mouseClick(keys->viewport(), Qt::LeftButton, {}, keys->visualItemRect(keys->item(0)).center());
            picked = true;
            picker->close();
        });
        pick.start(10);
        castRedsOneToBlueOne(w, 7);
        EXPECT_TRUE(picked);
        EXPECT_EQ(w.castItems().size(), c.bets);
        EXPECT_EQ(w.statusText(), QString::fromUtf8(c.status));
        EXPECT_TRUE(w.close());
    }
}
