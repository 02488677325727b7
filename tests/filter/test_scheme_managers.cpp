// The zone, matrix and expression managers: add, replace, delete, use; each is window-modal over
// the main window and usable itself while it is open.
#include "fake_filter_host.h"
#include "filter/ComAreaFrm.h"
#include "filter/ExpressionFrm.h"
#include "filter/FilterModel.h"
#include "filter/HLTFrm.h"
#include "filter/SchemeStore.h"
#include "platform/Dialogs.h"
#include "platform/TextFile.h"
#include "tests/support/named_control.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "../platform/OpenWatch.h"

namespace {

using FakeHost = FakeFilterHost;

struct Env {
    QTemporaryDir dir;
    QString app = dir.path() + "/";
    SchemeStore store{app, app + "DrenloSet.ini"};
    FilterModel model;
    FakeHost host;
    ScriptedDialogsGuard dialogs;
    std::vector<std::pair<bool, bool>> notes;   // what the tab's notes "(请先设置)" were told
    Env()
    {
        store.attachFilterTab(model, [this](bool noComArea, bool noHLT) { notes.emplace_back(noComArea, noHLT); });
    }
};

}   // namespace

// The notes "(请先设置)" of the attached tab are told at once and after every load.
TEST(SchemeStore, TheAttachedTabsNotesFollowTheLoaders)
{
    Env e;
    using Notes = std::vector<std::pair<bool, bool>>;
    EXPECT_EQ(e.notes, (Notes{{true, true}}));
    e.store.LoadComAreaSchemes();
    e.store.LoadHLTSchemes();
    EXPECT_EQ(e.notes, (Notes{{true, true}, {true, true}, {true, true}}));
    auto* w = new TComAreaFrm(e.store, e.host);
    w->Btn_SaveClick();   // 五行分析 stored in Areas.txt
    w->close();
    e.store.HLTFilters.push_back(BuiltInMatrixScheme());
    e.store.SaveMatrixFile();
    e.notes.clear();
    e.store.LoadComAreaSchemes();
    EXPECT_EQ(e.notes, (Notes{{false, false}}));
    e.store.HLTFilters.resize(1);
    e.store.SaveMatrixFile();
    e.store.LoadHLTSchemes();
    EXPECT_EQ(e.notes, (Notes{{false, false}, {false, true}}));
}

// The store announces each change of its lists, and of the scheme in use on the analysis tab,
// once: the tabs of the other subsystems follow it through these signals alone.
TEST(SchemeStore, AnnouncesEachChangeOnce)
{
    Env e;
    QSignalSpy zones(&e.store, &SchemeStore::zoneSchemesChanged);
    QSignalSpy matrices(&e.store, &SchemeStore::matrixSchemesChanged);
    QSignalSpy expressions(&e.store, &SchemeStore::expressionsChanged);
    auto counts = [&] { return std::array<qsizetype, 3>{zones.count(), matrices.count(), expressions.count()}; };
    using Counts = std::array<qsizetype, 3>;
    e.store.LoadComAreaSchemes();
    EXPECT_EQ(counts(), (Counts{1, 0, 0}));
    e.store.LoadHLTSchemes();
    EXPECT_EQ(counts(), (Counts{1, 1, 0}));
    e.store.LoadExpressions();
    EXPECT_EQ(counts(), (Counts{1, 1, 1}));
    // A manager's 使用 announces its change; a pick on the analysis tab, whose box already shows
    // it, is kept without one.
    e.store.useZoneScheme(0);
    e.store.useMatrixScheme(0);
    EXPECT_EQ(counts(), (Counts{2, 2, 1}));
    e.store.setAnalysisComArea(0);
    e.store.setAnalysisSelfHLT(0);
    EXPECT_EQ(counts(), (Counts{2, 2, 1}));
    EXPECT_EQ(e.store.AnalysisComArea, 0);
    EXPECT_EQ(e.store.AnalysisSelfHLT, 0);

    // A file that cannot be read changes nothing and announces nothing.
    QFile::remove(AreasFilePath(e.app));
    ASSERT_TRUE(QDir().mkpath(AreasFilePath(e.app)));   // a folder in the file's place
    EXPECT_ANY_THROW(e.store.LoadComAreaSchemes());
    EXPECT_EQ(counts(), (Counts{2, 2, 1}));
}

