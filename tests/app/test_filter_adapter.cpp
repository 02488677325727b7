// The filter conditions and schemes in the real main window: the three scheme managers open from
// 增强功能 and from the 增强过滤 links window-modal over the main window and fully usable (a name
// typed and saved).
#include "main_window_fixture.h"
#include "app/FilterAdapter.h"
#include "app/MainFrm.h"
#include "filter/ComAreaFrm.h"
#include "filter/HLTFrm.h"
#include "filter/NumberListMenu.h"
#include "filter/FilterTab.h"
#include "filter/RollBackFrm.h"
#include "filter/SchemeStore.h"
#include "platform/Dialogs.h"
#include "platform/TextFile.h"
#include "tests/support/changing_files.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// A manager: the name box a user types in, what else a new scheme needs, and what was saved.
struct ManagerCase {
    const char* item;                                   // 增强功能 item
    QLineEdit* (*nameEdit)(QWidget* manager);
    void (*fill)(QWidget* manager);                     // the rest of a new scheme, after its name
    QStringList (*savedNames)(SchemeStore& store);
};

QLineEdit* comboEdit(QWidget* m, const char* combo)
{
    auto* c = m->findChild<QComboBox*>(QString::fromLatin1(combo));
    return c ? c->lineEdit() : nullptr;
}

const ManagerCase kManagers[] = {
    {"自定义区间管理", [](QWidget* m) { return comboEdit(m, "CB_AreaScheme"); },
     [](QWidget* m) {
         // every shown zone gets a name and numbers
         auto* z = qobject_cast<TComAreaFrm*>(m);
         for (int r = 0; r < 10; ++r) {
             auto* name = namedControl<QLineEdit>(z, QStringLiteral("ZoneNameEdit%1").arg(r + 1));
             auto* numbers = namedControl<QLineEdit>(z, QStringLiteral("ZoneNosEdit%1").arg(r + 1));
             if (name->isVisibleTo(z)) {
                 name->clear();
                 QTest::keyClicks(name, QStringLiteral("z%1").arg(r + 1));
                 numbers->clear();
                 QTest::keyClicks(numbers, QStringLiteral("%1 %2").arg(2 * r + 1).arg(2 * r + 2));
             }
         }
     },
     [](SchemeStore& s) {
         QStringList names;
         for (size_t i = 1; i < s.ComAreaFilters.size(); ++i)
             names << s.ComAreaFilters[i].Name;
         return names;
     }},
    {"行列图(矩阵)管理", [](QWidget* m) { return comboEdit(m, "CB_HLTScheme"); },
     [](QWidget* m) {
         // a new name starts an empty 6 x 6 grid: each cell takes the first number left
         auto* x = qobject_cast<THLTFrm*>(m);
         for (int r = 1; r <= 6; ++r)
             for (int c = 1; c <= 6 && !x->pickerNumbers().isEmpty(); ++c) {
                 x->ESG_1Click(r, c);
                 x->CB_NosChange(1);
             }
     },
     [](SchemeStore& s) {
         QStringList names;
         for (size_t i = 1; i < s.HLTFilters.size(); ++i)
             names << s.HLTFilters[i].Name;
         return names;
     }},
    {"自定义表达式管理", [](QWidget* m) { return m->findChild<QLineEdit*>(QStringLiteral("Ed_Name")); },
     [](QWidget* m) { QTest::keyClicks(m->findChild<QLineEdit*>(QStringLiteral("Ed_Expression")), QStringLiteral("1+2")); },
     [](SchemeStore& s) { return s.ExpressionNames; }},
};

}   // namespace

