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
#include <QFileDialog>
#include <QListWidget>
#include <QMessageBox>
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

// A window that stays above every window (过滤条件验证; a picker of 批量过滤) gives that up while a
// window that locks it is in sight, and takes it back when that window goes: a window manager keeps
// a window that stays on top above every other one, so the window that locks it (表达式管理, the
// pattern editor, a box or a file dialog of the main window or of 批量过滤) would stand under it, the
// program looking hung. Each is opened as a player opens it; a box or file dialog (the real ones)
// is read from inside its own loop and answered 否 or cancelled.
TEST(WindowLocks, AWindowOnTopGivesWayToAWindowThatLocksIt)
{
    MainWindowInUse s;
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    ASSERT_TRUE(s.start());
    TMainFrm& w = *s.w;
    castRedsOneToEightBlueOne(w);
    setDialogBackend(nullptr);   // the real boxes and file dialogs
    const QString enhance = QStringLiteral("增强功能(&M)");
    const auto onTop = [](QWidget* t) { return bool(t->windowHandle()->flags() & Qt::WindowStaysOnTopHint); };
    QPointer<QWidget> check, batch;
    const auto openCheck = [&]() -> QWidget* {
        if (!check) {
            click(namedControl<QPushButton>(&w, "Btn_filterChk"));
            check = shownWindowOf(&w, "TFilterchkFrm");
        }
        return check;
    };
    const auto openBatchPicker = [&]() -> QWidget* {
        if (check)
            check->close();
        namedControl<QAction>(&w, "PopM_ComArea")->trigger();
        batch = shownWindowOf(&w, "TComAreaFilterFrm");
        if (!batch)
            return nullptr;
        click(namedControl<QPushButton>(batch, "SpeedButton2"));
        return batch->findChild<QWidget*>(QStringLiteral("ComAreaFilterEditFrm"));
    };
    struct Case {
        const char* what;
        std::function<QWidget*()> topmost;   // the window on top, opened as the player opens it
        std::function<void()> lock;          // then the window that locks it
        const char* window;                  // the class of that window
    };
    const std::vector<Case> cases = {
        {"表达式管理", openCheck, [&] { menuItem(w, enhance, QStringLiteral("自定义表达式管理"))->trigger(); }, "TexpressionFrm"},
        {"走势编辑窗", openCheck, [&] { openPatternEditor(openBlueDetail(w)); }, "TNextTermEditFrm"},
        {"the close question",
         openCheck,
         [&] {
             w.settings().ExitBoxShow = QString();
             w.close();
         },
         "QMessageBox"},
        {"载入列表's file dialog", openCheck, [&] { click(namedControl<QPushButton>(&w, "Btn_listLoad")); }, "QFileDialog"},
        {"批量过滤's 载入 under its picker", openBatchPicker, [&] { click(namedControl<QPushButton>(batch, "Btn_load")); },
         "QFileDialog"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QPointer<QWidget> topmost = c.topmost();
        ASSERT_NE(topmost, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(topmost));
        ASSERT_TRUE(topmost->windowFlags() & Qt::WindowStaysOnTopHint);
        EXPECT_TRUE(onTop(topmost));
        const QList<QWidget*> before = QApplication::topLevelWidgets();
        QPointer<QWidget> locker;
        bool seen = false;
        // Read as soon as it is on the screen (a box or file dialog from inside its own loop).
        QTimer watch;
        watch.setInterval(20);
        QObject::connect(&watch, &QTimer::timeout, [&] {
            if (seen)
                return;
            for (QWidget* t : QApplication::topLevelWidgets())
                if (!before.contains(t) && t->isVisible() && t->inherits(c.window))
                    locker = t;
            if (!locker)
                return;
            seen = true;
            EXPECT_FALSE(onTop(topmost)) << "the window on top gives way to " << c.window;
            if (auto* box = qobject_cast<QMessageBox*>(locker.data()))
                QTimer::singleShot(0, box, [box] { box->button(QMessageBox::No)->click(); });
            else if (auto* files = qobject_cast<QFileDialog*>(locker.data()))
                QTimer::singleShot(0, files, [files] { files->reject(); });
        });
        watch.start();
        c.lock();
        (void)QTest::qWaitFor([&] { return seen; }, 5000);
        watch.stop();
        ASSERT_TRUE(seen) << "did not open";
        if (locker)
            locker->close();
        if (auto* d = shownWindowOf(&w, "TDetailIntegerFrm"))
            d->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !locker || !locker->isVisible(); }, 2000));
        ASSERT_NE(topmost, nullptr);
        EXPECT_TRUE(onTop(topmost)) << "back on top";
        EXPECT_TRUE(w.isVisible());
        EXPECT_TRUE(w.isEnabled());
    }
    for (QWidget* t : {static_cast<QWidget*>(check.data()), static_cast<QWidget*>(batch.data())})
        if (t)
            t->close();
    w.settings().ExitBoxShow = QStringLiteral("1");
    w.close();
}
