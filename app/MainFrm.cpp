#include "app/MainFrm.h"

#include "app/AnalysisAdapter.h"
#include "app/BetsAdapter.h"
#include "app/ChartsAdapter.h"
#include "app/DrawsAdapter.h"
#include "app/FilterAdapter.h"
#include "app/FilterRunAdapter.h"
#include "app/LinksAdapter.h"
#include "bets/CastListPanel.h"
#include "bets/PadsPanel.h"
#include "draws/AboutFrm.h"
#include "draws/BlueBallTab.h"
#include "filter/FilterRun.h"
#include "filter/FilterTab.h"
#include "filter/SchemeStore.h"
#include "platform/AppError.h"
#include "platform/DesignSize.h"
#include "platform/Dialogs.h"
#include "platform/FileIO.h"
#include "platform/PageControl.h"
#include "platform/Pictures.h"
#include "platform/ScrollingPage.h"
#include "platform/Shell.h"
#include "platform/WindowLock.h"

#include "corvane_config.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QScrollArea>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QStringListModel>
#include <QTabWidget>
#include <QToolTip>
#include <QVBoxLayout>

#include <algorithm>
#include <cerrno>
#include <unistd.h>
#include <utility>

namespace {

const char* const kTabCaptions[8] = {"投注过滤", "红球分布", "号码概率", "号码趋势", "号码分析", "号码伴随", "号码关联", "捕蓝特区"};

// The picture of a shown ball: slots 1..6 are the reds, slot 7 the blue.
QString BallPicture(const QString& appDir, int slot, int number)
{
    return appDir + (slot <= 6 ? QStringLiteral("balls/r%1.bmp") : QStringLiteral("balls/b%1.bmp")).arg(number);
}

} // namespace

QString TMainFrm::MainCaption()
{
    return QStringLiteral("Corvane - ") + QString::fromUtf8(CORVANE_SITE_NAME);
}

TMainFrm::TMainFrm(const QString& appDir, QWidget* parent)
    : QMainWindow(parent),
      // the filter tab's click handlers warn on a long bet list, in a box
      m_filterModel([this] { return static_cast<qint64>(m_castItems.size()); }, showNotice)
{
    m_appDir = QDir::fromNativeSeparators(appDir);
    if (!m_appDir.endsWith('/'))
        m_appDir += '/';
    m_fileDialogs.setFolder(m_appDir);   // the first file dialog starts in the program folder
    setObjectName(QStringLiteral("MainFrm"));
    // A box, a file dialog or a window that locks others stays above 过滤条件验证, 智能选号 and the
    // other windows that stay on top.
    KeepLockingWindowsAbove();
    // The draw history is read on a thread of its own while the window is built; the first
    // load of the tables takes it (FormCreate runs right after the window is made), with the
    // pictures of the last draw, which the load shows first.
    m_drawsAhead.start(m_appDir + QStringLiteral("DB/ball.mdb"), [appDir = m_appDir](const DrawLoad& load) {
        QStringList files;
        if (!load.tables.Balls.empty())
            for (int j = 1; j <= 7; ++j)
                files << BallPicture(appDir, j, load.tables.Balls.back()[j]);
        return files;
    });
    setWindowTitle(MainCaption());
    setMinimumSize(1000, 740);
    m_timer1.setInterval(200000);
    m_timer2.setInterval(100);
    m_timer2.setSingleShot(true);
    connect(&m_timer1, &QTimer::timeout, this, [this] { guarded([this] { Timer1Timer(); }); });
    buildMenus();
    buildControls();
    composeSubsystems();
    SetDesignWidth(m_listPanel, 170);   // filled now: as wide as a bet line needs at a larger font
    m_pages->endBatch();
}

