// The covering-design database, its manager window and the shipped designs.
#include "bets/CastGen.h"
#include "bets/MasterDb.h"
#include "bets/MasterFrms.h"
#include "platform/AppError.h"
#include "platform/Dialogs.h"
#include "tests/support/named_control.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QApplication>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>
#include <map>
#include <utility>
#include <vector>

namespace {

// Builds temporary SQLite design databases and runs the design store, the manager window and the
// picker against them, then checks the shipped designs read from a text file. One makeDb creates
// an empty table, and its overload fills that table through MasterDb::commit. shippedDesigns turns
// the text file into a map that goes either straight to the coverage checks or into a database for
// the picker. The stores and windows in a test share only the database file, so a change made
// through one connection has to be read again by the others. The temporary directory must outlive
// them all.
QString makeDb(const QTemporaryDir& dir)
{
    const QString path = dir.filePath("master.mdb");
    {
        // A named connection leaves Qt's default one alone. The handle and the query live in this
        // inner block because Qt needs both gone before the connection is removed; otherwise it
        // warns that the connection is still in use.
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "make-master");
        db.setDatabaseName(path);
        EXPECT_TRUE(db.open());
        QSqlQuery q(db);
        EXPECT_TRUE(q.exec(QStringLiteral("CREATE TABLE master (选择 INTEGER, 选中 INTEGER, 保中 INTEGER, 矩阵 TEXT)")));
        db.close();
    }
    // Frees the name, so that the next call can register it again.
    QSqlDatabase::removeDatabase("make-master");
    return path;
}

// The same file holding the designs given.
QString makeDb(const QTemporaryDir& dir, const std::vector<std::pair<DesignKey, QString>>& designs)
{
    // The table must exist before MasterDb opens the file. Designs go in by commit, which replaces
    // on an equal key, so a key given twice keeps its last text.
    const QString path = makeDb(dir);
    MasterDb db(path);
    for (const auto& [key, text] : designs)
        db.commit(key, text);
    return path;
}

// The shipped designs as key -> text.
std::map<std::tuple<int, int, int>, QString> shippedDesigns()
{
    QFile f(QStringLiteral(TEST_DATA_DIR "/designs.txt"));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    std::map<std::tuple<int, int, int>, QString> out;
    // A header line such as "[12 6 5]" yields the key (12, 6, 5); a design line has no brackets
    // and never matches.
    const QRegularExpression head("^\\[(\\d+) (\\d+) (\\d+)\\]$");
    std::tuple<int, int, int> key{};
    for (const QString& line : QString::fromLatin1(f.readAll()).split('\n')) {
        const auto m = head.match(line.trimmed());
        if (m.hasMatch()) {
            key = {m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt()};
            // Indexing creates the entry at once, so a header with no lines under it still shows
            // up, with an empty text.
            out[key];
        } else if (!line.trimmed().isEmpty()) {
            // Lines join the latest header's text. Trimming drops a possible carriage return, and
            // "\r\n" is put back so that each line ends the same way whatever the file uses.
            out[key] += line.trimmed() + "\r\n";
        }
    }
    return out;
}

} // namespace

TEST(MasterDb, KeysParseAndPrint)
{
    const auto k = ParseDesignKey(QStringLiteral("(选择=12) (选中=6) (保中=5)"));
    ASSERT_TRUE(k);
    EXPECT_EQ(k->choose, 12);
    EXPECT_EQ(k->hit, 6);
    EXPECT_EQ(k->keep, 5);
    EXPECT_EQ(k->text(), QStringLiteral("(选择=12) (选中=6) (保中=5)"));
    EXPECT_FALSE(ParseDesignKey(QStringLiteral("(选择=x) (选中=6) (保中=5)")));
    // Neither the empty middle line nor the final break counts as a design line.
    EXPECT_EQ(DesignLineCount(QStringLiteral("1 2 3 4 5 6\r\n\r\n1 2 3 4 5 7\r\n")), 2);
}

