#pragma once
// 6-keep-4 / 6-keep-5 reduction ("缩水"): thins a list so that no two kept bets share K or more
// reds (K = 4 or 5). Only the reds count; the blue plays no part.
//
// One pass (`Tshrink` semantics, `ShrinkPass`) over n lines: line m = n div 2 is the seed of the
// kept list, line 0 takes its place, so the lines are examined in the order m, 1 .. m-1, 0,
// m+1 .. n-1; a line is dropped as soon as one kept line has K of its reds among the line's reds
// (a kept line with a repeated red counts it each time), otherwise it is appended.
//
// `ShrinkCombinations`: a list longer than one chunk (8000 lines for K = 4, 4000 for K = 5) is
// cut into T = N div chunk chunks, the last taking the rest; each chunk is reduced by its own
// worker task (tasks run on at most as many threads as there are cores), the outputs are joined
// in chunk order and one more pass runs over the joined list. That pass may drop a line that was
// the only cover of lines dropped inside a chunk, so the reduction then keeps its promise (when a
// bet of the list holds the six reds drawn, a kept bet holds K of them): every line of the list
// that shares fewer than K reds with every kept line is kept too, appended in the list's order
// (`KeepUncovered`); no two kept lines share K reds all the same. A shorter list gets the final
// pass only, which covers every line it drops. Each task reports its end on every path. When
// called on the thread of a running Qt application the wait is a local event loop (the status
// callback is then called on that thread as workers end); otherwise the call blocks. A failure of
// any worker throws AppError and leaves the list unchanged.
//
// Status texts: "多线程缩水中...有<left>个线程在进行保<K>缩水", "线程缩水结果合并校验中...请稍候",
// "正在重新整理投注列表...".
#include "bets/CastHistory.h"
#include "bets/CastItems.h"
#include "platform/StatusFn.h"

#include <QString>
#include <functional>
#include <utility>
#include <vector>

// Chunk length for K (8000 for K = 4, else 4000).
size_t ShrinkChunkSize(int K);
// The chunk ranges [from, to) of the parallel phase; empty when the list fits one chunk.
std::vector<std::pair<size_t, size_t>> ShrinkChunkRanges(size_t n, int K);
// One worker pass over `source` (see above). An empty source gives an empty result.
std::vector<Bet> ShrinkPass(const std::vector<Bet>& source, int K);
// Appends to `kept` each line of `list`, in the list's order, of which no line kept by then has K
// reds among its own (the lines of a reduced list that no kept line covers). Runs on worker tasks.
void KeepUncovered(const std::vector<Bet>& list, std::vector<Bet>& kept, int K);
// The whole reduction, in place. Throws AppError on failure (list unchanged).
void ShrinkCombinations(std::vector<Bet>& list, int K, const StatusFn& status = {});
void ShrinkCombinations(CastItems& list, int K, const StatusFn& status = {});

// The list commands 中6保4缩水 / 中6保5缩水 on CastItems.
// More than this many bets ask first (ListShrinkWarning, caption "警告", warning icon, 是/否).
constexpr size_t ListShrinkWarnAbove = 150000;
inline bool ListShrinkNeedsWarning(size_t n) { return n > ListShrinkWarnAbove; }
extern const char16_t ListShrinkWarning[];
// Runs the reduction on `items` (not empty) with the status texts of the command ("中6保4缩水中..." /
// "中6保5缩水中...", then the reduction's texts, then "缩水完成"); pushes one undo stage when the
// list became shorter. Returns whether it did.
bool ShrinkCastItems(CastItems& items, CastHistories& history, int K, const CastHistories::ConditionText& conditionText,
                     const StatusFn& status = {});
