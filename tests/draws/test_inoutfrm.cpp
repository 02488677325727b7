// The draw file window: loading a file, the all-or-nothing import, the export and its file name,
// and the round trip of the whole shipped history.
#include "draws/DrawFiles.h"
#include "draws/InOutFrm.h"
#include "draws_host_fixture.h"
#include "tests/support/draw_tables.h"
#include "tests/support/named_control.h"

#include "platform/Dialogs.h"
#include "platform/TextFile.h"

#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <optional>
#include "tests/support/file_bytes.h"

namespace {

// Each row is the issue, six reds and the blue. The tests fill the database with these two draws
// and compare against them again to show that nothing was stored.
const std::vector<BallRow> kTwo = {{2026117, 4, 11, 14, 22, 26, 27, 4}, {2026118, 5, 21, 22, 23, 28, 31, 14}};

} // namespace

TEST(InOutFrm, ModesSetHintsAndButtons)
{
    ScriptedDialogsGuard dlg;
    FakeDrawsHost host(kTwo);
    TInOutFrm* in = OpenDrawImportWindow(host);
    EXPECT_TRUE(namedControl<QPushButton>(in, "Btn_SelectFile")->isEnabled());
    // Import stays disabled until a file has been loaded into the editor.
    EXPECT_FALSE(namedControl<QPushButton>(in, "Btn_Inport")->isEnabled());
    EXPECT_FALSE(namedControl<QPushButton>(in, "Btn_Export")->isEnabled());
    EXPECT_TRUE(namedControl<QPlainTextEdit>(in, "Memo1")->toPlainText().isEmpty());
    EXPECT_EQ(namedControl<QLabel>(in, "LB_Hint")->text(), "提示：\n先选择一个文件，装入到左侧编辑区，再执行导入操作!");
    TInOutFrm* out = OpenDrawExportWindow(host);
    EXPECT_FALSE(namedControl<QPushButton>(out, "Btn_SelectFile")->isEnabled());
    EXPECT_TRUE(namedControl<QPushButton>(out, "Btn_Export")->isEnabled());
    // The export window has the stored draws in its editor as soon as it opens, one per line, with
    // every ball padded to two digits.
    EXPECT_EQ(out->memoLines(), QStringList({"2026117:04-11-14-22-26-27-04", "2026118:05-21-22-23-28-31-14"}));
}

TEST(InOutFrm, ImportsAFileEndingInCrLfAndReloads)
{
    ScriptedDialogsGuard dlg;
    FakeDrawsHost host(kTwo);
    const QString file = host.appDir() + "new.txt";
    // a stored draw replaced, a new one with its reds in line order, the file ending in CR LF
    PutBytes(file, "2026118:05-21-22-23-28-31-15\r\n2026119 33 01 17 05 09 02 16\r\n");
    TInOutFrm* w = OpenDrawImportWindow(host);
    // The answer must be queued before the click, because the file dialog is asked for inside the
    // handler.
    dlg->fileAnswers.push_back({true, file, 1});
    w->Btn_SelectFileClick();
    EXPECT_TRUE(namedControl<QPushButton>(w, "Btn_Inport")->isEnabled());
    // The closing CR LF must not produce a third, empty line: an empty line counts as a badly
    // formatted record and would stop the whole import.
    EXPECT_EQ(w->memoLines().size(), 2);
    w->Btn_InportClick();
    EXPECT_TRUE(dlg->shown.empty());
    EXPECT_EQ(namedControl<QLabel>(w, "StatusBar1")->text(), "导入完成!");
    EXPECT_EQ(host.reloads, 1);
    // Issue 2026118 is replaced, its blue going from 14 to 15. The reds of 2026119 stay in the
    // order of the line, with 33 first; the import does not sort them as the entry window does.
    EXPECT_EQ(host.stored(), (std::vector<BallRow>{{2026117, 4, 11, 14, 22, 26, 27, 4},
                                                   {2026118, 5, 21, 22, 23, 28, 31, 15},
                                                   {2026119, 33, 1, 17, 5, 9, 2, 16}}));
    EXPECT_EQ(host.issues().last(), "2026119");
}

