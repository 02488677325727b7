// Generator of the shipped covering designs (run offline; its output is committed as data).
//
// A design for the key (r, m, t) is a list of 6-number lines over 1..r such that every m-subset of
// 1..r meets some line in at least t numbers. The generator builds one by a greedy construction
// (each new line covers as many still uncovered m-subsets as the sampled candidates allow) and then
// shrinks it by local search: with one line fewer, lines are moved one number at a time towards an
// uncovered m-subset, accepting moves that do not increase the number of uncovered m-subsets and
// worse moves with a falling probability (simulated annealing), until every m-subset is covered
// again or the time is up.
//
// Usage: gen_designs r m t seconds output-file [seed]
// Output: one line per design line, six ascending 1-based numbers separated by blanks.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace {

uint64_t Binom[40][8];

void initBinom()
{
    for (int n = 0; n < 40; ++n) {
        Binom[n][0] = 1;
        for (int k = 1; k < 8; ++k)
            Binom[n][k] = n == 0 ? 0 : Binom[n - 1][k - 1] + Binom[n - 1][k];
    }
}

// Colex rank of the set given as a bit mask (bits 0..r-1).
inline uint32_t rankMask(uint64_t mask)
{
    uint32_t rank = 0;
    int i = 1;
    while (mask) {
        int a = __builtin_ctzll(mask);
        rank += uint32_t(Binom[a][i]);
        ++i;
        mask &= mask - 1;
    }
    return rank;
}

// All k-subsets of the given elements, as masks.
void subsetsOf(const std::vector<int>& elems, int k, std::vector<uint64_t>& out)
{
    out.clear();
    const int n = int(elems.size());
    if (k > n)
        return;
    std::vector<int> idx(k);
    for (int i = 0; i < k; ++i)
        idx[i] = i;
    while (true) {
        uint64_t m = 0;
        for (int i = 0; i < k; ++i)
            m |= uint64_t(1) << elems[idx[i]];
        out.push_back(m);
        int i = k - 1;
        while (i >= 0 && idx[i] == n - k + i)
            --i;
        if (i < 0)
            break;
        ++idx[i];
        for (int j = i + 1; j < k; ++j)
            idx[j] = idx[j - 1] + 1;
    }
}

struct Problem {
    int r, m, t;
    uint32_t targets;
    std::vector<uint32_t> count;   // how many lines cover each m-subset
    std::mt19937_64 rng;

    // Ranks of the m-subsets a line covers (meets in at least t numbers).
    void covered(uint64_t line, std::vector<uint32_t>& out) const
    {
        out.clear();
        if (m == t) {
            // The t-subsets of the line itself.
            int e[6], n = 0;
            for (uint64_t x = line; x && n < 6; x &= x - 1)
                e[n++] = __builtin_ctzll(x);
            for (int pick = 0; pick < 64; ++pick) {
                if (__builtin_popcount(pick) != t)
                    continue;
                uint32_t rank = 0;
                int i = 1;
                for (int b = 0; b < 6; ++b)
                    if (pick >> b & 1)
                        rank += uint32_t(Binom[e[b]][i++]);
                out.push_back(rank);
            }
            return;
        }
        std::vector<int> in, outside;
        for (int e = 0; e < r; ++e)
            (line >> e & 1 ? in : outside).push_back(e);
        std::vector<uint64_t> a, b;
        for (int j = t; j <= std::min(6, m); ++j) {
            if (m - j > int(outside.size()))
                continue;
            subsetsOf(in, j, a);
            subsetsOf(outside, m - j, b);
            for (uint64_t x : a)
                for (uint64_t y : b)
                    out.push_back(rankMask(x | y));
        }
    }
    uint64_t unrank(uint32_t rank) const
    {
        uint64_t mask = 0;
        for (int i = m; i >= 1; --i) {
            int a = i - 1;
            while (Binom[a + 1][i] <= rank)
                ++a;
            rank -= uint32_t(Binom[a][i]);
            mask |= uint64_t(1) << a;
        }
        return mask;
    }
};

std::vector<int> elemsOf(uint64_t mask)
{
    std::vector<int> e;
    while (mask) {
        e.push_back(__builtin_ctzll(mask));
        mask &= mask - 1;
    }
    return e;
}

