// Every window, control and menu item the design names carries that name as its objectName(), so
// a reader of the design finds it in the running program and a test reaches it by findChild. The
// names are listed by window in fixtures/design_names.txt. The test starts the real main window
// over the shipped draws, shows every tab and every page of a tab, right-clicks every control that
// offers a popup menu, and opens every window of the list as a user does (menu item, button, link,
// double click), and inside each window does the same. Each name is looked up in its own window
// (a control of a window opened from the main window does not count for the main window). The
// test fails once, naming every name it did not find, grouped by window.
#include "main_window_fixture.h"
#include "app/MainFrm.h"
#include "platform/GridView.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QElapsedTimer>
#include <QFile>
#include <QGraphicsView>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QRadioButton>
#include <QSet>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <map>

namespace {

// The names of one window: its class, the name the window itself carries (empty where the design
// gives none) and the names of its controls and menu items.
struct WindowNames {
    QString cls;
    QString form;
    QStringList names;
};

// The list: "[Class Form]" starts a window, a line holds one name, "#" starts a comment. The
// section "[left off]" (names with the reason they are not in the program) is not checked.
std::vector<WindowNames> readDesignNames()
{
    QFile f(QStringLiteral(TEST_FIXTURE_DIR "/design_names.txt"));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << f.fileName().toStdString();
    std::vector<WindowNames> list;
    bool leftOff = false;
    for (const QString& raw : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'))) {
        const QString line = raw.section(QLatin1Char('#'), 0, 0).trimmed();
        if (line.isEmpty())
            continue;
        if (line.startsWith(QLatin1Char('['))) {
            const QStringList head = line.mid(1, line.size() - 2).split(QLatin1Char(' '), Qt::SkipEmptyParts);
            leftOff = head.join(QLatin1Char(' ')) == QLatin1String("left off");
            if (!leftOff)
                list.push_back({head.value(0), head.value(1), {}});
        } else if (!leftOff && !list.empty()) {
            list.back().names << line;
        }
    }
    return list;
}

// The window an object belongs to: its nearest ancestor that is a window, popup menus not counted.
QWidget* ownerWindow(QObject* o)
{
    for (QObject* p = o; p; p = p->parent())
        if (auto* w = qobject_cast<QWidget*>(p); w && w->isWindow() && !qobject_cast<QMenu*>(w))
            return w;
    return nullptr;
}

QString className(const QObject* o)
{
    return QString::fromLatin1(o->metaObject()->className());
}

QList<QWidget*> shownWindows()
{
    QList<QWidget*> list;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && !qobject_cast<QMenu*>(w) && w->windowType() != Qt::ToolTip)
            list << w;
    return list;
}

// A click on the tabs a control stands on, outermost first, so that it is in sight.
void bringIntoSight(QWidget* c)
{
    std::vector<std::pair<QTabWidget*, QWidget*>> path;
    for (QWidget* w = c; w; w = w->parentWidget())
        if (auto* tabs = w->parentWidget() ? qobject_cast<QTabWidget*>(w->parentWidget()->parentWidget()) : nullptr)
            path.push_back({tabs, w});
    for (auto it = path.rbegin(); it != path.rend(); ++it) {
        const int i = it->first->indexOf(it->second);
        if (i >= 0 && it->first->currentIndex() != i)
            QTest::mouseClick(it->first->tabBar(), Qt::LeftButton, {}, it->first->tabBar()->tabRect(i).center());
    }
    QCoreApplication::processEvents();
}

// What the walk saw: the names of each window class, and the names the windows themselves carry.
struct Seen {
    std::map<QString, QSet<QString>> names;
    std::map<QString, QSet<QString>> windows;
    QStringList problems;

