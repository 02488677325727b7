#pragma once
// The filter-condition file: the whole state of the bet-filter tab as INI-style text of 87
// sections (GBK, CR LF). The same text is the condition snapshot of every undo stage.
#include <QString>
#include <QStringList>
#include <functional>

class FilterModel;

// The lines of the condition file for the current state, in file order.
QStringList FilterConditionLines(const FilterModel& model);
// The same as one text, every line followed by CR LF (the snapshot kept by an undo stage).
QString FilterConditionText(const FilterModel& model);

// Writes the condition file (GBK, CR LF), replacing an existing file atomically.
// Throws AppError when the file cannot be written; nothing is written then.
void SaveFilterConditions(const FilterModel& model, const QString& fileName);

// Puts a condition file back into the tab. A missing file reads as a file in which every
// condition is off. Throws AppError on a value that is not a number where an item index is
// expected, an index outside its list, or a value (or a missing key) that is not one of the
// items of a combo with fixed items; the sections read before it stay applied. A tab loaded
// without an error saves a file that loads back to the same tab.
void LoadFilterConditions(FilterModel& model, const QString& fileName);
// The same from a text held in memory (an undo stage's snapshot).
void LoadFilterConditionText(FilterModel& model, const QString& text);

// The name a save goes to: ".txt" is appended unless the name ends in ".txt" (any case).
QString ConditionFileName(const QString& chosen);

// The user's save (保存过滤条件): save dialog, overwrite question, write, success box.
// Returns true when a file was written. A failed write shows the error and no success text.
bool Btn_SaveFilterClick(const FilterModel& model, const QString& dir);

// The user's load (载入过滤条件): open dialog, load, the format warning on any error.
// status(text) shows a text in panel 0 of the status bar; busy(true/false) shows and restores
// the hourglass cursor (either may be empty). Returns true when the load completed.
bool Btn_LoadFilterClick(FilterModel& model, const QString& dir, const std::function<void(const QString&)>& status,
                         const std::function<void(bool)>& busy = {});
