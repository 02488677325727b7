#pragma once
// The daily online draw import and the release check, run by the main window's Timer2 once a
// day shortly after the window is first shown, and again at once by 在线更新 (Btn_OnLineClick).
// The update site's draw-history page (U1 + "his305.html", else the build's address; nothing is
// fetched when neither is set) is fetched by the module "net" (draws/PageDownload.h; http/https
// only, the system proxy, a 15-second limit, at most MaxDrawPageBytes: a larger page is answered
// like a time-out), reduced to its visible text, and:
//  - when it names a release digest other than the running program file's, the user is told,
//    the updater (or the update page) is started, and the program ends at once, without the
//    close question, its settings written (host.endProgram());
//  - otherwise the draw lines the history lacks or holds differently are listed and, after Yes,
//    checked all before any is written, stored in one transaction and the tables reloaded.
// The fetch runs asynchronously on the GUI thread; 在线更新 while it waits is ignored; the
// object's destruction (closing the window) abandons it. The module is loaded for the first
// fetch; when it cannot be, that fetch fails as an unreachable server does, the loader's reason
// added to the box. Also 软件升级 and 问题反馈.
#include "draws/DrawsHost.h"

#include <QDateTime>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class PageDownloader;
struct PageDownloadEnd;
class QTimer;

class TDailyImport : public QObject {
    Q_OBJECT
public:
    // timer2: the main window's one-shot Timer2 (100 ms); its timeout runs Timer2Timer.
    TDailyImport(DrawsHost& host, QTimer& timer2, QObject* parent = nullptr);
    ~TDailyImport() override;

    void Btn_OnLineClick();
    void Timer2Timer();
    // Stores the draw lines after confirmation (see the header comment) and reloads.
    void ImportDraws(const QStringList& lines);
    void Menu_SoftUpdateClick();
    void Menu_GuestBookClick();
    // Drops a waiting fetch without a message.
    void abandon();

    bool WaitingForPage() const { return waiting_; }

    // For tests: the time limit of a fetch, the program file whose digest is compared, and the
    // clock that tells the day of the once-a-day check (the system's by default).
    void setTimeLimitMs(int ms) { timeLimitMs_ = ms; }
    void setProgramFile(const QString& path) { programFile_ = path; }
    void setClock(std::function<QDateTime()> clock) { clock_ = std::move(clock); }

signals:
    // A check ended (page handled, nothing to do, failure shown, or time-out).
    void checkFinished();

private:
    QString settingsPath() const;
    QString today() const;
    void pageArrived(const PageDownloadEnd& end);
    void timedOut();
    void pageTooLarge();
    // The box of a fetch that failed; `reason`, when given, is added below its text.
    void serverUnreachable(const QString& reason = QString());
    void handlePage(const QByteArray& body, const QByteArray& contentType);
    void openUpdatePage();

    DrawsHost& host_;
    QTimer& timer2_;
    std::unique_ptr<PageDownloader> download_;   // made for the first fetch, not at start-up
    bool waiting_ = false;   // a fetch runs
    QByteArray page_;   // what has arrived of the page so far
    QTimer* deadline_ = nullptr;
    bool manual_ = false;   // the running check was asked for by 在线更新
    int timeLimitMs_ = 15000;
    QString programFile_;
    std::function<QDateTime()> clock_ = [] { return QDateTime::currentDateTime(); };
};
