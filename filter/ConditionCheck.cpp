// The condition check against one past draw: rows, values and verdicts, in the order of the
// conditions' rows (FilterCatalogue.h).
#include "filter/ConditionCheck.h"

#include "draws/Metrics.h"
#include "filter/BatchFilter.h"
#include "filter/ConditionKinds.h"
#include "filter/FilterCatalogue.h"
#include "filter/FilterPass.h"
#include "filter/FilterSettings.h"
#include "filter/FilterSnapshot.h"
#include "filter/SchemeConditions.h"
#include "platform/AppError.h"

#include <QHash>

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <set>


namespace {

// A stop of the check: the message box's text and caption.
struct CheckStop {
    QString text, caption;
};

const QString kYes = QStringLiteral("Yes");
const QString kErrorCaption = QStringLiteral("出错提示");

QString L(const char* s) { return QString::fromUtf8(s); }

// The numbers of a list text within the bounds, as a set (a number listed twice counts once).
std::set<int> listSet(const QString& text, int lo, int hi)
{
    const MyStrToInt l = StrToNumbers(text, lo, hi);
    return std::set<int>(l.Numbers.begin(), l.Numbers.end());
}

std::vector<int32_t> listNumbers(const QString& text, int lo, int hi) { return StrToNumbers(text, lo, hi).Numbers; }

QString joinNonEmpty(const QStringList& parts) { return parts.join(QLatin1Char(' ')); }

}  // namespace

// The check of one draw: the rows of each switched-on section, made by its row's kind
// (ConditionChecks, below).
class ConditionChecker {
public:
    ConditionChecker(const IniDocument& doc, const DrawTables& tables, int h, const ConditionCheckSchemes& schemes,
                     ConditionCheckResult& out)
        : t_(tables), h_(h), schemes_(schemes), out_(out)
    {
        // one pass over the file; the first section of a name and its first key of a name count,
        // names compared without case, as the file's own reads do
        for (const IniDocument::SectionValues& sv : doc.readAllSections()) {
            const QString name = sv.name.toCaseFolded();
            if (values_.contains(name))
                continue;
            QHash<QString, QString>& keys = values_[name];
            for (const auto& [k, v] : sv.keys) {
                const QString key = k.toCaseFolded();
                if (!keys.contains(key))
                    keys.insert(key, v);
            }
        }
        const BallRow& d = tables.Balls[size_t(h)];
        for (int k = 0; k < 6; ++k) {
            R_[size_t(k)] = d[size_t(k + 1)];
            bet_.reds[size_t(k)] = uint8_t(std::clamp(R_[size_t(k)], 0, 255));
            valid_ = valid_ && R_[size_t(k)] >= 1 && R_[size_t(k)] <= 33;
        }
        bet_.blue = uint8_t(std::clamp(d[7], 0, 255));
        if (h > 0)
            for (int k = 0; k < 6; ++k)
                P_[size_t(k)] = tables.Balls[size_t(h - 1)][size_t(k + 1)];
        history_.Balls.assign(tables.Balls.begin(), tables.Balls.begin() + h);
        for (int k = 1; k <= 6; ++k)
            base_.LastReds[size_t(k)] = P_[size_t(k - 1)];
        if (size_t(h) < tables.BallYL.size())
            for (int n = 1; n <= 33; ++n)
                base_.LastOmission[size_t(n)] = tables.BallYL[size_t(h)][size_t(n)];
    }

    void run();

    // The rows of the conditions of each kind.
    void plainRange(const ConditionRow& cond);
    void selfOmissionRow(const ConditionRow& cond);
    void mutexPairRows(const ConditionRow& cond);
    void residueSumRow(const ConditionRow& cond);
    void residueCountRow(const ConditionRow& cond);
    void containedRow(const ConditionRow& cond, bool tails);
    void customEndRow(const ConditionRow& cond);
    void zoneHitRow(const ConditionRow& cond);
    void zoneSumRow(const ConditionRow& cond);
    void positionRows(const ConditionRow& cond);
    void groupRow(const ConditionRow& cond);
    void repeatRow(const ConditionRow& cond);
    void betterGroupRows(const ConditionRow& cond);
    void gapRow(const ConditionRow& cond);
    void patternRow(const ConditionRow& cond);
    void residueOmissionRow(const ConditionRow& cond);
    void listMutexRow(const ConditionRow& cond);
    void zoneOmissionRow(const ConditionRow& cond);
    void matrixLineRow(const ConditionRow& cond);
    void emptyLineRow(const ConditionRow& cond);
    void schemeZoneRow(const ConditionRow& cond);
    void endCountRow(const ConditionRow& cond);

private:
    void batchFallback();
    CheckMatrixScheme matrixOf(const QString& name) const;

