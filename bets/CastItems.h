#pragma once
// The bet list and its text form.
//
// A bet (`Bet`) is 8 bytes: the six reds in the order the producer wrote them, the blue and a
// zero pad byte. `CastItems` keeps bets in immutable shared chunks, so a snapshot (`CastSnapshot`,
// used by the undo history) costs one pointer per chunk and shares every bet with the list; a
// change copies only the chunks it touches. Order and duplicates are kept exactly as added.
//
// Text (`CastLine`) is made only for display, files and the clipboard:
//   "03-08-15-21-27-33+09"  six two-digit reds joined by "-", "+", the two-digit blue.
//
// API
//   Bet                    value type; redMask() is the set of its reds as bits 1..33.
//   CastLine(bet)          the 20-character text of a bet.
//   RedComboText(bet)      "01-05-12-20-25-33-" (the red part each followed by "-").
//   ParseCastLine(text)    exact CastLine text -> bet (nullopt when it is not one).
//   CastItems              size(), at(i), lineAt(i), append(), assign(), clear(),
//                          toVector(), copyRange(), snapshot()/restore(), texts(),
//                          DeleteFirstOccurrences(bets): removes, for every bet given, the first
//                          occurrence still in the list (one pass).
//   CastPaging             the paged view's numbers and texts: 100 bets a page, page count,
//                          the page's rows, the status text of StatusBar2.
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

struct Bet {
    std::array<uint8_t, 6> reds{};
    uint8_t blue = 0;
    uint8_t pad = 0;

    uint64_t key() const
    {
        uint64_t k;
        std::memcpy(&k, this, sizeof k);
        return k;
    }
    friend bool operator==(const Bet& a, const Bet& b) { return a.key() == b.key(); }
    friend bool operator!=(const Bet& a, const Bet& b) { return !(a == b); }
    // Bits 1..33 set for the reds of the bet.
    uint64_t redMask() const
    {
        uint64_t m = 0;
        for (uint8_t r : reds)
            m |= uint64_t(1) << (r & 63);
        return m;
    }
    static Bet make(std::initializer_list<int> sixReds, int blue);
};
static_assert(sizeof(Bet) == 8, "a bet is 8 bytes");

QString CastLine(const Bet& bet);
QString RedComboText(const Bet& bet);
std::optional<Bet> ParseCastLine(const QString& text);

// An immutable view of the list at one moment; shares its chunks with the list.
class CastSnapshot {
public:
    using Chunk = std::shared_ptr<const std::vector<Bet>>;
    size_t size() const { return total_; }
    bool empty() const { return total_ == 0; }
    const std::vector<Chunk>& chunks() const { return chunks_; }
    std::vector<Bet> toVector() const;

private:
    friend class CastItems;
    std::vector<Chunk> chunks_;
    size_t total_ = 0;
};

class CastItems {
public:
    // 8 MB chunks: few allocations, cheap enough to copy on a change.
    static constexpr size_t ChunkSize = size_t(1) << 20;
    using Chunk = CastSnapshot::Chunk;

    CastItems() = default;
    explicit CastItems(std::vector<Bet> bets) { assign(std::move(bets)); }

    size_t size() const { return total_; }
    bool empty() const { return total_ == 0; }
    Bet at(size_t i) const;
    QString lineAt(size_t i) const { return CastLine(at(i)); }

    void clear();
    void assign(std::vector<Bet> bets);
    // Takes ready chunks as they are (each non-empty); used by producers that fill chunks in parallel.
    void assignChunks(std::vector<std::vector<Bet>> chunks);
    void append(const Bet& bet);
    void append(const std::vector<Bet>& bets);

    std::vector<Bet> toVector() const;
    // Copies bets [from, to) into out (to - from entries).
    void copyRange(size_t from, size_t to, Bet* out) const;
    // CastLine texts of bets [from, to) (the whole list by default).
    QStringList texts(size_t from = 0, size_t to = SIZE_MAX) const;

    CastSnapshot snapshot() const;
    void restore(const CastSnapshot& s);

    // For every bet of `toDelete`, removes the first occurrence not yet removed. Returns how many
    // were removed (bets not in the list are ignored).
    size_t DeleteFirstOccurrences(const std::vector<Bet>& toDelete);

    const std::vector<Chunk>& chunks() const { return chunks_; }

private:
    void rebuildOffsets();
    std::vector<Chunk> chunks_;
    std::vector<size_t> starts_;   // first index of each chunk
    size_t total_ = 0;
};

// The paged view of the list: a page holds 100 bets.
struct CastPaging {
    static constexpr int PageSize = 100;
    // Number of pages P (N div 100, plus 1 when N mod 100 != 0); 1 for N <= 100 (one page "1").
    static int pageCount(size_t n);
    // Whether the paging panel PN_ListCtrl is shown (N > 100).
    static bool pagingShown(size_t n) { return n > size_t(PageSize); }
    // Rows of page p: p = 0 shows every bet; p >= 1 bets (p-1)*100 .. (p-1)*100+99, the last page to
    // the end. Returns [from, to); an out-of-range page gives an empty range.
    static std::pair<size_t, size_t> pageRange(size_t n, int page, int pageCountShown);
    // StatusBar2 first panel: "共N注" for p = 0, else "共N注，第p页/共P页".
    static QString statusText(size_t n, int page, int pageCountShown);
};
