#include "bets/BetFiles.h"

#include "bets/ParallelRun.h"
#include "platform/AppError.h"
#include "platform/BackgroundJob.h"
#include "platform/FileIO.h"
#include "platform/TextFile.h"

#include <QFile>
#include <QThread>
#include <algorithm>
#include <climits>
#include <functional>
#include <memory>
#include <unordered_set>

namespace {

constexpr size_t LineBytes = 22;   // CastLine + CR LF

inline void putTwo(char* p, int v)
{
    p[0] = char('0' + (v / 10) % 10);
    p[1] = char('0' + v % 10);
}

inline void putLine(char* p, const Bet& b)
{
    for (int k = 0; k < 6; ++k) {
        putTwo(p + 3 * k, b.reds[size_t(k)]);
        p[3 * k + 2] = '-';
    }
    p[17] = '+';
    putTwo(p + 18, b.blue);
    p[20] = '\r';
    p[21] = '\n';
}

// Parses the lines of bytes [begin, end), which starts at a line start and ends at a line end or
// at the end of the data.
struct ChunkParse {
    std::vector<Bet> bets;
    size_t lines = 0;
    BetLineFault fault = BetLineFault::None;
    size_t faultLine = 0;   // 0-based within the chunk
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

void parseChunk(const char* p, const char* end, bool atDataEnd, ChunkParse& out)
{
    out.bets.reserve(size_t(end - p) / LineBytes + 1);
    while (p < end) {
        Bet fast;
        if (savedLine(p, end, fast)) {
            out.bets.push_back(fast);
            ++out.lines;
            p += LineBytes;
            continue;
        }
        int count = 0;
        int nums[7] = {};
        // one line
        while (p < end && *p != '\r' && *p != '\n') {
            const char c = *p;
            if (c >= '0' && c <= '9') {
                long long v = 0;
                while (p < end && *p >= '0' && *p <= '9') {
                    if (v <= INT_MAX)
                        v = v * 10 + (*p - '0');
                    ++p;
                }
                if (v >= 1 && v <= 33) {
                    if (count < 7)
                        nums[count] = int(v);
                    ++count;
                }
            } else {
                ++p;
            }
        }
        // its end: CR LF, LF or CR
        if (p < end) {
            if (*p == '\r' && p + 1 < end && p[1] == '\n')
                p += 2;
            else
                ++p;
        }
        if (count != 7) {
            out.fault = BetLineFault::Count;
            out.faultLine = out.lines;
            return;
        }
        if (nums[6] > 16) {
            out.fault = BetLineFault::Blue;
            out.faultLine = out.lines;
            return;
        }
        Bet b;
        for (int k = 0; k < 6; ++k)
            b.reds[size_t(k)] = uint8_t(nums[k]);
        b.blue = uint8_t(nums[6]);
        out.bets.push_back(b);
        ++out.lines;
    }
    (void)atDataEnd;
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
                putLine(p, piece.bets[k]);
            formatted[i - writer] = std::move(t);
        });
        ready.swap(formatted);
    }
}

// The save whose file is being synced and put in place on its own thread.
BackgroundJob& pendingSave()
{
    static BackgroundJob job;
    return job;
}

} // namespace

void SaveBetList(const QString& path, const CastItems& items)
{
    SaveFile file(path);
    writeList(file, items.snapshot());
    file.commit();
}

void StartBetListSave(const QString& path, const CastItems& items, std::function<void(const QString& error)> done)
{
    WaitForBetListSave();
    auto file = std::make_shared<SaveFile>(path);
    writeList(*file, items.snapshot());
    pendingSave().start(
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

void WaitForBetListSave()
{
    pendingSave().wait();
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

BetFileParse ParseBetFile(const QByteArray& bytes)
{
    return ParseBetFile(bytes.constData(), size_t(bytes.size()));
}

BetFileParse ParseBetFile(const char* data, size_t size)
{
    // Cut the data at line ends (after a LF) into pieces of about one list chunk for the workers.
    const size_t pieceBytes = CastItems::ChunkSize * LineBytes;
    std::vector<size_t> cuts{0};
    while (cuts.back() < size) {
        size_t c = cuts.back() + pieceBytes;
        if (c >= size) {
            cuts.push_back(size);
            break;
        }
        while (c < size && data[c - 1] != '\n')
            ++c;
        cuts.push_back(c);
    }
    std::vector<ChunkParse> parts(cuts.size() - 1);
    RunTasks(parts.size(), [&](size_t i) {
        parseChunk(data + cuts[i], data + cuts[i + 1], i + 2 == cuts.size(), parts[i]);
    });
    BetFileParse result;
    size_t lineBase = 0;
    for (ChunkParse& part : parts) {
        if (!part.bets.empty())
            result.pieces.push_back(std::move(part.bets));
        if (part.fault != BetLineFault::None) {
            result.fault = part.fault;
            result.faultLine = lineBase + part.faultLine + 1;
            break;
        }
        lineBase += part.lines;
    }
    return result;
}

BetFileParse ReadBetFile(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw AppError(QStringLiteral("无法读取文件：") + path);
    const qint64 size = f.size();
    if (size == 0)
        return {};
    if (uchar* map = f.map(0, size)) {
        BetFileParse p = ParseBetFile(reinterpret_cast<const char*>(map), size_t(size));
        f.unmap(map);
        return p;
    }
    const QByteArray bytes = f.readAll();
    if (f.error() != QFileDevice::NoError)
        throw AppError(QStringLiteral("无法读取文件：") + path);
    return ParseBetFile(bytes);
}

QString LoadErrorText(BetLineFault fault, size_t line)
{
    if (fault == BetLineFault::Blue)
        return QStringLiteral("第") + QString::number(line) + QStringLiteral("注的蓝球号码不在1～16间！");
    return QStringLiteral("第") + QString::number(line) + QStringLiteral("注的候选号码个数不为七个！") +
           QStringLiteral("\r\n\r\n") + QStringLiteral("可被载入的投注列表是每行七个数字。") + QStringLiteral("\r\n") +
           QStringLiteral("前六个为红球，最后一个为蓝球，且不在1～33间的数字会被忽略！");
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
                   int perLine, bool redsOnly)
{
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
