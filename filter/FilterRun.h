#pragma once
// The filter run (button 过滤): the snapshot, the workers `TexeFilter` over slices of the bet
// list, the bounded wait, the rebuild in strict or tolerant mode, the expression pass, the
// result texts, the undo step and the file of removed bets "temp/Killed.txt".
//
// Workers read only the compiled snapshot (FilterPlan), the draw tables and the bet list; each
// writes only the marks of its own slice. Each reports its end by a call queued to the GUI
// thread (it never waits for it); the GUI thread waits in a local event loop until every worker
// has reported or the run's own 30-second deadline has passed. After a time-out the workers are
// asked to stop (a flag checked per bet) and the run waits for them to end.
#include "draws/DrawTables.h"
#include "bets/CastHistory.h"
#include "bets/CastItems.h"
#include "filter/FilterModel.h"
#include "filter/FilterPass.h"
#include "filter/FilterSettings.h"

#include <QString>
#include <QStringList>
#include <atomic>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

// Number of workers for N bets: 1 up to 1000, 5 up to 30000, 8 up to 60000, 10 above.
int FilterWorkerCount(size_t n);
// The slices [first, last] (inclusive) of the T workers: N div T bets each, the last takes the rest.
std::vector<std::pair<size_t, size_t>> FilterSlices(size_t n);

// Hooks for tests: a function run by the workers before each bet, and the run's deadline.
struct FilterRunHooks {
    std::function<void(int threadIndex, size_t betIndex)> beforeBet;
    int timeoutMs = 30000;
};
FilterRunHooks& filterRunHooks();

// True while a filter run is in progress (the main window refuses to close, list commands wait).
bool FilterRunInProgress();

// The marks of every bet after the workers, and how many workers were still running at the deadline.
struct FilterWorkResult {
    std::vector<int32_t> FilterMarks;
    int timedOutWorkers = 0;
};

// Runs the workers over the list and waits for them in a local event loop (GUI thread).
// `onWaiting` receives the number of workers still running whenever it changes;
// `onTimeout` runs when the deadline passes with workers still running, before they are stopped.
FilterWorkResult RunFilterWorkers(const FilterPlan& plan, const CastItems& items,
                                  const std::function<void(int left)>& onWaiting = {},
                                  const std::function<void(int left)>& onTimeout = {});

// The tolerance bounds from the two edits: trimmed integers, both 0 when either is not one,
// swapped when reversed.
std::pair<int32_t, int32_t> ToleranceBounds(const QString& lowText, const QString& highText);

// Splits the list by the marks: kept bets and removed bets, both in list order.
struct FilterRebuild {
    std::vector<Bet> kept, removed;
};
FilterRebuild RebuildFromMarks(const CastItems& items, const std::vector<int32_t>& marks, bool tolerant,
                               int32_t lowest, int32_t highest);

// The expression test of one bet: true when the bet is removed. The formula is compiled once per
// run by ExpressionFilter; a result that is not a number keeps the bet.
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

// Writes the removed bets, one CastLine a line (CR LF), replacing the file atomically.
void WriteKilledFile(const QString& path, const std::vector<Bet>& removed);

// What the run needs from the main window.
struct FilterRunHost {
    QString AppDir;                                       // ends with "/"
    std::function<void(const QString&)> setStatus;        // first panel of the status bar
    std::function<void(bool)> setMainEnabled;
    std::function<void(bool)> setBusyCursor;              // hourglass on / normal cursor
    std::function<void()> processEvents;                  // let repaints through
    std::function<void()> ShowCastList;
    std::function<void()> disableFilterButton;            // Btn_Filter (empty list)
    std::function<void()> disableListCommands;            // Btn_Filter, Btn_Shrin, Menu_CastListCopy, PopM_ListCopy
    std::function<void()> enableUndoButton;               // Btn_UndoFilter
    std::function<QString()> conditionText;               // the condition-file text of the tab as it now stands
};

struct FilterRunOutcome {
    bool ran = false;              // false: empty list, or the snapshot stopped the run
    size_t before = 0, after = 0;
    bool stagePushed = false;
    int timedOutWorkers = 0;
};

// The whole run of the button 过滤 over `items`, with the undo history `history`.
FilterRunOutcome Btn_FilterClick(FilterModel& model, const DrawTables& tables, const QStringList& Expressions,
                                 CastItems& items, CastHistories& history, const FilterRunHost& host);
