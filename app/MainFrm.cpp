#include "app/MainFrm.h"
#include "app/LinksAdapter.h"

#include "app/AnalysisAdapter.h"
#include "app/BetsAdapter.h"
#include "app/ChartsAdapter.h"
#include "app/DrawsAdapter.h"
#include "app/FilterAdapter.h"
#include "app/FilterRunAdapter.h"
#include "bets/CastListPanel.h"
#include "bets/PadsPanel.h"
#include "draws/AboutFrm.h"
#include "draws/BlueBallTab.h"
#include "draws/CompanionTab.h"
#include "draws/ProbabilityTab.h"
#include "draws/RedDistributionTab.h"
#include "draws/TabWidgets.h"
#include "filter/ConditionFile.h"
#include "filter/FilterRun.h"
#include "filter/FilterTab.h"
#include "analysis/NumberAnalysisTab.h"
#include "filter/SchemeStore.h"

#include "platform/AppError.h"
#include "platform/Dialogs.h"
#include "platform/Shell.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolTip>
#include <QVBoxLayout>

namespace {

const char* const kTabCaptions[8] = {"投注过滤", "红球分布", "号码概率", "号码趋势", "号码分析", "号码伴随", "号码关联", "捕蓝特区"};

} // namespace

QString TMainFrm::MainCaption()
{
    return QStringLiteral("Corvane - ") + QString::fromUtf8(CORVANE_SITE_NAME);
}

TMainFrm::TMainFrm(const QString& appDir, QWidget* parent)
    : QMainWindow(parent)
{
    AppDir = QDir::fromNativeSeparators(appDir);
    if (!AppDir.endsWith('/'))
        AppDir += '/';
    setWindowTitle(MainCaption());
    setMinimumSize(1000, 740);
    Timer1.setInterval(200000);
    Timer2.setInterval(100);
    Timer2.setSingleShot(true);
    connect(&Timer1, &QTimer::timeout, this, [this] { guarded([this] { Timer1Timer(); }); });
    buildControls();
    buildMenus();
    m_schemes = std::make_unique<SchemeStore>(AppDir, AppDir + QStringLiteral("DrenloSet.ini"));
    m_filter = new FilterAdapter(*this, {PN_Filter, Menu_System}, this);
    m_bets = new BetsAdapter(*this, {Panel16, m_filter->tab(), Menu_CastList}, this);
    m_filterRun = new FilterRunAdapter(*this, *m_filter->tab(), this);
    m_draws = new DrawsAdapter(*this,
                               {TabS_Main[2], TabS_Main[3], TabS_Main[6], TabS_Main[8], PN_BallButtons, Menu_Balls, Menu_Help,
                                statusBar(), &Timer2},
                               this);
    connect(m_draws->blue(), &BlueBallTab::rangeChanged, this, [this] { m_charts->CB_BlueStartChange(); });
    m_analysis = new AnalysisAdapter(*this, TabS_Main[5], *m_filter->tab(), this);
    m_charts = new ChartsAdapter(*this, {TabS_Main[4], m_draws->blue(), Menu_Analysis}, this);
    m_links = new LinksAdapter(*this,
                               {TabS_Main[7],
                                {nullptr, Rball[1], Rball[2], Rball[3], Rball[4], Rball[5], Rball[6], BBall},
                                {nullptr, Menu_NextTermRed[1], Menu_NextTermRed[2], Menu_NextTermRed[3], Menu_NextTermRed[4],
                                 Menu_NextTermRed[5], Menu_NextTermRed[6], Menu_NextTermBlue},
                                Menu_NextTerm, Menu_System, m_filter->tab()},
                               this);
    IssueModel = new QStringListModel(this);
    for (QComboBox* cb : rangeCombos())
        cb->setModel(IssueModel);
}

TMainFrm::~TMainFrm() = default;

