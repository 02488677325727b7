// The daily online import against a page served from 127.0.0.1 inside the test: the once-a-day
// rule and 在线更新, the release digest, the question, replaced draws, the all-or-nothing store,
// the time-out, and the page's visible text.
#include "draws/DailyImport.h"

#include "corvane_config.h"
#include "draws/OnlineImport.h"
#include "draws_host_fixture.h"
#include "page_server.h"
#include "tests/support/url_recorder.h"

#include "platform/Dialogs.h"
#include "platform/IniFile.h"
#include "platform/ProgramModule.h"
#include "platform/Shell.h"
#include "platform/TextFile.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "../platform/OpenWatch.h"

namespace {

const std::vector<BallRow> kTwo = {{2026117, 4, 11, 14, 22, 26, 27, 4}, {2026118, 5, 21, 22, 23, 28, 31, 14}};
const QDate kToday(2026, 12, 17);

QString todayText()
{
    return QLocale::system().toString(kToday, QLocale::ShortFormat);
}

// The draw-history page as the site serves it: three header lines (the second the digest),
// then the draw lines, in GBK without a charset.
QByteArray historyPage(const QString& digest, const QStringList& draws)
{
    QString html = "<html><head><title>开奖历史</title><script>document.write('chck=script');</script></head>\r\n"
                   "<body><p>双色球开奖历史</p>\r\n<div>chck=" + digest + "</div>更新&nbsp;说明<br>\r\n";
    for (const QString& d : draws)
        html += d + "<br>\r\n";
    html += "</body></html>";
    return toGbk(html);
}

struct Rig {
    ScriptedDialogsGuard dlg;
    FakeDrawsHost host{kTwo};
    PageServer server;
    QTimer timer2;
    TDailyImport daily{host, timer2};
    QString program;

    Rig()
    {
        daily.setClock([] { return QDateTime(kToday, QTime(9, 0)); });
        timer2.setSingleShot(true);
        program = host.appDir() + "Corvane";
        QFile f(program);
        f.open(QIODevice::WriteOnly);
        f.write("the running program");
        f.close();
        daily.setProgramFile(program);
        host.urls[0] = server.base();
    }

    QString digest() const { return FileDigestHex(program); }
    QString date() { return IniFile(host.appDir() + "DrenloSet.ini").readString("Update", "Date", "<none>"); }
    // Runs the start-up check (Timer2 fired) and waits until it has ended.
    bool runCheck(bool manual = false)
    {
        QSignalSpy done(&daily, &TDailyImport::checkFinished);
        if (manual)
            daily.Btn_OnLineClick();
        else
            daily.Timer2Timer();
        return done.wait(5000);
    }
};

} // namespace

TEST(DailyImport, OncePerDayUnlessOnlineUpdateAsks)
{
    Rig rig;
    rig.server.body = historyPage(rig.digest(), {"2026118:05-21-22-23-28-31-14"});   // stored exactly so
    IniFile(rig.host.appDir() + "DrenloSet.ini").writeString("Update", "Date", todayText());
    rig.daily.Timer2Timer();
    EXPECT_TRUE(rig.server.requests.isEmpty());   // already checked today: nothing fetched
    ASSERT_TRUE(rig.runCheck(/*manual=*/true));
    EXPECT_EQ(rig.server.requests, QStringList({"GET /his305.html HTTP/1.1"}));
    EXPECT_EQ(rig.date(), todayText());
    EXPECT_EQ(rig.host.status, "没有可以更新的开奖号码了！");
    EXPECT_TRUE(rig.dlg->shown.empty());
}

TEST(DailyImport, OwnDigestImportsNewDrawsReloadsAndWritesTheDate)
{
    Rig rig;
    rig.server.body = historyPage(rig.digest(), {"2026117:04-11-14-22-26-27-04", "2026118:05-21-22-23-28-31-14",
                                                 "2026119:03-08-15-21-27-33-09"});
    rig.dlg->messageAnswers.push_back(BtnYes);
    ASSERT_TRUE(rig.runCheck());
    ASSERT_EQ(rig.dlg->shown.size(), 1u);
    EXPECT_EQ(rig.dlg->shown[0].caption, "号码更新");
    EXPECT_EQ(rig.dlg->shown[0].text, "检测到以下号码更新：\n\n2026119:03-08-15-21-27-33-09");
    EXPECT_EQ(rig.host.stored().back(), (BallRow{2026119, 3, 8, 15, 21, 27, 33, 9}));
    EXPECT_EQ(rig.host.reloads, 1);
    EXPECT_EQ(rig.host.issues().last(), "2026119");
    EXPECT_EQ(rig.host.status, "开奖号码更新完毕！");
    EXPECT_EQ(rig.date(), todayText());
    EXPECT_EQ(rig.host.stripShown, 1);
}

