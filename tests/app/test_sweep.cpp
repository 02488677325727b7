// The sweep: the real main window on a screen, and every window a user can open from it. Every
// item of the main menu is chosen, and every button and link of every tab sheet (and of every page
// of a tab) is clicked, as a user does; for each window that opens: it is enabled and so are its
// input controls (but for the controls kept disabled on purpose, named below with the reason), one
// that locks the main window is owned by it (a window manager keeps it above the main window), it
// lies wholly on the screen, it is centred on the main window (but for the windows placed elsewhere
// on purpose), and no label, button or check box shows a text wider than itself. The tab sheets
// themselves are held to the last rule too, and the main window to the screen: on every page its
// least size fits the screen, it lies on the screen with its status bar in sight, and a control of
// the page stands inside the window or in a page that scrolls. Every finding is collected, and the
// test fails once, listing them all.
//
// The screens: the program's recommended one, 1024 x 768; a small one, 800 x 600, where the bet list
// and the filter move to a tab of their own; each at the usual application font and at 14 points.
// The screen size must be set before the application starts, so the sweep runs in a child process
// of this test program (SweepChild.Run, skipped unless started by a parent test). The sweep is cut
// into shards (groups of menus, groups of tab sheets) that each run in a child of their own, so
// that they can run side by side (each is an entry of its own under ctest); every menu item and
// every page belongs to exactly one shard, the last taking whatever no other names. One shard more
// opens no window: it shows every page of the main window in turn, twice, and holds the main window
// to the screen at each, before and after the other pages have been made.
// Another opens the windows a user reaches from another window (the zone picker of 自定义区间管理,
// the pattern editor of 详细分析, 部分恢复 of the roll-back, the group editors of 批量过滤) or from
// the main window by a way the clicks of the sweep do not take (a double click on a grid or a
// chart, a cast of another kind, a condition ticked first), each as a user does.
#include "main_window_fixture.h"
#include "app/BetsAdapter.h"
#include "app/FilterAdapter.h"
#include "app/MainFrm.h"
#include "bets/CastListPanel.h"
#include "bets/PadsPanel.h"
#include "filter/FilterTab.h"
#include "filter/UserSchemes.h"
#include "platform/GridView.h"
#include "tests/support/draw_tables.h"

#include <QAbstractSpinBox>
#include <QButtonGroup>
#include <QGraphicsView>
#include <QListWidget>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QListView>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProcess>
#include <QRadioButton>
#include <QScreen>
#include <QSet>
#include <QLayout>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QWindow>
#include <cmath>
#include <functional>
#include <optional>
#include <tuple>
#include <iostream>

