// Bet-list files: round trips, reading rules, merge and the export layouts.
#include "bets/BetFiles.h"
#include "bets/CastGen.h"
#include "platform/AppError.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <atomic>
#include <cstring>
#include <optional>
#include <random>
#include <string>

#include "../platform/FullDisk.h"
#include "tests/support/changing_files.h"

namespace {

QByteArray readAll(const QString& path)
{
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll();
}

CastItems sample()
{
    return CastItems({Bet::make({3, 8, 15, 21, 27, 33}, 9), Bet::make({1, 2, 3, 4, 5, 6}, 16),
                      Bet::make({10, 11, 12, 13, 14, 15}, 1)});
}

} // namespace

TEST(BetFiles, SaveWritesCastLinesWithCrLfAndLoadsBackByteIdentical)
{
    QTemporaryDir dir;
    const QString a = dir.filePath("a.txt"), b = dir.filePath("b.txt");
    const CastItems items = sample();
    SaveBetList(a, items);
    EXPECT_EQ(readAll(a), QByteArray("03-08-15-21-27-33+09\r\n01-02-03-04-05-06+16\r\n10-11-12-13-14-15+01\r\n"));
    const BetFileParse p = ReadBetFile(a);
    ASSERT_EQ(p.fault, BetLineFault::None);
    SaveBetList(b, CastItems(p.bets()));
    EXPECT_EQ(readAll(a), readAll(b));
}

TEST(BetFiles, FullCombinationRoundTrip)
{
    QTemporaryDir dir;
    std::vector<int> reds;
    for (int r = 1; r <= 33; ++r)
        reds.push_back(r);
    std::vector<int> blues;
    for (int b = 1; b <= 16; ++b)
        blues.push_back(b);
    const CastItems items = AddBlues(CombineReds(reds), blues);
    ASSERT_EQ(items.size(), 17721088u);
    const QString a = dir.filePath("full.txt");
    SaveBetList(a, items);
    EXPECT_EQ(QFile(a).size(), qint64(17721088) * 22);
    const BetFileParse p = ReadBetFile(a);
    ASSERT_EQ(p.fault, BetLineFault::None);
    ASSERT_EQ(p.count(), items.size());
    EXPECT_TRUE(p.bets() == items.toVector());
}

