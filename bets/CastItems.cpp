/*
 * Turns bets into fixed-width text and back, and keeps the bet list as a row of shared chunks that
 * behaves like one long array. Bulk changes build or swap chunks and then recompute the start
 * table that index lookups and range copies search. Snapshots hold the same chunk pointers as the
 * list, so a chunk that may be held elsewhere is replaced, not edited. The paging functions at the
 * end hold no state and work only from a bet count and page numbers.
 */
#include "bets/CastItems.h"

#include <algorithm>
#include <unordered_map>

namespace {

// Writes exactly two characters whatever the value: 7 gives "07", and the % 10 on the tens keeps
// 133 to "33".
inline void putTwo(QChar* p, int v)
{
    p[0] = QChar(u'0' + (v / 10) % 10);
    p[1] = QChar(u'0' + v % 10);
}

// The six reds as two digits each, every third character left as it is (the "-").
inline void putReds(QChar* p, const Bet& bet)
{
    for (int k = 0; k < 6; ++k)
        putTwo(p + 3 * k, bet.reds[size_t(k)]);
}

} // namespace

// Fewer than six reds leave the remaining slots 0, and extras are ignored. Order is kept and
// nothing is range-checked.
Bet Bet::make(std::initializer_list<int> sixReds, int blue)
{
    Bet b;
    int i = 0;
    for (int r : sixReds) {
        if (i < 6)
            b.reds[size_t(i)] = uint8_t(r);
        ++i;
    }
    b.blue = uint8_t(blue);
    return b;
}

QString CastLine(const Bet& bet)
{
    QString s(20, u'-');
    QChar* p = s.data();
    putReds(p, bet);
    // putReds leaves the filler "-" at 17, after the sixth red; here it becomes the "+".
    p[17] = u'+';
    putTwo(p + 18, bet.blue);
    return s;
}

QString RedComboText(const Bet& bet)
{
    QString s(18, u'-');
    putReds(s.data(), bet);
    return s;
}

// Checks length, digits, separators and ranges, but neither ascending order nor repeated reds.
std::optional<Bet> ParseCastLine(const QString& text)
{
    if (text.size() != 20)
        return std::nullopt;
    // isDigit() also accepts digits of other scripts, hence the extra comparison with '9'. The -1
    // for a non-digit then fails the range tests below.
    auto two = [&](int pos) -> int {
        const QChar a = text[pos], b = text[pos + 1];
        if (!a.isDigit() || !b.isDigit() || a.unicode() > '9' || b.unicode() > '9')
            return -1;
        return (a.unicode() - '0') * 10 + (b.unicode() - '0');
    };
    Bet bet;
    for (int k = 0; k < 6; ++k) {
        const int v = two(3 * k);
        if (v < 1 || v > 33)
            return std::nullopt;
        if (k < 5 && text[3 * k + 2] != u'-')
            return std::nullopt;
        bet.reds[size_t(k)] = uint8_t(v);
    }
    if (text[17] != u'+')
        return std::nullopt;
    const int blue = two(18);
    if (blue < 1 || blue > 16)
        return std::nullopt;
    bet.blue = uint8_t(blue);
    return bet;
}

std::vector<Bet> CastSnapshot::toVector() const
{
    std::vector<Bet> out;
    out.reserve(total_);
    for (const auto& c : chunks_)
        out.insert(out.end(), c->begin(), c->end());
    return out;
}

// Chunks of 3, 5 and 2 bets give starts 0, 3, 8 and total 10.
void CastItems::rebuildOffsets()
{
    starts_.resize(chunks_.size());
    size_t t = 0;
    for (size_t i = 0; i < chunks_.size(); ++i) {
        starts_[i] = t;
        t += chunks_[i]->size();
    }
    total_ = t;
}

// Needs i < size(). With starts 0, 3, 8, index 4 finds the entry 8, steps back to chunk 1 and
// reads its offset 1.
Bet CastItems::at(size_t i) const
{
    // The chunk holding i: the last chunk whose start is <= i.
    auto it = std::upper_bound(starts_.begin(), starts_.end(), i);
    const size_t c = size_t(it - starts_.begin()) - 1;
    return (*chunks_[c])[i - starts_[c]];
}

