#pragma once
// The bet-list tools that change or count the whole list: 红球统计 and 蓝球替换/新增.
//
// API
//   CountReds(items)         counts per red 1..33 over the bet list (every bet adds its six reds);
//                            a file is counted by ReadBetFile's BetLineRule::RedCount (bets/BetFiles).
//   SortRedCounts(counts)    numbers 1..33 by count, descending, with the exchange sort the window
//                            has always used (its tie order: the lower number first).
//   ReplaceBlue(items, from, to)      every bet with blue `from` gets blue `to`, in place.
//   AddBlueCopies(items, source, blues) for each bet with blue `source`, copies with each of the
//                                     given blues (ascending, the bet's own skipped), appended.
#include "bets/CastItems.h"

#include <QStringList>
#include <array>
#include <vector>

using RedCounts = std::array<long long, 34>;   // [1..33]

RedCounts CountReds(const CastItems& items);
// [0] unused; entry i (1..33) = {number, count}.
std::array<std::pair<int, long long>, 34> SortRedCounts(const RedCounts& counts);

size_t ReplaceBlue(CastItems& items, int from, int to);
size_t AddBlueCopies(CastItems& items, int source, const std::vector<int>& blues);
