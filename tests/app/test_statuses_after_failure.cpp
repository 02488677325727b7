// The main window's status line after a step that failed: the error box says what went wrong and
// no status text says the step is still at work. And the download question, answered 是 with no
// address set, says that none is set and nothing about going to the download page.
#include "main_window_fixture.h"
#include "app/FilterRunAdapter.h"
#include "filter/BatchFilterFrm.h"
#include "filter/RollBackFrm.h"
#include "platform/TextFile.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialog>
#include <QListWidget>
#include <QRadioButton>

#include <functional>

namespace {

// 红球统计 of the bet list's popup over the file `path` (the list is empty, so a file is counted).
void countRedsOf(TMainFrm& w, const QString& path)
{
    QAction* item = w.findChild<QAction*>(QStringLiteral("PopM_RBCount"));
    ASSERT_NE(item, nullptr);
    item->trigger();
    auto* count = w.findChild<QDialog*>(QStringLiteral("RedBallCountFrm"));
    ASSERT_NE(count, nullptr);
    ASSERT_TRUE(namedControl<QRadioButton>(count, "RadioButton2")->isChecked());
    type(namedControl<QLineEdit>(count, "Edit1"), path);
    click(namedControl<QPushButton>(count, "BitBtn2"));
}

// 载入列表 (its button) or 加入 (投注管理 › 加入..., its question answered 否) of the file `path`.
void readList(OpenMainWindow& s, bool merge, const QString& path)
{
    s.dlg->fileAnswers.push_back({true, path, 1});
    if (merge) {
        s.dlg->messageAnswers.push_back(BtnNo);
        QAction* add = menuItem(*s.w, QStringLiteral("投注管理(&L)"), QStringLiteral("加入..."));
        ASSERT_NE(add, nullptr);
        add->trigger();
    } else {
        click(namedControl<QPushButton>(s.w.get(), "Btn_listLoad"));
    }
}

// The batch filter window of the bet list's popup, over the cast of reds 1 to 8 and blue 1, with
// one condition in its list.
TComAreaFilterFrm* batchWindowWithACondition(TMainFrm& w)
{
    castRedsOneToEightBlueOne(w);
    namedControl<QAction>(&w, "PopM_ComArea")->trigger();
    TComAreaFilterFrm* b = w.filterRun().batchWindow();
    if (!b)
        return nullptr;
    type(namedControl<QLineEdit>(b, "ED_ComArea"), QStringLiteral("1 2"));
    type(namedControl<QLineEdit>(b, "ED_Count"), QStringLiteral("1"));
    click(namedControl<QPushButton>(b, "Btn_add"));
    return b;
}

// A number no 32-bit integer holds on the second line of a bet-list file.
QString fileWithATooLargeNumber(OpenMainWindow& s)
{
    const QString path = s.folder.path() + "large.txt";
    writeTextLines(path, {"03-08-15-21-27-33+09", "01 02 03 04 05 06 07 99999999999", "01 02 03 04 05 06 07"});
    return path;
}

}   // namespace

