// The two groups that relate each draw to the whole history before it: the odd-number group
// (reaction and weight numbers) and the relation group (skew, run ratios, repeats, the most
// shared earlier draw, neighbours and isolated reds).
#include "analysis/GroupKit.h"
#include "draws/Metrics.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <tuple>
#include <utility>

using namespace kit;

// ---- 奇异分析 ---------------------------------------------------------------------------
namespace {
int drawSum(const DrawTables& t, int i)
{
    int s = 0;
    for (int x : drawReds(t, i))
        s += x;
    return s;
}
// num / den (den > 0) to the nearest integer, an exact half going to the even neighbour. Worked
// on the integers, so a sum of sixths that is exactly x.5 is seen as a half.
int nearestRatio(long long num, long long den)
{
    long long q = num / den, r = num % den;
    if (r < 0) {   // floor division
        --q;
        r += den;
    }
    if (2 * r > den || (2 * r == den && q % 2 != 0))
        ++q;
    return static_cast<int>(q);
}
// The reaction value of reference draw B: the mean red sums of windows of the draws up to B,
// as exact fractions of the integer sums.
int reactionValue(const DrawTables& t, int B)
{
    if (B >= 6) {
        long long s7 = 0;
        for (int i = B - 6; i <= B; ++i)
            s7 += drawSum(t, i);
        const int m7 = nearestRatio(s7, 7);
        const int m4 = nearestRatio(drawSum(t, B - 3) + drawSum(t, B - 4) + drawSum(t, B - 5) + drawSum(t, B - 6), 4);
        const int m3 = nearestRatio(drawSum(t, B) + drawSum(t, B - 1) + drawSum(t, B - 2), 3);
        return nearestRatio(static_cast<long long>(m7) + m4 - m3, 6);   // m7/6 + m4/6 - m3/6
    }
    long long s = 0;
    for (int i = 0; i <= B; ++i)
        s += drawSum(t, i);
    return nearestRatio(s, 6LL * (B + 1));   // the mean sum over six
}
}  // namespace

std::vector<int> ReactionNumbers(const DrawTables& t, int B)
{
    std::vector<int> out;
    if (B < 0 || B >= t.drawCount())
        return out;
    const int v = reactionValue(t, B);
    for (int x = std::max(1, v - 2); x <= v + 2; ++x)
        out.push_back(x);
    return out;
}

std::array<int, 6> WeightNumbers(const Reds& a)
{
    std::array<int, 6> u{};
    for (int k = 0; k < 6; ++k) {
        long long w = 0;
        for (int i = 0; i < 6 - k; ++i)
            w += static_cast<long long>(6 - k - i) * a[size_t(i)];
        while (w > 183)
            w -= 183;
        u[size_t(k)] = static_cast<int>(w / 6);
    }
    std::sort(u.begin(), u.end());
    return u;
}

