#pragma once
// Bet-list files and exports: the bytes of a saved list, the reading of a bet file, the merge of
// read bets into the list, the export layouts and the blank-separated copy.
//
// A bet-list file is ASCII/GBK text with CR LF line ends, one CastLine a line, the last line ended
// too. Reading splits lines like a string list (CR LF, lone LF and lone CR end a line; a final line
// end adds no empty line) and reads every line as a number list: each run of digits is a number,
// only numbers 1..33 count, and a run too large for a 32-bit integer makes the line unreadable
// (fault TooLarge). A bet line must give exactly seven, the seventh (the blue) in 1..16; 红球统计
// reads its file by the same rule and counts the first six numbers of every line that gives six
// or seven, skipping other lines (BetLineRule::RedCount).
//
// API
//   PutBetLine(p, bet)               the bytes of one line (BetLineBytes of them).
//   SaveBetList(path, items)         writes the whole list, replacing the file atomically (through
//                                    the checked writer: a refused byte throws, the old file stays).
//   StartBetListSave(job, path, items, done)  保存's way: every byte written and checked now, the
//                                    sync and the rename as the caller's background job; done(error)
//                                    follows on the GUI thread, or in job.wait().
//   ParseBetFile(bytes)              the bets of the lines before the first bad line, and that
//                                    line's 1-based number and fault (none when every line is good).
//   ParseBetText(size, read)         the same of a text read piece by piece, in parallel, a window
//                                    at a time: one window per core is in memory (256 kB), never
//                                    the whole text; pieces after the first bad line are not read.
//   ReadBetFile(path)                reads the file so, by the rules of platform/ReadAtFile (only a
//                                    regular file, as it was when opened): AppError when it cannot
//                                    be read, changed while being read, or holds a number too large
//                                    (naming its line).
//   LoadErrorText(fault, line)       the message of a bad line.
//   MergeBets(items, bets, dedupe)   appends the bets; with dedupe a bet already in the list
//                                    (or added before from the same file) goes to the duplicates.
//   ExportBytes(...)                 one export layout; ExportSeparator() picks a separator.
//   CopySpaceText(bets)              "03 08 15 21 27 33 09" lines for online betting forms.
#include "bets/CastItems.h"
#include "platform/BackgroundJob.h"

#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

class ReadAtFile;

enum class BetLineFault { None, Count, Blue, TooLarge };
// How the lines are taken: as bets (each line one bet), or counted for 红球统计.
enum class BetLineRule { Bet, RedCount };

struct BetFileParse {
    // The good lines before the first bad one, in file order, in pieces (no piece empty).
    std::vector<std::vector<Bet>> pieces;
    // RedCount: per red 1..33, the counted lines before the first bad one that hold it.
    std::array<long long, 34> reds{};
    BetLineFault fault = BetLineFault::None;
    size_t faultLine = 0;                // 1-based number of the bad line
    QString faultNumber;                 // TooLarge: the number as the message shows it
    size_t count() const;
    std::vector<Bet> bets() const;       // all pieces in one
    // Moves the bets into the list (replacing it) without another copy.
    void moveInto(CastItems& items);
};

// One bet as a line of a bet-list file: its CastLine ("01-02-03-04-05-06+07") and CR LF, written
// byte by byte at p (BetLineBytes bytes). The writers of every file of bets use it.
inline constexpr size_t BetLineBytes = 22;
void PutBetLine(char* p, const Bet& bet);

void SaveBetList(const QString& path, const CastItems& items);
// The bytes are formatted in parallel and written before it returns (AppError when a byte is
// refused: nothing changed, done not called). Syncing a list of hundreds of megabytes takes about
// a second, so the sync and the rename follow as `job` (owned by the window that saves), and done
// runs on the GUI thread afterwards with the error text (empty when the file is in place). A save
// of the same job still pending is waited for first; the job's end waits for the file too.
void StartBetListSave(BackgroundJob& job, const QString& path, const CastItems& items,
                      std::function<void(const QString& error)> done);
// How a text is read: in pieces of pieceBytes, parsed in parallel (each piece's lines those that
// start in it), each read a window of windowBytes at a time. A line longer than a window is
// read in the same memory.
struct BetReadBlocks {
    uint64_t pieceBytes = uint64_t(8) << 20;
    uint64_t windowBytes = uint64_t(256) << 10;
};
// A positional read of a text: puts up to max bytes from offset `at` at `to` and returns how
// many (fewer only at the text's end). Called from several threads at once; it may throw, and
// then the parse throws, keeping nothing.
using BetTextReader = std::function<size_t(char* to, size_t max, uint64_t at)>;
BetFileParse ParseBetFile(const QByteArray& bytes, const BetReadBlocks& blocks = {},
                          BetLineRule rule = BetLineRule::Bet);
BetFileParse ParseBetFile(const char* data, size_t size, const BetReadBlocks& blocks = {},
                          BetLineRule rule = BetLineRule::Bet);
BetFileParse ParseBetText(uint64_t size, const BetTextReader& read, const BetReadBlocks& blocks = {},
                          BetLineRule rule = BetLineRule::Bet);
struct BetReadOptions {
    BetReadBlocks blocks;
    BetLineRule rule = BetLineRule::Bet;
    // Called before each read of the file with the offset it starts at, on the reading thread
    // (a test changes the file there while it is read).
    std::function<void(uint64_t at)> beforeRead;
};
BetFileParse ReadBetFile(const QString& path, const BetReadOptions& options = {});
// The same of a file already open: 加入 opens it (and so refuses what cannot be read) before it asks
// its question, and reads it afterwards.
BetFileParse ReadBetFile(const ReadAtFile& file, const BetReadOptions& options = {});
// The message of the first bad line: "第n注的候选号码个数不为七个！…", "第n注的蓝球号码不在1～16间！",
// "第n注中的“99999999999”不是有效的整数！".
QString LoadErrorText(BetLineFault fault, size_t line, const QString& number = {});
QString LoadErrorText(const BetFileParse& parse);

struct MergeOutcome {
    size_t added = 0;
    std::vector<Bet> duplicates;
};
MergeOutcome MergeBets(CastItems& items, const std::vector<Bet>& bets, bool removeDuplicates);

// The separator an export combo box gives: a blank when its trimmed text is empty or its item
// "空格" is chosen, else the first character of its text (a character outside the BMP whole).
QString ExportSeparator(const QString& comboText);
// The export layout: every bet built from its fields (reds joined by redSep; unless redsOnly,
// blueSep and the blue), perLine (1..10) bets to a line; with perLine > 1 every bet is followed
// by a TAB. Every line ends with CR LF. Separators are written as GBK.
QByteArray ExportBytes(const CastItems& items, const QString& redSep, const QString& blueSep, int perLine,
                       bool redsOnly);
// Writes the layout to the file. status, when given, is told each step as it begins: "正在截取红球..."
// (reds only), "正在替换红球间隔符..." (a red separator other than "-"), "正在替换红蓝球间隔符..." (a blue
// separator other than "+", unless reds only); the layout is then made in one pass.
void ExportBetList(const QString& path, const CastItems& items, const QString& redSep, const QString& blueSep,
                   int perLine, bool redsOnly, const std::function<void(const QString&)>& status = {});

// The rows for the blank-separated copy, one per bet, joined by CR LF.
QString CopySpaceText(const std::vector<Bet>& bets);
// ".txt" appended unless the name ends in ".TXT" in any case.
QString WithTxtExtension(const QString& name);