TEST(ComAreaManager, FirstStartShowsTheBuiltInSchemeAndSavesIt)
{
    Env e;
    e.store.LoadComAreaSchemes();
    EXPECT_EQ(e.store.ComAreaFilters.size(), 1u);
    auto* w = new TComAreaFrm(e.store, e.host);
    EXPECT_EQ(w->windowModality(), Qt::WindowModal);   // the main window takes no input meanwhile
    EXPECT_TRUE(w->isEnabled());
    EXPECT_EQ(namedControl<QComboBox>(w, "CB_AreaScheme")->currentText(), "五行分析");
    EXPECT_EQ(w->shownRows(), 5);
    EXPECT_FALSE(namedControl<QPushButton>(w, "Btn_OK")->isEnabled());
    EXPECT_FALSE(namedControl<QPushButton>(w, "Btn_Delete")->isEnabled());
    w->Btn_SaveClick();
    EXPECT_EQ(namedControl<QLabel>(w, "StatB_1")->text(), "方案保存成功");
    ASSERT_EQ(e.store.ComAreaFilters.size(), 2u);
    EXPECT_TRUE(namedControl<QPushButton>(w, "Btn_OK")->isEnabled());
    const QStringList lines = readTextLines(AreasFilePath(e.app));
    EXPECT_EQ(lines.first(), "[Area1]");
    EXPECT_EQ(lines.last(), "idx=-1");   // the analysis tab named no scheme when it was written
    w->close();
    EXPECT_TRUE(e.host.window.isEnabled());
}

TEST(ComAreaManager, ValidationReplaceDeleteAndANewZoneCount)
{
    Env e;
    e.store.LoadComAreaSchemes();
    QPointer<TComAreaFrm> w = new TComAreaFrm(e.store, e.host);
    w->Btn_SaveClick();   // 五行分析 stored
    // a number text of zeros only is refused
    namedControl<QLineEdit>(w, "ZoneNosEdit2")->setText("0 00");
    w->Btn_SaveClick();
    EXPECT_EQ(namedControl<QLabel>(w, "StatB_1")->text(), "错误：号码列表框中没有可识别的号码。");
    namedControl<QLineEdit>(w, "ZoneNosEdit2")->setText("10");
    // No keeps the stored scheme
    e.dialogs->messageAnswers = {BtnNo};
    w->Btn_SaveClick();
    EXPECT_EQ(e.store.ComAreaFilters[1].AreaNos[2], "3 8 13 18 23 28 33");
    // Yes replaces it
    e.dialogs->messageAnswers = {BtnYes};
    w->Btn_SaveClick();
    EXPECT_EQ(e.store.ComAreaFilters[1].AreaNos[2], "10");
    EXPECT_EQ(e.dialogs->shown.back().text, "方案名已经存在，是否覆盖？");
    // another zone count starts a new scheme: the name and the rows are emptied, the stored
    // scheme stays as it is
    namedControl<QComboBox>(w, "CB_1")->setCurrentIndex(2);
    w->CB_1Change();
    EXPECT_EQ(namedControl<QComboBox>(w, "CB_AreaScheme")->currentText(), "");
    EXPECT_EQ(w->shownRows(), 3);
    EXPECT_EQ(namedControl<QLineEdit>(w, "ZoneNameEdit3")->text(), "");
    EXPECT_EQ(e.store.ComAreaFilters[1].AreaCount, 5);
    // a second scheme of two zones, then delete the first
    namedControl<QComboBox>(w, "CB_1")->setCurrentIndex(1);
    w->CB_1Change();
    namedControl<QComboBox>(w, "CB_AreaScheme")->setEditText("二区");
    EXPECT_FALSE(namedControl<QPushButton>(w, "Btn_Delete")->isEnabled());
    namedControl<QLineEdit>(w, "ZoneNameEdit1")->setText("上");
    namedControl<QLineEdit>(w, "ZoneNosEdit1")->setText("1-16");
    namedControl<QLineEdit>(w, "ZoneNameEdit2")->setText("下");
    namedControl<QLineEdit>(w, "ZoneNosEdit2")->setText("17-33");
    w->Btn_SaveClick();
    ASSERT_EQ(e.store.ComAreaFilters.size(), 3u);
    namedControl<QComboBox>(w, "CB_AreaScheme")->setEditText("五行分析");
    e.dialogs->messageAnswers = {BtnYes};
    w->Btn_DeleteClick();
    ASSERT_EQ(e.store.ComAreaFilters.size(), 2u);
    EXPECT_EQ(e.store.ComAreaFilters[1].Name, "二区");
    EXPECT_EQ(namedControl<QLabel>(w, "StatB_1")->text(), "成功从数据库中删除一个方案");
    // 使用 writes idx and hands over to the analysis tab
    e.dialogs->messageAnswers = {BtnYes};
    w->Btn_OKClick();
    EXPECT_EQ(e.host.zoneUse, 1);
    EXPECT_TRUE(w.isNull() || !w->isVisible());
    EXPECT_EQ(ReadAreasFile(AreasFilePath(e.app)).idx, 1);
    EXPECT_EQ(e.store.analysisComAreaText(), "二区");
}

