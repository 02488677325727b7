#include "bets/BetFiles.h"

#include "platform/AppError.h"
#include "platform/BackgroundJob.h"
#include "platform/FileIO.h"
#include "platform/ReadAtFile.h"
#include "platform/TextFile.h"
#include "platform/WorkerPool.h"

#include <QThread>
#include <algorithm>
#include <array>
#include <atomic>
#include <climits>
#include <cstring>
#include <functional>
#include <memory>
#include <unordered_set>

namespace {

constexpr size_t LineBytes = BetLineBytes;

inline void putTwo(char* p, int v)
{
    p[0] = char('0' + (v / 10) % 10);
    p[1] = char('0' + v % 10);
}

} // namespace

void PutBetLine(char* p, const Bet& b)
{
    for (int k = 0; k < 6; ++k) {
        putTwo(p + 3 * k, b.reds[size_t(k)]);
        p[3 * k + 2] = k < 5 ? '-' : '+';
    }
    putTwo(p + 18, b.blue);
    p[20] = '\r';
    p[21] = '\n';
}

namespace {

// What one piece of the text gave: the bets of its lines (or, counting reds, their counts), and
// the first bad line.
struct PieceParse {
    std::vector<Bet> bets;
    std::array<long long, 34> reds{};
    size_t lines = 0;
    BetLineFault fault = BetLineFault::None;
    size_t faultLine = 0;   // 0-based within the piece
    QByteArray faultNumber;
};

// A line exactly as 保存 writes it ("01-02-03-04-05-06+07" CR LF) whose numbers all count (reds
// 1..33, blue 1..16): read at once. Any other line goes the general way, which gives the same
// bet for such a line.
inline bool savedLine(const char* p, const char* end, Bet& bet)
{
    if (end - p < qsizetype(LineBytes) || p[2] != '-' || p[5] != '-' || p[8] != '-' || p[11] != '-' || p[14] != '-' ||
        p[17] != '+' || p[20] != '\r' || p[21] != '\n')
        return false;
    unsigned v[7];
    for (int k = 0; k < 7; ++k) {
        const unsigned hi = unsigned(p[3 * k]) - '0', lo = unsigned(p[3 * k + 1]) - '0';
        v[k] = hi * 10 + lo;
        if (hi > 9 || lo > 9 || v[k] - 1 > 32)
            return false;
    }
    if (v[6] > 16)
        return false;
    for (int k = 0; k < 6; ++k)
        bet.reds[size_t(k)] = uint8_t(v[k]);
    bet.blue = uint8_t(v[6]);
    bet.pad = 0;
    return true;
}

// The digits of a number too large for a 32-bit integer that a message shows; a longer run is
// shown by these and "…".
constexpr int ShownDigits = 20;

// The numbers of one line as far as it has been read: every run of digits is a number, only
// numbers 1..33 count, and a run too large for a 32-bit integer makes the line unreadable (as
// the number-list parser's conversion fails on it). A run may go on in the next bytes given.
struct LineNumbers {
    int count = 0;          // numbers 1..33 so far
    int nums[7] = {};       // the first seven of them
    long long run = -1;     // the value of the run of digits the bytes end in; -1: they end in none
    bool tooLarge = false;  // a run too large for a 32-bit integer: its digits stay in `digits`
    int runDigits = 0;      // digits of the run so far (counted up to ShownDigits + 1)
    char digits[ShownDigits] = {};

