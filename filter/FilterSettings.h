#pragma once
// The snapshot of the ticked filter conditions, taken on the GUI thread before a filter run
// and read (never written) by the filter workers. Plain data: every check box, radio choice and
// combo index that a test needs is copied here, so no worker ever touches a widget.
//
// Arrays that the filter tab numbers from 1 keep that numbering: entry 0 is unused.
// A member of a condition that is not ticked is left as the previous run left it; no test reads it.
#include "filter/SchemeConditions.h"

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

// The check boxes that switch a test of the pass on, as they stood when the snapshot was taken.
struct FilterChecks {
    // 基本过滤
    bool ck_Sum = false, ck_Odd = false, ck_OddSum = false, ck_Even = false, ck_EvenSum = false;
    bool ck_link = false, ck_EvenLink = false, ck_Oddlink = false, ck_likeEnd = false;
    bool ck_link2 = false, ck_EvenLink2 = false, ck_Oddlink2 = false, ck_likeEnd2 = false;
    bool ck_Constants = false, ck_zfSum = false, ck_small = false, ck_big = false;
    bool ck_area1 = false, ck_area2 = false, ck_area3 = false, ck_Prime = false, ck_primeSum = false;
    // 高级过滤
    bool ck_AC = false, ck_dispersive = false, ck_dispersive2 = false, ck_Space = false, ck_sum16 = false;
    bool ck_MaxSpace = false, ck_MinSpace = false, CK_HCall = false, ck_Hot = false, ck_setOver = false;
    bool ck_xbh = false, ck_LikePerTerm = false, ck_endSum = false, ck_Comends = false, ck_maxLike = false;
    bool ck_OpenEnds = false, ck_Hends = false, ck_Lends = false, ck_Oends = false, ck_Eends = false;
    bool ck_Pends = false, ck_NPends = false;
    // 自定义一 / 自定义二 / 增强过滤 (the conditions computed by the pass itself)
    bool ck_CFilter1 = false, ck_selfYL = false;
    bool ck_ComArea = false, ck_comAreaSum = false, ck_ComAreaYLSum = false;
    bool ck_DivRSum = false, CK_DivRYLSUM = false;
    bool ck_Cdiv1 = false, ck_Cdiv2 = false, ck_CDiv3 = false;
    bool ck_filter_ComEnds = false;
    // The tolerance setting: tolerant mode while ticked.
    bool ck_Filter_CanError = false;
    // The expression condition (applied after the workers, on the GUI thread).
    bool ck_Filter_Expression = false;
    bool ck_filter_Expression_OE = false, ck_filter_Expression_prime = false;
    bool ck_filter_Expression_between = false, ck_filter_Expression_inList = false;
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

    // --- range bounds -----------------------------------------------------------
    int32_t Sum16Min = 0, Sum16Max = 0;
    int32_t MaxLikeMin = 0, MaxLikeMax = 0;
    int32_t ZfSumMin = 0, ZfSumMax = 0;
    int32_t DivRSumMin = 0, DivRSumMax = 0;
    int32_t DivRYLSumMin = 0, DivRYLSumMax = 0;
    int32_t ComAreaSumMin = 0, ComAreaSumMax = 0;
    int32_t ComAreaYLSumMin = 0, ComAreaYLSumMax = 0;
    int32_t XbhMin = 0, XbhMax = 0;
    int32_t HotMin = 0, HotMax = 0;
    int32_t HCallMin = 0, HCallMax = 0;
    int32_t SetOverMin = 0, SetOverMax = 0;
    int32_t LikePerTermMin = 0, LikePerTermMax = 0;
    int32_t OpenEndsMin = 0, OpenEndsMax = 0;
    int32_t HEndsMin = 0, HEndsMax = 0;
    int32_t LEndsMin = 0, LEndsMax = 0;
    int32_t OEndsMin = 0, OEndsMax = 0;
    int32_t EEndsMin = 0, EEndsMax = 0;
    int32_t PEndsMin = 0, PEndsMax = 0;
    int32_t NPEndsMin = 0, NPEndsMax = 0;
    int32_t ConstantsMin = 0, ConstantsMax = 0;
    int32_t ACMin = 0, ACMax = 0;
    int32_t DispersiveMin = 0, DispersiveMax = 0;
    int32_t Dispersive2Min = 0, Dispersive2Max = 0;
    int32_t SpaceMin = 0, SpaceMax = 0;
    int32_t MinSpaceMin = 0, MinSpaceMax = 0;
    int32_t MaxSpaceMin = 0, MaxSpaceMax = 0;
    int32_t LikeEndMin = 0, LikeEndMax = 0;
    int32_t LikeEnd2Min = 0, LikeEnd2Max = 0;
    int32_t PrimeMin = 0, PrimeMax = 0;
    int32_t PrimeSumMin = 0, PrimeSumMax = 0;
    int32_t LinkMin = 0, LinkMax = 0;
    int32_t Link2Min = 0, Link2Max = 0;
    int32_t OddLinkMin = 0, OddLinkMax = 0;
    int32_t OddLink2Min = 0, OddLink2Max = 0;
    int32_t EvenLinkMin = 0, EvenLinkMax = 0;
    int32_t EvenLink2Min = 0, EvenLink2Max = 0;
    int32_t SmallMin = 0, SmallMax = 0;
    int32_t BigMin = 0, BigMax = 0;
    int32_t Area1Min = 0, Area1Max = 0;
    int32_t Area2Min = 0, Area2Max = 0;
    int32_t Area3Min = 0, Area3Max = 0;
    int32_t ComendsMin = 0, ComendsMax = 0;
    int32_t SumMin = 0, SumMax = 0;
    int32_t EndSumMin = 0, EndSumMax = 0;
    int32_t OddMin = 0, OddMax = 0;
    int32_t EvenMin = 0, EvenMax = 0;
    int32_t OddSumMin = 0, OddSumMax = 0;
    int32_t EvenSumMin = 0, EvenSumMax = 0;
    int32_t SelfYLMin = 0, SelfYLMax = 0;
    int32_t CFilter1Min = 0, CFilter1Max = 0;
    int32_t ZoneHitMin = 0, ZoneHitMax = 0;
    int32_t ComEndsMin = 0, ComEndsMax = 0;                                     // 自定义尾数个数
    std::array<int32_t, 4> ResidueCountMin{}, ResidueCountMax{};                // [1..3] 余数一 … 三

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