TEST(ComAreaManager, PickerButtonsReplaceTheSelection)
{
    Env e;
    e.store.LoadComAreaSchemes();
    auto* w = new TComAreaFrm(e.store, e.host);
    namedControl<QLineEdit>(w, "ZoneNosEdit1")->setText("1,5;12 40");
    TNosSelectFrm* p = w->PickZoneNumbers(0);
    EXPECT_EQ(p->checkedText(), "01 05 12");
    EXPECT_EQ(p->windowTitle(), "为第1区选择号码");
    p->press("大");
    EXPECT_TRUE(p->checkedText().startsWith("17 "));
    p->press("小");
    EXPECT_TRUE(p->checkedText().endsWith(" 16"));
    EXPECT_FALSE(p->checkedText().contains("17"));
    p->press("清");
    p->close();
    EXPECT_EQ(namedControl<QLineEdit>(w, "ZoneNosEdit1")->text(), "");
    w->close();
}

TEST(MatrixManager, BuiltInPlacementSaveAndSizeRules)
{
    Env e;
    e.store.LoadHLTSchemes();
    auto* w = new THLTFrm(e.store, e.host);
    EXPECT_EQ(namedControl<QComboBox>(w, "CB_HLTScheme")->currentText(), "常规矩阵");
    EXPECT_EQ(w->cellText(2, 1), "07");
    EXPECT_EQ(w->cellText(6, 4), "");
    EXPECT_TRUE(w->pickerNumbers().isEmpty());
    EXPECT_FALSE(namedControl<QPushButton>(w, "Btn_Used")->isEnabled());
    // replacing a cell's number returns the old one to the picker in ascending place
    w->ESG_1Click(6, 4);
    w->CB_NosChange(0);   // blank into an empty cell
    w->ESG_1Click(1, 1);
    w->CB_NosChange(0);
    EXPECT_EQ(w->pickerNumbers(), QStringList{"01"});
    w->ESG_1Click(6, 4);
    w->CB_NosChange(1);   // 01 into row 6, column 4
    EXPECT_EQ(w->cellText(6, 4), "01");
    e.dialogs->messageAnswers = {BtnOk};
    w->Btn_SaveClick();
    ASSERT_EQ(e.store.HLTFilters.size(), 2u);
    EXPECT_EQ(e.store.HLTFilters[1].Row[1], 6);
    EXPECT_EQ(e.store.HLTFilters[1].Col[1], 4);
    EXPECT_EQ(e.dialogs->shown.back().text, "方案已经成功保存!");
    EXPECT_TRUE(namedControl<QPushButton>(w, "Btn_Used")->isEnabled());

    // 5 × 6 is refused and the grid stays; 3 × 11 is taken and empties the grid
    namedControl<QComboBox>(w, "CB_RowCount")->setCurrentText("5");
    w->CB_RowCountChange();
    EXPECT_EQ(e.dialogs->shown.back().text, "总单元格数还不足33，请重新选择");
    EXPECT_EQ(namedControl<QTableWidget>(w, "ESG_1")->rowCount(), 6);
    EXPECT_EQ(namedControl<QComboBox>(w, "CB_RowCount")->currentText(), "6");   // the box back at the grid's size
    namedControl<QComboBox>(w, "CB_RowCount")->setCurrentText("3");
    namedControl<QComboBox>(w, "CB_ColCount")->setCurrentText("11");
    w->CB_RowCountChange();
    EXPECT_EQ(namedControl<QTableWidget>(w, "ESG_1")->columnCount(), 11);
    EXPECT_EQ(w->pickerNumbers().size(), 33);
    // saving with 17 unplaced names it
    for (int n = 1; n <= 16; ++n) {
        w->ESG_1Click((n - 1) / 11 + 1, (n - 1) % 11 + 1);
        w->CB_NosChange(1);
    }
    w->Btn_SaveClick();
    EXPECT_EQ(e.dialogs->shown.back().text, "无法正确定位号码〖17〗的位置，请检查！");
    w->close();
}

