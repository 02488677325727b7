#include "draws/DailyImport.h"

#include "draws/DrawStore.h"
#include "draws/DrawFiles.h"
#include "draws/OnlineImport.h"
#include "draws/PageDownload.h"
#include "platform/BusyGuard.h"

#include "platform/AppError.h"
#include "platform/Dialogs.h"
#include "platform/IniFile.h"
#include "platform/ProgramModule.h"
#include "platform/ScopeGuard.h"
#include "platform/Shell.h"

#include "corvane_config.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>
#include <QTimer>
#include <QUrl>

#include <utility>

namespace {

const QString kUpdateSection = QStringLiteral("Update");
const QString kDateKey = QStringLiteral("Date");

const QString kFormatError = QStringLiteral("开奖号码列表格式错误，请重新执行更新！");

} // namespace

TDailyImport::TDailyImport(DrawsHost& host, QTimer& timer2, QObject* parent)
    : QObject(parent), host_(host), timer2_(timer2)
{
    deadline_ = new QTimer(this);
    deadline_->setSingleShot(true);
    connect(deadline_, &QTimer::timeout, this, [this] { guarded([this] { timedOut(); }); });
    connect(&timer2_, &QTimer::timeout, this, [this] { guarded([this] { Timer2Timer(); }); });
    programFile_ = QCoreApplication::applicationFilePath();
}

TDailyImport::~TDailyImport()
{
    abandon();
}

QString TDailyImport::settingsPath() const
{
    return host_.appDir() + QStringLiteral("DrenloSet.ini");
}

QString TDailyImport::today() const
{
    return QLocale::system().toString(clock_().date(), QLocale::ShortFormat);
}

void TDailyImport::abandon()
{
    deadline_->stop();
    page_.clear();
    if (waiting_) {
        waiting_ = false;
        download_->cancel();
        host_.showPageStrip(false);
    }
}

void TDailyImport::Btn_OnLineClick()
{
    if (WaitingForPage())
        return;
    IniFile(settingsPath()).writeString(kUpdateSection, kDateKey, QString());
    manual_ = true;
    timer2_.setInterval(100);
    timer2_.start();
}

