#pragma once
// The table of the filter conditions: one row per condition of the filter tab (86 conditions and
// the tolerance 允许错误), in the tab's order, page by page. A row holds its condition's name (the
// section of the condition file), page, box, caption and hint, which of its family it is, its
// places in the orders that are not the table's, and, for a condition tested by its bounds, its
// bound edits, the defaults written into them, the value the pass tests and the check shows, and
// the check's label. Each row names its kind (ConditionKind, below): how the rows of its family are
// laid out on the tab, stored in the condition file and loaded back, read for 过滤, compiled for the
// pass and judged by the condition check. A row without a kind, or a kind without one of its steps,
// does not compile.
//
// The table is constant data (FilterCatalogue.cpp, checked as it is compiled). Built from it: the
// catalogue of controls (FilterCatalogue::controls(), FilterModel.h, made the first time it is asked
// for), the condition file (ConditionFile.cpp), the reading for 过滤 (FilterSnapshot.cpp), the value
// tests of the pass (FilterPass.cpp) and the condition check (ConditionCheck.cpp).
#include "filter/FilterModel.h"

#include <cstdint>
#include <span>
#include <optional>
#include <vector>

class FilterPlan;
struct BetView;
struct CatalogueBuilder;

// How a key's value is taken from and put back into its control.
enum class KeyValue {
    Edit,          // the edit's text as it stands
    EditTrim,      // the edit's text, trimmed when written
    ComboText,     // a combo's shown text; loaded by selecting the equal item
    ComboTrim,     // the same, trimmed when written
    TypedText,     // the typeable combo: its text, loaded as text
    ComboIndex,    // a combo's item index as a decimal number
    RadioZero,     // a radio index; loads item 0 for "0", item 1 for anything else
    RadioOne,      // a radio index; loads item 1 for "1", item 0 for anything else
    YesNo,         // a sub-box: "Yes"/"No"
    OneZero,       // a sub-box: "1"/"0"
    Method,        // 排除/保留: "1" for 排除, "2" for 保留; loaded as an integer (default 1)
};

// One key of a condition's section, after 启用.
struct FileKey {
    const char* key;
    const char* control;
    KeyValue kind;
    const char* offValue = "";       // the value written when the condition is off
    const char* loadDefault = "";    // the value read when the key is missing
    bool writtenWhenOff = true;
};

// The value a condition tested by its bounds holds for one bet (the pass) or one draw (the check).
using ConditionValue = int32_t (*)(const BetView& bet, const FilterPlan& plan);

// A condition compiled for the pass as its value and the bounds it must lie within.
struct ValueTest {
    ConditionValue value;
    int32_t lo, hi;
};

struct ConditionRow;
struct FilterSettings;
struct ConditionReading;   // the reading of the tab for 过滤 (ConditionKinds.h)
class SectionLoad;         // a section of a condition file going back into the tab (ConditionFile.cpp)
class ConditionChecker;    // the condition check of one draw (ConditionCheck.cpp)

// A family of conditions: how each of its rows is laid out on the tab, stored in the condition
// file and loaded back, read from the tab for 过滤, compiled for the pass and judged by the
// condition check. Every member must be given (a reference cannot be left out), so a kind
// without one of them does not compile; a kind that takes no part in a step says so with a
// function that does nothing there (the expression has no row in the check, for instance).
// The kinds are in FilterCatalogue.cpp, the functions they name in ConditionKinds.h.
struct ConditionKind {
    // The controls that follow the row's box.
    void (&controls)(CatalogueBuilder& b, const ConditionRow& row);
    // The keys of its section after 启用, in file order.
    std::vector<FileKey> (&keys)(const ConditionRow& row);
    // Puts a section whose 启用 is Yes back into the tab (the box is ticked already).
    void (&load)(SectionLoad& section, const ConditionRow& row);
    // Reads the rows of one place of the reading (most places hold one row; 红球一 … 六 are read
    // together, sub-test by sub-test).
    void (&read)(ConditionReading& reading, std::span<const ConditionRow* const> rows);
    // What the pass tests by the row's value: its value and bounds when the reading took them;
    // nullopt for a condition the reading compiled into the scheme tests or the positions'.
    std::optional<ValueTest> (&compile)(const ConditionRow& row, const FilterSettings& settings);
    // The rows of the condition check.
    void (&check)(ConditionChecker& checker, const ConditionRow& row);
};

struct ConditionRow {
    const char* section;                       // the condition's name and section ("红球和值")
    FilterPage page;
    const char* box;                           // its own check box
    const char* caption;                       // the box's caption
    const ConditionKind& kind;                 // its family
    const char* hint = nullptr;                // the box's hover hint
    int param = 0;                             // which of its family (position 1 … 6, 余数 1 … 3, …)

    // A condition tested by its bounds: its bound edits and the label between them, as the tab
    // shows them, the longest text and the key filter of the edits, and what 过滤 writes into an
    // empty edit (nullptr: its kind works the defaults out).
    const char* lower = nullptr;
    const char* label = nullptr;
    const char* upper = nullptr;
    int length = 0;
    KeyFilter keys = KeyFilter::None;
    const char* labelText = nullptr;           // "≤红球和值≤"
    const char* lowDefault = nullptr;
    const char* highDefault = nullptr;
    ConditionValue value = nullptr;            // the value the bounds hold (the pass and the check)
    const char* checkLabel = nullptr;          // the check's label, where its kind takes it from the row
    bool checkFirstDrawZero = false;           // the check counts 0 at the first draw

    // Its places in the orders that differ from the table's: the section in the condition file
    // (1 … 87), its load (1 … 87), the reading for 过滤 (rows that share a place are read
    // together) and the check's rows (0: no row there; rows that share a place come in the
    // table's order). Everything else - the tab, the pass - takes the table's order.
    int file = 0;
    int load = 0;
    int read = 0;
    int check = 0;
};

// The controls of a red position (红球一 … 六, whose rows are in the table), their names' letter
// case differing from position to position, and the bounds 过滤 writes into its empty edits.
struct PositionRow {
    const char *ball, *panel, *primeBox, *primeRadio, *oeBox, *oeRadio, *divBox, *div, *divR, *divLabel;
    const char *ylBox, *ylMin, *ylMax, *ylLabel, *zfBox, *zfMin, *zfMax, *zfLabel;
    const char *posBox, *posMin, *posMax, *posLabel, *comBox, *comEdit;
    const char* example;   // numbers of the 自定位 hint
    const char *posMinDefault, *posMaxDefault, *ylMaxDefault, *zfMaxDefault;
};

namespace FilterCatalogue {
// The controls of position k (1 … 6).
const PositionRow& position(int k);
// Every row, in the tab's order.
std::span<const ConditionRow> rows();
// The rows that have a place in an order (&ConditionRow::file, load, read or check), sorted by
// it; rows that share a place keep the table's order.
std::vector<const ConditionRow*> rowsBy(int ConditionRow::*place);
}   // namespace FilterCatalogue
