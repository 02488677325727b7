// Ctrl+C / Ctrl+S of the result grids.
#include "draws/GridExport.h"
#include "platform/Dialogs.h"
#include "platform/TextFile.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include "tests/support/file_bytes.h"

namespace {

// A grid with a title row: 期号 | 投注列表分析|和值分析|和 | (hidden) | 蓝<&>
void fillTitled(GridModel& g)
{
    // Three rows, of which row 0 is the title row; the data loop below writes to r + 1, so the
    // cells land in rows 1 and 2.
    g.setSize(3, 4);
    g.setTitleRow(true);
    g.setFixedRows(1);
    g.setColumnTitle(0, QStringLiteral("期号"));
    // The default header writes only the part after the last bar, here 和. WholeCaption writes the
    // full title.
    g.setColumnTitle(1, QStringLiteral("投注列表分析|和值分析|和"));
    g.setColumnTitle(2, QStringLiteral("投注列表分析|和值分析|均"));
    g.setColumnTitle(3, QStringLiteral("蓝<&>"));
    // The hidden column still holds "x" and "y", so either text turning up in a copy or export
    // means the visibility was ignored.
    g.setColumnVisible(2, false);
    // "<b>" needs escaping in HTML but not in text, and the empty cell shows that its tab or its
    // <TD> pair is still written.
    const char* cells[2][4] = {{"2003001", "90", "x", "<b>"}, {"2003002", "", "y", "11"}};
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 4; ++c)
            g.setCell(r + 1, c, QString::fromUtf8(cells[r][c]));
}

struct ExportFixture : ::testing::Test {
    QTemporaryDir dir;
    GridModel grid;
    ScriptedDialogsGuard dlg;
    QStringList statuses;
    ExportSettings settings;
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        fillTitled(grid);
        settings.pageTitle = QStringLiteral("号码分析表格");
        // The texts are kept in order, so a test can compare the whole sequence and not just the
        // last one. The callback captures this, so settings must not outlive the fixture.
        settings.status = [this](const QString& s) { statuses << s; };
        settings.pump = [] {};
    }
    // Queues an accepted answer for the next file dialog, so it must run before ExportGrid. Filter
    // 1 leads to tab-separated text and filter 2 to the HTML table under an .XLS name.
    void choose(const QString& name, int filterIndex)
    {
        FileDialogResult r;
        r.accepted = true;
        r.path = dir.filePath(name);
        r.filterIndex = filterIndex;
        dlg->fileAnswers.push_back(r);
    }
};

} // namespace

TEST(GridExportText, CopySkipsHiddenColumnsAndEndsWithoutLineBreak)
{
    GridModel g;
    fillTitled(g);
    g.setSelection(QRect(QPoint(1, 1), QPoint(3, 2)));   // two rows, three columns, middle hidden
    // QPoint is (column, row), so the selection covers columns 1 to 3 of rows 1 and 2. Row 2 has
    // an empty first cell and therefore begins with the tab: "" + tab + "11".
    EXPECT_EQ(GridCopyText(g), QStringLiteral("90\t<b>\r\n\t11"));
    g.setColumnVisible(1, false);
    g.setColumnVisible(3, false);
    EXPECT_EQ(GridCopyText(g), QStringLiteral("\r\n"));   // rows without a visible cell still break
    // A null rectangle means no selection, which gives an empty text and not even a line break.
    g.setSelection(QRect());
    EXPECT_EQ(GridCopyText(g), QString());
}