// Empty lines of the page (blank or only spaces) are dropped before the page is asked whether it
// holds anything new: a page of stored draws and empty lines asks no question.
TEST(DailyImport, EmptyLinesOfThePageAreNothingNew)
{
    Rig rig;
    rig.server.body = historyPage(rig.digest(), {"", "2026118:05-21-22-23-28-31-14", "   ", "", "2026117:04-11-14-22-26-27-04"});
    ASSERT_TRUE(rig.runCheck());
    EXPECT_TRUE(rig.dlg->shown.empty());
    EXPECT_EQ(rig.host.status, "没有可以更新的开奖号码了！");
    EXPECT_EQ(rig.host.stored(), kTwo);
    EXPECT_EQ(rig.date(), todayText());
}

TEST(DailyImport, EmptyDigestSkipsTheReleaseCheck)
{
    Rig rig;
    rig.server.body = historyPage("", {"2026119:03-08-15-21-27-33-09"});
    rig.dlg->messageAnswers.push_back(BtnYes);
    ASSERT_TRUE(rig.runCheck());
    EXPECT_EQ(rig.host.stored().size(), 3u);
    EXPECT_EQ(rig.host.endRequests, 0);
}

TEST(DailyImport, TwelveLinesListTenAndDotsAndNoStoresNothing)
{
    Rig rig;
    QStringList draws;
    for (int k = 0; k < 12; ++k)
        draws << QString("20270%1:01-02-03-04-05-06-07").arg(k + 10);
    rig.server.body = historyPage(rig.digest(), draws);
    rig.dlg->messageAnswers.push_back(BtnNo);
    ASSERT_TRUE(rig.runCheck());
    ASSERT_EQ(rig.dlg->shown.size(), 1u);
    EXPECT_EQ(rig.dlg->shown[0].text, "检测到以下号码更新：\n\n" + draws.mid(0, 10).join('\n') + "\n………………");
    EXPECT_EQ(rig.host.stored(), kTwo);
    EXPECT_EQ(rig.host.reloads, 0);
}

TEST(DailyImport, ADrawListedWithOtherNumbersReplacesTheStoredOne)
{
    Rig rig;
    rig.server.body = historyPage(rig.digest(), {"2026118:01-02-03-04-05-06-07"});
    rig.dlg->messageAnswers.push_back(BtnYes);
    ASSERT_TRUE(rig.runCheck());
    EXPECT_EQ(rig.host.stored(), (std::vector<BallRow>{kTwo[0], {2026118, 1, 2, 3, 4, 5, 6, 7}}));
}

TEST(DailyImport, ABadLineStoresNothing)
{
    Rig rig;
    rig.server.body = historyPage(rig.digest(), {"2026119:03-08-15-21-27-33-09", "2005001:01-02-03-04-05-06"});
    rig.dlg->messageAnswers.push_back(BtnYes);
    ASSERT_TRUE(rig.runCheck());
    ASSERT_EQ(rig.dlg->shown.size(), 2u);
    EXPECT_EQ(rig.dlg->shown[1].text, "开奖号码列表格式错误，请重新执行更新！");
    EXPECT_EQ(rig.dlg->shown[1].icon, MsgIcon::Warning);
    EXPECT_EQ(rig.host.stored(), kTwo);
    EXPECT_EQ(rig.host.reloads, 0);
}

TEST(DailyImport, NoAnswerWithinTheLimitShowsTheBoxAndKeepsTheDate)
{
    Rig rig;
    rig.server.silent = true;
    rig.daily.setTimeLimitMs(300);
    ASSERT_TRUE(rig.runCheck());
    ASSERT_EQ(rig.dlg->shown.size(), 1u);
    EXPECT_EQ(rig.dlg->shown[0].text, "服务器暂时无法响应你的更新请求，请稍后再试！");
    EXPECT_EQ(rig.dlg->shown[0].caption, "提示");
    EXPECT_EQ(rig.date(), "<none>");
    EXPECT_FALSE(rig.daily.WaitingForPage());
}

