#pragma once
// Bet generation by cast type (`Btn_CastClick` without its windows).
//
// The handler reads the pads into SelectedReds/SelectedBlues (ascending), asks the large-selection
// question when CastNeedsLargeWarning() (否 ends the cast with the list and the undo history as
// they were), empties the list, runs the picker a cast type needs (bankers: type 1; covering design: type 4;
// injection: type 5), then calls GenerateCast() with the picker's result, shows the list, writes
// the returned status into StatusBar1 and starts the undo history anew.
//
// Order of the bets: for types 0, 1, 2, 3 and 5 the bets of the first selected blue come first,
// each blue block in the order of the red combinations; for type 4 the bets of the first design
// line come first, one per blue in ascending order.
//
// Red combinations are Bets with blue 0 (the red combination text "01-05-12-20-25-33-" is
// RedComboText()).
#include "bets/CastItems.h"
#include "platform/StatusFn.h"

#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>
#include <vector>

// Every k-combination (k <= 6) of some numbers, in lexicographic order of positions.
struct Combo {
    uint8_t n = 0;
    std::array<uint8_t, 6> v{};
};

// Every 6-combination of the selected reds (ascending input gives ascending lexicographic order).
std::vector<Bet> CombineReds(const std::vector<int>& selectedReds);
// The same, keeping only combinations whose text contains each banker text that is not "-".
std::vector<Bet> CombineRedsWithBankers(const std::vector<int>& selectedReds, const std::array<QString, 3>& bankers);
// Bankers from the checked captions of the banker picker, in list order: the first three, a
// one-character caption with a leading "0"; unused slots "-".
std::array<QString, 3> BankersFromChecked(const QStringList& checkedCaptions);
// Blues outer, red combinations inner: one bet per (blue, combination), built in parallel chunks.
CastItems AddBlues(const std::vector<Bet>& redCombos, const std::vector<int>& blues);

// ---- number injection (cast type 5) ----
std::vector<Combo> CombineNumbers(const std::vector<int>& numbers, int k);
// For each text of A (outer) and each of B (inner): their numbers together, ascending.
std::vector<Bet> MergeCombinations(const std::vector<Combo>& a, const std::vector<Combo>& b);
struct InjectionChoice {
    std::vector<int> checked;   // the checked injectable numbers, ascending
    int Min = 0;                // CB_Min, 0..5
    int Max = 2;                // CB_Max, 1..5
};
// The unselected reds, 1..33 order (the items of the injection window's check list).
std::vector<int> InjectableNumbers(const std::vector<int>& selectedReds);
// The window's generation on close. Returns the red combinations; status texts go to `status`
// (too few checked: "选择号码数还不足最小注入数，未能生成列表！" and no combinations).
std::vector<Bet> GenerateInjection(const std::vector<int>& selectedReds, const InjectionChoice& choice,
                                   const StatusFn& status = {});

// ---- covering design (cast type 4) ----
// A design line: six distinct 1-based positions within 1..r, separated by blanks (runs of blanks
// and tabs count as one), the line trimmed. Nothing for a line that is not one (a blank line
// included).
std::optional<std::array<int, 6>> DesignLinePositions(const QString& line, int r);
// The first line of a 矩阵 text for r reds that is neither blank nor a design line: its 1-based
// number among the text's lines and its text; nothing when every line is blank or a design line.
struct BadDesignLine {
    int number = 0;
    QString text;
};
std::optional<BadDesignLine> FirstBadDesignLine(const QString& designText, int r);
// The 提交 of such a text is refused (caption "提示", warning icon): "第<n>行不是1～<r>之间六个互不
// 相同的位置：“<the line, trimmed; a long one cut>”" and "矩阵公式未提交。" below it.
QString BadDesignLineMessage(const BadDesignLine& bad, int r);
// Design lines applied to the selected reds: each line that is not blank is a design line (above),
// the reds in the order of the line; one bet per blue (design lines outer, blues inner). A line
// that is no design line is skipped (counted in *skipped).
std::vector<Bet> ApplyDesignLines(const std::vector<int>& selectedReds, const std::vector<int>& blues,
                                  const QStringList& designLines, int* skipped = nullptr);
// "(选择=N) (选中=M) (保中=K)"
QString DesignKeyText(int choose, int hit, int keep);
// The question when "DB/master.mdb" is missing (caption "询问", question icon, 是/否).
QString MasterDbMissingQuestion(const QString& masterDbPath);
// The question when no design fits r reds (caption "询问", question icon, 是/否).
QString NoDesignQuestion(int r);
extern const char16_t DownloadWindowCaption[];   // "转入“Tessmar彩票”网站下载页面"
extern const char16_t DownloadStatus[];          // "转入“Tessmar彩票”网站下载页面..."

// ---- the cast ----
extern const char16_t LargeSelectionWarning[];   // caption "警告", warning icon, 是/否
bool CastNeedsLargeWarning(int castType, int redCount);

struct CastInput {
    int castType = 0;                 // RG_CastType item 0..5
    std::vector<int> SelectedReds;    // ascending
    std::vector<int> SelectedBlues;   // ascending
    std::array<QString, 3> Bankers{QStringLiteral("-"), QStringLiteral("-"), QStringLiteral("-")};   // type 1
    InjectionChoice injection;        // type 5
    QString MasterKey;                // type 4: the chosen design key, empty when none was chosen
    QStringList designLines;          // type 4: the chosen design's 矩阵 lines
};

struct CastResult {
    CastItems items;
    QString status;       // the summary for StatusBar1
    int skippedDesignLines = 0;
};

// Step 3 of the cast for every type. Intermediate status texts go to `status` (the caller lets
// pending messages run there). Types 2 and 3 run the threaded reduction (AppError on failure).
CastResult GenerateCast(const CastInput& input, const StatusFn& status = {});
