#include "updater/UpdateMain.h"

#include "platform/AppError.h"
#include "platform/BusyGuard.h"
#include "platform/Dialogs.h"
#include "platform/HoverHints.h"
#include "platform/HtmlView.h"
#include "platform/IniFile.h"
#include "platform/OfflineHtml.h"
#include "platform/ScopeGuard.h"
#include "platform/Shell.h"
#include "platform/TextFile.h"
#include "updater/Fetcher.h"
#include "updater/Installer.h"
#include "updater/MainProgram.h"
#include "updater/UpdateProxy.h"

#include "drenlo_config.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QListWidget>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace {

QString u8(const char* text)
{
    return QString::fromUtf8(text);
}

const char* const kProduct = "Corvane";
constexpr qint64 kMaxNotesBytes = 1024 * 1024;

// The release notes: HTML shown in a view that loads nothing it names (no pictures, no style
// sheets, no script); a link opens in the user's browser when it is http or https.
class NotesBrowser : public HtmlView {
public:
    using HtmlView::HtmlView;
    QUrl base;
};

// The picture of the left strip, drawn rather than shipped, at the given device pixel ratio so
// that it stays sharp at any scale.
QPixmap updatePicture(qreal pixelRatio)
{
    QPixmap pixmap(QSize(100, 105) * pixelRatio);
    pixmap.setDevicePixelRatio(pixelRatio);   // the painter draws in the picture's own pixels
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient gradient(0, 0, 0, 105);
    gradient.setColorAt(0, QColor(0x2F, 0x6F, 0xC8));
    gradient.setColorAt(1, QColor(0x12, 0x3A, 0x78));
    p.fillRect(QRect(0, 0, 100, 105), gradient);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 230));
    const QPointF arrow[] = {{38, 14}, {62, 14}, {62, 38}, {76, 38}, {50, 62}, {24, 38}, {38, 38}};
    p.drawPolygon(arrow, 7);
    p.setPen(Qt::white);
    QFont font = p.font();
    font.setPixelSize(16);
    font.setBold(true);
    p.setFont(font);
    p.drawText(QRect(0, 68, 100, 30), Qt::AlignCenter, u8("在线更新"));
    return pixmap;
}

}   // namespace

UpdaterConfig UpdaterConfig::builtIn(const QString& appDir)
{
    UpdaterConfig config;
    config.appDir = appDir;
    config.updateFolder = QString::fromUtf8(DRENLO_URL_UPDATE_FOLDER);
    config.downloadPage = QString::fromUtf8(DRENLO_URL_DOWNLOAD);
    config.homePage = QString::fromUtf8(DRENLO_URL_HOMEPAGE);
    config.contact = QString::fromUtf8(DRENLO_CONTACT);
    config.mainCaption = QString::fromUtf8(DRENLO_MAIN_CAPTION);
    return config;
}

QString TUpdateMain::Caption()
{
    return u8("Corvane - 在线更新");
}

TUpdateMain::TUpdateMain(const UpdaterConfig& config, QWidget* parent)
    : QMainWindow(parent), config_(config)
{
    // FormCreate
    appDir_ = QDir::cleanPath(config_.appDir);
    if (!appDir_.endsWith(QLatin1Char('/')))
        appDir_ += QLatin1Char('/');
    remoteVersion_ = UnknownVersion();
    localVersion_ = UnknownVersion();
    IDHTTP_Update = new Fetcher(this);
    QString server;
    int port = 0;
    ParseProxy(QStringLiteral("http"), server, port);
    if (!server.isEmpty())
        IDHTTP_Update->setProxy(QNetworkProxy(QNetworkProxy::HttpProxy, server, static_cast<quint16>(port)));
    buildControls();
}

