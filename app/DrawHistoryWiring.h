#pragma once
// Joins the draw history windows to the main window: the host they ask (DrawHistoryHost), the
// items of 开奖号码(&B) (添加, 修改, 删除, 导入, 导出, 在线更新) and their buttons under TermList,
// 软件升级 and 问题反馈 of 帮助(&H), the daily online check on Timer2 and its PN_Web strip.
#include "draws/DrawHistoryHost.h"

#include <QObject>

class QAction;
class QLabel;
class TDailyImport;
class TMainFrm;
class QToolButton;

class DrawHistoryWiring : public QObject, public DrawHistoryHost {
    Q_OBJECT
public:
    explicit DrawHistoryWiring(TMainFrm& main);

    TDailyImport* Daily = nullptr;
    QToolButton *Btn_Insert = nullptr, *Btn_Re = nullptr, *Btn_Del = nullptr, *BitBtn1 = nullptr, *BitBtn2 = nullptr,
                *Btn_OnLine = nullptr;
    QAction *Menu_BallsInsert = nullptr, *Menu_BallsModify = nullptr, *Menu_BallsDelete = nullptr,
            *Menu_BallsImport = nullptr, *Menu_BallsExport = nullptr, *Menu_BallsOnline = nullptr,
            *Menu_SoftUpdate = nullptr, *Menu_GuestBook = nullptr;
    QLabel* PN_Web = nullptr;

    // ---- DrawHistoryHost ----
    DrawDatabase& drawDatabase() override;
    const DrawTables& drawTables() override;
    QStringList issues() override;
    QStringList selectedIssues() override;
    QWidget* mainWindow() override;
    QString appDir() override;
    QString url(int index) override;
    void LoadBallsFromDB() override;
    void setStatus(const QString& text) override;
    void terminateProgram() override;
    bool closeProgram() override;
    void showPageStrip(bool shown) override;
    bool busy() override;

private:
    void buildButtons();
    void buildMenus();

    TMainFrm& main_;
};

// Makes the wiring (a child of the main window) and keeps it in main.DrawHistory.
void ComposeDrawHistory(TMainFrm& main);
