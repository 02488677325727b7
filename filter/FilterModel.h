#pragma once
// The state of the bet-filter tab, apart from its widgets.
//
// Every condition of the tab (86 conditions and the tolerance 允许错误) is named by its
// section name in the condition file ("红球和值", "余数一", "红球四", …). Every control of
// the tab is named by its component name ("ck_Sum", "ED_minSum", "CB_Cdiv1", "RadioG_R1F_prime",
// "LB_CDiv1", …); the names are unique over the tab, so a control is found by its name alone.
//
// The catalogue (FilterCatalogue::sections() / controls()), built from the table of conditions
// (FilterCatalogue.h), describes every section and every control once: page, captions, hints,
// item lists, initial values, length limits, key filters and which check box enables which
// control. The writer and reader of the condition file, the enabling rules, the snapshot for the
// filter run and the widgets all iterate it.
//
// Reading the state (what ReadFilterSettings and the condition tests use):
//   bool    on(section)        the condition's own check box is checked ("红球和值", "红球一", "允许错误")
//   bool    checked(box)       any check box by name: condition boxes and sub-boxes
//                              ("ck_Sum", "ck_R1F_prime", "ck_ComMutex2", "ck_filter_Expression_OE")
//   QString text(control)      an edit's text as it stands (never trimmed); a combo's shown text
//                              (the selected item, "" without selection; the typed text of the
//                              typeable combo CB_SelfYL); a label's or check box's caption
//   int     index(control)     a combo's item index (-1 = no selection) or a radio group's item
//   QStringList items(control) a combo's or radio group's items
//   bool    enabled(control)   the control's own enabled flag (a control inside a disabled panel
//                              PN_R1F … PN_R6F is shown disabled whatever its flag says)
//
// Radio choices: the position radio groups RadioG_R1F_prime … (0 质数, 1 合数) and RadioG_R1F_OE …
// (0 奇数, 1 偶数); RG_Filter_Expression_OE (0 奇, 1 偶), RG_Filter_Expression_Prime (0 质, 1 合);
// the button pairs 排除/保留 of 余数比, 余数模式, 区间模式 are the radio controls PN_Filter_Rmode,
// PN_Filter_Rmode2, PN_FIlter_Amode: index 0 = 排除 (RB_FIlter_Rmode1 …), 1 = 保留
// (RB_FIlter_Rmode2, RB_FIlter_Rmode22, RB_FIlter_Amode2).
//
// Changing the state follows the toolkit's event rules: ticking a check box, by the user or
// from code, runs its click handler when the state changes (which sets the enabled state, and
// for a parent box unchecks its sub-boxes); selecting a combo item from code runs nothing, and
// change(control) runs a combo's change handler where code must run it (as the user's choice does).
#include "platform/Notice.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

// Pages of the filter tab, in tab order.
enum class FilterPage { Basic = 0, Advanced, Red13, Red46, Custom1, Custom2, Custom3, Enhanced };

// Key filters of the edits.
enum class KeyFilter {
    None,        // no filter
    Digits,      // CB_glStarTermKeyPress: 0-9, Backspace, Tab, Enter (Enter also runs the analysis tab's frequency column)
    ZeroToSix,   // ED_MinOddKeyPress, Tag 0: Backspace and 0-6
    ZeroToNine,  // ED_MinOddKeyPress, Tag 1: Backspace and 0-9
};

// The key a key filter lets through: the character itself, or the null character when it is
// discarded. Backspace is '\b', Tab '\t', Enter '\r'.
QChar filterKey(KeyFilter filter, QChar key);

enum class ControlKind {
    CheckBox,   // a condition's own box or a sub-box
    Edit,
    Combo,      // drop-down list (typeable only where `typeable` is set)
    Radio,      // radio group (or a pair of radio buttons on a panel)
    Label,
    Button,     // speed buttons "..." of some conditions
    Panel,      // a container enabled as a whole (PN_R1F … PN_R6F)
};

struct ControlDef {
    ControlKind kind = ControlKind::Label;
    QString name;            // component name, unique over the tab
    QString section;         // the condition it belongs to ("" for none)
    QString caption;         // caption of a box, label, button or radio group
    QString hint;            // hover hint (lines separated by '\n')
    QStringList items;       // combo or radio items
    QStringList itemNames;   // radio items: each button's name, where the design names them
    int initialIndex = -1;   // combo or radio item selected at start
    QString initialText;     // edit text at start (the typeable combo: its text)
    int maxLength = 0;       // edits: the longest typed text, 0 = no limit
    KeyFilter keys = KeyFilter::None;
    QString enabler;         // the check box whose state enables it; "" = not switched by a box
    bool startsEnabled = false;   // enabled state at start
    QString container;       // the panel holding it ("" = the page itself)
    bool typeable = false;   // a combo whose text can be typed (CB_SelfYL)
    bool dynamicItems = false;    // items come from the user's schemes or expressions (later pages)
};

