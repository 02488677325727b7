#include "app/MainFrm.h"
#include "app/LinksWiring.h"

#include "app/AnalysisTabs.h"
#include "app/AnalysisWiring.h"
#include "app/ChartsWiring.h"
#include "app/ConditionCheckWiring.h"
#include "app/DrawHistoryWiring.h"
#include "bets/CastListPanel.h"
#include "bets/PadsPanel.h"
#include "draws/BlueBallTab.h"
#include "draws/TabWidgets.h"
#include "draws/AboutFrm.h"
#include "draws/CompanionTab.h"
#include "draws/ProbabilityTab.h"
#include "draws/RedDistributionTab.h"
#include "filter/ConditionFile.h"
#include "filter/FilterRun.h"
#include "filter/FilterTab.h"
#include "filter/RollBackFrm.h"
#include "app/SchemeWiring.h"
#include "filter/SchemeStore.h"

#include "platform/AppError.h"
#include "platform/Dialogs.h"
#include "platform/Shell.h"

#include "corvane_config.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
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

TMainFrm* MainFrm = nullptr;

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
    MainFrm = this;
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
    ComposeBetList();
    ComposeAnalysisTabs(*this);
    AnalysisPage = ComposeNumberAnalysis(*this);
    ComposeCharts(*this);
    ComposeDrawHistory(*this);
    ComposeSchemes(*this);
    ComposeLinks(*this);
    IssueModel = new QStringListModel(this);
    for (QComboBox* cb : {CB_glStarTerm, CB_glEndTerm, CB_BlueStart, CB_BlueEnd, CB_FollowStart, CB_FollowEnd,
                          CB_Analysis_Start, CB_Analysis_end})
        cb->setModel(IssueModel);
    ComposeConditionCheck(*this);
}