TMainFrm::~TMainFrm()
{
    // The subsystems' tabs and windows use the state below and the adapters (their hosts): they
    // go first, while both still stand, then the adapters. Nothing of a subsystem then runs
    // against a main window half taken down.
    QList<QPointer<QWidget>> widgets;
    for (QWidget* w : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        widgets << w;
    for (const QPointer<QWidget>& w : widgets)
        delete w.data();
    delete m_linksAdapter;
    delete m_chartsAdapter;
    delete m_analysisAdapter;
    delete m_drawsAdapter;
    delete m_filterRunAdapter;
    delete m_betsAdapter;
    delete m_filterAdapter;
}

void TMainFrm::composeSubsystems()
{
    // The order is the menus' order: each adapter appends its items to the menus it is given.
    // The tab sheets out of sight at start are made when first shown (app/LazySheet.h); their
    // range combos show the one issue list.
    m_issueModel = new QStringListModel(this);
    m_schemes = std::make_unique<SchemeStore>(m_appDir, m_appDir + QStringLiteral("DrenloSet.ini"));
    m_filterAdapter = new FilterAdapter(*this, m_filterPanel, m_menuSystem, this);
    m_betsAdapter = new BetsAdapter(*this, m_listPanel, m_menuCastList, this);
    m_filterRunAdapter = new FilterRunAdapter(*this, this);
    m_drawsAdapter = new DrawsAdapter(*this, m_sheets[2], m_sheets[3], m_sheets[6], m_sheets[8], m_ballButtons, m_menuBalls,
                                      m_menuHelp, statusBar(), &m_timer2, this);
    const NumberListSource& numberLists = m_filterAdapter->numberLists();
    m_analysisAdapter = new AnalysisAdapter(*this, m_sheets[5], numberLists, this);
    m_chartsAdapter = new ChartsAdapter(*this, m_sheets[4], m_menuAnalysis, this);
    m_linksAdapter = new LinksAdapter(*this, m_sheets[7], m_balls, m_nextTermItems, m_menuNextTerm, m_menuSystem, numberLists, this);
    connectSubsystems();
}

// Every wire from one subsystem to another is here: what one announces, the others that follow
// it (each listener in the order it is told). No adapter reaches another. A listener that does
// work runs inside the error catcher (caught), so nothing it throws crosses the signal back.
void TMainFrm::connectSubsystems()
{
    FilterTab* tab = m_filterAdapter->tab();
    FilterAdapter* filter = m_filterAdapter;
    BetsAdapter* bets = m_betsAdapter;
    FilterRunAdapter* run = m_filterRunAdapter;
    DrawsAdapter* draws = m_drawsAdapter;
    AnalysisAdapter* analysis = m_analysisAdapter;
    ChartsAdapter* charts = m_chartsAdapter;
    LinksAdapter* links = m_linksAdapter;
    TPadsPanel* pads = m_pads;
    SchemeStore* schemes = m_schemes.get();
    const auto caught = [](auto work) { return [work](auto... args) { guarded([&] { work(args...); }); }; };

    // The user's schemes: the tabs that list them follow; a manager's 使用 builds its group.
    connect(schemes, &SchemeStore::zoneSchemesChanged, draws, caught([draws] { draws->zoneSchemesChanged(); }));
    connect(schemes, &SchemeStore::zoneSchemesChanged, analysis, caught([analysis] { analysis->zoneSchemesChanged(); }));
    connect(schemes, &SchemeStore::matrixSchemesChanged, analysis, caught([analysis] { analysis->matrixSchemesChanged(); }));
    connect(schemes, &SchemeStore::expressionsChanged, analysis, caught([analysis] { analysis->expressionsChanged(); }));
    connect(schemes, &SchemeStore::expressionsChanged, links, caught([links] { links->expressionsChanged(); }));
    connect(filter, &FilterAdapter::zoneSchemeUsed, analysis, caught([analysis] { analysis->useSchemeGroup(GroupId::ComArea); }));
    connect(filter, &FilterAdapter::matrixSchemeUsed, analysis, caught([analysis] { analysis->useSchemeGroup(GroupId::Hlt); }));
    connect(filter, &FilterAdapter::expressionUsed, analysis,
            caught([analysis] { analysis->useSchemeGroup(GroupId::Expression); }));

    // The scheme managers, the matrix view and the batch filter, asked for by other subsystems.
    connect(analysis, &AnalysisAdapter::zoneManagerRequested, filter, caught([filter] { filter->openZoneSchemeManager(); }));
    connect(analysis, &AnalysisAdapter::matrixManagerRequested, filter, caught([filter] { filter->openMatrixSchemeManager(); }));
    connect(analysis, &AnalysisAdapter::expressionManagerRequested, filter, caught([filter] { filter->openExpressionManager(); }));
    connect(links, &LinksAdapter::expressionManagerRequested, filter, caught([filter] { filter->openExpressionManager(); }));
    connect(analysis, &AnalysisAdapter::matrixViewRequested, filter,
            caught([this, filter](int scheme) { filter->openMatrixView(scheme, false, this); }));
    connect(bets, &BetsAdapter::matrixViewRequested, filter,
            caught([this, filter](int scheme) { filter->openMatrixView(scheme, true, this); }));
    connect(bets, &BetsAdapter::batchFilterRequested, run, caught([run] { run->openBatchFilter(); }));

    // The filter tab's button column: 投注 and 投注列表缩水 of the bet list, the selection files of
    // the pads, 过滤 and its roll-back and check, 智能选号 (each handler waits or catches as its
    // own); the buttons' states follow the pads, the bet list and the runs.
    bets->castPanel()->placeShrinkButton([tab](QWidget* shrink) { tab->placeShrinkButton(shrink); });
    connect(pads, &TPadsPanel::castEnabledChanged, tab, &FilterTab::setCastEnabled);
    connect(tab, &FilterTab::castRequested, bets, &BetsAdapter::castClicked);
    FileDialogState* dialogs = &m_fileDialogs;
    connect(tab, &FilterTab::saveSelectedBallRequested, pads,
            caught([pads, dialogs] { pads->Menu_SelectedBallSaveClick(*dialogs); }));
    connect(tab, &FilterTab::loadSelectedBallRequested, pads,
            caught([pads, dialogs] { pads->Menu_SelectedBallLoadClick(*dialogs); }));
    connect(tab, &FilterTab::filterRequested, run, &FilterRunAdapter::filterClicked);
    connect(tab, &FilterTab::undoFilterRequested, run, &FilterRunAdapter::undoFilterClicked);
    connect(tab, &FilterTab::filterCheckRequested, run, &FilterRunAdapter::filterCheckClicked);
    connect(tab, &FilterTab::autoSelectRequested, links, &LinksAdapter::openAutoSelect);
    connect(tab, &FilterTab::analysisFrequencyRequested, analysis, &AnalysisAdapter::recomputeFrequency);
    connect(bets, &BetsAdapter::filterEnabledChanged, tab, &FilterTab::setFilterEnabled);
    connect(bets, &BetsAdapter::undoEnabledChanged, tab, &FilterTab::setUndoFilterEnabled);
    connect(bets, &BetsAdapter::saveConditionsRequested, tab, caught([tab] { tab->Btn_SaveFilterClick(); }));
    connect(bets, &BetsAdapter::loadConditionsRequested, tab, caught([tab] { tab->Btn_LoadFilterClick(); }));
    connect(run, &FilterRunAdapter::castListChanged, bets, caught([bets] { bets->showCastList(); }));
    connect(run, &FilterRunAdapter::filterButtonDisabled, tab, [tab] { tab->setFilterEnabled(false); });
    connect(run, &FilterRunAdapter::listCommandsDisabled, bets, [bets] { bets->castPanel()->setListCommandsEnabled(false); });
    connect(run, &FilterRunAdapter::undoButtonEnabled, tab, [tab] { tab->setUndoFilterEnabled(true); });

    // The pads' picks in the distribution grids; the draw tabs' chart pages, detail and report
    // windows.
    connect(pads, &TPadsPanel::selectionChanged, draws, &DrawsAdapter::markPickRows);
    connect(draws, &DrawsAdapter::blueTabMade, charts, caught([charts](BlueBallTab* blue) { charts->attachBlueTab(*blue); }));
    connect(draws, &DrawsAdapter::omissionDetailRequested, charts,
            caught([charts](bool red, int number) { charts->showOmissionDetail(red, number); }));
    connect(links, &LinksAdapter::reportRequested, draws,
            caught([draws](const QString& caption, const QString& html) { draws->showReport(caption, html); }));
}

void TMainFrm::buildControls()
{
    // The sheets join the page control empty (moving a sheet full of controls costs as much as
    // its text); its tab bar measures their captions once, when the window is first laid out
    // (the batch ends with the constructor). Each sheet scrolls where the window is smaller than
    // it needs (a small screen, a large font): the window's least size follows none of them.
    m_pages = new PageControl(this);
    m_pages->setObjectName(QStringLiteral("PageCtr_Main"));
    m_pages->beginBatch();
    setCentralWidget(m_pages);
    for (int i = 1; i <= 8; ++i) {
        m_sheets[i] = new QWidget;
        m_sheets[i]->setObjectName(QStringLiteral("TabS_Main%1").arg(i));
        m_pages->addTab(ScrollingPage(m_sheets[i]), QString::fromUtf8(kTabCaptions[i - 1]));
    }

    // First tab: the shown draw above the issue list and the pads, then the bet list and the
    // filter panel, which their own folders fill.
    auto* tab1 = new QHBoxLayout(m_sheets[1]);
    tab1->setContentsMargins(2, 2, 2, 2);
    auto* left = new QVBoxLayout;
    auto* header = new QHBoxLayout;
    m_termNo = new QLabel(m_sheets[1]);
    m_termNo->setObjectName(QStringLiteral("LB_termNo"));
    m_termNo->setAlignment(Qt::AlignCenter);
    QFont f = m_termNo->font();
    f.setBold(true);
    f.setPointSize(f.pointSize() + 2);
    m_termNo->setFont(f);
    header->addWidget(m_termNo);
    header->setSpacing(1);
    for (int j = 1; j <= 6; ++j) {
        m_balls[j] = new QLabel(m_sheets[1]);
        m_balls[j]->setObjectName(QStringLiteral("Rball%1").arg(j));
        m_balls[j]->setFixedSize(32, 32);
        header->addWidget(m_balls[j]);
    }
    m_balls[7] = new QLabel(m_sheets[1]);
    m_balls[7]->setObjectName(QStringLiteral("BBall"));
    m_balls[7]->setFixedSize(32, 32);
    header->addWidget(m_balls[7]);
    header->addStretch();
    left->addLayout(header);
    auto* body = new QHBoxLayout;
    // Panel24: the column of the issue list, 100 wide, or as wide as an issue needs at a larger
    // font.
    auto* panel24 = new QWidget(m_sheets[1]);
    panel24->setObjectName(QStringLiteral("Panel24"));
    auto* issues = new QVBoxLayout(panel24);
    issues->setContentsMargins(0, 0, 0, 0);
    // A view over the issue texts: its rows are made as they come into sight, not one item per
    // issue at start.
    m_termList = new QListView(panel24);
    m_termList->setObjectName(QStringLiteral("TermList"));
    m_termItems = new QStringListModel(m_termList);
    m_termList->setModel(m_termItems);
    m_termList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_termList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_termList->setUniformItemSizes(true);
    const int column = std::max(100, ListWidthFor(m_termList, QStringLiteral("0000000")));
    panel24->setFixedWidth(column);
    m_termList->setFixedWidth(column);
    issues->addWidget(m_termList, 1);
    m_ballButtons = new QWidget(panel24);
    m_ballButtons->setFixedWidth(column);
    issues->addWidget(m_ballButtons);
    m_btnUpdate = new QPushButton(QStringLiteral("刷新"), panel24);
    m_btnUpdate->setObjectName(QStringLiteral("Btn_Update"));
    m_btnUpdate->setToolTip(QStringLiteral("刷新列表"));
    m_btnUpdate->setFixedWidth(column);
    issues->addWidget(m_btnUpdate);
    body->addWidget(panel24);
    m_pads = new TPadsPanel(m_sheets[1]);
    SetDesignWidth(m_pads, 300);
    body->addWidget(m_pads);
    left->addLayout(body, 1);
    tab1->addLayout(left);
    connect(m_pads, &TPadsPanel::layoutChosen, this, [this](int type) { m_settings.BallPadLayout = type; });
    m_listPanel = new QWidget(m_sheets[1]);
    m_listPanel->setObjectName(QStringLiteral("Panel16"));
    m_listPanel->setFixedWidth(170);
    tab1->addWidget(m_listPanel);
    m_filterPanel = new QWidget(m_sheets[1]);
    m_filterPanel->setObjectName(QStringLiteral("PN_Filter"));
    tab1->addWidget(m_filterPanel, 2);
    connect(m_termList, &QListView::doubleClicked, this, [this] { guarded([this] { TermListDblClick(); }); });
    connect(m_btnUpdate, &QPushButton::clicked, this, [this] { guarded([this] { Btn_UpdateClick(); }); });

    m_status = new QLabel(this);
    // Plain text: a status often names a scheme or expression read from the user's files, and as
    // rich text such a name could make the label read the files it names.
    m_status->setTextFormat(Qt::PlainText);
    statusBar()->setObjectName(QStringLiteral("StatusBar1"));
    statusBar()->addWidget(m_status, 1);
}

void TMainFrm::buildMenus()
{
    QMenuBar* mm = menuBar();
    mm->setObjectName(QStringLiteral("MM"));
    m_menuSystem = mm->addMenu(QStringLiteral("增强功能(&M)"));
    m_menuSystem->setObjectName(QStringLiteral("Menu_System"));
    m_menuBalls = mm->addMenu(QStringLiteral("开奖号码(&B)"));
    m_menuBalls->setObjectName(QStringLiteral("Menu_Balls"));
    m_menuCastList = mm->addMenu(QStringLiteral("投注管理(&L)"));
    m_menuCastList->setObjectName(QStringLiteral("Menu_CastList"));
    m_menuAnalysis = mm->addMenu(QStringLiteral("分析菜单(&A)"));
    m_menuAnalysis->setObjectName(QStringLiteral("Menu_Analysis"));
    m_menuNextTerm = mm->addMenu(QStringLiteral("下期统计(&N)"));
    m_menuNextTerm->setObjectName(QStringLiteral("Menu_NextTerm"));
    m_menuHelp = mm->addMenu(QStringLiteral("帮助(&H)"));
    m_menuHelp->setObjectName(QStringLiteral("Menu_Help"));
    QAction* online = mm->addAction(QStringLiteral("投注合买(&O)"));
    online->setObjectName(QStringLiteral("Menu_Online"));
    QAction* n12 = mm->addAction(QStringLiteral("下期推荐(&Q)"));
    n12->setObjectName(QStringLiteral("N12"));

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
        QAction* a = m_menuAnalysis->addAction(QString::fromUtf8(sw.caption));
        a->setObjectName(QString::fromLatin1(sw.name));
        const int page = sw.page;
        connect(a, &QAction::triggered, this, [this, page] { guarded([this, page] { m_pages->setCurrentIndex(page); }); });
    }

    QAction* n30 = m_menuSystem->addAction(QStringLiteral("退出软件"));
    n30->setObjectName(QStringLiteral("N30"));
    connect(n30, &QAction::triggered, this, [this] { guarded([this] { N30Click(); }); });
    // The shown draw's numbers; the links adapter wires them to the next-issue statistics.
    for (int j = 1; j <= 6; ++j) {
        m_nextTermItems[j] = m_menuNextTerm->addAction(QString());
        m_nextTermItems[j]->setObjectName(QStringLiteral("Menu_NextTermRed%1").arg(j));
    }
    m_nextTermItems[7] = m_menuNextTerm->addAction(QString());
    m_nextTermItems[7]->setObjectName(QStringLiteral("Menu_NextTermBlue"));
    QAction* about = m_menuHelp->addAction(QStringLiteral("关于..."));
    about->setObjectName(QStringLiteral("Menu_HelpAbout"));
    QAction* home = m_menuHelp->addAction(QStringLiteral("访问网站"));
    home->setObjectName(QStringLiteral("Menu_HelpHome"));
    QAction* help = m_menuHelp->addAction(QStringLiteral("帮助文档"));
    help->setObjectName(QStringLiteral("Menu_HelpHelp"));
    connect(about, &QAction::triggered, this, [this] { guarded([this] { Menu_HelpAboutClick(); }); });
    connect(home, &QAction::triggered, this, [this] { guarded([this] { Menu_HelpHomeClick(); }); });
    connect(help, &QAction::triggered, this, [this] { guarded([this] { Menu_HelpHelpClick(); }); });
    connect(online, &QAction::triggered, this, [this] { guarded([this] { Menu_OnlineClick(); }); });
    connect(n12, &QAction::triggered, this, [this] { guarded([this] { N12Click(); }); });
}

