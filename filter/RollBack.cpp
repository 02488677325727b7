/*
 * Turns the undo history into the text lines, limits and list changes that the roll-back windows
 * need. A stage is an index into CastHistory, and the condition text of the same index belongs to
 * it. Partial restore runs in two steps: RestorableBets finds what the current list lacks, and
 * ApplyPartialRestore puts the flagged part back. FullRollBack replaces the list as a whole.
 */
#include "filter/RollBack.h"

#include "filter/ConditionFile.h"
#include "platform/ScopeGuard.h"
#include "platform/TextFile.h"

#include <QFile>
#include <unordered_map>

QStringList RollBackStageLines(const CastHistories& history)
{
    QStringList lines;
    for (size_t i = 0; i < history.CastHistory.size(); ++i) {
        const QString count = QString::number(history.CastHistory[i].size());
        lines << (i == 0 ? QStringLiteral("未执行任何过滤 [") + count + QStringLiteral("]注")
                         : QStringLiteral("第") + QString::number(i) + QStringLiteral("次过滤后 [") + count +
                               QStringLiteral("]注"));
    }
    return lines;
}

bool RestoreWithinLimit(size_t stageSize, size_t listSize)
{
    // The sizes are unsigned, so the smaller is taken from the larger. A stage of 12000 against a
    // list of 1500 differs by 10500 and is refused; exactly 10000 passes.
    const size_t diff = stageSize > listSize ? stageSize - listSize : listSize - stageSize;
    return diff <= kRestoreLimit;
}

std::vector<Bet> RestorableBets(const CastSnapshot& stage, const CastItems& current)
{
    // How many of each bet the current list holds: each deletes one occurrence, the first ones
    // first, which is the same as deleting the first occurrence bet by bet.
    std::unordered_map<uint64_t, size_t> toDelete;
    toDelete.reserve(current.size());
    for (const CastItems::Chunk& chunk : current.chunks())
        for (const Bet& b : *chunk)
            ++toDelete[b.key()];
    std::vector<Bet> out;
    for (const CastSnapshot::Chunk& chunk : stage.chunks())
        for (const Bet& b : *chunk) {
            // Duplicates count one by one: a stage A B A C against a list A C drops the first A
            // and the C, leaving B A.
            auto it = toDelete.find(b.key());
            if (it != toDelete.end() && it->second > 0) {
                --it->second;
                continue;
            }
            out.push_back(b);
        }
    return out;
}

// Flags other than 1 and entries beyond the shorter vector are skipped. With clearFirst and no
// flag set, the list ends up empty.
void ApplyPartialRestore(CastItems& items, const std::vector<Bet>& restoreItems, const std::vector<int>& restoreChecks,
                         bool clearFirst)
{
    std::vector<Bet> chosen;
    for (size_t i = 0; i < restoreItems.size() && i < restoreChecks.size(); ++i)
        if (restoreChecks[i] == 1)
            chosen.push_back(restoreItems[i]);
    if (clearFirst)
        items.clear();
    items.append(chosen);
}

void FullRollBack(CastItems& items, const CastHistories& history, int stage, bool loadConditions, FilterModel& filter,
                  const QString& appDir, const StatusFn& status)
{
    // An unknown stage leaves the list, the filter and the status text untouched.
    if (stage < 0 || size_t(stage) >= history.CastHistory.size())
        return;
    status(QStringLiteral("撤销缩水/过滤操作...重写投注列表"));
    items.restore(history.CastHistory[size_t(stage)]);
    if (loadConditions) {
        // FormClose recognises this text by its beginning and redraws the list then, so change
        // both together.
        status(QStringLiteral("撤销缩水/过滤操作...重载过滤条件"));
        // appDir is joined without a separator, so it must end with one.
        const QString path = appDir + QStringLiteral("temp/tmpCondition.txt");
        // A stage without a stored condition text loads an empty one.
        const QString text = size_t(stage) < history.ConditionHistory.size() ? history.ConditionHistory[size_t(stage)] : QString();
        writeText(path, text);
        // Removes the file when the block ends, also when loading throws.
        const ScopeGuard remove([&path] { QFile::remove(path); });
        LoadFilterConditions(filter, path);
    }
    status(QStringLiteral("成功执行摊销操作!"));
}
