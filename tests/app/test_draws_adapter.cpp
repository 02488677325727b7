// The draw history in the main window: the items of 开奖号码(&B) and their buttons, a new draw
// added by hand, by a draw file and from a page on a local server reaching every issue list
// without a restart, 删除 of every issue, and the release check ending through the close question.
#include "app/DrawsAdapter.h"
#include "draws/ProbabilityTab.h"
#include "app/MainFrm.h"
#include "draws/DailyImport.h"
#include "draws/InOutFrm.h"
#include "draws/InsertModifyFrm.h"
#include "platform/Dialogs.h"
#include "platform/IniFile.h"
#include "program_folder.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

struct Started {
    ProgramFolder folder;
    ScriptedDialogsGuard dlg;
    std::unique_ptr<TMainFrm> w;

    Started()
    {
        folder.make({{2026117, 4, 11, 14, 22, 26, 27, 4}, {2026118, 5, 21, 22, 23, 28, 31, 14}});
        QImage img(8, 8, QImage::Format_RGB32);
        img.fill(Qt::white);
        img.save(folder.path() + "balls/red.bmp", "BMP");
        img.save(folder.path() + "balls/blue.bmp", "BMP");
        w = std::make_unique<TMainFrm>(folder.path());
        EXPECT_TRUE(w->FormCreate());
        w->show();
        w->FormShow();
        w->Timer2.stop();   // no daily check here
    }
    DrawsAdapter& wiring() { return w->draws(); }
    void expectLastIssue(const QString& issue)
    {
        EXPECT_EQ(w->TermList->item(w->TermList->count() - 1)->text(), issue);
        EXPECT_EQ(w->draws().rate()->CB_glEndTerm->itemText(w->draws().rate()->CB_glEndTerm->count() - 1), issue);
        EXPECT_EQ(w->Draws.Balls.back()[0], issue.toInt());
        EXPECT_EQ(static_cast<int>(w->Draws.BallYL.size()), w->Draws.drawCount() + 1);
    }
};

QStringList actionTexts(QMenu* m)
{
    QStringList t;
    for (QAction* a : m->actions())
        if (!a->isSeparator())
            t << a->text();
    return t;
}

} // namespace

TEST(DrawsAdapter, MenuItemsAndButtons)
{
    Started s;
    EXPECT_EQ(actionTexts(s.w->Menu_Balls), QStringList({"添加", "修改", "删除", "导入", "导出", "在线更新"}));
    EXPECT_TRUE(actionTexts(s.w->Menu_Help).contains("软件升级"));
    EXPECT_TRUE(actionTexts(s.w->Menu_Help).contains("问题反馈"));
    EXPECT_EQ(s.wiring().Btn_OnLine->toolTip(), "在线更新开奖号码");
    EXPECT_EQ(s.wiring().BitBtn1->toolTip(), "导入开奖号码");
}

TEST(DrawsAdapter, DrawAddedByHandReachesEveryList)
{
    Started s;
    s.wiring().Btn_Insert->click();
    auto windows = s.w->findChildren<TInsertModifyFrm*>();
    ASSERT_EQ(windows.size(), 1);
    TInsertModifyFrm* entry = windows[0];
    EXPECT_EQ(entry->ED_termNo->text(), "2026119");
    const char* reds[] = {"3", "8", "15", "21", "27", "33", "9"};
    for (int f = 1; f <= 7; ++f)
        entry->ED_Red[f]->setText(reds[f - 1]);
    entry->Btn_CommitClick();
    EXPECT_EQ(s.dlg->shown.back().text, "提交成功!");
    s.expectLastIssue("2026119");
    EXPECT_EQ(s.w->ShownTerm, 2026119);
}

TEST(DrawsAdapter, DrawFileImportReachesEveryListAndDeleteAllEmptiesThem)
{
    Started s;
    s.wiring().BitBtn1->click();
    auto windows = s.w->findChildren<TInOutFrm*>();
    ASSERT_EQ(windows.size(), 1);
    windows[0]->Memo1->setPlainText("2026119:03-08-15-21-27-33-09\n2026120:01-02-03-04-05-06-07");
    windows[0]->Btn_InportClick();
    EXPECT_TRUE(s.dlg->shown.empty());
    s.expectLastIssue("2026120");

    s.w->TermList->selectAll();
    s.wiring().Btn_Del->click();
    EXPECT_EQ(s.w->TermList->count(), 0);
    EXPECT_EQ(s.w->Draws.drawCount(), 0);
    EXPECT_EQ(s.w->ShownTerm, 0);
    EXPECT_EQ(s.w->StatusPanel0->text(), "删除操作完成!");
}

TEST(DrawsAdapter, ReleaseCheckEndsThroughTheCloseQuestionAndWritesSettings)
{
    Started s;
    s.w->Settings.ExitBoxShow = "";   // the close question is asked
    s.dlg->messageAnswers.push_back(BtnNo);   // "继续使用软件"
    EXPECT_FALSE(s.wiring().closeProgram());
    EXPECT_TRUE(s.w->isVisible());
    s.dlg->messageAnswers.push_back(BtnYes);
    EXPECT_TRUE(s.wiring().closeProgram());
    EXPECT_FALSE(s.w->isVisible());
    EXPECT_TRUE(QFile::exists(s.folder.path() + "DrenloSet.ini"));
}

TEST(DrawsAdapter, DrawFromAPageOnALocalServerReachesEveryList)
{
    Started s;
    // The draw-history page, served once per request from 127.0.0.1.
    const QByteArray page = "<html><body><p>history</p><p>chck=</p><p>notes</p>"
                            "2026118:05-21-22-23-28-31-14<br>2026119:03-08-15-21-27-33-09<br></body></html>";
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost, 0));
    QObject::connect(&server, &QTcpServer::newConnection, &server, [&server, page] {
        QTcpSocket* socket = server.nextPendingConnection();
        auto request = std::make_shared<QByteArray>();
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket, request, page] {
            *request += socket->readAll();
            if (!request->contains("\r\n\r\n"))
                return;
            socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nContent-Length: " +
                          QByteArray::number(page.size()) + "\r\nConnection: close\r\n\r\n" + page);
            socket->disconnectFromHost();
        });
    });
    s.w->Settings.Urls[0] = QString("http://127.0.0.1:%1/").arg(server.serverPort());
    s.dlg->messageAnswers.push_back(BtnYes);
    QSignalSpy done(s.wiring().dailyImport(), &TDailyImport::checkFinished);
    s.wiring().Btn_OnLine->click();
    ASSERT_TRUE(done.wait(5000));
    ASSERT_EQ(s.dlg->shown.size(), 1u);
    EXPECT_EQ(s.dlg->shown[0].text, "检测到以下号码更新：\n\n2026119:03-08-15-21-27-33-09");
    s.expectLastIssue("2026119");
    EXPECT_EQ(s.w->StatusPanel0->text(), "开奖号码更新完毕！");
}