GroupSpec FunnyGroup(const DrawTables& t)
{
    const QString p = QStringLiteral("统计数据|红球分析|奇异号分析|");
    GroupSpec s;
    s.key = p + QStringLiteral("码和反应值|号码(±2范围)");
    s.columns = {col(p + "码和反应值|号码(±2范围)", 80), col(p + "码和反应值|出号", 50), col(p + "码和反应值|数", 20),
                 col(p + "权应数分析|权应数|号码", 100), col(p + "权应数分析|权应数|数", 20),
                 col(p + "权应数分析|权应数出号|号码", 70), col(p + "权应数分析|权应数出号|数", 20),
                 col(p + "权应数分析|左右出号|号码", 70), col(p + "权应数分析|左右出号|数", 20),
                 col(p + "权应数分析|总出号", 20)};
    s.appendText = QStringLiteral("正在创建奇异号分析所需要的新列...请稍候");
    s.workingText = QStringLiteral("奇异号分析中...");
    s.doneText = QStringLiteral("分析完成！");
    s.fill = [&t](GridModel& g, int c) -> QString {
        const int n = DetailDataRows(g);
        if (n <= 0 || t.drawCount() == 0)
            return {};
        std::array<double, 4> tot{};
        for (int row = 1; row <= n + 1; ++row) {
            const int B = row == 1 ? 0 : DetailRowDraw(g, t, row - 1);
            const std::vector<int> react = ReactionNumbers(t, B);
            TextBuilder rl;
            for (int x : react) {
                if (!rl.isEmpty())
                    rl << QLatin1Char(' ');
                rl << two(x);
            }
            g.setCell(row, c, rl.view());
            std::array<int, 6> u{};
            if (row != 1) {
                u = WeightNumbers(drawReds(t, B));
                TextBuilder wl;
                int listed = 0;
                int last = -1;
                for (int x : u)
                    if (x != 0 && x != last) {
                        if (listed++ > 0)
                            wl << QLatin1Char(' ');
                        wl << two(x);
                        last = x;
                    }
                g.setCell(row, c + 3, wl.view());
                g.setCell(row, c + 4, listed);
            }
            if (row == n + 1)
                break;
            TextBuilder reactHits, eqHits, sideHits;
            int nReact = 0, nEq = 0, nSide = 0, nTotal = 0;
            for (int x : rowReds(g, row)) {
                if (std::find(react.begin(), react.end(), x) != react.end()) {
                    reactHits << QLatin1Char(' ') << two(x);
                    ++nReact;
                }
                bool eq = false, side = false;
                for (int w : u) {
                    if (w == x)
                        eq = true;
                    if (w != 0 && (w - 1 == x || w + 1 == x))
                        side = true;
                }
                if (eq) {
                    if (nEq++ > 0)
                        eqHits << QLatin1Char(' ');
                    eqHits << two(x);
                }
                if (side) {
                    if (nSide++ > 0)
                        sideHits << QLatin1Char(' ');
                    sideHits << two(x);
                }
                bool any = false;
                for (int w : u)
                    if (w != 0 && std::abs(w - x) <= 1)
                        any = true;
                if (any)
                    ++nTotal;
            }
            g.setCell(row, c + 1, reactHits.view());
            g.setCell(row, c + 2, nReact);
            g.setCell(row, c + 5, eqHits.view());
            g.setCell(row, c + 6, nEq);
            g.setCell(row, c + 7, sideHits.view());
            g.setCell(row, c + 8, nSide);
            g.setCell(row, c + 9, nTotal);
            tot[0] += nReact;
            tot[1] += nEq;
            tot[2] += nSide;
            tot[3] += nTotal;
        }
        g.setCell(n + 1, c + 2, mean(tot[0], n));
        g.setCell(n + 1, c + 6, mean(tot[1], n));
        g.setCell(n + 1, c + 8, mean(tot[2], n));
        g.setCell(n + 1, c + 9, mean(tot[3], n));
        return {};
    };
    return s;
}

// ---- 关联分析 ---------------------------------------------------------------------------
namespace {
// Runs of every number over the draws processed so far.
struct RunTable {
    std::array<int, 34> run{};
    std::array<std::array<int, 6>, 34> done{};   // [x][1..5]
    std::array<long long, 6> doneTotal{};         // [1..5]: done summed over the numbers

