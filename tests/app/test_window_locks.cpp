// Windows that take the input away from others, opened from the real main window as a player opens
// them: each is a dialog or tool window owned by the window it locks and that is in sight, so that a
// window manager keeps it above that window (a click on the locked window must not hide it); and
// the pattern editor, which disables the main window and its detail window, gives both back
// whatever order the windows close in and comes to the front over a window it disables that is
// clicked.
#include "main_window_fixture.h"
#include "app/ChartsAdapter.h"
#include "charts/DetailIntegerFrm.h"
#include "charts/PatternEditor.h"
#include "platform/GridView.h"

#include <QApplication>
#include <QButtonGroup>
#include <QListWidget>
#include <QPointer>
#include <QTimer>
#include <QWindow>
#include <functional>

namespace {

// 详细分析 of blue 7, as a player opens it: 捕蓝特区 › 蓝球分布, a double click on a cell of its column.
TDetailIntegerFrm* openBlueDetail(TMainFrm& w)
{
    clickTab(mainPages(w), QStringLiteral("捕蓝特区"));
    auto* grid = namedControl<GridView>(&w, "BlueGrid");
    if (!grid)
        return nullptr;
    reveal(grid);
    const int row = grid->cellAt(grid->viewport()->rect().center()).y();
    const QPoint at = grid->cellRect(row, 7).center();
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);   // a double click begins with a click
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, at);
    return w.charts().integerDetail();
}

// 上下关系分析 › 编辑… of a detail window.
TNextTermEditFrm* openPatternEditor(TDetailIntegerFrm* d)
{
    clickTab(namedControl<QTabWidget>(d, "PageControl1"), QStringLiteral("上下关系分析"));
    auto* edit = namedControl<QPushButton>(d, "Btn_Edit");
    if (!edit || !edit->isEnabled())
        return nullptr;
    QTest::mouseClick(edit, Qt::LeftButton);
    return d->findChild<TNextTermEditFrm*>();
}

// The windows on the screen besides the main window.
QList<QWidget*> shownWindows(QWidget* main)
{
    QList<QWidget*> list;
    for (QWidget* t : QApplication::topLevelWidgets())
        if (t != main && t->isVisible() && !qobject_cast<QMenu*>(t) && t->windowType() != Qt::ToolTip &&
            t->windowType() != Qt::Popup)
            list << t;
    return list;
}

QWidget* shownWindowOf(QWidget* main, const char* cls)
{
    for (QWidget* t : shownWindows(main))
        if (QLatin1String(t->metaObject()->className()) == QLatin1String(cls))
            return t;
    return nullptr;
}

}   // namespace

// The pattern editor disables the main window and its detail window while it is open. Whatever
// window closes first, the windows left take input again: the editor closed by its close button (the
// detail window and the main window), or its detail window closed by the window manager, which
// closes a disabled window too (the editor goes with it; the main window).
TEST(WindowLocks, ThePatternEditorsWindowsTakeInputAgainWhateverOrderTheyCloseIn)
{
    MainWindowInUse s;
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    ASSERT_TRUE(s.start());
    TMainFrm& w = *s.w;
    for (const bool editorFirst : {true, false}) {
        SCOPED_TRACE(editorFirst ? "the editor closes first" : "the detail window closes first");
        QPointer<TDetailIntegerFrm> d = openBlueDetail(w);
        ASSERT_NE(d, nullptr);
        QPointer<TNextTermEditFrm> editor = openPatternEditor(d);
        ASSERT_NE(editor, nullptr);
        EXPECT_FALSE(w.isEnabled());
        EXPECT_FALSE(d->isEnabled());
        EXPECT_TRUE(editor->isEnabled());
        // The close the window system delivers (the title bar's button).
        (editorFirst ? static_cast<QWidget*>(editor.data()) : d.data())->windowHandle()->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(editor.isNull());
        EXPECT_EQ(d.isNull(), !editorFirst);
        EXPECT_TRUE(w.isEnabled());
        if (d) {
            EXPECT_TRUE(d->isEnabled());
            d->close();
            QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
    w.close();
}

// A click on a window the pattern editor keeps disabled (the main window, its detail window, or
// another window of the main window's, disabled with it) brings the editor to the front over it and
// gives it the keyboard: a window manager raises the window clicked, whether it takes input or not.
TEST(WindowLocks, AClickOnAWindowThePatternEditorLocksBringsTheEditorToTheFront)
{
    MainWindowInUse s;
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    ASSERT_TRUE(s.start());
    TMainFrm& w = *s.w;
    QPointer<TDetailIntegerFrm> other = openBlueDetail(w);
    ASSERT_NE(other, nullptr);
    QPointer<TDetailIntegerFrm> d = openBlueDetail(w);
    ASSERT_NE(d, nullptr);
    ASSERT_NE(d, other);
    QPointer<TNextTermEditFrm> editor = openPatternEditor(d);
    ASSERT_NE(editor, nullptr);
    EXPECT_FALSE(other->isEnabled());
    for (QWidget* locked : {static_cast<QWidget*>(&w), static_cast<QWidget*>(d.data()), static_cast<QWidget*>(other.data())}) {
        locked->activateWindow();   // as the window manager does on a click
        EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == editor; }, 2000))
            << locked->metaObject()->className() << (locked == other ? " (the other one)" : "");
    }
    editor->close();
    EXPECT_TRUE(other->isEnabled());
    d->close();
    other->close();
    w.close();
}