TEST(MatrixManager, DeleteFallsBackToTheBuiltInGrid)
{
    Env e;
    e.store.HLTFilters.push_back(BuiltInMatrixScheme());
    e.store.HLTFilters[1].Name = "M";
    e.store.SaveMatrixFile();
    e.store.LoadHLTSchemes();
    auto* w = new THLTFrm(e.store, e.host);
    // idx 0: the editor opens with no scheme chosen
    EXPECT_EQ(namedControl<QComboBox>(w, "CB_HLTScheme")->currentText(), "");
    EXPECT_EQ(namedControl<QLabel>(w, "stat_1")->text(), "方案：〖〗未定义");
    EXPECT_EQ(e.store.AnalysisSelfHLT, 0);   // while the analysis tab takes the first
    e.dialogs->messageAnswers = {BtnYes};
    namedControl<QComboBox>(w, "CB_HLTScheme")->setEditText("M");
    w->Btn_DeleteClick();
    EXPECT_EQ(e.store.HLTFilters.size(), 1u);
    EXPECT_EQ(namedControl<QComboBox>(w, "CB_HLTScheme")->currentText(), "常规矩阵");
    w->close();
}

TEST(ExpressionManager, SaveOverwriteMoveDeleteAndUse)
{
    Env e;
    auto* w = new TexpressionFrm(e.store, e.host);
    w->Btn_SaveClick();
    EXPECT_EQ(e.dialogs->shown.back().text, "表达式未输入，不需要保存！");
    for (const char* name : {"abc", "two", "three"}) {
        namedControl<QLineEdit>(w, "Ed_Expression")->setText("①+②");
        namedControl<QLineEdit>(w, "Ed_Name")->setText(name);
        w->Btn_SaveClick();
    }
    namedControl<QLineEdit>(w, "Ed_Name")->setText("ABC");
    namedControl<QLineEdit>(w, "Ed_Expression")->setText("⑥-①");
    e.dialogs->messageAnswers = {BtnYes};
    w->Btn_SaveClick();
    EXPECT_EQ(w->ManagedNames, (QStringList{"ABC", "two", "three"}));
    EXPECT_EQ(w->ManagedFormulas[0], "⑥-①");
    namedControl<QListWidget>(w, "ListBox1")->item(0)->setSelected(true);
    w->SP_BottomClick();
    EXPECT_EQ(w->ManagedNames, (QStringList{"two", "three", "ABC"}));
    w->SP_BottomClick();   // last stays last
    EXPECT_EQ(w->ManagedNames.last(), "ABC");
    w->SP_downClick();
    EXPECT_EQ(namedControl<QLabel>(w, "StatusPanel0")->text(), "至底了，无法再向下移动！");
    EXPECT_EQ(namedControl<QLabel>(w, "StatusPanel1")->text(), "数量：3");
    // use the selected one: Used written, combos refilled, analysis told
    e.dialogs->messageAnswers = {BtnYes};
    w->Btn_OKClick();
    EXPECT_EQ(e.host.exprUse, 1);
    EXPECT_EQ(e.store.ExpressionUsed, 3);
    EXPECT_EQ(e.model.text("CB_Filter_Expression"), "ABC");
    EXPECT_TRUE(e.host.window.isEnabled());

    // 清空 and close: no expression is left anywhere
    auto* w2 = new TexpressionFrm(e.store, e.host);
    EXPECT_EQ(w2->ManagedNames.size(), 3);
    e.dialogs->messageAnswers = {BtnYes};
    w2->SP_ClearClick();
    w2->close();
    EXPECT_TRUE(e.store.ExpressionNames.isEmpty());
    EXPECT_TRUE(e.model.items("CB_Filter_Expression").isEmpty());
}

TEST(ExpressionManager, TokenButtonsAppend)
{
    Env e;
    auto* w = new TexpressionFrm(e.store, e.host);
    w->appendToken("①");
    w->appendToken("%");
    w->appendToken("<AC>");
    EXPECT_EQ(namedControl<QLineEdit>(w, "Ed_Expression")->text(), "①%<AC>");
    EXPECT_EQ(namedControl<QLineEdit>(w, "Ed_Expression")->cursorPosition(), 6);
    w->appendToken(QString());
    EXPECT_EQ(namedControl<QLineEdit>(w, "Ed_Expression")->text(), "");
    EXPECT_TRUE(TexpressionFrm::helpText().contains("Log10()：以10为低的对数。"));
    w->close();
}

#include "filter/BetterSumEditFrm.h"
#include "filter/SchemeActions.h"

#include <QButtonGroup>
#include <QGroupBox>