namespace {

const char* const kChildVariable = "CORVANE_SWEEP_CHILD";
const char* const kShardVariable = "CORVANE_SWEEP_SHARD";
const char* const kScreenVariable = "CORVANE_SWEEP_SCREEN";

// The screens of the sweep; points: the application font's size (0: the usual one).
struct Screen {
    const char* name;
    int width;
    int height;
    int points;
};
const Screen kScreens[] = {
    {"1024", 1024, 768, 0},
    {"1024_14pt", 1024, 768, 14},
    {"800", 800, 600, 0},
    {"800_14pt", 800, 600, 14},
};

// The shards of the sweep. A menu item's path ("分析菜单(&A) › 和值分析 › 红球和值K线") or a page's
// path (" › 投注过滤 › 增强过滤") belongs to the first shard with a prefix of it; the last shard,
// with no prefix, takes the rest. `opened`: the windows the shard opens at least. `tabs`: the shard
// that shows the main window's pages and opens nothing.
struct Shard {
    const char* name;
    std::vector<const char*> prefixes;
    int opened;
    bool tabs = false;
    bool journeys = false;
};
const Shard kShards[] = {
    {"system_balls_castlist", {"增强功能(&M)", "开奖号码(&B)", "投注管理(&L)"}, 12},
    {"analysis_sum_parity_zones",
     {"分析菜单(&A) › 开奖号码分布", "分析菜单(&A) › 号码概率图表", "分析菜单(&A) › 开奖号码趋势",
      "分析菜单(&A) › 号码详细分析", "分析菜单(&A) › 号码伴随关系", "分析菜单(&A) › 号码上下关联",
      "分析菜单(&A) › 捕蓝特区", "分析菜单(&A) › 和值分析", "分析菜单(&A) › 奇偶分析", "分析菜单(&A) › 区间分析"},
     11},
    {"analysis_tails_to_primes",
     {"分析菜单(&A) › 尾数分析", "分析菜单(&A) › 遗漏分析", "分析菜单(&A) › 连号分析", "分析菜单(&A) › 分布分析",
      "分析菜单(&A) › 质数分析"},
     15},
    {"analysis_ac_to_constants", {"分析菜单(&A)"}, 17},
    {"next_term", {"下期统计(&N)"}, 17},
    {"help_online_list_menu", {"帮助(&H)", "投注合买(&O)", "下期推荐(&Q)", "投注列表右键菜单"}, 7},
    // The first tab; on the small screen its pads (选号&开奖号码) and the bet list and filter, a page
    // of their own (投注&过滤).
    {"page_filter", {" › 投注过滤", " › 选号&开奖号码", " › 投注&过滤"}, 17},
    {"main_window_tabs", {}, 0, true},
    // The windows opened from other windows, or from the main window by a way the clicks of the
    // sweep do not take (a double click, a cast of another kind, a condition ticked first).
    {"windows_of_windows", {}, 16, false, true},
    {"other_pages", {}, 6},
};

// The shard a menu item or page belongs to.
const Shard& shardOf(const QString& path)
{
    for (const Shard& shard : kShards)
        for (const char* prefix : shard.prefixes)
            if (path.startsWith(QString::fromUtf8(prefix)))
                return shard;
    return kShards[std::size(kShards) - 1];
}

// Controls kept disabled on purpose when their window opens: "window class/object name" and why.
struct KeptDisabled {
    const char* control;
    const char* reason;
};
const KeptDisabled kKeptDisabled[] = {
    {"TInOutFrm/Btn_Inport", "导入 is disabled until a file has been loaded, and in the export window"},
    {"TInOutFrm/Btn_Export", "导出 is disabled in the import window"},
    {"TInOutFrm/Btn_SelectFile", "选择文件 is disabled in the export window"},
    {"TBlueReplaceFrm/CB_3", "the blue to add is chosen only while 增加 is checked (替换 is the default)"},
    {"TBlueReplaceFrm/CheckListBox1", "the blues to add are chosen only while 增加 is checked"},
    {"TautoAnalysisFrm/ComboBox1", "the count N is enabled only for the criteria 2, 3 and 4 that take one"},
    {"TShowHLTFrm/CB_1", "the issue range (起始) serves the draw mode only; bet-list mode shows every bet"},
    {"TShowHLTFrm/CB_2", "the issue range (结束) serves the draw mode only"},
    {"TComAreaFilterFrm/ed_minCanError", "the tolerance edits are enabled only while 容错设置 is ticked"},
    {"TComAreaFilterFrm/ED_MaxCanerror", "the tolerance edits are enabled only while 容错设置 is ticked"},
    {"TRedBallCountFrm/RadioButton2", "with a bet list the count is of the list; 列表文件 is offered only when it is empty"},
    {"TRedBallCountFrm/Edit1", "the file name serves 列表文件 only"},
    {"TRedBallCountFrm/BitBtn1", "the file button serves 列表文件 only"},
    {"TdetailCastListFrm/Btn_undo", "撤销本次所有删除操作 is disabled until a bet was deleted"},
    {"TDetailIntegerFrm/CB_lx1", "the value of 连续 is chosen only while 连续 is the item analysed"},
    {"TDetailIntegerFrm/CB_DX1", "the value of 大小 is chosen only while 大小 is the item analysed"},
    {"TDetailIntegerFrm/CB_YS1", "the divisor of 余数 is chosen only while 余数 is the item analysed"},
    {"TDetailIntegerFrm/CB_QJ1", "the zone count of 区间 is chosen only while 区间 is the item analysed"},
    {"TDetailIntegerFrm/ed_zd1", "the values of 指定 are typed only while 指定 is the item analysed"},
    {"TunFilter2Frm/SBT_Home", "the page buttons serve a list of more than one page"},
    {"TunFilter2Frm/SBT_Pre", "the page buttons serve a list of more than one page"},
    {"TunFilter2Frm/SBT_Next", "the page buttons serve a list of more than one page"},
    {"TunFilter2Frm/SBT_end", "the page buttons serve a list of more than one page"},
    {"TunFilter2Frm/CB_ListPageCtrl", "the page box serves a list of more than one page"},
    {"TDivRandAreaEditFrm/CB_D", "the divisor is chosen once 余数 is chosen as the kind of group"},
    {"TDivRandAreaEditFrm/CB_A", "the zone count is chosen once 区间 is chosen as the kind of group"},
};

// Windows placed on purpose elsewhere than the middle of the main window.
struct OwnPlace {
    const char* windowClass;
    const char* reason;
};
const OwnPlace kOwnPlaces[] = {
    {"TNextTermFrm", "at the main window's bottom right edge"},
    {"TwebFrm", "the default position"},
    {"TShowHLTFrm", "opens maximised"},
};

QString windowKey(QWidget* window)
{
    return QString::fromLatin1(window->metaObject()->className());
}

QString describe(QWidget* w)
{
    QString text;
    if (auto* b = qobject_cast<QAbstractButton*>(w))
        text = b->text();
    else if (auto* l = qobject_cast<QLabel*>(w))
        text = l->text();
    return QStringLiteral("%1 %2 \"%3\"").arg(QString::fromLatin1(w->metaObject()->className()), w->objectName(), text);
}

// The size a label's rich text takes laid out on one line (its ideal width, and the height at it);
// nothing for a label of plain text.
std::optional<QSizeF> richTextSize(const QLabel* l)
{
    const bool rich = l->textFormat() == Qt::RichText || (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text()));
    if (!rich)
        return std::nullopt;
    QTextDocument doc;
    doc.setDefaultFont(l->font());
    doc.setDocumentMargin(0);
    doc.setHtml(l->text());
    return QSizeF(doc.idealWidth(), doc.size().height());
}

// The width the text of a label or button needs (-1: nothing to measure).
int neededTextWidth(QWidget* w)
{
    const QFontMetrics fm = w->fontMetrics();
    auto lineWidth = [&fm](const QString& text) {
        int width = 0;
        for (const QString& line : text.split(QLatin1Char('\n')))
            width = std::max(width, fm.horizontalAdvance(QString(line).remove(QLatin1Char('&'))));
        return width;
    };
    if (auto* l = qobject_cast<QLabel*>(w)) {
        if (l->wordWrap() || l->text().isEmpty() || !l->pixmap().isNull())
            return -1;
        const std::optional<QSizeF> rich = richTextSize(l);
        const int textWidth = rich ? int(std::ceil(rich->width())) : lineWidth(l->text());
        return textWidth + 2 * l->margin() + (l->width() - l->contentsRect().width());
    }
    if (auto* c = qobject_cast<QCheckBox*>(w))
        return c->text().isEmpty() ? -1 : c->sizeHint().width();
    if (auto* r = qobject_cast<QRadioButton*>(w))
        return r->text().isEmpty() ? -1 : r->sizeHint().width();
    if (auto* p = qobject_cast<QPushButton*>(w)) {
        if (p->text().isEmpty())
            return -1;
        // The caption (and icon) must fit the part of the button the style draws them in.
        QStyleOptionButton opt;
        opt.initFrom(p);
        opt.text = p->text();
        opt.icon = p->icon();
        opt.iconSize = p->iconSize();
        if (p->isFlat())
            opt.features |= QStyleOptionButton::Flat;
        const QRect contents = p->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, p);
        const int icon = p->icon().isNull() ? 0 : p->iconSize().width() + 4;
        return lineWidth(p->text()) + icon + (p->width() - contents.width());
    }
    if (auto* t = qobject_cast<QToolButton*>(w)) {
        if (t->text().isEmpty() || t->toolButtonStyle() == Qt::ToolButtonIconOnly || t->arrowType() != Qt::NoArrow)
            return -1;
        return lineWidth(t->text()) + 4;
    }
    return -1;
}

