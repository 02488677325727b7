// The web window and the about window: reports shown and replaced, links handed to the user's
// browser only for http, https and mailto, outside addresses never shown inside, the report
// saved as GBK HTML text; the about window's contents and modality.
#include "draws/AboutFrm.h"
#include "draws/WebFrm.h"
#include "tests/support/url_recorder.h"

#include "platform/Dialogs.h"
#include "platform/TextFile.h"

#include "corvane_config.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextTable>
#include <QUrl>
#include <gtest/gtest.h>

#include "../platform/OpenWatch.h"
#include "tests/support/named_control.h"

TEST(WebFrm, LoadHtmlShowsTheWholeReportAndASecondCallReplacesIt)
{
    QWidget owner;
    QString big = "<html><body>";
    for (int i = 0; i < 12000; ++i)
        big += QString("<p>第%1行 2026119:03-08-15-21-27-33-09</p>").arg(i);
    big += "<p>最后一行</p></body></html>";
    ASSERT_GT(big.size(), 400000);
    TwebFrm* w = OpenReportWindow(&owner, "关联报告", big);
    EXPECT_EQ(w->parentWidget(), &owner);
    EXPECT_TRUE(w->isWindow());
    EXPECT_EQ(w->windowTitle(), "关联报告");
    EXPECT_TRUE(namedControl<QTextBrowser>(w, "WB_1")->toPlainText().contains("最后一行"));
    EXPECT_EQ(namedControl<QLabel>(w, "StaB_1")->text(), "完成");
    w->LoadHtml("<p>第二份</p>");
    EXPECT_FALSE(namedControl<QTextBrowser>(w, "WB_1")->toPlainText().contains("最后一行"));
    EXPECT_TRUE(namedControl<QTextBrowser>(w, "WB_1")->toPlainText().contains("第二份"));
    TwebFrm* second = OpenReportWindow(&owner, "x", "<p>y</p>");
    EXPECT_NE(second, w);   // a new window; the first stays open
    EXPECT_TRUE(w->isVisible());
    w->close();   // closing hides; the window lives on with its owner
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(namedControl<QTextBrowser>(w, "WB_1")->toPlainText(), "第二份");
}

// The report's count cells are given narrow fixed widths ("<th width=\"20\">"); a count of
// three or four digits still stands on one line instead of breaking ("17" over "8").
TEST(WebFrm, TableCellsKeepTheirTextOnOneLine)
{
    QWidget owner;
    owner.resize(400, 300);
    QString head = "<table boder=\"0\" bgcolor=\"Blue\"><tr bgcolor=\"#E3EFFB\" align=\"center\"><th>号码</th>";
    QString counts = "<tr bgcolor=\"#E3EFFB\" align=\"center\"><td><B>次数</B></td>";
    for (int n = 1; n <= 33; ++n) {
        head += QString("<th width=\"20\">%1</th>").arg(n);
        counts += QString("<td>%1</td>").arg(1000 + 7 * n);
    }
    const QString html = "<html><body>" + head + "</tr>" + counts + "</tr></table><BR></body></html>";
    TwebFrm* w = OpenReportWindow(&owner, "r", html);
    w->resize(400, 300);
    QTextDocument* doc = namedControl<QTextBrowser>(w, "WB_1")->document();
    doc->documentLayout()->documentSize();   // lays the whole page out
    int cells = 0;
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
        if (!QTextCursor(b).currentTable())
            continue;
        ++cells;
        ASSERT_NE(b.layout(), nullptr);
        EXPECT_EQ(b.layout()->lineCount(), 1) << b.text().toStdString();
    }
    EXPECT_EQ(cells, 68);
    EXPECT_EQ(w->html(), html);   // the page text stays as built
}

TEST(WebFrm, LinksAndOutsideAddressesGoToTheUsersBrowserOnlyWhenSafe)
{
    UrlRecorder urls;
    QWidget owner;
    TwebFrm* w = OpenReportWindow(&owner, "r", "<a href='https://example.com/a'>a</a>");
    w->WB_1AnchorClicked(QUrl("https://example.com/a"));
    w->WB_1AnchorClicked(QUrl("mailto:someone@example.com"));
    w->WB_1AnchorClicked(QUrl("file:///etc/passwd"));
    w->WB_1AnchorClicked(QUrl("javascript:alert(1)"));
    w->WB_1AnchorClicked(QUrl("#top"));
    EXPECT_EQ(urls.opened, QStringList({"https://example.com/a", "mailto:someone@example.com"}));
    EXPECT_TRUE(w->Navigate("http://example.com/page.html"));
    EXPECT_FALSE(w->Navigate("file:///tmp/x.html"));
    EXPECT_EQ(urls.opened.last(), "http://example.com/page.html");
    EXPECT_TRUE(w->html().contains("example.com/a"));   // the page itself never left the window
}

TEST(WebFrm, SaveAsWritesThePagesHtmlTextInGbk)
{
    ScriptedDialogsGuard dlg;
    QTemporaryDir dir;
    QWidget owner;
    const QString html = "<html><body><p>号码关联报告 2026119</p></body></html>";
    TwebFrm* w = OpenReportWindow(&owner, "r", html);
    w->N1Click();   // cancelled: nothing written
    EXPECT_EQ(dlg->fileDialogsShown, 1);
    dlg->fileAnswers.push_back({true, dir.path() + "/report.htm", 1});
    namedControl<QAction>(w, "N1")->trigger();
    QFile f(dir.path() + "/report.htm");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), toGbk(html));
}

