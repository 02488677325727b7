// The filter tab's widgets: built from the catalogue, bound to the model, key filters on
// typed input only.
#include "fake_filter_host.h"
#include "filter/FilterTab.h"
#include "platform/Dialogs.h"
#include "tests/support/named_control.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <gtest/gtest.h>

namespace {

void type(QWidget* w, int key, const QString& text)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(w, &press);
}

TEST(FilterTab, ShowsTheLongListWarningsOfTheClickHandlers)
{
    ScriptedDialogsGuard dialogs;
    FilterModel m([] { return qint64(300001); }, showNotice);   // as the main window makes it
    FakeFilterHost host;
    FilterTab tab(m, host);
    static_cast<QCheckBox*>(namedControl(&tab, "ck_maxLike"))->click();
    ASSERT_EQ(dialogs->shown.size(), 1u);
    EXPECT_EQ(dialogs->shown[0].text, "最多重号过滤比较慢，建议先使用其它条件过滤，等投注列表减少后再单独使用！");
    EXPECT_EQ(dialogs->shown[0].caption, "提示");
    EXPECT_EQ(dialogs->shown[0].icon, MsgIcon::Information);
    static_cast<QCheckBox*>(namedControl(&tab, "ck_Filter_Expression"))->click();
    ASSERT_EQ(dialogs->shown.size(), 2u);
    EXPECT_TRUE(dialogs->shown[1].text.startsWith("表达式过滤不支持多线程方式"));
}

TEST(FilterTab, BuildsItsPagesAndBindsTheModel)
{
    FilterModel m;
    FakeFilterHost host;
    FilterTab tab(m, host);
    auto* pages = tab.findChild<QTabWidget*>("PageCtrl_Filter");
    ASSERT_NE(pages, nullptr);
    ASSERT_EQ(pages->count(), 8);
    EXPECT_EQ(pages->tabText(0), "基本过滤");
    EXPECT_EQ(pages->tabText(3), "红球4-6");
    EXPECT_EQ(pages->currentIndex(), 0);
    for (const SectionDef& s : FilterCatalogue::sections()) {
        const bool built = s.page <= FilterPage::Red46 || s.name == "允许错误";
        if (!built) continue;
        for (const ControlDef* c : FilterCatalogue::controlsOf(s.name))
            EXPECT_NE(namedControl(&tab, c->name), nullptr) << c->name.toStdString();
    }
    EXPECT_EQ(namedControl(&tab, "ck_Sum")->toolTip(), "如2,4,12,13,15,17中，红球和值为63....");
    EXPECT_EQ(tab.findChild<QPushButton*>("Btn_SaveFilter")->toolTip(), "将当前的过滤条件保存为一个文件");

    auto* box = static_cast<QCheckBox*>(namedControl(&tab, "ck_Sum"));
    EXPECT_FALSE(namedControl(&tab, "ED_minSum")->isEnabled());
    box->click();
    EXPECT_TRUE(m.on("红球和值"));
    EXPECT_TRUE(namedControl(&tab, "ED_minSum")->isEnabled());
    EXPECT_TRUE(namedControl(&tab, "LB_Sum")->isEnabled());

    // Model changes reach the widgets: a position unchecked from code unchecks its sub-boxes.
    m.setChecked("ck_ball2", true);
    m.setChecked("ck_R2F_YL", true);
    EXPECT_TRUE(static_cast<QCheckBox*>(namedControl(&tab, "ck_R2F_YL"))->isChecked());
    EXPECT_TRUE(namedControl(&tab, "ED_R2F_minYL")->isEnabled());
    static_cast<QCheckBox*>(namedControl(&tab, "ck_ball2"))->click();
    EXPECT_FALSE(m.checked("ck_R2F_YL"));
    EXPECT_FALSE(static_cast<QCheckBox*>(namedControl(&tab, "ck_R2F_YL"))->isChecked());

    // The user's divisor choice runs the change handler.
    auto* div = static_cast<QComboBox*>(namedControl(&tab, "CB_R1F_div"));
    m.setChecked("ck_ball1", true);
    m.setChecked("ck_R1F_div", true);
    emit div->activated(div->findText("3"));
    EXPECT_EQ(static_cast<QComboBox*>(namedControl(&tab, "CB_R1F_divR"))->count(), 3);

    m.choose("CB_Comends", 4);
    EXPECT_EQ(static_cast<QLabel*>(namedControl(&tab, "LB_Comends"))->text(), "≤尾数4个数≤");
}

