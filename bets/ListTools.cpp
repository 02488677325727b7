/*
 * Counts reds and rewrites or copies bets by their blue over the whole list, changing it only when
 * the new bets are complete.
 */
#include "bets/ListTools.h"

#include "platform/WorkerPool.h"

RedCounts CountReds(const CastItems& items)
{
    const auto& chunks = items.chunks();
    std::vector<RedCounts> parts(chunks.size(), RedCounts{});
    // Each task writes only its own entry of parts, so no lock is needed; the sums are added after
    // RunTasks.
    RunTasks(chunks.size(), [&](size_t i) {
        RedCounts& c = parts[i];
        for (const Bet& b : *chunks[i])
            for (uint8_t r : b.reds)
                if (r >= 1 && r <= 33)
                    ++c[r];
    });
    RedCounts total{};
    for (const RedCounts& p : parts)
        for (size_t n = 1; n <= 33; ++n)
            total[n] += p[n];
    return total;
}

std::array<std::pair<int, long long>, 34> SortRedCounts(const RedCounts& counts)
{
    std::array<std::pair<int, long long>, 34> e{};
    for (int i = 1; i <= 33; ++i)
        e[size_t(i)] = {i, counts[size_t(i)]};
    // Equal counts are not swapped with each other, but a swap across them can turn them round:
    // counts 1, 1, 2 for numbers 1, 2, 3 come out as 3, 2, 1.
    for (size_t i = 1; i <= 32; ++i)
        for (size_t j = i + 1; j <= 33; ++j)
            if (e[i].second < e[j].second)
                std::swap(e[i], e[j]);
    return e;
}

size_t ReplaceBlue(CastItems& items, int from, int to)
{
    std::vector<Bet> bets = items.toVector();
    size_t changed = 0;
    for (Bet& b : bets)
        if (b.blue == from) {
            b.blue = uint8_t(to);
            ++changed;
        }
    if (changed > 0)
        items.assign(std::move(bets));
    return changed;
}

size_t AddBlueCopies(CastItems& items, int source, const std::vector<int>& blues)
{
    std::vector<Bet> added;
    const size_t n = items.size();
    // Copies are collected apart, so the loop never meets them.
    for (size_t i = 0; i < n; ++i) {
        const Bet b = items.at(i);
        if (b.blue != source)
            continue;
        for (int blue : blues) {
            if (blue == b.blue)
                continue;
            Bet c = b;
            c.blue = uint8_t(blue);
            added.push_back(c);
        }
    }
    items.append(added);
    return added.size();
}