// Each step fails after its status said it runs; afterwards the status line is empty and the
// error box (caption "Corvane") has said why.
TEST(StatusesAfterFailure, AFailedStepLeavesNoStatusSayingItStillRuns)
{
    struct Case {
        const char* what;
        const char* running;   // what the status said while the step ran
        std::function<void(OpenMainWindow&)> fail;
    };
    const Case cases[] = {
        {"矩阵公式 over a damaged master.mdb", "正在打开矩阵公式管理界面，请稍候...",
         [](OpenMainWindow& s) {
             writeTextLines(s.folder.path() + "DB/master.mdb", {QStringLiteral("这不是数据库")});
             click(namedControl<QPushButton>(s.w.get(), "Btn_Master"));
         }},
        {"红球统计 of a folder", "正在进行统计...请等待！", [](OpenMainWindow& s) { countRedsOf(*s.w, s.folder.path() + "DB"); }},
        {"红球统计 stopped by a too-large number", "正在进行统计...请等待！",
         [](OpenMainWindow& s) { countRedsOf(*s.w, fileWithATooLargeNumber(s)); }},
        {"载入列表 of a folder", "打开投注列表...", [](OpenMainWindow& s) { readList(s, false, s.folder.path() + "DB"); }},
        {"载入列表 stopped by a too-large number", "打开投注列表...",
         [](OpenMainWindow& s) { readList(s, false, fileWithATooLargeNumber(s)); }},
        {"加入 stopped by a too-large number", "正在检查加入的投注列表的格式...请等待",
         [](OpenMainWindow& s) {
             castRedsOneToEightBlueOne(*s.w);
             readList(s, true, fileWithATooLargeNumber(s));
         }},
        {"批量过滤 › 保存 into a missing folder", "保存条件...",
         [](OpenMainWindow& s) {
             TComAreaFilterFrm* b = batchWindowWithACondition(*s.w);
             ASSERT_NE(b, nullptr);
             s.dlg->fileAnswers.push_back({true, s.folder.path() + "missing/conditions.txt", 1});
             click(namedControl<QPushButton>(b, "Btn_save"));
         }},
        {"回退 with 同时载入 when temp/ cannot be written", "撤销缩水/过滤操作...重载过滤条件",
         [](OpenMainWindow& s) {
             TMainFrm& w = *s.w;
             castRedsOneToEightBlueOne(w);
             // A filter step: 红球和值 21 to 25.
             w.filterModel().setChecked("ck_Sum", true);
             w.filterModel().setText("ED_minSum", "21");
             w.filterModel().setText("ED_MaxSum", "25");
             click(namedControl<QPushButton>(&w, "Btn_Filter"));
             w.filterRun().killedFile().wait();
             // The scratch file of the conditions cannot be written: a folder holds its name.
             ASSERT_TRUE(QDir(s.folder.path() + "temp").removeRecursively());
             ASSERT_TRUE(QDir().mkpath(s.folder.path() + "temp/tmpCondition.txt"));
             click(namedControl<QPushButton>(&w, "Btn_UndoFilter"));
             auto* rollBack = w.findChild<TunFilterFrm*>();
             ASSERT_NE(rollBack, nullptr);
             auto* stages = namedControl<QListWidget>(rollBack, "ListB_Unfilter");
             QTest::mouseClick(stages->viewport(), Qt::LeftButton, {}, stages->visualItemRect(stages->item(0)).center());
             ASSERT_TRUE(namedControl<QCheckBox>(rollBack, "ck_LoadCondition")->isChecked());   // as it opens
             click(namedControl<QPushButton>(rollBack, "BitBtn1"));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OpenMainWindow s;
        TMainFrm& w = *s.w;
        QCoreApplication::processEvents();   // the window settled on the screen (its resize said)
        c.fail(s);
        ASSERT_FALSE(s.dlg->shown.empty()) << c.what;
        EXPECT_EQ(s.dlg->shown.back().caption, QStringLiteral("Corvane")) << c.what;
        EXPECT_EQ(s.dlg->shown.back().icon, MsgIcon::Error) << c.what;
        EXPECT_NE(w.statusText(), QString::fromUtf8(c.running)) << c.what;
        EXPECT_EQ(w.statusText(), QString()) << c.what << ": " << w.statusText().toStdString();
        EXPECT_TRUE(w.isEnabled()) << c.what;
        EXPECT_TRUE(w.close()) << c.what;
    }
}

// The download question of 矩阵公式 and of a 矩阵缩水 cast without DB/master.mdb, answered 是 with
// no address set: the box says "未设置网站地址。" and the status does not say the download page
// is being opened.
TEST(StatusesAfterFailure, TheDownloadQuestionWithNoAddressSetSaysOnlyThatNoneIsSet)
{
    for (const bool byCast : {false, true}) {
        const std::string what = byCast ? "矩阵缩水 cast" : "矩阵公式";
        OpenMainWindow s;
        TMainFrm& w = *s.w;
        ASSERT_FALSE(QFileInfo::exists(s.folder.path() + "DB/master.mdb"));
        const QString before = w.statusText();
        s.dlg->messageAnswers.push_back(BtnYes);
        if (byCast) {
            pickRedsOneToEightBlueOne(w);
            QAbstractButton* design = w.findChild<QButtonGroup*>("RG_CastType")->button(4);   // 矩阵缩水
            ASSERT_NE(design, nullptr);
            reveal(design);
            QTest::mouseClick(design, Qt::LeftButton, {}, QPoint(6, design->height() / 2));
            ASSERT_TRUE(design->isChecked());
            click(namedControl<QPushButton>(&w, "Btn_Cast"));
        } else {
            click(namedControl<QPushButton>(&w, "Btn_Master"));
        }
        ASSERT_EQ(s.dlg->shown.size(), 2u) << what;
        EXPECT_TRUE(s.dlg->shown[0].text.startsWith(QStringLiteral("本地未检测到矩阵公式文件！"))) << what;
        EXPECT_EQ(s.dlg->shown[1].text, QStringLiteral("未设置网站地址。")) << what;
        EXPECT_EQ(s.dlg->shown[1].caption, QStringLiteral("提示")) << what;
        EXPECT_EQ(w.statusText(), before) << what << ": " << w.statusText().toStdString();
        EXPECT_TRUE(w.close()) << what;
    }
}
