#pragma once
// Next-issue statistics: in the past, when a draw held a given number, what came in the draw
// after it. The tally of one number (the statistics window 智能统计) and the report that adds up
// the seven numbers of a draw (下期概率统计).
#include "draws/DrawTables.h"
#include "draws/Probability.h"

#include <QString>
#include <array>
#include <cstdint>

struct NextTally {
    int32_t Number = 0;     // 1..33 for a red, 1..16 for a blue
    int32_t Kind = 0;       // 33 red, 16 blue
    int32_t EndTerm = 0;    // the issue that ends the range
    int32_t HitCount = 0;
    std::array<int32_t, 34> RedCounts{};    // [1..33]
    std::array<int32_t, 17> BlueCounts{};   // [1..16]
    std::array<int32_t, 10> TailCounts{};
    int32_t BigCount = 0, SmallCount = 0, Zone1Count = 0, Zone2Count = 0, Zone3Count = 0, OddCount = 0, EvenCount = 0;
};

// Clears the counts of the tally and counts the draws from the start issue's position up to,
// not including, the position of EndTerm (a start issue not in the history counts as the first
// draw, an EndTerm not in it as the last; the two are ordered). A draw holding Number adds the
// six reds and the blue of the draw after it.
void CountNextDraws(const DrawTables& t, NextTally& tally, int32_t startIssue);

// The statistics window's caption and text for a counted tally (HitCount > 0).
QString NextDrawCaption(const NextTally& tally);
QString NextDrawText(const NextTally& tally);
// "在红球出现" + n + "时,下期各号码出现的频率" (蓝球 for kind 16).
QString NextDrawTitle(int number, int kind);
// The message when the range holds no hit.
QString NoHitMessage(int32_t startIssue, const NextTally& tally);

// The item of the issue list a range label selects: tag 10..100 the tag issues ending at
// EndTerm, 1000 the first issue of EndTerm's year, anything else the first issue (0). Never
// before the first issue; -1 only for an empty history.
int RangeLabelStartIndex(const DrawTables& t, int32_t endTerm, int tag);

// [1..33] the reds, [34..49] the blues 1..16, sorted by count after a report.
using NextBallRateTable = BallRateArray;

// The report for the seven numbers of a draw (draw[1..6] reds, draw[7] blue) over the range from
// the start issue s to the end issue e; fills rates with the sorted counts and shares.
QString NextTermReport(const DrawTables& t, const std::array<int, 8>& draw, int32_t e, int32_t s,
                       NextBallRateTable& rates);

// The start issue of the report over the last n issues when the item at index i of the issue
// list is the end: item i - n + 1 when i - n >= 1, else the first item. 0 for an empty history.
int32_t LastNStartIssue(const DrawTables& t, int i, int n);