    // ---- reading ---------------------------------------------------------------------------
    QString rd(const QString& sec, const QString& key, const QString& def = QString()) const
    {
        const auto s = values_.constFind(sec.toCaseFolded());
        if (s == values_.cend())
            return def;
        const auto k = s->constFind(key.toCaseFolded());
        return k == s->cend() ? def : *k;
    }
    bool on(const QString& sec) const { return rd(sec, QStringLiteral("启用")) == kYes; }
    int toInt(const QString& text, const QString& sec) const
    {
        const std::optional<int32_t> v = ParseFilterInt(text);
        if (!v)
            throw CheckStop{QStringLiteral("条件“%1”中的“%2”不是有效的整数，校验中止。").arg(sec, text), kErrorCaption};
        return *v;
    }
    // A divisor stored as an item index of the divisor lists "2" … "11".
    int divisorOfIndex(const QString& text, const QString& sec) const
    {
        const int i = toInt(text, sec);
        if (i < 0 || i > 9)
            throw CheckStop{QStringLiteral("条件“%1”中的除数序号 %2 超出列表范围，校验中止。").arg(sec).arg(i), kErrorCaption};
        return i + 2;
    }
    int positiveCount(const QString& text, const QString& sec) const
    {
        const int v = toInt(text, sec);
        if (v < 1 || v > 33)
            throw CheckStop{QStringLiteral("条件“%1”中的除数或区间数 %2 无效，校验中止。").arg(sec, text), kErrorCaption};
        return v;
    }

    // ---- rows ----------------------------------------------------------------------------------
    CheckRow& row() { return out_.rows.back(); }
    void begin(const QString& label, const QString& p1 = {}, const QString& p2 = {}, const QString& p3 = {})
    {
        out_.rows.push_back({});
        CheckRow& r = row();
        r.label = label;
        r.param1 = p1;
        r.param2 = p2;
        r.param3 = p3;
    }
    void setParams(const QString& p1, const QString& p2 = {}, const QString& p3 = {})
    {
        row().param1 = p1;
        row().param2 = p2;
        row().param3 = p3;
    }
    const QString& param(int i) { return i == 1 ? row().param1 : i == 2 ? row().param2 : row().param3; }
    void judge(bool pass)
    {
        row().verdict = pass ? CheckVerdict::Pass : CheckVerdict::Fail;
        ++(pass ? out_.passes : out_.fails);
    }
    struct Bounds {
        int lo, hi;
    };
    Bounds bounds(int minCell, int maxCell, const QString& sec)
    {
        const int lo = toInt(param(minCell), sec);
        const int hi = toInt(param(maxCell), sec);
        return {lo, hi};
    }
    // The pass's verdict on the draw for a snapshot holding one condition (a position's sub-test).
    bool passVerdict(const std::function<void(FilterSettings&)>& set)
    {
        FilterSettings s = base_;
        set(s);
        try {
            const FilterPlan plan(s, history_);
            return FilterStrict(plan, bet_) == FilterMarkStrictStart;
        } catch (const AppError& e) {
            throw CheckStop{e.message(), kErrorCaption};
        }
    }
    // The pass's verdict on the draw for the scheme, group and list conditions, compiled from the
    // file's values by the same functions the filter tab's reader uses.
    bool schemeVerdict(const std::function<void(SchemeConditions&)>& set) const
    {
        SchemeConditions c;
        set(c);
        FinishSchemeConditions(c);
        return SchemeConditionFailures(c, bet_.reds.data(), false) == 0;
    }
    using Params = std::function<void(FilterSettings&)>;
    // A range condition's row: the draw's value by the condition row's own function (the one the
    // pass tests), over a snapshot holding that condition with its parameters; then the bounds of
    // the cells minCell and maxCell, and the draw passes within them. A draw with a red outside
    // 1 … 33 has no value and fails, as such a bet does in the filter.
    void rangeRow(const ConditionRow& cond, int minCell, int maxCell, const Params& params = {})
    {
        const QString sec = L(cond.section);
        std::optional<int> v;
        if (valid_) {
            FilterSettings s = base_;
            s.Ranges.insert(sec, RangeBounds{});
            if (params)
                params(s);
            try {
                v = cond.value(BetView(R_), FilterPlan(s, history_));
            } catch (const AppError& e) {
                throw CheckStop{e.message(), kErrorCaption};
            }
            row().value = QString::number(*v);
        }
        judgeRange(v, minCell, maxCell, sec);
    }
    // The check's own value (where its rule differs from the filter's) judged by the bounds.
    void judgeRange(std::optional<int> v, int minCell, int maxCell, const QString& sec)
    {
        if (v)
            row().value = QString::number(*v);
        const Bounds b = bounds(minCell, maxCell, sec);
        judge(v && b.lo <= *v && *v <= b.hi);
    }

    // ---- draw values ----------------------------------------------------------------------
    uint16_t tails() const
    {
        uint16_t m = 0;
        for (int r : R_)
            m |= uint16_t(1u << (std::abs(r) % 10));
        return m;
    }
    int countReds(const std::function<bool(int)>& f) const
    {
        return int(std::count_if(R_.begin(), R_.end(), f));
    }
    int sumReds(const std::function<bool(int)>& f) const
    {
        int s = 0;
        for (int r : R_)
            if (f(r))
                s += r;
        return s;
    }
    int O(int n) const { return n >= 1 && n <= 33 ? base_.LastOmission[size_t(n)] : 0; }
    bool isRed(int n) const { return std::find(R_.begin(), R_.end(), n) != R_.end(); }
    // Omission before the draw of each class (classOf gives 0 … count-1) over the earlier draws.
    std::vector<int32_t> classOmission(int count, const std::function<int(int)>& classOf) const
    {
        std::vector<int32_t> c(size_t(count), 0);
        for (int i = 0; i < h_; ++i) {
            for (int32_t& x : c)
                ++x;
            for (int k = 1; k <= 6; ++k) {
                const int cls = classOf(t_.Balls[size_t(i)][size_t(k)]);
                if (cls >= 0 && cls < count)
                    c[size_t(cls)] = 0;
            }
        }
        return c;
    }

private:
    QHash<QString, QHash<QString, QString>> values_;   // section → key → value, names case-folded
    const DrawTables& t_;
    int h_;
    const ConditionCheckSchemes& schemes_;
    ConditionCheckResult& out_;
    std::array<int, 6> R_{}, P_{};
    bool valid_ = true;   // every red within 1 … 33
    Bet bet_;
    DrawTables history_;
    FilterSettings base_;
};