    void process(const Reds& reds)
    {
        std::array<bool, 34> in{};
        for (int x : reds)
            if (x >= 1 && x <= 33)
                in[size_t(x)] = true;
        for (int x = 1; x <= 33; ++x) {
            if (in[size_t(x)]) {
                ++run[size_t(x)];
            } else if (run[size_t(x)] > 0) {
                const size_t L = size_t(std::min(run[size_t(x)], 5));
                ++done[size_t(x)][L];
                ++doneTotal[L];
                run[size_t(x)] = 0;
            }
        }
    }
    double ratio(int x) const
    {
        const auto& d = done[size_t(x)];
        const int div = d[2] + d[3] + d[4] + d[5];
        return div == 0 ? 0.0 : double(d[1]) / div;
    }
    double meanRatio() const
    {
        std::array<long long, 6> T = doneTotal;
        for (int x = 1; x <= 33; ++x)
            if (run[size_t(x)] > 0)
                ++T[size_t(std::min(run[size_t(x)], 5))];
        const long long div = T[2] + T[3] + T[4] + T[5];
        return div == 0 ? 0.0 : double(T[1]) / double(div);
    }
    // 0 below, 1 within, 2 above the mean band.
    static int classOf(double r, double M)
    {
        if (M - 0.8 > r)
            return 0;
        return r <= M + 0.8 ? 1 : 2;
    }
};
quint64 maskOf(const Reds& v)
{
    quint64 m = 0;
    for (int x : v)
        if (x >= 1 && x <= 33)
            m |= quint64(1) << x;
    return m;
}

// The earlier draw sharing the most reds with a draw, the most recent among equals, without
// scanning the history for every row: every set of k reds (k = 1 … 6) of each draw added is
// indexed and holds the last draw that contained it. The draws sharing the most reds with a draw
// share one of its own k-sets for the largest k that is indexed, and the most recent of them is
// the latest draw any of those k-sets holds. Draws are added in history order, so a query sees
// exactly the draws added before it.
//
// The sets of one to five reds are indexed by their rank among the k-sets of 1 … 33 (tables of
// 33 to 237,336 entries); the sets of six, one per draw, in a small hash table by their mask.
class SharedRedsIndex {
public:
    explicit SharedRedsIndex(int draws)
    {
        for (int n = 0; n <= 33; ++n) {
            binom_[size_t(n)][0] = 1;
            for (int k = 1; k <= 6; ++k)
                binom_[size_t(n)][size_t(k)] = n == 0 ? 0 : binom_[size_t(n - 1)][size_t(k - 1)] + binom_[size_t(n - 1)][size_t(k)];
        }
        for (int k = 1; k <= 5; ++k)
            last_[size_t(k)].assign(size_t(binom_[33][size_t(k)]), -1);
        size_t capacity = 16;
        while (capacity < 2 * size_t(std::max(0, draws)))
            capacity *= 2;
        sixKeys_.assign(capacity, 0);
        sixDraws_.assign(capacity, -1);
    }
    void add(quint64 mask, int draw)
    {
        forEachSubset(mask, [&](int k, int rank, quint64 subset) {
            if (k < 6)
                last_[size_t(k)][size_t(rank)] = draw;
            else
                sixDraws_[sixSlot(subset)] = draw;
            return true;
        });
    }
    // {reds shared, draw index}; {0, -1} when no earlier draw shares a red. The larger sets are
    // looked up first; the smaller ones are not needed once a larger one is held by a draw.
    std::pair<int, int> best(quint64 mask) const
    {
        int bestK = 0, bestDraw = -1;
        forEachSubset(mask, [&](int k, int rank, quint64 subset) {
            if (k < bestK)
                return false;
            const int d = k < 6 ? last_[size_t(k)][size_t(rank)] : sixDraws_[sixSlot(subset)];
            if (d > bestDraw) {
                bestK = k;
                bestDraw = d;
            }
            return true;
        });
        return {bestDraw >= 0 ? bestK : 0, bestDraw};
    }

private:
    // f(k, rank, subset mask) for every non-empty subset of the reds of mask (at most six are
    // taken), the larger subsets first, until f returns false.
    template <class F>
    void forEachSubset(quint64 mask, F f) const
    {
        // The 63 subsets of six places, by size from six down; each one's size, its largest
        // place and the subset without that place.
        struct Places {
            std::array<unsigned char, 63> bySize{};
            std::array<unsigned char, 64> size{}, top{}, rest{};
        };
        static const Places places = [] {
            Places p;
            for (unsigned s = 1; s < 64; ++s) {
                p.bySize[s - 1] = static_cast<unsigned char>(s);
                p.size[s] = static_cast<unsigned char>(std::popcount(s));
                p.top[s] = static_cast<unsigned char>(std::bit_width(s) - 1);
                p.rest[s] = static_cast<unsigned char>(s ^ (1u << p.top[s]));
            }
            std::stable_sort(p.bySize.begin(), p.bySize.end(),
                             [](unsigned a, unsigned b) { return std::popcount(a) > std::popcount(b); });
            return p;
        }();
        std::array<int, 6> v{};
        int m = 0;
        for (int x = 1; x <= 33 && m < 6; ++x)
            if (mask & (quint64(1) << x))
                v[size_t(m++)] = x - 1;
        // Each subset's rank and mask from the subset without its largest red, which is the
        // k-th red of the subset (the reds ascend with their places).
        std::array<int, 64> rank;
        std::array<quint64, 64> subset;
        rank[0] = 0;
        subset[0] = 0;
        const unsigned subsets = 1u << m;
        for (unsigned s = 1; s < subsets; ++s) {
            const int x = v[places.top[s]];
            rank[s] = rank[places.rest[s]] + binom_[size_t(x)][places.size[s]];
            subset[s] = subset[places.rest[s]] | (quint64(1) << (x + 1));
        }
        for (unsigned s : places.bySize) {
            if (s >= subsets)
                continue;
            if (!f(int(places.size[s]), rank[s], subset[s]))
                return;
        }
    }
    // The slot of a set of six in the hash table: its own, or the empty one where it would go.
    size_t sixSlot(quint64 subset) const
    {
        const size_t mask = sixKeys_.size() - 1;
        size_t i = size_t((subset * 0x9E3779B97F4A7C15ull) >> 32) & mask;
        while (sixKeys_[i] != 0 && sixKeys_[i] != subset)
            i = (i + 1) & mask;
        return i;
    }
    size_t sixSlot(quint64 subset)
    {
        const size_t i = std::as_const(*this).sixSlot(subset);
        sixKeys_[i] = subset;
        return i;
    }

