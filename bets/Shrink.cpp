#include "bets/Shrink.h"

#include "platform/AppError.h"
#include "platform/WorkerPool.h"

#include <algorithm>
#include <array>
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

namespace {

// The reds a kept line has in common with a candidate are counted through the K-red subsets of
// the kept lines: a candidate shares K or more reds with a kept line with six distinct reds
// exactly when one of the candidate's K-red subsets is one of that line's. Each kept line files
// its C(6,K) subsets once; each candidate looks up its own (at most C(6,K)), so a pass costs a
// few look-ups per line instead of one comparison per kept line. Kept lines with a repeated red
// (possible only in loaded lists) count a red once per occurrence and are compared one by one.
class SubsetIndex {
public:
    explicit SubsetIndex(int K) : K_(K) { slots_.assign(64, 0); }

    // Files the K-subsets of a red set (bits 0..63, at most 6 set).
    void add(uint64_t reds)
    {
        forEachSubset(reds, [&](uint64_t sub) {
            insert(sub);
            return false;
        });
    }
    // Whether a filed subset is a K-subset of `reds`.
    bool hit(uint64_t reds) const
    {
        return forEachSubset(reds, [&](uint64_t sub) { return contains(sub); });
    }

private:
    // Calls f for each K-subset of the set bits of `reds` until f returns true; returns whether it did.
    template <class F>
    bool forEachSubset(uint64_t reds, F&& f) const
    {
        const int p = std::popcount(reds);
        if (K_ < 1 || K_ > p)
            return false;
        uint64_t bit[6];
        int n = 0;
        for (uint64_t r = reds; r != 0 && n < 6; r &= r - 1)
            bit[n++] = r & (~r + 1);
        for (uint8_t pick : picks(n, K_)) {
            uint64_t sub = 0;
            for (int i = 0; i < n; ++i)
                if (pick & (1u << i))
                    sub |= bit[i];
            if (f(sub))
                return true;
        }
        return false;
    }
    // The ways to pick k of n <= 6 positions, as position masks.
    static const std::vector<uint8_t>& picks(int n, int k)
    {
        static const auto table = [] {
            std::array<std::array<std::vector<uint8_t>, 7>, 7> t;
            for (unsigned m = 0; m < 64; ++m)
                for (int nn = 0; nn <= 6; ++nn)
                    if ((m >> nn) == 0)
                        t[size_t(nn)][size_t(std::popcount(m))].push_back(uint8_t(m));
            return t;
        }();
        return table[size_t(n)][size_t(k)];
    }
    static size_t hash(uint64_t key) { return size_t((key * 0x9E3779B97F4A7C15ull) >> 20); }
    bool contains(uint64_t key) const
    {
        const size_t mask = slots_.size() - 1;
        for (size_t i = hash(key) & mask;; i = (i + 1) & mask) {
            if (slots_[i] == key)
                return true;
            if (slots_[i] == 0)
                return false;
        }
    }
    void insert(uint64_t key)
    {
        if (2 * (used_ + 1) > slots_.size())
            grow();
        const size_t mask = slots_.size() - 1;
        for (size_t i = hash(key) & mask;; i = (i + 1) & mask) {
            if (slots_[i] == key)
                return;
            if (slots_[i] == 0) {
                slots_[i] = key;
                ++used_;
                return;
            }
        }
    }
    void grow()
    {
        std::vector<uint64_t> old;
        old.swap(slots_);
        slots_.assign(old.size() * 2, 0);
        used_ = 0;
        for (uint64_t k : old)
            if (k != 0)
                insert(k);
    }

    int K_;
    std::vector<uint64_t> slots_;   // 0 = empty (a subset of K >= 1 reds is never 0)
    size_t used_ = 0;
};

// The kept bets of a pass, filed for the question whether a line shares K reds with one of them.
class KeptSet {
public:
    explicit KeptSet(int K) : K_(K), distinct_(K) {}

    void add(const Bet& b)
    {
        const uint64_t mask = b.redMask();
        if (std::popcount(mask) == 6)
            distinct_.add(mask);
        else
            repeated_.push_back(b);
    }
    // Whether a kept bet has K of its reds among the line's reds.
    bool covers(const Bet& line) const
    {
        const uint64_t cand = line.redMask();
        if (distinct_.hit(cand))
            return true;
        for (const Bet& k : repeated_) {
            int count = 0;
            for (uint8_t r : k.reds)
                count += int((cand >> (r & 63)) & 1);
            if (count >= K_)
                return true;
        }
        return false;
    }

private:
    int K_;
    SubsetIndex distinct_;
    std::vector<Bet> repeated_;   // kept bets with a repeated red
};

} // namespace

std::vector<Bet> ShrinkPass(const std::vector<Bet>& source, int K)
{
    std::vector<Bet> kept;
    const size_t n = source.size();
    if (n == 0)
        return kept;
    const size_t m = n / 2;
    if (K <= 0)   // every line shares at least K reds with the seed
        return {source[m]};

    KeptSet filed(K);
    auto keep = [&](const Bet& b) {
        kept.push_back(b);
        filed.add(b);
    };
    keep(source[m]);
    for (size_t e = 1; e < n; ++e) {
        const Bet& line = e == m ? source[0] : source[e];
        if (!filed.covers(line))
            keep(line);
    }
    return kept;
}

void KeepUncovered(const std::vector<Bet>& list, std::vector<Bet>& kept, int K)
{
    if (K <= 0 || list.empty())
        return;
    KeptSet filed(K);
    for (const Bet& b : kept)
        filed.add(b);
    // The kept bets do not change while the list is looked through, slice by slice in parallel;
    // the lines none of them covers are then taken in the list's order, each one kept unless a
    // line kept before it here covers it.
    constexpr size_t slice = 1 << 16;
    const size_t slices = (list.size() + slice - 1) / slice;
    std::vector<std::vector<size_t>> uncovered(slices);
    RunTasks(slices, [&](size_t s) {
        const size_t to = std::min(list.size(), (s + 1) * slice);
        for (size_t i = s * slice; i < to; ++i)
            if (!filed.covers(list[i]))
                uncovered[s].push_back(i);
    });
    KeptSet added(K);
    for (const auto& part : uncovered)
        for (size_t i : part)
            if (!added.covers(list[i])) {
                kept.push_back(list[i]);
                added.add(list[i]);
            }
}

namespace {

QString chunkStatus(size_t left, int K)
{
    return QStringLiteral("多线程缩水中...有%1个线程在进行保%2缩水").arg(qulonglong(left)).arg(K);
}

std::vector<Bet> shrinkAll(const std::vector<Bet>& list, int K, const StatusFn& status)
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
    // A list of one chunk had one pass, in which every line dropped was covered by a line kept.
    if (!ranges.empty())
        KeepUncovered(list, result, K);
    say(QStringLiteral("正在重新整理投注列表..."));
    return result;
}

[[noreturn]] void failed()
{
    throw AppError(QStringLiteral("缩水过程出错，投注列表未改变。"));
}

} // namespace

void ShrinkCombinations(std::vector<Bet>& list, int K, const StatusFn& status)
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

void ShrinkCombinations(CastItems& list, int K, const StatusFn& status)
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
                     const StatusFn& status)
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