TMainFrm::~TMainFrm()
{
    if (MainFrm == this)
        MainFrm = nullptr;
}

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
    connect(Pads, &TPadsPanel::selectionChanged, this, [this] { MarkPickRows(); });
    connect(Pads, &TPadsPanel::layoutChosen, this, [this](int type) { Settings.BallPadLayout = type; });
    Panel16 = new QWidget(TabS_Main[1]);
    Panel16->setObjectName(QStringLiteral("Panel16"));
    auto* listLay = new QVBoxLayout(Panel16);
    listLay->setContentsMargins(0, 0, 0, 0);
    CastPanel = new TCastListPanel(*this, Panel16);
    listLay->addWidget(CastPanel);
    Panel16->setFixedWidth(170);
    tab1->addWidget(Panel16);
    // PM_ListMenu: the commands of the list that exist, in the menu's order.
    auto* listMenu = PM_ListMenu = new QMenu(CastPanel->CastList);
    QMenu* shrinkMenu = listMenu->addMenu(QStringLiteral("列表缩水"));
    shrinkMenu->addAction(CastPanel->actSS4);
    shrinkMenu->addAction(CastPanel->actSS5);
    listMenu->addSeparator();
    listMenu->addAction(CastPanel->actClear);
    listMenu->addSeparator();
    listMenu->addAction(CastPanel->actSelectAll);
    listMenu->addAction(CastPanel->actSelectOther);
    listMenu->addAction(CastPanel->actDelete);
    listMenu->addAction(CastPanel->actCopy);
    CastPanel->CastList->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(CastPanel->CastList, &QWidget::customContextMenuRequested, listMenu,
            [this, listMenu](const QPoint& pos) { listMenu->popup(CastPanel->CastList->viewport()->mapToGlobal(pos)); });
    PN_Filter = new QWidget(TabS_Main[1]);
    PN_Filter->setObjectName(QStringLiteral("PN_Filter"));
    auto* filterLay = new QVBoxLayout(PN_Filter);
    filterLay->setContentsMargins(0, 0, 0, 0);
    FilterPage = new FilterTab(FilterState, PN_Filter);
    filterLay->addWidget(FilterPage);
    tab1->addWidget(PN_Filter, 2);
    Pads->Btn_Cast = FilterPage->button(QStringLiteral("Btn_Cast"));
    connect(FilterPage, &FilterTab::saveSelectedBallRequested, this,
            [this] { guarded([this] { Pads->Menu_SelectedBallSaveClick(); }); });
    connect(FilterPage, &FilterTab::loadSelectedBallRequested, this,
            [this] { guarded([this] { Pads->Menu_SelectedBallLoadClick(); }); });
    connect(FilterPage, &FilterTab::statusText, this, [this](const QString& t) { SetStatusText(t); });
    FilterState.betCount = [this] { return static_cast<qint64>(CastBets.size()); };
    FilterPage->setDialogDir(AppDir);

    // 投注列表缩水 stands in the button column; the bet-list panel owns its command.
    if (QPushButton* columnShrink = FilterPage->button(QStringLiteral("Btn_Shrin"))) {
        if (QLayout* l = columnShrink->parentWidget() ? columnShrink->parentWidget()->layout() : nullptr) {
            if (l->replaceWidget(columnShrink, CastPanel->Btn_Shrin, Qt::FindChildrenRecursively)) {
                columnShrink->hide();
                CastPanel->Btn_Shrin->setParent(columnShrink->parentWidget());
                CastPanel->Btn_Shrin->show();
            }
        }
    }
    connect(FilterPage, &FilterTab::castRequested, this, [this] {
        if (!ListBusy())
            guarded([this] { CastPanel->Btn_CastClick(); });
    });
    connect(FilterPage, &FilterTab::filterRequested, this, [this] {
        if (!ListBusy())
            guarded([this] { Btn_FilterClick(); });
    });
    connect(FilterPage, &FilterTab::undoFilterRequested, this, [this] {
        if (!ListBusy())
            guarded([this] { Btn_UndoFilterClick(*this); });
    });
    for (const char* name : {"Btn_Cast", "Btn_Filter", "Btn_UndoFilter"})
        if (QPushButton* b = FilterPage->button(QString::fromLatin1(name)))
            b->setEnabled(false);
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

    QAction* n30 = Menu_System->addAction(QStringLiteral("退出软件"));
    connect(n30, &QAction::triggered, this, [this] { guarded([this] { N30Click(); }); });
    Menu_CastList->addAction(CastPanel->actDelete);
    Menu_CastList->addAction(CastPanel->actClear);
    Menu_CastListCopy = Menu_CastList->addAction(QStringLiteral("复制"));
    Menu_CastListCopy->setEnabled(false);
    connect(Menu_CastListCopy, &QAction::triggered, this, [this] { CastPanel->actCopy->trigger(); });
    Menu_CastList->addSeparator();
    QMenu* pick = Menu_CastList->addMenu(QStringLiteral("选号"));
    connect(pick->addAction(QStringLiteral("保存选号结果")), &QAction::triggered, this,
            [this] { guarded([this] { Pads->Menu_SelectedBallSaveClick(); }); });
    connect(pick->addAction(QStringLiteral("载入选号记录")), &QAction::triggered, this,
            [this] { guarded([this] { Pads->Menu_SelectedBallLoadClick(); }); });
    QMenu* filterMenu = Menu_CastList->addMenu(QStringLiteral("过滤"));
    connect(filterMenu->addAction(QStringLiteral("保存过滤条件")), &QAction::triggered, this,
            [this] { guarded([this] { FilterPage->Btn_SaveFilterClick(); }); });
    connect(filterMenu->addAction(QStringLiteral("载入过滤条件")), &QAction::triggered, this,
            [this] { guarded([this] { FilterPage->Btn_LoadFilterClick(); }); });

    // The shown draw's numbers; ComposeLinks wires them to the next-issue statistics.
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
    drawsAhead_.start(AppDir + QStringLiteral("DB/ball.mdb"));
    QToolTip::setPalette(QToolTip::palette());
    layoutForScreen();
    ExpressionNames.clear();
    Expressions.clear();
    // The settings file is read only when it exists; the design values stand otherwise.
    Settings = ReadMainSettings(AppDir + QStringLiteral("DrenloSet.ini"));
    QDir().mkpath(AppDir + QStringLiteral("temp"));
    QDir().mkpath(AppDir + QStringLiteral("UserSet"));
    LoadSchemesAtStart(*this);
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
    std::optional<DrawLoad> ahead = drawsAhead_.take(db_.path());
    DrawLoad load = ahead ? std::move(*ahead) : LoadDraws(db_);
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
    Tabs.red->Reload();
    Tabs.blue->Reload();
    MarkPickRows();
    DrawLineCharts();
    FillTermRanges();
    if (Terminated)
        return;
    if (CB_BlueStart->count() > 0) {
        CB_BlueStart->setCurrentIndex(CB_BlueStart->count() < 16 ? 0 : CB_BlueStart->count() - 16);
        CB_BlueEnd->setCurrentIndex(CB_BlueEnd->count() - 1);
    }
    CB_BlueStartChange();
    InitLinkGrid();
    if (CB_glEndTerm->count() > 0) {
        CB_glEndTerm->setCurrentIndex(CB_glEndTerm->count() - 1);
        CB_glStarTerm->setCurrentIndex(0);
    }
    Tabs.rateFill->refresh();
    CB_LinkBall1Click();
    emit drawsReloaded();
}

