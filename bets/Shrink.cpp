#include "bets/Shrink.h"

#include "bets/ParallelRun.h"
#include "platform/AppError.h"

#include <bit>
#include <exception>

const char16_t ListShrinkWarning[] = u"投注列表太大，进行缩水可能时间较长甚至出现假死！\r\n\r\n是否继续";

size_t ShrinkChunkSize(int K)
{
    return K == 4 ? 8000 : 4000;
}

std::vector<std::pair<size_t, size_t>> ShrinkChunkRanges(size_t n, int K)
{
    std::vector<std::pair<size_t, size_t>> ranges;
    const size_t chunk = ShrinkChunkSize(K);
    if (n <= chunk)
        return ranges;
    const size_t t = n / chunk;
    for (size_t i = 0; i + 1 < t; ++i)
        ranges.emplace_back(i * chunk, i * chunk + chunk);
    ranges.emplace_back((t - 1) * chunk, n);
    return ranges;
}

std::vector<Bet> ShrinkPass(const std::vector<Bet>& source, int K)
{
    std::vector<Bet> kept;
    const size_t n = source.size();
    if (n == 0)
        return kept;
    // Per kept line: the mask of its reds, and whether its six reds are distinct (then the count
    // of shared reds is a popcount; a line with a repeated red counts each occurrence).
    std::vector<uint64_t> masks;
    std::vector<uint8_t> distinct;
    std::vector<size_t> repeatedAt;   // indexes of kept lines with a repeated red
    auto keep = [&](const Bet& b) {
        const uint64_t m = b.redMask();
        kept.push_back(b);
        masks.push_back(m);
        const bool d = std::popcount(m) == 6;
        distinct.push_back(d ? 1 : 0);
        if (!d)
            repeatedAt.push_back(kept.size() - 1);
    };

    const size_t m = n / 2;
    keep(source[m]);
    for (size_t e = 1; e < n; ++e) {
        const Bet& line = e == m ? source[0] : source[e];
        const uint64_t cand = line.redMask();
        bool drop = false;
        if (repeatedAt.empty()) {
            const uint64_t* mp = masks.data();
            const size_t kc = masks.size();
            for (size_t j = 0; j < kc; ++j) {
                if (std::popcount(mp[j] & cand) >= K) {
                    drop = true;
                    break;
                }
            }
        } else {
            for (size_t j = 0; j < kept.size(); ++j) {
                int count;
                if (distinct[j]) {
                    count = std::popcount(masks[j] & cand);
                } else {
                    count = 0;
                    for (uint8_t r : kept[j].reds)
                        count += (cand >> (r & 63)) & 1;
                }
                if (count >= K) {
                    drop = true;
                    break;
                }
            }
        }
        if (!drop)
            keep(line);
    }
    return kept;
}

namespace {

QString chunkStatus(size_t left, int K)
{
    return QStringLiteral("多线程缩水中...有%1个线程在进行保%2缩水").arg(qulonglong(left)).arg(K);
}

std::vector<Bet> shrinkAll(const std::vector<Bet>& list, int K, const ShrinkStatus& status)
{
    auto say = [&](const QString& s) {
        if (status)
            status(s);
    };
    const auto ranges = ShrinkChunkRanges(list.size(), K);
    std::vector<Bet> merged;
    if (!ranges.empty()) {
        std::vector<std::vector<Bet>> outputs(ranges.size());
        say(chunkStatus(ranges.size(), K));
        RunTasks(
            ranges.size(),
            [&](size_t i) {
                const std::vector<Bet> chunk(list.begin() + long(ranges[i].first), list.begin() + long(ranges[i].second));
                outputs[i] = ShrinkPass(chunk, K);
            },
            [&](size_t left) {
                if (left > 0)
                    say(chunkStatus(left, K));
            });
        size_t total = 0;
        for (const auto& o : outputs)
            total += o.size();
        merged.reserve(total);
        for (const auto& o : outputs)
            merged.insert(merged.end(), o.begin(), o.end());
    }
    const std::vector<Bet>& finalInput = ranges.empty() ? list : merged;
    std::vector<Bet> result;
    say(QStringLiteral("线程缩水结果合并校验中...请稍候"));
    RunTasks(1, [&](size_t) { result = ShrinkPass(finalInput, K); });
    say(QStringLiteral("正在重新整理投注列表..."));
    return result;
}

[[noreturn]] void failed()
{
    throw AppError(QStringLiteral("缩水过程出错，投注列表未改变。"));
}

} // namespace

void ShrinkCombinations(std::vector<Bet>& list, int K, const ShrinkStatus& status)
{
    std::vector<Bet> result;
    try {
        result = shrinkAll(list, K, status);
    } catch (const AppError&) {
        throw;
    } catch (const std::exception&) {
        failed();
    }
    list.swap(result);
}

void ShrinkCombinations(CastItems& list, int K, const ShrinkStatus& status)
{
    std::vector<Bet> result;
    try {
        result = shrinkAll(list.toVector(), K, status);
    } catch (const AppError&) {
        throw;
    } catch (const std::exception&) {
        failed();
    }
    list.assign(std::move(result));
}

bool ShrinkCastItems(CastItems& items, CastHistories& history, int K, const CastHistories::ConditionText& conditionText,
                     const ShrinkStatus& status)
{
    if (status)
        status(K == 4 ? QStringLiteral("中6保4缩水中...") : QStringLiteral("中6保5缩水中..."));
    const size_t before = items.size();
    ShrinkCombinations(items, K, status);
    const bool shorter = items.size() < before;
    if (shorter)
        history.PushCastStage(items, conditionText);
    if (status)
        status(QStringLiteral("缩水完成"));
    return shorter;
}