    // Takes bytes up to the line's end (a CR or LF, not taken) or to `end`; returns where it stopped.
    const char* scan(const char* p, const char* end)
    {
        for (; p < end && *p != '\r' && *p != '\n'; ++p) {
            const char c = *p;
            if (c >= '0' && c <= '9') {
                if (run < 0) {
                    run = 0;
                    runDigits = 0;
                }
                if (!tooLarge && runDigits < ShownDigits)
                    digits[runDigits] = c;
                if (runDigits <= ShownDigits)
                    ++runDigits;
                if (run <= INT_MAX)
                    run = run * 10 + (c - '0');
            } else if (run >= 0) {
                endRun();
            }
        }
        return p;
    }
    void endRun()
    {
        if (run > INT_MAX && !tooLarge) {
            tooLarge = true;
            shownDigits = runDigits;
        } else if (run >= 1 && run <= 33) {
            if (count < 7)
                nums[count] = int(run);
            ++count;
        }
        run = -1;
    }
    // The too-large number as a message shows it.
    QByteArray number() const
    {
        QByteArray n(digits, std::min(shownDigits, ShownDigits));
        if (shownDigits > ShownDigits)
            n += "…";
        return n;
    }
    int shownDigits = 0;
};

// The bytes [from, to) of the text: a window of it, read whole (a positional read that may run
// on several threads at once, and gives fewer bytes only at the text's end). One window per
// thread is alive at a time: each reuses the thread's buffer.
class TextWindow {
public:
    TextWindow(const BetTextReader& read, uint64_t from, uint64_t to) : from_(from)
    {
        thread_local std::unique_ptr<char[]> buffer;
        thread_local size_t capacity = 0;
        const size_t n = size_t(to - from);
        if (capacity < n) {
            buffer.reset();
            buffer.reset(new char[n]);   // no need to clear what the read fills
            capacity = n;
        }
        data_ = buffer.get();
        size_t got = 0;
        while (got < n) {
            const size_t r = read(data_ + got, n - got, from + got);
            if (r == 0)
                break;
            got += r;
        }
        to_ = from + got;
    }
    uint64_t from() const { return from_; }
    uint64_t to() const { return to_; }
    const char* at(uint64_t pos) const { return data_ + (pos - from_); }
    uint64_t pos(const char* p) const { return from_ + uint64_t(p - data_); }

private:
    uint64_t from_, to_;
    char* data_ = nullptr;
};

// Bytes read past a piece's end so that its last line is usually in its last window.
constexpr uint64_t WindowSlack = 256;

// The first line start at or after `begin` (0 < begin), before `end`; `end` when there is none.
uint64_t firstLineStart(const BetTextReader& read, uint64_t size, uint64_t begin, uint64_t end, uint64_t windowBytes)
{
    uint64_t at = begin;
    while (at < end && at < size) {
        const TextWindow w(read, at - 1, std::min(size, at - 1 + windowBytes + 1));
        if (w.to() <= at)
            break;
        for (; at < end && at < w.to(); ++at) {
            const char before = *w.at(at - 1);
            if (before == '\n' || (before == '\r' && *w.at(at) != '\n'))
                return at;
        }
    }
    return end;
}

// The lines that start in [begin, end) of a text of `size` bytes, read a window at a time (a
// window small enough to stay in the processor's cache while it is parsed). A line longer than
// a window is read on in blocks.
void parsePiece(const BetTextReader& read, uint64_t size, uint64_t begin, uint64_t end, uint64_t windowBytes,
                BetLineRule rule, PieceParse& out)
{
    const bool counting = rule == BetLineRule::RedCount;
    uint64_t at = begin > 0 ? firstLineStart(read, size, begin, end, windowBytes) : 0;
    end = std::min(end, size);
    if (at >= end)
        return;
    if (!counting)
        out.bets.reserve(size_t((end - at) / LineBytes + 1));
    size_t lines = 0;
    auto fail = [&](BetLineFault fault) {
        out.fault = fault;
        out.faultLine = lines;
        out.lines = lines;
    };
    auto take = [&](const Bet& bet) {
        if (counting) {
            for (uint8_t r : bet.reds)
                ++out.reds[r];
        } else {
            out.bets.push_back(bet);
        }
        ++lines;
    };
    while (at < end) {   // `at` is a line start
        const uint64_t limit = std::min({size, end + WindowSlack, at + windowBytes});
        const TextWindow w(read, at, limit);
        if (w.to() <= at)
            break;   // the text ended early (it shrank while read)
        const char* const first = w.at(at);
        const char* const owned = w.at(std::min(end, w.to()));   // a line starting before this is ours
        const char* const windowEnd = w.at(w.to());
        const char* p = first;
        uint64_t jumpTo = 0;   // a line start past the window, where the next window begins
        bool jump = false;
        while (p < owned) {
            Bet bet;
            if (savedLine(p, windowEnd, bet)) {
                take(bet);
                p += LineBytes;
                continue;
            }
            LineNumbers line;
            const char* stop = line.scan(p, windowEnd);
            if (stop == windowEnd && w.to() < size) {
                if (p != first && limit == at + windowBytes) {
                    jumpTo = w.pos(p);   // the line is read whole by the next window
                    jump = true;
                    break;
                }
                // A line longer than a window, or going on past the piece's last window: read on.
                char block[1 << 16];
                uint64_t on = w.to();
                jumpTo = size;
                jump = true;
                while (on < size) {
                    const size_t n = read(block, size_t(std::min<uint64_t>(sizeof block, size - on)), on);
                    if (n == 0)
                        break;
                    const char* e = line.scan(block, block + n);
                    if (e < block + n) {
                        char after = 0;
                        if (*e == '\r' && e + 1 < block + n)
                            after = e[1];
                        else if (*e == '\r' && on + uint64_t(n) < size)
                            read(&after, 1, on + uint64_t(n));
                        jumpTo = on + uint64_t(e - block) + (after == '\n' ? 2 : 1);
                        break;
                    }
                    on += n;
                }
                p = windowEnd;
            } else if (stop < windowEnd) {
                // its end: CR LF, LF or CR (a CR at the window's end is looked past)
                char after = 0;
                if (*stop == '\r' && stop + 1 < windowEnd)
                    after = stop[1];
                else if (*stop == '\r' && w.to() < size)
                    read(&after, 1, w.to());
                const uint64_t lineEnd = w.pos(stop) + (after == '\n' ? 2 : 1);
                if (lineEnd >= w.to()) {
                    jumpTo = lineEnd;
                    jump = true;
                    p = windowEnd;
                } else {
                    p = w.at(lineEnd);
                }
            } else {
                p = windowEnd;   // the text's last line, without a line end
            }
            line.endRun();
            if (line.tooLarge) {
                out.faultNumber = line.number();
                return fail(BetLineFault::TooLarge);
            }
            if (counting) {
                // 红球统计: a line of six or seven numbers counts its first six; others are skipped.
                if (line.count != 6 && line.count != 7) {
                    ++lines;
                    continue;
                }
            } else if (line.count != 7) {
                return fail(BetLineFault::Count);
            } else if (line.nums[6] > 16) {
                return fail(BetLineFault::Blue);
            }
            for (int k = 0; k < 6; ++k)
                bet.reds[size_t(k)] = uint8_t(line.nums[k]);
            bet.blue = uint8_t(line.nums[6]);
            bet.pad = 0;
            take(bet);
        }
        at = jump ? jumpTo : w.pos(p);
    }
    out.lines = lines;
}

} // namespace