    void take(QWidget* window)
    {
        windows[className(window)] << window->objectName();
        QSet<QString>& mine = names[className(window)];
        for (QObject* o : window->findChildren<QObject*>())
            if (!o->objectName().isEmpty() && ownerWindow(o) == window)
                mine << o->objectName();
    }
    // A popup menu that is open, as part of the window it belongs to.
    void takePopup(QMenu* menu, QWidget* window)
    {
        QSet<QString>& mine = names[className(window)];
        mine << menu->objectName();
        for (QObject* o : menu->findChildren<QObject*>())
            mine << o->objectName();
    }
};

// How a user opens a window: in which window, by what.
struct Opening {
    const char* window;
    const char* from;
    std::function<void(QWidget* from)> open;
};

class Walk {
public:
    explicit Walk(const std::vector<WindowNames>& list) : list_(list) {}
    Seen seen;

    // The window's own names, those of every page of its tab controls and of the popup menus of
    // its controls; then the windows opened from it.
    void visit(QWidget* window, const std::vector<Opening>& openings)
    {
        seen.take(window);
        everyPage(window);
        rightClickEach(window);
        seen.take(window);
        const QString cls = className(window);
        for (const Opening& o : openings)
            if (cls == QLatin1String(o.from) && listed(o.window))
                openAndVisit(o, window, openings);
    }

private:
    bool listed(const char* cls) const
    {
        for (const WindowNames& w : list_)
            if (w.cls == QLatin1String(cls))
                return true;
        return false;
    }

    // Pages are built when first shown, and may hold tab controls of their own: the walk goes on
    // until no tab control is left unvisited.
    void everyPage(QWidget* window)
    {
        QSet<QTabWidget*> visited;
        for (bool more = true; more;) {
            more = false;
            for (QTabWidget* tabs : window->findChildren<QTabWidget*>()) {
                if (visited.contains(tabs) || ownerWindow(tabs) != window)
                    continue;
                visited << tabs;
                more = true;
                for (int i = 0; i < tabs->count(); ++i) {
                    bringIntoSight(tabs->widget(i));
                    seen.take(window);
                }
            }
        }
    }

    // Every control in sight that offers its own popup menu is right-clicked; the menu that opens
    // is read while it is open, then closed.
    void rightClickEach(QWidget* window)
    {
        QList<QPointer<QWidget>> targets;
        for (QWidget* c : window->findChildren<QWidget*>())
            if (c->contextMenuPolicy() == Qt::CustomContextMenu && ownerWindow(c) == window)
                targets << c;
        for (const QPointer<QWidget>& c : targets) {
            if (!c)
                continue;
            bringIntoSight(c);
            if (!c->isVisible() || !c->isEnabled())
                continue;
            QTimer reader;
            reader.setInterval(10);
            QObject::connect(&reader, &QTimer::timeout, [this, window] { readPopups(window); });
            reader.start();
            // A scroll area takes the click on its viewport; a grid's menu may belong to its first
            // column, so a grid is right-clicked on its first data cell.
            QWidget* target = c;
            QPoint at = c->rect().center();
            if (auto* area = qobject_cast<QAbstractScrollArea*>(c.data())) {
                target = area->viewport();
                at = target->rect().center();
                if (auto* grid = qobject_cast<GridView*>(area))
                    at = grid->cellRect(1, 0).center();
            }
            QContextMenuEvent e(QContextMenuEvent::Mouse, at, target->mapToGlobal(at));
            QApplication::sendEvent(target, &e);
            QCoreApplication::processEvents();
            readPopups(window);
        }
    }

    void readPopups(QWidget* window)
    {
        while (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            seen.takePopup(menu, window);
            menu->close();
        }
    }

