// The bet list's commands in the real main window: the size limits before 矩阵分布 opens, the
// covering-design manager by its button and its menu item, the analysis window 详细分析, the
// bet list's buttons in the filter tab's column, the items and keys of its menus, and 缩水's
// promise.
#include "main_window_fixture.h"
#include "app/BetsAdapter.h"
#include "app/MainFrm.h"
#include "bets/BetListCommands.h"
#include "bets/CastItems.h"
#include "bets/CastGen.h"
#include "bets/CastListPanel.h"
#include "bets/Shrink.h"
#include "bets/MasterDb.h"
#include "filter/SchemeStore.h"
#include "filter/ShowHLTFrm.h"
#include "platform/Dialogs.h"
#include "platform/GridView.h"
#include "platform/TextFile.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDialog>
#include <QFile>
#include <QLayout>
#include <QListWidget>
#include <QButtonGroup>
#include <QMenu>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTimer>
#include <algorithm>
#include <bit>
#include <functional>
#include <gtest/gtest.h>
#include <numeric>

namespace {

std::vector<Bet> bets(int n)
{
    std::vector<Bet> v;
    for (int k = 0; k < n; ++k)
        v.push_back(Bet::make({1, 2, 3, 4, 5, 6 + k % 28}, k % 16 + 1));
    return v;
}

// DB/master.mdb in the program folder, holding one design for 7 reds.
void makeMasterDb(const QString& appDir)
{
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "make-master");
        db.setDatabaseName(appDir + "DB/master.mdb");
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec(QStringLiteral("CREATE TABLE master (选择 INTEGER, 选中 INTEGER, 保中 INTEGER, 矩阵 TEXT)")));
        ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO master VALUES (7, 4, 4, '1 2 3 4 5 6')")));
        db.close();
    }
    QSqlDatabase::removeDatabase("make-master");
}

// Opens 详细分析 as a user does, by a double click on the first bet of the list, runs `act` on the
// window while it is up, then closes it (which applies its deletions to the list).
void withAnalysisWindow(TMainFrm& w, const std::function<void(QDialog*)>& act)
{
    auto* list = w.findChild<QListWidget*>("CastList");
    ASSERT_NE(list, nullptr);
    ASSERT_GT(list->count(), 0);
    reveal(list);
    bool ran = false;
    QObject whileHere;   // the timer goes with the helper
    QTimer::singleShot(0, &whileHere, [&] {
        auto* win = w.findChild<QDialog*>("detailCastListFrm");
        ran = win != nullptr;
        if (!win)
            return;
        EXPECT_TRUE(win->isVisible());
        // The double click's button comes up over the window that opened under it.
        QTest::mouseRelease(win, Qt::LeftButton);
        QApplication::setActiveWindow(win);   // the window that opened is the active one
        act(win);
        win->close();
    });
    const QRect first = list->visualItemRect(list->item(0));
    // A double click: the first click, then the second, which the system reports as a double click.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, first.center());
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, first.center());
    EXPECT_TRUE(ran) << "the analysis window did not open";
}

// A text joined to the record when it differs from the last one there.
void record(QStringList& texts, const QString& text)
{
    if (texts.isEmpty() || texts.back() != text)
        texts << text;
}

} // namespace

// The button 矩阵公式 under the cast types opens the covering-design manager exactly as the menu
// item 投注管理 › 矩阵公式 does: with DB/master.mdb the manager comes up listing its designs and
// the main window stays usable; without it the download question is asked and no manager opens.
TEST(BetsAdapter, MasterButtonAndMenuItemOpenTheDesignManager)
{
    for (const bool byButton : {true, false})
        for (const bool withFile : {true, false}) {
            OpenMainWindow s;
            TMainFrm& w = *s.w;
            if (withFile)
                makeMasterDb(s.folder.path());
            else
                s.dlg->messageAnswers.push_back(BtnNo);
            const std::string what = std::string(byButton ? "button" : "menu item") + (withFile ? "" : ", no file");
            if (byButton) {
                auto* button = w.findChild<QPushButton*>("Btn_Master");
                ASSERT_NE(button, nullptr);
                EXPECT_EQ(button->text(), QStringLiteral("矩阵公式"));
                reveal(button);
                EXPECT_TRUE(button->isVisible() && button->isEnabled());
                QTest::mouseClick(button, Qt::LeftButton);
            } else {
                QAction* item = menuItem(w, QStringLiteral("投注管理(&L)"), QStringLiteral("矩阵公式"));
                ASSERT_NE(item, nullptr);
                EXPECT_EQ(item->objectName(), QStringLiteral("Menu_MasterManager"));
                item->trigger();
            }
            auto* manager = w.findChild<QDialog*>("MasterManFrm");
            if (!withFile) {
                EXPECT_EQ(manager, nullptr) << what;
                ASSERT_EQ(s.dlg->shown.size(), 1u) << what;
                EXPECT_TRUE(s.dlg->shown[0].text.startsWith(QStringLiteral("本地未检测到矩阵公式文件！"))) << what;
                continue;
            }
            ASSERT_NE(manager, nullptr) << what;
            EXPECT_TRUE(manager->isVisible() && manager->isEnabled()) << what;
            auto* designs = manager->findChild<QListWidget*>();
            ASSERT_NE(designs, nullptr) << what;
            ASSERT_EQ(designs->count(), 1) << what;
            EXPECT_EQ(designs->item(0)->text(), QStringLiteral("(选择=7) (选中=4) (保中=4)")) << what;
            EXPECT_TRUE(w.isEnabled()) << what;
            EXPECT_TRUE(w.statusText().isEmpty()) << what;
            EXPECT_TRUE(s.dlg->shown.empty()) << what;
        }
}