namespace {

// Formats the list into the file: pieces of about 1.4 MB are formatted in parallel, a round at a
// time, while the round before is written (one task writes, in order, as the others format).
void writeList(SaveFile& file, const CastSnapshot& list)
{
    constexpr size_t PieceBets = size_t(1) << 16;
    struct Piece {
        const Bet* bets;
        size_t count;
    };
    std::vector<Piece> pieces;
    for (const CastSnapshot::Chunk& c : list.chunks())
        for (size_t at = 0; at < c->size(); at += PieceBets)
            pieces.push_back({c->data() + at, std::min(PieceBets, c->size() - at)});
    const size_t round = 2 * size_t(std::max(1, QThread::idealThreadCount()));
    std::vector<QByteArray> formatted, ready;
    for (size_t first = 0; first < pieces.size() || !ready.empty(); first += round) {
        const size_t n = first < pieces.size() ? std::min(round, pieces.size() - first) : 0;
        const size_t writer = ready.empty() ? 0 : 1;   // task 0 writes when a round is ready
        formatted.assign(n, QByteArray());
        RunTasks(n + writer, [&](size_t i) {
            if (i < writer) {
                for (const QByteArray& t : ready)
                    file.write(t);
                return;
            }
            const Piece& piece = pieces[first + i - writer];
            QByteArray t(qsizetype(piece.count * LineBytes), Qt::Uninitialized);
            char* p = t.data();
            for (size_t k = 0; k < piece.count; ++k, p += LineBytes)
                PutBetLine(p, piece.bets[k]);
            formatted[i - writer] = std::move(t);
        });
        ready.swap(formatted);
    }
}

} // namespace

void SaveBetList(const QString& path, const CastItems& items)
{
    SaveFile file(path);
    writeList(file, items.snapshot());
    file.commit();
}

