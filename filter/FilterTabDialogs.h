#pragma once
// The filter tab's side of its boxes and dialogs: what the tab's logic hands back (the reading
// of the tab for a run, the condition file's outcomes) is shown and applied here through the
// dialog layer, and the file dialogs and the overwrite question of the condition-file commands
// are asked here. GUI thread only.
#include "filter/ConditionFile.h"
#include "filter/FilterSnapshot.h"
#include "platform/Dialogs.h"
#include "platform/StatusFn.h"

#include <QString>
#include <functional>

class FileDialogState;
class FilterModel;

// The reading's changes made with their messages shown through the dialog layer (see
// FilterSnapshot.h): ApplyFilterSettingsReading(model, ReadFilterSettings(model, …)).
FilterSettings ApplyFilterSettingsReading(FilterModel& model, FilterSettingsReading reading);

// 保存过滤条件 (the tab's Btn_SaveFilterClick): the main window's save dialog (`dialogs`), ".txt"
// appended, "是否覆盖已经存在的文件？" for an existing file, the write and its box. True when a
// file was written.
bool SaveConditionsWithDialogs(const FilterModel& model, FileDialogState& dialogs);

// 载入过滤条件 (the tab's Btn_LoadFilterClick): the main window's open dialog, which serves the
// bet-list files too (`dialogs`, its filter set to theirs), then the load with the status
// texts "载入过滤条件..." and "载入条件完成!"; status(text) shows a text in panel 0 of the status
// bar, busy(true/false) shows and restores the hourglass around the load (either may be empty);
// a file the tab cannot take gives the format warning. True when the load completed.
bool LoadConditionsWithDialogs(FilterModel& model, FileDialogState& dialogs, const StatusFn& status,
                               const std::function<void(bool)>& busy = {});
