// The condition check against one past draw: rows, values and verdicts.
#include "filter/ConditionCheck.h"

#include "draws/Metrics.h"
#include "filter/BatchFilter.h"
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

constexpr std::array<int, 11> kPrimes = {2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31};
bool isPrimeRed(int r) { return std::find(kPrimes.begin(), kPrimes.end(), r) != kPrimes.end(); }

// The numbers of a list text within the bounds, as a set (a number listed twice counts once).
std::set<int> listSet(const QString& text, int lo, int hi)
{
    const MyStrToInt l = StrToNumbers(text, lo, hi);
    return std::set<int>(l.Numbers.begin(), l.Numbers.end());
}

std::vector<int32_t> listNumbers(const QString& text, int lo, int hi) { return StrToNumbers(text, lo, hi).Numbers; }

QString joinNonEmpty(const QStringList& parts) { return parts.join(QLatin1Char(' ')); }

class Checker {
public:
    Checker(const IniDocument& doc, const DrawTables& tables, int h, const ConditionCheckSchemes& schemes,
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

private:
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
    const QString& param(int i) { return i == 1 ? row().param1 : i == 2 ? row().param2 : row().param3; }
    void judge(bool pass)
    {
        row().verdict = pass ? CheckVerdict::Pass : CheckVerdict::Fail;
        ++(pass ? out_.passes : out_.fails);
    }
    std::pair<int, int> bounds(int minCell, int maxCell, const QString& sec)
    {
        const int lo = toInt(param(minCell), sec);
        const int hi = toInt(param(maxCell), sec);
        return {lo, hi};
    }
    // The pass's verdict on the draw for a snapshot holding one condition.
    bool passVerdict(const std::function<void(FilterSettings&, int lo, int hi)>& set, int lo, int hi)
    {
        FilterSettings s = base_;
        set(s, lo, hi);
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
    using Setter = std::function<void(FilterSettings&, int lo, int hi)>;
    // A range row: the value, then the verdict by the filter pass (or by the range itself where
    // the check's own rule differs from the filter's).
    void rangeRow(const QString& sec, int value, int minCell, int maxCell, const Setter& set)
    {
        row().value = QString::number(value);
        const auto [lo, hi] = bounds(minCell, maxCell, sec);
        judge(set ? passVerdict(set, lo, hi) : (lo <= value && value <= hi));
    }
    void simpleRange(const QString& sec, const QString& label, int value, const Setter& set)
    {
        if (!on(sec))
            return;
        begin(label, rd(sec, QStringLiteral("最小")), rd(sec, QStringLiteral("最大")));
        rangeRow(sec, value, 1, 2, set);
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
    // Link flags and pair counts (自然连号, 奇/偶数连号, 同尾).
    struct Links {
        int linkN = 0, oddN = 0, evenN = 0, endN = 0;   // reds in such a pair
        int link2 = 0, odd2 = 0, even2 = 0, end2 = 0;   // pairs
    };
    Links links() const
    {
        Links l;
        unsigned lf = 0, of = 0, ef = 0, tf = 0;
        for (int k = 0; k < 5; ++k)
            if (R_[size_t(k + 1)] - R_[size_t(k)] == 1)
                ++l.link2;
        for (int i = 0; i < 6; ++i)
            for (int j = 0; j < 6; ++j) {
                if (i == j)
                    continue;
                const int a = R_[size_t(i)], b = R_[size_t(j)];
                if (b - a == 1 || a - b == 1)
                    lf |= 1u << i;
                if (b - a == 2 || a - b == 2) {
                    const int e = std::min(a, b);
                    (e % 2 == 0 ? ef : of) |= 1u << i;
                }
                if (a % 10 == b % 10)
                    tf |= 1u << i;
            }
        for (int i = 0; i < 6; ++i)
            for (int j = i + 1; j < 6; ++j) {
                const int a = R_[size_t(i)], b = R_[size_t(j)];
                if (a % 10 == b % 10)
                    ++l.end2;
            }
        for (int r : R_) {
            if (isRed(r + 2))
                ++(r % 2 == 0 ? l.even2 : l.odd2);
        }
        l.linkN = std::popcount(lf);
        l.oddN = std::popcount(of);
        l.evenN = std::popcount(ef);
        l.endN = std::popcount(tf);
        return l;
    }

    // The conditions 1 … 39 of the file, in its order.
    void selfOmissionRow();
    void headTailAndEndDigitRows();
    void constantPairRow();
    void mutexPairRows();
    void residueSumRow();
    void sumAndParityRows();
    void residueCountRows();
    void previousDrawRows();
    void zoneCountRows();
    void shapeRows();
    void omissionRows();
    void primeRows();
    void skewRow();
    void containedRows();
    void customEndRow();
    void customZoneRows();
    void positions();
    void groups();
    void patterns();
    void schemes();
    void batchFallback();

    QHash<QString, QHash<QString, QString>> values_;   // section → key → value, names case-folded
    const DrawTables& t_;
    int h_;
    const ConditionCheckSchemes& schemes_;
    ConditionCheckResult& out_;
    std::array<int, 6> R_{}, P_{};
    Bet bet_;
    DrawTables history_;
    FilterSettings base_;
};

// The setter of a plain range condition of the snapshot: its box and its bounds.
#define SET(ck, field)                                   \
    [](FilterSettings& s, int lo, int hi) {              \
        s.Checks.ck = true;                              \
        s.field##Min = lo;                               \
        s.field##Max = hi;                               \
    }

// 自定遗漏值: the reds whose omission before the draw is the value.
void Checker::selfOmissionRow()
{
    if (on("自定遗漏值")) {
        const QString sec = "自定遗漏值";
        begin(sec, rd(sec, "遗漏值"), rd(sec, "最小"), rd(sec, "最大"));
        const int yl = toInt(row().param1, sec);
        rangeRow(sec, countReds([&](int r) { return O(r) == yl; }), 2, 3, [yl](FilterSettings& s, int lo, int hi) {
            s.Checks.ck_selfYL = true;
            s.SelfYLValue = yl;
            s.SelfYLMin = lo;
            s.SelfYLMax = hi;
        });
    }
}

// 首尾和值, then the counts of the end digits drawn (尾数个数, 高尾 … 合尾个数).
void Checker::headTailAndEndDigitRows()
{
    const uint16_t T = tails();
    auto tailCount = [&](uint16_t mask) { return std::popcount(uint16_t(T & mask)); };
    simpleRange("首尾和值", "首尾和值", R_[0] + R_[5], SET(ck_sum16, Sum16));
    simpleRange("尾数个数", "尾数个数", std::popcount(T), SET(ck_OpenEnds, OpenEnds));
    simpleRange("高尾个数", "高尾个数", tailCount(0x3E0), SET(ck_Hends, HEnds));
    simpleRange("低尾个数", "低尾个数", tailCount(0x01F), SET(ck_Lends, LEnds));
    simpleRange("奇尾个数", "奇尾个数", tailCount(0x2AA), SET(ck_Oends, OEnds));
    simpleRange("偶尾个数", "偶尾个数", tailCount(0x155), SET(ck_Eends, EEnds));
    simpleRange("质尾个数", "质尾个数", tailCount(0x0AC), SET(ck_Pends, PEnds));
    simpleRange("合尾个数", "合尾个数", tailCount(0x353), SET(ck_NPends, NPEnds));
}

// 恒值号组数: the pairs of reds that add up to 34.
void Checker::constantPairRow()
{
    int pairs = 0;
    for (int i = 0; i < 6; ++i)
        for (int j = i + 1; j < 6; ++j)
            pairs += R_[size_t(i)] + R_[size_t(j)] == 34;
    simpleRange("恒值号组数", "恒值号组数", pairs, SET(ck_Constants, Constants));
}

// 号码互斥: three rows, each with its own switch.
void Checker::mutexPairRows()
{
    const QString sec = "号码互斥";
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
void Checker::residueSumRow()
{
    if (on("余数和值")) {
        const QString sec = "余数和值";
        const int d = divisorOfIndex(rd(sec, "除数"), sec);
        begin(sec, QString::number(d), rd(sec, "最小"), rd(sec, "最大"));
        int v = 0;
        for (int r : R_)
            v += r % d;
        rangeRow(sec, v, 2, 3, [d](FilterSettings& s, int lo, int hi) {
            s.Checks.ck_DivRSum = true;
            s.DivRSumDivisor = d;
            s.DivRSumMin = lo;
            s.DivRSumMax = hi;
        });
    }
}

// 振幅和值, 红球和值, 尾数和值 and the odd and even counts and sums.
void Checker::sumAndParityRows()
{
    {
        int zf = 0;
        for (int k = 0; k < 6; ++k)
            zf += std::abs(R_[size_t(k)] - P_[size_t(k)]);
        simpleRange("振幅和值", "振幅和值", zf, SET(ck_zfSum, ZfSum));
    }
    simpleRange("红球和值", "红球和值", sumReds([](int) { return true; }), SET(ck_Sum, Sum));
    {
        int v = 0;
        for (int r : R_)
            v += r % 10;
        simpleRange("尾数和值", "尾数和值", v, SET(ck_endSum, EndSum));
    }
    simpleRange("奇数个数", "奇数个数", countReds([](int r) { return r % 2 != 0; }), SET(ck_Odd, Odd));
    simpleRange("奇数和值", "奇数和值", sumReds([](int r) { return r % 2 != 0; }), SET(ck_OddSum, OddSum));
    simpleRange("偶数个数", "偶数个数", countReds([](int r) { return r % 2 == 0; }), SET(ck_Even, Even));
    simpleRange("偶数和值", "偶数和值", sumReds([](int r) { return r % 2 == 0; }), SET(ck_EvenSum, EvenSum));
}

// 余数一 … 三: the reds with the chosen remainder.
void Checker::residueCountRows()
{
    const char* residues[3] = {"余数一", "余数二", "余数三"};
    for (int j = 1; j <= 3; ++j) {
        const QString sec = QString::fromUtf8(residues[j - 1]);
        if (!on(sec))
            continue;
        const int d = divisorOfIndex(rd(sec, "除数"), sec);
        const int r = toInt(rd(sec, "余数"), sec);
        if (r < 0 || r >= d)
            throw CheckStop{QStringLiteral("条件“%1”中的余数序号 %2 超出列表范围，校验中止。").arg(sec).arg(r), kErrorCaption};
        begin(QStringLiteral("除%1余%2的号码数").arg(d).arg(r), rd(sec, "最小"), rd(sec, "最大"));
        rangeRow(sec, countReds([&](int x) { return x % d == r; }), 1, 2, [j, d, r](FilterSettings& s, int lo, int hi) {
            (j == 1 ? s.Checks.ck_Cdiv1 : j == 2 ? s.Checks.ck_Cdiv2 : s.Checks.ck_CDiv3) = true;
            s.ResidueDivisor[size_t(j)] = d;
            s.ResidueValue[size_t(j)] = r;
            s.ResidueCountMin[size_t(j)] = lo;
            s.ResidueCountMax[size_t(j)] = hi;
        });
    }
}

// 重号个数 and 斜边号个数, against the draw before.
void Checker::previousDrawRows()
{
    // The first draw has no previous draw, so both are 0 there (the check's own rule).
    const bool first = h_ == 0;
    simpleRange("重号个数", "重号个数", first ? 0 : countReds([&](int r) { return O(r) == 0; }),
                first ? Setter() : SET(ck_LikePerTerm, LikePerTerm));
    simpleRange("斜边号个数", "斜边号个数",
                first ? 0 : countReds([&](int r) {
                    return std::find(P_.begin(), P_.end(), r - 1) != P_.end() ||
                           std::find(P_.begin(), P_.end(), r + 1) != P_.end();
                }),
                first ? Setter() : SET(ck_xbh, Xbh));
}

// 小区, 大区 and 区间一 … 三: the reds in each part of 1 … 33.
void Checker::zoneCountRows()
{
    simpleRange("小区个数", "小区个数", countReds([](int r) { return r >= 1 && r <= 16; }), SET(ck_small, Small));
    simpleRange("大区个数", "大区个数", countReds([](int r) { return r >= 17 && r <= 33; }), SET(ck_big, Big));
    simpleRange("区间一", "区间一", countReds([](int r) { return r >= 1 && r <= 11; }), SET(ck_area1, Area1));
    simpleRange("区间二", "区间二", countReds([](int r) { return r >= 12 && r <= 22; }), SET(ck_area2, Area2));
    simpleRange("区间三", "区间三", countReds([](int r) { return r >= 23 && r <= 33; }), SET(ck_area3, Area3));
}

// AC值, both dispersions, 间距和值 and the largest and smallest spacing.
void Checker::shapeRows()
{
    const std::span<const int> reds(R_.data(), R_.size());
    simpleRange("AC值", "AC值", CalcAC(reds), SET(ck_AC, AC));
    simpleRange("号码散度", "号码散度一", CalcDispersion1(reds), SET(ck_dispersive, Dispersive));
    simpleRange("散度二", "号码散度二", CalcDispersion2(reds), SET(ck_dispersive2, Dispersive2));
    simpleRange("间距和值", "间距和值", R_[5] - R_[0], SET(ck_Space, Space));
    {
        int mx = 0, mn = 33;
        for (int k = 0; k < 5; ++k) {
            mx = std::max(mx, R_[size_t(k + 1)] - R_[size_t(k)]);
            mn = std::min(mn, R_[size_t(k + 1)] - R_[size_t(k)]);
        }
        simpleRange("最大间距", "最大间距", mx, SET(ck_MaxSpace, MaxSpace));
        simpleRange("最小间距", "最小间距", mn, SET(ck_MinSpace, MinSpace));
    }
}

// 总间隔 (the reds' omissions added) and 热号个数 (omission 0 … 4).
void Checker::omissionRows()
{
    {
        int v = 0;
        for (int r : R_)
            v += O(r);
        simpleRange("总间隔", "总间隔(遗漏和)", v, SET(CK_HCall, HCall));
    }
    simpleRange("热号个数", "热号个数(遗漏值0-4)", countReds([&](int r) { return O(r) <= 4; }), SET(ck_Hot, Hot));
}

// 质数个数 and 质数和值.
void Checker::primeRows()
{
    simpleRange("质数个数", "质数个数", countReds(isPrimeRed), SET(ck_Prime, Prime));
    simpleRange("质数和值", "质数和值", sumReds(isPrimeRed), SET(ck_primeSum, PrimeSum));
}

// 号码偏度: the skew of the draw against the history before it; 0 at the first draw.
void Checker::skewRow()
{
    const bool first = h_ == 0;
    const std::span<const int> reds(R_.data(), R_.size());
    simpleRange("号码偏度", "号码偏度", CalcSetover(t_, t_.Balls[size_t(h_)][0], reds),
                first ? Setter() : SET(ck_setOver, SetOver));
}

// 包含号码 and 包含尾数: the slots found among the reds or their end digits.
void Checker::containedRows()
{
    for (int kind = 0; kind < 2; ++kind) {
        const QString sec = kind == 0 ? "包含号码" : "包含尾数";
        if (!on(sec))
            continue;
        const QString k0 = kind == 0 ? "号码" : "尾数";
        begin(sec, rd(sec, k0 + "一"), rd(sec, k0 + "二"), rd(sec, k0 + "三"));
        QStringList found;
        std::array<QString, 4> texts;
        std::array<int32_t, 4> digits{};
        for (int i = 1; i <= 3; ++i) {
            const QString p = param(i);
            const std::optional<int32_t> v = ParseFilterInt(p.trimmed());
            if (v && (kind == 0 ? isRed(*v) : (*v >= 0 && *v <= 9 && ((tails() >> *v) & 1))))
                found << p;
            texts[size_t(i)] = p.trimmed();
            // an empty slot is unused; anything but a digit 0..9 matches no tail
            digits[size_t(i)] = p.trimmed().isEmpty() ? 10 : v && *v >= 0 && *v <= 9 ? *v : 11;
        }
        row().value = joinNonEmpty(found);
        judge(schemeVerdict([&](SchemeConditions& c) {
            if (kind == 0)
                SchemeCompile::HaveBalls(c, texts);
            else
                SchemeCompile::HaveEnds(c, digits);
        }));
    }
}

// 自定义尾数: the reds with the chosen end digit.
void Checker::customEndRow()
{
    if (on("自定义尾数")) {
        const QString sec = "自定义尾数";
        begin(sec, rd(sec, "尾数"), rd(sec, "最小"), rd(sec, "最大"));
        const int digit = toInt(row().param1, sec);
        rangeRow(sec, countReds([&](int r) { return r % 10 == digit; }), 2, 3, [digit](FilterSettings& s, int lo, int hi) {
            s.Checks.ck_Comends = true;
            s.ComendsDigit = digit;
            s.ComendsMin = lo;
            s.ComendsMax = hi;
        });
    }
}

// 自定义区间 and 区间和值: the reds of one zone, and the sum of the reds' zones.
void Checker::customZoneRows()
{
    if (on("自定义区间")) {
        const QString sec = "自定义区间";
        const QString zonesText = rd(sec, "区数");
        begin(zonesText + "区间某区出号数", rd(sec, "区间"), rd(sec, "最小"), rd(sec, "最大"));
        const int k = positiveCount(zonesText, sec);
        const int z = toInt(row().param1, sec);
        rangeRow(sec, countReds([&](int r) { return GetAreaNo(33, r, k) == z; }), 2, 3,
                 [k, z](FilterSettings& s, int lo, int hi) {
                     s.Checks.ck_ComArea = true;
                     s.ZoneCount = k;
                     s.ZoneIndex = z;
                     s.ZoneHitMin = lo;
                     s.ZoneHitMax = hi;
                 });
    }
    // 区间和值
    if (on("区间和值")) {
        const QString sec = "区间和值";
        const QString zonesText = rd(sec, "区数", "8");
        begin(zonesText + "区间的区间和值", rd(sec, "最小"), rd(sec, "最大"));
        const int k = positiveCount(zonesText, sec);
        int v = 0;
        for (int r : R_)
            v += GetAreaNo(33, r, k);
        rangeRow(sec, v, 1, 2, [k](FilterSettings& s, int lo, int hi) {
            s.Checks.ck_comAreaSum = true;
            s.ZoneCount = k;
            s.ComAreaSumMin = lo;
            s.ComAreaSumMax = hi;
        });
    }
}
#undef SET

void Checker::positions()
{
    const char* names[6] = {"红球一", "红球二", "红球三", "红球四", "红球五", "红球六"};
    for (int k = 1; k <= 6; ++k) {
        const QString sec = QString::fromUtf8(names[k - 1]);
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
            judge(passVerdict([&](FilterSettings& s, int, int) {
                FilterPositionChecks& p = pos(s);
                p.prime = true;
                p.primeItem = wantPrime ? 0 : 1;
            }, 0, 0));
        }
        if (sw("使用奇偶过滤")) {
            const bool wantOdd = rd(sec, "奇数过滤") == "0";
            begin(sec + "奇偶", wantOdd ? "奇" : "偶");
            row().value = QString::number(v);
            judge(passVerdict([&](FilterSettings& s, int, int) {
                FilterPositionChecks& p = pos(s);
                p.oe = true;
                p.oeItem = wantOdd ? 0 : 1;
            }, 0, 0));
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
                judge(passVerdict([&](FilterSettings& s, int, int) {
                    pos(s).div = true;
                    s.RedDivisor[size_t(k)] = d;
                    s.RedRemainder[size_t(k)] = rem;
                }, 0, 0));
        }
        auto rangeSub = [&](const char* sw0, const char* suffix, const char* minKey, const char* maxKey, int value,
                            const std::function<void(FilterSettings&, int, int)>& set) {
            if (!sw(sw0))
                return;
            begin(sec + QString::fromUtf8(suffix), rd(sec, minKey), rd(sec, maxKey));
            rangeRow(sec, value, 1, 2, set);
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
            judge(passVerdict([&](FilterSettings& s, int, int) {
                pos(s).Comster = true;
                s.RedSelfPosMask[size_t(k)] = mask;
            }, 0, 0));
        }
    }
}

void Checker::groups()
{
    // 41 号码组合一 … 三
    const char* names[3] = {"号码组合一", "号码组合二", "号码组合三"};
    for (int j = 1; j <= 3; ++j) {
        const QString sec = QString::fromUtf8(names[j - 1]);
        if (!on(sec))
            continue;
        begin("号码组合过滤", rd(sec, "号码"), rd(sec, "个数"));
        const std::vector<int32_t> group = listNumbers(row().param1, 1, 33), counts = listNumbers(row().param2, 0, 6);
        if (group.empty() || counts.empty())
            continue;
        const std::set<int> inGroup(group.begin(), group.end());
        row().value = QString::number(countReds([&](int r) { return inGroup.count(r) > 0; }));
        judge(schemeVerdict([&](SchemeConditions& c) { SchemeCompile::NumberGroup(c, j, group, counts); }));
    }
    // 42 多期重号
    if (on("多期重号")) {
        const QString sec = "多期重号";
        begin(sec, rd(sec, "期数"), rd(sec, "最小"), rd(sec, "最大"));
        const int issues = toInt(row().param1, sec);
        if (h_ == 0)
            rangeRow(sec, 0, 2, 3, {});
        else
            rangeRow(sec, countReds([&](int r) { return O(r) < issues; }), 2, 3, [issues](FilterSettings& s, int lo, int hi) {
                s.Checks.ck_CFilter1 = true;
                s.CFilter1Issues = issues;
                s.CFilter1Min = lo;
                s.CFilter1Max = hi;
            });
    }
    // 43 号码组合增强
    if (on("号码组合增强")) {
        const QString sec = "号码组合增强";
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
    // 44 间距一 … 五
    const char* gaps[5] = {"间距一", "间距二", "间距三", "间距四", "间距五"};
    for (int k = 1; k <= 5; ++k) {
        const QString sec = QString::fromUtf8(gaps[k - 1]);
        if (!on(sec))
            continue;
        begin(sec, rd(sec, "保留值"));
        row().value = QString::number(R_[size_t(k)] - R_[size_t(k - 1)]);
        const std::vector<int32_t> gaps = listNumbers(row().param1, 1, 28);
        // an empty list fails (the filter tab unticks such a condition instead)
        judge(!gaps.empty() && schemeVerdict([&](SchemeConditions& c) { SchemeCompile::Spacing(c, k, gaps); }));
    }
}

void Checker::patterns()
{
    // 45–47 余数比, 余数模式, 区间模式
    struct Pattern {
        const char* sec;
        const char* countKey;
        const char* listKey;
        int64_t listMax;
    };
    const Pattern patterns[3] = {{"余数比", "除数", "余数比", 666666666},
                                 {"余数模式", "除数", "模式", 999999},
                                 {"区间模式", "区数", "模式", 999999}};
    for (int i = 0; i < 3; ++i) {
        const Pattern& p = patterns[i];
        const QString sec = QString::fromUtf8(p.sec);
        if (!on(sec))
            continue;
        const std::optional<int> method = parseIniInteger(rd(sec, "方法"));
        begin(sec, method.value_or(1) == 1 ? "排除" : "保留", rd(sec, p.countKey), rd(sec, p.listKey));
        const int d = toInt(row().param2, sec);
        const std::vector<int32_t> numbers = listNumbers(row().param3, 0, int(p.listMax));
        if (d <= 0 || numbers.empty())
            continue;
        if (i == 0 && d > 18)
            throw CheckStop{QStringLiteral("条件“%1”的除数 %2 过大，校验中止。").arg(sec).arg(d), kErrorCaption};
        if (i == 2 && d > 33)
            throw CheckStop{QStringLiteral("条件“%1”的区数 %2 过大，校验中止。").arg(sec).arg(d), kErrorCaption};
        SchemeConditions c;
        const SchemeCompile::Pattern kind = i == 0   ? SchemeCompile::Pattern::Ratio
                                            : i == 1 ? SchemeCompile::Pattern::Remainder
                                                     : SchemeCompile::Pattern::Zone;
        SchemeCompile::PatternList(c, kind, d, std::vector<int64_t>(numbers.begin(), numbers.end()),
                                   method.value_or(1) == 1);
        FinishSchemeConditions(c);
        const uint8_t* reds = bet_.reds.data();
        const int64_t v = i == 0   ? SchemeTests::RatioValue(d, reds)
                          : i == 1 ? SchemeTests::PatternValue(d, reds)
                                   : SchemeTests::ZonePatternValue(c.zoneOfRed, reds);
        row().value = QString::number(v);
        judge(SchemeConditionFailures(c, reds, false) == 0);
    }
    // 48 余数遗漏和
    if (on("余数遗漏和")) {
        const QString sec = "余数遗漏和";
        const int d = divisorOfIndex(rd(sec, "除数"), sec);
        begin(sec, QString::number(d), rd(sec, "最小"), rd(sec, "最大"));
        if (h_ > 0) {
            const std::vector<int32_t> om = classOmission(d, [d](int r) { return r % d; });
            std::set<int> classes;
            int v = 0;
            for (int r : R_)
                if (classes.insert(r % d).second)
                    v += om[size_t(r % d)];
            rangeRow(sec, v, 2, 3, [d, om](FilterSettings& s, int lo, int hi) {
                s.Checks.CK_DivRYLSUM = true;
                s.DivRYLSumDivisor = d;
                for (size_t c = 0; c < om.size() && c < s.ResidueOmission.size(); ++c)
                    s.ResidueOmission[c] = om[c];
                s.DivRYLSumMin = lo;
                s.DivRYLSumMax = hi;
            });
        }
    }
    // 49 组合互斥
    if (on("组合互斥")) {
        const QString sec = "组合互斥";
        begin(sec, rd(sec, "组合一"), rd(sec, "组合二"));
        const std::vector<int32_t> a = listNumbers(row().param1, 1, 33), b = listNumbers(row().param2, 1, 33);
        judge(schemeVerdict([&](SchemeConditions& c) { SchemeCompile::ListMutex(c, a, b); }));
    }
    // 50 最多重号: the earlier draws are the history.
    if (on("最多重号")) {
        int best = 0;
        for (int i = 0; i < h_; ++i) {
            int same = 0;
            for (int k = 1; k <= 6; ++k)
                same += isRed(t_.Balls[size_t(i)][size_t(k)]);
            best = std::max(best, same);
        }
        simpleRange("最多重号", "最多重号", best, [](FilterSettings& s, int lo, int hi) {
            s.Checks.ck_maxLike = true;
            s.MaxLikeMin = lo;
            s.MaxLikeMax = hi;
        });
    }
    // 51–58 连号 and 同尾
    const Links l = links();
#define SET(ck, field)                      \
    [](FilterSettings& s, int lo, int hi) { \
        s.Checks.ck = true;                 \
        s.field##Min = lo;                  \
        s.field##Max = hi;                  \
    }
    simpleRange("自然连号个数", "自然连号个数", l.linkN, SET(ck_link, Link));
    simpleRange("偶数连号个数", "偶数连号个数", l.evenN, SET(ck_EvenLink, EvenLink));
    simpleRange("奇数连号个数", "奇数连号个数", l.oddN, SET(ck_Oddlink, OddLink));
    simpleRange("同尾个数", "同尾个数", l.endN, SET(ck_likeEnd, LikeEnd));
    simpleRange("自然连号组数", "自然连号组数", l.link2, SET(ck_link2, Link2));
    simpleRange("偶数连号组数", "偶数连号组数", l.even2, SET(ck_EvenLink2, EvenLink2));
    simpleRange("奇数连号组数", "奇数连号组数", l.odd2, SET(ck_Oddlink2, OddLink2));
    simpleRange("同尾组数", "同尾组数", l.end2, SET(ck_likeEnd2, LikeEnd2));
#undef SET
    // 59 区间遗漏和
    if (on("区间遗漏和")) {
        const QString sec = "区间遗漏和";
        const QString zonesText = rd(sec, "区数");
        begin(zonesText + "区间的区间遗漏和", rd(sec, "最小"), rd(sec, "最大"));
        const int k = positiveCount(zonesText, sec);
        if (h_ > 0) {
            const std::vector<int32_t> om = classOmission(k + 1, [k](int r) { return GetAreaNo(33, r, k); });
            std::set<int> zones;
            int v = 0;
            for (int r : R_) {
                const int z = GetAreaNo(33, r, k);
                if (zones.insert(z).second)
                    v += om[size_t(z)];
            }
            rangeRow(sec, v, 1, 2, [k, om](FilterSettings& s, int lo, int hi) {
                s.Checks.ck_ComAreaYLSum = true;
                s.ZoneCount = k;
                s.ZoneOmission = om;
                s.ComAreaYLSumMin = lo;
                s.ComAreaYLSumMax = hi;
            });
        }
    }
}

void Checker::schemes()
{
    auto matrixOf = [&](const QString& name) {
        std::optional<CheckMatrixScheme> m;
        if (schemes_.matrix)
            m = schemes_.matrix(name);
        if (!m)
            throw CheckStop{QStringLiteral("使用行列图过滤条件时找不到相应的行列图方案。"), kErrorCaption};
        return *m;
    };
    // 60 行列图一 … 三
    const char* hlt[3] = {"行列图一", "行列图二", "行列图三"};
    for (int j = 1; j <= 3; ++j) {
        const QString sec = QString::fromUtf8(hlt[j - 1]);
        if (!on(sec))
            continue;
        const QString scheme = rd(sec, "方案"), rowText = rd(sec, "行"), colText = rd(sec, "列");
        const bool byRow = rowText != "--";
        begin("行列图：" + scheme, byRow ? "第" + rowText + "行" : "第" + colText + "列", rd(sec, "最小"), rd(sec, "最大"));
        const CheckMatrixScheme m = matrixOf(scheme);
        const int line = toInt(byRow ? rowText : colText, sec);
        const auto& lineOf = byRow ? m.Row : m.Col;
        const int total = byRow ? m.RowCount : m.ColCount;
        // a number the scheme places outside its grid lies in no line
        row().value = QString::number(countReds([&](int r) {
            return r >= 1 && r <= 33 && lineOf[size_t(r)] == line && line >= 1 && line <= total;
        }));
        const auto [lo, hi] = bounds(2, 3, sec);
        judge(schemeVerdict([&](SchemeConditions& c) { SchemeCompile::MatrixLine(c, j, lineOf, line, total, lo, hi); }));
    }
    // 61, 62 行列图空行 / 空列
    for (int byCol = 0; byCol < 2; ++byCol) {
        const QString sec = byCol ? "行列图空列" : "行列图空行";
        if (!on(sec))
            continue;
        const QString scheme = rd(sec, "方案");
        begin("行列图：" + scheme, byCol ? "空列" : "空行", rd(sec, "最小"), rd(sec, "最大"));
        const CheckMatrixScheme m = matrixOf(scheme);
        const auto [lo, hi] = bounds(2, 3, sec);
        SchemeConditions c;
        SchemeCompile::EmptyLines(c, !byCol, byCol ? m.Col : m.Row, byCol ? m.ColCount : m.RowCount, lo, hi);
        FinishSchemeConditions(c);
        const uint8_t* reds = bet_.reds.data();
        row().value = QString::number(byCol ? SchemeTests::EmptyLines(c.emptyColOf, c.emptyColsTotal, reds)
                                            : SchemeTests::EmptyLines(c.emptyRowOf, c.emptyRowsTotal, reds));
        judge(SchemeConditionFailures(c, reds, false) == 0);
    }
    // 63 自定义分析一 … 三
    const char* zoneSecs[3] = {"自定义分析一", "自定义分析二", "自定义分析三"};
    for (int j = 1; j <= 3; ++j) {
        const QString sec = QString::fromUtf8(zoneSecs[j - 1]);
        if (!on(sec))
            continue;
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
        const auto [lo, hi] = bounds(2, 3, sec);
        judge(schemeVerdict([&](SchemeConditions& c) { SchemeCompile::SchemeZone(c, j, zone, lo, hi); }));
    }
    // 64 自定义尾数个数: an entry written twice counts twice.
    if (on("自定义尾数个数")) {
        const QString sec = "自定义尾数个数";
        begin("尾数有出号", rd(sec, "尾数"), rd(sec, "最小"), rd(sec, "最大"));
        const uint16_t T = tails();
        const std::vector<int32_t> digits = StrToNumbers(row().param1, 0, 9).Numbers;
        int v = 0;
        for (int d : digits)
            v += (T >> d) & 1;
        // an entry written twice counts twice here (the filter counts each digit once) and an
        // empty list counts 0 (the filter unticks it); otherwise the filter's own test
        const bool repeated = std::set<int32_t>(digits.begin(), digits.end()).size() != digits.size();
        rangeRow(sec, v, 2, 3, digits.empty() || repeated ? Setter() : [digits](FilterSettings& s, int lo, int hi) {
            s.Checks.ck_filter_ComEnds = true;
            s.ComEndsList = digits;
            s.ComEndsMin = lo;
            s.ComEndsMax = hi;
        });
    }
}

void Checker::batchFallback()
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

void Checker::run()
{
    selfOmissionRow();
    headTailAndEndDigitRows();
    constantPairRow();
    mutexPairRows();
    residueSumRow();
    sumAndParityRows();
    residueCountRows();
    previousDrawRows();
    zoneCountRows();
    shapeRows();
    omissionRows();
    primeRows();
    skewRow();
    containedRows();
    customEndRow();
    customZoneRows();
    positions();
    groups();
    patterns();
    schemes();
    if (out_.rows.empty())
        batchFallback();
}

}  // namespace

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

ConditionCheckResult CheckConditionFile(const IniDocument& file, const DrawTables& tables, int h,
                                        const ConditionCheckSchemes& schemes)
{
    ConditionCheckResult out;
    if (h < 0 || h >= tables.drawCount())
        throw AppError(QStringLiteral("没有选择要校验的期号！"));
    Checker checker(file, tables, h, schemes, out);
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
