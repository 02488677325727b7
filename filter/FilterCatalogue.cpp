// The catalogue of the bet-filter tab: every condition, its controls and their start state.
#include "filter/FilterModel.h"

#include "filter/FilterControls.h"

#include <QHash>

using namespace FilterControls;

namespace {

using K = KeyFilter;

QStringList numberItems(int from, int to)
{
    QStringList items;
    for (int i = from; i <= to; ++i) items << QString::number(i);
    return items;
}

struct Builder {
    std::vector<ControlDef> controls;
    std::vector<SectionDef> sections;
    QString section;
    QString box;
    FilterPage page = FilterPage::Basic;

    void startSection(const QString& name, FilterPage p, const QString& boxName, const QString& caption,
                      const QString& hint = QString())
    {
        section = name;
        box = boxName;
        page = p;
        sections.push_back(SectionDef{name, p, boxName, 0});
        ControlDef c;
        c.kind = ControlKind::CheckBox;
        c.name = boxName;
        c.section = name;
        c.caption = caption;
        c.hint = hint;
        c.startsEnabled = true;
        controls.push_back(c);
    }
    ControlDef& add(ControlKind kind, const QString& name, const QString& caption = QString())
    {
        ControlDef c;
        c.kind = kind;
        c.name = name;
        c.section = section;
        c.caption = caption;
        c.enabler = box;
        controls.push_back(c);
        return controls.back();
    }
    ControlDef& edit(const QString& name, int maxLength = 0, K keys = K::None, const QString& initial = QString())
    {
        ControlDef& c = add(ControlKind::Edit, name);
        c.maxLength = maxLength;
        c.keys = keys;
        c.initialText = initial;
        return c;
    }
    ControlDef& label(const QString& name, const QString& caption) { return add(ControlKind::Label, name, caption); }
    ControlDef& combo(const QString& name, const QStringList& items, const QString& initial)
    {
        ControlDef& c = add(ControlKind::Combo, name);
        c.items = items;
        c.initialIndex = items.indexOf(initial);
        return c;
    }
    ControlDef& dynCombo(const QString& name)
    {
        ControlDef& c = add(ControlKind::Combo, name);
        c.dynamicItems = true;
        return c;
    }
    ControlDef& radio(const QString& name, const QString& caption, const QStringList& items)
    {
        ControlDef& c = add(ControlKind::Radio, name, caption);
        c.items = items;
        c.initialIndex = 0;
        return c;
    }
    ControlDef& subBox(const QString& name, const QString& caption, const QString& hint = QString())
    {
        ControlDef& c = add(ControlKind::CheckBox, name, caption);
        c.hint = hint;
        return c;
    }
    ControlDef& button(const QString& name, const QString& caption, const QString& hint)
    {
        ControlDef& c = add(ControlKind::Button, name, caption);
        c.hint = hint;
        return c;
    }