// While long work reads the draw tables 导入 is disabled, whether the file was loaded before the
// work began or during it; it takes input again, and stores, once the work has ended.
TEST(InOutFrm, ImportWaitsForLongWorkDisabled)
{
    for (const bool loadedFirst : {true, false}) {
        ScriptedDialogsGuard dlg;
        FakeDrawsHost host(kTwo);
        const QString file = host.appDir() + "new.txt";
        PutBytes(file, "2026119:03-08-15-21-27-33-09\r\n");
        TInOutFrm* w = OpenDrawImportWindow(host);
        auto* importButton = namedControl<QPushButton>(w, "Btn_Inport");
        dlg->fileAnswers.push_back({true, file, 1});
        if (loadedFirst)
            w->Btn_SelectFileClick();
        // The optional lets the test end the work at a chosen point with reset(), while the guard
        // would otherwise last until the end of the scope.
        std::optional<BusyGuard> work(std::in_place, host.busy, BusyGuard::NoCursor);
        EXPECT_FALSE(importButton->isEnabled()) << loadedFirst;
        // Loading a file normally enables the button; during the work it must not.
        if (!loadedFirst)
            w->Btn_SelectFileClick();
        EXPECT_FALSE(importButton->isEnabled()) << loadedFirst;
        // Calling the handler directly goes round the disabled button, so this shows that the
        // handler checks for the work itself.
        w->Btn_InportClick();   // refused all the same
        EXPECT_EQ(host.stored(), kTwo);
        work.reset();
        EXPECT_TRUE(importButton->isEnabled()) << loadedFirst;
        // A real click, unlike a direct call, has an effect only if the button is enabled. The
        // empty dialog list afterwards also shows that the earlier refusal was silent.
        QTest::mouseClick(importButton, Qt::LeftButton);
        EXPECT_EQ(host.stored().size(), 3u) << loadedFirst;
        EXPECT_TRUE(dlg->shown.empty());
    }
}

TEST(InOutFrm, ABadLineStoresNothingAndDoesNotReload)
{
    struct Case {
        const char* text;
        const char* message;
    };
    // Where the bad record is on a later line, the first line is valid, so storing line by line
    // without a prior check would leave 2026119 behind. Covered are a one-digit ball, an empty
    // line, blue 17, red 27 twice and red 00, which counts as not assigned.
    const Case cases[] = {
        {"2026119:03-08-15-21-27-33-09\n2026120:3-08-15-21-27-33-09",
         "第2行记录的格式不正确!\n正确格式为每行一期开奖数据。\n如第2004088期的开奖数据为2、10、19、22、24、32，蓝球12,"
         "则该行记录的格式为：\n\n2004088:02-10-19-22-24-32-14"},
        {"2026119:03-08-15-21-27-33-09\n\n2026120:03-08-15-21-27-33-09", "第2行记录的格式不正确!"},
        {"2026119:03-08-15-21-27-33-09\n2026120:03-08-15-21-27-33-17", "蓝色球的号码超出范围!"},
        {"2026119:03-08-15-21-27-27-09", "红色球的号码中有重复!"},
        {"2026119:03-08-15-21-27-00-09", "未先给开奖号码赋值!"},
    };
    for (const Case& c : cases) {
        ScriptedDialogsGuard dlg;
        FakeDrawsHost host(kTwo);
        TInOutFrm* w = OpenDrawImportWindow(host);
        // The import reads the editor and not the file, so the text can be placed there directly.
        namedControl<QPlainTextEdit>(w, "Memo1")->setPlainText(QString::fromUtf8(c.text));
        w->Btn_InportClick();
        ASSERT_EQ(dlg->shown.size(), 1u) << c.text;
        // Only the beginning is compared, because the format message goes on with an explanation
        // that the first case spells out.
        EXPECT_TRUE(dlg->shown[0].text.startsWith(QString::fromUtf8(c.message))) << c.text;
        EXPECT_EQ(namedControl<QLabel>(w, "StatusBar1")->text(), "导入过程因错误停止，请检查开奖数据文件!");
        EXPECT_EQ(host.reloads, 0);
        EXPECT_EQ(host.stored(), kTwo) << c.text;
    }
}