// Ctrl+S in the grid of 详细分析 tells its steps in the main window's status bar, as every grid's
// export does, without a "写入文件中..." step; the window's own status line keeps what it said.
TEST(BetsAdapter, AnalysisWindowExportTellsItsStepsInTheMainStatusBar)
{
    OpenMainWindow s;
    TMainFrm& w = *s.w;
    castRedsOneToEightBlueOne(w);
    const QString path = s.folder.path() + "grid";
    QStringList mainTexts, ownTexts;
    withAnalysisWindow(w, [&](QDialog* win) {
        auto* grid = win->findChild<GridView*>("ESG_Detail");
        auto* own = win->findChild<QLabel*>("stat_1");
        ASSERT_NE(grid, nullptr);
        ASSERT_NE(own, nullptr);
        // Every text the two status lines show whenever the export lets events run.
        QTimer watch;
        watch.setInterval(0);
        QObject::connect(&watch, &QTimer::timeout, [&] {
            record(mainTexts, w.statusText());
            record(ownTexts, own->text());
        });
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->cellRect(1, 1).center());
        ASSERT_EQ(QApplication::focusWidget(), grid);
        watch.start();
        s.dlg->fileAnswers.push_back({true, path, 1});
        QTest::keyClick(grid, Qt::Key_S, Qt::ControlModifier);
        watch.stop();
        record(mainTexts, w.statusText());
        record(ownTexts, own->text());
    });
    EXPECT_TRUE(mainTexts.contains(QStringLiteral("开始导出数据..."))) << mainTexts.join(" | ").toStdString();
    EXPECT_TRUE(mainTexts.contains(QStringLiteral("读取数据中...第28行，共28行"))) << mainTexts.join(" | ").toStdString();
    EXPECT_FALSE(mainTexts.contains(QStringLiteral("写入文件中..."))) << mainTexts.join(" | ").toStdString();
    ASSERT_FALSE(mainTexts.isEmpty());
    EXPECT_EQ(mainTexts.back(), QStringLiteral("写入成功!"));
    EXPECT_EQ(ownTexts, QStringList{QString()});
    ASSERT_FALSE(s.dlg->shown.empty());
    EXPECT_EQ(s.dlg->shown.back().text, QStringLiteral("已经成功将分析数据导出到文件中！"));
    QFile f(path + ".txt");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll().count('\n'), 29);   // the titles and the 28 bets
}

// 删除 deletes the current row: the grid has one from the start (the first bet) and after every
// deletion (the row that took the deleted one's place, the last row at the bottom), so pressing
// 删除 again deletes on. The bets go from the list when the window closes.
TEST(BetsAdapter, AnalysisWindowDeletesTheCurrentRow)
{
    struct Case {
        int clickedRow;                 // a row clicked first (0: none)
        std::vector<size_t> removed;    // 0-based indexes of the bets gone from the list
    };
    const Case cases[] = {{0, {0, 1}}, {5, {4, 5}}, {28, {26, 27}}};
    for (const Case& c : cases) {
        OpenMainWindow s;
        TMainFrm& w = *s.w;
        castRedsOneToEightBlueOne(w);
        const std::vector<Bet> before = w.castItems().toVector();
        QStringList texts;
        withAnalysisWindow(w, [&](QDialog* win) {
            auto* grid = win->findChild<GridView*>("ESG_Detail");
            auto* del = win->findChild<QPushButton*>("Btn_Delete");
            auto* own = win->findChild<QLabel*>("stat_1");
            ASSERT_TRUE(grid && del && own);
            // The first bet, current from the start, stands whole under the titles.
            EXPECT_EQ(grid->cellRect(1, 1).top(), grid->cellRect(0, 1).bottom() + 1);
            if (c.clickedRow > 0) {
                grid->ensureCellVisible(c.clickedRow, 1);
                QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->cellRect(c.clickedRow, 1).center());
            }
            for (int press = 0; press < 2; ++press) {
                QTest::mouseClick(del, Qt::LeftButton);
                texts << own->text();
            }
        });
        EXPECT_EQ(texts.join(" | ").toStdString(), "删除前列表共：28注,删除后剩余：27注 | 删除前列表共：27注,删除后剩余：26注")
            << "row " << c.clickedRow;
        QStringList expected;
        for (size_t i = 0; i < before.size(); ++i)
            if (std::find(c.removed.begin(), c.removed.end(), i) == c.removed.end())
                expected << CastLine(before[i]);
        EXPECT_EQ(w.castItems().texts().join(' ').toStdString(), expected.join(' ').toStdString()) << "row " << c.clickedRow;
    }
}

