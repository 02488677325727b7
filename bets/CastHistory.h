#pragma once
// The undo history of the bet list: `CastHistory` (bet-list snapshots) and `ConditionHistory`
// (the filter-condition text of each stage), always of the same length.
//
// Stage 0 is the list right after the last cast, load or merge; stage i >= 1 the list after the
// i-th shortening step since then (filter run, batch filter run, reduction). Snapshots share
// their bets with the list (see CastSnapshot), so holding a stage costs no copy of the bets.
//
// API
//   StartCastHistory(items, conditionText)  both histories get length 1; UndoEnabled = false.
//   PushCastStage(items, conditionText)     appends one stage (whole or not at all); UndoEnabled = true.
//   stageCount(), CastHistory[i], ConditionHistory[i]   read access (roll-back reads, never removes).
// The condition text is produced by the filter tab's writer; callers pass a function returning it
// (an empty function means an empty text).
#include "bets/CastItems.h"

#include <QString>
#include <functional>
#include <vector>

class CastHistories {
public:
    using ConditionText = std::function<QString()>;

    std::vector<CastSnapshot> CastHistory;
    std::vector<QString> ConditionHistory;
    // State of Btn_UndoFilter: disabled at start and when the history starts anew, enabled on a push.
    bool UndoEnabled = false;

    void StartCastHistory(const CastItems& items, const ConditionText& conditionText = {});
    void PushCastStage(const CastItems& items, const ConditionText& conditionText = {});
    size_t stageCount() const { return CastHistory.size(); }
};