    // The window is opened as `o` says; as soon as it is on the screen it is visited and closed.
    void openAndVisit(const Opening& o, QWidget* from, const std::vector<Opening>& openings)
    {
        const QString cls = QString::fromLatin1(o.window);
        const QList<QWidget*> before = shownWindows();
        bool done = false;
        bool busy = false;
        QTimer watch;
        watch.setInterval(20);
        QObject::connect(&watch, &QTimer::timeout, [&] {
            if (done || busy)
                return;
            for (QWidget* w : shownWindows()) {
                if (before.contains(w) || className(w) != cls)
                    continue;
                busy = true;
                QPointer<QWidget> keep(w);
                visit(w, openings);
                if (keep) {
                    keep->close();
                    if (keep && keep->isVisible())
                        keep->hide();
                }
                done = true;
                return;
            }
        });
        watch.start();
        o.open(from);
        QElapsedTimer waited;
        waited.start();
        while (!done && waited.elapsed() < 10000)
            QTest::qWait(20);
        if (!done)
            seen.problems << QStringLiteral("%1 did not open from %2").arg(cls, QString::fromLatin1(o.from));
        readPopups(from);
        QTest::qWait(50);   // a window closed from its own loop lets that loop end
    }

    const std::vector<WindowNames>& list_;
};

template <typename T = QObject>
T* named(QWidget* window, const char* name)
{
    return window->findChild<T*>(QString::fromLatin1(name));
}

void clickNamed(QWidget* window, const char* name)
{
    auto* c = named<QWidget>(window, name);
    if (!c)
        return;
    bringIntoSight(c);
    if (auto* label = qobject_cast<QLabel*>(c); label && label->text().contains(QStringLiteral("<a ")))
        clickLink(label);
    else
        QTest::mouseClick(c, Qt::LeftButton, {}, c->rect().center());
}

void triggerNamed(QWidget* window, const char* name)
{
    if (auto* a = named<QAction>(window, name))
        a->trigger();
}

void triggerCaption(QWidget* window, const QString& menu, const QString& caption)
{
    if (QAction* a = menuItem(*qobject_cast<TMainFrm*>(window), menu, caption))
        a->trigger();
}

// A double click on a data cell in sight of a grid (column `col` of the row in the middle).
void doubleClickCell(QWidget* window, const char* grid, int col)
{
    auto* g = named<GridView>(window, grid);
    if (!g)
        return;
    bringIntoSight(g);
    const int row = g->cellAt(g->viewport()->rect().center()).y();
    const QPoint at = g->cellRect(row, col).center();
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, at);   // a double click begins with a click
    QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, at);
}

void doubleClickChart(QWidget* window, const char* chart)
{
    auto* view = named<QGraphicsView>(window, chart);
    if (!view)
        return;
    bringIntoSight(view);
    const QPoint at = view->viewport()->rect().center();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, at);
}

// The `index`-th radio button of a radio group (its button group or its box), clicked.
void chooseRadio(QWidget* window, const char* group, int index)
{
    QList<QAbstractButton*> items;
    if (auto* g = named<QButtonGroup>(window, group))
        items = g->buttons();
    else if (auto* box = named<QWidget>(window, group))
        for (QRadioButton* b : box->findChildren<QRadioButton*>())
            items << b;
    if (index < items.size()) {
        bringIntoSight(items[index]);
        QTest::mouseClick(items[index], Qt::LeftButton, {}, QPoint(6, items[index]->height() / 2));
    }
}

// A check box ticked by a click on it.
void tick(QWidget* window, const char* box)
{
    auto* b = named<QAbstractButton>(window, box);
    if (!b || b->isChecked())
        return;
    bringIntoSight(b);
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
}

void typeInto(QWidget* window, const char* edit, const QString& text)
{
    if (auto* e = named<QLineEdit>(window, edit)) {
        bringIntoSight(e);
        QTest::keyClicks(e, text);
    }
}

// The first button in sight of a window whose caption is `text`.
void clickCaption(QWidget* window, const QString& text)
{
    for (QAbstractButton* b : window->findChildren<QAbstractButton*>())
        if (b->isVisible() && b->text() == text) {
            QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
            return;
        }
}

const QString kEnhance = QStringLiteral("增强功能(&M)");