// A title click sorts by its column and ends with "排序完成", also when the column holds texts
// that cannot be sorted (the box "该字段无法进行排序!" comes first).
TEST(BetsAdapter, AnalysisWindowSortEndsWithItsDoneText)
{
    struct Case {
        const char* column;   // the full title of the column clicked
        bool sortable;
    };
    const Case cases[] = {{"投注列表|红2", true}, {"投注列表分析|奇数分析|号码", false}};
    for (const Case& c : cases) {
        OpenMainWindow s;
        TMainFrm& w = *s.w;
        castRedsOneToEightBlueOne(w);
        QString status;
        withAnalysisWindow(w, [&](QDialog* win) {
            auto* grid = win->findChild<GridView*>("ESG_Detail");
            auto* own = win->findChild<QLabel*>("stat_1");
            ASSERT_TRUE(grid && own);
            for (QCheckBox* box : win->findChildren<QCheckBox*>())
                if (box->text() == QStringLiteral("奇数分析"))
                    clickBox(box);
            const int col = grid->model()->findColumn(QString::fromUtf8(c.column));
            ASSERT_GE(col, 0);
            grid->ensureCellVisible(1, col);
            s.dlg->shown.clear();
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->cellRect(0, col).center());
            status = own->text();
        });
        EXPECT_EQ(status, QStringLiteral("排序完成")) << c.column;
        if (c.sortable) {
            EXPECT_TRUE(s.dlg->shown.empty()) << c.column;
        } else {
            ASSERT_EQ(s.dlg->shown.size(), 1u) << c.column;
            EXPECT_EQ(s.dlg->shown[0].text, QStringLiteral("该字段无法进行排序!"));
        }
    }
}

TEST(BetsAdapter, MatrixDistributionOpensWithinItsLimits)
{
    MainWindowOverFolder s;
    ASSERT_TRUE(s.create());
    TMainFrm& w = *s.w;
    w.FormShow();
    // No scheme yet: the view cannot open.
    w.castItems().assign(bets(10));
    namedControl<QAction>(&w, "PopM_HLT")->trigger();
    ASSERT_EQ(s.dlg->shown.size(), 1u);
    EXPECT_EQ(s.dlg->shown[0].text, QString::fromUtf8("无可用行列图(矩阵)方案可供调用，请先设置！"));
    // A 6 x 6 matrix scheme, the reds row by row.
    HLTFilter m;
    m.Name = QString::fromUtf8("六行六列");
    m.ColCount = m.RowCount = 6;
    for (int n = 1; n <= 33; ++n) {
        m.Col[size_t(n)] = (n - 1) % 6 + 1;
        m.Row[size_t(n)] = (n - 1) / 6 + 1;
    }
    w.schemes().HLTFilters.push_back(m);
    struct Case {
        int bets;
        int answer;          // to the question, when one is asked
        size_t messages;     // boxes shown
        bool opens;
    };
    const Case cases[] = {{0, 0, 0, false},
                          {600, 0, 0, true},
                          {601, BtnNo, 1, false},
                          {601, BtnYes, 1, true},
                          {1001, 0, 1, false}};
    for (const Case& c : cases) {
        for (TShowHLTFrm* old : w.findChildren<TShowHLTFrm*>())
            delete old;
        s.dlg->shown.clear();
        if (c.answer)
            s.dlg->messageAnswers.push_back(c.answer);
        w.castItems().assign(bets(c.bets));
        namedControl<QAction>(&w, "PopM_HLT")->trigger();
        EXPECT_EQ(s.dlg->shown.size(), c.messages) << c.bets;
        EXPECT_EQ(!w.findChildren<TShowHLTFrm*>().isEmpty(), c.opens) << c.bets;
    }
    EXPECT_EQ(s.dlg->shown.back().text, QString::fromUtf8("投注列表太大，不要使用矩阵分布功能，否则占用大量资源容易产生无法响应！"));
    s.dlg->messageAnswers.push_back(BtnYes);
    w.close();
}