TEST(MasterDb, AddReplaceDeleteOnItsOwnConnection)
{
    QTemporaryDir dir;
    const QString path = makeDb(dir);
    MasterDb a(path), b(path);   // two at once
    const DesignKey key{7, 4, 4};
    a.commit(key, QStringLiteral("1 2 3 4 5 6"));
    a.commit(key, QStringLiteral("1 2 3 4 5 7"));   // replaces
    a.commit(DesignKey{8, 5, 4}, QStringLiteral("1 2 3 4 5 6"));
    // Two keys, not three: the second commit for (7, 4, 4) took the place of the first, and the
    // other connection sees it.
    EXPECT_EQ(b.keys().size(), 2u);
    QString text;
    ASSERT_TRUE(b.design(key, text));
    EXPECT_EQ(text, QStringLiteral("1 2 3 4 5 7"));
    EXPECT_EQ(b.keysFor(8).size(), 1u);
    b.remove(key);
    EXPECT_FALSE(a.design(key, text));
    // a value that looks like SQL is stored as text
    a.commit(DesignKey{9, 4, 4}, QStringLiteral("'); drop table master; --"));
    // The keys left are (8, 5, 4) and (9, 4, 4), so the table survived the quoted text.
    EXPECT_EQ(a.keys().size(), 2u);
    // SQLite by default creates a file that does not exist; the store must throw instead of
    // opening an empty database.
    EXPECT_THROW(MasterDb missing(dir.filePath("missing.mdb")), AppError);
}

TEST(MasterDb, ManagerWindowCommitsReplacesAndDeletes)
{
    QTemporaryDir dir;
    const QString path = makeDb(dir);
    ScriptedDialogsGuard dlg;
    TMasterManFrm w(path, nullptr);
    auto* count = namedControl<QLabel>(&w, "Stat_2");
    auto* chosen = namedControl<QComboBox>(&w, "CB_xuanzhong");
    auto* kept = namedControl<QComboBox>(&w, "CB_baozhong");
    auto* hit = namedControl<QLabel>(&w, "LB_Hit");
    auto* memo = namedControl<QPlainTextEdit>(&w, "MEMO_Master");
    auto* list = namedControl<QListWidget>(&w, "LST_Master");
    EXPECT_EQ(count->text(), QStringLiteral("公式数量：0"));
    // The handler is called by hand after each change of index. It refills the second box, which
    // offers three values for 6 but one for 4.
    chosen->setCurrentIndex(2);   // 6
    w.CB_xuanzhongChange();
    EXPECT_EQ(kept->count(), 3);
    chosen->setCurrentIndex(0);   // 4
    w.CB_xuanzhongChange();
    EXPECT_EQ(kept->count(), 1);
    EXPECT_TRUE(hit->text().endsWith(QStringLiteral("还未添加！")));
    memo->setPlainText(QStringLiteral("1 2 3 4 5 6\n1 2 3 4 5 7"));
    w.Btn_CommitClick();
    EXPECT_EQ(count->text(), QStringLiteral("公式数量：1"));
    memo->setPlainText(QStringLiteral("1 2 3 4 5 6"));
    w.Btn_CommitClick();
    // The same key was committed twice, so the list keeps one row and the hit text counts the one
    // line of the newer design.
    EXPECT_EQ(list->count(), 1);
    EXPECT_EQ(hit->text(), QStringLiteral("7个红球的中4保4矩阵公式　共有1注"));
    list->item(0)->setSelected(true);
    w.Btn_DeleteClick();
    EXPECT_EQ(list->count(), 0);
    EXPECT_EQ(count->text(), QStringLiteral("公式数量：0"));
}

TEST(MasterDb, CoverageCheckCatchesAMissingLine)
{
    // (7,4,4): every 4-subset of 1..7 lies in a line; five lines leaving out 1..5 do it.
    const QString good = "2 3 4 5 6 7\r\n1 3 4 5 6 7\r\n1 2 4 5 6 7\r\n1 2 3 5 6 7\r\n1 2 3 4 6 7\r\n";
    // A 4-subset of 1..7 leaves out three numbers. At most two of those are 6 and 7, so one is in
    // 1..5, and the line lacking that number holds the whole subset.
    EXPECT_TRUE(DesignCovers(DesignKey{7, 4, 4}, good));
    // Sections 0 to 3 keep the first four lines. The set 1 2 3 4 then lies in none of them, since
    // each lacks one of its numbers.
    EXPECT_FALSE(DesignCovers(DesignKey{7, 4, 4}, good.section("\r\n", 0, 3)));
    // A single line with a number outside 1..7 leaves sets such as 1 2 3 6 uncovered.
    EXPECT_FALSE(DesignCovers(DesignKey{7, 4, 4}, "1 2 3 4 5 8"));
}