void TMainFrm::SetStatusText(const QString& text)
{
    m_status->setText(text);
}

void TMainFrm::layoutForScreen()
{
    QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    const QSize size = screen ? screen->size() : QSize(1280, 1024);
    if (size.width() < 1000 || size.height() < 700) {
        auto* extra = new QWidget;
        auto* lay = new QHBoxLayout(extra);
        lay->setContentsMargins(2, 2, 2, 2);
        m_listPanel->setParent(extra);
        m_filterPanel->setParent(extra);
        lay->addWidget(m_listPanel, 1);
        lay->addWidget(m_filterPanel, 2);
        m_pages->addTab(ScrollingPage(extra), QStringLiteral("投注&过滤"));
        m_pages->setTabText(0, QStringLiteral("选号&开奖号码"));
        setMinimumSize(0, 0);
        SetStatusText(QStringLiteral("推荐调整屏幕分辨率至1024*768再使用本程序，否则某些数据可能无法正常显示!"));
        maximize(size);
    } else if (size.width() <= 1024 || size.height() <= 768) {
        maximize(size);
    } else {
        setMinimumSize(1024, 733);
        const QRect avail = screen ? screen->availableGeometry() : QRect(0, 0, size.width(), size.height());
        resize(std::clamp(avail.width() - 40, 1024, 1280), 733);
        move(avail.center() - rect().center());
    }
}