// A random completion of `base` to six elements of 0..r-1.
uint64_t complete(uint64_t base, int r, std::mt19937_64& rng)
{
    while (__builtin_popcountll(base) < 6)
        base |= uint64_t(1) << (rng() % r);
    return base;
}

std::vector<uint64_t> greedy(Problem& p)
{
    std::vector<uint64_t> lines;
    std::vector<uint32_t> cov;
    std::vector<uint64_t> tsubs;
    uint32_t uncovered = p.targets, next = 0;
    while (uncovered > 0) {
        while (p.count[next] > 0)
            ++next;
        const uint64_t S = p.unrank(next);
        subsetsOf(elemsOf(S), p.t, tsubs);
        uint64_t best = 0;
        long bestGain = -1;
        auto tryLine = [&](uint64_t L) {
            p.covered(L, cov);
            long g = 0;
            for (uint32_t c : cov)
                g += p.count[c] == 0;
            if (g > bestGain) {
                bestGain = g;
                best = L;
            }
        };
        const int free = p.r - p.t;
        const uint64_t exhaustive = Binom[free][6 - p.t];
        const uint64_t costPerEval = p.m == p.t ? Binom[6][p.t] : 2000;
        for (uint64_t T : tsubs) {
            if (exhaustive * costPerEval * tsubs.size() <= 40000) {
                std::vector<int> rest;
                for (int e = 0; e < p.r; ++e)
                    if (!(T >> e & 1))
                        rest.push_back(e);
                std::vector<uint64_t> comps;
                subsetsOf(rest, 6 - p.t, comps);
                for (uint64_t c : comps)
                    tryLine(T | c);
            } else {
                const int samples = std::max<int>(2, int(48 / tsubs.size()));
                for (int s = 0; s < samples; ++s)
                    tryLine(complete(T, p.r, p.rng));
            }
        }
        p.covered(best, cov);
        for (uint32_t c : cov)
            if (p.count[c]++ == 0)
                --uncovered;
        lines.push_back(best);
    }
    return lines;
}

// Drops lines all of whose m-subsets are covered by another line too.
void dropRedundant(Problem& p, std::vector<uint64_t>& lines)
{
    std::vector<uint32_t> cov;
    for (size_t i = lines.size(); i-- > 0;) {
        p.covered(lines[i], cov);
        bool needed = false;
        for (uint32_t c : cov)
            if (p.count[c] == 1) {
                needed = true;
                break;
            }
        if (!needed) {
            for (uint32_t c : cov)
                --p.count[c];
            lines.erase(lines.begin() + long(i));
        }
    }
}