TEST(MasterDb, EveryShippedDesignCoversItsKey)
{
    const auto designs = shippedDesigns();
    // Without this an empty map would let the loop pass with nothing checked.
    ASSERT_FALSE(designs.empty());
    for (const auto& [key, text] : designs) {
        const auto [r, m, t] = key;
        EXPECT_TRUE(DesignCovers(DesignKey{r, m, t}, text)) << r << " " << m << " " << t;
        EXPECT_FALSE(FirstBadDesignLine(text, r)) << r << " " << m << " " << t;   // 提交 takes it again
    }
}

TEST(MasterDb, EveryKeyIsShipped)
{
    const auto designs = shippedDesigns();
    // Finds keys that are absent, which the coverage test cannot notice. Each count of reds needs
    // five pairs: (4,4), (5,4), (5,5), (6,4) and (6,5), so 27 counts make 135 keys.
    for (int r = 7; r <= 33; ++r)
        for (int m = 4; m <= 6; ++m)
            for (int t = 4; t <= std::min(m, 5); ++t)
                EXPECT_TRUE(designs.count({r, m, t})) << r << " " << m << " " << t;
}

TEST(MasterDb, PickerReturnsTheChosenShippedDesignFor12Reds)
{
    QTemporaryDir dir;
    const QString path = makeDb(dir);
    const auto designs = shippedDesigns();
    {
        // The block closes this connection before the picker opens the file.
        MasterDb db(path);
        for (int m = 4; m <= 6; ++m)
            for (int t = 4; t <= std::min(m, 5); ++t)
                db.commit(DesignKey{12, m, t}, designs.at({12, m, t}));
    }
    bool seen = false;
    // PickDesign does not return until its window closes, so the choice is queued beforehand and
    // runs in the window's event loop. The flag proves that the picker really appeared.
    QTimer::singleShot(50, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* picker = qobject_cast<TmasterFrm*>(w); picker && picker->isVisible()) {
                seen = true;
                auto* keys = namedControl<QListWidget>(picker, "LST_Master");
                EXPECT_EQ(keys->count(), 5);
                // Row 4 is the last of the five keys, (12, 6, 5). Closing the window with a row
                // chosen counts as accepting it.
                keys->setCurrentRow(4);
                picker->close();
            }
    });
    QString key;
    QStringList lines;
    ASSERT_TRUE(PickDesign(path, 12, nullptr, key, lines));
    EXPECT_TRUE(seen);
    EXPECT_EQ(key, QStringLiteral("(选择=12) (选中=6) (保中=5)"));
    EXPECT_EQ(DesignLineCount(lines.join("\n")), DesignLineCount(designs.at({12, 6, 5})));
    // With no design for 13 reds the call returns false without waiting; no timer is set here to
    // close a window.
    EXPECT_FALSE(PickDesign(path, 13, nullptr, key, lines));
}

// 行数 counts the memo's lines as a string list does: none for an empty memo, as many as designs
// when the text ends in a line break (as stored designs do), an empty line in the middle counts.
TEST(MasterDb, ManagerCountsTheMemosLinesAsAStringListDoes)
{
    QTemporaryDir dir;
    const QString path = makeDb(dir, {{DesignKey{7, 4, 4}, QStringLiteral("1 2 3 4 5 6\r\n1 2 3 4 5 7\r\n")}});
    ScriptedDialogsGuard dlg;
    TMasterManFrm w(path, nullptr);
    w.show();
    auto* lines = namedControl<QLabel>(&w, "Stat_1");
    auto* memo = namedControl<QPlainTextEdit>(&w, "MEMO_Master");
    EXPECT_EQ(lines->text(), QStringLiteral("行数：2"));   // the stored design, shown at opening
    memo->clear();
    EXPECT_EQ(lines->text(), QStringLiteral("行数：0"));
    memo->setFocus();
    // The entries are typed one after another into the same memo. The first break only ends line
    // one, the second leaves an empty line two, and the last text makes line three.
    const struct {
        const char* typed;
        const char* count;
    } typing[] = {{"1 2 3 4 5 6", "行数：1"}, {"\n", "行数：1"}, {"\n", "行数：2"}, {"1 2 3 4 5 8", "行数：3"}};
    for (const auto& t : typing) {
        // A break is sent as the Return key, as a user would enter it.
        if (QByteArray(t.typed) == "\n")
            QTest::keyClick(memo, Qt::Key_Return);
        else
            QTest::keyClicks(memo, QString::fromLatin1(t.typed));
        EXPECT_EQ(lines->text(), QString::fromUtf8(t.count)) << memo->toPlainText().toStdString();
    }
}

