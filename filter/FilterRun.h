#pragma once
// The filter run (button 过滤): the snapshot, the workers `TexeFilter` over slices of the bet
// list, the bounded wait, the rebuild in strict or tolerant mode, the expression pass, the
// result texts, the undo step and the file of removed bets "temp/Killed.txt".
//
// Workers read only the compiled snapshot (FilterPlan), the draw tables and the bet list; each
// writes only the flags of its own slice and its own chunks of kept bets, so the rebuilt list is
// their chunks in slice order and no serial pass over the list follows. Each reports its end to the
// GUI thread (it never waits for it); the GUI thread waits in a local event loop until every
// worker has reported or the run's own 30-second deadline has passed. After a time-out the workers
// are asked to stop (a flag checked per bet) and the run waits for them. The expression pass runs
// on the pool too, over the kept bets, and removes the same bets in the same order as one pass
// from the last bet to the first.
//
// The list is shown and the window usable before "temp/Killed.txt" is written: the main window's
// KilledFileWriter writes it on a thread of its own from the list as it stood before the run
// (shared, not copied) and the flags.
//
// The workers run on the one worker pool (platform/WorkerPool); what a test steers in a run (the
// deadline, a pause before each bet or before the file is written) is passed in FilterRunOptions.
//
// The run shows no box itself: each message goes to the `tell` of the window that started the
// run at the moment it is due, and the window shows it.
#include "draws/DrawTables.h"
#include "bets/CastHistory.h"
#include "bets/CastItems.h"
#include "filter/FilterModel.h"
#include "filter/FilterPass.h"
#include "filter/FilterRunHost.h"
#include "filter/FilterSettings.h"
#include "filter/UserSchemes.h"
#include "platform/BackgroundJob.h"
#include "platform/Notice.h"
#include "platform/WorkerPool.h"

#include <QString>
#include <QStringList>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

// Receives the messages of a run (and of the writer of "temp/Killed.txt") for the window to
// show; must be set.
using FilterRunTell = std::function<void(const Notice&)>;

// What a caller (a test) steers in one run of 过滤 or 批量过滤: the wait's deadline, a function the
// workers run before each bet (the worker's number, the bet's index in the list; while it is set
// the workers take the bets one by one), and a function the writer of "temp/Killed.txt" runs on
// its own thread before it writes.
struct FilterRunOptions {
    int timeoutMs = 30000;
    std::function<void(int worker, size_t bet)> beforeBet;
    std::function<void()> beforeKilledWrite;
};

// Number of workers for N bets: 1 up to 1000, 5 up to 30000, 8 up to 60000, 10 above.
int FilterWorkerCount(size_t n);
// The slices [first, last] (inclusive) of the T workers: N div T bets each, the last takes the rest.
std::vector<std::pair<size_t, size_t>> FilterSlices(size_t n);

// The tolerance bounds from the two edits: trimmed integers, both 0 when either is not one,
// swapped when reversed.
std::pair<int32_t, int32_t> ToleranceBounds(const QString& lowText, const QString& highText);

// Whether a bet with this mark stays in the list: in strict mode every mark but 1 (failed); in
// tolerant mode a number of failed tests within lowest..highest.
inline bool FilterKeeps(int32_t mark, bool tolerant, int32_t lowest, int32_t highest)
{
    return tolerant ? (mark >= lowest && mark <= highest) : mark != FilterMarkFailed;
}

// The list split by the workers: the kept bets in list order, in chunks ready for the list
// (none empty, none above CastItems::ChunkSize), and a flag per bet of the list (1 kept).
// A bet a worker did not reach before the deadline keeps the start mark (2 strict, 0 tolerant).
struct FilterWorkResult {
    std::vector<std::vector<Bet>> kept;
    size_t keptCount = 0;
    std::unique_ptr<uint8_t[]> keptFlags;
    int timedOutWorkers = 0;
};

// The test a run's workers apply to each bet: its mark (by the six reds alone: the marks are kept
// by red combination, see FilterVerdicts) and whether the run is tolerant.
struct BetTest {
    std::function<int32_t(const Bet&)> mark;
    bool tolerant = false;
};

// Runs the workers over the list, one slice each (FilterSlices), and waits for them as `wait`
// says (GUI thread). Each worker tests the bets of its slice and splits them by FilterKeeps; the
// rebuild needs no further pass over the list. The filter run and the batch filter both split so.
FilterWorkResult SplitBets(const BetTest& test, const CastItems& items, int32_t lowest, int32_t highest,
                           const PoolWait& wait = {}, const std::function<void(int, size_t)>& beforeBet = {});
