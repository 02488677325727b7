#pragma once
// Roll-back of filter steps: the logic behind 撤销过滤操作. The undo history keeps one stage per
// shortening step; the user returns the whole list to a stage (optionally with the conditions
// of that time) or puts back single bets that later steps removed (partial restore).
// Plain functions over the bet list and the history; the windows in RollBackFrm call them.
// GUI thread only. File failures throw AppError.
#include "bets/CastHistory.h"
#include "bets/CastItems.h"
#include "platform/StatusFn.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class FilterModel;

// The lines of ListB_Unfilter, one per stage: "未执行任何过滤 [N]注", "第i次过滤后 [N]注".
QStringList RollBackStageLines(const CastHistories& history);

// The partial restore may be offered only while the list holds at most this many bets, and the
// chosen stage may differ from the list by at most kRestoreLimit bets.
inline constexpr size_t kPartialRestoreListLimit = 5000;
inline constexpr size_t kRestoreLimit = 10000;
bool RestoreWithinLimit(size_t stageSize, size_t listSize);

// RestoreItems: the bets of `stage` after deleting, for every bet of `current` in order, its
// first occurrence still there (bets compared by value). Order of the stage kept.
std::vector<Bet> RestorableBets(const CastSnapshot& stage, const CastItems& current);

// 恢复: with clearFirst the list is emptied, then every bet whose flag is 1 is appended, in order.
void ApplyPartialRestore(CastItems& items, const std::vector<Bet>& restoreItems, const std::vector<int>& restoreChecks,
                         bool clearFirst);

// The full roll-back to `stage`: the list takes the stage's bets; with loadConditions the stage's
// condition text goes through "temp/tmpCondition.txt" (under appDir, removed again) into the
// filter tab. Reports its steps through status.
void FullRollBack(CastItems& items, const CastHistories& history, int stage, bool loadConditions, FilterModel& filter,
                  const QString& appDir, const StatusFn& status);