std::vector<Opening> openings()
{
    return {
        {"TInsertModifyFrm", "TMainFrm", [](QWidget* m) { triggerNamed(m, "Menu_BallsInsert"); }},
        {"TInOutFrm", "TMainFrm", [](QWidget* m) { clickNamed(m, "BitBtn1"); }},
        {"TaboutFrm", "TMainFrm", [](QWidget* m) { triggerNamed(m, "Menu_HelpAbout"); }},
        {"TwebFrm", "TMainFrm",
         [](QWidget* m) {
             // A report needs a condition: 红1 of the association tab is set to its first number.
             if (auto* red1 = named<QComboBox>(m, "CB_LinkBall1")) {
                 bringIntoSight(red1);
                 red1->setFocus();
                 QTest::keyClick(red1, Qt::Key_Down);
             }
             clickNamed(m, "LB_LinkReport");
         }},
        {"TMasterManFrm", "TMainFrm", [](QWidget* m) { triggerNamed(m, "Menu_MasterManager"); }},
        {"TExportListFrm", "TMainFrm", [](QWidget* m) { triggerNamed(m, "PopM_ListExport"); }},
        {"TchkFrm", "TMainFrm", [](QWidget* m) { clickNamed(m, "Btn_listChk"); }},
        {"TRedBallCountFrm", "TMainFrm", [](QWidget* m) { triggerNamed(m, "PopM_RBCount"); }},
        {"TBlueReplaceFrm", "TMainFrm", [](QWidget* m) { triggerNamed(m, "PopM_BlueReplace"); }},
        {"TShowHLTFrm", "TMainFrm", [](QWidget* m) { triggerNamed(m, "PopM_HLT"); }},
        {"TComAreaFilterFrm", "TMainFrm", [](QWidget* m) { triggerNamed(m, "PopM_ComArea"); }},
        {"TComAreaFilterEditFrm", "TComAreaFilterFrm", [](QWidget* b) { clickNamed(b, "SpeedButton2"); }},
        {"TDivRandAreaEditFrm", "TComAreaFilterFrm", [](QWidget* b) { clickNamed(b, "BitBtn2"); }},
        {"TdetailCastListFrm", "TMainFrm", [](QWidget* m) { triggerNamed(m, "detailAnalysis"); }},
        {"TunFilterFrm", "TMainFrm", [](QWidget* m) { clickNamed(m, "Btn_UndoFilter"); }},
        {"TunFilter2Frm", "TunFilterFrm",
         [](QWidget* r) {
             if (auto* stages = named<QListWidget>(r, "ListB_Unfilter"))
                 stages->setCurrentRow(0);
             clickNamed(r, "BitBtn2");
         }},
        {"TComAreaFrm", "TMainFrm", [](QWidget* m) { triggerCaption(m, kEnhance, QStringLiteral("自定义区间管理")); }},
        {"TNosSelectFrm", "TComAreaFrm", [](QWidget* z) { clickCaption(z, QStringLiteral("...")); }},
        {"THLTFrm", "TMainFrm", [](QWidget* m) { triggerCaption(m, kEnhance, QStringLiteral("行列图(矩阵)管理")); }},
        {"TexpressionFrm", "TMainFrm", [](QWidget* m) { triggerCaption(m, kEnhance, QStringLiteral("自定义表达式管理")); }},
        {"TbetterComAreaSumEditFrm", "TMainFrm",
         [](QWidget* m) {
             tick(m, "ck_Filter_betterComArea");
             tick(m, "ck_Filter_betterComArea1");   // 出号和值: its "..." opens the editor
             typeInto(m, "ED_Filter_betterComArea1", QStringLiteral("1 2 3 4 5 6 7"));
             clickNamed(m, "SB_Filter_betterComArea");
         }},
        {"TFilterchkFrm", "TMainFrm", [](QWidget* m) { clickNamed(m, "Btn_filterChk"); }},
        {"TshowDetailFrm", "TMainFrm", [](QWidget* m) { triggerNamed(m, "Menu_AnalysisSumLine"); }},
        {"TDetailIntegerFrm", "TMainFrm", [](QWidget* m) { doubleClickCell(m, "RedGrid", 5); }},
        {"TNextTermEditFrm", "TDetailIntegerFrm", [](QWidget* d) { clickNamed(d, "Btn_Edit"); }},
        {"TbigBlueFrm", "TMainFrm", [](QWidget* m) { doubleClickChart(m, "CT_BlueKLine"); }},
        {"TNextTermFrm", "TMainFrm", [](QWidget* m) { clickNamed(m, "Rball1"); }},
        {"TshowNextTermFrm", "TMainFrm", [](QWidget* m) { triggerNamed(m, "Menu_NextTerm5"); }},
        {"TautoFrm", "TMainFrm", [](QWidget* m) { clickNamed(m, "Btn_autoSelectNo"); }},
        {"TautoAnalysisFrm", "TMainFrm", [](QWidget* m) { triggerNamed(m, "N59"); }},
        // Last: a cast by 胆拖, 矩阵缩水 or 冷号注水 replaces the bet list and its undo history.
        {"TdragFrm", "TMainFrm", [](QWidget* m) { chooseRadio(m, "RG_CastType", 1); clickNamed(m, "Btn_Cast"); }},
        {"TmasterFrm", "TMainFrm", [](QWidget* m) { chooseRadio(m, "RG_CastType", 4); clickNamed(m, "Btn_Cast"); }},
        {"TaffusionFrm", "TMainFrm", [](QWidget* m) { chooseRadio(m, "RG_CastType", 5); clickNamed(m, "Btn_Cast"); }},
    };
}