TEST(DailyImport, OnlineUpdateWhileWaitingIsIgnored)
{
    Rig rig;
    rig.server.silent = true;
    rig.daily.setTimeLimitMs(400);
    QSignalSpy done(&rig.daily, &TDailyImport::checkFinished);
    rig.daily.Timer2Timer();
    EXPECT_TRUE(rig.daily.WaitingForPage());
    rig.daily.Btn_OnLineClick();
    EXPECT_FALSE(rig.timer2.isActive());
    ASSERT_TRUE(done.wait(5000));
    EXPECT_EQ(rig.server.requests.size(), 1);
    rig.daily.abandon();
}

// With no address set (here or by the build) the daily check does nothing, and 在线更新 says that
// none is set rather than that the server does not answer; an address it cannot use (not http or
// https) is never fetched, and 在线更新 then says the server does not answer.
TEST(DailyImport, NoAddressDoesNothingDailyAndOnlineUpdateSaysNoneIsSet)
{
    if (!QStringLiteral(CORVANE_URL_DRAWS).trimmed().isEmpty())
        GTEST_SKIP() << "the build set an address";
    Rig rig;
    rig.host.urls[0] = "  ";
    rig.daily.Timer2Timer();
    EXPECT_TRUE(rig.dlg->shown.empty());
    EXPECT_TRUE(rig.server.requests.isEmpty());
    ASSERT_TRUE(rig.runCheck(/*manual=*/true));
    ASSERT_EQ(rig.dlg->shown.size(), 1u);
    EXPECT_EQ(rig.dlg->shown[0].text, "未设置在线更新的网址，无法在线更新开奖号码。");
    EXPECT_EQ(rig.dlg->shown[0].caption, "提示");
    rig.host.urls[0] = "file:///etc/";   // not http or https: never fetched
    ASSERT_TRUE(rig.runCheck(/*manual=*/true));
    EXPECT_TRUE(rig.server.requests.isEmpty());
    ASSERT_EQ(rig.dlg->shown.size(), 2u);
    EXPECT_EQ(rig.dlg->shown[1].text, "服务器暂时无法响应你的更新请求，请稍后再试！");
}

TEST(DailyImport, NewReleaseOpensTheUpdatePageAndEndsTheProgram)
{
    Rig rig;
    UrlRecorder urls;
    rig.host.urls[4] = "https://example.com/update.html";
    rig.server.body = historyPage("0123456789abcdef0123456789abcdef", {"2026119:03-08-15-21-27-33-09"});
    ASSERT_TRUE(rig.runCheck());
    ASSERT_EQ(rig.dlg->shown.size(), 1u);
    EXPECT_EQ(rig.dlg->shown[0].text, "软件已经发布新版，请升级或安装最新版本后再继续使用！");
    EXPECT_EQ(rig.dlg->shown[0].caption, "Tessmar提示");
    EXPECT_EQ(urls.opened, QStringList({"https://example.com/update.html"}));
    EXPECT_EQ(rig.host.endRequests, 1);
    EXPECT_EQ(rig.host.stored(), kTwo);   // nothing imported
}

TEST(DailyImport, SoftUpdateStartsTheUpdaterFromTheProgramFolder)
{
    Rig rig;
    const QString updater = rig.host.appDir() + "DrenloUpdate";
    QFile f(updater);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("#!/bin/sh\npwd > started.txt\n");
    f.close();
    f.setPermissions(f.permissions() | QFile::ExeOwner);
    rig.daily.Menu_SoftUpdateClick();
    const QString marker = rig.host.appDir() + "started.txt";
    for (int i = 0; i < 100 && !QFile::exists(marker); ++i)
        QTest::qWait(50);
    ASSERT_TRUE(QFile::exists(marker));
    EXPECT_TRUE(rig.dlg->shown.empty());
}