// The filter tab's button column holds the bet list's 投注列表缩水 where its own stood, between 投注
// and 过滤, and no other; 投注 follows the pads' selection, 过滤 and 投注列表缩水 the bet list.
TEST(BetsAdapter, TheFilterColumnHoldsTheBetListsShrinkAndFollowsThePads)
{
    OpenMainWindow s;
    TMainFrm& w = *s.w;
    auto* column = w.filter().tab()->findChild<QWidget*>(QStringLiteral("PN_3"));
    ASSERT_NE(column, nullptr);
    reveal(column);
    const QList<QPushButton*> shrinks = w.findChildren<QPushButton*>(QStringLiteral("Btn_Shrin"));
    ASSERT_EQ(shrinks.size(), 1);
    QPushButton* shrink = shrinks[0];
    auto* cast = column->findChild<QPushButton*>(QStringLiteral("Btn_Cast"));
    auto* filter = column->findChild<QPushButton*>(QStringLiteral("Btn_Filter"));
    ASSERT_NE(cast, nullptr);
    ASSERT_NE(filter, nullptr);
    EXPECT_EQ(shrink->parentWidget(), column);
    EXPECT_TRUE(shrink->isVisible());
    EXPECT_EQ(shrink->text(), QStringLiteral("投注列表缩水"));
    QLayout* buttons = column->layout();
    EXPECT_EQ(buttons->indexOf(shrink), buttons->indexOf(cast) + 1);
    EXPECT_EQ(buttons->indexOf(filter), buttons->indexOf(shrink) + 1);

    for (QPushButton* b : {cast, filter, shrink})
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    pickRedsOneToEightBlueOne(w);
    EXPECT_TRUE(cast->isEnabled());
    click(cast);
    EXPECT_EQ(w.castItems().size(), 28u);
    EXPECT_TRUE(filter->isEnabled());
    EXPECT_TRUE(shrink->isEnabled());
    for (int n = 1; n <= 3; ++n)   // five reds left: no bet
        emit redBall(w, n)->clicked();
    EXPECT_FALSE(cast->isEnabled());
    EXPECT_TRUE(w.close());
}

// A right click in the bet list shows its popup PM_ListMenu (详细分析 its default item); 复制 of
// 投注管理 copies the selected rows as 复制 of the popup does.
TEST(BetsAdapter, TheListsPopupAndTheMenusCopy)
{
    OpenMainWindow s;
    TMainFrm& w = *s.w;
    castRedsOneToEightBlueOne(w);
    auto* list = namedControl<QListWidget>(w.bets().castPanel(), "CastList");
    ASSERT_NE(list, nullptr);
    reveal(list);
    ASSERT_EQ(list->count(), 28);
    QString shown, defaultItem;
    withContextMenu(list->viewport(), [&](QMenu* menu) {
        if (menu) {
            shown = menu->objectName();
            defaultItem = menu->defaultAction() ? menu->defaultAction()->text() : QString();
        }
    });
    EXPECT_EQ(shown, QStringLiteral("PM_ListMenu"));
    EXPECT_EQ(defaultItem, QStringLiteral("详细分析"));

    const QPoint at = list->visualItemRect(list->item(1)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    ASSERT_EQ(list->selectedItems().size(), 1);
    QApplication::clipboard()->clear();
    QAction* copy = menuItem(w, QStringLiteral("投注管理(&L)"), QStringLiteral("复制"));
    ASSERT_NE(copy, nullptr);
    ASSERT_TRUE(copy->isEnabled());
    copy->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), list->item(1)->text());
    EXPECT_TRUE(w.close());
}

// 28 bets cast into the bet list, and its second row selected by a click: the list.
static QListWidget* castAndSelectSecondRow(TMainFrm& w)
{
    castRedsOneToEightBlueOne(w);
    auto* list = namedControl<QListWidget>(w.bets().castPanel(), "CastList");
    reveal(list);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());
    return list;
}