// The balls of a number pad whose captions are in `numbers`, clicked.
void pick(QWidget* window, const char* pad, const QSet<QString>& numbers)
{
    if (auto* box = named<QWidget>(window, pad))
        for (QLabel* ball : box->findChildren<QLabel*>())
            if (className(ball) == QLatin1String("BallPanel") && numbers.contains(ball->text()))
                QTest::mouseClick(ball, Qt::LeftButton);
}

// The bet list of reds 1 … 8 and blue 1, cast by 投注 as 完全组号, then filtered once by 红球和值
// 21 … 25, so that the bet-list windows and the roll-back have something to work on.
void castAndFilter(TMainFrm& w)
{
    pick(&w, "GB_RedBalls", {"1", "2", "3", "4", "5", "6", "7", "8"});
    pick(&w, "GB_BlueBalls", {"1"});
    chooseRadio(&w, "RG_CastType", 0);
    clickNamed(&w, "Btn_Cast");
    w.filterModel().setChecked(QStringLiteral("ck_Sum"), true);
    w.filterModel().setText(QStringLiteral("ED_minSum"), QStringLiteral("21"));
    w.filterModel().setText(QStringLiteral("ED_MaxSum"), QStringLiteral("25"));
    clickNamed(&w, "Btn_Filter");
}

}   // namespace

TEST(DesignNames, EveryNamedWindowControlAndMenuItemCarriesItsName)
{
    const std::vector<WindowNames> list = readDesignNames();
    ASSERT_GT(list.size(), 30u);
    UrlCatcher urls;
    MainWindowInUse s;
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    ASSERT_TRUE(s.start());
    TMainFrm& w = *s.w;
    castAndFilter(w);
    // The edits that offer the filter tab's popup menus take input once their condition is ticked
    // (each page of the filter tab is built when first shown).
    if (auto* pages = named<QTabWidget>(&w, "PageCtrl_Filter"))
        for (int i = 0; i < pages->count(); ++i)
            bringIntoSight(pages->widget(i));
    tick(&w, "ck_filter_ComEnds");
    tick(&w, "ck_Cfilter2");

    Walk walk(list);
    walk.visit(&w, openings());

    QStringList report = walk.seen.problems;
    int missing = 0;
    for (const WindowNames& win : list) {
        QStringList absent;
        const auto shown = walk.seen.windows.find(win.cls);
        if (shown == walk.seen.windows.end()) {
            report << QStringLiteral("%1: the window was not opened (%2 names)").arg(win.cls).arg(win.names.size());
            missing += int(win.names.size());
            continue;
        }
        if (!win.form.isEmpty() && !shown->second.contains(win.form))
            absent << QStringLiteral("(the window) ") + win.form;
        const QSet<QString>& names = walk.seen.names[win.cls];
        for (const QString& n : win.names)
            if (!names.contains(n))
                absent << n;
        missing += int(absent.size());
        if (!absent.isEmpty())
            report << QStringLiteral("%1 (%2 of %3 missing): %4").arg(win.cls).arg(absent.size()).arg(win.names.size()).arg(absent.join(QLatin1Char(' ')));
    }
    EXPECT_TRUE(report.isEmpty()) << missing << " names missing\n" << report.join(QLatin1Char('\n')).toStdString();
    w.close();
}