// The height the text of a label or button needs (-1: nothing to measure).
int neededTextHeight(QWidget* w)
{
    const QFontMetrics fm = w->fontMetrics();
    auto textHeight = [&fm](const QString& text) {
        return fm.boundingRect(QRect(0, 0, 100000, 100000), Qt::TextShowMnemonic, text).height();
    };
    if (auto* l = qobject_cast<QLabel*>(w)) {
        if (l->wordWrap() || l->text().isEmpty() || !l->pixmap().isNull())
            return -1;
        const std::optional<QSizeF> rich = richTextSize(l);
        const int height = rich ? int(std::ceil(rich->height())) : textHeight(l->text());
        return height + 2 * l->margin() + (l->height() - l->contentsRect().height());
    }
    if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w))
        return static_cast<QAbstractButton*>(w)->text().isEmpty() ? -1 : fm.height();
    if (auto* p = qobject_cast<QPushButton*>(w)) {
        if (p->text().isEmpty())
            return -1;
        QStyleOptionButton opt;
        opt.initFrom(p);
        opt.text = p->text();
        if (p->isFlat())
            opt.features |= QStyleOptionButton::Flat;
        const QRect contents = p->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, p);
        return textHeight(p->text()) + (p->height() - contents.height());
    }
    if (auto* t = qobject_cast<QToolButton*>(w)) {
        if (t->text().isEmpty() || t->toolButtonStyle() == Qt::ToolButtonIconOnly || t->arrowType() != Qt::NoArrow)
            return -1;
        return textHeight(t->text()) + 4;
    }
    return -1;
}

bool isInputControl(QWidget* w)
{
    if (qobject_cast<QLineEdit*>(w) && qobject_cast<QComboBox*>(w->parentWidget()))
        return false;   // a combo's own edit: the combo counts
    if (auto* t = qobject_cast<QTextEdit*>(w))
        return !t->isReadOnly();
    if (auto* t = qobject_cast<QPlainTextEdit*>(w))
        return !t->isReadOnly();
    if (qobject_cast<QAbstractButton*>(w))
        return !qobject_cast<QTabBar*>(w->parentWidget()) && !qobject_cast<QAbstractItemView*>(w->parentWidget());
    return qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractSpinBox*>(w);
}

// Lets every pending layout run, level by level, however slow the build (a fixed wait is one pass
// of the event loop under a sanitizer), then lets the first paints follow.
void settleLayouts()
{
    for (int level = 0; level < 12; ++level) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::processEvents();
    }
    QTest::qWait(20);
}

// The pages of every tab control in `root` that `enter` lets in, each made current in turn:
// `visit` runs on each.
void everyPage(QWidget* root, const std::function<bool(const QString&)>& enter, const std::function<void(const QString&)>& visit,
               const QString& path = QString())
{
    QList<QTabWidget*> tabs;
    for (QTabWidget* t : root->findChildren<QTabWidget*>())
        if (t->isVisible())
            tabs << t;
    // The outermost visible tab control first; the ones inside are reached through its pages.
    for (QTabWidget* t : tabs) {
        bool nested = false;
        for (QWidget* p = t->parentWidget(); p && p != root; p = p->parentWidget())
            nested = nested || qobject_cast<QTabWidget*>(p);
        if (nested)
            continue;
        for (int i = 0; i < t->count(); ++i) {
            const QString here = path + QStringLiteral(" › ") + t->tabText(i);
            if (!enter(here))
                continue;
            t->setCurrentIndex(i);
            settleLayouts();   // a page shown the first time lays itself out, level by level
            visit(here);
            everyPage(t->widget(i), enter, visit, here);
        }
    }
}

class Sweeper {
public:
    explicit Sweeper(TMainFrm& main) : main_(main)
    {
        screen_ = QGuiApplication::primaryScreen()->geometry();
        // A window opened inside a local event loop (a picker that waits until it is closed) is
        // checked and closed from here.
        watch_.setInterval(150);
        QObject::connect(&watch_, &QTimer::timeout, [this] {
            if (acting_ && started_.elapsed() > 3000)   // the action waits for a window to close
                takeNewWindows(acting_);
        });
        watch_.start();
    }

    QStringList findings;
    QStringList opened;   // every window checked, with what opened it

    // Checks the windows that opened, then closes them.
    void act(const QString& what, const std::function<void()>& action)
    {
        before_ = shownWindows();
        checked_.clear();   // a window closed earlier may have left its address to a new one
        QString label = what;
        started_.start();
        acting_ = &label;
        action();
        acting_ = nullptr;
        QCoreApplication::processEvents();
        if (!shownWindows().isEmpty() && shownWindows() != before_)
            QTest::qWait(400);   // slides and first paints end
        takeNewWindows(&label);
        if (qEnvironmentVariableIsSet("CORVANE_SWEEP_LOG"))
            std::cout << "acted: " << what.toStdString() << "\n";
        for (QWidget* w : shownWindows())
            if (!before_.contains(w))
                closeWindow(w);
        QCoreApplication::processEvents();
    }

    // The main window's own texts, on the page now in sight.
    void checkTexts(QWidget* root, const QString& where)
    {
        for (QWidget* w : root->findChildren<QWidget*>()) {
            if (!w->isVisible() || w->window() != root->window())
                continue;
            checkText(w, where);
        }
    }