TEST(BetFiles, ReadingRules)
{
    struct Case {
        const char* text;
        BetLineFault fault;
        size_t line;
        size_t bets;
    };
    const Case cases[] = {
        {"1 2 3 4 5 6 7", BetLineFault::None, 0, 1},
        {"01-02-03-04-05-06+07\r\n", BetLineFault::None, 0, 1},
        {"01-02-03-04-05-06+07\n02 03 04 05 06 07 08", BetLineFault::None, 0, 2},
        {"1,2,40,3,4,5,6,7", BetLineFault::None, 0, 1},            // 40 is skipped
        {"01-02-03-04-05-06+17\r\n", BetLineFault::Blue, 1, 0},
        {"1 2 3 4 5 6 7\r\n\r\n1 2 3 4 5 6 7\r\n", BetLineFault::Count, 2, 1},
        {"1 2 3 4 5 6 7\r1 2 3 4 5 6\r", BetLineFault::Count, 2, 1},
        {"1 2 3 4 5 6 7 8", BetLineFault::Count, 1, 0},
        {"", BetLineFault::None, 0, 0},
        // A run of digits no 32-bit integer holds makes its line unreadable, whatever else it holds.
        {"99999999999999999999 1 2 3 4 5 6 7", BetLineFault::TooLarge, 1, 0},
        {"1 2 3 4 5 6 7\r\n01 02 03 04 05 06 07 99999999999\r\n1 2 3 4 5 6 7", BetLineFault::TooLarge, 2, 1},
        {"1 2 3 4 5 6 7 2147483647", BetLineFault::None, 0, 1},    // the largest integer: out of range, skipped
        {"1 2 3 4 5 6 7 2147483648", BetLineFault::TooLarge, 1, 0},
        {"1 2 3 99999999999", BetLineFault::TooLarge, 1, 0},
        {"0000000000000000000000005 2 3 4 5 6 7", BetLineFault::None, 0, 1},   // leading zeros: 5
    };
    // Read whole, and in pieces and windows of a few bytes, which cut every line, line end and number.
    const BetReadBlocks blocks[] = {{}, {1, 1}, {2, 3}, {3, 2}, {7, 5}, {22, 22}, {64, 7}, {5, 64}};
    for (const BetReadBlocks& b : blocks)
        for (const Case& c : cases) {
            const BetFileParse p = ParseBetFile(QByteArray(c.text), b);
            EXPECT_EQ(p.fault, c.fault) << c.text << " in pieces of " << b.pieceBytes << ", windows of " << b.windowBytes;
            EXPECT_EQ(p.faultLine, c.line) << c.text << " in pieces of " << b.pieceBytes << ", windows of " << b.windowBytes;
            EXPECT_EQ(p.count(), c.bets) << c.text << " in pieces of " << b.pieceBytes << ", windows of " << b.windowBytes;
        }
    const BetFileParse p = ParseBetFile("1 2 3 4 5 6 7");
    EXPECT_EQ(CastLine(p.bets().at(0)), QStringLiteral("01-02-03-04-05-06+07"));
    EXPECT_TRUE(LoadErrorText(BetLineFault::Blue, 3).startsWith(QStringLiteral("第3注的蓝球号码不在1～16间！")));
    EXPECT_TRUE(LoadErrorText(BetLineFault::Count, 2).startsWith(QStringLiteral("第2注的候选号码个数不为七个！")));
    const BetFileParse big = ParseBetFile("1 2 3 4 5 6 7\n01 02 03 04 05 06 07 99999999999");
    EXPECT_EQ(LoadErrorText(big), QStringLiteral("第2注中的“99999999999”不是有效的整数！"));
    // A run longer than a message can show: its first twenty digits.
    const BetFileParse longer = ParseBetFile(QByteArray("1 2 ") + QByteArray(5000, '7') + " 3", {64, 16});
    EXPECT_EQ(LoadErrorText(longer), QStringLiteral("第1注中的“") + QString(20, u'7') + QStringLiteral("…”不是有效的整数！"));
}

TEST(BetFiles, ParallelReadingFindsTheFirstBadLineAcrossPieces)
{
    QByteArray text;
    for (int i = 0; i < 300000; ++i)
        text += "01-02-03-04-05-06+07\r\n";
    text += "01-02-03-04-05+07\r\n";
    for (int i = 0; i < 300000; ++i)
        text += "01-02-03-04-05-06+17\r\n";
    const BetFileParse p = ParseBetFile(text);
    EXPECT_EQ(p.fault, BetLineFault::Count);
    EXPECT_EQ(p.faultLine, 300001u);
    EXPECT_EQ(p.count(), 300000u);
}

TEST(BetFiles, MergeWithAndWithoutDuplicateRemoval)
{
    CastItems items = sample();
    const std::vector<Bet> same = sample().toVector();
    MergeOutcome m = MergeBets(items, same, true);
    EXPECT_EQ(m.added, 0u);
    EXPECT_EQ(m.duplicates.size(), 3u);
    EXPECT_EQ(items.size(), 3u);
    m = MergeBets(items, same, false);
    EXPECT_EQ(items.size(), 6u);
    // a duplicate inside the merged file itself
    CastItems one;
    const Bet b = Bet::make({1, 2, 3, 4, 5, 6}, 1);
    m = MergeBets(one, {b, b}, true);
    EXPECT_EQ(one.size(), 1u);
    EXPECT_EQ(m.duplicates.size(), 1u);
}