TEST(BetterSumEditor, NeedsAGroupAndWritesTheList)
{
    Env e;
    EXPECT_EQ(SB_Filter_betterComAreaClick(e.host, e.model), nullptr);
    EXPECT_EQ(e.dialogs->shown.back().text, "请先在上面的号码组合框里输入一组号码！");
    e.model.setText("ED_Filter_betterComArea1", "01 05 12");
    auto* w = static_cast<TbetterComAreaSumEditFrm*>(SB_Filter_betterComAreaClick(e.host, e.model));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowModality(), Qt::WindowModal);   // the main window takes no input meanwhile
    EXPECT_TRUE(w->isEnabled());
    EXPECT_EQ(namedControl<QComboBox>(w, "CB_2")->currentText(), "18");
    namedControl<QComboBox>(w, "CB_1")->setCurrentText("10");
    namedControl<QComboBox>(w, "CB_2")->setCurrentText("0");
    namedControl<QGroupBox>(w, "RG_1")->findChild<QButtonGroup*>()->button(1)->setChecked(true);   // 奇数
    namedControl<QGroupBox>(w, "RG_3")->findChild<QButtonGroup*>()->button(1)->setChecked(true);   // 余0
    w->SB_1Click();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(e.model.text("ED_Filter_betterComArea2"), "0 1 3 5 6 7 9");
    EXPECT_TRUE(e.host.window.isEnabled());
}

TEST(MatrixManager, DistributionRefusesASchemeSizedOutsideTwoToSeventeen)
{
    Env e;
    HLTFilter tall = BuiltInMatrixScheme();
    tall.Name = "四十行";
    tall.RowCount = 40;
    e.store.HLTFilters.push_back(BuiltInMatrixScheme());
    e.store.HLTFilters.push_back(tall);   // as a list made by hand: the file's reader refuses it
    auto* w = new THLTFrm(e.store, e.host);
    namedControl<QComboBox>(w, "CB_HLTScheme")->setEditText("四十行");
    w->Btn_AnalysisClick();
    EXPECT_EQ(e.host.matrixViews.size(), 0u);
    EXPECT_EQ(namedControl<QLabel>(w, "stat_1")->text(), "方案：〖四十行〗的行列数定义可能不正确，请检查。");
    namedControl<QComboBox>(w, "CB_HLTScheme")->setEditText("常规矩阵");
    w->Btn_AnalysisClick();
    EXPECT_EQ(e.host.matrixViews.size(), 1u);
    w->close();
}

TEST(MatrixManager, ASchemeNameFromTheFileIsShownAsPlainText)
{
    // A scheme that is listed but not drawn names itself in the status panel; as rich text its
    // name would make the label read the style sheet it imports.
    Env e;
    QTemporaryDir other;
    {
        QFile css(other.filePath("x.css"));
        ASSERT_TRUE(css.open(QIODevice::WriteOnly));
        css.write("p {}");
    }
    HLTFilter s = BuiltInMatrixScheme();
    s.Name = "<style>@import url(" + other.filePath("x.css") + ");</style>";
    s.Col[33] = 0;   // a number without a cell: not drawn
    e.store.HLTFilters.push_back(s);
    e.store.SaveMatrixFile();
    WriteMatrixUsed(MatrixFilePath(e.app), 1);
    e.store.LoadHLTSchemes();
    OpenWatch watch(other.path());
    auto* w = new THLTFrm(e.store, e.host);
    EXPECT_TRUE(namedControl<QLabel>(w, "stat_1")->text().contains(s.Name));
    namedControl<QLabel>(w, "stat_1")->grab();
    EXPECT_EQ(watch.opened(), QStringList());
    w->close();
}

TEST(MatrixManager, StartUpNamesARefusedSchemeAndLoadsTheOthers)
{
    Env e;
    HLTFilter tall = BuiltInMatrixScheme();
    tall.Name = "四十行";
    tall.RowCount = 40;
    HLTFilterList list{HLTFilter{}, tall, BuiltInMatrixScheme()};
    WriteMatrixFile(MatrixFilePath(e.app), list, 0);
    LoadUserSchemes(e.store);
    ASSERT_EQ(e.store.HLTFilters.size(), 2u);
    EXPECT_EQ(e.store.HLTFilters[1].Name, "常规矩阵");
    ASSERT_EQ(e.dialogs->shown.size(), 1u);
    EXPECT_EQ(e.dialogs->shown[0].text, MatrixSizeWarning(MatrixFilePath(e.app), "四十行"));
    EXPECT_EQ(e.dialogs->shown[0].icon, MsgIcon::Warning);
}