void TMainFrm::maximize(const QSize& screen)
{
    // The size to restore to is set first: two thirds of the screen, never below the minimum
    // size, which is what a window of this many controls gets from Qt's own first sizing, but
    // without measuring every control for it (showing the window measures them anyway).
    resize(screen * 2 / 3);
    setWindowState(windowState() | Qt::WindowMaximized);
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
    m_startingUp = 1;
    QToolTip::setPalette(QToolTip::palette());
    layoutForScreen();
    // The settings file is read only when it exists; the design values stand otherwise.
    m_settings = ReadMainSettings(m_appDir + QStringLiteral("DrenloSet.ini"));
    QDir().mkpath(m_appDir + QStringLiteral("temp"));
    QDir().mkpath(m_appDir + QStringLiteral("UserSet"));
    m_filterAdapter->loadSchemes();
    m_shownDraw.fill(0);
    // The version file only tells the updater what is installed: a program folder it cannot be
    // written to (read-only, say) must not keep the program from starting. It is said at once,
    // with the folder and the system's reason, rather than first at the close, when the settings
    // cannot be saved either; a version file that alone cannot be written is named as such.
    try {
        const QString versionFile = m_appDir + QStringLiteral("update.ini");
        WriteVersionFile(versionFile);
        // Most starts find this version written already and write nothing: the folder is asked
        // all the same whether it takes writes.
        if (::access(QFile::encodeName(m_appDir).constData(), W_OK) != 0)
            throw FileWriteError(versionFile, qt_error_string(errno));
    } catch (const FileWriteError& e) {
        const QString text = QFileInfo(m_appDir).isWritable()
                                 ? e.message()
                                 : QStringLiteral("程序目录无法写入：%1\r\n（%2）\r\n\r\n软件的设置、方案和投注列表都无法保存到这个目录。")
                                       .arg(QDir::toNativeSeparators(m_appDir), e.reason());
        showMessage(text, QStringLiteral("Corvane"), MsgIcon::Warning);
    } catch (const AppError& e) {   // what is in the file's place cannot be read back
        showMessage(e.message(), QStringLiteral("Corvane"), MsgIcon::Warning);
    }

    const QString dbPath = m_appDir + QStringLiteral("DB/ball.mdb");
    if (!QFileInfo::exists(dbPath)) {
        showMessage(QStringLiteral("程序结构不完整,请重新安装!"), QStringLiteral("Corvane"), MsgIcon::Warning);
        terminate();
        return false;
    }
    m_db.open(dbPath);
    // The history read ahead counts the stored rows; only without it is the table asked.
    m_firstLoad = m_drawsAhead.take(dbPath);
    if ((m_firstLoad ? m_firstLoad->storedRows : m_db.countDraws()) == 0) {
        showMessage(QStringLiteral("数据库有误，请重新安装!"), QStringLiteral("Corvane"), MsgIcon::Warning);
        terminate();
        return false;
    }
    m_pages->setCurrentIndex(0);
    m_pads->ArrangeBallPad(m_settings.BallPadLayout);
    LoadBallsFromDB();
    if (m_terminated)
        return false;
    FormResize();
    return true;
}

