#pragma once
// The batch number-group filter apart from its window: conditions (a group of reds and the
// allowed hit counts), the compiled snapshot the workers read, the workers `TComAreaFilter`
// over slices of a bet list, the run (过滤) and the check against every past draw (校验), the
// batch-filter files, and the number lists of the quick-input menus and the generator.
//
// Everything a worker reads is in BatchPlan, built on the GUI thread before any worker starts
// (the tolerance flag included); a group or count text that cannot be read throws AppError
// there, so the run stops before any bet is tested. The run splits the list as the filter run
// does (SplitBets, FilterRun.h): marks by red combination, the kept bets gathered by the workers,
// the same wait and time-out texts (FilterRunWait) and the same writer of "temp/Killed.txt".
#include "draws/DrawTables.h"
#include "bets/CastHistory.h"
#include "bets/CastItems.h"
#include "filter/FilterRun.h"
#include "platform/Notice.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

// One row of the grid ESG_1: 号码组合, 开出个数, 命中率 ("?" until 校验 ran).
struct BatchCondition {
    QString numbers, counts, rate = QStringLiteral("?");
    friend bool operator==(const BatchCondition&, const BatchCondition&) = default;
};

// The snapshot of a run: per condition the group as a bit set of reds and the allowed counts.
class BatchPlan {
public:
    // Throws AppError when a number of a group or count text is too long for 32 bits.
    BatchPlan(const std::vector<BatchCondition>& conditions, bool tolerant);

    bool tolerant() const { return tolerant_; }
    size_t size() const { return groups_.size(); }
    // Strict: 2 (passes) or 1 (fails); tolerant: the number of failed conditions. A bet with a
    // red outside 1..33 gives 1 in either mode. A red a bet holds twice counts twice.
    int32_t test(const Bet& bet) const;
    // Whether six reds satisfy condition c alone.
    bool satisfies(size_t c, const Bet& bet) const;

private:
    std::vector<uint64_t> groups_;   // bit n set: red n is in the group
    std::vector<uint8_t> allowed_;   // bit k set: k hits allowed (0..6)
    bool tolerant_ = false;
};

// The mark of every bet: `threads` workers (0: the filter's rule for the list's size, FilterSlices)
// over the list, waited for as `wait` says; after the deadline the ones still running are told to
// stop and waited for. Bets a stopped worker did not reach keep the start mark (2 strict, 0
// tolerant). `beforeBet` (a test's) runs on a worker before each bet.
struct BatchWorkResult {
    std::vector<int32_t> BatchMarks;
    int timedOutWorkers = 0;
};
BatchWorkResult RunBatchWorkers(const BatchPlan& plan, const CastItems& items, int threads, const PoolWait& wait = {},
                                const std::function<void(int worker, size_t bet)>& beforeBet = {});

// Messages of a run for its window: `tell` receives each at the moment it is due (a text that
// cannot be read, before anything changes; workers that did not end in time, before they are
// stopped; a failed write of "temp/Killed.txt" after a run, see KilledFileWriter), and the
// window shows it.
using BatchTell = std::function<void(const Notice&)>;

// What the batch window holds for a run or a check: the conditions, whether the tolerance is
// ticked (容错设置) and its two edits as typed.
struct BatchSetting {
    std::vector<BatchCondition> conditions;
    bool tolerant = false;
    QString lowText, highText;
};

// The run of 过滤 (Btn_filterClick) over the host's bet list (and its undo history) with the
// setting. Not run (`ran` false) when there is no condition, the list is empty, or a text cannot
// be read (told, nothing changed).
using BatchRunOutcome = FilterRunOutcome;   // the same figures as a filter run
BatchRunOutcome RunBatchFilter(const BatchSetting& setting, FilterRunHost& host, const BatchTell& tell,
                               const FilterRunOptions& options = {});

// 校验 (BitBtn1Click): the hit rate of every condition over the host's stored draws (written into
// the conditions' `rate`), and the draws that pass the whole list by the user's setting. The draws
// are tested in a list of their own; the bet list is never touched.
struct BatchCheckOutcome {
    bool ran = false;
    int hits = 0, failures = 0;
    int timedOutWorkers = 0;
};
BatchCheckOutcome CheckBatchAgainstDraws(BatchSetting& setting, FilterRunHost& host, const BatchTell& tell,
                                         const FilterRunOptions& options = {});
// The rate text of `hits` out of `draws`: "65.00%".
QString BatchRateText(int hits, int draws);
// The result box's text of 校验.
QString BatchCheckText(int hits, int failures);

// ---- batch-filter files (GBK, CR LF) ----------------------------------------------------------
// The sections F1, F2, … with 号码 and 个数, in grid order, each value on its line (a line break
// in it written as a blank), replacing the file atomically. Throws AppError when the file cannot
// be written; the old file stays then.
void WriteBatchFile(const QString& path, const std::vector<BatchCondition>& conditions);
// The sections F1, F2, … up to the first whose 号码 or 个数 is missing or empty; rates "?".
// Linear in the size of the file. Throws AppError ("无法读取文件：<path>（reason）") when the file
// cannot be read.
std::vector<BatchCondition> ReadBatchFile(const QString& path);

// ---- number lists of the menus -------------------------------------------------------------
// The quick-input combo (ComboBox1): captions and the numbers of item i (item 0: none).
QStringList QuickGroupCaptions();
QString QuickGroupNumbers(int item);
// The numbers n of 1..33 for which keep(n) holds, ascending, joined by one blank.
QString NumbersWhere(const std::function<bool(int)>& keep);

// ---- the generator (出号/不出号余数或区间数) -------------------------------------------------
// The group of each class: by remainder (divisor d, classes 0 … d-1) or by zone (k zones, 1 … k).
QStringList ClassGroups(bool byZone, int divisorOrZones);
// The conditions and the tolerance for the ticked classes: between lo and hi of them hold a red
// (withRed) or hold none. Returns false when hi exceeds the number of ticked classes.
struct GeneratedBatch {
    std::vector<BatchCondition> conditions;
    int low = 0, high = 0;
};
bool GenerateClassConditions(const QStringList& classGroups, const std::vector<int>& ticked, bool withRed, int lo,
                             int hi, GeneratedBatch& out);