TEST(GridExportText, FileNamesGetTheirExtension)
{
    // An extension is added unless the name already ends in the one for the chosen format, in
    // upper or lower case. A foreign one stays part of the name: "data.xls" saved as text becomes
    // "data.xls.txt".
    struct Case {
        const char* chosen;
        bool excel;
        const char* written;
    } cases[] = {
        {"result", false, "result.txt"}, {"RESULT.TXT", false, "RESULT.TXT"}, {"data.xls", false, "data.xls.txt"},
        {"data", true, "data.XLS"},      {"Data.Xls", true, "Data.Xls"},      {"a.txt", true, "a.txt.XLS"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ExportFileName(QString::fromUtf8(c.chosen), c.excel), QString::fromUtf8(c.written)) << c.chosen;
}

TEST(GridExportText, HeaderModesAndProgressNumbers)
{
    GridModel g;
    fillTitled(g);
    ExportSettings s;
    std::vector<std::pair<int, int>> progress;
    const QStringList lines = GridExportText(g, s, [&](int i, int n) { progress.emplace_back(i, n); });
    // Unlike the copied text, each exported line ends with a tab after its last cell.
    EXPECT_EQ(lines, (QStringList{QStringLiteral("期号\t和\t蓝<&>\t"), QStringLiteral("2003001\t90\t<b>\t"),
                                  QStringLiteral("2003002\t\t11\t")}));
    // The title row is not counted: three rows give the pairs 1 of 2 and 2 of 2.
    EXPECT_EQ(progress, (std::vector<std::pair<int, int>>{{1, 2}, {2, 2}}));

    s.header = ExportHeader::WholeCaption;
    // The blanks around the title tell the two formats apart: the text export keeps them, the HTML
    // export trims them.
    g.setColumnTitle(0, QStringLiteral(" 期号 "));
    EXPECT_EQ(GridExportText(g, s).first(), QStringLiteral(" 期号 \t投注列表分析|和值分析|和\t蓝<&>\t"));
    // Entries 0 to 3 are the HTML, HEAD, BODY and TABLE lines, so the first table row is entry 4.
    EXPECT_TRUE(GridExportHtml(g, s)[4].startsWith(
        QStringLiteral("<TR height=\"18\" align=\"Center\" valign=\"middle\" bgcolor=\"White\"><TH>期号</TH>")));

    // No title row: every row from 0; the probability table counts from 0 out of RowCount - 1.
    s.header = ExportHeader::None;
    s.progressFirst = 0;
    s.progressTotalDelta = -1;
    progress.clear();
    EXPECT_EQ(GridExportText(g, s, [&](int i, int n) { progress.emplace_back(i, n); }).size(), 3);
    EXPECT_EQ(progress, (std::vector<std::pair<int, int>>{{0, 2}, {1, 2}, {2, 2}}));
    // ... and its HTML table has no header line: the first table row is row 0.
    const QStringList html = GridExportHtml(g, s);
    // Four opening lines, three rows and three closing lines.
    ASSERT_EQ(html.size(), 10);
    // Row 0 has no cell texts, because the titles were set with setColumnTitle and not setCell.
    // Written as data it gives three empty cells, one for each visible column.
    EXPECT_EQ(html[4], QStringLiteral("<TR height=\"18\" align=\"Right\" valign=\"middle\" bgcolor=\"White\"><TD></TD><TD></TD><TD></TD></TR>"));
    EXPECT_TRUE(html[5].contains(QStringLiteral("<TD>2003001</TD>")));
}

TEST_F(ExportFixture, SavesTabSeparatedText)
{
    choose(QStringLiteral("result"), 1);
    ExportGrid(grid, Qt::Key_S, Qt::ControlModifier, settings);
    const QString path = dir.filePath(QStringLiteral("result.txt"));
    // The file is GBK, and the last line is also closed by CR LF.
    EXPECT_EQ(FileBytes(path), toGbk(QStringLiteral("期号\t和\t蓝<&>\t\r\n2003001\t90\t<b>\t\r\n2003002\t\t11\t\r\n")));
    ASSERT_EQ(dlg->shown.size(), 1u);
    EXPECT_EQ(dlg->shown[0].text, QStringLiteral("已经成功将分析数据导出到文件中！"));
    EXPECT_EQ(dlg->shown[0].caption, QStringLiteral("提示"));
    // The success message must come up after the busy cursor is gone, and the next check makes
    // sure that no override cursor is left behind.
    EXPECT_FALSE(dlg->shown[0].underBusyCursor);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(statuses, (QStringList{QStringLiteral("开始导出数据..."), QStringLiteral("读取数据中...第1行，共2行"),
                                     QStringLiteral("读取数据中...第2行，共2行"), QStringLiteral("写入文件中..."),
                                     QStringLiteral("写入成功!")}));
}

TEST_F(ExportFixture, SavesAnEscapedHtmlTableUnderAnXlsName)
{
    choose(QStringLiteral("data"), 2);
    ExportGrid(grid, Qt::Key_S, Qt::ControlModifier, settings);
    const QByteArray html = FileBytes(dir.filePath(QStringLiteral("data.XLS")));
    const QString expected = QStringLiteral(
        "<HTML>\r\n<HEAD><TITLE>号码分析表格</TITLE></HEAD>\r\n<BODY bgcolor=\"white\">\r\n"
        "<TABLE align=\"center\" cellpadding=\"2\" cellspacing=\"0\" border=\"1\" bgcolor=\"Black\">\r\n"
        "<TR height=\"18\" align=\"Center\" valign=\"middle\" bgcolor=\"White\"><TH>期号</TH><TH>和</TH><TH>蓝&lt;&amp;&gt;</TH></TR>\r\n"
        "<TR height=\"18\" align=\"Right\" valign=\"middle\" bgcolor=\"White\"><TD>2003001</TD><TD>90</TD><TD>&lt;b&gt;</TD></TR>\r\n"
        "<TR height=\"18\" align=\"Right\" valign=\"middle\" bgcolor=\"White\"><TD>2003002</TD><TD></TD><TD>11</TD></TR>\r\n"
        "</TABLE>\r\n</BODY>\r\n</HTML>\r\n");
    EXPECT_EQ(html, toGbk(expected));
    // The HTML export reports no row numbers, so only the opening and the closing text arrive.
    EXPECT_EQ(statuses, (QStringList{QStringLiteral("初始化...请稍候"), QStringLiteral("写入成功!")}));
}

TEST_F(ExportFixture, DecliningTheOverwriteKeepsTheFile)
{
    const QString path = dir.filePath(QStringLiteral("old.txt"));
    writeText(path, QStringLiteral("keep"));
    choose(QStringLiteral("old.txt"), 1);
    // Answers the overwrite question. It has to be queued beforehand, because ExportGrid asks
    // while it runs.
    dlg->messageAnswers.push_back(BtnCancel);
    ExportGrid(grid, Qt::Key_S, Qt::ControlModifier, settings);
    EXPECT_EQ(FileBytes(path), QByteArray("keep"));
    ASSERT_EQ(dlg->shown.size(), 1u);
    EXPECT_EQ(dlg->shown[0].text, QStringLiteral("文件[") + path + QStringLiteral("]已经存在。\r\n\r\n[确定]—覆盖保存  [取消]—放弃保存)"));
    EXPECT_EQ(dlg->shown[0].icon, MsgIcon::Question);
    // The question comes before the first status text, so a declined export leaves the status line
    // untouched.
    EXPECT_TRUE(statuses.isEmpty());
}

TEST_F(ExportFixture, AFailedWriteShowsTheErrorAndNoSuccess)
{
    FileDialogResult r;
    r.accepted = true;
    // The folder does not exist, so the file cannot be created. The name has no extension, which
    // is why the last check looks for it with ".txt" added.
    r.path = dir.filePath(QStringLiteral("no/such/folder/out"));
    r.filterIndex = 1;
    dlg->fileAnswers.push_back(r);
    ExportGrid(grid, Qt::Key_S, Qt::ControlModifier, settings);
    // One message in all: the error takes the place of the success message and does not precede
    // it.
    ASSERT_EQ(dlg->shown.size(), 1u);
    EXPECT_EQ(dlg->shown[0].caption, QStringLiteral("Corvane"));
    EXPECT_EQ(dlg->shown[0].icon, MsgIcon::Error);
    EXPECT_FALSE(statuses.contains(QStringLiteral("写入成功!")));
    EXPECT_FALSE(QFile::exists(r.path + QStringLiteral(".txt")));
}

// The modifiers must equal Ctrl exactly; a further Shift or Alt makes the key combination a
// different one.
TEST_F(ExportFixture, OnlyCtrlAloneWithCOrSActs)
{
    const struct {
        int key;
        Qt::KeyboardModifiers mods;
    } ignored[] = {{Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier},
                   {Qt::Key_S, Qt::ControlModifier | Qt::AltModifier},
                   {Qt::Key_S, Qt::NoModifier},
                   {Qt::Key_X, Qt::ControlModifier}};
    for (const auto& k : ignored)
        ExportGrid(grid, k.key, k.mods, settings);
    EXPECT_EQ(dlg->fileDialogsShown, 0);

    // Columns 0 and 1 of row 1. Ctrl+C puts them on the clipboard without asking for a file.
    grid.setSelection(QRect(QPoint(0, 1), QPoint(1, 1)));
    ExportGrid(grid, Qt::Key_C, Qt::ControlModifier, settings);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("2003001\t90"));
    EXPECT_EQ(dlg->fileDialogsShown, 0);
}
