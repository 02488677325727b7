/*
 * Measures how long groups of reds have kept meeting a hit criterion. Text lines become 64-bit
 * masks and so do the draws, so the hits of a group on a draw are the set bits of the two masks
 * ANDed. One analysis picks the draws that count for the mode, then derives runs and means from
 * them. A run shares its draws and groups with the pool's workers, one task per group, and counts
 * finished groups through calls queued to the GUI thread.
 */
#include "links/StreakAnalysis.h"

#include "draws/Metrics.h"

#include <algorithm>
#include <bit>

bool ContinuesRun(int r, int criterion, int n)
{
    // A draw mask holds at most six reds, so r lies in 0 .. 6. Criteria 7 and 8 split that range
    // between them, with 0 and 1 falling under 8. An unknown criterion breaks every run.
    switch (criterion) {
    case 0: return r > 0;
    case 1: return r == 0;
    case 2: return r >= n;
    case 3: return r <= n;
    case 4: return r == n;
    case 5: return r % 2 == 1;
    case 6: return r % 2 == 0;
    case 7: return r == 2 || r == 3 || r == 5;
    case 8: return r == 0 || r == 1 || r == 4 || r == 6;
    default: return false;
    }
}

std::vector<StreakGroup> ReadStreakGroups(const QStringList& lines)
{
    std::vector<StreakGroup> groups;
    for (const QString& line : lines) {
        const MyStrToInt nums = StrToNumbers(line.trimmed(), 1, 33);
        if (nums.Count == 0)
            continue;
        StreakGroup g;
        // Setting a bit twice changes nothing, so a number repeated on a line counts once. The
        // 64-bit one is needed because bits go up to 33.
        for (int n : nums.Numbers)
            g.mask |= uint64_t(1) << n;
        groups.push_back(g);
    }
    return groups;
}

QString StreakGroupText(uint64_t mask)
{
    QStringList parts;
    for (int n = 1; n <= 33; ++n)
        if (mask & (uint64_t(1) << n))
            parts << QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
    return parts.join(QLatin1Char(' '));
}

std::vector<uint64_t> DrawMasks(const DrawTables& t)
{
    std::vector<uint64_t> masks;
    masks.reserve(t.Balls.size());
    for (const BallRow& d : t.Balls) {
        uint64_t m = 0;
        // A value outside 1 .. 33 sets no bit, but the draw still gets its mask, so positions in
        // the result match those in t.Balls.
        for (int i = 1; i <= 6; ++i)
            if (d[i] >= 1 && d[i] <= 33)
                m |= uint64_t(1) << d[i];
        masks.push_back(m);
    }
    return masks;
}

void AnalyseStreakGroup(const std::vector<uint64_t>& draws, StreakGroup& g, int criterion, int n, int mode)
{
    const int d = static_cast<int>(draws.size());
    std::vector<int> hits(static_cast<size_t>(d));
    for (int i = 0; i < d; ++i)
        hits[static_cast<size_t>(i)] = std::popcount(draws[static_cast<size_t>(i)] & g.mask);
    // Positions before the first draw read as -1, which no real hit count equals, so a short
    // history needs no special case.
    auto at = [&](int i) { return i >= 0 && i < d ? hits[static_cast<size_t>(i)] : -1; };
    const int c = at(d - 1), b = at(d - 2), a = at(d - 3);
    switch (mode) {
    case 1: g.Pattern = QString::number(c); break;
    case 2: g.Pattern = QStringLiteral("%1→%2").arg(b).arg(c); break;
    case 3: g.Pattern = QStringLiteral("%1→%2→%3").arg(a).arg(b).arg(c); break;
    default: g.Pattern = QStringLiteral("---"); break;
    }
    int maxRun = 0, curRun = 0;
    std::vector<int> counted;
    counted.reserve(static_cast<size_t>(d));
    // Example in mode 1 with hits 1, 2, 0, 2, 1, 2: the newest count c is 2, and the draws that
    // follow a 2 are those at positions 2 and 4, with hits 0 and 1. Under criterion 0 the first
    // breaks the run and the second opens one, giving MaxRun 0, CurRun 1 and MeanAll 0.5.
    for (int i = 0; i < d; ++i) {
        bool take = true;
        if (mode == 1)
            take = i >= 1 && at(i - 1) == c;
        else if (mode == 2)
            take = i >= 2 && at(i - 2) == b && at(i - 1) == c;
        else if (mode == 3)
            take = i >= 3 && at(i - 3) == a && at(i - 2) == b && at(i - 1) == c;
        if (!take)
            continue;
        const int r = hits[static_cast<size_t>(i)];
        counted.push_back(r);
        // Draws that were not taken leave a run intact, so it may join draws far apart in the
        // history. MaxRun is raised just when a run breaks; the one still open at the end shows in
        // CurRun alone.
        if (ContinuesRun(r, criterion, n)) {
            ++curRun;
        } else {
            maxRun = std::max(maxRun, curRun);
            curRun = 0;
        }
    }
    auto mean = [&counted](size_t last) {
        // With fewer counted draws than asked for, the mean covers those there are, and 0 stands
        // for none.
        const size_t k = std::min(last, counted.size());
        if (k == 0)
            return 0.0;
        int64_t sum = 0;
        for (size_t i = counted.size() - k; i < counted.size(); ++i)
            sum += counted[i];
        return static_cast<double>(sum) / static_cast<double>(k);
    };
    g.MaxRun = maxRun;
    g.CurRun = curRun;
    g.Mean11 = mean(11);
    g.Mean22 = mean(22);
    g.MeanAll = mean(counted.size());
}

std::vector<int> StreakMatches(const std::vector<StreakGroup>& groups)
{
    std::vector<int> out;
    // The second test drops groups where both runs are 0, which the first alone would list.
    for (size_t i = 0; i < groups.size(); ++i)
        if (groups[i].CurRun >= groups[i].MaxRun && groups[i].CurRun > 0)
            out.push_back(static_cast<int>(i));
    return out;
}

bool StreakRun::start(const DrawTables& draws, std::vector<StreakGroup> groups, int criterion, int n, int mode,
                      int poolSize)
{
    if (workers_.running())
        return false;
    auto state = std::make_shared<State>();
    state->draws = DrawMasks(draws);
    state->groups = std::move(groups);
    state_ = state;
    const int count = static_cast<int>(state->groups.size());
    groupsEnded_ = 0;
    WorkerPool* pool = &workers_;
    return workers_.start(count, std::clamp(poolSize, 1, 10),
                          [this, pool, state, criterion, n, mode](int i, const std::atomic<bool>&) {
                              // Each task writes to its own group element and the draws are just
                              // read, so the workers need no lock here.
                              AnalyseStreakGroup(state->draws, state->groups[static_cast<size_t>(i)], criterion, n, mode);
                              // Counted on the GUI thread; queued to the pool, so it comes before
                              // the task's own end.
                              QMetaObject::invokeMethod(pool, [this] { groupEnded(); }, Qt::QueuedConnection);
                          });
}

void StreakRun::groupEnded()
{
    ++groupsEnded_;
    if (onGroupEnded_)
        onGroupEnded_(groupsEnded_);
}

bool StreakRun::wait(int limitMs, const std::function<void(int)>& onGroupEnded)
{
    // The callback is set for the length of the wait alone, since it may refer to the caller's
    // locals. Groups ending after a time-out are still counted, without a call.
    onGroupEnded_ = onGroupEnded;
    const bool all = workers_.wait(limitMs);
    onGroupEnded_ = {};
    return all;
}
