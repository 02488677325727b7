// The number pads on their own: clicks, toggles, memo entry and layouts; what they tell the
// main window (the selection for the pick-row marks, the chosen layout) is recorded.
#include "bets/PadsPanel.h"
#include "platform/AppError.h"
#include "platform/Dialogs.h"
#include "platform/FileDialogState.h"
#include "platform/PhraseWrap.h"
#include "platform/TextFile.h"
#include "pad_ball.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextLayout>
#include <gtest/gtest.h>

namespace {

struct PadsFixture : ::testing::Test {
    QTemporaryDir dir;
    FileDialogState shared;             // the main window's dialogs
    TPadsPanel pads;
    std::vector<PadSelection> told;     // selectionChanged, in order
    std::vector<int> layouts;           // layoutChosen, in order
    QPushButton cast;                   // 投注, enabled as the pads tell
    QLabel* info = namedControl<QLabel>(&pads, "PN_info");
    QPlainTextEdit* redMemo = namedControl<QPlainTextEdit>(&pads, "Memo_SelectRed");
    QPlainTextEdit* blueMemo = namedControl<QPlainTextEdit>(&pads, "Memo_SelectBlue");

    void SetUp() override
    {
        QObject::connect(&pads, &TPadsPanel::selectionChanged, [this](const PadSelection& s) { told.push_back(s); });
        QObject::connect(&pads, &TPadsPanel::layoutChosen, [this](int t) { layouts.push_back(t); });
        // 投注 stands in the filter tab's column; the pads tell whether it can be used.
        QObject::connect(&pads, &TPadsPanel::castEnabledChanged, &cast, &QPushButton::setEnabled);
        cast.setEnabled(false);
    }
    BallPanel* panel(const QString& name) { return namedControl<BallPanel>(&pads, name); }
    void clickRed(int n) { emit padBall(&pads, "GB_RedBalls", n)->clicked(); }
    void select(std::vector<int> reds, std::vector<int> blues)
    {
        pads.Selection.clear();
        for (int r : reds)
            pads.Selection.red[size_t(r)] = true;
        for (int b : blues)
            pads.Selection.blue[size_t(b)] = true;
    }
    void clickBlue(int n) { emit padBall(&pads, "GB_BlueBalls", n)->clicked(); }
};

} // namespace