void TMainFrm::FormShow()
{
    m_timer2.start();
    m_timer1.start();
    m_startingUp = 0;
}

void TMainFrm::terminate()
{
    m_terminated = true;
    // During start-up the entry sees FormCreate fail and never enters the message loop; later,
    // the running loop is told to end. (A quit posted during start-up would instead end the
    // first local event loop that runs afterwards.)
    if (m_startingUp == 0)
        QMetaObject::invokeMethod(qApp, "quit", Qt::QueuedConnection);
}

void TMainFrm::LoadBallsFromDB()
{
    std::optional<DrawLoad> ahead = std::exchange(m_firstLoad, std::nullopt);
    DrawLoad load = ahead ? std::move(*ahead) : LoadDraws(m_db);
    m_tables = std::move(load.tables);
    m_issues = std::move(load.issues);
    m_picturesAhead = std::move(load.pictures);
    m_termItems->setStringList(m_issues);
    if (!load.skippedRows.isEmpty())
        showMessage(QStringLiteral("数据库中以下记录的号码无效或期号重复，已跳过：\n%1").arg(load.skippedRows.join(QStringLiteral(", "))),
                    QStringLiteral("Corvane"), MsgIcon::Warning);
    if (m_issues.isEmpty())
        ClearShownDraw();   // every draw was deleted: no draw is shown

    // The reload sequence, each tab in its turn: the shown draw; the red and blue distribution
    // grids with the pads' picks; the trend tab; the issue ranges (TermList, 号码伴随, 号码分析);
    // 捕蓝特区's range and pages; 号码概率; 号码关联; then drawsReloaded. A tab out of sight
    // takes the new draws when it is next shown.
    Btn_UpdateClick();
    m_picturesAhead.clear();   // a later showing reads the files as they are then
    if (m_terminated)
        return;
    m_drawsAdapter->reloadGrids();
    m_chartsAdapter->DrawLineCharts();
    FillTermRanges();
    if (m_terminated)
        return;
    m_drawsAdapter->resetBlueRange();
    m_chartsAdapter->CB_BlueStartChange();
    m_drawsAdapter->resetRateRange();
    m_linksAdapter->CB_LinkBall1Click();
    m_linksAdapter->closeNextTermWindows();
    emit drawsReloaded();
}

