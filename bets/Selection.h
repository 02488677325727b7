#pragma once
// The number selection without its pads: the selected state of reds 1..33 and blues 1..16, the
// texts UpdateSelectionInfo derives from it, typed selections, the group toggles and the
// selected-numbers file.
//
// API
//   PadSelection                 red[1..33], blue[1..16] selected flags; selectedReds()/selectedBlues()
//                                ascending (what the cast reads).
//   SelectionInfoTexts(sel)      memo texts ("01 05 12"), counts, bet count b*C(r,6), cost, PN_info
//                                text and whether 投注 may be used.
//   ParseTypedSelection(text, max)  the numbers of a memo text (line breaks as spaces) within 1..max;
//                                an empty result means "no change".
//   GroupMembers(group, max)     members of 全/奇/偶/质/合 on a pad of 1..max.
//   ToggleGroup / InvertPad      the group toggles and 反.
//   SelectedNumbersLines(sel)    the file's lines; ParseSelectedNumbers(lines) reads them back,
//                                keeping the numbers taken before a bad line, with its error text.
//   SaveSelectedNumbers / LoadSelectedNumbers: the file itself (the pads' commands 保存选号结果 and
//                                载入选号结果 ask for the file and show the results).
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <vector>

struct PadSelection {
    std::array<bool, 34> red{};    // [1..33]
    std::array<bool, 17> blue{};   // [1..16]

    std::vector<int> selectedReds() const;
    std::vector<int> selectedBlues() const;
    // Red n (1..33) or blue b (1..16) is selected; false for any other number.
    bool redPicked(int n) const { return n >= 1 && n <= 33 && red[size_t(n)]; }
    bool bluePicked(int b) const { return b >= 1 && b <= 16 && blue[size_t(b)]; }
    void clear()
    {
        red.fill(false);
        blue.fill(false);
    }
};

struct SelectionInfo {
    QString redMemo;    // selected reds, two digits, single spaces
    QString blueMemo;
    int redCount = 0;
    int blueCount = 0;
    bool castEnabled = false;   // Btn_Cast
    qint64 bets = 0;            // b * C(r, 6) when castEnabled
    QString info;               // PN_info caption
};
SelectionInfo SelectionInfoTexts(const PadSelection& sel);

std::vector<int> ParseTypedSelection(const QString& memoText, int maxNumber);

enum class NumberGroup { All, Odd, Even, Prime, NonPrime };
std::vector<int> GroupMembers(NumberGroup group, int maxNumber);
// A group toggle: when `groupOn` it turns off and unselects the members, else it turns on and
// selects them. Numbers outside the group stay as they are.
void ToggleGroup(PadSelection& sel, bool redPad, NumberGroup group, bool& groupOn);
// 反: every number of the pad changes state.
void InvertPad(PadSelection& sel, bool redPad);

// ---- selected-numbers file ----
QStringList SelectedNumbersLines(const PadSelection& sel);
struct SelectedNumbersRead {
    PadSelection selection;   // the numbers taken (before an error, if any)
    QString error;            // empty, "文件格式不正确!" or "文件格式可能不正确!请检查。"
};
SelectedNumbersRead ParseSelectedNumbers(const QStringList& lines);

// The name a save goes to: ".txt" is appended unless the name ends in it (any case).
QString SelectedNumbersFileName(const QString& chosen);
// Writes the file (GBK, CR LF), replacing it atomically. Throws AppError when the file cannot be
// written.
void SaveSelectedNumbers(const PadSelection& sel, const QString& fileName);
// Reads the file: the numbers taken (before a bad line, if any) and the error text ("" when the
// file read well). Throws AppError when the file cannot be read.
SelectedNumbersRead LoadSelectedNumbers(const QString& fileName);