struct SectionDef {
    QString name;            // section name in the condition file
    FilterPage page;
    QString box;             // the condition's own check box
    int fileOrder;           // 1 … 87, the order in the condition file
};

namespace FilterCatalogue {
// The 87 sections in the order of the condition file.
const std::vector<SectionDef>& sections();
// Every control of the tab, page by page, in reading order within a condition.
const std::vector<ControlDef>& controls();
const SectionDef* section(const QString& name);    // nullptr when unknown
const ControlDef* control(const QString& name);    // nullptr when unknown
// The controls of one section, in catalogue order.
std::vector<const ControlDef*> controlsOf(const QString& section);
// The sub-boxes a position box (ck_ball1 … ck_ball6) unchecks, in unchecking order.
QStringList positionSubBoxes(int position);
}

// The sub-boxes that unticking `box` unticks with it, in unticking order: those of a position box,
// of 号码互斥 (ck_ComMutex), 表达式过滤 (ck_Filter_Expression) and 号码组合增强
// (ck_Filter_betterComArea); empty for any other box.
QStringList SubBoxesUntickedWith(const QString& box);

class FilterModel {
public:
    // The state at start-up. The click handlers warn on long bet lists (ticking 最多重号 over
    // 300000 bets, 表达式过滤 over 50000) at the moment they run; a model made without a bet list
    // (a scratch copy, a file's conditions, a test's) counts no bets, so it never warns.
    FilterModel();
    // The main window's model: `betCount` gives the number of bets in the bet list (CastItems),
    // and `advise` receives the warnings, which the window shows. Both must be set.
    FilterModel(std::function<qint64()> betCount, std::function<void(const Notice&)> advise);

    // --- reading ----------------------------------------------------------------------
    bool on(const QString& section) const;
    bool checked(const QString& box) const;
    QString text(const QString& control) const;
    int index(const QString& control) const;
    QStringList items(const QString& control) const;
    bool enabled(const QString& control) const;

    // --- changing (user or code) -----------------------------------------------------------
    // Sets a check box; runs its click handler when the state changes.
    void setChecked(const QString& box, bool value);
    // Runs a check box's click handler for its current state (as code that calls it directly).
    void click(const QString& box);
    // Sets an edit's text, or the text of a typeable combo. Runs nothing.
    void setText(const QString& control, const QString& text);
    // Selects a combo or radio item from code (-1: none). Runs nothing. Out-of-range -> -1.
    void setIndex(const QString& control, int index);
    // Selects the combo item equal to the text; none (and an empty text) when the combo holds
    // no such item, whether or not its items were filled yet. Runs nothing.
    void selectText(const QString& control, const QString& text);
    // Replaces a combo's items (selection: none).
    void setItems(const QString& control, const QStringList& items);
    // Runs a combo's change handler (divisor, zone count, remainder, digit).
    void change(const QString& control);
    // The user's choice of a combo item: select, then run the change handler.
    void choose(const QString& control, int index);
    // Sets the enabled flag (used by handlers of later pages).
    void setEnabled(const QString& control, bool value);

    // Extra behaviour of later pages, run inside a box's click handler after the enabling
    // rule, or inside a combo's change handler after the built-in steps.
    void setClickHook(const QString& box, std::function<void(FilterModel&, bool checked)> hook);
    void setChangeHook(const QString& combo, std::function<void(FilterModel&)> hook);

    // Called with the control's name whenever its state (check, text, items, index, enabled,
    // caption) changes; the widgets refresh from it.
    void setListener(std::function<void(const QString& control)> listener);

    // Resets every control to its state at start-up (no handlers run).
    void reset();

private:
    struct State {
        bool checked = false;
        bool enabled = false;
        QString text;            // edit text, label/box caption, typed combo text
        QStringList items;
        int index = -1;
    };
    State& st(const QString& name);
    const State& st(const QString& name) const;
    void notify(const QString& name);
    void runClick(const QString& box);
    void runChange(const QString& combo);
    void applyEnabling(const QString& box, bool value);

    QHash<QString, State> states_;
    QHash<QString, QStringList> enables_;   // box -> controls it enables
    QHash<QString, std::function<void(FilterModel&, bool)>> clickHooks_;
    QHash<QString, std::function<void(FilterModel&)>> changeHooks_;
    std::function<void(const QString&)> listener_;
    std::function<qint64()> betCount_;           // none: no bet list
    std::function<void(const Notice&)> advise_;
};