    std::array<std::array<int, 7>, 34> binom_{};   // binom_[n][k] = C(n, k)
    std::array<std::vector<int>, 6> last_;          // [k][rank of a k-set]: the last draw holding it, -1 none
    std::vector<quint64> sixKeys_;                  // sets of six by their mask (0: an empty slot)
    std::vector<int> sixDraws_;                     // the last draw holding the set of the slot
};
}  // namespace

GroupSpec RelationGroup(const DrawTables& t)
{
    const QString p = QStringLiteral("统计数据|红球分析|关联分析|");
    const QString dhr = p + QStringLiteral("DHR(连续出现比率)|");
    GroupSpec s;
    s.key = p + QStringLiteral("偏度");
    s.columns = {col(p + "偏度", 35),
                 col(dhr + "<均值-0.8|号码", 80), col(dhr + "<均值-0.8|个数", 35),
                 col(dhr + "均值±0.8|号码", 80), col(dhr + "均值±0.8|个数", 35),
                 col(dhr + ">均值+0.8|号码", 80), col(dhr + ">均值+0.8|个数", 35)};
    for (int k = 1; k <= 5; ++k) {
        s.columns.push_back(col(p + "五期重号|" + QString::number(k) + "期重号|号码", 18 * k + 30));
        s.columns.push_back(col(p + "五期重号|" + QString::number(k) + "期重号|个数", 35));
    }
    for (const auto& [title, width] : std::initializer_list<std::pair<const char*, int>>{
             {"最多重号|期号", 50}, {"最多重号|开奖号码", 120}, {"最多重号|个数", 35}, {"斜边号|号码", 80},
             {"斜边号|个数|左", 30}, {"斜边号|个数|右", 30}, {"斜边号|个数|总", 30}, {"孤码|号码", 80}, {"孤码|个数", 35}})
        s.columns.push_back(col(p + QString::fromUtf8(title), width));
    s.workingText = QStringLiteral("关联分析中...");
    s.doneText = QStringLiteral("关联分析完成！");
    s.fill = [&t](GridModel& g, int c) -> QString {
        const int n = DetailDataRows(g);
        if (n <= 0)
            return {};
        const int draws = t.drawCount();
        std::vector<quint64> masks(static_cast<size_t>(draws));
        for (int j = 0; j < draws; ++j)
            masks[size_t(j)] = maskOf(drawReds(t, j));
        RunTable runs;
        SharedRedsIndex shared(draws);
        int indexed = 0;   // draws 0 … indexed - 1 are in the index
        const int f = std::max(0, DetailRowDraw(g, t, 1));
        for (int j = 0; j < f && j < draws; ++j)
            runs.process(drawReds(t, j));
        // totals by group column offset
        std::array<double, 26> tot{};
        auto add = [&](int off, double v) { tot[size_t(off)] += v; };
        for (int r = 1; r <= n; ++r) {
            const int h = DetailRowDraw(g, t, r);
            if (h < 0)
                continue;
            const Reds x = drawReds(t, h);
            const int skew = CalcSetover(t, t.Balls[size_t(h)][0], std::span<const int>(x.data(), x.size()));
            g.setCell(r, c, skew);
            add(0, skew);
            runs.process(x);
            const double M = runs.meanRatio();
            std::array<TextBuilder, 3> cls;
            std::array<int, 3> inClass{};
            for (int v : x)
                if (v >= 1 && v <= 33) {
                    const size_t k = size_t(RunTable::classOf(runs.ratio(v), M));
                    if (inClass[k]++ > 0)
                        cls[k] << QLatin1Char(' ');
                    cls[k] << num(v);
                }
            for (int k = 0; k < 3; ++k) {
                g.setCell(r, c + 1 + 2 * k, cls[size_t(k)].view());
                g.setCell(r, c + 2 + 2 * k, inClass[size_t(k)]);
                add(2 + 2 * k, inClass[size_t(k)]);
            }
            // repeats in the last k draws
            const quint64 own = masks[size_t(h)];
            quint64 marked = 0;
            QString list;
            int count = 0;
            quint64 listed = 0;   // the reds `list` holds
            for (int k = 1; k <= 5; ++k) {
                if (h >= k) {
                    marked |= own & masks[size_t(h - k)];
                    if (marked != listed) {
                        TextBuilder b;
                        for (int v = 1; v <= 33; ++v)
                            if (marked & (quint64(1) << v))
                                b << two(v) << QLatin1Char(' ');
                        list = b.str();
                        listed = marked;
                    }
                    count = std::popcount(marked);
                }
                g.setCell(r, c + 7 + 2 * (k - 1), list);
                g.setCell(r, c + 8 + 2 * (k - 1), count);
                add(8 + 2 * (k - 1), count);
            }
            // the earlier draw sharing the most reds (the most recent among equals)
            int best = 0, bestJ = -1;
            if (h >= indexed) {
                for (; indexed < h; ++indexed)
                    shared.add(masks[size_t(indexed)], indexed);
                std::tie(best, bestJ) = shared.best(own);
            } else {   // rows out of history order (never in this grid): a scan
                for (int j = h - 1; j >= 0; --j) {
                    const int n = std::popcount(own & masks[size_t(j)]);
                    if (n > best) {
                        best = n;
                        bestJ = j;
                    }
                }
            }
            if (best > 0) {
                TextBuilder rl;
                for (int v : drawReds(t, bestJ)) {
                    if (!rl.isEmpty())
                        rl << QLatin1Char(' ');
                    rl << two(v);
                }
                g.setCell(r, c + 17, t.Balls[size_t(bestJ)][0]);
                g.setCell(r, c + 18, rl.view());
            } else {
                g.setCell(r, c + 17, QString());
                g.setCell(r, c + 18, QString());
            }
            g.setCell(r, c + 19, best);
            add(19, best);
            // neighbours of the previous draw and isolated reds
            TextBuilder side, lone;
            int left = 0, right = 0, total = 0, nLone = 0;
            if (h > 0) {
                const Reds pv = drawReds(t, h - 1);
                for (int v : x) {
                    bool any = false;
                    for (int q : pv) {
                        if (v - q == 1) {
                            ++right;
                            any = true;
                        } else if (v - q == -1) {
                            ++left;
                            any = true;
                        }
                    }
                    if (any) {
                        side << two(v) << QLatin1Char(' ');
                        ++total;
                    } else if (v >= 1 && v <= 33 && yl(t, h, v) != 0) {
                        lone << two(v) << QLatin1Char(' ');
                        ++nLone;
                    }
                }
            }
            g.setCell(r, c + 20, side.view());
            g.setCell(r, c + 21, left);
            g.setCell(r, c + 22, right);
            g.setCell(r, c + 23, total);
            g.setCell(r, c + 24, lone.view());
            g.setCell(r, c + 25, nLone);
            add(21, left);
            add(22, right);
            add(23, total);
            add(25, nLone);
        }
        // classes of all numbers for the draw after the range
        const double M = runs.meanRatio();
        std::array<QStringList, 3> cls;
        for (int v = 1; v <= 33; ++v)
            cls[size_t(RunTable::classOf(runs.ratio(v), M))] << QString::number(v);
        const int a = n + 1;
        for (int k = 0; k < 3; ++k)
            g.setCell(a, c + 1 + 2 * k, cls[size_t(k)].join(QLatin1Char(' ')));
        for (int off : {0, 2, 4, 6, 8, 10, 12, 14, 16, 19, 21, 22, 23, 25})
            g.setCell(a, c + off, mean(tot[size_t(off)], n));
        return {};
    };
    return s;
}