// A panel the design names is the widget that holds what the design puts on it, and no other
// widget of the window carries its name: PN_Filter holds the filter tab, Panel24 the issue list,
// PN_LineTop the upper trend chart, the blue-ball chart page's panels their charts.
TEST(DesignNames, NamedPanelsHoldTheirControlsAndNoOtherWidgetSharesTheirName)
{
    MainWindowInUse s;
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    ASSERT_TRUE(s.start());
    TMainFrm& w = *s.w;
    struct Case {
        const char* panel;
        const char* control;
    } cases[] = {{"PN_Filter", "PageCtrl_Filter"}, {"Panel24", "TermList"},       {"Panel24", "Btn_Update"},
                 {"PN_LineTop", "CT_Lines"},       {"PN_BlueK", "CT_BlueKLine"}, {"PN_BluePrime", "CB_BlueR"},
                 {"PN_BluePrime", "LB_1"},         {"PN_BluePrime", "CT_BlueR4Line"},
                 {"PN_BlueRightTopTop", "CT_BlueA4Line"}, {"PN_BlueRightTop", "CT_BluePrimeLine"},
                 {"PN_BlueRightBottom", "CT_BlueOELine"}, {"PN_BlueClientLeft", "CT_blueYLLine"},
                 {"PN_BlueClient", "CT_BlueBSLine"}};
    for (const Case& c : cases) {
        auto* control = namedControl<QWidget>(&w, QString::fromLatin1(c.control));
        ASSERT_NE(control, nullptr) << c.control;
        const QList<QWidget*> panels = w.findChildren<QWidget*>(QString::fromLatin1(c.panel));
        ASSERT_EQ(panels.size(), 1) << c.panel;
        EXPECT_TRUE(panels[0]->isAncestorOf(control)) << c.panel << " " << c.control;
    }
    w.close();
}


namespace {

// The window of class `cls` that an action of the user put on the screen, or null.
QWidget* shownWindowOf(const char* cls, const QList<QWidget*>& before)
{
    for (QWidget* win : shownWindows())
        if (!before.contains(win) && className(win) == QLatin1String(cls))
            return win;
    return nullptr;
}

}   // namespace