TEST_F(PadsFixture, ClicksSelectAndCountBets)
{
    // 投注 stays disabled until six reds and one blue are picked.
    for (int n : {1, 2, 3, 4, 5})
        clickRed(n);
    clickBlue(7);
    EXPECT_FALSE(cast.isEnabled());
    EXPECT_TRUE(info->text().contains(QString::fromUtf8("不足以组成1注")));
    clickRed(6);
    EXPECT_TRUE(cast.isEnabled());
    EXPECT_EQ(info->text(), QString::fromUtf8("红球 6 个　　蓝球 1 个　　可组成 1 注　　需投入 2 元"));
    EXPECT_EQ(redMemo->toPlainText(), "01 02 03 04 05 06");
    EXPECT_EQ(blueMemo->toPlainText(), "07");
    // Every change is told, with the whole selection, so the pick rows can follow the pads.
    ASSERT_EQ(told.size(), 7u);
    EXPECT_EQ(told.back().selectedReds(), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(told.back().selectedBlues(), (std::vector<int>{7}));
    clickRed(6);
    EXPECT_FALSE(pads.Selection.red[6]);
    EXPECT_FALSE(cast.isEnabled());
}

TEST_F(PadsFixture, GroupTogglesAndInvert)
{
    emit panel("PN_SR_All")->clicked();   // 全
    EXPECT_EQ(pads.Selection.selectedReds().size(), 33u);
    emit panel("PN_SR_All")->clicked();
    EXPECT_TRUE(pads.Selection.selectedReds().empty());
    emit panel("PN_SB_NP")->clicked();  // 合
    EXPECT_EQ(pads.Selection.selectedBlues(), (std::vector<int>{1, 4, 6, 8, 9, 10, 12, 14, 15, 16}));
    emit panel("PN_SB_RE")->clicked();  // 反
    EXPECT_EQ(pads.Selection.selectedBlues(), (std::vector<int>{2, 3, 5, 7, 11, 13}));
}

TEST_F(PadsFixture, MemoEnterReadsNumbersOrLetsTheKeyThrough)
{
    redMemo->setPlainText(QString::fromUtf8("3 12 33 40"));
    QTest::keyClick(redMemo, Qt::Key_Return);
    EXPECT_EQ(pads.Selection.selectedReds(), (std::vector<int>{3, 12, 33}));
    EXPECT_EQ(redMemo->toPlainText(), "03 12 33");

    redMemo->setPlainText("abc");
    redMemo->moveCursor(QTextCursor::End);
    QTest::keyClick(redMemo, Qt::Key_Return);
    EXPECT_EQ(pads.Selection.selectedReds(), (std::vector<int>{3, 12, 33}));
    EXPECT_EQ(redMemo->toPlainText(), "abc\n");
}

TEST_F(PadsFixture, LayoutsPlaceThePanels)
{
    pads.N7x51Click(4);
    EXPECT_EQ(layouts, (std::vector<int>{4}));
    auto red = [this](int n) { return padBall(&pads, "GB_RedBalls", n); };
    EXPECT_EQ(red(11)->pos(), QPoint(10 + 25 * 10, 30));
    EXPECT_EQ(red(12)->pos(), QPoint(10, 30 + 35));
    EXPECT_EQ(red(33)->pos(), QPoint(10 + 25 * 10, 30 + 70));
    pads.ArrangeBallPad(9);   // unknown layouts fall back to the first
    EXPECT_EQ(red(8)->pos(), QPoint(20, 20 + 26));
}

TEST_F(PadsFixture, LoadThatCannotReadTheFileShowsTheClearedPads)
{
    for (int n : {1, 2, 3, 4, 5, 6})
        clickRed(n);
    clickBlue(3);
    ASSERT_TRUE(cast.isEnabled());
    ScriptedDialogsGuard guard;
    guard->fileAnswers.push_back({true, dir.filePath(QStringLiteral("missing.txt")), 1});
    EXPECT_THROW(pads.Menu_SelectedBallLoadClick(shared), AppError);
    EXPECT_TRUE(pads.Selection.selectedReds().empty());
    EXPECT_EQ(redMemo->toPlainText(), QString());
    EXPECT_EQ(blueMemo->toPlainText(), QString());
    EXPECT_FALSE(cast.isEnabled());
}

namespace {

// The lines a label shows at its width: a phrase label says; a plain word-wrapped label breaks
// where Qt's text layout breaks it.
QStringList shownLines(const QLabel* label)
{
    if (auto* phrases = dynamic_cast<const PhraseLabel*>(label))
        return phrases->shownLines();
    QTextLayout layout(label->text(), label->font());
    QTextOption option;
    option.setWrapMode(label->wordWrap() ? QTextOption::WordWrap : QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QStringList lines;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(label->contentsRect().width());
        lines << label->text().mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    return lines;
}

} // namespace

// At the pads' width in the main window the summary breaks only at its gaps, never inside a
// part ("需投" over "入 16016 元"), and every line fits.
TEST_F(PadsFixture, SummaryBreaksOnlyBetweenItsParts)
{
    pads.setFixedWidth(300);
    pads.show();
    for (int n = 1; n <= 16; ++n)
        clickRed(n);
    clickBlue(1);
    QApplication::processEvents();
    const QString text = info->text();
    ASSERT_EQ(text, QString::fromUtf8("红球 16 个　　蓝球 1 个　　可组成 8008 注　　需投入 16016 元"));
    const QStringList parts = text.split(QStringLiteral("　　"));
    const QStringList lines = shownLines(info);
    ASSERT_GE(lines.size(), 2);
    QStringList rejoined;
    for (const QString& line : lines) {
        for (const QString& part : line.split(QStringLiteral("　　")))
            EXPECT_TRUE(parts.contains(part.trimmed())) << line.toStdString();
        EXPECT_LE(info->fontMetrics().horizontalAdvance(line), info->contentsRect().width());
        rejoined << line;
    }
    EXPECT_EQ(rejoined.join(QStringLiteral("　　")), text);
    EXPECT_GE(info->height(), info->heightForWidth(info->width()));
}

TEST_F(PadsFixture, SaveAndLoadCommands)
{
    ScriptedDialogsGuard guard;
    select({3, 21}, {1, 16});
    guard->fileAnswers.push_back({true, dir.filePath(QStringLiteral("mine")), 1});
    pads.Menu_SelectedBallSaveClick(shared);
    const QString path = dir.filePath(QStringLiteral("mine.txt"));
    EXPECT_EQ(readTextLines(path), (QStringList{"=红球=", "3", "21", "=蓝球=", "1", "16"}));
    ASSERT_EQ(guard->shown.size(), 1u);
    EXPECT_EQ(guard->shown[0].text, QStringLiteral("选号结果保存成功!"));

    // Overwrite refused: no second success message.
    select({}, {});
    guard->fileAnswers.push_back({true, path, 1});
    guard->messageAnswers.push_back(BtnNo);
    pads.Menu_SelectedBallSaveClick(shared);
    ASSERT_EQ(guard->shown.size(), 2u);
    EXPECT_EQ(guard->shown[1].text, QStringLiteral("是否覆盖已经存在的文件？"));
    EXPECT_EQ(readTextLines(path).size(), 6);

    select({33}, {});
    guard->fileAnswers.push_back({true, path, 1});
    pads.Menu_SelectedBallLoadClick(shared);
    EXPECT_EQ(pads.Selection.selectedReds(), (std::vector<int>{3, 21}));
    EXPECT_EQ(pads.Selection.selectedBlues(), (std::vector<int>{1, 16}));
    EXPECT_EQ(redMemo->toPlainText(), "03 21");

    // A bad line: the numbers taken before it are shown on the pads before the message.
    writeTextLines(path, {"=红球=", "4", "?"});
    guard->fileAnswers.push_back({true, path, 1});
    QString redsWhileShown;
    guard->onShown = [&](const ShownMessage&) { redsWhileShown = redMemo->toPlainText(); };
    pads.Menu_SelectedBallLoadClick(shared);
    guard->onShown = nullptr;
    EXPECT_EQ(redsWhileShown, "04");
    EXPECT_EQ(pads.Selection.selectedReds(), std::vector<int>{4});
    ASSERT_EQ(guard->shown.size(), 3u);
    EXPECT_EQ(guard->shown[2].text, QStringLiteral("文件格式可能不正确!请检查。"));
    EXPECT_EQ(guard->shown[2].caption, QStringLiteral("Corvane"));
    EXPECT_EQ(guard->shown[2].icon, MsgIcon::Error);

    // Cancelled: nothing changes.
    pads.Menu_SelectedBallLoadClick(shared);
    EXPECT_EQ(pads.Selection.selectedReds(), std::vector<int>{4});
    EXPECT_EQ(guard->shown.size(), 3u);
}

TEST_F(PadsFixture, MemosShowTheirNumbersBoldInTheBallsColours)
{
    // The red memo writes in red, the blue memo in blue, both in bold, as typed or loaded.
    pads.resize(320, 420);
    pads.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&pads));
    struct Case {
        QPlainTextEdit* memo;
        QColor colour;
    };
    for (const Case& c : {Case{redMemo, QColor(0xff, 0, 0)}, Case{blueMemo, QColor(0, 0, 0xff)}}) {
        SCOPED_TRACE(c.memo->objectName().toStdString());
        c.memo->setPlainText(QStringLiteral("01 02 03 04 05 06 07 08"));
        EXPECT_TRUE(c.memo->font().bold());
        EXPECT_EQ(c.memo->palette().color(QPalette::Text), c.colour);
        const QImage shot = c.memo->viewport()->grab().toImage();
        int inColour = 0, otherInk = 0;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x) {
                const QColor px = shot.pixelColor(x, y);
                const int ink = 255 * 3 - px.red() - px.green() - px.blue();
                if (ink < 200)
                    continue;   // the background and the anti-aliased edges
                const bool red = px.red() > 180 && px.green() < 90 && px.blue() < 90;
                const bool blue = px.blue() > 180 && px.red() < 90 && px.green() < 90;
                (c.colour.red() ? red : blue) ? ++inColour : ++otherInk;
            }
        EXPECT_GT(inColour, 20);
        EXPECT_LT(otherInk, inColour / 4);
    }
}