void StartBetListSave(BackgroundJob& job, const QString& path, const CastItems& items,
                      std::function<void(const QString& error)> done)
{
    job.wait();
    auto file = std::make_shared<SaveFile>(path);
    writeList(*file, items.snapshot());
    job.start(
        [file = std::move(file)]() mutable {
            QString error;
            try {
                file->commit();
            } catch (const AppError& e) {
                error = e.message();
            } catch (...) {
                error = QStringLiteral("无法写入文件：") + file->path();
            }
            file.reset();
            return error;
        },
        std::move(done));
}

size_t BetFileParse::count() const
{
    size_t n = 0;
    for (const auto& p : pieces)
        n += p.size();
    return n;
}

std::vector<Bet> BetFileParse::bets() const
{
    std::vector<Bet> all;
    all.reserve(count());
    for (const auto& p : pieces)
        all.insert(all.end(), p.begin(), p.end());
    return all;
}

void BetFileParse::moveInto(CastItems& items)
{
    items.assignChunks(std::move(pieces));
    pieces.clear();
}

BetFileParse ParseBetFile(const QByteArray& bytes, const BetReadBlocks& blocks, BetLineRule rule)
{
    return ParseBetFile(bytes.constData(), size_t(bytes.size()), blocks, rule);
}

BetFileParse ParseBetFile(const char* data, size_t size, const BetReadBlocks& blocks, BetLineRule rule)
{
    return ParseBetText(
        size,
        [data, size](char* to, size_t max, uint64_t at) {
            const size_t n = at < size ? std::min(max, size_t(size - at)) : 0;
            if (n > 0)
                std::memcpy(to, data + at, n);
            return n;
        },
        blocks, rule);
}

// The text is cut into pieces of pieceBytes; each piece's task reads its own part of the text, a
// window at a time, and parses the lines that start in it, so only one window per core is in
// memory, never the whole text. Pieces after a bad line are not parsed.
BetFileParse ParseBetText(uint64_t size, const BetTextReader& read, const BetReadBlocks& blocks, BetLineRule rule)
{
    const uint64_t pieceBytes = std::max<uint64_t>(blocks.pieceBytes, 1);
    const uint64_t windowBytes = std::max<uint64_t>(blocks.windowBytes, 1);
    const size_t count = size_t((size + pieceBytes - 1) / pieceBytes);
    std::vector<PieceParse> parts(count);
    std::atomic<size_t> firstBad{SIZE_MAX};
    RunTasks(count, [&](size_t i) {
        if (i > firstBad.load())
            return;
        parsePiece(read, size, i * pieceBytes, std::min(size, (i + 1) * pieceBytes), windowBytes, rule, parts[i]);
        if (parts[i].fault != BetLineFault::None) {
            size_t seen = firstBad.load();
            while (i < seen && !firstBad.compare_exchange_weak(seen, i)) {
            }
        }
    });
    BetFileParse result;
    size_t lineBase = 0;
    for (PieceParse& part : parts) {
        if (!part.bets.empty())
            result.pieces.push_back(std::move(part.bets));
        for (size_t r = 1; r <= 33; ++r)
            result.reds[r] += part.reds[r];
        if (part.fault != BetLineFault::None) {
            result.fault = part.fault;
            result.faultLine = lineBase + part.faultLine + 1;
            result.faultNumber = QString::fromUtf8(part.faultNumber);
            break;
        }
        lineBase += part.lines;
    }
    return result;
}

BetFileParse ReadBetFile(const QString& path, const BetReadOptions& options)
{
    const ReadAtFile file(path);
    return ReadBetFile(file, options);
}

BetFileParse ReadBetFile(const ReadAtFile& file, const BetReadOptions& options)
{
    BetFileParse parse = ParseBetText(
        file.size(),
        [&file, &options](char* to, size_t max, uint64_t at) {
            if (options.beforeRead)
                options.beforeRead(at);
            return file.readAt(to, max, at);
        },
        options.blocks, options.rule);
    // What was read is the file as it was opened, or the read says it changed (a bad line found
    // in a file being rewritten may be no line of either version).
    file.checkUnchanged();
    // A number no integer holds ends the reading, as the number-list parser's conversion does.
    if (parse.fault == BetLineFault::TooLarge)
        throw AppError(LoadErrorText(parse));
    return parse;
}

