/*
 * Connects the draw history commands to the main window and answers, as their host, what they ask
 * of it. The constructor makes the daily import object, the hidden status strip, the buttons and
 * the menu items, then ties each command to its triggers through one shared handler. A command
 * runs with this object as its host and reaches the database, tables, issue list and settings
 * through TMainFrm, so no draw data is kept here. The window's button panel, menus and status bar
 * must exist before construction, which uses them at once.
 */
#include "app/DrawHistoryWiring.h"

#include "app/MainFrm.h"
#include "draws/DailyImport.h"
#include "draws/InOutFrm.h"
#include "draws/InsertModifyFrm.h"

#include "platform/AppError.h"

#include <QAction>
#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QStatusBar>
#include <QToolButton>

DrawHistoryWiring::DrawHistoryWiring(TMainFrm& main)
    : QObject(&main), main_(main)
{
    setObjectName(QStringLiteral("DrawHistoryWiring"));
    Daily = new TDailyImport(*this, main_.Timer2, this);
    // Closing the window abandons a fetch still waiting.
    connect(qApp, &QCoreApplication::aboutToQuit, Daily, &TDailyImport::abandon);
    PN_Web = new QLabel(QStringLiteral("正在读取开奖号码..."), &main_);
    PN_Web->setObjectName(QStringLiteral("PN_Web"));
    main_.statusBar()->addPermanentWidget(PN_Web);
    PN_Web->hide();
    // The buttons come before the menus because bind skips a null button; in the other order all
    // six would be left without a click handler.
    buildButtons();
    buildMenus();
}

void DrawHistoryWiring::buildButtons()
{
    auto* grid = new QGridLayout(main_.PN_BallButtons);
    grid->setContentsMargins(0, 2, 0, 0);
    grid->setSpacing(2);
    auto make = [this, grid](const QString& caption, const QString& hint, int row, int column) {
        auto* b = new QToolButton(main_.PN_BallButtons);
        b->setText(caption);
        b->setToolTip(hint);
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        grid->addWidget(b, row, column);
        return b;
    };
    Btn_Insert = make(QStringLiteral("添加"), QStringLiteral("添加开奖号码"), 0, 0);
    Btn_Re = make(QStringLiteral("修改"), QStringLiteral("修改选定期开奖号码"), 0, 1);
    Btn_Del = make(QStringLiteral("删除"), QStringLiteral("删除选定期"), 1, 0);
    Btn_OnLine = make(QStringLiteral("在线"), QStringLiteral("在线更新开奖号码"), 1, 1);
    BitBtn1 = make(QStringLiteral("导入"), QStringLiteral("导入开奖号码"), 2, 0);
    BitBtn2 = make(QStringLiteral("导出"), QStringLiteral("导出开奖号码"), 2, 1);
}

void DrawHistoryWiring::buildMenus()
{
    QMenu* m = main_.Menu_Balls;
    Menu_BallsInsert = m->addAction(QStringLiteral("添加"));
    Menu_BallsModify = m->addAction(QStringLiteral("修改"));
    Menu_BallsDelete = m->addAction(QStringLiteral("删除"));
    m->addSeparator();
    Menu_BallsImport = m->addAction(QStringLiteral("导入"));
    Menu_BallsExport = m->addAction(QStringLiteral("导出"));
    m->addSeparator();
    Menu_BallsOnline = m->addAction(QStringLiteral("在线更新"));
    main_.Menu_Help->addSeparator();
    Menu_SoftUpdate = main_.Menu_Help->addAction(QStringLiteral("软件升级"));
    Menu_GuestBook = main_.Menu_Help->addAction(QStringLiteral("问题反馈"));

    // Each command from its button and its menu item, inside the error catcher; the draw
    // commands wait while long list work runs (the tables must not change under it).
    auto bind = [this](QToolButton* button, QAction* item, std::function<void()> run, bool changesDraws) {
        auto handler = [this, run, changesDraws] {
            // The busy state is read at each click, not once at binding. Export and the two help
            // items pass false, so they still run during list work.
            if (changesDraws && main_.ListBusy())
                return;
            guarded(run);
        };
        // The two help items pass null here and are reached from the menu only.
        if (button)
            connect(button, &QToolButton::clicked, this, handler);
        connect(item, &QAction::triggered, this, handler);
    };
    bind(Btn_Insert, Menu_BallsInsert, [this] { OpenDrawEntryForNewIssue(*this); }, true);
    bind(Btn_Re, Menu_BallsModify, [this] { OpenDrawEntryForSelectedIssue(*this); }, true);
    bind(Btn_Del, Menu_BallsDelete, [this] { DeleteSelectedDraws(*this); }, true);
    bind(BitBtn1, Menu_BallsImport, [this] { OpenDrawImportWindow(*this); }, true);
    bind(BitBtn2, Menu_BallsExport, [this] { OpenDrawExportWindow(*this); }, false);
    bind(Btn_OnLine, Menu_BallsOnline, [this] { Daily->Btn_OnLineClick(); }, true);
    bind(nullptr, Menu_SoftUpdate, [this] { Daily->Menu_SoftUpdateClick(); }, false);
    bind(nullptr, Menu_GuestBook, [this] { Daily->Menu_GuestBookClick(); }, false);
}

DrawDatabase& DrawHistoryWiring::drawDatabase()
{
    return main_.Db();
}

// Gives a reference to the window's own tables, so a later change to them shows through it;
// issues() returns a list by value, as it stood at the call.
const DrawTables& DrawHistoryWiring::drawTables()
{
    return main_.Draws;
}

QStringList DrawHistoryWiring::issues()
{
    return main_.Issues;
}

QStringList DrawHistoryWiring::selectedIssues()
{
    QStringList list;
    // Walking the rows gives the issues in list order, whatever order they were selected in:
    // picking row 5 and then row 2 returns row 2 first. With nothing selected the list is empty.
    for (int i = 0; i < main_.TermList->count(); ++i)
        if (main_.TermList->item(i)->isSelected())
            list << main_.TermList->item(i)->text();
    return list;
}

QWidget* DrawHistoryWiring::mainWindow()
{
    return &main_;
}

QString DrawHistoryWiring::appDir()
{
    return main_.AppDir;
}

QString DrawHistoryWiring::url(int index)
{
    return main_.Settings.Urls.at(static_cast<size_t>(index));
}

void DrawHistoryWiring::LoadBallsFromDB()
{
    main_.LoadBallsFromDB();
}

void DrawHistoryWiring::setStatus(const QString& text)
{
    main_.SetStatusText(text);
}

void DrawHistoryWiring::terminateProgram()
{
    // The quit is queued, so the calling command can return before the event loop handles it;
    // aboutToQuit then abandons a fetch still waiting.
    QMetaObject::invokeMethod(qApp, "quit", Qt::QueuedConnection);
}

bool DrawHistoryWiring::closeProgram()
{
    // The fetch is dropped before the window is asked to close. It stays dropped even when the
    // window refuses and close() returns false.
    Daily->abandon();
    return main_.close();
}

void DrawHistoryWiring::showPageStrip(bool shown)
{
    PN_Web->setVisible(shown);
}

bool DrawHistoryWiring::busy()
{
    return main_.ListBusy();
}

void ComposeDrawHistory(TMainFrm& main)
{
    // The window owns the wiring as its QObject parent and deletes it with its other children, so
    // main.DrawHistory must not be deleted separately.
    main.DrawHistory = new DrawHistoryWiring(main);
}