// The items 投注管理 shares with the bet list's popup, and those 投注列表缩水's popup PM_SS shares
// with the popup's 列表缩水, are items of their own under their own names: the same caption and
// key as their twin, switched on their own, and running the same command. From the same list
// (28 bets, the second row selected) either item leaves the same list, the same boxes, file
// dialogs, windows and status, and something the untouched window does not show, also while the
// popup's item is disabled.
TEST(BetsAdapter, TheItemsTwoMenusShareAreTwinsOfOneCommand)
{
    struct Twin {
        const char* item;
        const char* popupItem;
    };
    const Twin twins[] = {
        {"Menu_CastListDelete", "PopM_Delete"}, {"Menu_CastListClear", "PopM_ListClear"},
        {"Menu_CastListSave", "PopM_ListSave"}, {"Menu_CastListOpen", "PopM_ListOpen"},
        {"Menu_CastListAdd", "PopM_ListAdd"},   {"Menu_ListExport", "PopM_ListExport"},
        {"PM_SS4", "PopM_SS4"},                 {"PM_SS5", "PopM_SS5"},
    };
    // What the window shows after the item `name` is chosen (none: nothing chosen), with the item
    // `disabled` (if any) disabled first.
    auto outcome = [](const char* name, const char* disabled = nullptr) {
        OpenMainWindow s;
        TMainFrm& w = *s.w;
        QListWidget* list = castAndSelectSecondRow(w);
        const QString statusBefore = w.statusText();
        if (disabled)
            w.findChild<QAction*>(QString::fromLatin1(disabled))->setEnabled(false);
        if (name) {
            QAction* item = w.findChild<QAction*>(QString::fromLatin1(name));
            EXPECT_NE(item, nullptr) << name;
            if (item)
                item->trigger();
        }
        QStringList seen;
        for (int i = 0; i < list->count(); ++i)
            seen << list->item(i)->text();
        for (const ShownMessage& m : s.dlg->shown)
            seen << QStringLiteral("box: ") + m.text;
        for (const auto& d : s.dlg->fileDialogs)
            seen << QStringLiteral("file dialog: ") + d.title;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top != &w && top->isVisible() && !qobject_cast<QMenu*>(top)) {
                seen << QStringLiteral("window: ") + QString::fromLatin1(top->metaObject()->className());
                top->close();
            }
        seen << QStringLiteral("status: ") + (w.statusText() == statusBefore ? QString() : w.statusText());
        w.setEnabled(true);
        EXPECT_TRUE(w.close());
        return seen;
    };
    const QStringList untouched = outcome(nullptr);
    for (const Twin& t : twins) {
        OpenMainWindow s;
        TMainFrm& w = *s.w;
        QAction* item = w.findChild<QAction*>(QString::fromLatin1(t.item));
        QAction* popupItem = w.findChild<QAction*>(QString::fromLatin1(t.popupItem));
        ASSERT_NE(item, nullptr) << t.item;
        ASSERT_NE(popupItem, nullptr) << t.popupItem;
        EXPECT_NE(item, popupItem) << t.item;
        EXPECT_EQ(item->text(), popupItem->text()) << t.item;
        EXPECT_EQ(item->shortcut(), popupItem->shortcut()) << t.item;
        EXPECT_EQ(item->isEnabled(), popupItem->isEnabled()) << t.item;   // both enabled at start
        for (bool on : {false, true}) {
            popupItem->setEnabled(on);
            EXPECT_TRUE(item->isEnabled()) << t.item;
        }
        EXPECT_TRUE(w.close());

        const QStringList byItem = outcome(t.item);
        EXPECT_EQ(byItem, outcome(t.popupItem)) << t.item;
        EXPECT_EQ(outcome(t.item, t.popupItem), byItem) << t.item;
        EXPECT_NE(byItem, untouched) << t.item;
    }

    // The keys the twins show work in the bet list as before, each once: Del deletes the selected
    // row, Ctrl+D empties the list.
    OpenMainWindow s;
    TMainFrm& w = *s.w;
    QListWidget* list = castAndSelectSecondRow(w);
    ASSERT_TRUE(list->hasFocus());
    QTest::keyClick(list, Qt::Key_Delete);
    EXPECT_EQ(list->count(), 27);
    QTest::keyClick(list, Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(list->count(), 0);
    EXPECT_TRUE(w.close());
}

// 矩阵缩水 over a design file that cannot be read as the table of designs: the message says what
// is wrong with the file (not a database detail), and the list stays as it was, its view agreeing
// with it (the same bets, 过滤 and 缩水 as they were).
TEST(BetsAdapter, ACoveringDesignCastOverAnUnreadableFileKeepsTheListAndSaysWhy)
{
    const struct {
        const char* what;
        const char* reason;
    } cases[] = {{"a text file", "文件不是矩阵公式数据库"}, {"a database without designs", "文件中没有矩阵公式表 master"}};
    for (const auto& c : cases) {
        OpenMainWindow s;
        TMainFrm& w = *s.w;
        castRedsOneToEightBlueOne(w);
        ASSERT_EQ(w.castItems().size(), 28u);
        const QString db = s.folder.path() + "DB/master.mdb";
        if (std::string(c.what) == "a text file") {
            QFile f(db);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(QByteArray("这不是数据库\r\n").repeated(200));
        } else {
            QSqlDatabase d = QSqlDatabase::addDatabase("QSQLITE", "other-db");
            d.setDatabaseName(db);
            ASSERT_TRUE(d.open());
            QSqlQuery(d).exec(QStringLiteral("CREATE TABLE other (x INTEGER)"));
            d.close();
            d = QSqlDatabase();
            QSqlDatabase::removeDatabase("other-db");
        }
        auto* group = w.findChild<QButtonGroup*>("RG_CastType");
        ASSERT_NE(group, nullptr);
        QAbstractButton* design = group->button(4);   // 矩阵缩水
        ASSERT_NE(design, nullptr);
        reveal(design);
        QTest::mouseClick(design, Qt::LeftButton, {}, QPoint(6, design->height() / 2));
        ASSERT_TRUE(design->isChecked());
        click(w.findChild<QPushButton*>("Btn_Cast"));
        ASSERT_EQ(s.dlg->shown.size(), 1u) << c.what;
        EXPECT_EQ(s.dlg->shown[0].text, QStringLiteral("无法读取矩阵公式文件：") + db + QStringLiteral("（") +
                                            QString::fromUtf8(c.reason) + QStringLiteral("）"))
            << c.what;
        EXPECT_EQ(w.castItems().size(), 28u) << c.what;
        auto* list = w.findChild<QListWidget*>("CastList");
        EXPECT_EQ(list->count(), 28) << c.what;
        EXPECT_EQ(w.findChild<QLabel*>("StatusBar2")->text(), QStringLiteral("共28注")) << c.what;
        EXPECT_TRUE(w.findChild<QPushButton*>("Btn_Filter")->isEnabled()) << c.what;
        EXPECT_TRUE(w.findChild<QPushButton*>("Btn_Shrin")->isEnabled()) << c.what;
    }
}

