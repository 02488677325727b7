// HeapWarmUp: the blocks come from the heap itself (not mapped apart) and all go back to it.
#include "platform/HeapWarmUp.h"

#include <gtest/gtest.h>
#include <malloc.h>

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