    // The main window on the screen with the page now in sight: its least size fits the screen,
    // its frame lies on it, its status bar is in sight, and every control of the page stands
    // inside the window or inside a view that scrolls.
    void checkMainWindow(const QString& where)
    {
        QCoreApplication::processEvents();
        const QString at = where + QStringLiteral(" › the main window");
        const QSize least = main_.minimumSize().expandedTo(main_.layout()->totalMinimumSize());
        if (least.width() > screen_.width() || least.height() > screen_.height())
            findings << at + QStringLiteral(": its least size %1x%2 exceeds the screen").arg(least.width()).arg(least.height());
        const QRect frame = main_.frameGeometry();
        if (!screen_.contains(frame))
            findings << at + QStringLiteral(": not wholly on the screen (%1,%2 %3x%4)")
                                 .arg(frame.x()).arg(frame.y()).arg(frame.width()).arg(frame.height());
        QStatusBar* status = main_.statusBar();
        const QRect bar(status->mapTo(&main_, QPoint(0, 0)), status->size());
        if (!status->isVisible() || !main_.rect().contains(bar) || status->height() < status->sizeHint().height())
            findings << at + QStringLiteral(": the status bar is out of sight (%1,%2 %3x%4 in %5x%6)")
                                 .arg(bar.x()).arg(bar.y()).arg(bar.width()).arg(bar.height()).arg(main_.width()).arg(main_.height());
        QWidget* page = mainPages(main_)->currentWidget();
        for (QWidget* c : page->findChildren<QWidget*>()) {
            if (!c->isVisible() || c->window() != &main_ || insideScrollingView(c, page))
                continue;
            const QRect r(c->mapTo(&main_, QPoint(0, 0)), c->size());
            if (!main_.rect().contains(r)) {
                findings << at + QStringLiteral(": out of the window (%1,%2 %3x%4) ").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()) +
                                describe(c);
                break;   // one is enough: its page needs to scroll
            }
        }
    }

    QList<QWidget*> shownWindows() const
    {
        QList<QWidget*> list;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w == &main_ || !w->isVisible() || qobject_cast<QMenu*>(w))
                continue;
            const Qt::WindowType type = w->windowType();
            if (type == Qt::ToolTip || type == Qt::Popup || type == Qt::Desktop)
                continue;
            list << w;
        }
        return list;
    }

private:
    void takeNewWindows(QString* what)
    {
        for (QWidget* w : shownWindows()) {
            if (before_.contains(w) || checked_.contains(w))
                continue;
            checked_.insert(w);
            check(w, *what);
            if (acting_)   // inside the action's own loop: closing lets it go on
                QTimer::singleShot(0, w, [w] { closeWindow(w); });
        }
    }

    static void closeWindow(QWidget* w)
    {
        w->close();
        if (w->isVisible())
            w->hide();
    }

    void check(QWidget* w, const QString& what)
    {
        const QString name = windowKey(w);
        const QString where = what + QStringLiteral(" › ") + name + QStringLiteral(" \"") + w->windowTitle() + QStringLiteral("\"");
        opened << where;
        if (!w->isEnabled())
            findings << where + QStringLiteral(": the window is disabled");
        // A window that takes the main window's input away is kept above it by a window manager:
        // a dialog or tool window the main window owns, or owns through a window it owns (the
        // pattern editor over its detail window), or one that stays above every window.
        if (w->isModal() || !main_.isEnabled()) {
            bool owned = w->windowType() == Qt::Dialog || w->windowType() == Qt::Tool;
            const QWindow* owner = w->windowHandle() ? w->windowHandle()->transientParent() : nullptr;
            while (owner && owner != main_.windowHandle())
                owner = owner->transientParent();
            owned = owned && owner == main_.windowHandle();
            if (!owned && !(w->windowFlags() & Qt::WindowStaysOnTopHint))
                findings << where + QStringLiteral(": locks the main window without being owned by it");
        }
        const QRect frame = w->frameGeometry();
        if (!screen_.contains(frame))
            findings << where + QStringLiteral(": not wholly on the screen (%1,%2 %3x%4)")
                                    .arg(frame.x()).arg(frame.y()).arg(frame.width()).arg(frame.height());
        bool ownPlace = w->isMaximized() || w->parentWidget() != &main_;
        for (const OwnPlace& p : kOwnPlaces)
            ownPlace = ownPlace || name == QLatin1String(p.windowClass);
        const QPoint offset = frame.center() - main_.frameGeometry().center();
        if (!ownPlace && offset.manhattanLength() > 4)
            findings << where + QStringLiteral(": not centred on the main window (off by %1,%2; %3,%4 %5x%6)")
                                    .arg(offset.x()).arg(offset.y()).arg(frame.x()).arg(frame.y()).arg(frame.width()).arg(frame.height());
        // A window that starts work when it opens (智能选号 computes its picks) disables its
        // controls until the work ends: it is judged once the work has ended.
        auto keptDisabled = [&name](QWidget* c) {
            for (const KeptDisabled& k : kKeptDisabled)
                if (name + QLatin1Char('/') + c->objectName() == QLatin1String(k.control))
                    return true;
            return false;
        };
        auto disabledInput = [&] {
            for (QWidget* c : w->findChildren<QWidget*>())
                if (c->isVisible() && isInputControl(c) && !c->isEnabled() && c->parentWidget() && c->parentWidget()->isEnabled() &&
                    !keptDisabled(c))
                    return true;
            return false;
        };
        QElapsedTimer settling;
        settling.start();
        while (disabledInput() && settling.elapsed() < 10000)
            QTest::qWait(100);
        for (QWidget* c : w->findChildren<QWidget*>()) {
            if (!c->isVisible())
                continue;
            if (isInputControl(c) && !c->isEnabled() && c->parentWidget() && c->parentWidget()->isEnabled()) {
                if (!keptDisabled(c))
                    findings << where + QStringLiteral(": disabled control ") + describe(c);
            }
            checkText(c, where);
        }
        // The window's other pages, each brought into sight.
        everyPage(
            w, [](const QString&) { return true; },
            [&](const QString& page) {
                for (QWidget* c : w->findChildren<QWidget*>())
                    if (c->isVisible())
                        checkText(c, where + page);
            });
    }

    // Whether `c` stands in the viewport of a view that scrolls, below `root`.
    static bool insideScrollingView(QWidget* c, QWidget* root)
    {
        for (QWidget* p = c->parentWidget(); p && p != root; p = p->parentWidget())
            if (auto* area = qobject_cast<QAbstractScrollArea*>(p->parentWidget()); area && area->viewport() == p)
                return true;
        return false;
    }

    void checkText(QWidget* c, const QString& where)
    {
        // A control placed in a group box stands below its title, inside its frame.
        if (auto* box = qobject_cast<QGroupBox*>(c->parentWidget()); box && !box->title().isEmpty() && !c->isWindow() &&
            !box->contentsRect().contains(c->geometry()))
            findings << where + QStringLiteral(": over the title or frame of %1 \"%2\" (%3,%4 %5x%6 in %7,%8 %9x%10) ")
                                    .arg(box->objectName(), box->title())
                                    .arg(c->x()).arg(c->y()).arg(c->width()).arg(c->height())
                                    .arg(box->contentsRect().x()).arg(box->contentsRect().y())
                                    .arg(box->contentsRect().width()).arg(box->contentsRect().height()) +
                            describe(c);
        // A list of short items (issues, numbers, bets) shows them whole, in its columns where it
        // stands its items in columns of a fixed width.
        if (auto* list = qobject_cast<QListView*>(c); list && list->model() && list->model()->rowCount() > 0) {
            const int room = list->gridSize().isValid() ? list->gridSize().width() : list->viewport()->width();
            if (list->sizeHintForColumn(0) > room)
                findings << where + QStringLiteral(": items cut (%1 wide, need %2) ").arg(room).arg(list->sizeHintForColumn(0)) +
                                describe(c);
        }
        if (!qobject_cast<QLabel*>(c) && !qobject_cast<QAbstractButton*>(c))
            return;
        if (auto* l = qobject_cast<QLabel*>(c); l && l->wordWrap())
            return;
        if (c->hasHeightForWidth()) {   // a text that breaks between its phrases
            if (c->heightForWidth(c->width()) > c->height())
                findings << where + QStringLiteral(": text cut (%1 high, needs %2) ").arg(c->height()).arg(c->heightForWidth(c->width())) +
                                describe(c);
            return;
        }
        const int need = neededTextWidth(c);
        if (need > c->width())
            findings << where + QStringLiteral(": text cut (%1 wide, needs %2) ").arg(c->width()).arg(need) + describe(c);
        const int needHigh = neededTextHeight(c);
        if (needHigh > c->height())
            findings << where + QStringLiteral(": text cut (%1 high, needs %2) ").arg(c->height()).arg(needHigh) + describe(c);
    }

    TMainFrm& main_;
    QRect screen_;
    QTimer watch_;
    QString* acting_ = nullptr;
    QElapsedTimer started_;
    QList<QWidget*> before_;
    QSet<QWidget*> checked_;
};

