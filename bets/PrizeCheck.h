#pragma once
// The prize check: every bet of the list against one draw, counted by prize class.
//
// A bet's red hits are the distinct drawn reds it contains (a loaded bet may repeat a red, which
// counts once); b tells whether its blue is the drawn blue. Classes: 1 six reds and the blue,
// 2 six reds, 3 five and the blue, 4 five, or four and the blue, 5 four, or three and the blue,
// 6 at most two and the blue; 0 no prize.
//
// API
//   PrizeClass(bet, drawRedMask, drawBlue)   the class of one bet (0 none).
//   CheckPrizes(items, reds, blue)           counts of classes 1..6 and the winning bets of each in
//                                            list order (all of them: the window shows 20 at most).
//   PrizeSummaryText(result)                 the text under the counts (Label6).
//   PrizeHitsText(hits)                      the text of the box listing one class's winners.
#include "bets/CastItems.h"

#include <QString>
#include <array>
#include <vector>

int PrizeClass(const Bet& bet, uint64_t drawRedMask, int drawBlue);

struct PrizeCheckResult {
    std::array<size_t, 7> counts{};             // [1..6]
    std::array<std::vector<Bet>, 7> hits;       // [1..6], list order
};

PrizeCheckResult CheckPrizes(const CastItems& items, const std::array<int, 6>& reds, int blue);
QString PrizeSummaryText(const PrizeCheckResult& r);
// Empty when there are no hits (nothing is shown then).
QString PrizeHitsText(const std::vector<Bet>& hits);