// The same with the filter pass of `plan`.
FilterWorkResult RunFilterWorkers(const FilterPlan& plan, const CastItems& items, int32_t lowest, int32_t highest,
                                  const PoolWait& wait = {}, const std::function<void(int, size_t)>& beforeBet = {});

// How a run of 过滤 or 批量过滤 waits for its workers, as the window shows it: the status
// "过滤中..." + n + "个过滤线程正在工作中...注数越多时间越长" whenever the number still running
// changes; when the deadline (timeoutMs) passes with n workers running, the message n +
// "个过滤线程超时结束，本次过滤完成后请再过滤一次，确保结果正确！" (caption "Corvane - 抱歉",
// warning icon) to `tell`, then the status "正在结束超时的线程...请稍候", before they are stopped.
PoolWait FilterRunWait(FilterRunHost& host, const FilterRunTell& tell, int timeoutMs);

// The expression test of one bet: true when the bet is removed. The formula is compiled once per
// run by ExpressionFilter; a result that is not a number keeps the bet. Any number of workers may
// share one.
class ExpressionFilter {
public:
    ExpressionFilter(const FilterSettings& settings, const DrawTables& tables);
    bool removes(const Bet& bet) const;

private:
    struct Impl;
    std::shared_ptr<const Impl> impl_;
};

// Result texts of the status bar.
QString FilterWaitingText(int left);
QString FilterDoneText(size_t kept, size_t before);

// The bets a run removed: the bets of `list` whose flag is 0, in list order, then `extra` in
// its own order (the bets the expression pass removed).
struct KilledBets {
    CastSnapshot list;
    std::unique_ptr<uint8_t[]> keptFlags;   // list.size() entries; none: every bet of the list
    std::vector<Bet> extra;
};

// Writes the removed bets, one CastLine a line (CR LF). The file is a scratch file the program
// never reads back: it is written to a temporary file beside it and renamed over it, without
// forcing it to disk. Throws AppError when any byte could not be written (the old file stays).
void WriteKilledFile(const QString& path, const KilledBets& bets);

// The writer of "temp/Killed.txt": after a run the file is written on a thread of its own, after
// the list is shown. The main window has one (its filter-run adapter owns it; the runs reach it
// through FilterRunHost::killedFile()): a later run and the closing of the main window wait for it
// (GUI thread). A failed write is told to `tell` on the GUI thread (text of the error, caption
// "Corvane", error icon): by a call queued when the writer ends, or by the wait, whichever comes
// first (once). `tell` is kept until then, so it must not depend on an object that may go first.
class KilledFileWriter {
public:
    // Waits for the file of the run before, then starts writing this one; `beforeWrite` (a test's)
    // runs on the writer's thread first.
    void start(const QString& path, KilledBets bets, FilterRunTell tell, std::function<void()> beforeWrite = {});
    void wait();

private:
    BackgroundJob job_;
};

// The end of a step that shortened the list, once the list is shown (filter run, batch filter):
// an empty list disables the list commands, a shorter one pushes an undo stage and enables
// 撤销过滤操作; then the done text, and Killed.txt written off the GUI thread by the host's writer
// (its failure told to `tell`). True when a stage was pushed.
bool FinishShortenedList(size_t kept, size_t before, FilterRunHost& host, KilledBets killed, const FilterRunTell& tell,
                         const FilterRunOptions& options = {});

struct FilterRunOutcome {
    bool ran = false;              // false: empty list, or the snapshot stopped the run
    size_t before = 0, after = 0;
    bool stagePushed = false;
    int timedOutWorkers = 0;
};

// The whole run of the button 过滤 (Btn_FilterClick) over the host's bet list, with its undo
// history, the filter tab's conditions, the draw tables, the user's expressions and schemes. The
// run holds the main window's busy state, and the main window takes no input while the workers
// run. `tell` receives, in this order and each when it is due: the messages of the conditions that
// reading the tab unticks (each while its box is still ticked); a number that cannot be read
// (caption "Corvane", warning icon; the run stops before any worker); workers that did not end in
// time (caption "Corvane - 抱歉", warning icon; before they are stopped); and later a failed write
// of "temp/Killed.txt".
FilterRunOutcome RunFilter(FilterRunHost& host, const FilterRunTell& tell, const FilterRunOptions& options = {});