// Choosing a key in the list with the keyboard does what a click does: the boxes, the hit text and
// the memo show the key, so 删除选中 deletes the key shown. Keys chosen together, by Shift with the
// arrows or by Ctrl with the mouse, stay chosen, and 删除选中 deletes each of them.
TEST(MasterDb, ManagerListFollowsTheKeyboardAsItFollowsClicks)
{
    QTemporaryDir dir;
    const QString path = makeDb(dir, {{DesignKey{7, 4, 4}, QStringLiteral("1 2 3 4 5 6\r\n")},
                                      {DesignKey{8, 4, 4}, QStringLiteral("1 2 3 4 5 8\r\n")},
                                      {DesignKey{9, 4, 4}, QStringLiteral("1 2 3 4 5 9\r\n")},
                                      {DesignKey{10, 4, 4}, QStringLiteral("1 2 3 4 5 10\r\n")}});
    ScriptedDialogsGuard dlg;
    TMasterManFrm w(path, nullptr);
    w.show();
    auto* list = namedControl<QListWidget>(&w, "LST_Master");
    auto* reds = namedControl<QComboBox>(&w, "CB_xuanze");
    auto* memo = namedControl<QPlainTextEdit>(&w, "MEMO_Master");
    auto* hit = namedControl<QLabel>(&w, "LB_Hit");
    // Reads the rows in order, so the comparisons also fix the sorting: 10 comes after 9, by
    // number and not as text.
    auto keys = [&] {
        QStringList k;
        for (int i = 0; i < list->count(); ++i)
            k << list->item(i)->text();
        return k;
    };
    ASSERT_EQ(list->count(), 4);
    EXPECT_EQ(reds->currentText(), "7");
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(reds->currentText(), "9");
    // The memo gives back "\n" where the stored text has "\r\n".
    EXPECT_EQ(memo->toPlainText(), QStringLiteral("1 2 3 4 5 9\n"));
    EXPECT_EQ(hit->text(), QStringLiteral("9个红球的中4保4矩阵公式　共有1注"));
    QTest::keyClick(list, Qt::Key_Up);
    EXPECT_EQ(reds->currentText(), "8");
    // The selection must have moved along with the Up key; had it stayed behind, 9 would be
    // deleted instead of 8.
    QTest::mouseClick(namedControl<QPushButton>(&w, "Btn_Delete"), Qt::LeftButton);
    EXPECT_EQ(keys(), QStringList({"(选择=7) (选中=4) (保中=4)", "(选择=9) (选中=4) (保中=4)", "(选择=10) (选中=4) (保中=4)"}));
    // The first key is chosen again; Shift+Down adds the second to it.
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Down, Qt::ShiftModifier);
    // The boxes show the row the keyboard reached last, while both 7 and 9 stay selected for the
    // deletion.
    EXPECT_EQ(reds->currentText(), "9");
    EXPECT_EQ(list->selectedItems().size(), 2);
    QTest::mouseClick(namedControl<QPushButton>(&w, "Btn_Delete"), Qt::LeftButton);
    EXPECT_EQ(keys(), QStringList({"(选择=10) (选中=4) (保中=4)"}));
    {
        MasterDb db(path);
        db.commit(DesignKey{7, 4, 4}, QStringLiteral("1 2 3 4 5 6\r\n"));
        db.commit(DesignKey{8, 4, 4}, QStringLiteral("1 2 3 4 5 8\r\n"));
    }
    // The two keys were added through another connection, so the window has to read the list
    // again. The rows are then 7, 8 and 10, with the first one chosen.
    w.ListMasters();
    ASSERT_EQ(list->count(), 3);
    // Items are drawn on the viewport and visualItemRect uses its coordinates, so the click goes
    // there. Ctrl adds row 10 to the chosen 7 and passes over 8, the one key left after the
    // deletion.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier, list->visualItemRect(list->item(2)).center());
    EXPECT_EQ(reds->currentText(), "10");
    EXPECT_EQ(list->selectedItems().size(), 2);
    QTest::mouseClick(namedControl<QPushButton>(&w, "Btn_Delete"), Qt::LeftButton);
    EXPECT_EQ(keys(), QStringList({"(选择=8) (选中=4) (保中=4)"}));
}
