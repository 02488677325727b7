// The bet list: text form, paging, deletion, snapshots and the undo history.
#include "bets/CastHistory.h"
#include "bets/CastItems.h"

#include <gtest/gtest.h>

namespace {

Bet bet(std::initializer_list<int> reds, int blue) { return Bet::make(reds, blue); }

// The sixth red takes 28 values and the blue moves on after each round of them, so the sequence
// starts over after 28 * 16 = 448 bets: v[448] equals v[0]. A test that needs a bet occurring once
// must add its own.
std::vector<Bet> numbered(size_t n)
{
    // Distinct bets in a known order: reds 1..5 plus a varying sixth and blue.
    std::vector<Bet> v;
    for (size_t i = 0; i < n; ++i)
        v.push_back(bet({1, 2, 3, 4, 5, int(6 + i % 28)}, int(1 + (i / 28) % 16)));
    return v;
}

} // namespace

TEST(CastLineText, FormatAndParse)
{
    const Bet b = bet({3, 8, 15, 21, 27, 33}, 9);
    EXPECT_EQ(CastLine(b), QStringLiteral("03-08-15-21-27-33+09"));
    // The reds-only text ends with a dash and has no blue.
    EXPECT_EQ(RedComboText(b), QStringLiteral("03-08-15-21-27-33-"));
    ASSERT_TRUE(ParseCastLine(QStringLiteral("03-08-15-21-27-33+09")).has_value());
    EXPECT_EQ(*ParseCastLine(QStringLiteral("03-08-15-21-27-33+09")), b);
    // Stored order is kept, not sorted.
    EXPECT_EQ(CastLine(bet({33, 1, 5, 2, 9, 10}, 16)), QStringLiteral("33-01-05-02-09-10+16"));
    // In turn: a blue above 16, a red above 33, a dash where the plus belongs, numbers without
    // their leading zero, and empty text.
    for (const char* bad : {"03-08-15-21-27-33+17", "03-08-15-21-27-34+09", "03-08-15-21-27-33-09", "3-8-15-21-27-33+09", ""})
        EXPECT_FALSE(ParseCastLine(QString::fromUtf8(bad)).has_value()) << bad;
}

TEST(CastPagingTest, PagesAndStatusTexts)
{
    struct Case {
        size_t n;
        int pages;
        bool shown;
        int page;
        size_t from, to;
        const char* status;
    };
    // A page holds 100 bets, and paging appears only from 101. Pages count from 1, with 0 used
    // while paging is hidden. The range is half-open and cut at the end of the list: page 3 of 250
    // gives 200 to 250.
    const Case cases[] = {
        {0, 1, false, 0, 0, 0, "共0注"},
        {100, 1, false, 0, 0, 100, "共100注"},
        {101, 2, true, 2, 100, 101, "共101注，第2页/共2页"},
        {101, 2, true, 1, 0, 100, "共101注，第1页/共2页"},
        {200, 2, true, 2, 100, 200, "共200注，第2页/共2页"},
        {250, 3, true, 3, 200, 250, "共250注，第3页/共3页"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CastPaging::pageCount(c.n), c.pages) << c.n;
        EXPECT_EQ(CastPaging::pagingShown(c.n), c.shown) << c.n;
        const auto r = CastPaging::pageRange(c.n, c.page, c.pages);
        EXPECT_EQ(r.first, c.from) << c.n;
        EXPECT_EQ(r.second, c.to) << c.n;
        EXPECT_EQ(CastPaging::statusText(c.n, c.page, c.pages), QString::fromUtf8(c.status));
    }
    // A page outside the list shows nothing.
    EXPECT_EQ(CastPaging::pageRange(101, 3, 2), (std::pair<size_t, size_t>(0, 0)));
}

TEST(CastItemsTest, IndexAndRangesAcrossChunks)
{
    // Two full chunks and a third with 17 bets, so the tests cross chunk borders whatever
    // ChunkSize is.
    const size_t n = CastItems::ChunkSize * 2 + 17;
    const std::vector<Bet> v = numbered(n);
    CastItems items(v);
    ASSERT_EQ(items.size(), n);
    EXPECT_EQ(items.chunks().size(), 3u);
    // The first and last bets and the two on either side of the first border, where a wrong split
    // of the index into chunk and offset would show.
    for (size_t i : {size_t(0), CastItems::ChunkSize - 1, CastItems::ChunkSize, n - 1})
        EXPECT_EQ(items.at(i), v[i]) << i;
    // Takes 50 bets from the end of the first chunk and 50 from the start of the second.
    const size_t from = CastItems::ChunkSize - 50;
    const QStringList page = items.texts(from, from + 100);
    ASSERT_EQ(page.size(), 100);
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(page[i], CastLine(v[from + size_t(i)]));
    EXPECT_EQ(items.toVector(), v);
}