void TMainFrm::FillTermRanges()
{
    // Every range combo made so far shows the one issue list; each starts at its first item.
    // The issue list's last issue is selected and shown already (Btn_UpdateClick, at the start of
    // the reload): its ball pictures are read once.
    m_issueModel->setStringList(m_issues);
    m_drawsAdapter->rangeToFirstIssue();
    m_analysisAdapter->rangeToFirstIssue();
    m_drawsAdapter->resetFollowRange();
    m_analysisAdapter->resetRange();
}

void TMainFrm::TermListDblClick()
{
    const int i = m_termList->currentIndex().row();
    if (i < 0 || i >= m_tables.drawCount())
        return;
    const QString issue = m_termList->currentIndex().data().toString();
    m_shownTerm = issue.toInt();
    m_termNo->setText(QStringLiteral("第") + issue + QStringLiteral("期"));
    const BallRow& draw = m_tables.Balls[i];
    for (int j = 1; j <= 6; ++j)
        m_shownDraw[j] = draw[j];
    m_shownDraw[7] = draw[7];
    // The shipped pictures must be there and readable (the first load brings the last draw's read
    // already); the balls are drawn anew at the window's pixel ratio.
    const auto shipped = [this](int slot, int number) {
        const QString file = BallPicture(m_appDir, slot, number);
        return m_picturesAhead.contains(file) || !ReadBmpImage(file).isNull();
    };
    bool ok = true;
    for (int j = 1; j <= 7 && ok; ++j) {
        ok = shipped(j, draw[j]);
        m_balls[j]->setPixmap(ok ? BallPixmap(j <= 6 ? BallColour::Red : BallColour::Blue, draw[j], 32, *m_balls[j])
                                 : QPixmap());
        m_nextTermItems[j]->setText(QString::number(draw[j]));
    }
    if (!ok) {
        showMessage(QStringLiteral("程序结构已被破坏，请重新安装！"), QStringLiteral("提示"), MsgIcon::Warning);
        terminate();
    }
}