void TMainFrm::FillTermRanges()
{
    // Every range combo shows the one issue list; each starts at its first item.
    IssueModel->setStringList(Issues);
    for (QComboBox* cb : {CB_glStarTerm, CB_glEndTerm, CB_BlueStart, CB_BlueEnd, CB_FollowStart, CB_FollowEnd,
                          CB_Analysis_Start, CB_Analysis_end})
        cb->setCurrentIndex(Issues.isEmpty() ? -1 : 0);
    if (TermList->count() > 0) {
        TermList->clearSelection();
        TermList->setCurrentRow(TermList->count() - 1);
        TermList->currentItem()->setSelected(true);
        TermListDblClick();
        if (Terminated)
            return;
    }
    if (CB_FollowStart->count() > 0) {
        CB_FollowStart->setCurrentIndex(0);
        CB_FollowEnd->setCurrentIndex(CB_FollowEnd->count() - 1);
    }
    Tabs.followFill->refresh();
    if (CB_Analysis_Start->count() > 0) {
        CB_Analysis_Start->setCurrentIndex(0);
        CB_Analysis_end->setCurrentIndex(CB_Analysis_end->count() - 1);
    }
    CB_Analysis_StartChange();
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

void TMainFrm::MarkPickRows()
{
    // A grid still waiting to be shown takes the pads' selection when it is filled.
    if (Tabs.red && !Tabs.red->gridStale()) {
        const int redRow = Tabs.red->RedGridModel.rowCount() - 5;
        for (int n = 1; n <= 33; ++n)
            Tabs.red->MarkRedBall(Pads->Selection.red[n] ? 1 : 0, n, redRow);
    }
    if (Tabs.blue && !Tabs.blue->gridStale()) {
        const int blueRow = Tabs.blue->BlueGridModel.rowCount() - 5;
        for (int b = 1; b <= 16; ++b)
            Tabs.blue->MarkBlueBall(Pads->Selection.blue[b] ? 1 : 0, b, blueRow);
    }
}

bool TMainFrm::redPicked(int n) const
{
    return n >= 1 && n <= 33 && Pads->Selection.red[n];
}

bool TMainFrm::bluePicked(int b) const
{
    return b >= 1 && b <= 16 && Pads->Selection.blue[b];
}

void TMainFrm::pickRed(int n, bool selected)
{
    Pads->SetRed(n, selected);
    Pads->UpdateSelectionInfo();
}

void TMainFrm::pickBlue(int b, bool selected)
{
    Pads->SetBlue(b, selected);
    Pads->UpdateSelectionInfo();
}

void TMainFrm::showCastList()
{
    CastPanel->ShowCastList();
}

bool TMainFrm::ListBusy() const
{
    return BusyDepth > 0 || FilterRunInProgress() || (CastPanel && CastPanel->busy());
}

QString TMainFrm::conditionText()
{
    return FilterConditionText(FilterState);
}

void TMainFrm::setFilterEnabled(bool on)
{
    if (QPushButton* b = FilterPage->button(QStringLiteral("Btn_Filter")))
        b->setEnabled(on);
}

void TMainFrm::setUndoEnabled(bool on)
{
    FilterPage->setUndoFilterEnabled(on);
}

void TMainFrm::setCopyEnabled(bool on)
{
    Menu_CastListCopy->setEnabled(on);
}

void TMainFrm::setBusy(bool busy)
{
    BusyDepth += busy ? 1 : -1;
    if (BusyDepth < 0)
        BusyDepth = 0;
}

PadSelection TMainFrm::selection()
{
    return Pads->Selection;
}

int TMainFrm::castType()
{
    return Pads->castType();
}

void TMainFrm::openDownloadPage()
{
    shellOpenUrl(QStringLiteral(CORVANE_URL_HOME));
}

void TMainFrm::Btn_FilterClick()
{
    FilterRunHost host;
    host.AppDir = AppDir;
    host.setStatus = [this](const QString& t) { SetStatusText(t); };
    host.setMainEnabled = [this](bool on) { setEnabled(on); };
    host.setBusyCursor = [](bool on) {
        if (on)
            QApplication::setOverrideCursor(Qt::WaitCursor);
        else
            QApplication::restoreOverrideCursor();
    };
    host.processEvents = [] { QApplication::processEvents(); };
    host.ShowCastList = [this] { CastPanel->ShowCastList(); };
    host.disableFilterButton = [this] { setFilterEnabled(false); };
    host.disableListCommands = [this] {
        setFilterEnabled(false);
        CastPanel->Btn_Shrin->setEnabled(false);
        setCopyEnabled(false);
        CastPanel->actCopy->setEnabled(false);
    };
    host.enableUndoButton = [this] { setUndoEnabled(true); };
    host.conditionText = [this] { return conditionText(); };
    ::Btn_FilterClick(FilterState, Draws, Expressions, CastBets, Histories, host, Schemes->ComAreaFilters,
                      Schemes->HLTFilters);
}