namespace {

// Whether the item or control `name` of the main window is enabled.
bool enabledNamed(TMainFrm& w, const char* name)
{
    if (auto* item = w.findChild<QAction*>(QString::fromLatin1(name)))
        return item->isEnabled();
    auto* control = namedControl<QWidget>(&w, QString::fromLatin1(name));
    EXPECT_NE(control, nullptr) << name;
    return control && control->isEnabled();
}

// The bet list's commands, buttons and items, in menus or not.
const char* const kListControls[] = {
    "Btn_listDel",   "Menu_CastListDelete", "PopM_Delete",         "Btn_listClear",        "Menu_CastListClear",
    "PopM_ListClear", "Menu_CastListCopy",  "PopM_ListCopy",       "PopM_ListSelectAll",   "PopM_ListSelectOther",
    "Btn_listChk",   "Menu_CastListChk",    "Btn_listSave",        "Menu_CastListSave",    "PopM_ListSave",
    "Btn_listLoad",  "Menu_CastListOpen",   "PopM_ListOpen",       "Btn_ListAdd",          "Menu_CastListAdd",
    "PopM_ListAdd",  "Btn_ListExport",      "Menu_ListExport",     "PopM_ListExport",      "PopM_ListCopySpace",
    "detailAnalysis", "PopM_HLT",           "PopM_ComArea",        "PopM_RBCount",         "PopM_SS4",
    "PopM_SS5",      "PM_SS4",              "PM_SS5",              "PopM_BlueReplace",     "Menu_BlueReplace",
    "Btn_Filter",    "Btn_Shrin",           "Btn_UndoFilter",
};

// The list's file `name` in the program folder, holding `lines`, read by 载入列表 (merge: 加入, and
// no removal of duplicates).
void readListFile(OpenMainWindow& s, const QString& name, const QStringList& lines, bool merge)
{
    const QString path = s.folder.path() + name;
    writeTextLines(path, lines);
    s.dlg->fileAnswers.push_back({true, path, 1});
    if (merge)
        s.dlg->messageAnswers.push_back(BtnNo);
    click(namedControl<QPushButton>(s.w.get(), merge ? "Btn_ListAdd" : "Btn_listLoad"));
}

} // namespace

// At start only 投注管理's 复制, 过滤, 投注列表缩水 and 撤销过滤操作 are disabled; every other command
// of the bet list, the popup's 复制 among them, is enabled.
TEST(BetsAdapter, AtStartOnlyTheMenusCopyFilterShrinkAndUndoAreDisabled)
{
    OpenMainWindow s;
    TMainFrm& w = *s.w;
    const QStringList disabled = {"Menu_CastListCopy", "Btn_Filter", "Btn_Shrin", "Btn_UndoFilter"};
    for (const char* name : kListControls)
        EXPECT_EQ(enabledNamed(w, name), !disabled.contains(QString::fromLatin1(name))) << name;
    EXPECT_TRUE(w.close());
}