TEST(BetFiles, ExportLayouts)
{
    const CastItems one({Bet::make({3, 8, 15, 21, 27, 33}, 9)});
    struct Case {
        QString red, blue;
        int perLine;
        bool redsOnly;
        QByteArray expected;
    };
    const Case cases[] = {
        {ExportSeparator(QStringLiteral(",逗号")), ExportSeparator(QStringLiteral("|竖线")), 1, false,
         "03,08,15,21,27,33|09\r\n"},
        {ExportSeparator(QStringLiteral("空格")), ExportSeparator(QStringLiteral("")), 1, false,
         "03 08 15 21 27 33 09\r\n"},
        {QStringLiteral("+"), QStringLiteral("-"), 1, false, "03+08+15+21+27+33-09\r\n"},   // no interaction
        {QStringLiteral(","), QStringLiteral("|"), 1, true, "03,08,15,21,27,33\r\n"},
        {ExportSeparator(QStringLiteral("、")), QStringLiteral("|"), 1, false,
         QByteArray("03") + QByteArray("\xa1\xa2") + "08\xa1\xa2" "15\xa1\xa2" "21\xa1\xa2" "27\xa1\xa2" "33|09\r\n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ExportBytes(one, c.red, c.blue, c.perLine, c.redsOnly), c.expected) << c.red.toStdString();

    std::vector<Bet> seven(7, Bet::make({1, 2, 3, 4, 5, 6}, 7));
    const QByteArray three = ExportBytes(CastItems(seven), QStringLiteral("-"), QStringLiteral("+"), 3, false);
    const QByteArray bet = "01-02-03-04-05-06+07\t";
    EXPECT_EQ(three, bet + bet + bet + "\r\n" + bet + bet + bet + "\r\n" + bet + "\r\n");
    // a reds-only or multi-bet export does not load back
    EXPECT_NE(ParseBetFile(three).fault, BetLineFault::None);
    EXPECT_NE(ParseBetFile(ExportBytes(one, ",", "|", 1, true)).fault, BetLineFault::None);
}

TEST(BetFiles, ExportReplacesItsFileAtomicallyAndNamesGetTxt)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("x.txt");
    ExportBetList(path, sample(), ",", "|", 1, false);
    EXPECT_TRUE(readAll(path).startsWith("03,08,15"));
    EXPECT_EQ(WithTxtExtension("a"), QStringLiteral("a.txt"));
    EXPECT_EQ(WithTxtExtension("a.TxT"), QStringLiteral("a.TxT"));
    EXPECT_EQ(CopySpaceText(sample().toVector()).split("\r\n").first(), QStringLiteral("03 08 15 21 27 33 09"));
}

TEST(BetFiles, SaveAndExportOnAReallyFullDiskThrowAndKeepTheOldList)
{
    // 1 bet fits any write buffer and is refused only when it would be flushed; 300 do not.
    for (const int n : {1, 300}) {
        FullFileSystem fs;
        if (!fs.ok())
            GTEST_SKIP() << fs.skipReason();
        std::vector<Bet> bets;
        for (int i = 0; i < n; ++i)
            bets.push_back(Bet::make({1, 2, 3, 4, 5, 6 + i % 28}, i % 16 + 1));
        const CastItems items(bets);
        const QString path = fs.filePath("list.txt");
        const QByteArray old = "03-08-15-21-27-33+09\r\n";
        {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(old);
        }
        ASSERT_TRUE(fs.fill());
        EXPECT_THROW(SaveBetList(path, items), AppError) << n;
        EXPECT_EQ(readAll(path), old) << n;
        EXPECT_THROW(ExportBetList(path, items, ",", "|", 1, false), AppError) << n;
        EXPECT_EQ(readAll(path), old) << n;
        EXPECT_EQ(fs.files(), QStringList{"list.txt"}) << n;
        fs.unfill();
        SaveBetList(path, items);
        EXPECT_EQ(ReadBetFile(path).bets(), bets) << n;
    }
}

TEST(BetFiles, SavedLinesAndOtherLinesReadAsTheRuleSays)
{
    // The rule, line by line: every run of digits is a number, only 1..33 count, seven of them,
    // the seventh 1..16; a number too large for a 32-bit integer makes the line unreadable. Lines
    // as 保存 writes them (some with numbers out of range), the same with LF or no line end, and
    // free forms.
    auto byRule = [](const QByteArray& text, std::vector<Bet>& bets) -> size_t {
        const QList<QByteArray> lines = text.split('\n');
        for (qsizetype n = 0; n < lines.size(); ++n) {
            QByteArray line = lines[n];
            if (n + 1 == lines.size() && line.isEmpty())
                break;
            if (line.endsWith('\r'))
                line.chop(1);
            std::vector<int> nums;
            for (qsizetype i = 0; i < line.size();) {
                if (line[i] < '0' || line[i] > '9') {
                    ++i;
                    continue;
                }
                long long v = 0;
                while (i < line.size() && line[i] >= '0' && line[i] <= '9')
                    v = std::min<long long>(v * 10 + (line[i++] - '0'), 1LL << 40);
                if (v > 2147483647)
                    return size_t(n + 1);
                if (v >= 1 && v <= 33)
                    nums.push_back(int(v));
            }
            if (nums.size() != 7 || nums[6] > 16)
                return size_t(n + 1);
            Bet b;
            for (int k = 0; k < 6; ++k)
                b.reds[size_t(k)] = uint8_t(nums[size_t(k)]);
            b.blue = uint8_t(nums[6]);
            bets.push_back(b);
        }
        return 0;
    };
    std::mt19937 rng(7);
    auto two = [&](int lo, int hi) { return QByteArray::number(lo + int(rng() % unsigned(hi - lo + 1))).rightJustified(2, '0'); };
    for (int round = 0; round < 300; ++round) {
        QByteArray text;
        const int lines = 1 + int(rng() % 40);
        for (int i = 0; i < lines; ++i) {
            const int kind = int(rng() % 22);
            QByteArray line;
            for (int k = 0; k < 6; ++k)
                line += two(kind == 0 ? 0 : 1, kind == 1 ? 40 : 33) + (k < 5 ? "-" : "+");
            line += two(1, kind == 2 ? 17 : 16);
            if (kind == 3)
                line = "1 2 3 4 5 6 7";
            if (kind == 4)
                line.replace('-', ',');
            if (kind == 7)   // a line longer than the pieces it is read in
                line.replace('-', QByteArray(300, ' '));
            if (kind == 8)   // runs of digits longer than a piece: 0...05 is 5, 0...040 is no number 1..33
                line = QByteArray(200, '0') + "5 2 3 4 5 6 " + QByteArray(200, '0') + "40" + " 7";
            if (kind == 9)   // a run of digits longer than a piece that no integer holds
                line = "1 2 3 4 5 6 7 4" + QByteArray(200, '0');
            text += line + (kind == 5 ? "\n" : kind == 6 && i + 1 == lines ? "" : "\r\n");
        }
        std::vector<Bet> expected;
        const size_t fault = byRule(text, expected);
        for (const BetReadBlocks b : {BetReadBlocks{}, BetReadBlocks{1 + rng() % 64, 1 + rng() % 32}}) {
            const BetFileParse p = ParseBetFile(text, b);
            EXPECT_EQ(p.faultLine, fault) << text.toStdString() << " in pieces of " << b.pieceBytes << ", windows of " << b.windowBytes;
            EXPECT_EQ(p.bets(), expected) << text.toStdString() << " in pieces of " << b.pieceBytes << ", windows of " << b.windowBytes;
        }
    }
}

// A list file is read a window at a time, never whole: no read asks for more than a window (and
// the byte before it that tells whether a line starts there). A read that fails fails the
// reading, which keeps nothing of what it read before.
TEST(BetFiles, ReadingTakesTheFileAWindowAtATime)
{
    QByteArray text;
    for (int i = 0; i < 5000; ++i)
        text += "01-02-03-04-05-06+07\r\n";
    const BetReadBlocks blocks{10000, 1000};
    std::atomic<size_t> largest{0};
    std::atomic<uint64_t> bytes{0};
    auto reader = [&](uint64_t failAt) {
        return [&, failAt](char* to, size_t max, uint64_t at) -> size_t {
            if (at + max > failAt)
                throw AppError(QStringLiteral("无法读取文件：list.txt"));
            size_t seen = largest.load();
            while (max > seen && !largest.compare_exchange_weak(seen, max)) {
            }
            const size_t n = size_t(std::min<uint64_t>(max, uint64_t(text.size()) - at));
            std::memcpy(to, text.constData() + at, n);
            bytes += n;
            return n;
        };
    };
    const BetFileParse p = ParseBetText(uint64_t(text.size()), reader(UINT64_MAX), blocks);
    EXPECT_EQ(p.count(), 5000u);
    EXPECT_GE(bytes.load(), uint64_t(text.size()));
    EXPECT_LE(largest.load(), blocks.windowBytes + 1);
    EXPECT_THROW(ParseBetText(uint64_t(text.size()), reader(uint64_t(text.size()) / 2), blocks), AppError);
}

// A file changed while it is read is never read as a list, nor counted: cut short, written over
// with other bets of the same length, or grown by a line, at the start, in the middle or near the
// end, whatever the pieces and windows it is read in, the reading says that it changed.
TEST(BetFiles, AFileChangedWhileReadIsNeverReadAsAList)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("list.txt");
    QByteArray mine, other;
    for (int i = 0; i < 3000; ++i) {
        mine += "01-02-03-04-05-06+07\r\n";
        other += "03-08-15-21-27-33+09\r\n";
    }
    const uint64_t size = uint64_t(mine.size());
    const QString changed = QStringLiteral("无法读取文件：") + path + QStringLiteral("（文件在读取过程中被改动）");
    // (The windows are smaller than the file, so that reads follow the change.)
    const BetReadBlocks blocks[] = {{65536, 8192}, {4096, 512}, {22 * 100, 64}};
    for (const BetReadBlocks& b : blocks)
        for (const uint64_t at : {uint64_t(1), size / 2, size - 600})
            for (const char* how : {"cut", "written over", "grown"})
                for (const BetLineRule rule : {BetLineRule::Bet, BetLineRule::RedCount}) {
                    const std::string what = std::string(how) + " at " + std::to_string(at) + " in pieces of " +
                                             std::to_string(b.pieceBytes) + ", windows of " + std::to_string(b.windowBytes);
                    {
                        QFile f(path);
                        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
                        ASSERT_EQ(f.write(mine), mine.size());
                    }
                    const std::string kind = how;
                    ChangeWhileRead change(path, at,
                                           kind == "cut"            ? ChangeWhileRead::cutAt(at)
                                           : kind == "written over" ? ChangeWhileRead::overwrite(0, other)
                                                                    : ChangeWhileRead::overwrite(size, other.left(22)));
                    BetReadOptions options;
                    options.blocks = b;
                    options.rule = rule;
                    options.beforeRead = change.beforeRead();
                    try {
                        const BetFileParse p = ReadBetFile(path, options);
                        ADD_FAILURE() << what << ": read " << p.count() << " bets";
                    } catch (const AppError& e) {
                        EXPECT_EQ(e.message(), changed) << what;
                    }
                    EXPECT_TRUE(change.done()) << what;
                }
}