// A plain range condition: its label, 最小 and 最大, the draw's value. At the first draw the
// conditions that count against the draw before (重号个数, 斜边号个数, 号码偏度) count 0.
void ConditionChecker::plainRange(const ConditionRow& cond)
{
    const QString sec = L(cond.section);
    if (!on(sec))
        return;
    begin(L(cond.checkLabel), rd(sec, QStringLiteral("最小")), rd(sec, QStringLiteral("最大")));
    if (h_ == 0 && cond.checkFirstDrawZero)
        judgeRange(0, 1, 2, sec);
    else
        rangeRow(cond, 1, 2);
}

// 自定遗漏值: the reds whose omission before the draw is the value.
void ConditionChecker::selfOmissionRow(const ConditionRow& cond)
{
    const QString sec = L(cond.section);
    if (!on(sec))
        return;
    begin(sec, rd(sec, "遗漏值"), rd(sec, "最小"), rd(sec, "最大"));
    const int yl = toInt(row().param1, sec);
    rangeRow(cond, 2, 3, [yl](FilterSettings& s) { s.SelfYLValue = yl; });
}

// 号码互斥: three rows, each with its own switch.
void ConditionChecker::mutexPairRows(const ConditionRow& cond)
{
    const QString sec = L(cond.section);
    const char* labels[3] = {"号码互斥一", "号码互斥二", "号码互斥三"};
    const char* switches[3] = {"条件一", "条件二", "条件三"};
    const char* firsts[3] = {"号码一", "号码三", "号码五"};
    const char* seconds[3] = {"号码二", "号码四", "号码六"};
    for (int j = 0; j < 3; ++j) {
        if (rd(sec, switches[j]) != kYes)
            continue;
        begin(QString::fromUtf8(labels[j]), rd(sec, firsts[j]), rd(sec, seconds[j]));
        const std::optional<int32_t> a = ParseFilterInt(row().param1.trimmed()), b = ParseFilterInt(row().param2.trimmed());
        QStringList found;
        for (int r : R_) {
            if (a && r == *a)
                found << row().param1;
            else if (b && r == *b)
                found << row().param2;
        }
        row().value = joinNonEmpty(found);
        // a text that is no number is never a red: the pair cannot fail
        judge(!(a && b) || schemeVerdict([&](SchemeConditions& c) { SchemeCompile::MutexPair(c, j + 1, *a, *b); }));
    }
}

// 余数和值: the sum of the reds' remainders.
void ConditionChecker::residueSumRow(const ConditionRow& cond)
{
    const QString sec = L(cond.section);
    if (!on(sec))
        return;
    begin(sec);   // a stop on the divisor leaves the row with its label
    const int d = divisorOfIndex(rd(sec, "除数"), sec);
    setParams(QString::number(d), rd(sec, "最小"), rd(sec, "最大"));
    rangeRow(cond, 2, 3, [d](FilterSettings& s) { s.DivRSumDivisor = d; });
}

// 余数一 … 三: the reds with the chosen remainder.
void ConditionChecker::residueCountRow(const ConditionRow& cond)
{
    const QString sec = L(cond.section);
    if (!on(sec))
        return;
    const int j = cond.param;
    begin(QString());   // its label names the divisor and the remainder: a stop on them leaves the number alone
    const int d = divisorOfIndex(rd(sec, "除数"), sec);
    const int r = toInt(rd(sec, "余数"), sec);
    if (r < 0 || r >= d)
        throw CheckStop{QStringLiteral("条件“%1”中的余数序号 %2 超出列表范围，校验中止。").arg(sec).arg(r), kErrorCaption};
    row().label = QStringLiteral("除%1余%2的号码数").arg(d).arg(r);
    setParams(rd(sec, "最小"), rd(sec, "最大"));
    rangeRow(cond, 1, 2, [j, d, r](FilterSettings& s) {
        s.ResidueDivisor[size_t(j)] = d;
        s.ResidueValue[size_t(j)] = r;
    });
}

