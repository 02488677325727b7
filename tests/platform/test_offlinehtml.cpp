#include "platform/HtmlView.h"
#include "platform/OfflineHtml.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "OpenWatch.h"

namespace {

// A folder of files a page names, every way a page can name them: absolute, file: and
// relative (to the current folder, which is the folder while the test runs).
struct NamedFiles {
    NamedFiles()
    {
        for (const char* name : {"style.css", "imported.css", "picture.png", "background.png", "relative.png", "page.html"}) {
            QFile f(dir.filePath(name));
            if (f.open(QIODevice::WriteOnly))
                f.write("p { color: red }");
        }
        oldCurrent = QDir::currentPath();
        QDir::setCurrent(dir.path());
    }
    ~NamedFiles() { QDir::setCurrent(oldCurrent); }

    QString page() const
    {
        const QString d = dir.path();
        return "<html><head><link rel=\"stylesheet\" href=\"" + d + "/style.css\">"
               "<style>@import url(file://" + d + "/imported.css);</style></head>"
               "<body background=\"" + d + "/background.png\"><p>第一段</p><p>第二段&nbsp;末尾<br>下一行</p>"
               "<img src=\"file://" + d + "/picture.png\"><img src=\"" + d + "/picture.png\"><img src=\"relative.png\">"
               "</body></html>";
    }

    QTemporaryDir dir;
    QString oldCurrent;
};

}   // namespace

TEST(OfflineHtml, TheVisibleTextOfAPageIsReadWithoutOpeningAnythingItNames)
{
    NamedFiles files;
    OpenWatch watch(files.dir.path());
    ASSERT_TRUE(watch.ok());
    const QString text = HtmlVisibleText(files.page());
    EXPECT_TRUE(text.startsWith(QStringLiteral("第一段\n第二段 末尾\n下一行"))) << text.toStdString();
    EXPECT_EQ(watch.opened(), QStringList());
}

TEST(OfflineHtml, AViewShowsAPageWithoutOpeningAnythingItNames)
{
    NamedFiles files;
    OpenWatch watch(files.dir.path());
    ASSERT_TRUE(watch.ok());
    HtmlView view;
    view.resize(400, 300);
    view.setHtml(files.page());
    view.grab();   // laid out and painted, pictures and all
    EXPECT_TRUE(view.toPlainText().contains(QStringLiteral("第二段")));
    // Neither does the browser's own loading of a page.
    view.setSource(QUrl::fromLocalFile(files.dir.filePath(QStringLiteral("page.html"))));
    view.grab();
    EXPECT_EQ(watch.opened(), QStringList());
}

TEST(OfflineHtml, ATooltipOfOutsideTextShowsExactlyItsCharacters)
{
    const QString cases[] = {
        "<img src=/some/file>",
        "<link rel=\"stylesheet\" href=\"/dev/zero\">",
        "a & b &lt; c",
        "x\n<b>y</b>",
        "①+②  *  3",
        "1 2 3 4 5 6",
    };
    for (const QString& text : cases) {
        const QString tip = PlainToolTip(text);
        EXPECT_TRUE(Qt::mightBeRichText(tip)) << text.toStdString();   // so the escapes are read as such
        EXPECT_FALSE(tip.contains("<img") || tip.contains("<link") || tip.contains("<b>")) << tip.toStdString();
        OfflineDocument shown;
        shown.setHtml(tip);
        EXPECT_EQ(shown.toPlainText(), text) << tip.toStdString();
    }
    EXPECT_TRUE(PlainToolTip("<img src=/some/file>").contains("&lt;img src=/some/file&gt;"));
    EXPECT_EQ(PlainToolTip(QString()), QString());
}

// A list or formula read from a user's file shows its line breaks as written: CR LF, LF and a
// lone CR each one line break, leading and trailing ones included.
TEST(OfflineHtml, ATooltipKeepsEveryLineBreakOfItsText)
{
    const std::pair<QString, QString> cases[] = {
        {"1 2\r3 4", "1 2\n3 4"},
        {"\n1 2 3", "\n1 2 3"},
        {"1 2 3\n", "1 2 3\n"},
        {"\r\n①+②\r\n", "\n①+②\n"},
        {"\r", "\n"},
        {"a\n\nb", "a\n\nb"},
        {"\n\n5\r\r", "\n\n5\n\n"},
    };
    for (const auto& [written, shown] : cases) {
        OfflineDocument doc;
        doc.setHtml(PlainToolTip(written));
        QString text = doc.toPlainText();
        text.replace(QChar::LineSeparator, QLatin1Char('\n'));
        text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
        EXPECT_EQ(text, shown) << written.toStdString();
    }
}