// Every window that locks another (window-modal or application-modal over it, or disabling it) is
// a dialog or tool window whose owner is the window it locks and that is in sight, or one that
// stays above every window: the window manager keeps it above that window. Each is opened as a
// player opens it (from the main window, or from the window it opens over); a window that runs a
// loop of its own until it closes is read and closed from a timer.
TEST(WindowLocks, EveryWindowThatLocksAnotherIsOwnedByIt)
{
    UrlCatcher urls;
    MainWindowInUse s;
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    ASSERT_TRUE(s.start());
    TMainFrm& w = *s.w;
    // A bet list with a step of 过滤 behind it: the list's windows and the roll-back have their work.
    castRedsOneToEightBlueOne(w);
    w.filterModel().setChecked(QStringLiteral("ck_Sum"), true);
    w.filterModel().setText(QStringLiteral("ED_minSum"), QStringLiteral("21"));
    w.filterModel().setText(QStringLiteral("ED_MaxSum"), QStringLiteral("25"));
    click(namedControl<QPushButton>(&w, "Btn_Filter"));
    ASSERT_GT(w.castItems().size(), 0u);
    const QString enhance = QStringLiteral("增强功能(&M)");
    auto shown = [&w](const char* cls) { return shownWindowOf(&w, cls); };
    auto castAs = [&w](int type) {
        auto* types = w.findChild<QButtonGroup*>(QStringLiteral("RG_CastType"));
        ASSERT_NE(types, nullptr);
        QAbstractButton* b = types->button(type);
        ASSERT_NE(b, nullptr);
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
        click(namedControl<QPushButton>(&w, "Btn_Cast"));
    };

    struct Case {
        const char* window;                    // the class of the window that locks
        std::function<void()> open;            // as the player opens it
        std::function<QWidget*()> owner;       // the window it locks that must own it
        bool staysOnTop = false;               // kept above every window instead
    };
    const auto main = [&w]() -> QWidget* { return &w; };
    const std::vector<Case> cases = {
        {"TComAreaFilterFrm", [&] { namedControl<QAction>(&w, "PopM_ComArea")->trigger(); }, main},
        {"TexpressionFrm", [&] { menuItem(w, enhance, QStringLiteral("自定义表达式管理"))->trigger(); }, main},
        {"TComAreaFrm", [&] { menuItem(w, enhance, QStringLiteral("自定义区间管理"))->trigger(); }, main},
        {"TNosSelectFrm",
         [&] {
             menuItem(w, enhance, QStringLiteral("自定义区间管理"))->trigger();
             click(namedControl<QAbstractButton>(shown("TComAreaFrm"), "ZonePickButton1"));
         },
         [&] { return shown("TComAreaFrm"); }},
        {"THLTFrm", [&] { menuItem(w, enhance, QStringLiteral("行列图(矩阵)管理"))->trigger(); }, main},
        {"TShowHLTFrm",   // 分布 of the matrix-scheme manager
         [&] {
             menuItem(w, enhance, QStringLiteral("行列图(矩阵)管理"))->trigger();
             click(namedControl<QPushButton>(shown("THLTFrm"), "Btn_Analysis"));
         },
         [&] { return shown("THLTFrm"); }},
        {"TShowHLTFrm", [&] { namedControl<QAction>(&w, "PopM_HLT")->trigger(); }, main},   // 矩阵分布 of the list
        {"TExportListFrm", [&] { namedControl<QAction>(&w, "PopM_ListExport")->trigger(); }, main},
        {"TchkFrm", [&] { click(namedControl<QPushButton>(&w, "Btn_listChk")); }, main},
        {"TBlueReplaceFrm", [&] { namedControl<QAction>(&w, "PopM_BlueReplace")->trigger(); }, main},
        {"TaboutFrm", [&] { namedControl<QAction>(&w, "Menu_HelpAbout")->trigger(); }, main},
        {"TdetailCastListFrm", [&] { namedControl<QAction>(&w, "detailAnalysis")->trigger(); }, main},
        {"TunFilterFrm", [&] { click(namedControl<QPushButton>(&w, "Btn_UndoFilter")); }, main},
        {"TunFilter2Frm",   // 部分恢复: the roll-back window hides while it shows
         [&] {
             click(namedControl<QPushButton>(&w, "Btn_UndoFilter"));
             QWidget* rollBack = shown("TunFilterFrm");
             namedControl<QListWidget>(rollBack, "ListB_Unfilter")->setCurrentRow(0);
             click(namedControl<QPushButton>(rollBack, "BitBtn2"));
         },
         main},
        {"TbetterComAreaSumEditFrm",
         [&] {
             clickBox(namedControl<QAbstractButton>(&w, "ck_Filter_betterComArea"));
             clickBox(namedControl<QAbstractButton>(&w, "ck_Filter_betterComArea1"));
             type(namedControl<QLineEdit>(&w, "ED_Filter_betterComArea1"), QStringLiteral("1 2 3 4 5 6 7"));
             click(namedControl<QWidget>(&w, "SB_Filter_betterComArea"));
         },
         main, true},
        {"TNextTermEditFrm", [&] { openPatternEditor(openBlueDetail(w)); }, [&] { return shown("TDetailIntegerFrm"); }},
        // Last: a cast by 胆拖, 矩阵缩水 or 冷号注水 replaces the bet list.
        {"TdragFrm", [&] { castAs(1); }, main},
        {"TmasterFrm", [&] { castAs(4); }, main},
        {"TaffusionFrm", [&] { castAs(5); }, main},
    };

    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        const QList<QWidget*> before = shownWindows(&w);
        bool checked = false;
        // Read as soon as it is on the screen (a window that runs a loop of its own is read from
        // inside that loop), then closed.
        QTimer watch;
        watch.setInterval(20);
        QObject::connect(&watch, &QTimer::timeout, [&] {
            QWidget* win = nullptr;
            for (QWidget* t : shownWindows(&w))
                if (!before.contains(t) && QLatin1String(t->metaObject()->className()) == QLatin1String(c.window))
                    win = t;
            if (checked || !win)
                return;
            checked = true;
            QWidget* owner = c.owner();
            EXPECT_NE(owner, nullptr);
            if (owner) {
                EXPECT_TRUE(owner->isVisible());
                EXPECT_TRUE(win->isModal() || !owner->isEnabled()) << "it locks the window";
                if (c.staysOnTop) {
                    EXPECT_TRUE(win->windowFlags() & Qt::WindowStaysOnTopHint);
                } else {
                    EXPECT_TRUE(win->windowType() == Qt::Dialog || win->windowType() == Qt::Tool) << int(win->windowType());
                    EXPECT_EQ(win->windowHandle()->transientParent(), owner->windowHandle())
                        << "owned by " << (win->windowHandle()->transientParent() ? win->windowHandle()->transientParent()->title().toStdString()
                                                                                    : std::string("nothing"));
                }
            }
            QTimer::singleShot(0, win, [win] { win->close(); });
        });
        watch.start();
        c.open();
        (void)QTest::qWaitFor([&] { return checked; }, 5000);
        watch.stop();
        EXPECT_TRUE(checked) << "did not open";
        // Every window the case opened closes, the newest first.
        for (int round = 0; round < 5 && shownWindows(&w) != before; ++round) {
            const QList<QWidget*> now = shownWindows(&w);
            for (auto it = now.rbegin(); it != now.rend(); ++it)
                if (!before.contains(*it))
                    (*it)->close();
            QTest::qWait(20);
        }
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_EQ(shownWindows(&w), before);
        ASSERT_TRUE(w.isEnabled());
    }
    w.close();
}
