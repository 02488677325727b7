// Texts that wrap between phrases: the ideographic gaps first, then spaces, commas and
// brackets, characters only for a word wider than the line; the label and the check box that
// show them and ask for the height of their lines.
#include "platform/PhraseWrap.h"

#include <QApplication>
#include <QFontMetrics>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// The width of n Chinese characters in the application font.
int chars(int n)
{
    return QFontMetrics(QApplication::font()).horizontalAdvance(QString(n, QChar(0x6C49)));
}

} // namespace

TEST(PhraseWrap, BreaksAtGapsThenPhrasesThenCharacters)
{
    const QFontMetrics fm(QApplication::font());
    const QString summary = QStringLiteral("红球 16 个　　蓝球 1 个　　可组成 8008 注　　需投入 16016 元");
    const struct {
        QString text;
        int width;
        QStringList lines;
    } cases[] = {
        {summary, 2000, {summary}},
        // the parts move whole to the next line, the gaps stay behind
        {summary, fm.horizontalAdvance(QStringLiteral("红球 16 个　　蓝球 1 个　　可组成 8008 注")),
         {QStringLiteral("红球 16 个　　蓝球 1 个　　可组成 8008 注"), QStringLiteral("需投入 16016 元")}},
        {summary, fm.horizontalAdvance(QStringLiteral("需投入 16016 元")),
         {QStringLiteral("红球 16 个"), QStringLiteral("蓝球 1 个"), QStringLiteral("可组成 8008 注"), QStringLiteral("需投入 16016 元")}},
        // a part wider than the line breaks at its spaces
        {QStringLiteral("需投入 16016 元"), fm.horizontalAdvance(QStringLiteral("需投入 16016")),
         {QStringLiteral("需投入 16016"), QStringLiteral("元")}},
        // a caption breaks before its bracket; a long note in brackets fills its lines
        {QStringLiteral("号码组合过滤二　(个数1-3仅表示1和3)"), fm.horizontalAdvance(QStringLiteral("(个数1-3仅表示1和3)")),
         {QStringLiteral("号码组合过滤二"), QStringLiteral("(个数1-3仅表示1和3)")}},
        {QStringLiteral("组合互斥(组合一中任一号码与组合二中任一号码)"), chars(10),
         {QStringLiteral("组合互斥(组合一中任"), QStringLiteral("一号码与组合二中任一"), QStringLiteral("号码)")}},
        // lines of their own stay lines; an empty line stays
        {QStringLiteral("①必须输入整数；\n\n③计算结果"), 2000, {QStringLiteral("①必须输入整数；"), QString(), QStringLiteral("③计算结果")}},
    };
    for (const auto& c : cases) {
        const QStringList lines = WrapPhrases(c.text, fm, c.width);
        EXPECT_EQ(lines.join(u'|').toStdString(), c.lines.join(u'|').toStdString()) << c.width;
        for (const QString& line : lines)
            EXPECT_LE(fm.horizontalAdvance(line), std::max(c.width, fm.horizontalAdvance(QString(1, QChar(0x6C49)))));
    }
    EXPECT_EQ(WidestPhrase(summary, fm), fm.horizontalAdvance(QStringLiteral("16016")));
    EXPECT_EQ(WidestPhrase(QStringLiteral("组合互斥(组合一中任一号码与组合二中任一号码)"), fm), chars(12));
}