void TMainFrm::buildControls()
{
    PageCtr_Main = new QTabWidget(this);
    setCentralWidget(PageCtr_Main);
    for (int i = 1; i <= 8; ++i) {
        TabS_Main[i] = new QWidget;
        TabS_Main[i]->setObjectName(QStringLiteral("TabS_Main%1").arg(i));
        PageCtr_Main->addTab(TabS_Main[i], QString::fromUtf8(kTabCaptions[i - 1]));
    }

    // First tab: the shown draw above the issue list and the pads, then the bet list and the
    // filter panel, which their own folders fill.
    auto* tab1 = new QHBoxLayout(TabS_Main[1]);
    tab1->setContentsMargins(2, 2, 2, 2);
    auto* left = new QVBoxLayout;
    auto* header = new QHBoxLayout;
    LB_termNo = new QLabel(TabS_Main[1]);
    LB_termNo->setAlignment(Qt::AlignCenter);
    QFont f = LB_termNo->font();
    f.setBold(true);
    f.setPointSize(f.pointSize() + 2);
    LB_termNo->setFont(f);
    header->addWidget(LB_termNo);
    header->setSpacing(1);
    for (int j = 1; j <= 6; ++j) {
        Rball[j] = new QLabel(TabS_Main[1]);
        Rball[j]->setFixedSize(32, 32);
        header->addWidget(Rball[j]);
    }
    BBall = new QLabel(TabS_Main[1]);
    BBall->setFixedSize(32, 32);
    header->addWidget(BBall);
    header->addStretch();
    left->addLayout(header);
    auto* body = new QHBoxLayout;
    auto* issues = new QVBoxLayout;
    TermList = new QListWidget(TabS_Main[1]);
    TermList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    TermList->setUniformItemSizes(true);
    TermList->setFixedWidth(100);
    issues->addWidget(TermList, 1);
    PN_BallButtons = new QWidget(TabS_Main[1]);
    PN_BallButtons->setFixedWidth(100);
    issues->addWidget(PN_BallButtons);
    Btn_Update = new QPushButton(QStringLiteral("刷新"), TabS_Main[1]);
    Btn_Update->setToolTip(QStringLiteral("刷新列表"));
    Btn_Update->setFixedWidth(100);
    issues->addWidget(Btn_Update);
    body->addLayout(issues);
    Pads = new TPadsPanel(TabS_Main[1]);
    Pads->setFixedWidth(300);
    body->addWidget(Pads);
    left->addLayout(body, 1);
    tab1->addLayout(left);
    connect(Pads, &TPadsPanel::selectionChanged, this, [this] { m_draws->markPickRows(); });
    connect(Pads, &TPadsPanel::layoutChosen, this, [this](int type) { Settings.BallPadLayout = type; });
    Panel16 = new QWidget(TabS_Main[1]);
    Panel16->setObjectName(QStringLiteral("Panel16"));
    Panel16->setFixedWidth(170);
    tab1->addWidget(Panel16);
    PN_Filter = new QWidget(TabS_Main[1]);
    PN_Filter->setObjectName(QStringLiteral("PN_Filter"));
    tab1->addWidget(PN_Filter, 2);
    connect(TermList, &QListWidget::itemDoubleClicked, this, [this] { guarded([this] { TermListDblClick(); }); });
    connect(Btn_Update, &QPushButton::clicked, this, [this] { guarded([this] { Btn_UpdateClick(); }); });

    StatusPanel0 = new QLabel(this);
    statusBar()->addWidget(StatusPanel0, 1);
}