TEST(PageVisibleText, KeepsTheLineStructureOfThePage)
{
    struct Case {
        const char* name;
        QByteArray body;
        QByteArray type;
        QString text;
    };
    const Case cases[] = {
        {"br and blocks", "<html><body>a<br>b<p>c</p><div>d</div>e</body></html>", "text/html", "a\nb\nc\nd\ne"},
        {"rows and cells", "<table><tr><td>1</td><td>2</td></tr><tr><td>3</td></tr></table>", "text/html", "1\t2\n3"},
        {"script, style, comments", "<head><style>p{}</style></head><body><script>x<y</script>v<!-- <p>h</p> -->w</body>",
         "text/html", "vw"},
        {"blanks and entities", "  a \r\n  b&nbsp;&lt;c&gt;&amp;&#25105;", "text/html", QString::fromUtf8("a b <c>&我")},
        {"pre keeps its lines", "<pre>x\n y</pre>z", "text/html", "x\n y\nz"},
        {"utf-8 from the header", QString::fromUtf8("<p>开奖</p>").toUtf8(), "text/html; charset=UTF-8", QString::fromUtf8("开奖")},
        {"utf-8 from meta", QString::fromUtf8("<meta charset=\"utf-8\"><p>开奖</p>").toUtf8(), "text/html", QString::fromUtf8("开奖")},
        {"gbk by default", toGbk(QString::fromUtf8("<p>开奖</p>")), "text/html", QString::fromUtf8("开奖")},
        {"plain text", "a <b>\r\nc", "text/plain", "a <b>\r\nc"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PageVisibleText(c.body, c.type), c.text) << c.name;
}

TEST(OnlineImport, DigestOfMissingFileIsThatOfNoInput)
{
    EXPECT_EQ(FileDigestHex("/nonexistent/file"), "d41d8cd98f00b204e9800998ecf8427e");
}

TEST(DailyImport, APageLargerThanTheLimitIsRefusedLikeNoAnswer)
{
    // Announced or not, a page beyond MaxDrawPageBytes is not read to its end: the time-out's
    // box, nothing imported, the date kept.
    for (const bool announced : {true, false}) {
        Rig rig;
        rig.server.announceLength = announced;
        rig.server.body = historyPage(rig.digest(), {"2026119:03-08-15-21-27-33-09"}) + "<!--" +
                          QByteArray(int(MaxDrawPageBytes), 'x') + "-->";
        ASSERT_TRUE(rig.runCheck()) << announced;
        ASSERT_EQ(rig.dlg->shown.size(), 1u) << announced;
        EXPECT_EQ(rig.dlg->shown[0].text, "服务器暂时无法响应你的更新请求，请稍后再试！");
        EXPECT_EQ(rig.dlg->shown[0].caption, "提示");
        EXPECT_EQ(rig.host.stored(), kTwo) << announced;
        EXPECT_EQ(rig.date(), "<none>") << announced;
        EXPECT_FALSE(rig.daily.WaitingForPage());
    }
    // A page just within the limit is read.
    Rig rig;
    rig.server.body = historyPage(rig.digest(), {"2026119:03-08-15-21-27-33-09"});
    rig.server.body += "<!--" + QByteArray(int(MaxDrawPageBytes - rig.server.body.size() - 7), 'x') + "-->";
    ASSERT_EQ(rig.server.body.size(), MaxDrawPageBytes);
    ASSERT_TRUE(rig.runCheck());
    ASSERT_EQ(rig.dlg->shown.size(), 1u);
    EXPECT_TRUE(rig.dlg->shown[0].text.startsWith("检测到以下号码更新："));
}

TEST(PageVisibleText, ANamedStyleSheetOrPictureIsNeverRead)
{
    QTemporaryDir dir;
    for (const char* name : {"style.css", "picture.png"}) {
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
    }
    OpenWatch watch(dir.path());
    const QByteArray page = "<html><head><link rel=\"stylesheet\" href=\"" + dir.filePath("style.css").toUtf8() +
                            "\"><style>@import url(" + dir.filePath("style.css").toUtf8() + ");</style></head><body>"
                            "<p>第一行</p><img src=\"file://" + dir.filePath("picture.png").toUtf8() + "\"><p>chck=</p></body></html>";
    EXPECT_EQ(PageVisibleText(page, "text/html; charset=utf-8"), QString("第一行\nchck="));
    EXPECT_EQ(watch.opened(), QStringList());
}

TEST(PageVisibleText, AmpersandsWithoutSemicolonsAreTakenAsTheyAre)
{
    // Each '&' looks for its ';' only as far as an entity can reach.
    const struct {
        const char* html;
        const char* text;
    } cases[] = {{"a&b", "a&b"},           {"a&amp;b", "a&b"},          {"a&nbsp;&lt;b", "a <b"},
                 {"&;x", "&;x"},           {"&abcdefghi;", "&abcdefghi;"}, {"&#65;&#x42;", "AB"},
                 {"a & b; c", "a & b; c"}, {"&&amp;", "&&"},             {"&#1234567;", "&#1234567;"}};
    for (const auto& c : cases)
        EXPECT_EQ(PageVisibleText(c.html, "text/html; charset=utf-8"), QString::fromUtf8(c.text)) << c.html;
}

// What the net module hands on of a page that fails: no answer at all (the connection refused)
// is the unreachable server's box; an error page of the server is passed over like any page that
// is not the draw history (no box, no import, the date kept).
TEST(DailyImport, ARefusedConnectionIsUnreachableAndAnErrorPageIsPassedOver)
{
    {
        Rig rig;
        rig.server.close();   // nobody listens on the port any more
        ASSERT_TRUE(rig.runCheck());
        ASSERT_EQ(rig.dlg->shown.size(), 1u);
        EXPECT_EQ(rig.dlg->shown[0].text, "服务器暂时无法响应你的更新请求，请稍后再试！");
        EXPECT_EQ(rig.date(), "<none>");
        EXPECT_FALSE(rig.daily.WaitingForPage());
    }
    {
        Rig rig;
        rig.server.status = 404;
        rig.server.body = "<html><body>not here</body></html>";
        ASSERT_TRUE(rig.runCheck());
        EXPECT_EQ(rig.server.requests.size(), 1);
        EXPECT_TRUE(rig.dlg->shown.empty());
        EXPECT_EQ(rig.host.stored(), kTwo);
        EXPECT_EQ(rig.date(), "<none>");
    }
}

// The download is made by the program's module "net": when it cannot be loaded (its file missing
// or not a library), the check fails as with an unreachable server, and the box adds the loader's
// reason. Each case in a process of its own, whose loader has not yet loaded the module.
TEST(DailyImportDeathTest, AModuleThatCannotBeLoadedIsReportedWithTheReason)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const struct {
        const char* what;
        QByteArray file;   // libcorvane_net.so in the module folder; null: none
        const char* reason;
    } cases[] = {
        {"missing", QByteArray(), "No such file"},
        {"not a library", QByteArray(4096, 'x'), "invalid ELF header"},
    };
    for (const auto& c : cases) {
        EXPECT_EXIT(
            {
                QTemporaryDir modules;
                if (!c.file.isNull()) {
                    QFile f(modules.filePath("libcorvane_net.so"));
                    if (!f.open(QIODevice::WriteOnly) || f.write(c.file) != c.file.size())
                        std::exit(2);
                }
                SetProgramModuleFolder(modules.path());
                Rig rig;
                rig.server.body = historyPage(rig.digest(), {"2026119:03-08-15-21-27-33-09"});
                QSignalSpy done(&rig.daily, &TDailyImport::checkFinished);
                rig.daily.Timer2Timer();   // as after the start: a failure is still said
                const bool finished = done.count() == 1 || done.wait(5000);
                const QString text = rig.dlg->shown.empty() ? QString() : rig.dlg->shown[0].text;
                fprintf(stderr, "%s | finished %d boxes %zu requests %lld strip %d date %s\n", qPrintable(text), finished,
                        rig.dlg->shown.size(), static_cast<long long>(rig.server.requests.size()), rig.host.stripShown,
                        qPrintable(rig.date()));
                const bool ok = finished && rig.dlg->shown.size() == 1 &&
                                text.startsWith("服务器暂时无法响应你的更新请求，请稍后再试！\n\n") &&
                                text.contains(QDir::toNativeSeparators(modules.filePath("libcorvane_net.so"))) &&
                                text.contains(QString::fromUtf8(c.reason)) && rig.dlg->shown[0].caption == "提示" &&
                                rig.server.requests.isEmpty() && !rig.daily.WaitingForPage() && rig.date() == "<none>" &&
                                rig.host.stripShown == 0;
                std::exit(ok ? 0 : 1);
            },
            ::testing::ExitedWithCode(0), "")
            << c.what;
    }
}