TEST(CastItemsTest, DeleteRemovesFirstOccurrences)
{
    const Bet a = bet({1, 2, 3, 4, 5, 6}, 1), b = bet({1, 2, 3, 4, 5, 7}, 1), c = bet({1, 2, 3, 4, 5, 8}, 2);
    struct Case {
        std::vector<Bet> list, del, expected;
    };
    // Each entry of del removes at most one bet, so a must be listed twice to remove both of its
    // rows. The order of del does not matter, and the bets that stay keep their order.
    const Case cases[] = {
        {{a, b, a, c}, {a}, {b, a, c}},            // a row whose bet occurs twice: the first goes
        {{a, b, a, c}, {a, a}, {b, c}},            // the same text selected twice
        {{a, b, a, c}, {c, b}, {a, a}},
        {{a, b}, {c}, {a, b}},                     // not in the list: nothing
        {{a, b}, {a, b}, {}},
    };
    for (const Case& t : cases) {
        CastItems items(t.list);
        items.DeleteFirstOccurrences(t.del);
        EXPECT_EQ(items.toVector(), t.expected);
    }
}

TEST(CastItemsTest, SnapshotsShareAndStayUnchanged)
{
    std::vector<Bet> v = numbered(CastItems::ChunkSize + 10);
    // It has to be in the last chunk alone: deleting a bet that also occurred in the first chunk
    // would change that chunk and end the sharing checked below.
    v.back() = bet({20, 21, 22, 23, 24, 25}, 5);   // occurs once, in the last chunk
    CastItems items(v);
    const CastSnapshot snap = items.snapshot();
    // Compares the chunk addresses, since equal contents would not prove sharing.
    EXPECT_EQ(snap.chunks()[0].get(), items.chunks()[0].get());   // shared, not copied
    items.DeleteFirstOccurrences({v.back()});
    items.append(bet({9, 10, 11, 12, 13, 14}, 3));
    EXPECT_EQ(snap.size(), v.size());
    // The delete and the append both touch the last chunk, which the snapshot also holds, so the
    // list has to change a copy of it.
    EXPECT_EQ(snap.toVector(), v);
    EXPECT_EQ(snap.chunks()[0].get(), items.chunks()[0].get());   // the untouched chunk is still shared
    items.restore(snap);
    EXPECT_EQ(items.toVector(), v);
}

TEST(CastHistoryTest, StartPushAndClearKeepStages)
{
    CastHistories h;
    CastItems items(numbered(300));
    // The second argument is a function that supplies the condition text kept with the stage, so
    // the two histories grow together.
    h.StartCastHistory(items, [] { return QStringLiteral("[允许错误]\r\n启用=No"); });
    EXPECT_EQ(h.stageCount(), 1u);
    EXPECT_EQ(h.ConditionHistory.size(), 1u);
    EXPECT_FALSE(h.UndoEnabled);

    // Two shortening steps, then a clear of the list: three stages remain, undo stays enabled.
    items.assign(numbered(200));
    // With {} in place of the function the stage still gets a condition entry, an empty one, which
    // keeps both histories the same length.
    h.PushCastStage(items, {});
    items.assign(numbered(100));
    h.PushCastStage(items, {});
    items.clear();
    // Clearing the list pushes nothing and leaves the stages alone: 300, 200 and 100 bets, the
    // oldest at index 0.
    EXPECT_EQ(h.stageCount(), 3u);
    EXPECT_EQ(h.ConditionHistory.size(), 3u);
    EXPECT_TRUE(h.UndoEnabled);
    EXPECT_EQ(h.CastHistory[0].size(), 300u);
    EXPECT_EQ(h.CastHistory[2].size(), 100u);
    EXPECT_EQ(h.ConditionHistory[0], QStringLiteral("[允许错误]\r\n启用=No"));
    EXPECT_TRUE(h.ConditionHistory[1].isEmpty());

    // A new cast starts it anew.
    h.StartCastHistory(items);
    // The list is empty by now, yet starting a history still records it as the one stage.
    EXPECT_EQ(h.stageCount(), 1u);
    EXPECT_FALSE(h.UndoEnabled);
}