TEST(FilterAdapter, EveryManagerOpensFromItsMenuItemUsableAndSavesATypedName)
{
    OpenMainWindow s;
    TMainFrm& w = *s.w;
    int n = 0;
    for (const ManagerCase& c : kManagers) {
        QAction* item = menuItem(w, QStringLiteral("增强功能(&M)"), QString::fromUtf8(c.item));
        ASSERT_NE(item, nullptr) << c.item;
        item->trigger();
        QWidget* m = w.filter().manager();
        expectUsableOverMainWindow(m, c.item);
        EXPECT_TRUE(w.isEnabled());
        if (!m)
            continue;
        const QString name = QStringLiteral("scheme%1").arg(++n);
        QLineEdit* edit = c.nameEdit(m);
        ASSERT_NE(edit, nullptr) << c.item;
        edit->clear();
        QTest::keyClicks(edit, name);
        c.fill(m);
        QTest::mouseClick(m->findChild<QPushButton*>(QStringLiteral("Btn_Save")), Qt::LeftButton);
        m->close();
        EXPECT_TRUE(c.savedNames(w.schemes()).contains(name)) << c.item;
    }
    EXPECT_TRUE(w.close());
}

TEST(FilterAdapter, EnhancedFilterLinksOpenUsableManagers)
{
    OpenMainWindow s;
    TMainFrm& w = *s.w;
    for (const char* link : {"LB_Filter_ComArea", "LB_Filter_HLT"}) {
        FilterTab* tab = w.filter().tab();
        namedControl(tab, QStringLiteral("ck_Filter_HLT1"));   // the page of the links is built
        auto* label = tab->findChild<QLabel*>(QString::fromLatin1(link));
        ASSERT_NE(label, nullptr) << link;
        emit label->linkActivated(QString());
        expectUsableOverMainWindow(w.filter().manager(), link);
        w.filter().manager()->close();
    }
    EXPECT_TRUE(w.close());
}

// The main window's conditions count its bet list: over 300000 bets, ticking 最多重号 shows the
// click handler's warning in a box; at 300000 it shows none.
TEST(FilterAdapter, TheFilterTabWarnsInABoxOverALongBetList)
{
    for (const size_t n : {size_t(300000), size_t(300001)}) {
        OpenMainWindow s;
        TMainFrm& w = *s.w;
        w.castItems().assign(std::vector<Bet>(n, Bet::make({1, 2, 3, 4, 5, 6}, 1)));
        s.dlg->shown.clear();
        auto* box = qobject_cast<QCheckBox*>(namedControl(w.filter().tab(), QStringLiteral("ck_maxLike")));
        ASSERT_NE(box, nullptr);
        box->click();
        EXPECT_TRUE(box->isChecked());
        if (n == 300000) {
            EXPECT_TRUE(s.dlg->shown.empty());
        } else {
            ASSERT_EQ(s.dlg->shown.size(), 1u);
            EXPECT_EQ(s.dlg->shown[0].text, QStringLiteral("最多重号过滤比较慢，建议先使用其它条件过滤，等投注列表减少后再单独使用！"));
            EXPECT_EQ(s.dlg->shown[0].caption, QStringLiteral("提示"));
            EXPECT_EQ(s.dlg->shown[0].icon, MsgIcon::Information);
        }
        EXPECT_TRUE(w.close());
    }
}

// The filter tab's notes "(请先设置)" follow the user's schemes as the loaders read them.
TEST(FilterAdapter, TheFilterTabsNotesFollowTheSchemes)
{
    OpenMainWindow s;
    TMainFrm& w = *s.w;
    FilterTab* tab = w.filter().tab();
    namedControl(tab, QStringLiteral("ck_Filter_HLT1"));   // the page of the notes is built
    auto* noHLT = tab->findChild<QLabel*>(QStringLiteral("LB_Filter_NoHLT"));
    auto* noZone = tab->findChild<QLabel*>(QStringLiteral("LB_Filter_NoComArea"));
    ASSERT_NE(noHLT, nullptr);
    ASSERT_NE(noZone, nullptr);
    ASSERT_EQ(w.schemes().HLTFilters.size(), 1u);   // a fresh program folder: no matrix scheme
    EXPECT_FALSE(noHLT->isHidden());
    w.schemes().HLTFilters.push_back(BuiltInMatrixScheme());
    w.schemes().SaveMatrixFile();
    w.schemes().LoadHLTSchemes();
    EXPECT_TRUE(noHLT->isHidden());
    EXPECT_EQ(noZone->isHidden(), w.schemes().ComAreaFilters.size() > 1);
    EXPECT_TRUE(w.close());
}

