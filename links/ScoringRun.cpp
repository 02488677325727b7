/*
 * Fills two tables of ranked rows, red and blue, with one row per target index, on worker threads,
 * and lets the caller follow and read them. A start builds a fresh buffer around the snapshot and
 * shares it with the tasks; a task wraps its range in a red or blue object, and both kinds run the
 * same loop. Ranking is done outside the lock, which is held just to store or copy a finished row.
 * The counts of unfinished threads depend on the task numbering chosen at the start.
 */
#include "links/ScoringRun.h"

#include <algorithm>

namespace {

// Scores the target indexes first .. last of one colour into the buffer.
template <bool Red>
void scoreRange(ScoreBuffer& buf, int first, int last, const std::atomic<bool>& cancel,
                const std::function<void(bool, int)>& beforeRow)
{
    if (last < first)
        std::swap(first, last);
    const DrawTables& t = *buf.draws;
    // The flag is tested between rows, so after a cancel the row in progress is still finished and
    // stored.
    for (int k = first; k <= last && !cancel; ++k) {
        // Ranges are not clipped to the table beforehand; this test keeps an index without a row
        // from being used as a subscript.
        if (k < 0 || static_cast<size_t>(k) >= (Red ? buf.red.size() : buf.blue.size()))
            continue;
        if (beforeRow)
            beforeRow(Red, k);
        try {
            if constexpr (Red) {
                RedScoreRow row = ScoreRedIssue(t, k);
                std::lock_guard<std::mutex> g(buf.lock);
                buf.red[static_cast<size_t>(k)] = row;
            } else {
                BlueScoreRow row = ScoreBlueIssue(t, k);
                std::lock_guard<std::mutex> g(buf.lock);
                buf.blue[static_cast<size_t>(k)] = row;
            }
        } catch (...) {
            // The row keeps what it held; the next index follows.
        }
    }
}

} // namespace

TautoSelectRed::TautoSelectRed(std::shared_ptr<ScoreBuffer> buffer, int first, int last)
    : FirstIndex(first)
    , LastIndex(last)
    , buf_(std::move(buffer))
{
}

void TautoSelectRed::Execute(const std::atomic<bool>& cancel, const std::function<void(bool, int)>& beforeRow)
{
    scoreRange<true>(*buf_, FirstIndex, LastIndex, cancel, beforeRow);
}

TautoSelectBlue::TautoSelectBlue(std::shared_ptr<ScoreBuffer> buffer, int first, int last)
    : FirstIndex(first)
    , LastIndex(last)
    , buf_(std::move(buffer))
{
}

void TautoSelectBlue::Execute(const std::atomic<bool>& cancel, const std::function<void(bool, int)>& beforeRow)
{
    scoreRange<false>(*buf_, FirstIndex, LastIndex, cancel, beforeRow);
}

bool ScoringRun::start(std::shared_ptr<const DrawTables> snapshot, const std::vector<std::pair<int, int>>& ranges,
                       int lastIndex)
{
    if (workers_.running() || !snapshot)
        return false;
    auto buf = std::make_shared<ScoreBuffer>();
    buf->draws = std::move(snapshot);
    // lastIndex is inclusive: 10 gives 11 rows, while -1 gives empty tables in which every index
    // is skipped.
    const size_t rows = static_cast<size_t>(std::max(0, lastIndex + 1));
    buf->red.assign(rows, RedScoreRow{});
    buf->blue.assign(rows, BlueScoreRow{});
    buf_ = buf;
    ranges_ = static_cast<int>(ranges.size());
    const int n = ranges_;
    // The workers get a copy, so assigning beforeRow during a run does not touch what they call.
    const auto hook = beforeRow;
    // Tasks 0 .. n-1 are the red threads, n .. 2n-1 the blue ones.
    return workers_.start(2 * n, 2 * n, [buf, ranges, n, hook](int task, const std::atomic<bool>& cancel) {
        // With four ranges there are eight tasks: task 1 scores the reds of ranges[1], and task 5
        // the blues of the same range, since 5 - 4 = 1.
        const auto [first, last] = ranges[static_cast<size_t>(task < n ? task : task - n)];
        if (task < n)
            TautoSelectRed(buf, first, last).Execute(cancel, hook);
        else
            TautoSelectBlue(buf, first, last).Execute(cancel, hook);
    });
}

int ScoringRun::redLeft() const
{
    int left = 0;
    for (int i = 0; i < ranges_; ++i)
        if (!workers_.ended(i))
            ++left;
    return workers_.running() ? left : 0;
}

int ScoringRun::blueLeft() const
{
    int left = 0;
    // Blue tasks are numbered after the red ones, so with four ranges this looks at tasks 4 to 7.
    for (int i = ranges_; i < 2 * ranges_; ++i)
        if (!workers_.ended(i))
            ++left;
    return workers_.running() ? left : 0;
}

bool ScoringRun::wait(int limitMs, const std::function<void(int, int)>& onReport)
{
    return workers_.wait(limitMs, [this, onReport](int, int) {
        if (onReport)
            onReport(redLeft(), blueLeft());
    });
}

RedScoreRow ScoringRun::redRow(int k) const
{
    if (!buf_)
        return {};
    // The guard outlives the making of the returned copy, so a worker cannot replace the row
    // halfway through it.
    std::lock_guard<std::mutex> g(buf_->lock);
    if (k < 0 || static_cast<size_t>(k) >= buf_->red.size())
        return {};
    return buf_->red[static_cast<size_t>(k)];
}

BlueScoreRow ScoringRun::blueRow(int k) const
{
    if (!buf_)
        return {};
    std::lock_guard<std::mutex> g(buf_->lock);
    if (k < 0 || static_cast<size_t>(k) >= buf_->blue.size())
        return {};
    return buf_->blue[static_cast<size_t>(k)];
}
