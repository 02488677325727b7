#include "bets/CastHistory.h"

void CastHistories::StartCastHistory(const CastItems& items, const ConditionText& conditionText)
{
    // Build the new stage first: if anything fails, the old history stays as it was.
    std::vector<CastSnapshot> lists{items.snapshot()};
    std::vector<QString> conditions{conditionText ? conditionText() : QString()};
    CastHistory.swap(lists);
    ConditionHistory.swap(conditions);
    UndoEnabled = false;
}

void CastHistories::PushCastStage(const CastItems& items, const ConditionText& conditionText)
{
    CastSnapshot list = items.snapshot();
    QString condition = conditionText ? conditionText() : QString();
    // Reserve both first so that the two appends below cannot fail half-way.
    CastHistory.reserve(CastHistory.size() + 1);
    ConditionHistory.reserve(ConditionHistory.size() + 1);
    CastHistory.push_back(std::move(list));
    ConditionHistory.push_back(std::move(condition));
    UndoEnabled = true;
}