// An empty load or merge disables the popup's 删除 and 复制, 过滤 and 投注列表缩水, and nothing else:
// 投注管理's 删除 stays enabled and, after a cast, deletes the selected row (the popup's stays off).
TEST(BetsAdapter, AnEmptyLoadOrMergeLeavesTheMenusDeleteWorking)
{
    for (const bool merge : {false, true}) {
        SCOPED_TRACE(merge ? "加入" : "载入列表");
        OpenMainWindow s;
        TMainFrm& w = *s.w;
        readListFile(s, QStringLiteral("empty.txt"), {}, merge);
        EXPECT_TRUE(w.castItems().empty());
        for (const char* name : {"PopM_Delete", "PopM_ListCopy", "Btn_Filter", "Btn_Shrin"})
            EXPECT_FALSE(enabledNamed(w, name)) << name;
        QAction* menuDelete = menuItem(w, QStringLiteral("投注管理(&L)"), QStringLiteral("删除"));
        ASSERT_NE(menuDelete, nullptr);
        EXPECT_TRUE(menuDelete->isEnabled());

        QListWidget* list = castAndSelectSecondRow(w);
        const QString second = list->item(1)->text();
        EXPECT_FALSE(enabledNamed(w, "PopM_Delete"));   // a cast does not switch it
        menuDelete->trigger();
        EXPECT_EQ(w.castItems().size(), 27u);
        ASSERT_EQ(list->count(), 27);
        for (int i = 0; i < list->count(); ++i)
            EXPECT_NE(list->item(i)->text(), second);
        EXPECT_TRUE(w.close());
    }
}

// Both 复制 are enabled whenever the list shown has bets, a list read at start included; a load or a
// merge of no bets switches off the popup's 复制 alone: after a cast, an empty load leaves
// 投注管理's enabled. 清空 switches both off.
TEST(BetsAdapter, BothCopiesFollowTheBetsShownAndAnEmptyLoadSwitchesThePopupsOnly)
{
    for (const bool merge : {false, true}) {
        SCOPED_TRACE(merge ? "加入" : "载入列表");
        OpenMainWindow s;
        TMainFrm& w = *s.w;
        readListFile(s, QStringLiteral("two.txt"), {"01-02-03-04-05-06+07", "03-08-15-21-27-33+09"}, merge);
        ASSERT_EQ(w.castItems().size(), 2u);
        EXPECT_TRUE(enabledNamed(w, "Menu_CastListCopy"));
        EXPECT_TRUE(enabledNamed(w, "PopM_ListCopy"));
        castRedsOneToEightBlueOne(w);
        EXPECT_TRUE(enabledNamed(w, "Menu_CastListCopy"));
        EXPECT_TRUE(w.close());
    }
    OpenMainWindow s;
    TMainFrm& w = *s.w;
    castRedsOneToEightBlueOne(w);
    readListFile(s, QStringLiteral("empty.txt"), {}, false);
    EXPECT_TRUE(w.castItems().empty());
    EXPECT_TRUE(enabledNamed(w, "Menu_CastListCopy"));
    EXPECT_FALSE(enabledNamed(w, "PopM_ListCopy"));
    click(namedControl<QPushButton>(&w, "Btn_listClear"));   // 清空 switches both
    EXPECT_FALSE(enabledNamed(w, "Menu_CastListCopy"));
    EXPECT_FALSE(enabledNamed(w, "PopM_ListCopy"));
    EXPECT_TRUE(w.close());
}

// After an empty load or merge and a cast, 投注管理's 删除 is enabled and shows Del while the
// popup's 删除 stays off: Del in the list deletes the selected row as that item does, once.
TEST(BetsAdapter, DelDeletesTheSelectedRowWhileTheMenusDeleteIsEnabled)
{
    for (const bool merge : {false, true}) {
        SCOPED_TRACE(merge ? "加入" : "载入列表");
        OpenMainWindow s;
        TMainFrm& w = *s.w;
        readListFile(s, QStringLiteral("empty.txt"), {}, merge);
        QListWidget* list = castAndSelectSecondRow(w);
        const QString second = list->item(1)->text();
        ASSERT_FALSE(enabledNamed(w, "PopM_Delete"));
        QAction* menuDelete = menuItem(w, QStringLiteral("投注管理(&L)"), QStringLiteral("删除"));
        ASSERT_NE(menuDelete, nullptr);
        ASSERT_TRUE(menuDelete->isEnabled());
        EXPECT_EQ(menuDelete->shortcut(), QKeySequence(Qt::Key_Delete));
        ASSERT_TRUE(list->hasFocus());
        QTest::keyClick(list, Qt::Key_Delete);
        EXPECT_EQ(w.castItems().size(), 27u);
        ASSERT_EQ(list->count(), 27);
        for (int i = 0; i < list->count(); ++i)
            EXPECT_NE(list->item(i)->text(), second);
        EXPECT_EQ(namedControl<QLabel>(&w, "StatusBar2")->text(), QStringLiteral("共27注"));
        EXPECT_TRUE(w.close());
    }
}