void TMainFrm::buildMenus()
{
    QMenuBar* mm = menuBar();
    mm->setObjectName(QStringLiteral("MM"));
    Menu_System = mm->addMenu(QStringLiteral("增强功能(&M)"));
    Menu_Balls = mm->addMenu(QStringLiteral("开奖号码(&B)"));
    Menu_CastList = mm->addMenu(QStringLiteral("投注管理(&L)"));
    Menu_Analysis = mm->addMenu(QStringLiteral("分析菜单(&A)"));
    Menu_NextTerm = mm->addMenu(QStringLiteral("下期统计(&N)"));
    Menu_Help = mm->addMenu(QStringLiteral("帮助(&H)"));
    QAction* online = mm->addAction(QStringLiteral("投注合买(&O)"));
    QAction* n12 = mm->addAction(QStringLiteral("下期推荐(&Q)"));

    // Items of 分析菜单 that only show a tab sheet; the chart openers follow them.
    struct Switch {
        const char* name;
        const char* caption;
        int page;
    };
    static const Switch switches[] = {
        {"Menu_AnalysisDistribute", "开奖号码分布", 1}, {"Menu_AnalysisRateChart", "号码概率图表", 2},
        {"Menu_AnalysisLine", "开奖号码趋势", 3},       {"Menu_AnalysisDetail", "号码详细分析", 4},
        {"Menu_AnalysisFollow", "号码伴随关系", 5},     {"Menu_AnalysisGL", "号码上下关联", 6},
        {"Menu_AnalysisBlue", "捕蓝特区", 7},
    };
    for (const Switch& sw : switches) {
        QAction* a = Menu_Analysis->addAction(QString::fromUtf8(sw.caption));
        a->setObjectName(QString::fromLatin1(sw.name));
        const int page = sw.page;
        connect(a, &QAction::triggered, this, [this, page] { guarded([this, page] { PageCtr_Main->setCurrentIndex(page); }); });
    }

    QAction* n30 = Menu_System->addAction(QStringLiteral("退出软件"));
    connect(n30, &QAction::triggered, this, [this] { guarded([this] { N30Click(); }); });
    // The shown draw's numbers; the links adapter wires them to the next-issue statistics.
    for (int j = 1; j <= 6; ++j)
        Menu_NextTermRed[j] = Menu_NextTerm->addAction(QString());
    Menu_NextTermBlue = Menu_NextTerm->addAction(QString());
    QAction* about = Menu_Help->addAction(QStringLiteral("关于..."));
    QAction* home = Menu_Help->addAction(QStringLiteral("访问网站"));
    QAction* help = Menu_Help->addAction(QStringLiteral("帮助文档"));
    connect(about, &QAction::triggered, this, [this] { guarded([this] { Menu_HelpAboutClick(); }); });
    connect(home, &QAction::triggered, this, [this] { guarded([this] { Menu_HelpHomeClick(); }); });
    connect(help, &QAction::triggered, this, [this] { guarded([this] { Menu_HelpHelpClick(); }); });
    connect(online, &QAction::triggered, this, [this] { guarded([this] { Menu_OnlineClick(); }); });
    connect(n12, &QAction::triggered, this, [this] { guarded([this] { N12Click(); }); });
}

void TMainFrm::SetStatusText(const QString& text)
{
    StatusPanel0->setText(text);
}

void TMainFrm::layoutForScreen()
{
    QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    const QSize size = screen ? screen->size() : QSize(1280, 1024);
    if (size.width() < 1000 || size.height() < 700) {
        auto* extra = new QWidget;
        auto* lay = new QHBoxLayout(extra);
        lay->setContentsMargins(2, 2, 2, 2);
        Panel16->setParent(extra);
        PN_Filter->setParent(extra);
        lay->addWidget(Panel16, 1);
        lay->addWidget(PN_Filter, 2);
        PageCtr_Main->addTab(extra, QStringLiteral("投注&过滤"));
        PageCtr_Main->setTabText(0, QStringLiteral("选号&开奖号码"));
        setMinimumSize(0, 0);
        SetStatusText(QStringLiteral("推荐调整屏幕分辨率至1024*768再使用本程序，否则某些数据可能无法正常显示!"));
        setWindowState(windowState() | Qt::WindowMaximized);
    } else if (size.width() <= 1024 || size.height() <= 768) {
        setWindowState(windowState() | Qt::WindowMaximized);
    } else {
        setMinimumSize(1024, 733);
        const QRect avail = screen ? screen->availableGeometry() : QRect(0, 0, size.width(), size.height());
        resize(std::clamp(avail.width() - 40, 1024, 1280), 733);
        move(avail.center() - rect().center());
    }
}

bool TMainFrm::FormCreate()
{
    // A failure of a step (a damaged database, an unreadable file) is shown in the error box
    // and ends the program, as the two start-up messages do.
    bool ok = false;
    if (!guarded([&] { ok = CreateSteps(); })) {
        terminate();
        return false;
    }
    return ok;
}