    // A range condition: box, lower edit, ≤…≤ label, upper edit.
    void range(const QString& name, FilterPage p, const QString& boxName, const QString& caption,
               const QString& lower, const QString& labelName, const QString& upper, int len, K keys,
               const QString& labelText, const QString& hint)
    {
        startSection(name, p, boxName, caption, hint);
        edit(lower, len, keys);
        label(labelName, labelText);
        edit(upper, len, keys);
    }
};

struct RangeRow {
    const char* section;
    const char* box;
    const char* caption;
    const char* lower;
    const char* labelName;   // the ≤…≤ label between the edits
    const char* upper;
    int len;
    K keys;
    const char* label;
    const char* hint;
};

const RangeRow basicRows[] = {
    {"红球和值", ck_Sum, "红球和值", ED_minSum, LB_Sum, ED_MaxSum, 3, K::Digits, "≤红球和值≤", "如2,4,12,13,15,17中，红球和值为63...."},
    {"奇数个数", ck_Odd, "奇数个数", ED_MinOdd, LB_Odd, ED_MaxOdd, 1, K::ZeroToSix, "≤奇数个数≤", "如2,4,12,13,15,17中，奇数个数为3...."},
    {"奇数和值", ck_OddSum, "奇数和值", ED_MinOddSum, LB_OddSum, ED_MaxOddSum, 3, K::Digits, "≤奇数和值≤", "如2,4,12,13,15,17中，奇数和值为45...."},
    {"偶数个数", ck_Even, "偶数个数", ED_MinEven, LB_Even, ED_MaxEven, 1, K::ZeroToSix, "≤偶数个数≤", "如2,4,12,13,15,17中，偶数个数为3...."},
    {"偶数和值", ck_EvenSum, "偶数和值", ED_MinEvenSum, LB_EvenSum, ED_MaxEvenSum, 3, K::Digits, "≤偶数和值≤", "如2,4,12,13,15,17中，偶数和值为18...."},
    {"自然连号个数", ck_link, "自然连号个数", ED_minLink, LB_link, ED_MaxLink, 1, K::ZeroToSix, "≤自然连号数≤", "如2,4,12,13,15,17中，自然连号个数为2(12,13)...."},
    {"偶数连号个数", ck_EvenLink, "偶数连号个数", ED_minEvenLink, LB_EvenLink, ED_MaxEvenLink, 1, K::ZeroToSix, "≤偶数连号数≤", "如2,4,12,13,15,17中，偶数连号个数为2(2,4)...."},
    {"奇数连号个数", ck_Oddlink, "奇数连号个数", ED_MinOddLink, LB_Oddlink, ED_MaxOddLink, 1, K::ZeroToSix, "≤奇数连号数≤", "如2,4,12,13,15,17中，奇数连号个数为3(13,15,17)...."},
    {"同尾个数", ck_likeEnd, "同尾数号个数", ED_MinLikeEnd, LB_likeEnd, ED_MaxLikeEnd, 1, K::ZeroToSix, "≤同尾数个数≤", "如2,4,12,13,15,17中，同尾数号个数为2(2,12)...."},
    {"自然连号组数", ck_link2, "自然连号组数", ED_minLink2, LB_link2, ED_MaxLink2, 1, K::ZeroToNine, "≤自然连号组数≤", "如2,4,12,13,15,17中，自然连号组数为1(12-13)...."},
    {"偶数连号组数", ck_EvenLink2, "偶数连号组数", ED_minEvenLink2, LB_EvenLink2, ED_MaxEvenLink2, 1, K::ZeroToNine, "≤偶数连号组数≤", "如2,4,12,13,15,17中，偶数连号组数为1(2-4)...."},
    {"奇数连号组数", ck_Oddlink2, "奇数连号组数", ED_MinOddLink2, LB_Oddlink2, ED_MaxOddLink2, 1, K::ZeroToNine, "≤奇数连号组数≤", "如2,4,12,13,15,17中，奇数连号组数为2(13-15,15-17)...."},
    {"同尾组数", ck_likeEnd2, "同尾数号组数", ED_MinLikeEnd2, LB_likeEnd2, ED_MaxLikeEnd2, 1, K::ZeroToNine, "≤同尾数组数≤", "如2,4,12,13,15,17中，同尾数号组数为1(2-12)...."},
    {"恒值号组数", ck_Constants, "恒值号组数", ed_MinConstants, LB_Constants, ed_maxConstants, 1, K::ZeroToNine, "≤恒值号组数≤", "如2,4,12,16,15,18中，恒值号组数为1(16+18=34)...."},
    {"振幅和值", ck_zfSum, "振幅和值", ed_minzfSum, LB_zfSum, ed_maxZfSum, 2, K::Digits, "≤振幅和值≤", "将某一投注的六个号码分别与上期六位号码相减(位置要对应)，所得到的差的绝对值相加即为振幅和值。"},
    {"小区个数", ck_small, "小号(1-16)", ED_MinSmall, LB_small, ED_MaxSmall, 1, K::ZeroToSix, "≤小号个数≤", "如2,4,12,13,15,17中，小号个数为5...."},
    {"大区个数", ck_big, "大号(>16)", ED_MinBig, LB_big, ED_MaxBig, 1, K::ZeroToSix, "≤大号个数≤", "如2,4,12,13,15,17中，小号个数为1...."},
    {"区间一", ck_area1, "小号(01-11)", ED_MinArea1, LB_area1, ED_MaxArea1, 1, K::ZeroToSix, "≤一区号个数≤", "如2,4,12,13,15,17中，一区号个数为2...."},
    {"区间二", ck_area2, "中号(12-22)", ED_MinArea2, LB_area2, ED_MaxArea2, 1, K::ZeroToSix, "≤二区号个数≤", "如2,4,12,13,15,17中，二区号个数为4...."},
    {"区间三", ck_area3, "大号(23-33)", ED_MinArea3, LB_area3, ED_MaxArea3, 1, K::ZeroToSix, "≤三区号个数≤", "如2,4,12,13,15,17中，三区号个数为0...."},
    {"质数个数", ck_Prime, "质数个数", ED_MinPrime, LB_Prime, ED_MaxPrime, 1, K::ZeroToSix, "≤质数个数≤", "双色球中的质数:2 3 5 7 11 13 17 19 23 29 31\n　平均每期质数:2个"},
    {"质数和值", ck_primeSum, "质数和值", ED_MinPrimeSum, LB_primeSum, ED_maxPrimeSum, 3, K::Digits, "≤质数和值≤", "如2,4,12,13,15,17中，质数和值为2+13+17＝32...."},
};

// 高级过滤 before 包含号码 (the rows after it follow 包含尾数).
const RangeRow advancedRowsA[] = {
    {"AC值", ck_AC, "AC值", ED_MinAC, LB_AC, ED_MaxAC, 2, K::Digits, "≤AC值≤", "双色球的的AC值为0-10。\n其中小于4的AC出现非常少！"},
    {"号码散度", ck_dispersive, "号码散度一", ED_minDispersive, LB_dispersive, ED_MaxDispersive, 2, K::Digits, "≤号码散度一≤", "33枚红球号码与6枚中奖号码之差（以结果的绝对值为基准）的最小值中的最大一个。"},
    {"散度二", ck_dispersive2, "号码散度二", ED_minDispersive2, LB_dispersive2, ED_MaxDispersive2, 2, K::Digits, "≤号码散度二≤", "单注所有号码与当前号码之差(以结果的绝对值为准)的最小值中的最大的一个"},
    {"间距和值", ck_Space, "间距和(跨度)", ED_MinSpace, LB_Space, ED_MaxSpace, 2, K::Digits, "≤间距和≤", "如6,15,16,17,30,33中，间距和就是33-6=27。"},
    {"首尾和值", ck_sum16, "首尾和", ed_minSum16, LB_sum16, ed_maxSum16, 2, K::Digits, "≤首尾和≤", "如某期开奖红球为05-14-15-17-24-32，则首尾和为5+32＝37。"},
    {"最大间距", ck_MaxSpace, "最大间距", ED_MinMaxSpace, LB_MaxSpace, ED_MaxMaxSpace, 2, K::Digits, "≤最大间距≤", "如6,15,16,17,30,33中，最大间距是13"},
    {"最小间距", ck_MinSpace, "最小间距", ED_MinMinSpace, LB_MinSpace, ED_MaxMinSpace, 2, K::Digits, "≤最小间距≤", "如6,15,16,17,30,33中，最小间距是1"},
    {"总间隔", CK_HCall, "总遗漏和", ED_MinHCall, LB_HCall, ED_MaxHCall, 3, K::Digits, "≤总遗漏和≤", "即总间隔期数，双色球的平均总间隔为25"},
    {"热号个数", ck_Hot, "遗漏0-4个数", ED_MinHot, LB_Hot, ED_MaxHot, 1, K::ZeroToSix, "≤遗漏0-4个数≤", "软件中将遗漏值介于0～4的号码定义为热号"},
    {"号码偏度", ck_setOver, "偏度", ED_MinSetOver, LB_setOver, ED_MaxSetover, 2, K::Digits, "≤与本期偏度≤", "本期6个号码与上期6个号码之差的绝对值(6个)的最小值(6个)中最大的一个。"},
};

const RangeRow advancedRowsB[] = {
    {"斜边号个数", ck_xbh, "斜边号个数", Ed_MinXbh, LB_xbh, Ed_MaxXbh, 1, K::ZeroToSix, "≤斜边号个数≤", "例如2007043期开出号码3 8 10 11 14 30\n\n则对于044期2 4 7 9 10 11 12 13 15 29 31为斜边号。"},
    {"重号个数", ck_LikePerTerm, "重号", ED_MinLikePerTerm, LB_LikePerTerm, ED_MaxLikePerTerm, 1, K::ZeroToSix, "≤重号个数≤", "某一投注中所包含的本期已开奖号码的个数。"},
    {"尾数和值", ck_endSum, "尾数和值", ED_MinEndSum, LB_endSum, ED_MaxEndSum, 2, K::Digits, "≤尾数和值≤", "如6,15,16,17,30,33中，尾数和是6+5+6+7+0+3＝27"},
};

const RangeRow advancedRowsC[] = {
    {"最多重号", ck_maxLike, "最多重号", ED_MinMaxLike, LB_maxLike, ed_maxMaxLike, 1, K::ZeroToSix, "≤最多重号数≤", "某一注包含的六个号码与历史开出的所有号码分别比较，取最多相同个数。具体请参考号码分析中的“关联分析”。"},
    {"尾数个数", ck_OpenEnds, "开出尾数个数", ed_MinOpenEnds, LB_OpenEnds, ed_maxOpenEnds, 1, K::ZeroToSix, "≤尾数个数≤", "开出尾数个数指该期号码包含多少个不同尾数\n\n例如2007043期开奖红球为3 8 10 11 14 30，则包含3 8 0 1 4五个不同尾数。\n\n因此该期的尾数个数为5。"},
    {"高尾个数", ck_Hends, "高位尾数个数", ed_minHEnds, LB_Hends, ed_maxHends, 1, K::ZeroToSix, "≤高尾个数≤", "定义5～9为高位尾数，0～4为低位尾数\n如某开奖号码红球为05-14-15-17-24-32，则高位尾数有5 7两个。"},
    {"低尾个数", ck_Lends, "低位尾数个数", ed_MinLends, LB_Lends, ed_MaxLends, 1, K::ZeroToSix, "≤低尾个数≤", "定义5～9为高位尾数，0～4为低位尾数\n如某开奖号码红球为05-14-15-17-24-32，则低位尾数有2、4两个。"},
    {"奇尾个数", ck_Oends, "奇尾数个数", ed_minOends, LB_Oends, ed_maxOends, 1, K::ZeroToSix, "≤奇尾个数≤", "如某期开奖红球为05-14-15-17-24-32，则奇尾数有5 7两个。"},
    {"偶尾个数", ck_Eends, "偶尾数个数", ed_minEends, LB_Eends, ed_maxEends, 1, K::ZeroToSix, "≤偶尾个数≤", "如某期开奖红球为05-14-15-17-24-32，则偶尾数有2 4两个。"},
    {"质尾个数", ck_Pends, "质尾数个数", ed_minPends, LB_Pends, ed_maxPends, 1, K::ZeroToSix, "≤质尾个数≤", "定义尾数2 3 5 7为质尾数。\n如某开奖号码红球为05-14-15-17-24-32，则质尾数有2 5 7三个。"},
    {"合尾个数", ck_NPends, "合尾数个数", ed_minNPends, LB_NPends, ed_maxNPends, 1, K::ZeroToSix, "≤合尾个数≤", "定义尾数2 3 5 7为质尾数，其余则为合尾数\n如某开奖号码红球为05-14-15-17-24-32，则合尾数有4一个。"},
};

// Names of the per-position controls; their letter case differs from position to position.
struct PositionNames {
    const char *ball, *panel, *primeBox, *primeRadio, *oeBox, *oeRadio, *divBox, *div, *divR, *divLabel;
    const char *ylBox, *ylMin, *ylMax, *ylLabel, *zfBox, *zfMin, *zfMax, *zfLabel;
    const char *posBox, *posMin, *posMax, *posLabel, *comBox, *comEdit;
    const char* example;
};

const PositionNames positionNames[6] = {
    {ck_ball1, PN_R1F, ck_R1F_prime, RadioG_R1F_prime, ck_R1F_oe, RadioG_R1F_OE, ck_R1F_div, CB_R1F_div, CB_R1F_divR, LB_R1F_divR,
     ck_R1F_YL, ED_R1F_minYL, ED_R1F_MaxYL, LB_R1F_YL, ck_R1F_ZF, ed_R1F_minZF, ed_R1F_maxZF, LB_R1F_ZF,
     ck_R1F_position, ED_MinBall1, ED_MaxBall1, LB_ball1, ck_R1F_Comster, ED_R1F_Comster, "1 2 5"},
    {ck_ball2, PN_R2F, Ck_R2F_Prime, RadioG_R2F_Prime, CK_R2F_OE, RadioG_R2F_OE, Ck_R2F_Div, CB_R2F_Div, CB_R2F_divR, LB_R2F_divR,
     ck_R2F_YL, ED_R2F_minYL, ED_R2F_MaxYL, LB_R2F_YL, ck_R2F_ZF, ed_R2F_MinZF, ed_R2F_maxZF, LB_R2F_ZF,
     ck_R2F_position, ED_MinBall2, ED_MaxBall2, LB_ball2, ck_R2F_Comster, ED_R2F_Comster, "6 8 10"},
    {ck_ball3, PN_R3F, Ck_R3F_Prime, RadioG_R3F_Prime, CK_R3F_OE, RadioG_R3F_OE, Ck_R3F_Div, CB_R3F_Div, CB_R3F_divR, LB_R3F_divR,
     ck_R3F_YL, ED_R3F_minYL, ED_R3F_MaxYL, LB_R3F_YL, ck_R3F_zf, ed_R3F_minZF, ed_R3F_maxzf, LB_R3F_zf,
     ck_R3F_position, ED_MinBall3, ED_MaxBall3, LB_Ball3, ck_R3F_Comster, ED_R3F_Comster, "12 15 16 18"},
    {ck_ball4, PN_R4F, ck_R4F_Prime, RadioG_R4F_Prime, ck_R4F_OE, RadioG_R4F_oe, ck_R4F_Div, cb_R4F_div, cb_R4F_DivR, LB_R4F_DIVR,
     ck_R4F_YL, ed_R4F_minYl, ed_R4F_maxYL, LB_R4F_YL, ck_R4F_zf, ed_R4F_minZF, ed_R4f_maxzf, LB_R4F_ZF,
     ck_R4F_position, ED_Minball4, ED_MaxBall4, LB_Ball4, ck_R4F_Comster, ed_R4F_Comster, "18 20"},
    {ck_ball5, PN_R5F, ck_R5F_Prime, RadioG_R5F_Prime, ck_R5F_OE, RadioG_R5F_oe, ck_R5F_Div, cb_R5F_div, cb_R5F_DivR, LB_R5F_DIVR,
     ck_R5F_YL, ed_R5F_minYl, ed_R5F_maxYL, LB_R5F_YL, ck_R5F_zf, ed_R5F_minZF, ed_R5F_maxZF, lb_R5F_zf,
     ck_R5F_position, ED_MinBall5, ED_maxBall5, LB_ball5, ck_R5F_Comster, ed_R5F_Comster, "25 26 28 29"},
    {ck_ball6, PN_R6F, ck_R6F_Prime, RadioG_R6F_Prime, ck_R6F_OE, RadioG_R6F_oe, ck_R6F_Div, cb_R6F_div, cb_R6F_DivR, LB_R6F_DIVR,
     ck_R6F_YL, ed_R6F_minYl, ed_R6F_maxYL, LB_R6F_YL, ck_R6F_zf, ed_R6F_minZf, ed_R6F_maxZF, lb_R6F_zf,
     ck_R6F_position, ED_MinBall6, ED_MaxBall6, LB_Ball6, ck_R6F_Comster, ed_R6F_Comster, "30 31 33"},
};

const char* const positionSections[6] = {"红球一", "红球二", "红球三", "红球四", "红球五", "红球六"};

void buildPosition(Builder& b, int k)
{
    const PositionNames& n = positionNames[k - 1];
    const QString kk = QString::number(k);
    b.startSection(positionSections[k - 1], k <= 3 ? FilterPage::Red13 : FilterPage::Red46, n.ball, "红球" + kk);
    ControlDef& panel = b.add(ControlKind::Panel, n.panel);
    (void)panel;
    auto inPanel = [&](ControlDef& c, const QString& enabler) -> ControlDef& {
        c.container = n.panel;
        c.enabler = enabler;
        return c;
    };
    auto sub = [&](const char* name, const QString& caption, const QString& hint = QString()) {
        ControlDef& c = b.subBox(name, caption, hint);
        c.container = n.panel;
        c.enabler.clear();
        c.startsEnabled = true;
    };
    sub(n.primeBox, "质数");
    inPanel(b.radio(n.primeRadio, QString(), {"质数", "合数"}), n.primeBox);
    sub(n.oeBox, "奇偶");
    inPanel(b.radio(n.oeRadio, QString(), {"奇数", "偶数"}), n.oeBox);
    sub(n.divBox, "不除");
    inPanel(b.combo(n.div, numberItems(2, 11), "6"), n.divBox);
    ControlDef& yu = inPanel(b.label(n.divLabel, "余"), QString());
    yu.startsEnabled = true;
    inPanel(b.combo(n.divR, numberItems(0, 5), "0"), n.divBox);
    sub(n.ylBox, "遗漏值");
    inPanel(b.edit(n.ylMin, 2, K::Digits), n.ylBox);
    inPanel(b.label(n.ylLabel, "→"), n.ylBox);
    inPanel(b.edit(n.ylMax, 2, K::Digits), n.ylBox);
    sub(n.zfBox, "振幅");
    inPanel(b.edit(n.zfMin, 2, K::Digits), n.zfBox);
    inPanel(b.label(n.zfLabel, "→"), n.zfBox);
    inPanel(b.edit(n.zfMax, 2, K::Digits), n.zfBox);
    sub(n.posBox, "定位");
    inPanel(b.edit(n.posMin, 2, K::Digits), n.posBox);
    inPanel(b.label(n.posLabel, "≤红球" + kk + "≤"), n.posBox);
    inPanel(b.edit(n.posMax, 2, K::Digits), n.posBox);
    sub(n.comBox, "自定位",
        QStringLiteral("号码自定位过滤：\n　　比如你觉得号码%1只可能在%2中的一个，则把“自定位”选中，然后在号码框中输入“%2”即可！")
            .arg(k)
            .arg(QString::fromUtf8(n.example)));
    inPanel(b.edit(n.comEdit), n.comBox);
}

void buildRange(Builder& b, const RangeRow& r, FilterPage page)
{
    b.range(QString::fromUtf8(r.section), page, r.box, QString::fromUtf8(r.caption), r.lower, r.labelName, r.upper, r.len,
            r.keys, QString::fromUtf8(r.label), QString::fromUtf8(r.hint));
}

// 号码组合一 … 三 (boxes ck_Cfilter2 … 4).
struct GroupRow {
    const char *section, *box, *caption, *label1, *edit, *label3, *counts;
};
const GroupRow groupRows[3] = {
    {"号码组合一", ck_Cfilter2, "号码组合过滤一　(右键快捷输入)", LB_Cfilter21, ED_Cfilter2, LB_Cfilter23, ED_Filter_ComNos1},
    {"号码组合二", ck_Cfilter3, "号码组合过滤二　(个数1-3仅表示1和3)", LB_Cfilter31, ED_Cfilter3, LB_Cfilter33, ED_Filter_ComNos2},
    {"号码组合三", ck_Cfilter4, "号码组合过滤三　(要1至3个需输入1 2 3)", LB_Cfilter41, ED_Cfilter4, LB_Cfilter43, ED_Filter_ComNos3},
};

// 余数一 … 三.
struct ResidueRow {
    const char *section, *box, *divisor, *yu, *remainder, *shu, *min, *label, *max;
};
const ResidueRow residueRows[3] = {
    {"余数一", ck_Cdiv1, CB_Cdiv1, LB_CDivYu1, CB_CDivR1, LB_CDivShu1, ED_MinCdiv1, LB_CDiv1, ED_MaxCdiv1},
    {"余数二", ck_Cdiv2, CB_CDiv2, LB_CDivYu2, CB_CDivR2, LB_CDivShu2, ED_MinCDiv2, LB_CDiv2, ED_MaxCdiv2},
    {"余数三", ck_CDiv3, CB_CDiv3, LB_CDivYu3, CB_CDivR3, LB_CDivShu3, ED_MinCdiv3, LB_CDiv3, ED_maxCdiv3},
};

// The three pairs of 号码互斥.
struct MutexRow {
    const char *box, *first, *with, *second, *apart;
};
const MutexRow mutexRows[3] = {
    {ck_ComMutex1, ED_ComMutex1_1, LB_ComMutex1_1, ED_ComMutex1_2, LB_ComMutex1_2},
    {ck_ComMutex2, ED_ComMutex2_1, LB_ComMutex2_1, ED_ComMutex2_2, LB_ComMutex2_2},
    {ck_ComMutex3, ED_ComMutex3_1, LB_ComMutex3_1, ED_ComMutex3_2, LB_ComMutex3_2},
};

// 间距一 … 五.
struct GapRow {
    const char *word, *box, *edit, *button;
};
const GapRow gapRows[5] = {
    {"一", ck_filter_dis1, ed_filter_dis1, SB_filter_dis1}, {"二", ck_filter_dis2, ed_filter_dis2, SB_filter_dis2},
    {"三", ck_filter_dis3, ed_filter_dis3, SB_filter_dis3}, {"四", ck_filter_dis4, ed_filter_dis4, SB_filter_dis4},
    {"五", ck_filter_dis5, ed_filter_dis5, SB_filter_dis5},
};

// 余数比, 余数模式, 区间模式.
struct PatternRow {
    const char *section, *box, *caption, *combo;
    int last;
    const char *label1Name, *label1, *panel, *label2Name, *label2, *edit, *hint;
    const char *excludeName, *keepName;   // the panel's radio buttons 排除 and 保留
};
const PatternRow patternRows[3] = {
    {"余数比", ck_Filter_Rmode, "除", CB_Filter_Rmode, 9, CB_Filter_Rmode_Label1, "余数", PN_Filter_Rmode,
     CB_Filter_Rmode_Label2, "列表中余数比", ED_Filter_Rmode, "位数不足前面自动补0，除3余数比24表示024", "RB_FIlter_Rmode1",
     "RB_FIlter_Rmode2"},
    {"余数模式", ck_Filter_Rmode2, "除", CB_Filter_Rmode2, 10, CB_Filter_Rmode2_Label1, "余数", PN_Filter_Rmode2,
     CB_Filter_Rmode2_Label2, "列表中的模式", ED_Filter_Rmode2,
     "位数不足前面自动补0，除3余数模式10212表示010212，即红一除3余0，红二除3余1……", "RB_FIlter_Rmode12", "RB_FIlter_Rmode22"},
    {"区间模式", ck_filter_Amode, "分", CB_filter_Amode, 9, CB_filter_Amode_Label1, "区间", PN_FIlter_Amode,
     CB_filter_Amode_Label2, "列表中的模式", ED_filter_Amode, "如排除或保留三区间比222和321，则输入112233,111223",
     "RB_FIlter_Amode1", "RB_FIlter_Amode2"},
};

// 行列图一 … 三.
struct MatrixRow {
    const char *section, *box, *caption;
    const char *nameLabel, *name, *rowLabel, *row, *colLabel, *col, *countLabel, *min, *toLabel, *max;
};
const MatrixRow matrixRows[3] = {
    {"行列图一", ck_Filter_HLT1, "行列图过滤一", LB_Filter_HLT1_Name, CB_Filter_HLT1_Name, LB_Filter_HLT1_H, CB_Filter_HLT1_H,
     LB_Filter_HLT1_L, CB_Filter_HLT1_L, LB_Filter_HLT1, CB_Filter_minHLT1, LB_Filter_HLT1_, CB_Filter_MaxHLT1},
    {"行列图二", ck_Filter_HLT2, "行列图过滤二", LB_Filter_HLT2_Name, CB_Filter_HLT2_Name, LB_Filter_HLT2_H, CB_Filter_HLT2_H,
     LB_Filter_HLT2_L, CB_Filter_HLT2_L, LB_Filter_HLT2, CB_Filter_minHLT2, LB_Filter_HLT2_, CB_Filter_MaxHLT2},
    {"行列图三", ck_Filter_HLT3, "行列图过滤三", LB_Filter_HLT3_Name, CB_Filter_HLT3_Name, LB_Filter_HLT3_H, CB_Filter_HLT3_H,
     LB_Filter_HLT3_L, CB_Filter_HLT3_L, LB_Filter_HLT3, CB_Filter_minHLT3, LB_Filter_HLT3_, CB_Filter_maxHLT3},
};

// 行列图空行, 行列图空列.
struct EmptyLineRow {
    const char *section, *box, *scheme, *label, *labelText, *min, *toLabel, *max;
};
const EmptyLineRow emptyLineRows[2] = {
    {"行列图空行", ck_Filter_HLT_emptyH, CB_Filter_HLT_emptyH, LB_Filter_HLT_emptyH, "空行", ed_Filter_HLT_minEmptyH,
     LB_Filter_HLT_emptyH_, ed_Filter_HLT_maxEmptyH},
    {"行列图空列", ck_Filter_HLT_emptyL, CB_Filter_HLT_emptyL, LB_Filter_HLT_emptyL, "空列", ed_Filter_HLT_minEmptyL,
     LB_Filter_HLT_emptyL_, ed_Filter_HLT_maxEmptyL},
};

// 自定义分析一 … 三.
struct ZoneRow {
    const char *section, *box, *caption;
    const char *nameLabel, *name, *areaLabel, *area, *countLabel, *min, *toLabel, *max;
};
const ZoneRow zoneRows[3] = {
    {"自定义分析一", ck_Filter_ComArea1, "自定义区间过滤一", LB_Filter_ComArea1_name, CB_Filter_ComArea1_Name,
     LB_Filter_ComArea1_AreaName, CB_Filter_ComArea1_Area, LB_Filter_ComArea1, CB_Filter_minComArea1, LB_Filter_ComArea1_,
     CB_Filter_maxComArea1},
    {"自定义分析二", ck_Filter_ComArea2, "自定义区间过滤二", LB_Filter_ComArea2_name, CB_Filter_ComArea2_Name,
     LB_Filter_ComArea2_AreaName, CB_Filter_ComArea2_Area, LB_Filter_ComArea2, CB_Filter_minComArea2, LB_Filter_ComArea2_,
     CB_Filter_maxComArea2},
    {"自定义分析三", ck_Filter_ComArea3, "自定义区间过滤三", LB_Filter_ComArea3_name, CB_Filter_ComArea3_Name,
     LB_Filter_ComArea3_AreaName, CB_Filter_ComArea3_Area, LB_Filter_ComArea3, CB_Filter_minComArea3, LB_Filter_ComArea3_,
     CB_Filter_maxComArea3},
};

// A label that is never switched by a box: enabled from the start.
void alwaysEnabled(ControlDef& c)
{
    c.enabler.clear();
    c.startsEnabled = true;
}

Builder buildAll()
{
    Builder b;
    // 基本过滤
    for (const RangeRow& r : basicRows) buildRange(b, r, FilterPage::Basic);
    // 高级过滤
    for (const RangeRow& r : advancedRowsA) buildRange(b, r, FilterPage::Advanced);
    b.startSection("包含号码", FilterPage::Advanced, ck_HaveBall, "必须包含号码");
    for (const char* e : {ED_HaveBall1, ED_HaveBall2, ED_HaveBall3}) b.edit(e, 2, K::Digits);
    b.startSection("包含尾数", FilterPage::Advanced, ck_HaveEnd, "必须包含尾数");
    for (const char* e : {ED_HaveEnd1, ED_HaveEnd2, ED_HaveEnd3}) b.edit(e, 1, K::Digits);
    for (const RangeRow& r : advancedRowsB) buildRange(b, r, FilterPage::Advanced);
    b.startSection("自定义尾数", FilterPage::Advanced, ck_Comends, "尾数");
    b.combo(CB_Comends, numberItems(0, 9), "0");
    b.label(LB_Comends1, "个数");
    b.edit(ED_MinComends, 2, K::Digits);
    b.label(LB_Comends, "≤尾数0个数≤");
    b.edit(ED_maxComends, 2, K::Digits);
    for (const RangeRow& r : advancedRowsC) buildRange(b, r, FilterPage::Advanced);

    // 红球1-3, 红球4-6
    for (int k = 1; k <= 6; ++k) buildPosition(b, k);

    // 自定义一
    b.startSection("多期重号", FilterPage::Custom1, ck_CFilter1, "自定义重号过滤");
    b.label(LB_Cfilter11, "与最近");
    b.combo(CB_Cfilter1M, numberItems(1, 10), "2");
    b.label(LB_Cfilter12, "期重号");
    b.combo(CB_Cfilter1N1, numberItems(0, 6), "2");
    b.label(LB_Cfilter14, "→");
    b.combo(CB_CFilter1N2, numberItems(0, 6), "3");
    b.label(LB_Cfilter13, "个");
    for (const GroupRow& g : groupRows) {
        b.startSection(QString::fromUtf8(g.section), FilterPage::Custom1, g.box, QString::fromUtf8(g.caption));
        b.label(g.label1, "号码组合");
        b.edit(g.edit);
        b.label(g.label3, "开出个数");
        b.edit(g.counts).hint = "提示：输入1-3只保留1或3个，需要输入1 2 3才是保留1至3个。";
    }
    b.startSection("自定遗漏值", FilterPage::Custom1, ck_selfYL, "自定义遗漏值过滤");
    b.label(LB_SelfYL1, "遗漏值");
    b.combo(CB_SelfYL, numberItems(0, 5), "1").typeable = true;
    b.label(LB_SelfYL2, "的号码");
    b.combo(CB_MinSelfYL, numberItems(0, 6), "0");
    b.label(LB_SelfYL3, "→");
    b.combo(CB_MaxSelfYL, numberItems(0, 6), "1");
    b.label(LB_SelfYL4, "个");
    b.startSection("表达式过滤", FilterPage::Custom1, ck_Filter_Expression, "自定义表达式过滤(结果为整数)");
    b.label(LB_filter_Expression1, "公式");
    b.dynCombo(CB_Filter_Expression);
    b.label(LB_filter_Expression2, "的值");
    b.subBox(ck_filter_Expression_OE, QString());
    b.radio(RG_Filter_Expression_OE, "奇偶", {"奇", "偶"}).enabler = ck_filter_Expression_OE;
    b.subBox(ck_filter_Expression_prime, QString());
    b.radio(RG_Filter_Expression_Prime, "质合", {"质", "合"}).enabler = ck_filter_Expression_prime;
    b.subBox(ck_filter_Expression_between, "介于");
    b.edit(ed_filter_minExpression).enabler = ck_filter_Expression_between;
    b.label(LB_filter_Expression3, "→").enabler = ck_filter_Expression_between;
    b.edit(ed_filter_maxExpression).enabler = ck_filter_Expression_between;
    b.subBox(ck_filter_Expression_inList, "排除以下列表中的值");
    b.label(LB_filter_Expression4, "值列表").enabler = ck_filter_Expression_inList;
    b.edit(ed_filter_ExpressionList).enabler = ck_filter_Expression_inList;
    b.startSection("允许错误", FilterPage::Custom1, ck_Filter_CanError, "允许错误条件数(不含表达式)",
                   "本次过滤允许错误条件数(不包含“表达式”条件)");
    b.edit(ed_filter_Canerror, 0, K::Digits);
    b.label(LB_filter_Canerror, "→");
    b.edit(ed_filter_Canerror2, 0, K::Digits);

    // 自定义二
    b.startSection("自定义区间", FilterPage::Custom2, ck_ComArea, "第");
    alwaysEnabled(b.label(LB_ComArea, "设33个红球划分的区间数为"));
    alwaysEnabled(b.combo(CB_ComArea, numberItems(2, 11), "8"));
    b.combo(CB_ComArea2, numberItems(1, 8), "1");
    alwaysEnabled(b.label(LB_ComArea2, "区间包含号码"));
    b.combo(CB_minComArea, numberItems(0, 6), "1");
    b.label(LB_ComArea3, "—");
    b.combo(CB_MaxComArea, numberItems(0, 6), "2");
    b.label(LB_ComArea4, "个");
    b.startSection("区间和值", FilterPage::Custom2, ck_comAreaSum, "区间和值");
    b.edit(ED_minComAreaSum, 3, K::Digits);
    b.label(LB_ComAreaSum, "≤区间和值≤");
    b.edit(ed_maxComAreaSum, 3, K::Digits);
    b.startSection("区间遗漏和", FilterPage::Custom2, ck_ComAreaYLSum, "区间遗漏和");
    b.edit(ED_MinComAreaYLSUM, 3, K::Digits);
    b.label(LB_ComAreaYLSum, "≤区间遗漏和≤");
    b.edit(ED_MaxComAreaYLSUM, 3, K::Digits);
    for (int j = 1; j <= 3; ++j) {
        const ResidueRow& r = residueRows[j - 1];
        b.startSection(QString::fromUtf8(r.section), FilterPage::Custom2, r.box, "包含除");
        b.combo(r.divisor, numberItems(2, 11), "3");
        alwaysEnabled(b.label(r.yu, "余"));
        b.combo(r.remainder, numberItems(0, 2), QString::number(j - 1));
        alwaysEnabled(b.label(r.shu, "数"));
        b.edit(r.min, 1, K::ZeroToSix);
        b.label(r.label, QStringLiteral("≤除3余%1号个数≤").arg(j - 1));
        b.edit(r.max, 1, K::ZeroToSix);
    }
    b.startSection("余数和值", FilterPage::Custom2, ck_DivRSum, "除");
    b.combo(CB_DivRsum, numberItems(2, 11), "3");
    alwaysEnabled(b.label(LB_divRsum, "余数和值"));
    b.edit(ed_minDivRsum, 2, K::ZeroToNine);
    b.label(LB_divRsum2, "≤除3余数和值≤");
    b.edit(ed_maxDivRsum, 2, K::ZeroToNine);
    b.startSection("余数遗漏和", FilterPage::Custom2, CK_DivRYLSUM, "除");
    b.combo(CB_DivRYLSum, numberItems(2, 11), "3");
    alwaysEnabled(b.label(LB_DivRylSum, "余数遗漏和"));
    b.edit(ED_minDivRylSum, 2, K::ZeroToNine);
    b.label(LB_DivRylSum2, "≤除3余数遗漏和≤");
    b.edit(ED_maxDivRylSUm, 2, K::ZeroToNine);
    b.startSection("号码互斥", FilterPage::Custom2, ck_ComMutex, "自定义号码互斥过滤 (即两号码不同出)");
    for (const MutexRow& m : mutexRows) {
        b.subBox(m.box, "号码");
        b.edit(m.first, 2, K::ZeroToNine).enabler = m.box;
        b.label(m.with, "与").enabler = m.box;
        ControlDef& second = b.edit(m.second, 2, K::ZeroToNine);
        second.enabler = m.box;
        second.startsEnabled = true;
        b.label(m.apart, "不在同一注中").enabler = m.box;
    }
    b.startSection("组合互斥", FilterPage::Custom2, ck_ListMutex,
                   "号码组合互斥过滤(组合一中任一号码与组合二中任一号码不在同一注中)");
    b.label(LB_List1, "组合一");
    b.edit(ed_List1);
    b.label(LB_list2, "组合二");
    b.edit(ed_list2);

    // 自定义三
    for (const GapRow& g : gapRows) {
        const QString word = QString::fromUtf8(g.word);
        b.startSection("间距" + word, FilterPage::Custom3, g.box, "指定『间距" + word + "』在列表指定的范围中");
        b.edit(g.edit).hint = "填写1..32间的任意整数，多个数字间用其他非数字字符隔开";
        b.button(g.button, "...", "通过鼠标点击选择相应间距值");
    }
    for (const PatternRow& p : patternRows) {
        b.startSection(QString::fromUtf8(p.section), FilterPage::Custom3, p.box, QString::fromUtf8(p.caption));
        b.combo(p.combo, numberItems(2, p.last), "3");
        alwaysEnabled(b.label(p.label1Name, QString::fromUtf8(p.label1)));
        b.radio(p.panel, QString(), {"排除", "保留"}).itemNames = {QString::fromLatin1(p.excludeName), QString::fromLatin1(p.keepName)};
        alwaysEnabled(b.label(p.label2Name, QString::fromUtf8(p.label2)));
        b.edit(p.edit).hint = QString::fromUtf8(p.hint);
    }

    // 增强过滤
    for (const MatrixRow& m : matrixRows) {
        b.startSection(QString::fromUtf8(m.section), FilterPage::Enhanced, m.box, QString::fromUtf8(m.caption));
        b.label(m.nameLabel, "方案");
        b.dynCombo(m.name);
        b.label(m.rowLabel, "行");
        b.dynCombo(m.row);
        b.label(m.colLabel, "列");
        b.dynCombo(m.col);
        b.label(m.countLabel, "包含号码个数");
        b.combo(m.min, numberItems(0, 6), "0");
        b.label(m.toLabel, "→");
        b.combo(m.max, numberItems(0, 6), "3");
    }
    for (const EmptyLineRow& e : emptyLineRows) {
        b.startSection(QString::fromUtf8(e.section), FilterPage::Enhanced, e.box, "方案");
        b.dynCombo(e.scheme);
        b.label(e.label, QString::fromUtf8(e.labelText));
        b.edit(e.min, 2, K::Digits, "1");
        b.label(e.toLabel, "→");
        b.edit(e.max, 2, K::Digits, "2");
    }
    for (const ZoneRow& z : zoneRows) {
        b.startSection(QString::fromUtf8(z.section), FilterPage::Enhanced, z.box, QString::fromUtf8(z.caption));
        b.label(z.nameLabel, "方案");
        b.dynCombo(z.name);
        b.label(z.areaLabel, "的区间");
        b.dynCombo(z.area);
        b.label(z.countLabel, "包含号码个数");
        b.combo(z.min, numberItems(0, 6), "0");
        b.label(z.toLabel, "→");
        b.combo(z.max, numberItems(0, 6), "3");
    }
    b.startSection("自定义尾数个数", FilterPage::Enhanced, ck_filter_ComEnds, "下列尾数中");
    b.edit(ED_filter_Comends);
    b.label(LB_Filter_ComEnds, "开出尾数个数");
    b.combo(CB_filter_minComEnds, numberItems(0, 6), "0");
    b.label(LB_Filter_ComEnds2, "→");
    b.combo(CB_filter_maxComEnds, numberItems(0, 6), "3");
    b.startSection("号码组合增强", FilterPage::Enhanced, ck_Filter_betterComArea, "号码组合增强过滤");
    b.label(LB_Filter_betterComArea, "号码组合");
    b.edit(ED_Filter_betterComArea1);
    b.subBox(ck_Filter_betterComArea1, "出号和值");
    b.edit(ED_Filter_betterComArea2).enabler = ck_Filter_betterComArea1;
    b.button(SB_Filter_betterComArea, "...", "出号和值编辑").enabler = ck_Filter_betterComArea1;
    b.subBox(ck_Filter_betterComArea2, "出尾个数");
    b.edit(ED_Filter_betterComArea3).enabler = ck_Filter_betterComArea2;
    return b;
}

// File order of the 87 sections.
const char* const fileOrder[] = {
    "号码互斥", "红球和值", "尾数和值", "奇数个数", "奇数和值", "偶数个数", "偶数和值", "自然连号个数", "偶数连号个数",
    "奇数连号个数", "同尾个数", "自然连号组数", "偶数连号组数", "奇数连号组数", "同尾组数", "恒值号组数", "尾数个数",
    "高尾个数", "低尾个数", "奇尾个数", "偶尾个数", "质尾个数", "合尾个数", "重号个数", "最多重号", "振幅和值",
    "组合互斥", "斜边号个数", "小区个数", "大区个数", "区间一", "区间二", "区间三", "AC值", "号码散度", "散度二",
    "间距和值", "首尾和值", "最大间距", "最小间距", "总间隔", "热号个数", "自定遗漏值", "质数个数", "质数和值", "号码偏度",
    "包含号码", "包含尾数", "表达式过滤", "自定义尾数", "行列图一", "行列图二", "行列图三", "行列图空行", "行列图空列",
    "自定义分析一", "自定义分析二", "自定义分析三", "自定义尾数个数", "自定义区间", "区间和值", "区间遗漏和", "余数和值",
    "余数遗漏和", "余数一", "余数二", "余数三", "红球一", "红球二", "红球三", "红球四", "红球五", "红球六", "多期重号",
    "号码组合一", "号码组合二", "号码组合三", "号码组合增强", "间距一", "间距二", "间距三", "间距四", "间距五", "余数比",
    "余数模式", "区间模式", "允许错误",
};

struct Catalogue {
    std::vector<SectionDef> sections;
    std::vector<ControlDef> controls;
    QHash<QString, int> sectionIndex;
    QHash<QString, int> controlIndex;

