// The small bet-list windows driven through a stand-in main window.
#include "fake_bet_list_host.h"
#include "bets/BetFiles.h"
#include "bets/BetListWindows.h"
#include "platform/Dialogs.h"
#include "platform/FileIO.h"
#include "tests/support/changing_files.h"
#include "tests/support/named_control.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using Host = FakeBetListHost;

// A click on a check box's or radio button's mark, as a user clicks it.
void clickBox(QAbstractButton* box)
{
    ASSERT_NE(box, nullptr);
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
}

} // namespace

TEST(BetListWindows, BlueReplacementPreselectsAndAdds)
{
    Host host;
    host.items = CastItems({Bet::make({1, 2, 3, 4, 5, 6}, 1)});
    int shown = 0;
    TBlueReplaceFrm w(host, [&] { ++shown; }, nullptr);
    auto* from = namedControl<QComboBox>(&w, "CB_1");
    EXPECT_EQ(from->currentText(), "01");
    EXPECT_EQ(namedControl<QComboBox>(&w, "CB_2")->currentText(), "02");
    EXPECT_EQ(namedControl<QLabel>(&w, "LB_Rtype1")->text(), QStringLiteral("将所有蓝球「01」替换为「02」(不留原号)"));
    ScriptedDialogsGuard dlg;
    namedControl<QRadioButton>(&w, "RadioButton2")->setChecked(true);
    w.RadioButton2Click();
    EXPECT_FALSE(from->isEnabled());
    w.BitBtn1Click();   // nothing checked
    ASSERT_EQ(dlg->shown.size(), 1u);
    EXPECT_EQ(dlg->shown[0].text, QStringLiteral("未选择要增加的蓝球号码！"));
    auto* blues = namedControl<QListWidget>(&w, "CheckListBox1");
    blues->item(0)->setCheckState(Qt::Checked);
    blues->item(1)->setCheckState(Qt::Checked);
    w.BitBtn1Click();
    ASSERT_EQ(host.items.size(), 2u);
    EXPECT_EQ(CastLine(host.items.at(1)), QStringLiteral("01-02-03-04-05-06+02"));
    EXPECT_EQ(shown, 1);
}

TEST(BetListWindows, RedCountTargetsAndGrids)
{
    Host host;
    ScriptedDialogsGuard dlg;
    {
        TRedBallCountFrm empty(host, nullptr);
        EXPECT_FALSE(namedControl<QRadioButton>(&empty, "RadioButton1")->isEnabled());
        auto* file = namedControl<QLineEdit>(&empty, "Edit1");
        EXPECT_TRUE(file->isEnabled());
        file->setText("/no/such/file");
        empty.BitBtn2Click();
        ASSERT_EQ(dlg->shown.size(), 1u);
        EXPECT_EQ(dlg->shown[0].text, QStringLiteral("统计目标无效，请重新选择！"));
    }
    host.items = CastItems({Bet::make({1, 2, 3, 4, 5, 6}, 7), Bet::make({1, 2, 12, 23, 30, 33}, 7)});
    TRedBallCountFrm w(host, nullptr);
    EXPECT_TRUE(namedControl<QRadioButton>(&w, "RadioButton1")->isChecked());
    w.BitBtn2Click();
    EXPECT_EQ(w.ExtStringGrid1.cell(1, 0), "1");
    EXPECT_EQ(w.ExtStringGrid1.cell(1, 1), "2");
    EXPECT_EQ(w.ExtStringGrid1.cell(11, 6), "33");
    EXPECT_EQ(w.ExtStringGrid2.cell(1, 0), "1");
    EXPECT_EQ(w.ExtStringGrid2.cell(2, 0), "2");
    EXPECT_EQ(host.status, QStringLiteral("统计完成！"));
}