bool TMainFrm::CreateSteps()
{
    StartingUp = 1;
    QToolTip::setPalette(QToolTip::palette());
    layoutForScreen();
    // The settings file is read only when it exists; the design values stand otherwise.
    Settings = ReadMainSettings(AppDir + QStringLiteral("DrenloSet.ini"));
    QDir().mkpath(AppDir + QStringLiteral("temp"));
    QDir().mkpath(AppDir + QStringLiteral("UserSet"));
    m_filter->loadSchemes();
    ShownDraw.fill(0);
    // The version file only tells the updater what is installed: a program folder it cannot be
    // written to (read-only, say) must not keep the program from starting, and nothing is said.
    try {
        WriteVersionFile(AppDir + QStringLiteral("update.ini"));
    } catch (const AppError&) {
    }

    const QString dbPath = AppDir + QStringLiteral("DB/ball.mdb");
    if (!QFileInfo::exists(dbPath)) {
        showMessage(QStringLiteral("程序结构不完整,请重新安装!"), QStringLiteral("Corvane"), MsgIcon::Warning);
        terminate();
        return false;
    }
    db_.open(dbPath);
    if (db_.countDraws() == 0) {
        showMessage(QStringLiteral("数据库有误，请重新安装!"), QStringLiteral("Corvane"), MsgIcon::Warning);
        terminate();
        return false;
    }
    InputReds.fill(0);
    InputBlue = 0;
    PageCtr_Main->setCurrentIndex(0);
    Pads->ArrangeBallPad(Settings.BallPadLayout);
    LoadBallsFromDB();
    if (Terminated)
        return false;
    FormResize();
    return true;
}

void TMainFrm::FormShow()
{
    Timer2.start();
    Timer1.start();
    StartingUp = 0;
}

void TMainFrm::terminate()
{
    Terminated = true;
    // During start-up the entry sees FormCreate fail and never enters the message loop; later,
    // the running loop is told to end. (A quit posted during start-up would instead end the
    // first local event loop that runs afterwards.)
    if (StartingUp == 0)
        QMetaObject::invokeMethod(qApp, "quit", Qt::QueuedConnection);
}

QSqlQuery TMainFrm::ExecMainSQL(const QString& text, const QVariantList& values)
{
    SqlText = text;
    return db_.exec(text, values);
}

void TMainFrm::LoadBallsFromDB()
{
    SqlText = QString::fromUtf8("select * from balls order by 期号");
    DrawLoad load = LoadDraws(db_);
    Draws = std::move(load.tables);
    Issues = std::move(load.issues);
    TermList->clear();
    TermList->addItems(Issues);
    if (!load.skippedRows.isEmpty())
        showMessage(QStringLiteral("数据库中以下记录的号码无效或期号重复，已跳过：\n%1").arg(load.skippedRows.join(QStringLiteral(", "))),
                    QStringLiteral("Corvane"), MsgIcon::Warning);
    if (Issues.isEmpty())
        ClearShownDraw();   // every draw was deleted: no draw is shown

    Btn_UpdateClick();
    if (Terminated)
        return;
    m_draws->reloadGrids();
    m_charts->DrawLineCharts();
    FillTermRanges();
    if (Terminated)
        return;
    m_draws->resetBlueRange();
    m_charts->CB_BlueStartChange();
    m_draws->resetRateRange();
    m_links->CB_LinkBall1Click();
    emit drawsReloaded();
}

void TMainFrm::FillTermRanges()
{
    // Every range combo shows the one issue list; each starts at its first item.
    IssueModel->setStringList(Issues);
    for (QComboBox* cb : rangeCombos())
        cb->setCurrentIndex(Issues.isEmpty() ? -1 : 0);
    if (TermList->count() > 0) {
        TermList->clearSelection();
        TermList->setCurrentRow(TermList->count() - 1);
        TermList->currentItem()->setSelected(true);
        TermListDblClick();
        if (Terminated)
            return;
    }
    m_draws->resetFollowRange();
    m_analysis->resetRange();
}

void TMainFrm::TermListDblClick()
{
    const int i = TermList->currentRow();
    if (i < 0 || i >= Draws.drawCount())
        return;
    ShownTerm = TermList->currentItem()->text().toInt();
    LB_termNo->setText(QStringLiteral("第") + TermList->currentItem()->text() + QStringLiteral("期"));
    const BallRow& draw = Draws.Balls[i];
    for (int j = 1; j <= 6; ++j)
        ShownDraw[j] = draw[j];
    ShownDraw[7] = draw[7];
    bool ok = true;
    for (int j = 1; j <= 6 && ok; ++j) {
        QPixmap pm;
        ok = pm.load(AppDir + QStringLiteral("balls/r%1.bmp").arg(draw[j]));
        Rball[j]->setPixmap(pm);
        Menu_NextTermRed[j]->setText(QString::number(draw[j]));
    }
    if (ok) {
        QPixmap pm;
        ok = pm.load(AppDir + QStringLiteral("balls/b%1.bmp").arg(draw[7]));
        BBall->setPixmap(pm);
        Menu_NextTermBlue->setText(QString::number(draw[7]));
    }
    if (!ok) {
        showMessage(QStringLiteral("程序结构已被破坏，请重新安装！"), QStringLiteral("提示"), MsgIcon::Warning);
        terminate();
    }
}