// A right click in the pads' red memo shows the number-list menu PM_1, and its items work on the
// memo: 复制 copies the memo's selection, 粘贴左斜边号 puts the list in place of its text.
TEST(FilterAdapter, TheRedMemosPopupIsTheNumberListMenu)
{
    OpenMainWindow s;
    TMainFrm& w = *s.w;
    auto* memo = namedControl<QPlainTextEdit>(&w.pads(), "Memo_SelectRed");
    ASSERT_NE(memo, nullptr);
    memo->setPlainText(QStringLiteral("01 02"));
    memo->selectAll();
    QApplication::clipboard()->clear();
    QString shown;
    withContextMenu(memo->viewport(), [&](QMenu* menu) {
        if (!menu)
            return;
        shown = menu->objectName();
        for (const char* item : {"Menu_C", "N68"})
            if (auto* a = menu->findChild<QAction*>(QString::fromLatin1(item)))
                a->trigger();
    });
    EXPECT_EQ(shown, QStringLiteral("PM_1"));
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("01 02"));
    const QString slant = LeftSlantList(w.drawTables());
    ASSERT_FALSE(slant.isEmpty());
    EXPECT_EQ(memo->toPlainText(), slant);
    EXPECT_TRUE(w.close());
}

namespace {

// The editor of the 出号和值 list of 号码组合增强, opened by its "..." as a player opens it.
QWidget* openSumEditor(TMainFrm& w)
{
    click(namedControl(w.filter().tab(), QStringLiteral("SB_Filter_betterComArea")));
    for (QWidget* e : w.findChildren<QWidget*>(QStringLiteral("betterComAreaSumEditFrm")))
        if (e->isVisible())
            return e;
    return nullptr;
}

// Text put into an edit as a paste does: the clipboard's text, then the paste of the edit's own
// context menu (粘贴 of the number-list menu, or Qt's menu of a plain edit) or of Ctrl+V.
enum class Paste { NumberListMenu, EditMenu, CtrlV };

void paste(QLineEdit* edit, const QString& text, Paste how)
{
    ASSERT_NE(edit, nullptr);
    reveal(edit);
    QApplication::clipboard()->setText(text);
    QTest::mouseClick(edit, Qt::LeftButton);
    edit->end(false);
    if (how == Paste::CtrlV) {
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        return;
    }
    bool pasted = false;
    withContextMenu(edit, [&](QMenu* menu) {
        ASSERT_NE(menu, nullptr);
        // Qt's menu names its 粘贴 (Paste) with the paste key after a tab, in any language.
        const QString pasteKey = QLatin1Char('\t') + QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
        QAction* item = nullptr;
        for (QAction* a : menu->actions())
            if (how == Paste::NumberListMenu ? a->objectName() == QStringLiteral("Menu_P") : a->text().endsWith(pasteKey))
                item = a;
        ASSERT_NE(item, nullptr) << menu->objectName().toStdString();
        item->trigger();
        pasted = true;
    });
    EXPECT_TRUE(pasted) << edit->objectName().toStdString();
}

// A section of a condition file's lines, without its header.
QStringList sectionOf(const QStringList& lines, const QString& section)
{
    QStringList out;
    const qsizetype start = lines.indexOf("[" + section + "]");
    for (qsizetype i = start + 1; start >= 0 && i < lines.size() && !lines[i].startsWith('['); ++i)
        out << lines[i];
    return out;
}

}   // namespace