namespace {

// Whether every 6 of the reds 1..r (each bet of their full combination) shares at least K reds
// with a bet of `kept`, and no two bets of `kept` share K reds.
void expectTheReductionsPromise(const CastItems& kept, int r, int K)
{
    std::vector<uint64_t> masks;
    for (size_t i = 0; i < kept.size(); ++i)
        masks.push_back(kept.at(i).redMask());
    std::vector<int> reds(static_cast<size_t>(r));
    std::iota(reds.begin(), reds.end(), 1);
    size_t uncovered = 0;
    for (const Bet& b : CombineReds(reds)) {
        const uint64_t m = b.redMask();
        if (std::none_of(masks.begin(), masks.end(), [&](uint64_t k) { return std::popcount(k & m) >= K; }))
            ++uncovered;
    }
    EXPECT_EQ(uncovered, 0u) << "of " << CombineReds(reds).size() << " draws within the reds";
    size_t close = 0;
    for (size_t i = 0; i < masks.size(); ++i)
        for (size_t j = i + 1; j < masks.size(); ++j)
            close += std::popcount(masks[i] & masks[j]) >= K ? 1 : 0;
    EXPECT_EQ(close, 0u);
}

// The cast type `type` chosen on RG_CastType by a click on its button.
void chooseCastType(TMainFrm& w, int type)
{
    auto* group = w.findChild<QButtonGroup*>("RG_CastType");
    ASSERT_NE(group, nullptr);
    QAbstractButton* button = group->button(type);
    ASSERT_NE(button, nullptr);
    reveal(button);
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
    ASSERT_TRUE(button->isChecked());
}

} // namespace

// 缩水 keeps the promise of 投注列表缩水's hint, by the cast types 缩水(6保4) / 缩水(6保5) and by the
// list's 中6保4缩水 / 中6保5缩水 over lists longer than one chunk (24 reds: 134,596 bets; 18 reds:
// 18,564): every draw within the reds shares at least K reds with a kept bet. Within one chunk the
// reduction is the one pass in the list's order.
TEST(BetsAdapter, TheReductionKeepsABetOfKRedsOfEveryDrawOfTheList)
{
    const struct {
        const char* what;
        int castType;
        int reds;
        const char* listItem;   // then reduced by this item of the list's popup
        int K;
    } cases[] = {
        {"缩水(6保4)", 2, 24, nullptr, 4},       {"缩水(6保5)", 3, 18, nullptr, 5},
        {"中6保4缩水", 0, 24, "PopM_SS4", 4},    {"中6保5缩水", 0, 18, "PopM_SS5", 5},
        {"缩水(6保4), one chunk", 2, 14, nullptr, 4}, {"中6保5缩水, one chunk", 0, 14, "PopM_SS5", 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        OpenMainWindow s;
        TMainFrm& w = *s.w;
        chooseCastType(w, c.castType);
        castRedsOneToBlueOne(w, c.reds);
        if (c.listItem) {
            QAction* item = w.findChild<QAction*>(QString::fromLatin1(c.listItem));
            ASSERT_NE(item, nullptr);
            ASSERT_TRUE(item->isEnabled());
            item->trigger();
            EXPECT_EQ(w.statusText(), QStringLiteral("缩水完成"));
        }
        expectTheReductionsPromise(w.castItems(), c.reds, c.K);
        std::vector<int> reds(static_cast<size_t>(c.reds));
        std::iota(reds.begin(), reds.end(), 1);
        const std::vector<Bet> all = CombineReds(reds);
        if (ShrinkChunkRanges(all.size(), c.K).empty()) {
            const CastItems onePass = AddBlues(ShrinkPass(all, c.K), {1});
            EXPECT_EQ(w.castItems().toVector(), onePass.toVector());
        }
        EXPECT_EQ(namedControl<QListWidget>(&w, "CastList")->count(), int(std::min<size_t>(w.castItems().size(), 100)));
        EXPECT_TRUE(w.close());
    }
}

// Closing 详细分析 after it deleted every bet shows the emptied list and switches nothing: 过滤,
// 投注列表缩水, both 复制 and both 删除 stay as the cast left them.
TEST(BetsAdapter, ClosingTheAnalysisWindowOnlyShowsTheList)
{
    OpenMainWindow s;
    TMainFrm& w = *s.w;
    castRedsOneToBlueOne(w, 6);
    ASSERT_EQ(w.castItems().size(), 1u);
    const char* const kept[] = {"Btn_Filter", "Btn_Shrin", "Menu_CastListCopy", "PopM_ListCopy", "Menu_CastListDelete",
                                "PopM_Delete"};
    for (const char* name : kept)
        ASSERT_TRUE(enabledNamed(w, name)) << name;
    withAnalysisWindow(w, [](QDialog* win) {
        auto* del = win->findChild<QPushButton*>("Btn_Delete");
        ASSERT_NE(del, nullptr);
        QTest::mouseClick(del, Qt::LeftButton);   // the one bet, the current row
    });
    EXPECT_TRUE(w.castItems().empty());
    EXPECT_EQ(namedControl<QListWidget>(&w, "CastList")->count(), 0);
    for (const char* name : kept)
        EXPECT_TRUE(enabledNamed(w, name)) << name;
    EXPECT_TRUE(w.close());
}
