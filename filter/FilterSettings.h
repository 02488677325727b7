#pragma once
// The snapshot of the ticked filter conditions, taken on the GUI thread before a filter run
// and read (never written) by the filter workers. Plain data: every check box, radio choice and
// combo index that a test needs is copied here, so no worker ever touches a widget.
//
// Arrays that the filter tab numbers from 1 keep that numbering: entry 0 is unused.
// A member of a condition that is not ticked is left as the previous run left it; no test reads it.
#include "filter/SchemeConditions.h"

#include <QHash>
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

// The boxes the pass reads besides the range conditions and the positions, as they stood when
// the snapshot was taken.
struct FilterChecks {
    // The tolerance setting: tolerant mode while ticked.
    bool ck_Filter_CanError = false;
    // The expression condition (applied after the workers).
    bool ck_Filter_Expression = false;
    bool ck_filter_Expression_OE = false, ck_filter_Expression_prime = false;
    bool ck_filter_Expression_between = false, ck_filter_Expression_inList = false;
};

// The bounds of a ticked range condition: a bet passes when lo ≤ its value ≤ hi.
struct RangeBounds {
    int32_t lo = 0, hi = 0;
    friend bool operator==(const RangeBounds&, const RangeBounds&) = default;
};

// One red position (红球一 … 红球六): the position box and its seven sub-boxes.
struct FilterPositionChecks {
    bool ball = false;       // ck_ball1 … ck_ball6
    bool prime = false;      // ck_R1F_prime …
    bool oe = false;         // ck_R1F_oe …
    bool div = false;        // ck_R1F_div …
    bool position = false;   // ck_R1F_position …
    bool ZF = false;         // ck_R1F_ZF …
    bool YL = false;         // ck_R1F_YL …
    bool Comster = false;    // ck_R1F_Comster …
    int primeItem = 0;       // RadioG_R1F_prime: 0 = 质数, 1 = 合数
    int oeItem = 0;          // RadioG_R1F_OE: 0 = 奇数, 1 = 偶数
};

struct FilterSettings {
    FilterChecks Checks;
    std::array<FilterPositionChecks, 7> Positions{};   // [1..6]

    // The ticked range conditions (every condition tested as "lower ≤ value ≤ upper": 红球和值,
    // 奇数个数, … 余数和值, 自定遗漏值, 自定义区间, 余数一 … 三, 多期重号, 自定义尾数个数) by section
    // name, with their bounds. A range condition not listed is not ticked. Their values: the rows
    // of FilterCatalogue.h.
    QHash<QString, RangeBounds> Ranges;

    // --- parameters -------------------------------------------------------------
    int32_t ComendsDigit = 0;                    // item index of CB_Comends (自定义尾数)
    std::vector<int32_t> ComEndsList;            // digits 0..9 of 自定义尾数个数, each at most once
    int32_t DivRSumDivisor = 3, DivRYLSumDivisor = 3;
    std::array<int32_t, 34> ResidueOmission{};   // by residue class 0..33 (classes above the divisor count all draws)
    int32_t ZoneCount = 8;
    int32_t ZoneIndex = 1;
    std::vector<int32_t> ZoneOmission;           // by zone 0..ZoneCount
    int32_t SelfYLValue = 1;
    int32_t CFilter1Issues = 2;
    std::array<int32_t, 4> ResidueDivisor{}, ResidueValue{};                     // [1..3]

    // Per position [1..6]
    std::array<int32_t, 7> RedDivisor{}, RedRemainder{};
    std::array<int32_t, 7> RedPosMin{}, RedPosMax{};
    std::array<int32_t, 7> RedZFMin{}, RedZFMax{};
    std::array<int32_t, 7> RedYLMin{}, RedYLMax{};
    std::array<QString, 7> RedSelfPosList;       // " 1 5 12 " style
    std::array<uint64_t, 7> RedSelfPosMask{};    // bit n set when n (1..33) is listed in RedSelfPosList

    // The latest draw and the state after it, copied from the draw tables.
    std::array<int32_t, 7> LastReds{};           // [1..6] in stored order
    std::array<int32_t, 34> LastOmission{};      // [1..33]

    // The expression condition.
    QString Expression;
    int32_t ExpressionMin = 0, ExpressionMax = 0;
    std::vector<int32_t> ExpressionValues;
    int ExpressionOEItem = 0;                    // RG_Filter_Expression_OE: 0 = 奇, 1 = 偶
    int ExpressionPrimeItem = 0;                 // RG_Filter_Expression_Prime: 0 = 质, 1 = 合

    // The scheme, group and list conditions, compiled (SchemeConditions.h).
    SchemeConditions Schemes;

    // The tolerance edits as typed (ed_filter_Canerror, ed_filter_Canerror2); read by the rebuild.
    QString CanErrorLowText, CanErrorHighText;
};