// Every leaf item of a menu and its submenus, with its path.
void menuItems(QMenu* menu, const QString& path, std::vector<std::pair<QString, QAction*>>& out)
{
    for (QAction* a : menu->actions()) {
        if (a->isSeparator())
            continue;
        const QString here = path + QStringLiteral(" › ") + a->text();
        if (a->menu())
            menuItems(a->menu(), here, out);
        else
            out.push_back({here, a});
    }
}

// A bet list of 28 bets (reds 1 … 8, blue 1), cast as a user does.
void castList(TMainFrm& w)
{
    if (!w.castItems().empty())
        return;
    TPadsPanel& pads = w.pads();
    for (int n = 1; n <= 33; ++n)
        if (pads.Selection.red[size_t(n)] != (n <= 8))
            QTest::mouseClick(redBall(w, n), Qt::LeftButton);
    for (int b = 1; b <= 16; ++b)
        if (pads.Selection.blue[size_t(b)] != (b == 1))
            QTest::mouseClick(blueBall(w, b), Qt::LeftButton);
    if (QPushButton* cast = w.filter().tab()->findChild<QPushButton*>(QStringLiteral("Btn_Cast")); cast && cast->isEnabled())
        cast->click();
}


// The first window on the screen of class `cls`, waited for while it opens (nullptr: none came).
QWidget* waitForWindow(const char* cls)
{
    QElapsedTimer waited;
    waited.start();
    do {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->metaObject()->className() == QByteArray(cls))
                return w;
        QTest::qWait(20);
    } while (waited.elapsed() < 10000);
    return nullptr;
}

// A click on the control named `name` in `window`, its tabs brought into sight first.
void clickNamed(QWidget* window, const char* name)
{
    if (!window)
        return;
    auto* c = namedControl<QWidget>(window, QString::fromLatin1(name));
    if (!c)
        return;
    reveal(c);
    if (auto* label = qobject_cast<QLabel*>(c); label && label->text().contains(QStringLiteral("<a ")))
        clickLink(label);
    else
        QTest::mouseClick(c, Qt::LeftButton, {}, c->rect().center());
}

// The first button in sight of `window` whose caption is `text`, clicked.
void clickCaption(QWidget* window, const QString& text)
{
    if (!window)
        return;
    for (QAbstractButton* b : window->findChildren<QAbstractButton*>())
        if (b->isVisible() && b->text() == text) {
            QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
            return;
        }
}

