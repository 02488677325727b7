#pragma once
// The table of the filter conditions: one row per condition of the filter tab (86 conditions and
// the tolerance 允许错误), in the tab's order, page by page. A row holds what the rest of the
// program knows of its condition: its name (the section of the condition file), page, box,
// caption and hint; its controls; the keys of its section and how they go back into the tab; its
// places in the condition file, in the load of a file, in the reading of the tab for 过滤 and in
// the condition check; and, for a condition tested as "lower ≤ value ≤ upper", its two bound
// edits, the bounds written into them when they are empty, the value the filter pass and the
// condition check both work out (the same function), and the check's label.
//
// Built from it: the catalogue of controls (FilterCatalogue::controls(), FilterModel.h), the
// condition file's sections and load order (ConditionFile.cpp), the reading of the range
// conditions (FilterSnapshot.cpp), the range tests of the pass (FilterPass.cpp) and the check's
// order and range rows (ConditionCheck.cpp). Adding a range condition takes its control names
// (FilterControls.h) and its row.
#include "filter/FilterModel.h"

#include <cstdint>
#include <span>
#include <thread>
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

// How a section's keys go back into the tab (the order and the handlers run between them).
enum class LoadStyle {
    Generic,        // every key in order
    Residue,        // 余数一 … 三: divisor, its handler, remainder, its handler, the bounds
    ResidueSum,     // 余数和值, 余数遗漏和: every key, then the divisor's handler
    Comends,        // 自定义尾数: every key, then the digit's handler
    ComArea,        // 自定义区间: the zone count and its handler, then the rest
    ZoneShared,     // 区间和值, 区间遗漏和: the zone count shared with 自定义区间, then the rest
    Position,       // 红球一 … 六: each sub-test's values when its flag is Yes
    Matrix,         // 行列图一 … 三: scheme, row, column with their handlers, the bounds
    EmptyLine,      // 行列图空行, 行列图空列
    SchemeZone,     // 自定义分析一 … 三
    ComEndsCount,   // 自定义尾数个数
};

// The value a range condition's bounds hold for one bet (the pass) or one draw (the check).
using ConditionValue = int32_t (*)(const BetView& bet, const FilterPlan& plan);

struct ConditionRow {
    const char* section;                       // the condition's name and section ("红球和值")
    FilterPage page;
    const char* box;                           // its own check box
    const char* caption;                       // the box's caption
    const char* hint = nullptr;                // the box's hover hint

    // A range condition: its bound edits and the label between them, as the tab shows them (the
    // controls of a row without its own `controls`), and what 过滤 writes into an empty edit.
    const char* lower = nullptr;
    const char* label = nullptr;
    const char* upper = nullptr;
    int length = 0;                            // the edits' longest text
    KeyFilter keys = KeyFilter::None;          // the edits' key filter
    const char* labelText = nullptr;           // "≤红球和值≤"
    const char* lowDefault = nullptr;          // nullptr: the condition's own reader fills the bounds
    const char* highDefault = nullptr;
    ConditionValue value = nullptr;            // the value the bounds hold
    const char* checkLabel = nullptr;          // the check's label (range rows of the check)
    bool checkFirstDrawZero = false;           // the check counts 0 at the first draw

    // A condition with controls of its own: they follow the box (`param` tells the builder which
    // of a family: position 1 … 6, 余数 1 … 3, …), and its section's keys.
    void (*controls)(CatalogueBuilder& b, int param) = nullptr;
    int param = 0;
    std::span<const FileKey> fileKeys = {};    // empty: a range condition's 最小 and 最大
    LoadStyle load = LoadStyle::Generic;

    // Its places: 1 … 87 in the condition file and in the load of a file; in the reading of the
    // range conditions for 过滤 and in the condition check (0: not there).
    int fileOrder = 0;
    int loadOrder = 0;
    int readOrder = 0;
    int checkOrder = 0;

    // A range condition that 过滤 reads by its bounds alone and the check shows as
    // "label 最小 最大 value".
    bool plainRange() const { return value && fileKeys.empty(); }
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
// The row of a section (nullptr when unknown).
const ConditionRow* row(const QString& section);
// The rows that have a place in the given order, sorted by it.
std::vector<const ConditionRow*> rowsByFileOrder();
std::vector<const ConditionRow*> rowsByLoadOrder();
std::vector<const ConditionRow*> rowsByReadOrder();
std::vector<const ConditionRow*> rowsByCheckOrder();
}   // namespace FilterCatalogue

// The catalogue of controls is built the first time it is asked for, a few hundred controls of
// plain data. The program's entry builds it on a thread of its own while the application object
// connects to the display, so the window finds it ready (a thread that asks for it before it is
// done waits for it). Nothing here throws or shows.
class FilterCatalogueAhead {
public:
    // Starts the thread that builds the catalogue.
    FilterCatalogueAhead();
    // Waits for the thread.
    ~FilterCatalogueAhead();
    FilterCatalogueAhead(const FilterCatalogueAhead&) = delete;
    FilterCatalogueAhead& operator=(const FilterCatalogueAhead&) = delete;

private:
    std::thread thread_;
};
