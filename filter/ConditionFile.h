#pragma once
// The filter-condition file: the whole state of the bet-filter tab as INI-style text of 87
// sections (GBK, CR LF). The same text is the condition snapshot of every undo stage.
#include "platform/Notice.h"

#include <QString>
#include <QStringList>
#include <optional>

class FilterModel;

// The lines of the condition file for the current state, in file order; every value is one line
// (a line break in it written as a blank).
QStringList FilterConditionLines(const FilterModel& model);
// The same as one text, every line followed by CR LF (the snapshot kept by an undo stage).
QString FilterConditionText(const FilterModel& model);

// Writes the condition file (GBK, CR LF), replacing an existing file atomically.
// Throws AppError when the file cannot be written; nothing is written then.
void SaveFilterConditions(const FilterModel& model, const QString& fileName);

// Puts a condition file back into the tab. A file that does not exist reads as a file in which
// every condition is off; one that exists but cannot be read throws its read error
// ("无法读取文件：<path>（<reason>）") and leaves the tab as it was. Values are read whole, whatever
// their length. Throws AppError on a value that is not a number where an item index is expected,
// an index outside its list, or a value (or a missing key) that is not one of the items of a
// combo with fixed items; the sections read before it stay applied. A tab loaded without an
// error saves a file that loads back to the same tab.
void LoadFilterConditions(FilterModel& model, const QString& fileName);
// The same from a text held in memory (an undo stage's snapshot).
void LoadFilterConditionText(FilterModel& model, const QString& text);

// The name a save goes to: ".txt" is appended unless the name ends in ".txt" (any case).
QString ConditionFileName(const QString& chosen);

// What the user's save or load of a condition file came to: whether it was done, and the box
// the window shows for it (none after a load that went well).
struct ConditionFileOutcome {
    bool done = false;
    std::optional<Notice> notice;
};

// The user's save (保存过滤条件) to the file chosen (ConditionFileName applied, overwriting
// agreed): "过滤条件保存成功!" when written; a failed write gives its error (caption "Corvane",
// error icon) and no success text, and nothing is written.
ConditionFileOutcome SaveConditionFile(const FilterModel& model, const QString& fileName);

// The user's load (载入过滤条件) of the file chosen: a file that cannot be read gives its read error
// (caption "Corvane", error icon) and leaves the tab as it was; any error of its contents gives the
// format warning "所选择的文件格式可能不正确，请检查!" (caption "Corvane", warning icon), with the
// sections read before it applied.
ConditionFileOutcome LoadConditionFile(FilterModel& model, const QString& fileName);
