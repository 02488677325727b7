#pragma once
// One run of the recommendation scoring: red and blue worker threads over index ranges of an
// immutable snapshot of the draw tables, writing ranked rows into the run's own buffer.
//
// The snapshot and the buffer are shared with the threads, so neither a reload of the draws nor
// the end of the window that started the run can change what a running thread reads or writes.
// A row is published under the buffer's lock when it is complete; reading a row while threads
// still run (after a time-out) gives the complete row or the unranked start row.
#include "links/Recommend.h"
#include "platform/WorkerPool.h"

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

// The scores being written: the snapshot the threads read and the ranked rows they fill. A row is
// published under the lock when it is complete.
struct ScoreBuffer {
    std::shared_ptr<const DrawTables> draws;
    mutable std::mutex lock;
    std::vector<RedScoreRow> red;
    std::vector<BlueScoreRow> blue;
};

// The two scoring threads' work, one range of target indexes each: TautoSelectRed ranks the reds
// and TautoSelectBlue the blues of every target index FirstIndex .. LastIndex (taken swapped when
// reversed; indexes outside the buffer are skipped), stopping early when cancel turns true.
class TautoSelectRed {
public:
    TautoSelectRed(std::shared_ptr<ScoreBuffer> buffer, int first, int last);
    void Execute(const std::atomic<bool>& cancel, const std::function<void(bool red, int k)>& beforeRow = {});
    int FirstIndex, LastIndex;

private:
    std::shared_ptr<ScoreBuffer> buf_;
};

class TautoSelectBlue {
public:
    TautoSelectBlue(std::shared_ptr<ScoreBuffer> buffer, int first, int last);
    void Execute(const std::atomic<bool>& cancel, const std::function<void(bool red, int k)>& beforeRow = {});
    int FirstIndex, LastIndex;

private:
    std::shared_ptr<ScoreBuffer> buf_;
};

class ScoringRun {
public:
    ScoringRun() = default;
    ~ScoringRun() = default;   // the pool stops and joins its threads

    // Sizes the tables to rows 0 .. lastIndex and starts one red (TautoSelectRed) and one blue
    // (TautoSelectBlue) thread per range. False when a run is still going.
    bool start(std::shared_ptr<const DrawTables> snapshot, const std::vector<std::pair<int, int>>& ranges,
               int lastIndex);
    // Waits in a local event loop for every thread, at most limitMs. True when all reported.
    // onReport(redLeft, blueLeft) after each report.
    bool wait(int limitMs, const std::function<void(int, int)>& onReport = {});
    bool running() const { return workers_.running(); }
    int redLeft() const;
    int blueLeft() const;
    void cancel() { workers_.stop(); }
    WorkerPool& workers() { return workers_; }

    // A copy of row k as it stands (the unranked start row when k is outside the tables or
    // not scored yet).
    RedScoreRow redRow(int k) const;
    BlueScoreRow blueRow(int k) const;

    // Test hook: runs on the worker before each row (red: true for the red threads).
    std::function<void(bool red, int k)> beforeRow;

private:
    std::shared_ptr<ScoreBuffer> buf_;
    int ranges_ = 0;
    WorkerPool workers_;
};