// A double click on the data cell of column `col` (-1: the column in the middle of the grid's
// sight) in the row in the middle of its sight.
void doubleClickCell(QWidget* window, const char* grid, int col)
{
    auto* g = namedControl<GridView>(window, QString::fromLatin1(grid));
    if (!g)
        return;
    reveal(g);
    QTest::qWait(50);   // a sheet made now fills and scrolls to its newest row first
    const QPoint centre = g->viewport()->rect().center();
    const int row = std::max(g->cellAt(QPoint(1, centre.y())).y(), 1);   // (the columns may end left of the middle)
    const QPoint at = g->cellRect(row, col >= 0 ? col : std::max(g->cellAt(centre).x(), 1)).center();
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, at);   // a double click begins with a click
    QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, at);
}

void doubleClickChart(QWidget* window, const char* chart)
{
    auto* view = namedControl<QGraphicsView>(window, QString::fromLatin1(chart));
    if (!view)
        return;
    reveal(view);
    QCoreApplication::processEvents();
    const QPoint at = view->viewport()->rect().center();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, at);
}

// A check box of the main window ticked by a click on it.
void tick(TMainFrm& w, const char* box)
{
    auto* b = namedControl<QAbstractButton>(&w, QString::fromLatin1(box));
    if (b && !b->isChecked())
        clickBox(b);
}

// The kind of bet `index` of 投注类型 chosen, and 投注 clicked.
void castAs(TMainFrm& w, int index)
{
    auto* kinds = namedControl<QButtonGroup>(&w, QStringLiteral("RG_CastType"));
    if (!kinds || !kinds->button(index))
        return;
    QAbstractButton* kind = kinds->button(index);
    reveal(kind);
    QTest::mouseClick(kind, Qt::LeftButton, {}, QPoint(6, kind->height() / 2));
    clickNamed(&w, "Btn_Cast");
}

// A window a user opens from another window, or from the main window by a way the clicks of the
// sweep do not take: the window it is opened from (none: the main window) and how a user opens
// that one, the class of the window, and how a user opens it there. The window it is opened from
// stays open meanwhile; it is checked where it is opened from the main window.
struct Journey {
    const char* path;
    const char* from;
    std::function<void(TMainFrm&)> openFrom;
    const char* window;
    std::function<void(TMainFrm&, QWidget* from)> open;
};

std::vector<Journey> journeys()
{
    auto zoneManager = [](TMainFrm& w) { menuItem(w, QStringLiteral("增强功能(&M)"), QStringLiteral("自定义区间管理"))->trigger(); };
    auto batchFilter = [](TMainFrm& w) { namedControl<QAction>(&w, QStringLiteral("PopM_ComArea"))->trigger(); };
    auto detailOfRedGrid = [](TMainFrm& w) { doubleClickCell(&w, "RedGrid", 5); };
    return {
        {"增强功能(&M) › 自定义区间管理 › ...", "TComAreaFrm", zoneManager, "TNosSelectFrm",
         [](TMainFrm&, QWidget* z) { clickCaption(z, QStringLiteral("...")); }},
        {" › 红球分布 › RedGrid (双击)", nullptr, nullptr, "TDetailIntegerFrm", [detailOfRedGrid](TMainFrm& w, QWidget*) { detailOfRedGrid(w); }},
        {" › 红球分布 › RedGrid (双击) › 编辑...", "TDetailIntegerFrm", detailOfRedGrid, "TNextTermEditFrm",
         [](TMainFrm&, QWidget* d) { clickNamed(d, "Btn_Edit"); }},
        {" › 号码分析 › ESG_Detail (双击)", nullptr, nullptr, "TDetailIntegerFrm",
         [](TMainFrm& w, QWidget*) { doubleClickCell(&w, "ESG_Detail", -1); }},
        {" › 号码关联 › ESG_Link (双击)", nullptr, nullptr, "TDetailIntegerFrm",
         [](TMainFrm& w, QWidget*) { doubleClickCell(&w, "ESG_Link", 10); }},
        {" › 捕蓝特区 › BlueGrid (双击)", nullptr, nullptr, "TDetailIntegerFrm",
         [](TMainFrm& w, QWidget*) { doubleClickCell(&w, "BlueGrid", 2); }},
        {" › 捕蓝特区 › CT_BlueKLine (双击)", nullptr, nullptr, "TbigBlueFrm",
         [](TMainFrm& w, QWidget*) { doubleClickChart(&w, "CT_BlueKLine"); }},
        {" › 号码关联 › 关联报告", nullptr, nullptr, "TwebFrm",
         [](TMainFrm& w, QWidget*) {
             // A report needs a condition: 红1 is set to its first number.
             if (auto* red1 = namedControl<QComboBox>(&w, QStringLiteral("CB_LinkBall1"))) {
                 reveal(red1);
                 red1->setFocus();
                 QTest::keyClick(red1, Qt::Key_Down);
             }
             clickNamed(&w, "LB_LinkReport");
         }},
        {" › 投注过滤 › 撤销过滤操作", nullptr, nullptr, "TunFilterFrm", [](TMainFrm& w, QWidget*) { clickNamed(&w, "Btn_UndoFilter"); }},
        {" › 投注过滤 › 撤销过滤操作 › 部分恢复", "TunFilterFrm", [](TMainFrm& w) { clickNamed(&w, "Btn_UndoFilter"); }, "TunFilter2Frm",
         [](TMainFrm&, QWidget* rollBack) {
             if (auto* stages = rollBack->findChild<QListWidget*>(QStringLiteral("ListB_Unfilter")))
                 stages->setCurrentRow(0);
             clickNamed(rollBack, "BitBtn2");
         }},
        {" › 投注过滤 › 出号和值 › ...", nullptr, nullptr, "TbetterComAreaSumEditFrm",
         [](TMainFrm& w, QWidget*) {
             tick(w, "ck_Filter_betterComArea");
             tick(w, "ck_Filter_betterComArea1");
             type(namedControl<QLineEdit>(&w, QStringLiteral("ED_Filter_betterComArea1")), QStringLiteral("1 2 3 4 5 6 7"));
             clickNamed(&w, "SB_Filter_betterComArea");
         }},
        {"投注列表右键菜单 › 批量过滤 › ...", "TComAreaFilterFrm", batchFilter, "TComAreaFilterEditFrm",
         [](TMainFrm&, QWidget* b) { clickNamed(b, "SpeedButton2"); }},
        {"投注列表右键菜单 › 批量过滤 › 出号/不出号余数和区间数", "TComAreaFilterFrm", batchFilter, "TDivRandAreaEditFrm",
         [](TMainFrm&, QWidget* b) { clickNamed(b, "BitBtn2"); }},
        // Last: a cast of another kind replaces the bet list.
        {" › 投注过滤 › 胆拖 › 投注", nullptr, nullptr, "TdragFrm", [](TMainFrm& w, QWidget*) { castAs(w, 1); }},
        {" › 投注过滤 › 矩阵缩水 › 投注", nullptr, nullptr, "TmasterFrm", [](TMainFrm& w, QWidget*) { castAs(w, 4); }},
        {" › 投注过滤 › 冷号注水 › 投注", nullptr, nullptr, "TaffusionFrm", [](TMainFrm& w, QWidget*) { castAs(w, 5); }},
    };
}

}   // namespace