// 包含号码 and 包含尾数: the slots found among the reds or their end digits.
void ConditionChecker::containedRow(const ConditionRow& cond, bool endDigits)
{
    const QString sec = L(cond.section);
    if (!on(sec))
        return;
    const QString k0 = endDigits ? "尾数" : "号码";
    begin(sec, rd(sec, k0 + "一"), rd(sec, k0 + "二"), rd(sec, k0 + "三"));
    QStringList found;
    std::array<QString, 4> texts;
    std::array<int32_t, 4> digits{};
    for (int i = 1; i <= 3; ++i) {
        const QString p = param(i);
        const std::optional<int32_t> v = ParseFilterInt(p.trimmed());
        if (v && (!endDigits ? isRed(*v) : (*v >= 0 && *v <= 9 && ((tails() >> *v) & 1))))
            found << p;
        texts[size_t(i)] = p.trimmed();
        // an empty slot is unused; anything but a digit 0..9 matches no tail
        digits[size_t(i)] = p.trimmed().isEmpty() ? 10 : v && *v >= 0 && *v <= 9 ? *v : 11;
    }
    row().value = joinNonEmpty(found);
    judge(schemeVerdict([&](SchemeConditions& c) {
        if (!endDigits)
            SchemeCompile::HaveBalls(c, texts);
        else
            SchemeCompile::HaveEnds(c, digits);
    }));
}

// 自定义尾数: the reds with the chosen end digit.
void ConditionChecker::customEndRow(const ConditionRow& cond)
{
    const QString sec = L(cond.section);
    if (!on(sec))
        return;
    begin(sec, rd(sec, "尾数"), rd(sec, "最小"), rd(sec, "最大"));
    const int digit = toInt(row().param1, sec);
    rangeRow(cond, 2, 3, [digit](FilterSettings& s) { s.ComendsDigit = digit; });
}

// 自定义区间: the reds of one zone.
void ConditionChecker::zoneHitRow(const ConditionRow& cond)
{
    const QString sec = L(cond.section);
    if (!on(sec))
        return;
    const QString zonesText = rd(sec, "区数");
    begin(zonesText + "区间某区出号数", rd(sec, "区间"), rd(sec, "最小"), rd(sec, "最大"));
    const int k = positiveCount(zonesText, sec);
    const int z = toInt(row().param1, sec);
    rangeRow(cond, 2, 3, [k, z](FilterSettings& s) {
        s.ZoneCount = k;
        s.ZoneIndex = z;
    });
}

// 区间和值: the sum of the reds' zones.
void ConditionChecker::zoneSumRow(const ConditionRow& cond)
{
    const QString sec = L(cond.section);
    if (!on(sec))
        return;
    const QString zonesText = rd(sec, "区数", "8");
    begin(zonesText + "区间的区间和值", rd(sec, "最小"), rd(sec, "最大"));
    const int k = positiveCount(zonesText, sec);
    rangeRow(cond, 1, 2, [k](FilterSettings& s) { s.ZoneCount = k; });
}

// 红球一 … 六: up to seven rows, one per sub-test switched on, each judged by the pass.
void ConditionChecker::positionRows(const ConditionRow& cond)
{
    const int k = cond.param;
    {
        const QString sec = L(cond.section);
        const int v = R_[size_t(k - 1)];
        auto sw = [&](const char* key) { return rd(sec, QString::fromUtf8(key)) == kYes; };
        auto pos = [k](FilterSettings& s) -> FilterPositionChecks& {
            s.Positions[size_t(k)].ball = true;
            return s.Positions[size_t(k)];
        };
        if (sw("使用质数过滤")) {
            const bool wantPrime = rd(sec, "质数过滤") == "0";
            begin(sec + "质合", wantPrime ? "质" : "合");
            row().value = QString::number(v);
            judge(passVerdict([&](FilterSettings& s) {
                FilterPositionChecks& p = pos(s);
                p.prime = true;
                p.primeItem = wantPrime ? 0 : 1;
            }));
        }
        if (sw("使用奇偶过滤")) {
            const bool wantOdd = rd(sec, "奇数过滤") == "0";
            begin(sec + "奇偶", wantOdd ? "奇" : "偶");
            row().value = QString::number(v);
            judge(passVerdict([&](FilterSettings& s) {
                FilterPositionChecks& p = pos(s);
                p.oe = true;
                p.oeItem = wantOdd ? 0 : 1;
            }));
        }
        if (sw("使用余数过滤")) {
            begin(sec + "排除余数", rd(sec, "除数"), rd(sec, "余数"));
            const int d = toInt(row().param1, sec);
            const int rem = toInt(row().param2, sec);
            if (d < 1)
                throw CheckStop{QStringLiteral("条件“%1”中的除数 %2 无效，校验中止。").arg(sec, row().param1), kErrorCaption};
            row().value = QString::number(v % d);
            if (d == 1)
                judge(v % d != rem);
            else
                judge(passVerdict([&](FilterSettings& s) {
                    pos(s).div = true;
                    s.RedDivisor[size_t(k)] = d;
                    s.RedRemainder[size_t(k)] = rem;
                }));
        }
        auto rangeSub = [&](const char* sw0, const char* suffix, const char* minKey, const char* maxKey, int value,
                            const std::function<void(FilterSettings&, int, int)>& set) {
            if (!sw(sw0))
                return;
            begin(sec + QString::fromUtf8(suffix), rd(sec, minKey), rd(sec, maxKey));
            row().value = QString::number(value);
            const Bounds b = bounds(1, 2, sec);
            judge(passVerdict([&](FilterSettings& s) { set(s, b.lo, b.hi); }));
        };
        rangeSub("使用遗漏过滤", "遗漏值", "最小遗漏", "最大遗漏", O(v), [&](FilterSettings& s, int lo, int hi) {
            pos(s).YL = true;
            s.RedYLMin[size_t(k)] = lo;
            s.RedYLMax[size_t(k)] = hi;
        });
        rangeSub("使用振幅过滤", "振幅", "最小振幅", "最大振幅", std::abs(v - P_[size_t(k - 1)]),
                 [&](FilterSettings& s, int lo, int hi) {
                     pos(s).ZF = true;
                     s.RedZFMin[size_t(k)] = lo;
                     s.RedZFMax[size_t(k)] = hi;
                 });
        rangeSub("使用定位过滤", "定位", "最小红球", "最大红球", v, [&](FilterSettings& s, int lo, int hi) {
            pos(s).position = true;
            s.RedPosMin[size_t(k)] = lo;
            s.RedPosMax[size_t(k)] = hi;
        });
        if (sw("使用自定位")) {
            begin(sec + "自定位", rd(sec, "自定位号码"));
            row().value = QString::number(v);
            uint64_t mask = 0;
            for (int n : listSet(row().param1, 1, 33))
                mask |= uint64_t(1) << n;
            judge(passVerdict([&](FilterSettings& s) {
                pos(s).Comster = true;
                s.RedSelfPosMask[size_t(k)] = mask;
            }));
        }
    }
}