    Catalogue()
    {
        Builder b = buildAll();
        controls = std::move(b.controls);
        QHash<QString, SectionDef> byName;
        for (const SectionDef& s : b.sections) byName.insert(s.name, s);
        int order = 1;
        for (const char* name : fileOrder) {
            SectionDef s = byName.value(QString::fromUtf8(name));
            s.fileOrder = order++;
            sectionIndex.insert(s.name, int(sections.size()));
            sections.push_back(s);
        }
        for (int i = 0; i < int(controls.size()); ++i) {
            ControlDef& c = controls[size_t(i)];
            if (c.kind == ControlKind::Label && c.enabler.isEmpty() && c.container.isEmpty()) c.startsEnabled = true;
            controlIndex.insert(c.name, i);
        }
    }
};

const Catalogue& catalogue()
{
    static const Catalogue c;
    return c;
}

} // namespace

QChar filterKey(KeyFilter filter, QChar key)
{
    const char16_t k = key.unicode();
    switch (filter) {
    case KeyFilter::None:
        return key;
    case KeyFilter::Digits:
        return (k >= u'0' && k <= u'9') || k == u'\b' || k == u'\t' || k == u'\r' ? key : QChar(0);
    case KeyFilter::ZeroToSix:
        return (k >= u'0' && k <= u'6') || k == u'\b' ? key : QChar(0);
    case KeyFilter::ZeroToNine:
        return (k >= u'0' && k <= u'9') || k == u'\b' ? key : QChar(0);
    }
    return QChar(0);
}

namespace FilterCatalogue {

const std::vector<SectionDef>& sections() { return catalogue().sections; }
const std::vector<ControlDef>& controls() { return catalogue().controls; }

const SectionDef* section(const QString& name)
{
    const auto& c = catalogue();
    auto it = c.sectionIndex.constFind(name);
    return it == c.sectionIndex.constEnd() ? nullptr : &c.sections[size_t(*it)];
}

const ControlDef* control(const QString& name)
{
    const auto& c = catalogue();
    auto it = c.controlIndex.constFind(name);
    return it == c.controlIndex.constEnd() ? nullptr : &c.controls[size_t(*it)];
}

std::vector<const ControlDef*> controlsOf(const QString& sectionName)
{
    std::vector<const ControlDef*> result;
    for (const ControlDef& c : catalogue().controls)
        if (c.section == sectionName) result.push_back(&c);
    return result;
}

QStringList positionSubBoxes(int position)
{
    if (position < 1 || position > 6) return {};
    const PositionNames& n = positionNames[position - 1];
    // prime, odd/even, remainder, omission, position, allowed values, amplitude
    return {n.primeBox, n.oeBox, n.divBox, n.ylBox, n.posBox, n.comBox, n.zfBox};
}

} // namespace FilterCatalogue