// 红球统计 reads a list file by the rules of every reader of a list: a number too large for an
// integer ends the count naming its line, a pipe is refused before it is read, and a file that
// changes while read (the files of /proc) says so; the counts shown stay as they were.
TEST(BetListWindows, RedCountReadsItsFileByTheListReadersRules)
{
    QTemporaryDir dir;
    Host host;
    host.dir = dir.path() + "/";
    const QString good = dir.filePath("good.txt"), big = dir.filePath("big.txt"), pipePath = dir.filePath("pipe.txt");
    writeFileBytes(good, "01 02 03 04 05 06 07\r\n01-02-12-23-30-33+07\r\n1 2 3\r\n");
    writeFileBytes(big, "01 02 03 04 05 06 07\r\n01 02 03 04 05 06 07 99999999999\r\n");
    Pipe pipe(pipePath, QByteArray("01 02 03 04 05 06 07\r\n"));
    ASSERT_TRUE(pipe.ok());
    ScriptedDialogsGuard dlg;
    TRedBallCountFrm w(host, nullptr);
    ASSERT_TRUE(namedControl<QRadioButton>(&w, "RadioButton2")->isChecked());
    auto* file = namedControl<QLineEdit>(&w, "Edit1");
    auto* count = namedControl<QPushButton>(&w, "BitBtn2");
    file->setText(good);
    count->click();
    EXPECT_TRUE(dlg->shown.empty());
    EXPECT_EQ(w.ExtStringGrid1.cell(1, 1), "2");   // 01 in both lines of six or seven numbers
    EXPECT_EQ(w.ExtStringGrid1.cell(7, 1), "0");   // 07: a line's seventh number is not counted
    const struct {
        QString path;
        QString message;
    } bad[] = {
        {big, QStringLiteral("第2注中的“99999999999”不是有效的整数！")},
        {pipePath, QStringLiteral("无法读取文件：") + pipePath + QStringLiteral("（是管道，不是普通文件）")},
        {QStringLiteral("/proc/self/status"),
         QStringLiteral("无法读取文件：/proc/self/status（文件在读取过程中被改动）")},
    };
    for (const auto& b : bad) {
        dlg->shown.clear();
        file->setText(b.path);
        count->click();
        ASSERT_EQ(dlg->shown.size(), 1u) << b.path.toStdString();
        EXPECT_EQ(dlg->shown[0].text, b.message);
        EXPECT_EQ(w.ExtStringGrid1.cell(1, 1), "2") << b.path.toStdString();
    }
    EXPECT_FALSE(pipe.opened());
}

TEST(BetListWindows, ExportWritesTheChosenLayout)
{
    QTemporaryDir dir;
    Host host;
    host.dir = dir.path() + "/";
    host.items = CastItems({Bet::make({3, 8, 15, 21, 27, 33}, 9)});
    ScriptedDialogsGuard dlg;
    TExportListFrm w(host, {}, nullptr);
    namedControl<QRadioButton>(&w, "RadioB_Export")->setChecked(true);
    namedControl<QComboBox>(&w, "CB_Rmark")->setCurrentIndex(0);
    namedControl<QComboBox>(&w, "CB_bmark")->setCurrentIndex(0);
    dlg->fileAnswers.push_back({true, dir.filePath("out"), 1});
    w.Btn_ExportClick();
    QFile f(dir.filePath("out.txt"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("03,08,15,21,27,33|09\r\n"));
    ASSERT_FALSE(dlg->shown.empty());
    EXPECT_EQ(dlg->shown.back().text, QStringLiteral("已经成功导出投注列表！"));
}

// 按格式导出 tells each step it takes in the main window's status bar, in the order it takes
// them: the formatting, then cutting the reds (reds only), replacing the red separators (other
// than "-"), replacing the separator before the blue (other than "+", not with reds only); the
// status is cleared when the file is written.
TEST(BetListWindows, ExportTellsEachStepItTakes)
{
    struct Case {
        bool redsOnly;
        int red, blue;   // items of CB_Rmark and CB_bmark
        const char* steps;
        const char* file;
    };
    // CB_Rmark: 0 ",逗号", 3 "-"; CB_bmark: 0 "|竖线", 7 "+"
    const Case cases[] = {
        {false, 0, 0, "正在按设置格式化投注列表，请稍候... | 正在替换红球间隔符... | 正在替换红蓝球间隔符... | ",
         "03,08,15,21,27,33|09\r\n"},
        {true, 0, 0, "正在按设置格式化投注列表，请稍候... | 正在截取红球... | 正在替换红球间隔符... | ", "03,08,15,21,27,33\r\n"},
        {false, 3, 7, "正在按设置格式化投注列表，请稍候... | ", "03-08-15-21-27-33+09\r\n"},
        {false, 3, 0, "正在按设置格式化投注列表，请稍候... | 正在替换红蓝球间隔符... | ", "03-08-15-21-27-33|09\r\n"},
        {true, 3, 0, "正在按设置格式化投注列表，请稍候... | 正在截取红球... | ", "03-08-15-21-27-33\r\n"},
    };
    for (const Case& c : cases) {
        QTemporaryDir dir;
        struct Recorder : Host {
            QStringList statuses;
            void setStatus(const QString& t) override { statuses << t; }
        } host;
        host.dir = dir.path() + "/";
        host.items = CastItems({Bet::make({3, 8, 15, 21, 27, 33}, 9)});
        ScriptedDialogsGuard dlg;
        TExportListFrm w(host, {}, nullptr);
        w.show();
        clickBox(w.findChild<QRadioButton*>("RadioB_Export"));
        if (c.redsOnly)
            clickBox(w.findChild<QCheckBox*>("ck_1"));
        w.findChild<QComboBox*>("CB_Rmark")->setCurrentIndex(c.red);
        w.findChild<QComboBox*>("CB_bmark")->setCurrentIndex(c.blue);
        dlg->fileAnswers.push_back({true, dir.filePath("out"), 1});
        QTest::mouseClick(w.findChild<QPushButton*>("Btn_Export"), Qt::LeftButton);
        EXPECT_EQ(host.statuses.join(" | ").toStdString(), c.steps);
        QFile f(dir.filePath("out.txt"));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), QByteArray(c.file));
    }
}