void TUpdateMain::buildControls()
{
    setObjectName(QStringLiteral("UpdateMain"));
    setWindowTitle(Caption());
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);

    auto* central = new QWidget(this);
    auto* row = new QHBoxLayout(central);
    row->setContentsMargins(4, 4, 4, 0);
    row->setSpacing(4);

    // Left strip PN_1: the picture and the two buttons.
    auto* PN_1 = new QWidget(central);
    PN_1->setObjectName(QStringLiteral("PN_1"));
    PN_1->setFixedWidth(113);
    auto* left = new QVBoxLayout(PN_1);
    left->setContentsMargins(0, 0, 0, 0);
    left->setSpacing(6);
    IMG_Update = new QLabel(PN_1);
    IMG_Update->setObjectName(QStringLiteral("IMG_Update"));
    IMG_Update->setPixmap(updatePicture(IMG_Update->devicePixelRatioF()));
    IMG_Update->setFixedSize(100, 105);
    IMG_Update->setCursor(Qt::PointingHandCursor);
    IMG_Update->installEventFilter(this);
    left->addWidget(IMG_Update, 0, Qt::AlignHCenter);
    left->addSpacing(4);
    Btn_Check = new QPushButton(u8("检查更新"), PN_1);
    Btn_RunMain = new QPushButton(u8("启动主程序"), PN_1);
    Btn_Check->setObjectName(QStringLiteral("Btn_Check"));
    Btn_RunMain->setObjectName(QStringLiteral("Btn_RunMain"));
    Btn_RunMain->setEnabled(false);
    for (QPushButton* button : {Btn_Check, Btn_RunMain})
        left->addWidget(button);
    left->addStretch(1);
    row->addWidget(PN_1);

    // Right part: the browser PN_Check above, the file list and progress bar PN_U below.
    auto* right = new QVBoxLayout;
    right->setSpacing(4);
    auto* PN_Check = new QFrame(central);
    PN_Check->setObjectName(QStringLiteral("PN_Check"));
    PN_Check->setFrameShape(QFrame::Panel);
    PN_Check->setFrameShadow(QFrame::Sunken);
    PN_Check->setFixedHeight(115);
    auto* checkLayout = new QVBoxLayout(PN_Check);
    checkLayout->setContentsMargins(1, 1, 1, 1);
    auto* notes = new NotesBrowser(PN_Check);
    notes->setFrameShape(QFrame::NoFrame);
    connect(notes, &QTextBrowser::anchorClicked, this, [notes](const QUrl& link) {
        guarded([&] {
            const QUrl target = notes->base.resolved(link);
            const QString scheme = target.scheme().toLower();
            if (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
                shellOpenUrl(target.toString());
        });
    });
    WebBrowser1 = notes;
    WebBrowser1->setObjectName(QStringLiteral("WebBrowser1"));
    checkLayout->addWidget(WebBrowser1);
    right->addWidget(PN_Check);
    auto* PN_U = new QWidget(central);
    PN_U->setObjectName(QStringLiteral("PN_U"));
    auto* uLayout = new QVBoxLayout(PN_U);
    uLayout->setContentsMargins(0, 0, 0, 0);
    uLayout->setSpacing(4);
    LST_File = new QListWidget(PN_U);
    LST_File->setObjectName(QStringLiteral("LST_File"));
    LST_File->setMinimumHeight(44);
    uLayout->addWidget(LST_File, 1);
    PB_Down = new QProgressBar(PN_U);
    PB_Down->setObjectName(QStringLiteral("PB_Down"));
    PB_Down->setTextVisible(false);
    PB_Down->setFixedHeight(14);
    PB_Down->setRange(0, 1);
    PB_Down->setValue(0);
    uLayout->addWidget(PB_Down);
    right->addWidget(PN_U, 1);
    row->addLayout(right, 1);
    setCentralWidget(central);

    // FormMouseMove, Btn_CheckMouseMove, Btn_RunMainMouseMove: the hint of what the pointer moves
    // onto. A disabled button has none; the window's own is not shown while a check runs; the
    // picture, the notes, the file list and the progress bar have none.
    auto* hints = new HoverHints(this, [this](const QString& t) { setStatus(t); });
    const auto windowHint = [this] { return check_.busy() ? QString() : u8("《Corvane》在线更新程序！"); };
    hints->add(central, windowHint);
    hints->add(PN_1, windowHint);
    hints->add(Btn_Check, [this] { return Btn_Check->isEnabled() ? u8("检查软件是否有更新版本……") : QString(); });
    hints->add(Btn_RunMain, [this] { return Btn_RunMain->isEnabled() ? u8("启动主程序应用更新……") : QString(); });
    for (QWidget* quiet : std::initializer_list<QWidget*>{IMG_Update, PN_Check, LST_File, PB_Down})
        hints->add(quiet, HoverHints::Hint{});

    Stat_1 = new QLabel(this);
    Stat_1->setObjectName(QStringLiteral("Stat_1"));
    Stat_1->setTextFormat(Qt::PlainText);   // it shows the names of the release description
    statusBar()->addWidget(Stat_1, 1);
    statusBar()->setSizeGripEnabled(false);

    connect(Btn_Check, &QPushButton::clicked, this, [this] { guarded([this] { Btn_CheckClick(); }); });
    connect(Btn_RunMain, &QPushButton::clicked, this, [this] { guarded([this] { Btn_RunMainClick(); }); });
    connect(IDHTTP_Update, &Fetcher::workBegin, this, [this](qint64 announced) {
        PB_Down->setMaximum(announced > 0 ? static_cast<int>(std::min<qint64>(announced, INT_MAX)) : 0);
        PB_Down->setValue(0);
    });
    connect(IDHTTP_Update, &Fetcher::work, this, [this](qint64 received) {
        if (PB_Down->maximum() > 0)
            PB_Down->setValue(static_cast<int>(std::min<qint64>(received, PB_Down->maximum())));
    });
    connect(IDHTTP_Update, &Fetcher::workEnd, this, [this] {
        PB_Down->setMaximum(1);
        PB_Down->setValue(0);
    });

    // Client area 438 x 220, larger only when the fonts need it; centred on the screen.
    const QSize least = minimumSizeHint();
    setFixedSize(std::max(438, least.width()), std::max(220, least.height()));
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void TUpdateMain::setStallTimeoutMs(int ms)
{
    IDHTTP_Update->setStallTimeoutMs(ms);
}

QString TUpdateMain::statusText() const
{
    return Stat_1->text();
}

QStringList TUpdateMain::fileLines() const
{
    QStringList lines;
    for (int i = 0; i < LST_File->count(); ++i)
        lines << LST_File->item(i)->text();
    return lines;
}

bool TUpdateMain::runMainEnabled() const
{
    return Btn_RunMain->isEnabled();
}

bool TUpdateMain::checkEnabled() const
{
    return Btn_Check->isEnabled();
}

QString TUpdateMain::notesText() const
{
    return WebBrowser1->toPlainText();
}

void TUpdateMain::BringToFront()
{
    showNormal();
    raise();
    activateWindow();
}

void TUpdateMain::setStatus(const QString& text)
{
    Stat_1->setText(text);
    Stat_1->setToolTip(PlainToolTip(text));
}

void TUpdateMain::setLine(int row, const QString& state, const QString& name)
{
    if (QListWidgetItem* item = LST_File->item(row)) {
        item->setText(state + QLatin1Char('\t') + name);
        item->setToolTip(PlainToolTip(name));   // the whole of a reason the line cannot show
    }
}

int TUpdateMain::box(const QString& text, MsgIcon icon)
{
    return showMessage(text, u8(kProduct), icon);   // the dialog layer lifts the wait cursor meanwhile
}

void TUpdateMain::writeVersionFile(const QStringList& lines)
{
    writeTextLines(appDir_ + QStringLiteral("update.ini"), lines);
}

void TUpdateMain::reportDownloadError(const QString& status)
{
    setStatus(status);
    const QString contact = config_.contact.trimmed();
    box(u8("下载更新文件时遇到错误!\r\n如果确定您的网络连接没问题，可能是服务器故障!\r\n请与作者联系，对于您使用的不便我深感抱歉!")
            + u8("\r\n\r\n") + (contact.isEmpty() ? u8("联系方式：未设置") : config_.contact),
        MsgIcon::Warning);
    setStatus(status);
    writeVersionFile(VersionFileLines(localVersion_));
}

void TUpdateMain::reportFileError(int row, bool installing, const QString& name, const QString& reason)
{
    const QString why = u8("（") + reason + u8("）");
    setLine(row, installing ? u8("更新错误...") : u8("下载错误..."), name + why);
    reportDownloadError((installing ? u8("更新文件") : u8("下载文件")) + name + u8("时遇到错误!") + why);
}

void TUpdateMain::showNotes(const QString& address)
{
    const FetchResult notes = IDHTTP_Update->fetchText(address, kMaxNotesBytes);
    auto* browser = static_cast<NotesBrowser*>(WebBrowser1);
    browser->base = QUrl(address);
    if (!notes.ok)
        return;
    const QString text = DecodePage(notes.body, notes.contentType);
    if (notes.contentType.toLower().trimmed().startsWith("text/plain"))
        browser->setPlainText(text);
    else
        browser->setHtml(text);
}

void TUpdateMain::Btn_CheckClick()
{
    if (check_.busy())
        return;

    // The buttons stay disabled and the wait cursor shows until the check ends, however it
    // ends; a close asked for meanwhile happens then.
    BusyGuard busy(check_);
    bool runMain = Btn_RunMain->isEnabled();
    closeRequested_ = false;
    Btn_Check->setEnabled(false);
    Btn_RunMain->setEnabled(false);
    const ScopeGuard ended([&] {
        busy.release();
        Btn_Check->setEnabled(true);
        Btn_RunMain->setEnabled(runMain);
        if (closeRequested_) {
            closeRequested_ = false;
            close();
        }
    });

    // 1-2. The installed version.
    localVersion_ = ReadLocalVersion(appDir_ + QStringLiteral("update.ini"));
    if (localVersion_ == UnknownVersion()) {
        box(u8("未检测到您使用的软件当前的版本号！\r\n\r\n请先运行主程序，谢谢！"), MsgIcon::Warning);
        return;
    }

    // 3-7. The release description, from U10 or else the update folder (allowed addresses only).
    QString base = IniFile(appDir_ + QStringLiteral("DrenloSet.ini")).readString(QStringLiteral("URLs"), QStringLiteral("U10"), QString());
    if (!IsAllowedAddress(base))
        base = config_.updateFolder;
    setStatus(u8("正在检查更新信息……"));
    remoteVersion_ = UnknownVersion();
    ReleaseInfo release;
    QStringList releaseLines;
    if (IsAllowedAddress(base)) {
        const FetchResult page = IDHTTP_Update->fetchText(JoinAddress(base, QStringLiteral("Uinfo.html")), MaxReleaseBytes);
        if (closeRequested_)
            return;
        if (page.ok) {
            releaseLines = PageTextLines(page.body, page.contentType);
            WebBrowser1->setPlainText(releaseLines.join(QLatin1Char('\n')));
            setStatus(u8("成功下载信息文件，正在分析……"));
            QCoreApplication::processEvents();
            if (closeRequested_)
                return;
            release = ParseRelease(releaseLines);
            remoteVersion_ = release.version;
        }
    }

    // 8. Nothing newer (or nothing readable).
    if (!IsNewerVersion(remoteVersion_, localVersion_)) {
        if (remoteVersion_ != UnknownVersion() && CompareVersions(remoteVersion_, localVersion_) == 0) {
            box(u8("您正在使用最新版本的软件！感谢支持《Corvane》！"), MsgIcon::Information);
        } else {
            const QString page = config_.downloadPage.trimmed();
            box(u8("抱歉，无法更新！请稍后再试或直接到网站下载最新版的软件。\r\n\r\n网址：") + (page.isEmpty() ? u8("未设置") : page),
                MsgIcon::Warning);
        }
        writeVersionFile(VersionFileLines(localVersion_));
        setStatus(u8("更新完成！"));
        return;
    }

    // 9. The release notes.
    showNotes(JoinAddress(base, QStringLiteral("Update.html")));
    if (closeRequested_)
        return;

    // 10. The list of files.
    LST_File->clear();
    for (const ReleaseFile& file : release.files) {
        QCoreApplication::processEvents();
        LST_File->addItem(u8("等待下载...\t") + file.name);
    }
    if (closeRequested_)
        return;

    // Every name and folder is confined before any file is touched.
    QList<InstallItem> items;
    try {
        items = PlanInstall(release.files, appDir_);
    } catch (const InstallError& e) {
        reportFileError(e.index(), false, release.files.value(e.index()).name, e.message());
        return;
    }

    // 11. The download folder.
    setStatus(u8("开始下载更新文件……"));
    if (!QDir().mkpath(appDir_ + QStringLiteral("temp"))) {
        reportDownloadError(u8("下载更新文件时遇到错误!（无法创建下载目录 temp）"));
        return;
    }

    // 12-13. Every file into temp/, verified; the first failure ends the check.
    for (int i = 0; i < release.files.size(); ++i) {
        const ReleaseFile& file = release.files[i];
        QCoreApplication::processEvents();
        if (closeRequested_)
            return;
        LST_File->setCurrentRow(i);
        setStatus(u8("正在下载……") + file.name);
        QFile::remove(items[i].download);
        setLine(i, u8("正在下载..."), file.name);
        FetchResult result;
        if (config_.updateFolder.trimmed().isEmpty())
            result.error = u8("未设置更新文件的网址");
        else
            result = IDHTTP_Update->DownloadFile(FileAddress(config_.updateFolder, file.name), items[i].download, file.sha256);
        if (closeRequested_)
            return;
        if (!result.ok) {
            reportFileError(i, false, file.name, result.error);
            return;
        }
        setLine(i, u8("成功下载..."), file.name);
    }

    // 14. The main program must have ended. It still runs while its single-instance socket takes
    // a connection, whether it answers or not (stopped, busy or hung, it still holds its files),
    // or while a top-level window carries its caption (updater/MainProgram).
    setStatus(u8("开始执行更新……"));
    while (MainProgramRunning(config_.mainCaption)) {
        box(u8("主程序正在运行,请先退出……"), MsgIcon::Warning);
        if (closeRequested_)
            return;
    }

    // 15. All files in place, or none.
    try {
        InstallFiles(items, [&](int i) {
            setStatus(u8("正在更新……") + release.files[i].name);
            QCoreApplication::processEvents();
            return !closeRequested_;
        }, replaceCheck_);
    } catch (const InstallError& e) {
        if (!closeRequested_)
            reportFileError(e.index(), true, release.files.value(e.index()).name, e.message());
        return;
    }

    // 16. Done: the version file names the new release.
    writeVersionFile(releaseLines);
    setStatus(u8("更新完成,请运行程序!"));
    runMain = true;
}

void TUpdateMain::Btn_RunMainClick()
{
    for (const char* name : {"Corvane", "Pellix"}) {
        const QString program = appDir_ + QString::fromLatin1(name);
        if (QFileInfo(program).isFile()) {
            if (!startDetached(program, appDir_))
                break;
            close();
            return;
        }
    }
    showMessage(u8("主程序已经被更改，无法完成调用，请重新安装!"), u8(kProduct), MsgIcon::Error);
}

void TUpdateMain::IMG_UpdateClick()
{
    // With no home page set, a box says so, as the main program's 访问网站 does.
    OpenMakerPage(config_.homePage, u8("未设置网站地址。"));
}

bool TUpdateMain::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease && watched == IMG_Update) {
        guarded([this] { IMG_UpdateClick(); });
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void TUpdateMain::closeEvent(QCloseEvent* event)
{
    // Closing during a check cancels it: the running fetch stops, nothing is installed, and
    // the window closes as soon as the check has ended.
    if (check_.busy()) {
        closeRequested_ = true;
        IDHTTP_Update->cancel();
        setStatus(u8("正在取消更新……"));
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}