// Buttons whose features are not built yet stay disabled, also when a filter step would
// enable 撤销过滤操作 and after a click.
TEST(FilterTab, ColumnButtonsAskForTheirWindows)
{
    FilterModel m;
    FakeFilterHost host;
    FilterTab tab(m, host);
    int emitted = 0;
    QObject::connect(&tab, &FilterTab::undoFilterRequested, [&] { ++emitted; });
    QObject::connect(&tab, &FilterTab::autoSelectRequested, [&] { ++emitted; });
    QObject::connect(&tab, &FilterTab::filterCheckRequested, [&] { ++emitted; });
    // 撤销过滤操作 follows the undo history; 智能选号 and 过滤条件验证 are always available.
    EXPECT_FALSE(tab.findChild<QPushButton*>("Btn_UndoFilter")->isEnabled());
    tab.setUndoFilterEnabled(true);
    for (const char* name : {"Btn_UndoFilter", "Btn_autoSelectNo", "Btn_filterChk"}) {
        QPushButton* b = tab.findChild<QPushButton*>(name);
        ASSERT_NE(b, nullptr) << name;
        EXPECT_TRUE(b->isEnabled()) << name;
        b->click();
    }
    EXPECT_EQ(emitted, 3);
    tab.setUndoFilterEnabled(false);
    EXPECT_FALSE(tab.findChild<QPushButton*>("Btn_UndoFilter")->isEnabled());
    EXPECT_TRUE(tab.findChild<QPushButton*>("Btn_SaveFilter")->isEnabled());
    EXPECT_TRUE(tab.findChild<QPushButton*>("Btn_LoadFilter")->isEnabled());
}

TEST(FilterTab, KeyFiltersActOnTypedInputOnly)
{
    FilterModel m;
    FakeFilterHost host;
    FilterTab tab(m, host);
    int enters = 0;
    QObject::connect(&tab, &FilterTab::analysisFrequencyRequested, [&] { ++enters; });
    m.setChecked("ck_Odd", true);
    m.setChecked("ck_link2", true);
    m.setChecked("ck_Sum", true);
    auto* odd = static_cast<QLineEdit*>(namedControl(&tab, "ED_MinOdd"));
    type(odd, Qt::Key_7, "7");
    EXPECT_EQ(odd->text(), "");
    type(odd, Qt::Key_5, "5");
    EXPECT_EQ(odd->text(), "5");
    EXPECT_EQ(m.text("ED_MinOdd"), "5");
    type(odd, Qt::Key_3, "3");   // one character at most
    EXPECT_EQ(odd->text(), "5");
    type(odd, Qt::Key_Return, "\r");
    EXPECT_EQ(enters, 0);

    auto* link2 = static_cast<QLineEdit*>(namedControl(&tab, "ED_minLink2"));
    type(link2, Qt::Key_9, "9");
    EXPECT_EQ(link2->text(), "9");

    auto* sum = static_cast<QLineEdit*>(namedControl(&tab, "ED_minSum"));
    type(sum, Qt::Key_A, "a");
    type(sum, Qt::Key_8, "8");
    type(sum, Qt::Key_Return, "\r");
    EXPECT_EQ(sum->text(), "8");
    EXPECT_EQ(enters, 1);

    // Text committed by an input method passes the same filter and length limit.
    struct Committed {
        const char* edit;
        const char* box;
        const char* text;
        const char* result;
    };
    const Committed committed[] = {
        {"ED_MaxOdd", "ck_Odd", "a7５3", "3"},      // 0-6, one character
        {"ED_MaxSum", "ck_Sum", "1二2３45", "124"},  // digits, three characters
        {"ED_R1F_Comster", "ck_ball1", "1 二", "1 二"},   // no key filter
    };
    m.setChecked("ck_ball1", true);
    m.setChecked("ck_R1F_Comster", true);
    for (const Committed& c : committed) {
        m.setChecked(c.box, true);
        auto* edit = static_cast<QLineEdit*>(namedControl(&tab, c.edit));
        EXPECT_EQ(edit->testAttribute(Qt::WA_InputMethodEnabled), QString(c.edit) == "ED_R1F_Comster") << c.edit;
        QInputMethodEvent im;
        im.setCommitString(QString::fromUtf8(c.text));
        QApplication::sendEvent(edit, &im);
        EXPECT_EQ(edit->text(), QString::fromUtf8(c.result)) << c.edit;
        EXPECT_EQ(m.text(c.edit), QString::fromUtf8(c.result)) << c.edit;
    }

    // A loaded value stands as loaded, whatever the filters of typed input say.
    m.setText("ED_MaxOdd", "99");
    EXPECT_EQ(static_cast<QLineEdit*>(namedControl(&tab, "ED_MaxOdd"))->text(), "99");
}

} // namespace