TEST(BetListWindows, PrizeCheckWindowCountsAgainstTheLatestDraw)
{
    DrawTables draws;
    draws.Balls.push_back({2026117, 1, 4, 12, 15, 23, 26, 7});
    draws.Balls.push_back({2026118, 3, 8, 15, 21, 27, 33, 9});
    Host host;
    host.items = CastItems({Bet::make({3, 8, 15, 21, 27, 1}, 9), Bet::make({1, 2, 4, 5, 6, 7}, 9),
                            Bet::make({1, 2, 4, 5, 6, 7}, 9)});
    TchkFrm w(host, draws, nullptr);
    EXPECT_EQ(namedControl<QComboBox>(&w, "ComboBox1")->currentText(), "2026118");
    EXPECT_EQ(namedControl<QLabel>(&w, "LB_Red")->text(), "03 08 15 21 27 33");
    w.BitBtn1Click();
    EXPECT_EQ(namedControl<QLabel>(&w, "LB_3")->text(), "1");
    EXPECT_EQ(namedControl<QLabel>(&w, "LB_6")->text(), "2");
    EXPECT_EQ(namedControl<QLabel>(&w, "Label6")->text(), QStringLiteral("命中固定奖的总奖金是：3010元"));
    EXPECT_EQ(host.status, QStringLiteral("对奖结束!祝你好运!"));
}

// A first or second prize adds "高等奖的奖金请到中彩网查询！" on a line of its own under the text
// (祝您好运！ or the fixed prizes' total), however wide the window.
TEST(BetListWindows, PrizeCheckPutsTheHighPrizeNoteOnALineOfItsOwn)
{
    DrawTables draws;
    draws.Balls.push_back({2026118, 3, 8, 15, 21, 27, 33, 9});
    for (const bool fixed : {false, true}) {
        Host host;
        host.items = CastItems({Bet::make({3, 8, 15, 21, 27, 33}, 9)});
        if (fixed)
            host.items.append({Bet::make({1, 2, 4, 5, 6, 7}, 9)});
        TchkFrm w(host, draws, nullptr);
        w.resize(900, w.sizeHint().height());
        w.show();
        QTest::mouseClick(namedControl<QPushButton>(&w, "BitBtn1"), Qt::LeftButton);
        auto* note = namedControl<QLabel>(&w, "Label6");
        const QString first = fixed ? QStringLiteral("命中固定奖的总奖金是：5元") : QStringLiteral("祝您好运！");
        const QStringList lines = note->text().split(u'\n');
        EXPECT_EQ(lines, QStringList({first, QStringLiteral("高等奖的奖金请到中彩网查询！")})) << fixed;
        // Wide enough for both on one line, the label still takes two.
        ASSERT_GT(note->width(), note->fontMetrics().horizontalAdvance(lines.join(u' ')));
        EXPECT_GE(note->heightForWidth(note->width()), 2 * note->fontMetrics().height()) << fixed;
    }
}