using SweepParam = std::tuple<const Screen*, const Shard*>;
class Sweep : public ::testing::TestWithParam<SweepParam> {};

TEST_P(Sweep, EveryWindowOpensUsableAndWhollyOnTheScreen)
{
    if (qEnvironmentVariableIsSet(kChildVariable))
        GTEST_SKIP() << "the child runs the sweep itself";
    const auto [screen, shard] = GetParam();
    QTemporaryDir dir;
    const QString config = dir.filePath(QStringLiteral("screen.json"));
    QFile f(config);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QStringLiteral(R"({"screens": [{"name": "s1", "x": 0, "y": 0, "width": %1, "height": %2,)"
                           R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
                .arg(screen->width)
                .arg(screen->height)
                .toUtf8());
    f.close();
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen:configfile=") + config);
    env.insert(QString::fromLatin1(kChildVariable), QStringLiteral("1"));
    env.insert(QString::fromLatin1(kScreenVariable), QString::fromLatin1(screen->name));
    env.insert(QString::fromLatin1(kShardVariable), QString::fromLatin1(shard->name));
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=SweepChild.Run")});
    ASSERT_TRUE(child.waitForFinished(600000));
    const QString output = QString::fromLocal8Bit(child.readAll());
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit) << output.toStdString();
    EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
    EXPECT_TRUE(output.contains(QStringLiteral("[  PASSED  ] 1 test"))) << output.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Shards, Sweep, ::testing::Combine(::testing::ValuesIn([] {
                                                               std::vector<const Screen*> all;
                                                               for (const Screen& screen : kScreens)
                                                                   all.push_back(&screen);
                                                               return all;
                                                           }()),
                                                           ::testing::ValuesIn([] {
                                                               std::vector<const Shard*> all;
                                                               for (const Shard& shard : kShards)
                                                                   all.push_back(&shard);
                                                               return all;
                                                           }())),
                         [](const ::testing::TestParamInfo<SweepParam>& info) {
                             return std::string(std::get<0>(info.param)->name) + "_" + std::get<1>(info.param)->name;
                         });

// The shards together open more than 90 windows: no shard may come to open fewer than it does.
TEST(SweepShards, TogetherOpenEveryWindowOfTheSweep)
{
    int opened = 0;
    for (const Shard& shard : kShards)
        opened += shard.opened;
    EXPECT_GT(opened, 90);
    EXPECT_TRUE(kShards[std::size(kShards) - 1].prefixes.empty());   // the last takes the rest
    EXPECT_FALSE(kShards[std::size(kShards) - 1].tabs);
    EXPECT_FALSE(kShards[std::size(kShards) - 1].journeys);
}