void TMainFrm::ClearShownDraw()
{
    ShownTerm = 0;
    ShownDraw.fill(0);
    LB_termNo->clear();
    for (int j = 1; j <= 6; ++j) {
        Rball[j]->clear();
        Menu_NextTermRed[j]->setText(QString());
    }
    BBall->clear();
    Menu_NextTermBlue->setText(QString());
}

void TMainFrm::BringToFront()
{
    // Shown in its current size and position: a minimised window comes back as it was
    // (maximised or not).
    if (isMinimized())
        setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

void TMainFrm::Btn_UpdateClick()
{
    if (TermList->count() == 0)
        return;
    TermList->clearSelection();
    TermList->setCurrentRow(TermList->count() - 1);
    TermList->currentItem()->setSelected(true);
    TermListDblClick();
}

void TMainFrm::FormResize()
{
    SetStatusText(QStringLiteral("建议在1024*768的分辨率下最大化使用!"));
}

void TMainFrm::Timer1Timer()
{
    trimWorkingSet();
}

bool TMainFrm::FormCloseQuery()
{
    if (ListBusy())
        return false;
    if (Settings.ExitBoxShow == QLatin1String("1"))
        return true;
    const QString text = QStringLiteral("是否退出《Corvane》软件？\n\n"
                                        "【  是  】——直接退出软件\n"
                                        "【  否  】——继续使用软件\n"
                                        "【取消】——退出且不再弹出这个对话框！");
    const int answer = showMessage(text, QStringLiteral("退出确认"), MsgIcon::Question, BtnYes | BtnNo | BtnCancel, BtnYes);
    if (answer == BtnYes)
        return true;
    if (answer == BtnCancel) {
        Settings.ExitBoxShow = QStringLiteral("1");
        return true;
    }
    return false;
}

void TMainFrm::FormClose()
{
    WriteMainSettings(AppDir + QStringLiteral("DrenloSet.ini"), Settings);
}

void TMainFrm::closeEvent(QCloseEvent* e)
{
    if (Terminated || ClosedOnce) {
        e->accept();
        return;
    }
    bool mayClose = false;
    guarded([&] { mayClose = FormCloseQuery(); });
    if (!mayClose) {
        e->ignore();
        return;
    }
    ClosedOnce = true;
    guarded([] { WaitForKilledFile(); });   // the filter run's temp/Killed.txt is written to its end
    guarded([this] { FormClose(); });
    e->accept();
}

void TMainFrm::resizeEvent(QResizeEvent* e)
{
    QMainWindow::resizeEvent(e);
    if (StatusPanel0)
        FormResize();
}

void TMainFrm::N30Click()
{
    close();
}

void TMainFrm::Menu_HelpHomeClick()
{
    shellOpenUrl(QStringLiteral(CORVANE_URL_HOME));
}

void TMainFrm::Menu_HelpHelpClick()
{
    shellOpenUrl(QStringLiteral(CORVANE_URL_HELP));
}

void TMainFrm::Menu_OnlineClick()
{
    shellOpenUrl(QStringLiteral(CORVANE_URL_ONLINE));
}

void TMainFrm::N12Click()
{
    shellOpenUrl(QStringLiteral(CORVANE_URL_FORECAST));
}

void TMainFrm::Menu_HelpAboutClick()
{
    OpenAboutWindow(this);
}

int TMainFrm::selectedTermIndex() const
{
    return TermList->currentRow();
}

QStringList TMainFrm::selectedIssues() const
{
    QStringList list;
    for (int i = 0; i < TermList->count(); ++i)
        if (TermList->item(i)->isSelected())
            list << TermList->item(i)->text();
    return list;
}

std::vector<QComboBox*> TMainFrm::rangeCombos() const
{
    std::vector<QComboBox*> all;
    for (QComboBox* cb : m_draws->rangeCombos())
        all.push_back(cb);
    all.push_back(m_analysis->rangeStart());
    all.push_back(m_analysis->rangeEnd());
    return all;
}

bool TMainFrm::ListBusy() const
{
    return m_busy.busy();
}

void TMainFrm::setInputEnabled(bool on)
{
    centralWidget()->setEnabled(on);
    menuBar()->setEnabled(on);
}