// Simulated annealing with one line fewer at a time, until the deadline.
void shrink(Problem& p, std::vector<uint64_t>& lines, std::chrono::steady_clock::time_point deadline)
{
    std::vector<uint32_t> cov;
    std::vector<uint64_t> best = lines;
    std::uniform_real_distribution<double> unit(0, 1);
    while (std::chrono::steady_clock::now() < deadline && lines.size() > 1) {
        // Remove the line that leaves the fewest m-subsets uncovered.
        size_t victim = 0;
        long fewest = -1;
        for (size_t i = 0; i < lines.size(); ++i) {
            p.covered(lines[i], cov);
            long only = 0;
            for (uint32_t c : cov)
                only += p.count[c] == 1;
            if (fewest < 0 || only < fewest) {
                fewest = only;
                victim = i;
            }
        }
        p.covered(lines[victim], cov);
        long uncovered = 0;
        std::vector<uint32_t> unc;
        for (uint32_t c : cov)
            if (--p.count[c] == 0) {
                ++uncovered;
                unc.push_back(c);
            }
        lines.erase(lines.begin() + long(victim));
        double temp = 0.4;
        long steps = 0;
        while (uncovered > 0 && std::chrono::steady_clock::now() < deadline) {
            // A random uncovered m-subset (the list is cleaned lazily).
            uint32_t S = 0;
            while (true) {
                if (unc.size() > size_t(uncovered) * 8 + 256) {
                    unc.clear();
                    for (uint32_t i = 0; i < p.targets; ++i)
                        if (p.count[i] == 0)
                            unc.push_back(i);
                }
                const size_t k = p.rng() % unc.size();
                if (p.count[unc[k]] == 0) {
                    S = unc[k];
                    break;
                }
                unc[k] = unc.back();
                unc.pop_back();
            }
            const uint64_t Smask = p.unrank(S);
            // A line that meets S in t-1 numbers, made to meet it in t by swapping one number.
            size_t li = p.rng() % lines.size();
            for (int tries = 0; tries < 64; ++tries) {
                size_t cand = p.rng() % lines.size();
                if (__builtin_popcountll(lines[cand] & Smask) == p.t - 1) {
                    li = cand;
                    break;
                }
            }
            const uint64_t L = lines[li];
            std::vector<int> outS = elemsOf(L & ~Smask), inS = elemsOf(Smask & ~L);
            if (outS.empty() || inS.empty())
                continue;
            uint64_t nl = L & ~(uint64_t(1) << outS[p.rng() % outS.size()]);
            nl |= uint64_t(1) << inS[p.rng() % inS.size()];
            long delta = 0;
            p.covered(L, cov);
            for (uint32_t c : cov)
                if (--p.count[c] == 0)
                    ++delta;
            std::vector<uint32_t> cov2;
            p.covered(nl, cov2);
            for (uint32_t c : cov2)
                if (p.count[c]++ == 0) {
                    --delta;
                }
            if (delta <= 0 || unit(p.rng) < std::exp(-double(delta) / temp)) {
                lines[li] = nl;
                uncovered += delta;
                for (uint32_t c : cov)
                    if (p.count[c] == 0)
                        unc.push_back(c);
            } else {
                for (uint32_t c : cov2)
                    --p.count[c];
                for (uint32_t c : cov)
                    ++p.count[c];
            }
            // Cooling in cycles: from 1.0 down to 0.1, then warm again to leave a dead end.
            if (++steps % 1000 == 0) {
                temp *= 0.995;
                if (temp < 0.08)
                    temp = 0.4;
            }
        }
        if (std::getenv("GEN_DEBUG"))
            std::fprintf(stderr, "lines %zu steps %ld uncovered %ld temp %.3f\n", lines.size(), steps, uncovered, temp);
        if (uncovered == 0) {
            dropRedundant(p, lines);
            best = lines;
        } else {
            break;
        }
    }
    lines = best;
}

bool verify(const Problem& p, const std::vector<uint64_t>& lines)
{
    std::vector<uint8_t> seen(p.targets, 0);
    std::vector<uint32_t> cov;
    for (uint64_t L : lines) {
        p.covered(L, cov);
        for (uint32_t c : cov)
            seen[c] = 1;
    }
    return std::all_of(seen.begin(), seen.end(), [](uint8_t s) { return s != 0; });
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 6) {
        std::fprintf(stderr, "usage: gen_designs r m t seconds output [seed]\n");
        return 2;
    }
    initBinom();
    Problem p;
    p.r = std::atoi(argv[1]);
    p.m = std::atoi(argv[2]);
    p.t = std::atoi(argv[3]);
    const double seconds = std::atof(argv[4]);
    if (p.r < 7 || p.r > 33 || p.m < 4 || p.m > 6 || p.t < 1 || p.t > p.m || p.t > 6) {
        std::fprintf(stderr, "bad key\n");
        return 2;
    }
    p.rng.seed(argc > 6 ? std::strtoull(argv[6], nullptr, 10) : 20261217u + p.r * 100 + p.m * 10 + p.t);
    p.targets = uint32_t(Binom[p.r][p.m]);
    p.count.assign(p.targets, 0);
    const auto start = std::chrono::steady_clock::now();
    std::vector<uint64_t> lines = greedy(p);
    const size_t greedyCount = lines.size();
    dropRedundant(p, lines);
    shrink(p, lines, start + std::chrono::milliseconds(long(seconds * 1000)));
    if (!verify(p, lines)) {
        std::fprintf(stderr, "design (%d %d %d) does not cover\n", p.r, p.m, p.t);
        return 1;
    }
    std::sort(lines.begin(), lines.end(), [](uint64_t a, uint64_t b) {
        std::vector<int> x = elemsOf(a), y = elemsOf(b);
        return x < y;
    });
    std::ofstream out(argv[5], std::ios::binary);
    for (uint64_t L : lines) {
        std::string s;
        for (int e : elemsOf(L)) {
            if (!s.empty())
                s += ' ';
            s += std::to_string(e + 1);
        }
        out << s << '\n';
    }
    const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("%d %d %d greedy %zu final %zu %.1fs\n", p.r, p.m, p.t, greedyCount, lines.size(), took);
    return out ? 0 : 1;
}