// 号码组合一 … 三: the reds in the group; unjudged when either list is empty.
void ConditionChecker::groupRow(const ConditionRow& cond)
{
    const int j = cond.param;
    const QString sec = L(cond.section);
    if (!on(sec))
        return;
    begin("号码组合过滤", rd(sec, "号码"), rd(sec, "个数"));
    const std::vector<int32_t> group = listNumbers(row().param1, 1, 33), counts = listNumbers(row().param2, 0, 6);
    if (group.empty() || counts.empty())
        return;
    const std::set<int> inGroup(group.begin(), group.end());
    row().value = QString::number(countReds([&](int r) { return inGroup.count(r) > 0; }));
    judge(schemeVerdict([&](SchemeConditions& c) { SchemeCompile::NumberGroup(c, j, group, counts); }));
}

// 多期重号: the reds whose omission before the draw is below the number of draws; 0 at the first.
void ConditionChecker::repeatRow(const ConditionRow& cond)
{
    const QString sec = L(cond.section);
    if (!on(sec))
        return;
    begin(sec, rd(sec, "期数"), rd(sec, "最小"), rd(sec, "最大"));
    const int issues = toInt(row().param1, sec);
    if (h_ == 0)
        judgeRange(0, 2, 3, sec);
    else
        rangeRow(cond, 2, 3, [issues](FilterSettings& s) { s.CFilter1Issues = issues; });
}

// 号码组合增强: the sum of the group's reds and the number of their end digits, each switched on.
void ConditionChecker::betterGroupRows(const ConditionRow& cond)
{
    const QString sec = L(cond.section);
    if (!on(sec))
        return;
    const std::vector<int32_t> group = listNumbers(rd(sec, "号码"), 1, 33);
    const std::set<int> inGroup(group.begin(), group.end());
    if (rd(sec, "过滤和值", "0") == "1") {
        begin("号码组合出号之和", rd(sec, "号码"), rd(sec, "和值列表"));
        const std::vector<int32_t> sums = listNumbers(row().param2, 0, 183);
        if (!group.empty() && !sums.empty()) {
            row().value = QString::number(sumReds([&](int r) { return inGroup.count(r) > 0; }));
            judge(schemeVerdict([&](SchemeConditions& c) { SchemeCompile::BetterSums(c, group, sums); }));
        }
    }
    if (rd(sec, "过滤尾数", "0") == "1") {
        begin("号码组合出号尾数", rd(sec, "号码"), rd(sec, "尾数列表"));
        const std::vector<int32_t> counts = listNumbers(row().param2, 0, 6);
        if (!group.empty() && !counts.empty()) {
            std::set<int> t;
            for (int r : R_)
                if (inGroup.count(r))
                    t.insert(r % 10);
            row().value = QString::number(t.size());
            judge(schemeVerdict([&](SchemeConditions& c) { SchemeCompile::BetterEnds(c, group, counts); }));
        }
    }
}

// 间距一 … 五: the step from red k to red k + 1.
void ConditionChecker::gapRow(const ConditionRow& cond)
{
    const int k = cond.param;
    const QString sec = L(cond.section);
    if (!on(sec))
        return;
    begin(sec, rd(sec, "保留值"));
    row().value = QString::number(R_[size_t(k)] - R_[size_t(k - 1)]);
    const std::vector<int32_t> allowed = listNumbers(row().param1, 1, 28);
    // an empty list fails (the filter tab unticks such a condition instead)
    judge(!allowed.empty() && schemeVerdict([&](SchemeConditions& c) { SchemeCompile::Spacing(c, k, allowed); }));
}