TEST(SweepChild, Run)
{
    if (!qEnvironmentVariableIsSet(kChildVariable))
        GTEST_SKIP() << "run by Sweep.EveryWindowOpensUsableAndWhollyOnTheScreen on a screen of its own";
    // One shard, or the whole sweep when none is named; the screen of 1024 x 768 when none is named.
    const QString shardName = qEnvironmentVariable(kShardVariable);
    const Shard* shard = nullptr;
    for (const Shard& s : kShards)
        if (shardName == QLatin1String(s.name))
            shard = &s;
    ASSERT_TRUE(shardName.isEmpty() || shard) << shardName.toStdString();
    const QString screenName = qEnvironmentVariable(kScreenVariable, QStringLiteral("1024"));
    const Screen* screen = nullptr;
    for (const Screen& s : kScreens)
        if (screenName == QLatin1String(s.name))
            screen = &s;
    ASSERT_NE(screen, nullptr) << screenName.toStdString();
    auto mine = [shard](const QString& path) { return !shard || &shardOf(path) == shard; };
    ASSERT_EQ(QGuiApplication::primaryScreen()->geometry(), QRect(0, 0, screen->width, screen->height));
    if (screen->points) {
        QFont font = QApplication::font();
        font.setPointSize(screen->points);
        QApplication::setFont(font);
    }
    UrlCatcher urls;
    MainWindowInUse s;
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    ASSERT_TRUE(s.start());
    TMainFrm& w = *s.w;
    QTest::qWait(200);
    EXPECT_TRUE(w.isMaximized());
    EXPECT_EQ(w.frameGeometry(), QRect(0, 0, screen->width, screen->height));
    Sweeper sweep(w);
    if (shard && shard->tabs) {
        // Every page, twice: the first round sees each page made with only the pages before it,
        // the second after every page has been made.
        sweep.checkMainWindow(QStringLiteral("at start"));
        for (const char* round : {"first round", "second round"})
            everyPage(&w, [](const QString&) { return true; },
                      [&](const QString& page) { sweep.checkMainWindow(QString::fromUtf8(round) + page); });
        EXPECT_TRUE(sweep.findings.isEmpty()) << sweep.findings.size() << " findings:\n"
                                              << sweep.findings.join(QLatin1Char('\n')).toStdString();
        w.close();
        return;
    }
    if (shard && shard->journeys) {
        castList(w);
        // One run of 过滤 (红球和值 21 … 25), so that 撤销过滤操作 has a stage to go back to.
        tick(w, "ck_Sum");
        type(namedControl<QLineEdit>(&w, QStringLiteral("ED_minSum")), QStringLiteral("21"));
        type(namedControl<QLineEdit>(&w, QStringLiteral("ED_MaxSum")), QStringLiteral("25"));
        clickNamed(&w, "Btn_Filter");
        for (const Journey& j : journeys()) {
            const QString path = QString::fromUtf8(j.path);
            QPointer<QWidget> from = &w;
            if (j.from) {
                j.openFrom(w);
                from = waitForWindow(j.from);
                if (!from) {
                    sweep.findings << path + QStringLiteral(": %1 did not open").arg(QString::fromLatin1(j.from));
                    continue;
                }
            }
            const qsizetype before = sweep.opened.size();
            sweep.act(path, [&w, &j, from] {
                if (from)
                    j.open(w, from);
            });
            if (from && from != &w) {
                from->close();
                QCoreApplication::processEvents();
            }
            bool came = false;
            for (qsizetype i = before; i < sweep.opened.size(); ++i)
                came = came || sweep.opened[i].contains(QStringLiteral(" › %1 \"").arg(QString::fromLatin1(j.window)));
            if (!came)
                sweep.findings << path + QStringLiteral(": %1 did not open").arg(QString::fromLatin1(j.window));
        }
        for (const QString& o : sweep.opened)
            std::cout << "opened: " << o.toStdString() << "\n";
        EXPECT_GE(sweep.opened.size(), shard->opened) << shard->name;
        EXPECT_FALSE(w.terminated());
        EXPECT_TRUE(sweep.findings.isEmpty()) << sweep.findings.size() << " findings:\n"
                                              << sweep.findings.join(QLatin1Char('\n')).toStdString();
        w.close();
        return;
    }
    castList(w);
    ASSERT_FALSE(w.castItems().empty());

    // Every item of the main menu.
    std::vector<std::pair<QString, QAction*>> items;
    for (QAction* top : w.menuBar()->actions()) {
        if (top->menu())
            menuItems(top->menu(), top->text(), items);
        else
            items.push_back({top->text(), top});
    }
    // The popup menu of the bet list (PM_ListMenu).
    menuItems(namedControl<QMenu>(&w, "PM_ListMenu"), QStringLiteral("投注列表右键菜单"), items);
    for (const auto& item : items) {
        const QString& path = item.first;
        QAction* action = item.second;
        if (action->text() == QStringLiteral("退出软件") || !mine(path))
            continue;   // (退出软件 ends the program)
        castList(w);
        if (action->isEnabled())
            sweep.act(path, [action] { action->trigger(); });
    }

    // Every button and link of every page of every tab sheet.
    QSet<QWidget*> clicked;
    auto enter = [&](const QString& page) {   // a page of the shard, or one holding such pages
        if (mine(page))
            return true;
        for (const Shard& s : kShards)
            for (const char* prefix : s.prefixes)
                if (&s == shard && QString::fromUtf8(prefix).startsWith(page + QStringLiteral(" › ")))
                    return true;
        return false;
    };
    everyPage(&w, enter, [&](const QString& page) {
        if (!mine(page))
            return;
        sweep.checkMainWindow(page);
        sweep.checkTexts(mainPages(w)->currentWidget(), page);
        bool more = true;
        while (more) {
            more = false;
            for (QWidget* c : mainPages(w)->currentWidget()->findChildren<QWidget*>()) {
                if (clicked.contains(c) || !c->isVisible() || !c->isEnabled())
                    continue;
                const char* cls = c->metaObject()->className();
                const bool button = (qobject_cast<QPushButton*>(c) || (qobject_cast<QToolButton*>(c) && !qobject_cast<QTabBar*>(c->parentWidget()))) &&
                                    !qobject_cast<QAbstractItemView*>(c->parentWidget()) && !qobject_cast<QComboBox*>(c->parentWidget());
                auto* label = qobject_cast<QLabel*>(c);
                const bool link = label && strcmp(cls, "BallPanel") != 0 && strcmp(cls, "RangeLabel") != 0 &&
                                  (label->text().contains(QStringLiteral("<a ")) || label->cursor().shape() == Qt::PointingHandCursor);
                if (!button && !link)
                    continue;
                clicked.insert(c);
                castList(w);
                if (!c->isVisible() || !c->isEnabled())
                    continue;
                sweep.act(page + QStringLiteral(" › ") + describe(c), [c, label] {
                    if (label && label->text().contains(QStringLiteral("<a ")))
                        clickLink(label);
                    else
                        QTest::mouseClick(c, Qt::LeftButton, {}, c->rect().center());
                });
                more = true;   // the page may have changed: look again
                break;
            }
        }
    });

    for (const QString& o : sweep.opened)
        std::cout << "opened: " << o.toStdString() << "\n";
    if (shard)
        EXPECT_GE(sweep.opened.size(), shard->opened) << shard->name;
    else
        EXPECT_GT(sweep.opened.size(), 90);
    EXPECT_FALSE(w.terminated());
    EXPECT_TRUE(sweep.findings.isEmpty()) << sweep.findings.size() << " findings:\n"
                                          << sweep.findings.join(QLatin1Char('\n')).toStdString();
    w.close();
}