void TMainFrm::ClearShownDraw()
{
    m_shownTerm = 0;
    m_shownDraw.fill(0);
    m_termNo->clear();
    for (int j = 1; j <= 6; ++j) {
        m_balls[j]->clear();
        m_nextTermItems[j]->setText(QString());
    }
    m_balls[7]->clear();
    m_nextTermItems[7]->setText(QString());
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
    const int rows = m_termItems->rowCount();
    if (rows == 0)
        return;
    m_termList->selectionModel()->setCurrentIndex(m_termItems->index(rows - 1), QItemSelectionModel::ClearAndSelect);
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
    if (m_busy.busy())   // long work runs: closing waits for it
        return false;
    if (m_settings.ExitBoxShow == QLatin1String("1"))
        return true;
    const QString text = QStringLiteral("是否退出《Corvane》软件？\n\n"
                                        "【  是  】——直接退出软件\n"
                                        "【  否  】——继续使用软件\n"
                                        "【取消】——退出且不再弹出这个对话框！");
    const int answer = showMessage(text, QStringLiteral("退出确认"), MsgIcon::Question, BtnYes | BtnNo | BtnCancel, BtnYes);
    if (answer == BtnYes)
        return true;
    if (answer == BtnCancel) {
        m_settings.ExitBoxShow = QStringLiteral("1");
        return true;
    }
    return false;
}