void CastItems::clear()
{
    chunks_.clear();
    starts_.clear();
    total_ = 0;
}

void CastItems::assign(std::vector<Bet> bets)
{
    clear();
    if (bets.empty())
        return;
    // A list that fits one chunk is moved in without copying its bets.
    if (bets.size() <= ChunkSize) {
        chunks_.push_back(std::make_shared<std::vector<Bet>>(std::move(bets)));
    } else {
        for (size_t from = 0; from < bets.size(); from += ChunkSize) {
            const size_t to = std::min(bets.size(), from + ChunkSize);
            chunks_.push_back(std::make_shared<std::vector<Bet>>(bets.begin() + long(from), bets.begin() + long(to)));
        }
    }
    rebuildOffsets();
}

// Chunk sizes are taken as given, so positions must be found through starts_, not by dividing by
// ChunkSize.
void CastItems::assignChunks(std::vector<std::vector<Bet>> chunks)
{
    std::vector<Chunk> made;
    made.reserve(chunks.size());
    for (auto& c : chunks)
        if (!c.empty())
            made.push_back(std::make_shared<std::vector<Bet>>(std::move(c)));
    chunks_ = std::move(made);
    rebuildOffsets();
}

void CastItems::append(const Bet& bet)
{
    // The last chunk is extended in place only when nobody else holds it (chunks are created as
    // non-const vectors, so this is a plain write to an unshared object).
    if (!chunks_.empty() && chunks_.back().use_count() == 1 && chunks_.back()->size() < ChunkSize) {
        auto& v = const_cast<std::vector<Bet>&>(*chunks_.back());
        v.push_back(bet);
    } else {
        auto v = std::make_shared<std::vector<Bet>>();
        v->reserve(64);
        v->push_back(bet);
        chunks_.push_back(std::move(v));
        // The new chunk begins at the old total, so this must precede the increment. Extending the
        // last chunk moves no start, so neither path needs a full rebuild.
        starts_.push_back(total_);
    }
    ++total_;
}

// Starts new chunks even when the last one has room, so short chunks can stand mid-list.
void CastItems::append(const std::vector<Bet>& bets)
{
    for (size_t from = 0; from < bets.size(); from += ChunkSize) {
        const size_t to = std::min(bets.size(), from + ChunkSize);
        chunks_.push_back(std::make_shared<std::vector<Bet>>(bets.begin() + long(from), bets.begin() + long(to)));
    }
    rebuildOffsets();
}

std::vector<Bet> CastItems::toVector() const
{
    std::vector<Bet> out;
    out.reserve(total_);
    for (const auto& c : chunks_)
        out.insert(out.end(), c->begin(), c->end());
    return out;
}

void CastItems::copyRange(size_t from, size_t to, Bet* out) const
{
    to = std::min(to, total_);
    // Also catches the empty list, where stepping back from the search result would underflow.
    if (from >= to)
        return;
    auto it = std::upper_bound(starts_.begin(), starts_.end(), from);
    size_t c = size_t(it - starts_.begin()) - 1;
    size_t i = from;
    // With starts 0, 3, 8 and total 10, the range 2 to 9 copies 1, 5 and 1 bets from three chunks.
    while (i < to) {
        const auto& v = *chunks_[c];
        const size_t off = i - starts_[c];
        const size_t n = std::min(v.size() - off, to - i);
        std::copy_n(v.begin() + long(off), n, out);
        out += n;
        i += n;
        ++c;
    }
}

QStringList CastItems::texts(size_t from, size_t to) const
{
    // Must come before the buffer is sized, since the default end is SIZE_MAX.
    to = std::min(to, total_);
    QStringList out;
    if (from >= to)
        return out;
    std::vector<Bet> part(to - from);
    copyRange(from, to, part.data());
    out.reserve(qsizetype(part.size()));
    for (const Bet& b : part)
        out.append(CastLine(b));
    return out;
}