// The 出号和值 editor lists only sums a bet of the group can have (0 … 18 for 01 05 12): a bound
// outside them, however large, is refused with a message and the editor stays open for another;
// bounds inside them list at once, in either order.
TEST(FilterAdapter, TheSumEditorRefusesABoundNoBetCanHave)
{
    OpenMainWindow s;
    TMainFrm& w = *s.w;
    FilterTab* tab = w.filter().tab();
    clickBox(namedControl<QCheckBox>(tab, QStringLiteral("ck_Filter_betterComArea")));
    clickBox(namedControl<QCheckBox>(tab, QStringLiteral("ck_Filter_betterComArea1")));   // 过滤和值
    type(namedControl(tab, QStringLiteral("ED_Filter_betterComArea1")), QStringLiteral("01 05 12"));
    auto* list = namedControl<QLineEdit>(tab, QStringLiteral("ED_Filter_betterComArea2"));
    struct Case {
        const char* lo;
        const char* hi;
        const char* listed;   // null: refused
    };
    const Case cases[] = {
        {"0", "19", nullptr},
        {"-1", "18", nullptr},
        {"16", "2147483647", nullptr},
        {"2147483647", "0", nullptr},
        {"18", "16", "16 17 18"},
        {"0", "3", "0 1 2 3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.lo) + " → " + c.hi);
        const QString before = list->text();
        QWidget* editor = openSumEditor(w);
        ASSERT_NE(editor, nullptr);
        type(editor->findChild<QComboBox*>(QStringLiteral("CB_1"))->lineEdit(), QString::fromLatin1(c.lo));
        type(editor->findChild<QComboBox*>(QStringLiteral("CB_2"))->lineEdit(), QString::fromLatin1(c.hi));
        s.dlg->shown.clear();
        click(editor->findChild<QToolButton*>(QStringLiteral("SB_1")));
        if (!c.listed) {
            ASSERT_EQ(s.dlg->shown.size(), 1u);
            EXPECT_EQ(s.dlg->shown[0].text, QStringLiteral("出号和值只能介于0和18之间，请重新输入！"));
            EXPECT_EQ(s.dlg->shown[0].caption, QStringLiteral("Corvane"));
            EXPECT_EQ(s.dlg->shown[0].icon, MsgIcon::Warning);
            EXPECT_TRUE(editor->isVisible());
            EXPECT_EQ(list->text(), before);
            editor->close();
        } else {
            EXPECT_TRUE(s.dlg->shown.empty());
            EXPECT_FALSE(editor->isVisible());
            EXPECT_EQ(list->text(), QString::fromLatin1(c.listed));
        }
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_TRUE(w.close());
}

// The filter tab's edits hold one line: a pasted line break becomes a blank as it enters, so the
// undo stage and the condition file hold each value on one line and give it back whole, and a
// pasted "[红球和值]" starts no section of its own. A paste stops at the edit's length limit as
// typing does.
TEST(FilterAdapter, TheFilterTabsEditsHoldOneLine)
{
    OpenMainWindow s;
    TMainFrm& w = *s.w;
    FilterTab* tab = w.filter().tab();
    struct Case {
        const char* box;
        const char* edit;
        Paste how;
        const char* pasted;
        const char* held;
    };
    const Case cases[] = {
        {"ck_Cfilter2", "ED_Cfilter2", Paste::NumberListMenu, "01 05 12\n17 23", "01 05 12 17 23"},
        {"ck_Cfilter3", "ED_Cfilter3", Paste::NumberListMenu, "\r\n[红球和值]\r\n启用=Yes", " [红球和值] 启用=Yes"},
        {"ck_Sum", "ED_minSum", Paste::EditMenu, "12345x", "123"},
        {"ck_Sum", "ED_MaxSum", Paste::EditMenu, "1\r2", "1 2"},
        {"ck_filter_dis1", "ed_filter_dis1", Paste::CtrlV, "1-2\n3", "1-2 3"},
        {"ck_Filter_Rmode", "ED_Filter_Rmode", Paste::CtrlV, "24\n[余数比]\n方法=2", "24 [余数比] 方法=2"},
    };
    for (const Case& c : cases) {
        auto* box = namedControl<QCheckBox>(tab, QString::fromLatin1(c.box));
        if (!box->isChecked())
            clickBox(box);
        auto* edit = namedControl<QLineEdit>(tab, QString::fromLatin1(c.edit));
        paste(edit, QString::fromUtf8(c.pasted), c.how);
        EXPECT_EQ(edit->text(), QString::fromUtf8(c.held)) << c.edit;
        EXPECT_EQ(w.filterModel().text(QString::fromLatin1(c.edit)), QString::fromUtf8(c.held)) << c.edit;
    }

    // The undo stage of a cast holds every value on its line.
    castRedsOneToEightBlueOne(w);
    ASSERT_EQ(w.castHistories().stageCount(), 1u);
    const QStringList stage = w.castHistories().ConditionHistory[0].split(QStringLiteral("\r\n"));
    EXPECT_EQ(stage.count(QStringLiteral("[红球和值]")), 1);
    EXPECT_EQ(stage.count(QStringLiteral("[余数比]")), 1);
    EXPECT_EQ(sectionOf(stage, QStringLiteral("号码组合一")).value(1), QStringLiteral("号码=01 05 12 17 23"));
    EXPECT_EQ(sectionOf(stage, QStringLiteral("红球和值")), QStringList({"启用=Yes", "最小=123", "最大=1 2"}));

    // So does the condition file, which gives the values back whole.
    const QString file = s.folder.path() + QStringLiteral("conditions.txt");
    s.dlg->fileAnswers.push_back({true, file, 1});
    click(namedControl(tab, QStringLiteral("Btn_SaveFilter")));
    const QStringList lines = readTextLines(file);
    EXPECT_EQ(lines.count(QStringLiteral("[红球和值]")), 1);
    EXPECT_EQ(sectionOf(lines, QStringLiteral("号码组合二")).value(1), QStringLiteral("号码= [红球和值] 启用=Yes"));
    EXPECT_EQ(lines.count(QStringLiteral("[余数比]")), 1);
    EXPECT_EQ(sectionOf(lines, QStringLiteral("余数比")).value(3), QStringLiteral("余数比=24 [余数比] 方法=2"));
    for (const Case& c : cases)
        type(namedControl(tab, QString::fromLatin1(c.edit)), QStringLiteral("9"));
    s.dlg->fileAnswers.push_back({true, file, 1});
    click(namedControl(tab, QStringLiteral("Btn_LoadFilter")));
    EXPECT_EQ(w.statusText(), QStringLiteral("载入条件完成!"));
    for (const Case& c : cases) {
        QString held = QString::fromUtf8(c.held);
        if (held.startsWith(' '))
            held.remove(0, 1);   // a value is read trimmed, as the profile reader reads it
        EXPECT_EQ(namedControl<QLineEdit>(tab, QString::fromLatin1(c.edit))->text(), held) << c.edit;
    }
    EXPECT_TRUE(w.close());
}

// A condition file that exists but cannot be read (a pipe, a file that changes while read) is
// refused with the reason, and the tab stays as it was; only a file that does not exist loads as
// every condition off.
TEST(FilterAdapter, AConditionFileThatCannotBeReadLeavesTheTabAsItWas)
{
    OpenMainWindow s;
    TMainFrm& w = *s.w;
    FilterTab* tab = w.filter().tab();
    clickBox(namedControl<QCheckBox>(tab, QStringLiteral("ck_Sum")));
    type(namedControl(tab, QStringLiteral("ED_minSum")), QStringLiteral("80"));
    const QString pipePath = s.folder.path() + QStringLiteral("pipe.txt");
    Pipe pipe(pipePath, std::nullopt);
    ASSERT_TRUE(pipe.ok());
    struct Case {
        QString path;
        QString reason;
    };
    const Case cases[] = {
        {pipePath, QStringLiteral("是管道，不是普通文件")},
        {QStringLiteral("/proc/self/status"), QStringLiteral("文件在读取过程中被改动")},
    };
    for (const Case& c : cases) {
        s.dlg->shown.clear();
        s.dlg->fileAnswers.push_back({true, c.path, 1});
        click(namedControl(tab, QStringLiteral("Btn_LoadFilter")));
        ASSERT_EQ(s.dlg->shown.size(), 1u) << c.path.toStdString();
        EXPECT_EQ(s.dlg->shown[0].text, QStringLiteral("无法读取文件：") + c.path + QStringLiteral("（") + c.reason + QStringLiteral("）"));
        EXPECT_EQ(s.dlg->shown[0].caption, QStringLiteral("Corvane"));
        EXPECT_EQ(w.statusText(), QString());   // neither done nor still loading
        EXPECT_TRUE(namedControl<QCheckBox>(tab, QStringLiteral("ck_Sum"))->isChecked()) << c.path.toStdString();
        EXPECT_EQ(namedControl<QLineEdit>(tab, QStringLiteral("ED_minSum"))->text(), QStringLiteral("80"));
    }
    EXPECT_FALSE(pipe.opened());

    s.dlg->shown.clear();
    s.dlg->fileAnswers.push_back({true, s.folder.path() + QStringLiteral("missing.txt"), 1});
    click(namedControl(tab, QStringLiteral("Btn_LoadFilter")));
    EXPECT_TRUE(s.dlg->shown.empty());
    EXPECT_EQ(w.statusText(), QStringLiteral("载入条件完成!"));
    EXPECT_FALSE(namedControl<QCheckBox>(tab, QStringLiteral("ck_Sum"))->isChecked());
    EXPECT_EQ(namedControl<QLineEdit>(tab, QStringLiteral("ED_minSum"))->text(), QStringLiteral("80"));
    EXPECT_TRUE(w.close());
}

// Long values come back whole from a condition file and from an undo stage: a 区间模式 list of
// 2,057 characters keeps its last patterns, and the last 余数比 of a long list stays "240".
TEST(FilterAdapter, LongValuesReadBackWhole)
{
    OpenMainWindow s;
    TMainFrm& w = *s.w;
    FilterTab* tab = w.filter().tab();
    QStringList patterns;
    for (int i = 0; i < 294; ++i)
        patterns << (i % 2 ? QStringLiteral("112223") : QStringLiteral("111233"));
    const QString zones = patterns.join(QLatin1Char(','));
    QString ratios;
    while (ratios.size() < 2100)
        ratios += QStringLiteral("222,");
    ratios += QStringLiteral("240");
    struct Case {
        const char* box;
        const char* edit;
        QString value;
    };
    const Case cases[] = {{"ck_filter_Amode", "ED_filter_Amode", zones}, {"ck_Filter_Rmode", "ED_Filter_Rmode", ratios}};
    for (const Case& c : cases) {
        clickBox(namedControl<QCheckBox>(tab, QString::fromLatin1(c.box)));
        paste(namedControl<QLineEdit>(tab, QString::fromLatin1(c.edit)), c.value, Paste::CtrlV);
        ASSERT_EQ(namedControl<QLineEdit>(tab, QString::fromLatin1(c.edit))->text(), c.value);
    }
    ASSERT_EQ(zones.size(), 2057);

    // The condition file.
    const QString file = s.folder.path() + QStringLiteral("long.txt");
    s.dlg->fileAnswers.push_back({true, file, 1});
    click(namedControl(tab, QStringLiteral("Btn_SaveFilter")));
    for (const Case& c : cases)
        type(namedControl(tab, QString::fromLatin1(c.edit)), QStringLiteral("1"));
    s.dlg->fileAnswers.push_back({true, file, 1});
    click(namedControl(tab, QStringLiteral("Btn_LoadFilter")));
    for (const Case& c : cases)
        EXPECT_EQ(namedControl<QLineEdit>(tab, QString::fromLatin1(c.edit))->text(), c.value) << c.edit;

    // The undo stage of the cast, restored by 撤销过滤操作 after a filter step.
    castRedsOneToEightBlueOne(w);
    for (const Case& c : cases) {
        type(namedControl(tab, QString::fromLatin1(c.edit)), QStringLiteral("1"));
        clickBox(namedControl<QCheckBox>(tab, QString::fromLatin1(c.box)));
    }
    clickBox(namedControl<QCheckBox>(tab, QStringLiteral("ck_Sum")));
    type(namedControl(tab, QStringLiteral("ED_minSum")), QStringLiteral("21"));
    type(namedControl(tab, QStringLiteral("ED_MaxSum")), QStringLiteral("25"));
    click(namedControl(tab, QStringLiteral("Btn_Filter")));
    ASSERT_EQ(w.castHistories().stageCount(), 2u);
    click(namedControl(tab, QStringLiteral("Btn_UndoFilter")));
    auto* rollBack = w.findChild<TunFilterFrm*>();
    ASSERT_NE(rollBack, nullptr);
    namedControl<QListWidget>(rollBack, QStringLiteral("ListB_Unfilter"))->setCurrentRow(0);
    click(namedControl(rollBack, QStringLiteral("BitBtn1")));
    for (const Case& c : cases) {
        EXPECT_TRUE(namedControl<QCheckBox>(tab, QString::fromLatin1(c.box))->isChecked()) << c.box;
        EXPECT_EQ(namedControl<QLineEdit>(tab, QString::fromLatin1(c.edit))->text(), c.value) << c.edit;
    }
    EXPECT_TRUE(w.close());
}

// 全选 / 全取消 open over the sub-boxes of a per-position panel that is off (disabled, as Qt's
// buttons keep their mouse events to themselves while disabled) as over the rest of the page.
TEST(FilterAdapter, TheTickMenuOpensOverTheDisabledSubBoxes)
{
    OpenMainWindow s;
    TMainFrm& w = *s.w;
    FilterTab* tab = w.filter().tab();
    for (const char* sub : {"ck_R1F_prime", "ck_R5F_YL"}) {
        auto* box = namedControl<QCheckBox>(tab, QString::fromLatin1(sub));
        ASSERT_NE(box, nullptr) << sub;
        reveal(box);
        ASSERT_FALSE(box->isEnabled()) << sub;
        QString opened;
        withContextMenu(box, [&](QMenu* menu) {
            if (!menu)
                return;
            opened = menu->objectName();
            menu->findChild<QAction*>(QStringLiteral("PM_CK_SelectAll"))->trigger();
        });
        EXPECT_EQ(opened, QStringLiteral("PM_ck1")) << sub;
        EXPECT_TRUE(box->isChecked()) << sub;
        EXPECT_TRUE(box->isEnabled()) << sub;
    }
    EXPECT_TRUE(w.filterModel().on(QStringLiteral("红球一")));
    EXPECT_TRUE(w.filterModel().on(QStringLiteral("红球五")));
    EXPECT_FALSE(w.filterModel().on(QStringLiteral("红球和值")));   // another page's conditions stay
    // A radio button of a panel that is off opens it too; 全取消 unticks the page.
    withContextMenu(namedControl(tab, QStringLiteral("ck_ball1")), [&](QMenu* menu) {
        if (menu)
            menu->findChild<QAction*>(QStringLiteral("PM_CK_SelectNone"))->trigger();
    });
    auto* radio = namedControl<QGroupBox>(tab, QStringLiteral("RadioG_R2F_OE"))->findChild<QRadioButton*>();
    ASSERT_NE(radio, nullptr);
    ASSERT_FALSE(radio->isEnabled());
    QString opened;
    withContextMenu(radio, [&](QMenu* menu) { opened = menu ? menu->objectName() : QString(); });
    EXPECT_EQ(opened, QStringLiteral("PM_ck1"));
    EXPECT_TRUE(w.close());
}