TEST(FilterTab, MenuPM_ck1TicksThePageItWasOpenedOn)
{
    FilterModel m;
    FakeFilterHost host;
    FilterTab tab(m, host);
    auto* PM_ck1 = tab.findChild<QMenu*>("PM_ck1");
    ASSERT_NE(PM_ck1, nullptr);
    EXPECT_EQ(PM_ck1->objectName(), "PM_ck1");
    QAction* all = PM_ck1->findChild<QAction*>("PM_CK_SelectAll");
    QAction* none = PM_ck1->findChild<QAction*>("PM_CK_SelectNone");
    ASSERT_NE(all, nullptr);
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(all->text(), "全选");
    EXPECT_EQ(none->text(), "全取消");
    namedControl(&tab, "ck_ball2");   // builds 红球1-3
    // A right click on the page 红球1-3 (its panel PN_8) opens the menu for that page.
    tab.show();
    withContextMenu(namedControl(&tab, "PN_8"), [&](QMenu* menu) {
        EXPECT_EQ(menu, PM_ck1);
        all->trigger();
    });
    EXPECT_TRUE(m.checked("ck_ball2"));
    EXPECT_FALSE(m.checked("ck_Sum"));   // 基本过滤 untouched
    none->trigger();
    EXPECT_FALSE(m.checked("ck_ball2"));
    PM_ck1->hide();
}

TEST(FilterTab, PagesOutOfSightAreBuiltWhenShown)
{
    FilterModel m;
    m.setChecked("ck_Sum", true);
    FakeFilterHost host;
    FilterTab tab(m, host);
    tab.resize(900, 600);
    tab.show();
    auto* pages = tab.findChild<QTabWidget*>("PageCtrl_Filter");
    ASSERT_NE(pages, nullptr);
    // Only 基本过滤 is built at first, its panel in its scroll area; the pages out of sight have
    // neither yet. The scheme notes set meanwhile reach the later page.
    EXPECT_NE(tab.findChild<QWidget*>("ck_Sum"), nullptr);
    EXPECT_EQ(tab.findChild<QWidget*>("LB_Filter_NoHLT"), nullptr);
    ASSERT_NE(pages->widget(0)->findChild<QScrollArea*>(), nullptr);
    EXPECT_EQ(pages->widget(0)->findChild<QScrollArea*>()->widget()->objectName(), "PN_1");
    for (int i = 1; i < pages->count(); ++i)
        EXPECT_EQ(pages->widget(i)->findChild<QScrollArea*>(), nullptr) << i;
    EXPECT_EQ(tab.findChild<QWidget*>("PN_Add"), nullptr);
    tab.setSchemeNotes(false, false);
    pages->setCurrentIndex(int(FilterPage::Enhanced));
    auto* note = tab.findChild<QWidget*>("LB_Filter_NoHLT");
    ASSERT_NE(note, nullptr);
    EXPECT_TRUE(note->isHidden());
    // The page shown has its panel in a scroll area of its own, on the screen with its controls.
    auto* scroll = pages->widget(int(FilterPage::Enhanced))->findChild<QScrollArea*>();
    ASSERT_NE(scroll, nullptr);
    ASSERT_NE(scroll->widget(), nullptr);
    EXPECT_EQ(scroll->widget()->objectName(), "PN_Add");
    EXPECT_TRUE(scroll->isVisible());
    EXPECT_TRUE(note->parentWidget() && scroll->widget()->isAncestorOf(note));
    // A control of a page never shown is built when its page is shown, showing the model's state.
    m.setChecked("ck_Sum", false);
    m.setChecked("ck_ball4", true);
    EXPECT_EQ(tab.findChild<QWidget*>("ck_ball4"), nullptr);
    for (const ControlDef& c : FilterCatalogue::controls())
        EXPECT_NE(namedControl(&tab, c.name), nullptr) << c.name.toStdString();
    EXPECT_FALSE(static_cast<QCheckBox*>(namedControl(&tab, "ck_Sum"))->isChecked());
    EXPECT_TRUE(static_cast<QCheckBox*>(namedControl(&tab, "ck_ball4"))->isChecked());
    EXPECT_EQ(pages->currentIndex(), int(FilterPage::Enhanced));
}

