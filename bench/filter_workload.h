#pragma once
// What the filter benchmarks share: the full combination of 33 reds and 16 blues (17,721,088
// bets, built once, in red order or as the cast makes it), the twenty conditions of 过滤 as
// ticked on the filter tab, the fifty number-group conditions of 批量过滤, the CPU time of the
// process and the load of the machine.
#include "bets/CastGen.h"
#include "bets/CastItems.h"
#include "filter/BatchFilter.h"
#include "filter/FilterModel.h"

#include <QString>
#include <QStringList>
#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <random>
#include <vector>

// The C(33, 6) = 1,107,568 red combinations in order (as bets of blue 0).
inline std::vector<Bet> AllRedCombinations()
{
    std::vector<Bet> reds;
    reds.reserve(1107568);
    Bet b;
    for (int a = 1; a <= 28; ++a)
        for (int c = a + 1; c <= 29; ++c)
            for (int d = c + 1; d <= 30; ++d)
                for (int e = d + 1; e <= 31; ++e)
                    for (int f = e + 1; f <= 32; ++f)
                        for (int g = f + 1; g <= 33; ++g) {
                            b.reds = {uint8_t(a), uint8_t(c), uint8_t(d), uint8_t(e), uint8_t(f), uint8_t(g)};
                            reds.push_back(b);
                        }
    return reds;
}

// The full combination in red order (built once): every blue under each red combination.
inline CastItems& FullCombination()
{
    static CastItems items = [] {
        // Built chunk by chunk, as the cast does: no second copy of the whole list.
        std::vector<std::vector<Bet>> chunks(1);
        for (Bet b : AllRedCombinations())
            for (int blue = 1; blue <= 16; ++blue) {
                if (chunks.back().size() == CastItems::ChunkSize)
                    chunks.emplace_back();
                if (chunks.back().empty())
                    chunks.back().reserve(CastItems::ChunkSize);
                b.blue = uint8_t(blue);
                chunks.back().push_back(b);
            }
        CastItems list;
        list.assignChunks(std::move(chunks));
        return list;
    }();
    return items;
}

// The full combination as the cast makes it (built once): for each blue in turn, every red
// combination in order, so no two bets one after the other share their reds.
inline CastItems& CastFullCombination()
{
    static CastItems items = [] {
        std::vector<int> blues;
        for (int blue = 1; blue <= 16; ++blue)
            blues.push_back(blue);
        return AddBlues(AllRedCombinations(), blues);
    }();
    return items;
}

// ---- the twenty conditions -------------------------------------------------------------------

struct Range {
    const char *check, *minEdit, *maxEdit;
    int lo, hi;
};
// As ticked on the filter tab: 17 conditions, 红球一 … 红球六 with 位置 and 红球一 with 遗漏.
inline const Range kRanges[] = {
    {"ck_Sum", "ED_minSum", "ED_MaxSum", 60, 140},
    {"ck_Odd", "ED_MinOdd", "ED_MaxOdd", 1, 5},
    {"ck_area1", "ED_MinArea1", "ED_MaxArea1", 0, 4},
    {"ck_area2", "ED_MinArea2", "ED_MaxArea2", 0, 4},
    {"ck_area3", "ED_MinArea3", "ED_MaxArea3", 0, 4},
    {"ck_AC", "ED_MinAC", "ED_MaxAC", 4, 10},
    {"ck_MaxSpace", "ED_MinMaxSpace", "ED_MaxMaxSpace", 4, 18},
    {"ck_MinSpace", "ED_MinMinSpace", "ED_MaxMinSpace", 1, 3},
    {"ck_Space", "ED_MinSpace", "ED_MaxSpace", 16, 32},
    {"ck_OpenEnds", "ed_MinOpenEnds", "ed_maxOpenEnds", 4, 6},
    {"ck_endSum", "ED_MinEndSum", "ED_MaxEndSum", 10, 40},
    {"ck_link2", "ED_minLink2", "ED_MaxLink2", 0, 3},
    {"ck_link", "ED_minLink", "ED_MaxLink", 0, 5},
    {"ck_LikePerTerm", "ED_MinLikePerTerm", "ED_MaxLikePerTerm", 0, 3},
    {"ck_Hot", "ED_MinHot", "ED_MaxHot", 0, 6},
    {"ck_dispersive", "ED_minDispersive", "ED_MaxDispersive", 4, 14},
    {"ck_setOver", "ED_MinSetOver", "ED_MaxSetover", 2, 10},
};
inline const int kPosMin[7] = {0, 1, 2, 4, 8, 14, 20}, kPosMax[7] = {0, 15, 20, 25, 30, 32, 33};
inline const int kYL1Min = 0, kYL1Max = 15;
inline const char* const kPosEdits[7][3] = {{},
                                            {"ck_ball1", "ED_MinBall1", "ED_MaxBall1"},
                                            {"ck_ball2", "ED_MinBall2", "ED_MaxBall2"},
                                            {"ck_ball3", "ED_MinBall3", "ED_MaxBall3"},
                                            {"ck_ball4", "ED_Minball4", "ED_MaxBall4"},
                                            {"ck_ball5", "ED_MinBall5", "ED_maxBall5"},
                                            {"ck_ball6", "ED_MinBall6", "ED_MaxBall6"}};