// The panels the design names in the chart, detail, pattern editor, recommendation, statistics and
// streak windows hold what the design puts on them, and no other widget of the window carries
// their name. Each window is opened as a user opens it.
TEST(DesignNames, NamedPanelsOfTheSecondaryWindowsHoldTheirControls)
{
    MainWindowInUse s;
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    ASSERT_TRUE(s.start());
    TMainFrm& w = *s.w;
    struct Panel {
        const char* panel;
        std::vector<const char*> controls;
    };
    struct Case {
        const char* cls;
        std::function<void(QWidget* main, QWidget* opener)> open;
        const char* opener;   // the window it opens from, null: the main window
        std::vector<Panel> panels;
    };
    const std::vector<Case> cases = {
        {"TshowDetailFrm", [](QWidget* m, QWidget*) { triggerNamed(m, "Menu_AnalysisSumLine"); }, nullptr,
         {{"Panel1", {"Label1", "CB_StarTerm", "Label2", "CB_EndTerm", "LB_Hint", "LB_1", "Label49"}},
          {"Panel2", {"ME_Hint"}}}},
        {"TDetailIntegerFrm",
         [](QWidget* m, QWidget*) {
             clickTab(mainPages(*qobject_cast<TMainFrm*>(m)), QStringLiteral("红球分布"));   // the sheet is built when shown
             doubleClickCell(m, "RedGrid", 5);
         },
         nullptr,
         {{"PN_bar1", {"TB_1"}}, {"PN_Bar3", {"TB_3"}}, {"PN_Bar2", {"TB_2"}}, {"PN_Bar4", {"TB_4"}},
          {"PN_Find", {"CB_Find", "LB_3"}}}},
        {"TNextTermEditFrm", [](QWidget*, QWidget* d) { clickNamed(d, "Btn_Edit"); }, "TDetailIntegerFrm",
         {{"PN_1", {"LB_1"}}}},
        {"TNextTermFrm", [](QWidget* m, QWidget*) { clickNamed(m, "Rball1"); }, nullptr,
         {{"Panel1", {"LB_Title", "LB_Detail"}},
          {"Panel2", {"LB_EndTerm", "Label54", "Label49", "Label1", "CB_StartTerm"}}}},
        {"TautoFrm", [](QWidget* m, QWidget*) { clickNamed(m, "Btn_autoSelectNo"); }, nullptr,
         {{"PN_Control", {"LB_1", "CB_Terms", "LB_2", "LB_5", "CB_AutoCount", "LB_6", "CB_BlueCount", "CK_Red", "CK_Blue"}},
          {"PN_3", {"LB_4", "Btn_1", "LB_61", "LB_01", "LB_60", "LB_00"}}}},
        {"TautoAnalysisFrm", [](QWidget* m, QWidget*) { triggerNamed(m, "N59"); }, nullptr,
         {{"Panel1", {"Label1", "Edit1", "SpeedButton1", "Label2", "RadioGroup2", "RadioGroup1", "Label3", "ComboBox1", "BitBtn1"}},
          {"Panel2", {"Label4", "Edit2", "Label5", "Label8", "BitBtn2"}}}},
    };
    std::map<QString, QWidget*> opened;
    for (const Case& c : cases) {
        QWidget* from = c.opener ? opened[QString::fromLatin1(c.opener)] : &w;
        ASSERT_NE(from, nullptr) << c.cls;
        const QList<QWidget*> before = shownWindows();
        c.open(&w, from);
        QWidget* win = nullptr;
        (void)QTest::qWaitFor([&] { return (win = shownWindowOf(c.cls, before)) != nullptr; }, 5000);
        ASSERT_NE(win, nullptr) << c.cls << " did not open";
        opened[QString::fromLatin1(c.cls)] = win;
        for (const Panel& p : c.panels) {
            const QList<QWidget*> panels = win->findChildren<QWidget*>(QString::fromLatin1(p.panel));
            ASSERT_EQ(panels.size(), 1) << c.cls << " " << p.panel;
            for (const char* name : p.controls) {
                auto* control = win->findChild<QObject*>(QString::fromLatin1(name));
                ASSERT_NE(control, nullptr) << c.cls << " " << name;
                auto* widget = qobject_cast<QWidget*>(control);
                if (!widget)   // a radio group: its buttons stand in the panel
                    if (auto* group = qobject_cast<QButtonGroup*>(control); group && !group->buttons().isEmpty())
                        widget = group->buttons().first();
                ASSERT_NE(widget, nullptr) << c.cls << " " << name;
                EXPECT_TRUE(panels[0]->isAncestorOf(widget)) << c.cls << ": " << p.panel << " holds " << name;
            }
        }
        // A window that opens no other is closed before the next opens.
        if (std::none_of(cases.begin(), cases.end(), [&](const Case& o) { return o.opener && QLatin1String(o.opener) == QLatin1String(c.cls); })) {
            win->close();
            if (c.opener)
                opened[QString::fromLatin1(c.opener)]->close();
        }
        QTest::qWait(50);
    }
    w.close();
}