// 报告另存为... is offered by the status bar's popup and by the page's own menu.
TEST(WebFrm, BothPopupsOfferSaveAs)
{
    QWidget owner;
    TwebFrm* w = OpenReportWindow(&owner, "r", "<p>x</p>");
    QAction* saveAs = namedControl<QAction>(w, "N1");
    ASSERT_NE(saveAs, nullptr);
    auto* page = namedControl<QTextBrowser>(w, "WB_1");
    for (QWidget* clicked : {namedControl<QWidget>(w, "StaB_1"), page->viewport()}) {
        bool offered = false;
        withContextMenu(clicked, [&](QMenu* menu) { offered = menu && menu->actions().contains(saveAs); });
        EXPECT_TRUE(offered) << clicked->objectName().toStdString();
    }
}

TEST(AboutFrm, ShowsVersionAndContactsAndBlocksItsOwner)
{
    UrlRecorder urls;
    ScriptedDialogsGuard dlg;
    QMainWindow main;
    main.show();
    TaboutFrm* opened = OpenAboutWindow(&main);
    EXPECT_EQ(opened->windowTitle(), "关于《Corvane》");
    EXPECT_EQ(opened->windowModality(), Qt::WindowModal);
    opened->close();
    // Contacts the build set are shown and open.
    auto* a = new TaboutFrm(&main, {"https://example.com/history.html", "help@example.org", "12345",
                                     "https://im.example.com/chat?uin=%1"});
    a->show();
    EXPECT_EQ(namedControl<QLabel>(a, "LB_Ver")->text(), "软件版本：" CORVANE_VERSION);
    EXPECT_EQ(namedControl<QLabel>(a, "LB_Name")->text(), "软件名称：《Corvane》");
    EXPECT_EQ(namedControl<QLabel>(a, "LB_Support")->text(), "技术支持：");
    EXPECT_TRUE(namedControl<QLabel>(a, "LB_Mail")->isVisible());
    EXPECT_EQ(namedControl<QLabel>(a, "LB_Mail")->text(), "help@example.org");
    EXPECT_EQ(namedControl<QLabel>(a, "LB_QQ")->text(), "QQ12345");
    a->LB_MailClick();
    EXPECT_EQ(urls.opened.last(), "mailto:help@example.org");
    a->LB_VerClick();
    EXPECT_EQ(urls.opened.last(), "https://example.com/history.html");
    a->LB_QQClick();
    EXPECT_EQ(urls.opened.last(), "https://im.example.com/chat?uin=12345");
    EXPECT_TRUE(dlg->shown.empty());
    namedControl<QPushButton>(a, "Btn_OK")->click();
    EXPECT_FALSE(a->isVisible());
}

// No contact or address is invented: with none set, 技术支持 says so, no e-mail or messenger line is
// shown, and the version link says that no history page is set.
TEST(AboutFrm, ShowsNoContactTheBuildDidNotSet)
{
    UrlRecorder urls;
    ScriptedDialogsGuard dlg;
    QMainWindow main;
    main.show();
    auto* a = new TaboutFrm(&main, {"", "", "", "https://im.example.com/chat?uin=%1"});
    a->show();
    EXPECT_EQ(namedControl<QLabel>(a, "LB_Support")->text(), "技术支持：未设置");
    EXPECT_FALSE(namedControl<QLabel>(a, "LB_Mail")->isVisible());
    EXPECT_FALSE(namedControl<QLabel>(a, "LB_QQ")->isVisible());
    a->LB_VerClick();
    a->LB_MailClick();
    a->LB_QQClick();
    EXPECT_TRUE(urls.opened.isEmpty());
    ASSERT_EQ(dlg->shown.size(), 1u);
    EXPECT_EQ(dlg->shown[0].text, "未设置软件更新历史的网址。");
    EXPECT_EQ(dlg->shown[0].caption, "提示");
    // Only a messenger number set: that line alone.
    auto* b = new TaboutFrm(&main, {"", "", "12345", "https://im.example.com/chat?uin=%1"});
    b->show();
    EXPECT_EQ(namedControl<QLabel>(b, "LB_Support")->text(), "技术支持：");
    EXPECT_FALSE(namedControl<QLabel>(b, "LB_Mail")->isVisible());
    EXPECT_TRUE(namedControl<QLabel>(b, "LB_QQ")->isVisible());
    a->close();
    b->close();
}

TEST(WebFrm, APageNeverMakesTheProgramOpenALocalFile)
{
    QTemporaryDir dir;
    for (const char* name : {"style.css", "imported.css", "picture.png", "background.png"}) {
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("p { color: red }");
    }
    OpenWatch watch(dir.path());
    ASSERT_TRUE(watch.ok());
    const QString d = dir.path();
    const QString page = "<html><head><link rel=\"stylesheet\" href=\"" + d + "/style.css\">"
                         "<style>@import url(" + d + "/imported.css);</style></head>"
                         "<body background=\"" + d + "/background.png\"><p>报告正文</p>"
                         "<img src=\"file://" + d + "/picture.png\"><img src=\"" + d + "/picture.png\"></body></html>";
    QWidget owner;
    TwebFrm* w = OpenReportWindow(&owner, "r", page);
    w->resize(400, 300);
    QApplication::processEvents();   // laid out and painted
    namedControl<QTextBrowser>(w, "WB_1")->grab();
    EXPECT_TRUE(namedControl<QTextBrowser>(w, "WB_1")->toPlainText().contains("报告正文"));
    EXPECT_EQ(watch.opened(), QStringList());
}