void TDailyImport::Timer2Timer()
{
    timer2_.stop();
    const bool manual = manual_;
    manual_ = false;
    if (WaitingForPage())
        return;
    if (IniFile(settingsPath()).readString(kUpdateSection, kDateKey, QString()) == today())
        return;   // the check has already run today

    QString base = host_.url(0).trimmed();
    if (base.isEmpty())
        base = QStringLiteral(CORVANE_URL_DRAWS).trimmed();
    const QUrl url(base + QStringLiteral("his305.html"));
    const QString scheme = url.scheme().toLower();
    if (base.isEmpty() || !url.isValid() || url.host().isEmpty() ||
        (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
        // No update site to ask: the daily check does nothing; 在线更新 says so (that none is set,
        // or, for an address it cannot use, that the server does not answer).
        if (manual) {
            if (base.isEmpty())
                showMessage(QStringLiteral("未设置在线更新的网址，无法在线更新开奖号码。"), QStringLiteral("提示"),
                            MsgIcon::Information);
            else
                serverUnreachable();
        }
        emit checkFinished();
        return;
    }

    if (!download_) {   // the module, and Qt Network with it, is loaded for the first fetch
        QString why;
        if (const auto make = ProgramModuleFunction<NewPageDownloaderFn>(kNetModule, kNewPageDownloader, &why))
            download_.reset(make());
        if (!download_) {
            serverUnreachable(why);   // the date stays: the next check tries again
            emit checkFinished();
            return;
        }
    }
    page_.clear();
    waiting_ = true;
    PageDownloadEvents events;
    // The page is taken as it comes, and never more of it than MaxDrawPageBytes.
    events.announced = [this](qint64 length) {
        guarded([this, length] {
            if (waiting_ && length > MaxDrawPageBytes)
                pageTooLarge();
        });
    };
    events.received = [this](const QByteArray& part) {
        guarded([this, &part] {
            if (!waiting_)
                return;
            page_ += part;
            if (page_.size() > MaxDrawPageBytes)
                pageTooLarge();
        });
    };
    events.ended = [this](const PageDownloadEnd& end) { guarded([this, &end] { pageArrived(end); }); };
    download_->start(url, std::move(events));
    host_.showPageStrip(true);
    deadline_->start(timeLimitMs_);
}

void TDailyImport::serverUnreachable(const QString& reason)
{
    QString text = QStringLiteral("服务器暂时无法响应你的更新请求，请稍后再试！");
    if (!reason.isEmpty())
        text += QStringLiteral("\n\n") + reason;
    showMessage(text, QStringLiteral("提示"), MsgIcon::Warning);
}

void TDailyImport::timedOut()
{
    if (!WaitingForPage())
        return;
    abandon();
    serverUnreachable();   // the date stays, so the next start or 在线更新 tries again
    emit checkFinished();
}

void TDailyImport::pageTooLarge()
{
    if (!WaitingForPage())
        return;
    abandon();
    serverUnreachable();   // as after a time-out: the date stays, the next check tries again
    emit checkFinished();
}

void TDailyImport::pageArrived(const PageDownloadEnd& end)
{
    if (!waiting_)
        return;
    waiting_ = false;
    deadline_->stop();
    host_.showPageStrip(false);
    if (end.failed && !end.answered) {
        // No page at all (no connection, refused, name not found).
        serverUnreachable();
        emit checkFinished();
        return;
    }
    // An error page of the server has no digest line and is passed over like any other page.
    page_ += end.tail;
    const QByteArray body = std::exchange(page_, QByteArray());
    if (body.size() > MaxDrawPageBytes) {
        serverUnreachable();
        emit checkFinished();
        return;
    }
    const ScopeGuard finished([this] { emit checkFinished(); });
    handlePage(body, end.contentType);
}

void TDailyImport::handlePage(const QByteArray& body, const QByteArray& contentType)
{
    const DrawPage page = ReadDrawPage(PageVisibleText(body, contentType));
    if (!page.isDrawPage)
        return;   // not the draw-history page: nothing imported, the date not written
    if (!page.digest.isEmpty() && page.digest != FileDigestHex(programFile_).trimmed()) {
        showMessage(QStringLiteral("软件已经发布新版，请升级或安装最新版本后再继续使用！"), QStringLiteral("Tessmar提示"),
                    MsgIcon::Information);
        if (QFileInfo::exists(host_.appDir() + QStringLiteral("DrenloUpdate")))
            Menu_SoftUpdateClick();
        else
            openUpdatePage();
        // The outdated program ends at once, without the close question; its settings are still
        // written, as at any close, so nothing of the user's is lost.
        host_.endProgram();
        return;
    }
    if (host_.busyState().busy())
        return;   // the tables are in use: the date stays, the next check imports
    ImportDraws(page.drawLines);
    IniFile(settingsPath()).writeString(kUpdateSection, kDateKey, today());
}

void TDailyImport::ImportDraws(const QStringList& lines)
{
    const QStringList fresh = NewDrawLines(lines, host_.drawTables());
    if (fresh.isEmpty()) {
        host_.setStatus(QStringLiteral("没有可以更新的开奖号码了！"));
        return;
    }
    if (showMessage(DrawUpdateQuestion(fresh), QStringLiteral("号码更新"), MsgIcon::Question, BtnYes | BtnNo, BtnYes) != BtnYes)
        return;
    host_.setStatus(QStringLiteral("开始更新号码...请稍候"));
    BusyGuard hourglass;
    // Every line is checked before anything is written; a bad line stores nothing.
    std::vector<BallRow> rows;
    rows.reserve(static_cast<size_t>(fresh.size()));
    bool ok = true;
    for (const QString& line : fresh) {
        BallRow row{};
        if (!ReadPageDrawLine(line, row)) {
            ok = false;
            break;
        }
        rows.push_back(row);
    }
    if (ok)
        ok = host_.drawDatabase().storeDraws(rows) < 0;
    if (!ok) {
        host_.setStatus(kFormatError);
        hourglass.restore();
        showMessage(kFormatError, QStringLiteral("Corvane"), MsgIcon::Warning);
        return;
    }
    host_.setStatus(QStringLiteral("开奖号码已经入库……开奖更新各项分析数据，请稍候！"));
    host_.LoadBallsFromDB();
    hourglass.restore();
    host_.setStatus(QStringLiteral("开奖号码更新完毕！"));
}

void TDailyImport::openUpdatePage()
{
    QString page = host_.url(4).trimmed();
    if (page.isEmpty())
        page = QStringLiteral(CORVANE_URL_UPDATE).trimmed();
    if (page.isEmpty() || !shellOpenUrl(page))
        showMessage(QStringLiteral("找不到升级程序，请到网站下载最新版本！"), QStringLiteral("Corvane"), MsgIcon::Warning);
}

void TDailyImport::Menu_SoftUpdateClick()
{
    const QString updater = host_.appDir() + QStringLiteral("DrenloUpdate");
    if (!QFileInfo::exists(updater)) {
        openUpdatePage();
        return;
    }
    if (!startDetached(updater, host_.appDir()))
        showMessage(QStringLiteral("无法启动升级程序：%1").arg(updater), QStringLiteral("Corvane"), MsgIcon::Error);
}

void TDailyImport::Menu_GuestBookClick()
{
    OpenMakerPage(QStringLiteral(CORVANE_URL_GUESTBOOK), QStringLiteral("未设置问题反馈的网址。"));
}
