// The main road on the main window: pick numbers, cast, filter, with the undo history.
#include "main_window_fixture.h"
#include "app/BetsAdapter.h"
#include "app/FilterAdapter.h"
#include "app/FilterRunAdapter.h"
#include "app/MainFrm.h"
#include "bets/CastListPanel.h"
#include "bets/PadsPanel.h"
#include "filter/FilterRun.h"
#include "filter/FilterTab.h"
#include "filter/RollBackFrm.h"
#include "platform/Dialogs.h"
#include "platform/TextFile.h"

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>
#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

TEST(MainRoad, PickCastFilterAndUndoStage)
{
    MainWindowOverFolder s;
    ASSERT_TRUE(s.create());
    TMainFrm& w = *s.w;
    w.FormShow();

    // 投注 is disabled at start until six reds and one blue are picked.
    QPushButton* cast = w.filter().tab()->findChild<QPushButton*>("Btn_Cast");
    ASSERT_NE(cast, nullptr);
    EXPECT_FALSE(cast->isEnabled());
    pickRedsOneToEightBlueOne(w);
    EXPECT_TRUE(cast->isEnabled());
    cast->click();
    auto* list = namedControl<QListWidget>(w.bets().castPanel(), "CastList");
    EXPECT_EQ(w.castItems().size(), 28u);
    EXPECT_EQ(list->count(), 28);
    EXPECT_EQ(list->item(0)->text(), "01-02-03-04-05-06+01");
    EXPECT_EQ(w.castHistories().stageCount(), 1u);
    EXPECT_TRUE(w.filter().tab()->findChild<QPushButton*>("Btn_Filter")->isEnabled());
    EXPECT_FALSE(w.filter().tab()->findChild<QPushButton*>("Btn_UndoFilter")->isEnabled());

    // 红球和值 between 21 and 25 keeps the bets whose six reds add up to 21..25.
    w.filterModel().setChecked("ck_Sum", true);
    w.filterModel().setText("ED_minSum", "21");
    w.filterModel().setText("ED_MaxSum", "25");
    w.filter().tab()->findChild<QPushButton*>("Btn_Filter")->click();
    size_t expected = 0;
    for (int a = 1; a <= 8; ++a)
        for (int b = a + 1; b <= 8; ++b) {
            const int sum = 36 - a - b;   // the reds 1..8 add up to 36; two are left out
            if (sum >= 21 && sum <= 25)
                ++expected;
        }
    EXPECT_EQ(w.castItems().size(), expected);
    EXPECT_EQ(w.castHistories().stageCount(), 2u);
    EXPECT_TRUE(w.castHistories().ConditionHistory[1].contains(QString::fromUtf8("[红球和值]")));
    EXPECT_TRUE(w.filter().tab()->findChild<QPushButton*>("Btn_UndoFilter")->isEnabled());
    EXPECT_TRUE(w.isEnabled());

    // 撤销过滤操作 back to the cast: every bet returns.
    w.filter().tab()->findChild<QPushButton*>("Btn_UndoFilter")->click();
    auto* rollBack = w.findChild<TunFilterFrm*>();
    ASSERT_NE(rollBack, nullptr);
    namedControl<QListWidget>(rollBack, "ListB_Unfilter")->setCurrentRow(0);
    namedControl<QPushButton>(rollBack, "BitBtn1")->click();
    EXPECT_EQ(w.castItems().size(), 28u);
    EXPECT_EQ(list->count(), 28);
    EXPECT_EQ(w.castHistories().stageCount(), 2u);
    w.filterRun().killedFile().wait();   // written after the list is shown, on its own thread
    EXPECT_EQ(readTextLines(s.folder.path() + "temp/Killed.txt").size(), static_cast<int>(28 - expected));
}

TEST(MainRoad, ClosingWaitsForTheFilterRunsRemovedBetFile)
{
    MainWindowOverFolder s;
    ASSERT_TRUE(s.create());
    TMainFrm& w = *s.w;
    w.FormShow();
    castRedsOneToEightBlueOne(w);
    ASSERT_EQ(w.castItems().size(), 28u);
    w.filterModel().setChecked("ck_Sum", true);   // 60..140: every bet goes to the file
    std::atomic<bool> written{false};
    FilterRunOptions options;
    options.beforeKilledWrite = [&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        written = true;
    };
    w.filterRun().setRunOptions(options);
    w.filter().tab()->findChild<QPushButton*>("Btn_Filter")->click();
    EXPECT_EQ(w.castItems().size(), 0u);
    EXPECT_TRUE(w.isEnabled());
    w.settings().ExitBoxShow = "1";
    w.close();
    EXPECT_TRUE(written.load());
    EXPECT_EQ(readTextLines(s.folder.path() + "temp/Killed.txt").size(), 28);
}

// 载入过滤条件 after a filter step, by the button and by the menu item: the status bar then says
// the conditions are loaded, not what the filter step left.
TEST(MainRoad, LoadingConditionsAfterAFilterStepSaysSo)
{
    MainWindowOverFolder s;
    ASSERT_TRUE(s.create());
    TMainFrm& w = *s.w;
    w.FormShow();
    castRedsOneToEightBlueOne(w);
    w.filterModel().setChecked("ck_Sum", true);
    w.filterModel().setText("ED_minSum", "21");
    w.filterModel().setText("ED_MaxSum", "25");
    const QString path = s.folder.path() + "conditions.txt";
    s.dlg->fileAnswers.push_back({true, path, 1});
    w.filter().tab()->findChild<QPushButton*>("Btn_SaveFilter")->click();
    ASSERT_TRUE(QFile::exists(path));

    QAction* menuLoad = nullptr;
    for (QAction* a : w.findChildren<QAction*>())
        if (a->text() == QStringLiteral("载入过滤条件"))
            menuLoad = a;
    ASSERT_NE(menuLoad, nullptr);
    const std::function<void()> loads[] = {[&] { w.filter().tab()->findChild<QPushButton*>("Btn_LoadFilter")->click(); },
                                           [&] { menuLoad->trigger(); }};
    for (const auto& load : loads) {
        w.filter().tab()->findChild<QPushButton*>("Btn_Filter")->click();
        ASSERT_TRUE(w.statusText().startsWith(QStringLiteral("过滤完成"))) << w.statusText().toStdString();
        s.dlg->fileAnswers.push_back({true, path, 1});
        load();
        QCoreApplication::processEvents();
        EXPECT_EQ(w.statusText().toStdString(), "载入条件完成!");
    }
}