// 余数比, 余数模式, 区间模式: the draw's pattern against the list; unjudged without a divisor or a list.
void ConditionChecker::patternRow(const ConditionRow& cond)
{
    struct Pattern {
        const char* countKey;
        const char* listKey;
        int64_t listMax;
    };
    const Pattern patterns[3] = {{"除数", "余数比", 666666666}, {"除数", "模式", 999999}, {"区数", "模式", 999999}};
    const int i = cond.param;
    const Pattern& p = patterns[i];
    const QString sec = L(cond.section);
    if (!on(sec))
        return;
    const std::optional<int> method = parseIniInteger(rd(sec, "方法"));
    begin(sec, method.value_or(1) == 1 ? "排除" : "保留", rd(sec, p.countKey), rd(sec, p.listKey));
    const int d = toInt(row().param2, sec);
    const std::vector<int32_t> numbers = listNumbers(row().param3, 0, int(p.listMax));
    if (d <= 0 || numbers.empty())
        return;
    if (i == 0 && d > 18)
        throw CheckStop{QStringLiteral("条件“%1”的除数 %2 过大，校验中止。").arg(sec).arg(d), kErrorCaption};
    if (i == 2 && d > 33)
        throw CheckStop{QStringLiteral("条件“%1”的区数 %2 过大，校验中止。").arg(sec).arg(d), kErrorCaption};
    SchemeConditions c;
    const SchemeCompile::Pattern kind = i == 0   ? SchemeCompile::Pattern::Ratio
                                        : i == 1 ? SchemeCompile::Pattern::Remainder
                                                 : SchemeCompile::Pattern::Zone;
    SchemeCompile::PatternList(c, kind, d, std::vector<int64_t>(numbers.begin(), numbers.end()), method.value_or(1) == 1);
    FinishSchemeConditions(c);
    const uint8_t* reds = bet_.reds.data();
    const int64_t v = i == 0   ? SchemeTests::RatioValue(d, reds)
                      : i == 1 ? SchemeTests::PatternValue(d, reds)
                               : SchemeTests::ZonePatternValue(c.zoneOfRed, reds);
    row().value = QString::number(v);
    judge(SchemeConditionFailures(c, reds, false) == 0);
}

// 余数遗漏和: over the different residue classes of the reds, each class's omission before the
// draw; unjudged at the first draw.
void ConditionChecker::residueOmissionRow(const ConditionRow& cond)
{
    const QString sec = L(cond.section);
    if (!on(sec))
        return;
    begin(sec);   // a stop on the divisor leaves the row with its label
    const int d = divisorOfIndex(rd(sec, "除数"), sec);
    setParams(QString::number(d), rd(sec, "最小"), rd(sec, "最大"));
    if (h_ == 0)
        return;
    const std::vector<int32_t> om = classOmission(d, [d](int r) { return r % d; });
    rangeRow(cond, 2, 3, [d, om](FilterSettings& s) {
        s.DivRYLSumDivisor = d;
        for (size_t c = 0; c < om.size() && c < s.ResidueOmission.size(); ++c)
            s.ResidueOmission[c] = om[c];
    });
}

// 组合互斥: fails when the reds touch both lists.
void ConditionChecker::listMutexRow(const ConditionRow& cond)
{
    const QString sec = L(cond.section);
    if (!on(sec))
        return;
    begin(sec, rd(sec, "组合一"), rd(sec, "组合二"));
    const std::vector<int32_t> a = listNumbers(row().param1, 1, 33), b = listNumbers(row().param2, 1, 33);
    judge(schemeVerdict([&](SchemeConditions& c) { SchemeCompile::ListMutex(c, a, b); }));
}

// 区间遗漏和: over the different zones of the reds, each zone's omission before the draw;
// unjudged at the first draw.
void ConditionChecker::zoneOmissionRow(const ConditionRow& cond)
{
    const QString sec = L(cond.section);
    if (!on(sec))
        return;
    const QString zonesText = rd(sec, "区数");
    begin(zonesText + "区间的区间遗漏和", rd(sec, "最小"), rd(sec, "最大"));
    const int k = positiveCount(zonesText, sec);
    if (h_ == 0)
        return;
    const std::vector<int32_t> om = classOmission(k + 1, [k](int r) { return GetAreaNo(33, r, k); });
    rangeRow(cond, 1, 2, [k, om](FilterSettings& s) {
        s.ZoneCount = k;
        s.ZoneOmission = om;
    });
}

// The matrix scheme of that name, or a stop with the message of a missing scheme.
CheckMatrixScheme ConditionChecker::matrixOf(const QString& name) const
{
    std::optional<CheckMatrixScheme> m;
    if (schemes_.matrix)
        m = schemes_.matrix(name);
    if (!m)
        throw CheckStop{QStringLiteral("使用行列图过滤条件时找不到相应的行列图方案。"), kErrorCaption};
    return *m;
}

// 行列图一 … 三: the reds on one row of the scheme, or on one column. As the filter reads the
// section, a row of "--" or none (行 saved empty: a column was chosen, then the scheme switched)
// means the column.
void ConditionChecker::matrixLineRow(const ConditionRow& cond)
{
    const int j = cond.param;
    const QString sec = L(cond.section);
    if (!on(sec))
        return;
    const QString scheme = rd(sec, "方案"), rowText = rd(sec, "行"), colText = rd(sec, "列");
    const bool byRow = rowText != "--" && !rowText.isEmpty();
    begin("行列图：" + scheme, byRow ? "第" + rowText + "行" : "第" + colText + "列", rd(sec, "最小"), rd(sec, "最大"));
    const CheckMatrixScheme m = matrixOf(scheme);
    const int line = toInt(byRow ? rowText : colText, sec);
    const auto& lineOf = byRow ? m.Row : m.Col;
    const int total = byRow ? m.RowCount : m.ColCount;
    // a number the scheme places outside its grid lies in no line
    row().value = QString::number(countReds([&](int r) {
        return r >= 1 && r <= 33 && lineOf[size_t(r)] == line && line >= 1 && line <= total;
    }));
    const Bounds b = bounds(2, 3, sec);
    judge(schemeVerdict([&](SchemeConditions& c) { SchemeCompile::MatrixLine(c, j, lineOf, line, total, b.lo, b.hi); }));
}