inline const char* const kPosChecks[7] = {"", "ck_R1F_position", "ck_R2F_position", "ck_R3F_position",
                                          "ck_R4F_position", "ck_R5F_position", "ck_R6F_position"};

// The tolerance of the tolerant runs: at most one failed test.
inline const int kTolLow = 0, kTolHigh = 1;

inline void TickTwentyConditions(FilterModel& m, bool tolerant)
{
    for (const Range& r : kRanges) {
        m.setChecked(QString::fromLatin1(r.check), true);
        m.setText(QString::fromLatin1(r.minEdit), QString::number(r.lo));
        m.setText(QString::fromLatin1(r.maxEdit), QString::number(r.hi));
    }
    for (int k = 1; k <= 6; ++k) {
        m.setChecked(QString::fromLatin1(kPosEdits[k][0]), true);
        m.setChecked(QString::fromLatin1(kPosChecks[k]), true);
        m.setText(QString::fromLatin1(kPosEdits[k][1]), QString::number(kPosMin[k]));
        m.setText(QString::fromLatin1(kPosEdits[k][2]), QString::number(kPosMax[k]));
    }
    m.setChecked(QStringLiteral("ck_R1F_YL"), true);
    m.setText(QStringLiteral("ED_R1F_minYL"), QString::number(kYL1Min));
    m.setText(QStringLiteral("ED_R1F_MaxYL"), QString::number(kYL1Max));
    m.setChecked(QStringLiteral("ck_Filter_CanError"), tolerant);
    m.setText(QStringLiteral("ed_filter_Canerror"), QString::number(kTolLow));
    m.setText(QStringLiteral("ed_filter_Canerror2"), QString::number(kTolHigh));
}

// 50 groups of five numbers, each allowing 0 … 3 hits (the batch filter's workload).
inline std::vector<BatchCondition> FiftyBatchConditions()
{
    std::mt19937 rng(5);
    std::vector<BatchCondition> out;
    for (int i = 0; i < 50; ++i) {
        std::vector<int> all(33);
        for (int n = 0; n < 33; ++n)
            all[size_t(n)] = n + 1;
        std::shuffle(all.begin(), all.end(), rng);
        QStringList g;
        for (int k = 0; k < 5; ++k)
            g << QString::number(all[size_t(k)]);
        out.push_back({g.join(' '), QStringLiteral("0 1 2 3")});
    }
    return out;
}

// CPU time of the whole process (every thread) so far, in milliseconds.
inline double ProcessCpuMs()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return (double(u.ru_utime.tv_sec) + double(u.ru_stime.tv_sec)) * 1e3 +
           (double(u.ru_utime.tv_usec) + double(u.ru_stime.tv_usec)) / 1e3;
}

// The load average of the last minute (the first field of /proc/loadavg; 0 where there is none).
inline double LoadAverage()
{
    double load = 0;
    if (FILE* f = std::fopen("/proc/loadavg", "r")) {
        if (std::fscanf(f, "%lf", &load) != 1)
            load = 0;
        std::fclose(f);
    }
    return load;
}
