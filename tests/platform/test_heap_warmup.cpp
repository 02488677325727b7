// HeapWarmUp: the blocks come from the heap itself (not mapped apart) and all go back to it;
// RewarmHeap: the heap's pages writable again after a fork.
#include "platform/HeapWarmUp.h"

#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
#include <malloc.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

TEST(HeapWarmUp, TakesItsBlocksFromTheHeapAndHandsThemAllBack)
{
    const std::size_t bytes = 2u << 20;
    const struct mallinfo2 before = mallinfo2();
    {
        HeapWarmUp warm(bytes);
        const struct mallinfo2 during = mallinfo2();
        // Taken at once (the thread may have freed some already, so only the heap's size tells):
        // the heap's free space before and its growth hold them, and nothing was mapped apart.
        EXPECT_GE(during.arena + before.fordblks, before.arena + bytes - HeapWarmUp::kBlock);
        EXPECT_EQ(during.hblkhd, before.hblkhd);
    }
    const struct mallinfo2 after = mallinfo2();
    // Every block is free again once the warm-up has ended.
    EXPECT_LE(after.uordblks, before.uordblks + 64 * 1024);
}

TEST(HeapWarmUp, NoBytesTakeNothing)
{
    const struct mallinfo2 before = mallinfo2();
    { HeapWarmUp warm(0); }
    EXPECT_EQ(mallinfo2().arena, before.arena);
}

// After a fork each page of the heap is write-protected until its next write, which takes a
// fault; once RewarmHeap has run, the writes find their pages writable, and what the pages hold is
// as it was.
TEST(RewarmHeap, TakesTheFaultsAForkLeavesOnTheHeapAndKeepsItsContents)
{
    constexpr std::size_t kBlock = 16 * 1024, kPage = 4096;
    std::vector<char*> blocks;
    for (int i = 0; i < 64; ++i) {   // small enough to come from the heap itself
        blocks.push_back(static_cast<char*>(std::malloc(kBlock)));
        std::memset(blocks.back(), i, kBlock);
    }
    const auto forkAndWait = [] {
        const pid_t child = ::fork();
        if (child == 0)
            ::_exit(0);
        ASSERT_GT(child, 0);
        ::waitpid(child, nullptr, 0);
    };
    const auto faultsWriting = [&] {
        rusage before{}, after{};
        ::getrusage(RUSAGE_THREAD, &before);
        for (char* b : blocks)
            for (std::size_t at = 0; at < kBlock; at += kPage)
                b[at] = static_cast<char>(b[at] + 1);
        ::getrusage(RUSAGE_THREAD, &after);
        return after.ru_minflt - before.ru_minflt;
    };

    forkAndWait();
    const long withoutRewarm = faultsWriting();
    forkAndWait();
    if (!RewarmHeap()) {
        for (char* b : blocks)
            std::free(b);
        GTEST_SKIP() << "the system cannot populate pages ahead (MADV_POPULATE_WRITE)";
    }
    for (int i = 0; i < 64; ++i)   // the contents before the rewarm: the fill plus one write
        EXPECT_EQ(blocks[i][kPage], static_cast<char>(i + 1));
    const long afterRewarm = faultsWriting();
    for (char* b : blocks)
        std::free(b);

    EXPECT_GE(withoutRewarm, 128);   // 64 blocks of 4 pages each
    EXPECT_LE(afterRewarm, 8);
}