// 行列图空行 / 空列: the rows (columns) of the scheme that hold no red.
void ConditionChecker::emptyLineRow(const ConditionRow& cond)
{
    const bool byCol = cond.param == 1;
    const QString sec = L(cond.section);
    if (!on(sec))
        return;
    const QString scheme = rd(sec, "方案");
    begin("行列图：" + scheme, byCol ? "空列" : "空行", rd(sec, "最小"), rd(sec, "最大"));
    const CheckMatrixScheme m = matrixOf(scheme);
    const Bounds b = bounds(2, 3, sec);
    SchemeConditions c;
    SchemeCompile::EmptyLines(c, !byCol, byCol ? m.Col : m.Row, byCol ? m.ColCount : m.RowCount, b.lo, b.hi);
    FinishSchemeConditions(c);
    const uint8_t* reds = bet_.reds.data();
    row().value = QString::number(byCol ? SchemeTests::EmptyLines(c.emptyColOf, c.emptyColsTotal, reds)
                                        : SchemeTests::EmptyLines(c.emptyRowOf, c.emptyRowsTotal, reds));
    judge(SchemeConditionFailures(c, reds, false) == 0);
}

// 自定义分析一 … 三: the reds in one zone of a zone scheme.
void ConditionChecker::schemeZoneRow(const ConditionRow& cond)
{
    const int j = cond.param;
    const QString sec = L(cond.section);
    if (!on(sec))
        return;
    const QString scheme = rd(sec, "方案"), area = rd(sec, "区间");
    begin("自定区间：" + scheme, area, rd(sec, "最小"), rd(sec, "最大"));
    const CheckZoneLookup z = schemes_.zone ? schemes_.zone(scheme, area) : CheckZoneLookup{};
    if (z.found == CheckZoneLookup::NoScheme)
        throw CheckStop{QStringLiteral("使用自定义区间过滤条件时找不到相应的区间方案。"), kErrorCaption};
    if (z.found == CheckZoneLookup::NoArea)
        throw CheckStop{QStringLiteral("使用自定义区间过滤条件时找不到相应的区间名定义。"), kErrorCaption};
    const std::vector<int32_t> zone = listNumbers(z.AreaNos, 1, 33);
    const std::set<int> inZone(zone.begin(), zone.end());
    row().value = QString::number(countReds([&](int r) { return inZone.count(r) > 0; }));
    const Bounds b = bounds(2, 3, sec);
    judge(schemeVerdict([&](SchemeConditions& c) { SchemeCompile::SchemeZone(c, j, zone, b.lo, b.hi); }));
}

// 自定义尾数个数: the listed end digits that some red ends in. An entry written twice counts
// twice here (the filter counts each digit once) and an empty list counts 0 (the filter unticks
// it); otherwise the filter's own value.
void ConditionChecker::endCountRow(const ConditionRow& cond)
{
    const QString sec = L(cond.section);
    if (!on(sec))
        return;
    begin("尾数有出号", rd(sec, "尾数"), rd(sec, "最小"), rd(sec, "最大"));
    const std::vector<int32_t> digits = StrToNumbers(row().param1, 0, 9).Numbers;
    const bool repeated = std::set<int32_t>(digits.begin(), digits.end()).size() != digits.size();
    if (digits.empty() || repeated) {
        const uint16_t T = tails();
        int v = 0;
        for (int d : digits)
            v += (T >> d) & 1;
        judgeRange(v, 2, 3, sec);
        return;
    }
    rangeRow(cond, 2, 3, [digits](FilterSettings& s) { s.ComEndsList = digits; });
}

void ConditionChecker::batchFallback()
{
    for (int k = 1;; ++k) {
        const QString sec = "F" + QString::number(k);
        const QString nums = rd(sec, "号码"), counts = rd(sec, "个数");
        if (nums.isEmpty() || counts.isEmpty())
            break;
        begin("批量过滤" + QString::number(out_.rows.size() + 1), nums, counts);
        const std::set<int> group = listSet(nums, 1, 33);
        row().value = QString::number(countReds([&](int r) { return group.count(r) > 0; }));
        // the batch filter's own test of one condition
        judge(BatchPlan({BatchCondition{nums, counts}}, false).satisfies(0, bet_));
    }
}

// The conditions in the check's order.
void ConditionChecker::run()
{
    for (const ConditionRow* cond : FilterCatalogue::rowsBy(&ConditionRow::check))
        cond->kind.check(*this, *cond);
    if (out_.rows.empty())
        batchFallback();
}

// ---- the kinds' rows ----------------------------------------------------------------------------