// Only a regular file is read: a pipe is refused before it is opened (a pipe nobody writes to
// would keep the reader waiting for ever, one with a writer would give what it writes), and a
// file whose size says nothing of its length (the files of /proc say 0) reads as changed.
TEST(BetFiles, OnlyARegularFileIsReadAsItWasOpened)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("pipe.txt");
    for (const bool writer : {false, true}) {
        Pipe pipe(path, writer ? std::optional<QByteArray>("01-02-03-04-05-06+07\r\n") : std::nullopt);
        ASSERT_TRUE(pipe.ok());
        for (const BetLineRule rule : {BetLineRule::Bet, BetLineRule::RedCount}) {
            BetReadOptions options;
            options.rule = rule;
            try {
                ReadBetFile(path, options);
                ADD_FAILURE() << "a pipe was read";
            } catch (const AppError& e) {
                EXPECT_EQ(e.message(), QStringLiteral("无法读取文件：") + path + QStringLiteral("（是管道，不是普通文件）"));
            }
        }
        EXPECT_FALSE(pipe.opened()) << writer;
    }
    const QString proc = QStringLiteral("/proc/self/status");
    try {
        ReadBetFile(proc);
        ADD_FAILURE() << "/proc/self/status was read";
    } catch (const AppError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("无法读取文件：") + proc + QStringLiteral("（文件在读取过程中被改动）"));
    }
}
