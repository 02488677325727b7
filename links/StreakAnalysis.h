#pragma once
// Number-group streak analysis: for every group of reds, the hit counts of the past draws, the
// longest completed run and the open run of draws meeting a criterion (over the draws that
// followed the same recent hit history as today's, by mode), and the mean hit counts.
#include "draws/DrawTables.h"
#include "platform/WorkerPool.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

struct StreakGroup {
    uint64_t mask = 0;   // bit n set when red n (1..33) is in the group
    int32_t MaxRun = 0;
    int32_t CurRun = 0;
    double MeanAll = 0, Mean11 = 0, Mean22 = 0;
    QString Pattern;
};

// Criteria 0 有出号, 1 未出号, 2 至少N, 3 最多N, 4 恰N, 5 奇数, 6 偶数, 7 质数, 8 合数.
bool ContinuesRun(int hits, int criterion, int n);
// One group per line holding at least one number in 1..33; other lines are skipped.
std::vector<StreakGroup> ReadStreakGroups(const QStringList& lines);
// The group's reds, two-digit, ascending, separated by one blank.
QString StreakGroupText(uint64_t mask);
// The reds of every draw as masks (bit n = red n).
std::vector<uint64_t> DrawMasks(const DrawTables& t);
// Analyses one group over the draws (mode 0 every draw, 1..3 the draws after the same last 1..3
// hit counts as the newest draws').
void AnalyseStreakGroup(const std::vector<uint64_t>& draws, StreakGroup& g, int criterion, int n, int mode);
// The groups listed: CurRun >= MaxRun and CurRun > 0, in order.
std::vector<int> StreakMatches(const std::vector<StreakGroup>& groups);

// A run over many groups on a pool of at most ten workers pulling group indexes. The draws and
// the groups belong to the run (shared with its workers); the caller reads the groups after wait().
class StreakRun {
public:
    bool start(const DrawTables& draws, std::vector<StreakGroup> groups, int criterion, int n, int mode,
               int poolSize = 10);
    // Waits in a local event loop; onGroupEnded(groupsEnded) after each group's end (GUI thread).
    bool wait(int limitMs, const std::function<void(int)>& onGroupEnded = {});
    bool running() const { return workers_.running(); }
    void cancel() { workers_.stop(); }
    bool cancelled() const { return workers_.stopped(); }
    const std::vector<StreakGroup>& groups() const { return state_->groups; }
    WorkerPool& workers() { return workers_; }

private:
    struct State {
        std::vector<uint64_t> draws;
        std::vector<StreakGroup> groups;
    };
    void groupEnded();

    std::shared_ptr<State> state_ = std::make_shared<State>();
    int groupsEnded_ = 0;
    std::function<void(int)> onGroupEnded_;
    WorkerPool workers_;   // last: its end joins the workers before the members above go
};