// The status line while a draw file is imported: one text per line as it is stored. A bad line
// stores nothing (no line is announced); a statement the database refuses stops the import
// at its line, and everything is rolled back.
TEST(InOutFrm, StatusNamesEachDrawAsItIsStored)
{
    struct Case {
        const char* what;
        QStringList lines;
        const char* refusedIssue;   // a trigger of the database refuses this draw
        QStringList statuses;
        bool stored;
    };
    const QString start = "开始导入开奖数据...";
    const QString stopped = "导入过程因错误停止，请检查开奖数据文件!";
    const Case cases[] = {
        {"two draws",
         {"2026119:03-08-15-21-27-33-09", "2026120:01-02-03-04-05-06-07"},
         nullptr,
         {start, "正在导入第2026119期的开奖数据...", "正在导入第2026120期的开奖数据...", "导入完成!"},
         true},
        {"a bad second line", {"2026119:03-08-15-21-27-33-09", "2026120:3-08-15-21-27-33-09"}, nullptr, {start, stopped}, false},
        {"the database refuses the second draw",
         {"2026119:03-08-15-21-27-33-09", "2026120:01-02-03-04-05-06-07", "2026121:01-02-03-04-05-06-08"},
         "2026120",
         {start, "正在导入第2026119期的开奖数据...", "正在导入第2026120期的开奖数据...", stopped},
         false},
    };
    for (const Case& c : cases) {
        ScriptedDialogsGuard dlg;
        FakeDrawsHost host(kTwo);
        // RAISE(ABORT) makes the insert of this one issue fail after 2026119 has gone in. This
        // reaches the failure that checking the lines beforehand cannot find.
        if (c.refusedIssue)
            host.db.exec(QString("CREATE TRIGGER refuse BEFORE INSERT ON balls WHEN NEW.期号 = %1 BEGIN SELECT RAISE(ABORT, 'no'); END")
                             .arg(c.refusedIssue));
        QStringList statuses;
        EXPECT_EQ(ImportDrawFileLines(host, c.lines, [&](const QString& t) { statuses << t; }), c.stored) << c.what;
        // A draw is announced before its statement runs: the refused 2026120 still appears in the
        // list, while 2026121 after it does not.
        EXPECT_EQ(statuses, c.statuses) << c.what;
        // Two draws are there at the start, so a complete import gives four. After a refusal the
        // count is back to two, which means that 2026119 was rolled back as well.
        EXPECT_EQ(host.stored().size(), c.stored ? 4u : 2u) << c.what;
    }
}

TEST(InOutFrm, EmptyTextImportsNothingAndReloads)
{
    ScriptedDialogsGuard dlg;
    FakeDrawsHost host(kTwo);
    TInOutFrm* w = OpenDrawImportWindow(host);
    // An empty editor counts as no lines at all and not as one empty, badly formatted line, so the
    // import succeeds and still reloads.
    w->Btn_InportClick();
    EXPECT_EQ(namedControl<QLabel>(w, "StatusBar1")->text(), "导入完成!");
    EXPECT_EQ(host.reloads, 1);
}

TEST(InOutFrm, ExportNameGetsTxtUnlessItEndsSo)
{
    struct Case {
        const char* chosen;
        const char* written;
    };
    // The ending is compared without regard to case and must be exactly ".txt": "out.text" becomes
    // "out.text.txt".
    const Case cases[] = {{"out", "out.txt"}, {"out.TXT", "out.TXT"}, {"out.txt", "out.txt"}, {"out.text", "out.text.txt"}};
    for (const Case& c : cases) {
        ScriptedDialogsGuard dlg;
        FakeDrawsHost host(kTwo);
        TInOutFrm* w = OpenDrawExportWindow(host);
        const QString chosen = host.appDir() + c.chosen;
        dlg->fileAnswers.push_back({true, chosen, 1});
        w->Btn_ExportClick();
        EXPECT_EQ(FileBytes(host.appDir() + c.written),
                  QByteArray("2026117:04-11-14-22-26-27-04\r\n2026118:05-21-22-23-28-31-14\r\n"))
            << c.chosen;
        // The status names the path as chosen, without the added extension: for "out" it ends in
        // "out" although "out.txt" was written.
        EXPECT_EQ(namedControl<QLabel>(w, "StatusBar1")->text(), "成功导出至" + chosen);
    }
}

TEST(InOutFrm, WholeShippedHistoryRoundTripsByteIdentical)
{
    ScriptedDialogsGuard dlg;
    // Starts with no draws, so whatever is exported later can only come from the imported file.
    FakeDrawsHost host({});
    const QString shipped = shippedDrawFile();
    TInOutFrm* in = OpenDrawImportWindow(host);
    dlg->fileAnswers.push_back({true, shipped, 1});
    in->Btn_SelectFileClick();
    in->Btn_InportClick();
    ASSERT_TRUE(dlg->shown.empty());
    // Tied to the shipped file: when draws are added to it, this number must change too.
    EXPECT_EQ(host.load.tables.drawCount(), 3515);
    EXPECT_TRUE(host.load.skippedRows.isEmpty());

    // Opened after the import, since its editor shows the draws stored at the time it opens.
    TInOutFrm* out = OpenDrawExportWindow(host);
    dlg->fileAnswers.push_back({true, host.appDir() + "export.txt", 1});
    out->Btn_ExportClick();
    const QByteArray original = FileBytes(shipped);
    // Two empty arrays would compare equal, so an unreadable shipped file has to fail here.
    ASSERT_FALSE(original.isEmpty());
    // Compared inside EXPECT_TRUE so that a mismatch does not print both complete files.
    EXPECT_TRUE(FileBytes(host.appDir() + "export.txt") == original);

    // importing the export again changes nothing
    in->Btn_InportClick();
    // The import window still holds the text loaded at the start, so this second import overwrites
    // every draw with itself.
    EXPECT_EQ(ExportDrawLines(host.db), splitLines(fromGbk(original)));
}