TEST(PhraseWrap, LabelShowsItsTextInLinesOfItsWidthAndAsksForTheirHeight)
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    const QString text = QStringLiteral("红球 16 个　　蓝球 1 个　　可组成 8008 注　　需投入 16016 元");
    auto* label = new PhraseLabel(text, &window);
    layout->addWidget(label);
    layout->addStretch(1);
    const QFontMetrics fm = label->fontMetrics();
    window.resize(fm.horizontalAdvance(QStringLiteral("红球 16 个　　蓝球 1 个　　可组成 8008 注")) + 40, 300);
    window.show();
    QApplication::processEvents();
    EXPECT_EQ(label->text(), text);
    EXPECT_EQ(label->shownLines(), QStringList({"红球 16 个　　蓝球 1 个　　可组成 8008 注", "需投入 16016 元"}));
    EXPECT_GE(label->height(), fm.height() + fm.lineSpacing());
    EXPECT_LE(label->minimumSizeHint().width(), fm.horizontalAdvance(QStringLiteral("需投入 16016 元")));
    window.resize(2000, 300);
    QApplication::processEvents();
    EXPECT_EQ(label->shownLines(), QStringList({text}));
    EXPECT_LT(label->height(), fm.height() + fm.lineSpacing());
}

TEST(PhraseWrap, LabelHeightFollowsItsTextAndFontAtTheSameWidth)
{
    // Layouts ask the same widths again and again; a new text or font is counted anew.
    PhraseLabel label(QStringLiteral("红球 16 个"));
    const QFontMetrics fm = label.fontMetrics();
    const int width = fm.horizontalAdvance(QStringLiteral("红球 16 个　　蓝球 1 个")) + 2 * label.margin() +
                      label.contentsMargins().left() + label.contentsMargins().right();
    const int one = label.heightForWidth(width);
    EXPECT_EQ(label.heightForWidth(width), one);
    label.setText(QStringLiteral("红球 16 个　　蓝球 1 个　　可组成 8008 注"));
    EXPECT_EQ(label.heightForWidth(width), one + fm.lineSpacing());
    label.setText(QStringLiteral("红球 16 个"));
    EXPECT_EQ(label.heightForWidth(width), one);
    QFont big = label.font();
    big.setPointSize(big.pointSize() * 3);
    label.setFont(big);
    EXPECT_GT(label.heightForWidth(width), QFontMetrics(big).height() + QFontMetrics(big).lineSpacing() / 2);
}

TEST(PhraseWrap, CheckBoxCaptionWrapsWhenNarrowAndStaysClickable)
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    const QString caption = QStringLiteral("号码组合互斥过滤(组合一中任一号码与组合二中任一号码不在同一注中)");
    auto* box = new PhraseCheckBox(caption, &window);
    layout->addWidget(box);
    layout->addStretch(1);
    window.resize(box->sizeHint().width() + 40, 200);
    window.show();
    QApplication::processEvents();
    EXPECT_EQ(box->shownLines(), QStringList({caption}));
    const int oneLine = box->height();
    window.resize(box->minimumSizeHint().width() + 20, 200);
    QApplication::processEvents();
    EXPECT_EQ(box->text(), caption);
    EXPECT_GE(box->shownLines().size(), 3);
    EXPECT_EQ(box->shownLines().join(QString()), caption);
    EXPECT_GE(box->height(), oneLine + 2 * box->fontMetrics().lineSpacing() - 2);
    EXPECT_LE(box->width(), window.width());
    box->click();
    EXPECT_TRUE(box->isChecked());
    box->grab();   // paints its lines
}

// The least size the box asks for follows its caption and its font, however often it was
// asked for before.
TEST(PhraseWrap, CheckBoxLeastSizeFollowsCaptionAndFont)
{
    PhraseCheckBox box(QStringLiteral("红球和值"));
    const QSize shortCaption = box.minimumSizeHint();
    EXPECT_EQ(box.minimumSizeHint(), shortCaption);
    box.setText(QStringLiteral("红球和值红球和值"));
    const QSize longCaption = box.minimumSizeHint();
    EXPECT_EQ(longCaption.width() - shortCaption.width(), chars(4));
    QFont larger = box.font();
    larger.setPointSizeF(larger.pointSizeF() * 2);
    box.setFont(larger);
    EXPECT_GT(box.minimumSizeHint().width(), longCaption.width() + chars(4));
    box.setText(QStringLiteral("红球和值"));
    box.setFont(QFont());
    EXPECT_EQ(box.minimumSizeHint(), shortCaption);
}