void ConditionChecks::range(ConditionChecker& c, const ConditionRow& row) { c.plainRange(row); }
void ConditionChecks::none(ConditionChecker&, const ConditionRow&) {}
void ConditionChecks::selfOmission(ConditionChecker& c, const ConditionRow& row) { c.selfOmissionRow(row); }
void ConditionChecks::mutexPairs(ConditionChecker& c, const ConditionRow& row) { c.mutexPairRows(row); }
void ConditionChecks::residueSum(ConditionChecker& c, const ConditionRow& row) { c.residueSumRow(row); }
void ConditionChecks::residueCount(ConditionChecker& c, const ConditionRow& row) { c.residueCountRow(row); }
void ConditionChecks::haveBalls(ConditionChecker& c, const ConditionRow& row) { c.containedRow(row, false); }
void ConditionChecks::haveEnds(ConditionChecker& c, const ConditionRow& row) { c.containedRow(row, true); }
void ConditionChecks::endDigit(ConditionChecker& c, const ConditionRow& row) { c.customEndRow(row); }
void ConditionChecks::zoneHits(ConditionChecker& c, const ConditionRow& row) { c.zoneHitRow(row); }
void ConditionChecks::zoneSum(ConditionChecker& c, const ConditionRow& row) { c.zoneSumRow(row); }
void ConditionChecks::position(ConditionChecker& c, const ConditionRow& row) { c.positionRows(row); }
void ConditionChecks::numberGroup(ConditionChecker& c, const ConditionRow& row) { c.groupRow(row); }
void ConditionChecks::repeats(ConditionChecker& c, const ConditionRow& row) { c.repeatRow(row); }
void ConditionChecks::betterGroup(ConditionChecker& c, const ConditionRow& row) { c.betterGroupRows(row); }
void ConditionChecks::spacing(ConditionChecker& c, const ConditionRow& row) { c.gapRow(row); }
void ConditionChecks::pattern(ConditionChecker& c, const ConditionRow& row) { c.patternRow(row); }
void ConditionChecks::residueOmission(ConditionChecker& c, const ConditionRow& row) { c.residueOmissionRow(row); }
void ConditionChecks::listMutex(ConditionChecker& c, const ConditionRow& row) { c.listMutexRow(row); }
void ConditionChecks::zoneOmission(ConditionChecker& c, const ConditionRow& row) { c.zoneOmissionRow(row); }
void ConditionChecks::matrixLine(ConditionChecker& c, const ConditionRow& row) { c.matrixLineRow(row); }
void ConditionChecks::emptyLine(ConditionChecker& c, const ConditionRow& row) { c.emptyLineRow(row); }
void ConditionChecks::schemeZone(ConditionChecker& c, const ConditionRow& row) { c.schemeZoneRow(row); }
void ConditionChecks::endCount(ConditionChecker& c, const ConditionRow& row) { c.endCountRow(row); }

ConditionCheckSchemes CheckSchemesFrom(const HLTFilterList& matrices, const ComAreaFilterList& zones)
{
    ConditionCheckSchemes out;
    out.matrix = [&matrices](const QString& name) -> std::optional<CheckMatrixScheme> {
        for (size_t i = 1; i < matrices.size(); ++i)
            if (matrices[i].Name == name) {
                CheckMatrixScheme m;
                m.RowCount = matrices[i].RowCount;
                m.ColCount = matrices[i].ColCount;
                m.Row = matrices[i].Row;
                m.Col = matrices[i].Col;
                return m;
            }
        return std::nullopt;
    };
    out.zone = [&zones](const QString& scheme, const QString& area) {
        CheckZoneLookup r;
        for (size_t i = 1; i < zones.size(); ++i) {
            if (zones[i].Name != scheme)
                continue;
            r.found = CheckZoneLookup::NoArea;
            for (int z = 1; z <= 10; ++z)
                if (zones[i].AreaName[size_t(z)] == area)
                    return CheckZoneLookup{CheckZoneLookup::Zone, zones[i].AreaNos[size_t(z)]};
            return r;
        }
        return r;
    };
    return out;
}

int CheckedDrawIndex(const DrawTables& tables, const QString& issue)
{
    bool isNumber = false;
    const int n = issue.trimmed().toInt(&isNumber);
    return isNumber ? tables.indexOfIssue(n) : -1;
}

ConditionCheckResult CheckConditionFile(const IniDocument& file, const DrawTables& tables, int h,
                                        const ConditionCheckSchemes& schemes)
{
    ConditionCheckResult out;
    if (h < 0 || h >= tables.drawCount())
        throw AppError(QStringLiteral("没有选择要校验的期号！"));
    ConditionChecker checker(file, tables, h, schemes, out);
    try {
        checker.run();
    } catch (const CheckStop& stop) {
        out.stopped = true;
        out.error = stop.text;
        out.errorCaption = stop.caption;
    } catch (const AppError& e) {   // a digit run too long for 32 bits in a number list
        out.stopped = true;
        out.error = e.message();
        out.errorCaption = kErrorCaption;
    }
    return out;
}

QString CheckTotalsText(int rows, int passes, int fails)
{
    return QStringLiteral("总过滤条件数：%1　　正确：%2　　错误：%3").arg(rows).arg(passes).arg(fails);
}