// Copying the pointers raises each chunk's use count, which makes a later append() open a new
// chunk.
CastSnapshot CastItems::snapshot() const
{
    CastSnapshot s;
    s.chunks_ = chunks_;
    s.total_ = total_;
    return s;
}

void CastItems::restore(const CastSnapshot& s)
{
    chunks_ = s.chunks_;
    rebuildOffsets();
}

// Counts how often each bet is to go, then scans from the front. Deleting {A, A} from A B A A
// leaves B A. Bets match by key(), so the same reds in another order are a different bet.
size_t CastItems::DeleteFirstOccurrences(const std::vector<Bet>& toDelete)
{
    if (toDelete.empty() || total_ == 0)
        return 0;
    std::unordered_map<uint64_t, size_t> pending;
    // A bit per hash bucket lets the scan skip almost every bet with one test.
    constexpr uint64_t FilterBits = uint64_t(1) << 16;
    std::vector<uint64_t> filter(FilterBits / 64, 0);
    // The shift by 48 leaves 16 bits, 0 to 65535, matching FilterBits; change both together. h >>
    // 6 picks the word and h & 63 the bit.
    auto bucket = [](uint64_t k) { return (k * 0x9E3779B97F4A7C15ull) >> 48; };
    for (const Bet& b : toDelete) {
        ++pending[b.key()];
        const uint64_t h = bucket(b.key());
        filter[h >> 6] |= uint64_t(1) << (h & 63);
    }
    size_t left = toDelete.size();
    size_t removed = 0;
    for (size_t c = 0; c < chunks_.size() && left > 0; ++c) {
        const auto& v = *chunks_[c];
        std::vector<size_t> hits;
        for (size_t i = 0; i < v.size() && left > 0; ++i) {
            const uint64_t k = v[i].key();
            const uint64_t h = bucket(k);
            // A clear bit proves the bet is not wanted; a set bit may come from another bet, so
            // the map decides.
            if (!((filter[h >> 6] >> (h & 63)) & 1))
                continue;
            auto it = pending.find(k);
            if (it != pending.end() && it->second > 0) {
                --it->second;
                --left;
                hits.push_back(i);
            }
        }
        // An untouched chunk stays shared with the snapshots.
        if (hits.empty())
            continue;
        auto nv = std::make_shared<std::vector<Bet>>();
        nv->reserve(v.size() - hits.size());
        size_t h = 0;
        // hits is ascending, so one cursor is enough.
        for (size_t i = 0; i < v.size(); ++i) {
            if (h < hits.size() && hits[h] == i) {
                ++h;
                continue;
            }
            nv->push_back(v[i]);
        }
        removed += hits.size();
        // May free the vector v refers to, so v must not be used after this.
        chunks_[c] = std::move(nv);
    }
    // Drop emptied chunks.
    chunks_.erase(std::remove_if(chunks_.begin(), chunks_.end(), [](const Chunk& c) { return c->empty(); }), chunks_.end());
    // Until here starts_ and total_ still describe the list before the deletion.
    rebuildOffsets();
    return removed;
}

// 0 and 100 give 1, 101 gives 2, 250 gives 3.
int CastPaging::pageCount(size_t n)
{
    if (n <= size_t(PageSize))
        return 1;
    return int(n / PageSize + (n % PageSize != 0 ? 1 : 0));
}

std::pair<size_t, size_t> CastPaging::pageRange(size_t n, int page, int pageCountShown)
{
    if (page == 0)
        return {0, n};
    if (page < 0 || page > pageCountShown)
        return {0, 0};
    const size_t from = size_t(page - 1) * PageSize;
    if (from >= n)
        return {n, n};
    // For 250 bets on 3 pages, page 2 is 100 to 200 and page 3 is 200 to 250. The last shown page
    // runs to n even when that exceeds 100 bets.
    const size_t to = page == pageCountShown ? n : std::min(n, from + PageSize);
    return {from, to};
}

QString CastPaging::statusText(size_t n, int page, int pageCountShown)
{
    if (page == 0)
        return QStringLiteral("共%1注").arg(qulonglong(n));
    return QStringLiteral("共%1注，第%2页/共%3页").arg(qulonglong(n)).arg(page).arg(pageCountShown);
}