void TMainFrm::FormClose()
{
    WriteMainSettings(m_appDir + QStringLiteral("DrenloSet.ini"), m_settings);
}

void TMainFrm::endProgram()
{
    m_endAtOnce = true;
    if (m_busy.busy()) {
        // Long work reads the tables and the lists: the program ends once it has finished.
        QTimer::singleShot(250, this, [this] { endProgram(); });
        return;
    }
    close();
}

void TMainFrm::closeEvent(QCloseEvent* e)
{
    if (m_terminated || m_closedOnce) {
        e->accept();
        return;
    }
    bool mayClose = false;
    if (m_endAtOnce)
        mayClose = !m_busy.busy();   // ended by a new release: no question
    else
        guarded([&] { mayClose = FormCloseQuery(); });
    if (!mayClose) {
        e->ignore();
        return;
    }
    m_closedOnce = true;
    guarded([this] { m_filterRunAdapter->killedFile().wait(); });   // temp/Killed.txt is written to its end
    guarded([this] { FormClose(); });
    e->accept();
}

void TMainFrm::resizeEvent(QResizeEvent* e)
{
    QMainWindow::resizeEvent(e);
    if (m_status)
        FormResize();
}

void TMainFrm::N30Click()
{
    close();
}

void TMainFrm::Menu_HelpHomeClick()
{
    OpenMakerPage(QStringLiteral(CORVANE_URL_HOME), QStringLiteral("未设置网站地址。"));
}

void TMainFrm::Menu_HelpHelpClick()
{
    OpenMakerPage(QStringLiteral(CORVANE_URL_HELP), QStringLiteral("未设置帮助文档的网址。"));
}

void TMainFrm::Menu_OnlineClick()
{
    OpenMakerPage(QStringLiteral(CORVANE_URL_ONLINE), QStringLiteral("未设置投注合买的网址。"));
}

void TMainFrm::N12Click()
{
    OpenMakerPage(QStringLiteral(CORVANE_URL_FORECAST), QStringLiteral("未设置下期推荐的网址。"));
}

void TMainFrm::Menu_HelpAboutClick()
{
    OpenAboutWindow(this);
}

int TMainFrm::selectedTermIndex() const
{
    return m_termList->currentIndex().row();
}

QStringList TMainFrm::selectedIssues() const
{
    // In the list's order, whatever the order of the clicks that chose them.
    QModelIndexList chosen = m_termList->selectionModel()->selectedRows();
    std::sort(chosen.begin(), chosen.end(), [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
    QStringList list;
    for (const QModelIndex& index : chosen)
        list << index.data().toString();
    return list;
}

QAbstractItemModel* TMainFrm::issueModel() const
{
    return m_issueModel;
}

QString TMainFrm::statusText() const
{
    return m_status->text();
}

void TMainFrm::setInputEnabled(bool on)
{
    centralWidget()->setEnabled(on);
    menuBar()->setEnabled(on);
}
