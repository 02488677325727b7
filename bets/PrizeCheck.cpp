/*
 * Rates bets against one draw and words the outcome. The chunks of the list are rated in parallel,
 * each into its own partial result, and the partial results are then joined in chunk order. The
 * text functions work from those counts and winning bets alone.
 */
#include "bets/PrizeCheck.h"

#include "platform/WorkerPool.h"

#include <QThread>
#include <algorithm>

// Both red sets are bit masks with bit n for red n, so the hits are the set bits of their
// intersection; bit 0 stands for no red and is masked out. Four hits with the blue give class 4,
// three without it give 0.
int PrizeClass(const Bet& bet, uint64_t drawRedMask, int drawBlue)
{
    const int j = __builtin_popcountll(bet.redMask() & drawRedMask & ~uint64_t(1));
    const bool b = bet.blue == drawBlue;
    if (j == 6)
        return b ? 1 : 2;
    if (j == 5)
        return b ? 3 : 4;
    if (j == 4)
        return b ? 4 : 5;
    if (j == 3)
        return b ? 5 : 0;
    return b ? 6 : 0;
}

PrizeCheckResult CheckPrizes(const CastItems& items, const std::array<int, 6>& reds, int blue)
{
    uint64_t mask = 0;
    for (int r : reds)
        if (r >= 1 && r <= 33)
            mask |= uint64_t(1) << r;
    const auto& chunks = items.chunks();
    std::vector<PrizeCheckResult> parts(chunks.size());
    RunTasks(chunks.size(), [&](size_t c) {
        PrizeCheckResult& part = parts[c];
        for (const Bet& bet : *chunks[c]) {
            const int k = PrizeClass(bet, mask, blue);
            if (k > 0) {
                ++part.counts[size_t(k)];
                part.hits[size_t(k)].push_back(bet);
            }
        }
    });
    PrizeCheckResult total;
    // Joining the parts by chunk index, not by finishing order, keeps the winners in list order.
    for (const PrizeCheckResult& part : parts)
        for (size_t k = 1; k <= 6; ++k) {
            total.counts[k] += part.counts[k];
            total.hits[k].insert(total.hits[k].end(), part.hits[k].begin(), part.hits[k].end());
        }
    return total;
}

QString PrizeSummaryText(const PrizeCheckResult& r)
{
    QString text;
    if (r.counts[3] + r.counts[4] + r.counts[5] + r.counts[6] == 0) {
        text = QStringLiteral("祝您好运！");
    } else {
        // Only classes 3 to 6 have fixed amounts: one class 3 and two class 6 wins give 3000 + 10
        // = 3010.
        const unsigned long long sum = 3000ull * r.counts[3] + 200ull * r.counts[4] + 10ull * r.counts[5] +
                                       5ull * r.counts[6];
        text = QStringLiteral("命中固定奖的总奖金是：") + QString::number(sum) + QStringLiteral("元");
    }
    if (r.counts[1] + r.counts[2] > 0)
        text += QStringLiteral("\n") + QStringLiteral("高等奖的奖金请到中彩网查询！");
    return text;
}

QString PrizeHitsText(const std::vector<Bet>& hits)
{
    if (hits.empty())
        return {};
    QString text;
    // Exactly 20 hits are listed in full; from 21 on, the first 20 are followed by a line of dots.
    if (hits.size() <= 20) {
        text = QStringLiteral("命中的投注内容是：\r\n\r\n");
        for (const Bet& b : hits)
            text += CastLine(b) + QStringLiteral("\r\n");
    } else {
        text = QStringLiteral("命中的投注内容包括：\r\n\r\n");
        for (size_t i = 0; i < 20; ++i)
            text += CastLine(hits[i]) + QStringLiteral("\r\n");
        text += QStringLiteral("......") + QStringLiteral("\r\n");
    }
    return text;
}