QString LoadErrorText(BetLineFault fault, size_t line, const QString& number)
{
    if (fault == BetLineFault::TooLarge)
        return QStringLiteral("第") + QString::number(line) + QStringLiteral("注中的“") + number +
               QStringLiteral("”不是有效的整数！");
    if (fault == BetLineFault::Blue)
        return QStringLiteral("第") + QString::number(line) + QStringLiteral("注的蓝球号码不在1～16间！");
    return QStringLiteral("第") + QString::number(line) + QStringLiteral("注的候选号码个数不为七个！") +
           QStringLiteral("\r\n\r\n") + QStringLiteral("可被载入的投注列表是每行七个数字。") + QStringLiteral("\r\n") +
           QStringLiteral("前六个为红球，最后一个为蓝球，且不在1～33间的数字会被忽略！");
}

QString LoadErrorText(const BetFileParse& parse)
{
    return LoadErrorText(parse.fault, parse.faultLine, parse.faultNumber);
}

MergeOutcome MergeBets(CastItems& items, const std::vector<Bet>& bets, bool removeDuplicates)
{
    MergeOutcome out;
    if (!removeDuplicates) {
        items.append(bets);
        out.added = bets.size();
        return out;
    }
    std::unordered_set<uint64_t> seen;
    seen.reserve(items.size() + bets.size());
    for (const CastSnapshot::Chunk& c : items.chunks())
        for (const Bet& b : *c)
            seen.insert(b.key());
    std::vector<Bet> fresh;
    fresh.reserve(bets.size());
    for (const Bet& b : bets) {
        if (seen.insert(b.key()).second)
            fresh.push_back(b);
        else
            out.duplicates.push_back(b);
    }
    items.append(fresh);
    out.added = fresh.size();
    return out;
}

QString ExportSeparator(const QString& comboText)
{
    const QString t = comboText.trimmed();
    if (t.isEmpty() || comboText == QStringLiteral("空格"))
        return QStringLiteral(" ");
    if (comboText.size() >= 2 && comboText[0].isHighSurrogate() && comboText[1].isLowSurrogate())
        return comboText.left(2);
    return comboText.left(1);
}

QByteArray ExportBytes(const CastItems& items, const QString& redSep, const QString& blueSep, int perLine,
                       bool redsOnly)
{
    const QByteArray rs = toGbk(redSep), bs = toGbk(blueSep);
    const int k = std::clamp(perLine, 1, 10);
    const size_t n = items.size();
    const size_t betBytes = 12 + 5 * size_t(rs.size()) + (redsOnly ? 0 : size_t(bs.size()) + 2) + 3;
    QByteArray out;
    out.reserve(qsizetype(n * betBytes + 2));
    char two[2];
    for (size_t i = 0; i < n; ++i) {
        const Bet b = items.at(i);
        for (int r = 0; r < 6; ++r) {
            if (r > 0)
                out.append(rs);
            putTwo(two, b.reds[size_t(r)]);
            out.append(two, 2);
        }
        if (!redsOnly) {
            out.append(bs);
            putTwo(two, b.blue);
            out.append(two, 2);
        }
        if (k > 1)
            out.append('\t');
        if (k == 1 || (i + 1) % size_t(k) == 0 || i + 1 == n)
            out.append("\r\n", 2);
    }
    return out;
}

void ExportBetList(const QString& path, const CastItems& items, const QString& redSep, const QString& blueSep,
                   int perLine, bool redsOnly, const std::function<void(const QString&)>& status)
{
    if (status) {
        if (redsOnly)
            status(QStringLiteral("正在截取红球..."));
        if (redSep != QLatin1String("-"))
            status(QStringLiteral("正在替换红球间隔符..."));
        if (blueSep != QLatin1String("+") && !redsOnly)
            status(QStringLiteral("正在替换红蓝球间隔符..."));
    }
    const QByteArray bytes = ExportBytes(items, redSep, blueSep, perLine, redsOnly);
    writeFileBytes(path, bytes);
}

QString CopySpaceText(const std::vector<Bet>& bets)
{
    QStringList rows;
    rows.reserve(qsizetype(bets.size()));
    for (const Bet& b : bets) {
        QString s = CastLine(b);
        s.replace(u'-', u' ');
        s.replace(u'+', u' ');
        rows << s;
    }
    return rows.join(QStringLiteral("\r\n"));
}

QString WithTxtExtension(const QString& name)
{
    if (name.right(4).toUpper() == QStringLiteral(".TXT"))
        return name;
    return name + QStringLiteral(".txt");
}