// The controls the tab treats by name: the gap buttons ask for the picker of their gap, the
// 出号和值 button for its editor; the number-group edits carry the number-list menu, the count
// edits and the ends edit their own menus; the matrix row and column boxes are narrow.
TEST(FilterTab, ControlsTreatedByNameKeepTheirWiring)
{
    FilterModel m;
    for (const char* box : {"ck_filter_dis1", "ck_filter_dis3", "ck_filter_dis5", "ck_Filter_betterComArea",
                             "ck_Filter_betterComArea1"})
        m.setChecked(box, true);   // the buttons are enabled by their boxes
    FakeFilterHost host;
    FilterTab tab(m, host);
    std::vector<int> gaps;
    int editors = 0;
    QObject::connect(&tab, &FilterTab::gapPickerRequested, [&](int g) { gaps.push_back(g); });
    QObject::connect(&tab, &FilterTab::betterSumEditorRequested, [&] { ++editors; });
    for (const char* b : {"SB_filter_dis3", "SB_filter_dis1", "SB_filter_dis5", "SB_Filter_betterComArea"}) {
        auto* button = qobject_cast<QAbstractButton*>(namedControl(&tab, b));
        ASSERT_NE(button, nullptr) << b;
        button->click();
    }
    EXPECT_EQ(gaps, (std::vector<int>{3, 1, 5}));
    EXPECT_EQ(editors, 1);

    struct Menu {
        const char* edit;
        bool ownMenu;
    };
    const Menu menus[] = {{"ED_R1F_Comster", true},  {"ed_R6F_Comster", true},   {"ED_Cfilter4", true},
                          {"ed_list2", true},        {"ED_Filter_betterComArea1", true},
                          {"ED_Filter_ComNos1", true}, {"ED_Filter_ComNos3", true}, {"ED_filter_Comends", true},
                          {"ED_minSum", false},      {"ed_filter_ExpressionList", false}, {"ed_filter_dis1", false}};
    for (const Menu& c : menus) {
        QWidget* edit = namedControl(&tab, c.edit);
        ASSERT_NE(edit, nullptr) << c.edit;
        EXPECT_EQ(edit->contextMenuPolicy() == Qt::CustomContextMenu, c.ownMenu) << c.edit;
    }
    for (const char* narrow : {"CB_Filter_HLT1_H", "CB_Filter_HLT2_L", "CB_Filter_HLT3_H"})
        EXPECT_EQ(static_cast<QComboBox*>(namedControl(&tab, narrow))->minimumContentsLength(), 2) << narrow;
    for (const char* wide : {"CB_Filter_HLT1_Name", "CB_Filter_HLT_emptyH", "CB_Filter_ComArea2_Area"})
        EXPECT_EQ(static_cast<QComboBox*>(namedControl(&tab, wide))->minimumContentsLength(), 6) << wide;
}
